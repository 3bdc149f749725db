// Whole games between two computer coaches of the demo league at instant speed, through the
// real engine: the driver runs each game inside one call.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/session.h"
#include "engine/game_end.h"
#include "game/between_play.h"
#include "game/computer_game.h"
#include "model/film.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "model/team_record.h"
#include "support/demo_league_copy.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// More calls than any game needs: a game that does not end within them fails instead of hanging.
constexpr int kMaxDispatches = 10000;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeededGames = 100;  // the sanitizers make each game many times slower
#else
constexpr int kSeededGames = 1000;
#endif

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Checks what must hold throughout every game, and how deep in the stack each snap happens.
class InvariantHooks : public QuietHooks {
 public:
  void OnScrimmageSnap(const Session& session) override {
    const Game& g = session.game;
    const Lineups& l = session.slots.lineups;
    const auto count = [](const FormationSlots& slots) {
      return std::count_if(slots.begin() + 1, slots.end(), [](uint8_t p) { return p != 0; });
    };
    const auto off = static_cast<size_t>(g.OffenseSide);
    const auto def = static_cast<size_t>(g.DefenseSide);
    const auto offense = count(l.OffenseLineup[off][static_cast<size_t>(g.OffenseFormation)]);
    const auto defense = count(l.DefenseLineup[def][static_cast<size_t>(g.DefenseFormation)]);
    if (offense != 11 || defense != 11) {
      Fault(g, "players at the snap: " + std::to_string(offense) + " on offence, " + std::to_string(defense) +
                   " on defence");
    }
    const auto frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    lowestFrame = std::min(lowestFrame, frame);
    highestFrame = std::max(highestFrame, frame);
    ++snaps;
  }
  void OnBetweenPlays(const Session& session) override {
    const Game& g = session.game;
    if (g.Score[1] < 0 || g.Score[2] < 0) Fault(g, "negative score");
    if (g.YardsToGoal < 0 || g.YardsToGoal > 99) Fault(g, "YardsToGoal " + std::to_string(g.YardsToGoal));
    if (g.QuarterClock < 0) Fault(g, "QuarterClock " + std::to_string(g.QuarterClock));
    if (g.GameClock < 0) Fault(g, "GameClock " + std::to_string(g.GameClock));
  }
  void Fault(const Game& g, const std::string& what) {
    if (faults.size() < 20) faults.push_back("game " + std::to_string(game) + ", " + g.PlayPhase + ": " + what);
  }

  int game = 0;
  int snaps = 0;
  uintptr_t lowestFrame = UINTPTR_MAX;
  uintptr_t highestFrame = 0;
  std::vector<std::string> faults;
};

class FullGame : public test::DemoLeagueCopy {
 protected:
  FullGame() { s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   "; }

  ComputerGameResult Play(int visitor, int home, uint64_t seed, const char* type) {
    return PlayIn(s, visitor, home, seed, type);
  }
  ComputerGameResult PlayIn(Session& session, int visitor, int home, uint64_t seed, const char* type) {
    ComputerGameOptions options;
    options.Visitor = visitor;
    options.Home = home;
    options.GameType = type;
    options.Seed = seed;
    options.Engine = Engine();
    options.Engine.MaxDispatches = kMaxDispatches;
    return PlayComputerGame(session, options);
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
  // The film, and both teams saved with the game in their records.
  EXPECT_GT(FileBytes(s.setup.LeagueFolder / s.game.FilmFileName).size(), 0u);
  const RecordFile teamsFile(s.setup.LeagueFolder, "TEAMS", kTeamRecordLength);
  for (int team : {teams[2], teams[3]}) {
    const auto record = teamsFile.Read<TeamRecord>(team);
    EXPECT_EQ(record.Won + record.Lost + record.Tied, 1) << "team " << team;
  }
}

TEST_F(FullGame, TheSameSeedAndLeagueReplayTheSameGame) {
  ASSERT_GE(teams.size(), 2u);
  test::TempDir other;
  Session t;
  OpenCopy(t, other.Path());
  t.setup.ProgramSetup.ComputerGameSpeed = s.setup.ProgramSetup.ComputerGameSpeed;
  const ComputerGameResult a = PlayIn(s, teams[4], teams[5], 2024, "L");
  const ComputerGameResult b = PlayIn(t, teams[4], teams[5], 2024, "L");
  ASSERT_TRUE(a.Ended && b.Ended);
  EXPECT_EQ(a.Sides[1].Points, b.Sides[1].Points);
  EXPECT_EQ(a.Sides[2].Points, b.Sides[2].Points);
  EXPECT_EQ(a.ScoringSummary, b.ScoringSummary);
  ASSERT_EQ(s.game.PlayLogCount, t.game.PlayLogCount);
  for (size_t i = 1; i <= static_cast<size_t>(s.game.PlayLogCount); ++i) {
    EXPECT_EQ(s.game.PlayLog[i].Description, t.game.PlayLog[i].Description) << "line " << i;
  }
  ASSERT_EQ(s.game.FilmFileName, t.game.FilmFileName);
  const std::string film = FileBytes(s.setup.LeagueFolder / s.game.FilmFileName);
  EXPECT_FALSE(film.empty());
  EXPECT_EQ(film, FileBytes(t.setup.LeagueFolder / t.game.FilmFileName));

  // Another seed plays another game.
  const ComputerGameResult c = PlayIn(t, teams[4], teams[5], 2025, "L");
  EXPECT_NE(a.ScoringSummary, c.ScoringSummary);
}

TEST_F(FullGame, TheDispatchBoundStopsAGameUnfinished) {
  ASSERT_GE(teams.size(), 2u);
  ComputerGameOptions options;
  options.Visitor = teams[0];
  options.Home = teams[1];
  options.GameType = "E";
  options.Engine.MaxDispatches = 40;
  const ComputerGameResult r = PlayComputerGame(s, options);
  EXPECT_FALSE(r.Ended);
  EXPECT_EQ(r.Dispatches, 40);
  EXPECT_EQ(s.game.GameDoneProcessed, "N");
  EXPECT_NE(s.game.PlayPhase, "");
}

TEST_F(FullGame, SeededGamesEndAndKeepTheInvariants) {
  ASSERT_GE(teams.size(), 2u);
  InvariantHooks hooks;
  s.hooks = &hooks;
  s.MassAutoplayRunning = "Y";  // no films
  std::mt19937_64 pairs(26);
  std::uniform_int_distribution<size_t> pick(0, teams.size() - 1);
  int ended = 0, longest = 0;
  for (hooks.game = 1; hooks.game <= kSeededGames; ++hooks.game) {
    const size_t visitor = pick(pairs);
    size_t home = pick(pairs);
    while (home == visitor) home = pick(pairs);
    const ComputerGameResult r = Play(teams[visitor], teams[home], pairs(), "L");
    if (r.Ended) ++ended;
    // The next game start empties the film only up to the highest entry it reached.
    const Game& g = s.game;
    for (auto entry = static_cast<size_t>(std::clamp(g.FilmEntriesUsed, 0, kFilmCapacity)) + 1;
         entry < g.GameFilm.size(); ++entry) {
      if (!(g.GameFilm[entry] == FilmPlay{})) hooks.Fault(g, "film entry " + std::to_string(entry) + " past its reach");
    }
    longest = std::max(longest, r.Dispatches);
  }
  EXPECT_EQ(ended, kSeededGames);
  EXPECT_EQ(finishes, kSeededGames);
  EXPECT_LT(longest, kMaxDispatches);
  EXPECT_EQ(hooks.faults, std::vector<std::string>{});
  EXPECT_GT(hooks.snaps, 100 * kSeededGames);
  // Every snap happens at the same depth of the stack, give or take a few frames: the game is a
  // loop, not a recursion through the driver.
  EXPECT_LT(hooks.highestFrame - hooks.lowestFrame, 64u * 1024u);
}

}  // namespace
}  // namespace huddle
