#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/play_stats.h"
#include "model/narration_lines.h"
#include "narration/narration_fixture.h"
#include "narration/play_description.h"

namespace huddle {
namespace {

using test::NarrationFixture;
using Lines = std::vector<std::string>;

// A pass of the fixture: the quarterback (slot 6) throws a short slant to player 4; the builder's
// names are set as it would set them.
struct Pass : NarrationFixture {
  Pass() {
    Game& g = game();
    g.PlayKind = 2;
    g.PlayCall = "SHORT";
    g.PassRoute = "SLANT";
    g.RouteWord = "slant";
    g.Passer = 6;
    g.BallCarrier = 4;
    g.PasserName = "Off6";
    g.QuarterbackName = "Off6";
    g.BallCarrierName = "R4";
    g.SackerName = "Def5";
    g.BallDefenderName = "Def9";
    g.PassDepth = 8;
    g.YardsGained = 8;
  }
  void Short() { session->setup.ProgramSetup.ShortPlayByPlay = 1; }
  bool Contains(const std::string& line) const {
    const std::vector<std::string> lines = NarrationFixture::Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST(DescribePass, AShortSackIsOneLineAndStillDrawsTheScramble) {
  Pass f;
  f.Short();
  f.game().PassResult = "K";
  f.game().YardsGained = -7;
  f.Rolls({{2, 5}, {2, 10}, {1, 200}, {1, 200}});  // sound, fake, weight draw, the 1 in 200
  DescribePass(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"sacked by Def5"}));
  EXPECT_EQ(f.game().QBScrambled, "Y");
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

// A sack of 15 yards or more is told going backwards; "!" only while the play has 5 lines or fewer.
TEST(DescribePass, Sacks) {
  struct Case {
    int loss;
    int earlier;  // lines already written
    Lines lines;
  } cases[] = {
      {-14, 0, {"Off6 fades back to pass", "sacked by Def5!"}},
      {-15, 0, {"Off6 fades back to pass", "scrambling backwards!", "this looks bad!", "sacked by Def5!"}},
      {-15,
       2,
       {"earlier", "earlier", "Off6 fades back to pass", "scrambling backwards!", "this looks bad!",
        "sacked by Def5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loss) + " after " + std::to_string(c.earlier));
    Pass f;
    for (int line = 0; line < c.earlier; ++line) AddNarrationLine(f.game(), "earlier");
    f.game().PassResult = "K";
    f.game().YardsGained = c.loss;
    f.Rolls({{2, 5}, {2, 10}});       // sound, no fake
    f.Rolls({{1, 6}, {2, 2}});        // the drop-back stays
    f.Rolls({{200, 200}, {2, 200}});  // no scramble
    if (c.loss < -14) f.Rolls({{1, 3}, {1, 10}, {4, 10}});
    f.Rolls({{30, 100}, {2, 10}, {2, 30}, {2, 30}});
    DescribePass(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribePass, TrickPassesScrambleOnlyOneTimeInTwoHundred) {
  for (const char* call : {"SHORT", "RBPASS", "WRPASS", "TEPASS", "DOUBLEPASS", "PASSTOQB"}) {
    SCOPED_TRACE(call);
    Pass f;
    f.Short();
    f.game().PlayCall = call;
    f.game().PassResult = "K";
    StatLine& real = f.Real(1, 6);
    real.TimesSacked = 30;
    real.RushAttempts = 30;
    real.PassAttempts = 100;  // weight 500 x 60 / 101
    const bool trick = std::string(call) != "SHORT";
    f.Rolls({{2, 5}, {2, 10}, {200, 200}});
    if (!trick) f.Roll(1, 3);  // a sack scrambles 1 time in 3
    f.Roll(2, 200);
    DescribePass(*f.session);
    EXPECT_EQ(f.game().QBScrambled, trick ? "N" : "Y");
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribePass, CorrectionsOfTheResult) {
  {
    Pass f;
    f.ScriptThenRandom();
    f.game().PassResult = "C";
    f.game().PassDepth = 12;
    f.game().YardsGained = 5;
    DescribePass(*f.session);
    EXPECT_EQ(f.game().PassDepth, 5);
  }
  {
    Pass f;
    f.ScriptThenRandom();
    f.game().PassResult = "X";
    f.game().FumbleOutcome = "Y";
    DescribePass(*f.session);
    EXPECT_EQ(f.game().FumbleOutcome, "N");
  }
}

TEST(DescribePass, TheFakeNamesTheQuarterbackWhoeverThrows) {
  Pass f;
  f.ScriptThenRandom();
  Game& g = f.game();
  g.Passer = 3;
  g.PasserName = "Off3";
  g.PassResult = "C";
  g.PlayActionOption = "Y";
  g.DefenseCall = "RUN";
  AddNarrationLine(g, "lead-in");
  f.Rolls({{2, 5}, {5, 10}, {2, 10}, {1, 10}});
  DescribePass(*f.session);
  const Lines lines = f.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "play action");
  EXPECT_EQ(lines[2], "nice fake by R6");
}

TEST(DescribePass, ALadderWithNobodyElseLeavesTheBallWithTheTarget) {
  Pass f;
  f.ScriptThenRandom();
  Game& g = f.game();
  g.PassRoute = "LADDER";
  g.PassResult = "C";
  for (size_t slot = 1; slot <= 5; ++slot) f.slots().lineups.OffenseLineup[1][1][slot] = slot == 4 ? 4 : 0;
  DescribePass(*f.session);
  EXPECT_EQ(g.LadderReceiver, 4);
}

TEST(DescribeDropBack, ALongLineFallsBackToTheQuarterbackOnce) {
  for (int draw : {1, 4}) {
    SCOPED_TRACE(draw);
    Pass f;
    f.game().PasserName = "Averyverylongpassername";
    f.game().QuarterbackName = "Averyverylongquarterback";
    f.Rolls({{1, 6}, {draw, 10}, {2, 2}});
    DescribeDropBack(*f.session);
    EXPECT_EQ(f.Lines(), (Lines{draw == 1 ? "Averyverylongquarterback fades back to pass"
                                          : "Averyverylongquarterback back to pass"}));
    EXPECT_EQ(f.game().LineBallSpot[1], 60 + 1 + 3);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribeDropBack, AFleaFlickerReversesToSlotFiveWhenTheBackIsTheTarget) {
  for (int target : {3, 4}) {
    SCOPED_TRACE(target);
    Pass f;
    f.game().CallAtSnap = "FLEAFLKR";
    f.game().BallCarrier = target;
    f.Rolls({{1, 10}, {5, 10}, {2, 3}});
    DescribeDropBack(*f.session);
    const std::string reverser = target == 3 ? "R5" : "R3";
    EXPECT_EQ(f.Lines(),
              (Lines{"hand off to R1", "reverse to " + reverser + "!", "he pitches it back to Off6"}));
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribeThrow, ShortPlayByPlayGivesTheThrowAndOneResult) {
  struct Case {
    const char* result;
    const char* touchdown;
    const char* receiver;
    Lines lines;
  } cases[] = {
      {"C", "N", "R4", {"short slant to R4", "complete"}},
      {"X", "N", "R4", {"short slant to R4", "incomplete"}},
      {"C", "N", "Abcdefghijklmno", {"short slant", "to Abcdefghijklmno", "complete"}},
      {"C", "N", "Abcdefghijklmn", {"short slant to Abcdefghijklmn", "complete"}},
      {"I", "N", "R4", {"short slant to R4", "intercepted by Def9", "return of 12"}},
      {"I", "Y", "R4", {"short slant to R4", "intercepted by Def9", "Touchdown!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    Pass f;
    f.Short();
    f.ScriptThenRandom();
    f.game().PassResult = c.result;
    f.game().Touchdown = c.touchdown;
    f.game().BallCarrierName = c.receiver;
    f.game().InterceptionReturnYards = 12;
    DescribeThrow(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
  }
}

TEST(DescribeThrow, ADeflectedPassHasNoCoverage) {
  Pass f;
  f.Short();
  f.ScriptThenRandom();
  f.game().PassResult = "C";
  f.game().PassDeflected = "Y";
  DescribeThrow(*f.session);
  EXPECT_EQ(f.game().ReceiverCoverageLevel, 0);
  EXPECT_TRUE(f.Lines().empty()) << "short play-by-play tells no deflection";
}

TEST(DescribeThrow, ADoubleCoveredReceiverIsNeverOpen) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Pass f;
    f.session->dice = std::make_unique<RandomDice>(seed);
    f.game().PassResult = "C";
    f.game().DoubledReceivers[4] = 4;
    DescribeThrow(*f.session);
    EXPECT_EQ(f.game().ReceiverCoverageLevel, 3);
    EXPECT_FALSE(f.Contains(f.Phrase(79)));
  }
}

TEST(DescribeThrow, TheFourthDownEndZoneSpotBelongsToOldLeagues) {
  for (int year : {1974, 1975}) {
    SCOPED_TRACE(year);
    Pass f;
    f.ScriptThenRandom();
    f.rules().RulesYear = static_cast<int16_t>(year);
    Game& g = f.game();
    g.Down = 4;
    g.YardsToGoal = 8;
    g.PassDepth = 10;
    g.YardsGained = 0;
    g.PassResult = "X";
    DescribeThrow(*f.session);
    EXPECT_EQ(f.Contains("they'll spot the ball on the 20"), year == 1974);
  }
}

TEST(DescribeRunAfterCatch, AShortTouchdownCatchWritesNothingButScores) {
  Pass f;
  f.Short();
  f.game().YardsToGoal = 8;
  f.Rolls({{1, 3}, {2, 5}});
  DescribeRunAfterCatch(*f.session);
  EXPECT_TRUE(f.Lines().empty());
  EXPECT_EQ(f.game().Touchdown, "Y");
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(DescribeRunAfterCatch, AStoppedScreenGetsNoRoom) {
  Pass f;
  Game& g = f.game();
  g.PlayCall = "SCREEN";
  g.PassDepth = -2;
  g.YardsGained = 1;
  g.PlayDefender = 0;  // no tackle line
  f.Rolls({{1, 3}, {2, 2}, {5, 5}, {4, 4}, {2, 3}});
  DescribeRunAfterCatch(*f.session);
  EXPECT_TRUE(f.Lines().empty());
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(DescribeInterceptionReturn, ReturnsAndTouchbacks) {
  struct Case {
    int toGoal, depth, ret;
    std::vector<std::pair<int, int>> rolls;
    Lines lines;
    int kept;
  } cases[] = {
      {20,
       23,
       0,
       {{1, 10}, {1, 10}, {5, 10}, {1, 20}, {2, 20}},
       {"he's 3 yards deep", "brought down", "no return", "they will take it on the 20"},
       0},
      {20,
       21,
       0,
       {{1, 10}, {1, 10}, {5, 10}, {1, 20}, {2, 20}},
       {"he's one yard deep", "brought down", "no return", "they will take it on the 20"},
       0},
      {30,
       10,
       1,
       {{1, 10}, {1, 10}, {1, 10}, {5, 10}, {1, 20}, {2, 20}},
       {"he's got it at the 20", NarrationFixture::Phrase(11), "brought down", "return of 1 yard"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Pass f;
    f.game().YardsToGoal = c.toGoal;
    f.game().InterceptionDepth = c.depth;
    f.game().InterceptionReturnYards = c.ret;
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    DescribeInterceptionReturn(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.game().InterceptionReturnYards, c.kept);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

namespace more {

// An incomplete medium pass whose receiver goes unnamed: the draws of the throw up to its line
// (coverage level 2, no praise, "he throws", not difficult, unnamed) and the throw line's own draw.
void UnnamedMediumThrow(NarrationFixture& f, int throwLineDraw) {
  // coverage level 2
  f.Rolls({{2, 20}, {6, 10}, {2, 5}});
  // no praise
  f.Rolls({{2, 7}, {1, 20}});
  // "he throws"
  f.Rolls({{1, 10}, {1, 10}});
  // not difficult
  f.Rolls({{2, 4}, {1, 20}, {1, 100}, {2, 30}, {1, 10}, {1, 10}});
  // unnamed, then the throw line's own draw
  f.Rolls({{1, 3}, {2, 2}, {30, 30}, {throwLineDraw, 10}});
}

void MediumIncompletion(Pass& f, const char* word) {
  f.game().PlayCall = "MEDIUM";
  f.game().PassResult = "X";
  f.game().YardsGained = 0;
  f.game().RouteWord = word;
}

}  // namespace more

// The throw line and the text of an unnamed receiver's pass split from 26 characters together,
// from 31 on the throw line's draw of 1-2.
TEST(DescribeThrow, TheUnnamedReceiversPassSplitsAt26Or31) {
  struct Case {
    int draw;
    const char* word;  // "he throws" and "medium " + word: 16 characters + the word
    Lines lines;
  } cases[] = {
      {1, "abcdefghijklmn", {"he throws a medium abcdefghijklmn"}},
      {1, "abcdefghijklmno", {"he throws", "medium abcdefghijklmno"}},
      {3, "abcdefghi", {"he throws a medium abcdefghi"}},
      {3, "abcdefghij", {"he throws", "medium abcdefghij"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Pass f;
    more::MediumIncompletion(f, c.word);
    f.ScriptThenRandom();
    more::UnnamedMediumThrow(f, c.draw);
    DescribeThrow(*f.session);
    const Lines lines = f.Lines();
    ASSERT_GE(lines.size(), c.lines.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(c.lines.size())), c.lines);
  }
}

// After an underthrown pass every near catch of an incompletion is told as an errant throw;
// before it, the 1-in-2 draw chooses between the errant and the high throw.
TEST(DescribeThrow, AnUnderthrownPassSteersLaterNearCatches) {
  struct Case {
    int said;
    Lines lines;
  } cases[] = {{0, {"high throw", "R4 jumps", "but he can't come up with it"}},
               {1, {"low throw", "R4 dives", "but he can't come up with it"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    Pass f;
    more::MediumIncompletion(f, "slant");
    f.session->UnderthrownSaid = c.said;
    f.ScriptThenRandom();
    more::UnnamedMediumThrow(f, 3);
    // no coverage line
    f.Rolls({{30, 30}, {2, 5}});
    // a near catch, not told as an errant throw by the draw
    f.Rolls({{1, 5}, {2, 10}, {2, 10}, {2, 10}, {2, 2}});
    // its two lines, then "can't come up with it"
    f.Rolls({{2, 10}, {3, 10}, {2, 10}});
    DescribeThrow(*f.session);
    const Lines lines = f.Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 4), c.lines);
  }
}

TEST(DescribeThrow, AnUnderthrownLongPassIsRemembered) {
  Pass f;
  Game& g = f.game();
  g.PlayCall = "LONG";
  g.PassResult = "X";
  g.YardsGained = 0;
  f.ScriptThenRandom();
  // the throw as in the medium pass (the same draws mean the same for a long one)
  more::UnnamedMediumThrow(f, 3);
  // no coverage line, no ".."
  f.Rolls({{30, 30}, {2, 5}, {2, 2}});
  // a near catch told as an errant throw
  f.Rolls({{1, 5}, {2, 10}, {2, 10}, {2, 10}, {1, 2}});
  // low, long, underthrown; he dives
  f.Rolls({{2, 10}, {1, 5}, {1, 2}, {3, 10}});
  DescribeThrow(*f.session);
  const Lines lines = f.Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 4),
            (Lines{"it's underthrown", "R4 comes back for it", "he dives"}));
  EXPECT_EQ(f.session->UnderthrownSaid, 1);
}

// The rare carom off the receiver's hands: the first result's lines stay, then the ball goes to
// whoever the carom finds; a completion never gains more than the yards to the goal.
TEST(DescribeThrow, TheCarom) {
  struct Case {
    const char* what;
    int depth, toGoal, result, slotDraw;
    Lines after;
    const char* passResult;
    int carrier, gained;
    const char* touchdown;
  } cases[] = {
      {"caught by a receiver", 8, 60, 1, 2, {"R2 has a chance for it!", "he's got it!!"}, "C", 2, 9, "N"},
      {"still incomplete", 8, 60, 2, 2, {"R2 has a chance for it!", "incomplete"}, "X", 2, 0, "N"},
      {"short pass to a lineman", 0, 60, 1, 3, {"R8 has a chance for it!", "he's got it!!"}, "C", 8, 1, "N"},
      {"no further than the goal", 8, 5, 1, 2, {"R2 has a chance for it!", "he's got it!!"}, "C", 2, 5, "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pass f;
    more::MediumIncompletion(f, "slant");
    Game& g = f.game();
    g.PassDepth = c.depth;
    g.YardsToGoal = c.toGoal;
    more::UnnamedMediumThrow(f, 3);
    // no coverage line
    f.Rolls({{30, 30}, {2, 5}});
    // no near catch, no hit
    f.Rolls({{2, 5}, {2, 10}, {2, 10}, {2, 10}, {1, 10}});
    // "incomplete"
    f.Rolls({{2, 5}, {5, 10}, {2, 100}});
    // the carom: its result and who it finds
    f.Rolls({{1, 1500}, {c.result, 5}, {c.depth == 0 ? 1 : 5, 5}, {c.slotDraw, c.depth == 0 ? 6 : 4}});
    if (c.result == 1) f.Rolls({{1, 6}, {5, 5}});
    if (c.result == 1 && c.carrier <= 6) f.Rolls({{2, 10}, {2, 100}, {2, 100}});
    DescribeThrow(*f.session);
    Lines expected{"he throws a medium slant", "incomplete", "off the hands of R4"};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(f.Lines(), expected);
    EXPECT_EQ(g.PlayCall, "CAROM");
    EXPECT_EQ(g.PassResult, c.passResult);
    EXPECT_EQ(g.BallCarrier, c.carrier);
    EXPECT_EQ(g.YardsGained, c.gained);
    EXPECT_EQ(g.Touchdown, c.touchdown);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// The yard-line remarks of a medium pass run 35 yards: the own 40 from 75 or more yards out,
// midfield from 65, the opponent's 40 from 55, each only when the play ends beyond it.
TEST(DescribeRunAfterCatch, TheYardLinesNeedTheStartFarEnoughBack) {
  struct Case {
    int from;
    Lines yardLines;
  } cases[] = {{75, {"at the 40", "at the 50", "at the 40"}},
               {74, {"at the 50", "at the 40"}},
               {65, {"at the 50", "at the 40"}},
               {64, {"at the 40"}},
               {55, {"at the 40"}},
               {54, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Pass f;
    Game& g = f.game();
    g.PlayCall = "MEDIUM";
    g.PassRoute = "POST";
    g.PassDepth = 10;
    g.YardsGained = 35;
    g.YardsToGoal = c.from;
    g.PlayDefender = 0;  // no tackle line
    f.ScriptThenRandom();
    // not at the goal line, not dangerous, past the short gain, no broken tackle
    f.Rolls({{1, 3}, {2, 2}, {5, 5}, {1, 5}, {2, 15}});
    // "room to run", not still on his feet
    f.Rolls({{1, 5}, {7, 10}, {1, 3}, {7, 7}, {10, 10}, {3, 3}});
    for (size_t n = 0; n < c.yardLines.size(); ++n) f.Roll(10, 10);
    DescribeRunAfterCatch(*f.session);
    Lines lines = f.Lines();
    ASSERT_GE(lines.size(), 1 + c.yardLines.size());
    EXPECT_EQ(lines[0], "room to run");
    int said = 0;
    for (const std::string& line : lines) said += line == "at the 40" || line == "at the 50" ? 1 : 0;
    EXPECT_EQ(said, static_cast<int>(c.yardLines.size()));
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 1 + static_cast<std::ptrdiff_t>(c.yardLines.size())),
              c.yardLines);
  }
}

// What the narration decides is what the statistics count: the carom's catcher gets the
// reception, the ladder's second receiver the yards after the catch.
TEST(PassNarrationFacts, TheStatisticsCountTheCaromAndTheLadderAsTold) {
  const auto line = [](NarrationFixture& f, int player) -> const StatLine& {
    return f.slots().SlotStats[kGameStats][1][static_cast<size_t>(player)];
  };
  {
    Pass f;
    more::MediumIncompletion(f, "slant");
    f.ScriptThenRandom();
    more::UnnamedMediumThrow(f, 3);
    // no coverage line; no near catch, no hit; "incomplete"
    f.Rolls({{30, 30}, {2, 5}, {2, 5}, {2, 10}, {2, 10}, {2, 10}, {1, 10}, {2, 5}, {5, 10}, {2, 100}});
    // the carom: caught by slot 2's receiver for 9 yards
    f.Rolls({{1, 1500}, {1, 5}, {5, 5}, {2, 4}, {1, 6}, {5, 5}, {2, 10}, {2, 100}, {2, 100}});
    DescribeThrow(*f.session);
    ASSERT_EQ(f.game().PlayCall, "CAROM");
    UpdatePlayStats(*f.session);
    EXPECT_EQ(line(f, 2).Receptions, 1);
    EXPECT_EQ(line(f, 2).ReceivingYards, 9);
    EXPECT_EQ(line(f, 4).Receptions, 0) << "the ball went off his hands";
    EXPECT_EQ(line(f, 6).Completions, 1);
  }
  int counted = 0;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Pass f;
    f.session->dice = std::make_unique<RandomDice>(seed);
    Game& g = f.game();
    g.PlayCall = "MEDIUM";
    g.PassRoute = "LADDER";
    g.PassResult = "C";
    g.PassDepth = 6;
    g.YardsGained = 15;
    DescribePass(*f.session);
    if (g.PlayCall == "CAROM" || g.PassResult != "C") continue;
    const int lateral = g.LadderReceiver;
    ASSERT_GE(lateral, 1);
    ASSERT_LE(lateral, 5);
    ASSERT_NE(lateral, 4);
    UpdatePlayStats(*f.session);
    EXPECT_EQ(line(f, lateral).ReceivingYards, g.YardsGained - g.PassDepth);
    EXPECT_EQ(line(f, 4).ReceivingYards, g.PassDepth);
    ++counted;
  }
  EXPECT_GT(counted, 0);
}

}  // namespace
}  // namespace huddle
