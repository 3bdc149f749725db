#include "engine/participants.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/coin_toss.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/position_code_key.h"
#include "model/slot_code.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

bool IsLineman(std::string_view code) {
  return IsOneOf(code, {"DE", "DT", "DL"});
}
bool IsLinebackerSlot(std::string_view code) {
  return IsOneOf(code, {"LB", "OLB", "ILB"});
}
bool IsDefensiveBack(std::string_view code) {
  return IsOneOf(code, {"CB", "S", "DB"});
}

// numerator / denominator (denominator > 0) to the nearest whole number, halves to even, exactly.
int64_t RoundFraction(int64_t numerator, int64_t denominator) {
  int64_t whole = numerator / denominator;
  int64_t rest = numerator % denominator;
  if (rest < 0) {
    rest += denominator;
    --whole;
  }
  if (2 * rest > denominator || (2 * rest == denominator && whole % 2 != 0)) ++whole;
  return whole;
}

// A rate as the fraction count / games, compared exactly.
struct Rate {
  int64_t count;
  int64_t games;
};
// rate2 / rate1 > a / b (rate1 positive).
bool RatioAbove(Rate r2, Rate r1, int64_t a, int64_t b) {
  return r2.count * r1.games * b > a * r2.games * r1.count;
}
bool RatioBelow(Rate r2, Rate r1, int64_t a, int64_t b) {
  return r2.count * r1.games * b < a * r2.games * r1.count;
}

enum class BlockerPick { kHoleOpening, kBadRun, kSackAllowed };

// Run factors of the line slots 7..11 by the run called and its direction.
using LineFactors = std::array<double, 5>;
LineFactors RunFactors(std::string_view call, std::string_view direction) {
  const bool right = direction == "R"sv;
  const bool left = direction == "L"sv;
  if (call == "DIVE"sv || call == "DRAW"sv) return {0.4, 1, 1.5, 1.5, 0.4};
  if (call == "SWEEP"sv && right) return {0.1, 1, 0.5, 1.5, 3};
  if (call == "SWEEP"sv && left) return {3, 1.5, 0.5, 1, 0.1};
  if (call == "PITCH"sv && right) return {0.1, 0.2, 0.5, 1.5, 3};
  if (call == "PITCH"sv && left) return {3, 1.5, 0.5, 0.2, 0.1};
  if (call == "TRAP"sv && right) return {0.2, 0.3, 1, 1.5, 1};
  if (call == "TRAP"sv && left) return {1, 1.5, 1, 0.3, 0.2};
  if (call == "OFFTACKLE"sv && right) return {0.1, 0.1, 0.3, 1.5, 3};
  if (call == "OFFTACKLE"sv && left) return {3, 1.5, 0.3, 0.1, 0.1};
  return {1, 1, 1, 1, 1};
}

// Sack factors of the line slots 7..11 by the sacker's defensive slot 1..4 (index 0: any other).
constexpr std::array<LineFactors, 5> kSackFactors = {{
    {1, 1, 0.5, 1, 1},         // other
    {3, 0.5, 0.05, 0.1, 0.1},  // slot 1
    {0.1, 0.1, 0.05, 0.3, 3},  // slot 2
    {0.2, 0.1, 0.15, 3, 1},    // slot 3
    {1, 3, 0.15, 0.1, 0.2},    // slot 4
}};

class Picks {
 public:
  Picks(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice)
      : g_(game), slots_(slots), tables_(tables), dice_(dice) {}

  // ---- Interceptor ----

  void Interceptor() {
    g_.Interceptor = 0;
    if (!AnyDefender()) return;
    for (int32_t cycle = 0; cycle < kMaxPickCycles && g_.Interceptor == 0; ++cycle) InterceptorCycle();
  }

  // ---- Sacker ----

  void Sacker(ProposalDraws draws) {
    g_.Tackler = 0;
    if (AnyDefender()) g_.Tackler = draws == ProposalDraws::kInFull ? SackerInFull() : SackerDirect();
    g_.LineDeflector = g_.Tackler;
    g_.SackerName = LastName(g_.DefenseSide, g_.Tackler);
    g_.TacklerName = g_.SackerName;
    g_.LineDeflectorName = g_.SackerName;
  }

  // The cycles as the rules write them: a slot, its player's weight with its draws, the acceptance
  // roll, and the rare pick of one of the first four slots.
  int32_t SackerInFull() {
    int32_t tackler = 0;
    for (int32_t cycle = 0; cycle < kMaxPickCycles && tackler == 0; ++cycle) {
      const int32_t s = Roll(11);
      const int32_t p = DefensePlayer(s);
      const int64_t w = p == 0 ? 0 : SackWeight(s, p, DrawSackShifts(s, p));
      if (w >= Roll(2000)) tackler = p;
      const int32_t k = Roll(4);
      if (Roll(10000) == 1 && !Blitzes(p)) tackler = DefensePlayer(k);
    }
    return tackler;
  }

  // The same pick drawn at once. A cycle's outcome depends only on its own draws, so the cycles
  // are independent and alike: the pick ends with player q with the chance that one cycle names q
  // over the chance that it names anybody, or with nobody with the chance that all
  // kMaxPickCycles cycles name nobody. Those chances are worked out exactly from the rules: every
  // draw of a cycle only decides whether a step of the weight applies (a yes-or-no with a known
  // chance), so the weight takes at most 32 values, and the acceptance roll takes a weight w with
  // the chance w / 2000. The pick then costs two uniform draws instead of hundreds of cycles.
  int32_t SackerDirect() {
    std::array<double, kSlotPlayerEntries> chance{};
    double anybody = 0;
    auto add = [&](int32_t p, double c) {
      if (p == 0 || c <= 0) return;
      chance[static_cast<size_t>(p)] += c;
      anybody += c;
    };
    // The formation's players, read once: the weights' working out between them reads the game
    // afresh, and each slot adds a share to the first four slots' players too. Only roster
    // indexes first..final can take a share.
    std::array<int32_t, kFormationSlots + 1> row{};
    size_t first = chance.size();
    size_t final = 0;
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      const int32_t p = DefensePlayer(s);
      row[static_cast<size_t>(s)] = p;
      if (p > 0) {
        first = std::min(first, static_cast<size_t>(p));
        final = std::max(final, static_cast<size_t>(p));
      }
    }
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      const int32_t p = row[static_cast<size_t>(s)];
      // The rare pick overrides the acceptance.
      const double rare = Blitzes(p) ? 0.0 : 1.0 / 10000;
      if (p != 0) add(p, (1 - rare) * AcceptChance(s, p) / 11);
      for (size_t k = 1; k <= 4; ++k) add(row[k], rare / 4 / 11);
    }
    if (anybody <= 0) return 0;
    const double nobody = std::pow(1 - anybody, static_cast<double>(kMaxPickCycles));
    if (nobody > 0 && dice_.Uniform() < nobody) return 0;
    double u = dice_.Uniform() * anybody;
    int32_t last = 0;
    for (size_t q = first; q <= final && q < chance.size(); ++q) {
      if (chance[q] <= 0) continue;
      last = static_cast<int32_t>(q);
      u -= chance[q];
      if (u < 0) return last;
    }
    return last;  // the rounding of the sum left u just above the last chance
  }

  // What a sack weight's draws decide: the pace step applies, how many of the three halvings for
  // this game's sacks apply, and the two steps of the blocker he faces.
  struct SackShifts {
    bool pace = false;
    int32_t halvings = 0;
    bool blockerHalves = false;
    bool blockerRaises = false;
  };

  // The weight's draws, in the rules' order.
  SackShifts DrawSackShifts(int32_t s, int32_t p) {
    SackShifts d;
    const int32_t leagueSacks = DefenseLine(kSeasonStats, p).Sacks;
    d.pace = leagueSacks >= Roll(5);
    const int32_t u = DefenseLine(kGameStats, p).Sacks;
    if (u >= Roll(g_.Quarter + 1)) ++d.halvings;
    if (u >= Roll(2) + 1) ++d.halvings;
    if (u >= Roll(2) + 2) ++d.halvings;
    if (s >= 1 && s <= 4) {
      const int32_t b = FacedBlock(s);
      d.blockerHalves = b >= Roll(4) + 6;
      d.blockerRaises = Roll(3) + 3 >= b;
    }
    return d;
  }

  // The chance that RollDice(n) + offset <= x.
  static double AtMost(int64_t x, int32_t n, int32_t offset = 0) {
    const int64_t sides = std::max(n, 1);
    return static_cast<double>(std::clamp<int64_t>(x - offset, 0, sides)) / static_cast<double>(sides);
  }

  // The chance that a cycle on slot s accepts its player p by weight.
  double AcceptChance(int32_t s, int32_t p) {
    const int32_t leagueSacks = DefenseLine(kSeasonStats, p).Sacks;
    const int32_t u = DefenseLine(kGameStats, p).Sacks;
    const double pace = AtMost(leagueSacks, 5);
    const std::array<double, 3> halving = {AtMost(u, g_.Quarter + 1), AtMost(u, 2, 1), AtMost(u, 2, 2)};
    // The number of halvings: the sum of three yes-or-no steps.
    std::array<double, 4> count = {1, 0, 0, 0};
    for (const double h : halving) {
      for (size_t n = 3; n >= 1; --n) count[n] = count[n] * (1 - h) + count[n - 1] * h;
      count[0] *= 1 - h;
    }
    const bool faces = s >= 1 && s <= 4;
    const int32_t b = faces ? FacedBlock(s) : 0;
    const double halves = faces ? AtMost(b, 4, 6) : 0;
    const double raises = faces ? 1 - AtMost(b - 1, 3, 3) : 0;  // RollDice(3) + 3 >= b
    double accept = 0;
    SackShifts d;
    for (int pace01 = 0; pace01 <= 1; ++pace01) {
      const double cPace = pace01 ? pace : 1 - pace;
      if (cPace <= 0) continue;
      d.pace = pace01 == 1;
      const int64_t before = SackBeforeShifts(s, p, d.pace);
      for (int32_t n = 0; n <= 3; ++n) {
        const double cCount = cPace * count[static_cast<size_t>(n)];
        if (cCount <= 0) continue;
        d.halvings = n;
        for (int h01 = 0; h01 <= 1; ++h01) {
          const double cHalves = cCount * (h01 ? halves : 1 - halves);
          if (cHalves <= 0) continue;
          d.blockerHalves = h01 == 1;
          for (int r01 = 0; r01 <= 1; ++r01) {
            const double c = cHalves * (r01 ? raises : 1 - raises);
            if (c <= 0) continue;
            d.blockerRaises = r01 == 1;
            accept += c * AtMost(SackShifted(s, before, d), 2000);
          }
        }
      }
    }
    return accept;
  }

  // The pass blocking of the blocker a rusher in slot 1..4 faces.
  int32_t FacedBlock(int32_t s) const {
    constexpr std::array<int32_t, 5> kOpposite = {0, 7, 11, 10, 8};
    return OffenseRatings(OffensePlayer(kOpposite[static_cast<size_t>(s)])).PassBlock;
  }

  // ---- Pass rushers ----

  void PassRusher() {
    g_.PassRushDefender = 0;
    const bool any = AnyDefender();
    for (int32_t cycle = 0; any && cycle < kMaxPickCycles && g_.PassRushDefender == 0; ++cycle) {
      g_.PassRushDefender = RusherCycle(0);
    }
    g_.ChasingRusherName = LastName(g_.DefenseSide, g_.PassRushDefender);
    if (g_.QuickPlayMode == "Y"sv) return;
    g_.ChasingRusher = 0;
    for (int32_t cycle = 0; any && cycle < kMaxPickCycles && g_.ChasingRusher == 0; ++cycle) {
      g_.ChasingRusher = RusherCycle(g_.PassRushDefender);
    }
  }

  // ---- Pass defender ----

  void PassDefender() {
    g_.PassDefender = 0;
    if (AnyDefender()) {
      int32_t cycles = 0;
      while (cycles < kMaxPickCycles) {
        g_.PassDefender = 0;
        for (; cycles < kMaxPickCycles && g_.PassDefender == 0; ++cycles) PassDefenderCycle();
        // A blitzer was after the passer: practically never the one who broke up the pass.
        const int32_t blitzer = Roll(30000);
        if (!(Blitzes(g_.PassDefender) && blitzer < 30000)) break;
      }
      if (cycles >= kMaxPickCycles && Blitzes(g_.PassDefender)) g_.PassDefender = 0;
    }
    g_.PassDefenderName = LastName(g_.DefenseSide, g_.PassDefender);
  }

  // ---- Blockers ----

  int32_t Blocker(BlockerPick pick, ProposalDraws draws) {
    // The line slots' factors stand for the whole pick: the run's, or the sacker's slot's.
    const LineFactors factors = pick == BlockerPick::kSackAllowed
                                    ? kSackFactors[static_cast<size_t>(SackerSlot())]
                                    : RunFactors(g_.PlayCall, g_.RunDirection);
    // So do the offence's formation and rows, which every slot's weight reads.
    const size_t side = SideIndex(g_.OffenseSide);
    const auto formation = static_cast<size_t>(OffenseFormation());
    const OffenseRows rows{slots_.lineups.OffenseLineup[side][formation], formation,
                           slots_.SlotRatings[side].data(), slots_.SlotPlayers[side].data(), g_.BallCarrier};
    std::array<double, kFormationSlots + 1> w{};
    bool anyPositive = false;
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      w[static_cast<size_t>(s)] = BlockerWeight(pick, s, factors, rows);
      if (w[static_cast<size_t>(s)] > 0) anyPositive = true;
    }
    // Nobody can ever be taken: the pick ends with nobody at once.
    if (!anyPositive) return 0;

    int32_t taken = draws == ProposalDraws::kInFull ? BlockerCycles(pick, w) : BlockerAtOnce(pick, w);
    if (pick == BlockerPick::kBadRun && Roll(100) <= 60) taken = 0;
    if (pick == BlockerPick::kSackAllowed && Roll(100) <= 35) taken = 0;
    return taken;
  }

  // A blocker cycle's dice: the acceptance roll and the roll whose 1 ends the pick with nobody.
  static int32_t BlockerRollSize(BlockerPick pick) { return pick == BlockerPick::kBadRun ? 400 : 500; }
  static int32_t BlockerNobodySize(BlockerPick pick) { return pick == BlockerPick::kHoleOpening ? 100 : 1000; }

  // The cycles with every draw the rules name, in their order: a slot (on a stuffed run half the
  // time one of the line slots 7..11 instead), its player credited when his weight reaches the
  // acceptance roll, and the nobody roll, whose 1 ends the pick with nobody when the slot weighs
  // anything, whether or not he was credited.
  int32_t BlockerCycles(BlockerPick pick, const std::array<double, kFormationSlots + 1>& w) {
    const int32_t rollSize = BlockerRollSize(pick);
    const int32_t nobodySize = BlockerNobodySize(pick);
    int32_t taken = 0;
    for (int32_t cycle = 0; cycle < kMaxPickCycles; ++cycle) {
      int32_t s = Roll(11);
      if (pick == BlockerPick::kBadRun && Roll(2) == 1) s = Roll(5) + 6;
      const int32_t r = Roll(rollSize);
      const double ws = w[static_cast<size_t>(s)];
      if (ws > 0 && ws >= r) taken = OffensePlayer(s);
      const int32_t nobody = Roll(nobodySize);
      if (ws > 0 && nobody == 1) {
        taken = 0;
        break;
      }
      if (taken != 0) break;
    }
    return taken;
  }

  // The same pick drawn at once. The cycles are independent and alike, each made of draws of its
  // own: one ends the pick with slot s's player with chance drawn(s) x accept(s) x (1 - 1/nobody
  // roll), ends it with nobody with chance drawn(s) / nobody roll for a slot that weighs anything,
  // and otherwise goes on. So the pick ends with an outcome with the chance that one cycle ends
  // with it over the chance that one ends at all, unless all kMaxPickCycles cycles go on (then
  // nobody): one or two uniform draws instead of a cycle's three or four draws many times over.
  int32_t BlockerAtOnce(BlockerPick pick, const std::array<double, kFormationSlots + 1>& w) {
    const int32_t rollSize = BlockerRollSize(pick);
    const double stop = 1.0 / BlockerNobodySize(pick);
    std::array<double, kFormationSlots + 1> credited{};
    double stopped = 0;
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      const double ws = w[static_cast<size_t>(s)];
      if (ws <= 0) continue;
      // RollDice(11), on a stuffed run replaced half the time by RollDice(5) + 6.
      double drawn = 1.0 / 11;
      if (pick == BlockerPick::kBadRun) drawn = drawn / 2 + (s >= 7 ? 0.5 / 5 : 0.0);
      // RollDice(rollSize) at most the weight: the whole rolls up to it (the weight is above 0, so
      // cutting off its fraction is its floor).
      const double accept =
          static_cast<double>(static_cast<int64_t>(std::min(ws, static_cast<double>(rollSize)))) / rollSize;
      credited[static_cast<size_t>(s)] = drawn * accept * (1 - stop);
      stopped += drawn * stop;
    }
    double ends = stopped;
    for (const double c : credited) ends += c;
    // (1 - ends)^cycles is below exp(-ends x cycles), which is 0 in doubles well before 800.
    const double allGoOn =
        ends * kMaxPickCycles > 800 ? 0 : std::pow(1 - ends, static_cast<double>(kMaxPickCycles));
    if (allGoOn > 0 && dice_.Uniform() < allGoOn) return 0;
    double u = dice_.Uniform() * ends - stopped;
    if (u < 0) return 0;
    int32_t last = 0;
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      const double c = credited[static_cast<size_t>(s)];
      if (c <= 0) continue;
      last = OffensePlayer(s);
      u -= c;
      if (u < 0) return last;
    }
    return last;  // the rounding of the sum left u just above the last chance
  }

 private:
  int32_t Roll(int32_t n) { return RollDice(dice_, n); }

  int32_t DefenseFormation() const {
    const int32_t f = g_.DefenseFormation;
    return f < 0 || f > kDefenseFormations ? 1 : f;
  }
  int32_t OffenseFormation() const {
    const int32_t f = g_.OffenseFormation;
    return f < 1 || f > kOffenseFormations ? 1 : f;
  }
  static size_t SideIndex(int32_t side) { return side == 1 || side == 2 ? static_cast<size_t>(side) : 0; }
  int32_t DefensePlayer(int32_t slot) const {
    return slots_.lineups.DefenseLineup[SideIndex(g_.DefenseSide)][static_cast<size_t>(DefenseFormation())]
                                       [static_cast<size_t>(slot)];
  }
  int32_t OffensePlayer(int32_t slot) const {
    return slots_.lineups.OffenseLineup[SideIndex(g_.OffenseSide)][static_cast<size_t>(OffenseFormation())]
                                       [static_cast<size_t>(slot)];
  }
  std::string_view DefenseSlotCode(int32_t slot) const {
    return tables_.DefenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(DefenseFormation())];
  }
  const StatLine& DefenseLine(int set, int32_t p) const {
    return slots_.SlotStats[static_cast<size_t>(set)][SideIndex(g_.DefenseSide)][static_cast<size_t>(p)];
  }
  const PlayerRatings& DefenseRatings(int32_t p) const {
    return slots_.SlotRatings[SideIndex(g_.DefenseSide)][static_cast<size_t>(p)];
  }
  const PlayerRatings& OffenseRatings(int32_t p) const {
    return slots_.SlotRatings[SideIndex(g_.OffenseSide)][static_cast<size_t>(p)];
  }
  std::string_view DefensePosition(int32_t p) const {
    return TrimmedCode(slots_.SlotPlayers[SideIndex(g_.DefenseSide)][static_cast<size_t>(p)].DefensePosition);
  }
  std::string LastName(int32_t side, int32_t p) const {
    return slots_.SlotLastNames[SideIndex(side)][static_cast<size_t>(p)];
  }
  bool Blitzes(int32_t p) const { return g_.BlitzFlag[static_cast<size_t>(p)] == 1; }
  bool CoversTarget(int32_t p) const { return g_.CoverageDefender[static_cast<size_t>(g_.BallCarrier)] == p; }
  bool AnyDefender() const {
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      if (DefensePlayer(s) != 0) return true;
    }
    return false;
  }

  void InterceptorCycle() {
    const int32_t s = Roll(11);
    const int32_t p = DefensePlayer(s);
    if (p == 0) return;
    const StatLine& real = DefenseLine(kRealStats, p);
    const int32_t used =
        DefenseLine(kSeasonStats, p).Interceptions + DefenseLine(kGameStats, p).Interceptions;
    const int32_t realCount = real.Interceptions;
    const std::string_view code = DefenseSlotCode(s);

    // What is left of his real season's interceptions.
    double w = 0;
    if (realCount >= used) {
      w = realCount - used + dice_.Uniform();
      if (realCount == 0) w = 0;
    }
    // Seasons without interception figures: by the slot.
    if (real.BaseYear <= 85) {
      if (IsDefensiveBack(code)) {
        w = 10;
      } else if (IsLinebackerSlot(code)) {
        w = 3;
      }
    }
    if (g_.GameType == "E"sv) w = realCount;
    w = realCount + 10 * w;
    if (real.Games < Roll(10) + 5) w *= 2;
    const PlayerRatings& ratings = DefenseRatings(p);
    if (ratings.DefenseSlots[1] == 0) w *= 2;
    if (ratings.DefenseSlots[4] == 0) w *= 1.5;
    const bool covers = CoversTarget(p);
    if (covers && g_.CoverageType == "MAN"sv) w *= 5;
    if (covers) w *= 5;
    if ((g_.PassRoute == "FLAT"sv || g_.PassRoute == "OUT"sv) && covers) w *= 3;
    if (g_.PlayCall == "SCREEN"sv) {
      w *= IsLinebackerSlot(code) ? 2 : 0.5;
    } else if (g_.PlayCall == "SHORT"sv || g_.PlayCall == "SECONDARY"sv) {
      w *= IsLinebackerSlot(code) ? 1.5 : 0.5;
    }
    // Used up: his real total reached, or half of it past the middle of the season.
    if (used >= realCount) w *= 0.25;
    const size_t dside = SideIndex(g_.DefenseSide);
    if (2 * slots_.GamesPlayed[dside] > slots_.RealSeasonGames[dside] && 2 * used >= realCount) w *= 0.25;
    w = DefensePosition(p).empty() ? 1 : 10 * w + 1;

    const bool anyLinebacker = IsOneOf(code, {"LB", "DE-LB", "OLB", "ILB", "LB-S"});
    if (g_.PlayCall == "MEDIUM"sv) {
      if (IsLineman(code)) {
        w = 0;
      } else if (anyLinebacker) {
        if (Roll(100) < 45) w = 0;
        const int32_t deep = Roll(10) + 15;
        const int32_t usually = Roll(10);
        if (deep < g_.InterceptionDepth && usually < 9) w = 0;
      } else if (IsDefensiveBack(code)) {
        if (Roll(10) <= 2) w = 0;
      }
    } else if (g_.PlayCall == "LONG"sv || g_.PlayCall == "BOMB"sv) {
      if (IsLineman(code)) {
        w = 0;
      } else if (anyLinebacker) {
        if (Roll(100) < 100) w = 0;
      }
    }
    if (g_.PassDeflected == "Y"sv && g_.PassDepth > 10) {
      if (Roll(100) <= 99 && IsDefensiveBack(code)) w = 0;
    }
    const int32_t blitzer = Roll(30000);
    if (Blitzes(p) && blitzer < 30000) w = 0;
    const int32_t spy = Roll(30000);
    if (p == g_.QbSpy && spy < 30000) w = 0;

    if (w >= Roll(100)) g_.Interceptor = p;

    // A defensive back may come up with the ball whatever his weight.
    int32_t k = Roll(4) + 7;
    if (DefensePosition(DefensePlayer(k)).empty()) return;
    if (Roll(30000) == 1) g_.Interceptor = DefensePlayer(k);
    // With a heavy blitz the backs left behind see more of the ball.
    if (g_.BlitzerCount >= Roll(3) + 4) {
      k = Roll(4) + 7;
      if (Roll(1000) == 1) g_.Interceptor = DefensePlayer(k);
    }
  }

  // The weight of player p in slot s once its draws have decided `d`.
  int64_t SackWeight(int32_t s, int32_t p, const SackShifts& d) const {
    return SackShifted(s, SackBeforeShifts(s, p, d.pace), d);
  }

  // The weight up to this game's sacks and the blocker he faces: of all its draws only the pace
  // step comes in (a pick drawn at once works it out once for each way of that step).
  int64_t SackBeforeShifts(int32_t s, int32_t p, bool pace) const {
    const StatLine& real = DefenseLine(kRealStats, p);
    const StatLine& league = DefenseLine(kSeasonStats, p);
    const int64_t realGames = std::max<int64_t>(real.Games, 1);
    const int64_t leagueGames = std::max<int64_t>(league.Games, 1);
    // Sacks are counted from 1982 on; before that the pass-rush rating stands in for them.
    const bool counted = real.BaseYear > 131;
    const bool blitz = Blitzes(p);
    int64_t v = 0;
    Rate rate1{0, 1};
    Rate rate2{0, 1};
    if (counted) {
      v = real.Sacks;
      rate1 = {real.Sacks, realGames};
      rate2 = {league.Sacks, leagueGames};
    } else {
      const std::string_view own = DefensePosition(p);
      v = 2 * static_cast<int64_t>(DefenseRatings(p).PassRush);
      if (IsOneOf(own, {"DE", "DT", "DL", "OLB", "DE-LB"})) {
        v += 2;
      } else if (IsOneOf(own, {"LB", "ILB"})) {
        v += 1;
      }
      rate1 = {v, realGames};
      rate2 = {v, leagueGames};
    }
    int64_t w = v;

    // Ahead of his real pace this season: less; behind it: more.
    if (league.Games != 0 && pace && rate1.count > 0) {
      if (RatioAbove(rate2, rate1, 11, 10)) {
        w = RoundFraction(3 * w, 10);
      } else if (RatioAbove(rate2, rate1, 105, 100)) {
        w = RoundFraction(4 * w, 10);
      } else if (RatioAbove(rate2, rate1, 1, 1)) {
        w = RoundFraction(w, 2);
      } else if (RatioBelow(rate2, rate1, 9, 10)) {
        w = 2 * w + 1;
      } else if (RatioBelow(rate2, rate1, 99, 100)) {
        w = RoundFraction(3 * w, 2);
      }
    }

    // Used up: the share of v already reached in the league, by how far the season is.
    const int64_t h = league.Games;
    const int64_t tenSacks = 10 * static_cast<int64_t>(league.Sacks);
    auto halveAbove = [&](int64_t tenthsOfV) {
      if (tenSacks >= tenthsOfV * v) w = RoundFraction(w, 2);
    };
    if (h >= 12) {
      halveAbove(9);
      halveAbove(12);
    } else if (h >= 9) {
      halveAbove(7);
      halveAbove(10);
    } else if (h >= 3) {
      halveAbove(5);
      halveAbove(8);
    }

    if (g_.GameType == "E"sv && counted) w = real.Sacks;
    if (real.Games > 2) w = RoundFraction(20 * w, real.Games);
    if (blitz) w += counted ? 2 : 5;

    const std::string_view code = DefenseSlotCode(s);
    if (IsOneOf(code, {"DE", "DL", "DT"})) {
      w = RoundFraction(w + 2, 2);  // 0.5 w + 1
    } else if (IsLinebackerSlot(code)) {
      w = blitz ? 35 * w : RoundFraction(w, 10000);
    } else if (IsOneOf(code, {"DB", "S", "CB"})) {
      w = blitz ? 40 * w : 0;
    }
    return w;
  }

  // The rest of the weight's steps on `w`, the weight up to them.
  static int64_t SackShifted(int32_t s, int64_t w, const SackShifts& d) {
    // Already sacking the passer this game.
    for (int32_t n = 0; n < d.halvings; ++n) w = RoundFraction(w, 2);

    // The blocker he faces.
    if (s >= 1 && s <= 4) {
      if (d.blockerHalves) w = RoundFraction(w, 2);
      if (d.blockerRaises) w = RoundFraction(3 * w, 2);
    }
    return w;
  }

  // One cycle of the rusher pick; `excluded` cannot be taken by weight.
  int32_t RusherCycle(int32_t excluded) {
    const int32_t s = Roll(11);
    const int32_t p = DefensePlayer(s);
    const int32_t r = Roll(50);
    double w = 0;
    if (p != 0) {
      const bool blitz = Blitzes(p);
      w = 10.0 * DefenseRatings(p).PassRush;
      if (blitz) w *= 40;
      const int32_t lift = Roll(100);
      if (w < 1 && lift == 1) w = 1;
      const std::string_view own = DefensePosition(p);
      if (IsOneOf(own, {"DE", "DL", "DT"})) {
        // a lineman rushes on every pass
      } else if (IsOneOf(own, {"DE-LB", "LB", "ILB", "OLB"})) {
        if (g_.QuickPlayMode != "Y"sv) {
          if (p > 4 && !blitz) w = 0;
        } else if (Roll(3) < 3) {
          w = 0;
        }
      } else if (!blitz) {
        w = 0;
      }
      if (p == excluded) w = 0;
    }
    int32_t taken = w >= r ? p : 0;
    const int32_t k = Roll(4);
    if (Roll(1000) == 1) taken = DefensePlayer(k);
    return taken;
  }

  void PassDefenderCycle() {
    const int32_t s = Roll(11);
    const int32_t p = DefensePlayer(s);
    const int32_t r = Roll(100);
    double w = 0;
    if (p != 0) {
      const std::string_view own = DefensePosition(p);
      w = 10.0 * DefenseRatings(p).PassDefense + 1;
      if (!IsOneOf(own, {"DL", "DE", "DT"})) w += 2;
      const int32_t doubled = Roll(3);
      if (g_.DoubledReceivers[1] == g_.BallCarrier && doubled == 1 && r == 11) w *= 3;
      if (IsOneOf(own, {"LB", "ILB", "OLB", "DE-LB"})) w *= 5;
      if ((g_.PlayCall == "LONG"sv || g_.PlayCall == "BOMB"sv) && !own.empty()) {
        if (IsDefensiveBack(own)) {
          w *= 10;
        } else {
          w = 1;
        }
      }
      const bool covers = CoversTarget(p);
      const bool routeAway = IsOneOf(g_.PassRoute, {"FLY", "HITCH", "OUT"});
      if (g_.CoverageType == "MAN"sv) {
        w *= covers ? 10 : 0.1;
        if (covers && routeAway) w *= 10;
      } else if (g_.CoverageType == "ZONE"sv) {
        w *= covers ? 5 : 0.5;
        if (covers && routeAway) w *= 3;
      }
      w = std::max(w, 1.0);
      const int32_t again = Roll(10);
      if (p == g_.Interceptor && again < 10) w = 0;
    }
    if (w >= r) g_.PassDefender = p;
    const int32_t k = Roll(4) + 7;
    if (Roll(1000) == 1) g_.PassDefender = DefensePlayer(k);
  }

  // The offence's rows a blocker pick reads for every slot: the formation's lineup, the
  // formation, the side's ratings and records, and the ball carrier.
  struct OffenseRows {
    const FormationSlots& lineup;
    size_t formation;
    const PlayerRatings* ratings;
    const PlayerRecord* records;
    int32_t ballCarrier;
  };
  double BlockerWeight(BlockerPick pick, int32_t s, const LineFactors& factors, const OffenseRows& rows) {
    const int32_t p = rows.lineup[static_cast<size_t>(s)];
    if (p == 0) return 0;
    // The slot's code as the table holds it, told by its key.
    const uint32_t code = tables_.OffenseSlotPositions[static_cast<size_t>(s)][rows.formation].Key();
    const bool runningBack = code == SlotCode("RB").Key();
    const bool tightEnd = code == SlotCode("TE").Key();
    const PlayerRatings& r = rows.ratings[static_cast<size_t>(p)];
    const double run = r.RunBlock;
    const double pass = r.PassBlock;
    const bool back = runningBack || tightEnd;
    const bool line = !back && code != SlotCode("QB").Key() && code != SlotCode("WR").Key();
    double factor = 1;
    if (line && s >= 7 && s <= 11) factor = factors[static_cast<size_t>(s - 7)];

    double w = 0;
    switch (pick) {
      case BlockerPick::kHoleOpening:
        if (runningBack) {
          w = 10 * run;
        } else if (tightEnd) {
          w = 5 * run;
        } else if (line) {
          w = 15 * (run >= 3 ? run - 2 : run) * factor;
        }
        break;
      case BlockerPick::kBadRun:
        if (back) {
          w = 12 - run;
        } else if (line) {
          w = (120 - 10 * run) * factor;
        }
        break;
      case BlockerPick::kSackAllowed:
        if (back) {
          w = (13 - pass) * 0.25;
        } else if (line) {
          w = (130 - 10 * pass) * factor;
        }
        break;
    }
    if (back && p == rows.ballCarrier) w = 0;
    // Receivers by trade are never credited or blamed for a block (a weight of 0 is asked nothing).
    if (w != 0 && ReceiverByTrade(rows.records[static_cast<size_t>(p)].OffensePosition)) w = 0;
    if (pick == BlockerPick::kBadRun && run >= Roll(5) + 6) w *= 0.5;
    if (pick == BlockerPick::kSackAllowed && pass >= Roll(5) + 6) w *= 0.5;
    return w;
  }

  // Whether an offensive position code, as its record holds it, is a receiver's by trade (WR,
  // RB-WR, TE-WR). A code of the files' width that starts with a letter is compared whole, with
  // the blanks that pad it; any other is trimmed first.
  static bool ReceiverByTrade(std::string_view raw) {
    if (raw.size() == kCodeWidth && raw[0] != ' ') return raw == "WR   "sv || raw == "RB-WR"sv || raw == "TE-WR"sv;
    return IsOneOf(TrimmedCode(raw), {"WR", "RB-WR", "TE-WR"});
  }

  // The sacker's defensive slot 1..4, or 0 when he holds none of them.
  int32_t SackerSlot() const {
    int32_t last = 0;
    for (int32_t j = 1; j <= kFormationSlots && g_.Tackler != 0; ++j) {
      if (DefensePlayer(j) == g_.Tackler) last = j;
    }
    return last <= 4 ? last : 0;
  }

  Game& g_;
  const TeamSlots& slots_;
  const Tables& tables_;
  Dice& dice_;
};

}  // namespace

void PickInterceptor(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice) {
  Picks(game, slots, tables, dice).Interceptor();
}

void PickSacker(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice, ProposalDraws draws) {
  Picks(game, slots, tables, dice).Sacker(draws);
}

void PickPassRusher(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice) {
  Picks(game, slots, tables, dice).PassRusher();
}

void PickPassDefender(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice) {
  Picks(game, slots, tables, dice).PassDefender();
}

void PickHoleOpeningBlocker(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice, ProposalDraws draws) {
  game.HoleOpeningBlocker = 0;
  game.HoleOpeningBlocker = Picks(game, slots, tables, dice).Blocker(BlockerPick::kHoleOpening, draws);
}

void PickBadRunBlocker(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice, ProposalDraws draws) {
  game.BadRunBlocker = 0;
  game.BadRunBlocker = Picks(game, slots, tables, dice).Blocker(BlockerPick::kBadRun, draws);
}

void PickSackAllowedBlocker(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice, ProposalDraws draws) {
  game.SackAllowedBlocker = 0;
  game.SackAllowedBlocker = Picks(game, slots, tables, dice).Blocker(BlockerPick::kSackAllowed, draws);
}

void PickInterceptor(Session& s) {
  PickInterceptor(s.game, s.slots, s.tables, *s.dice);
}
void PickSacker(Session& s) {
  PickSacker(s.game, s.slots, s.tables, *s.dice);
}
void PickPassRusher(Session& s) {
  PickPassRusher(s.game, s.slots, s.tables, *s.dice);
}
void PickPassDefender(Session& s) {
  PickPassDefender(s.game, s.slots, s.tables, *s.dice);
}
void PickHoleOpeningBlocker(Session& s) {
  PickHoleOpeningBlocker(s.game, s.slots, s.tables, *s.dice);
}
void PickBadRunBlocker(Session& s) {
  PickBadRunBlocker(s.game, s.slots, s.tables, *s.dice);
}
void PickSackAllowedBlocker(Session& s) {
  PickSackAllowedBlocker(s.game, s.slots, s.tables, *s.dice);
}

}  // namespace huddle
