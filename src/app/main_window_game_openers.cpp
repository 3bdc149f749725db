// The windows the game window opens between plays: the quick-substitution window, the roster
// window on a side's game lineups and the player window.

#include <QPointer>
#include <memory>

#include "app/main_window.h"
#include "coach/ui/quick_sub_window.h"
#include "common/session.h"
#include "game/ui/between_plays.h"
#include "teams/player_card.h"
#include "teams/ui/player_card_window.h"
#include "teams/ui/roster_window.h"

namespace huddle {

void MainWindow::AddGameWindowOpeners() {
  GameWindowOpeners openers;
  openers.QuickSub = [this](QWidget* parent, int side, int slot) {
    OpenQuickSub(session_, side, slot, parent);
  };
  // Made over the game window, so that the play clock running out hides it like its other windows.
  // Each side's window is made once and kept, hidden, between showings: it opens again on the
  // tabs it showed last.
  openers.GameLineup = [this](QWidget* parent, int side) {
    RosterWindow* roster = nullptr;
    for (RosterWindow* kept : parent->findChildren<RosterWindow*>(QString(), Qt::FindDirectChildrenOnly))
      if (kept->slot() == side) roster = kept;
    if (roster == nullptr) {
      auto shown = std::make_shared<QPointer<RosterWindow>>();
      roster = new RosterWindow(session_, side, RosterWindowOpeners([shown] { return shown->data(); }), parent);
      *shown = roster;
      roster->setModal(true);
    }
    roster->exec();
  };
  // The game goes on while the player window shows; a new one replaces the last.
  openers.PlayerWindow = [this](QWidget* parent, int side, int player) {
    for (PlayerCard* old : parent->findChildren<PlayerCard*>(QString(), Qt::FindDirectChildrenOnly))
      old->deleteLater();
    CardRequest request;
    request.slot = side;
    request.player = player;
    request.team = session_.game.GameTeams[static_cast<size_t>(side)];
    request.playerList = AlphaPlayerList(session_.slots, side, request.team, session_.league.LeagueRules);
    auto* card = new PlayerCard(
        session_, std::move(request),
        [this](QWidget* owner, int slot, int shownPlayer) { OpenBaseYear(owner, slot, shownPlayer); },
        parent);
    card->setModal(false);
    card->show();
  };
  RegisterGameWindowOpeners(this, std::move(openers));
}

}  // namespace huddle
