/*
 * Checks the editable roster sheet in both directions: DisplayGrid turns the records of chosen
 * players into a tab of texts, and SaveStats takes such texts back into the records. SheetFixture
 * holds the roster and the list of players that sets the row order. Its Edit method shows a tab,
 * changes cells and saves the whole tab, so unedited cells go through the same checks as edited
 * ones. Most tests then compare the stored fields, since a rejected text shows up only as a value
 * that did not change.
 */
#include "teams/roster_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "common/fixed_text.h"
#include "common/record_io.h"
#include "roster_fixture.h"
#include "teams/roster_grid.h"

namespace huddle {
namespace {

using test::RosterFixture;

// A fixture whose players' ratings are consistent (base ratings = game ratings, overall defence
// as computed), so that taking a tab unchanged leaves their records as they are.
struct SheetFixture {
  RosterFixture f;
  // Row k of a tab belongs to players[k]. The order is that of the Add calls, not of the index.
  std::vector<int> players;

  PlayerRecord& Add(int index, const std::string& name, const std::string& off, const std::string& def = "",
                    const std::string& spe = "") {
    // Texts are padded to the lengths the records hold, 5 for positions, 10 and 20 for names and 6
    // for the contract. Saving a tab writes padded texts, so unpadded ones would differ after a
    // save without any edit.
    PlayerRecord& p = f.Add(index, name, FixedText(off, 5), FixedText(def, 5), FixedText(spe, 5));
    p.ShortName = FixedText(name, 10);
    p.FullName = FixedText(name + ", A", 20);
    p.RushingStyle = "O";
    p.ShortYardage = 2;
    p.Breakaway = 2;
    p.Durability = 3;
    f.Ratings(index).Contract = "FA-07 ";
    players.push_back(index);
    return p;
  }
  PlayerRatings& Ratings(int index) { return f.Ratings(index); }
  PlayerRecord& Record(int index) { return f.slots.SlotPlayers[1][static_cast<size_t>(index)]; }
  StatLine& Real(int index) { return f.Real(index); }

  // Makes every player's stored ratings what taking a tab computes.
  void Settle() {
    // Call this after the last rating has been set. The total is computed from the three defensive
    // ratings, and the base values are copied from the game ratings, so later changes would leave
    // them out of step again.
    for (int p : players) {
      PlayerRatings& r = Ratings(p);
      PlayerRecord& rec = Record(p);
      r.TotalDefense = OverallDefense(r);
      rec.BaseRunDefense = r.RunDefense;
      rec.BasePassDefense = r.PassDefense;
      rec.BasePassRush = r.PassRush;
      rec.BaseRunBlock = r.RunBlock;
      rec.BasePassBlock = r.PassBlock;
    }
  }

  SheetGrid Show(const char* keyword) { return DisplayGrid(f.slots, 1, players, keyword); }

  // Shows the tab, applies `edits` (row index, column title, text; the first column of that
  // title) and takes the tab back.
  void Edit(const char* keyword, const std::vector<std::tuple<size_t, std::string, std::string>>& edits) {
    // The tab is read afresh on each call, so a second Edit starts from what the first one stored.
    SheetGrid grid = Show(keyword);
    for (const auto& [row, title, text] : edits) {
      const auto column = std::find(grid.titles.begin(), grid.titles.end(), title);
      // A title that is not found ends Edit before SaveStats, so nothing is stored; the calling
      // test goes on after the recorded failure.
      ASSERT_NE(column, grid.titles.end()) << title;
      // Some titles, such as Long and Made, occur more than once in a tab. The search above stops
      // at the leftmost one, so the later columns cannot be reached through Edit.
      grid.rows[row][static_cast<size_t>(column - grid.titles.begin())] = text;
    }
    // All edits are in the grid before it is saved, so their order in the list does not matter.
    SaveStats(f.slots, 1, players, keyword, grid.rows);
  }

  // Packs four records for each player: player, ratings, real statistics and season statistics.
  // Comparing the bytes also catches a change in a field that the test does not name.
  std::vector<std::vector<uint8_t>> Bytes() {
    std::vector<std::vector<uint8_t>> bytes;
    for (int p : players) {
      bytes.push_back(PackRecord(Record(p)));
      bytes.push_back(PackRecord(Ratings(p)));
      bytes.push_back(PackRecord(Real(p)));
      bytes.push_back(PackRecord(f.Season(p)));
    }
    return bytes;
  }
};

TEST(RosterSheet, EveryTabHasItsColumns) {
  struct Case {
    const char* keyword;
    size_t columns;
    std::vector<int> widths;  // from column 1 on, as far as listed
    const char* lastTitle;
  };
  const Case cases[] = {
      {"GENERAL",
       16,
       {1600, 1100, 700, 700, 700, 700, 700, 450, 450, 450, 450, 450, 450, 450, 1100},
       "Contract"},
      {"RATINGS", 13, {750, 750, 750, 750, 750, 750, 750, 750, 750, 750, 750, 750}, "Receiving"},
      {"OFFENSE", 18, {475, 475, 475}, "FTd"},
      {"PASSING", 10, {575, 575}, "25+"},
      {"DEFENSE", 12, {750}, "Force Fmb"},
      {"RETURNS", 10, {575}, "TD"},
      {"KICKING", 18, {485}, "Yards"},
  };
  SheetFixture s;
  // Player 3 is added before player 1, so the row checks below would notice rows sorted by index.
  s.Add(3, "Smith", "RB");
  s.Add(1, "Jones", "QB");
  for (const Case& c : cases) {
    const SheetGrid grid = s.Show(c.keyword);
    ASSERT_EQ(grid.titles.size(), c.columns) << c.keyword;
    ASSERT_EQ(grid.widths.size(), c.columns) << c.keyword;
    EXPECT_EQ(grid.titles.back(), c.lastTitle) << c.keyword;
    for (size_t i = 0; i < c.widths.size(); ++i) EXPECT_EQ(grid.widths[i + 1], c.widths[i]) << c.keyword << i;
    ASSERT_EQ(grid.rows.size(), 2u);
    EXPECT_EQ(grid.rows[0][0], "Smith     ");  // column 0 as stored, in the roster grid's order
    EXPECT_EQ(grid.rows[1][0], "Jones     ");
    for (const auto& row : grid.rows) EXPECT_EQ(row.size(), c.columns);
  }
  // An unknown keyword gives a grid without titles.
  EXPECT_TRUE(s.Show("NOTATAB").titles.empty());
  EXPECT_EQ(SheetEditLength("GENERAL"), 20);
  EXPECT_EQ(SheetEditLength("RATINGS"), 4);
}

TEST(RosterSheet, CellsShowValuesFlagsAndTexts) {
  SheetFixture s;
  PlayerRecord& p = s.Add(2, "Smith", "RB", "LB");
  p.LongSnapperFlag = 1;
  p.Salary = 0;
  p.UniformNumber = 0;
  p.Age = 0;
  s.Real(2).Games = 0;
  s.Real(2).Fumbles = 3;
  s.Ratings(2).Receiving = 0;
  const auto general = s.Show("GENERAL").rows[0];
  // Column 0 and the contract keep their padding, the other texts are trimmed. Zeros differ by
  // column: 7 and 9 show 0, while 3 and 8 stay empty. A flag that is set reads Y and a clear one
  // is empty.
  const std::vector<std::string> expected = {"Smith     ", "Smith, A", "Smith", "", "RB", "LB", "", "0",
                                             "",           "0",        "3",     "", "",   "Y",  "", "FA-07 "};
  EXPECT_EQ(general, expected);
  const auto ratings = s.Show("RATINGS").rows[0];
  EXPECT_EQ(ratings[7], "O");
  EXPECT_EQ(ratings[12], "0");  // receiving is always shown
  EXPECT_EQ(ratings[4], "");
}

// A negative longest return has to survive the way out to text and back. The second player has
// neither a defensive position nor any statistics, so his empty cells must not alter his records
// either.
TEST(RosterSheet, ReturnsTakenUneditedLeaveTheRecordsAsTheyAre) {
  SheetFixture s;
  s.Add(1, "Runner", "RB", "CB");
  s.Ratings(1).PassDefense = 6;
  s.Ratings(1).RunBlock = 3;
  s.Real(1).KickReturns = 12;
  s.Real(1).KickReturnYards = 250;
  s.Real(1).KickReturnLong = -3;
  s.Real(1).PuntReturns = 4;
  s.Real(1).FairCatches = 2;
  s.Add(2, "Kicker", "", "", "K");
  // Without this the save itself would change the bytes, because taking a tab recomputes the
  // defensive total and the base ratings.
  s.Settle();
  // Taken after Settle and before the save, so the comparison covers the save alone.
  const auto before = s.Bytes();
  EXPECT_EQ(s.Show("RETURNS").rows[0][3], "-3");
  s.Edit("RETURNS", {});
  EXPECT_EQ(s.Bytes(), before);
  EXPECT_EQ(s.Real(1).KickReturnLong, -3);
}

TEST(RosterSheet, StatisticsAreTakenWithinTheirRanges) {
  SheetFixture s;
  s.Add(1, "Passer", "QB");
  s.Real(1).PassAttempts = 90;
  s.Real(1).Completions = 50;
  s.Real(1).PassTouchdowns = 4;

  // Completions are limited by the attempts typed in the same row.
  s.Edit("PASSING", {{0, "Att", "100"}, {0, "Comp", "120"}});
  EXPECT_EQ(s.Real(1).PassAttempts, 100);
  EXPECT_EQ(s.Real(1).Completions, 50);
  // Touchdowns are limited by the new completions in turn: 61 is more than 60, so the old 4 stays.
  s.Edit("PASSING", {{0, "Att", "80"}, {0, "Comp", "60"}, {0, "TD", "61"}});
  EXPECT_EQ(s.Real(1).Completions, 60);
  EXPECT_EQ(s.Real(1).PassTouchdowns, 4);
  // Refused cells leave the stored 0 in place. A text that is no number counts as 0, which is
  // itself a valid value here.
  s.Edit("PASSING", {{0, "Yds", "-100"}, {0, "Int", "99.5"}, {0, "Sack", "abc"}});
  EXPECT_EQ(s.Real(1).PassYards, 0);
  EXPECT_EQ(s.Real(1).PassInterceptions, 0);  // 99.5 rounds to 100
  EXPECT_EQ(s.Real(1).TimesSacked, 0);        // reads 0, inside 0..199

  // Rushing yards may go down to -999, but a longest run of -100 is refused.
  s.Edit("OFFENSE", {{0, "Yds", "-999"}, {0, "Long", "-100"}, {0, "Rush", "999"}});
  EXPECT_EQ(s.Real(1).RushYards, -999);
  EXPECT_EQ(s.Real(1).RushLong, 0);
  EXPECT_EQ(s.Real(1).RushAttempts, 999);

  // Attempts from 40 yards are limited by all attempts, so 31 against 30 is refused. That leaves 0
  // attempts in this class, and therefore no field goals made in it either.
  s.Edit("KICKING",
         {{0, "FGA", "30"}, {0, "FGM", "25"}, {0, "Att40", "31"}, {0, "Att50", "8"}, {0, "Made", "9"}});
  EXPECT_EQ(s.Real(1).FieldGoalsMade, 25);
  EXPECT_EQ(s.Real(1).FieldGoalAttempts40Plus, 0);
  EXPECT_EQ(s.Real(1).FieldGoalAttempts50Plus, 8);
  EXPECT_EQ(s.Real(1).FieldGoalsMade40Plus, 0);  // the first "Made" is the 40-yard class: 0..0

  s.Edit("DEFENSE", {{0, "Tackles", "255"}, {0, "Int TD", "10"}, {0, "Force Fmb", "19"}});
  EXPECT_EQ(s.Real(1).Tackles, 255);
  EXPECT_EQ(s.Real(1).InterceptionTouchdowns, 0);
  EXPECT_EQ(s.Real(1).ForcedFumbles, 19);

  // Fair catches may equal the punt returns, 5 and 5. The first Long column is the one for kick
  // returns, and 110 is too high for it.
  s.Edit("RETURNS", {{0, "Punt Ret", "5"}, {0, "FC", "5"}, {0, "Kick Ret", "2"}, {0, "Long", "110"}});
  EXPECT_EQ(s.Real(1).FairCatches, 5);
  EXPECT_EQ(s.Real(1).KickReturnLong, 0);
}

// A cell ends in one of three ways. A valid value is taken. An invalid one often leaves the stored
// value, as a cornerback's run defence of 2 leaves 1. In some cases a fixed value replaces both: a
// quarterback's blocking becomes 0 whatever was typed, and an empty breakaway gives a running back
// 3 although 2 was stored. For LB-S the limits are mixed: a run defence of 8 is refused as for a
// safety, but a rush of 10 is taken.
TEST(RosterSheet, RatingsFollowThePositionRules) {
  struct Case {
    const char* offense;
    const char* defense;
    std::map<std::string, std::string> cells;
    // Only the fields named here are checked, so a case says nothing about the others.
    std::map<std::string, int> expected;  // field -> value after taking
  };
  // Every player starts with run block 5, pass block 4, run defence 1, pass defence 2, rush 3.
  const Case cases[] = {
      {"CB",
       "CB",
       {{"Run Def", "2"}, {"Pass Def", "7"}, {"Rush", "4"}},
       {{"run", 1}, {"pass", 7}, {"rush", 4}}},
      {"",
       "LB",
       {{"Run Def", "8"}, {"Pass Def", "4"}, {"Rush", "6"}},
       {{"run", 8}, {"pass", 2}, {"rush", 6}}},
      {"",
       "S",
       {{"Run Def", "10"}, {"Pass Def", "10"}, {"Rush", "10"}},
       {{"run", 1}, {"pass", 2}, {"rush", 3}}},
      {"", "S", {{"Run Def", "4"}, {"Pass Def", "9"}, {"Rush", "5"}}, {{"run", 4}, {"pass", 9}, {"rush", 5}}},
      {"",
       "DE",
       {{"Run Def", "-1"}, {"Pass Def", "1"}, {"Rush", "9"}},
       {{"run", 1}, {"pass", 2}, {"rush", 9}}},
      {"",
       "LB-S",
       {{"Run Def", "8"}, {"Pass Def", "3"}, {"Rush", "10"}},
       {{"run", 1}, {"pass", 3}, {"rush", 10}}},
      {"",
       "NT",
       {{"Run Def", "5"}, {"Pass Def", "0"}, {"Rush", "5"}},
       {{"run", 1}, {"pass", 2}, {"rush", 3}}},
      {"G", "", {{"Run Bk", "2"}, {"Pass Bk", "11"}}, {{"block", 5}, {"passBlock", 11}}},
      {"QB", "", {{"Run Bk", "5"}, {"Pass Bk", "5"}}, {{"block", 0}, {"passBlock", 0}}},
      {"WR", "", {{"Run Bk", "1"}}, {{"block", 0}}},
      {"RB", "", {{"Run Bk", "7"}, {"Pass Bk", "6"}}, {{"block", 7}, {"passBlock", 4}}},
      {"TE", "", {{"Run Bk", "1"}, {"Pass Bk", "6"}}, {{"block", 5}, {"passBlock", 6}}},
      {"RB", "", {{"Sho Yds", "9"}, {"Breakaway", ""}}, {{"short", 3}, {"breakaway", 3}}},
      {"WR", "", {{"Sho Yds", "9"}, {"Breakaway", "5"}}, {{"short", 1}, {"breakaway", 5}}},
      {"RB",
       "",
       {{"Durab", "6"}, {"Audible", "5"}, {"Receiving", "12"}},
       {{"durability", 3}, {"audible", 5}, {"receiving", 0}}},
  };
  for (const Case& c : cases) {
    SheetFixture s;
    s.Add(1, "Player", c.offense, c.defense);
    // A reference into the slot: after Edit it reads the ratings as they were taken, not the
    // starting values set here.
    PlayerRatings& r = s.Ratings(1);
    r.RunBlock = 5;
    r.PassBlock = 4;
    r.RunDefense = 1;
    r.PassDefense = 2;
    r.PassRush = 3;
    std::vector<std::tuple<size_t, std::string, std::string>> edits;
    for (const auto& [title, text] : c.cells) edits.emplace_back(0, title, text);
    s.Edit("RATINGS", edits);
    const PlayerRecord& p = s.Record(1);
    // Gathers fields from two records, the player's and his ratings, under the short names used in
    // the cases.
    const std::map<std::string, int> actual = {{"run", r.RunDefense},        {"pass", r.PassDefense},
                                               {"rush", r.PassRush},         {"block", r.RunBlock},
                                               {"passBlock", r.PassBlock},   {"short", p.ShortYardage},
                                               {"breakaway", p.Breakaway},   {"durability", p.Durability},
                                               {"audible", p.AudibleRating}, {"receiving", r.Receiving}};
    for (const auto& [field, value] : c.expected)
      EXPECT_EQ(actual.at(field), value) << c.offense << "/" << c.defense << " " << field;
  }
}

// The cell is trimmed but must be a capital letter: " B " is taken and "i" is not. After a refusal
// a valid stored style stays. If that is invalid too, the position decides: B for the running
// back, O for the receiver.
TEST(RosterSheet, RushingStyleKeepsAValidStyleOrTakesTheDefault) {
  struct Case {
    const char* offense;
    const char* stored;
    const char* cell;
    const char* style;
  };
  const Case cases[] = {
      {"RB", "O", "I", "I"}, {"RB", "O", "x", "O"}, {"RB", "Z", "x", "B"},
      {"WR", " ", "", "O"},  {"RB", "B", "i", "B"}, {"QB", "I", " B ", "B"},
  };
  for (const Case& c : cases) {
    SheetFixture s;
    // Replaces the valid style that Add has just set, so that a case can start from an invalid
    // one.
    s.Add(1, "Player", c.offense).RushingStyle = c.stored;
    s.Edit("RATINGS", {{0, "Rn Style", c.cell}});
    EXPECT_EQ(s.Record(1).RushingStyle, c.style) << c.offense << " " << c.stored << " " << c.cell;
  }
}

TEST(RosterSheet, GeneralCellsTakeTextsPositionsAndFlags) {
  SheetFixture s;
  s.Add(1, "Smith", "RB", "LB");
  s.Record(1).Age = 25;
  s.Record(1).Salary = 500;
  // Texts are trimmed, then padded or cut to their length: ABCDEFGH becomes ABCDEF, and an empty
  // full name is stored as 20 spaces. Positions must be in capitals and known for their column, so
  // qb and KO are refused. The salary does not fit into 32 bits, and the old 500 stays.
  s.Edit("GENERAL", {{0, "Full Name", ""},
                     {0, "Short Name", "  Smithers  "},
                     {0, "Age", "100"},
                     {0, "Offense", "qb"},
                     {0, "Defense", " CB "},
                     {0, "Special", "KO"},
                     {0, "Salary", "99999999999"},
                     {0, "Uniform", "99"},
                     {0, "LngS", " y "},
                     {0, "Hold", "yes"},
                     {0, "Contract", "ABCDEFGH"}});
  const PlayerRecord& p = s.Record(1);
  EXPECT_EQ(p.FullName, std::string(20, ' '));
  EXPECT_EQ(p.ShortName, "Smithers  ");
  EXPECT_EQ(p.Age, 25);
  EXPECT_EQ(p.OffensePosition, "RB   ");
  EXPECT_EQ(p.DefensePosition, "CB   ");
  EXPECT_EQ(p.SpecialPosition, "     ");
  EXPECT_EQ(p.Salary, 500);
  EXPECT_EQ(p.UniformNumber, 99);
  // A flag accepts a small y with spaces around it, whereas the word yes does not set one.
  EXPECT_EQ(p.LongSnapperFlag, 1);
  EXPECT_EQ(p.HolderFlag, 0);
  EXPECT_EQ(s.Ratings(1).Contract, "ABCDEF");

  s.Record(1).HolderFlag = 1;
  // A second pass from the other side: Y keeps a flag that is set, N clears one, a short contract
  // is padded, and a double special position is taken.
  s.Edit("GENERAL", {{0, "Hold", "Y"}, {0, "LngS", "N"}, {0, "Contract", "X"}, {0, "Special", "K-P"}});
  EXPECT_EQ(p.HolderFlag, 1);
  EXPECT_EQ(p.LongSnapperFlag, 0);
  EXPECT_EQ(s.Ratings(1).Contract, "X     ");
  EXPECT_EQ(p.SpecialPosition, "K-P  ");
}

// Even a tab that shows no ratings brings the defensive figures up to date when it is saved
// unedited. For the lineman 6, 0 and 8 make a total of 9. The guard has no defensive position, so
// his 6 and 8 are cleared, but his run block of 7 is still copied to the base value.
TEST(RosterSheet, EveryTabRecomputesTheDefensiveRatings) {
  for (const char* keyword : kSheetKeywords) {
    SheetFixture s;
    s.Add(1, "Lineman", "G", "DT");
    s.Add(2, "Guard", "G");
    for (int p : {1, 2}) {
      PlayerRatings& r = s.Ratings(p);
      r.RunDefense = 6;
      r.PassRush = 8;
      r.RunBlock = 7;
      // Starts at 0, so the 9 expected below can only come from the save.
      r.TotalDefense = 0;
    }
    s.Edit(keyword, {});
    EXPECT_EQ(s.Ratings(1).TotalDefense, 9) << keyword;
    EXPECT_EQ(s.Record(1).BaseRunDefense, 6) << keyword;
    EXPECT_EQ(s.Record(1).BasePassRush, 8) << keyword;
    EXPECT_EQ(s.Record(1).BaseRunBlock, 7) << keyword;
    // No defensive position: no defensive ratings.
    EXPECT_EQ(s.Ratings(2).RunDefense, 0) << keyword;
    EXPECT_EQ(s.Ratings(2).PassRush, 0) << keyword;
    EXPECT_EQ(s.Ratings(2).TotalDefense, 0) << keyword;
    EXPECT_EQ(s.Record(2).BaseRunBlock, 7) << keyword;
  }
}

}  // namespace
}  // namespace huddle
