/*
 * Builds the lineup tab and connects it to the scoreboard, the field's markers and the form's
 * display calls.
 */
#include "game/ui/lineup_tab_panel.h"

#include <QTabWidget>

#include "display/ui/field_widget.h"
#include "display/ui/lineup_tab.h"
#include "game/ui/field_panel.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"

namespace huddle {

void FillLineupTab(GAMEFORM& form) {
  auto* tab = new LineupTab(form.session(), form.lineupTab());
  GameWindowHooks* hooks = GameWindowHooksOf(form);
  // The scoreboard link needs FillPlayShowPanels to have run before.
  if (hooks != nullptr) {
    tab->SetScoreboard(hooks->scoreboard);
    hooks->lineupTab = tab;
  }
  tab->setupPlayerMarkers = [&form] {
    // Looked up when called, so the field may be built later.
    if (FieldWidget* field = FieldWidgetOf(form)) field->SetupMarkers();
  };
  form.displays().DisplayLineupTab = [tab] { tab->DisplayLineupTab(); };
}

LineupTab* LineupTabOf(const GAMEFORM& form) {
  return LineupTab::Of(form.lineupTab());
}

}  // namespace huddle
