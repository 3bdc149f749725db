#pragma once

#include <cstdint>
#include <string>

namespace huddle {

struct Game;

// A play is told in at most this many lines (PbpLines 1..100).
inline constexpr int32_t kMaxNarrationLines = 100;

// The one append rule of every routine that tells a play, the engine's own lines included: the
// count goes up by one and the new line is written there. The lines of a play end at line 100: an
// append that would write line 101 writes nothing and returns false (the lines written stand).
// (Taken by reference: the line is moved, or copied, once into its place.)
bool AddNarrationLine(Game& game, std::string&& line);
bool AddNarrationLine(Game& game, const std::string& line);

// Writes over the current line (the last one appended); with no line yet it appends.
bool ReplaceNarrationLine(Game& game, std::string&& line);
bool ReplaceNarrationLine(Game& game, const std::string& line);

// The same two rules for a line whose text nobody reads (a game whose lines nobody reads): the same
// count and the same end at line 100, an empty line in its place, without a string to make and move.
bool AddBlankNarrationLine(Game& game);
bool ReplaceWithBlankNarrationLine(Game& game);

// The current line; empty when no line has been written.
const std::string& CurrentNarrationLine(const Game& game);

}  // namespace huddle
