/*
 * Holds the network messages to their exact byte layout, since both ends cut the stream by fixed
 * lengths. Messages are built from a Game, encoded, compared position by position, then decoded
 * and encoded again to the same bytes. For the receiving direction the order is decode, check,
 * apply: an empty string from a check means the message may be applied to a game. Further tests
 * spoil single fields to see them refused, or cover cutting, padding and clamping of text and
 * numbers.
 */
#include "game/net_messages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/game.h"

namespace huddle {
namespace {

// The role is the receiver's, so a type may be known to one role and unknown to the other, such as
// "OFFENSE", which only the host receives. A length of 0 means unknown.
struct TableRow {
  NetRole role;
  const char* type;
  size_t length;
};

// Every type each role receives, with its length: a wrong length puts the stream out of step.
TEST(MessageTables, EveryTypeHasItsLength) {
  const NetRole C = NetRole::kClient;
  const NetRole H = NetRole::kHost;
  const TableRow rows[] = {
      {C, "GAME-COMING", 160860},
      {C, "UPDATE", 2485},
      {C, "PLAYBYPLAY", 2177},
      {C, "PLAYBOX", 1177},
      {C, "UPDATESPECIAL", 825},
      {C, "LINEUP", 577},
      {C, "DISPLAY-CHALLENGE", 225},
      {C, "CHALLENGE-RESULTS", 170},
      {C, "REFEREE", 124},
      {C, "SCOREBOARD", 87},
      {C, "CHAT", 80},
      {C, "COINTOSSFORM", 72},
      {C, "SECONDHALF", 72},
      {C, "CLOCK", 39},
      {C, "PENALTY", 35},
      {C, "ID-REQUEST", 20},
      {C, "CALLACCEPTED", 20},
      {C, "DECLINED", 20},
      {C, "REPLAY-NO-CHALLENGE", 20},
      {C, "COINFORMHIDE", 20},
      {C, "SECONDHALFHIDE", 20},
      {C, "SERVER-DEFERRED", 20},
      {C, "GAMEDONE", 20},
      {C, "CLOCKDONE", 20},
      {C, "CLOCKENABLED", 20},
      {H, "LINEUP", 577},
      {H, "OFFENSE", 451},
      {H, "EXTRAPOINTOFFENSE", 451},
      {H, "DEFENSE", 349},
      {H, "EXTRAPOINTDEFENSE", 349},
      {H, "PUNT", 99},
      {H, "PUNTRETURN", 99},
      {H, "FIELDGOAL", 99},
      {H, "FIELDGOALRETURN", 99},
      {H, "KICKOFF", 99},
      {H, "KICKRETURN", 99},
      {H, "EXTRAPOINT", 99},
      {H, "CHAT", 80},
      {H, "HERE IS MY NAME", 45},
      {H, "PENALTY", 35},
      {H, "CLOCKCHOICE", 21},
      {H, "TIMEOUT", 20},
      {H, "CLOCKENABLED", 20},
      {H, "CLIENTclockup", 20},
      {H, "GAMEREADY", 20},
      {H, "HELP", 20},
      {H, "CLIENTCOIN-RECEIVE", 20},
      {H, "CLIENTCOIN-KICK", 20},
      {H, "CLIENTCOIN-DEFER", 20},
      {H, "CLIENT-2ND-KICK", 20},
      {H, "CLIENT-2ND-RECEIVE", 20},
      {H, "CHALLENGE-YES", 20},
      {H, "CHALLENGE-CANCEL", 20},
      // What only the other role receives, case changes and blanks in front are unknown.
      {C, "HERE IS MY NAME", 0},
      {C, "OFFENSE", 0},
      {H, "GAME-COMING", 0},
      {H, "ID-REQUEST", 0},
      {H, "CLIENTCLOCKUP", 0},
      {H, "chat", 0},
      {C, " CHAT", 0},
      {C, "", 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ReceivedMessageLength(row.role, row.type), row.length)
        << (row.role == C ? "client " : "host ") << row.type;
  }
  // The longest entries of the two tables: "GAME-COMING" for the client, "LINEUP" for the host.
  EXPECT_EQ(LongestReceivedMessage(C), 160860u);
  EXPECT_EQ(LongestReceivedMessage(H), 577u);
}

// Each payload fits its type's length behind the 20-character type field.
TEST(MessageLayouts, PayloadsFitTheirLengths) {
  // Some payloads are shorter than the table's length and the encoder fills the rest: a clock
  // message has 29 bytes of type and fields in a length of 39, a referee message 111 in 124, a
  // scoreboard 42 in 87.
  EXPECT_EQ(RecordSize<HereIsMyNameMessage>() + 20, 45u);
  EXPECT_EQ(RecordSize<ChatMessage>() + 20, 80u);
  EXPECT_EQ(RecordSize<CoinTossFormMessage>() + 20, 72u);
  EXPECT_EQ(RecordSize<SecondHalfMessage>() + 20, 72u);
  EXPECT_EQ(RecordSize<ClockChoiceMessage>() + 20, 21u);
  EXPECT_EQ(RecordSize<ClockMessage>() + 20, 29u);
  EXPECT_EQ(RecordSize<PenaltyMessage>() + 20, 21u);
  EXPECT_EQ(RecordSize<RefereeMessage>() + 20, 111u);
  EXPECT_EQ(RecordSize<ScoreboardMessage>() + 20, 42u);
  EXPECT_EQ(RecordSize<DisplayChallengeMessage>() + 20, 225u);
  EXPECT_EQ(RecordSize<ChallengeResultsMessage>() + 20, 170u);
}

// Characters of a message at 1-based positions first..last.
std::string At(const std::string& message, size_t first, size_t last) {
  return message.substr(first - 1, last - first + 1);
}

// Takes a 1-based position like At. The bytes are copied because the field may start at an odd
// address, and they are read in the machine's own byte order.
int16_t IntegerAt(const std::string& message, size_t first) {
  int16_t v = 0;
  std::memcpy(&v, message.data() + first - 1, 2);
  return v;
}

TEST(MessageLayouts, ClockFieldsAndFiller) {
  Game g;
  g.Down = 3;
  g.YardsToGo = 7;
  g.QuarterClock = 754;  // 0x02F2: both bytes matter
  g.Quarter = 4;
  g.NetClientSide = 1;
  g.NetHostSide = 2;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  const std::string m = EncodeMessage(ClockFor(g));
  ASSERT_EQ(m.size(), 39u);
  EXPECT_EQ(At(m, 1, 20), "CLOCK" + std::string(15, ' '));
  // Plain indexes count from 0, so m[20] is position 21, the first byte after the type. The clock
  // takes two bytes at 23 and 24, which puts the quarter at m[24].
  EXPECT_EQ(m[20], 3);
  EXPECT_EQ(m[21], 7);
  EXPECT_EQ(IntegerAt(m, 23), 754);
  EXPECT_EQ(m[24], 4);
  EXPECT_EQ(At(m, 26, 29), std::string("\x01\x02\x02\x01", 4));
  EXPECT_EQ(At(m, 30, 39), std::string(10, 'X'));
  // Comparing whole messages also covers the filler, which must come back after decoding.
  EXPECT_EQ(EncodeMessage(DecodeMessage<ClockMessage>(m)), m);

  // Starts from an empty game, so the values read below can only have come from the message.
  Game back;
  ASSERT_EQ(CheckClock(DecodeMessage<ClockMessage>(m)), "");
  ApplyClock(DecodeMessage<ClockMessage>(m), back);
  EXPECT_EQ(back.QuarterClock, 754);
  EXPECT_EQ(back.NetHostSide, 2);
  EXPECT_EQ(back.OffenseSide, 2);
}

TEST(MessageLayouts, RefereeFieldsAndFiller) {
  Game g;
  g.PenaltyKind = "PRESNAP";
  g.PenaltyLossOfDown = "N";
  g.PenaltyAutoFirstDown = "Y";
  g.PenaltyAddedToPlay = "N";
  g.PenaltyAutoAccept = "N";
  g.PenaltyAutoDecline = "N";
  g.PenaltyEnforced = "Y";
  g.PenaltyChoiceSide = 2;
  g.PenaltyText = "Offside - Defense, 5 yards";
  // A negative gain shows that the two-byte field keeps its sign.
  g.YardsGained = -12;
  g.PenaltyYards = 5;
  g.PenaltyName = "Offside - Defense";
  const std::string m = EncodeMessage(RefereeFor(g));
  ASSERT_EQ(m.size(), 124u);
  // The parts add up to the 111 bytes before the filler: 20 type, 10 kind, 6 marks, 1 side, 40
  // text, two numbers of 2 and 30 name.
  EXPECT_EQ(At(m, 21, 30), "PRESNAP   ");
  EXPECT_EQ(At(m, 31, 36), "NYNNNY");
  EXPECT_EQ(m[36], 2);
  EXPECT_EQ(At(m, 38, 77), FixedText("Offside - Defense, 5 yards", 40));
  EXPECT_EQ(IntegerAt(m, 78), -12);
  EXPECT_EQ(IntegerAt(m, 80), 5);
  EXPECT_EQ(At(m, 82, 111), FixedText("Offside - Defense", 30));
  EXPECT_EQ(At(m, 112, 124), std::string(13, 'X'));
  EXPECT_EQ(EncodeMessage(DecodeMessage<RefereeMessage>(m)), m);

  Game back;
  ASSERT_EQ(CheckReferee(DecodeMessage<RefereeMessage>(m)), "");
  ApplyReferee(DecodeMessage<RefereeMessage>(m), back);
  EXPECT_EQ(back.PenaltyText, "Offside - Defense, 5 yards");
  EXPECT_EQ(back.PenaltyKind, "PRESNAP");
  EXPECT_EQ(back.YardsGained, -12);
  EXPECT_EQ(back.PenaltyChoiceSide, 2);
}

// Values differ between neighbouring fields, so swapping two of them changes the bytes. Arrays by
// side leave index 0 unused. The formations, 12 and 15, are the highest that pass the check.
Game ScoreboardGame() {
  Game g;
  g.Quarter = 2;
  g.Down = 4;
  g.YardsToGo = 11;
  g.YardsToGoal = 37;
  g.QuarterClock = 300;  // 0x012C
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.OffenseFormation = 12;
  g.DefenseFormation = 15;
  g.Score = {0, 21, 17};
  g.TimeoutsLeft = {0, 2, 3};
  g.HurryUp = "Y";
  g.DrivePlays = 9;
  g.DriveYards = 48;
  g.DriveSeconds = 265;
  return g;
}

TEST(MessageLayouts, ScoreboardFieldsAndFiller) {
  const std::string m = EncodeMessage(ScoreboardFor(ScoreboardGame()));
  ASSERT_EQ(m.size(), 87u);
  EXPECT_EQ(At(m, 21, 24), std::string("\x02\x04\x0B\x25", 4));
  EXPECT_EQ(IntegerAt(m, 25), 300);
  // The sides 1 and 2, formations 12 and 15, scores 21 and 17, and timeouts 2 and 3 take one byte
  // each.
  EXPECT_EQ(At(m, 27, 34), std::string("\x01\x02\x0C\x0F\x15\x11\x02\x03", 8));
  EXPECT_EQ(At(m, 35, 37), "Y  ");
  EXPECT_EQ(m[37], 9);
  EXPECT_EQ(IntegerAt(m, 39), 48);
  EXPECT_EQ(IntegerAt(m, 41), 265);
  // The filler is blanks here, while the clock and referee messages use "X".
  EXPECT_EQ(At(m, 43, 87), std::string(45, ' '));
  EXPECT_EQ(EncodeMessage(DecodeMessage<ScoreboardMessage>(m)), m);

  Game back;
  ASSERT_EQ(CheckScoreboard(DecodeMessage<ScoreboardMessage>(m)), "");
  ApplyScoreboard(DecodeMessage<ScoreboardMessage>(m), back);
  EXPECT_EQ(back.QuarterClock, 300);
  // The received hurry-up mark ends up in HurryUpLock.
  EXPECT_EQ(back.HurryUpLock, "Y");
  EXPECT_EQ(back.Score[2], 17);
  EXPECT_EQ(back.TimeoutsLeft[1], 2);
  EXPECT_EQ(back.DriveSeconds, 265);
}

// A value beyond its field travels as the nearest value the field holds, not wrapped around.
TEST(MessageLayouts, ValuesBeyondAFieldAreClamped) {
  Game g = ScoreboardGame();
  // Scores travel in an unsigned byte. Wrapping would turn 300 into 44 and -4 into 252; clamping
  // gives 255 and 0.
  g.Score = {0, 300, -4};
  // Drive yards travel in a signed two-byte field, where 40000 would wrap to -25536; the nearest
  // value it holds is 32767.
  g.DriveYards = 40000;
  const ScoreboardMessage m = ScoreboardFor(g);
  EXPECT_EQ(m.VisitorScore, 255);
  EXPECT_EQ(m.HomeScore, 0);
  EXPECT_EQ(m.DriveYards, 32767);
}

struct ScoreboardCase {
  const char* what;
  // A plain function pointer is enough because the lambdas capture nothing.
  void (*spoil)(ScoreboardMessage&);
};

// Sides and formations index the receiver's arrays: a message that names one out of range is refused.
TEST(MessageChecks, ScoreboardFieldsOutOfRange) {
  const ScoreboardCase cases[] = {
      {"side 0", [](ScoreboardMessage& m) { m.OffenseSide = 0; }},
      {"side 3", [](ScoreboardMessage& m) { m.DefenseSide = 3; }},
      {"same side twice", [](ScoreboardMessage& m) { m.DefenseSide = m.OffenseSide; }},
      {"offence formation 13", [](ScoreboardMessage& m) { m.OffenseFormation = 13; }},
      {"defence formation 16", [](ScoreboardMessage& m) { m.DefenseFormation = 16; }},
      {"down 0", [](ScoreboardMessage& m) { m.Down = 0; }},
      {"down 6", [](ScoreboardMessage& m) { m.Down = 6; }},
      {"quarter 0", [](ScoreboardMessage& m) { m.Quarter = 0; }},
      {"negative clock", [](ScoreboardMessage& m) { m.QuarterClock = -1; }},
      {"yards to goal 101", [](ScoreboardMessage& m) { m.YardsToGoal = 101; }},
      {"hurry-up mark", [](ScoreboardMessage& m) { m.HurryUp = "<b>"; }},
  };
  const ScoreboardMessage good = ScoreboardFor(ScoreboardGame());
  // The unspoiled message has to pass first, or the refusals below would prove nothing.
  ASSERT_EQ(CheckScoreboard(good), "");
  for (const auto& c : cases) {
    // Starts again from the good message, so each row has one wrong field and the refusal can be
    // put down to it.
    ScoreboardMessage m = good;
    c.spoil(m);
    EXPECT_NE(CheckScoreboard(m), "") << c.what;
  }
}

TEST(MessageChecks, ClockRefereeAndChallengeFields) {
  Game g = ScoreboardGame();
  g.NetHostSide = 1;
  g.NetClientSide = 2;
  ClockMessage clock = ClockFor(g);
  EXPECT_EQ(CheckClock(clock), "");
  // The client already has side 2, so both ends would claim the same side. Each number alone is in
  // range.
  clock.NetHostSide = 2;
  EXPECT_NE(CheckClock(clock), "");

  RefereeMessage referee = RefereeFor(Game{});
  referee.PenaltyChoiceSide = 1;
  EXPECT_EQ(CheckReferee(referee), "");
  referee.PenaltyChoiceSide = 7;
  EXPECT_NE(CheckReferee(referee), "");
  // The side is put back in range so that the bad mark alone causes the next refusal.
  referee.PenaltyChoiceSide = 1;
  referee.PenaltyEnforced = "?";
  EXPECT_NE(CheckReferee(referee), "");

  g.ChallengeChance = 7;
  g.ChallengingSide = 2;
  g.BoothReview = "N";
  DisplayChallengeMessage challenge = DisplayChallengeFor("Challenge the spot?", g);
  // 20 bytes of type and 200 of text come first. The last five are the chance right-aligned in
  // three characters, the side digit and the booth review mark.
  EXPECT_EQ(EncodeMessage(challenge).substr(220), "  72N");
  ASSERT_EQ(CheckDisplayChallenge(challenge), "");
  Game back;
  ApplyDisplayChallenge(challenge, back);
  EXPECT_EQ(back.ChallengeChance, 7);
  EXPECT_EQ(back.ChallengingSide, 2);
  // The chance travels as text, so the check has to turn down a letter among digits, blanks, a
  // number too large and a negative one.
  for (const char* chance : {"1x5", "   ", "999", "-5 "}) {
    DisplayChallengeMessage bad = challenge;
    bad.ChallengeChance = chance;
    EXPECT_NE(CheckDisplayChallenge(bad), "") << chance;
  }
  challenge.ChallengingSide = "3";
  EXPECT_NE(CheckDisplayChallenge(challenge), "");

  EXPECT_EQ(CheckClockChoice(ClockChoiceFor("T")), "");
  EXPECT_NE(CheckClockChoice(ClockChoiceFor("7")), "");
}

TEST(MessageTexts, ChatAndNameAreCutAndPadded) {
  const std::string text75(75, 'a');
  const std::string chat = ChatFor(text75);
  ASSERT_EQ(chat.size(), 80u);
  EXPECT_EQ(At(chat, 1, 20), "CHAT" + std::string(16, ' '));
  // 80 bytes less the 20 of the type leave room for 60 characters, so the last 15 are dropped.
  EXPECT_EQ(At(chat, 21, 80), std::string(60, 'a'));
  EXPECT_EQ(ChatFor(""), "CHAT" + std::string(76, ' '));

  const std::string name = HereIsMyNameFor(FixedText("Pat", 25));
  ASSERT_EQ(name.size(), 45u);
  EXPECT_EQ(name, FixedText("HERE IS MY NAME", 20) + FixedText("Pat", 25));
  // A name never typed is 25 zero bytes in the settings; it travels as blanks.
  EXPECT_EQ(HereIsMyNameFor(std::string(25, '\0')), FixedText("HERE IS MY NAME", 45));
  // The explicit length of 9 keeps the three zero bytes in the string. Reading the field strips
  // them along with the blanks on both sides.
  EXPECT_EQ(FieldText(std::string("  Pat \0\0\0", 9)), "Pat");
}

TEST(MessageTexts, TossAndSecondHalfDigits) {
  const CoinTossFormMessage toss = CoinTossFormFor(2, 1, FixedText("Akron", 15), "Boise ");
  const std::string m = EncodeMessage(toss);
  ASSERT_EQ(m.size(), 72u);
  // The winner's digit comes first, then the chooser's. The names lose their padding before they
  // are joined, and the result is padded to 50.
  EXPECT_EQ(At(m, 21, 22), "21");
  EXPECT_EQ(At(m, 23, 72), FixedText("Akron @ Boise", 50));
  EXPECT_EQ(TossSidesOf(toss, 2).TossWinner, 2);
  EXPECT_EQ(TossSidesOf(toss, 2).Chooser, 1);

  CoinTossFormMessage blank = toss;
  // A blank chooser digit is accepted, and the chooser then comes out as 2 where the full message
  // gave 1.
  blank.ChooserDigit = " ";
  EXPECT_EQ(CheckCoinTossForm(blank), "");
  EXPECT_EQ(TossSidesOf(blank, 2).TossWinner, 2);
  EXPECT_EQ(TossSidesOf(blank, 2).Chooser, 2);
  CoinTossFormMessage three = toss;
  three.TossWinnerDigit = "3";
  EXPECT_NE(CheckCoinTossForm(three), "");

  const std::string half = EncodeMessage(SecondHalfFor(1));
  // The chooser's digit is sent twice. Unlike the toss form, a blank in the second place is
  // refused.
  EXPECT_EQ(At(half, 21, 72), "11" + FixedText("Second Half Choice", 50));
  SecondHalfMessage bad = SecondHalfFor(1);
  bad.ChooserDigitAgain = " ";
  EXPECT_NE(CheckSecondHalf(bad), "");
  EXPECT_EQ(SecondHalfChooserOf(SecondHalfFor(2)), 2);
}

}  // namespace
}  // namespace huddle
