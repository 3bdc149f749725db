/*
 * Resolves formation slots to players, and writes the keyframe cells for a set-back line and for
 * the run back after a turnover. PathWork's lookups go from slot to lineup entry to player record
 * or rating, and an index outside its range throws. For a turnover, TurnoverLaterals has to run
 * before RunBack: it sets the runner's y at the current K, and RunBack advances K and carries that
 * y forward. Trail then places chasers from the runner's finished cells. These steps share one
 * Dice, so adding, dropping or moving a draw shifts the later ones.
 */
#include "display/video_path_work.h"

#include <algorithm>
#include <cstdlib>

#include "coach/coach_context.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

[[noreturn]] void NoSuchSlot(const char* unit, int slot) {
  throw VideoPathError(std::string("video: no ") + unit + " slot " + std::to_string(slot));
}

bool ValidSide(int side) {
  return side == 1 || side == 2;
}

const FormationSlots& OffenseLineupOf(const VideoPathContext& c) {
  const Game& g = c.game;
  // Sides are 1 or 2 and formations count from 1, so a zero left in the game throws here instead
  // of picking a lineup.
  if (!ValidSide(g.OffenseSide) || g.OffenseFormation < 1 || g.OffenseFormation > kOffenseFormations)
    throw VideoPathError("video: no offensive formation");
  return c.slots.lineups
      .OffenseLineup[static_cast<size_t>(g.OffenseSide)][static_cast<size_t>(g.OffenseFormation)];
}

const FormationSlots& DefenseLineupOf(const VideoPathContext& c) {
  const Game& g = c.game;
  if (!ValidSide(g.DefenseSide) || g.DefenseFormation < 1 || g.DefenseFormation > kDefenseFormations)
    throw VideoPathError("video: no defensive formation");
  return c.slots.lineups
      .DefenseLineup[static_cast<size_t>(g.DefenseSide)][static_cast<size_t>(g.DefenseFormation)];
}

}  // namespace

int PathWork::OffensePlayer(int slot) const {
  if (slot < 1 || slot > kVideoSlots) NoSuchSlot("offensive", slot);
  return OffenseLineupOf(c_)[static_cast<size_t>(slot)];
}

int PathWork::DefensePlayer(int slot) const {
  if (slot < 1 || slot > kVideoSlots) NoSuchSlot("defensive", slot);
  return DefenseLineupOf(c_)[static_cast<size_t>(slot)];
}

int PathWork::OffenseSlotOf(int player) const {
  return VideoSlotOf(OffenseLineupOf(c_), player);
}

int PathWork::DefenseSlotOf(int player) const {
  return VideoSlotOf(DefenseLineupOf(c_), player);
}

// A roster index from a lineup, checked against the side's player tables.
size_t PathWork::Roster(int player) const {
  // The negative test comes before the cast, which would turn -1 into a huge index. The same bound
  // serves both SlotPlayers and SlotRatings.
  if (player < 0 || static_cast<size_t>(player) >= static_cast<size_t>(kSlotPlayerEntries))
    throw VideoPathError("video: no player " + std::to_string(player));
  return static_cast<size_t>(player);
}

const PlayerRecord& PathWork::OffenseRecord(int slot) const {
  return c_.slots.SlotPlayers[static_cast<size_t>(g.OffenseSide)][Roster(OffensePlayer(slot))];
}

const PlayerRecord& PathWork::DefenseRecord(int slot) const {
  return c_.slots.SlotPlayers[static_cast<size_t>(g.DefenseSide)][Roster(DefensePlayer(slot))];
}

std::string PathWork::OffensePosition(int slot) const {
  std::string code(Trim(OffenseRecord(slot).OffensePosition));
  if (code == "RB-WR") return slot <= 2 ? "RB" : "WR";
  if (code == "TE-WR") return slot == 5 ? "TE" : "WR";
  return code;
}

std::string PathWork::OffenseSlotWants(int slot) const {
  OffenseLineupOf(c_);  // a formation outside the tables stops here
  // Here a bad formation is reported before a bad slot; OffensePlayer tests them the other way
  // round.
  if (slot < 1 || slot > kVideoSlots) NoSuchSlot("offensive", slot);
  return std::string(coach::OffenseSlotWants(c_.tables, g.OffenseFormation, slot));
}

std::string PathWork::DefensePosition(int slot) const {
  return std::string(Trim(DefenseRecord(slot).DefensePosition));
}

int PathWork::DefensePassRush(int slot) const {
  return c_.slots.SlotRatings[static_cast<size_t>(g.DefenseSide)][Roster(DefensePlayer(slot))].PassRush;
}

int PathWork::OffenseRunBlock(int slot) const {
  return c_.slots.SlotRatings[static_cast<size_t>(g.OffenseSide)][Roster(OffensePlayer(slot))].RunBlock;
}

std::string PathWork::OffenseFullName(int slot) const {
  return std::string(Trim(OffenseRecord(slot).FullName));
}

bool PathWork::Blitzing(int defensiveSlot) const {
  const int p = DefensePlayer(defensiveSlot);
  // Unlike Roster, a player index outside the flags answers false instead of throwing. Only a flag
  // of exactly 1 counts.
  return p >= 0 && static_cast<size_t>(p) < g.BlitzFlag.size() && g.BlitzFlag[static_cast<size_t>(p)] == 1;
}

void LineSetBack(PathWork& w, int base, int chanceIn, int tackleBase, int tackleDraw) {
  for (int s = 7; s <= 11; ++s) {
    int x = base;
    // This draw is made for all five linemen, but only slot 9 keeps its result, since the next two
    // lines overwrite the others. Skipping it for them would change the later draws.
    if (w.OneIn(chanceIn)) x = base - w.R(2);
    if (s == 7 || s == 11) x = tackleBase - w.R(tackleDraw);
    if (s == 8 || s == 10) x = base - w.R(2);
    w.SetOX(2, s, x);
  }
}

int RoundTimes(int value, int num, int den) {
  // The product is taken as a double before dividing, so 5 x 1 / 2 gives 2.5 and rounds to 2,
  // while 7 x 1 / 2 gives 3.5 and rounds to 4.
  return RoundHalfEven(static_cast<double>(value) * num / den);
}

int Midpoint(int a, int b) {
  return RoundHalfEven((a + b) / 2.0);
}

void TurnoverLaterals(PathWork& w, const ReturnPlan& plan, const std::string& route) {
  const int k = w.K();
  const int runner = plan.runnerSlot;
  const int c = plan.carrierSlot;
  for (int at : {k - 1, k}) {
    const int cy = w.OY(at, c);
    if (cy != kNoTarget) plan.runner.y.Set(at, runner, cy + w.Jiggle(3));
  }
  if (plan.runner.y.At(k, runner) == kNoTarget) {
    // Searches from the latest keyframe back, so the nearest known lateral wins. With K = 14 and
    // lookBack 12 it tries 12 down to 2.
    for (int back = k - 2; back >= k - plan.lookBack; --back) {
      const int y = plan.runner.y.At(back, runner);
      if (y != kNoTarget) {
        plan.runner.y.Set(k, runner, y);
        break;
      }
    }
  }

  // The carrier's formation lateral as the field view stored it (positive = the offence's left).
  const int y0 = w.OY(0, c);
  // The laterals for K - 1 and K. Their sign is opposite to y0's because later keyframes count the
  // lateral the other way from keyframe 0.
  int before = kNoTarget;
  int at = kNoTarget;
  const bool wide = IsOneOf(route, {"OUT", "FLAT", "SCREEN", "FLY"});
  // QUICK counts as inside only on an interception. On a fumble it returns below, like any
  // unlisted route, and keeps the carrier's jiggled laterals.
  const bool inside = IsOneOf(route, {"HITCH", "CROSS", "POST", "SEAM", "ISOLATE"}) ||
                      (plan.interception && route == "QUICK");
  if (wide) {
    if (y0 >= 0) {
      // For a fumble with y0 = 6 this gives -8 to -12, and the next line -12 to -16, so the runner
      // drifts wider.
      before = (!plan.interception && y0 > 4 ? -7 : -6) - w.R(5);
      at = (plan.interception ? -8 : -11) - w.R(5);
    } else {
      before = (!plan.interception && y0 <= -5 ? 7 : 6) + w.R(5);
      at = (plan.interception ? 8 : 11) + w.R(5);
    }
  } else if (inside) {
    if (y0 > 9) {
      before = -9 - w.R(5);
      at = -11 - w.R(5);
    } else if (y0 >= 5) {
      before = -3 - w.R(5);
      at = -3 - w.R(5);
    } else if (y0 >= 0) {
      before = -w.R(5);
      at = -w.R(3);
    } else if (y0 >= -4) {
      before = w.R(5);
      at = w.R(5);
    } else if (y0 >= -9) {
      before = 3 + w.R(5);
      at = 3 + w.R(5);
    } else {
      before = 9 + w.R(5);
      at = 11 + w.R(5);
    }
  } else {
    return;
  }
  // Replaces the laterals copied from the carrier above.
  plan.runner.y.Set(k - 1, runner, before);
  plan.runner.y.Set(k, runner, at);
}

namespace {

// A chaser trails the runner half a step behind over the last keyframes of the return and meets
// him at the end (on an interception returned for a touchdown he ends a few yards short).
void Trail(PathWork& w, const ReturnPlan& plan, int chaser, int returnKeyframes) {
  const int k = w.K();
  const int r = plan.runnerSlot;
  // With K = 10 and three return keyframes, t = 2 averages the runner's keyframes 7 and 6 into 7,
  // and t = 1 averages 8 and 7 into 8. A one-keyframe return skips the loop and gets only the end
  // cell.
  for (int t = 9; t >= 1; --t) {
    if (t >= returnKeyframes) continue;
    const int at = k - t - 1;
    const int x1 = plan.runner.x.At(at, r), x2 = plan.runner.x.At(at - 1, r);
    const int y1 = plan.runner.y.At(at, r), y2 = plan.runner.y.At(at - 1, r);
    // A runner's cell without a target gives no spot to trail.
    if (x1 != kNoTarget && x2 != kNoTarget) plan.chasers.x.Set(at, chaser, Midpoint(x1, x2));
    if (y1 != kNoTarget && y2 != kNoTarget) plan.chasers.y.Set(at, chaser, Midpoint(y1, y2));
  }
  int endX = plan.runner.x.At(k, r);
  if (plan.interception && w.g.Touchdown == "Y") {
    // The two draws together take 2 to 6 off the end x.
    const int a = w.R(3);
    endX -= a + w.R(3);
  }
  plan.chasers.x.Set(k, chaser, endX);
  plan.chasers.y.Set(k, chaser, plan.runner.y.At(k, r));
}

}  // namespace

void RunBack(PathWork& w, const ReturnPlan& plan) {
  const Game& g = w.g;
  const int r = plan.runnerSlot;
  int k = w.K();
  w.v.KeyBallHolder.Set(k, r);
  // A return of 16 yards makes three keyframes of 7, 7 and 2. One of 14 also makes three, the last
  // adding 0, and a negative return adds none.
  const int n = FloorTimes(plan.returnYards, 1, 7) + 1;
  for (int i = 1; i <= n; ++i) {
    const int step = i < n ? 7 : plan.returnYards - 7 * (n - 1);
    const int from = plan.runner.x.At(k, r);
    ++k;
    w.SetK(k);
    w.v.KeyBallHolder.Set(k, r);
    plan.runner.x.Set(k, r, from + plan.direction * step);
  }

  // UnitCells holds references, so comparing addresses tells which unit the runner belongs to.
  const bool runnerOnOffense = &plan.runner.y == &w.v.OffenseKeyY;
  if (plan.runner.y.At(2, r) == kNoTarget)
    plan.runner.y.Set(2, r, runnerOnOffense ? w.v.OffenseFormationY(r) : w.v.DefenseFormationY(r));
  // Each gap takes the previous keyframe's lateral, starting from the formation lateral at 2, so
  // Trail finds a y in these cells.
  for (int at = 3; at <= k; ++at)
    if (plan.runner.y.At(at, r) == kNoTarget) plan.runner.y.Set(at, r, plan.runner.y.At(at - 1, r));

  if (g.Touchdown != "Y") {
    plan.runner.x.Set(k, r, plan.runner.x.At(k, r) + 3);
  } else {
    plan.runner.x.Set(k, r, plan.runner.x.At(k, r) - w.R(7));
    if (!plan.interception) return;
  }

  if (std::abs(g.InterceptionDepth - g.InterceptionReturnYards) <= 5 && g.PassDepth <= 20)
    Trail(w, plan, w.R(11), n);

  const int span = plan.secondChaserSpan;
  // A span below -20 draws slots 1 to 5, one up to 10 draws 1 to 11, and a larger one 7 to 11.
  int second = span < -20 ? w.R(5) : (span < 11 ? w.R(11) : 6 + w.R(5));
  // Both are drawn before the test, so its short circuit can't change the number of draws. The bar
  // falls between 4 and 8.
  const int twoInThree = w.R(3), bar = w.R(5) + 3;
  if (twoInThree <= 2 || g.InterceptionReturnYards < bar) second = plan.carrierSlot;
  Trail(w, plan, second, n);
}

}  // namespace huddle
