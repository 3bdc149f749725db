// The rules editor, the stadium editor and the league tools on the demo league, driven as the user
// would.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/demo_league.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/session.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/parks.h"
#include "league/rules_record.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "season/park_editor.h"
#include "season/schedule_editor.h"
#include "season/ui/fb_league_tools.h"
#include "season/ui/park_form.h"
#include "season/ui/rules_menu.h"
#include "support/folder_contents.h"
#include "support/keyboard_choice.h"
#include "support/screenshot.h"
#include "support/type_keys.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Each test gets its own demo league in a temporary folder. The fixture installs it, then loads
// the era table, vocabulary, city names, rules and parks into one session, and routes the
// session's messages to a recorder. A test opens a window on that session, finds widgets by object
// name, presses them and compares three things: what the window shows, what the session holds in
// memory and what the files hold. Many tests take the file bytes before the action, so a refusal
// or a cancel is proved by equal bytes afterwards.
class LeagueAdminWindows : public ::testing::Test {
 protected:
  LeagueAdminWindows() {
    // Both folders are set before anything else, because the installer and the loaders below are
    // handed their paths from the setup.
    s->setup.ProgramFolder = dir.Path();
    s->setup.LeagueFolder = dir / kDemoLeagueFolderName;
    // The league files have to exist before the city names and rules are read from them. EXPECT is
    // used since the ASSERT macros return from the function and cannot stand in a constructor.
    EXPECT_TRUE(InstallDemoLeague(s->setup.LeagueFolder));
    LoadEraTable(s->tables, s->setup.ProgramFolder);
    BuildVocabulary(s->tables);
    LoadCityNames(s->setup.LeagueFolder, s->league);
    LoadRules(*s);
    LoadParks(s->setup, s->league);
    // The session gets just a pointer to the fixture's recorder. Questions are answered from
    // messages.answers and texts are kept in messages.shown, so no box waits for a user.
    s->messages = &messages;
  }

  fs::path League() const { return s->setup.LeagueFolder; }
  // The lookup with at() fails the test when the file is missing, where an empty string on both
  // sides of a comparison would pass.
  std::string RulesBytes() const { return test::FolderContents(League()).at("FbRules"); }

  // Looks through all descendants by object name. A missing name is reported but null is still
  // returned, so the name must match the one the window sets.
  template <class W>
  static W* Child(QObject& parent, const char* name) {
    auto* child = parent.findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Declared first and therefore destroyed last: the folder outlives the session and the recorder
  // that follow it.
  test::TempDir dir;
  std::unique_ptr<Session> s = std::make_unique<Session>(3);
  QuietMessages messages;
};

// ---- Rules -------------------------------------------------------------------------------

TEST_F(LeagueAdminWindows, RulesMenuShowsTheRulesAndCancelLeavesTheFile) {
  RULESMENU window(*s);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Huddle Rules Menu");
  auto* minutes = Child<QComboBox>(window, "MinuteList");
  // The list counts from row 0 and the rule from one minute, so row 4 stands for 5 minutes.
  EXPECT_EQ(minutes->currentIndex(), s->league.LeagueRules.QuarterMinutes - 1);
  EXPECT_EQ(Child<QLineEdit>(window, "Text1")->text().toInt(), s->league.LeagueRules.RulesYear);
  EXPECT_FALSE(test::SaveScreenshot(window, "rules_menu").empty());

  const std::string before = RulesBytes();
  minutes->setCurrentIndex(4);  // a choice changes the rules in memory at once
  EXPECT_EQ(s->league.LeagueRules.QuarterMinutes, 5);
  // Pressed before Cancel, so the byte comparison below covers this button as well: neither it nor
  // the list may write the file ahead of Save.
  Child<QPushButton>(window, "DefaultUsageButton")->click();
  Child<QPushButton>(window, "CancelButton")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(RulesBytes(), before);
  // Cancel has to restore the rules in memory too. The check relies on the demo league not playing
  // quarters of 5 minutes to begin with.
  EXPECT_NE(s->league.LeagueRules.QuarterMinutes, 5);

  // Shown again, each usage list holds its entries once.
  window.show();
  // Three lists share this object name, so they are collected together. If showing the window
  // appended its entries instead of refilling, each would hold 42 here and the offense list 352.
  const QList<QComboBox*> season = window.findChildren<QComboBox*>("SeasonList");
  ASSERT_EQ(season.size(), 3);
  for (QComboBox* list : season) EXPECT_EQ(list->count(), 21);
  EXPECT_EQ(Child<QComboBox>(window, "OffenseList")->count(), 176);
}

TEST_F(LeagueAdminWindows, RulesMenuRefusesAnInvalidYearAndSavesAValidOne) {
  RULESMENU window(*s);
  window.show();
  const std::string before = RulesBytes();
  auto* year = Child<QLineEdit>(window, "Text1");
  // 1918 and 2021 are outside the accepted years, while 2020 passes further down; the last entry
  // is not a number at all. Each must give one message, keep the window open and leave the file
  // alone.
  for (const char* bad : {"1918", "2021", "abc"}) {
    // Emptied in each round so that the count of one belongs to this press alone.
    messages.shown.clear();
    year->setText(bad);
    Child<QPushButton>(window, "SaveButton")->click();
    ASSERT_EQ(messages.shown.size(), 1U) << bad;
    EXPECT_EQ(messages.shown[0].text, "You must select a valid year!");
    EXPECT_EQ(messages.shown[0].title, "Invalid year!");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(RulesBytes(), before) << bad;
  }
  messages.shown.clear();
  // The year has to be valid first, or the press would stop at the year message and not reach the
  // season length of 300.
  year->setText("2020");
  Child<QLineEdit>(window, "Text2")->setText("300");
  Child<QPushButton>(window, "SaveButton")->click();
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown[0].text, "You must enter a valid season length!");
  EXPECT_EQ(RulesBytes(), before);

  Child<QLineEdit>(window, "Text2")->setText("14");
  Child<QRadioButton>(window, "DRAFTOPTION")->setChecked(true);
  Child<QPushButton>(window, "SaveButton")->click();
  EXPECT_FALSE(window.isVisible());
  // Read back from the file and not from the session, which would hold the new values even if Save
  // wrote nothing.
  RulesRecord stored = RecordFile(League(), kRulesFileName, kRulesSlotLength).Read<RulesRecord>(1);
  EXPECT_EQ(stored.RulesYear, 2020);
  EXPECT_EQ(stored.SeasonGames, 14);
  EXPECT_EQ(stored.LeagueKind, "D");
}

// ---- Stadiums ----------------------------------------------------------------------------

TEST_F(LeagueAdminWindows, ParkFormListsTheNeutralParkOnceAndAddsAStadium) {
  // The parks file is looked up from the program folder, not the league folder, so FolderContents
  // of the league would not show a change to it.
  const std::vector<uint8_t> before = test::FileBytes(ResolveFile(dir.Path(), kParksFile));
  const int32_t count = s->league.ParkCount;
  {
    // The inner scope destroys the window before the checks that follow, and the next block starts
    // with a new one.
    PARKFORM window(*s);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Park Form");
    auto* list = Child<QListWidget>(window, "ParkList");
    ASSERT_EQ(list->count(), count);
    EXPECT_EQ(list->item(0)->text(), "Neutral Park Anycity");
    // Row 0 is already known to be the neutral park; counting over all rows catches a second entry
    // further down.
    int neutral = 0;
    for (int row = 0; row < list->count(); ++row)
      neutral += list->item(row)->text() == "Neutral Park Anycity";
    EXPECT_EQ(neutral, 1);
    EXPECT_FALSE(test::SaveScreenshot(window, "park_form").empty());

    Child<QPushButton>(window, "AddButton")->click();
    // Parks are numbered from 1, so a new stadium gets the number after the last one, and the form
    // shows it with its starting values.
    EXPECT_EQ(window.CurrentPark(), count + 1);
    EXPECT_EQ(Child<QLineEdit>(window, "STADIUMTEXT")->text(), "Noname");
    EXPECT_EQ(Child<QScrollBar>(window, "AUGSCROLL")->value(), 82);
    Child<QPushButton>(window, "CancelButton")->click();
  }
  // The added stadium must be gone from memory after Cancel, and the file must not have been
  // written.
  EXPECT_EQ(s->league.ParkCount, count);
  EXPECT_EQ(test::FileBytes(ResolveFile(dir.Path(), kParksFile)), before);

  {
    PARKFORM window(*s);
    window.show();
    Child<QPushButton>(window, "AddButton")->click();
    Child<QLineEdit>(window, "STADIUMTEXT")->setText("Aardvark Dome");
    Child<QScrollBar>(window, "WINDSCROLL")->setValue(5);
    Child<QPushButton>(window, "SaveButton")->click();
  }
  ASSERT_EQ(s->league.ParkCount, count + 1);
  // Parks is indexed by park number directly, without subtracting one. RTrim drops the trailing
  // blanks before the comparison.
  EXPECT_EQ(RTrim(s->league.Parks[static_cast<size_t>(count + 1)].ParkName), "Aardvark Dome");
  EXPECT_EQ(s->league.Parks[static_cast<size_t>(count + 1)].ParkWind, 5);
  PARKFORM again(*s);
  // The stadium has the highest number, count + 1, yet stands in row 1 right behind the neutral
  // park. A row is therefore no substitute for a park number. The city is still the one a new
  // stadium starts with.
  EXPECT_EQ(Child<QListWidget>(again, "ParkList")->item(1)->text(), "Aardvark Dome Anycity");
}

// The arrow keys choose the stadium shown, as a click does.
TEST_F(LeagueAdminWindows, ParkFormTheArrowKeysChooseTheStadiumShown) {
  // Makes sure that there is a second row for the Down key to reach.
  AddNewStadium(s->league);
  PARKFORM window(*s);
  window.show();
  auto* list = Child<QListWidget>(window, "ParkList");
  ASSERT_GE(list->count(), 2);
  test::ClickThenDown(list, 0);
  const std::string shown = Child<QLineEdit>(window, "STADIUMTEXT")->text().toStdString();
  // The name box is compared with the record of the current park and then with the caption of row
  // 1, so a highlight that moves without the form following it fails.
  EXPECT_EQ(shown, RTrim(s->league.Parks[static_cast<size_t>(window.CurrentPark())].ParkName));
  EXPECT_TRUE(list->item(1)->text().startsWith(QString::fromStdString(shown))) << shown;
  EXPECT_FALSE(test::SaveScreenshot(window, "park_form_keyboard_choice").empty());
}

// Typed key by key: the name boxes keep to the 20 characters typed names have and refuse a
// character the park file cannot store.
TEST_F(LeagueAdminWindows, ParkFormNameBoxesTakeWhatTheFileHolds) {
  PARKFORM window(*s);
  window.show();
  QTest::mouseClick(Child<QPushButton>(window, "AddButton"), Qt::LeftButton);
  // Taken while the new stadium is shown, so that the record can still be found by number after
  // Save.
  const int number = window.CurrentPark();
  auto* stadium = Child<QLineEdit>(window, "STADIUMTEXT");
  // A new stadium starts as Noname, and typed keys would be added to that.
  stadium->clear();
  test::TypeKeys(stadium, QString::fromUtf8("\u2603Snow Bowl of the Northern Lakes"));
  // The snowman is refused without using up a place: the 20 characters kept are counted from the S
  // of Snow, and the rest of the typing is dropped.
  EXPECT_EQ(stadium->text(), "Snow Bowl of the Nor");
  QTest::mouseClick(Child<QPushButton>(window, "SaveButton"), Qt::LeftButton);
  EXPECT_EQ(RTrim(s->league.Parks[static_cast<size_t>(number)].ParkName), "Snow Bowl of the Nor");
}

TEST_F(LeagueAdminWindows, ParkFormKeepsAStoredValueItCannotShowUntilEdited) {
  const int number = AddNewStadium(s->league);
  ParkRecord& park = s->league.Parks[static_cast<size_t>(number)];
  // These values lie beyond what the scroll bars reach: a wind of 9 shows as 5 and a temperature
  // of 130 as 120.
  park.ParkWind = 9;
  park.ParkAdvantage = 8;
  park.ParkTemperatures[0] = 130;
  // Saved and loaded again, so that the form works on values that have been through the file.
  SaveParks(s->setup, s->league);
  LoadParks(s->setup, s->league);
  PARKFORM window(*s);
  window.show();
  auto* list = Child<QListWidget>(window, "ParkList");
  // Row 0 is the neutral park. The new stadium is found by its caption because its row does not
  // follow from its number.
  for (int row = 1; row < list->count(); ++row) {
    if (list->item(row)->text() == "Noname Anycity") Q_EMIT list->itemClicked(list->item(row));
  }
  ASSERT_EQ(window.CurrentPark(), number);
  EXPECT_EQ(Child<QScrollBar>(window, "WINDSCROLL")->value(), 5);
  EXPECT_EQ(Child<QScrollBar>(window, "AUGSCROLL")->value(), 120);
  // Only the bar that was moved may be written back, turning 8 into 2. If Save copied every bar,
  // the stored 9 and 130 would become the 5 and 120 on show.
  Child<QScrollBar>(window, "ADVANTAGESCROLL")->setValue(2);  // the user moves this one only
  Child<QPushButton>(window, "SaveButton")->click();
  const ParkRecord& saved = s->league.Parks[static_cast<size_t>(number)];
  EXPECT_EQ(saved.ParkWind, 9);
  EXPECT_EQ(saved.ParkTemperatures[0], 130);
  EXPECT_EQ(saved.ParkAdvantage, 2);
}

// ---- League tools ------------------------------------------------------------------------

void WaitForRun(const FBLEAGUETOOLS& window) {
  // A run advances as events are processed, so these turns are what drives it. The limit lets a
  // run that does not end come back to the caller's checks instead of hanging the test.
  for (int turn = 0; turn < 100000 && window.Running(); ++turn) QApplication::processEvents();
}

TEST_F(LeagueAdminWindows, LeagueToolsAskFirstAndNoChangesNothing) {
  FBLEAGUETOOLS window(*s);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Huddle League Tools");
  EXPECT_EQ(Child<QComboBox>(window, "WeeksList")->count(), 21);
  EXPECT_EQ(Child<QComboBox>(window, "WeeksList")->currentText(), "None");
  EXPECT_FALSE(test::SaveScreenshot(window, "league_tools").empty());

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // folder is recorded on the next line.
  std::ofstream(League() / "game.HAL") << "x";
  const auto before = test::FolderContents(League());
  Child<QCheckBox>(window, "RESETCheck")->setChecked(true);
  // One No for each of the three buttons pressed below, used in that order.
  messages.answers = {false, false, false};
  Child<QPushButton>(window, "ResetStatsButton")->click();
  Child<QPushButton>(window, "RosterTasksButton")->click();
  Child<QPushButton>(window, "DraftTasksButton")->click();
  const std::string folder = League().string();
  ASSERT_EQ(messages.shown.size(), 3U);
  EXPECT_EQ(messages.shown[0].text, "Reset " + folder + " league file?");
  EXPECT_EQ(messages.shown[0].title, messages.shown[0].text);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(messages.shown[1].text, "Reset " + folder + " roster files?");
  EXPECT_EQ(messages.shown[2].text, "Reset " + folder + " league files for drafting?");
  EXPECT_FALSE(window.Running());
  EXPECT_EQ(test::FolderContents(League()), before);
}

// The program's own questions answered by Enter alone: a reset needs a deliberate Yes.
TEST_F(LeagueAdminWindows, EnterAloneResetsNothing) {
  // Real message boxes take the place of the recorder, since the default button is what matters
  // here. They are declared before the window and so outlive it.
  QtMessages boxes;
  s->messages = &boxes;
  FBLEAGUETOOLS window(*s);
  window.show();
  std::ofstream(League() / "game.HAL") << "x";
  std::ofstream(League() / "week1.flm") << "x";
  const auto before = test::FolderContents(League());
  int asked = 0;
  QTimer enter;
  // A box runs its own event loop inside the mouse click, which holds up the test until the box
  // closes. The timer fires within that loop and presses Enter; ticks with no box on screen do
  // nothing.
  QObject::connect(&enter, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    ++asked;
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No)) << box->text().toStdString();
    if (asked == 1) {
      EXPECT_FALSE(test::SaveScreenshot(*box, "league_tools_reset_question").empty());
    }
    QTest::keyClick(box, Qt::Key_Return);
  });
  enter.start(20);
  for (const char* button : {"ResetStatsButton", "RosterTasksButton", "DraftTasksButton"})
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
  enter.stop();
  // Had a reset started after all, this lets it finish, so the folder comparison would see the
  // damage.
  WaitForRun(window);
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(test::FolderContents(League()), before);
}

TEST_F(LeagueAdminWindows, NothingTickedStillDeletesCheckpointsAndFilms) {
  FBLEAGUETOOLS window(*s);
  window.show();
  std::ofstream(League() / "game.HAL") << "x";
  std::ofstream(League() / "week1.flm") << "x";
  // Not const: the two files that should go are taken out below, and what is left is the expected
  // folder, byte for byte.
  auto before = test::FolderContents(League());
  messages.answers = {true};
  Child<QPushButton>(window, "ResetStatsButton")->click();
  WaitForRun(window);
  EXPECT_FALSE(window.isVisible());
  before.erase("game.HAL");
  before.erase("week1.flm");
  EXPECT_EQ(test::FolderContents(League()), before);
}

TEST_F(LeagueAdminWindows, LeagueToolsRunTheTickedTasksTeamByTeam) {
  FBLEAGUETOOLS window(*s);
  window.show();
  Child<QCheckBox>(window, "ACTIVECheck")->setChecked(true);
  Child<QCheckBox>(window, "ComaFirstLastCheck")->setChecked(true);
  messages.answers = {true};
  Child<QPushButton>(window, "RosterTasksButton")->click();
  // The click returns with the run still under way, because the teams are handled in later turns
  // of the event loop.
  EXPECT_TRUE(window.Running());
  WaitForRun(window);
  EXPECT_FALSE(window.Running());
  EXPECT_FALSE(window.isVisible());
  // Loaded after the run, so the comma looked for below comes from the league files and not from
  // what the session held before.
  LoadTeam(*s, TeamTransfer{ScheduleTeamsByLocation(s->league).front(), 1, true});
  EXPECT_NE(RTrim(s->slots.SlotRatings[1][1].PhotoFile).find(','), std::string_view::npos);

  // The photo boxes keep their state; the others are cleared at the next showing.
  window.show();
  EXPECT_TRUE(Child<QCheckBox>(window, "ComaFirstLastCheck")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>(window, "ACTIVECheck")->isChecked());
}

TEST_F(LeagueAdminWindows, MainWindowOpensTheThreeWindows) {
  MainWindow main(*s);
  for (auto [action, window] : {std::pair{"LEAGUETOOLS", "FBLEAGUETOOLS"},
                                std::pair{"RULESformdisplay", "RULESMENU"}, std::pair{"PARKS", "PARKFORM"}}) {
    QString opened;
    // The handler must be in place before the trigger, which does not return until the modal
    // window is closed. If no window opens, the name stays empty and the comparison fails.
    test::OnNextModal([&opened](QWidget& modal) {
      opened = modal.objectName();
      modal.close();
    });
    Child<QAction>(main, action)->trigger();
    EXPECT_EQ(opened, window) << action;
  }
}

}  // namespace
}  // namespace huddle
