#pragma once

// A seeded source whose every draw is folded into a digest: two runs with the same digest and
// count made the same draws in the same order.

#include <cstdint>
#include <random>

#include "common/dice.h"

namespace huddle::test {

class DigestDice final : public Dice {
 public:
  explicit DigestDice(uint64_t seed = 1) : Dice(Scripted{}), engine_(seed) {}
  uint64_t digest = 0;
  uint64_t draws = 0;

 private:
  double ScriptedUniform() override {
    const uint64_t bits = engine_();
    Fold(bits);
    ++draws;
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
  }
  void ScriptedReseed(uint64_t seed) override {
    engine_.seed(seed);
    Fold(seed ^ 0x5eedULL);
  }
  void Fold(uint64_t x) { digest = (digest ^ x) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL; }

  std::mt19937_64 engine_;
};

}  // namespace huddle::test
