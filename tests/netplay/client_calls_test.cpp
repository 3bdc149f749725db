/*
 * Checks how the host takes the calls a joined client sends during a game. The fixture first sets
 * up a whole network game, then each test puts the host into a phase, builds a message with the
 * program's own send functions and hands it straight to the host. The outcome is read from the
 * host's game, from the names of the plays its recording engine ran, and from its chat, where each
 * refused call adds a line.
 */
#include "netplay/client_calls.h"

#include <gtest/gtest.h>

#include "netplay/net_game_fixture.h"

namespace huddle {
namespace {

// The host takes the client's calls; the client coaches the visitor (side 1).
class ClientCallsTest : public test::NetGameTest {
 protected:
  // The set-up itself sends messages, so the log is emptied to leave only what a test causes. The
  // wire's read position points into that log and must go back to 0 with it, or a later Pump would
  // skip new messages.
  void SetUp() override {
    GameReady(1);
    hostLink.sent.clear();
    wire.hostRead = 0;
  }
  // The host waits for `phase` with side `offense` on the ball.
  void Awaiting(const char* phase, int offense) {
    host.game.PlayPhase = phase;
    host.game.OffenseSide = offense;
    // The sides are 1 and 2, so subtracting from 3 gives the other one: 3 - 1 = 2.
    host.game.DefenseSide = 3 - offense;
  }
  // Goes past the wire, so the client's replies are not carried and the host's answers stay in
  // hostLink.sent.
  void Receive(const std::string& message) { hostNet.HostReceived(hostLink, message); }
  // Builds the message from a scratch game, so the client's real session stays as it was and a
  // test can send a call for a phase that neither computer is in.
  std::string Offense(const char* call, const char* phase = "OFFENSE", const char* tryCall = "") {
    Game g;
    g.PlayPhase = phase;
    g.TryCall = tryCall;
    g.PlayCall = call;
    g.OffenseFormation = 3;
    g.OffenseSide = 1;
    return SendOffenseCall(g);
  }
  std::string Defense(const char* call, const char* phase = "DEFENSE") {
    Game g;
    g.PlayPhase = phase;
    g.DefenseCall = call;
    g.DefenseFormation = 4;
    g.DefenseSide = 1;
    return SendDefenseCall(g);
  }
  // Fills the kicker of both sides, 31 for side 1 and 32 for side 2, so a test can tell which of
  // them the host takes over.
  std::string Special(const char* phase) {
    Session scratch;
    scratch.game.PlayPhase = phase;
    scratch.game.PlayCall = "KICKDEEP";
    scratch.slots.lineups.KickoffKicker = {0, 31, 32};
    return SendSpecialTeamsCall(scratch);
  }
  // Counts chat lines, which works because these tests do no chatting. The count grows over a
  // whole test, so loops that expect refusals compare it with its value before the call.
  size_t Refusals() const { return hostUi.chat.size(); }
};

TEST_F(ClientCallsTest, AnOffensiveCallMovesThePhaseOn) {
  struct Case {
    const char* call;
    const char* phase;
    const char* tryCall;
    const char* nextPhase;
    const char* nextTry;
  };
  const Case cases[] = {{"FG", "OFFENSE", "", "FIELDGOALRETURN", ""},
                        {"FIELDGOAL", "OFFENSE", "", "FIELDGOALRETURN", ""},
                        {"SWEEP", "OFFENSE", "", "DEFENSE", ""},
                        {"SWEEP", "EXTRAPOINTOFFENSE", "TRYTWO", "EXTRAPOINTDEFENSE", "TRYTWO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.phase);
    Awaiting(c.phase, 1);
    // A leftover value, so that the rows with an empty try call prove it is overwritten and not
    // just left alone.
    host.game.TryCall = "X";
    Receive(Offense(c.call, c.phase, c.tryCall));
    EXPECT_EQ(Refusals(), 0u);
    EXPECT_EQ(host.game.PlayCall, c.call);
    EXPECT_EQ(host.game.OffenseFormation, 3);
    EXPECT_EQ(host.game.PlayPhase, c.nextPhase);
    EXPECT_EQ(host.game.TryCall, c.nextTry);
  }
  // An offensive call only moves the phase; the play waits for the defence.
  EXPECT_TRUE(ran.empty());
}

TEST_F(ClientCallsTest, ADefensiveCallRunsThePlayUnlessTheOffenceAskedForAnAudible) {
  struct Case {
    const char* name;
    const char* call;
    const char* offenceCall;
    int audible;
    const char* play;  // nullptr: none
    const char* nextPhase;
  };
  // The offence's call picks the play, so PUNTQUICK runs a punt against the same defence. An empty
  // call is accepted and its formation stored, but nothing runs. A pending audible holds the play
  // back and returns the turn to the offence.
  const Case cases[] = {{"a play", "BASIC", "SWEEP", 0, "scrimmage", "DEFENSE"},
                        {"a quick punt", "BASIC", "PUNTQUICK", 0, "punt", "DEFENSE"},
                        {"an empty call", "", "SWEEP", 0, nullptr, "DEFENSE"},
                        {"an audible", "BASIC", "SWEEP", 1, nullptr, "OFFENSE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorded plays pile up across cases, so each case starts with an empty list.
    ran.clear();
    Awaiting("DEFENSE", 2);
    host.game.PlayCall = c.offenceCall;
    host.game.AudibleState = c.audible;
    Receive(Defense(c.call));
    EXPECT_EQ(Refusals(), 0u);
    EXPECT_EQ(host.game.DefenseFormation, 4);
    EXPECT_EQ(ran, c.play ? std::vector<std::string>{c.play} : std::vector<std::string>{});
    // The driver ran after every call: the next call's box went to the client.
    EXPECT_EQ(MessageType(hostLink.sent.back()), "PLAYBOX");
    // State 1 is the request. Taking the defence's call moves it to 2 and the phase back to
    // OFFENSE, so the offence can call again.
    if (c.audible == 1) {
      EXPECT_EQ(host.game.AudibleState, 2);
      EXPECT_EQ(host.game.PlayPhase, c.nextPhase);
    }
  }
}

TEST_F(ClientCallsTest, ATwoPointDefenceRunsTheTryAndTurnsToTheKickoff) {
  Awaiting("EXTRAPOINTDEFENSE", 2);
  Receive(Defense("BASIC", "EXTRAPOINTDEFENSE"));
  EXPECT_EQ(ran, std::vector<std::string>{"try"});
  EXPECT_EQ(host.game.PlayPhase, "KICKOFF");
}

// The extra-point box's "Try For Two" stays on the joining computer: the host, awaiting the
// extra point, takes the offence's call for the try in its place, where the league has the try.
TEST_F(ClientCallsTest, ATryForTwoIsTakenInPlaceOfTheExtraPoint) {
  struct Case {
    const char* name;
    int twoPointRule;
    const char* leagueKind;
    int quarter;
    bool taken;
  };
  // The third row has the league's own rule switched off, yet the try is taken: in a college
  // league in quarter 5, with both sides at three possessions, it is allowed regardless.
  const Case cases[] = {{"a league with the try", 1, "P", 4, true},
                        {"a league without it", 0, "P", 4, false},
                        {"a college overtime's third possession", 0, "C", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Awaiting("EXTRAPOINT", 1);
    RulesRecord& rules = host.league.LeagueRules;
    rules.TwoPointConversions = static_cast<uint8_t>(c.twoPointRule);
    rules.LeagueKind = c.leagueKind;
    host.game.Quarter = c.quarter;
    host.game.OvertimePossessions = {0, 3, 3};
    // Values left from the touchdown drive. A try that is taken must replace them, giving 2 yards
    // to go on down 1, while a refused one must leave the 10 as it is.
    host.game.YardsToGoal = 2;
    host.game.YardsToGo = 10;
    host.game.Down = 4;
    host.game.TryCall.clear();
    const size_t refusals = Refusals();
    Receive(Offense("SWEEP", "EXTRAPOINTOFFENSE", "TRYTWO"));
    if (!c.taken) {
      EXPECT_EQ(Refusals(), refusals + 1);
      EXPECT_EQ(host.game.PlayPhase, "EXTRAPOINT");
      EXPECT_EQ(host.game.YardsToGo, 10);
      continue;
    }
    EXPECT_EQ(Refusals(), refusals);
    EXPECT_EQ(host.game.PlayCall, "SWEEP");
    EXPECT_EQ(host.game.PlayPhase, "EXTRAPOINTDEFENSE");
    EXPECT_EQ(host.game.TryCall, "TRYTWO");
    EXPECT_EQ(host.game.YardsToGo, 2);
    EXPECT_EQ(host.game.Down, 1);
  }
  EXPECT_TRUE(ran.empty());
}

TEST_F(ClientCallsTest, ACallOutOfTurnIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    const char* phase;
    int offense;
    std::string message;
  };
  // Each message is well formed and fails only because of whose turn it is. In the kickoff row
  // side 1 is the offence, which at a kickoff is the side that receives, so the client has no kick
  // to call.
  const Case cases[] = {{"offence while the host has the ball", "OFFENSE", 2, Offense("SWEEP")},
                        {"defence while the offence calls", "OFFENSE", 1, Defense("BASIC")},
                        {"kickoff for the receiving side", "KICKOFF", 1, Special("KICKOFF")},
                        {"the host's punt", "PUNT", 2, Special("PUNT")},
                        {"a try for two on the host's extra point", "EXTRAPOINT", 2,
                         Offense("SWEEP", "EXTRAPOINTOFFENSE", "TRYTWO")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Awaiting(c.phase, c.offense);
    // A marker no message carries, so any write to the call would show.
    host.game.PlayCall = "UNCHANGED";
    const size_t refusals = Refusals();
    Receive(c.message);
    EXPECT_EQ(Refusals(), refusals + 1);
    EXPECT_EQ(host.game.PlayPhase, c.phase);
    EXPECT_EQ(host.game.PlayCall, "UNCHANGED");
  }
  EXPECT_TRUE(ran.empty());
}

TEST_F(ClientCallsTest, TheOffencesBoxPuntsAndKicksFieldGoalsAsTheirOwnCalls) {
  struct Case {
    const char* type;
    const char* nextPhase;
  };
  for (const Case c : {Case{"PUNT", "PUNTRETURN"}, Case{"FIELDGOAL", "FIELDGOALRETURN"}}) {
    SCOPED_TRACE(c.type);
    Awaiting("OFFENSE", 1);
    Session scratch;
    scratch.game.PlayPhase = c.type;
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address.
    scratch.game.PlayCall = c.type == std::string("PUNT") ? "PUNTDEEP" : "FIELDGOAL";
    Receive(SendSpecialTeamsCall(scratch));
    EXPECT_EQ(Refusals(), 0u);
    EXPECT_EQ(host.game.PlayCall, scratch.game.PlayCall);
    EXPECT_EQ(host.game.PlayPhase, c.nextPhase);
  }
  // Not while the defence calls.
  Awaiting("DEFENSE", 2);
  Session scratch;
  scratch.game.PlayPhase = "PUNT";
  Receive(SendSpecialTeamsCall(scratch));
  EXPECT_EQ(Refusals(), 1u);
}

TEST_F(ClientCallsTest, AKickoffCallTakesOnlyTheClientsRoles) {
  Awaiting("KICKOFF", 2);  // the client's side kicks
  // The host starts with 1 and 2 and the message carries 31 and 32. Only side 1, the client's, may
  // change, so the result is 31 and 2.
  host.slots.lineups.KickoffKicker = {0, 1, 2};
  Receive(Special("KICKOFF"));
  EXPECT_EQ(Refusals(), 0u);
  EXPECT_EQ(host.slots.lineups.KickoffKicker[1], 31);
  EXPECT_EQ(host.slots.lineups.KickoffKicker[2], 2);
  EXPECT_EQ(host.game.PlayCall, "KICKDEEP");
  EXPECT_EQ(host.game.PlayPhase, "KICKRETURN");
}

TEST_F(ClientCallsTest, AnExtraPointAndALineupInOneArrivalAreBothTakenTheTryFirst) {
  Awaiting("EXTRAPOINT", 1);
  client.slots.lineups.OffenseLineup[1][1][1] = 0;
  // Two messages joined in one string, as a connection may deliver them. The host has to split
  // them and go on with the second after the try has run.
  const std::string both = Special("EXTRAPOINT") + *SendLineup(client);
  // The slot must be filled on the host beforehand, or finding it empty at the end would prove
  // nothing.
  ASSERT_NE(host.slots.lineups.OffenseLineup[1][1][1], 0);
  Receive(both);
  EXPECT_EQ(Refusals(), 0u);
  EXPECT_EQ(ran, std::vector<std::string>{"try"});
  EXPECT_EQ(host.game.PlayPhase, "KICKOFF");
  EXPECT_EQ(host.slots.lineups.OffenseLineup[1][1][1], 0);
}

TEST_F(ClientCallsTest, ATimeOutIsChargedWhenTheClientHasOne) {
  // With 2 left the client goes down to 1 and is marked as having just called. With 0 nothing is
  // charged or marked and the count does not go below zero, but in both cases the hurry-up is
  // cleared and the offence calls again.
  for (const int left : {2, 0}) {
    SCOPED_TRACE(left);
    Awaiting("DEFENSE", 2);
    host.game.TimeoutsLeft = {0, left, 3};
    host.game.TimeoutJustCalled = {};
    host.game.HurryUp = "Y";
    host.game.HurryUpLock = "Y";
    Receive(BareMessage("TIMEOUT"));
    EXPECT_EQ(host.game.TimeoutsLeft[1], left > 0 ? left - 1 : 0);
    EXPECT_EQ(host.game.TimeoutsLeft[2], 3);
    EXPECT_EQ(host.game.TimeoutJustCalled[1], left > 0 ? 1 : 0);
    EXPECT_EQ(host.game.HurryUp, "N");
    EXPECT_EQ(host.game.HurryUpLock, "N");
    EXPECT_EQ(host.game.PlayPhase, "OFFENSE");
  }
}

}  // namespace
}  // namespace huddle
