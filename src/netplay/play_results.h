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

#include "game/net_messages.h"
#include "model/film.h"
#include "model/player_records.h"
#include "model/roster_file.h"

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

// PLAYBYPLAY: the narration of the play as the host shows it (at most 20 lines of 40 characters),
// the defence's call and the odds-history entry of the play.
struct PlayByPlayMessage {
  static constexpr std::string_view kType = "PLAYBYPLAY";
  static constexpr size_t kLength = 2177;
  static constexpr char kFiller = 'X';
  static constexpr int kLines = 20;
  static constexpr int kLineWidth = 40;
  static constexpr int kBallSpots = 26;
  // The client keeps at most this many plays in its history.
  static constexpr int kHistoryPlays = 300;

  uint8_t PbpLineCount = 0;
  std::array<std::string, kLines> Lines;
  uint8_t FlagRevealLine = 0;
  std::array<uint8_t, kLines> LineSound{};
  std::string DefenseCall;       // 10
  std::string CoverageType;      // 4
  std::string CoverageDepth;     // 10
  std::string DefenseLineSlant;  // 12
  uint8_t PlayKind = 0;
  uint8_t KeyedPlayer = 0;
  std::array<uint8_t, 5> DoubledReceivers{};
  std::string PassSpread;    // 7
  std::string DefenseStyle;  // 12
  uint8_t HistoryKind = 0;
  std::array<std::string, 4> OffenseLines;  // 30 each
  std::array<std::string, 6> DefenseLines;  // 30 each
  double RunAverage = 0;
  int16_t GainPct = 0;
  int16_t FirstDownPct = 0;
  int16_t LongGain = 0;
  double FumblePct = 0;
  std::string Result;  // 30
  double CompletePct = 0;
  double PassSpare = 0;
  double InterceptPct = 0;
  std::array<uint8_t, 8> Reserved1282{};
  double SackPct = 0;
  double QbRunPct = 0;
  double AttemptPct = 0;
  double QbRunPct2 = 0;
  double PassAverage = 0;
  double DumpoffPct = 0;
  std::string DumpoffPct2Text;  // 30, decimal
  double PuntAverage = 0;
  double PuntReturn = 0;
  double KickAverage = 0;
  double KickReturn = 0;
  double FieldGoalPct = 0;
  double Reserved1408 = 0;
  std::array<int16_t, kBallSpots> LineBallSpot{};
  std::array<int16_t, kBallSpots> LineBallInAir{};
  int16_t BadSnapOdds = 0;
  int16_t BustedPlayOdds = 0;
  int16_t YardsGained = 0;
  std::string PassRoute;      // 12
  std::string PlayCall;       // 20
  std::string RunDirection;   // 1
  std::string ShotgunOption;  // 1
  std::string RolloutOption;  // 1
  std::array<uint8_t, kRosterPlayers> BlitzFlag{};
  uint8_t BallCarrier = 0;
  uint8_t PlayDefender = 0;
  uint8_t SpecialFormation = 0;
  int16_t KickDistance = 0;
  std::string PassResult;   // 2
  std::string PuntOutcome;  // 3
  std::string PlayPhase;    // 20
  uint8_t YardsToGoal = 0;
  uint8_t Interceptor = 0;
  uint8_t Reserved1668 = 0;
  uint8_t OffenseFormation = 0;
  uint8_t DefenseFormation = 0;
  uint8_t KickoffYards = 0;
  uint8_t KickoffFielder = 0;
  uint8_t Tackler = 0;
  uint8_t PassRushDefender = 0;
  int16_t ReturnYards = 0;
  std::string InjuryNote;  // 50
  std::array<uint8_t, 4> OffenseCallSpares{};

  template <class Io>
  void Fields(Io& io) {
    io(PbpLineCount);
    io.TextArray(Lines, kLineWidth);
    io(FlagRevealLine);
    io(LineSound);
    io.Text(DefenseCall, 10);
    io.Text(CoverageType, 4);
    io.Text(CoverageDepth, 10);
    io.Text(DefenseLineSlant, 12);
    io(PlayKind);
    io(KeyedPlayer);
    io(DoubledReceivers);
    io.Text(PassSpread, 7);
    io.Text(DefenseStyle, 12);
    io(HistoryKind);
    io.TextArray(OffenseLines, 30);
    io.TextArray(DefenseLines, 30);
    io(RunAverage);
    io(GainPct);
    io(FirstDownPct);
    io(LongGain);
    io(FumblePct);
    io.Text(Result, 30);
    io(CompletePct);
    io(PassSpare);
    io(InterceptPct);
    io(Reserved1282);
    io(SackPct);
    io(QbRunPct);
    io(AttemptPct);
    io(QbRunPct2);
    io(PassAverage);
    io(DumpoffPct);
    io.Text(DumpoffPct2Text, 30);
    io(PuntAverage);
    io(PuntReturn);
    io(KickAverage);
    io(KickReturn);
    io(FieldGoalPct);
    io(Reserved1408);
    io(LineBallSpot);
    io(LineBallInAir);
    io(BadSnapOdds);
    io(BustedPlayOdds);
    io(YardsGained);
    io.Text(PassRoute, 12);
    io.Text(PlayCall, 20);
    io.Text(RunDirection, 1);
    io.Text(ShotgunOption, 1);
    io.Text(RolloutOption, 1);
    io(BlitzFlag);
    io(BallCarrier);
    io(PlayDefender);
    io(SpecialFormation);
    io(KickDistance);
    io.Text(PassResult, 2);
    io.Text(PuntOutcome, 3);
    io.Text(PlayPhase, 20);
    io(YardsToGoal);
    io(Interceptor);
    io(Reserved1668);
    io(OffenseFormation);
    io(DefenseFormation);
    io(KickoffYards);
    io(KickoffFielder);
    io(Tackler);
    io(PassRushDefender);
    io(ReturnYards);
    io.Text(InjuryNote, 50);
    io(OffenseCallSpares);
  }
};

// The host's PLAYBYPLAY of the play about to be shown (history entry PlayHistoryCount + 1). More
// than 20 lines are cut to 20 (also on the host), a kickoff fielder 0 goes (and stays) as 1.
PlayByPlayMessage PlayByPlayFor(Session& host);
std::string CheckPlayByPlay(const PlayByPlayMessage& m);
// The client's take-over; the caller then shows the play as the host does.
void IntPlayByPlay(const PlayByPlayMessage& m, Session& client);

// UPDATESPECIAL (built by the engine): every pair in range, side 0 only with player 0.
std::string CheckUpdateSpecial(std::string_view message);
void IntUpdateSpecial(std::string_view message, Session& client);

}  // namespace huddle
