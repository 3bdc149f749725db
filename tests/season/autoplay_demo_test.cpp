// Automatic play of the demo league's schedule with the real computer game.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "common/fixed_text.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "game/computer_game.h"
#include "game/scheduled_game.h"
#include "league/parks.h"
#include "league/schedule.h"
#include "season/autoplay.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// The program's player with each game's seed fixed by its schedule entry, so that a game gives
// the same play whichever session plays it.
void PlaySeededGame(Session& session) {
  ComputerGameOptions options;
  options.Visitor = session.game.GameTeams[1];
  options.Home = session.game.GameTeams[2];
  options.ScheduleGameIndex = session.game.ScheduleGameIndex;
  options.Seed = 7000 + static_cast<uint64_t>(options.ScheduleGameIndex);
  if (!PlayComputerGame(session, options).Ended) throw std::runtime_error("the game did not reach its end");
}

class DemoAutoplay : public test::DemoLeagueCopy {
 protected:
  DemoAutoplay() {
    s.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
    LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  }
  ScheduledGame& Game(int i) { return s.league.Schedule[static_cast<size_t>(i)]; }
  // Play, then the timer's ticks until the chain stops.
  int PlayChain() {
    int games = AutoplayPlay(s, state, PlayScheduledGame) == AutoplayResult::QuickGamePlayed ? 1 : 0;
    for (int tick = 0; tick < 600 && s.AutoplayContinue == "Y"; ++tick) {
      AutoplayResult r{};
      if (AutoplayTick(s, state, PlayScheduledGame, &r) && r == AutoplayResult::QuickGamePlayed) ++games;
    }
    return games;
  }
  AutoplayState state;

  // Automatic play in `run` of the schedule entries `games`, after the league under `root` is read
  // afresh as a program's start reads it; returns how many games it played.
  static int PlayFromStart(Session& run, const fs::path& root, const std::vector<int>& games) {
    OpenLeague(run, root);
    run.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
    PrepareScheduledGames(run, 88);
    LoadSchedule(run.setup.LeagueFolder, std::span<const std::string>(run.league.CityNames), run.league);
    SelectWeek(run.league, games);
    AutoplayState chain;
    int played = AutoplayPlay(run, chain, PlaySeededGame) == AutoplayResult::QuickGamePlayed ? 1 : 0;
    for (int tick = 0; tick < 600 && run.AutoplayContinue == "Y"; ++tick) {
      AutoplayResult r{};
      if (AutoplayTick(run, chain, PlaySeededGame, &r) && r == AutoplayResult::QuickGamePlayed) ++played;
    }
    return played;
  }

  // The schedule entries `games` played one after another in `run` by the computer game alone,
  // each with the seed its entry gives, after the league under `root` is read.
  static void PlayGames(Session& run, const fs::path& root, const std::vector<int>& games) {
    OpenLeague(run, root);
    run.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
    LoadParks(run.setup, run.league);
    LoadSchedule(run.setup.LeagueFolder, std::span<const std::string>(run.league.CityNames), run.league);
    for (int game : games) {
      const ScheduledGame& entry = run.league.Schedule[static_cast<size_t>(game)];
      ComputerGameOptions options;
      options.Visitor = entry.SkedVisitor;
      options.Home = entry.SkedHome;
      options.ScheduleGameIndex = game;
      options.Seed = 7000 + static_cast<uint64_t>(game);
      ASSERT_TRUE(PlayComputerGame(run, options).Ended) << game;
    }
  }
};

TEST_F(DemoAutoplay, AWeekOfGamesIsPlayedAndRecorded) {
  ASSERT_EQ(AutoplayActivationWeek(s.league), 1);
  // However many clubs the schedule rests in the first week, every game of it is played, once.
  const std::vector<int> week = WeekGames(s.league, 1);
  ASSERT_GE(week.size(), 2U);
  SelectWeek(s.league, week);
  EXPECT_EQ(PlayChain(), static_cast<int>(week.size()));
  EXPECT_EQ(s.quietMessages.Texts().back(), "All requested games have been played.");

  League onDisk;
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), onDisk);
  std::vector<int> numbers;
  for (int i : week) {
    const ScheduledGame& g = onDisk.Schedule[static_cast<size_t>(i)];
    EXPECT_EQ(g.SkedStatus, "P") << i;
    EXPECT_NE(Trim(g.SkedScore).find('-'), std::string::npos) << i;
    EXPECT_FALSE(Trim(g.SkedPassingLeader).empty()) << i;
    EXPECT_GT(g.SkedGameNumber, 0) << i;
    numbers.push_back(g.SkedGameNumber);
    const std::string status = WeekGridGameRow(onDisk, i, false)[0];
    EXPECT_EQ(status, "Played " + std::string(Trim(g.SkedScore)));
  }
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end());
  // Two score records a game.
  EXPECT_EQ(RegularFileLength(s.setup.LeagueFolder / "SCORES") / 40 + 1, 2 * week.size());
  EXPECT_EQ(onDisk.Schedule[static_cast<size_t>(week.back() + 1)].SkedStatus, "U");

  // The box view reads a played game's box file.
  const GameBoxText box = AutoplayBoxScore(s.setup.LeagueFolder, onDisk.Schedule[static_cast<size_t>(week[0])]);
  EXPECT_TRUE(box.Message.empty());
  EXPECT_GT(box.Lines.size(), 50U);
}

TEST_F(DemoAutoplay, AHumanCoachedGameStopsTheChainWithTheRestMarked) {
  const std::vector<int> week = WeekGames(s.league, 1);
  SelectWeek(s.league, week);
  Game(week[2]).SkedVisitorCoach = "H";
  EXPECT_EQ(PlayChain(), 2);
  EXPECT_EQ(s.game.ScheduleGameIndex, week[2]);
  EXPECT_EQ(s.AutoplayContinue, "N");
  League onDisk;
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), onDisk);
  for (size_t k = 0; k < week.size(); ++k)
    EXPECT_EQ(onDisk.Schedule[static_cast<size_t>(week[k])].SkedStatus, k < 2 ? "P" : "N") << k;
}

TEST_F(DemoAutoplay, TwoWeeksInOneChainLeaveTheFilesThatTheirGamesPlayedOneByOneLeave) {
  // One chain plays two weeks, the second week's clubs saved by the first and the league kept in
  // memory between games; the other copy plays the same games in the same order, one chain each,
  // with the whole league read afresh from its files before each. Every file of the two league
  // folders is the same, byte for byte: what a chain keeps in memory is what its files hold.
  std::vector<int> games = WeekGames(s.league, 1);
  const std::vector<int> second = WeekGames(s.league, 2);
  games.insert(games.end(), second.begin(), second.end());
  ASSERT_GE(games.size(), 4U);
  Session chain;
  ASSERT_EQ(PlayFromStart(chain, dir.Path(), games), static_cast<int>(games.size()));

  test::TempDir other;
  Session single;
  OpenCopy(single, other.Path());
  for (int game : games) ASSERT_EQ(PlayFromStart(single, other.Path(), {game}), 1) << game;

  const std::map<std::string, std::string> chained = test::FolderContents(dir / "league");
  const std::map<std::string, std::string> oneByOne = test::FolderContents(other / "league");
  ASSERT_EQ(chained.size(), oneByOne.size());
  for (const auto& [name, bytes] : chained) {
    const auto found = oneByOne.find(name);
    ASSERT_NE(found, oneByOne.end()) << name;
    EXPECT_TRUE(found->second == bytes) << name << " differs";
  }
}

TEST_F(DemoAutoplay, AGameLeavesTheSameFilesWhateverTheSessionPlayedBeforeIt) {
  // A game's play depends on its seed and the league's files alone: the second game of a chain of
  // computer games leaves what the same game leaves when a fresh session, started on the files the
  // first game left, plays it by itself. Both games are of the second week, when the clubs have
  // season figures (and the era corrections sample the league).
  const std::vector<int> games = WeekGames(s.league, 1);
  const std::vector<int> second = WeekGames(s.league, 2);
  ASSERT_GE(second.size(), 2U);
  {
    Session weekOne;
    ASSERT_EQ(PlayFromStart(weekOne, dir.Path(), games), static_cast<int>(games.size()));
  }
  test::TempDir other;
  fs::copy(dir.Path(), other.Path(), fs::copy_options::recursive);

  Session chain;
  PlayGames(chain, dir.Path(), {second[0], second[1]});
  // The one thing the narration keeps from game to game by its rules, whether a pass was ever
  // told as underthrown, goes with the session: the fresh one starts as the first game left it.
  int32_t underthrown = 0;
  {
    Session first;
    PlayGames(first, other.Path(), {second[0]});
    underthrown = first.UnderthrownSaid;
  }
  Session alone;
  alone.UnderthrownSaid = underthrown;
  PlayGames(alone, other.Path(), {second[1]});

  const std::map<std::string, std::string> chained = test::FolderContents(dir / "league");
  const std::map<std::string, std::string> fresh = test::FolderContents(other / "league");
  ASSERT_EQ(chained.size(), fresh.size());
  for (const auto& [name, bytes] : chained) {
    const auto found = fresh.find(name);
    ASSERT_NE(found, fresh.end()) << name;
    EXPECT_TRUE(found->second == bytes) << name << " differs";
  }
}

TEST_F(DemoAutoplay, AGameEndLeavesTheRecordsAGameDoesNotChangeUntouched) {
  // A computer game changes neither coach nor game plan: their files keep their time stamps. The
  // scouting logs, which every game adds to, are the control.
  const fs::path folder = s.setup.LeagueFolder;
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  const std::vector<std::string> kept = {"FbCoaches", "FbGameplan"};
  std::map<std::string, std::vector<uint8_t>> before;
  for (const std::string& name : kept) {
    fs::last_write_time(folder / name, old);
    before[name] = test::FileBytes(folder / name);
  }
  fs::last_write_time(folder / "FbScoutOffense", old);
  const std::vector<int> week = WeekGames(s.league, 1);
  Session run;
  ASSERT_EQ(PlayFromStart(run, dir.Path(), week), static_cast<int>(week.size()));
  for (const std::string& name : kept) {
    EXPECT_EQ(fs::last_write_time(folder / name), old) << name << " was written";
    EXPECT_EQ(test::FileBytes(folder / name), before[name]) << name;
  }
  EXPECT_NE(fs::last_write_time(folder / "FbScoutOffense"), old);
}

}  // namespace
}  // namespace huddle
