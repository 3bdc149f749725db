#pragma once

#include <string>

#include "game/net_messages.h"

namespace huddle {

// What the clock-management window of a network game sends for a decision. `hasBall`: this
// computer's side has the ball. `cancel`: the window's cancel; otherwise `choice` is the clock choice
// made ("N" none). For a client's cancel with the ball, `choice` is its current choice.
struct ClockDecision {
  NetRole role = NetRole::kHost;
  bool hasBall = false;
  bool cancel = false;
  std::string choice = "N";
};

// The whole message that goes to the peer: CLOCKDONE, CLOCKENABLED or CLOCKCHOICE with a choice.
std::string ClockDecisionMessage(const ClockDecision& decision);

}  // namespace huddle
