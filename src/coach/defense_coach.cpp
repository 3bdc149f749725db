#include "coach/defense_coach.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>
#include <string_view>

#include "coach/game_plan_view.h"
#include "common/settled_tests.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

using Call = DefenseCallKind;

class DefenseCall {
 public:
  explicit DefenseCall(const CoachContext& c)
      : c_(c),
        g_(c.game),
        s_(c.situation),
        off_(c.game.OffenseSide),
        def_(c.game.DefenseSide),
        plan_(c.slots.SlotGamePlans[c.game.DefenseSide]) {}

  void Run() {
    if (g_.SideController[off_] != "C"sv) {
      SetCoachSituation(g_, g_.ScoreMargin, g_.GameInProgress, c_.league.LeagueRules, c_.slots, c_.dice, s_);
    }
    g_.ScoreMargin = coach::SideScore(g_, def_) - coach::SideScore(g_, off_);
    Md = g_.ScoreMargin;
    G = s_.GameClock;
    Y = g_.YardsToGoal;
    T = g_.YardsToGo;
    Q = g_.Quarter;
    C = g_.QuarterClock;
    Down = g_.Down;
    Yr = c_.slots.SlotTeams[def_].SeasonYear;
    B = plan_.BasicDefenseFormation();
    const TeamMiscRecord& misc = c_.slots.SlotTeamMisc[off_];
    const double pp = 2.0 + misc.PassPlaysCalled[kGameElement];
    const double rp = 2.0 + misc.RunPlaysCalled[kGameElement];
    S2 = pp + rp;
    ps = pp / S2;
    const int plannedScore = s_.PlanScore;
    Sd = plannedScore == 0 ? 0 : plannedScore <= 5 ? plannedScore + 5 : plannedScore - 5;
    entry_ = g_.DefenseFormation;

    Formation();
    Weights();
    Draw();
    Tendency();
    Corrections();
    CoachDefenseDetails(c_, guess_, entry_, call_);
  }

 private:
  int32_t d(int32_t n) { return c_.d(n); }
  int DB() const {
    const int f = g_.DefenseFormation;
    return f >= 1 && f <= kDefenseFormations ? c_.tables.FormationDefensiveBacks[f] : 0;
  }
  int OffensePlayer(int slot) const {
    const int f = std::clamp(g_.OffenseFormation, 0, kOffenseFormations);
    return c_.slots.lineups.OffenseLineup[off_][f][slot];
  }
  double CarriesPerGame(int slot) const {
    const StatLine& line = c_.slots.SlotStats[kRealStats][off_][static_cast<size_t>(OffensePlayer(slot))];
    return coach::PerGame(line.RushAttempts, line.Games);
  }

  // 2.-6.
  void Formation() {
    // Chosen in a local and kept once: it stays in a register over the choice's draws.
    int f = g_.DefenseFormation;
    // In the hurry-up the formation stays the previous call's: nothing the choice draws is read.
    if (g_.HurryUp == "Y"sv) {
      f = entry_;
    } else {
      Choose(f);
    }
    g_.DefenseFormation = f;
    if (f != entry_) g_.FieldRedrawNeeded = "Y";
    g_.CoverageType = "ZONE";
    if (c_.Roll(100, [&, level = plan_.ManCoverageLevel()](int32_t a) { return level * 25 >= a; })) {
      g_.CoverageType = "MAN";
    }
  }

  // The formation by the plan and the offence's mix of plays. Each test of the mix reads its
  // draws in their written order, and only when some values of all of them could pass.
  void Choose(int& f) {
    {
      const int32_t choice = d(3);
      f = plan_.DefFormationPref(s_.PlanDown, s_.PlanToGo, choice);
    }
    if (const int special = plan_.DefSpecialFormation(s_.PlanTime, Sd); special != 0) f = special;
    const int of = g_.OffenseFormation;
    const int receivers = of >= 1 && of <= 15 ? c_.tables.FormationReceivers[of] : 0;
    if (receivers >= 3 && receivers <= 5) {
      if (const int against = plan_.DefFormationVsWr(receivers); against != 0) f = against;
    }
    if (Yr > 1977) {
      const auto basic = [&] { return (f >= 1 && f <= 3) || (f >= 10 && f <= 13); };
      const auto plays = [&](int base) { return [&, base](int32_t a) { return S2 > base + a; }; };
      const auto toGo = [&](int32_t b) { return b < T; };
      const auto passes = [&](double low, double span) {
        return [&, low, span](double u) { return ps > low + span * u; };
      };
      const auto runs = [&](double low, double span) {
        return [&, low, span](double u) { return ps < low + span * u; };
      };
      const auto spread = [&](double low, double span, int base) {
        return basic() && UniformCanPass(passes(low, span)) && RollCanPass(10, plays(base)) &&
               RollCanPass(3, toGo) && c_.Uniform(passes(low, span)) && c_.Roll(10, plays(base)) &&
               c_.Roll(3, toGo);
      };
      if (spread(0.7, 0.2, 10)) f = 4;
      if (spread(0.85, 0.15, 20)) f = 4;
      const bool shortYardage = Down * T < 21;
      if (shortYardage && f >= 4 && f <= 9 && RollCanPass(10, plays(10)) &&
          c_.Uniform(runs(0.1, 0.25)) && c_.Roll(10, plays(10))) {
        f = B;
      }
      if (shortYardage && f <= 9 && RollCanPass(10, plays(20)) && c_.Uniform(runs(0.1, 0.15)) &&
          c_.Roll(10, plays(20))) {
        f = B;
      }
    }
  }

  // 7.-11.
  void Weights() {
    const auto weights = plan_.DefCallWeights(s_.PlanDown, s_.PlanToGo);
    for (int k = kCallBasic; k <= kCallGoalLine; ++k) w_[k] = weights[k];
    if (Y >= plan_.GoalLineInside()) w_[kCallGoalLine] = 0;
    int32_t total = 0;
    for (int k = kCallBasic; k <= kCallGoalLine; ++k) total += w_[k];
    if (total == 0) total = 1;
    // Each share is a weight of 0..100 over a total of at least that weight (or 1): 0.5 up to
    // 100.5 after the half is added, where cutting the fraction off is the floor VbInt takes.
    for (int k = kCallBasic; k <= kCallGoalLine; ++k) w_[k] = static_cast<int32_t>(0.5 + 100.0 * w_[k] / total);
    int32_t &wB = w_[kCallBasic], &wR = w_[kCallRun], &wP = w_[kCallPass], &wV = w_[kCallPrevent],
            &wG = w_[kCallGoalLine];
    switch (const int code = plan_.DefSpecialAdjust(s_.PlanTime, Sd); code) {
      case 1:
      case 2:
      case 3:
        wR += 10 * code;
        wP -= 10 * code;
        break;
      case 4:
        wR -= 10;
        wP += 10;
        break;
      case 5:
      case 6:
        wR -= code == 5 ? 20 : 30;
        wP += code == 5 ? 20 : 30;
        wG = 0;
        break;
      case 7:
        wR = 100;
        wV = wP = wB = 0;
        break;
      case 8:
        wP = 100;
        wR = wG = wB = 0;
        break;
      default:
        break;
    }
    if (wR < 0) {
      wB += wR;
      wR = 0;
    }
    if (wP < 0) {
      wB += wP;
      wP = 0;
    }
    if (wB < 0) wB = 0;
    const int f = g_.DefenseFormation;
    if (f >= 4 && f <= 9) wR = wG = 0;
    if (f >= 10 && f <= 13) wP = wV = 0;
    wR = std::min(wR, 100);
    wP = std::min(wP, 100);
    if (s_.SituationOverride == "MUST-PASS"sv) {
      wR = 0;
      wP = 100;
      if (DB() <= 3) g_.DefenseFormation = B;
      if (DB() < 4 && Yr > 1977) g_.DefenseFormation = 3 + d(5);
    } else if (s_.SituationOverride == "MUST-RUN"sv) {
      wR = 100;
      wP = wV = 0;
      if (DB() > 4) g_.DefenseFormation = B;
    }
    guess_.Basic = wB;
    guess_.Run = wR;
  }

  // 12.-13.
  void Draw() {
    Call& call = call_;
    const int32_t wB = w_[kCallBasic], wR = w_[kCallRun], wP = w_[kCallPass], wV = w_[kCallPrevent],
                  wG = w_[kCallGoalLine];
    call = Call::kBasic;
    // With one weight above zero every value of the draw lands on it: it is not drawn. No weight
    // is below zero here (a negative run or pass weight went into the basic one, which is held at
    // 0), so one weight is above zero exactly when it is the whole of a sum above zero.
    assert(wB >= 0 && wR >= 0 && wP >= 0 && wV >= 0 && wG >= 0);
    const int32_t sum = wB + wR + wP + wV + wG;
    const int32_t W = sum > 0 && std::max({wB, wR, wP, wV, wG}) == sum ? sum : d(sum);
    if (W <= wB) {
      Basic();
    } else if (W <= wB + wR) {
      call = Call::kRun;
    } else if (W <= wB + wR + wP) {
      call = Md < 0 && G < 120 ? Call::kBasic : Call::kPass;
    } else if (W <= wB + wR + wP + wV) {
      call = Call::kPrevent;
      g_.CoverageType = "ZONE";
      if (T < 11) call = Call::kPass;
      if (Md < 0 && G < 120) call = Call::kBasic;
    } else if (W <= wB + wR + wP + wV + wG) {
      call = Call::kGoalLine;
    }
  }

  // 13. A basic call may key a runner or double a receiver.
  void Basic() {
    Call call = call_;  // a local, kept at the end: it stays in a register over the draws
    const int keyLevel = plan_.KeyRunnersLevel(), doubleLevel = plan_.DoubleReceiversLevel();
    const auto levelAtLeast = [](int level) { return [level](int32_t a) { return level >= a; }; };
    // With neither level able to pass, which one is tried is never read.
    if (RollCanPass(5, levelAtLeast(keyLevel)) || RollCanPass(5, levelAtLeast(doubleLevel))) {
      const bool key = d(100) <= 45;
      if (c_.Roll(5, levelAtLeast(key ? keyLevel : doubleLevel))) call = key ? Call::kKey : Call::kDouble;
    }
    if (call != Call::kKey && c_.Roll(5, levelAtLeast(doubleLevel))) call = Call::kDouble;
    if (call != Call::kDouble && c_.Roll(5, levelAtLeast(keyLevel))) call = Call::kKey;
    const double second = CarriesPerGame(2), first = CarriesPerGame(1);
    struct Rule {
      int bound, range;
      double carries;
    };
    for (const Rule& rule :
         {Rule{9, 10, second}, Rule{13, 5, second}, Rule{12, 10, first}, Rule{17, 5, first}}) {
      // A call already keying or doubling is not changed by the rule: its draws are not read.
      const auto carries = [&](int32_t b) { return rule.carries >= rule.bound + b; };
      if (call != Call::kDouble && call != Call::kKey && RollCanPass(rule.range, carries) &&
          c_.Roll(5, levelAtLeast(keyLevel)) && c_.Roll(rule.range, carries)) {
        call = Call::kKey;
      }
    }
    if (call == Call::kDouble && Md < 0 && G < 240) call = Call::kBasic;
    if (call == Call::kKey &&
        ((Down == 1 && T > 13) || (Down == 2 && T > 10) || (Down >= 3 && T > 6) || (Q == 4 && Md < -8))) {
      call = Call::kBasic;
    }
    call_ = call;
  }

  // 14.-18.
  void Tendency() {
    Call call = call_;  // a local, kept at the end: it stays in a register over the draws
    if (Down == 1) {
      if (T > 19) call = Call::kPass;
      if (c_.Roll(2, [&](int32_t a) { return T <= a; }) && d(4) == 1) call = Call::kRun;
      if (S2 > 10) {
        if (ps > 0.9) {
          call = Call::kPass;
        } else if (ps > 0.8) {
          if (T > 4 && d(10) < 10) call = Call::kPass;
        } else if (ps > 0.7) {
          if (T > 4 && d(10) < 8) call = Call::kPass;
        } else if (ps < 0.51) {
          const int32_t limit = ps < 0.25 ? 7 : ps < 0.35 ? 6 : 4;
          if (c_.Roll(3, [&](int32_t a) { return T <= 3 + a; }) && d(10) < limit) call = Call::kRun;
        }
      }
    } else if (Down == 2) {
      if (c_.Roll(5, [&](int32_t a) { return T >= 10 + a; })) call = Call::kPass;
      if (c_.Roll(2, [&](int32_t a) { return T <= a; }) && d(4) == 1) call = Call::kRun;
      if (S2 > 10) {
        if (ps > 0.9) {
          call = Call::kPass;
        } else if (ps > 0.8) {
          if (c_.Roll(2, [&](int32_t a) { return T > 3 + a; })) call = Call::kPass;
        } else if (ps > 0.7) {
          if (c_.Roll(2, [&](int32_t a) { return T > 4 + a; })) call = Call::kPass;
        } else if (ps < 0.45) {
          const int32_t base = ps < 0.25 ? 4 : ps < 0.35 ? 3 : 2;
          if (c_.Roll(2, [&](int32_t a) { return T < base + a; })) call = Call::kRun;
        }
      }
    } else {
      if (c_.Roll(2, [&](int32_t a) { return T <= a; }) && d(10) == 1) call = Call::kRun;
      if (c_.Roll(4, [&](int32_t a) { return T >= 5 + a; })) call = Call::kPass;
      if (S2 > 15) {
        if (ps > 0.9) {
          call = Call::kPass;
        } else if (ps > 0.8) {
          if (c_.Roll(2, [&](int32_t a) { return T > 2 + a; })) call = Call::kPass;
        } else if (ps > 0.7) {
          if (c_.Roll(2, [&](int32_t a) { return T > 3 + a; })) call = Call::kPass;
        } else if (ps < 0.25) {
          const int32_t base = ps < 0.05 ? 3 : ps < 0.15 ? 2 : 1;
          if (c_.Roll(2, [&](int32_t a) { return T < base + a; })) call = Call::kRun;
        }
      }
    }
    if (G > 500) {
      if (Down * T < 7 && g_.PlayKind == 1 && d(5) == 1) {
        call = Call::kRun;
        if (DB() > 4) g_.DefenseFormation = B;
      }
      if (Down * T > 30 && g_.PlayKind == 2 && call != Call::kPass && call != Call::kPrevent && d(5) == 1) {
        call = Call::kPass;
        if (DB() <= 4) g_.DefenseFormation = B;
      }
    }
    {
      const auto fromGoal = [&](int32_t b) { return Y > 5 + b; };
      if (RollCanPass(10, fromGoal) && c_.Roll(420, [&](int32_t a) { return G < 120 + a; }) &&
          c_.Roll(10, fromGoal)) {
        if (Md > 14 && call != Call::kPrevent) call = Call::kPass;
        if (Md > 8 && call != Call::kPrevent && c_.Roll(5, [&](int32_t e) { return T > e; })) call = Call::kPass;
        if (Md < -14 && Down * T < 27) {
          call = Call::kRun;
          g_.DefenseFormation = B;
        }
        if (Md < -8 && Down * T < 17) {
          call = Call::kRun;
          g_.DefenseFormation = B;
        }
        if (Y > 60 && C < 60 && Md > 0) call = Call::kPrevent;
        if ((call == Call::kPass || call == Call::kPrevent) && Md < 0 && G < 120) call = Call::kBasic;
      }
    }
    call_ = call;
  }

  // 19.-21.
  void Corrections() {
    Call call = call_;  // a local, kept at the end: it stays in a register over the draws
    // Each test reads its draws in their written order, only while they can still pass.
    {
      const auto downs = [&](int32_t e) { return e >= Down; };
      if (RollCanPass(4, downs) && c_.Roll(2, [&](int32_t a) { return Y <= a; }) && d(4) == 1 &&
          c_.Roll(4, downs)) {
        call = Call::kGoalLine;
      }
    }
    {
      const auto downs = [&](int32_t b) { return b >= Down; };
      if (RollCanPass(3, downs) && c_.Roll(5, [&](int32_t a) { return Y < a; }) && c_.Roll(3, downs) &&
          d(5) == 1) {
        call = Call::kGoalLine;
      }
    }
    if (T < 2 && G > 360 && c_.Roll(10, [&](int32_t a) { return Y < a; }) && d(5) == 1) call = Call::kGoalLine;
    if (call == Call::kPrevent && ((Md < -14 && T < 20) || (Q == 4 && Md < -8))) call = Call::kPass;
    if (call == Call::kRun && ((Md > 14 && Q > 3) || (Md > 8 && G < 240) || (Md < 0 && G < 60 && Y > 50))) {
      call = Call::kBasic;
    }
    if (call == Call::kPass && Md < -14 && Q > 2) call = Call::kBasic;
    if (DB() >= 5 && (call == Call::kRun || call == Call::kGoalLine)) {
      call = Call::kBasic;
      if (d(10) == 1) call = Call::kPass;
    }
    if (DB() <= 3 && (call == Call::kPass || call == Call::kPrevent)) {
      call = Call::kBasic;
      if (d(10) == 1) call = Call::kRun;
    }
    call_ = call;
  }

  const CoachContext& c_;
  Game& g_;
  CoachSituation& s_;
  const int off_;
  const int def_;
  const GamePlanView plan_;
  std::array<int32_t, kCallGoalLine + 1> w_{};
  // Set by the draw, read and changed by the steps after it.
  Call call_ = Call::kBasic;
  DefenseGuess guess_;
  int entry_ = 1;
  int B = 1, Sd = 0;
  double S2 = 4, ps = 0.5;
  int32_t G = 901, Md = 0, Y = 0, T = 0, Q = 1, C = 0, Down = 1, Yr = 0;
};

}  // namespace

void CoachDefenseCall(const CoachContext& c) {
  const int off = c.game.OffenseSide, def = c.game.DefenseSide;
  if ((off != 1 && off != 2) || (def != 1 && def != 2)) return;
  DefenseCall(c).Run();
}

}  // namespace huddle
