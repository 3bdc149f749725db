#include "narration/play_description.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "model/narration_lines.h"
#include "narration/narration_fixture.h"

namespace huddle {
namespace {

using test::NarrationFixture;
using Lines = std::vector<std::string>;

// ---- Phrase draw ----

// One draw of 1..1000 per slot: 400 in 1000 the first variant, 100 each for 2..4, 125 for 5,
// 25 each for 6..10, 8 each for 11..15 and 2 each for 16..20.
TEST(DrawPlayPhrases, TheVariantFollowsTheDraw) {
  struct Case {
    int draw;
    int variant;
  } cases[] = {{1, 1},    {400, 1},  {401, 2},  {500, 2},  {501, 3},  {700, 4},  {701, 5},
               {825, 5},  {826, 6},  {850, 6},  {950, 10}, {951, 11}, {958, 11}, {959, 12},
               {990, 15}, {991, 16}, {992, 16}, {993, 17}, {999, 20}, {1000, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    NarrationFixture f;
    for (size_t v = 1; v <= 20; ++v) {
      f.session->league.PlayPhrases[v][1] = FixedText("variant " + std::to_string(v), 30);
    }
    f.Roll(c.draw, 1000);
    for (int slot = 2; slot <= 200; ++slot) f.Roll(1, 1000);
    DrawPlayPhrases(*f.session);
    EXPECT_EQ(f.game().DrawnPhrases[1], "variant " + std::to_string(c.variant));
    EXPECT_EQ(f.game().DrawnPhrases[2], "nailed by") << "trimmed";
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DrawPlayPhrases, AnAlmostEmptyVariantGivesTheBuiltInPhrasePadded) {
  NarrationFixture f;
  f.session->league.PlayPhrases[2][1] = FixedText("ab", 30);
  f.Roll(401, 1000);
  for (int slot = 2; slot <= 200; ++slot) f.Roll(1, 1000);
  DrawPlayPhrases(*f.session);
  EXPECT_EQ(f.game().DrawnPhrases[1], FixedText("tackled by", 30));
}

TEST(DrawPlayPhrases, AWetFieldSlipsOneTimeInFive) {
  for (int draw : {1, 2}) {
    SCOPED_TRACE(draw);
    NarrationFixture f;
    f.game().FieldCondition = -1;
    f.FirstVariants();
    f.Roll(draw, 5);
    DrawPlayPhrases(*f.session);
    const PhraseSlots& drawn = f.game().DrawnPhrases;
    const std::string slipped = draw == 1 ? drawn[121] : "fumble";
    EXPECT_EQ(drawn[16], slipped);
    EXPECT_EQ(drawn[18], draw == 1 ? drawn[121] : "dropped the pass");
    EXPECT_EQ(drawn[4], draw == 1 ? drawn[122] : "he slipped and fell");
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// ---- Lead-in ----

// A play with a lead-in and nothing else to tell (no play kind): its draws after the names and
// phrases are the coach's remark, the distance, the layout, the time, the signals, the weather
// and the drive summary, all declined unless the case draws them.
struct LeadIn : NarrationFixture {
  LeadIn() {
    game().PlayKind = 0;
    game().PlayCall = "";
  }
  void Script(int layout, int inchesDraw = 0) {
    NameDraws();
    FirstVariants();
    Roll(2, 5);  // coach
    if (inchesDraw != 0) Roll(inchesDraw, 10);
    Roll(layout, 10);
    Rolls({{2, 10}, {300, 500}});  // time left in the first quarter
  }
  void Rest() { Rolls({{2, 20}, {2, 3}, {2, 3}, {1, 5}}); }  // signals, weather, drive
};

TEST(BuildPlayDescription, DownAndDistance) {
  struct Case {
    int down, toGo, toGoal, inches, layout;
    Lines lines;
  } cases[] = {
      {1, 8, 8, 0, 5, {"1st and goal"}},
      {2, 0, 40, 1, 5, {"2nd and less than a foot"}},
      {3, 0, 40, 2, 5, {"3rd and a foot"}},
      {4, 0, 40, 3, 5, {"4th and inches"}},
      {1, 10, 70, 0, 1, {"1st and 10 at the 30"}},
      {2, 7, 70, 0, 2, {"from the 30", "2nd and 7"}},
      {2, 7, 70, 0, 3, {"2nd and 7", "from the 30"}},
      {2, 7, 70, 0, 4, {"2nd and 7", "at the 30"}},
      {2, 7, 35, 0, 5, {"2nd and 7"}},
      {2, 7, 35, 0, 6, {"2nd and 7 from the 35"}},
      {2, 7, 35, 0, 10, {"2nd and 7 from the 35"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    LeadIn f;
    f.game().Down = c.down;
    f.game().YardsToGo = c.toGo;
    f.game().YardsToGoal = c.toGoal;
    f.Script(c.layout, c.inches);
    f.Rest();
    BuildPlayDescription(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(BuildPlayDescription, ShortPlayByPlaySetsTheMeasurementPhrasesWithoutLines) {
  LeadIn f;
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  f.game().SticksPhrase = "old";
  f.game().FirstDownPhrase = "old";
  f.NameDraws();
  f.FirstVariants();
  BuildPlayDescription(*f.session);
  EXPECT_TRUE(f.Lines().empty());
  EXPECT_EQ(f.game().SticksPhrase, BuiltInPhrase(157));
  EXPECT_EQ(f.game().FirstDownPhrase, BuiltInPhrase(160));
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(BuildPlayDescription, KicksHaveNoLeadIn) {
  struct Case {
    const char* phase;
    int kind;
  } cases[] = {{"KICKRETURN", 5}, {"PUNTRETURN", 3}, {"FIELDGOALRETURN", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    LeadIn f;
    f.game().PlayPhase = c.phase;
    f.game().PlayKind = c.kind;
    f.game().SticksPhrase = "old";
    f.ScriptThenRandom();  // the kick's own lines are drawn
    f.NameDraws();
    f.FirstVariants();
    BuildPlayDescription(*f.session);
    for (const std::string& line : f.Lines()) EXPECT_EQ(line.find("1st and"), std::string::npos) << line;
    EXPECT_EQ(f.game().SticksPhrase, "old") << "kept from the previous play";
  }
}

TEST(BuildPlayDescription, HardCount) {
  for (const char* quarterback : {"Off6", "Al"}) {
    SCOPED_TRACE(quarterback);
    LeadIn f;
    f.slots().SlotLastNames[1][6] = quarterback;
    f.game().Down = 4;
    f.game().YardsToGo = 3;
    f.game().YardsToGoal = 30;
    f.Script(5);
    f.Rest();
    BuildPlayDescription(*f.session);
    const std::string line = std::string(quarterback) + " trying to draw them offside";
    EXPECT_EQ(f.Lines(), (Lines{"4th and 3", line.size() > 30 ? "trying to draw them offside" : line}));
  }
}

TEST(BuildPlayDescription, TwoBlitzers) {
  struct Case {
    const char* first;
    const char* second;
    Lines blitz;
  } cases[] = {{"Def4", "Def5", {"Def4 and Def5 blitzing"}},
               {"Longername", "Anotherlong", {"Longername and Anotherlong", "blitzing"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    LeadIn f;
    f.ScriptThenRandom();  // the pass itself is told with seeded draws after the lead-in
    f.game().PlayKind = 2;
    f.game().PassResult = "X";
    f.game().BlitzerCount = 2;
    f.game().BlitzFlag[24] = 1;
    f.game().BlitzFlag[25] = 1;
    f.slots().SlotLastNames[2][24] = c.first;
    f.slots().SlotLastNames[2][25] = c.second;
    f.Script(5);
    f.Rest();
    f.Rolls({{1, 200}, {2, 3}, {3, 10}, {2, 100}});  // clock use, pick-up not shown, no bad snap
    BuildPlayDescription(*f.session);
    Lines expected{"1st and 10"};
    expected.insert(expected.end(), c.blitz.begin(), c.blitz.end());
    const Lines lines = f.Lines();
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_EQ(f.game().LineSound[static_cast<size_t>(f.game().PbpLineCount)], 8)
        << "the incomplete pass's whistle";
  }
}

TEST(BuildPlayDescription, WrongPlayComplaint) {
  LeadIn f;
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  f.game().WrongAudible = "Y";
  f.game().YardsGained = 4;
  f.slots().SlotTeams[1].Nickname = FixedText("Hawks", 15);
  f.NameDraws();
  f.FirstVariants();
  BuildPlayDescription(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"the Hawks coach is not pleased", "Off6 called the wrong play"}));
}

TEST(BuildPlayDescription, NothingWhilePlayingEnMasse) {
  NarrationFixture f;
  f.session->MassAutoplayRunning = "Y";
  BuildPlayDescription(*f.session);  // an empty script: any draw would throw
  EXPECT_EQ(f.game().PbpLineCount, 0);
}

// ---- The hundred-line bound ----

TEST(NarrationLines, APlayEndsItsLinesAtOneHundred) {
  NarrationFixture f;
  Game& g = f.game();
  int written = 0;
  for (int line = 1; line <= 150; ++line)
    written += AddNarrationLine(g, "line " + std::to_string(line)) ? 1 : 0;
  EXPECT_EQ(written, 100);
  EXPECT_EQ(g.PbpLineCount, 100);
  EXPECT_EQ(g.PbpLines.size(), 101u);
  EXPECT_EQ(g.PbpLines[100], "line 100");
  EXPECT_TRUE(ReplaceNarrationLine(g, "last"));
  EXPECT_EQ(g.PbpLines[100], "last");
}

TEST(NarrationLines, ATellingThatReachesLine101StopsThere) {
  NarrationFixture f;
  Game& g = f.game();
  for (int line = 1; line <= 99; ++line) AddNarrationLine(g, "earlier");
  g.PlayCall = "QBSNEAK";
  g.YardsGained = 1;
  f.Roll(6, 10);                          // the sneak's line is line 100
  f.Rolls({{2, 50}, {2, 10}, {20, 20}});  // the tackle's draws before its line
  DescribeRun(*f.session);
  EXPECT_EQ(g.PbpLineCount, 100);
  EXPECT_EQ(g.PbpLines[100], "R6 on the sneak");
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

}  // namespace
}  // namespace huddle
