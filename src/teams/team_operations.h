#pragma once
// The team-level operations of the team menu without their widgets: creating a team on a free
// location, modifying one, moving one to a free location, erasing one and importing one from
// another league folder; and the team information editor's rules for showing and storing a team.
//
// Every operation works in team slot 1, asks and tells through the session's messages and returns
// whether the caller should go on (open its window, redraw the grids).

#include <filesystem>
#include <string>
#include <vector>

#include "common/session.h"

namespace huddle {

inline constexpr const char* kCreateTeamMode = "CREATETEAM";
inline constexpr const char* kModifyTeamMode = "MODIFYTEAM";
inline constexpr const char* kModifyAllMode = "MODIFY-ALL";

// True for a location 1..192 whose city-list entry is blank; location 0 (none chosen) reads the
// blank entry 0.
bool LocationIsFree(const League& league, int location);

// "Create New Team": the refusals, then slot 1 made a new team: blank team, extras, coach,
// game-plan records and scouting logs, every roster entry empty, and the new team's defaults
// (see NewTeamDefaults). True when the information editor should open in "CREATETEAM" mode.
bool PrepareCreateTeam(Session& session, int location);
// The defaults of a new team in `slot`: no logo, black on white in both colour pairs, city
// "Anycity", nickname "Team", abbreviation "Xx", no coach, year 2000, a pro team, penalty level 3,
// schedule strength 5, the first stadium and no contact details.
void NewTeamDefaults(TeamSlots& slots, int slot);

// "Modify Team": the refusals, then the team loaded into slot 1. True when the editor should open
// in "MODIFYTEAM" mode; FinishModifyTeam writes the team and the city list when it closes.
bool PrepareModifyTeam(Session& session, int location);
void FinishModifyTeam(Session& session, int location);

// "Move Team": the refusals (a free location, a team with games played), the team loaded into
// slot 1 and the mode "MOVETEAM". True when the location window should open.
bool PrepareMoveTeam(Session& session, int location);
// Moves the team of `source` to the free location `target`: its records and roster written at
// the target (its own players' team byte the target, empty entries kept empty, every other entry
// 255), the city list and every scheduled game of the team pointed at the target.
void RelocateTeam(Session& session, int source, int target);

// "Erase Team": the refusals, two confirmations, the city blanked and saved and the roster file
// deleted; the other per-team records stay. True when the team was erased.
bool EraseTeam(Session& session, int location);

// ---- The team information editor ---------------------------------------------------------------

// The editor's boxes, as record bytes (Windows-1252).
struct TeamInformation {
  std::string City, Nickname, Abbreviation, Year, CoachName;
  std::string Address, AddressCity, State, Zip, Phone, Email;
  std::string Kind = "P";  // "P", "D" or "C"
  int Penalty = 3;
  int Strength = 5;
  int ParkEntry = -1;  // the selected entry of the park list; -1 none
};

inline constexpr int kFirstShownYear = 1920;
inline constexpr int kLastShownYear = 2099;
inline constexpr int kShownYearFallback = 2006;

// The repairs made before a team is shown: a year outside 1920..2099 becomes 2006, a penalty level
// of 0 or above 5 becomes 3, a schedule strength of 0 or above 10 becomes 5, a park below 1 becomes 1.
void RepairShownTeam(TeamRecord& team);
// The park list: "<name>, <city>" per stadium ("Noname" for a blank name), then one blank entry.
std::vector<std::string> ParkEntries(const League& league);
// The entry shown for the team's park: park - 1 for a stadium of the list, else the first.
int ShownParkEntry(const League& league, const TeamRecord& team);
// What the boxes show for the team in `slot` (after RepairShownTeam); in creation mode the new
// team's texts ("Anycity", "Team", "Xx", no coach, "2000", pro).
TeamInformation ShownTeamInformation(const Session& session, int slot, bool creating);

// The years a team's season can be stored with; another typed year leaves the stored one.
inline constexpr int kFirstTeamYear = 1919;
inline constexpr int kLastTeamYear = 2030;

// The editor's save: the boxes into the slot's records (contact flag 1), the year with its
// question about the players' base year, the city list entry (of `location`, or of the game's team
// of the slot while a game is in progress) and "CITY"; when `creating` also the team written at
// `location`. The blank last park entry stores 0, which the game start reads as the first stadium.
void SaveDisplayedTeam(Session& session, int slot, int location, const TeamInformation& info, bool creating);

// The team list of the editor's walk through all teams: every occupied location, sorted by city.
std::vector<int> TeamsByCity(const League& league);

// ---- Import ----------------------------------------------------------------------------------

// The import button's refusals for `target`. True when the import window should open.
bool CanImportTeamTo(Session& session, int target);
// The teams of a league folder, (location, city) in location order, read without writing to the
// folder. An unreadable folder gives none.
std::vector<std::pair<int, std::string>> FolderTeams(const std::filesystem::path& folder);
// Copies team `source` of league folder `from` into the free location `target` of the session's
// league: its own players keep their entries (team byte the target), every other entry arrives
// empty; the city list gets the team's name. The session's league folder and city list stay the
// active league's.
void ImportTeam(Session& session, const std::filesystem::path& from, int source, int target);

}  // namespace huddle
