/*
 * Puts the opening picture into the game window and shows it over the other contents.
 * FillOpeningPicture adds the panel and an activation step, which calls ShowOpeningScreen when the
 * picture is due in a game under way.
 */
#include "game/ui/opening_picture.h"

#include <QFrame>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/sound_player.h"
#include "display/opening_screen.h"
#include "display/ui/opening_screen_panel.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "season/main_menu.h"
#include "teams/team_pictures.h"

namespace huddle {

void FillOpeningPicture(GAMEFORM& form) {
  auto* panel = new OpeningScreenPanel(form.openingPicture());
  auto* layout = new QVBoxLayout(form.openingPicture());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);
  form.AddActivationStep([&form] {
    Session& s = form.session();
    if (s.game.GameInProgress != "Y") return;
    // A resumed game hides the picture and returns before OpeningScreenDue is asked.
    if (s.game.ResumingGame == "Y") {
      form.openingPicture()->hide();
      return;
    }
    if (OpeningScreenDue(s)) ShowOpeningScreen(form);
  });
}

// Finds the panel by its object name; if that name changes, this returns null and
// ShowOpeningScreen does nothing.
OpeningScreenPanel* OpeningScreenOf(const GAMEFORM& form) {
  return form.openingPicture()->findChild<OpeningScreenPanel*>("OpeningScreenPanel");
}

void ShowOpeningScreen(GAMEFORM& form) {
  Session& s = form.session();
  OpeningScreenPanel* panel = OpeningScreenOf(form);
  if (panel == nullptr) return;
  const OpeningScreen screen = BuildOpeningScreen(s, ProgramMediaFolder(s.setup, kLogoFolderName));
  if (!screen.music.empty()) {
    // Without hooks the music is skipped, but the picture still appears.
    if (GameWindowHooks* hooks = GameWindowHooksOf(form)) hooks->sound().Play(screen.music);
  }
  panel->Apply(screen);
  form.openingPicture()->show();
  form.openingPicture()->raise();
}

// Changes stacking only: a hidden picture stays hidden.
void KeepPregameOnTop(GAMEFORM& form) {
  if (form.openingPicture()->isVisible()) form.openingPicture()->raise();
}

}  // namespace huddle
