#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"
#include "common/session.h"

namespace huddle {
namespace {

TEST(Shell, AFontIsInstalled) {
  // Without any font Qt draws boxes and says nothing.
  EXPECT_FALSE(QFontInfo(QFont()).family().isEmpty());
}

TEST(Shell, MainWindowHasTitleAndExit) {
  Session session;
  MainWindow window(session);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Huddle");
  auto* exit = window.findChild<QAction*>("ExitAction");
  ASSERT_NE(exit, nullptr);
  exit->trigger();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace huddle
