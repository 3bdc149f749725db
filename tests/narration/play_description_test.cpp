#include "narration/play_description.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "model/narration_lines.h"
#include "narration/narration_fixture.h"

namespace huddle {
namespace {

using test::NarrationFixture;
using Lines = std::vector<std::string>;

// ---- Phrase draw ----

// A phrase draw of 1..1000 picks the variant: 400 in 1000 the first, 100 each for 2..4, 125 for
// 5, 25 each for 6..10, 8 each for 11..15 and 2 each for 16..20.
TEST(DrawPlayPhrases, TheVariantFollowsTheDraw) {
  struct Case {
    int draw;
    int variant;
  } cases[] = {{1, 1},    {400, 1},  {401, 2},  {500, 2},  {501, 3},  {700, 4},  {701, 5},
               {825, 5},  {826, 6},  {850, 6},  {950, 10}, {951, 11}, {958, 11}, {959, 12},
               {990, 15}, {991, 16}, {992, 16}, {993, 17}, {999, 20}, {1000, 20}};
  for (const Case& c : cases) EXPECT_EQ(PhraseVariantOf(c.draw), c.variant) << "draw " << c.draw;
}

// Each play's draw seeds its wording: over many plays each slot says its variants with the
// variants' chances, the library's text trimmed.
TEST(DrawPlayPhrases, PlaysSayTheVariantsWithTheirChances) {
  NarrationFixture f;
  for (size_t v = 1; v <= 20; ++v) {
    f.session->league.PlayPhrases[v][1] = FixedText("variant " + std::to_string(v), 30);
    f.session->league.PlayPhrases[v][77] = FixedText("variant " + std::to_string(v), 30);
  }
  constexpr int kPlays = 20000;
  std::vector<int> said(21, 0);
  int apart = 0;
  for (int play = 0; play < kPlays; ++play) {
    f.dice->Push((play + 0.5) / kPlays);
    DrawPlayPhrases(*f.session);
    const std::string text = PlayPhrase(*f.session, 1);
    ASSERT_EQ(text.rfind("variant ", 0), 0u) << text;
    ++said[static_cast<size_t>(std::stoi(text.substr(8)))];
    if (PlayPhrase(*f.session, 77) != text) ++apart;
    ASSERT_EQ(PlayPhrase(*f.session, 2), "nailed by") << "trimmed";
  }
  // Thousandths of each group of variants, within four standard errors.
  struct Group {
    size_t first, last;
    double share;
  } groups[] = {{1, 1, 0.400}, {2, 5, 0.425}, {6, 10, 0.125}, {11, 15, 0.040}, {16, 20, 0.010}};
  for (const Group& g : groups) {
    int n = 0;
    for (size_t v = g.first; v <= g.last; ++v) n += said[v];
    const double se = std::sqrt(g.share * (1 - g.share) / kPlays);
    EXPECT_NEAR(static_cast<double>(n) / kPlays, g.share, 4 * se) << "variants " << g.first << ".." << g.last;
  }
  // Two slots draw apart: the same variant for both about as often as chance gives.
  EXPECT_GT(apart, kPlays / 2);
}

// A slot's text depends on the play's draw and the slot alone, not on the order in which the
// lines first use the slots; the slots the engine reads itself are worded with the draw.
TEST(DrawPlayPhrases, TheOrderOfUseChangesNoText) {
  const std::vector<int> slots = {121, 16, 4, 11, 159, 122, 18, 1, 200};
  std::vector<std::vector<std::string>> texts;
  for (bool backwards : {false, true}) {
    NarrationFixture f;
    for (size_t v = 1; v <= 20; ++v) {
      for (int slot : slots) {
        f.session->league.PlayPhrases[v][static_cast<size_t>(slot)] =
            FixedText(std::to_string(slot) + " variant " + std::to_string(v), 30);
      }
    }
    f.game().FieldCondition = -1;
    f.dice->Push(0.3141);
    DrawPlayPhrases(*f.session);
    const PlayWording& w = f.session->playByPlay.wording;
    for (int slot : {11, 12, 13, 159}) EXPECT_TRUE(w.Worded.test(static_cast<size_t>(slot))) << "slot " << slot;
    EXPECT_EQ(w.Worded.count(), 4u) << "no other slot before a line uses it";
    EXPECT_EQ(f.game().DrawnPhrases[11].rfind("11 variant ", 0), 0u);
    std::vector<std::string> said(slots.size());
    for (size_t k = 0; k < slots.size(); ++k) {
      const size_t i = backwards ? slots.size() - 1 - k : k;
      said[i] = PlayPhrase(*f.session, slots[i]);
    }
    texts.push_back(said);
    EXPECT_EQ(f.dice->Remaining(), 0u) << "one draw of the game's dice a play";
  }
  EXPECT_EQ(texts[0], texts[1]);
}

// A slot measured before it is worded (PlayPhraseText) says the text it is then worded with, and
// measuring it words nothing: over plays on a wet field (the slips), library texts, almost empty
// ones (the built-in phrase padded) and slots no library text fills.
TEST(DrawPlayPhrases, AMeasuredSlotSaysTheTextItIsWordedWith) {
  NarrationFixture f;
  const std::vector<int> slots = {4, 16, 18, 23, 69, 121, 122, 200};
  for (size_t v = 1; v <= kPhraseVariants; ++v) {
    for (int slot : slots) {
      f.session->league.PlayPhrases[v][static_cast<size_t>(slot)] =
          v % 3 == 0 ? FixedText("ab", kPhraseLength)
                     : FixedText(std::to_string(slot) + " variant " + std::to_string(v), kPhraseLength);
    }
    f.session->league.PlayPhrases[v][23].clear();
  }
  f.game().FieldCondition = -1;
  for (int play = 0; play < 200; ++play) {
    SCOPED_TRACE(play);
    f.dice->Push((play * 7919 % 1000 + 0.5) / 1000);
    DrawPlayPhrases(*f.session);
    for (int slot : slots) {
      SCOPED_TRACE(slot);
      const std::string measured(PlayPhraseText(*f.session, slot));
      ASSERT_FALSE(f.session->playByPlay.wording.Worded.test(static_cast<size_t>(slot)));
      ASSERT_EQ(PlayPhrase(*f.session, slot), measured);
      ASSERT_EQ(PlayPhraseText(*f.session, slot), measured) << "once worded";
    }
  }
}

TEST(DrawPlayPhrases, AnAlmostEmptyVariantGivesTheBuiltInPhrasePadded) {
  NarrationFixture f;
  for (size_t v = 1; v <= 20; ++v) f.session->league.PlayPhrases[v][1] = FixedText("ab", 30);
  f.dice->Push(0.5);
  DrawPlayPhrases(*f.session);
  EXPECT_EQ(PlayPhrase(*f.session, 1), FixedText("tackled by", 30));
}

// Every slot's built-in phrase stands in for an empty library text as a stored phrase would:
// padded with blanks, or cut, to the stored length; and the slot's string, written over the last
// play's text (a longer one), holds nothing of it.
TEST(DrawPlayPhrases, EveryBuiltInPhraseIsPaddedOrCutToTheStoredLength) {
  NarrationFixture f;
  for (size_t v = 1; v <= kPhraseVariants; ++v)
    for (size_t slot = 1; slot <= kPhraseSlots; ++slot) f.session->league.PlayPhrases[v][slot].clear();
  for (size_t slot = 1; slot <= kPhraseSlots; ++slot)
    f.game().DrawnPhrases[slot] = std::string(kPhraseLength + 20, 'x');
  f.dice->Push(0.5);
  DrawPlayPhrases(*f.session);
  for (int32_t slot = 1; slot <= kPhraseSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(PlayPhrase(*f.session, slot), FixedText(BuiltInPhrase(slot), kPhraseLength));
  }
}

// A slot's string keeps the last play's text until the slot is worded again, and is then written
// whole: over plays whose wording moves between the built-in phrase padded to 30, a library text
// of the same 30 characters, and shorter texts of one size and another, the slot says exactly the
// text a slot worded from nothing says.
TEST(DrawPlayPhrases, ASlotIsWordedWholeOverTheLastPlaysText) {
  NarrationFixture kept, fresh;
  for (NarrationFixture* f : {&kept, &fresh}) {
    for (size_t v = 1; v <= kPhraseVariants; ++v) {
      std::string& text = f->session->league.PlayPhrases[v][1];
      switch (v % 4) {
        case 0:
          text = "ab";  // the built-in phrase, padded
          break;
        case 1:
          text = std::string(kPhraseLength, static_cast<char>('a' + v));  // as long as a padded one
          break;
        case 2:
          text = FixedText("short " + std::to_string(v), kPhraseLength);
          break;
        default:
          text = FixedText("a longer text " + std::to_string(v), kPhraseLength);
      }
    }
  }
  for (int play = 0; play < 300; ++play) {
    SCOPED_TRACE(play);
    const double draw = (play * 7919 % 1000 + 0.5) / 1000;
    kept.dice->Push(draw);
    DrawPlayPhrases(*kept.session);
    fresh.dice->Push(draw);
    DrawPlayPhrases(*fresh.session);
    fresh.game().DrawnPhrases[1].clear();
    ASSERT_EQ(PlayPhrase(*kept.session, 1), PlayPhrase(*fresh.session, 1));
  }
}

// On a wet field one play in five slips: the fumble and drop slots say slot 121's text, slot 4
// says slot 122's; the other plays keep their own.
TEST(DrawPlayPhrases, AWetFieldSlipsOneTimeInFive) {
  NarrationFixture f;
  f.game().FieldCondition = -1;
  constexpr int kPlays = 5000;
  int slips = 0;
  for (int play = 0; play < kPlays; ++play) {
    f.dice->Push((play + 0.5) / kPlays);
    DrawPlayPhrases(*f.session);
    const std::string fumble = PlayPhrase(*f.session, 16);
    if (fumble == "fumble") {
      EXPECT_EQ(PlayPhrase(*f.session, 18), "dropped the pass");
      EXPECT_EQ(PlayPhrase(*f.session, 4), "he slipped and fell");
      continue;
    }
    ++slips;
    EXPECT_EQ(fumble, PlayPhrase(*f.session, 121));
    EXPECT_EQ(PlayPhrase(*f.session, 18), PlayPhrase(*f.session, 121));
    EXPECT_EQ(PlayPhrase(*f.session, 4), PlayPhrase(*f.session, 122));
  }
  const double se = std::sqrt(0.2 * 0.8 / kPlays);
  EXPECT_NEAR(static_cast<double>(slips) / kPlays, 0.2, 4 * se);

  // A dry field never slips.
  f.game().FieldCondition = 0;
  for (int play = 0; play < 200; ++play) {
    f.dice->Push((play + 0.5) / 200);
    DrawPlayPhrases(*f.session);
    ASSERT_EQ(PlayPhrase(*f.session, 16), "fumble");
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

// A lineman in a slot the formation's table gives to a tight end reports as eligible (after 1959):
// the table's code is read without its edge blanks, and only the exact code "TE" counts; the
// player is a lineman by his offensive code, or by his defensive one unless his offensive code is
// a receiver's. One case a line, slot 3 of formation 1 holding player 3 ("Off3"), slots 4 and 5
// no tight end's.
TEST(BuildPlayDescription, EligibleLinemen) {
  struct Case {
    const char* table;
    const char* offence;
    const char* defence;
    int year;
    bool eligible;
  } cases[] = {
      // The table's code: unpadded, padded either side, and near misses of every length.
      {"TE", "T", "", 2006, true},
      {"TE  ", "T", "", 2006, true},
      {"  TE", "T", "", 2006, true},
      {" TE ", "T", "", 2006, true},
      {"TE ", "T", "", 2006, true},
      {" TE", "T", "", 2006, true},
      {"TE-W", "T", "", 2006, false},
      {"T E", "T", "", 2006, false},
      {"TEE", "T", "", 2006, false},
      {"ETE", "T", "", 2006, false},
      {"T", "T", "", 2006, false},
      {"E", "T", "", 2006, false},
      {"", "T", "", 2006, false},
      {"   ", "T", "", 2006, false},
      {"TF", "T", "", 2006, false},
      {"ET", "T", "", 2006, false},
      {"te", "T", "", 2006, false},
      {"WR", "T", "", 2006, false},
      // The player's codes, padded as records keep them or not.
      {"TE", "G    ", "", 2006, true},
      {"TE", "C", "", 2006, true},
      {"TE", "OL   ", "", 2006, true},
      {"TE", "C-T", "", 2006, true},
      {"TE", "C-G  ", "", 2006, true},
      {"TE", "TE   ", "DL", 2006, false},
      {"TE", "WR", "DE", 2006, false},
      {"TE", "RB-WR", "DT", 2006, false},
      {"TE", "TE-WR", "", 2006, false},
      {"TE", "QB", "DL   ", 2006, true},
      {"TE", "", "DE-LB", 2006, true},
      {"TE", "K", "OLB", 2006, true},
      {"TE", "OLB", "", 2006, false},
      {"TE", "QB", "S", 2006, false},
      {"TE", "C-G-T", "", 2006, false},
      {"TE", " T   ", "", 2006, true},
      {"TE", "  OL ", "", 2006, true},
      {"TE", "T E  ", "", 2006, false},
      {"TE", "C-T-G-X", "DL", 2006, true},
      {"TE", " TE  ", "DL", 2006, false},
      {"TE", "t    ", "", 2006, false},
      {"TE", "QB", " LB  ", 2006, true},
      {"TE", "QB", "DE-LBX", 2006, false},
      {"TE", "QB", "D L  ", 2006, false},
      // Before 1960 nobody reports.
      {"TE", "T", "", 1959, false},
      {"TE", "T", "", 1960, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.table + "' '" + c.offence + "' '" + c.defence + "' " +
                 std::to_string(c.year));
    LeadIn f;
    f.slots().SlotTeams[1].SeasonYear = c.year;
    f.session->tables.OffenseSlotPositions[3][1] = c.table;
    f.session->tables.OffenseSlotPositions[4][1] = "WR";
    f.session->tables.OffenseSlotPositions[5][1] = "WR";
    f.slots().SlotPlayers[1][3].OffensePosition = c.offence;
    f.slots().SlotPlayers[1][3].DefensePosition = c.defence;
    f.Script(5);
    if (c.eligible) f.Roll(1, 10);
    f.Rest();
    BuildPlayDescription(*f.session);
    const Lines expected = c.eligible ? Lines{"1st and 10", "Off3 is eligible"} : Lines{"1st and 10"};
    EXPECT_EQ(f.Lines(), expected);
    EXPECT_EQ(f.dice->Remaining(), 0u);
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

// A blitz picked up is told as blocked by the offence's best blocking back among its first five
// slots (a running back, not the ball carrier, the highest pass and run blocking together) when
// the draw names him, and by the offence's city when it does not or there is no such back.
TEST(BuildPlayDescription, BlitzPickedUpByTheBestBlockingBack) {
  struct Case {
    const char* name;
    int32_t carrier;
    bool backs;  // slots 2 and 3 hold running backs (slot 3 the better blocker)
    int32_t namedDraw;
    const char* line;
  } cases[] = {
      {"the better of two backs", 1, true, 1, "picked up by Sh3"},
      {"the other back when the better carries", 3, true, 2, "picked up by Sh2"},
      {"no back to name", 1, false, 1, "picked up by Akron"},
      {"the draw names the city", 1, true, 3, "picked up by Akron"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeadIn f;
    f.ScriptThenRandom();  // the pass itself is told with seeded draws after the lead-in
    Game& g = f.game();
    g.PlayKind = 2;
    g.PassResult = "X";
    g.BallCarrier = c.carrier;
    g.BlitzerCount = 1;
    g.BlitzFlag[24] = 1;
    f.slots().SlotTeams[1].City = FixedText("Akron", 15);
    for (size_t p = 1; p <= 5; ++p) {
      PlayerRecord& player = f.slots().SlotPlayers[1][p];
      player.OffensePosition = FixedText(c.backs && (p == 2 || p == 3) ? "RB" : "WR", 5);
      player.BasePassBlock = static_cast<int32_t>(p);
      player.BaseRunBlock = static_cast<int32_t>(p);
    }
    f.Script(5);
    f.Rest();
    // Clock use declined; the pick-up shown, named or not, as "picked up by"; no bad snap.
    f.Rolls({{1, 200}, {2, 3}, {1, 10}, {c.namedDraw, 3}, {1, 10}, {2, 100}});
    BuildPlayDescription(*f.session);
    const Lines lines = f.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Def4 blitzing");
    EXPECT_EQ(lines[2], c.line);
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

// Nobody watches games played en masse: their plays are told with the same draws and the same
// number of lines (the telling decides facts and its line count steers later steps), but the
// text of a line nobody measures is not made.
TEST(BuildPlayDescription, GamesEnMasseCountTheirLinesWithoutTheText) {
  std::vector<Lines> told;
  for (const char* massRun : {"N", "Y"}) {
    LeadIn f;
    f.session->MassAutoplayRunning = massRun;
    f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
    f.game().WrongAudible = "Y";
    f.game().YardsGained = 4;
    f.NameDraws();
    f.FirstVariants();
    BuildPlayDescription(*f.session);
    EXPECT_EQ(f.dice->Remaining(), 0u);
    told.push_back(f.Lines());
  }
  ASSERT_EQ(told[0].size(), 2u);
  EXPECT_EQ(told[0][1], "Off6 called the wrong play");
  EXPECT_EQ(told[1], (Lines{"", ""}));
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

// ---- Names ----

// The names a play's lines and the engine read are set afresh every play from the offence's side,
// its formation and roles: plays told one after another on one game, each after a change, must
// each end with the names of their own situation (a name of the last play left standing shows),
// in a game told in full and in one nobody reads.
TEST(BuildPlayDescription, TheOffencesNamesFollowEachPlay) {
  struct Names {
    const char* punter;
    const char* passer;
    const char* kicker;
    const char* quarterback;
    const char* carrier;
    const char* place;
  };
  struct Step {
    const char* change;
    std::function<void(NarrationFixture&)> apply;
    Names names;
  };
  const Step steps[] = {
      {"the first play", [](NarrationFixture&) {}, {"Off9", "Off6", "Off10", "Off6", "Off2", "RB"}},
      {"another carrier", [](NarrationFixture& f) { f.game().BallCarrier = 5; },
       {"Off9", "Off6", "Off10", "Off6", "Off5", "TE"}},
      {"a fake punt's pass: the punter throws, by his record's name",
       [](NarrationFixture& f) { f.game().PlayCall = "FAKEPASS"; }, {"Off9", "Sh9", "Off10", "Off6", "Off5", "TE"}},
      {"the single wing: slot 1's player by his record's name",
       [](NarrationFixture& f) {
         f.game().PlayCall = "DIVE";
         f.game().SpecialFormation = 4;
       },
       {"Off9", "Off6", "Off10", "Sh1", "Off5", "TE"}},
      {"the carrier's name changes in the slots",
       [](NarrationFixture& f) {
         f.game().SpecialFormation = 0;
         f.slots().SlotLastNames[1][5] = "Renamed  ";
       },
       {"Off9", "Off6", "Off10", "Off6", "Renamed", "TE"}},
      {"another punter", [](NarrationFixture& f) { f.slots().lineups.Punter[1] = 11; },
       {"Off11", "Off6", "Off10", "Off6", "Renamed", "TE"}},
      {"the other side has the ball",
       [](NarrationFixture& f) {
         f.game().OffenseSide = 2;
         f.game().DefenseSide = 1;
       },
       {"P40", "P6", "P41", "P6", "P5", "TE"}},
      {"a formation out of range: nobody in its slots",
       [](NarrationFixture& f) { f.game().OffenseFormation = kOffenseFormations + 1; },
       {"P40", "P6", "P41", "", "P5", "RB"}},
      {"no side has the ball", [](NarrationFixture& f) { f.game().OffenseSide = 0; }, {"", "", "", "", "", "RB"}},
      {"side 1 again, in formation 1",
       [](NarrationFixture& f) {
         f.game().OffenseSide = 1;
         f.game().DefenseSide = 2;
         f.game().OffenseFormation = 1;
       },
       {"Off11", "Off6", "Off10", "Off6", "Renamed", "TE"}},
  };
  for (const bool read : {true, false}) {
    NarrationFixture f;
    f.session->narrator->textRead = read;
    f.session->dice = std::make_unique<RandomDice>(3);
    Game& g = f.game();
    g.PlayKind = 0;
    g.Passer = 6;
    g.BallCarrier = 2;
    f.slots().lineups.Punter = {0, 9, 40};
    f.slots().lineups.FieldGoalKicker = {0, 10, 41};
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.change) + (read ? "" : ", nobody reads"));
      step.apply(f);
      BuildPlayDescription(*f.session);
      EXPECT_EQ(g.PunterName, step.names.punter);
      EXPECT_EQ(g.PasserName, step.names.passer);
      EXPECT_EQ(g.KickerName, step.names.kicker);
      EXPECT_EQ(g.QuarterbackName, step.names.quarterback);
      EXPECT_EQ(g.BallCarrierName, step.names.carrier);
      EXPECT_EQ(g.CurrentOffensePosition, step.names.place);
    }
  }
}

// The carrier's place the bad-snap test reads, from his slot and his offensive code as the records
// keep it (padded or not, a blank ahead of it, too long to be a code): the quarterback's slot is
// always "QB"; a back, a receiver, a tight end or a player of two of those by his code and his
// slot; anyone else a tight end in slot 5 and a back elsewhere. A carrier outside the formation
// has no slot, and no carrier has no code.
TEST(BuildPlayDescription, TheCarriersPlaceFollowsHisCodeAndSlot) {
  struct Case {
    const char* code;
    int32_t carrier;  // the player, who stands in slot `carrier` when 1..11
    const char* place;
  } cases[] = {
      {"WR   ", 6, "QB"},     {"RB   ", 2, "RB"},    {"QB", 2, "RB"},        {"QB-WR", 8, "RB"},
      {"QB-RB", 5, "RB"},     {"RB-WR", 3, "WR"},    {"RB-WR", 5, "WR"},     {"RB-WR", 2, "RB"},
      {"RB-WR", 7, "RB"},     {"TE   ", 2, "TE"},    {"WR", 5, "WR"},        {"TE-WR", 5, "TE"},
      {"TE-WR", 4, "WR"},     {"K    ", 5, "TE"},    {"K", 2, "RB"},         {" RB  ", 5, "RB"},
      {"  WR ", 2, "WR"},     {"R B  ", 5, "TE"},    {"RB-WR-TE", 3, "RB"},  {"TE-WRX", 5, "TE"},
      {"te   ", 2, "RB"},     {"", 5, "TE"},         {"WR", 15, "WR"},       {"RB-WR", 15, "RB"},
      {"TE-WR", 15, "WR"},    {"WR", 0, "RB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.code + "' carrier " + std::to_string(c.carrier));
    NarrationFixture f;
    f.session->dice = std::make_unique<RandomDice>(3);
    f.game().PlayKind = 0;
    f.game().BallCarrier = c.carrier;
    if (c.carrier >= 1) f.slots().SlotPlayers[1][static_cast<size_t>(c.carrier)].OffensePosition = c.code;
    BuildPlayDescription(*f.session);
    EXPECT_EQ(f.game().CurrentOffensePosition, c.place);
  }
}

// A safety or a corner of defensive slots 4..11 marked to blitz is told as blitzing, by his
// defensive code; nobody else counts (a lineman, a slot with nobody or a player out of range, a
// mark on no player of the formation). Plays one after another on one game, each after a change
// of the marks or the defence, must each follow their own marks.
TEST(BuildPlayDescription, ABlitzingSafetyOrCornerFollowsEachPlaysMarks) {
  struct Step {
    const char* change;
    std::function<void(Game&, TeamSlots&)> apply;
    const char* safety;
    const char* corner;
  };
  const Step steps[] = {
      {"nobody marked", [](Game&, TeamSlots&) {}, "N", "N"},
      {"the safety of the last slot", [](Game& g, TeamSlots&) { g.BlitzFlag[31] = 1; }, "Y", "N"},
      {"the marks cleared", [](Game& g, TeamSlots&) { g.BlitzFlag.fill(0); }, "N", "N"},
      {"a corner", [](Game& g, TeamSlots&) { g.BlitzFlag[29] = 1; }, "N", "Y"},
      {"a linebacker of the first slot instead", [](Game& g, TeamSlots&) {
         g.BlitzFlag.fill(0);
         g.BlitzFlag[24] = 1;
       }, "N", "N"},
      {"the corner's code padded on the left",
       [](Game& g, TeamSlots& t) {
         g.BlitzFlag[29] = 1;
         t.SlotPlayers[2][29].DefensePosition = " CB  ";
       },
       "N", "Y"},
      {"marks on player 0 and on players off the field, slot 10 empty",
       [](Game& g, TeamSlots& t) {
         g.BlitzFlag.fill(0);
         g.BlitzFlag[0] = 1;
         g.BlitzFlag[3] = 1;
         g.BlitzFlag[75] = 1;
         t.lineups.DefenseLineup[2][1][10] = 0;
       },
       "N", "N"},
      {"a player out of range in slot 7, the safety marked after him",
       [](Game& g, TeamSlots& t) {
         t.lineups.DefenseLineup[2][1][7] = 200;
         g.BlitzFlag[31] = 1;
       },
       "Y", "N"},
      {"both", [](Game& g, TeamSlots&) { g.BlitzFlag[29] = 1; }, "Y", "Y"},
      {"a defensive formation out of range", [](Game& g, TeamSlots&) { g.DefenseFormation = kDefenseFormations + 1; },
       "N", "N"},
      {"formation 1 again", [](Game& g, TeamSlots&) { g.DefenseFormation = 1; }, "Y", "Y"},
      {"every slot in range again, the last player of the roster (a corner) marked in slot 6",
       [](Game& g, TeamSlots& t) {
         g.BlitzFlag.fill(0);
         g.BlitzFlag[75] = 1;
         t.lineups.DefenseLineup[2][1][7] = test::kSnapDefenseBase + 7;
         t.lineups.DefenseLineup[2][1][6] = 75;
       },
       "N", "Y"},
  };
  NarrationFixture f;
  f.session->dice = std::make_unique<RandomDice>(5);
  Game& g = f.game();
  g.PlayKind = 0;
  g.DefenseFormation = 1;
  const char* codes[] = {"LB   ", "DE   ", "DT   ", "DE   ", "CB   ", "CB   ", "S    ", "S    "};
  for (size_t slot = 4; slot <= 11; ++slot)
    f.slots().SlotPlayers[2][test::kSnapDefenseBase + slot].DefensePosition = codes[slot - 4];
  f.slots().SlotPlayers[2][3].DefensePosition = "S    ";
  f.slots().SlotPlayers[2][75].DefensePosition = "CB   ";
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply(g, f.slots());
    BuildPlayDescription(*f.session);
    EXPECT_EQ(g.SafetyBlitzing, step.safety);
    EXPECT_EQ(g.CornerBlitzing, step.corner);
  }
}

}  // namespace
}  // namespace huddle
