// The offensive formation and the rest of tired or over-used skill players before the snap.

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "coach/game_plan_view.h"
#include "coach/offense_coach.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

class FormationStep {
 public:
  FormationStep(const CoachContext& c, int entryFormation)
      : c_(c), g_(c.game), s_(c.situation), off_(c.game.OffenseSide), entry_(entryFormation) {
    G = s_.GameClock;
    M = g_.ScoreMargin;
    T = g_.YardsToGo;
    Q = g_.Quarter;
    C = g_.QuarterClock;
    Yr = c.slots.SlotTeams[off_].SeasonYear;
    lead_ = coach::SideScore(g_, off_) - coach::SideScore(g_, coach::OtherSide(off_));
  }

  void Run() {
    ChooseFormation();
    if (g_.HurryUp != "Y"sv) Personnel();
    g_.SplitWideBackFlag[1] = 0;
    g_.SplitWideBackFlag[2] = 0;
  }

 private:
  int32_t d(int32_t n) { return c_.d(n); }
  int Formation() const { return std::clamp(g_.OffenseFormation, 0, kOffenseFormations); }
  int SlotPlayer(int slot) const { return c_.slots.lineups.OffenseLineup[off_][Formation()][slot]; }
  const StatLine& Line(int set, int p) const { return c_.slots.SlotStats[set][off_][static_cast<size_t>(p)]; }

  // 1.-6.
  void ChooseFormation() {
    const GamePlanView plan(c_.slots.SlotGamePlans[off_]);
    int f = plan.OffFormationPref(s_.PlanDown, s_.PlanToGo, s_.PlanFieldZone);
    if (const int special = plan.OffSpecialFormation(s_.PlanTime, s_.PlanScore); special != 0) f = special;
    if (s_.GameDecided == "Y"sv && G < 360 && g_.PlayoffGame != "Y"sv) f = 12;
    if (g_.HurryUp == "Y"sv) f = entry_;
    g_.OffenseFormation = f;

    g_.SpecialFormation = 0;
    const int backs = f >= 1 && f <= 15 ? c_.tables.FormationBacks[f] : 0;
    const int receivers = f >= 1 && f <= 15 ? c_.tables.FormationReceivers[f] : 0;
    if (int32_t a = d(5); backs == 2 && a == 1) g_.SpecialFormation = 1;
    {
      const int32_t a = d(7), b = d(10);
      if (receivers == 3 && T > 8 + a && b == 1) {
        g_.SpecialFormation = 2;
        g_.StrongSide = "R";
        if (d(2) == 1) {
          g_.SpecialFormation = 3;
          g_.StrongSide = "L";
        }
      }
    }
    if (Yr < 1940) {
      const int32_t qb = Line(kRealStats, SlotPlayer(kQuarterbackSlot)).PassAttempts;
      const int32_t back = Line(kRealStats, SlotPlayer(1)).PassAttempts;
      {
        const int32_t a = d(2), b = d(100);
        if (a == 1 && qb < b && back >= 1) g_.SpecialFormation = 4;
      }
      {
        const int32_t a = d(2), b = d(5), e = d(5);
        if (a == 1 && back > b + e && qb < back) g_.SpecialFormation = 5;
      }
      {
        const int32_t a = d(2), b = d(5), e = d(5);
        if (a == 1 && back > b + e) g_.SpecialFormation = 4;
      }
    }
  }

  // 7.-13.
  void Personnel() {
    TeamSlots& slots = c_.slots;
    for (int side = 1; side <= 2; ++side)
      std::fill(slots.Overused[side].begin(), slots.Overused[side].end(), 0);

    double n = Q <= 1 ? 15 : Q <= 3 ? 10 : 5;
    if (Q > 3 && C < 300 && s_.StartersOnly == "Y"sv) n = 3;
    if (Yr < 1970) n *= 1.5;
    if (Yr < 1950) n *= 2;
    if (slots.PassingOveruse[off_][static_cast<size_t>(SlotPlayer(kQuarterbackSlot))] > 0) n = 1;
    if (coach::OffenseSlotWants(c_.tables, Formation(), 1) == "RB"sv &&
        slots.RushingOveruse[off_][static_cast<size_t>(SlotPlayer(1))] > 0) {
      n = 1;
    }
    g_.CoachRefillLineups = "N";
    if (g_.DrivePlays == 0 && s_.StartersOnly == "Y"sv) {
      const int32_t a = d(3);
      if (Q >= 4 || a == 1) {
        for (int s = 1; s <= kQuarterbackSlot; ++s) {
          const int p = SlotPlayer(s);
          if (slots.SlotRatings[off_][static_cast<size_t>(p)]
                  .OffenseSlots[static_cast<size_t>(Formation())] != s) {
            n = 1;
          }
        }
      }
    }
    if (C == 900) n = 1;
    if (s_.GameDecided == "Y"sv && d(4) == 1) {
      g_.CoachRefillLineups = "Y";
      n = 1;
    }
    if (d(RoundHalfEven(n)) == 1) {
      for (int s = 1; s <= kQuarterbackSlot; ++s) CheckPlayer(s);
    }
    if (g_.CoachRefillLineups == "Y"sv) {
      g_.TeamSlot = off_;
      AutofillLineups(c_.Autofill(), off_);
      g_.FieldRedrawNeeded = "Y";
    }
  }

  // Whether the rest mark set for a heavy workload survives the rules that clear it.
  bool RestMarkStands(bool mark) const {
    if (Q > 3 && std::abs(lead_) < 15) mark = false;
    if (c_.slots.GamesPlayed[off_] >= c_.slots.RealSeasonGames[off_] || g_.PlayoffGame == "Y"sv) mark = false;
    if (g_.DrivePlays == 0) mark = false;
    return mark;
  }

  // 12. One skill player: over-used or tired players, and everyone when the starters or the
  // reserves are wanted, leave every formation.
  void CheckPlayer(int slot) {
    TeamSlots& slots = c_.slots;
    const int p = SlotPlayer(slot);
    const size_t pi = static_cast<size_t>(p);
    const std::string_view wants = coach::OffenseSlotWants(c_.tables, Formation(), slot);
    const StatLine& real = Line(kRealStats, p);
    const StatLine& league = Line(kSeasonStats, p);
    const StatLine& game = Line(kGameStats, p);
    const PlayerRatings& ratings = slots.SlotRatings[off_][pi];
    uint8_t& overused = slots.Overused[off_][pi];
    // Each player starts with a clear rest mark: another player's workload never rests him.
    bool mark = false;
    if (wants == "RB"sv) {
      const double a1 = ratings.RushTargetGame;
      const int32_t carries = game.RushAttempts;
      if (slots.RushingOveruse[off_][pi] > 0 || carries > 1.05 * a1 || (Q < 2 && carries > 0.4 * a1) ||
          (Q < 3 && carries > 0.6 * a1) || (Q < 4 && carries > 0.9 * a1)) {
        overused = 1;
      }
      if (int32_t a = d(2); a == 1 && Q < 4 && carries >= 5 * Q) mark = true;
      if (int32_t a = d(15); a1 >= a + 15 && std::abs(M) < 15) mark = false;
      if (RestMarkStands(mark)) overused = 1;
      if (int32_t a = d(100);
          std::abs(M) < 9 && Q > 3 && slots.RushingOveruse[off_][pi] == 0 && real.RushAttempts > 100 + a) {
        overused = 0;
      }
    } else if (wants == "QB"sv) {
      if (slots.PassingOveruse[off_][pi] > 0) overused = 1;
      if (slots.SlotPlayers[off_][pi].Durability == 5) overused = 0;
      if (s_.GameDecided == "Y"sv && G < 240 && game.PassAttempts < 11) overused = 0;
    } else {
      const double a1 = ratings.ReceiveTargetGame;
      const double a2 = coach::PerGame(league.Receptions, league.Games);
      const int32_t catches = game.Receptions;
      if (slots.ReceivingOveruse[off_][pi] > 0 || catches > 1.05 * a1 + 1 || a2 > 1.1 * a1 ||
          (Q < 2 && catches > 0.35 * a1) || (Q < 3 && catches > 0.5 * a1) || (Q < 4 && catches > 0.8 * a1)) {
        overused = 1;
      }
      if (int32_t a = d(2); a == 1 && Q < 4 && catches >= 2 * Q + 1) mark = true;
      {
        const int32_t a = d(4), b = d(2);
        if (a1 >= a + 4 && b == 1) mark = false;
      }
      if (RestMarkStands(mark)) overused = 1;
      if (int32_t a = d(50); std::abs(M) < 9 && Q > 3 && C < 300 && slots.ReceivingOveruse[off_][pi] == 0 &&
                             real.Receptions > 40 + a) {
        overused = 0;
      }
    }
    if (Q == 4 && C < 360 && std::abs(M) > 14 && G < 360) overused = 1;
    if (overused == 1 || s_.GameDecided == "Y"sv || s_.StartersOnly == "Y"sv) {
      Lineups& l = slots.lineups;
      for (int f = 1; f <= kOffenseFormations; ++f) {
        uint8_t& planned = l.OffensePlatoonSlot[off_][f][pi];
        if (planned == 0) continue;
        l.OffenseLineup[off_][f][planned] = 0;
        planned = 0;
      }
      g_.CoachRefillLineups = "Y";
    }
  }

  const CoachContext& c_;
  Game& g_;
  CoachSituation& s_;
  const int off_;
  const int entry_;
  int32_t G = 901, M = 0, T = 0, Q = 1, C = 0, Yr = 0, lead_ = 0;
};

}  // namespace

void CoachOffenseFormation(const CoachContext& c, int entryFormation) {
  FormationStep(c, entryFormation).Run();
}

}  // namespace huddle
