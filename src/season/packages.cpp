/*
 * Installs the two optional packages in a fixed order, stadiums and then sounds, and reports once
 * at the end. Failure texts collect in a list that UnzipStadiumsAndSounds hands to UnzipSounds,
 * which adds its own and shows them all.
 */
#include "season/packages.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "common/paths.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "common/zip_archive.h"
#include "season/main_menu.h"

namespace huddle {

namespace {

namespace fs = std::filesystem;

// Extracts one package; the text to show when it failed, nothing when it went in or was not there.
std::optional<std::string> InstallPackage(const fs::path& programFolder, const char* archiveName,
                                          const char* folderName) {
  const fs::path target = programFolder / folderName;
  std::error_code ignored;
  // Made before the archive is looked for, so the folder is there even when no package is.
  fs::create_directories(target, ignored);
  const fs::path archive = ResolveFile(programFolder, archiveName);
  if (EntryKindOf(archive) == EntryKind::kMissing) return std::nullopt;
  const ZipResult result = ExtractZipArchive(archive, target);
  if (result.Ok()) return std::nullopt;
  if (result.status == ZipStatus::Unsafe) return UnsafeArchiveMessage(archiveName);
  return "Unable to install " + std::string(archiveName) + "!";
}

}  // namespace

void UnzipStadiumsAndSounds(Session& session, const std::function<void()>& extractionDone) {
  std::vector<std::string> failures;
  if (auto failure = InstallPackage(session.setup.ProgramFolder, kStadiumPackageName, kStadiumFolderName))
    failures.push_back(*failure);
  // The list is moved on, since UnzipSounds takes it by value and does all the reporting.
  UnzipSounds(session, std::move(failures), extractionDone);
}

void UnzipSounds(Session& session, std::vector<std::string> failures,
                 const std::function<void()>& extractionDone) {
  if (auto failure = InstallPackage(session.setup.ProgramFolder, kSoundPackageName, kSoundFolderName))
    failures.push_back(*failure);
  // Calling an empty std::function would throw, so the default argument needs this test.
  if (extractionDone) extractionDone();
  // A package that failed is not announced as installed.
  for (const std::string& text : failures) session.messages->Show(text, text, MessageIcon::Critical);
  // A package that was passed over adds nothing to the list and so does not hold this message
  // back.
  if (failures.empty()) session.messages->Show("Installation complete!", "Installation complete!");
}

}  // namespace huddle
