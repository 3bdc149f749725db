#pragma once
// The player card's content: the header texts, the statistics tables of every season line, the
// frame of the game log and the play analysis of one player held in a team slot. The window
// (teams/ui/player_card_window.h) only places these texts; everything it shows is decided here.
//
// Tables are fixed-pitch text lines, heading first, composed in memory: each becomes one grid of
// one column.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_file.h"
#include "league/rules_record.h"
#include "model/team_slots.h"
#include "stats/game_lines.h"

namespace huddle {

// The free agent that the draft window puts in a slot's scratch place.
inline constexpr int kCardAgentPlace = 76;

// Tabs of the statistics tab control.
enum CardStatTab : int {
  kOffenseStatTab = 0,
  kReturnsStatTab = 1,
  kKickingStatTab = 2,
  kPuntingStatTab = 3,
  kDefenseStatTab = 4,
  kAnalysisStatTab = 5,
};
inline constexpr std::array<const char*, 6> kCardStatTabCaptions = {"Offense", "Returns", "Kicking",
                                                                    "Punting", "Defense", "Play Analysis"};

// Tabs of the game-log tab control: the kinds of game-log line.
inline constexpr const auto& kCardLogTabCaptions = kGameLogTabCaptions;

// Everything the header of the card shows; texts in the records' bytes (Windows-1252).
struct CardHeader {
  std::string title;  // window title; the free agent's is his full name
  std::string name;   // NAMELABEL
  bool freeAgent = false;
  // NAMELABEL's colours (0xBBGGRR as stored); the free agent's are white on red.
  int32_t nameForeColor = 0;
  int32_t nameBackColor = 0;
  std::string city;
  std::string nickname;
  std::string contract;
  std::string year;
  std::string positions;
  std::string special;
  // The rating labels, by the control names of the card.
  std::string runBlock, passBlock, runStyle, shortYardage, breakaway, keyed, pressure, audible, receiving,
      doubled, runDefense, passDefense, passRush, overall, age, durability, kickDistance, kickReturnAllow,
      value;
  // The photo file to load; nothing for the free agent or a name that cannot be a file in the folder.
  std::optional<std::filesystem::path> photo;
};

// The header of player `player` (1..76) of slot `slot`; photos are looked for in `photoFolder`.
CardHeader BuildCardHeader(const TeamSlots& slots, int slot, int player,
                           const std::filesystem::path& photoFolder);

// The steps of the card's activation that change the player: his overall defence is recomputed
// and stored.
void ActivateCardPlayer(TeamSlots& slots, int slot, int player);

// The statistics tab the card opens on, by the player's positions.
int DefaultStatTab(const PlayerRecord& player);

// The game-log tab the card opens on: by the roster view the caller was showing (its caption;
// empty when the caller has none), else by the player's offensive position.
int DefaultLogTab(const PlayerRecord& player, std::string_view rosterViewCaption);

// One player-list entry: last name, a blank and the first non-empty of his positions.
std::string CardListEntry(const TeamSlots& slots, int slot, int player);

// The player list that callers other than the roster window hand over: the team's players in the
// roster grid's alphabetical view.
std::vector<int> AlphaPlayerList(TeamSlots& slots, int slot, int team, const RulesRecord& rules);

// One text grid: which grid, its column width in twips, heading and rows.
struct CardTable {
  int grid = 0;  // STATgrid 0..6, or AnalGrid 1..3
  int columnWidth = 0;
  std::vector<std::string> lines;  // line 0 is the heading row
};

// The statistics grids of tab `tab` (0..4): the "Games" (5) and "Misc" (6) grids, the tab's own
// tables (1..4) and "Fumbles" (0). Lines shown: "Real", "Computer" and, in a game, "Game".
// Nothing on the analysis tab.
std::vector<CardTable> StatisticsTables(const TeamSlots& slots, int slot, int player, int tab, bool inGame);

// The card's own passer rating of one line: the four parts scaled by 16.666.
double CardPasserRating(const StatLine& line);

// The three play-analysis tables (AnalGrid 1..3) of the league season; nothing for player 0.
std::vector<CardTable> AnalysisTables(const TeamSlots& slots, int slot, int player);

// The passer rating of an analysis slot (attempts, completions, yards, touchdowns, interceptions),
// scaled by 100 / 6.
double SlotPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions);

// The game log's frame: the heading of the tab, the row labels ("1".."n" and " T") and the number
// of rows, heading included. The lines themselves come from BuildGameLogLines.
struct CardLogFrame {
  std::string heading;
  int rows = 0;
  std::vector<std::string> labels;  // by row; row 0 empty
};
CardLogFrame BuildLogFrame(int logTab, int gamesPlayed, int player);

// The slot the game log reads (its games played and the totals' season line): outside a game
// always slot 1, where callers outside a game put the player.
int CardLogSlot(int slot, bool inGame);

// Reads agent `agent` of "AGENTS" in `folder` into the scratch place of slot `slot`: his player
// record, both season lines, the breakdowns, ratings and depth chart. An agent past the end of the
// file reads as zeros.
void ReadAgentIntoSlot(const std::filesystem::path& folder, TeamSlots& slots, int slot, int agent);

}  // namespace huddle
