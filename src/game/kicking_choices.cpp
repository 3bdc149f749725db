/*
 * Picks the computer's kickoff, punt, punt return and try after a touchdown. Each routine first
 * writes a default call into Game and then lets later conditions overwrite it, so the last one
 * that holds wins and their order matters. The order of the dice draws matters too, since moving
 * one changes which roll each test receives. Kickoffs and the coach's punts also weigh the
 * returner's touchdown rate.
 */
#include "game/kicking_choices.h"

#include <algorithm>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "engine/era_centring.h"
#include "engine/penalty_state.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// Any side other than 1 or 2 reads entry 0 of the side tables.
size_t At(int32_t side) {
  return side == 1 || side == 2 ? static_cast<size_t>(side) : 0;
}

const StatLine& Returner(const TeamSlots& slots, int32_t side, int32_t player) {
  return RealLine(slots, side == 1 || side == 2 ? side : 1, PlayerEntry(player));
}

}  // namespace

double ReturnTouchdownRate(double touchdowns, double returns) {
  return touchdowns / std::max(returns, 1.0);
}

void ChooseKickoff(Game& g, const TeamSlots& slots, Dice& dice) {
  const int32_t receiving = g.OffenseSide;
  const int32_t kicking = g.DefenseSide;
  g.PlayCall = "KICKDEEP";
  const StatLine& returner = Returner(slots, receiving, slots.lineups.KickReturners[At(receiving)][1]);
  // A returner without a touchdown skips this block and its dice altogether.
  if (returner.KickReturnTouchdowns != 0) {
    const double q = ReturnTouchdownRate(returner.KickReturnTouchdowns, returner.KickReturns);
    // 3 touchdowns in 50 returns reach 0.06. Such a returner gets two chances of an angled kick,
    // the second only when the kicking side trails after the third quarter.
    if (q >= 0.06) {
      const int32_t angle = dice.RollDice(10);
      if (angle <= 6) g.PlayCall = "KICKANGLE";
      const int32_t behind = dice.RollDice(2);
      if (g.Score[At(kicking)] < g.Score[At(receiving)] && g.Quarter > 3 && behind == 1)
        g.PlayCall = "KICKANGLE";
    } else {
      const int32_t angle = dice.RollDice(10);
      if (angle <= (q >= 0.03 ? 4 : 2)) g.PlayCall = "KICKANGLE";
    }
  }
  // Overtime also stops here, leaving ScoreMargin as it was.
  if (g.Quarter != 4) return;
  g.ScoreMargin = g.Score[At(kicking)] - g.Score[At(receiving)];
  const int32_t m = g.ScoreMargin;
  if (m > 0) {
    const int32_t squib = dice.RollDice(2);
    if (g.QuarterClock < 120 && squib == 1) g.PlayCall = "KICKSQUIB";
  } else if (m < 0) {
    // The further behind, the earlier the onside kick: at -10 the base is 240, so a spread of 90
    // allows it below 330 seconds. A tied score reaches neither branch.
    const int32_t base = m >= -7 ? 120 : m >= -14 ? 240 : 360;
    const int32_t spread = dice.RollDice(m >= -7 ? 60 : 180);
    if (g.QuarterClock < base + spread) g.PlayCall = "KICKONSIDE";
  }
}

void ChoosePuntKind(Game& g, Dice& dice) {
  g.PlayCall = "PUNTDEEP";
  const int32_t near = dice.RollDice(5);
  // A roll of 3 goes for the sideline from 53 yards or closer.
  if (near + 50 >= g.YardsToGoal) g.PlayCall = "PUNTSIDELINE";
  const int32_t once = dice.RollDice(5);
  const int32_t reach = dice.RollDice(5);
  if (once == 1 && reach + 50 >= g.YardsToGoal) g.PlayCall = "PUNTSIDELINE";
}

void ChooseCoachPuntKind(Game& g, const TeamSlots& slots, Dice& dice) {
  g.PlayCall = "PUNTDEEP";
  const int32_t near = dice.RollDice(6);
  if (near + 50 >= g.YardsToGoal) g.PlayCall = "PUNTSIDELINE";
  const int32_t once = dice.RollDice(4);
  const int32_t reach = dice.RollDice(5);
  if (once == 1 && reach + 50 >= g.YardsToGoal) g.PlayCall = "PUNTSIDELINE";

  const StatLine& returner = Returner(slots, g.DefenseSide, slots.lineups.PuntReturner[At(g.DefenseSide)]);
  // Returns before the last two draws, so fewer dice are used against such a returner.
  if (returner.PuntReturnTouchdowns == 0) return;
  const double q = ReturnTouchdownRate(returner.PuntReturnTouchdowns, returner.PuntReturns);
  // A better returner widens the range and raises the chance. At a rate of 0.04, field is 75 and
  // below is 5: with a spread of 12, the sideline needs less than 63 yards and a chance roll under
  // 5.
  const int32_t field = q >= 0.06 ? 80 : q >= 0.03 ? 75 : 70;
  const int32_t below = q >= 0.06 ? 7 : q >= 0.03 ? 5 : 3;
  const int32_t spread = dice.RollDice(20);
  const int32_t chance = dice.RollDice(10);
  if (g.YardsToGoal < field - spread && chance < below) g.PlayCall = "PUNTSIDELINE";
}

void ChoosePuntReturn(Game& g, Dice& dice) {
  g.PuntReturnCall = "RETURN";
  const int32_t roll = dice.RollDice(15);
  // YardsToGoal is the punting side's distance: a roll of 10 lets the ball roll when fewer than 45
  // yards remain.
  if (g.YardsToGoal < roll + 35) g.PuntReturnCall = "LETROLL";
  const int32_t reach = dice.RollDice(10);
  const int32_t once = dice.RollDice(2);
  if (reach + 80 < g.YardsToGoal && once == 1) g.PuntReturnCall = "BLOCK";
}

int32_t ChooseTry(Game& g, const RulesRecord& rules, Dice& dice) {
  const size_t off = At(g.OffenseSide);
  g.CallOption = 1;
  if (rules.TwoPointConversions == 1) {
    g.ScoreMargin = g.Score[off] - g.Score[At(g.DefenseSide)];
    if (g.Quarter == 4) {
      const int32_t m = g.ScoreMargin;
      if (m == 8 || m == 12 || m == -9 || m == -10 || m == -12 || m == -16) g.CallOption = 2;
      const int32_t late = dice.RollDice(500);
      // At these margins the clock decides as well: a roll of 100 goes for two below 580 seconds.
      if ((m == 1 || m == 5 || m == -2 || m == -5) && g.QuarterClock < late + 480) g.CallOption = 2;
    }
  }
  // Stands outside the TwoPointConversions test, so in these leagues a side past its second
  // overtime possession goes for two whatever that setting says.
  if (g.Quarter > 4 && (rules.LeagueKind == "C" || rules.HighSchoolRules == 1) &&
      g.OvertimePossessions[off] > 2)
    g.CallOption = 2;
  return g.CallOption;
}

}  // namespace huddle
