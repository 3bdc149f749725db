// The big-game report from "BIGGAME": the chosen kind's entries ranked, the top lines laid out.

#include "stats/big_games.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace huddle {
namespace {

// For a team entry such as DEFENSE200 the tests pass the team's name as `name` and leave `team`
// empty.
BigGameEntry Entry(const std::string& category, int value, const std::string& name = "R. Baker",
                   const std::string& team = "DAL") {
  BigGameEntry e;
  e.Name = name;
  e.Value = static_cast<int16_t>(value);
  e.Team = team;
  e.Opponent = "DEN";
  e.Date = 39000;
  e.Summary = "20 rushes " + std::to_string(value) + " yds";
  e.Category = category;
  return e;
}

// Stands in for the date formatter, so the expected lines hold a plain "d39000" whatever the real
// date format is.
std::string Day(double days) {
  return "d" + std::to_string(static_cast<int>(days));
}

// Skips the title and the empty line. The four characters from index 16 are the last three digits
// and a blank, where stoi stops, so the test values must stay below 1000.
std::vector<int> Values(const Report& report) {
  std::vector<int> values;
  for (size_t k = 2; k < report.lines.size(); ++k) values.push_back(std::stoi(report.lines[k].substr(16, 4)));
  return values;
}

// Values are appended out of order to show that the report sorts them. The REC100 entry of 300
// would lead the rushing list if categories were not kept apart.
TEST(BigGames, RankedBestFirstAndDefenceSmallestFirst) {
  test::TempDir dir;
  for (int v : {120, 150, 101}) AppendBigGame(dir.Path(), Entry("RUSH100", v));
  for (int v : {180, 150, 199}) AppendBigGame(dir.Path(), Entry("DEFENSE200", v, "Dallas", ""));
  AppendBigGame(dir.Path(), Entry("REC100", 300));
  const Report rushing = BuildBigGameReport(dir.Path(), 2, "40", Day);
  EXPECT_EQ(rushing.kind, "BIGGAME");
  EXPECT_EQ(rushing.lines[0], "Rushing Yards(100+)  ");
  EXPECT_EQ(rushing.lines[1], "");
  EXPECT_EQ(Values(rushing), (std::vector<int>{150, 120, 101}));
  EXPECT_EQ(Values(BuildBigGameReport(dir.Path(), 8, "40", Day)), (std::vector<int>{150, 180, 199}));
}

// Rank, name, value and matchup start at indexes 0, 4, 15 and 21; Values relies on these
// positions.
TEST(BigGames, LineLayoutColumnByColumn) {
  test::TempDir dir;
  AppendBigGame(dir.Path(), Entry("RUSH100", 120));
  AppendBigGame(dir.Path(), Entry("DEFENSE200", 180, "Dallas", ""));
  const std::string line = BuildBigGameReport(dir.Path(), 2, "40", Day).lines[2];
  EXPECT_EQ(line, "  1 R. Baker    120  DAL vs DEN  d39000   20 rushes 120 yds");
  EXPECT_EQ(line.substr(0, 3), "  1");
  EXPECT_EQ(line.substr(4, 10), "R. Baker  ");
  EXPECT_EQ(line.substr(15, 4), " 120");
  EXPECT_EQ(line.substr(21, 10), "DAL vs DEN");
  // A team entry has no team abbreviation.
  EXPECT_EQ(BuildBigGameReport(dir.Path(), 8, "40", Day).lines[2].substr(21, 10), "    vs DEN");
}

// A quantity above the 12 entries shows them all. Zero, negative, empty or non-numeric text shows
// none, but the title and the empty line remain, hence the + 2.
TEST(BigGames, QuantityAndMissingFile) {
  test::TempDir dir;
  for (int v = 101; v <= 112; ++v) AppendBigGame(dir.Path(), Entry("RUSH100", v));
  struct Case {
    const char* quantity;
    size_t lines;
  };
  for (const Case& c : {Case{"40", 12}, Case{"5", 5}, Case{"0", 0}, Case{"", 0}, Case{"x", 0}, Case{"-3", 0}})
    EXPECT_EQ(BuildBigGameReport(dir.Path(), 2, c.quantity, Day).lines.size(), c.lines + 2) << c.quantity;
  // A folder that does not exist gives the same two lines as a report without entries, not an
  // error.
  const Report none = BuildBigGameReport(dir.Path() / "none", 2, "40", Day);
  EXPECT_EQ(none.lines, (std::vector<std::string>{"Rushing Yards(100+)  ", ""}));
}

}  // namespace
}  // namespace huddle
