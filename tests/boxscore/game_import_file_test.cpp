// The import of one exchange file into a copy of the demo league: what it writes, and what it
// refuses before writing anything.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "boxscore/box_file.h"
#include "boxscore/box_text_file.h"
#include "boxscore/game_import.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "engine/game_end.h"
#include "engine/score_records.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "season/autoplay.h"
#include "season/schedule_editor.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, so a comparison of two missing files also
// succeeds.
std::vector<uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Builds one finished game as an exchange file and reads the league's files before and after its
// import. The read helpers go to the files each time they are called, so a value saved before the
// import stays a fixed baseline.
class ImportFile : public test::DemoLeagueCopy {
 protected:
  ImportFile() {
    LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
    entry = WeekGames(s.league, 1).front();
    visitor = s.league.Schedule[static_cast<size_t>(entry)].SkedVisitor;
    home = s.league.Schedule[static_cast<size_t>(entry)].SkedHome;
  }

  // The league's own two teams in a finished league game 24-17 with one runner's line, written as
  // "GAME.XBX" after `change`.
  fs::path WriteExchangeFile(const std::function<void(Game&)>& change = [](Game&) {}) {
    // Both slots are loaded from the league's files on every call, so the game starts from the
    // teams as they stand after earlier imports.
    for (int side = 1; side <= 2; ++side) {
      TeamTransfer transfer;
      transfer.TeamSlot = side;
      transfer.CurrentTeam = side == 1 ? visitor : home;
      LoadTeam(s, transfer);
    }
    Game& g = s.game;
    // Element 0 is unused: 1 is the visitor and 2 the home team. The quarters add up to the score,
    // 7+7+3+7 = 24 and 7+0+3+7 = 17.
    g.GameTeams = {0, visitor, home};
    g.Score = {0, 24, 17};
    g.QuarterScores[1] = {0, 7, 7, 3, 7, 0, 0};
    g.QuarterScores[2] = {0, 7, 0, 3, 7, 0, 0};
    g.GameType = "L";
    g.LeagueGame = "Y";
    g.ScheduleGameIndex = entry;
    g.GameOver = "Y";
    g.TeamRushYards = {0, 95, 60};
    g.GamePrecipitation = "Light Rain";
    runner = 0;
    // Takes the first visitor player in slot 1; the loop stops as soon as runner is nonzero. The
    // same index finds that player in the roster file later.
    for (int p = 1; p <= kRosterPlayers && runner == 0; ++p)
      if (s.slots.SlotPlayers[1][static_cast<size_t>(p)].Team == visitor) runner = p;
    StatLine& line = s.slots.SlotStats[kGameStats][1][static_cast<size_t>(runner)];
    line.Games = 1;
    line.RushAttempts = 20;
    line.RushYards = 95;
    line.RushTouchdowns = 1;
    s.slots.SlotTeamMisc[1].RunPlaysCalled[kGameElement] = 30;
    s.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] = 1800;
    s.slots.SlotTeamMisc[2].PossessionSeconds[kGameElement] = 1800;
    // The change runs after the defaults are set and before the file is written, so a test
    // overrides just the fields it cares about.
    change(g);
    const fs::path file = exchange / "GAME.XBX";
    WriteBoxFile(s, file, {.Today = "12-14-2026"});
    return file;
  }

  TeamRecord Team(int location) const {
    return RecordFile(s.setup.LeagueFolder, kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(location);
  }
  TeamMiscRecord Misc(int location) const {
    return RecordFile(s.setup.LeagueFolder, kTeamMiscFileName, kTeamMiscRecordLength).Read<TeamMiscRecord>(location);
  }
  // Needs runner from WriteExchangeFile, so it can be called after that and not before.
  StatLine RunnerSeason() const {
    return ReadRosterFile(s.setup.LeagueFolder, visitor, RosterLayout::kCurrent).Players[static_cast<size_t>(runner)].SeasonStats;
  }

  test::TempDir exchange;
  int entry = 0;
  int visitor = 0;
  int home = 0;
  int runner = 0;
};

TEST_F(ImportFile, ALeagueGameEntersTheLeagueAndBecomesItsNextBoxFile) {
  const fs::path file = WriteExchangeFile();
  const TeamRecord v = Team(visitor);
  const TeamRecord h = Team(home);
  const TeamMiscRecord vm = Misc(visitor);
  const TeamMiscRecord hm = Misc(home);
  const StatLine season = RunnerSeason();
  // The import should take this number, which gives it score records 2n - 1 and 2n: for n = 1,
  // records 1 and 2.
  const int32_t n = NextScoresGameNumber(s.setup.LeagueFolder);

  EXPECT_EQ(ImportGames(s, exchange.Path(), {"GAME.XBX  "}), 1);
  EXPECT_EQ(s.quietMessages.Texts(), std::vector<std::string>{"Import Complete"});
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(fs::exists(s.setup.LeagueFolder / BoxFileName(n)));
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");

  EXPECT_EQ(Team(visitor).Won, v.Won + 1);
  EXPECT_EQ(Team(home).Lost, h.Lost + 1);
  EXPECT_EQ(Team(visitor).OwnRushYards, v.OwnRushYards + 95);
  EXPECT_EQ(Team(home).OppRushYards, h.OppRushYards + 95);
  EXPECT_EQ(Team(visitor).OwnPoints, v.OwnPoints + 24);
  EXPECT_EQ(Misc(home).HomeLosses, hm.HomeLosses + 1);
  EXPECT_EQ(Misc(visitor).RunPlaysCalled[kSeasonElement], vm.RunPlaysCalled[kSeasonElement] + 30);
  EXPECT_EQ(Misc(home).OppPossessionSeconds[kSeasonElement], hm.OppPossessionSeconds[kSeasonElement] + 1800);
  EXPECT_EQ(RunnerSeason().RushYards, season.RushYards + 95);
  EXPECT_EQ(RunnerSeason().Games, season.Games + 1);

  const ScoreRecord first = ReadScoreRecord(s.setup.LeagueFolder, 2 * n - 1);
  const ScoreRecord second = ReadScoreRecord(s.setup.LeagueFolder, 2 * n);
  EXPECT_EQ(first.ScoreTeam, visitor);
  EXPECT_EQ(second.ScoreTeam, home);
  EXPECT_EQ(first.ScoreImported, "Y");
  EXPECT_EQ(first.ScoreGameNumber, n);
  EXPECT_EQ(first.ScoreBoxFormat, 3);
  EXPECT_EQ(first.ScoreWeek, 1);
  EXPECT_EQ(first.ScoreNetGame, "N");
  EXPECT_EQ(Trim(first.ScorePrecipitation), "Light Rain");
  // The record carries the win total with this game already added, not the one before it.
  EXPECT_EQ(first.ScoreWins, v.Won + 1);

  // A separate League is filled from the file, so the checks see what was written and not what the
  // session holds.
  League after;
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), after);
  const ScheduledGame& game = after.Schedule[static_cast<size_t>(entry)];
  EXPECT_EQ(game.SkedStatus, "P");
  EXPECT_EQ(Trim(game.SkedScore), "24-17");
  EXPECT_EQ(game.SkedVersion, 2005);
  EXPECT_EQ(game.SkedGameNumber, n);
  // The text starts with a name that depends on the roster, so just the figures are searched: 20
  // attempts for 95 yards and one touchdown.
  EXPECT_NE(game.SkedRushingLeader.find(" 20-95 1 Td"), std::string::npos) << game.SkedRushingLeader;
}

TEST_F(ImportFile, AnInternetExhibitionCountsButLeavesTheScheduleAlone) {
  WriteExchangeFile([](Game& g) {
    g.LeagueGame = "N";
    g.ScheduleGameIndex = 0;
    g.InternetGamePlayed = "Y";
  });
  const TeamMiscRecord vm = Misc(visitor);
  const TeamMiscRecord hm = Misc(home);
  const std::vector<uint8_t> schedule = Bytes(s.setup.LeagueFolder / "SKED");
  const int32_t n = NextScoresGameNumber(s.setup.LeagueFolder);
  EXPECT_EQ(ImportGames(s, exchange.Path(), {"GAME.XBX"}), 1);
  // Comparing the whole file catches a change to any entry, not just to the one these teams share.
  EXPECT_EQ(Bytes(s.setup.LeagueFolder / "SKED"), schedule);
  EXPECT_EQ(ReadScoreRecord(s.setup.LeagueFolder, 2 * n).ScoreNetGame, "Y");
  EXPECT_EQ(Misc(visitor).NetWins, vm.NetWins + 1);
  EXPECT_EQ(Misc(home).NetLosses, hm.NetLosses + 1);
}

TEST_F(ImportFile, APlayoffTieAdvancesTheVisitorAndWithoutTheOptionAddsNoLines) {
  PlayoffRecord bracket;
  // With this at 0 the game still moves the bracket but adds nothing to the season lines or the
  // team records.
  bracket.PlayoffUpdateStats = 0;
  s.league.PlayoffBracket = bracket;
  SavePlayoffs(s.setup, s.league);
  WriteExchangeFile([](Game& g) {
    g.LeagueGame = "N";
    g.PlayoffGame = "Y";
    g.PlayoffGameNumber = 3;
    g.Score = {0, 17, 17};
  });
  const StatLine season = RunnerSeason();
  const TeamRecord v = Team(visitor);
  EXPECT_EQ(ImportGames(s, exchange.Path(), {"GAME.XBX"}), 1);
  LoadPlayoffs(s.setup, s.league);
  EXPECT_EQ(s.league.PlayoffBracket.PlayoffWinner[3], visitor);
  // At 17-17 neither side has won, and the visitor is the one advanced: game 3 sends its winner to
  // the home side of game 10.
  EXPECT_EQ(s.league.PlayoffBracket.PlayoffHome[10], visitor);
  EXPECT_EQ(RunnerSeason().RushYards, season.RushYards);
  EXPECT_EQ(Team(visitor).Tied, v.Tied);  // the team files are not written either
}

TEST_F(ImportFile, AFileNamingWhatTheLeagueDoesNotHaveIsRefusedWithNothingWritten) {
  const struct {
    const char* name;
    std::function<void(Game&)> change;
  } cases[] = {
      {"playoff game 16", [](Game& g) { g.PlayoffGame = "Y", g.PlayoffGameNumber = 16; }},
      {"visitor 0", [](Game& g) { g.GameTeams[1] = 0; }},
      {"an entry past the schedule", [](Game& g) { g.ScheduleGameIndex = 4000; }},
  };
  for (const auto& c : cases) {
    const fs::path file = WriteExchangeFile(c.change);
    const std::vector<uint8_t> teams = Bytes(s.setup.LeagueFolder / "TEAMS");
    const bool scores = fs::exists(s.setup.LeagueFolder / "SCORES");
    s.quietMessages.shown.clear();
    EXPECT_EQ(ImportGames(s, exchange.Path(), {"GAME.XBX"}), 0) << c.name;
    // The closing message comes even when the one file was refused, so it says nothing about
    // success.
    EXPECT_EQ(s.quietMessages.Texts(), (std::vector<std::string>{"GAME.XBX is an invalid file!", "Import Complete"}))
        << c.name;
    EXPECT_TRUE(fs::exists(file)) << c.name;
    EXPECT_EQ(Bytes(s.setup.LeagueFolder / "TEAMS"), teams) << c.name;
    EXPECT_EQ(fs::exists(s.setup.LeagueFolder / "SCORES"), scores) << c.name;
  }
}

TEST_F(ImportFile, AGameAlreadyInTheLeagueIsNotCountedAgain) {
  WriteExchangeFile();
  ASSERT_EQ(ImportGames(s, exchange.Path(), {"GAME.XBX"}), 1);
  const TeamRecord v = Team(visitor);
  const uint64_t scores = fs::file_size(s.setup.LeagueFolder / "SCORES");

  // The first import removed the file, so the same game is written afresh, now from teams that
  // already include it.
  const fs::path again = WriteExchangeFile();
  s.quietMessages.shown.clear();
  EXPECT_EQ(ImportGames(s, exchange.Path(), {"GAME.XBX"}), 0);
  EXPECT_EQ(s.quietMessages.Texts(), (std::vector<std::string>{"GAME.XBX is an invalid file!", "Import Complete"}));
  EXPECT_TRUE(fs::exists(again));
  EXPECT_EQ(Team(visitor).Won, v.Won);
  EXPECT_EQ(fs::file_size(s.setup.LeagueFolder / "SCORES"), scores);
}

// The import killed (SIGKILL, a real child process) at every point of its writes, then a restart's
// recovery and the user's second try: the game counts once, with its two score records and its
// box file, whatever the moment of the kill.
TEST_F(ImportFile, KilledAtEveryPointOfItsWritesTheGameCountsOnce) {
  // Each pass starts from this untouched copy, which keeps v and n valid as baselines for every
  // kill point.
  const test::TempDir before;
  fs::copy(dir.Path(), before.Path(), fs::copy_options::recursive);
  const TeamRecord v = Team(visitor);
  const int32_t n = NextScoresGameNumber(s.setup.LeagueFolder);
  bool finished = false;
  // The number of kill points is not written here: the loop raises point until the child runs to
  // its end without being killed, and that last pass checks the undisturbed import too.
  for (int point = 0; !finished; ++point) {
    SCOPED_TRACE("killed at point " + std::to_string(point));
    fs::remove_all(dir.Path());
    fs::copy(before.Path(), dir.Path(), fs::copy_options::recursive);
    // The exchange folder lies outside the league folder, and an earlier pass may have deleted the
    // file, so it is written again after the league is restored.
    WriteExchangeFile();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child opens the league from disk in its own session, as a separate program run would.
    // The kill variable holds game number and point: for game 1 on the third pass it is 1:2.
    // Leaving through _exit keeps the child from tearing down the fixture and the temporary
    // folders, which the parent still needs.
    if (child == 0) {
      Session run;
      OpenLeague(run, dir.Path());
      const std::string kill = std::to_string(n) + ":" + std::to_string(point);
      ::setenv(kGameEndKillPointVariable, kill.c_str(), 1);
      ::_exit(ImportGames(run, exchange.Path(), {"GAME.XBX"}) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit means no kill point was reached; any other end than SIGKILL, such as a crash,
    // fails the test.
    finished = WIFEXITED(status);
    if (finished) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    // A fresh session stands for the restarted program. Recovery has to come before the second
    // try, which then either imports the game or finds it already counted; its result therefore
    // depends on the kill point and is not checked.
    Session again;
    OpenLeague(again, dir.Path());
    FinishInterruptedGame(again.setup.LeagueFolder);
    ImportGames(again, exchange.Path(), {"GAME.XBX"});

    EXPECT_FALSE(fs::exists(s.setup.LeagueFolder / kGameEndJournalFileName));
    EXPECT_EQ(Team(visitor).Won, v.Won + 1);
    EXPECT_EQ(NextScoresGameNumber(s.setup.LeagueFolder), n + 1);
    EXPECT_TRUE(fs::exists(s.setup.LeagueFolder / BoxFileName(n)));
    EXPECT_FALSE(fs::exists(s.setup.LeagueFolder / BoxFileName(n + 1)));
  }
}

TEST_F(ImportFile, SizeRoutingAndTheEmptyChoice) {
  EXPECT_EQ(ImportGames(s, exchange.Path(), {}), 0);
  EXPECT_EQ(s.quietMessages.Texts(), std::vector<std::string>{"You have not selected any games to import!"});

  // 59,999 bytes is no game; 60,000 zero bytes go to the older reader, whose game names no team.
  for (const size_t size : {59999U, 60000U}) {
    const fs::path file = exchange / "SHORT.XBX";
    // The temporary stream closes at the end of this statement, so the full length is on disk
    // before the import looks at it.
    std::ofstream(file, std::ios::binary) << std::string(size, '\0');
    s.quietMessages.shown.clear();
    EXPECT_EQ(ImportGames(s, exchange.Path(), {"SHORT.XBX"}), 0);
    EXPECT_EQ(s.quietMessages.Texts().front(), "SHORT.XBX is an invalid file!") << size;
    EXPECT_EQ(RegularFileLength(file), size);
  }
  // A name that is not a plain file name reaches no file outside the folder.
  s.quietMessages.shown.clear();
  EXPECT_EQ(ImportGames(s, exchange.Path(), {"../GAME.XBX"}), 0);
  EXPECT_EQ(s.quietMessages.Texts().front(), "../GAME.XBX is an invalid file!");
}

TEST(AddImportedTeamGame, OwnTalliesOpponentsTalliesAndPossession) {
  TeamMiscRecord team, own, other;
  // The second element is the season and the third the game: own's 30 goes onto the season's 100,
  // while own's season value 1 is ignored.
  team.RunPlaysCalled = {0, 100, 9};
  own.RunPlaysCalled = {0, 1, 30};
  own.PointsByPeriod[kGameElement][6] = 3;
  own.RunCallsBySituation[kGameElement][3][5] = 4;
  own.TeamRushFirstDowns[kGameElement] = 7;
  other.TeamRushFirstDowns[kGameElement] = 5;
  other.FourthDownsMade[kGameElement] = 2;
  own.SpareTallies[2][kGameElement] = 6;
  other.SpareTallies[2][kGameElement] = 8;
  other.FumblesLost[kGameElement] = 1;
  own.PossessionSeconds = {0, 0, 1790.5};
  other.PossessionSeconds = {0, 0, 1809.5};
  // Sums stop at the top of the field: 254 + 3 gives 255 and 32760 + 20 gives 32767, instead of
  // wrapping around.
  team.ChallengesUsed[kSeasonElement] = 254;
  own.ChallengesUsed[kGameElement] = 3;
  team.BasicDefenseCalls[kSeasonElement] = 32760;
  own.BasicDefenseCalls[kGameElement] = 20;

  AddImportedTeamGame(team, own, other, 1791);
  EXPECT_EQ(team.RunPlaysCalled[kSeasonElement], 130);
  EXPECT_EQ(team.RunPlaysCalled[kGameElement], 9);
  EXPECT_EQ(team.PointsByPeriod[kSeasonElement][6], 3);
  EXPECT_EQ(team.RunCallsBySituation[kSeasonElement][3][5], 4);
  EXPECT_EQ(team.TeamRushFirstDowns[kSeasonElement], 7);
  EXPECT_EQ(team.OppRushFirstDowns[kSeasonElement], 5);
  EXPECT_EQ(team.OppFourthDownsMade[kSeasonElement], 2);
  EXPECT_EQ(team.SpareTallies[2][kSeasonElement], 6);
  // The opponent's tallies land three rows further on, row 2 in row 5, so the two sides stay
  // apart.
  EXPECT_EQ(team.SpareTallies[5][kSeasonElement], 8);
  EXPECT_EQ(team.OppFumblesLost[kSeasonElement], 1);
  EXPECT_DOUBLE_EQ(team.PossessionSeconds[kSeasonElement], 1790.5);
  EXPECT_DOUBLE_EQ(team.OppPossessionSeconds[kSeasonElement], 1809.5);
  // The last argument is stored as the game's possession, while the season sum keeps the unrounded
  // 1790.5.
  EXPECT_DOUBLE_EQ(team.PossessionSeconds[kGameElement], 1791);
  EXPECT_EQ(team.ChallengesUsed[kSeasonElement], 255);
  EXPECT_EQ(team.BasicDefenseCalls[kSeasonElement], 32767);
}

TEST(ImportedGamePower, MarginBandsHomeFieldAndTheOpponentsRecord) {
  // The result is rounded, 58.75 to 59. In the case with 3 opponent games the 80 is 160 spread
  // over 2, one fewer than listed, which adds (80 - 50) / 3 = 10 to the 55.
  const struct {
    int visitorScore, homeScore, side, opponentGames, opponentPoints, points;
  } cases[] = {
      {24, 17, 1, 1, 0, 55},     // a win by 7: 53.5, visitor + 1.5
      {17, 24, 2, 1, 0, 52},     // 53.5, home - 1.5
      {17, 24, 1, 1, 0, 48},     // the loser: 46.5 + 1.5
      {24, 17, 2, 1, 0, 45},     // 46.5 - 1.5
      {25, 10, 1, 1, 0, 59},     // margin 15: 14.5, 50 + 7.25 + 1.5 = 58.75
      {250, 0, 1, 1, 0, 76},     // margin 250 in the last band: 49, 50 + 24.5 + 1.5
      {24, 17, 1, 3, 160, 65},   // opponent 80 a game after this one: + (80 - 50) / 3
      {24, 17, 1, 1, 900, 55},   // under 2 games the opponent adds nothing
  };
  for (const auto& c : cases) {
    Game game;
    TeamSlots slots;
    game.Score = {0, c.visitorScore, c.homeScore};
    TeamRecord& opponent = slots.SlotTeams[static_cast<size_t>(3 - c.side)];
    opponent.Won = static_cast<uint8_t>(c.opponentGames);
    opponent.RatingPoints = static_cast<int16_t>(c.opponentPoints);
    EXPECT_EQ(PowerPoints(game, slots, c.side), c.points)
        << c.visitorScore << "-" << c.homeScore << " side " << c.side;
  }
}

TEST(PlausibleImportedLine, LinesNoGameProducesCountNothing) {
  // The cases sit on the limits: 99 rushes pass and 100 do not, 19 field goal tries pass while 20
  // fumbles or kick returns do not. One field out of range is enough to drop the line.
  const struct {
    const char* name;
    std::function<void(StatLine&)> change;
    bool counts;
  } cases[] = {
      {"a normal line", [](StatLine& l) { l.RushAttempts = 99, l.RushLong = 99; }, true},
      {"100 rushes", [](StatLine& l) { l.RushAttempts = 100; }, false},
      {"a 100-yard catch", [](StatLine& l) { l.ReceivingLong = 100; }, false},
      {"20 fumbles", [](StatLine& l) { l.Fumbles = 20; }, false},
      {"19 field goal tries", [](StatLine& l) { l.FieldGoalAttempts = 19; }, true},
      {"20 kick returns", [](StatLine& l) { l.KickReturns = 20; }, false},
  };
  for (const auto& c : cases) {
    StatLine line;
    c.change(line);
    EXPECT_EQ(PlausibleImportedLine(line), c.counts) << c.name;
  }
}

}  // namespace
}  // namespace huddle
