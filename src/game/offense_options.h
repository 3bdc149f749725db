#pragma once

// The rules of the controls with which the human offence shapes its call before it picks a play:
// the play options and their codes, the split-wide backs and tight ends, the players kept in to
// pass block, the special formations and the "Opponent" what-if lists. Each function changes the
// game and returns what the window must show in consequence; the window applies it with the
// controls' own signals blocked, so that a box set here does not run its handler a second time.

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace huddle {

struct Game;
struct Session;
struct Tables;

// The option check boxes of the offence box.
enum class OptionBox { Motion, PlayAction, Rollout, Shotgun, Counter, NoScramble, HeadOb };

struct OptionEffects {
  std::vector<std::pair<OptionBox, bool>> Boxes;    // check boxes to set
  std::vector<std::pair<int, bool>> BackWideBoxes;  // RbWideCheck n (1..2) to set
  std::vector<int> BackBlockEntriesDeselected;      // RbPassBlockList entries
  std::vector<int> EndBlockEntriesDeselected;       // TePassBlockList entries
  bool RedrawOffense = false;                       // the offence drawn again and the scoreboard refreshed
  bool RebuildBox = false;                          // the offence box built again
  bool RefreshPlayBox = true;                       // the open play list rebuilt
  bool HidePlayBox = false;
  int SpecialFormationShown = -1;  // SpecialFormationsList entry to show; -1 unchanged
  std::string Refusal;             // a message whose title is the message itself
};

// The offence's option controls as a call box opens: the option list and the split-wide and
// pass-block choices of the formation. Empties the split-wide arrays and offers a "-wide" box for
// each of the first two backs among slots 1..2 and of the first two tight ends after the
// receivers.
struct OffenseOptionsView {
  std::vector<std::string> OptionList;          // List2
  std::array<std::string, 3> BackWideCaptions;  // 1..2; empty: the box is hidden
  std::array<std::string, 3> EndWideCaptions;
  std::vector<std::string> BackPassBlock;  // RbPassBlockList lines
  std::vector<std::string> EndPassBlock;   // TePassBlockList lines
};
OffenseOptionsView FillOffensePlayOptions(Session& session);

// The option codes of the offence (List2 entry + 1, typed "00".."09"): 1 motion, 2 play action,
// 3 rollout, 4 shotgun, 5 run counter switch their flag and box; 6 switches the strong side,
// 7 "QB Must Pass", 8 "Head OB" (on switches Stay In Bounds off), 9 Stay In Bounds (on switches
// Head OB off); 0 and other codes do nothing.
OptionEffects TogglePlayOption(Game& game, int code);

// A check box clicked (or set) to `checked`.
OptionEffects CheckOption(Game& game, OptionBox box, bool checked);
// "Audible": asks for a second call after seeing the defence.
void CheckAudible(Game& game, bool checked);
// "Strong L/R".
OptionEffects SwitchStrongSide(Game& game);

// RbWideCheck(n) or TeWideCheck(n) set to `checked`.
OptionEffects SetSplitWide(Game& game, const Tables& tables, bool back, int n, bool checked);
// An entry of RbPassBlockList (`backs`) or TePassBlockList selected or deselected.
OptionEffects SetPassBlock(Game& game, const Tables& tables, bool backs, int entry, bool selected);

// SpecialFormationsList entry chosen; a formation the lineup cannot support is refused and falls
// back to " Standard Formation".
OptionEffects ChooseSpecialFormation(Game& game, const Tables& tables, int entry);

// The "Opponent" lists: the defence the offence's estimates are computed against.
void SetOpponentFormation(Game& game, int entry);
void SetOpponentCall(Game& game, int entry);
void SetOpponentCoverage(Game& game, int entry);
void SetOpponentLinePlay(Game& game, int entry);
void SetOpponentBlitz(Session& session, int entry);

}  // namespace huddle
