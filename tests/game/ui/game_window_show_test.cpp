// A play of a game in the game window: the engine's show reaches the window's panels, the
// scoreboard follows the game, and the hooks belong to the window only while it shows.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

#include "common/fixed_text.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "engine/play_narrator.h"
#include "game/game_activation.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "support/demo_league_copy.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using GameWindowShow = test::DemoLeagueCopy;

TEST_F(GameWindowShow, APlayShowsInThePanelsAndTheScoreboardFollows) {
  // Side-indexed arrays here leave element 0 unused: 1 is the visitor and 2 the home side, as the
  // later checks of VISITORLABEL against SlotTeams[1] rely on.
  s.game.GameTeams = {0, teams[0], teams[1]};
  PrepareWindowGame(s, 7);
  s.game.SideController = {"", "C", "H"};
  s.setup.ProgramSetup.PbpTeamColors = 1;
  GAMEFORM form(s);
  GameWindowHooks* hooks = GameWindowHooksOf(form);
  ASSERT_NE(hooks, nullptr);
  auto sound = std::make_unique<RecordingSoundPlayer>();
  // The hooks take ownership of the player below, so this reference is kept to read its record
  // afterwards. It is good only while the hooks hold that player.
  RecordingSoundPlayer& played = *sound;
  hooks->SetSoundPlayer(std::move(sound));
  hooks->SetWaiter(std::make_unique<InstantWaiter>());
  form.show();
  form.Activate();
  ASSERT_EQ(s.hooks, hooks) << "an active game window takes the engine's hooks";
  EXPECT_EQ(form.findChild<QLabel*>("VISITORLABEL")->text().toStdString(),
            std::string(Trim(s.slots.SlotTeams[1].Nickname)) + " 0");
  EXPECT_TRUE(form.windowTitle().contains(QString::fromStdString(std::string(Trim(s.slots.SlotTeams[2].City)))));
  EXPECT_NE(form.lineupTab()->indexOf(form.findChild<QWidget*>("AnalysisPicture")), -1);

  // The kickoff as the narration left it.
  Game& g = s.game;
  g.PlayKind = 5;
  g.PlayCall = "DEEP";
  g.FilmPlayCount = 1;
  g.PbpLines = {"", "Kickoff by Alvarez", "fielded at the 3", "returned to the 27"};
  g.PbpLineCount = 3;
  g.LineSound[1] = 5;
  s.setup.ProgramSetup.PbpSoundEffects = 1;
  const int32_t shownBefore = g.PlayHistoryCount;
  played.played.clear();
  s.narrator->ShowPlayByPlay(s);
  EXPECT_EQ(form.findChild<QLabel*>("PbpLabel0")->text(), "Kickoff by Alvarez");
  EXPECT_EQ(form.findChild<QLabel*>("PbpLabel2")->text(), "returned to the 27");
  EXPECT_EQ(form.findChild<QLabel*>("PbpDefenseLabel")->text(), " Kick Off");
  ASSERT_EQ(played.played.size(), 1u);
  // A search from the end limited to position 0 finds only a prefix, so the rest of the sound's
  // name is left open.
  EXPECT_EQ(played.played[0].rfind("KVN kick ", 0), 0u);
  EXPECT_FALSE(form.callCover()->isVisible()) << "the cover comes down after the show";
  EXPECT_EQ(g.PlayHistoryCount, shownBefore + 1);
  EXPECT_FALSE(test::SaveScreenshot(form, "game_form_play_shown").empty());

  // The session belongs to the fixture and outlives this local window, so it must not go on
  // pointing at the window's hooks.
  form.hide();
  EXPECT_EQ(s.hooks, &s.quietHooks) << "a hidden game window gives the hooks back";
}

}  // namespace
}  // namespace huddle
