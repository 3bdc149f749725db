#pragma once

// The texts a counted scrimmage play leaves behind: the game-clock stamp, the play's short text in
// the play log (the drive chart), its penalty note, and the scoring-summary lines of safeties and
// touchdowns. Names are the slots' stored texts: a team's 3-character abbreviation and 15-character
// city as stored (trailing spaces kept), players' last names right-trimmed unless said otherwise.

#include <cstdint>
#include <string>

namespace huddle {

struct Game;
struct TeamSlots;

// Width of the play-text field of a play-log line.
inline constexpr size_t kPlayTextWidth = 25;
// A finished scoring-summary line has its score text after this many characters and a space.
inline constexpr size_t kScoringLineWidth = 82;

// A side's team abbreviation as stored (3 characters, trailing spaces kept) and its city as stored
// (15 characters).
std::string Abbreviation(const TeamSlots& slots, int32_t side);
std::string City(const TeamSlots& slots, int32_t side);

// A number as the texts write it: plain ("5", "-7") or signed (" 5", " 0", "-7").
std::string PlainNumber(int32_t n);
std::string SignedNumber(int32_t n);

// Sets GameClockStamp (ClockStamp: "1 12:05  ", "2  9:05  ") from the quarter and its clock;
// done just before a safety's, a field goal's or a try's scoring line, the lines that read it.
void SetGameClockStamp(Game& game);

// The visitor's points right-aligned in 2, "-", the home team's points: " 9-14", "21-7".
std::string SummaryScoreText(int32_t visitor, int32_t home);

// Writes the play's text into the latest play-log line: the run or pass text (other play kinds
// keep the text they have), then "/TD" on a touchdown and "/F" on a fumble, each after the text's
// trailing spaces, always cut or padded to the 25-character field.
void WritePlayText(Game& game, const TeamSlots& slots);

// On a penalty added to the play (PenaltyOnPlay and PenaltyAddedToPlay "Y", PenaltyYards not 0):
// the trimmed play text, "/Pen", the yards without sign and the penalised player's name in
// brackets, cut at 25.
void AddPenaltyNote(Game& game);

// Adds one line to ScoringSummary (ScoringSummaryCount rises by one).
void AddSummaryLine(Game& game, std::string line);
// The start of a touchdown line: the side's city as stored, " TD " and the scorer's last name.
std::string TouchdownHead(const TeamSlots& slots, int32_t side, int32_t scorer);

// Scoring-summary lines. Each adds one line to ScoringSummary. The safety line is finished here:
// clock stamp, the defence's city, " Safety ", the tackler; then the play log gets the score
// (SetPlayLogScore with the league's quarter length) and the line is padded to 82 characters, a
// space and the score text follow. The touchdown lines are finished by the try.
void AddSafetyLine(Game& game, const TeamSlots& slots, int32_t quarterMinutes);
// The rusher is BallCarrier, or the offence's punter on "FAKERUN".
void AddRushingTouchdownLine(Game& game, const TeamSlots& slots);
// The thrower is Passer; the receiver BallCarrier, or LadderReceiver on the ladder play.
void AddPassingTouchdownLine(Game& game, const TeamSlots& slots);
// The returner is SecondaryTackler when not 0, else Interceptor.
void AddInterceptionTouchdownLine(Game& game, const TeamSlots& slots);
// The scoring side is the defence when FumbleOutcome is "D", else the offence; the scorer the
// lateral taker when not 0, else FumbleRecoverer.
void AddFumbleTouchdownLine(Game& game, const TeamSlots& slots);

}  // namespace huddle
