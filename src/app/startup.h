#pragma once

#include <filesystem>

namespace huddle {

struct Session;

// What the program does before its first window shows: reads (and repairs) the settings with the
// era table and vocabulary, then the stadium list and the phrase library.
void StartProgram(Session& session, const std::filesystem::path& programFolder);

}  // namespace huddle
