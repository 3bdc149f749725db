// The game window: its named panels, placed by the two display orders and scaled to its size.

#include "game/ui/game_form.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QTabWidget>

#include "common/session.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

// Builds the game window on a fresh session and checks it through its accessors, with no main
// window and no running game. The tests set display orders in the session, call Activate, and read
// back the geometry, the order of added steps or a screenshot. The two arrays pair up by index,
// role with object name, so an entry added to one needs its partner at the same position in the
// other.
constexpr GamePanel kRoles[] = {GamePanel::Scoreboard,   GamePanel::Field,
                                GamePanel::LineupTab,    GamePanel::OffenseFrame,
                                GamePanel::DefenseFrame, GamePanel::SpecialTeamsFrame,
                                GamePanel::CallCover,    GamePanel::PlayByPlay,
                                GamePanel::AudibleBox,   GamePanel::OpeningPicture};
constexpr const char* kNames[] = {"Picture1",          "FieldPicture",      "LineupTab",   "OffenseFrame",
                                  "DefenseFrame",      "SpecialTeamsFrame", "HidePicture", "PbpPicture",
                                  "AudiblePictureBox", "OpeningPicture"};

TEST(GameForm, EveryPanelCarriesItsNameAndIsReachedByItsRole) {
  Session session;
  GAMEFORM form(session);
  EXPECT_EQ(form.objectName(), "GAMEFORM");
  for (size_t i = 0; i < std::size(kRoles); ++i) {
    QWidget* panel = form.panel(kRoles[i]);
    ASSERT_NE(panel, nullptr) << kNames[i];
    EXPECT_EQ(panel->objectName(), kNames[i]);
    // Compares pointers, so a second widget carrying the same name and found first would fail here
    // even though the name check above passes.
    EXPECT_EQ(form.findChild<QWidget*>(kNames[i]), panel);
  }
  EXPECT_EQ(form.lineupTab(), form.findChild<QTabWidget*>("LineupTab"));
  EXPECT_EQ(form.offenseFrame(), form.panel(GamePanel::OffenseFrame));
}

TEST(GameForm, PanelsSitWhereThePlacementPutsThemInPixels) {
  Session session;
  session.setup.ProgramSetup.TopToBottomOrder = 3;  // Stats/Scoreboard/Field
  session.setup.ProgramSetup.LeftToRightOrder = 4;  // PBP/Stats/Plays
  GAMEFORM form(session);
  form.resize(1200, 900);
  form.Activate();
  const PanelPlacement& p = form.placement();
  EXPECT_EQ(form.scoreboard()->geometry(), form.ToPixels(p.Scoreboard));
  EXPECT_EQ(form.pbpPicture()->geometry(), form.ToPixels(p.PlayByPlay));
  // The call frames and their cover share one rectangle, so which of them the user sees depends on
  // visibility and stacking, not on position.
  for (QFrame* f : {form.offenseFrame(), form.defenseFrame(), form.specialTeamsFrame(), form.callCover()})
    EXPECT_EQ(f->geometry(), form.ToPixels(p.CallArea));
  // Stats on top at 0, the field at the bottom edge, play-by-play on the left, plays on the right.
  EXPECT_EQ(form.lineupTab()->y(), 0);
  // QRect's bottom() is top + height - 1, so 1 is added to get the edge itself; right() below
  // works the same way. The tolerances absorb rounding in the scaling to pixels.
  EXPECT_NEAR(form.field()->geometry().bottom() + 1, form.centralWidget()->height(), 1);
  EXPECT_NEAR(form.pbpPicture()->x(), 1, 1);
  EXPECT_NEAR(form.offenseFrame()->geometry().right() + 1, form.centralWidget()->width(), 2);
  EXPECT_LT(form.pbpPicture()->x(), form.lineupTab()->x());
}

TEST(GameForm, ActivationRunsTheAddedStepsAfterTheLayout) {
  Session session;
  GAMEFORM form(session);
  std::vector<int> ran;
  form.AddActivationStep([&] { ran.push_back(1); });
  form.AddActivationStep([&] { ran.push_back(2); });
  // Changed after the form was built, so the field can reach the top only if Activate reads the
  // order again.
  session.setup.ProgramSetup.TopToBottomOrder = 2;
  form.Activate();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(form.field()->y(), 0);  // Field/Scoreboard/Stats applied by this activation
}

TEST(GameForm, ScreenshotsInTwoOrders) {
  for (const auto& [top, left, name] :
       {std::tuple{0, 0, "game_form_order_0_0"}, std::tuple{3, 4, "game_form_order_3_4"}}) {
    Session session;
    session.setup.ProgramSetup.TopToBottomOrder = static_cast<uint8_t>(top);
    session.setup.ProgramSetup.LeftToRightOrder = static_cast<uint8_t>(left);
    GAMEFORM form(session);
    form.offenseFrame()->show();
    form.Activate();
    EXPECT_FALSE(test::SaveScreenshot(form, name).empty());
  }
}

}  // namespace
}  // namespace huddle
