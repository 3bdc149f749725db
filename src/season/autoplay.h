#pragma once
// Automatic play of the season's scheduled games: which week the window shows, the rows of its
// week grid, marking games and choosing coaches, the standings below the grid, and Play, which
// starts the lowest marked game. A game between two computer coaches at a speed other than
// "REGULAR" is played straight through by the session's game player; the window's timer then
// starts the next one (the chain). Any other game is handed to the game window.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boxscore/box_text_file.h"
#include "league/league.h"
#include "season/league_reports.h"
#include "season/schedule_editor.h"

namespace huddle {

struct Session;

// The window's own state between events.
struct AutoplayState {
  std::vector<int> WeekGridGames;   // row r (1..) of the week grid shows Schedule[WeekGridGames[r - 1]]
  std::string PlayFromTimer = "N";  // "Y" once the timer has started Play
};

// Plays the game prepared in the session (`GameTeams`, `SideController`, `ScheduleGameIndex`,
// `LeagueGame` "Y") from kickoff to its end, the league game end included (the schedule entry then
// reads "P" with its score, leaders and box number).
using ScheduledGamePlayer = std::function<void(Session&)>;

inline constexpr int kAutoplayLastWeek = 50;
inline constexpr int kWeekGridColumns = 9;
inline constexpr const char* kTickerAsterisks = "*****************************";

// What the main window's scheduled-games command does before the window opens (and reads the
// schedule): a game end that the program's death interrupted is finished first, then the team
// slots emptied, no quick play, the computer coaching neither side alone, the game state
// initialised.
void PrepareScheduledGames(Session& session, uint64_t seed);

// Finishes a game end that the program's death interrupted in the league folder (so the game
// counts whole, or, when its journal was cut short, is still to be played), then reopens the
// games that an older, unjournalled game end left half recorded (ReopenHalfRecordedGames).
// Returns the message to show; empty when there was nothing to do.
std::string FinishInterruptedGame(const std::filesystem::path& leagueFolder);

// Schedule entries read "P" with a game number whose two "SCORES" records are missing (beyond the
// file's end, or the number's records are another game's, the number given twice): such a game
// died after its schedule entry was saved and before its records, so it never reached the clubs'
// files. Each becomes "N" again, without score or number, to be played again. Returns how many.
int ReopenHalfRecordedGames(const std::filesystem::path& leagueFolder);

// The week the window opens on: the lowest week with a game "U" or "N"; else the highest week of
// any game; 1 for an empty schedule.
int AutoplayActivationWeek(const League& league);

// The week grid: the heading row, then one row per game of WeekGames.
using WeekGridRow = std::array<std::string, kWeekGridColumns>;
WeekGridRow WeekGridHeading();
WeekGridRow WeekGridGameRow(const League& league, int game, bool ticker);
// "Play Next", "Unplayed", "Played 24-17" ("Played" alone under the ten-minute ticker).
std::string AutoplayStatusText(const ScheduledGame& game, bool ticker);

// Marking; nothing is saved until Play, Pause or Cancel.
void SelectWeek(League& league, const std::vector<int>& games);    // listed "U" become "N"
void UnselectWeek(League& league, const std::vector<int>& games);  // listed "N" become "U"
void SelectAllGames(League& league);                               // every "U" becomes "N"
void UnselectAllGames(League& league);                             // every "N" becomes "U"

// A click in the week grid on `game`, by column: 0 toggles the status ("N" to "U", "P" refused,
// anything else to "N"), 2 and 4 the visitor's and the home coach of an unplayed game, any other
// column asks for the box score.
enum class GridClick { Changed, Unchanged, AlreadyPlayed, BoxScore };
GridClick ClickWeekGrid(League& league, int game, int column);

// The standings under the grid.
struct AutoplayStanding {
  int Won = 0;
  int Lost = 0;
  int Tied = 0;
  double Value = -99;  // -99 for a free location
  int Division = 0;    // 0 for a free location
};
// Per location 1..192 (element 0 unused): a team with more than 25 (or fewer than 0) games shows
// 0-0-0; the value is the standing key.
std::vector<AutoplayStanding> AutoplayStandings(const LeagueTeams& league, int rulesYear);
// The first division of a standings tab (tab 2 shows divisions 11..16, as its caption says).
int FirstDivisionOfTab(int tab);
// The 13 x 24 cells of a tab: per division of the tab (group g at column 4g) its name and two
// blanks, then its teams one per row, by value (location order under the ten-minute ticker), city
// and two blanks, W, L, T (blank under the ticker). Row 0 of every group reads "  W", "   L",
// "   T". An empty division name becomes "  Division" in `divisions` itself.
inline constexpr int kStandingsRows = 13;
inline constexpr int kStandingsColumns = 24;
using StandingsCells = std::array<std::array<std::string, kStandingsColumns>, kStandingsRows>;
StandingsCells AutoplayStandingsCells(const LeagueTeams& league, DivisionNameList& divisions, int rulesYear,
                                      bool ticker, int tab);

// The marked game with the lowest index; 0 when there is none.
int NextMarkedGame(const League& league);

// What Play did.
enum class AutoplayResult {
  NothingMarked,   // "No games are marked to play"
  AllPlayed,       // "All requested games have been played."
  QuickGamePlayed, // the chain goes on at the next tick
  GameWindowGame,  // a game with a human coach (or at "REGULAR" speed): the chain stops here
  MassRunEnded,    // nothing left while a developer run plays en masse
  GameNotFinished, // the game player failed or left the game unplayed: the chain stops
};

// Play (the button, or the timer with PlayFromTimer "Y"): saves the marks, then starts the lowest
// marked game. A quick game is played by `play` through QuickAutoLoadAndPlay.
AutoplayResult AutoplayPlay(Session& session, AutoplayState& state, const ScheduledGamePlayer& play);

// The quick game: the chain stays armed and `play` plays the game (the flags of a game without
// the window, both sides computer-coached, are the player's); afterwards the window shows the
// week of the game just played.
void QuickAutoLoadAndPlay(Session& session, const ScheduledGamePlayer& play);

// One timer tick: when the chain is armed it is disarmed and, unless paused, Play runs. Returns
// whether Play ran.
bool AutoplayTick(Session& session, AutoplayState& state, const ScheduledGamePlayer& play,
                  AutoplayResult* result = nullptr);

// Pause keeps the marks on disk; Cancel turns every "N" back into "U" and saves.
void AutoplayPause(Session& session);
void AutoplayCancel(Session& session);

// The box score of a played game as the grid's click shows it: its box file's text areas (the
// layout by the entry's version), or the message to show instead.
GameBoxText AutoplayBoxScore(const std::filesystem::path& leagueFolder, const ScheduledGame& game);

}  // namespace huddle
