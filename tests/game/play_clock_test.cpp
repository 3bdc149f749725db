/*
 * Checks the play clock, the timeout rules and the offence's pace caption on games whose state
 * each test sets by hand. StartPlayClock settles the seconds and the label when a call opens,
 * TickPlayClock takes one second off and reports an expiry, and ChargeDelayOfGame or
 * CommitDefenseAsItStands then sends the play on. These stages are tested apart from each other,
 * but they share the Game fields PlayPhase, PlayClockOn and PlayClockSeconds. A timeout takes two
 * calls: RequestTimeout decides whether a side may ask, and TakeTimeout spends it and leaves the
 * clock at kPlayClockStopped, so that the next start gives the full count.
 */
#include "game/play_clock.h"

#include <gtest/gtest.h>

#include <string>

#include "driver_fixture.h"

namespace huddle {
namespace {

using test::DriverGame;

// Both sides human, side 1 on offence, the play clock on with the default choices (30 and 15).
struct ClockGame : DriverGame {
  // Builds a game in which the clock runs, so that a test can change one condition and see its
  // effect. The stored choices are list indexes, five below the seconds: 30 gives 35 and 15 gives
  // 20.
  ClockGame() {
    Humans("H", "H");
    Waits("OFFENSE");
    g.GameInProgress = "Y";
    // A start at 720 shows no label, as WhenTheClockDoesNotRun checks, so the fixture needs
    // another value here.
    g.QuarterClock = 600;
    session->setup.ProgramSetup.UsePlayClock = 1;
    session->setup.ProgramSetup.OffensePlayClockIndex = 30;
    session->setup.ProgramSetup.DefensePlayClockIndex = 15;
    slots.SlotTeams[1].City = "Chicago";
    slots.SlotTeams[2].City = "Green Bay";
  }
  PlayClockLabel Start(bool cover = false) { return StartPlayClock(*session, cover); }
};

// Single digits are padded to two places, three digits are not cut, and a count below zero reads
// the same as zero.
TEST(PlayClock, LabelText) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{35, ":35"}, {10, ":10"}, {9, ":09"}, {0, ":00"}, {-1, ":00"}, {-7, ":00"}, {120, ":120"}};
  for (const auto& c : cases) EXPECT_EQ(PlayClockText(c.seconds), c.text) << c.seconds;
}

TEST(PlayClock, DefaultChoicesGiveTheOffence35AndTheDefence20) {
  ClockGame t;
  EXPECT_EQ(t.Start().Text, ":35");
  EXPECT_EQ(t.g.PlayClockSeconds, 35);
  EXPECT_EQ(t.g.PlayClockOn, "Y");
  // The same game moves on to the defence's call. The 3 seconds are replaced by 15 + 5 = 20,
  // whereas an offence would keep a leftover such as 12.
  t.g.PlayPhase = "DEFENSE";
  t.g.PlayClockSeconds = 3;  // the defence always gets its full time
  const PlayClockLabel label = t.Start();
  EXPECT_TRUE(label.Shown);
  EXPECT_EQ(label.Text, ":20");
  EXPECT_EQ(t.g.PlayClockSeconds, 20);
}

// A leftover within the full time is kept, so 12 and 35 stay. 0, -2, the stopped marker and 36 lie
// outside it and start again at 35, which also means that a leftover cannot exceed the chosen
// time.
TEST(PlayClock, TheOffenceKeepsTheTimeUsedUntilItRunsOutOrIsStopped) {
  const struct {
    int before;
    int after;
  } cases[] = {{12, 12}, {35, 35}, {0, 35}, {-2, 35}, {kPlayClockStopped, 35}, {36, 35}};
  for (const auto& c : cases) {
    ClockGame t;
    t.g.PlayClockSeconds = c.before;
    t.Start();
    EXPECT_EQ(t.g.PlayClockSeconds, c.after) << c.before;
  }
}

// There are two ways of not running. A setting or a game state hides the label and leaves the 12
// seconds for later; a kicking phase also overwrites them with kPlayClockStopped, which the next
// offence start turns into a full 35.
TEST(PlayClock, WhenTheClockDoesNotRun) {
  struct Case {
    const char* what;
    void (*set)(ClockGame&);
    bool phaseStops;  // PlayClockSeconds becomes 999
  };
  const Case cases[] = {
      {"preference off", [](ClockGame& t) { t.session->setup.ProgramSetup.UsePlayClock = 0; }, false},
      {"quick play", [](ClockGame& t) { t.g.QuickPlayMode = "Y"; }, false},
      {"player sidelined", [](ClockGame& t) { t.g.PlayerSidelined = "Y"; }, false},
      {"injury on the play", [](ClockGame& t) { t.g.InjuryOnPlay = "Y"; }, false},
      {"quarter clock 720", [](ClockGame& t) { t.g.QuarterClock = 720; }, false},
      {"kickoff", [](ClockGame& t) { t.g.PlayPhase = "KICKOFF"; }, true},
      {"punt", [](ClockGame& t) { t.g.PlayPhase = "PUNT"; }, true},
      {"extra point offence", [](ClockGame& t) { t.g.PlayPhase = "EXTRAPOINTOFFENSE"; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockGame t;
    t.g.PlayClockSeconds = 12;
    c.set(t);
    EXPECT_FALSE(t.Start().Shown);
    EXPECT_EQ(t.g.PlayClockSeconds, c.phaseStops ? kPlayClockStopped : 12);
  }
}

TEST(PlayClock, TheCoverOverTheCallAreaOnlyHidesTheLabel) {
  ClockGame t;
  // An uncovered start would turn this to "Y", because the preference is on. That it stays "N"
  // shows that a covered start leaves the clock's state as it was.
  t.g.PlayClockOn = "N";
  t.g.PlayClockSeconds = 12;
  EXPECT_FALSE(t.Start(true).Shown);
  EXPECT_EQ(t.g.PlayClockOn, "N");
  EXPECT_EQ(t.g.PlayClockSeconds, 12);
}

// The league's NetPlayClock outranks the computer's own UsePlayClock. When it is 0, the host falls
// back on its own preference, while the client keeps the PlayClockOn it already had: the third row
// stays hidden although its preference is on.
TEST(PlayClock, NetworkGamesUseTheRulesClock) {
  struct Case {
    const char* what;
    bool host;
    uint8_t usePreference;
    uint8_t rulesClock;
    const char* clientValue;  // PlayClockOn the client had
    bool shown;
  };
  const Case cases[] = {
      {"client, compulsory, preference off", false, 0, 1, "N", true},
      {"client, not compulsory, keeps its value on", false, 0, 0, "Y", true},
      {"client, not compulsory, keeps its value off", false, 1, 0, "N", false},
      {"host, compulsory, preference off", true, 0, 1, "N", true},
      {"host, not compulsory, preference off", true, 0, 0, "Y", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockGame t;
    (c.host ? t.g.NetHost : t.g.NetClient) = "Y";
    // This is set in the host rows too. In the last one the "Y" has to give way to the host's own
    // preference, which is off.
    t.g.PlayClockOn = c.clientValue;
    t.session->setup.ProgramSetup.UsePlayClock = c.usePreference;
    t.session->league.LeagueRules.NetPlayClock = c.rulesClock;
    t.session->league.LeagueRules.NetOffensePlayClockIndex = 20;
    const PlayClockLabel label = t.Start();
    EXPECT_EQ(label.Shown, c.shown);
    // 25 is the league's index 20 plus 5. The local index of 30 would have given 35, so the value
    // also shows which setting supplied the length.
    if (c.shown) {
      EXPECT_EQ(t.g.PlayClockSeconds, 25);
    }
  }
}

// The first row counts from 10 to 9 and its text shows the new value. Each of the others breaks a
// single condition and must leave the 10 untouched.
TEST(PlayClock, TickCountsOnlyWhileItMay) {
  struct Case {
    const char* what;
    void (*set)(Game&);
    bool labelShown;
    bool counted;
  };
  const Case cases[] = {
      {"running", [](Game&) {}, true, true},
      {"paused (label hidden)", [](Game&) {}, false, false},
      {"penalty window open", [](Game& g) { g.RefereeWindowOpen = 1; }, true, false},
      {"clock off", [](Game& g) { g.PlayClockOn = "N"; }, true, false},
      {"peer calling", [](Game& g) { g.PlayInputEnabled = "N"; }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    g.GameInProgress = "Y";
    g.PlayClockOn = "Y";
    g.PlayPhase = "OFFENSE";
    g.PlayClockSeconds = 10;
    c.set(g);
    const PlayClockTick tick = TickPlayClock(g, c.labelShown);
    EXPECT_EQ(tick.Counted, c.counted);
    EXPECT_EQ(g.PlayClockSeconds, c.counted ? 9 : 10);
    if (c.counted) {
      EXPECT_EQ(tick.Text, ":09");
    }
  }
}

// With no game in progress the tick does more than skip its count: it writes kPlayClockStopped
// over the 10.
TEST(PlayClock, TickWithoutAGameOrBelowZero) {
  Game g;
  g.PlayClockOn = "Y";
  g.PlayClockSeconds = 10;
  EXPECT_FALSE(TickPlayClock(g, true).Counted);
  EXPECT_EQ(g.PlayClockSeconds, kPlayClockStopped);
  g.GameInProgress = "Y";
  // A count already below zero is not taken any lower, and the label still reads as zero.
  g.PlayClockSeconds = -1;
  const PlayClockTick tick = TickPlayClock(g, true);
  EXPECT_FALSE(tick.Counted);
  EXPECT_EQ(tick.Text, ":00");
  EXPECT_EQ(g.PlayClockSeconds, -1);
}

TEST(PlayClock, TheLastSecondsHideTheQuickSubstitutionAndExpireByPhase) {
  struct Case {
    const char* phase;
    int before;
    bool hideQuickSub;
    PlayClockExpiry expiry;
  };
  // The limits apply to the seconds after the tick: 6 becomes 5 and nothing is hidden, 5 becomes 4
  // and the quick substitution goes, 1 becomes 0 and the clock expires. The phase then picks which
  // expiry is reported.
  const Case cases[] = {
      {"OFFENSE", 6, false, PlayClockExpiry::None},
      {"OFFENSE", 5, true, PlayClockExpiry::None},
      {"OFFENSE", 1, true, PlayClockExpiry::OffenseDelay},
      {"DEFENSE", 1, true, PlayClockExpiry::DefenseCall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phase) + " " + std::to_string(c.before));
    Game g;
    g.GameInProgress = "Y";
    g.PlayClockOn = "Y";
    g.PlayPhase = c.phase;
    g.PlayClockSeconds = c.before;
    const PlayClockTick tick = TickPlayClock(g, true);
    EXPECT_EQ(tick.HideQuickSub, c.hideQuickSub);
    EXPECT_EQ(tick.Expiry, c.expiry);
  }
}

TEST(PlayClock, TheOffenceRunningOutIsChargedADelayAndThePlayRuns) {
  ClockGame t;
  std::string callAtSnap;
  std::string defenseAtSnap;
  // Copies the calls at the snap, because the driver may have moved on to the next down by the
  // time ChargeDelayOfGame returns. Scrimmage() then hands over to the fixture, whose counter is
  // checked below.
  t.engine.RunScrimmagePlay = [&](Session& s) {
    callAtSnap = s.game.PlayCall;
    defenseAtSnap = s.game.DefenseCall;
    t.Scrimmage();
  };
  ChargeDelayOfGame(*t.session, t.engine);
  EXPECT_EQ(t.scrimmages, 1);
  EXPECT_EQ(callAtSnap, "DELAY");
  EXPECT_EQ(defenseAtSnap, "DELAY");
}

TEST(PlayClock, TheDefenceRunningOutCommitsItsCall) {
  ClockGame t;
  t.g.PlayPhase = "DEFENSE";
  // An offence that runs out has "DELAY" put in both calls. The defence instead keeps what it had
  // chosen so far, so this call must reach the snap unchanged.
  t.g.DefenseCall = "BLITZ";
  std::string defenseAtSnap;
  t.engine.RunScrimmagePlay = [&](Session& s) {
    defenseAtSnap = s.game.DefenseCall;
    t.Scrimmage();
  };
  CommitDefenseAsItStands(*t.session, t.engine);
  EXPECT_EQ(t.g.CallOption, 1);
  EXPECT_EQ(t.scrimmages, 1);
  EXPECT_EQ(defenseAtSnap, "BLITZ");
}

TEST(Timeouts, RequestsByPhaseAndSide) {
  struct Case {
    const char* what;
    void (*set)(Game&);
    TimeoutStep step;
    int side;
    const char* text;
    const char* title;
  };
  // The phase decides which side is asked: 1 during the offence's call, 2 during the defence's. A
  // plain refusal carries side 0 and empty strings, while BackToBack and NoneLeft name the side
  // and bring a message to show.
  const Case cases[] = {
      {"offence", [](Game&) {}, TimeoutStep::Ask, 1, "Chicago call timeout?", "Timeout?"},
      {"defence", [](Game& g) { g.PlayPhase = "DEFENSE"; }, TimeoutStep::Ask, 2, "Green Bay call timeout?",
       "Timeout?"},
      {"kickoff", [](Game& g) { g.PlayPhase = "KICKOFF"; }, TimeoutStep::Refused, 0, "", ""},
      {"punt", [](Game& g) { g.PlayPhase = "PUNT"; }, TimeoutStep::Refused, 0, "", ""},
      {"field goal", [](Game& g) { g.PlayPhase = "FIELDGOAL"; }, TimeoutStep::Refused, 0, "", ""},
      {"back to back", [](Game& g) { g.TimeoutJustCalled[1] = 1; }, TimeoutStep::BackToBack, 1,
       "You may not call back-to-back timeouts!", "You may not call back-to-back timeouts!"},
      {"none left", [](Game& g) { g.TimeoutsLeft[1] = 0; }, TimeoutStep::NoneLeft, 1,
       "No timeouts remaining for Chicago", "No timeouts remaining!"},
      {"host calls for its own side",
       [](Game& g) {
         g.NetHost = "Y";
         g.NetHostSide = 1;
       },
       TimeoutStep::Ask, 1, "Chicago call timeout?", "Timeout?"},
      {"host during the peer's call",
       [](Game& g) {
         g.NetHost = "Y";
         // The phase is still the offence's, which is side 1, so a host playing side 2 has no call
         // open and is refused.
         g.NetHostSide = 2;
       },
       TimeoutStep::Refused, 0, "", ""},
      {"client during the peer's call",
       [](Game& g) {
         g.NetClient = "Y";
         g.NetClientSide = 2;
       },
       TimeoutStep::Refused, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockGame t;
    c.set(t.g);
    const TimeoutRequest r = RequestTimeout(*t.session);
    EXPECT_EQ(r.Step, c.step);
    EXPECT_EQ(r.Side, c.side);
    EXPECT_EQ(r.Text, c.text);
    EXPECT_EQ(r.Title, c.title);
  }
}

TEST(Timeouts, TakingOneReturnsToAFreshOffenceCall) {
  ClockGame t;
  t.g.PlayPhase = "DEFENSE";
  t.g.HurryUp = "Y";
  t.g.HurryUpLock = "Y";
  t.g.PlayClockSeconds = 7;
  // Counts how often TakeTimeout runs its last argument. It must stay at 0 here, since this game
  // is not played over the network.
  int sends = 0;
  // The defence's button during the offence's call charges the offence: the side comes from the
  // phase, and here the defence's call is due.
  const TimeoutRequest r = RequestTimeout(*t.session);
  ASSERT_EQ(r.Step, TimeoutStep::Ask);
  TakeTimeout(*t.session, r.Side, t.engine, [&] { ++sends; });
  EXPECT_EQ(t.g.TimeoutsLeft[2], 2);
  EXPECT_EQ(t.g.TimeoutsLeft[1], 3);
  EXPECT_EQ(t.g.TimeoutJustCalled[2], 1);
  EXPECT_EQ(t.g.HurryUp, "N");
  EXPECT_EQ(t.g.HurryUpLock, "N");
  // A timeout during the defence's call goes back to the offence's call, so the play is chosen
  // anew.
  EXPECT_EQ(t.g.PlayPhase, "OFFENSE");
  EXPECT_EQ(t.hooks.boxPhase, "OFFENSE");
  EXPECT_EQ(sends, 0);
  // The driver's hook reopened the call; the offence's count starts full again.
  EXPECT_EQ(t.g.PlayClockSeconds, kPlayClockStopped);
  // Had the 7 seconds from before the timeout been left in place, they would count as time already
  // used and the offence would start at 7.
  t.Start();
  EXPECT_EQ(t.g.PlayClockSeconds, 35);
}

TEST(Timeouts, TheJoiningComputerTellsTheHost) {
  ClockGame t;
  t.g.NetClient = "Y";
  t.g.NetClientSide = 1;
  int sends = 0;
  TakeTimeout(*t.session, 1, t.engine, [&] { ++sends; });
  EXPECT_EQ(sends, 1);
}

TEST(Pace, TheCaptionStepsThroughThreeStatesAndStartsAgain) {
  Game g;
  g.OffenseSide = 2;
  const struct {
    const char* caption;
    uint32_t color;
  } steps[] = {
      {"Hurry Up!", 0x0000FF}, {"Slow Pace", 0xFF0000}, {"Normal Pace", 0x000000}, {"Hurry Up!", 0x0000FF}};
  // The state lives in g between the steps, so the fourth step shows the return to the first
  // caption.
  for (const auto& step : steps) {
    const PaceCaption caption = PaceCaptionOf(StepOffensePace(g));
    EXPECT_EQ(caption.Text, step.caption);
    EXPECT_EQ(caption.Color, step.color);
  }
  // The pace is held per side: four steps for side 2 leave side 1 at 0.
  EXPECT_EQ(g.PaceSide, 2);
  EXPECT_EQ(g.OffensePace[1], 0);
}

}  // namespace
}  // namespace huddle
