// A human game started from the main menu: the call area opens the special-teams box for the
// kickoff and the defence box for the defence's calls; a click commits the call; the field-goal
// box and the poor-call window of the offence.

#include "game/ui/call_area.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "game/poor_call.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/poor_call_warning.h"
#include "league/schedule.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

class CallAreaGame : public test::DemoLeagueCopy {
 protected:
  // The first scheduled game with a human home coach, from the main window's automatic play, up
  // to its opening kickoff.
  GAMEFORM* StartGame(MainWindow& main) { return test::StartHumanGame(s, main, 7, &sound_); }
  std::vector<QPushButton*> ShownSpecialButtons(GAMEFORM& form) {
    std::vector<QPushButton*> shown;
    for (int i = 1; i <= 6; ++i) {
      auto* button = form.findChild<QPushButton*>(QString("SpecialCommand%1").arg(i));
      if (button != nullptr && button->isVisibleTo(form.specialTeamsFrame())) shown.push_back(button);
    }
    return shown;
  }
  RecordingSoundPlayer* sound_ = nullptr;
};

TEST_F(CallAreaGame, TheKickoffBoxThenTheDefenceBoxOfAHumanHomeSide) {
  MainWindow main(s);
  GAMEFORM* form = StartGame(main);
  ASSERT_NE(form, nullptr);
  Game& g = s.game;
  ASSERT_EQ(g.PlayPhase, "KICKOFF");
  const int32_t human = 2;
  ASSERT_EQ(g.DefenseSide, human) << "the home side kicks off";

  // The kicking side's box: its city and colours, the four kicks.
  EXPECT_TRUE(form->specialTeamsFrame()->isVisible());
  EXPECT_FALSE(form->defenseFrame()->isVisible());
  EXPECT_FALSE(form->offenseFrame()->isVisible());
  EXPECT_EQ(form->findChild<QLabel*>("SpecialTeamPlayCallLabel")->text().toStdString(),
            std::string(Trim(s.slots.SlotTeams[2].City)) + " Special Teams");
  const std::vector<QPushButton*> kicks = ShownSpecialButtons(*form);
  ASSERT_EQ(kicks.size(), 4u);
  EXPECT_EQ(kicks[0]->text(), " 1 Kick Deep");
  EXPECT_EQ(kicks[3]->text(), " 4 Kick Onside");
  EXPECT_TRUE(form->findChild<QLabel*>("FieldGoalImage")->isVisibleTo(form->specialTeamsFrame()));
  EXPECT_FALSE(test::SaveScreenshot(*form, "call_area_special_teams").empty());

  // "Kick Deep": the computer returns it, then calls its offence; the human defence's box opens.
  {
    const test::NoQuestionExpected unanswered("the opening kickoff");
    kicks[0]->click();
  }
  EXPECT_EQ(sound_->stops, 1) << "the opening kickoff stops the pregame music";
  EXPECT_GE(g.FilmPlayCount, 1);
  ASSERT_EQ(g.PlayPhase, "DEFENSE");
  EXPECT_EQ(g.DefenseSide, human);
  EXPECT_TRUE(form->defenseFrame()->isVisible());
  EXPECT_FALSE(form->specialTeamsFrame()->isVisible());
  EXPECT_EQ(form->findChild<QLabel*>("DefPlayCallTeamLabel")->text().toStdString(),
            std::string(Trim(s.slots.SlotTeams[2].City)) + " Defense");
  auto* keyList = form->findChild<QListWidget*>("KeyList");
  auto* doubled = form->findChild<QListWidget*>("DoubledList");
  ASSERT_EQ(keyList->count(), 7);
  EXPECT_EQ(doubled->count(), 6);
  EXPECT_EQ(form->findChild<QListWidget*>("BlitzList")->item(0)->text().left(2), "81");

  // Man coverage opens the doubles.
  auto* coverage = form->findChild<QListWidget*>("CoverageList");
  coverage->setCurrentRow(3);
  EXPECT_EQ(g.CoverageType, "MAN");
  EXPECT_TRUE(doubled->isEnabled());
  keyList->setCurrentRow(1);
  EXPECT_NE(g.KeyedPlayer, 0);
  EXPECT_FALSE(doubled->isEnabled());
  keyList->setCurrentRow(0);
  EXPECT_TRUE(doubled->isEnabled());
  EXPECT_FALSE(test::SaveScreenshot(*form, "call_area_defense").empty());
  // The box keeps its lists and commands apart and its texts whole at a small and at a large window.
  for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
    form->resize(size);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(test::SaveScreenshot(*form, QString("call_area_defense_%1x%2").arg(size.width()).arg(size.height())
                                                 .toStdString())
                     .empty());
  }

  // "&CPU" hands the call to the computer: the play runs and the game goes on.
  const int32_t filmed = g.FilmPlayCount;
  {
    const test::NoQuestionExpected unanswered("the computer's first scrimmage play");
    form->findChild<QPushButton*>("DefenseComputerCommand")->click();
  }
  EXPECT_GT(g.FilmPlayCount, filmed);
  EXPECT_EQ(g.KeyedPlayer, 0);
}

TEST_F(CallAreaGame, AHumanDefenceCommitsFromTheCallList) {
  MainWindow main(s);
  // Seed 13: the computer keeps the ball after the first defensive call.
  GAMEFORM* form = test::StartHumanGame(s, main, 13, &sound_);
  ASSERT_NE(form, nullptr);
  Game& g = s.game;
  const test::NoQuestionExpected unanswered("the kickoff and the defensive calls");
  form->findChild<QPushButton*>("SpecialCommand1")->click();
  ASSERT_EQ(g.PlayPhase, "DEFENSE");
  auto* calls = form->findChild<QListWidget*>("DefenseList");
  int32_t filmed = g.FilmPlayCount;
  // "Double-Click": a click selects the call, the double-click commits it.
  s.setup.ProgramSetup.DefensePlaySelect = 1;
  calls->itemClicked(calls->item(2));
  EXPECT_EQ(g.DefenseCall, "PASS");
  EXPECT_EQ(g.FilmPlayCount, filmed);
  calls->itemDoubleClicked(calls->item(2));
  EXPECT_GT(g.FilmPlayCount, filmed);
  // "Single-Click": the click commits.
  s.setup.ProgramSetup.DefensePlaySelect = 0;
  while (g.PlayPhase != "DEFENSE" && g.GameOver != "Y") {
    if (g.PlayPhase == "KICKOFF" || g.PlayPhase == "PUNTRETURN" || g.PlayPhase == "KICKRETURN" ||
        g.PlayPhase == "FIELDGOALRETURN" || g.PlayPhase == "EXTRAPOINT") {
      form->findChild<QPushButton*>("SpecialCommand1")->click();
    } else {
      break;
    }
  }
  ASSERT_EQ(g.PlayPhase, "DEFENSE");
  filmed = g.FilmPlayCount;
  calls->itemClicked(calls->item(0));
  EXPECT_GT(g.FilmPlayCount, filmed);
}

TEST_F(CallAreaGame, TheFieldGoalBoxAndThePoorCallWindow) {
  MainWindow main(s);
  GAMEFORM* form = StartGame(main);
  ASSERT_NE(form, nullptr);
  CallArea* area = CallAreaOf(*form);
  ASSERT_NE(area, nullptr);
  Game& g = s.game;
  // The human home side has the ball at the opponents' 20.
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.PlayPhase = "OFFENSE";
  g.Down = 4;
  g.YardsToGo = 12;
  g.YardsToGoal = 20;
  g.Quarter = 2;
  g.QuarterClock = 400;
  int built = 0;
  form->offenseBox().Build = [&built] { ++built; };
  area->SetFbPlayCallingBox();
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(form->offenseFrame()->isVisible());
  EXPECT_FALSE(form->defenseFrame()->isVisible());

  area->FgCommand(nullptr);
  auto* box = form->findChild<QWidget*>("FieldGoalBox");
  ASSERT_TRUE(box->isVisible());
  auto* rows = form->findChild<QListWidget*>("FieldGoalList");
  ASSERT_EQ(rows->count(), 4);
  EXPECT_TRUE(rows->item(0)->text().startsWith("Field Goal               FG Pct "));
  EXPECT_TRUE(rows->item(1)->text().startsWith("Holder Run("));
  EXPECT_TRUE(rows->item(3)->text().startsWith("Holder Pass("));
  EXPECT_FALSE(test::SaveScreenshot(*form, "call_area_field_goal").empty());

  // "X" closes it.
  form->findChild<QPushButton*>("XFieldGoalCommand")->click();
  EXPECT_FALSE(box->isVisible());

  // A pass on 4th and 12 at the 20 asks; "No" takes the call back.
  g.PlayCall = "SHORT";
  g.PoorCallWarningOn = {0, 1, 1};
  std::string question;
  test::OnNextModal([&question](QWidget& w) {
    question = w.findChild<QLabel*>("Label1")->text().toStdString();
    EXPECT_EQ(w.windowTitle(), "Poor Play Choice?");
    test::SaveScreenshot(w, "call_area_poor_call");
    w.findChild<QPushButton*>("NoCommand")->click();
  });
  EXPECT_FALSE(PoorCallAccepted(*form));
  EXPECT_EQ(question, "Are you sure about this play call? SHORT");

  // "Yes" lets it stand; "Don't ask me again this game." lasts the game.
  test::OnNextModal([](QWidget& w) { w.findChild<QPushButton*>("YesCommand")->click(); });
  EXPECT_TRUE(PoorCallAccepted(*form));
  test::OnNextModal([](QWidget& w) {
    w.findChild<QCheckBox*>("DontAskCheck")->setChecked(true);
    w.findChild<QPushButton*>("YesCommand")->click();
  });
  EXPECT_TRUE(PoorCallAccepted(*form));
  EXPECT_EQ(g.PoorCallWarningOn[2], 0);
  EXPECT_TRUE(PoorCallAccepted(*form)) << "no window any more";

  // A kick chosen in the box goes to the defence's return call (the computer's), and is kicked.
  const int32_t attempts = g.TeamFieldGoalAttempts[2];
  area->FgCommand(nullptr);
  // A flag on the kick stops it (the attempt is not counted) and asks whether the penalty is
  // taken; it is answered so that the play goes on.
  bool flagged = false;
  test::OnNextModal(
      [&flagged](QWidget& w) {
        if (auto* accept = w.findChild<QPushButton*>("ACCEPT")) {
          flagged = true;
          accept->click();
        }
      },
      5000);
  rows->itemClicked(rows->item(0));
  EXPECT_FALSE(box->isVisible());
  if (!flagged) {
    EXPECT_EQ(g.TeamFieldGoalAttempts[2], attempts + 1);
  }
}

}  // namespace
}  // namespace huddle
