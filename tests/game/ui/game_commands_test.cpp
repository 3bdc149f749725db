// The game window's menus, play clock, timeouts, pace caption, message panel, info panel, inset
// lineups, ticker and the query on closing.

#include "game/ui/game_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/ui/sound_player.h"
#include "game/driver_fixture.h"
#include "game/play_clock.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/ticker_form.h"
#include "league/schedule.h"
#include "narration/ui/pbp_panels.h"
#include "season/report_output.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// The game window over the driver fixture's stand-in game: both sides human, side 1 calling its
// offence, the play clock on with the default choices, messages scripted.
struct WindowGame : test::DriverGame {
  test::TempDir folder;
  QuietMessages messages;
  // Declared after folder and messages, so it is destroyed before them, and the session in the
  // base class outlives all three. The two references below are bound from this form, so they have
  // to stay beneath it.
  GAMEFORM form{*session};
  GameCommands& commands = *GameCommandsOf(form);
  GameWindowHooks& window = *GameWindowHooksOf(form);

  WindowGame() {
    // From here questions and notices are recorded in messages.shown and answered from
    // messages.answers, so a test queues its answers before it triggers the question.
    session->messages = &messages;
    session->setup.ProgramFolder = folder.Path();
    session->setup.LeagueFolder = folder.Path();
    Humans("H", "H");
    Waits("OFFENSE");
    g.GameInProgress = "Y";
    g.QuarterClock = 600;
    session->setup.ProgramSetup.UsePlayClock = 1;
    // The clock starts five seconds above these choices: 30 gives the offence :35 and 15 gives the
    // defence :20. The tick counts in the tests below are worked out from those two starts.
    session->setup.ProgramSetup.OffensePlayClockIndex = 30;
    session->setup.ProgramSetup.DefensePlayClockIndex = 15;
    session->setup.ProgramSetup.ReportStyle = 9;  // reports are written, not shown
    slots.SlotTeams[1].City = "Chicago";
    slots.SlotTeams[2].City = "Green Bay";
    // Hands the fixture's scripted steps to the form. A test that wants a different step sets it
    // on form.engine() after construction, as the delay test does with RunScrimmagePlay.
    form.engine() = engine;
    // The window takes ownership of the player. A test that needs its counters gets it back
    // through window.sound() and a cast to RecordingSoundPlayer.
    window.SetSoundPlayer(std::make_unique<RecordingSoundPlayer>());
    // Points into the form, so calls through the session's hooks reach the real window for as long
    // as the form lives.
    session->hooks = &window;
  }
  QLabel& Clock() { return *commands.playClockLabel(); }
  // Calls the tick handler directly, one call for each second of play clock, so a test covers 35
  // seconds without waiting and does not depend on the event loop to fire the real timer.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) commands.TickPlayClock();
  }
};

// Built on a bare session, with no teams loaded and no main window, so the last two menus keep
// their general captions and the internet items have no controller to reach.
TEST(GameCommands, TheMenusCarryTheirItems) {
  Session session;
  GAMEFORM form(session);
  GameCommands& commands = *GameCommandsOf(form);
  const char* items[] = {"BoxScoreMenu",    "PlayByPlayMenu",      "ScoutMenu1",
                         "ScoutMenu2",      "InjuriesMenu",        "UsageMenu1",
                         "UsageMenu2",      "GamePreferencesMenu", "AudiblesMenu",
                         "MatchUpsMenu",    "PlayClockOff",        "ResetDisplayMenu",
                         "ChatDuringGame",  "LiveGameReportsMenu", "InternetSetupMenu",
                         "AddressBookMenu", "VerifyTeamDataMenu",  "DisconnectMenu"};
  for (const char* name : items) ASSERT_NE(commands.item(name), nullptr) << name;
  EXPECT_EQ(commands.item("PlayClockOff")->text(), "Pause Clock");
  // No handler for these two; without the main window's internet controller its items are off.
  EXPECT_FALSE(commands.item("AudiblesMenu")->isEnabled());
  EXPECT_FALSE(commands.item("LiveGameReportsMenu")->isEnabled());
  EXPECT_FALSE(commands.item("ChatDuringGame")->isEnabled());
  EXPECT_TRUE(commands.item("BoxScoreMenu")->isEnabled());
  QStringList menus;
  for (QAction* a : form.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&Reports", "&Options", "&Internet", "Visitor Lineup", "Home Lineup"}));
  // The timer already runs once the form is built; StartPlayClock has not been called here.
  EXPECT_EQ(commands.timer()->interval(), 1000);
  EXPECT_TRUE(commands.timer()->isActive());
}

// Traces the full count from :35. 26 ticks leave 9, shown with a leading zero; 8 more leave 1 and
// no play yet; the 35th tick reaches zero and runs the play once, with DELAY as the call.
TEST(GameCommands, ThePlayClockCountsDownAndChargesTheOffenceADelay) {
  WindowGame t;
  std::string callAtSnap;
  // The call is copied while the play is being run, because the game may have changed PlayCall by
  // the time Ticks returns. The fixture's own Scrimmage() still has to run, since the test reads
  // its scrimmages count.
  t.form.engine().RunScrimmagePlay = [&](Session& s) {
    callAtSnap = s.game.PlayCall;
    t.Scrimmage();
  };
  t.commands.StartPlayClock();
  // isHidden() is asked instead of isVisible(): the form is never shown in this test, and a child
  // of an unshown window is not visible even when it has not been hidden.
  EXPECT_FALSE(t.Clock().isHidden());
  EXPECT_EQ(t.Clock().text(), ":35");
  t.Ticks(26);
  EXPECT_EQ(t.Clock().text(), ":09");
  t.Ticks(8);
  EXPECT_EQ(t.scrimmages, 0);
  t.Ticks(1);
  EXPECT_EQ(t.scrimmages, 1);
  EXPECT_EQ(callAtSnap, "DELAY");
}

TEST(GameCommands, TheMatchupWindowMirrorsTheClockUntilItsLastTenSeconds) {
  WindowGame t;
  std::vector<std::pair<QString, int>> mirrored;
  QString opening;
  t.commands.seams.MatchupClock = [&](const QString& text, int seconds) {
    mirrored.emplace_back(text, seconds);
  };
  // Stands in for the window and runs inside MatchCommand, so the six ticks fall before
  // MatchCommand returns, while the clock is still being mirrored.
  t.commands.seams.OpenMatchups = [&](const QString& clock) {
    opening = clock;
    t.Ticks(6);  // the timer runs while the window is up
  };
  t.commands.StartPlayClock();
  t.Ticks(20);
  t.commands.MatchCommand();
  EXPECT_EQ(opening, ":15");
  // 35 less 20 ticks opens the window at 15. The six ticks inside it give 14, 13, 12, 11, 10 and
  // 9; the first five are mirrored and the step to 9 is not.
  ASSERT_EQ(mirrored.size(), 5U);
  EXPECT_EQ(mirrored.front(), std::make_pair(QString(":14"), 14));
  EXPECT_EQ(mirrored.back(), std::make_pair(QString(":10"), 10));
  // In the last nine seconds the command is refused.
  EXPECT_EQ(t.g.PlayClockSeconds, 9);
  // A marker the seam would overwrite if it ran again, so an unchanged value proves the refusal.
  opening = "not opened";
  t.commands.MatchCommand();
  EXPECT_EQ(opening, "not opened");
  EXPECT_EQ(mirrored.size(), 5U);
}

TEST(GameCommands, ThePausedClockAndThePenaltyWindowStopTheCount) {
  WindowGame t;
  t.commands.StartPlayClock();
  t.commands.item("PlayClockOff")->trigger();
  t.Ticks(3);
  EXPECT_EQ(t.g.PlayClockSeconds, 35);
  // Starting the clock again also lifts the pause. If it did not, the count would still stand at
  // 35 at the end of the test instead of 32.
  t.commands.StartPlayClock();
  // An open referee window holds the count without resetting it; once the flag is cleared the
  // ticks carry on from 35.
  t.g.RefereeWindowOpen = 1;
  t.Ticks(3);
  EXPECT_EQ(t.g.PlayClockSeconds, 35);
  t.g.RefereeWindowOpen = 0;
  t.Ticks(3);
  EXPECT_EQ(t.g.PlayClockSeconds, 32);
}

TEST(GameCommands, TheDefenceRunningOutCommitsThroughTheCallBoxSeam) {
  WindowGame t;
  // Set before StartPlayClock, which picks the defence's choice, and so :20, from the phase.
  t.g.PlayPhase = "DEFENSE";
  int commits = 0;
  t.commands.seams.CommitDefenseCall = [&] { ++commits; };
  int paceHides = 0;
  t.commands.seams.HidePaceWindow = [&] { ++paceHides; };
  t.commands.StartPlayClock();
  EXPECT_EQ(t.Clock().text(), ":20");
  t.Ticks(20);
  // With the defence to call, zero goes to the call box's seam. Both counts must be exactly one
  // over the start and all 20 ticks.
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(paceHides, 1);
}

TEST(GameCommands, TimeoutButtons) {
  struct Case {
    const char* what;
    const char* phase;
    int button;
    bool answer;
    int visitorLeft;
    // Null means that no message may appear; the queued answer is then left unused.
    const char* shown;
  };
  // Each row checks side 1's timeouts, which start at 3. Side 1 has the ball, so the third row
  // presses the other button and still takes side 1 from 3 to 2.
  const Case cases[] = {
      {"refused at a kickoff", "KICKOFF", 1, true, 3, nullptr},
      {"No keeps the timeout", "OFFENSE", 1, false, 3, "Chicago call timeout?"},
      {"the defence's button charges the offence", "OFFENSE", 2, true, 2, "Chicago call timeout?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each row, so that a timeout spent or an answer left over cannot affect the
    // next one.
    WindowGame t;
    t.g.PlayPhase = c.phase;
    t.messages.answers.push_back(c.answer);
    t.form.findChild<QPushButton*>(c.button == 1 ? "OffenseTimeoutCommand" : "DefenseTimeoutCommand")
        ->click();
    EXPECT_EQ(t.g.TimeoutsLeft[1], c.visitorLeft);
    if (c.shown == nullptr) {
      EXPECT_TRUE(t.messages.shown.empty());
    } else {
      ASSERT_EQ(t.messages.shown.size(), 1U);
      EXPECT_EQ(t.messages.shown[0].text, c.shown);
      EXPECT_EQ(t.messages.shown[0].title, "Timeout?");
    }
  }
  WindowGame t;
  // With none left the yes-or-no question is skipped: the single message is the notice.
  t.g.TimeoutsLeft[1] = 0;
  t.commands.TimeoutClicked(1);
  ASSERT_EQ(t.messages.shown.size(), 1U);
  EXPECT_EQ(t.messages.shown[0].text, "No timeouts remaining for Chicago");
  EXPECT_EQ(t.messages.shown[0].title, "No timeouts remaining!");
}

TEST(GameCommands, ThePaceCaptionCycles) {
  WindowGame t;
  QLabel& pace = *t.commands.paceLabel();
  const char* captions[] = {"Hurry Up!", "Slow Pace", "Normal Pace"};
  const QColor colours[] = {Qt::red, Qt::blue, Qt::black};
  // The clicks share one window, since each caption follows from the one before it; a new window
  // for each click would show the first caption three times.
  for (size_t i = 0; i < 3; ++i) {
    t.commands.PaceLabelClicked();
    EXPECT_EQ(pace.text(), captions[i]);
    EXPECT_EQ(pace.palette().color(QPalette::WindowText), colours[i]);
  }
}

TEST(GameCommands, ReportsOfTheGameSoFar) {
  WindowGame t;
  t.session->league.LeagueRules.QuarterMinutes = 15;
  // 15 minutes of 60 seconds is 900, a quarter with nothing played, which is how the two views are
  // made to see a game before its first snap.
  t.g.QuarterClock = 900;
  const std::filesystem::path file = ReportFilePath(t.session->setup);
  // Clears any earlier report, so that the file's absence after the two calls means something. A
  // file that is not there is no error for remove().
  std::filesystem::remove(file);
  t.commands.BoxScoreView();
  t.commands.PbpView();
  EXPECT_FALSE(std::filesystem::exists(file));  // nothing before the first snap
  t.slots.SlotFirstNames[1][4] = "Walter";
  t.slots.SlotLastNames[1][4] = "Payton";
  t.slots.SlotTeams[1].Abbreviation = "CHI";
  t.slots.SlotPlayers[1][4].Injury = 3;
  // Unlike the two views above, the injury report is written with the clock still at 900.
  t.commands.item("InjuriesMenu")->trigger();
  std::ifstream in(file);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // The 33 characters are the whole heading, and the 26 below run through "3 games", taken from
  // Injury = 3. What follows on either line is left unchecked.
  EXPECT_EQ(first.substr(0, 33), "Chicago @ Green Bay Injury Report");
  EXPECT_EQ(second.substr(0, 26), "Walter Payton (CHI)3 games");
  // Closed because the next report is written to the same path.
  in.close();
  // After the first snap the box score in the "EXPANDED2" style holds both statistic sheets, the
  // visitor's first.
  t.g.QuarterClock = 850;
  t.session->setup.ProgramSetup.BoxScoreStyle = "EXPANDED2 ";
  t.commands.item("BoxScoreMenu")->trigger();
  std::ifstream box(file);
  const std::string text((std::istreambuf_iterator<char>(box)), std::istreambuf_iterator<char>());
  const size_t visitor = text.find("2000 Chicago");
  const size_t home = text.find("2000 Green Bay");
  // Both finds are checked before the order is compared: npos is the largest size_t, so a missing
  // home sheet would otherwise pass the comparison.
  ASSERT_NE(visitor, std::string::npos);
  ASSERT_NE(home, std::string::npos);
  EXPECT_LT(visitor, home);
}

TEST(GameCommands, ScoutingOnlineIsRefused) {
  WindowGame t;
  t.g.NetHost = "Y";
  t.commands.item("ScoutMenu1")->trigger();
  ASSERT_EQ(t.messages.shown.size(), 1U);
  EXPECT_EQ(t.messages.shown[0].text, "This feature is not available during online games!");
}

TEST(GameCommands, MessagesReplaceTheTextUntilHidden) {
  WindowGame t;
  t.window.ShowGameMessage("End Of The Quarter.");
  t.window.ShowGameMessage("Two Minute Warning!");
  QFrame& panel = *t.commands.messagePanel();
  EXPECT_FALSE(panel.isHidden());
  EXPECT_EQ(panel.findChild<QLabel*>("MsgBoxLabel")->text(), "Two Minute Warning!");
  // One beep for each message, including the one that replaced a text still on show.
  EXPECT_EQ(t.messages.beeps, 2);
  panel.findChild<QPushButton*>("Command3")->click();
  EXPECT_TRUE(panel.isHidden());
  t.window.ShowGameMessage("End Of The 1st Half.");
  t.window.HideMessagePicture();
  EXPECT_TRUE(panel.isHidden());
}

TEST(GameCommands, TheInfoPanelButtonsSaveTheirViewAndPrintIt) {
  WindowGame t;
  // The log is counted from 1, so a count of 1 goes with entry 1.
  t.g.PlayLogCount = 1;
  t.g.PlayLog[1].DownDistance = "1 10";
  t.g.PlayLog[1].Description = "Payton up the middle";
  t.window.cover->RecentButton()->click();
  EXPECT_EQ(t.session->setup.ProgramSetup.InfoPanelMode, 1);
  EXPECT_TRUE(t.window.cover->Printed().contains("Payton up the middle"));
  t.window.cover->BoxButton()->click();
  EXPECT_EQ(t.session->setup.ProgramSetup.InfoPanelMode, 2);
  EXPECT_TRUE(t.window.cover->Printed().contains("First Downs"));
  t.g.NetHost = "Y";
  // Hidden beforehand to show that ShowCallCover leaves the image hidden in an online game.
  t.window.cover->Image()->hide();
  t.window.ShowCallCover("Waiting for the opponent");
  EXPECT_TRUE(t.window.cover->Image()->isHidden());
  EXPECT_TRUE(t.commands.playClockLabel()->isHidden());
  t.form.resize(1100, 800);
  EXPECT_FALSE(test::SaveScreenshot(*t.form.callCover(), "game_info_panel_box").empty());
}

TEST(GameCommands, TheTickerShowsOneEntry) {
  TICKERFORM ticker;
  ticker.SetEntry({"Dallas 21 Washington 17", "TD Smith 12 run (Kick good)", "8:12 in the 4th"});
  EXPECT_EQ(ticker.windowTitle(), "Ten Minute Ticker");
  EXPECT_EQ(ticker.findChild<QLabel*>("TIMELABEL")->text(), "8:12 in the 4th");
  EXPECT_EQ(ticker.findChild<QLabel*>("SCORELABEL")->text(), "Dallas 21 Washington 17");
  EXPECT_EQ(ticker.findChild<QPushButton*>("Command1")->text(), "&Ok");
  EXPECT_FALSE(test::SaveScreenshot(ticker, "ticker_form").empty());
  // The hook shows it modally; "&Ok" closes it.
  WindowGame t;
  bool shown = false;
  // Registered before ShowTicker, which does not return until the window is closed; without the
  // click the test would hang there.
  test::OnNextModal([&](QWidget& w) {
    shown = w.objectName() == "TICKERFORM";
    w.findChild<QPushButton*>("Command1")->click();
  });
  t.window.ShowTicker({"A 3 B 0", "FG", "12:00 in the OT"});
  EXPECT_TRUE(shown);
}

TEST(GameCommands, ClosingTheWindowAsksFirst) {
  WindowGame t;
  t.g.CrossFolderExhibition = "Y";
  t.session->setup.ProgramSetup.PregameMusic = 1;
  t.form.show();
  // One answer for each close: the first keeps the game and the window, the second ends both.
  t.messages.answers = {false, true};
  EXPECT_FALSE(t.form.close());
  EXPECT_TRUE(t.form.isVisible());
  EXPECT_EQ(t.g.GameInProgress, "Y");
  ASSERT_EQ(t.messages.shown.size(), 1U);
  EXPECT_EQ(t.messages.shown[0].text,
            "Are you sure? Exhibition games between teams from different folders can not be saved.");
  EXPECT_EQ(t.messages.shown[0].title, "End The Game In Progress?");
  auto& sound = dynamic_cast<RecordingSoundPlayer&>(t.window.sound());
  EXPECT_TRUE(t.form.close());
  EXPECT_FALSE(t.form.isVisible());
  EXPECT_EQ(t.g.GameInProgress, "N");
  // Counted over both attempts, so the refused close did not stop the music.
  EXPECT_EQ(sound.stops, 1);
}

TEST(GameCommands, InsetLineupsStandOverTheHorizontalField) {
  WindowGame t;
  t.session->setup.ProgramSetup.FieldView = 1;
  t.slots.SlotTeams[1].Nickname = "Bears";
  t.slots.SlotTeams[2].Nickname = "Packers";
  t.slots.SlotTeamMisc[1].RoadBackColor = 0x113355;
  t.slots.SlotTeamMisc[1].RoadForeColor = 0xFFFFFF;
  t.slots.SlotTeamMisc[2].HomeBackColor = 0x005500;
  t.slots.SlotTeamMisc[2].HomeForeColor = 0x00CCFF;
  // The lineups hold player numbers, so each name is stored under the number its lineup slot
  // points to, not under the slot itself.
  for (size_t slot = 1; slot <= 11; ++slot) {
    t.slots.SlotLastNames[1][t.slots.lineups.OffenseLineup[1][1][slot]] = "Off" + std::to_string(slot);
    t.slots.SlotLastNames[2][t.slots.lineups.DefenseLineup[2][1][slot]] = "Def" + std::to_string(slot);
  }
  t.form.resize(1100, 800);
  t.form.show();
  t.form.ApplyLayout();
  t.commands.DisplayInsetLineups();
  EXPECT_FALSE(t.commands.insetGrid(1)->isHidden());
  EXPECT_FALSE(t.commands.insetGrid(2)->isHidden());
  EXPECT_EQ(t.commands.insetGrid(1)->item(0, 1)->text(), "Packers");  // the defence
  EXPECT_FALSE(test::SaveScreenshot(*t.form.field(), "game_inset_lineups").empty());
  // The insets belong to scrimmage downs; drawing them again in a return phase takes them away.
  t.g.PlayPhase = "PUNTRETURN";
  t.commands.DisplayInsetLineups();
  EXPECT_TRUE(t.commands.insetGrid(1)->isHidden());
}

// A game started from the main menu, with its menus, play clock and a message.
using GameWindowMenus = test::DemoLeagueCopy;

TEST_F(GameWindowMenus, AGameFromTheMainMenuShowsTheMenusAndTheMessagePanel) {
  // Both settings are made before the game is opened and activated, so the window starts out with
  // them.
  s.setup.ProgramSetup.ShowInsetLineups = 1;
  s.setup.ProgramSetup.FieldView = 1;
  MainWindow main(s);
  GAMEFORM* form = test::OpenHumanGame(s, main, 7);
  ASSERT_NE(form, nullptr);
  form->Activate();
  GameCommands& commands = *GameCommandsOf(*form);
  // The menus name the two teams.
  EXPECT_EQ(commands.item("ScoutMenu2")->text().toStdString(), std::string(Trim(s.slots.SlotTeams[2].City)));
  // Inside the main window the internet items reach its controller.
  EXPECT_TRUE(commands.item("InternetSetupMenu")->isEnabled());
  // Sent through the session's hooks, which shows that opening the game connected them to this
  // window.
  s.hooks->ShowGameMessage("End Of The Quarter.");
  commands.ShowPaceLabel("Hurry Up!", 0x0000FF);
  EXPECT_FALSE(test::SaveScreenshot(*form, "game_window_menus_message").empty());
  QMenu* reports = form->findChild<QMenu*>("ReportsMenu");
  ASSERT_NE(reports, nullptr);
  // popup() returns at once, where exec() would wait for a choice, so the menu can be captured and
  // then hidden.
  reports->popup(form->mapToGlobal(QPoint(0, 0)));
  EXPECT_FALSE(test::SaveScreenshot(*reports, "game_window_reports_menu").empty());
  reports->hide();
  QMenu* options = form->findChild<QMenu*>("OptionsMenu");
  options->popup(form->mapToGlobal(QPoint(0, 0)));
  EXPECT_FALSE(test::SaveScreenshot(*options, "game_window_options_menu").empty());
  options->hide();
  // Closing asks, and No keeps the game.
  s.messages = &s.quietMessages;
  // Exactly one question is expected, so one answer is queued.
  s.quietMessages.answers = {false};
  EXPECT_FALSE(form->close());
  EXPECT_EQ(s.game.GameInProgress, "Y");
}

}  // namespace
}  // namespace huddle
