/*
 * Checks how RefreshScoreboard turns the session's game, teams, park and rules into the texts and
 * flags of a ScoreboardView. BoardFixture supplies a game in progress with known figures; a test
 * alters a few fields, refreshes and reads the view. A refresh also writes to the game, filling in
 * unset sides and blanking a dome's weather, so several tests look at the session afterwards and
 * the table tests build a new fixture for each row. InsetMarks and DefenseStatsCaption work on
 * plain numbers and are tested without a session.
 */
#include "display/scoreboard.h"

#include <gtest/gtest.h>

#include <string>

#include "common/session.h"
#include "model/game.h"

namespace huddle {
namespace {

// A league game under way: 2007 Lakeport (10-5-1) at 2007 Rivertown (10-6), visitors on offence
// with the toss won by the home side, first quarter, 45 degrees, clear, wind 10-20.
struct BoardFixture {
  // Several of the visitors' texts and the park name carry trailing blanks, while the home side's
  // do not. The expected captions contain neither kind of padding, so both forms must give the
  // same result.
  BoardFixture() {
    TeamRecord& visitor = session.slots.SlotTeams[1];
    visitor.City = "Lakeport       ";
    visitor.Nickname = "Herons   ";
    visitor.Abbreviation = "LAK";
    visitor.SeasonYear = 2007;
    visitor.Won = 10;
    visitor.Lost = 5;
    visitor.Tied = 1;
    TeamRecord& home = session.slots.SlotTeams[2];
    home.City = "Rivertown";
    home.Nickname = "Otters";
    home.Abbreviation = "RIV";
    home.SeasonYear = 2007;
    home.Won = 10;
    home.Lost = 6;
    session.league.Parks[3].ParkName = "Riverside Field          ";
    session.league.Parks[3].ParkCity = "Rivertown";
    session.league.LeagueRules.QuarterMinutes = 15;
    session.league.LeagueRules.ChallengesPerTeam = 2;
    Game& g = game();
    g.GameInProgress = "Y";
    g.GameType = "L";
    g.GamePark = 3;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.TossWinner = 2;
    g.Quarter = 1;
    // The clock is in seconds: 600 reads 10:00. It is below the full quarter of 15 x 60 = 900,
    // which keeps the opening screen out of tests that do not ask for it.
    g.QuarterClock = 600;
    g.Down = 2;
    g.YardsToGo = 7;
    g.YardsToGoal = 65;
    // In these arrays index 0 is a filler: sides are numbered 1 for the visitors and 2 for the
    // home team.
    g.Score = {0, 14, 3};
    g.TimeoutsLeft = {0, 3, 2};
    g.ChallengesLeft = {0, 2, 1};
    g.GameTemperature = 45;
    g.GamePrecipitation = "None";
    g.GameWind = "10-20";
  }
  Game& game() { return session.game; }
  ScoreboardView Refresh() { return RefreshScoreboard(session); }
  Session session;
};

TEST(Scoreboard, OutsideAGameNothingChanges) {
  BoardFixture f;
  f.game().GameInProgress = "N";
  // A refresh during a game would turn this 0 into 1, so finding it unchanged shows that the call
  // left the game alone.
  f.game().OffenseSide = 0;
  EXPECT_FALSE(f.Refresh().InGame);
  EXPECT_EQ(f.game().OffenseSide, 0);
}

TEST(Scoreboard, TitleScoresClockAndTimeouts) {
  BoardFixture f;
  const ScoreboardView v = f.Refresh();
  // A tie count appears in the record when there is one: 10-5-1 for the visitors, but 10-6 for the
  // home side.
  const std::string title = "2007 Lakeport (10-5-1)  vs 2007 Rivertown (10-6)     Riverside Field";
  EXPECT_EQ(v.Caption, title + "        45\u00B0 Clear   Offense with the wind: 10-20mph");
  EXPECT_EQ(v.VisitorLabel, "Herons 14");
  EXPECT_EQ(v.HomeLabel, " Otters 3");
  EXPECT_EQ(v.Clock, "10:00");
  EXPECT_EQ(v.Quarter, "1");
  EXPECT_EQ(v.TimeoutCaption[1], "To: 3");
  EXPECT_EQ(v.TimeoutTip[1], "Click to call timeout:  3 timeouts left,  2 challenges  ");
  EXPECT_EQ(v.TeamMenuCity[1], "Lakeport");
  EXPECT_EQ(v.Drive, "");

  // The same fixture now becomes a game of another type. Seconds are padded to two digits, so 125
  // reads 2:05 and 7 reads 0:07, and with no challenges per team the tip loses that phrase.
  f.game().GameType = "E";
  f.game().DrivePlays = 5;
  f.game().DriveYards = 32;
  f.game().DriveSeconds = 125;
  f.game().QuarterClock = 7;
  f.session.league.LeagueRules.ChallengesPerTeam = 0;
  // A park name of blanks counts as missing. It takes the weather out of the caption, yet
  // WeatherLine still carries it.
  f.session.league.Parks[3].ParkName = "   ";
  const ScoreboardView exhibition = f.Refresh();
  EXPECT_EQ(exhibition.Caption, "2007 Lakeport vs 2007 Rivertown    ") << "no records, and no weather without a park name";
  EXPECT_EQ(exhibition.WeatherLine, "45\u00B0 Clear   Offense with the wind: 10-20mph");
  EXPECT_EQ(exhibition.Drive, "Drive: 5-32   2:05");
  EXPECT_EQ(exhibition.Clock, "0:07");
  EXPECT_EQ(exhibition.TimeoutTip[2], "Click to call timeout:  2 timeouts left  ");
}

TEST(Scoreboard, WeatherLine) {
  struct Case {
    const char* what;
    int quarter;
    int offense;
    const char* wind;
    const char* sky;
    const char* line;
  };
  // Side 2 won the toss. In the first quarter the loser, side 1, has the wind behind it and the
  // winner would face it; the second quarter reverses this, and the fourth again has side 2 facing
  // it. Calm and Dome both give No Wind, and a dome leaves the sky blank. None reads as Clear in
  // either case of letters.
  const Case cases[] = {
      {"toss loser on offence, first quarter", 1, 1, "10-20", "None", "45\u00B0 Clear   Offense with the wind: 10-20mph"},
      {"second quarter flips the sign", 2, 1, "10-20", "None", "45\u00B0 Clear   Offense into the wind: 10-20mph"},
      {"fourth quarter as the first", 4, 2, "10-20", "NONE", "45\u00B0 Clear   Offense into the wind: 10-20mph"},
      {"overtime is always into the wind", 5, 1, "5-15", "Light Rain", "45\u00B0 Light Rain   Offense into the wind: 5-15mph"},
      {"calm", 1, 1, "Calm", "Snow", "45\u00B0 Snow   No Wind"},
      {"dome", 1, 1, "Dome", "Dome", "45\u00B0    No Wind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardFixture f;
    f.game().Quarter = c.quarter;
    f.game().OffenseSide = c.offense;
    // 3 minus a side gives the other one: 3 - 1 = 2 and 3 - 2 = 1.
    f.game().DefenseSide = 3 - c.offense;
    f.game().GameWind = c.wind;
    f.game().GamePrecipitation = c.sky;
    EXPECT_EQ(f.Refresh().WeatherLine, c.line);
  }
  BoardFixture dome;
  dome.game().GameWind = "Dome";
  dome.game().GamePrecipitation = "Dome";
  dome.Refresh();
  // The refresh blanks both fields in the game itself, not just in the view, so code that runs
  // later can no longer read Dome from them.
  EXPECT_EQ(dome.game().GameWind, "");
  EXPECT_EQ(dome.game().GamePrecipitation, "");
}

TEST(Scoreboard, DownDistanceAndBall) {
  struct Case {
    int down, toGo, toGoal;
    const char* abbreviation;
    const char* downText;
    const char* ballOn;
    bool red;
  };
  // Beyond midfield the position is counted from the offence's own goal, so 65 to go reads LAK 35
  // (100 - 65); nearer than 50 it carries the defence's name, and 50 itself carries none. Distance
  // becomes goal when it equals the yards to the goal, as in 8 and 8. A fifth down leaves the down
  // text empty but still places the ball.
  const Case cases[] = {
      {1, 10, 65, "LAK", "1st and 10 ", "Ball On: LAK 35", false},
      {3, 0, 40, "LAK", "3rd and inches ", "Ball On: RIV 40", false},
      {4, 8, 8, "LAK", "4th and goal ", "Ball On: RIV 8", true},
      {2, 5, 50, "LAK", "2nd and 5 ", "Ball On:  50", false},
      {1, 10, 80, "   ", "1st and 10 ", "Ball On: Off 20", false},
      {5, 3, 30, "LAK", "", "Ball On: RIV 30", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downText);
    BoardFixture f;
    f.game().Down = c.down;
    f.game().YardsToGo = c.toGo;
    f.game().YardsToGoal = c.toGoal;
    f.session.slots.SlotTeams[1].Abbreviation = c.abbreviation;
    const ScoreboardView v = f.Refresh();
    EXPECT_EQ(v.Down, c.downText);
    EXPECT_EQ(v.BallOn, c.ballOn);
    EXPECT_EQ(v.BallOnRed, c.red);
  }
  BoardFixture blankDefence;
  blankDefence.session.slots.SlotTeams[2].Abbreviation = "";
  // The ball must be in the defence's half for its abbreviation to be used at all; 65 would name
  // the offence.
  blankDefence.game().YardsToGoal = 30;
  EXPECT_EQ(blankDefence.Refresh().BallOn, "Ball On: Def 30");
}

TEST(Scoreboard, UnsetSidesGetTheDefaults) {
  BoardFixture f;
  f.game().OffenseSide = 0;
  f.game().DefenseSide = 0;
  // Formations other than 1 are set so that their reset, which comes with the defaulted sides, can
  // be seen.
  f.game().OffenseFormation = 4;
  f.game().DefenseFormation = 5;
  f.Refresh();
  EXPECT_EQ(f.game().OffenseSide, 1);
  EXPECT_EQ(f.game().DefenseSide, 2);
  EXPECT_EQ(f.game().OffenseFormation, 1);
  EXPECT_EQ(f.game().DefenseFormation, 1);
}

TEST(Scoreboard, OpeningScreenOnlyBeforeTheFirstSnap) {
  BoardFixture f;
  // 900 seconds is the full 15-minute quarter, the state before any play.
  f.game().QuarterClock = 900;
  EXPECT_TRUE(f.Refresh().OpenOpeningScreen);
  f.game().QuickPlayMode = "Y";
  EXPECT_FALSE(f.Refresh().OpenOpeningScreen);
  // Quick play is switched off again so that the last check depends on OpeningScreenShown alone.
  f.game().QuickPlayMode = "N";
  f.game().OpeningScreenShown = 1;
  EXPECT_FALSE(f.Refresh().OpenOpeningScreen);
}

TEST(Scoreboard, StatisticsCaptionsUnderAndOverTheMarkers) {
  BoardFixture f;
  f.session.setup.ProgramSetup.OffenseStatsOnField = 1;
  f.session.setup.ProgramSetup.DefenseStatsOnField = 1;
  auto& lineups = f.session.slots.lineups;
  Game& g = f.game();
  g.OffenseFormation = 1;
  g.DefenseFormation = 1;
  // The indexes are side, formation and slot, and the value is the player. Captions are stored by
  // slot but statistics by player, so player 4's 12 rushes for 48 yards must appear at slot 1, and
  // player 30's tackles at slot 3.
  lineups.OffenseLineup[1][1][1] = 4;
  lineups.OffenseLineup[1][1][2] = 5;
  lineups.OffenseLineup[1][1][6] = 6;
  lineups.DefenseLineup[2][1][3] = 30;
  f.session.slots.SlotPlayers[1][4].OffensePosition = "RB   ";
  f.session.slots.SlotPlayers[1][5].OffensePosition = "WR   ";
  f.session.slots.SlotPlayers[1][6].OffensePosition = "K    ";  // slot 6 counts as the quarterback
  auto& stats = f.session.slots.SlotStats[kGameStats];
  stats[1][4].RushAttempts = 12;
  stats[1][4].RushYards = 48;
  stats[1][5].Receptions = 3;
  stats[1][5].ReceivingYards = 41;
  stats[1][6].PassAttempts = 20;
  stats[1][6].Completions = 13;
  stats[1][6].PassYards = 160;
  stats[2][30].Tackles = 5;
  stats[2][30].Sacks = 1;
  ScoreboardView v = f.Refresh();
  EXPECT_EQ(v.OffenseStats[1], "12/48 yds");
  EXPECT_EQ(v.OffenseStats[2], "3/41 yds");
  EXPECT_EQ(v.OffenseStats[6], "13/20/160 yds");
  EXPECT_EQ(v.DefenseStats[3], "5-tk 1-sk");
  g.PlayKind = 3;
  v = f.Refresh();
  EXPECT_EQ(v.DefenseStats[3], "") << "after a kick the defence's captions are hidden";
  EXPECT_EQ(v.OffenseStats[1], "12/48 yds");
  f.session.setup.ProgramSetup.FieldView = 1;
  v = f.Refresh();
  EXPECT_EQ(v.OffenseStats[1], "") << "the horizontal view shows no captions";
  EXPECT_FALSE(v.InsetField);
}

TEST(Scoreboard, InsetFieldBallAndFirstDownLine) {
  // 1200 twips for 120 yards: ten twips a yard.
  const InsetFieldMarks marks = InsetMarks(300, 1200, 35, 10);
  EXPECT_DOUBLE_EQ(marks.BallTop, 300 + 450 + 15);
  EXPECT_DOUBLE_EQ(marks.FirstDownTop, 765 - 100);
}

TEST(Scoreboard, DefenceCaptionParts) {
  // Parts that are zero are left out together with their separating blank, and the rest keep the
  // order tackles, sacks, interceptions.
  EXPECT_EQ(DefenseStatsCaption(0, 0, 0), "");
  EXPECT_EQ(DefenseStatsCaption(0, 2, 1), "2-sk 1-Int");
  EXPECT_EQ(DefenseStatsCaption(7, 0, 1), "7-tk 1-Int");
}

}  // namespace
}  // namespace huddle
