#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

TEST(Shell, AFontIsInstalled) {
  // Without any font Qt draws boxes and says nothing.
  EXPECT_FALSE(QFontInfo(QFont()).family().isEmpty());
}

TEST(Shell, TitleNamesTheActiveLeague) {
  Session session;
  session.league.LeagueRules.LeagueName = FixedText("Caf\xE9 League", 50);
  MainWindow window(session);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Huddle - Caf\u00E9 League"));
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

TEST(Shell, TeamsMenuOpensTheTeamDataCheck) {
  Session session;
  MainWindow window(session);
  window.show();
  std::string opened;
  test::OnNextModal([&](QWidget& w) {
    opened = w.objectName().toStdString();
    w.close();
  });
  window.findChild<QAction*>("VerifyTeamDataMenu")->trigger();
  EXPECT_EQ(opened, "FbVerifyTeamDataForm");
}

}  // namespace
}  // namespace huddle
