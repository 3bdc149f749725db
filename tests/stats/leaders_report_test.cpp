#include "stats/leaders_report.h"

#include <gtest/gtest.h>

#include <regex>

#include "common/fixed_text.h"
#include "common/session.h"
#include "leader_fixture.h"
#include "season/report_output.h"
#include "stats/leaders/report_scope.h"
#include "support/report_file_check.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

using C = LeaderCategory;

// Tables of one team (location 1, `teamGames` games, abbreviation "ABC") whose entry i is named
// P<i + 1> with line lines[i]; every category list holds every entry the category takes.
LeaderTables TablesOf(const std::vector<StatLine>& lines, int teamGames = 16) {
  std::vector<std::string> names;
  for (size_t i = 0; i < lines.size(); ++i)
    names.push_back(FixedText("P" + std::to_string(i + 1), 10) + " ABC");
  LeaderTables tables = test::TablesOfEntries(lines, std::vector<int>(lines.size(), 1), names);
  tables.TeamGames[1] = teamGames;
  return tables;
}

// `count` players whose figure set by `set` falls with the player number i (0-based), so that
// P<k> ranks k among the first 20.
std::vector<StatLine> Ranked(int count, void (*set)(StatLine&, int)) {
  std::vector<StatLine> lines(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) set(lines[static_cast<size_t>(i)], i);
  return lines;
}

void Rusher(StatLine& s, int i) {
  s.RushAttempts = 10;
  s.RushYards = static_cast<int16_t>(2000 - i);
  s.RushLong = 30;
}
void Tackler(StatLine& s, int i) {
  s.Tackles = static_cast<uint8_t>(250 - i % 250);
}
void Passer(StatLine& s, int i) {
  s.PassAttempts = 20;
  s.Completions = static_cast<int16_t>(19 - i % 20);
}
void Receiver(StatLine& s, int i) {
  s.Receptions = static_cast<uint8_t>(200 - i % 200);
}

// The player numbers named on `line`, left to right.
std::vector<int> PlayersOn(const std::string& line) {
  std::vector<int> out;
  static const std::regex kName("P([0-9]+) ");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), kName); it != std::sregex_iterator(); ++it)
    out.push_back(std::stoi((*it)[1]));
  return out;
}

LeaderReportCounts Counts(int primaryChoice, int secondaryChoice) {
  SetupRecord setup;
  setup.LeaderPrimaryTop = static_cast<uint8_t>(primaryChoice);
  setup.LeaderSecondaryTop = static_cast<uint8_t>(secondaryChoice);
  return LeaderCountsOf(setup);
}

// The rows of main lines of a block printed without secondary lists: after the title, the empty
// line and the header, up to the closing empty line.
std::vector<std::vector<int>> MainRows(const std::vector<std::string>& block) {
  std::vector<std::vector<int>> rows;
  for (size_t i = 3; i + 1 < block.size(); ++i) rows.push_back(PlayersOn(block[i]));
  return rows;
}

TEST(LeaderReportCounts, ChoicesGiveFivesAndAllAboveTheList) {
  struct Case {
    int primaryChoice, secondaryChoice, primary, secondary;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, 5, 0}, {1, 1, 10, 5}, {9, 10, 50, 50}, {10, 11, 999, 999}, {21, 30, 999, 999}}) {
    const LeaderReportCounts counts = Counts(c.primaryChoice, c.secondaryChoice);
    EXPECT_EQ(counts.Primary, c.primary) << c.primaryChoice;
    EXPECT_EQ(counts.Secondary, c.secondary) << c.secondaryChoice;
  }
}

TEST(PrintLeagueLeaders, MainLinesFillTheColumnsColumnByColumn) {
  struct Case {
    const char* name;
    C category;
    void (*set)(StatLine&, int);
    int players;
    int primaryChoice;
    std::vector<std::vector<int>> rows;
  };
  const std::vector<Case> cases = {
      {"rushing top 5", C::Rushing, Rusher, 7, 0, {{1, 4}, {2, 5}, {3}}},
      {"tackles top 15",
       C::Tackles,
       Tackler,
       20,
       2,
       {{1, 6, 11}, {2, 7, 12}, {3, 8, 13}, {4, 9, 14}, {5, 10, 15}}},
      {"tackles top 10", C::Tackles, Tackler, 12, 1, {{1, 5, 9}, {2, 6, 10}, {3, 7}, {4, 8}}},
      {"passing top 5", C::Passing, Passer, 3, 0, {{1}, {2}, {3}}},
  };
  for (const Case& c : cases) {
    LeaderTables tables = TablesOf(Ranked(c.players, c.set));
    const auto block = PrintLeagueLeaders(tables, c.category, Counts(c.primaryChoice, 0), "League");
    EXPECT_EQ(MainRows(block), c.rows) << c.name;
  }
}

TEST(PrintLeagueLeaders, ThreeColumnRowsSpaceTheirLinesByFour) {
  LeaderTables tables = TablesOf(Ranked(4, Tackler));
  const auto block = PrintLeagueLeaders(tables, C::Tackles, Counts(0, 0), "League");
  // Two rows: P1 and P3, then P2 and P4; a tackles line is 4 + 1 + 14 + 1 + 4 = 24 columns.
  ASSERT_EQ(block.size(), 6u);
  EXPECT_EQ(block[3].size(), 24u + 4u + 24u);
  EXPECT_EQ(block[3].substr(24, 4), "    ");
}

TEST(PrintLeagueLeaders, AStoredShortListEndsEachCategoryOnItsOwn) {
  // Top 50: 30 rushers print 30, and the receivers after them still print up to 50.
  std::vector<StatLine> lines = Ranked(30, Rusher);
  const std::vector<StatLine> receivers = Ranked(60, Receiver);
  lines.insert(lines.end(), receivers.begin(), receivers.end());
  LeaderTables tables = TablesOf(lines);
  tables.List(C::Rushing).resize(30);
  tables.List(C::Receiving).erase(tables.List(C::Receiving).begin(), tables.List(C::Receiving).begin() + 30);
  std::array<uint8_t, 12> checks{};
  checks[0] = checks[1] = 1;
  const Report report = ViewCommandRoutine(tables, checks, Counts(9, 0), "League");
  EXPECT_EQ(report.kind, "LEADERS");
  std::vector<int> rushing, receiving;
  bool inReceiving = false;
  for (const std::string& line : report.lines) {
    if (line.find("RECEIVING") != std::string::npos) inReceiving = true;
    for (int p : PlayersOn(line)) (inReceiving ? receiving : rushing).push_back(p);
  }
  EXPECT_EQ(rushing.size(), 30u);
  EXPECT_EQ(receiving.size(), 50u);
}

TEST(PrintLeagueLeaders, AllPrintsAtMost999AndEveryoneBelowThat) {
  {
    LeaderTables tables = TablesOf(Ranked(1500, Tackler));
    const auto block = PrintLeagueLeaders(tables, C::Tackles, Counts(10, 0), "League");
    size_t named = 0;
    for (const auto& row : MainRows(block)) named += row.size();
    EXPECT_EQ(named, 999u);
  }
  {
    LeaderTables tables = TablesOf(Ranked(37, Receiver));
    const auto block = PrintLeagueLeaders(tables, C::Receiving, Counts(10, 0), "League");
    size_t named = 0;
    for (const auto& row : MainRows(block)) named += row.size();
    EXPECT_EQ(named, 37u);
  }
}

TEST(PrintLeagueLeaders, AnEmptyCategoryPrintsItsFrameAndTheNextPrintsNormally) {
  LeaderTables tables = TablesOf(Ranked(2, Rusher));
  std::array<uint8_t, 12> checks{};
  checks[static_cast<size_t>(C::Rushing)] = 1;
  checks[static_cast<size_t>(C::Sacks)] = 1;
  for (auto& list : tables.Lists) list.clear();
  tables.List(C::Rushing) = {0, 1};
  const Report report = ViewCommandRoutine(tables, checks, Counts(0, 1), "  My League  ");
  // Rushing: title, empty, header, one row of two, empty, then its secondary tables.
  EXPECT_EQ(report.lines[0], "  League Leaders:My League RUSHING");
  const auto sacks = std::find(report.lines.begin(), report.lines.end(), "  League Leaders:My League SACKS");
  ASSERT_NE(sacks, report.lines.end());
  const std::vector<std::string> tail(sacks, report.lines.end());
  ASSERT_EQ(tail.size(), 4u);
  EXPECT_EQ(tail[1], "");
  EXPECT_EQ(tail[2], std::string(20, ' ') + " " + std::string(24, ' ') + " " + std::string(24, ' ') + " " +
                         std::string(10, ' '));
  EXPECT_EQ(tail[3], "");
}

TEST(PrintLeagueLeaders, SecondaryNonePrintsNoTablesAndNoTrailingLines) {
  LeaderTables tables = TablesOf(Ranked(3, Rusher));
  const auto block = PrintLeagueLeaders(tables, C::Rushing, Counts(0, 0), "League");
  ASSERT_EQ(block.size(), 6u);  // title, empty, header, two rows, empty
  EXPECT_EQ(block.back(), "");
  EXPECT_FALSE(block[4].empty());
}

TEST(PrintLeagueLeaders, SecondaryGroupsOfThreeStandAtTheirColumns) {
  LeaderTables tables = TablesOf(Ranked(2, Rusher));
  const auto block = PrintLeagueLeaders(tables, C::Rushing, Counts(0, 1), "League");
  // Title, empty, header, one row, empty; then three groups of a title row and two rows, an empty
  // line between groups; then three empty lines.
  ASSERT_EQ(block.size(), 5u + 3 * 3 + 2 + 3);
  const std::string& titles = block[5];
  EXPECT_EQ(titles.find("Rushing Attempts"), 5u);
  EXPECT_EQ(titles.find("Rushing Average"), 30u);
  EXPECT_EQ(titles.find("Rushing Long"), 55u);
  const std::string& row = block[6];
  EXPECT_EQ(PlayersOn(row).size(), 3u);
  EXPECT_EQ(row.substr(25, 6), "   1 P");  // the second cell starts at column 26
  EXPECT_EQ(block[8], "");
  EXPECT_EQ(block[9].find("Rushing Touchdowns"), 5u);
  for (size_t i = block.size() - 3; i < block.size(); ++i) EXPECT_EQ(block[i], "") << i;
}

TEST(PrintLeagueLeaders, EveryBlockBeginsWithLeagueLeaders) {
  std::vector<StatLine> lines(1);
  lines[0].RushAttempts = 1;
  LeaderTables tables = TablesOf(lines);
  std::array<uint8_t, 12> checks{};
  checks.fill(1);
  const Report report = ViewCommandRoutine(tables, checks, Counts(0, 11), "League");
  int blocks = 0;
  for (size_t i = 0; i < report.lines.size(); ++i) {
    const std::string_view line = Trim(report.lines[i]);
    if (line.rfind("League Le", 0) == 0) {
      ++blocks;
      EXPECT_TRUE(i == 0 || report.lines[i - 1].empty()) << i;
    }
  }
  EXPECT_EQ(blocks, kLeaderCategories);
}

// The whole scratch file of a small report: a kick returner whose name holds "é" and a fumbler, with
// the kick-return tables' opening empty line, a group of one and the fumbles' second cell at 25.
TEST(LeadersReportFile, WritesTheGoldenTextAsUtf8) {
  test::TempDir dir;
  huddle::Setup setup;
  setup.ProgramFolder = dir.Path();
  ReportState reports;

  StatLine returner;
  returner.KickReturns = 3;
  returner.KickReturnYards = 75;
  returner.KickReturnLong = 40;
  returner.Fumbles = 2;
  StatLine fumbler;
  fumbler.Fumbles = 1;
  fumbler.FumblesRecovered = 1;
  LeaderTables tables = TablesOf({returner, fumbler});
  tables.LeaderNames[0] = FixedText("Ren\xE9", 10) + " ABC";
  for (auto& list : tables.Lists) list.clear();
  tables.List(C::KickReturns) = {0};
  tables.List(C::Fumbles) = {0, 1};
  std::array<uint8_t, 12> checks{};
  checks[static_cast<size_t>(C::KickReturns)] = 1;
  checks[static_cast<size_t>(C::Fumbles)] = 1;
  PublishReport(setup, reports, ViewCommandRoutine(tables, checks, Counts(0, 1), "Caf\xE9 League "));
  EXPECT_EQ(reports.ReportKind, "LEADERS");

  const std::string kr = "   1 Ren\xC3\xA9       ABC    3   75 25.0  40  0";
  const std::vector<std::string> golden = {
      "  League Leaders:Caf\xC3\xA9 League KICKRETURNS",
      "",
      std::string(21, ' ') + " No  Yds  Ave  Lg TD" + std::string(22, ' ') + " No  Yds  Ave  Lg TD",
      kr,
      "",
      "",
      "     Kick Returns             Kick Return Yards        Kick Return Long",
      "  1 Ren\xC3\xA9       ABC    3    1 Ren\xC3\xA9       ABC    75   1 Ren\xC3\xA9       ABC    40",
      "",
      "     Kick Return Touchdowns",
      "",
      "",
      "",
      "",
      "  League Leaders:Caf\xC3\xA9 League FUMBLES",
      "",
      std::string(20, ' ') + " " + std::string(24, ' ') + " " + std::string(24, ' ') + " " +
          std::string(10, ' '),
      "   1 Ren\xC3\xA9       ABC   2       2 P2         ABC   1",
      "",
      "     Fumble Recoveries        Recovery Touchdowns",
      "  1 P2         ABC    1   1 P2         ABC    0",
      std::string(24, ' '),
      "",
      "",
      "",
  };
  EXPECT_EQ(test::ReportFileBytes(setup), test::CrLfLines(golden));

  // The file is valid UTF-8 as the system's converter reads it.
  EXPECT_TRUE(test::ReportFileIsUtf8(setup));
}

// The web site's report: the stored team choice decides even when every division was chosen before,
// and all twelve categories print with the stored counts.
TEST(LeadersReportForWebsite, UsesTheStoredChoicesAndAllCategories) {
  test::LeagueFixture league;
  league.AddTeamWithRusher(1);  // conference 1
  league.AddTeamWithRusher(9);  // conference 2
  league.session.reportScope.Divisions.fill(1);
  league.session.setup.ProgramSetup.LeaderGroup = 2;
  league.session.setup.ProgramSetup.LeaderPrimaryTop = 0;
  league.session.setup.ProgramSetup.LeaderSecondaryTop = 0;
  const Report report = LeadersReportForWebsite(league.session);
  int blocks = 0;
  std::vector<int> rushers;
  for (const std::string& line : report.lines) {
    if (Trim(line).rfind("League Le", 0) == 0) ++blocks;
    if (line.find(" R9 ") != std::string::npos) rushers.push_back(9);
    if (line.find(" R1 ") != std::string::npos) rushers.push_back(1);
  }
  EXPECT_EQ(blocks, kLeaderCategories);
  EXPECT_EQ(rushers, (std::vector<int>{9}));
  EXPECT_FALSE(std::filesystem::exists(league.session.setup.ProgramFolder / kReportFile));
}

}  // namespace
}  // namespace huddle
