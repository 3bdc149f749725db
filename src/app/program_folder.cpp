/*
 * Asks Qt for the per-user data folder and creates it with its missing parents; failure throws.
 */
#include "app/program_folder.h"

#include <QStandardPaths>
#include <QString>

namespace huddle {

std::filesystem::path DefaultProgramFolder() {
  std::filesystem::path folder =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace huddle
