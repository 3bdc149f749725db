// Automatic play of the demo league's schedule with the real computer game.

#include <gtest/gtest.h>

#include <span>

#include "common/fixed_text.h"
#include "common/regular_file.h"
#include "game/scheduled_game.h"
#include "league/schedule.h"
#include "season/autoplay.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace huddle
