// Run or pass, the kind of run or depth of pass, the route and the play options.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "coach/game_plan_view.h"
#include "coach/offense_coach.h"
#include "common/settled_tests.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

// RoundHalfEven of a running sum of weights, which are never below 0 and sum far below 2^31.
int32_t RoundSum(double x) {
  return coach::RoundSmall(x);
}

// The first item k (1..n) whose rounded running sum reaches a draw of the rounded total; 0 when
// the weights sum to less than 1 (nothing drawn). When the first item that reaches the rounded
// total comes before any other that reaches 1, every value of the draw picks it: it is taken
// without drawing. The running sums are added up in order first; each is rounded only where a
// scan reaches it (the scans stop at the item they find).
template <size_t N>
int DrawItem(const CoachContext& c, const std::array<double, N>& w) {
  std::array<double, N> running{};
  double total = 0;
  for (size_t k = 1; k < N; ++k) {
    total += w[k];
    running[k] = total;
  }
  if (total < 1) return 0;
  const int32_t rounded = RoundSum(total);
  for (size_t k = 1; k < N; ++k) {
    const int32_t sum = RoundSum(running[k]);
    if (sum >= rounded) return static_cast<int>(k);
    if (sum >= 1) break;
  }
  const int32_t pick = c.d(rounded);
  for (size_t k = 1; k < N; ++k) {
    if (RoundSum(running[k]) >= pick) return static_cast<int>(k);
  }
  return 0;
}

// A pass call and its route while the mix makes them: small numbers, written to the game as
// their texts once made. kOutsideRun is the coach's outside run (a call no step below changes
// into a pass until the late calls); a route left kKept leaves the game's route as it was.
enum class PassCall : uint8_t {
  kMedium,
  kScreen,
  kShort,
  kLong,
  kBomb,
  kFleaFlicker,
  kReverseFleaFlicker,
  kOutsideRun,
};
enum class Route : uint8_t { kKept, kOut, kSlant, kFlat, kHitch, kCross, kFly, kFade, kPost };

class PlayMix {
 public:
  PlayMix(const CoachContext& c, const DefenseTendency& tendency, const SkillSlots& skill)
      : c_(c),
        g_(c.game),
        s_(c.situation),
        off_(c.game.OffenseSide),
        def_(c.game.DefenseSide),
        t_(tendency),
        skill_(skill) {
    G = s_.GameClock;
    H = s_.FirstHalfSecondsLeft;
    M = g_.ScoreMargin;
    Y = g_.YardsToGoal;
    T = g_.YardsToGo;
    Q = g_.Quarter;
    C = g_.QuarterClock;
    Down = g_.Down;
    Yr = c.slots.SlotTeams[off_].SeasonYear;
    lead_ = coach::SideScore(g_, off_) - coach::SideScore(g_, def_);
  }

  void Run() {
    RunShare();
    // The share is held to 0..100 before its last steps, which leave it within 0..102.
    const int32_t share = coach::RoundSmall(RS);
    if (c_.Roll(100, [&](int32_t a) { return share < a; })) {
      Pass();
    } else {
      RunPlay();
    }
  }

 private:
  int32_t d(int32_t n) { return c_.d(n); }
  int Formation() const { return skill_.formation; }
  int SlotPlayer(int slot) const { return c_.slots.lineups.OffenseLineup[off_][Formation()][slot]; }
  const StatLine& Line(int set, int side, int p) const {
    return c_.slots.SlotStats[set][side][static_cast<size_t>(p)];
  }
  bool OffenseTimeout() const { return coach::HasTimeout(g_, off_); }
  int Receivers() const {
    return c_.tables.FormationReceivers[static_cast<size_t>(std::max(Formation(), 0))];
  }
  GamePlanView Plan() const { return GamePlanView(c_.slots.SlotGamePlans[off_]); }

  static int FieldPositionEntry(int32_t y) {
    if (y >= 91) return 0;
    if (y >= 50) return 1;
    if (y >= 20) return 2;
    if (y >= 10) return 3;
    if (y >= 2) return 4;
    return 5;
  }
  void AdjustByCode(int code) {
    static constexpr double kShift[] = {0, 10, 20, 30, -10, -20, -30};
    if (code >= 1 && code <= 6) RS += kShift[code];
  }

  // 1.-19.
  void RunShare() {
    const GamePlanView plan = Plan();
    RS = plan.OffRunPercent(s_.PlanDown, s_.PlanToGo) * 1.09;
    SkillPlayerUsage();
    if (RS > 20 && RS < 60 && Q < 4 && C > 120) DefensePersonnel();
    {
      const StatLine& qb = Line(kRealStats, off_, SlotPlayer(kQuarterbackSlot));
      if (qb.Games > 2) {
        if (c_.Roll(30, [&](int32_t a) { return qb.PassAttempts < 30 + a; })) RS *= 1.2;
        if (c_.Roll(30, [&](int32_t a) { return qb.PassAttempts < a; })) RS *= 1.2;
      }
    }
    AdjustByCode(plan.OffFieldPositionAdjust(FieldPositionEntry(Y)));
    {
      const auto down = [&](int32_t a) { return a >= Down; };
      const auto yards = [&](int32_t b) { return b >= Y; };
      if (RollCanPass(5, yards) && c_.Roll(3, down) && c_.Roll(5, yards)) RS *= 1.2;
    }
    if (Down == 4 && T < 2) RS *= 1.2;
    {
      const std::string& first = c_.league.CityNames[1];
      if (Yr <= 1967 && (first == "Houston"sv || first == "Buffalo"sv)) RS *= 0.95;
    }
    const int special = plan.OffSpecialAdjust(s_.PlanTime, s_.PlanScore);
    AdjustByCode(special);
    if (special == 7) RS = 100;
    if (special == 8) RS = 0;
    if (c_.Roll(7, [&](int32_t a) { return Yr <= 1975 + a; })) RS *= 1.02;
    {
      const auto close = [&](int32_t a) { return Y <= 5 + a; };
      const auto era = [&](int32_t b) { return Yr <= 1973 + b; };
      if (RollCanPass(10, era) && c_.Roll(10, close) && c_.Roll(10, era)) {
        RS *= 1.5;
        if (c_.Roll(5, [&](int32_t e) { return Y <= e; })) RS *= 1.5;
        if (Y == 1) RS *= 1.2;
      }
    }
    if (c_.Roll(10, [&](int32_t a) { return Yr > 1940 + a; })) {
      if (T * Down > 26) RS *= 0.2;
      if (T * Down > 36) RS *= 0.2;
      if (Q == 2 && C < 120 && Y >= 11 && Y <= 59) RS -= 20;
      if (G < 60 && M == 0 && Y >= 26 && Y <= 49) RS -= 40;
    }
    if (Down < 3 && c_.Roll(3, [&](int32_t a) { return Y <= a; })) RS *= 1.2;
    if (Y == 1) RS *= 1.2;
    LateGame();
    RS = std::clamp(RS, 0.0, 100.0);
    RunKinds();
    if (s_.SituationOverride == "MUST-PASS"sv) {
      if (c_.Roll(20, [&](int32_t a) { return Yr < 1940 + a; })) {
        RS *= 0.05;
      } else {
        RS = 0;
      }
      if (c_.Roll(180, [&](int32_t a) { return G < 180 + a; })) RS = 0;
    } else if (s_.SituationOverride == "MUST-RUN"sv) {
      RS = 100;
    }
    const bool twoPoint = c_.league.LeagueRules.TwoPointConversions == 1;
    if (M > (twoPoint ? 24 : 21) && c_.Roll(60, [&](int32_t a) { return G <= 240 + a; })) RS = 100;
    if (M > (twoPoint ? 16 : 14) && c_.Roll(60, [&](int32_t a) { return G <= 120 + a; })) RS = 100;
    if (M > (twoPoint ? 8 : 7) && c_.Roll(60, [&](int32_t a) { return G <= 90 + a; })) RS = 100;
    if (RS >= 10 && RS <= 90) RS *= 1.02;
  }

  // Whether the slot's player has enough of his kind's work in the league season to count.
  static bool EnoughSeasonWork(SkillSlot wants, const StatLine& league) {
    return wants == SkillSlot::kRunningBack   ? league.RushAttempts > 50
           : wants == SkillSlot::kQuarterback ? league.PassAttempts > 50
                                              : league.Receptions > 10;
  }
  // Whether any of the side's players has enough of some kind's work.
  static bool AnySeasonWork(const SlotPlayerArray<StatLine>& leagueLines) {
    return std::ranges::any_of(leagueLines, [](const StatLine& league) {
      return EnoughSeasonWork(SkillSlot::kRunningBack, league) ||
             EnoughSeasonWork(SkillSlot::kQuarterback, league) ||
             EnoughSeasonWork(SkillSlot::kWideReceiver, league);
    });
  }
  // Whether a slot of the offence could count: within a quiet run, as the run's first look at the
  // side's league lines found (SeasonWorkMemo); outside one, always.
  bool SeasonWorkMayCount() const {
    if (c_.quietRun == 0) return true;
    const SlotPlayerArray<StatLine>& leagueLines = c_.slots.SlotStats[kSeasonStats][off_];
    SeasonWorkMemo::Side& kept = s_.seasonWork.sides[static_cast<size_t>(off_)];
    if (kept.quietRun != c_.quietRun) {
      kept.quietRun = c_.quietRun;
      kept.any = AnySeasonWork(leagueLines);
    }
    assert(kept.any == AnySeasonWork(leagueLines) && "a quiet run changed a league season's line");
    return kept.any;
  }

  // 2. Players used more or less than in their real season shift the share. A slot counts only
  // when its player has enough of his kind's work in the league season: that is looked at first,
  // his real season only after it. The lineup's row and the seasons' lines are found once.
  void SkillPlayerUsage() {
    if (!SeasonWorkMayCount()) return;
    const auto& lineup = c_.slots.lineups.OffenseLineup[off_][Formation()];
    const StatLine* const realLines = c_.slots.SlotStats[kRealStats][off_].data();
    const StatLine* const leagueLines = c_.slots.SlotStats[kSeasonStats][off_].data();
    for (int s = 1; s <= kQuarterbackSlot; ++s) {
      const SkillSlot wants = skill_[s];
      if (wants == SkillSlot::kOther) continue;
      const size_t pi = static_cast<size_t>(lineup[s]);
      const StatLine& league = leagueLines[pi];
      if (!EnoughSeasonWork(wants, league)) continue;
      const StatLine& real = realLines[pi];
      const double realGames = std::max<int>(real.Games, 1);
      const double leagueGames = std::max<int>(league.Games, 1);
      if (wants == SkillSlot::kRunningBack) {
        const double carries = coach::PerGame(real.RushAttempts, real.Games);
        if (c_.Roll(10, [&](int32_t a) { return carries >= 5 + a; })) {
          RS -= 1.5 * c_.slots.RushingOveruse[off_][pi];
          const double a1 = real.RushAttempts / realGames, a2 = league.RushAttempts / leagueGames;
          if (a2 < a1) RS += 1;
          if (a2 > a1) RS -= 1;
          if (a2 > 1.05 * a1) RS -= 1;
        }
      } else if (wants == SkillSlot::kWideReceiver || wants == SkillSlot::kTightEnd) {
        const double catches = coach::PerGame(real.Receptions, real.Games);
        if (c_.Roll(5, [&](int32_t a) { return catches >= 2 + a; })) {
          RS += 1.5 * c_.slots.ReceivingOveruse[off_][pi];
          const double a1 = real.Receptions / realGames, a2 = league.Receptions / leagueGames;
          if (a2 < a1) RS -= 2;
          if (a2 > a1) RS += 1;
        }
      } else if (wants == SkillSlot::kQuarterback) {
        if (coach::PerGame(real.PassAttempts, real.Games) >= 15) {
          RS += 1.5 * c_.slots.PassingOveruse[off_][pi];
          const double a1 = real.PassAttempts / realGames, a2 = league.PassAttempts / leagueGames;
          if (a2 < a1) RS -= 2;
          if (a2 > a1) RS += 1;
        }
      }
    }
  }

  // 3. A strong run defence invites the pass, a strong pass defence the run.
  void DefensePersonnel() {
    int32_t rd = 0, pd = 0;
    for (int s = 1; s <= kFormationSlots; ++s) {
      const int p = c_.slots.lineups.DefenseLineup[def_][1][s];
      const PlayerRatings& ratings = c_.slots.SlotRatings[def_][static_cast<size_t>(p)];
      rd += ratings.RunDefense;
      pd += ratings.PassDefense;
    }
    if (c_.Roll(7, [&](int32_t a) { return rd >= 42 + a; })) {
      RS -= 3;
    } else if (c_.Roll(7, [&](int32_t a) { return rd <= 38 - a; })) {
      RS += 3;
    }
    if (c_.Roll(7, [&](int32_t a) { return pd >= 37 + a; })) {
      RS += 3;
    } else if (c_.Roll(7, [&](int32_t a) { return pd <= 33 - a; })) {
      RS -= 3;
    }
  }

  // 13.
  void LateGame() {
    if (M < -7 && c_.Roll(60, [&](int32_t a) { return G < 120 + a; })) RS = 0;
    if (M < -14 && c_.Roll(60, [&](int32_t a) { return G < 240 + a; })) RS = 0;
    if (G < 60 && M > 0 && !coach::HasTimeout(g_, def_)) RS = 100;
    if (G < 60 && Y > 35 && M < 0) RS = 0;
    if (Q > 3 && M < -30) RS = std::max(RS, 35.0);
    if (Q == 2 && Y > 70 && C < 30) RS = 99;
    if (Q == 2 && Y > 65 && Down > 2 && T > 4 && C < 50) RS = 99;
    if (G < 20 && M <= 0 && Y >= 21 && Y <= 64) RS = 0;
    if (Down == 4 && M <= 0 && c_.Roll(5, [&](int32_t a) { return T >= 5 + a; })) RS = 0;
  }

  // 15.
  void RunKinds() {
    const int32_t inside = d(10);
    // Each text assigned as its own literal: its length and bytes are then known where it is
    // written (a text picked among literals would be measured and copied as it runs).
    if (inside <= 2) {
      g_.CoachInsideRun = "TRAP";
    } else if (inside <= 6) {
      g_.CoachInsideRun = "OFFTACKLE";
    } else {
      g_.CoachInsideRun = "DIVE";
    }
    if (d(10) <= 4) {
      g_.CoachOutsideRun = "PITCH";
    } else {
      g_.CoachOutsideRun = "SWEEP";
      if (d(100) == 1) g_.CoachOutsideRun = "FAKEREVERSE";
      if (Yr > 2000 && d(5) == 1) g_.CoachOutsideRun = "STRETCH";
    }
  }

  // The screen or draw weight follows how often the defence blitzes.
  double BlitzTilt(double w, double firstRate, const std::array<double, 5>& factors, double lowRate) {
    const double S = t_.Calls, B = t_.Blitzes, rate = B / S;
    if (S <= 10) return w;
    if (rate > firstRate && c_.Roll(20, [&](int32_t a) { return S > 30 + a; })) w *= 2;
    if (c_.Uniform([&](double u) { return rate > 0.5 + u; })) w *= factors[0];
    if (c_.Uniform([&](double u) { return rate > 0.4 + u; })) w *= factors[1];
    if (c_.Uniform([&](double u) { return rate > 0.3 + u; })) w *= factors[2];
    if (c_.Uniform([&](double u) { return rate > 0.2 + u; })) w *= factors[3];
    if (c_.Uniform([&](double u) { return rate < lowRate * u; })) w *= 0.5;
    if (B == 0 && c_.Roll(20, [&](int32_t a) { return S > 30 + a; })) w *= 0.1;
    return w;
  }


  void Pass() {
    PassCall& call = call_;
    call = PassCall::kMedium;
    const GamePlanView plan = Plan();
    std::array<double, 7> w{};
    const auto weights = plan.OffPassTypeWeights(s_.PlanDown, s_.PlanToGo);
    for (int k = kPlanScreen; k <= kPlanTrickPass; ++k) w[k] = weights[k];
    // Every item the draw below picks sets the call: this call is read only when the weights sum
    // to less than 1, which the screen's weight (never below 0) cannot prevent once the others
    // reach 1.
    if (w[2] + w[3] + w[4] + w[5] + w[6] < 1 && d(2) == 1) call = PassCall::kOutsideRun;
    w[kPlanScreen] = BlitzTilt(w[kPlanScreen], 0.5, {3, 2.5, 2, 1.5, 0}, 0.2);
    switch (DrawItem(c_, w)) {
      case 1:
        call = PassCall::kScreen;
        break;
      case 2:
        call = PassCall::kShort;
        break;
      case 3:
        call = PassCall::kMedium;
        break;
      case 4:
        call = PassCall::kLong;
        if (std::abs(lead_) < 17 && Y >= 41 && Y <= 69 && d(500) == 1) {
          call = PassCall::kFleaFlicker;
          if (d(10) == 1) call = PassCall::kReverseFleaFlicker;
        }
        if (Y <= 20) call = PassCall::kMedium;
        break;
      case 5:
        call = PassCall::kBomb;
        if (Y <= 30) call = PassCall::kLong;
        if (Y <= 20) call = PassCall::kMedium;
        break;
      case 6:
        call = PassCall::kFleaFlicker;
        if (Y > 30 && d(10) == 1) call = PassCall::kReverseFleaFlicker;
        if (Y <= 30) call = PassCall::kLong;
        if (Y <= 20) call = PassCall::kMedium;
        break;
      default:
        break;
    }
    Routes();
    ClockRoutes();
    LateCalls();
    WritePass();
    CoachChoosePassPlay(c_, skill_);
    PassOptions();
  }

  // The calls' and routes' texts, indexed by their numbers: one copy of a kept text, not a
  // branch to each literal (which the jump between them mispredicts nearly every pass).
  static constexpr ShortText kPassCallTexts[] = {"MEDIUM", "SCREEN",   "SHORT",          "LONG",
                                                 "BOMB",   "FLEAFLKR", "REVERSEFLEAFLKR"};
  static constexpr ShortText kRouteTexts[] = {"",    "OUT", "SLANT", "FLAT", "HITCH",
                                              "CROSS", "FLY", "FADE",  "POST"};
  static_assert(std::size(kPassCallTexts) == static_cast<size_t>(PassCall::kOutsideRun));
  static_assert(std::size(kRouteTexts) == static_cast<size_t>(Route::kPost) + 1);

  void WritePass() {
    g_.PlayCall = call_ == PassCall::kOutsideRun ? g_.CoachOutsideRun : kPassCallTexts[static_cast<size_t>(call_)];
    // A route left kKept leaves the game's route as it was.
    if (route_ != Route::kKept) g_.PassRoute = kRouteTexts[static_cast<size_t>(route_)];
  }

  // 23.
  void Routes() {
    PassCall& call = call_;
    Route& route = route_;
    if (call == PassCall::kShort) {
      const int32_t a = d(10);
      route = a <= 2   ? Route::kOut
              : a <= 4 ? Route::kSlant
              : a == 5 ? (Y < 10 ? Route::kOut : Route::kFlat)
              : a <= 7 ? Route::kHitch
                       : Route::kCross;
    } else if (call == PassCall::kMedium) {
      const int32_t a = d(10);
      route = a == 1                ? Route::kOut
              : a == 2              ? Route::kFly
              : a <= 4              ? Route::kSlant
              : (a == 6 || a == 7) ? Route::kHitch
                                    : Route::kCross;
      if (c_.Roll(15, [&](int32_t b) { return Y < b; }) && d(5) == 1) route = Route::kFade;
    } else if (call == PassCall::kLong) {
      const int32_t a = d(10);
      route = a == 1   ? Route::kOut
              : a == 2 ? Route::kCross
              : a <= 4 ? Route::kSlant
              : a <= 6 ? Route::kHitch
              : a <= 8 ? Route::kFly
                       : Route::kCross;
    } else if (call == PassCall::kBomb) {
      route = Route::kPost;
      if (Y >= 30 && d(2) == 1) route = Route::kFly;
      if (Y < 30) {
        call = PassCall::kMedium;
        route = Route::kHitch;
      }
    }
  }

  // 24. Routes that stop the clock, unless the offence is ahead late.
  void ClockRoutes() {
    PassCall& call = call_;
    Route& route = route_;
    if (call != PassCall::kShort && call != PassCall::kMedium && call != PassCall::kLong) return;
    const bool timeout = OffenseTimeout();
    if (M < 0 && G < 180 && d(4) == 1) route = Route::kOut;
    if (M < 0 && !timeout && c_.Roll(30, [&](int32_t a) { return G < 30 + a; })) route = Route::kOut;
    {
      const auto near = [&](int32_t b) { return Y < 60 + b; };
      if (H < 120 && RollCanPass(20, near) && d(3) == 1 && c_.Roll(20, near) && d(2) == 1)
        route = Route::kOut;
    }
    {
      const int32_t left = off_ == 1 || off_ == 2 ? g_.TimeoutsLeft[off_] : 0;
      if (Y < 60 && H < 120 && c_.Roll(3, [&](int32_t a) { return left < a; }) && d(2) == 1) {
        route = Route::kOut;
      }
    }
    if (Y < 60 && !timeout && H < 90 && d(2) == 1) route = Route::kOut;
    if (Y < 60 && !timeout && H < 45 && d(2) == 1) route = Route::kOut;
    if (route == Route::kOut) {
      if ((Q == 4 && c_.Roll(30, [&](int32_t a) { return a < M; })) ||
          (M > 0 && c_.Roll(300, [&](int32_t b) { return G < 300 + b; }))) {
        route = Route::kSlant;
        if (d(2) == 1) route = Route::kHitch;
      }
    }
  }

  // 25.-29.
  void LateCalls() {
    PassCall& call = call_;
    Route& route = route_;
    {
      const auto clock = [&](int32_t a) { return C <= 10 + a; };
      const auto beyond = [&](int32_t b) { return 20 + b < Y; };
      const auto within = [&](int32_t e) { return Y < 50 + e; };
      if (Q == 2 && RollCanPass(10, clock) && RollCanPass(10, beyond) &&
          RollCanPass(10, within) && c_.Roll(10, clock) && c_.Roll(10, beyond) &&
          c_.Roll(10, within)) {
        call = PassCall::kLong;
        route = Route::kSlant;
        if (d(2) == 1) route = Route::kOut;
        if (c_.Roll(10, [&](int32_t f) { return Y > 25 + f; })) {
          call = PassCall::kBomb;
          route = Route::kPost;
        }
      }
    }
    if (G < 10 && M < -3 && Y > 30) {
      call = PassCall::kLong;
      route = Route::kOut;
      if (d(2) == 1) {
        call = PassCall::kBomb;
        route = Route::kFly;
        if (d(2) == 1) route = Route::kPost;
      }
    }
    {
      const auto shortYardage = [&](int32_t b) { return T <= 9 + b; };
      if ((call == PassCall::kLong || call == PassCall::kBomb) && Down >= 3 && RollCanPass(2, shortYardage) &&
          d(2) == 1 && c_.Roll(2, shortYardage)) {
        call = PassCall::kMedium;
        const int32_t e = d(10);
        route = e == 1                ? Route::kOut
                : e == 2              ? Route::kFly
                : e <= 4              ? Route::kSlant
                : (e == 6 || e == 7) ? Route::kHitch
                                      : Route::kCross;
      }
    }
    {
      const auto shortYardage = [&](int32_t b) { return T <= b; };
      if (call == PassCall::kMedium && Down >= 3 && RollCanPass(7, shortYardage) && d(3) == 1 &&
          c_.Roll(7, shortYardage)) {
        call = PassCall::kShort;
        const int32_t e = d(10);
        route = e == 1   ? Route::kOut
                : e <= 3 ? Route::kSlant
                : e <= 7 ? Route::kHitch
                : e == 8 ? Route::kFlat
                         : Route::kCross;
      }
    }
    {
      const auto longYardage = [&](int32_t b) { return T >= 9 + b; };
      if ((call == PassCall::kScreen || call == PassCall::kShort) && Down >= 3 && RollCanPass(3, longYardage) &&
          d(3) == 1 && c_.Roll(3, longYardage)) {
        call = PassCall::kMedium;
        const int32_t e = d(10);
        route = e == 1 ? Route::kOut : e <= 3 ? Route::kSlant : e <= 7 ? Route::kHitch : Route::kCross;
      }
    }
    // Inside 20 yards nothing of this step is read. Its tests are joined by "or" and read in
    // their written order, each draw only while the answer is still open.
    if (Y >= 20 && d(3) == 1) {
      const bool deep = M < -14 ||
                        (c_.Roll(30, [&](int32_t a) { return a < std::abs(M); }) &&
                         c_.Roll(480, [&](int32_t b) { return G < b; })) ||
                        (M < -7 && c_.Roll(200, [&](int32_t e) { return G < e; })) ||
                        (M < 0 && G < 60 && Y > 60) || (Down > 2 && T > 13 && Q < 4) ||
                        (M < -7 && T > 15 && Down > 2 && Q > 2) ||
                        (Down > 2 && M > 0 && c_.Roll(5, [&](int32_t f) { return T > 15 + f; })) ||
                        (Y < 90 && T > 15 && Down > 2 && M < 9);
      if (deep) {
        call = PassCall::kLong;
        const int32_t h = d(10);
        route = h == 1 ? Route::kSlant : h == 2 ? Route::kCross : h <= 4 ? Route::kHitch : Route::kOut;
      }
    }
    if (M < 0 && G < 60 && !OffenseTimeout() && Y > 50) call = PassCall::kLong;
    if (M < 0 && G < 30 && Y > 40) {
      call = PassCall::kBomb;
      route = Route::kFly;
      if (d(2) == 1) route = Route::kPost;
    }
  }

  // 31.
  void PassOptions() {
    const CoachRecord& coach = c_.slots.SlotCoaches[off_];
    const int receivers = Receivers();
    const auto heavy = [&](int32_t a) { return RS > 20 + a; };
    // With one receiver or less, or a share of runs that takes the shotgun away whatever is
    // drawn, the shotgun's earlier tests are never read.
    if (receivers > 1 && !RollMustPass(20, heavy)) {
      if (c_.Roll(10, [&](int32_t a) { return coach.ShotgunTendency >= a; })) g_.ShotgunOption = "Y";
      if (receivers < 3 && T < 11 && d(2) == 1) g_.ShotgunOption = "N";
      if (receivers < 3 && c_.Roll(10, [&](int32_t a) { return T <= a; }) && d(2) == 1)
        g_.ShotgunOption = "N";
    }
    if (receivers <= 1 || c_.Roll(20, heavy)) g_.ShotgunOption = "N";
    // Play action is taken back from the shotgun and the flea flicker: its tests are read only
    // without them.
    if (g_.ShotgunOption == "Y"sv || call_ == PassCall::kFleaFlicker) {
      g_.PlayActionOption = "N";
    } else {
      const auto shortYardage4 = [&](int32_t a) { return T < a; };
      if (RollCanPass(10, [&](int32_t b) { return coach.PlayActionTendency >= b; }) &&
          c_.Roll(4, shortYardage4) &&
          c_.Roll(10, [&](int32_t b) { return coach.PlayActionTendency >= b; })) {
        g_.PlayActionOption = "Y";
      }
      if (c_.Roll(3, [&](int32_t a) { return T < a; }) && d(10) == 1) g_.PlayActionOption = "Y";
    }
  }

  // 32.-42.
  void RunPlay() {
    ShortText& call = g_.PlayCall;
    const ShortText& inside = g_.CoachInsideRun;
    const ShortText& outside = g_.CoachOutsideRun;
    const GamePlanView plan = Plan();
    std::array<double, 5> w{};
    const auto weights = plan.OffRunTypeWeights(s_.PlanDown, s_.PlanToGo);
    for (int k = kPlanDraw; k <= kPlanTrickRun; ++k) w[k] = weights[k];
    // Every item the draw below picks sets the call: these are read only when the weights sum to
    // less than 1, which the draw's weight (never below 0) cannot prevent once the others reach 1.
    if (w[2] + w[3] + w[4] < 1) {
      call = d(2) == 1 ? outside : inside;
      if (Down > 2 && c_.Roll(3, [&](int32_t a) { return T >= 3 + a; })) call = "DRAW";
    }
    w[kPlanDraw] = BlitzTilt(w[kPlanDraw], 0.1, {3.5, 3, 2.5, 1.5, 0}, 0.1);
    switch (DrawItem(c_, w)) {
      case 1:
        call = "DRAW";
        break;
      case 2:
        call = inside;
        break;
      case 3:
        call = outside;
        break;
      case 4:
        call = "TRICK-RUN";
        break;
      default:
        break;
    }
    if (call == "TRICK-RUN"sv && G < 150) call = outside;
    if (call == "TRICK-RUN"sv && H < 90) call = outside;
    if (call == "TRICK-RUN"sv && Down > 2 && T > 10 && d(3) < 3) call = outside;
    if (M > 13 && Q > 3 && c_.Roll(450, [&](int32_t a) { return G < 300 + a; })) call = inside;
    if (T > 15 && d(2) == 1) call = "DRAW";
    CoachChooseRunPlay(c_, skill_);

    const int carrier = g_.BallCarrier;
    const std::string_view position =
        carrier == SlotPlayer(kQuarterbackSlot)
            ? "QB"sv
            : RTrim(c_.slots.SlotPlayers[off_][static_cast<size_t>(std::clamp(carrier, 0, 76))].OffensePosition);
    const bool quarterback = position == "QB"sv;
    if (quarterback && call == outside) call = "BOOTLEG";
    if (call == "TRICK-RUN"sv) {
      if (quarterback) {
        call = "BOOTLEG";
        if (d(10) == 1) call = "DELAYDRAW";
      } else if (position == "WR"sv || position == "TE"sv || position == "TE-WR"sv) {
        call = "REVERSE";
        if (d(3) == 1) call = "ENDAROUND";
        if (d(10) == 1) call = "DOUBLEREV";
        if (d(100) == 1) call = "DELAYDRAW";
      } else {
        call = "DELAYDRAW";
        if (std::abs(lead_) < 16 && d(100) == 1) call = "DIRECTSNAP";
      }
    }
    if (T < 2 && call == inside && d(3) == 1) {
      call = "OVERTOP";
      if (quarterback && d(2) == 1) call = "QBSNEAK";
    }
    if (g_.SpecialFormation == 2) {
      g_.BallCarrier = SlotPlayer(kQuarterbackSlot);
      call = "DRAW";
    }
    g_.PlayActionOption = "N";
    g_.ShotgunOption = "N";
    // The shotgun level is read only for a draw or a direct snap.
    const bool draw = call == "DRAW"sv;
    if ((draw || call == "DIRECTSNAP"sv) &&
        c_.Roll(100, [&, level = plan.ShotgunLevel()](int32_t a) { return level * 10 >= a; })) {
      if (draw && c_.Roll(3, [&](int32_t b) { return T >= 3 + b; })) g_.ShotgunOption = "Y";
      if (call == "DIRECTSNAP"sv) g_.ShotgunOption = "Y";
    }
    g_.CounterOption = "N";
    if ((call == "TRAP"sv || call == "OFFTACKLE"sv || call == "SWEEP"sv || call == "PITCH"sv) &&
        c_.Roll(100, [&, level = plan.RunCounterLevel()](int32_t a) { return level * 10 >= a; })) {
      g_.CounterOption = "Y";
    }
  }

  const CoachContext& c_;
  Game& g_;
  CoachSituation& s_;
  const int off_;
  const int def_;
  const DefenseTendency t_;
  // Nothing of the mix changes the formation: what its skill slots want, classified by the
  // formation step, is handed on to the carrier choice.
  const SkillSlots& skill_;
  double RS = 0;
  PassCall call_ = PassCall::kMedium;
  Route route_ = Route::kKept;
  int32_t G = 901, H = 901, M = 0, Y = 0, T = 0, Q = 1, C = 0, Down = 1, Yr = 0, lead_ = 0;
};

}  // namespace

void CoachPlayMix(const CoachContext& c, const DefenseTendency& tendency, const SkillSlots& skill) {
  PlayMix(c, tendency, skill).Run();
}

}  // namespace huddle
