// Builds the coming season's league from the clubs' roster text files and three past seasons:
//   import_pro_rosters <program folder> <oldest season> <middle season> <latest season>
//                      <target league> <work folder> <roster folder>
// Every folder must exist. The program folder gives the era table; the roster folder holds one
// "<city>.txt" per club of the latest season (a missing one is made empty and its club left alone).
#include <array>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "common/session.h"
#include "league/program_settings.h"
#include "season/roster_import.h"

namespace fs = std::filesystem;
using namespace huddle;

int main(int argc, char** argv) {
  if (argc != 8) {
    std::cerr << "usage: import_pro_rosters <program folder> <oldest season> <middle season> <latest season> "
                 "<target league> <work folder> <roster folder>\n";
    return 2;
  }
  std::array<fs::path, 7> folders;
  for (size_t i = 0; i < folders.size(); ++i) {
    folders[i] = argv[i + 1];
    if (!fs::is_directory(folders[i])) {
      std::cerr << "import_pro_rosters: not a folder: " << folders[i] << "\n";
      return 2;
    }
  }
  try {
    Session session(static_cast<uint64_t>(std::time(nullptr)));
    LoadSetup(session.setup, session.tables, folders[0], std::nullopt);
    RosterImportFolders import;
    import.Sources = {folders[1], folders[2], folders[3]};
    import.Target = folders[4];
    import.Work = folders[5];
    import.Rosters = folders[6];
    ImportProRosters(session, import);
    std::cout << session.quietMessages.Texts().back() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "import_pro_rosters: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
