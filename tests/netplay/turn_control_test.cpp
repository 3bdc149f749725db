/*
 * Exercises the exchange that passes a play's call between host and client. The host encodes its
 * session as a play box, the client checks and applies it, the phase then decides whose controls
 * open, and the chosen call travels back; a lineup message carries one side's players separately.
 * Checkers return an empty string for an acceptable message and run before the function that
 * applies it. Several sending functions also change the sender's own state, so the tests look at
 * both the bytes and the game left behind. Positions written as n - 1 count message bytes from 1.
 */
#include "netplay/turn_control.h"

#include <gtest/gtest.h>

#include "common/record_io.h"
#include "common/session.h"
#include "netplay/game_transfer.h"
#include "netplay/net_game_fixture.h"

namespace huddle {
namespace {

using test::NetGameTest;

// A baseline that CheckPlaybox accepts. Each case alters it, so a refusal or a repair can be put
// down to that alteration alone.
PlayboxMessage GoodPlaybox() {
  PlayboxMessage m;
  m.PlayPhase = "OFFENSE";
  m.OffenseSide = 1;
  m.DefenseSide = 2;
  m.OffenseFormation = 1;
  m.DefenseFormation = 1;
  return m;
}

TEST(Playbox, LineupGridsSitAtTheirPositions) {
  Session s;
  // The grids are indexed side, formation, slot, and follow each other without a gap. Offence
  // takes 2 x 12 x 11 = 264 bytes, positions 50 to 313; defence takes 2 x 15 x 11 = 330, positions
  // 314 to 643; the returners take 2 x 3 = 6, ending at 649. Filling corner cells therefore
  // catches a grid that has moved or changed size.
  s.slots.lineups.OffenseLineup[2][12][11] = 61;
  s.slots.lineups.DefenseLineup[2][15][11] = 62;
  s.slots.lineups.OffenseLineup[1][1][1] = 63;
  s.slots.lineups.KickReturners[2][3] = 64;
  s.game.PlayPhase = "OFFENSE";
  const std::string m = *SendPlaybox(s);
  ASSERT_EQ(m.size(), 1177u);
  EXPECT_EQ(m[313 - 1], 61);
  EXPECT_EQ(m[643 - 1], 62);
  EXPECT_EQ(m[50 - 1], 63);
  EXPECT_EQ(m[649 - 1], 64);
  // The last 409 bytes are filler, which brings the message to its fixed length of 1177.
  EXPECT_EQ(m.substr(768), std::string(1177 - 768, 'A'));
}

TEST(Playbox, NothingIsSentOnceTheGameIsOver) {
  Session s;
  s.game.GameOver = "Y";
  // The result is an optional, and it is empty here rather than holding an empty message.
  EXPECT_FALSE(SendPlaybox(s));
}

TEST(Playbox, AKickingPhaseResetsTheHostsCoverageAfterSending) {
  Session s;
  s.game.PlayPhase = "PUNT";
  s.game.CoverageType = "MAN";
  s.game.CoverageDepth = "DEEP";
  const PlayboxMessage m = DecodeMessage<PlayboxMessage>(*SendPlaybox(s));
  // The message still says DEEP although the host's own game already reads NORMAL. Resetting
  // before encoding would lose the coverage the client is meant to receive.
  EXPECT_EQ(RTrim(m.CoverageDepth), "DEEP");
  EXPECT_EQ(s.game.CoverageType, "ZONE");
  EXPECT_EQ(s.game.CoverageDepth, "NORMAL");
}

// What the client makes of values the game has always repaired on receipt.
TEST(Playbox, TheClientRepairsWhatItHasAlwaysRepaired) {
  struct Case {
    const char* name;
    void (*change)(PlayboxMessage&);
    void (*check)(const Session&);
  };
  const Case cases[] = {
      {"unknown phase", [](PlayboxMessage& m) { m.PlayPhase = "DANCE"; },
       [](const Session& s) { EXPECT_EQ(s.game.PlayPhase, "OFFENSE"); }},
      {"phase filling the whole field", [](PlayboxMessage& m) { m.PlayPhase = std::string(25, 'X'); },
       [](const Session& s) { EXPECT_EQ(s.game.PlayPhase, "OFFENSE"); }},
      {"special formation 7", [](PlayboxMessage& m) { m.SpecialFormation = 7; },
       [](const Session& s) { EXPECT_EQ(s.game.SpecialFormation, 0); }},
      {"special formation 5", [](PlayboxMessage& m) { m.SpecialFormation = 5; },
       [](const Session& s) { EXPECT_EQ(s.game.SpecialFormation, 5); }},
      {"corner swap 3",
       [](PlayboxMessage& m) {
         m.CornerbackSwap = {3, 1};
       },
       [](const Session& s) {
         // The message counts its two swaps from 0 and the game from 1, so the 3 in element 0
         // shows up at index 1. It reads 1 here, whereas SendDefenseCall turns a 3 into 0 before
         // sending.
         EXPECT_EQ(s.game.CornerbackSwap[1], 1);
         EXPECT_EQ(s.game.CornerbackSwap[2], 1);
       }},
      {"pace 3 ignored", [](PlayboxMessage& m) { m.OffensePace = 3; },
       [](const Session& s) { EXPECT_EQ(s.game.OffensePace[1], 2); }},
      {"full clock clears paces", [](PlayboxMessage& m) { m.OffensePace = 1; },
       [](const Session& s) {
         // With 15-minute quarters a full clock is 15 x 60 = 900 seconds. Both paces then go to 0,
         // even though the message asked for pace 1.
         EXPECT_EQ(s.game.OffensePace[1], 0);
         EXPECT_EQ(s.game.OffensePace[2], 0);
       }},
      {"shotgun on defence",
       [](PlayboxMessage& m) {
         m.PlayPhase = "DEFENSE";
         m.ShotgunOption = "Q";
         m.SplitWideBackFlag = {1, 0};
       },
       [](const Session& s) {
         EXPECT_EQ(s.game.ShotgunOption, "N");
         EXPECT_EQ(s.game.SplitWideBackFlag[1], 1);
         EXPECT_EQ(s.game.KeyedPlayer, 0);
       }},
      {"kicking phase", [](PlayboxMessage& m) { m.PlayPhase = "KICKOFF"; },
       [](const Session& s) {
         EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
         EXPECT_EQ(s.game.CoverageType, "ZONE");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.league.LeagueRules.QuarterMinutes = 15;
    s.game.QuarterClock = 600;
    // These starting values differ from the repaired ones, so a repair that does not happen is
    // visible: pace 2 must survive an ignored 3, keyed player 9 must become 0, and MAN must become
    // ZONE.
    s.game.OffensePace = {0, 2, 2};
    s.game.KeyedPlayer = 9;
    s.game.CoverageType = "MAN";
    s.game.StrongSide = "";
    PlayboxMessage m = GoodPlaybox();
    c.change(m);
    // The case is picked out by its name, so renaming it in the table means renaming it here too;
    // otherwise the clock stays at 600.
    if (std::string(c.name) == "full clock clears paces") s.game.QuarterClock = 900;
    // Repairable values must pass the check. Special formation 7, for example, is accepted here
    // and only becomes 0 when the message is applied.
    ASSERT_EQ(CheckPlaybox(m), "");
    IntSetPlaybox(m, s);
    EXPECT_EQ(s.game.StrongSide, "R");
    c.check(s);
  }
}

TEST(Playbox, TheLineupsComeWithTheirPlannedSlotsAndClearTheSideline) {
  Session s;
  Lineups& l = s.slots.lineups;
  l.OffenseLineup[2][3][4] = 20;
  // The platoon table is the lineup's inverse: the lineup maps a slot to a player, this maps a
  // player to his slot. Both must change together.
  l.OffensePlatoonSlot[2][3][20] = 4;
  l.Sidelined[2][21] = 1;
  PlayboxMessage m = GoodPlaybox();
  // The index helper takes formation, slot, then side, unlike the session arrays, which put the
  // side first.
  m.OffenseLineups[TwoSideGridIndex(3, 4, 2)] = 21;
  IntSetPlaybox(m, s);
  EXPECT_EQ(l.OffenseLineup[2][3][4], 21);
  EXPECT_EQ(l.OffensePlatoonSlot[2][3][21], 4);
  // Player 21 took slot 4 from player 20, so 20's entry must be cleared or two players would claim
  // the same slot.
  EXPECT_EQ(l.OffensePlatoonSlot[2][3][20], 0);
  EXPECT_EQ(l.Sidelined[2][21], 0);
}

TEST(Playbox, OutOfRangeIndexesAreRefused) {
  struct Case {
    const char* name;
    void (*change)(PlayboxMessage&);
  };
  // Sides, formations, players and slots serve as array indexes once applied, so bad ones are
  // refused instead of repaired.
  const Case cases[] = {
      {"side 3", [](PlayboxMessage& m) { m.OffenseSide = 3; }},
      {"same sides", [](PlayboxMessage& m) { m.DefenseSide = 1; }},
      {"offence formation 13", [](PlayboxMessage& m) { m.OffenseFormation = 13; }},
      {"defence formation 40", [](PlayboxMessage& m) { m.DefenseFormation = 40; }},
      {"formation 0", [](PlayboxMessage& m) { m.OffenseFormation = 0; }},
      {"lineup player 200", [](PlayboxMessage& m) { m.DefenseLineups[100] = 200; }},
      {"returner 76", [](PlayboxMessage& m) { m.KickReturners[5] = 76; }},
      {"split-wide slot 12", [](PlayboxMessage& m) { m.SplitWideBackSlot[0] = 12; }},
  };
  EXPECT_EQ(CheckPlaybox(GoodPlaybox()), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayboxMessage m = GoodPlaybox();
    c.change(m);
    EXPECT_NE(CheckPlaybox(m), "");
  }
}

TEST(ClientCalls, TheDefensiveCallIsRepairedBeforeItGoes) {
  Game g;
  g.NetClient = "Y";
  g.PlayPhase = "DEFENSE";
  g.BlitzerCount = 12;
  g.DefenseFormation = 0;
  g.KeyedPlayer = 80;
  // The game's array starts at 1 and the message's at 0, so this entry is read back below as
  // DoubledReceivers[1].
  g.DoubledReceivers[2] = 99;
  g.CornerbackSwap = {0, 3, 1};
  g.CallList = {"a"};
  const std::string message = SendDefenseCall(g);
  ASSERT_EQ(message.size(), 349u);
  EXPECT_EQ(MessageType(message), "DEFENSE");
  const DefenseCallMessage m = DecodeMessage<DefenseCallMessage>(message);
  EXPECT_EQ(m.BlitzerCount, 8);
  EXPECT_EQ(m.DefenseFormation, 1);
  EXPECT_EQ(m.KeyedPlayer, 0);
  EXPECT_EQ(m.DoubledReceivers[1], 0);
  EXPECT_EQ(m.CornerbackSwap[0], 0);
  EXPECT_EQ(m.CornerbackSwap[1], 1);
  EXPECT_EQ(message.substr(334), std::string(15, 'X'));
  // Sending uses up the call: the phase and the call list are emptied on the client.
  EXPECT_EQ(g.PlayPhase, "");
  EXPECT_TRUE(g.CallList.empty());
}

TEST(ClientCalls, AnOffensiveCallOfATwoPointTryTravelsAsTheTry) {
  Game g;
  g.PlayPhase = "EXTRAPOINTOFFENSE";
  g.TryCall = "TRYTWO";
  g.PlayCall = "SWEEP";
  g.BallCarrier = 23;
  g.StrongSide = "L";
  g.PassBlockFlags[5] = 1;
  const std::string message = SendOffenseCall(g);
  ASSERT_EQ(message.size(), 451u);
  EXPECT_EQ(MessageType(message), "EXTRAPOINTOFFENSE");
  // The trailing blank shows that the try's name sits in a padded field and is not run together
  // with the next one.
  EXPECT_EQ(message.substr(66, 7), "TRYTWO ");
  EXPECT_EQ(message[58 - 1], 'L');
  EXPECT_EQ(message[49 - 1], 23);
  EXPECT_EQ(message[99 - 1], 1);
  EXPECT_EQ(g.TryCall, "");
  EXPECT_EQ(g.PlayPhase, "");
}

TEST(ClientCalls, ASpecialTeamsCallCarriesThePhaseTwice) {
  Session s;
  s.game.PlayPhase = "KICKRETURN";
  s.game.WatchOnside = "Y";
  s.slots.lineups.KickReturners[1][2] = 30;
  const std::string message = SendSpecialTeamsCall(s);
  ASSERT_EQ(message.size(), 99u);
  EXPECT_EQ(MessageType(message), "KICKRETURN");
  EXPECT_EQ(message.substr(75, 20), FixedText("KICKRETURN", 20));
  EXPECT_EQ(message[59 - 1], 'Y');
  EXPECT_EQ(message[64 - 1], 30);
  EXPECT_EQ(s.game.PlayPhase, "");
}

// An unknown phase gives side 0, which leaves the controls open. The match is case-sensitive, so
// "offense" counts as unknown.
TEST(Turns, ThePhaseDecidesWhoCalls) {
  struct Case {
    const char* phase;
    int calling;  // with the offence side 1 and the defence side 2
  };
  const Case cases[] = {{"OFFENSE", 1},
                        {"EXTRAPOINTOFFENSE", 1},
                        {"EXTRAPOINT", 1},
                        {"FIELDGOAL", 1},
                        {"PUNT", 1},
                        {"KICKRETURN", 1},
                        {"DEFENSE", 2},
                        {"EXTRAPOINTDEFENSE", 2},
                        {"FIELDGOALRETURN", 2},
                        {"PUNTRETURN", 2},
                        {"KICKOFF", 2},
                        {"", 0},
                        {"offense", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    // The local computer holds side 2 whether it hosts or joins, so one expectation fits both
    // roles. PUNT belongs to side 1, for instance, so input is N, the cover shows and the play
    // clock reads 999.
    for (const bool hosting : {true, false}) {
      Game g;
      g.PlayPhase = c.phase;
      g.OffenseSide = 1;
      g.DefenseSide = 2;
      (hosting ? g.NetHost : g.NetClient) = "Y";
      (hosting ? g.NetHostSide : g.NetClientSide) = 2;
      g.PlayClockSeconds = 25;
      EXPECT_EQ(CallingSide(g), c.calling);
      const InternetTurn turn = SetInternetTurn(g);
      const bool mine = c.calling == 0 || c.calling == 2;
      EXPECT_EQ(turn.InputEnabled, mine);
      EXPECT_EQ(g.PlayInputEnabled, mine ? "Y" : "N");
      EXPECT_EQ(turn.Green, mine);
      EXPECT_EQ(turn.CoverShown, !mine);
      EXPECT_EQ(turn.StartPlayClock, mine);
      EXPECT_EQ(g.PlayClockSeconds, mine ? 25 : 999);
      if (!mine) {
        EXPECT_EQ(turn.CoverCaption, "Your opponent is calling a play..");
      }
    }
  }
}

TEST(Turns, TheDownLabel) {
  struct Case {
    const char* phase;
    int down, toGo, toGoal;
    const char* label;  // nullptr: none
  };
  // "Goal" applies when the yards to go reach or pass the goal line: 12 to go with 8 to the goal,
  // and also 8 with 8. Zero yards to go reads "inches".
  const Case cases[] = {{"OFFENSE", 3, 0, 40, "3rd and inches"}, {"OFFENSE", 1, 12, 8, "1st and goal"},
                        {"DEFENSE", 2, 7, 60, "2nd and 7"},      {"PUNT", 4, 9, 50, "4th and 9"},
                        {"OFFENSE", 1, 8, 8, "1st and goal"},    {"KICKOFF", 1, 10, 65, nullptr},
                        {"EXTRAPOINTOFFENSE", 1, 2, 2, nullptr}};
  for (const Case& c : cases) {
    Game g;
    g.PlayPhase = c.phase;
    g.Down = c.down;
    g.YardsToGo = c.toGo;
    g.YardsToGoal = c.toGoal;
    const auto label = DownLabelText(g);
    if (c.label == nullptr) {
      EXPECT_FALSE(label) << c.phase;
    } else {
      // The fallback text turns a missing label into an ordinary mismatch instead of a read from
      // an empty optional.
      EXPECT_EQ(label.value_or("none"), c.label);
    }
  }
}

TEST(Lineup, OnlyTheSendersSideTravelsAndLandsOnThePeersSide) {
  Session host;
  host.game.NetHost = "Y";
  host.game.NetHostSide = 2;
  host.game.NetClientSide = 1;
  Lineups& hl = host.slots.lineups;
  hl.OffenseLineup[2][12][11] = 40;
  // Side 1 is the peer's. This 41 must stay behind, which the client's empty side 1 slot confirms
  // further down.
  hl.OffenseLineup[1][12][11] = 41;
  hl.DefenseLineup[2][15][1] = 42;
  hl.Holder[2] = 43;
  hl.KickReturners[2][3] = 44;
  host.game.OffenseFormation = 5;
  const std::string message = *SendLineup(host);
  ASSERT_EQ(message.size(), 577u);
  EXPECT_EQ(message[152 - 1], 40);
  // Defence starts at position 153 with 11 bytes per formation, so formation 15 begins after 14 x
  // 11 = 154 bytes, at position 307.
  EXPECT_EQ(message[153 + 11 * 14 - 1], 42);
  EXPECT_EQ(message[327 - 1], 43);
  EXPECT_EQ(message[320 - 1], 44);

  Session client;
  client.game.NetClient = "Y";
  client.game.NetHostSide = 2;
  client.game.NetClientSide = 1;
  Lineups& cl = client.slots.lineups;
  cl.OffenseLineup[2][12][11] = 9;
  // Player 9 holds slot 11 on the client beforehand, so the test can see the slot pass to player
  // 40 and 9's entry go back to 0.
  cl.OffensePlatoonSlot[2][12][9] = 11;
  const LineupMessage m = DecodeMessage<LineupMessage>(message);
  ASSERT_EQ(CheckLineup(m), "");
  ReceiveLineup(m, client);
  EXPECT_EQ(cl.OffenseLineup[2][12][11], 40);
  EXPECT_EQ(cl.OffensePlatoonSlot[2][12][40], 11);
  EXPECT_EQ(cl.OffensePlatoonSlot[2][12][9], 0);
  EXPECT_EQ(cl.OffenseLineup[1][12][11], 0);
  EXPECT_EQ(cl.Holder[2], 43);
  EXPECT_EQ(client.game.OffenseFormation, 5);

  // With neither side assigned there is no sender's half to pick, and the result is empty.
  Session noSides;
  EXPECT_FALSE(SendLineup(noSides));
}

TEST(Lineup, OutOfRangeIndexesAreRefused) {
  LineupMessage m;
  m.OffenseFormation = 1;
  EXPECT_EQ(CheckLineup(m), "");
  m.DefenseLineup[3] = 90;
  EXPECT_NE(CheckLineup(m), "");
  // Each bad value is put back before the next is tried; left in place, it would cause the later
  // refusals by itself.
  m.DefenseLineup[3] = 0;
  m.Punter = 76;
  EXPECT_NE(CheckLineup(m), "");
  m.Punter = 0;
  m.OffenseFormation = 13;
  EXPECT_NE(CheckLineup(m), "");
}

}  // namespace
}  // namespace huddle
