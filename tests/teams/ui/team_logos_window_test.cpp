/*
 * Drives the window that sets a team's logo, three field pictures and fight song, using small
 * pictures and sounds written to a temporary folder. The window edits the team's record in slot 1,
 * and some buttons also write that record to its file. Tests therefore compare two places: Misc
 * gives the record in memory and Stored reads the file. Sound goes through a recording player and
 * a waiter that does not pause, except in the test of the window's own player and in the one that
 * opens it from the roster.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <chrono>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "league/team_load.h"
#include "model/team_misc.h"
#include "support/demo_teams_fixture.h"
#include "support/keyboard_choice.h"
#include "support/roster_items.h"
#include "support/screenshot.h"
#include "support/test_pictures.h"
#include "support/wav_bytes.h"
#include "teams/team_operations.h"
#include "teams/ui/team_logos.h"

namespace huddle {
namespace {

class TeamLogosWindowTest : public test::DemoTeamsTest {
 protected:
  void SetUp() override {
    DemoTeamsTest::SetUp();
    session.game.ScreenMode = "ROSTER";
    session.game.TeamSlot = 1;
    // The folders and their files are made before a window opens, so its lists and previews find
    // them.
    for (const char* folder : {"TeamLogos", "Stadiums", "Sounds"})
      std::filesystem::create_directories(dir / folder);
    ASSERT_TRUE(test::WritePicture(dir / "TeamLogos" / "Bears.JPG", "JPEG", QColor(0, 40, 120), "LOGO"));
    ASSERT_TRUE(test::WritePicture(dir / "TeamLogos" / "Old.bmp", "BMP", QColor(120, 40, 0), "OLD"));
    ASSERT_TRUE(
        test::WritePicture(dir / "Stadiums" / "Dry.bmp", "BMP", QColor(30, 140, 40), "DRY", 240, 100));
    ASSERT_TRUE(
        test::WritePicture(dir / "Stadiums" / "Snow.jpg", "JPEG", QColor(230, 230, 250), "SNOW", 240, 100));
    test::WriteGif(dir / "Stadiums" / "Rain.gif");
    // Lies beside the picture folders, not in them. A later test names it through "../", so the
    // file exists and only the path can be the reason for showing nothing.
    ASSERT_TRUE(test::WritePicture(dir / "logo.jpg", "JPEG", Qt::red, "OUT"));
    test::WriteBytes(dir / "Sounds" / "Fight.wav", test::PcmWav(0.2));
    test::WriteBytes(dir / "Sounds" / "KVN cheer 5.wav", test::PcmWav(0.1));
    // The records spell some names in another letter case than the files, bears.jpg for Bears.JPG
    // and SNOW.JPG for Snow.jpg, so the previews appear only if the lookup ignores case.
    Misc().LogoPicture = FixedText("bears.jpg", 50);
    Misc().FieldPictures[1] = FixedText("Dry.bmp", 30);
    Misc().FieldPictures[2] = FixedText("Rain.gif", 30);
    Misc().FieldPictures[3] = FixedText("SNOW.JPG", 30);
    // No file has this name. The song label is filled from the record, with .wav added, and not
    // from the list of sounds.
    Misc().FightSong = FixedText("Kvn Cheer 4", 24);
    // The length the recording player reports for a sound; the expected pause is worked out from
    // it.
    player.seconds = 0.2;
  }

  // Returns a reference, so assigning to a field changes the slot that the window reads.
  TeamMiscRecord& Misc() { return session.slots.SlotTeamMisc[1]; }
  // The team's record as its file holds it (a load would put the default logo in a blank one).
  TeamMiscRecord Stored(int location) {
    // The file is opened again at each call, so a result shows what has been written up to that
    // moment.
    return RecordFile(session.setup.LeagueFolder, kTeamMiscFileName, kTeamMiscRecordLength)
        .Read<TeamMiscRecord>(location);
  }
  // The window opened for the first team, as the roster window's menu opens it.
  std::unique_ptr<FbModifyTeamLogos> OpenForTeam() {
    auto w = std::make_unique<FbModifyTeamLogos>(session);
    // Given before the window is shown, so no sound of the window reaches the real player.
    w->setSound(player, waiter);
    w->setCurrentTeam(teams[0]);
    w->show();
    return w;
  }
  // False both for a label that does not exist and for one without a picture, so a misspelt name
  // cannot pass a test that expects a picture.
  static bool Shows(FbModifyTeamLogos& w, const char* preview) {
    const QLabel* label = w.findChild<QLabel*>(preview);
    return label != nullptr && !label->pixmap().isNull();
  }
  static QListWidget* List(FbModifyTeamLogos& w, const char* name) { return w.findChild<QListWidget*>(name); }
  static void Highlight(FbModifyTeamLogos& w, const char* list, const char* file) {
    const auto found = List(w, list)->findItems(file, Qt::MatchExactly);
    // In a helper, a failed assertion leaves only the helper. The test reports the failure but
    // goes on.
    ASSERT_EQ(found.size(), 1) << file;
    // Moves the highlight without a click, so tests that need the list's click signal send it
    // themselves.
    List(w, list)->setCurrentItem(found.front());
  }
  static void Click(FbModifyTeamLogos& w, const char* button) { w.findChild<QPushButton*>(button)->click(); }
  // A label has no click function, so a press and a release are sent to it. sendEvent delivers
  // them directly, and the window has reacted by the time this returns.
  static void ClickLabel(QLabel* label) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QApplication::sendEvent(label, &release);
  }

  // Members of the fixture, so they outlive the windows that tests create and hand them to.
  RecordingSoundPlayer player;
  InstantWaiter waiter;
};

TEST_F(TeamLogosWindowTest, ShowsTheTeamsLogoFieldsAndSong) {
  auto w = OpenForTeam();
  EXPECT_EQ(w->windowTitle(), "Modify Team Logos, Fight Songs and Stadiums");
  EXPECT_TRUE(Shows(*w, "LOGOImage"));
  EXPECT_TRUE(Shows(*w, "FieldImage1"));  // BMP
  EXPECT_TRUE(Shows(*w, "FieldImage2"));  // GIF
  EXPECT_TRUE(Shows(*w, "FieldImage3"));  // JPEG
  EXPECT_EQ(w->findChild<QLabel*>("FightSongLabel")->text(), "Kvn Cheer 4.wav");
  const QList<QLabel*> labels = w->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](const QLabel* l) { return l->text() == "Current Fight Song:"; }));
  EXPECT_FALSE(List(*w, "TeamList")->isEnabled());
  // The counts match the files made in the set-up: two logos, three stadium pictures and two
  // sounds.
  EXPECT_EQ(List(*w, "LOGOFILE")->count(), 2);
  EXPECT_EQ(List(*w, "FieldFile2")->count(), 3);
  EXPECT_EQ(List(*w, "WavFile")->count(), 2);
  EXPECT_FALSE(test::SaveScreenshot(*w, "team_logos").empty());
}

TEST_F(TeamLogosWindowTest, NamesThatDoNotCountOrLeaveTheFolderShowNothing) {
  Misc().LogoPicture = FixedText("../logo.jpg", 50);
  // The file is created below, so its absence is not the reason. The name is too short to count,
  // while the seven characters of Dry.bmp are enough.
  Misc().FieldPictures[1] = FixedText("x.bmp", 30);  // 5 characters
  ASSERT_TRUE(test::WritePicture(dir / "Stadiums" / "x.bmp", "BMP", Qt::blue));
  Misc().FieldPictures[2] = FixedText("../logo.jpg", 30);
  Misc().FieldPictures[3] = FixedText("Missing.jpg", 30);
  auto w = OpenForTeam();
  for (const char* preview : {"LOGOImage", "FieldImage1", "FieldImage2", "FieldImage3"})
    EXPECT_FALSE(Shows(*w, preview)) << preview;
}

TEST_F(TeamLogosWindowTest, ClickingTheLogoPreviewTakesTheLastPictureClicked) {
  auto w = OpenForTeam();
  Highlight(*w, "FieldFile3", "Snow.jpg");
  // The last picture clicked is shared by the picture lists, so a stadium picture can become the
  // logo.
  Q_EMIT List(*w, "FieldFile3")->itemClicked(List(*w, "FieldFile3")->currentItem());
  EXPECT_EQ(w->lastPicture(), "Snow.jpg");
  ClickLabel(w->findChild<QLabel*>("LOGOImage"));
  EXPECT_EQ(Misc().LogoPicture, FixedText("Snow.jpg", 50));
  // Kept in the slot until the next save.
  EXPECT_NE(Stored(teams[0]).LogoPicture, FixedText("Snow.jpg", 50));
  // This button saves the slot's record, and only now does the file hold the new logo.
  Click(*w, "Command1");
  EXPECT_EQ(Stored(teams[0]).LogoPicture, FixedText("Snow.jpg", 50));
}

// Each list that only previews or chooses follows the arrow keys: the line the arrow reaches is
// previewed or chosen as if it had been clicked.
TEST_F(TeamLogosWindowTest, TheArrowKeysPreviewAndChooseAsAClickDoes) {
  session.game.ScreenMode = kModifyAllMode;
  FbModifyTeamLogos w(session);
  w.setSound(player, waiter);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Pairs a list with the preview it fills. The team list has no preview and is checked by the
  // current team instead. It comes last, so the previews are seen to work before a team is chosen.
  const std::pair<const char*, const char*> cases[] = {{"LOGOFILE", "LOGOImage"},
                                                       {"FieldFile1", "FieldImage1"},
                                                       {"FieldFile2", "FieldImage2"},
                                                       {"FieldFile3", "FieldImage3"},
                                                       {"TeamList", nullptr}};
  for (const auto& [list, preview] : cases) {
    SCOPED_TRACE(list);
    test::ClickThenDown(List(w, list), 0);
    if (preview == nullptr) {
      EXPECT_EQ(w.currentTeam(), w.listedTeams()[1]);
    } else {
      EXPECT_EQ(w.lastPicture(), List(w, list)->item(1)->text().toStdString());
      EXPECT_TRUE(Shows(w, preview));
    }
  }
  EXPECT_FALSE(test::SaveScreenshot(w, "team_logos_keyboard_choice").empty());
}

TEST_F(TeamLogosWindowTest, UseAndUnselectWriteTheTeamAsTheyShould) {
  auto w = OpenForTeam();
  // Nothing is highlighted yet, so both buttons only give their message, which serves as text and
  // title alike.
  Click(*w, "Command2");
  Click(*w, "UseField2");
  EXPECT_EQ(Messages().Texts(),
            (std::vector<std::string>{"You must highlight an image!", "You must highlight a field image!"}));
  EXPECT_EQ(Messages().shown[0].title, "You must highlight an image!");
  EXPECT_EQ(Messages().shown[1].title, "You must highlight a field image!");

  Highlight(*w, "LOGOFILE", "Old.bmp");
  Click(*w, "Command2");
  // Using a picture writes the record at once, without a separate save.
  EXPECT_EQ(Stored(teams[0]).LogoPicture, FixedText("Old.bmp", 50));
  Highlight(*w, "FieldFile2", "Dry.bmp");
  Click(*w, "UseField2");
  EXPECT_EQ(Stored(teams[0]).FieldPictures[2], FixedText("Dry.bmp", 30));

  Click(*w, "Unselect3");  // rain and snow wait for the next save
  EXPECT_FALSE(Shows(*w, "FieldImage3"));
  EXPECT_EQ(Stored(teams[0]).FieldPictures[3], FixedText("SNOW.JPG", 30));
  Click(*w, "Unselect1");  // the dry field is written at once, with the snow field
  const TeamMiscRecord stored = Stored(teams[0]);
  EXPECT_EQ(stored.FieldPictures[1], FixedText("", 30));
  EXPECT_EQ(stored.FieldPictures[3], FixedText("", 30));

  Click(*w, "Command3");
  EXPECT_FALSE(Shows(*w, "LOGOImage"));
  // Removing the logo is also written at once, unlike unselecting field 3 above.
  EXPECT_EQ(Stored(teams[0]).LogoPicture, FixedText("", 50));
}

TEST_F(TeamLogosWindowTest, TheWalkShowsAndSavesNothingUntilATeamIsChosen) {
  session.game.ScreenMode = kModifyAllMode;
  FbModifyTeamLogos w(session);
  w.setSound(player, waiter);
  w.show();
  EXPECT_TRUE(List(w, "TeamList")->isEnabled());
  EXPECT_EQ(w.listedTeams(), TeamsByCity(session.league));
  EXPECT_FALSE(Shows(w, "LOGOImage"));
  // Read from the file before anything is pressed, to compare with after the two buttons.
  const TeamMiscRecord before = Stored(teams[0]);
  Highlight(w, "LOGOFILE", "Old.bmp");
  Highlight(w, "FieldFile1", "Snow.jpg");
  // Pictures are highlighted but no team is on show, so the buttons do nothing and give no message
  // either.
  Click(w, "Command2");
  Click(w, "UseField1");
  EXPECT_TRUE(Messages().shown.empty());
  EXPECT_EQ(Stored(teams[0]).LogoPicture, before.LogoPicture);

  // The list is in order of city, so the row of the second demo team has to be looked up.
  // Subtracting the start from the position found gives the row, which needs listedTeams to return
  // the same container at each call.
  const auto row =
      std::find(w.listedTeams().begin(), w.listedTeams().end(), teams[1]) - w.listedTeams().begin();
  w.ChooseTeam(static_cast<int>(row));
  EXPECT_EQ(w.currentTeam(), teams[1]);
  Highlight(w, "LOGOFILE", "Old.bmp");
  Click(w, "Command2");
  EXPECT_EQ(Stored(teams[1]).LogoPicture, FixedText("Old.bmp", 50));
  // Draws the team again from its record, so the picture just stored becomes the preview.
  w.DisplayTeam();
  EXPECT_TRUE(Shows(w, "LOGOImage"));
}

TEST_F(TeamLogosWindowTest, UseWavFileStoresTheNameWithoutItsEnding) {
  auto w = OpenForTeam();
  QLabel* label = w->findChild<QLabel*>("FightSongLabel");
  Highlight(*w, "WavFile", "Fight.wav");
  Click(*w, "Command7");
  EXPECT_EQ(Misc().FightSong, FixedText("Fight", 24));
  // The label shows the bare name right after the choice; the ending appears when the team is
  // displayed again.
  EXPECT_EQ(label->text(), "Fight");
  w->DisplayTeam();
  EXPECT_EQ(label->text(), "Fight.wav");
  // Clearing the selection leaves the list's current line in place, so the blank song shows that
  // the button goes by the selection.
  List(*w, "WavFile")->clearSelection();
  Click(*w, "Command7");
  EXPECT_EQ(Misc().FightSong, FixedText("", 24));
}

TEST_F(TeamLogosWindowTest, PreviewsPlayAndWaitUntilTheSoundEnds) {
  auto w = OpenForTeam();
  QListWidget* sounds = List(*w, "WavFile");
  Highlight(*w, "WavFile", "KVN cheer 5.wav");
  Q_EMIT sounds->itemDoubleClicked(sounds->currentItem());
  ClickLabel(w->findChild<QLabel*>("FightSongLabel"));
  EXPECT_EQ(player.played, (std::vector<std::string>{"KVN cheer 5.wav", "Kvn Cheer 4.wav"}));
  ASSERT_EQ(waiter.pauses.size(), 2u);
  // The reported 0.2 seconds plus a margin of 0.5 make 0.7; the tolerance allows for rounding in
  // the sum.
  EXPECT_NEAR(waiter.pauses[0], 0.7, 1e-9);  // the sound's length and a margin

  // Nothing plays for a blank song, and nothing is waited for a sound that does not play.
  Misc().FightSong = FixedText("", 24);
  ClickLabel(w->findChild<QLabel*>("FightSongLabel"));
  EXPECT_EQ(player.played.size(), 2u);
  // A length of 0 stands for a sound that did not play, so the count of pauses must stay at two.
  player.seconds = 0;
  Q_EMIT sounds->itemDoubleClicked(sounds->currentItem());
  EXPECT_EQ(waiter.pauses.size(), 2u);
}

TEST_F(TeamLogosWindowTest, TheProgramsPlayerPlaysARealSoundWithinASecond) {
  FbModifyTeamLogos w(session);  // its own sound player and waiter
  w.setCurrentTeam(teams[0]);
  w.show();
  const auto start = std::chrono::steady_clock::now();
  // The name differs from Fight.wav in letter case. Only an upper limit is checked, so the test
  // also holds where nothing can be played and the call returns early.
  w.PlaySound("fight.WAV");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
}

TEST_F(TeamLogosWindowTest, TheRosterWindowsLogosItemOpensItForItsTeam) {
  test::RosterItems roster(session, AddTeamLogosOpener);
  // Both start at values the checks below reject, so the test fails if the callback never runs.
  int shown = -1;
  bool walk = true;
  roster.Open("LOGOSMENU", [&](QWidget& w) {
    shown = static_cast<FbModifyTeamLogos&>(w).currentTeam();
    walk = List(static_cast<FbModifyTeamLogos&>(w), "TeamList")->isEnabled();
  });
  EXPECT_EQ(shown, teams[0]);
  EXPECT_FALSE(walk);
}

}  // namespace
}  // namespace huddle
