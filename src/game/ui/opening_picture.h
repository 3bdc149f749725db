#pragma once

namespace huddle {

class GAMEFORM;
class OpeningScreenPanel;

// Puts the opening screen into the game window's "OpeningPicture" panel: each activation with a
// game at its first snap shows it once (with the pregame music); a resumed game keeps it hidden.
void FillOpeningPicture(GAMEFORM& form);

// The opening screen of the game window (built by FillOpeningPicture).
OpeningScreenPanel* OpeningScreenOf(const GAMEFORM& form);

// Fills and shows the game window's opening screen for the game in its session: ShowOpeningScreen.
void ShowOpeningScreen(GAMEFORM& form);

// The pregame screen lies over everything the window raises until the user hides it: a part that
// raises a control of its own calls this after.
void KeepPregameOnTop(GAMEFORM& form);

}  // namespace huddle
