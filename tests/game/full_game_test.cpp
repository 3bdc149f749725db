// Whole games between two computer coaches of the demo league at instant speed, through the
// real engine: the driver runs each game inside one call.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/session.h"
#include "engine/game_end.h"
#include "game/between_play.h"
#include "game/computer_game.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

class FullGame : public test::DemoLeagueCopy {
 protected:
  FullGame() { s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   "; }

  ComputerGameResult Play(int visitor, int home, uint64_t seed, const char* type) {
    ComputerGameOptions options;
    options.Visitor = visitor;
    options.Home = home;
    options.GameType = type;
    options.Seed = seed;
    options.Engine = Engine();
    return PlayComputerGame(s, options);
  }

  PlayEngine Engine() {
    PlayEngine engine = RealPlayEngine();
    // Each kind of play is counted on its way to the real resolver.
    for (auto [step, count] :
         {std::pair{&engine.RunKickoffPlay, &kickoffs}, std::pair{&engine.RunPuntPlay, &punts},
          std::pair{&engine.RunFieldGoalPlay, &fieldGoals}, std::pair{&engine.RunTryPlay, &tries}}) {
      *step = [real = *step, count](Session& session) {
        ++*count;
        real(session);
      };
    }
    engine.FinishGame = [this](Session& session) {
      ++finishes;
      FinishGame(session);
    };
    return engine;
  }
  int finishes = 0, kickoffs = 0, punts = 0, fieldGoals = 0, tries = 0;
};

TEST_F(FullGame, TwoComputerCoachesPlayTheGameInOneCall) {
  ASSERT_GE(teams.size(), 2u);
  EXPECT_TRUE(Play(teams[0], teams[1], 7, "E").Ended);
  const Game& g = s.game;
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(g.GameDoneProcessed, "Y");
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_EQ(g.PlayPhase, "");
  EXPECT_EQ(g.QuickPlayMode, "N");
  EXPECT_GE(g.Quarter, 4);
  EXPECT_GT(g.PlayLogCount, 60);
  // Every score is followed by a kickoff (or ends the game), every try by one.
  EXPECT_GE(kickoffs, 2);
  EXPECT_GT(punts + fieldGoals, 0);
  EXPECT_GE(kickoffs, tries);
}

TEST_F(FullGame, LeagueGameIsClosedOnce) {
  ASSERT_GE(teams.size(), 2u);
  EXPECT_TRUE(Play(teams[2], teams[3], 11, "L").Ended);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(s.game.PlayPhase, "");
  EXPECT_EQ(s.game.QuickPlayMode, "N");
  // The pair of score records of the game (38 bytes of each 40-byte slot are written).
  EXPECT_EQ(fs::file_size(s.setup.LeagueFolder / "SCORES"), 78u);
}

}  // namespace
}  // namespace huddle
