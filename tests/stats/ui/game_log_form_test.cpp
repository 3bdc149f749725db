// The game-log window on the demo league with games written by the test: lines by the box format,
// the season totals, the tab heading without a player, and the report.

#include "stats/ui/game_log_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "boxscore/box_text_file.h"
#include "common/file_replace.h"
#include "common/record_file.h"
#include "common/record_io.h"
#include "offseason/draft_order.h"
#include "season/report_output.h"
#include "support/main_window_fixture.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

class GameLogFormTest : public test::MainWindowTest {
 protected:
  void SetUp() override {
    test::MainWindowTest::SetUp();
    // The first team in sorted order is the one that ChooseTeam(0) picks in the window's list.
    team = SortedDraftTeams(session.league.CityNames).front();
  }

  // A game is stored as two records, one from each side, with the same home team in both.
  // AppendGame(99, team, 3) writes 99 against team and then team against 99, and both name team as
  // the home side. The order of the calls gives the game number.
  void AppendGame(int visitor, int home, int format) {
    for (int side = 1; side <= 2; ++side) {
      ScoreRecord r;
      r.ScoreTeam = static_cast<uint8_t>(side == 1 ? visitor : home);
      r.ScoreOpponent = static_cast<uint8_t>(side == 1 ? home : visitor);
      r.ScoreHomeTeam = static_cast<uint8_t>(home);
      r.ScoreBoxFormat = static_cast<uint8_t>(format);
      AppendScoreRecord(session.setup.LeagueFolder, r);
    }
  }

  // Reads the text from the table's model. Row 0 holds the headings and column 0 the week.
  QString Cell(FBGAMELOG& w, int row, int column) {
    return w.findChild<QTableView*>("LOGGRID")->model()->index(row, column).data().toString();
  }

  int team = 0;
};

TEST_F(GameLogFormTest, LinesByBoxFormatTotalsAndReport) {
  const int other = 99;
  AppendGame(other, team, 3);  // game 1: at home, current box file
  AppendGame(team, other, 2);  // game 2: away, older box file
  StatLine home;
  // The two lines have different averages, so a mix-up of the games would show: 120 / 20 = 6.0 and
  // 15 / 7 = 2.14, shown as 2.1.
  home.RushAttempts = 20;
  home.RushYards = 120;
  StatLine away;
  away.RushAttempts = 7;
  away.RushYards = 15;

  EXPECT_EQ(MenuOf(Item("PLAYERGAMELOGS")), "REPORTS");
  EXPECT_EQ(Item("PLAYERGAMELOGS")->text(), "Player &Game Logs");
  bool shown = false;
  test::OnNextModal([&](QWidget& widget) {
    auto* w = qobject_cast<FBGAMELOG*>(&widget);
    ASSERT_NE(w, nullptr);
    shown = true;
    EXPECT_EQ(w->windowTitle(), "Game Logs");
    EXPECT_EQ(Cell(*w, 0, 0), "Wk");
    EXPECT_EQ(Cell(*w, 20, 0), "20");
    w->ChooseTeam(0);
    const std::vector<int> players = GameLogPlayers(session.slots, team);
    ASSERT_FALSE(players.empty());
    const int p = players.front();
    // The box files are written while the window is already open. That is early enough, since
    // DisplayPlayer is called only further down.
    RecordFile(session.setup.LeagueFolder, BoxFileName(1), 100).Write(515 + p, home);
    std::vector<uint8_t> old(60000, 0);
    const std::vector<uint8_t> packed = PackRecord(away);
    // In the older file the line of player p starts at byte (300 + p - 1) * 100, which is 30,000
    // for p = 1. The buffer of 60,000 bytes has room for p up to 300.
    std::copy(packed.begin(), packed.end(), old.begin() + (300 + p - 1) * 100);
    ReplaceFile(session.setup.LeagueFolder / BoxFileName(2), old);
    // Three games played but only two in "SCORES": the third week has to appear with zeros and the
    // totals have to move down to row 4.
    session.slots.GamesPlayed[1] = 3;

    // No player: a tab change writes only the heading.
    w->findChild<QTabBar*>("SSTab1")->setCurrentIndex(kRecLogTab);
    EXPECT_EQ(Cell(*w, 0, 1), " Rec  Dp  Yds   Ave  Lg  TD");
    EXPECT_EQ(Cell(*w, 1, 1), "");
    // The lines expected below are rushing lines, so the running tab has to be current again
    // before the player is displayed.
    w->findChild<QTabBar*>("SSTab1")->setCurrentIndex(kRunLogTab);

    w->findChild<QListWidget*>("PLAYERList")->setCurrentRow(0);
    w->DisplayPlayer();
    EXPECT_EQ(Cell(*w, 1, 0), "1");
    EXPECT_EQ(Cell(*w, 1, 1), "  20  120   6.0   0   0");
    EXPECT_EQ(Cell(*w, 2, 1), "   7   15   2.1   0   0");
    EXPECT_EQ(Cell(*w, 3, 1), "   0    0   0.0   0   0");  // no game in "SCORES"
    EXPECT_EQ(Cell(*w, 4, 0), "T");
    const StatLine& season = session.slots.SlotStats[kSeasonStats][1][static_cast<size_t>(p)];
    // The totals come from the player's season statistics and are not added up from the rows
    // above, whose attempts make 20 + 7 = 27.
    EXPECT_EQ(Cell(*w, 4, 1).toStdString(), GameLogTotals(kRunLogTab, season));
    test::SaveScreenshot(*w, "game_log_form");

    w->ViewPrint();
    EXPECT_EQ(session.reports.ReportKind, "GAMELOGS");
    // Opened in binary mode so that the carriage returns are compared too.
    std::ifstream in(ReportFilePath(session.setup), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Names are held in code page 1252, while the report is written in UTF-8.
    const std::string name =
        Cp1252ToUtf8(std::string(Trim(session.slots.SlotFirstNames[1][static_cast<size_t>(p)])) + " " +
                     std::string(Trim(session.slots.SlotLastNames[1][static_cast<size_t>(p)])));
    // Each line is the week, filled up to two characters, followed by the same text as in the
    // grid: "1 " and "  20  120   6.0   0   0".
    const std::string golden = name + " Game Logs\r\n\r\n" +
                               "   Run  Yds   Ave  Lg  TD\r\n"
                               "1   20  120   6.0   0   0\r\n"
                               "2    7   15   2.1   0   0\r\n"
                               "3    0    0   0.0   0   0\r\n"
                               "T " +
                               GameLogTotals(kRunLogTab, season) + "\r\n";
    EXPECT_EQ(bytes.str(), golden);
    // Converting from UTF-8 to UTF-8 changes nothing, but iconv ends with an error status on an
    // invalid sequence, so this checks the encoding of the whole report.
    const std::string command =
        "iconv -f UTF-8 -t UTF-8 '" + ReportFilePath(session.setup).string() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    // Back from the report the window starts afresh.
    EXPECT_EQ(Cell(*w, 0, 0), "Wk");
    EXPECT_EQ(w->findChild<QTableView*>("LOGGRID")->model()->rowCount(), 22);
    // Closes the modal window; until then the trigger below does not return.
    w->reject();
  });
  Item("PLAYERGAMELOGS")->trigger();
  EXPECT_TRUE(shown);
}

// The keyboard chooses in both lists as clicks do: the highlighted team and player are shown.
TEST_F(GameLogFormTest, TheKeyboardChoosesTheTeamAndThePlayer) {
  // The window lists the teams in this same order, so teams[1] is the second row.
  const std::vector<int> teams = SortedDraftTeams(session.league.CityNames);
  ASSERT_GE(teams.size(), 2u);
  bool shown = false;
  test::OnNextModal([&](QWidget& widget) {
    auto* w = qobject_cast<FBGAMELOG*>(&widget);
    ASSERT_NE(w, nullptr);
    shown = true;
    auto* teamList = w->findChild<QListWidget*>("TEAMList");
    // The click puts the first row under the cursor, and the Down key then moves to the second.
    // The position is taken in viewport coordinates, which is where the list receives its mouse
    // events.
    QTest::mouseClick(teamList->viewport(), Qt::LeftButton, {}, teamList->visualItemRect(teamList->item(0)).center());
    QTest::keyClick(teamList, Qt::Key_Down);
    EXPECT_EQ(w->findChild<QLabel*>("TEAMLabel")->text().toStdString(),
              Cp1252ToUtf8(RTrim(session.league.CityNames[static_cast<size_t>(teams[1])])));
    // The players are those of the team chosen by the key, not of the one clicked first.
    const std::vector<int> players = GameLogPlayers(session.slots, teams[1]);
    ASSERT_GE(players.size(), 2u);
    auto* playerList = w->findChild<QListWidget*>("PLAYERList");
    QTest::mouseClick(playerList->viewport(), Qt::LeftButton, {},
                      playerList->visualItemRect(playerList->item(0)).center());
    QTest::keyClick(playerList, Qt::Key_Down);
    // The label must name the second player, so the key press has to choose him and not just move
    // the highlight.
    EXPECT_EQ(w->findChild<QLabel*>("PLAYERLabel")->text().toStdString(),
              Cp1252ToUtf8(RTrim(session.slots.SlotPlayers[1][static_cast<size_t>(players[1])].FullName)));
    EXPECT_FALSE(test::SaveScreenshot(*w, "game_log_keyboard_choice").empty());
    w->reject();
  });
  Item("PLAYERGAMELOGS")->trigger();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace huddle
