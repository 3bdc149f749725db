#pragma once

// The whole game as the host sends it before a network game starts (GAME-COMING), and how the
// joining computer rebuilds it. The message is a sequence of fixed blocks: the game set-up record
// (padded with "A" to 5000), the team-misc records of sides 1 and 2, their coach records (padded
// with "A" to 1500 each), their team records, then the 150 players (side 1 players 1..75, then
// side 2), each as ten 100-character records.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "netplay/net_lineups.h"

namespace huddle {

struct Session;

inline constexpr std::string_view kGameComingType = "GAME-COMING";
inline constexpr size_t kGameSetupBlock = 5000;
inline constexpr size_t kTeamMiscBlock = 1000;
inline constexpr size_t kCoachBlock = 1500;
inline constexpr size_t kTeamBlock = 420;
inline constexpr size_t kPlayerImage = 100;
inline constexpr size_t kPlayerBlock = 10 * kPlayerImage;
inline constexpr size_t kGameComingPlayersAt =
    20 + kGameSetupBlock + 2 * (kTeamMiscBlock + kCoachBlock + kTeamBlock);
inline constexpr size_t kGameComingLength = kGameComingPlayersAt + 2 * kRosterPlayers * kPlayerBlock;
static_assert(kGameComingLength == 160860);
// The scoring lines the set-up record has room for; a later line lands on the last entry.
inline constexpr int kCarriedScoringLines = 40;

// Where player `player` of `side` begins in the message (0-based).
constexpr size_t GameComingPlayerOffset(int side, int player) {
  return kGameComingPlayersAt +
         static_cast<size_t>((side - 1) * kRosterPlayers + (player - 1)) * kPlayerBlock;
}

template <class T>
using SidePair = std::array<T, 2>;  // side 1, side 2

// The game set-up record (4887 characters; message positions 21..4907). Positions not named are
// reserved and zero. Team statistics, the game-underway mark, the opening sides, the logo names and
// the short wind text travel for the record only: the client does not read them.
struct GameSetupRecord {
  static constexpr size_t kLength = 4887;
  uint8_t NetClientSide = 0;
  uint8_t NetHostSide = 0;
  uint8_t TwoPointConversions = 0;
  std::array<uint8_t, 6> Reserved24{};
  SidePair<uint8_t> GameTeams{};
  std::array<uint8_t, 2> Reserved32{};
  int16_t GameParkNumber = 0;
  uint8_t Quarter = 0;
  int16_t QuarterClock = 0;
  uint8_t Down = 0;
  uint8_t YardsToGo = 0;
  std::string PlayPhase;  // 30
  std::array<uint8_t, 2> Reserved71{};
  uint8_t ScoringSummaryCount = 0;
  std::array<std::string, kCarriedScoringLines + 1> ScoringSummary;  // 80 each; entry 0 reserved
  std::string GameUnderway;                                          // 1
  std::array<uint8_t, 8> Reserved3355{};
  uint8_t OffenseSide = 0;
  uint8_t DefenseSide = 0;
  uint8_t OffenseFormation = 0;
  uint8_t DefenseFormation = 0;
  uint8_t YardsToGoal = 0;
  std::array<uint8_t, 19> Reserved3368{};
  uint8_t GameInformation = 0;
  uint8_t OpeningKicker = 0;
  uint8_t OpeningReceiver = 0;
  std::array<uint8_t, 2> Reserved3390{};
  std::string ShortWind;          // 6
  std::string GamePrecipitation;  // 12
  uint8_t SnowLevel = 0;
  uint8_t RainLevel = 0;
  SidePair<uint8_t> Score{};
  std::array<uint8_t, 14> QuarterScores{};  // side s, period q at 7 (s - 1) + (q - 1)
  std::array<uint8_t, 2> Reserved3428{};
  TwoSideOffenseGrid OffenseLineups{};
  TwoSideDefenseGrid DefenseLineups{};
  SidePair<uint8_t> FieldGoalKicker{};
  SidePair<uint8_t> KickoffKicker{};
  SidePair<uint8_t> Punter{};
  SidePair<uint8_t> PuntReturner{};
  std::array<uint8_t, 6> KickReturners{};  // returner r, side s at 2 (r - 1) + (s - 1)
  std::array<uint8_t, 8> Reserved4038{};
  SidePair<uint8_t> TeamKickReturns{};
  SidePair<int16_t> TeamKickReturnYards{};
  std::array<uint8_t, 2> Reserved4052{};
  SidePair<uint8_t> TeamSafeties{};
  std::array<uint8_t, 8> Reserved4056{};
  SidePair<uint8_t> TeamRushAttempts{};
  SidePair<int16_t> TeamRushYards{};
  SidePair<uint8_t> TeamPassAttempts{};
  SidePair<uint8_t> TeamPassCompletions{};
  SidePair<int16_t> TeamPassYards{};
  SidePair<uint8_t> TeamRushTouchdowns{};
  SidePair<uint8_t> TeamInterceptionsThrown{};
  SidePair<uint8_t> TeamTimesSacked{};
  SidePair<uint8_t> TeamPassTouchdowns{};
  SidePair<uint8_t> TeamExtraPointAttempts{};
  SidePair<uint8_t> TeamExtraPointsMade{};
  SidePair<uint8_t> TeamFieldGoalAttempts{};
  SidePair<uint8_t> TeamFieldGoalsMade{};
  SidePair<uint8_t> TeamPunts{};
  SidePair<int16_t> TeamPuntYards{};
  SidePair<uint8_t> TeamPuntReturns{};
  SidePair<int16_t> TeamPuntReturnYards{};
  std::array<uint8_t, 2> Reserved4106{};
  // Side s, player p at 75 (s - 1) + (p - 1).
  std::array<uint8_t, 2 * kRosterPlayers> RushingOveruse{};
  std::array<uint8_t, 2 * kRosterPlayers> ReceivingOveruse{};
  std::array<uint8_t, 2 * kRosterPlayers> PassingOveruse{};
  std::array<uint8_t, 20> Reserved4558{};
  int16_t GameTemperature = 0;
  std::string GameWind;                  // 20
  std::array<std::string, 2> LogoNames;  // 25 each
  std::array<uint8_t, 4> Reserved4650{};
  SidePair<uint8_t> LongSnapper{};
  SidePair<uint8_t> Holder{};
  std::array<uint8_t, 4> Reserved4658{};
  std::array<std::string, 2> TeamFonts;  // 30 each; the game plans' 20-character font names
  std::array<uint8_t, 186> Reserved4722{};

  template <class Io>
  void Fields(Io& io) {
    io(NetClientSide);
    io(NetHostSide);
    io(TwoPointConversions);
    io(Reserved24);
    io(GameTeams);
    io(Reserved32);
    io(GameParkNumber);
    io(Quarter);
    io(QuarterClock);
    io(Down);
    io(YardsToGo);
    io.Text(PlayPhase, 30);
    io(Reserved71);
    io(ScoringSummaryCount);
    io.TextArray(ScoringSummary, 80);
    io.Text(GameUnderway, 1);
    io(Reserved3355);
    io(OffenseSide);
    io(DefenseSide);
    io(OffenseFormation);
    io(DefenseFormation);
    io(YardsToGoal);
    io(Reserved3368);
    io(GameInformation);
    io(OpeningKicker);
    io(OpeningReceiver);
    io(Reserved3390);
    io.Text(ShortWind, 6);
    io.Text(GamePrecipitation, 12);
    io(SnowLevel);
    io(RainLevel);
    io(Score);
    io(QuarterScores);
    io(Reserved3428);
    io(OffenseLineups);
    io(DefenseLineups);
    io(FieldGoalKicker);
    io(KickoffKicker);
    io(Punter);
    io(PuntReturner);
    io(KickReturners);
    io(Reserved4038);
    io(TeamKickReturns);
    io(TeamKickReturnYards);
    io(Reserved4052);
    io(TeamSafeties);
    io(Reserved4056);
    io(TeamRushAttempts);
    io(TeamRushYards);
    io(TeamPassAttempts);
    io(TeamPassCompletions);
    io(TeamPassYards);
    io(TeamRushTouchdowns);
    io(TeamInterceptionsThrown);
    io(TeamTimesSacked);
    io(TeamPassTouchdowns);
    io(TeamExtraPointAttempts);
    io(TeamExtraPointsMade);
    io(TeamFieldGoalAttempts);
    io(TeamFieldGoalsMade);
    io(TeamPunts);
    io(TeamPuntYards);
    io(TeamPuntReturns);
    io(TeamPuntReturnYards);
    io(Reserved4106);
    io(RushingOveruse);
    io(ReceivingOveruse);
    io(PassingOveruse);
    io(Reserved4558);
    io(GameTemperature);
    io.Text(GameWind, 20);
    io.TextArray(LogoNames, 25);
    io(Reserved4650);
    io(LongSnapper);
    io(Holder);
    io(Reserved4658);
    io.TextArray(TeamFonts, 30);
    io(Reserved4722);
  }
};

// The host's GAME-COMING from the two team slots and the game. A negative YardsToGoal is first set
// to 0 (and kept so). The coach records travel without their password bytes (spaces): the peer has
// no use for them, and even a sealed password could be guessed offline.
std::string BuildGameComing(Session& host);

// Why the client cannot take this GAME-COMING (empty when it can): a game in progress on this
// computer (a second GAME-COMING finds the first one's), or a side, team location, formation, park or roster
// index out of range.
std::string CheckGameComing(const Session& client, std::string_view message);

// The client's rebuild of the game from a checked GAME-COMING (type field included): the game
// initialised, every record into the slots, the situation, scores and scoring lines, lineups and
// roles, expected games, weather and names. The caller marks the game ready and sends GAMEREADY.
void IntGameSetup(Session& client, std::string_view message);

// The real season's games by the team's season year: 12 for 1940-1961, 14 for 1962-1977, else 16.
int RealSeasonGamesOfYear(int seasonYear);

// The field picture of a network game on the client: grass, mud when it rains, snow winning.
std::string NetFieldPictureName(int rainLevel, int snowLevel);
// Only a picture file longer than this many bytes is loaded.
inline constexpr uintmax_t kSmallestFieldPicture = 250;

}  // namespace huddle
