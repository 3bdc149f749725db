#pragma once
// The player editor's rules without its window: the boxes as a value (box name -> text), filling
// them from a player, the create and modify openings, the checks of a save, the writes into the
// team slot, the placing of a new player and the projection tools.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/team_slots.h"

namespace huddle {

class Dice;
struct Session;

// Box name (`FTEXT`, `TKTEXT`, ...) -> its text, in the records' Windows-1252 bytes.
using PlayerEditorBoxes = std::map<std::string, std::string>;

// How a box shows and stores its value.
enum class EditorBoxKind {
  Text,       // names, positions, rushing style
  Number,     // shows 0 as "0"
  Statistic,  // shows 0 as an empty box
};

// One box of the editor: its object name, the label or column heading the window shows, and
// the caption a refusal names.
struct EditorBox {
  const char* name;
  const char* heading;
  const char* caption;
  EditorBoxKind kind;
};

// A section of the window (caption) with its boxes in order.
struct EditorSection {
  const char* caption;
  std::vector<EditorBox> boxes;
};

// Every section and box, in the window's order.
const std::vector<EditorSection>& EditorSections();

// What box `name` can hold as typed: a whole number within low..high (`number`), else a text of
// at most `length` characters (0: no rule known).
struct EditorBoxRule {
  bool number = false;
  int64_t low = 0;
  int64_t high = 0;
  int length = 0;
};
EditorBoxRule EditorBoxRuleOf(std::string_view name);

// Editor state the roster window and the editor share.
inline constexpr const char* kAddPlayerMode = "ADDPLAYER";
inline constexpr const char* kModifyPlayerMode = "MODIFYPLAYER";
inline constexpr const char* kCreateCaption = "Create A New Player";
inline constexpr const char* kModifyCaption = "Modify Player";
inline constexpr const char* kDataEntryTitle = "Data entry error!";

// The boxes of a new player: the defaults, every other box empty.
PlayerEditorBoxes CreateOpeningBoxes();

// Every box from player `player` of slot `slot`, the statistics from line `statSet` (1 or 2).
PlayerEditorBoxes LoadStats(const TeamSlots& slots, int slot, int player, int statSet);

// The checks of a save, in order. Returns the message of the last failing check (empty when all
// pass); the boxes the run and pass block and rating rules and the salary rule change keep their
// new text either way. When every check passes, a number too wide for its field is refused with
// "<caption> must be <low>-<high>".
std::string ValidatePlayerEdit(PlayerEditorBoxes& boxes);

// The lowest roster place 1..75 a new player of `team` may take: an empty place (team byte 0)
// first, else the lowest place whose team byte is neither 0 nor the team. 0 when there is none.
int NewPlayerPlace(const TeamSlots& slots, int slot, int team);

// Prepares place `player` of slot `slot` for a new player of `team`: the fields every new player
// starts with, out of every planned formation; a departed player's league-season line, league
// breakdowns and depth values are cleared so they do not pass to the new player.
void StartNewPlayer(TeamSlots& slots, int slot, int player, int team);

// Writes checked boxes into player `player` of slot `slot`, statistics into line `statSet`.
void WritePlayerEdit(TeamSlots& slots, int slot, int player, int statSet, const PlayerEditorBoxes& boxes);

// What follows every change of a player's ratings: the overall defence, no defensive ratings
// without a defensive position, the base ratings copied from the game ratings.
void FinishPlayerRatings(PlayerRecord& record, PlayerRatings& ratings);

// "&Save": checks the boxes (a failure is shown under "Data entry error!" with the error icon),
// then writes them into slot `slot`. The mode is the session's ScreenMode: "ADDPLAYER" places a
// new player of GameTeams(slot) and leaves him in PlayerIndex, anything else changes PlayerIndex.
// Returns whether the player was written.
bool SavePlayerEditor(Session& session, int slot, int statSet, PlayerEditorBoxes& boxes);

// Projection tools: scales group `group` (0 rushing, 1 receiving, 2 passing, 3 kick returns,
// 4 punt returns, 5 defence) by 1.1 when `up`, else 0.9, and refreshes the fumbles box.
inline constexpr int kProjectionGroups = 6;
extern const char* const kProjectionCaptions[kProjectionGroups];
void ProjectPlayerGroup(PlayerEditorBoxes& boxes, int group, bool up, Dice& dice);

// Whether a trimmed position is one of the offensive, defensive or special-teams codes (empty
// included).
bool IsOffensePosition(std::string_view position);
bool IsDefensePosition(std::string_view position);
bool IsSpecialPosition(std::string_view position);
bool IsLinemanPosition(std::string_view position);

}  // namespace huddle
