#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "narration/narration_fixture.h"
#include "narration/narration_lines.h"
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

}  // namespace
}  // namespace huddle
