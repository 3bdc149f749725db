/*
 * Builds, checks and takes over the messages that the host and the client of a network game
 * exchange. On the sending side a builder copies values from Game into a message record, squeezing
 * numbers into their field widths, and EncodeMessage turns the record into bytes. On the receiving
 * side the length tables tell how long a type is, DecodeMessage unpacks it, and a check returns a
 * reason or an empty string. The take-over functions write straight into Game without testing
 * again, so a message must pass its check first.
 */
#include "game/net_messages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "model/game.h"
#include "model/lineups.h"

namespace huddle {
namespace {

// One row of a receiver's table; length counts the whole message, type field included.
struct TypeLength {
  std::string_view type;
  size_t length;
};

// What the client receives (the host's messages).
constexpr std::array<TypeLength, 25> kClientTable{{
    {"GAME-COMING", 160860},
    {"UPDATE", 2485},
    {"PLAYBYPLAY", 2177},
    {"PLAYBOX", 1177},
    {"UPDATESPECIAL", 825},
    {"LINEUP", 577},
    {"DISPLAY-CHALLENGE", 225},
    {"CHALLENGE-RESULTS", 170},
    {"REFEREE", 124},
    {"SCOREBOARD", 87},
    {"CHAT", 80},
    {"COINTOSSFORM", 72},
    {"SECONDHALF", 72},
    {"CLOCK", 39},
    {"PENALTY", 35},
    {"ID-REQUEST", 20},
    {"CALLACCEPTED", 20},
    {"DECLINED", 20},
    {"REPLAY-NO-CHALLENGE", 20},
    {"COINFORMHIDE", 20},
    {"SECONDHALFHIDE", 20},
    {"SERVER-DEFERRED", 20},
    {"GAMEDONE", 20},
    {"CLOCKDONE", 20},
    {"CLOCKENABLED", 20},
}};

// What the host receives (the client's messages).
constexpr std::array<TypeLength, 28> kHostTable{{
    {"LINEUP", 577},
    {"OFFENSE", 451},
    {"EXTRAPOINTOFFENSE", 451},
    {"DEFENSE", 349},
    {"EXTRAPOINTDEFENSE", 349},
    {"PUNT", 99},
    {"PUNTRETURN", 99},
    {"FIELDGOAL", 99},
    {"FIELDGOALRETURN", 99},
    {"KICKOFF", 99},
    {"KICKRETURN", 99},
    {"EXTRAPOINT", 99},
    {"CHAT", 80},
    {"HERE IS MY NAME", 45},
    {"PENALTY", 35},
    {"CLOCKCHOICE", 21},
    {"TIMEOUT", 20},
    {"CLOCKENABLED", 20},
    {"CLIENTclockup", 20},
    {"GAMEREADY", 20},
    {"HELP", 20},
    {"CLIENTCOIN-RECEIVE", 20},
    {"CLIENTCOIN-KICK", 20},
    {"CLIENTCOIN-DEFER", 20},
    {"CLIENT-2ND-KICK", 20},
    {"CLIENT-2ND-RECEIVE", 20},
    {"CHALLENGE-YES", 20},
    {"CHALLENGE-CANCEL", 20},
}};

// Compares the type exactly, so a name with other letter case or trailing blanks is unknown and
// gives 0.
template <size_t N>
size_t LookUp(const std::array<TypeLength, N>& table, std::string_view type) {
  for (const auto& entry : table) {
    if (entry.type == type) return entry.length;
  }
  return 0;
}

// Found by scanning the table, so a new row with a longer message is taken into account without
// further change.
template <size_t N>
size_t Longest(const std::array<TypeLength, N>& table) {
  size_t longest = 0;
  for (const auto& entry : table) longest = std::max(longest, entry.length);
  return longest;
}

// A value that does not fit one digit becomes a blank, which keeps the field one character wide
// and reads back as 0 through DigitValue.
std::string Digit(int value) {
  return (value >= 0 && value <= 9) ? std::string(1, char('0' + value)) : " ";
}

// A one-character field read as a number the way the receiver reads it: a digit is its value, a
// blank or any other character reads as 0.
int DigitValue(std::string_view field) {
  if (field.empty() || field[0] < '0' || field[0] > '9') return 0;
  return field[0] - '0';
}

bool IsSide(int value) {
  return value == 1 || value == 2;
}
bool IsFlag(std::string_view text) {
  return text == "Y" || text == "N";
}

// An empty result means the two values are sides 1 and 2 in either order; the same side twice is
// refused.
std::string SideReason(int offense, int defense) {
  if (!IsSide(offense) || !IsSide(defense) || offense == defense) return "sides out of range";
  return "";
}

// Upper limit in seconds, 3600, for a quarter clock that arrives in a message.
constexpr int kLongestPeriodSeconds = 60 * 60;

}  // namespace

// Clamped before the cast, which would otherwise wrap: 300 travels as 255 and not 44, and -4 as 0.
uint8_t NetByte(int32_t value) {
  return static_cast<uint8_t>(std::clamp<int32_t>(value, 0, 255));
}

// The same for signed fields: 40000 travels as 32767 instead of turning negative.
int16_t NetInteger(int32_t value) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

size_t ReceivedMessageLength(NetRole role, std::string_view type) {
  return role == NetRole::kClient ? LookUp(kClientTable, type) : LookUp(kHostTable, type);
}

size_t LongestReceivedMessage(NetRole role) {
  return role == NetRole::kClient ? Longest(kClientTable) : Longest(kHostTable);
}

std::string BareMessage(std::string_view type) {
  return FixedText(type, kTypeFieldLength);
}

// The result is a view into the caller's message and must not outlive it. A message shorter than
// the type field is taken as far as it goes.
std::string_view MessageType(std::string_view message) {
  return RTrim(message.substr(0, std::min(message.size(), kTypeFieldLength)));
}

std::string FieldText(std::string_view field) {
  // Without a zero byte, find returns npos and the whole field is kept. The text is copied, so it
  // does not depend on the received buffer.
  return std::string(Trim(field.substr(0, field.find('\0'))));
}

std::string HereIsMyNameFor(std::string_view screenName) {
  HereIsMyNameMessage m;
  // A name never typed is a field of zero bytes; it travels as blanks.
  m.ScreenName = FieldText(screenName);
  return EncodeMessage(m);
}

std::string ChatFor(std::string_view text) {
  ChatMessage m;
  // The text goes in uncut; its width is applied when the record is packed.
  m.Text = std::string(text);
  return EncodeMessage(m);
}

CoinTossFormMessage CoinTossFormFor(int tossWinner, int chooser, std::string_view visitorCity,
                                    std::string_view homeCity) {
  CoinTossFormMessage m;
  m.TossWinnerDigit = Digit(tossWinner);
  m.ChooserDigit = Digit(chooser);
  // The cities are trimmed so that padding from fixed-width fields does not end up around the @.
  m.Caption = std::string(Trim(visitorCity)) + " @ " + std::string(Trim(homeCity));
  return m;
}

// A blank or unreadable digit counts as 0 and passes, because TossSidesOf has a fallback for it.
std::string CheckCoinTossForm(const CoinTossFormMessage& m) {
  if (DigitValue(m.TossWinnerDigit) > 2 || DigitValue(m.ChooserDigit) > 2) return "side out of range";
  return "";
}

TossSides TossSidesOf(const CoinTossFormMessage& m, int ownSide) {
  TossSides sides{DigitValue(m.TossWinnerDigit), DigitValue(m.ChooserDigit)};
  // One missing digit replaces both sides, even if the other was good: winner 1 with a blank
  // chooser and ownSide 2 gives 2 and 2.
  if (sides.TossWinner < 1 || sides.Chooser < 1) sides = {ownSide, ownSide};
  return sides;
}

// Both digits carry the same side, and the check and the reader below use the second one.
SecondHalfMessage SecondHalfFor(int chooser) {
  SecondHalfMessage m;
  m.ChooserDigit = Digit(chooser);
  m.ChooserDigitAgain = Digit(chooser);
  m.Caption = "Second Half Choice";
  return m;
}

// Stricter than the toss form: a blank is refused, since SecondHalfChooserOf has no side to fall
// back on.
std::string CheckSecondHalf(const SecondHalfMessage& m) {
  return IsSide(DigitValue(m.ChooserDigitAgain)) ? "" : "side out of range";
}

int SecondHalfChooserOf(const SecondHalfMessage& m) {
  return DigitValue(m.ChooserDigitAgain);
}

ClockChoiceMessage ClockChoiceFor(std::string_view choice) {
  ClockChoiceMessage m;
  // Only the first character is sent; an empty choice stays empty without failing.
  m.Choice = std::string(choice.substr(0, 1));
  return m;
}

std::string CheckClockChoice(const ClockChoiceMessage& m) {
  // The digits 6 and 7 are not choices and are refused along with every other character.
  return IsOneOf(m.Choice, {"1", "2", "3", "4", "5", "8", "9", "T", "N"}) ? "" : "unknown clock choice";
}

// Clamping keeps the values within their fields but does not make them valid: a Down of -1 is sent
// as 0, which CheckClock refuses on the other side.
ClockMessage ClockFor(const Game& game) {
  ClockMessage m;
  m.Down = NetByte(game.Down);
  m.YardsToGo = NetByte(game.YardsToGo);
  m.QuarterClock = NetInteger(game.QuarterClock);
  m.Quarter = NetByte(game.Quarter);
  m.NetClientSide = NetByte(game.NetClientSide);
  m.NetHostSide = NetByte(game.NetHostSide);
  m.OffenseSide = NetByte(game.OffenseSide);
  m.DefenseSide = NetByte(game.DefenseSide);
  return m;
}

// Returns the first reason found. Down and distance are unsigned, so YardsToGo needs an upper
// bound only, while the signed clock needs both.
std::string CheckClock(const ClockMessage& m) {
  if (m.Down < 1 || m.Down > 5) return "down out of range";
  if (m.YardsToGo > 100) return "distance out of range";
  if (m.QuarterClock < 0 || m.QuarterClock > kLongestPeriodSeconds) return "clock out of range";
  if (m.Quarter < 1) return "quarter out of range";
  // Host and client must hold different sides, just as offence and defence must below.
  if (!IsSide(m.NetClientSide) || !IsSide(m.NetHostSide) || m.NetClientSide == m.NetHostSide) {
    return "sides out of range";
  }
  return SideReason(m.OffenseSide, m.DefenseSide);
}

// Takes the sides of both computers along with the situation, so a message that skipped CheckClock
// could leave Game with side values outside 1 and 2.
void ApplyClock(const ClockMessage& m, Game& game) {
  game.Down = m.Down;
  game.YardsToGo = m.YardsToGo;
  game.Quarter = m.Quarter;
  game.QuarterClock = m.QuarterClock;
  game.OffenseSide = m.OffenseSide;
  game.DefenseSide = m.DefenseSide;
  game.NetHostSide = m.NetHostSide;
  game.NetClientSide = m.NetClientSide;
}

PenaltyMessage PenaltyFor(std::string_view decisionCode) {
  PenaltyMessage m;
  // An empty code stays empty, and so does not read as the accepting "A".
  m.Decision = std::string(decisionCode.substr(0, 1));
  return m;
}

// Texts are copied at the length they have in Game; just the numbers are fitted to their fields
// here.
RefereeMessage RefereeFor(const Game& game) {
  RefereeMessage m;
  m.PenaltyKind = game.PenaltyKind;
  m.PenaltyLossOfDown = game.PenaltyLossOfDown;
  m.PenaltyAutoFirstDown = game.PenaltyAutoFirstDown;
  m.PenaltyAddedToPlay = game.PenaltyAddedToPlay;
  m.PenaltyAutoAccept = game.PenaltyAutoAccept;
  m.PenaltyAutoDecline = game.PenaltyAutoDecline;
  m.PenaltyEnforced = game.PenaltyEnforced;
  m.PenaltyChoiceSide = NetByte(game.PenaltyChoiceSide);
  m.PenaltyText = game.PenaltyText;
  m.YardsGained = NetInteger(game.YardsGained);
  m.PenaltyYards = NetInteger(game.PenaltyYards);
  m.PenaltyName = game.PenaltyName;
  return m;
}

// Looks at the flags, the choosing side and the yards. The kind, name and text of the penalty are
// not checked, so they may hold anything.
std::string CheckReferee(const RefereeMessage& m) {
  // Pointers to the fields let one loop test all six flags without copying the strings.
  for (const std::string* flag : {&m.PenaltyLossOfDown, &m.PenaltyAutoFirstDown, &m.PenaltyAddedToPlay,
                                  &m.PenaltyAutoAccept, &m.PenaltyAutoDecline, &m.PenaltyEnforced}) {
    if (!IsFlag(*flag)) return "flag out of range";
  }
  if (!IsSide(m.PenaltyChoiceSide)) return "side out of range";
  // Nothing on a field of 100 yards moves the ball further than its length.
  if (m.YardsGained < -110 || m.YardsGained > 110 || m.PenaltyYards < -110 || m.PenaltyYards > 110) {
    return "yards out of range";
  }
  return "";
}

void ApplyReferee(const RefereeMessage& m, Game& game) {
  // The name is cut at a zero byte and trimmed at both ends, whereas the kind and the text below
  // lose only trailing blanks. The flags need no trimming, as CheckReferee accepts exactly "Y" or
  // "N".
  game.PenaltyName = FieldText(m.PenaltyName);
  game.PenaltyAddedToPlay = m.PenaltyAddedToPlay;
  game.PenaltyKind = std::string(RTrim(m.PenaltyKind));
  game.PenaltyEnforced = m.PenaltyEnforced;
  game.PenaltyAutoFirstDown = m.PenaltyAutoFirstDown;
  game.PenaltyLossOfDown = m.PenaltyLossOfDown;
  game.PenaltyAutoAccept = m.PenaltyAutoAccept;
  game.PenaltyAutoDecline = m.PenaltyAutoDecline;
  game.PenaltyYards = m.PenaltyYards;
  game.PenaltyText = std::string(RTrim(m.PenaltyText));
  game.PenaltyChoiceSide = m.PenaltyChoiceSide;
  game.YardsGained = m.YardsGained;
}

ScoreboardMessage ScoreboardFor(const Game& game) {
  ScoreboardMessage m;
  m.Quarter = NetByte(game.Quarter);
  m.Down = NetByte(game.Down);
  m.YardsToGo = NetByte(game.YardsToGo);
  m.YardsToGoal = NetByte(game.YardsToGoal);
  m.QuarterClock = NetInteger(game.QuarterClock);
  m.OffenseSide = NetByte(game.OffenseSide);
  m.DefenseSide = NetByte(game.DefenseSide);
  m.OffenseFormation = NetByte(game.OffenseFormation);
  m.DefenseFormation = NetByte(game.DefenseFormation);
  // Entry 1 of the side tables is the visitor and entry 2 the home side. A score above 255 is sent
  // as 255.
  m.VisitorScore = NetByte(game.Score[1]);
  m.HomeScore = NetByte(game.Score[2]);
  m.VisitorTimeoutsLeft = NetByte(game.TimeoutsLeft[1]);
  m.HomeTimeoutsLeft = NetByte(game.TimeoutsLeft[2]);
  m.HurryUp = game.HurryUp;
  m.DrivePlays = NetByte(game.DrivePlays);
  // Signed, unlike the play count, so a drive that lost ground keeps its minus sign.
  m.DriveYards = NetInteger(game.DriveYards);
  m.DriveSeconds = NetInteger(game.DriveSeconds);
  return m;
}

// Scores, time-outs, drive plays and drive yards pass unchecked, so any value their fields can
// hold reaches Game.
std::string CheckScoreboard(const ScoreboardMessage& m) {
  if (m.Quarter < 1) return "quarter out of range";
  if (m.Down < 1 || m.Down > 5) return "down out of range";
  if (m.YardsToGo > 100 || m.YardsToGoal > 100) return "distance out of range";
  if (m.QuarterClock < 0 || m.QuarterClock > kLongestPeriodSeconds) return "clock out of range";
  // Only the upper end is tested, so formation 0 is accepted.
  if (m.OffenseFormation > kOffenseFormations || m.DefenseFormation > kDefenseFormations) {
    return "formation out of range";
  }
  // The field is three characters wide, so the padding must go before the comparison with a
  // one-letter flag.
  if (!IsFlag(RTrim(m.HurryUp))) return "flag out of range";
  if (m.DriveSeconds < 0) return "drive out of range";
  return SideReason(m.OffenseSide, m.DefenseSide);
}

void ApplyScoreboard(const ScoreboardMessage& m, Game& game) {
  game.QuarterClock = m.QuarterClock;
  game.Down = m.Down;
  game.YardsToGo = m.YardsToGo;
  game.Quarter = m.Quarter;
  game.YardsToGoal = m.YardsToGoal;
  game.DrivePlays = m.DrivePlays;
  game.DriveSeconds = m.DriveSeconds;
  game.DriveYards = m.DriveYards;
  game.OffenseSide = m.OffenseSide;
  game.OffenseFormation = m.OffenseFormation;
  game.DefenseSide = m.DefenseSide;
  game.DefenseFormation = m.DefenseFormation;
  // Game's own HurryUp is left alone here.
  game.HurryUpLock = std::string(RTrim(m.HurryUp));
  game.Score[1] = m.VisitorScore;
  game.Score[2] = m.HomeScore;
  game.TimeoutsLeft[1] = m.VisitorTimeoutsLeft;
  game.TimeoutsLeft[2] = m.HomeTimeoutsLeft;
}

DisplayChallengeMessage DisplayChallengeFor(std::string_view label, const Game& game) {
  DisplayChallengeMessage m;
  m.ChallengeLabel = std::string(label);
  // The limit of 999 keeps the number to three digits; a longer one would make the subtraction
  // below wrap around, as sizes are unsigned. A chance of 7 is sent as two blanks and "7".
  const int chance = std::clamp(game.ChallengeChance, 0, 999);
  m.ChallengeChance = FixedText("", 3 - std::to_string(chance).size()) + std::to_string(chance);
  m.ChallengingSide = Digit(game.ChallengingSide);
  m.BoothReview = game.BoothReview;
  return m;
}

std::string CheckDisplayChallenge(const DisplayChallengeMessage& m) {
  const std::string_view digits = Trim(m.ChallengeChance);
  int chance = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), chance);
  // The number must fill the trimmed field: "7x" fails because parsing stops before the end, and
  // "+7" because from_chars takes no plus sign. The range ends at 100, although the sender's clamp
  // allows up to 999.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || chance < 0 ||
      chance > 100) {
    return "chance out of range";
  }
  if (!IsSide(DigitValue(m.ChallengingSide))) return "side out of range";
  if (!IsFlag(m.BoothReview)) return "flag out of range";
  return "";
}

void ApplyDisplayChallenge(const DisplayChallengeMessage& m, Game& game) {
  const std::string_view digits = Trim(m.ChallengeChance);
  // The parse result is not looked at, because CheckDisplayChallenge has already read the same
  // digits. On unreadable text from_chars would leave the old chance in place.
  std::from_chars(digits.data(), digits.data() + digits.size(), game.ChallengeChance);
  game.ChallengingSide = DigitValue(m.ChallengingSide);
  game.BoothReview = m.BoothReview;
}

ChallengeResultsMessage ChallengeResultsFor(std::string_view label) {
  ChallengeResultsMessage m;
  // Stored whole; the record's 150-character field sets the width when the message is encoded.
  m.ChallengeLabel = std::string(label);
  return m;
}

}  // namespace huddle
