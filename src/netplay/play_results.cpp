/*
 * Moves the result of a play between the session and the messages the two computers exchange:
 * statistics and totals, play-by-play lines with the play's details, and five further player lines
 * sent as raw record images. UpdateFor and PlayByPlayFor build a message from the session,
 * CheckUpdate, CheckPlayByPlay and CheckUpdateSpecial return why a received one is refused or an
 * empty text, and the Int functions write an accepted one into the session. The Int functions use
 * the message's sides and players as indexes without testing them again, so the matching check
 * must have passed first. Session tables mostly count from 1 and message arrays from 0, hence the
 * many shifts by one.
 */
#include "netplay/play_results.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

#include "coach/autofill.h"
#include "common/record_io.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/kick_common.h"
#include "netplay/net_lineups.h"

namespace huddle {
namespace {

// Layout of the special update: five pairs of a player byte and a side byte fill bytes 20 to 29,
// then five line images of 100 bytes follow from byte 30, so the last one ends at byte 529.
constexpr size_t kSpecialPairs = 5;
constexpr size_t kSpecialPairsAt = 20;
constexpr size_t kSpecialLinesAt = 30;
constexpr size_t kLineImage = 100;

// Flattens side and player, both counted from 1, into the message's per-player arrays: player 1 of
// side 1 is at 0 and player 1 of side 2 at kRosterPlayers. A side or player of 0 must not be
// passed, since a negative result would wrap to a huge index.
size_t GridIndex(int side, int player) {
  return static_cast<size_t>(kRosterPlayers * (side - 1) + (player - 1));
}

// A player and his side as a message names them: side 0 only for player 0.
bool PlayerOfSide(int player, int side) {
  // Player 0 stands for nobody and goes with side 0, 1 or 2, so 0 with 2 passes while 5 with 0
  // fails.
  if (player < 0 || player > kRosterPlayers || side < 0 || side > 2) return false;
  return side != 0 || player == 0;
}

// The offence's quarterback: slot 6 of its formation.
int Quarterback(const Session& s, int side, int formation) {
  // Statistics may name no side or formation. The 0 returned then, as for an empty slot, means no
  // quarterback: UpdateFor packs nothing and the player loop of IntUpdateStats, which starts at 1,
  // never matches it.
  if (!IsGameSide(side) || formation < 1 || formation > kOffenseFormations) return 0;
  return s.slots.lineups.OffenseLineup[side][formation][kQuarterbackSlot];
}

// Empties every slot and role of the player; true when he held one.
bool RemoveFromSide(Lineups& l, int side, int player) {
  // Generic so that the offence and defence tables, which may differ in their number of
  // formations, share one loop. Formations and slots count from 1, so element 0 is skipped.
  bool held = false;
  auto clear = [&](auto& lineup, auto& plan) {
    for (size_t f = 1; f < lineup.size(); ++f) {
      for (int n = 1; n <= kFormationSlots; ++n) {
        if (lineup[f][n] == player) {
          lineup[f][n] = 0;
          held = true;
        }
      }
      // The platoon entry is indexed by player, not by slot. It is cleared even when he held no
      // slot, but does not count as held, so it alone never causes a lineup to be filled again.
      plan[f][player] = 0;
    }
  };
  clear(l.OffenseLineup[side], l.OffensePlatoonSlot[side]);
  clear(l.DefenseLineup[side], l.DefensePlatoonSlot[side]);
  // Pointers let the three single roles of the side be emptied in place by one loop.
  for (int32_t* role : {&l.FieldGoalKicker[side], &l.Punter[side], &l.PuntReturner[side]}) {
    if (*role == player) {
      *role = 0;
      held = true;
    }
  }
  for (int r = 1; r <= kKickReturners; ++r) {
    if (l.KickReturners[side][r] == player) {
      l.KickReturners[side][r] = 0;
      held = true;
    }
  }
  return held;
}

}  // namespace

// Sides and formations go out twice: those the play's statistics were counted under, from
// UpdateBuffer, and those the game has now. Players' lines belong to the former, so the two sets
// must not be swapped.
UpdateMessage UpdateFor(const Session& s) {
  const Game& g = s.game;
  const TeamSlots& slots = s.slots;
  const Game::StatUpdateLineup& u = g.UpdateBuffer;
  UpdateMessage m;
  m.StatsOffenseSide = u.OffenseSide;
  m.StatsDefenseSide = u.DefenseSide;
  m.StatsOffenseFormation = u.OffenseFormation;
  m.StatsDefenseFormation = u.DefenseFormation;
  m.OffenseSide = NetByte(g.OffenseSide);
  m.DefenseSide = NetByte(g.DefenseSide);
  m.OffenseFormation = NetByte(g.OffenseFormation);
  m.DefenseFormation = NetByte(g.DefenseFormation);
  // The buffer counts players from 1, so elements 1 to 11 land at 0 to 10 of the message.
  std::copy_n(u.OffensePlayers.begin() + 1, 11, m.OffensePlayers.begin());
  std::copy_n(u.DefensePlayers.begin() + 1, 11, m.DefensePlayers.begin());
  // The order is part of the message: the first two players belong to the offence and the other
  // four to the defence. CheckUpdate and IntUpdateStats use the same k < 2 test to find a player's
  // side, so a new entry must keep that split.
  m.LinePlayers = {NetByte(g.BallCarrier),  NetByte(g.Passer),      NetByte(g.PlayDefender),
                   NetByte(g.PassDefender), NetByte(g.Interceptor), NetByte(g.PassRushDefender)};
  // Lines[0] is the line of side 0, player 0, which moves the line of LinePlayers[k] to Lines[k +
  // 1].
  m.Lines[0] = slots.SlotStats[kGameStats][0][0];
  for (size_t k = 0; k < m.LinePlayers.size(); ++k) {
    const int side = k < 2 ? u.OffenseSide : u.DefenseSide;
    // A play whose statistics named no sides (nothing was counted) carries no players' lines:
    // a player goes with his side or not at all.
    if (!IsGameSide(side) || m.LinePlayers[k] > kRosterPlayers) m.LinePlayers[k] = 0;
    // Side 0 is let through on purpose: its player was just set to 0, so the line copied is again
    // that of side 0, player 0, and the receiver writes back the same content it takes from
    // Lines[0].
    if (side >= 0 && side <= 2) {
      m.Lines[k + 1] =
          slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(m.LinePlayers[k])];
    }
  }
  m.TeamFirstDowns = BytePairOf(g.TeamFirstDowns);
  m.Turnovers = BytePairOf(g.Turnovers);
  m.TeamThirdDownAttempts = BytePairOf(g.TeamThirdDownAttempts);
  m.TeamThirdDownConversions = BytePairOf(g.TeamThirdDownConversions);
  m.TeamFourthDownAttempts = BytePairOf(g.TeamFourthDownAttempts);
  m.TeamFourthDownConversions = BytePairOf(g.TeamFourthDownConversions);
  for (size_t side = 1; side <= 2; ++side) {
    // Each side takes seven places in the message, of which six are filled: side 1 uses 0 to 5 and
    // side 2 uses 7 to 12. IntUpdateStats must use the same step of 7.
    for (size_t q = 1; q <= 6; ++q)
      m.QuarterScores[7 * (side - 1) + (q - 1)] = NetByte(g.QuarterScores[side][q]);
    m.UsageScale[side - 1].Value = slots.UsageScale[side];
    // Possession time is rounded because the message carries whole seconds.
    m.PossessionSeconds[side - 1] =
        static_cast<int32_t>(RoundHalfEven(slots.SlotTeamMisc[side].PossessionSeconds[kGameElement]));
  }
  m.TeamKickReturns = BytePairOf(g.TeamKickReturns);
  m.TeamKickReturnYards = IntegerPairOf(g.TeamKickReturnYards);
  m.TeamFumbles = BytePairOf(g.TeamFumbles);
  m.TeamSafeties = BytePairOf(g.TeamSafeties);
  m.TeamRushAttempts = BytePairOf(g.TeamRushAttempts);
  m.TeamRushYards = IntegerPairOf(g.TeamRushYards);
  m.TeamPassAttempts = BytePairOf(g.TeamPassAttempts);
  m.TeamPassCompletions = BytePairOf(g.TeamPassCompletions);
  m.TeamPassYards = IntegerPairOf(g.TeamPassYards);
  m.TeamRushTouchdowns = BytePairOf(g.TeamRushTouchdowns);
  m.TeamInterceptionsThrown = BytePairOf(g.TeamInterceptionsThrown);
  m.TeamTimesSacked = BytePairOf(g.TeamTimesSacked);
  m.TeamPassTouchdowns = BytePairOf(g.TeamPassTouchdowns);
  m.TeamExtraPointAttempts = BytePairOf(g.TeamExtraPointAttempts);
  m.TeamExtraPointsMade = BytePairOf(g.TeamExtraPointsMade);
  m.TeamFieldGoalAttempts = BytePairOf(g.TeamFieldGoalAttempts);
  m.TeamFieldGoalsMade = BytePairOf(g.TeamFieldGoalsMade);
  m.TeamPunts = BytePairOf(g.TeamPunts);
  m.TeamPuntYards = IntegerPairOf(g.TeamPuntYards);
  m.TeamPuntReturns = BytePairOf(g.TeamPuntReturns);
  m.TeamPuntReturnYards = IntegerPairOf(g.TeamPuntReturnYards);
  m.TeamSackYards = IntegerPairOf(g.TeamSackYards);
  m.PenaltyCount = BytePairOf(g.PenaltyCount);
  m.PenaltyYardsTotal = IntegerPairOf(g.PenaltyYardsTotal);
  m.TimeoutsLeft = BytePairOf(g.TimeoutsLeft);
  m.PlayLogCount = NetInteger(g.PlayLogCount);
  // The count is also the index of the newest line, so a count of 12 needs a log of at least 13
  // elements. When the log is shorter the count still goes out, with the message's line left at
  // its default.
  if (g.PlayLogCount >= 0 && static_cast<size_t>(g.PlayLogCount) < g.PlayLog.size()) {
    m.LastPlayLogLine = g.PlayLog[static_cast<size_t>(g.PlayLogCount)];
  }
  m.ScoringSummaryCount = NetByte(g.ScoringSummaryCount);
  if (g.ScoringSummaryCount >= 0 && static_cast<size_t>(g.ScoringSummaryCount) < g.ScoringSummary.size()) {
    m.LastScoringLine = g.ScoringSummary[static_cast<size_t>(g.ScoringSummaryCount)];
  }
  m.HurryUp = g.HurryUp;
  m.TwoPointConversions = s.league.LeagueRules.TwoPointConversions;
  // Only the last byte of the quarterback's packed pass analysis record is sent. It stays 0 when
  // the statistics name no quarterback.
  uint8_t quarterbackByte = 0;
  const int offense = u.OffenseSide;
  if (const int qb = Quarterback(s, offense, u.OffenseFormation); qb != 0) {
    quarterbackByte = PackRecord(slots.SlotGamePassAnalysis[offense][qb]).back();
  }
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const size_t at = GridIndex(side, p);
      m.RushingOveruse[at] = slots.RushingOveruse[side][p];
      m.ReceivingOveruse[at] = slots.ReceivingOveruse[side][p];
      m.PassingOveruse[at] = slots.PassingOveruse[side][p];
      // Every player's place gets the same byte. The receiver works out the quarterback from its
      // own lineups and reads the byte at his place, so it finds it whoever that is.
      m.QuarterbackByte[at] = quarterbackByte;
      m.Sidelined[at] = slots.lineups.Sidelined[side][p];
      m.Injury[at] = slots.SlotPlayers[side][p].Injury;
    }
  }
  m.AudiblesLeft = BytePairOf(g.AudiblesLeft);
  m.ChallengesPerTeam = s.league.LeagueRules.ChallengesPerTeam;
  m.ChallengesLeft = BytePairOf(g.ChallengesLeft);
  m.GameTemperature = NetInteger(g.GameTemperature);
  m.GameWind = g.GameWind;
  m.GamePrecipitation = g.GamePrecipitation;
  m.RainLevel = NetByte(g.RainLevel);
  m.SnowLevel = NetByte(g.SnowLevel);
  // Park 0 or a number beyond the table leaves the message's park name and city at their defaults.
  if (g.GameParkNumber >= 1 && static_cast<size_t>(g.GameParkNumber) < s.league.Parks.size()) {
    m.ParkName = s.league.Parks[static_cast<size_t>(g.GameParkNumber)].ParkName;
    m.ParkCity = s.league.Parks[static_cast<size_t>(g.GameParkNumber)].ParkCity;
  }
  m.SackAllowedBlocker = NetByte(g.SackAllowedBlocker);
  m.BadRunBlocker = NetByte(g.BadRunBlocker);
  m.HoleOpeningBlocker = NetByte(g.HoleOpeningBlocker);
  // The penalized player goes only with a valid side, because CheckUpdate refuses the whole update
  // when a player comes with side 0.
  m.PenalizedSide = IsGameSide(g.PenalizedSide) ? NetByte(g.PenalizedSide) : 0;
  m.PenalizedPlayer =
      m.PenalizedSide != 0 && g.PenalizedPlayer <= kRosterPlayers ? NetByte(g.PenalizedPlayer) : 0;
  return m;
}

// Tests what IntUpdateStats later uses as an index or a size, before anything is written, so a
// refused update leaves the session as it was. The current sides must be two different game sides,
// while the statistics' sides may be 0 if nothing was counted.
std::string CheckUpdate(const UpdateMessage& m) {
  if (!IsGameSide(m.OffenseSide) || !IsGameSide(m.DefenseSide) || m.OffenseSide == m.DefenseSide) {
    return "sides out of range";
  }
  if (m.OffenseFormation < 1 || m.OffenseFormation > kOffenseFormations || m.DefenseFormation < 1 ||
      m.DefenseFormation > kDefenseFormations) {
    return "formation out of range";
  }
  if (m.SpareSide != 0 || m.SparePlayer != 0) return "player out of range";
  // This loop also bounds both statistics sides to 0 to 2, since each of them is tested with at
  // least one player. The statistics formations need no test here because Quarterback returns 0
  // for one out of range.
  for (size_t k = 0; k < m.LinePlayers.size(); ++k) {
    if (!PlayerOfSide(m.LinePlayers[k], k < 2 ? m.StatsOffenseSide : m.StatsDefenseSide))
      return "player out of range";
  }
  if (!PlayerOfSide(m.PenalizedPlayer, m.PenalizedSide)) return "player out of range";
  if (!RosterIndexes(m.OffensePlayers) || !RosterIndexes(m.DefensePlayers)) return "player out of range";
  for (uint8_t p : {m.SackAllowedBlocker, m.BadRunBlocker, m.HoleOpeningBlocker}) {
    if (p > kRosterPlayers) return "player out of range";
  }
  // A negative count would become a huge size when the play log is resized to it.
  if (m.PlayLogCount < 0) return "count out of range";
  // Each scale comes with a type code. A wrong code, an infinity or a NaN is refused, as the value
  // is stored in the session unchanged.
  for (const UpdateMessage::TaggedDouble& d : m.UsageScale) {
    if (d.TypeCode != UpdateMessage::kDoubleTypeCode || !std::isfinite(d.Value)) return "usage scale";
  }
  return "";
}

// Overwrites the session's totals with the message's instead of adding to them, so taking the same
// update twice counts nothing double. Call it only with a message CheckUpdate accepted.
void IntUpdateStats(const UpdateMessage& m, Session& s) {
  Game& g = s.game;
  TeamSlots& slots = s.slots;
  slots.SlotStats[kGameStats][0][0] = m.Lines[0];
  for (size_t k = 0; k < m.LinePlayers.size(); ++k) {
    const size_t side = k < 2 ? m.StatsOffenseSide : m.StatsDefenseSide;
    // Side and player index the table directly here. Player 0 is valid and writes element 0 of the
    // side, which is what the sender read for him.
    slots.SlotStats[kGameStats][side][m.LinePlayers[k]] = m.Lines[k + 1];
  }
  // The 22 players on the field played in this game, as the host marked them.
  const auto markPlayed = [&](int side, const auto& players) {
    // Side 0 means no statistics were counted, so there is nobody to mark.
    if (!IsGameSide(side)) return;
    for (const uint8_t p : players) {
      // Must follow the copying of the lines above, which would otherwise replace the mark. An
      // entry of 0 is an empty place on the field.
      if (p != 0) slots.SlotStats[kGameStats][static_cast<size_t>(side)][p].Games = 1;
    }
  };
  markPlayed(m.StatsOffenseSide, m.OffensePlayers);
  markPlayed(m.StatsDefenseSide, m.DefensePlayers);
  g.GameInProgress = "Y";
  g.OffenseSide = m.OffenseSide;
  g.DefenseSide = m.DefenseSide;
  g.OffenseFormation = m.OffenseFormation;
  g.DefenseFormation = m.DefenseFormation;
  s.league.LeagueRules.ChallengesPerTeam = m.ChallengesPerTeam;
  g.BadRunBlocker = m.BadRunBlocker;
  g.HoleOpeningBlocker = m.HoleOpeningBlocker;
  g.PenalizedPlayer = m.PenalizedPlayer;
  g.PenalizedSide = m.PenalizedSide;

  for (size_t side = 1; side <= 2; ++side) {
    slots.SlotTeamMisc[side].PossessionSeconds[kGameElement] = m.PossessionSeconds[side - 1];
    for (size_t q = 1; q <= 6; ++q) g.QuarterScores[side][q] = m.QuarterScores[7 * (side - 1) + (q - 1)];
    slots.UsageScale[side] = m.UsageScale[side - 1].Value;
  }
  // Each of these pairs is filled in UpdateFor, so a new total needs a line in both functions.
  // TimeoutsLeft is taken further down.
  TakeSidePair(m.ChallengesLeft, g.ChallengesLeft);
  TakeSidePair(m.AudiblesLeft, g.AudiblesLeft);
  TakeSidePair(m.PenaltyCount, g.PenaltyCount);
  TakeSidePair(m.PenaltyYardsTotal, g.PenaltyYardsTotal);
  TakeSidePair(m.TeamSackYards, g.TeamSackYards);
  TakeSidePair(m.TeamFirstDowns, g.TeamFirstDowns);
  TakeSidePair(m.Turnovers, g.Turnovers);
  TakeSidePair(m.TeamKickReturns, g.TeamKickReturns);
  TakeSidePair(m.TeamKickReturnYards, g.TeamKickReturnYards);
  TakeSidePair(m.TeamFumbles, g.TeamFumbles);
  TakeSidePair(m.TeamThirdDownAttempts, g.TeamThirdDownAttempts);
  TakeSidePair(m.TeamThirdDownConversions, g.TeamThirdDownConversions);
  TakeSidePair(m.TeamFourthDownAttempts, g.TeamFourthDownAttempts);
  TakeSidePair(m.TeamFourthDownConversions, g.TeamFourthDownConversions);
  TakeSidePair(m.TeamSafeties, g.TeamSafeties);
  TakeSidePair(m.TeamRushAttempts, g.TeamRushAttempts);
  TakeSidePair(m.TeamRushYards, g.TeamRushYards);
  TakeSidePair(m.TeamPassAttempts, g.TeamPassAttempts);
  TakeSidePair(m.TeamPassCompletions, g.TeamPassCompletions);
  TakeSidePair(m.TeamPassYards, g.TeamPassYards);
  TakeSidePair(m.TeamRushTouchdowns, g.TeamRushTouchdowns);
  TakeSidePair(m.TeamInterceptionsThrown, g.TeamInterceptionsThrown);
  TakeSidePair(m.TeamTimesSacked, g.TeamTimesSacked);
  TakeSidePair(m.TeamPassTouchdowns, g.TeamPassTouchdowns);
  TakeSidePair(m.TeamExtraPointAttempts, g.TeamExtraPointAttempts);
  TakeSidePair(m.TeamExtraPointsMade, g.TeamExtraPointsMade);
  TakeSidePair(m.TeamFieldGoalAttempts, g.TeamFieldGoalAttempts);
  TakeSidePair(m.TeamFieldGoalsMade, g.TeamFieldGoalsMade);
  TakeSidePair(m.TeamPunts, g.TeamPunts);
  TakeSidePair(m.TeamPuntYards, g.TeamPuntYards);
  TakeSidePair(m.TeamPuntReturns, g.TeamPuntReturns);
  TakeSidePair(m.TeamPuntReturnYards, g.TeamPuntReturnYards);

  Lineups& l = slots.lineups;
  // Looked up before the loop below, which may empty the quarterback's slot if he is hurt or
  // sidelined and have it filled with someone else. The byte sent for him would then go to the
  // wrong player or to nobody.
  const int quarterback = Quarterback(s, m.StatsOffenseSide, m.StatsOffenseFormation);
  for (int side = 1; side <= 2; ++side) {
    bool removed = false;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRecord& player = slots.SlotPlayers[side][p];
      // Roster places with these team numbers are passed over: the message's values for them are
      // ignored and they are not taken out of the lineups.
      if (player.Team == 0 || player.Team == 255) continue;
      const size_t at = GridIndex(side, p);
      slots.RushingOveruse[side][p] = m.RushingOveruse[at];
      slots.ReceivingOveruse[side][p] = m.ReceivingOveruse[at];
      slots.PassingOveruse[side][p] = m.PassingOveruse[at];
      l.Sidelined[side][p] = m.Sidelined[at];
      player.Injury = m.Injury[at];
      if (side == m.StatsOffenseSide && p == quarterback) {
        // The last byte is replaced in the packed form and the record unpacked again, so the rest
        // of this computer's record keeps its values.
        std::vector<uint8_t> image = PackRecord(slots.SlotGamePassAnalysis[side][p]);
        image.back() = m.QuarterbackByte[at];
        UnpackRecord(image, slots.SlotGamePassAnalysis[side][p]);
      }
      // The call stands to the left of the || so that it runs for each unfit player. With removed
      // first, the second one of a side would be skipped and keep his slots.
      if (player.Injury > 0 || l.Sidelined[side][p] != 0) removed = RemoveFromSide(l, side, p) || removed;
    }
    // Filling waits until the whole side is updated. If players 3 and 9 are both out, filling
    // right after player 3 would still see the old state of player 9. A side that lost nobody
    // keeps its lineups untouched.
    if (removed) AutofillLineups(SessionAutofill(s), side);
  }

  g.RainLevel = m.RainLevel;
  g.SnowLevel = m.SnowLevel;
  // The park's number does not travel: the names go to the park this session already has for the
  // game, cut to 25 characters, and are dropped if it has none.
  if (g.GameParkNumber >= 1 && static_cast<size_t>(g.GameParkNumber) < s.league.Parks.size()) {
    ParkRecord& park = s.league.Parks[static_cast<size_t>(g.GameParkNumber)];
    park.ParkName = std::string(Trim(m.ParkName)).substr(0, 25);
    park.ParkCity = std::string(Trim(m.ParkCity)).substr(0, 25);
  }
  g.GameWind = std::string(RTrim(m.GameWind));
  g.GamePrecipitation = std::string(RTrim(m.GamePrecipitation));
  g.GameTemperature = m.GameTemperature;

  // A new play carries the latest scoring line; so does an update that only finishes it (a try
  // completes the touchdown's line without a new play or count), as long as it is not behind.
  const bool newPlay = m.PlayLogCount > g.PlayLogCount;
  if (newPlay || (m.PlayLogCount == g.PlayLogCount && m.ScoringSummaryCount == g.ScoringSummaryCount)) {
    g.ScoringSummaryCount = m.ScoringSummaryCount;
    // The count is the index of the line, so the table needs one element more than the count.
    if (g.ScoringSummary.size() <= m.ScoringSummaryCount) g.ScoringSummary.resize(m.ScoringSummaryCount + 1u);
    g.ScoringSummary[m.ScoringSummaryCount] = std::string(RTrim(m.LastScoringLine));
  }
  // Uses newPlay as worked out before the count changes here. If the count jumps from 12 to 14,
  // entry 13 gets no text from this message.
  if (newPlay) {
    g.PlayLogCount = m.PlayLogCount;
    if (g.PlayLog.size() <= static_cast<size_t>(m.PlayLogCount))
      g.PlayLog.resize(static_cast<size_t>(m.PlayLogCount) + 1);
    g.PlayLog[static_cast<size_t>(m.PlayLogCount)] = m.LastPlayLogLine;
  }
  TakeSidePair(m.TimeoutsLeft, g.TimeoutsLeft);
  s.league.LeagueRules.TwoPointConversions = m.TwoPointConversions;
}

namespace {

// Returns the entry for writing and first grows the table to reach it, the new entries holding
// default values. The reference is good only until the same table grows again.
template <class T>
T& HistoryEntry(std::vector<T>& table, size_t entry) {
  if (table.size() <= entry) table.resize(entry + 1);
  return table[entry];
}
// The reading counterpart: an entry the table does not reach gives a default value and the table
// does not grow, so building a message leaves the history unchanged.
template <class T>
T HistoryValue(const std::vector<T>& table, size_t entry) {
  return entry < table.size() ? table[entry] : T{};
}

}  // namespace

// Takes the session as changeable because it first corrects two values in it: the line count is
// brought into 0 to kLines and a kickoff fielder of 0 becomes 1. Both computers thus work with the
// corrected values.
PlayByPlayMessage PlayByPlayFor(Session& s) {
  Game& g = s.game;
  g.PbpLineCount = std::clamp(g.PbpLineCount, 0, PlayByPlayMessage::kLines);
  if (g.KickoffFielder == 0) g.KickoffFielder = 1;
  PlayByPlayMessage m;
  m.PbpLineCount = NetByte(g.PbpLineCount);
  // The second condition covers a count larger than the stored lines; the remaining message lines
  // then keep their defaults.
  for (int i = 1; i <= g.PbpLineCount && static_cast<size_t>(i) < g.PbpLines.size(); ++i) {
    m.Lines[static_cast<size_t>(i - 1)] =
        g.PbpLines[static_cast<size_t>(i)].substr(0, PlayByPlayMessage::kLineWidth);
    m.LineSound[static_cast<size_t>(i - 1)] = g.LineSound[static_cast<size_t>(i)];
  }
  m.FlagRevealLine = NetByte(g.FlagRevealLine);
  m.DefenseCall = g.DefenseCall;
  m.CoverageType = g.CoverageType;
  m.CoverageDepth = g.CoverageDepth;
  m.DefenseLineSlant = g.DefenseLineSlant;
  m.PlayKind = NetByte(g.PlayKind);
  m.KeyedPlayer = NetByte(g.KeyedPlayer);
  for (size_t k = 0; k < 5; ++k) m.DoubledReceivers[k] = NetByte(g.DoubledReceivers[k + 1]);
  m.PassSpread = g.PassSpread;
  m.DefenseStyle = g.DefenseStyle;
  // The play being sent is not yet in PlayHistoryCount, so its entry is the next one: with 40
  // plays counted it is entry 41.
  const auto e = static_cast<size_t>(g.PlayHistoryCount + 1);
  m.HistoryKind = NetByte(HistoryValue(g.PlayHistoryKind, e));
  const auto offense = HistoryValue(g.PlayHistoryOffenseLines, e);
  const auto defense = HistoryValue(g.PlayHistoryDefenseLines, e);
  for (size_t k = 0; k < 4; ++k) m.OffenseLines[k] = offense[k + 1];
  for (size_t k = 0; k < 6; ++k) m.DefenseLines[k] = defense[k + 1];
  m.RunAverage = HistoryValue(g.PlayHistoryRunAverage, e);
  m.GainPct = NetInteger(HistoryValue(g.PlayHistoryGainPct, e));
  m.FirstDownPct = NetInteger(HistoryValue(g.PlayHistoryFirstDownPct, e));
  m.LongGain = NetInteger(HistoryValue(g.PlayHistoryLongGain, e));
  m.FumblePct = HistoryValue(g.PlayHistoryFumblePct, e);
  m.Result = HistoryValue(g.PlayHistoryResult, e);
  m.CompletePct = HistoryValue(g.PlayHistoryCompletePct, e);
  m.PassSpare = HistoryValue(g.PlayHistoryPassSpare, e);
  m.InterceptPct = HistoryValue(g.PlayHistoryInterceptPct, e);
  m.SackPct = HistoryValue(g.PlayHistorySackPct, e);
  m.QbRunPct = HistoryValue(g.PlayHistoryQbRunPct, e);
  m.AttemptPct = HistoryValue(g.PlayHistoryAttemptPct, e);
  m.QbRunPct2 = HistoryValue(g.PlayHistoryQbRunPct2, e);
  m.PassAverage = HistoryValue(g.PlayHistoryPassAverage, e);
  m.DumpoffPct = HistoryValue(g.PlayHistoryDumpoffPct, e);
  // This percentage travels as text, unlike its neighbours, and IntPlayByPlay parses it back into
  // a number.
  m.DumpoffPct2Text = std::to_string(HistoryValue(g.PlayHistoryDumpoffPct2, e));
  m.PuntAverage = HistoryValue(g.PlayHistoryPuntAverage, e);
  m.PuntReturn = HistoryValue(g.PlayHistoryPuntReturn, e);
  m.KickAverage = HistoryValue(g.PlayHistoryKickAverage, e);
  m.KickReturn = HistoryValue(g.PlayHistoryKickReturn, e);
  m.FieldGoalPct = HistoryValue(g.PlayHistoryFieldGoalPct, e);
  for (int i = 1; i <= g.PbpLineCount && i < PlayByPlayMessage::kBallSpots; ++i) {
    m.LineBallSpot[static_cast<size_t>(i)] = g.LineBallSpot[static_cast<size_t>(i)];
    m.LineBallInAir[static_cast<size_t>(i)] = g.LineBallInAir[static_cast<size_t>(i)];
  }
  m.BadSnapOdds = NetInteger(g.BadSnapOdds);
  m.BustedPlayOdds = NetInteger(g.BustedPlayOdds);
  m.YardsGained = NetInteger(g.YardsGained);
  m.PassRoute = std::string(Trim(g.PassRoute));
  m.PlayCall = std::string(Trim(g.PlayCall));
  m.RunDirection = g.RunDirection;
  m.ShotgunOption = g.ShotgunOption;
  m.RolloutOption = g.RolloutOption;
  for (size_t p = 0; p < m.BlitzFlag.size(); ++p) m.BlitzFlag[p] = NetByte(g.BlitzFlag[p + 1]);
  m.BallCarrier = NetByte(g.BallCarrier);
  m.PlayDefender = NetByte(g.PlayDefender);
  m.SpecialFormation = NetByte(g.SpecialFormation);
  m.KickDistance = NetInteger(g.KickDistance);
  m.PassResult = g.PassResult;
  m.PuntOutcome = g.PuntOutcome;
  m.PlayPhase = g.PlayPhase;
  m.YardsToGoal = NetByte(g.YardsToGoal);
  m.Interceptor = NetByte(g.Interceptor);
  m.OffenseFormation = NetByte(g.OffenseFormation);
  m.DefenseFormation = NetByte(g.DefenseFormation);
  m.KickoffYards = NetByte(g.KickoffYards);
  m.KickoffFielder = NetByte(g.KickoffFielder);
  m.Tackler = NetByte(g.Tackler);
  m.PassRushDefender = NetByte(g.PassRushDefender);
  m.ReturnYards = NetInteger(g.ReturnYards);
  m.InjuryNote = g.InjuryNote;
  return m;
}

// Refuses player numbers beyond the roster and formations that do not exist. A line count that is
// too large is no reason to refuse, since IntPlayByPlay cuts it to kLines.
std::string CheckPlayByPlay(const PlayByPlayMessage& m) {
  for (uint8_t p :
       {m.KeyedPlayer, m.BallCarrier, m.PlayDefender, m.Interceptor, m.Tackler, m.PassRushDefender}) {
    if (p > kRosterPlayers) return "player out of range";
  }
  if (!RosterIndexes(m.DoubledReceivers)) return "player out of range";
  if (m.OffenseFormation < 1 || m.OffenseFormation > kOffenseFormations || m.DefenseFormation < 1 ||
      m.DefenseFormation > kDefenseFormations) {
    return "formation out of range";
  }
  return "";
}

// Replaces the shown play and fills the history entry after the last counted one. PlayHistoryCount
// itself is not moved, so a second message for the same play overwrites the same entry.
void IntPlayByPlay(const PlayByPlayMessage& m, Session& s) {
  Game& g = s.game;
  g.PbpLineCount = std::min<int>(m.PbpLineCount, PlayByPlayMessage::kLines);
  // One element more than the count, as lines start at 1. The sounds and ball spots are cleared as
  // well, or a play with fewer lines would keep those of the previous play past its end.
  g.PbpLines.assign(static_cast<size_t>(g.PbpLineCount) + 1, "");
  g.LineSound.fill(0);
  g.LineBallSpot.fill(0);
  g.LineBallInAir.fill(0);
  for (int i = 1; i <= g.PbpLineCount; ++i) {
    const auto at = static_cast<size_t>(i);
    g.PbpLines[at] = std::string(RTrim(m.Lines[at - 1]));
    g.LineSound[at] = m.LineSound[at - 1];
    // The spot arrays are limited separately from the lines; a line at or past kBallSpots gets
    // none.
    if (i < PlayByPlayMessage::kBallSpots) {
      g.LineBallSpot[at] = m.LineBallSpot[at];
      g.LineBallInAir[at] = m.LineBallInAir[at];
    }
  }
  g.PlayKind = m.PlayKind;
  g.Tackler = m.Tackler;
  g.PassRushDefender = m.PassRushDefender;
  g.ReturnYards = m.ReturnYards;
  g.InjuryNote = std::string(Trim(m.InjuryNote));
  g.FlagRevealLine = m.FlagRevealLine;
  g.DefenseStyle = std::string(RTrim(m.DefenseStyle));
  g.PassSpread = std::string(RTrim(m.PassSpread));
  g.DefenseCall = std::string(RTrim(m.DefenseCall));
  g.DefenseLineSlant = std::string(RTrim(m.DefenseLineSlant));
  g.CoverageType = std::string(RTrim(m.CoverageType));
  g.CoverageDepth = std::string(RTrim(m.CoverageDepth));
  g.KeyedPlayer = m.KeyedPlayer;
  g.DoubledReceivers[1] = m.DoubledReceivers[0];
  g.DoubledReceivers[2] = m.DoubledReceivers[1];
  g.BustedPlayOdds = m.BustedPlayOdds;
  g.BadSnapOdds = m.BadSnapOdds;
  g.YardsGained = m.YardsGained;
  g.PassRoute = std::string(Trim(m.PassRoute));
  g.PlayCall = std::string(Trim(m.PlayCall));
  g.RunDirection = m.RunDirection;
  g.ShotgunOption = m.ShotgunOption;
  g.RolloutOption = m.RolloutOption;
  for (size_t p = 0; p < m.BlitzFlag.size(); ++p) g.BlitzFlag[p + 1] = m.BlitzFlag[p];
  g.BallCarrier = m.BallCarrier;
  g.PlayDefender = m.PlayDefender;
  g.SpecialFormation = m.SpecialFormation;
  g.KickDistance = m.KickDistance;
  g.PassResult = std::string(Trim(m.PassResult));
  g.PuntOutcome = std::string(Trim(m.PuntOutcome));
  g.PlayPhase = std::string(Trim(m.PlayPhase));
  g.YardsToGoal = m.YardsToGoal;
  g.Interceptor = m.Interceptor;
  g.OffenseFormation = m.OffenseFormation;
  g.DefenseFormation = m.DefenseFormation;
  g.KickoffYards = m.KickoffYards;
  g.KickoffFielder = m.KickoffFielder;

  // The entry comes from this computer's own count and is capped, so once the history is full the
  // last entry is overwritten and the tables below never grow past kHistoryPlays.
  const auto e = static_cast<size_t>(std::min(g.PlayHistoryCount + 1, PlayByPlayMessage::kHistoryPlays));
  HistoryEntry(g.PlayHistoryKind, e) = m.HistoryKind;
  auto& offense = HistoryEntry(g.PlayHistoryOffenseLines, e);
  for (size_t k = 0; k < 4; ++k) offense[k + 1] = std::string(RTrim(m.OffenseLines[k]));
  auto& defense = HistoryEntry(g.PlayHistoryDefenseLines, e);
  for (size_t k = 0; k < 6; ++k) defense[k + 1] = std::string(RTrim(m.DefenseLines[k]));
  HistoryEntry(g.PlayHistoryRunAverage, e) = m.RunAverage;
  HistoryEntry(g.PlayHistoryGainPct, e) = m.GainPct;
  HistoryEntry(g.PlayHistoryFirstDownPct, e) = m.FirstDownPct;
  HistoryEntry(g.PlayHistoryLongGain, e) = m.LongGain;
  HistoryEntry(g.PlayHistoryFumblePct, e) = m.FumblePct;
  HistoryEntry(g.PlayHistoryResult, e) = std::string(RTrim(m.Result));
  HistoryEntry(g.PlayHistoryCompletePct, e) = m.CompletePct;
  HistoryEntry(g.PlayHistoryPassSpare, e) = m.PassSpare;
  HistoryEntry(g.PlayHistoryInterceptPct, e) = m.InterceptPct;
  HistoryEntry(g.PlayHistorySackPct, e) = m.SackPct;
  HistoryEntry(g.PlayHistoryQbRunPct, e) = m.QbRunPct;
  HistoryEntry(g.PlayHistoryAttemptPct, e) = m.AttemptPct;
  HistoryEntry(g.PlayHistoryQbRunPct2, e) = m.QbRunPct2;
  HistoryEntry(g.PlayHistoryPassAverage, e) = m.PassAverage;
  HistoryEntry(g.PlayHistoryDumpoffPct, e) = m.DumpoffPct;
  const std::string dumpoff(Trim(m.DumpoffPct2Text));
  double dumpoffValue = 0;
  // std::stod throws both for text without a number and for one too large for a double; either way
  // the value stays 0. It reads a leading number, so "12x" gives 12.
  try {
    dumpoffValue = dumpoff.empty() ? 0 : std::stod(dumpoff);
  } catch (const std::exception&) {
    // A text that is not a number reads as 0.
  }
  // std::stod also accepts words such as "inf" and "nan" without throwing, so those are turned
  // into 0 here.
  HistoryEntry(g.PlayHistoryDumpoffPct2, e) = std::isfinite(dumpoffValue) ? dumpoffValue : 0;
  HistoryEntry(g.PlayHistoryPuntAverage, e) = m.PuntAverage;
  HistoryEntry(g.PlayHistoryPuntReturn, e) = m.PuntReturn;
  HistoryEntry(g.PlayHistoryKickAverage, e) = m.KickAverage;
  HistoryEntry(g.PlayHistoryKickReturn, e) = m.KickReturn;
  HistoryEntry(g.PlayHistoryFieldGoalPct, e) = m.FieldGoalPct;
  g.ReplayingHistory = "N";
}

// The exact length is tested first because the reads below, and those of IntUpdateSpecial, index
// the message without further bounds. Pair 3, for instance, has its player at byte 26 and its side
// at 27.
std::string CheckUpdateSpecial(std::string_view message) {
  if (message.size() != kSpecialUpdateLength) return "length";
  for (size_t i = 0; i < kSpecialPairs; ++i) {
    const auto player = static_cast<uint8_t>(message[kSpecialPairsAt + 2 * i]);
    const auto side = static_cast<uint8_t>(message[kSpecialPairsAt + 2 * i + 1]);
    if (!PlayerOfSide(player, side)) return "player out of range";
  }
  return "";
}

// Replaces five whole lines of this game's statistics. If two pairs name the same player the later
// image wins, and a pair with player 0 still writes its image, to element 0 of its side.
void IntUpdateSpecial(std::string_view message, Session& s) {
  for (size_t i = 0; i < kSpecialPairs; ++i) {
    // The cast matters where char is signed: a byte of 200 would otherwise read as -56 and be
    // useless as an index.
    const auto player = static_cast<uint8_t>(message[kSpecialPairsAt + 2 * i]);
    const auto side = static_cast<uint8_t>(message[kSpecialPairsAt + 2 * i + 1]);
    // Image i belongs to pair i, so the third one, i = 2, covers bytes 230 to 329. It is a view
    // into the message, unpacked straight from there.
    const std::string_view image = message.substr(kSpecialLinesAt + kLineImage * i, kLineImage);
    UnpackRecord(std::span(reinterpret_cast<const uint8_t*>(image.data()), image.size()),
                 s.slots.SlotStats[kGameStats][side][player]);
  }
}

}  // namespace huddle
