/*
 * Compares the tables that BuildVocabulary fills with values written out in full: formation names,
 * player counts and slot positions for offence and defence, injury names and statistics
 * categories. The fixture builds new tables before each test, so the tests don't depend on one
 * another. Formations, slots and categories are numbered from 1, while injury codes start at 0.
 * Building twice over the same tables must leave them equal to the first result.
 */
#include "league/vocabulary.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace huddle {
namespace {

// The table is indexed by slot first and formation second, so this walks one formation's column
// through slots 1 to 11 and joins the positions with single blanks, ready to compare with one
// string.
std::string OffenseSlots(const Tables& t, size_t formation) {
  std::string out;
  for (size_t slot = 1; slot <= 11; ++slot)
    out += (slot > 1 ? " " : "") + std::string(t.OffenseSlotPositions[slot][formation]);
  return out;
}

std::string DefenseSlots(const Tables& t, size_t formation) {
  std::string out;
  for (size_t slot = 1; slot <= 11; ++slot)
    out += (slot > 1 ? " " : "") + std::string(t.DefenseSlotPositions[slot][formation]);
  return out;
}

class VocabularyTest : public testing::Test {
 protected:
  // The tables object is made by the member initializer, which runs before SetUp, so it exists
  // when it is filled here.
  void SetUp() override { BuildVocabulary(*tables); }
  std::unique_ptr<Tables> tables = std::make_unique<Tables>();
};

TEST_F(VocabularyTest, OffensiveFormations) {
  struct Case {
    size_t formation;
    const char* name;
    int backs, receivers, tightEnds;
    const char* slots;
  };
  // The slots keep one order in all rows: backs, receivers, tight ends, then the quarterback in
  // slot 6 and the line in 7 to 11. Formation 9 with 2, 1 and 2 therefore reads RB RB WR TE TE
  // before the QB.
  const Case cases[] = {
      {1, "Pro Basic 1", 2, 2, 1, "RB RB WR WR TE QB T G C G T"},
      {2, "Pro Basic 2", 2, 2, 1, "RB RB WR WR TE QB T G C G T"},
      {3, "Pro Basic 3", 2, 2, 1, "RB RB WR WR TE QB T G C G T"},
      {4, "3 Wide - 1 Rb", 1, 3, 1, "RB WR WR WR TE QB T G C G T"},
      {5, "3 Wide - 2 Rb", 2, 3, 0, "RB RB WR WR WR QB T G C G T"},
      {6, "4 Wide", 1, 4, 0, "RB WR WR WR WR QB T G C G T"},
      {7, "5 Wide", 0, 5, 0, "WR WR WR WR WR QB T G C G T"},
      {8, "Dbl TE - 1 Rb", 1, 2, 2, "RB WR WR TE TE QB T G C G T"},
      {9, "Dbl TE - 2 Rb", 2, 1, 2, "RB RB WR TE TE QB T G C G T"},
      {10, "Triple TE", 1, 1, 3, "RB WR TE TE TE QB T G C G T"},
      {11, "Fullhouse", 3, 1, 1, "RB RB RB WR TE QB T G C G T"},
      {12, "Pro Blowout", 2, 2, 1, "RB RB WR WR TE QB T G C G T"},
      // 13..15 have formation 1's shape and no name.
      {13, "", 2, 2, 1, "RB RB WR WR TE QB T G C G T"},
      {14, "", 2, 2, 1, "RB RB WR WR TE QB T G C G T"},
      {15, "", 2, 2, 1, "RB RB WR WR TE QB T G C G T"},
  };
  const Tables& t = *tables;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation);
    // For 13 to 15 only the counts and the slots are compared; the name table isn't read there.
    if (c.formation <= 12) {
      EXPECT_EQ(t.OffenseFormationNames[c.formation], c.name);
    }
    EXPECT_EQ(t.FormationBacks[c.formation], c.backs);
    EXPECT_EQ(t.FormationReceivers[c.formation], c.receivers);
    EXPECT_EQ(t.FormationTightEnds[c.formation], c.tightEnds);
    // Eleven players less the quarterback and five linemen leave five to share among the three
    // counts.
    EXPECT_EQ(
        t.FormationBacks[c.formation] + t.FormationReceivers[c.formation] + t.FormationTightEnds[c.formation],
        5);
    EXPECT_EQ(OffenseSlots(t, c.formation), c.slots);
  }
}

TEST_F(VocabularyTest, DefensiveFormations) {
  struct Case {
    size_t formation;
    const char* name;
    int linemen, linebackers, backs;
    const char* slots;
  };
  // The three counts add up to eleven in each row, and the slots list linemen, linebackers and
  // backs in that order. "3-1 Quarter" has 3 linemen and 1 linebacker, which leaves 7 backs in
  // slots 5 to 11. Unlike the offence, all fifteen have a name.
  const Case cases[] = {
      {1, "4-3 Basic", 4, 3, 4, "DE DE DT DT OLB ILB OLB CB CB S S"},
      {2, "3-4 Basic", 3, 4, 4, "DE DE DT OLB ILB ILB OLB CB CB S S"},
      {3, "5-2 Basic", 5, 2, 4, "DE DE DT DT DL LB LB CB CB S S"},
      {4, "3-3 Nickel", 3, 3, 5, "DE DE DT OLB ILB OLB CB CB S S DB"},
      {5, "4-2 Nickel", 4, 2, 5, "DE DE DT DT LB LB CB CB S S DB"},
      {6, "5-1 Nickel", 5, 1, 5, "DE DE DT DT DL LB CB CB S S DB"},
      {7, "3-2 Dime", 3, 2, 6, "DE DE DT LB LB CB CB S S DB DB"},
      {8, "4-1 Dime", 4, 1, 6, "DE DE DT DT LB CB CB S S DB DB"},
      {9, "3-1 Quarter", 3, 1, 7, "DE DE DT LB CB CB S S DB DB DB"},
      {10, "5-3 Stack", 5, 3, 3, "DE DE DT DT DL OLB ILB OLB CB S DB"},
      {11, "5-4 Stack", 5, 4, 2, "DE DE DT DT DL OLB ILB ILB OLB CB S"},
      {12, "6-2 Stack", 6, 2, 3, "DE DE DT DT DL DL LB LB CB S DB"},
      {13, "6-3 Stack", 6, 3, 2, "DE DE DT DT DL DL OLB ILB OLB CB S"},
      {14, "4-3 Blowout", 4, 3, 4, "DE DE DT DT OLB ILB OLB CB CB S S"},
      {15, "3-4 Blowout", 3, 4, 4, "DE DE DT OLB ILB ILB OLB CB CB S S"},
  };
  const Tables& t = *tables;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation);
    EXPECT_EQ(t.DefenseFormationNames[c.formation], c.name);
    EXPECT_EQ(t.FormationLinemen[c.formation], c.linemen);
    EXPECT_EQ(t.FormationLinebackers[c.formation], c.linebackers);
    EXPECT_EQ(t.FormationDefensiveBacks[c.formation], c.backs);
    EXPECT_EQ(DefenseSlots(t, c.formation), c.slots);
  }
}

TEST_F(VocabularyTest, InjuryNamesAndStatisticsCategories) {
  const Tables& t = *tables;
  struct Case {
    int code;
    const char* name;
  };
  // A sample that takes in both ends of the code range, 0 and 92.
  const Case named[] = {{0, "shaken"},      {3, "hamstring"},    {7, "stinger"},    {12, "arm"},
                        {51, "intestinal"}, {58, "hip pointer"}, {59, "calf"},      {80, "knee"},
                        {90, "achilles"},   {91, "ACL"},         {92, "concussion"}};
  for (const Case& c : named) EXPECT_EQ(InjuryName(t, c.code), c.name) << c.code;
  int namedCount = 0;
  // Counting over the whole range catches a name added or lost outside the sample: 35 of the 93
  // codes have one and 58 give an empty text.
  for (int code = 0; code <= 92; ++code) namedCount += InjuryName(t, code).empty() ? 0 : 1;
  EXPECT_EQ(namedCount, 35);
  // Gaps between named codes, codes past the end and a negative code all give an empty text, so
  // the lookup has to check its range before it reads.
  for (int code : {13, 30, 50, 60, 79, 93, 200, -1}) EXPECT_EQ(InjuryName(t, code), "") << code;

  EXPECT_EQ(t.StatCategoryNames[1], "Rushing Att");
  EXPECT_EQ(t.StatCategoryNames[30], "Passing Sacks");
  EXPECT_EQ(t.StatCategoryNames[63], "Punt Long");
  // Entry 0 is skipped, as categories start at 1. A set drops repeats, so a name used twice would
  // lower the size. One blank entry would still count as a distinct text, hence the separate check
  // below.
  std::set<std::string> distinct(t.StatCategoryNames.begin() + 1, t.StatCategoryNames.end());
  EXPECT_EQ(distinct.size(), 63u);
  EXPECT_EQ(distinct.count(""), 0u);
}

TEST_F(VocabularyTest, ASecondBuildChangesNothing) {
  // The copy is taken before the second build. A build that added to what was already there,
  // instead of setting it, would make the two differ.
  auto first = std::make_unique<Tables>(*tables);
  BuildVocabulary(*tables);
  EXPECT_TRUE(*first == *tables);
}

}  // namespace
}  // namespace huddle
