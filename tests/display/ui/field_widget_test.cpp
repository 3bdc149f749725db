/*
 * Tests the field widget through its marker list, its display data and the pixels it renders. Draw
 * selects a view in the session, sets up the markers and draws both teams from the session's
 * lineup data; Markers, MarkerAt and Render then show the outcome. Statistics captions, the inset
 * ball and the field picture arrive by another path, through ApplyScoreboard. Places are computed
 * in twips and converted to pixels, 15 twips to a pixel at the fixture's size, so the expected
 * numbers depend on that size.
 */
#include "display/ui/field_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <fstream>
#include <optional>

#include "display/field_session_fixture.h"
#include "display/scoreboard.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

// The fixture's session, second down, on a field widget of the game window's design size (1024 x 287 pixels:
// 15360 x 4300 twips).
class FieldWidgetTest : public ::testing::Test, public test::FieldSessionFixture {
 protected:
  // The widget already exists when this body runs, because members are constructed first. The
  // names, colours and settings written here reach the markers when a test calls Draw.
  FieldWidgetTest() {
    for (int side = 1; side <= 2; ++side) {
      for (int p = 1; p <= 11; ++p) {
        session.slots.SlotLastNames[side][p] = (side == 1 ? "Road" : "Home") + std::to_string(p);
        session.slots.SlotShortNames[side][p] = "P" + std::to_string(p);
        session.slots.SlotRatings[side][p].Receiving = 6;
        session.slots.SlotRatings[side][p].TotalDefense = 7;
      }
    }
    TeamMiscRecord& road = session.slots.SlotTeamMisc[1];
    // Colours are stored with blue in the high byte and red in the low one: 0x2020C0 is red 0xC0,
    // green 0x20, blue 0x20, the QColor that the pixel checks expect.
    road.RoadBackColor = 0x2020C0;  // red
    road.RoadForeColor = 0xFFFFFF;
    TeamMiscRecord& home = session.slots.SlotTeamMisc[2];
    home.HomeBackColor = 0xC05010;  // blue
    home.HomeForeColor = 0x00FFFF;
    session.slots.SlotTeams[2].City = "Chicago";
    session.game.GameUnderway = "Y";
    session.game.Down = 2;
    session.league.LeagueRules.GoalpostLocation = "GOALLINE";
    session.setup.ProgramSetup.PlayerFontSizeIndex = 7;
    session.setup.ProgramSetup.PlayerFontBold = 1;
    window.resize(1024, 768);
    field.resize(1024, 287);
  }

  // The view must be in the session before SetupMarkers, since it decides which set of markers is
  // made: Olab and Dlab for 0, OlabVideo and DlabVideo for 1.
  void Draw(int view) {
    session.setup.ProgramSetup.FieldView = static_cast<uint8_t>(view);
    field.SetupMarkers();
    field.DrawOffense();
    field.DrawDefense();
  }
  // Returns a copy, so a box stays usable after a later redraw; an unknown name gives an empty
  // optional, which the tests assert on before use.
  std::optional<FieldMarkerBox> Box(const QString& name) {
    for (const FieldMarkerBox& b : field.Markers())
      if (b.Name == name) return b;
    return std::nullopt;
  }
  // A point inside the marker's fill, clear of its text (and of the chart marker's border).
  static QPoint Fill(const QRect& r, int view) {
    return view == 1 ? QPoint(r.left() + 1, r.top() + 1) : QPoint(r.right() - 5, r.bottom() - 4);
  }

  // The order of these three members matters. The field's initializer uses the session and the
  // window, and the field, a child of the window, is destroyed first and detaches itself, so the
  // window does not delete it again.
  Session& session = *sessionStore;
  QWidget window;  // the game window: the chart markers' size follows it
  FieldWidget field{session, &window};
};

TEST_F(FieldWidgetTest, BothViewsShow22MarkersInTeamColours) {
  for (int view : {0, 1}) {
    Draw(view);
    ASSERT_EQ(field.Markers().size(), 22u) << view;
    const QImage image = field.Render();
    const QString o = view == 0 ? "Olab" : "OlabVideo";
    const QString d = view == 0 ? "Dlab" : "DlabVideo";
    for (int s : {1, 6, 9, 11}) {
      const auto visitor = Box(o + QString::number(s));
      const auto homeBox = Box(d + QString::number(s));
      ASSERT_TRUE(visitor) << view << " " << s;
      ASSERT_TRUE(homeBox) << view << " " << s;
      EXPECT_EQ(image.pixelColor(Fill(visitor->Rect, view)), QColor(0xC0, 0x20, 0x20)) << view << " " << s;
      EXPECT_EQ(image.pixelColor(Fill(homeBox->Rect, view)), QColor(0x10, 0x50, 0xC0)) << view << " " << s;
    }
    test::SaveScreenshot(field, view == 0 ? "field_vertical" : "field_horizontal");
  }
}

TEST_F(FieldWidgetTest, MarkerModelNamesTheControlsAndFindsTheMarkerUnderAPoint) {
  Draw(0);
  const auto olab3 = Box("Olab3");
  ASSERT_TRUE(olab3);
  // The text is the last name followed by the Receiving rating of 6 that the constructor set.
  EXPECT_EQ(olab3->Text, "Road3 6");
  const FieldMarkerBox* hit = field.MarkerAt(olab3->Rect.center());
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name, "Olab3");
  EXPECT_EQ(field.MarkerAt(QPoint(1, 1)), nullptr);

  Draw(1);
  const auto dlab7 = Box("DlabVideo7");
  ASSERT_TRUE(dlab7);
  EXPECT_FALSE(dlab7->Offense);
  EXPECT_EQ(dlab7->Slot, 7);
  // The chart marker is a square of 255 twips, 255 / 15 = 17 pixels at this size.
  EXPECT_EQ(dlab7->Rect.size(), QSize(field.TwipsToPixels(255), field.TwipsToPixels(255)));
  EXPECT_EQ(field.MarkerAt(dlab7->Rect.center())->Name, "DlabVideo7");
}

TEST_F(FieldWidgetTest, TheFirstDownLineLiesInTheColumnOfTheFormula) {
  Draw(1);
  const HorizontalField& h = field.display().horizontal;
  ASSERT_TRUE(h.FirstDownLineShown);
  // (110 - 65 + 10) / 120 x (15360 + 50) - 2 twips
  EXPECT_EQ(h.FirstDownLineX, 7061);
  const QImage image = field.Render();
  const int x = field.TwipsToPixels(7061);
  EXPECT_EQ(image.pixelColor(x, 5), QColor(255, 221, 0));
  // Six pixels to the left must not be yellow, which shows a narrow line rather than a filled
  // area.
  EXPECT_NE(image.pixelColor(x - 6, 5), QColor(255, 221, 0));
}

TEST_F(FieldWidgetTest, TheSameChartAtTwoFieldSizesScalesEveryPlace) {
  Draw(0);
  const std::vector<FieldMarkerBox> small = field.Markers();
  field.resize(2048, 574);
  // Drawing again is needed for the list to hold places for the new size; the small list was
  // copied beforehand and keeps the old ones.
  Draw(0);
  const std::vector<FieldMarkerBox> large = field.Markers();
  ASSERT_EQ(small.size(), large.size());
  // InsetRect follows the widget's current size, so the small size is restored before its edge is
  // compared with the small markers.
  field.resize(1024, 287);
  const int insetLeft = field.InsetRect().left();
  for (size_t i = 0; i < small.size(); ++i) {
    // Markers held left of the inset field stand by its edge instead.
    if (small[i].Rect.right() + 6 >= insetLeft) continue;
    // A place rounded to a whole pixel at the small size has its error doubled here, hence the
    // tolerance of 2.
    EXPECT_NEAR(large[i].Rect.left(), 2 * small[i].Rect.left(), 2) << small[i].Name.toStdString();
    EXPECT_NEAR(large[i].Rect.top(), 2 * small[i].Rect.top(), 2) << small[i].Name.toStdString();
  }
}

TEST_F(FieldWidgetTest, APlainFieldUntilAPictureLoadsAndAnUnreadablePictureKeepsThePrevious) {
  session.setup.ProgramSetup.FieldView = 0;
  ScoreboardView view;
  view.InGame = true;
  field.ApplyScoreboard(view);
  EXPECT_FALSE(field.ShowsPicture());

  QImage grass(64, 32, QImage::Format_RGB32);
  grass.fill(QColor(10, 90, 10));
  ASSERT_TRUE(grass.save(QString::fromStdString((folder / "KVN-Vertical-Grass-Dry.JPG").string()), "JPG"));
  // The flag is cleared before each new picture file is tried, so that the next ApplyScoreboard
  // looks for one again.
  session.game.FieldPictureLoaded = 0;
  field.ApplyScoreboard(view);
  EXPECT_TRUE(field.ShowsPicture());
  // The colour is sampled from the widget rather than taken as (10, 90, 10), because JPG
  // compression need not keep it exactly.
  const QColor shown = field.Render().pixelColor(3, 3);

  // The temporary stream closes at the end of the statement, so the whole file is on disk before
  // the load. It has the name looked for once RainLevel is 1, but its bytes are no picture.
  std::ofstream(folder / "KVN-Vertical-Grass-Wet2.JPG", std::ios::binary) << std::string(1000, 'x');
  session.game.FieldPictureLoaded = 0;
  session.game.RainLevel = 1;
  field.ApplyScoreboard(view);
  EXPECT_TRUE(field.ShowsPicture());
  EXPECT_EQ(field.Render().pixelColor(3, 3), shown);
}

TEST_F(FieldWidgetTest, StatisticsCaptionsAndTheInsetBall) {
  Draw(0);
  ScoreboardView view;
  view.InGame = true;
  view.OffenseStats[1] = "12/85 yds";
  view.DefenseStats[5] = "5-tk 1-sk";
  view.InsetField = true;
  view.InsetYardsToGoal = 65;
  view.InsetYardsToGo = 10;
  field.ApplyScoreboard(view);
  EXPECT_EQ(field.display().vertical.OffenseStats[1], "12/85 yds");
  EXPECT_EQ(field.display().vertical.DefenseStats[5], "5-tk 1-sk");
  const QImage image = field.Render();
  const QRect inset = field.InsetRect();
  EXPECT_TRUE(inset.isValid());
  // The first-down line across the inset, 10 yards above the ball.
  const InsetFieldMarks marks = InsetMarks(60, 4300 - 120, 65, 10);
  EXPECT_EQ(image.pixelColor(inset.center().x(), field.TwipsToPixels(marks.FirstDownTop)),
            QColor(255, 221, 0));
  test::SaveScreenshot(field, "field_vertical_captions");
}

TEST_F(FieldWidgetTest, ManyRedrawsArePaintedOnce) {
  // Qt does not paint hidden widgets, so both must be shown. The pending show events and one
  // immediate repaint are finished before the count is taken; otherwise they would be counted too.
  window.show();
  field.show();
  QApplication::processEvents();
  field.repaint();
  const int before = field.PaintCount();
  session.setup.ProgramSetup.FieldView = 1;
  // These ten draw calls may do no more than request an update. Qt merges the requests into a
  // single paint event, delivered by processEvents; a direct repaint in either method would raise
  // the count.
  for (int i = 0; i < 5; ++i) {
    field.DrawOffense();
    field.DrawDefense();
  }
  QApplication::processEvents();
  EXPECT_EQ(field.PaintCount() - before, 1);
}

}  // namespace
}  // namespace huddle
