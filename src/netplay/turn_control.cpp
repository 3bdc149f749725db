/*
 * Decides which end of a network game may enter the next call, and carries that state, the calls
 * and the lineups between host and client. `SendPlaybox` packs the game, lineups and rules into a
 * message; the other end passes it through `CheckPlaybox` and then `IntSetPlaybox`, after which
 * the phase and sides tell `SetInternetTurn` who is on call. The finished call leaves by one of
 * three send functions, each of which empties the phase once the message is encoded. Lineups
 * travel separately, one side at a time. A check returns an empty string when the message is
 * acceptable and must come before the take-over, which uses message values as they stand or even
 * as indexes.
 */
#include "netplay/turn_control.h"

#include <algorithm>
#include <span>

#include "common/fixed_text.h"
#include "common/session.h"

namespace huddle {
namespace {

// The receiving team counts as the offence on a kickoff, so KICKRETURN belongs here and KICKOFF
// with the defence. The two lists must stay disjoint, because `CallingSide` looks in this one
// first.
constexpr std::string_view kOffenseCallers[] = {"OFFENSE", "EXTRAPOINTOFFENSE", "EXTRAPOINT", "FIELDGOAL",
                                                "PUNT",    "KICKRETURN"};
constexpr std::string_view kDefenseCallers[] = {"DEFENSE", "EXTRAPOINTDEFENSE", "FIELDGOALRETURN",
                                                "PUNTRETURN", "KICKOFF"};
// The two-point phases EXTRAPOINTOFFENSE and EXTRAPOINTDEFENSE are absent on purpose of the
// coverage reset: they keep the coverage that was chosen, while these phases go to ZONE and
// NORMAL.
constexpr std::string_view kKickingPhases[] = {"FIELDGOAL",  "FIELDGOALRETURN", "PUNT",      "PUNTRETURN",
                                               "EXTRAPOINT", "KICKOFF",         "KICKRETURN"};

template <size_t N>
bool In(std::string_view phase, const std::string_view (&phases)[N]) {
  // The match is exact, so a phase padded with blanks is not found; text from a message has to be
  // trimmed first.
  return std::ranges::find(phases, phase) != std::end(phases);
}

// 0 passes because it stands for an empty place; the upper end is inclusive since players count
// from 1.
bool IsRosterIndex(int value) {
  return value >= 0 && value <= kRosterPlayers;
}

// Packs returner first, then side: returner 2 of side 1 lands at 2 * 1 + 0 = 2, and returner 3 of
// side 2 at 2 * 2 + 1 = 5. `TakeKickReturners` must use the same formula, and six places hold no
// more than three returners a side.
std::array<uint8_t, 6> KickReturnersOf(const Lineups& l) {
  std::array<uint8_t, 6> out{};
  for (int r = 1; r <= kKickReturners; ++r)
    for (int s = 1; s <= 2; ++s)
      out[static_cast<size_t>(2 * (r - 1) + (s - 1))] = NetByte(l.KickReturners[s][r]);
  return out;
}
void TakeKickReturners(const std::array<uint8_t, 6>& from, Lineups& l) {
  for (int r = 1; r <= kKickReturners; ++r)
    for (int s = 1; s <= 2; ++s) l.KickReturners[s][r] = from[static_cast<size_t>(2 * (r - 1) + (s - 1))];
}

std::string DownWord(int down) {
  switch (down) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    // Fits the fourth down; a down of 0 would read "0th".
    default:
      return std::to_string(down) + "th";
  }
}

// Call this only after the message is encoded, since the senders still read the phase. With the
// phase empty, `CallingSide` gives 0 until a new phase is set.
void EmptyCallBox(Game& g) {
  g.PlayPhase.clear();
  g.CallList.clear();
}

}  // namespace

// ---- Whose turn ---------------------------------------------------------------------------------

bool IsCallPhase(std::string_view phase) {
  return In(phase, kOffenseCallers) || In(phase, kDefenseCallers);
}

// Gives 0 when the phase is empty or calls for no play. For KICKOFF with side 1 on offence and
// side 2 on defence the answer is 2.
int CallingSide(const Game& g) {
  if (In(g.PlayPhase, kOffenseCallers)) return g.OffenseSide;
  if (In(g.PlayPhase, kDefenseCallers)) return g.DefenseSide;
  return 0;
}

InternetTurn SetInternetTurn(Game& g) {
  InternetTurn turn;
  // Input starts enabled and is only taken away below, so a local game, or a phase with nobody on
  // call, leaves it open.
  g.PlayInputEnabled = "Y";
  const int calling = CallingSide(g);
  if (calling != 0) {
    // With the host on side 1 and side 2 calling, the host gets "N" here; the client on side 2
    // passes its own test and keeps "Y", so just one end can enter the call.
    if (g.NetHost == "Y" && g.NetHostSide != calling) g.PlayInputEnabled = "N";
    if (g.NetClient == "Y" && g.NetClientSide != calling) g.PlayInputEnabled = "N";
  }
  if (g.PlayInputEnabled == "Y") {
    // The play clock starts only in a network game; in a local game the turn is returned without
    // it.
    turn.StartPlayClock = g.NetHost == "Y" || g.NetClient == "Y";
    return turn;
  }
  turn.InputEnabled = false;
  turn.Green = false;
  turn.CoverShown = true;
  turn.CoverCaption = kOpponentCalling;
  turn.PlayClockHidden = true;
  g.PlayClockSeconds = 999;
  return turn;
}

std::optional<std::string> DownLabelText(const Game& g) {
  // Tries and kickoffs have no down and distance, so there is no text to show for them.
  if (IsOneOf(g.PlayPhase,
              {"EXTRAPOINT", "KICKOFF", "KICKRETURN", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE"})) {
    return std::nullopt;
  }
  std::string distance = std::to_string(g.YardsToGo);
  // The zero test comes first, so less than a yard reads "inches" even near the goal line.
  // Otherwise 10 to go with 8 to the goal gives "1st and goal", and 10 to go with 35 to the goal
  // gives "1st and 10".
  if (g.YardsToGo == 0) {
    distance = "inches";
  } else if (g.YardsToGo >= g.YardsToGoal) {
    distance = "goal";
  }
  return DownWord(g.Down) + " and " + distance;
}

// ---- PLAYBOX --------------------------------------------------------------------------------------

PlayboxMessage PlayboxFor(const Session& s) {
  const Game& g = s.game;
  const Lineups& l = s.slots.lineups;
  const RulesRecord& rules = s.league.LeagueRules;
  PlayboxMessage m;
  m.PlayPhase = g.PlayPhase;
  m.OffenseSide = NetByte(g.OffenseSide);
  m.DefenseSide = NetByte(g.DefenseSide);
  m.OffenseFormation = NetByte(g.OffenseFormation);
  m.DefenseFormation = NetByte(g.DefenseFormation);
  m.OffenseLineups = OffenseGridOf(l);
  m.DefenseLineups = DefenseGridOf(l);
  m.KickReturners = KickReturnersOf(l);
  m.PuntReturner = BytePairOf(l.PuntReturner);
  m.Punter = BytePairOf(l.Punter);
  m.FieldGoalKicker = BytePairOf(l.FieldGoalKicker);
  m.KickoffKicker = BytePairOf(l.KickoffKicker);
  m.HurryUp = g.HurryUp;
  m.Safety = g.Safety;
  m.WindSign = g.WindSign;
  m.CornerbackSwap = BytePairOf(g.CornerbackSwap);
  // The field is a single character, so the value is capped at 9 before it becomes a digit: 12
  // goes out as '9', 3 as '3'.
  m.UsePlayClockDigit = std::string(1, static_cast<char>('0' + std::min<int>(rules.NetPlayClock, 9)));
  m.NetOffensePlayClock = rules.NetOffensePlayClockIndex;
  m.NetDefensePlayClock = rules.NetDefensePlayClockIndex;
  m.LongSnapper = BytePairOf(l.LongSnapper);
  m.Holder = BytePairOf(l.Holder);
  m.SpecialFormation = NetByte(g.SpecialFormation);
  // The side is used as an index, so it is tested first; without a valid side the message keeps
  // its default pace.
  if (IsGameSide(g.OffenseSide)) m.OffensePace = NetByte(g.OffensePace[static_cast<size_t>(g.OffenseSide)]);
  m.ShotgunOption = g.ShotgunOption;
  PutSplitWidePairs(g, m);
  m.SeasonUsagePenalties = rules.SeasonUsagePenalties;
  m.GameUsagePenalties = rules.GameUsagePenalties;
  // Rule levels count from 1 and message levels from 0. The repeated block holds the season levels
  // at 0 to 2 and the game levels at 3 to 5.
  for (size_t k = 0; k < 3; ++k) {
    m.SeasonUsageLevels[k] = rules.SeasonUsageLevels[k + 1];
    m.GameUsageLevels[k] = rules.GameUsageLevels[k + 1];
    m.UsageLevelsAgain[k] = rules.SeasonUsageLevels[k + 1];
    m.UsageLevelsAgain[k + 3] = rules.GameUsageLevels[k + 1];
  }
  for (size_t side = 1; side <= 2; ++side) m.TeamFonts[side - 1] = s.slots.SlotGamePlans[side].TeamFont;
  m.PointSpread = NetByte(g.PointSpread);
  m.SpreadFavorite = NetByte(g.SpreadFavorite);
  m.TrickPlaysUsed = BytePairOf(g.TrickPlaysUsed);
  m.AudibleState = NetByte(g.AudibleState);
  m.Audibles = rules.Audibles;
  m.BlitzerCount = NetByte(g.BlitzerCount);
  m.CoverageDepth = g.CoverageDepth;
  m.TimeoutJustCalled = BytePairOf(g.TimeoutJustCalled);
  m.PrePlayAnalysis = rules.PrePlayAnalysis;
  return m;
}

// Sends nothing once the game is over. The message is encoded before the coverage is reset, so it
// carries the old depth; the receiver makes the same reset for a kicking phase in `IntSetPlaybox`.
std::optional<std::string> SendPlaybox(Session& s) {
  Game& g = s.game;
  if (g.GameOver == "Y") return std::nullopt;
  std::string message = EncodeMessage(PlayboxFor(s));
  if (In(g.PlayPhase, kKickingPhases)) {
    g.CoverageType = "ZONE";
    g.CoverageDepth = "NORMAL";
  }
  return message;
}

std::string CheckPlaybox(const PlayboxMessage& m) {
  // Both sides must be real and different, because the take-over indexes the pace by the offence
  // side and `CallingSide` later returns one of them.
  if (!IsGameSide(m.OffenseSide) || !IsGameSide(m.DefenseSide) || m.OffenseSide == m.DefenseSide) {
    return "sides out of range";
  }
  if (m.OffenseFormation < 1 || m.OffenseFormation > kOffenseFormations || m.DefenseFormation < 1 ||
      m.DefenseFormation > kDefenseFormations) {
    return "formation out of range";
  }
  // Every player number in the message is tested in one pass, so a new player field has to be
  // added to this list as well.
  for (std::span<const uint8_t> players :
       {std::span<const uint8_t>(m.OffenseLineups), std::span<const uint8_t>(m.DefenseLineups),
        std::span<const uint8_t>(m.KickReturners), std::span<const uint8_t>(m.PuntReturner),
        std::span<const uint8_t>(m.Punter), std::span<const uint8_t>(m.FieldGoalKicker),
        std::span<const uint8_t>(m.KickoffKicker), std::span<const uint8_t>(m.LongSnapper),
        std::span<const uint8_t>(m.Holder), std::span<const uint8_t>(m.SplitWideBackPlayer),
        std::span<const uint8_t>(m.SplitWideTightEndPlayer)}) {
    if (!RosterIndexes(players)) return "player out of range";
  }
  for (std::span<const uint8_t> slots :
       {std::span<const uint8_t>(m.SplitWideBackSlot), std::span<const uint8_t>(m.SplitWideTightEndSlot)}) {
    // Slot 0 is let through, as is the last slot itself; only numbers beyond it are refused.
    if (std::ranges::any_of(slots, [](uint8_t n) { return n > kFormationSlots; })) return "slot out of range";
  }
  return "";
}

// Expects a message that `CheckPlaybox` accepted. The order matters: host values are stored first,
// and the phase then overrides some of them near the end, such as the coverage depth and the pace.
void IntSetPlaybox(const PlayboxMessage& m, Session& s) {
  Game& g = s.game;
  Lineups& l = s.slots.lineups;
  RulesRecord& rules = s.league.LeagueRules;
  if (Trim(g.StrongSide).empty()) g.StrongSide = "R";

  rules.SeasonUsagePenalties = m.SeasonUsagePenalties;
  rules.GameUsagePenalties = m.GameUsagePenalties;
  for (size_t k = 0; k < 3; ++k) {
    rules.SeasonUsageLevels[k + 1] = m.SeasonUsageLevels[k];
    rules.GameUsageLevels[k + 1] = m.GameUsageLevels[k];
  }
  // A missing or non-digit character counts as 0, so '7' gives 7 and 'X' gives 0.
  const char digit = m.UsePlayClockDigit.empty() ? '0' : m.UsePlayClockDigit[0];
  rules.NetPlayClock = static_cast<uint8_t>(digit >= '0' && digit <= '9' ? digit - '0' : 0);
  rules.NetOffensePlayClockIndex = m.NetOffensePlayClock;
  rules.NetDefensePlayClockIndex = m.NetDefensePlayClock;
  rules.Audibles = m.Audibles;
  rules.PrePlayAnalysis = m.PrePlayAnalysis;
  for (size_t side = 1; side <= 2; ++side) s.slots.SlotGamePlans[side].TeamFont = m.TeamFonts[side - 1];

  TakeSidePair(m.TimeoutJustCalled, g.TimeoutJustCalled);
  g.BlitzerCount = m.BlitzerCount;
  g.CoverageDepth = std::string(Trim(m.CoverageDepth));
  g.SpreadFavorite = m.SpreadFavorite;
  TakeSidePair(m.TrickPlaysUsed, g.TrickPlaysUsed);
  // The host's hurry-up goes into the lock, leaving this end's own `HurryUp` untouched.
  g.HurryUpLock = std::string(RTrim(m.HurryUp));
  g.OffenseFormation = m.OffenseFormation;
  g.DefenseFormation = m.DefenseFormation;
  g.OffenseSide = m.OffenseSide;
  g.DefenseSide = m.DefenseSide;
  g.Safety = m.Safety;
  g.WindSign = m.WindSign;
  // A pace above 2 is ignored and the earlier one stays, whereas a special formation above 5 falls
  // back to 0.
  if (m.OffensePace <= 2) g.OffensePace[m.OffenseSide] = m.OffensePace;
  g.SpecialFormation = m.SpecialFormation > 5 ? 0 : m.SpecialFormation;
  TakeSidePair(m.KickoffKicker, l.KickoffKicker);
  TakeSidePair(m.FieldGoalKicker, l.FieldGoalKicker);
  TakeSidePair(m.Punter, l.Punter);
  TakeSidePair(m.PuntReturner, l.PuntReturner);
  TakeKickReturners(m.KickReturners, l);
  TakeSidePair(m.Holder, l.Holder);
  TakeSidePair(m.LongSnapper, l.LongSnapper);
  // Both sides' grids are replaced, unlike in `ReceiveLineup`, which touches the peer's side
  // alone.
  for (int side = 1; side <= 2; ++side) TakeOverGrids(l, side, m.OffenseLineups, m.DefenseLineups, true);
  for (size_t side = 1; side <= 2; ++side)
    g.CornerbackSwap[side] = std::min<uint8_t>(m.CornerbackSwap[side - 1], 1);

  const std::string_view phase = Trim(m.PlayPhase);
  // An unknown phase becomes OFFENSE, so that a side is on call after every take-over.
  g.PlayPhase = IsCallPhase(phase) ? ShortText(phase) : ShortText("OFFENSE");
  if (In(g.PlayPhase, kKickingPhases)) {
    g.CoverageType = "ZONE";
    g.CoverageDepth = "NORMAL";
  }
  // The offence's split-wide choices and shotgun matter to the end that calls the defence; any
  // shotgun value other than "Y" or "N" is taken as "N".
  if (g.PlayPhase == "DEFENSE") {
    TakeSplitWidePairs(m, g);
    g.ShotgunOption = IsOneOf(m.ShotgunOption, {"Y", "N"}) ? m.ShotgunOption : "N";
  }
  g.AudibleState = m.AudibleState;

  // The client's own options of the call now due start afresh.
  if (g.PlayPhase == "OFFENSE") {
    // Options left from the previous play would otherwise go out again with the next
    // `SendOffenseCall`.
    g.PassBlockFlags.fill(0);
    for (ShortText* option : {&g.MotionOption, &g.ShotgunOption, &g.QbOptionPlay, &g.PlayActionOption,
                              &g.RolloutOption, &g.StayInBoundsOption, &g.ProtectBall}) {
      *option = "N";
    }
    // These two last for a whole drive, so they are cleared only before its first play.
    if (g.DrivePlays == 0) {
      g.HeadOutOfBounds = "N";
      g.QbMustPass = "N";
    }
    g.SplitWideBackFlag[1] = 0;
    g.SplitWideBackFlag[2] = 0;
  } else if (g.PlayPhase == "DEFENSE") {
    // Replaces the depth just taken from the message, so the defence begins its call from the
    // neutral setting.
    g.CoverageDepth = "NORMAL";
    g.DefenseLineSlant = "NORMAL";
    g.KeyedPlayer = 0;
    g.DoubledReceivers.fill(0);
  }
  // A period that has not started yet begins at the normal pace.
  if (g.QuarterClock >= rules.QuarterMinutes * 60) {
    // Runs last so that it also overrides the pace taken from the message. With 15-minute quarters
    // the clock stands at 900 before the first play, and both sides go to 0.
    g.OffensePace[1] = 0;
    g.OffensePace[2] = 0;
  }
}

// ---- The client's calls -------------------------------------------------------------------------

std::string SendOffenseCall(Game& g) {
  OffenseCallMessage m;
  // The message field has 16 bits; a larger value is held at the limit instead of wrapping, so
  // 40000 goes out as 32767.
  m.CallOption = static_cast<int16_t>(std::clamp(g.CallOption, -32768, 32767));
  m.PlayCall = g.PlayCall;
  m.PlayKind = NetByte(g.PlayKind);
  m.PassRoute = g.PassRoute;
  m.BallCarrier = NetByte(g.BallCarrier);
  m.Passer = NetByte(g.Passer);
  m.OffenseFormation = NetByte(g.OffenseFormation);
  // The options are told apart only by position, so this order is part of the message format.
  m.Options = {g.RunDirection,       g.MotionOption,  g.PlayActionOption, g.ShotgunOption,
               g.RolloutOption,      g.CounterOption, g.StrongSide,       g.HeadOutOfBounds,
               g.StayInBoundsOption, g.NdPassOption,  g.ProtectBall};
  m.TryTwo = g.PlayPhase == "EXTRAPOINTOFFENSE" ? "TRYTWO" : "";
  m.HurryUp = g.HurryUp;
  m.ShowClockChoice = {g.ShowClockChoice[1], g.ShowClockChoice[2]};
  m.QbMustPass = g.QbMustPass;
  PutSplitWidePairs(g, m);
  if (IsGameSide(g.OffenseSide)) m.OffensePace = NetByte(g.OffensePace[static_cast<size_t>(g.OffenseSide)]);
  m.SpecialFormation = NetByte(g.SpecialFormation);
  for (size_t k = 0; k < 5; ++k) m.PassBlockFlags[k] = NetByte(g.PassBlockFlags[k + 1]);
  m.AudibleState = NetByte(g.AudibleState);
  // The type follows `TryCall`, while the `TryTwo` field above follows the phase. Both are cleared
  // only after encoding, and clearing `TryCall` lets the next call go out as a plain OFFENSE.
  const std::string message = EncodeMessageAs(g.TryCall == "TRYTWO" ? "EXTRAPOINTOFFENSE" : "OFFENSE", m);
  g.TryCall.clear();
  EmptyCallBox(g);
  return message;
}

// Values out of range are repaired in the game itself, not just in the message, so this end and
// the receiver work from the same call. Bad players become 0, a bad formation becomes 1, and a
// blitzer count of 11 becomes 8.
std::string SendDefenseCall(Game& g) {
  for (size_t k = 1; k <= 5; ++k) {
    if (!IsRosterIndex(g.DoubledReceivers[k])) g.DoubledReceivers[k] = 0;
  }
  if (!IsRosterIndex(g.KeyedPlayer)) g.KeyedPlayer = 0;
  if (g.DefenseFormation < 1 || g.DefenseFormation > kDefenseFormations) g.DefenseFormation = 1;
  for (size_t side = 1; side <= 2; ++side) {
    if (g.CornerbackSwap[side] > 1) g.CornerbackSwap[side] = 0;
  }
  g.BlitzerCount = std::min(g.BlitzerCount, 8);

  DefenseCallMessage m;
  m.DefenseCall = g.DefenseCall;
  m.CoverageType = g.CoverageType;
  m.CoverageDepth = g.CoverageDepth;
  m.KeyedPlayer = NetByte(g.KeyedPlayer);
  for (size_t k = 0; k < 5; ++k) m.DoubledReceivers[k] = NetByte(g.DoubledReceivers[k + 1]);
  m.BlitzerCount = NetByte(g.BlitzerCount);
  m.DefenseLineSlant = g.DefenseLineSlant;
  m.DefenseFormation = NetByte(g.DefenseFormation);
  m.SuppressTouchdown = g.SuppressTouchdown;
  m.TryCall = g.TryCall;
  for (size_t p = 0; p < m.BlitzFlag.size(); ++p) m.BlitzFlag[p] = NetByte(g.BlitzFlag[p + 1]);
  m.ShowClockChoice = {g.ShowClockChoice[1], g.ShowClockChoice[2]};
  m.CornerbackSwap = BytePairOf(g.CornerbackSwap);
  m.DefenseStyle = g.DefenseStyle;
  m.PassSpread = g.PassSpread;
  m.QbSpy = NetByte(g.QbSpy);
  // The pace sent is that of the defending team, for when it has the ball, hence the index by the
  // defence side.
  if (IsGameSide(g.DefenseSide)) m.OffensePace = NetByte(g.OffensePace[static_cast<size_t>(g.DefenseSide)]);
  // The phase is the message type, so it must still be set here; `EmptyCallBox` comes afterwards.
  const std::string message = EncodeMessageAs(g.PlayPhase, m);
  EmptyCallBox(g);
  return message;
}

// Serves the kicking phases for either team. The phase goes out twice, as the type and as a field,
// and the kickers and returners of both sides are included.
std::string SendSpecialTeamsCall(Session& s) {
  Game& g = s.game;
  const Lineups& l = s.slots.lineups;
  SpecialTeamsCallMessage m;
  m.PlayCall = g.PlayCall;
  m.PuntReturnCall = g.PuntReturnCall;
  m.PuntWatchFakes = g.PuntWatchFakes;
  m.WatchOnside = g.WatchOnside;
  m.KickReturners = KickReturnersOf(l);
  m.PuntReturner = BytePairOf(l.PuntReturner);
  m.FieldGoalKicker = BytePairOf(l.FieldGoalKicker);
  m.Punter = BytePairOf(l.Punter);
  m.KickoffKicker = BytePairOf(l.KickoffKicker);
  m.PlayPhaseAgain = g.PlayPhase;
  const std::string message = EncodeMessageAs(g.PlayPhase, m);
  EmptyCallBox(g);
  return message;
}

// ---- LINEUP ---------------------------------------------------------------------------------------

int LocalSide(const Game& g) {
  // The host flag is looked at first. On the host with sides 1 (host) and 2 (client) this gives 1
  // and `PeerSide` gives 2; on the client the answers swap. Outside a network game both give 0.
  const int side = g.NetHost == "Y" ? g.NetHostSide : g.NetClient == "Y" ? g.NetClientSide : 0;
  return IsGameSide(side) ? side : 0;
}

int PeerSide(const Game& g) {
  const int side = g.NetHost == "Y" ? g.NetClientSide : g.NetClient == "Y" ? g.NetHostSide : 0;
  return IsGameSide(side) ? side : 0;
}

// Sends only this end's own side, and nothing when there is no such side. The message carries no
// side number, so the receiver works it out with `PeerSide`.
std::optional<std::string> SendLineup(const Session& s) {
  const int side = LocalSide(s.game);
  if (side == 0) return std::nullopt;
  const Lineups& l = s.slots.lineups;
  LineupMessage m;
  m.OffenseLineup = OffenseGridOf(l, side);
  m.DefenseLineup = DefenseGridOf(l, side);
  for (int r = 1; r <= kKickReturners; ++r)
    m.KickReturners[static_cast<size_t>(r - 1)] = NetByte(l.KickReturners[side][r]);
  m.PuntReturner = NetByte(l.PuntReturner[side]);
  m.KickoffKicker = NetByte(l.KickoffKicker[side]);
  m.FieldGoalKicker = NetByte(l.FieldGoalKicker[side]);
  m.Punter = NetByte(l.Punter[side]);
  m.Holder = NetByte(l.Holder[side]);
  m.LongSnapper = NetByte(l.LongSnapper[side]);
  m.OffenseFormation = NetByte(s.game.OffenseFormation);
  return EncodeMessage(m);
}

std::string CheckLineup(const LineupMessage& m) {
  for (std::span<const uint8_t> players :
       {std::span<const uint8_t>(m.OffenseLineup), std::span<const uint8_t>(m.DefenseLineup),
        std::span<const uint8_t>(m.KickReturners)}) {
    if (!RosterIndexes(players)) return "player out of range";
  }
  // The single roles are not arrays, so they are tested one by one; 0 is accepted here too.
  for (int p : {m.PuntReturner, m.KickoffKicker, m.FieldGoalKicker, m.Punter, m.Holder, m.LongSnapper}) {
    if (!IsRosterIndex(p)) return "player out of range";
  }
  if (m.OffenseFormation < 1 || m.OffenseFormation > kOffenseFormations) return "formation out of range";
  return "";
}

// Stores the numbers without testing them, so `CheckLineup` has to accept the message first. The
// side comes from this end's own game state, which keeps the local lineup out of reach of the
// message.
void ReceiveLineup(const LineupMessage& m, Session& s) {
  const int side = PeerSide(s.game);
  if (side == 0) return;
  Lineups& l = s.slots.lineups;
  TakeOverGrids(l, side, m.OffenseLineup, m.DefenseLineup);
  for (int r = 1; r <= kKickReturners; ++r)
    l.KickReturners[side][r] = m.KickReturners[static_cast<size_t>(r - 1)];
  l.PuntReturner[side] = m.PuntReturner;
  l.Punter[side] = m.Punter;
  l.FieldGoalKicker[side] = m.FieldGoalKicker;
  l.KickoffKicker[side] = m.KickoffKicker;
  l.Holder[side] = m.Holder;
  l.LongSnapper[side] = m.LongSnapper;
  // The formation belongs to the game and not to a side, so it is replaced whichever side the peer
  // plays.
  s.game.OffenseFormation = m.OffenseFormation;
}

}  // namespace huddle
