#pragma once

// The call boxes' turn in a two-computer game: this computer's network game decides whose side
// calls, and the boxes do nothing while the peer calls or before the joining computer has the game.

#include <QPointer>

#include "common/session.h"
#include "game/call_turn.h"
#include "netplay/ui/net_play_controller.h"

namespace huddle {

class NetCallTurn : public CallTurn {
 public:
  NetCallTurn(Session& session, NetPlayController& net) : session_(session), net_(&net) {}

  // A two-computer game once the joining computer's side is known; before that (or without a
  // peer) the game is played on this computer alone.
  bool Networked() const override {
    const Game& g = session_.game;
    return net_ != nullptr && (g.NetHost == "Y" || g.NetClient == "Y") && g.NetClientSide != 0;
  }
  bool Joining() const override { return Networked() && session_.game.NetClient == "Y"; }
  int HostSide() const override { return Networked() ? session_.game.NetHostSide : 0; }
  int ClientSide() const override { return Networked() ? session_.game.NetClientSide : 0; }
  void SetInternetTurn() override {
    if (net_ != nullptr) net_->Game().SetInternetTurn();
  }
  bool PlayInputEnabled() const override { return session_.game.PlayInputEnabled != "N"; }
  bool NetGameReady() const override { return net_ != nullptr && net_->Game().NetGameReady() == "Y"; }
  // The network game's view shows the light together with the turn it decides.
  void ShowTurnLight(bool) override {}
  void HideFlagLabel() override {}

 private:
  Session& session_;
  QPointer<NetPlayController> net_;  // gone when the main window is torn down first
};

}  // namespace huddle
