// The offence's call box in the game window: its controls, the play-list pop-up in both display
// modes, the option controls through their widgets, and screenshots of the box with each list.

#include "game/ui/offense_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "common/fixed_text.h"
#include "game/game_activation.h"
#include "game/ui/game_form.h"
#include "model/lineups.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

// Builds a game window at a scrimmage down with the human side 1 on offence and the computer side
// 2 on defence, without activating the window or playing up to that down. The tests then drive the
// box through its widgets and read the outcome from the session's game.
class OffenseBoxWindow : public test::DemoLeagueCopy {
 protected:
  OffenseBoxWindow() {
    s.game.GameTeams = {0, teams[0], teams[1]};
    PrepareWindowGame(s, 7);
    // The phase, sides and formations are set before the window is built, because Build fills the
    // box from them. A test that changes such state later has to call Build again, as the audible
    // test does.
    Game& g = s.game;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.OffenseFormation = 1;
    g.DefenseFormation = 1;
    g.PlayPhase = "OFFENSE";
    g.YardsToGoal = 45;
    g.SideController = {"", "H", "C"};
    s.league.LeagueRules.PrePlayAnalysis = 1;
    s.league.LeagueRules.Audibles = 1;
    form = std::make_unique<GAMEFORM>(s);
    form->resize(1280, 960);
    form->ApplyLayout();
    form->show();
    // The frame is shown by hand, since no activation opens the call here. A child counts as
    // visible only when all its parents are, so the visibility checks below depend on it.
    form->offenseFrame()->show();
    box = OffenseBoxOf(*form);
    form->offenseBox().Build();
    // Pending layout and show events are handled here, so that the tests read settled positions.
    QApplication::processEvents();
  }

  // A missing child is reported by name but does not stop the test, because gtest's ASSERT macros
  // work only in functions returning void. The caller then receives null.
  template <class T>
  T* Child(const char* name) {
    T* child = form->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // The event goes straight to the widget at its centre and is handled before the call returns,
  // wherever the real pointer is. A move carries no held button, like a hover, while a press holds
  // the left one.
  void Mouse(QWidget* widget, QEvent::Type type) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }

  std::unique_ptr<GAMEFORM> form;
  // Borrowed from the form, which owns the box; it must not be used once the form is gone.
  OffenseBox* box = nullptr;
};

TEST_F(OffenseBoxWindow, TheBoxShowsTheCallControls) {
  ASSERT_NE(box, nullptr);
  for (int i = 0; i < kPlayLabels; ++i)
    EXPECT_EQ(Child<QLabel>(("OffLabel" + std::to_string(i)).c_str())->text().toStdString(),
              PlayLabelCaption(i));
  EXPECT_TRUE(Child<QPushButton>("FgCommand")->text().startsWith("FG ("));
  EXPECT_TRUE(Child<QCheckBox>("AudibleCheck")->isVisible());
  // The lineup entry is a player number, here for side 1, formation 1 and slot 6, and it indexes
  // the same side's last names. PlayerLabel6 carries the same slot number.
  const int32_t qb = s.slots.lineups.OffenseLineup[1][1][6];
  EXPECT_TRUE(Child<QLabel>("PlayerLabel6")
                  ->text()
                  .startsWith(QString::fromStdString(std::string(Trim(s.slots.SlotLastNames[1][qb])))));
  EXPECT_EQ(Child<QComboBox>("CheckDplatList")->count(), 15);
  EXPECT_EQ(Child<QComboBox>("SpecialFormationsList")->count(), 5);
  EXPECT_EQ(Child<QListWidget>("List2")->count(), 9);
  // This list is kept out of sight by its position, not by hiding it, so its place is checked
  // instead of its visibility.
  EXPECT_LT(Child<QListWidget>("List2")->x(), 0) << "the option list stays off screen";
  EXPECT_FALSE(box->playListBox()->isVisible());
  EXPECT_FALSE(test::SaveScreenshot(*form->offenseFrame(), "offense_box").empty());
}

TEST_F(OffenseBoxWindow, APlayLabelOpensItsPlayers) {
  Mouse(box->playLabel(8), QEvent::MouseButtonPress);
  ASSERT_TRUE(box->playListBox()->isVisible());
  EXPECT_EQ(Child<QLabel>("PlayListLabel")->text(), "Sweep-Left");
  EXPECT_EQ(box->playList()->count(), 6);
  EXPECT_EQ(s.game.PlayListMode, "PLAY");
  EXPECT_EQ(s.game.SelectedPlayLabel, 8);
  // The open label is marked by a black background, and closing the pop-up must turn it white
  // again. The colour is read from the style sheet, so its spelling there matters to this check.
  EXPECT_TRUE(box->playLabel(8)->styleSheet().contains("background-color: #000000"));
  EXPECT_LE(box->playListBox()->geometry().right(), form->offenseFrame()->width());
  EXPECT_FALSE(test::SaveScreenshot(*form->offenseFrame(), "offense_box_play_list").empty());

  // Escape in the list closes it and the labels take their colours back.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key is sent to the list itself, which handles Escape while the pop-up is open.
  QApplication::sendEvent(box->playList(), &escape);
  EXPECT_FALSE(box->playListBox()->isVisible());
  EXPECT_TRUE(box->playLabel(8)->styleSheet().contains("background-color: #ffffff"));
  EXPECT_EQ(s.game.SelectedPlayLabel, 0);
}

TEST_F(OffenseBoxWindow, APlayerLabelOpensHisPlaysAndTheDigitsCommitThem) {
  // With the analysis rule off, the pop-up shows NoAnalysisPicture; the fixture turns the rule on,
  // so it has to be cleared before the list opens.
  s.league.LeagueRules.PrePlayAnalysis = 0;
  int commits = 0;
  // A counter takes the place of the commit callback, so the test sees how often the box asks for
  // the play to be run without running it.
  box->commit = [&] { ++commits; };
  Mouse(box->playerLabel(6), QEvent::MouseButtonPress);
  ASSERT_TRUE(box->playListBox()->isVisible());
  EXPECT_EQ(s.game.PlayListMode, "PLAYER");
  EXPECT_EQ(s.game.PickedPlayerSlot, 6);
  EXPECT_TRUE(Child<QFrame>("NoAnalysisPicture")->isVisible());
  EXPECT_TRUE(Child<QLabel>("PlayHelpLabel")->text().startsWith("Fumble "));
  EXPECT_FALSE(test::SaveScreenshot(*form->offenseFrame(), "offense_box_player_list").empty());

  // Digits count from 1 and rows from 0, so the key 2 picks row 1. One key both selects the row
  // and commits it, with no Enter needed.
  QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(box->playList(), &two);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(box->playList()->currentRow(), 1);
  EXPECT_EQ(s.game.BallCarrierSlot, 2);
}

// The pop-up opened while it already shows, with a list of another height (a play's list, then a
// player's, then the longer expanded list, then a play's again): its help and bottom lines always
// stand below the list's last row.
TEST_F(OffenseBoxWindow, ThePopUpsLinesStayBelowItsListWhenItOpensAgain) {
  s.league.LeagueRules.PrePlayAnalysis = 0;
  struct Step {
    const char* what;
    // A step's function returns the label to press, or null for the step that presses the expand
    // sign instead. The lambdas spell out QWidget* as their return type because they must match
    // this pointer type exactly.
    QWidget* (*label)(OffenseBox&);
  };
  const Step steps[] = {
      {"a play label", [](OffenseBox& b) -> QWidget* { return b.playLabel(8); }},
      {"a player label", [](OffenseBox& b) -> QWidget* { return b.playerLabel(6); }},
      {"the expanded list", [](OffenseBox&) -> QWidget* { return nullptr; }},
      {"a play label again", [](OffenseBox& b) -> QWidget* { return b.playLabel(3); }},
  };
  auto* help = Child<QLabel>("PlayHelpLabel");
  auto* bottom = Child<QLabel>("PlayListBottomLabel");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (QWidget* label = step.label(*box))
      Mouse(label, QEvent::MouseButtonPress);
    else
      Mouse(Child<QLabel>("ExpandedLabel"), QEvent::MouseButtonPress);
    // The pop-up may be laid out by posted events, so these run before any geometry is read.
    QApplication::processEvents();
    ASSERT_TRUE(box->playListBox()->isVisible());
    const QRect list = box->playList()->geometry();
    EXPECT_GE(list.height(), box->playList()->minimumHeight()) << "the list keeps the height it was given";
    for (QLabel* line : {help, bottom}) {
      // A line that is not shown has no place to keep, so its geometry is not checked. Which of
      // the two lines shows can differ between steps.
      if (!line->isVisible()) continue;
      EXPECT_GT(line->geometry().top(), list.bottom()) << line->objectName().toStdString();
      EXPECT_LE(line->geometry().bottom(), box->playListBox()->contentsRect().bottom())
          << line->objectName().toStdString();
    }
  }
  EXPECT_FALSE(test::SaveScreenshot(*form->offenseFrame(), "offense_box_play_list_reopened").empty());
}

TEST_F(OffenseBoxWindow, PlusSwitchesThePlayerListForThisGameOnly) {
  // The folder's contents are taken before the first press and compared after the last, since the
  // switch changes the setting in memory only.
  const auto settingsBefore = test::FolderContents(s.setup.ProgramFolder);
  Mouse(box->playerLabel(6), QEvent::MouseButtonPress);
  const int basic = box->playList()->count();
  EXPECT_EQ(Child<QLabel>("ExpandedLabel")->text(), "+");
  Mouse(Child<QLabel>("ExpandedLabel"), QEvent::MouseButtonPress);
  EXPECT_EQ(s.setup.ProgramSetup.ExpandedPlayList, 1);
  EXPECT_EQ(Child<QLabel>("ExpandedLabel")->text(), "-");
  EXPECT_GT(box->playList()->count(), basic);
  Mouse(Child<QLabel>("ExpandedLabel"), QEvent::MouseButtonPress);
  EXPECT_EQ(s.setup.ProgramSetup.ExpandedPlayList, 0);
  EXPECT_EQ(test::FolderContents(s.setup.ProgramFolder), settingsBefore) << "no settings written";
}

TEST_F(OffenseBoxWindow, InMouseOverModeMovingOntoALabelOpensItOnce) {
  int plays = 0;
  int players = 0;
  // The counting fillers still call the real ones, so the list fills as usual and only the number
  // of fills is observed.
  box->playListFiller = [&](Session& session, int label) {
    ++plays;
    return FillOffensePlayList(session, label);
  };
  box->playerListFiller = [&](Session& session) {
    ++players;
    return FillPlayerPlayList(session);
  };
  // The mode is changed on a box that is already built, with no second Build, so the box has to
  // read it at each mouse event.
  s.setup.ProgramSetup.OffensePlayBoxMode = 1;
  Mouse(box->playLabel(3), QEvent::MouseButtonPress);
  EXPECT_EQ(plays, 0) << "a click does nothing in this mode";
  Mouse(box->playLabel(3), QEvent::MouseMove);
  EXPECT_EQ(plays, 1);
  Mouse(box->playLabel(3), QEvent::MouseMove);
  EXPECT_EQ(plays, 1) << "moving within the label does not refill it";
  // Label 0 is tried on its own because 0 is also what SelectedPlayLabel holds when no list is
  // open; a label number of 0 must not be taken for no label.
  Mouse(box->playLabel(0), QEvent::MouseMove);
  EXPECT_EQ(plays, 2) << "the first label opens too";
  Mouse(box->playerLabel(2), QEvent::MouseMove);
  Mouse(box->playerLabel(2), QEvent::MouseMove);
  EXPECT_EQ(players, 1);
  EXPECT_EQ(s.setup.ProgramSetup.OffensePlayBoxMode, 1);

  // Back in click mode the count stays at 2, the openings of labels 3 and 0, although label 5 was
  // not the one last opened.
  s.setup.ProgramSetup.OffensePlayBoxMode = 0;
  Mouse(box->playLabel(5), QEvent::MouseMove);
  EXPECT_EQ(plays, 2) << "moving does nothing in click mode";
}

TEST_F(OffenseBoxWindow, OptionBoxesThroughTheirWidgets) {
  auto* playAction = Child<QCheckBox>("PlayActionCheck");
  auto* counter = Child<QCheckBox>("CounterCheck");
  auto* rollout = Child<QCheckBox>("RolloutCheck");
  playAction->click();
  EXPECT_EQ(s.game.PlayActionOption, "Y");
  // Play action and counter exclude each other: checking either one unchecks the other, and the
  // game's flag follows the box.
  counter->click();
  EXPECT_FALSE(playAction->isChecked());
  EXPECT_EQ(s.game.PlayActionOption, "N");
  playAction->click();
  EXPECT_FALSE(counter->isChecked());
  counter->click();
  rollout->click();
  EXPECT_TRUE(counter->isChecked()) << "checking QB Roll leaves the counter";
  // Unchecking QB Roll takes the counter with it, although checking it did not. All three boxes
  // are off after this step.
  rollout->click();
  EXPECT_FALSE(counter->isChecked());
  EXPECT_EQ(s.game.CounterOption, "N");

  // The option list's codes: 03 switches QB Roll on and the counter flag off, its box left alone.
  counter->click();
  auto* list = Child<QListWidget>("List2");
  // Rows count from 0, so item 2 is the code 03. Setting the check state makes the list report a
  // changed item, just as a user's tick does.
  list->item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(s.game.RolloutOption, "Y");
  EXPECT_TRUE(rollout->isChecked());
  EXPECT_EQ(s.game.CounterOption, "N");
  EXPECT_TRUE(counter->isChecked());
}

TEST_F(OffenseBoxWindow, RefusedSpecialFormationsFallBack) {
  auto* list = Child<QComboBox>("SpecialFormationsList");
  // Both sides are flagged, with element 0 unused, so the refusal does not hinge on which side has
  // the ball.
  s.game.SplitWideBackFlag = {0, 1, 1};
  list->setCurrentIndex(1);
  // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test sets the row
  // first and then sends the signal itself.
  Q_EMIT list->activated(1);
  ASSERT_FALSE(s.quietMessages.shown.empty());
  EXPECT_EQ(s.quietMessages.shown.back().text, "You must have two RB's for this choice!");
  EXPECT_EQ(s.quietMessages.shown.back().title, "You must have two RB's for this choice!");
  // The refusal has to undo both halves of the choice, the row shown in the list and the formation
  // kept in the game.
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(s.game.SpecialFormation, 0);
}

TEST_F(OffenseBoxWindow, AnOpponentListRefreshesTheOpenPlayList) {
  int plays = 0;
  box->playListFiller = [&](Session& session, int label) {
    ++plays;
    return FillOffensePlayList(session, label);
  };
  // Opening the label is the first fill. The blitz choice makes the second and the defence choice
  // the third, so each list refills the open pop-up exactly once.
  Mouse(box->playLabel(20), QEvent::MouseButtonPress);
  auto* blitz = Child<QComboBox>("CheckBlitzList");
  blitz->setCurrentIndex(1);
  Q_EMIT blitz->activated(1);
  EXPECT_EQ(s.game.BlitzerCount, 1);
  EXPECT_EQ(plays, 2);
  auto* call = Child<QComboBox>("CheckDefenseList");
  Q_EMIT call->activated(2);
  EXPECT_EQ(s.game.DefenseCall, "PASS");
  EXPECT_EQ(plays, 3);
}

TEST_F(OffenseBoxWindow, TheAudibleBoxShowsTheDefenceDuringAnAudible) {
  // The fixture built the box with no audible under way, so it is built again to pick up the new
  // state.
  s.game.AudibleState = 2;
  form->offenseBox().Build();
  EXPECT_TRUE(form->audibleBox()->isVisible());
  EXPECT_TRUE(Child<QLabel>("AudibleText")->text().contains("Defense Is Showing.."));
  // While the audible box is open, the computer's call and play label 47 are closed to the user.
  EXPECT_FALSE(Child<QPushButton>("OffenseComputerCommand")->isEnabled());
  EXPECT_FALSE(box->playLabel(47)->isEnabled());
  EXPECT_FALSE(test::SaveScreenshot(*form, "offense_box_audible").empty());
  Child<QPushButton>("OkAudibleCommand")->click();
  EXPECT_FALSE(form->audibleBox()->isVisible());
}

}  // namespace
}  // namespace huddle
