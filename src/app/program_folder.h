#pragma once

#include <filesystem>

namespace huddle {

// The program folder: the platform's per-user data folder for the program, created when missing.
std::filesystem::path DefaultProgramFolder();

}  // namespace huddle
