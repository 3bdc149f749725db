/*
 * Checks the two functions that prepare a Game between plays, ResetPlayState and
 * SetDefaultFormations, which both change the Game they are given in place. PlayedGame supplies a
 * game full of leftovers from a play, and the tests split its fields into those that must return
 * to a neutral value and those that must survive. A few fields depend on others, such as the
 * drive's play count, the stopped clock or the play phase, and these have tests of their own that
 * set just the fields concerned.
 */
#include "engine/play_state.h"

#include <gtest/gtest.h>

#include <utility>

#include "common/dice.h"
#include "model/game.h"

namespace huddle {
namespace {

// A game in which every per-play value has been moved away from its neutral value.
Game PlayedGame() {
  // A field left at its neutral value here would pass the reset test even if the reset skipped it,
  // so a new per-play field needs a different value here as well as an expectation below.
  Game g;
  g.Down = 3;
  g.YardsToGo = 7;
  g.YardsToGoal = 42;
  g.Quarter = 2;
  g.QuarterClock = 301;
  // Sides are numbered 1 and 2, so element 0 belongs to neither: side 1 has 14 points and side 2
  // has 10.
  g.Score = {0, 14, 10};
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.PlayPhase = "OFFENSE";
  g.PlayCall = "SWEEP";
  g.RunDirection = "L";
  g.BallCarrier = 22;
  g.OffenseFormation = 6;
  g.DefenseFormation = 9;
  g.SpecialFormation = 2;
  g.DefenseCall = "PASS";
  g.CoverageType = "MAN";
  g.PlayKind = 2;
  g.PassRoute = "SLANT";
  g.CoverageDepth = "DEEP";
  g.PassSpread = "OUT";
  g.MotionOption = "Y";
  g.ProtectBall = "Y";
  // One element stands for each whole array. The reset test reads the same indices, so the two
  // places must change together.
  g.PassBlockFlags[3] = 1;
  g.BlitzFlag[40] = 1;
  g.BlitzerCount = 2;
  g.DoubledReceivers[2] = 81;
  g.TimeoutCalled[1] = "Y";
  g.ClockChoice = "T";
  g.YardsGained = 12;
  g.PassResult = "C";
  g.Touchdown = "Y";
  g.FumbleOutcome = "D";
  g.PuntOutcome = "FC";
  g.FieldGoalOutcome = "G";
  g.MeasurementResult = "GOOD";
  g.PenaltyOnPlay = "Y";
  g.PenaltyYards = -10;
  g.PenaltyEnforced = "Y";
  g.PlayStands = "N";
  g.PenaltyAllowed = 0;
  g.Tackler = 55;
  g.StrongSide = "L";
  g.PlayerCursor = 9;
  g.PreSnapFoul = "Y";
  g.DriveEnded = "Y";
  return g;
}

// Neutral is not one common value: the field goal outcome becomes a single space, the measurement
// SHORT, PlayStands "Y" and PenaltyAllowed 1, so blanking everything would fail here.
TEST(ResetPlayState, NeutralValuesAfterAnyPlay) {
  Game g = PlayedGame();
  ResetPlayState(g);
  EXPECT_EQ(g.FieldGoalOutcome, " ");
  EXPECT_EQ(g.PuntOutcome, "");
  EXPECT_EQ(g.PassResult, "");
  EXPECT_EQ(g.MeasurementResult, "SHORT");
  EXPECT_EQ(g.PlayStands, "Y");
  EXPECT_EQ(g.PenaltyAllowed, 1);
  EXPECT_EQ(g.PenaltyOnPlay, "N");
  EXPECT_EQ(g.PenaltyEnforced, "N");
  EXPECT_EQ(g.PenaltyYards, 0);
  EXPECT_EQ(g.Touchdown, "N");
  EXPECT_EQ(g.FumbleOutcome, "N");
  EXPECT_EQ(g.YardsGained, 0);
  EXPECT_EQ(g.PlayKind, 0);
  EXPECT_EQ(g.PassRoute, "");
  EXPECT_EQ(g.CoverageDepth, "NORMAL");
  EXPECT_EQ(g.PassSpread, "NORMAL");
  EXPECT_EQ(g.MotionOption, "N");
  EXPECT_EQ(g.ProtectBall, "N");
  EXPECT_EQ(g.PassBlockFlags[3], 0);
  EXPECT_EQ(g.BlitzFlag[40], 0);
  EXPECT_EQ(g.BlitzerCount, 0);
  EXPECT_EQ(g.DoubledReceivers[2], 0);
  EXPECT_EQ(g.TimeoutCalled[1], "");
  EXPECT_EQ(g.ClockChoice, "N");
  EXPECT_EQ(g.Tackler, 0);
  EXPECT_EQ(g.PlayerCursor, 0);
  EXPECT_EQ(g.PreSnapFoul, "N");
  EXPECT_EQ(g.DriveEnded, "Y");  // only the down update writes it
  EXPECT_EQ(g.StrongSide, "L");  // kept unless empty
}

// The line between kept and cleared runs through related fields: PlayCall stays while PlayKind and
// PassRoute are cleared, and CoverageType stays MAN while CoverageDepth returns to NORMAL.
TEST(ResetPlayState, KeepsTheSituationAndTheLastCall) {
  Game g = PlayedGame();
  ResetPlayState(g);
  EXPECT_EQ(g.Down, 3);
  EXPECT_EQ(g.YardsToGo, 7);
  EXPECT_EQ(g.YardsToGoal, 42);
  EXPECT_EQ(g.Quarter, 2);
  EXPECT_EQ(g.QuarterClock, 301);
  EXPECT_EQ(g.Score[1], 14);
  EXPECT_EQ(g.Score[2], 10);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  EXPECT_EQ(g.PlayCall, "SWEEP");
  EXPECT_EQ(g.RunDirection, "L");
  EXPECT_EQ(g.BallCarrier, 22);
  EXPECT_EQ(g.OffenseFormation, 6);
  EXPECT_EQ(g.DefenseFormation, 9);
  EXPECT_EQ(g.SpecialFormation, 2);
  EXPECT_EQ(g.DefenseCall, "PASS");
  EXPECT_EQ(g.CoverageType, "MAN");
}

// The play count decides: at 0 plays both options drop to "N", at 4 they stay "Y". DrivePlays must
// therefore be up to date before the reset runs.
TEST(ResetPlayState, DriveOptionsLastForTheDrive) {
  struct Case {
    int32_t drivePlays;
    const char* expected;
  };
  for (auto [drivePlays, expected] : {Case{0, "N"}, Case{4, "Y"}}) {
    Game g;
    g.DrivePlays = drivePlays;
    g.HeadOutOfBounds = "Y";
    g.QbMustPass = "Y";
    ResetPlayState(g);
    EXPECT_EQ(g.HeadOutOfBounds, expected) << drivePlays;
    EXPECT_EQ(g.QbMustPass, expected) << drivePlays;
  }
}

// ClockStops has to be copied to ClockWasStopped before it is cleared, or the copy would read "N"
// every time. A stopped clock also ends the hurry-up, while a running one leaves it on.
TEST(ResetPlayState, ClockStopsCarriesIntoTheNextPlay) {
  struct Case {
    const char* clockStops;
    const char* wasStopped;
    const char* hurryUp;
  };
  for (auto [clockStops, wasStopped, hurryUp] : {Case{"Y", "Y", "N"}, Case{"N", "N", "Y"}}) {
    Game g;
    g.ClockStops = clockStops;
    g.HurryUp = "Y";
    ResetPlayState(g);
    EXPECT_EQ(g.ClockWasStopped, wasStopped) << clockStops;
    EXPECT_EQ(g.HurryUp, hurryUp) << clockStops;
    EXPECT_EQ(g.ClockStops, "N");
    // A second reset only forgets that the clock was stopped.
    ResetPlayState(g);
    // The first reset left ClockStops at "N", and that is what the second one copies. Resetting
    // twice between plays thus loses the stopped clock, though the hurry-up keeps the value it
    // already has.
    EXPECT_EQ(g.ClockWasStopped, "N");
    EXPECT_EQ(g.HurryUp, hurryUp);
  }
}

// Every yes/no flag and every named player of a play goes back to "N" and nobody: one left out
// would carry a play's option, pressure or penalty ruling into the next.
TEST(ResetPlayState, EveryPlayFlagAndPlayerIsCleared) {
  // Pointers to members let one loop set and check every field, and the name beside each
  // identifies the field that failed. A new yes/no flag needs only a row here.
  const std::pair<const char*, ShortText Game::*> flags[] = {
      {"MotionOption", &Game::MotionOption},
      {"PlayActionOption", &Game::PlayActionOption},
      {"RolloutOption", &Game::RolloutOption},
      {"ShotgunOption", &Game::ShotgunOption},
      {"CounterOption", &Game::CounterOption},
      {"StayInBoundsOption", &Game::StayInBoundsOption},
      {"QbOptionPlay", &Game::QbOptionPlay},
      {"PassDeflected", &Game::PassDeflected},
      {"PassDropped", &Game::PassDropped},
      {"PassPressure", &Game::PassPressure},
      {"RusherChasing", &Game::RusherChasing},
      {"BadPassCalled", &Game::BadPassCalled},
      {"SafetyBlitzing", &Game::SafetyBlitzing},
      {"CornerBlitzing", &Game::CornerBlitzing},
      {"PenaltyEnforced", &Game::PenaltyEnforced},
      {"PenaltyLossOfDown", &Game::PenaltyLossOfDown},
      {"PenaltyAutoFirstDown", &Game::PenaltyAutoFirstDown},
      {"PenaltyAddedToPlay", &Game::PenaltyAddedToPlay},
      {"PenaltyAutoAccept", &Game::PenaltyAutoAccept},
      {"PenaltyAutoDecline", &Game::PenaltyAutoDecline},
  };
  const std::pair<const char*, int32_t Game::*> players[] = {
      {"Interceptor", &Game::Interceptor},
      {"PassDefender", &Game::PassDefender},
      {"Tackler", &Game::Tackler},
      {"PassRushDefender", &Game::PassRushDefender},
      {"PlayDefender", &Game::PlayDefender},
      {"SecondaryTackler", &Game::SecondaryTackler},
      {"SackAllowedBlocker", &Game::SackAllowedBlocker},
      {"BadRunBlocker", &Game::BadRunBlocker},
      {"HoleOpeningBlocker", &Game::HoleOpeningBlocker},
      {"PassDefended", &Game::PassDefended},
  };
  Game g = PlayedGame();
  // PlayedGame sets only some of these fields, so each is dirtied here before the single reset.
  // The 31 is just a player number other than 0.
  for (const auto& [name, flag] : flags) g.*flag = "Y";
  for (const auto& [name, player] : players) g.*player = 31;
  ResetPlayState(g);
  for (const auto& [name, flag] : flags) EXPECT_EQ(g.*flag, "N") << name;
  for (const auto& [name, player] : players) EXPECT_EQ(g.*player, 0) << name;
}

TEST(ResetPlayState, EmptyStrongSideBecomesRight) {
  Game g;
  // Set explicitly so that the test does not depend on the side a new Game starts with. A side
  // already chosen, such as the "L" in PlayedGame, is kept.
  g.StrongSide = "";
  ResetPlayState(g);
  EXPECT_EQ(g.StrongSide, "R");
}

// The arguments are the offence's formation, then the defence's. The shown call and coverage are
// set along with the real ones, so nothing of the previous PASS and MAN call remains.
TEST(SetDefaultFormations, GamePlanFormationsAndBasicZone) {
  Game g = PlayedGame();
  SetDefaultFormations(g, 4, 13);
  EXPECT_EQ(g.OffenseFormation, 4);
  EXPECT_EQ(g.DefenseFormation, 13);
  EXPECT_EQ(g.DefenseCall, "BASIC");
  EXPECT_EQ(g.CoverageType, "ZONE");
  EXPECT_EQ(g.CoverageDepth, "NORMAL");
  EXPECT_EQ(g.ShownDefenseCall, "BASIC");
  EXPECT_EQ(g.ShownCoverage, "ZONE");
  EXPECT_EQ(g.ShownCoverageDepth, "NORMAL");
  EXPECT_EQ(g.ShownLinePlay, "NORMAL");

  // The limits differ: 13 was accepted for the defence above but is too high for the offence, and
  // 16 is too high for the defence. Neither is cut down to the highest valid number.
  SetDefaultFormations(g, 13, 16);  // out of range: formation 1
  EXPECT_EQ(g.OffenseFormation, 1);
  EXPECT_EQ(g.DefenseFormation, 1);

  // In this phase the requested offence formation 5 is not taken, and the defence call is kept
  // instead of becoming BASIC. GOALLINE is set here because the calls above left BASIC, which
  // could not show the difference.
  g.PlayPhase = "EXTRAPOINTDEFENSE";
  g.DefenseCall = "GOALLINE";
  SetDefaultFormations(g, 5, 5);
  EXPECT_EQ(g.OffenseFormation, 1);
  EXPECT_EQ(g.DefenseCall, "GOALLINE");
}

}  // namespace
}  // namespace huddle
