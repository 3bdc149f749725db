/*
 * Tests the remarks that ColorCommentary adds about a player's day. A test sets his totals from
 * before the play and the result of the play in Game, scripts the dice and compares the narration
 * lines; the remark is expected to count the play in. A scripted roll is a value and its number of
 * sides, listed in the order asked for, and Remaining at 0 shows that none was left over.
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

// Returned by reference, so a test can write the totals straight into the slots.
StatLine& Today(NarrationFixture& f, int side, int player) {
  return f.slots().SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
}

TEST(ColorCommentary, RushingYardsToday) {
  struct Case {
    // The remark comes when the play carries him past a hundred: 95 + 7 = 102 and 195 + 7 = 202,
    // the second with an exclamation mark. 80 + 7 = 87 passes nothing.
    int before, gained;
    Lines lines;
  } cases[] = {{95, 7, {"102 yards for him today"}}, {195, 7, {"202 yards for him today!"}}, {80, 7, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    NarrationFixture f;
    Today(f, 1, 1).RushYards = static_cast<int16_t>(c.before);
    Today(f, 1, 1).RushAttempts = 5;
    f.game().YardsGained = c.gained;
    f.Rolls({{2, 4}, {2, 4}, {2, 4}, {5, 5}});  // no running line; the touchdown count's draw
    ColorCommentary(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(ColorCommentary, SacksToday) {
  struct Case {
    int before;
    // The sack being told is added to the count: 1 becomes the 2nd and 3 the 4th, while 7 before
    // the play gives no line.
    Lines lines;
  } cases[] = {{1, {"his 2nd sack today"}}, {3, {"his 4th sack today!"}}, {7, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    NarrationFixture f;
    Game& g = f.game();
    g.PlayKind = 2;
    g.PassResult = "K";
    g.YardsGained = -6;
    g.Passer = 6;
    g.Tackler = 25;
    Today(f, 2, 25).Sacks = static_cast<uint8_t>(c.before);
    f.Roll(10, 10);  // the season count stays below its draw
    ColorCommentary(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(ColorCommentary, NothingAfterFifteenLines) {
  NarrationFixture f;
  for (int line = 1; line <= 16; ++line) AddNarrationLine(f.game(), "line");
  // These yards would earn the remark on 102 yards, so only the number of lines already written
  // keeps it silent.
  Today(f, 1, 1).RushYards = 95;
  f.game().YardsGained = 7;
  ColorCommentary(*f.session);  // an empty script: any draw would throw
  EXPECT_EQ(f.game().PbpLineCount, 16);
}

TEST(ColorCommentary, APassersLine) {
  NarrationFixture f;
  Game& g = f.game();
  g.PlayKind = 2;
  g.PlayCall = "SHORT";
  g.PassResult = "C";
  g.Passer = 6;
  g.BallCarrier = 4;
  g.PasserName = "Off6";
  g.YardsGained = 9;
  StatLine& passer = Today(f, 1, 6);
  // The completion being told is added to all three totals: 12 of 15, and 120 + 9 = 129 yards.
  passer.PassAttempts = 14;
  passer.Completions = 11;
  passer.PassYards = 120;
  f.Rolls({{2, 3}, {2, 3}, {1, 2}, {2, 2}});  // no catch line; 12 of 15 shown on the 1 in 2
  ColorCommentary(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"Off6 is now 12 of 15", "for 129 yards"}));
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

}  // namespace
}  // namespace huddle
