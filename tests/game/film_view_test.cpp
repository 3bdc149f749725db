// The film viewer's rules: a film file read back, the play's scoreboard strip and lines, and the
// films a league folder offers.

#include "game/film_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/film_file.h"
#include "model/game.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// A film of `plays` plays; play n has n narration lines "line 1".."line n" (at most 30) and the
// situation given by the test afterwards.
std::unique_ptr<Game> FilmOf(int32_t plays) {
  auto game = std::make_unique<Game>();
  game->FilmPlayCount = plays;
  // Plays are numbered from 1, so entry 0 of GameFilm stays untouched.
  for (int32_t n = 1; n <= plays; ++n) {
    FilmPlay& p = game->GameFilm[static_cast<size_t>(n)];
    p.VisitorName = "Alpha";
    p.HomeName = "Beta";
    p.Quarter = 2;
    p.SecondsLeft = 65;
    p.Down = 3;
    p.YardsToGo = 4;
    p.YardsToGoal = 35;
    // Each slot of Lines gets text whatever the count, so a view that ignored LineCount would show
    // lines the play does not have.
    p.LineCount = static_cast<uint8_t>(std::min(n, 30));
    for (size_t i = 0; i < p.Lines.size(); ++i) p.Lines[i] = "line " + std::to_string(i + 1);
  }
  return game;
}

TEST(FilmView, AFilmWithAShortLastPlayReadsAllItsPlays) {
  test::TempDir dir;
  const auto written = FilmOf(150);
  WriteFilmFile(dir.Path(), "1 Alpha @ Beta.flm", *written);
  // Pins the length on disk, so a change to the stored layout that alters it fails here even when
  // ReadFilmFile still reads the film back.
  EXPECT_EQ(fs::file_size(dir / "1 Alpha @ Beta.flm"), 134939u);
  auto read = std::make_unique<Game>();
  ReadFilmFile(dir.Path(), "1 Alpha @ Beta.flm", *read);
  EXPECT_EQ(read->FilmPlayCount, 150);
  EXPECT_EQ(ViewFilmPlay(*read, 150, true).playLabel, "150 of 150");
}

TEST(FilmView, ShowsThePlaysSituationAndAtMostTwentyLines) {
  // Play 23 carries 23 lines, three more than the view may show.
  auto game = FilmOf(23);
  const FilmPlayView view = ViewFilmPlay(*game, 23, false);
  EXPECT_EQ(view.team[1], "Alpha");
  EXPECT_EQ(view.team[2], "Beta");
  EXPECT_EQ(view.quarter, "2");
  EXPECT_EQ(view.clock, "1:05");
  EXPECT_EQ(view.down, "3rd and 4");
  EXPECT_EQ(view.ball, "Opp 35");
  EXPECT_EQ(view.shownLines, 20);
  ASSERT_EQ(view.text.size(), 4u + 20u + 1u) << "four blank lines, 20 of the 23 lines, one blank";
  EXPECT_EQ(view.text[4], "  line 1");
  EXPECT_EQ(view.text[23], "  line 20");
  EXPECT_EQ(view.playLabel, "23 of 23");
}

TEST(FilmView, TheLastPlayEndsWithGameOverAndPlayZeroShowsPlayOne) {
  auto game = FilmOf(3);
  const FilmPlayView last = ViewFilmPlay(*game, 3, true);
  EXPECT_EQ(last.text.back(), "  Game Over");
  EXPECT_EQ(last.text[last.text.size() - 2], "");
  // Play 0 is raised to play 1, whose single line gives 4 + 1 + 1 entries, the last of them blank.
  const FilmPlayView first = ViewFilmPlay(*game, 0, false);
  EXPECT_EQ(first.play, 1);
  EXPECT_EQ(first.playLabel, "1 of 3");
  EXPECT_EQ(first.text.size(), 4u + 1u + 1u);
  EXPECT_NE(first.text.back(), "  Game Over");
}

TEST(FilmView, ClockAndBallTexts) {
  const struct {
    int32_t seconds;
    const char* clock;
  } kClocks[] = {{65, "1:05"}, {0, "0:00"}, {900, "15:00"}, {59, "0:59"}, {70, "1:10"}};
  for (const auto& c : kClocks) EXPECT_EQ(FilmClockText(c.seconds), c.clock) << c.seconds;
  const struct {
    int32_t yardsToGoal;
    // Beyond midfield the distance is counted from the other goal, so 65 becomes 100 - 65 = Own
    // 35. Midfield names no side, and 0 gives no text.
    const char* ball;
  } kBalls[] = {{35, "Opp 35"}, {65, "Own 35"}, {50, "50"}, {0, ""}, {1, "Opp 1"}, {99, "Own 1"}};
  auto game = FilmOf(1);
  for (const auto& c : kBalls) {
    game->GameFilm[1].YardsToGoal = static_cast<uint8_t>(c.yardsToGoal);
    EXPECT_EQ(ViewFilmPlay(*game, 1, true).ball, c.ball) << c.yardsToGoal;
  }
}

TEST(FilmView, PauseFollowsThePlayByPlaySpeed) {
  EXPECT_DOUBLE_EQ(FilmLinePause(7), 0.5);
  EXPECT_DOUBLE_EQ(FilmLinePause(0), 0.0);
}

TEST(FilmView, FilmsOfTheLeagueFolderWhateverTheirCase) {
  test::TempDir dir;
  // Created out of order, so the expected list also proves the sorting. The last name shows that
  // .flm need not end the name.
  for (const char* name : {"2 B @ A.flm", "1 A @ B.FLM", "notes.txt", "Playoff C @ D.flm.old"})
    std::ofstream(dir / name) << "x";
  // A folder must be left out even though its name looks like a film.
  fs::create_directory(dir / "folder.flm");
  const std::vector<std::string> expected = {"1 A @ B.FLM", "2 B @ A.flm", "Playoff C @ D.flm.old"};
  EXPECT_EQ(GameFilmFiles(dir.Path()), expected);
}

}  // namespace
}  // namespace huddle
