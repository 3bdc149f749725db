#include "game/ui/game_form_parts.h"

#include <QPushButton>
#include <memory>

#include "game/key_calls.h"
#include "game/ui/between_plays.h"
#include "game/ui/call_area.h"
#include "game/ui/clock_management.h"
#include "game/ui/field_panel.h"
#include "game/ui/game_commands.h"
#include "game/ui/game_form.h"
#include "game/ui/game_network.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/lineup_tab_panel.h"
#include "game/ui/offense_box.h"
#include "game/ui/opening_picture.h"
#include "narration/ui/pbp_panels.h"

namespace huddle {

void FillGameFormPanels(GAMEFORM& form) {
  // One line per panel filler, in the order the panels are built.
  FillPlayShowPanels(form);
  FillFieldPanel(form);
  FillOpeningPicture(form);
  FillGameCommands(form);
  FillCallArea(form);
  FillOffenseFrame(form);
  FillLineupTab(form);
  FillBetweenPlays(form);

  // The offence's pop-up play box closes before its side's "Timeout".
  GameCommands* commands = GameCommandsOf(form);
  CallArea* callArea = CallAreaOf(form);
  if (commands != nullptr && callArea != nullptr)
    commands->seams.ClosePlayBox = [callArea] { callArea->HidePlayerCard(); };
  // The pace command opens the pace window; the defence's clock running out closes it.
  if (commands != nullptr) {
    GAMEFORM* window = &form;
    commands->seams.ShowPaceWindow = [window] { OpenPaceForm(window->session(), window); };
    commands->seams.HidePaceWindow = [window] {
      if (auto* pace = window->findChild<PACEFORM*>(); pace != nullptr && pace->isVisible()) pace->Ok();
    };
  }
  // In a two-computer game the network game decides whose side may call.
  if (GameNetwork* net = GameNetwork::Of(&form)) net->FillGameForm(form);
  // The key list's single-key commands open what the game window's menus open.
  OffenseBox* offense = OffenseBoxOf(form);
  if (commands != nullptr && offense != nullptr) {
    GameWindowHooks* hooks = GameWindowHooksOf(form);
    offense->keyCommand = [commands, hooks](const KeyResult& key) {
      switch (key.Command) {
        case KeyCommand::ShowInjuryButtons:
          // Brings back the buttons a play's show hid, and takes the penalty flag away.
          if (hooks != nullptr && hooks->injury != nullptr) hooks->injury->OkButton()->show();
          if (hooks != nullptr && hooks->cover != nullptr) hooks->cover->BoxButton()->show();
          if (hooks != nullptr && hooks->pbp != nullptr) hooks->pbp->Flag()->hide();
          break;
        case KeyCommand::ShowGameSetup:
          commands->SetupCommand();
          break;
        case KeyCommand::ShowBoxScore:
          commands->BoxScoreView();
          break;
        case KeyCommand::ShowMatchUps:
          commands->MatchCommand();
          break;
        case KeyCommand::ShowPlayByPlay:
          commands->PbpView();
          break;
        default:
          break;
      }
    };
  }
}

}  // namespace huddle
