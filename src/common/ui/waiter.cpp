#include "common/ui/waiter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <algorithm>
#include <chrono>

namespace huddle {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the events `flags` lets through until `seconds` have passed or `done` answers true. The
// loop sleeps a little between rounds so that an idle wait does not spin.
void RunEvents(QEventLoop::ProcessEventsFlags flags, double seconds, const std::function<bool()>& done) {
  if (seconds <= 0) return;
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (true) {
    QCoreApplication::processEvents(flags);
    if (done && done()) return;
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return;
    const auto nap = std::min<Clock::duration>(left, std::chrono::milliseconds(10));
    QThread::usleep(
        static_cast<unsigned long>(std::chrono::duration_cast<std::chrono::microseconds>(nap).count()));
  }
}

constexpr QEventLoop::ProcessEventsFlags kNoInput =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

}  // namespace

void EventLoopWaiter::Pause(double seconds) {
  RunEvents(kNoInput, seconds, {});
}

void EventLoopWaiter::PauseUntil(const std::function<bool()>& done, double maxSeconds) {
  RunEvents(kNoInput, maxSeconds, done);
}

void EventLoopWaiter::WaitSeconds(double seconds) {
  RunEvents(QEventLoop::AllEvents, seconds, {});
}

}  // namespace huddle
