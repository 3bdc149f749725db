// The game window between plays, in a game started from the main window: the player card over a
// marker, the quick substitution through the program's openers, the formation lists, the lineup
// menus, the lineup grid's player window and the play history buttons.

#include "game/ui/between_plays.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "app/main_window.h"
#include "coach/ui/quick_sub_window.h"
#include "common/fixed_text.h"
#include "display/ui/field_widget.h"
#include "display/ui/lineup_tab.h"
#include "display/ui/player_picture_box.h"
#include "game/ui/field_panel.h"
#include "game/ui/lineup_tab_panel.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"
#include "teams/ui/player_card_window.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

class BetweenPlaysGame : public test::DemoLeagueCopy {
 protected:
  // The first scheduled game with a human home side, kicked off deep: the computer's offence has
  // the ball and the home defence's call box is open.
  GAMEFORM* StartAtTheDefensesCall(MainWindow& main) {
    GAMEFORM* form = test::StartHumanGame(s, main, 7);
    if (form == nullptr) return nullptr;
    {
      const test::NoQuestionExpected unanswered("the opening kickoff and the computer's first call");
      form->findChild<QPushButton*>("SpecialCommand1")->click();
    }
    return s.game.PlayPhase == "DEFENSE" ? form : nullptr;
  }
  const FieldMarkerBox* Marker(FieldWidget& field, bool offense, int slot) {
    markers_ = field.Markers();
    for (const FieldMarkerBox& m : markers_)
      if (m.Offense == offense && m.Slot == slot) return &m;
    return nullptr;
  }
  static void Move(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  }
  static void Press(QWidget* widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const ShownMessage& m : s.quietMessages.shown) texts.push_back(m.text + " | " + m.title);
    return texts;
  }
  std::vector<FieldMarkerBox> markers_;
};

TEST_F(BetweenPlaysGame, ThePlayerCardOverAMarkerStaysInsideTheWindowAndTheField) {
  MainWindow main(s);
  GAMEFORM* form = StartAtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  BetweenPlays* between = BetweenPlaysOf(*form);
  ASSERT_NE(between, nullptr);
  PlayerPictureBox* card = between->card();
  FieldWidget* field = FieldWidgetOf(*form);
  Game& g = s.game;

  for (int view : {0, 1}) {
    SCOPED_TRACE(view);
    s.setup.ProgramSetup.FieldView = static_cast<uint8_t>(view);
    s.hooks->RedrawScoreboard();
    s.hooks->RedrawOffense();
    s.hooks->RedrawDefense();
    // Every marker's card: its player, and never past the window's right edge or the field's bottom.
    for (bool offense : {true, false}) {
      for (int slot = 1; slot <= 11; ++slot) {
        const FieldMarkerBox* marker = Marker(*field, offense, slot);
        ASSERT_NE(marker, nullptr);
        Move(field, marker->Rect.center());
        ASSERT_TRUE(card->isVisible()) << marker->Name.toStdString();
        const int side = offense ? g.OffenseSide : g.DefenseSide;
        const int player = offense ? s.slots.lineups.OffenseLineup[side][g.OffenseFormation][slot]
                                   : s.slots.lineups.DefenseLineup[side][g.DefenseFormation][slot];
        EXPECT_EQ(card->side(), side);
        EXPECT_EQ(card->player(), player);
        EXPECT_EQ(card->nameLabel()->text().toStdString(),
                  s.slots.SlotFirstNames[side][player] + " " + s.slots.SlotLastNames[side][player]);
        const QRect inClient(card->mapTo(form->centralWidget(), QPoint(0, 0)), card->size());
        EXPECT_LE(inClient.right(), form->centralWidget()->width());
        EXPECT_LE(card->geometry().bottom(), field->geometry().bottom());
      }
    }
    // The field image hides the card.
    Move(field, QPoint(2, 2));
    EXPECT_FALSE(card->isVisible());
  }

  // The card of the home defence's corner over his marker, for the screenshot.
  s.setup.ProgramSetup.FieldView = 0;
  s.hooks->RedrawOffense();
  s.hooks->RedrawDefense();
  const FieldMarkerBox* corner = Marker(*field, false, 8);
  ASSERT_NE(corner, nullptr);
  Move(field, corner->Rect.center());
  ASSERT_TRUE(card->isVisible());
  EXPECT_EQ(card->positionLabel()->text().toStdString(),
            std::string(Trim(s.slots.SlotPlayers[g.DefenseSide][card->player()].DefensePosition)));
  EXPECT_TRUE(card->ratingLabel(3)->text().startsWith("Overall:"));
  // Above everything else over the field (the inset lineups among them).
  EXPECT_EQ(card->parentWidget()->children().last(), card);
  EXPECT_FALSE(test::SaveScreenshot(*form, "between_plays_player_card").empty());
  // Moving over the lineup tab hides it.
  Move(form->lineupTab(), QPoint(3, 3));
  EXPECT_FALSE(card->isVisible());
}

TEST_F(BetweenPlaysGame, WhereTheMouseHidesTheCard) {
  MainWindow main(s);
  GAMEFORM* form = StartAtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  PlayerPictureBox* card = BetweenPlaysOf(*form)->card();
  FieldWidget* field = FieldWidgetOf(*form);
  struct Case {
    const char* area;
    QWidget* widget;
    bool hides;
  };
  const Case cases[] = {
      {"the window itself", form->centralWidget(), false},
      {"the play-by-play", form->pbpPicture(), true},
      {"a play-by-play line", form->pbpPicture()->findChild<QLabel*>("PbpLabel0"), true},
      {"the defence frame", form->defenseFrame(), true},
      {"the offence's options", form->findChild<QWidget*>("OffenseOptionsFrame"), true},
      {"the lineup tab", form->lineupTab(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    ASSERT_NE(c.widget, nullptr);
    const FieldMarkerBox* marker = Marker(*field, false, 5);
    ASSERT_NE(marker, nullptr);
    Move(field, marker->Rect.center());
    ASSERT_TRUE(card->isVisible());
    Move(c.widget, QPoint(1, 1));
    EXPECT_EQ(card->isHidden(), c.hides);
  }
}

TEST_F(BetweenPlaysGame, MarkerClicksRefuseOrOpenTheQuickSubstitution) {
  MainWindow main(s);
  GAMEFORM* form = StartAtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  FieldWidget* field = FieldWidgetOf(*form);
  // The computer's offence.
  const FieldMarkerBox* runner = Marker(*field, true, 1);
  ASSERT_NE(runner, nullptr);
  Press(field, runner->Rect.center());
  EXPECT_EQ(Shown(), std::vector<std::string>{"You can only change your team! | Illegal choice"});

  // The home defence in its call: the quick-substitution window for the clicked slot.
  s.quietMessages.shown.clear();
  std::string opened;
  test::OnNextModal([&opened](QWidget& w) {
    opened = w.objectName().toStdString() + " " + w.windowTitle().toStdString();
    w.close();
  });
  const FieldMarkerBox* end = Marker(*field, false, 1);
  ASSERT_NE(end, nullptr);
  Press(field, end->Rect.center());
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(opened.substr(0, 8), "QUICKSUB");

  // In a hurry-up the defence may not change either.
  s.game.HurryUpLock = "Y";
  Press(field, end->Rect.center());
  EXPECT_EQ(Shown(),
            std::vector<std::string>{"Invalid choice! | Lineups can't be changed while in a hurry up"});
}

TEST_F(BetweenPlaysGame, WithoutOpenersNothingOpens) {
  MainWindow main(s);
  GAMEFORM* form = StartAtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  RegisterGameWindowOpeners(&main, {});
  BetweenPlays* between = BetweenPlaysOf(*form);
  between->OpenGameLineup(2);
  between->LineupGridClicked(2, 1);
  EXPECT_TRUE(form->findChildren<RosterWindow*>().isEmpty());
  EXPECT_TRUE(form->findChildren<PlayerCard*>().isEmpty());
}

// The game's roster window stays loaded between showings: each side's opens again on the tabs
// it showed last.
TEST_F(BetweenPlaysGame, TheLineupWindowOpensAgainOnTheTabsItShowedLast) {
  MainWindow main(s);
  GAMEFORM* form = StartAtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  // The visitors have the ball: their window keeps whichever unit it showed.
  QAction* visitor = form->findChild<QAction*>("VisitorLineupMenu");
  ASSERT_NE(visitor, nullptr);
  auto click = [](QTabBar* tabs, int tab) { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center()); };
  auto open = [&](const std::function<void(RosterWindow&)>& act) {
    test::OnNextModal([&act](QWidget& w) {
      auto& roster = static_cast<RosterWindow&>(w);
      act(roster);
      QTest::mouseClick(roster.findChild<QPushButton*>("PLAYGAME"), Qt::LeftButton);
    });
    QMenuBar* bar = form->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(visitor).center());
  };
  open([&](RosterWindow& roster) {
    click(roster.findChild<QTabBar*>("SSTab1"), 2);
    click(roster.viewTabs(), 1);
    click(roster.findChild<QTabBar*>("MasterTab"), 1);
  });
  int unit = -1, view = -1, master = -1;
  std::string lineupUnit;
  open([&](RosterWindow& roster) {
    unit = roster.findChild<QTabBar*>("SSTab1")->currentIndex();
    view = roster.viewTabs()->currentIndex();
    master = roster.findChild<QTabBar*>("MasterTab")->currentIndex();
    lineupUnit = roster.lineupUnit();
    EXPECT_FALSE(test::SaveScreenshot(roster, "game_roster_window_reopened").empty());
  });
  EXPECT_EQ(unit, 2) << "the special teams";
  EXPECT_EQ(lineupUnit, "S");
  EXPECT_EQ(view, 1) << "the quarterbacks";
  EXPECT_EQ(master, 1) << "the depth charts";
  EXPECT_EQ(s.game.ScreenMode, "GAME");
}

TEST_F(BetweenPlaysGame, LineupMenusGridClicksFormationListsAndHistory) {
  MainWindow main(s);
  GAMEFORM* form = StartAtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  BetweenPlays* between = BetweenPlaysOf(*form);
  Game& g = s.game;

  // The lineup menus carry the teams' captions and open the roster window on the side's lineups.
  QAction* home = form->findChild<QAction*>("HomeLineupMenu");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->text().toStdString(), std::string(Trim(s.slots.SlotTeams[2].City)) + " Lineups");
  std::string unit;
  int openWhileShown = -1;
  test::OnNextModal([&](QWidget& w) {
    unit = w.objectName().toStdString() + " " + g.ScreenMode + " " + g.LineupUnit;
    openWhileShown = between->rosterWindowOpen();
    static_cast<RosterWindow&>(w).Leave();
  });
  home->trigger();
  EXPECT_EQ(unit.substr(unit.size() - 12), "GAMELINEUP D");
  EXPECT_EQ(openWhileShown, 1);
  EXPECT_EQ(between->rosterWindowOpen(), 0);

  // A lineup grid row: the player window beside the game window, not modal.
  LineupTab* tab = LineupTabOf(*form);
  ASSERT_NE(tab, nullptr);
  tab->LineupGrid(2)->cellClicked(1, 0);
  const QList<PlayerCard*> cards = form->findChildren<PlayerCard*>();
  ASSERT_EQ(cards.size(), 1);
  EXPECT_TRUE(cards.front()->isVisible());
  EXPECT_FALSE(cards.front()->isModal());
  EXPECT_EQ(cards.front()->cardPlayer(), s.slots.lineups.DefenseLineup[2][g.DefenseFormation][1]);
  cards.front()->Close();
  // Not in the last nine seconds of a running play clock.
  g.PlayClockOn = "Y";
  g.PlayClockSeconds = 9;
  tab->LineupGrid(2)->cellClicked(2, 0);
  EXPECT_EQ(form->findChildren<PlayerCard*>().size(), 1);
  g.PlayClockOn = "N";

  // The defensive formation list: another formation, "Basic" applied.
  auto* defensePlatoons = form->findChild<QComboBox*>("DefensePlatoonList");
  ASSERT_NE(defensePlatoons, nullptr);
  const int32_t other = g.DefenseFormation == 2 ? 3 : 2;
  defensePlatoons->activated(other - 1);
  EXPECT_EQ(g.DefenseFormation, other);
  EXPECT_EQ(g.DefenseCall, "BASIC");
  EXPECT_EQ(defensePlatoons->currentIndex(), other - 1);
  // The offensive list does nothing in the defence's call.
  QComboBox* offensePlatoons = between->offensePlatoonList();
  ASSERT_EQ(offensePlatoons->count(), 12);
  const int32_t offense = g.OffenseFormation;
  offensePlatoons->activated(offense % 12);
  EXPECT_EQ(g.OffenseFormation, offense);

  // The history: "<" stops at the first play, ">" at the last.
  ASSERT_GE(g.PlayHistoryCount, 1);
  auto* previous = form->findChild<QPushButton*>("PreviousCommand");
  auto* next = form->findChild<QPushButton*>("NextCommand");
  ASSERT_NE(previous, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(previous->text(), "<");
  for (int i = 0; i <= g.PlayHistoryCount; ++i) previous->click();
  EXPECT_EQ(g.PlayHistoryIndex, 1);
  EXPECT_EQ(g.ReplayingHistory, "N");
  for (int i = 0; i <= g.PlayHistoryCount; ++i) next->click();
  EXPECT_EQ(g.PlayHistoryIndex, g.PlayHistoryCount);
  EXPECT_FALSE(test::SaveScreenshot(*form, "between_plays_history").empty());
}

// A replayed play whose twenty lines all wrap: the panel shows the newest of them, above the "<"
// and ">" the window lays over the panel's foot, and lets older ones give way at the top.
TEST_F(BetweenPlaysGame, AReplayOfLongLinesEndsAboveTheHistoryButtons) {
  MainWindow main(s);
  GAMEFORM* form = StartAtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  Game& g = s.game;
  ASSERT_GE(g.PlayHistoryCount, 1);
  auto& text = g.PlayHistoryText[static_cast<size_t>(g.PlayHistoryCount)];
  for (int line = 1; line <= 20; ++line)
    text[static_cast<size_t>(line)] = "Line " + std::to_string(line) + " runs on past the edge of the panel and wraps";
  auto* previous = form->findChild<QPushButton*>("PreviousCommand");
  ASSERT_NE(previous, nullptr);
  QTest::mouseClick(previous, Qt::LeftButton);

  auto* newest = form->findChild<QLabel*>("PbpLabel19");
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->text().toStdString(), text[20]);
  EXPECT_TRUE(newest->isVisible());
  const QWidget* client = form->centralWidget();
  const int newestBottom = newest->mapTo(client, QPoint(0, newest->height() - 1)).y();
  EXPECT_LT(newestBottom, previous->geometry().top());
  EXPECT_FALSE(test::SaveScreenshot(*form, "between_plays_long_replay").empty());
}

}  // namespace
}  // namespace huddle
