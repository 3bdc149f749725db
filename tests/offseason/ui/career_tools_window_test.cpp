// The career tools window on the demo league, driven as the user would.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "offseason/ui/fb_career_tools.h"
#include "season/report_output.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

class CareerToolsWindow : public test::MainWindowTest {
 protected:
  template <class W>
  W* Child(const char* name) {
    auto* child = window.findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QString Text(const char* label) { return Child<QLabel>(label)->text(); }

  int draftOpenings = 0;
  FBCAREERTOOLS window{session, [this] { ++draftOpenings; }};
};

TEST_F(CareerToolsWindow, ShowsTheChoicesAndTheLeagueStatus) {
  window.show();
  EXPECT_EQ(window.windowTitle(), "Huddle Career Tools");
  EXPECT_EQ(Text("TeamsLabel"), "32 Teams");
  EXPECT_EQ(Text("GamesLabel"), "0 Games Played");
  EXPECT_EQ(Text("UnplayedGamesLabel"), QString::number(window.Status().UnplayedGames) + " Unplayed Games");
  EXPECT_GT(window.Status().UnplayedGames, 0);
  EXPECT_EQ(Text("FreeAgentsLabel"), "0 Free Agents");
  auto* rookies = Child<QComboBox>("RookieList");
  auto* release = Child<QComboBox>("FreeAgentList");
  ASSERT_EQ(rookies->count(), 11);
  ASSERT_EQ(release->count(), 21);
  EXPECT_EQ(rookies->itemText(0), "None");
  EXPECT_EQ(rookies->itemText(10), "500 Rookies");
  EXPECT_EQ(release->itemText(1), "Release 5% Of Players ");
  EXPECT_EQ(release->itemText(20), "Release 100% Of Players ");
  EXPECT_FALSE(test::SaveScreenshot(window, "career_tools").empty());

  // A new showing clears the choices but keeps the draft box.
  Child<QCheckBox>("EncCheck")->setChecked(true);
  Child<QCheckBox>("DraftCheck")->setChecked(true);
  rookies->setCurrentIndex(3);
  window.hide();
  window.show();
  EXPECT_FALSE(Child<QCheckBox>("EncCheck")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("DraftCheck")->isChecked());
  EXPECT_EQ(rookies->currentIndex(), 0);
}

TEST_F(CareerToolsWindow, BeginWithRookiesReportsAndRefreshesTheStatus) {
  window.show();
  messages.answers = {true, true};
  Child<QComboBox>("RookieList")->setCurrentIndex(1);
  Child<QPushButton>("BeginCommand")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(Text("FreeAgentsLabel"), "50 Free Agents");
  EXPECT_EQ(LoadReportLines(ReportFilePath(session.setup)),
            (std::vector<std::string>{"Career Changes:", ""}));
  EXPECT_EQ(draftOpenings, 0);
}

TEST_F(CareerToolsWindow, AnsweringNoKeepsTheWindowOpen) {
  window.show();
  messages.answers = {false};
  Child<QPushButton>("BeginCommand")->click();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(std::filesystem::exists(ReportFilePath(session.setup)));
}

TEST_F(CareerToolsWindow, CancelWithTheDraftBoxTickedOpensTheDraft) {
  window.show();
  Child<QCheckBox>("DraftCheck")->setChecked(true);
  Child<QPushButton>("Command1")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(draftOpenings, 1);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CareerToolsWindow, TheOrganizeMenuOffersIt) {
  QAction* item = Item("CAREERTOOLS");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Career Tools");
  EXPECT_EQ(MenuOf(item), "ORGANIZE");
}

}  // namespace
}  // namespace huddle
