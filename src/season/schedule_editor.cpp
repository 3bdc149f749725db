/*
 * Keeps the league's schedule for an editor: listing teams and games, adding and removing games,
 * setting who coaches, and producing a team's schedule and the full report. Games sit in one array
 * used from index 1 to the schedule count, in the order they were added rather than by week, so
 * each view scans the whole range. Removing a single game only changes its status letter, which
 * keeps the indexes held by callers valid. The status letter then decides which games a list, the
 * count or the report takes in.
 */
#include "season/schedule_editor.h"

#include <utility>

#include "common/fixed_text.h"
#include "league/schedule.h"

namespace huddle {

namespace {

// A location outside the range gives an empty name instead of an array access, and an empty name
// is also how the code recognises an unused location.
std::string City(const League& league, int location) {
  if (location < 1 || location > kTeamLocations) return {};
  return std::string(RTrim(league.CityNames[static_cast<size_t>(location)]));
}

// Indexes start at 1 and are not checked here; callers keep them within 1 to the schedule count.
ScheduledGame& At(League& league, int index) { return league.Schedule[static_cast<size_t>(index)]; }
const ScheduledGame& At(const League& league, int index) { return league.Schedule[static_cast<size_t>(index)]; }

bool Status(const ScheduledGame& game, const char* status) { return Trim(game.SkedStatus) == status; }

}  // namespace

// Removed games carry "E" and are left out. "N" games are listed here, though they do not enter
// the game count.
bool IsListedGame(const ScheduledGame& game) {
  return Status(game, "U") || Status(game, "P") || Status(game, "N");
}

std::vector<int> ScheduleTeamsByLocation(const League& league) {
  std::vector<int> teams;
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!City(league, location).empty()) teams.push_back(location);
  }
  return teams;
}

// Compares the names byte by byte, so capitals sort before small letters. The result holds
// locations, not names.
std::vector<int> SortedScheduleTeams(const League& league) {
  std::vector<int> teams = ScheduleTeamsByLocation(league);
  for (size_t p = 0; p < teams.size(); ++p) {
    for (size_t q = p + 1; q < teams.size(); ++q) {
      if (City(league, teams[q]) < City(league, teams[p])) std::swap(teams[p], teams[q]);
    }
  }
  return teams;
}

// Returns schedule indexes, not positions within the week, so a row can be passed straight on to
// the functions that take an index.
std::vector<int> WeekGames(const League& league, int week) {
  std::vector<int> rows;
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    const ScheduledGame& game = At(league, i);
    if (game.SkedWeek == week && IsListedGame(game)) rows.push_back(i);
  }
  return rows;
}

int CountedGames(const League& league) {
  int count = 0;
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    const ScheduledGame& game = At(league, i);
    if (Status(game, "P") || Status(game, "U")) ++count;
  }
  return count;
}

std::string GameCountText(const League& league) { return " " + std::to_string(CountedGames(league)) + " Games"; }

// Only "H" means human; a blank or any other letter reads as the computer.
std::string CoachText(const std::string& letter) { return Trim(letter) == "H" ? "Human" : "Computer"; }

// Only played games fill the cell, and with the ticker rule on "Y" the score itself is withheld
// behind "Played".
std::string ScoreCellText(const League& league, const ScheduledGame& game) {
  if (!Status(game, "P")) return {};
  if (Trim(league.LeagueRules.TenMinuteTicker) == "Y") return "Played";
  return game.SkedScore;
}

// Column 1 is the visitor's coach and column 3 the home coach; any other column changes nothing
// and returns false. A letter other than "H", blank included, turns into "H".
bool ToggleCoach(ScheduledGame& game, int column) {
  std::string* letter = column == 1 ? &game.SkedVisitorCoach : column == 3 ? &game.SkedHomeCoach : nullptr;
  if (letter == nullptr) return false;
  *letter = Trim(*letter) == "H" ? "C" : "H";
  return true;
}

ScheduledGame NewScheduledGame(int week, int home, int visitor) {
  ScheduledGame game;
  game.SkedStatus = "U";
  // Week and teams are kept in one byte each, so values above 255 would wrap.
  game.SkedWeek = static_cast<uint8_t>(week);
  game.SkedHome = static_cast<uint8_t>(home);
  game.SkedHomeCoach = "C";
  game.SkedVisitor = static_cast<uint8_t>(visitor);
  game.SkedVisitorCoach = "C";
  game.SkedScore = "     ";
  return game;
}

// The first failed test decides the answer: with both teams 0 the result is the missing team, not
// the same team. The index argument is written only on success, so the caller's selection survives
// a refusal.
AddGameResult AddScheduledGame(League& league, int week, int home, int visitor, int& scheduleGameIndex) {
  if (home == 0 || visitor == 0) return AddGameResult::NeedBothTeams;
  if (home == visitor) return AddGameResult::SameTeam;
  if (week > kLastScheduleWeek) return AddGameResult::AfterLastWeek;
  if (league.ScheduleCount >= kMaxScheduledGames) return AddGameResult::ScheduleFull;
  // The count is raised first because the array is used from 1: with 12 games the new one takes
  // index 13.
  const int index = ++league.ScheduleCount;
  At(league, index) = NewScheduledGame(week, home, visitor);
  scheduleGameIndex = index;
  return AddGameResult::Added;
}

std::string AddGameMessage(AddGameResult result) {
  switch (result) {
    case AddGameResult::NeedBothTeams:
      return kNeedBothTeamsText;
    case AddGameResult::SameTeam:
      return kSameTeamText;
    case AddGameResult::AfterLastWeek:
      return kAfterLastWeekText;
    case AddGameResult::ScheduleFull:
      return "The schedule holds " + std::to_string(kMaxScheduledGames) + " games and cannot take more!";
    case AddGameResult::Added:
      break;
  }
  return {};
}

std::string RemoveGameQuestion(const League& league, int index) {
  const ScheduledGame& game = At(league, index);
  return "Remove " + City(league, game.SkedVisitor) + " @ " + City(league, game.SkedHome) + "?";
}

void RemoveScheduledGame(League& league, int index) {
  if (index < 1 || index > league.ScheduleCount) return;
  // The record stays in place and the count does not drop, so later games keep their indexes. A
  // removed game therefore still takes up room against the schedule's limit.
  At(league, index).SkedStatus = "E";
}

// Only switches coaches to human; the letters of a former favorite's games are not set back.
void SetFavoriteTeam(League& league, int location) {
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    ScheduledGame& game = At(league, i);
    if (game.SkedHome == location) game.SkedHomeCoach = "H";
    if (game.SkedVisitor == location) game.SkedVisitorCoach = "H";
  }
}

// The records themselves are not cleared, but every loop here ends at the count, and new games
// overwrite them from index 1.
void RemoveAllGames(League& league) { league.ScheduleCount = 0; }

void SetAllCoaches(League& league, const std::string& letter) {
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    At(league, i).SkedHomeCoach = letter;
    At(league, i).SkedVisitorCoach = letter;
  }
}

void EraseAllScores(League& league) {
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    At(league, i).SkedStatus = "U";
    At(league, i).SkedScore = "     ";
  }
}

std::vector<TeamScheduleRow> TeamSchedule(const League& league, int location) {
  std::vector<TeamScheduleRow> rows;
  for (int week = 1; week <= kTeamScheduleWeeks; ++week) {
    // Going week by week puts the rows in week order, with games of the same week in schedule
    // order.
    for (int i : WeekGames(league, week)) {
      const ScheduledGame& game = At(league, i);
      std::string opponent;
      if (game.SkedVisitor == location) {
        opponent = "@" + City(league, game.SkedHome);
      } else if (game.SkedHome == location) {
        opponent = "    " + City(league, game.SkedVisitor);
      } else {
        continue;
      }
      // The cut to 17 characters includes the prefix, so a home game keeps 13 characters of the
      // visitor's city and an away game 16 of the host's.
      rows.push_back({week, opponent.substr(0, 17), game.SkedScore});
    }
  }
  return rows;
}

Report ScheduleReport(const League& league) {
  Report report{"SCHEDULE", {}};
  report.lines.push_back(std::string(Trim(league.LeagueRules.LeagueName)) + " Schedule");
  report.lines.emplace_back();
  for (int week = 1; week <= kLastEditorWeek; ++week) {
    for (int i = 1; i <= league.ScheduleCount; ++i) {
      const ScheduledGame& game = At(league, i);
      // Leaves out only removed games, a looser test than the week lists use, so a game with an
      // unknown status is still printed.
      if (game.SkedWeek != week || Status(game, "E")) continue;
      report.lines.push_back(" " + std::to_string(week) + "  " + City(league, game.SkedVisitor) + " @ " +
                             City(league, game.SkedHome) + "  " + FixedText(game.SkedScore, 5));
    }
    // Every week ends with an empty line, even one without games.
    report.lines.emplace_back();
  }
  return report;
}

}  // namespace huddle
