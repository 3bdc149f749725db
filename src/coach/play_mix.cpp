// Run or pass, the kind of run or depth of pass, the route and the play options.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "coach/game_plan_view.h"
#include "coach/offense_coach.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

// The first item k (1..n) whose rounded running sum reaches a draw of the rounded total; 0 when
// the weights sum to less than 1 (nothing drawn).
template <size_t N>
int DrawItem(const CoachContext& c, const std::array<double, N>& w) {
  std::array<double, N> sums{};
  double total = 0;
  for (size_t k = 1; k < N; ++k) {
    total += w[k];
    sums[k] = total;
  }
  if (total < 1) return 0;
  const int32_t pick = c.d(RoundHalfEven(total));
  for (size_t k = 1; k < N; ++k) {
    if (RoundHalfEven(sums[k]) >= pick) return static_cast<int>(k);
  }
  return 0;
}

class PlayMix {
 public:
  PlayMix(const CoachContext& c, const DefenseTendency& tendency)
      : c_(c), g_(c.game), s_(c.situation), off_(c.game.OffenseSide), def_(c.game.DefenseSide), t_(tendency) {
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
    if (RoundHalfEven(RS) < d(100)) {
      Pass();
    } else {
      RunPlay();
    }
  }

 private:
  int32_t d(int32_t n) { return c_.d(n); }
  double r() { return c_.r(); }
  int Formation() const { return std::clamp(g_.OffenseFormation, 0, kOffenseFormations); }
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
        if (int32_t a = d(30); qb.PassAttempts < 30 + a) RS *= 1.2;
        if (int32_t a = d(30); qb.PassAttempts < a) RS *= 1.2;
      }
    }
    AdjustByCode(plan.OffFieldPositionAdjust(FieldPositionEntry(Y)));
    {
      const int32_t a = d(3), b = d(5);
      if (a >= Down && b >= Y) RS *= 1.2;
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
    if (int32_t a = d(7); Yr <= 1975 + a) RS *= 1.02;
    {
      const int32_t a = d(10), b = d(10);
      if (Y <= 5 + a && Yr <= 1973 + b) {
        RS *= 1.5;
        if (int32_t e = d(5); Y <= e) RS *= 1.5;
        if (Y == 1) RS *= 1.2;
      }
    }
    if (int32_t a = d(10); Yr > 1940 + a) {
      if (T * Down > 26) RS *= 0.2;
      if (T * Down > 36) RS *= 0.2;
      if (Q == 2 && C < 120 && Y >= 11 && Y <= 59) RS -= 20;
      if (G < 60 && M == 0 && Y >= 26 && Y <= 49) RS -= 40;
    }
    if (int32_t a = d(3); Y <= a && Down < 3) RS *= 1.2;
    if (Y == 1) RS *= 1.2;
    LateGame();
    RS = std::clamp(RS, 0.0, 100.0);
    RunKinds();
    if (s_.SituationOverride == "MUST-PASS"sv) {
      if (int32_t a = d(20); Yr < 1940 + a) {
        RS *= 0.05;
      } else {
        RS = 0;
      }
      if (int32_t a = d(180); G < 180 + a) RS = 0;
    } else if (s_.SituationOverride == "MUST-RUN"sv) {
      RS = 100;
    }
    const bool twoPoint = c_.league.LeagueRules.TwoPointConversions == 1;
    if (int32_t a = d(60); G <= 240 + a && M > (twoPoint ? 24 : 21)) RS = 100;
    if (int32_t a = d(60); G <= 120 + a && M > (twoPoint ? 16 : 14)) RS = 100;
    if (int32_t a = d(60); G <= 90 + a && M > (twoPoint ? 8 : 7)) RS = 100;
    if (RS >= 10 && RS <= 90) RS *= 1.02;
  }

  // 2. Players used more or less than in their real season shift the share.
  void SkillPlayerUsage() {
    for (int s = 1; s <= kQuarterbackSlot; ++s) {
      const int p = SlotPlayer(s);
      const size_t pi = static_cast<size_t>(p);
      const StatLine& real = Line(kRealStats, off_, p);
      const StatLine& league = Line(kSeasonStats, off_, p);
      const double realGames = std::max<int>(real.Games, 1);
      const double leagueGames = std::max<int>(league.Games, 1);
      const std::string_view wants = coach::OffenseSlotWants(c_.tables, Formation(), s);
      if (wants == "RB"sv) {
        const int32_t a = d(10);
        if (coach::PerGame(real.RushAttempts, real.Games) >= 5 + a && league.RushAttempts > 50) {
          RS -= 1.5 * c_.slots.RushingOveruse[off_][pi];
          const double a1 = real.RushAttempts / realGames, a2 = league.RushAttempts / leagueGames;
          if (a2 < a1) RS += 1;
          if (a2 > a1) RS -= 1;
          if (a2 > 1.05 * a1) RS -= 1;
        }
      } else if (wants == "WR"sv || wants == "TE"sv) {
        const int32_t a = d(5);
        if (coach::PerGame(real.Receptions, real.Games) >= 2 + a && league.Receptions > 10) {
          RS += 1.5 * c_.slots.ReceivingOveruse[off_][pi];
          const double a1 = real.Receptions / realGames, a2 = league.Receptions / leagueGames;
          if (a2 < a1) RS -= 2;
          if (a2 > a1) RS += 1;
        }
      } else if (wants == "QB"sv) {
        if (coach::PerGame(real.PassAttempts, real.Games) >= 15 && league.PassAttempts > 50) {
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
    if (rd >= 42 + d(7)) {
      RS -= 3;
    } else if (rd <= 38 - d(7)) {
      RS += 3;
    }
    if (pd >= 37 + d(7)) {
      RS += 3;
    } else if (pd <= 33 - d(7)) {
      RS -= 3;
    }
  }

  // 13.
  void LateGame() {
    if (int32_t a = d(60); G < 120 + a && M < -7) RS = 0;
    if (int32_t a = d(60); G < 240 + a && M < -14) RS = 0;
    if (G < 60 && M > 0 && !coach::HasTimeout(g_, def_)) RS = 100;
    if (G < 60 && Y > 35 && M < 0) RS = 0;
    if (Q > 3 && M < -30) RS = std::max(RS, 35.0);
    if (Q == 2 && Y > 70 && C < 30) RS = 99;
    if (Q == 2 && Y > 65 && Down > 2 && T > 4 && C < 50) RS = 99;
    if (G < 20 && M <= 0 && Y >= 21 && Y <= 64) RS = 0;
    if (int32_t a = d(5); Down == 4 && T >= 5 + a && M <= 0) RS = 0;
  }

  // 15.
  void RunKinds() {
    const int32_t inside = d(10);
    g_.CoachInsideRun = inside <= 2 ? "TRAP" : inside <= 6 ? "OFFTACKLE" : "DIVE";
    if (d(10) <= 4) {
      g_.CoachOutsideRun = "PITCH";
    } else {
      g_.CoachOutsideRun = "SWEEP";
      if (d(100) == 1) g_.CoachOutsideRun = "FAKEREVERSE";
      if (int32_t a = d(5); Yr > 2000 && a == 1) g_.CoachOutsideRun = "STRETCH";
    }
  }

  // The screen or draw weight follows how often the defence blitzes.
  double BlitzTilt(double w, double firstRate, const std::array<double, 5>& factors, double lowRate) {
    const double S = t_.Calls, B = t_.Blitzes, rate = B / S;
    if (S <= 10) return w;
    if (int32_t a = d(20); rate > firstRate && S > 30 + a) w *= 2;
    if (rate > 0.5 + r()) w *= factors[0];
    if (rate > 0.4 + r()) w *= factors[1];
    if (rate > 0.3 + r()) w *= factors[2];
    if (rate > 0.2 + r()) w *= factors[3];
    if (rate < lowRate * r()) w *= 0.5;
    if (int32_t a = d(20); B == 0 && S > 30 + a) w *= 0.1;
    return w;
  }

  ShortText& Call() { return g_.PlayCall; }
  ShortText& Route() { return g_.PassRoute; }

  void Pass() {
    ShortText& call = Call();
    call = "MEDIUM";
    if (d(2) == 1) call = g_.CoachOutsideRun;
    const GamePlanView plan = Plan();
    std::array<double, 7> w{};
    for (int k = kPlanScreen; k <= kPlanTrickPass; ++k)
      w[k] = plan.OffPassTypeWeight(s_.PlanDown, s_.PlanToGo, k);
    w[kPlanScreen] = BlitzTilt(w[kPlanScreen], 0.5, {3, 2.5, 2, 1.5, 0}, 0.2);
    switch (DrawItem(c_, w)) {
      case 1:
        call = "SCREEN";
        break;
      case 2:
        call = "SHORT";
        break;
      case 3:
        call = "MEDIUM";
        break;
      case 4:
        call = "LONG";
        if (int32_t a = d(500); a == 1 && std::abs(lead_) < 17 && Y >= 41 && Y <= 69) {
          call = "FLEAFLKR";
          if (d(10) == 1) call = "REVERSEFLEAFLKR";
        }
        if (Y <= 20) call = "MEDIUM";
        break;
      case 5:
        call = "BOMB";
        if (Y <= 30) call = "LONG";
        if (Y <= 20) call = "MEDIUM";
        break;
      case 6:
        call = "FLEAFLKR";
        if (d(10) == 1) call = "REVERSEFLEAFLKR";
        if (Y <= 30) call = "LONG";
        if (Y <= 20) call = "MEDIUM";
        break;
      default:
        break;
    }
    Routes();
    ClockRoutes();
    LateCalls();
    CoachChoosePassPlay(c_);
    PassOptions();
  }

  // 23.
  void Routes() {
    ShortText& call = Call();
    ShortText& route = Route();
    if (call == "SHORT"sv) {
      const int32_t a = d(10);
      route = a <= 2   ? "OUT"
              : a <= 4 ? "SLANT"
              : a == 5 ? (Y < 10 ? "OUT" : "FLAT")
              : a <= 7 ? "HITCH"
                       : "CROSS";
    } else if (call == "MEDIUM"sv) {
      const int32_t a = d(10);
      route = a == 1 ? "OUT" : a == 2 ? "FLY" : a <= 4 ? "SLANT" : (a == 6 || a == 7) ? "HITCH" : "CROSS";
      const int32_t b = d(15), e = d(5);
      if (Y < b && e == 1) route = "FADE";
    } else if (call == "LONG"sv) {
      const int32_t a = d(10);
      route = a == 1   ? "OUT"
              : a == 2 ? "CROSS"
              : a <= 4 ? "SLANT"
              : a <= 6 ? "HITCH"
              : a <= 8 ? "FLY"
                       : "CROSS";
    } else if (call == "BOMB"sv) {
      route = "POST";
      if (d(2) == 1) route = "FLY";
      if (Y < 30) {
        call = "MEDIUM";
        route = "HITCH";
      }
    }
  }

  // 24. Routes that stop the clock, unless the offence is ahead late.
  void ClockRoutes() {
    ShortText& call = Call();
    ShortText& route = Route();
    if (call != "SHORT"sv && call != "MEDIUM"sv && call != "LONG"sv) return;
    const bool timeout = OffenseTimeout();
    if (int32_t a = d(4); M < 0 && G < 180 && a == 1) route = "OUT";
    if (int32_t a = d(30); M < 0 && !timeout && G < 30 + a) route = "OUT";
    {
      const int32_t a = d(3), b = d(20), e = d(2);
      if (H < 120 && a == 1 && Y < 60 + b && e == 1) route = "OUT";
    }
    {
      const int32_t a = d(3), b = d(2);
      const int32_t left = off_ == 1 || off_ == 2 ? g_.TimeoutsLeft[off_] : 0;
      if (Y < 60 && left < a && H < 120 && b == 1) route = "OUT";
    }
    if (int32_t a = d(2); Y < 60 && !timeout && H < 90 && a == 1) route = "OUT";
    if (int32_t a = d(2); Y < 60 && !timeout && H < 45 && a == 1) route = "OUT";
    if (route == "OUT"sv) {
      const int32_t a = d(30), b = d(300);
      if ((a < M && Q == 4) || (M > 0 && G < 300 + b)) {
        route = "SLANT";
        if (d(2) == 1) route = "HITCH";
      }
    }
  }

  // 25.-29.
  void LateCalls() {
    ShortText& call = Call();
    ShortText& route = Route();
    {
      const int32_t a = d(10), b = d(10), e = d(10);
      if (Q == 2 && C <= 10 + a && 20 + b < Y && Y < 50 + e) {
        call = "LONG";
        route = "SLANT";
        if (d(2) == 1) route = "OUT";
        if (int32_t f = d(10); Y > 25 + f) {
          call = "BOMB";
          route = "POST";
        }
      }
    }
    if (G < 10 && M < -3 && Y > 30) {
      call = "LONG";
      route = "OUT";
      if (d(2) == 1) {
        call = "BOMB";
        route = "FLY";
        if (d(2) == 1) route = "POST";
      }
    }
    {
      const int32_t a = d(2), b = d(2);
      if ((call == "LONG"sv || call == "BOMB"sv) && a == 1 && Down >= 3 && T <= 9 + b) {
        call = "MEDIUM";
        const int32_t e = d(10);
        route = e == 1 ? "OUT" : e == 2 ? "FLY" : e <= 4 ? "SLANT" : (e == 6 || e == 7) ? "HITCH" : "CROSS";
      }
    }
    {
      const int32_t a = d(3), b = d(7);
      if (call == "MEDIUM"sv && a == 1 && Down >= 3 && T <= b) {
        call = "SHORT";
        const int32_t e = d(10);
        route = e == 1 ? "OUT" : e <= 3 ? "SLANT" : e <= 7 ? "HITCH" : e == 8 ? "FLAT" : "CROSS";
      }
    }
    {
      const int32_t a = d(3), b = d(3);
      if ((call == "SCREEN"sv || call == "SHORT"sv) && a == 1 && Down >= 3 && T >= 9 + b) {
        call = "MEDIUM";
        const int32_t e = d(10);
        route = e == 1 ? "OUT" : e <= 3 ? "SLANT" : e <= 7 ? "HITCH" : "CROSS";
      }
    }
    if (d(3) == 1) {
      const int32_t a = d(30), b = d(480), e = d(200), f = d(5);
      bool deep = M < -14 || (a < std::abs(M) && G < b) || (M < -7 && G < e) || (M < 0 && G < 60 && Y > 60) ||
                  (Down > 2 && T > 13 && Q < 4) || (M < -7 && T > 15 && Down > 2 && Q > 2) ||
                  (Down > 2 && T > 15 + f && M > 0) || (Y < 90 && T > 15 && Down > 2 && M < 9);
      if (Y < 20) deep = false;
      if (deep) {
        call = "LONG";
        const int32_t h = d(10);
        route = h == 1 ? "SLANT" : h == 2 ? "CROSS" : h <= 4 ? "HITCH" : "OUT";
      }
    }
    if (M < 0 && G < 60 && !OffenseTimeout() && Y > 50) call = "LONG";
    if (M < 0 && G < 30 && Y > 40) {
      call = "BOMB";
      route = "FLY";
      if (d(2) == 1) route = "POST";
    }
  }

  // 31.
  void PassOptions() {
    const CoachRecord& coach = c_.slots.SlotCoaches[off_];
    if (int32_t a = d(10); coach.ShotgunTendency >= a) g_.ShotgunOption = "Y";
    const int receivers = Receivers();
    if (int32_t a = d(2); receivers < 3 && T < 11 && a == 1) g_.ShotgunOption = "N";
    {
      const int32_t a = d(10), b = d(2);
      if (receivers < 3 && T <= a && b == 1) g_.ShotgunOption = "N";
    }
    if (receivers <= 1) g_.ShotgunOption = "N";
    if (int32_t a = d(20); RS > 20 + a) g_.ShotgunOption = "N";
    {
      const int32_t a = d(4), b = d(10);
      if (T < a && coach.PlayActionTendency >= b) g_.PlayActionOption = "Y";
    }
    {
      const int32_t a = d(3), b = d(10);
      if (T < a && b == 1) g_.PlayActionOption = "Y";
    }
    if (g_.ShotgunOption == "Y"sv || Call() == "FLEAFLKR"sv) g_.PlayActionOption = "N";
  }

  // 32.-42.
  void RunPlay() {
    ShortText& call = Call();
    const ShortText& inside = g_.CoachInsideRun;
    const ShortText& outside = g_.CoachOutsideRun;
    call = d(2) == 1 ? outside : inside;
    if (int32_t a = d(3); Down > 2 && T >= 3 + a) call = "DRAW";
    const GamePlanView plan = Plan();
    std::array<double, 5> w{};
    for (int k = kPlanDraw; k <= kPlanTrickRun; ++k)
      w[k] = plan.OffRunTypeWeight(s_.PlanDown, s_.PlanToGo, k);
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
    if (int32_t a = d(3); call == "TRICK-RUN"sv && a < 3 && Down > 2 && T > 10) call = outside;
    if (int32_t a = d(450); M > 13 && Q > 3 && G < 300 + a) call = inside;
    if (int32_t a = d(2); a == 1 && T > 15) call = "DRAW";
    CoachChooseRunPlay(c_);

    const int carrier = g_.BallCarrier;
    const std::string position =
        carrier == SlotPlayer(kQuarterbackSlot)
            ? std::string("QB")
            : std::string(RTrim(c_.slots.SlotPlayers[off_][static_cast<size_t>(std::clamp(carrier, 0, 76))]
                                    .OffensePosition));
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
        if (int32_t a = d(100); a == 1 && std::abs(lead_) < 16) call = "DIRECTSNAP";
      }
    }
    if (int32_t a = d(3); T < 2 && a == 1 && call == inside) {
      call = "OVERTOP";
      if (int32_t b = d(2); quarterback && b == 1) call = "QBSNEAK";
    }
    if (g_.SpecialFormation == 2) {
      g_.BallCarrier = SlotPlayer(kQuarterbackSlot);
      call = "DRAW";
    }
    g_.PlayActionOption = "N";
    g_.ShotgunOption = "N";
    if (int32_t a = d(100); plan.ShotgunLevel() * 10 >= a) {
      if (int32_t b = d(3); call == "DRAW"sv && T >= 3 + b) g_.ShotgunOption = "Y";
      if (call == "DIRECTSNAP"sv) g_.ShotgunOption = "Y";
    }
    g_.CounterOption = "N";
    if (int32_t a = d(100); plan.RunCounterLevel() * 10 >= a &&
                            (call == "TRAP"sv || call == "OFFTACKLE"sv || call == "SWEEP"sv || call == "PITCH"sv)) {
      g_.CounterOption = "Y";
    }
  }

  const CoachContext& c_;
  Game& g_;
  CoachSituation& s_;
  const int off_;
  const int def_;
  const DefenseTendency t_;
  double RS = 0;
  int32_t G = 901, H = 901, M = 0, Y = 0, T = 0, Q = 1, C = 0, Down = 1, Yr = 0, lead_ = 0;
};

}  // namespace

void CoachPlayMix(const CoachContext& c, const DefenseTendency& tendency) {
  PlayMix(c, tendency).Run();
}

}  // namespace huddle
