#pragma once

// The checkpoint of a game in progress: after every play the whole game state is written as a box
// file in the league folder, named by the two teams, with copies of the state one play back and at
// fixed points of each quarter. The resume choices list these files and delete them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace huddle {

struct Game;
struct Session;
struct TeamSlots;

// Copies are made only from a checkpoint longer than this (an empty or broken file is not kept).
inline constexpr uint64_t kCopiedCheckpointBytes = 100;

// Whether this game keeps no checkpoint: an exhibition across league folders, the joining computer
// of a network game, a game played without display, or two computer coaches.
bool CheckpointSkipped(const Game& game);

// `text` without the characters that cannot stand in a plain file name ("/", "\", control
// characters), for file names built from record texts.
std::string WithoutPathCharacters(std::string_view text);

// "<visitor> @ <home>.HAL" from the two teams' abbreviations, trimmed at the right; characters that
// cannot stand in a plain file name ("/", "\", control characters) are dropped.
std::string CheckpointFileName(const TeamSlots& slots);

// The quarter copy a play at `quarterClock` seconds left makes: "Resume Quarter 2.HAL" in the last
// 40 seconds, "Resume Quarter 2 3 Min.HAL" from 180 to 220 seconds and so on up to " 12 Min"; empty
// outside those windows.
std::string QuarterCheckpointName(int32_t quarter, int32_t quarterClock);

// Writes the checkpoint of the game in the league folder, after copying the checkpoint as it stood
// to "Resume Previous Play.HAL" and, inside a quarter window, to that window's copy. Each file is
// replaced whole, so a failed write leaves the earlier one as it was. Nothing is written when
// CheckpointSkipped. Throws std::runtime_error when a file cannot be written.
void SaveGameCheckpoint(Session& session);

// The saved games of a league folder: every file whose name holds ".HAL" in any case, sorted by name.
std::vector<std::string> SavedGameFiles(const std::filesystem::path& leagueFolder);

// Deletes the saved game `name` of the league folder (only a plain name inside it); false when it
// could not be deleted.
bool DeleteSavedGame(const std::filesystem::path& leagueFolder, const std::string& name);

}  // namespace huddle
