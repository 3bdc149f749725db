/*
 * Turns the result of one play into the next down, distance, ball spot and side in possession, and
 * returns the first-down and fourth-down credits it earned. The steps build on each other through
 * the Game fields: turnovers and gains move the ball first, the distance left then decides a first
 * down, and a down count of five hands the ball over. YardsToGoal is measured for the side in
 * possession, so a change of sides turns it into 100 minus the old value.
 */
#include "engine/down_distance.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/play_state.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

FirstDownCredits ApplyPlayResult(Game& g, GameHooks& hooks, const RulesRecord& rules,
                                 const BaseFormations& bases) {
  FirstDownCredits credits;
  const bool collegeOvertime = g.Quarter > 4 && (rules.LeagueKind == "C" || rules.HighSchoolRules != 0);
  const bool quickPlay = g.QuickPlayMode == "Y";

  // Reads YardsToGoal, so the new spot must be set first: a ball 6 yards from the goal gives first
  // and 6.
  auto newSeries = [&] {
    g.Down = 1;
    g.YardsToGo = g.YardsToGoal < 10 ? g.YardsToGoal : 10;
  };
  auto overtimeSpot = [&] {
    if (!collegeOvertime) return;
    if (rules.LeagueKind == "C") {
      g.YardsToGoal = 25;
      g.PlayPhase = "OFFENSE";
    }
    // Comes after the college spot, so with both rules set the ball ends 10 yards out, not 25.
    if (rules.HighSchoolRules != 0) {
      g.PlayPhase = "OFFENSE";
      g.Down = 1;
      g.YardsToGo = 10;
      g.YardsToGoal = 10;
    }
  };
  auto swapSides = [&] { std::swap(g.OffenseSide, g.DefenseSide); };
  auto defaultFormations = [&] {
    SetDefaultFormations(g, bases.Offense[static_cast<size_t>(g.OffenseSide)],
                         bases.Defense[static_cast<size_t>(g.DefenseSide)]);
  };
  auto clearDrive = [&] {
    g.DrivePlays = 0;
    g.DriveYards = 0;
    g.DriveSeconds = 0;
  };
  // The losing side matters only for the overtime possession count. setDefaults is false while the
  // sides are still to be swapped, because the default formations are looked up by the current
  // sides.
  auto handOver = [&](int32_t losingSide, bool setDefaults) {
    if (collegeOvertime) ++g.OvertimePossessions[static_cast<size_t>(losingSide)];
    g.FieldRedrawNeeded = "Y";
    g.CoverageType = "ZONE";
    clearDrive();
    g.PossessionChanged = "Y";
    g.SpecialFormation = 0;
    if (setDefaults) defaultFormations();
  };
  // The distance is a flat 10 here; step 9 cuts it to YardsToGoal near the goal.
  auto firstDown = [&] {
    g.Down = 1;
    g.YardsToGo = 10;
    g.FirstDownMade = "Y";
  };

  // 1-3
  if (g.PassResult == "X" || g.PassResult == "I") g.YardsGained = 0;
  g.OffenseSide = 3 - g.DefenseSide;
  if (g.Touchdown == "Y" && g.PassResult != "I" && g.FumbleOutcome == "N") g.FirstDownMade = "Y";

  // 4. Third- and fourth-down conversions.
  const size_t offense = static_cast<size_t>(g.OffenseSide);
  // Judged before YardsToGo changes. Reaching the line exactly is not enough: on third and 4 a
  // gain of 5 converts, but a gain of 4 needs a GOOD measurement or a touchdown.
  const bool converts = g.YardsGained > g.YardsToGo || g.MeasurementResult == "GOOD" || g.Touchdown == "Y";
  if (g.Down == 3) {
    ++g.TeamThirdDownAttempts[offense];
    if (converts) ++g.TeamThirdDownConversions[offense];
  } else if (g.Down == 4 && (g.PlayKind == 1 || g.PlayKind == 2)) {
    ++g.TeamFourthDownAttempts[offense];
    if (converts) {
      ++g.TeamFourthDownConversions[offense];
      credits.FourthDownsMadeSide = g.OffenseSide;
    }
  }

  // 5. Interception.
  if (g.PassResult == "I") {
    // Seen from the intercepting side: 60 yards out, a pass picked off 15 yards deep and returned
    // 5 gives 100 - 60 + 15 - 5 = 50.
    g.YardsToGoal = 100 - g.YardsToGoal + g.InterceptionDepth - g.InterceptionReturnYards;
    if (g.YardsToGoal < 0) g.YardsToGoal = 0;
    // A spot behind the new offense's own goal line comes out at 80, its own 20-yard line.
    if (g.YardsToGoal > 99) g.YardsToGoal = 80;
    newSeries();
    swapSides();
    // The sides are already swapped, so DefenseSide is the side that threw the pass.
    handOver(g.DefenseSide, true);
    g.HurryUp = "N";
    g.HurryUpLock = "N";
    overtimeSpot();
  }

  // 6. Fumbles and the ball's new place.
  const bool interceptedThenFumbled = g.PassResult == "I" && g.FumbleOutcome != "N";
  if (!interceptedThenFumbled) {
    if (g.PassResult == "X") g.FumbleOutcome = "N";
    if (g.FumbleOutcome == "O") {
      g.FieldRedrawNeeded = "Y";
      g.YardsToGoal = std::max(0, g.YardsToGoal + g.ReturnYards - g.YardsGained - g.FumbleReturnYards -
                                      g.KickDistance - g.PenaltyYards);
      g.YardsToGo = g.YardsToGo - g.YardsGained - g.FumbleReturnYards - g.PenaltyYards;
      if (g.KickDistance > 0) {
        g.Down = 1;
        g.YardsToGo = 10;
      } else {
        ++g.Down;
      }
    } else if (g.FumbleOutcome == "D") {
      // From 70 yards out, a gain of 8, then a fumble returned 12 gives the recovering side 100 -
      // 70 + 8 - 12 = 26 to go. A result below zero means the return crossed the goal line.
      g.YardsToGoal = 100 - g.YardsToGoal + g.YardsGained + g.KickDistance - g.FumbleReturnYards -
                      g.ReturnYards - g.PenaltyYards;
      if (g.YardsToGoal > 99) g.YardsToGoal = 80;
      if (g.YardsToGoal < 0) {
        g.YardsToGoal = 0;
        g.Touchdown = "Y";
      }
      g.YardsToGo = 10;
      g.Down = 1;
      g.ClockStops = "Y";
      handOver(g.OffenseSide, false);
      // After a returned touchdown the sides stay as they were during the play.
      if (g.Touchdown != "Y") {
        swapSides();
        defaultFormations();
      }
      overtimeSpot();
    } else {
      g.YardsToGoal = std::max(0, g.YardsToGoal - g.YardsGained - g.PenaltyYards);
      g.YardsToGo = g.YardsToGo - g.YardsGained - g.PenaltyYards;
      // An enforced penalty replays the down unless it carries a loss of down.
      if (g.PenaltyEnforced == "N" || g.PenaltyLossOfDown == "Y") ++g.Down;
      // Undoes the increment above, as step 5 has already started the new series.
      if (g.PassResult == "I") g.Down = 1;
    }
  } else {
    g.Down = 1;
    g.FieldRedrawNeeded = "Y";
    if (g.FumbleOutcome == "O") {
      // The passing side got the ball back.
      swapSides();
      // Step 5 measured the spot for the intercepting side, so it is turned back: 35 becomes 65.
      // The distance follows at the end.
      g.YardsToGoal = 100 - g.YardsToGoal;
    }
  }

  // 7. First down, with the close spot of a ball that reached the line exactly.
  if (g.FumbleChangedHands == "Y") {
    g.Down = 1;
    g.YardsToGo = 10;
  } else if (g.YardsToGo < 0) {
    firstDown();
  } else if (g.YardsToGo == 0) {
    g.FieldRedrawNeeded = "Y";
    if (g.PenaltyEnforced == "Y") {
      firstDown();
    } else if (g.PassResult != "X") {
      if (quickPlay) {
        // Without a GOOD measurement the down already counted above stands.
        if (g.MeasurementResult == "GOOD") firstDown();
      } else if (g.Touchdown != "Y") {
        g.HurryUp = "N";  // the measurement stops the hurry-up
        g.HurryUpLock = "N";
        if (g.MeasurementResult == "GOOD") firstDown();
      }
    }
  }

  // 8. Automatic first down.
  if (g.PenaltyAutoFirstDown == "Y") {
    if (g.YardsToGo > 0) g.FirstDownMade = "Y";
    g.Down = 1;
    g.YardsToGo = 10;
  }

  // 9. Goal to go.
  if (g.YardsToGoal < g.YardsToGo) g.YardsToGo = g.YardsToGoal;

  // 10. Turnover on downs, or a kick that hands the ball over.
  if (g.Down == 5 && g.Touchdown != "Y") {
    // Counted before the swap, while OffenseSide is still the side that failed.
    if (collegeOvertime) ++g.OvertimePossessions[static_cast<size_t>(g.OffenseSide)];
    if (g.Safety != "Y") {
      swapSides();
      g.SpecialFormation = 0;
    }
    g.FieldRedrawNeeded = "Y";
    g.PossessionChanged = "Y";
    g.CoverageType = "ZONE";
    clearDrive();
    defaultFormations();
    g.ClockStops = "Y";
    // The pass depth has to be compared with the goal distance before the spot is turned round.
    const int32_t oldGoal = g.YardsToGoal;
    g.YardsToGoal = std::abs(100 - g.YardsToGoal);
    // Before 1975 an incomplete pass into the end zone on fourth down was a touchback.
    if (rules.RulesYear < 1975 && g.PassResult == "X" && g.PassDepth >= oldGoal) g.YardsToGoal = 80;
    newSeries();
    if (g.YardsToGoal < 0) g.YardsToGoal = 0;
    overtimeSpot();
  }

  // 11-12. First downs counted.
  if (g.Touchdown == "Y" && g.PassResult != "I" && g.FumbleOutcome == "N") g.FirstDownMade = "Y";
  if (g.FumbleOutcome == "D") g.FirstDownMade = "N";
  if (g.FirstDownMade == "Y") {
    // FirstDownMade is cleared here only for a lost fumble, so a "Y" left from an earlier play
    // would be counted again.
    ++g.TeamFirstDowns[static_cast<size_t>(g.OffenseSide)];
    if (g.PenaltyOnPlay != "Y") {
      if (g.PlayKind == 1) {
        credits.RushFirstDownsPlayer = g.BallCarrier;
        credits.TeamRushFirstDownsSide = g.OffenseSide;
      } else if (g.PlayKind == 2) {
        if (g.PassResult == "C") credits.ReceivingFirstDownsPlayer = g.BallCarrier;
        credits.TeamPassFirstDownsSide = g.OffenseSide;
      }
    } else {
      credits.TeamPenaltyFirstDownsSide = g.OffenseSide;
    }
  }

  // 13-15.
  if (g.Touchdown == "Y") g.FieldRedrawNeeded = "Y";
  if (!quickPlay) {
    hooks.RedrawOffense();
    hooks.RedrawDefense();
    hooks.RedrawScoreboard();
  }
  g.OffenseSide = 3 - g.DefenseSide;
  g.YardsToGoal = std::clamp(g.YardsToGoal, 0, 99);
  // Waits for the final clamped spot, since the steps above may have changed the down and
  // distance.
  if (interceptedThenFumbled) newSeries();
  return credits;
}

}  // namespace

FirstDownCredits UpdateDownAndDistance(Game& g, GameHooks& hooks, const RulesRecord& rules,
                                       const BaseFormations& bases) {
  // DriveEnded tells this call's hand-over apart from an earlier one of the same play.
  const bool changedBefore = g.PossessionChanged == "Y";
  // ApplyPlayResult only ever sets this to "Y", so it must start as "N" for DriveEnded to be
  // right; an earlier "Y" is put back afterwards.
  g.PossessionChanged = "N";
  FirstDownCredits credits = ApplyPlayResult(g, hooks, rules, bases);
  g.DriveEnded = g.PossessionChanged == "Y" ? "Y" : "N";
  if (changedBefore) g.PossessionChanged = "Y";
  return credits;
}

}  // namespace huddle
