#include "game/clock_exchange.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

struct Row {
  NetRole role;
  bool hasBall;
  bool cancel;
  const char* choice;
  std::string sends;
};

// What each computer's clock-management window sends for each decision.
TEST(ClockExchange, EveryDecisionSendsItsMessage) {
  const NetRole H = NetRole::kHost;
  const NetRole C = NetRole::kClient;
  const std::string done = BareMessage("CLOCKDONE");
  const std::string enabled = BareMessage("CLOCKENABLED");
  const Row rows[] = {
      {H, true, false, "3", done},   // a choice settles it
      {H, false, false, "3", done},  // any choice while the host defends
      {H, false, false, "N", done},
      {H, true, false, "N", enabled},  // no choice with the ball: the client decides
      {H, false, true, "N", enabled},  // cancel while defending: its window stays open
      {H, true, true, "N", done},      // cancel with the ball: its window closes
      {C, true, false, "4", EncodeMessage(ClockChoiceFor("4"))},
      {C, false, false, "1", EncodeMessage(ClockChoiceFor("1"))},
      {C, true, false, "N", enabled},
      {C, false, false, "N", EncodeMessage(ClockChoiceFor("N"))},
      {C, false, true, "N", enabled},
      {C, true, true, "5", EncodeMessage(ClockChoiceFor("5"))},  // cancel with the ball sends its choice
  };
  for (const auto& r : rows) {
    EXPECT_EQ(ClockDecisionMessage({r.role, r.hasBall, r.cancel, r.choice}), r.sends)
        << (r.role == H ? "host" : "client") << " ball " << r.hasBall << " cancel " << r.cancel << " "
        << r.choice;
  }
  EXPECT_EQ(EncodeMessage(ClockChoiceFor("4")), FixedText("CLOCKCHOICE", 20) + "4");
}

}  // namespace
}  // namespace huddle
