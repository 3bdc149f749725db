// The player database: loading every rostered player and free agent of a league folder, the
// grid's filters, rules and columns, sorting, the printed report and the stored choices.

#include "stats/player_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "league/agents.h"
#include "league/league_list.h"
#include "model/roster_file.h"
#include "model/team_record.h"
#include "season/report_output.h"
#include "support/report_file_check.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// ---- Loading -----------------------------------------------------------------------------------

PlayerRecords Player(const std::string& name, uint8_t team, const std::string& offense = "RB") {
  // Team decides whether a loaded record counts: a location number for a rostered player, 255 for
  // a free agent. The names are padded to their stored widths, so comparisons have to trim them
  // first.
  PlayerRecords r;
  r.Player.Team = team;
  r.Player.FullName = FixedText(name, 20);
  r.Player.ShortName = FixedText(name.substr(0, 10), 10);
  r.Player.OffensePosition = FixedText(offense, 5);
  return r;
}

// A league folder written record by record: cities, "TEAMS", roster files and "AGENTS".
class DatabaseLeague : public ::testing::Test {
 protected:
  // Points the session at the temporary folder, so that LoadDatabase reads the files the helpers
  // below write.
  void SetUp() override { session.setup.LeagueFolder = dir.Path(); }

  // A team whose roster holds `players` in places 1.. (seven records each, or three in the old
  // layout).
  void AddTeam(int location, const std::string& abbreviation, const std::vector<PlayerRecords>& players,
               int16_t rosterFormat = kCurrentRosterFormat) {
    session.league.CityNames[static_cast<size_t>(location)] = "City" + std::to_string(location);
    TeamRecord team;
    team.City = "City" + std::to_string(location);
    team.Abbreviation = abbreviation;
    team.SeasonYear = 2000;
    team.RosterFormat = rosterFormat;
    // The record number is the location, so teams may be added in any order. The format stored
    // here must agree with the layout written below, since it tells the loader whether the roster
    // needs converting.
    RecordFile(dir.Path(), kTeamsFileName, kTeamRecordLength).Write(location, team);
    RecordImage roster(kRosterRecordLength);
    for (size_t i = 0; i < players.size(); ++i) {
      const int p = static_cast<int>(i) + 1;
      if (rosterFormat == kCurrentRosterFormat) {
        PutPlayerRecords(roster, p, players[i]);
      } else {
        // Places count from 1 and the old layout gives a player three records in a row: place 1
        // has records 1 to 3, place 2 has 4 to 6. It has no ratings record.
        roster.Put(3 * p - 2, players[i].Player);
        roster.Put(3 * p - 1, players[i].RealStats);
        roster.Put(3 * p, players[i].SeasonStats);
      }
    }
    // Written in place: the large fixture writes a hundred rosters.
    if (!roster.Bytes().empty())
      RecordFile(dir.Path(), RosterFileName(location), kRosterRecordLength).WriteSlots(1, roster.Bytes());
  }

  void AddAgents(const std::vector<PlayerRecords>& agents) {
    RecordImage image(kAgentRecordLength);
    // Agents use the same grouping of records as a current roster, with the first agent in place
    // 1.
    for (size_t i = 0; i < agents.size(); ++i) PutPlayerRecords(image, static_cast<int>(i) + 1, agents[i]);
    RecordFile(dir.Path(), kAgentsFileName, kAgentRecordLength).WriteSlots(1, image.Bytes());
  }

  // Declared before the session and therefore destroyed after it, so the folder outlives the
  // session that points to it.
  test::TempDir dir;
  Session session;
};

std::vector<std::string> Names(const std::vector<DatabaseEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.emplace_back(RTrim(e.Player.FullName));
  return out;
}

// Location 9 is written first and must still come after location 2. A roster entry counts only
// when its Team equals the location of the file, which drops the released player, the empty place
// and the player of team 5. The gap in places 2 and 3 doesn't end the reading, so "Nine,B" in
// place 4 is kept. Among the agents only those with Team 255 count.
TEST_F(DatabaseLeague, EntriesComeByLocationThenPlaceThenAgents) {
  PlayerRecords released = Player("Gone,Al", 255);
  PlayerRecords empty;
  AddTeam(9, "NIN", {Player("Nine,A", 9), released, empty, Player("Nine,B", 9)});
  AddTeam(2, "TWO", {Player("Two,A", 2), Player("Other,Team", 5)});
  PlayerRecords taken = Player("Taken,Agent", 0);
  PlayerRecords guard = Player("Guard,Agent", 255, "G");
  guard.Ratings.RunBlock = 1;
  guard.Ratings.PassBlock = 5;
  PlayerRecords back = Player("Back,Agent", 255, "RB");
  back.Ratings.RunBlock = 1;
  AddAgents({taken, guard, back});

  const std::vector<DatabaseEntry> entries = LoadDatabase(session);
  EXPECT_EQ(Names(entries),
            (std::vector<std::string>{"Two,A", "Nine,A", "Nine,B", "Guard,Agent", "Back,Agent"}));
  EXPECT_EQ(entries[0].Team, "TWO");
  EXPECT_EQ(entries[2].Team, "NIN");
  EXPECT_EQ(entries[3].Team, " * ");
  // Only a lineman's blocking is raised.
  EXPECT_EQ(entries[3].Ratings.RunBlock, 3);
  EXPECT_EQ(entries[3].Ratings.PassBlock, 5);
  EXPECT_EQ(entries[4].Ratings.RunBlock, 1);
}

TEST_F(DatabaseLeague, AgentCountRoundsHalvesUp) {
  // Int(length / 700 + 0.5): a trailing part of 350 bytes is an agent; 349 is none.
  AddAgents({Player("First,Agent", 255)});
  for (const auto& [extra, agents] : {std::pair{349u, 1u}, std::pair{350u, 2u}}) {
    // Growing the file fills the new bytes with zeros, so the second agent would have Team 0 and
    // be passed over. With 349 extra bytes 1049 / 700 + 0.5 is just under 2 and gives one agent;
    // with 350 it is exactly 2.
    fs::resize_file(dir / kAgentsFileName, 700 + extra);
    std::fstream file(dir / kAgentsFileName, std::ios::in | std::ios::out | std::ios::binary);
    // Offset 2 of an agent is his Team byte. Setting it to 255 makes the partial record a free
    // agent, so the result depends on the count alone.
    file.seekp(700 + 2);
    file.put(static_cast<char>(255));
    // Closing writes the byte out before LoadDatabase opens the file.
    file.close();
    EXPECT_EQ(LoadDatabase(session).size(), agents) << extra;
  }
}

// One old roster among the sampled teams is enough: the callback reports team 2 as well, although
// its roster already has the current layout.
TEST_F(DatabaseLeague, AnOldRosterAmongTheSampledTeamsConvertsEveryTeam) {
  AddTeam(1, "ONE", {Player("Old,Layout", 1)}, 0);
  AddTeam(2, "TWO", {Player("New,Layout", 2)});
  std::vector<int> converted;
  const std::vector<DatabaseEntry> entries =
      LoadDatabase(session, [&](int team) { converted.push_back(team); });
  EXPECT_EQ(converted, (std::vector<int>{1, 2}));
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"Old,Layout", "New,Layout"}));
  for (int location : {1, 2}) {
    // A converted roster is written at full size, 75 places of seven records, however few players
    // it holds.
    EXPECT_EQ(fs::file_size(dir / RosterFileName(location)), 7u * 75 * kRosterRecordLength) << location;
    EXPECT_EQ(
        RecordFile(dir.Path(), kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(location).RosterFormat,
        kCurrentRosterFormat);
  }

  // Once converted, nothing is saved again.
  converted.clear();
  // The first load stored the current format in both team records, so this one finds no old roster
  // and must not call back.
  LoadDatabase(session, [&](int team) { converted.push_back(team); });
  EXPECT_TRUE(converted.empty());
}

// Team 1 is sampled and current, so team 2 with its old format 0 is not noticed and nothing is
// converted. Team 2 has no players, so no roster file is written for it.
TEST_F(DatabaseLeague, OnlyEveryEighthTeamIsSampled) {
  AddTeam(1, "ONE", {Player("New,Layout", 1)});
  AddTeam(2, "TWO", {}, 0);
  bool converted = false;
  LoadDatabase(session, [&](int) { converted = true; });
  EXPECT_FALSE(converted);
}

TEST_F(DatabaseLeague, EveryPlayerOfALargeLeagueIsKept) {
  // 7,400 rostered players and 300 free agents: more than the 7,000 a fixed table would keep.
  std::vector<PlayerRecords> full;
  // The players are built once with Team 0 and copied for each roster, where the right location is
  // filled in.
  for (int p = 1; p <= kRosterPlayers; ++p) full.push_back(Player("P" + std::to_string(p), 0));
  int rostered = 0;
  for (int location = 1; rostered < 7400; ++location) {
    // The last roster takes what is left. With 75 places, 98 teams hold 7,350 players and the 99th
    // gets the remaining 50.
    const int players = std::min(kRosterPlayers, 7400 - rostered);
    std::vector<PlayerRecords> roster(full.begin(), full.begin() + players);
    // Without this the loader would skip them all, since it keeps only players whose Team is the
    // location of their roster.
    for (auto& r : roster) r.Player.Team = static_cast<uint8_t>(location);
    AddTeam(location, "T" + std::to_string(location), roster);
    rostered += players;
  }
  AddAgents(std::vector<PlayerRecords>(300, Player("Free,Agent", 255)));
  const std::vector<DatabaseEntry> entries = LoadDatabase(session);
  EXPECT_EQ(entries.size(), 7700u);
  EXPECT_EQ(entries.back().Team, " * ");

  DatabaseChoices all;
  // Agents are left out of an all-teams grid unless this is set. The 7,701 rows are the heading
  // and 7,700 players.
  all.FreeAgents = true;
  EXPECT_EQ(DisplayDatabaseGrid(entries, all).Cells.size(), 7701u);
}

// ---- Lists -------------------------------------------------------------------------------------

TEST(DatabaseLists, KindsGroupsAndMinimums) {
  // Names are looked up without regard to case, and -1 stands for a name that is not in the list,
  // the empty one included.
  EXPECT_EQ(DatabaseReportItem("roster INFO"), 13);
  EXPECT_EQ(DatabaseReportItem("Kicking"), 7);
  EXPECT_EQ(DatabaseReportItem(""), -1);
  EXPECT_EQ(DatabasePositionGroupOf("long snappers"), 25);
  EXPECT_EQ(DatabasePositionGroupOf("Tight Ends"), -1);

  struct Case {
    int kind;
    size_t entries;
    const char* second;
    const char* last;
  };
  // The counts include "No Minimum" at index 0. Kind 0 runs from 50 to 500 in steps of 50, ten
  // values and eleven entries; kind 7 starts at 10 and goes up by 5 to 50, nine values and ten
  // entries.
  for (const Case c : {Case{0, 11, "50 Attempts", "500 Attempts"},
                       {1, 11, "10 Catches", "100 Catches"},
                       {6, 11, "10 Punts", "100 Punts"},
                       {7, 10, "10 Attempts", "50 Attempts"},
                       {8, 11, "1 Interceptions", "10 Interceptions"},
                       {12, 11, "1 Points", "10 Points"}}) {
    const std::vector<std::string> list = DatabaseMinimumList(c.kind);
    ASSERT_EQ(list.size(), c.entries) << c.kind;
    EXPECT_EQ(list[0], "No Minimum");
    EXPECT_EQ(list[1], c.second);
    EXPECT_EQ(list.back(), c.last);
  }
  // Kinds without a minimum, and no kind at all, still give a list of one entry, so index 0 can
  // always be selected.
  for (int kind : {3, 10, 13, -1})
    EXPECT_EQ(DatabaseMinimumList(kind), std::vector<std::string>{"No Minimum"});
}

TEST(DatabaseLists, TeamListKeepsTheExchangeSortsOrderAndBothCitiesOfOneName) {
  CityNameList cities;
  cities[1] = "B  ";
  cities[2] = "A";
  cities[3] = "B";
  cities[4] = "A";
  cities[7] = "   ";
  // Pairs are compared and swapped only when the first is greater, which is not stable. From 1, 2,
  // 3, 4 the first pass brings 2 to the front; the second swaps 1 with 4 and leaves 2, 4, 3, 1. A
  // stable sort would end in 1, 3. The blank city 7 is left out.
  const std::vector<int> order = DatabaseTeamOrder(cities);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
  EXPECT_EQ(DatabaseTeamChoice(order, 0), kAllTeams);
  // The list on screen has "All Teams" at 0, so position 2 is order[1], location 4. Position 5,
  // one past the four cities, is the agents' entry, and anything beyond that falls back to all
  // teams.
  EXPECT_EQ(DatabaseTeamChoice(order, 2), 4);
  EXPECT_EQ(DatabaseTeamChoice(order, 5), kFreeAgentsOnly);
  EXPECT_EQ(DatabaseTeamChoice(order, 6), kAllTeams);
}

// ---- The grid ----------------------------------------------------------------------------------

DatabaseEntry Entry(const std::string& name, uint8_t team = 1) {
  PlayerRecords r = Player(name, team);
  // The loader's label for free agents is copied here, so entries made by hand look like loaded
  // ones. Other entries read "ABC" whatever their team number.
  return DatabaseEntry{r.Player, r.RealStats, r.SeasonStats, r.Ratings, team == 255 ? " * " : "ABC"};
}

DatabaseChoices Kind(const std::string& report) {
  DatabaseChoices c;
  c.Report = report;
  c.Position = "All Players";
  return c;
}

// The cells of column `heading` of the grid, top to bottom.
std::vector<std::string> Column(const DatabaseGrid& grid, const std::string& heading) {
  const auto& head = grid.Cells[0];
  const auto at = std::find(head.begin(), head.end(), heading);
  // A missing heading returns one telling line instead of stopping, so the comparison in the test
  // fails and names the column.
  if (at == head.end()) return {"no column " + heading};
  std::vector<std::string> out;
  for (size_t r = 1; r < grid.Cells.size(); ++r)
    out.push_back(grid.Cells[r][static_cast<size_t>(at - head.begin())]);
  return out;
}

// The free agents' check matters only with all teams: team 2 with the check set still shows no
// agent, and "Free Agents Only" shows agents with the check off. Rows keep the order of the
// entries.
TEST(DatabaseGridTest, TeamChoices) {
  const std::vector<DatabaseEntry> entries = {Entry("One", 1), Entry("Agent", 255), Entry("Two", 2)};
  struct Case {
    int team;
    bool freeAgents;
    std::vector<std::string> names;
  };
  for (const Case& c :
       {Case{kAllTeams, false, {"One", "Two"}}, Case{kAllTeams, true, {"One", "Agent", "Two"}},
        Case{2, true, {"Two"}}, Case{kFreeAgentsOnly, false, {"Agent"}}}) {
    DatabaseChoices choices = Kind("");
    choices.Team = c.team;
    choices.FreeAgents = c.freeAgents;
    const DatabaseGrid grid = DisplayDatabaseGrid(entries, choices);
    std::vector<std::string> names;
    for (size_t r = 1; r < grid.Cells.size(); ++r) names.emplace_back(RTrim(grid.Cells[r][1]));
    EXPECT_EQ(names, c.names) << c.team << c.freeAgents;
  }

  // Without agents, "Free Agents Only" leaves the heading row alone.
  DatabaseChoices agentsOnly = Kind("Rushing");
  agentsOnly.Team = kFreeAgentsOnly;
  EXPECT_EQ(DisplayDatabaseGrid({Entry("One")}, agentsOnly).Cells.size(), 1u);
}

TEST(DatabaseGridTest, PositionGroups) {
  struct Case {
    const char* group;
    const char* off;
    const char* def;
    const char* spe;
    bool passes;
  };
  // Each row pairs a group with the three stored positions of one player. A group accepts certain
  // spellings and not every combination of its parts: "C-G" is a lineman while "C-G-T" is not. A
  // single position also accepts broader ones, such as "OL" for "G" or "DB" for "S". Case and
  // trailing blanks make no difference, as the last row shows.
  const Case cases[] = {
      {"Offensive Players", "", "CB", "", true},  // no test of its own
      {"Offensive Linemen", "C-G", "", "", true},
      {"Offensive Linemen", "C-G-T", "", "", false},
      {"Skill Players", "QB-RB", "", "", true},
      {"RB", "HB", "", "", true},
      {"TE", "HB", "", "", true},
      {"G", "OL", "", "", true},
      {"T", "C-G", "", "", false},
      {"Defensive Players", "QB", "", "", false},
      {"Defensive Players", "", "X", "", true},
      {"Linebackers", "", "LB-S", "", true},
      {"Defensive Backs", "", "LB-S", "", true},
      {"DT", "", "DE", "", false},
      {"OLB", "", "DE-LB", "", true},
      {"ILB", "", "OLB", "", false},
      {"S", "", "DB", "", true},
      {"K", "", "", "K-P", true},
      {"P", "", "", "K", false},
      {"KR", "", "", "RET", true},
      {"pr", "", "", "PR   ", true},
  };
  for (const Case& c : cases) {
    DatabaseEntry e = Entry("Player");
    e.Player.OffensePosition = FixedText(c.off, 5);
    e.Player.DefensePosition = FixedText(c.def, 5);
    e.Player.SpecialPosition = FixedText(c.spe, 5);
    DatabaseChoices choices = Kind("");
    choices.Position = c.group;
    EXPECT_EQ(DisplayDatabaseGrid({e}, choices).Cells.size(), c.passes ? 2u : 1u) << c.group << " " << c.off;
  }

  // Long snappers and holders are chosen by their flags and not by a position text, so a snapper
  // without the holder flag is missing among the holders.
  DatabaseEntry snapper = Entry("Snapper");
  snapper.Player.LongSnapperFlag = 1;
  DatabaseChoices choices = Kind("");
  choices.Position = "Long Snappers";
  EXPECT_EQ(DisplayDatabaseGrid({snapper, Entry("Other")}, choices).Cells.size(), 2u);
  choices.Position = "Holders";
  EXPECT_EQ(DisplayDatabaseGrid({snapper}, choices).Cells.size(), 1u);
}

TEST(DatabaseGridTest, DisplayRulesAndMinimums) {
  struct Case {
    const char* kind;
    std::function<void(DatabaseEntry&)> set;
    // A position in the minimum list of the kind, not an amount: for rushing 2 means 100 attempts,
    // for kicking 15.
    int minimum;
    bool shown;
  };
  // With no minimum a kind still asks for a figure of its own, as the empty passer shows, and 1200
  // rushing attempts fall outside the range that is displayed. A minimum is inclusive: 100
  // attempts pass "100 Attempts" and 99 do not.
  const Case cases[] = {
      {"Rushing", [](DatabaseEntry& e) { e.Real.RushAttempts = 999; }, 0, true},
      {"Rushing", [](DatabaseEntry& e) { e.Real.RushAttempts = 1200; }, 0, false},
      {"Rushing", [](DatabaseEntry& e) { e.Real.RushAttempts = 99; }, 2, false},  // 100 Attempts
      {"Rushing", [](DatabaseEntry& e) { e.Real.RushAttempts = 100; }, 2, true},
      {"Kicking", [](DatabaseEntry& e) { e.Real.FieldGoalAttempts = 12; }, 1, true},   // 10 Attempts
      {"Kicking", [](DatabaseEntry& e) { e.Real.FieldGoalAttempts = 12; }, 2, false},  // 15 Attempts
      {"Kicking", [](DatabaseEntry& e) { e.Real.ExtraPointAttempts = 1; }, 0, true},
      {"Scoring", [](DatabaseEntry& e) { e.Real.Safeties = 1; }, 0, true},
      {"Scoring", [](DatabaseEntry& e) { e.Real.Safeties = 1; }, 1, false},  // 10 Points
      {"Scoring",
       [](DatabaseEntry& e) {
         // Two field goals give 6 points and two safeties 4, which just reaches the 10 asked for.
         // Without the safeties the player would stay hidden.
         e.Real.FieldGoalsMade = 2;
         e.Real.Safeties = 2;
       },
       1, true},
      {"Passing", [](DatabaseEntry&) {}, 0, false},
      {"Rushing & Receiving", [](DatabaseEntry& e) { e.Real.Receptions = 1; }, 0, true},
      {"Defensive Statistics", [](DatabaseEntry& e) { e.Real.Hurries = 1; }, 0, true},
      {"Defensive Rating", [](DatabaseEntry& e) { e.Ratings.PassRush = 4; }, 4, true},
      {"Defensive Rating", [](DatabaseEntry& e) { e.Ratings.PassRush = 4; }, 5, false},
      {"Blocking Rating",
       [](DatabaseEntry& e) {
         // Ratings of 4 and 5 pass a minimum of 4 and fail one of 5 in the next case, so a single
         // rating at the minimum is not enough.
         e.Ratings.RunBlock = 4;
         e.Ratings.PassBlock = 5;
       },
       4, true},
      {"Blocking Rating",
       [](DatabaseEntry& e) {
         e.Ratings.RunBlock = 4;
         e.Ratings.PassBlock = 5;
       },
       5, false},
      {"Blocking Rating", [](DatabaseEntry&) {}, 0, false},
      {"Roster Info", [](DatabaseEntry&) {}, 0, true},
      {"Interceptions", [](DatabaseEntry& e) { e.Real.Interceptions = 3; }, 40, true},  // past the list
  };
  for (const Case& c : cases) {
    DatabaseEntry e = Entry("Player");
    c.set(e);
    DatabaseChoices choices = Kind(c.kind);
    choices.Minimum = c.minimum;
    // A shown player gives two rows, the heading and his own; a hidden one leaves the heading
    // alone.
    EXPECT_EQ(DisplayDatabaseGrid({e}, choices).Cells.size(), c.shown ? 2u : 1u)
        << c.kind << " " << c.minimum;
  }
}

TEST(DatabaseGridTest, StatisticsLineInUse) {
  DatabaseEntry e = Entry("Runner");
  e.Real.RushAttempts = 10;
  e.League.RushAttempts = 20;
  // Only 2 selects the League line. The other values, 0 and the unlisted 3 among them, read the
  // Real line.
  for (const auto& [set, attempts] : {std::pair{2, "20"}, {1, "10"}, {0, "10"}, {3, "10"}}) {
    DatabaseChoices choices = Kind("Rushing");
    choices.StatSet = set;
    EXPECT_EQ(Column(DisplayDatabaseGrid({e}, choices), " Att"), std::vector<std::string>{attempts}) << set;
  }
}

TEST(DatabaseGridTest, CellsOfScoringPassingAndValue) {
  DatabaseEntry safety = Entry("Safety");
  safety.Real.Safeties = 1;
  const DatabaseGrid scoring = DisplayDatabaseGrid({safety}, Kind("Scoring"));
  // The points cell leaves the safety out and shows it under its own heading, although the minimum
  // for scoring does count safeties.
  EXPECT_EQ(Column(scoring, " Pts"), std::vector<std::string>{"0"});
  EXPECT_EQ(Column(scoring, "Sfty"), std::vector<std::string>{"1"});

  DatabaseEntry passer = Entry("Passer");
  passer.Real.PassAttempts = 5;
  // Attempts without a completion keep the passer in the grid while yards per completion has zero
  // to divide by; the cell must read 0.0.
  passer.Real.PassYards = 0;
  const DatabaseGrid passing = DisplayDatabaseGrid({passer}, Kind("Passing"));
  for (const char* heading : {"  C%", "Yd/A", "Yd/C"})
    EXPECT_EQ(Column(passing, heading), std::vector<std::string>{"0.0"}) << heading;
  // 0 + 0 + 2.375 (no interceptions) + 0, of 6 parts of 100.
  EXPECT_EQ(Column(passing, "Rate"), std::vector<std::string>{"39.6"});

  DatabaseEntry rich = Entry("Rich");
  // Salaries are held in thousands and the cell adds ",000", so 1500 reads 1,500,000. A salary
  // below zero leaves the digits empty and shows only ",000".
  rich.Player.Salary = 1500;
  rich.Real.RushAttempts = 1;
  rich.Real.Fumbles = 2;
  DatabaseEntry owing = rich;
  owing.Player.Salary = -3;
  DatabaseChoices choices = Kind("Rushing");
  choices.Value = true;
  choices.Fumbles = true;
  const DatabaseGrid grid = DisplayDatabaseGrid({rich, owing}, choices);
  EXPECT_EQ(Column(grid, "         Value"), (std::vector<std::string>{"1,500,000", ",000"}));
  EXPECT_EQ(Column(grid, " Fmb"), (std::vector<std::string>{"2", "2"}));
}

TEST(DatabaseGridTest, RatingCells) {
  DatabaseEntry e = Entry("Rated");
  e.Ratings.TotalDefense = e.Ratings.RunDefense = e.Ratings.PassDefense = e.Ratings.PassRush = 12;
  e.Ratings.RunBlock = e.Ratings.PassBlock = e.Ratings.Receiving = 12;
  const DatabaseGrid defence = DisplayDatabaseGrid({e}, Kind("Defensive Rating"));
  // Ratings above 10 read "10+", except in the last column of this kind, which prints the plain
  // number.
  EXPECT_EQ(defence.Cells[1],
            (std::vector<std::string>{"1", e.Player.FullName, "ABC", "10+", "10+", "10+", "12"}));

  e.Player.Durability = 12;
  const DatabaseGrid roster = DisplayDatabaseGrid({e}, Kind("Roster Info"));
  EXPECT_EQ(roster.Cells[0],
            (std::vector<std::string>{"", "Roster Info", "", "Off", "Def", "Spe", "", "Def", "Run", "Pass",
                                      "Rush", "", " Rec", " Blk", " Run", "Pass", " Dur"}));
  // In this kind all eight ratings are capped, the pass rush too. Columns 6 and 11 have no heading
  // and are not ratings, and durability in column 16 stays a plain number.
  for (size_t k : {7u, 8u, 9u, 10u, 12u, 13u, 14u, 15u}) EXPECT_EQ(roster.Cells[1][k], "10+") << k;
  EXPECT_EQ(roster.Cells[1][16], "12");
  EXPECT_EQ(roster.Cells[1][3], "RB   ");

  struct Case {
    uint8_t run, pass;
    const char* average;
  };
  // The cell is the mean of the two block ratings: 10 and 11 make 10.5, which is above 10 and
  // reads "10+". A half is printed with one decimal and a whole mean with none.
  for (const Case c : {Case{10, 11, "10+"}, {10, 10, "10"}, {5, 6, "5.5"}, {6, 6, "6"}}) {
    e.Ratings.RunBlock = c.run;
    e.Ratings.PassBlock = c.pass;
    EXPECT_EQ(Column(DisplayDatabaseGrid({e}, Kind("Blocking Rating")), " Tot"),
              std::vector<std::string>{c.average});
  }

  DatabaseEntry special = Entry("Special");
  special.Player.LongSnapperFlag = 1;
  special.Player.HolderFlag = 1;
  // Each flag adds its own mark with a leading blank, so the holder's mark alone still starts with
  // one.
  EXPECT_EQ(DisplayDatabaseGrid({special}, Kind("Roster Info")).Cells[1][6], " LS HLD");
  special.Player.LongSnapperFlag = 0;
  EXPECT_EQ(DisplayDatabaseGrid({special}, Kind("Roster Info")).Cells[1][6], " HLD");
}

TEST(DatabaseGridTest, OptionalColumnsAndWidths) {
  DatabaseEntry e = Entry("Passer");
  e.Real.PassAttempts = 1;
  e.Player.Age = 31;
  // With the offense position blank, the "Pos" cell takes the defense position, trimmed to "S".
  e.Player.OffensePosition = FixedText("", 5);
  e.Player.DefensePosition = FixedText("S", 5);
  DatabaseChoices choices = Kind("Passing");
  choices.Positions = choices.Age = choices.Fumbles = choices.Value = true;
  const DatabaseGrid grid = DisplayDatabaseGrid({e}, choices);
  const std::vector<std::string>& head = grid.Cells[0];
  // Number, name and team come first, then position and age, the twelve passing columns, and last
  // fumbles and value: 19 in all. The widths below follow the same order.
  ASSERT_EQ(head.size(), 3u + 2 + 12 + 2);
  EXPECT_EQ(head[3], "Pos");
  EXPECT_EQ(head[4], "Age");
  EXPECT_EQ(head[5], "  Att");
  EXPECT_EQ(head[17], " Fmb");
  EXPECT_EQ(head[18], "         Value");
  EXPECT_EQ(grid.Cells[1][3], "S");
  EXPECT_EQ(grid.Cells[1][4], "31");
  EXPECT_EQ(grid.Widths, (std::vector<int>{500, 1500, 500, 400, 400, 500, 500, 500, 500, 500, 500, 500, 500,
                                           500, 500, 500, 500, 500, 1000}));

  // Roster Info never takes "Pos"; the kinds without fumbles never take " Fmb".
  for (const char* kind : {"Roster Info", "Kicking", "Scoring", ""}) {
    // The heading row is built even when the kind's rule hides the player, so a passer will do for
    // all four kinds. The empty kind comes last because the check after the loop uses it.
    choices.Report = kind;
    const std::vector<std::string> h = DisplayDatabaseGrid({e}, choices).Cells[0];
    EXPECT_EQ(std::count(h.begin(), h.end(), "Pos"), std::string(kind) == "Roster Info" ? 0 : 1) << kind;
    EXPECT_EQ(std::count(h.begin(), h.end(), " Fmb"), 0) << kind;
  }
  // No kind chosen: number, name, team and the optional columns.
  EXPECT_EQ(DisplayDatabaseGrid({e}, choices).Cells[0],
            (std::vector<std::string>{"", "", "", "Pos", "Age", "         Value"}));
}

TEST(DatabaseGridTest, KickingKeepsItsOwnHeadings) {
  std::vector<std::string> headings;
  for (const StatColumn& c : DatabaseColumnsOf(7)) headings.push_back(c.Heading);
  // The headings are compared with their blanks, since a column is found by its exact text: " 40%"
  // has one leading blank and "  50%" two.
  EXPECT_EQ(headings, (std::vector<std::string>{" Pts", " FGA", " FGM", " FG%", " XPA", " XPM", " XP%",
                                                " Long", "Att40", "  40", " 40%", "Att50", "  50", "  50%"}));
}

// ---- Sorting -----------------------------------------------------------------------------------

std::vector<std::string> Rows(const EncyclopediaGrid& grid, size_t column) {
  std::vector<std::string> out;
  for (size_t r = 1; r < grid.size(); ++r) out.push_back(grid[r][column]);
  return out;
}

TEST(DatabaseSortTest, RepeatedClicksAlternateAndANewColumnStartsAscending) {
  EncyclopediaGrid grid = {{"", "Rushing", "", "Yds"},
                           {"1", "Cole", "ABC", "75"},
                           {"2", "Adams", "ABC", "120"},
                           {"3", "Baker", "ABC", "-4"}};
  DatabaseSort sort;
  // The order is by value. Compared as text, "120" would come before "75".
  const std::vector<std::string> ascending = {"-4", "75", "120"};
  const std::vector<std::string> descending = {"120", "75", "-4"};
  ClickDatabaseGrid(grid, 0, 3, sort);
  EXPECT_EQ(Rows(grid, 3), ascending);
  ClickDatabaseGrid(grid, 0, 3, sort);
  EXPECT_EQ(Rows(grid, 3), descending);
  ClickDatabaseGrid(grid, 0, 3, sort);
  EXPECT_EQ(Rows(grid, 3), ascending);
  // The numbers in column 0 are written again after sorting, so they give the place on screen and
  // do not travel with the players.
  EXPECT_EQ(Rows(grid, 0), (std::vector<std::string>{"1", "2", "3"}));

  ClickDatabaseGrid(grid, 0, 3, sort);  // descending again
  // The direction belongs to the column clicked last. Column 3 was left descending, and column 1
  // still starts ascending.
  ClickDatabaseGrid(grid, 0, 1, sort);  // a new column: ascending
  EXPECT_EQ(Rows(grid, 1), (std::vector<std::string>{"Adams", "Baker", "Cole"}));
  EXPECT_EQ(Rows(grid, 0), (std::vector<std::string>{"1", "2", "3"}));

  // A click on the first data row is a sorting click of that row alone: nothing moves, but the next
  // heading click on its column reverses.
  ClickDatabaseGrid(grid, 1, 3, sort);
  EXPECT_EQ(Rows(grid, 1), (std::vector<std::string>{"Adams", "Baker", "Cole"}));
  EXPECT_EQ(sort.Column, 3);
  // Order 1 is ascending. The click on row 1 counted as the first click on column 3, which is why
  // the heading click that follows gives the descending order.
  EXPECT_EQ(sort.Order, 1);
  ClickDatabaseGrid(grid, 0, 3, sort);
  EXPECT_EQ(Rows(grid, 3), descending);
  // Further down the click only renumbers.
  grid[1][0] = "9";
  ClickDatabaseGrid(grid, 2, 1, sort);
  EXPECT_EQ(Rows(grid, 3), descending);
  EXPECT_EQ(Rows(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(sort.Column, 3);
}

// ---- The printed report ------------------------------------------------------------------------

// Twelve rushers with salaries, sorted by yards, largest first.
EncyclopediaGrid TwelveRushers() {
  std::vector<DatabaseEntry> entries;
  for (int i = 1; i <= 12; ++i) {
    DatabaseEntry e = Entry("Rusher" + std::to_string(i) + (i == 3 ? ",Jos\xE9" : ",Al"));
    e.Real.RushAttempts = static_cast<int16_t>(10 * i);
    // The remainder mixes the order while keeping all twelve values different: 37, 74, 11, 48 and
    // so on. No tie can then change the golden text; player 8 leads with 96 and player 11 is last
    // with 7.
    e.Real.RushYards = static_cast<int16_t>(37 * i % 100);
    e.Real.RushLong = static_cast<int16_t>(i);
    e.Player.Salary = 1000 * i + 5;
    entries.push_back(e);
  }
  DatabaseChoices choices = Kind("Rushing");
  choices.Value = true;
  EncyclopediaGrid grid = DisplayDatabaseGrid(entries, choices).Cells;
  DatabaseSort sort;
  // Column 4 is "Yds", after number, name, team and attempts. The first click on it sorts
  // ascending, so two are needed for the largest first.
  ClickDatabaseGrid(grid, 0, 4, sort);  // "Yds" ascending
  ClickDatabaseGrid(grid, 0, 4, sort);  // then descending
  return grid;
}

TEST(DatabaseReportTest, TopTwentyOfTwelveRowsInScreenOrder) {
  // The second argument is a position in the print list: 0 is all, 1 the top 10 and 2 the top 20.
  // The third tells whether the last column is the value. Twelve players are fewer than twenty, so
  // every row prints below the heading.
  const Report report = DatabaseReport(TwelveRushers(), 2, true);
  EXPECT_EQ(report.kind, "DATABASE");
  ASSERT_EQ(report.lines.size(), 13u);
  // The name at column 5, the headings from column 27; the data from column 22.
  EXPECT_EQ(report.lines[0], "    Rushing                 Att  Yds  Ave Long   TD       Value");
  EXPECT_EQ(report.lines[1], "  1 Rusher8,Al         ABC   80   96  1.2    8    0   8,005,000");
  EXPECT_EQ(report.lines[12].substr(0, 21), " 12 Rusher11,Al      ");
  // "Top 10" cuts; "All" and stored positions past the list print every row.
  EXPECT_EQ(DatabaseReport(TwelveRushers(), 1, true).lines.size(), 11u);
  EXPECT_EQ(DatabaseReport(TwelveRushers(), 0, true).lines.size(), 13u);
  EXPECT_EQ(DatabaseReport(TwelveRushers(), 7, true).lines.size(), 13u);
  // A salary of nothing keeps the value column straight.
  EncyclopediaGrid unpaid = TwelveRushers();
  unpaid[1].back() = ",000";
  // The team ends at offset 26 and five columns of five characters follow, so the value starts at
  // 51. It is twelve wide and set to the right.
  EXPECT_EQ(DatabaseReport(unpaid, 1, true).lines[1].substr(51), "        ,000");
  // Without "Value" checked the last column is cut to five characters like the others.
  EXPECT_EQ(DatabaseReport(TwelveRushers(), 1, false).lines[1].substr(51), "5,000");
}

TEST(DatabaseReportTest, ScratchFileIsUtf8AndMatchesItsGoldenText) {
  test::TempDir dir;
  huddle::Setup setup;
  setup.ProgramFolder = dir.Path();
  ReportState reports;
  // The accented letter is one byte in the grid and two in the file. The name is padded before the
  // conversion, so the columns of that row still line up when read as characters, although it is a
  // byte longer.
  PublishReport(setup, reports, DatabaseReport(TwelveRushers(), 2, true));
  EXPECT_EQ(reports.ReportKind, "DATABASE");

  const std::vector<std::string> golden = {
      "    Rushing                 Att  Yds  Ave Long   TD       Value",
      "  1 Rusher8,Al         ABC   80   96  1.2    8    0   8,005,000",
      "  2 Rusher5,Al         ABC   50   85  1.7    5    0   5,005,000",
      "  3 Rusher2,Al         ABC   20   74  3.7    2    0   2,005,000",
      "  4 Rusher10,Al        ABC  100   70  0.7   10    0  10,005,000",
      "  5 Rusher7,Al         ABC   70   59  0.8    7    0   7,005,000",
      "  6 Rusher4,Al         ABC   40   48  1.2    4    0   4,005,000",
      "  7 Rusher12,Al        ABC  120   44  0.4   12    0  12,005,000",
      "  8 Rusher1,Al         ABC   10   37  3.7    1    0   1,005,000",
      "  9 Rusher9,Al         ABC   90   33  0.4    9    0   9,005,000",
      " 10 Rusher6,Al         ABC   60   22  0.4    6    0   6,005,000",
      " 11 Rusher3,Jos\xC3\xA9       ABC   30   11  0.4    3    0   3,005,000",
      " 12 Rusher11,Al        ABC  110    7  0.1   11    0  11,005,000",
  };
  EXPECT_EQ(test::ReportFileBytes(setup), test::CrLfLines(golden));
  EXPECT_TRUE(test::ReportFileIsUtf8(setup));
}

// ---- Stored choices ----------------------------------------------------------------------------

TEST(DatabaseSettingsTest, StoredBytesSetTheControls) {
  SetupRecord setup;
  setup.DatabaseFreeAgentsCheck = 1;
  setup.DatabasePosition = 12;
  setup.DatabaseReport = 7;
  // Minimums are stored per report kind, so slot 7 is the one read while the stored report is 7.
  setup.DatabaseMinimums[7] = 2;
  setup.DatabasePrintMax = 3;
  setup.DatabaseAgeCheck = 1;
  setup.DatabasePositionsCheck = 1;
  setup.DatabaseStatsSource = 2;
  // The fumbles box has its setting among the leader section checks, in slot 10, and not with the
  // other database fields.
  setup.LeaderSectionChecks[10] = 1;
  setup.DatabaseTeamFilter = 5;
  setup.DatabaseValueCheck = 1;
  // The second argument is the length of the team list, here 30 teams with "All Teams" and "Free
  // Agents Only". The valid positions are 0 to 31.
  DatabaseControls c = StoredDatabaseControls(setup, 32);
  EXPECT_TRUE(c.FreeAgents && c.Age && c.Positions && c.Fumbles && c.Value);
  EXPECT_EQ(c.Position, 12);
  EXPECT_EQ(c.Report, 7);
  EXPECT_EQ(c.Minimum, 2);
  EXPECT_EQ(c.PrintMax, 3);
  // The stored source counts from 1 and the control from 0, so 2 becomes 1.
  EXPECT_EQ(c.StatLine, 1);
  EXPECT_EQ(c.Team, 5);

  // Out of range: positions past their lists select the first entry, a team past the list "All
  // Teams", check bytes other than 1 read unchecked, a statistics line above 2 reads as 2 and 0
  // selects none.
  setup.DatabaseFreeAgentsCheck = 2;
  setup.DatabaseAgeCheck = 7;
  setup.DatabasePositionsCheck = 255;
  setup.LeaderSectionChecks[10] = 3;
  setup.DatabaseValueCheck = 9;
  setup.DatabasePosition = 27;
  setup.DatabaseReport = 14;
  // The stored report 14 falls back to 0, so the minimum comes from slot 0. That list has eleven
  // entries, 0 to 10, and 11 is the first position past it.
  setup.DatabaseMinimums[0] = 11;
  setup.DatabasePrintMax = 5;
  setup.DatabaseStatsSource = 9;
  setup.DatabaseTeamFilter = 40;
  c = StoredDatabaseControls(setup, 32);
  EXPECT_FALSE(c.FreeAgents || c.Age || c.Positions || c.Fumbles || c.Value);
  EXPECT_EQ(c.Position, 0);
  EXPECT_EQ(c.Report, 0);
  EXPECT_EQ(c.Minimum, 0);
  EXPECT_EQ(c.PrintMax, 0);
  EXPECT_EQ(c.StatLine, 1);
  EXPECT_EQ(c.Team, 0);
  setup.DatabaseStatsSource = 0;
  EXPECT_EQ(StoredDatabaseControls(setup, 32).StatLine, -1);
  // The last valid position of a list of 32. It must be kept, where 40 above fell back to 0.
  setup.DatabaseTeamFilter = 31;  // "Free Agents Only" of a 30-team league
  EXPECT_EQ(StoredDatabaseControls(setup, 32).Team, 31);
  setup.DatabaseMinimums[13] = 1;  // Roster Info has no minimum
  // The list of Roster Info holds only "No Minimum", so a stored 1 is already past its end and
  // reads as 0.
  EXPECT_EQ(StoredDatabaseMinimum(setup, 13), 0);
}

}  // namespace
}  // namespace huddle
