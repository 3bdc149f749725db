/*
 * Checks the text of the league reports line by line and, where the layout matters, column by
 * column. The tests for standings, head-to-head, common games, strength of victory and power
 * rankings fill a LeagueFixture in memory and hand its parts to a Build function, so teams and
 * games must be entered before that call. The records report is built from a plain vector of
 * entries instead. The last test takes the other end of the path: it writes small files to a
 * temporary folder and checks what ReadLeagueTeams makes of them.
 */
#include "season/league_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/record_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// A league of named teams with their records; everything else zero.
struct LeagueFixture {
  // The arrays inside are indexed by team location, and the location also decides the division a
  // team is printed in.
  LeagueTeams teams;
  RulesRecord rules;
  DivisionNameList divisions;

  LeagueFixture() {
    rules.RulesYear = 1990;
    // The trailing blanks must not show up in the title, which is expected as "Test League
    // Standings".
    rules.LeagueName = "Test League   ";
    for (int d = 1; d <= kDivisions; ++d) divisions[static_cast<size_t>(d)] = "Division " + std::to_string(d);
  }
  // Enters a team at its location and returns its record, so a test can set further fields. Won,
  // lost and tied are stored in one byte each, which limits them to 255. They are independent of
  // Game: adding a game does not change them, so a test has to keep the two in step where that
  // matters.
  TeamRecord& Team(int location, const std::string& city, int w = 0, int l = 0, int t = 0) {
    teams.Cities[static_cast<size_t>(location)] = city;
    TeamRecord& team = teams.Teams[static_cast<size_t>(location)];
    team.City = city;
    team.Abbreviation = city.substr(0, 3);
    team.Won = static_cast<uint8_t>(w);
    team.Lost = static_cast<uint8_t>(l);
    team.Tied = static_cast<uint8_t>(t);
    return team;
  }
  TeamMiscRecord& Misc(int location) { return teams.Misc[static_cast<size_t>(location)]; }
  // One game: both teams' records of it.
  void Game(int visitor, int visitorPoints, int home, int homePoints) {
    // A game is stored twice, once from each side. Game(1, 21, 17, 14) adds team 1 against 17 with
    // 21-14, then a copy with teams and points swapped: 17 against 1 with 14-21.
    ScoreRecord v;
    v.ScoreTeam = static_cast<uint8_t>(visitor);
    v.ScoreOpponent = static_cast<uint8_t>(home);
    v.ScorePoints = static_cast<uint8_t>(visitorPoints);
    v.ScoreOpponentPoints = static_cast<uint8_t>(homePoints);
    ScoreRecord h = v;
    std::swap(h.ScoreTeam, h.ScoreOpponent);
    std::swap(h.ScorePoints, h.ScoreOpponentPoints);
    teams.Scores.push_back(v);
    teams.Scores.push_back(h);
  }
  std::vector<std::string> Standings() const { return BuildStandings(rules, divisions, teams).lines; }
};

// The lines that begin with one of the cities, in report order.
std::vector<std::string> TeamLines(const std::vector<std::string>& lines,
                                   std::initializer_list<std::string> cities) {
  std::vector<std::string> out;
  // rfind with position 0 can match at the start of the line alone, so it serves as a starts-with
  // test. A line would be added twice if two of the given names both began it, so the names must
  // not be prefixes of each other.
  for (const auto& line : lines)
    for (const auto& city : cities)
      if (line.rfind(city, 0) == 0) out.push_back(line);
  return out;
}

std::vector<std::string> Cities(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // Cuts at the first blank, so this works for one-word city names.
  for (const auto& line : lines) out.push_back(line.substr(0, line.find_first_of(' ')));
  return out;
}

TEST(Standings, GoldenSmallLeague) {
  LeagueFixture f;
  TeamRecord& a = f.Team(1, "Alpha", 3, 1, 0);
  // Over four games 98 points average 24.5 and 61 average 15.25, printed as 15.3. The difference
  // is taken before rounding: 37 / 4 = 9.25 prints as 9.3, where the printed averages would give
  // 9.2.
  a.OwnPoints = 98;
  a.OppPoints = 61;
  f.Misc(1) = {};
  f.Misc(1).HomeWins = 2;
  f.Misc(1).DivisionWins = 1;
  f.Misc(1).ConferenceWins = 3;
  f.Misc(1).ConferenceLosses = 1;
  // A single internet win anywhere turns the column on for the whole report, so Bravo and the team
  // in the other division get their zeros too.
  f.Misc(1).NetWins = 1;
  TeamRecord& b = f.Team(2, "Bravo", 1, 3, 0);
  // The mirror of Alpha's points gives -9.25, which prints as -9.2: a half is rounded upwards, not
  // away from zero.
  b.OwnPoints = 61;
  b.OppPoints = 98;
  f.Misc(2).HomeLosses = 2;
  f.Misc(2).DivisionLosses = 1;
  f.Misc(2).ConferenceLosses = 9;  // above its 3 losses: shown as 0
  // The name is cut to 15 characters. With no games played the averages print as 0.0 instead of
  // dividing by zero. Location 9 falls in division 4, so divisions 2 and 3 are skipped without a
  // trace.
  f.Team(9, "Charlie City Long Name");
  const std::vector<std::string> expected = {
      "Test League Standings",
      "",
      "",
      " Division 1      "
      " W  L  T   Pct Pts  Ave Opp  Ave  Diff     Home      Div      Conf    Internet",
      "Alpha             3  1  0  .750  98 24.5  61 15.3   9.3   2  0  0   1  0  0   3  1  0   1  0  0",
      "Bravo             1  3  0  .250  61 15.3  98 24.5  -9.2   0  2  0   0  1  0   0  0  0   0  0  0",
      "",
      " Division 4      "
      " W  L  T   Pct Pts  Ave Opp  Ave  Diff     Home      Div      Conf    Internet",
      "Charlie City Lo   0  0  0  .000   0  0.0   0  0.0   0.0   0  0  0   0  0  0   0  0  0   0  0  0",
  };
  const auto lines = f.Standings();
  EXPECT_EQ(lines, expected);
  // Three lines of title and blanks and one heading come first, so Alpha is at index 4. The
  // offsets below count from 0 and the column notes from 1.
  const std::string& alpha = lines[4];
  EXPECT_EQ(alpha.substr(18, 1), "3");          // W ends in column 19
  EXPECT_EQ(alpha.substr(27, 4), ".750");       // Pct ends in column 31
  EXPECT_EQ(alpha.substr(51, 4), " 9.3");       // Diff ends in column 55
  EXPECT_EQ(alpha.substr(56, 9), "  2  0  0");  // home, columns 57-65
  EXPECT_EQ(alpha.substr(66, 9), "  1  0  0");  // division, 67-75
  EXPECT_EQ(alpha.substr(76, 9), "  3  1  0");  // conference, 77-85
  EXPECT_EQ(alpha.substr(86, 9), "  1  0  0");  // internet, 87-95
  EXPECT_EQ(alpha.size(), 95u);
}

TEST(Standings, OrderByKey) {
  struct Case {
    const char* name;
    int year;
    std::array<std::array<int, 3>, 3> records;  // teams 1..3 of division 1: W, L, T
    std::vector<std::string> order;
  };
  // The cases fix how teams are ordered. Records of 5-5 and 6-6 have the same percentage, so more
  // wins decide. A team at 0-3 stands below one that has not played. In 1971 a record of 0-0-3
  // ranks level with 0-0-0, and level teams stay in location order.
  const Case cases[] = {
      // 6003 against 6006: the more wins first though its percentage is lower.
      {"1971 keys", 1971, {{{3, 1, 0}, {6, 3, 0}, {0, 0, 0}}}, {"Two", "One", "Three"}},
      {"equal percentage, more wins first",
       1990,
       {{{5, 5, 0}, {6, 6, 0}, {0, 0, 0}}},
       {"Two", "One", "Three"}},
      {"winless below not played", 1990, {{{0, 3, 0}, {0, 0, 0}, {1, 0, 0}}}, {"Three", "Two", "One"}},
      {"equal keys keep location order", 1990, {{{2, 2, 0}, {2, 2, 0}, {2, 2, 0}}}, {"One", "Two", "Three"}},
      {"1971 tie-only team has not played",
       1971,
       {{{0, 0, 3}, {0, 1, 0}, {0, 0, 0}}},
       {"One", "Three", "Two"}},
  };
  for (const Case& c : cases) {
    LeagueFixture f;
    f.rules.RulesYear = static_cast<int16_t>(c.year);
    const char* names[] = {"One", "Two", "Three"};
    // Places the teams at locations 1 to 3, so they share a division and are sorted against each
    // other.
    for (int i = 0; i < 3; ++i) f.Team(i + 1, names[i], c.records[i][0], c.records[i][1], c.records[i][2]);
    EXPECT_EQ(Cities(TeamLines(f.Standings(), {"One", "Two", "Three"})), c.order) << c.name;
  }
}

TEST(Standings, PercentageRule) {
  struct Case {
    int year;
    int w, l, t;
    const char* pct;
  };
  // From 1972 a tie counts as half a win: 2-1-1 gives 2.5 / 4 = .625. In 1971 ties are left out,
  // which gives 2 / 3 = .667, and a record of ties alone has no game to count and prints .000.
  const Case cases[] = {
      {1972, 2, 1, 1, " .625"},
      {1971, 2, 1, 1, " .667"},
      {1971, 0, 0, 2, " .000"},
      {1990, 4, 0, 0, "1.000"},
  };
  for (const Case& c : cases) {
    LeagueFixture f;
    f.rules.RulesYear = static_cast<int16_t>(c.year);
    f.Team(1, "One", c.w, c.l, c.t).OwnPoints = 10;
    const auto line = TeamLines(f.Standings(), {"One"}).at(0);
    // Five characters are needed for 1.000; smaller values have a blank in front.
    EXPECT_EQ(line.substr(26, 5), c.pct) << c.year << " " << c.w << "-" << c.l << "-" << c.t;
  }
}

TEST(Standings, InternetColumn) {
  struct Case {
    const char* name;
    int w, l, t;
    bool shown;
  };
  // A count above its limit hides the whole internet record: the third case has one win, which
  // alone would be enough to show the column, but its 11 ties keep it out.
  const Case cases[] = {
      {"none", 0, 0, 0, false},
      {"losses above 20 ignored", 0, 25, 0, false},
      {"ties above 10 ignored", 1, 0, 11, false},
      {"one loss", 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    LeagueFixture f;
    f.Team(1, "One", 3, 2, 0);
    f.Misc(1).NetWins = static_cast<uint8_t>(c.w);
    f.Misc(1).NetLosses = static_cast<uint8_t>(c.l);
    f.Misc(1).NetTies = static_cast<uint8_t>(c.t);
    const auto lines = f.Standings();
    EXPECT_EQ(lines[3].find("  Internet") != std::string::npos, c.shown) << c.name;
    // The column adds ten characters to a team line, 85 to 95.
    EXPECT_EQ(lines[4].size(), c.shown ? 95u : 85u) << c.name;
  }
}

TEST(Standings, EmptyDivisionsPrintNothing) {
  LeagueFixture f;
  // Location 50 is in division 7. The empty divisions before it leave neither a heading nor a
  // blank line, and no blank line follows the last team.
  f.Team(50, "Lonely", 1, 0, 0);
  const auto lines = f.Standings();
  ASSERT_EQ(lines.size(), 5u);  // title, blank, blank, heading, the team
  EXPECT_EQ(lines[3].substr(0, 12), " Division 7 ");
  EXPECT_EQ(lines[4].substr(0, 6), "Lonely");
}

TEST(Standings, DivisionOrder) {
  LeagueFixture f;
  // The locations are entered out of order to show that entry order has no effect. Division 7 is
  // printed after 3 and 8 after 4, so the report follows neither plain division numbers nor
  // locations.
  for (int location : {190, 9, 49, 33, 1, 61, 17}) f.Team(location, "T" + std::to_string(location));
  std::vector<std::string> headings;
  // The heading starts with a blank, the word and another blank, ten characters in all. Two more
  // take in "18" whole and a one-digit number with the blank after it.
  for (const auto& line : f.Standings())
    if (line.rfind(" Division", 0) == 0) headings.push_back(line.substr(10, 2));
  EXPECT_EQ(headings, (std::vector<std::string>{"1 ", "2 ", "3 ", "7 ", "4 ", "8 ", "18"}));
}

// The teams of divisions 1..8 each one a location: a, b in group 1 (divisions 1 and 2), c in
// group 2.
LeagueFixture TieBreakerLeague() {
  // Locations 1 and 2 share a division and 17 is in the other one of the same group, so one table
  // shows both the narrow gap within a division and the wide gap between two.
  LeagueFixture f;
  f.Team(1, "Aaa");
  f.Team(2, "Abb");
  f.Team(17, "Bbb");
  f.Team(9, "Ccc");
  return f;
}

int CountTables(const std::vector<std::string>& lines) {
  // Counts the column headings, which begin with blanks, while team lines begin with an
  // abbreviation. Empty lines are too short to match.
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("   ", 0) == 0; }));
}

TEST(HeadToHead, TablesPerPairOfGroups) {
  LeagueFixture f = TieBreakerLeague();
  // Every group is set against every group, itself included: two groups give 2 x 2 = 4 tables, and
  // the third group below makes it 3 x 3 = 9.
  EXPECT_EQ(CountTables(BuildHeadToHead(f.teams).lines), 4);
  f.Team(73, "Ddd");  // division 9: a group of its own
  EXPECT_EQ(CountTables(BuildHeadToHead(f.teams).lines), 9);
  EXPECT_EQ(BuildHeadToHead(f.teams).kind, "");
}

TEST(HeadToHead, GroupOneAgainstItself) {
  LeagueFixture f = TieBreakerLeague();
  f.Game(1, 21, 17, 14);  // Aaa beats Bbb
  f.Game(17, 10, 1, 7);   // Bbb beats Aaa
  f.Game(1, 20, 2, 3);    // Aaa beats Abb
  f.Game(2, 7, 1, 7);     // a tie: counted for neither
  const auto lines = BuildHeadToHead(f.teams).lines;
  // A cell holds the wins of the row's team over the column's team. Aaa and Bbb beat each other
  // once, so both cells show 1, and the 7-7 game leaves Abb at 0 against Aaa.
  const std::vector<std::string> expected = {
      "Head-To-Head Victories By Opponent",
      "",
      "      Aaa Abb   Bbb",
      "Aaa     -   1     1",
      "Abb     0   -     0",
      "",
      "Bbb     1   0     -",
      "",
  };
  // The first eight lines are the table of group 1 against itself; the tables that follow are not
  // compared.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), expected);
}

TEST(HeadToHead, SingleDivisionGroupHasLeadingGap) {
  LeagueFixture f;
  f.Team(73, "Ddd");
  f.Team(74, "Eee");
  const auto lines = BuildHeadToHead(f.teams).lines;
  // Stops the test before the indexes below could run past the end.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], "      Ddd Eee");
  EXPECT_EQ(lines[3], "Ddd     -   0");
  EXPECT_EQ(lines[4], "Eee     0   -");
}

TEST(CommonGames, Cells) {
  LeagueFixture f;
  f.Team(1, "Aaa");
  f.Team(2, "Bbb");
  f.Team(3, "Ccc");
  f.Team(4, "Ddd");
  f.Team(5, "Eee");
  // Aaa: 2-1-1 against Ccc, 1-1 against Ddd; Bbb played Ccc and Ddd; Eee played nobody.
  f.Game(1, 10, 3, 0);
  // A repeat of the game above, as each meeting counts on its own. Aaa's 2-1-1 and 1-1 add up to
  // 3-2-1.
  f.Game(1, 10, 3, 0);
  f.Game(1, 0, 3, 10);
  f.Game(1, 3, 3, 3);
  f.Game(1, 10, 4, 0);
  f.Game(4, 10, 1, 0);
  f.Game(2, 10, 3, 0);
  f.Game(2, 10, 4, 0);
  const auto lines = BuildCommonGames(f.teams).lines;
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Record In Common Games");
  EXPECT_EQ(lines[2], "        Aaa   Bbb   Ccc   Ddd   Eee");
  // Against Bbb, Aaa's record over their common opponents Ccc and Ddd; Aaa and Ccc (or Ddd) share
  // no opponent but each other.
  EXPECT_EQ(lines[3], "Aaa       - 3-2-1     -     -     -");
  // Each cell shows the record of the row's team, so the two cells of a pair differ: Bbb won both
  // its games against Ccc and Ddd, 2-0. The tie part is left out when there are no ties.
  EXPECT_EQ(lines[4], "Bbb     2-0     -     -     -     -");
}

TEST(CommonGames, LongTextKeepsItsLastSixCharacters) {
  LeagueFixture f;
  f.Team(1, "Aaa");
  f.Team(2, "Bbb");
  f.Team(3, "Ccc");
  // Ten wins, ten losses and a tie make "10-10-1", seven characters for a cell of six. The first
  // one is lost and "0-10-1" remains.
  for (int i = 0; i < 10; ++i) f.Game(1, 10, 3, 0);
  for (int i = 0; i < 10; ++i) f.Game(1, 0, 3, 10);
  f.Game(1, 0, 3, 0);
  f.Game(2, 10, 3, 0);
  EXPECT_EQ(BuildCommonGames(f.teams).lines.at(3), "Aaa       -0-10-1     -");
}

TEST(StrengthOfVictory, Ordering) {
  LeagueFixture f;
  f.Team(1, "Winless", 0, 2, 0);
  f.Team(2, "Twice", 2, 0, 0);
  f.Team(3, "Opponent", 4, 3, 0);
  f.Team(4, "Other", 1, 0, 0);
  f.Team(5, "Beaten", 0, 1, 0);
  f.Team(6, "Idle");
  // Opponent's record of 4-3 is counted once for each win over it: 8 wins in 14 games give .571.
  f.Game(2, 10, 3, 0);  // Twice beats Opponent twice: 8-6 counted
  f.Game(3, 0, 2, 10);
  f.Game(4, 10, 5, 0);  // Other beats a winless team: 0
  f.Game(1, 0, 3, 1);   // Opponent beats Winless: 0-2
  const auto report = BuildStrengthOfVictory(f.teams);
  EXPECT_EQ(report.kind, "");
  // Five teams come out at .000, whether they won nothing or beat winless teams. They keep their
  // location order, so Winless at location 1 comes before the others.
  const std::vector<std::string> expected = {
      "Strength Of Victory Percentage", "",
      "Twice              .571",        "Winless            .000",
      "Opponent           .000",        "Other              .000",
      "Beaten             .000",        "Idle               .000",
  };
  EXPECT_EQ(report.lines, expected);
}

TEST(PowerRankings, CollegeAdjustmentAndRecordTexts) {
  struct Case {
    const char* kind;
    int schedule;
    const char* power;
  };
  // Without an adjustment the power is 800 / 16 games = 50.0. Only kind C is moved by its schedule
  // setting, down by 6 at 5 and up by 4 at 10; P and D stay at 50.0. The point difference, (300 -
  // 260) / 16 = 2.5, is not adjusted.
  const Case cases[] = {{"C", 5, "  44.0"}, {"C", 10, "  54.0"}, {"P", 5, "  50.0"}, {"D", 10, "  50.0"}};
  for (const Case& c : cases) {
    LeagueFixture f;
    TeamRecord& t = f.Team(1, "Alpha", 9, 7, 0);
    t.TeamKind = c.kind;
    t.ScheduleSetting = static_cast<uint8_t>(c.schedule);
    t.RatingPoints = 800;
    t.OwnPoints = 300;
    t.OppPoints = 260;
    const auto lines = BuildPowerRankings(f.teams).lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], std::string("  1 Alpha                9-7     ") + c.power + "       2.5")
        << c.kind << c.schedule;
  }
  LeagueFixture f;
  // Ties count as games here: 160 / 16 = 10.0. Charlie's single game gives 20 / 1 = 20.0 and puts
  // it first despite far fewer wins.
  f.Team(1, "Alpha", 10, 5, 1).RatingPoints = 160;
  // A team without games gets a blank record and 0.0, not a division by zero.
  f.Team(2, "Bravo", 0, 0, 0);
  f.Team(3, "Charlie", 1, 0, 0).RatingPoints = 20;
  const auto report = BuildPowerRankings(f.teams);
  EXPECT_EQ(report.kind, "POWER");
  const std::vector<std::string> expected = {
      "Power Rankings",
      "",
      "                                  Power   Point Diff",
      "  1 Charlie              1-0       20.0       0.0",
      "  2 Alpha               10-5-1     10.0       0.0",
      "  3 Bravo                           0.0       0.0",
  };
  EXPECT_EQ(report.lines, expected);
}

TEST(Records, Layout) {
  // Entry n is the game record of a category and entry n + 100 its season record, so 1 and 101
  // share a line. Index 0 is not set here, which is why the vector has 201 places.
  std::vector<LeagueRecordEntry> records(201);
  records[1] = {5, "Smith", "ABC", "10/12/1999  "};
  records[101] = {1000, "Jones", "XYZ", "1999"};
  records[2] = {250, "Brown", "DEF", ""};
  records[102] = {-3, "Green", "GHI", ""};
  // Zero bytes in the texts have to be printed as blanks, or they would end up inside the line and
  // shift nothing visibly.
  records[3] = {0, std::string(10, '\0'), std::string(3, '\0'), std::string(12, '\0')};
  const auto lines = BuildRecords(records).lines;
  EXPECT_EQ(lines[0], "                   League Records");
  EXPECT_EQ(lines[2], "            Game                                            Season               ");
  EXPECT_EQ(lines[3], "Rushing Att   Smith      ABC    5 10/12/1999    Jones      XYZ 1000  1999");
  EXPECT_EQ(lines[3].substr(32, 1), "5");     // column 33
  EXPECT_EQ(lines[3].substr(63, 4), "1000");  // ends in column 67
  EXPECT_EQ(lines[4], "Rushing Yds   Brown      DEF  250               Green      GHI   -3  ");
  // Empty lines after the last category of each group.
  std::vector<int> blanks;
  // Counts the category lines passed so far, starting after the three heading lines. An empty line
  // stores that count, so the first entry, 6, means that the first group has six categories.
  int category = 0;
  for (size_t i = 3; i < lines.size(); ++i) {
    if (lines[i].empty())
      blanks.push_back(category);
    else
      ++category;
  }
  EXPECT_EQ(category, 63);
  EXPECT_EQ(blanks, (std::vector<int>{6, 9, 13, 22, 31, 36, 40, 47, 51, 59, 63}));
  // The report ends with an empty line after category 63, so the last category is the line before
  // it.
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 8), "Punt Lg ");
  // A record never set (zero bytes throughout, as a new record file reads) shows blanks.
  EXPECT_EQ(lines[5].find('\0'), std::string::npos);
  EXPECT_EQ(lines[5].substr(0, 34), "Rushing TDs" + std::string(21, ' ') + "0 ");
}

TEST(LeagueTeamsFile, ReadsTheThreeFilesOnce) {
  test::TempDir dir;
  League league;
  // The city name alone makes a location a team: 3 has one and 4 has none.
  league.CityNames[3] = "Gamma";
  TeamRecord team;
  team.Won = 4;
  team.Abbreviation = "GAM";
  // The location is the record number in both files, so the reader must find this record at index
  // 3 again.
  RecordFile(dir.Path() / "TEAMS", kTeamRecordLength).Write(3, team);
  TeamMiscRecord misc;
  misc.HomeWins = 2;
  RecordFile(dir.Path() / "TEAMMISC", kTeamMiscRecordLength).Write(3, misc);
  ScoreRecord score;
  score.ScoreTeam = 3;
  score.ScoreOpponent = 5;
  AppendScoreRecord(dir.Path(), score);
  score.ScoreTeam = 5;
  score.ScoreOpponent = 3;
  AppendScoreRecord(dir.Path(), score);
  // Joins the names already in the league with the records from the folder; the scores keep the
  // order in which they were appended.
  const LeagueTeams read = ReadLeagueTeams(dir.Path(), league);
  EXPECT_TRUE(read.IsTeam(3));
  EXPECT_FALSE(read.IsTeam(4));
  EXPECT_EQ(read.Teams[3].Won, 4);
  EXPECT_EQ(read.Misc[3].HomeWins, 2);
  ASSERT_EQ(read.Scores.size(), 2u);  // the last record is 38 bytes long
  EXPECT_EQ(read.Scores[1].ScoreTeam, 5);
  // A folder that does not exist gives an empty list of scores, not an error.
  EXPECT_EQ(ReadLeagueTeams(dir.Path() / "missing", league).Scores.size(), 0u);
}

}  // namespace
}  // namespace huddle
