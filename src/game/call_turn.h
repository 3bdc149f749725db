#pragma once

// Whose turn it is to call. In a two-computer game only one computer may call at a time: a
// turn light shows green on the computer whose side calls and red on the other, whose call boxes
// do nothing. Every call box asks this seam before it commits or changes a call. Until the
// two-computer game comes to the call boxes the game window keeps LocalCallTurn: a game on this
// computer alone, where the local user always has the turn.

namespace huddle {

class CallTurn {
 public:
  virtual ~CallTurn() = default;
  // True on the hosting or the joining computer of a two-computer game.
  virtual bool Networked() const = 0;
  // True on the joining computer.
  virtual bool Joining() const = 0;
  // The sides the hosting and the joining computer coach; 0 outside a two-computer game.
  virtual int HostSide() const = 0;
  virtual int ClientSide() const = 0;
  // Decides from the phase whether this computer's side calls now (and covers the boxes if not).
  virtual void SetInternetTurn() = 0;
  // False while the peer is calling.
  virtual bool PlayInputEnabled() const = 0;
  // True once a two-computer game exchanges messages.
  virtual bool NetGameReady() const = 0;
  // The turn light: green (this computer calls) or red.
  virtual void ShowTurnLight(bool green) = 0;
  // The penalty flag's label hidden.
  virtual void HideFlagLabel() = 0;
};

// A game on this computer alone: always the local user's turn.
class LocalCallTurn : public CallTurn {
 public:
  bool Networked() const override { return false; }
  bool Joining() const override { return false; }
  int HostSide() const override { return 0; }
  int ClientSide() const override { return 0; }
  void SetInternetTurn() override {}
  bool PlayInputEnabled() const override { return true; }
  bool NetGameReady() const override { return true; }
  void ShowTurnLight(bool) override {}
  void HideFlagLabel() override {}
};

// The guard every changing handler of a call box runs first: in a two-computer game the turn is
// decided; false while this computer may not call or the game is not ready yet.
inline bool MayCallNow(CallTurn& turn) {
  if (turn.Networked()) turn.SetInternetTurn();
  if (!turn.PlayInputEnabled()) return false;
  return turn.NetGameReady() || turn.HostSide() == 0;
}

}  // namespace huddle
