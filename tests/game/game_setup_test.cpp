/*
 * Checks how a game is prepared before the kickoff: generated and hand-made weather, the point
 * spread, the month of a quick game, and the choices that start a game, zoom ahead or hand sides
 * to the computer. The tests share a fixture that builds a session around scripted dice. A
 * generating test queues its draws in the order the set-up code takes them, makes the call, then
 * reads the game record and the weather board. Leftover draws fail the generating tests, so a
 * change in the number of draws shows up even when the resulting weather is the same.
 */
#include "game/game_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "common/session.h"
#include "league/parks.h"
#include "model/game.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

using Rolls = std::vector<std::pair<int32_t, int32_t>>;

// Parks built here: 2 an open-air grass park whose months run 70, 65, 55, 45, 35, 25 (August to
// January), 3 a dome; the stadium list file holds `parkRecords` records.
struct WeatherSetup {
  test::TempDir dir;
  std::unique_ptr<Session> s = std::make_unique<Session>();
  // Borrowed pointer to the dice that the session owns; it is valid only as long as the session
  // keeps that object.
  ScriptedDice* dice = nullptr;
  WeatherBoard board;

  explicit WeatherSetup(int parkRecords = 3) {
    auto scripted = std::make_unique<ScriptedDice>();
    // The pointer has to be taken before the move, which leaves `scripted` empty.
    dice = scripted.get();
    s->dice = std::move(scripted);
    s->setup.ProgramFolder = dir.Path();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any set-up code can read it. Records are 65 blanks each; only their number matters to
    // these tests.
    std::ofstream(dir / kParksFile, std::ios::binary) << std::string(static_cast<size_t>(parkRecords) * 65, ' ');
    ParkRecord& open = s->league.Parks[2];
    open.ParkName = "Open Field               ";
    open.ParkSurface = 3;
    open.ParkTemperatures = {70, 65, 55, 45, 35, 25};
    ParkRecord& dome = s->league.Parks[3];
    dome.ParkSurface = 1;
    // The first entry differs from all the others, so a dome that wrongly used the month's column
    // would show 10 instead of 72.
    dome.ParkTemperatures = {72, 10, 10, 10, 10, 10};
    s->league.ParkCount = 3;
    s->game.GamePark = 2;
    s->league.LeagueRules.QuarterMinutes = 15;
    s->league.LeagueRules.KickoffLine = 35;
    // With two computer coaches this speed turns quick play on; the coach tests depend on it and
    // override it for the opposite case.
    s->setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
  }
  Game& g() { return s->game; }
  ParkRecord& Park(int n) { return s->league.Parks[static_cast<size_t>(n)]; }
  void Script(const Rolls& rolls) {
    for (const auto& [value, n] : rolls) dice->PushRoll(value, n);
  }
  // Generates with the scripted draws, which must all be used.
  void Generate(const Rolls& rolls) {
    Script(rolls);
    // SetWeather leaves weather alone once this flag is set, so it must be cleared or nothing
    // would be drawn.
    g().WeatherChosen = 0;
    SetWeather(*s, board);
    EXPECT_EQ(dice->Remaining(), 0u);
  }
};

// Draws of a generation without rain or snow: two temperature draws (8 - 8 = no variation), the
// wind draws given, and the two precipitation chances that fail.
Rolls Dry(const Rolls& wind = {}) {
  Rolls rolls{{8, 15}, {8, 15}};
  rolls.insert(rolls.end(), wind.begin(), wind.end());
  // The second draw is taken even though the first has already failed, so both must be queued.
  rolls.insert(rolls.end(), {{1, 10}, {5, 5}});
  return rolls;
}

TEST(SetWeather, WindByTheParksLevel) {
  struct Case {
    int level;
    Rolls wind;
    int speed;
    const char* text;
    int entry;
  };
  // A level of 0 draws nothing; otherwise two draws up to the level are added. Draws of 1 and 2
  // give speed 3, and 5 and 5 give 10, but 1 and 1 give 0, not 2. The board entry is the speed
  // less 2, so speed 6 is entry 4, and calm is entry 0.
  const Case cases[] = {
      {0, {}, 0, "Calm", 0},
      {1, {{1, 1}, {1, 1}}, 0, "Calm", 0},  // a level of 1 can never blow
      {3, {{1, 3}, {2, 3}}, 3, "0-5", 1},
      {3, {{3, 3}, {3, 3}}, 6, "10-20", 4},
      {5, {{4, 5}, {5, 5}}, 9, "30-40", 7},
      {5, {{5, 5}, {5, 5}}, 10, "40+", 8},
  };
  for (const Case& c : cases) {
    WeatherSetup f;
    f.Park(2).ParkWind = static_cast<uint8_t>(c.level);
    f.Generate(Dry(c.wind));
    EXPECT_EQ(f.g().WindSpeed, c.speed) << c.text;
    EXPECT_EQ(f.g().GameWind, c.text);
    EXPECT_EQ(f.board.Wind, c.entry) << c.text;
  }
}

TEST(SetWeather, DomeKeepsItsAugustTemperatureAndShowsCalmAndNone) {
  WeatherSetup f;
  f.g().GamePark = 3;
  f.board.Month = kDecember;
  // The precipitation draws are still used up under a roof, although the text then reads "Dome"
  // whatever they bring.
  f.Generate({{1, 10}, {5, 5}});  // no temperature variation is drawn
  EXPECT_EQ(f.g().GameTemperature, 72);
  EXPECT_EQ(f.g().GameWind, "Dome");
  EXPECT_EQ(f.g().GamePrecipitation, "Dome");
  EXPECT_EQ(f.board.Wind, 0);
  EXPECT_EQ(f.board.Precipitation, 0);
  EXPECT_EQ(f.board.TemperatureText, "72");
}

TEST(SetWeather, MonthsPickTheirTemperatureColumn) {
  // Columns count from 1, the first entry of ParkTemperatures. Months 4 to 7 share column 1, and
  // months 1 to 3 share the last column with January.
  const std::pair<int, int> columns[] = {{kNoMonth, 6}, {kJanuary, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 1},
                                         {5, 1},        {6, 1},        {7, 1}, {8, 2}, {9, 3}, {10, 4},
                                         {11, 5}};
  for (const auto& [month, column] : columns) EXPECT_EQ(WeatherMonthColumn(month), column) << month;

  const std::pair<int, int> temperatures[] = {{1, 25}, {3, 25}, {4, 70}, {7, 70}, {kSeptember, 65}, {kDecember, 35}};
  for (const auto& [month, temperature] : temperatures) {
    WeatherSetup f;
    f.board.Month = month;
    f.Generate(Dry());
    EXPECT_EQ(f.g().GameTemperature, temperature) << month;
  }
  WeatherSetup none;  // no month chosen: January, and the list shows it
  none.Generate(Dry());
  EXPECT_EQ(none.board.Month, kJanuary);
  EXPECT_EQ(none.g().GameTemperature, 25);
  // Generating marks the weather as chosen, so a further SetWeather call would keep it.
  EXPECT_EQ(none.g().WeatherChosen, 1);
}

TEST(SetWeather, ShortStadiumListOrNoParkGivesParkOne) {
  // With a single record in the file, park 2 lies beyond its end and park 1 is used. ParkCount
  // still says 3, so it is the file that decides here.
  WeatherSetup shortList(1);
  shortList.Park(1).ParkTemperatures = {50, 50, 50, 50, 50, 50};
  shortList.Generate(Dry());
  EXPECT_EQ(shortList.g().GamePark, 1);
  EXPECT_EQ(shortList.g().GameTemperature, 50);

  WeatherSetup noPark;
  noPark.g().GamePark = 0;
  noPark.Generate(Dry());
  EXPECT_EQ(noPark.g().GamePark, 1);
}

TEST(SetWeather, GeneratedPrecipitation) {
  struct Case {
    const char* name;
    int temperature;  // the month's temperature (no variation drawn)
    Rolls rolls;      // after the chance (6 of 10) and the level (5 of 5)
    const char* text;
    double field;
    int rain, snow;
  };
  // The first draw helps to settle rain or snow: with a 1, 32 degrees gives snow and 33 gives
  // rain. The second sets the strength: 2 is none, 3 and 5 light, 6 and 9 full, 10 heavy. Heavy
  // weather takes a third draw and adds it to 4, so a 3 gives rain level 7 and a 2 gives snow
  // level 6.
  const Case cases[] = {
      {"dry by the kind", 60, {{3, 3}, {2, 10}}, "None", 0.25, 0, 0},
      {"light rain", 60, {{3, 3}, {3, 10}}, "Light Rain", -0.3, 1, 0},
      {"rain", 60, {{3, 3}, {9, 10}}, "Rain", -0.6, 3, 0},
      {"heavy rain", 60, {{3, 3}, {10, 10}, {3, 3}}, "Heavy Rain", -0.9, 7, 0},
      {"heavy rain, least", 60, {{3, 3}, {10, 10}, {1, 3}}, "Heavy Rain", -0.9, 5, 0},
      {"light snow at 32 below 33", 32, {{1, 3}, {5, 10}}, "Light Snow", -0.7, 0, 1},
      {"rain at 33, not below 33", 33, {{1, 3}, {6, 10}}, "Rain", -0.6, 3, 0},
      {"heavy snow", 20, {{1, 3}, {10, 10}, {2, 3}}, "Heavy Snow", -1.5, 0, 6},
  };
  for (const Case& c : cases) {
    WeatherSetup f;
    f.Park(2).ParkPrecipitation = 5;
    // Filling all months makes the case's temperature hold whichever column is read.
    f.Park(2).ParkTemperatures.fill(static_cast<uint8_t>(c.temperature));
    // The chance passes at 6 of 10, and the level draw of 5 still passes because it equals the
    // park's level.
    Rolls rolls{{8, 15}, {8, 15}, {6, 10}, {5, 5}};
    rolls.insert(rolls.end(), c.rolls.begin(), c.rolls.end());
    f.Generate(rolls);
    EXPECT_EQ(f.g().GamePrecipitation, c.text) << c.name;
    EXPECT_DOUBLE_EQ(f.g().FieldCondition, c.field) << c.name;
    EXPECT_EQ(f.g().RainLevel, c.rain) << c.name;
    EXPECT_EQ(f.g().SnowLevel, c.snow) << c.name;
  }

  WeatherSetup chanceFails;  // 5 of 10 brings nothing, and a level above the park's neither
  chanceFails.Park(2).ParkPrecipitation = 2;
  chanceFails.Generate({{8, 15}, {8, 15}, {5, 10}, {1, 5}});
  EXPECT_EQ(chanceFails.g().GamePrecipitation, "None");
  EXPECT_DOUBLE_EQ(chanceFails.g().FieldCondition, 0.1);
  // Here the chance passes with 10 and only the level draw of 3 fails against the park's 2; in the
  // case before, the level draw of 1 would have passed.
  WeatherSetup levelFails;
  levelFails.Park(2).ParkPrecipitation = 2;
  levelFails.Generate({{8, 15}, {8, 15}, {10, 10}, {3, 5}});
  EXPECT_EQ(levelFails.g().GamePrecipitation, "None");
}

TEST(SetWeather, ChosenLockedOrUnderwayWeatherIsKept) {
  // The three conditions are tried one at a time, with the earlier flag cleared first, so each has
  // to stop the generation by itself.
  WeatherSetup f;
  f.g().GameTemperature = 44;
  f.g().WeatherChosen = 1;
  SetWeather(*f.s, f.board);
  f.g().WeatherChosen = 0;
  f.g().WeatherLocked = 1;
  SetWeather(*f.s, f.board);
  f.g().WeatherLocked = 0;
  f.g().GameUnderway = "Y";
  SetWeather(*f.s, f.board);
  EXPECT_EQ(f.g().GameTemperature, 44);  // nothing drawn (the script is empty)
}

TEST(WeatherControls, MonthAndParkChoicesGenerateAnew) {
  WeatherSetup f;
  // A new month or park must generate again even though the flag says weather is already chosen.
  f.g().WeatherChosen = 1;
  f.Script(Dry());
  ChooseMonth(*f.s, f.board, kNovember);
  EXPECT_EQ(f.g().GameTemperature, 45);
  f.Script(Dry());
  ChoosePark(*f.s, f.board, 2);
  // The padding of the stored name is cut and one blank is put on either side.
  EXPECT_EQ(f.board.ParkLabel, " Open Field ");
  f.Script({{1, 10}, {5, 5}});  // the dome draws no temperature
  ChoosePark(*f.s, f.board, 3);
  EXPECT_EQ(f.g().GamePark, 3);
  EXPECT_EQ(f.g().GameWind, "Dome");
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(WeatherControls, HandMadeWeather) {
  WeatherSetup f;
  Game& g = f.g();
  g.GameTemperature = 50;
  // Choosing by hand uses fixed levels instead of draws and moves the temperature to suit: snow at
  // 50 brings it down to 35, and rain at 20 lifts it to 28.
  ChoosePrecipitation(g, f.board, 6);  // "Heavy Snow" at 50
  EXPECT_EQ(g.GameTemperature, 35);
  EXPECT_EQ(f.board.TemperatureText, "35");
  EXPECT_EQ(g.SnowLevel, 5);
  EXPECT_DOUBLE_EQ(g.FieldCondition, -1.5);
  EXPECT_EQ(g.GamePrecipitation, "Heavy Snow");

  g.GameTemperature = 20;
  ChoosePrecipitation(g, f.board, 2);  // "Rain" at 20
  EXPECT_EQ(g.GameTemperature, 28);
  EXPECT_EQ(g.RainLevel, 3);
  // The snow level of 5 from the earlier choice has to be cleared, or rain and snow would both
  // count.
  EXPECT_EQ(g.SnowLevel, 0);
  ChoosePrecipitation(g, f.board, 1);
  EXPECT_EQ(g.RainLevel, 2);  // a hand-made light rain is level 2

  g.WeatherChosen = 0;
  // Text out of range is refused and the old temperature stays on the board, yet the weather still
  // counts as chosen. The lower limit of -30 itself is accepted.
  EXPECT_FALSE(TypeTemperature(g, f.board, "101"));
  EXPECT_EQ(g.GameTemperature, 28);
  EXPECT_EQ(f.board.TemperatureText, "28");
  EXPECT_EQ(g.WeatherChosen, 1);
  EXPECT_FALSE(TypeTemperature(g, f.board, "-31"));
  EXPECT_TRUE(TypeTemperature(g, f.board, "-30"));
  EXPECT_EQ(g.GameTemperature, -30);

  // The reverse of the generated mapping: the speed is the entry plus 2, except that entry 0 is
  // calm, so speeds 1 and 2 do not arise.
  const std::pair<int, int> speeds[] = {{0, 0}, {1, 3}, {2, 4}, {7, 9}, {8, 10}};
  for (const auto& [entry, speed] : speeds) {
    ChooseWind(g, f.board, entry);
    EXPECT_EQ(g.WindSpeed, speed) << entry;
    EXPECT_EQ(g.GameWind, kWindEntries[static_cast<size_t>(entry)]);
  }
}

TEST(WeatherControls, HomefieldLabel) {
  WeatherSetup f;
  RulesRecord& rules = f.s->league.LeagueRules;
  f.Park(2).ParkAdvantage = 4;
  EXPECT_EQ(HomefieldText(rules, f.s->league, 2), "Homefield Advantage:OFF");
  rules.HomefieldAdvantage = 1;
  EXPECT_EQ(HomefieldText(rules, f.s->league, 2), "Homefield Advantage:ON(4)");
  // Park 0 is no park, so there is no advantage to show and the brackets stay empty.
  EXPECT_EQ(HomefieldText(rules, f.s->league, 0), "Homefield Advantage:ON()");
  // A level set in the rules takes the place of the park's own advantage of 4.
  rules.HomefieldLevel = 2;
  EXPECT_EQ(HomefieldText(rules, f.s->league, 2), "Homefield Advantage:ON(2)");
}

TEST(PointSpread, PowerPerGameWithTheHomeField) {
  struct Case {
    const char* name;
    int visitorGames, visitorPoints, homeGames, homePoints;
    int spread, favorite;
    const char* text;
  };
  // Power is rating points per game, with 3 added for the home team. In the fourth case 12.5
  // against 7 + 3 leaves 2.5, which becomes 2, while 3.5 becomes 4: halves go to the even number.
  // A side without games makes the line even, whatever its points.
  const Case cases[] = {
      {"no games", 0, 0, 10, 500, 0, 0, "Line:Even"},
      {"home without games", 10, 500, 0, 0, 0, 0, "Line:Even"},
      {"equal power", 10, 100, 10, 100, 3, 2, "Line:Harbor by 3"},
      {"2.5 for the visitor", 10, 125, 10, 70, 2, 1, "Line:Lakeport by 2"},
      {"3.5 for the visitor", 10, 135, 10, 70, 4, 1, "Line:Lakeport by 4"},
      {"level after the home field", 10, 130, 10, 100, 0, 0, "Line:Even"},
  };
  for (const Case& c : cases) {
    WeatherSetup f;
    TeamRecord& visitor = f.s->slots.SlotTeams[1];
    TeamRecord& home = f.s->slots.SlotTeams[2];
    visitor.City = "Lakeport       ";
    home.City = "Harbor         ";
    // The visitor's games are entered as wins and the home team's as losses, so both kinds must
    // count as games played.
    visitor.Won = static_cast<uint8_t>(c.visitorGames);
    visitor.RatingPoints = static_cast<int16_t>(c.visitorPoints);
    home.Lost = static_cast<uint8_t>(c.homeGames);
    home.RatingPoints = static_cast<int16_t>(c.homePoints);
    // A stale value, so that an even line must actively write 0.
    f.g().PointSpread = 9;
    ComputePointSpread(f.g(), f.s->slots);
    EXPECT_EQ(f.g().PointSpread, c.spread) << c.name;
    EXPECT_EQ(f.g().SpreadFavorite, c.favorite) << c.name;
    EXPECT_EQ(PointSpreadText(f.g(), f.s->slots), c.text) << c.name;
  }
}

TEST(Months, ByTheHomeTeamsGames) {
  // The values sit on the edges: 3 games is still September and 4 is October, 11 is still November
  // and 12 is December, where it stays.
  const std::pair<int, int> quick[] = {{0, kSeptember}, {3, kSeptember}, {4, kOctober}, {8, kNovember},
                                       {11, kNovember}, {12, kDecember}, {20, kDecember}};
  for (const auto& [games, month] : quick) EXPECT_EQ(QuickGameMonth(games), month) << games;

}

// The game part of the preferences' Ok.
struct OkSetup : WeatherSetup {
  OkSetup() {
    g().GameInProgress = "Y";
    g().GameUnderway = "N";
    g().GameType = "E";
    // Values that the start-of-game set-up replaces with 65 and 1, so a test can tell whether that
    // set-up ran.
    g().YardsToGoal = 12;
    g().Quarter = 3;
  }
};

TEST(GameChoicesOk, StartOfGame) {
  OkSetup f;
  GameChoices c;
  c.HomeComputer = true;
  EXPECT_TRUE(ApplyGameChoices(*f.s, c));
  Game& g = f.g();
  // The distance is 100 less the kickoff line of 35; the clock below is 15 minutes in seconds.
  EXPECT_EQ(g.YardsToGoal, 65);  // kickoff spot 35
  EXPECT_EQ(g.Quarter, 1);
  EXPECT_EQ(g.QuarterClock, 900);
  EXPECT_EQ(g.PlayPhase, "KICKOFF");
  EXPECT_EQ(g.PlayCall, "KICKOFF");
  EXPECT_EQ(g.TimeoutsLeft[1], 3);
  EXPECT_EQ(g.SideController[1], "H");
  EXPECT_EQ(g.SideController[2], "C");
  // One computer coach is not enough for quick play, even at the instant speed.
  EXPECT_EQ(g.QuickPlayMode, "N");
  EXPECT_EQ(g.ZoomThreshold, "N");
}

TEST(GameChoicesOk, ZoomSkipsTheStartAndHandsBothSidesToTheComputer) {
  OkSetup f;
  GameChoices c;
  c.ZoomEntry = 3;  // end of the first half
  EXPECT_FALSE(ApplyGameChoices(*f.s, c));
  Game& g = f.g();
  EXPECT_EQ(g.GameUnderway, "Y");
  EXPECT_EQ(g.YardsToGoal, 12);  // no start-of-game set-up
  // The threshold is in seconds left in the game, half of 3600. At 900 left that point is already
  // past, so the sides are not handed over.
  EXPECT_EQ(g.ZoomThreshold, "1800");
  // Quarter 3 with QuarterClock 0: the game clock is 900, below the threshold.
  EXPECT_EQ(g.GameClock, 900);
  EXPECT_EQ(g.SideController[1], "H");

  OkSetup early;
  early.g().Quarter = 1;
  early.g().QuarterClock = 900;
  early.g().CurrentPbpSpeed = 5;
  ApplyGameChoices(*early.s, c);
  // Three later quarters of 900 plus the 900 on the clock. This is above 1800, so the computer
  // takes both sides and the coaches chosen before are kept in SavedSideControl.
  EXPECT_EQ(early.g().GameClock, 3600);
  EXPECT_EQ(early.g().SideController[1], "C");
  EXPECT_EQ(early.g().SideController[2], "C");
  EXPECT_EQ(early.g().SavedSideControl[1], "H");
  EXPECT_EQ(early.g().CurrentPbpSpeed, 0);
}

TEST(GameChoicesOk, TwoComputerCoaches) {
  OkSetup instant;
  GameChoices both;
  both.VisitorComputer = both.HomeComputer = true;
  ApplyGameChoices(*instant.s, both);
  EXPECT_EQ(instant.g().QuickPlayMode, "Y");

  OkSetup regular;
  regular.s->setup.ProgramSetup.ComputerGameSpeed = "REGULAR   ";
  ApplyGameChoices(*regular.s, both);
  EXPECT_EQ(regular.g().QuickPlayMode, "N");

  OkSetup scenario;  // a scenario is coached by people
  scenario.g().ScenarioGame = "Y";
  // The result is false because a scenario goes straight underway, without the start-of-game
  // set-up.
  EXPECT_FALSE(ApplyGameChoices(*scenario.s, both));
  EXPECT_EQ(scenario.g().SideController[1], "H");
  EXPECT_EQ(scenario.g().SideController[2], "H");
  EXPECT_EQ(scenario.g().GameUnderway, "Y");

  OkSetup league;  // a league game is never a scenario
  league.g().ScenarioGame = "Y";
  league.g().GameType = "L";
  EXPECT_TRUE(ApplyGameChoices(*league.s, GameChoices{}));
  EXPECT_EQ(league.g().ScenarioGame, "N");
}

TEST(GameChoicesOk, AutoplayQuickGameTossesForTheKickoff) {
  for (int winner = 1; winner <= 2; ++winner) {
    OkSetup f;
    f.g().QuickGame = "Y";
    // The toss is the only draw. Its value is the winning side, which gets the ball, and 3 less
    // the winner gives the other side as the kicker.
    f.Script({{winner, 2}});
    StartOfGameSetup(*f.s);
    EXPECT_EQ(f.g().TossWinner, winner);
    EXPECT_EQ(f.g().OffenseSide, winner);
    EXPECT_EQ(f.g().OpeningKicker, 3 - winner);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(QuickGameSetup, MonthByTheHomeTeamsGamesAndTheToss) {
  struct Case {
    int homeGames;
    int temperature;
  };
  const Case cases[] = {{3, 65}, {4, 55}, {11, 45}, {12, 35}, {15, 35}};
  for (const Case& c : cases) {
    WeatherSetup f;
    f.s->slots.SlotTeams[2].Won = static_cast<uint8_t>(c.homeGames);
    f.g().GameType = "E";  // no league corrections to draw
    // The quick game must generate its weather in spite of this lock; the temperatures checked
    // below depend on it.
    f.g().WeatherLocked = 1;
    f.g().SideController = {"", "C", "C"};
    Rolls rolls = Dry();
    // The toss is drawn after the weather, so it goes last in the script.
    rolls.push_back({2, 2});  // the toss
    f.Script(rolls);
    QuickGameSetup(*f.s, false);
    EXPECT_EQ(f.g().GameTemperature, c.temperature) << c.homeGames;
    EXPECT_EQ(f.g().QuickGame, "Y");
    EXPECT_EQ(f.g().TossWinner, 2);
    EXPECT_EQ(f.g().OffenseSide, 2);
    EXPECT_EQ(f.g().YardsToGoal, 65);
    EXPECT_EQ(f.g().PlayPhase, "KICKOFF");
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

}  // namespace
}  // namespace huddle
