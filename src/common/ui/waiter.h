#pragma once

#include <functional>
#include <vector>

namespace huddle {

// Lets time pass inside an event: the pauses of a play being shown, the wait for a sound to end.
// Time is measured on a monotonic clock, so a change of the system clock or midnight does not
// lengthen or cut a wait.
class Waiter {
 public:
  virtual ~Waiter() = default;
  // `seconds` pass while the shown windows keep repainting; no user input and no socket event is
  // handled meanwhile. 0 or less returns at once.
  virtual void Pause(double seconds) = 0;
  // As Pause, ending as soon as `done` answers true (asked between repaints).
  virtual void PauseUntil(const std::function<bool()>& done, double maxSeconds) = 0;
  // `seconds` pass while every event runs.
  virtual void WaitSeconds(double seconds) = 0;
};

// The program's waiter, on the Qt event loop of the calling thread.
class EventLoopWaiter : public Waiter {
 public:
  void Pause(double seconds) override;
  void PauseUntil(const std::function<bool()>& done, double maxSeconds) override;
  void WaitSeconds(double seconds) override;
};

// Waits not at all: records the length of each pause and wait asked for. For tests and for
// games played without display.
class InstantWaiter : public Waiter {
 public:
  std::vector<double> pauses;
  std::vector<double> waits;

  void Pause(double seconds) override { pauses.push_back(seconds); }
  void PauseUntil(const std::function<bool()>& /*done*/, double maxSeconds) override {
    pauses.push_back(maxSeconds);
  }
  void WaitSeconds(double seconds) override { waits.push_back(seconds); }
};

}  // namespace huddle
