/*
 * Checks what is recorded about a play at the snap: the two call columns of the play log, the
 * analysis lines, the scouting entries and the tendency counters. Each test builds a fresh
 * SnapFixture, sets fields of its Game, runs one writer or the whole RecordPlayAtSnap, and reads
 * the results from that Game or from the fixture's team slots. RecordPlayAtSnap opens a new log
 * line and fills that one, while WriteCallColumns works on the line that is already current, so
 * the two kinds of test fetch the line at different times. Side 1 has the ball and side 2 defends
 * throughout.
 */
#include "engine/snap_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "engine/game_situation.h"
#include "engine/snap_fixture.h"

namespace huddle::test {
namespace {

// A short slant of the offence in formation 1 against a basic zone: the call as it stood at the
// snap; each case changes what it needs.
void ShortSlant(Game& g) {
  g.PlayCall = "SHORT";
  // Set together with PlayCall because the column takes its label from the call at the snap; an
  // audible case then changes just one of the two.
  g.CallAtSnap = "SHORT";
  g.PassRoute = "SLANT";
  // Kind 2 is a pass and kind 1 a run; cases that turn the play into a run must reset it.
  g.PlayKind = 2;
  g.BallCarrier = 3;
}

struct ColumnCase {
  std::string name;
  // Passed to RecordPlayAtSnap beside the game because an audible can change PlayKind: the column
  // is labelled by the kind that was called, not by the kind that is run.
  int calledKind;
  // Runs on a new fixture's game, so a case that wants the slant has to call ShortSlant itself;
  // the three plain run cases start from the fixture's own values.
  std::function<void(Game&)> set;
  std::string offence;
  std::string defence;
};

TEST(WriteCallColumns, LabelsAndSuffixes) {
  const std::vector<ColumnCase> cases = {
      {"ladder from a hitch", 2,
       [](Game& g) {
         ShortSlant(g);
         g.PlayCall = g.CallAtSnap = "MEDIUM";
         g.PassRoute = "LADDER";
         // With a conversion on, the column names the route the ladder grew out of: MEDIUM gives
         // "M-" and HITCH gives "Hitch", and the word LADDER does not appear.
         g.LadderConversion = 1;
         g.LadderPriorRoute = "HITCH";
       },
       "M-Hitch", "Basic"},
      {"ladder from an out", 2,
       [](Game& g) {
         ShortSlant(g);
         g.PlayCall = g.CallAtSnap = "MEDIUM";
         g.PassRoute = "LADDER";
         g.LadderConversion = 1;
         g.LadderPriorRoute = "OUT";
       },
       "M-Out", "Basic"},
      {"short slant audibled into a draw", 2,
       [](Game& g) {
         ShortSlant(g);
         // The play now run is a draw, yet the called kind is 2 and the call at the snap is SHORT,
         // so the label remains "S-Slant" and only "/A" tells of the change.
         g.PlayCall = "DRAW";
         g.PlayKind = 1;
         g.AudibleCalled = "Y";
       },
       "S-Slant/A", "Basic"},
      {"short slant audibled into a medium cross", 2,
       [](Game& g) {
         ShortSlant(g);
         g.PlayCall = "MEDIUM";
         // The depth letter comes from the call at the snap and the route from the current one:
         // SHORT and CROSS give "S-Cross", not "M-Cross".
         g.PassRoute = "CROSS";
         g.AudibleCalled = "Y";
       },
       "S-Cross/A", "Basic"},
      {"dive audibled into a pass", 1,
       [](Game& g) {
         ShortSlant(g);
         // The reverse change: ShortSlant leaves a pass to be run, but the called kind is 1, so
         // the run label "Dive" is used and no route is added.
         g.CallAtSnap = "DIVE";
         g.AudibleCalled = "Y";
       },
       "Dive/A", "Basic"},
      {"offence suffixes in order", 2,
       [](Game& g) {
         ShortSlant(g);
         g.AudibleCalled = "Y";
         // The flags can be set in any order; the text has a fixed one, audible, shotgun, pass
         // block, split back. The label's 7 characters and the four suffixes come to 20, so
         // nothing is cut.
         g.ShotgunOption = "Y";
         g.PassBlockFlags[1] = 1;
         g.SplitWideBackFlag[2] = 1;
         g.PlayActionOption = "Y";  // not on a pass
       },
       "S-Slant/A/SG/PBK/RBw", "Basic"},
      {"run with direction, play action and rollout", 1,
       [](Game& g) {
         g.PlayCall = g.CallAtSnap = "SWEEP";
         // The direction joins the run's name with a hyphen, before the slash suffixes. Play
         // action, which the pass above leaves out, is printed here because the call is a run.
         g.RunDirection = "L";
         g.PlayKind = 1;
         g.PlayActionOption = "Y";
         g.RolloutOption = "Y";
       },
       "Sweep-L/PA/RO", "Basic"},
      {"a fake run keeps its call in lower case", 1,
       [](Game& g) {
         g.PlayCall = g.CallAtSnap = "FAKERUN-HOLDER";
         g.PlayKind = 1;
       },
       "fakerun-holder", "Basic"},
      {"other passes: first letter and route", 2,
       [](Game& g) {
         ShortSlant(g);
         // For this call the route is written in lower case, "H-hitch", unlike the capitalised
         // routes of SHORT and MEDIUM.
         g.PlayCall = g.CallAtSnap = "HOOK&LAD";
         g.PassRoute = "HITCH";
       },
       "H-hitch", "Basic"},
      {"defence suffixes in order", 2,
       [](Game& g) {
         ShortSlant(g);
         g.BlitzerCount = 2;
         // The slant is shortened to "/Ll" and stands between the blitz and the style. No blank
         // separates "/Bz2" from it, though a blitz that ends the text is followed by one.
         g.DefenseLineSlant = "LEFT";
         g.DefenseStyle = "CONSERVATIVE";
       },
       "S-Slant", "Basic/Bz2/Ll/C"},
      {"blitz alone keeps its blank", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "PREVENT";
         g.BlitzerCount = 3;
       },
       "S-Slant", "Prevent/Bz3 "},
      {"two receivers doubled on a double call", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "DOUBLE";
         g.CoverageType = "MAN";
         // On a DOUBLE call two doubled receivers shrink to the count, "Dbl-2"; with a single one,
         // as in the next case, his name is given.
         g.DoubledReceivers[3] = 3;
         g.DoubledReceivers[4] = 4;
       },
       "S-Slant", "Dbl-2"},
      {"one receiver doubled on a double call", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "DOUBLE";
         g.DoubledReceivers[4] = 4;
       },
       "S-Slant", "Dbl-Off4"},
      {"pass defence with a double", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "PASS";
         // A PASS call keeps its own name in front of the double, where a DOUBLE call starts
         // straight with "Dbl".
         g.DoubledReceivers[3] = 3;
       },
       "S-Slant", "Pass-Dbl-Off3"},
      {"key on a basic call", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "KEY";
         g.KeyedPlayer = 1;
       },
       "S-Slant", "Key-Off1"},
      {"run defence keys by short name", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "RUN";
         // Uses the short name the loop puts in slot 2, with its padding trimmed: "Sh2  " becomes
         // "Run-Sh2".
         g.KeyedPlayer = 2;
       },
       "S-Slant", "Run-Sh2"},
      {"run stuff", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "RUN-STUFF";
       },
       "S-Slant", "Stuff"},
      {"a basic call with a key and a double names the double", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "BASIC";
         // With both a key and a double set, the call decides which is named: BASIC shows the
         // double here, and KEY shows the key in the next but one row down.
         g.KeyedPlayer = 1;
         g.DoubledReceivers[3] = 3;
       },
       "S-Slant", "Dbl-Off3"},
      {"a key call with a double names the key", 2,
       [](Game& g) {
         ShortSlant(g);
         g.DefenseCall = "KEY";
         g.KeyedPlayer = 1;
         g.DoubledReceivers[3] = 3;
       },
       "S-Slant", "Key-Off1"},
      {"an unknown run call longer than the column is cut", 1,
       [](Game& g) {
         // "fakerun-holder" takes 14 characters, "-and" brings it to 18 and "-mo" to 21, where the
         // column ends.
         g.PlayCall = g.CallAtSnap = "FAKERUN-HOLDER-AND-MORE";
         g.PlayKind = 1;
       },
       "fakerun-holder-and-mo", "Basic"},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    // Differs from the "Off2" style of name on purpose of the comparison, so a case shows which of
    // the two names the column took.
    f.slots().SlotShortNames[1][2] = "Sh2  ";
    c.set(g);
    RecordPlayAtSnap(*f.session, c.calledKind);
    // Fetched after the call, since recording moves PlayLogCount on to the line it has just
    // filled.
    const PlayLogLine& line = g.PlayLog[static_cast<size_t>(g.PlayLogCount)];
    // The columns are stored at full width, so the expected text is padded, or cut, to that width
    // before comparing.
    EXPECT_EQ(line.OffenseCallText, FixedText(c.offence, kCallColumnWidth));
    EXPECT_EQ(line.DefenseCallText, FixedText(c.defence, kCallColumnWidth));
  }
}

// Five doubled receivers would need 9 characters for "Pass-Dbl-", 20 for the names and 4 for the
// slashes, 33 in all. The cut at 21 falls inside the third name.
TEST(WriteCallColumns, ColumnsAreCutAt21) {
  SnapFixture f;
  Game& g = f.game();
  ShortSlant(g);
  g.DefenseCall = "PASS";
  g.CoverageType = "MAN";
  for (size_t slot = 1; slot <= 5; ++slot) g.DoubledReceivers[slot] = static_cast<int32_t>(slot);
  RecordPlayAtSnap(*f.session, 2);
  EXPECT_EQ(g.PlayLog[static_cast<size_t>(g.PlayLogCount)].DefenseCallText, "Pass-Dbl-Off1/Off2/Of");
  // Only the text is shortened: the number of doubled receivers still covers all five.
  EXPECT_EQ(g.DoubledReceiverCount, 5);
}

// The columns are written over a log line's own texts: whatever the line held before (a longer
// text, the defence's text another step left) ends as the new column, and a suffix after a full
// column is cut with it.
TEST(WriteCallColumns, ColumnsOverwriteTheLinesTextsAndSuffixesAreCutAtTheWidth) {
  struct Case {
    std::string name;
    std::function<void(Game&)> set;
    // Put into both columns before the call, so that anything left over from it would show in the
    // result.
    std::string before;
    std::string offence;
    std::string defence;
  };
  const std::vector<Case> cases = {
      {"a longer text left on the line", [](Game&) {}, std::string(30, 'X'), "S-Slant", "Basic"},
      {"a blitz after a full column",
       [](Game& g) {
         g.DefenseCall = "PASS";
         for (size_t slot = 1; slot <= 5; ++slot) g.DoubledReceivers[slot] = static_cast<int32_t>(slot);
         // The names alone already fill the 21 places, so "/Bz2" disappears entirely.
         g.BlitzerCount = 2;
       },
       "", "S-Slant", "Pass-Dbl-Off1/Off2/Of"},
      {"suffixes that reach past the width",
       [](Game& g) {
         g.DefenseCall = "PASS";
         g.DoubledReceivers[1] = 1;
         g.DoubledReceivers[2] = 2;
         // "Pass-Dbl-Off1/Off2" is 18 long, which leaves room for "/Bz" but not for the 4, nor for
         // the slant and style after it.
         g.BlitzerCount = 4;
         g.DefenseLineSlant = "OUTSIDE";
         g.DefenseStyle = "AGGRESSIVE";
         g.AudibleCalled = "Y";
         g.ShotgunOption = "Y";
         g.PassBlockFlags[2] = 1;
         g.SplitWideBackFlag[1] = 1;
         g.NdPassOption = "Y";
         g.QbMustPass = "Y";
         // "S-Slant/A/SG/ND/NS/HO" is exactly 21 long, so the pass block and split back suffixes,
         // which come later in the order, are lost.
         g.HeadOutOfBounds = "Y";
       },
       "", "S-Slant/A/SG/ND/NS/HO", "Pass-Dbl-Off1/Off2/Bz"},
      {"an unnamed call keeps the line's defence text", [](Game& g) { g.DefenseCall = "SPECIAL"; g.BlitzerCount = 1; },
       "Own text   ", "S-Slant", "Own text/Bz1 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    ShortSlant(g);
    c.set(g);
    // WriteCallColumns does not open a line, so the one at the present count is both prepared here
    // and checked afterwards.
    PlayLogLine& line = g.PlayLog[static_cast<size_t>(g.PlayLogCount)];
    line.OffenseCallText = c.before;
    // Matters most for SPECIAL, a call with no label of its own: the old text is trimmed and the
    // suffix added, so "Own text   " becomes "Own text/Bz1 ". The offence column is replaced even
    // in that case.
    line.DefenseCallText = c.before;
    WriteCallColumns(*f.session, 2);
    EXPECT_EQ(line.OffenseCallText, FixedText(c.offence, kCallColumnWidth));
    EXPECT_EQ(line.DefenseCallText, FixedText(c.defence, kCallColumnWidth));
  }
}

TEST(WriteAnalysisLines, LinesOfTheOffenceAndTheDefence) {
  SnapFixture f;
  Game& g = f.game();
  ShortSlant(g);
  g.PlayCall = g.CallAtSnap = "MEDIUM";
  g.PassRoute = "LADDER";
  g.PlayActionOption = "Y";
  g.ShotgunOption = "Y";
  g.PassBlockFlags[1] = 1;
  g.PassBlockFlags[2] = 1;
  g.DefenseCall = "DOUBLE";
  g.DefenseStyle = "AGGRESSIVE";
  g.CoverageType = "MAN";
  g.CoverageDepth = "LOOSE";
  g.PassSpread = "OUT";
  g.DefenseLineSlant = "INSIDE";
  g.BlitzerCount = 1;
  g.KeyedPlayer = 5;
  g.DoubledReceivers[3] = 3;
  g.DoubledReceivers[4] = 4;
  // The writer fills the entry after the count: 4 leads to entry 5. The next test leaves the count
  // alone and finds its lines in entry 1.
  g.PlayHistoryCount = 4;
  WriteAnalysisLines(*f.session);

  const auto& off = g.PlayHistoryOffenseLines.at(5);
  const auto& def = g.PlayHistoryDefenseLines.at(5);
  // Only the ending is compared; what precedes the call on this line is not fixed by the test.
  EXPECT_TRUE(off[1].ends_with("    MEDIUM-LADDER")) << off[1];
  EXPECT_EQ(off[2], "Off3");
  // The last number counts the pass block flags, two of them here, instead of naming the backs.
  EXPECT_EQ(off[3], "Play Shot PassBk 2");
  EXPECT_EQ(g.PlayHistoryKind.at(5), 2);
  EXPECT_TRUE(def[1].ends_with("   BASIC / Aggressive")) << def[1];
  EXPECT_EQ(def[2], "Loose-man-out");
  EXPECT_EQ(def[3], "Def Line-inside");
  EXPECT_EQ(def[4], "1 blitzer(s)");
  EXPECT_EQ(def[5], "Dbl-Off3/Off4");
}

TEST(WriteAnalysisLines, RunDirectionOnlyForDirectedRuns) {
  for (const auto& [call, ending] : std::vector<std::pair<std::string, std::string>>{
           {"SWEEP", "SWEEP-R"}, {"DIVE", "DIVE"}, {"QBSNEAK", "QBSNEAK"}}) {
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = g.CallAtSnap = call;
    // Set for all three calls, so DIVE and QBSNEAK show that a direction left in the game is
    // ignored for them.
    g.RunDirection = "R";
    g.PlayKind = 1;
    g.KeyedPlayer = 2;
    WriteAnalysisLines(*f.session);
    EXPECT_TRUE(g.PlayHistoryOffenseLines.at(1)[1].ends_with("    " + ending)) << call;
    EXPECT_EQ(g.PlayHistoryDefenseLines.at(1)[5], "Off2 keyed");
    // The test sets no coverage, so this text comes from the fixture's values; it lacks the spread
    // part seen in "Loose-man-out".
    EXPECT_EQ(g.PlayHistoryDefenseLines.at(1)[2], "Normal-zone");
  }
}

TEST(WriteScoutEntries, BytesOfBothEntriesAndTheLastEntryRewritten) {
  SnapFixture f;
  Game& g = f.game();
  ShortSlant(g);
  g.Down = 3;
  g.YardsToGo = 10;
  g.YardsToGoal = 25;
  g.OffenseFormation = 4;
  g.DefenseFormation = 6;
  g.PassRoute = "FLAT";
  g.DefenseCall = "PASS";
  g.CoverageDepth = "TIGHT";
  g.CoverageType = "MAN";
  g.BlitzerCount = 2;
  g.KeyedPlayer = 1;
  g.DefenseStyle = "CONSERVATIVE";
  // The counts differ by one, yet both sides write entry 150: the defence goes from 149 to 150,
  // while the offence, already at 150, writes over its last entry. Its count still moves on to
  // 151.
  g.GameOffenseScoutCount[1] = 150;
  g.GameDefenseScoutCount[2] = 149;
  WriteScoutEntries(*f.session);

  const ScoutOffensePlay& o = g.GameOffenseScoutLog[1][150];
  EXPECT_EQ(g.GameOffenseScoutCount[1], 151);
  EXPECT_EQ((std::vector<int>{o.Down, o.ToGoBand, o.FieldZone, o.Formation, o.Play, o.Route, o.Direction}),
            (std::vector<int>{3, 4, 2, 4, 22, 5, 0}));
  // Depth and type share one coverage code, TIGHT with MAN giving 5. Focus is 1 for a keyed player
  // with nobody doubled.
  const ScoutDefensePlay& d = g.GameDefenseScoutLog[2][150];
  EXPECT_EQ((std::vector<int>{d.Down, d.ToGoBand, d.FieldZone, d.Formation, d.Call, d.Coverage, d.Blitzers,
                              d.ReceiverFocus, d.Style}),
            (std::vector<int>{3, 4, 2, 6, 3, 5, 2, 1, 2}));
}

TEST(WriteScoutEntries, RunCodesAndCustomCoverage) {
  SnapFixture f;
  Game& g = f.game();
  g.PlayCall = "STRETCH";
  g.PlayKind = 1;
  g.RunDirection = "R";
  // Together with the test above this shows the bands: 10 yards to go is band 4 and 12 is band 5;
  // 25 yards from the goal is zone 2 and 5 yards is zone 3.
  g.YardsToGo = 12;
  g.YardsToGoal = 5;
  g.CoverageType = "CUSTOM";
  g.DoubledReceivers[2] = 2;
  // A double is set as well, and it wins: the focus code is 2, not the 1 of a key alone.
  g.KeyedPlayer = 1;
  WriteScoutEntries(*f.session);
  const ScoutOffensePlay& o = g.GameOffenseScoutLog[1][1];
  EXPECT_EQ((std::vector<int>{o.ToGoBand, o.FieldZone, o.Play, o.Route, o.Direction}),
            (std::vector<int>{5, 3, 9, 0, 2}));
  EXPECT_EQ(g.GameDefenseScoutLog[2][1].Coverage, 7);
  EXPECT_EQ(g.GameDefenseScoutLog[2][1].ReceiverFocus, 2);
}

TEST(CountTendencies, RunPassAndDefenceCounters) {
  SnapFixture f;
  Game& g = f.game();
  // References into the fixture's slots, so they show the totals after each call; nothing is
  // cleared between the two plays.
  const TeamMiscRecord& off = f.slots().SlotTeamMisc[1];
  const TeamMiscRecord& def = f.slots().SlotTeamMisc[2];

  // A run on third and 12 against a blitzing run defence in short man coverage.
  g.PlayCall = "PITCH";
  g.PlayKind = 1;
  g.RunDirection = "L";
  g.Down = 3;
  g.YardsToGo = 12;
  g.DefenseCall = "RUN";
  g.CoverageType = "MAN";
  g.CoverageDepth = "TIGHT";
  g.BlitzerCount = 1;
  g.DefenseLineSlant = "RIGHT";
  g.DefenseStyle = "AGGRESSIVE";
  CountTendencies(*f.session);
  // One call must add to the season's totals and to the game's alike.
  for (int e : {kSeasonElement, kGameElement}) {
    SCOPED_TRACE(e);
    EXPECT_EQ(off.RunPlaysCalled[e], 1);
    EXPECT_EQ(off.RunPlayKinds[e][6], 1);
    EXPECT_EQ(off.RunsLeftRight[e][1], 1);
    // These distance bands are not those of the scouting entries: 12 yards falls in column 4 here
    // and in band 5 there.
    EXPECT_EQ(off.RunCallsBySituation[e][3][4], 1);  // counter (4 - 1) x 3 + 2 = 11
    EXPECT_EQ(def.DefenseOptionsCalled[e][1], 1);
    EXPECT_EQ(def.DefenseOptionsCalled[e][2], 1);
    EXPECT_EQ(def.RunDefenseCalls[e], 1);
    EXPECT_EQ(def.ManCoverageCalls[e], 1);
    EXPECT_EQ(def.ShortCoverageCalls[e], 1);
    EXPECT_EQ(def.RunBlitzCalls[e], 1);
  }

  // A bomb on fourth and 1 (counted as third down) against a key call in deep zone.
  g.PlayCall = "BOMB";
  g.PassRoute = "POST";
  g.PlayKind = 2;
  g.Down = 4;
  g.YardsToGo = 1;
  g.DefenseCall = "KEY";
  g.CoverageType = "ZONE";
  g.CoverageDepth = "LOOSE";
  g.BlitzerCount = 0;
  g.DefenseLineSlant = "NORMAL";
  g.DefenseStyle = "NORMAL";
  CountTendencies(*f.session);
  EXPECT_EQ(off.PassPlaysCalled[kGameElement], 1);
  EXPECT_EQ(off.PassDepths[kGameElement][5], 1);
  EXPECT_EQ(off.PassRoutes[kGameElement][1], 1);
  EXPECT_EQ(off.PassCallsBySituation[kGameElement][3][1], 1);
  EXPECT_EQ(def.BasicDefenseCalls[kGameElement], 1);
  EXPECT_EQ(def.ZoneCoverageCalls[kGameElement], 1);
  EXPECT_EQ(def.DeepCoverageCalls[kGameElement], 1);
  // KEY is counted among the basic calls, and without a blitzer the matching blitz counter stays
  // at 0.
  EXPECT_EQ(def.BasicBlitzCalls[kGameElement], 0);
}

TEST(RecordPlayAtSnap, OpensTheFilmEntryAndLogLine) {
  SnapFixture f;
  Game& g = f.game();
  ShortSlant(g);
  // A value left by an earlier play; recording must set it back to "N" before the new one runs.
  g.FumbleOutcome = "Y";
  // The log's growth is measured from here, so the test does not depend on how many lines the
  // fixture starts with.
  const int32_t lines = g.PlayLogCount;
  RecordPlayAtSnap(*f.session, 2);
  EXPECT_EQ(g.PlayLogCount, lines + 1);
  EXPECT_EQ(g.FilmPlayCount, 1);
  EXPECT_EQ(g.FumbleOutcome, "N");
  EXPECT_EQ(g.GameOffenseScoutCount[1], 1);
  EXPECT_EQ(f.slots().SlotTeamMisc[1].PassPlaysCalled[kGameElement], 1);
}

// The call columns and the scouting entries are written only where somebody reads the play log
// and the scouting logs; an exhibition nobody watches leaves the line's columns empty and its
// scouting logs unmoved, yet the play's facts (doubled receivers, the log and film counts, the
// tallies) are the same whoever reads them.
TEST(RecordPlayAtSnap, ColumnsAndScoutingOnlyWhereThePlayLogIsRead) {
  struct KeptCase {
    const char* name;
    const char* gameType;
    const char* massAutoplay;
    const char* quickPlay;
    bool kept;
  };
  // Each of the first three rows differs from the last in a single field, so each proves that its
  // field alone is enough to keep the log.
  const KeptCase cases[] = {
      {"a watched exhibition", "E", "N", "Y", true},
      {"a league game played en masse (its box file reads the log)", "L", "Y", "Y", true},
      {"an exhibition at the window's pace (its checkpoints read the log)", "E", "Y", "N", true},
      {"an exhibition played en masse", "E", "Y", "Y", false},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    ShortSlant(g);
    g.GameType = c.gameType;
    g.QuickPlayMode = c.quickPlay;
    // This switch belongs to the session, while the game type and the quick mode belong to the
    // game; PlayLogKept needs all three.
    f.session->MassAutoplayRunning = c.massAutoplay;
    g.DefenseCall = "DOUBLE";
    g.DoubledReceivers[2] = 2;
    g.Down = 3;
    g.YardsToGo = 7;
    const int32_t lines = g.PlayLogCount;
    RecordPlayAtSnap(*f.session, 2);

    EXPECT_EQ(PlayLogKept(*f.session), c.kept);
    EXPECT_EQ(g.PlayLogCount, lines + 1);
    EXPECT_EQ(g.FilmPlayCount, 1);
    EXPECT_EQ(g.DoubledReceiverCount, 1);
    EXPECT_EQ(f.slots().SlotTeamMisc[1].PassPlaysCalled[kGameElement], 1);
    const PlayLogLine& line = g.PlayLog[static_cast<size_t>(g.PlayLogCount)];
    if (c.kept) {
      EXPECT_EQ(line.DownDistance, "3  7");
      EXPECT_EQ(line.OffenseCallText, FixedText("S-Slant", kCallColumnWidth));
      EXPECT_EQ(line.DefenseCallText, FixedText("Dbl-Off2", kCallColumnWidth));
      EXPECT_EQ(g.GameOffenseScoutCount[1], 1);
      EXPECT_EQ(g.GameDefenseScoutCount[2], 1);
    } else {
      // Comparing with a default line shows that no field at all was written, although the count
      // has moved on to it.
      EXPECT_EQ(line, PlayLogLine{});
      EXPECT_EQ(g.GameOffenseScoutCount[1], 0);
      EXPECT_EQ(g.GameDefenseScoutCount[2], 0);
    }
  }
}

}  // namespace
}  // namespace huddle::test
