/*
 * Drives the player editor window against a league set up in a temporary folder, with one of its
 * teams held in slot 1 of the session. The tests open the window for an existing or a new player,
 * set boxes by object name, click buttons and then read the session's records to see what was
 * saved. The session also holds the scripted answers and the dice, so a test must set these before
 * the step that uses them. The last test reaches the editor through the roster window's menu
 * items, where a callback prepared beforehand plays the user.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <map>
#include <memory>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/record_io.h"
#include "common/session.h"
#include "loaded_team.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teams/ui/player_edit_openers.h"
#include "teams/ui/player_editor.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

// Roster places are counted from 1, so 0 stands for no team and no player. The session is declared
// after the folder and is therefore destroyed first, while the folder object still exists.
class PlayerEditorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    team = test::StartWithFirstTeam(session, dir.Path());
    ASSERT_NE(team, 0);
    // The loop ends at the first place whose record carries the team's number, because player
    // stops being 0 there.
    for (int p = 1; p <= kRosterPlayers && player == 0; ++p)
      if (Record(p).Team == team) player = p;
    // A fatal failure in SetUp keeps the test body from running, so the tests may index records
    // with player unchecked.
    ASSERT_NE(player, 0);
  }

  // Returns a reference into slot 1, so assigning through it changes the loaded team itself. Line
  // does the same for the statistics, where the set comes before the slot.
  PlayerRecord& Record(int p) { return session.slots.SlotPlayers[1][static_cast<size_t>(p)]; }
  StatLine& Line(int set, int p) {
    return session.slots.SlotStats[static_cast<size_t>(set)][1][static_cast<size_t>(p)];
  }
  static std::string Text(MODIFYPLAYER& w, const char* name) { return w.box(name)->text().toStdString(); }
  // Searches by the common base class, which finds radio buttons and push buttons alike. The name
  // must exist, since the result is used unchecked.
  static void Click(QWidget& w, const char* name) { w.findChild<QAbstractButton*>(name)->click(); }

  test::TempDir dir;
  Session session;
  int team = 0;
  int player = 0;
};

TEST_F(PlayerEditorWindowTest, ModifyOpeningFillsEveryBoxFromTheRealLifeLine) {
  // The two lines get different tackles, so the 17 expected in TKTEXT shows which one filled the
  // box.
  Line(kRealStats, player).Tackles = 17;
  Line(kSeasonStats, player).Tackles = 3;
  MODIFYPLAYER w(session, 1);
  w.OpenToModify(player);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Modify Player");
  EXPECT_EQ(session.game.ScreenMode, "MODIFYPLAYER");
  EXPECT_EQ(session.game.PlayerIndex, player);
  EXPECT_TRUE(w.findChild<QRadioButton*>("Option1")->isChecked());
  EXPECT_EQ(w.statSet(), kRealStats);
  EXPECT_EQ(Text(w, "STEXT"), std::string(RTrim(Record(player).ShortName)));
  EXPECT_EQ(Text(w, "TKTEXT"), "17");
  for (const char* name : {"FTEXT", "GText", "RNATTEXT", "SFTEXT", "Command2", "Command1"})
    EXPECT_NE(w.findChild<QWidget*>(name), nullptr) << name;
  // A child counts as visible only when its window is shown as well, so this check has to come
  // after show().
  EXPECT_FALSE(w.findChild<QGroupBox*>("ProjectionTools")->isVisible());
  // Its width in twips, or wider where its boxes need the room for their figures.
  EXPECT_EQ(w.width(), std::max(8700 / 15, w.minimumSizeHint().width()));
  EXPECT_FALSE(test::SaveScreenshot(w, "player_editor_modify").empty());
}

TEST_F(PlayerEditorWindowTest, CreateOpeningResetsTheBoxesAfterAModify) {
  // A value that differs from an empty box, so that the reset done by OpenToCreate can be seen in
  // CURRENTINJURY.
  Record(player).Injury = 5;
  MODIFYPLAYER w(session, 1);
  w.OpenToModify(player);
  EXPECT_EQ(Text(w, "CURRENTINJURY"), "5");
  w.OpenToCreate();
  w.show();
  EXPECT_EQ(w.windowTitle(), "Create A New Player");
  EXPECT_EQ(session.game.ScreenMode, "ADDPLAYER");
  EXPECT_EQ(Text(w, "CURRENTINJURY"), "");
  EXPECT_EQ(Text(w, "FTEXT"), "");
  EXPECT_EQ(Text(w, "KOAVTEXT"), "55");
  EXPECT_EQ(Text(w, "SALARYTEXT"), "100");
  EXPECT_FALSE(test::SaveScreenshot(w, "player_editor_create").empty());

  w.box("FTEXT")->setText("Newman, Neil");
  w.box("STEXT")->setText("Newman");
  w.box("POTEXT")->setText("WR");
  w.box("GText")->setText("4");
  // A new player has nothing to reload: the line choice keeps the boxes and names the line saved.
  Click(w, "Option2");
  EXPECT_EQ(Text(w, "FTEXT"), "Newman, Neil");
  EXPECT_EQ(w.statSet(), kSeasonStats);
  Click(w, "Command2");
  EXPECT_FALSE(w.isVisible());
  // The editor picks the new player's place, and the test learns it from PlayerIndex after the
  // save.
  const int place = session.game.PlayerIndex;
  EXPECT_EQ(Record(place).Team, team);
  EXPECT_EQ(RTrim(Record(place).ShortName), "Newman");
  EXPECT_EQ(Record(place).Injury, 0);
  EXPECT_EQ(Line(kSeasonStats, place).Games, 4);
  // The player opened earlier in the same window keeps his injury, so the new one was not written
  // over him.
  EXPECT_EQ(Record(player).Injury, 5);
}

TEST_F(PlayerEditorWindowTest, SwitchingTheLineRefillsEveryBoxAndSaveWritesThatLine) {
  Line(kRealStats, player).RushAttempts = 150;
  Line(kSeasonStats, player).RushAttempts = 12;
  MODIFYPLAYER w(session, 1);
  w.OpenToModify(player);
  w.show();
  // Taken before the box is overwritten, to prove below that switching the line reloads the stored
  // name and drops the typed one.
  const std::string name = Text(w, "FTEXT");
  w.box("FTEXT")->setText("Changed, Name");
  w.box("RNATTEXT")->setText("999");
  Click(w, "Option2");
  EXPECT_EQ(w.statSet(), kSeasonStats);
  EXPECT_EQ(Text(w, "FTEXT"), name);
  EXPECT_EQ(Text(w, "RNATTEXT"), "12");
  w.box("RNATTEXT")->setText("14");
  Click(w, "Command2");
  // On failure the collected messages are printed, which tells why a save was refused.
  EXPECT_FALSE(w.isVisible()) << ::testing::PrintToString(session.quietMessages.Texts());
  EXPECT_EQ(Line(kSeasonStats, player).RushAttempts, 14);
  EXPECT_EQ(Line(kRealStats, player).RushAttempts, 150);
  // The window is closed by now, but its buttons still react. Going back to the first line shows
  // 150, untouched by the 14 saved in the other.
  Click(w, "Option1");
  EXPECT_EQ(Text(w, "RNATTEXT"), "150");
}

TEST_F(PlayerEditorWindowTest, RefusedSaveStaysOpenWithTheRewrittenBoxes) {
  MODIFYPLAYER w(session, 1);
  w.OpenToModify(player);
  w.show();
  // Two things happen in one save: with QB as position the 6 in BKRTEXT is rewritten to 0, and the
  // empty full name then stops the save. The rewritten box stays on screen although nothing was
  // accepted.
  w.box("POTEXT")->setText("QB");
  w.box("BKRTEXT")->setText("6");
  w.box("FTEXT")->setText("");
  Click(w, "Command2");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(Text(w, "BKRTEXT"), "0");
  ASSERT_EQ(session.quietMessages.shown.size(), 1u);
  EXPECT_EQ(session.quietMessages.shown[0].text, "A Full Name Must Be Entered");
  EXPECT_EQ(session.quietMessages.shown[0].title, "Data entry error!");
}

TEST_F(PlayerEditorWindowTest, NoToExitWithoutSavingKeepsEveryBox) {
  // Runs the same steps for both ways out: Command1 first, then closing the window itself.
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    // The packed bytes cover the whole record, so a change to any packed field would show, not
    // just one to the two boxes typed in.
    const auto before = PackRecord(Record(player));
    MODIFYPLAYER w(session, 1);
    w.OpenToModify(player);
    w.show();
    w.box("STEXT")->setText("Typed");
    w.box("TKTEXT")->setText("42");
    // The session outlives each pass, so the message of the previous pass has to go before the
    // count of 1 below can hold.
    session.quietMessages.shown.clear();
    // Answers are used in order: the first attempt to leave gets No and the second gets Yes.
    session.quietMessages.answers = {false, true};
    auto leave = [&] {
      if (closeBox)
        w.close();
      else
        Click(w, "Command1");
    };
    leave();
    ASSERT_EQ(session.quietMessages.shown.size(), 1u);
    EXPECT_EQ(session.quietMessages.shown[0].text, "Exit without saving?");
    EXPECT_EQ(session.quietMessages.shown[0].title, "Exit without saving?");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Text(w, "STEXT"), "Typed");
    EXPECT_EQ(Text(w, "TKTEXT"), "42");
    leave();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(PackRecord(Record(player)), before);
  }
}

TEST_F(PlayerEditorWindowTest, ProjectionToolsFollowTheDeveloperFlag) {
  session.DeveloperToolsShown = "Y";
  auto dice = std::make_unique<ScriptedDice>(std::initializer_list<double>{0.2, 0.5, 0.9});
  // The reference must be taken before the move, which leaves dice null. It stays valid because
  // the session keeps the same object alive.
  ScriptedDice& scripted = *dice;
  session.dice = std::move(dice);
  MODIFYPLAYER w(session, 1);
  w.OpenToModify(player);
  w.show();
  EXPECT_TRUE(w.findChild<QGroupBox*>("ProjectionTools")->isVisible());
  // With the tools shown the base width is 11500 / 15 = 766 pixels in integer division, against
  // 580 without them.
  EXPECT_EQ(w.width(), std::max(11500 / 15, w.minimumSizeHint().width()));  // twips, 15 to a pixel
  // The map is ordered by the addresses of the literals, so the boxes are filled in no fixed
  // order. That does no harm, as each box is set once and the button is clicked afterwards.
  for (const auto& [name, text] : std::map<const char*, const char*>{{"RNATTEXT", "100"},
                                                                     {"RNYDTEXT", "450"},
                                                                     {"RNTDTEXT", "3"},
                                                                     {"FMNOTEXT", "2"},
                                                                     {"RNLGTEXT", "31"},
                                                                     {"PASKTEXT", ""},
                                                                     {"CANOTEXT", ""},
                                                                     {"PRNOTEXT", ""},
                                                                     {"KRNOTEXT", ""}})
    w.box(name)->setText(text);
  // The large figures grow by a tenth: 100 to 110 and 450 to 495. A tenth more of 3 and 2 would be
  // 3.3 and 2.2, yet 3 and 3 are expected, so plain rounding does not explain the small ones; the
  // scripted draws make the result repeatable.
  Click(w, "AddCommand0");
  EXPECT_EQ(Text(w, "RNATTEXT"), "110");
  EXPECT_EQ(Text(w, "RNYDTEXT"), "495");
  EXPECT_EQ(Text(w, "RNTDTEXT"), "3");
  EXPECT_EQ(Text(w, "FMNOTEXT"), "3");
  EXPECT_EQ(Text(w, "RNLGTEXT"), "31");
  // All three draws must have been used, so a change in how many the button takes fails here.
  EXPECT_EQ(scripted.Remaining(), 0u);
  EXPECT_FALSE(test::SaveScreenshot(w, "player_editor_projection").empty());

  // The flag is read again at each opening, so the same window loses the tools without being
  // rebuilt.
  session.DeveloperToolsShown = "N";
  w.OpenToModify(player);
  EXPECT_FALSE(w.findChild<QGroupBox*>("ProjectionTools")->isVisible());
}

TEST_F(PlayerEditorWindowTest, RosterWindowItemsOpenTheEditor) {
  RosterOpeners openers;
  // The openers are needed to construct the roster window, yet they need that window themselves.
  // The lambda reads this pointer only when called, so it may be filled in after construction.
  RosterWindow* roster = nullptr;
  AddPlayerEditingOpeners(openers, session, [&roster] { return roster; });
  RosterWindow w(session, 1, openers);
  roster = &w;
  w.show();
  auto* create = w.findChild<QAction*>("CREATEPLAYER");
  auto* modify = w.findChild<QAction*>("MODIFYPLAYERMENU");
  ASSERT_TRUE(create->isEnabled());
  ASSERT_TRUE(modify->isEnabled());

  std::string caption;
  // The callback has to be in place before the trigger, which does not return until the modal
  // editor is left. The answer Yes lets Command1 close it.
  test::OnNextModal([&](QWidget& editor) {
    caption = editor.windowTitle().toStdString();
    session.quietMessages.answers = {true};
    editor.findChild<QPushButton*>("Command1")->click();
  });
  create->trigger();
  EXPECT_EQ(caption, "Create A New Player");

  // Modify needs a chosen player, and opens on the chosen grid row.
  modify->trigger();
  ASSERT_EQ(session.quietMessages.shown.size(), 2u);  // the question of the Cancel above, then this
  EXPECT_EQ(session.quietMessages.shown[1].text, "You must first select a player to modify");
  EXPECT_EQ(session.quietMessages.shown[1].title, "Modify Player");
  // Emits the grid's signal directly instead of simulating a mouse click; the third row becomes
  // the chosen player.
  Q_EMIT w.grid()->clicked(w.grid()->model()->index(2, 0));
  const int chosen = w.selectedPlayer();
  ASSERT_NE(chosen, 0);
  std::string shortName;
  test::OnNextModal([&](QWidget& editor) {
    caption = editor.windowTitle().toStdString();
    shortName = editor.findChild<QLineEdit*>("STEXT")->text().toStdString();
    editor.findChild<QLineEdit*>("CURRENTINJURY")->setText("2");
    editor.findChild<QPushButton*>("Command2")->click();
  });
  modify->trigger();
  EXPECT_EQ(caption, "Modify Player");
  EXPECT_EQ(shortName, std::string(RTrim(Record(chosen).ShortName)));
  EXPECT_EQ(Record(chosen).Injury, 2);
  // One editor, kept between openings.
  EXPECT_EQ(w.findChildren<MODIFYPLAYER*>().size(), 1u);
}

}  // namespace
}  // namespace huddle
