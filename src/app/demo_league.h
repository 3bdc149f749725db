#pragma once

#include <filesystem>

namespace huddle {

// The folder, under the program folder, that receives the built-in demo league.
inline constexpr const char* kDemoLeagueFolderName = "Demo League";

// Copies the demo league that the program carries into `destination` (created when missing),
// every file writable. Returns false when the program carries none or a copy fails.
bool InstallDemoLeague(const std::filesystem::path& destination);

}  // namespace huddle
