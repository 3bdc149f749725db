#pragma once

// The lineup fill's choice of one slot among its candidates' scores, with the draws it makes.

#include <cstdint>
#include <limits>

#include "common/dice.h"

namespace huddle::coach {

// A candidate's score for one slot: `value`, plus a draw of 1..`roll` when `roll` is above 0. The
// draw is left to the choice, which makes it only where it can change the outcome.
struct FillScore {
  int value = 0;
  int roll = 0;
};

// The slot goes to the first candidate with the highest total above 0 (value plus draw). A
// candidate's total lies between his lowest (his value, plus 1 when he draws) and his highest
// (his value plus his roll). Candidate i cannot be chosen, whatever any draw shows, when some
// other candidate j's lowest is at least i's highest and j comes first, or above it and j comes
// after (a tie goes to the earlier one); the empty choice works as a candidate of lowest 0 ahead
// of everyone, since only a total above 0 takes the slot. So only the highest lowest of all and
// the first candidate who has it need to be known (FillFloor): i is out when his highest is below
// it, or equal to it with that candidate ahead of him. (If j rules i out, the highest lowest is
// at least j's lowest, so at least i's highest. Where it is above, its holder rules i out; where
// it is equal, j's lowest is it too, so j comes first, and its first holder no later than j.)
//
// No outcome reads an out candidate's draw, so it is not made; and when everyone but the first
// holder of the highest lowest is out, he takes the slot whatever his draw shows, so his is not
// made either. Whether a draw is made depends only on the values, never on another draw, and each
// draw made is one of its own, in candidate order: every choice keeps its chance, and only the
// stream of later draws moves up.
struct FillFloor {
  int best = 0;  // the highest lowest total (the empty choice's 0 while nobody's is above it)
  int at = -1;   // the first candidate who has it (-1: the empty choice)
  // The highest highest total of the candidates who draw, and the first of them who has it. When
  // it is below `best`, or equal with that candidate after `at`, every one who draws is out (the
  // others' highest is lower still), and the slot goes to `at` without a look at anyone.
  int drawHighest = std::numeric_limits<int>::min();
  int drawAt = -1;

  static int LowestOf(const FillScore& sc) { return sc.value + (sc.roll > 0 ? 1 : 0); }

  // Candidate `index` (indexes rising with each call) and his score.
  void Add(const FillScore& sc, int index) {
    const int lowest = LowestOf(sc);
    if (lowest > best) {
      best = lowest;
      at = index;
    }
    if (sc.roll > 0 && sc.value + sc.roll > drawHighest) {
      drawHighest = sc.value + sc.roll;
      drawAt = index;
    }
  }

  // Whether every candidate who draws is out (and so the first holder of `best` is chosen).
  bool NoDrawCounts() const { return drawHighest < best || (drawHighest == best && drawAt > at); }

  // Whether candidate i (score sc) cannot be chosen.
  bool Out(const FillScore& sc, int i) const {
    const int highest = sc.value + sc.roll;
    return highest < best || (highest == best && at < i);
  }
};

// The index of the candidate who takes the slot among scores[0..count), or -1 when none does;
// `floor` holds every one of them (FillFloor::Add). Draws are made on `dice` as above.
inline int ChooseFilled(const FillScore* scores, int count, const FillFloor& floor, Dice& dice) {
  // Without a draw that counts, the first highest is the first holder of the highest lowest.
  if (floor.NoDrawCounts()) return floor.at;
  if (floor.at >= 0 && scores[floor.at].roll > 0) {
    bool alone = true;
    for (int i = 0; i < count && alone; ++i) {
      if (i != floor.at && !floor.Out(scores[i], i)) alone = false;
    }
    if (alone) return floor.at;
  }
  int choice = -1;
  int best = 0;
  for (int i = 0; i < count; ++i) {
    const FillScore& sc = scores[i];
    int value = sc.value;
    if (sc.roll > 0) {
      if (floor.Out(sc, i)) continue;
      value += dice.RollDice(sc.roll);
    }
    if (value > best) {
      best = value;
      choice = i;
    }
  }
  return choice;
}

}  // namespace huddle::coach
