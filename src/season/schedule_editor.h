#pragma once

// The schedule editor's operations on the season schedule in memory (League::Schedule,
// 1..ScheduleCount). Nothing here touches "SKED": the window saves, cancels or restores through
// LoadSchedule / SaveSchedule.

#include <string>
#include <vector>

#include "league/league.h"
#include "season/report_output.h"

namespace huddle {

inline constexpr int kLastEditorWeek = 50;  // the editor shows weeks 1..50
inline constexpr int kTeamScheduleWeeks = 25;  // a team's schedule lists weeks 1..25

inline constexpr const char* kScheduleMenuTitle = "Schedule Menu";
inline constexpr const char* kNeedBothTeamsText = "You must select both home and road teams!";
inline constexpr const char* kSameTeamText = "Home and Visiting teams must be different!";
inline constexpr const char* kAfterLastWeekText = "Games after week 30 cannot be saved!";

// A game the editor lists: unplayed, marked to play next or played (not removed).
bool IsListedGame(const ScheduledGame& game);

// Every location with a city, sorted by city name (an exchange sort: equal names keep location
// order).
std::vector<int> SortedScheduleTeams(const League& league);
// Every location with a city, in location order.
std::vector<int> ScheduleTeamsByLocation(const League& league);

// The schedule indexes of the listed games of `week`, in schedule order.
std::vector<int> WeekGames(const League& league, int week);
// The games that count: status "P" or "U" ("N" games are shown but not counted).
int CountedGames(const League& league);
// The count label: the count with a leading space, then " Games".
std::string GameCountText(const League& league);

// "Human" for coach letter "H", "Computer" for any other.
std::string CoachText(const std::string& letter);
// The week grid's score cell: for a played game its score, or "Played" when the league's ticker
// hides scores; empty otherwise.
std::string ScoreCellText(const League& league, const ScheduledGame& game);

// Flips the coach letter of the week grid's column 1 (visitor) or 3 (home) between "C" and "H".
// Returns false for other columns (nothing changes).
bool ToggleCoach(ScheduledGame& game, int column);

// An unplayed game of `week`, both coaches computer, blank score.
ScheduledGame NewScheduledGame(int week, int home, int visitor);

enum class AddGameResult { Added, NeedBothTeams, SameTeam, AfterLastWeek, ScheduleFull };

// Appends an unplayed game of `week` between `home` and `visitor` (0 = no team chosen), both
// coaches computer, and makes it `scheduleGameIndex`. A week after the file's last week is
// refused, since the file could not keep the game.
AddGameResult AddScheduledGame(League& league, int week, int home, int visitor, int& scheduleGameIndex);
// The message of a refused add ("" for Added).
std::string AddGameMessage(AddGameResult result);

// "Remove <visitor> @ <home>?"
std::string RemoveGameQuestion(const League& league, int index);
// Marks the game removed ("E"); it is dropped when the schedule is saved.
void RemoveScheduledGame(League& league, int index);

// Every game of `location` gets the human coach on that team's side; other letters stay.
void SetFavoriteTeam(League& league, int location);
// "&Tools" operations.
void RemoveAllGames(League& league);
void SetAllCoaches(League& league, const std::string& letter);
// Every game, removed ones included, becomes unplayed with a blank score.
void EraseAllScores(League& league);

// One row of a team's schedule.
struct TeamScheduleRow {
  int week = 0;
  std::string opponent;  // "@" + home city away, four blanks + visitor city at home; at most 17
  std::string score;
};
std::vector<TeamScheduleRow> TeamSchedule(const League& league, int location);

// The printed schedule ("SCHEDULE"): the league name + " Schedule", an empty line, then per week
// 1..50 its games and an empty line.
Report ScheduleReport(const League& league);

}  // namespace huddle
