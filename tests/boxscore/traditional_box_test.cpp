/*
 * Checks the text PrintTraditionalBox writes for a game: seven titled sections, each with the
 * visitor's entries, then the home team's, then an empty line. One test compares the whole box;
 * the others pick a section by its title and look at the home lines in it.
 */
#include <gtest/gtest.h>

#include "box_fixture.h"

namespace huddle {
namespace {

std::vector<std::string> Print(Session& s) {
  return test::Written([&](ReportText& out) { PrintTraditionalBox(s, out); });
}

// The lines of both sides in section `title`.
std::vector<std::string> SectionLines(const std::vector<std::string>& lines, const std::string& title) {
  // The title must match the whole line, so the trailing blanks of the Sacks title have to be
  // passed too.
  return test::RowsUnder(lines, [&](const std::string& line) { return line == title; });
}

TEST(TraditionalBox, FixtureGame) {
  Session s;
  test::BuildFixtureGame(s);
  const std::vector<std::string> expected{
      "Rushing",
      "DAL Baker 18-82  Adams 2-6  ",
      "DEN Grant 25-104  ",
      "",
      "Receiving",
      "DAL Clarkson-Smith 14-180  Baker 4-30  ",
      "DEN Hill 14-175  ",
      "",
      "Passing",
      "DAL Adams 30-18-210 1 Int 1 TD  ",
      "DEN Fox 22-14-175 2 TD  ",
      "",
      "Fumbles",
      "DAL Adams 1  ",
      "DEN ",
      "",
      "Recoveries",
      "DAL Evans 1  ",
      "DEN ",
      "",
      "Interceptions",
      "DAL ",
      "DEN Irwin 1-25  ",
      "",
      "Sacks   ",
      "DAL Evans 1  ",
      "DEN Irwin 2  ",
      "",
  };
  EXPECT_EQ(Print(s), expected);
  EXPECT_EQ(s.game.StatSet, kGameStats);
}

TEST(TraditionalBox, PasserEntry) {
  Session s;
  test::BuildFixtureGame(s);
  StatLine& fox = test::GameLine(s, 2, 1);
  fox.PassAttempts = 20;
  fox.Completions = 12;
  fox.PassYards = 150;
  fox.PassInterceptions = 1;
  fox.PassTouchdowns = 2;
  // The entry reads attempts-completions-yards, then interceptions and touchdowns. A count of zero
  // is left out, as in Fox's fixture entry, 22-14-175 2 TD.
  EXPECT_EQ(SectionLines(Print(s), "Passing")[1], "DEN Fox 20-12-150 1 Int 2 TD  ");
}

TEST(TraditionalBox, LineBreaksTable) {
  struct Case {
    const char* title;
    int players;
    std::function<void(StatLine&, int)> figure;
    std::vector<std::string> lines;
  };
  // Sections break differently: rushing and interceptions go to a new line, indented four blanks,
  // after five entries; sacks get four extra blanks after the fifth and break after the seventh
  // without an indent; seven fumbles stay on one line.
  const Case cases[] = {
      {"Rushing",
       7,
       [](StatLine& l, int k) {
         l.RushAttempts = 1;
         l.RushYards = static_cast<int16_t>(80 - k);
       },
       {"DEN R1 1-79  R2 1-78  R3 1-77  R4 1-76  R5 1-75  ", "    R6 1-74  R7 1-73  "}},
      {"Sacks   ",
       8,
       [](StatLine& l, int) { l.Sacks = 1; },
       {"DEN R1 1  R2 1  R3 1  R4 1  R5 1      R6 1  R7 1  ", "R8 1  "}},
      {"Fumbles",
       7,
       [](StatLine& l, int) { l.Fumbles = 1; },
       {"DEN R1 1  R2 1  R3 1  R4 1  R5 1  R6 1  R7 1  "}},
      {"Interceptions",
       6,
       [](StatLine& l, int k) {
         l.Interceptions = 1;
         l.InterceptionYards = static_cast<int16_t>(k);
       },
       {"DEN R1 1-1  R2 1-2  R3 1-3  R4 1-4  R5 1-5  ", "    R6 1-6  "}},
  };
  for (const Case& c : cases) {
    Session s;
    test::BuildFixtureGame(s);
    for (int p = 1; p <= 75; ++p) s.slots.SlotPlayers[2][static_cast<size_t>(p)].Team = 0;
    for (int k = 1; k <= c.players; ++k)
      c.figure(test::AddPlayer(s, 2, 10 + k, test::kHomeTeam, "R" + std::to_string(k), ""), k);
    const auto section = SectionLines(Print(s), c.title);
    // Drops the visitor's entry, which takes one line in each section tested here.
    const std::vector<std::string> home(section.begin() + 1, section.end());
    EXPECT_EQ(home, c.lines) << c.title;
  }
}

}  // namespace
}  // namespace huddle
