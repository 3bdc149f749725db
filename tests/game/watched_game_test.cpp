// A game nobody watches (the developer tools' games en masse) is the same game as a watched one:
// the narration's draws that decide facts, and the lines whose count later steps read, are made
// either way (only the text of lines nobody reads is left out).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/session.h"
#include "game/computer_game.h"
#include "support/demo_league_copy.h"
#include "support/temp_dir.h"

namespace huddle::watched_game {
namespace {

// More calls than any game needs: a game that does not end within them fails instead of hanging.
constexpr int kMaxDispatches = 10000;

class WatchedGame : public test::DemoLeagueCopy {
 protected:
  WatchedGame() {
    OpenCopy(unwatched, other.Path());
    for (Session* session : {&s, &unwatched}) session->setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
    unwatched.MassAutoplayRunning = "Y";
  }

  ComputerGameResult Play(Session& session, size_t visitor, size_t home, uint64_t seed) {
    ComputerGameOptions options;
    options.Visitor = teams[visitor];
    options.Home = teams[home];
    options.GameType = "L";
    options.Seed = seed;
    options.Engine.MaxDispatches = kMaxDispatches;
    return PlayComputerGame(session, options);
  }

  // Every team figure of both sides, in one list, so that a difference names its figure.
  static std::vector<std::pair<std::string, int32_t>> Figures(const ComputerGameResult& r) {
    std::vector<std::pair<std::string, int32_t>> figures;
    for (size_t side = 1; side <= 2; ++side) {
      const ComputerGameSide& t = r.Sides[side];
      const std::string at = " of side " + std::to_string(side);
      for (const auto& [name, value] :
           std::vector<std::pair<const char*, int32_t>>{{"points", t.Points},
                                                         {"rush attempts", t.RushAttempts},
                                                         {"rush yards", t.RushYards},
                                                         {"rush touchdowns", t.RushTouchdowns},
                                                         {"pass attempts", t.PassAttempts},
                                                         {"completions", t.Completions},
                                                         {"pass yards", t.PassYards},
                                                         {"pass touchdowns", t.PassTouchdowns},
                                                         {"interceptions thrown", t.InterceptionsThrown},
                                                         {"times sacked", t.TimesSacked},
                                                         {"sack yards", t.SackYards},
                                                         {"punts", t.Punts},
                                                         {"punt yards", t.PuntYards},
                                                         {"punt returns", t.PuntReturns},
                                                         {"punt return yards", t.PuntReturnYards},
                                                         {"kick returns", t.KickReturns},
                                                         {"kick return yards", t.KickReturnYards},
                                                         {"field goal attempts", t.FieldGoalAttempts},
                                                         {"field goals made", t.FieldGoalsMade},
                                                         {"extra point attempts", t.ExtraPointAttempts},
                                                         {"extra points made", t.ExtraPointsMade},
                                                         {"turnovers", t.Turnovers},
                                                         {"first downs", t.FirstDowns},
                                                         {"penalties", t.Penalties},
                                                         {"penalty yards", t.PenaltyYards}}) {
        figures.emplace_back(name + at, value);
      }
    }
    return figures;
  }

  test::TempDir other;
  Session unwatched;
};

TEST_F(WatchedGame, TheSameSeedPlaysTheSameGameWatchedOrNot) {
  ASSERT_GE(teams.size(), 6u);
  struct Case {
    size_t visitor, home;
    uint64_t seed;
  } cases[] = {{0, 1, 7}, {2, 3, 11}, {4, 5, 2024}, {1, 4, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    const ComputerGameResult watched = Play(s, c.visitor, c.home, c.seed);
    const ComputerGameResult quiet = Play(unwatched, c.visitor, c.home, c.seed);
    ASSERT_TRUE(watched.Ended && quiet.Ended);
    EXPECT_EQ(Figures(watched), Figures(quiet));
    EXPECT_EQ(watched.ScoringSummary, quiet.ScoringSummary);
    EXPECT_EQ(watched.Dispatches, quiet.Dispatches);
    ASSERT_EQ(s.game.PlayLogCount, unwatched.game.PlayLogCount);
    for (size_t i = 1; i <= static_cast<size_t>(s.game.PlayLogCount); ++i) {
      EXPECT_EQ(s.game.PlayLog[i].Description, unwatched.game.PlayLog[i].Description) << "play " << i;
    }
    // The narration was told in both: the last play has as many lines, each the same or, where
    // nobody reads it, left without its text.
    EXPECT_EQ(s.game.PbpLineCount, unwatched.game.PbpLineCount);
    ASSERT_EQ(s.game.PbpLines.size(), unwatched.game.PbpLines.size());
    for (size_t i = 1; i < s.game.PbpLines.size(); ++i) {
      if (!unwatched.game.PbpLines[i].empty()) {
        EXPECT_EQ(s.game.PbpLines[i], unwatched.game.PbpLines[i]) << "line " << i;
      }
    }
  }
}

}  // namespace
}  // namespace huddle::watched_game
