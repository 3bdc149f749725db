#include "common/dice.h"

#include "common/rounding.h"

namespace huddle {

int32_t Dice::RollDice(int32_t n) {
  if (n < 1) return 1;
  int32_t v = VbInt(Uniform() * n + 1);
  return v > n ? n : v;  // guards a draw rounded up to exactly 1.0 by the multiply
}

double RandomDice::Uniform() {
  // 53 random bits scaled into [0, 1).
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double ScriptedDice::Uniform() {
  if (draws_.empty()) throw ScriptExhausted();
  double d = draws_.front();
  draws_.pop_front();
  return d;
}

}  // namespace huddle
