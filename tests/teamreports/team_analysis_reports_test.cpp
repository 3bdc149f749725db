/*
 * Checks the offence analysis, formation strength, blocking, penalty and depth chart reports of
 * one team as trimmed text. The vocabulary tables are built first, because positions and formation
 * names are looked up in them. Players are then added to team slot 1 and given statistics and
 * ratings. The formation and depth reports work on lineups, so their tests call
 * LoadLineupsFromRatings after the slot numbers are set and before the report is made.
 */
#include "teamreports/team_analysis_reports.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "league/vocabulary.h"
#include "model/lineups.h"

namespace huddle {
namespace {

class TeamAnalysisReports : public ::testing::Test {
 protected:
  static constexpr int kTeam = 7;
  void SetUp() override {
    // Has to run before a test takes wanted positions or formation names from the tables.
    BuildVocabulary(tables);
    auto& t = slots.SlotTeams[1];
    t.SeasonYear = 2007, t.City = FixedText("Chicago", 15);
  }
  int Add(const std::string& last, const std::string& off, const std::string& def = "",
          const std::string& special = "") {
    const auto p = static_cast<size_t>(++count);
    auto& r = slots.SlotPlayers[1][p];
    r.Team = kTeam, r.RushingStyle = "I", r.ShortYardage = 3, r.Breakaway = 4;
    r.OffensePosition = FixedText(off, 5), r.DefensePosition = FixedText(def, 5);
    r.SpecialPosition = FixedText(special, 5), r.ShortName = FixedText(last, 10);
    slots.SlotLastNames[1][p] = last;
    slots.SlotFirstNames[1][p] = "Al";
    slots.SlotShortNames[1][p] = last;
    return count;
  }
  StatLine& Real(int p) { return slots.SlotStats[kRealStats][1][static_cast<size_t>(p)]; }
  PlayerRatings& Ratings(int p) { return slots.SlotRatings[1][static_cast<size_t>(p)]; }
  static std::vector<std::string> Trimmed(std::vector<std::string> lines) {
    for (auto& l : lines) l = std::string(RTrim(l));
    return lines;
  }

  Tables tables;
  TeamSlots slots;
  int count = 0;
};

TEST_F(TeamAnalysisReports, OffenceAnalysisListsRunnersAndReceivers) {
  const int back = Add("Runner", "RB");
  const int returner = Add("Returner", "", "", "KR");
  const int receiver = Add("Catcher", "WR");
  const int nobody = Add("Nobody", "");
  // 200 rushes in 16 games give the 12.5 in the last column, and 900 yards over 200 rushes the
  // 4.5.
  Real(back).Games = 16, Real(back).RushAttempts = 200, Real(back).RushYards = 900, Real(back).RushLong = 40;
  Real(back).RushTouchdowns = 8;
  // This adjustment is printed in the Key column; the catch adjustment further down is printed
  // under Doubled.
  slots.SlotRunAdjust[1][static_cast<size_t>(back)] = 1.5;
  Real(returner).RushAttempts = 3, Real(returner).RushYards = 12;  // a returner who ran
  Real(receiver).Receptions = 50, Real(receiver).ReceivingYards = 700, Real(receiver).ReceivingLong = 60;
  Ratings(receiver).Receiving = 12;
  slots.SlotCatchAdjust[1][static_cast<size_t>(receiver)] = 2;
  Real(nobody).RushAttempts = 9;  // no position at all: not listed
  const auto lines = Trimmed(OffenseAnalysisReport(slots, 1, kTeam));
  // A player appears in a part only with figures for it: the back has no catches and is missing
  // from the receivers, and the receiver has no rushes.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "2007 Chicago Offensive Analysis");
  EXPECT_EQ(lines[2], "      Rushing              Att  Yds Lg  Ave Td   Type Short Break   Key  Att/G");
  EXPECT_EQ(lines[3], "RB  Runner,Al              200  900 40  4.5  8     In   3     4     1.5   12.5");
  // The returner is listed under his return role; without games his attempts per game are 0.0.
  EXPECT_EQ(lines[4], "KR  Returner,Al              3   12  0  4.0  0     In   3     4     0.0    0.0");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "      Receiving             No  Yds Lg  Ave Td   Rate  Doubled   No/G");
  EXPECT_EQ(lines[7], "WR  Catcher,Al              50  700 60 14.0  0   10+      2.0     0.0");
}

TEST_F(TeamAnalysisReports, FormationSumsCountPlayersOutOfPositionHalf) {
  // Offensive formation 1 filled slot by slot with the wanted positions, except a guard in slot 7
  // (a tackle's); every blocker rated 8 for the run and 6 for the pass.
  for (int s = 1; s <= kFormationSlots; ++s) {
    // The table is indexed by slot first and by formation second.
    const std::string wanted(tables.OffenseSlotPositions[static_cast<size_t>(s)][1]);
    const int p = Add("Off" + std::to_string(s), s == 7 ? "G" : wanted);
    Ratings(p).RunBlock = 8, Ratings(p).PassBlock = 6;
    // Here the index is the formation and the value the slot, the reverse of the table lookup
    // above.
    Ratings(p).OffenseSlots[1] = static_cast<uint8_t>(s);
  }
  // Defensive formation 1 (4-3): linemen rush 6, linebackers 3 except the one in slot 6, backs 0;
  // everyone covers 4 and stops the run 5.
  ASSERT_EQ(tables.FormationLinemen[1], 4);
  // The expected sums rest on this split: slots 1-4 are linemen, 5-7 linebackers and 8-11 backs.
  ASSERT_EQ(tables.FormationLinebackers[1], 3);
  for (int s = 1; s <= kFormationSlots; ++s) {
    const int p = Add("Def" + std::to_string(s), "", std::string(tables.DefenseSlotPositions[static_cast<size_t>(s)][1]));
    // Slot 6 gets 0, which leaves slots 5 and 7 as the linebackers who rush.
    Ratings(p).PassRush = static_cast<uint8_t>(s <= 4 ? 6 : (s <= 7 && s != 6) ? 3 : 0);
    Ratings(p).PassDefense = 4, Ratings(p).RunDefense = 5;
    Ratings(p).DefenseSlots[1] = static_cast<uint8_t>(s);
  }
  // Turns the slot numbers in the ratings into lineups, so it has to follow both loops.
  LoadLineupsFromRatings(slots, 1);
  const auto lines = Trimmed(FormationAnalysisReport(slots, tables, 1));
  // Title, empty line, heading, 12 offensive formations, empty line, heading, 15 defensive
  // formations.
  ASSERT_EQ(lines.size(), 2 + 1 + 12 + 1 + 1 + 15u);
  EXPECT_EQ(lines[0], "2007 Chicago Formation Analysis");
  EXPECT_EQ(lines[2], "Offense         Run Block  Pass Block");
  // Line: four full blockers and the guard's half; the lineup adds the six others.
  EXPECT_EQ(lines[3], FixedText(tables.OffenseFormationNames[1], 18) + "36-84       27-63");
  EXPECT_EQ(lines[16], "Defense            Run    Sack    Pass");
  // Sack: slots 1-4 of 24 in 30; pass: slots 8-11 and the non-rusher in slot 6 (20) of slots 5-11.
  EXPECT_EQ(lines[17], FixedText(tables.DefenseFormationNames[1], 20) + "55   24-30   20-28");
}

TEST_F(TeamAnalysisReports, BlockingAndPenaltiesFromTheSeasonLists) {
  const int a = Add("Lineman", "G");
  const int b = Add("Flagged", "T");
  auto& line = slots.SlotPassAnalysis[1][static_cast<size_t>(a)];
  line.BigHoles = 12, line.BadRuns = 3, line.SacksAllowed = 1;
  slots.SlotPassAnalysis[1][static_cast<size_t>(b)].PlayerPenalties = 4;
  slots.SlotPassAnalysis[1][static_cast<size_t>(b)].PlayerPenaltyYards = 35;
  // With set 1 both reports stop after two heading lines although places are passed; with set 2
  // they list them. The figures stay in team slot 1 both times.
  for (const int set : {1, 2}) {
    const auto blocking = Trimmed(BlockingReport(slots, 1, set, {a}));
    // The list given decides the order, so the player added second is printed first.
    const auto penalties = Trimmed(PenaltyReport(slots, 1, set, {b, a}));
    EXPECT_EQ(blocking[0], "2007 Chicago Blocking");
    EXPECT_EQ(blocking[1], "              Big Holes   Bad Runs   Sacks Allowed");
    EXPECT_EQ(penalties[0], "2007 Chicago Penalties");
    EXPECT_EQ(penalties[1], "Penalties        No Yards");
    if (set == 1) {
      EXPECT_EQ(blocking.size(), 2u);
      EXPECT_EQ(penalties.size(), 2u);
      continue;
    }
    ASSERT_EQ(blocking.size(), 3u);
    EXPECT_EQ(blocking[2], "Lineman          12           3           1");
    ASSERT_EQ(penalties.size(), 4u);
    EXPECT_EQ(penalties[2], "Flagged           4   35");
    EXPECT_EQ(penalties[3], "Lineman                0");  // no penalties: blanks, not 0
  }
}

TEST_F(TeamAnalysisReports, DepthChartsThreeFormationsAbreast) {
  const int qb = Add("Passer", "QB");
  // He gets a slot in formation 2 and in no other, so his name shows in the middle column alone.
  Ratings(qb).OffenseSlots[2] = 6;
  LoadLineupsFromRatings(slots, 1);
  const auto offence = Trimmed(OffenseDepthReport(slots, tables, 1));
  // Twelve formations, three abreast, make four groups of 14 lines: the names, 11 slots and two
  // empty lines.
  ASSERT_EQ(offence.size(), 2 + 4 * 14u);
  EXPECT_EQ(offence[0], "Chicago Offensive Depth");
  EXPECT_EQ(offence[2], FixedText(tables.OffenseFormationNames[1], 31) +
                            FixedText(tables.OffenseFormationNames[2], 32) + tables.OffenseFormationNames[3]);
  // Slot 6 of the first group is at index 2 + 6. A slot without a player still shows its position.
  EXPECT_EQ(offence[8], FixedText("QB", 31) + "QB  Passer                      QB");
  EXPECT_EQ(offence[14], "");
  EXPECT_EQ(offence[15], "");
  const auto defence = Trimmed(DefenseDepthReport(slots, tables, 1));
  // Fifteen formations make five groups of the same height.
  ASSERT_EQ(defence.size(), 2 + 5 * 14u);
  EXPECT_EQ(defence[0], "Chicago Defensive Depth");
  EXPECT_EQ(defence.back(), "");
}

}  // namespace
}  // namespace huddle
