#pragma once

// A turn seam that says what a test wants (a local game by default) and records what was asked.

#include <vector>

#include "game/call_turn.h"

namespace huddle::test {

struct RecordingTurn : CallTurn {
  bool networked = false, joining = false, enabled = true, ready = true;
  int hostSide = 0, clientSide = 0;
  int turnsAsked = 0, flagHides = 0;
  std::vector<bool> lights;  // true green, false red

  bool Networked() const override { return networked; }
  bool Joining() const override { return joining; }
  int HostSide() const override { return hostSide; }
  int ClientSide() const override { return clientSide; }
  void SetInternetTurn() override { ++turnsAsked; }
  bool PlayInputEnabled() const override { return enabled; }
  bool NetGameReady() const override { return ready; }
  void ShowTurnLight(bool green) override { lights.push_back(green); }
  void HideFlagLabel() override { ++flagHides; }
};

}  // namespace huddle::test
