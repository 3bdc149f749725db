/*
 * Checks the texts of the lineup lists and their rating labels, down to the single blank. A test
 * adds players to slot 1, writes their numbers into lineup places and compares the returned lines;
 * a place left at 0 gives its label and no name. In a formation, place n becomes line n - 1. The
 * last test recomputes the unit ratings and compares the texts handed back with them.
 */
#include "teams/lineup_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineup_session.h"
#include "model/lineups.h"

namespace huddle {
namespace {

using test::LineupSession;
using Lines = std::vector<std::string>;

TEST(LineupTexts, TheSpecialTeamList) {
  LineupSession t;
  // The blanks that pad a stored short name must not reach the line, while the label is set right
  // in four characters, as in "  FG" and " KR1".
  t.Add(2, "", "", "K").ShortName = "Kicker    ";
  t.Add(3, "WR", "", "KR").ShortName = "Fast Guy  ";
  t.Add(4, "C").ShortName = "Snap";
  t.L().FieldGoalKicker[1] = 2;
  t.L().KickoffKicker[1] = 2;
  t.L().KickReturners[1][2] = 3;
  t.L().LongSnapper[1] = 4;
  EXPECT_EQ(SpecialTeamLines(t.s.slots, 1), (Lines{"  FG Kicker", "  KO Kicker", "   P ", "  PR ", " KR1 ",
                                                   " KR2 Fast Guy", " KR3 ", "  LS Snap", " HLD "}));
}

TEST(LineupTexts, FormationPlacesAreLabelledByTheWantedPosition) {
  LineupSession t;
  t.Add(6, "QB").ShortName = "Passer    ";
  t.Add(9, "C");
  t.L().OffenseLineup[1][1][6] = 6;
  t.L().OffenseLineup[1][1][9] = 9;
  const Lines offense = OffenseLineupLines(t.s.slots, t.s.tables, 1, 1);
  ASSERT_EQ(offense.size(), 11u);
  EXPECT_EQ(offense[5], " QB Passer");
  EXPECT_EQ((Lines(offense.begin() + 6, offense.end())), (Lines{" LT ", " LG ", "  C P9", " RG ", " RT "}));
  EXPECT_EQ(offense[0], " RB ");

  t.Add(20, "", "DE");
  t.L().DefenseLineup[1][1][1] = 20;
  const Lines defense = DefenseLineupLines(t.s.slots, t.s.tables, 1, 1);
  ASSERT_EQ(defense.size(), 11u);
  EXPECT_EQ(defense[0], " DE P20");
  EXPECT_EQ(defense[5], "ILB ");
  EXPECT_EQ(defense[10], "  S ");
}

// The formation number goes in by reference and comes back as the one shown. Offence takes 1 to 12
// and defence 1 to 15, so 0, 13 and 16 turn into 1, while "S" leaves 40 alone and gives the nine
// special team lines.
TEST(LineupTexts, AFormationOutsideTheUnitsRangeShowsTheFirst) {
  LineupSession t;
  struct Case {
    std::string unit;
    int platoon;
    int shown;  // the formation shown and kept
    size_t lines;
  };
  const std::vector<Case> cases = {
      {"O", 12, 12, 11}, {"O", 13, 1, 11}, {"O", 0, 1, 11},
      {"D", 15, 15, 11}, {"D", 16, 1, 11}, {"S", 40, 40, 9},
  };
  for (const Case& c : cases) {
    int platoon = c.platoon;
    EXPECT_EQ(DisplayLineup(t.s.slots, t.s.tables, 1, c.unit, platoon).size(), c.lines)
        << c.unit << c.platoon;
    EXPECT_EQ(platoon, c.shown) << c.unit << c.platoon;
  }
}

TEST(LineupTexts, UnitRatingTexts) {
  UnitRatings units;
  units.OffenseRunBlocking[2][4] = 7;
  units.OffensePassBlocking[2][4] = 5;
  units.DefenseVsRun[2][15] = 7;
  units.DefenseVsPass[2][15] = 5;
  units.DefensePassRush[2][15] = 6;
  EXPECT_EQ(OffenseRatingText(units, 2, 4), "Run:7  Pass:5 ");
  EXPECT_EQ(DefenseRatingText(units, 2, 15), "Run:7  Pass:5  Rush:6 ");
  units.OffenseRunBlocking[2][4] = 123;
  units.OffensePassBlocking[2][4] = -4;
  EXPECT_EQ(OffenseRatingText(units, 2, 4), "Run:123  Pass:-4 ");
}

TEST(LineupTexts, RedoToolTipsRecomputesTheRatingsOnly) {
  LineupSession t;
  for (int p = 1; p <= 11; ++p) {
    t.Add(p, "OL", "DL");
    t.Ratings(p).RunBlock = 5;
    t.Ratings(p).PassBlock = 5;
    t.Ratings(p).RunDefense = 5;
  }
  // The line of formation 1 and the front of defence 1; everything else stays empty.
  for (int place = 7; place <= 11; ++place)
    t.L().OffensePlatoonSlot[1][1][static_cast<size_t>(place)] = static_cast<uint8_t>(place);
  for (int place = 1; place <= 4; ++place)
    t.L().DefensePlatoonSlot[1][1][static_cast<size_t>(place)] = static_cast<uint8_t>(place);
  BuildFormationLineups(t.s.slots, 1);
  t.L().Sidelined[1][3] = 1;
  // Marker values set after the lineups are built, so a change seen below comes from RedoToolTips.
  t.L().Units.OffensePassBlocking[1][1] = -99;
  t.L().Units.DefenseVsRun[1][1] = -99;

  const UnitRatingTexts texts = RedoToolTips(t.s, 1, 1, 1);
  const UnitRatings& u = t.L().Units;
  // Compared with the text of the recomputed ratings, so this pins the link between the two and
  // not the rating formula.
  EXPECT_EQ(texts.offense, OffenseRatingText(u, 1, 1));
  EXPECT_EQ(texts.defense, DefenseRatingText(u, 1, 1));
  EXPECT_NE(u.OffensePassBlocking[1][1], -99);
  EXPECT_NE(u.DefenseVsRun[1][1], -99);
  // No place was filled; outside a game the sideline marks are cleared.
  EXPECT_EQ(t.L().OffenseLineup[1][1][1], 0);
  EXPECT_EQ(t.L().DefenseLineup[1][1][5], 0);
  EXPECT_EQ(t.L().Sidelined[1][3], 0);
  // Offence 0 and defence 16 lie outside their ranges, and each gives an empty text here instead
  // of falling back to formation 1 as DisplayLineup does.
  EXPECT_EQ(RedoToolTips(t.s, 1, 0, 16).offense, "");
  EXPECT_EQ(RedoToolTips(t.s, 1, 0, 16).defense, "");
}

}  // namespace
}  // namespace huddle
