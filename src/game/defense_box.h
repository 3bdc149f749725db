#pragma once

// The defence call box of a human defence: its lists and options as plain values, and what each
// control does, so that the box's rules work and are tested without a window. The game window's
// defence frame (game/ui/defense_frame.h) shows a DefenseBox and sends every click here; setting a
// control from here runs that control's handling when its value changes, as a user's click would.
//
// The box keeps what outlives one call: the Repeat Defense memory of each side and the QB-spy
// candidates. The call itself lives in the game (DefenseCall, CoverageType, KeyedPlayer,
// DoubledReceivers, BlitzFlag and the rest).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/between_play.h"
#include "model/game.h"

namespace huddle {

class CallTurn;
struct Session;

// The fixed entries of the box's lists, in list order.
inline constexpr std::array<const char*, 5> kDefenseCallLines = {"1 Basic", "2 Run", "3 Pass", "4 Prevent",
                                                                 "5 Goal Line"};
inline constexpr std::array<const char*, 6> kCoverageLines = {"01 Zone", "02 Short Zone", "03 Deep Zone",
                                                              "04 Man",  "05 Tight Man",  "06 Loose Man"};
inline constexpr std::array<const char*, 5> kDefLineLines = {"91 Normal", "92 Inside", "93 Outside",
                                                             "94 Slant Left", "95 Slant Right"};
inline constexpr std::array<const char*, 3> kPassSpreadLines = {"96 Normal", "97 Outside", "98 Inside"};
inline constexpr std::array<const char*, 3> kStyleLines = {"00 Normal", "08 Aggressive", "09 Conservative"};
inline constexpr std::array<const char*, 15> kKeyedOffenseLines = {
    "Average Run", "Draw",    "Dive",    "Trap-L",  "Trap-R", "Off Tackle-L", "Off Tackle-R", "Sweep-L",
    "Sweep-R",     "Pitch-L", "Pitch-R", "Stretch", "Quick",  "End Around",   "Reverse"};
inline constexpr std::array<const char*, 6> kDoubledPassLines = {"Average Pass", "Screen", "Short",
                                                                 "Medium",       "Long",   "Bomb"};

// The run the key estimates evaluate for run-type entry `entry` (0 "Average Run" .. 14 "Reverse"):
// PlayCall and RunDirection ("L", "R" or empty); and the pass of the doubled estimates for
// pass-type entry `entry` (0 "Average Pass" .. 5 "Bomb").
struct KeyedRun {
  std::string Call;
  std::string Direction;
};
KeyedRun KeyedRunOf(int entry);
std::string DoubledPassCallOf(int entry);

// A list with one selected entry (-1: none).
struct BoxList {
  std::vector<std::string> Lines;
  int Index = -1;
  bool Enabled = true;
};

// A multi-select list.
struct BoxMultiList {
  std::vector<std::string> Lines;
  std::vector<bool> Selected;
  bool Enabled = true;
  bool IsSelected(int entry) const {
    return entry >= 0 && static_cast<size_t>(entry) < Selected.size() && Selected[static_cast<size_t>(entry)];
  }
};

// What " Repeat Defense" remembers of a side's last call: list entries and selections.
struct RepeatDefenseMemory {
  int32_t RepeatDefense = 0;  // 1 when the side's last call was made with " Repeat Defense" checked
  int RepeatDefensePlatoon = 0;
  int RepeatCoverage = 0;
  int RepeatDefLine = 0;
  int RepeatKey = 0;
  int RepeatPassSpread = 0;
  int RepeatStyle = 0;
  int RepeatQbSpy = 0;
  std::array<int, 6> RepeatDoubled{};  // entries 0..5: -1 selected, 0 not
  std::array<int, 9> RepeatBlitz{};    // blitz-list entries 0..8: -1 selected, 0 not
};

struct DefenseBox {
  // ---- Controls ------------------------------------------------------------------------------
  BoxList DefenseList{{kDefenseCallLines.begin(), kDefenseCallLines.end()}};
  BoxList DefensePlatoonList;  // the defensive formations 1..15
  BoxList CoverageList{{kCoverageLines.begin(), kCoverageLines.end()}};
  BoxList DefLineList{{kDefLineLines.begin(), kDefLineLines.end()}};
  BoxList PassSpreadList{{kPassSpreadLines.begin(), kPassSpreadLines.end()}};
  BoxList StyleList{{kStyleLines.begin(), kStyleLines.end()}};
  BoxList KeyList;  // "None" header row, then slots 1..6
  BoxList KeyedOffenseList{{kKeyedOffenseLines.begin(), kKeyedOffenseLines.end()}, 0};
  BoxMultiList DoubledList;  // "None" header row, then slots 1..5
  BoxList DoubledPassList{{kDoubledPassLines.begin(), kDoubledPassLines.end()}, 0};
  BoxList QBspyList;
  BoxMultiList BlitzList;
  bool BlitzListEnabled = true;
  bool StickyCheck = false;            // " Repeat Defense"
  bool DefenseShowClockCheck = false;  // "Clock Options"
  bool CpuEnabled = true;              // "&CPU"
  bool AudibleShown = false;
  std::vector<std::string> AudibleLines;
  std::string Title;  // DefPlayCallTeamLabel
  int32_t TitleFore = 0;
  int32_t TitleBack = 0;
  std::string DoubledLabel;  // "Doubled Receiver( n)"
  std::string DoubledToolTip;
  std::string SackLabel;

  // ---- Working values ------------------------------------------------------------------------
  // The defenders behind the line: entry e (1..8) stands in slot FirstBlitzSlot + e - 1 of the
  // defensive formation.
  std::array<int32_t, 9> BlitzCandidates{};
  int32_t FirstBlitzSlot = 0;
  // The real yards per carry the last run estimate used (the field-goal box's fake runs use it as
  // it stands).
  double PlayerRushAverage = 0;
  // The blitz-list entry n (1-based) of each line (the "8n" code; a lineman's slot has no line).
  std::vector<int> BlitzEntryNumbers;
  std::array<int32_t, 12> QbSpyCandidates{};  // by QB-spy entry; entry 0 "None"
  BySide<RepeatDefenseMemory> Repeat{};
  int32_t DefenseBoxBusy = 0;            // 1 while the box sets its own lists: no refresh
  int32_t DefenseFormationChanging = 0;  // 1 while the formation list rebuilds the box
};

// Where a handler reaches the engine and the turn: what a commit needs.
struct DefenseDesk {
  Session& session;
  DefenseBox& box;
  CallTurn& turn;
  const PlayEngine& engine;
  bool hourglass = false;
};

// ---- Core rules ------------------------------------------------------------------------------
// The defence's blitz list for DefenseFormation: FirstBlitzSlot, BlitzCandidates and the lines
// "8n <position> <last name> <pass rush>"; blitz marks and flags cleared.
void FillBlitzList(Session& session, DefenseBox& box);
// The start values of the box for a defensive call (coverage entry by CoverageType, line, spread
// and style normal, the QB-spy candidates).
void FillDefenseOptions(Session& session, DefenseBox& box);
// The QB-spy list: "None" and the linebackers behind the line; the side's spy selected when listed.
void FillQbSpyList(Session& session, DefenseBox& box);
// The box for a new call of DefenseSide (title, colours, enabling, the audible picture, the
// Repeat Defense restore, the estimates).
void BuildDefenseCallBox(Session& session, DefenseBox& box, bool networked = false);
// The key and doubled lists' estimates in estimate mode; the offence's call is saved and put back.
void FillDefenseCallBox(Session& session, DefenseBox& box);
// DoublesAvailable (0..2) and the doubled label's tool tip.
void CheckDoubleCoverage(Session& session, DefenseBox& box);
// "Doubled Receiver(" + DoublesAvailable + ")".
std::string DoubledLabelText(int32_t doublesAvailable);

// Call `call` (1..5) checked against the formation's defensive backs; false (with the refusal
// shown) when illegal. `selecting` is the single-click-selects mode's variant.
bool ApplyDefenseCall(Session& session, DefenseBox& box, int call, bool selecting);

// ---- Handlers --------------------------------------------------------------------------------
// A click in the call list: commits at once, or only selects in the double-click mode.
void ClickDefenseList(DefenseDesk& desk, int entry);
void DoubleClickDefenseList(DefenseDesk& desk);
// Applies the selected call, checks it and commits it (the Repeat Defense memory and the pace
// taken first). Returns true when the call was committed.
bool DefensePlayCalledFromList(DefenseDesk& desk);
void SelectDefenseCall(Session& session, DefenseBox& box);

void SelectDefensePlatoon(Session& session, DefenseBox& box, int entry);
void SelectCoverage(Session& session, DefenseBox& box, int entry);
void SelectDefLine(Session& session, DefenseBox& box, int entry);
void SelectPassSpread(DefenseDesk& desk, int entry);
void SelectStyle(Session& session, DefenseBox& box, int entry);
void SelectKey(Session& session, DefenseBox& box, int entry);
void SelectKeyedOffense(Session& session, DefenseBox& box, int entry);
void SelectDoubledPass(Session& session, DefenseBox& box, int entry);
// A click on doubled-list entry `entry` that leaves it `selected`.
void ClickDoubled(Session& session, DefenseBox& box, int entry, bool selected);
void SelectQbSpy(DefenseDesk& desk, int entry);
void ClickSwapCorners(DefenseDesk& desk);
// A click on blitz-list line `line` (0-based): its defender's blitz mark switches.
void ClickBlitz(Session& session, DefenseBox& box, int line);
void SetRepeatDefense(DefenseBox& box, bool checked);
void SetClockOptions(DefenseBox& box, bool checked);

// The defence's option codes of the key list: 0 and 8, 9 the style, 1..3 zone, 4..7 man, 91..95
// the line, 96..98 the pass spread, 99 the corner swap. Other codes do nothing.
void ToggleDefenseOption(Session& session, DefenseBox& box, int code);

// The defence's "&CPU" clears the box's blitz selection with the extras.
void ClearBlitzSelection(DefenseBox& box);

}  // namespace huddle
