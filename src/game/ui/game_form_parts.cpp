#include "game/ui/game_form_parts.h"

#include "game/ui/call_area.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/offense_box.h"

namespace huddle {

void FillGameFormPanels(GAMEFORM& form) {
  // One line per panel filler, in the order the panels are built.
  FillPlayShowPanels(form);
  FillCallArea(form);
  FillOffenseFrame(form);
}

}  // namespace huddle
