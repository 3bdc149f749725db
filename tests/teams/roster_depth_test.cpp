/*
 * Tests the depth chart window, where each player carries a rank per chart and line N of a chart
 * shows the player whose rank is 11 - N. DisplayDepthChart turns ranks into lines,
 * EnterDepthPlayer turns a clicked line back into a rank, and the two button functions fill or
 * clear the charts after a question. Replies to questions are queued in the message object before
 * a call, and the texts shown are read from it afterwards.
 */
#include "teams/roster_depth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineup_session.h"

namespace huddle {
namespace {

using test::LineupSession;

TEST(DisplayDepthChart, LineNHoldsRankElevenLessN) {
  LineupSession t;
  t.Add(1, "QB").FullName = "  Alpha, Al         ";
  t.Add(2, "QB");
  t.Add(3, "QB");
  t.Add(4, "QB");
  t.Add(5, "QB");
  t.Depth(1).QuarterbackDepth = 10;
  t.Depth(2).QuarterbackDepth = 1;
  // Two players share rank 9: the later roster index shows.
  t.Depth(3).QuarterbackDepth = 9;
  t.Depth(4).QuarterbackDepth = 9;
  // A player of another team still in the slot is not shown.
  t.Depth(5).QuarterbackDepth = 5;
  t.Player(5).Team = LineupSession::kTeam + 1;
  // The same player may stand on several charts, because each chart has its own rank field.
  t.Depth(2).TightEndDepth = 3;

  const DepthChartView qb = DisplayDepthChart(t.s.slots, 1, LineupSession::kTeam, DepthGroup::Quarterback);
  EXPECT_EQ(qb.title, "Quarterback");
  EXPECT_EQ(qb.names[1], "Alpha, Al");
  EXPECT_EQ(qb.names[2], "Last4, First4");
  EXPECT_EQ(qb.names[10], "Last2, First2");
  EXPECT_EQ(qb.names[6], "");
  const DepthChartView te = DisplayDepthChart(t.s.slots, 1, LineupSession::kTeam, DepthGroup::TightEnd);
  EXPECT_EQ(te.title, "Tight End");
  EXPECT_EQ(te.names[8], "Last2, First2");
  EXPECT_EQ(DisplayDepthChart(t.s.slots, 1, 1, DepthGroup::RunningBack).title, "Running Back");
  EXPECT_EQ(DisplayDepthChart(t.s.slots, 1, 1, DepthGroup::BlockingBack).title, "Blocking Back");
  EXPECT_EQ(DisplayDepthChart(t.s.slots, 1, 1, DepthGroup::WideReceiver).title, "Wide Receiver");
}

TEST(EnterDepthPlayer, TakesTheLineFromEveryPlaceAndMovesThePlayer) {
  LineupSession t;
  t.Add(1, "WR");
  t.Add(2, "WR");
  t.Add(3, "WR").Team = LineupSession::kTeam + 1;  // left the team, still in the slot
  t.Depth(2).WideReceiverDepth = 8;
  // This player is hidden from the chart, but his rank still has to go. Otherwise two places would
  // hold rank 8 once the line is given away.
  t.Depth(3).WideReceiverDepth = 8;
  t.Depth(1).WideReceiverDepth = 4;
  t.Depth(1).QuarterbackDepth = 8;

  // Line 3 holds rank 8.
  ASSERT_TRUE(EnterDepthPlayer(t.s.quietMessages, t.s.slots, 1, DepthGroup::WideReceiver, 3, 1, 1));
  EXPECT_EQ(t.Depth(1).WideReceiverDepth, 8);
  EXPECT_EQ(t.Depth(2).WideReceiverDepth, 0);
  EXPECT_EQ(t.Depth(3).WideReceiverDepth, 0);
  EXPECT_EQ(t.Depth(1).QuarterbackDepth, 8);  // other charts keep their ranks
  // Entered again on line 1 he moves: line 3 is empty.
  ASSERT_TRUE(EnterDepthPlayer(t.s.quietMessages, t.s.slots, 1, DepthGroup::WideReceiver, 1, 1, 1));
  EXPECT_EQ(t.Depth(1).WideReceiverDepth, 10);
  const DepthChartView view = DisplayDepthChart(t.s.slots, 1, LineupSession::kTeam, DepthGroup::WideReceiver);
  EXPECT_EQ(view.names[1], "Last1, First1");
  EXPECT_EQ(view.names[3], "");
  // A receiver on the receiver chart is in position, so neither entry asks a question.
  EXPECT_TRUE(t.Shown().shown.empty());
  // Line 10 gives rank 1.
  ASSERT_TRUE(EnterDepthPlayer(t.s.quietMessages, t.s.slots, 1, DepthGroup::WideReceiver, 10, 1, 2));
  EXPECT_EQ(t.Depth(2).WideReceiverDepth, 1);
}

TEST(EnterDepthPlayer, RefusalsAndClicksThatDoNothing) {
  struct Case {
    const char* name;
    DepthGroup group;
    // Row 0 is the title and column 0 holds the line numbers; clicks on either change nothing.
    int row;
    int column;
    int player;
    // Replies for the questions the case is expected to raise, empty where none should come.
    std::deque<bool> answers;
    std::vector<std::string> shown;
    bool changed;
  };
  const std::string outOfPosition = "Use Last4, First4 out of position?";
  const std::string noPlayer = "You must highlight a player to enter!";
  // The missing player is checked before the clicked cell, so the message appears on the title row
  // too. Positions are compared without their outer blanks, which lets " QB  " pass. HB counts as
  // in position at tight end but not at wide receiver, and QB-RB is accepted at blocking back.
  const std::vector<Case> cases = {
      {"no player", DepthGroup::Quarterback, 2, 1, 0, {}, {noPlayer}, false},
      {"no player on the title row", DepthGroup::Quarterback, 0, 1, 0, {}, {noPlayer}, false},
      {"title row", DepthGroup::Quarterback, 0, 1, 6, {}, {}, false},
      {"line numbers", DepthGroup::Quarterback, 2, 0, 6, {}, {}, false},
      {"receiver on the quarterback chart, No",
       DepthGroup::Quarterback,
       2,
       1,
       4,
       {false},
       {outOfPosition},
       false},
      {"receiver on the quarterback chart, Yes",
       DepthGroup::Quarterback,
       2,
       1,
       4,
       {true},
       {outOfPosition},
       true},
      {"quarterback on his chart", DepthGroup::Quarterback, 2, 1, 6, {}, {}, true},
      {"QB-RB at blocking back", DepthGroup::BlockingBack, 2, 1, 7, {}, {}, true},
      {"HB at tight end", DepthGroup::TightEnd, 2, 1, 8, {}, {}, true},
      {"HB at wide receiver",
       DepthGroup::WideReceiver,
       2,
       1,
       8,
       {false},
       {"Use Last8, First8 out of position?"},
       false},
  };
  for (const Case& c : cases) {
    LineupSession t;
    t.Add(4, "WR");
    t.Add(6, " QB  ");
    t.Add(7, "QB-RB");
    t.Add(8, "HB");
    t.Add(9, "QB");
    // Line 2 of every chart is taken by player 9.
    for (int g = 0; g < kDepthGroups; ++g) t.Depth(9).*DepthRankField(static_cast<DepthGroup>(g)) = 9;
    t.Shown().answers = c.answers;
    const bool changed =
        EnterDepthPlayer(t.s.quietMessages, t.s.slots, 1, c.group, c.row, c.column, c.player);
    EXPECT_EQ(changed, c.changed) << c.name;
    // An accepted entry takes the line from player 9 and leaves him at 0; a refused one must leave
    // his 9.
    EXPECT_EQ(t.Depth(9).*DepthRankField(c.group), c.changed ? 0 : 9) << c.name;
    std::vector<std::string> shown;
    for (const auto& m : t.Shown().shown) {
      // The window title repeats the message text.
      EXPECT_EQ(m.title, m.text) << c.name;
      shown.push_back(m.text);
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

TEST(DepthChartButtons, ActUnlessTheAnswerIsNo) {
  for (bool yes : {false, true}) {
    LineupSession t;
    t.Add(1, "QB");
    t.Add(2, "WR");
    t.Real(1).PassAttempts = 300;
    t.Depth(2).QuarterbackDepth = 10;  // a receiver the coach put on top
    t.Shown().answers = {yes};
    EXPECT_EQ(ComputerDepthAsked(t.s.quietMessages, t.s.slots, 1, LineupSession::kTeam), yes);
    EXPECT_EQ(t.Shown().shown.back().text, "Generate Default Depth Charts?");
    EXPECT_EQ(t.Shown().shown.back().title, "Generate Default Depth Charts?");
    EXPECT_EQ(t.Depth(1).QuarterbackDepth, yes ? 10 : 0);
    EXPECT_EQ(t.Depth(2).QuarterbackDepth, yes ? 0 : 10);

    t.Depth(2).TightEndDepth = 4;
    // ClearDepthAsked is given no team, so a place whose player belongs to no team must be cleared
    // as well.
    t.Player(2).Team = 0;  // every place of the slot is cleared
    // The second question needs its own reply.
    t.Shown().answers = {yes};
    EXPECT_EQ(ClearDepthAsked(t.s.quietMessages, t.s.slots, 1), yes);
    EXPECT_EQ(t.Shown().shown.back().text, "Clear Depth Charts?");
    EXPECT_EQ(t.Shown().shown.back().title, "Clear Depth Charts?");
    EXPECT_EQ(t.Depth(2).TightEndDepth, yes ? 0 : 4);
    // The result is 0 for both replies: after No the rank was never generated, and after Yes the
    // generated 10 has been cleared.
    EXPECT_EQ(t.Depth(1).QuarterbackDepth, 0);
  }
}

}  // namespace
}  // namespace huddle
