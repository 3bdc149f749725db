/*
 * Settles an intercepted pass and, separately, redirects a throw whose called receiver is covered.
 * Both jobs read the call, sides and formations from the Game in the FormulaContext and leave
 * their results in its fields. ResolveInterception runs in a fixed order, since each step reads
 * the one before: depth, interceptor, lateral, return yards, touchback, then credits and fumble.
 * ThrowToSecondaryTarget adds up the weights of SecondaryTargetWeight while BallCarrier still
 * names the called receiver, and overwrites that field after the draw.
 */
#include "engine/interceptions.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "engine/coin_toss.h"
#include "engine/participants.h"
#include "engine/penalty_state.h"
#include "engine/turnovers.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

int Formation(const Game& g) {
  return std::clamp(g.OffenseFormation, 1, kOffenseFormations);
}

int DefFormation(const Game& g) {
  return std::clamp(g.DefenseFormation, 1, kDefenseFormations);
}

int OffenseSlotPlayer(const FormulaContext& c, int slot) {
  if (slot < 1 || slot > kFormationSlots) return 0;
  const Game& g = c.game;
  return c.slots.lineups.OffenseLineup.at(g.OffenseSide).at(Formation(g)).at(slot);
}

int DefenseSlotPlayer(const FormulaContext& c, int slot) {
  if (slot < 1 || slot > kFormationSlots) return 0;
  const Game& g = c.game;
  return c.slots.lineups.DefenseLineup.at(g.DefenseSide).at(DefFormation(g)).at(slot);
}

// How deep beyond the line the pass is caught, by the call.
int32_t InterceptionDepthOf(Game& g, Dice& dice) {
  const ShortText& call = g.PlayCall;
  int32_t depth = 0;
  if (call == "SCREEN") {
    // The first roll is stored alone because C++ leaves the order of two calls within one
    // subtraction open, and here the order decides the sign. The depth runs from -2 to 2.
    const int a = RollDice(dice, 3);
    depth = a - RollDice(dice, 3);
    if (g.YardsToGoal > 95) depth = 1;
  } else if (call == "SHORT") {
    if (g.PassRoute == "FLAT") {
      depth = RollDice(dice, 3);
    } else {
      const int a = RollDice(dice, 7);
      depth = a + RollDice(dice, 5);
    }
  } else if (IsOneOf(call, {"LONG", "FLEAFLKR", "REVERSEFLEAFLKR"})) {
    depth = RollDice(dice, 15) + 20;
  } else if (IsOneOf(call, {"BOMB", "HAILMARY"})) {
    depth = RollDice(dice, 15) + 30;
  } else {
    depth = RollDice(dice, 8) + 7;
  }
  if (g.PassRoute == "SHOVEL") depth = 0;
  return depth;
}

}  // namespace

void ResolveInterception(FormulaContext& c) {
  Game& g = c.game;
  const int def = g.DefenseSide;
  g.InterceptionDepth = InterceptionDepthOf(g, c.dice);
  PickInterceptor(g, c.slots, c.tables, c.dice);
  // Nine yards into the end zone is the deepest catch: with 20 yards to the goal, a depth of 33
  // becomes 29.
  g.InterceptionDepth = std::min(g.InterceptionDepth, g.YardsToGoal + 9);

  // A lateral to a defensive back, who then carries the return.
  const int rare = RollDice(c.dice, 50);
  const int deep = RollDice(c.dice, 10);
  // Even on the 1 in 50 roll the depth must beat 6 to 15, so a catch at 6 yards or less never
  // brings a lateral and one at 16 or more passes this test.
  if (rare == 1 && g.InterceptionDepth > deep + 5) {
    const int backs = c.tables.FormationDefensiveBacks.at(DefFormation(g));
    g.SecondaryTackler = DefenseSlotPlayer(c, 12 - RollDice(c.dice, backs));
    if (g.SecondaryTackler == g.Interceptor) g.SecondaryTackler = 0;
  }

  // The return is measured on the returner; the interceptor keeps the credit.
  g.InterceptionReturnYards = 0;
  const int credited = g.Interceptor;
  const int returner = g.SecondaryTackler != 0 ? g.SecondaryTackler : credited;
  const StatLine& returnerLine = RealLine(c.slots, def, returner);
  g.RateResult = returnerLine.Interceptions != 0
                     ? static_cast<double>(returnerLine.InterceptionYards) / returnerLine.Interceptions
                     : 0;
  // The returner stands in Interceptor just for the yardage call, which gets no player argument.
  // The credited man must be back before the coverage test and BallDefenderName read the field.
  g.Interceptor = returner;
  g.InterceptionReturnYards = RoundHalfEven(InterceptionReturnYardage(c, g.RateResult));
  g.Interceptor = credited;

  // With 20 yards to the goal and a catch 25 deep, a return of 3 ends 2 yards inside the end zone
  // and is a touchback, while a return of 6 gets out. Ending exactly on the line counts as a
  // touchback.
  const bool touchback = g.InterceptionDepth - g.YardsToGoal - g.InterceptionReturnYards >= 0;
  if (touchback) {
    g.InterceptionReturnYards = 0;
    g.Touchdown = "N";
  }
  if (RollDice(c.dice, 10) < 5) g.PassPressure = "Y";

  const int coverMan = g.CoverageDefender.at(static_cast<size_t>(std::clamp(g.BallCarrier, 0, 76)));
  const bool beaten = coverMan != g.Interceptor;
  if (g.CoverageType == "MAN" || g.CoverageType == "ZONE") {
    const int first = RollDice(c.dice, 100);
    const int second = RollDice(c.dice, 100);
    const int bound = g.CoverageType == "MAN" ? 90 : 10;
    // The cover man's own interception sets the mark 9 times in 100. When another man intercepts,
    // the second roll lifts that to about 90 in 100 in man coverage and 17 in zone.
    if (first < 10 || (beaten && second < bound)) g.PassDefended = 1;
  }
  if (RollDice(c.dice, 10) < 3) g.BadPassCalled = "Y";
  g.BallDefenderName = LastName(c.slots, def, g.Interceptor);

  g.Safety = "N";
  if (g.Touchdown != "Y") {
    bool fumbled = RollDice(c.dice, 100) == 1;
    if (g.QuarterClock < 30) fumbled = false;
    const int often = RollDice(c.dice, 3);
    // Tested after the clock rule, so a returner who fumbled in his real season keeps this 1 in 3
    // chance even in the last 30 seconds.
    if (RealLine(c.slots, def, returner).Fumbles > 0 && often == 1) fumbled = true;
    if (fumbled) {
      g.FumbleOutcome = "Y";
      g.PenaltyAllowed = 0;
    }
  }
  if (touchback || (g.Quarter > 4 && (c.rules.LeagueKind == "C" || c.rules.HighSchoolRules != 0))) {
    g.FumbleOutcome = "N";
  }
}

double SecondaryTargetWeight(FormulaContext& c, int slot) {
  Game& g = c.game;
  const int off = g.OffenseSide;
  const int p = OffenseSlotPlayer(c, slot);
  const StatLine& real = RealLine(c.slots, off, p);
  const StatLine& league = LeagueLine(c.slots, off, p);
  // The extra game avoids a division by zero and damps small samples: 60 catches in 15 games give
  // 60 / 16 = 3.75, a starting weight of 375.
  const double r1 = real.Receptions / (real.Games + 1.0);
  const double r2 = league.Receptions / (league.Games + 1.0);
  double w = 100 * r1;
  if (r1 > c.dice.Uniform()) w += 50;
  const PlayerRatings& ratings = c.slots.SlotRatings.at(off).at(p);
  if (ratings.OffenseSlots[1] == 0 && ratings.OffenseSlots[4] == 0) w *= 2;
  const std::string_view position = Trim(c.tables.OffenseSlotPositions.at(slot).at(Formation(g)));
  if (position == "RB") {
    w *= 1.7;
  } else if (position == "TE") {
    w *= 1.5;
    if (g.YardsToGoal < RollDice(c.dice, 10) + 5) w *= 1.5;
  } else if (position == "WR") {
    w *= 0.7;
  }
  if (c.slots.ReceivingOveruse.at(off).at(p) > 0) w *= 0.3;
  const int often = RollDice(c.dice, 2);
  // Pulls the league rate towards the real one. Rates under 1 are left alone, those from 1 up to 2
  // are corrected half of the time. Against a real 3.75, a league rate of 5 gives q 1.33 and
  // factor 0.3, while 2.5 gives 0.67 and factor 1.7.
  if (r1 > 0 && league.Games != 0 && r1 >= often) {
    const double q = r2 / r1;
    if (q > 1.2) {
      w *= 0.3;
    } else if (q > 1) {
      w *= 0.6;
    } else if (q < 0.8) {
      w *= 1.7;
    } else if (q < 1) {
      w *= 1.4;
    }
  }
  bool doubled = false;
  for (int k = 1; k <= 5; ++k)
    doubled = doubled || (g.DoubledReceivers[k] != 0 && g.DoubledReceivers[k] == p);
  if (doubled) w *= 0.1;
  if (g.PassBlockFlags.at(slot) == 1) w *= 0.1;
  // The called target is not open; in the single wing the slot-1 back throws and is no target.
  const bool thrower = g.SpecialFormation == 4 && p == g.Passer;
  // The added 1 keeps a man without catches in the draw, so a weight of 0 is left to the called
  // receiver and the thrower.
  return p == g.BallCarrier || thrower ? 0 : w + 1;
}

void ThrowToSecondaryTarget(FormulaContext& c) {
  Game& g = c.game;
  std::array<double, 6> sums{};
  for (int slot = 1; slot <= 5; ++slot) sums[slot] = sums[slot - 1] + SecondaryTargetWeight(c, slot);
  int target = 0;
  if (sums[5] == 0) {
    target = OffenseSlotPlayer(c, 1);
    if (target == g.BallCarrier) target = OffenseSlotPlayer(c, 2);
  } else {
    // Weights 1, 376, 0, 51, 1 add up to 1, 377, 377, 428, 429. A roll of 377 takes slot 2 and 400
    // takes slot 4; slot 3 adds nothing, so slot 2 is always reached first.
    const int d = RollDice(c.dice, RoundHalfEven(sums[5]));
    int chosen = 0;
    for (int slot = 1; slot <= 5 && chosen == 0; ++slot) {
      if (RoundHalfEven(sums[slot]) >= d) chosen = slot;
    }
    if (chosen == 0) chosen = RollDice(c.dice, 5);
    target = OffenseSlotPlayer(c, chosen);
  }
  g.BallCarrier = target;
  g.PlayCall = "SECONDARY";
  if (g.PlayLogCount >= 1 && static_cast<size_t>(g.PlayLogCount) < g.PlayLog.size()) {
    g.PlayLog[static_cast<size_t>(g.PlayLogCount)].OffenseCallText += "/sec";
  }
  const int odd = RollDice(c.dice, 100);
  // Slots 6 to 11 lie outside the five receiving slots. The name is looked up afterwards because
  // this draw may replace the target.
  const int oddSlot = RollDice(c.dice, 6) + 5;
  if (odd == 1) {
    g.PlayCall = "ODDPASS";
    g.BallCarrier = OffenseSlotPlayer(c, oddSlot);
  }
  g.BallCarrierName = LastName(c.slots, g.OffenseSide, g.BallCarrier);
  if (RollDice(c.dice, 100) <= 40) g.PassPressure = "Y";
}

}  // namespace huddle
