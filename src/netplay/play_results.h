#pragma once

// What the host sends after a play so that the client keeps the same statistics: UPDATE (the
// play's players' this-game lines, every team total, over-use, sideline and injury marks, the last
// play-log and scoring lines, weather) and UPDATESPECIAL (five players' this-game lines after a
// punt or a kickoff; the engine builds it). Every player and side a message names is checked
// before it indexes anything: a player 0..75, a side 0..2, side 0 only with player 0.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/film.h"
#include "league/player_records.h"
#include "league/roster_file.h"
#include "netplay/net_messages.h"

namespace huddle {

struct Session;

struct UpdateMessage {
  static constexpr std::string_view kType = "UPDATE";
  static constexpr size_t kLength = 2485;
  static constexpr char kFiller = 'X';
  static constexpr uint16_t kDoubleTypeCode = 5;
  using Pair = std::array<uint8_t, 2>;
  using WidePair = std::array<int16_t, 2>;
  using Grid = std::array<uint8_t, 2 * kRosterPlayers>;  // side s, player p at 75 (s - 1) + (p - 1)
  struct TaggedDouble {
    uint16_t TypeCode = kDoubleTypeCode;
    double Value = 0;
  };

  uint8_t StatsOffenseSide = 0;  // the sides and formations when the statistics were counted
  uint8_t StatsDefenseSide = 0;
  uint8_t StatsOffenseFormation = 0;
  uint8_t StatsDefenseFormation = 0;
  uint8_t OffenseSide = 0;
  uint8_t DefenseSide = 0;
  uint8_t OffenseFormation = 0;
  uint8_t DefenseFormation = 0;
  std::array<uint8_t, 11> OffensePlayers{};
  std::array<uint8_t, 11> DefensePlayers{};
  uint8_t SpareSide = 0;
  uint8_t SparePlayer = 0;
  // BallCarrier, Passer (offence side); PlayDefender, PassDefender, Interceptor, PassRushDefender
  // (defence side): whose lines follow the spare line.
  std::array<uint8_t, 6> LinePlayers{};
  std::array<StatLine, 7> Lines{};  // the spare line, then the six above
  Pair TeamFirstDowns{}, Turnovers{}, TeamThirdDownAttempts{}, TeamThirdDownConversions{},
      TeamFourthDownAttempts{}, TeamFourthDownConversions{};
  std::array<uint8_t, 14> QuarterScores{};  // side s, period q at 7 (s - 1) + (q - 1)
  Pair TeamKickReturns{};
  WidePair TeamKickReturnYards{};
  Pair TeamFumbles{}, TeamSafeties{};
  std::array<TaggedDouble, 2> UsageScale{};
  Pair TeamRushAttempts{};
  WidePair TeamRushYards{};
  Pair TeamPassAttempts{}, TeamPassCompletions{};
  WidePair TeamPassYards{};
  Pair TeamRushTouchdowns{}, TeamInterceptionsThrown{}, TeamTimesSacked{}, TeamPassTouchdowns{},
      TeamExtraPointAttempts{}, TeamExtraPointsMade{}, TeamFieldGoalAttempts{}, TeamFieldGoalsMade{},
      TeamPunts{};
  WidePair TeamPuntYards{};
  Pair TeamPuntReturns{};
  WidePair TeamPuntReturnYards{}, TeamSackYards{};
  Pair PenaltyCount{};
  WidePair PenaltyYardsTotal{};
  std::array<int32_t, 2> PossessionSeconds{};
  Pair TimeoutsLeft{};
  int16_t PlayLogCount = 0;
  PlayLogLine LastPlayLogLine;
  uint8_t ScoringSummaryCount = 0;
  std::string LastScoringLine;  // 80
  std::string HurryUp;          // 3
  uint8_t TwoPointConversions = 0;
  Grid RushingOveruse{}, ReceivingOveruse{}, PassingOveruse{};
  Grid QuarterbackByte{};  // every entry the same byte
  Grid Sidelined{}, Injury{};
  Pair AudiblesLeft{};
  uint8_t ChallengesPerTeam = 0;
  Pair ChallengesLeft{};
  int16_t GameTemperature = 0;
  std::string GameWind;           // 10
  std::string GamePrecipitation;  // 20
  uint8_t RainLevel = 0;
  uint8_t SnowLevel = 0;
  std::string ParkName;  // 30
  std::string ParkCity;  // 30
  uint8_t SackAllowedBlocker = 0;
  uint8_t BadRunBlocker = 0;
  uint8_t HoleOpeningBlocker = 0;
  uint8_t PenalizedPlayer = 0;
  uint8_t PenalizedSide = 0;

  template <class Io>
  void Fields(Io& io) {
    io(StatsOffenseSide);
    io(StatsDefenseSide);
    io(StatsOffenseFormation);
    io(StatsDefenseFormation);
    io(OffenseSide);
    io(DefenseSide);
    io(OffenseFormation);
    io(DefenseFormation);
    io(OffensePlayers);
    io(DefensePlayers);
    io(SpareSide);
    io(SparePlayer);
    io(LinePlayers);
    for (StatLine& line : Lines) line.Fields(io);
    for (Pair* p : {&TeamFirstDowns, &Turnovers, &TeamThirdDownAttempts, &TeamThirdDownConversions,
                    &TeamFourthDownAttempts, &TeamFourthDownConversions}) {
      io(*p);
    }
    io(QuarterScores);
    io(TeamKickReturns);
    io(TeamKickReturnYards);
    io(TeamFumbles);
    io(TeamSafeties);
    for (TaggedDouble& d : UsageScale) {
      io(d.TypeCode);
      io(d.Value);
    }
    io(TeamRushAttempts);
    io(TeamRushYards);
    io(TeamPassAttempts);
    io(TeamPassCompletions);
    io(TeamPassYards);
    for (Pair* p : {&TeamRushTouchdowns, &TeamInterceptionsThrown, &TeamTimesSacked, &TeamPassTouchdowns,
                    &TeamExtraPointAttempts, &TeamExtraPointsMade, &TeamFieldGoalAttempts,
                    &TeamFieldGoalsMade, &TeamPunts}) {
      io(*p);
    }
    io(TeamPuntYards);
    io(TeamPuntReturns);
    io(TeamPuntReturnYards);
    io(TeamSackYards);
    io(PenaltyCount);
    io(PenaltyYardsTotal);
    io(PossessionSeconds);
    io(TimeoutsLeft);
    io(PlayLogCount);
    LastPlayLogLine.Fields(io);
    io(ScoringSummaryCount);
    io.Text(LastScoringLine, 80);
    io.Text(HurryUp, 3);
    io(TwoPointConversions);
    io(RushingOveruse);
    io(ReceivingOveruse);
    io(PassingOveruse);
    io(QuarterbackByte);
    io(Sidelined);
    io(Injury);
    io(AudiblesLeft);
    io(ChallengesPerTeam);
    io(ChallengesLeft);
    io(GameTemperature);
    io.Text(GameWind, 10);
    io.Text(GamePrecipitation, 20);
    io(RainLevel);
    io(SnowLevel);
    io.Text(ParkName, 30);
    io.Text(ParkCity, 30);
    io(SackAllowedBlocker);
    io(BadRunBlocker);
    io(HoleOpeningBlocker);
    io(PenalizedPlayer);
    io(PenalizedSide);
  }
};

// The host's UPDATE after the statistics of a play (the lineup part is the game's UpdateBuffer).
UpdateMessage UpdateFor(const Session& host);
std::string CheckUpdate(const UpdateMessage& m);
// The client's take-over. A player now injured or sidelined leaves every slot and role of his side,
// which is then refilled; the play log and the scoring line only when the host's count is ahead.
void IntUpdateStats(const UpdateMessage& m, Session& client);

// UPDATESPECIAL (built by the engine): every pair in range, side 0 only with player 0.
std::string CheckUpdateSpecial(std::string_view message);
void IntUpdateSpecial(std::string_view message, Session& client);

}  // namespace huddle
