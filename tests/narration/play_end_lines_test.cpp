/*
 * Drives DescribeTackle, DescribePlayResult and DescribePlayEnd with scripted dice, then compares
 * the narration lines, sounds, ball spots and flags left on the game. A test sets game fields,
 * queues rolls as {value, range} pairs in the order they will be drawn, and calls one function on
 * the fixture's session. Where Remaining() is checked to be zero, the number of draws is pinned
 * too, so adding or dropping a roll in the narration code means updating these scripts. LineSound
 * and LineBallSpot are indexed from 1, matching the order of the lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/narration_lines.h"
#include "narration/narration_fixture.h"
#include "narration/play_description.h"

namespace huddle {
namespace {

using test::NarrationFixture;
using Lines = std::vector<std::string>;

// A plain tackle: no hit, the first wording "tackled by", no "finally" line, no "!".
void PlainTackle(NarrationFixture& f) {
  f.Rolls({{2, 50}, {2, 10}, {20, 20}, {2, 300}, {1, 30}, {1, 20}, {2, 3}});
}

// The spot is toGoal minus gained, and the text turns it into a yard line: 90 - 10 = 80 to go
// reads as the 20, while 40 - 10 = 30 stays the 30. A loss of 3 from 98 gives 101, past 100, so
// the end zone is named instead. The last row shows a long name pushing the spot onto its own
// line.
TEST(DescribeTackle, TheSpotOfTheStop) {
  struct Case {
    int toGoal, gained;
    const char* tackler;
    Lines lines;
    int spot;
  } cases[] = {
      {90, 10, "Def5", {"tackled by Def5 at the 20"}, 80},
      {40, 10, "Def5", {"tackled by Def5 at the 30"}, 30},
      {98, -3, "Def5", {"tackled by Def5", "in the end zone"}, 101},
      {30, 5, "Abcdefghijklmnop", {"tackled by Abcdefghijklmnop", "at the 25"}, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    NarrationFixture f;
    f.game().YardsToGoal = c.toGoal;
    f.game().YardsGained = c.gained;
    f.game().TacklerName = c.tackler;
    // Puts a line in place first, so the tackle has an earlier line to carry its ball spot.
    AddNarrationLine(f.game(), "the run");
    PlainTackle(f);
    DescribeTackle(*f.session);
    Lines expected{"the run"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(f.Lines(), expected);
    EXPECT_EQ(f.game().LineSound[2], 1) << "the tackle's sound";
    EXPECT_EQ(f.game().LineBallSpot[1], c.spot) << "the spot goes on the line before the tackle";
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// Each row changes one field from an ordinary DIVE stopped by defender 25, so a failure points at
// one condition. No rolls are queued, since nothing should be narrated.
TEST(DescribeTackle, NothingOnPlaysWithoutAStop) {
  struct Case {
    const char* what;
    const char* call;
    int defender;
    const char* touchdown;
    const char* outOfBounds;
  } cases[] = {{"kneel-down", "QBKNEEL", 25, "N", "N"},
               {"onside kick", "KICKONSIDE", 25, "N", "N"},
               {"no defender", "DIVE", 0, "N", "N"},
               {"touchdown", "DIVE", 25, "Y", "N"},
               {"out of bounds", "DIVE", 25, "N", "Y"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NarrationFixture f;
    f.game().PlayCall = c.call;
    f.game().PlayDefender = c.defender;
    f.game().Touchdown = c.touchdown;
    f.game().OutOfBounds = c.outOfBounds;
    f.game().YardsGained = 4;
    DescribeTackle(*f.session);
    EXPECT_TRUE(f.Lines().empty());
  }
}

// The sound needs side 2 on defense: the same 3 yard loss gives 6 there and 0 for side 1. A loss
// of 1 stays silent. For kind 2 the exclamation mark starts between 9 and 10 yards, yet the sound
// is already there at 9.
TEST(DescribePlayResult, Losses) {
  struct Case {
    int kind, gained, defense, form;
    const char* line;
    int sound;
  } cases[] = {
      {1, -3, 2, 2, "Loss of 3!", 6}, {1, -3, 2, 1, "3 yard loss!", 6}, {1, -3, 1, 2, "Loss of 3!", 0},
      {1, -1, 2, 2, "Loss of 1", 0},  {2, -9, 2, 2, "Loss of 9", 6},    {2, -10, 2, 2, "Loss of 10!", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    NarrationFixture f;
    f.game().PlayKind = c.kind;
    f.game().YardsGained = c.gained;
    f.game().DefenseSide = c.defense;
    f.game().OffenseSide = 3 - c.defense;
    // The last roll picks the wording: 1 gives "3 yard loss!", 2 gives "Loss of 3!".
    f.Rolls({{5, 10}, {1, 30}, {10, 10}, {1, 3}, {c.form, 10}});
    DescribePlayResult(*f.session);
    EXPECT_EQ(f.Lines(), (Lines{c.line}));
    EXPECT_EQ(f.game().LineSound[1], c.sound);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribePlayResult, AOneYardGain) {
  struct Case {
    int form;
    const char* line;
  } cases[] = {{1, "1 yard gain"},   {2, "one yard gain"},         {3, "one yard gain"},
               {4, "one yard gain"}, {5, "gain of 1 on the play"}, {6, "gain of 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    NarrationFixture f;
    f.game().YardsGained = 1;
    // Only the sixth roll varies; 2, 3 and 4 share one wording.
    f.Rolls({{5, 10}, {30, 30}, {10, 10}, {3, 3}, {1, 3}, {c.form, 20}, {2, 2}, {1, 50}, {1, 10}});
    DescribePlayResult(*f.session);
    EXPECT_EQ(f.Lines(), (Lines{c.line}));
    EXPECT_EQ(f.game().NoFumbleReturn, "N");
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribePlayResult, AFirstDownGainAndTheHomeCrowd) {
  NarrationFixture f;
  Game& g = f.game();
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  // A gain of 22 against 20 to go clears the mark by 2.
  g.YardsToGo = 20;
  g.YardsGained = 22;
  f.Rolls({{5, 10}, {30, 30}, {10, 10}, {3, 3}});
  f.Rolls({{3, 3}, {2, 10}, {6, 20}, {1, 2}, {1, 50}, {1, 10}});  // just past the mark: first down
  DescribePlayResult(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"first down", "gain of 22!"}));
  EXPECT_EQ(g.LineSound[2], 6) << "the home crowd cheers";
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

// The fumble stays pending, so the draws stop after the first four and no gain is announced.
TEST(DescribePlayResult, APendingFumbleGetsNoResultLine) {
  NarrationFixture f;
  f.game().YardsGained = 25;
  f.game().FumbleOutcome = "Y";
  f.Rolls({{5, 10}, {1, 30}, {10, 10}, {1, 3}});
  DescribePlayResult(*f.session);
  EXPECT_TRUE(f.Lines().empty());
  EXPECT_EQ(f.game().NoFumbleReturn, "N");
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(DescribePlayResult, AShortFumbleMayHaveNoReturn) {
  NarrationFixture f;
  f.game().YardsGained = 2;
  f.game().FumbleOutcome = "Y";
  // With a gain of only 2, these rolls lead to no return, and the ordinary gain line is then
  // narrated despite the fumble flag.
  f.Rolls({{2, 10}, {2, 30}, {10, 10}, {1, 3}});
  f.Rolls({{1, 3}, {6, 20}, {2, 2}, {1, 50}, {1, 10}});
  DescribePlayResult(*f.session);
  EXPECT_EQ(f.game().NoFumbleReturn, "Y");
  EXPECT_EQ(f.Lines(), (Lines{"gain of 2"}));
}

// Gaining all 5 yards to the goal sets the touchdown flag, clears the hurry-up and the pending
// fumble, and leaves a spot of 5 - 5 = 0.
TEST(DescribePlayResult, ATouchdown) {
  NarrationFixture f;
  Game& g = f.game();
  g.YardsToGoal = 5;
  g.YardsGained = 5;
  g.HurryUp = "Y";
  g.FumbleOutcome = "Y";
  f.Rolls({{2, 100}, {5, 10}});
  DescribePlayResult(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"Touchdown!"}));
  EXPECT_EQ(g.Touchdown, "Y");
  EXPECT_EQ(g.HurryUp, "N");
  EXPECT_EQ(g.FumbleOutcome, "N");
  EXPECT_EQ(g.LineBallSpot[1], 0);
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(DescribePlayResult, AHomeTouchdownInGreenBayMayLeapIntoTheStands) {
  NarrationFixture f;
  Game& g = f.game();
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.YardsToGoal = 5;
  g.YardsGained = 5;
  // The slot index matches OffenseSide, so this city belongs to the scoring team.
  f.slots().SlotTeams[2].City = FixedText("Green Bay", 15);
  f.slots().SlotTeams[2].SeasonYear = 1995;
  f.Rolls({{2, 100}, {5, 10}, {1, 10}});                                   // text, crowd quiet
  f.Rolls({{2, 4}, {1, 20}, {1, 5}, {4, 4}, {2, 10}, {1, 49}, {2, 100}});  // the 1-in-5 leap
  DescribePlayResult(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"Touchdown!", "and he leaps into the stands!"}));
  EXPECT_EQ(g.LeapIntoStands, 1);
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

// Roll counts differ by path: a first roll of 1 with headOut "N" ends the draws and gives three
// separate lines. With headOut "Y", a second roll of 5 gives a dive, while 1 falls back to the
// knocked-out wording.
TEST(DescribePlayEnd, OutOfBoundsWithItsSpot) {
  struct Case {
    const char* headOut;
    std::vector<std::pair<int, int>> rolls;
    Lines lines;
  } cases[] = {
      {"N", {{2, 10}, {5, 10}, {1, 10}}, {"knocked out by Def5 at the 45"}},
      {"N", {{4, 10}, {5, 10}, {2, 10}}, {"shoved out by Def5 near the 45"}},
      {"N", {{1, 10}}, {"out of bounds", "at the 45", "Def5 gets the tackle"}},
      {"Y", {{2, 10}, {5, 10}, {5, 10}}, {"dives out at the 45"}},
      {"Y", {{2, 10}, {1, 10}, {1, 10}}, {"knocked out by Def5 at the 45"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    NarrationFixture f;
    f.game().YardsGained = 5;
    f.game().OutOfBounds = "Y";
    f.game().HeadOutOfBounds = c.headOut;
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    DescribePlayEnd(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

}  // namespace
}  // namespace huddle
