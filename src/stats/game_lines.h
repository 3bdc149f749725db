#pragma once
// Game by game: a team's games of the league season as "SCORES" lists them, one player's line of
// each game read from the game's box file, and the texts of the game-log lines (rushing,
// receiving, passing, defence) that the player card and the game-log window show.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/score_records.h"
#include "model/player_records.h"
#include "model/team_slots.h"
#include "season/report_output.h"

namespace huddle {

inline constexpr const char* kGameLogReportKind = "GAMELOGS";

// The kinds of game-log line, as the log's tabs order them.
enum GameLogTab : int {
  kRunLogTab = 0,
  kRecLogTab = 1,
  kPassLogTab = 2,
  kDefLogTab = 3,
};
inline constexpr std::array<const char*, 4> kGameLogTabCaptions = {"Run", "Rec", "Pass", "Def"};

// Every record of "SCORES" in `leagueFolder`, in file order; the count is the file length / 40
// rounded to the nearest whole number. A missing file has none.
std::vector<ScoreRecord> ReadScores(const std::filesystem::path& leagueFolder);

// The game record r (from 1) belongs to: two records per game, Int(r / 2 + 0.5).
int ScoreGameNumber(int64_t r);

// One game of a team: the game number (which also names its box file), whether the team was at
// home, and the box format of the game.
struct TeamGame {
  int GameNumber = 0;
  bool Home = false;
  int BoxFormat = 0;
};

// The games of team `team` (location): its own records of `scores`, in file order, with no limit
// on their number.
std::vector<TeamGame> TeamGames(const std::vector<ScoreRecord>& scores, int team);

// Player `player`'s line of `game` from its box file in `leagueFolder`, at the place the game's box
// format gives; zeros for a text box score, a missing file or a place outside 1..75.
StatLine TeamGameLine(const std::filesystem::path& leagueFolder, const TeamGame& game, int player);

// The heading of the log's line column for tab `tab`.
std::string GameLogHeading(int tab);
// The line of one game.
std::string GameLogLine(int tab, const StatLine& game);
// The totals line from the league-season line (a few widths differ from a game's line).
std::string GameLogTotals(int tab, const StatLine& season);

// A player's log: the line of each game 1..gamesPlayed, nothing where the team has no game of
// that number in "SCORES" or for a player outside 1..75 (the draft's free agent), and the totals.
struct GameLogLines {
  std::vector<std::optional<std::string>> Games;  // game g at [g - 1]
  std::string Totals;
};
GameLogLines BuildGameLogLines(const std::filesystem::path& leagueFolder, int team, int gamesPlayed,
                               int player, const StatLine& season, int tab);

// The game-log window's players: the roster places of slot 1 whose team byte is `team`, ordered
// by their 10-character short names as stored (character codes).
std::vector<int> GameLogPlayers(const TeamSlots& slots, int team);

// The game-log report: the player's first and last name and " Game Logs" ("Game Logs" alone when
// no player is shown), an empty line, then each grid row as column 0, blanks up to print column 3
// and column 1.
Report GameLogReport(const std::string& firstName, const std::string& lastName,
                     const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace huddle
