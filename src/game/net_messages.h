#pragma once

// The messages two computers exchange over TCP. A message is a 20-character type field (the type
// name padded with spaces) followed by a payload; every type has one fixed total length, so the
// stream carries nothing but whole messages back to back. Texts are Windows-1252 bytes, one per
// character. A payload is plain text at fixed places or the packed image of a record (record_io.h),
// padded behind the image to the type's length with a filler that no receiver reads.
//
// The game owns this vocabulary: its question windows and rules compose the messages they hand to
// `GameHooks::SendNetMessage`, and network play (netplay/) frames, checks and carries them.
//
// Every decoder here only unpacks; `Check…` says why a received payload cannot be used (empty when
// it can) and `Apply…` takes a checked one over. Nothing of a refused message is applied.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_io.h"

namespace huddle {

struct Game;

enum class NetRole { kHost, kClient };

inline constexpr size_t kTypeFieldLength = 20;
// The port a host listens on and a client calls.
inline constexpr uint16_t kNetPort = 32019;

// Fixed total length of a message type in what `role` receives: the client's table holds what the
// host sends and the other way round. 0 when the role does not know the type. The type is looked up
// exactly as it stands in the type field without its trailing spaces (case-sensitive).
size_t ReceivedMessageLength(NetRole role, std::string_view type);
// The longest message `role` receives.
size_t LongestReceivedMessage(NetRole role);

// A message with no payload: the type padded to 20 characters.
std::string BareMessage(std::string_view type);
// The type field of a message without its trailing spaces.
std::string_view MessageType(std::string_view message);

// A value outside its field's range travels as the nearest value the field holds.
uint8_t NetByte(int32_t value);
int16_t NetInteger(int32_t value);

// Pairs by side as the messages carry them (side 1 first), from and into the game's tables by side
// (1-based).
template <class Table>
std::array<uint8_t, 2> BytePairOf(const Table& bySide) {
  return {NetByte(bySide[1]), NetByte(bySide[2])};
}
template <class Table>
std::array<int16_t, 2> IntegerPairOf(const Table& bySide) {
  return {NetInteger(bySide[1]), NetInteger(bySide[2])};
}
template <class Pair, class Table>
void TakeSidePair(const Pair& pair, Table& bySide) {
  bySide[1] = pair[0];
  bySide[2] = pair[1];
}

// The six split-wide pairs (flag, slot, player of the wide back and tight end), which several
// messages carry under the same names.
template <class Message, class GameTables>
void PutSplitWidePairs(const GameTables& g, Message& m) {
  m.SplitWideBackFlag = BytePairOf(g.SplitWideBackFlag);
  m.SplitWideBackSlot = BytePairOf(g.SplitWideBackSlot);
  m.SplitWideBackPlayer = BytePairOf(g.SplitWideBackPlayer);
  m.SplitWideTightEndFlag = BytePairOf(g.SplitWideTightEndFlag);
  m.SplitWideTightEndSlot = BytePairOf(g.SplitWideTightEndSlot);
  m.SplitWideTightEndPlayer = BytePairOf(g.SplitWideTightEndPlayer);
}
template <class Message, class GameTables>
void TakeSplitWidePairs(const Message& m, GameTables& g) {
  TakeSidePair(m.SplitWideBackFlag, g.SplitWideBackFlag);
  TakeSidePair(m.SplitWideBackSlot, g.SplitWideBackSlot);
  TakeSidePair(m.SplitWideBackPlayer, g.SplitWideBackPlayer);
  TakeSidePair(m.SplitWideTightEndFlag, g.SplitWideTightEndFlag);
  TakeSidePair(m.SplitWideTightEndSlot, g.SplitWideTightEndSlot);
  TakeSidePair(m.SplitWideTightEndPlayer, g.SplitWideTightEndPlayer);
}

// ---- Payload records. Each lists its fields after the type field, in message order. ----------

struct HereIsMyNameMessage {
  static constexpr std::string_view kType = "HERE IS MY NAME";
  static constexpr size_t kLength = 45;
  static constexpr char kFiller = ' ';
  std::string ScreenName;  // 25

  template <class Io>
  void Fields(Io& io) {
    io.Text(ScreenName, 25);
  }
};

struct ChatMessage {
  static constexpr std::string_view kType = "CHAT";
  static constexpr size_t kLength = 80;
  static constexpr char kFiller = ' ';
  std::string Text;  // 60: a longer text travels as its first 60 characters

  template <class Io>
  void Fields(Io& io) {
    io.Text(Text, 60);
  }
};

struct CoinTossFormMessage {
  static constexpr std::string_view kType = "COINTOSSFORM";
  static constexpr size_t kLength = 72;
  static constexpr char kFiller = ' ';
  std::string TossWinnerDigit;  // 1: "1" visitor, "2" home
  std::string ChooserDigit;     // 1: the side making the first-half choice
  std::string Caption;          // 50: "<visitor city> @ <home city>", not used by the receiver

  template <class Io>
  void Fields(Io& io) {
    io.Text(TossWinnerDigit, 1);
    io.Text(ChooserDigit, 1);
    io.Text(Caption, 50);
  }
};

struct SecondHalfMessage {
  static constexpr std::string_view kType = "SECONDHALF";
  static constexpr size_t kLength = 72;
  static constexpr char kFiller = ' ';
  std::string ChooserDigit;       // 1
  std::string ChooserDigitAgain;  // 1: the one the receiver reads
  std::string Caption;            // 50: "Second Half Choice"

  template <class Io>
  void Fields(Io& io) {
    io.Text(ChooserDigit, 1);
    io.Text(ChooserDigitAgain, 1);
    io.Text(Caption, 50);
  }
};

struct ClockChoiceMessage {
  static constexpr std::string_view kType = "CLOCKCHOICE";
  static constexpr size_t kLength = 21;
  static constexpr char kFiller = ' ';
  std::string Choice;  // 1: "N" no choice

  template <class Io>
  void Fields(Io& io) {
    io.Text(Choice, 1);
  }
};

// The situation when the clock offers clock management.
struct ClockMessage {
  static constexpr std::string_view kType = "CLOCK";
  static constexpr size_t kLength = 39;
  static constexpr char kFiller = 'X';
  uint8_t Down = 0;
  uint8_t YardsToGo = 0;
  int16_t QuarterClock = 0;
  uint8_t Quarter = 0;
  uint8_t NetClientSide = 0;
  uint8_t NetHostSide = 0;
  uint8_t OffenseSide = 0;
  uint8_t DefenseSide = 0;

  template <class Io>
  void Fields(Io& io) {
    io(Down);
    io(YardsToGo);
    io(QuarterClock);
    io(Quarter);
    io(NetClientSide);
    io(NetHostSide);
    io(OffenseSide);
    io(DefenseSide);
  }
};

struct PenaltyMessage {
  static constexpr std::string_view kType = "PENALTY";
  static constexpr size_t kLength = 35;
  static constexpr char kFiller = 'X';
  std::string Decision;  // 1: "A" accept; anything else declines

  template <class Io>
  void Fields(Io& io) {
    io.Text(Decision, 1);
  }
};

// The foul the host's penalty window shows.
struct RefereeMessage {
  static constexpr std::string_view kType = "REFEREE";
  static constexpr size_t kLength = 124;
  static constexpr char kFiller = 'X';
  std::string PenaltyKind;           // 10
  std::string PenaltyLossOfDown;     // 1, "Y"/"N" like the five below
  std::string PenaltyAutoFirstDown;  // 1
  std::string PenaltyAddedToPlay;    // 1
  std::string PenaltyAutoAccept;     // 1
  std::string PenaltyAutoDecline;    // 1
  std::string PenaltyEnforced;       // 1
  uint8_t PenaltyChoiceSide = 0;
  std::string PenaltyText;  // 40
  int16_t YardsGained = 0;
  int16_t PenaltyYards = 0;
  std::string PenaltyName;  // 30

  template <class Io>
  void Fields(Io& io) {
    io.Text(PenaltyKind, 10);
    io.Text(PenaltyLossOfDown, 1);
    io.Text(PenaltyAutoFirstDown, 1);
    io.Text(PenaltyAddedToPlay, 1);
    io.Text(PenaltyAutoAccept, 1);
    io.Text(PenaltyAutoDecline, 1);
    io.Text(PenaltyEnforced, 1);
    io(PenaltyChoiceSide);
    io.Text(PenaltyText, 40);
    io(YardsGained);
    io(PenaltyYards);
    io.Text(PenaltyName, 30);
  }
};

// The situation the client's scoreboard shows.
struct ScoreboardMessage {
  static constexpr std::string_view kType = "SCOREBOARD";
  static constexpr size_t kLength = 87;
  static constexpr char kFiller = ' ';
  uint8_t Quarter = 0;
  uint8_t Down = 0;
  uint8_t YardsToGo = 0;
  uint8_t YardsToGoal = 0;
  int16_t QuarterClock = 0;
  uint8_t OffenseSide = 0;
  uint8_t DefenseSide = 0;
  uint8_t OffenseFormation = 0;
  uint8_t DefenseFormation = 0;
  uint8_t VisitorScore = 0;
  uint8_t HomeScore = 0;
  uint8_t VisitorTimeoutsLeft = 0;
  uint8_t HomeTimeoutsLeft = 0;
  std::string HurryUp;  // 3: the host's "Y"/"N"; the client keeps it as its HurryUpLock
  uint8_t DrivePlays = 0;
  int16_t DriveYards = 0;
  int16_t DriveSeconds = 0;

  template <class Io>
  void Fields(Io& io) {
    io(Quarter);
    io(Down);
    io(YardsToGo);
    io(YardsToGoal);
    io(QuarterClock);
    io(OffenseSide);
    io(DefenseSide);
    io(OffenseFormation);
    io(DefenseFormation);
    io(VisitorScore);
    io(HomeScore);
    io(VisitorTimeoutsLeft);
    io(HomeTimeoutsLeft);
    io.Text(HurryUp, 3);
    io(DrivePlays);
    io(DriveYards);
    io(DriveSeconds);
  }
};

struct DisplayChallengeMessage {
  static constexpr std::string_view kType = "DISPLAY-CHALLENGE";
  static constexpr size_t kLength = 225;
  static constexpr char kFiller = ' ';
  std::string ChallengeLabel;   // 200
  std::string ChallengeChance;  // 3: decimal digits, right-aligned
  std::string ChallengingSide;  // 1: one digit
  std::string BoothReview;      // 1: "Y" or "N"

  template <class Io>
  void Fields(Io& io) {
    io.Text(ChallengeLabel, 200);
    io.Text(ChallengeChance, 3);
    io.Text(ChallengingSide, 1);
    io.Text(BoothReview, 1);
  }
};

struct ChallengeResultsMessage {
  static constexpr std::string_view kType = "CHALLENGE-RESULTS";
  static constexpr size_t kLength = 170;
  static constexpr char kFiller = ' ';
  std::string ChallengeLabel;  // 150

  template <class Io>
  void Fields(Io& io) {
    io.Text(ChallengeLabel, 150);
  }
};

template <class M>
concept NetPayload = requires {
  { M::kType } -> std::convertible_to<std::string_view>;
  { M::kLength } -> std::convertible_to<size_t>;
  { M::kFiller } -> std::convertible_to<char>;
};

// The whole message: type field, the payload's image, the filler up to the type's length.
template <NetPayload M>
std::string EncodeMessage(const M& payload) {
  std::string out = BareMessage(M::kType);
  const std::vector<uint8_t> image = PackRecord(payload);
  out.append(image.begin(), image.end());
  out.resize(M::kLength, M::kFiller);
  return out;
}

// The payload of a whole message of type M (missing bytes read as zeros).
template <NetPayload M>
M DecodeMessage(std::string_view message) {
  std::string_view body = message.size() > kTypeFieldLength ? message.substr(kTypeFieldLength) : "";
  return UnpackRecord<M>(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}

// ---- Builders from the game, checks and take-overs --------------------------------------------

// A stored or received text field as it is shown: cut at the first zero byte (a field never
// written holds zeros), blanks trimmed.
std::string FieldText(std::string_view field);

std::string HereIsMyNameFor(std::string_view screenName);
// "CHAT", 16 blanks and the text, padded with blanks or cut to 80 characters.
std::string ChatFor(std::string_view text);

CoinTossFormMessage CoinTossFormFor(int tossWinner, int chooser, std::string_view visitorCity,
                                    std::string_view homeCity);
// The sides the toss window reads: a digit below 1 (blank or not a digit) makes `ownSide` both the
// winner and the chooser. A digit above 2 is refused.
struct TossSides {
  int TossWinner = 0;
  int Chooser = 0;
};
std::string CheckCoinTossForm(const CoinTossFormMessage& m);
TossSides TossSidesOf(const CoinTossFormMessage& m, int ownSide);

SecondHalfMessage SecondHalfFor(int chooser);
std::string CheckSecondHalf(const SecondHalfMessage& m);
int SecondHalfChooserOf(const SecondHalfMessage& m);

ClockChoiceMessage ClockChoiceFor(std::string_view choice);
std::string CheckClockChoice(const ClockChoiceMessage& m);

ClockMessage ClockFor(const Game& game);
std::string CheckClock(const ClockMessage& m);
void ApplyClock(const ClockMessage& m, Game& game);

PenaltyMessage PenaltyFor(std::string_view decisionCode);

RefereeMessage RefereeFor(const Game& game);
std::string CheckReferee(const RefereeMessage& m);
void ApplyReferee(const RefereeMessage& m, Game& game);

ScoreboardMessage ScoreboardFor(const Game& game);
std::string CheckScoreboard(const ScoreboardMessage& m);
void ApplyScoreboard(const ScoreboardMessage& m, Game& game);

DisplayChallengeMessage DisplayChallengeFor(std::string_view label, const Game& game);
std::string CheckDisplayChallenge(const DisplayChallengeMessage& m);
// The chance, the challenging side and the booth flag of a checked message.
void ApplyDisplayChallenge(const DisplayChallengeMessage& m, Game& game);

ChallengeResultsMessage ChallengeResultsFor(std::string_view label);

}  // namespace huddle
