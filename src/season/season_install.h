#pragma once
// Seasons come as zip archives holding a whole league folder: one is extracted into a new folder
// under the program folder, which then becomes the active league.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/program_settings.h"
#include "season/league_folders.h"

namespace huddle {

struct Session;

inline constexpr const char* kNoSeasonMessage = "You must select a season to install!";
inline constexpr const char* kOverwriteSeasonQuestion = "Directory already exists, overwrite?";
inline constexpr const char* kSeasonInstalledMessage = "Installation Complete!";
inline constexpr const char* kSeasonInstalledTitle = "Season Installed";

// The new folder's name as typed, without the leading "/", "\\", "*", "-", " ", "=", "%" and "#"
// (removed one after another until another character leads).
std::string WithoutLeadingFolderMarks(std::string_view text);

// The folder name proposed for an archive: its file name without the last four characters.
std::string ProposedSeasonFolder(std::string_view archiveFileName);

// The archives a folder offers: its regular files whose names end in ".zip" in any case, by name.
std::vector<std::string> SeasonArchives(const std::filesystem::path& folder);

// Begin Installation: `archive` (empty when none is chosen) extracted into the folder `folderText`
// names under the program folder, which becomes the active league (MakeLeagueFolderActive, with
// the screen size `screen`), and "Installation Complete!". A blank name or no archive gives
// "You must select a season to install!". A folder that holds files is used only after Yes to
// "Directory already exists, overwrite?". An archive that cannot be read or whose entries fail
// gives "Unable to install <name>!", one with an unsafe entry name is refused before anything is
// written; either way the active league and the settings stay as they were. True when installed
// (the window closes).
bool InstallSeason(Session& session, const std::filesystem::path& archive, std::string_view folderText,
                   std::optional<ScreenTwips> screen, const BusyPointer& busy = {});

// The folder names of the developer's massive install, one per season from 1920 to 2006: "FB" and
// the year, with "APFA" after it up to 1921 and "N" from 1960 to 1969.
std::vector<std::string> MassiveSeasonNames();

// The developer's massive install: for each name of MassiveSeasonNames, the archive of that name
// and ".zip" in `seasonsFolder` (found case-insensitively; a season without one is passed over) is
// extracted into `targetFolder` / the name without its first two characters and made the active
// league; an existing folder is used without a question and no closing message comes. A season
// that fails is shown and the run goes on. Returns how many seasons were installed.
int MassiveSeasonInstall(Session& session, const std::filesystem::path& seasonsFolder,
                         const std::filesystem::path& targetFolder, std::optional<ScreenTwips> screen,
                         const FolderProgress& progress = {});

}  // namespace huddle
