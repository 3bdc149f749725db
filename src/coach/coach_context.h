#pragma once

// What the computer coach's calls work on: the game, both team slots, the vocabulary, the league
// (rules and city list), the coach situation, the dice and the hooks that redraw the field. Every routine of
// the offensive and defensive coach takes one.

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "coach/autofill.h"
#include "coach/coach_situation.h"
#include "common/settled_tests.h"
#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "league/league.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

struct Session;

struct CoachContext {
  Game& game;
  TeamSlots& slots;
  const Tables& tables;
  const League& league;
  CoachSituation& situation;
  Dice& dice;
  GameHooks& hooks;
  // The option of the personnel step's lineup refills (the game facts are the Game's).
  AutofillState refill{};
  // The between-play driver's quiet run of the call (EngineTallies::QuietRunFor; 0 for none),
  // handed on to the refills. Only the game can tell it; the session's context leaves it 0.
  uint64_t quietRun = 0;
  // Where the caller keeps the refills' classified codes for the run (AutofillContext::codesMemo;
  // nullptr: none kept).
  FillCodesMemo* codesMemo = nullptr;

  int32_t d(int32_t n) const { return dice.RollDice(n); }
  double r() const { return dice.Uniform(); }
  // A threshold test on d(n) (or on r()), drawn only when the draw can change its answer.
  template <class Pred>
  bool Roll(int32_t n, Pred&& pred) const {
    return RollTest(dice, n, pred);
  }
  template <class Pred>
  bool Uniform(Pred&& pred) const {
    return UniformTest(dice, pred);
  }
  AutofillContext Autofill() const {
    return {slots, tables, league.LeagueRules, game, refill, situation, dice, quietRun, codesMemo};
  }
};

// The coach's context on a session: its game, slots, tables, league, coach situation, dice and
// hooks, with the refills' default option (made in place: the calls take one a snap).
CoachContext SessionCoachContext(Session& session);

namespace coach {

inline int32_t SideScore(const Game& g, int side) {
  return side == 1 || side == 2 ? g.Score[side] : 0;
}
inline bool HasTimeout(const Game& g, int side) {
  return (side == 1 || side == 2) && g.TimeoutsLeft[side] > 0;
}
inline int OtherSide(int side) {
  return side == 1 ? 2 : 1;
}
// Trim(text) == code for a code without blanks at its ends, read from the front: a text whose
// first letter after its blanks differs is answered there, before the blanks that pad its field
// to the end are looked at (the rules' texts are padded to twenty bytes).
inline bool TrimmedIs(std::string_view text, std::string_view code) {
  size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  text.remove_prefix(start);
  if (!text.starts_with(code)) return false;
  for (size_t k = code.size(); k < text.size(); ++k) {
    if (text[k] != ' ') return false;
  }
  return true;
}
// The position a slot of an offensive formation wants ("QB" for slot 6), blanks removed.
inline std::string_view OffenseSlotWants(const Tables& t, int formation, int slot) {
  if (formation < 1 || formation > 15 || slot < 1 || slot > 11) return {};
  return Trim(t.OffenseSlotPositions[slot][formation]);
}
inline std::string_view DefenseSlotWants(const Tables& t, int formation, int slot) {
  if (formation < 1 || formation > 15 || slot < 1 || slot > 11) return {};
  return Trim(t.DefenseSlotPositions[slot][formation]);
}
// Per-game rate of a count: count / (games + 1).
inline double PerGame(double count, double games) {
  return count / (games + 1);
}
// RoundHalfEven and VbInt within the 32-bit range, with no range test (common/rounding.h): for
// figures that lie far inside it.
using huddle::FloorSmall;
using huddle::RoundSmall;
// RoundHalfEven(n / 10.0): a tenth of a 32-bit number is far inside RoundSmall's range, and
// RoundSmall rounds it with no branch to mispredict.
inline int32_t RoundTenth(int32_t n) {
  return RoundSmall(n / 10.0);
}
// w := w x f, rounded half to even: RoundHalfEven(w x f) exactly. The carrier choice scales a
// slot's weight up to a dozen times a call: a product below 2^30 is rounded by RoundSmall, a
// larger one (or none) the full way. Always inlined: the target choice scales some ten times a
// pass, and a call costs as much as the arithmetic.
[[gnu::always_inline]] inline void Scale(int32_t& w, double f) {
  const double x = w * f;
  if (!(std::fabs(x) < 0x1p30)) [[unlikely]] {
    w = RoundHalfEven(x);
    return;
  }
  w = RoundSmall(x);
}
// w := w x k for a whole factor (the rules' 2, 3, 5, 10 and 100): the product is whole, so it is
// its own rounding while it fits a 32-bit number, one multiplication; beyond, the full way.
inline void Scale(int32_t& w, int k) {
  const int64_t x = int64_t{w} * k;
  if (x >= INT32_MIN && x <= INT32_MAX) [[likely]] {
    w = static_cast<int32_t>(x);
    return;
  }
  w = RoundHalfEven(static_cast<double>(w) * k);
}
// A factor num / 2^shift (a half, a quarter, three quarters, three halves): w x f is then exact as
// a double, and its rounding is worked out on whole numbers. With x = w x num = q x 2^shift + rest
// (q the floor), adding half - 1 and q's lowest bit carries into q exactly when rest is above the
// half, or at it with q odd: halves go to the even side.
struct BinaryFraction {
  int32_t num;
  int shift;  // 1 to 30
  double Value() const { return static_cast<double>(num) / static_cast<double>(int64_t{1} << shift); }
};
inline constexpr BinaryFraction kHalf{1, 1}, kQuarter{1, 2}, kThreeQuarters{3, 2}, kThreeHalves{3, 1};
inline void Scale(int32_t& w, BinaryFraction f) {
  const int64_t x = int64_t{w} * f.num;
  const int64_t odd = (x >> f.shift) & 1;  // the floor's lowest bit (the shift is arithmetic)
  const int64_t r = (x + (int64_t{1} << (f.shift - 1)) - 1 + odd) >> f.shift;
  if (r >= INT32_MIN && r <= INT32_MAX) [[likely]] {
    w = static_cast<int32_t>(r);
    return;
  }
  Scale(w, f.Value());  // beyond the 32-bit range: whatever the general routine makes of it
}

// A receiver's figures worked out from his real-life line (see RealReceiving).
inline RealReceiving RealReceivingOf(const StatLine& real) {
  RealReceiving r;
  r.catchesPerGame = PerGame(real.Receptions, real.Games);
  r.yardsPerCatch = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 7.0;
  r.yardsPerCatchAndOne = static_cast<double>(real.ReceivingYards) / (real.Receptions + 1);
  r.catchesWeight = RoundTenth(real.Receptions) + (real.Receptions > 0 ? 1 : 0);
  return r;
}
// Those of the players in slots 1..5 of side 1..2's lineup of formation 0..12, by slot: within a
// quiet run found in the coach situation while the lineup holds the players they were worked out
// for, else worked out (and kept for the run). The row stays as it is until the next call for the
// same side and formation. Builds with assertions check a kept row against the lines.
[[gnu::noinline]] const RealReceiversMemo::Figures& KeepRealReceivers(const CoachContext& c, int side, int formation,
                                                                      uint64_t players);
inline const RealReceiversMemo::Figures& RealReceiversOf(const CoachContext& c, int side, int formation) {
  const FormationSlots& lineup =
      c.slots.lineups.OffenseLineup[static_cast<size_t>(side)][static_cast<size_t>(formation)];
  uint64_t players = 0;
  std::memcpy(&players, lineup.data(), sizeof players);
  if (const RealReceiversMemo::Row* row = c.situation.realReceivers.Find(
          static_cast<size_t>(side), static_cast<size_t>(formation), c.quietRun, players)) {
#ifndef NDEBUG
    for (size_t s = 1; s <= 5; ++s) {
      assert(row->figures[s] == RealReceivingOf(c.slots.SlotStats[kRealStats][static_cast<size_t>(side)][lineup[s]]) &&
             "a quiet run changed a real-life line");
    }
#endif
    return row->figures;
  }
  return KeepRealReceivers(c, side, formation, players);
}

}  // namespace coach
}  // namespace huddle
