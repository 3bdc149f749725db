#pragma once

// League-wide tasks of the league tools: statistics and records resets, weeks off, salaries,
// active status, usage allowances, depth charts, lineups, coaches, photo names, and the two draft
// preparations (release every player, erase every team).
//
// A task visits the teams of the league (every location with a city, in location order): it loads
// the team into slot 1, changes it and saves it, one team after another. Each task is a list of
// steps (one per team, plus the league-wide file work before or after) so that a window can run
// one step per event-loop turn; the plain functions run all steps and report each one done.
// A task cannot be stopped half-way: the teams before the stopping point are changed, the rest not.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/session.h"
#include "model/player_records.h"

namespace huddle {

// Told after each step: steps done, steps in all.
using LeagueToolsProgress = std::function<void(int done, int total)>;

using LeagueStep = std::function<void(Session&)>;
using LeagueSteps = std::vector<LeagueStep>;

// Runs the steps in order, reporting each one done.
void RunLeagueSteps(Session& session, const LeagueSteps& steps, const LeagueToolsProgress& progress = {});

// The visit every task shares: one step per team with a city, in location order up to
// `lastLocation`, which loads the team into slot 1 (files only with `rawLoad`), lets `change` work
// on it (given its location) and saves it.
LeagueSteps TeamSteps(const Session& session, bool rawLoad, const std::function<void(Session&, int)>& change,
                      int lastLocation = kTeamLocations);

// ---- Statistics tools ----------------------------------------------------------------------

// Zeroes the league season: "PLAYOFFS" goes; every player's league-season statistics, pass-depth
// and run/reception lines become blank (the real-life lines stay); the team counters of "TEAMMISC"
// and the won-lost-tied and season totals of "TEAMS" become 0; the box files of the games counted
// in "SCORES" (those longer than 10 bytes) and "FbScoutOffense", "FbScoutDefense", "Leaders",
// "SCORES", "BIGGAME", "TICKER" and "STAT2000" go; every game not erased becomes unplayed with no
// score or leaders. Missing files stay missing.
LeagueSteps ResetStatsSteps(const Session& session);
void ResetStats(Session& session, const LeagueToolsProgress& progress = {});

// Every league record back to 0 with no holder, team or date.
void RESETRECORDS(Session& session);

// Rests every player `weeks` weeks (0..255): injuries heal by that much, a healed player loses his
// injury code. Teams of the 1955 season also get their defenders' missing pass-rush and
// pass-defence ratings filled in.
LeagueSteps WeeksOffSteps(const Session& session, int weeks);
void WEEKSOFF(Session& session, int weeks, const LeagueToolsProgress& progress = {});

// Deletes every checkpoint ("*.HAL*") and game film ("*.flm*") of the league folder, whatever the
// case of the names.
void DeleteCheckpointsAndFilms(const Setup& setup);

// The team counters of a "TEAMMISC" record (season and game elements), the split won-lost records
// included, back to 0; colours, pictures, songs and markers stay.
void ZeroTeamCounters(TeamMiscRecord& misc);

// ---- Roster tools --------------------------------------------------------------------------

// A free agent's pay in thousands before his durability and era: offence by his first position,
// defence and special teams when he has those positions, fumbles.
double AgentBasePay(const PlayerRecord& player, const StatLine& realLife);
// The salary scale of a season: 0.005 up to 1950 rising to 1 + (year - 1998) x 0.1 after 1990.
double SalaryEraFactor(int seasonYear);
// A free agent's salary: the base pay scaled by durability, cut to tens (at least 150), scaled by
// the era of `seasonYear` and cut to a whole number (at least 1).
int32_t AgentSalary(const PlayerRecord& player, const StatLine& realLife, int seasonYear);

// New salaries for every team's players, then for every free agent without a salary, at the era
// of the last team visited; the agents' player records are written back to "AGENTS".
LeagueSteps ResetSalarySteps(const Session& session);
void ResetSalary(Session& session, const LeagueToolsProgress& progress = {});

LeagueSteps ActiveSteps(const Session& session);      // every player active
LeagueSteps UsageSteps(const Session& session);       // allowances from the real-life seasons
LeagueSteps DepthChartSteps(const Session& session);  // the computer's depth charts
LeagueSteps AutofillSteps(const Session& session);    // every lineup erased and refilled
LeagueSteps CoachSteps(const Session& session);       // the computer coaches' plans
void RESETACTIVE(Session& session, const LeagueToolsProgress& progress = {});
void RESETUSAGE(Session& session, const LeagueToolsProgress& progress = {});
void ResetDepthCharts(Session& session, const LeagueToolsProgress& progress = {});
void ResetAutofill(Session& session, const LeagueToolsProgress& progress = {});
void RESETCOACHES(Session& session, const LeagueToolsProgress& progress = {});

enum class PhotoNamePattern { LastFirst, FirstLast, CommaLastFirst, CommaFirstLast };
// The photo file name a pattern makes of a player's first and last names.
std::string PhotoFileName(PhotoNamePattern pattern, const std::string& first, const std::string& last);
LeagueSteps PhotoNameSteps(const Session& session, PhotoNamePattern pattern);
void ResetPhotoNames(Session& session, PhotoNamePattern pattern, const LeagueToolsProgress& progress = {});

// ---- Draft tools ---------------------------------------------------------------------------

// Every player of every team into the free-agent pool: the draft files go, each player is appended
// to "AGENTS" with no team, formation places, special-team roles or depth ranks and usage 3, and
// stays in his roster file marked free.
LeagueSteps ReleasePlayersSteps(const Session& session);
void ReleasePlayers(Session& session, const LeagueToolsProgress& progress = {});

// Every team gone: the roster files, "TEAMS", "SCORES", "FbCoaches", "TEAMMISC", "SKED",
// "BIGGAME" and the draft files are deleted and every city name emptied. Game plans, scouting
// files, records, playoffs, agents and rules stay.
void EraseTeams(Session& session);

}  // namespace huddle
