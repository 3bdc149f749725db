#pragma once

// The season roll-over of the career tools: the league's status figures, the archive of the
// league season into the encyclopedia, random retirements, a random release of players to the
// free-agent pool, and the driver that runs the chosen steps in their fixed order and reports
// every player taken off a roster ("Career Changes:").

#include <filesystem>
#include <string>
#include <vector>

#include "common/dice.h"
#include "common/session.h"
#include "model/player_records.h"
#include "model/team_record.h"
#include "offseason/career_staging.h"
#include "offseason/rookies.h"

namespace huddle {

// The four figures of the league status.
struct CareerStatus {
  int Teams = 0;            // locations with a city
  int64_t GamesPlayed = 0;  // Int("SCORES" length / 80 + 0.5): two 40-byte score records per game
  int64_t FreeAgents = 0;   // agents of "AGENTS" still available (team byte 255)
  int UnplayedGames = 0;    // schedule games of status "N" or "U"
};

// Reads the status from the league folder; loads the schedule into the session.
CareerStatus CareerStatusOf(Session& session);

// The captions of the four status labels.
std::string TeamsCaption(const CareerStatus& status);
std::string GamesCaption(const CareerStatus& status);
std::string UnplayedGamesCaption(const CareerStatus& status);
std::string FreeAgentsCaption(const CareerStatus& status);

// One report line: the club's 3-character abbreviation, a space, the 20-character full name as
// stored and the suffix (" Retired" or " Free Agent").
std::string CareerChangeLine(const TeamRecord& team, const PlayerRecord& player, std::string_view suffix);

// The report: "Career Changes:", an empty line, then the lines sorted by character code in two
// columns of h = Int(n / 2 + 0.5) rows, the second column starting at column 40.
std::vector<std::string> CareerChangesReport(std::vector<std::string> changes);

// Appends the league season of every club to the encyclopedia archive in `archiveFolder`: one
// entry for each of the 75 roster places, occupied or not, in location order. An entry is the
// place's seven records as loaded, its salary field carrying the club's season year; the roster
// files keep the real salaries.
void CareerEnc(Session& session, const std::filesystem::path& archiveFolder);

// Whether a player on a club retires this off-season, by age and offensive position.
bool Retires(const PlayerRecord& player, Dice& dice);
// Whether a player is released when `share` (1..20) x 5 per cent of every roster is offered.
bool Released(const PlayerRecord& player, int share, Dice& dice);

// Rewrites the roster file of `team` with only the players whose team byte is `team`, packed from
// the first place, in one replacement of the file.
void WritePackedRoster(const std::filesystem::path& leagueFolder, int team,
                       const std::vector<PlayerRecords>& players);

// Random retirements over every club; each retired player adds a line to `changes`.
void RetirePlayers(Session& session, std::vector<std::string>& changes);

// Discards the old free-agent pool, then releases about `share` x 5 per cent of every roster into
// a new one; each released player adds a line to `changes`.
void FreeAgents(Session& session, std::vector<std::string>& changes, int share);

// The steps chosen in the window.
struct CareerChoices {
  bool Encyclopedia = false;  // archive the league season
  bool Reset = false;         // reset the league statistics
  bool Age = false;           // age every player a year
  bool Retire = false;        // random retirements
  int FreeAgentShare = 0;     // 0 none, k = 1..20: release 5 x k per cent
  int RookieBatches = 0;      // 0 none, k = 1..10: 50 x k rookies
};

struct CareerRun {
  bool Ran = false;  // false when a question was answered No
  std::vector<std::string> Changes;
};

// The roll-over: asks "Execute Career Tools?" and, with unplayed games, whether to go on; runs the
// chosen steps in their fixed order (archive, reset, aging, retirements, release, rookies), each
// whatever the earlier ones found, and publishes the "CAREER" report. `archiveFolder` holds the
// encyclopedia archive. The steps work on a staging copy of the league folder (and of the archive
// when it is written), swapped in at the end (career_staging.h); an error on the way leaves the
// league and the archive as they were. `progress` hears of every file copied, step run and move.
CareerRun BeginCareerTools(Session& session, const CareerChoices& choices, int unplayedGames,
                           const NameTables& names, const std::filesystem::path& archiveFolder,
                           CareerProgress* progress = nullptr);

}  // namespace huddle
