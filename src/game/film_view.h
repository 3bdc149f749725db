#pragma once

// What the film viewer shows of one play of the game film in memory: the scoreboard strip, the
// play's narration lines and the play counter; and the films a league folder offers.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace huddle {

struct Game;

// A play's narration lines the viewer shows at most.
inline constexpr int32_t kFilmShownLines = 20;

struct FilmPlayView {
  int32_t play = 1;                 // the play shown: 1 for any lower number
  std::array<std::string, 3> team;  // [1] visitor, [2] home, as filmed
  std::array<std::string, 3> score;
  std::string quarter;
  std::string clock;  // "1:05"
  std::string down;   // "3rd and 4"; empty on a try
  std::string ball;   // "Opp 35", "50", "Own 35"; empty at 0
  // The text area: four blank lines, each narration line after two blanks, a blank line and, on
  // the last play, "  Game Over".
  std::vector<std::string> text;
  int32_t shownLines = 0;  // the narration lines among them, from text[4] on
  std::string playLabel;   // "12 of 150"
};

// The view of film play `play` (taken as 1 when below 1) of the film in `game`; `atLastPlay` when
// the scroll bar stands at its end.
FilmPlayView ViewFilmPlay(const Game& game, int32_t play, bool atLastPlay);

// The minutes and two-digit seconds of a quarter clock: 65 -> "1:05".
std::string FilmClockText(int32_t seconds);

// The pause after each line when "PBP Pause" is ticked: the play-by-play speed / 14 seconds.
double FilmLinePause(int32_t pbpSpeed);

// The films of a league folder: files whose names hold ".flm" in any case, sorted by name.
std::vector<std::string> GameFilmFiles(const std::filesystem::path& leagueFolder);

}  // namespace huddle
