#include "game/between_plays.h"

#include <algorithm>

#include "coach/autofill.h"
#include "common/session.h"
#include "engine/play_narrator.h"
#include "engine/presnap.h"
#include "game/call_turn.h"
#include "game/defense_box.h"

namespace huddle {
namespace {

size_t At(int index) {
  return static_cast<size_t>(index);
}

void Run(const std::function<void()>& seam) {
  if (seam) seam();
}

void RedrawBoth(Session& s) {
  s.hooks->RedrawOffense();
  s.hooks->RedrawDefense();
}

bool OffensePhase(const std::string& phase) {
  return phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE";
}
bool DefensePhase(const std::string& phase) {
  return phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE";
}

// The side's lineups refilled and re-rated, and the receivers' defenders assigned again.
void RefillSide(Session& s, int side) {
  s.game.TeamSlot = side;
  AutofillLineups(SessionAutofill(s), side);
  AssignCoverage(s);
}

// The side's field and planned lineups, to tell whether the quick substitution changed one.
struct SideLineups {
  std::array<FormationSlots, kOffenseFormations + 1> Offense;
  std::array<FormationSlots, kDefenseFormations + 1> Defense;
  std::array<PlayerFormationSlots, kOffenseFormations + 1> OffensePlanned;
  std::array<PlayerFormationSlots, kDefenseFormations + 1> DefensePlanned;
  bool operator==(const SideLineups&) const = default;
};
SideLineups LineupsOf(const Session& s, int side) {
  const Lineups& l = s.slots.lineups;
  return {l.OffenseLineup[At(side)], l.DefenseLineup[At(side)], l.OffensePlatoonSlot[At(side)],
          l.DefensePlatoonSlot[At(side)]};
}

// The quick-substitution window for `slot` of `side`; true when it changed the side's lineups.
bool QuickSubChanged(Session& s, const BetweenPlaysSeams& seams, int side, int slot) {
  if (!seams.QuickSub) return false;
  const SideLineups before = LineupsOf(s, side);
  seams.QuickSub(side, slot);
  return !(LineupsOf(s, side) == before);
}

void AfterSubstitution(Session& s, CallTurn& turn, int side) {
  RefillSide(s, side);
  if (turn.Networked()) s.hooks->SendLineup(side);
}

}  // namespace

bool MayChangeNow(CallTurn& turn) {
  if (turn.Networked()) turn.SetInternetTurn();
  return turn.PlayInputEnabled();
}

int FieldPlayerAt(const Session& s, int side, int slot) {
  const Game& g = s.game;
  if ((side != 1 && side != 2) || slot < 1 || slot > kFormationSlots) return 0;
  const Lineups& l = s.slots.lineups;
  if (side == g.OffenseSide) {
    const int f = std::clamp(g.OffenseFormation, 1, kOffenseFormations);
    return l.OffenseLineup[At(side)][At(f)][At(slot)];
  }
  const int f = std::clamp(g.DefenseFormation, 1, kDefenseFormations);
  return l.DefenseLineup[At(side)][At(f)][At(slot)];
}

namespace {
constexpr const char* kOnlyYourTeam = "You can only change your team!";
constexpr const char* kIllegalChoice = "Illegal choice";
constexpr const char* kInvalidChoice = "Invalid choice!";
constexpr const char* kHurryUpTitle = "Lineups can't be changed while in a hurry up";
}  // namespace

SubstitutionCheck CheckOffenseSubstitution(const Game& g) {
  if (g.SideController[At(g.OffenseSide)] == "C") return {kOnlyYourTeam, kIllegalChoice, true};
  if (g.HurryUpLock == "Y") return {kInvalidChoice, kHurryUpTitle, false};
  if (g.PlayPhase != "OFFENSE") return {"You can't change the offense now", kInvalidChoice, true};
  return {};
}

SubstitutionCheck CheckDefenseSubstitution(const Game& g) {
  if (g.SideController[At(g.DefenseSide)] == "C") return {kOnlyYourTeam, kIllegalChoice, true};
  if (g.PlayPhase != "DEFENSE") return {"You can't change the defense now", kInvalidChoice, false};
  if (g.HurryUpLock == "Y") return {kInvalidChoice, kHurryUpTitle, false};
  return {};
}

void ClickOffenseMarker(Session& s, CallTurn& turn, const BetweenPlaysSeams& seams, int slot,
                        int formationEntry) {
  if (!MayChangeNow(turn)) return;
  Run(seams.HideFieldPlayerCard);
  Game& g = s.game;
  const SubstitutionCheck check = CheckOffenseSubstitution(g);
  if (!check.Allowed()) {
    s.messages->Show(check.Message, check.Title);
    if (!check.Redraw) return;
  } else {
    g.OffenseFormation = std::clamp(formationEntry + 1, 1, kOffenseFormations);
    if (QuickSubChanged(s, seams, g.OffenseSide, slot)) AfterSubstitution(s, turn, g.OffenseSide);
  }
  s.hooks->RedrawScoreboard();
  RedrawBoth(s);
  Run(seams.BuildOffenseCallBox);
}

void ClickDefenseMarker(Session& s, CallTurn& turn, DefenseBox& box, const BetweenPlaysSeams& seams, int slot,
                        int formationEntry) {
  if (!MayChangeNow(turn)) return;
  Run(seams.HideFieldPlayerCard);
  Game& g = s.game;
  const SubstitutionCheck check = CheckDefenseSubstitution(g);
  if (!check.Allowed()) {
    s.messages->Show(check.Message, check.Title);
    if (!check.Redraw) return;
  } else {
    g.DefenseFormation = std::clamp(formationEntry + 1, 1, kDefenseFormations);
    const bool changed = QuickSubChanged(s, seams, g.DefenseSide, slot);
    if (DefensePhase(g.PlayPhase)) {
      FillBlitzList(s, box);
      FillQbSpyList(s, box);
    }
    if (changed) AfterSubstitution(s, turn, g.DefenseSide);
  }
  s.hooks->RedrawScoreboard();
  RedrawBoth(s);
  Run(seams.BuildDefenseCallBox);
}

void ChooseOffenseFormation(Session& s, CallTurn& turn, const BetweenPlaysSeams& seams, int entry) {
  if (!MayCallNow(turn)) return;
  Run(seams.HidePlayBox);
  Game& g = s.game;
  const int formation = entry + 1;
  if (DefensePhase(g.PlayPhase)) return;
  if (OffensePhase(g.PlayPhase) && formation != g.OffenseFormation && formation >= 1 &&
      formation <= kOffenseFormations) {
    g.OffenseFormation = formation;
    g.SpecialFormation = 0;
    RefillSide(s, g.OffenseSide);
    g.PassBlockFlags.fill(0);
    RedrawBoth(s);
    Run(seams.DisplayLineupTab);
    s.hooks->RedrawScoreboard();
    Run(seams.ResetSpecialFormations);
    Run(seams.FillPlayOptions);
    PrePlaySetup(s);
    Run(seams.BuildOffenseCallBox);
  }
  Run(seams.FocusKeyList);
}

void ChooseDefenseFormation(Session& s, CallTurn& turn, DefenseBox& box, const BetweenPlaysSeams& seams,
                            int entry) {
  if (!MayCallNow(turn)) return;
  Game& g = s.game;
  const int formation = entry + 1;
  if (OffensePhase(g.PlayPhase)) return;
  if (DefensePhase(g.PlayPhase) && formation >= 1 && formation <= kDefenseFormations) {
    box.DefenseFormationChanging = 1;
    const int old = g.DefenseFormation;
    g.DefenseFormation = formation;
    RepeatDefenseMemory& repeat = box.Repeat[At(std::clamp(g.DefenseSide, 1, 2))];
    if (repeat.RepeatDefense == 1) {
      repeat.RepeatDefensePlatoon = formation - 1;
      repeat.RepeatBlitz.fill(0);
    }
    BuildDefenseCallBox(s, box, turn.Networked());
    box.DefensePlatoonList.Index = formation - 1;
    g.DoubledReceivers.fill(0);
    std::fill(box.DoubledList.Selected.begin(), box.DoubledList.Selected.end(), false);
    if (!box.DoubledList.Selected.empty()) box.DoubledList.Selected[0] = true;
    // The call list's first line: "Basic" applied, not committed.
    box.DefenseList.Index = 0;
    SelectDefenseCall(s, box);
    FillQbSpyList(s, box);
    if (formation != old) {
      RefillSide(s, g.DefenseSide);
      RedrawBoth(s);
      s.hooks->RedrawScoreboard();
    }
    box.DefenseFormationChanging = 0;
    Run(seams.ShowDefenseBox);
  }
  Run(seams.FocusKeyList);
}

void OpenGameLineup(Session& s, CallTurn& turn, const BetweenPlaysSeams& seams, int side,
                    int& rosterWindowOpen) {
  if (!MayChangeNow(turn) || (side != 1 && side != 2)) return;
  Game& g = s.game;
  g.ScreenMode = "GAMELINEUP";
  g.TeamSlot = side;
  g.LineupUnit = side == g.OffenseSide ? "O" : "D";
  rosterWindowOpen = 1;
  if (seams.GameLineup) seams.GameLineup(side);
  rosterWindowOpen = 0;
  RedrawBoth(s);
  s.hooks->RedrawScoreboard();
}

std::optional<int> ClickLineupGrid(Session& s, CallTurn& turn, const BetweenPlaysSeams& seams, int side,
                                   int row) {
  Game& g = s.game;
  if (!MayChangeNow(turn)) return std::nullopt;
  if (g.PlayClockOn == "Y" && g.PlayClockSeconds <= 9) return std::nullopt;
  const int player = FieldPlayerAt(s, side, row);
  if (player == 0) return std::nullopt;
  g.GameInProgress = "Y";
  g.TeamSlot = side;
  g.PlayerIndex = player;
  if (seams.PlayerWindow) seams.PlayerWindow(side, player);
  return player;
}

void StepPlayHistory(Session& s, int step, const std::function<void()>& clearPanel) {
  Game& g = s.game;
  if (g.PlayHistoryCount < 1) return;
  g.ReplayingHistory = "Y";
  g.PlayHistoryIndex = std::clamp(g.PlayHistoryIndex + step, 1, g.PlayHistoryCount);
  if (clearPanel) clearPanel();
  s.narrator->ShowPlayByPlay(s);
  g.ReplayingHistory = "N";
}

}  // namespace huddle
