#pragma once

#include <functional>
#include <vector>

#include "common/ui/waiter.h"

namespace huddle::test {

// Lets no time pass; keeps every pause asked for and calls `onPause` with the number of each, so
// a test can look at a window in the middle of an animation.
class CountingWaiter : public Waiter {
 public:
  void Pause(double seconds) override {
    pauses.push_back(seconds);
    if (onPause) onPause(static_cast<int>(pauses.size()));
  }
  void PauseUntil(const std::function<bool()>&, double maxSeconds) override { Pause(maxSeconds); }
  void WaitSeconds(double) override {}

  std::vector<double> pauses;
  std::function<void(int)> onPause;
};

}  // namespace huddle::test
