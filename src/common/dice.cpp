#include "common/dice.h"

namespace huddle {

double ScriptedDice::ScriptedUniform() {
  if (draws_.empty()) throw ScriptExhausted();
  double d = draws_.front();
  draws_.pop_front();
  return d;
}

}  // namespace huddle
