// The roster window's transactions, tools and reports, the trade and relocation window and the
// coach password window, on the demo league.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "league/divisions.h"
#include "model/coach_records.h"
#include "season/report_state.h"
#include "support/demo_teams_fixture.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "teams/transactions.h"
#include "teams/ui/one_team.h"
#include "teams/ui/password_change.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Works on the demo league with teams[0] in slot 1. Questions and messages go through
// session.quietMessages: a test queues the yes/no answers beforehand and afterwards reads what was
// shown.
class RosterTransactionsTest : public test::DemoTeamsTest {
 protected:
  // The base class prepares the session first, then the screen mode is set on it. Tests that open
  // ONETEAM directly replace this mode, because the window takes its title and button text from
  // it.
  void SetUp() override {
    DemoTeamsTest::SetUp();
    session.game.ScreenMode = "ROSTER";
  }
  // At least one message must have been shown before this is called, since it reads the last
  // entry.
  std::string Last() const { return session.quietMessages.shown.back().text; }
  // Chooses the grid's row `row` as a click does; returns the player.
  int Choose(RosterWindow& w, int row) {
    // Emitting the signal needs no visible cell or focus, but it does not by itself move the
    // view's current index. The keyboard test therefore uses real mouse clicks.
    Q_EMIT w.grid()->clicked(w.grid()->model()->index(row, 2));
    return w.selectedPlayer();
  }
  // The location list row of `location` once its division is shown.
  static void ShowLocation(ONETEAM& window, int location) {
    // Divisions and locations count from 1, list rows from 0. Clicking the division comes first
    // because it fills the location list; the row is then the distance from the division's first
    // location. Division 1 starts at location 1, so location 3 is row 2.
    const int division = DivisionOfLocation(location);
    auto* divisions = window.divisionList();
    Q_EMIT divisions->itemClicked(divisions->item(division - 1));
    window.locationList()->setCurrentRow(location - DivisionFirstLocation(division));
  }
};

TEST_F(RosterTransactionsTest, TradeWindowPicksTheReceivingTeam) {
  const int player = 3;
  // The player to trade and the mode are passed through the session, so both are set before the
  // window is created.
  session.game.PlayerIndex = player;
  session.game.ScreenMode = kTradePlayerMode;
  ONETEAM w(session);
  w.show();
  const std::string name(RTrim(Player(1, player).ShortName));
  EXPECT_EQ(w.windowTitle().toStdString(), "Choose a new team for " + name);
  EXPECT_EQ(w.findChild<QLabel*>("Label3")->text(), w.windowTitle());
  EXPECT_EQ(w.findChild<QPushButton*>("TRADECommand")->text(), "&Trade Player");
  ASSERT_EQ(w.divisionList()->count(), 18);
  EXPECT_EQ(w.divisionList()->item(0)->text().toStdString(),
            " 1 " + std::string(RTrim(session.league.DivisionNames[1])));
  // Division 1: locations 1..8, a free one with nothing after its number.
  ASSERT_EQ(w.locationList()->count(), 8);
  EXPECT_EQ(w.locationList()->item(0)->text().toStdString(),
            " 1 " + std::string(RTrim(session.league.CityNames[1])));
  // A location is free when its city name is blank. The scan has no upper bound and relies on the
  // demo league having a free location.
  int freeLocation = 1;
  while (!RTrim(session.league.CityNames[static_cast<size_t>(freeLocation)]).empty()) ++freeLocation;
  EXPECT_FALSE(test::SaveScreenshot(w, "one_team_trade").empty());

  // No location has been picked yet, so choosing is refused with a message whose title repeats its
  // text.
  w.Choose();
  EXPECT_EQ(Last(), "You must select a location.");
  EXPECT_EQ(session.quietMessages.shown.back().title, "You must select a location.");
  ShowLocation(w, freeLocation);
  EXPECT_EQ(w.locationList()->currentItem()->text().toStdString(), " " + std::to_string(freeLocation) + " ");
  // A free location is refused as a trade target, and the window stays open so that another can be
  // picked.
  w.findChild<QPushButton*>("TRADECommand")->click();
  EXPECT_EQ(Last(), "There is not a team here!");
  EXPECT_TRUE(w.isVisible());

  // A double click on the receiving team trades him: Yes to the trade, No to the reset.
  ShowLocation(w, teams[1]);
  session.quietMessages.answers = {true, false};
  Q_EMIT w.locationList()->itemDoubleClicked(w.locationList()->currentItem());
  EXPECT_FALSE(w.isVisible());
  EXPECT_NE(Player(1, player).Team, teams[0]);
  // The division stays chosen for the next opening.
  w.show();
  // The list row is the division number less one.
  EXPECT_EQ(w.divisionList()->currentRow(), DivisionOfLocation(teams[1]) - 1);
}

TEST_F(RosterTransactionsTest, RelocationWindowOnlyTakesAFreeLocation) {
  session.game.ScreenMode = "MOVETEAM";
  ONETEAM w(session);
  std::vector<std::pair<int, int>> moves;
  // The callback just records the pair, so the window's own part can be checked separately: it
  // validates the location, reports from and to, and closes.
  w.SetRelocation(teams[0], [&moves](int from, int to) { moves.emplace_back(from, to); });
  w.show();
  EXPECT_EQ(w.windowTitle().toStdString(),
            "Choose A New Location For " +
                std::string(RTrim(session.league.CityNames[static_cast<size_t>(teams[0])])));
  EXPECT_EQ(w.findChild<QPushButton*>("TRADECommand")->text(), "&Relocate Team");
  EXPECT_FALSE(test::SaveScreenshot(w, "one_team_move").empty());
  // The rule is the reverse of the trade: an occupied location is refused, and the callback must
  // not run.
  ShowLocation(w, teams[1]);
  w.Choose();
  EXPECT_EQ(Last(), "A team already exists here!");
  EXPECT_EQ(session.quietMessages.shown.back().title, "Move Team");
  EXPECT_TRUE(moves.empty());
  int freeLocation = 1;
  while (!RTrim(session.league.CityNames[static_cast<size_t>(freeLocation)]).empty()) ++freeLocation;
  ShowLocation(w, freeLocation);
  w.Choose();
  // Fatal, because the next line reads the first entry.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], std::make_pair(teams[0], freeLocation));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(RosterTransactionsTest, PasswordWindowStoresAndEmptiesItsBox) {
  PASSWORDCHANGE w(session, 1);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Computer Coach Password");
  EXPECT_EQ(w.box()->maxLength(), 12);
  // The blanks around the text must not be stored: the check below matches plain "abc".
  w.box()->setText("  abc  ");
  EXPECT_FALSE(test::SaveScreenshot(w, "password_change").empty());
  // One Yes, for the question asked before the password is stored.
  session.quietMessages.answers = {true};
  w.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(w.isVisible());
  // A reference into the slot, so the last check sees the record as it stands after the second
  // visit.
  const CoachRecord& coach = session.slots.SlotCoaches[1];
  EXPECT_TRUE(CoachPasswordMatches(coach, "abc"));
  EXPECT_EQ(coach.PasswordInUse, 1);
  w.show();
  // Reopening starts with an empty box instead of showing the text entered before.
  EXPECT_TRUE(w.box()->text().isEmpty());
  w.box()->setText("xyz");
  // This button leaves without storing, so "xyz" is dropped and the earlier password still
  // matches.
  w.findChild<QPushButton*>("Command2")->click();
  EXPECT_TRUE(CoachPasswordMatches(coach, "abc"));
}

TEST_F(RosterTransactionsTest, RosterItemsRunTheTransactions) {
  int drafts = 0;
  int creations = 0;
  // Openers tie a menu item's name to a callback. Counting calls stands in for opening the real
  // draft and creation windows.
  RosterOpeners openers{{"DRAFTPLAYER", [&] { ++drafts; }}, {"CREATEPLAYER", [&] { ++creations; }}};
  RosterWindow w(session, 1, openers);
  w.show();
  auto trigger = [&w](const char* item) { w.findChild<QAction*>(item)->trigger(); };
  for (const char* item : {"RELEASEPLAYER", "ERASEPLAYER", "TRADEPLAYER", "COACHPASSWORD", "DRAFTPLAYER"})
    EXPECT_TRUE(w.findChild<QAction*>(item)->isEnabled()) << item;

  // The baseline for the row counts below; release, erase and trade each take one row away, ending
  // at rows - 3.
  const int rows = w.grid()->model()->rowCount();
  // With no row chosen yet, both items answer with a message and change nothing.
  trigger("RELEASEPLAYER");
  EXPECT_EQ(Last(), "You must highlight a player to release.");
  trigger("TRADEPLAYER");
  EXPECT_EQ(Last(), "You must select a player to trade");
  EXPECT_EQ(session.quietMessages.shown.back().title, "Trade a player");

  // Release: the grid loses the player at once and the pool holds him.
  const int released = Choose(w, 0);
  session.quietMessages.answers = {true};
  trigger("RELEASEPLAYER");
  // A released player gets team 255, an erased one team 0, so the two outcomes can be told apart
  // in the record.
  EXPECT_EQ(Player(1, released).Team, 255);
  EXPECT_EQ(w.grid()->model()->rowCount(), rows - 1);
  EXPECT_EQ(fs::file_size(session.setup.LeagueFolder / "AGENTS"), 695u);

  // Erase: the same.
  const int erased = Choose(w, 0);
  session.quietMessages.answers = {true};
  trigger("ERASEPLAYER");
  EXPECT_EQ(Player(1, erased).Team, 0);
  EXPECT_EQ(w.grid()->model()->rowCount(), rows - 2);

  // Trade through the window: the receiver gets him, the grid loses him.
  const int traded = Choose(w, 0);
  // Registered before the trigger, which does not return until the trade window closes. The
  // reference dynamic_cast throws if a different window appears.
  test::OnNextModal([&](QWidget& window) {
    auto& trade = dynamic_cast<ONETEAM&>(window);
    ShowLocation(trade, teams[1]);
    // Yes to the trade and, unlike in the trade window test, Yes to the reset as well.
    session.quietMessages.answers = {true, true};
    trade.Choose();
  });
  trigger("TRADEPLAYER");
  EXPECT_NE(Player(1, traded).Team, teams[0]);
  EXPECT_EQ(w.grid()->model()->rowCount(), rows - 3);

  // The draft: a team of another kind is asked about, and No still opens the draft window.
  session.slots.SlotTeams[1].TeamKind = "P";
  session.quietMessages.answers = {false};
  trigger("DRAFTPLAYER");
  EXPECT_EQ(drafts, 1);
  EXPECT_EQ(session.quietMessages.shown.back().title, "Not a draft team!");
  // Guards against the draft item running the wrong opener.
  EXPECT_EQ(creations, 0);
  trigger("CREATEPLAYER");
  EXPECT_EQ(creations, 1);
}

// The keyboard chooses in the grid as the mouse does: a row clicked and then left with the arrow
// key is not the player the items act on; the highlighted one is.
TEST_F(RosterTransactionsTest, TheItemsActOnThePlayerHighlightedByTheKeyboard) {
  // The check receives the highlighted player, the player the opener saw and the highlighted
  // player's name. Release and erase are judged by the message and the record, view and modify by
  // the opener's player.
  struct Case {
    const char* item;
    char key;  // its mnemonic in the "&Player" menu
    // What the item did, for the player it should name.
    std::function<void(int player, int viewed, const std::string& name)> check;
  } cases[] = {
      {"RELEASEPLAYER", 'r',
       [this](int player, int, const std::string& name) {
         EXPECT_EQ(Last(), "Are you sure you want to release " + name);
         EXPECT_EQ(Player(1, player).Team, 255);
       }},
      {"ERASEPLAYER", 'e',
       [this](int player, int, const std::string& name) {
         EXPECT_EQ(Last(), "Are you sure you want to erase " + name);
         EXPECT_EQ(Player(1, player).Team, 0);
       }},
      {"VIEWPLAYERMENU", 'v', [](int player, int viewed, const std::string&) { EXPECT_EQ(viewed, player); }},
      {"MODIFYPLAYERMENU", 'm', [](int player, int viewed, const std::string&) { EXPECT_EQ(viewed, player); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    int viewed = 0;
    // The openers must exist before the window they ask about, so they reach it through this
    // pointer, which is set right after construction and before any item runs.
    RosterWindow* shown = nullptr;
    const auto remember = [&] { viewed = shown->selectedPlayer(); };
    RosterOpeners openers{{"VIEWPLAYERMENU", remember}, {"MODIFYPLAYERMENU", remember}};
    RosterWindow w(session, 1, openers);
    shown = &w;
    w.show();
    // Key presses and the Alt shortcut depend on the window being active, so the test waits for
    // that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Played games keep a player from being erased; this season has none yet.
    for (auto& line : session.slots.SlotStats[kSeasonStats][1]) line.Games = 0;
    QTableView* grid = w.grid();
    const QRect first = grid->visualRect(grid->model()->index(0, 4));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
    const int clicked = grid->model()->index(0, 0).data().toInt();
    QTest::keyClick(grid, Qt::Key_Down);
    // Column 0 holds the roster index. It is read from row 1, where a single Down from the clicked
    // row 0 must land.
    const int highlighted = grid->model()->index(1, 0).data().toInt();
    ASSERT_NE(highlighted, clicked);
    ASSERT_EQ(grid->currentIndex().row(), 1);
    const std::string name(RTrim(Player(1, highlighted).ShortName));

    // The "&Player" menu from the keyboard, then the item's letter.
    session.quietMessages.answers = {true};
    // Alt+P opens the menu as a popup, and the popup is then looked up through the application so
    // that the item's letter is sent to the menu and not to the window.
    QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "PLAYER");
    if (std::string(c.item) == "RELEASEPLAYER") {
      EXPECT_FALSE(test::SaveScreenshot(w, "roster_window_keyboard_choice").empty());
    }
    QTest::keyClick(menu, c.key);
    c.check(highlighted, viewed, name);
    EXPECT_EQ(Player(1, clicked).Team, teams[0]) << "the player clicked first is left alone";
    // Leaving and loading the team into slot 1 again gives the next case a freshly loaded roster
    // after a release or an erase.
    w.Leave();
    Load(1, teams[0]);
  }
}

TEST_F(RosterTransactionsTest, AFullTeamOpensNeitherEditorNorDraft) {
  int opened = 0;
  RosterOpeners openers{{"DRAFTPLAYER", [&] { ++opened; }}, {"CREATEPLAYER", [&] { ++opened; }}};
  // Fills all 75 places: each player is put on the team, and those without a name get one such as
  // "New12", while existing names are kept.
  for (int p = 1; p <= 75; ++p) {
    Player(1, p).Team = static_cast<uint8_t>(teams[0]);
    if (RTrim(Player(1, p).ShortName).empty())
      Player(1, p).ShortName = FixedText("New" + std::to_string(p), 10);
  }
  RosterWindow w(session, 1, openers);
  w.show();
  for (const char* item : {"CREATEPLAYER", "DRAFTPLAYER"}) {
    w.findChild<QAction*>(item)->trigger();
    EXPECT_EQ(Last(), "This team is full!");
    EXPECT_EQ(session.quietMessages.shown.back().title, "75 players!");
  }
  // The message has to replace the opener, not merely precede it.
  EXPECT_EQ(opened, 0);
}

TEST_F(RosterTransactionsTest, ReportsAndToolsFromTheMenus) {
  // The report goes to the scratch file only (no viewer).
  session.setup.ProgramSetup.ReportStyle = 9;
  RosterWindow w(session, 1);
  w.show();
  // Set after the window is shown, so the report has to read the current record.
  Player(1, 1).Injury = 2;
  w.findChild<QAction*>("INJURYREPORT")->trigger();
  const std::vector<uint8_t> file = test::FileBytes(session.setup.ProgramFolder / "TEMPKVN.TXT");
  const std::string text(file.begin(), file.end());
  // rfind with position 0 returns 0 only when the text starts with the given string, so this
  // checks the heading and its CRLF line ends without fixing the rest of the report.
  EXPECT_EQ(text.rfind(Cp1252ToUtf8(RTrim(session.slots.SlotTeams[1].City)) + " Injury Report\r\n\r\n", 0),
            0u);
  EXPECT_EQ(session.reports.ReportKind, "INJURY");
  w.findChild<QAction*>("SALARYREPORT")->trigger();
  EXPECT_EQ(session.reports.ReportKind, "SALARY");

  // The item asks first; with Yes, one week comes off the injury, taking it from 2 to 1.
  session.quietMessages.answers = {true};
  w.findChild<QAction*>("WEEKOFF")->trigger();
  EXPECT_EQ(Player(1, 1).Injury, 1);
  EXPECT_FALSE(test::SaveScreenshot(w, "roster_window_after_tools").empty());
}

}  // namespace
}  // namespace huddle
