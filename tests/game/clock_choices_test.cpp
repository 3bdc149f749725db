// The clock-management and pace windows' rules.

#include "game/clock_choices.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "game/net_messages.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// Both sides start with a human coach, side 1 has the ball, and 1:05 is left in the fourth
// quarter. The arrays count sides from 1, so entry 0 is filler. Each test gets a fresh copy of
// this game, so a change made in one never reaches the next.
struct ClockFixture : ::testing::Test {
  Game g;
  TeamSlots slots;

  void SetUp() override {
    // The names are padded to 20 characters, yet the captions expected below have no gap before
    // the bracket, so activation has to trim them.
    slots.SlotTeams[1].City = FixedText("Avalon", 20);
    slots.SlotTeams[2].City = FixedText("Brookfield", 20);
    g.SideController = {"", "H", "H"};
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.TimeoutsLeft = {0, 2, 3};
    g.Down = 3;
    g.YardsToGo = 7;
    g.Quarter = 4;
    g.QuarterClock = 65;
  }
};

TEST(ClockTexts, DownQuarterAndClock) {
  EXPECT_EQ(ClockDownText(3, 7), "3rd  and 7");
  EXPECT_EQ(ClockDownText(1, 10), "1st  and 10");
  EXPECT_EQ(ClockQuarterText(4), "Quarter:4");
  // Minutes are the seconds divided by 60 and the remainder takes two digits: 65 gives 1 and 5,
  // shown as " 1:05". The leading space stays even when the minutes need two digits.
  struct Row {
    int seconds;
    const char* text;
  } rows[] = {{65, " 1:05"}, {600, " 10:00"}, {9, " 0:09"}, {0, " 0:00"}};
  for (const Row& row : rows) EXPECT_EQ(ClockTimeText(row.seconds), row.text) << row.seconds;
}

TEST_F(ClockFixture, ActivationEnablesTheButtonsOfHumanSidesWithTimeouts) {
  // A choice left from an earlier window must not survive; activation puts "N" in its place.
  g.ClockChoice = "3";
  ClockWindowView v = ActivateClockWindow(g, slots);
  EXPECT_EQ(g.ClockChoice, "N");
  EXPECT_EQ(g.ClockWindowShown, 1);
  EXPECT_EQ(g.ClockWindowOpen, 1);
  EXPECT_EQ(g.TwoMinuteWarningClock, 65);
  EXPECT_EQ(v.ClockText, " 1:05");
  EXPECT_EQ(v.TimeoutCaption[1], "Timeout:Avalon(2 left)");
  EXPECT_EQ(v.TimeoutCaption[2], "Timeout:Brookfield(3 left)");
  EXPECT_TRUE(v.TimeoutEnabled[1]);
  EXPECT_TRUE(v.TimeoutEnabled[2]);
  EXPECT_TRUE(v.OffenceEnabled);
  EXPECT_FALSE(v.MarkerShown);

  // Each button is now off for its own reason: side 1 still has 2 timeouts but no human coach, and
  // side 2 has a human coach but no timeouts.
  g.SideController = {"", "C", "H"};
  g.TimeoutsLeft[2] = 0;
  v = ActivateClockWindow(g, slots);
  EXPECT_FALSE(v.TimeoutEnabled[1]) << "a computer side";
  EXPECT_FALSE(v.TimeoutEnabled[2]) << "no timeouts left";
  EXPECT_FALSE(v.OffenceEnabled);

  // Human coaches and timeouts are put back first, so that the network host is the one reason left
  // for a disabled button. The host has side 2 while side 1 has the ball, which also closes the
  // offence choices.
  g.SideController = {"", "H", "H"};
  g.TimeoutsLeft = {0, 2, 3};
  g.NetHost = "Y";
  g.NetHostSide = 2;
  v = ActivateClockWindow(g, slots);
  EXPECT_TRUE(v.MarkerShown);
  EXPECT_FALSE(v.TimeoutEnabled[1]) << "the host does not coach side 1";
  EXPECT_TRUE(v.TimeoutEnabled[2]);
  EXPECT_FALSE(v.OffenceEnabled);
}

TEST_F(ClockFixture, TheRunDownQuestionIsOnlyForTheOffenceLateInTheQuarter) {
  struct Row {
    int clock;
    int side;
    bool asked;
  } rows[] = {{25, 1, true}, {25, 2, false}, {3, 1, false}, {4, 1, true}, {29, 1, true}, {30, 1, false}};
  for (const Row& row : rows) {
    g.QuarterClock = row.clock;
    EXPECT_EQ(OffersRunDown(g, row.side), row.asked) << row.clock << " side " << row.side;
  }
  EXPECT_EQ(TimeoutChoice(1, false), "1");
  EXPECT_EQ(TimeoutChoice(2, false), "2");
  // With the second argument true the choice is the side number plus 7, so side 1 gives "8" and
  // side 2 "9".
  EXPECT_EQ(TimeoutChoice(1, true), "8");
  EXPECT_EQ(TimeoutChoice(2, true), "9");
}

TEST_F(ClockFixture, SpikeAndTheHostsWait) {
  g.Down = 4;
  EXPECT_TRUE(SpikeRefused(g));
  g.Down = 3;
  EXPECT_FALSE(SpikeRefused(g));
  EXPECT_FALSE(HostWaitsForClient(g));
  g.NetHost = "Y";
  g.NetHostSide = 2;
  // All three conditions count: a network host, its side on defence, and no ready mark from the
  // client yet.
  EXPECT_TRUE(HostWaitsForClient(g)) << "the defending host before the client's window is up";
  g.ClientClockReady = "Y";
  EXPECT_FALSE(HostWaitsForClient(g));
}

TEST_F(ClockFixture, ExitAndCancelByComputer) {
  // One computer: nothing is sent; cancel leaves no choice.
  g.ClockChoice = "3";
  g.ClockWindowOpen = 1;
  ClockExit exit = CancelClock(g);
  EXPECT_TRUE(exit.Send.empty());
  EXPECT_TRUE(exit.Close);
  EXPECT_EQ(g.ClockChoice, "N");
  EXPECT_EQ(g.ClockWindowOpen, 0);

  // Each row is one decision on one computer. Only the defending host's cancel keeps the window
  // open, and a client that cancels with the ball still sends the choice it had.
  struct Row {
    bool host;
    int ownSide;  // the ball is side 1's
    bool cancel;
    const char* choice;
    std::string send;
    bool close;
  } rows[] = {
      {true, 1, false, "N", BareMessage("CLOCKENABLED"), true},
      {true, 1, false, "3", BareMessage("CLOCKDONE"), true},
      {true, 2, false, "N", BareMessage("CLOCKDONE"), true},
      {true, 2, true, "N", BareMessage("CLOCKENABLED"), false},
      {true, 1, true, "N", BareMessage("CLOCKDONE"), true},
      {false, 1, false, "4", "CLOCKCHOICE         4", true},
      {false, 1, false, "N", BareMessage("CLOCKENABLED"), true},
      {false, 2, false, "N", "CLOCKCHOICE         N", true},
      {false, 2, true, "N", BareMessage("CLOCKENABLED"), true},
      {false, 1, true, "5", "CLOCKCHOICE         5", true},
  };
  for (const Row& row : rows) {
    // Every row works on its own copy, since leaving the window changes the game.
    Game net = g;
    net.NetHost = row.host ? "Y" : "N";
    net.NetClient = row.host ? "N" : "Y";
    // The two computers hold opposite sides, and 3 minus a side gives the other one: 3 - 1 = 2.
    net.NetHostSide = row.host ? row.ownSide : 3 - row.ownSide;
    net.NetClientSide = row.host ? 3 - row.ownSide : row.ownSide;
    net.ClockChoice = row.choice;
    // The phase starts filled so that clearing it can be seen; only the defending client's cancel
    // empties it.
    net.PlayPhase = "OFFENSE";
    net.ClockWindowOpen = 1;
    exit = row.cancel ? CancelClock(net) : ExitClock(net);
    const std::string what = std::string(row.host ? "host" : "client") + " side " +
                             std::to_string(row.ownSide) + (row.cancel ? " cancel " : " exit ") + row.choice;
    EXPECT_EQ(exit.Send, row.send) << what;
    EXPECT_EQ(exit.Close, row.close) << what;
    EXPECT_EQ(net.ClockWindowOpen, row.close ? 0 : 1) << what;
    EXPECT_EQ(net.PlayPhase.empty(), !row.host && row.cancel && row.ownSide == 2) << what;
  }
}

TEST_F(ClockFixture, PaceWindowChangesOnlyThePaceSide) {
  g.PaceSide = 1;
  g.OffensePace = {0, 2, 1};
  g.ShowClockChoice = {"", "Y", "N"};
  PaceView v = ActivatePace(g, slots);
  EXPECT_EQ(g.PaceWindowOpen, 1);
  EXPECT_EQ(v.FrameCaption[2], "Brookfield");
  EXPECT_TRUE(v.FrameEnabled[1]);
  EXPECT_FALSE(v.FrameEnabled[2]);
  EXPECT_EQ(v.PaceEntry[1], 2);
  EXPECT_TRUE(v.ShowClock[1]);
  // PaceSide is 1, so a choice for side 2 is refused and its pace stays at 1.
  EXPECT_FALSE(ChoosePace(g, 2, 0));
  EXPECT_EQ(g.OffensePace[2], 1) << "a click in the other list changes nothing";
  EXPECT_TRUE(ChoosePace(g, 1, 1));
  EXPECT_EQ(g.OffensePace[1], 1);

  g.SideController = {"", "C", "H"};
  EXPECT_FALSE(ActivatePace(g, slots).FrameEnabled[1]) << "a computer side's frame";
  g.NetClient = "Y";
  g.NetClientSide = 2;
  // The test leaves PaceSide at 1, yet frame 2 opens: on a network client its own side decides.
  v = ActivatePace(g, slots);
  EXPECT_FALSE(v.FrameEnabled[1]);
  EXPECT_TRUE(v.FrameEnabled[2]) << "a network computer's own side";
}

}  // namespace
}  // namespace huddle
