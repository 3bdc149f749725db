#pragma once

// The developer's roster import for a quick projection: the coming season's league built before
// its statistics exist. Each club's roster comes from a text file named after its city; every
// listed player is looked up in the three previous seasons' leagues and gets a projected real-life
// line, a weighted average of his seasons (2005 weighs 0.52, 2004 0.33, 2003 0.15) corrected for
// his age and, with only the latest season found, for his workload. Players found nowhere get
// rookie defaults. The clubs are written into the target league folder.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dice.h"
#include "common/session.h"
#include "model/player_records.h"
#include "model/tables.h"

namespace huddle {

// The scratch file of the past seasons' players, in the work folder: six 100-byte records a
// player (his player record, real-life line and ratings at 1, 2 and 6 of the block).
inline constexpr const char* kProAgentsFileName = "ProAgents";
inline constexpr int kImportSeasonYear = 2008;
inline constexpr int kImportedTeams = 80;
inline constexpr int kMostRosterLines = 100;

struct RosterImportFolders {
  // The previous seasons' leagues, oldest first (the last one is the latest season).
  std::array<std::filesystem::path, 3> Sources;
  std::filesystem::path Target;   // the projected season's league
  std::filesystem::path Work;     // where the scratch file goes
  std::filesystem::path Rosters;  // the clubs' roster text files
};

// One line of a roster text file.
struct RosterLine {
  int UniformNumber = 0;
  std::string Surname;
  std::string FirstName;
  std::string Position;  // as the file has it
  int Age = 0;
};
// The fields of a line in their order; a field whose separator is missing runs to the line's end.
RosterLine ParseRosterLine(std::string_view line);

// "JP" -> "J.P." and the other initials; any other first name unchanged.
std::string ImportFirstName(std::string_view first);
// A surname with a leading "St" written with ". " after it, for the spellings that need it.
std::string ImportSurname(std::string_view surname);
// The code a file's position becomes ("FS" -> "S", "OLG" -> "G", "PK" -> "K", ...).
std::string ImportPosition(std::string_view code);

// The weight of a past line by its season year: 0.52, 0.33, 0.15 for 2005, 2004, 2003; else 0.
double ImportSeasonWeight(int seasonYear);

// One past season of a player, as the scratch file keeps it.
struct PastSeason {
  PlayerRecord Player;
  StatLine RealLife;
  PlayerRatings Ratings;
};

// Player `p` of slot 1 built from his roster line for club `team`: positions, the weighted past
// seasons of the player of the same name (or the rookie defaults), durability, names, and the
// receiver rating from the era table.
void BuildImportedPlayer(Session& session, size_t p, const RosterLine& line, int team,
                         const std::vector<PastSeason>& past);

// The whole import; the league folder is restored at the end and "Complete!!!!!" shown.
void ImportProRosters(Session& session, const RosterImportFolders& folders);

}  // namespace huddle
