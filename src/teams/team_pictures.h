#pragma once
// A team's pictures and fight song, its players' photos, and the player search and research:
// what their windows decide, without the windows.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huddle {

struct League;
struct Session;
struct Setup;
struct TeamMiscRecord;
struct TeamSlots;
struct PlayerRecord;

// ---- Folders and file lists --------------------------------------------------------------------

// The program folder's picture or sound folder `name` (kLogoFolderName, kStadiumFolderName,
// kSoundFolderName, kPhotoFolderName), made when missing (an error is ignored: its lists then stay
// empty).
std::filesystem::path ProgramMediaFolder(const Setup& setup, std::string_view name);

// What each file list offers: a file whose name holds one of the endings, in any case (the
// patterns "*.JPG*", "*.BMP*", ...). WMF pictures cannot be shown here and are not offered.
inline constexpr std::array<std::string_view, 3> kPictureListEndings = {".JPG", ".BMP", ".GIF"};
inline constexpr std::array<std::string_view, 2> kPhotoListEndings = {".JPG", ".BMP"};
inline constexpr std::array<std::string_view, 1> kSoundListEndings = {".WAV"};

// The regular files of `folder` whose names hold one of `endings` (ASCII case ignored), sorted by
// name without regard to case. A missing or unreadable folder lists nothing.
std::vector<std::string> FolderFileList(const std::filesystem::path& folder,
                                        std::span<const std::string_view> endings);

// ---- Team logos, field pictures and fight song -------------------------------------------------

// A field picture counts when its name, trimmed, is longer than 5 characters and ends in ".BMP",
// ".GIF", ".JPG" or "JPEG" in any case.
bool FieldPictureCounts(std::string_view storedName);

// The field picture `field` (1 dry, 2 rain, 3 snow) of the team worth showing: a name that counts,
// a plain name inside the stadium folder, a regular file longer than 50 bytes. Nothing is deleted.
std::optional<std::filesystem::path> ShownFieldPicture(const TeamMiscRecord& misc, int field,
                                                       const std::filesystem::path& stadiumFolder);

// The fight song taken from a sound file's name: trimmed, its last four characters left off when
// it is longer than four, 24 characters. A blank name gives a blank song.
std::string FightSongFromFile(std::string_view fileName);

// The fight song's file as the label shows it: the name trimmed, followed by ".wav".
std::string FightSongLabelText(const TeamMiscRecord& misc);

// ---- Player photos -----------------------------------------------------------------------------

// The players of `team` in slot `slot` (team byte equal to the location) sorted by their
// 20-character name in ascending character codes with an exchange sort.
std::vector<int> PhotoPlayerList(const TeamSlots& slots, int slot, int team);

enum class PhotoNaming { LastFirst, FirstLast };

// Every one of the 75 places gets "<last>_<first>.jpg" (or "<first>_<last>.jpg") from the split
// names, 40 characters.
void AssignDefaultPhotoNames(TeamSlots& slots, int slot, PhotoNaming naming);

// Blanks the photo names of all 75 places.
void DeleteAllPhotoNames(TeamSlots& slots, int slot);

// ---- Player search -----------------------------------------------------------------------------

// The four filter boxes as typed.
struct PlayerSearchFilter {
  std::string Name;
  std::string Offense;
  std::string Defense;
  std::string Special;
};

// True when every non-blank filter, trailing blanks removed and upper-cased, equals as many
// leading characters of the upper-cased field: the 20-character name and the three positions.
bool PassesSearchFilter(const PlayerRecord& player, const PlayerSearchFilter& filter);

struct FoundPlayer {
  int Location = 0;
  int Player = 0;
  std::string Entry;  // "<abbreviation> <name>", record bytes
};

// Loads every location with a city into slot 1 (nothing is saved; a team that fails to load is
// skipped) and lists its players that pass the filter, in location and roster order.
// `progress` is called before each team with its location.
std::vector<FoundPlayer> SearchPlayers(Session& session, const PlayerSearchFilter& filter,
                                       const std::function<void(int)>& progress = {});

// "<n> Players Found".
std::string FoundPlayersText(size_t count);

// ---- Player research ---------------------------------------------------------------------------

// True for a folder that holds a league's team list ("CITY", found without regard to case, a
// regular file). Research reads only such folders, so browsing never leaves files behind.
bool HoldsLeague(const std::filesystem::path& folder);

// The players of `team` in slot `slot` sorted by their 10-character short name (exchange sort,
// character codes).
std::vector<int> ResearchPlayerList(const TeamSlots& slots, int slot, int team);

// "<last> <offence> <defence> <special>", positions trimmed.
std::string ResearchPlayerEntry(const TeamSlots& slots, int slot, int player);

}  // namespace huddle
