#pragma once

// The human offence's call box as views the game window applies: the box itself (field-goal
// chance, punt and computer buttons, audible, the enabled play labels, the "Opponent" what-if
// lists, the player labels), the play list of one play label (the six players with what the play
// brings with each) and the play list of one player label (the plays that suit him). The lists run
// the play engine's formulas in estimate mode; every build leaves the game as it found it except
// the call variables each function names, and its draws come from the session's show dice, so
// opening lists never changes a later draw of the game.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace huddle {

struct Session;
struct StatLine;

inline constexpr int kPlayLabels = 48;
inline constexpr int kPlayerLabels = 6;

// The caption of play label 0..47: its two-digit key code and the play's name.
const std::string& PlayLabelCaption(int label);
// True for the run labels (0..15 and 40..42).
bool IsRunLabel(int label);

// What a play label calls, by the key word of its caption (" 21 Sweep-L" gives "SWEEP-L").
struct OffensePlay {
  std::string KeyWord;
  std::string PlayCall;   // "TRICK PASS" sets its call by the passer's position
  std::string Direction;  // runs: "L", "R", "STRONG" (the strong side), "WEAK" (the other)
  std::string Route;      // passes
  std::string LongName;
};
const OffensePlay& OffensePlayOfLabel(int label);
// Sets the call of play label `label` for the player in formation slot `slot` as BallCarrier:
// PlayCall, and RunDirection (runs) or PassRoute (passes); the trick pass makes him the passer
// with the call of his slot's position ("RBPASS", "WRPASS", "TEPASS", "PASSTOQB").
void SetPlayLabelCall(Session& session, int label, int slot);

// ---- The box ------------------------------------------------------------------------------

struct OffensePlayerLabel {
  std::string Caption;
  bool Bold = false;
  std::string ToolTip;
};

// The "Opponent" what-if lists (entries and selections) and the special formations.
struct OpponentLists {
  std::vector<std::string> Formations;  // CheckDplatList
  std::vector<std::string> Calls;       // CheckDefenseList
  std::vector<std::string> Coverages;   // CheckCoverageList
  std::vector<std::string> LinePlays;   // CheckDefLineList
  std::vector<std::string> Blitzers;    // CheckBlitzList
  int FormationSelected = 0;
  int CallSelected = 0;
  int CoverageSelected = 0;
  int LinePlaySelected = 0;
  int BlitzSelected = 0;
};

struct OffenseCallBoxView {
  // Field goal: a caption and tool tip only when the chance was estimated (scrimmage calls);
  // otherwise the button keeps its texts.
  bool FieldGoalEnabled = true;
  std::optional<std::string> FieldGoalCaption;
  std::optional<std::string> FieldGoalToolTip;
  bool PuntEnabled = true;
  bool ComputerEnabled = true;
  bool AudibleVisible = false;
  bool AudibleEnabled = true;
  bool AudibleChecked = false;
  std::string AudibleCaption;
  // "Defense Is Showing.." during an audible.
  bool AudiblePanelShown = false;
  std::vector<std::string> AudiblePanelLines;
  bool NoScrambleChecked = false;
  bool HeadObChecked = false;
  bool PlayActionEnabled = true;
  std::string Nickname;
  std::array<bool, kPlayLabels> LabelEnabled{};
  OpponentLists Opponent;
  std::vector<std::string> SpecialFormations;
  int SpecialFormationSelected = 0;
  std::array<OffensePlayerLabel, kPlayerLabels + 1> Players;  // 1..6
  int32_t ForeColor = 0;                                      // 0xBBGGRR
  int32_t BackColor = 0;
};

// Builds the box for the offensive call now open (PlayPhase "OFFENSE" or "EXTRAPOINTOFFENSE").
// Leaves in the game: the held defence (ShownDefenseFormation, HeldDefenseCall, HeldCoverageType,
// HeldCoverageDepth), TeamSlot = OffenseSide, the field-goal estimate's FieldGoalDistance,
// FieldGoalDefense, FieldGoalChance and an empty FieldGoalOutcome, BoxForeColor / BoxBackColor,
// and EstimateMode 1.
OffenseCallBoxView BuildOffenseCallBox(Session& session);

// The chance a kicker's real season gives a field goal: made / attempted, 0.2 with one attempt or
// none (as the kick itself rates him).
double RealFieldGoalRate(int attempts, int made);

// ---- The play lists -----------------------------------------------------------------------

struct PlayListView {
  std::string Title;   // PlayListLabel
  std::string Header;  // PlayListHeader
  std::vector<std::string> Lines;
  std::vector<std::string> Details;  // PlayListDetail of each line (same order as Lines)
  std::string BottomText;            // PlayListBottomLabel
  std::string HelpText;              // PlayHelpLabel
  // The player list only: "+" for the basic list, "-" for the expanded one; the photo panel
  // (shown when the league's pre-play analysis is off) with the photo to show, the uniform number
  // when no photo is shown, and the printed season lines.
  std::string ExpandedMark;
  bool PhotoPanelShown = false;
  std::optional<std::filesystem::path> Photo;
  std::string NumberText;
  std::vector<std::string> PanelLines;
};

// The six players of the formation's slots 1..6 with play label `label` (0..47). Leaves the
// label's call (PlayCall, PassRoute, RunDirection), BallCarrier / BallCarrierSlot at slot 6,
// Passer, PlayerRushAverage, the estimators' ResultColumnText, CompletionChance,
// EstimatedYardsPerCatch and PlayListDetail / PlayListCount, TeamSlot 3 and EstimateMode 1.
PlayListView FillOffensePlayList(Session& session, int label);

// The plays of the player in slot PickedPlayerSlot (1..6; another value counts as 1), basic or
// expanded by the program settings' ExpandedPlayList. Leaves BallCarrier = him, Passer, the last
// estimate's call variables and results, KickDistance (quarterbacks), FumbleChancePct,
// PlayListDetail / PlayListCount, TeamSlot 3 and EstimateMode 1.
PlayListView FillPlayerPlayList(Session& session);

// The punt box: three punts with the punter's distance and the returner's expected return, the
// fake run (the punter running, from his real rushing average) and the fake pass, and
// "Intentional Delay" when the clock was running ("N"). Leaves PlayCall, RunDirection, PassRoute,
// Passer and BallCarrier (the punter), PlayerRushAverage, EraYear / EraLeague, ReturnYards,
// KickDistance, the estimators' results and PlayListDetail / PlayListCount, EstimateMode 1.
PlayListView BuildPuntBox(Session& session);
// The return the punt box expects of the defence's returner: his real punt-return average (3
// without returns), plus the punter's real return yards allowed per return less 8 (less 6 up to
// rules year 1959), 7 more against an offence of a season before 1945 and 7 less for a defence of
// one, never below 0.
double ExpectedPuntReturn(const StatLine& returner, const StatLine& punter, int rulesYear, int offenseYear,
                          int defenseYear);

// ---- Pop-up placement (twips of the offence frame) -----------------------------------------

// The play list of a play label: centred under the label, at least 1 from the left; a box that
// would pass the frame's right edge is moved to 100 inside it.
int PlayBoxLeft(int labelCentre, int boxWidth, int frameWidth);
// The play list of a player label: slot 1 at 15, slot 6 at 45 from the right edge, the others
// centred under the label and at least 45 from the left.
int PlayerBoxLeft(int slot, int labelCentre, int listWidth, int frameWidth);

}  // namespace huddle
