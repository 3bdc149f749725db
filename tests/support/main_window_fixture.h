#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QString>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/messages.h"
#include "common/session.h"
#include "support/temp_dir.h"

namespace huddle::test {

// The program started in a fresh folder with its main window: messages recorded, reports going
// to the scratch file only (no viewer).
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
    session.setup.ProgramSetup.ReportStyle = 9;  // no viewer
  }

  // The main window's action with object name `name`.
  QAction* Item(const char* name) {
    auto* action = main.findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  // The object name of the menu that holds `action`.
  static QString MenuOf(QAction* action) {
    for (QObject* o : action->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(o)) return menu->objectName();
    return {};
  }

  TempDir dir;
  Session session;
  QuietMessages messages;
  MainWindow main{session};
};

}  // namespace huddle::test
