/*
 * Lists picture and sound files, checks and names a team's field pictures, fight song and player
 * photos, and builds the sorted or filtered player lists for photos, search and research. Most
 * routines read the TeamSlots or record they are given; the photo name routines write PhotoFile in
 * the slot's ratings and save nothing. SearchPlayers is the one that loads teams, each into slot
 * 1, so whatever was there is replaced. Both sorted lists take the players whose team byte matches
 * and order them by a fixed-length name.
 */
#include "teams/team_pictures.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/pictures.h"
#include "league/stadium_pictures.h"
#include "league/team_completion.h"
#include "league/team_load.h"

namespace huddle {
namespace fs = std::filesystem;

namespace {

std::string Upper(std::string_view text) {
  return UpperCase(std::string(text));
}

// Names that differ only in case are ordered by their raw characters, so the sorted list doesn't
// depend on the order in which the folder was read: "A.JPG" comes before "a.jpg", because 'A' is
// 65 and 'a' is 97.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const std::string ua = Upper(a);
  const std::string ub = Upper(b);
  return ua != ub ? ua < ub : a < b;
}

// The exchange sort of the player lists: for each position from the first, every later entry
// whose key is smaller is swapped into it. `key` gives a player's key text; texts compare by
// character codes.
template <class Key>
std::vector<int> ExchangeSortPlayers(std::vector<int> players, Key key) {
  // Equal keys can change places, so a stable sort would not give the same list. With the keys B
  // (player 1), B (player 2), A (player 3), position 0 swaps players 1 and 3, and the result is 3,
  // 2, 1.
  for (size_t i = 0; i < players.size(); ++i)
    for (size_t j = i + 1; j < players.size(); ++j)
      if (key(players[j]) < key(players[i])) std::swap(players[i], players[j]);
  return players;
}

std::vector<int> TeamPlayers(const TeamSlots& slots, int slot, int team) {
  std::vector<int> players;
  const auto s = static_cast<size_t>(slot);
  // Roster places are numbered from 1, so index 0 is never read. Places with another team byte,
  // such as empty or departed ones, are left out.
  for (int p = 1; p <= kRosterPlayers; ++p)
    if (slots.SlotPlayers[s][static_cast<size_t>(p)].Team == team) players.push_back(p);
  return players;
}

// The filter, trailing blanks removed and upper-cased, against as many leading characters of the
// upper-cased field; a blank filter lets every field through.
bool PrefixMatches(std::string_view filter, std::string_view field) {
  const std::string wanted = Upper(RTrim(filter));
  if (wanted.empty()) return true;
  // A field shorter than the filter can't match, so it is refused before the prefix is taken.
  if (field.size() < wanted.size()) return false;
  return Upper(field.substr(0, wanted.size())) == wanted;
}

}  // namespace

fs::path ProgramMediaFolder(const Setup& setup, std::string_view name) {
  const fs::path folder = setup.ProgramFolder / std::string(name);
  std::error_code ec;
  // The error code overload keeps a failure from throwing. The path is returned even when the
  // folder could not be made.
  fs::create_directories(folder, ec);
  return folder;
}

std::vector<std::string> FolderFileList(const fs::path& folder, std::span<const std::string_view> endings) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator entries(folder, ec);
  // A folder that can't be opened gives an empty list instead of an error.
  if (ec) return names;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    const std::string upper = Upper(name);
    // The ending may stand anywhere in the name, so "LOGO.JPG.OLD" is offered for ".JPG". Only the
    // name is upper-cased here, so the endings passed in must already be in capitals.
    const bool offered = std::any_of(endings.begin(), endings.end(), [&upper](std::string_view ending) {
      return upper.find(ending) != std::string::npos;
    });
    if (offered && EntryKindOf(entry.path()) == EntryKind::kRegular) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

bool FieldPictureCounts(std::string_view storedName) {
  const std::string name = Upper(Trim(storedName));
  // This refuses "A.BMP" (5 characters) and lets "AB.BMP" (6) go on. It also guarantees that four
  // characters can be cut from the end below.
  if (name.size() <= 5) return false;
  const std::string_view ending = std::string_view(name).substr(name.size() - 4);
  // Four characters are compared, which is why "JPEG" has no dot: the last four of "FIELD.JPEG"
  // are "JPEG".
  return ending == ".BMP" || ending == ".GIF" || ending == ".JPG" || ending == "JPEG";
}

std::optional<fs::path> ShownFieldPicture(const TeamMiscRecord& misc, int field, const fs::path& stadiumFolder) {
  // The range is checked before the number is used as an index; any field other than 1 to 3 has no
  // picture.
  if (field < 1 || field > 3) return std::nullopt;
  const std::string& name = misc.FieldPictures[static_cast<size_t>(field)];
  if (!FieldPictureCounts(name)) return std::nullopt;
  // Nothing below 0 bytes: the window only measures, it never deletes a picture.
  return ChoosePicture(stadiumFolder, name, 0, kMinPictureBytes);
}

std::string FightSongFromFile(std::string_view fileName) {
  std::string_view name = Trim(fileName);
  // The last four characters go whatever they are: "VICTORY.WAV" becomes "VICTORY", but
  // "SONG.FLAC" becomes "SONG.". A name of four characters or fewer is kept whole.
  if (name.size() > 4) name.remove_suffix(4);
  return FixedText(name, 24);
}

std::string FightSongLabelText(const TeamMiscRecord& misc) {
  return std::string(Trim(misc.FightSong)) + ".wav";
}

std::vector<int> PhotoPlayerList(const TeamSlots& slots, int slot, int team) {
  const auto s = static_cast<size_t>(slot);
  return ExchangeSortPlayers(TeamPlayers(slots, slot, team), [&slots, s](int p) {
    return FixedText(slots.SlotPlayers[s][static_cast<size_t>(p)].FullName, 20);
  });
}

void AssignDefaultPhotoNames(TeamSlots& slots, int slot, PhotoNaming naming) {
  const auto s = static_cast<size_t>(slot);
  // Every place is filled without looking at its team byte, so empty and departed places get a
  // name too, and names typed earlier are overwritten.
  for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p) {
    const std::string& last = slots.SlotLastNames[s][p];
    const std::string& first = slots.SlotFirstNames[s][p];
    slots.SlotRatings[s][p].PhotoFile = naming == PhotoNaming::LastFirst ? DefaultPhotoFile(last, first, ".jpg")
                                                                         : DefaultPhotoFile(first, last, ".jpg");
  }
}

void DeleteAllPhotoNames(TeamSlots& slots, int slot) {
  const auto s = static_cast<size_t>(slot);
  for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p)
    slots.SlotRatings[s][p].PhotoFile = FixedText("", 40);
}

bool PassesSearchFilter(const PlayerRecord& player, const PlayerSearchFilter& filter) {
  return PrefixMatches(filter.Name, FixedText(player.FullName, 20)) &&
         PrefixMatches(filter.Offense, FixedText(player.OffensePosition, 5)) &&
         PrefixMatches(filter.Defense, FixedText(player.DefensePosition, 5)) &&
         PrefixMatches(filter.Special, FixedText(player.SpecialPosition, 5));
}

std::vector<FoundPlayer> SearchPlayers(Session& session, const PlayerSearchFilter& filter,
                                       const std::function<void(int)>& progress) {
  std::vector<FoundPlayer> found;
  for (int location = 1; location <= kTeamLocations; ++location) {
    // Locations without a city are passed over before the progress call, so the numbers reported
    // can have gaps.
    if (RTrim(session.league.CityNames[static_cast<size_t>(location)]).empty()) continue;
    if (progress) progress(location);
    try {
      LoadTeam(session, TeamTransfer{location, 1, false});
    } catch (const std::exception&) {
      continue;  // a team that cannot be read is left out of the search
    }
    const TeamSlots& slots = session.slots;
    const std::string abbreviation = FixedText(slots.SlotTeams[1].Abbreviation, 3);
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& player = slots.SlotPlayers[1][static_cast<size_t>(p)];
      // The team byte must equal the location just loaded, which drops empty places and departed
      // players still kept on the roster.
      if (player.Team != location || !PassesSearchFilter(player, filter)) continue;
      found.push_back({location, p, abbreviation + " " + std::string(RTrim(player.FullName))});
    }
  }
  return found;
}

std::string FoundPlayersText(size_t count) {
  return std::to_string(count) + " Players Found";
}

bool HoldsLeague(const fs::path& folder) {
  return EntryKindOf(ResolveFile(folder, kCityFileName)) == EntryKind::kRegular;
}

std::vector<int> ResearchPlayerList(const TeamSlots& slots, int slot, int team) {
  const auto s = static_cast<size_t>(slot);
  return ExchangeSortPlayers(TeamPlayers(slots, slot, team), [&slots, s](int p) {
    return FixedText(slots.SlotPlayers[s][static_cast<size_t>(p)].ShortName, 10);
  });
}

std::string ResearchPlayerEntry(const TeamSlots& slots, int slot, int player) {
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  const PlayerRecord& record = slots.SlotPlayers[s][p];
  // The separating blanks stay when a position is blank: last name "Smith" with only the offensive
  // position "QB" gives "Smith QB" followed by two blanks.
  return slots.SlotLastNames[s][p] + " " + std::string(Trim(record.OffensePosition)) + " " +
         std::string(Trim(record.DefensePosition)) + " " + std::string(Trim(record.SpecialPosition));
}

}  // namespace huddle
