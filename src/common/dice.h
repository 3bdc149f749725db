#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <stdexcept>

namespace huddle {

// The one random source of a session. Every chance in the system draws from here, either a
// uniform real in [0, 1) or a whole number through RollDice. The order of draws is part of each
// rule, which is why tests replace the generator with ScriptedDice.
class Dice {
 public:
  virtual ~Dice() = default;

  // A uniform real in [0, 1).
  virtual double Uniform() = 0;
  virtual void Reseed(uint64_t seed) = 0;

  // A whole number 1..n with equal chances: Int(Rnd * n + 1). n below 1 gives 1.
  int32_t RollDice(int32_t n);
};

class RandomDice final : public Dice {
 public:
  explicit RandomDice(uint64_t seed = 1) : engine_(seed) {}
  double Uniform() override;
  void Reseed(uint64_t seed) override { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

// Thrown when a scripted test makes more draws than it scripted.
class ScriptExhausted : public std::logic_error {
 public:
  ScriptExhausted() : std::logic_error("ScriptedDice: the script of draws ran out") {}
};

// Returns the given reals in order; running out is a test failure (ScriptExhausted).
class ScriptedDice final : public Dice {
 public:
  ScriptedDice() = default;
  ScriptedDice(std::initializer_list<double> draws) : draws_(draws) {}

  double Uniform() override;
  void Reseed(uint64_t) override { ++reseeds_; }

  void Push(double draw) { draws_.push_back(draw); }
  // Scripts the draw that makes RollDice(n) return value.
  void PushRoll(int32_t value, int32_t n) { Push(RollDraw(value, n)); }
  static double RollDraw(int32_t value, int32_t n) { return (value - 0.5) / n; }

  size_t Remaining() const { return draws_.size(); }
  int Reseeds() const { return reseeds_; }

 private:
  std::deque<double> draws_;
  int reseeds_ = 0;
};

}  // namespace huddle
