/*
 * Composes a play's show from a prepared session, presents it on real panels and checks what the
 * panels, the sound player and the waiter were given. The dice are scripted, sounds are recorded
 * by name and pauses are recorded without waiting, so timing is compared as plain numbers. The
 * cases start from one touchdown run and change only the fields they are about: wrapping, display
 * location, replay, quick play or the odds grid.
 */
#include "narration/ui/pbp_panels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "common/dice.h"
#include "common/session.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "narration/narration_show.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

// The panels of the game window side by side, a session whose home side (human) has the ball on
// a 23-line touchdown run, and a recording sound player and instant waiter.
struct PresenterFixture {
  // Builds the panels first, since the presenter is handed pointers to them, then fills in the
  // session. Tests may still change the session, the window's size or the dice before they call
  // Show.
  PresenterFixture() {
    window.resize(900, 420);
    auto* layout = new QHBoxLayout(&window);
    pbp = new PbpPanel(&window);
    auto* right = new QVBoxLayout();
    cover = new CoverPanel(&window);
    analysis = new AnalysisPanel(&window);
    injury = new InjuryPanel(&window);
    layout->addWidget(pbp, 3);
    right->addWidget(cover, 1);
    right->addWidget(analysis, 1);
    right->addWidget(injury);
    layout->addLayout(right, 2);
    injury->hide();
    presenter = std::make_unique<PlayShowPresenter>(
        PlayShowPresenter::Panels{pbp, cover, analysis, injury, nullptr, nullptr, &window}, sound, waiter);

    auto scripted = std::make_unique<ScriptedDice>();
    // The session owns the dice; this plain pointer lets tests add rolls afterwards and stays good
    // while showDice is not replaced.
    dice = scripted.get();
    session.showDice = std::move(scripted);
    session.slots.SlotTeams[1].City = "Lakeport";
    session.slots.SlotTeams[2].City = "Rivertown";
    session.slots.SlotTeamMisc[2].FightSong = "Otters March";
    session.slots.SlotTeamMisc[2].HomeForeColor = 0x00ffffff;  // white on dark green (0x00BBGGRR)
    session.slots.SlotTeamMisc[2].HomeBackColor = 0x00205010;
    session.tables.DefenseFormationNames[1] = "4-3 Normal";
    SetupRecord& setup = session.setup.ProgramSetup;
    setup.PbpTeamColors = 1;
    setup.PbpSoundEffects = 1;
    setup.TouchdownFightSongs = 1;
    setup.PbpSpeedSetting = 7;
    setup.PbpPause = 5;
    setup.PbpFontSize = 2;
    Game& g = session.game;
    // Sides count from 1, so entry 0 is a blank: side 1 is the computer's and side 2, which has
    // the ball, the human's.
    g.SideController = {"", "C", "H"};
    g.OffenseSide = 2;
    g.DefenseSide = 1;
    g.Quarter = 3;
    g.QuarterClock = 400;
    g.FilmPlayCount = 1;
    g.PlayKind = 1;
    g.DefenseFormation = 1;
    g.DefenseCall = "RUN";
    g.YardsToGoal = 55;
    g.YardsGained = 55;
    g.Touchdown = "Y";
    g.FlagRevealLine = 3;
    g.PbpLines.assign(24, "");
    const char* words[] = {"Handoff to Ortega", "up the middle", "breaks a tackle", "cuts outside", "at the 40"};
    for (int n = 1; n <= 23; ++n) g.PbpLines[static_cast<size_t>(n)] = std::string(words[n % 5]) + " (" + std::to_string(n) + ")";
    g.PbpLineCount = 23;
    g.LineSound[1] = 3;
    dice->PushRoll(2, 8);  // "KVN block 2.wav"
  }
  // Runs one show in the order it needs: composing draws the dice and settles what will be shown,
  // presenting plays it on the panels, and finishing updates the session afterwards.
  void Show() {
    const PlayShow show = ComposePlayShow(session, *session.showDice);
    presenter->Present(session, show);
    FinishPlayShow(session);
  }

  // Members are destroyed in reverse order, so the presenter goes before the waiter, the sound
  // player and the window. The panels are the window's children and are deleted with it, which is
  // why plain pointers are enough.
  QWidget window;
  PbpPanel* pbp = nullptr;
  CoverPanel* cover = nullptr;
  AnalysisPanel* analysis = nullptr;
  InjuryPanel* injury = nullptr;
  RecordingSoundPlayer sound;
  InstantWaiter waiter;
  std::unique_ptr<PlayShowPresenter> presenter;
  Session session;
  ScriptedDice* dice = nullptr;
};

TEST(PlayShowPresenter, ShowsALongHomeTouchdownInTeamColours) {
  PresenterFixture f;
  f.session.game.InjuryNote = "Ortega(RIV-2)";
  f.window.show();
  f.Show();
  EXPECT_EQ(f.pbp->Line(0)->text(), "up the middle (1)");
  EXPECT_EQ(f.pbp->Line(19)->text(), "cuts outside (23)");
  EXPECT_TRUE(f.pbp->Flag()->isVisible());
  EXPECT_EQ(f.pbp->Flag()->y(), f.pbp->Line(3)->y()) << "the flag stands on the line after line 3";
  EXPECT_EQ(f.pbp->DefenseLabel()->text().toStdString(), " 4-3 Normal  'RUN'  n-zone");
  EXPECT_EQ(f.pbp->Line(0)->font().pointSize(), 10);
  // The team colour is stored blue first, so 0x00205010 is red 0x10, green 0x50 and blue 0x20.
  EXPECT_EQ(f.pbp->palette().color(QPalette::Window), QColor(0x10, 0x50, 0x20));
  EXPECT_EQ(f.sound.played, (std::vector<std::string>{"KVN block 2.wav", "KVN cheer 5.wav", "Otters March.wav"}));
  // 0.25 x speed before the lines, speed / 14 after each of the 23 lines, 0.4 x pause after the
  // show and half a second after a touchdown.
  ASSERT_EQ(f.waiter.pauses.size(), 1u + 23u + 2u);
  // With speed 7 and pause 5 this is 0.25 x 7 = 1.75, then 7 / 14 = 0.5 and 0.4 x 5 = 2.0. The
  // line pauses fill entries 1 to 23, so the two closing ones are 24 and 25.
  EXPECT_DOUBLE_EQ(f.waiter.pauses.front(), 1.75);
  EXPECT_DOUBLE_EQ(f.waiter.pauses[1], 0.5);
  EXPECT_DOUBLE_EQ(f.waiter.pauses[24], 2.0);
  EXPECT_DOUBLE_EQ(f.waiter.pauses[25], 0.5);
  EXPECT_FALSE(f.cover->isVisible()) << "the cover comes down after the show";
  EXPECT_TRUE(f.injury->isVisible());
  EXPECT_EQ(f.injury->Note()->text(), "Ortega(RIV-2)");
  EXPECT_EQ(f.session.game.ShowingPlay, 0);
  // Raised again only so that the screenshot has the cover in it.
  f.cover->show();
  test::SaveScreenshot(f.window, "play_by_play_panels");
}

// The panel's lines wrap where they are wider than the panel. A wrapped line gets its rows at
// once (the show lets no events through between its lines), lines never lie over each other or
// below the room the window leaves them, and when they need more height than the panel has, the
// oldest give way so the newest stays in sight; the flag goes with its line.
TEST(PlayShowPresenter, WrappedLinesGetTheirRowsAndTheNewestStaysInSight) {
  struct Case {
    const char* name;      // also the screenshot's
    const char* tail;      // added to every line
    int footRoom;          // the panel's foot kept for the window's buttons
    bool oldestGiveWay;
  };
  const Case cases[] = {
      {"short_lines", "", 0, false},
      {"a_few_wrapped_lines", "", 0, false},
      {"every_line_wrapped", " and is brought down near the sideline by two men", 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PresenterFixture f;
    // Narrower than the fixture's 900, so that long lines have to wrap.
    f.window.resize(600, 420);
    Game& g = f.session.game;
    for (int n = 1; n <= 23; ++n) g.PbpLines[static_cast<size_t>(n)] += c.tail;
    if (std::string(c.name) == "a_few_wrapped_lines") {
      g.PbpLines[6] = "Ortega pulled down by the ankle at the line of scrimmage by Paddmar (6)";
      g.PbpLines[9] = "he breaks a tackle, spins away from another and cuts back inside (9)";
    }
    f.window.show();
    // Set before the show, because the lines are laid out while it runs.
    f.pbp->SetFootRoom(c.footRoom);
    f.Show();

    // The part of the panel that lines with text may use: its contents less the strip kept for the
    // buttons.
    const QRect room = f.pbp->contentsRect().adjusted(0, 0, 0, -c.footRoom);
    QLabel* newest = f.pbp->Line(19);
    EXPECT_TRUE(newest->text().startsWith("cuts outside (23)"));
    EXPECT_TRUE(newest->isVisible());
    // The walk goes down the rows, keeping the first visible one and the bottom edge of whatever
    // stands above. It begins under the defence label, so the first line may not cover that
    // either.
    int first = -1;
    int below = f.pbp->DefenseLabel()->geometry().bottom();
    for (int row = 0; row < PbpPanel::kLineLabels; ++row) {
      QLabel* line = f.pbp->Line(row);
      if (!line->isVisible()) {
        // A hidden row is allowed above the first visible one, where old lines gave way, and from
        // row 20 on. Anywhere else it would be a gap.
        EXPECT_TRUE(first < 0 || row >= 20) << row << ": the lines shown run on without a gap";
        continue;
      }
      if (first < 0) first = row;
      const QRect r = line->geometry();
      // heightForWidth is the height the wrapped text needs at the label's present width; anything
      // less would cut off a row.
      EXPECT_GE(r.height(), line->heightForWidth(r.width())) << row << " " << line->text().toStdString();
      // QRect's bottom is the last row of pixels inside the rectangle, so the next line must start
      // strictly below it.
      EXPECT_GT(r.top(), below) << row << ": lies over the line above";
      if (!line->text().isEmpty()) {
        EXPECT_LE(r.bottom(), room.bottom()) << row;
      }
      below = r.bottom();
    }
    // A first visible row above 0 means that the oldest lines were hidden, which only the case
    // with every line wrapped and foot room kept should need.
    EXPECT_EQ(first > 0, c.oldestGiveWay) << first;
    // The flag stands on the line after line 3, when that line is still in sight.
    EXPECT_EQ(f.pbp->Flag()->isVisible(), f.pbp->Line(3)->isVisible());
    if (f.pbp->Flag()->isVisible()) {
      EXPECT_EQ(f.pbp->Flag()->y(), f.pbp->Line(3)->y());
    }
    EXPECT_FALSE(test::SaveScreenshot(f.window, std::string("play_by_play_") + c.name).empty());
  }
}

TEST(PlayShowPresenter, LinesOverThePlayCallsAndAReplay) {
  PresenterFixture f;
  f.session.setup.ProgramSetup.PbpDisplayLocation = 1;
  f.session.game.PbpLineCount = 4;
  f.session.game.Touchdown = "N";
  // Six yards fall short of the 40 that the scripted roll asks for.
  f.session.game.YardsGained = 6;
  f.dice->PushRoll(20, 20);  // the crowd's long-gain draw: 40 yards needed
  f.window.show();
  f.Show();
  EXPECT_EQ(f.pbp->Line(0)->text(), "") << "location 1 writes the lines over the play calls only";
  EXPECT_EQ(f.cover->Printed(), " up the middle (1)\n breaks a tackle (2)\n cuts outside (3)\n at the 40 (4)");

  f.session.game.ReplayingHistory = "Y";
  f.session.game.PlayHistoryIndex = 1;
  // Both recorders still hold the first show; emptied, they tell what the replay alone does.
  f.sound.played.clear();
  f.waiter.pauses.clear();
  f.Show();
  EXPECT_EQ(f.pbp->DefenseLabel()->text(), "Replay..");
  // A replay writes its lines on the panel although the display location is still 1.
  EXPECT_EQ(f.pbp->Line(3)->text(), "at the 40 (4)");
  EXPECT_EQ(f.pbp->Line(4)->text(), "");
  EXPECT_EQ(f.pbp->Line(6)->text(), ".....");
  EXPECT_TRUE(f.sound.played.empty());
  for (double pause : f.waiter.pauses) EXPECT_EQ(pause, 0.0);
  // One live show and one replay leave a single play in the history, so replaying does not add it
  // again.
  EXPECT_EQ(f.session.game.PlayHistoryCount, 1);
}

TEST(PlayShowPresenter, QuickPlayOnlyRaisesTheCover) {
  PresenterFixture f;
  f.session.game.QuickPlayMode = "Y";
  // Old text is put in a row and the cover hidden, so that clearing the one and raising the other
  // can be seen.
  f.pbp->Line(2)->setText("old");
  f.window.show();
  f.cover->hide();
  f.Show();
  EXPECT_EQ(f.pbp->Line(2)->text(), "");
  EXPECT_TRUE(f.cover->isVisible());
  EXPECT_EQ(f.cover->Caption()->text(), "Viewing play..");
  EXPECT_FALSE(f.cover->BoxButton()->isVisible());
  EXPECT_TRUE(f.sound.played.empty());
  EXPECT_TRUE(f.waiter.pauses.empty());
}

TEST(PlayShowPresenter, OddsGridOfARun) {
  PresenterFixture f;
  Game& g = f.session.game;
  // Entry 0 of the history lists is unused; entry 1 is the play being shown.
  g.PlayHistoryKind = {0, 1};
  g.PlayHistoryRunAverage = {0, 4.25};
  g.PlayHistoryGainPct = {0, 61};
  g.PlayHistoryLongGain = {0, 12};
  g.PlayHistoryFumblePct = {0, 1.5};
  g.PlayHistoryFirstDownPct = {0, 34};
  f.window.show();
  f.Show();
  QTableWidget* grid = f.analysis->Grid();
  EXPECT_EQ(grid->item(0, 0)->text(), "      Average");
  // Figures have one decimal and are padded to four characters. 4.25 is exact in binary, so 4.3
  // shows that a half is rounded up; rounding halves to even would give 4.2.
  EXPECT_EQ(grid->item(0, 1)->text(), " 4.3");
  EXPECT_EQ(grid->item(1, 1)->text(), "61.0");
  EXPECT_EQ(grid->item(3, 1)->text(), " 1.5");
  EXPECT_EQ(grid->item(5, 0)->text(), "  First Down%");
  EXPECT_GT(grid->rowHeight(0), grid->rowHeight(4)) << "row 4 is a thin separator";
}

}  // namespace
}  // namespace huddle
