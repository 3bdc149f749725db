/*
 * Checks the printed sheet of team statistics line by line, with the list of games that runs down
 * its right side. The fixture sets up one team whose figures fit together, Sheet prints it with
 * entries named "game 1", "game 2" and so on, and the tests look at fixed line numbers and
 * columns. Entry g belongs on lines[7 + g], whatever the left side holds there.
 */
#include "teamreports/team_stats_sheet.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "model/team_misc.h"

namespace huddle {
namespace {

class TeamStatsSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = slots.SlotTeams[1];
    t.SeasonYear = 2007, t.City = FixedText("Chicago", 15), t.Nickname = FixedText("Bears", 15);
    t.Won = 9, t.Lost = 5;
    t.OwnPoints = 300, t.OppPoints = 95;
    t.OwnRushAttempts = 400, t.OwnRushYards = 1650, t.OwnPassAttempts = 450, t.OwnCompletions = 270;
    t.OwnPassYards = 3200, t.OwnTimesSacked = 30, t.OwnSackYards = 200;
    t.OwnTurnovers = 25, t.OwnInterceptionsThrown = 15;
    // Entry 0 is unused, 1 to 4 are the quarters and 5 is overtime: 70 + 80 + 60 + 87 + 3 = 300,
    // the team's points above.
    slots.SlotTeamMisc[1].PointsByPeriod[kSeasonElement] = {0, 70, 80, 60, 87, 3, 0};
    slots.SlotTeamMisc[1].TeamRushFirstDowns[kSeasonElement] = 90;
    slots.SlotTeamMisc[1].TeamPassFirstDowns[kSeasonElement] = 150;
    slots.GamesPlayed[1] = 14;
  }
  // Numbered entries show at once which game landed on which line. Trailing blanks are cut, so a
  // line with neither figure nor game compares equal to "".
  std::vector<std::string> Sheet(int games) {
    std::vector<std::string> entries;
    for (int g = 1; g <= games; ++g) entries.push_back("game " + std::to_string(g));
    auto lines = PrintTeamStats(slots, 1, entries);
    for (auto& l : lines) l = std::string(RTrim(l));
    return lines;
  }
  // Returns the index of the first line that begins with `start`, or the number of lines if none
  // does.
  static size_t Find(const std::vector<std::string>& lines, const std::string& start) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(start, 0) == 0) return i;
    return lines.size();
  }
  TeamSlots slots;
};

TEST_F(TeamStatsSheet, FiguresAndGameEntries) {
  const auto lines = Sheet(14);
  EXPECT_EQ(lines[0], "2007 Chicago Bears   9-5");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Score By Quarter   1st  2nd  3rd  4th   OT    Tot");
  EXPECT_EQ(lines[3], "2007 Chicago        70   80   60   87    3    300");
  // The opponent's periods were never filled, yet the total is 95: it is taken from OppPoints, not
  // added up from the quarters.
  EXPECT_EQ(lines[4], "Opponent             0    0    0    0    0     95");
  EXPECT_EQ(lines[7], "                 Team           Opp             W/L   Game Scores");
  // Points end at columns 21 and 35; the first game stands from column 48.
  EXPECT_EQ(lines[8], "     Points       300            95            game 1");
  EXPECT_EQ(lines[9], "First Downs       240             0            game 2");
  // The separator after penalty yards carries game 8, the one after rushing touchdowns game 13.
  EXPECT_EQ(lines[15], std::string(47, ' ') + "game 8");
  // 1650 yards in 400 rushes are 4.125, shown as 4.1. The opponent has no attempts, and that
  // prints 0.0.
  EXPECT_EQ(lines[18], "        Ave       4.1           0.0            game 11");
  EXPECT_EQ(lines[20], std::string(47, ' ') + "game 13");
  EXPECT_EQ(lines[21], "Passing Att       450             0            game 14");
  EXPECT_EQ(lines[22], "       Comp       270             0");
  EXPECT_EQ(lines[23], "          %      60.0           0.0");
  const size_t lost = Find(lines, "       Lost");
  // 25 turnovers less 15 interceptions thrown.
  EXPECT_EQ(lines[lost], "       Lost        10             0");
  const size_t net = Find(lines, "Net Offense");
  // 1650 rushing and 3200 passing yards less 200 lost to sacks. The 880 plays below are 400
  // rushes, 450 passes and 30 sacks.
  EXPECT_EQ(lines[net], "Net Offense      4650             0");
  EXPECT_EQ(lines[net + 1], "   Per Play       5.3           0.0");  // 4650 in 880 plays
  // No challenge made: no line; the sheet ends with two empty lines.
  ASSERT_EQ(lines.size(), net + 4);
  EXPECT_EQ(lines[net + 2], "");
  EXPECT_EQ(lines[net + 3], "");
}

TEST_F(TeamStatsSheet, EntriesStopAtTheGamesAndAtTwentySix) {
  auto lines = Sheet(6);
  // With six games the separators at 15 and 20, which would carry games 8 and 13, stay empty.
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[20], "");
  lines = Sheet(30);
  EXPECT_EQ(lines[33].substr(47), "game 26");  // line 26: punt return average
  EXPECT_EQ(lines[33].substr(0, 11), "        Ave");
  for (const auto& l : lines) EXPECT_EQ(l.find("game 27"), std::string::npos);
}

TEST_F(TeamStatsSheet, TitleChallengesAndTheQuarterLine) {
  auto& t = slots.SlotTeams[1];
  // A nickname equal to the city is printed once, and a tie adds a third figure to the record.
  t.Nickname = t.City, t.Tied = 1;
  slots.SlotTeamMisc[1].ChallengesUsed[kSeasonElement] = 3;
  slots.SlotTeamMisc[1].ChallengesWon[kSeasonElement] = 1;
  auto lines = Sheet(0);
  EXPECT_EQ(lines[0], "2007 Chicago   9-5-1");
  EXPECT_EQ(lines[lines.size() - 3], " Challenges      1/3");
  // A 13-letter city: the year and city reach column 18, so the figures start on the next line.
  t.City = FixedText("San Francisco", 15), t.Nickname = t.City;
  lines = Sheet(0);
  EXPECT_EQ(lines[3], "2007 San Francisco");
  // The figures keep their columns behind 17 blanks, and the opponent's line moves down by one.
  EXPECT_EQ(lines[4], std::string(17, ' ') + "   70   80   60   87    3    300");
  EXPECT_EQ(lines[5].substr(0, 8), "Opponent");

  // Without games the title still stands, but one sentence replaces all the figures.
  slots.GamesPlayed[1] = 0;
  EXPECT_EQ(Sheet(0), (std::vector<std::string>{"2007 San Francisco   9-5-1", "", "No games played"}));
}

}  // namespace
}  // namespace huddle
