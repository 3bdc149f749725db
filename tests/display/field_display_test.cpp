/*
 * Checks the field display on a session with two full lineups: marker look and sizes, which of the
 * vertical and horizontal views is drawn, and the choice and loading of the background picture.
 * Each test changes settings or game fields, calls the functions concerned, then reads the results
 * from the display and from session.game, which both views share. Drawing can also run the
 * pre-snap set-up, so some tests watch for that side effect. The picture tests write filler files
 * into the fixture's temporary program folder.
 */
#include "display/field_display.h"

#include <gtest/gtest.h>

#include <fstream>

#include "display/field_session_fixture.h"

namespace huddle {
namespace {

// The fixture's session on a field of 12000 x 4000 twips (horizontal) and the chart's design size.
class FieldDisplayTest : public ::testing::Test, public test::FieldSessionFixture {
 protected:
  FieldDisplayTest() {
    sizes.Horizontal = {12000, 4000, 10800, 120, 100, 0};
    sizes.Vertical.FieldWidth = 10318;
    sizes.Vertical.FieldHeight = 3596;
    sizes.Vertical.WindowWidth = 14400;
    sizes.Vertical.WindowHeight = 11220;
    sizes.Vertical.InsetLeft = 30000;
  }

  // The content is nothing but x, so a picture accepted in these tests passed on its name and size
  // alone, not on being a real JPEG.
  void Write(const std::filesystem::path& file, size_t bytes) {
    std::ofstream out(file, std::ios::binary);
    out << std::string(bytes, 'x');
  }
  // Marks the pre-snap set-up's first step, so a test sees whether it ran.
  void MarkPresnap() { session.game.FeatureBack = -5; }
  // Tells something only after MarkPresnap; the mark survives just as long as the set-up has not
  // written FeatureBack.
  bool PresnapRan() const { return session.game.FeatureBack != -5; }

  Session& session = *sessionStore;
  FieldSizes sizes;
  FieldDisplay display;
};

TEST_F(FieldDisplayTest, MarkersTakeTheirShapeAndSizeFromTheSettings) {
  struct Case {
    int border, fontIndex, bold;
    int shape, points, height, width;
  };
  // Font index 7 gives 8 points and index 0 gives 1, the index plus one. Height and width follow
  // at 25 and 300 per point: 8 points make 200 by 2400. A border setting of 1 selects shape 4, and
  // 0 shape 0.
  const Case cases[] = {{1, 7, 1, 4, 8, 200, 2400}, {0, 7, 0, 0, 8, 200, 2400}, {0, 0, 0, 0, 1, 25, 300}};
  session.setup.ProgramSetup.FieldView = 1;
  for (const Case& k : cases) {
    session.setup.ProgramSetup.PlayerMarkerShape = static_cast<uint8_t>(k.border);
    session.setup.ProgramSetup.PlayerFontSizeIndex = static_cast<uint8_t>(k.fontIndex);
    session.setup.ProgramSetup.PlayerFontBold = static_cast<uint8_t>(k.bold);
    SetupPlayerMarkers(session, sizes, display);
    EXPECT_EQ(display.look.ShapeCode, k.shape);
    EXPECT_EQ(display.look.FontSize, k.points);
    EXPECT_EQ(display.look.Bold, k.bold != 0);
    // The vertical markers get their size although the horizontal view is selected. Slots run from
    // 1 to 11, so the first and last are sampled.
    for (int s : {1, 11}) {
      EXPECT_EQ(display.vertical.Offense[static_cast<size_t>(s)].Height, k.height);
      EXPECT_EQ(display.vertical.Defense[static_cast<size_t>(s)].Width, k.width);
    }
  }
  // The offence is drawn at once (the horizontal view here).
  EXPECT_TRUE(display.horizontal.Offense[1].Shown);
  EXPECT_EQ(session.game.OffenseMarkerText[6], " Q");
}

TEST_F(FieldDisplayTest, AComputerLeagueGameLeavesTheMarkersAsTheyWere) {
  session.setup.ProgramSetup.PlayerMarkerShape = 1;
  // Index 0 is unused; both sides are played by the computer. With the shape setting at 1 a full
  // run would give shape 4, so the 0 below shows that nothing was set.
  session.game.SideController = {"", "C", "C"};
  session.game.LeagueGame = "Y";
  SetupPlayerMarkers(session, sizes, display);
  EXPECT_EQ(display.look.ShapeCode, 0);
  EXPECT_EQ(display.vertical.Offense[1].Height, 0);
  session.game.LeagueGame = "N";  // an exhibition between two computers is shown
  SetupPlayerMarkers(session, sizes, display);
  EXPECT_EQ(display.look.ShapeCode, 4);
}

TEST_F(FieldDisplayTest, QuickPlayDrawsNothingAndLeavesThePresnapSums) {
  for (int view : {0, 1}) {
    session.setup.ProgramSetup.FieldView = static_cast<uint8_t>(view);
    session.game.QuickPlayMode = "Y";
    MarkPresnap();
    display.Dirty = false;
    DrawOffenseFormation(session, sizes, display);
    DrawDefenseFormation(session, sizes, display);
    EXPECT_FALSE(PresnapRan()) << view;
    EXPECT_FALSE(display.Dirty) << view;
    EXPECT_FALSE(display.vertical.Offense[1].Shown) << view;
    EXPECT_EQ(session.game.DefenseMarkerText[1], "") << view;
  }
}

TEST_F(FieldDisplayTest, OutsideAGameOnlyTheDefenceEntryRuns) {
  session.game.GameInProgress = "N";
  // Outside a game the offence entry returns before the pre-snap set-up, while the defence entry
  // performs it and draws. Each pass covers one view, which is why both views show a defence after
  // the loop.
  for (int view : {0, 1}) {
    session.setup.ProgramSetup.FieldView = static_cast<uint8_t>(view);
    MarkPresnap();
    DrawOffenseFormation(session, sizes, display);
    EXPECT_FALSE(PresnapRan()) << view;
    EXPECT_FALSE(display.vertical.Offense[1].Shown) << view;
    DrawDefenseFormation(session, sizes, display);
    EXPECT_TRUE(PresnapRan()) << view;
  }
  EXPECT_TRUE(display.vertical.Defense[1].Shown);
  EXPECT_TRUE(display.horizontal.Defense[1].Shown);
}

TEST_F(FieldDisplayTest, EachEntryDrawsTheViewOfTheSetting) {
  session.setup.ProgramSetup.FieldView = 0;
  DrawOffenseFormation(session, sizes, display);
  DrawDefenseFormation(session, sizes, display);
  EXPECT_TRUE(display.vertical.Offense[1].Shown);
  EXPECT_TRUE(display.vertical.Defense[1].Shown);
  EXPECT_FALSE(display.horizontal.Offense[1].Shown);

  session.setup.ProgramSetup.FieldView = 1;
  DrawOffenseFormation(session, sizes, display);
  DrawDefenseFormation(session, sizes, display);
  EXPECT_TRUE(display.horizontal.Offense[1].Shown);

  // A fresh display is needed because the first one already shows both views. With a setting of 2
  // the offence is drawn in neither.
  FieldDisplay other;
  session.setup.ProgramSetup.FieldView = 2;
  DrawOffenseFormation(session, sizes, other);
  EXPECT_FALSE(other.vertical.Offense[1].Shown);
  EXPECT_FALSE(other.horizontal.Offense[1].Shown);
}

TEST_F(FieldDisplayTest, PictureNamesFollowTheWeatherAndTheHomeTeam) {
  EXPECT_EQ(VerticalFieldPictureName(0, 0), "KVN-Vertical-Grass-Dry.JPG");
  EXPECT_EQ(VerticalFieldPictureName(2, 0), "KVN-Vertical-Grass-Wet2.JPG");
  // Snow takes precedence: rain 2 with snow 1 gives the snow picture, not Wet2.
  EXPECT_EQ(VerticalFieldPictureName(2, 1), "KVN-Vertical-Grass-Snow1.JPG");
  TeamMiscRecord home;
  EXPECT_EQ(HorizontalFieldPictureName(home, 0, 0), "KvnH-DryGrass-Korvane-P.JPG");
  EXPECT_EQ(HorizontalFieldPictureName(home, 1, 0), "KvnH-WetGrass-Korvane-P.JPG");
  EXPECT_EQ(HorizontalFieldPictureName(home, 1, 1), "KvnH-SnoTurf-Korvane-P.JPG");
  // Entries 1, 2 and 3 are the team's own dry, wet and snow pictures. Trailing blanks are cut from
  // a name, and one of blanks only counts as none, so snow falls back to the stock picture.
  home.FieldPictures = {"", "OwnDry.jpg   ", "OwnWet.jpg", "   "};
  EXPECT_EQ(HorizontalFieldPictureName(home, 0, 0), "OwnDry.jpg");
  EXPECT_EQ(HorizontalFieldPictureName(home, 3, 0), "OwnWet.jpg");
  EXPECT_EQ(HorizontalFieldPictureName(home, 3, 2), "KvnH-SnoTurf-Korvane-P.JPG");
}

TEST_F(FieldDisplayTest, OnlyPlainPictureNamesOfRealPicturesAreTaken) {
  // 251 bytes against 250 marks the limit: a picture must be larger than 250 bytes.
  Write(folder / "Field-one.jpeg", 251);
  Write(folder / "Field-two.JPG", 250);
  Write(folder / "Field-three.png", 5000);
  Write(folder / "a.JPG", 5000);
  // Inside.JPG exists and is large enough, so its refusal comes from the folder part of the name
  // and not from a missing file.
  std::filesystem::create_directories(folder / "sub");
  Write(folder / "sub" / "Inside.JPG", 5000);
  struct Case {
    const char* name;
    bool taken;
  };
  const Case cases[] = {{"Field-one.jpeg", true},
                        {"  Field-one.jpeg  ", true},
                        {"Field-two.JPG", false},
                        {"Field-three.png", false},
                        {"a.JPG", false},
                        {"sub/Inside.JPG", false},
                        {"../x/Field.JPG", false},
                        {"Missing-one.JPG", false},
                        {"", false}};
  for (const Case& k : cases)
    EXPECT_EQ(FieldBackgroundFile(folder.Path(), k.name).has_value(), k.taken) << k.name;
  // Looking creates nothing.
  EXPECT_FALSE(std::filesystem::exists(folder / "Missing-one.JPG"));
}

TEST_F(FieldDisplayTest, TheFirstLoaderOfTheGameLoadsItsPictureOnce) {
  Write(folder / "KVN-Vertical-Grass-Snow1.JPG", 1000);
  Write(folder / "KVN-Vertical-Grass-Wet2.JPG", 1000);
  session.slots.SlotTeams[2].City = "Chicago        ";
  session.slots.SlotTeamMisc[2].HomeBackColor = 0x123456;
  session.game.RainLevel = 2;
  session.game.SnowLevel = 1;
  session.setup.ProgramSetup.FieldView = 0;
  LoadHorizontalFieldPicture(session, display);  // not the view shown: loads nothing
  EXPECT_EQ(session.game.FieldPictureLoaded, 0);
  LoadVerticalFieldPicture(session, display);
  EXPECT_EQ(session.game.FieldPictureLoaded, 1);
  ASSERT_TRUE(display.VerticalPicture.File);
  EXPECT_EQ(display.VerticalPicture.File->filename(), "KVN-Vertical-Grass-Snow1.JPG");
  EXPECT_EQ(display.VerticalPicture.Serial, 1);
  EXPECT_EQ(display.EndZoneLabelText, "CHICAGO");
  EXPECT_EQ(display.EndZoneLabelColor, 0x123456);
  EXPECT_FALSE(display.HorizontalImageShown);

  // Neither loads again in this game, even after a switch of the view.
  session.setup.ProgramSetup.FieldView = 1;
  // FieldPictureLoaded is one flag for both loaders: by the setting it is now the horizontal
  // loader's turn, but the vertical one has already used up the game's single load.
  LoadHorizontalFieldPicture(session, display);
  LoadVerticalFieldPicture(session, display);
  EXPECT_EQ(display.VerticalPicture.Serial, 1);
  EXPECT_EQ(display.HorizontalPicture.Serial, 0);
}

TEST_F(FieldDisplayTest, APictureThatFailsTheRuleKeepsThePreviousBackground) {
  const auto stadiums = folder / "Stadiums";
  Write(stadiums / "Own-Dry-Field.JPG", 4000);
  Write(stadiums / "Own-Wet-Field.png", 4000);
  Write(stadiums / "Own-Snow-Field.JPG", 250);
  session.setup.ProgramSetup.FieldView = 1;
  TeamMiscRecord& home = session.slots.SlotTeamMisc[2];
  home.FieldPictures = {"", "Own-Dry-Field.JPG", "Own-Wet-Field.png", "Own-Snow-Field.JPG"};
  LoadHorizontalFieldPicture(session, display);
  ASSERT_TRUE(display.HorizontalPicture.File);
  EXPECT_EQ(*display.HorizontalPicture.File, stadiums / "Own-Dry-Field.JPG");
  EXPECT_TRUE(display.HorizontalImageShown);
  EXPECT_FALSE(display.vertical.EndZoneLabelShown);

  for (int rain : {1, 0}) {  // the PNG, then the 250-byte snow picture
    // Cleared so that the loader really tries again; with the flag still at 1 it would return
    // early and the test would prove nothing about the file rules. Serial staying at 1 shows that
    // no new picture was taken.
    session.game.FieldPictureLoaded = 0;
    session.game.RainLevel = rain;
    session.game.SnowLevel = 1 - rain;
    LoadHorizontalFieldPicture(session, display);
    EXPECT_EQ(*display.HorizontalPicture.File, stadiums / "Own-Dry-Field.JPG") << rain;
    EXPECT_EQ(display.HorizontalPicture.Serial, 1) << rain;
  }
}

TEST_F(FieldDisplayTest, QuickPlayLoadsNoPicture) {
  // The picture is there and large enough, so Quick Play accounts for nothing being loaded.
  Write(folder / "KVN-Vertical-Grass-Dry.JPG", 1000);
  session.game.QuickPlayMode = "Y";
  LoadVerticalFieldPicture(session, display);
  EXPECT_EQ(session.game.FieldPictureLoaded, 0);
  EXPECT_FALSE(display.VerticalPicture.File);
}

}  // namespace
}  // namespace huddle
