/*
 * Checks how one finished play turns into the next down, distance and spot, and when it gives the
 * ball to the other side. Situation sets up the state before the snap, a case adds the result of
 * the play, and Update runs the engine with fixed base formations. The tests then read the changed
 * Game and the returned first-down credits. Spots are yards left to the offence's goal, so a
 * change of possession turns a spot of n into 100 - n.
 */
#include "engine/down_distance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/play_state.h"
#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

// Side 1 has the ball; the result fields are set by each case.
Game Situation(int32_t down, int32_t toGo, int32_t toGoal) {
  Game g;
  g.Down = down;
  g.YardsToGo = toGo;
  g.YardsToGoal = toGoal;
  g.Quarter = 2;
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.PlayPhase = "OFFENSE";
  g.PlayKind = 1;
  g.BallCarrier = 30;
  // The drive totals, coverage and special formation start at values a change of possession must
  // replace, so a missed reset shows up.
  g.DrivePlays = 6;
  g.DriveYards = 40;
  g.DriveSeconds = 190;
  g.CoverageType = "MAN";
  g.SpecialFormation = 3;
  return g;
}

FirstDownCredits Update(Game& g, const RulesRecord& rules = NewRulesRecord(2006)) {
  QuietHooks hooks;
  BaseFormations bases;
  // Indexed by side, with slot 0 unused. When side 2 takes over from side 1, the offence must get
  // 7 and the defence 2; any other pairing means the wrong side's plan was read.
  bases.Offense = {0, 4, 7};
  bases.Defense = {0, 2, 9};
  return UpdateDownAndDistance(g, hooks, rules, bases);
}

// The play is described first, then the state expected after it. The third-down counts are side
// 1's totals, and firstDown also decides whether a team first down and a rushing credit are
// expected.
struct SeriesCase {
  const char* name;
  int32_t down, toGo, toGoal, gained;
  const char* measurement;
  int32_t expectDown, expectToGo, expectToGoal;
  int32_t thirdAttempts, thirdConversions;
  const char* firstDown;
};

TEST(UpdateDownAndDistance, SeriesOfDowns) {
  // The measurement counts only when the gain equals the distance: a gain of 6 on third and 5 is a
  // first down despite "SHORT", while a gain of 5 needs "GOOD". A short spot leaves fourth and 0.
  // From the 17, a gain of 10 leaves 7 yards, so the new distance is 7 and not 10. A loss of 4
  // adds to both numbers, 10 to 14 and 80 to 84.
  for (const SeriesCase& c : std::vector<SeriesCase>{
           {"third and 5, gain of 6", 3, 5, 40, 6, "SHORT", 1, 10, 34, 1, 1, "Y"},
           {"third and 5, exactly 5, good spot", 3, 5, 40, 5, "GOOD", 1, 10, 35, 1, 1, "Y"},
           {"third and 5, exactly 5, short spot", 3, 5, 40, 5, "SHORT", 4, 0, 35, 1, 0, "N"},
           {"second and 8, gain of 3", 2, 8, 60, 3, "SHORT", 3, 5, 57, 0, 0, "N"},
           {"first down at the 7 is goal to go", 2, 4, 17, 10, "SHORT", 1, 7, 7, 0, 0, "Y"},
           {"loss of 4", 1, 10, 80, -4, "SHORT", 2, 14, 84, 0, 0, "N"},
       }) {
    Game g = Situation(c.down, c.toGo, c.toGoal);
    g.YardsGained = c.gained;
    g.MeasurementResult = c.measurement;
    g.HurryUp = "Y";
    FirstDownCredits credits = Update(g);
    EXPECT_EQ(g.Down, c.expectDown) << c.name;
    EXPECT_EQ(g.YardsToGo, c.expectToGo) << c.name;
    EXPECT_EQ(g.YardsToGoal, c.expectToGoal) << c.name;
    EXPECT_EQ(g.TeamThirdDownAttempts[1], c.thirdAttempts) << c.name;
    EXPECT_EQ(g.TeamThirdDownConversions[1], c.thirdConversions) << c.name;
    EXPECT_EQ(g.FirstDownMade, c.firstDown) << c.name;
    EXPECT_EQ(g.TeamFirstDowns[1], std::string(c.firstDown) == "Y" ? 1 : 0) << c.name;
    EXPECT_EQ(credits.TeamRushFirstDownsSide, std::string(c.firstDown) == "Y" ? 1 : 0) << c.name;
    EXPECT_EQ(g.OffenseSide, 1) << c.name;
  }
}

TEST(UpdateDownAndDistance, ShortSpotEndsTheHurryUpOnlyOutsideQuickPlay) {
  for (const char* quick : {"N", "Y"}) {
    Game g = Situation(3, 5, 40);
    // The gain equals the distance and no good spot is set, so the play counts as short. The
    // hurry-up then ends even with its lock set, unless quick play is on.
    g.YardsGained = 5;
    g.HurryUp = "Y";
    g.HurryUpLock = "Y";
    g.QuickPlayMode = quick;
    Update(g);
    EXPECT_EQ(g.HurryUp, std::string(quick) == "Y" ? "Y" : "N") << quick;
    EXPECT_EQ(g.Down, 4);
    EXPECT_EQ(g.YardsToGo, 0);
  }
}

TEST(UpdateDownAndDistance, FailedFourthDownHandsTheBallOver) {
  Game g = Situation(4, 2, 30);
  g.YardsGained = 1;
  Update(g);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  // The gain leaves the ball 29 yards from the goal, which is 100 - 29 = 71 for the side taking
  // over.
  EXPECT_EQ(g.YardsToGoal, 71);
  EXPECT_EQ(g.Down, 1);
  EXPECT_EQ(g.YardsToGo, 10);
  EXPECT_EQ(g.ClockStops, "Y");
  EXPECT_EQ(g.PossessionChanged, "Y");
  EXPECT_EQ(g.DrivePlays, 0);
  EXPECT_EQ(g.DriveYards, 0);
  EXPECT_EQ(g.DriveSeconds, 0);
  EXPECT_EQ(g.SpecialFormation, 0);
  EXPECT_EQ(g.CoverageType, "ZONE");
  EXPECT_EQ(g.OffenseFormation, 7);  // the new offence's game plan
  EXPECT_EQ(g.DefenseFormation, 2);
  EXPECT_EQ(g.TeamFourthDownAttempts[1], 1);
  EXPECT_EQ(g.TeamFourthDownConversions[1], 0);
}

TEST(UpdateDownAndDistance, FourthDownConversionIsCreditedToTheOffence) {
  Game g = Situation(4, 2, 30);
  g.YardsGained = 3;
  FirstDownCredits credits = Update(g);
  EXPECT_EQ(g.TeamFourthDownAttempts[1], 1);
  EXPECT_EQ(g.TeamFourthDownConversions[1], 1);
  // Credits name a side or a player's number, and 0 means nobody is credited. The 30 is the ball
  // carrier set by Situation.
  EXPECT_EQ(credits.FourthDownsMadeSide, 1);
  EXPECT_EQ(credits.RushFirstDownsPlayer, 30);
}

TEST(UpdateDownAndDistance, KicksCountThirdDownsButNotFourthDowns) {
  for (int32_t down : {3, 4}) {
    Game g = Situation(down, 8, 35);
    g.PlayKind = 4;
    Update(g);
    EXPECT_EQ(g.TeamThirdDownAttempts[1], down == 3 ? 1 : 0);
    EXPECT_EQ(g.TeamFourthDownAttempts[1], 0);
  }
}

TEST(UpdateDownAndDistance, InterceptionInTheEndZoneIsATouchback) {
  Game g = Situation(2, 10, 20);
  g.PlayKind = 2;
  g.PassResult = "I";
  // The 15 yards exceed the 10 needed, yet an interception must not count as a first down for the
  // passing side.
  g.YardsGained = 15;
  g.InterceptionDepth = 23;  // 3 yards deep in the end zone, no return
  g.HurryUp = "Y";
  Update(g);
  // A touchback puts the new offence on its own 20, 80 yards from the goal, wherever in the end
  // zone the ball was caught.
  EXPECT_EQ(g.YardsToGoal, 80);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.Down, 1);
  EXPECT_EQ(g.YardsToGo, 10);
  EXPECT_EQ(g.HurryUp, "N");
  EXPECT_EQ(g.PossessionChanged, "Y");
  EXPECT_EQ(g.FirstDownMade, "N");
}

TEST(UpdateDownAndDistance, FumbleReturnedForATouchdownKeepsTheSides) {
  Game g = Situation(1, 10, 60);
  g.YardsGained = 2;
  g.FumbleOutcome = "D";
  // After the gain the defence needs 100 - 58 = 42 yards, so a return of 60 scores. The spot stops
  // at 0 instead of going to -18, and the sides stay as they were although the defence scored.
  g.FumbleReturnYards = 60;
  Update(g);
  EXPECT_EQ(g.YardsToGoal, 0);
  EXPECT_EQ(g.Touchdown, "Y");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.DefenseSide, 2);
  EXPECT_EQ(g.FirstDownMade, "N");
  EXPECT_EQ(g.ClockStops, "Y");
}

TEST(UpdateDownAndDistance, LostFumbleChangesSides) {
  Game g = Situation(2, 7, 45);
  g.YardsGained = 3;
  g.FumbleOutcome = "D";
  g.FumbleReturnYards = 5;
  Update(g);
  EXPECT_EQ(g.OffenseSide, 2);
  // The ball is lost 42 yards from the goal, which is 58 for the other side, and the return of 5
  // brings that to 53.
  EXPECT_EQ(g.YardsToGoal, 100 - 45 + 3 - 5);
  EXPECT_EQ(g.Down, 1);
  EXPECT_EQ(g.YardsToGo, 10);
  EXPECT_EQ(g.OffenseFormation, 7);
}

// Every update says whether it ended the drive, whatever an earlier update or the reset left.
TEST(UpdateDownAndDistance, DriveEndedSaysWhetherThisUpdateChangedPossession) {
  struct Case {
    const char* name;
    int32_t down, gained;
    const char* fumble;
    const char* before;
    const char* ended;
  };
  for (const Case& c : std::vector<Case>{{"gain on second down", 2, 3, "N", "Y", "N"},
                                         {"failed fourth down", 4, 1, "N", "N", "Y"},
                                         {"lost fumble", 2, 3, "D", "N", "Y"},
                                         {"kept fumble", 2, 3, "O", "Y", "N"}}) {
    Game g = Situation(c.down, 7, 45);
    g.YardsGained = c.gained;
    g.FumbleOutcome = c.fumble;
    // Each case starts from the opposite of the expected value, so an update that leaves the field
    // alone fails.
    g.DriveEnded = c.before;
    g.PossessionChanged = "N";
    Update(g);
    EXPECT_EQ(g.DriveEnded, c.ended) << c.name;
    EXPECT_EQ(g.PossessionChanged, c.ended) << c.name;
  }
}

TEST(UpdateDownAndDistance, EnforcedPenaltyReplaysOrCostsTheDown) {
  struct Case {
    const char* lossOfDown;
    int32_t down;
  };
  for (auto [lossOfDown, down] : {Case{"N", 2}, Case{"Y", 3}}) {
    Game g = Situation(2, 10, 50);
    g.PenaltyEnforced = "Y";
    g.PenaltyLossOfDown = lossOfDown;
    // Negative yards go against the offence, so both the distance and the spot grow by 10. The
    // down stays at 2 unless the penalty also costs the down.
    g.PenaltyYards = -10;
    g.PenaltyOnPlay = "Y";
    Update(g);
    EXPECT_EQ(g.Down, down) << lossOfDown;
    EXPECT_EQ(g.YardsToGo, 20) << lossOfDown;
    EXPECT_EQ(g.YardsToGoal, 60) << lossOfDown;
  }
}

TEST(UpdateDownAndDistance, PenaltyFirstDownIsCreditedAsSuch) {
  Game g = Situation(3, 4, 50);
  g.PenaltyEnforced = "Y";
  g.PenaltyOnPlay = "Y";
  g.PenaltyYards = 5;
  g.PenaltyAutoFirstDown = "Y";
  FirstDownCredits credits = Update(g);
  EXPECT_EQ(g.Down, 1);
  EXPECT_EQ(g.YardsToGo, 10);
  EXPECT_EQ(credits.TeamPenaltyFirstDownsSide, 1);
  // The play is a run, but the first down came from the penalty, so it must not be credited to
  // rushing as well.
  EXPECT_EQ(credits.TeamRushFirstDownsSide, 0);
}

TEST(UpdateDownAndDistance, CompletionFirstDownCreditsTheReceiver) {
  Game g = Situation(1, 10, 70);
  g.PlayKind = 2;
  g.PassResult = "C";
  // On a completion the ball carrier is the receiver, so the same field that earns a rushing
  // credit on a run earns a receiving one here.
  g.BallCarrier = 81;
  g.YardsGained = 25;
  FirstDownCredits credits = Update(g);
  EXPECT_EQ(credits.ReceivingFirstDownsPlayer, 81);
  EXPECT_EQ(credits.TeamPassFirstDownsSide, 1);
  EXPECT_EQ(credits.RushFirstDownsPlayer, 0);
}

TEST(UpdateDownAndDistance, CollegeOvertimeStartingSpots) {
  struct Case {
    const char* kind;
    uint8_t highSchool;
    int32_t toGoal;
  };
  // The high school flag decides before the league kind: "C" alone starts at the 25, but either
  // kind with the flag starts at the 10.
  for (auto [kind, highSchool, toGoal] : {Case{"C", 0, 25}, Case{"P", 1, 10}, Case{"C", 1, 10}}) {
    Game g = Situation(4, 6, 18);
    g.Quarter = 5;
    // The fourth down fails 16 yards out, which would normally give the other side 84 to go. In
    // overtime the fixed starting spot replaces that, and the finished possession is counted for
    // side 1.
    g.YardsGained = 2;
    RulesRecord rules = NewRulesRecord(2006);
    rules.LeagueKind = kind;
    rules.HighSchoolRules = highSchool;
    Update(g, rules);
    EXPECT_EQ(g.OffenseSide, 2) << kind << int{highSchool};
    EXPECT_EQ(g.YardsToGoal, toGoal) << kind << int{highSchool};
    EXPECT_EQ(g.PlayPhase, "OFFENSE");
    EXPECT_EQ(g.Down, 1);
    EXPECT_EQ(g.YardsToGo, 10);
    EXPECT_EQ(g.OvertimePossessions[1], 1);
  }
}

TEST(UpdateDownAndDistance, OldRulesMakeAnEndZoneIncompletionATouchback) {
  for (int16_t year : {1970, 1980}) {
    Game g = Situation(4, 8, 30);
    g.PlayKind = 2;
    g.PassResult = "X";
    // The pass travels 34 yards from the 30, so it comes down 4 yards past the goal line.
    g.PassDepth = 34;
    RulesRecord rules = NewRulesRecord(2006);
    rules.RulesYear = year;
    Update(g, rules);
    EXPECT_EQ(g.OffenseSide, 2);
    // Under the 1970 rules the ball goes to the 20, leaving 80 yards. Under the 1980 rules it is
    // an ordinary failed fourth down, 100 - 30 = 70.
    EXPECT_EQ(g.YardsToGoal, year == 1970 ? 80 : 70) << year;
  }
}

TEST(UpdateDownAndDistance, RedrawsOnlyOutsideQuickPlay) {
  struct Counting : QuietHooks {
    int redraws = 0;
    void RedrawScoreboard() override { ++redraws; }
  };
  for (const char* quick : {"N", "Y"}) {
    Game g = Situation(1, 10, 70);
    g.QuickPlayMode = quick;
    Counting hooks;
    UpdateDownAndDistance(g, hooks, NewRulesRecord(2006), BaseFormations{});
    // The count is exact, so redrawing twice in one update fails as well.
    EXPECT_EQ(hooks.redraws, std::string(quick) == "Y" ? 0 : 1);
  }
}

}  // namespace
}  // namespace huddle
