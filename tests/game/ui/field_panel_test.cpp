// The game window's field: a game started from the main window's scheduled games shows its 22
// players in either view through the window's hooks.

#include "game/ui/field_panel.h"

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "display/ui/field_widget.h"
#include "game/ui/game_form.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using GameWindowField = test::DemoLeagueCopy;

TEST_F(GameWindowField, TheFieldShowsBothUnitsInEitherView) {
  MainWindow main(s);
  GAMEFORM* form = test::OpenHumanGame(s, main, 7);
  ASSERT_NE(form, nullptr);
  s.setup.ProgramSetup.PlayerFontSizeIndex = 7;
  form->Activate();
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");

  FieldWidget* field = FieldWidgetOf(*form);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->parentWidget(), form->field());
  // The activation prepared the markers and drew both units: the kickoff's two units.
  EXPECT_EQ(field->Markers().size(), 22u);
  EXPECT_EQ(field->display().look.FontSize, 8);
  EXPECT_EQ(s.game.FieldPictureLoaded, 1);  // the plain field: the program ships no pictures
  EXPECT_FALSE(field->ShowsPicture());

  // A scrimmage down in both views.
  s.game.PlayPhase = "OFFENSE";
  s.game.Down = 1;
  s.game.YardsToGoal = 72;
  s.game.YardsToGo = 10;
  for (int view : {0, 1}) {
    s.setup.ProgramSetup.FieldView = static_cast<uint8_t>(view);
    s.hooks->RedrawScoreboard();
    s.hooks->RedrawOffense();
    s.hooks->RedrawDefense();
    const std::vector<FieldMarkerBox> markers = field->Markers();
    ASSERT_EQ(markers.size(), 22u) << view;
    EXPECT_EQ(markers.front().Name, view == 0 ? "Olab1" : "OlabVideo1");
    for (const FieldMarkerBox& m : markers)
      EXPECT_TRUE(field->rect().intersects(m.Rect)) << m.Name.toStdString();
    EXPECT_FALSE(
        test::SaveScreenshot(*form, view == 0 ? "game_form_field_vertical" : "game_form_field_horizontal")
            .empty());
  }
}

}  // namespace
}  // namespace huddle
