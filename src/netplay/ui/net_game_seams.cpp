#include "netplay/ui/net_game_seams.h"

#include <QPointer>

#include "game/ui/game_commands.h"
#include "game/ui/game_form.h"
#include "game/ui/offense_box.h"
#include "netplay/ui/net_play_controller.h"

namespace huddle {

void FillNetGameSeams(GAMEFORM& form) {
  NetPlayController* net = NetPlayController::Of(&form);
  if (net == nullptr) return;
  // The main window may be torn down before the game window's last call.
  QPointer<NetPlayController> guarded(net);
  if (OffenseBox* offense = OffenseBoxOf(form)) {
    offense->commitSeams.SendOffenseCall = [guarded](Session&) {
      if (guarded) guarded->Game().SendOffenseCall();
    };
  }
  if (GameCommands* commands = GameCommandsOf(form)) {
    commands->seams.SendTimeout = [guarded] {
      if (guarded) guarded->Game().SendTimeout();
    };
  }
}

}  // namespace huddle
