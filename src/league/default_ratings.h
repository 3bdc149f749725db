#pragma once

// Default ratings of a team's players, worked out from their real-life lines, their places in the
// base lineups (offensive and defensive formation 1) and team, opponent and league averages the
// user gives: the groups of the "Calculate Default Ratings" window, and the league averages it
// leaves in "LEAGUE.DAT".

#include <array>
#include <filesystem>
#include <string>

#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// The ten averages of the window's boxes.
struct DefaultRatingsData {
  double TeamRushing = 0;            // team rushing yards per carry
  double TeamSackRate = 0;           // times sacked per 100 passes
  double OppRushing = 0;             // opponents' rushing yards per carry
  double OppCompletionPct = 0;       // opponents' completion per cent
  double OppYardsPerCompletion = 0;  // opponents' yards per completion
  double OppSackRate = 0;            // the team's sacks per 100 opponent passes
  double LeagueRushing = 0;
  double LeagueCompletionPct = 0;
  double LeagueYardsPerCompletion = 0;
  double LeagueSackRate = 0;
};

// The groups the window can rebuild, in the order they run.
enum class RatingGroup {
  Receiver,
  Linemen,
  Defense,
  SkillBlocking,
  ShortYardage,
  Breakaway,
  Audible,
  Pressure,
  RushingStyle,
  Durability,
};
inline constexpr int kRatingGroups = 10;
using RatingGroups = std::array<bool, kRatingGroups>;

inline bool& Chosen(RatingGroups& groups, RatingGroup group) {
  return groups[static_cast<size_t>(group)];
}

// The league boxes' values on opening: the era averages of league 1 in the team's season (a
// season outside 1919..2100 reads 2006).
DefaultRatingsData LeagueAveragesFor(const Tables& tables, int seasonYear);

// An average as the boxes and "LEAGUE.DAT" write it: plain decimal, point, no blanks.
std::string AverageText(double value);

// The data checks of the linemen and defensive groups, when chosen: the message that stops the
// run, or an empty text.
std::string CheckDefaultRatingsData(const TeamSlots& slots, int slot, const DefaultRatingsData& data,
                                    const RatingGroups& groups);

// Runs the chosen groups over roster entries 1..75 of `slot` (the receiver group only over the
// players of `currentTeam`). Call it after the checks passed.
void CalculateDefaultRatings(const Tables& tables, TeamSlots& slots, int slot, int currentTeam,
                             const DefaultRatingsData& data, const RatingGroups& groups);

// Replaces "LEAGUE.DAT" in the league folder: one line of the four league averages (rushing,
// completion per cent, yards per completion, sack rate), comma-separated, ending in CR LF.
void WriteLeagueAverages(const std::filesystem::path& leagueFolder, const DefaultRatingsData& data);

}  // namespace huddle
