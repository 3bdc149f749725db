/*
 * Turns one play of the film held in Game into the finished strings a viewer shows, copied so that
 * the view no longer depends on the film. ViewFilmPlay appends the text in display order and uses
 * FilmClockText for the clock. Listing a league folder's films is separate and goes by file ending
 * alone.
 */
#include "game/film_view.h"

#include <algorithm>
#include <string_view>

#include "common/fixed_text.h"
#include "engine/film_file.h"
#include "model/game.h"
#include "teams/team_pictures.h"

namespace huddle {

namespace {
constexpr std::array<std::string_view, 1> kFilmEndings = {".FLM"};
}  // namespace

std::string FilmClockText(int32_t seconds) {
  const int32_t rest = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

double FilmLinePause(int32_t pbpSpeed) {
  // The division is floating point: a speed of 7 gives half a second, where integers would give 0.
  return pbpSpeed / 14.0;
}

FilmPlayView ViewFilmPlay(const Game& game, int32_t play, bool atLastPlay) {
  FilmPlayView view;
  view.play = std::max(play, 1);
  view.playLabel = std::to_string(view.play) + " of " + std::to_string(game.FilmPlayCount);
  view.text.assign(4, "");
  // A number past the play count or the capacity returns only the counter and four blank lines,
  // before GameFilm is indexed; an empty film shows "1 of 0".
  if (view.play > game.FilmPlayCount || view.play > kFilmCapacity) return view;
  const FilmPlay& p = game.GameFilm[static_cast<size_t>(view.play)];
  view.shownLines = std::min<int32_t>(p.LineCount, kFilmShownLines);
  for (int32_t i = 0; i < view.shownLines; ++i) view.text.push_back("  " + p.Lines[static_cast<size_t>(i)]);
  view.team = {"", std::string(RTrim(p.VisitorName)), std::string(RTrim(p.HomeName))};
  view.score = {"", std::to_string(p.VisitorScore), std::to_string(p.HomeScore)};
  view.down = FilmDownText(p.Down, p.YardsToGo);
  view.quarter = std::to_string(p.Quarter);
  view.clock = FilmClockText(p.SecondsLeft);
  view.ball = FilmBallText(p.YardsToGoal);
  view.text.emplace_back();
  if (atLastPlay) view.text.emplace_back("  Game Over");
  return view;
}

std::vector<std::string> GameFilmFiles(const std::filesystem::path& leagueFolder) {
  return FolderFileList(leagueFolder, kFilmEndings);
}

}  // namespace huddle
