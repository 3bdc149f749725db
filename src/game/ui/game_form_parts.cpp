#include "game/ui/game_form_parts.h"

#include "game/ui/call_area.h"
#include "game/ui/clock_management.h"
#include "game/ui/field_panel.h"
#include "game/ui/game_commands.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/offense_box.h"
#include "game/ui/opening_picture.h"

namespace huddle {

void FillGameFormPanels(GAMEFORM& form) {
  // One line per panel filler, in the order the panels are built.
  FillPlayShowPanels(form);
  FillFieldPanel(form);
  FillOpeningPicture(form);
  FillGameCommands(form);
  FillCallArea(form);
  FillOffenseFrame(form);
}

}  // namespace huddle
