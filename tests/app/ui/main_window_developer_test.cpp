// The main window's hidden developer tools.

#include <gtest/gtest.h>

#include <QMenuBar>

#include "season/stats_conversion.h"
#include "season/year_advancement.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

// The empty class only gives these tests their own suite name; the session, the main window, the
// recorded messages and Item come from the fixture.
class DeveloperActions : public test::MainWindowTest {};

TEST_F(DeveloperActions, StayOffTheMenusAndAreReachedByTheirKeys) {
  const struct {
    const char* name;
    const char* caption;
    const char* key;
  } tools[] = {
      {"ImportRosterCommand", "Import Pro Rosters for quick projection", "Ctrl+Alt+Shift+I"},
      {"CONVERSIONCommand", "Stats Conversion", "Ctrl+Alt+Shift+C"},
      {"ProjectionCommand", "Projection Year Advancement", "Ctrl+Alt+Shift+P"},
      {"Command2", "STARTER LIST BY TEAM", "Ctrl+Alt+Shift+S"},
  };
  // An empty MenuOf shows that the action is on no menu, so its shortcut is the way to it. The
  // captions are compared too, because the object names say little.
  for (const auto& tool : tools) {
    QAction* action = Item(tool.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), tool.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(tool.key)) << tool.name;
    EXPECT_TRUE(MenuOf(action).isEmpty()) << tool.name;
  }
}

// The session's one flag, which the player editor reads, says whether the developer tools are on
// show: reached by their keys alone they are not; put on a menu, they are.
TEST_F(DeveloperActions, TheActivationSetsTheFlagByWhetherTheProjectionToolIsOnShow) {
  // Starting from "Y" means the "N" below can only come from the activation.
  session.DeveloperToolsShown = "Y";
  main.Activate();
  EXPECT_EQ(session.DeveloperToolsShown, "N");
  QMenu* developer = main.menuBar()->addMenu("Developer");
  // Being on a menu is enough to count as shown, but only the next Activate writes the flag.
  developer->addAction(Item("ProjectionCommand"));
  main.Activate();
  EXPECT_EQ(session.DeveloperToolsShown, "Y");
  EXPECT_FALSE(test::SaveScreenshot(main, "main_window_developer_menu").empty());
  // The action stays on the Developer menu here, so this covers the other condition: a hidden item
  // does not count as shown.
  Item("ProjectionCommand")->setVisible(false);
  main.Activate();
  EXPECT_EQ(session.DeveloperToolsShown, "N");
}

TEST_F(DeveloperActions, TheAdvancementGoesAwayOnceRefused) {
  // A team in slot 1 that already stands at the projection year is what makes the tool refuse.
  session.slots.SlotTeams[1].SeasonYear = kProjectionYear;
  QAction* projection = Item("ProjectionCommand");
  projection->trigger();
  EXPECT_EQ(messages.Texts().back(), kAlreadyProjectedMessage);
  // The refusal also disables the action, so it cannot be triggered a second time.
  EXPECT_FALSE(projection->isEnabled());
  EXPECT_EQ(session.NewsNeedsRebuild, "Y");
}

TEST_F(DeveloperActions, AFailingToolIsAMessage) {
  // The league folder holds no conversion file, so the failure has to arrive as a recorded message
  // that names the file instead of as an escaping exception.
  Item("CONVERSIONCommand")->trigger();
  EXPECT_EQ(messages.Texts().back(),
            std::string(kConversionFileName) + " was not found in the league folder.");
}

}  // namespace
}  // namespace huddle
