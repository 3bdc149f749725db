/*
 * Drives the main window from its construction through activation to the dialogs its buttons and
 * menus open. The Shell tests build a window on a bare Session, while the MainMenu tests use the
 * fixture's demo league and its recorded messages. Dialogs are answered by a handler set with
 * OnNextModal before the click or trigger that opens them, since that call returns only after the
 * dialog has closed. Activate builds the news, so tests that read the panels call it or show the
 * window first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "support/mouse_click.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"
#include "support/zip_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/fb_about.h"
#include "app/message_box.h"
#include "league/program_settings.h"
#include "season/news.h"
#include "season/ui/news_panel.h"

namespace huddle {
namespace {

using test::Click;

TEST(Shell, AFontIsInstalled) {
  // Without any font Qt draws boxes and says nothing.
  EXPECT_FALSE(QFontInfo(QFont()).family().isEmpty());
}

// The league name is stored in Windows-1252, where the byte E9 is the accented e; the title must
// carry the Unicode letter and drop the padding of the 50-character field.
TEST(Shell, TitleNamesTheActiveLeague) {
  Session session;
  session.league.LeagueRules.LeagueName = FixedText("Caf\xE9 League", 50);
  MainWindow window(session);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Huddle - Caf\u00E9 League"));
}

// A session without a league name gives the bare program name, with no dash after it.
TEST(Shell, MainWindowHasTitleAndExitLabel) {
  Session session;
  MainWindow window(session);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Huddle");
  auto* exit = window.findChild<QPushButton*>("ExitLabel");
  ASSERT_NE(exit, nullptr);
  exit->click();
  EXPECT_FALSE(window.isVisible());
  ASSERT_NE(window.findChild<QAction*>("ExitAction"), nullptr);
}

// The team data check belongs to the game window, where the two slots hold the game's teams;
// outside a game it would compare whatever the slots last held.
TEST(Shell, OrganizeMenuOffersNoTeamDataCheck) {
  Session session;
  MainWindow window(session);
  window.show();
  auto* organize = window.findChild<QMenu*>("ORGANIZE");
  ASSERT_NE(organize, nullptr);
  // Submenus are pushed on this stack as they are met, so items at any depth below ORGANIZE are
  // checked.
  std::vector<QMenu*> menus = {organize};
  int items = 0;
  while (!menus.empty()) {
    QMenu* menu = menus.back();
    menus.pop_back();
    for (QAction* action : menu->actions()) {
      ++items;
      EXPECT_NE(action->text(), "Verify Team Data") << menu->objectName().toStdString();
      EXPECT_NE(action->objectName(), "VerifyTeamDataMenu");
      if (action->menu() != nullptr) menus.push_back(action->menu());
    }
  }
  // Without a minimum count, an empty menu would pass the loop above unnoticed.
  EXPECT_GT(items, 5);
  // The action must not exist elsewhere under the window either, not just be absent from this
  // menu.
  EXPECT_EQ(window.findChild<QAction*>("VerifyTeamDataMenu"), nullptr);
}

// The program started on its demo league, as `make run` opens it.
class MainMenu : public test::MainWindowTest {
 protected:
  // The constant seed of 5 keeps whatever the activation derives from it the same from run to run.
  void Activate() {
    main.activationSeed = [] { return uint64_t{5}; };
    main.Activate();
  }
  QPushButton* Button(const char* name) { return main.findChild<QPushButton*>(name); }
};

// Activation must fill both news lists and clear the rebuild flag. The standings panel places one
// text more than there are standings lines.
TEST_F(MainMenu, ShowsTheDemoLeagueWithItsNews) {
  Activate();
  main.show();
  EXPECT_EQ(session.NewsNeedsRebuild, "N");
  EXPECT_FALSE(session.news.NewsStandingsLines.empty());
  EXPECT_EQ(session.news.NewsLeaderLines.size(), 23U);
  auto* standings = main.findChild<NewsPanel*>("Picture1");
  ASSERT_NE(standings, nullptr);
  EXPECT_EQ(standings->Placed().size(), session.news.NewsStandingsLines.size() + 1);
  EXPECT_TRUE(main.findChild<QLabel*>("CurrentLabel")->text().startsWith("Current League "));
  // These are looked up as push buttons, so a plain label with the same name would fail; the names
  // after them may be any kind of widget.
  for (const char* name : {"Label5", "RosterLabel", "DataBaseLabel", "TeamStatsLabel", "Label3",
                           "LeagueToolsLabel", "SetupLabel", "ExitLabel"})
    EXPECT_NE(Button(name), nullptr) << name;
  for (const char* name : {"Picture2", "Label1", "Label6", "Label4", "MessageLabel"})
    EXPECT_NE(main.findChild<QWidget*>(name), nullptr) << name;
  EXPECT_FALSE(test::SaveScreenshot(main, "MAINMENU").empty());
}

// A click on either panel's title opens the game preferences, where the panels' font and the
// leaders' order are chosen; the panels are built again from the league when it closes.
TEST_F(MainMenu, ThePanelTitlesOpenThePreferencesAndTheNewsIsBuiltAgain) {
  Activate();
  main.show();
  const std::vector<std::string> built = session.news.NewsLeaderLines;
  // The later checks expect this same count after each rebuild, so the test stops here if the
  // first build already differs.
  ASSERT_EQ(built.size(), 23U);
  const struct {
    const char* label;
    const char* caption;
    int sort;  // "Opening Menu Leader Sort" entry chosen
  } rows[] = {{"Label1", "Standings", 2}, {"Label6", "Leaders", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    auto* label = main.findChild<QLabel*>(row.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), row.caption);
    // The marker lines cannot come from a real build, so their disappearance proves that the news
    // was built again.
    session.news.NewsLeaderLines = {"stale"};
    session.news.NewsStandingsLines = {"stale"};
    std::string opened;
    test::OnNextModal(
        [&](QWidget& w) {
          opened = w.objectName().toStdString();
          // Rows choose entry 2 and then entry 1, so the second pass has to change a setting that
          // the first one stored.
          w.findChild<QComboBox*>("OpeningLeadersList")->setCurrentIndex(row.sort);
          if (row.sort == 2) {
            EXPECT_FALSE(test::SaveScreenshot(w, "GAMESETUP_from_news_label").empty());
          }
          Click(w.findChild<QPushButton*>("Command2"));
        },
        5000);
    // Returns once the handler has closed the preferences, so the checks below see the finished
    // rebuild.
    Click(label);
    EXPECT_EQ(opened, "GAMESETUP");
    EXPECT_EQ(session.setup.ProgramSetup.NewsLeaderSort, row.sort);
    EXPECT_EQ(session.NewsNeedsRebuild, "N");
    EXPECT_EQ(session.news.NewsLeaderLines.size(), 23U);
    EXPECT_NE(session.news.NewsStandingsLines, std::vector<std::string>{"stale"});
    auto* leaders = main.findChild<NewsPanel*>("Picture2");
    // The panel itself must have taken the new lines, not just the session: its placed texts match
    // a layout worked out afresh from them.
    EXPECT_EQ(leaders->Placed().size(), LeadersPanelLayout(session.news.NewsLeaderLines).size());
  }
  EXPECT_FALSE(test::SaveScreenshot(main, "MAINMENU_news_rebuilt").empty());

  // A new order chosen through Setup > Game Preferences shows at once as well.
  session.news.NewsLeaderLines = {"stale"};
  test::OnNextModal(
      [&](QWidget& w) {
        // The loop left the order at 1, so finding 0 afterwards shows that this dialog stored it.
        w.findChild<QComboBox*>("OpeningLeadersList")->setCurrentIndex(0);
        Click(w.findChild<QPushButton*>("Command2"));
      },
      5000);
  Item("GAMEPREFERENCES")->trigger();
  EXPECT_EQ(session.setup.ProgramSetup.NewsLeaderSort, 0);
  EXPECT_EQ(session.news.NewsLeaderLines.size(), 23U);
}

// Looks up each menu and item by object name, then checks for a few of them that they are enabled
// and sit on the expected menu. The streamed name tells which lookup failed.
TEST_F(MainMenu, EveryMenuItemByItsName) {
  for (const char* menu : {"PLAYGAME", "ORGANIZE", "SETUPMENU", "REPORTS", "UTILITIES", "LEAGUESTATS",
                           "DraftPlayersMenu", "TEAMRATINGPOINTS"})
    EXPECT_NE(main.findChild<QMenu*>(menu), nullptr) << menu;
  for (const char* name :
       {"EXHIBITION", "SCENARIOGAME", "RESUME", "PLAYOFFMENU", "League", "AUTOPLAYGAME", "TEAMINFORMATION",
        "TeamLogosMenu", "TEAMSANDROSTERS", "LEAGUETOOLS", "SCHEDULELEAGUE", "RULESformdisplay", "DraftPlayers",
        "ModifyDraftOrder", "ModifyGeneralManagersMenu", "ENCYCLOPEDIA", "PLAYERSEARCH", "EDITRECORDS",
        "CAREERTOOLS", "MODELLEAGUE", "LeagueAddressBookMenu", "LEAGUENOTEBOOK", "GAMEPREFERENCES",
        "INSTALLSEASON", "ACTIVESEASON", "PLAYBYPLAY", "PARKS", "STANDINGS", "POWERRANKINGS",
        "HeadToHeadResults", "RecordInCommonGames", "StrengthOfVictory", "RECORDS", "BIGGAMES", "TEAMCOMPARE",
        "INJURYREPORT", "SALARYCAPREPORT", "AWARDS", "LEAGUEDIRECTORY", "TEAMSTATS", "LEAGUELEADERS",
        "WEEKREPORTS", "PLAYERGAMELOGS", "OFFENSIVEANAL", "DEFENSIVEANAL", "VIEWDATABASE", "GAMEBOARDANAL",
        "PlayerResearch", "GAMEFILMS", "CreateWebsite", "QuickLeagueReport", "BACKUPLEAGUE", "EXPORTGAMES",
        "IMPORTGAMES", "EXPORTCOACHES", "IMPORTCOACHES", "CREATEBLANKLEAGUE", "COPYDATABASEMENU",
        "ZIPLEAGUEFILES", "ExportLeagueData", "ABOUTMENU"})
    EXPECT_NE(Item(name), nullptr) << name;
  EXPECT_TRUE(Item("AUTOPLAYGAME")->isEnabled());
  EXPECT_TRUE(Item("RESUME")->isEnabled());
  EXPECT_TRUE(Item("GAMEFILMS")->isEnabled());
  EXPECT_EQ(MenuOf(Item("RESUME")), "PLAYGAME");
  EXPECT_EQ(MenuOf(Item("GAMEFILMS")), "REPORTS");
  EXPECT_TRUE(Item("EXHIBITION")->isEnabled());
  EXPECT_TRUE(Item("PLAYOFFMENU")->isEnabled());
  EXPECT_EQ(MenuOf(Item("AUTOPLAYGAME")), "PLAYGAME");
  // Drafting sits on its own submenu, so MenuOf names that one.
  EXPECT_EQ(MenuOf(Item("DraftPlayers")), "DraftPlayersMenu");
  EXPECT_EQ(MenuOf(Item("EXPORTGAMES")), "UTILITIES");
}

// With a game in progress the activation must leave early: the rebuild flag stays "Y", the news
// and the league label stay empty, and no message appears.
TEST_F(MainMenu, NothingChangesWhileAGameIsInProgress) {
  session.game.GameInProgress = "Y";
  Activate();
  EXPECT_EQ(session.NewsNeedsRebuild, "Y");
  EXPECT_TRUE(session.news.NewsStandingsLines.empty());
  EXPECT_TRUE(main.findChild<QLabel*>("CurrentLabel")->text().isEmpty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainMenu, AfterAGameUtilitiesAndActiveSeasonComeBack) {
  auto* utilities = main.findChild<QMenu*>("UTILITIES");
  // Disabled by hand to bring about the state that the finished game has to undo.
  utilities->menuAction()->setEnabled(false);
  Button("SetupLabel")->setEnabled(false);
  Activate();
  EXPECT_FALSE(utilities->menuAction()->isEnabled());  // other activations keep them as they were
  // Only this flag differs between the two activations, so it is what brings the menu and the
  // button back.
  session.game.GameOver = "Y";
  Activate();
  EXPECT_TRUE(utilities->menuAction()->isEnabled());
  EXPECT_TRUE(Button("SetupLabel")->isEnabled());
}

// The setting starts at 0, for which the offer is made. The first activation changes it to 44, and
// the second then asks nothing, so the question is counted once.
TEST_F(MainMenu, ThePackageOfferComesOnce) {
  session.setup.ProgramSetup.StadiumPackageOffered = 0;
  Activate();
  Activate();
  const std::vector<std::string> texts = messages.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(),
                       "Would you like to install stadium graphics and sound effects at this time?"),
            1);
  EXPECT_EQ(session.setup.ProgramSetup.StadiumPackageOffered, 44);
}

TEST_F(MainMenu, YesToThePackageOfferExtractsThePackages) {
  // The package has to be in place before Activate, which extracts it during the same call once
  // the offer is accepted.
  test::WriteCraftedZip(dir / "FootballSoundPackage.zip", {{"crowd.wav", "crowd"}});
  session.setup.ProgramSetup.StadiumPackageOffered = 0;
  // Queued in advance because the recorded messages answer without a user; true stands for Yes.
  messages.answers.push_back(true);
  Activate();
  EXPECT_EQ(messages.Texts().back(), "Installation complete!");
  EXPECT_TRUE(std::filesystem::exists(dir / "Sounds" / "crowd.wav"));
  // A null override cursor means that any busy cursor set for the installation was taken off
  // again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Construction does this work, so two windows are needed: the first makes the folders, and the
// second finds the logo files written in between.
TEST_F(MainMenu, StartupMakesTheFoldersAndRemovesBrokenLogos) {
  MainWindow first(session);
  for (const char* name : {"PlayerPhotos", "TeamLogos", "Stadiums", "Sounds"})
    EXPECT_TRUE(std::filesystem::is_directory(dir / name)) << name;
  // The sizes sit on either side of the limit: 49 bytes counts as broken and is removed, 50 bytes
  // stays. Each temporary stream closes at the end of its statement, so the files are complete
  // before the next window looks at them.
  std::ofstream(dir / "TeamLogos" / "a.jpg") << std::string(49, 'x');
  std::ofstream(dir / "TeamLogos" / "b.jpg") << std::string(50, 'x');
  MainWindow again(session);
  EXPECT_FALSE(std::filesystem::exists(dir / "TeamLogos" / "a.jpg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "TeamLogos" / "b.jpg"));
}

// The program's own start: the window shown with its activation on focus, the offer asked in a
// real message box. A display without a window manager may never activate the window.
TEST_F(MainMenu, TheFirstShowingFillsThePanelsAndTheOfferWaitsOverTheWindow) {
  // Brings the offer back, so that the first activation has a question to ask.
  session.setup.ProgramSetup.StadiumPackageOffered = 0;
  SaveSetup(session.setup);
  // Real message boxes replace the fixture's recorded ones, because the parent window and the
  // waiting can only be seen on a real box.
  QtMessages boxes;
  session.messages = &boxes;
  main.activationSeed = [] { return uint64_t{5}; };
  main.ActivateOnFocus(true);
  auto* standings = main.findChild<NewsPanel*>("Picture1");
  auto* leaders = main.findChild<NewsPanel*>("Picture2");
  ASSERT_NE(standings, nullptr);
  ASSERT_NE(leaders, nullptr);

  QString question;
  QWidget* owner = nullptr;
  bool stillUp = false;
  test::OnNextModal([&](QWidget& w) {
    auto* box = qobject_cast<QMessageBox*>(&w);
    // A failed ASSERT leaves only this handler, not the test; the checks on question and owner
    // below would then fail as well.
    ASSERT_NE(box, nullptr);
    question = box->text();
    owner = box->parentWidget();
    // Events run for 200 ms before the box is looked at again, so a box that closes by itself or
    // is taken down by the main window shows up as not visible.
    QTest::qWait(200);
    stillUp = box->isVisible();
    EXPECT_FALSE(test::SaveScreenshot(main, "MAINMENU_first_showing").empty());
    // Answering No closes the box and lets the activation go on without extracting anything.
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  });
  main.show();
  // Checked directly after show() and before the wait for the question, so the panels may not
  // depend on a later activation to be filled.
  EXPECT_FALSE(standings->Placed().empty()) << "the standings are painted at the first showing";
  EXPECT_FALSE(leaders->Placed().empty()) << "the leaders are painted at the first showing";
  // The question may come only after show() has returned, so events are processed until the
  // handler has noted its text, for up to 10 seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !question.isEmpty(); }, 10000));
  EXPECT_EQ(question, "Would you like to install stadium graphics and sound effects at this time?");
  EXPECT_EQ(owner, &main) << "the question stays over the window it belongs to";
  EXPECT_TRUE(stillUp) << "the question waits for its answer";
  EXPECT_EQ(session.setup.ProgramSetup.StadiumPackageOffered, 44);
  main.hide();
}

TEST_F(MainMenu, ExportGamesWithoutGamesSaysSo) {
  // Without the SCORES entry in the league folder the export has nothing to offer.
  std::filesystem::remove(session.setup.LeagueFolder / "SCORES");
  Item("EXPORTGAMES")->trigger();
  // Stops the test here when no message came, since back() on an empty list is undefined.
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text, "There are no games to export!");
  EXPECT_EQ(messages.shown.back().title, "No games available!");
}

TEST_F(MainMenu, ThePlayButtonOpensTheScheduledGames) {
  std::string opened;
  test::OnNextModal([&](QWidget& w) {
    opened = w.objectName().toStdString();
    // The dialog exists only while it is open, so its week label is read in the handler; the
    // window name is copied out for the check after the click.
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "Week: 1");
    EXPECT_FALSE(test::SaveScreenshot(w, "AUTOPLAYSKED").empty());
    w.close();
  });
  Button("Label5")->click();
  EXPECT_EQ(opened, "AUTOPLAYSKED");
}

TEST_F(MainMenu, TheTeamStatsButtonOpensTheTeamReports) {
  std::string opened;
  test::OnNextModal([&](QWidget& w) {
    opened = w.objectName().toStdString();
    w.close();
  });
  // A click on a disabled button does nothing, so this check tells a disabled button apart from
  // one that opens the wrong window.
  ASSERT_TRUE(Button("TeamStatsLabel")->isEnabled());
  Button("TeamStatsLabel")->click();
  EXPECT_EQ(opened, "TEAMREPORTS");
}

// The label is compared by its beginning alone, because the rest depends on the program file of
// the build.
TEST(AboutBox, ShowsTheProgramFilesDate) {
  FBabout about;
  about.show();
  EXPECT_TRUE(about.findChild<QLabel*>("CurrentFileLabel")->text().startsWith("Current Game File: "));
  EXPECT_FALSE(test::SaveScreenshot(about, "FBabout").empty());
  about.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace huddle
