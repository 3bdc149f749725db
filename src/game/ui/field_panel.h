#pragma once

namespace huddle {

class FieldWidget;
class GAMEFORM;

// Builds the field widget inside the game window's "FieldPicture" panel, hands it to the window's
// hooks (the engine's redraws reach it there) and, at every activation with a game in progress,
// prepares the markers from the display settings.
void FillFieldPanel(GAMEFORM& form);

// The game window's field widget.
FieldWidget* FieldWidgetOf(const GAMEFORM& form);

}  // namespace huddle
