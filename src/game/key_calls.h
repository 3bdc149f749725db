#pragma once

// Every call of a game from the keyboard: the key list of the game window reads single keys as
// commands and one- or two-keystroke number codes as calls (the two digits of a play label, the
// option codes, one digit for a defensive or special-teams call, "T" for a time-out). The core
// keeps the code typed so far (KeyCodeCount, KeyedCode) and makes the calls it can make itself;
// what only the window can do (open a play label's list, the punt box, the other windows) comes
// back as a command. Questions and messages go through the session's messages.

#include "game/between_play.h"
#include "game/offense_options.h"

namespace huddle {

struct Session;

// What the window knows when the key arrives.
struct KeyWindowState {
  bool CallListShown = true;  // the key list is visible and holds lines
  bool Busy = false;          // the hourglass pointer
  bool DefenseFrameShown = false;
  bool FieldGoalEnabled = false;  // FgCommand
};

enum class KeyCommand {
  None,
  OpenPlayLabel,  // Label: the play label whose list a click would open
  OpenPuntBox,    // code 88
  ShowFieldGoal,  // code 99: the field-goal call is now chosen by one digit
  ShowInjuryButtons,
  ShowGameSetup,
  ShowBoxScore,
  ShowMatchUps,
  ShowPlayByPlay,
  ToggledOption,        // Options: what the window shows of an offensive option code
  ToggleDefenseOption,  // Label: the defensive option code (0..9, 91..99) for the defence box
};

struct KeyResult {
  KeyCommand Command = KeyCommand::None;
  int Label = -1;
  OptionEffects Options;
  bool Called = false;  // a call, computer call or time-out was made
};

// The key `key` (upper-cased by the caller's text; Enter as '\r', Escape as 27).
KeyResult KeyPress(Session& session, char key, const KeyWindowState& window,
                   const PlayEngine& engine = RealPlayEngine());

}  // namespace huddle
