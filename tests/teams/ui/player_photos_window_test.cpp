/*
 * Tests the window that assigns picture files to players, using generated pictures in the
 * temporary league folder. SetUp writes the pictures and prepares two players, then gives the
 * window its team, which fills the list the tests work on. Choosing a player and a file and
 * pressing a button changes the PhotoFile field in slot 1, and the tests read it back from there.
 * Questions go through the session's message object, which answers from a script unless a test
 * puts real boxes in its place.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/message_box.h"
#include "common/fixed_text.h"
#include "support/demo_teams_fixture.h"
#include "support/enter_answers.h"
#include "support/roster_items.h"
#include "support/screenshot.h"
#include "support/test_pictures.h"
#include "teams/ui/player_photos.h"

namespace huddle {
namespace {

class PlayerPhotosWindowTest : public test::DemoTeamsTest {
 protected:
  void SetUp() override {
    // The base class must run first, because teams and the records in slot 1 are used right below.
    DemoTeamsTest::SetUp();
    session.game.ScreenMode = "ROSTER";
    session.game.TeamSlot = 1;
    std::filesystem::create_directories(dir / "PlayerPhotos");
    ASSERT_TRUE(test::WritePicture(dir / "PlayerPhotos" / "Smith_John.jpg", "JPEG", QColor(200, 160, 120),
                                   "JS", 120, 150));
    ASSERT_TRUE(
        test::WritePicture(dir / "PlayerPhotos" / "Other.BMP", "BMP", QColor(90, 120, 200), "OT", 120, 150));
    // A picture type the window is expected to leave out, so PIXFile lists two files and not
    // three.
    ASSERT_TRUE(test::WritePicture(dir / "PlayerPhotos" / "Skip.png", "PNG", Qt::gray));
    for (int p = 1; p <= kRosterPlayers; ++p)
      if (Player(1, p).Team == teams[0]) own.push_back(p);
    // The tests need a player besides the chosen one and the one who leaves, hence three.
    ASSERT_GE(own.size(), 3u);
    smith = own[1];
    // The name is held in three places, the record and the two split name lists, and all are set
    // to agree. The file names made from it later depend on that.
    Player(1, smith).FullName = FixedText("Smith,John", 20);
    session.slots.SlotLastNames[1][static_cast<size_t>(smith)] = "Smith";
    session.slots.SlotFirstNames[1][static_cast<size_t>(smith)] = "John";
    session.slots.SlotRatings[1][static_cast<size_t>(smith)].PhotoFile = FixedText("Smith_John.jpg", 40);
    departed = own[2];
    // Takes him off the team while his place and his ratings stay. He is still counted in own,
    // which is why the tests expect own.size() - 1 listed players.
    Player(1, departed).Team = 255;
    w.setTeam(teams[0]);
    w.show();
  }
  std::string Photo(int p) {
    return std::string(Trim(session.slots.SlotRatings[1][static_cast<size_t>(p)].PhotoFile));
  }
  QListWidget* List(const char* name) { return w.findChild<QListWidget*>(name); }
  QPushButton* Button(const char* name) { return w.findChild<QPushButton*>(name); }
  // Gives the list row of a roster place. For a player who is not listed it returns the list's
  // size, one past the last row.
  int Row(int p) {
    const auto& listed = w.listedPlayers();
    return static_cast<int>(std::find(listed.begin(), listed.end(), p) - listed.begin());
  }

  // Constructed together with the fixture, before SetUp has prepared anything; setTeam brings in
  // the data afterwards. Being a member of the derived class, it is destroyed before the session
  // in the base.
  FBPHOTOS w{session};
  std::vector<int> own;
  int smith = 0;
  int departed = 0;
};

TEST_F(PlayerPhotosWindowTest, ListsTheTeamsPlayersByNameAndShowsAChosenPhoto) {
  EXPECT_EQ(w.windowTitle(), "Huddle Player Photos");
  EXPECT_EQ(List("PIXFile")->count(), 2);  // no PNG
  EXPECT_TRUE(Button("USECommand")->isHidden());
  const std::vector<int>& listed = w.listedPlayers();
  EXPECT_EQ(listed.size(), own.size() - 1);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), departed), 0);
  // Compares neighbours at the fixed width of 20, the same form in which the names are stored.
  for (size_t k = 1; k < listed.size(); ++k)
    EXPECT_LE(FixedText(Player(1, listed[k - 1]).FullName, 20), FixedText(Player(1, listed[k]).FullName, 20));

  w.ChoosePlayer(Row(smith));
  EXPECT_FALSE(Button("USECommand")->isHidden());
  const QString shortName = QString::fromStdString(std::string(RTrim(Player(1, smith).ShortName)));
  EXPECT_EQ(Button("USECommand")->text(), "Use Photo For " + shortName);
  EXPECT_EQ(w.findChild<QLabel*>("FileNameLabel")->text(), "Smith_John.jpg");
  EXPECT_FALSE(w.findChild<QLabel*>("LOGOImage")->pixmap().isNull());
  EXPECT_TRUE(w.findChild<QLabel*>("NoPhotoLabel")->isHidden());
  // The clicked file is previewed in AVAILImage, apart from LOGOImage, which holds the photo
  // already assigned.
  w.ClickPhotoFile("Other.BMP");
  EXPECT_FALSE(w.findChild<QLabel*>("AVAILImage")->pixmap().isNull());
  EXPECT_FALSE(test::SaveScreenshot(w, "player_photos").empty());
}

TEST_F(PlayerPhotosWindowTest, UsePhotoWaitsForAFileClick) {
  w.ChoosePlayer(Row(smith));
  // No file has been clicked yet, so the button must leave the assignment alone.
  Button("USECommand")->click();
  EXPECT_EQ(Photo(smith), "Smith_John.jpg");
  w.ClickPhotoFile("Other.BMP");
  Button("USECommand")->click();
  EXPECT_EQ(Photo(smith), "Other.BMP");
  EXPECT_FALSE(w.findChild<QLabel*>("LOGOImage")->isHidden());
  Button("DELETECOMMAND")->click();
  EXPECT_EQ(Photo(smith), "");
  EXPECT_TRUE(w.findChild<QLabel*>("LOGOImage")->isHidden());
}

// The keyboard chooses in both lists as clicks do: the highlighted player gets the highlighted
// picture.
TEST_F(PlayerPhotosWindowTest, TheKeyboardChoosesThePlayerAndThePicture) {
  // Simulated mouse and key events need a window that is really on screen, with its rows laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QListWidget* players = List("PLAYERlist");
  // Starts one row above Smith so that the Down key lands on him. If he were in the first row this
  // would be -1, which the next check rules out.
  const int above = Row(smith) - 1;
  ASSERT_GE(above, 0);
  // visualItemRect gives viewport coordinates, so the click goes to the viewport, while keys go to
  // the list itself.
  QTest::mouseClick(players->viewport(), Qt::LeftButton, {}, players->visualItemRect(players->item(above)).center());
  QTest::keyClick(players, Qt::Key_Down);
  EXPECT_EQ(session.game.PlayerIndex, smith);
  const QString shortName = QString::fromStdString(std::string(RTrim(Player(1, smith).ShortName)));
  EXPECT_EQ(Button("USECommand")->text(), "Use Photo For " + shortName);

  QListWidget* files = List("PIXFile");
  // Other.BMP must be in row 0: the click takes row 1 and the Up key then moves to it.
  ASSERT_EQ(files->item(0)->text(), "Other.BMP");
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
  QTest::keyClick(files, Qt::Key_Up);
  QTest::mouseClick(Button("USECommand"), Qt::LeftButton);
  EXPECT_EQ(Photo(smith), "Other.BMP");
  EXPECT_FALSE(test::SaveScreenshot(w, "player_photos_keyboard_choice").empty());
}

TEST_F(PlayerPhotosWindowTest, DefaultNamesAndDeleteAllReachAllSeventyFivePlaces) {
  Button("Command2")->click();
  EXPECT_EQ(Photo(smith), "Smith_John.jpg");
  // This button puts the first name in front, turning Smith_John.jpg into John_Smith.jpg. The
  // departed player must have a file name too, although the list no longer shows him.
  Button("Command3")->click();
  EXPECT_EQ(Photo(smith), "John_Smith.jpg");
  EXPECT_NE(Photo(departed), "");

  // Asked twice, with No and then Yes, so that both the kept and the cleared state are seen.
  session.quietMessages.answers = {false};
  Button("DELETEALLCommand")->click();
  EXPECT_EQ(session.quietMessages.shown.back().text, "Delete all assignments?");
  EXPECT_EQ(session.quietMessages.shown.back().title, "Delete all assignments?");
  EXPECT_EQ(Photo(smith), "John_Smith.jpg");

  session.quietMessages.answers = {true};
  Button("DELETEALLCommand")->click();
  for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_EQ(Photo(p), "") << p;
}

TEST_F(PlayerPhotosWindowTest, EnterAloneDeletesNoAssignment) {
  // Real message boxes replace the scripted ones, because the button that Enter presses exists
  // only there.
  QtMessages boxes;
  session.messages = &boxes;
  const std::string before = Photo(smith);
  // With an empty photo to begin with, the comparison at the end would prove nothing.
  ASSERT_NE(before, "");
  // Must exist before the click, since the box waits for an answer before the click returns.
  test::EnterAnswers enter("player_photos_delete_question");
  QTest::mouseClick(Button("DELETEALLCommand"), Qt::LeftButton);
  ASSERT_EQ(enter.answers.size(), 1u);
  EXPECT_EQ(enter.answers[0].text, "Delete all assignments?");
  EXPECT_TRUE(enter.answers[0].defaultIsNo);
  EXPECT_EQ(Photo(smith), before);
}

TEST_F(PlayerPhotosWindowTest, TheRosterWindowsPhotosItemListsItsTeam) {
  test::RosterItems roster(session, AddPlayerPhotosOpener);
  std::vector<int> listed;
  // The list is copied inside the callback, while the window is known to be open. The cast relies
  // on this menu item opening an FBPHOTOS.
  roster.Open("PLAYERPHOTOS",
              [&](QWidget& photos) { listed = static_cast<FBPHOTOS&>(photos).listedPlayers(); });
  EXPECT_EQ(listed.size(), own.size() - 1);
}

}  // namespace
}  // namespace huddle
