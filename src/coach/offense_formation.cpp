// The offensive formation and the rest of tired or over-used skill players before the snap.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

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

  SkillSlots Run() {
    ChooseFormation();
    // The refill below never changes the formation: its slots' kinds hold for the rest of the call.
    skill_ = SkillSlotsOf(c_);
    if (g_.HurryUp != "Y"sv) Personnel();
    g_.SplitWideBackFlag[1] = 0;
    g_.SplitWideBackFlag[2] = 0;
    return skill_;
  }

 private:
  int32_t d(int32_t n) { return c_.d(n); }
  // A threshold test on d(n), drawn only when the draw can change its answer.
  template <class Pred>
  bool Roll(int32_t n, Pred&& pred) {
    return c_.Roll(n, pred);
  }
  // b + e < x for two fresh d(5), b drawn first: neither is drawn when every sum settles the
  // test, e only when b leaves it open.
  bool TwoFivesBelow(int32_t x) {
    if (x > 10) return true;
    if (x <= 2) return false;
    const int32_t b = d(5);
    return Roll(5, [x, b](int32_t e) { return x > b + e; });
  }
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
    // Each special formation's draws are made only when the other conditions hold, and a draw
    // joined by "and" to a test that failed is not made; those made keep their written order.
    const auto one = [](int32_t a) { return a == 1; };
    if (backs == 2 && Roll(5, one)) g_.SpecialFormation = 1;
    if (receivers == 3 && Roll(7, [this](int32_t a) { return T > 8 + a; }) && Roll(10, one)) {
      g_.SpecialFormation = 2;
      g_.StrongSide = "R";
      if (d(2) == 1) {
        g_.SpecialFormation = 3;
        g_.StrongSide = "L";
      }
    }
    if (Yr < 1940) {
      const int32_t qb = Line(kRealStats, SlotPlayer(kQuarterbackSlot)).PassAttempts;
      const int32_t back = Line(kRealStats, SlotPlayer(1)).PassAttempts;
      const auto qbBelow = [qb](int32_t b) { return qb < b; };
      if (back >= 1 && RollCanPass(100, qbBelow) && Roll(2, one) && Roll(100, qbBelow)) {
        g_.SpecialFormation = 4;
      }
      if (qb < back && back > 2 && Roll(2, one) && TwoFivesBelow(back)) g_.SpecialFormation = 5;
      // Setting the formation it already has is not read.
      if (g_.SpecialFormation != 4 && back > 2 && Roll(2, one) && TwoFivesBelow(back)) {
        g_.SpecialFormation = 4;
      }
    }
  }

  // 7.-13.
  void Personnel() {
    TeamSlots& slots = c_.slots;
    // A side's marks are as many as its roster's entries: cleared as a block of that known size
    // (a few stores in place), any other length the general way.
    for (int side = 1; side <= 2; ++side) {
      std::vector<uint8_t>& marks = slots.Overused[side];
      if (marks.size() == static_cast<size_t>(kSlotPlayerEntries)) {
        std::memset(marks.data(), 0, static_cast<size_t>(kSlotPlayerEntries));
      } else {
        std::fill(marks.begin(), marks.end(), uint8_t{0});
      }
    }

    double n = Q <= 1 ? 15 : Q <= 3 ? 10 : 5;
    if (Q > 3 && C < 300 && s_.StartersOnly == "Y"sv) n = 3;
    if (Yr < 1970) n *= 1.5;
    if (Yr < 1950) n *= 2;
    if (slots.PassingOveruse[off_][static_cast<size_t>(SlotPlayer(kQuarterbackSlot))] > 0) n = 1;
    if (skill_[1] == SkillSlot::kRunningBack &&
        slots.RushingOveruse[off_][static_cast<size_t>(SlotPlayer(1))] > 0) {
      n = 1;
    }
    g_.CoachRefillLineups = "N";
    // At a drive's start with the starters wanted, a skill player out of his own slot makes the
    // check certain, in the fourth quarter or on a d(3) of 1. That draw is not made when nothing
    // it decides is read: no player is out of his slot, the check is already certain, or the
    // quarter's first play makes it certain afterwards.
    if (g_.DrivePlays == 0 && s_.StartersOnly == "Y"sv && n != 1 && C != 900) {
      bool outOfSlot = false;
      for (int s = 1; s <= kQuarterbackSlot; ++s) {
        const int p = SlotPlayer(s);
        if (slots.SlotRatings[off_][static_cast<size_t>(p)].OffenseSlots[static_cast<size_t>(Formation())] !=
            s) {
          outOfSlot = true;
        }
      }
      if (outOfSlot && (Q >= 4 || Roll(3, [](int32_t a) { return a == 1; }))) n = 1;
    }
    if (C == 900) n = 1;
    if (s_.GameDecided == "Y"sv && d(4) == 1) {
      g_.CoachRefillLineups = "Y";
      n = 1;
    }
    // A check that is certain (n of 1) draws nothing.
    if (Roll(RoundHalfEven(n), [](int32_t a) { return a == 1; })) {
      for (int s = 1; s <= kQuarterbackSlot; ++s) CheckPlayer(s);
    }
    if (g_.CoachRefillLineups == "Y"sv) {
      g_.TeamSlot = off_;
      AutofillLineups(c_.Autofill(), off_);
      g_.FieldRedrawNeeded = "Y";
    }
  }

  // Whether a rest mark set for a heavy workload can take the player out: the rules that clear it
  // do not, and he is not marked already (marking him again changes nothing). When it cannot,
  // the draws that set and clear the mark are not made.
  bool RestMarks(uint8_t overused) const {
    if (overused == 1) return false;
    if (Q > 3 && std::abs(lead_) < 15) return false;
    if (c_.slots.GamesPlayed[off_] >= c_.slots.RealSeasonGames[off_] || g_.PlayoffGame == "Y"sv) return false;
    return g_.DrivePlays != 0;
  }

  // 12. One skill player: over-used or tired players, and everyone when the starters or the
  // reserves are wanted, leave every formation.
  void CheckPlayer(int slot) {
    TeamSlots& slots = c_.slots;
    const int p = SlotPlayer(slot);
    const size_t pi = static_cast<size_t>(p);
    const SkillSlot wants = skill_[slot];
    const StatLine& real = Line(kRealStats, p);
    const StatLine& league = Line(kSeasonStats, p);
    const StatLine& game = Line(kGameStats, p);
    const PlayerRatings& ratings = slots.SlotRatings[off_][pi];
    uint8_t& overused = slots.Overused[off_][pi];
    if (wants == SkillSlot::kRunningBack) {
      const double a1 = ratings.RushTargetGame;
      const int32_t carries = game.RushAttempts;
      if (slots.RushingOveruse[off_][pi] > 0 || carries > 1.05 * a1 || (Q < 2 && carries > 0.4 * a1) ||
          (Q < 3 && carries > 0.6 * a1) || (Q < 4 && carries > 0.9 * a1)) {
        overused = 1;
      }
      // The rest mark is set on a d(2) of 1 and cleared again when the d(15) says he is built for
      // the load; neither is drawn when the mark could not count (see RestMarks).
      if (RestMarks(overused) && Q < 4 && carries >= 5 * Q && Roll(2, [](int32_t a) { return a == 1; }) &&
          !(std::abs(M) < 15 && Roll(15, [a1](int32_t a) { return a1 >= a + 15; }))) {
        overused = 1;
      }
      // A workhorse stays in a close fourth quarter: drawn only when it would clear a mark.
      if (overused != 0 && std::abs(M) < 9 && Q > 3 && slots.RushingOveruse[off_][pi] == 0 &&
          Roll(100, [&real](int32_t a) { return real.RushAttempts > 100 + a; })) {
        overused = 0;
      }
    } else if (wants == SkillSlot::kQuarterback) {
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
      const auto one = [](int32_t a) { return a == 1; };
      if (RestMarks(overused) && Q < 4 && catches >= 2 * Q + 1 && Roll(2, one) &&
          !(Roll(4, [a1](int32_t a) { return a1 >= a + 4; }) && Roll(2, one))) {
        overused = 1;
      }
      if (overused != 0 && std::abs(M) < 9 && Q > 3 && C < 300 && slots.ReceivingOveruse[off_][pi] == 0 &&
          Roll(50, [&real](int32_t a) { return real.Receptions > 40 + a; })) {
        overused = 0;
      }
    }
    if (Q == 4 && C < 360 && std::abs(M) > 14 && G < 360) overused = 1;
    if (overused == 1 || s_.GameDecided == "Y"sv || s_.StartersOnly == "Y"sv) {
      Lineups& l = slots.lineups;
      // (A formation he is not planned in has him at slot 0, the discard, which is written 0 as
      // it stands: no test a formation, whose answer follows no pattern.)
      for (int f = 1; f <= kOffenseFormations; ++f) {
        uint8_t& planned = l.OffensePlatoonSlot[off_][f][pi];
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
  SkillSlots skill_;
  int32_t G = 901, M = 0, T = 0, Q = 1, C = 0, Yr = 0, lead_ = 0;
};

}  // namespace

SkillSlots CoachOffenseFormation(const CoachContext& c, int entryFormation) {
  return FormationStep(c, entryFormation).Run();
}

}  // namespace huddle
