/*
 * Checks the injury, salary cap and directory reports against their full text, blanks included, so
 * the column positions are tested as well. Each test sets up teams in memory through RosterFixture
 * and passes the builder a loader, which the builder calls with a location to get that team's data
 * in slot 1. The visited list records these calls and shows which teams were asked for and in what
 * order.
 */
#include "season/roster_reports.h"

#include <gtest/gtest.h>

#include <map>

namespace huddle {
namespace {

// Teams kept in memory; the loader copies the asked one into slot 1 and records the visit.
struct RosterFixture {
  League league;
  Tables tables;
  // A map leaves its elements in place when others are added, so a reference returned by Team
  // stays valid while further teams are set up.
  std::map<int, TeamSlots> teams;
  // The loader returns this one buffer each time, so a load overwrites the team before it. A
  // builder has to take what it needs from a team before asking for the next.
  TeamSlots slots;
  std::vector<int> visited;

  TeamSlots& Team(int location, const std::string& city, const std::string& abbreviation) {
    // The city name is what makes a location count as taken: the injury test names 3 and 5, and
    // only those two are visited.
    league.CityNames[static_cast<size_t>(location)] = city;
    TeamSlots& t = teams[location];
    t.SlotTeams[1].City = city;
    t.SlotTeams[1].Abbreviation = abbreviation;
    return t;
  }
  TeamLoader Loader() {
    return [this](int location) -> const TeamSlots& {
      visited.push_back(location);
      // Asking for a location that was never set up would add an empty team here and not fail;
      // only the visited list would show it.
      slots = teams[location];
      return slots;
    };
  }
};

PlayerRecord& Player(TeamSlots& t, int p) {
  return t.SlotPlayers[1][static_cast<size_t>(p)];
}

TEST(InjuryReport, ListsInjuredPlayers) {
  RosterFixture f;
  f.tables.InjuryNames[4] = "Knee";
  f.tables.InjuryNames[7] = "Ankle";
  TeamSlots& a = f.Team(3, "Alpha", "ALP");
  Player(a, 1) = {};
  // The blanks that pad the stored name must be gone before the abbreviation is joined on.
  Player(a, 2).ShortName = "J.Smith   ";
  Player(a, 2).Injury = 12;
  Player(a, 2).InjuryKind = 4;
  Player(a, 75).ShortName = "K.Lee";
  Player(a, 75).Injury = 1;
  Player(a, 75).InjuryKind = 7;
  f.Team(5, "Bravo", "BRV");  // nobody hurt
  const Report report = BuildInjuries(f.league, f.tables, f.Loader());
  EXPECT_EQ(report.kind, "INJURIES");
  const std::vector<std::string> expected = {
      "Injury Report",
      "",
      "J.Smith-ALP(Knee)          12 game(s)",
      "K.Lee-ALP(Ankle)            1 game(s)",
  };
  EXPECT_EQ(report.lines, expected);
  // Index 27 with two characters covers columns 28 and 29. The count is aligned to the right, so
  // the single 1 in the next line also stands in column 29.
  EXPECT_EQ(report.lines[2].substr(27, 2), "12");  // ends in column 29
  EXPECT_EQ(f.visited, (std::vector<int>{3, 5}));
}

TEST(SalaryCapReport, OffWhenNotInUse) {
  RosterFixture f;
  f.Team(1, "Alpha", "ALP");
  f.league.LeagueRules.SalaryCapOn = 0;
  EXPECT_FALSE(BuildSalaryCap(f.league, f.Loader()).has_value());
  // The rule is looked at before any team is loaded, so a league without a cap costs no loads.
  EXPECT_TRUE(f.visited.empty());
}

TEST(SalaryCapReport, PayrollsByTeam) {
  RosterFixture f;
  f.league.LeagueRules.SalaryCapOn = 1;
  // Cap and salaries are held in thousands, and the report adds the last three zeros: 5000 prints
  // as 5,000,000, and an empty payroll as 0,000. Teams are listed by payroll, highest first, so
  // Bravo comes before Alpha.
  f.league.LeagueRules.SalaryCap = 5000;
  TeamSlots& a = f.Team(1, "Alpha", "ALP");
  Player(a, 1).Team = 1;
  Player(a, 1).Salary = 3000;
  Player(a, 2).Team = 1;
  Player(a, 2).Salary = 2000;  // exactly the cap: not marked
  // Only players whose team number is that of the loaded team are added up. Alpha comes to 3000 +
  // 2000 = 5000; with this player it would be 14000 and marked.
  Player(a, 3).Team = 255;     // a free agent on the list counts for nobody
  Player(a, 3).Salary = 9000;
  TeamSlots& b = f.Team(2, "Bravo", "BRV");
  Player(b, 5).Team = 2;
  Player(b, 5).Salary = 1234567;
  f.Team(3, "Charlie", "CHA");
  const auto report = BuildSalaryCap(f.league, f.Loader());
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->kind, "SALARY");
  const std::vector<std::string> expected = {
      "League Salary Cap Report",    "", "* Bravo          1,234,567,000", "  Alpha           5,000,000",
      "  Charlie             0,000", "", "Salary Cap:5,000,000",           "",
      "* Over salary cap",
  };
  EXPECT_EQ(report->lines, expected);
}

TEST(DirectoryReport, Entries) {
  RosterFixture f;
  TeamRecord& full = f.Team(1, "Alpha", "ALP").SlotTeams[1];
  full.CoachName = "Pat Coach";
  full.CoachAddress = "1 Main St";
  full.CoachCity = "Springfield   ";
  full.CoachState = "IL";
  full.CoachZip = "62701";
  full.CoachEmail = "pat@example.com";
  full.CoachPhone = "555-1234";
  // The second team covers the gaps. A zip of blanks prints nothing, a phone of "none" leaves
  // "Phone:" bare, and an empty address or e-mail still takes up its full padded width.
  TeamRecord& bare = f.Team(2, "Bravo", "BRV").SlotTeams[1];
  bare.CoachName = "Lee";
  bare.CoachCity = "Town";
  bare.CoachState = "OH";
  bare.CoachZip = "     ";
  bare.CoachPhone = "none";
  const Report report = BuildDirectory(f.league, f.Loader());
  EXPECT_EQ(report.kind, "DIRECTORY");
  const std::vector<std::string> expected = {
      "League Directory",
      "",
      "",
      "Pat Coach           ",
      "1 Main St                     ",
      "Springfield IL 62701",
      "",
      "Email:pat@example.com               ",
      "Phone:555-1234    ",
      "",
      "",
      "Lee                 ",
      "                              ",
      "Town OH ",
      "Email:                              ",
      "Phone:",
      "",
  };
  EXPECT_EQ(report.lines, expected);
}

}  // namespace
}  // namespace huddle
