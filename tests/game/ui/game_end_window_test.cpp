// The way out of the game window, in a human game started from the main menu: the last play of
// the fourth quarter leaves the board on the final whistle and the game-over window's Exit takes
// the game window off the screen; the window's own close works in the middle of a game.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "display/ui/scoreboard_panel.h"
#include "game/ui/game_done_form.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

class GameWindowEnd : public test::DemoLeagueCopy {
 protected:
  // The human home side's defence box, after the opening kickoff.
  GAMEFORM* AtTheDefensesCall(MainWindow& main) {
    GAMEFORM* form = test::StartHumanGame(s, main, 7);
    if (form == nullptr) return nullptr;
    form->show();
    QTest::mouseClick(form->findChild<QPushButton*>("SpecialCommand1"), Qt::LeftButton);
    return s.game.PlayPhase == "DEFENSE" ? form : nullptr;
  }
  // A league game tied with one second left, answered `yes` or no when asked for overtime.
  void ExpectOvertimeQuestion(bool yes);
  static QString Board(GAMEFORM& form, const char* label) {
    auto* board = form.findChild<ScoreboardPanel*>();
    auto* shown = board != nullptr ? board->findChild<QLabel*>(label) : nullptr;
    return shown != nullptr ? shown->text().trimmed() : QString("(no %1)").arg(label);
  }
};

TEST_F(GameWindowEnd, TheLastPlayOfRegulationEndsOnTheFinalWhistleAndExitTakesTheWindowAway) {
  MainWindow main(s);
  GAMEFORM* form = AtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  Game& g = s.game;
  // One second left in a game the home side leads by more than any one play can change.
  g.Quarter = 4;
  g.QuarterClock = 1;
  g.Score[1] = 3;
  g.Score[2] = 30;

  bool gameOverShown = false;
  QString quarter, clock, down;
  test::OnNextModal([&](QWidget& w) {
    gameOverShown = qobject_cast<GAMEDONEFORM*>(&w) != nullptr;
    quarter = Board(*form, "QUARTERLABEL");
    clock = Board(*form, "ClockLabel");
    down = Board(*form, "DownLabel");
    EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_final_whistle").empty());
    if (auto* exit = w.findChild<QPushButton*>("ExitCommand")) {
      QTest::mouseClick(exit, Qt::LeftButton);
    } else {
      w.close();
    }
  });
  QTest::mouseClick(form->findChild<QPushButton*>("DefenseComputerCommand"), Qt::LeftButton);

  ASSERT_TRUE(gameOverShown);
  EXPECT_EQ(quarter, "4") << "a game decided in regulation shows no fifth quarter";
  EXPECT_EQ(clock, "0:00");
  EXPECT_EQ(down, "");
  EXPECT_EQ(g.GameInProgress, "N");
  EXPECT_FALSE(form->isVisible()) << "Exit ends the game and the game window leaves the screen";
}

// A league game tied when regulation runs out asks its user "Overtime?": Yes kicks off the fifth
// quarter, No ends the game on the game-over window.
TEST_F(GameWindowEnd, ATieAtTheEndOfRegulationAsksForOvertimeYes) { ExpectOvertimeQuestion(true); }
TEST_F(GameWindowEnd, ATieAtTheEndOfRegulationAsksForOvertimeNo) { ExpectOvertimeQuestion(false); }

void GameWindowEnd::ExpectOvertimeQuestion(bool yes) {
  MainWindow main(s);
  GAMEFORM* form = AtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  Game& g = s.game;
  g.Quarter = 4;
  g.QuarterClock = 1;
  g.Score[1] = 10;
  g.Score[2] = 10;
  s.quietMessages.shown.clear();
  s.quietMessages.answers = {yes};

  bool gameOverShown = false;
  if (!yes) {
    test::OnNextModal([&](QWidget& w) {
      gameOverShown = qobject_cast<GAMEDONEFORM*>(&w) != nullptr;
      if (auto* exit = w.findChild<QPushButton*>("ExitCommand")) {
        QTest::mouseClick(exit, Qt::LeftButton);
      } else {
        w.close();
      }
    });
  }
  QTest::mouseClick(form->findChild<QPushButton*>("DefenseComputerCommand"), Qt::LeftButton);

  ASSERT_EQ(g.Score[1], g.Score[2]) << "the last play must leave the game tied";
  const auto asked = std::find_if(s.quietMessages.shown.begin(), s.quietMessages.shown.end(),
                                  [](const ShownMessage& m) { return m.question && m.text == "Overtime?"; });
  ASSERT_NE(asked, s.quietMessages.shown.end()) << "the user is asked";
  EXPECT_EQ(asked->title, "OVERTIME");
  if (yes) {
    EXPECT_EQ(g.Quarter, 5);
    EXPECT_EQ(g.GameInProgress, "Y");
    EXPECT_EQ(g.TimeoutsLeft[1], 2);
    EXPECT_EQ(g.TimeoutsLeft[2], 2);
    const QString told = form->findChild<QLabel*>("MsgBoxLabel")->text();
    const bool cityTold = told.startsWith(QString::fromStdString(std::string(Trim(s.slots.SlotTeams[1].City)))) ||
                          told.startsWith(QString::fromStdString(std::string(Trim(s.slots.SlotTeams[2].City))));
    EXPECT_TRUE(cityTold && told.endsWith(" will receive the overtime kick")) << told.toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_overtime").empty());
  } else {
    EXPECT_TRUE(gameOverShown);
    EXPECT_EQ(g.Quarter, 5);
    EXPECT_EQ(g.GameInProgress, "N");
    EXPECT_FALSE(form->isVisible());
  }
}

TEST_F(GameWindowEnd, TheWindowsOwnCloseEndsAGameInTheMiddle) {
  MainWindow main(s);
  GAMEFORM* form = AtTheDefensesCall(main);
  ASSERT_NE(form, nullptr);
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    s.quietMessages.answers.push_back(answer);
    // close() sends the window its close event, as the title bar's close button does.
    EXPECT_EQ(form->close(), answer);
    EXPECT_EQ(s.game.GameInProgress, answer ? "N" : "Y");
    EXPECT_EQ(form->isVisible(), !answer);
  }
}

}  // namespace
}  // namespace huddle
