#pragma once

// The game window's statistics and lineup tabs, as data: the unit rating sums over the lineup
// grids, the grids' rows (or the special-team roles during a kick), the skill players' game lines,
// the team statistics box, the usage status of the skill players and the scoreboard's yard lines.
// The window puts the view on its controls.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "teams/usage_outlook.h"

namespace huddle {

struct Game;
struct Session;

// The four unit labels over a side's lineup grid. The offence shows Run and Pass; the defence all
// four (Pass holds its "Sack:" caption, Sack its "Pass:" caption, as the labels are named).
struct UnitLabelsView {
  std::string Run;            // TeamRunLabel
  std::string Pass;           // TeamPassLabel
  std::string Sack;           // TeamSackLabel
  std::string Overall;        // TeamOverallDefenseLabel
  bool DefenseShown = false;  // TeamSackLabel and TeamOverallDefenseLabel visible
};

// The unit sums of both sides for the formations on the field (offence OffenseFormation of
// OffenseSide, defence DefenseFormation of DefenseSide). A player out of position counts half;
// every sum is cut to a whole number toward minus infinity except the overall defence.
std::array<UnitLabelsView, 3> GradeLineupUnits(const Session& session);

// The phases in which the lineup grid lists the special-team roles instead of the lineup.
bool KickRolesPhase(const std::string& playPhase);

// A rating as the grids show it: the number (a half as ".5"), above 10 "10+".
std::string LineupRatingText(double rating);

// One side's lineup grid. Rows 1..11 are the slots (column 0 the position, column 1 the last name
// and the key rating); in a kick phase rows 1..9 of column 0 hold the role holders instead and
// the grid has five columns, column 0 as wide as the grid. Row 0, column 1 holds the nickname.
struct LineupGridView {
  bool KickRoles = false;
  std::array<std::array<std::string, 2>, 12> Cells{};  // [row][column]
  // Colours 0xBBGGRR: the cells' background and text; the header row takes them reversed.
  uint32_t CellBack = 0;
  uint32_t CellFore = 0;
};
LineupGridView LineupGridRows(const Session& session, int side);

// The "Stats" tab's lines of a side: the header and one line for each of slots 1..6 of the
// side's offensive lineup (OffenseFormation with the ball, else formation 1).
std::vector<std::string> SkillPlayerStatLines(const Session& session, int side);

// The usage status of one figure of a player (kind 0 carries, 1 receptions, 2 pass attempts):
// "*" per over-use level 1..3; else "Ok-n" with the count n left before the next limit ("Ok-1"
// at 1 or below and when the real-life figure is 0), "Ok-0" past all three limits, "Ok" with both
// usage rules off.
std::string UsageStatusText(const UsageOutlookInput& input, size_t kind, uint8_t overuseLevel);

// One side's usage grid: row 0 the trimmed city, "Run", "Rec", "Pass"; rows 1..6 the skill slots.
struct UsageGridView {
  std::array<std::array<std::string, 4>, 7> Cells{};
};
UsageGridView UsageGridRows(const Session& session, int side);

// "Run 104   Pass 196   Tot 300": the side's rushing, net passing and total yards.
std::string ScoreBoardStatText(const Game& game, int side);

// Everything the tabs show after one DisplayLineupTab.
struct LineupTabView {
  bool Shown = false;       // false in quick play: nothing changes
  bool UsageShown = false;  // the usage grids are filled only once the game is under way
  int Tab = 0;              // the tab to select (LineupTabChoice)
  int BallSide = 1;         // the scoreboard's ball goes beside this side's label
  std::array<UnitLabelsView, 3> Units{};
  std::array<LineupGridView, 3> Grids{};
  std::array<std::string, 3> TeamCity;  // ScreenTabTeamLabel
  std::array<std::vector<std::string>, 3> StatLines;
  std::vector<std::string> BoxLines;
  std::array<UsageGridView, 3> Usage{};
  std::array<std::string, 3> ScoreBoardStats;
};

// The lineup tab's entry: composes the view and settles what it settles in the game (DefenseSide
// opposite OffenseSide, PlayHistoryIndex raised to 1). Nothing in quick play.
LineupTabView DisplayLineupTab(Session& session);

// The fixed legend of the "Usage" tab.
inline constexpr std::array<const char*, 4> kUsageLegend = {
    "   * Mild Usage Penalty", "  ** Moderate Usage Penalty", " *** Major Usage Penalty",
    "Ok - Penalties apply when # reached."};

}  // namespace huddle
