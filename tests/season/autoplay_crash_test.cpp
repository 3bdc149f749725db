// Automatic play killed (SIGKILL, a real child process) at every point of a game end: after each
// file the game end writes, after its journal, and with the journal cut short. After the restart's
// recovery every game is recorded whole or not at all; the weeks then finish with every club's
// won/lost/tied equal to its "SCORES" records, one box file per game and no number held twice.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/write_journal.h"
#include "engine/game_end.h"
#include "engine/score_records.h"
#include "game/scheduled_game.h"
#include "league/schedule.h"
#include "model/coach_records.h"
#include "model/game_plan.h"
#include "model/scout_log.h"
#include "model/team_record.h"
#include "season/autoplay.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

struct Standing {
  int won = 0;
  int lost = 0;
  int tied = 0;
  bool operator==(const Standing&) const = default;
};

class AutoplayCrash : public test::DemoLeagueCopy {
 protected:
  AutoplayCrash() {
    LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
    // Three weeks: more games than a game end has points to die at.
    for (int w = 1; w <= 3; ++w)
      for (int i : WeekGames(s.league, w)) week.push_back(i);
    SelectWeek(s.league, week);
    SaveSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
    for (int t : teams) start[t] = TeamOnDisk(t);
  }

  fs::path Folder() const { return s.setup.LeagueFolder; }

  Standing TeamOnDisk(int location) const {
    const auto t = RecordFile(Folder(), kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(location);
    return {t.Won, t.Lost, t.Tied};
  }

  // A new program on the league: the window's preparation (which finishes an interrupted game
  // end), the schedule read, then the chain until `games` games are played. With `kill`, the game
  // end of the first game dies at that point. Returns how the child ended.
  int RunChild(int games, int kill) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
      Session run;
      OpenLeague(run, dir.Path());
      run.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
      PrepareScheduledGames(run, 88);
      LoadSchedule(run.setup.LeagueFolder, std::span<const std::string>(run.league.CityNames), run.league);
      if (kill >= 0) {
        const std::string point = std::to_string(NextScoresGameNumber(run.setup.LeagueFolder)) + ":" +
                                  std::to_string(kill);
        ::setenv(kGameEndKillPointVariable, point.c_str(), 1);
      }
      AutoplayState state;
      int played = AutoplayPlay(run, state, PlayScheduledGame) == AutoplayResult::QuickGamePlayed ? 1 : 0;
      while (played < games && run.AutoplayContinue == "Y") {
        AutoplayResult r{};
        if (AutoplayTick(run, state, PlayScheduledGame, &r) && r == AutoplayResult::QuickGamePlayed) ++played;
      }
      ::_exit(played == games ? 0 : 3);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return status;
  }

  // Everything on disk agrees: each played game has its number, its two records and its box file;
  // no number is held twice; the clubs' records count exactly the games in "SCORES".
  void ExpectWholeGames(const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(fs::exists(Folder() / kGameEndJournalFileName));
    League onDisk;
    LoadSchedule(Folder(), std::span<const std::string>(s.league.CityNames), onDisk);
    const int games = static_cast<int>(RegularFileLength(Folder() / "SCORES") / 80 +
                                       (RegularFileLength(Folder() / "SCORES") % 80 != 0 ? 1 : 0));
    std::set<int> numbers;
    int played = 0;
    for (int i : week) {
      const ScheduledGame& g = onDisk.Schedule[static_cast<size_t>(i)];
      if (g.SkedStatus != "P") continue;
      ++played;
      EXPECT_TRUE(numbers.insert(g.SkedGameNumber).second) << "number " << g.SkedGameNumber << " held twice";
      ASSERT_GE(g.SkedGameNumber, 1);
      ASSERT_LE(g.SkedGameNumber, games) << "entry " << i << " has no score records";
      const ScoreRecord visitor = ReadScoreRecord(Folder(), 2 * g.SkedGameNumber - 1);
      const ScoreRecord home = ReadScoreRecord(Folder(), 2 * g.SkedGameNumber);
      EXPECT_EQ(visitor.ScoreTeam, g.SkedVisitor) << "entry " << i;
      EXPECT_EQ(home.ScoreTeam, g.SkedHome) << "entry " << i;
      EXPECT_EQ(visitor.ScoreGameNumber, g.SkedGameNumber);
    }
    EXPECT_EQ(played, games) << "every game in SCORES is a played schedule entry";

    std::map<int, Standing> counted = start;
    for (int n = 1; n <= games; ++n) {
      EXPECT_TRUE(fs::exists(Folder() / ("BOX" + std::to_string(n) + ".BOX"))) << n;
      for (int r : {2 * n - 1, 2 * n}) {
        const ScoreRecord rec = ReadScoreRecord(Folder(), r);
        Standing& t = counted[rec.ScoreTeam];
        if (rec.ScorePoints > rec.ScoreOpponentPoints) ++t.won;
        if (rec.ScorePoints < rec.ScoreOpponentPoints) ++t.lost;
        if (rec.ScorePoints == rec.ScoreOpponentPoints) ++t.tied;
      }
    }
    EXPECT_FALSE(fs::exists(Folder() / ("BOX" + std::to_string(games + 1) + ".BOX")));
    for (int t : teams) {
      const Standing club = TeamOnDisk(t);
      EXPECT_TRUE(club == counted[t]) << "club " << t << " " << club.won << "-" << club.lost << "-" << club.tied;
    }
  }

  std::vector<int> week;  // the marked games
  std::map<int, Standing> start;
};

TEST_F(AutoplayCrash, KilledAtEveryWriteOfAGameEndEachGameCountsWholeOrNotAtAll) {
  int kills = 0;
  for (int point = 0; point < 60; ++point) {
    const int status = RunChild(1, point);
    ASSERT_NE(status, -1);
    if (WIFEXITED(status)) {
      // Past the last point: the game end finished on its own.
      EXPECT_EQ(WEXITSTATUS(status), 0);
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "point " << point;
    ++kills;
    // The next start's recovery, as the program makes it before it reads the league.
    EXPECT_EQ(FinishInterruptedGame(Folder()).empty(), point == 0) << "point " << point;
    ExpectWholeGames("killed at point " + std::to_string(point));
  }
  // The journal, each file of the two clubs, the schedule, the records, the score records, the
  // box file and the film: a game end has many points.
  EXPECT_GT(kills, 15);

  const int left = [&] {
    League onDisk;
    LoadSchedule(Folder(), std::span<const std::string>(s.league.CityNames), onDisk);
    int n = 0;
    for (int i : week) n += onDisk.Schedule[static_cast<size_t>(i)].SkedStatus == "P" ? 0 : 1;
    return n;
  }();
  const int status = RunChild(left, -1);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ExpectWholeGames("after the week");
  League onDisk;
  LoadSchedule(Folder(), std::span<const std::string>(s.league.CityNames), onDisk);
  for (int i : week) EXPECT_EQ(onDisk.Schedule[static_cast<size_t>(i)].SkedStatus, "P") << i;
}

TEST_F(AutoplayCrash, AGameEndJournalsOnlyTheBytesItChangesInTheClubsRecords) {
  // Killed right after its journal: the journal holds the game end's writes. The scouting logs
  // get the game's plays, not their whole slots again, and the schedule its one entry; the coach
  // and the game plan, which a computer game leaves alone, are not written at all.
  const int status = RunChild(1, 1);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  const std::optional<std::vector<FileWrite>> writes = ReadJournalFile(Folder() / kGameEndJournalFileName, Folder());
  ASSERT_TRUE(writes.has_value());
  std::map<std::string, int> count;
  for (const FileWrite& w : *writes) {
    const std::string name = w.Path.filename().string();
    ++count[name];
    if (name == kScoutOffenseFileName || name == kScoutDefenseFileName) {
      EXPECT_GT(w.Bytes.size(), 0U) << name;
      EXPECT_LT(w.Bytes.size(), kScoutSlotLength / 4) << name;
    }
    // Files the game end rewrites at their own length get their changed bytes only, in place.
    if (name == "SKED" || name.starts_with("FB3.")) {
      EXPECT_FALSE(w.Whole) << name;
    }
    if (name == "SKED") {
      EXPECT_LT(w.Bytes.size(), RegularFileLength(Folder() / name) / 10) << name;
    }
  }
  EXPECT_EQ(count[kScoutOffenseFileName], 2);
  EXPECT_EQ(count[kScoutDefenseFileName], 2);
  EXPECT_EQ(count[kCoachFileName], 0);
  EXPECT_EQ(count[kGamePlanFileName], 0);
  EXPECT_EQ(count["SKED"], 1) << "the schedule is written once";
  // The next start finishes the game from the journal, whole.
  EXPECT_FALSE(FinishInterruptedGame(Folder()).empty());
  ExpectWholeGames("finished from the journal");
}

TEST_F(AutoplayCrash, GamesAnOlderGameEndLeftHalfRecordedArePlayedAgainUnderNumbersOfTheirOwn) {
  ASSERT_EQ(RunChild(2, -1), 0);
  // What a game end that saved the schedule first and died before "SCORES" left behind: one entry
  // "P" beyond the last number, one holding the number of a game that was recorded.
  League damaged;
  LoadSchedule(Folder(), std::span<const std::string>(s.league.CityNames), damaged);
  std::vector<int> open;
  for (int i : week)
    if (damaged.Schedule[static_cast<size_t>(i)].SkedStatus != "P") open.push_back(i);
  ASSERT_GE(open.size(), 2U);
  for (auto [entry, number] : {std::pair{open[0], 3}, std::pair{open[1], 2}}) {
    ScheduledGame& g = damaged.Schedule[static_cast<size_t>(entry)];
    g.SkedStatus = "P";
    g.SkedScore = "21-7 ";
    g.SkedGameNumber = static_cast<int16_t>(number);
  }
  SaveSchedule(Folder(), std::span<const std::string>(s.league.CityNames), damaged);

  EXPECT_EQ(ReopenHalfRecordedGames(Folder()), 2);
  EXPECT_EQ(ReopenHalfRecordedGames(Folder()), 0);
  ExpectWholeGames("reopened");
  ASSERT_EQ(RunChild(static_cast<int>(open.size()), -1), 0);
  ExpectWholeGames("after the week");
}

}  // namespace
}  // namespace huddle
