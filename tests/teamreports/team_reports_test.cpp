#include "teamreports/team_reports.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "common/session.h"

namespace huddle {
namespace {

class TeamReports : public ::testing::Test {
 protected:
  static constexpr int kTeam = 7;
  void SetUp() override {
    auto& t = session.slots.SlotTeams[1];
    t.SeasonYear = 2007, t.City = FixedText("Chicago", 15), t.Nickname = FixedText("Bears", 15);
    auto& p = session.slots.SlotPlayers[1][1];
    p.Team = kTeam, p.OffensePosition = FixedText("QB", 5);
    session.slots.SlotLastNames[1][1] = "Passer";
    session.slots.SlotFirstNames[1][1] = "Al";
  }
  Report Tab(const std::string& caption, int statSet, int team = kTeam) {
    for (int tab = 0; tab < kTeamReportTabs; ++tab)
      if (caption == kTeamReportTabList[static_cast<size_t>(tab)].caption)
        return TeamReportTabReport(session, tab, 1, team, statSet, {});
    ADD_FAILURE() << caption;
    return {};
  }
  static size_t Section(const std::string& caption) {
    for (size_t k = 0; k < kTeamReportSections; ++k)
      if (caption == kTeamReportSectionList[k].caption) return k;
    return kTeamReportSections;
  }
  Session session;
};

TEST_F(TeamReports, TabsRefuseWhatTheirStatisticsCannotShow) {
  struct Case {
    const char* tab;
    int statSet;
    int games;
    const char* line;  // the only line, or nullptr for a report
  };
  const Case cases[] = {
      {"Team Stats", 1, 5, kRealRefusal},    {"Team Stats", 2, 0, kNoGamesRefusal},
      {"QB Analysis", 1, 0, kRealRefusal},   {"Blocking", 1, 5, kRealRefusal},
      {"Penalties", 2, 0, kNoGamesRefusal},  {"Player Stats", 2, 0, kNoGamesRefusal},
      {"Player Stats", 1, 0, nullptr},       {"Roster", 1, 0, nullptr},
      {"Salaries", 2, 0, nullptr},           {"Offense Analysis", 2, 0, nullptr},
      {"Formation Analysis", 1, 0, nullptr}, {"Defensive Depth", 1, 0, nullptr},
      {"Rec Analysis", 2, 3, nullptr},       {"Team Stats", 2, 3, nullptr},
  };
  for (const Case& c : cases) {
    session.slots.GamesPlayed[1] = c.games;
    const Report report = Tab(c.tab, c.statSet);
    if (c.line != nullptr) {
      EXPECT_EQ(report.lines, std::vector<std::string>{c.line}) << c.tab << " " << c.statSet;
    } else {
      ASSERT_GE(report.lines.size(), 2u) << c.tab;
      EXPECT_EQ(report.lines.back(), "") << c.tab;
      EXPECT_NE(report.lines.front(), kRealRefusal) << c.tab;
    }
  }
  EXPECT_EQ(Tab("Roster", 1).kind, "ROSTER");
  EXPECT_EQ(Tab("Roster", 1, 0).lines, std::vector<std::string>{kNoTeamRefusal});
  EXPECT_EQ(Tab("Player Stats", 1).lines[0], "2007 Chicago Bears");
}

TEST_F(TeamReports, CombinedReportStopsAtARefusedSection) {
  TeamReportChoices choices;
  choices.Sections[Section("Team Stats")] = true;
  choices.Sections[Section("Roster")] = true;
  std::string kind;
  choices.StatSet = 1;
  EXPECT_EQ(BuildReport(session, choices, 1, kTeam, {}, kind), std::vector<std::string>{kRealRefusal});

  // With the league season the team statistics come first, then the roster, each closed by an
  // empty line; the kind is the roster's.
  choices.StatSet = 2;
  session.slots.GamesPlayed[1] = 1;
  auto lines = BuildReport(session, choices, 1, kTeam, {" 1-0   10 @Denver 7"}, kind);
  EXPECT_EQ(kind, "ROSTER");
  EXPECT_EQ(lines[0], "2007 Chicago Bears   0-0");
  size_t roster = 0;
  while (roster < lines.size() && lines[roster].rfind("2007 Chicago Bears    Coach:", 0) != 0) ++roster;
  ASSERT_LT(roster, lines.size());
  EXPECT_EQ(lines[roster - 1], "");
  EXPECT_EQ(lines.back(), "");

  // Without games the roster is written but the quarterback analysis stops the team.
  session.slots.GamesPlayed[1] = 0;
  choices.Sections = {};
  choices.Sections[Section("Roster")] = true;
  choices.Sections[Section("QB Analysis")] = true;
  choices.Sections[Section("Defensive Depth")] = true;
  lines = BuildReport(session, choices, 1, kTeam, {}, kind);
  EXPECT_EQ(lines.back(), kNoGamesRefusal);
  EXPECT_EQ(lines[0].substr(0, 18), "2007 Chicago Bears");
  for (const auto& l : lines) EXPECT_EQ(l.find("Defensive Depth"), std::string::npos);
}

}  // namespace
}  // namespace huddle
