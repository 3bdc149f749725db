// A seed gives one game whatever the session played before: a session that already played a game
// (watched or nobody's, a league game or an exhibition, from the league's files or from teams kept
// in memory) plays the next game from its seed exactly as a session that never played one.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "common/session.h"
#include "game/computer_game.h"
#include "league/parks.h"
#include "league/small_files.h"
#include "model/game_hooks.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"
#include "support/traced_game.h"
#include "support/temp_dir.h"

namespace huddle::game_after_game {
namespace {

using namespace huddle;
namespace fs = std::filesystem;

constexpr int kDispatches = 10000;

// Every play as the engine shows it: where it stood and what the narration decided.
class PlayTrace : public QuietHooks {
 public:
  void ShowPlay(Session& session, const PlayShow&) override {
    const Game& g = session.game;
    plays.push_back(std::to_string(g.Quarter) + " " + std::to_string(g.GameClock) + " " +
                    std::to_string(g.OffenseSide) + " " + std::to_string(g.Down) + "&" +
                    std::to_string(g.YardsToGo) + "@" + std::to_string(g.YardsToGoal) + " " + g.PlayCall + " " +
                    std::to_string(g.BallCarrier) + " " + std::to_string(g.YardsGained) + " " + g.PassResult);
  }
  std::vector<std::string> plays;
};

struct Played : test::TracedGame {
  std::vector<std::string> plays;
  std::vector<uint8_t> film;  // a league game's film file
};

// Plays visitor against home on `seed` in `session`; its lines read or not.
Played Play(Session& session, int visitor, int home, const char* type, uint64_t seed, bool read,
            bool readLeagueFiles = true) {
  ComputerGameOptions options;
  options.Visitor = visitor;
  options.Home = home;
  options.GameType = type;
  options.Seed = seed;
  options.LinesRead = read;
  options.ReadLeagueFiles = readLeagueFiles;
  options.Engine.MaxDispatches = kDispatches;
  PlayTrace trace;
  Played p{test::PlayTracedGame(session, options, trace), {}, {}};
  p.plays = std::move(trace.plays);
  if (std::string(type) == "L") p.film = test::FileBytes(session.setup.LeagueFolder / session.game.FilmFileName);
  return p;
}

void ExpectSameGame(const Played& kept, const Played& fresh) {
  ASSERT_TRUE(fresh.result.Ended);
  EXPECT_TRUE(kept.result.Ended);
  EXPECT_EQ(kept.draws, fresh.draws);
  EXPECT_EQ(kept.digest, fresh.digest);
  const size_t plays = std::min(kept.plays.size(), fresh.plays.size());
  for (size_t i = 0; i < plays; ++i) {
    ASSERT_EQ(kept.plays[i], fresh.plays[i]) << "play " << i + 1 << " (the first that differs)";
  }
  EXPECT_EQ(kept.plays.size(), fresh.plays.size());
  EXPECT_EQ(kept.playLog, fresh.playLog);
  EXPECT_EQ(kept.result.ScoringSummary, fresh.result.ScoringSummary);
  EXPECT_EQ(kept.film, fresh.film);
}

class GameAfterGame : public test::DemoLeagueCopy {};

struct AfterCase {
  const char* name;
  const char* firstType;  // the game played before: "E" exhibition, "L" league game
  bool firstRead;         // its lines read
  const char* type;       // the game compared
  uint64_t seed;
};

// The game played before is between other teams; an exhibition changes no league file, and a
// league game's files are copied into the fresh session's league, so both start from the same
// league.
TEST_F(GameAfterGame, TheSeedGivesTheGameAFreshSessionPlays) {
  ASSERT_GE(teams.size(), 4u);
  const AfterCase cases[] = {
      {"league game after an unread exhibition", "E", false, "L", 31},
      {"first pass after an unread exhibition", "E", false, "L", 58},
      {"kickoff after an unread exhibition", "E", false, "L", 141},
      {"first pass after a watched exhibition", "E", true, "L", 160},
      {"exhibition after a watched exhibition", "E", true, "E", 222},
      {"league game after a watched league game", "L", true, "L", 58},
      {"exhibition after an unread league game", "L", false, "E", 160},
  };
  for (const AfterCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir keptDir, freshDir;
    Session kept;
    OpenCopy(kept, keptDir.Path());
    ASSERT_TRUE(Play(kept, teams[0], teams[1], c.firstType, 9, c.firstRead).result.Ended);
    // What a game leaves by the league's rules goes over: the league's files and the narration's
    // one lasting flag.
    Session fresh;
    fs::copy(keptDir.Path(), freshDir.Path(), fs::copy_options::recursive);
    OpenLeague(fresh, freshDir.Path());
    fresh.UnderthrownSaid = kept.UnderthrownSaid;
    const Played after = Play(kept, teams[2], teams[3], c.type, c.seed, true);
    ExpectSameGame(after, Play(fresh, teams[2], teams[3], c.type, c.seed, true));
  }
}

// The benchmark's way: both teams loaded once and every game started from a copy of the loaded
// slots, without reading a file, on seeds 1, 2, 3, ...; each game equals the one a session that
// just loaded them plays (seed 7 did not while the last game's drive, score margin and run
// figures outlived it).
TEST_F(GameAfterGame, GamesFromTeamsKeptInMemoryDoNotDependOnTheGamesBefore) {
  ASSERT_GE(teams.size(), 2u);
  const auto prepare = [this](Session& session) {
    session.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
    LoadParks(session.setup, session.league);
    session.game.GameType = "E";
    session.game.GameInProgress = "Y";
    session.game.SideController = {"", "C", "C"};
    session.game.GameTeams = {0, teams[0], teams[1]};
    LoadGameTeams(session, teams[0], teams[1]);
    LoadRecords(session.setup, session.league);
  };
  prepare(s);
  const TeamSlots loaded = s.slots;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    s.slots = loaded;
    const int32_t underthrown = s.UnderthrownSaid;
    const Played kept = Play(s, teams[0], teams[1], "E", seed, false, false);
    test::TempDir freshDir;
    Session fresh;
    OpenCopy(fresh, freshDir.Path());
    prepare(fresh);
    fresh.UnderthrownSaid = underthrown;
    ExpectSameGame(kept, Play(fresh, teams[0], teams[1], "E", seed, false, false));
  }
}

}  // namespace
}  // namespace huddle::game_after_game
