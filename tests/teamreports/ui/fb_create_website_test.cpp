// The league web site window on the demo league, opened from the main window's Reports menu.

#include "teamreports/ui/fb_create_website.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "app/main_window.h"
#include "app/startup.h"
#include "common/session.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Runs the real main window on a program started in a temporary folder. QuietMessages takes the
// place of message boxes and keeps each text and title for the tests to read.
class CreateWebsiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    session.messages = &messages;
  }
  // Opens the window from the menu and runs `act` on it while it is shown.
  void Open(const std::function<void(FBCREATEWEBSITE&)>& act) {
    bool shown = false;
    // The handler must be set before the menu item is triggered, because trigger() does not return
    // while the modal window is open. An assertion that fails inside it leaves only the handler;
    // `shown` then tells whether the right window came up.
    test::OnNextModal([&](QWidget& w) {
      auto* window = qobject_cast<FBCREATEWEBSITE*>(&w);
      ASSERT_NE(window, nullptr);
      shown = true;
      act(*window);
      // Closes the window if `act` left it open, as otherwise trigger() would not come back. After
      // a successful build it is already hidden.
      if (window->isVisible()) window->findChild<QPushButton*>("Command2")->click();
    });
    QAction* item = main.findChild<QAction*>("CreateWebsite");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(shown);
  }
  // Worked out at each call, since the league folder is known only once SetUp has started the
  // program.
  std::filesystem::path Site() const { return session.setup.LeagueFolder / "WEBSITE"; }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
  // Declared last because it is built from the session and must be destroyed before it.
  MainWindow main{session};
};

TEST_F(CreateWebsiteTest, ShowsItsChoicesAndBuildsTheSite) {
  Open([&](FBCREATEWEBSITE& w) {
    EXPECT_EQ(w.windowTitle(), "Create League Website");
    auto* games = w.findChild<QComboBox*>("GameList");
    auto* sked = w.findChild<QComboBox*>("SkedList");
    ASSERT_NE(games, nullptr);
    ASSERT_NE(sked, nullptr);
    EXPECT_EQ(games->count(), 7);
    EXPECT_EQ(games->currentText(), "None");
    // Entry 0 and weeks 1 to 20 make 21, so the index of an entry is its week number.
    EXPECT_EQ(sked->count(), 21);
    EXPECT_EQ(sked->itemText(20), "Start with week 20");
    for (const char* name : {"TeamPagesCheck", "LeadersCheck", "TeamCompareCheck"}) {
      ASSERT_NE(w.findChild<QCheckBox*>(name), nullptr) << name;
      EXPECT_FALSE(w.findChild<QCheckBox*>(name)->isChecked()) << name;
    }
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(),
              "Note: Standings are included on the league home page.");
    EXPECT_FALSE(test::SaveScreenshot(w, "FBCREATEWEBSITE").empty());
    sked->setCurrentIndex(2);
    w.findChild<QCheckBox*>("TeamCompareCheck")->setChecked(true);
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(w.isVisible());
  });
  // Exactly one message is expected; a warning beside the final one would fail here.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Website finished!");
  EXPECT_EQ(messages.shown[0].title, "Website finished!");
  for (const char* page : {"Index.htm", "RECORDS.htm", "Offense.htm", "Defense.htm"})
    EXPECT_TRUE(std::filesystem::exists(Site() / page)) << page;

  // The window was hidden, not destroyed: the next opening finds the same choices.
  Open([&](FBCREATEWEBSITE& w) {
    EXPECT_EQ(w.findChild<QComboBox*>("SkedList")->currentIndex(), 2);
    EXPECT_TRUE(w.findChild<QCheckBox*>("TeamCompareCheck")->isChecked());
    EXPECT_EQ(w.Choices().SkedList, 2);
  });
}

TEST_F(CreateWebsiteTest, AFailedBuildSaysWhyAndNotFinished) {
  // A plain file now holds the name that the site's folder needs, so the build cannot create it.
  std::ofstream(Site(), std::ios::binary) << "a file where the folder goes";
  Open([&](FBCREATEWEBSITE& w) {
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(w.isVisible());
  });
  ASSERT_EQ(messages.shown.size(), 1u);
  // Only the start of the text is compared, as the reason after it may differ between systems. The
  // single message also proves that "Website finished!" was not shown.
  EXPECT_EQ(messages.shown[0].text.rfind("The website could not be written: ", 0), 0u)
      << messages.shown[0].text;
}

}  // namespace
}  // namespace huddle
