/*
 * Installs seasons from zip archives, one chosen by the user or a whole numbered run. Both ways
 * share one routine that prepares the folder, extracts the archive and only then makes the folder
 * the active league, so a failed extraction never switches leagues. Failures are shown as messages
 * and returned as false, which lets the run continue with the next season.
 */
#include "season/season_install.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "common/zip_archive.h"

namespace huddle {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLeadingFolderMarks = "/\\*- =%#";
constexpr const char* kInstallTitle = "Season Installation";
constexpr int kFirstMassiveSeason = 1920;
constexpr int kLastMassiveSeason = 2006;

// What differs between the two callers. The pointer callback is held by reference, so it must
// outlive the step; an empty one is simply not called.
struct InstallStep {
  bool askBeforeOverwrite = true;
  std::optional<ScreenTwips> screen;
  const BusyPointer& busy;
};

// Extracts `archive` into `folder` and makes the folder the active league; false (with its message
// shown) when the user keeps the folder or the installation fails.
bool InstallInto(Session& session, const fs::path& archive, const fs::path& folder, const InstallStep& step) {
  Messages& messages = *session.messages;
  auto setBusy = [&](bool on) {
    if (step.busy) step.busy(on);
  };
  const std::string folderText = WithFinalSeparator(folder.string());
  std::error_code ec;
  // Must be read before the folder is created, since it decides whether a failed extraction may
  // remove the folder again.
  const bool made = !fs::exists(folder, ec);
  if (PathMatchesFile(folderText)) {
    if (step.askBeforeOverwrite &&
        !messages.AskYesNo(kOverwriteSeasonQuestion, kOverwriteSeasonQuestion, false, MessageIcon::Critical))
      return false;
  } else {
    fs::create_directories(folder, ec);
    // Tests the outcome rather than the error code, so a folder that already exists but is empty
    // is accepted.
    if (!fs::is_directory(folder, ec)) {
      messages.Show("Unable to create " + folderText + "!", kInstallTitle, MessageIcon::Critical);
      return false;
    }
  }

  const std::string name = archive.filename().string();
  setBusy(true);
  const ZipResult extracted = ExtractZipArchive(archive, folder);
  if (!extracted.Ok()) {
    // The busy pointer is switched off before each message, so the user does not answer a box
    // under it.
    setBusy(false);
    // A folder made for this archive goes again when nothing was written into it.
    if (made) fs::remove(folder, ec);
    const std::string text = extracted.status == ZipStatus::Unsafe ? UnsafeArchiveMessage(name)
                                                                   : "Unable to install " + name + "!";
    messages.Show(text, text, MessageIcon::Critical);
    return false;
  }
  try {
    // Errors from activation arrive as exceptions and become a message here; the extracted files
    // stay in the folder.
    MakeLeagueFolderActive(session, folderText, step.screen);
  } catch (const std::exception& e) {
    setBusy(false);
    messages.Show(e.what(), kInstallTitle, MessageIcon::Critical);
    return false;
  }
  setBusy(false);
  return true;
}

}  // namespace

std::string WithoutLeadingFolderMarks(std::string_view text) {
  const size_t first = text.find_first_not_of(kLeadingFolderMarks);
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// "FB1999.zip" gives "FB1999"; a name of four characters or fewer gives an empty text instead of
// underflowing the length.
std::string ProposedSeasonFolder(std::string_view archiveFileName) {
  return std::string(
      archiveFileName.substr(0, archiveFileName.size() - std::min<size_t>(4, archiveFileName.size())));
}

std::vector<std::string> SeasonArchives(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error-code forms make an unreadable folder end the loop rather than throw, returning the
  // names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 4 || UpperCase(name.substr(name.size() - 4)) != ".ZIP") continue;
    if (EntryKindOf(it->path()) == EntryKind::kRegular) names.push_back(name);
  }
  // Directory order is unspecified, so the names are sorted; the comparison is by character code,
  // with capitals before small letters.
  std::sort(names.begin(), names.end());
  return names;
}

bool InstallSeason(Session& session, const fs::path& archive, std::string_view folderText,
                   std::optional<ScreenTwips> screen, const BusyPointer& busy) {
  // The marks are stripped here too, so the folder always stays under the program folder's path.
  const std::string name(Trim(WithoutLeadingFolderMarks(folderText)));
  if (name.empty() || archive.empty()) {
    session.messages->Show(kNoSeasonMessage, kNoSeasonMessage);
    return false;
  }
  if (!InstallInto(session, archive, session.setup.ProgramFolder / name, {true, screen, busy})) return false;
  session.messages->Show(kSeasonInstalledMessage, kSeasonInstalledTitle);
  session.NewsNeedsRebuild = "Y";
  return true;
}

std::vector<std::string> MassiveSeasonNames() {
  std::vector<std::string> names;
  for (int year = kFirstMassiveSeason; year <= kLastMassiveSeason; ++year) {
    std::string name = "FB" + std::to_string(year);
    // Gives, for example, "FB1920APFA", "FB1922" and "FB1965N".
    if (year <= 1921) name += "APFA";
    if (year >= 1960 && year <= 1969) name += "N";
    names.push_back(name);
  }
  return names;
}

int MassiveSeasonInstall(Session& session, const fs::path& seasonsFolder, const fs::path& targetFolder,
                         std::optional<ScreenTwips> screen, const FolderProgress& progress) {
  const std::vector<std::string> names = MassiveSeasonNames();
  const BusyPointer noPointer;
  int installed = 0;
  const int total = static_cast<int>(names.size());
  for (int k = 0; k < total; ++k) {
    const std::string& name = names[static_cast<size_t>(k)];
    const fs::path archive = ResolveFile(seasonsFolder, name + ".zip");
    // A missing archive short-circuits the install without a message. "FB1920APFA" goes into the
    // folder "1920APFA".
    if (EntryKindOf(archive) == EntryKind::kRegular &&
        InstallInto(session, archive, targetFolder / name.substr(2), {false, screen, noPointer}))
      ++installed;
    // Reported for each name, installed or not, so the progress reaches the total.
    if (progress) progress(k + 1, total);
  }
  return installed;
}

}  // namespace huddle
