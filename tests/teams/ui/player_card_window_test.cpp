/*
 * Builds player cards on a started demo league and checks what they display and what they set off
 * in other windows. The fixture loads the league's first team into slot 1 and lists its players; a
 * test then writes statistics, photos or pool agents and opens a card, either directly or through
 * the window that leads to it. A modal window holds up the call that opens it, so its checks are
 * registered with OnNextModal beforehand, must close the window themselves, and pass results out
 * through captured locals. Widgets are found by object name, so renaming one breaks the tests that
 * look it up.
 */
#include "teams/ui/player_card_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "boxscore/box_text_file.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "engine/score_records.h"
#include "league/agents.h"
#include "league/team_load.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teams/player_card.h"
#include "teams/roster_grid.h"
#include "teams/ui/roster_window.h"
#include "teams/ui/team_menu_window.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Records the game-screen redraws the card asks for.
class RedrawHooks : public QuietHooks {
 public:
  // Kept in call order, so a test can check the sequence of redraws and not just that they
  // happened.
  std::vector<std::string> calls;
  void RedrawScoreboard() override { calls.push_back("scoreboard"); }
  void RedrawOffense() override { calls.push_back("offense"); }
  void RedrawDefense() override { calls.push_back("defense"); }
};

class PlayerCardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(session, dir.Path());
    // The test `team == 0` in the condition stops the search at the first location with a city
    // name. Team stays 0 when there is none, which the assertion below catches.
    for (int location = 1; location <= kTeamLocations && team == 0; ++location)
      if (!session.league.CityNames[static_cast<size_t>(location)].empty()) team = location;
    ASSERT_NE(team, 0);
    session.game.GameTeams[1] = team;
    // TeamSlot is left at its default here, and everything that follows reads slot 1, so the two
    // must agree.
    TeamTransfer transfer;
    transfer.CurrentTeam = team;
    LoadTeam(session, transfer);
    players = AlphaPlayerList(session.slots, 1, team, session.league.LeagueRules);
    // The list click test picks the entry at index 2, so at least three players are needed.
    ASSERT_GE(players.size(), 3u);
  }

  // The first player whose offensive position is `position`.
  int PlayerAt(const char* position) {
    for (int p : players)
      if (Trim(session.slots.SlotPlayers[1][static_cast<size_t>(p)].OffensePosition) == position) return p;
    // A fatal assertion cannot be used in a function that returns a value. This records the
    // failure and goes on with a valid player, so the caller does not index with a bad number.
    ADD_FAILURE() << "no " << position;
    return players[0];
  }

  // The team is left unset, and a test that needs the game log lines sets it itself. An empty view
  // stands for a card not opened from a particular roster view.
  CardRequest Request(int player, std::string view = "") {
    CardRequest request;
    request.slot = 1;
    request.player = player;
    request.playerList = players;
    request.rosterView = std::move(view);
    return request;
  }

  // The result of findChild is used unchecked in these helpers, so a wrong name ends in a null
  // pointer rather than a failed expectation.
  static QString Text(PlayerCard& card, const char* label) { return card.findChild<QLabel*>(label)->text(); }
  static QTableView* Grid(PlayerCard& card, const QString& name) { return card.findChild<QTableView*>(name); }
  // A statistics row is one string of aligned columns in column 0, which is why the tests compare
  // whole lines or a prefix of them.
  static std::string Row(QTableView* grid, int row) {
    return grid->model()->index(row, 0).data().toString().toStdString();
  }
  static QTabBar* Tabs(PlayerCard& card, const char* name) { return card.findChild<QTabBar*>(name); }

  fs::path PhotoFolder() {
    const fs::path folder = session.setup.ProgramFolder / "PlayerPhotos";
    // Does nothing when the folder is already there, so a test may call this more than once.
    fs::create_directories(folder);
    return folder;
  }

  void WriteJpeg(const fs::path& file) {
    QImage image(60, 80, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(QColor(40, 90, 160));
    // The format is named outright, so the picture is a JPEG whatever the case or spelling of the
    // file's extension.
    QImageWriter writer(QString::fromStdString(file.string()), "jpeg");
    // In a helper this assertion leaves just the helper. The test goes on, already marked as
    // failed.
    ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  }

  // Sends the press and release straight to the widget, without the window system. The release
  // names the left button as its cause but reports no button still held, as a real release does.
  static void Click(QWidget* widget) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }

  // Declared before the session so that it is destroyed after it: the folder outlasts whatever the
  // session still refers to there.
  test::TempDir dir;
  Session session;
  int team = 0;
  std::vector<int> players;
};

TEST_F(PlayerCardWindowTest, ShowsEveryTabOfADemoPlayer) {
  const int p = PlayerAt("QB");
  const auto pi = static_cast<size_t>(p);
  StatLine& season = session.slots.SlotStats[kSeasonStats][1][pi];
  season.Games = 4;
  season.PassAttempts = 120;
  season.Completions = 74;
  season.PassYards = 911;
  season.PassTouchdowns = 7;
  season.PassInterceptions = 3;
  season.RushAttempts = 14;
  season.RushYards = 52;
  PassAnalysisLine& pass = session.slots.SlotPassAnalysis[1][pi];
  pass.CategoryAttempts[kShortPass] = 60;
  pass.CategoryCompletions[kShortPass] = 44;
  pass.CategoryPassYards[kShortPass] = 390;
  session.slots.SlotRatings[1][pi].PhotoFile = "card_photo.jpg";
  WriteJpeg(PhotoFolder() / "card_photo.jpg");
  // Sets the length of the game log: a heading, four games and a totals row make the six rows
  // expected below.
  session.slots.GamesPlayed[1] = 4;

  PlayerCard card(session, Request(p, "Skill "));
  card.show();
  EXPECT_EQ(card.objectName(), "PLAYERFORM");
  const std::string title = std::string(Trim(session.slots.SlotFirstNames[1][pi])) + " " +
                            std::string(Trim(session.slots.SlotLastNames[1][pi]));
  EXPECT_EQ(card.windowTitle().toStdString(), title);
  EXPECT_EQ(Text(card, "CITYLabel").toStdString(), RTrim(session.slots.SlotTeams[1].City));
  EXPECT_FALSE(card.findChild<QLabel*>("Label1")->isHidden());
  // The "Skill " view opens the card on the offense tab and the run log.
  EXPECT_EQ(Tabs(card, "STATtab")->currentIndex(), kOffenseStatTab);
  EXPECT_EQ(Tabs(card, "SSTab1")->currentIndex(), kRunLogTab);
  EXPECT_EQ(card.findChild<QListWidget*>("PlayerList")->count(), static_cast<int>(players.size()));

  QTableView* log = Grid(card, "LogGrid");
  EXPECT_EQ(log->model()->rowCount(), 6);
  EXPECT_EQ(log->model()->index(0, 1).data().toString(), " Run  Yds   Ave  Lg  TD");
  EXPECT_EQ(log->model()->index(5, 0).data().toString(), " T");

  // The statistics grids each tab shows; none on "Play Analysis".
  const std::vector<std::vector<int>> shownGrids = {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 5, 6},    {0, 1, 5, 6},
                                                    {0, 1, 5, 6},          {0, 1, 2, 3, 5, 6}, {}};
  // The tab constants serve both as tab indexes and as indexes into shownGrids, so a new or moved
  // tab needs its row in that table.
  for (int tab = kOffenseStatTab; tab <= kAnalysisStatTab; ++tab) {
    Tabs(card, "STATtab")->setCurrentIndex(tab);
    const bool analysis = tab == kAnalysisStatTab;
    std::vector<int> shown;
    // isHidden asks whether the grid itself was hidden, so the answer does not depend on the state
    // of its parent windows.
    for (int k = 0; k <= 6; ++k)
      if (!Grid(card, QString("STATgrid_%1").arg(k))->isHidden()) shown.push_back(k);
    EXPECT_EQ(shown, shownGrids[static_cast<size_t>(tab)]) << tab;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(!Grid(card, QString("AnalGrid_%1").arg(k))->isHidden(), analysis);
    test::SaveScreenshot(card, "player_card_tab_" + std::to_string(tab));
  }
  // From 60 attempts, 44 completions and 390 yards: 44 / 60 is 73.3 percent, and the average is
  // per completion, 390 / 44 = 8.9, not per attempt. The last figure is the passer rating, 90.3,
  // with no touchdowns or interceptions.
  EXPECT_EQ(Row(Grid(card, "AnalGrid_3"), 2),
            "Short       60  44  73.3  390  8.9   0   0.0    0   0   0.0  90.3");

  Tabs(card, "STATtab")->setCurrentIndex(kOffenseStatTab);
  QTableView* passing = Grid(card, "STATgrid_3");
  EXPECT_EQ(passing->model()->rowCount(), 3);
  EXPECT_EQ(Row(passing, 0), "Passing     Att Cmp    C%  Yds  Ave  Lg  Bd 25  In    I%   Sk  TD   TD%  Rate");
  // 74 of 120 is 61.7 percent, and 911 yards over 74 completions give 12.3. The row ends in
  // further columns, so just the first 35 characters are compared.
  EXPECT_EQ(Row(passing, 2).substr(0, 35), "Computer    120  74  61.7  911 12.3");
  Tabs(card, "SSTab1")->setCurrentIndex(kPassLogTab);
  // The same grid serves each log tab, so changing the tab must replace the heading in place.
  EXPECT_EQ(log->model()->index(0, 1).data().toString(), " Att Cmp  Yds  I  TD  Sk  Rate");
}

// The log reads the team's games from "SCORES" and each line from the game's box file; a game
// the file does not list stays empty, and the totals are the league-season line.
TEST_F(PlayerCardWindowTest, GameLogLinesFromTheBoxFiles) {
  const int p = PlayerAt("RB");
  // In the first game the team plays at home and is stored as the opponent, in the second it is
  // stored as the team. Both ways of being listed are thus present.
  ScoreRecord visitor;
  visitor.ScoreTeam = 99;
  visitor.ScoreOpponent = static_cast<uint8_t>(team);
  visitor.ScoreHomeTeam = static_cast<uint8_t>(team);
  visitor.ScoreBoxFormat = 3;
  // A copy, so the home team and box format stay as set for the first game and just the two sides
  // are exchanged.
  ScoreRecord home = visitor;
  home.ScoreTeam = static_cast<uint8_t>(team);
  home.ScoreOpponent = 99;
  AppendScoreRecord(session.setup.LeagueFolder, visitor);
  AppendScoreRecord(session.setup.LeagueFolder, home);
  StatLine line;
  line.RushAttempts = 20;
  line.RushYards = 120;
  line.RushLong = 31;
  // In game 1 the team is the opponent, and the line of its player p stands at record 515 + p of
  // that game's box file.
  RecordFile(session.setup.LeagueFolder, BoxFileName(1), 100).Write(515 + p, line);

  CardRequest request = Request(p);
  // The log needs the team's location to find its games in the score records.
  request.team = team;
  // One more than the two games recorded, so the log has a row with no game behind it.
  const int games = 3;
  session.slots.GamesPlayed[1] = games;
  PlayerCard card(session, request);
  card.show();
  const QAbstractItemModel* log = Grid(card, "LogGrid")->model();
  // 120 yards on 20 carries give the 6.0 average.
  EXPECT_EQ(log->index(1, 1).data().toString(), "  20  120   6.0  31   0");
  // Game 2 is listed in the scores, but this test writes no box line for it, so its row stays
  // blank.
  EXPECT_EQ(log->index(2, 1).data().toString(), "");
  EXPECT_EQ(log->index(games + 1, 0).data().toString(), " T");
  // The season line supplies the totals. They are not added up from the rows above, so they need
  // not match the 120 yards of the single game shown.
  EXPECT_EQ(log->index(games + 1, 1).data().toString().toStdString(),
            GameLogTotals(kRunLogTab, session.slots.SlotStats[kSeasonStats][1][static_cast<size_t>(p)]));
  test::SaveScreenshot(card, "player_card_game_log");
}

TEST_F(PlayerCardWindowTest, GameCardHasGameRowsAndRedrawsTheGameWhenClosed) {
  RedrawHooks hooks;
  // The session keeps a plain pointer to this local object, which is gone before the fixture's
  // session is. The last line of the test therefore puts the quiet hooks back.
  session.hooks = &hooks;
  session.game.GameInProgress = "Y";
  const int p = PlayerAt("QB");
  session.slots.SlotStats[kGameStats][1][static_cast<size_t>(p)].PassAttempts = 9;
  session.slots.SlotStats[kGameStats][1][static_cast<size_t>(p)].Completions = 6;
  PlayerCard card(session, Request(p));
  card.show();  // the game window shows it modeless
  QTableView* passing = Grid(card, "STATgrid_3");
  // A game in progress adds a fourth row to the usual three.
  ASSERT_EQ(passing->model()->rowCount(), 4);
  // 6 of 9 is 66.7 percent.
  EXPECT_EQ(Row(passing, 3).substr(0, 25), "Game          9   6  66.7");
  test::SaveScreenshot(card, "player_card_game");
  // Opening the card must not redraw the game; the redraws belong to closing it.
  EXPECT_TRUE(hooks.calls.empty());
  card.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(card.isVisible());
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"scoreboard", "offense", "defense"}));

  // Outside a game closing asks for nothing.
  hooks.calls.clear();
  // Changed on a card that already exists, so the check passes only if the card looks at the game
  // state when it closes and not when it was built.
  session.game.GameInProgress = "N";
  card.show();
  card.Close();
  EXPECT_TRUE(hooks.calls.empty());
  session.hooks = &session.quietHooks;
}

TEST_F(PlayerCardWindowTest, PhotoShowsOnlyForAReadablePictureInsideTheFolder) {
  const fs::path folder = PhotoFolder();
  WriteJpeg(folder / "Real_Photo.JPG");
  // Present in the right folder with the right extension, so it can be turned down only for its
  // contents.
  std::ofstream(folder / "text.jpg") << "not a picture";
  // A valid picture, so the "../x.jpg" case is decided by where the file lies and not by what it
  // holds.
  WriteJpeg(dir.Path() / "x.jpg");  // outside the photo folder
  struct Case {
    const char* name;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"Real_Photo.JPG", true}, {"real_photo.jpg", true},  // found whatever the case
      {"missing.jpg", false},   {"text.jpg", false},      {"../x.jpg", false}, {"", false},
  };
  const int p = players[0];
  for (const Case& c : cases) {
    session.slots.SlotRatings[1][static_cast<size_t>(p)].PhotoFile = c.name;
    PlayerCard card(session, Request(p));
    card.show();
    // The frame label and the picture are checked separately: a photo that is turned down must
    // leave neither a visible label nor a pixmap.
    EXPECT_EQ(!card.findChild<QLabel*>("Label1")->isHidden(), c.shown) << c.name;
    EXPECT_EQ(card.findChild<QLabel*>("Image1")->pixmap().isNull(), !c.shown) << c.name;
  }
  // A missing or unreadable photo is passed over in silence, without a message.
  EXPECT_TRUE(session.quietMessages.shown.empty());
}

TEST_F(PlayerCardWindowTest, ListClickShowsThatPlayerOfTheSameTeam) {
  const int first = players[0];
  const int third = players[2];
  QString title;
  QString listed;
  int shown = 0;
  int fourth = 0;
  // Registered before the card is opened, because ShowTeamPlayerCard returns only after the card
  // has been closed in here.
  test::OnNextModal([&](QWidget& modal) {
    auto& card = static_cast<PlayerCard&>(modal);
    auto* list = card.findChild<QListWidget*>("PlayerList");
    listed = list->item(2)->text();
    // The items of a Qt list are drawn on its viewport, and visualItemRect gives viewport
    // coordinates, so the click goes there and not to the list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    title = card.windowTitle();
    shown = card.cardPlayer();
    EXPECT_EQ(card.cardSlot(), 1);
    // The keyboard moves through the list as clicks do.
    QTest::keyClick(list, Qt::Key_Down);
    fourth = card.cardPlayer();
    EXPECT_FALSE(test::SaveScreenshot(card, "player_card_keyboard_choice").empty());
    card.Close();
  });
  ShowTeamPlayerCard(session, nullptr, 1, team, first);
  EXPECT_EQ(shown, third);
  ASSERT_GE(players.size(), 4u);
  EXPECT_EQ(fourth, players[3]);
  EXPECT_EQ(listed.toStdString(), CardListEntry(session.slots, 1, third));
  const auto t = static_cast<size_t>(third);
  EXPECT_EQ(title.toStdString(), std::string(Trim(session.slots.SlotFirstNames[1][t])) + " " +
                                     std::string(Trim(session.slots.SlotLastNames[1][t])));
}

TEST_F(PlayerCardWindowTest, YearLabelOpensTheBaseYearWindowThenRedraws) {
  const int p = players[1];
  StatLine& real = session.slots.SlotStats[kRealStats][1][static_cast<size_t>(p)];
  // The year is stored as an offset from 1850: 155 shows as 2005, and the 160 written later shows
  // as 2010.
  real.BaseYear = 155;
  {
    PlayerCard card(session, Request(p));
    card.show();
    EXPECT_EQ(Text(card, "YearLabel"), "2005");
    Click(card.findChild<QLabel*>("YearLabel"));  // no base-year window registered: nothing
    EXPECT_EQ(Text(card, "YearLabel"), "2005");
  }
  std::vector<std::pair<int, int>> opened;
  BaseYearOpener baseYear = [&](QWidget*, int slot, int player) {
    opened.emplace_back(slot, player);
    // Changes the record as the base year window would. The label can turn to 2010 only if the
    // card reads the record again after the opener returns.
    session.slots.SlotStats[kRealStats][static_cast<size_t>(slot)][static_cast<size_t>(player)].BaseYear =
        160;
  };
  PlayerCard card(session, Request(p), baseYear);
  card.show();
  Click(card.findChild<QLabel*>("YearLabel"));
  // Comparing the whole list also shows that one click opens the window just once.
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, p}}));
  EXPECT_EQ(Text(card, "YearLabel"), "2010");
}

TEST_F(PlayerCardWindowTest, RosterWindowOpensTheCardOnItsPlayerListAndView) {
  RosterOpeners openers;
  RosterWindow* roster = nullptr;
  // The roster window takes the openers in its constructor, so it does not exist yet. The lambda
  // captures the pointer by reference and reads it when a card is opened, by which time it has
  // been set.
  AddPlayerCardOpener(openers, session, [&roster] { return roster; });
  session.game.ScreenMode = "ROSTER";
  RosterWindow w(session, 1, openers);
  roster = &w;
  w.show();
  w.viewTabs()->setCurrentIndex(1);  // "QB"
  QTableView* grid = w.grid();
  ASSERT_GE(grid->model()->rowCount(), 1);
  // Column 0 of the roster grid holds the player's place number, which is also what the card
  // reports as its player.
  const int chosen = grid->model()->index(0, 0).data().toInt();
  std::vector<std::string> list;
  int shown = 0;
  int logTab = -1;
  test::OnNextModal([&](QWidget& modal) {
    auto& card = static_cast<PlayerCard&>(modal);
    shown = card.cardPlayer();
    logTab = Tabs(card, "SSTab1")->currentIndex();
    auto* entries = card.findChild<QListWidget*>("PlayerList");
    // The texts are copied out because the card and its list entries may not outlive the modal
    // call.
    for (int i = 0; i < entries->count(); ++i) list.push_back(entries->item(i)->text().toStdString());
    card.Close();
  });
  // The signal is emitted directly instead of a mouse double click. The column is 2 while the
  // number is in column 0, so the opener has to go by the row.
  Q_EMIT grid->doubleClicked(grid->model()->index(0, 2));
  EXPECT_EQ(shown, chosen);
  EXPECT_EQ(logTab, kPassLogTab);  // the "QB" view opens the log on "Pass"
  // The card lists the players of the view in grid order, not the whole team.
  ASSERT_EQ(list.size(), static_cast<size_t>(grid->model()->rowCount()));
  for (int r = 0; r < grid->model()->rowCount(); ++r)
    EXPECT_EQ(list[static_cast<size_t>(r)],
              CardListEntry(session.slots, 1, grid->model()->index(r, 0).data().toInt()));
}

TEST_F(PlayerCardWindowTest, FreeAgentFromTheDraftPool) {
  PlayerRecords agent;
  agent.Player.Team = kFreeAgentTeam;
  agent.Player.FullName = "Agent,Frank";
  agent.Player.OffensePosition = "WR";
  // Salaries are held in thousands, so 450 shows as "450,000".
  agent.Player.Salary = 450;
  agent.RealStats.BaseYear = 156;
  agent.RealStats.Receptions = 40;
  agent.RealStats.ReceivingYards = 510;
  // This photo exists and is readable, so its absence from the card comes from the player being a
  // free agent.
  agent.Ratings.PhotoFile = "agent.jpg";
  WriteJpeg(PhotoFolder() / "agent.jpg");
  PlayerRecords other = agent;
  other.Player.FullName = "Other,Ned";
  const std::vector<PlayerRecords> pool = {other, agent};
  AppendAgents(session.setup, session.league, pool);

  QString name;
  QString city;
  QString title;
  // Starts as true so that the false expected at the end must have been set by the callback.
  bool photoShown = true;
  test::OnNextModal([&](QWidget& modal) {
    auto& card = static_cast<PlayerCard&>(modal);
    name = Text(card, "NAMELABEL");
    city = Text(card, "CITYLabel");
    title = card.windowTitle();
    photoShown = !card.findChild<QLabel*>("Label1")->isHidden();
    EXPECT_EQ(Text(card, "NICKNAMELabel"), "");
    EXPECT_EQ(Text(card, "SALARYLabel"), "450,000");
    EXPECT_EQ(card.findChild<QListWidget*>("PlayerList")->count(), 0);
    EXPECT_TRUE(
        card.findChild<QLabel*>("NAMELABEL")->styleSheet().contains("#ffffff; background-color: #ff0000"));
    test::SaveScreenshot(card, "player_card_free_agent");
    card.Close();
  });
  // Pool numbers count from 1, so 2 means the second record appended, the one named "Agent,Frank".
  // The null pointer means that there is no parent window.
  FreeAgentViewer()(session, nullptr, 2);
  EXPECT_EQ(name, "Agent,Frank");
  EXPECT_EQ(title, "Agent,Frank");
  EXPECT_EQ(city, "Free Agent");
  EXPECT_FALSE(photoShown);
}

TEST_F(PlayerCardWindowTest, MainWindowWiresTheDraftWindowsPlayerView) {
  PlayerRecords agent;
  agent.Player.Team = kFreeAgentTeam;
  agent.Player.FullName = "Pool,Ray";
  agent.Player.ShortName = "Pool";
  agent.Player.OffensePosition = "QB";  // the draft window's first list
  const std::vector<PlayerRecords> pool = {agent};
  AppendAgents(session.setup, session.league, pool);
  MainWindow main(session);
  QString shown;
  test::OnNextModal([&](QWidget& draft) {
    auto* grid = draft.findChild<QListWidget*>("Grid");
    // The pool has a single quarterback and he is chosen at index 1, so the list must hold at
    // least one entry ahead of him.
    ASSERT_GE(grid->count(), 2);
    Q_EMIT grid->itemPressed(grid->item(1));
    // Registered from inside the draft window's callback, since the card opens on top of it. It
    // has to come before the click that opens the card.
    test::OnNextModal([&](QWidget& card) {
      shown = card.findChild<QLabel*>("NAMELABEL")->text();
      static_cast<PlayerCard&>(card).Close();
    });
    draft.findChild<QPushButton*>("ViewPlayer")->click();
    // The draft window is modal too: without this click the trigger below would not return.
    draft.findChild<QPushButton*>("ExitCommand")->click();
  });
  main.findChild<QAction*>("DraftPlayers")->trigger();
  EXPECT_EQ(shown, "Pool,Ray");
}

TEST_F(PlayerCardWindowTest, MainWindowWiresTheRosterWindowsPlayerView) {
  MainWindow main(session);
  // The two start values differ, so the final comparison fails if the callbacks never run.
  int shown = 0;
  int chosen = -1;
  test::OnNextModal([&](QWidget& menu) {
    auto& teamMenu = static_cast<TeamMenuWindow&>(menu);
    teamMenu.setCurrentTeam(team);
    // Each callback registers the next before taking the step that opens it, following the path
    // from menu to roster to card. The windows close in the opposite order, each before the call
    // that opened it can return.
    test::OnNextModal([&](QWidget& rosterWindow) {
      auto& roster = static_cast<RosterWindow&>(rosterWindow);
      QTableView* grid = roster.grid();
      chosen = grid->model()->index(1, 0).data().toInt();
      test::OnNextModal([&](QWidget& card) {
        shown = static_cast<PlayerCard&>(card).cardPlayer();
        static_cast<PlayerCard&>(card).Close();
      });
      Q_EMIT grid->doubleClicked(grid->model()->index(1, 2));
      roster.Leave();
    });
    teamMenu.OpenTeamRoster();
    teamMenu.Exit();
  });
  main.findChild<QAction*>("TEAMSANDROSTERS")->trigger();
  EXPECT_GT(chosen, 0);
  EXPECT_EQ(shown, chosen);
}

}  // namespace
}  // namespace huddle
