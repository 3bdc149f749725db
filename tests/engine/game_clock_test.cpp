/*
 * These tests run the game clock after a play: how many seconds the play and the huddle take, what
 * stops the clock, and the spikes, timeouts, tallies and zoom handling that go with it. A fixture
 * builds a session with one play already logged, replaces its dice with scripted ones and its
 * windows with recording hooks; a case then alters game fields, queues draws and calls RunOffClock
 * once. Tests of exact seconds queue every draw and check that none is left, while tests of a rule
 * fill the queue with zeros and look at the outcome alone. The clock texts, the zoom threshold and
 * the pace factor are also tested directly through their own functions.
 */
#include "engine/game_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/engine_tallies.h"
#include "model/film.h"
#include "recording_hooks.h"

namespace huddle {
namespace {

// Hooks that answer the clock-management window with a fixed choice.
class ClockHooks : public test::RecordingHooks {
 public:
  // The choice goes back through the game's ClockChoice field, so a test has to set it before the
  // run. The argument is kept to let a test check which side the window was opened for.
  void ShowClockManagement(Game& game, bool hostDefends) override {
    ++windows;
    greenIndicator = hostDefends;
    game.ClockChoice = choice;
  }
  void ShowZoomComplete() override { ++zoomEnds; }
  void ShowGameSetup() override { ++setupWindows; }

  std::string choice = "N";
  int windows = 0;
  int zoomEnds = 0;
  int setupWindows = 0;
  bool greenIndicator = false;
};

// A professional game in quick play between two computer coaches: Chicago (side 1) has the ball
// against Dallas (side 2) in the first quarter, one play logged. The teams have no season year,
// so the pace factor is 1 and draws nothing.
struct ClockFixture {
  ClockFixture() {
    auto scripted = std::make_unique<ScriptedDice>();
    // The raw pointer is taken before the move hands ownership to the session. It stays usable for
    // queuing draws as long as the session keeps these dice.
    dice = scripted.get();
    s->dice = std::move(scripted);
    s->hooks = &hooks;
    RulesRecord& r = s->league.LeagueRules;
    r.QuarterMinutes = 15;
    r.RulesYear = 2006;
    r.LeagueKind = "P";
    r.TenMinuteTicker = "N";
    g.Quarter = 1;
    // 5 minutes into a 15-minute quarter, far from the late-half rules, so a case that wants those
    // must set quarter and clock itself.
    g.QuarterClock = 600;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    // Index 0 is unused here; the entries for sides 1 and 2 follow. The same holds for the
    // timeouts and the scores in the cases.
    g.SideController = {"", "C", "C"};
    g.QuickPlayMode = "Y";
    g.TimeoutsLeft = {0, 3, 3};
    g.Down = 2;
    g.YardsToGo = 7;
    g.YardsToGoal = 40;
    g.PlayKind = 2;
    g.PlayCall = "SHORT";
    g.PassResult = "C";
    s->slots.SlotTeams[1].City = FixedText("Chicago", 15);
    s->slots.SlotTeams[2].City = FixedText("Dallas", 15);
    s->slots.SlotTeams[1].Abbreviation = "CHI";
    s->slots.SlotTeams[2].Abbreviation = "DAL";
    RecordFilmPlay(g, "Chicago", "Dallas");
  }

  void Roll(int32_t value, int32_t n) { dice->PushRoll(value, n); }
  void Uniform(double u) { dice->Push(u); }
  // Draws that do not matter to a case: each RollDice gives 1, each uniform 0.
  void Filler(int n = 40) {
    for (int i = 0; i < n; ++i) dice->Push(0.0);
  }
  void Run() { RunOffClock(*s); }

  // Must stay declared before g, which refers to the game inside the session.
  std::unique_ptr<Session> s = std::make_unique<Session>();
  Game& g = s->game;
  ScriptedDice* dice = nullptr;
  ClockHooks hooks;
};

TEST(GameClockTest, ClockTextsAndRegulationTime) {
  // 125 seconds are 2 minutes and 5 seconds, padded with a blank to five characters. A negative
  // clock reads as zero.
  EXPECT_EQ(LoggedClockText(125), " 2:05");
  EXPECT_EQ(LoggedClockText(720), "12:00");
  EXPECT_EQ(LoggedClockText(-4), " 0:00");
  // Three full quarters of 900 seconds are still to come, plus the 600 on the clock. From the
  // fourth quarter on, overtime included, the running clock alone counts.
  EXPECT_EQ(RegulationSecondsLeft(1, 600, 15), 2700 + 600);
  EXPECT_EQ(RegulationSecondsLeft(3, 30, 15), 930);
  EXPECT_EQ(RegulationSecondsLeft(4, 45, 15), 45);
  EXPECT_EQ(RegulationSecondsLeft(6, 45, 15), 45);
}

// The zoom's threshold: "N" and any text that does not begin with a number mean no zoom; a number
// (with whatever follows it) is the seconds of game clock it runs down to.
TEST(GameClockTest, ZoomThresholdSecondsReadsTheNumber) {
  struct Case {
    const char* threshold;
    std::optional<int32_t> seconds;
  };
  // A blank before the number spoils it, while one after it does no harm. "0" is a real threshold
  // and must not be mixed up with no zoom, and a number too large for 32 bits counts as none.
  for (const Case& c : std::vector<Case>{{"N", std::nullopt},
                                         {"", std::nullopt},
                                         {"Y", std::nullopt},
                                         {"NO", std::nullopt},
                                         {" 120", std::nullopt},
                                         {"120", 120},
                                         {"0", 0},
                                         {"90 ", 90},
                                         {"-5", -5},
                                         {"99999999999", std::nullopt}}) {
    EXPECT_EQ(ZoomThresholdSeconds(c.threshold), c.seconds) << "'" << c.threshold << "'";
  }
}

// The hand-written clock text against the printf picture it replaces ("%d:%02d" right-aligned),
// over every clock of a period and the far ends, in the widths the play log and the stamps use.
TEST(GameClockTest, RightAlignedClockMatchesItsPrintfPicture) {
  std::vector<int32_t> clocks;
  for (int32_t s = -3; s <= 3700; ++s) clocks.push_back(s);
  // Values around a change in the number of minute digits, and the largest 32-bit clock. That one
  // reads 35791394:07, eleven characters, so it is wider than any width tried here.
  for (int32_t s : {59999, 60000, 599999, 2147483647}) clocks.push_back(s);
  for (size_t width : {0, 4, 5, 6}) {
    for (int32_t seconds : clocks) {
      // Negative clocks are shown as zero, so the expected text is built from the clamped value.
      const int32_t clock = std::max(seconds, 0);
      char picture[64];
      // The width in "%*s" is read as an int, hence the cast. It is a minimum: a longer text is
      // written in full and not cut.
      std::snprintf(picture, sizeof picture, "%*s", static_cast<int>(width),
                    (std::to_string(clock / 60) + ":" + (clock % 60 < 10 ? "0" : "") +
                     std::to_string(clock % 60))
                        .c_str());
      // Stops at the first mismatch, since a fault in the padding would otherwise be reported for
      // thousands of clocks.
      ASSERT_EQ(RightAlignedClock(seconds, width), picture) << seconds << " in " << width;
      std::string appended = "Q4 ";
      AppendRightAlignedClock(appended, seconds, width);
      // The width applies to the clock alone. The text already in the string must be kept and must
      // not count towards the padding.
      ASSERT_EQ(appended, std::string("Q4 ") + picture) << seconds << " in " << width;
    }
  }
  EXPECT_EQ(LoggedClockText(3599), "59:59");
  // Six characters, one more than the log's usual width of five: nothing is cut off.
  EXPECT_EQ(LoggedClockText(6000), "100:00");
}

// A running clock after a pass for no gain: play time 2 + 1 (at least 5), the spike draw, then a
// normal huddle of 25 seconds + RollDice(5).
TEST(GameClockTest, RunningClockTakesPlayTimeAndHuddle) {
  ClockFixture f;
  f.g.DrivePlays = 3;
  f.Roll(1, 2);    // play time
  f.Roll(1, 2);    // spike draw
  // The draw is made here although 10 minutes are left and no spike is possible, so the script has
  // to hold it.
  f.Uniform(0.5);  // huddle spread
  f.Uniform(0.5);
  f.Roll(1, 5);
  f.Run();
  // 5 seconds of play and 25 + 1 of huddle, 31 in all. The same 31 go to the drive and to the
  // possession time of side 1.
  EXPECT_EQ(f.g.QuarterClock, 600 - 5 - 26);
  EXPECT_EQ(f.dice->Remaining(), 0u);
  EXPECT_EQ(f.g.ClockWasStopped, "N");
  EXPECT_EQ(f.g.DriveSeconds, 31);
  EXPECT_DOUBLE_EQ(f.s->slots.SlotTeamMisc[1].PossessionSeconds[kGameElement], 31.0);
  EXPECT_EQ(f.g.GameClock, 2700 + 569);
  EXPECT_EQ(f.g.FirstHalfSecondsLeft, 999);
  // The play was logged before the clock ran, so the run has to write the new time, 569 seconds or
  // 9:29, into the log line and the film entry.
  EXPECT_EQ(f.g.PlayLog[2].Clock, " 9:29");
  EXPECT_EQ(f.g.GameFilm[1].SecondsLeft, 569);
}

TEST(GameClockTest, CollegeHuddleTakesLongerAndFirstDownsStopTheClock) {
  for (const char* kind : {"P", "C"}) {
    ClockFixture f;
    f.s->league.LeagueRules.LeagueKind = kind;
    f.Filler();
    f.Run();
    // Play time 5, huddle 25 + 1, and under college rules 3 + 1 more.
    EXPECT_EQ(f.g.QuarterClock, std::string(kind) == "C" ? 565 : 569) << kind;
  }
  ClockFixture f;
  f.s->league.LeagueRules.LeagueKind = "C";
  // The same first down is run under both rule sets: it stops the college clock and leaves the
  // professional one running.
  f.g.FirstDownMade = "Y";
  f.Filler();
  f.Run();
  EXPECT_EQ(f.g.ClockWasStopped, "Y");
  ClockFixture pro;
  pro.g.FirstDownMade = "Y";
  pro.Filler();
  pro.Run();
  EXPECT_EQ(pro.g.ClockWasStopped, "N");
}

TEST(GameClockTest, StopRules) {
  struct Case {
    const char* name;
    int32_t year, quarter, clock;
    std::string outOfBounds, passResult, fumble;
    int32_t playKind;
    bool stops;
  };
  // The cases come in pairs around an edge: 1989 and 1990, 120 and 121 seconds in the second
  // quarter, 300 and 301 in the fourth. A lost fumble stops the clock where one kept by the
  // offence does not.
  const std::vector<Case> cases = {
      {"out of bounds from 1990 on", 1990, 1, 600, "Y", "C", "N", 2, false},
      {"out of bounds before 1990", 1989, 1, 600, "Y", "C", "N", 2, true},
      {"out of bounds late in the half", 2006, 2, 120, "Y", "C", "N", 1, true},
      {"out of bounds before the last two minutes", 2006, 2, 121, "Y", "C", "N", 1, false},
      {"out of bounds in the last five minutes", 2006, 4, 300, "Y", "C", "N", 1, true},
      {"out of bounds earlier in the fourth", 2006, 4, 301, "Y", "C", "N", 1, false},
      {"incomplete pass", 2006, 1, 600, "N", "X", "N", 2, true},
      {"fumble lost", 2006, 1, 600, "N", "C", "D", 2, true},
      {"fumble kept", 2006, 1, 600, "N", "C", "O", 2, false},
      {"kickoff", 2006, 1, 600, "N", "", "N", 5, true},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    // The year alone decides the two early cases, which have the same first-quarter clock and
    // differ in nothing else.
    f.s->league.LeagueRules.RulesYear = static_cast<int16_t>(c.year);
    f.g.Quarter = c.quarter;
    f.g.QuarterClock = c.clock;
    f.g.TimeoutsLeft = {0, 0, 0};  // no computer timeouts late in the half
    f.g.OutOfBounds = c.outOfBounds;
    f.g.PassResult = c.passResult;
    f.g.FumbleOutcome = c.fumble;
    f.g.PlayKind = c.playKind;
    f.Filler();
    f.Run();
    EXPECT_EQ(f.g.ClockWasStopped, c.stops ? "Y" : "N") << c.name;
  }
}

// A play that stopped the clock on its own (the pass formula marks an incomplete or intercepted
// pass) is timed as a stopped-clock play: no huddle time runs off.
TEST(GameClockTest, PlayMarkedStoppedTakesTheStoppedBranch) {
  struct Case {
    const char* passResult;
    const char* clockStops;
    bool stops;
  };
  for (const Case& c : std::vector<Case>{{"X", "Y", true}, {"I", "Y", true}, {"C", "N", false}}) {
    ClockFixture f;
    f.g.DrivePlays = 3;
    f.g.PassResult = c.passResult;
    f.g.ClockStops = c.clockStops;
    f.Filler();
    f.Run();
    EXPECT_EQ(f.g.ClockWasStopped, c.stops ? "Y" : "N") << c.passResult;
    // A normal huddle takes at least 25 seconds, so more than 575 left means that no huddle was
    // charged. A running play of this kind ends near 569.
    EXPECT_EQ(f.g.QuarterClock > 600 - 25, c.stops) << c.passResult;
  }
}

// The play ran the clock out: a touchdown late in a half, or a foul in the offence's favour,
// keeps one second for the try or the untimed down.
TEST(GameClockTest, EndOfHalfKeepsOneSecond) {
  struct Case {
    int32_t quarter;
    std::string touchdown;
    int32_t penaltyYards;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {4, "Y", 0, 1}, {2, "Y", 0, 1}, {3, "Y", 0, 0}, {1, "N", 0, 0},  {2, "N", 5, 1}, {4, "N", 15, 1},
      {5, "N", 5, 1}, {1, "N", 5, 0}, {3, "N", 5, 0}, {2, "N", -5, 0}, {2, "N", 0, 0},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    f.g.Quarter = c.quarter;
    // So little time that the play uses it up, which brings the end-of-half rules into play
    // whatever the filler draws give.
    f.g.QuarterClock = 3;
    f.g.Touchdown = c.touchdown;
    f.g.PenaltyYards = c.penaltyYards;
    f.g.ClockStops = "Y";
    f.g.PlayKind = 1;
    // Two different values, so that their sum shows whether both were kept (3) or both were
    // cleared (0).
    f.g.OffensePace = {0, 1, 2};
    f.Filler();
    f.Run();
    EXPECT_EQ(f.g.QuarterClock, c.expected) << c.quarter << c.touchdown << c.penaltyYards;
    // Only a clock that reached zero (before a foul puts a second back) ends the teams' paces.
    const bool touchdownKept = c.touchdown == "Y" && (c.quarter == 2 || c.quarter == 4);
    EXPECT_EQ(f.g.OffensePace[1] + f.g.OffensePace[2], touchdownKept ? 3 : 0);
  }
}

// Stopped clock after an incomplete pass aimed 45 yards without pressure: 8 to 12 seconds.
TEST(GameClockTest, IncompleteDeepPassPlayTime) {
  struct Case {
    int32_t base, depthExtra;
    int32_t expectedTime;
  };
  // The last two rolls make up the whole time: 2 + 1 and 4 + 1 give 8, 2 + 3 and 4 + 3 give 12, 2
  // + 2 and 4 + 1 give 9.
  for (const Case& c : std::vector<Case>{{1, 1, 8}, {3, 3, 12}, {2, 1, 9}}) {
    ClockFixture f;
    f.g.PlayCall = "LONG";
    f.g.PassResult = "X";
    f.g.PassDepth = 45;
    // The early rolls are drawn but do not show in the result, as the time for an incomplete pass
    // replaces what they gave. They still have to be queued in this order, or the later rolls
    // would get the wrong values.
    f.Roll(1, 2);             // 1 + RollDice(2)
    f.Roll(1, 4);             // + RollDice(4)
    f.Roll(1, 8);             // a short gain without pressure...
    f.Roll(1, 4);             // ...takes 3 + RollDice(4)
    f.Roll(1, 3);             // aimed beyond 10
    f.Roll(1, 3);             // aimed beyond 30
    f.Roll(c.base, 3);        // incomplete: 2 + RollDice(3)
    f.Roll(c.depthExtra, 3);  // aimed 41..50: 4 + RollDice(3)
    f.Uniform(0.5);
    f.Uniform(0.5);
    f.Run();
    EXPECT_EQ(600 - f.g.QuarterClock, c.expectedTime);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// The depth tallies count a play under the depth of its call at the snap and of its final call:
// the five pass depths, and none for any other call, however near its text.
TEST(GameClockTest, DepthTalliesCountTheSnapCallAndTheFinalCall) {
  struct Case {
    const char* atSnap;
    const char* final;
    int snapDepth;  // 0: counted nowhere
    int finalDepth;
  };
  // The near misses are a changed letter, a missing one and an added one, so a comparison by
  // prefix or by length would be caught.
  const std::vector<Case> cases = {
      {"SCREEN", "BOMB", 1, 5}, {"SHORT", "LONG", 2, 4},  {"MEDIUM", "MEDIUN", 3, 0},
      {"LONG", "SCREE", 4, 0},  {"BOMB", "SHORTS", 5, 0}, {"PASS", "SHORT", 0, 2},
      {"DIVE", "MEDIUM", 0, 3}, {"", "SCREEN", 0, 1},     {"BOMBS", "LONGER", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.atSnap) + " / " + c.final);
    ClockFixture f;
    f.g.CallAtSnap = c.atSnap;
    f.g.PlayCall = c.final;
    f.Filler();
    f.Run();
    const EngineTallies& t = f.s->tallies;
    // All five depths are checked, not just the expected one, to catch a play counted twice or
    // under a neighbour.
    for (int depth = 1; depth <= 5; ++depth) {
      EXPECT_EQ(t.DepthPlaysTally[depth], depth == c.snapDepth ? 1 : 0) << depth;
      EXPECT_EQ(t.FinalDepthPlaysTally[depth], depth == c.finalDepth ? 1 : 0) << depth;
    }
  }
}

TEST(GameClockTest, DepthTalliesCountAttemptsByTheResult) {
  struct Case {
    const char* result;
    int attempts, completions, interceptions;
  };
  // Completions, incompletions and interceptions are attempts; a sack, a run and a longer code
  // are none.
  const std::vector<Case> cases = {
      {"C", 1, 1, 0}, {"X", 1, 0, 0}, {"I", 1, 0, 1}, {"K", 0, 0, 0}, {"", 0, 0, 0}, {"CI", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("result '") + c.result + "'");
    ClockFixture f;
    // The two calls have different depths, 2 and 4, so that a result booked in the wrong set of
    // tallies shows up.
    f.g.CallAtSnap = "SHORT";
    f.g.PlayCall = "LONG";
    f.g.PassResult = c.result;
    f.Filler();
    f.Run();
    const EngineTallies& t = f.s->tallies;
    EXPECT_EQ(t.DepthAttemptsTally[2], c.attempts);
    EXPECT_EQ(t.DepthCompletionsTally[2], c.completions);
    EXPECT_EQ(t.DepthInterceptionsTally[2], c.interceptions);
    EXPECT_EQ(t.FinalDepthAttemptsTally[4], c.attempts);
    EXPECT_EQ(t.FinalDepthCompletionsTally[4], c.completions);
    EXPECT_EQ(t.FinalDepthInterceptionsTally[4], c.interceptions);
  }
}

TEST(GameClockTest, StoppedClockByKickKind) {
  struct Case {
    const char* name;
    int32_t playKind, returnYards, gain, distance;
    std::string puntOutcome, call;
    int32_t roll;  // value of the kind's own RollDice
    int32_t expected;
  };
  // Apart from the kind's own roll, the expected times hold 4, 9, 3 and 10 seconds. The three
  // rolls queued first for every kind do not add to them.
  const std::vector<Case> cases = {
      {"punt fair caught", 3, 0, 0, 0, "", "PUNT", 2, 6},
      {"punt long return", 3, 45, 0, 0, "", "PUNT", 5, 14},
      {"field goal from 45", 4, 0, 0, 45, "", "FIELDGOAL", 3, 6},
      {"kickoff return of 30", 5, 0, 30, 0, "", "KICKOFF", 5, 15},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    f.g.PlayKind = c.playKind;
    f.g.PassResult = "";
    // A punt's return is read from ReturnYards, while a kickoff has its return in YardsGained. The
    // cases fill the one that fits.
    f.g.ReturnYards = c.returnYards;
    f.g.YardsGained = c.gain;
    f.g.FieldGoalDistance = c.distance;
    f.g.PuntOutcome = c.puntOutcome;
    f.g.PlayCall = c.call;
    f.Roll(1, 2);
    f.Roll(1, 4);
    f.Roll(1, 8);
    // Which die is rolled depends on the kind and on the return, so the script must branch in the
    // same way. A kickoff has one more roll before its own.
    if (c.playKind == 3 && c.returnYards == 0) f.Roll(c.roll, 3);
    if (c.playKind == 3 && c.returnYards == 45) f.Roll(c.roll, 5);
    if (c.playKind == 4) f.Roll(c.roll, 3);
    if (c.playKind == 5) {
      f.Roll(1, 3);  // a return beyond 10 yards
      f.Roll(c.roll, 6);
    }
    f.Uniform(0.5);
    f.Uniform(0.5);
    f.Run();
    EXPECT_EQ(600 - f.g.QuarterClock, c.expected) << c.name;
    EXPECT_EQ(f.dice->Remaining(), 0u) << c.name;
  }
}

TEST(GameClockTest, ComputerSpike) {
  struct Case {
    const char* name;
    int32_t timeouts, quarter, clock, down, toGoal, margin, spikeRoll;
    bool spikes;
  };
  // The draw that means a spike changes with the timeouts: 1 when none are left, 2 when one is.
  // The same situation is run with the other value to show that the draw decides.
  const std::vector<Case> cases = {
      {"no timeouts, end of first half", 0, 2, 50, 1, 30, 0, 1, true},
      {"no timeouts, the other half of the draws", 0, 2, 50, 1, 30, 0, 2, false},
      {"deep in its own half", 0, 2, 50, 1, 75, 0, 1, false},
      {"third down", 0, 2, 50, 3, 30, 0, 1, false},
      {"third quarter", 0, 3, 50, 1, 30, 0, 1, false},
      {"more than a minute left", 0, 2, 90, 1, 30, 0, 1, false},
      {"fourth quarter, trailing", 0, 4, 50, 2, 30, -3, 1, true},
      {"fourth quarter, leading", 0, 4, 50, 2, 30, 3, 1, false},
      {"fourth quarter, tied", 0, 4, 50, 2, 30, 0, 1, false},
      {"one timeout kept while far behind", 1, 4, 50, 1, 30, -17, 2, true},
      {"one timeout, the other draw", 1, 4, 50, 1, 30, -17, 1, false},
      {"two timeouts never spike", 2, 4, 50, 1, 30, -25, 2, false},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    // The defence gets no timeouts, so a stopped clock in this test cannot be its doing.
    f.g.TimeoutsLeft = {0, c.timeouts, 0};
    f.g.Quarter = c.quarter;
    f.g.QuarterClock = c.clock;
    f.g.Down = c.down;
    f.g.YardsToGoal = c.toGoal;
    // The margin is seen from the offence: -3 gives 17 to 20, with the offence behind.
    f.g.Score = {0, 20 + c.margin, 20};
    f.Roll(1, 2);            // play time 5
    f.Roll(c.spikeRoll, 2);  // the spike draw
    f.Filler();
    f.Run();
    // The log starts with a count of 2 in this fixture, and a spike adds a line of its own.
    EXPECT_EQ(f.g.PlayLogCount, c.spikes ? 3 : 2) << c.name;
    EXPECT_EQ(f.g.Down, c.spikes ? c.down + 1 : c.down) << c.name;
    EXPECT_EQ(f.g.ClockWasStopped, c.spikes ? "Y" : "N") << c.name;
  }
}

TEST(GameClockTest, SpikeIsLoggedAsAPlay) {
  ClockFixture f;
  f.g.Quarter = 2;
  f.g.QuarterClock = 50;
  f.g.TimeoutsLeft = {0, 0, 3};
  f.g.SideController = {"", "C", "H"};
  f.g.OffenseFormation = 3;
  // The passer is found through the lineup: player 12 stands in slot 6 of formation 3, the
  // formation set just above. The spike must credit him.
  f.s->slots.lineups.OffenseLineup[1][3][6] = 12;
  f.s->slots.SlotPlayers[1][12].ShortName = FixedText("Baker", 10);
  f.s->slots.SlotStats[kGameStats][1][12].PassAttempts = 20;
  f.g.TeamPassAttempts[1] = 25;
  f.Roll(1, 2);  // play time 5
  f.Roll(1, 2);  // spikes
  f.Roll(3, 4);  // the spike takes 5 + 3
  f.Run();
  // 50 less 5 for the play and 8 for the spike leaves 37, the time that the new log line and the
  // new film entry must both show.
  EXPECT_EQ(f.g.QuarterClock, 50 - 5 - 8);
  EXPECT_EQ(f.g.Down, 3);
  EXPECT_EQ(f.g.Passer, 12);
  EXPECT_EQ(f.hooks.LastMessage(), "CHI Baker spikes the ball");
  // A spike counts as a pass attempt for the player and for the team, so both totals go up by one.
  EXPECT_EQ(f.s->slots.SlotStats[kGameStats][1][12].PassAttempts, 21);
  EXPECT_EQ(f.g.TeamPassAttempts[1], 26);
  ASSERT_EQ(f.g.PlayLogCount, 3);
  const PlayLogLine& before = f.g.PlayLog[2];
  const PlayLogLine& spike = f.g.PlayLog[3];
  // The line shows second down and 7, as at the snap of the spike, although Down itself has
  // already moved on to 3.
  EXPECT_EQ(spike.DownDistance, "2  7");
  EXPECT_EQ(spike.FieldPosition, before.FieldPosition);
  EXPECT_EQ(spike.OffenseCode, before.OffenseCode);
  EXPECT_EQ(spike.DefenseCode, before.DefenseCode);
  EXPECT_EQ(spike.OffenseCallText, "Spiked Ball");
  EXPECT_EQ(spike.Description, "CHI Spiked Ball");
  EXPECT_EQ(spike.Clock, " 0:37");
  EXPECT_EQ(f.g.FilmPlayCount, 2);
  EXPECT_EQ(f.g.GameFilm[2].SecondsLeft, 37);
}

TEST(GameClockTest, SpikeIntoAFullFilmOverwritesItsLastEntry) {
  ClockFixture f;
  f.g.Quarter = 2;
  f.g.QuarterClock = 50;
  f.g.TimeoutsLeft = {0, 0, 3};
  // With the count at capacity there is no room for another entry. The count must stay put and the
  // last entry take the spike, or the write would go past the end of the film.
  f.g.FilmPlayCount = kFilmCapacity;
  f.Roll(1, 2);
  f.Roll(1, 2);
  f.Filler();
  f.Run();
  EXPECT_EQ(f.g.FilmPlayCount, kFilmCapacity);
  EXPECT_EQ(f.g.GameFilm[kFilmCapacity].SecondsLeft, f.g.QuarterClock);
}

TEST(GameClockTest, RequestedTimeouts) {
  struct Case {
    const char* name;
    int32_t defenseTimeouts;
    bool stops;
    int32_t left;
    std::string message;
  };
  // A request without a timeout to pay for it is dropped: no message, no mark in the log, and the
  // count stays at 0 and does not go negative.
  const std::vector<Case> cases = {
      {"none left: dropped, the clock runs", 0, false, 0, ""},
      {"the last one", 1, true, 0, "Dallas timeout....their last timeout."},
      {"one of three", 3, true, 2, "Dallas timeout"},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    f.g.QuickPlayMode = "N";
    f.g.TimeoutsLeft = {0, 3, c.defenseTimeouts};
    // Just the defence asks, so the offence's three timeouts play no part and the mark must appear
    // in the defence's call text.
    f.g.TimeoutCalled = {"", "N", "Y"};
    f.Filler();
    f.Run();
    EXPECT_EQ(f.g.ClockWasStopped, c.stops ? "Y" : "N") << c.name;
    EXPECT_EQ(f.g.TimeoutsLeft[2], c.left) << c.name;
    // Tells the rest of the game that a timeout was really granted, which a request alone does
    // not.
    EXPECT_EQ(f.g.TimeoutJustCalled[2], c.stops ? 1 : 0) << c.name;
    EXPECT_EQ(f.hooks.LastMessage(), c.message) << c.name;
    EXPECT_EQ(f.g.PlayLog[2].DefenseCallText, c.stops ? "/to" : "") << c.name;
  }
}

TEST(GameClockTest, ComputerTimeoutsLateInAHalf) {
  struct Case {
    const char* name;
    int32_t quarter, clock, toGoal, down, margin, offenseTimeouts, defenseTimeouts;
    std::string offenseCalls, defenseCalls;
  };
  // The margin is the offence's lead. At 3 the defence is the side behind, and it is the one that
  // stops the clock; at -22 the offence is too far behind to bother, and at 16 the same goes for
  // the defence.
  const std::vector<Case> cases = {
      {"offence in the last minute of the half", 2, 50, 30, 1, 0, 2, 3, "Y", "N"},
      {"offence too far away", 2, 50, 75, 1, 0, 2, 3, "N", "N"},
      {"offence leading late", 4, 50, 30, 1, 3, 2, 3, "N", "Y"},
      {"offence trailing late", 4, 50, 30, 1, -3, 2, 3, "Y", "N"},
      {"offence down by more than 21", 4, 50, 30, 1, -22, 2, 3, "N", "N"},
      {"fourth down with time left", 2, 50, 30, 4, 0, 2, 3, "N", "N"},
      {"defence with one timeout at 1:40", 4, 100, 30, 1, 3, 0, 1, "N", "N"},
      {"defence with two timeouts at 1:40", 4, 100, 30, 1, 3, 0, 2, "N", "Y"},
      {"defence down by more than 15", 4, 80, 30, 1, 16, 0, 3, "N", "N"},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    f.g.Quarter = c.quarter;
    f.g.QuarterClock = c.clock;
    f.g.YardsToGoal = c.toGoal;
    f.g.Down = c.down;
    f.g.Score = {0, 20 + c.margin, 20};
    f.g.TimeoutsLeft = {0, c.offenseTimeouts, c.defenseTimeouts};
    // A run leaves the clock going, so a timeout is worth calling in the first place.
    f.g.PlayKind = 1;
    f.g.PassResult = "";
    f.Filler();
    f.Run();
    EXPECT_EQ(f.g.TimeoutJustCalled[1] == 1 ? "Y" : "N", c.offenseCalls) << c.name;
    EXPECT_EQ(f.g.TimeoutJustCalled[2] == 1 ? "Y" : "N", c.defenseCalls) << c.name;
  }
}

TEST(GameClockTest, ClockManagementWindow) {
  struct Case {
    std::string choice;
    int32_t expectedClock;
    int32_t timeoutsLeft;
    int32_t pace;
  };
  // Play time 5 off 170, then the choice; every RollDice gives 1.
  const std::vector<Case> cases = {
      {"N", 165 - 25, 3, 0},  // huddle: 24 + 1
      {"9", 3, 2, 0},         // home timeout after running down to 3 seconds
      {"3", 165 - 13, 3, 0},  // hurry up: 12 + 1
      {"5", 165 - 28, 3, 2},  // slow down: 27 + 1
  };
  for (const Case& c : cases) {
    ClockFixture f;
    f.g.QuickPlayMode = "N";
    // A human on defence against a computer offence. It takes a human side and quick play switched
    // off to see the window in this setup.
    f.g.SideController = {"", "C", "H"};
    f.g.Quarter = 4;
    f.g.QuarterClock = 170;
    f.g.Score = {0, 10, 20};  // the computer offence trails and has no timeouts: it does not stop
    f.g.TimeoutsLeft = {0, 0, 3};
    f.g.NetHost = "Y";
    // The host plays side 2, which is defending, so the window must be told that the host defends.
    f.g.NetHostSide = 2;
    f.hooks.choice = c.choice;
    f.Roll(1, 2);  // play time
    f.Roll(2, 2);  // no spike
    f.Filler();
    f.Run();
    EXPECT_EQ(f.hooks.windows, 1) << c.choice;
    EXPECT_TRUE(f.hooks.greenIndicator) << c.choice;
    EXPECT_EQ(f.g.QuarterClock, c.expectedClock) << c.choice;
    EXPECT_EQ(f.g.TimeoutsLeft[2], c.timeoutsLeft) << c.choice;
    // Slowing down is remembered as the offence's pace beyond this play; the other choices here
    // leave it at 0.
    EXPECT_EQ(f.g.OffensePace[1], c.pace) << c.choice;
  }
}

TEST(GameClockTest, CollegeOvertimeFreezesTheClock) {
  struct Case {
    int32_t possessions1, possessions2, score1, score2;
    std::string phase, gameOver;
  };
  // The 14 to 7 game ends when both sides have had the same number of possessions. It goes on
  // while the try is still to come or while one side has had a possession fewer.
  const std::vector<Case> cases = {
      {2, 2, 14, 7, "OFFENSE", "Y"}, {1, 1, 14, 7, "KICKOFF", "Y"},    {2, 2, 13, 7, "OFFENSE", "N"},
      {2, 2, 8, 7, "OFFENSE", "N"},  {2, 2, 14, 7, "EXTRAPOINT", "N"}, {2, 1, 14, 7, "OFFENSE", "N"},
      {2, 2, 7, 7, "OFFENSE", "N"},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    f.s->league.LeagueRules.LeagueKind = "C";
    f.g.Quarter = 5;
    f.g.QuarterClock = 900;
    f.g.OvertimePossessions = {0, c.possessions1, c.possessions2};
    f.g.Score = {0, c.score1, c.score2};
    f.g.PlayPhase = c.phase;
    f.g.TimeoutCalled = {"", "Y", "N"};
    // The dice are empty, so a draw anywhere on this path would show up as a failure.
    f.Run();  // no draws at all
    EXPECT_EQ(f.g.GameOver, c.gameOver)
        << c.possessions1 << c.possessions2 << c.score1 << c.score2 << c.phase;
    // The clock is set to 5 minutes whatever it held, and the log and the film must show the same
    // time.
    EXPECT_EQ(f.g.QuarterClock, 300);
    EXPECT_EQ(f.g.PlayLog[2].Clock, " 5:00");
    EXPECT_EQ(f.g.GameFilm[1].SecondsLeft, 300);
    // Side 1 had asked for a timeout, but with the clock frozen it is not charged.
    EXPECT_EQ(f.g.TimeoutsLeft[1], 3);
  }
  // The league kind stays professional here, so the high school flag alone must lead to the
  // overtime rules. The possession counts of 8 and 7 both come back to 1.
  ClockFixture many;
  many.s->league.LeagueRules.HighSchoolRules = 1;
  many.g.Quarter = 6;
  many.g.OvertimePossessions = {0, 8, 7};
  many.Run();
  EXPECT_EQ(many.g.OvertimePossessions[1], 1);
  EXPECT_EQ(many.g.OvertimePossessions[2], 1);
}

TEST(GameClockTest, PaceFactorByEra) {
  struct Case {
    const char* name;
    int32_t year;
    double plays, completionPct;
    int32_t spread;  // RollDice(28), not drawn for 2007
    double leaguePlays;
    int32_t starterAttempts;
    double expected;
  };
  // A factor of 1 is neutral and a larger one makes plays take longer. The 1950 cases differ in
  // the roll alone: 28 gives 1.2 and 10 leaves 1. A league average of 0 has no effect, while one 3
  // percent above 62.8 gives 1.03 to the fifth power, about 1.16.
  const std::vector<Case> cases = {
      {"era of average length", 1990, 62.8, 55, 1, 0, 0, 1.0},
      {"low completion era takes longer", 1950, 62.8, 45, 28, 0, 0, 1.2},
      {"completion rate above the drawn band", 1950, 62.8, 45, 10, 0, 0, 1.0},
      {"many plays per game: clamped", 1990, 100, 55, 1, 0, 0, 0.8},
      {"a busy starter ends the slow pace", 1990, 100, 55, 1, 0, 50, 1.0},
      {"league season plays", 1990, 62.8, 55, 1, 62.8 * 1.03, 0, 1.03 * 1.03 * 1.03 * 1.03 * 1.03},
      {"2007 draws no spread", 2007, 62.8, 45, 0, 0, 0, 1.0},
      {"year outside the table", 1915, 62.8, 45, 0, 0, 0, 1.0},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    f.s->slots.SlotTeams[1].SeasonYear = static_cast<int16_t>(c.year);
    // Years before 1920 lie outside the era tables, so nothing may be written for them and no
    // draws are queued. The empty queue at the end then shows that such a year takes none.
    if (c.year >= 1920) {
      f.s->tables.EraPlaysPerGame(1, c.year) = c.plays;
      f.s->tables.EraCompletionPct(1, c.year) = c.completionPct;
      for (int i = 0; i < 4; ++i) f.Uniform(0.5);
    }
    if (c.spread > 0) f.Roll(c.spread, 28);
    f.g.LeaguePlaysPerGame = c.leaguePlays;
    // The busy starter belongs to side 2, while the season year is set for side 1: attempts by the
    // other team's passer count as well.
    f.s->slots.lineups.OffenseLineup[2][1][6] = 9;
    f.s->slots.SlotStats[kGameStats][2][9].PassAttempts = static_cast<int16_t>(c.starterAttempts);
    // The factor comes from repeated multiplication, so it is compared within a small tolerance.
    EXPECT_NEAR(ClockPaceFactor(*f.s), c.expected, 1e-9) << c.name;
    EXPECT_EQ(f.dice->Remaining(), 0u) << c.name;
  }
}

TEST(GameClockTest, ZoomEndsAtItsThreshold) {
  ClockFixture f;
  f.g.Quarter = 4;
  f.g.QuarterClock = 200;
  // The clock starts at 200, so this one play takes it below 180 and ends the zoom. The fourth
  // quarter matters, because no later quarter adds to the seconds left.
  f.g.ZoomThreshold = "180";
  f.g.SavedSideControl = {"", "H", "C"};
  f.g.PbpSpeed = 6;
  f.g.Score = {0, 30, 0};  // no timeouts wanted
  f.Filler();
  f.Run();
  EXPECT_EQ(f.g.QuickPlayMode, "N");
  EXPECT_EQ(f.g.ZoomThreshold, "N");
  // Both sides were run by the computer during the zoom; the saved setting gives side 1 back to
  // its human coach.
  EXPECT_EQ(f.g.SideController[1], "H");
  EXPECT_EQ(f.g.CurrentPbpSpeed, 6);
  EXPECT_EQ(f.g.GameUnderway, "Y");
  EXPECT_EQ(f.hooks.zoomEnds, 1);
  EXPECT_EQ(f.hooks.setupWindows, 1);

  // The same threshold with most of the game still to play: the zoom must go on and no window may
  // open.
  ClockFixture early;
  early.g.ZoomThreshold = "180";
  early.Filler();
  early.Run();
  EXPECT_EQ(early.g.QuickPlayMode, "Y");
  EXPECT_EQ(early.hooks.zoomEnds, 0);
}

}  // namespace
}  // namespace huddle
