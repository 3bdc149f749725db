// The game window's activation without the window: quick play, the zoom, a resumed game, a league
// game before its first snap, the first call, the joining computer and the playoff reload.

#include "game/game_activation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/fixed_text.h"
#include "game/driver_fixture.h"
#include "league/team_load.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

// Adds redraw counts to the driver's hooks, and a one-time callback that lets a test read the game
// state at the moment the driver takes over.
class CountingHooks : public test::DriverHooks {
 public:
  void RedrawOffense() override { ++offense; }
  void RedrawDefense() override { ++defense; }
  void RedrawScoreboard() override { ++scoreboard; }
  // The driver's entry, before any draw of its own.
  void DisableChatMenu() override {
    if (onDriverEntry) onDriverEntry();
    // Cleared after its first run, so later driver entries in the same game cannot overwrite what
    // the test captured.
    onDriverEntry = nullptr;
  }
  int offense = 0, defense = 0, scoreboard = 0;
  std::function<void()> onDriverEntry;
};

struct ActivationGame : test::DriverGame {
  CountingHooks counting;
  int lineupTabs = 0, playOptions = 0;
  bool callListEmpty = false;
  ActivationDisplays displays;

  ActivationGame() {
    // Replaces the hooks installed by the DriverGame constructor. Tests must therefore read their
    // counts from counting, because the inherited hooks member no longer receives calls.
    session->hooks = &counting;
    counting.game = &g;
    g.QuickPlayMode = "N";
    g.GameUnderway = "N";
    g.LeagueGame = "N";
    // PbpSpeed is the chosen speed and CurrentPbpSpeed the one in force. Both start at 6, so a
    // drop to 0 under quick play is visible.
    g.PbpSpeed = 6;
    g.CurrentPbpSpeed = 6;
    displays.DisplayLineupTab = [this] { ++lineupTabs; };
    displays.FillPlayOptions = [this] { ++playOptions; };
    displays.CallListShownEmpty = [this] { return callListEmpty; };
  }
  void Activate() { ActivateGame(*session, displays, engine); }
};

TEST(GameActivation, ZoomStartsOnlyForTheSixThresholdsStillAhead) {
  struct Case {
    const char* threshold;
    int quarter, clock;
    bool zooms;
  };
  // A zoom needs an offered threshold strictly below the seconds left, which are 900 for each
  // quarter still to come plus the quarter's clock. A new game has 3 x 900 + 900 = 3600 left, so
  // 1000 fails only because it is not offered.
  const Case cases[] = {
      {"2700", 1, 900, true},  {"1920", 1, 900, true}, {"1800", 1, 900, true},
      {"900", 1, 900, true},   {"360", 1, 900, true},  {"120", 1, 900, true},
      {"1000", 1, 900, false}, {"N", 1, 900, false},   {"900", 3, 1, true},  // 900 + 1 seconds left
      {"900", 4, 900, false},  // the threshold is reached, not ahead
      {"120", 4, 121, true},   {"120", 4, 120, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.threshold) + " q" + std::to_string(c.quarter) + " " + std::to_string(c.clock));
    ActivationGame a;
    a.Humans("H", "C");
    a.g.GameUnderway = "Y";  // a game under way: no call is opened
    // At REGULAR speed two computer coaches alone do not bring quick play, so a QuickPlayMode of Y
    // below can only come from the zoom.
    a.session->setup.ProgramSetup.ComputerGameSpeed = FixedText("REGULAR", 10);
    a.g.ZoomThreshold = c.threshold;
    a.g.Quarter = c.quarter;
    a.g.QuarterClock = c.clock;
    a.Activate();
    // The activation derives GameClock itself: quarter 3 with 1 second gives 900 + 1 = 901. From
    // the fourth quarter on, only the quarter's own clock counts.
    EXPECT_EQ(a.g.GameClock, c.quarter > 3 ? c.clock : 15 * 60 * (4 - c.quarter) + c.clock);
    if (c.zooms) {
      // During a zoom the computer coaches both sides, while the users' own choice is kept in
      // SavedSideControl.
      EXPECT_EQ(a.g.SideController, (BySide<ShortText>{"", "C", "C"}));
      EXPECT_EQ(a.g.SavedSideControl, (BySide<ShortText>{"", "H", "C"}));
      EXPECT_EQ(a.g.CurrentPbpSpeed, 0);
      EXPECT_EQ(a.g.QuickPlayMode, "Y");
    } else {
      EXPECT_EQ(a.g.SideController, (BySide<ShortText>{"", "H", "C"}));
      EXPECT_EQ(a.g.CurrentPbpSpeed, 6);
      EXPECT_EQ(a.g.QuickPlayMode, "N");
    }
    EXPECT_EQ(a.counting.dispatches, 0);
  }
}

TEST(GameActivation, ASecondActivationDuringAZoomKeepsTheUsersCoaches) {
  ActivationGame a;
  a.Humans("H", "H");
  a.g.GameUnderway = "Y";
  a.g.ZoomThreshold = "900";
  a.Activate();
  // By now SideController reads C and C. Saving it again would overwrite the two human coaches and
  // leave nothing to restore them from.
  a.Activate();
  EXPECT_EQ(a.g.SavedSideControl, (BySide<ShortText>{"", "H", "H"}));
}

// A zoom chosen in the preferences before the first kickoff marks the game as under way. The
// activation hands its first call over to be run after it (never inside it: every modal window's
// closing repeats the activation), and a repeated activation hands over nothing more.
TEST(GameActivation, AZoomChosenBeforeTheFirstKickoffHandsItsFirstCallOverOnceAfterTheActivation) {
  struct Case {
    const char* what;
    std::function<void(Game&)> change;
    bool handed;
  };
  // Each case after the first changes one condition of the same starting state, so a failure
  // points at the condition that was ignored.
  const Case cases[] = {
      {"the opening kickoff under a zoom", [](Game&) {}, true},
      {"no zoom", [](Game& g) { g.ZoomThreshold = "N"; }, false},
      {"a threshold not offered", [](Game& g) { g.ZoomThreshold = "1000"; }, false},
      {"the first kick already run", [](Game& g) { g.PlayPhase = "OFFENSE"; }, false},
      {"a kickoff with time run off", [](Game& g) { g.QuarterClock = 860; }, false},
      {"a driver running", [](Game& g) { g.DriverRunning = "Y"; }, false},
      {"the game over", [](Game& g) { g.GameOver = "Y"; }, false},
      {"the joining computer", [](Game& g) { g.NetClient = "Y"; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActivationGame a;
    std::vector<std::function<void()>> queued;
    // Keeps the steps instead of running them, which lets the test tell a call handed over from
    // one made inside the activation.
    a.displays.Later = [&queued](std::function<void()> step) { queued.push_back(std::move(step)); };
    a.Humans("H", "C");
    a.g.LeagueGame = "Y";
    a.g.GameInProgress = "Y";
    a.g.GameUnderway = "Y";  // as the preferences' Ok leaves it with a zoom
    a.g.ZoomThreshold = "2700";
    // Applied last so that it overrides the common setup above.
    c.change(a.g);
    a.Activate();
    a.Activate();
    EXPECT_EQ(a.counting.dispatches, 0) << "a call ran inside the activation";
    // Both activations queue a step when the call is due. What must stay single is the call
    // itself, which the box count checks after both steps have run.
    ASSERT_EQ(queued.size(), c.handed ? 2U : 0U);
    a.g.DriverRunning = "N";
    for (const auto& step : queued) step();
    if (!c.handed) continue;
    EXPECT_GE(a.kickoffs, 1);
    // Plays of 40 seconds take the first quarter from 900 to 20 in 22 plays. The 23rd opens the
    // second quarter at 900, which leaves 2 x 900 + 900 = 2700 and meets the threshold.
    EXPECT_LE(a.g.GameClock, 2700);
    // The zoom is used up, so the second queued step finds none to start.
    EXPECT_EQ(a.g.ZoomThreshold, "N");
    EXPECT_EQ(a.counting.boxes, 1) << "the human's call box, once";
  }
}

TEST(GameActivation, AnActivationDuringAGameLeavesTheGameAlone) {
  ActivationGame a;
  a.Humans("H", "C");
  a.g.LeagueGame = "Y";
  a.g.GameUnderway = "Y";
  a.g.GameInProgress = "Y";
  a.g.PlayPhase = "OFFENSE";
  a.g.Down = 3;
  a.g.QuarterClock = 431;
  // Differs from PbpSpeed, which is 6, so a repeated activation that copied the chosen speed again
  // would be noticed.
  a.g.CurrentPbpSpeed = 2;
  a.g.PlayCall = "RUN";
  a.Activate();
  EXPECT_EQ(a.counting.dispatches, 0);
  EXPECT_EQ(a.counting.boxes, 0);
  EXPECT_EQ(a.counting.offense + a.counting.defense + a.counting.scoreboard, 0);
  EXPECT_EQ(a.g.PlayPhase, "OFFENSE");
  EXPECT_EQ(a.g.Down, 3);
  EXPECT_EQ(a.g.QuarterClock, 431);
  EXPECT_EQ(a.g.CurrentPbpSpeed, 2);
  EXPECT_EQ(a.g.PlayCall, "RUN");
  EXPECT_EQ(a.g.QuickPlayMode, "N");
}

TEST(GameActivation, TheFirstActivationOpensTheKickoffOnceAndTheGameIsUnderWay) {
  ActivationGame a;
  // With two human coaches the driver stops at the call box instead of playing on, so the state
  // can be checked right after the kickoff is opened.
  a.Humans("H", "H");
  a.g.PassSpread = "WIDE";
  a.Activate();
  EXPECT_EQ(a.g.GameInProgress, "Y");
  EXPECT_EQ(a.g.GameUnderway, "Y");
  EXPECT_EQ(a.g.PassSpread, "NORMAL");  // the per-play state was reset before the first call
  EXPECT_EQ(a.counting.boxes, 1);
  EXPECT_EQ(a.counting.boxPhase, "KICKOFF");
  // GameUnderway is now Y, which keeps the second activation from opening the kickoff again.
  a.Activate();
  EXPECT_EQ(a.counting.boxes, 1);
}

TEST(GameActivation, LeagueGameBeforeItsFirstSnap) {
  struct Case {
    const char* visitor;
    const char* home;
    const char* speed;
    const char* quickGame;
    const char* quickPlay;
    int pbpSpeed;  // CurrentPbpSpeed when the first call is dispatched
    int formationDraws;
    int lineupTabs;
  };
  // With a human side the chosen speed 6 is loaded, and INSTANT does not bring quick play. Two
  // computer coaches get speed 0 and no formation draw at INSTANT, but keep the current 3 and show
  // the lineup tab at REGULAR.
  const Case cases[] = {
      {"H", "C", "INSTANT", "N", "N", 6, 1, 0},
      {"C", "H", "REGULAR", "N", "N", 6, 1, 0},
      {"C", "C", "INSTANT", "Y", "Y", 0, 0, 0},
      {"C", "C", "REGULAR", "N", "N", 3, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.visitor) + c.home + " " + c.speed);
    ActivationGame a;
    a.Humans(c.visitor, c.home);
    a.session->setup.ProgramSetup.ComputerGameSpeed = FixedText(c.speed, 10);
    a.g.LeagueGame = "Y";
    // Leftovers of an earlier game. They must be cleared before the driver starts, or the new game
    // would already count as finished.
    a.g.GameOver = "Y";
    a.g.GameDoneProcessed = "Y";
    a.g.QuickGame = "Y";
    a.g.CurrentPbpSpeed = 3;
    // No real value is -1, so the checks fail if the driver is never entered.
    int pbp = -1, draws = -1, tabs = -1;
    std::string quickGame, quickPlay, over;
    // The values are taken at the driver's entry because two computer coaches finish the whole
    // game before Activate returns, and by then the flags have changed again.
    a.counting.onDriverEntry = [&] {
      pbp = a.g.CurrentPbpSpeed;
      draws = a.counting.offense;
      tabs = a.lineupTabs;
      quickGame = a.g.QuickGame;
      quickPlay = a.g.QuickPlayMode;
      over = a.g.GameOver + a.g.GameDoneProcessed;
    };
    a.Activate();
    EXPECT_EQ(pbp, c.pbpSpeed);
    EXPECT_EQ(draws, c.formationDraws);
    EXPECT_EQ(tabs, c.lineupTabs);
    EXPECT_EQ(quickGame, c.quickGame);
    EXPECT_EQ(quickPlay, c.quickPlay);
    EXPECT_EQ(over, "NN");
    EXPECT_EQ(a.g.GameUnderway, "Y");
    EXPECT_EQ(a.g.GameInProgress, "Y");
    const bool human = std::string(c.visitor) == "H" || std::string(c.home) == "H";
    // A human side gets its first call box; two computer coaches play the game inside the
    // activation.
    if (human) {
      EXPECT_GE(a.counting.boxes, 1);
    }
    EXPECT_EQ(a.finishes, human ? 0 : 1);
  }
}

TEST(GameActivation, AResumedGameContinuesWithItsCall) {
  ActivationGame a;
  a.Humans("H", "C");
  a.g.ResumingGame = "Y";
  // Left at N so that the first-call step would also apply. The box count below proves that
  // resuming the game takes its place.
  a.g.GameUnderway = "N";
  a.g.PlayPhase = "OFFENSE";
  a.g.OffenseSide = 1;
  a.g.DefenseSide = 2;
  a.g.PlayCall = "KEPT";
  a.Activate();
  EXPECT_EQ(a.g.ResumingGame, "N");
  EXPECT_EQ(a.g.GameUnderway, "Y");
  EXPECT_EQ(a.playOptions, 1);
  EXPECT_EQ(a.counting.boxes, 1);  // one call, not a second one from the first-call step
  EXPECT_EQ(a.counting.boxPhase, "OFFENSE");
}

TEST(GameActivation, TheJoiningComputerRedrawsAndReopensALostCall) {
  for (bool empty : {false, true}) {
    ActivationGame a;
    a.Humans("H", "H");
    a.g.NetClient = "Y";
    a.g.NetClientSide = 1;
    a.g.GameUnderway = "Y";
    // A threshold that would start a zoom on the other computer, since a new game has 3600 seconds
    // left. The joining computer must leave its coaches alone.
    a.g.ZoomThreshold = "900";
    a.callListEmpty = empty;
    a.Activate();
    // At least one, because reopening the call may redraw as well.
    EXPECT_GE(a.counting.offense, 1);
    EXPECT_GE(a.counting.scoreboard, 1);
    EXPECT_EQ(a.lineupTabs, 1);
    // The call is opened again only when the call list is shown empty; otherwise the one on screen
    // stays.
    EXPECT_EQ(a.counting.dispatches > 0, empty);
    EXPECT_EQ(a.g.SideController, (BySide<ShortText>{"", "H", "H"}));  // no zoom here
  }
}

// ---- The layout part's game steps, on the demo league --------------------------------------

class ActivationLayoutTest : public test::DemoLeagueCopy {};

TEST_F(ActivationLayoutTest, APlayoffGameReloadsBothTeamsOnlyAtItsFirstSnap) {
  const int visitor = teams.at(0);
  const int home = teams.at(1);
  // Only the first quarter with its full 900 seconds counts as before the first snap. A full clock
  // in the second quarter must not reload the teams.
  for (const auto& [quarter, clock, reloads] :
       {std::tuple{1, 900, true}, std::tuple{1, 860, false}, std::tuple{2, 900, false}}) {
    SCOPED_TRACE(std::to_string(quarter) + " " + std::to_string(clock));
    s.game.PlayoffGame = "Y";
    s.game.PlayoffGameNumber = 15;
    s.league.PlayoffBracket.PlayoffVisitor[15] = static_cast<uint8_t>(visitor);
    s.league.PlayoffBracket.PlayoffHome[15] = static_cast<uint8_t>(home);
    s.game.Quarter = quarter;
    s.game.QuarterClock = clock;
    // A marker in place of the real city: it survives when the teams are kept and is replaced when
    // they are reloaded. It is set again each time because the session is shared by all three
    // cases.
    s.slots.SlotTeams[1].City = FixedText("Marker", 15);
    s.slots.SlotTeams[2].City = FixedText("Marker", 15);
    s.game.KeyCodeCount = 1;
    s.game.SetupWindowOpen = 1;
    const ActivationLayout layout = ActivateGameLayout(s);
    // The teams come from the bracket entry for game 15 in every case, even when their data is not
    // reloaded.
    EXPECT_EQ(s.game.GameTeams[1], visitor);
    EXPECT_EQ(s.game.GameTeams[2], home);
    EXPECT_EQ(layout.TeamsReloaded, reloads);
    const std::string city1 = s.league.CityNames[static_cast<size_t>(visitor)];
    const std::string city2 = s.league.CityNames[static_cast<size_t>(home)];
    EXPECT_EQ(std::string(Trim(s.slots.SlotTeams[1].City)), reloads ? city1 : "Marker");
    EXPECT_EQ(layout.HomeLineupCaption, (reloads ? city2 : std::string("Marker")) + " Lineups");
    EXPECT_EQ(layout.TeamCaptions[1], "Marker");  // the menus are captioned before the reload
    EXPECT_EQ(s.game.KeyCodeCount, 0);
    EXPECT_EQ(s.game.SetupWindowOpen, 0);
  }
}

TEST_F(ActivationLayoutTest, OpeningPictureHiddenForAResumedGameAndALateJoiner) {
  struct Case {
    const char* resuming;
    const char* client;
    int quarter, clock;
    bool hidden;
  };
  // A resumed game hides the picture even at the opening clock. For the joining computer one
  // second played is enough, as 899 shows, while the clock alone does not hide it elsewhere.
  const Case cases[] = {
      {"Y", "N", 1, 900, true}, {"N", "N", 3, 100, false}, {"N", "Y", 1, 900, false},
      {"N", "Y", 1, 899, true}, {"N", "Y", 2, 900, true},
  };
  for (const Case& c : cases) {
    s.game.ResumingGame = c.resuming;
    s.game.NetClient = c.client;
    s.game.Quarter = c.quarter;
    s.game.QuarterClock = c.clock;
    const ActivationLayout layout = ActivateGameLayout(s);
    EXPECT_EQ(layout.HideOpeningPicture, c.hidden);
    EXPECT_EQ(layout.VerifyTeamDataVisible, std::string(c.client) == "Y");
    EXPECT_EQ(s.game.ResumingGame, c.resuming);  // the game part clears it
  }
}

}  // namespace
}  // namespace huddle
