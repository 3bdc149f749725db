/*
 * Puts one team's lineup, ratings and statistics in place by hand, has AddAnalysisTeam sum them
 * per formation, and compares the text cells AnalysisGrid makes of the result. Row 0 of the grid
 * holds the headings, so the team is read from row 1. The ranking tests skip the summing: they
 * build a FormationAnalysis directly and look at the order RankAnalysis leaves its teams in.
 */
#include "teamreports/formation_analysis.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/lineups.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

class FormationAnalysisTest : public ::testing::Test {
 protected:
  // Player p in slot s of offensive formation 1 (and of defensive formation 1).
  void Place(int s, int p, const std::string& name) {
    // Both lineups get the same player, so a test picks the side through AnalysisSide alone. The
    // blanks padding the name must not show in the stars cell: "Stone   " rated 10 reads
    // "Stone(10)", then three blanks of the cell's own.
    slots->lineups.OffenseLineup[1][1][s] = static_cast<uint8_t>(p);
    slots->lineups.DefenseLineup[1][1][s] = static_cast<uint8_t>(p);
    slots->SlotPlayers[1][static_cast<size_t>(p)].ShortName = name + "   ";
  }
  PlayerRatings& Ratings(int p) { return slots->SlotRatings[1][static_cast<size_t>(p)]; }
  StatLine& Real(int p) { return slots->SlotStats[kRealStats][1][static_cast<size_t>(p)]; }
  std::vector<std::string> OffenseRow() {
    FormationAnalysis analysis;
    analysis.Side = AnalysisSide::Offense;
    AddAnalysisTeam(analysis, *slots, 7, "Town");
    return AnalysisGrid(analysis)[1];
  }

  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
};

TEST_F(FormationAnalysisTest, BlockerIsAStarWhenHisRoundedMeanIsAboveEight) {
  struct Case {
    int run, pass;
    std::string stars;
  };
  const Case cases[] = {
      {9, 8, ""},               // 8.5 goes to the even 8
      {10, 9, "Stone(10)   "},  // 9.5 goes to the even 10
      {9, 9, "Stone(9)   "},
      {8, 8, ""},
  };
  // OffenseRow starts a fresh analysis on each pass, so the stars of one case cannot run into the
  // next.
  for (const Case& c : cases) {
    Place(9, 12, "Stone");
    Ratings(12).RunBlock = static_cast<uint8_t>(c.run);
    Ratings(12).PassBlock = static_cast<uint8_t>(c.pass);
    EXPECT_EQ(OffenseRow()[8], c.stars) << c.run << "/" << c.pass;
  }
}

TEST_F(FormationAnalysisTest, StarsOfEverySlotInSlotOrderAndBlockingSums) {
  Place(2, 20, "Back");  // a back counts too, for the run block only
  Place(8, 21, "Guard");
  for (int p : {20, 21}) {
    Ratings(p).RunBlock = 10;
    Ratings(p).PassBlock = 10;
  }
  const auto row = OffenseRow();
  EXPECT_EQ(row[1], "20");
  EXPECT_EQ(row[2], "10");
  EXPECT_EQ(row[8], "Back(10)   Guard(10)   ");
}

TEST_F(FormationAnalysisTest, AveragesDivideByTheCountPlusOne) {
  Place(1, 30, "Runner");
  Real(30).RushAttempts = 9;
  Real(30).RushYards = 100;
  Real(30).Receptions = 3;
  Real(30).ReceivingYards = 10;
  // 100 / (9 + 1) = 10.0 yards a run and 10 / (3 + 1) = 2.5 yards a catch, while the counts show
  // as they are.
  const auto row = OffenseRow();
  EXPECT_EQ(row[4], "9");
  EXPECT_EQ(row[5], "10.0");
  EXPECT_EQ(row[6], "3");
  EXPECT_EQ(row[7], "2.5");
}

TEST_F(FormationAnalysisTest, FormationWithoutRunsOrPassesShowsZeros) {
  Place(kQuarterbackSlot, 40, "Passer");  // no attempts
  // The one added to the count also keeps the division defined here: 0 / (0 + 1).
  const auto row = OffenseRow();
  EXPECT_EQ(row[3], "0.0");
  EXPECT_EQ(row[4], "0");
  EXPECT_EQ(row[5], "0.0");
}

TEST_F(FormationAnalysisTest, DefensiveSumsPastAByteShowTheirWholeValue) {
  for (int s = 1; s <= kFormationSlots; ++s) {
    Place(s, s, "D" + std::to_string(s));
    Real(s).Interceptions = 40;
    // Eleven slots give 11 x 40 = 440 interceptions, past the 255 a byte holds, and 10 x 5 + 9 =
    // 59 for defence.
    Ratings(s).TotalDefense = s == 3 ? 9 : 5;
  }
  FormationAnalysis analysis;
  analysis.Side = AnalysisSide::Defense;
  AddAnalysisTeam(analysis, *slots, 1, "Town");
  const auto row = AnalysisGrid(analysis)[1];
  EXPECT_EQ(row[5], "440");
  EXPECT_EQ(row[1], "59");
  EXPECT_EQ(row[7], "D3(9)   ");
}

// Three teams whose first figure of formation 1 is given.
FormationAnalysis Teams(std::initializer_list<std::pair<const char*, double>> teams) {
  FormationAnalysis analysis;
  analysis.Side = AnalysisSide::Offense;
  int location = 0;
  for (const auto& [city, figure] : teams) {
    AnalysisTeam team{++location, city, std::vector<FormationFigures>(13)};
    for (auto& f : team.Formations) f.Values.assign(7, 0.0);
    // The seven values fill grid columns 1 to 7, between city and stars, so ranking by column 1
    // compares Values[0].
    team.Formations[1].Values[0] = figure;
    team.Formations[1].Stars = std::string("z") + city;
    analysis.Teams.push_back(team);
  }
  return analysis;
}

std::string Order(const FormationAnalysis& analysis) {
  std::string order;
  for (const auto& t : analysis.Teams) order += t.City;
  return order;
}

TEST(FormationRankingTest, ExchangeRankingLargestFirstAndNotStable) {
  FormationAnalysis analysis = Teams({{"A", 5}, {"B", 5}, {"C", 7}});
  // C changes places with A directly, which puts A behind B although both have 5. The second call
  // finds nothing larger further back and moves no team.
  RankAnalysis(analysis, 1);
  EXPECT_EQ(Order(analysis), "CBA");
  RankAnalysis(analysis, 1);
  EXPECT_EQ(Order(analysis), "CBA");
  // A column where all are equal keeps the order the last ranking left.
  RankAnalysis(analysis, 2);
  EXPECT_EQ(Order(analysis), "CBA");
}

TEST(FormationRankingTest, CityAndStarColumnsLeaveTheOrder) {
  for (int column : {0, 8}) {
    // The figures rise from A to C, so ranking by them would give CBA.
    FormationAnalysis analysis = Teams({{"A", 1}, {"B", 2}, {"C", 3}});
    RankAnalysis(analysis, column);
    EXPECT_EQ(Order(analysis), "ABC") << column;
  }
}

TEST(FormationRankingTest, GridHeadingsAndColumnsOfBothSides) {
  FormationAnalysis offense = Teams({{"A", 1}});
  const auto grid = AnalysisGrid(offense);
  ASSERT_EQ(grid.size(), 2u);
  EXPECT_EQ(grid[0].front(), "Offense");
  EXPECT_EQ(grid[0].back(), "Star Offensive Linemen");
  EXPECT_EQ(grid[1].size(), 9u);
  EXPECT_EQ(grid[1][0], "A");
  EXPECT_EQ(grid[1][8], "zA");
  // City, seven figures and stars make nine columns for the offence; the defence has one fewer, so
  // a column number does not carry over between sides.
  EXPECT_EQ(AnalysisColumns(AnalysisSide::Defense).size(), 8u);
  EXPECT_EQ(AnalysisColumns(AnalysisSide::Defense).back().Heading, std::string("Star Defensive Players"));
}

}  // namespace
}  // namespace huddle
