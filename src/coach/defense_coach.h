#pragma once

// The computer coach's defensive call: the formation, a guess of run or pass made into a call
// ("BASIC", "KEY", "DOUBLE", "RUN", "PASS", "PREVENT", "GOALLINE"), then the keyed runner, man or
// zone coverage with doubled receivers, coverage depth, pass spread, line slant, a timeout, the
// blitzers and the defensive style. Draws follow the rules in order, as on offence.

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "coach/coach_context.h"
#include "model/player_records.h"

namespace huddle {

// The call's weights before the draw, which the blitz chance reads again.
struct DefenseGuess {
  int32_t Basic = 0;
  int32_t Run = 0;
};

// The whole defensive call of the computer-coached side without the ball. Writes
// DefenseFormation, DefenseCall, ScoreMargin (the defence's lead), FieldRedrawNeeded and what
// CoachDefenseDetails writes.
void CoachDefenseCall(const CoachContext& c);

// The call while it is made: a small number, which the game keeps as its text ("BASIC", "RUN",
// "PASS", "PREVENT", "GOALLINE", "KEY", "DOUBLE"), written once the call is made.
enum class DefenseCallKind : uint8_t { kBasic, kRun, kPass, kPrevent, kGoalLine, kKey, kDouble };

// The second half of the call, once the formation and call are chosen: key, coverage and
// doubles, depth, spread, slant, timeout, last formation changes, blitzers and style; then
// writes the call as it leaves it. `entryFormation` is the formation the call started with.
void CoachDefenseDetails(const CoachContext& c, const DefenseGuess& guess, int entryFormation, DefenseCallKind call);

// What a defensive slot's wanted position is to the blitzer choice: a lineman never blitzes, a
// back ("DB", "S", "CB", "LB-S"), a linebacker ("LB", "OLB", "ILB") and an end-backer ("DE-LB")
// each by their own chances, any other code only by the rare one. Codes are compared exactly.
enum class BlitzRole : uint8_t { kOther, kLineman, kBack, kLinebacker, kEndBacker };
inline constexpr int kBlitzRoles = 5;
BlitzRole BlitzRoleOf(std::string_view wants);
// BlitzRoleOf(Trim(stored)) for a code as the formation table keeps it.
BlitzRole BlitzRoleOfStored(const SlotCode& stored);

// After 1981 the blitzer choice weighs its tries by their chances: [k] is the chance that a try
// landing on an unmarked player of this role, pass rush and real season marks him k times.
std::array<double, 4> BlitzTryMarks(BlitzRole role, int passRush, const StatLine& real);
// BlitzTryMarks as the blitzer choice reads it: from a table worked out when the program is built,
// for a pass rush (0 or more) and a count of real sacks.
const std::array<double, 4>& KeptBlitzTryMarks(BlitzRole role, int passRush, int sacks);

// The tries a search of the defensive call has left before its bound. A run of failed tries drawn at once
// (each failing with chance 1 - perTry) is at most 37 / perTry long: a draw u of Uniform() other
// than 0 is at least 2^-53, so log(u) is above -36.74, and -log1p(-perTry) is at least perTry.
// While the tries left exceed the longest the runs drawn since could have spent, a run cannot
// reach the bound: its draw is kept, and its length (two logarithms) is worked out, in the order
// drawn, only once the bound could be near. Same runs, same bound.
class TryBudget {
 public:
  explicit TryBudget(int64_t bound) : left_(bound) {}
  // Whether any tries are left.
  bool Any() {
    if (left_ - most_ > 0) return true;
    Count();
    return left_ > 0;
  }
  // A run of failures drawn by u (a draw of Uniform()) and the try that ends it; false when the
  // bound comes first.
  bool Run(double u, double perTry) {
    assert((u == 0 || u >= 0x1p-53) && perTry > 0 && perTry < 1);
    const double longest = 37 / perTry;
    if (u > 0 && kept_ < kKept && longest < static_cast<double>(left_ - most_ - 1)) {
      runs_[static_cast<size_t>(kept_++)] = {u, perTry};
      most_ += static_cast<int64_t>(longest) + 1;
      return true;
    }
    return CountAndSpend(u, perTry);
  }
  // A try that succeeds whatever is drawn.
  void One() { --left_; }

 private:
  static constexpr int kKept = 4;
  // The rare ways, out of line: the searches' loops stay small.
  [[gnu::noinline]] bool CountAndSpend(double u, double perTry) {
    Count();
    return Spend(u, perTry);
  }
  bool Spend(double u, double perTry) {
    const double failures = std::floor(std::log(u) / std::log1p(-perTry));
    if (!(failures < static_cast<double>(left_))) return false;
    left_ -= static_cast<int64_t>(failures) + 1;
    return true;
  }
  [[gnu::noinline]] void Count() {
    for (int k = 0; k < kept_; ++k) {
      const Kept& run = runs_[static_cast<size_t>(k)];
      [[maybe_unused]] const bool within = Spend(run.u, run.perTry);
      assert(within && "a kept run stays within the bound");
    }
    kept_ = 0;
    most_ = 0;
  }
  struct Kept {
    double u, perTry;
  };
  std::array<Kept, kKept> runs_;  // the first kept_ are set
  int kept_ = 0;
  int64_t left_;      // as of the runs counted
  int64_t most_ = 0;  // the most the kept runs may have spent
};

}  // namespace huddle
