// The league folder windows on the demo league, driven as the user would: the active season, a
// blank league, the backup, the copy, the notebook and league modelling.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>

#include "app/demo_league.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/folder_list.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/program_settings.h"
#include "league/vocabulary.h"
#include "season/league_notebook.h"
#include "season/news_panels.h"
#include "season/ui/backup_league_form.h"
#include "season/ui/blank_league.h"
#include "season/ui/fb_copy_database.h"
#include "season/ui/fb_league_notebook.h"
#include "season/ui/fb_model.h"
#include "season/ui/setup_form.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "support/settings_league.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Each test starts with the demo league installed in a temporary program folder and recorded as
// the active league in the settings. The windows are driven through their boxes and buttons, and
// the results are read back from the settings, the folders and the recorded messages. Windows
// opened from the main window are modal, so their steps are handed over beforehand and run while
// the menu action is still waiting. A window built directly by a test is shown and driven in plain
// order.
class LeagueFolderWindows : public ::testing::Test {
 protected:
  LeagueFolderWindows() {
    s->setup.ProgramFolder = dir.Path();
    EXPECT_TRUE(InstallDemoLeague(League()));
    // The league goes into the settings as well as the session, since SettingsLeague reads the
    // settings back to see which league a window left active.
    test::StartWithLeagueInSettings(*s, League());
    LoadCityNames(League(), s->league);
    s->messages = &messages;
  }

  // Built from the temporary folder and not from the session, so it still names the demo league
  // after a test has made another one active.
  fs::path League() const { return dir / kDemoLeagueFolderName; }
  fs::path SettingsLeague() const { return test::LeagueInSettings(dir.Path()); }
  // A missing button ends just this helper, as ASSERT returns from the function it stands in; the
  // calling test carries on with its next check.
  static void Click(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }

  test::TempDir dir;
  std::unique_ptr<Session> s = std::make_unique<Session>(3);
  QuietMessages messages;
};

TEST_F(LeagueFolderWindows, ActiveSeasonSavesTheChosenFolderAndTheMainWindowShowsIt) {
  const fs::path other = dir / "Other League";
  // Without the recursive option this copies the files directly in the folder, not its subfolders.
  fs::copy(League(), other);
  MainWindow main(*s);
  QAction* item = main.findChild<QAction*>("ACTIVESEASON");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(main.findChild<QPushButton*>("SetupLabel")->isEnabled());
  // Flag and news are put into the opposite state first, so the Y and the standings lines found
  // later must come from saving and activating.
  s->NewsNeedsRebuild = "N";
  s->news = {};
  test::OnNextModal([&](QWidget& modal) {
    // The cast to a reference throws if some other window has opened, so the steps cannot run on
    // the wrong one.
    auto& window = dynamic_cast<SETUPFORM&>(modal);
    EXPECT_EQ(window.windowTitle(), "Huddle Setup");
    EXPECT_EQ(window.seasonDirLabel()->text().toStdString(), League().string());
    // Choosing a folder changes the label at once; the settings are checked after the save button
    // has been pressed.
    window.folders()->SetFolder(other);
    EXPECT_EQ(window.seasonDirLabel()->text().toStdString(), other.string());
    test::SaveScreenshot(window, "setup_form");
    Click(window, "SAVECHANGES");
  });
  item->trigger();
  EXPECT_EQ(SettingsLeague(), other);
  EXPECT_EQ(s->NewsNeedsRebuild, "Y");
  // The settings and the flag are checked before this call, the label and the news lines after it.
  main.Activate();
  EXPECT_EQ(main.findChild<QLabel*>("CurrentLabel")->text().toStdString(),
            "Current League " + other.string());
  EXPECT_FALSE(s->news.NewsStandingsLines.empty());
}

TEST_F(LeagueFolderWindows, BlankLeagueCreatesTheTypedFolder) {
  BLANKLEAGUE window(*s);
  window.show();
  // The box proposes the program folder with a closing slash, so a name can be typed straight on.
  EXPECT_EQ(window.folderText()->text().toStdString(), dir.Path().string() + "/");
  test::SaveScreenshot(window, "blank_league");
  // A folder with files is refused.
  window.folderText()->setText(QString::fromStdString(League().string() + "/"));
  Click(window, "Command2");
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Folder already exists!");

  // Typed without a closing slash but stored with one. Paths with and without it compare unequal,
  // so the expected path has to carry the slash.
  window.folderText()->setText(QString::fromStdString((dir / "Fresh").string()));
  Click(window, "Command2");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(SettingsLeague(), fs::path((dir / "Fresh").string() + "/"));
  EXPECT_TRUE(test::FolderContents(dir / "Fresh").contains("CITY"));
}

// After Create Blank League the new, empty league is the active one: the title names it and a
// message says so.
TEST_F(LeagueFolderWindows, BlankLeagueIsNamedInTheTitleAndConfirmed) {
  // Set before the main window is built, which takes its title from this name.
  s->league.LeagueRules.LeagueName = FixedText("Demo League", 50);
  MainWindow main(*s);
  EXPECT_EQ(main.windowTitle(), "Huddle - Demo League");
  const fs::path fresh = dir / "Tuesday Nights";
  test::OnNextModal([&](QWidget& modal) {
    auto& window = dynamic_cast<BLANKLEAGUE&>(modal);
    // The box comes with a proposed folder, and typed keys would be added to it.
    window.folderText()->clear();
    QTest::keyClicks(window.folderText(), QString::fromStdString(fresh.string()));
    QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
  });
  main.findChild<QAction*>("CREATEBLANKLEAGUE")->trigger();
  EXPECT_EQ(SettingsLeague(), fs::path(fresh.string() + "/"));
  EXPECT_EQ(main.windowTitle(), "Huddle - Tuesday Nights");
  ASSERT_FALSE(messages.shown.empty());
  // Looks at the last message, so earlier ones do not matter. The folder is named with the slash
  // that was added to the typed path.
  EXPECT_EQ(messages.shown.back().text, "The new league in " + fresh.string() + "/ is now the active league.");
  EXPECT_FALSE(test::SaveScreenshot(main, "main_window_blank_league").empty());
}

// The backup's folder list opens beside the leagues, not at the top of the file system.
TEST_F(LeagueFolderWindows, BackupOpensAtTheProgramFolder) {
  BACKUPLEAGUEFORM window(*s);
  window.show();
  EXPECT_EQ(window.folders()->Folder(), dir.Path());
}

TEST_F(LeagueFolderWindows, BackupCopiesIntoTheChosenFolder) {
  const fs::path target = dir / "Backup";
  fs::create_directories(target);
  BACKUPLEAGUEFORM window(*s);
  window.show();
  // The form is not modal, so the test can show it and go on working with it directly.
  EXPECT_FALSE(window.isModal());
  EXPECT_TRUE(window.pleaseWait()->text().isEmpty());
  window.folders()->SetFolder(target);
  test::SaveScreenshot(window, "backup_league_form");
  Click(window, "Command2");
  // The copying is finished when the click returns; there is no run to wait for.
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Backup Complete!");
  EXPECT_EQ(messages.shown[0].title, "Backup Complete!");
  EXPECT_EQ(test::FolderContents(target).at("TEAMS"), test::FolderContents(League()).at("TEAMS"));
}

TEST_F(LeagueFolderWindows, CopyDataBaseProposesAFolderBesideTheLeague) {
  FBCOPYDATABASE window(*s);
  window.show();
  EXPECT_EQ(window.currentFolder()->text().toStdString(), League().string());
  // The proposal is the league's path with a b added, which makes it a neighbour of the league and
  // not a folder inside it.
  EXPECT_EQ(window.targetText()->text().toStdString(), League().string() + "b");
  test::SaveScreenshot(window, "fb_copy_database");
  Click(window, "Command2");
  EXPECT_FALSE(window.isVisible());
  // Pressing the button adds the slash in the box itself. The next check uses the path without it
  // and compares the complete folders.
  EXPECT_EQ(window.targetText()->text().toStdString(), League().string() + "b/");
  EXPECT_EQ(test::FolderContents(League().string() + "b"), test::FolderContents(League()));
  // The copy does not become the active league.
  EXPECT_EQ(SettingsLeague(), League());
}

// Copied onto the league's own folder, the window stops with a message or a question. It is left
// unanswered longer than a progress window waits before it shows: no progress window may come up
// over it, or nothing could reach the message any more.
TEST_F(LeagueFolderWindows, CopyDataBaseOntoItsOwnFolderLeavesTheQuestionOnTop) {
  struct Case {
    std::string target;
    const char* asked;
    QMessageBox::StandardButton answer;
    bool copied;
  };
  // The first target is a file inside the league, which gives a notice that can just be confirmed.
  // The other two are the league folder itself: No keeps the window open, Yes goes through and
  // closes it.
  const Case cases[] = {
      {(League() / "CITY").string(), "already exists!", QMessageBox::Ok, false},
      {League().string(), "Folder already exists, overwrite?", QMessageBox::No, false},
      {League().string(), "Folder already exists, overwrite?", QMessageBox::Yes, true},
  };
  // The recorder would answer without showing anything, and the order of real windows is what is
  // tested here.
  QtMessages boxes;
  s->messages = &boxes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + " " + c.asked);
    FBCOPYDATABASE window(*s);
    window.show();
    window.targetText()->clear();
    QTest::keyClicks(window.targetText(), QString::fromStdString(c.target));
    bool asked = false;
    test::OnNextModal([&](QWidget& modal) {
      auto* box = qobject_cast<QMessageBox*>(&modal);
      ASSERT_NE(box, nullptr);
      asked = box->text().contains(c.asked);
      // Waits with events being processed. A plain sleep would give a progress window no chance to
      // appear.
      QTest::qWait(1000);
      // A progress window that exists but is hidden is fine; only a visible one counts as a
      // failure.
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<QProgressDialog*>(top);
        if (progress == nullptr || !progress->isVisible()) continue;
        ADD_FAILURE() << "a progress window over the message";
        progress->hide();  // so that the test can still answer
      }
      EXPECT_EQ(QApplication::activeModalWidget(), box);
      if (c.answer == QMessageBox::No) test::SaveScreenshot(*box, "fb_copy_database_own_folder");
      QTest::mouseClick(box->button(c.answer), Qt::LeftButton);
    });
    // Returns after the box has been answered, so the handler above has run by the time the result
    // is checked.
    QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(window.isVisible(), !c.copied);
    EXPECT_EQ(SettingsLeague(), League());
  }
  // After the Yes, source and target were the same folder, so overwriting must not have removed
  // the league's own files.
  EXPECT_TRUE(test::FolderContents(League()).contains("CITY"));
}

TEST_F(LeagueFolderWindows, NotebookSavesPagesAsTheyAreLeft) {
  FBLEAGUENOTEBOOK window(*s);
  window.show();
  EXPECT_EQ(window.teamList()->itemText(0), "League Notes");
  // The league page and 32 teams. Entry 0 is the league page, which also has team number 0.
  EXPECT_EQ(window.teamList()->count(), 33);
  EXPECT_EQ(window.noteTeam(), 0);
  // A team page is known by its location, which need not equal its row in the list.
  const int firstTeam = NotebookEntries(s->league.CityNames)[1].Location;
  const fs::path teamPage = League() / NotebookFileName(firstTeam, s->league.CityNames);

  // Comma, quotation marks and line break all have to survive being written when the page is left
  // and read when it is shown again.
  window.text()->setPlainText("Week 3, trades \"open\"\nsecond line");
  window.ChooseEntry(1);
  EXPECT_EQ(window.noteTeam(), firstTeam);
  EXPECT_EQ(test::FileBytes(teamPage).size(), 0u);  // created empty when first shown
  window.text()->setPlainText("Team notes");
  test::SaveScreenshot(window, "fb_league_notebook");
  window.ChooseEntry(0);
  EXPECT_EQ(window.text()->toPlainText(), "Week 3, trades \"open\"\nsecond line");

  // Emptied and left by choosing another entry: the file stays.
  window.ChooseEntry(1);
  window.text()->clear();
  window.ChooseEntry(0);
  // Leaving an emptied page does not save it, so the earlier text is still in the file. Closing
  // with the button, as below, does save the emptiness.
  EXPECT_EQ(ReadNotebookPage(League(), firstTeam, s->league.CityNames), "Team notes");
  // Emptied and closed with Ok: saved empty.
  window.text()->clear();
  Click(window, "Command1");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(ReadNotebookPage(League(), 0, s->league.CityNames), "");
  // A page saved empty holds a pair of quotation marks and a line end, four bytes, and reads back
  // as empty text. A page that has merely been shown has no bytes.
  EXPECT_EQ(test::FolderContents(League()).at(kLeagueNotesFileName), "\"\"\r\n");

  // Reopened after a team page: the league page again.
  window.show();
  // Takes the team's location, where ChooseEntry takes the row.
  window.ShowPage(firstTeam);
  window.hide();
  window.show();
  EXPECT_EQ(window.noteTeam(), 0);
  EXPECT_EQ(window.teamList()->currentIndex(), 0);
}

TEST_F(LeagueFolderWindows, ModelWindowChecksItsFoldersAndBuildsTheLeague) {
  // The fixture does not load the era table or the vocabulary, so this test does so before it
  // opens the window.
  LoadEraTable(s->tables, s->setup.ProgramFolder);
  BuildVocabulary(s->tables);
  FBMODEL window(*s);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Huddle League Modeling");
  EXPECT_EQ(window.oldText()->text().toStdString(), League().string());
  EXPECT_EQ(window.newText()->text().toStdString(), (dir / "New Folder").string());
  // Choosing a folder in the list fills the source box, which is what the button goes by.
  window.fromDir()->SetFolder(League());
  EXPECT_EQ(window.sourceText()->text().toStdString(), League().string());
  // Each folder shows whole, however long (the picture's check finds a cut one).
  window.newText()->setText(QString::fromStdString((dir / "Leagues of the past" / "A new league built from two").string()));
  EXPECT_FALSE(test::SaveScreenshot(window, "fb_model").empty());
  // Puts the proposed folder back, as the build below goes to whatever this box holds.
  window.newText()->setText(QString::fromStdString((dir / "New Folder").string()));

  // With no source the press stops at one message and the window stays open, so the same window
  // can be used for the valid attempt.
  window.sourceText()->clear();
  Click(window, "Command1");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "You must specify a folder to obtain data from!");
  EXPECT_TRUE(window.isVisible());

  window.sourceText()->setText(QString::fromStdString(League().string()));
  Click(window, "Command1");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.newText()->text().toStdString(), (dir / "New Folder").string() + "/");
  EXPECT_EQ(test::FolderContents(dir / "New Folder").at("CITY"), test::FolderContents(League()).at("CITY"));
  // Building a new league does not make it the active one.
  EXPECT_EQ(SettingsLeague(), League());
}

}  // namespace
}  // namespace huddle
