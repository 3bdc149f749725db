#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace huddle {

namespace fs = std::filesystem;

// The path of the file `name` in `folder`. Each file name has one spelling in the program, but
// leagues arrive from other systems with other spellings: when no file of that exact name
// exists, an existing file whose name matches case-insensitively (ASCII) is taken. When none
// exists the exact spelling is returned, so a new file gets the program's own name.
fs::path ResolveFile(const fs::path& folder, std::string_view name);

// True for a name that can only ever mean a file directly inside its folder: not empty, not "."
// or "..", no '/' or '\\', no control characters.
bool IsPlainFileName(std::string_view name);

// `name` with every character that cannot stand in a plain file name ('/', '\\', control
// characters) replaced by '_', for a file name built from data (a game id, a city).
std::string PlainFileNameFrom(std::string_view name);

// The path of a file whose name comes from data (a city, a player, a logo): folder / name when
// the name is plain, nothing otherwise.
std::optional<fs::path> FileInFolder(const fs::path& folder, std::string_view name);

// The file that a name kept in a record (a fixed text, padded with spaces) names in `folder`: the
// name without its surrounding spaces through FileInFolder, an existing file of another case taken
// as it. Nothing for a blank name or one that could leave the folder.
std::optional<fs::path> StoredFileInFolder(const fs::path& folder, std::string_view storedName);

}  // namespace huddle
