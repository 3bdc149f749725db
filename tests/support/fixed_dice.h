#pragma once

#include <cstdint>

#include "common/dice.h"

namespace huddle::test {

// Every draw the same: RollDice(n) = Int(u x n + 1).
class FixedDice final : public Dice {
 public:
  explicit FixedDice(double u) : Dice(Scripted{}), u_(u) {}
  double ScriptedUniform() override { return u_; }
  void ScriptedReseed(uint64_t) override {}

 private:
  double u_;
};

}  // namespace huddle::test
