/*
 * Checks the leader panel and its line reader against small tables built in memory. TablesOf turns
 * stat lines into tables for three locations, and TwoOfEverything uses it to give two players a
 * figure in the categories tested. The tests pass those tables to DisplayLeadersByTab with a tab
 * number and a highlight text, then compare the returned labels: main lines, secondary blocks,
 * width and colours. The label positions matter, because label 0 of the main list is the header
 * and secondary titles stand six labels apart. LineAbbreviation is also used by the highlight test
 * to tell which team a finished label belongs to.
 */
#include "stats/leaders_panel.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "leader_fixture.h"

namespace huddle {
namespace {

using C = LeaderCategory;

// Tables whose entries play for locations 1 ("ABC"), 2 ("XYZ") and 3 ("ABC" again): entry i is
// named P<i + 1>, plays for teams[i] and every list holds every entry.
LeaderTables TablesOf(const std::vector<StatLine>& lines, const std::vector<int>& teams) {
  // Locations count from 1, so index 0 only fills the gap. Location 3 repeats location 1 in lower
  // case, which lets one highlight text match two locations.
  const std::array<const char*, 4> abbreviations = {"", "ABC", "XYZ", "abc"};
  std::vector<std::string> names;
  for (size_t i = 0; i < lines.size(); ++i)
    names.push_back(FixedText("P" + std::to_string(i + 1), 10) + " " +
                    FixedText(abbreviations[static_cast<size_t>(teams[i])], 3));
  LeaderTables tables = test::TablesOfEntries(lines, teams, names);
  for (int location = 1; location <= 3; ++location) {
    const auto at = static_cast<size_t>(location);
    tables.TeamAbbreviations[at] = abbreviations[at];
    tables.TeamGames[at] = 16;
    // The colours are multiples of the location number, so a label shows which location coloured
    // it: 0x30 and 0x3000 can only come from location 3.
    tables.TeamTextColors[at] = 0x10 * location;
    tables.TeamBackColors[at] = 0x1000 * location;
  }
  return tables;
}

// Two players of every category: P1 of ABC, P2 of XYZ.
LeaderTables TwoOfEverything() {
  StatLine s;
  s.RushAttempts = 20;
  s.RushYards = 100;
  s.RushLong = 20;
  s.RushTouchdowns = 1;
  s.Receptions = 5;
  s.ReceivingYards = 60;
  s.PassAttempts = 30;
  s.Completions = 20;
  s.PassYards = 250;
  s.Interceptions = 1;
  s.Sacks = 2;
  s.Tackles = 9;
  s.KickReturns = 2;
  s.KickReturnYards = 40;
  s.PuntReturns = 2;
  s.PuntReturnYards = 10;
  s.FieldGoalAttempts = 3;
  s.FieldGoalsMade = 2;
  s.ExtraPointAttempts = 2;
  s.ExtraPointsMade = 2;
  s.Punts = 4;
  s.PuntYards = 160;
  s.Fumbles = 1;
  s.FumblesRecovered = 1;
  // The second player differs only in rushing yards and receptions. In the other figures the two
  // tie, yet both still have to appear in the lists.
  StatLine t = s;
  t.RushYards = 90;
  t.Receptions = 4;
  return TablesOf({s, t}, {1, 2});
}

TEST(LeaderPanel, HeaderLineAndMainLineWidth) {
  LeaderTables tables = TwoOfEverything();
  const LeaderPanel rushing = DisplayLeadersByTab(tables, 0, "");
  EXPECT_EQ(rushing.Main[0].Text, "     Rushing         Att  Yds  Ave Lg TD ");
  EXPECT_TRUE(rushing.Main[0].Heading);
  // The header trimmed on both sides ("Rushing ... TD", 35 columns) and 5 more.
  EXPECT_EQ(rushing.MainWidthTwips, (35 + 5) * 123);
  const LeaderPanel kicking = DisplayLeadersByTab(tables, 8, "");
  EXPECT_EQ(kicking.Main[0].Text, "     Kicking        FGA FGM   FG% 40 50 Lg Pts ");
  const LeaderPanel sacks = DisplayLeadersByTab(tables, 4, "");
  // A short header still gives labels 24 columns wide.
  EXPECT_EQ(sacks.MainWidthTwips, 24 * 123);
}

TEST(LeaderPanel, MainLinesFillAtMostThirtyFiveLabels) {
  StatLine s;
  s.Tackles = 3;
  LeaderTables one = TablesOf({s}, {1});
  const LeaderPanel single = DisplayLeadersByTab(one, 5, "");
  EXPECT_EQ(single.Main[1].Text.substr(0, 6), "   1 P");
  EXPECT_EQ(single.Main[2].Text, "");
  // Forty equal players are more than the labels can take. Label 0 is the header, so rank 35 lands
  // on label 35 and the last five players are dropped.
  LeaderTables many = TablesOf(std::vector<StatLine>(40, s), std::vector<int>(40, 1));
  const LeaderPanel full = DisplayLeadersByTab(many, 5, "");
  EXPECT_NE(full.Main[35].Text.find("  35 P"), std::string::npos);
  LeaderTables none = TablesOf({}, {});
  const LeaderPanel empty = DisplayLeadersByTab(none, 5, "");
  EXPECT_FALSE(empty.Main[0].Text.empty());
  for (int i = 1; i < kMainLeaderLabels; ++i) EXPECT_EQ(empty.Main[static_cast<size_t>(i)].Text, "") << i;
}

TEST(LeaderPanel, SecondaryColumnsByTab) {
  LeaderTables tables = TwoOfEverything();
  struct Case {
    int tab;
    bool left, right;
    int firstTitle;  // the label of the first secondary title
    int titles;
  };
  for (const Case& c :
       std::vector<Case>{{0, true, true, 0, 9}, {2, false, true, 36, 6}, {11, false, false, 0, 0}}) {
    const LeaderPanel panel = DisplayLeadersByTab(tables, c.tab, "");
    EXPECT_EQ(panel.LeftColumnShown, c.left) << c.tab;
    EXPECT_EQ(panel.RightColumnShown, c.right) << c.tab;
    for (int i = 0; i < kSecondaryLabels; ++i) {
      const LeaderLabel& label = panel.Secondary[static_cast<size_t>(i)];
      // A block is a title and five lines, so tab 0 with 9 titles covers labels 0 to 53. Division
      // rounds toward zero, so label 31 of tab 2 gives (31 - 36) / 6 = 0; the separate test
      // against firstTitle keeps it out of the blocks.
      const int block = (i - c.firstTitle) / 6;
      const bool inBlocks = i >= c.firstTitle && block < c.titles;
      EXPECT_EQ(label.Heading, inBlocks && (i - c.firstTitle) % 6 == 0) << c.tab << " " << i;
      if (!inBlocks) {
        EXPECT_EQ(label.Text, "") << c.tab << " " << i;
      }
    }
  }
}

TEST(LeaderPanel, PassingShowsItsFirstSixListsOnTheRight) {
  LeaderTables tables = TwoOfEverything();
  const LeaderPanel panel = DisplayLeadersByTab(tables, 2, "");
  EXPECT_EQ(panel.Secondary[36].Text, "Pass Attempts");
  // The sixth title of the right column: 36 + 5 * 6 = 66.
  EXPECT_EQ(panel.Secondary[66].Text, "Yards/Pass Attempt");
  EXPECT_EQ(panel.Secondary[37].Text.substr(0, 4), "1 P1");
}

TEST(LeaderPanel, ReceivingShowsTwelveOfItsThirteenLists) {
  LeaderTables tables = TwoOfEverything();
  const LeaderPanel panel = DisplayLeadersByTab(tables, 1, "");
  EXPECT_EQ(panel.Secondary[0].Text, "Receiving Yards");
  // With titles every six labels, 66 is the twelfth title, so the list of yards per game finds no
  // place.
  EXPECT_EQ(panel.Secondary[66].Text, "RAC Yards/Catch");
  for (const LeaderLabel& label : panel.Secondary) EXPECT_NE(label.Text, "Yards/Game");
}

TEST(LeaderPanel, HighlightColoursTheTeamsLinesInAnyCase) {
  LeaderTables tables = TwoOfEverything();
  // Location 3 also spells its abbreviation "abc": the last matching location gives the colours.
  for (int tab = 0; tab < kLeaderCategories; ++tab) {
    const LeaderPanel panel = DisplayLeadersByTab(tables, tab, " abc");
    int coloured = 0;
    for (size_t i = 1; i < panel.Main.size(); ++i) {
      const LeaderLabel& label = panel.Main[i];
      // Label texts carry the abbreviation of the player's own location, 1, while the colours
      // expected come from location 3, the last match.
      if (LineAbbreviation(label.Text) == "ABC") {
        EXPECT_EQ(label.Back, 0x3000) << tab;
        EXPECT_EQ(label.Fore, 0x30) << tab;
        ++coloured;
      } else {
        EXPECT_EQ(label.Back, 0xFFFFFF) << tab << " " << i;
      }
    }
    EXPECT_EQ(coloured, 1) << tab;
    for (const LeaderLabel& label : panel.Secondary) {
      const std::string team = LineAbbreviation(label.Text);
      if (team == "XYZ") {
        EXPECT_EQ(label.Back, 0xFFFFFF) << tab;
      } else if (team == "ABC") {
        EXPECT_EQ(label.Back, 0x3000) << tab;
      }
    }
  }
  for (const char* none : {"QQQ", "", "   "}) {
    const LeaderPanel panel = DisplayLeadersByTab(tables, 0, none);
    for (const LeaderLabel& label : panel.Main) EXPECT_EQ(label.Back, 0xFFFFFF) << none;
    for (const LeaderLabel& label : panel.Secondary) EXPECT_EQ(label.Back, 0xFFFFFF) << none;
  }
}

TEST(LeaderPanel, LineAbbreviationReadsTheNameColumn) {
  EXPECT_EQ(LineAbbreviation("   1 Smith      ABC  120"), "ABC");
  // The name column is ten wide and may hold blanks, so the abbreviation is found by position
  // after the rank, not by splitting at blanks. The rank itself may be padded, short or four
  // digits long.
  EXPECT_EQ(LineAbbreviation("12 Van Dyke   XY   4.5"), "XY");
  EXPECT_EQ(LineAbbreviation("1000 Smith      ABC  120"), "ABC");
  EXPECT_EQ(LineAbbreviation(""), "");
  EXPECT_EQ(LineAbbreviation("Rushing Attempts"), "");
}

}  // namespace
}  // namespace huddle
