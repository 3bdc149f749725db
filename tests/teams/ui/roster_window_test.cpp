/*
 * Drives the roster window over demo teams held in a session and checks its title, views, enabled
 * items, messages and what leaving it does. The session's screen mode picks the leaving step:
 * ROSTER saves the team to the league folder, while GAMELINEUP fills lineups in memory and moves
 * the mode on to GAME. The fixture sets the first mode and StartGame the second, before a window
 * is built. Where a test changes the session under an open window, it calls Activate so that the
 * window takes the change up.
 */
#include "teams/ui/roster_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "app/startup.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/team_load.h"
#include "model/lineups.h"
#include "support/demo_teams_fixture.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teams/roster_grid.h"
#include "teams/roster_rules.h"

namespace huddle {
namespace {

// Records the lineups a network game sends.
class SendingHooks : public QuietHooks {
 public:
  // Sides in the order they were sent, so one comparison shows both which side went out and that
  // it went out once.
  std::vector<int> sent;
  void SendLineup(int side) override { sent.push_back(side); }
};

class RosterWindowTest : public test::DemoTeamsTest {
 protected:
  // The mode is set after the base set-up, so nothing done there can replace it.
  void SetUp() override {
    DemoTeamsTest::SetUp();
    session.game.ScreenMode = "ROSTER";
  }

  // Both teams in the slots as a game has them.
  void StartGame() {
    // The array counts from 0 and the slots from 1: teams[0] is already in slot 1, and teams[1]
    // joins it in slot 2.
    Load(2, teams[1]);
    session.game.GameInProgress = "Y";
    session.game.ScreenMode = "GAMELINEUP";
  }

  QAction* Item(RosterWindow& w, const char* name) { return w.findChild<QAction*>(name); }
};

TEST_F(RosterWindowTest, ShowsEveryViewOfTheTeam) {
  RosterWindow w(session, 1);
  w.show();
  // A reference into the slot, so it follows later changes to the record, while the city below is
  // a trimmed copy.
  const TeamRecord& team = session.slots.SlotTeams[1];
  const std::string city(RTrim(team.City));
  EXPECT_EQ(w.windowTitle().toStdString(), " " + std::to_string(team.SeasonYear) + " " + city + " " +
                                               std::string(RTrim(team.Nickname)) + " Roster");
  for (int view = 0; view < kRosterViews; ++view) {
    w.viewTabs()->setCurrentIndex(view);
    // The two leading columns are hidden but stay in the model, which is how the roster index can
    // still be read from column 0 further down.
    EXPECT_TRUE(w.grid()->isColumnHidden(0));
    EXPECT_TRUE(w.grid()->isColumnHidden(1));
    EXPECT_FALSE(test::SaveScreenshot(w, "roster_window_view_" + std::to_string(view)).empty());
  }
  w.viewTabs()->setCurrentIndex(kAlphaView);
  const int rows = w.grid()->model()->rowCount();
  EXPECT_GE(rows, 45);
  EXPECT_EQ(w.findChild<QLabel*>("PLAYERCOUNTLABEL")->text().toStdString(),
            std::to_string(rows) + " players");
  // A click chooses the player whose roster index stands in the hidden first column.
  const QModelIndex second = w.grid()->model()->index(1, 4);
  // Emitting the signal stands in for a mouse click, so the row need not be scrolled into view.
  // The cell is in column 4, yet the choice must come from column 0 of the same row.
  Q_EMIT w.grid()->clicked(second);
  EXPECT_EQ(w.selectedPlayer(), w.grid()->model()->index(1, 0).data().toInt());
  EXPECT_NE(w.selectedPlayer(), 0);

  // With a nickname equal to the city, the title stops after the city: both the nickname and the
  // word Roster drop out.
  session.slots.SlotTeams[1].Nickname = session.slots.SlotTeams[1].City;
  w.Activate();
  EXPECT_EQ(w.windowTitle().toStdString(), " " + std::to_string(team.SeasonYear) + " " + city);
}

TEST_F(RosterWindowTest, ExhibitionAndNetworkLimits) {
  int information = 0;
  // An item without an opener is disabled anyway, so the two limited items get empty openers. If
  // they are disabled below, the game's limits are the cause.
  RosterOpeners openers{
      {"INFORMATIONMENU", [&] { ++information; }}, {"LOGOSMENU", [] {}}, {"DEPTHCHARTS", [] {}}};
  StartGame();
  session.game.GameType = "E";
  RosterWindow w(session, 1, openers);
  w.show();
  EXPECT_FALSE(Item(w, "INFORMATIONMENU")->isEnabled());
  EXPECT_FALSE(Item(w, "LOGOSMENU")->isEnabled());
  EXPECT_TRUE(Item(w, "DEPTHCHARTS")->isEnabled());
  EXPECT_FALSE(Item(w, "CREATEPLAYER")->isEnabled());  // a game mode: no transactions
  // The button runs the same opener as the menu item, and still does so while that item is
  // disabled.
  w.findChild<QPushButton*>("TeamButton")->click();
  EXPECT_EQ(information, 1);

  // The same window is kept and only the session changes. The limits then swap over: information
  // opens up, while depth charts and their tab close for the network game.
  session.game.GameType = "L";
  session.game.NetHost = "Y";
  w.Activate();
  EXPECT_TRUE(Item(w, "INFORMATIONMENU")->isEnabled());
  EXPECT_FALSE(Item(w, "DEPTHCHARTS")->isEnabled());
  EXPECT_FALSE(w.findChild<QTabBar*>("DepthTab")->isEnabled());
  // Items whose windows are not registered stay disabled.
  EXPECT_FALSE(Item(w, "PLAYERPHOTOS")->isEnabled());
}

TEST_F(RosterWindowTest, TheDefendingSideOpensOnDefence) {
  StartGame();
  // Side 2 defends, so its window starts on tab 1 and the window of side 1 on tab 0.
  session.game.DefenseSide = 2;
  RosterWindow defending(session, 2);
  defending.show();
  EXPECT_EQ(defending.findChild<QTabBar*>("SSTab1")->currentIndex(), 1);
  RosterWindow attacking(session, 1);
  attacking.show();
  EXPECT_EQ(attacking.findChild<QTabBar*>("SSTab1")->currentIndex(), 0);
  EXPECT_FALSE(test::SaveScreenshot(defending, "roster_window_defending").empty());
}

TEST_F(RosterWindowTest, LeavingTheRosterSavesTheTeam) {
  RosterWindow w(session, 1);
  w.show();
  const int player = FirstTeamPlayer(session.slots, 1, teams[0]);
  // This changes only the slot in memory. Nothing but leaving the window can carry the 9 into the
  // team's files.
  session.slots.SlotDepthCharts[1][static_cast<size_t>(player)].QuarterbackDepth = 9;
  w.findChild<QPushButton*>("PLAYGAME")->click();
  EXPECT_FALSE(w.isVisible());

  // A fresh session shares just the setup with the old one, so the value found in it must have
  // been read from disk.
  Session reread;
  reread.setup = session.setup;
  TeamTransfer transfer;
  transfer.CurrentTeam = teams[0];
  transfer.RawTeamLoad = true;
  LoadTeam(reread, transfer);
  EXPECT_EQ(reread.slots.SlotDepthCharts[1][static_cast<size_t>(player)].QuarterbackDepth, 9);
}

TEST_F(RosterWindowTest, LeavingAGameLineupFillsBothSidesAndWritesNothing) {
  StartGame();
  // Both sides start from zeros, so a nonzero place afterwards was filled by leaving, even for
  // side 2, which this window does not show.
  EraseLineups(session.slots, 1);
  EraseLineups(session.slots, 2);
  // Taken before the window is built, so a write made while opening it would be noticed too.
  const auto before = ::huddle::test::FolderContents(session.setup.LeagueFolder);
  RosterWindow w(session, 1);
  w.show();
  w.Leave();
  EXPECT_EQ(session.game.ScreenMode, "GAME");
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<size_t>(side);
    EXPECT_NE(session.slots.lineups.Punter[s], 0) << side;
    // Formation 0 and place 0 are not used.
    for (size_t f = 1; f <= kOffenseFormations; ++f)
      for (size_t place = 1; place <= kFormationSlots; ++place)
        EXPECT_NE(session.slots.lineups.OffenseLineup[s][f][place], 0) << side << " " << f << " " << place;
    for (size_t f = 1; f <= kDefenseFormations; ++f)
      for (size_t place = 1; place <= kFormationSlots; ++place)
        EXPECT_NE(session.slots.lineups.DefenseLineup[s][f][place], 0) << side << " " << f << " " << place;
  }
  EXPECT_EQ(::huddle::test::FolderContents(session.setup.LeagueFolder), before);
}

TEST_F(RosterWindowTest, ANetworkGameFillsAndSendsTheOwnSideOnly) {
  StartGame();
  // The session keeps a plain pointer to this local object, so the object must outlive the window
  // that sends through it.
  SendingHooks hooks;
  session.hooks = &hooks;
  session.game.NetClient = "Y";
  session.game.NetClientSide = 2;
  EraseLineups(session.slots, 1);
  EraseLineups(session.slots, 2);
  RosterWindow w(session, 2);
  w.show();
  w.Leave();
  EXPECT_EQ(hooks.sent, std::vector<int>{2});
  EXPECT_NE(session.slots.lineups.Punter[2], 0);
  // Side 1 keeps its erased lineup, unlike in the game without a network, where one window fills
  // both sides.
  EXPECT_EQ(session.slots.lineups.Punter[1], 0);
  EXPECT_EQ(session.game.ScreenMode, "GAME");
  // The session belongs to the fixture and lives longer than the local hooks, so its pointer goes
  // back to the session's own hooks before they are destroyed.
  session.hooks = &session.quietHooks;
}

TEST_F(RosterWindowTest, AHideByTheGameRunsNoLeavingStep) {
  StartGame();
  EraseLineups(session.slots, 1);
  RosterWindow w(session, 1);
  w.show();
  // Hiding this way skips what Leave does: the mode is not moved on and the erased lineup is not
  // filled.
  w.HideForGame();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(session.game.ScreenMode, "GAMELINEUP");
  EXPECT_EQ(session.slots.lineups.Punter[1], 0);
}

TEST_F(RosterWindowTest, Refusals) {
  int opened = 0;
  // Both openers raise one counter, so a final 0 proves that neither refused command went on to
  // open its window.
  RosterOpeners openers{{"VIEWPLAYERMENU", [&] { ++opened; }}, {"PLAYERUSAGE", [&] { ++opened; }}};
  RosterWindow w(session, 1, openers);
  w.show();
  Item(w, "VIEWPLAYERMENU")->trigger();
  // A team without players: every place moved off the team.
  for (auto& record : session.slots.SlotPlayers[1]) record.Team = 0;
  Item(w, "PLAYERUSAGE")->trigger();
  // An assertion that stops the test here, because the lines below index both messages.
  ASSERT_EQ(session.quietMessages.shown.size(), 2u);
  EXPECT_EQ(session.quietMessages.shown[0].text, "You must select a player to view");
  EXPECT_EQ(session.quietMessages.shown[0].title, "Trade a view");
  EXPECT_EQ(session.quietMessages.shown[1].text, "There are no players on this team!");
  EXPECT_EQ(session.quietMessages.shown[1].title, "No Players!");
  EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace huddle
