#pragma once

namespace huddle {

class GAMEFORM;

// Fills the game window's panels: each panel's owner adds the one call that builds its content
// (and, where it must refresh at every activation, registers that with AddActivationStep).
void FillGameFormPanels(GAMEFORM& form);

}  // namespace huddle
