/*
 * Works out what a completed pass gains: an expected gain, a longest gain and a touchdown chance,
 * and in a real play the yards themselves. One short-lived object carries the work through a fixed
 * chain: the passer's base and the receiver's reach give a level, the level gives the expected
 * gain, and field position and defence then shape the touchdown chance. The steps hand their
 * figures on through shared members and overwrite them in place, so their order is part of the
 * formula. Dice are read only in the closing draw, so an estimate leaves the random stream where
 * it was. The game record is both input and output: selectors, the passer, the call, the route and
 * the touchdown mark may be changed on the way.
 */
#include "engine/pass_yardage.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "engine/coin_toss.h"
#include "engine/pass_codes.h"
#include "engine/pass_result.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// A season outside 1920..2100 reads 2006 in the run-share look-up.
int RunShareSeason(int year) {
  return year < 1920 || year > 2100 ? 2006 : year;
}

// Whether a trimmed code is the two letters `a` `b`, compared byte by byte: the compiler left a
// view's compare with a two-letter literal out of line, a call for each of a catch's dozen.
bool IsCode(std::string_view code, char a, char b) {
  return code.size() == 2 && code[0] == a && code[1] == b;
}

// Serves a single pass. The sides, passer and receiver are copied from the game when it is built,
// so a later change to the game's fields is not seen here unless the code reads them again, as
// Level does for the passer.
class PassYardage {
 public:
  PassYardage(FormulaContext& c, double passAverage, double receiverLongest)
      : c_(c),
        g_(c.game),
        s_(c.slots),
        t_(c.tables),
        off_(g_.OffenseSide),
        def_(g_.DefenseSide),
        passer_(g_.Passer),
        receiver_(g_.BallCarrier),
        average_(passAverage),
        longest_(receiverLongest) {
    // The index is held to 0..76 for this look-up. A result of 0 means that nobody can count as a
    // blitzing cover man, because Blitzes refuses slot 0.
    cover_ = g_.CoverageDefender.at(static_cast<size_t>(std::clamp(receiver_, 0, 76)));
    Classify();
  }

  int32_t Run() {
    Base();
    Reach();
    Level();
    ExpectedGain();
    TouchdownChance();
    // Stored before the draw because an estimate ends here. Draw goes on to change Y_ and T_ and
    // stores the touchdown chance again, while the other two figures keep the values from before
    // the dice.
    g_.EstimatedYardsPerCatch = Y_;
    g_.PassLongestGain = M_;
    g_.PassTouchdownChance = T_;
    int32_t yards = 0;
    if (!Estimate()) yards = Draw();
    // The counters overlap below 20 yards: a 25-yard score adds to [3] only, a 15-yard one to [2]
    // only, and a 5-yard one to both [2] and [1].
    if (g_.Touchdown == "Y" && c_.tallies != nullptr) {
      std::array<int32_t, 4>& touchdowns = c_.tallies->PassTouchdownTally;
      if (yards > 19) ++touchdowns[3];
      if (yards < 20) ++touchdowns[2];
      if (yards < 10) ++touchdowns[1];
    }
    return yards;
  }

 private:
  // ---- What the formula reads -----------------------------------------------------------
  int32_t Roll(int32_t n) { return RollDice(c_.dice, n); }
  double Rnd() { return c_.dice.Uniform(); }
  bool Estimate() const { return g_.EstimateMode == 1; }
  const ShortText& Call() const { return g_.PlayCall; }
  template <class... Calls>
  bool Is(Calls... calls) const {
    // Folds to call_ == a || call_ == b and so on, so one matching code is enough.
    return ((call_ == calls) || ...);
  }
  template <class... Routes>
  bool OnRoute(Routes... routes) const {
    return ((route_ == routes) || ...);
  }
  template <class... Calls>
  bool DefenseCalled(Calls... calls) const {
    return ((defense_ == calls) || ...);
  }
  bool Tight() const { return depth_ == DepthCode::kTight; }
  bool Loose() const { return depth_ == DepthCode::kLoose; }
  bool Man() const { return coverage_ == CoverageCode::kMan; }
  // The call and the play's codes, read when the formula starts and again where the long pass
  // turns into a medium one to a ladder receiver; no other step writes them. A code the pass
  // result read from the same text is taken as it read it.
  void Classify() {
    const PassCodesRead* read = c_.passRead ? &*c_.passRead : nullptr;
    if (read == nullptr) {
      call_ = ClassifyPassCall(g_.PlayCall);
      route_ = ClassifyRoute(g_.PassRoute);
      coverage_ = ClassifyCoverage(g_.CoverageType);
      depth_ = ClassifyDepth(g_.CoverageDepth);
      defense_ = ClassifyDefenseCall(g_.DefenseCall);
      return;
    }
    // Each code is checked against its own text. After Draw rewrites the call and the route, those
    // whose text no longer matches are classified afresh and the defence's codes can still be
    // taken over.
    call_ = read->playText == g_.PlayCall ? read->playCode : ClassifyPassCall(g_.PlayCall);
    route_ = read->routeText == g_.PassRoute ? read->routeCode : ClassifyRoute(g_.PassRoute);
    coverage_ = read->coverageText == g_.CoverageType ? read->coverageCode : ClassifyCoverage(g_.CoverageType);
    depth_ = read->depthText == g_.CoverageDepth ? read->depthCode : ClassifyDepth(g_.CoverageDepth);
    defense_ = read->defenceText == g_.DefenseCall ? read->defenceCode : ClassifyDefenseCall(g_.DefenseCall);
  }
  const StatLine& Real(int side, int p) const { return RealLine(s_, side, p); }
  const StatLine& LeagueSeason(int side, int p) const { return LeagueLine(s_, side, p); }
  const PlayerRecord& Player(int side, int p) const { return s_.SlotPlayers.at(side).at(p); }
  const TeamRecord& Team(int side) const { return s_.SlotTeams.at(side); }
  // Formation numbers are clamped before they index the line-ups and formation tables, so one out
  // of range reads the nearest valid formation.
  int Formation() const { return std::clamp(g_.OffenseFormation, 1, kOffenseFormations); }
  int DefFormation() const { return std::clamp(g_.DefenseFormation, 1, kDefenseFormations); }
  // A slot outside 1..11 gives player 0 instead of an index error; callers then work with the
  // entry of slot 0.
  int OffenseSlot(int slot) const {
    if (slot < 1 || slot > 11) return 0;
    return s_.lineups.OffenseLineup.at(off_).at(Formation()).at(slot);
  }
  int DefenseSlot(int slot) const { return s_.lineups.DefenseLineup.at(def_).at(DefFormation()).at(slot); }
  bool Hurt(int side, int p) const {
    return Real(side, p).GameInjury != 0 || s_.lineups.Sidelined.at(side).at(p) != 0;
  }
  // The range test comes first so that the flags are read only for players 1..75.
  bool Blitzes(int p) const { return p > 0 && p < 76 && g_.BlitzFlag.at(p) == 1; }
  // Views into the roster and the formation table, which the formula never changes.
  std::string_view OwnPosition(int p) const { return Trim(Player(off_, p).OffensePosition); }
  // A slot outside 1..11 gives an empty code, which matches no position.
  std::string_view SlotPosition(int slot) const {
    if (slot < 1 || slot > 11) return {};
    return Trim(t_.OffenseSlotPositions.at(slot).at(Formation()));
  }
  // Base years count from 1850, so 157 is the 2007 season.
  int ReceiverSeason() const { return Real(off_, receiver_).BaseYear + 1850; }
  int LeagueOf(int side, int p) const {
    const int league = Player(side, p).League;
    return league == 0 ? 1 : league;
  }
  // The fit of the player in `slot` of the called formation, leaving the shared selectors. The
  // code is only passed to the test: the scratch position text is written by the expected gain,
  // which every run of the formula reaches after the fits.
  // The pass result's fit of the same player, platoon and slot is taken as it was worked out.
  bool SlotFits(PassCodesRead::Fit PassCodesRead::*which, int slot) {
    // The selectors are written even when the earlier answer is reused, so the game is left in the
    // same state either way.
    g_.SelectedPlatoon = g_.OffenseFormation;
    g_.CurrentFormationSlot = slot;
    const int player = OffenseSlot(slot);
    const PassCodesRead* read = c_.passRead ? &*c_.passRead : nullptr;
    // The earlier answer counts only if side, platoon, player and slot all agree; a substitution
    // or a changed formation forces a new check.
    const bool kept = read != nullptr && read->side == off_ && read->platoon == g_.SelectedPlatoon &&
                      (read->*which).player == player && (read->*which).slot == slot;
    const bool fits = kept ? (read->*which).fits
                           : CheckOffensePosition(t_, g_.SelectedPlatoon, g_.CurrentFormationSlot, OwnPosition(player));
    g_.InPosition = fits ? "Y" : "N";
    return fits;
  }
  // Counts the entries that name the receiver, or with false those that name somebody else; zeros
  // are empty. With entries 12, 12, 7, 0, 0 and receiver 12 the counts are 2 and 1.
  int DoubledCount(bool receiver) const {
    int n = 0;
    for (int k = 1; k <= 5; ++k) {
      const int p = g_.DoubledReceivers[k];
      if (p != 0 && (p == receiver_) == receiver) ++n;
    }
    return n;
  }

  // ---- A. The passer's base ---------------------------------------------------------------
  void Base() {
    // An average below 5 counts as 5. An average of 12 gives 13.32, and a passer with 500 attempts
    // then drops to 12.72, since a heavy workload lowers the base a little.
    w_ = std::max(average_, 5.0) * 1.11;
    const int attempts = Real(off_, passer_).PassAttempts;
    if (attempts >= 500) {
      w_ -= 0.6;
    } else if (attempts >= 400) {
      w_ -= 0.4;
    } else if (attempts >= 300) {
      w_ -= 0.2;
    }
    const int season = RunShareSeason(Team(off_).SeasonYear);
    const double rush = t_.EraRushAttempts.Lookup(1, season, 2006);
    const double pass = t_.EraPassAttempts.Lookup(1, season, 2006);
    const double sackRate = EraValue(t_, EraStatistic::kSackRate, 1, season);
    // The sack rate is a percentage of passes, so sacks join the plays. With 30 rushes, 30 passes
    // and a rate of 5 the total is 61.5 and the run share 48.8. An empty total gives 0, which the
    // clamp raises to 25.
    const double total = rush + pass + pass / 100 * sackRate;
    const double x = std::clamp(total > 0 ? rush / total * 100 : 0.0, 25.0, 80.0);
    g_.RunSharePct = x;
    // A pass-heavy era adds up to 0.8, reached at a share of 29. Shares above 42 and up to 48 add
    // nothing. Above 48 the bonus starts near 0.54 and falls to nothing at 66; the 48.8 of the
    // example adds about 0.52.
    if (x <= 42) {
      w_ += std::min(0.15 + (42 - x) * 0.05, 0.8);
    } else if (x > 48) {
      w_ += 0.7 - std::min(0.1 + (x - 46) * 0.03, 0.7);
    }
  }

  // ---- B. The receiver's reach ------------------------------------------------------------
  void Reach() {
    b_ = longest_;
    const int long_ = Real(off_, receiver_).ReceivingLong;
    if (long_ >= 70) {
      b_ *= 1.2;
    } else if (long_ >= 50) {
      b_ *= 1.1;
    }
    // Tight coverage leaves the reach whole, loose coverage takes a fifth and any other depth a
    // tenth.
    if (Loose()) {
      b_ *= 0.8;
    } else if (!Tight()) {
      b_ *= 0.9;
    }
    if (defense_ == DefenseCallCode::kGoalLine) b_ *= 1.3;
    const int backs = t_.FormationDefensiveBacks.at(DefFormation());
    // Four to seven defensive backs cost 0.1 to 0.4 of the base; other counts cost nothing.
    if (backs >= 4 && backs <= 7) w_ -= 0.1 * (backs - 3);
    if (Hurt(off_, receiver_)) {
      w_ *= 0.9;
      b_ *= 0.7;
    }
    if (Hurt(off_, passer_)) w_ *= 0.9;
    // A receiver out of position costs a quarter of the base and leaves it at 9 or less: 13
    // becomes 9.75 and then 9, while 11 becomes 8.25.
    if (!SlotFits(&PassCodesRead::receiver, g_.BallCarrierSlot)) {
      w_ = std::min(w_ * 0.75, 9.0);
      b_ *= 0.7;
    }
    // Asked after the receiver's fit, so the selectors and InPosition are left describing the
    // quarterback slot. The answer is kept for Level, which makes the matching cuts.
    quarterbackOut_ = !SlotFits(&PassCodesRead::quarterback, kQuarterbackSlot);
  }

  // ---- C. The level L ---------------------------------------------------------------------
  void Level() {
    const double k = g_.PassLengthClass / 5.0;
    // A cover man who blitzes covers nobody, so his rating counts as 0 and the matchup term below
    // is at its largest.
    const double cv = Blitzes(cover_) ? 0 : s_.SlotRatings.at(def_).at(cover_).PassDefense * k;
    // The two weights mirror each other: in man coverage the single matchup counts 0.8 and the
    // whole unit 0.2, otherwise the reverse. In man, with unit 35, k 0.6 and cv 3, the level gains
    // 0.126 from the unit and 0.086 from the matchup.
    const double m = Man() ? 0.2 : 0.8;
    const double mm = Man() ? 0.8 : 0.2;
    const double base = quarterbackOut_ ? std::min(w_ * 0.75, 9.0) : w_;
    L_ = base + 0.09 * (42 - g_.OnFieldPassCoverage) * m + mm * (5 - cv) * 0.09 * k;
    if (g_.ProtectBall == "Y") L_ -= 3;
    M_ = quarterbackOut_ ? b_ * 0.7 : b_;
    // Without a longest reception to go by, the reach is built from the level as it stands here,
    // before the adjustments below: a level of 12 gives 18, and 35 gives 105, cut to 99.
    if (M_ <= 0) {
      M_ = L_ > 30 ? 3 * L_ : L_ > 20 ? 2.5 * L_ : L_ > 10 ? 1.5 * L_ : L_;
      M_ = std::min(M_, 99.0);
    }
    if (Is(PassCall::kScreen, PassCall::kShort)) {
      g_.EraLeague = LeagueOf(off_, receiver_);
      // Catches measured against the benchmark, which is at least 1 and so can divide. With 60
      // catches against 40, v is 1.5, and a short pass or screen gains 1.5 against a run call and
      // 3 against a run stuff or goal line call.
      const double v = Real(off_, receiver_).Receptions /
                       static_cast<double>(CatchBenchmark(t_, g_.EraLeague, ReceiverSeason()));
      if (defense_ == DefenseCallCode::kRun) {
        L_ += v;
      } else if (DefenseCalled(DefenseCallCode::kRunStuff, DefenseCallCode::kGoalLine)) {
        L_ += 2 * v;
      }
    }
    if (g_.DefenseStyle == "AGGRESSIVE") {
      L_ += 5;
    } else if (g_.DefenseStyle == "CONSERVATIVE") {
      L_ -= 1;
    }
    if (route_ == RouteCode::kShovel) {
      L_ -= 3;
    } else if (route_ == RouteCode::kQuick) {
      L_ -= 2;
    }
    // The attempts first: most passers have thirty, and their code is then not trimmed.
    if (Real(off_, passer_).PassAttempts < 30 && IsCode(OwnPosition(passer_), 'Q', 'B'))
      L_ = std::max(L_, 8.0);
    const int passing = s_.PassingOveruse.at(off_).at(passer_);
    if (passing == 1) {
      L_ -= 0.5;
    } else if (passing == 2) {
      L_ *= 0.85;
    } else if (passing == 3) {
      L_ *= 0.75;
    }
    // Overuse of the receiver shortens his reach from the first stage on, but lowers the level
    // only from the second.
    const int receiving = s_.ReceivingOveruse.at(off_).at(receiver_);
    if (receiving == 1) {
      M_ *= 0.8;
    } else if (receiving == 2) {
      L_ *= 0.9;
      M_ *= 0.7;
    } else if (receiving == 3) {
      L_ *= 0.7;
      M_ *= 0.6;
    }
    if (Is(PassCall::kWrPass, PassCall::kDoublePass)) L_ += 3;
    // This tests the code of the formation's slot, not the player's own; a slot out of range takes
    // the +0.5 branch.
    if (call_ == PassCall::kScreen) L_ += IsCode(SlotPosition(g_.BallCarrierSlot), 'R', 'B') ? -0.5 : 0.5;
    // The fake pays against a defence that expects the run and costs a little otherwise: a level
    // of 10 becomes 11 against a run call and 9.5 against a pass call.
    if (g_.PlayActionOption == "Y") {
      L_ *= defense_ == DefenseCallCode::kRun                                  ? 1.1
            : defense_ == DefenseCallCode::kRunStuff                           ? 1.2
            : DefenseCalled(DefenseCallCode::kPass, DefenseCallCode::kPrevent) ? 0.95
                                                                               : 0.98;
    }
    // A passer of 0 is replaced in the game by the man in the quarterback slot. Reading passer_
    // again makes the expected gain, the touchdown chance and the draw use that man's lines.
    if (g_.Passer == 0) g_.Passer = OffenseSlot(kQuarterbackSlot);
    passer_ = g_.Passer;
  }

  // ---- D. The expected gain ---------------------------------------------------------------
  void ExpectedGain() {
    const StatLine& real = Real(off_, receiver_);
    // A receiver without catches counts as 7 yards a catch. The figure is then put on a common
    // scale of 12.5: 14 yards in a season that averages 14 reads 12.5.
    double u = real.Receptions != 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 7;
    g_.EraYear = real.BaseYear == 0 ? 2007 : ReceiverSeason();
    g_.EraLeague = LeagueOf(off_, passer_);
    // A season outside the era table reads 2007, so the divisor always comes from a filled row.
    u = u * 12.5 / t_.EraYardsPerCompletion.Lookup(g_.EraLeague, g_.EraYear, 2007);
    // Written only when it changes (mostly the receiver's slot code the pass result left there).
    if (const std::string_view own = OwnPosition(OffenseSlot(g_.BallCarrierSlot));
        g_.CurrentOffensePosition != own)
      g_.CurrentOffensePosition = own;

    struct Row {
      PassCall call;
      double level, base, divisor, cap;
    };
    // g = level x L + (u - base) / divisor, then at most cap x u.
    static constexpr Row kRows[] = {
        {PassCall::kScreen, 0.55, 9, 10.5, 0.9},
        {PassCall::kShort, 0.71, 9, 5, 1.2},
        {PassCall::kLong, 2.4, 14.5, 1, 2.5},
        {PassCall::kFleaFlicker, 2.5, 14.5, 1, 3.5},
        {PassCall::kReverseFleaFlicker, 2.7, 14.5, 1, 2},
        {PassCall::kBomb, 4.1, 15, 0.75, 3.5},
        {PassCall::kHailMary, 4.2, 15, 0.75, 3.5},
        {PassCall::kSecondary, 0.65, 11, 6, 2},
    };
    // The row for calls not listed, the medium pass among them. With L 10 and u 12.5 it gives 11.5
    // - 0.17 = 11.33; the short row gives 7.1 + 0.7 = 7.8.
    Row row{PassCall::kOther, 1.15, 13, 3, 2};
    for (const Row& r : kRows) {
      if (r.call == call_) row = r;
    }
    double g = row.level * L_ + (u - row.base) / row.divisor;
    // The floor of 3 comes before the cap and can lose to it: with u at 3 the screen ends at 2.7.
    if (call_ == PassCall::kScreen) g = std::max(g, 3.0);
    if (call_ == PassCall::kMedium) {
      if (g_.YardsToGo > 14) {
        g += 2;
      } else if (g_.YardsToGo >= 13) {
        g += 1.5;
      } else if (g_.YardsToGo >= 11) {
        g += 1;
      }
    }
    g = std::min(g, row.cap * u);
    // Taken off after the cap, so rollout and shotgun cost their full 2.5 even when the cap was
    // reached.
    if (g_.RolloutOption == "Y") g -= 2.5;
    if (g_.ShotgunOption == "Y") g -= 2.5;

    double S = g;
    // Coverage depth works in opposite directions: a loose defence gives up the short pass and a
    // tight one is beaten deep.
    if (Is(PassCall::kScreen, PassCall::kShort)) {
      S += Tight() ? -2 : Loose() ? 3 : 0;
    } else if (call_ == PassCall::kLong) {
      S += Tight() ? 3 : Loose() ? -1 : 0;
    } else if (call_ == PassCall::kBomb) {
      S += Tight() ? 5 : Loose() ? -1 : 0;
    }
    double U = S;
    if (DefenseCalled(DefenseCallCode::kPass, DefenseCallCode::kPrevent)) {
      U -= 1;
    } else if (defense_ == DefenseCallCode::kGoalLine) {
      U += 5;
    } else if (defense_ == DefenseCallCode::kRun) {
      U += 2;
    } else if (defense_ == DefenseCallCode::kRunStuff) {
      U += 3;
    }
    double V = U;
    if (call_ == PassCall::kScreen && g_.KeyedPlayer == receiver_) V -= 1;
    // With the receiver doubled twice and one other man doubled once the gain changes by -4 + 1 =
    // -3.
    V += -2 * DoubledCount(true) + DoubledCount(false);
    if (g_.KeyedPlayer > 0 && Is(PassCall::kShort, PassCall::kMedium, PassCall::kPass)) V += 2;
    const double W = OnRoute(RouteCode::kOut, RouteCode::kCross, RouteCode::kPost) ? V * 0.95 : V;
    Y_ = W;
    const bool inside = OnRoute(RouteCode::kSlant, RouteCode::kCross);
    const bool outside = OnRoute(RouteCode::kOut, RouteCode::kFly, RouteCode::kFlat);
    // The spread favours the routes that run against it. The inside and outside sets share no
    // route, so at most one factor applies: from 10, with the spread OUT, a slant gives 11.5 and a
    // fly 8.5.
    if (g_.PassSpread == "OUT") {
      if (inside) Y_ = W * 1.15;
      if (outside) Y_ = W * 0.85;
    } else if (g_.PassSpread == "IN") {
      if (inside) Y_ = W * 0.85;
      if (outside) Y_ = W * 1.15;
    }
    for (int n = DoubledCount(true); n > 0; --n) M_ *= 0.8;
  }

  // ---- E. The touchdown chance T ----------------------------------------------------------
  void TouchdownChance() {
    const StatLine& passer = Real(off_, passer_);
    const StatLine& receiver = Real(off_, receiver_);
    const int ytg = g_.YardsToGoal;
    // Touchdowns per hundred completions, or 1 for a passer without completions. From here T_ is a
    // percentage that may pass 100, which the draw treats as certain.
    T_ = passer.Completions != 0 ? static_cast<double>(passer.PassTouchdowns) / passer.Completions * 100 : 1;
    if (g_.PassCompletionRate > 0) T_ /= g_.PassCompletionRate;
    T_ *= 1.35;
    if (ReceiverSeason() <= 1975) {
      T_ *= 1.3;
      if (ytg <= 30) T_ *= 1.3;
    }
    // The receiver's own code, read once for the half dozen tests of the step.
    const std::string_view own = OwnPosition(receiver_);
    const bool back = IsCode(own, 'R', 'B'), wide = IsCode(own, 'W', 'R'), tight = IsCode(own, 'T', 'E');
    double t = 0.07;
    if (back) {
      T_ *= 0.75;
      t = 0.02;
    } else if (wide) {
      T_ *= 0.8;
      t = 0.08;
    } else if (tight) {
      T_ *= 1.4;
      t = 0.09;
    }
    // The receiver's touchdowns per catch against the usual share t of his position, held to
    // 0.25..3. A wide receiver with 8 on 80 catches gets 0.1 / 0.08 = 1.25; without catches it is
    // 0.25.
    double f = receiver.Receptions != 0
                   ? std::clamp(static_cast<double>(receiver.ReceivingTouchdowns) / receiver.Receptions / t,
                                0.25, 3.0)
                   : 0.25;
    const std::string& kind = Team(off_).TeamKind;
    // Team kinds P and C move the factor halfway to 1: 1.25 becomes 1.125, and 0.25 becomes 0.625.
    if (IsLetter(kind, 'P') || IsLetter(kind, 'C')) f = (f + 1) / 2;
    T_ *= f;
    if (call_ == PassCall::kScreen) T_ *= 0.3;
    if (call_ == PassCall::kShort) T_ *= 0.7;
    if (call_ == PassCall::kMedium) T_ *= 1.3;
    if (call_ == PassCall::kLong) T_ *= 2.5;
    if (call_ == PassCall::kBomb) T_ *= 3.5;
    // Near the goal the tight end gains and the wide receiver loses. From 4 yards out the tight
    // end gets 1.3 x 1.3 x 5 = 8.45, the wide receiver 0.7.
    if (tight) {
      T_ *= 1.3;
      if (ytg <= 10) T_ *= 1 + 0.05 * (10 - ytg);
      if (ytg <= 5) T_ *= 5;
    } else if (wide && ytg <= 10) {
      T_ *= 1 - 0.05 * (10 - ytg);
    }
    if (call_ == PassCall::kSecondary) {
      if (ytg > 30) {
        T_ *= 0.1;
      } else if (ytg >= 16) {
        T_ *= 0.3;
      }
    }
    // Field position is the strongest factor: it is below 1 from 20 yards out and beyond, and
    // rises in steps to 40 inside the 5.
    T_ *= ytg >= 60   ? 0.1
          : ytg >= 50 ? 0.2
          : ytg >= 40 ? 0.3
          : ytg >= 30 ? 0.4
          : ytg >= 20 ? 0.6
          : ytg >= 15 ? 3
          : ytg >= 10 ? 5
          : ytg >= 5  ? 22
                      : 40;
    struct RouteFactor {
      RouteCode route;
      double factor;
    };
    static constexpr RouteFactor kRoutes[] = {{RouteCode::kFlat, 0.6},  {RouteCode::kCross, 1.05},
                                              {RouteCode::kHitch, 0.5}, {RouteCode::kOut, 0.8},
                                              {RouteCode::kSlant, 1.2}, {RouteCode::kPost, 0.9},
                                              {RouteCode::kFly, 1.1},   {RouteCode::kLadder, 1.5}};
    for (const RouteFactor& r : kRoutes) {
      if (r.route == route_) T_ *= r.factor;
    }
    const int linemen = t_.FormationLinemen.at(DefFormation());
    if (linemen == 5) {
      T_ *= 1.2;
      Y_ *= 1.1;
    } else if (linemen == 6) {
      T_ *= 1.4;
      Y_ *= 1.15;
    }
    // Doubling the receiver leaves a quarter of the chance for each entry; doubling somebody else
    // adds a quarter.
    for (int n = DoubledCount(true); n > 0; --n) T_ *= 0.25;
    for (int n = DoubledCount(false); n > 0; --n) T_ *= 1.25;
    if (g_.KeyedPlayer > 0 && Is(PassCall::kShort, PassCall::kMedium, PassCall::kPass)) T_ *= 1.25;
    if (g_.DefenseStyle == "AGGRESSIVE") T_ *= 1.2;
    if (g_.DefenseStyle == "CONSERVATIVE") T_ *= 0.8;
    // A unit rating of 30 is neutral and each point moves the chance by 2%: 35 gives 0.9, 25 gives
    // 1.1.
    T_ *= 1 - 0.02 * (s_.lineups.Units.DefenseVsPass.at(def_).at(DefFormation()) - 30);
    if (Is(PassCall::kFleaFlicker, PassCall::kReverseFleaFlicker)) {
      Y_ *= DefenseCalled(DefenseCallCode::kRun, DefenseCallCode::kRunStuff)   ? 1.28
            : DefenseCalled(DefenseCallCode::kPass, DefenseCallCode::kPrevent) ? 0.81
                                                                               : 0.9;
    }
    if (back) {
      for (int k = 1; k <= 2; ++k) {
        if (g_.SplitWideBackFlag[k] == 1 && g_.SplitWideBackPlayer[k] == receiver_) Y_ *= 1.1;
      }
    }
    if (g_.SpecialFormation == 2 || g_.SpecialFormation == 3) {
      T_ *= 0.5;
      Y_ *= 0.9;
    }
    Blitz();
    // The blitz gains are cut to the field, but the goal line and run stuff additions come after
    // the cut and may pass the goal. From the 8, a gain of 6 against a goal line call becomes 16,
    // which makes the score certain below if the reach allows it.
    Y_ = std::min(Y_, static_cast<double>(ytg));
    if (defense_ == DefenseCallCode::kGoalLine) Y_ += 10;
    if (defense_ == DefenseCallCode::kRunStuff) Y_ += 1;
    if (Man()) T_ *= 1.2;
    if (Tight()) T_ *= 1.2;
    if (Loose()) T_ *= 0.8;
    // Replaces everything worked out so far for a secondary receiver; the reach tests below can
    // still make it 100 or 0.
    if (call_ == PassCall::kSecondary) T_ = 1;

    // From here on M_ never exceeds the yards to the goal, so M_ < ytg means that the reach ends
    // short of it.
    M_ = std::min(M_, static_cast<double>(ytg));
    if (ytg <= M_ + 1) {
      if ((call_ == PassCall::kBomb && ytg <= 25) || (call_ == PassCall::kLong && ytg <= 15) ||
          (call_ == PassCall::kMedium && ytg <= 5)) {
        T_ = 100;
      }
      if (Y_ >= ytg) T_ = 100;
    }
    if (receiver.ReceivingLong >= ytg) T_ += 0.5;
    // Comes after the certain scores because it must overrule them. From the 10 with a reach of
    // 9.5 the chance falls from 100 to 0, and the next line pulls the reach back to 9.
    if (M_ < ytg) T_ = 0;
    if (T_ == 0 && M_ + 1 >= ytg) M_ = 0.9 * ytg;

    const bool deep = Is(PassCall::kBomb, PassCall::kHailMary, PassCall::kFleaFlicker);
    if (deep) Y_ = std::max(Y_, 35.0);
    if (call_ == PassCall::kLong) {
      Y_ = std::max(Y_, 20.0);
      if (receiver.ReceivingLong < 20) Y_ = std::min(Y_, 20.0);
    }
    if (deep && receiver.ReceivingLong < 30) Y_ = std::min(Y_, 0.8 * receiver.ReceivingLong);
    // The reach has the last word over the floors of 35 and 20, so a deep call close to the goal
    // cannot promise more than the field holds.
    Y_ = std::min(Y_, M_);
    if (Estimate() && Is(PassCall::kShort, PassCall::kMedium) && g_.PassRoute.empty()) Y_ -= 0.2;
    // Set last, so that a short reach does not zero it. Draw still holds the gain to M_.
    if (route_ == RouteCode::kFade) T_ = 100;
  }

  // The 0.5 yards for each blitzer are added before the multiplications and grow with them. If the
  // cover man blitzes, 10 yards become 15.5, and 19.4 in man coverage. Corner and safety factors
  // multiply: both together give a medium pass 1.56.
  void Blitz() {
    const int n = g_.BlitzerCount;
    if (n > 0) {
      T_ *= 1 + 0.05 * n;
      for (int slot = 4; slot <= 11; ++slot) {
        const int p = DefenseSlot(slot);
        if (Blitzes(p) && IsOneOf(Trim(Player(def_, p).DefensePosition), {"DB", "S", "CB"})) T_ *= 1.2;
      }
      Y_ += 0.5 * n;
    }
    if (Blitzes(cover_)) {
      T_ *= 1.5;
      Y_ = 1.25 * Y_ + 3;
      if (Man()) Y_ *= 1.25;
    }
    const bool corner = g_.CornerBlitzing == "Y";
    const bool safety = g_.SafetyBlitzing == "Y";
    if (call_ == PassCall::kMedium) {
      if (corner) Y_ *= 1.2;
      if (safety) Y_ *= 1.3;
    } else if (Is(PassCall::kLong, PassCall::kBomb)) {
      if (corner) Y_ *= 1.3;
      if (safety) Y_ *= 1.4;
    }
  }

  // ---- F. The draw ------------------------------------------------------------------------
  int32_t Draw() {
    const TeamRecord& offense = Team(off_);
    const TeamRecord& defense = Team(def_);
    const StatLine& passerReal = Real(off_, passer_);
    const StatLine& passerLeague = LeagueSeason(off_, passer_);
    const int ytg = g_.YardsToGoal;
    const int record = offense.Won + offense.Lost;

    // Parity: a side that has outscored its opponents gains a little more. Its games reach
    // RollDice(5), then its passer's attempts exceed RollDice(20) + 20 (each die rolled only where
    // its roll can change the answer, ReachesRoll).
    if (ReachesRoll(c_.dice, record, 5, 0) && ReachesRoll(c_.dice, passerLeague.PassAttempts, 20, 21)) {
      // The record is at least 1 here, because 0 fails the first test without a roll, so the
      // division holds.
      const double p = static_cast<double>(offense.OwnPoints - offense.OppPoints) / record;
      // A margin of +10 a game passes on 10 of 21 rolls. When it fails, the second die is drawn
      // even though a positive margin cannot pass that test.
      if (p >= Roll(21)) {
        Y_ *= 1.05;
      } else if (p <= -Roll(21)) {
        Y_ *= 0.95;
      }
    }
    if (g_.Quarter < 1) g_.Quarter = 1;
    const int lead = g_.Score.at(off_) - g_.Score.at(def_);
    if (((lead > 20 && g_.Quarter > 3) || (lead > 25 && g_.Quarter > 1)) && Y_ > 5) {
      Y_ *= 0.9;
      if (ytg > 20) T_ *= 0.25;
    }
    // Stored again because a large lead may have cut it; the game then holds the chance that is
    // rolled against.
    g_.PassTouchdownChance = T_;

    if (Y_ > 7 && Y_ < 40) {
      Y_ += g_.PassYardageCorrection;
      // The games' die and the two uniform draws are read only for a passer with completions in
      // both seasons.
      if (passerReal.Completions > 0 && passerLeague.Completions > 0) {
        // Both uniform draws are made whatever the games' test says, so its answer does not shift
        // the draws that follow.
        const bool paced = ReachesRoll(c_.dice, s_.GamesPlayed.at(off_), 3, 0);
        const double z1 = Rnd();
        const double z2 = Rnd();
        // The product z1 * z2 makes the correction likelier as the league season fills up. With
        // 100 completions against 300 real ones it must be below a third.
        if (paced && offense.SeasonYear == defense.SeasonYear && !IsLetter(offense.TeamKind, 'D') &&
            !IsLetter(defense.TeamKind, 'D') && passerLeague.Completions > z1 * z2 * passerReal.Completions) {
          const double realAverage = static_cast<double>(passerReal.PassYards) / passerReal.PassAttempts;
          const double leagueAverage =
              static_cast<double>(passerLeague.PassYards) / passerLeague.PassAttempts;
          // Pulls the league average towards the real one: 7.5 real against 7 played adds 0.75,
          // and never more than a yard either way.
          Y_ += std::clamp((realAverage - leagueAverage) * 1.5, -1.0, 1.0);
        }
      }
      const double rPassAve = s_.SlotHistoryRates.at(def_).rPassAve;
      // A defence with two games or fewer is never corrected and one with five or more always
      // passes the test; the die decides for three and four. The added 1.0 keeps the divisor above
      // zero before any completion.
      if (rPassAve != 0 && ReachesRoll(c_.dice, s_.GamesPlayed.at(def_), 3, 2)) {
        Y_ += std::clamp((rPassAve - defense.OppPassYards / (defense.OppCompletions + 1.0)) * 1.3, -3.0, 3.0);
      }
    }

    double h = 0;
    if (100 - T_ >= 1) {
      // The mean gain of passes that do not score, chosen so that scores and the rest together
      // average Y_. With Y_ 12, T_ 5 and 40 to go it is (1200 - 200) / 95 = 10.5. A high chance
      // can push it down to or below zero, where the floor by call takes over.
      h = (100 * Y_ - T_ * ytg) / (100 - T_);
      const double floor = Is(PassCall::kBomb, PassCall::kHailMary, PassCall::kFleaFlicker) ? 30
                           : call_ == PassCall::kLong                                       ? 20
                           : call_ == PassCall::kShort                                      ? 4
                           : call_ == PassCall::kScreen                                     ? 1
                           : call_ == PassCall::kMedium                                     ? 9
                                                                                            : 7;
      h = std::max(h, floor);
    }

    double v = 0;
    char callAndRoute[2 * ShortText::kCapacity + 1];
    if (Roll(100) <= RoundHalfEven(T_)) {
      v = ytg;
    } else {
      double l = M_ >= ytg ? ytg - 1 : M_;
      // Cut now and then below a far reach: no roll of RollDice(30) + 50 is below 51 yards.
      if (l > 51) {
        // Both dice are drawn before the test. With a reach of 60 the cut needs a roll of 1..9 on
        // the first and 1 or 2 on the second, 6 times in 100.
        const int far = Roll(30);
        const int often = Roll(10);
        if (l > far + 50 && often < 3) l -= Roll(20);
      }
      // One pass in twenty spreads evenly from h towards the reach; the rest stay within 6 yards
      // of a point slightly below h to offset part of that tail. With h 10 and l 49 the tail runs
      // from 10 to 48 and the others centre on 9.5.
      if (Roll(20) == 1) {
        v = h + Rnd() * (l - 1 - h);
      } else {
        const double z1 = Rnd();
        const double z2 = Rnd();
        v = h - 0.25 * (l - 1 - h) / 19 + z1 * 6 - z2 * 6;
      }
      // Widens the spread without moving the mean: a quarter of the draws gain 6 on average, three
      // quarters lose 2.
      if (IsOneOf(CallAndRoute(callAndRoute), {"SCREEN", "SHORT FLAT", "MEDIUM LADDER", "SHORT SHOVEL"})) {
        if (Roll(4) == 1) {
          v += Rnd() * 12;
        } else {
          v -= Rnd() * 4;
        }
      }
      v = std::min(v, M_ - 1);
      if (v >= ytg) v = ytg - Roll(3);
    }

    // Old-time scoring: a reach of RollDice(12) yards in a season up to RollDice(10) + 1926, rolled
    // only when some roll of both can score.
    if (ytg <= 12 && offense.SeasonYear <= 1936) {
      // The three dice are drawn together before any is tested. In 1930 from the 6 the score needs
      // 1 in 2, 7 in 12 and 7 in 10, about one pass in five.
      const int once = Roll(2);
      const int reach = Roll(12);
      const int decade = Roll(10);
      if (once == 1 && reach >= ytg && decade + 1926 >= offense.SeasonYear) v = ytg;
    }
    // A gain that ends one to four yards short of the first down is moved to the marker or one
    // yard past it.
    if (offense.SeasonYear == 1965) {
      const int32_t shortOf = VbInt(v - g_.YardsToGo);
      if (shortOf >= -4 && shortOf <= -1) v = g_.YardsToGo + Roll(2) - 1;
    }
    // The die is drawn only once the first two conditions hold. With 8 to go, tight coverage pulls
    // a gain of 9 back to 6 or 7, and loose coverage turns 4, or anything longer, into 9 or 10.
    if (call_ == PassCall::kShort && ytg > v + 5 && Roll(2) == 1) {
      if (Tight()) {
        if (v >= g_.YardsToGo && g_.YardsToGo > v - 2) v = g_.YardsToGo - Roll(2);
      } else if (Loose()) {
        if (v + 5 >= g_.YardsToGo) v = g_.YardsToGo + Roll(2);
      }
    }

    // Runs after the first-down steps and before the cut to the reach, so a floor can carry a pass
    // to the goal. A medium pass from the 6 with a reach of 6 is raised to 7, cut to 6 and scores,
    // even if the touchdown roll failed.
    Floors(v);

    if (route_ == RouteCode::kFade) v = 99;
    v = std::min(v, M_);
    // A deflected ball ignores all the work above. The rolls are held in separate variables
    // because C++ does not fix the order in which the operands of one expression are evaluated.
    // The results run from -8 to 14 and from -9 to 9, apart from the rare long ones.
    if (call_ == PassCall::kDeflectLong) {
      const int a = Roll(10);
      const int b = Roll(5);
      const int c = Roll(10);
      v = a + b - c;
      if (Roll(1000) == 1) v = Roll(100);
    } else if (call_ == PassCall::kDeflectQuarterback) {
      const int a = Roll(10);
      const int b = Roll(10);
      v = a - b;
      if (Roll(50) == 1) v = Roll(100);
    }
    if (ytg - v >= 100) v = 0;
    if (ytg > 90 && v < 0) v = 0;
    // Repeated because the deflections have replaced the gain since the last cut.
    v = std::min(v, M_);

    // The random fraction rounds up in proportion: 6.3 becomes 7 about three times in ten, which
    // keeps the average.
    int32_t yards = VbInt(v + Rnd());
    bool scored = false;
    if (yards >= ytg) {
      yards = ytg;
      // A suppressed touchdown still stops the gain at the goal but leaves the mark alone.
      scored = g_.SuppressTouchdown != "Y";
      if (scored) g_.Touchdown = "Y";
    }
    if (ytg - yards > 99) yards = ytg - 100;
    if (scored) yards = std::max(yards, 1);

    // Drawn for every call, not just the long pass, so the stream does not depend on the call
    // here.
    const bool ladder = Roll(200) == 1;
    if (call_ == PassCall::kLong && ladder) {
      g_.PlayCall = "MEDIUM";
      g_.PassRoute = "LADDER";
      Classify();
      // The ladder man comes from slots 1 to 4, or from slot 5 when that would be the receiver
      // himself. The yards already drawn stay as they are.
      g_.SlotIndex = Roll(4);
      g_.LadderReceiver = OffenseSlot(g_.SlotIndex);
      if (g_.LadderReceiver == receiver_) g_.LadderReceiver = OffenseSlot(5);
    }
    // A receiver who is also flagged to block gains only -2..4 yards half of the time. The die is
    // drawn for slot 0 too, but the flags are read only from slot 1.
    if (g_.BallCarrierSlot < 6) {
      const int stayed = Roll(2);
      if (g_.BallCarrierSlot >= 1 && g_.PassBlockFlags[g_.BallCarrierSlot] == 1 && stayed == 1) {
        const int a = Roll(5);
        yards = a - Roll(3);
      }
    }
    yards = std::max(yards, -3);
    if (yards > 49 && c_.tallies != nullptr) ++c_.tallies->Reception50PlusTally;
    g_.TempInteger = yards;
    return yards;
  }

  // The call and the route joined by a space, without the spaces at either end, written into
  // `buffer` (two texts and the space): no string is built for the one compare.
  std::string_view CallAndRoute(char (&buffer)[2 * ShortText::kCapacity + 1]) const {
    // The returned view points into the caller's buffer and lasts no longer than it. Without a
    // route the trailing space is trimmed, so a plain screen compares equal to SCREEN.
    const ShortText& call = Call();
    const ShortText& route = g_.PassRoute;
    std::copy(call.begin(), call.end(), buffer);
    buffer[call.size()] = ' ';
    std::copy(route.begin(), route.end(), buffer + call.size() + 1);
    return Trim(std::string_view(buffer, call.size() + 1 + route.size()));
  }

  // Floors of the drawn gain by call.
  void Floors(double& v) {
    const int ytg = g_.YardsToGoal;
    if (call_ == PassCall::kShort) {
      v = std::max(v, 0.0);
      if (OnRoute(RouteCode::kSlant, RouteCode::kCross, RouteCode::kHitch) && v < 3) v = Roll(2) + 2;
    } else if (call_ == PassCall::kLong) {
      if (v < 20) {
        // The first roll is named to fix its place in the stream. A long pass below 20 lands on
        // 18..22, so the floor is a little soft; the bomb does the same around 30.
        const int up = Roll(3);
        v = 20 + up - Roll(3);
      }
    } else if (call_ == PassCall::kBomb) {
      if (v < 30) {
        const int up = Roll(3);
        v = 30 + up - Roll(3);
      }
    } else if (call_ == PassCall::kHailMary) {
      if (v < 40) v = 40 + Roll(10);
    } else if (call_ == PassCall::kScreen) {
      // Goes by the receiver's own position; a running back can still lose yards on a screen.
      if (IsOneOf(OwnPosition(receiver_), {"WR", "TE-WR", "RB-WR", "TE"})) v = std::max(v, 1.0);
    } else if (call_ == PassCall::kMedium) {
      v = std::max(v, 7.0);
    } else if (Is(PassCall::kFakePass, PassCall::kFakePassHolder)) {
      // A ceiling instead of a floor: these fakes stop 1 to 5 yards short of the goal.
      if (v >= ytg) v = ytg - Roll(5);
    } else {
      v = std::max(v, 5.0);
    }
  }

  FormulaContext& c_;
  Game& g_;
  TeamSlots& s_;
  const Tables& t_;
  int off_;
  int def_;
  int passer_;
  int receiver_;
  int cover_ = 0;
  double average_;
  double longest_;
  bool quarterbackOut_ = false;
  // The running figures in the order they arise: passer's base, receiver's reach, level, longest
  // gain, expected gain and touchdown chance in percent.
  double w_ = 0, b_ = 0, L_ = 0, M_ = 0, Y_ = 0, T_ = 0;
  PassCall call_ = PassCall::kOther;
  RouteCode route_ = RouteCode::kOther;
  CoverageCode coverage_ = CoverageCode::kOther;
  DepthCode depth_ = DepthCode::kOther;
  DefenseCallCode defense_ = DefenseCallCode::kOther;
};

}  // namespace

// Out of line: the display's odds step calls it through a pointer the compiler can see, and folding
// it in there measured slower.
[[gnu::noinline]] int32_t PassYardageFormula(FormulaContext& c, double passAverage, double receiverLongest) {
  return PassYardage(c, passAverage, receiverLongest).Run();
}

}  // namespace huddle
