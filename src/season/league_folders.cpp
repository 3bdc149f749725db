/*
 * Switches the active league folder, creates a blank league in a folder, and copies league files
 * to another folder for a backup or a whole-folder copy. The blank league ends by making its new
 * folder active, while the two copying routines leave the active folder as it is and read from it.
 * Both copy through CopyLeagueFile, stop at the first failure and leave the files copied before it
 * in the target. User-typed folder texts are trimmed, tested with PathMatchesFile and then given a
 * final '/', and that test answers differently before and after the '/' is added. Refusals and
 * failures are shown through the session's messages and also come back in the result.
 */
#include "season/league_folders.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "model/roster_file.h"
#include "netplay/address_book.h"

namespace huddle {

namespace {

// The league files a backup makes sure of before it copies, and the ones it copies, in order.
constexpr const char* kBackupEnsured[] = {"RECORDS",  "FbCoaches",    "SCORES",   "BIGGAME", "SKED",
                                          "TEAMMISC", "CITY",         "DIVISION", "TEAMS",   "AGENTS",
                                          "DraftLog", "DraftLogText", "STAT2000", "PHOTO"};
// FbScoutOffense, FbScoutDefense and FbRules are missing from the list above, so a backup does not
// create them and passes over those the league lacks.
constexpr const char* kBackupCopied[] = {
    "TEAMS",  "FbCoaches", "FbScoutOffense", "FbScoutDefense", "TEAMMISC", "SCORES",
    "CITY",   "DIVISION",  "SKED",           "FbRules",        "BIGGAME",  "RECORDS",
    "AGENTS", "DraftLog",  "DraftLogText",   "STAT2000",       "PHOTO"};
// A double, so that the division keeps its fraction for the rounding: 200 bytes give 2.5 and count
// as 2 games, 280 bytes give 3.5 and count as 4.
constexpr double kScoreBytesPerGame = 80;

// Swallows what derives from std::exception; whatever the step changed before it threw stays
// changed.
template <class Step>
void RunIgnoringErrors(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

bool EndsInSeparator(std::string_view text) {
  return !text.empty() && text.back() == '/';
}

// Creates an empty file in `folder` when none of that name (in any case) is there; a file that
// cannot be made is left to the copy that follows.
void EnsureFile(const fs::path& folder, std::string_view name) {
  RunIgnoringErrors([&] { CreateIfMissing(ResolveFile(folder, name)); });
}

// A SCORES file whose length cannot be read leaves the length at 0 and so counts as no games.
int GamesInScores(const fs::path& leagueFolder) {
  uint64_t length = 0;
  RunIgnoringErrors([&] { length = RegularFileLength(ResolveFile(leagueFolder, "SCORES")); });
  return RoundHalfEven(static_cast<double>(length) / kScoreBytesPerGame);
}

std::vector<std::string> GameFileNames(int game) {
  const std::string n = std::to_string(game);
  return {"BOX." + n, "BOXTEXT." + n, "BOXDATA." + n};
}

// Makes the folder a blank league or a copy goes to; an existing folder is used as it is.
bool MakeFolder(const fs::path& folder) {
  // The error code is not looked at: create_directories also returns false for a folder that
  // already exists, so the is_directory test below decides.
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

}  // namespace

bool PathMatchesFile(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  const fs::path p{std::string(path)};
  if (!EndsInSeparator(path)) return EntryKindOf(p) == EntryKind::kRegular;
  // The error-code forms keep a missing or unreadable folder from throwing; the loop then ends and
  // the answer is false.
  for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
    if (EntryKindOf(it->path()) == EntryKind::kRegular) return true;
  }
  return false;
}

// An empty or blank text comes out as "/", which is why the callers test for "/" before they make
// a folder.
std::string WithFinalSeparator(std::string_view text) {
  std::string result(RTrim(text));
  if (!EndsInSeparator(result)) result += '/';
  return result;
}

void MakeLeagueFolderActive(Session& session, const fs::path& folder, std::optional<ScreenTwips> screen) {
  Setup& setup = session.setup;
  session.league.AgentsLoaded = false;
  session.NewsNeedsRebuild = "Y";
  setup.LeagueFolder = folder;
  setup.ProgramSetup.LeagueFolderPath =
      FixedText(folder.string(), setup.ProgramSetup.LeagueFolderPath.size());
  setup.ProgramSetup.LeagueFolderState = 2;
  session.game.PlayoffGame = "N";
  // The new folder must be in the settings before they are saved, because the load that follows
  // reads them back. Both calls stand outside RunIgnoringErrors, so a failure here reaches the
  // caller before any league data is loaded.
  SaveSetup(setup);
  LoadSetup(setup, session.tables, setup.ProgramFolder, screen);
  // Any folder is accepted: each loader creates the files it misses, and one that fails leaves its
  // defaults so that the rest still load.
  RunIgnoringErrors([&] { ReloadAddressBook(setup, session.league); });
  RunIgnoringErrors([&] { LoadLeague(session); });
  RunIgnoringErrors([&] { LoadRules(session); });
  RunIgnoringErrors([&] { LoadDivisionNames(setup.LeagueFolder, session.league); });
  // Set again so that the flag is "Y" on return whatever the loads above did to it.
  session.NewsNeedsRebuild = "Y";
}

BlankLeagueResult CreateBlankLeague(Session& session, std::string_view text,
                                    std::optional<ScreenTwips> screen) {
  BlankLeagueResult result;
  result.Text = std::string(RTrim(text));
  if (PathMatchesFile(result.Text)) {
    session.messages->Show(result.Text + " already exists!", "Folder already exists!", MessageIcon::Critical);
    return result;
  }
  result.Text = WithFinalSeparator(result.Text);
  if (result.Text == "/" || !MakeFolder(result.Text)) {
    session.messages->Show("Unable to create " + result.Text + "!", "Create Blank League",
                           MessageIcon::Critical);
    return result;
  }
  MakeLeagueFolderActive(session, result.Text, screen);
  result.Created = true;
  return result;
}

// Takes the city names from memory, so they must already be those of the active league, but counts
// the games from SCORES on disk. With 160 bytes in SCORES the list ends in six per-game names,
// BOX.1 to BOXDATA.2.
std::vector<std::string> BackupFileNames(const Session& session) {
  std::vector<std::string> names;
  for (int n = 1; n <= kTeamLocations; ++n) {
    if (!RTrim(session.league.CityNames[static_cast<size_t>(n)]).empty()) names.push_back(RosterFileName(n));
  }
  names.insert(names.end(), std::begin(kBackupCopied), std::end(kBackupCopied));
  const int games = GamesInScores(session.setup.LeagueFolder);
  for (int i = 1; i <= games; ++i) {
    for (std::string& name : GameFileNames(i)) names.push_back(std::move(name));
  }
  return names;
}

// The source is read whole before the target is touched, so a failed read leaves an existing
// target file as it was. The copy takes the name found on disk, which may differ in case from
// `name`.
bool CopyLeagueFile(const fs::path& source, const fs::path& target, std::string_view name) {
  try {
    const fs::path from = ResolveFile(source, name);
    if (EntryKindOf(from) != EntryKind::kRegular) return false;
    const std::string bytes = ReadFileText(from);
    ReplaceFile(target / from.filename(), bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

BackupResult BackupLeague(Session& session, const fs::path& target, const FolderProgress& progress) {
  const fs::path& source = session.setup.LeagueFolder;
  // The order matters: BackupFileNames needs the city names loaded here, and the per-game files
  // have to exist before the copy loop, which skips missing ones.
  LoadCityNames(source, session.league, false);
  for (const char* name : kBackupEnsured) EnsureFile(source, name);
  const int games = GamesInScores(source);
  for (int i = 1; i <= games; ++i) {
    for (const std::string& name : GameFileNames(i)) EnsureFile(source, name);
  }

  const std::vector<std::string> names = BackupFileNames(session);
  BackupResult result;
  const int total = static_cast<int>(names.size());
  for (int k = 0; k < total; ++k) {
    const std::string& name = names[static_cast<size_t>(k)];
    // A file the league does not have (a roster never saved, no scouting logs yet) is skipped.
    if (EntryKindOf(ResolveFile(source, name)) != EntryKind::kMissing &&
        !CopyLeagueFile(source, target, name)) {
      result.Complete = false;
      result.FailedFile = name;
      session.messages->Show("Unable to copy " + name + "!", "Backup League", MessageIcon::Critical);
      return result;
    }
    // Skipped files are reported too, so the progress reaches the total on a complete run.
    if (progress) progress(k + 1, total);
  }
  return result;
}

std::string ProposedCopyFolder(const fs::path& leagueFolder) {
  std::string text(RTrim(leagueFolder.string()));
  // Without this, "/leagues/old/" would propose "/leagues/old/b", a folder inside the league,
  // instead of "/leagues/oldb".
  if (EndsInSeparator(text)) text.pop_back();
  return text + "b";
}

std::vector<std::string> LeagueFolderFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    if (EntryKindOf(it->path()) == EntryKind::kRegular) names.push_back(name);
  }
  // Directory iteration has no fixed order; the sort compares bytes, so "TEAMS" comes before
  // "agents".
  std::sort(names.begin(), names.end());
  return names;
}

CopyDataBaseResult CopyDataBase(Session& session, std::string_view text,
                                const std::vector<std::string>& files, const FolderProgress& progress) {
  CopyDataBaseResult result;
  result.Text = std::string(RTrim(text));
  // Tests the text as typed: "old" is refused when a regular file of that name stands there,
  // "old/" when that folder holds files. A folder with files typed as plain "old" passes here and
  // leads to the overwrite question below, once the '/' is added.
  if (PathMatchesFile(result.Text)) {
    session.messages->Show(result.Text + " already exists!", "Folder already exists!", MessageIcon::Critical);
    return result;
  }
  result.Text = WithFinalSeparator(result.Text);
  if (files.empty())
    session.messages->Show("There are no files to install!", "There are no files to install!");
  if (PathMatchesFile(result.Text)) {
    const std::string question = "Folder already exists, overwrite?";
    if (!session.messages->AskYesNo(question, question, false, MessageIcon::Critical)) return result;
  } else if (result.Text == "/" || !MakeFolder(result.Text)) {
    session.messages->Show("Unable to create " + result.Text + "!", "Copy Data Base", MessageIcon::Critical);
    return result;
  }
  session.league.AgentsLoaded = false;
  const fs::path target(result.Text);
  const int total = static_cast<int>(files.size());
  for (int k = 0; k < total; ++k) {
    const std::string& name = files[static_cast<size_t>(k)];
    if (!CopyLeagueFile(session.setup.LeagueFolder, target, name)) {
      session.messages->Show("Unable to copy " + name + "!", "Copy Data Base", MessageIcon::Critical);
      return result;
    }
    if (progress) progress(k + 1, total);
  }
  // Also reached with an empty list, since the loop then has nothing to do.
  result.Copied = true;
  return result;
}

}  // namespace huddle
