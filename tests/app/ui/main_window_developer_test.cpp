// The main window's hidden developer tools.

#include <gtest/gtest.h>

#include "season/stats_conversion.h"
#include "season/year_advancement.h"
#include "support/main_window_fixture.h"

namespace huddle {
namespace {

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
  for (const auto& tool : tools) {
    QAction* action = Item(tool.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), tool.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(tool.key)) << tool.name;
    EXPECT_TRUE(MenuOf(action).isEmpty()) << tool.name;
  }
}

TEST_F(DeveloperActions, TheAdvancementGoesAwayOnceRefused) {
  session.slots.SlotTeams[1].SeasonYear = kProjectionYear;
  QAction* projection = Item("ProjectionCommand");
  projection->trigger();
  EXPECT_EQ(messages.Texts().back(), kAlreadyProjectedMessage);
  EXPECT_FALSE(projection->isEnabled());
  EXPECT_EQ(session.NewsNeedsRebuild, "Y");
}

TEST_F(DeveloperActions, AFailingToolIsAMessage) {
  Item("CONVERSIONCommand")->trigger();
  EXPECT_EQ(messages.Texts().back(),
            std::string(kConversionFileName) + " was not found in the league folder.");
}

}  // namespace
}  // namespace huddle
