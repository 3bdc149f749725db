/*
 * Checks which report tabs refuse to print, how a combined report joins its sections, and the
 * exact text of every tab. The tests fill team slot 1 of a Session by hand and pass that slot
 * number along with the team number 7 to the report functions. The first fixture holds just enough
 * for refusals and titles; the golden one adds players, statistics, ratings and lineups, then
 * compares each tab with a stored file. A refusal comes back as an ordinary report line, so the
 * tests look for it in the text.
 */
#include "teamreports/team_reports.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/vocabulary.h"
#include "model/lineups.h"

namespace huddle {
namespace {

class TeamReports : public ::testing::Test {
 protected:
  static constexpr int kTeam = 7;
  // Won, Lost and GamesPlayed are left alone here; the tests that depend on games played set that
  // count themselves.
  void SetUp() override {
    auto& t = session.slots.SlotTeams[1];
    t.SeasonYear = 2007, t.City = FixedText("Chicago", 15), t.Nickname = FixedText("Bears", 15);
    auto& p = session.slots.SlotPlayers[1][1];
    p.Team = kTeam, p.OffensePosition = FixedText("QB", 5);
    session.slots.SlotLastNames[1][1] = "Passer";
    session.slots.SlotFirstNames[1][1] = "Al";
  }
  // Finds the tab by its caption, so the tests do not depend on the order of the tabs. An unknown
  // caption records a failure and returns an empty report.
  Report Tab(const std::string& caption, int statSet, int team = kTeam) {
    for (int tab = 0; tab < kTeamReportTabs; ++tab)
      if (caption == kTeamReportTabList[static_cast<size_t>(tab)].caption)
        return TeamReportTabReport(session, tab, 1, team, statSet, {});
    ADD_FAILURE() << caption;
    return {};
  }
  // Callers must pass a caption that is in the list: the value returned for an unknown one is the
  // count, which is no index into it.
  static size_t Section(const std::string& caption) {
    for (size_t k = 0; k < kTeamReportSections; ++k)
      if (caption == kTeamReportSectionList[k].caption) return k;
    return kTeamReportSections;
  }
  Session session;
};

// Set 1 is refused by some tabs even with five games played, and for "QB Analysis" that refusal
// comes before the one for no games. Set 2 is refused only by tabs that need games. The roster,
// salary and depth tabs print with none.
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
    // The session is shared by all the cases, so each sets the count of games before it asks for
    // its report.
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
  // Team number 0 means that no team is chosen, and this is refused even for a tab that needs no
  // statistics.
  EXPECT_EQ(Tab("Roster", 1, 0).lines, std::vector<std::string>{kNoTeamRefusal});
  EXPECT_EQ(Tab("Player Stats", 1).lines[0], "2007 Chicago Bears");
}

TEST_F(TeamReports, CombinedReportStopsAtARefusedSection) {
  TeamReportChoices choices;
  choices.Sections[Section("Team Stats")] = true;
  choices.Sections[Section("Roster")] = true;
  std::string kind;
  choices.StatSet = 1;
  // The refusal of the team statistics is the whole result: the roster, though chosen and
  // printable by itself, is not written after it.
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
  // Both titles begin with the year and team, so the search goes on to "Coach:" to tell the
  // roster's from the first line. Had it found nothing, `roster` would equal the size and the
  // lines below could not be read.
  ASSERT_LT(roster, lines.size());
  EXPECT_EQ(lines[roster - 1], "");
  EXPECT_EQ(lines.back(), "");

  // Without games the roster is written but the quarterback analysis stops the team.
  session.slots.GamesPlayed[1] = 0;
  // Clears the earlier choices, or the team statistics would be refused first and no roster would
  // be written.
  choices.Sections = {};
  choices.Sections[Section("Roster")] = true;
  choices.Sections[Section("QB Analysis")] = true;
  choices.Sections[Section("Defensive Depth")] = true;
  lines = BuildReport(session, choices, 1, kTeam, {}, kind);
  // The refusal is the last line, with no empty line to close it, and the defensive depth chosen
  // after it leaves no trace.
  EXPECT_EQ(lines.back(), kNoGamesRefusal);
  EXPECT_EQ(lines[0].substr(0, 18), "2007 Chicago Bears");
  for (const auto& l : lines) EXPECT_EQ(l.find("Defensive Depth"), std::string::npos);
}

// A small team of seven with both seasons' figures, two games played; every tab's text against a
// golden file of its own.
class TeamReportTabsGolden : public ::testing::Test {
 protected:
  static constexpr int kTeam = 7;
  // The order matters: the vocabulary tables come first because Place reads the slot positions
  // from them, then Add creates the players, and the lineups are loaded at the end.
  void SetUp() override {
    BuildVocabulary(session.tables);
    auto& t = session.slots.SlotTeams[1];
    t.SeasonYear = 2007, t.City = FixedText("Chicago", 15), t.Nickname = FixedText("Bears", 15);
    t.Won = 1, t.Lost = 1;
    // The season's team figures agree with the players' below.
    t.OwnPoints = 34, t.OppPoints = 37;
    // The 25 rushes for 110 yards are all the runner's, and the 30 passes for 240 yards all the
    // passer's. Change a player's figures and these together.
    t.OwnRushAttempts = 25, t.OwnRushYards = 110, t.OwnRushTouchdowns = 1;
    t.OppRushAttempts = 40, t.OppRushYards = 160, t.OppRushTouchdowns = 2;
    t.OwnPassAttempts = 30, t.OwnCompletions = 18, t.OwnPassYards = 240, t.OwnPassTouchdowns = 2;
    t.OwnInterceptionsThrown = 1, t.OwnTimesSacked = 2, t.OwnKickReturns = 3, t.OwnKickReturnYards = 66;
    t.OppPassAttempts = 35, t.OppCompletions = 21, t.OppPassYards = 255, t.OppPassTouchdowns = 2;
    t.OwnFieldGoalAttempts = 4, t.OwnFieldGoalsMade = 3, t.OwnPenalties = 2, t.OwnPenaltyYards = 15;
    session.slots.GamesPlayed[1] = 2;

    const int qb = Add("Passer", "QB", "", "", 1200);
    // Both sets get the same figures, so a player's line reads the same whichever set a tab takes.
    // `l` refers to the entry inside the session, so the assignments need no storing back.
    for (const int set : {kRealStats, kSeasonStats}) {
      StatLine& l = Stats(set, qb);
      l.Games = 2, l.PassAttempts = 30, l.Completions = 18, l.PassYards = 240, l.PassTouchdowns = 2;
      l.PassInterceptions = 1, l.PassLong = 45, l.TimesSacked = 2;
    }
    const int rb = Add("Runner", "RB", "", "KR", 650);
    const int wr = Add("Catcher", "WR", "", "", 480);
    for (const int set : {kRealStats, kSeasonStats}) {
      StatLine& r = Stats(set, rb);
      r.Games = 2, r.RushAttempts = 25, r.RushYards = 110, r.RushTouchdowns = 1, r.RushLong = 22;
      r.TimesTargeted = 4, r.Receptions = 3, r.ReceivingYards = 20, r.ReceivingLong = 11;
      r.KickReturns = 3, r.KickReturnYards = 66, r.KickReturnLong = 30;
      StatLine& w = Stats(set, wr);
      w.Games = 2, w.TimesTargeted = 20, w.Receptions = 12, w.ReceivingYards = 180, w.ReceivingLong = 45;
      w.ReceivingTouchdowns = 2, w.Drops = 1;
    }
    const int guard = Add("Lineman", "G", "", "", 900);
    const int tackle = Add("Flagged", "T", "", "", 300);
    auto& g = session.slots.SlotPassAnalysis[1][static_cast<size_t>(guard)];
    g.BigHoles = 5, g.BadRuns = 2, g.SacksAllowed = 1, g.PlayerPenalties = 2, g.PlayerPenaltyYards = 15;
    // Yards without a count (a declined flag's): not a penalised player.
    session.slots.SlotPassAnalysis[1][static_cast<size_t>(tackle)].PlayerPenaltyYards = 10;
    session.slots.SlotPassAnalysis[1][static_cast<size_t>(tackle)].BadRuns = 1;
    // The kicker has neither an offensive nor a defensive position, so Place never gives him a
    // slot.
    const int k = Add("Kicker", "", "", "K", 250);
    const int lb = Add("Tackler", "", "OLB", "", 700);
    for (const int set : {kRealStats, kSeasonStats}) {
      StatLine& l = Stats(set, k);
      l.Games = 2, l.FieldGoalAttempts = 4, l.FieldGoalsMade = 3, l.FieldGoalLong = 48;
      l.ExtraPointAttempts = 4, l.ExtraPointsMade = 4;
      StatLine& d = Stats(set, lb);
      d.Games = 2, d.Tackles = 12, d.Sacks = 1, d.SackYards = 7;
    }
    auto& lbRatings = session.slots.SlotRatings[1][static_cast<size_t>(lb)];
    lbRatings.RunDefense = 6, lbRatings.PassRush = 4, lbRatings.PassDefense = 3, lbRatings.TotalDefense = 5;
    // Each player takes the first slot of his position in the first two offensive formations and the
    // first defensive one.
    for (int f = 1; f <= 2; ++f) Place(f, session.tables.OffenseSlotPositions, true);
    Place(1, session.tables.DefenseSlotPositions, false);
    // Must follow the Place calls, since the lineups are taken from the slots that these write
    // into the ratings.
    LoadLineupsFromRatings(session.slots, 1);
  }
  // Goes through the slots of one formation in order and gives each to the first player who has
  // the wanted position and no slot there yet. A player thus gets one slot at most: if slots 2 and
  // 4 both wanted a "G", the only guard would take 2 and 4 would stay open.
  void Place(int formation, const SlotCodeTable& wanted, bool offense) {
    const auto f = static_cast<size_t>(formation);
    for (int s = 1; s <= kFormationSlots; ++s) {
      for (int p = 1; p <= count; ++p) {
        const auto& player = session.slots.SlotPlayers[1][static_cast<size_t>(p)];
        auto& ratings = session.slots.SlotRatings[1][static_cast<size_t>(p)];
        uint8_t& slot = offense ? ratings.OffenseSlots[f] : ratings.DefenseSlots[f];
        const auto position = RTrim(offense ? player.OffensePosition : player.DefensePosition);
        // Slot 0 means not placed, which works because slots count from 1. The test for an empty
        // position keeps a player without one from matching an empty table entry.
        if (slot != 0 || position.empty() || position != wanted[static_cast<size_t>(s)][f]) continue;
        slot = static_cast<uint8_t>(s);
        break;
      }
    }
  }
  // Returns the new player's number. Counting up first makes that number start at 1 and leaves
  // entry 0 unused. The number also sets the age, 25 for the first player and 31 for the seventh,
  // so the order of the calls shows in the golden files.
  int Add(const std::string& last, const std::string& off, const std::string& def, const std::string& special,
          int salary) {
    const auto p = static_cast<size_t>(++count);
    auto& r = session.slots.SlotPlayers[1][p];
    r.Team = kTeam, r.RushingStyle = "I", r.ShortYardage = 3, r.Breakaway = 4, r.Durability = 6;
    r.Age = static_cast<uint8_t>(24 + count);
    r.Salary = salary;
    r.OffensePosition = FixedText(off, 5), r.DefensePosition = FixedText(def, 5);
    r.SpecialPosition = FixedText(special, 5), r.ShortName = FixedText(last, 10);
    session.slots.SlotLastNames[1][p] = last;
    session.slots.SlotFirstNames[1][p] = "Al";
    session.slots.SlotShortNames[1][p] = last;
    auto& ratings = session.slots.SlotRatings[1][p];
    ratings.RunBlock = 7, ratings.PassBlock = 6, ratings.Receiving = 5;
    return count;
  }
  StatLine& Stats(int set, int p) { return session.slots.SlotStats[set][1][static_cast<size_t>(p)]; }
  // "Offense Analysis" -> "team_tab_offense_analysis.txt".
  static std::string GoldenName(const std::string& caption) {
    std::string name = "team_tab_";
    // Only blanks are replaced, so a caption must otherwise consist of characters that a file name
    // can hold.
    for (const char c : caption) name += c == ' ' ? '_' : static_cast<char>(std::tolower(c));
    return name + ".txt";
  }
  Session session;
  // The number of the last player added, and so the upper end of the search in Place.
  int count = 0;
};

TEST_F(TeamReportTabsGolden, EveryTabMatchesItsGoldenFile) {
  const std::vector<std::string> games = {" 1-0   24 @Denver 17", " 1-1   10 Denver 20"};
  // The test needs this variable to find the data folder and stops without it.
  const char* data = std::getenv("HUDDLE_TEST_DATA");
  ASSERT_NE(data, nullptr);
  // HUDDLE_WRITE_GOLDEN=1 rewrites the files from the current text (to be read line by line before
  // it is committed).
  const bool rewrite = std::getenv("HUDDLE_WRITE_GOLDEN") != nullptr;
  for (int tab = 0; tab < kTeamReportTabs; ++tab) {
    const std::string caption = kTeamReportTabList[static_cast<size_t>(tab)].caption;
    std::string text;
    for (const auto& line : TeamReportTabReport(session, tab, 1, kTeam, kSeasonStats, games).lines)
      text += line + "\n";
    const auto file = std::filesystem::path(data) / "teamreports" / GoldenName(caption);
    // Any value of the variable switches rewriting on, as only its presence is tested. The stream
    // is a temporary and closes with this statement, so the read below sees the complete new text
    // and the comparison then passes. The folder must already exist. Binary mode on both sides
    // keeps line ends unchanged.
    if (rewrite) std::ofstream(file, std::ios::binary) << text;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "golden file missing: " << file;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str()) << caption;
  }
}

// The penalty tab lists the penalised players, most first; yards without a count list nobody.
TEST_F(TeamReportTabsGolden, PenaltyTabSkipsACountOfZero) {
  int tab = 0;
  while (std::string(kTeamReportTabList[static_cast<size_t>(tab)].caption) != "Penalties") ++tab;
  const auto lines = TeamReportTabReport(session, tab, 1, kTeam, kSeasonStats, {}).lines;
  // Two opening lines, the guard and the closing empty line make four. The tackle has 10 penalty
  // yards but a count of 0; a line for him would make it five.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Lineman           2   15");
  EXPECT_EQ(lines[3], "");
}

}  // namespace
}  // namespace huddle
