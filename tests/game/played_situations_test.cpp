// Situations that arise only now and then, met in whole games between two computer coaches of the
// demo league: the game is steered into the situation (a fake kick from the own 1-yard line, a
// tie with seconds left) and seeds are tried until the play turns out as the case needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/engine_tallies.h"
#include "engine/period_end.h"
#include "game/between_play.h"
#include "game/computer_game.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

constexpr int kMaxDispatches = 10000;

class PlayedSituations : public test::DemoLeagueCopy {
 protected:
  PlayedSituations() { s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   "; }

  ComputerGameResult Play(uint64_t seed, const PlayEngine& engine, int playoffGame = 0) {
    ComputerGameOptions options;
    options.Visitor = teams[0];
    options.Home = teams[1];
    options.GameType = playoffGame == 0 ? "E" : "L";
    options.PlayoffGameNumber = playoffGame;
    options.Seed = seed;
    options.Engine = engine;
    options.Engine.MaxDispatches = kMaxDispatches;
    return PlayComputerGame(s, options);
  }
};

// A safety on a fake punt: the scored-on team free-kicks from its own 20, as after any safety.
// (A fake field goal from the 1-yard line hardly ever ends in a safety within a few games; the
// scrimmage play's own tests meet that case.)
TEST_F(PlayedSituations, ASafetyOnAFakePuntIsFollowedByTheFreeKick) {
  struct Case {
    const char* what;
    PlayEngine::Step PlayEngine::*step;
    const char* fake;
  } cases[] = {
      {"fake punt", &PlayEngine::RunPuntPlay, "FAKERUN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool found = false;
    for (uint64_t seed = 1; seed <= 40 && !found; ++seed) {
      bool safety = false;
      int32_t scoredOn = 0;
      std::string phase;
      int32_t yardsToGoal = -1, sideAfter = 0, freeKicker = 0, freeKickYards = -1;
      PlayEngine engine = RealPlayEngine();
      // Every such kick becomes the fake, from the kicking team's own 1-yard line, until one ends
      // in a safety (a game gives several tries, so the search does not hang on what one seed
      // draws for one try).
      engine.*c.step = [&, real = engine.*c.step](Session& session) {
        Game& g = session.game;
        if (safety) return real(session);
        g.PlayCall = c.fake;
        g.YardsToGoal = 99;
        g.Down = 4;
        g.YardsToGo = 5;
        const int32_t kicking = g.OffenseSide;
        const int32_t before = g.Score[static_cast<size_t>(3 - kicking)];
        real(session);
        if (g.Score[static_cast<size_t>(3 - kicking)] != before + 2) return;
        // A safety in overtime ends the game: no free kick follows it (the search goes on).
        if (g.Quarter > 4) return;
        safety = true;
        scoredOn = kicking;
        phase = g.PlayPhase;
        yardsToGoal = g.YardsToGoal;
        sideAfter = g.OffenseSide;
      };
      // The next punt after it is the free kick.
      engine.RunPuntPlay = [&, real = engine.RunPuntPlay](Session& session) {
        if (safety && freeKicker == 0) {
          freeKicker = session.game.OffenseSide;
          freeKickYards = session.game.YardsToGoal;
        }
        real(session);
      };
      const ComputerGameResult r = Play(seed, engine);
      if (!safety) continue;
      found = true;
      EXPECT_TRUE(r.Ended) << "seed " << seed;
      EXPECT_EQ(phase, "PUNT") << "seed " << seed;
      EXPECT_EQ(yardsToGoal, 80) << "seed " << seed;
      EXPECT_EQ(sideAfter, scoredOn) << "seed " << seed;
      EXPECT_EQ(freeKicker, scoredOn) << "seed " << seed;
      EXPECT_EQ(freeKickYards, 80) << "seed " << seed;
    }
    EXPECT_TRUE(found) << "no seed gave a safety on the " << c.what;
  }
}

// Inside the last two minutes of the second and fourth quarters the booth reviews a ruling a
// coach may no longer challenge; before them no review late in a half, inside the last 29
// seconds and in overtime none at all.
TEST_F(PlayedSituations, TheBoothReviewsInsideTheLastTwoMinutesOfAHalf) {
  struct Review {
    int32_t quarter, clock;
    std::string line;  // the play log's challenge line, if any
  };
  std::vector<Review> reviews;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    PlayEngine engine = RealPlayEngine();
    engine.RunScrimmagePlay = [&, real = engine.RunScrimmagePlay](Session& session) {
      const Game& g = session.game;
      const int32_t quarter = g.Quarter, clock = g.QuarterClock;
      const int64_t tally = session.tallies.ChallengeTally;
      const int32_t lines = g.PlayLogCount;
      real(session);
      if (session.tallies.ChallengeTally == tally) return;
      std::string line;
      for (int32_t i = lines + 1; i <= g.PlayLogCount; ++i) {
        const std::string text(Trim(g.PlayLog[static_cast<size_t>(i)].Description));
        if (text.find("Challenge") != std::string::npos || text.find("Booth") != std::string::npos) line = text;
      }
      reviews.push_back({quarter, clock, line});
    };
    Play(seed, engine);
    const bool boothSeen = std::any_of(reviews.begin(), reviews.end(), [](const Review& r) {
      return (r.quarter == 2 || r.quarter == 4) && r.clock <= 120;
    });
    if (boothSeen && seed >= 10) break;
  }
  int booth = 0;
  for (const Review& r : reviews) {
    SCOPED_TRACE("quarter " + std::to_string(r.quarter) + ", clock " + std::to_string(r.clock) + ": " + r.line);
    EXPECT_LE(r.quarter, 4);
    EXPECT_GE(r.clock, 30);
    const bool late = (r.quarter == 2 || r.quarter == 4) && r.clock <= 180;
    if (!late) {
      EXPECT_EQ(r.line.find("Booth"), std::string::npos);
      continue;
    }
    EXPECT_LE(r.clock, 120) << "no coach's challenge late in a half";
    ++booth;
    // The booth's reversal says so; a review it upholds leaves no line.
    EXPECT_EQ(r.line.find("Wins Challenge"), std::string::npos);
    EXPECT_EQ(r.line.find("Loses Challenge"), std::string::npos);
  }
  EXPECT_GT(booth, 0) << "no booth review in any game";
}

// A score in a second overtime period ends the game with one clock stamp on its line.
TEST_F(PlayedSituations, AScoreInTheSecondOvertimePeriodIsStampedOnce) {
  bool found = false;
  for (uint64_t seed = 1; seed <= 40 && !found; ++seed) {
    PlayEngine engine = RealPlayEngine();
    bool regulationCut = false, overtimeCut = false;
    // Regulation and the first overtime period run out seconds after they start.
    const auto steer = [&](Session& session) {
      Game& g = session.game;
      if (!regulationCut) {
        regulationCut = true;
        g.Quarter = 4;
        g.QuarterClock = 10;
      }
      if (g.Quarter == 5 && !overtimeCut) {
        overtimeCut = true;
        g.QuarterClock = 10;
      }
    };
    for (PlayEngine::Step PlayEngine::*step :
         {&PlayEngine::RunScrimmagePlay, &PlayEngine::RunKickoffPlay, &PlayEngine::RunPuntPlay,
          &PlayEngine::RunFieldGoalPlay, &PlayEngine::RunTryPlay}) {
      engine.*step = [steer, real = engine.*step](Session& session) {
        steer(session);
        real(session);
      };
    }
    const ComputerGameResult r = Play(seed, engine, 15);
    if (s.game.Quarter != 6 || r.ScoringSummary.empty()) continue;
    const std::string& last = r.ScoringSummary.back();
    if (!CarriesClockStamp(last) || last[0] != '6') continue;
    found = true;
    EXPECT_TRUE(r.Ended) << "seed " << seed;
    EXPECT_FALSE(CarriesClockStamp(last.substr(ClockStamp(6, 0).size()))) << "seed " << seed << ": " << last;
  }
  EXPECT_TRUE(found) << "no seed reached a score in the second overtime period";
}

}  // namespace
}  // namespace huddle
