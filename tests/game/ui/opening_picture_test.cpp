// The pregame opening screen in the game window: shown once at the first activation of a new game
// with its music, hidden by its button, never shown for a resumed game.

#include "game/ui/opening_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "display/ui/opening_screen_panel.h"
#include "game/game_activation.h"
#include "game/game_setup.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "support/demo_league_copy.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using OpeningPicture = test::DemoLeagueCopy;

TEST_F(OpeningPicture, ANewGameOpensOnItsPregameScreenOnce) {
  MainWindow main(s);
  // Slot 0 is a placeholder because sides are numbered from 1: teams[0] plays as side 1 and
  // teams[1] as side 2.
  s.game.GameTeams = {0, teams[0], teams[1]};
  PrepareWindowGame(s, 7);
  s.game.GameType = "L";
  s.game.GameInProgress = "Y";
  s.setup.ProgramSetup.PregameMusic = 1;
  s.setup.ProgramSetup.PregameMusicFile = "Anthem.wav";
  GAMEFORM form(s, &main);
  form.setWindowFlag(Qt::Window);
  GameWindowHooks* hooks = GameWindowHooksOf(form);
  auto sound = std::make_unique<RecordingSoundPlayer>();
  // The reference is taken before the move, since the hooks own the recorder afterwards. It stays
  // usable for as long as the hooks keep this player.
  RecordingSoundPlayer& played = *sound;
  hooks->SetSoundPlayer(std::move(sound));
  hooks->SetWaiter(std::make_unique<InstantWaiter>());
  if (ApplyGameChoices(s, GameChoices{.HomeComputer = true})) TossAndShow(s);
  form.show();
  // Activate is called directly, so the test does not depend on the window system giving the form
  // focus.
  form.Activate();

  EXPECT_TRUE(form.openingPicture()->isVisible());
  OpeningScreenPanel* panel = OpeningScreenOf(form);
  ASSERT_NE(panel, nullptr);
  // City is a fixed-width field, so it is trimmed before comparing. Label 0 goes with side 1 and
  // label 100 with side 2.
  EXPECT_EQ(panel->TodaysLabel(0)->text().toStdString(), std::string(Trim(s.slots.SlotTeams[1].City)));
  EXPECT_EQ(panel->TodaysLabel(100)->text().toStdString(), std::string(Trim(s.slots.SlotTeams[2].City)));
  EXPECT_TRUE(panel->TodaysLabel(102)->text().startsWith("Record: "));
  EXPECT_EQ(played.played, std::vector<std::string>{"Anthem.wav"});
  EXPECT_EQ(s.game.OpeningScreenShown, 1);
  // The screen leaves the scoreboard in sight, its weather line whole.
  QApplication::processEvents();
  auto* weather = form.findChild<QLabel*>("WeatherLabel");
  ASSERT_NE(weather, nullptr);
  EXPECT_FALSE(weather->text().isEmpty());
  // mapTo brings the three rectangles into the form's coordinates. A widget's own position is
  // relative to its parent, so the raw positions could not be compared across different parents.
  const QRect screen(form.openingPicture()->mapTo(&form, QPoint(0, 0)), form.openingPicture()->size());
  const QRect line(weather->mapTo(&form, QPoint(0, 0)), weather->size());
  const QRect board(form.scoreboard()->mapTo(&form, QPoint(0, 0)), form.scoreboard()->size());
  EXPECT_FALSE(screen.intersects(line)) << "the weather line is covered";
  EXPECT_FALSE(screen.intersects(board)) << "the scoreboard is covered";
  EXPECT_FALSE(test::SaveScreenshot(form, "game_form_opening_screen").empty());
  EXPECT_FALSE(test::SaveScreenshot(*form.openingPicture(), "opening_screen").empty());

  panel->hideButton()->click();
  EXPECT_FALSE(form.openingPicture()->isVisible());
  // OpeningScreenShown is already 1 here, so another activation must neither reopen the screen nor
  // start the music again.
  form.Activate();
  EXPECT_FALSE(form.openingPicture()->isVisible()) << "once per game";
  EXPECT_EQ(played.played.size(), 1u);
  form.hide();
}

TEST_F(OpeningPicture, AResumedGameKeepsItHidden) {
  MainWindow main(s);
  s.game.GameTeams = {0, teams[0], teams[1]};
  PrepareWindowGame(s, 7);
  s.game.GameInProgress = "Y";
  s.game.ResumingGame = "Y";
  s.game.SideController = {"", "H", "C"};
  GAMEFORM form(s, &main);
  form.setWindowFlag(Qt::Window);
  GameWindowHooksOf(form)->SetSoundPlayer(std::make_unique<RecordingSoundPlayer>());
  GameWindowHooksOf(form)->SetWaiter(std::make_unique<InstantWaiter>());
  form.show();
  // The picture is made visible by hand first, so the check after Activate proves that a resumed
  // game actively hides it, not merely that nothing showed it.
  form.openingPicture()->show();
  form.Activate();
  EXPECT_FALSE(form.openingPicture()->isVisible());
  // Hiding the picture for a resumed game does not count as having shown it.
  EXPECT_EQ(s.game.OpeningScreenShown, 0);
  form.hide();
}

}  // namespace
}  // namespace huddle
