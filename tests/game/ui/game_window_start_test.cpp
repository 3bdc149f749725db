// A scheduled game with a human coach goes from the main window's scheduled games to the game
// window, which opens the first call.

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "game/ui/game_form.h"
#include "league/schedule.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using GameWindowStart = test::DemoLeagueCopy;

TEST_F(GameWindowStart, AHumanScheduledGameOpensTheGameWindowAtItsKickoff) {
  MainWindow main(s);
  // The first game's home side, a human coach, wins the toss with this seed and kicks off.
  GAMEFORM* form = test::OpenHumanGame(s, main, 7);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  const ScheduledGame& game = s.league.Schedule[1];
  EXPECT_EQ(s.game.GameTeams[1], game.SkedVisitor);
  EXPECT_EQ(s.game.GameTeams[2], game.SkedHome);
  EXPECT_EQ(Trim(s.slots.SlotTeams[2].City), Trim(s.league.CityNames[static_cast<size_t>(game.SkedHome)]));
  form->Activate();
  // The first activation opened the home side's kickoff call and the game is under way.
  EXPECT_EQ(s.game.GameInProgress, "Y");
  EXPECT_EQ(s.game.GameUnderway, "Y");
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
  EXPECT_FALSE(s.game.CallList.empty());
  EXPECT_EQ(form->activationLayout().HomeLineupCaption,
            std::string(Trim(s.slots.SlotTeams[2].City)) + " Lineups");
  // The pregame screen lies over the kickoff call until it is hidden.
  ASSERT_TRUE(form->openingPicture()->isVisible());
  ASSERT_EQ(form->openingPicture()->parent(), form->specialTeamsFrame()->parent());
  const QObjectList& stack = form->openingPicture()->parent()->children();
  EXPECT_GT(stack.indexOf(form->openingPicture()), stack.indexOf(form->specialTeamsFrame()));
  EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_scheduled_game").empty());
}

}  // namespace
}  // namespace huddle
