#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "common/rounding.h"

namespace huddle {

// The one random source of a session. Every chance in the system draws from here, either a
// uniform real in [0, 1) or a whole number through RollDice. The order of draws is part of each
// rule, which is why tests replace the generator with ScriptedDice.
//
// A game makes hundreds of thousands of draws, so the generator is reached without a virtual
// call: a Dice holds the generator itself (xoshiro256**, seeded through splitmix64), and only a
// scripted source (tests) takes the slow path, chosen by one well-predicted flag.
class Dice {
 public:
  explicit Dice(uint64_t seed = 1) { Seed(seed); }
  virtual ~Dice() = default;
  Dice(const Dice&) = delete;
  Dice& operator=(const Dice&) = delete;

  // A uniform real in [0, 1).
  double Uniform() {
    if (scripted_) [[unlikely]] return ScriptedUniform();
    // 53 random bits scaled into [0, 1).
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
  }
  void Reseed(uint64_t seed) {
    if (scripted_) [[unlikely]] {
      ScriptedReseed(seed);
      return;
    }
    Seed(seed);
  }

  // A whole number 1..n with equal chances: Int(Rnd * n + 1). n below 1 gives 1.
  int32_t RollDice(int32_t n) { return InlinedRoll(n); }
  // RollDice, inlined into its caller whatever the caller's size: the telling of a play draws
  // some thousand times a game from routines too long for the compiler to inline it into by
  // itself, and a call there costs more than the draw's few instructions.
  [[gnu::always_inline]] int32_t InlinedRoll(int32_t n) {
    if (n < 1) return 1;
    // The scripted path lives out of line so that the generator's path stays small enough to be
    // inlined into the callers: a game rolls some twelve thousand times.
    if (scripted_) [[unlikely]] return ScriptedRoll(n);
    // The generator's draw is in [0, 1), so the value is at least 1 and cutting off its fraction
    // is its floor: one conversion instead of a rounding call on every draw of a game. Scaling by
    // a power of two is exact, so the 53 bits times n * 2^-53 round once to the same product as
    // the draw in [0, 1) times n, and a constant n folds the scale into one multiply.
    const int32_t v = static_cast<int32_t>(static_cast<double>(Next() >> 11) * (n * 0x1.0p-53) + 1);
    return v > n ? n : v;  // guards a draw rounded up to exactly 1.0 by the multiply
  }

 protected:
  // For a source whose draws come from somewhere else than the generator.
  struct Scripted {};
  explicit Dice(Scripted) : scripted_(true) {}
  virtual double ScriptedUniform() { return 0.0; }
  virtual void ScriptedReseed(uint64_t) {}

 private:
  // RollDice on a scripted source: Int(draw * n + 1), held at n.
  int32_t ScriptedRoll(int32_t n);

  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }
  // splitmix64 spreads one seed over the four words; it never leaves them all zero.
  void Seed(uint64_t seed) {
    for (uint64_t& word : state_) {
      seed += 0x9e3779b97f4a7c15ULL;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      word = z ^ (z >> 31);
    }
  }

  bool scripted_ = false;
  uint64_t state_[4] = {};
};

// The generator seeded: the source every session and tool plays with.
class RandomDice final : public Dice {
 public:
  explicit RandomDice(uint64_t seed = 1) : Dice(seed) {}
};

// Thrown when a scripted test makes more draws than it scripted.
class ScriptExhausted : public std::logic_error {
 public:
  ScriptExhausted() : std::logic_error("ScriptedDice: the script of draws ran out") {}
};

// Returns the given reals in order; running out is a test failure (ScriptExhausted).
class ScriptedDice final : public Dice {
 public:
  ScriptedDice() : Dice(Scripted{}) {}
  ScriptedDice(std::initializer_list<double> draws) : Dice(Scripted{}), draws_(draws) {}

  void Push(double draw) { draws_.push_back(draw); }
  // Scripts the draw that makes RollDice(n) return value.
  void PushRoll(int32_t value, int32_t n) { Push(RollDraw(value, n)); }
  static double RollDraw(int32_t value, int32_t n) { return (value - 0.5) / n; }

  size_t Remaining() const { return draws_.size(); }
  int Reseeds() const { return reseeds_; }

 private:
  double ScriptedUniform() override;
  void ScriptedReseed(uint64_t) override { ++reseeds_; }

  std::deque<double> draws_;
  int reseeds_ = 0;
};

}  // namespace huddle
