#pragma once

// The text of a game's box score as the views show it (week reports, the league web site, the
// autoplay window's box view, a team report's box-score list): read straight from the game's box
// file, current or older layout, or from the plain text file of the oldest games. Which of the
// three a game has is the box-format byte of its score records.

#include <filesystem>
#include <string>
#include <vector>

#include "model/player_records.h"
#include "model/roster_file.h"

namespace huddle {

enum class BoxLayout { Current, Old };

// What a view shows when a game's box score cannot be read.
inline constexpr const char* kBoxScoreNotAvailable = "This boxscore is not available!";
inline constexpr const char* kBoxScoreNotFoundTitle = "File not found!";

// "BOX" + n + ".BOX" and "BOXTEXT." + n, n without a leading blank.
std::string BoxFileName(int boxNumber);
std::string BoxTextFileName(int boxNumber);

// The two text areas of a box file, each line at its full width (100 characters, 80 in the older
// layout): the box-score text up to its "ENDBOX", and the fine print up to the line that closes
// the plays ("GAME" or the finished game's "Game" line). The "ENDFINEPRINT" marker is left out and
// reading goes on after the marker's fixed line 220, where a long fine print continues. Nothing
// else of the file is read (records 35..420 of the current layout, 36..350 of the older one, whose
// fine print stops at line 190, where the team game records begin).
struct BoxTextLines {
  std::vector<std::string> BoxScore;
  std::vector<std::string> FinePrint;
};

// The text areas of "BOX<n>.BOX" in `folder`; throws when the file does not exist.
BoxTextLines ReadBoxTextLines(const std::filesystem::path& folder, int boxNumber, BoxLayout layout);

// What a view shows of a game: its lines, or the message and title to show instead.
struct GameBoxText {
  std::vector<std::string> Lines;
  std::string Message;  // empty when there are lines
  std::string Title;
};

// The box score of game `boxNumber` by its box format: 3 the current box file, 2 the older one,
// any other value the text file "BOXTEXT.<n>". A box file gives its box-score text followed by its
// fine print; a text file gives its lines. A missing file, or a text file under 500 bytes, gives
// "This boxscore is not available!" with the title "File not found!".
GameBoxText ReadGameBoxText(const std::filesystem::path& folder, int boxFormat, int boxNumber);

// One player's game line, read on its own from "BOX<n>.BOX" in `folder`: roster place `player`
// (1..75) of side `side` (1 visitor, 2 home), from the game-line area of the layout that box format
// `boxFormat` names (3 the current one, 2 the older one). Any other format (a text box score), a
// place outside 1..75, a missing file or a missing record reads as zeros.
StatLine ReadBoxGameLine(const std::filesystem::path& folder, int boxFormat, int boxNumber, int side,
                         int player);

}  // namespace huddle
