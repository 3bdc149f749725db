// The human offence's call box and its two play lists, built on a game of two demo clubs.

#include "game/offense_call_box.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "common/report_text.h"
#include "offense_call_fixture.h"

namespace huddle {
namespace {

using OffenseCallBox = test::OffenseCallTest;

// The fixture puts the ball 60 yards from the goal, so the box has to write 67 into the game under
// 1973 rules and 77 under 1974 rules. The two years sit on either side of the change.
TEST_F(OffenseCallBox, FieldGoalDistanceByRulesYear) {
  struct Case {
    int rulesYear;
    int added;
  };
  for (const Case c : {Case{1973, 7}, Case{1974, 17}}) {
    s.league.LeagueRules.RulesYear = static_cast<int16_t>(c.rulesYear);
    BuildOffenseCallBox(s);
    EXPECT_EQ(s.game.FieldGoalDistance, 60 + c.added) << c.rulesYear;
  }
}

// The rate is made over attempted, 3 of 4 giving 0.75, but with one attempt or none it stays at
// 0.2. That also keeps a kicker with no attempts out of a division by zero.
TEST_F(OffenseCallBox, AKickerWithOneRealAttemptOrNoneIsRatedAtOneInFive) {
  EXPECT_DOUBLE_EQ(RealFieldGoalRate(0, 0), 0.2);
  EXPECT_DOUBLE_EQ(RealFieldGoalRate(1, 1), 0.2);
  EXPECT_DOUBLE_EQ(RealFieldGoalRate(1, 0), 0.2);
  EXPECT_DOUBLE_EQ(RealFieldGoalRate(4, 3), 0.75);

  // One attempt made or missed is the same to the box: both are rated at 0.2.
  s.game.YardsToGoal = 5;
  // This refers to the kicker's line inside the session, so each write below is what the next
  // build of the box reads.
  StatLine& kicker = Real(s.slots.lineups.FieldGoalKicker[1]);
  kicker.FieldGoalLong = 50;
  kicker.FieldGoalAttempts = 1;
  kicker.FieldGoalsMade = 1;
  const OffenseCallBoxView made = BuildOffenseCallBox(s);
  kicker.FieldGoalsMade = 0;
  const OffenseCallBoxView missed = BuildOffenseCallBox(s);
  ASSERT_TRUE(missed.FieldGoalCaption.has_value());
  EXPECT_EQ(*missed.FieldGoalCaption, *made.FieldGoalCaption);
  kicker.FieldGoalAttempts = 30;
  kicker.FieldGoalsMade = 27;
  const OffenseCallBoxView good = BuildOffenseCallBox(s);
  // The caption and tool tip checked below belong to a positive chance. At zero or less the box
  // disables the button and words the tip differently, as the next test shows.
  ASSERT_GT(s.game.FieldGoalChance, 0);
  EXPECT_TRUE(good.FieldGoalEnabled);
  // Adding 0.5 before the cast rounds to the nearest whole percent: a chance of 0.847 becomes
  // 84.7, then 85.2, and is cut to 85. The same number must stand in the caption and the tool tip.
  const int n = static_cast<int>(100 * s.game.FieldGoalChance + 0.5);
  EXPECT_EQ(*good.FieldGoalCaption, "FG (" + std::to_string(n) + "%)");
  const std::string last(Trim(s.slots.SlotLastNames[1][s.slots.lineups.FieldGoalKicker[1]]));
  EXPECT_EQ(*good.FieldGoalToolTip,
            " " + std::to_string(n) + "% chance of " + last + " making a field goal from here.");
}

// From 99 yards out the chance is zero or below. The button is off, yet a tool tip is still
// supplied to say why.
TEST_F(OffenseCallBox, NoChanceDisablesTheFieldGoal) {
  s.game.YardsToGoal = 99;
  const OffenseCallBoxView view = BuildOffenseCallBox(s);
  EXPECT_LE(s.game.FieldGoalChance, 0);
  EXPECT_FALSE(view.FieldGoalEnabled);
  ASSERT_TRUE(view.FieldGoalToolTip.has_value());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // kicker's name that follows is left unchecked.
  EXPECT_EQ(view.FieldGoalToolTip->rfind(" No chance of ", 0), 0u);
}

// Each distance sits on an edge: the fade is open at 20 and closed at 21, the long passes are
// closed at 19 and open at 20, and the bombs are closed at 29 and open at 30. At 20 yards the fade
// and the long passes are both open.
TEST_F(OffenseCallBox, PlayLabelsByFieldPosition) {
  // Labels 31, 32..37, 38, 39, 44, 45 by yards to goal.
  struct Case {
    int yardsToGoal;
    bool fade, longs, bombs;
  };
  for (const Case c :
       {Case{19, true, false, false}, Case{20, true, true, false}, Case{21, false, true, false},
        Case{29, false, true, false}, Case{30, false, true, true}}) {
    s.game.YardsToGoal = c.yardsToGoal;
    const OffenseCallBoxView view = BuildOffenseCallBox(s);
    EXPECT_EQ(view.LabelEnabled[31], c.fade) << c.yardsToGoal;
    for (int label = 32; label <= 37; ++label) EXPECT_EQ(view.LabelEnabled[label], c.longs) << c.yardsToGoal;
    for (int label : {38, 39, 44, 45}) EXPECT_EQ(view.LabelEnabled[label], c.bombs) << c.yardsToGoal;
    // A sample of labels outside the distance rules, which has to stay open at all five distances.
    for (int label : {0, 1, 16, 30, 40, 47}) EXPECT_TRUE(view.LabelEnabled[label]) << label;
  }
}

TEST_F(OffenseCallBox, DuringAnAudibleTheTrickPlaysAndTheComputerAreOff) {
  s.game.YardsToGoal = 20;  // the long passes open, the bombs 38, 39 and the fade 31 closed
  // State 2 is the audible under way: the panel shows what the defence is doing and the box is
  // restricted. State 1, tried further down, only has the audible ticked, with no panel and the
  // computer's call still on offer.
  s.game.AudibleState = 2;
  s.game.CoverageDepth = "DEEP";
  s.game.BlitzerCount = 2;
  const OffenseCallBoxView view = BuildOffenseCallBox(s);
  for (int label = 0; label < kPlayLabels; ++label) {
    // At 20 yards the fade 31 and the long passes 32 to 37 are open, so distance closes only 38,
    // 39, 44 and 45. The audible itself takes away 6, 14, 15 and everything from 40 up, which
    // includes 44 and 45 anyway.
    const bool off = label == 6 || label == 14 || label == 15 || label >= 40 || label == 38 || label == 39;
    EXPECT_EQ(view.LabelEnabled[static_cast<size_t>(label)], !off) << label;
  }
  EXPECT_FALSE(view.ComputerEnabled) << "also in a game on one machine";
  EXPECT_FALSE(view.AudibleEnabled);
  // These two checks stop the test early, because the lines below index the panel at 3, 5, 7 and
  // 9.
  ASSERT_TRUE(view.AudiblePanelShown);
  ASSERT_EQ(view.AudiblePanelLines.size(), 10u);
  EXPECT_EQ(view.AudiblePanelLines[3], "    Defense Is Showing..");
  // Row 1 is the formation the fixture gives the defence, so the panel names the formation in
  // play.
  EXPECT_EQ(view.AudiblePanelLines[5], "    " + s.tables.DefenseFormationNames[1]);
  EXPECT_EQ(view.AudiblePanelLines[7], " Deep/loose cover depth");
  EXPECT_EQ(view.AudiblePanelLines[9], "    2 blitzer(s)");

  s.game.AudibleState = 1;
  const OffenseCallBoxView asked = BuildOffenseCallBox(s);
  EXPECT_TRUE(asked.ComputerEnabled);
  EXPECT_TRUE(asked.AudibleChecked);
  EXPECT_FALSE(asked.AudiblePanelShown);
  // Only the network flag changes here. The audible state is still 1, which has just been shown to
  // leave the computer's call available.
  s.game.NetHost = "Y";
  EXPECT_FALSE(BuildOffenseCallBox(s).ComputerEnabled) << "a network game never lets the computer call";
}

// A two-point try goes by the play phase alone: the kicks, the computer's call and the audible all
// go away, and the field-goal caption is left without a value instead of holding an old estimate.
TEST_F(OffenseCallBox, ATwoPointTryOffersOnlyPlays) {
  // With the audible rule switched on, a hidden audible control can be put down to the try and not
  // to the league's rules.
  s.league.LeagueRules.Audibles = 1;
  s.game.PlayPhase = "EXTRAPOINTOFFENSE";
  s.game.YardsToGoal = 2;
  const OffenseCallBoxView view = BuildOffenseCallBox(s);
  EXPECT_FALSE(view.FieldGoalEnabled);
  EXPECT_FALSE(view.FieldGoalCaption.has_value()) << "no field-goal estimate on a try";
  EXPECT_FALSE(view.PuntEnabled);
  EXPECT_FALSE(view.ComputerEnabled);
  EXPECT_FALSE(view.AudibleVisible);
}

// Two limits meet here, the team's remaining audibles and the quarterback's rating less those he
// has called. With rating 2 and one called he has one left, and the caption shows the team's 3,
// not his 1. With two called he has none, so the caption drops to 0 and the button goes off
// although the team still has 3.
TEST_F(OffenseCallBox, AQuarterbackWhoUsedHisAudibleRatingHasNoneLeft) {
  s.league.LeagueRules.Audibles = 1;
  s.game.AudiblesLeft[1] = 3;
  // Slot 6 of the formation is the quarterback, here and in the tests below.
  const int32_t qb = Player(6);
  s.slots.SlotPlayers[1][qb].AudibleRating = 2;
  s.slots.SlotGamePassAnalysis[1][qb].AudiblesCalled = 1;
  OffenseCallBoxView view = BuildOffenseCallBox(s);
  EXPECT_TRUE(view.AudibleVisible);
  EXPECT_EQ(view.AudibleCaption, "Audible(3)");
  EXPECT_TRUE(view.AudibleEnabled);
  s.slots.SlotGamePassAnalysis[1][qb].AudiblesCalled = 2;
  view = BuildOffenseCallBox(s);
  EXPECT_EQ(view.AudibleCaption, "Audible(0)");
  EXPECT_FALSE(view.AudibleEnabled);
}

// Ten letters are too many for the label to add the position, so that name stands alone and plain.
// Nine letters leave room for it, and the label is bold. The two names sit on either side of that
// limit.
TEST_F(OffenseCallBox, PlayerLabelsShowLongNamesAloneAndNotBold) {
  s.slots.SlotLastNames[1][Player(1)] = "Abcdefghij";
  s.slots.SlotLastNames[1][Player(2)] = "Abcdefghi";
  s.slots.SlotFirstNames[1][Player(2)] = "Al";
  s.slots.SlotRunAdjust[1][Player(2)] = -2.5;
  s.slots.SlotCatchAdjust[1][Player(2)] = -12;
  const OffenseCallBoxView view = BuildOffenseCallBox(s);
  EXPECT_EQ(view.Players[1].Caption, "Abcdefghij");
  EXPECT_FALSE(view.Players[1].Bold);
  EXPECT_EQ(view.Players[2].Caption, "Abcdefghi " + SlotPosition(2));
  EXPECT_TRUE(view.Players[2].Bold);
  // The tool tip uses the full name whatever the label had room for, and writes both adjustments
  // with one decimal, so -12 appears as -12.0.
  EXPECT_EQ(view.Players[2].ToolTip, "Call plays for Al Abcdefghi. Keyed:-2.5  Doubled:-12.0");
  EXPECT_EQ(view.ForeColor, s.slots.SlotTeamMisc[1].HomeForeColor);
  EXPECT_EQ(view.BackColor, s.slots.SlotTeamMisc[1].HomeBackColor);
}

// Building the box copies the defence's call, coverage, depth and formation into separate fields,
// because the estimates shown to the offence may alter the live ones. The commit later restores
// the defence from those copies.
TEST_F(OffenseCallBox, TheBoxHoldsTheDefenceAndTheOpponentListsShowIt) {
  s.game.DefenseCall = "PASS";
  s.game.CoverageType = "MAN";
  s.game.CoverageDepth = "TIGHT";
  s.game.DefenseFormation = 3;
  s.game.ShownDefenseCall = "PREVENT";
  s.game.ShownCoverage = "MAN";
  s.game.ShownLinePlay = "LEFT";
  s.game.SpecialFormation = 2;
  const OffenseCallBoxView view = BuildOffenseCallBox(s);
  EXPECT_EQ(s.game.HeldDefenseCall, "PASS");
  EXPECT_EQ(s.game.HeldCoverageType, "MAN");
  EXPECT_EQ(s.game.HeldCoverageDepth, "TIGHT");
  EXPECT_EQ(s.game.ShownDefenseFormation, 3);
  // The box leaves estimate mode switched on; a committed call sets it back to 0.
  EXPECT_EQ(s.game.EstimateMode, 1);
  const OpponentLists& o = view.Opponent;
  EXPECT_EQ(o.Formations.size(), 15u);
  // The list counts from 0 and the formations from 1, so formation 3 is selected as entry 2.
  EXPECT_EQ(o.FormationSelected, 2);
  EXPECT_EQ(o.CallSelected, 3);
  EXPECT_EQ(o.CoverageSelected, 3);
  EXPECT_EQ(o.LinePlaySelected, 3);
  const int linemen = s.tables.FormationLinemen[3];
  // The list has "None" and then one entry for each of the eleven defenders who is not a lineman.
  // A formation with four linemen gives 1 + 11 - 4 = 8 entries.
  ASSERT_EQ(o.Blitzers.size(), static_cast<size_t>(1 + 11 - linemen));
  EXPECT_EQ(o.Blitzers[0], "None");
  // The first possible blitzer is the slot right after the linemen. Mind the index order: the
  // lineup goes by side, formation, slot, while the position table used below goes by slot, then
  // formation.
  const int32_t first = s.slots.lineups.DefenseLineup[2][3][linemen + 1];
  EXPECT_EQ(o.Blitzers[1], std::string(Trim(s.tables.DefenseSlotPositions[linemen + 1][3])) + " " +
                               std::string(Trim(s.slots.SlotLastNames[2][first])));
  EXPECT_EQ(view.SpecialFormationSelected, 2);
  EXPECT_EQ(view.SpecialFormations[1], " I-Formation");
}

// ---- The play list of one play ----------------------------------------------------------

struct LabelCase {
  int label;
  // Compared with the label's caption in capitals, once its two-digit code is cut off.
  const char* keyWord;
  // The value that filling the play list must leave in the game's PlayCall.
  const char* call;
  const char* detail;  // direction of a run, route of a pass
  const char* longName;
};

// One row for each of the labels 0 to 46. Label 47, the trick pass, is missing because its call
// depends on the player chosen, and it has its own test. Rows 0 to 15 and 40 to 42 are runs; the
// others are passes. An empty detail means the direction or route has to end up blank.
constexpr LabelCase kLabels[] = {
    {0, "DRAW", "DRAW", "", "Draw"},
    {1, "DIVE", "DIVE", "", "Dive"},
    {2, "TRAP-L", "TRAP", "L", "Trap-Left"},
    {3, "TRAP-R", "TRAP", "R", "Trap-Right"},
    {4, "OFF TKLE-L", "OFFTACKLE", "L", "Off Tackle-Left"},
    {5, "OFF TKLE-R", "OFFTACKLE", "R", "Off Tackle-Right"},
    {6, "FAKE REV", "FAKEREVERSE", "", "Fake Reverse-Strong"},
    {7, "OVER TOP", "OVERTOP", "", "Over The Top Dive"},
    {8, "SWEEP-L", "SWEEP", "L", "Sweep-Left"},
    {9, "SWEEP-R", "SWEEP", "R", "Sweep-Right"},
    {10, "PITCH-L", "PITCH", "L", "Pitch-Left"},
    {11, "PITCH-R", "PITCH", "R", "Pitch-Right"},
    {12, "STRETCH", "STRETCH", "L", "Stretch-Strong"},  // the strong side is "L" below
    {13, "QUICK", "QUICK", "R", "Quick Pitch-Weak"},
    {14, "END ARND", "ENDAROUND", "", "End Around"},
    {15, "REVERSE", "REVERSE", "", "Reverse"},
    {16, "SHO-CROSS", "SHORT", "CROSS", "Short-Cross"},
    {17, "SHO-SLANT", "SHORT", "SLANT", "Short-Slant"},
    {18, "SHO-HITCH", "SHORT", "HITCH", "Short-Hitch"},
    {19, "SHO-OUT", "SHORT", "OUT", "Short-Out"},
    {20, "SHO-FLAT", "SHORT", "FLAT", "Short-Flat"},
    {21, "SHO-QUICK", "SHORT", "QUICK", "Short-Quick"},
    {22, "SCREEN", "SCREEN", "", "Screen"},
    {23, "SHOVEL", "SHORT", "SHOVEL", "Shovel Pass"},
    {24, "MED-CROSS", "MEDIUM", "CROSS", "Medium-Cross"},
    {25, "MED-SLANT", "MEDIUM", "SLANT", "Medium-Slant"},
    {26, "MED-HITCH", "MEDIUM", "HITCH", "Medium-Hitch"},
    {27, "MED-OUT", "MEDIUM", "OUT", "Medium-Out"},
    {28, "MED-FLY", "MEDIUM", "FLY", "Medium-Fly"},
    {29, "MED-SEAM", "MEDIUM", "SEAM", "Medium-Seam Pass"},
    {30, "MED-ISO", "MEDIUM", "ISOLATE", "Medium-Isolation Pass"},
    {31, "MED-FADE", "MEDIUM", "FADE", "Medium-Fade"},
    {32, "LNG-CROSS", "LONG", "CROSS", "Long-Cross"},
    {33, "LNG-SLANT", "LONG", "SLANT", "Long-Slant"},
    {34, "LNG-HITCH", "LONG", "HITCH", "Long-Hitch"},
    {35, "LNG-OUT", "LONG", "OUT", "Long-Out"},
    {36, "LNG-FLY", "LONG", "FLY", "Long-Fly"},
    {37, "L-SLANT/GO", "LONG", "SLUGO", "Long-Slant And Go"},
    {38, "BMB-POST", "BOMB", "POST", "Bomb-Post"},
    {39, "BMB-FLY", "BOMB", "FLY", "Bomb-Fly"},
    {40, "DBLE REV", "DOUBLEREV", "", "Double Reverse"},
    {41, "DIR SNAP", "DIRECTSNAP", "", "Direct Snap"},
    {42, "STATUE", "DELAYDRAW", "", "Statue Of Liberty - Delayed Draw"},
    {43, "HOOK/LAD", "HOOK&LAD", "", "Hook And Ladder Pass"},
    {44, "FLEA FLKR", "FLEAFLKR", "", "Flea Flicker Pass"},
    {45, "HAIL MARY", "HAILMARY", "", "Hail Mary Pass"},
    {46, "REV FLKR", "REVERSEFLEAFLKR", "", "Reverse Flea Flicker"},
};

// Filling a play list does more than return text: it also writes the call, its direction or route
// and the ball carrier into the game. Both results are checked for every row of the table.
TEST_F(OffenseCallBox, EveryPlayLabelListsItsCallForAllSixPlayers) {
  s.game.StrongSide = "L";
  for (const LabelCase& c : kLabels) {
    SCOPED_TRACE(c.label);
    const std::string caption = PlayLabelCaption(c.label);
    // Trimming removes the leading blank and the substring skips two digits and a space, so " 23
    // Pitch-L" is compared as "PITCH-L".
    EXPECT_EQ(UpperCase(Trim(caption)).substr(3), c.keyWord) << "the key word is the caption after its code";
    // The question marks are values no play uses. A fill that left the direction or route
    // untouched would be caught, even where an empty text is expected.
    s.game.RunDirection = "?";
    s.game.PassRoute = "?";
    const PlayListView view = FillOffensePlayList(s, c.label);
    const bool run = IsRunLabel(c.label);
    EXPECT_EQ(run, (c.label <= 15 || (c.label >= 40 && c.label <= 42)));
    EXPECT_EQ(view.Title, c.longName);
    EXPECT_EQ(s.game.PlayCall, c.call);
    EXPECT_EQ(run ? s.game.RunDirection : s.game.PassRoute, c.detail);
    // The lines run over slots 1 to 6, and the carrier is left standing at the last of them.
    EXPECT_EQ(s.game.BallCarrierSlot, 6);
    ASSERT_EQ(view.Lines.size(), 6u);
    EXPECT_EQ(view.Details.size(), 6u);
    EXPECT_EQ(view.Header, std::string(14, ' ') + (run ? "Gain  1st   Ave  Long" : "Comp   Ave  Int   Td "));
    for (int k = 1; k <= 6; ++k) {
      const std::string name = FixedText(Trim(s.slots.SlotLastNames[1][Player(k)]), 10);
      // A line opens with the slot digit, a blank, the name cut or padded to ten characters and
      // another blank. Those 13 columns come before the figures, which is why other tests read
      // from column 13.
      EXPECT_EQ(view.Lines[static_cast<size_t>(k - 1)].substr(0, 13), std::to_string(k) + " " + name + " ");
    }
  }
  EXPECT_EQ(OffensePlayOfLabel(8).KeyWord, "SWEEP-L") << "\" 21 Sweep-L\"";
  // Stretch goes to the strong side and the quick pitch to the weak side, so turning the strong
  // side from left to right must swap both directions.
  s.game.StrongSide = "R";
  FillOffensePlayList(s, 12);
  EXPECT_EQ(s.game.RunDirection, "R");
  FillOffensePlayList(s, 13);
  EXPECT_EQ(s.game.RunDirection, "L");
}

// Here the picked line chooses a passer instead of a receiver. The call name follows from the
// passer's position in the formation, so a "WR" gives "WRPASS", and any position other than RB, WR
// or TE gives "PASSTOQB".
TEST_F(OffenseCallBox, TheTrickPassMakesEachPlayerThePasser) {
  const PlayListView view = FillOffensePlayList(s, 47);
  EXPECT_EQ(view.Title, "Trick Pass - Choose Passer");
  EXPECT_EQ(view.Lines.size(), 6u);
  for (int slot = 1; slot <= 6; ++slot) {
    SCOPED_TRACE(slot);
    s.game.BallCarrier = Player(slot);
    // Passer and route start with wrong values, so the test passes only if the call writes the one
    // and clears the other.
    s.game.Passer = 0;
    s.game.PassRoute = "OUT";
    SetPlayLabelCall(s, 47, slot);
    EXPECT_EQ(s.game.Passer, Player(slot));
    EXPECT_EQ(s.game.PassRoute, "");
    const std::string position = SlotPosition(slot);
    const std::string expected = position == "RB"   ? "RBPASS"
                                 : position == "WR" ? "WRPASS"
                                 : position == "TE" ? "TEPASS"
                                                    : "PASSTOQB";
    EXPECT_EQ(s.game.PlayCall, expected);
  }
}

// With the analysis off the list has no column header, and each line carries its own captions with
// the player's real season figures.
TEST_F(OffenseCallBox, WithoutAnalysisThePlayListShowsRealSeasons) {
  s.league.LeagueRules.PrePlayAnalysis = 0;
  const int wr = SlotOf("WR");
  // The lookup returns 0 when the formation has no such position. The test must stop then, since
  // the slot less one is used as a line index.
  ASSERT_GT(wr, 0);
  const int32_t receiver = Player(wr);
  s.slots.SlotRatings[1][receiver].Receiving = 11;
  // With no receptions the average has to print as 0.0 without dividing by zero. The rating of 11
  // is what the line shows as "Rec 10+".
  Real(receiver).Receptions = 0;
  Real(receiver).ReceivingYards = 0;
  Real(receiver).ReceivingLong = 0;
  PlayListView view = FillOffensePlayList(s, 16);  // " 31 Sho-Cross"
  EXPECT_TRUE(view.Header.empty());
  EXPECT_EQ(view.Lines[static_cast<size_t>(wr - 1)].substr(13), "Rec 10+ Ave  0.0  Lg  0");

  const int rb = SlotOf("RB");
  ASSERT_GT(rb, 0);
  view = FillOffensePlayList(s, 28);  // " 45 Med-Fly": a back cannot run it
  EXPECT_EQ(view.Lines[static_cast<size_t>(rb - 1)].substr(13, 1), "-")
      << view.Lines[static_cast<size_t>(rb - 1)];

  StatLine& back = Real(Player(rb));
  back.RushAttempts = 10;
  back.RushYards = 45;
  back.RushLong = 12;
  back.Fumbles = 1;
  view = FillOffensePlayList(s, 1);  // " 12 Dive"
  // The average is yards over attempts, 45 / 10 = 4.5.
  EXPECT_EQ(view.Lines[static_cast<size_t>(rb - 1)].substr(13), "Ave  4.5  Lg 12  Fmb  1");
}

// The box is centred under its label and then kept inside the frame. Centre 3000 with width 4000
// gives 3000 - 2000 = 1000; centre 500 would give -1500 and becomes 1. Centre 8000 ends exactly at
// the frame's edge and stays at 6000, while 9000 would run over and is set to 10000 - 4000 - 100 =
// 5900.
TEST_F(OffenseCallBox, PlayBoxPlacement) {
  struct Case {
    int centre, width, frame, left;
  };
  for (const Case c : {Case{500, 4000, 10000, 1}, Case{3000, 4000, 10000, 1000},
                       Case{9000, 4000, 10000, 5900}, Case{8000, 4000, 10000, 6000}})
    EXPECT_EQ(PlayBoxLeft(c.centre, c.width, c.frame), c.left) << c.centre;
  // Slots 1 and 6 have fixed places at the left and right of the frame. Those between are centred,
  // with 45 as the least left edge: 1000 - 2000 is negative and becomes 45, while 5000 - 2000 =
  // 3000 stands.
  EXPECT_EQ(PlayerBoxLeft(1, 3000, 4000, 10000), 15);
  EXPECT_EQ(PlayerBoxLeft(6, 3000, 4000, 10000), 10000 - 4000 - 45);
  EXPECT_EQ(PlayerBoxLeft(2, 1000, 4000, 10000), 45);
  EXPECT_EQ(PlayerBoxLeft(3, 5000, 4000, 10000), 3000);
}

// ---- The play list of one player ---------------------------------------------------------

std::vector<std::string> Labels(const PlayListView& view) {
  std::vector<std::string> labels;
  // The label takes up the first 11 columns, so "Intentional Delay" comes out as "Intentional".
  // Each line yields one label in the same order, which lets callers use a label's position as a
  // line index.
  for (const std::string& line : view.Lines) labels.push_back(std::string(Trim(line.substr(0, 11))));
  return labels;
}

// Whole labels are compared, so looking for "Long" does not find "Long-Slant". The tests for the
// short and the expanded list depend on that.
bool Has(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// The list has a short form with one line per pass depth and an expanded form with one line per
// route. Both must open and close the long passes and bombs at the same distances.
TEST_F(OffenseCallBox, ReceiversGetLongAndBombPassesByFieldPosition) {
  s.game.PickedPlayerSlot = SlotOf("WR");
  ASSERT_GT(s.game.PickedPlayerSlot, 0);
  struct Case {
    int yardsToGoal;
    uint8_t expanded;
    bool longs, bombs;
  };
  for (const Case c : {Case{19, 0, false, false}, Case{29, 0, true, false}, Case{30, 0, true, true},
                       Case{19, 1, false, false}, Case{29, 1, true, false}, Case{30, 1, true, true}}) {
    // Distance and list form are joined into one number for the trace: 191 means 19 yards with the
    // expanded list.
    SCOPED_TRACE(c.yardsToGoal * 10 + c.expanded);
    s.game.YardsToGoal = c.yardsToGoal;
    s.setup.ProgramSetup.ExpandedPlayList = c.expanded;
    const PlayListView view = FillPlayerPlayList(s);
    const std::vector<std::string> labels = Labels(view);
    EXPECT_EQ(view.ExpandedMark, c.expanded ? "-" : "+");
    EXPECT_EQ(Has(labels, c.expanded ? "Long-Slant" : "Long"), c.longs);
    EXPECT_EQ(Has(labels, c.expanded ? "Bomb-Fly" : "Bomb"), c.bombs);
    EXPECT_TRUE(Has(labels, c.expanded ? "Sho-Cross" : "Screen"));
    EXPECT_EQ(view.Header, std::string(12, ' ') + "Comp   Ave  Int   Td  ");
  }
}

TEST_F(OffenseCallBox, TheQuarterbacksListEndsWithTheKicksAndTheSafety) {
  s.game.PickedPlayerSlot = 6;
  const int32_t qb = Player(6);
  Real(qb).Punts = 0;
  s.game.ClockWasStopped = "N";
  // Eighty yards to go is the nearest distance at which the safety is offered; at 79, tried below,
  // it is gone.
  s.game.YardsToGoal = 80;
  PlayListView view = FillPlayerPlayList(s);
  std::vector<std::string> labels = Labels(view);
  EXPECT_EQ(labels.front(), "Draw");
  EXPECT_TRUE(Has(labels, "Take Safety"));
  // The quick kick stands just before the last line because the delay is listed while the clock
  // runs. Without the delay these positions would shift.
  EXPECT_EQ(view.Lines[labels.size() - 2].substr(0, 19), "Quick Kick         ");
  EXPECT_EQ(view.Lines.back(), "Intentional Delay");
  EXPECT_EQ(view.Header, std::string(12, ' ') + "Gain  1st   Ave   Long");
  const std::string fromNone = view.Lines[labels.size() - 2];

  // Without punts he is estimated from an average of 30.
  Real(qb).Punts = 10;
  Real(qb).PuntYards = 300;
  view = FillPlayerPlayList(s);
  EXPECT_EQ(view.Lines[view.Lines.size() - 2], fromNone);

  s.game.YardsToGoal = 79;
  s.game.ClockWasStopped = "Y";
  labels = Labels(FillPlayerPlayList(s));
  EXPECT_FALSE(Has(labels, "Take Safety"));
  EXPECT_FALSE(Has(labels, "Intentional"));
}

// The same player is listed twice, first as a back with runs such as the trap, then with the
// receivers' passes and their column header once he is marked as split wide.
TEST_F(OffenseCallBox, ABackSplitWideGetsTheReceiversList) {
  const int rb = SlotOf("RB");
  ASSERT_GT(rb, 0);
  s.game.PickedPlayerSlot = rb;
  std::vector<std::string> labels = Labels(FillPlayerPlayList(s));
  EXPECT_TRUE(Has(labels, "Trap"));
  // The flag and the player are set in the same entry, 2, so that the flag refers to this back.
  s.game.SplitWideBackFlag[2] = 1;
  s.game.SplitWideBackPlayer[2] = Player(rb);
  const PlayListView view = FillPlayerPlayList(s);
  labels = Labels(view);
  EXPECT_FALSE(Has(labels, "Trap"));
  EXPECT_TRUE(Has(labels, "Medium"));
  EXPECT_EQ(view.Header, std::string(12, ' ') + "Comp   Ave  Int   Td  ");
}

TEST_F(OffenseCallBox, TheFumbleHelpAndTheSeasonLine) {
  const int rb = SlotOf("RB");
  s.game.PickedPlayerSlot = rb;
  StatLine& back = Real(Player(rb));
  back.RushAttempts = 100;
  back.RushYards = 420;
  back.RushLong = 33;
  back.RushTouchdowns = 4;
  const PlayListView view = FillPlayerPlayList(s);
  EXPECT_EQ(view.HelpText, "Fumble " + FormatNumber(s.game.FumbleChancePct, "##0.0") + "%");
  // The check above formats the game's own value in the same way, so it would not notice a wrong
  // pattern. This one separately demands a digit before the point and one decimal.
  EXPECT_TRUE(std::regex_match(view.HelpText, std::regex("Fumble \\d+\\.\\d%")));
  // The season line ignores the play being estimated: 420 yards in 100 attempts give the 4.2.
  EXPECT_EQ(view.BottomText, "Rushing: 100/420    4.2  Long 33    Td 4");
  EXPECT_EQ(s.game.BallCarrier, Player(rb));
  EXPECT_EQ(s.game.Passer, Player(6));
  const std::string& pass = view.Lines.back();
  EXPECT_EQ(pass.substr(0, 18), "Short        Comp ") << pass;
}

// The file's size decides what happens to a photo. Below 20 bytes it is deleted, from 20 to 50
// bytes it is kept but not shown, and from 51 bytes it is shown. Whenever no photo appears, the
// uniform number takes its place.
TEST_F(OffenseCallBox, PhotosBySize) {
  s.league.LeagueRules.PrePlayAnalysis = 0;
  const int wr = SlotOf("WR");
  s.game.PickedPlayerSlot = wr;
  const int32_t p = Player(wr);
  s.slots.SlotPlayers[1][p].UniformNumber = 81;
  const std::filesystem::path folder = s.setup.ProgramFolder / "PlayerPhotos";
  std::filesystem::create_directories(folder);
  struct Case {
    size_t bytes;
    bool kept, shown;
  };
  for (const Case c :
       {Case{19, false, false}, Case{20, true, false}, Case{50, true, false}, Case{51, true, true}}) {
    SCOPED_TRACE(c.bytes);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the list is built. It is written anew on every pass, since the 19-byte case deletes
    // it.
    std::ofstream(folder / "photo.jpg", std::ios::binary) << std::string(c.bytes, 'x');
    // Padding the name to 40 characters gives it trailing blanks, which must not stop the file
    // from being found.
    s.slots.SlotRatings[1][p].PhotoFile = FixedText("photo.jpg", 40);
    const PlayListView view = FillPlayerPlayList(s);
    EXPECT_TRUE(view.PhotoPanelShown);
    EXPECT_EQ(std::filesystem::exists(folder / "photo.jpg"), c.kept);
    EXPECT_EQ(view.Photo.has_value(), c.shown);
    EXPECT_EQ(view.NumberText, c.shown ? "" : "81");
    EXPECT_EQ(view.PanelLines.front(), "     Rush   Rec");
  }
  // At 100 bytes this file is large enough to be shown. What keeps it out is its name, which leads
  // from the photo folder to the folder above.
  std::ofstream(dir.Path() / "program" / "x.jpg", std::ios::binary) << std::string(100, 'x');
  s.slots.SlotRatings[1][p].PhotoFile = FixedText("../x.jpg", 40);
  const PlayListView outside = FillPlayerPlayList(s);
  EXPECT_FALSE(outside.Photo.has_value());
  EXPECT_EQ(outside.NumberText, "81");
}

// ---- Nothing else of the game changes -----------------------------------------------------

TEST_F(OffenseCallBox, BuildingLeavesTheGameAsItWasButForTheCallVariables) {
  s.game.YardsToGoal = 85;
  s.game.DefenseCall = "RUN";
  // Takes a copy of the game, runs the build, then copies the fields that may change from the
  // result into that copy. Comparing the two whole games afterwards catches a change to any other
  // field that the comparison covers. A new field written by a build has to be added to the
  // matching list below.
  auto unchanged = [&](const char* what, const std::function<void(Game&, const Game&)>& keep,
                       const std::function<void()>& build) {
    SCOPED_TRACE(what);
    const Game before = s.game;
    // Reseeding before the build and comparing the next draw with a fresh generator of the same
    // seed shows whether the build drew: one draw would move the sequence on.
    s.dice->Reseed(99);
    build();
    Game expected = before;
    keep(expected, s.game);
    EXPECT_TRUE(expected == s.game);
    RandomDice same(99);
    EXPECT_EQ(s.dice->Uniform(), same.Uniform()) << "no draw of the game's dice";
  };
  // The fields that both lists may write while they estimate a play for each line.
  auto callVariables = [](Game& e, const Game& g) {
    e.PlayCall = g.PlayCall;
    e.PassRoute = g.PassRoute;
    e.RunDirection = g.RunDirection;
    e.BallCarrier = g.BallCarrier;
    e.BallCarrierSlot = g.BallCarrierSlot;
    e.Passer = g.Passer;
    e.PlayerRushAverage = g.PlayerRushAverage;
    e.ResultColumnText = g.ResultColumnText;
    e.CompletionChance = g.CompletionChance;
    e.EstimatedYardsPerCatch = g.EstimatedYardsPerCatch;
    e.PlayListDetail = g.PlayListDetail;
    e.PlayListCount = g.PlayListCount;
    e.TeamSlot = g.TeamSlot;
    e.EstimateMode = g.EstimateMode;
  };
  unchanged(
      "box",
      [](Game& e, const Game& g) {
        e.ShownDefenseFormation = g.ShownDefenseFormation;
        e.HeldDefenseCall = g.HeldDefenseCall;
        e.HeldCoverageType = g.HeldCoverageType;
        e.HeldCoverageDepth = g.HeldCoverageDepth;
        e.TeamSlot = g.TeamSlot;
        e.FieldGoalDistance = g.FieldGoalDistance;
        e.FieldGoalDefense = g.FieldGoalDefense;
        e.FieldGoalChance = g.FieldGoalChance;
        e.FieldGoalOutcome = g.FieldGoalOutcome;
        e.BoxForeColor = g.BoxForeColor;
        e.BoxBackColor = g.BoxBackColor;
        e.EstimateMode = g.EstimateMode;
      },
      [&] { BuildOffenseCallBox(s); });
  // The sample takes two runs, a screen, a bomb, the hook and ladder and the trick pass, so that
  // different kinds of call are covered.
  for (int label : {0, 12, 22, 38, 43, 47})
    unchanged("play list", callVariables, [&] { FillOffensePlayList(s, label); });
  for (int slot = 1; slot <= 6; ++slot) {
    // The slot is set before the copy of the game is taken, so it does not count as a change made
    // by the build.
    s.game.PickedPlayerSlot = slot;
    unchanged(
        "player list",
        [&](Game& e, const Game& g) {
          // The player list may change two fields more than the play list, the kick distance and
          // the fumble chance.
          callVariables(e, g);
          e.KickDistance = g.KickDistance;
          e.FumbleChancePct = g.FumbleChancePct;
        },
        [&] { FillPlayerPlayList(s); });
  }
}

}  // namespace
}  // namespace huddle
