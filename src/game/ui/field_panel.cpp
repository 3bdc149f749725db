#include "game/ui/field_panel.h"

#include <QFrame>
#include <QVBoxLayout>

#include "common/session.h"
#include "display/ui/field_widget.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"

namespace huddle {

void FillFieldPanel(GAMEFORM& form) {
  auto* field = new FieldWidget(form.session());
  auto* layout = new QVBoxLayout(form.field());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field);
  field->lower();  // notes that pop up over the field stay above it
  if (GameWindowHooks* hooks = GameWindowHooksOf(form)) hooks->fieldView = field;
  // The markers take the display settings as the game set-up left them; the activation then
  // draws both units.
  form.AddActivationStep([field, &form] {
    // The layout has just placed the panel; the field takes its size before anything is drawn.
    field->setGeometry(form.field()->rect());
    if (form.session().game.GameInProgress == "Y") field->SetupMarkers();
  });
}

FieldWidget* FieldWidgetOf(const GAMEFORM& form) {
  return form.field()->findChild<FieldWidget*>("FieldView");
}

}  // namespace huddle
