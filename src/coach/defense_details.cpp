// The second half of the defensive call: key, coverage and doubles, depth, spread, slant,
// timeout, the last formation changes, blitzers and style.

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "coach/defense_coach.h"
#include "coach/game_plan_view.h"
#include "coach/offense_coach.h"
#include "common/settled_tests.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

// The key search, the doubles and the blitzer choice each end by chance at the latest; this bound
// only guards against lineups that leave nobody to pick (every slot empty).
constexpr int kMaxTries = 100000;

// The chance that d(n) passes pred, a test monotone in the value: the share of its values that
// do (d(n) gives 1 for n below 2). When both ends give the same answer every value does.
template <class Pred>
double RollChance(int32_t n, Pred&& pred) {
  const bool low = pred(int32_t{1});
  if (n <= 1 || low == static_cast<bool>(pred(n))) return low ? 1.0 : 0.0;
  int32_t passing = low ? 1 : 0;
  for (int32_t a = 2; a < n; ++a) passing += pred(a) ? 1 : 0;
  return static_cast<double>(passing + (low ? 0 : 1)) / n;
}

// The chances that Uniform() is at most x and below x: its values are the multiples of 2^-53 in
// [0, 1), each as likely.
double UniformAtMost(double x) {
  if (x < 0) return 0;
  return std::min(std::floor(x * 0x1p53) + 1, 0x1p53) * 0x1p-53;
}
double UniformBelow(double x) {
  if (x <= 0) return 0;
  return std::min(std::ceil(x * 0x1p53), 0x1p53) * 0x1p-53;
}

// The chance that at least one of independent events with these chances happens.
double AnyOf(std::initializer_list<double> chances) {
  double none = 1;
  for (const double q : chances) none *= 1 - q;
  return 1 - none;
}

using Call = DefenseCallKind;

// The calls' texts by their numbers: one copy of a kept text, not a branch to each literal
// (which the jump between them mispredicts often).
constexpr ShortText kCallTexts[] = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE", "KEY", "DOUBLE"};
static_assert(std::size(kCallTexts) == static_cast<size_t>(Call::kDouble) + 1);

void WriteCall(Call call, ShortText& text) {
  text = kCallTexts[static_cast<size_t>(call)];
}

// The coverage depth while the details are made, written to the game as its text at the end.
enum class CoverDepth : uint8_t { kNormal, kDeep, kShort, kTight, kLoose };

constexpr ShortText kDepthTexts[] = {"NORMAL", "DEEP", "SHORT", "TIGHT", "LOOSE"};
static_assert(std::size(kDepthTexts) == static_cast<size_t>(CoverDepth::kLoose) + 1);

void WriteDepth(CoverDepth depth, ShortText& text) {
  text = kDepthTexts[static_cast<size_t>(depth)];
}

// The key search ends after a try whose one-in-a-thousand draw comes up.
constexpr double kSearchEnd = 1.0 / 1000;

bool IsLineman(std::string_view wants) {
  return wants == "DE"sv || wants == "DT"sv || wants == "DL"sv;
}

// The chances of a blitzer try after 1981 on an unmarked player of this role (see BlitzTryMarks):
// his pass rush and sacks are read only where a test needs them.
template <class Rush, class Sacks>
constexpr std::array<double, 4> TryMarksOf(BlitzRole role, Rush&& rushOf, Sacks&& sacksOf) {
  std::array<double, 4> chance{1, 0, 0, 0};
  if (role == BlitzRole::kLineman) return chance;
  // A try's tests, drawn apart from one another: after one with chance q, k marks have chance
  // chance[k] x (1 - q) + chance[k - 1] x q. A try makes three tests at most, so the sums are
  // written out for the tests made so far; a chance not yet reached is exactly 0, and its term
  // is left out (0 x (1 - q) + y is y).
  const auto first = [&](double q) { chance = {1 - q, q, 0, 0}; };
  const auto second = [&](double q) {
    chance = {chance[0] * (1 - q), chance[1] * (1 - q) + chance[0] * q, chance[1] * q, 0};
  };
  const auto third = [&](double q) {
    chance = {chance[0] * (1 - q), chance[1] * (1 - q) + chance[0] * q, chance[2] * (1 - q) + chance[1] * q,
              chance[2] * q};
  };
  // Any other slot is marked only by the one-in-10,000 test.
  if (role == BlitzRole::kOther) {
    first(1.0 / 10000);
    return chance;
  }
  const int passRush = rushOf();
  const double atMostRating10 = std::clamp(passRush, 0, 10) / 10.0;  // P(d(10) <= pass rush)
  const double atMostRating3 = std::clamp(passRush, 0, 3) / 3.0;     // P(d(3) <= pass rush)
  if (role == BlitzRole::kBack) {
    // The sacks count only for a back without pass rush: they are read only then.
    const double rare = passRush == 0 && sacksOf() > 0 ? 1.0 / 20 : 0.0;
    first(1 - (1 - atMostRating10) * (1 - atMostRating3 / 4) * (1 - rare));
    second(1.0 / 10000);
  } else {
    first(1 - (1 - atMostRating10) * (1 - atMostRating3 / 5));
    if (role == BlitzRole::kLinebacker) {
      second(1.0 / 1000);
      if (passRush > 0) third(1.0 / 10);
    } else {
      second(1.0 / 10000);  // an end-backer
    }
  }
  return chance;
}

// TryMarksOf for every role, pass rush and sacks, worked out once when the program is built: the
// tests read the pass rush only up to 10 (every draw it meets is d(10) or d(3), and above 0 is all
// the third test asks) and the sacks only as some or none. [role][min(rush, 10)][sacks > 0].
constexpr int kTopRushRead = 10;
using TryMarksTable =
    std::array<std::array<std::array<std::array<double, 4>, 2>, kTopRushRead + 1>, kBlitzRoles>;
constexpr TryMarksTable kTryMarks = [] {
  TryMarksTable table{};
  for (int role = 0; role < kBlitzRoles; ++role) {
    for (int rush = 0; rush <= kTopRushRead; ++rush) {
      for (int sacks = 0; sacks <= 1; ++sacks) {
        table[static_cast<size_t>(role)][static_cast<size_t>(rush)][static_cast<size_t>(sacks)] =
            TryMarksOf(static_cast<BlitzRole>(role), [rush] { return rush; }, [sacks] { return sacks; });
      }
    }
  }
  return table;
}();

// The roles of slots 1..11 of defensive formation f (1..15) to the blitzer choice.
using RoleRow = std::array<BlitzRole, kFormationSlots + 1>;
RoleRow RolesOf(const Tables& t, size_t f) {
  RoleRow roles{};
  for (size_t s = 1; s <= static_cast<size_t>(kFormationSlots); ++s) {
    roles[s] = BlitzRoleOfStored(t.DefenseSlotPositions[s][f]);
  }
  return roles;
}

class DefenseDetails {
 public:
  DefenseDetails(const CoachContext& c, const DefenseGuess& guess, int entryFormation, Call call)
      : c_(c),
        g_(c.game),
        s_(c.situation),
        off_(c.game.OffenseSide),
        def_(c.game.DefenseSide),
        plan_(c.slots.SlotGamePlans[c.game.DefenseSide]),
        guess_(guess),
        entry_(entryFormation),
        call_(call) {
    Md = g_.ScoreMargin;
    G = s_.GameClock;
    H = s_.FirstHalfSecondsLeft;
    Y = g_.YardsToGoal;
    T = g_.YardsToGo;
    Q = g_.Quarter;
    C = g_.QuarterClock;
    Down = g_.Down;
    Yr = c.slots.SlotTeams[def_].SeasonYear;
    B = plan_.BasicDefenseFormation();
  }

  void Run() {
    const Call call = call_;
    if (call == Call::kRun || call == Call::kKey) Key();
    if (call == Call::kPass || call == Call::kDouble) Coverage();
    Depth();
    SlantAndTimeout();
    FormationChanges();
    Blitz();
    Style();
    WriteCall(call_, g_.DefenseCall);
    WriteDepth(depth_, g_.CoverageDepth);
  }

 private:
  int32_t d(int32_t n) { return c_.d(n); }
  double r() { return c_.r(); }
  int DB() const {
    const int f = g_.DefenseFormation;
    return f >= 1 && f <= kDefenseFormations ? c_.tables.FormationDefensiveBacks[f] : 0;
  }
  int OffenseFormation() const { return std::clamp(g_.OffenseFormation, 0, kOffenseFormations); }
  int OffensePlayer(int slot) const { return c_.slots.lineups.OffenseLineup[off_][OffenseFormation()][slot]; }
  const StatLine& Line(int set, int side, int p) const {
    return c_.slots.SlotStats[set][side][static_cast<size_t>(p)];
  }
  int DefensePlayer(int slot) const {
    return c_.slots.lineups.DefenseLineup[def_][std::clamp(g_.DefenseFormation, 0, kDefenseFormations)][slot];
  }
  std::string_view DefenseWants(int slot) const {
    return coach::DefenseSlotWants(c_.tables, g_.DefenseFormation, slot);
  }
  // The roles of the defence's formation's slots to the blitzer choice, read from the stored
  // codes' keys (every slot kOther outside formations 1..15). Within a quiet run the tables stay
  // as they are: a formation is read once a run.
  const RoleRow& Roles() const {
    static constexpr RoleRow kNone{};
    const int f = g_.DefenseFormation;
    if (f < 1 || f > kDefenseFormations) return kNone;
    const auto at = static_cast<size_t>(f);
    if (c_.quietRun == 0) {
      fresh_ = RolesOf(c_.tables, at);
      return fresh_;
    }
    FormationSlotKinds::Defense& kept = s_.slotKinds.defense[at];
    if (kept.quietRun != c_.quietRun) {
      kept.roles = RolesOf(c_.tables, at);
      kept.quietRun = c_.quietRun;
    }
    assert(kept.roles == RolesOf(c_.tables, at) && "a quiet run changed the tables' slot codes");
    return kept.roles;
  }
  BlitzRole RoleOf(int slot) const {
    return slot >= 1 && slot <= kFormationSlots ? Roles()[static_cast<size_t>(slot)] : BlitzRole::kOther;
  }
  int PassRush(int p) const { return c_.slots.SlotRatings[def_][static_cast<size_t>(p)].PassRush; }

  // A runner's figures that the key search reads: none of them changes during the search.
  struct Runner {
    int p = 0;
    int32_t carries = 0;  // this game's
    double a1 = 0, a2 = 0;  // carries a game, real and league season
    double average = 0;     // real season's yards a carry
  };
  Runner RunnerOf(int slot) const {
    Runner r;
    r.p = OffensePlayer(slot);
    const StatLine& real = Line(kRealStats, off_, r.p);
    const StatLine& league = Line(kSeasonStats, off_, r.p);
    r.carries = Line(kGameStats, off_, r.p).RushAttempts;
    r.a1 = coach::PerGame(real.RushAttempts, real.Games);
    r.a2 = coach::PerGame(league.RushAttempts, league.Games);
    r.average = static_cast<double>(real.RushYards) / (real.RushAttempts + 1);
    return r;
  }

  // 1.-2.
  // The search's tries are alike and independent: each draws a slot (d(6), or with chance one
  // half when the formation has backs, d(backs)), keys that slot's runner with the chance
  // KeyChance gives, and then, one time in a thousand, ends the search with nobody keyed. So the
  // tries are not made one by one: the number of tries before the first that keys or ends is
  // drawn at once (geometric), then which of the two it is and whose slot, by their chances. The
  // same outcomes with the same chances, within the same bound of kMaxTries tries.
  void Key() {
    int& keyed = g_.KeyedPlayer;
    keyed = 0;
    const int backs = c_.tables.FormationBacks[static_cast<size_t>(OffenseFormation())];
    // A formation has eleven slots: no draw can land beyond them on a runner.
    const int lastSlot = std::min(backs > 6 ? backs : 6, kFormationSlots);
    std::array<double, kFormationSlots + 1> keys{};  // that a try draws the slot and keys its runner
    std::array<int, kFormationSlots + 1> players{};
    double anyKeys = 0;
    for (int slot = 1; slot <= lastSlot; ++slot) {
      // An empty slot keys nobody (the search goes on), and a runner whose tests can all never
      // pass has no chance to weigh.
      const int p = OffensePlayer(slot);
      if (p == 0 || !MayKey(p)) {
        assert(p == 0 || !CanKey(RunnerOf(slot)));
        continue;
      }
      const Runner runner = RunnerOf(slot);
      assert(CanKey(runner));
      double drawn = slot <= 6 ? 1.0 / 6 : 0.0;
      if (backs > 0) drawn = (drawn + (slot <= backs ? 1.0 / backs : 0.0)) / 2;
      players[static_cast<size_t>(slot)] = runner.p;
      keys[static_cast<size_t>(slot)] = drawn * KeyChance(runner);
      anyKeys += keys[static_cast<size_t>(slot)];
    }
    // With nobody the search could ever key it ends with nobody keyed whatever it draws: it is
    // not run then.
    if (anyKeys > 0) {
      TryBudget tries(kMaxTries);
      if (NextTry((1 - kSearchEnd) * anyKeys, tries) == TryEnd::kHit) {
        keyed = players[static_cast<size_t>(Pick(keys, lastSlot, anyKeys))];
      }
    }
    const int level = plan_.KeyRunnersLevel();
    if (level == 0) keyed = 0;
    // Nobody keyed: the test would take nothing back.
    if (call_ == Call::kRun && keyed != 0) {
      if (c_.Roll(5, [&](int32_t a) { return a >= level; })) keyed = 0;
    }
    for (int option = 1; option <= 2; ++option) {
      if (g_.SplitWideBackFlag[option] == 1 && keyed != 0 && g_.SplitWideBackPlayer[option] == keyed)
        keyed = 0;
    }
    if (keyed != 0 && keyed == OffensePlayer(kQuarterbackSlot)) {
      const StatLine& real = Line(kRealStats, off_, keyed);
      if (coach::PerGame(real.RushAttempts, real.Games) < 5) keyed = 0;
    }
  }

  // How the run of alike tries of a search ends: by the bound, by the one-in-a-thousand end, or
  // by a try that keys or marks.
  enum class TryEnd { kBound, kEnd, kHit };
  // The try that ends a run of alike, independent tries, each of which ends the search with
  // chance kSearchEnd, else hits with chance `hit`, else is followed by the next: the number of
  // tries before it is drawn at once (geometric) within the tries the bound leaves, then which of
  // the two it is, by their chances.
  TryEnd NextTry(double hit, TryBudget& tries) {
    if (!tries.Any()) return TryEnd::kBound;
    const double perTry = std::min(kSearchEnd + hit, 1.0);
    if (!ReachSucceedingTry(perTry, tries)) return TryEnd::kBound;
    return r() * perTry < kSearchEnd ? TryEnd::kEnd : TryEnd::kHit;
  }

  // How many alike, independent tries fail before one that succeeds with chance `perTry` is drawn
  // at once (geometric); those tries and the succeeding one are spent from `tries`. False when
  // the bound comes first.
  bool ReachSucceedingTry(double perTry, TryBudget& tries) {
    if (perTry < 1) return tries.Run(r(), perTry);
    tries.One();
    return true;
  }

  // An index of 1..last drawn by its weight's share of `total` (the weights' sum, above 0); a draw
  // that rounding carries past the last positive weight takes that one.
  template <size_t N>
  int Pick(const std::array<double, N>& weights, int last, double total) {
    double pick = r() * total;
    int chosen = 0;
    for (int i = 1; i <= last; ++i) {
      const double w = weights[static_cast<size_t>(i)];
      if (w <= 0) continue;
      chosen = i;
      if (pick < w) break;
      pick -= w;
    }
    return chosen;
  }

  // The chance that a try on runner r, his slot drawn, keys him. Each test passes with the chance
  // of its own draw, apart from the others; the second, third and fourth groups are read after
  // their opening draw comes up (one in three, one in ten, one in two) and only while nobody is
  // keyed: the try keys unless every group fails. A test that cannot pass has chance 0, as its
  // unread draws give it. The uniform draw's chances are its own values' (multiples of 2^-53).
  double KeyChance(const Runner& r) const {
    const int32_t carries = r.carries;
    const double a1 = r.a1, a2 = r.a2, average = r.average;
    const auto carriesAtLeast = [&](int base) {
      return [&, base](int32_t a) { return carries >= Q * (base + a) + 1; };
    };
    const auto rateAtLeast = [](double rate, int base) {
      return [rate, base](int32_t a) { return rate >= base + a; };
    };
    // Heavy use, a1 >= 3 + 5u, and long runs, average > 4 + 1.5u, on two draws u.
    const double heavyUse = UniformAtMost((a1 - 3) / 5), longRuns = UniformBelow((average - 4) / 1.5);
    const double first = AnyOf({RollChance(3, carriesAtLeast(2)), RollChance(10, rateAtLeast(a1, 10)),
                                RollChance(10, rateAtLeast(a2, 10)), heavyUse * longRuns});
    const double second = AnyOf({RollChance(2, carriesAtLeast(2)), RollChance(7, rateAtLeast(a1, 7)),
                                 RollChance(7, rateAtLeast(a2, 7))}) / 3;
    const double third = AnyOf({RollChance(2, carriesAtLeast(1)), RollChance(4, rateAtLeast(a1, 4)),
                                RollChance(4, rateAtLeast(a2, 4))}) / 10;
    const double carrier = r.p == g_.BallCarrier
                               ? RollChance(5, [&](int32_t a) { return a1 >= 5 + a; }) *
                                     RollChance(3, [&](int32_t e) { return carries >= 3 + e; }) / 2
                               : 0.0;
    return AnyOf({first, second, third, carrier});
  }

  // Whether some draws of the key search's try would key player p (not 0): each test at its
  // most lenient draw (the thresholds are straight lines in the draw, so an end of its range).
  // CanKey in whole numbers, read before his rates are worked out: a count over games + 1
  // (1..256) is at least 5 or 3 exactly when the count is at least that many times games + 1, as
  // it otherwise lies at least 1 / 256 below, which no rounding of the division crosses; and with
  // three carries or more, yards over carries + 1 (at most 32768) are above 4 exactly when the
  // yards are above 4 (carries + 1).
  bool MayKey(int p) const {
    const StatLine& real = Line(kRealStats, off_, p);
    const StatLine& league = Line(kSeasonStats, off_, p);
    const int32_t carries = Line(kGameStats, off_, p).RushAttempts;
    const int32_t realGames = real.Games + 1, leagueGames = league.Games + 1;
    return carries >= std::min(Q * 2, Q * 5) + 1 || real.RushAttempts >= 5 * realGames ||
           league.RushAttempts >= 5 * leagueGames ||
           (real.RushAttempts >= 3 * realGames && real.RushYards > 4 * (real.RushAttempts + 1));
  }
  // Whether some draws of a try on r pass one of its tests: when none can, the try keys him with
  // chance 0 and his chances are not worked out (builds with assertions check MayKey by it).
  // Every test is named at its lenient end, and those that another one covers are folded into
  // it: the carries tests' ends Q (2 + 1), Q (2 + 3), Q (2 + 2), Q (1 + 1) and Q (1 + 2), plus 1, are
  // all covered by the least of Q 2 and Q 5; a rate of 4 + 1 covers 7 + 1 and 10 + 1; and the
  // ball carrier's a1 >= 5 + 1 passes only where a1 >= 4 + 1 does.
  bool CanKey(const Runner& r) const {
    const int32_t carries = r.carries;
    const double a1 = r.a1, a2 = r.a2, average = r.average;
    return carries >= std::min(Q * 2, Q * 5) + 1 || a1 >= 4 + 1 || a2 >= 4 + 1 || (a1 >= 3 && average > 4);
  }

  // A receiver's figures that the doubling tries read: none of them changes during the tries.
  struct Receiver {
    int p = 0;
    bool wideout = false;   // his slot wants a wide receiver
    int32_t catches = 0;    // this game's
    double a1 = 0, a2 = 0;  // catches a game, real and league season
    double ypc = 0;         // real season's yards a catch
  };
  // `skill` is what the offence's formation's slots want (SkillSlotsOf).
  // `rates` are the real-life figures of the lineup's slots (RealReceiversOf).
  Receiver ReceiverOf(int slot, const SkillSlots& skill, const RealReceiversMemo::Figures& rates) const {
    Receiver r;
    r.p = OffensePlayer(slot);
    r.wideout = skill[slot] == SkillSlot::kWideReceiver;
    const StatLine& league = Line(kSeasonStats, off_, r.p);
    r.catches = Line(kGameStats, off_, r.p).Receptions;
    r.a1 = rates[static_cast<size_t>(slot)].catchesPerGame;
    r.a2 = coach::PerGame(league.Receptions, league.Games);
    r.ypc = rates[static_cast<size_t>(slot)].yardsPerCatchAndOne;
    return r;
  }

  // Whether some draws of a doubling try would mark receiver r (see MayKey and CanKey). Ends that
  // another covers are folded into it: the catches tests' Q 1 + 1, Q 3 + 1 and Q 2 + 1 into the
  // least of Q 1 and Q 3, plus 1; and the ball carrier's a1 > 1 + 1 passes only where
  // a1 >= 1 + 1 does.
  bool Doublable(const Receiver& r) const {
    const int32_t catches = r.catches;
    const double a1 = r.a1, a2 = r.a2, ypc = r.ypc;
    return catches >= std::min(Q * 1, Q * 3) + 1 || a1 >= 1 + 1 || a2 >= 1 + 1 || (a1 >= 0 && ypc > 10 + 1);
  }

  // One doubling try's tests on the receiver of `slot`, the slot already drawn.
  void TryDouble(int slot, const Receiver& receiver) {
    const int p = receiver.p;
    const int32_t catches = receiver.catches;
    const double a1 = receiver.a1, a2 = receiver.a2, ypc = receiver.ypc;
    const auto mark = [&] {
      g_.DoubledReceivers[static_cast<size_t>(slot)] = p;
      ++g_.DoubledReceiverCount;
    };
    // Every test counts a mark, so each is read; one that cannot pass leaves its group's
    // opening draw unread as well.
    const auto manyCatches = [&](int32_t a) { return catches >= Q * a + 1; };
    const auto rateAtLeast = [](double rate, int base) {
      return [rate, base](int32_t a) { return rate >= base + a; };
    };
    if (c_.Roll(3, manyCatches)) mark();
    if (c_.Roll(5, rateAtLeast(a1, 2))) mark();
    if (c_.Roll(5, rateAtLeast(a2, 2))) mark();
    {
      const auto longCatches = [&](int32_t a) { return ypc > 10 + a; };
      if (RollCanPass(6, longCatches) && c_.Uniform([&](double u) { return a1 >= 3 * u; }) &&
          c_.Roll(6, longCatches)) {
        mark();
      }
    }
    if ((RollCanPass(2, manyCatches) || RollCanPass(3, rateAtLeast(a1, 2)) ||
         RollCanPass(3, rateAtLeast(a2, 2))) &&
        d(5) == 1) {
      if (c_.Roll(2, manyCatches)) mark();
      if (c_.Roll(3, rateAtLeast(a1, 2))) mark();
      if (c_.Roll(3, rateAtLeast(a2, 2))) mark();
    }
    if ((RollCanPass(2, manyCatches) || RollCanPass(3, rateAtLeast(a1, 1)) ||
         RollCanPass(3, rateAtLeast(a2, 1))) &&
        d(10) == 1) {
      if (c_.Roll(2, manyCatches)) mark();
      if (c_.Roll(3, rateAtLeast(a1, 1))) mark();
      if (c_.Roll(3, rateAtLeast(a2, 1))) mark();
    }
    {
      const auto rate = [&](int32_t b) { return a1 > 1 + b; };
      const auto some = [&](int32_t e) { return catches >= e; };
      if (p == g_.BallCarrier && RollCanPass(3, rate) && RollCanPass(4, some) && d(3) == 1 &&
          c_.Roll(3, rate) && c_.Roll(4, some)) {
        mark();
      }
    }
  }

  // 3.-6.
  void Coverage() {
    int32_t total = 1;
    for (int s = 1; s <= 5; ++s) total += Line(kGameStats, off_, OffensePlayer(s)).Receptions;
    const double TC = total;
    // These steps only turn the coverage to man: once it is, nothing more of them is read. A
    // receiver's step is read only when some draws could pass its first test; its tests then run
    // in their written order, each drawing only while its answer is open. The catches' test is
    // every receiver's: while it cannot pass (early in a game), no receiver's step is read.
    const auto targets = [&](int32_t e) { return TC >= 5 + e; };
    const bool targetsCanPass = RollCanPass(5, targets);
    for (int s = 1; targetsCanPass && s <= 5 && g_.CoverageType != "MAN"sv; ++s) {
      const StatLine& game = Line(kGameStats, off_, OffensePlayer(s));
      const auto catches = [&](int32_t a) { return game.Receptions >= 2 + a; };
      const auto yards = [&](int32_t b) { return game.ReceivingYards >= 100 + b; };
      const bool canPass = game.ReceivingTouchdowns > 1 || RollCanPass(3, catches) || RollCanPass(50, yards);
      if (!canPass || d(2) != 1) continue;
      if (!((game.ReceivingTouchdowns > 1 || c_.Roll(3, catches) || c_.Roll(50, yards)) &&
            c_.Roll(5, targets)))
        continue;
      const double share = game.Receptions / TC;
      if (share > 0.6 || (share > 0.4 && c_.Roll(3, [&](int32_t f) { return game.Receptions >= 3 + f; })) ||
          (share > 0.3 && c_.Roll(4, [&](int32_t f) { return game.Receptions >= 5 + f; })) ||
          c_.Roll(50, [&](int32_t f) { return game.ReceivingYards >= 100 + f; }) ||
          (Q < 3 && c_.Roll(50, [&](int32_t f) { return game.ReceivingYards >= 80 + f; }))) {
        g_.CoverageType = "MAN";
      }
    }
    g_.DoubledReceivers.fill(0);
    g_.DoubledReceiverCount = 0;
    // Zone coverage doubles nobody.
    g_.DoublesAvailable = 0;
    if (g_.CoverageType == "MAN"sv) g_.DoublesAvailable = DB() <= 3 ? 0 : DB() == 4 ? 1 : 2;
    // With no receiver the tries could ever mark, they run until their one-in-a-thousand end,
    // which takes the doubles back (the bound of tries is reached with odds below 1e-40).
    // The five slots' figures are read once, not on every try, and only when there are doubles
    // to try for (with none, no try is made and nothing of the receivers is read).
    // A try on a receiver whom no test can mark draws nothing for its tests: they are not read.
    if (g_.DoublesAvailable > 0) {
      // Each slot's figures made in place (no blank figures written first).
      const SkillSlots skill = SkillSlotsOf(c_);
      const RealReceiversMemo::Figures& rates = coach::RealReceiversOf(c_, off_, OffenseFormation());
      const std::array<Receiver, 6> receivers = {Receiver{},
                                                 ReceiverOf(1, skill, rates),
                                                 ReceiverOf(2, skill, rates),
                                                 ReceiverOf(3, skill, rates),
                                                 ReceiverOf(4, skill, rates),
                                                 ReceiverOf(5, skill, rates)};
      std::array<bool, 6> doublable{};
      bool anyDoublable = false;
      for (int slot = 1; slot <= 5; ++slot) {
        const Receiver& receiver = receivers[static_cast<size_t>(slot)];
        doublable[static_cast<size_t>(slot)] = Doublable(receiver);
        anyDoublable = anyDoublable || doublable[static_cast<size_t>(slot)];
      }
      if (!anyDoublable) g_.DoublesAvailable = 0;
      for (int tries = 0; g_.DoubledReceiverCount < g_.DoublesAvailable && tries < kMaxTries; ++tries) {
        int slot = d(5);
        if (!receivers[static_cast<size_t>(slot)].wideout) slot = d(5);
        if (doublable[static_cast<size_t>(slot)]) TryDouble(slot, receivers[static_cast<size_t>(slot)]);
        if (d(1000) == 1) {
          g_.DoubledReceivers.fill(0);
          g_.DoubledReceiverCount = 0;
          g_.DoublesAvailable = 0;
        }
      }
    }
    // With nobody marked the test would clear nothing.
    const bool anyMarked =
        std::any_of(g_.DoubledReceivers.begin(), g_.DoubledReceivers.end(), [](auto p) { return p != 0; });
    if (anyMarked &&
        c_.Roll(5, [&, level = plan_.DoubleReceiversLevel()](int32_t a) { return a >= level; })) {
      g_.DoubledReceivers.fill(0);
    }
  }

  // 7.-9.
  void Depth() {
    CoverDepth& depth = depth_;
    depth = CoverDepth::kNormal;
    // A goal-line or prevent call sets the depth at the end, and so does a ball inside the 8:
    // nothing drawn for the depth before then is read (the pass spread's draws still are).
    const bool setByCall = call_ == Call::kGoalLine || call_ == Call::kPrevent;
    const auto nearGoal = [&](int32_t a) { return Y < 7 + a; };
    const bool setAtEnd = setByCall || RollMustPass(7, nearGoal);
    if (!setAtEnd &&
        c_.Roll(100, [&, level = plan_.VaryDepthLevel()](int32_t a) { return level * 10 >= a; })) {
      depth = d(3) == 1 ? CoverDepth::kDeep : CoverDepth::kShort;
      {
        const int32_t a20 = d(20);
        if (a20 == 1) depth = CoverDepth::kShort;
        if (a20 == 2) depth = CoverDepth::kDeep;
      }
      const TeamMiscRecord& misc = c_.slots.SlotTeamMisc[off_];
      const double passes = misc.PassPlaysCalled[kGameElement];
      if (passes > 3) {
        const double screens = misc.PassDepths[kGameElement][1], shorts = misc.PassDepths[kGameElement][2];
        const double bombs = misc.PassDepths[kGameElement][5];
        const double f = (screens + shorts) / passes;
        if (f > 0.63) depth = CoverDepth::kShort;
        if (f > 0.57 && d(2) == 1) depth = CoverDepth::kShort;
        if (f > 0.51 && d(4) == 1) depth = CoverDepth::kShort;
        if (f > 0.39 && f <= 0.45 && d(2) == 1) depth = CoverDepth::kDeep;
        if (f <= 0.39) depth = CoverDepth::kDeep;
        if (bombs / passes > 0.7) depth = CoverDepth::kDeep;
        if (screens / passes > 0.7) depth = CoverDepth::kShort;
      }
      if (depth == CoverDepth::kShort && c_.Roll(4, [&](int32_t b) { return T >= 10 + b; })) depth = CoverDepth::kDeep;
      if (depth == CoverDepth::kDeep && c_.Roll(3, [&](int32_t b) { return T <= 7 + b; })) depth = CoverDepth::kShort;
      if (c_.Roll(3, [&](int32_t b) { return T <= 3 + b; })) depth = CoverDepth::kShort;
      if (c_.Roll(3, [&](int32_t b) { return T < 1 + b; }) && d(3) == 1) depth = CoverDepth::kShort;
      if (c_.Roll(5, [&](int32_t b) { return T >= 10 + b; })) depth = CoverDepth::kDeep;
      if (c_.Roll(5, [&](int32_t b) { return T > 12 + b; }) && d(3) == 1) depth = CoverDepth::kDeep;
      if (depth == CoverDepth::kDeep && c_.Roll(3, [&](int32_t b) { return T <= 8 + b; })) depth = CoverDepth::kNormal;
      if (Md < 0 && G < 120) depth = T > 10 ? CoverDepth::kNormal : CoverDepth::kShort;
      if (depth == CoverDepth::kDeep && c_.Roll(10, [&](int32_t b) { return Y < 10 + b; })) depth = CoverDepth::kShort;
    }
    // A tied game spreads nothing.
    if (Md != 0 && H > 15 && c_.Roll(120, [&](int32_t a) { return H < 60 + a; }) && d(3) == 1) {
      if (Md > 0) g_.PassSpread = "OUT";
      if (Md < 0) g_.PassSpread = "IN";
    }
    if (T * Down > 35) {
      if (depth == CoverDepth::kShort) depth = CoverDepth::kDeep;
      if (!setAtEnd && d(4) < 4) depth = CoverDepth::kDeep;
    }
    if (!setByCall && c_.Roll(7, nearGoal)) depth = CoverDepth::kShort;
    if (call_ == Call::kGoalLine) depth = CoverDepth::kShort;
    if (call_ == Call::kPrevent) {
      depth = CoverDepth::kDeep;
      g_.CoverageType = "ZONE";
    }
  }

  // 10.-11.
  void SlantAndTimeout() {
    auto& slant = g_.DefenseLineSlant;
    slant = "NORMAL";
    if (c_.Roll(20, [&, level = plan_.LineSlantLevel()](int32_t a) { return level >= a; })) {
      switch (d(3)) {
        case 1:
          slant = "LEFT";
          if (d(2) == 1) slant = "RIGHT";
          break;
        case 2:
          slant = "OUTSIDE";
          break;
        default:
          slant = "INSIDE";
          break;
      }
      // Only a run direction of L or R turns the slant.
      if ((g_.RunDirection == "L"sv || g_.RunDirection == "R"sv) && d(3) == 1) {
        if (g_.RunDirection == "L"sv) slant = "RIGHT";
        if (g_.RunDirection == "R"sv) slant = "LEFT";
      }
    }
    if (Md < 0 && Q > 3 && G < 130 && coach::HasTimeout(g_, def_)) g_.TimeoutCalled[def_] = "Y";
  }

  // 12.-14.
  void FormationChanges() {
    int& f = g_.DefenseFormation;
    Call& call = call_;
    if (f < 1 || f > kDefenseFormations) f = B;
    if (f != entry_) g_.FieldRedrawNeeded = "Y";
    if (g_.SideController[def_] != "C"sv) g_.TimeoutCalled[def_] = "N";
    if ((f == 7 || f == 8) && T > 19 && Down > 2 && d(3) == 1) f = 9;
    {
      const auto within = [&](int32_t b) { return T <= b; };
      const auto below = [&](int32_t e) { return T < e; };
      if (f == 10 && RollCanPass(30, within) && RollCanPass(2, below) && d(3) == 1 &&
          c_.Roll(30, within) && c_.Roll(2, below)) {
        f = 12;
      }
    }
    if (f != entry_) g_.FieldRedrawNeeded = "Y";
    if (g_.HurryUp == "Y"sv) f = entry_;
    if ((DB() <= 3 && (call == Call::kPass || call == Call::kPrevent)) ||
        (DB() >= 5 && (call == Call::kRun || call == Call::kGoalLine))) {
      call = Call::kBasic;
    }
    if (call == Call::kPrevent && Y < 30) call = Call::kPass;
  }

  // 15.-19.
  void Blitz() {
    // A prevent or goal-line call sends nobody, and with no first blitz level the chance is nil:
    // the draws that would weigh the chance are not read then.
    // (No one to send: the choice, which marks nobody and draws nothing then, is not entered.)
    if (call_ == Call::kPrevent || call_ == Call::kGoalLine) {
      g_.BlitzerCount = 0;
      return;
    }
    double K = 25;
    const int firstLevel = plan_.Blitz1Level();
    if (firstLevel != 0) {
      if (Down == 1) {
        if (T > 10) K *= 1.5;
        if (c_.Roll(5, [&](int32_t a) { return T <= a + 3; })) K *= 0.5;
      } else if (Down == 2) {
        if (c_.Roll(4, [&](int32_t a) { return T >= 7 + a; })) K *= 1.25;
        if (c_.Roll(5, [&](int32_t a) { return T <= a + 1; })) K *= 0.5;
      } else {
        if (c_.Roll(4, [&](int32_t a) { return T >= 3 + a; })) K *= 1.75;
        if (c_.Roll(2, [&](int32_t a) { return T <= a + 1; })) K *= 0.5;
      }
      if (c_.Roll(3, [&, backs = DB()](int32_t a) { return backs >= 4 + a; })) K *= 0.5;
      if (c_.Roll(30, [&](int32_t a) { return guess_.Basic + guess_.Run > 60 + a; })) K *= 0.25;
    }
    K *= firstLevel / 2.0;
    int32_t& count = g_.BlitzerCount;
    if (c_.Roll(100, [&](int32_t a) { return a <= K; })) {
      count = 1;
      const int secondLevel = plan_.Blitz2Level();
      if (c_.Roll(10, [&](int32_t a) { return secondLevel >= a; })) count = 2;
      if (c_.Roll(20, [&](int32_t a) { return secondLevel >= a; })) count = 3;
    }
    if (Yr < 1982 && count == 0) {
      if (T * Down > 20 && d(3) == 1) {
        for (int s = 3; s <= kFormationSlots; ++s) {
          if (RoleOf(s) == BlitzRole::kLineman) continue;
          const int p = DefensePlayer(s);
          const int32_t a1 = d(5), a2 = d(5), a3 = d(5);
          if (PassRush(p) >= a1 + a2 || Line(kRealStats, def_, p).Sacks >= 5 + a3) ++count;
        }
      }
    }
    // Most calls send nobody: the choice marks nobody and draws nothing then, and is not entered.
    if (count > 0) ChooseBlitzers(count);
  }

  // The chances of one try that lands on a slot of this role, held by player p, after 1981:
  // chance[k] that it marks k times.
  // Taken from the table made when the program is built; the sacks are read only for a back
  // without pass rush, the one try that counts them.
  static constexpr std::array<double, 4> kMarksNobody{1, 0, 0, 0};
  const std::array<double, 4>& ModernTryMarks(BlitzRole role, int p) const {
    if (g_.BlitzFlag[static_cast<size_t>(std::clamp(p, 0, 75))] == 1) return kMarksNobody;
    const int rush = PassRush(p);
    return KeptBlitzTryMarks(role, rush,
                             role == BlitzRole::kBack && rush == 0 ? Line(kRealStats, def_, p).Sacks : 0);
  }

  // After 1981 a try marks by fixed chances of its slot's player, so the tries are not made one
  // by one: the number of tries until one marks is drawn at once (geometric), then that try's
  // slot and its number of marks by their chances given that it marks. Same outcomes, same
  // chances, and the same bound of kMaxTries tries.
  void ChooseModernBlitzers(int32_t count) {
    int32_t n = 0;
    TryBudget tries(kMaxTries);
    constexpr int kFirst = 4;
    constexpr int kSlots = kFormationSlots - kFirst + 1;  // 3 + d(8)
    // A slot's chances change only when its player is marked: they are worked out once, and the
    // slots of the player just marked then mark nobody (the same figures as working them all out).
    // Every slot's entries are worked out before any is read (and none is read without a mark
    // to find): no zeros written first. The slots' players are read once: the formation does not
    // change while the blitzers are chosen.
    std::array<const std::array<double, 4>*, kSlots> marks;  // rows of the kept table
    std::array<double, kSlots> marking;
    std::array<size_t, kSlots> flags;  // the slot's player as an index of the blitz flags
    if (n < count) {
      const FormationSlots& lineup =
          c_.slots.lineups.DefenseLineup[def_][std::clamp(g_.DefenseFormation, 0, kDefenseFormations)];
      const RoleRow& roles = Roles();
      for (int i = 0; i < kSlots; ++i) {
        const int p = lineup[static_cast<size_t>(kFirst + i)];
        flags[static_cast<size_t>(i)] = static_cast<size_t>(std::clamp(p, 0, 75));
        marks[static_cast<size_t>(i)] = &ModernTryMarks(roles[static_cast<size_t>(kFirst + i)], p);
        marking[static_cast<size_t>(i)] = 1 - (*marks[static_cast<size_t>(i)])[0];
      }
    }
    while (n < count && tries.Any()) {
      double total = 0;
      for (int i = 0; i < kSlots; ++i) total += marking[static_cast<size_t>(i)];
      if (total <= 0) return;  // nobody left who could be marked
      const double perTry = std::min(total / kSlots, 1.0);
      if (!ReachSucceedingTry(perTry, tries)) return;  // the bound ends the search
      double pick = r() * total;
      int i = 0;
      while (i < kSlots - 1 && pick >= marking[static_cast<size_t>(i)])
        pick -= marking[static_cast<size_t>(i++)];
      const std::array<double, 4>& m = *marks[static_cast<size_t>(i)];
      double times = r() * marking[static_cast<size_t>(i)];
      size_t k = 1;
      while (k < m.size() - 1 && times >= m[k]) times -= m[k++];
      const size_t flag = flags[static_cast<size_t>(i)];
      g_.BlitzFlag[flag] = 1;
      n += static_cast<int32_t>(k);
      // A try on a marked player marks nobody (ModernTryMarks): so do now his slots' tries.
      for (int j = 0; j < kSlots; ++j) {
        if (flags[static_cast<size_t>(j)] == flag) {
          marks[static_cast<size_t>(j)] = &kMarksNobody;
          marking[static_cast<size_t>(j)] = 0;
        }
      }
    }
  }

  void ChooseBlitzers(int32_t count) {
    if (Yr > 1981) {
      ChooseModernBlitzers(count);
      return;
    }
    int32_t n = 0;
    // A try can only mark an unmarked player of a slot 4..11 that is no lineman's; once none is
    // left, the remaining tries change nothing and are not drawn.
    const auto anyOpen = [&] {
      for (int slot = 4; slot <= kFormationSlots; ++slot) {
        if (RoleOf(slot) == BlitzRole::kLineman) continue;
        if (g_.BlitzFlag[static_cast<size_t>(std::clamp(DefensePlayer(slot), 0, 75))] != 1) return true;
      }
      return false;
    };
    bool open = count > 0 && anyOpen();
    for (int tries = 0; open && n < count && tries < kMaxTries; ++tries) {
      int slot = 3 + d(8);
      if (Yr <= 1981) {
        for (int k = 0; k < 5; ++k) {
          const int other = 3 + d(8);
          const int32_t a = d(10);
          if (RoleOf(other) != BlitzRole::kLineman && PassRush(DefensePlayer(other)) >= a) slot = other;
        }
      }
      const int p = DefensePlayer(slot);
      int32_t& flag = g_.BlitzFlag[static_cast<size_t>(std::clamp(p, 0, 75))];
      if (flag == 1) continue;
      const std::string_view wants = DefenseWants(slot);
      if (IsLineman(wants)) continue;
      const int rating = PassRush(p);
      const int sacks = Line(kRealStats, def_, p).Sacks;
      const auto mark = [&] {
        flag = 1;
        ++n;
        open = anyOpen();
      };
      const bool linebacker = wants == "LB"sv || wants == "OLB"sv || wants == "ILB"sv;
      if (wants == "DB"sv || wants == "S"sv || wants == "CB"sv || wants == "LB-S"sv) {
        const int32_t a = d(10), b = d(4), e = d(3), f = d(20);
        if (rating >= a || (b == 1 && rating >= e) || (f == 1 && rating == 0 && sacks > 0)) mark();
        if (wants == "S"sv) {
          if (int32_t h = d(100); Yr < 1982 && h == 1) mark();
        }
      } else if (wants == "DE-LB"sv || linebacker) {
        const int32_t a = d(10), b = d(5), e = d(3);
        if (rating >= a || (b == 1 && rating >= e)) mark();
        if (wants == "OLB"sv) {
          const int32_t h = d(10), i = d(10);
          if (Yr < 1982 && (rating >= h || i == 1)) mark();
        }
        if (wants == "ILB"sv || wants == "LB"sv) {
          if (int32_t h = d(5); Yr < 1982 && h == 1) mark();
        }
      }
      if (linebacker) {
        const int32_t a = d(1000), b = d(3);
        if (a == 1 || (Yr < 1940 && b == 1)) mark();
        if (int32_t e = d(10); rating > 0 && e == 1) mark();
      } else {
        const int32_t a = d(10000), b = d(3);
        if (a == 1 || (Yr <= 1939 && b == 1)) mark();
      }
    }
  }

  // 20.-25.
  void Style() {
    auto& style = g_.DefenseStyle;
    Call& call = call_;
    CoverDepth& depth = depth_;
    if (Q == 4) {
      // Within a touchdown either way nothing here changes the style.
      if ((Md < -7 || Md > 7) && c_.Roll(600, [&](int32_t a) { return G < 120 + a; })) {
        if (Md < -14 && d(5) == 1) style = "AGGRESSIVE";
        if (Md < -7 && d(5) == 1) style = "AGGRESSIVE";
        if (Md > 14 && d(10) == 1) style = "CONSERVATIVE";
        if (Md > 7 && d(10) == 1) style = "CONSERVATIVE";
      }
    } else {
      if (d(250) == 1) style = "CONSERVATIVE";
      if (d(250) == 1) style = "AGGRESSIVE";
      if ((Q == 2 && C < 120) || c_.Roll(200, [&](int32_t a) { return G < 100 + a; })) {
        if (Md < 7 && d(50) == 1) style = "AGGRESSIVE";
        if (Md > 6 && d(50) == 1) style = "CONSERVATIVE";
      }
    }
    if (depth == CoverDepth::kDeep && c_.Roll(10, [&](int32_t a) { return Y < 11 + a; })) depth = CoverDepth::kNormal;
    if (call == Call::kPrevent || call == Call::kGoalLine) {
      g_.BlitzFlag.fill(0);
      g_.BlitzerCount = 0;
    }
    if (call == Call::kPrevent && Y < 30) call = Call::kPass;
    int backs = c_.tables.FormationBacks[static_cast<size_t>(OffenseFormation())];
    for (int option = 1; option <= 2; ++option) backs -= g_.SplitWideBackFlag[option] == 1 ? 1 : 0;
    if (backs < 1) {
      if (call == Call::kRun) {
        call = Call::kBasic;
        if (d(2) == 1) {
          call = Call::kPass;
          if (g_.DefenseFormation > 5) g_.DefenseFormation = 3;
        }
      }
      if (call == Call::kBasic || call == Call::kKey || call == Call::kDouble) {
        if (d(2) == 1) {
          call = Call::kPass;
          if (g_.DefenseFormation > 5) g_.DefenseFormation = 3;
        }
      }
    }
    if (Q == 4 && Md > 0 && Y > 40 && C < 10) {
      call = Call::kPrevent;
      depth = CoverDepth::kDeep;
    }
    if (g_.CoverageType == "MAN"sv) {
      if (depth == CoverDepth::kShort) depth = CoverDepth::kTight;
      if (depth == CoverDepth::kDeep) depth = CoverDepth::kLoose;
    }
    {
      const auto inside = [&](int32_t b) { return Y < b; };
      if (RollCanPass(20, inside) && d(2) == 1 && c_.Roll(20, inside)) {
        depth = g_.CoverageType == "MAN"sv ? CoverDepth::kTight : CoverDepth::kShort;
      }
    }
    if (DB() > 4) g_.KeyedPlayer = 0;
  }

  const CoachContext& c_;
  Game& g_;
  CoachSituation& s_;
  const int off_;
  const int def_;
  const GamePlanView plan_;
  const DefenseGuess guess_;
  const int entry_;
  Call call_;
  CoverDepth depth_ = CoverDepth::kNormal;
  mutable RoleRow fresh_{};  // Roles() outside a quiet run
  int B = 1;
  int32_t G = 901, H = 901, Md = 0, Y = 0, T = 0, Q = 1, C = 0, Down = 1, Yr = 0;
};

}  // namespace

// The length first, then the letters: one compare for most codes of a formation.
BlitzRole BlitzRoleOf(std::string_view wants) {
  switch (wants.size()) {
    case 1:
      return wants[0] == 'S' ? BlitzRole::kBack : BlitzRole::kOther;
    case 2:
      if (wants == "DE"sv || wants == "DT"sv || wants == "DL"sv) return BlitzRole::kLineman;
      if (wants == "DB"sv || wants == "CB"sv) return BlitzRole::kBack;
      return wants == "LB"sv ? BlitzRole::kLinebacker : BlitzRole::kOther;
    case 3:
      return wants == "OLB"sv || wants == "ILB"sv ? BlitzRole::kLinebacker : BlitzRole::kOther;
    case 4:
      return wants == "LB-S"sv ? BlitzRole::kBack : BlitzRole::kOther;
    case 5:
      return wants == "DE-LB"sv ? BlitzRole::kEndBacker : BlitzRole::kOther;
    default:
      return BlitzRole::kOther;
  }
}

// The codes the roles name fit a stored code's four bytes (all but "DE-LB", which a stored code
// cannot hold): each is told by its key at once; any other code is trimmed and read as text only
// when it holds a blank.
BlitzRole BlitzRoleOfStored(const SlotCode& stored) {
  switch (stored.Key()) {
    case SlotCode("DE").Key():
    case SlotCode("DT").Key():
    case SlotCode("DL").Key():
      return BlitzRole::kLineman;
    case SlotCode("DB").Key():
    case SlotCode("S").Key():
    case SlotCode("CB").Key():
    case SlotCode("LB-S").Key():
      return BlitzRole::kBack;
    case SlotCode("LB").Key():
    case SlotCode("OLB").Key():
    case SlotCode("ILB").Key():
      return BlitzRole::kLinebacker;
    default: {
      const std::string_view text = stored.view();
      return text.find(' ') == std::string_view::npos ? BlitzRole::kOther : BlitzRoleOf(Trim(text));
    }
  }
}

std::array<double, 4> BlitzTryMarks(BlitzRole role, int passRush, const StatLine& real) {
  return TryMarksOf(role, [passRush] { return passRush; }, [&real] { return real.Sacks; });
}

const std::array<double, 4>& KeptBlitzTryMarks(BlitzRole role, int passRush, int sacks) {
  assert(passRush >= 0 && sacks >= 0);
  return kTryMarks[static_cast<size_t>(role)][static_cast<size_t>(std::min(passRush, kTopRushRead))]
                  [sacks > 0 ? 1 : 0];
}

void CoachDefenseDetails(const CoachContext& c, const DefenseGuess& guess, int entryFormation, DefenseCallKind call) {
  DefenseDetails(c, guess, entryFormation, call).Run();
}

}  // namespace huddle
