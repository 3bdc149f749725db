/*
 * Checks how a chosen play call moves the game on, first through ProcessPlayCall for a coach's
 * option and then through ComputerCall, where the computer picks. Each case builds a game waiting
 * in one phase, makes the call and looks at the fields it left in Game and at counters for boxes
 * opened, plays run and messages sent. Because the driver carries on after the call, values that
 * matter while a play runs are captured inside replaced engine callbacks. Such a callback must
 * also leave the game in a state from which the driver can continue.
 */
#include "game/play_call.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_fixture.h"

namespace huddle {
namespace {

using test::DriverGame;

// Side 1 has the ball; both sides are human unless a case says otherwise, so the driver that
// follows a call opens the next box and returns.
struct CallGame : DriverGame {
  // The seeded values make changes visible. "DIVE" shows whether PlayCall was replaced, and the
  // two ones show whether EstimateMode and KeyCodeCount were reset.
  CallGame(const char* phase, int option) {
    Humans("H", "H");
    Waits(phase);
    g.CallOption = option;
    g.PlayCall = "DIVE";
    g.EstimateMode = 1;
    g.KeyCodeCount = 1;
  }
  void Process() { ProcessPlayCall(*session, engine); }
};

TEST(ProcessPlayCall, SpecialTeamsOptions) {
  struct Case {
    const char* phase;
    int option;
    const char* nextPhase;
    const char* playCall;  // PlayCall afterwards
  };
  // The last options of "FIELDGOAL" and "PUNT" go back to the offence's box and leave PlayCall as
  // it was. The other kicking options store a call and pass to the receiving side's phase.
  const Case cases[] = {
      {"FIELDGOAL", 1, "FIELDGOALRETURN", "FIELDGOAL"},
      {"FIELDGOAL", 2, "FIELDGOALRETURN", "FAKERUN-HOLDER"},
      {"FIELDGOAL", 3, "FIELDGOALRETURN", "FAKERUN-KICKER"},
      {"FIELDGOAL", 4, "FIELDGOALRETURN", "FAKEPASS-HOLDER"},
      {"FIELDGOAL", 5, "OFFENSE", "DIVE"},
      {"PUNT", 1, "PUNTRETURN", "PUNTDEEP"},
      {"PUNT", 2, "PUNTRETURN", "PUNTSIDELINE"},
      {"PUNT", 3, "PUNTRETURN", "PUNTPOOCH"},
      {"PUNT", 4, "PUNTRETURN", "FAKERUN"},
      {"PUNT", 5, "PUNTRETURN", "FAKEPASS"},
      {"PUNT", 6, "OFFENSE", "DIVE"},
      {"KICKOFF", 1, "KICKRETURN", "KICKDEEP"},
      {"KICKOFF", 2, "KICKRETURN", "KICKANGLE"},
      {"KICKOFF", 3, "KICKRETURN", "KICKSQUIB"},
      {"KICKOFF", 4, "KICKRETURN", "KICKONSIDE"},
      {"OFFENSE", 1, "DEFENSE", "DIVE"},
      {"EXTRAPOINTOFFENSE", 1, "EXTRAPOINTDEFENSE", "DIVE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phase) + " " + std::to_string(c.option));
    CallGame t(c.phase, c.option);
    t.Process();
    EXPECT_EQ(t.g.EstimateMode, 0);
    EXPECT_EQ(t.g.KeyCodeCount, 0);
    EXPECT_EQ(t.hooks.frameHides, 1);
    EXPECT_EQ(t.g.PlayPhase, c.nextPhase);
    // The offence's box empties the call it reopens; the call processing kept it.
    EXPECT_EQ(t.hooks.callAtDispatch, c.playCall);
    EXPECT_EQ(t.hooks.boxes, 1);
    // Nothing is played yet, since the human on the other side still has to answer in the box just
    // opened.
    EXPECT_EQ(t.plays, 0);
  }
}

TEST(ProcessPlayCall, ReturnOptionsRunThePlay) {
  {
    CallGame t("FIELDGOALRETURN", 2);
    // The return phase reads the kicking side's earlier call to decide which play to run, so
    // "DIVE" must be replaced. "FIELDGOAL" runs the kick, and the fake in the next block runs a
    // scrimmage.
    t.g.PlayCall = "FIELDGOAL";
    t.Process();
    EXPECT_EQ(t.g.FieldGoalDefense, "WATCHFAKES");
    EXPECT_EQ(t.fieldGoals, 1);
    EXPECT_EQ(t.scrimmages, 0);
  }
  {
    // A fake field goal is a scrimmage play.
    CallGame t("FIELDGOALRETURN", 1);
    t.g.PlayCall = "FAKERUN-HOLDER";
    t.Process();
    EXPECT_EQ(t.g.FieldGoalDefense, "BLOCK");
    EXPECT_EQ(t.fieldGoals, 0);
    EXPECT_EQ(t.scrimmages, 1);
  }
  // Option 5 is an ordinary return with the watch for fakes switched on, so it differs from option
  // 1 only in PuntWatchFakes.
  const std::vector<std::pair<int, const char*>> returns{
      {1, "RETURN"}, {2, "BLOCK"}, {3, "LETROLL"}, {4, "FAIRCATCH"}, {5, "RETURN"}};
  for (const auto& [option, call] : returns) {
    CallGame t("PUNTRETURN", option);
    // The stand-in punt keeps what the call set.
    std::string seenCall, seenWatch;
    t.engine.RunPuntPlay = [&](Session& s) {
      seenCall = s.game.PuntReturnCall;
      seenWatch = s.game.PuntWatchFakes;
      t.Turnover(60);
    };
    t.Process();
    EXPECT_EQ(seenCall, call) << option;
    EXPECT_EQ(seenWatch, option == 5 ? "Y" : "N") << option;
  }
  for (int option : {1, 2, 3}) {
    CallGame t("KICKRETURN", option);
    // Starting at "Y" means options 1 and 3 have to clear the flag, not merely leave it alone.
    t.g.WatchOnside = "Y";
    std::string seen;
    // The replacement kickoff moves the phase on itself; otherwise the game would still be in the
    // return phase when the driver resumes.
    t.engine.RunKickoffPlay = [&](Session& s) {
      seen = s.game.WatchOnside;
      s.game.PlayPhase = "OFFENSE";
    };
    t.Process();
    EXPECT_EQ(seen, option == 2 ? "Y" : "N") << option;
  }
}

TEST(ProcessPlayCall, ExtraPointChoices) {
  struct Case {
    const char* name;
    int option;
    const char* kind;
    uint8_t highSchool;
    int quarter, possessions;
    const char* phase;
    int down, toGo, toGoal;
    int tries;
    const char* tryCall;
  };
  // A kick is tried at once, while going for two first needs the defence's call, so tries stays 0
  // there. In a college game's fifth quarter the next possession starts at the 25, or at the 10
  // under high-school rules. With three possessions counted, option 1 is turned into a try for
  // two.
  const Case cases[] = {
      {"kick", 1, "P", 0, 2, 0, "KICKOFF", 1, 10, 100, 1, "TRYONE"},
      {"kick in a college overtime", 1, "C", 0, 5, 1, "OFFENSE", 1, 10, 25, 1, "TRYONE"},
      {"kick under high-school rules", 1, "C", 1, 5, 1, "OFFENSE", 1, 10, 10, 1, "TRYONE"},
      {"try for two", 2, "P", 0, 2, 0, "EXTRAPOINTOFFENSE", 1, 2, 2, 0, "TRYTWO"},
      {"the third overtime possession must go for two", 1, "C", 0, 5, 3, "EXTRAPOINTOFFENSE", 1, 2, 2, 0,
       "TRYTWO"},
      {"option 0 does nothing", 0, "P", 0, 2, 0, "EXTRAPOINT", 3, 4, 2, 0, ""},
      {"option 3 does nothing", 3, "P", 0, 2, 0, "EXTRAPOINT", 3, 4, 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallGame t("EXTRAPOINT", c.option);
    t.session->league.LeagueRules.LeagueKind = c.kind;
    t.session->league.LeagueRules.HighSchoolRules = c.highSchool;
    t.g.Quarter = c.quarter;
    t.g.OvertimePossessions[1] = c.possessions;
    // Third and 4 is deliberately unlike a fresh series, so the rows that do nothing prove that
    // down and distance were left alone.
    t.g.Down = 3;
    t.g.YardsToGo = 4;
    t.g.YardsToGoal = 2;
    std::string tryCall;
    // The call is copied before it is cleared, because it can no longer be read from the game once
    // the try is over.
    t.engine.RunTryPlay = [&](Session& s) {
      ++t.tries;
      tryCall = s.game.TryCall;
      s.game.TryCall.clear();
    };
    t.Process();
    EXPECT_EQ(t.g.PlayPhase, c.phase);
    EXPECT_EQ(t.g.Down, c.down);
    EXPECT_EQ(t.g.YardsToGo, c.toGo);
    EXPECT_EQ(t.g.YardsToGoal, c.toGoal);
    EXPECT_EQ(t.tries, c.tries);
    // After a kick the copy taken during the try is compared. Otherwise TryCall is read from the
    // game, where "TRYTWO" is still waiting for the defence.
    EXPECT_EQ(c.tries == 1 ? tryCall : std::string(t.g.TryCall), c.tryCall);
    EXPECT_EQ(t.hooks.boxes, std::string(c.phase) == "EXTRAPOINT" ? 0 : 1);
  }
}

TEST(ProcessPlayCall, DefensiveCalls) {
  {
    CallGame t("DEFENSE", 1);
    // In state 1 the defence's call does not start the play. It hands the turn back to the offence
    // and advances the state to 2; the next block shows that a call in state 2 runs the play and
    // resets the state to 0.
    t.g.AudibleState = 1;
    t.Process();
    EXPECT_EQ(t.g.PlayPhase, "OFFENSE");
    EXPECT_EQ(t.g.AudibleState, 2);
    EXPECT_EQ(t.scrimmages, 0);
  }
  {
    CallGame t("DEFENSE", 1);
    t.g.AudibleState = 2;
    t.Process();
    EXPECT_EQ(t.scrimmages, 1);
    EXPECT_EQ(t.g.AudibleState, 0);
  }
  {
    // A quick kick runs the punt, and the per-play reset is the punt's own business.
    CallGame t("DEFENSE", 1);
    t.g.PlayCall = "PUNTQUICK";
    t.engine.RunPuntPlay = [&](Session& s) {
      ++t.punts;
      // Set during the punt so that a reset made after the play would wipe it and fail the check
      // below.
      s.game.PuntOutcome = "KICKED";
      t.Turnover(60);
    };
    t.Process();
    EXPECT_EQ(t.punts, 1);
    EXPECT_EQ(t.scrimmages, 0);
    EXPECT_EQ(t.g.PuntOutcome, "KICKED");
  }
  {
    CallGame t("EXTRAPOINTDEFENSE", 1);
    t.session->league.LeagueRules.LeagueKind = "C";
    t.g.Quarter = 5;
    std::string seen;
    t.engine.RunTryPlay = [&](Session& s) {
      seen = s.game.TryCall;
      // The replacement try changes the sides over itself. The driver then opens the next college
      // overtime possession at the 25.
      std::swap(s.game.OffenseSide, s.game.DefenseSide);
      s.game.TryCall.clear();
    };
    t.Process();
    EXPECT_EQ(seen, "TRYTWO");
    EXPECT_EQ(t.g.PlayPhase, "OFFENSE");
    EXPECT_EQ(t.g.YardsToGoal, 25);
  }
}

// KeyCodeCount staying at 1 shows that the call is dropped before any of the usual clearing, not
// just before the phase change.
TEST(ProcessPlayCall, CallUnderTheCoverIsIgnored) {
  CallGame t("KICKOFF", 2);
  t.hooks.covered = true;
  t.Process();
  EXPECT_EQ(t.g.PlayPhase, "KICKOFF");
  EXPECT_EQ(t.g.PlayCall, "DIVE");
  EXPECT_EQ(t.g.KeyCodeCount, 1);
  EXPECT_EQ(t.hooks.frameHides, 0);
  EXPECT_EQ(t.hooks.boxes, 0);
}

TEST(ProcessPlayCall, JoiningComputerSendsInsteadOfRunning) {
  struct Case {
    const char* phase;
    int option;
    int defenseSends, specialSends;
    const char* cover;
  };
  // The cover text depends on what comes next. Answers that complete a play's calls show the
  // opponent viewing the result, while a kicking call shows the opponent choosing a reply.
  const Case cases[] = {
      {"DEFENSE", 1, 1, 0, "Your opponent is viewing the play result.."},
      {"PUNTRETURN", 1, 0, 1, "Your opponent is viewing the play result.."},
      {"KICKOFF", 1, 0, 1, "Your opponent is calling a play.."},
      {"FIELDGOAL", 2, 0, 1, "Your opponent is calling a play.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    CallGame t(c.phase, c.option);
    t.g.NetClient = "Y";
    t.g.NetClientSide = 1;
    t.Process();
    EXPECT_EQ(t.hooks.defenseSends, c.defenseSends);
    EXPECT_EQ(t.hooks.specialSends, c.specialSends);
    EXPECT_EQ(t.hooks.cover, c.cover);
    EXPECT_EQ(t.plays, 0);
    // The driver is not entered either: the joining computer sends its call and does not play it
    // out itself.
    EXPECT_EQ(t.hooks.dispatches, 0);
  }
  // "Return to offence" is not sent.
  CallGame t("PUNT", 6);
  t.g.NetClient = "Y";
  t.Process();
  EXPECT_EQ(t.hooks.specialSends, 0);
  EXPECT_EQ(t.g.PlayPhase, "OFFENSE");
}

// ---- The computer's call for a human side --------------------------------------------------

TEST(ComputerCall, KicksLeadToTheDefencesCall) {
  {
    CallGame t("OFFENSE", 0);
    // Fourth and 15 with 80 yards to go leads to a punt. Either the deep or the sideline kick is
    // accepted, so the test does not depend on which one is picked.
    t.g.Down = 4;
    t.g.YardsToGo = 15;
    t.g.YardsToGoal = 80;
    ComputerCall(*t.session, t.engine);
    EXPECT_EQ(t.g.PlayPhase, "PUNTRETURN");
    EXPECT_TRUE(t.g.PlayCall == "PUNTDEEP" || t.g.PlayCall == "PUNTSIDELINE") << t.g.PlayCall;
    EXPECT_EQ(t.hooks.boxPhase, "PUNTRETURN");
    EXPECT_EQ(t.hooks.focuses, 1);
  }
  {
    CallGame t("OFFENSE", 0);
    // The kicker is set up before the call, and at 12 yards from the goal fourth and 8 leads to a
    // field goal where the case above punted.
    t.Kicker(25, 30, 50);
    t.g.Down = 4;
    t.g.YardsToGo = 8;
    t.g.YardsToGoal = 12;
    ComputerCall(*t.session, t.engine);
    EXPECT_EQ(t.g.PlayPhase, "FIELDGOALRETURN");
    EXPECT_EQ(t.g.PlayCall, "FIELDGOAL");
  }
}

TEST(ComputerCall, TwoPointDefenceRunsTheTry) {
  struct Case {
    const char* kind;
    uint8_t highSchool;
    int quarter;
    const char* phase;
    int toGoal;
  };
  for (const Case& c :
       {Case{"P", 0, 2, "KICKOFF", 70}, Case{"C", 0, 5, "OFFENSE", 25}, Case{"C", 1, 5, "OFFENSE", 10}}) {
    SCOPED_TRACE(std::string(c.kind) + std::to_string(c.highSchool));
    CallGame t("EXTRAPOINTDEFENSE", 0);
    t.session->league.LeagueRules.LeagueKind = c.kind;
    t.session->league.LeagueRules.HighSchoolRules = c.highSchool;
    t.g.Quarter = c.quarter;
    t.g.TryCall = "TRYTWO";
    // The kickoff row expects this 70 to survive, while the overtime rows expect it to be replaced
    // by 25 or 10.
    t.g.YardsToGoal = 70;
    ComputerCall(*t.session, t.engine);
    EXPECT_EQ(t.tries, 1);
    EXPECT_EQ(t.g.PlayPhase, c.phase);
    EXPECT_EQ(t.g.YardsToGoal, c.toGoal);
    EXPECT_EQ(t.hooks.boxes, 1);
  }
}

TEST(ComputerCall, NothingInATwoComputerGameOrAnotherPhase) {
  // Two computers here means a network game, whether hosting or joining, not two computer coaches.
  // In both roles the call must leave phase and play untouched.
  for (const char* net : {"host", "client"}) {
    CallGame t("OFFENSE", 0);
    (std::string(net) == "host" ? t.g.NetHost : t.g.NetClient) = "Y";
    ComputerCall(*t.session, t.engine);
    EXPECT_EQ(t.g.PlayPhase, "OFFENSE");
    EXPECT_EQ(t.g.PlayCall, "DIVE");
    EXPECT_EQ(t.hooks.dispatches, 0);
  }
  // Without a network the phase alone is enough to stop the call: a kickoff is not chosen here,
  // and the driver is not started.
  CallGame t("KICKOFF", 0);
  ComputerCall(*t.session, t.engine);
  EXPECT_EQ(t.g.PlayPhase, "KICKOFF");
  EXPECT_EQ(t.hooks.dispatches, 0);
}

}  // namespace
}  // namespace huddle
