/*
 * Sets a game up before its first play, writing the betting line, weather, controllers, clock and
 * kickoff into the session's Game. SetWeather draws weather from the park and month; the Choose
 * functions and TypeTemperature change it through the same WeatherBoard, and WeatherChosen keeps a
 * later SetWeather call from drawing over the result. ApplyGameChoices serves the preferences and
 * QuickGameSetup the straight-through game, and both can reach StartOfGameSetup. Random values
 * come from the session's dice, so adding, dropping or reordering a draw changes what later draws
 * are used for.
 */
#include "game/game_setup.h"

#include <exception>
#include <optional>
#include <string>

#include "coach/coach_situation.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/coin_toss.h"
#include "engine/game_situation.h"
#include "league/parks.h"
#include "league/small_files.h"
#include "model/game.h"
#include "model/team_misc.h"

namespace huddle {
namespace {

// The home side's three points of the betting line.
constexpr double kHomeFieldPoints = 3;

int GamesPlayed(const TeamRecord& team) { return team.Won + team.Lost + team.Tied; }

ParkRecord ParkOf(const League& league, int number) {
  if (number < 0 || static_cast<size_t>(number) >= league.Parks.size()) return ParkRecord{};
  return league.Parks[static_cast<size_t>(number)];
}

// The stadium list's length; one that cannot be read counts as one without records.
uint64_t ParksFileLength(const Session& s) {
  // The file is opened only to measure it. A std::exception ends as length 0, which fails
  // SetWeather's two-record test and so leads to park 1.
  try {
    return RecordFile(s.setup.ProgramFolder, kParksFile, kParkSlotLength).Length();
  } catch (const std::exception&) {
    return 0;
  }
}

int WindEntryOf(std::string_view wind) {
  for (size_t i = 0; i < kWindEntries.size(); ++i)
    if (wind == kWindEntries[i]) return static_cast<int>(i);
  return 0;  // "Calm" and "Dome"
}

int PrecipitationEntryOf(std::string_view precipitation) {
  for (size_t i = 0; i < kPrecipitationEntries.size(); ++i)
    if (precipitation == kPrecipitationEntries[i]) return static_cast<int>(i);
  return 0;  // "None" and "Dome"
}

// The wind range of a drawn strength 3..10.
const char* WindOfStrength(int strength) {
  // Entry 0 is "Calm" and drawn strengths start at 3, hence the offset of 2: strength 3 gives
  // entry 1, "0-5", and 9 gives entry 7, "30-40". A strength below 2 would index outside the list.
  if (strength >= 10) return "40+";
  return kWindEntries[static_cast<size_t>(strength - 2)];
}

// The generated precipitation of a draw g = 1..10: none, light, normal or heavy.
void GeneratePrecipitation(Session& s, bool snow) {
  Game& g = s.game;
  // Draws of 1 and 2 stay dry and keep the field value SetWeather stored beforehand; 3 to 5 are
  // light, 6 to 9 normal and 10 heavy. Heavy alone draws its level, 5 to 7.
  const int32_t kind = RollDice(s, 10);
  if (kind <= 2) return;
  if (kind <= 5) {
    g.GamePrecipitation = snow ? "Light Snow" : "Light Rain";
    g.FieldCondition = snow ? -0.7 : -0.3;
    (snow ? g.SnowLevel : g.RainLevel) = 1;
  } else if (kind <= 9) {
    g.GamePrecipitation = snow ? "Snow" : "Rain";
    g.FieldCondition = snow ? -1.1 : -0.6;
    (snow ? g.SnowLevel : g.RainLevel) = 3;
  } else {
    g.GamePrecipitation = snow ? "Heavy Snow" : "Heavy Rain";
    g.FieldCondition = snow ? -1.5 : -0.9;
    (snow ? g.SnowLevel : g.RainLevel) = RollDice(s, 3) + 4;
  }
}

}  // namespace

// ---- Point spread -----------------------------------------------------------------------------

void ComputePointSpread(Game& game, const TeamSlots& slots) {
  game.PointSpread = 0;
  game.SpreadFavorite = 0;
  const TeamRecord& visitor = slots.SlotTeams[1];
  const TeamRecord& home = slots.SlotTeams[2];
  const int g1 = GamesPlayed(visitor);
  const int g2 = GamesPlayed(home);
  if (g1 == 0 || g2 == 0) return;
  // The cast keeps the fraction: 50 home points in 4 games are 12.5, or 15.5 with the home points.
  // Against a visitor's 60 in 4, or 15, the margin of 0.5 rounds to 0, leaving SpreadFavorite 2
  // with PointSpread 0.
  const double r1 = static_cast<double>(visitor.RatingPoints) / g1;
  const double r2 = static_cast<double>(home.RatingPoints) / g2 + kHomeFieldPoints;
  if (r1 > r2) {
    game.SpreadFavorite = 1;
    game.PointSpread = RoundHalfEven(r1 - r2);
  } else if (r1 < r2) {
    game.SpreadFavorite = 2;
    game.PointSpread = RoundHalfEven(r2 - r1);
  }
}

std::string PointSpreadText(const Game& game, const TeamSlots& slots) {
  // A margin of half a point or less names a favourite with zero points, so the points are tested
  // too. The side test guards the index into SlotTeams.
  if (game.PointSpread == 0 || (game.SpreadFavorite != 1 && game.SpreadFavorite != 2)) return "Line:Even";
  const std::string city(Trim(slots.SlotTeams[static_cast<size_t>(game.SpreadFavorite)].City));
  // The points with their sign place, which is blank for a favourite.
  return "Line:" + city + " by " + std::to_string(game.PointSpread);
}

// ---- Months -----------------------------------------------------------------------------------

int QuickGameMonth(int gamesPlayed) {
  if (gamesPlayed <= 3) return kSeptember;
  if (gamesPlayed <= 7) return kOctober;
  if (gamesPlayed <= 11) return kNovember;
  return kDecember;
}

int WeatherMonthColumn(int month) {
  if (month >= 4 && month <= 7) return 1;  // May to August
  // October, 9, gives 9 - 8 + 2 = 3. Columns count from 1, so SetWeather subtracts one to index
  // the temperatures.
  if (month >= kSeptember && month <= kDecember) return month - kSeptember + 2;
  return 6;  // January to April, or none
}

// ---- Weather ----------------------------------------------------------------------------------

std::string HomefieldText(const RulesRecord& rules, const League& league, int parkNumber) {
  if (rules.HomefieldAdvantage != 1) return "Homefield Advantage:OFF";
  if (rules.HomefieldLevel != 0) return "Homefield Advantage:ON(" + std::to_string(rules.HomefieldLevel) + ")";
  std::string advantage;
  if (parkNumber >= 1 && parkNumber < kMaxParks) advantage = std::to_string(ParkOf(league, parkNumber).ParkAdvantage);
  return "Homefield Advantage:ON(" + advantage + ")";
}

void ShowGameWeather(const Game& g, WeatherBoard& board) {
  board.TemperatureText = std::to_string(g.GameTemperature);
  board.Wind = WindEntryOf(g.GameWind);
  board.Precipitation = PrecipitationEntryOf(g.GamePrecipitation);
}

void SetWeather(Session& s, WeatherBoard& board) {
  Game& g = s.game;
  // To draw again, a caller first sets WeatherChosen back to 0, as ChooseMonth, ChoosePark and
  // QuickGameSetup do. That does not override the lock or a game under way.
  if (g.WeatherChosen == 1 || g.GameUnderway == "Y" || g.WeatherLocked == 1 || board.Generating) return;
  board.Generating = true;
  g.WeatherChosen = 1;
  g.RainLevel = 0;
  g.SnowLevel = 0;

  if (ParksFileLength(s) < 2 * kParkSlotLength || g.GamePark < 1) g.GamePark = 1;
  const ParkRecord park = ParkOf(s.league, g.GamePark);
  const bool dome = park.ParkSurface == 1;
  board.HomefieldLabel = HomefieldText(s.league.LeagueRules, s.league, g.GamePark);

  // Generating is already true here, so ChooseMonth only stores the month and returns. Without
  // that it would clear WeatherChosen and call SetWeather again.
  if (board.Month == kNoMonth || board.Month == kJanuary) ChooseMonth(s, board, kJanuary);
  const int column = WeatherMonthColumn(board.Month);

  if (dome) {
    g.GameTemperature = park.ParkTemperatures[0];
  } else {
    // Two draws of 1 to 15 are set against each other, so the result lies within 14 degrees of the
    // park's figure: 60 can become 46 to 74.
    const int32_t up = RollDice(s, 15);
    g.GameTemperature = park.ParkTemperatures[static_cast<size_t>(column - 1)] + up - RollDice(s, 15);
  }
  board.TemperatureText = std::to_string(g.GameTemperature);

  g.WindSpeed = 0;
  g.GameWind = "Calm";
  if (park.ParkWind > 0) {
    // The sum of two draws: a ParkWind of 5 gives 2 to 10. A sum of 2 is stored as 0, so the speed
    // ends as 0 or at least 3, the lowest strength WindOfStrength is given.
    const int32_t first = RollDice(s, park.ParkWind);
    g.WindSpeed = first + RollDice(s, park.ParkWind);
    if (g.WindSpeed <= 2) {
      g.WindSpeed = 0;
    } else {
      g.GameWind = WindOfStrength(g.WindSpeed);
    }
  }
  if (dome) g.GameWind = "Dome";
  board.Wind = WindEntryOf(g.GameWind);

  g.FieldCondition = 0;
  g.GamePrecipitation = "None";
  constexpr double kDryField[] = {0, 0.05, 0.1, 0.15, 0.2, 0.25};
  if (park.ParkPrecipitation <= 5) g.FieldCondition = kDryField[park.ParkPrecipitation];
  // Both draws are made, whatever the first gives.
  const int32_t chance = RollDice(s, 10);
  const int32_t level = RollDice(s, 5);
  // Both draws must pass: a park value of 3 accepts 5 of the 10 first results and 3 of the 5
  // second ones, 15 of 50 pairs. GeneratePrecipitation can still leave it dry.
  if (chance > 5 && park.ParkPrecipitation >= level) {
    // The limit varies from 33 to 35: at 32 or colder it is snow, at 35 or warmer rain, and 33
    // degrees snows on a draw of 2 or 3.
    const bool snow = g.GameTemperature < RollDice(s, 3) + 32;
    GeneratePrecipitation(s, snow);
  }
  if (dome) g.GamePrecipitation = "Dome";
  board.Precipitation = PrecipitationEntryOf(g.GamePrecipitation);
  board.Generating = false;
}

void ChooseMonth(Session& s, WeatherBoard& board, int month) {
  board.Month = month;
  // The generator itself chose the month: its run goes on.
  if (board.Generating) return;
  s.game.WeatherChosen = 0;
  SetWeather(s, board);
}

void ChoosePark(Session& s, WeatherBoard& board, int parkNumber) {
  Game& g = s.game;
  g.WeatherChosen = 0;
  g.GamePark = parkNumber;
  board.ParkLabel = " " + std::string(RTrim(ParkOf(s.league, parkNumber).ParkName)) + " ";
  SetWeather(s, board);
}

bool TypeTemperature(Game& g, WeatherBoard& board, std::string_view text) {
  // The range is tested before rounding, so 100.4 is refused although it would round to 100. An
  // accepted text stays in the box as typed: "71.6" is shown while the game holds 72.
  const double value = ReadTypedNumber(text);
  const bool taken = value >= kLowestTemperature && value <= kHighestTemperature;
  if (taken) {
    g.GameTemperature = RoundHalfEven(value);
    board.TemperatureText = std::string(text);
  } else {
    board.TemperatureText = std::to_string(g.GameTemperature);
  }
  g.WeatherChosen = 1;
  return taken;
}

void ChooseWind(Game& g, WeatherBoard& board, int entry) {
  if (entry < 0 || entry >= static_cast<int>(kWindEntries.size())) return;
  board.Wind = entry;
  g.WeatherChosen = 1;
  // Reverses WindOfStrength: entry 4, "10-20", becomes speed 6, which maps back to entry 4. Calm
  // is stored as 0, as in a calm draw.
  g.WindSpeed = entry == 0 ? 0 : entry + 2;
  g.GameWind = kWindEntries[static_cast<size_t>(entry)];
}

void ChoosePrecipitation(Game& g, WeatherBoard& board, int entry) {
  struct Kind {
    double field;
    int rain;
    int snow;
  };
  // Rows must stay in the order of kPrecipitationEntries, because the same entry number indexes
  // both.
  constexpr Kind kKinds[] = {{0, 0, 0}, {-0.3, 2, 0}, {-0.6, 3, 0}, {-0.9, 5, 0},
                             {-0.7, 0, 2}, {-1.1, 0, 3}, {-1.5, 0, 5}};
  if (entry < 0 || entry >= static_cast<int>(kPrecipitationEntries.size())) return;
  board.Precipitation = entry;
  g.WeatherChosen = 1;
  const Kind& kind = kKinds[entry];
  g.FieldCondition = kind.field;
  g.RainLevel = kind.rain;
  g.SnowLevel = kind.snow;
  g.GamePrecipitation = kPrecipitationEntries[static_cast<size_t>(entry)];
  // TypeTemperature changes the game's value and the box together. No row has both rain and snow,
  // so at most one correction runs: snow picked at 50 degrees gives 35.
  if (kind.snow > 0 && g.GameTemperature > 35) TypeTemperature(g, board, "35");
  if (kind.rain > 0 && g.GameTemperature < 28) TypeTemperature(g, board, "28");
}

// ---- The preferences' Ok for a game ---------------------------------------------------------

void StartOfGameSetup(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = s.league.LeagueRules;
  SetDefaultFormations(s);
  g.Score = {};
  g.QuarterClock = rules.QuarterMinutes * 60;
  g.Quarter = 1;
  g.Down = 1;
  g.YardsToGo = 10;
  g.YardsToGoal = 100 - rules.KickoffLine;
  SetDefaultFormations(s);
  g.PlayCall = "KICKOFF";
  g.TimeoutsLeft = {0, 3, 3};
  g.Turnovers = {};
  g.TeamFirstDowns = {};
  g.TeamSackYards = {};
  g.PenaltyCount = {};
  g.PenaltyYardsTotal = {};
  // QuickGame must be settled before this call. For other games no side is assigned here, and the
  // toss is left to TossAndShow.
  if (g.QuickGame == "Y") {
    // The game's dice were seeded when it started; the toss winner receives.
    g.TossWinner = RollDice(s, 2);
    g.OffenseSide = g.TossWinner;
    g.DefenseSide = 3 - g.TossWinner;
    g.OpeningReceiver = g.OffenseSide;
    g.OpeningKicker = g.DefenseSide;
  }
  s.coachSituation.GameDecided = "N";
  g.TwoMinuteWarningGiven[2] = "N";
  g.TwoMinuteWarningGiven[4] = "N";
  g.QuarterScores = {};
  g.CoverageType = "ZONE";
  g.CoverageDepth = "NORMAL";
  SetDefaultFormations(s);
  g.PlayPhase = "KICKOFF";
}

bool ApplyGameChoices(Session& s, const GameChoices& c) {
  Game& g = s.game;
  if (g.GameType == "L") g.ScenarioGame = "N";
  g.ComputerBothDefenses = c.BothDefenses ? "Y" : "N";
  g.ComputerBothOffenses = c.BothOffenses ? "Y" : "N";
  const int zoom = c.ZoomEntry >= 0 && c.ZoomEntry < static_cast<int>(kZoomGameClock.size()) ? c.ZoomEntry : 0;
  g.ZoomThreshold = kZoomGameClock[static_cast<size_t>(zoom)];
  // A zoom starts the game from the state the game reset and the window prepared.
  if (zoom != 0) g.GameUnderway = "Y";
  g.CurrentPbpSpeed = s.setup.ProgramSetup.PbpSpeedSetting;
  g.SideController[1] = c.VisitorComputer ? "C" : "H";
  g.SideController[2] = c.HomeComputer ? "C" : "H";
  // Comes after the zoom, which may already have marked the game under way. Otherwise a scenario
  // game with two computer coaches gets human controllers, and marking it under way skips the
  // start-of-game set-up and makes the result false.
  if (g.ScenarioGame == "Y" && g.GameUnderway != "Y" && g.SideController[1] == "C" &&
      g.SideController[2] == "C") {
    g.SideController = {"", "H", "H"};
    g.GameUnderway = "Y";
  }
  const bool startOfGame = g.GameUnderway != "Y";
  if (startOfGame) StartOfGameSetup(s);
  if (g.ZoomThreshold != "N") {
    const int32_t quarterSeconds = s.league.LeagueRules.QuarterMinutes * 60;
    // With 15-minute quarters, 10:00 left in the second quarter is 900 * 2 + 600 = 2400 seconds.
    // From the fourth quarter on, only the quarter's own clock counts.
    g.GameClock = g.Quarter >= 4 ? g.QuarterClock : quarterSeconds * (4 - g.Quarter) + g.QuarterClock;
    // With 10-minute quarters the opening clock is 2400, so the "2700" zoom hands nothing over.
    // The chosen controllers are saved before both sides are overwritten.
    if (g.GameClock > ReadTypedWhole(g.ZoomThreshold)) {
      g.SavedSideControl = g.SideController;
      g.SideController = {"", "C", "C"};
      g.CurrentPbpSpeed = 0;
    }
  }
  // Tested after the zoom, so sides it has just handed to the computer qualify as well.
  if (g.SideController[1] == "C" && g.SideController[2] == "C" &&
      Trim(s.setup.ProgramSetup.ComputerGameSpeed) == "INSTANT")
    g.QuickPlayMode = "Y";
  return startOfGame;
}

void TossAndShow(Session& s) {
  // The preferences drew the toss when they opened and named its winner: one toss, one winner.
  Game& g = s.game;
  if (g.TossWinner == 1 || g.TossWinner == 2) {
    SetTossWinner(g, g.TossWinner);
  } else {
    TossCoin(s);
  }
  ShowCoinTossResult(s);
}

// ---- Quick game -------------------------------------------------------------------------------

void QuickGameSetup(Session& s, bool readLeagueFiles) {
  Game& g = s.game;
  InitializeGame(s, std::nullopt);
  ComputePointSpread(g, s.slots);
  g.ScreenMode = "GAME";
  g.GameInProgress = "Y";
  s.slots.lineups.Sidelined[1].fill(0);
  s.slots.lineups.Sidelined[2].fill(0);
  g.InjuryOnPlay = "N";

  WeatherBoard board;
  board.Month = QuickGameMonth(GamesPlayed(s.slots.SlotTeams[2]));
  // SetWeather returns without drawing while either flag is 1, so both are cleared first.
  g.WeatherChosen = 0;
  g.WeatherLocked = 0;
  SetWeather(s, board);

  g.OffensePace = {};
  g.ZoomThreshold = "N";
  g.GameOver = "N";
  g.GameUnderway = "N";
  g.GameDoneProcessed = "N";
  if (readLeagueFiles) LoadRecords(s.setup, s.league);

  // The clock, kickoff and counters are the start-of-game set-up's (below); before it, this
  // game's team counters and the quick game.
  for (int slot = 1; slot <= 2; ++slot) ResetTeamGameCounters(s.slots.SlotTeamMisc[static_cast<size_t>(slot)]);
  if (g.SideController[1] == "C" && g.SideController[2] == "C") {
    if (Trim(s.setup.ProgramSetup.ComputerGameSpeed) == "INSTANT") g.CurrentPbpSpeed = 0;
    // Has to be set before StartOfGameSetup, which draws the toss only for a quick game. The
    // records are also read before that call, because it takes the quarter length and kickoff line
    // from the rules.
    g.QuickGame = "Y";
  }
  StartOfGameSetup(s);
}

}  // namespace huddle
