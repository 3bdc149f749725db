/*
 * Drives the team information, team menu and import windows against real league files in a
 * temporary folder. The fixture starts the program there and picks one location that holds a team
 * and one that is free. Tests prepare the session, show a window, fill its boxes and press its
 * buttons, then often read the files back into the session to see what was really written. The
 * information window works either on one given team or, in the modify-all mode, as a walk through
 * the league in which choosing the next team saves the one on show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/message_box.h"
#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/qt_text.h"
#include "league/league_list.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "support/folder_contents.h"
#include "support/keyboard_choice.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "support/type_keys.h"
#include "teams/ui/import_team.h"
#include "teams/ui/team_information.h"
#include "teams/ui/team_menu_window.h"

namespace huddle {
namespace {

class TeamInformationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    // Locations count from 1, so 0 can mean not found. The first hit of each kind is kept: with
    // teams at 1 and 2 and gaps at 3 and 5, team becomes 1 and free becomes 3.
    for (int location = 1; location <= kTeamLocations; ++location) {
      if (!session.league.CityNames[static_cast<size_t>(location)].empty())
        team = team == 0 ? location : team;
      else if (free == 0)
        free = location;
    }
    // A failed assertion in the set-up keeps the test body from running, so tests may use both
    // locations without checking them.
    ASSERT_NE(team, 0);
    ASSERT_NE(free, 0);
  }
  template <class T>
  T* Child(QWidget& w, const char* name) {
    // ASSERT needs a function that returns void, so a missing child is only reported here, with
    // its name, and the null pointer still goes back to the caller.
    T* child = w.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // Read from the session at each call instead of being kept, so it shows the active league at
  // that moment. The import tests rely on this to see that the folder was put back.
  std::filesystem::path League() const { return session.setup.LeagueFolder; }

  // Declared before the session because members are destroyed in reverse order: the session goes
  // first, then the folder it works in.
  test::TempDir dir;
  Session session;
  int team = 0;
  int free = 0;
};

TEST_F(TeamInformationWindowTest, CreatingWritesTheNewTeamWithItsColourOnOk) {
  ASSERT_TRUE(PrepareCreateTeam(session, free));
  FbModifyTeamInformation w(session);
  w.setCurrentTeam(free);
  // Takes the place of the colour dialog, so the click on Command3 gets its answer at once and no
  // dialog waits for a person.
  w.setColourPicker([](const QColor&, QWidget*) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); });
  w.show();
  EXPECT_EQ(Child<QLineEdit>(w, "CITY")->text(), "Anycity");
  EXPECT_EQ(Child<QLineEdit>(w, "NICKNAME")->text(), "Team");
  EXPECT_EQ(Child<QLineEdit>(w, "YEARTEXT")->text(), "2000");
  EXPECT_TRUE(Child<QRadioButton>(w, "Option1")->isChecked());
  EXPECT_FALSE(Child<QListWidget>(w, "TeamList")->isEnabled());
  EXPECT_FALSE(test::SaveScreenshot(w, "team_information_create").empty());

  Child<QLineEdit>(w, "CITY")->setText("Newtown");
  Child<QPushButton>(w, "Command3")->click();
  // A colour changes the preview, not the typed texts.
  EXPECT_EQ(Child<QLineEdit>(w, "CITY")->text(), "Newtown");
  Child<QPushButton>(w, "Command1")->click();
  EXPECT_FALSE(w.isVisible());

  // The names are read from the file again, so the check does not rest on what the window left in
  // memory.
  LoadCityNames(League(), session.league);
  EXPECT_EQ(session.league.CityNames[static_cast<size_t>(free)], "Newtown");
  LoadTeam(session, TeamTransfer{free, 1, false});
  // The stored number has red in its lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x56 *
  // 65536 + 0x34 * 256 + 0x12 = 0x563412.
  EXPECT_EQ(session.slots.SlotTeamMisc[1].HomeForeColor, 0x563412);
  EXPECT_EQ(session.slots.SlotTeams[1].ContactMarker, 1);
}

// Typed as a user types: letters never reach the year, and Ok with an empty city or a year no
// team can hold says so and keeps the window, instead of storing "Noname" or another year.
TEST_F(TeamInformationWindowTest, CreatingRefusesAnEmptyCityAndAYearOutOfRange) {
  // One attempt at Ok: the first two members are typed, the third is what the year box keeps of
  // the typing, and the last is the expected refusal.
  struct Case {
    const char* city;
    const char* year;
    const char* shownYear;
    const char* message;  // nullptr: the team is created
  };
  // In "18x5" the letter is dropped and 185 stays, which only Ok refuses. In "2031" the last digit
  // would pass 2030, so the box stops at 203. The accepted row must come last, because it hides
  // the window that the other rows need.
  const Case cases[] = {
      {"", "1999", "1999", "Please enter the team's city!"},
      {"   ", "1999", "1999", "Please enter the team's city!"},
      {"Newtown", "abcd", "", "The base year must be from 1919 to 2030!"},
      {"Newtown", "18x5", "185", "The base year must be from 1919 to 2030!"},
      {"Newtown", "2031", "203", "The base year must be from 1919 to 2030!"},
      {"Newtown", "1987", "1987", nullptr},
  };
  ASSERT_TRUE(PrepareCreateTeam(session, free));
  FbModifyTeamInformation w(session);
  w.setCurrentTeam(free);
  w.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.city) + "/" + c.year);
    // Emptied for each row, so the count of one below belongs to this attempt alone.
    session.quietMessages.shown.clear();
    auto* city = Child<QLineEdit>(w, "CITY");
    auto* year = Child<QLineEdit>(w, "YEARTEXT");
    city->clear();
    // Keys are sent one by one because the year box filters typing. Setting the text directly
    // would go past a line edit's validator.
    QTest::keyClicks(city, c.city);
    year->clear();
    QTest::keyClicks(year, c.year);
    EXPECT_EQ(year->text(), c.shownYear);
    QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
    if (c.message != nullptr) {
      ASSERT_EQ(session.quietMessages.shown.size(), 1u);
      EXPECT_EQ(session.quietMessages.shown[0].text, c.message);
      EXPECT_TRUE(w.isVisible());
      EXPECT_NE(session.league.CityNames[static_cast<size_t>(free)], "Noname");
    } else {
      EXPECT_FALSE(w.isVisible());
    }
    // The std::string makes this a comparison of the characters. Two plain char pointers would
    // compare addresses.
    if (c.year == std::string("abcd")) {
      EXPECT_FALSE(test::SaveScreenshot(w, "team_information_refused_year").empty());
    }
  }
  // Only the last row was accepted, so the files must hold its city and its year.
  LoadCityNames(League(), session.league);
  EXPECT_EQ(session.league.CityNames[static_cast<size_t>(free)], "Newtown");
  LoadTeam(session, TeamTransfer{free, 1, false});
  EXPECT_EQ(session.slots.SlotTeams[1].SeasonYear, 1987);
}

// A character the team file cannot store is refused as it is typed, not stored as "?".
TEST_F(TeamInformationWindowTest, TextBoxesRefuseCharactersTheRecordsCannotHold) {
  ASSERT_TRUE(PrepareCreateTeam(session, free));
  FbModifyTeamInformation w(session);
  w.setCurrentTeam(free);
  w.show();
  auto* city = Child<QLineEdit>(w, "CITY");
  city->clear();
  // The last character lies outside Latin-1 but has a byte in code page 1252, 0x9E. It must be
  // kept, which shows that the limit is the file's code page and not Latin-1.
  test::TypeKeys(city, QString::fromUtf8("\u0141\u00f3d\u017e"));  // the file has no byte for the first
  EXPECT_EQ(city->text(), QString::fromUtf8("\u00f3d\u017e"));
  auto* year = Child<QLineEdit>(w, "YEARTEXT");
  year->clear();
  QTest::keyClicks(year, "1987");
  QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  LoadCityNames(League(), session.league);
  // The name in the session is in code page 1252 bytes, so it is converted before it is compared
  // with UTF-8 text.
  EXPECT_EQ(Cp1252ToUtf8(session.league.CityNames[static_cast<size_t>(free)]), "\u00f3d\u017e");
}

TEST_F(TeamInformationWindowTest, ModifyingShowsTheTeamAndDraftHidesBothBars) {
  ASSERT_TRUE(PrepareModifyTeam(session, team));
  // These values go into the slot before the window is built, which then shows replacements for
  // two of them: a penalty setting of 0 appears as 3 and a schedule setting of 12 as 5.
  session.slots.SlotTeams[1].TeamKind = "C";
  session.slots.SlotTeams[1].PenaltySetting = 0;
  session.slots.SlotTeams[1].ScheduleSetting = 12;
  FbModifyTeamInformation w(session);
  w.setCurrentTeam(team);
  w.show();
  EXPECT_EQ(Child<QLineEdit>(w, "CITY")->text(),
            RecordText(session.league.CityNames[static_cast<size_t>(team)]));
  // Reading the text as a property works for whatever widget class carries the label.
  EXPECT_EQ(w.findChild<QWidget*>("PENALTYLABEL")->property("text").toString(), "Pen: 3");
  EXPECT_EQ(w.findChild<QWidget*>("SKEDLABEL")->property("text").toString(), "Sked: 5");
  // The list has one line more than the league has parks.
  EXPECT_EQ(Child<QListWidget>(w, "PARKLIST")->count(), session.league.ParkCount + 1);
  EXPECT_EQ(Child<QListWidget>(w, "TeamFontList")->count(), 14);
  EXPECT_FALSE(test::SaveScreenshot(w, "team_information_modify").empty());

  Child<QRadioButton>(w, "Option2")->click();
  // isHidden tells whether the bar itself was hidden, whereas isVisible would also depend on its
  // window being on screen.
  EXPECT_TRUE(Child<QScrollBar>(w, "PENALTYSCROLL")->isHidden());
  EXPECT_TRUE(Child<QScrollBar>(w, "SKEDSCROLL")->isHidden());
  Child<QPushButton>(w, "Command1")->click();
  EXPECT_EQ(session.slots.SlotTeams[1].TeamKind, "D");
  // The replacement shown for the 0 is also what Ok keeps, although the bar is hidden by then.
  EXPECT_EQ(session.slots.SlotTeams[1].PenaltySetting, 3);
}

TEST_F(TeamInformationWindowTest, TheWalkWritesNothingUntilATeamIsShown) {
  // No current team is given in this mode. The window opens with a list to choose from and no team
  // on show.
  session.game.ScreenMode = kModifyAllMode;
  FbModifyTeamInformation w(session);
  w.show();
  auto* list = Child<QListWidget>(w, "TeamList");
  EXPECT_TRUE(list->isEnabled());
  ASSERT_GT(list->count(), 1);
  // The list is in order of city; equal names are allowed, since two teams may share one.
  EXPECT_LE(list->item(0)->text(), list->item(1)->text());
  const auto before = test::FolderContents(League());
  // Ok with no team on show has nothing to save, so the folder must stay as it was.
  Child<QPushButton>(w, "Command1")->click();
  EXPECT_TRUE(test::FolderContents(League()) == before);

  w.show();
  // ChooseTeam takes a row of the list, and listedTeams turns that row into the team's location.
  w.ChooseTeam(0);
  EXPECT_EQ(w.currentTeam(), w.listedTeams()[0]);
  EXPECT_EQ(Child<QLineEdit>(w, "CITY")->text(), list->item(0)->text());
  EXPECT_FALSE(test::SaveScreenshot(w, "team_information_modify_all").empty());
  // The next team writes the one shown first.
  Child<QLineEdit>(w, "NICKNAME")->setText("Renamed");
  w.ChooseTeam(1);
  // Loading the first team into slot 1 again replaces what the walk left there, so the new
  // nickname can only come from the file.
  LoadTeam(session, TeamTransfer{w.listedTeams()[0], 1, false});
  EXPECT_EQ(RTrim(session.slots.SlotTeams[1].Nickname), "Renamed");
}

// Both lists choose by the arrow keys as by a click: the team list shows the highlighted team, the
// font list gives the team the highlighted font.
TEST_F(TeamInformationWindowTest, TheArrowKeysChooseTheTeamAndItsFont) {
  session.game.ScreenMode = kModifyAllMode;
  FbModifyTeamInformation w(session);
  w.show();
  // The window has to be on screen before it can be given real clicks and arrow keys.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  struct Case {
    const char* list;
    std::function<void(QListWidget*)> check;
  };
  // The team list comes first because the font list changes the team on show, and there is none
  // until the first case has chosen one.
  const std::vector<Case> cases = {
      {"TeamList",
       [&](QListWidget* list) {
         EXPECT_EQ(w.currentTeam(), w.listedTeams()[1]);
         EXPECT_EQ(Child<QLineEdit>(w, "CITY")->text(), list->item(1)->text());
       }},
      {"TeamFontList",
       [&](QListWidget* list) {
         EXPECT_EQ(session.slots.SlotGamePlans[1].TeamFont,
                   FixedText(RecordBytes(list->item(1)->text()), 20));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    auto* list = Child<QListWidget>(w, c.list);
    test::ClickThenDown(list, 0);
    c.check(list);
  }
  EXPECT_FALSE(test::SaveScreenshot(w, "team_information_keyboard_choice").empty());
}

// The program's own questions, answered by Enter alone as a hurried user does: erasing a club
// needs a deliberate Yes.
TEST_F(TeamInformationWindowTest, EnterAloneNeverErasesATeam) {
  // Real message boxes replace the recorded ones, since the button that Enter presses by default
  // is what is being tested.
  QtMessages boxes;
  session.messages = &boxes;
  TeamMenuWindow menu(session);
  menu.show();
  menu.setCurrentTeam(team);
  std::vector<QString> asked;
  QTimer enter;
  // A modal box keeps the mouse click below from returning until it is closed. The timer still
  // fires inside the box's own event loop and can answer it there; ticks with no box open do
  // nothing.
  QObject::connect(&enter, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    asked.push_back(box->text());
    if (asked.size() == 1) {
      EXPECT_FALSE(test::SaveScreenshot(*box, "erase_team_question").empty());
    }
    QTest::keyClick(box, Qt::Key_Return);
  });
  enter.start(20);
  // Erasing takes two Yes answers. If Enter meant Yes, a press would bring up its second question
  // and the count below would no longer be two.
  for (int press = 0; press < 2; ++press)
    QTest::mouseClick(Child<QPushButton>(menu, "ERASETEAM"), Qt::LeftButton);
  enter.stop();
  ASSERT_EQ(asked.size(), 2u);  // the first question of each press, answered No
  EXPECT_TRUE(asked[0].startsWith("Erase "));
  EXPECT_FALSE(session.league.CityNames[static_cast<size_t>(team)].empty());
  EXPECT_TRUE(std::filesystem::exists(League() / RosterFileName(team)));
}

TEST_F(TeamInformationWindowTest, TheMenuErasesAndImports) {
  TeamMenuWindow menu(session);
  menu.show();
  menu.setCurrentTeam(team);
  // One answer for each of the two questions that erasing asks.
  session.quietMessages.answers = {true, true};
  menu.findChild<QPushButton*>("ERASETEAM")->click();
  EXPECT_TRUE(session.league.CityNames[static_cast<size_t>(team)].empty());
  EXPECT_FALSE(std::filesystem::exists(League() / RosterFileName(team)));
  menu.hide();

  // The import window lists the league's teams, copies one to the chosen free location and puts
  // the active league back.
  int source = 0;
  // The loop stops at the first location that still holds a team. The erased one is now empty and
  // serves as the destination of the import.
  for (int n = 1; n <= kTeamLocations && source == 0; ++n)
    if (!session.league.CityNames[static_cast<size_t>(n)].empty()) source = n;
  IMPORTTEAMFORM w(session, team);
  w.show();
  w.FillTeamList(League());
  ASSERT_GT(w.teamList()->count(), 0);
  EXPECT_FALSE(test::SaveScreenshot(w, "import_team").empty());
  const std::filesystem::path home = League();
  // Set to N first, so the Y below shows that the button marks the news for rebuilding even when
  // no team was selected.
  session.NewsNeedsRebuild = "N";
  w.findChild<QPushButton*>("IMPORTCommand")->click();
  EXPECT_EQ(session.quietMessages.shown.back().text, "A team has not been selected!");
  EXPECT_EQ(session.NewsNeedsRebuild, "Y");
  w.teamList()->setCurrentRow(0);
  // Row 0 stands for the lowest occupied location, the one found by the loop above.
  EXPECT_EQ(w.source(), source);
  w.findChild<QPushButton*>("IMPORTCommand")->click();
  EXPECT_EQ(League(), home);
  EXPECT_EQ(session.league.CityNames[static_cast<size_t>(team)],
            session.league.CityNames[static_cast<size_t>(source)]);
  EXPECT_TRUE(std::filesystem::exists(League() / RosterFileName(team)));
}

// Browsing another league and leaving by Cancel, Escape or the title bar copies nothing and puts
// the active league back; no file of either folder changes.
TEST_F(TeamInformationWindowTest, ImportLeftWithoutImportingChangesNothing) {
  // A full copy gives the second league the same teams, so there are rows to choose from, and its
  // files can be compared separately.
  const std::filesystem::path other = dir / "Other";
  std::filesystem::copy(League(), other, std::filesystem::copy_options::recursive);
  const auto homeFiles = test::FolderContents(League());
  const auto otherFiles = test::FolderContents(other);
  const std::filesystem::path home = League();
  const auto cities = session.league.CityNames;
  int row = 0;
  // The plus turns each lambda into a plain function pointer. Without it the three would have
  // different types and could not share one list.
  for (const auto leave : {+[](IMPORTTEAMFORM& w) { w.findChild<QPushButton*>("CANCEL")->click(); },
                           +[](IMPORTTEAMFORM& w) { static_cast<QDialog&>(w).reject(); },
                           +[](IMPORTTEAMFORM& w) { w.close(); }}) {
    IMPORTTEAMFORM w(session, free);
    w.show();
    w.FillTeamList(other);
    ASSERT_GT(w.teamList()->count(), row);
    // Each way of leaving gets its own row, 0, 1 and 2. The row has moved on by the time it is
    // printed, so failures are numbered from 1.
    w.teamList()->setCurrentRow(row++);
    // A source is really chosen before leaving, so the unchanged files are not just the result of
    // an empty choice.
    EXPECT_NE(w.source(), 0);
    leave(w);
    EXPECT_FALSE(w.isVisible()) << row;
    EXPECT_EQ(League(), home) << row;
    EXPECT_EQ(session.league.CityNames, cities) << row;
    EXPECT_TRUE(test::FolderContents(League()) == homeFiles) << row;
    EXPECT_TRUE(test::FolderContents(other) == otherFiles) << row;
  }
}

}  // namespace
}  // namespace huddle
