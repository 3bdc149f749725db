#pragma once

// League folders: the active league named in the settings, a blank league, the backup of a
// league's files into another folder and the copy of a whole league folder.
//
// Folder texts are what the user typed or the folder chooser gave; a text that ends in '/' names
// a folder. The windows show the texts these routines hand back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/program_settings.h"

namespace huddle {

struct Session;

// Told after each file or team: done, in all.
using FolderProgress = std::function<void(int done, int total)>;

// Turns the window's busy pointer on and off around long work (questions and messages come with
// the normal pointer).
using BusyPointer = std::function<void(bool on)>;

// The existence test of the league folder windows: a path ending in '/' matches when that folder
// holds at least one regular file; any other path matches when a regular file stands there. An
// empty or missing folder, an empty text and a folder named without its final '/' match nothing.
bool PathMatchesFile(std::string_view path);

// `text` without trailing spaces and with a final '/' (added when it has none).
std::string WithFinalSeparator(std::string_view text);

// Makes `folder` the active league: the pool in memory goes stale, the settings name the folder
// (saved, then read back with the screen size `screen`), no playoff game is pending, and the
// address book, the league, its rules and its division names are loaded from it; the loaders
// create whatever league file the folder lacks. The news panels are rebuilt at the main window's
// next activation. A loader that fails leaves its defaults; a settings file that cannot be written
// throws.
void MakeLeagueFolderActive(Session& session, const std::filesystem::path& folder,
                            std::optional<ScreenTwips> screen);

// ---- Blank league --------------------------------------------------------------------------

// What the blank-league window shows after Create Directory.
struct BlankLeagueResult {
  bool Created = false;  // the window hides
  std::string Text;      // the folder text to show
};

// Creates a blank league in the folder `text` names and makes it the active league. A text that
// matches a file (PathMatchesFile) is refused with "<path> already exists!"; an existing empty
// folder is used as it is; a folder that cannot be made gives "Unable to create <path>!".
BlankLeagueResult CreateBlankLeague(Session& session, std::string_view text,
                                    std::optional<ScreenTwips> screen);

// ---- Backup --------------------------------------------------------------------------------

// The files of a backup in the order they are copied: the roster files of every team location
// with a city, the league files, then for each game counted in "SCORES" (its length / 80, a half
// to the even) the older per-game files "BOX.i", "BOXTEXT.i" and "BOXDATA.i".
std::vector<std::string> BackupFileNames(const Session& session);

// The backup outcome: the first file that could not be copied, if any.
struct BackupResult {
  bool Complete = true;
  std::string FailedFile;
};

// Copies the league's files into `target`: the league files the backup lists are created empty in
// the league folder when missing (so are the per-game files), then every file of BackupFileNames
// that the league has is copied, one after another. Stops at the first copy that fails, with
// "Unable to copy <name>!"; the window then gives no closing message.
BackupResult BackupLeague(Session& session, const std::filesystem::path& target,
                          const FolderProgress& progress = {});

// ---- Copy data base ------------------------------------------------------------------------

// The copy's proposed target: the league folder without trailing spaces and without its final
// '/', followed by "b".
std::string ProposedCopyFolder(const std::filesystem::path& leagueFolder);

// The files a copy takes: the regular files directly in `folder` (no folders, no hidden
// dot-files), by name. Empty when the folder cannot be read.
std::vector<std::string> LeagueFolderFiles(const std::filesystem::path& folder);

struct CopyDataBaseResult {
  bool Copied = false;  // the window hides
  std::string Text;     // the folder text to show
};

// Copies `files` (LeagueFolderFiles of the league folder as the window listed them) into the
// folder `text` names. Refusals: a text that matches a file ("<path> already exists!"), a target
// that holds files and No to "Folder already exists, overwrite?". An empty list gives "There are
// no files to install!" and goes on, copying nothing. A copy that fails stops with
// "Unable to copy <name>!". The active league stays as it was.
CopyDataBaseResult CopyDataBase(Session& session, std::string_view text,
                                const std::vector<std::string>& files, const FolderProgress& progress = {});

// Copies one file of `source` (found case-insensitively) into `target` under its own name,
// replacing what stands there as a whole. False when the source is no regular file or the copy
// fails.
bool CopyLeagueFile(const std::filesystem::path& source, const std::filesystem::path& target,
                    std::string_view name);

}  // namespace huddle
