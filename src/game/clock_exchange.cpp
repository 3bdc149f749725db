#include "game/clock_exchange.h"

namespace huddle {

std::string ClockDecisionMessage(const ClockDecision& d) {
  const bool none = d.choice == "N";
  if (d.role == NetRole::kHost) {
    if (d.cancel) return BareMessage(d.hasBall ? "CLOCKDONE" : "CLOCKENABLED");
    // "N" with the ball hands the decision to the defending client; anything else settles it.
    return BareMessage(none && d.hasBall ? "CLOCKENABLED" : "CLOCKDONE");
  }
  if (d.cancel) return d.hasBall ? EncodeMessage(ClockChoiceFor(d.choice)) : BareMessage("CLOCKENABLED");
  if (none && d.hasBall) return BareMessage("CLOCKENABLED");
  return EncodeMessage(ClockChoiceFor(d.choice));
}

}  // namespace huddle
