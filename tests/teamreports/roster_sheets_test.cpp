/*
 * Checks the roster sheet, the salary sheet and two rating cell helpers against exact text. The
 * fixture fills team slot 1 by hand: Add puts a player at the next place and writes his record,
 * names and ratings under the same index, and the tests then overwrite single figures through Real
 * and Record. RosterPrint and SALARYREPORT read that slot, so figures must be set before a sheet
 * is built. Roster sections are found by their heading and checked by offset from it, which pins
 * the order and the empty lines as well as the text.
 */
#include "teamreports/roster_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/fixed_text.h"

namespace huddle {
namespace {

// Both cells are three characters wide but place the number differently. RatingCell keeps the last
// column for the plus sign, so 10 becomes "10 ", while ReceivingCell pushes the number to the
// right edge and gives " 10".
TEST(RosterSheetCells, RatingsAndReceiving) {
  EXPECT_EQ(RatingCell(12), "10+");
  EXPECT_EQ(RatingCell(10), "10 ");
  EXPECT_EQ(RatingCell(7), " 7 ");
  EXPECT_EQ(ReceivingCell(12), "10+");
  EXPECT_EQ(ReceivingCell(10), " 10");
  EXPECT_EQ(ReceivingCell(7), "  7");
}

class RosterSheets : public ::testing::Test {
 protected:
  static constexpr int kTeam = 7;
  void SetUp() override {
    auto& t = slots.SlotTeams[1];
    t.SeasonYear = 2007, t.City = FixedText("Chicago", 15), t.Nickname = FixedText("Bears", 15);
    t.CoachName = FixedText("Pat Coach", 20);
  }
  // Adds a player of the team at the next roster place and returns the place.
  int Add(const std::string& last, const std::string& off, const std::string& def = "",
          const std::string& special = "") {
    // The count is raised before use, so places run from 1 and place 0 stays empty.
    const auto p = static_cast<size_t>(++count);
    auto& r = slots.SlotPlayers[1][p];
    r.Team = kTeam, r.Durability = 5, r.RushingStyle = "P", r.ShortYardage = 3, r.Breakaway = 4;
    r.OffensePosition = FixedText(off, 5), r.DefensePosition = FixedText(def, 5);
    r.SpecialPosition = FixedText(special, 5);
    slots.SlotLastNames[1][p] = last;
    slots.SlotFirstNames[1][p] = "Al";
    auto& g = slots.SlotRatings[1][p];
    g.RunBlock = 5, g.PassBlock = 4, g.TotalDefense = 6, g.RunDefense = 6, g.PassDefense = 5, g.PassRush = 4;
    g.Receiving = 3, g.Contract = "2009 F";
    return count;
  }
  // Returns a reference into the slot, so a test can assign to it; p is the place that Add
  // returned.
  StatLine& Real(int p) { return slots.SlotStats[kRealStats][1][static_cast<size_t>(p)]; }
  PlayerRecord& Record(int p) { return slots.SlotPlayers[1][static_cast<size_t>(p)]; }
  // Trailing blanks are cut so that the expected lines need no padding. Leading and inner blanks
  // still count.
  std::vector<std::string> Roster() {
    auto lines = RosterPrint(slots, 1, kTeam);
    for (auto& l : lines) l = std::string(RTrim(l));
    return lines;
  }
  // Matches at the start of a line only, and returns lines.size() when nothing matches.
  static size_t Find(const std::vector<std::string>& lines, const std::string& start, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i].rfind(start, 0) == 0) return i;
    return lines.size();
  }

  TeamSlots slots;
  int count = 0;
};

TEST_F(RosterSheets, SectionsOrdersAndLines) {
  Add("Passer", "QB");
  Add("Twoway", "RB-WR");
  // Runner is added before Bigback but has 120 rushes to his 250, so the expected order cannot
  // come from the order of adding.
  const int rb1 = Add("Runner", "RB");
  const int rb2 = Add("Bigback", "RB");
  const int wr = Add("Catcher", "WR", "", "KR");
  const int centre = Add("Middle", "C");
  const int guard = Add("Pulling", "G");
  Add("Blocker", "T");
  Add("Cover", "", "CB");
  const int dt = Add("Tackle", "", "DT");
  const int kicker = Add("Boot", "", "", "K");
  const int other = Add("Elsewhere", "RB");
  Record(other).Team = kTeam + 1;  // another team's player is never listed
  Real(rb1).RushAttempts = 120, Real(rb1).RushYards = 480;
  Real(rb2).RushAttempts = 250, Real(rb2).RushYards = 1000, Real(rb2).RushLong = 54;
  Real(wr).Receptions = 60, Real(wr).ReceivingYards = 900, Real(wr).ReceivingLong = 70;
  Record(wr).Durability = 10;
  slots.SlotRatings[1][static_cast<size_t>(wr)].RunBlock = 12;
  slots.SlotRatings[1][static_cast<size_t>(centre)].RunBlock = 8;
  slots.SlotRatings[1][static_cast<size_t>(centre)].PassBlock = 7;
  // The guard is rated above the centre in both kinds of block, 10 and 10 against 8 and 7, yet is
  // listed after him, so the position weighs in the sort key too.
  slots.SlotRatings[1][static_cast<size_t>(guard)].RunBlock = 10;
  slots.SlotRatings[1][static_cast<size_t>(guard)].PassBlock = 10;
  Record(kicker).HolderFlag = 1;
  Real(dt).Sacks = 9;

  const auto lines = Roster();
  EXPECT_EQ(lines[0], "2007 Chicago Bears    Coach: Pat Coach");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "      Quarterbacks        Dur   Run Sho Bkwy Special");
  EXPECT_EQ(lines[3], "QB    Passer,Al            5     P   3   4");
  EXPECT_EQ(lines[4].substr(0, 15), "QB    Twoway,Al");
  EXPECT_EQ(lines[5], "");
  // Skill players: the two running backs by rushes, an empty line, the receiver, the RB-WR last.
  const size_t skill = Find(lines, "      Skill Players");
  ASSERT_LT(skill, lines.size());
  EXPECT_EQ(lines[skill + 1].substr(0, 16), "RB    Bigback,Al");
  // The 4.0 is 1000 yards over 250 rushes. Without a catch the receiving average prints as 0.0.
  EXPECT_EQ(lines[skill + 1],
            "RB    Bigback,Al            5   4   5   250 1000 54  4.0    3   0    0  0  0.0");
  EXPECT_EQ(lines[skill + 2].substr(0, 15), "RB    Runner,Al");
  EXPECT_EQ(lines[skill + 3], "");
  // A durability of 10 moves the rest of the line one column right; the return role is its
  // special text.
  EXPECT_EQ(lines[skill + 4],
            "WR    Catcher,Al           10+  4   10     0    0  0  0.0    3  60  900 70 15.0 KR");
  EXPECT_EQ(lines[skill + 5], "");
  EXPECT_EQ(lines[skill + 6].substr(0, 15), "RB-WR Twoway,Al");
  // Linemen: the centre's 17750 before the guard's 13000 (no gap of 5000), then the tackle's 6450.
  const size_t line = Find(lines, "      Lineman");
  EXPECT_EQ(lines[line + 1], "C     Middle,Al             8    7       5");
  EXPECT_EQ(lines[line + 2], "G     Pulling,Al           10   10       5");
  // The empty line marks the wide gap in the key: 17750 - 13000 = 4750 keeps the first two
  // together, 13000 - 6450 = 6550 splits off the tackle.
  EXPECT_EQ(lines[line + 3], "");
  EXPECT_EQ(lines[line + 4].substr(0, 15), "T     Blocker,A");
  // Defence: the tackle's group before the corner's.
  const size_t defence = Find(lines, "      Defense");
  EXPECT_EQ(lines[defence + 1], "DT    Tackle,Al              6       6    5    4       5     9    0");
  EXPECT_EQ(lines[defence + 2], "");
  EXPECT_EQ(lines[defence + 3].substr(0, 14), "CB    Cover,Al");
  EXPECT_EQ(lines[defence + 4], "");
  // Special teams: the kicker only, not the receiver who returns kicks.
  EXPECT_EQ(lines[defence + 5], "   Special Teams");
  EXPECT_EQ(lines[defence + 6], "K    Boot,Al");
  // The kicker's line ends the sheet; listing the receiver again for his KR role would make it
  // longer.
  EXPECT_EQ(lines.size(), defence + 7);
  for (const auto& l : lines) EXPECT_EQ(l.find("Elsewhere"), std::string::npos);
  // The RB-WR stands among the quarterbacks and the skill players; the kicker nowhere else.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Twoway") != std::string::npos; }),
            2);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Boot") != std::string::npos; }),
            1);
}

TEST_F(RosterSheets, NicknameEqualToTheCityIsWrittenOnce) {
  slots.SlotTeams[1].Nickname = FixedText("Chicago", 15);
  EXPECT_EQ(Roster()[0], "2007 Chicago    Coach: Pat Coach");
}

TEST_F(RosterSheets, SalarySheetByPayLargestFirst) {
  const int low = Add("Cheap", "WR");
  const int high = Add("Star", "QB", "", "H");
  const int none = Add("Nobody", "");
  const int other = Add("Elsewhere", "RB");
  // Salaries are held in thousands. The team's three add up to 300 + 1250 + 500 = 2050, printed as
  // 2,050,000, and the 9000 of the other team's player is left out.
  Record(low).Salary = 300, Record(high).Salary = 1250, Record(none).Salary = 500;
  Record(other).Team = kTeam + 1, Record(other).Salary = 9000;
  const auto lines = SALARYREPORT(slots, 1, kTeam);
  // Title, empty line, heading, three players, empty line, total. Unlike the roster, these lines
  // are compared untrimmed.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "2007 Chicago Salary Report");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " Off   Def   Spe   Player                     Salary       Contract");
  EXPECT_EQ(lines[3], " QB    -     H     Star, Al                1,250,000         2009 F");
  // A player without any position keeps his line, with a dash in each position column.
  EXPECT_EQ(lines[4], " -     -     -     Nobody, Al                500,000         2009 F");
  EXPECT_EQ(lines[5].substr(0, 19), " WR    -     -     ");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], " Total Payroll:   2,050,000");
}

}  // namespace
}  // namespace huddle
