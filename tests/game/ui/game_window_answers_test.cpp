// What the game window does with what the engine and the preferences hand it, on a scheduled game
// started from the main window: the toss told once to the human, the inset lineups taken off when
// their option is turned off, the home logo at midfield, and the message panel and pregame screen
// put away when the user acts.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "display/ui/field_widget.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "league/program_settings.h"
#include "league/schedule.h"
#include "season/main_menu.h"
#include "support/mouse_click.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::Click;

namespace fs = std::filesystem;

// The first scheduled game: a computer visitor and a human home side.
constexpr uint64_t kComputerWins = 9;
constexpr uint64_t kHumanWins = 1;
class GameWindowAnswers : public test::DemoLeagueCopy {
 protected:
  // The first scheduled game, seeded with `seed`, from the main window's automatic play to its
  // game window; the preferences' toss caption is kept, and what a coin-toss window said before
  // `choice` ("ReceiveCommand" or "KickCommand") was pressed in it.
  GAMEFORM* Start(MainWindow& main, uint64_t seed, const char* choice = "KickCommand") {
    tossTitle.clear();
    preferencesToss.clear();
    GAMEFORM* form = test::StartHumanGame(s, main, seed, nullptr, [this, choice](QWidget& toss) {
      tossTitle = toss.findChild<QLabel*>("Label1")->text().toStdString();
      Click(toss.findChild<QPushButton*>(choice));
    });
    if (auto* toss = main.findChild<QGroupBox*>("Frame7")) preferencesToss = toss->title().toStdString();
    return form;
  }
  // The settings file as the preferences read it back at their activation.
  void Settings(const std::function<void(SetupRecord&)>& change) {
    change(s.setup.ProgramSetup);
    SaveSetup(s.setup);
  }
  std::string City(int side) const { return std::string(Trim(s.slots.SlotTeams[static_cast<size_t>(side)].City)); }
  static QWidget* Child(GAMEFORM& form, const char* name) {
    auto* child = form.findChild<QWidget*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    Click(list->viewport(), list->visualItemRect(item).center());
  }
  // The special-teams button of the box now open.
  static QPushButton* SpecialButton(GAMEFORM& form, int n) {
    return form.findChild<QPushButton*>(QString("SpecialCommand%1").arg(n));
  }

  static void Press(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }

  // One game started on the seed whose toss `wanted` (1 the computer visitor, 2 the human) wins.
  void ExpectOneTossOneWinner(int wanted);

  std::string tossTitle;
  std::string preferencesToss;
};

// One toss, one winner: the preferences name the winner whom the coin-toss window names (a human
// winner, who receives), or whose win the game window tells (a computer winner); the winner
// receives.
TEST_F(GameWindowAnswers, TheTossIsToldOnceWithOneWinnerAComputer) { ExpectOneTossOneWinner(1); }
TEST_F(GameWindowAnswers, TheTossIsToldOnceWithOneWinnerAHuman) { ExpectOneTossOneWinner(2); }

void GameWindowAnswers::ExpectOneTossOneWinner(int wanted) {
  {
    const uint64_t seed = wanted == 1 ? kComputerWins : kHumanWins;
    SCOPED_TRACE("seed " + std::to_string(seed));
    MainWindow main(s);
    GAMEFORM* form = Start(main, seed, "ReceiveCommand");
    ASSERT_NE(form, nullptr);
    const int winner = s.game.TossWinner;
    ASSERT_EQ(winner, wanted);
    EXPECT_EQ(preferencesToss, City(winner) + " won the toss");
    EXPECT_EQ(s.game.OffenseSide, winner) << "the winner receives";
    QWidget* panel = Child(*form, "MsgBoxPicture");
    if (winner == 1) {  // the computer visitor
      EXPECT_TRUE(tossTitle.empty()) << "no coin-toss window for a computer winner";
      EXPECT_TRUE(panel->isVisible());
      EXPECT_EQ(form->findChild<QLabel*>("MsgBoxLabel")->text().toStdString(),
                City(1) + " has won the toss and will receive.");
      Click(form->findChild<QPushButton*>("HideOpeningCommand"));
      EXPECT_FALSE(form->openingPicture()->isVisible());
      EXPECT_TRUE(panel->isVisible());
      EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_toss_message").empty());
    } else {
      EXPECT_EQ(tossTitle, City(2) + " has won the toss.");
      EXPECT_FALSE(panel->isVisible());
    }
  }
}

// "Display Inset Lineups" turned off in the middle of a game takes the lineups off the field.
TEST_F(GameWindowAnswers, InsetLineupsLeaveTheFieldWhenTheirOptionIsTurnedOff) {
  Settings([](SetupRecord& ps) {
    ps.FieldView = 1;
    ps.ShowInsetLineups = 1;
  });
  MainWindow main(s);
  GAMEFORM* form = Start(main, 7);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
  ASSERT_EQ(s.game.DefenseSide, 2) << "the human home side kicks off";
  SpecialButton(*form, 1)->click();  // Kick Deep
  ASSERT_EQ(s.game.PlayPhase, "DEFENSE");
  QWidget* inset1 = Child(*form, "InsetLineupGrid1");
  QWidget* inset2 = Child(*form, "InsetLineupGrid2");
  ASSERT_TRUE(inset1->isVisible());
  ASSERT_TRUE(inset2->isVisible());

  bool opened = false;
  test::OnNextModal(
      [&](QWidget& w) {
        opened = true;
        auto* check = w.findChild<QCheckBox*>("DisplayInsetLineupsCheck");
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->isChecked());
        check->click();
        EXPECT_FALSE(check->isChecked());
        w.findChild<QPushButton*>("Command2")->click();
      },
      10000);
  form->findChild<QAction*>("GamePreferencesMenu")->trigger();
  ASSERT_TRUE(opened);
  EXPECT_EQ(s.setup.ProgramSetup.ShowInsetLineups, 0);
  EXPECT_FALSE(inset1->isVisible());
  EXPECT_FALSE(inset2->isVisible());
  EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_inset_lineups_off").empty());
}

// "Display Midfield Logo" puts the home team's logo on the 50-yard line of the horizontal field.
TEST_F(GameWindowAnswers, TheHomeLogoStandsAtMidfield) {
  Settings([](SetupRecord& ps) {
    ps.FieldView = 1;
    ps.ShowMidfieldLogo = 1;
    ps.ShowInsetLineups = 0;
  });
  // A plain magenta logo, so that its pixels cannot be taken for the field's.
  const fs::path logos = s.setup.ProgramFolder / kLogoFolderName;
  fs::create_directories(logos);
  QImage logo(64, 64, QImage::Format_RGB32);
  logo.fill(QColor(255, 0, 255));
  ASSERT_TRUE(logo.save(QString::fromStdString((logos / "MIDFIELD.BMP").string()), "BMP"));
  MainWindow main(s);
  GAMEFORM* form = Start(main, 7);
  ASSERT_NE(form, nullptr);
  s.slots.SlotTeamMisc[2].LogoPicture = FixedText("MIDFIELD.BMP", 50);
  form->findChild<QPushButton*>("HideOpeningCommand")->click();
  SpecialButton(*form, 1)->click();  // the kickoff, and the refresh after it

  auto* field = form->findChild<FieldWidget*>("FieldView");
  ASSERT_NE(field, nullptr);
  const QImage shown = field->Render();
  // The 50-yard line and the middle of the field's height, and a square around it of half the
  // logo's least size (ten yards or a third of the height).
  const FieldSizes sizes = field->Sizes();
  const int x = field->TwipsToPixels(sizes.Horizontal.FieldWidth / 2.0);
  const int y = field->TwipsToPixels(sizes.Horizontal.ImageHeight / 2.0);
  const int half = std::max(2, field->TwipsToPixels(std::min(sizes.Horizontal.FieldWidth / 12.0,
                                                            sizes.Horizontal.ImageHeight / 3.0)) / 4);
  int magenta = 0;
  int all = 0;
  for (int px = x - half; px < x + half; ++px) {
    for (int py = y - half; py < y + half; ++py) {
      if (!shown.rect().contains(px, py)) continue;
      ++all;
      const QColor c = shown.pixelColor(px, py);
      if (c.red() > 200 && c.green() < 60 && c.blue() > 200) ++magenta;
    }
  }
  ASSERT_GT(all, 0);
  EXPECT_GT(magenta * 2, all) << magenta << " of " << all << " pixels around midfield are the logo's";
  EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_midfield_logo").empty());
}

// A click in the boxes is the user's answer to the message panel and the pregame screen.
TEST_F(GameWindowAnswers, TheUsersClicksPutTheMessageAndThePregameScreenAway) {
  // The human home side kicks off: the special-teams buttons, then the defence's list.
  {
    MainWindow main(s);
    GAMEFORM* form = Start(main, 7);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
    QWidget* panel = Child(*form, "MsgBoxPicture");
    ASSERT_TRUE(form->openingPicture()->isVisible());
    s.hooks->ShowGameMessage("Two Minute Warning!");
    ASSERT_TRUE(panel->isVisible());
    SpecialButton(*form, 1)->click();
    EXPECT_FALSE(panel->isVisible()) << "special-teams button";
    EXPECT_FALSE(form->openingPicture()->isVisible()) << "special-teams button";

    ASSERT_EQ(s.game.PlayPhase, "DEFENSE");
    form->openingPicture()->show();
    auto* calls = form->findChild<QListWidget*>("DefenseList");
    ASSERT_NE(calls, nullptr);
    ClickRow(calls, 0);
    EXPECT_FALSE(form->openingPicture()->isVisible()) << "defence's call list";
  }
}

// The human wins the toss and receives: a click on the offence's play and player labels is the
// user's answer to the message panel and the pregame screen.
TEST_F(GameWindowAnswers, TheOffencesLabelClicksPutTheMessageAndThePregameScreenAway) {
  MainWindow main(s);
  GAMEFORM* form = Start(main, kHumanWins, "ReceiveCommand");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(s.game.TossWinner, 2);
  ASSERT_EQ(s.game.PlayPhase, "KICKRETURN");
  Click(SpecialButton(*form, 1));  // Return
  ASSERT_EQ(s.game.PlayPhase, "OFFENSE");
  ASSERT_EQ(s.game.OffenseSide, 2);
  QWidget* panel = Child(*form, "MsgBoxPicture");
  for (const char* label : {"OffLabel8", "PlayerLabel6"}) {
    SCOPED_TRACE(label);
    s.hooks->ShowGameMessage("End Of The Quarter.");
    form->openingPicture()->show();
    ASSERT_TRUE(panel->isVisible());
    Press(Child(*form, label));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(form->openingPicture()->isVisible());
  }
  EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_offence_label_clicked").empty());
}

}  // namespace
}  // namespace huddle
