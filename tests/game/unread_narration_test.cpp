// A game nobody watches (ComputerGameOptions::LinesRead false, or games played en masse) builds no
// text of its narration lines, yet must be the very game the same seed gives when its lines are
// read: the same draws in the same order, the same line counts and narration facts at every play,
// the same figures and the same league files (its film without the lines aside, and an exhibition's
// play log, which nobody reads, without the plays' texts).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/film_file.h"
#include "engine/play_narrator.h"
#include "game/computer_game.h"
#include "model/film.h"
#include "model/game_hooks.h"
#include "support/demo_league_copy.h"
#include "support/traced_game.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

constexpr int kUnreadGameDispatches = 10000;

// What the engine and the statistics read of each play's narration, as the play is shown.
class PlayFacts : public QuietHooks {
 public:
  void ShowPlay(Session& session, const PlayShow&) override {
    const Game& g = session.game;
    plays.push_back(std::to_string(g.PbpLineCount) + " " + g.QBScrambled + " " + std::to_string(g.LadderReceiver) +
                    " " + g.PuntReturnCall + " " + std::to_string(g.MissedKickReturned) + " " +
                    std::to_string(g.MissedKickReturnYards) + " " + std::to_string(g.KickRusher) + " " +
                    g.KickBlockerName + " " + g.BadPassCalled + " " + g.BallDefenderName + " " + g.PassResult + " " +
                    std::to_string(g.YardsGained) + " " + g.Touchdown + " " + g.FumbleOutcome + " " + g.TryCall +
                    " " + std::to_string(g.GameClock));
  }
  std::vector<std::string> plays;
};

enum class UnreadBy { kOption, kMassAutoplay };

struct UnreadCase {
  const char* name;
  const char* type;  // "E" exhibition, "L" league game
  uint64_t seed;
  UnreadBy how;
};

class UnreadNarration : public test::DemoLeagueCopy {
 protected:
  struct Played : test::TracedGame {
    std::vector<std::string> plays;
  };

  // Plays visitor against home in `session` with the lines read or not.
  static Played Play(Session& session, int visitor, int home, const UnreadCase& c, bool read) {
    if (!read && c.how == UnreadBy::kMassAutoplay) session.MassAutoplayRunning = "Y";
    ComputerGameOptions options;
    options.Visitor = visitor;
    options.Home = home;
    options.GameType = c.type;
    options.Seed = c.seed;
    options.LinesRead = read || c.how != UnreadBy::kOption;
    options.Engine.MaxDispatches = kUnreadGameDispatches;
    PlayFacts facts;
    Played p{test::PlayTracedGame(session, options, facts), {}};
    session.MassAutoplayRunning = "N";
    p.plays = std::move(facts.plays);
    return p;
  }

  static void ExpectSameFigures(const ComputerGameSide& a, const ComputerGameSide& b) {
    EXPECT_EQ(a.Points, b.Points);
    EXPECT_EQ(a.RushAttempts, b.RushAttempts);
    EXPECT_EQ(a.RushYards, b.RushYards);
    EXPECT_EQ(a.PassAttempts, b.PassAttempts);
    EXPECT_EQ(a.Completions, b.Completions);
    EXPECT_EQ(a.PassYards, b.PassYards);
    EXPECT_EQ(a.TimesSacked, b.TimesSacked);
    EXPECT_EQ(a.Punts, b.Punts);
    EXPECT_EQ(a.PuntReturnYards, b.PuntReturnYards);
    EXPECT_EQ(a.KickReturnYards, b.KickReturnYards);
    EXPECT_EQ(a.FieldGoalsMade, b.FieldGoalsMade);
    EXPECT_EQ(a.Turnovers, b.Turnovers);
    EXPECT_EQ(a.FirstDowns, b.FirstDowns);
    EXPECT_EQ(a.PenaltyYards, b.PenaltyYards);
  }
};

TEST_F(UnreadNarration, TheSeedGivesTheSameGameWithOrWithoutTheText) {
  ASSERT_GE(teams.size(), 8u);
  const UnreadCase cases[] = {
      {"exhibition", "E", 3, UnreadBy::kOption},
      {"another exhibition", "E", 77, UnreadBy::kOption},
      {"league game", "L", 2024, UnreadBy::kOption},
      {"league game played en masse", "L", 515, UnreadBy::kMassAutoplay},
  };
  int pair = 0;
  for (const UnreadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int visitor = teams[static_cast<size_t>(2 * pair)];
    const int home = teams[static_cast<size_t>(2 * pair + 1)];
    ++pair;
    test::TempDir readDir, unreadDir;
    Session read, unread;
    OpenCopy(read, readDir.Path());
    OpenCopy(unread, unreadDir.Path());
    const Played a = Play(read, visitor, home, c, true);
    const Played b = Play(unread, visitor, home, c, false);
    ASSERT_TRUE(a.result.Ended && b.result.Ended);

    EXPECT_GT(a.draws, 10000u);
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_EQ(a.digest, b.digest);
    ASSERT_EQ(a.plays.size(), b.plays.size());
    for (size_t i = 0; i < a.plays.size(); ++i) EXPECT_EQ(a.plays[i], b.plays[i]) << "play " << i + 1;
    for (size_t side = 1; side <= 2; ++side) ExpectSameFigures(a.result.Sides[side], b.result.Sides[side]);
    EXPECT_EQ(a.result.ScoringSummary, b.result.ScoringSummary);
    if (std::string(c.type) == "L") {
      // A league game's box file reads its play log, whoever watched the game.
      EXPECT_EQ(a.playLog, b.playLog);
    } else {
      // Nobody reads an unwatched exhibition's play log: it has as many lines, but the scrimmage
      // plays' texts are left out (what an earlier step of the play wrote there stays, where the
      // play's text would have replaced it).
      ASSERT_EQ(a.playLog.size(), b.playLog.size());
      int leftOut = 0;
      for (size_t i = 0; i < a.playLog.size(); ++i) {
        leftOut += !Trim(a.playLog[i]).empty() && Trim(b.playLog[i]).empty();
      }
      EXPECT_GT(leftOut, 50);
    }

    if (c.how != UnreadBy::kOption) continue;
    // Every league file is the same; the film only has no narration lines.
    std::map<std::string, std::string> filesA = test::FolderContents(read.setup.LeagueFolder);
    std::map<std::string, std::string> filesB = test::FolderContents(unread.setup.LeagueFolder);
    const std::string film = read.game.FilmFileName;
    ASSERT_EQ(film, unread.game.FilmFileName);
    ASSERT_EQ(filesA.count(film), std::string(c.type) == "L" ? 1u : 0u);
    filesA.erase(film);
    filesB.erase(film);
    EXPECT_EQ(filesA, filesB);
    if (std::string(c.type) != "L") continue;
    auto filmA = std::make_unique<Game>();
    auto filmB = std::make_unique<Game>();
    ReadFilmFile(read.setup.LeagueFolder, film, *filmA);
    ReadFilmFile(unread.setup.LeagueFolder, film, *filmB);
    ASSERT_EQ(filmA->FilmPlayCount, filmB->FilmPlayCount);
    ASSERT_GT(filmA->FilmPlayCount, 100);
    const std::string blank(40, ' ');
    int told = 0;
    for (int32_t i = 1; i <= filmA->FilmPlayCount; ++i) {
      FilmPlay withLines = filmA->GameFilm[static_cast<size_t>(i)];
      const FilmPlay& without = filmB->GameFilm[static_cast<size_t>(i)];
      // The engine's own penalty lines stay; the narration's are left out.
      for (size_t line = 0; line < without.Lines.size(); ++line) {
        if (without.Lines[line] == blank) {
          told += withLines.Lines[line] != blank;
        } else {
          EXPECT_EQ(without.Lines[line], withLines.Lines[line]) << "film play " << i << ", line " << line + 1;
        }
      }
      withLines.Lines = without.Lines;
      EXPECT_EQ(withLines, without) << "film play " << i;
    }
    EXPECT_GT(told, 1000);
  }
}

// The narrator belongs to the session: the next game it plays, with its lines read, is told in
// full again, so a season's film after a simulated game still holds its narration.
TEST_F(UnreadNarration, AGameAfterAnUnreadOneIsToldInFull) {
  ASSERT_GE(teams.size(), 4u);
  const UnreadCase unreadGame{"unread", "E", 9, UnreadBy::kOption};
  const UnreadCase leagueGame{"league", "L", 32, UnreadBy::kOption};
  Play(s, teams[0], teams[1], unreadGame, false);
  EXPECT_TRUE(s.narrator->textRead);
  // The one thing the narration keeps from game to game by its rules: whether a pass was ever
  // told as underthrown. The fresh session starts the game with it as the first game left it.
  const int32_t underthrown = s.UnderthrownSaid;
  const Played after = Play(s, teams[2], teams[3], leagueGame, true);
  ASSERT_TRUE(after.result.Ended);

  test::TempDir freshDir;
  Session fresh;
  OpenCopy(fresh, freshDir.Path());
  fresh.UnderthrownSaid = underthrown;
  ASSERT_TRUE(Play(fresh, teams[2], teams[3], leagueGame, true).result.Ended);
  const std::string film = s.game.FilmFileName;
  const std::vector<uint8_t> bytes = test::FileBytes(s.setup.LeagueFolder / film);
  ASSERT_GT(bytes.size(), 0u);
  EXPECT_EQ(bytes, test::FileBytes(fresh.setup.LeagueFolder / film));
}

}  // namespace
}  // namespace huddle
