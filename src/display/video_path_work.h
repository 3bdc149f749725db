#pragma once

// What the scrimmage path builders share: checked access to the play's cells and lineups, the
// players' positions by slot, the draws, and the lateral moves toward and away from the middle.
// Every lookup of a slot outside 1..11 or a keyframe outside the tables throws VideoPathError, so
// a builder stops where the data gives out.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/dice.h"
#include "display/video_kicks.h"
#include "display/video_paths.h"
#include "display/video_play.h"

namespace huddle {

struct PlayerRecord;

// One unit's pair of tables.
struct UnitCells {
  VideoKeyTable& x;
  VideoKeyTable& y;
};

class PathWork {
 public:
  PathWork(const VideoPathContext& c, VideoPlay& play, Dice& dice) : g(c.game), c_(c), v(play), dice_(dice) {}

  Game& g;
  const VideoPathContext& c_;
  VideoPlay& v;

  int R(int n) { return dice_.RollDice(n); }
  // One chance in n.
  bool OneIn(int n) { return R(n) == 1; }
  // A symmetric random step RollDice(n) - RollDice(n).
  int Jiggle(int n) { return RollSpread(dice_, n); }
  Dice& dice() { return dice_; }
  // base plus signed dice in order: +n adds RollDice(n), -n takes RollDice(n) off.
  template <class Terms>
  int Sum(int base, const Terms& terms) {
    for (int d : terms)
      if (d != 0) base += d > 0 ? R(d) : -R(-d);
    return base;
  }

  UnitCells Offense() { return {v.OffenseKeyX, v.OffenseKeyY}; }
  UnitCells Defense() { return {v.DefenseKeyX, v.DefenseKeyY}; }

  int OX(int k, int s) const { return v.OffenseKeyX.At(k, s); }
  int OY(int k, int s) const { return v.OffenseKeyY.At(k, s); }
  int DX(int k, int s) const { return v.DefenseKeyX.At(k, s); }
  int DY(int k, int s) const { return v.DefenseKeyY.At(k, s); }
  void SetOX(int k, int s, int value) { v.OffenseKeyX.Set(k, s, value); }
  void SetOY(int k, int s, int value) { v.OffenseKeyY.Set(k, s, value); }
  void SetDX(int k, int s, int value) { v.DefenseKeyX.Set(k, s, value); }
  void SetDY(int k, int s, int value) { v.DefenseKeyY.Set(k, s, value); }
  // An offensive marker's own lateral line: its formation lateral in the later keyframes' sense.
  int OwnLine(int s) const { return v.OffenseFormationY(s); }

  // Roster indexes by formation slot (the current formations); a slot outside 1..11 stops.
  int OffensePlayer(int slot) const;
  int DefensePlayer(int slot) const;
  // The highest slot holding `player`; 0 when he is not on the field.
  int OffenseSlotOf(int player) const;
  int DefenseSlotOf(int player) const;
  // The trimmed first position of the player in an offensive slot, the mixed codes resolved by
  // slot: "RB-WR" is "RB" in slots 1 and 2 and "WR" above, "TE-WR" is "WR" except "TE" in slot 5.
  std::string OffensePosition(int slot) const;
  // The position the formation wants in an offensive slot ("RB", "WR", "TE", ...).
  std::string OffenseSlotWants(int slot) const;
  // The trimmed second (defensive) position of the player in a defensive slot.
  std::string DefensePosition(int slot) const;
  int DefensePassRush(int slot) const;
  int OffenseRunBlock(int slot) const;
  std::string OffenseFullName(int slot) const;
  bool Blitzing(int defensiveSlot) const;

  // The keyframe count, kept in the model as it changes.
  int K() const { return v.KeyframeCount; }
  void SetK(int k) { v.KeyframeCount = k; }

 private:
  size_t Roster(int player) const;
  const PlayerRecord& OffenseRecord(int slot) const;
  const PlayerRecord& DefenseRecord(int slot) const;

  Dice& dice_;
};

// A lateral value moved n units toward the middle (0 or less gains, above 0 loses) or away.
inline int LateralIn(int y, int n) {
  return y <= 0 ? y + n : y - n;
}
inline int LateralOut(int y, int n) {
  return y <= 0 ? y - n : y + n;
}
inline int Within(int y, int m) {
  return y < -m ? -m : (y > m ? m : y);
}
// The whole part of value x num / den toward minus infinity, in exact whole numbers.
inline int FloorTimes(int value, int num, int den) {
  const int64_t p = static_cast<int64_t>(value) * num;
  int64_t q = p / den;
  if (p % den != 0 && (p < 0) != (den < 0)) --q;
  return static_cast<int>(q);
}
// Nearest whole number of value x num / den, halves to even.
int RoundTimes(int value, int num, int den);
// Nearest whole number of the midpoint of two cells.
int Midpoint(int a, int b);

// The linemen (slots 7..11) set back at keyframe 2: each at `base`, with one chance in `chanceIn`
// RollDice(2) deeper; then the tackles at tackleBase - RollDice(tackleDraw), the guards at
// base - RollDice(2).
void LineSetBack(PathWork& w, int base, int chanceIn, int tackleBase, int tackleDraw);

// Steps shared between the builders, without the stop handling of the entry points: a path
// error goes on up to the builder that called them.
void BuildRouteKeysSteps(const VideoPathContext& c, VideoPlay& play, Dice& dice, RouteKeys& route, int slot);
void DefenseSteps(const VideoPathContext& c, VideoPlay& play, Dice& dice);

// A ball that changes hands and is run back: a fumble recovery or an interception.
struct ReturnPlan {
  UnitCells runner;           // the recovering or intercepting side's tables
  UnitCells chasers;          // the other side's
  int runnerSlot = 0;         // the recoverer or the interceptor
  int carrierSlot = 0;        // the offence's carrier (the target of a pass), slot 1..11
  int returnYards = 0;        // yards of the run back
  int direction = -1;         // -1: the runner's x falls (toward the offence's goal); +1 it rises
  int lookBack = 12;          // a y missing at K takes the runner's latest among K - 2 .. K - lookBack
  bool interception = false;  // the pass's route rules and ending (a touchdown does not end it)
  int secondChaserSpan = 0;   // the gain less the return, which picks the second chaser's range
};

// The runner's lateral at K - 1 and K: the carrier's there with a little random spread, then by
// the carrier's route.
void TurnoverLaterals(PathWork& w, const ReturnPlan& plan, const std::string& route);
// The run back itself: its keyframes of up to 7 yards, the runner's laterals, his end, and two
// chasers who trail him and meet him at the end.
void RunBack(PathWork& w, const ReturnPlan& plan);

}  // namespace huddle
