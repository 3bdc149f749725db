/*
 * Checks the quarterback, receiving and rushing analyses of one team. Each listed player gets a
 * block made of a heading, one line per category, a Totals line and an empty line, so the tests
 * can address lines by offset. Category figures and season figures are set separately in team slot
 * 1, which shows which of the two a line is read from. They must be in place before the report is
 * called.
 */
#include "teamreports/situation_analyses.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"

namespace huddle {
namespace {

class SituationAnalyses : public ::testing::Test {
 protected:
  static constexpr int kTeam = 7;
  void SetUp() override {
    auto& t = slots.SlotTeams[1];
    t.SeasonYear = 2007, t.City = FixedText("Chicago", 15);
  }
  // Places start at 1. The team can be given to put a player outside the report.
  int Add(const std::string& name, const std::string& off, int team = kTeam) {
    const auto p = static_cast<size_t>(++count);
    slots.SlotPlayers[1][p].Team = static_cast<uint8_t>(team);
    slots.SlotPlayers[1][p].OffensePosition = FixedText(off, 5);
    slots.SlotPlayers[1][p].ShortName = FixedText(name, 10);
    return count;
  }
  StatLine& Season(int p) { return slots.SlotStats[kSeasonStats][1][static_cast<size_t>(p)]; }
  PassAnalysisLine& Pass(int p) { return slots.SlotPassAnalysis[1][static_cast<size_t>(p)]; }
  RunRecAnalysisLine& RunRec(int p) { return slots.SlotRunRecAnalysis[1][static_cast<size_t>(p)]; }
  static std::vector<std::string> Trimmed(std::vector<std::string> lines) {
    for (auto& l : lines) l = std::string(RTrim(l));
    return lines;
  }

  TeamSlots slots;
  int count = 0;
};

TEST_F(SituationAnalyses, QuarterbacksByAttemptsWithCategoryRatings) {
  Add("Backup", "QB");
  const int starter = Add("Starter", "QB");
  Add("Stranger", "QB", kTeam + 1);
  // No touchdowns or interceptions are set here, although category 2 below has some. The zeros in
  // the Totals line therefore show that it is read from the season line and not summed from the
  // categories.
  Season(starter).PassAttempts = 20, Season(starter).Completions = 10, Season(starter).PassYards = 120;
  auto& a = Pass(starter);
  a.CategoryAttempts[1] = 3, a.CategoryCompletions[1] = 1, a.CategoryPassYards[1] = 15;
  a.CategoryAttempts[2] = 17, a.CategoryCompletions[2] = 9, a.CategoryPassYards[2] = 105,
  a.CategoryTouchdowns[2] = 1;
  a.CategoryInterceptions[2] = 2, a.CategorySacks[2] = 3;
  const auto lines = Trimmed(QBANALYSISREPORT(slots, 1, kTeam));
  // A block is 11 lines: heading, eight categories, totals, empty line. The second one thus starts
  // at index 13, and the other team's quarterback has none.
  ASSERT_EQ(lines.size(), 2 + 2 * 11u);
  EXPECT_EQ(lines[0], "2007 Chicago Quarterback Analysis");
  EXPECT_EQ(lines[2], " Starter     Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate");
  // 1 of 3 for 15 yards: 33.3 per cent, 15.0 a catch.
  EXPECT_EQ(lines[3], " Screen        3   1  33.3   15 15.0   0   0.0    0   0   0.0  50.7");
  // Two interceptions in 17 throws make that part 2.375 - 25 x 2 / 17 = -0.57, which counts as 0.
  // The others are 1.15, 0.79 and 1.18; their sum over 6, times 100, is 52.0.
  EXPECT_EQ(lines[4], " Short        17   9  52.9  105 11.7   2  11.8    3   1   5.9  52.0");
  EXPECT_EQ(lines[10], " 4th Qtr       0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
  // The season line rates through the player formula: 20 att, 10 cmp, 120 yds gives 68.8.
  EXPECT_EQ(lines[11], " Totals       20  10  50.0  120 12.0   0   0.0    0   0   0.0  68.8");
  EXPECT_EQ(lines[12], "");
  // A quarterback without a pass is listed with zeros.
  EXPECT_EQ(lines[13], " Backup      Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate");
  EXPECT_EQ(lines[22], " Totals        0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
}

TEST_F(SituationAnalyses, ReceiversWithTargetsAndRunnersByYards) {
  const int dropper = Add("Dropper", "WR");
  const int catcher = Add("Catcher", "TE");
  Season(dropper).TimesTargeted = 4;  // targets, no catch
  RunRec(dropper).CategoryTargets[3] = 4;
  Season(catcher).TimesTargeted = 10, Season(catcher).Receptions = 6, Season(catcher).ReceivingYards = 80;
  auto rec = Trimmed(RecANALYSISREPORT(slots, 1, kTeam));
  ASSERT_EQ(rec.size(), 2 + 2 * 11u);
  // Att is the number of targets: 6 catches of 10 make 60.0 per cent, and 80 yards over 6 catches
  // 13.3.
  EXPECT_EQ(rec[2], " Catcher     Rec Att    C%  Yds  Ave  TD");
  EXPECT_EQ(rec[11], " Totals        6  10  60.0   80 13.3   0");
  EXPECT_EQ(rec[13], " Dropper     Rec Att    C%  Yds  Ave  TD");
  // Category 3 is the third line below the heading at index 13.
  EXPECT_EQ(rec[16], " Medium        0   4   0.0    0  0.0   0");

  const int loser = Add("Loser", "RB");
  const int gainer = Add("Gainer", "RB");
  Season(loser).RushAttempts = 3, Season(loser).RushYards = -4;
  Season(gainer).RushAttempts = 10, Season(gainer).RushYards = 45;
  auto& r = RunRec(gainer);
  r.RunTypeAttempts[1] = 6, r.RunTypeYards[1] = 30, r.RunTypeGains[1] = 4;
  r.RunTypeAttempts[7] = 4, r.RunTypeYards[7] = 15, r.RunTypeGains[7] = 4;
  const auto run = Trimmed(RunAnalysisReport(slots, 1, kTeam));
  // Seven run kinds make this block one line shorter. Four players are in the slot by now, but the
  // two receivers have no rushes and get no block.
  ASSERT_EQ(run.size(), 2 + 2 * 10u);
  EXPECT_EQ(run[0], "2007 Chicago Rushing Analysis");
  EXPECT_EQ(run[2], " Gainer      Att Yards  Ave  Gain%  TD");
  EXPECT_EQ(run[3], " Dive          6   30   5.0   66.7   0");
  EXPECT_EQ(run[9], " Misc          4   15   3.8  100.0   0");
  // The season's Gain% counts the first six kinds only: 4 of 10.
  EXPECT_EQ(run[10], " Totals       10   45   4.5   40.0   0");
  EXPECT_EQ(run[12], " Loser       Att Yards  Ave  Gain%  TD");
  // A loss keeps its sign in the average, -4 / 3 = -1.3, and ranks below the gain of 45.
  EXPECT_EQ(run[20], " Totals        3   -4  -1.3    0.0   0");
}

}  // namespace
}  // namespace huddle
