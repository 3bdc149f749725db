/*
 * Drives the defensive call box with clicks and list picks, then checks the game fields, the lists
 * and the messages that result. A test sets the formation and coverage, fills the option lists,
 * builds the box from them, and only then clicks. Most picks write to the box and the game
 * together, so the checks read both. A commit goes through a desk, which joins the session and box
 * to a recording turn and an engine, and succeeds only when the turn allows it and no play is
 * being shown. Cases in a table each get a fresh game, because a pick changes what later picks may
 * do.
 */
#include "game/defense_box.h"

#include <gtest/gtest.h>

#include <string>

#include "call_turn_fake.h"
#include "common/fixed_text.h"
#include "driver_fixture.h"

namespace huddle {
namespace {

using test::RecordingTurn;

// Side 1 on offence, side 2's human defence to call; players 1..11 stand in slots 1..11 of every
// formation. The defenders carry the positions of the 4-3's slots; every player covers and
// catches at 5 unless a case changes it.
struct DefenseGame : test::DriverGame {
  DefenseGame() {
    Humans("H", "H");
    Waits("DEFENSE");
    g.GameInProgress = "Y";
    g.CoverageType = "ZONE";
    // With 1 the key and double lists carry the analysis headers; the header test sets 0 to get
    // the real averages instead.
    session->league.LeagueRules.PrePlayAnalysis = 1;
    // The trailing spaces are deliberate: the box title must come out as "Brackwater Defense" with
    // a single space.
    slots.SlotTeams[2].City = "Brackwater     ";
    const char* positions[] = {"", "DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (size_t p = 1; p <= 11; ++p) {
      slots.SlotLastNames[1][p] = "Off" + std::to_string(p);
      slots.SlotLastNames[2][p] = "Def" + std::to_string(p);
      slots.SlotPlayers[2][p].DefensePosition = positions[p];
      slots.SlotPlayers[2][p].ShortName = "D. Def" + std::to_string(p);
      // This is above the 3 points a defender needs to double cover, so ratings limit the doubles
      // only where a test lowers them.
      slots.SlotRatings[2][p].PassDefense = 5;
      // The rush rating differs from player to player, so the last number of a blitz line shows
      // whose rating was read: player 11 gets 11 % 10 = 1.
      slots.SlotRatings[2][p].PassRush = static_cast<uint8_t>(p % 10);
      slots.SlotRatings[1][p].Receiving = 5;
    }
  }
  // Formation and coverage have to be in the game before the two calls, because the lists and
  // their enabled state are worked out from them. Anything else the box reads while it is built,
  // such as the phase or audible state, must be set before this too.
  void Build(int formation, const char* coverage = "ZONE") {
    g.DefenseFormation = formation;
    g.CoverageType = coverage;
    FillDefenseOptions(*session, box);
    BuildDefenseCallBox(*session, box);
  }
  // Tests change the turn and the engine after taking a desk and expect the desk to notice, so it
  // works on this game's own objects and the game must outlive it.
  DefenseDesk Desk() { return DefenseDesk{*session, box, turn, engine, false}; }
  // Text and title are joined so that one comparison covers both, along with the number and order
  // of the messages.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const ShownMessage& m : session->quietMessages.shown) texts.push_back(m.text + " | " + m.title);
    return texts;
  }

  DefenseBox box;
  RecordingTurn turn;
};

TEST(DefenseCalls, LegalityByDefensiveBacks) {
  // The refusals are kept in named strings because the table below stores only pointers into them;
  // they have to live as long as the table.
  const std::string run =
      "You may not call a RUN defense with 5 or more defensive backs! | Illegal Play Call!";
  const std::string pass =
      "You may not call a PASS defense with fewer than 4 defensive backs! | Illegal Play Call!";
  const std::string goal =
      "You may not call a GOAL LINE defense with 5 or more defensive backs! | Illegal Play Call!";
  struct Case {
    int formation;  // 1: 4-3 with 4 backs, 7: dime with 6, 10: 5-3 with 3
    int call;
    const char* refusal;  // nullptr: legal
  };
  // RUN and GOALLINE fail with the dime's 6 backs, PASS and PREVENT with the 5-3's 3, and BASIC
  // passes everywhere. The 4-3's 4 backs allow all five calls. PREVENT shares the PASS text.
  const Case cases[] = {
      {1, 1, nullptr},       {1, 2, nullptr},       {1, 3, nullptr},     {1, 4, nullptr},
      {1, 5, nullptr},       {7, 1, nullptr},       {7, 2, run.c_str()}, {7, 3, nullptr},
      {7, 4, nullptr},       {7, 5, goal.c_str()},  {10, 1, nullptr},    {10, 2, nullptr},
      {10, 3, pass.c_str()}, {10, 4, pass.c_str()}, {10, 5, nullptr},
  };
  const char* calls[] = {"", "BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};
  for (const Case& c : cases) {
    SCOPED_TRACE("formation " + std::to_string(c.formation) + " call " + std::to_string(c.call));
    DefenseGame t;
    t.Build(c.formation);
    // A known call is set first, so the refused cases can show that it was left alone.
    t.g.DefenseCall = "BASIC";
    EXPECT_EQ(ApplyDefenseCall(*t.session, t.box, c.call, false), c.refusal == nullptr);
    if (c.refusal == nullptr) {
      EXPECT_EQ(t.g.DefenseCall, calls[c.call]);
      EXPECT_TRUE(t.Shown().empty());
    } else {
      EXPECT_EQ(t.g.DefenseCall, "BASIC");
      EXPECT_EQ(t.Shown(), std::vector<std::string>{c.refusal});
    }
  }
}

TEST(DefenseCalls, PreventAndGoalLineSetTheCoverageAndClearTheBlitz) {
  DefenseGame t;
  t.Build(1, "MAN");
  // Entry 0 is slot 5 in the 4-3, which is why BlitzFlag[5] is checked below. The blitz must be on
  // first, or its clearing would prove nothing.
  ClickBlitz(*t.session, t.box, 0);
  ASSERT_EQ(t.g.BlitzerCount, 1);
  ASSERT_TRUE(ApplyDefenseCall(*t.session, t.box, 4, false));
  EXPECT_EQ(t.g.CoverageType, "ZONE");
  EXPECT_EQ(t.g.CoverageDepth, "DEEP");
  EXPECT_EQ(t.box.CoverageList.Index, 2);
  EXPECT_EQ(t.g.BlitzerCount, 0);
  EXPECT_EQ(t.g.BlitzFlag[5], 0);
  EXPECT_FALSE(t.box.BlitzList.IsSelected(0));
  EXPECT_FALSE(t.box.BlitzListEnabled);
  EXPECT_FALSE(t.box.KeyList.Enabled);
  EXPECT_FALSE(t.box.DoubledList.Enabled);

  DefenseGame goal;
  // This game starts in zone, the opposite of the one above, so the switch to man must come from
  // the call itself.
  goal.Build(1);
  ASSERT_TRUE(ApplyDefenseCall(*goal.session, goal.box, 5, true));
  EXPECT_EQ(goal.g.CoverageType, "MAN");
  EXPECT_EQ(goal.g.CoverageDepth, "TIGHT");
  EXPECT_EQ(goal.box.CoverageList.Index, 4);
  EXPECT_FALSE(goal.box.CoverageList.Enabled);
}

TEST(DefenseCalls, RunAndPassCloseTheDoublesOrTheKey) {
  DefenseGame t;
  t.Build(1, "MAN");
  SelectKey(*t.session, t.box, 3);
  ASSERT_TRUE(ApplyDefenseCall(*t.session, t.box, 3, false));
  EXPECT_EQ(t.g.KeyedPlayer, 0);
  EXPECT_EQ(t.box.KeyList.Index, 0);
  EXPECT_FALSE(t.box.KeyList.Enabled);

  // The order matters here: a keyed player closes the doubles list, and it was the PASS call above
  // that released the key.
  ClickDoubled(*t.session, t.box, 2, true);
  ASSERT_EQ(t.g.DoubledReceivers[2], 2);
  ASSERT_TRUE(ApplyDefenseCall(*t.session, t.box, 2, false));
  EXPECT_EQ(t.g.DoubledReceivers[2], 0);
  // Entry 0 is "None", which is selected again once the doubles are gone.
  EXPECT_TRUE(t.box.DoubledList.IsSelected(0));
  EXPECT_FALSE(t.box.DoubledList.Enabled);
  EXPECT_TRUE(t.box.KeyList.Enabled);
}

TEST(DefenseCalls, ASingleClickCommitsAndADoubleClickModeOnlySelects) {
  DefenseGame t;
  t.Build(1);
  DefenseDesk desk = t.Desk();
  // List entries count from 0 but the codes of ApplyDefenseCall from 1, so entry 2 is call 3,
  // PASS.
  ClickDefenseList(desk, 2);
  EXPECT_EQ(t.g.DefenseCall, "PASS");
  EXPECT_EQ(t.scrimmages, 1);

  DefenseGame d;
  // In this mode a click only stores the call, and the play runs on the double click.
  d.session->setup.ProgramSetup.DefensePlaySelect = 1;
  d.Build(7);
  DefenseDesk twice = d.Desk();
  ClickDefenseList(twice, 1);  // "Run" with six backs: refused, back to "Basic"
  EXPECT_EQ(d.g.DefenseCall, "BASIC");
  EXPECT_EQ(d.box.DefenseList.Index, 0);
  EXPECT_EQ(d.scrimmages, 0);
  ClickDefenseList(twice, 2);
  EXPECT_EQ(d.g.DefenseCall, "PASS");
  EXPECT_EQ(d.scrimmages, 0);
  DoubleClickDefenseList(twice);
  EXPECT_EQ(d.scrimmages, 1);
}

TEST(DefenseCalls, TheCommitWaitsForTheTurnAndPutsBackTheOffencesChoices) {
  DefenseGame t;
  t.Build(1);
  // The offence's choices sit in the saved flags while the live pass-block flags are cleared, so
  // the play can see them only if the commit copies them back.
  t.g.SavedPassBlockFlags[3] = 1;
  t.g.SavedSplitWideBackFlags[1] = 1;
  t.g.PassBlockFlags.fill(0);
  t.turn.networked = true;
  // On a network with the turn closed, the commit asks once and stops before any play is run.
  t.turn.enabled = false;
  t.box.DefenseList.Index = 0;
  DefenseDesk desk = t.Desk();
  EXPECT_FALSE(DefensePlayCalledFromList(desk));
  EXPECT_EQ(t.turn.turnsAsked, 1);
  EXPECT_EQ(t.scrimmages, 0);

  t.turn.enabled = true;
  t.turn.clientSide = 2;
  t.box.DefenseShowClockCheck = true;
  std::array<int32_t, 6> blocking{};
  std::array<int32_t, 3> wide{};
  // The flags are copied inside the engine's callback, so the test sees them as they stand when
  // the play starts and not after it.
  t.engine.RunScrimmagePlay = [&](Session&) {
    blocking = t.g.PassBlockFlags;
    wide = t.g.SplitWideBackFlag;
  };
  EXPECT_TRUE(DefensePlayCalledFromList(desk));
  EXPECT_EQ(blocking[3], 1);
  EXPECT_EQ(wide[1], 1);
  EXPECT_EQ(t.g.OffensePace[2], 1);
  EXPECT_EQ(t.turn.lights.front(), false);

  DefenseGame showing;
  showing.Build(1);
  // A play on show blocks the commit even with an entry selected in the list.
  showing.g.ShowingPlay = 1;
  showing.box.DefenseList.Index = 0;
  DefenseDesk busy = showing.Desk();
  EXPECT_FALSE(DefensePlayCalledFromList(busy));
}

TEST(DefenseBoxLists, EnablingByBacksAndCoverage) {
  struct Case {
    int formation;
    const char* coverage;
    bool key, doubled;
  };
  // The key is open in the 4-3 and 5-3 and closed in formations 5 and 7, whatever the coverage.
  // Doubling needs man coverage and more than the 5-3's three backs. The 4-3 in man opens both
  // lists, and only a later pick closes one of them.
  const Case cases[] = {
      {1, "ZONE", true, false}, {1, "MAN", true, true},    {10, "MAN", true, false},
      {5, "MAN", false, true},  {7, "ZONE", false, false}, {7, "MAN", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.formation) + " " + c.coverage);
    DefenseGame t;
    t.Build(c.formation, c.coverage);
    EXPECT_EQ(t.box.KeyList.Enabled, c.key);
    EXPECT_EQ(t.box.DoubledList.Enabled, c.doubled);
    EXPECT_EQ(t.box.Title, "Brackwater Defense");
  }
  DefenseGame extra;
  // The phase is set before the build because the title is put together there.
  extra.g.PlayPhase = "EXTRAPOINTDEFENSE";
  extra.Build(1);
  EXPECT_EQ(extra.box.Title, "Brackwater Defense  *** EXTRA POINT ***");
  EXPECT_FALSE(extra.box.AudibleShown);
  EXPECT_TRUE(extra.box.CpuEnabled);
}

TEST(DefenseBoxLists, TheOffenceShowingItsAudible) {
  DefenseGame t;
  // The audible state also has to precede the build. While the offence's formation is shown the
  // CPU button is off, whereas it stays on in the extra point case.
  t.g.AudibleState = 2;
  t.g.OffenseFormation = 4;
  t.Build(1);
  EXPECT_TRUE(t.box.AudibleShown);
  EXPECT_FALSE(t.box.CpuEnabled);
  EXPECT_EQ(t.box.AudibleLines,
            (std::vector<std::string>{"", "", "", "    Offense Is Showing..", "", "    3 Wide - 1 Rb", ""}));
}

TEST(DefenseBoxLists, HeadersByPrePlayAnalysisAndTheRunAndPassTypes) {
  DefenseGame t;
  t.Build(1);
  EXPECT_EQ(t.box.KeyList.Lines.front(), "None         Gain  Ave   Key");
  EXPECT_EQ(t.box.DoubledList.Lines.front(), "None         Comp%  Ave  Dbl");
  // "None" comes first, followed by six players to key; the doubles list has "None" and the five
  // receivers.
  EXPECT_EQ(t.box.KeyList.Lines.size(), 7u);
  EXPECT_EQ(t.box.DoubledList.Lines.size(), 6u);
  // Only the first 14 characters, position and padded name, are compared, which keeps the
  // estimated numbers after them out of the test.
  EXPECT_EQ(t.box.KeyList.Lines[1].substr(0, 14), "RB Off1       ");
  EXPECT_EQ(t.box.DoubledList.Lines[3].substr(0, 14), "WR Off3       ");
  EXPECT_EQ(t.box.DoubledList.Lines[3].back(), '%');
  EXPECT_EQ(t.box.DoubledLabel, "Doubled Receiver( 0)");

  DefenseGame real;
  real.session->league.LeagueRules.PrePlayAnalysis = 0;
  real.Build(1);
  EXPECT_EQ(real.box.KeyList.Lines.front(), "None           Ave   Lg   Key");
  EXPECT_EQ(real.box.DoubledList.Lines.front(), "None          Rec   Ave  Dbl");
  // Position, name, the real average and long run, then the run adjustment.
  EXPECT_EQ(real.box.KeyList.Lines[1], "RB Off1        0.0    0   0.0");
  EXPECT_EQ(real.box.DoubledList.Lines[3], "WR Off3         5   0.0   0%");

  struct Run {
    int entry;
    const char* call;
    const char* direction;
  };
  // A run with two sides takes two entries in a row, left before right: 3 is TRAP L and 4 is TRAP
  // R. The others leave the direction empty.
  const Run runs[] = {{0, "AVERAGE", ""},  {1, "DRAW", ""},       {2, "DIVE", ""},       {3, "TRAP", "L"},
                      {4, "TRAP", "R"},    {5, "OFFTACKLE", "L"}, {8, "SWEEP", "R"},     {9, "PITCH", "L"},
                      {11, "STRETCH", ""}, {12, "QUICK", ""},     {13, "ENDAROUND", ""}, {14, "REVERSE", ""}};
  for (const Run& r : runs) {
    EXPECT_EQ(KeyedRunOf(r.entry).Call, r.call) << r.entry;
    EXPECT_EQ(KeyedRunOf(r.entry).Direction, r.direction) << r.entry;
  }
  const char* passes[] = {"AVERAGE", "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB"};
  for (int e = 0; e < 6; ++e) EXPECT_EQ(DoubledPassCallOf(e), passes[e]);
}

TEST(DefenseBoxLists, TheEstimatesLeaveTheCallAsItWas) {
  DefenseGame t;
  t.Build(1, "MAN");
  Game& g = t.g;
  g.PlayCall = "SHORT";
  g.PassRoute = "SLANT";
  g.RunDirection = "L";
  g.BallCarrier = 4;
  g.BallCarrierSlot = 4;
  g.Passer = 6;
  g.KeyedPlayer = 2;
  g.PlayActionOption = "Y";
  g.CounterOption = "Y";
  g.RolloutOption = "Y";
  g.MotionOption = "Y";
  g.QbMustPass = "Y";
  g.DefenseCall = "RUN";
  g.Score = {0, 7, 3};
  g.Down = 3;
  // An estimate may borrow the call fields while it works, so the whole game is copied here and
  // compared afterwards. The fields above hold distinct values so that a reset to defaults would
  // show up as well as a leftover from the estimate.
  const Game before = g;
  SelectKeyedOffense(*t.session, t.box, 1);  // "Draw"
  SelectDoubledPass(*t.session, t.box, 4);   // "Long"
  EXPECT_EQ(g.PlayCall, before.PlayCall);
  EXPECT_EQ(g.PassRoute, before.PassRoute);
  EXPECT_EQ(g.RunDirection, before.RunDirection);
  EXPECT_EQ(g.BallCarrier, before.BallCarrier);
  EXPECT_EQ(g.BallCarrierSlot, before.BallCarrierSlot);
  EXPECT_EQ(g.Passer, before.Passer);
  EXPECT_EQ(g.KeyedPlayer, before.KeyedPlayer);
  // Pointers to members let one loop compare all five option fields with the copy.
  for (ShortText Game::*option : {&Game::PlayActionOption, &Game::CounterOption, &Game::RolloutOption,
                                  &Game::MotionOption, &Game::QbMustPass})
    EXPECT_EQ(g.*option, before.*option);
  EXPECT_EQ(g.DefenseCall, before.DefenseCall);
  EXPECT_EQ(g.Score, before.Score);
  EXPECT_EQ(g.Down, before.Down);
  EXPECT_EQ(g.YardsToGoal, before.YardsToGoal);
  EXPECT_EQ(g.DoubledReceivers, before.DoubledReceivers);
  EXPECT_EQ(g.BlitzFlag, before.BlitzFlag);
  EXPECT_EQ(g.EstimateMode, 1);
}

TEST(DoubleCoverage, FreeDefendersZoneLinebackersAndBlitzers) {
  DefenseGame zone;
  zone.Build(2, "ZONE");
  EXPECT_EQ(zone.g.DoublesAvailable, 0);
  EXPECT_EQ(zone.box.DoubledToolTip, "You must play man coverage to double receivers.");

  // The 3-4: eight defenders behind three linemen cover five receivers; three are free.
  DefenseGame man;
  man.Build(2, "MAN");
  // Three defenders are free but the count is 2, because no more than two receivers may be
  // doubled.
  EXPECT_EQ(man.g.DoublesAvailable, 2);
  EXPECT_EQ(man.box.DoubledToolTip,
            " Players with at least 3 pass defense points may double cover. Blitzers may not double cover.");
  EXPECT_EQ(man.box.DoubledLabel, "Doubled Receiver( 2)");

  // Free linebackers with pass defence 2 do not count; with 3 they do.
  const auto available = [](int linebackerPassDefense, bool blitzFreeCorner) {
    DefenseGame t;
    t.Build(2, "MAN");
    // Slots 4 to 7 are the linebackers of the 3-4, directly behind its three linemen.
    for (int slot = 4; slot <= 7; ++slot)
      t.slots.SlotRatings[2][static_cast<size_t>(slot)].PassDefense =
          static_cast<uint8_t>(linebackerPassDefense);
    // The build already counted with a rating of 5, so a new count is needed after the ratings
    // change.
    CheckDoubleCoverage(*t.session, t.box);
    std::vector<int> free;
    for (int slot = 4; slot <= 11; ++slot) {
      bool covers = false;
      for (int receiver = 1; receiver <= 5; ++receiver)
        covers = covers || t.g.CoverageDefender[size_t(receiver)] == slot;
      if (!covers) free.push_back(slot);
    }
    if (blitzFreeCorner) {
      for (int slot : free)
        if (slot == 8 || slot == 9) t.g.BlitzFlag[size_t(slot)] = 1;
      CheckDoubleCoverage(*t.session, t.box);
    }
    return t.g.DoublesAvailable;
  };
  EXPECT_EQ(available(3, false), 2);
  EXPECT_LT(available(2, false), 2);
  // Ratings 2 and 0 give the same count: the rating is a threshold at 3 and does not scale the
  // number of doubles.
  EXPECT_EQ(available(2, false), available(0, false));
}

TEST(DoubleCoverage, KeyingEmptiesTheDoublesAndPicksBeyondTheLimitAreUndone) {
  DefenseGame t;
  t.Build(1, "MAN");
  // In the 4-3 seven defenders stand behind the line and five cover, which leaves two. The third
  // pick below is therefore one too many: its selection is undone, its flag stays 0 and a message
  // is shown.
  ASSERT_EQ(t.g.DoublesAvailable, 2);
  ClickDoubled(*t.session, t.box, 1, true);
  ClickDoubled(*t.session, t.box, 3, true);
  EXPECT_EQ(t.g.DoubledReceivers[1], 1);
  EXPECT_EQ(t.g.DoubledReceivers[3], 3);
  EXPECT_FALSE(t.box.DoubledList.IsSelected(0));
  EXPECT_FALSE(t.box.KeyList.Enabled);
  ClickDoubled(*t.session, t.box, 4, true);
  EXPECT_FALSE(t.box.DoubledList.IsSelected(4));
  EXPECT_EQ(t.g.DoubledReceivers[4], 0);
  EXPECT_EQ(t.Shown(), std::vector<std::string>{"You may only double two receivers! | Double Coverage"});
  // A pick taken back, then "None".
  ClickDoubled(*t.session, t.box, 3, false);
  EXPECT_EQ(t.g.DoubledReceivers[3], 0);
  // Picking "None" drops the remaining double and opens the key list again.
  ClickDoubled(*t.session, t.box, 0, true);
  EXPECT_EQ(t.g.DoubledReceivers[1], 0);
  EXPECT_TRUE(t.box.KeyList.Enabled);

  // Key and doubles exclude each other: a key closes the doubles list, and going back to entry 0
  // opens it.
  SelectKey(*t.session, t.box, 2);
  EXPECT_EQ(t.g.KeyedPlayer, 2);
  EXPECT_FALSE(t.box.DoubledList.Enabled);
  SelectKey(*t.session, t.box, 0);
  EXPECT_EQ(t.g.KeyedPlayer, 0);
  EXPECT_TRUE(t.box.DoubledList.Enabled);

  DefenseGame zone;
  zone.Build(1, "ZONE");
  ClickDoubled(*zone.session, zone.box, 2, true);
  EXPECT_EQ(zone.Shown(), std::vector<std::string>{"You may not double a receiver! | Double Coverage"});

  // A blitzing free defender leaves one double.
  DefenseGame one;
  one.Build(1, "MAN");
  // Looks behind the line for the first defender who covers nobody and sends him on the blitz. It
  // stops after one, so that exactly one of the two free defenders is left.
  for (int slot = 5; slot <= 11; ++slot) {
    bool covers = false;
    for (int r = 1; r <= 5; ++r) covers = covers || one.g.CoverageDefender[size_t(r)] == slot;
    if (!covers) {
      one.g.BlitzFlag[size_t(slot)] = 1;
      break;
    }
  }
  // The blitz flag was written straight into the game, so the limit of 1 can only come from a new
  // count made by the click.
  ClickDoubled(*one.session, one.box, 1, true);
  ClickDoubled(*one.session, one.box, 2, true);
  EXPECT_EQ(one.g.DoublesAvailable, 1);
  EXPECT_EQ(one.Shown(), std::vector<std::string>{"You may only double one receiver! | Double Coverage"});
}

TEST(BlitzList, EntriesNumberFromTheFirstDefenderBehindTheLine) {
  DefenseGame t;
  t.Build(1);
  EXPECT_EQ(t.box.FirstBlitzSlot, 5);
  ASSERT_EQ(t.box.BlitzList.Lines.size(), 7u);
  // The leading number runs from 81 for the first entry, and the last is the pass rush rating.
  EXPECT_EQ(t.box.BlitzList.Lines[0], "81 OLB Def5 5");
  EXPECT_EQ(t.box.BlitzList.Lines[6], "87 S Def11 1");
  // Entry 3 is slot 5 + 3 = 8. The marks count entries from 1, so the same pick sets mark 4, and a
  // second click on the entry takes the blitz back.
  ClickBlitz(*t.session, t.box, 3);
  EXPECT_EQ(t.g.BlitzFlag[8], 1);
  EXPECT_EQ(t.g.BlitzerCount, 1);
  EXPECT_EQ(t.g.BlitzListMarks[4], 1);
  ClickBlitz(*t.session, t.box, 3);
  EXPECT_EQ(t.g.BlitzFlag[8], 0);
  EXPECT_EQ(t.g.BlitzerCount, 0);

  DefenseGame five;
  five.Build(3);  // the 5-2: its first defender behind the line stands in slot 6
  EXPECT_EQ(five.box.FirstBlitzSlot, 6);
  EXPECT_EQ(five.box.BlitzList.Lines[0].substr(0, 5), "81 LB");
  // Slots 6 to 11 make six entries; the 3-4 below starts at slot 4 and has eight.
  EXPECT_EQ(five.box.BlitzList.Lines.size(), 6u);

  // Another formation from the formation list rebuilds the box for it; the call stands.
  t.g.DefenseCall = "PASS";
  // List entry 1 is formation 2. The first blitz slot moves with it, so an entry number from the
  // old formation no longer means the same defender.
  SelectDefensePlatoon(*t.session, t.box, 1);  // the 3-4
  EXPECT_EQ(t.g.DefenseFormation, 2);
  EXPECT_EQ(t.box.FirstBlitzSlot, 4);
  EXPECT_EQ(t.box.BlitzList.Lines.size(), 8u);
  EXPECT_EQ(t.box.BlitzList.Lines[0].substr(0, 6), "81 OLB");
  EXPECT_EQ(t.box.DefenseFormationChanging, 0);
  EXPECT_EQ(t.g.DefenseCall, "PASS");
}

TEST(DefenseBoxLists, StyleSpyAndTheOptionCodes) {
  DefenseGame t;
  t.Build(1);
  SelectStyle(*t.session, t.box, 1);
  EXPECT_EQ(t.g.DefenseStyle, "AGGRESSIVE");
  SelectStyle(*t.session, t.box, 2);
  EXPECT_EQ(t.g.DefenseStyle, "CONSERVATIVE");
  // The QB spy: the linebackers behind the line.
  EXPECT_EQ(t.box.QBspyList.Lines,
            (std::vector<std::string>{"None", "OLB D. Def5", "ILB D. Def6", "OLB D. Def7"}));
  DefenseDesk desk = t.Desk();
  // Entry 0 is "None", so entry 2 is the second linebacker: slot 5 + 2 - 1 = 6.
  SelectQbSpy(desk, 2);
  EXPECT_EQ(t.g.QbSpy, 6);

  struct Code {
    int code;
    const char* slant;
    const char* spread;
    int swap;
  };
  // Codes 91 to 95 set the line slant and select list entry code - 91, so 94 picks entry 3, LEFT.
  // 96 to 98 set the pass spread, and 99 swaps the cornerbacks of side 2, the defence. Checking
  // all three fields each time shows that a code leaves the other two alone.
  const Code codes[] = {
      {91, "NORMAL", "NORMAL", 0}, {92, "INSIDE", "NORMAL", 0}, {93, "OUTSIDE", "NORMAL", 0},
      {94, "LEFT", "NORMAL", 0},   {95, "RIGHT", "NORMAL", 0},  {96, "NORMAL", "NORMAL", 0},
      {97, "NORMAL", "OUT", 0},    {98, "NORMAL", "IN", 0},     {99, "NORMAL", "NORMAL", 1}};
  for (const Code& c : codes) {
    SCOPED_TRACE(c.code);
    DefenseGame o;
    o.Build(1);
    ToggleDefenseOption(*o.session, o.box, c.code);
    EXPECT_EQ(o.g.DefenseLineSlant, c.slant);
    EXPECT_EQ(o.g.PassSpread, c.spread);
    EXPECT_EQ(o.g.CornerbackSwap[2], c.swap);
    if (c.code <= 95) {
      EXPECT_EQ(o.box.DefLineList.Index, c.code - 91);
    }
  }
  DefenseGame o;
  o.Build(1);
  // These codes are sent to one game in turn, so the last one has an aggressive style to bring
  // back to normal.
  ToggleDefenseOption(*o.session, o.box, 8);
  EXPECT_EQ(o.g.DefenseStyle, "AGGRESSIVE");
  EXPECT_EQ(o.box.StyleList.Index, 1);
  ToggleDefenseOption(*o.session, o.box, 5);
  EXPECT_EQ(o.g.CoverageType, "MAN");
  ToggleDefenseOption(*o.session, o.box, 2);
  EXPECT_EQ(o.g.CoverageType, "ZONE");
  ToggleDefenseOption(*o.session, o.box, 0);
  EXPECT_EQ(o.g.DefenseStyle, "NORMAL");
}

TEST(RepeatDefense, TheNextBoxOfTheSameSideOpensAsTheLastWasCalled) {
  DefenseGame t;
  t.Build(2, "MAN");
  // Every pick from here on differs from the box's starting state, so a value found again later
  // must have been remembered.
  SelectCoverage(*t.session, t.box, 4);
  SelectDefLine(*t.session, t.box, 3);
  DefenseDesk desk = t.Desk();
  SelectPassSpread(desk, 2);
  SelectStyle(*t.session, t.box, 2);
  SelectQbSpy(desk, 1);
  ClickDoubled(*t.session, t.box, 3, true);
  ClickBlitz(*t.session, t.box, 6);
  SetRepeatDefense(t.box, true);
  // Entry 1 is the 3-4, matching the formation that the build was given directly.
  t.box.DefensePlatoonList.Index = 1;
  t.box.DefenseList.Index = 0;
  ASSERT_TRUE(DefensePlayCalledFromList(desk));
  EXPECT_EQ(t.box.Repeat[2].RepeatDefense, 1);

  // The next defensive call, the formation and lists reset by the call's start values.
  t.g.PlayPhase = "DEFENSE";
  // The formation and coverage now differ from those called, so the 3-4 and tight man coverage can
  // return only from the memory kept for side 2.
  t.g.DefenseFormation = 1;
  t.g.CoverageType = "ZONE";
  // The same order as in Build; the remembered picks are laid over the fresh lists by the time
  // both calls are done.
  FillDefenseOptions(*t.session, t.box);
  BuildDefenseCallBox(*t.session, t.box);
  EXPECT_TRUE(t.box.StickyCheck);
  EXPECT_EQ(t.g.DefenseFormation, 2);
  EXPECT_EQ(t.box.CoverageList.Index, 4);
  EXPECT_EQ(t.g.CoverageDepth, "TIGHT");
  EXPECT_EQ(t.box.DefLineList.Index, 3);
  EXPECT_EQ(t.g.DefenseLineSlant, "LEFT");
  EXPECT_EQ(t.box.PassSpreadList.Index, 2);
  EXPECT_EQ(t.g.PassSpread, "IN");
  EXPECT_EQ(t.box.StyleList.Index, 2);
  EXPECT_EQ(t.box.QBspyList.Index, 1);
  EXPECT_TRUE(t.box.DoubledList.IsSelected(3));
  EXPECT_EQ(t.g.DoubledReceivers[3], 3);
  // Entry 6 stands for slot 4 + 6 = 10 only in the 3-4, so the formation has to be restored for
  // the blitz to reach the same defender.
  EXPECT_TRUE(t.box.BlitzList.IsSelected(6));
  EXPECT_EQ(t.g.BlitzerCount, 1);

  // Unchecked, the memory is gone.
  SetRepeatDefense(t.box, false);
  t.box.DefenseList.Index = 0;
  // A commit with the check off wipes the record of side 2, including the coverage entry, which
  // goes from 4 to 0.
  ASSERT_TRUE(DefensePlayCalledFromList(desk));
  EXPECT_EQ(t.box.Repeat[2].RepeatDefense, 0);
  EXPECT_EQ(t.box.Repeat[2].RepeatCoverage, 0);
}

}  // namespace
}  // namespace huddle
