#pragma once

#include <filesystem>

namespace huddle {

// The program's settings and the folders every file routine works in.
struct Setup {
  // The program's own files: settings, stadium list, report scratch files, pictures, sounds.
  std::filesystem::path ProgramFolder;
  // The active league's data files.
  std::filesystem::path LeagueFolder;
};

}  // namespace huddle
