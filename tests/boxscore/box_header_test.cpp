/*
 * Checks the box score header line by line and column by column: the game line, line score, team
 * totals, challenges and injuries. HeaderFixture builds the fixture game before each test, and a
 * test changes a few session fields, prints, and compares the text. Printing also writes to the
 * session, so some tests look at the stored fields afterwards, and the table tests build a new
 * session for each case. Line indexes rest on the fixture's two scoring lines; adding another
 * would shift everything below them.
 */
#include <gtest/gtest.h>

#include "box_fixture.h"

namespace huddle {
namespace {

using test::Columns;

// GoogleTest constructs a new fixture object for each test, so changes to `s` don't leak between
// tests. Within one test they do persist, including what PrintBoxHeader itself stores.
struct HeaderFixture : ::testing::Test {
  Session s;
  void SetUp() override { test::BuildFixtureGame(s); }
  std::vector<std::string> Print() {
    return test::Written([&](ReportText& out) { PrintBoxHeader(s, out, "12-14-2026"); });
  }
  // The line whose label (columns 1..12, blanks cut) is `label`.
  std::string Labelled(const std::string& label) {
    // Prints the header anew on each call, so it reflects changes made just before. A missing
    // label yields a readable text instead of an empty string, which also lets a test assert that
    // a line is absent.
    for (const std::string& line : Print())
      if (RTrim(Columns(line, 1, 12)) == label) return line;
    return "(no line " + label + ")";
  }
};

TEST_F(HeaderFixture, GameLineTable) {
  struct Case {
    const char* what;
    std::function<void(Game&)> change;
    const char* line;
  };
  // The expected texts fix several choices: game number 15 is titled Championship and 9 just
  // Playoff, a precipitation of "None" is left out, and a spread of 0 prints Even although side 2
  // is still set as favorite.
  const Case cases[] = {
      {"plain league game", [](Game&) {},
       "12-14-2026 Mile High Field  Temp:45 Wind:5-10    Line:Denver by 3  MVP:Grant"},
      {"championship",
       [](Game& g) {
         g.PlayoffGame = "Y";
         g.PlayoffGameNumber = 15;
       },
       "* Championship * 12-14-2026 Mile High Field  Temp:45 Wind:5-10    Line:Denver by 3  MVP:Grant"},
      {"other playoff game",
       [](Game& g) {
         g.PlayoffGame = "Y";
         g.PlayoffGameNumber = 9;
       },
       "* Playoff * 12-14-2026 Mile High Field  Temp:45 Wind:5-10    Line:Denver by 3  MVP:Grant"},
      {"precipitation", [](Game& g) { g.GamePrecipitation = "Light Rain"; },
       "12-14-2026 Mile High Field  Temp:45 Wind:5-10 Light Rain    Line:Denver by 3  MVP:Grant"},
      {"internet game", [](Game& g) { g.NetHostSide = 2; },
       "12-14-2026 Mile High Field  Temp:45 Wind:5-10  *Internet*   Line:Denver by 3  MVP:Grant"},
      {"even line", [](Game& g) { g.PointSpread = 0; },
       "12-14-2026 Mile High Field  Temp:45 Wind:5-10    Line:Even  MVP:Grant"},
      {"visitor favoured",
       [](Game& g) {
         g.SpreadFavorite = 1;
         g.PointSpread = 10;
       },
       "12-14-2026 Mile High Field  Temp:45 Wind:5-10    Line:Dallas by 10  MVP:Grant"},
  };
  for (const Case& c : cases) {
    // A separate session per case keeps one case's change, such as the playoff flag, out of the
    // next.
    Session fresh;
    test::BuildFixtureGame(fresh);
    c.change(fresh.game);
    const auto lines = test::Written([&](ReportText& out) { PrintBoxHeader(fresh, out, "12-14-2026"); });
    EXPECT_EQ(lines[0], c.line) << c.what;
  }
}

TEST_F(HeaderFixture, ScenarioGameBanner) {
  s.game.ScenarioGame = "Y";
  const auto lines = Print();
  // The banner and its blank lines push the line score down by three, from lines[2] to lines[5].
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2],
            "***************************** Scenario Game Only *****************************************");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5].substr(0, 11), "2006 Dallas");
}

TEST_F(HeaderFixture, LineScorePeriodsTable) {
  struct Case {
    const char* what;
    int quarter;
    double possession;  // each side's
    int overtimePoints;
    int periods;
  };
  // Both sides get the same possession, so 450 means 900 seconds played, one full 15-minute
  // quarter, and one column is expected even though the second quarter is under way. The two
  // overtime cases differ only in points: 3 brings a fifth column, 0 leaves four.
  const Case cases[] = {
      {"during the second quarter", 2, 450, 0, 1}, {"during the first quarter", 1, 100, 0, 1},
      {"after regulation", 5, 1800, 0, 4},         {"overtime with points", 6, 1950, 3, 5},
      {"overtime without points", 6, 1950, 0, 4},
  };
  for (const Case& c : cases) {
    Session fresh;
    test::BuildFixtureGame(fresh);
    fresh.game.Quarter = c.quarter;
    fresh.game.QuarterScores[2][5] = c.overtimePoints;
    for (int side = 1; side <= 2; ++side)
      fresh.slots.SlotTeamMisc[side].PossessionSeconds[kGameElement] = c.possession;
    const auto lines = test::Written([&](ReportText& out) { PrintBoxHeader(fresh, out, "12-14-2026"); });
    // Both rows are checked because only side 2 gets overtime points; Dallas must show its fifth
    // column too, with a zero.
    for (size_t line : {2u, 3u}) {
      int shown = 0;
      // Each period is four columns wide: period 1 fills 36..39 and period 5 fills 52..55. The
      // total ends at column 61, outside this range, so it isn't counted.
      for (int p = 1; p <= 5; ++p)
        if (!Trim(Columns(lines[line], static_cast<size_t>(4 * p + 32), static_cast<size_t>(4 * p + 35)))
                 .empty())
          ++shown;
      EXPECT_EQ(shown, c.periods) << c.what;
    }
  }
}

TEST_F(HeaderFixture, LineScoreColumns) {
  const auto lines = Print();
  EXPECT_EQ(Columns(lines[2], 1, 35), "2006 Dallas (5-3)                  ");
  EXPECT_EQ(Columns(lines[2], 36, 61), "   7   3   0   7        17");
  EXPECT_EQ(Columns(lines[3], 1, 35), "2006 Denver (4-4-1)                ");
  EXPECT_EQ(Columns(lines[3], 36, 61), "   0  10   7   7        24");
  // With game type "E" the season record is dropped and only year and city remain.
  s.game.GameType = "E";
  EXPECT_EQ(RTrim(Columns(Print()[2], 1, 35)), "2006 Dallas");
}

TEST_F(HeaderFixture, TotalsEndAtColumns22And33) {
  struct Case {
    const char* label;
    const char* visitor;
    const char* home;
  };
  // Pairs and triples have a fixed order: passes are attempts-completions-yards, while third and
  // fourth downs put conversions before attempts.
  const Case cases[] = {
      {"", "DAL", "DEN"},
      {"First Downs", "18", "21"},
      {"Rushes", "20-88", "25-104"},
      {"Passes", "30-18-210", "22-14-175"},
      {"Sacked", "2-13", "1-6"},
      {"Fumble", "1", "0"},
      {"Penalties", "6-45", "4-30"},
      {"Turnovers", "2", "0"},
      {"Time", "30:05", "29:55"},
      {"Third Down", "5-12", "6-11"},
      {"Fourth Down", "1-1", "0-0"},
      {"Net Offense", "285", "273"},
  };
  const auto lines = Print();
  ASSERT_GE(lines.size(), 20u);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string& line = lines[7 + i];
    const std::string visitor = c.visitor;
    const std::string home = c.home;
    EXPECT_EQ(RTrim(Columns(line, 1, 12)), c.label);
    // Values are right-aligned: "18" must fill columns 21..22, with blanks from 13 to 20.
    EXPECT_EQ(Columns(line, 23 - visitor.size(), 22), visitor) << c.label;
    EXPECT_EQ(Trim(Columns(line, 13, 22 - visitor.size())), "") << c.label;
    // Taking the rest of the line, not a fixed width, also proves that nothing follows column 33.
    EXPECT_EQ(line.substr(33 - home.size()), home) << c.label;
    EXPECT_EQ(Trim(Columns(line, 23, 33 - home.size())), "") << c.label;
  }
  EXPECT_EQ(Columns(lines[9], 28, 33), "25-104");
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], "Injuries: none");
  EXPECT_EQ(lines[21], "");
  EXPECT_EQ(lines.size(), 22u);
}

TEST_F(HeaderFixture, PossessionTimes) {
  // Minutes carry no leading zero but seconds keep two digits, so the text is four or five columns
  // wide.
  s.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] = 59;
  s.slots.SlotTeamMisc[2].PossessionSeconds[kGameElement] = 600;
  const std::string line = Labelled("Time");
  EXPECT_EQ(Columns(line, 19, 22), "0:59");
  EXPECT_EQ(Columns(line, 29, 33), "10:00");
}

TEST_F(HeaderFixture, ChallengesOnlyWhenASideMadeOne) {
  EXPECT_EQ(Labelled("Challenges"), "(no line Challenges)");
  // One side's challenges are enough to print the line; the other side then shows 0-0. The order
  // is won, then used.
  s.slots.SlotTeamMisc[2].ChallengesUsed[kGameElement] = 2;
  s.slots.SlotTeamMisc[2].ChallengesWon[kGameElement] = 1;
  const std::string line = Labelled("Challenges");
  EXPECT_EQ(Columns(line, 20, 22), "0-0");
  EXPECT_EQ(Columns(line, 31, 33), "1-2");
}

TEST_F(HeaderFixture, FourthDownConversionsAreCappedAtTheAttemptsAndStoredSo) {
  s.game.TeamFourthDownAttempts[2] = 4;
  s.game.TeamFourthDownConversions[2] = 5;
  EXPECT_EQ(Columns(Labelled("Fourth Down"), 31, 33), "4-4");
  // Must follow the print above, which is what lowers the stored 5 to the 4 attempts.
  EXPECT_EQ(s.game.TeamFourthDownConversions[2], 4);
}

TEST_F(HeaderFixture, NetOffenseIsStored) {
  Print();
  // Net offense is rushing plus passing less sack yards: 88+210-13 = 285 and 104+175-6 = 273.
  EXPECT_EQ(s.game.TeamNetOffense[1], 285);
  EXPECT_EQ(s.game.TeamNetOffense[2], 273);
  EXPECT_EQ(s.game.StatSet, kGameStats);
}

TEST_F(HeaderFixture, InjuryLineTable) {
  struct Case {
    const char* what;
    const char* gameOver;
    const char* list;
    int postGame;
    std::vector<std::string> tail;
    const char* listAfter;
  };
  // An empty list becomes "none", in print and in the session, only once the game is over; during
  // play it stays empty. The post-game flag adds the explanatory line.
  const Case cases[] = {
      {"game over without injuries", "Y", "", 0, {"Injuries: none", ""}, "none"},
      {"game in progress without injuries", "N", "", 0, {"Injuries: ", ""}, ""},
      {"game over with injuries", "Y", "Baker (2)", 0, {"Injuries: Baker (2)", ""}, "Baker (2)"},
      {"an injury added after the game",
       "Y",
       "Hill (1)*",
       1,
       {"Injuries: Hill (1)*", "          * Added to injury list after game.", ""},
       "Hill (1)*"},
  };
  for (const Case& c : cases) {
    Session fresh;
    test::BuildFixtureGame(fresh);
    fresh.game.GameOver = c.gameOver;
    fresh.game.GameInjuryList = c.list;
    fresh.game.PostGameInjuryFlag = c.postGame;
    const auto lines = test::Written([&](ReportText& out) { PrintBoxHeader(fresh, out, "12-14-2026"); });
    // Compares just the last two or three lines, as many as the case lists, including the closing
    // blank one.
    const std::vector<std::string> tail(lines.end() - static_cast<long>(c.tail.size()), lines.end());
    EXPECT_EQ(tail, c.tail) << c.what;
    EXPECT_EQ(fresh.game.GameInjuryList, c.listAfter) << c.what;
  }
}

TEST_F(HeaderFixture, FixtureGame) {
  // Pins the whole header with exact spacing, so a layout change needs an update here as well as
  // in the column tests.
  const std::vector<std::string> expected{
      "12-14-2026 Mile High Field  Temp:45 Wind:5-10    Line:Denver by 3  MVP:Grant",
      "",
      "2006 Dallas (5-3)                     7   3   0   7        17",
      "2006 Denver (4-4-1)                   0  10   7   7        24",
      "1st DAL Baker 5 run (Dunn kick)",
      "2nd DEN Grant 12 run",
      "",
      "                   DAL        DEN",
      "First Downs         18         21",
      "Rushes           20-88     25-104",
      "Passes       30-18-210  22-14-175",
      "Sacked            2-13        1-6",
      "Fumble               1          0",
      "Penalties         6-45       4-30",
      "Turnovers            2          0",
      "Time             30:05      29:55",
      "Third Down        5-12       6-11",
      "Fourth Down        1-1        0-0",
      "Net Offense        285        273",
      "",
      "Injuries: none",
      "",
  };
  EXPECT_EQ(Print(), expected);
}

}  // namespace
}  // namespace huddle
