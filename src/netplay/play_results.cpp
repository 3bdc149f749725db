#include "netplay/play_results.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "coach/autofill.h"
#include "common/record_io.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/kick_common.h"
#include "netplay/net_lineups.h"

namespace huddle {
namespace {

constexpr size_t kSpecialPairs = 5;
constexpr size_t kSpecialPairsAt = 20;
constexpr size_t kSpecialLinesAt = 30;
constexpr size_t kLineImage = 100;

uint8_t ToByte(int32_t value) {
  return static_cast<uint8_t>(std::clamp<int32_t>(value, 0, 255));
}
int16_t ToInteger(int32_t value) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
template <class T>
UpdateMessage::Pair BytePair(const T& bySide) {
  return {ToByte(bySide[1]), ToByte(bySide[2])};
}
template <class T>
UpdateMessage::WidePair WidePair(const T& bySide) {
  return {ToInteger(bySide[1]), ToInteger(bySide[2])};
}
template <class P, class T>
void TakePair(const P& pair, T& bySide) {
  bySide[1] = pair[0];
  bySide[2] = pair[1];
}

size_t GridIndex(int side, int player) {
  return static_cast<size_t>(kRosterPlayers * (side - 1) + (player - 1));
}

// A player and his side as a message names them: side 0 only for player 0.
bool PlayerOfSide(int player, int side) {
  if (player < 0 || player > kRosterPlayers || side < 0 || side > 2) return false;
  return side != 0 || player == 0;
}

// The offence's quarterback: slot 6 of its formation.
int Quarterback(const Session& s, int side, int formation) {
  if (!IsGameSide(side) || formation < 1 || formation > kOffenseFormations) return 0;
  return s.slots.lineups.OffenseLineup[side][formation][kQuarterbackSlot];
}

// Empties every slot and role of the player; true when he held one.
bool RemoveFromSide(Lineups& l, int side, int player) {
  bool held = false;
  auto clear = [&](auto& lineup, auto& plan) {
    for (size_t f = 1; f < lineup.size(); ++f) {
      for (int n = 1; n <= kFormationSlots; ++n) {
        if (lineup[f][n] == player) {
          lineup[f][n] = 0;
          held = true;
        }
      }
      plan[f][player] = 0;
    }
  };
  clear(l.OffenseLineup[side], l.OffensePlatoonSlot[side]);
  clear(l.DefenseLineup[side], l.DefensePlatoonSlot[side]);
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

UpdateMessage UpdateFor(const Session& s) {
  const Game& g = s.game;
  const TeamSlots& slots = s.slots;
  const Game::StatUpdateLineup& u = g.UpdateBuffer;
  UpdateMessage m;
  m.StatsOffenseSide = u.OffenseSide;
  m.StatsDefenseSide = u.DefenseSide;
  m.StatsOffenseFormation = u.OffenseFormation;
  m.StatsDefenseFormation = u.DefenseFormation;
  m.OffenseSide = ToByte(g.OffenseSide);
  m.DefenseSide = ToByte(g.DefenseSide);
  m.OffenseFormation = ToByte(g.OffenseFormation);
  m.DefenseFormation = ToByte(g.DefenseFormation);
  std::copy_n(u.OffensePlayers.begin() + 1, 11, m.OffensePlayers.begin());
  std::copy_n(u.DefensePlayers.begin() + 1, 11, m.DefensePlayers.begin());
  m.LinePlayers = {ToByte(g.BallCarrier),  ToByte(g.Passer),      ToByte(g.PlayDefender),
                   ToByte(g.PassDefender), ToByte(g.Interceptor), ToByte(g.PassRushDefender)};
  m.Lines[0] = slots.SlotStats[kGameStats][0][0];
  for (size_t k = 0; k < m.LinePlayers.size(); ++k) {
    const int side = k < 2 ? u.OffenseSide : u.DefenseSide;
    const int player = m.LinePlayers[k] <= kRosterPlayers ? m.LinePlayers[k] : 0;
    if (side >= 0 && side <= 2)
      m.Lines[k + 1] = slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
  }
  m.TeamFirstDowns = BytePair(g.TeamFirstDowns);
  m.Turnovers = BytePair(g.Turnovers);
  m.TeamThirdDownAttempts = BytePair(g.TeamThirdDownAttempts);
  m.TeamThirdDownConversions = BytePair(g.TeamThirdDownConversions);
  m.TeamFourthDownAttempts = BytePair(g.TeamFourthDownAttempts);
  m.TeamFourthDownConversions = BytePair(g.TeamFourthDownConversions);
  for (size_t side = 1; side <= 2; ++side) {
    for (size_t q = 1; q <= 6; ++q)
      m.QuarterScores[7 * (side - 1) + (q - 1)] = ToByte(g.QuarterScores[side][q]);
    m.UsageScale[side - 1].Value = slots.UsageScale[side];
    m.PossessionSeconds[side - 1] =
        static_cast<int32_t>(RoundHalfEven(slots.SlotTeamMisc[side].PossessionSeconds[kGameElement]));
  }
  m.TeamKickReturns = BytePair(g.TeamKickReturns);
  m.TeamKickReturnYards = WidePair(g.TeamKickReturnYards);
  m.TeamFumbles = BytePair(g.TeamFumbles);
  m.TeamSafeties = BytePair(g.TeamSafeties);
  m.TeamRushAttempts = BytePair(g.TeamRushAttempts);
  m.TeamRushYards = WidePair(g.TeamRushYards);
  m.TeamPassAttempts = BytePair(g.TeamPassAttempts);
  m.TeamPassCompletions = BytePair(g.TeamPassCompletions);
  m.TeamPassYards = WidePair(g.TeamPassYards);
  m.TeamRushTouchdowns = BytePair(g.TeamRushTouchdowns);
  m.TeamInterceptionsThrown = BytePair(g.TeamInterceptionsThrown);
  m.TeamTimesSacked = BytePair(g.TeamTimesSacked);
  m.TeamPassTouchdowns = BytePair(g.TeamPassTouchdowns);
  m.TeamExtraPointAttempts = BytePair(g.TeamExtraPointAttempts);
  m.TeamExtraPointsMade = BytePair(g.TeamExtraPointsMade);
  m.TeamFieldGoalAttempts = BytePair(g.TeamFieldGoalAttempts);
  m.TeamFieldGoalsMade = BytePair(g.TeamFieldGoalsMade);
  m.TeamPunts = BytePair(g.TeamPunts);
  m.TeamPuntYards = WidePair(g.TeamPuntYards);
  m.TeamPuntReturns = BytePair(g.TeamPuntReturns);
  m.TeamPuntReturnYards = WidePair(g.TeamPuntReturnYards);
  m.TeamSackYards = WidePair(g.TeamSackYards);
  m.PenaltyCount = BytePair(g.PenaltyCount);
  m.PenaltyYardsTotal = WidePair(g.PenaltyYardsTotal);
  m.TimeoutsLeft = BytePair(g.TimeoutsLeft);
  m.PlayLogCount = ToInteger(g.PlayLogCount);
  if (g.PlayLogCount >= 0 && static_cast<size_t>(g.PlayLogCount) < g.PlayLog.size()) {
    m.LastPlayLogLine = g.PlayLog[static_cast<size_t>(g.PlayLogCount)];
  }
  m.ScoringSummaryCount = ToByte(g.ScoringSummaryCount);
  if (g.ScoringSummaryCount >= 0 && static_cast<size_t>(g.ScoringSummaryCount) < g.ScoringSummary.size()) {
    m.LastScoringLine = g.ScoringSummary[static_cast<size_t>(g.ScoringSummaryCount)];
  }
  m.HurryUp = g.HurryUp;
  m.TwoPointConversions = s.league.LeagueRules.TwoPointConversions;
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
      m.QuarterbackByte[at] = quarterbackByte;
      m.Sidelined[at] = slots.lineups.Sidelined[side][p];
      m.Injury[at] = slots.SlotPlayers[side][p].Injury;
    }
  }
  m.AudiblesLeft = BytePair(g.AudiblesLeft);
  m.ChallengesPerTeam = s.league.LeagueRules.ChallengesPerTeam;
  m.ChallengesLeft = BytePair(g.ChallengesLeft);
  m.GameTemperature = ToInteger(g.GameTemperature);
  m.GameWind = g.GameWind;
  m.GamePrecipitation = g.GamePrecipitation;
  m.RainLevel = ToByte(g.RainLevel);
  m.SnowLevel = ToByte(g.SnowLevel);
  if (g.GameParkNumber >= 1 && static_cast<size_t>(g.GameParkNumber) < s.league.Parks.size()) {
    m.ParkName = s.league.Parks[static_cast<size_t>(g.GameParkNumber)].ParkName;
    m.ParkCity = s.league.Parks[static_cast<size_t>(g.GameParkNumber)].ParkCity;
  }
  m.SackAllowedBlocker = ToByte(g.SackAllowedBlocker);
  m.BadRunBlocker = ToByte(g.BadRunBlocker);
  m.HoleOpeningBlocker = ToByte(g.HoleOpeningBlocker);
  m.PenalizedPlayer = ToByte(g.PenalizedPlayer);
  m.PenalizedSide = ToByte(g.PenalizedSide);
  return m;
}

std::string CheckUpdate(const UpdateMessage& m) {
  if (!IsGameSide(m.OffenseSide) || !IsGameSide(m.DefenseSide) || m.OffenseSide == m.DefenseSide) {
    return "sides out of range";
  }
  if (m.OffenseFormation < 1 || m.OffenseFormation > kOffenseFormations || m.DefenseFormation < 1 ||
      m.DefenseFormation > kDefenseFormations) {
    return "formation out of range";
  }
  if (m.SpareSide != 0 || m.SparePlayer != 0) return "player out of range";
  for (size_t k = 0; k < m.LinePlayers.size(); ++k) {
    if (!PlayerOfSide(m.LinePlayers[k], k < 2 ? m.StatsOffenseSide : m.StatsDefenseSide))
      return "player out of range";
  }
  if (!PlayerOfSide(m.PenalizedPlayer, m.PenalizedSide)) return "player out of range";
  if (!RosterIndexes(m.OffensePlayers) || !RosterIndexes(m.DefensePlayers)) return "player out of range";
  for (uint8_t p : {m.SackAllowedBlocker, m.BadRunBlocker, m.HoleOpeningBlocker}) {
    if (p > kRosterPlayers) return "player out of range";
  }
  if (m.PlayLogCount < 0) return "count out of range";
  for (const UpdateMessage::TaggedDouble& d : m.UsageScale) {
    if (d.TypeCode != UpdateMessage::kDoubleTypeCode || !std::isfinite(d.Value)) return "usage scale";
  }
  return "";
}

void IntUpdateStats(const UpdateMessage& m, Session& s) {
  Game& g = s.game;
  TeamSlots& slots = s.slots;
  slots.SlotStats[kGameStats][0][0] = m.Lines[0];
  for (size_t k = 0; k < m.LinePlayers.size(); ++k) {
    const size_t side = k < 2 ? m.StatsOffenseSide : m.StatsDefenseSide;
    slots.SlotStats[kGameStats][side][m.LinePlayers[k]] = m.Lines[k + 1];
  }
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
  TakePair(m.ChallengesLeft, g.ChallengesLeft);
  TakePair(m.AudiblesLeft, g.AudiblesLeft);
  TakePair(m.PenaltyCount, g.PenaltyCount);
  TakePair(m.PenaltyYardsTotal, g.PenaltyYardsTotal);
  TakePair(m.TeamSackYards, g.TeamSackYards);
  TakePair(m.TeamFirstDowns, g.TeamFirstDowns);
  TakePair(m.Turnovers, g.Turnovers);
  TakePair(m.TeamKickReturns, g.TeamKickReturns);
  TakePair(m.TeamKickReturnYards, g.TeamKickReturnYards);
  TakePair(m.TeamFumbles, g.TeamFumbles);
  TakePair(m.TeamThirdDownAttempts, g.TeamThirdDownAttempts);
  TakePair(m.TeamThirdDownConversions, g.TeamThirdDownConversions);
  TakePair(m.TeamFourthDownAttempts, g.TeamFourthDownAttempts);
  TakePair(m.TeamFourthDownConversions, g.TeamFourthDownConversions);
  TakePair(m.TeamSafeties, g.TeamSafeties);
  TakePair(m.TeamRushAttempts, g.TeamRushAttempts);
  TakePair(m.TeamRushYards, g.TeamRushYards);
  TakePair(m.TeamPassAttempts, g.TeamPassAttempts);
  TakePair(m.TeamPassCompletions, g.TeamPassCompletions);
  TakePair(m.TeamPassYards, g.TeamPassYards);
  TakePair(m.TeamRushTouchdowns, g.TeamRushTouchdowns);
  TakePair(m.TeamInterceptionsThrown, g.TeamInterceptionsThrown);
  TakePair(m.TeamTimesSacked, g.TeamTimesSacked);
  TakePair(m.TeamPassTouchdowns, g.TeamPassTouchdowns);
  TakePair(m.TeamExtraPointAttempts, g.TeamExtraPointAttempts);
  TakePair(m.TeamExtraPointsMade, g.TeamExtraPointsMade);
  TakePair(m.TeamFieldGoalAttempts, g.TeamFieldGoalAttempts);
  TakePair(m.TeamFieldGoalsMade, g.TeamFieldGoalsMade);
  TakePair(m.TeamPunts, g.TeamPunts);
  TakePair(m.TeamPuntYards, g.TeamPuntYards);
  TakePair(m.TeamPuntReturns, g.TeamPuntReturns);
  TakePair(m.TeamPuntReturnYards, g.TeamPuntReturnYards);

  Lineups& l = slots.lineups;
  const int quarterback = Quarterback(s, m.StatsOffenseSide, m.StatsOffenseFormation);
  for (int side = 1; side <= 2; ++side) {
    bool removed = false;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRecord& player = slots.SlotPlayers[side][p];
      if (player.Team == 0 || player.Team == 255) continue;
      const size_t at = GridIndex(side, p);
      slots.RushingOveruse[side][p] = m.RushingOveruse[at];
      slots.ReceivingOveruse[side][p] = m.ReceivingOveruse[at];
      slots.PassingOveruse[side][p] = m.PassingOveruse[at];
      l.Sidelined[side][p] = m.Sidelined[at];
      player.Injury = m.Injury[at];
      if (side == m.StatsOffenseSide && p == quarterback) {
        std::vector<uint8_t> image = PackRecord(slots.SlotGamePassAnalysis[side][p]);
        image.back() = m.QuarterbackByte[at];
        UnpackRecord(image, slots.SlotGamePassAnalysis[side][p]);
      }
      if (player.Injury > 0 || l.Sidelined[side][p] != 0) removed = RemoveFromSide(l, side, p) || removed;
    }
    if (removed) AutofillLineups(SessionAutofill(s), side);
  }

  g.RainLevel = m.RainLevel;
  g.SnowLevel = m.SnowLevel;
  if (g.GameParkNumber >= 1 && static_cast<size_t>(g.GameParkNumber) < s.league.Parks.size()) {
    ParkRecord& park = s.league.Parks[static_cast<size_t>(g.GameParkNumber)];
    park.ParkName = std::string(Trim(m.ParkName)).substr(0, 25);
    park.ParkCity = std::string(Trim(m.ParkCity)).substr(0, 25);
  }
  g.GameWind = std::string(RTrim(m.GameWind));
  g.GamePrecipitation = std::string(RTrim(m.GamePrecipitation));
  g.GameTemperature = m.GameTemperature;

  if (m.PlayLogCount > g.PlayLogCount) {
    g.ScoringSummaryCount = m.ScoringSummaryCount;
    if (g.ScoringSummary.size() <= m.ScoringSummaryCount) g.ScoringSummary.resize(m.ScoringSummaryCount + 1u);
    g.ScoringSummary[m.ScoringSummaryCount] = std::string(RTrim(m.LastScoringLine));
    g.PlayLogCount = m.PlayLogCount;
    if (g.PlayLog.size() <= static_cast<size_t>(m.PlayLogCount))
      g.PlayLog.resize(static_cast<size_t>(m.PlayLogCount) + 1);
    g.PlayLog[static_cast<size_t>(m.PlayLogCount)] = m.LastPlayLogLine;
  }
  TakePair(m.TimeoutsLeft, g.TimeoutsLeft);
  s.league.LeagueRules.TwoPointConversions = m.TwoPointConversions;
}

std::string CheckUpdateSpecial(std::string_view message) {
  if (message.size() != kSpecialUpdateLength) return "length";
  for (size_t i = 0; i < kSpecialPairs; ++i) {
    const auto player = static_cast<uint8_t>(message[kSpecialPairsAt + 2 * i]);
    const auto side = static_cast<uint8_t>(message[kSpecialPairsAt + 2 * i + 1]);
    if (!PlayerOfSide(player, side)) return "player out of range";
  }
  return "";
}

void IntUpdateSpecial(std::string_view message, Session& s) {
  for (size_t i = 0; i < kSpecialPairs; ++i) {
    const auto player = static_cast<uint8_t>(message[kSpecialPairsAt + 2 * i]);
    const auto side = static_cast<uint8_t>(message[kSpecialPairsAt + 2 * i + 1]);
    const std::string_view image = message.substr(kSpecialLinesAt + kLineImage * i, kLineImage);
    UnpackRecord(std::span(reinterpret_cast<const uint8_t*>(image.data()), image.size()),
                 s.slots.SlotStats[kGameStats][side][player]);
  }
}

}  // namespace huddle
