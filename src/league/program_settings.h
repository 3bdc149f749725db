#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "league/setup.h"
#include "model/tables.h"

namespace huddle {

inline constexpr const char* kSetupFileName = "FbSetup";
inline constexpr size_t kSetupSlotLength = 10000;

// The screen's size in twips (15 twips per pixel at 96 dots per inch), the unit in which the
// remembered window positions are stored.
struct ScreenTwips {
  double width = 0;
  double height = 0;
};

inline ScreenTwips ScreenTwipsFromPixels(int width, int height) {
  return {static_cast<double>(width) * 15, static_cast<double>(height) * 15};
}

// Reads the program's settings: sets ProgramFolder to `programFolder`, rebuilds the era table and the
// vocabulary in `tables`, reads record 1 of "FbSetup" (creating an empty file when there is none),
// applies the one-time defaults its markers call for and the range repairs, and sets LeagueFolder
// from the record. `screen` is the screen size for the check of the remembered penalty-window
// position; without one (the screen could not be measured) that position is reset.
//
// Nothing is reported: when a file cannot be written or read on the way, the settings keep what
// they held, the league folder becomes the program folder and only the final range repairs run.
void LoadSetup(Setup& setup, Tables& tables, const std::filesystem::path& programFolder,
               std::optional<ScreenTwips> screen);

// Writes ProgramSetup as record 1 of "FbSetup" in the program folder (511 bytes at the file's start;
// anything after them is kept). A failure throws to the caller.
void SaveSetup(const Setup& setup);

}  // namespace huddle
