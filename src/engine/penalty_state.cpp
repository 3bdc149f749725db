/*
 * Supplies the steps the foul routines share: copying the play's inputs, resetting flags, charging
 * and naming a foul, announcing it and interpreting the answer. A foul is charged before it is
 * named, because the text is built from PenaltyPlayerName.
 */
#include "engine/penalty_state.h"

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "model/game_hooks.h"
#include "model/team_slots.h"

namespace huddle {

PenaltyInputs SessionPenaltyInputs(const Session& s) {
  const Game& g = s.game;
  PenaltyInputs play;
  play.PbpLineCount = g.PbpLineCount;
  play.Passer = g.Passer;
  play.QBScrambled = g.QBScrambled;
  play.KickerName = g.KickerName;
  // A carrier number outside the coverage table gives 0, which the candidate draw treats as no
  // cover man.
  play.BallCarrierCoverage =
      g.BallCarrier >= 0 && static_cast<size_t>(g.BallCarrier) < g.CoverageDefender.size()
          ? g.CoverageDefender[static_cast<size_t>(g.BallCarrier)]
          : 0;
  play.GameInProgress = g.GameInProgress;
  play.UsePlayClock = s.setup.ProgramSetup.UsePlayClock != 0;
  return play;
}

// Unlike the reset in CheckPenalty, this one also restores PlayStands.
void ClearPenaltyFlags(Game& g) {
  for (ShortText* flag : {&g.PenaltyAutoDecline, &g.PenaltyEnforced, &g.PenaltyAddedToPlay,
                          &g.PenaltyLossOfDown, &g.PenaltyAutoFirstDown, &g.PenaltyAutoAccept}) {
    *flag = "N";
  }
  g.PlayStands = "Y";
}

bool IsAcceptCode(std::string_view code) {
  return code == "A" || code == "a" || code == "1";
}

bool IsDeclineCode(std::string_view code) {
  return code == "D" || code == "d" || code == "2";
}

// With PenaltyAutoDecline "Y" and PenaltyAutoAccept "N", both buttons give "D".
std::string RefereeAnswer(const Game& g, RefereeButton button) {
  if (button == RefereeButton::kAccept) return g.PenaltyAutoDecline == "Y" ? "D" : "A";
  return g.PenaltyAutoAccept == "Y" ? "A" : "D";
}

bool RefereeAnswersItself(const Game& g) {
  return g.SideController[1] == "C" && g.SideController[2] == "C";
}

// When fouls offset, PenaltyText keeps its earlier content and only PenaltyName changes.
void NameFoul(Game& g, const std::string& name) {
  g.PenaltyName = name;
  if (g.OffsettingPenalties != "Y") SetFoulText(g, name);
}

void SetFoulText(Game& g, std::string_view name) {
  std::string& text = g.PenaltyText;
  text.assign(name);
  text += " - ";
  text += g.PenaltyPlayerName;
}

void AnnouncePenalty(Game& g, GameHooks& hooks, std::string_view gameInProgress) {
  if (g.QuickPlayMode == "Y") return;
  hooks.HideWindowsForPenalty();
  if (gameInProgress == "Y" && g.RefereeWindowOpen == 0) {
    // Set before the window is shown, so an announcement made while it is open does not open a
    // second one.
    g.RefereeWindowOpen = 1;
    hooks.ShowPenaltyWindow(g);
  }
  hooks.RestorePlayList();
  g.RefereeWindowOpen = 0;
}

void AnnouncePenalty(PenaltyContext& c) {
  AnnouncePenalty(c.game, c.hooks, c.play.GameInProgress);
}

std::string StoredLastName(const TeamSlots& slots, int32_t side, int32_t player) {
  return slots.SlotLastNames[penalty_detail::Side(side)][static_cast<size_t>(PlayerEntry(player))];
}

std::string LastName(const TeamSlots& slots, int32_t side, int32_t player) {
  return std::string(LastNameText(slots, side, player));
}

// The number and the name are stored as given, without a check that they match; the number decides
// whose statistics are booked, the name what the text says.
void ChargeFoul(Game& g, int32_t player, const std::string& name) {
  g.PenalizedPlayer = player;
  g.PenaltyPlayerName = name;
}

}  // namespace huddle
