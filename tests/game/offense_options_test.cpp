// The rules of the offence's option controls: option codes and check boxes, split wide, pass
// blocking, special formations and the "Opponent" lists.

#include "game/offense_options.h"

#include <gtest/gtest.h>

#include "offense_call_fixture.h"

namespace huddle {
namespace {

using OffenseOptions = test::OffenseCallTest;
using Boxes = std::vector<std::pair<OptionBox, bool>>;

// CheckOption reports the partner boxes the window has to change, not the box the user has just
// clicked. TogglePlayOption, tested below, reports the switched option's own box for most codes.
TEST_F(OffenseOptions, CheckBoxesExcludeTheirPartners) {
  Game& g = s.game;
  EXPECT_EQ(CheckOption(g, OptionBox::PlayAction, true).Boxes, (Boxes{{OptionBox::Counter, false}}));
  EXPECT_EQ(g.PlayActionOption, "Y");
  EXPECT_EQ(CheckOption(g, OptionBox::Counter, true).Boxes, (Boxes{{OptionBox::PlayAction, false}}));
  EXPECT_EQ(g.CounterOption, "Y");
  EXPECT_EQ(g.PlayActionOption, "N");
  CheckOption(g, OptionBox::PlayAction, true);
  EXPECT_EQ(g.CounterOption, "N");

  // Rollout: off clears the counter, on leaves it.
  g.CounterOption = "Y";
  // Rollout is not symmetrical with the other pairs. Checking the box keeps a counter already
  // chosen, whereas switching rollout on by option code 3 clears it.
  EXPECT_TRUE(CheckOption(g, OptionBox::Rollout, true).Boxes.empty());
  EXPECT_EQ(g.CounterOption, "Y");
  EXPECT_EQ(CheckOption(g, OptionBox::Rollout, false).Boxes, (Boxes{{OptionBox::Counter, false}}));
  EXPECT_EQ(g.CounterOption, "N");

  g.StayInBoundsOption = "Y";
  CheckOption(g, OptionBox::HeadOb, true);
  EXPECT_EQ(g.HeadOutOfBounds, "Y");
  EXPECT_EQ(g.StayInBoundsOption, "N");

  // A special formation is seeded so that its removal can be seen. Shotgun and a special formation
  // exclude each other, and SpecialFormationShown carries the list entry to display, here 0 for
  // none.
  g.SpecialFormation = 1;
  const OptionEffects shotgun = CheckOption(g, OptionBox::Shotgun, true);
  EXPECT_EQ(g.ShotgunOption, "Y");
  EXPECT_EQ(g.SpecialFormation, 0);
  EXPECT_EQ(shotgun.SpecialFormationShown, 0);
  EXPECT_TRUE(shotgun.RedrawOffense);
}

TEST_F(OffenseOptions, OptionCodesSwitchTheirFlagsAndBoxes) {
  struct Case {
    int code;
    // The pointer to member lets one loop body set and read a different Game field for each row.
    ShortText Game::*flag;
    OptionBox box;
  };
  // Codes 6 and 9 are left out because they do not follow this pattern: 6 flips the strong side
  // and 9 reports its partner's box. The next test covers them.
  for (const Case c :
       {Case{1, &Game::MotionOption, OptionBox::Motion},
        Case{2, &Game::PlayActionOption, OptionBox::PlayAction},
        Case{3, &Game::RolloutOption, OptionBox::Rollout}, Case{4, &Game::ShotgunOption, OptionBox::Shotgun},
        Case{5, &Game::CounterOption, OptionBox::Counter}, Case{7, &Game::QbMustPass, OptionBox::NoScramble},
        Case{8, &Game::HeadOutOfBounds, OptionBox::HeadOb}}) {
    SCOPED_TRACE(c.code);
    Game& g = s.game;
    // The game is shared by all rows, so each row first puts its own flag in a known state. The
    // two toggles then go from "N" to "Y" and back to "N".
    g.*c.flag = "N";
    EXPECT_EQ(TogglePlayOption(g, c.code).Boxes.front(), std::make_pair(c.box, true));
    EXPECT_EQ(g.*c.flag, "Y");
    EXPECT_EQ(TogglePlayOption(g, c.code).Boxes.front(), std::make_pair(c.box, false));
    EXPECT_EQ(g.*c.flag, "N");
  }
}

// A toggle by code changes the partner's flag in Game but does not list the partner's box. The
// lists are compared whole here, so an extra entry would fail, unlike the front() checks above.
TEST_F(OffenseOptions, OptionCodesSwitchTheirPartnersWithoutTheirBoxes) {
  Game& g = s.game;
  g.CounterOption = "Y";
  g.RolloutOption = "N";
  EXPECT_EQ(TogglePlayOption(g, 3).Boxes, (Boxes{{OptionBox::Rollout, true}}));
  EXPECT_EQ(g.CounterOption, "N") << "rollout on clears the run counter";
  g.CounterOption = "Y";
  TogglePlayOption(g, 2);
  EXPECT_EQ(g.PlayActionOption, "Y");
  EXPECT_EQ(g.CounterOption, "N");
  EXPECT_EQ(TogglePlayOption(g, 5).Boxes, (Boxes{{OptionBox::Counter, true}}));
  EXPECT_EQ(g.PlayActionOption, "N");

  // 6 the strong side, 9 stay in bounds against head out of bounds, 0 nothing.
  g.StrongSide = "R";
  // The strong side has no check box to switch; the change is reported through RebuildBox instead.
  EXPECT_TRUE(TogglePlayOption(g, 6).RebuildBox);
  EXPECT_EQ(g.StrongSide, "L");
  g.HeadOutOfBounds = "Y";
  // Code 9 is the exception: the box it reports is that of head out of bounds, which it has just
  // cleared.
  EXPECT_EQ(TogglePlayOption(g, 9).Boxes, (Boxes{{OptionBox::HeadOb, false}}));
  EXPECT_EQ(g.StayInBoundsOption, "Y");
  EXPECT_EQ(g.HeadOutOfBounds, "N");
  // Code 8 now finds its own flag at "N", switches it on and so clears stay in bounds. The
  // exclusion therefore works in both directions.
  TogglePlayOption(g, 8);
  EXPECT_EQ(g.StayInBoundsOption, "N");
  // A copy of the whole game is kept so that a change to a field other than the option flags would
  // also show up for code 0.
  const Game before = g;
  const OptionEffects none = TogglePlayOption(g, 0);
  EXPECT_TRUE(none.Boxes.empty());
  EXPECT_FALSE(none.RefreshPlayBox);
  EXPECT_TRUE(before == g);
}

TEST_F(OffenseOptions, SplitWideChoicesByTheFormationsBacks) {
  // Counts the backs in slots 1 and 2 whose position is "RB". A formation may have more backs than
  // that, so this count, and not FormationBacks alone, limits the split-wide boxes.
  const auto backs = [&](int f) {
    int n = 0;
    for (int slot = 1; slot <= 2; ++slot) n += Trim(s.tables.OffenseSlotPositions[slot][f]) == "RB";
    return n;
  };
  struct Case {
    int backsInFormation;
    size_t boxes;
  };
  // The second number is the most boxes the formation can show. Three backs still give at most
  // two, and fewer if slot 1 or 2 holds another position.
  for (const Case c : {Case{1, 1}, Case{3, 2}}) {
    SCOPED_TRACE(c.backsInFormation);
    const int f = FindFormation([&](int f) { return s.tables.FormationBacks[f] == c.backsInFormation; });
    ASSERT_GT(f, 0);
    s.game.OffenseFormation = f;
    const OffenseOptionsView view = FillOffensePlayOptions(s);
    size_t shown = 0;
    // BackWideCaptions is indexed by back number from 1, and an empty caption means no box.
    // BackPassBlock counts from 0, so back 1 is entry 0 there.
    for (int n = 1; n <= 2; ++n) shown += !view.BackWideCaptions[n].empty();
    EXPECT_EQ(shown, std::min<size_t>(c.boxes, static_cast<size_t>(backs(f))));
    EXPECT_EQ(view.BackPassBlock.size(), static_cast<size_t>(c.backsInFormation));
    const int32_t first = Player(1);
    if (shown > 0 && SlotPosition(1) == "RB") {
      EXPECT_EQ(view.BackWideCaptions[1], std::string(Trim(s.slots.SlotLastNames[1][first])) + "-wide");
      EXPECT_EQ(view.BackPassBlock[0], "RB " + std::string(Trim(s.slots.SlotLastNames[1][first])) + " " +
                                           std::to_string(s.slots.SlotRatings[1][first].PassBlock));
    }
    EXPECT_EQ(view.OptionList.size(), 9u);
    // The list index is one less than the code in its text: index 8 holds code 09, the one passed
    // to TogglePlayOption as 9.
    EXPECT_EQ(view.OptionList[8], " 09-Stay In Bounds");
  }
}

TEST_F(OffenseOptions, ABackSplitWideCannotAlsoBlock) {
  // Slot 1 must be a running back because the checks below use back 1, and the second back keeps
  // the formation from depending on him alone.
  const int f = FindFormation([&](int f) {
    return s.tables.FormationBacks[f] >= 2 && Trim(s.tables.OffenseSlotPositions[1][f]) == "RB";
  });
  ASSERT_GT(f, 0);
  Game& g = s.game;
  g.OffenseFormation = f;
  FillOffensePlayOptions(s);
  g.PassBlockFlags[1] = 1;
  // Back 1 was marked as blocking, so splitting him wide has to drop the block and deselect his
  // list entry, which is 0 for back 1.
  const OptionEffects wide = SetSplitWide(g, s.tables, true, 1, true);
  EXPECT_EQ(g.SplitWideBackFlag[1], 1);
  EXPECT_EQ(g.PassBlockFlags[1], 0);
  EXPECT_EQ(wide.BackBlockEntriesDeselected, std::vector<int>{0});
  EXPECT_TRUE(wide.RebuildBox);

  // The first request for a back who is out wide only brings him back and unchecks his wide box.
  // It takes a second request, made below, to set the block.
  const OptionEffects block = SetPassBlock(g, s.tables, true, 0, true);
  EXPECT_EQ(g.SplitWideBackFlag[1], 0) << "no longer split wide";
  EXPECT_EQ(g.PassBlockFlags[1], 0) << "and not blocking";
  EXPECT_EQ(block.BackWideBoxes, (std::vector<std::pair<int, bool>>{{1, false}}));
  SetPassBlock(g, s.tables, true, 0, true);
  EXPECT_EQ(g.PassBlockFlags[1], 1) << "a back in the backfield may block";
  SetPassBlock(g, s.tables, true, 0, false);
  EXPECT_EQ(g.PassBlockFlags[1], 0);
}

TEST_F(OffenseOptions, SpecialFormationsTheLineupCannotSupportAreRefused) {
  Game& g = s.game;
  const int twoBacks = FindFormation([&](int f) { return s.tables.FormationBacks[f] == 2; });
  ASSERT_GT(twoBacks, 0);
  g.OffenseFormation = twoBacks;
  g.ShotgunOption = "Y";
  OptionEffects e = ChooseSpecialFormation(g, s.tables, 1);
  EXPECT_TRUE(e.Refusal.empty());
  EXPECT_EQ(g.SpecialFormation, 1);
  EXPECT_EQ(g.ShotgunOption, "N");
  EXPECT_EQ(e.Boxes, (Boxes{{OptionBox::Shotgun, false}}));

  // Two backs less one split wide leaves one in the backfield, so the same choice that was
  // accepted above is now refused. Refusal also resets the earlier choice of 1 to 0.
  g.SplitWideBackFlag[1] = 1;
  e = ChooseSpecialFormation(g, s.tables, 1);
  EXPECT_EQ(e.Refusal, "You must have two RB's for this choice!");
  EXPECT_EQ(g.SpecialFormation, 0);
  EXPECT_EQ(e.SpecialFormationShown, 0);

  const int twoReceivers = FindFormation([&](int f) { return s.tables.FormationReceivers[f] == 2; });
  ASSERT_GT(twoReceivers, 0);
  g.OffenseFormation = twoReceivers;
  e = ChooseSpecialFormation(g, s.tables, 3);
  EXPECT_EQ(e.Refusal, "You must have three WR's for this choice!");
  EXPECT_EQ(g.SpecialFormation, 0);

  const int trips = FindFormation(
      [&](int f) { return s.tables.FormationReceivers[f] == 3 && s.tables.FormationTightEnds[f] == 1; });
  ASSERT_GT(trips, 0);
  g.OffenseFormation = trips;
  // The side starts at "L" so that choice 2 has to move it to "R"; choice 3 then moves it back.
  // Both pass the receiver check because this formation has three.
  g.StrongSide = "L";
  e = ChooseSpecialFormation(g, s.tables, 2);
  EXPECT_TRUE(e.Refusal.empty());
  EXPECT_EQ(g.StrongSide, "R");
  ChooseSpecialFormation(g, s.tables, 3);
  EXPECT_EQ(g.StrongSide, "L");
}

TEST_F(OffenseOptions, TheOpponentListsSetTheDefenceEstimatedAgainst) {
  Game& g = s.game;
  // List entries count from 0 and formations from 1, so entry 4 gives formation 5. The blitz
  // checks below rely on that formation.
  SetOpponentFormation(g, 4);
  EXPECT_EQ(g.DefenseFormation, 5);
  SetOpponentCall(g, 4);
  EXPECT_EQ(g.DefenseCall, "GOALLINE");
  // One coverage entry sets both type and depth, so the second choice must replace both values.
  SetOpponentCoverage(g, 5);
  EXPECT_EQ(g.CoverageType, "MAN");
  EXPECT_EQ(g.CoverageDepth, "LOOSE");
  SetOpponentCoverage(g, 1);
  EXPECT_EQ(g.CoverageType, "ZONE");
  EXPECT_EQ(g.CoverageDepth, "SHORT");
  SetOpponentLinePlay(g, 3);
  EXPECT_EQ(g.DefenseLineSlant, "LEFT");

  const int linemen = s.tables.FormationLinemen[5];
  // Blitz entries begin after the linemen. With four linemen, for example, entries 1 to 7 would
  // stand for lineup places 5 to 11.
  for (int k = 1; k <= 11 - linemen; ++k) {
    SetOpponentBlitz(s, k);
    const int32_t blitzer = s.slots.lineups.DefenseLineup[2][5][linemen + k];
    EXPECT_EQ(g.BlitzerCount, 1);
    // Earlier choices are not cleared by the test, so checking every flag proves that a new
    // blitzer replaces the previous one.
    for (size_t p = 0; p < g.BlitzFlag.size(); ++p)
      EXPECT_EQ(g.BlitzFlag[p], static_cast<int32_t>(p) == blitzer ? 1 : 0) << k << " " << p;
  }
  SetOpponentBlitz(s, 0);
  EXPECT_EQ(g.BlitzerCount, 0);
  EXPECT_EQ(std::count(g.BlitzFlag.begin(), g.BlitzFlag.end(), 1), 0);
}

}  // namespace
}  // namespace huddle
