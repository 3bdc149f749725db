// The roster window's whole-team tools, its two reports and the coach password.

#include "teams/roster_tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "demo_league_fixture.h"
#include "model/coach_records.h"
#include "model/roster_file.h"
#include "roster_fixture.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// A report line of texts placed at print columns counted from 1.
std::string Line(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string line;
  for (const auto& [column, text] : fields) {
    // Column 22 pads the line to 21 characters, so the text starts in the 22nd. If the line is
    // already longer, this cuts it, so an expected field must not run into the next one.
    line.resize(static_cast<size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

// The report file as the output path writes report lines (Windows-1252): UTF-8, each line ended
// by CR LF.
std::string ReportFileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += Cp1252ToUtf8(line) + "\r\n";
  return text;
}

// Takes the bytes one by one without converting them, so line ends and encoding are compared
// exactly.
std::string FileText(const fs::path& file) {
  const std::vector<uint8_t> bytes = test::FileBytes(file);
  return {bytes.begin(), bytes.end()};
}

class TeamReports : public testing::Test {
 protected:
  TeamReports() {
    // The city holds an umlaut as the single Windows-1252 byte FC. It heads each report, so the
    // published file is correct only if the text has been converted to UTF-8.
    f.slots.SlotTeams[1].City = FixedText(
        "Z\xFC"
        "rich",
        15);
  }
  // The player gets position WR and belongs to team kTeam. A test that wants a stranger in the
  // slot changes Team on the returned record.
  PlayerRecord& Add(int p, const std::string& shortName, const std::string& fullName, int32_t salary = 0,
                    uint8_t injury = 0) {
    PlayerRecord& player = f.Add(p, shortName, "WR");
    player.FullName = FixedText(fullName, 20);
    player.ShortName = FixedText(shortName, 10);
    player.Salary = salary;
    player.Injury = injury;
    return player;
  }
  // Publishes the report into a fresh program folder and returns the file's text.
  std::string Published(const Report& report) {
    // The folder has to be set before the report is published, since the file is looked for there.
    setup.ProgramFolder = dir.Path();
    PublishReport(setup, reports, report);
    const fs::path file = dir / "TEMPKVN.TXT";
    // Converting from UTF-8 to UTF-8 changes nothing but fails on an invalid sequence, so an exit
    // code of 0 means that the file is well formed. The check needs iconv on the machine that runs
    // the test.
    const std::string command = "iconv -f UTF-8 -t UTF-8 '" + file.string() + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string text = FileText(file);
    // The file has to start with the city itself, so a byte order mark in front would fail here.
    EXPECT_EQ(text.rfind("Z\xC3\xBCrich", 0), 0u);
    return text;
  }

  test::RosterFixture f;
  test::TempDir dir;
  huddle::Setup setup;
  ReportState reports;
};

TEST_F(TeamReports, InjuryReportListsTheTeamsInjuredPlayers) {
  Add(3, "M\xFCller", "M\xFCller,Jan", 0, 4);
  Add(5, "Fit", "Fit,Sam");
  // This name fills all 20 characters of its field, so the text at column 22 still has one space
  // before it.
  Add(9, "Long", "Longname-Smythe,Bart", 0, 12);
  // Injured, but moved to another team number, so he must be missing from the report.
  Add(11, "Gone", "Gone,Al", 0, 2).Team = 255;
  const Report report = InjuryReport(f.slots, 1, test::kTeam);
  EXPECT_EQ(report.kind, "INJURY");
  EXPECT_EQ(Published(report),
            ReportFileText({"Z\xFCrich Injury Report", "", Line({{1, "M\xFCller,Jan"}, {22, " 4 game(s)"}}),
                            Line({{1, "Longname-Smythe,Bart"}, {22, " 12 game(s)"}})}));

  // With both injuries healed the heading and the empty line remain, followed by a single sentence
  // in place of the list.
  for (int p : {3, 9}) f.slots.SlotPlayers[1][static_cast<size_t>(p)].Injury = 0;
  EXPECT_EQ(InjuryReport(f.slots, 1, test::kTeam).lines,
            (std::vector<std::string>{"Z\xFCrich Injury Report", "", "No injured players"}));
}

TEST_F(TeamReports, SalaryReportFillsThreeColumnsColumnByColumn) {
  // Seven players need three lines, as 7 / 3 is rounded up. The salaries are in thousands and add
  // up to 18185, printed as 18,185,000.
  const std::pair<const char*, int32_t> players[] = {{"A", 500},  {"B", 1200}, {"C", 75},       {"D", 30},
                                                     {"E", 3400}, {"F", 980},  {"G\xE9", 12000}};
  int p = 1;
  for (const auto& [name, salary] : players) Add(p++, name, name, salary);
  // The 9000 of another team's player would show in the list and in the total if the report did
  // not check the team.
  Add(20, "Other", "Other", 9000).Team = 255;
  const Report report = SalaryReport(f.slots, 1, test::kTeam);
  EXPECT_EQ(report.kind, "SALARY");
  // Highest first: G E B F A C D; line k holds entries k, 3 + k and 6 + k.
  EXPECT_EQ(Published(report), ReportFileText({
                                   "Z\xFCrich Salary Report",
                                   "",
                                   Line({{1, " G\xE9"},
                                         {18, "12,000,000"},
                                         {31, " F"},
                                         {46, "   980,000"},
                                         {63, " D"},
                                         {78, "    30,000"}}),
                                   Line({{1, " E"}, {18, " 3,400,000"}, {31, " A"}, {46, "   500,000"}}),
                                   Line({{1, " B"}, {18, " 1,200,000"}, {31, " C"}, {46, "    75,000"}}),
                                   "",
                                   Line({{1, " Total Payroll:"}, {18, "18,185,000"}}),
                               }));
}

TEST_F(TeamReports, SalaryReportEdgeCases) {
  // One player: his line ends before a second entry and leaves an empty line behind it.
  Add(1, "Solo", "Solo", 0);
  // The thousands are printed as a fixed ending, so a salary of 0 reads 0,000.
  EXPECT_EQ(SalaryReport(f.slots, 1, test::kTeam).lines,
            (std::vector<std::string>{"Z\xFCrich Salary Report", "", Line({{1, " Solo"}, {18, "     0,000"}}),
                                      "", "", Line({{1, " Total Payroll:"}, {18, "     0,000"}})}));
  // A third entry without salary ends the line as a missing one does; a payroll of millions runs
  // past its six columns.
  Add(2, "Rich", "Rich", 32000);
  // Equal salaries keep the order of the player numbers: Rich is entry 1, P3 entry 2, and so P13
  // is entry 12 and P27 entry 26. The payroll is 39 times 32000, or 1248000 thousands.
  for (int q = 3; q <= 40; ++q) Add(q, "P" + std::to_string(q), "P", 32000);
  const std::vector<std::string> lines = SalaryReport(f.slots, 1, test::kTeam).lines;
  // 40 players, Solo last: 14 lines; line 12 holds entries 12 and 26, and Solo's 40 ends it.
  EXPECT_EQ(lines[2 + 11], Line({{1, " P13"}, {18, "32,000,000"}, {31, " P27"}, {46, "32,000,000"}}));
  EXPECT_EQ(lines.back(), Line({{1, " Total Payroll:"}, {18, "1,248,000,000"}}));
}

// A typed password is trimmed first, and what is left decides the question. If there is text, the
// coach is asked about replacing the old password, and a no keeps it. If nothing is left, he is
// asked about keeping the old one, and a no switches the password off and adds a second message.
TEST(CoachPassword, TheSaveAsksAndStoresTheTrimmedPasswordSealed) {
  test::TempDir dir;
  struct Case {
    std::string typed;
    bool answer;
    bool inUse;           // afterwards
    std::string matches;  // a password that matches afterwards; empty for none
    std::vector<std::string> texts;
  };
  const std::string change = "Change password? Original password will be lost!";
  const std::string keep = "Save original password?";
  const Case cases[] = {
      {"  abc  ", true, true, "abc", {change}},
      {"abc", false, true, "old", {change}},
      {"   ", true, true, "old", {keep}},
      {"", false, false, "", {keep, "This team will not use a password"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + (c.answer ? " yes" : " no"));
    CoachRecord coach;
    // Each case starts from the password old, so a match with old afterwards means that nothing
    // was replaced.
    SetCoachPassword(coach, "old");
    QuietMessages messages;
    messages.answers = {c.answer};
    ChangeCoachPassword(messages, coach, c.typed);
    EXPECT_EQ(messages.Texts(), c.texts);
    // The record goes through its file before it is checked, so the result also covers what is
    // written and read back.
    SaveCoachRecord(dir.Path(), 3, coach);
    const CoachRecord stored = LoadCoachRecord(dir.Path(), 3);
    EXPECT_EQ(stored.PasswordInUse, c.inUse ? 1 : 0);
    if (c.matches.empty()) {
      EXPECT_TRUE(RTrim(stored.CoachPassword).empty());
    } else {
      EXPECT_TRUE(CoachPasswordMatches(stored, c.matches));
      // The stored text must differ from the plain password, though the comparison function
      // accepts the latter.
      EXPECT_NE(RTrim(stored.CoachPassword), c.matches);
    }
  }
  // The questions and the message as the window shows them.
  CoachRecord coach;
  QuietMessages messages;
  // No answers are set up here. The first call shows one question. The blank password shows its
  // question and, as it is not answered with yes, the closing message, which makes three in all.
  ChangeCoachPassword(messages, coach, "x");
  ChangeCoachPassword(messages, coach, "");
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[0].title, "WARNING:Changing Password!");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(messages.shown[1].title, keep);
  EXPECT_EQ(messages.shown[2].title, "Password not in use!");
  EXPECT_EQ(messages.shown[2].icon, MessageIcon::Critical);
}

class TeamTools : public test::DemoLeagueTest {
 protected:
  // The three files the statistics reset rewrites.
  std::vector<fs::path> Files() {
    // The order matters: the byte ranges in the reset test are matched to these files by position.
    return {ResolveFile(League(), RosterFileName(teams[0])), ResolveFile(League(), "TEAMMISC"),
            ResolveFile(League(), "TEAMS")};
  }
};

TEST_F(TeamTools, ResetStatsZeroesExactlyTheSeasonFigures) {
  // Season figures everywhere the team keeps them, and bytes around them.
  for (int p = 1; p <= kRosterPlayers; ++p) {
    // Places whose player is not on this team are left alone.
    if (Player(1, p).Team != teams[0]) continue;
    Season(1, p).Games = 5;
    Season(1, p).Receptions = 11;
  }
  std::vector<uint8_t> misc = PackRecord(s.slots.SlotTeamMisc[1]);
  // The last bit is set in each filled byte, so none is zero. A byte that the reset clears, or
  // should have cleared, can therefore be told apart.
  for (size_t i = 66; i < misc.size(); ++i) misc[i] = static_cast<uint8_t>(i * 37 + 11) | 1;
  UnpackRecord(misc, s.slots.SlotTeamMisc[1]);
  std::vector<uint8_t> team = PackRecord(s.slots.SlotTeams[1]);
  for (size_t i = 58; i < 416; ++i) team[i] = static_cast<uint8_t>(i * 37 + 11) | 1;
  UnpackRecord(team, s.slots.SlotTeams[1]);
  // Saving, loading and saving again gives files that have already been through a full round.
  // Differences found later then come from the reset and not from the first load.
  Save(1);
  Load(1, teams[0]);
  Save(1);
  std::vector<std::vector<uint8_t>> before;
  for (const fs::path& file : Files()) before.push_back(test::FileBytes(file));
  // These are copies, because the reset works on the slot itself and references would follow its
  // changes.
  const StatLine realLife = s.slots.SlotStats[kRealStats][1][1];
  const PlayerRatings ratings = s.slots.SlotRatings[1][1];
  const auto planned = s.slots.lineups.OffensePlatoonSlot[1];

  Messages().answers = {true};
  ASSERT_TRUE(ResetTeamStatsAsked(s, 1));
  EXPECT_EQ(Messages().shown.back().text, "Reset all team and player stats?");
  EXPECT_EQ(Messages().shown.back().title, "Reset all team and player stats?");

  // Which bytes of each file must be zero afterwards: the league line (record 3) of every place,
  // and the figure ranges of the team's records.
  const auto base = [&](size_t length) { return (static_cast<size_t>(teams[0]) - 1) * length; };
  std::vector<std::vector<std::pair<size_t, size_t>>> zeroed(3);
  // Each place owns seven records of 100 bytes. For place 1 the third one covers bytes 200 to 299,
  // for place 2 bytes 900 to 999.
  for (size_t p = 1; p <= 75; ++p) zeroed[0].push_back({(7 * p - 5) * 100, (7 * p - 5) * 100 + 99});
  for (const auto& [first, last] : std::vector<std::pair<size_t, size_t>>{
           {67, 150}, {194, 197}, {199, 326}, {339, 498}, {503, 522}, {575, 662}, {664, 669}, {827, 829}})
    zeroed[1].push_back({base(1000) + first, base(1000) + last});
  zeroed[2].push_back({base(420) + 60, base(420) + 222});
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(Files()[k].filename().string());
    const std::vector<uint8_t> after = test::FileBytes(Files()[k]);
    // The sizes must agree before the loop reads both arrays with one index.
    ASSERT_EQ(after.size(), before[k].size());
    size_t cleared = 0;
    for (size_t i = 0; i < after.size(); ++i) {
      bool inRange = false;
      for (const auto& [first, last] : zeroed[k]) inRange = inRange || (i >= first && i <= last);
      if (inRange) {
        // Counts bytes that were not zero before. Without this the test would also pass on ranges
        // that had been empty from the start.
        cleared += before[k][i] != 0 ? 1 : 0;
        ASSERT_EQ(after[i], 0) << i;
      } else {
        // Outside the ranges each byte must be as it was, so a reset that clears too much fails as
        // well.
        ASSERT_EQ(after[i], before[k][i]) << i;
      }
    }
    EXPECT_GT(cleared, 0u);
  }
  // The team in the slot is the reset one; real-life lines, ratings and lineups stay.
  EXPECT_EQ(s.slots.SlotTeams[1].Won, 0);
  EXPECT_EQ(Season(1, 1).Games, 0);
  EXPECT_EQ(PackRecord(s.slots.SlotStats[kRealStats][1][1]), PackRecord(realLife));
  EXPECT_EQ(PackRecord(s.slots.SlotRatings[1][1]), PackRecord(ratings));
  EXPECT_EQ(s.slots.lineups.OffensePlatoonSlot[1], planned);
}

TEST_F(TeamTools, RefusalsAndNoChangeNothing) {
  struct Case {
    std::string mode;
    bool answer;
    std::string text;
  };
  const Case cases[] = {
      {"GAME", true, "This option is not available during a game"},
      {"GAMELINEUP", true, "This option is not available during a game"},
      {"ROSTER", false, "Reset all team and player stats?"},
  };
  // Written once before the snapshot, so that the folder comparison starts from saved files.
  Save(1);
  const auto files = test::FolderContents(League());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    s.game.ScreenMode = c.mode;
    // In the two game modes the answer is yes, so the refusal there cannot come from the answer.
    // Only the last case depends on a no.
    Messages().answers = {c.answer};
    EXPECT_FALSE(ResetTeamStatsAsked(s, 1));
    EXPECT_EQ(Messages().shown.back().text, c.text);
    EXPECT_FALSE(WeekOffAsked(s, 1));
    EXPECT_TRUE(test::FolderContents(League()) == files);
  }
}

TEST_F(TeamTools, WeekOffHealsEveryInjuryByOneGame) {
  // Pairs of injury before and after. The field is unsigned, so the healthy player's 0 must not be
  // counted down, or it would wrap round to 255.
  const std::pair<uint8_t, uint8_t> injuries[] = {{1, 0}, {0, 0}, {3, 2}};
  for (size_t k = 0; k < 3; ++k) Player(1, static_cast<int>(k) + 1).Injury = injuries[k].first;
  Messages().answers = {true};
  ASSERT_TRUE(WeekOffAsked(s, 1));
  EXPECT_EQ(Messages().shown.back().text, "Rest all players for one week?");
  EXPECT_EQ(Messages().shown.back().title, "Rest all players one week?");
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(Player(1, static_cast<int>(k) + 1).Injury, injuries[k].second);
}

TEST_F(TeamTools, ResetSalariesNeedsTheSalaryCap) {
  // With the cap off the call ends with a message and returns false.
  s.league.LeagueRules.SalaryCapOn = 0;
  EXPECT_FALSE(ResetSalariesAsked(s, 1));
  EXPECT_EQ(Messages().shown.back().text, "Salary cap not in use!");
  EXPECT_EQ(Messages().shown.back().title, "Salary cap not in use");

  s.league.LeagueRules.SalaryCapOn = 1;
  // A salary of 0 makes both outcomes visible: it stays 0 after a no and is above 0 after a yes.
  // The exact new salary is not checked.
  Player(1, 1).Salary = 0;
  Messages().answers = {false};
  EXPECT_FALSE(ResetSalariesAsked(s, 1));
  EXPECT_EQ(Player(1, 1).Salary, 0);
  EXPECT_EQ(Messages().shown.back().title, "Reset ALL player salaries?");
  EXPECT_EQ(Messages().shown.back().icon, MessageIcon::Critical);
  Messages().answers = {true};
  EXPECT_TRUE(ResetSalariesAsked(s, 1));
  EXPECT_GT(Player(1, 1).Salary, 0);
}

}  // namespace
}  // namespace huddle
