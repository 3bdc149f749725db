#pragma once

#include <QApplication>

namespace huddle {

// The hourglass pointer while a window's long work runs; the normal pointer again when it ends,
// also on an error.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace huddle
