#pragma once

// The team picker's work without its window: the title and the starting-lineup picture of a
// picked team, loading a side's team from its own league folder, the checks of Play and the game
// start up to the preferences window (teams, betting line, park).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace huddle {

struct Session;
struct TeamRecord;

// "2007 Lakeport", and in a league game with games played "2007 Lakeport  (10-5-1)" or
// "(10-6)" without ties.
std::string PickedTeamTitle(const TeamRecord& team, bool leagueGame);

// The picture of the starting lineups of the team in `slot`: two empty lines, "     Offense" with
// "    Defense" at column 30, then slots 1..11 of offensive and defensive formation 1: position
// (4 characters) and the player's first and last name.
std::vector<std::string> RosterPictureLines(const Session& session, int slot);

// Loads team `team` of league folder `folder` into `slot` with its lineups built and filled; the
// session's league folder is the active league's again afterwards.
void LoadSideTeam(Session& session, const std::filesystem::path& folder, int team, int slot);

// The picks' fault as Play shows it (title "Invalid Game Information"): "You must select two
// teams for a game!" when a side has no team (or, in a league game, a team of a free location),
// "Visiting and Home teams must be different!" for a league game of a team against itself; empty
// when the game may start. An exhibition may pair any two teams, the same one twice included.
std::string PickedGameFault(const Session& session);
inline constexpr const char* kInvalidGameTitle = "Invalid Game Information";

// Play up to the preferences window, once the settings are reloaded: the cross-folder flag, the
// game reset (seeded with `seed`), the game flags and the league records; then the checks (a fault
// is returned and nothing is loaded); both teams from their folders, the betting line and the
// home park (park 1 when the team has none).
std::string StartPickedGame(Session& session, const std::filesystem::path& visitorFolder,
                            const std::filesystem::path& homeFolder, std::optional<uint64_t> seed);

// After the preferences window: whether the game opens in the game window (a human coach, or two
// computer coaches at "REGULAR"); otherwise the between-play driver plays it through.
bool PickedGameOpensWindow(const Session& session);

}  // namespace huddle
