/*
 * Checks the helpers behind a penalty: collecting the play's inputs from a session, reading player
 * names, clearing flags, naming the foul, turning referee buttons into decision codes and
 * announcing the result. The small helpers run on a bare Game or TeamSlots, usually over a table
 * of cases. The announcement tests mostly use PenaltyFixture, whose hooks record each window and
 * write a scripted answer into DecisionCode. They set a decision before the call, so the code
 * found afterwards shows whether the window or the earlier procedure had the last word.
 */
#include "engine/penalty_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/session.h"
#include "penalty_fixture.h"

namespace huddle {
namespace {

using test::PenaltyFixture;

// The fouls read the play as the session's game holds it; the covering defender is the ball
// carrier's, and a carrier outside the roster has none.
TEST(SessionPenaltyInputs, TakesThePlayFromTheGame) {
  // Carrier 7 has a covering defender, 31, while 99 lies outside the roster and must give 0
  // instead of reading past the coverage table.
  for (int32_t carrier : {7, 99}) {
    Session s;
    Game& g = s.game;
    g.PbpLineCount = 6;
    g.Passer = 10;
    g.QBScrambled = "Y";
    g.KickerName = "Toe";
    g.BallCarrier = carrier;
    g.CoverageDefender[7] = 31;
    g.GameInProgress = "N";
    s.setup.ProgramSetup.UsePlayClock = 1;
    const PenaltyInputs play = SessionPenaltyInputs(s);
    EXPECT_EQ(play.PbpLineCount, 6);
    EXPECT_EQ(play.Passer, 10);
    EXPECT_EQ(play.QBScrambled, "Y");
    EXPECT_EQ(play.KickerName, "Toe");
    EXPECT_EQ(play.BallCarrierCoverage, carrier == 7 ? 31 : 0);
    EXPECT_EQ(play.GameInProgress, "N");
    EXPECT_TRUE(play.UsePlayClock);
  }
}

// A player's name as the play texts read it: the stored name without its trailing blanks (leading
// ones kept), side 2 or else side 1, a roster index outside the slots reading the scratch player 0.
// The text and the copy say the same.
TEST(LastName, StoredNameRightTrimmed) {
  TeamSlots slots;
  slots.SlotLastNames[1][0] = "Scratch         ";
  slots.SlotLastNames[1][7] = "Montgomery      ";
  slots.SlotLastNames[2][7] = "  Lott          ";
  slots.SlotLastNames[2][8] = "Singletary";
  struct Case {
    int32_t side, player;
    const char* name;
  };
  // Only side 2 selects the second team: sides 0 and 3 both give side 1's Montgomery. Player 9 was
  // never named, so his name is empty and not the scratch player's.
  for (const Case& c : std::vector<Case>{{1, 7, "Montgomery"},
                                         {2, 7, "  Lott"},
                                         {2, 8, "Singletary"},
                                         {0, 7, "Montgomery"},
                                         {3, 7, "Montgomery"},
                                         {1, -1, "Scratch"},
                                         {1, 999, "Scratch"},
                                         {1, 9, ""}}) {
    EXPECT_EQ(LastNameText(slots, c.side, c.player), c.name) << c.side << " " << c.player;
    EXPECT_EQ(LastName(slots, c.side, c.player), c.name) << c.side << " " << c.player;
  }
}

TEST(ClearPenaltyFlags, ClearsTheSixFlagsAndLetsThePlayStand) {
  Game g;
  // Every flag starts at the opposite of its expected value, and PlayStands does too, so a field
  // the function forgets to write fails the test instead of passing on its default.
  for (ShortText* flag : {&g.PenaltyAutoDecline, &g.PenaltyEnforced, &g.PenaltyAddedToPlay,
                          &g.PenaltyLossOfDown, &g.PenaltyAutoFirstDown, &g.PenaltyAutoAccept}) {
    *flag = "Y";
  }
  g.PlayStands = "N";
  g.DecisionCode = "A";
  ClearPenaltyFlags(g);
  for (const ShortText* flag : {&g.PenaltyAutoDecline, &g.PenaltyEnforced, &g.PenaltyAddedToPlay,
                                &g.PenaltyLossOfDown, &g.PenaltyAutoFirstDown, &g.PenaltyAutoAccept}) {
    EXPECT_EQ(*flag, "N");
  }
  EXPECT_EQ(g.PlayStands, "Y");
  EXPECT_EQ(g.DecisionCode, "A");  // the choice is not a flag
}

TEST(DecisionCodes, AcceptAndDeclineSpellings) {
  struct Case {
    const char* code;
    bool accept, decline;
  };
  // Codes are compared whole, so "A " with a trailing blank counts as neither. An empty code and
  // "N" are neither as well: a caller can't take "not accepted" to mean "declined".
  for (const Case& c : std::vector<Case>{{"A", true, false},
                                         {"a", true, false},
                                         {"1", true, false},
                                         {"D", false, true},
                                         {"d", false, true},
                                         {"2", false, true},
                                         {"", false, false},
                                         {"N", false, false},
                                         {"A ", false, false}}) {
    EXPECT_EQ(IsAcceptCode(c.code), c.accept) << c.code;
    EXPECT_EQ(IsDeclineCode(c.code), c.decline) << c.code;
  }
}

TEST(RefereeAnswer, AutomaticFlagsTurnTheButtons) {
  struct Case {
    const char* autoAccept;
    const char* autoDecline;
    RefereeButton button;
    const char* answer;
  };
  // Each button looks at one flag only: accept turns into "D" when the automatic decline is set,
  // and decline turns into "A" when the automatic accept is set. With both set, the two buttons
  // swap their meanings.
  for (const Case& c : std::vector<Case>{{"N", "N", RefereeButton::kAccept, "A"},
                                         {"N", "N", RefereeButton::kDecline, "D"},
                                         {"N", "Y", RefereeButton::kAccept, "D"},
                                         {"Y", "N", RefereeButton::kDecline, "A"},
                                         {"Y", "Y", RefereeButton::kAccept, "D"},
                                         {"Y", "Y", RefereeButton::kDecline, "A"}}) {
    Game g;
    g.PenaltyAutoAccept = c.autoAccept;
    g.PenaltyAutoDecline = c.autoDecline;
    EXPECT_EQ(RefereeAnswer(g, c.button), c.answer) << c.autoAccept << c.autoDecline;
  }
}

TEST(RefereeAnswer, PressesAcceptItselfOnlyBetweenTwoComputers) {
  Game g;
  // Sides count from 1, so entry 0 is a filler. One human side is enough to make the referee wait
  // for a button.
  g.SideController = {"", "C", "C"};
  EXPECT_TRUE(RefereeAnswersItself(g));
  g.SideController[2] = "H";
  EXPECT_FALSE(RefereeAnswersItself(g));
}

TEST(NameFoul, OffsettingFoulsKeepTheirAnnouncement) {
  Game g;
  g.PenaltyPlayerName = "Smith";
  NameFoul(g, "Offense Holding");
  EXPECT_EQ(g.PenaltyName, "Offense Holding");
  EXPECT_EQ(g.PenaltyText, "Offense Holding - Smith");

  // Once penalties offset, the foul's own name is still recorded but the announcement text must
  // survive; a second foul would otherwise replace "Offsetting Penalties" with its own line.
  g.OffsettingPenalties = "Y";
  g.PenaltyText = "Offsetting Penalties";
  NameFoul(g, "Defense Offside");
  EXPECT_EQ(g.PenaltyName, "Defense Offside");
  EXPECT_EQ(g.PenaltyText, "Offsetting Penalties");
}

TEST(NameFoul, WritesOverALongerEarlierText) {
  Game g;
  // The earlier text is longer than the new one, so a write that didn't also shorten the text
  // would leave the tail of the old announcement behind "Offside - Def1".
  g.PenaltyText = "Defense Pass Interference - Somebody Long";
  g.PenaltyPlayerName = "Def1";
  NameFoul(g, "Offside");
  EXPECT_EQ(g.PenaltyText, "Offside - Def1");
}

TEST(AnnouncePenalty, ShowsTheWindowDuringAGameAndTakesItsAnswer) {
  PenaltyFixture f;
  // The decision starts as "D" and the window answers "A", so the final "A" can only have come
  // from the window.
  f.game.DecisionCode = "D";
  f.game.PenaltyText = "Defense Offside - Def1";
  f.hooks.answers = {"A"};
  PenaltyContext c = f.Context();
  AnnouncePenalty(c);
  EXPECT_EQ(f.hooks.windows, std::vector<std::string>{"Defense Offside - Def1"});
  // The hook copies RefereeWindowOpen while the window is up, and its starting value is -1. A 1
  // here therefore proves both that the window was shown and that the flag was already raised; the
  // next check proves it was lowered again.
  EXPECT_EQ(f.hooks.openDuringWindow, 1);
  EXPECT_EQ(f.game.RefereeWindowOpen, 0);
  EXPECT_EQ(f.game.DecisionCode, "A");
  EXPECT_EQ(f.hooks.hides, 1);
  EXPECT_EQ(f.hooks.restores, 1);
}

TEST(AnnouncePenalty, WhenNoWindowIsShownTheProceduresDecisionStays) {
  struct Case {
    const char* name;
    const char* quick;
    const char* inProgress;
    int32_t windowOpen;
    int hides;
  };
  // Quick play skips the hiding of windows altogether, while the other two cases still hide and
  // restore once and only leave out the penalty window itself.
  for (const Case& k : std::vector<Case>{{"quick play", "Y", "Y", 0, 0},
                                         {"no game in progress", "N", "N", 0, 1},
                                         {"window already open", "N", "Y", 1, 1}}) {
    PenaltyFixture f;
    f.game.QuickPlayMode = k.quick;
    f.game.RefereeWindowOpen = k.windowOpen;
    f.game.DecisionCode = "D";
    f.play.GameInProgress = k.inProgress;
    // An answer is waiting although no window is expected: if one were shown by mistake, it would
    // turn the "D" into "A".
    f.hooks.answers = {"A"};
    PenaltyContext c = f.Context();
    AnnouncePenalty(c);
    EXPECT_TRUE(f.hooks.windows.empty()) << k.name;
    EXPECT_EQ(f.game.DecisionCode, "D") << k.name;
    EXPECT_EQ(f.hooks.hides, k.hides) << k.name;
    // Restores are compared with the expected hides because the two must stay paired; a hide
    // without its restore would leave the play list hidden.
    EXPECT_EQ(f.hooks.restores, k.hides) << k.name;
    // The window flag is cleared after every announcement outside quick play.
    EXPECT_EQ(f.game.RefereeWindowOpen, std::string(k.quick) == "Y" ? k.windowOpen : 0) << k.name;
  }
}

TEST(AnnouncePenalty, QuietHooksLeaveTheComputersDecision) {
  Game g;
  g.DecisionCode = "D";
  QuietHooks hooks;
  // This overload takes the game and hooks directly, without a PenaltyContext. QuietHooks gives no
  // answer, so the decision made before the call must come through unchanged.
  AnnouncePenalty(g, hooks, "Y");
  EXPECT_EQ(g.DecisionCode, "D");
}

}  // namespace
}  // namespace huddle
