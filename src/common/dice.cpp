/*
 * Serves scripted draws: a roll takes one from the queue's front, so 0.5 with n = 6 gives 4.
 */
#include "common/dice.h"

namespace huddle {

int32_t Dice::ScriptedRoll(int32_t n) {
  const int32_t v = VbInt(ScriptedUniform() * n + 1);
  return v > n ? n : v;
}

double ScriptedDice::ScriptedUniform() {
  if (draws_.empty()) throw ScriptExhausted();
  double d = draws_.front();
  draws_.pop_front();
  return d;
}

}  // namespace huddle
