/*
 * Chooses the offence's next call and writes it into the game state. CoachOffenseCall checks the
 * side and runs one OffenseCall, which loads the situation into short members, settles sides and
 * pace, and rates the kicker. The kicking rules follow as a long chain in which a later rule may
 * overturn an earlier one; between them PlayCall holds PT for a punt, FG for a field goal, or is
 * empty for neither. A kick ends the work there, while any other call goes on to formation, play
 * mix and clock settings. Many rules draw at random, and the order of those draws matters.
 */
#include "coach/offense_coach.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "coach/game_plan_view.h"
#include "common/settled_tests.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

// Each call is tested only against the runs of its own length, each a literal whose length and
// bytes the compiler folds (no list walked and measured per call).
bool IsRunCall(std::string_view call) {
  // A new run must be added under the case of its exact length, or it falls through to false.
  // ClockSettings would then give it PlayKind 2, the kind of a pass. The match is exact, so
  // padding or lower case also fails.
  switch (call.size()) {
    case 4:
      return call == "DRAW"sv || call == "DIVE"sv || call == "TRAP"sv;
    case 5:
      return call == "SWEEP"sv || call == "PITCH"sv || call == "RBRUN"sv || call == "QBRUN"sv;
    case 6:
      return call == "QBFLOP"sv;
    case 7:
      return call == "REVERSE"sv || call == "QBPITCH"sv || call == "OVERTOP"sv || call == "BOOTLEG"sv ||
             call == "STRETCH"sv || call == "QBSNEAK"sv || call == "QBKNEEL"sv;
    case 9:
      return call == "DELAYDRAW"sv || call == "OFFTACKLE"sv || call == "ENDAROUND"sv || call == "DOUBLEREV"sv;
    case 10:
      return call == "DIRECTSNAP"sv;
    case 11:
      return call == "FAKEREVERSE"sv;
    default:
      return false;
  }
}

namespace {

// One offensive call. Members hold the notation the rules use: G, H, M, Y, T, Q, C, Yr.
class OffenseCall {
 public:
  explicit OffenseCall(const CoachContext& c)
      : c_(c), g_(c.game), s_(c.situation), off_(c.game.OffenseSide), def_(c.game.DefenseSide) {}

  void Run() {
    const DefenseTendency tendency = DefenseTendencyOf(c_);
    Entry();
    Sides();
    g_.TimeoutCalled[1].clear();
    g_.TimeoutCalled[2].clear();
    // Entry hands the earlier ScoreMargin to SetCoachSituation; only here is it brought up to
    // date. M is 0 until the next line, so Pace and all the rules that read M must come after it.
    g_.ScoreMargin = coach::SideScore(g_, off_) - coach::SideScore(g_, def_);
    M = g_.ScoreMargin;
    Pace();
    // Kept before CoachOffenseFormation runs, so that ClockSettings can tell whether the formation
    // changed and the field needs a redraw.
    entryFormation_ = g_.OffenseFormation;
    KickerRange();
    // A kick is complete at this point: formation, play mix and clock settings are skipped.
    if (KickingDecision()) return;
    const SkillSlots skill = CoachOffenseFormation(c_, entryFormation_);
    CoachPlayMix(c_, tendency, skill);
    ClockSettings();
  }

 private:
  int32_t d(int32_t n) { return c_.d(n); }
  double r() { return c_.r(); }
  // A threshold test on d(n), drawn only when the draw can change its answer.
  template <class Pred>
  bool Roll(int32_t n, Pred&& pred) {
    return c_.Roll(n, pred);
  }
  int SlotPlayer(int slot) const {
    // The clamp keeps a formation number outside the table from indexing past the lineups; `slot`
    // itself is not checked.
    const int f = std::clamp(g_.OffenseFormation, 0, kOffenseFormations);
    return c_.slots.lineups.OffenseLineup[off_][f][slot];
  }
  bool Leads() const { return M > 0; }
  bool OffenseTimeout() const { return coach::HasTimeout(g_, off_); }
  bool College() const { return coach::TrimmedIs(c_.league.LeagueRules.LeagueKind, "C"sv); }
  bool TryTwo() const { return g_.TryCall == "TRYTWO"sv; }

  // 1. The coach situation, then the lineup flags as the offence sees them.
  void Entry() {
    g_.PlayKind = 0;
    SetCoachSituation(g_, g_.ScoreMargin, g_.GameInProgress, c_.league.LeagueRules, c_.slots, c_.dice, s_);
    G = s_.GameClock;
    H = s_.FirstHalfSecondsLeft;
    Y = g_.YardsToGoal;
    T = g_.YardsToGo;
    Q = g_.Quarter;
    C = g_.QuarterClock;
    Yr = c_.slots.SlotTeams[off_].SeasonYear;
    // Worked out from the scores, because ScoreMargin still holds the earlier value at this point.
    const int32_t lead = coach::SideScore(g_, off_) - coach::SideScore(g_, def_);
    s_.StartersOnly = "N";
    if (Q > 2 && std::abs(lead) < 9) s_.StartersOnly = "Y";
    if (Q == 4 && lead <= -14) s_.StartersOnly = "Y";
    // Overrides the score rules above, but the two tests below can still turn StartersOnly back to
    // Y. GameDecided must be reset first, since the last test reads it.
    if (g_.GameInProgress != "Y"sv) {
      s_.GameDecided = "N";
      s_.StartersOnly = "N";
    }
    if (Q < 4 && g_.DrivePlays == 0) s_.StartersOnly = "Y";
    if (C == 900 && s_.GameDecided != "Y"sv) s_.StartersOnly = "Y";
  }

  // 2. Strong side, and now and then a run to the weak side.
  void Sides() {
    g_.StrongSide = d(2) == 1 ? "L" : "R";
    g_.RunDirection = g_.StrongSide;
    const GamePlanView plan(c_.slots.SlotGamePlans[off_]);
    // The level is at most 4, so only a draw of 4 or less out of 100 can turn the run to the weak
    // side; level 0 needs a draw of 0 or less.
    if (Roll(100, [level = plan.RunWeakLevel()](int32_t a) { return level >= a; }))
      g_.RunDirection = g_.StrongSide == "L"sv ? "R" : "L";
  }

  // 4. Hurry when behind late, slow down when ahead.
  void Pace() {
    int32_t pace = 0;
    if (Q == 2) {
      if (Roll(7, [&](int32_t a) { return M > 21 + a; })) pace = 2;
    } else if (Q == 3 && C < 360) {
      if (M >= 17 || Roll(3, [&](int32_t a) { return M > 14 + a; })) {
        pace = 2;
      } else if (M < -21) {
        pace = 1;
      }
    } else if (Q == 4 && C < 300) {
      if (M > 0) pace = 2;
      if (M < 0) pace = 1;
    } else if (Q == 4 && C < 600) {
      if (M >= 8) pace = 2;
      if (M < -7) pace = 1;
    }
    const int32_t twoPoint = c_.league.LeagueRules.TwoPointConversions == 1 ? 1 : 0;
    // Where two-point conversions are allowed the lead must be 16 instead of 14 before the offence
    // slows down.
    if (Q > 3 && M >= 14 + 2 * twoPoint) pace = 2;
    // Comes last so that it wins: in the fourth quarter, 24 points behind with C at 200, the pace
    // was just set to 1 and goes back to 0.
    if (M < -21 && Q > 2) pace = 0;
    if (off_ == 1 || off_ == 2) g_.OffensePace[off_] = pace;
  }

  // 6. The kicker's success ratio D, the kick distance F and his range R.
  void KickerRange() {
    const int kicker = off_ == 1 || off_ == 2 ? c_.slots.lineups.FieldGoalKicker[off_] : 0;
    const StatLine& line =
        c_.slots.SlotStats[kRealStats][off_][static_cast<size_t>(std::clamp(kicker, 0, 76))];
    longest_ = line.FieldGoalLong;
    // The extra attempt avoids a division by zero and holds down short records: 1 of 1 gives 0.5,
    // 8 of 10 about 0.73.
    D = static_cast<double>(line.FieldGoalsMade) / (line.FieldGoalAttempts + 1);
    // Posts on the goal line make the kick ten yards shorter: from Y 30 it is 37 yards, otherwise
    // 47.
    F = coach::TrimmedIs(c_.league.LeagueRules.GoalpostLocation, "GOALLINE"sv) ? Y + 7 : Y + 17;
    // Two separate draws, one added and one taken away, move the range a little to either side of
    // the longest kick made.
    R = longest_ + d(3);
    R -= d(3);
    R = std::max(R, 25);
    if (line.FieldGoalsMade > 0) R = std::max(R, 35);
    // Replaces the floors above: a kicker without a field goal made has D 0 and gets a short
    // range, until FourthDown raises it.
    if (D == 0) R = 5 + d(15);
  }

  // 7.-14. Punt, field goal or neither. Returns true when the call is a kick (and is finished).
  bool KickingDecision() {
    ShortText& call = g_.PlayCall;
    const int32_t down = g_.Down;
    bool decided = false;  // "go to step 10"
    if (Q > 4 && !College()) {
      // Outside college rules, overtime can bring a kick on any down if it is well within range:
      // with R 45 and a draw of 3, F must be 35 or less. The rules by down are then skipped, but
      // OnEveryDown may still clear the call.
      const int32_t a = d(7);
      if (F <= R - 7 - a) {
        call = "FG";
        decided = true;
      }
    }
    if (!decided) {
      if (down == 3) {
        ThirdDownQuickKick();
      } else if (down == 4) {
        FourthDown();
      }
    }
    OnEveryDown();
    // 11.-12.
    if (call == "PT"sv && Q > 4 && College()) call.clear();
    if (call != "PT"sv) {
      // In college overtime a field goal stands only on fourth down and when it can at least tie,
      // so not when trailing by more than 3.
      if (College() && Q > 4 && (M < -3 || down < 4)) call.clear();
      // OnEveryDown can set FG again after its own clear for a two-point try, so the call is
      // cleared once more here.
      if (TryTwo()) call.clear();
      if (call == "FG"sv) {
        if (Q == 4 && C < 480 && M < -14) call.clear();
        if (Q == 4 && M < -21) call.clear();
      }
    }
    // 13. Punt exit.
    if (call == "PT"sv) {
      g_.PlayPhase = "PUNTRETURN";
      // A third-down punt gets its own call and keeps the DEFENSE phase. For the other punts in
      // quick play, PlayKind stays at the 0 set by Entry and nothing is redrawn.
      if (down == 3) {
        call = "PUNTQUICK";
        g_.PlayPhase = "DEFENSE";
        g_.PlayKind = 3;
      } else if (g_.QuickPlayMode != "Y"sv) {
        g_.PlayKind = 3;
        c_.hooks.RedrawOffense();
        c_.hooks.RedrawDefense();
      }
      return true;
    }
    // 14. Field-goal exit.
    if (call == "FG"sv || call == "FIELDGOAL"sv) {
      // The rules use the short code FG; it becomes the full name only on the way out.
      call = "FIELDGOAL";
      g_.PlayPhase = "FIELDGOALRETURN";
      if (g_.QuickPlayMode != "Y"sv) {
        g_.PlayKind = 4;
        c_.hooks.RedrawOffense();
        c_.hooks.RedrawDefense();
      }
      return true;
    }
    return false;
  }

  // 7. Old-time teams quick-kick on third down.
  void ThirdDownQuickKick() {
    ShortText& call = g_.PlayCall;
    // The draw blurs the end of the era: a 1930 team skips the quick kick on a draw of 1 but goes
    // on to the tests with 2. The three tests below can only set PT, so one success is enough.
    if (Roll(10, [&](int32_t a) { return Yr > 1928 + a; })) return;
    {
      const int32_t a = d(10), b = d(2);
      if (Y > 30 + a && G > 120 && T > b) call = "PT";
    }
    {
      const int32_t a = d(2);
      if (Y > 35 && G > 200 && T > a + 1) call = "PT";
    }
    {
      const int32_t a = d(5);
      if (Y > 35 && T > 5 + a && G > 120) call = "PT";
    }
  }

  void FourthDown() {
    ShortText& call = g_.PlayCall;
    // The punt is the starting answer; short yardage or being at the 29 or closer clears it.
    // InRange and OutOfRange then start from this call.
    call = "PT";
    if (int32_t a = d(2); Y < 40 && T <= a + 2) call.clear();
    if (int32_t a = d(2); Y < 45 && T < 2 && a == 1) call.clear();
    if (Y <= 29) call.clear();
    // Late in the game the range is taken afresh from the longest kick, dropping what KickerRange
    // made of it. The floor of 35 below applies to all fourth downs, even for a kicker who has
    // made none.
    if (Q > 3 && C < 180) R = longest_ + d(4);
    R = std::max(R, 35);
    if (F <= R) {
      InRange();
    } else {
      OutOfRange();
    }
  }

  // 8. Fourth down with the kick in range. Returns early where the rules go straight to step 10.
  void InRange() {
    ShortText& call = g_.PlayCall;
    // In overtime outside college rules most paths end here. Past the distance limit, a draw of 8
    // or less leaves the call as FourthDown set it; otherwise the ordinary rules follow.
    if (Q > 4 && !College()) {
      if (Y <= 45 + d(10)) {
        call = "FG";
        return;
      }
      if (d(10) <= 8) return;
    }
    // From here the kick is the default. Each rule below may turn it into a punt or clear it to go
    // for the first down, and the last one that applies wins.
    call = "FG";
    {
      const int32_t a = d(5), b = d(3);
      if (a == 1 && Q < 4 && F > R - b) {
        if (T > 1) call = "PT";
        const int32_t e = d(6), f = d(2);
        if (Y <= 34 + e && T < 2 && f == 1) call.clear();
      }
    }
    // Up to a year set by a draw, a poor kicker makes going for it likelier: with rr at 0.5, the
    // first test needs D below 0.45 and T no more than its draw.
    if (Yr <= 1975 + d(7)) {
      {
        const double rr = r();
        const int32_t a = d(3);
        if (0.3 + 0.3 * rr > D && T <= a) call.clear();
      }
      {
        const double rr = r();
        const int32_t a = d(2);
        if (0.3 + 0.3 * rr > D && Y < 40 && T <= a + 2) call.clear();
      }
      {
        const int32_t a = d(2), b = d(2);
        if (D < 0.5 && T <= a && b == 1) call.clear();
      }
    }
    {
      const int32_t a = d(7), b = d(10);
      if (Y <= 32 + a && Q < 4 && T < 1 && b == 1) call.clear();
    }
    {
      const int32_t a = d(3);
      // A leading team may punt instead of trying a kick that is both long and near the limit:
      // with F 54, R 55, b 3 and e 1, 54 reaches 53 and passes 53, so it punts.
      if (Leads() && a == 1) {
        const int32_t b = d(5), e = d(2);
        if (F >= 50 + b && F > R - 1 - e) call = "PT";
      }
    }
    {
      const int32_t a = d(2);
      const double rr = r();
      const int32_t b = d(5);
      if (a == 1 && D < 0.1 + 0.1 * rr && F >= 41 + b && G > 300) call = "PT";
    }
    {
      const int32_t a = d(2);
      const double rr = r();
      const int32_t b = d(5);
      if (a == 1 && D < 0.1 * rr && F >= 38 + b && G > 300) {
        call = "PT";
        const int32_t e = d(2);
        if (T <= e && Y < 40) call.clear();
      }
    }
    {
      const int32_t a = d(8);
      const double rr = r();
      if (Yr <= 1975 + a && D < 0.25 + 0.3 * rr) {
        call = "PT";
        if (int32_t b = d(2); T <= b + 1 && Y < 36) call.clear();
        if (Y <= 15) call.clear();
        if (D < 0.1 * r()) call.clear();
      }
    }
    // A field goal is worth three points, so a team trailing by more needs the ball late in the
    // game. The tests on M < -3 further down follow the same reasoning.
    if (int32_t a = d(3); M < -3 && T <= a + 2 && G < 210) call.clear();
    {
      const int32_t a = d(10), b = d(2);
      if (Yr <= 1925 + a && Y > 30 && T > b + 2) call = "PT";
      const int32_t e = d(2);
      if (Yr < 1929 && Y > 30 && T > e + 4) call = "PT";
    }
    if (Y == 1) {
      if (int32_t a = d(7); Q < 4 && a == 1) call.clear();
      const int32_t b = d(3), e = d(300);
      if (Q == 4 && M < -3 && b == 1 && C < 300 + e) call.clear();
    }
    {
      const int32_t a = d(3), b = d(60);
      if (T <= a && M < -3 && G < 150 + b) call.clear();
      const int32_t e = d(30);
      if (G < 150 + e && M < -3) call.clear();
      if (G < 240 && M < -14) call.clear();
    }
    // Placed after the rules that clear the call, so that with little time left in H the kick
    // comes back even if one of them dropped it.
    if (H < 25 && D > 0.1 && !OffenseTimeout()) call = "FG";
    if (H < 10) call = "FG";
    {
      const double rr = r();
      const int32_t a = d(5);
      if (Q == 4 && C < 120 && Leads() && D < 0.1 + 0.1 * rr && F >= 47 + a) call = "PT";
    }
    if (TryTwo()) call.clear();
    {
      const int32_t a = d(2);
      if (call == "FG"sv && M > 0 && F >= 51 && F >= R - a) {
        call = "PT";
        if (int32_t b = d(7); Y <= 32 + b && T < 2) call.clear();
      }
    }
    {
      const int32_t a = d(7);
      const double rr = r();
      if (call == "FG"sv && F >= 33 + a && Q < 4 && D < 0.1 + 0.1 * rr) {
        const int32_t b = d(2), e = d(5), f = d(3);
        if (T < b && Y <= 30 + e && T < 3 + f) call.clear();
        const int32_t h = d(5), k = d(3);
        if (Y > 35 + h && T >= 1 + k) call = "PT";
      }
    }
  }

  // 9. Fourth down out of range.
  void OutOfRange() {
    ShortText& call = g_.PlayCall;
    // Y falls into a near, a middle and a far band whose edges move with the draws; the second
    // draw is made only when the first test passes. Far out, the punt from FourthDown stays unless
    // a rule clears it.
    if (Y > 32 + d(5)) {
      if (Y > 39 + d(5)) {
        if (Y > 49) {
          if (G < 180 && M < 0) call.clear();
          if (int32_t a = d(10); G < 600 && M < -10 && T < 7 && Y < 45 + a) call.clear();
          if (Y > 65 && G > 300) call = "PT";
          const int32_t a = d(7), b = d(10);
          if (Yr <= 1925 + a && T > 0 && Y > 25 + b) call = "PT";
        } else {
          if (int32_t a = d(2); M < 0 && T < 2 && a == 1 && G < 180) call.clear();
          if (int32_t a = d(2); Yr < 1930 && T >= a + 2 && Y > 25) call = "PT";
        }
      } else {
        call.clear();
        {
          const int32_t a = d(5), b = d(2);
          if (Y >= 35 + a && T >= b + 1) call = "PT";
        }
        if (int32_t a = d(3); T >= a + 3 && Y > 25) call = "PT";
        if (T < 3 && Y < 37) call.clear();
        if (int32_t a = d(2); Yr < 1930 && T > a + 1 && Y > 25) call = "PT";
        // Late in the game the deficit decides how many yards are worth a try: more than 10 behind
        // clears the call up to T 10, and 4 to 10 behind up to T 6. A leading team punts instead.
        if (G < 240) {
          if (M < -10) {
            if (T < 11) call.clear();
          } else if (M < -3) {
            if (T < 7) call.clear();
          } else if (M < 0) {
            if (C < 180) call.clear();
          } else if (M > 0) {
            if (T > 0) call = "PT";
            if (d(3) == 1) call = "PT";
          }
        }
        if (M > 0 && Q == 4 && C < 360 && T > 0 && Y > 35) call = "PT";
        if (Y > 35 && std::abs(M) > 14 && C > 240) call = "PT";
      }
    } else {
      // Close in, going for it is the default and only long yardage or an early-era team brings
      // the punt back.
      call.clear();
      if (int32_t a = d(5); Y > 29 && T >= a + 3) call = "PT";
      {
        const int32_t a = d(8), b = d(2);
        if (Yr <= 1925 + a && T > b + 1 && Y > 30) call = "PT";
      }
      {
        const int32_t a = d(8), b = d(3);
        if (Yr <= 1925 + a && T > b + 1 && Y > 35) call = "PT";
      }
    }
  }

  // 10. The rules of every down.
  void OnEveryDown() {
    ShortText& call = g_.PlayCall;
    const int32_t down = g_.Down;
    // A test that only clears the call is not read once the call is empty; one joined by "and"
    // to a test that cannot pass is not read either. The draws that are made keep their order.
    if (call == "PT"sv) {
      {
        // RollCanPass is asked first, so that the other draw is not made when this test could not
        // pass anyway. The draw on `near` itself still comes last.
        const auto near = [&](int32_t b) { return Y <= 30 + b; };
        if (RollCanPass(5, near) && Roll(2, [&](int32_t a) { return T <= a; }) && Roll(5, near))
          call.clear();
      }
      {
        const auto toGo = [&](int32_t b) { return T <= b; };
        if (!call.empty() && RollCanPass(3, toGo) && Roll(5, [&](int32_t a) { return Y <= 29 + a; }) &&
            Roll(3, toGo)) {
          call.clear();
        }
      }
      if (Y <= 25) call.clear();
    }
    {
      const auto far = [&](int32_t b) { return Y >= 40 + b; };
      if (down == 4 && call.empty() && Q < 4 && RollCanPass(5, far) &&
          Roll(3, [&](int32_t a) { return T >= a; }) && Roll(5, far)) {
        call = "PT";
      }
    }
    if (!OffenseTimeout() && D > 0.25 && H < 20 && F < R + 3) call = "FG";
    if (D > 0.05 && H < 10 && F < R + 3) call = "FG";
    // Yr 1940 passes with a draw of 14 but not with 15, so teams of the 1930s and early 1940s only
    // sometimes drop the kick when trailing late.
    const auto modern = [&](int32_t a) { return Yr > 1925 + a; };
    if (!call.empty() && G < 180 && M < -3 && Y < 80 && Roll(20, modern)) call.clear();
    if (!call.empty() && G < 240 && M < -3 && Y < 50 && Roll(20, modern)) call.clear();
    if (!call.empty() && M < -10 && RollCanPass(20, modern) &&
        Roll(190, [&](int32_t a) { return G < 180 + a; }) && Roll(20, modern)) {
      call.clear();
    }
    if (call == "PT"sv && Roll(5, [&](int32_t a) { return Y < 30 + a; })) call.clear();
    if (TryTwo()) call.clear();
    if (G < 60 && M > 0 && down < 4) call.clear();
    if (call == "PT"sv && G < 120 && M < 0) call.clear();
    if (call == "PT"sv && G < 120 && M == 0 && Roll(10, [&](int32_t a) { return Y < 40 + a; })) call.clear();
    // Brings back a kick in range that earlier rules gave up, while there is still time. It is
    // withheld only after the third quarter when trailing by more than 10.
    if (call.empty() && F <= R && down == 4 && T > 1 && Y > 1 && H > 90 && G > 240) {
      if (M >= -10) call = "FG";
      if (Q <= 3) call = "FG";
    }
    if (call.empty() && down == 4 && G > 300) {
      if (Y > 60) call = "PT";
      if (call != "PT"sv && Y > 50 && Roll(3, [&](int32_t a) { return T >= a + 1; })) call = "PT";
    }
    // From 3 behind to level, a field goal ties or takes the lead, so up to three yards beyond R
    // are accepted.
    if (G < 30 && down == 4 && F <= R + 3) {
      if (M >= -3 && M <= 0 && D > 0.25) call = "FG";
    }
    if (M >= -3 && M <= 0 && F < R + 3 && Roll(7, [&](int32_t a) { return G < 28 + a; })) {
      if (!OffenseTimeout() && D > 0.25) call = "FG";
      if (G < 25) call = "FG";
    }
  }

  // 16.-18. Shotgun, the clock and the finishing rules of a scrimmage play.
  void ClockSettings() {
    ShortText& call = g_.PlayCall;
    // Must precede the next line: a shotgun dropped there still needs the field redrawn.
    if (g_.ShotgunOption == "Y"sv) g_.FieldRedrawNeeded = "Y";
    if ((M > 0 && G < 120) || (Q == 4 && M > 13) || (Q == 4 && C < 500 && M > 8)) g_.ShotgunOption = "N";
    ShortText& timeout = g_.TimeoutCalled[off_];
    if (M <= 0) {
      if (H < 120 && OffenseTimeout()) timeout = "Y";
      if (H < 180) g_.HurryUp = "Y";
    }
    if (H < 110 && Y < 80 && OffenseTimeout()) timeout = "Y";
    // 17.
    g_.PlayKind = IsRunCall(call) ? 1 : 2;
    // Only a run already chosen becomes a kneel, and only when the defence has no timeout left to
    // stop the clock.
    if (g_.PlayKind == 1 && G < 60 && M > 0 && !coach::HasTimeout(g_, def_)) {
      call = "QBKNEEL";
      g_.BallCarrier = SlotPlayer(kQuarterbackSlot);
    }
    // 18.
    // Both kinds of throw need a clock under a minute, which also settles the bound's draw; the
    // draws that are made keep their order.
    {
      const bool deep = call == "LONG"sv || call == "BOMB"sv || call == "HAILMARY"sv;
      const bool medium = call == "MEDIUM"sv && Y > 20;
      // A deep call needs only the clock draw; a medium one also needs two draws of 1, which are
      // not made for a deep call.
      if (M < 0 && G < 60 && (deep || medium) && Roll(60, [&](int32_t a) { return G < 60 + a; }) &&
          (deep || (d(2) == 1 && d(2) == 1))) {
        g_.QbMustPass = "Y";
      }
    }
    if (g_.PlayKind == 2) {
      // The second test sets what the first did: once the first has, it is not read.
      bool out = false;
      if (H < 150 && Y < 80 && d(3) < 3) {
        g_.PassRoute = "OUT";
        g_.HeadOutOfBounds = "Y";
        out = true;
      }
      // A first test that fails on its draw still leaves a second chance here, with a draw of its
      // own.
      if (!out && G < 240 && M <= 0 && d(3) < 3) {
        g_.PassRoute = "OUT";
        g_.HeadOutOfBounds = "Y";
      }
    }
    if (M > 0 && Roll(120, [&](int32_t a) { return G < 120 + a; })) g_.StayInBoundsOption = "Y";
    if (call == "QBKNEEL"sv) g_.StayInBoundsOption = "N";
    if (M <= 0 && G < 120 && OffenseTimeout()) timeout = "Y";
    if (g_.DrivePlays == 0) g_.HurryUp = "N";
    // Must come before the redraw test and the default ball carrier, which both read the corrected
    // formation.
    if (g_.OffenseFormation < 1 || g_.OffenseFormation > kOffenseFormations) g_.OffenseFormation = 1;
    if (g_.OffenseFormation != entryFormation_) g_.FieldRedrawNeeded = "Y";
    if (g_.ClockWasStopped == "Y"sv) g_.HurryUp = "N";
    if (g_.BallCarrier == 0) g_.BallCarrier = SlotPlayer(1);
    // Must follow all the timeout rules above, since it withdraws their Y from a side whose
    // controller is not C.
    if (g_.SideController[off_] != "C"sv) timeout = "N";
    if (g_.SpecialFormation == 1) g_.ShotgunOption = "N";
    if (Q == 2 && C < 20 && Y > 70 && g_.Down < 4 && !coach::HasTimeout(g_, def_)) {
      g_.PlayKind = 1;
      g_.BallCarrier = SlotPlayer(kQuarterbackSlot);
      call = "QBKNEEL";
      g_.HeadOutOfBounds = "N";
      g_.StayInBoundsOption = "N";
      g_.ShotgunOption = "N";
      g_.MotionOption = "N";
    }
    const bool trails = M < 0;
    // Comes after the kneel tests, so it replaces whatever call was chosen; PlayKind must change
    // with it.
    if ((Q == 4 && trails && C < 10 && Y > 40) || (Q == 2 && C < 5 && Y > 40)) {
      call = "HAILMARY";
      g_.PlayKind = 2;
    }
    if (g_.SpecialFormation != 0) g_.FieldRedrawNeeded = "Y";
  }

  const CoachContext& c_;
  Game& g_;
  CoachSituation& s_;
  const int off_;
  const int def_;
  int entryFormation_ = 1;
  // Entry fills these before any rule reads them, except M, which Run sets once the score margin
  // is current.
  int32_t G = 901, H = 901, M = 0, Y = 0, T = 0, Q = 1, C = 0, Yr = 0;
  double D = 0;   // kicker's success ratio
  int32_t F = 0;  // kick distance
  int32_t R = 0;  // kicker's range
  int32_t longest_ = 0;
};

}  // namespace

DefenseTendency DefenseTendencyOf(const CoachContext& c) {
  DefenseTendency t;
  const int def = c.game.DefenseSide;
  // Any other side gets the default tendency, and the side tables are not indexed.
  if (def != 1 && def != 2) return t;
  const TeamMiscRecord& misc = c.slots.SlotTeamMisc[def];
  // Sums of a few 16-bit counts: whole numbers, as exact added up as whole numbers as in doubles.
  t.Calls =
      static_cast<double>(4 + misc.BasicDefenseCalls[kGameElement] + misc.RunDefenseCalls[kGameElement] +
                          misc.PassDefenseCalls[kGameElement] + misc.PreventDefenseCalls[kGameElement] +
                          misc.GoalLineDefenseCalls[kGameElement]);
  // Blitzes are counted for basic, run and pass calls only, while Calls covers all five kinds and
  // starts at 4, so it is above zero before any call is counted.
  t.Blitzes = static_cast<double>(misc.BasicBlitzCalls[kGameElement] + misc.RunBlitzCalls[kGameElement] +
                                  misc.PassBlitzCalls[kGameElement]);
  return t;
}

void CoachOffenseCall(const CoachContext& c) {
  const int off = c.game.OffenseSide;
  // OffenseCall indexes the side tables with this number in many places without testing it, so any
  // other value leaves the game state as it was.
  if (off != 1 && off != 2) return;
  OffenseCall(c).Run();
}

}  // namespace huddle
