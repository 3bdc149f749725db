#pragma once
// What the main window does without its widgets: the folders and logo clean-up of its load, the
// decisions and reloads of each activation, the package offer, and the presets the game
// launchers set before their windows open.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "league/program_settings.h"

namespace huddle {

struct Session;

// The folders under the program folder that the load makes.
inline constexpr const char* kPhotoFolderName = "PlayerPhotos";
inline constexpr const char* kLogoFolderName = "TeamLogos";
inline constexpr const char* kStadiumFolderName = "Stadiums";
inline constexpr const char* kSoundFolderName = "Sounds";
// A logo picture shorter than this is a broken download.
inline constexpr uintmax_t kSmallestLogoBytes = 50;
inline constexpr uint8_t kPackageOfferedMarker = 44;

// Makes the four folders (an existing one is fine) and deletes every ".JPG", ".BMP" or ".GIF"
// picture of the logo folder shorter than 50 bytes (a link or folder of such a name is left
// alone). Every error is ignored.
void PrepareProgramFolders(const std::filesystem::path& programFolder);

// An activation does nothing while a quick game, a game or a client session runs.
bool MainMenuActivationRuns(const Session& session);

// Rebuilds the news panels when `NewsNeedsRebuild` is "Y" (then "N"); the window paints them.
void SetNews(Session& session);

// The activation's steps after the news: the chain is disarmed, the address book, settings and
// rules reloaded (the settings with the screen size in `screen`), the dice reseeded with `seed`, and, once per settings file, the stadium and sound
// packages offered (the marker saved before the question; on Yes `installPackages` runs when the
// program has one).
void FinishMainMenuActivation(Session& session, std::optional<ScreenTwips> screen, uint64_t seed,
                              const std::function<void()>& installPackages);

// The seed of an activation: the seconds since midnight plus 1.
uint64_t SecondsSinceMidnightSeed();

// The four game launchers' presets, set before their windows open.
enum class GameLauncher { Exhibition, Scenario, UnscheduledLeague, Playoffs };
void ApplyLauncherPreset(Session& session, GameLauncher launcher);

// "Export Games" opens its window only when "SCORES" holds at least one 40-byte record.
bool LeagueHasGamesToExport(const std::filesystem::path& leagueFolder);

}  // namespace huddle
