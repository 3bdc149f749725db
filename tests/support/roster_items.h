#pragma once

// For window tests: a roster window of slot 1 whose openers a subsystem registers, and a way to
// open one of its items and act on the window it shows.

#include <QAction>
#include <functional>
#include <memory>

#include "common/session.h"
#include "support/screenshot.h"
#include "teams/ui/roster_window.h"

namespace huddle::test {

class RosterItems {
 public:
  using Register = std::function<void(RosterOpeners&, Session&, std::function<RosterWindow*()>)>;

  RosterItems(Session& session, const Register& add) {
    session.game.ScreenMode = "ROSTER";
    RosterOpeners openers;
    add(openers, session, [this] { return window.get(); });
    window = std::make_unique<RosterWindow>(session, 1, openers);
    window->show();
  }

  // Triggers menu item `item` and runs `act` on the modal window it opens, then closes that window.
  void Open(const char* item, const std::function<void(QWidget&)>& act) {
    OnNextModal([act](QWidget& w) {
      act(w);
      w.close();
    });
    window->findChild<QAction*>(item)->trigger();
  }

  std::unique_ptr<RosterWindow> window;
};

}  // namespace huddle::test
