#pragma once

// The records of a box file and where each area of the file lies. A box file keeps one game in a
// single random-access file that is reached at several record lengths (100, 250, 1000 and 1500
// bytes): record r at length L covers bytes (r - 1) x L to r x L - 1. The same layout is the
// finished game's "BOX<n>.BOX", the checkpoint of a game in progress and the exchange copy of a
// game. The older layout (80-character text lines, no scouting logs) is only read.

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/record_io.h"

namespace huddle {

// Record 1 (99 bytes of a 100-byte slot): the game id and the situation of the call.
struct BoxHeaderRecord {
  std::string GameId;  // "DAL 17 DEN 24"
  std::string PlayPhase;
  std::string LeagueGame;
  int16_t GameListIndex = 0;
  int16_t ScheduleGameIndex = 0;
  std::string GameType;
  std::string PlayCall;
  std::string DefenseCall;
  uint8_t OffenseSide = 0;
  uint8_t DefenseSide = 0;
  uint8_t TossWinner = 0;
  int16_t ParkNumber = 0;  // always written 0
  std::string GameWind;
  std::string GamePrecipitation;  // cut to 8 characters; record 4 holds it whole
  int16_t GameTemperature = 0;
  double WindSpeed = 0;
  double FieldCondition = 0;
  std::string InternetGame;

  template <class Io>
  void Fields(Io& io) {
    io.Text(GameId, 20);
    io.Text(PlayPhase, 15);
    io.Text(LeagueGame, 1);
    io(GameListIndex);
    io(ScheduleGameIndex);
    io.Text(GameType, 1);
    io.Text(PlayCall, 8);
    io.Text(DefenseCall, 8);
    io(OffenseSide);
    io(DefenseSide);
    io(TossWinner);
    io(ParkNumber);
    io.Text(GameWind, 10);
    io.Text(GamePrecipitation, 8);
    io(GameTemperature);
    io(WindSpeed);
    io(FieldCondition);
    io.Text(InternetGame, 1);
  }
};

// Records 2 (visitor) and 3 (home), 100 bytes: one side's counts of this game.
struct BoxSideRecord {
  std::array<uint8_t, 2> Reserved0{};
  uint8_t RealSeasonGames = 0;
  uint8_t TimeoutsLeft = 0;
  uint8_t AudiblesLeft = 0;
  uint8_t Team = 0;
  uint8_t Reserved6 = 0;
  std::string Controller;  // "H" or "C"
  uint8_t Fumbles = 0;
  uint8_t RushAttempts = 0;
  int16_t RushYards = 0;
  uint8_t RushTouchdowns = 0;
  uint8_t PassAttempts = 0;
  uint8_t Completions = 0;
  int16_t PassYards = 0;
  uint8_t TimesSacked = 0;
  uint8_t InterceptionsThrown = 0;
  uint8_t PassTouchdowns = 0;
  uint8_t Safeties = 0;
  std::array<uint8_t, 2> Reserved21{};
  uint8_t ThirdDownConversions = 0;
  uint8_t ThirdDownAttempts = 0;
  int16_t NetOffense = 0;
  uint8_t Penalties = 0;
  uint8_t PenaltyYards = 0;  // at most 255
  uint8_t SackYards = 0;     // at most 255
  uint8_t Turnovers = 0;
  uint8_t FirstDowns = 0;
  uint8_t Points = 0;
  uint8_t Punts = 0;
  int16_t PuntYards = 0;
  uint8_t PuntReturns = 0;
  int16_t PuntReturnYards = 0;
  uint8_t KickReturns = 0;
  int16_t KickReturnYards = 0;
  uint8_t ExtraPointAttempts = 0;
  uint8_t ExtraPointsMade = 0;
  uint8_t FieldGoalAttempts = 0;
  uint8_t FieldGoalsMade = 0;
  std::array<uint8_t, 6> PeriodPoints{};  // periods 1..4 and overtime (index 1..5)
  int32_t PossessionSeconds = 0;
  uint8_t FourthDownConversions = 0;
  uint8_t FourthDownAttempts = 0;
  uint8_t ChallengesLeft = 0;
  std::string InjuryText;  // one half of the game's injury list
  uint8_t OffenseScoutCount = 0;
  uint8_t DefenseScoutCount = 0;

  template <class Io>
  void Fields(Io& io) {
    io(Reserved0);
    io(RealSeasonGames);
    io(TimeoutsLeft);
    io(AudiblesLeft);
    io(Team);
    io(Reserved6);
    io.Text(Controller, 1);
    io(Fumbles);
    io(RushAttempts);
    io(RushYards);
    io(RushTouchdowns);
    io(PassAttempts);
    io(Completions);
    io(PassYards);
    io(TimesSacked);
    io(InterceptionsThrown);
    io(PassTouchdowns);
    io(Safeties);
    io(Reserved21);
    io(ThirdDownConversions);
    io(ThirdDownAttempts);
    io(NetOffense);
    io(Penalties);
    io(PenaltyYards);
    io(SackYards);
    io(Turnovers);
    io(FirstDowns);
    io(Points);
    io(Punts);
    io(PuntYards);
    io(PuntReturns);
    io(PuntReturnYards);
    io(KickReturns);
    io(KickReturnYards);
    io(ExtraPointAttempts);
    io(ExtraPointsMade);
    io(FieldGoalAttempts);
    io(FieldGoalsMade);
    io.Range(PeriodPoints, 1, 5);
    io(PossessionSeconds);
    io(FourthDownConversions);
    io(FourthDownAttempts);
    io(ChallengesLeft);
    io.Text(InjuryText, 40);
    io(OffenseScoutCount);
    io(DefenseScoutCount);
  }
};

// Record 4 (99 bytes of a 100-byte slot): the rest of the situation and the game's settings.
struct BoxGameInfo {
  std::string GameType;
  std::array<std::string, 3> Controllers;  // sides 1..2
  uint8_t Down = 0;
  uint8_t YardsToGo = 0;
  std::string TwoMinuteWarning2;
  std::string TwoMinuteWarning4;
  uint8_t ScoringSummaryCount = 0;
  std::string GameUnderway;
  double Reserved9 = 0;
  int16_t Reserved17 = 0;
  uint8_t OffenseFormation = 0;
  uint8_t DefenseFormation = 0;
  uint8_t YardsToGoal = 0;
  std::string LeagueGame;
  int16_t Reserved23 = 0;
  uint8_t Quarter = 0;
  int16_t QuarterClock = 0;
  double Reserved28 = 0;
  double FieldCondition = 0;
  uint8_t WindSpeed = 0;
  uint8_t GameStateCode = 0;
  uint8_t OpeningKicker = 0;
  uint8_t OpeningReceiver = 0;
  double CurrentPbpSpeed = 0;
  int16_t GameTemperature = 0;
  std::string GameWind;
  std::string GamePrecipitation;
  std::string GameMvp;
  uint8_t SnowLevel = 0;
  uint8_t RainLevel = 0;
  uint8_t Week = 0;
  uint8_t PlayLogCount = 0;
  int16_t ScheduleGameIndex = 0;
  std::string InternetGame;
  std::string PlayoffGame;
  uint8_t PlayoffGameNumber = 0;
  uint8_t SecondHalfChooser = 0;
  std::string HurryUpLock;

  template <class Io>
  void Fields(Io& io) {
    io.Text(GameType, 1);
    io.Text(Controllers[1], 1);
    io.Text(Controllers[2], 1);
    io(Down);
    io(YardsToGo);
    io.Text(TwoMinuteWarning2, 1);
    io.Text(TwoMinuteWarning4, 1);
    io(ScoringSummaryCount);
    io.Text(GameUnderway, 1);
    io(Reserved9);
    io(Reserved17);
    io(OffenseFormation);
    io(DefenseFormation);
    io(YardsToGoal);
    io.Text(LeagueGame, 1);
    io(Reserved23);
    io(Quarter);
    io(QuarterClock);
    io(Reserved28);
    io(FieldCondition);
    io(WindSpeed);
    io(GameStateCode);
    io(OpeningKicker);
    io(OpeningReceiver);
    io(CurrentPbpSpeed);
    io(GameTemperature);
    io.Text(GameWind, 6);
    io.Text(GamePrecipitation, 12);
    io.Text(GameMvp, 12);
    io(SnowLevel);
    io(RainLevel);
    io(Week);
    io(PlayLogCount);
    io(ScheduleGameIndex);
    io.Text(InternetGame, 1);
    io.Text(PlayoffGame, 1);
    io(PlayoffGameNumber);
    io(SecondHalfChooser);
    io.Text(HurryUpLock, 1);
  }
};

// One text line of a box file: 100 characters in the current layout, 80 in the older one.
struct BoxLine {
  std::string Text;
  template <class Io>
  void Fields(Io& io) {
    io.Text(Text, 100);
  }
};

struct OldBoxLine {
  std::string Text;
  template <class Io>
  void Fields(Io& io) {
    io.Text(Text, 80);
  }
};

// 250 spaces: what every record of the analysis area holds before a player's record goes over it.
struct Blank250Record {
  std::string Text;
  template <class Io>
  void Fields(Io& io) {
    io.Text(Text, 250);
  }
};

// ---- The area map -------------------------------------------------------------------------------
// An area is a run of records `first`..`last` at record length `length`.
struct BoxArea {
  size_t length;
  int first;
  int last;
  int Records() const { return last - first + 1; }
  size_t Begin() const { return static_cast<size_t>(first - 1) * length; }
  size_t End() const { return static_cast<size_t>(last) * length; }
};

// The current layout, 81,000 bytes.
namespace box_area {
inline constexpr size_t kFileBytes = 81000;
inline constexpr BoxArea kHeader{100, 1, 1};
inline constexpr BoxArea kSides{100, 2, 3};
inline constexpr BoxArea kGameInfo{100, 4, 4};
inline constexpr BoxArea kScoringSummary{100, 5, 34};
inline constexpr BoxArea kBoxScoreText{100, 35, 160};
inline constexpr BoxArea kFinePrint{100, 161, 420};
inline constexpr BoxArea kTeamGameRecords{1000, 43, 44};
inline constexpr BoxArea kVisitorLines{100, 441, 515};
inline constexpr BoxArea kHomeLines{100, 516, 590};
inline constexpr BoxArea kAnalysis{250, 237, 296};  // 237 always blank
inline constexpr BoxArea kUnwritten{1000, 75, 75};  // bytes 74000..74999 stay zero
inline constexpr BoxArea kScoutLogs{1500, 51, 54};  // offence 1, defence 1, offence 2, defence 2
// The fine-print line that always reads "ENDFINEPRINT", so that a reader stopping at the first
// one sees at most 219 lines.
inline constexpr int kFinePrintStopLine = 220;
}  // namespace box_area

// The older layout, 60,000 bytes. Its fine print runs under the team game records from line 191 on,
// so only lines 1..190 hold text.
namespace old_box_area {
inline constexpr size_t kFileBytes = 60000;
inline constexpr BoxArea kScoringSummary{80, 6, 35};
inline constexpr BoxArea kBoxScoreText{80, 36, 160};
inline constexpr BoxArea kFinePrint{80, 161, 380};
inline constexpr int kFinePrintTextLines = 190;
inline constexpr BoxArea kTeamGameRecords{1000, 29, 30};
inline constexpr BoxArea kVisitorLines{100, 301, 375};
inline constexpr BoxArea kHomeLines{100, 376, 450};
inline constexpr BoxArea kAnalysis{250, 181, 240};
}  // namespace old_box_area

// A text area ends at a marker line: its text without trailing blanks equals the marker.
inline bool IsMarkerLine(std::string_view line, std::string_view marker) {
  return RTrim(line) == marker;
}

// The line after a fine print's plays: "GAME", the "Game" line of a finished game, or
// "ENDFINEPRINT" (a fine print of 218 or 219 lines loses its "GAME").
inline bool ClosesFinePrint(std::string_view line) {
  if (IsMarkerLine(line, "ENDFINEPRINT")) return true;
  if (line.size() < 4) return false;
  std::string head(line.substr(0, 4));
  for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return head == "GAME";
}

}  // namespace huddle
