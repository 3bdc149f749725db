/*
 * Judges a client's call and copies it into the host's game. Each Check function returns a reason
 * for refusal, or an empty text, and changes nothing; the Take functions do not repeat those
 * checks, so the caller must run CheckCallTurn and the matching Check first. PlayPhase ties the
 * cycle together: it decides which call is accepted, and taking an offensive call or a time-out
 * moves it. Messages count their entries from 0 while the game's arrays count from 1, hence the
 * shifted indexes.
 */
#include "netplay/client_calls.h"

#include <algorithm>
#include <span>

#include "common/fixed_text.h"
#include "common/session.h"

namespace huddle {
namespace {

std::string Trimmed(std::string_view text) {
  return std::string(RTrim(text));
}

bool AllRosterIndexes(std::initializer_list<std::span<const uint8_t>> groups) {
  return std::ranges::all_of(groups, [](std::span<const uint8_t> g) { return RosterIndexes(g); });
}

// Only the upper limit needs testing since the values are unsigned; 0 passes.
bool SlotsInRange(std::initializer_list<std::span<const uint8_t>> groups) {
  return std::ranges::all_of(groups, [](std::span<const uint8_t> g) {
    return std::ranges::all_of(g, [](uint8_t n) { return n <= kFormationSlots; });
  });
}

}  // namespace

// In phase "OFFENSE" a "PUNT" passes the first test through offenceKicks, then still has to come
// from the side whose turn it is.
std::string CheckCallTurn(const Game& g, std::string_view type) {
  // The offence's box also punts and kicks field goals; those come as their own calls.
  const bool offenceKicks = g.PlayPhase == "OFFENSE" && (type == "PUNT" || type == "FIELDGOAL");
  // The extra-point box's "Try For Two" is not sent: the offence's call for the try follows it.
  const bool triesForTwo = g.PlayPhase == "EXTRAPOINT" && type == "EXTRAPOINTOFFENSE";
  if (g.PlayPhase != type && !offenceKicks && !triesForTwo) return "not the call awaited";
  // IsGameSide comes first so that an unset client side is refused before it is compared with the
  // calling side.
  if (!IsGameSide(g.NetClientSide) || CallingSide(g) != g.NetClientSide) return "not your call";
  return "";
}

std::string CheckOffenseCall(const OffenseCallMessage& m) {
  // There is no upper limit here because TakeOffenseCall turns a formation beyond the list into 1.
  if (m.OffenseFormation < 1) return "formation out of range";
  // Single fields are wrapped as spans of one entry so they go through the same test as the
  // arrays.
  if (!AllRosterIndexes({std::span<const uint8_t>(&m.BallCarrier, 1), std::span<const uint8_t>(&m.Passer, 1),
                         m.SplitWideBackPlayer, m.SplitWideTightEndPlayer})) {
    return "player out of range";
  }
  if (!SlotsInRange({m.SplitWideBackSlot, m.SplitWideTightEndSlot})) return "slot out of range";
  return "";
}

void TakeOffenseCall(const OffenseCallMessage& m, std::string_view type, Game& g) {
  g.CallOption = m.CallOption;
  g.BallCarrier = m.BallCarrier;
  // A formation beyond the offence's list is its first.
  g.OffenseFormation = m.OffenseFormation > kOffenseFormations ? 1 : m.OffenseFormation;
  g.PlayKind = m.PlayKind;
  // Pace is kept per side, so this leaves the defending side's setting alone.
  g.OffensePace[static_cast<size_t>(g.OffenseSide)] = m.OffensePace;
  g.PlayCall = Trimmed(m.PlayCall);
  g.PassRoute = Trimmed(m.PassRoute);
  // The order of these pointers is the order of m.Options: the first text is the run direction,
  // the last is ProtectBall. Moving one entry would put choices in the wrong fields without any
  // error.
  ShortText* options[] = {&g.RunDirection,       &g.MotionOption,  &g.PlayActionOption, &g.ShotgunOption,
                          &g.RolloutOption,      &g.CounterOption, &g.StrongSide,       &g.HeadOutOfBounds,
                          &g.StayInBoundsOption, &g.NdPassOption,  &g.ProtectBall};
  for (size_t k = 0; k < std::size(options); ++k) *options[k] = Trimmed(m.Options[k]);
  g.QbMustPass = Trimmed(m.QbMustPass);
  g.SpecialFormation = m.SpecialFormation;
  g.AudibleState = m.AudibleState;
  for (size_t k = 0; k < 5; ++k) g.PassBlockFlags[k + 1] = m.PassBlockFlags[k];
  g.Passer = m.Passer;
  TakeSplitWidePairs(m, g);
  g.ShowClockChoice[1] = m.ShowClockChoice[0];
  g.ShowClockChoice[2] = m.ShowClockChoice[1];
  g.PlayPhase = std::string(type);
  // The client's own try text survives only for a field goal call; the other paths below clear or
  // replace it.
  g.TryCall = std::string(Trim(m.TryTwo));
  if (type == "OFFENSE") {
    if (IsOneOf(g.PlayCall, {"FG", "FIELDGOAL"})) {
      g.PlayPhase = "FIELDGOALRETURN";
    } else {
      g.TryCall.clear();
      g.PlayPhase = "DEFENSE";
    }
  } else {
    // A call during the extra-point phase is by itself the try for two, whatever text the message
    // carried.
    g.TryCall = "TRYTWO";
    g.PlayPhase = "EXTRAPOINTDEFENSE";
  }
}

std::string CheckDefenseCall(const DefenseCallMessage& m) {
  // Unlike the offence's, a formation beyond the list is refused here, since TakeDefenseCall
  // stores the number as it is.
  if (m.DefenseFormation < 1 || m.DefenseFormation > kDefenseFormations) return "formation out of range";
  if (!AllRosterIndexes({std::span<const uint8_t>(&m.KeyedPlayer, 1), std::span<const uint8_t>(&m.QbSpy, 1),
                         m.DoubledReceivers})) {
    return "player out of range";
  }
  return "";
}

void TakeDefenseCall(const DefenseCallMessage& m, std::string_view type, Game& g) {
  g.DefenseFormation = m.DefenseFormation;
  g.DefenseCall = Trimmed(m.DefenseCall);
  // The client's play clock ran out.
  if (g.DefenseCall == "DELAY") g.PlayCall = "DELAY";
  g.CoverageDepth = Trimmed(m.CoverageDepth);
  g.QbSpy = m.QbSpy;
  g.CoverageType = Trimmed(m.CoverageType);
  g.DefenseLineSlant = Trimmed(m.DefenseLineSlant);
  g.DefenseStyle = Trimmed(m.DefenseStyle);
  // Paces 0 and 1 both become 0, while 2 and above are kept.
  g.OffensePace[static_cast<size_t>(g.DefenseSide)] = m.OffensePace <= 1 ? 0 : m.OffensePace;
  g.PassSpread = Trimmed(m.PassSpread);
  g.KeyedPlayer = m.KeyedPlayer;
  for (size_t k = 0; k < 5; ++k) g.DoubledReceivers[k + 1] = m.DoubledReceivers[k];
  g.ShowClockChoice[1] = m.ShowClockChoice[0];
  g.ShowClockChoice[2] = m.ShowClockChoice[1];
  TakeSidePair(m.CornerbackSwap, g.CornerbackSwap);
  for (size_t p = 0; p < m.BlitzFlag.size(); ++p) g.BlitzFlag[p + 1] = m.BlitzFlag[p];
  g.BlitzerCount = m.BlitzerCount;
  // After CheckCallTurn has accepted a defensive call, type equals the phase already set, so this
  // leaves it unchanged.
  g.PlayPhase = std::string(type);
}

std::string CheckSpecialTeamsCall(const SpecialTeamsCallMessage& m) {
  // Every role in the message is tested, both sides' entries included, even those a given type of
  // call does not use.
  if (!AllRosterIndexes({m.KickReturners, m.PuntReturner, m.FieldGoalKicker, m.Punter, m.KickoffKicker})) {
    return "player out of range";
  }
  return "";
}

// Each branch copies only what its type of call carries, and an unlisted type changes nothing. The
// client's side must already be 1 or 2, because it indexes the lineups and, less one, the message.
void TakeSpecialTeamsCall(const SpecialTeamsCallMessage& m, std::string_view type, Session& s) {
  Game& g = s.game;
  Lineups& l = s.slots.lineups;
  const int side = g.NetClientSide;
  const auto i = static_cast<size_t>(side - 1);
  // Returners alternate by side in the message: returner 1 of sides 1 and 2 is at 0 and 1,
  // returner 2 at 2 and 3.
  auto returners = [&] {
    for (int r = 1; r <= kKickReturners; ++r)
      l.KickReturners[side][r] = m.KickReturners[static_cast<size_t>(2 * (r - 1)) + i];
  };
  if (type == "FIELDGOAL") {
    l.FieldGoalKicker[side] = m.FieldGoalKicker[i];
    g.PlayCall = Trimmed(m.PlayCall);
  } else if (type == "FIELDGOALRETURN") {
    g.PuntReturnCall = Trimmed(m.PuntReturnCall);
    g.PuntWatchFakes = Trimmed(m.PuntWatchFakes);
  } else if (type == "PUNT") {
    g.PlayCall = Trimmed(m.PlayCall);
    l.Punter[side] = m.Punter[i];
  } else if (type == "PUNTRETURN") {
    g.PuntReturnCall = Trimmed(m.PuntReturnCall);
    g.PuntWatchFakes = Trimmed(m.PuntWatchFakes);
    l.PuntReturner[side] = m.PuntReturner[i];
  } else if (type == "KICKOFF") {
    // Drops a "TRYONE" or "TRYTWO" left from the score before, so that it does not carry over past
    // the kickoff.
    g.TryCall.clear();
    l.FieldGoalKicker[side] = m.FieldGoalKicker[i];
    l.KickoffKicker[side] = m.KickoffKicker[i];
    l.Punter[side] = m.Punter[i];
    l.PuntReturner[side] = m.PuntReturner[i];
    returners();
    g.PlayCall = Trimmed(m.PlayCall);
  } else if (type == "KICKRETURN") {
    g.WatchOnside = Trimmed(m.WatchOnside);
    returners();
    g.TryCall.clear();
  } else if (type == "EXTRAPOINT") {
    g.TryCall = "TRYONE";
  }
}

void TakeTimeout(Game& g) {
  const int side = g.NetClientSide;
  // The count is tested before it is lowered, so it cannot pass below 0, and the just-called mark
  // is set only when a time-out is really spent.
  if (IsGameSide(side) && g.TimeoutsLeft[static_cast<size_t>(side)] > 0) {
    --g.TimeoutsLeft[static_cast<size_t>(side)];
    g.TimeoutJustCalled[static_cast<size_t>(side)] = 1;
  }
  g.HurryUp = "N";
  g.HurryUpLock = "N";
  g.PlayPhase = "OFFENSE";
}

}  // namespace huddle
