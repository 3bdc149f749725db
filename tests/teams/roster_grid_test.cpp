/*
 * Checks the roster grid, the defence formula and the payroll line against rosters built in
 * memory. Each test fills a RosterFixture, calls Build for one view and reads the resulting rows
 * back by player number or by order. Building a grid is not a pure read: some tests look into the
 * fixture's slots afterwards, because names, ratings and salaries may be written back there.
 */
#include "teams/roster_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "roster_fixture.h"

namespace huddle {
namespace {

using test::kTeam;
using test::RosterFixture;

// Shows slot 1 for team kTeam. With the defaults nobody is sidelined and the grid has its design
// width, so column widths come out unscaled.
RosterGrid Build(RosterFixture& f, int view, std::span<const uint8_t> sidelined = {},
                 int width = kGridDesignWidth) {
  return DisplayRosterGrid(f.slots, 1, kTeam, view, {f.rules, sidelined, width});
}

std::vector<int> Players(const RosterGrid& grid) {
  std::vector<int> players;
  for (const auto& row : grid.rows) players.push_back(row.player);
  return players;
}

// The pointer leads into the grid passed in and is valid only as long as that grid lives. A
// temporary grid will do when the row is read within the same full expression. Null means that the
// view does not list the player.
const RosterGridRow* RowOf(const RosterGrid& grid, int player) {
  for (const auto& row : grid.rows)
    if (row.player == player) return &row;
  return nullptr;
}

TEST(RosterGrid, EveryViewHasItsColumnsAndHiddenIndexColumn) {
  // Indexed by view number, 0 to 10. The counts include the two leading columns of width 0.
  const std::array<size_t, kRosterViews> columns = {26, 22, 9, 22, 22, 22, 20, 16, 8, 7, 8};
  RosterFixture f;
  // Offensive, defensive and special positions are mixed here, so that the row checks below have
  // players to work on in different kinds of view.
  f.Add(3, "Smith", "RB", "LB", "ALL").LongSnapperFlag = 1;
  f.Add(4, "Jones", "QB");
  f.Add(5, "Brown", "G", "DT", "K");
  f.Add(6, "White", "WR", "CB");
  for (int view = 0; view < kRosterViews; ++view) {
    const RosterGrid grid = Build(f, view);
    EXPECT_EQ(grid.titles.size(), columns[static_cast<size_t>(view)]) << view;
    EXPECT_EQ(grid.widths.size(), columns[static_cast<size_t>(view)]) << view;
    EXPECT_EQ(grid.widths[0], 0);
    EXPECT_EQ(grid.widths[1], 0);
    EXPECT_EQ(grid.titles[2], "Status");
    for (const auto& row : grid.rows) {
      EXPECT_EQ(row.cells.size(), grid.titles.size());
      EXPECT_EQ(row.cells[0], std::to_string(row.player));
    }
  }
}

TEST(RosterGrid, TwoPositionPlayersAppearInBothViews) {
  RosterFixture f;
  f.Add(1, "Edge", "", "DE-LB");
  f.Add(2, "Rover", "", "LB-S");
  f.Add(3, "Tackle", "", "DT");
  struct Case {
    int view;
    std::vector<int> players;
  };
  // Each half of a double position counts: DE-LB is listed in views 3 and 4, LB-S in views 4 and
  // 5, while the plain DT is in view 3 alone.
  const Case cases[] = {{3, {3, 1}}, {4, {1, 2}}, {5, {2}}};
  for (const auto& c : cases) {
    auto players = Players(Build(f, c.view));
    // Both lists are sorted first, because this test is about who is listed and not about the
    // order.
    std::sort(players.begin(), players.end());
    auto expected = c.players;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(players, expected) << c.view;
  }
}

TEST(RosterGrid, PlayerWithoutPositionsReturnsKicksAndNamelessBecomesNoname) {
  RosterFixture f;
  // All three positions are empty, yet view 7 still lists the player and gives him KR. The
  // replacement name is also stored in the player record and in both name tables of the slot, not
  // just shown in the cell.
  f.Add(9, "", "", "", "");
  const RosterGrid grid = Build(f, 7);
  ASSERT_EQ(Players(grid), std::vector<int>{9});
  EXPECT_EQ(grid.rows[0].cells[3], "KR");
  EXPECT_EQ(grid.rows[0].cells[4], "Noname");
  EXPECT_EQ(f.slots.SlotPlayers[1][9].ShortName, "Noname");
  EXPECT_EQ(f.slots.SlotShortNames[1][9], "Noname");
  EXPECT_EQ(f.slots.SlotLastNames[1][9], "Noname");
}

TEST(RosterGrid, StatusColumn) {
  RosterFixture f;
  // Injured and inactive at once: the injury wins, so the cell reads In-2 and not N/A.
  auto& hurt = f.Add(1, "Hurt", "RB");
  hurt.Injury = 2;
  hurt.Inactive = 99;
  f.Add(2, "Benched", "RB").Inactive = 99;
  f.Add(3, "Sitting", "RB");
  f.Add(4, "Ready", "RB");
  std::array<uint8_t, kSlotPlayerEntries> sidelined{};
  // The sidelined array is indexed by player number, so this entry concerns player 3 only.
  sidelined[3] = 1;
  const RosterGrid grid = Build(f, 0, sidelined);
  const std::pair<int, const char*> cases[] = {{1, "In-2"}, {2, "N/A"}, {3, "Out"}, {4, ""}};
  for (const auto& [player, status] : cases) {
    ASSERT_NE(RowOf(grid, player), nullptr);
    EXPECT_EQ(RowOf(grid, player)->cells[2], status) << player;
  }
}

// A value above 10 is shown as 10+, while exactly 10 stays a number. The mean follows the same
// rule: 11 and 10 average 10.5 and give 10+, 10 and 10 give 10.0, 4 and 5 give 4.5.
TEST(RosterGrid, RatingCaps) {
  RosterFixture f;
  f.Add(1, "Big", "G");
  f.Ratings(1).RunBlock = 11;
  f.Ratings(1).PassBlock = 10;
  f.Add(2, "Even", "T");
  f.Ratings(2).RunBlock = 10;
  f.Ratings(2).PassBlock = 10;
  f.Add(3, "Small", "C");
  f.Ratings(3).RunBlock = 4;
  f.Ratings(3).PassBlock = 5;
  const RosterGrid grid = Build(f, 2);
  struct Case {
    int player;
    const char* mean;
    const char* run;
    const char* pass;
  };
  const Case cases[] = {{1, "10+", "10+", "10"}, {2, "10.0", "10", "10"}, {3, "4.5", "4", "5"}};
  for (const auto& c : cases) {
    const auto* row = RowOf(grid, c.player);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells[5], c.mean) << c.player;
    EXPECT_EQ(row->cells[6], c.run) << c.player;
    EXPECT_EQ(row->cells[7], c.pass) << c.player;
  }
  // The guard first (3000 + 21), then the centre (2000 + 9), then the tackle (1000 + 20).
  EXPECT_EQ(Players(grid), (std::vector<int>{1, 3, 2}));
}

TEST(RosterGrid, PasserRatingOfTheRealLine) {
  RosterFixture f;
  struct Case {
    int att, comp, yds, td, ints;
    const char* rate;
  };
  // First line: the four parts are 1.5 for completions, 1.75 for yards, 2.0 for touchdowns and
  // 2.375 for no interceptions, together 7.625; divided by 6 and times 100 that is 127.1. In the
  // second line all four parts reach their limit of 2.375, which gives the highest possible
  // rating, 158.3. The third line has no attempts and must not divide by zero.
  const Case cases[] = {{10, 6, 100, 1, 0, "127.1"}, {10, 8, 130, 2, 0, "158.3"}, {0, 0, 0, 0, 0, "0.0"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int p = static_cast<int>(i) + 1;
    f.Add(p, "Qb" + std::to_string(p), "QB");
    auto& line = f.Real(p);
    line.PassAttempts = static_cast<int16_t>(cases[i].att);
    line.Completions = static_cast<int16_t>(cases[i].comp);
    line.PassYards = static_cast<int16_t>(cases[i].yds);
    line.PassTouchdowns = static_cast<uint8_t>(cases[i].td);
    line.PassInterceptions = static_cast<uint8_t>(cases[i].ints);
  }
  const RosterGrid grid = Build(f, 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto* row = RowOf(grid, static_cast<int>(i) + 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells[17], cases[i].rate) << i;
  }
  const auto* none = RowOf(grid, 3);
  EXPECT_EQ(none->cells[7], "0.0");  // completion percentage without attempts
  EXPECT_EQ(none->cells[9], "0.0");  // yards per attempt without a completion
}

// The sort key is made before the total is recomputed. Player 1 has the key 2003 from his old
// total of 3, although the cell and the record already show 10, so player 2 with an old total of 5
// comes first. Swapping the two steps would change the order.
TEST(RosterGrid, DefensiveLineAndBacksStoreTheRecomputedRatingButSortByTheOldOne) {
  RosterFixture f;
  f.Add(1, "Rusher", "", "DE");
  f.Ratings(1) = {};
  f.Ratings(1).RunDefense = 6;
  f.Ratings(1).PassDefense = 4;
  f.Ratings(1).PassRush = 10;
  f.Ratings(1).TotalDefense = 3;  // stale
  f.Add(2, "Other", "", "DE");
  f.Ratings(2).RunDefense = 5;
  f.Ratings(2).TotalDefense = 5;
  const RosterGrid grid = Build(f, 3);
  EXPECT_EQ(f.Ratings(1).TotalDefense, 10);
  EXPECT_EQ(RowOf(grid, 1)->cells[1], "2003");
  EXPECT_EQ(RowOf(grid, 1)->cells[5], "10");
  EXPECT_EQ(Players(grid), (std::vector<int>{2, 1}));
  // The linebacker view shows what is stored and does not recompute.
  f.Add(3, "Backer", "", "LB");
  f.Ratings(3).RunDefense = 9;
  f.Ratings(3).TotalDefense = 2;
  const RosterGrid lb = Build(f, 4);
  EXPECT_EQ(RowOf(lb, 3)->cells[5], "2");
  EXPECT_EQ(f.Ratings(3).TotalDefense, 2);
}

// A single rating above zero comes back unchanged, as 12 and 14 do. Several ratings give neither
// their sum nor their plain average: 4, 4 and 4 make 7, while 10, 10 and 30 make 22. The result is
// not capped at 10.
TEST(RosterGrid, OverallDefense) {
  struct Case {
    int run, pass, rush, overall;
  };
  const Case cases[] = {{6, 4, 10, 10}, {0, 12, 0, 12}, {14, 0, 0, 14},
                        {4, 4, 4, 7},   {0, 0, 0, 0},   {10, 10, 30, 22}};
  for (const auto& c : cases) {
    PlayerRatings r;
    r.RunDefense = static_cast<uint8_t>(c.run);
    r.PassDefense = static_cast<uint8_t>(c.pass);
    r.PassRush = static_cast<uint8_t>(c.rush);
    EXPECT_EQ(OverallDefense(r), c.overall) << c.run << " " << c.pass << " " << c.rush;
  }
}

TEST(RosterGrid, SortOrders) {
  RosterFixture f;
  f.Add(1, "Zed", "WR");
  f.Real(1).Receptions = 10;
  f.Add(2, "Abe", "RB");
  f.Real(2).RushAttempts = 5;
  f.Add(3, "Moe", "QB-RB");  // no key of its own
  f.Add(4, "Kim", "QB-WR");
  f.Add(5, "Bo", "HB");
  // Five carries put Abe ahead of Zed's ten receptions. Moe and Kim, with their double positions,
  // come last, behind Bo, who has no statistics either.
  EXPECT_EQ(Players(Build(f, 0)), (std::vector<int>{2, 1, 5, 3, 4}));
  // The alphabetical view goes by name alone: Abe, Bo, Kim, Moe, Zed.
  EXPECT_EQ(Players(Build(f, kAlphaView)), (std::vector<int>{2, 5, 4, 3, 1}));
  EXPECT_EQ(RowOf(Build(f, 0), 3)->cells[1], "0");
}

// Without a rushing attempt the cells 5 to 9 stay empty instead of showing zeros. The receiving
// side is still worked out: 50 yards on 4 receptions give 12.5.
TEST(RosterGrid, SkillViewLeavesRushingEmptyWithoutCarries) {
  RosterFixture f;
  f.Add(1, "Hands", "WR");
  f.Real(1).Receptions = 4;
  f.Real(1).ReceivingYards = 50;
  f.Real(1).Fumbles = 1;
  f.Ratings(1).Receiving = 12;
  const RosterGrid grid = Build(f, 0);
  const auto& cells = grid.rows.at(0).cells;
  for (int c = 5; c <= 9; ++c) EXPECT_EQ(cells[static_cast<size_t>(c)], "") << c;
  EXPECT_EQ(cells[11], "4");
  EXPECT_EQ(cells[13], "12.5");
  EXPECT_EQ(cells[16], "1");
  EXPECT_EQ(cells[18], "10+");
  EXPECT_EQ(cells[20], "  B");
}

TEST(RosterGrid, ColumnWidths) {
  RosterFixture f;
  struct Case {
    int view, column, width, halfWidth;
  };
  // At width 6000 the listed columns shrink to half, with halves rounded to the even number: 525
  // gives 262 (from 262.5) and 775 gives 388 (from 387.5). Column 5 of view 9 is the exception and
  // keeps its 775.
  const Case cases[] = {
      {1, 17, 525, 262}, {0, 20, 350, 175},   {3, 6, 470, 235},  {0, 17, 100, 50},
      {3, 9, 400, 200},  {10, 5, 2600, 1300}, {9, 5, 775, 775},  {9, 3, 775, 388},
      {2, 4, 950, 475},  {1, 7, 500, 250},    {8, 5, 1250, 625}, {0, 21, 200, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Build(f, c.view).widths[static_cast<size_t>(c.column)], c.width) << c.view << "/" << c.column;
    EXPECT_EQ(Build(f, c.view, {}, 6000).widths[static_cast<size_t>(c.column)], c.halfWidth)
        << c.view << "/" << c.column;
  }
}

// Salaries are held in thousands: 100 + 250 + 1500 + 0 = 1850 is shown as $1,850,000. The negative
// salary is set to 0 before it can lower the sum, and the salary left in an empty place is cleared
// in the slot without being counted.
TEST(Payroll, CountsTheTeamAndRepairsSalaries) {
  RosterFixture f;
  f.Add(1, "A", "QB").Salary = 100;
  f.Add(2, "B", "QB").Salary = 250;
  f.Add(3, "C", "QB").Salary = 1500;
  f.Add(4, "D", "QB").Salary = -5;
  f.slots.SlotPlayers[1][10].Salary = 40000;  // an empty place
  f.rules.SalaryCapOn = 1;
  Payroll payroll = DisplayPayroll(f.slots, 1, kTeam, f.rules);
  EXPECT_EQ(payroll.count, 4);
  EXPECT_EQ(payroll.countText, "4 players");
  EXPECT_EQ(payroll.salaryText, "$1,850,000");
  EXPECT_EQ(f.slots.SlotPlayers[1][4].Salary, 0);
  EXPECT_EQ(f.slots.SlotPlayers[1][10].Salary, 0);
  // Without the salary cap the salary text is empty, but the player count is still given.
  f.rules.SalaryCapOn = 0;
  payroll = DisplayPayroll(f.slots, 1, kTeam, f.rules);
  EXPECT_EQ(payroll.salaryText, "");
  EXPECT_EQ(payroll.countText, "4 players");
}

}  // namespace
}  // namespace huddle
