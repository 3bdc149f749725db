// The zip windows on copies of the demo league, driven as the user would: zipping and mailing
// league files after a week of automatic play, and installing a season from a zip archive.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/ui/folder_list.h"
#include "game/scheduled_game.h"
#include "league/schedule.h"
#include "season/autoplay.h"
#include "season/news_panels.h"
#include "season/ui/fb_install_season_from_zip.h"
#include "season/ui/fb_zip_league_files.h"
#include "support/address_book_members.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"
#include "support/mail_stand_in.h"
#include "support/screenshot.h"
#include "support/settings_league.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Runs a command-line tool and returns its output lines; a tool that fails gives none.
std::vector<std::string> ToolLines(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the caller goes on with an empty list.
    ADD_FAILURE() << program.toStdString() << " failed";
    return {};
  }
  std::vector<std::string> lines;
  for (const QString& line :
       QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    lines.push_back(line.toStdString());
  return lines;
}

// The entry names of an archive as unzip lists them.
std::vector<std::string> UnzipNames(const fs::path& archive) {
  // -Z1 prints bare names, one to a line, in archive order, so comparing with a vector also checks
  // the order of the entries.
  return ToolLines("unzip", {"-Z1", QString::fromStdString(archive.string())});
}

void Click(QWidget& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(name);
  // A missing button ends only this helper; the test that called it carries on.
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

// The demo league after its first week of automatic play (played once for the suite), with the
// settings naming it and messages recorded.
class ZipLeagueWindow : public test::DemoLeagueCopy {
 protected:
  static void SetUpTestSuite() {
    // The base class has to go first, because it makes the league copy that made_ points to.
    DemoLeagueCopy::SetUpTestSuite();
    Session played;
    OpenLeague(played, made_->Path());
    played.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
    // WeekGames reads the schedule in memory, so it has to be loaded by now.
    LoadSchedule(played.setup.LeagueFolder, std::span<const std::string>(played.league.CityNames),
                 played.league);
    const std::vector<int> week = WeekGames(played.league, 1);
    played_ = static_cast<int>(week.size());
    SelectWeek(played.league, week);
    AutoplayState state;
    AutoplayPlay(played, state, PlayScheduledGame);
    // The cap on ticks keeps a week that never finishes from hanging the whole suite.
    for (int tick = 0; tick < 600 && played.AutoplayContinue == "Y"; ++tick)
      AutoplayTick(played, state, PlayScheduledGame, nullptr);
  }

  ZipLeagueWindow() {
    s.messages = &messages;
    test::StartWithLeagueInSettings(s, dir / "league");
  }
  fs::path League() const { return s.setup.LeagueFolder; }
  // Replaces book 1 in memory and also writes it to disk, dropping the members of an earlier call.
  void SaveBook(const std::vector<test::BookMember>& members) {
    s.league.AddressBook[1] = test::AddressBookOf("Demo League", members);
    SaveAddressBook(s.setup, s.league);
  }
  // The window shown (not modal, so the test drives it) with `typed` as the archive name and the
  // named check boxes ticked.
  void Prepare(FBZIPLEAGUEFILES& window, const char* typed, std::initializer_list<const char*> checks) {
    window.show();
    window.zipName()->setText(typed);
    // Boxes are ticked but never unticked, so a second call on the same window keeps the earlier
    // ticks unless the test clears them.
    for (const char* name : checks) window.findChild<QCheckBox*>(name)->setChecked(true);
  }

  QuietMessages messages;
  // Static because the suite setup fills it before any test object exists.
  inline static int played_ = 0;  // the games of the first week, numbered 1 up in the order played
};

TEST_F(ZipLeagueWindow, ListsTheGamesNewestFirstAndZipsTheChosenFiles) {
  // Rows 0 and 1 are both used below. With 16 games, for example, row 0 shows game 16, row 15
  // shows game 1 and the newest box score is BOX16.BOX.
  ASSERT_GE(played_, 2);
  const int last = played_ - 1;
  const std::string newestBox = "BOX" + std::to_string(played_) + ".BOX";
  MainWindow main(s);
  QAction* item = main.findChild<QAction*>("ZIPLEAGUEFILES");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  // Registered before the menu item is triggered, since the trigger returns only after the modal
  // window has closed.
  test::OnNextModal([&](QWidget& modal) {
    auto& window = dynamic_cast<FBZIPLEAGUEFILES&>(modal);
    EXPECT_EQ(window.windowTitle(), "Zip League Files");
    QTableWidget* grid = window.gameGrid();
    ASSERT_EQ(grid->rowCount(), played_);
    // The hidden column carries the game number, which the rows are checked by below.
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Game Score");
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Week");
    EXPECT_EQ(grid->item(0, 0)->text(), QString::number(played_));
    EXPECT_EQ(grid->item(last, 0)->text(), "1");
    EXPECT_EQ(grid->item(0, 3)->text(), "1");
    EXPECT_TRUE(grid->item(0, 2)->text().endsWith(' '));
    EXPECT_EQ(window.zipName()->text(), "LeagueFile.zip");
    EXPECT_EQ(window.folderLabel()->text().toStdString(), League().string());

    // Column 1 toggles; other columns do nothing; the buttons mark and clear every row.
    window.ClickGrid(1, 1);
    window.ClickGrid(1, 2);
    EXPECT_EQ(grid->item(1, 1)->text(), "Yes");
    window.ClickGrid(1, 1);
    EXPECT_EQ(grid->item(1, 1)->text(), "");
    Click(window, "Command1");
    EXPECT_EQ(grid->item(last, 1)->text(), "Yes");
    Click(window, "Command2");
    EXPECT_EQ(grid->item(last, 1)->text(), "");
    // All marks were just cleared, so this leaves the newest game as the only one whose box score
    // may go into the archive.
    window.ClickGrid(0, 1);

    window.zipName()->setText("mydata");
    for (const char* name : {"ScheduleCheck", "RecordsCheck", "BoxScoreCheck"})
      window.findChild<QCheckBox*>(name)->setChecked(true);
    test::SaveScreenshot(window, "fb_zip_league_files");
    // Declines the offer to mail the archive. It is set before the click because the question
    // comes up during it.
    messages.answers = {false};
    Click(window, "Command4");
    EXPECT_FALSE(window.isVisible());
  });
  item->trigger();
  // Makes sure the source files exist, so a short archive listing cannot be blamed on the league
  // copy.
  for (const std::string& name : {std::string("SKED"), std::string("RECORDS"), newestBox})
    ASSERT_TRUE(fs::exists(League() / name)) << name;
  EXPECT_EQ(UnzipNames(League() / "mydata.zip"), (std::vector<std::string>{"SKED", "RECORDS", newestBox}));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                  "The file 'mydata.zip' has been saved in the folder " + League().string(),
                                  "Would you like to send the file 'mydata.zip' to league members?"}));

  // The window is kept: its ticks are there at the next opening, its marks are not.
  test::OnNextModal([&](QWidget& modal) {
    auto& window = dynamic_cast<FBZIPLEAGUEFILES&>(modal);
    EXPECT_TRUE(window.findChild<QCheckBox*>("ScheduleCheck")->isChecked());
    EXPECT_EQ(window.gameGrid()->item(0, 1)->text(), "");
    // The window has to be closed from here, or the trigger below would never return.
    Click(window, "Command3");
  });
  item->trigger();
}

TEST_F(ZipLeagueWindow, AZipNameEndingInZipIsKeptAndEachRunReplacesTheArchive) {
  FBZIPLEAGUEFILES window(s);
  Prepare(window, "League.ZIP", {"ScheduleCheck"});
  Click(window, "Command4");
  EXPECT_EQ(UnzipNames(League() / "League.ZIP"), std::vector<std::string>{"SKED"});
  // Prepare would leave this box ticked, and SKED would then be in the second archive as well.
  window.findChild<QCheckBox*>("ScheduleCheck")->setChecked(false);
  Prepare(window, "League.ZIP", {"RulesCheck"});
  Click(window, "Command4");
  // No SKED from the first run: the old archive is replaced, not added to. The upper-case .ZIP
  // counts as the extension, so no second one is appended.
  EXPECT_EQ(UnzipNames(League() / "League.ZIP"), (std::vector<std::string>{"RULES", "FbRules"}));
  EXPECT_FALSE(fs::exists(League() / "League.ZIP.zip"));
}

TEST_F(ZipLeagueWindow, TheArchiveIsMailedToTheMembersWhoWantIt) {
  // In use and wants it; no reports; an address of 5 characters; not in use.
  SaveBook({{1, 1, 1, "alice@x.org"}, {2, 1, 0, "bob@x.org"}, {3, 1, 1, "a@b.c"}, {4, 0, 1, "dan@x.org"}});
  {
    test::StandInMailProgram mail(0);
    FBZIPLEAGUEFILES window(s);
    Prepare(window, "LeagueFile.zip", {"ScheduleCheck"});
    messages.answers = {true};
    Click(window, "Command4");
    EXPECT_FALSE(window.isVisible());
    // Compared in full, down to the line breaks and trailing spaces of the body, so any change to
    // the mail text has to be made here too.
    EXPECT_EQ(mail.Arguments(),
              (std::vector<std::string>{"--utf8", "--subject", "Demo League League Files", "--body",
                                        "The attached zipped league files include:\r\n\r\nSKED\r\n       ",
                                        "--attach", (League() / "LeagueFile.zip").string(), "alice@x.org"}));
    // The saved notice and the mailing question; a successful sending adds no third message.
    EXPECT_EQ(messages.shown.size(), 2U);
  }
  {
    test::StandInMailProgram failing(1);
    FBZIPLEAGUEFILES window(s);
    Prepare(window, "LeagueFile.zip", {"ScheduleCheck"});
    messages.answers = {true};
    Click(window, "Command4");
    EXPECT_EQ(messages.Texts().back(), "Unable to send files!");
    // A failed mailing still closes the window, since the archive itself was made.
    EXPECT_FALSE(window.isVisible());
  }
  {
    test::StandInMailProgram mail(0);
    SaveBook({});
    FBZIPLEAGUEFILES window(s);
    Prepare(window, "LeagueFile.zip", {"ScheduleCheck"});
    messages.answers = {true};
    Click(window, "Command4");
    EXPECT_EQ(messages.Texts().back(), "Your league address book is empty!");
    EXPECT_EQ(messages.shown.back().title, "Your league address book is empty!");
    // An empty address book is handled differently from a failed mailing: the window stays open
    // and the mail program is not run.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(mail.Arguments().empty());
  }
}

TEST_F(ZipLeagueWindow, NothingIsWrittenOrOfferedForABadNameOrAnUnwritableFolder) {
  FBZIPLEAGUEFILES window(s);
  Prepare(window, "  ", {"ScheduleCheck"});
  Click(window, "Command4");
  // The league folder lies directly in dir, so this name would put the archive in dir itself,
  // where the next check looks for it.
  window.zipName()->setText("../outside");
  Click(window, "Command4");
  EXPECT_FALSE(fs::exists(dir / "outside.zip"));

  // A folder that cannot be written: read-only, or (for root, who writes anyway) a folder where
  // the archive would go.
  const bool root = geteuid() == 0;
  if (root)
    fs::create_directories(League() / "LeagueFile.zip");
  else
    fs::permissions(League(), fs::perms::owner_read | fs::perms::owner_exec);
  window.zipName()->setText("LeagueFile.zip");
  Click(window, "Command4");
  // Put back before the checks, so the temporary folder can be removed whatever they find.
  if (!root) fs::permissions(League(), fs::perms::owner_all);
  EXPECT_TRUE(window.isVisible());
  // One refusal for each of the three clicks, in order, and no notice that anything was saved.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"You must specify a zip file!",
                                                        "The zip file name must be a plain file name!",
                                                        "Unable to create LeagueFile.zip!"}));
  // Asks for a regular file because, when run as root, a folder of this name does exist.
  EXPECT_FALSE(fs::is_regular_file(League() / "LeagueFile.zip"));
}

// The demo league with the settings naming it, and a seasons folder holding archives of it made
// with the zip program.
class InstallSeasonWindow : public test::DemoLeagueCopy {
 protected:
  InstallSeasonWindow() {
    s.messages = &messages;
    test::StartWithLeagueInSettings(s, dir / "league");
    fs::create_directories(Seasons());
    // -j leaves folder names out of the archive, so its entries are bare file names such as TEAMS.
    QStringList arguments = {"-q", "-j", QString::fromStdString((Seasons() / "Season2008.zip").string())};
    for (const auto& [name, bytes] : test::FolderContents(League()))
      arguments << QString::fromStdString((League() / name).string());
    ToolLines("zip", arguments);
    // Two archives whose extensions differ in case, and a text file: the list has to show the
    // first two and leave out the third.
    fs::copy_file(Seasons() / "Season2008.zip", Seasons() / "OTHER.ZIP");
    std::ofstream(Seasons() / "notes.txt") << "notes";
  }
  fs::path League() const { return dir / "league"; }
  fs::path Seasons() const { return dir / "seasons"; }
  fs::path Program() const { return s.setup.ProgramFolder; }
  // Reads the setting from the program folder, so it tells what was stored and not what the
  // session holds in memory.
  fs::path SettingsLeague() const { return test::LeagueInSettings(Program()); }
  // The window shown with the seasons folder chosen and the archive `row` highlighted.
  void Choose(FBInstallSeasonFromZip& window, int row) {
    window.show();
    // The folder comes first because it fills the list. Selecting a row then also fills in the
    // name of the new folder.
    window.folders()->SetFolder(Seasons());
    window.zipFileList()->setCurrentRow(row);
  }

  QuietMessages messages;
};

TEST_F(InstallSeasonWindow, AZippedLeagueBecomesTheActiveLeague) {
  MainWindow main(s);
  QAction* item = main.findChild<QAction*>("INSTALLSEASON");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  const QList<QAction*> setup = main.findChild<QMenu*>("SETUPMENU")->actions();
  const qsizetype preferences = setup.indexOf(main.findChild<QAction*>("GAMEPREFERENCES"));
  // The position in the menu is part of the test: straight after the preferences and straight
  // before the active season.
  EXPECT_EQ(setup.indexOf(item), preferences + 1);
  EXPECT_EQ(setup.indexOf(main.findChild<QAction*>("ACTIVESEASON")), preferences + 2);

  test::OnNextModal([&](QWidget& modal) {
    auto& window = dynamic_cast<FBInstallSeasonFromZip&>(modal);
    EXPECT_EQ(window.windowTitle(), "Season Installation");
    EXPECT_EQ(window.gameDirLabel()->text().toStdString(), Program().string() + "/");
    EXPECT_FALSE(window.findChild<QPushButton*>("MassiveSeasonInstallCommand")->isVisible());
    window.folders()->SetFolder(Seasons());
    QListWidget* list = window.zipFileList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "OTHER.ZIP");
    EXPECT_EQ(list->item(1)->text(), "Season2008.zip");
    // A leading dash is dropped from a typed name.
    window.newFolderText()->setText("-Season");
    EXPECT_EQ(window.newFolderText()->text(), "Season");
    // Selecting an archive overwrites the typed name with the archive's name without .zip.
    list->setCurrentRow(1);
    EXPECT_EQ(window.newFolderText()->text(), "Season2008");
    test::SaveScreenshot(window, "fb_install_season_from_zip");
    Click(window, "Command1");
    EXPECT_FALSE(window.isVisible());
  });
  item->trigger();
  // The closing slash matters: fs::path treats a path with one as different from the same path
  // without it, and the setting is expected to have it.
  const std::string installed = (Program() / "Season2008").string() + "/";
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Installation Complete!"});
  EXPECT_EQ(messages.shown[0].title, "Season Installed");
  EXPECT_EQ(SettingsLeague(), fs::path(installed));
  EXPECT_EQ(test::FolderContents(installed).at("TEAMS"), test::FolderContents(League()).at("TEAMS"));

  // Emptied so that the standings searched below can come only from Activate.
  s.news = {};
  main.Activate();
  EXPECT_EQ(main.findChild<QLabel*>("CurrentLabel")->text().toStdString(), "Current League " + installed);
  // Finding one of the league's own cities in the standings shows that the installed files were
  // really loaded, not just named in the settings.
  const std::string city = s.league.CityNames[static_cast<size_t>(teams.front())];
  bool named = false;
  for (const std::string& line : s.news.NewsStandingsLines)
    named = named || line.find(city) != std::string::npos;
  EXPECT_TRUE(named) << city;
}

TEST_F(InstallSeasonWindow, AFolderWithFilesIsKeptOnNo) {
  fs::create_directories(Program() / "Season2008");
  std::ofstream(Program() / "Season2008" / "CITY") << "old";
  FBInstallSeasonFromZip window(s);
  Choose(window, 1);
  // No to the overwrite question.
  messages.answers = {false};
  Click(window, "Command1");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Directory already exists, overwrite?"});
  // Qt returns null when no override cursor is set, so a busy cursor must not be left behind after
  // the refusal.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Comparing the whole folder shows both that the old file was kept and that nothing was unpacked
  // beside it.
  EXPECT_EQ(test::FolderContents(Program() / "Season2008"),
            (std::map<std::string, std::string>{{"CITY", "old"}}));
  EXPECT_EQ(SettingsLeague(), League());
}

TEST_F(InstallSeasonWindow, ATruncatedArchiveLeavesTheActiveLeague) {
  const std::string bytes = test::FolderContents(Seasons()).at("Season2008.zip");
  // The directory of a zip archive stands at its end, so losing the last 100 bytes takes away the
  // record a reader starts from. The file is written before Choose, which lists the folder.
  std::ofstream(Seasons() / "Broken.zip", std::ios::binary) << bytes.substr(0, bytes.size() - 100);
  FBInstallSeasonFromZip window(s);
  // "Broken.zip" sorts ahead of the two other archives; the ASSERT confirms that row 0 is the
  // damaged one.
  Choose(window, 0);
  ASSERT_EQ(window.zipFileList()->currentItem()->text(), "Broken.zip");
  Click(window, "Command1");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unable to install Broken.zip!"});
  // Both the session and the stored setting must still name the old league, and no half-filled
  // folder may remain.
  EXPECT_EQ(s.setup.LeagueFolder, League());
  EXPECT_EQ(SettingsLeague(), League());
  EXPECT_FALSE(fs::exists(Program() / "Broken"));
}

TEST_F(InstallSeasonWindow, TheMassiveInstallAsksForItsFolders) {
  fs::copy_file(Seasons() / "Season2008.zip", Seasons() / "FB1920APFA.zip");
  const fs::path target = dir / "installed";
  fs::create_directories(target);
  FBInstallSeasonFromZip window(s);
  std::vector<QString> asked;
  // Replaces the folder dialog. The title is recorded before the size is tested, so the first call
  // sees 1 and returns the source, and the second returns the target.
  window.chooseFolder = [&](QWidget*, const QString& title) -> std::optional<fs::path> {
    asked.push_back(title);
    return asked.size() == 1 ? Seasons() : target;
  };
  window.show();
  // Reached through its action, because the matching button is not visible in this window.
  window.findChild<QAction*>("MassiveSeasonInstallKey")->trigger();
  EXPECT_EQ(asked.size(), 2U);
  // The folder name is the archive's without the leading FB and the extension: FB1920APFA.zip goes
  // into 1920APFA.
  EXPECT_EQ(test::FolderContents(target / "1920APFA").at("TEAMS"),
            test::FolderContents(League()).at("TEAMS"));
  EXPECT_EQ(SettingsLeague(), fs::path((target / "1920APFA").string() + "/"));
  // Unlike a single installation, this one reports nothing when it is done and leaves the window
  // open.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace huddle
