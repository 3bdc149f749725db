/*
 * Drives PrepareNextPlay on a DriverGame and checks the state it leaves behind. A test chooses who
 * controls each side and which phase waits, makes the call, then reads the game fields, the
 * recording hooks and the play counters. With a human coach the driver runs the computer's steps
 * and stops at the next human call, seen as one box; with two computers a single call can play the
 * whole game. Tests that need a look inside a run wrap an engine step, and maxPlays ends a long
 * run with a runtime_error.
 */
#include "game/between_play.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/dice.h"
#include "driver_fixture.h"
#include "engine/engine_tallies.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

using test::DriverGame;

// ---- Human calls -----------------------------------------------------------------------------

struct ListCase {
  const char* name;
  const char* phase;
  const char* humanSide;  // "V" visitor (side 1, the offence), "H" home (side 2, the defence)
  // A plain function pointer, so the lambdas in the table cannot capture. It runs after Humans and
  // Waits and can override what they set.
  void (*setUp)(DriverGame&);
  std::vector<std::string> lines;
  int columns;
};

void Nothing(DriverGame&) {}

TEST(PrepareNextPlay, HumanCallLists) {
  const std::vector<std::string> defence{" 1 Basic Defense", " 2 Run", " 3 Pass", " 4 Prevent",
                                         " 5 Goal Line"};
  const ListCase cases[] = {
      {"defence", "DEFENSE", "H", Nothing, defence, 7},
      {"two-point defence", "EXTRAPOINTDEFENSE", "H", Nothing, defence, 7},
      {"extra point", "EXTRAPOINT", "V", Nothing, {" 1 Kick Extra Point", " 2 Try For Two"}, 1},
      {"extra point without the two-point rule",
       "EXTRAPOINT",
       "V",
       [](DriverGame& t) { t.session->league.LeagueRules.TwoPointConversions = 0; },
       {" 1 Kick Extra Point"},
       1},
      {"third college overtime possession",
       "EXTRAPOINT",
       "V",
       [](DriverGame& t) {
         // In overtime the count for side 1 decides the list: 3 leaves only the two-point try,
         // while 2, in the college case further down, still offers both.
         t.session->league.LeagueRules.LeagueKind = "C";
         t.g.Quarter = 5;
         t.g.OvertimePossessions[1] = 3;
       },
       {" 2 Try For Two"},
       1},
      {"third high-school overtime possession",
       "EXTRAPOINT",
       "V",
       [](DriverGame& t) {
         // The high-school case takes the same restriction from HighSchoolRules alone, with
         // LeagueKind left as the fixture has it.
         t.session->league.LeagueRules.HighSchoolRules = 1;
         t.g.Quarter = 6;
         t.g.OvertimePossessions[1] = 4;
       },
       {" 2 Try For Two"},
       1},
      {"second college overtime possession",
       "EXTRAPOINT",
       "V",
       [](DriverGame& t) {
         t.session->league.LeagueRules.LeagueKind = "C";
         t.g.Quarter = 5;
         t.g.OvertimePossessions[1] = 2;
       },
       {" 1 Kick Extra Point", " 2 Try For Two"},
       1},
      {"kickoff by the kicking side",
       "KICKOFF",
       "H",
       Nothing,
       {" 1 Kick Deep", " 2 Kick Angle", " 3 Kick Squib", " 4 Kick Onside"},
       1},
      {"kick return", "KICKRETURN", "V", Nothing, {" 1 Return", " 2 Watch Onside"}, 1},
      {"punt",
       "PUNT",
       "V",
       Nothing,
       {" 1 Punt Deep", " 2 Sideline Punt", " 3 Pooch Punt", " 4 Fake - Punter Run", " 5 Fake - Punter Pass",
        " 6 Return To Offense"},
       1},
      {"punt after a safety",
       "PUNT",
       "V",
       [](DriverGame& t) { t.g.Safety = "Y"; },
       {" 1 Punt Deep", " 2 Sideline Punt", " 3 Pooch Punt"},
       1},
      {"punt return",
       "PUNTRETURN",
       "H",
       Nothing,
       {" 1 Punt Return", " 2 Punt Block", " 3 Let Punt Roll", " 4 Fair Catch", " 5 Watch Fake Punt"},
       1},
      {"punt return after a safety",
       "PUNTRETURN",
       "H",
       [](DriverGame& t) { t.g.Safety = "Y"; },
       {" 1 Punt Return"},
       1},
      {"field goal",
       "FIELDGOAL",
       "V",
       Nothing,
       {" 1 Kick Field Goal", " 2 Fake - Holder Run", " 3 Fake - Kicker Run", " 4 Fake - Holder Pass",
        " 5 Return To Offense"},
       1},
      {"field-goal defence", "FIELDGOALRETURN", "H", Nothing, {" 1 Block Kick", " 2 Watch Fakes"}, 1},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    DriverGame t;
    t.Waits(c.phase);
    t.g.CallListColumns = 7;  // the defence's list keeps what it had
    if (std::string(c.humanSide) == "V") t.Humans("H", "C");
    if (std::string(c.humanSide) == "H") t.Humans("C", "H");
    c.setUp(t);
    PrepareNextPlay(*t.session, t.engine);
    EXPECT_EQ(t.g.PlayPhase, c.phase);
    EXPECT_EQ(t.g.CallList, c.lines);
    EXPECT_EQ(t.g.CallListColumns, c.columns);
    // One box for the waiting phase and no play run: the driver must hand over to the human
    // instead of choosing for him.
    EXPECT_EQ(t.hooks.boxes, 1);
    EXPECT_EQ(t.hooks.boxPhase, c.phase);
    EXPECT_EQ(t.plays, 0);
    EXPECT_EQ(t.g.QuickPlayMode, "N");
    EXPECT_EQ(t.g.GameUnderway, "Y");
  }
}

TEST(PrepareNextPlay, OffensiveListAndCallControls) {
  DriverGame t;
  t.Humans("H", "C");
  t.Waits("OFFENSE");
  t.g.OffenseFormation = 3;
  t.g.OffensePace[1] = 1;
  t.g.PlayCall = "DIVE";
  t.g.ShotgunOption = "Y";
  t.g.DrivePlays = 0;
  t.g.QbMustPass = "Y";
  PrepareNextPlay(*t.session, t.engine);
  ASSERT_EQ(t.g.CallList.size(), 36u);
  EXPECT_EQ(t.g.CallList.front(), " 11 Dive");
  EXPECT_EQ(t.g.CallList[24], " 48 CornerFade");
  EXPECT_EQ(t.g.CallList.back(), " 99 Field Goal");
  EXPECT_EQ(t.g.CallListColumns, 4);
  // The call, the shotgun option and the must-pass flag were all set above; the driver has to
  // clear them so that they do not carry over into the new call.
  EXPECT_EQ(t.g.PlayCall, "");
  EXPECT_EQ(t.g.ShotgunOption, "N");
  EXPECT_EQ(t.g.QbMustPass, "N");
  EXPECT_EQ(t.hooks.pace, "Hurry Up!");
  EXPECT_EQ(t.hooks.paceColor, 0x0000FFu);
  // The entry counts from zero, so formation 3 is entry 2.
  EXPECT_EQ(t.hooks.controls.OffensePlatoonEntry, 2);
  EXPECT_FALSE(t.hooks.controls.DefenseFrameShown);
  EXPECT_TRUE(t.hooks.controls.OptionsEnabled);
  EXPECT_EQ(SpecialFormationEntries().size(), 5u);
}

TEST(PrepareNextPlay, EntryPutsDownAndFormationsInRange) {
  DriverGame t;
  t.Humans("H", "C");
  // An empty phase has to become OFFENSE. Down 5 starts a new series, which also replaces the 3
  // yards to go with 10, and formations 13 and 16 lie above their ranges and fall back to 1. The
  // second game covers the lower end with formation 0.
  t.Waits("");
  t.g.Down = 5;
  t.g.YardsToGo = 3;
  t.g.OffenseFormation = 13;
  t.g.DefenseFormation = 16;
  PrepareNextPlay(*t.session, t.engine);
  EXPECT_EQ(t.g.PlayPhase, "OFFENSE");
  EXPECT_EQ(t.g.Down, 1);
  EXPECT_EQ(t.g.YardsToGo, 10);
  EXPECT_EQ(t.g.OffenseFormation, 1);
  EXPECT_EQ(t.g.DefenseFormation, 1);

  DriverGame u;
  u.Humans("H", "C");
  u.Waits("OFFENSE");
  u.g.OffenseFormation = 0;
  PrepareNextPlay(*u.session, u.engine);
  EXPECT_EQ(u.g.OffenseFormation, 1);
}

TEST(PrepareNextPlay, OffenceIsTheOtherSideOfTheDefence) {
  DriverGame t;
  t.Humans("C", "H");
  t.g.PlayPhase = "OFFENSE";
  t.g.OffenseSide = 2;
  t.g.DefenseSide = 2;  // inconsistent: the defence decides
  PrepareNextPlay(*t.session, t.engine);
  EXPECT_EQ(t.g.OffenseSide, 1);
}

// ---- A computer-against-computer game ----------------------------------------------------------

TEST(PrepareNextPlay, TwoComputerCoachesAtInstantSpeedPlayTheGameInOneCall) {
  for (uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    DriverGame t(seed);
    // An old-style resolver that runs the driver itself: the call returns at once.
    int nestedDispatches = -1;
    // The init capture copies the old step before the assignment replaces it; calling through
    // t.engine inside the lambda would recurse without end. The nested driver call comes while the
    // outer one is still running and must dispatch nothing.
    t.engine.RunKickoffPlay = [&t, &nestedDispatches, kick = t.engine.RunKickoffPlay](Session& s) {
      kick(s);
      const int before = t.hooks.dispatches;
      PrepareNextPlay(s, t.engine);
      nestedDispatches = t.hooks.dispatches - before;
    };
    PrepareNextPlay(*t.session, t.engine);
    EXPECT_EQ(t.finishes, 1);
    EXPECT_EQ(t.g.GameOver, "Y");
    EXPECT_EQ(t.g.PlayPhase, "");
    EXPECT_EQ(t.g.QuickPlayMode, "N");
    EXPECT_EQ(t.g.DriverRunning, "N");
    EXPECT_EQ(t.hooks.windowHides, 1);
    EXPECT_EQ(t.hooks.boxes, 0);
    EXPECT_EQ(t.hooks.photoCalls > 0, true);
    EXPECT_FALSE(t.hooks.photo.has_value());
    EXPECT_FALSE(t.outsideLoop);
    EXPECT_EQ(nestedDispatches, 0);
    EXPECT_GT(t.kickoffs, 1);
    EXPECT_GT(t.scrimmages, 50);
    EXPECT_EQ(t.g.Quarter, 4);
    // Calling again after the game changes nothing.
    PrepareNextPlay(*t.session, t.engine);
    EXPECT_EQ(t.finishes, 1);
    EXPECT_EQ(t.g.PlayPhase, "");
  }
}

// The snap memos trust what they found earlier in a run only while nothing outside the game can
// change the teams: every run on hooks that say so has a run of its own (never one of an earlier
// run, whose teams may since have changed), hooks that let the teams change have none, and none is
// left once the driver returns.
TEST(PrepareNextPlay, QuietRunsAreTheirOwnAndOnlyOnQuietHooks) {
  class WindowHooks : public test::DriverHooks {
   public:
    bool LetsTeamsChange() const override { return true; }
  };
  for (const bool quiet : {true, false}) {
    SCOPED_TRACE(quiet ? "quiet hooks" : "hooks that let the teams change");
    DriverGame t;
    WindowHooks window;
    if (!quiet) t.session->hooks = &window;
    std::vector<uint64_t> seen;  // the run of every scrimmage play
    t.engine.RunScrimmagePlay = [&t, &seen, play = t.engine.RunScrimmagePlay](Session& s) {
      // Noted before the play runs, so a play that throws still leaves its run number.
      seen.push_back(s.tallies.QuietRun);
      play(s);
    };
    t.maxPlays = 40;
    for (int run = 1; run <= 2; ++run) {
      const size_t from = seen.size();
      EXPECT_THROW(PrepareNextPlay(*t.session, t.engine), std::runtime_error);  // stops at maxPlays
      // The counter has to go back to 0, or the second run would hit the maxPlays limit at once.
      t.plays = 0;
      // At least two plays are needed for the comparison below to mean anything.
      ASSERT_GT(seen.size(), from + 1);
      for (size_t k = from; k < seen.size(); ++k) EXPECT_EQ(seen[k], seen[from]);
      EXPECT_EQ(seen[from] != 0, quiet);
      if (quiet && from > 0) EXPECT_NE(seen[from], seen[0]);
      // Both runs ended in an exception, so this also shows that the run number is cleared when
      // the driver is left by a throw.
      EXPECT_EQ(t.session->tallies.QuietRun, 0u);
    }
  }
}

TEST(PrepareNextPlay, RegularSpeedPlaysOnScreen) {
  DriverGame t;
  t.session->setup.ProgramSetup.ComputerGameSpeed = "REGULAR   ";
  t.maxPlays = 20;
  EXPECT_THROW(PrepareNextPlay(*t.session, t.engine), std::runtime_error);
  EXPECT_EQ(t.g.QuickPlayMode, "N");
  EXPECT_GT(t.hooks.dispatches, 20);
  // The flag must be released on an exception too; a driver still marked as running would turn
  // away the next call, as it does a nested one.
  EXPECT_EQ(t.g.DriverRunning, "N");
}

// The setup's speed counts as instant once trimmed of spaces, however it is padded; any other text
// (a near miss of the padded spelling included) plays on screen.
TEST(PrepareNextPlay, InstantSpeedIsTheTrimmedSetupText) {
  struct Case {
    std::string speed;
    bool quick;
  };
  // Only spaces are trimmed, and case matters. The explicit length of 10 keeps the three null
  // characters in the string, where a plain literal would end at the first one; they are not
  // spaces, so that text does not count as instant.
  const Case cases[] = {
      {"INSTANT   ", true},  {"INSTANT", true},
      {"  INSTANT ", true},  {"INSTANT    ", true},
      {"INSTANT  X", false}, {"INSTANTLY ", false},
      {"instant   ", false}, {std::string("INSTANT\0\0\0", 10), false},
      {"REGULAR   ", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("speed \"" + c.speed + "\"");
    DriverGame t;
    t.session->setup.ProgramSetup.ComputerGameSpeed = c.speed;
    std::vector<std::string> modes;  // the quick-play mode at every scrimmage play
    t.engine.RunScrimmagePlay = [&t, &modes, play = t.engine.RunScrimmagePlay](Session& s) {
      // The mode has to be copied during the play, since the driver sets it back to \"N\" by the
      // time a finished game returns.
      modes.emplace_back(t.g.QuickPlayMode);
      play(s);
    };
    t.maxPlays = 20;
    EXPECT_THROW(PrepareNextPlay(*t.session, t.engine), std::runtime_error);
    ASSERT_FALSE(modes.empty());
    for (const std::string& mode : modes) EXPECT_EQ(mode, c.quick ? "Y" : "N");
  }
}

// The coach's context is kept through a run: after a step replaced the dice or the hooks, or
// moved the run on, the next call is the coach's with the new ones; a later run starts from the
// session as it is then. Dice without a script make the coach's next draw throw, before any
// further play; on screen, the coach's punts and field goals redraw through the hooks it was given.
TEST(PrepareNextPlay, CoachCallsFollowTheDiceHooksAndRunOfTheSession) {
  class RedrawHooks : public test::DriverHooks {
   public:
    void RedrawOffense() override { ++redraws; }
    bool LetsTeamsChange() const override { return teamsChange; }
    int redraws = 0;
    bool teamsChange = false;
  };
  struct Scene {
    DriverGame t;
    RedrawHooks window, other;
    std::unique_ptr<Dice> oldDice;  // kept alive: a stale reference would read it, not freed memory
    // Moves the old dice aside before installing a ScriptedDice with no script, so the next draw
    // from the session's dice throws ScriptExhausted.
    void EmptyDice() {
      oldDice = std::move(t.session->dice);
      t.session->dice = std::make_unique<ScriptedDice>();
    }
  };
  struct Case {
    const char* name;
    const char* speed;
    bool windowHooks;  // the run is on hooks that let the teams change (no quiet run), as the new ones
    bool betweenRuns;  // the change comes after a first run instead of within one
    void (*change)(Scene&);
    void (*check)(Scene&, int scrimmagesAtChange);
  };
  // For a change within a run, this call both makes the change and meets the exception. The
  // unchanged scrimmage count shows that the coach drew from the new dice before another play
  // could start.
  const auto noFurtherPlay = [](Scene& s, int atChange) {
    EXPECT_THROW(PrepareNextPlay(*s.t.session, s.t.engine), ScriptExhausted);
    EXPECT_EQ(s.t.scrimmages, atChange);
  };
  const auto otherHooks = [](Scene& s) { s.t.session->hooks = &s.other; };
  // The game has to reach its end, and the coach's redraws have to arrive at the second hooks. A
  // count of 0 would mean that the kept context still pointed to the first ones.
  const auto redrawnThroughOther = [](Scene& s, int) {
    PrepareNextPlay(*s.t.session, s.t.engine);
    EXPECT_EQ(s.t.finishes, 1);
    EXPECT_GT(s.other.redraws, 0);
  };
  const Case cases[] = {
      {"dice replaced within a run", "INSTANT   ", false, false, [](Scene& s) { s.EmptyDice(); },
       noFurtherPlay},
      {"dice replaced between runs", "INSTANT   ", false, true, [](Scene& s) { s.EmptyDice(); },
       noFurtherPlay},
      {"quiet hooks replaced within a run", "REGULAR   ", false, false, otherHooks, redrawnThroughOther},
      {"window hooks replaced within a run", "REGULAR   ", true, false, otherHooks, redrawnThroughOther},
      {"run moved on within a run", "INSTANT   ", false, false,
       [](Scene& s) { ++s.t.session->tallies.QuietRun; },
       [](Scene& s, int) {
         // The change only moved QuietRun on, with dice and hooks untouched, so the one demand is
         // that the game still finishes once.
         PrepareNextPlay(*s.t.session, s.t.engine);
         EXPECT_EQ(s.t.finishes, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.t.session->setup.ProgramSetup.ComputerGameSpeed = c.speed;
    s.window.teamsChange = s.other.teamsChange = c.windowHooks;
    if (c.windowHooks) s.t.session->hooks = &s.window;
    constexpr int kChangeAt = 6;
    int atChange = -1;
    if (c.betweenRuns) {
      s.t.maxPlays = kChangeAt;
      EXPECT_THROW(PrepareNextPlay(*s.t.session, s.t.engine), std::runtime_error);  // stops at maxPlays
      // The play counter is not set back here, so the limit has to rise or the second run would
      // stop before it showed anything.
      s.t.maxPlays = 2000;
      atChange = s.t.scrimmages;
      c.change(s);
    } else {
      // The change is made after the sixth play has returned, while the driver is still in its
      // loop, so the next coach call is the first that can see it. Other plays pass through
      // untouched.
      s.t.engine.RunScrimmagePlay = [&s, &c, &atChange,
                                     play = s.t.engine.RunScrimmagePlay](Session& session) {
        play(session);
        if (s.t.scrimmages != kChangeAt) return;
        atChange = s.t.scrimmages;
        c.change(s);
      };
    }
    // Within a run the change happens inside check, so atChange is still -1 when this argument is
    // evaluated. The planned number 6 is passed instead; between runs the recorded count is
    // already there.
    c.check(s, c.betweenRuns ? atChange : kChangeAt);
    EXPECT_NE(atChange, -1);  // the change was made
  }
}

TEST(PrepareNextPlay, ZoomEndedByTheDriverGivesBothSidesToHumans) {
  DriverGame t;
  // The run goes on until the clock is at or below 1800, and the last play may overshoot by less
  // than 40, so the clock must end between 1761 and 1800. SavedSideControl holds a computer for
  // side 2, yet both sides must end with humans. Index 0 is filler because sides count from 1.
  t.g.ZoomThreshold = "1800";
  t.g.SavedSideControl = {"", "H", "C"};
  t.g.PbpSpeed = 4;
  PrepareNextPlay(*t.session, t.engine);
  EXPECT_LE(t.g.GameClock, 1800);
  EXPECT_GT(t.g.GameClock, 1800 - 40);
  EXPECT_EQ(t.g.Quarter, 3);
  EXPECT_EQ(t.g.SideController[1], "H");
  EXPECT_EQ(t.g.SideController[2], "H");
  EXPECT_EQ(t.g.ZoomThreshold, "N");
  EXPECT_EQ(t.g.QuickPlayMode, "N");
  EXPECT_EQ(t.g.CurrentPbpSpeed, 4);
  EXPECT_EQ(t.hooks.boxes, 1);
  EXPECT_EQ(t.finishes, 0);
}

TEST(PrepareNextPlay, QuarterbackPhoto) {
  struct Case {
    const char* name;
    size_t bytes;
    bool shown;
    bool remaining;
  };
  // Name and size decide the outcome. At 10 bytes a JPG in the photo folder is deleted, at 40 it
  // stays but is not shown, and at 60 it is shown. A TXT file of 60 bytes is left alone, and so is
  // the 10-byte file that the \"../\" name reaches outside the folder. With 0 bytes no file is
  // created at all.
  for (const Case& c : {Case{"Qb_Photo.TXT", 60, false, true}, Case{"Qb_Photo.JPG", 10, false, false},
                        Case{"Qb_Photo.JPG", 40, false, true}, Case{"Qb_Photo.JPG", 60, true, true},
                        Case{"Qb_Photo.JPG", 0, false, false}, Case{"../Qb_Photo.JPG", 10, false, true}}) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.bytes));
    test::TempDir dir;
    const std::filesystem::path photos = dir / "PlayerPhotos";
    std::filesystem::create_directories(photos);
    const std::filesystem::path file =
        std::string(c.name).starts_with("../") ? dir / "Qb_Photo.JPG" : photos / c.name;
    // The temporary stream closes at the end of this statement, so the full size is on disk before
    // the driver looks. The content is just letters, not a real picture.
    if (c.bytes > 0) std::ofstream(file, std::ios::binary) << std::string(c.bytes, 'x');
    DriverGame t;
    t.session->setup.ProgramFolder = dir.Path();
    t.Humans("H", "C");
    t.Waits("OFFENSE");
    t.slots.SlotRatings[1][6].PhotoFile = FixedText(c.name, 40);
    PrepareNextPlay(*t.session, t.engine);
    EXPECT_EQ(t.hooks.photo.has_value(), c.shown);
    EXPECT_EQ(std::filesystem::exists(file), c.remaining);
  }
}

// ---- Computer branches -------------------------------------------------------------------------

TEST(PrepareNextPlay, ComputerPuntAndFieldGoalWaitForTheHumanDefence) {
  {
    DriverGame t;
    t.Humans("C", "H");
    t.Waits("OFFENSE");
    // Fourth and 15 with 80 yards to go makes the computer punt. Either punt call is accepted, but
    // the play must not run yet: the phase moves on to the human's return call.
    t.g.Down = 4;
    t.g.YardsToGo = 15;
    t.g.YardsToGoal = 80;
    PrepareNextPlay(*t.session, t.engine);
    EXPECT_EQ(t.g.PlayPhase, "PUNTRETURN");
    EXPECT_TRUE(t.g.PlayCall == "PUNTDEEP" || t.g.PlayCall == "PUNTSIDELINE") << t.g.PlayCall;
    EXPECT_EQ(t.hooks.boxPhase, "PUNTRETURN");
  }
  {
    DriverGame t;
    t.Kicker(25, 30, 50);
    t.Humans("C", "H");
    t.Waits("OFFENSE");
    // Fourth and 8 only 12 yards out turns the same situation into a field goal, and the human
    // gets the matching defensive phase.
    t.g.Down = 4;
    t.g.YardsToGo = 8;
    t.g.YardsToGoal = 12;
    PrepareNextPlay(*t.session, t.engine);
    EXPECT_EQ(t.g.PlayPhase, "FIELDGOALRETURN");
    EXPECT_EQ(t.g.PlayCall, "FIELDGOAL");
  }
}

TEST(PrepareNextPlay, ComputerDefenceRunsThePlayOrReturnsTheAudible) {
  DriverGame t;
  t.Humans("H", "C");
  t.Waits("DEFENSE");
  // State 1 sends the call back to the human offence as state 2 without running a play. The block
  // flags are saved, and the options and platoon lists stay locked. The second game has a call and
  // no audible set up here, so the play runs and one new box follows.
  t.g.AudibleState = 1;
  t.g.PassBlockFlags[2] = 1;
  PrepareNextPlay(*t.session, t.engine);
  EXPECT_EQ(t.g.PlayPhase, "OFFENSE");
  EXPECT_EQ(t.g.AudibleState, 2);
  EXPECT_EQ(t.scrimmages, 0);
  EXPECT_EQ(t.g.SavedPassBlockFlags[2], 1);
  EXPECT_FALSE(t.hooks.controls.OptionsEnabled);
  EXPECT_FALSE(t.hooks.controls.PlatoonListsEnabled);

  DriverGame u;
  u.Humans("H", "C");
  u.Waits("DEFENSE");
  u.g.PlayCall = "DIVE";
  PrepareNextPlay(*u.session, u.engine);
  EXPECT_EQ(u.scrimmages, 1);
  EXPECT_EQ(u.hooks.boxes, 1);
}

TEST(PrepareNextPlay, JoiningComputerSendsItsDefensiveCall) {
  DriverGame t;
  t.g.NetClient = "Y";
  t.g.NetClientSide = 2;
  // Both sides are marked human, but with this flag the computer still picks the defence for the
  // joining side, side 2. The joining machine only sends its choice, so no scrimmage may run on
  // it.
  t.g.ComputerBothDefenses = "Y";
  t.Humans("H", "H");
  t.Waits("DEFENSE");
  t.g.QuickPlayMode = "N";
  PrepareNextPlay(*t.session, t.engine);
  EXPECT_EQ(t.hooks.defenseSends, 1);
  EXPECT_EQ(t.scrimmages, 0);
  EXPECT_EQ(t.g.GameUnderway, "N");  // no housekeeping before the joining computer's first call
}

TEST(PrepareNextPlay, ComputerTries) {
  struct Case {
    const char* name;
    const char* kind;
    uint8_t highSchool;
    int quarter;
    int margin;  // the scoring side's lead, touchdown counted
    const char* phase;
    int yardsToGoal;
  };
  // A lead of 7 makes the score 21 to 14, and side 1 kicks the try in all three cases. Side 2 then
  // gets the ball: by kickoff in regulation, or directly in overtime, at the 25 or the 10. The
  // last case keeps kind \"C\", so HighSchoolRules must win over the college spot.
  const Case cases[] = {
      {"kick, then the human receives the kickoff", "P", 0, 2, 7, "KICKRETURN", 65},
      {"college overtime: the human starts at the 25", "C", 0, 5, 7, "OFFENSE", 25},
      {"high-school overtime: at the 10", "C", 1, 5, 7, "OFFENSE", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverGame t;
    t.session->league.LeagueRules.LeagueKind = c.kind;
    t.session->league.LeagueRules.HighSchoolRules = c.highSchool;
    t.Humans("C", "H");
    t.Waits("EXTRAPOINT");
    t.g.Quarter = c.quarter;
    t.g.Score = {0, 14 + c.margin, 14};
    PrepareNextPlay(*t.session, t.engine);
    EXPECT_EQ(t.tries, 1);
    EXPECT_EQ(t.g.PlayPhase, c.phase);
    EXPECT_EQ(t.g.YardsToGoal, c.yardsToGoal);
    EXPECT_EQ(t.g.OffenseSide, 2);
    EXPECT_EQ(t.hooks.boxes, 1);
  }
}

TEST(PrepareNextPlay, ComputerGoesForTwo) {
  DriverGame t;
  t.Humans("C", "H");
  t.Waits("EXTRAPOINT");
  t.g.Quarter = 4;
  // In the fourth quarter a lead of 8, with the touchdown counted, makes the computer try for two.
  // The ball moves to the 2, and the try waits for the human's defensive call, hence no try is
  // counted yet.
  t.g.Score = {0, 22, 14};
  PrepareNextPlay(*t.session, t.engine);
  EXPECT_EQ(t.g.TryCall, "TRYTWO");
  EXPECT_EQ(t.g.YardsToGoal, 2);
  EXPECT_EQ(t.g.PlayPhase, "EXTRAPOINTDEFENSE");
  EXPECT_EQ(t.hooks.boxPhase, "EXTRAPOINTDEFENSE");
  EXPECT_EQ(t.tries, 0);
}

TEST(PrepareNextPlay, ComputerTwoPointPlayThenCollegeOvertimePossession) {
  DriverGame t;
  t.session->league.LeagueRules.LeagueKind = "C";
  t.Humans("H", "C");
  t.Waits("EXTRAPOINTDEFENSE");
  // The human's try is already chosen, so the computer only has to defend it, and the driver runs
  // it in the same call. Overtime has no kickoff in between: the computer's series starts at the
  // 25 on first down.
  t.g.TryCall = "TRYTWO";
  t.g.Quarter = 5;
  PrepareNextPlay(*t.session, t.engine);
  EXPECT_EQ(t.tries, 1);
  EXPECT_EQ(t.g.PlayPhase, "DEFENSE");  // the human, on defence, calls against the computer's series
  EXPECT_EQ(t.g.YardsToGoal, 25);
  EXPECT_EQ(t.g.Down, 1);
}

TEST(PrepareNextPlay, MissingStepLeavesTheGameWaiting) {
  DriverGame t;
  // With the kickoff step empty the driver must return instead of calling it. The phase stays at
  // KICKRETURN, where the kickoff would have run, and the running flag is released so that a later
  // call can enter.
  t.engine.RunKickoffPlay = nullptr;
  PrepareNextPlay(*t.session, t.engine);
  EXPECT_EQ(t.g.PlayPhase, "KICKRETURN");
  EXPECT_EQ(t.g.DriverRunning, "N");
}

}  // namespace
}  // namespace huddle
