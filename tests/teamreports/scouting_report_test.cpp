/*
 * Checks the offence and defence scouting grids and the printed report made from them. Plays from
 * the small builder functions go into a log through AppendScoutLog, a grid is computed from the
 * log and a set of filters, and the tests read single cells by row and column. An empty log gives
 * an empty grid, a log without a matching play gives one row with a message, and matching plays
 * give 99 rows. Shares are text in fixed-width cells, so the blanks in the expected strings count.
 */
#include "teamreports/scouting_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "model/tables.h"

namespace huddle {
namespace {

// The play is filled by position, so the values must follow the member order of ScoutOffensePlay.
// The casts are required, since braces refuse to narrow an int to uint8_t. A run leaves the route,
// the sixth value, at 0.
ScoutOffensePlay RunPlay(int down, int band, int zone, int formation, int kind, int direction) {
  return {static_cast<uint8_t>(down),      static_cast<uint8_t>(band), static_cast<uint8_t>(zone),
          static_cast<uint8_t>(formation), static_cast<uint8_t>(kind), 0,
          static_cast<uint8_t>(direction)};
}
// The counterpart for passes: the route is set, and the direction, the last value, stays 0. The
// tests number runs up to 5 and passes from 21 to 27.
ScoutOffensePlay PassPlay(int down, int band, int zone, int formation, int kind, int route) {
  return {static_cast<uint8_t>(down),
          static_cast<uint8_t>(band),
          static_cast<uint8_t>(zone),
          static_cast<uint8_t>(formation),
          static_cast<uint8_t>(kind),
          static_cast<uint8_t>(route),
          0};
}
// Distance band and field zone are fixed at 1, so defence plays differ here by down and formation
// but not by those two filters.
ScoutDefensePlay Defend(int down, int formation, int call, int coverage, int blitzers, int focus, int style) {
  return {static_cast<uint8_t>(down),
          1,
          1,
          static_cast<uint8_t>(formation),
          static_cast<uint8_t>(call),
          static_cast<uint8_t>(coverage),
          static_cast<uint8_t>(blitzers),
          static_cast<uint8_t>(focus),
          static_cast<uint8_t>(style)};
}

class ScoutingReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These names are longer than the 16 characters a grid cell shows, while the short one set for
    // formation 2 shows the padding.
    for (int f = 1; f <= 12; ++f) tables.OffenseFormationNames[f] = "Offense Formation " + std::to_string(f);
    tables.OffenseFormationNames[2] = "Pro";
    for (int f = 1; f <= 15; ++f) tables.DefenseFormationNames[f] = "D" + std::to_string(f);
  }
  // A small game: two runs and two passes, all on first or third down.
  void SmallGame() {
    const ScoutOffensePlay game[] = {RunPlay(1, 3, 1, 2, 5, 1), RunPlay(1, 3, 1, 2, 2, 0),
                                     PassPlay(3, 5, 2, 1, 22, 2), PassPlay(3, 4, 3, 2, 25, 7)};
    AppendScoutLog(*offense, game);
  }
  std::vector<ScoutRow> Offense(ScoutFilters f = {}) { return ScoutOffenseGrid(*offense, f, tables); }
  std::vector<ScoutRow> Defense(ScoutFilters f = {}) { return ScoutDefenseGrid(*defense, f, tables); }

  Tables tables;
  // Both logs start without entries, which EmptyLogsGiveEmptyGrids depends on.
  std::unique_ptr<ScoutOffenseLog> offense = std::make_unique<ScoutOffenseLog>();
  std::unique_ptr<ScoutDefenseLog> defense = std::make_unique<ScoutDefenseLog>();
};

TEST_F(ScoutingReportTest, EmptyLogsGiveEmptyGrids) {
  EXPECT_TRUE(Offense().empty());
  EXPECT_TRUE(Defense().empty());
  // With nothing logged a filter makes no difference: the grid is empty and lacks even the message
  // row.
  EXPECT_TRUE(Offense({.Down = 2}).empty());
}

TEST_F(ScoutingReportTest, FiltersSelectByListPosition) {
  SmallGame();
  struct Case {
    ScoutFilters filters;
    std::string total;  // "" for no matching play
  };
  const Case cases[] = {
      {{}, "Total Plays: 4"},
      {{.Down = 1}, "Total Plays: 2"},
      {{.Down = 2}, ""},
      {{.Down = 5}, "Total Plays: 4"},  // outside the list: every entry
      {{.ToGo = 5}, "Total Plays: 1"},  // "12+ yards"
      {{.Zone = 3}, "Total Plays: 1"},
      {{.Formation = 2}, "Total Plays: 3"},
      {{.Formation = 13}, "Total Plays: 4"},
      {{.Down = 3, .Formation = 2}, "Total Plays: 1"},
      {{.Down = 1, .Zone = 2}, ""},
  };
  // Filters must hold together. Down 3 with formation 2 leaves just the last play; down 1 with
  // zone 2 leaves none, as the play in zone 2 came on third down.
  for (const Case& c : cases) {
    const auto grid = Offense(c.filters);
    if (c.total.empty()) {
      ASSERT_EQ(grid.size(), 1u);
      EXPECT_EQ(grid[0][0], kNoMatchingPlays);
    } else {
      ASSERT_EQ(grid.size(), 99u);
      EXPECT_EQ(grid[16][0], c.total);
    }
  }
}

TEST_F(ScoutingReportTest, NegativeDistancesAreLoggedInTheLastBand) {
  // The entry holds a band and no yardage, so of these two plays the filter finds the one logged
  // with band 5.
  const ScoutOffensePlay game[] = {PassPlay(1, 5, 1, 1, 22, 1), PassPlay(1, 4, 1, 1, 22, 1)};
  AppendScoutLog(*offense, game);
  EXPECT_EQ(Offense({.ToGo = 5})[16][0], "Total Plays: 1");
}

TEST_F(ScoutingReportTest, OffenceShares) {
  SmallGame();
  const auto grid = Offense();
  EXPECT_EQ(grid[0][1], "     Rushing  50.0");
  EXPECT_EQ(grid[0][2], "    Passing  50.0");
  EXPECT_EQ(grid[2][0], "Pro              75.0");
  EXPECT_EQ(grid[1][0], "Offense Formatio 25.0");
  // Run kinds are shares of the two runs, not of the four plays, so one dive is 50.0. The
  // formations above are shares of the whole game: 3 of 4 is 75.0.
  EXPECT_EQ(grid[2][1], "        Dive  50.0");
  EXPECT_EQ(grid[5][1], "       Sweep  50.0");
  EXPECT_EQ(grid[11][1], "      Inside  50.0");
  EXPECT_EQ(grid[12][1], "        Left  50.0");
  EXPECT_EQ(grid[13][1], "       Right   0.0");
  // Pass kind 20 + k stands on row k of its column, so kind 25 is on row 5, level with run kind 5.
  EXPECT_EQ(grid[5][2], "       Bomb  50.0");
  EXPECT_EQ(grid[16][2], "        Fly  50.0");
}

TEST_F(ScoutingReportTest, OnlyPassesGiveNoRushingShare) {
  const ScoutOffensePlay game[] = {PassPlay(1, 1, 1, 1, 21, 0), PassPlay(2, 2, 1, 1, 23, 4),
                                   PassPlay(2, 2, 1, 1, 27, 9)};
  AppendScoutLog(*offense, game);
  const auto grid = Offense();
  EXPECT_EQ(grid[0][1], "     Rushing   0.0");
  EXPECT_EQ(grid[0][2], "    Passing 100.0");
  // Skipping 13 characters drops the label and leaves the five of the figure. With no runs to
  // divide by, it must still read 0.0.
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(grid[row][1].substr(13), "  0.0") << row;
  for (int row = 11; row <= 13; ++row) EXPECT_EQ(grid[row][1].substr(13), "  0.0") << row;
  EXPECT_EQ(grid[1][2], "     Screen  33.3");
  EXPECT_EQ(grid[3][2], "     Medium  33.3");
  // The play still counts in the total, which is why Screen is 1 of 3 passes, 33.3.
  EXPECT_EQ(grid[7][2], "       Misc   0.0");  // kind 27 is a pass without a line
  EXPECT_EQ(grid[13][2], "      Cross  33.3");
  EXPECT_EQ(grid[17][2], "       Misc  33.3");
}

TEST_F(ScoutingReportTest, FullLogIsReadWhole) {
  std::vector<ScoutOffensePlay> game(kGameScoutEntries, RunPlay(1, 1, 1, 3, 1, 0));
  // The log is filled by whole games, so the length check below holds only if the game size
  // divides the log size.
  for (int g = 0; g < kScoutLogEntries / kGameScoutEntries; ++g) AppendScoutLog(*offense, game);
  ASSERT_EQ(ScoutLogLength(*offense), kScoutLogEntries);
  const auto grid = Offense();
  EXPECT_EQ(grid[16][0], "Total Plays: 3000");
  // A share of 100.0 takes all five columns of the figure and so touches the cut name.
  EXPECT_EQ(grid[3][0], "Offense Formatio100.0");
}

TEST_F(ScoutingReportTest, DefenceRatesAndBlitzAverage) {
  const ScoutDefensePlay game[] = {Defend(1, 3, 1, 4, 2, 1, 1), Defend(2, 3, 3, 2, 3, 2, 2),
                                   Defend(2, 15, 9, 7, 0, 0, 0), Defend(3, 15, 5, 6, 0, 1, 0)};
  AppendScoutLog(*defense, game);
  const auto grid = Defense();
  ASSERT_EQ(grid.size(), 99u);
  // The total stands on row 17, below 15 formation rows; the offence, with 12 formations, has it
  // on row 16.
  EXPECT_EQ(grid[17][0], "Total Plays: 4");
  EXPECT_EQ(grid[3][0], "D3               50.0");
  EXPECT_EQ(grid[15][0], "D15              50.0");
  EXPECT_EQ(grid[1][1], "        Basic  25.0");
  EXPECT_EQ(grid[3][1], "         Pass  25.0");
  EXPECT_EQ(grid[5][1], "     Goalline  25.0");
  EXPECT_EQ(grid[7][1], "     Coverage ");
  EXPECT_EQ(grid[11][1], "   Man-Normal  25.0");
  EXPECT_EQ(grid[1][2], "        Blitz%  50.0");
  // Averaged over the blitzing plays alone: (2 + 3) / 2 = 2.5, not 5 / 4.
  EXPECT_EQ(grid[2][2], "  Ave Blitzers   2.5");
  // Focus 1 counts as keyed, two of four plays, and focus 2 as doubled, one of four.
  EXPECT_EQ(grid[3][2], "        Keyed%  50.0");
  EXPECT_EQ(grid[4][2], "      Doubled%  25.0");
  EXPECT_EQ(grid[5][2], "   Aggressive%  25.0");
  EXPECT_EQ(grid[6][2], " Conservative%  25.0");

  const auto noBlitz = Defense({.Formation = 15});
  EXPECT_EQ(noBlitz[1][2], "        Blitz%   0.0");
  // Without a blitz there is nothing to average, so the cell is empty while the percentage still
  // prints 0.0.
  EXPECT_EQ(noBlitz[2][2], "");
  EXPECT_EQ(Defense({.Down = 4})[0][0], kNoMatchingPlays);
}

TEST_F(ScoutingReportTest, ViewPrintTextMatchesTheGoldenFile) {
  SmallGame();
  // The captions are passed apart from the filters, so the caller has to keep the two in step.
  // Only the down is filtered here, but both first-down plays use formation 2, so the caption
  // "Pro" fits the grid.
  const Report report = ScoutReport("Ashford", true, {"1st", "Any", "Any", "Pro"}, Offense({.Down = 1}));
  EXPECT_EQ(report.kind, "TENDENCIES");
  std::string text;
  for (const std::string& line : report.lines) text += line + "\n";
  const char* data = std::getenv("HUDDLE_TEST_DATA");
  // Checked first because a path cannot be built from a null pointer.
  ASSERT_NE(data, nullptr);
  // Binary mode leaves the line ends as stored, so the comparison is byte for byte.
  std::ifstream in(std::filesystem::path(data) / "teamreports" / "scout_offense_report.txt",
                   std::ios::binary);
  ASSERT_TRUE(in) << "golden file missing";
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(text, golden.str());
}

}  // namespace
}  // namespace huddle
