/*
 * Pins the exact characters of the clock stamp, the play log line and the scoring summary line.
 * The stamp tests set a quarter and a clock on a Game and compare the string SetGameClockStamp
 * leaves in it. The play tests fill a PlayFixture and let WritePlayText write the log line that
 * PlayLogCount points at, after which AddPenaltyNote may append to it. The summary tests call
 * functions that add one line per call at the next ScoringSummaryCount, so the calls within one
 * test build on the state left by the earlier ones.
 */
#include "engine/play_log_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "engine/period_end.h"
#include "model/film.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// SignedNumber puts a blank where the minus would stand, so 5 and -7 both take two columns; zero
// counts as positive here. PlainNumber adds nothing.
TEST(PlayLogNumbers, PlainAndSigned) {
  EXPECT_EQ(PlainNumber(5), "5");
  EXPECT_EQ(PlainNumber(-7), "-7");
  EXPECT_EQ(SignedNumber(5), " 5");
  EXPECT_EQ(SignedNumber(0), " 0");
  EXPECT_EQ(SignedNumber(-7), "-7");
}

// The stamp is written into the game's own string after every counted play: whatever it held
// before (a longer or a shorter stamp) must not show through.
TEST(GameClockStamp, NineCharactersWithTheClockRightAligned) {
  struct Case {
    int32_t quarter, clock;
    const char* stamp;
  };
  Game g;
  // The old texts are an empty one, a shorter one, one of exactly nine characters and a longer
  // one, so both growing and shrinking the string are covered.
  for (const char* before : {"", "x", "5 10:00  ", "a stamp left from a much longer text"}) {
    // 725 seconds are 12 x 60 + 5, hence 12:05. The minutes are right-aligned in three columns
    // straight after the quarter, which is why 545 gives two blanks before 9:05 and why quarter 12
    // with 100 minutes has no blank between them. The ninth column stays blank: 123 and 100:00
    // would fill all nine, so the last digit of the seconds is dropped.
    for (const Case& c : std::vector<Case>{{1, 725, "1 12:05  "},
                                           {2, 545, "2  9:05  "},
                                           {4, 0, "4  0:00  "},
                                           {3, 60, "3  1:00  "},
                                           {5, 600, "5 10:00  "},
                                           {4, -5, "4  0:00  "},
                                           {12, 6000, "12100:00 "},
                                           {123, 6000, "123100:0 "}}) {
      EXPECT_EQ(ClockStamp(c.quarter, c.clock), c.stamp) << c.clock;
      g.GameClockStamp = before;
      g.Quarter = c.quarter;
      g.QuarterClock = c.clock;
      SetGameClockStamp(g);
      EXPECT_EQ(g.GameClockStamp, c.stamp) << c.quarter << " " << c.clock << " over '" << before << "'";
    }
  }
}

// The columns at the edges of each part: a one- or two-digit minute, the seconds' carry into the
// minute, the quarter's last single digit and its first two-digit one, a clock of 100 minutes and
// more, a clock run below zero.
TEST(GameClockStamp, ColumnsAtTheEdgesOfEachPart) {
  struct Case {
    int32_t quarter, clock;
    const char* stamp;
  };
  Game g;
  // The quarter takes the width it needs and the rest moves right: 9 with 99:59 leaves two blanks
  // at the end, 10 with 99:59 only one, and the sign of -1 costs a column just as a second digit
  // does. In the last row 123456 seconds are 2057 minutes and 36 seconds, so four minute digits
  // follow the quarter 1 directly.
  for (const Case& c : std::vector<Case>{{1, 0, "1  0:00  "},
                                         {1, 1, "1  0:01  "},
                                         {1, 9, "1  0:09  "},
                                         {1, 10, "1  0:10  "},
                                         {1, 59, "1  0:59  "},
                                         {2, 61, "2  1:01  "},
                                         {3, 599, "3  9:59  "},
                                         {3, 600, "3 10:00  "},
                                         {4, 900, "4 15:00  "},
                                         {9, 5999, "9 99:59  "},
                                         {9, 6000, "9100:00  "},
                                         {10, 5999, "10 99:59 "},
                                         {10, 0, "10  0:00 "},
                                         {0, 30, "0  0:30  "},
                                         {-1, 30, "-1  0:30 "},
                                         {1, -1, "1  0:00  "},
                                         {1, 123456, "12057:36 "}}) {
    g.GameClockStamp = "left over";
    g.Quarter = c.quarter;
    g.QuarterClock = c.clock;
    SetGameClockStamp(g);
    EXPECT_EQ(g.GameClockStamp, c.stamp) << c.quarter << " " << c.clock;
  }
}

// The stamp a counted play writes is the one the period end writes, for every clock a quarter of
// up to 100 minutes can show, in every quarter a game can reach and a little past either end.
TEST(GameClockStamp, SameTextAsThePeriodEndsStamp) {
  Game g;
  // Thirteen quarters times 6005 clocks, crossing both zero and 6000, where the minutes gain a
  // third digit. The check is an ASSERT so that the first difference ends the test instead of
  // printing thousands of failures.
  for (int32_t quarter = -1; quarter <= 11; ++quarter) {
    for (int32_t clock = -2; clock <= 6002; ++clock) {
      g.Quarter = quarter;
      g.QuarterClock = clock;
      SetGameClockStamp(g);
      ASSERT_EQ(g.GameClockStamp, ClockStamp(quarter, clock)) << quarter << " " << clock;
    }
  }
}

// Only the first score is padded, to two columns; the second follows the dash at its own width, as
// in " 9-14" and "21-7".
TEST(SummaryScoreText, VisitorRightAlignedInTwo) {
  EXPECT_EQ(SummaryScoreText(9, 14), " 9-14");
  EXPECT_EQ(SummaryScoreText(21, 7), "21-7");
  EXPECT_EQ(SummaryScoreText(0, 0), " 0-0");
  // Wider scores are never cut, and a negative one keeps its sign in the width.
  EXPECT_EQ(SummaryScoreText(105, 99), "105-99");
  EXPECT_EQ(SummaryScoreText(7, 112), " 7-112");
  EXPECT_EQ(SummaryScoreText(-3, 0), "-3-0");
  // Of the two dashes in a row, the first separates the scores and the second is the sign of -4.
  EXPECT_EQ(SummaryScoreText(-12, -4), "-12--4");
}

// Chicago (side 1, "CHI") against Kansas City (side 2, abbreviation "KC" of two letters).
struct PlayFixture {
  Game game;
  TeamSlots slots;

  // The defaults put side 1 on offense with player 10 as passer. Number 10 exists on both sides,
  // Montgomery on side 1 and Allen on side 2, so a name looked up on the wrong side shows in the
  // text.
  PlayFixture() {
    game.Passer = 10;
    slots.SlotTeams[1].City = "Chicago";
    slots.SlotTeams[1].Abbreviation = "CHI";
    slots.SlotTeams[2].City = "Kansas City";
    slots.SlotTeams[2].Abbreviation = "KC";
    Name(1, 10, "Montgomery");
    Name(1, 22, "Payton");
    // The index is 21, the number the tests below use for this receiver.
    Name(1, 81 - 60, "Williamson");
    Name(1, 30, "Anderson");
    Name(1, 40, "Buford");
    Name(2, 10, "Allen");
    Name(2, 50, "White");
    // The leading blanks are deliberate input: the interception text is expected to read INT-Lott
    // without them.
    Name(2, 51, "  Lott");
    Name(2, 52, "Singletary");
    game.OffenseSide = 1;
    game.DefenseSide = 2;
    // The current log line is number 3, so a test that prepares old text must put it into
    // LogLine(game, 3).
    game.PlayLogCount = 3;
    game.Quarter = 2;
    game.QuarterClock = 545;
  }
  // Names are stored in 16 columns, so the text functions have to drop the padding before they
  // join names with dashes and yards.
  void Name(size_t side, size_t player, const char* last) {
    slots.SlotLastNames[side][player] = FixedText(last, 16);
  }
  std::string Text() const { return game.PlayLog[static_cast<size_t>(game.PlayLogCount)].Description; }
};

TEST(PlayText, RunsAndPasses) {
  struct Case {
    int32_t kind;
    const char* result;
    const char* route;
    int32_t offense;
    int32_t carrier;
    int32_t yards;
    const char* text;
  };
  // Kind 1 is a run and kind 2 a pass, whose result letter picks the form. A sack uses the signed
  // number, so no loss reads as two blanks and a 0, while a run or catch uses the plain one. In
  // the ladder row the third name starts at column 20, so the cut at 25 leaves six of its letters
  // and no yards.
  for (const Case& c : std::vector<Case>{
           {1, "", "", 1, 22, 5, "CHI Payton 5"},
           {1, "", "", 1, 22, -3, "CHI Payton -3"},
           {1, "", "", 2, 10, 3, "KC  Allen 3"},  // a two-letter abbreviation keeps its space
           {2, "K", "", 1, 22, 0, "CHI Sk-White  0"},
           {2, "K", "", 1, 22, -7, "CHI Sk-White -7"},
           {2, "I", "", 1, 21, 0, "CHI Montgom-INT-Lott"},
           {2, "X", "", 1, 21, 0, "CHI Montgom-Williams X"},
           {2, "C", "", 1, 21, 12, "CHI Montgom-Williams 12"},
           {2, "C", "LADDER", 1, 22, 30, "CHI Montgom-Payton+Anderso 30"},  // cut at 25
           {2, "R", "", 1, 21, 9, "CHI Montgom-Williams"},
       }) {
    PlayFixture f;
    f.game.PlayKind = c.kind;
    f.game.PassResult = c.result;
    f.game.PassRoute = c.route;
    f.game.OffenseSide = c.offense;
    // Turns side 1 into 2 and side 2 into 1.
    f.game.DefenseSide = 3 - c.offense;
    f.game.BallCarrier = c.carrier;
    f.game.YardsGained = c.yards;
    // The tackler, interceptor and ladder receiver are set in each case, so only the result and
    // route decide which name appears.
    f.game.Tackler = 50;
    f.game.Interceptor = 51;
    f.game.LadderReceiver = 30;
    WritePlayText(f.game, f.slots);
    EXPECT_EQ(f.Text(), FixedText(c.text, 25)) << c.text;
  }
}

TEST(PlayText, TouchdownAndFumbleMarks) {
  struct Case {
    int32_t kind;
    const char* touchdown;
    const char* fumble;
    const char* before;  // the line's text for a kind that writes none
    const char* text;
  };
  // The touchdown mark comes before the fumble mark, and both "D" and "O" count as a fumble. Kind
  // 3 has no text of its own, so the mark is added to what the line already holds. The last row
  // reaches 23 columns before its mark, which leaves room for "/T" only.
  for (const Case& c : std::vector<Case>{
           {1, "Y", "N", "", "CHI Payton 5/TD"},
           {1, "N", "D", "", "CHI Payton 5/F"},
           {1, "Y", "O", "", "CHI Payton 5/TD/F"},
           {3, "Y", "N", "Punt blocked", "Punt blocked/TD"},
           {3, "N", "N", "Punt", "Punt"},
           {2, "Y", "N", "", "CHI Montgom-Williams 45/TD"},  // the mark is cut at 25
       }) {
    PlayFixture f;
    f.game.PlayKind = c.kind;
    f.game.PassResult = "C";
    f.game.BallCarrier = c.kind == 1 ? 22 : 21;
    f.game.YardsGained = c.kind == 1 ? 5 : 45;
    f.game.Touchdown = c.touchdown;
    f.game.FumbleOutcome = c.fumble;
    LogLine(f.game, 3).Description = c.before;
    WritePlayText(f.game, f.slots);
    // A kind 3 play without a mark leaves the line untouched, so "Punt" keeps its four characters;
    // the other rows are expected at the full 25 columns.
    std::string expected = c.kind == 3 && std::string(c.touchdown) == "N" ? c.text : FixedText(c.text, 25);
    EXPECT_EQ(f.Text(), expected) << c.text;
  }
}

// The play's text is written into the log line's own string: what the line held before (a longer
// text, a marked one) leaves nothing behind.
TEST(PlayText, ARunOrAPassWritesOverWhatTheLineHeld) {
  struct Case {
    int32_t kind;
    const char* before;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {1, "", "CHI Payton 5"},
           {1, "A text longer than the twenty-five columns/TD", "CHI Payton 5"},
           {2, "X", "CHI Montgom-Payton 5"},
           {2, "CHI Montgom-Williams 12/TD/F", "CHI Montgom-Payton 5"},
       }) {
    PlayFixture f;
    f.game.PlayKind = c.kind;
    f.game.PassResult = "C";
    f.game.BallCarrier = 22;
    f.game.YardsGained = 5;
    LogLine(f.game, 3).Description = c.before;
    WritePlayText(f.game, f.slots);
    EXPECT_EQ(f.Text(), FixedText(c.text, 25)) << c.before;
  }
}

TEST(PlayText, PenaltyNote) {
  struct Case {
    const char* onPlay;
    const char* added;
    int32_t yards;
    const char* text;
  };
  // The note needs both flags at "Y" and yards other than zero, and it shows the yards without
  // their sign, so -10 reads Pen10. With Smith the text fills exactly 25 columns: 12 for the run
  // and 13 for the note.
  for (const Case& c : std::vector<Case>{{"Y", "Y", 15, "CHI Payton 5/Pen15(Smith)"},
                                         {"Y", "Y", -10, "CHI Payton 5/Pen10(Smith)"},
                                         {"Y", "N", 15, "CHI Payton 5"},
                                         {"N", "Y", 15, "CHI Payton 5"},
                                         {"Y", "Y", 0, "CHI Payton 5"}}) {
    PlayFixture f;
    f.game.PlayKind = 1;
    f.game.BallCarrier = 22;
    f.game.YardsGained = 5;
    f.game.PenaltyOnPlay = c.onPlay;
    f.game.PenaltyAddedToPlay = c.added;
    f.game.PenaltyYards = c.yards;
    f.game.PenaltyPlayerName = "Smith";
    WritePlayText(f.game, f.slots);
    // Must follow WritePlayText, which overwrites the whole line and would wipe out a note written
    // earlier.
    AddPenaltyNote(f.game);
    EXPECT_EQ(f.Text(), FixedText(c.text, 25)) << c.yards;
  }
  PlayFixture f;  // a long note is cut at 25
  LogLine(f.game, 3).Description = FixedText("CHI Montgom-Williams 12", 25);
  f.game.PenaltyOnPlay = f.game.PenaltyAddedToPlay = "Y";
  f.game.PenaltyYards = 5;
  f.game.PenaltyPlayerName = "Team";
  AddPenaltyNote(f.game);
  EXPECT_EQ(f.Text(), "CHI Montgom-Williams 12/P");
}

TEST(ScoringSummary, SafetyLineIsStampedAndScored) {
  PlayFixture f;
  // A safety is credited to the defense, so the sides are swapped to make Chicago the scoring
  // team, with its own number 40, Buford, as the tackler.
  f.game.OffenseSide = 2;
  f.game.DefenseSide = 1;
  f.game.Tackler = 40;
  f.game.Score = {0, 9, 14};
  f.game.ScoringSummaryCount = 1;
  // The summary line opens with the stamp the game holds at that moment, so it has to be set
  // before the line is added.
  SetGameClockStamp(f.game);
  AddSafetyLine(f.game, f.slots, 15);
  ASSERT_EQ(f.game.ScoringSummaryCount, 2);
  const std::string& line = f.game.ScoringSummary[2];
  EXPECT_EQ(line.substr(0, 38), "2  9:05  Chicago         Safety Buford");
  // The score's five characters start at offset 83, which makes 88. The ASSERT also protects the
  // calls below, since substr throws when its start lies past the end.
  ASSERT_EQ(line.size(), 88u);
  EXPECT_EQ(line.substr(38, 45), std::string(45, ' '));
  EXPECT_EQ(line.substr(83), " 9-14");  // from column 84
  // The play log gets the same score without the leading blank that the summary keeps.
  EXPECT_EQ(f.game.PlayLog[3].ScoreText, "9-14");
}

// These lines start with the city in 16 columns and carry neither stamp nor score. Fields set for
// one line stay set for the following ones, so the order of the blocks matters.
TEST(ScoringSummary, TouchdownLinesAwaitTheTry) {
  PlayFixture f;
  f.game.YardsGained = 5;
  f.game.BallCarrier = 22;
  AddRushingTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[1], "Chicago         TD Payton 5 run");

  // On this call the runner is taken from the side's punter, number 40, although BallCarrier still
  // holds 22.
  f.game.PlayCall = "FAKERUN";
  f.slots.lineups.Punter[1] = 40;
  AddRushingTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[2], "Chicago         TD Buford 5 run");

  f.game.BallCarrier = 21;
  f.game.YardsGained = 30;
  AddPassingTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[3], "Chicago         TD Montgomery 30 pass to Williamson");
  // With this route the score goes to the ladder receiver instead of the first catcher.
  f.game.PassRoute = "LADDER";
  f.game.LadderReceiver = 30;
  AddPassingTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[4], "Chicago         TD Montgomery 30 pass to Anderson");

  f.game.Interceptor = 52;
  f.game.InterceptionReturnYards = 41;
  AddInterceptionTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[5], "Kansas City     TD Singletary 41 interception return");
  // A secondary tackler other than zero replaces the interceptor as the scorer, while the return
  // yards stay the same.
  f.game.SecondaryTackler = 50;
  AddInterceptionTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[6], "Kansas City     TD White 41 interception return");

  f.game.FumbleOutcome = "D";
  f.game.FumbleRecoverer = 50;
  f.game.FumbleReturnYards = 12;
  AddFumbleTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[7], "Kansas City     TD White 12 yd fumble recovery");
  // A lateral receiver takes the place of the recoverer. The side comes from the outcome: "D"
  // looks up number 10 on the defense and finds Allen.
  f.game.FumbleLateralReceiver = 10;
  AddFumbleTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[8], "Kansas City     TD Allen 12 yd fumble recovery");
  f.game.FumbleOutcome = "O";
  // The lateral has to be cleared, or number 10 would again be named in place of the recoverer,
  // this time from the offense.
  f.game.FumbleLateralReceiver = 0;
  f.game.FumbleRecoverer = 22;
  AddFumbleTouchdownLine(f.game, f.slots);
  EXPECT_EQ(f.game.ScoringSummary[9], "Chicago         TD Payton 12 yd fumble recovery");
  EXPECT_EQ(f.game.ScoringSummaryCount, 9);
}

}  // namespace
}  // namespace huddle
