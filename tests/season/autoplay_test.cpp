#include "season/autoplay.h"

#include <gtest/gtest.h>

#include <span>

#include "boxscore/box_file_records.h"
#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/schedule.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// A league of eight teams (locations 1..8) in a fresh folder with a schedule of `weeks` weeks of
// four games each, all unplayed and computer-coached.
struct AutoplayLeague {
  // Declared before the session so that it is destroyed after it; the session's folders are paths
  // into it.
  test::TempDir dir;
  Session s;
  AutoplayState state;
  std::vector<int> played;  // the games the stand-in played, in order

  // Entries are numbered in the order they are added, so game k (from 0) of week w is entry 4 * (w
  // - 1) + k + 1. Entry 6, for example, is week 2, k = 1: clubs 3 and 4. The tests below rely on
  // these numbers. The schedule is saved at once so that the file exists before a chain starts.
  explicit AutoplayLeague(int weeks = 2) {
    s.setup.LeagueFolder = dir.Path();
    s.setup.ProgramFolder = dir.Path();
    for (int l = 1; l <= 8; ++l) s.league.CityNames[static_cast<size_t>(l)] = "City " + std::to_string(l);
    for (int w = 1; w <= weeks; ++w)
      for (int k = 0; k < 4; ++k) Add(w, 2 * k + 1, 2 * k + 2);
    SaveSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  }
  void Add(int week, int visitor, int home, const char* status = "U") {
    // The count goes up before it is used, so the first entry is 1 and slot 0 stays empty.
    ScheduledGame& g = s.league.Schedule[static_cast<size_t>(++s.league.ScheduleCount)];
    g.SkedStatus = status;
    g.SkedWeek = static_cast<uint8_t>(week);
    g.SkedVisitor = static_cast<uint8_t>(visitor);
    g.SkedHome = static_cast<uint8_t>(home);
    // Lower case on purpose: the chain test checks that playing a game turns it into "C", and the
    // click test that a lower-case letter is not switched.
    g.SkedVisitorCoach = "c";
    g.SkedHomeCoach = "C";
    g.SkedVersion = kScheduleVersion;
  }
  ScheduledGame& Game(int i) { return s.league.Schedule[static_cast<size_t>(i)]; }
  // What the league game end does to the schedule.
  ScheduledGamePlayer StandIn() {
    // The player keeps a pointer to this league, so it must not outlive it. The session it is
    // handed is the league's own, which is why it can change the entry through Game(i).
    return [this](Session& session) {
      const int i = session.game.ScheduleGameIndex;
      played.push_back(i);
      ScheduledGame& g = Game(i);
      // These two checks hold autoplay to its side of the call: the quick game flag and the teams
      // must be set before the player runs.
      EXPECT_EQ(session.game.QuickGame, "Y");
      EXPECT_EQ(session.game.GameTeams[1], g.SkedVisitor);
      g.SkedStatus = "P";
      g.SkedScore = "24-17";
      g.SkedRushingLeader = FixedText("Baker 20-110", 40);
      // The entry was already added to the list above, so numbers start at 1 and no two games of a
      // test share one.
      g.SkedGameNumber = static_cast<int16_t>(played.size());
      SaveSchedule(session.setup.LeagueFolder, std::span<const std::string>(session.league.CityNames),
                   session.league);
    };
  }
  // The schedule as the file holds it.
  std::string StatusesOnDisk() {
    // Read into a separate League, so that marks changed only in memory cannot hide a save that
    // did not happen. The result has one letter per entry, entry 1 first.
    League l;
    LoadSchedule(dir.Path(), std::span<const std::string>(s.league.CityNames), l);
    std::string out;
    for (int i = 1; i <= l.ScheduleCount; ++i) out += l.Schedule[static_cast<size_t>(i)].SkedStatus;
    return out;
  }
  // Ticks until the chain stops (bounded).
  int RunChain() {
    // Counts only the games that ticks start; the one AutoplayPlay plays itself is not in the
    // result. The limit of 100 ticks makes a chain that never stops fail a test instead of hanging
    // it.
    int games = 0;
    for (int tick = 0; tick < 100 && s.AutoplayContinue == "Y"; ++tick) {
      AutoplayResult r{};
      if (AutoplayTick(s, state, StandIn(), &r) && r == AutoplayResult::QuickGamePlayed) ++games;
    }
    return games;
  }
};

TEST(AutoplayWeek, ActivationWeekAndWeekGames) {
  AutoplayLeague league(3);
  EXPECT_EQ(AutoplayActivationWeek(league.s.league), 1);
  // With week 1 all played, the answer is week 2, where entries 5 to 8 are still open. The marked
  // entry 10 in week 3 does not pull the week forward.
  for (int i = 1; i <= 4; ++i) league.Game(i).SkedStatus = "P";
  league.Game(10).SkedStatus = "N";
  EXPECT_EQ(AutoplayActivationWeek(league.s.league), 2);
  for (int i = 1; i <= 12; ++i) league.Game(i).SkedStatus = "P";
  EXPECT_EQ(AutoplayActivationWeek(league.s.league), 3);  // all played: the highest week
  EXPECT_EQ(AutoplayActivationWeek(League{}), 1);

  // An entry with status "E" drops out of its week's list, while played entries stay in: 5, 7 and
  // 8 are all "P" here.
  league.Game(6).SkedStatus = "E";
  EXPECT_EQ(WeekGames(league.s.league, 2), (std::vector<int>{5, 7, 8}));
  EXPECT_TRUE(WeekGames(league.s.league, 31).empty());
}

TEST(AutoplayWeek, GridRowsWithAndWithoutTheTicker) {
  AutoplayLeague league;
  ScheduledGame& g = league.Game(1);
  g.SkedStatus = "P";
  g.SkedScore = "24-17";
  g.SkedRushingLeader = FixedText("Baker 20-110", 40);
  g.SkedHighlight = FixedText("Note", 40);
  league.Game(2).SkedStatus = "N";
  EXPECT_EQ(WeekGridHeading()[0], "Status");
  EXPECT_EQ(WeekGridHeading()[8], "Misc");
  WeekGridRow row = WeekGridGameRow(league.s.league, 1, false);
  EXPECT_EQ(row[0], "Played 24-17");
  EXPECT_EQ(row[1], "City 1");
  EXPECT_EQ(row[2], "c");
  EXPECT_EQ(row[3], "City 2");
  EXPECT_EQ(RTrim(row[5]), "Baker 20-110");
  EXPECT_EQ(RTrim(row[8]), "Note");
  EXPECT_EQ(WeekGridGameRow(league.s.league, 2, false)[0], "Play Next");
  EXPECT_EQ(WeekGridGameRow(league.s.league, 3, true)[0], "Unplayed");

  // Under the ticker a played game must not give its result away: the score leaves the status, and
  // the leader and highlight columns turn into stars.
  row = WeekGridGameRow(league.s.league, 1, true);
  EXPECT_EQ(row[0], "Played");
  for (size_t c = 5; c <= 8; ++c) EXPECT_EQ(row[c], std::string(29, '*'));
  EXPECT_EQ(WeekGridGameRow(league.s.league, 2, true)[5], "");  // unplayed: its (empty) leaders
}

TEST(AutoplayWeek, MarkingAndClicks) {
  AutoplayLeague league;
  League& l = league.s.league;
  league.Game(1).SkedStatus = "P";
  // Marking a week passes over the played entry 1 and does not reach entry 5, which belongs to
  // week 2.
  SelectWeek(l, WeekGames(l, 1));
  EXPECT_EQ(league.Game(1).SkedStatus, "P");
  EXPECT_EQ(league.Game(2).SkedStatus, "N");
  EXPECT_EQ(league.Game(5).SkedStatus, "U");
  UnselectWeek(l, WeekGames(l, 1));
  EXPECT_EQ(league.Game(2).SkedStatus, "U");
  SelectAllGames(l);
  EXPECT_EQ(league.Game(8).SkedStatus, "N");
  UnselectAllGames(l);
  EXPECT_EQ(league.Game(8).SkedStatus, "U");

  // The rows run in order on one league, so each starts from what the row before left. Game 2 is
  // marked by the first click on column 0 and unmarked by the second; its home coach goes from "C"
  // to "H" and back in the same way.
  struct Case {
    int game, column;
    GridClick result;
    const char* status;
    const char* visitor;
    const char* home;
  } cases[] = {
      {2, 0, GridClick::Changed, "N", "c", "C"},
      {2, 0, GridClick::Changed, "U", "c", "C"},
      {1, 0, GridClick::AlreadyPlayed, "P", "c", "C"},
      {2, 2, GridClick::Changed, "U", "c", "C"},  // a lower-case letter is neither C nor H
      {2, 4, GridClick::Changed, "U", "c", "H"},
      {2, 4, GridClick::Changed, "U", "c", "C"},
      {1, 4, GridClick::Unchanged, "P", "c", "C"},  // a played game keeps its coaches
      {1, 1, GridClick::BoxScore, "P", "c", "C"},
      {2, 7, GridClick::BoxScore, "U", "c", "C"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickWeekGrid(l, c.game, c.column), c.result) << c.game << "/" << c.column;
    EXPECT_EQ(league.Game(c.game).SkedStatus, c.status);
    EXPECT_EQ(league.Game(c.game).SkedVisitorCoach, c.visitor);
    EXPECT_EQ(league.Game(c.game).SkedHomeCoach, c.home);
  }
  // The counterpart of the lower-case row above: an upper-case "C" does switch to "H".
  league.Game(3).SkedVisitorCoach = "C";
  ClickWeekGrid(l, 3, 2);
  EXPECT_EQ(league.Game(3).SkedVisitorCoach, "H");
}

// Teams with records for the standings grid.
struct StandingsLeague {
  LeagueTeams teams;
  DivisionNameList divisions;
  void Team(int location, int w, int l, int t) {
    teams.Cities[static_cast<size_t>(location)] = "Loc" + std::to_string(location);
    TeamRecord& r = teams.Teams[static_cast<size_t>(location)];
    r.Won = static_cast<uint8_t>(w);
    r.Lost = static_cast<uint8_t>(l);
    r.Tied = static_cast<uint8_t>(t);
  }
};

TEST(AutoplayStandings, ValuesAndRanges) {
  StandingsLeague league;
  // Only ties: in 1971 that leaves no decided game and the value is 0.001, while in 1990 a tie is
  // half a win, 1000 * 1.5 / 3 = 500.
  league.Team(1, 0, 0, 3);
  league.Team(2, 20, 6, 0);  // 26 games
  league.Team(3, 10, 3, 1);
  const std::vector<AutoplayStanding> old = AutoplayStandings(league.teams, 1971);
  EXPECT_DOUBLE_EQ(old[1].Value, 0.001);
  EXPECT_EQ(old[1].Tied, 3);
  EXPECT_EQ(old[2].Won, 0);  // more than 25 games: 0-0-0
  EXPECT_EQ(old[2].Lost, 0);
  EXPECT_DOUBLE_EQ(old[2].Value, 0.001);
  // 1000 * 10 / 13 is 769.23 and the expected value lies 10 above it. The tie stays out of the
  // ratio; as half a win it would make 10.5 / 14, or 750.
  EXPECT_NEAR(old[3].Value, 779.23, 0.01);
  EXPECT_EQ(old[3].Division, 1);
  // Location 4 was never given a city or a record. It gets division 0 and -99, which keeps it
  // apart from a club without a win at 0.001.
  EXPECT_EQ(old[4].Division, 0);
  EXPECT_DOUBLE_EQ(old[4].Value, -99);
  EXPECT_DOUBLE_EQ(AutoplayStandings(league.teams, 1990)[1].Value, 1000.0 * 1.5 / 3);
}

TEST(AutoplayStandings, TabsOrderAndTicker) {
  StandingsLeague league;
  league.Team(1, 1, 2, 0);
  league.Team(2, 3, 0, 0);
  league.Team(9, 2, 1, 0);        // division 4
  league.Team(97, 1, 0, 0);       // division 11
  league.Team(157, 0, 1, 0);      // division 16
  league.Team(181, 0, 1, 0);      // division 18: on no tab
  league.divisions[1] = "East";
  // Row 0 holds the headings. Each division takes four columns, name, W, L and T, so the division
  // in group g (from 0) starts at column 4 * g, and column 23 is the T of the sixth group.
  StandingsCells cells = AutoplayStandingsCells(league.teams, league.divisions, 1990, false, 0);
  EXPECT_EQ(cells[0][0], "East  ");
  EXPECT_EQ(cells[0][1], "  W");
  EXPECT_EQ(cells[0][2], "   L");
  EXPECT_EQ(cells[0][23], "   T");
  EXPECT_EQ(cells[1][0], "Loc2  ");  // by value
  EXPECT_EQ(cells[1][1], "3");
  EXPECT_EQ(cells[2][0], "Loc1  ");
  EXPECT_EQ(cells[2][2], "2");
  EXPECT_EQ(cells[0][12], "  Division  ");  // division 4, group 3: its empty name replaced
  // The replacement name is written back into the caller's list, not just into the cells.
  EXPECT_EQ(league.divisions[4], "  Division");
  EXPECT_EQ(cells[1][12], "Loc9  ");
  EXPECT_EQ(cells[0][4], "");  // division 2 has no team

  // The third tab shows divisions 11..16.
  cells = AutoplayStandingsCells(league.teams, league.divisions, 1990, false, 2);
  // The third tab starts at division 11, not 13, so that its six groups end at 16: division 16 is
  // group 5, column 20.
  EXPECT_EQ(cells[1][0], "Loc97  ");
  EXPECT_EQ(cells[1][20], "Loc157  ");
  EXPECT_EQ(FirstDivisionOfTab(1), 7);

  // Under the ticker: location order and no W, L or T.
  cells = AutoplayStandingsCells(league.teams, league.divisions, 1990, true, 0);
  EXPECT_EQ(cells[1][0], "Loc1  ");
  EXPECT_EQ(cells[2][0], "Loc2  ");
  EXPECT_EQ(cells[1][1], "");
  // The headings stay under the ticker; only the clubs' figures are blanked.
  EXPECT_EQ(cells[0][1], "  W");
}

TEST(AutoplayChain, PlaysTheMarkedGamesInOrderThenSaysSo) {
  AutoplayLeague league;
  EXPECT_EQ(AutoplayPlay(league.s, league.state, league.StandIn()), AutoplayResult::NothingMarked);
  EXPECT_EQ(league.s.quietMessages.shown.back().text, "No games are marked to play");
  EXPECT_EQ(league.s.quietMessages.shown.back().title, "No games are marked to play");

  // Marked in reverse to show that the chain follows the schedule's order, not the order of
  // marking.
  league.Game(6).SkedStatus = "N";
  league.Game(2).SkedStatus = "N";
  EXPECT_EQ(AutoplayPlay(league.s, league.state, league.StandIn()), AutoplayResult::QuickGamePlayed);
  EXPECT_EQ(league.played, std::vector<int>{2});
  EXPECT_EQ(league.Game(2).SkedVisitorCoach, "C");  // upper-cased in the entry
  EXPECT_EQ(league.s.game.CurrentWeek, 1);
  EXPECT_EQ(league.s.AutoplayContinue, "Y");
  // One tick plays entry 6; a later one finds nothing marked, shows the closing message and sets
  // AutoplayContinue to "N".
  EXPECT_EQ(league.RunChain(), 1);
  EXPECT_EQ(league.played, (std::vector<int>{2, 6}));
  EXPECT_EQ(league.s.game.CurrentWeek, 2);
  EXPECT_EQ(league.s.quietMessages.shown.back().text, "All requested games have been played.");
  EXPECT_EQ(league.s.game.GameInProgress, "N");
  EXPECT_EQ(league.s.AutoplayContinue, "N");
  EXPECT_EQ(league.StatusesOnDisk(), "UPUUUPUU");
}

TEST(AutoplayChain, PauseKeepsTheMarksAndPlayResumes) {
  AutoplayLeague league;
  SelectAllGames(league.s.league);
  AutoplayPlay(league.s, league.state, league.StandIn());
  AutoplayTick(league.s, league.state, league.StandIn());
  AutoplayPause(league.s);
  // Play played entry 1 and the single tick entry 2. The other six keep their "N" in the file,
  // which is what lets Play resume.
  EXPECT_EQ(league.StatusesOnDisk(), "PPNNNNNN");
  // A paused chain starts nothing, even when armed.
  league.s.AutoplayContinue = "Y";
  EXPECT_FALSE(AutoplayTick(league.s, league.state, league.StandIn()));
  EXPECT_EQ(league.played.size(), 2U);

  league.state.PlayFromTimer = "N";
  EXPECT_EQ(AutoplayPlay(league.s, league.state, league.StandIn()), AutoplayResult::QuickGamePlayed);
  EXPECT_EQ(league.s.AutoplayPaused, "N");
  // Play itself took entry 3, which leaves 4 to 8 for the ticks.
  EXPECT_EQ(league.RunChain(), 5);
  EXPECT_EQ(league.StatusesOnDisk(), "PPPPPPPP");
}

TEST(AutoplayChain, CancelUnmarksEveryGame) {
  AutoplayLeague league;
  SelectAllGames(league.s.league);
  AutoplayPlay(league.s, league.state, league.StandIn());
  AutoplayCancel(league.s);
  // Cancel takes back the marks in the file too, but the game already played stays "P".
  EXPECT_EQ(league.StatusesOnDisk(), "PUUUUUUU");
  EXPECT_EQ(league.s.NewsNeedsRebuild, "Y");
  EXPECT_EQ(league.s.AutoplayContinue, "N");
}

TEST(AutoplayChain, AHumanGameOrRegularSpeedStopsTheChain) {
  AutoplayLeague league;
  SelectAllGames(league.s.league);
  // Lower case again: "h" must count as a human coach, and SideController[2], the home side, must
  // hold "H".
  league.Game(3).SkedHomeCoach = "h";
  AutoplayPlay(league.s, league.state, league.StandIn());
  league.RunChain();
  EXPECT_EQ(league.played, (std::vector<int>{1, 2}));
  EXPECT_EQ(league.s.game.ScheduleGameIndex, 3);
  EXPECT_EQ(league.s.game.SideController[2], "H");
  EXPECT_EQ(league.s.game.QuickGame, "N");
  EXPECT_EQ(league.s.AutoplayContinue, "N");
  // The human game stopped the chain without being played, so entry 3 is still marked along with
  // those after it.
  EXPECT_EQ(league.StatusesOnDisk(), "PPNNNNNN");

  league.Game(3).SkedHomeCoach = "C";
  league.s.setup.ProgramSetup.ComputerGameSpeed = FixedText("REGULAR", 10);
  league.state.PlayFromTimer = "N";
  EXPECT_EQ(AutoplayPlay(league.s, league.state, league.StandIn()), AutoplayResult::GameWindowGame);
  EXPECT_EQ(league.played.size(), 2U);
}

// A box file image whose bytes outside the text areas read 'X'.
std::string SyntheticBox(size_t bytes, size_t length, int firstBox, int firstFine,
                         const std::vector<std::pair<int, std::string>>& lines) {
  // Records count from 1, so record 35 of 100 bytes starts at byte 3400. The order matters: the
  // blanks overwrite the X's of the box area, then the lines go on top. The fine print from
  // firstFine on is not blanked, so a test must fill the records there that it expects to be read.
  std::string image(bytes, 'X');
  for (int r = firstBox; r < firstFine; ++r) image.replace(static_cast<size_t>(r - 1) * length, length, std::string(length, ' '));
  for (const auto& [record, text] : lines) image.replace(static_cast<size_t>(record - 1) * length, length, FixedText(text, length));
  return image;
}

TEST(AutoplayBoxView, ReadsOnlyTheTextAreas) {
  test::TempDir dir;
  ScheduledGame game;
  game.SkedStatus = "P";
  game.SkedVersion = kScheduleVersion;
  game.SkedGameNumber = 4;
  // Current layout: box text from record 35, ENDBOX, fine print from 161, its marker on line 220,
  // more plays after it, then "GAME"; records 421.. hold no text.
  std::string image = SyntheticBox(box_area::kFileBytes, 100, 35, 161,
                                   {{35, "box 1"}, {36, "box 2"}, {37, "ENDBOX"}, {38, "after endbox"},
                                    {161, "play 1"}, {379, "play 219"}, {380, "ENDFINEPRINT"}, {381, "play 221"},
                                    {382, "GAME"}, {383, "after game"}});
  for (int r = 162; r < 379; ++r) image.replace(static_cast<size_t>(r - 1) * 100, 100, FixedText("p", 100));
  ReplaceFile(dir / "BOX4.BOX", image);
  GameBoxText text = AutoplayBoxScore(dir.Path(), game);
  ASSERT_TRUE(text.Message.empty());
  // Two box lines come before "ENDBOX". Records 161 to 379 give 219 plays and record 381 one more:
  // the marker at 380 is skipped but does not end the reading, and "GAME" at 382 does.
  ASSERT_EQ(text.Lines.size(), 2U + 220U);
  EXPECT_EQ(RTrim(text.Lines[0]), "box 1");
  EXPECT_EQ(RTrim(text.Lines[2]), "play 1");
  EXPECT_EQ(RTrim(text.Lines[220]), "play 219");
  EXPECT_EQ(RTrim(text.Lines[221]), "play 221");
  for (const std::string& line : text.Lines) EXPECT_EQ(line.find('X'), std::string::npos) << line;

  // Without a "GAME" line the reading stops at record 420, before the team records.
  image = SyntheticBox(box_area::kFileBytes, 100, 35, 161, {{35, "ENDBOX"}, {161, "play 1"}});
  for (int r = 162; r <= 420; ++r) image.replace(static_cast<size_t>(r - 1) * 100, 100, FixedText("p", 100));
  ReplaceFile(dir / "BOX4.BOX", image);
  text = AutoplayBoxScore(dir.Path(), game);
  // "ENDBOX" is the first box record, so no box line is read, and records 161 to 420 make 260
  // lines.
  EXPECT_EQ(text.Lines.size(), 260U);
  for (const std::string& line : text.Lines) EXPECT_EQ(line.find('X'), std::string::npos);

  // The older layout (another version): 80-byte lines from record 36, fine print text to 350.
  game.SkedVersion = 0;
  image = SyntheticBox(old_box_area::kFileBytes, 80, 36, 161, {{36, "old box"}, {37, "ENDBOX"}, {161, "old play"}});
  for (int r = 162; r <= 350; ++r) image.replace(static_cast<size_t>(r - 1) * 80, 80, FixedText("q", 80));
  ReplaceFile(dir / "BOX4.BOX", image);
  text = AutoplayBoxScore(dir.Path(), game);
  // One box line, then records 161 to 350, which are 190.
  ASSERT_EQ(text.Lines.size(), 1U + 190U);
  EXPECT_EQ(text.Lines[0].size(), 80U);
  EXPECT_EQ(RTrim(text.Lines[1]), "old play");
  for (const std::string& line : text.Lines) EXPECT_EQ(line.find('X'), std::string::npos);
}

TEST(AutoplayBoxView, GamesWithoutABoxSaySo) {
  test::TempDir dir;
  ScheduledGame game;
  game.SkedStatus = "U";
  game.SkedGameNumber = 3;
  struct Case {
    const char* status;
    int number;
    const char* message;
  } cases[] = {
      {"U", 3, "This game has not been played!"},
      {"N", 3, "This game has not been played!"},
      {"P", 0, "Unable to find box score file!"},
      {"P", 3, "Unable to find box score file!"},  // no BOX3.BOX
  };
  // The status decides before the number: an unplayed or merely marked game gets the first message
  // although it holds number 3. A played game gets the second both for number 0 and for a number
  // whose file is not in the folder.
  for (const Case& c : cases) {
    game.SkedStatus = c.status;
    game.SkedGameNumber = static_cast<int16_t>(c.number);
    const GameBoxText text = AutoplayBoxScore(dir.Path(), game);
    EXPECT_TRUE(text.Lines.empty());
    EXPECT_EQ(text.Message, c.message);
    EXPECT_EQ(text.Title, c.message);
  }
}

}  // namespace
}  // namespace huddle
