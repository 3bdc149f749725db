/*
 * Triggers the logo, player search and player research items and checks each one's menu, the
 * window it opens and that the active league folder stays the same.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>

#include "app/main_window.h"
#include "common/session.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using PlayerFinderItems = test::MainWindowTest;

TEST_F(PlayerFinderItems, EachItemOpensItsWindow) {
  const std::filesystem::path league = session.setup.LeagueFolder;
  const struct {
    const char* item;
    const char* menu;
    const char* window;
  } items[] = {
      {"TeamLogosMenu", "ORGANIZE", "FbModifyTeamLogos"},
      {"PLAYERSEARCH", "ORGANIZE", "searchform"},
      {"PlayerResearch", "REPORTS", "FbPlayerResearch"},
  };
  for (const auto& i : items) {
    ASSERT_TRUE(Item(i.item)->isEnabled()) << i.item;
    EXPECT_EQ(MenuOf(Item(i.item)), i.menu) << i.item;
    std::string opened;
    bool teamList = false;
    // The handler has to be set before the trigger, because a modal window holds up the test until
    // the handler closes it. Its captures are declared inside the loop, so no result carries over
    // from the item before.
    test::OnNextModal([&](QWidget& w) {
      opened = w.objectName().toStdString();
      if (auto* list = w.findChild<QListWidget*>("TeamList")) teamList = list->isEnabled() && list->count() > 0;
      w.close();
    });
    Item(i.item)->trigger();
    EXPECT_EQ(opened, i.window);
    // The logos editor walks through every team; research lists the active league's.
    if (opened != "searchform") {
      EXPECT_TRUE(teamList) << i.item;
    }
  }
  // Walking through the teams in these windows must not leave another league active.
  EXPECT_EQ(session.setup.LeagueFolder, league);
}

}  // namespace
}  // namespace huddle
