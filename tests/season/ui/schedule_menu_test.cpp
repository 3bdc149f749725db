// The schedule editor on the demo league, driven through its controls.

#include "season/ui/schedule_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/demo_league.h"
#include "app/message_box.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/schedule.h"
#include "season/schedule_editor.h"
#include "support/enter_answers.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Each test starts with the demo league installed in a temporary folder, loaded into a session and
// shown in an open window. The members are declared in order of dependence: the folder, the
// session whose settings point into it, the message recorder the session holds by pointer, and
// last the window, which works on that session.
class ScheduleWindow : public ::testing::Test {
 protected:
  ScheduleWindow() {
    s->setup.ProgramFolder = dir.Path();
    s->setup.LeagueFolder = dir / kDemoLeagueFolderName;
    EXPECT_TRUE(InstallDemoLeague(s->setup.LeagueFolder));
    // City names come before Reload, which passes them to LoadSchedule.
    LoadCityNames(s->setup.LeagueFolder, s->league);
    s->league.LeagueRules.LeagueName = "Demo League";
    Reload();
    s->messages = &messages;
    // Set before the window is built, because the first test expects its label to read "Week 1"
    // with no button pressed.
    s->game.CurrentWeek = 1;
    window = std::make_unique<SCHEDULEMENU>(*s);
    window->show();
  }
  // The window goes first, while the session and recorder it was given still exist, and this holds
  // even if the members are reordered.
  ~ScheduleWindow() override { window.reset(); }

  void Reload() { LoadSchedule(s->setup.LeagueFolder, std::span<const std::string>(s->league.CityNames), s->league); }

  template <class W>
  W* Child(const char* name) {
    // A missing control is reported by name, but the null is still returned, so the message is
    // what explains a crash in the caller.
    auto* child = window->findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QTableWidget* Grid() { return Child<QTableWidget>("SKEDgrid"); }
  std::string Cell(int row, int column) {
    QTableWidgetItem* item = Grid()->item(row, column);
    // A cell that holds no item reads as empty text.
    return item ? item->text().toStdString() : "";
  }
  // Finds the row by text instead of a fixed number. Callers use the result for HOMEList too, so
  // both lists have to keep the same order; -1 means the city is not listed.
  int Sorted(const std::string& city) {
    auto* road = Child<QListWidget>("ROADList");
    for (int i = 0; i < road->count(); ++i) {
      if (road->item(i)->text().toStdString() == city) return i;
    }
    return -1;
  }
  std::filesystem::path Sked() const { return s->setup.LeagueFolder / kScheduleFileName; }

  test::TempDir dir;
  std::unique_ptr<Session> s = std::make_unique<Session>(3);
  QuietMessages messages;
  std::unique_ptr<SCHEDULEMENU> window;
};

TEST_F(ScheduleWindow, ShowsTheWeekAndTogglesCoaches) {
  EXPECT_EQ(Child<QLabel>("GameCtLabel")->text().toStdString(), " 256 Games");
  EXPECT_EQ(Child<QLabel>("Label2")->text().toStdString(), "Week 1");
  // A row for every game of the week, however many clubs the schedule rests in it.
  const std::vector<int> week = WeekGames(s->league, 1);
  ASSERT_FALSE(week.empty());
  ASSERT_EQ(Grid()->rowCount(), static_cast<int>(week.size()));
  const int first = week[0];
  // A reference into the league, so the coach check after the click sees the value the window
  // wrote.
  const ScheduledGame& game = s->league.Schedule[static_cast<size_t>(first)];
  EXPECT_EQ(Cell(0, 1), "Computer");
  // The league holds city names as Windows-1252 bytes, while Cell returns UTF-8.
  EXPECT_EQ(Cell(0, 2), Cp1252ToUtf8(s->league.CityNames[game.SkedHome]));
  Q_EMIT Grid()->cellPressed(0, 1);
  EXPECT_EQ(Cell(0, 1), "Human");
  EXPECT_EQ(game.SkedVisitorCoach, "H");
  EXPECT_EQ(s->game.ScheduleGameIndex, first);
  Q_EMIT Grid()->cellPressed(0, 4);
  EXPECT_EQ(Cell(0, 1), "Human");
  // Week 1 goes to 2 and back to 1; the second step back must then stop at 1 instead of reaching
  // 0.
  Child<QPushButton>("NEXTWEEK")->click();
  EXPECT_EQ(s->game.CurrentWeek, 2);
  Child<QPushButton>("PREVIOUSWEEK")->click();
  Child<QPushButton>("PREVIOUSWEEK")->click();
  EXPECT_EQ(s->game.CurrentWeek, 1);

  // One team's schedule.
  auto* view = Child<QComboBox>("ViewList");
  view->setCurrentIndex(0);
  // Qt emits activated only for a choice made by the user, so setting the index in code needs the
  // signal sent by hand.
  Q_EMIT view->activated(0);
  EXPECT_EQ(Child<QTableWidget>("ViewGrid")->rowCount(), 16);
  EXPECT_FALSE(test::SaveScreenshot(*window, "schedule_menu").empty());
}

TEST_F(ScheduleWindow, AddRemoveAndCancelLeaveTheFileAsItWas) {
  // Read before the first edit, as the reference for the byte comparison after cancelling.
  const std::vector<uint8_t> before = test::FileBytes(Sked());
  const int rows = Grid()->rowCount();  // the added game comes last
  Child<QPushButton>("ADDCommand")->click();
  EXPECT_EQ(messages.Texts().back(), "You must select both home and road teams!");
  EXPECT_EQ(messages.shown.back().title, "Schedule Menu");
  Child<QListWidget>("ROADList")->setCurrentRow(Sorted("Portland"));
  Child<QListWidget>("HOMEList")->setCurrentRow(Sorted("Portland"));
  Child<QPushButton>("ADDCommand")->click();
  EXPECT_EQ(messages.Texts().back(), "Home and Visiting teams must be different!");
  // The road list still has Portland selected from the refused attempt, so only the home club
  // changes.
  Child<QListWidget>("HOMEList")->setCurrentRow(Sorted("Hartford"));
  Child<QPushButton>("ADDCommand")->click();
  ASSERT_EQ(Grid()->rowCount(), rows + 1);
  EXPECT_EQ(Cell(rows, 0), "Portland");
  EXPECT_EQ(Cell(rows, 2), "Hartford");

  // The answer has to be in place before the click, since the question is asked and answered
  // within it.
  messages.answers = {true};
  Grid()->setCurrentCell(rows, 0);
  Child<QPushButton>("REMOVEGAME")->click();
  EXPECT_EQ(messages.Texts().back(), "Remove Portland @ Hartford?");
  EXPECT_EQ(Grid()->rowCount(), rows);

  Child<QPushButton>("CANCELSKED")->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(test::FileBytes(Sked()), before);
  EXPECT_EQ(s->league.ScheduleCount, 256);
}

TEST_F(ScheduleWindow, EnterAloneRemovesNoGame) {
  // Real message boxes replace the recorder here, because the test is about which button the Enter
  // key reaches.
  QtMessages boxes;
  s->messages = &boxes;
  const int games = s->league.ScheduleCount;
  const int rows = Grid()->rowCount();
  const std::string visitor = Cell(0, 0);
  // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
  // grid itself.
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->visualItemRect(Grid()->item(0, 0)).center());
  test::EnterAnswers enter("schedule_remove_question");
  QTest::mouseClick(Child<QPushButton>("REMOVEGAME"), Qt::LeftButton);
  ASSERT_EQ(enter.answers.size(), 1u);
  EXPECT_TRUE(enter.answers[0].text.starts_with("Remove " + visitor + " @ ")) << enter.answers[0].text;
  EXPECT_TRUE(enter.answers[0].defaultIsNo);
  EXPECT_EQ(s->league.ScheduleCount, games);
  EXPECT_EQ(Grid()->rowCount(), rows);
}

TEST_F(ScheduleWindow, AGeneratedScheduleIsSaved) {
  // One game of the old schedule is given another status first, so the totals of 256 must hold in
  // spite of it.
  s->league.Schedule[1].SkedStatus = "E";
  Child<QPushButton>("GENERATECommand")->click();
  EXPECT_EQ(messages.Texts().back(), "Schedule complete");
  EXPECT_EQ(messages.shown.back().title, "Complete Schedule");
  EXPECT_EQ(Child<QLabel>("GameCtLabel")->text().toStdString(), " 256 Games");
  Child<QPushButton>("SAVESKED")->click();
  EXPECT_FALSE(window->isVisible());
  // Replaces the schedule in memory with the one on disk, so the counts below describe what was
  // saved.
  Reload();
  EXPECT_EQ(s->league.ScheduleCount, 256);
  EXPECT_EQ(CountedGames(s->league), 256);
}

// Typed as a user types: letters never reach the scheduler's boxes, and a box left without a
// number says so instead of generating an empty schedule.
TEST_F(ScheduleWindow, TheSchedulerBoxesTakeOnlyWhatTheSchedulerReads) {
  struct Case {
    const char* box;
    const char* typed;
    const char* shown;
    const char* message;  // nullptr: the schedule is generated
  };
  // Typed characters are dropped one at a time: "1x6" leaves 16 and "-3" leaves 3. That 3 lies
  // within 1 to 25 and is refused only by the later rule on divisional games, while "0" can be
  // typed but fails the range.
  const Case cases[] = {
      {"GAMETEXT", "ab", "", "Games must be from 1 to 20!"},
      {"GAMETEXT", "0", "0", "Games must be from 1 to 20!"},
      {"GAMETEXT", "1x6", "16", nullptr},
      {"WEEKTEXT", "-3", "3", "The divisional games need at least 6 weeks!"},
      {"WEEKTEXT", "x", "", "Weeks must be from 1 to 25!"},
      {"DIVISIONTEXT", "z", "", "Division/Opp must be from 0 to 9!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    // Each case starts from three values that work together, so a refusal can come only from the
    // box under test.
    Child<QLineEdit>("GAMETEXT")->setText("16");
    Child<QLineEdit>("WEEKTEXT")->setText("17");
    Child<QLineEdit>("DIVISIONTEXT")->setText("2");
    auto* box = Child<QLineEdit>(c.box);
    box->clear();
    // Key events go through the box's input handling, whereas setText would pass by a validator.
    QTest::keyClicks(box, c.typed);
    EXPECT_EQ(box->text(), c.shown);
    // Emptied so that the message found after the click belongs to this case.
    messages.shown.clear();
    QTest::mouseClick(Child<QPushButton>("GENERATECommand"), Qt::LeftButton);
    ASSERT_FALSE(messages.shown.empty());
    if (c.message != nullptr) {
      EXPECT_EQ(messages.Texts().back(), c.message);
      EXPECT_EQ(Child<QLabel>("GameCtLabel")->text().toStdString(), " 256 Games");
      if (std::string(c.typed) == "ab") {
        EXPECT_FALSE(test::SaveScreenshot(*window, "schedule_menu_refused_games").empty());
      }
    } else {
      EXPECT_EQ(messages.Texts().back(), "Schedule complete");
    }
  }
  EXPECT_EQ(CountedGames(s->league), 256);
}

TEST_F(ScheduleWindow, ToolsAndThePrintedSchedule) {
  const int rows = Grid()->rowCount();
  // Row 3 is read further down, which needs at least four games.
  ASSERT_GT(rows, 3);
  messages.answers = {true, true};
  window->findChild<QAction*>("RemoveAllGames")->trigger();
  EXPECT_EQ(messages.Texts().back(), "Remove All Games From The Schedule?");
  EXPECT_EQ(Grid()->rowCount(), 0);
  EXPECT_EQ(Child<QLabel>("GameCtLabel")->text().toStdString(), " 0 Games");
  window->findChild<QAction*>("RestoreOriginal")->trigger();
  EXPECT_EQ(Grid()->rowCount(), rows);
  window->findChild<QAction*>("AllHuman")->trigger();
  EXPECT_EQ(Cell(3, 3), "Human");

  bool shown = false;
  // Registered before the trigger, which returns only once the viewer is closed. Without the flag,
  // a viewer that never opened would skip these checks unnoticed.
  test::OnNextModal([&](QWidget& viewer) {
    shown = true;
    EXPECT_FALSE(test::SaveScreenshot(viewer, "schedule_report").empty());
    viewer.close();
  });
  window->findChild<QAction*>("PrintSchedule")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(s->reports.ReportKind, "SCHEDULE");
}

}  // namespace
}  // namespace huddle
