/*
 * Turns a called pass into chances of completion, interception, sack, quarterback run and
 * dump-off, then draws one outcome from them. Run fixes the order: the passer's real season gives
 * the starting rates; the call, coverage, era, receiver, pass rush and game situation adjust them
 * in turn; limits and display figures follow, and a real play ends with the draw. The steps share
 * the running rates as members and both multiply and add to them, so moving a step changes the
 * result. An estimate goes through the same steps but stops before the draw and returns an empty
 * text. The call and codes are compared as small enums, which must be classified again whenever
 * their texts are rewritten. A completion leaves its codes and position fits in the context for
 * the yardage.
 */
#include "engine/pass_result.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/settled_tests.h"
#include "engine/coin_toss.h"
#include "engine/kicking.h"
#include "engine/pass_codes.h"
#include "engine/player_rows.h"
#include "engine/presnap.h"
#include "engine/skill_codes.h"
#include "engine/slot_fit.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/position_code_key.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// A season outside 1920..2100 reads 2006 in the passer's era look-ups. The season it gives is
// always one the era table holds, so those look-ups read the table directly.
int PasserSeason(int year) {
  return year < 1920 || year > 2100 ? 2006 : year;
}

// The season an era look-up of the receiver's league and season reads when the table does not
// hold his (the era statistics' own fallback, EraValue's).
constexpr int kOwnEraFallbackYear = 2007;

// Everything one evaluation reads, gathered once.
class PassResult {
 public:
  // The rates and the call are references to the caller's objects: Run fills the rates at its end,
  // and the display saves and restores the call around its yardage. The yardage function may be
  // null; the display then skips the expected yards of a catch.
  PassResult(FormulaContext& c, PassRates& rates, ShortText& call, PassYardageFn yardage)
      : c_(c), g_(c.game), rates_(rates), call_(call), yardage_(yardage) {}

  ShortText Run();

 private:
  int32_t Roll(int32_t n) { return RollDice(c_.dice, n); }
  template <class Value>
  bool Reaches(Value value, int32_t n, int32_t add) {
    // The test is value >= RollDice(n) + add. "More than RollDice(20) + 20" is therefore written
    // with an add of 21.
    return ReachesRoll(c_.dice, value, n, add);
  }
  const StatLine& Real(int side, int p) const { return RealLine(c_.slots, side, p); }
  const StatLine& League(int side, int p) const { return LeagueLine(c_.slots, side, p); }
  const StatLine& ThisGame(int side, int p) const { return GameLine(c_.slots, side, p); }
  const PlayerRecord& Player(int side, int p) const { return c_.slots.SlotPlayers.at(side).at(p); }
  const PlayerRatings& Ratings(int side, int p) const { return c_.slots.SlotRatings.at(side).at(p); }
  // The passer's, the receiver's and the covering man's lines and ratings, bound when the formula
  // has settled who they are (BindPlayers, engine/player_rows.h).
  const StatLine& PasserReal() const { return passerReal_ != nullptr ? *passerReal_ : Real(off_, passer_); }
  const StatLine& ReceiverReal() const {
    return receiverReal_ != nullptr ? *receiverReal_ : Real(off_, receiver_);
  }
  const StatLine& CoverReal() const { return coverReal_ != nullptr ? *coverReal_ : Real(def_, cover_); }
  // Without a bound row this goes through Ratings, whose at() throws std::out_of_range for a side
  // or player outside the table.
  const PlayerRatings& ReceiverRatings() const {
    return receiverRatings_ != nullptr ? *receiverRatings_ : Ratings(off_, receiver_);
  }
  const PlayerRatings& CoverRatings() const {
    return coverRatings_ != nullptr ? *coverRatings_ : Ratings(def_, cover_);
  }
  // Run calls this once, after passer_, receiver_ and cover_ are set. The pointers go into the
  // slots' own tables, so a later step must neither change these three men nor resize the tables
  // without binding again.
  void BindPlayers() {
    const auto& real = c_.slots.SlotStats[kRealStats];
    passerReal_ = RowOrNull(real, off_, passer_);
    receiverReal_ = RowOrNull(real, off_, receiver_);
    coverReal_ = RowOrNull(real, def_, cover_);
    receiverRatings_ = RowOrNull(c_.slots.SlotRatings, off_, receiver_);
    coverRatings_ = RowOrNull(c_.slots.SlotRatings, def_, cover_);
  }
  // The two sides' team records, looked up when the formula starts (the sides do not change).
  const TeamRecord& OffenseTeam() const { return *offenseTeam_; }
  const TeamRecord& DefenseTeam() const { return *defenseTeam_; }
  int OffenseSlot(int slot) const { return offenseSlots_->at(slot); }
  int DefenseSlot(int slot) const { return defenseSlots_->at(slot); }
  int Formation() const { return formation_; }
  int DefFormation() const { return defFormation_; }
  // The two formations on the field and their lineup slots, looked up when the formula starts and
  // again after each step that may set the formations (an estimate's pre-snap set-up, the
  // display's yardage): the steps read them some forty times a pass.
  void BindFormations() {
    // A formation number outside its range is pulled to the nearest valid one, so the tables
    // indexed by formation_ and defFormation_ find an entry. Steps that read g_.OffenseFormation
    // or g_.DefenseFormation directly still see the raw number.
    formation_ = std::clamp(g_.OffenseFormation, 1, kOffenseFormations);
    defFormation_ = std::clamp(g_.DefenseFormation, 1, kDefenseFormations);
    offenseSlots_ = &c_.slots.lineups.OffenseLineup.at(off_).at(formation_);
    defenseSlots_ = &c_.slots.lineups.DefenseLineup.at(def_).at(defFormation_);
  }
  // The injury mark is read from the real-season line, not from today's game line; a sidelined
  // player counts as hurt too.
  bool Hurt(int side, int p) const {
    return Real(side, p).GameInjury != 0 || c_.slots.lineups.Sidelined.at(side).at(p) != 0;
  }
  // Player 0, an empty slot, and numbers from 76 up count as not blitzing and are not looked up.
  bool Blitzes(int p) const { return p > 0 && p < 76 && g_.BlitzFlag.at(p) == 1; }
  bool Tight() const { return depth_ == DepthCode::kTight; }
  bool Loose() const { return depth_ == DepthCode::kLoose; }
  template <class... Kinds>
  bool CallIn(Kinds... kinds) const {
    return ((kind_ == kinds) || ...);
  }
  template <class... Kinds>
  bool RouteIn(Kinds... kinds) const {
    return ((route_ == kinds) || ...);
  }
  void ClassifyCall() { kind_ = ClassifyPassCall(call_); }
  void ClassifyCodes();
  bool Doubled(int p) const {
    for (int k = 1; k <= 5; ++k) {
      // A zero is an unused place in the list, so it must not match a receiver number of 0.
      if (g_.DoubledReceivers[k] != 0 && g_.DoubledReceivers[k] == p) return true;
    }
    return false;
  }
  // This asks who stands in the quarterback slot, not what position he is listed at: a back lined
  // up there passes as the quarterback.
  bool QuarterbackPasses() const { return OffenseSlot(kQuarterbackSlot) == passer_; }
  // Views into the roster and the formation table, which no step of the formula changes; a code
  // trimmed as TrimmedCode does it, Trim's answer without a search.
  std::string_view SlotPosition(int slot) const {
    // Outside slots 1 to 11 the position is empty, which matches none of the position tests.
    if (slot < 1 || slot > 11) return {};
    return TrimmedCode(c_.tables.OffenseSlotPositions.at(slot).at(Formation()));
  }
  // The receiver's slot role: "BACK"/"SLOT" for a back, "NORMAL"/"WIDE" for a tight end.
  bool SplitWideBack() const {
    for (int k = 1; k <= 2; ++k) {
      // Flag and player are read as a pair under the same index: a player number left in a place
      // whose flag is not 1 does not count.
      if (g_.SplitWideBackFlag[k] == 1 && g_.SplitWideBackPlayer[k] == receiver_) return true;
    }
    return false;
  }
  bool SplitWideTightEnd() const {
    for (int k = 1; k <= 2; ++k) {
      if (g_.SplitWideTightEndFlag[k] == 1 && g_.SplitWideTightEndPlayer[k] == receiver_) return true;
    }
    return false;
  }

  void LoadPasser();            // 1-10
  void CallAndField();          // 11-13
  void DoublesAndCoverage();    // 14-17
  void Era();                   // 18-21
  void FormationAndReceiver();  // 22-29
  void InterceptionScale();     // 30-31
  void SackShare();             // 32-44
  void Situation();             // 45-79
  uint32_t SackTestSlots(const FormationSlots& defenders, const SlotPlayerArray<StatLine>& gameLines,
                         const SlotPlayerArray<StatLine>& leagueLines, size_t lines);
  void Blitz();                 // 74
  void FloorsAndRecord();       // 80-83
  void OddsDisplay();           // 84-93
  ShortText Draw();             // 94
  // What the yardage of a completion reads again. Kept out of Run, whose draws it would push out
  // of line.
  [[gnu::noinline]] void HandOver() {
    // The codes are those of the texts as they are now: no step after their classification
    // writes the texts but the display's yardage, after which they are classified again.
    c_.passRead.emplace(PassCodesRead{call_, g_.PassRoute, g_.CoverageType, g_.CoverageDepth, g_.DefenseCall,
                                      kind_, route_, coverage_, depth_, defense_, off_, platoon_, receiverFit_,
                                      quarterbackFit_});
  }

  FormulaContext& c_;
  Game& g_;
  PassRates& rates_;
  ShortText& call_;
  PassYardageFn yardage_;
  int off_ = 1;
  int def_ = 2;
  const TeamRecord* offenseTeam_ = nullptr;
  const TeamRecord* defenseTeam_ = nullptr;
  int formation_ = 1;
  int defFormation_ = 1;
  const FormationSlots* offenseSlots_ = nullptr;
  const FormationSlots* defenseSlots_ = nullptr;
  int passer_ = 0;
  int receiver_ = 0;
  int cover_ = 0;
  const StatLine* passerReal_ = nullptr;
  const StatLine* receiverReal_ = nullptr;
  const StatLine* coverReal_ = nullptr;
  const PlayerRatings* receiverRatings_ = nullptr;
  const PlayerRatings* coverRatings_ = nullptr;
  // An estimate counts no trick play and draws no outcome, but its pre-snap set-up is given the
  // dice and its blitz step can still roll them.
  bool estimate_ = false;
  bool inGame_ = false;
  // In order: attempts, then the rates of completion, interception, sack, quarterback run and
  // dump-off. LoadPasser fills the first five as season counts and turns all but the attempts into
  // shares per attempt; CallAndField sets d_. c0_ and i0_ keep the passer's starting rates. Draw
  // finally stretches s_, r_ and d_ into widths on its number line.
  double n_ = 0, c_rate_ = 0, i_ = 0, s_ = 0, r_ = 0, d_ = 0, c0_ = 0, i0_ = 0;
  // The part of the completion rate that came from the receiver's rating under team kind 'P'. Draw
  // takes half of it back when the rate lies between 0.2 and 0.8.
  double ratingBonus_ = 0;
  double T_ = 0;  // touchdown odds of the display
  // The call and the play's codes as the steps read them, classified once (see Run).
  PassCall kind_ = PassCall::kOther;
  RouteCode route_ = RouteCode::kOther;
  CoverageCode coverage_ = CoverageCode::kOther;
  DepthCode depth_ = DepthCode::kOther;
  DefenseCallCode defense_ = DefenseCallCode::kOther;
  // Stays empty when the receiver is in none of slots 1 to 5; the slot role tables then leave the
  // rate alone.
  std::string_view receiverSlotPosition_;
  // The fits of the situation step, for the yardage of a completion.
  PassCodesRead::Fit receiverFit_, quarterbackFit_;
  int platoon_ = 0;
};

void PassResult::ClassifyCodes() {
  route_ = ClassifyRoute(g_.PassRoute);
  coverage_ = ClassifyCoverage(g_.CoverageType);
  depth_ = ClassifyDepth(g_.CoverageDepth);
  defense_ = ClassifyDefenseCall(g_.DefenseCall);
}

// Builds the starting rates from the passer's real season. Rushes count at 0.7 and sacks at 1.2 of
// their number; everything is then divided by attempts, with floors and caps for small samples so
// that a handful of throws cannot give an extreme rate.
void PassResult::LoadPasser() {
  // In special formation 4 the man in offensive slot 1 throws, whatever passer the game held. This
  // has to come before passer_ is read.
  if (g_.SpecialFormation == 4) g_.Passer = OffenseSlot(1);
  passer_ = g_.Passer;
  const StatLine& real = Real(off_, passer_);
  n_ = real.PassAttempts;
  c_rate_ = real.Completions;
  i_ = real.PassInterceptions;
  r_ = real.RushAttempts * 0.7;
  s_ = real.TimesSacked * 1.2;
  // c_rate_ is still a count here. 300 completions on 500 attempts become 294, a rate of 0.588
  // instead of 0.6.
  if (n_ >= 500) {
    c_rate_ *= 0.98;
  } else if (n_ >= 400) {
    c_rate_ *= 0.985;
  } else if (n_ >= 300) {
    c_rate_ *= 0.99;
  }
  // Only an estimate, or a pass outside a running game, makes the pre-snap set-up here. It may set
  // the formations, so the lineup slots have to be bound again before the next step reads them.
  if (!inGame_ || estimate_) {
    PrePlaySetup(g_, c_.slots, c_.tables, c_.dice);
    BindFormations();
    passer_ = g_.Passer;
  }
  if (n_ >= 1) {
    c_rate_ /= n_;
    i_ /= n_;
  } else {
    // A passer without real attempts gets one attempt and zero rates, which keeps the divisions
    // below defined; the floors that follow then raise his interception rate.
    n_ = 1;
    c_rate_ = 0;
    i_ = 0;
  }
  // Taken before the audible cut and the floors. FloorsAndRecord sets an interception floor from
  // i0_, and Draw returns to both values for a secondary call.
  c0_ = c_rate_;
  i0_ = i_;
  if (g_.AudibleState > 0) {
    c_rate_ -= 0.03;
    i_ -= 0.005;
  }
  // The smaller the sample, the higher the floor: a passer with 40 attempts and no interception
  // starts at 0.03, one with 200 at 0.005.
  const double floor = n_ <= 10 ? 0.05 : n_ <= 50 ? 0.03 : n_ <= 100 ? 0.01 : 0.005;
  i_ = std::max(i_, floor);
  // Three completions on three attempts would be a rate of 1; under 100 attempts it is held to
  // 0.75.
  if (n_ < 100) c_rate_ = std::min(c_rate_, 0.75);
  const int season = PasserSeason(real.BaseYear + 1850);
  // For a passer with under 20 real attempts who has already thrown at least as many in the
  // league. n_ is at least 1 by now, so a man with no real attempts comes here from his first
  // league attempt on. In the quarterback slot he gets no less than his era's completion rate less
  // 0.15, so 55 percent gives at least 0.40; anyone else gets no more than 0.2.
  if (n_ < 20 && League(off_, passer_).PassAttempts >= n_) {
    i_ = std::max(i_, 0.15);
    if (QuarterbackPasses()) {
      c_rate_ = std::max(c_rate_, c_.tables.EraCompletionPct.Lookup(1, season, 2006) / 100 - 0.15);
    } else {
      c_rate_ = std::min(c_rate_, 0.2);
    }
  }
  // r_ and s_ are still counts, so their limits are multiples of the attempts. With 100 attempts
  // the weighted rushes are held to 20 and the weighted sacks between 2.5 and 35, which leaves
  // shares of at most 0.2 and of 0.025 to 0.35.
  r_ = std::min(r_, 0.2 * n_);
  if (real.RushAttempts == 0) r_ = 0;
  r_ /= n_;
  s_ = std::clamp(s_, 0.025 * n_, 0.35 * n_) / n_;
}

// Adjusts the completion rate for the distance to the goal, then applies the call's factors and
// sets the dump-off share. It also clears the route of an average call, so the codes may be
// classified only after it.
void PassResult::CallAndField() {
  // Away from the goal the rate gains a few points. From the 20 inwards it loses one point a yard,
  // and a short pass or screen one more for each yard inside the 10: a short pass from the 6 loses
  // 0.14 + 0.04 = 0.18.
  if (g_.YardsToGoal < 1 || g_.YardsToGoal > 20) {
    c_rate_ += kind_ == PassCall::kSecondary ? 0.055 : 0.04;
  } else {
    c_rate_ -= 0.01 * (20 - g_.YardsToGoal);
    if ((kind_ == PassCall::kShort || kind_ == PassCall::kScreen) && g_.YardsToGoal <= 10)
      c_rate_ -= 0.01 * (10 - g_.YardsToGoal);
  }
  // The first four values are factors on rates already there; the last replaces the dump-off share
  // outright.
  auto scale = [this](double c, double i, double s, double r, double d) {
    c_rate_ *= c;
    i_ *= i;
    s_ *= s;
    r_ *= r;
    d_ = d;
  };
  // The passer's rates stay unscaled. With the route cleared, route_ becomes kOther and the tests
  // on it find nothing.
  if (kind_ == PassCall::kAverage) {
    d_ = 0.22;
    g_.PassRoute.clear();
  } else if (kind_ == PassCall::kSecondary) {
    s_ = 0;
    r_ = 0;
    d_ = 0;
  } else if (kind_ == PassCall::kScreen) {
    scale(1.2, 0.2, 0.4, 0.1, 0.01);
  } else if (kind_ == PassCall::kShort) {
    scale(1.1, 0.8, 0.95, 0.9, 0.2);
  } else if (kind_ == PassCall::kLong || kind_ == PassCall::kFleaFlicker) {
    scale(0.7, 1.5, 1.7, 1.5, 0.3);
  } else if (kind_ == PassCall::kBomb) {
    scale(0.5, 1.7, 2.1, 1.7, 0.35);
  } else if (kind_ == PassCall::kHailMary) {
    scale(0.05, 3.5, 2.2, 0, 0);
  } else if (kind_ == PassCall::kReverseFleaFlicker) {
    scale(0.15, 1.5, 2.4, 0, 0);
  } else {
    // The plain pass and every call not named above: a rate of 0.60 becomes 0.57 - 0.03 = 0.54.
    // The medium pass is among them and gets its own cut for long yardage below.
    c_rate_ = c_rate_ * 0.95 - 0.03;
    scale(1, 1.2, 1.2, 1.2, 0.25);
    if (kind_ == PassCall::kHookAndLadder) c_rate_ *= 0.9;
  }
  if (kind_ == PassCall::kSecondary) return;
  if (kind_ == PassCall::kMedium) {
    if (g_.YardsToGo > 14) {
      c_rate_ -= 0.04;
    } else if (g_.YardsToGo >= 13) {
      c_rate_ -= 0.03;
    } else if (g_.YardsToGo >= 11) {
      c_rate_ -= 0.02;
    }
  }
}

// Moves the rates for double teams, a keyed player, and the route and motion against man or zone.
// The loop over the doubled men adds up: each one has its own effect.
void PassResult::DoublesAndCoverage() {
  for (int k = 1; k <= 5; ++k) {
    const int p = g_.DoubledReceivers[k];
    if (p == 0) continue;
    // The target's own figure is in hundredths of completion. An adjustment of -8 takes 0.08 from
    // the completion rate and adds 0.0008 to the interception rate; the absolute value makes
    // interceptions rise whichever way the adjustment goes.
    if (p == receiver_) {
      const int32_t adjust = c_.slots.SlotCatchAdjust.at(off_).at(receiver_);
      c_rate_ += adjust / 100.0;
      i_ += std::abs(adjust) / 10000.0;
    } else {
      // Another man being doubled frees the target: two such men give 0.10. The man in defensive
      // slot 11 blitzing adds 0.25 more for each of them.
      c_rate_ += 0.05;
      i_ -= 0.005;
      if (Blitzes(DefenseSlot(11))) c_rate_ += 0.25;
    }
  }
  // A keyed player makes the ordinary throws a little easier, unless he is himself the target of a
  // screen or flat route. A short pass to him in the flat gets +0.02 and -0.15, a net loss of
  // 0.13.
  if (g_.KeyedPlayer > 0) {
    if (CallIn(PassCall::kShort, PassCall::kMedium, PassCall::kPass, PassCall::kAverage)) c_rate_ += 0.02;
    if (g_.KeyedPlayer == receiver_ && (kind_ == PassCall::kScreen || route_ == RouteCode::kFlat)) {
      c_rate_ -= 0.15;
      i_ += 0.01;
    }
  }
  // Motion, cross, slant and isolate gain against man and lose against zone; hitch and seam do the
  // reverse. Any other coverage text leaves the rate as it is.
  if (coverage_ == CoverageCode::kMan) {
    if (g_.MotionOption == "Y") c_rate_ += 0.01;
    if (route_ == RouteCode::kCross) c_rate_ += 0.02;
    if (route_ == RouteCode::kSlant) c_rate_ += 0.01;
    if (route_ == RouteCode::kHitch) c_rate_ -= 0.01;
    if (route_ == RouteCode::kSeam) c_rate_ -= 0.09;
    if (route_ == RouteCode::kIsolate) c_rate_ += 0.03;
  } else if (coverage_ == CoverageCode::kZone) {
    if (g_.MotionOption == "Y") c_rate_ -= 0.02;
    if (route_ == RouteCode::kCross) c_rate_ -= 0.02;
    if (route_ == RouteCode::kSlant) c_rate_ -= 0.01;
    if (route_ == RouteCode::kHitch) c_rate_ += 0.01;
    if (route_ == RouteCode::kSeam) c_rate_ += 0.03;
    if (route_ == RouteCode::kIsolate) c_rate_ -= 0.09;
  }
}

// Fits the passer to eras in two stages. First the share of running plays in his own season scales
// his rates; then the rates are moved from the receiver's era to the era base the rules choose,
// keeping their distance from the average.
void PassResult::Era() {
  const int passerSeason = PasserSeason(PasserReal().BaseYear + 1850);
  const double rush = c_.tables.EraRushAttempts.Lookup(1, passerSeason, 2006);
  const double pass = c_.tables.EraPassAttempts.Lookup(1, passerSeason, 2006);
  const double sackRate = c_.tables.EraSackRate.Lookup(1, passerSeason, 2006);
  // The sack rate is per hundred passes, so the last term is the number of sacks, which count as
  // plays too. With 35 rushes, 30 passes and a rate of 8 the total is 67.4 and the running share
  // about 51.9 percent.
  const double total = rush + pass + pass / 100 * sackRate;
  // Seasons without any plays give 0 instead of a division by zero, and the clamp makes that 25.
  const double x = std::clamp(total > 0 ? rush / total * 100 : 0.0, 25.0, 80.0);
  g_.RunSharePct = x;
  // Passers of pass-heavy seasons gain: a share of 40 gives 1.01 + 4 * 0.003 = 1.022. As x is at
  // least 25, the factor reaches 1.067 at most. Between 42 and 46 nothing changes.
  if (x <= 42) {
    c_rate_ *= std::min(1.1, 1.01 + (44 - x) * 0.003);
  } else if (x > 61) {
    c_rate_ *= 0.98;
  } else if (x > 46) {
    c_rate_ *= 0.99;
  }
  // The three tests add up: a passer of 1949 passes all of them and gets 1.005 three times, about
  // 1.015.
  if (passerSeason <= 1980) c_rate_ *= 1.005;
  if (passerSeason <= 1960) c_rate_ *= 1.005;
  if (passerSeason <= 1950) c_rate_ *= 1.005;
  // Interceptions go the other way from completions: a running share of 50 raises them by 1.01 + 4
  // * 0.003 = 1.022.
  if (x <= 44) {
    i_ *= 0.99 - (44 - x) * 0.003;
  } else if (x > 46) {
    i_ *= 1.01 + (x - 46) * 0.003;
  }
  if (x <= 42) {
    s_ *= 0.99 - (42 - x) * 0.004;
  } else if (x <= 46) {
    if (OffenseTeam().SeasonYear == 2007) s_ *= 0.82;
  } else {
    s_ *= 1.01 + (x - 46) * 0.004;
  }

  // Re-centring on the era: the offence's era is the receiver's league and season.
  n_ = std::max(n_, 1.0);
  const int gameEra = c_.rules.GameEra;
  // OwnEra has to run before the interception and sack look-ups, as it sets the league and year
  // they are keyed by.
  const double ownC = OwnEra(g_, c_.slots, c_.tables, EraStatistic::kCompletionPct, off_, receiver_);
  // The other two of the receiver's league and season, which OwnEra has just left in the game.
  const double ownI = c_.tables.EraInterceptionPct.Lookup(g_.EraLeague, g_.EraYear, kOwnEraFallbackYear);
  const double ownS = c_.tables.EraSackRate.Lookup(g_.EraLeague, g_.EraYear, kOwnEraFallbackYear);
  assert(ownI == EraValue(c_.tables, EraStatistic::kInterceptionPct, g_.EraLeague, g_.EraYear));
  assert(ownS == EraValue(c_.tables, EraStatistic::kSackRate, g_.EraLeague, g_.EraYear));
  const double tc =
      EraBase(c_.tables, gameEra, EraStatistic::kCompletionPct, ownC, g_.DefenseEraCompletionPct);
  const double ti =
      EraBase(c_.tables, gameEra, EraStatistic::kInterceptionPct, ownI, g_.DefenseEraInterceptionPct);
  const double ts = EraBase(c_.tables, gameEra, EraStatistic::kSackRate, ownS, g_.DefenseEraSackRate);
  // Each rate keeps its distance from its own era's average. With an own average of 58 percent, a
  // base of 55 and a rate of 0.62, the result is 0.55 + 0.04 = 0.59. The shift is a subtraction,
  // so a rate can fall below zero here; later steps put floors under them.
  c_rate_ = tc / 100 + (c_rate_ - ownC / 100);
  i_ = ti / 100 + (i_ - ownI / 100);
  s_ = ts / 100 + (s_ - ownS / 100);
  // For team kind 'D' the passer's sack share weighs one third and the era base two thirds: 0.05
  // against a base of 8 percent gives (0.05 + 0.16) / 3 = 0.07.
  if (IsLetter(OffenseTeam().TeamKind, 'D')) s_ = std::max((s_ + 2 * ts / 100) / 3, 0.02);
  // This comes after the re-centring, so it cuts the whole completion rate, not only the part that
  // differs from the era.
  if (passerSeason <= 1955) {
    c_rate_ *= 0.88;
  } else if (passerSeason <= 1965) {
    c_rate_ *= 0.89;
  } else if (passerSeason <= 1975) {
    c_rate_ *= 0.9;
  }
}

// Adjusts for the number of receivers in the formation, repeated trick plays, the receiver's and
// the covering man's ratings, the receiver's slot role and the route. It also leaves the pass
// length class and the cover man's rating in the game.
void PassResult::FormationAndReceiver() {
  for (int slot = 1; slot <= 5; ++slot) {
    // The test for 0 keeps a missing receiver from matching an empty slot.
    if (receiver_ != 0 && OffenseSlot(slot) == receiver_) {
      receiverSlotPosition_ = SlotPosition(slot);
      break;
    }
  }
  const int year = OffenseTeam().SeasonYear;
  // The number of receivers taken as normal grows with the offence's season. Falling short costs
  // far more than a surplus gains: with a normal of 2, a formation of 1 loses 0.05 on a short pass
  // and 0.10 on a long one, while 3 gains 0.01.
  const double normal = year <= 1939 ? 1 : year <= 1949 ? 1.25 : year <= 1959 ? 1.5 : 2;
  if (CallIn(PassCall::kShort, PassCall::kMedium, PassCall::kLong, PassCall::kBomb)) {
    const double w = c_.tables.FormationReceivers.at(Formation());
    if (w > normal) {
      c_rate_ += 0.01 * (w - normal);
    } else if (w < normal) {
      c_rate_ += (kind_ == PassCall::kShort || kind_ == PassCall::kMedium ? 0.05 : 0.1) * (w - normal);
    }
  }

  bool trick = CallIn(PassCall::kFleaFlicker, PassCall::kHookAndLadder, PassCall::kReverseFleaFlicker,
                      PassCall::kPassToQb, PassCall::kDoublePass) ||
               route_ == RouteCode::kLadder;
  // For these three calls a passer who really threw at least once a game can keep the play from
  // counting as a trick. Games is tested first because the averages divide by it.
  if (CallIn(PassCall::kRbPass, PassCall::kTePass, PassCall::kWrPass)) {
    const StatLine& real = PasserReal();
    const bool realPasser =
        real.Games != 0 && real.PassAttempts / static_cast<double>(real.Games) >= 1 &&
        real.PassAttempts / static_cast<double>(real.Games) > ThisGame(off_, receiver_).PassAttempts;
    trick = !realPasser;
  }
  if (trick) {
    // Only a real play is counted, so asking for odds does not use up tricks. The count includes
    // the play being run: the first trick costs nothing, the second is cut to 0.7 and capped at
    // 0.5, and from the fifth on the factor is 0.4, the cap 0.2 and interceptions triple.
    if (!estimate_) ++g_.TrickPlaysUsed.at(off_);
    const int t = g_.TrickPlaysUsed.at(off_);
    if (t == 2) {
      c_rate_ = std::min(c_rate_ * 0.7, 0.5);
      i_ *= 1.5;
    } else if (t == 3) {
      c_rate_ = std::min(c_rate_ * 0.6, 0.4);
      i_ *= 2;
    } else if (t == 4) {
      c_rate_ = std::min(c_rate_ * 0.5, 0.3);
      i_ *= 2.5;
    } else if (t > 4) {
      c_rate_ = std::min(c_rate_ * 0.4, 0.2);
      i_ *= 3;
    }
  }
  g_.PassLengthClass = kind_ == PassCall::kScreen  ? 2
                       : kind_ == PassCall::kShort ? 3
                       : kind_ == PassCall::kLong  ? 7
                       : kind_ == PassCall::kBomb  ? 8
                                                   : 5;

  // 5 is the neutral rating, and what lies above 10 counts half. A receiver of 14 counts as 12, 7
  // above neutral, and adds 0.015 * 7 = 0.105 for the team kinds below; other kinds ignore it.
  double q = ReceiverRatings().Receiving;
  if (q > 10) q = 10 + (q - 10) * 0.5;
  q -= 5;
  const std::string& kind = OffenseTeam().TeamKind;
  if (IsLetter(kind, 'D') || IsLetter(kind, 'C') || IsLetter(kind, 'P')) {
    c_rate_ += 0.015 * q;
    if (IsLetter(kind, 'P')) ratingBonus_ = 0.015 * q;
  }

  // A blitzing cover man counts as no cover at all. In man coverage that alone gives the pass
  // 0.015 * 5 = 0.075.
  g_.CoverPassDefense = Blitzes(cover_) ? 0 : CoverRatings().PassDefense;
  // 35 is the neutral sum of the coverage ratings on the field: 40 costs the pass 0.05. The single
  // cover man's rating then counts three times as much in man as in zone.
  c_rate_ += 0.01 * (35 - g_.OnFieldPassCoverage);
  if (coverage_ == CoverageCode::kMan) {
    c_rate_ += 0.015 * (5 - g_.CoverPassDefense);
  } else if (coverage_ == CoverageCode::kZone) {
    c_rate_ += 0.005 * (5 - g_.CoverPassDefense);
  }

  // The receiver's slot role against the depth of the call.
  const std::string_view pos = receiverSlotPosition_;
  // The index into the five role tables below, so their columns must stay in this order. Column 6
  // takes every call not named. On a bomb a tight end keeps 0.85 of the rate in his usual place
  // and 0.95 when split wide.
  const int column = kind_ == PassCall::kScreen                                                       ? 0
                     : kind_ == PassCall::kShort                                                      ? 1
                     : kind_ == PassCall::kMedium                                                     ? 2
                     : kind_ == PassCall::kLong                                                       ? 3
                     : CallIn(PassCall::kBomb, PassCall::kFleaFlicker, PassCall::kReverseFleaFlicker) ? 4
                     : kind_ == PassCall::kHailMary                                                   ? 5
                                                                                                      : 6;
  static constexpr double kBack[7] = {1, 0.95, 0.95, 0.9, 0.8, 0.8, 0.95};
  static constexpr double kSlotBack[7] = {0.8, 0.95, 1, 1, 1, 1, 1};
  static constexpr double kWide[7] = {0.8, 1, 1, 1, 1, 1, 1};
  static constexpr double kTightEnd[7] = {0.82, 1.01, 0.95, 0.9, 0.85, 0.85, 1};
  static constexpr double kWideTightEnd[7] = {0.8, 1, 0.99, 0.95, 0.95, 0.95, 1};
  if (pos == "RB") {
    c_rate_ *= SplitWideBack() ? kSlotBack[column] : kBack[column];
  } else if (pos == "WR") {
    c_rate_ *= kWide[column];
  } else if (pos == "TE") {
    if (SplitWideTightEnd()) {
      c_rate_ *= kWideTightEnd[column];
    } else {
      c_rate_ *= kTightEnd[column];
      if (column == 1 && route_ == RouteCode::kOut) c_rate_ *= 0.9;
    }
  }

  if (route_ == RouteCode::kOut) {
    c_rate_ *= 0.98;
    i_ *= 0.9;
  } else if (route_ == RouteCode::kHitch) {
    i_ *= 0.7;
  } else if (route_ == RouteCode::kCross || route_ == RouteCode::kPost) {
    c_rate_ *= 1.02;
    i_ *= 1.2;
  } else if (route_ == RouteCode::kSlant) {
    i_ *= 1.4;
  }
}

// Scales interceptions by those of the defence on the field against a norm for its season, then by
// the receiver's rating. A defence with 27 against a norm of 13.5 doubles the rate.
void PassResult::InterceptionScale() {
  const TeamRecord& defense = DefenseTeam();
  const int year = defense.SeasonYear;
  double N = 14;
  // These two seasons must be tested first: the bands below would give 1982 a norm of 18 and 1987
  // one of 16.
  if (year == 1982 || year == 1987) {
    N = 12.25;
  } else if (year <= 1944) {
    N = 16;
  } else if (year <= 1959) {
    N = 21;
  } else if (year <= 1966) {
    N = 20;
  } else if (year <= 1984) {
    N = 18;
  } else if (year <= 1991) {
    N = 16;
  } else if (year == 2006 || year == 2007) {
    N = 13.5;
  }
  if (IsLetter(defense.TeamKind, 'D')) N += 1;
  if (IsLetter(defense.TeamKind, 'C')) N *= 0.6;
  // The formation's slots and the side's lines are looked up once for the eight. The counts are
  // summed as whole numbers: the sum of eight season counts is exact either way, and one
  // conversion replaces eight.
  const FormationSlots& defenders = *defenseSlots_;
  const SlotPlayerArray<StatLine>& defenderLines = c_.slots.SlotStats[kRealStats].at(def_);
  const size_t lines = defenderLines.size();
  int64_t picks = 0;
  for (int slot = 4; slot <= 11; ++slot) {
    const size_t p = defenders[slot];
    // The brackets below do not check their index, so a number past the table has to be stopped
    // here.
    if (p >= lines) throw std::out_of_range("PassResult: a defender outside the side's lines");
    picks += defenderLines[p].Interceptions;
  }
  double M = static_cast<double>(picks);
  // In man coverage half of the count gives way to twice the cover man's own: 16 for the eight and
  // 4 for him make 8 + 8 = 16.
  if (coverage_ == CoverageCode::kMan) M = RoundHalfEven(0.5 * M + 2 * CoverReal().Interceptions);
  // The norm was cut by the same 0.6 above, so for team kind 'C' the ratio itself moves only by
  // rounding.
  if (IsLetter(defense.TeamKind, 'C')) M = RoundHalfEven(M * 0.6);
  if (ReceiverReal().BaseYear + 1850 != year) {
    // When receiver and defence come from different seasons the count is kept within a quarter and
    // two and a half times the norm: from 4 to 40 for a norm of 16.
    M = std::clamp<double>(M, RoundHalfEven(0.25 * N), RoundHalfEven(2.5 * N));
  }
  i_ *= M / N;
  // A rating of 5 gives 7 / 7 = 1. Better receivers are intercepted less, down to half from a
  // rating of 12 on; weak ones more, up to 1.5 times.
  i_ *= std::min(1.5, std::max(0.5, 7.0 / (ReceiverRatings().Receiving + 2)));
}

// Works out the sack share from rush and protection, then the sack, run and dump-off shares for
// options, doubles, blockers kept in and the call. The additive changes come first, the factors
// after them, and the floor by call near the end.
void PassResult::SackShare() {
  double p = g_.OnFieldPassRush;
  // Extreme rush sums are squeezed towards the middle: 19 counts as 17.5 + 0.75 = 18.25, and 24 as
  // 19 + 0.875 = 19.875. The test for 20 has to stand before the one for 18, which would also
  // catch it.
  if (p < 4) {
    p = 3.5 + (p - 3.5) * 0.5;
  } else if (p >= 20) {
    p = 19 + (p - 20.5) * 0.25;
  } else if (p > 18) {
    p = 17.5 + (p - 17.5) * 0.5;
  }
  // 14.5 is the neutral rush; each point above it adds half a percentage point of sacks.
  s_ += 0.005 * (p - 14.5);
  const std::string& kind = OffenseTeam().TeamKind;
  // Kinds 'P' and 'C' compare the backfield's blocking with its base value. Kind 'D' measures the
  // whole blocking against 37.5, again squeezed at the ends: 44 counts as 42.25 and takes 4.75 *
  // 0.003 = 0.01425 off the sack share.
  if (IsLetter(kind, 'P') || IsLetter(kind, 'C')) {
    s_ -= 0.003 * (g_.BackfieldPassBlocking - g_.BaseBackfieldPassBlocking);
  } else if (IsLetter(kind, 'D')) {
    double b = g_.OnFieldPassBlocking;
    if (b < 34) {
      b = 34.5 + (b - 34.5) * 0.5;
    } else if (b > 40) {
      b = 40.5 + (b - 40.5) * 0.5;
    }
    s_ -= 0.003 * (b - 37.5);
  }
  // The sums above can end below zero, and the factors that follow could not lift such a share
  // back.
  s_ = std::max(s_, 0.02);
  if (g_.ShotgunOption == "Y") {
    s_ *= 0.8;
    c_rate_ *= 0.95;
  }
  if (g_.RolloutOption == "Y") {
    s_ *= 0.9;
    c_rate_ *= 0.95;
  }
  if (route_ == RouteCode::kFade) d_ = 0;

  // The receiver's rating pulled halfway towards 5: 9.2 gives 5 + 4 / 2 = 7, so a cover man of 7
  // leaves the dump-off share as it was and a better one raises it. The floor of 2 keeps the
  // divisor from getting near zero.
  const double v = std::max(5 + (ReceiverRatings().Receiving - 0.2 - 5) / 2, 2.0);
  if (coverage_ == CoverageCode::kMan || coverage_ == CoverageCode::kZone)
    d_ = d_ * CoverRatings().PassDefense / v;
  for (int k = 1; k <= 5; ++k) {
    // A doubled target makes the passer look elsewhere more often; each other man doubled makes it
    // a little rarer.
    if (g_.DoubledReceivers[k] != 0) d_ *= g_.DoubledReceivers[k] == receiver_ ? 1.3 : 0.9;
  }
  for (int k = 1; k <= 5; ++k) {
    // Each man kept in to block counts on his own: two of them leave 0.8 * 0.8 = 0.64 of the sack
    // share and cost four points of completion.
    if (g_.PassBlockFlags[k] == 1) {
      s_ *= 0.8;
      c_rate_ -= 0.02;
      i_ += 0.005;
    }
  }
  if (g_.QbMustPass == "Y") {
    r_ = 0;
    d_ = 0;
    s_ += 0.05;
    i_ += 0.03;
    c_rate_ -= 0.06;
  }
  if (defense_ == DefenseCallCode::kGoalLine) s_ *= 1.2;
  if (CallIn(PassCall::kWrPass, PassCall::kRbPass, PassCall::kTePass, PassCall::kDoublePass,
             PassCall::kPassToQb, PassCall::kHailMary)) {
    s_ = 0;
    r_ = 0;
    d_ = 0;
  }
  if (g_.SplitWideBackFlag[1] == 1) s_ *= 1.2;
  if (g_.SplitWideBackFlag[2] == 1) s_ *= 1.2;
  // Play action raises the sack share only when the call is neither run nor goal line, most of all
  // against pass and prevent.
  if (g_.PlayActionOption == "Y" && defense_ != DefenseCallCode::kRun &&
      defense_ != DefenseCallCode::kGoalLine) {
    s_ *= defense_ == DefenseCallCode::kPass || defense_ == DefenseCallCode::kPrevent ? 1.2 : 1.1;
  }
  const double floor = kind_ == PassCall::kScreen                                             ? 0.01
                       : kind_ == PassCall::kShort                                            ? 0.02
                       : kind_ == PassCall::kLong                                             ? 0.04
                       : CallIn(PassCall::kBomb, PassCall::kFleaFlicker, PassCall::kHailMary) ? 0.05
                                                                                              : 0.03;
  // This floor also lifts shares that were set to 0 above, which is why the calls below are
  // cleared a second time.
  s_ = std::min(std::max(s_, floor), 0.35);
  // These calls go back to no sack share after the floor. The Hail Mary, the double pass and the
  // pass to the quarterback are not in this list and keep the floor's 0.05, 0.03 and 0.03.
  if (CallIn(PassCall::kOddPass, PassCall::kRbPass, PassCall::kWrPass, PassCall::kTePass)) {
    s_ = 0;
    r_ = 0;
    d_ = 0;
  } else if (CallIn(PassCall::kTrickPass, PassCall::kHailMary, PassCall::kDoublePass, PassCall::kPassToQb)) {
    r_ = 0;
    d_ = 0;
  }
}

// The slots (bit k: slot k) whose defenders reach the sack tests: 2 sacks or more today, or more
// than 9 in the league season (most reach neither, and make no draw). In a quiet run they are kept
// by side and formation (SackReachMemo) and read again while the row and the side's credited sacks
// stand.
uint32_t PassResult::SackTestSlots(const FormationSlots& defenders, const SlotPlayerArray<StatLine>& gameLines,
                                   const SlotPlayerArray<StatLine>& leagueLines, size_t lines) {
  const auto reachNow = [&] {
    uint32_t reach = 0;
    for (int slot = 1; slot <= 11; ++slot) {
      const size_t p = defenders[static_cast<size_t>(slot)];
      if (p == 0) continue;
      if (p >= lines) throw std::out_of_range("PassResult: a defender outside the side's lines");
      // The single | evaluates both comparisons without a branch. The two limits must match the
      // tests in Draw: a defender left out here is not looked at there at all.
      const bool reaches = (gameLines[p].Sacks >= 2) | (leagueLines[p].Sacks > 9);
      reach |= static_cast<uint32_t>(reaches) << slot;
    }
    return reach;
  };
  SackReachMemo::Kept* kept = nullptr;
  uint32_t credited = 0;
  // The memo's arrays are indexed without a check, so the side has to be 1 or 2. Without a quiet
  // run or tallies the slots are worked out afresh each time.
  if (c_.quietRun != 0 && c_.tallies != nullptr && (def_ == 1 || def_ == 2)) {
    SackReachMemo& memo = c_.tallies->SackReach;
    kept = &memo.kept[static_cast<size_t>(def_)][static_cast<size_t>(defFormation_)];
    credited = memo.CreditedSacks[static_cast<size_t>(def_)];
    // Any code that changes a sack count during a quiet run must also change the side's credited
    // sacks, or this keeps returning the old slots. The assert recomputes them in debug builds to
    // catch that.
    if (kept->quietRun == c_.quietRun && kept->credited == credited && SameRow(kept->row, defenders)) {
      assert(kept->slots == reachNow() && "a quiet run changed a sack count without crediting a sack");
      return kept->slots;
    }
  }
  const uint32_t reach = reachNow();
  if (kept != nullptr) *kept = {c_.quietRun, defenders, credited, reach};
  return reach;
}

// Applies what depends on the men, the defence's call and style, weather, fatigue, home field and
// formation. Unlike the five steps before it, it also runs for a secondary call; on a real play
// Draw then sets that call's completion and interception rates back to the passer's own.
void PassResult::Situation() {
  // The receiver's record and real-life line, looked up once for the step's many reads (no step
  // changes the receiver or resizes the rosters).
  const StatLine& receiverReal = ReceiverReal();
  const PlayerRecord& receiverPlayer = Player(off_, receiver_);
  if (receiverReal.GameInjury != 0 || c_.slots.lineups.Sidelined.at(off_).at(receiver_) != 0) c_rate_ *= 0.9;
  if (Hurt(off_, passer_)) c_rate_ *= 0.9;

  // Position fit of the receiver in his slot and of the quarterback slot. The game's selectors
  // keep what the second test leaves (its slot and answer); the codes are passed to the tests
  // only, as the scratch position text is written once below, with the ball carrier's slot.
  // The fits are asked with the codes as the roster keeps them; the quarterback's code is trimmed
  // only for the tests below that read it.
  g_.SelectedPlatoon = g_.OffenseFormation;
  receiverFit_ = {
      receiver_, g_.BallCarrierSlot,
      OffenseSlotFits(c_.tables, g_.SelectedPlatoon, g_.BallCarrierSlot, receiverPlayer.OffensePosition)};
  // A receiver who does not fit his slot keeps 0.8 of his rate and doubles the interceptions; the
  // quarterback slot below adds a cap of 0.45 and a floor of 0.15 to the same factors.
  if (!receiverFit_.fits) {
    c_rate_ *= 0.8;
    i_ *= 2;
  }
  g_.CurrentFormationSlot = kQuarterbackSlot;
  const int quarterback = OffenseSlot(kQuarterbackSlot);
  const std::string& quarterbackCode = Player(off_, quarterback).OffensePosition;
  const bool quarterbackFits =
      OffenseSlotFits(c_.tables, g_.SelectedPlatoon, g_.CurrentFormationSlot, quarterbackCode);
  quarterbackFit_ = {quarterback, kQuarterbackSlot, quarterbackFits};
  platoon_ = g_.SelectedPlatoon;
  g_.InPosition = quarterbackFits ? "Y" : "N";
  if (!quarterbackFits) {
    c_rate_ = std::min(c_rate_ * 0.8, 0.45);
    i_ = std::max(i_ * 2, 0.15);
  }
  if (g_.YardsToGoal < 5 && !Doubled(receiver_) &&
      !IsOneOf(Trim(quarterbackCode), {"QB", "WR", "TE", "RB", "ALL", "QB-RB", "RB-WR", "TE-WR", "HB"})) {
    c_rate_ += 0.21;
  }
  // The fake pays only against a run call. Against pass or prevent it costs 0.08, of which a keyed
  // player gives 0.03 back.
  if (g_.PlayActionOption == "Y") {
    if (defense_ == DefenseCallCode::kRun) {
      c_rate_ += 0.04;
    } else if (defense_ == DefenseCallCode::kPass || defense_ == DefenseCallCode::kPrevent) {
      c_rate_ -= 0.08;
    } else {
      c_rate_ -= 0.04;
    }
    if (g_.KeyedPlayer > 0) c_rate_ += 0.03;
  }
  if (kind_ == PassCall::kFleaFlicker || kind_ == PassCall::kReverseFleaFlicker) {
    c_rate_ *= defense_ == DefenseCallCode::kRun                                             ? 1.2
               : defense_ == DefenseCallCode::kPass || defense_ == DefenseCallCode::kPrevent ? 0.8
                                                                                             : 0.9;
  }
  // The text of the played route is read here, not route_, so this still applies when the play's
  // own route is cleared or different.
  if (g_.PlayedRoute == "LADDER") {
    i_ *= 1.15;
    c_rate_ *= 0.9;
  }
  if (g_.AudibleCalled == "Y" && g_.QuickPlayMode != "Y") c_rate_ *= 0.85;
  if (kind_ == PassCall::kFakePassHolder && Player(off_, passer_).HolderFlag != 1) {
    c_rate_ *= 0.7;
    i_ += 0.1;
  }
  if (CallIn(PassCall::kWrPass, PassCall::kDoublePass, PassCall::kRbPass, PassCall::kTePass,
             PassCall::kPassToQb)) {
    c_rate_ *= 0.9;
    i_ = std::max(i_, 0.15);
  }
  if ((SkillCodeClass(receiverPlayer.OffensePosition) & kReceivingCode) == 0) {
    c_rate_ *= 0.7;
    i_ *= 1.1;
  }
  if (receiverReal.Receptions == 0) {
    c_rate_ *= 0.5;
    i_ *= 1.5;
  }
  if (g_.SpecialFormation == 2 || g_.SpecialFormation == 3) {
    c_rate_ *= 1.03;
    i_ *= 1.25;
    if (coverage_ == CoverageCode::kMan) {
      c_rate_ -= 0.05;
      i_ *= 1.3;
    } else if (coverage_ == CoverageCode::kZone) {
      c_rate_ += 0.03;
      i_ *= 1.15;
    }
  } else if (g_.SpecialFormation == 1) {
    if (Trim(receiverPlayer.OffensePosition) == "RB") c_rate_ -= 0.05;
  } else if (g_.SpecialFormation == 4) {
    const std::string_view quarterbackPosition = Trim(quarterbackCode);
    if ((receiver_ == OffenseSlot(1) && !IsOneOf(quarterbackPosition, {"RB", "RB-WR", "QB-RB"})) ||
        (receiver_ == quarterback && !IsOneOf(quarterbackPosition, {"QB", "QB-WR", "QB-RB"}))) {
      c_rate_ *= 0.9;
    }
  }
  // The factors build on one another: a spy who is also the cover man in man coverage gives 1.05 *
  // 1.25 * 1.25, about 1.64.
  if (g_.QbSpy > 0) {
    c_rate_ *= 1.05;
    if (g_.QbSpy == cover_) {
      c_rate_ *= 1.25;
      if (coverage_ == CoverageCode::kMan) c_rate_ *= 1.25;
    }
  }
  if (!QuarterbackPasses()) {
    // The depth is read as text because "NORMAL" has no code of its own: ClassifyDepth gives it
    // kOther, like any unknown text.
    if (IsOneOf(g_.CoverageDepth, {"NORMAL", "DEEP", "LOOSE"})) {
      c_rate_ *= 0.8;
    } else if (Tight()) {
      c_rate_ *= 1.2;
    }
    // The style is applied again further down for every passer. For a man outside the quarterback
    // slot an aggressive defence thus comes to 1.2 * 0.95 = 1.14 and a conservative one to 0.5 *
    // 1.1 = 0.55.
    if (g_.DefenseStyle == "AGGRESSIVE") {
      c_rate_ *= 1.2;
    } else if (g_.DefenseStyle == "CONSERVATIVE") {
      c_rate_ *= 0.5;
    } else if (g_.DefenseStyle == "NORMAL") {
      c_rate_ *= 0.8;
    }
    if (g_.BlitzerCount > 1) c_rate_ *= 1.1;
  }
  // Later steps may add to this zero, and FloorsAndRecord raises it to the floor of its call, so a
  // shovel pass can still be intercepted.
  if (route_ == RouteCode::kShovel) i_ = 0;
  // A fake has at most an even chance and at least a 0.2 interception rate at this point. A
  // defence watching for fakes brings the completion rate down to 0.05 or less.
  if (kind_ == PassCall::kFakePass) {
    c_rate_ = std::min(c_rate_, 0.5);
    i_ = std::max(i_, 0.2);
    if (g_.PuntWatchFakes == "Y") c_rate_ = std::min(c_rate_, 0.05);
  } else if (kind_ == PassCall::kFakePassHolder) {
    c_rate_ = std::min(c_rate_, 0.5);
    i_ = std::max(i_, 0.2);
    if (g_.FieldGoalDefense == "WATCHFAKES") c_rate_ = std::min(c_rate_ * 0.5, 0.05);
  }
  // Needs ten attempts today. On third or fourth down from the fourth quarter on, a pressure
  // rating of 5 adds 0.04; on first and second down before it the same rating costs 0.01. Other
  // situations change nothing.
  if (ThisGame(off_, passer_).PassAttempts >= 10) {
    const int pressure = Player(off_, passer_).PressureRating;
    if (g_.Down > 2 && g_.Quarter > 3) {
      c_rate_ += 0.02 * (pressure - 3);
    } else if (g_.Down < 3 && g_.Quarter < 4) {
      c_rate_ += 0.005 * (3 - pressure);
    }
  }
  // The zone rating for the depth of the call is taken from the formation on the field: a rating
  // of 20 costs 0.04. Calls outside these three groups are not touched.
  if (coverage_ == CoverageCode::kZone) {
    const UnitRatings& units = c_.slots.lineups.Units;
    const int f = DefFormation();
    if (kind_ == PassCall::kScreen || kind_ == PassCall::kShort) {
      c_rate_ -= 0.002 * units.ShortZoneCoverage.at(def_).at(f);
    } else if (kind_ == PassCall::kMedium || kind_ == PassCall::kAverage) {
      c_rate_ -= 0.002 * units.MediumZoneCoverage.at(def_).at(f);
    } else if (kind_ == PassCall::kLong || kind_ == PassCall::kBomb) {
      c_rate_ -= 0.002 * units.DeepZoneCoverage.at(def_).at(f);
    }
  }
  const bool inside = route_ == RouteCode::kSlant || route_ == RouteCode::kCross;
  const bool outside = route_ == RouteCode::kOut || route_ == RouteCode::kFly || route_ == RouteCode::kFlat;
  // The spread hinders routes in its own direction and opens the others: with "OUT" a slant gains
  // 1.19 and an out route drops to 0.92.
  if ((g_.PassSpread == "OUT" && inside) || (g_.PassSpread == "IN" && outside)) {
    c_rate_ *= 1.19;
    i_ *= 0.7;
  } else if ((g_.PassSpread == "OUT" && outside) || (g_.PassSpread == "IN" && inside)) {
    c_rate_ *= 0.92;
    i_ *= 1.1;
  }
  if (g_.DefenseStyle == "AGGRESSIVE") {
    c_rate_ *= 0.95;
    i_ *= 1.2;
  } else if (g_.DefenseStyle == "CONSERVATIVE") {
    c_rate_ *= 1.1;
    i_ *= 0.7;
  }
  if (inGame_) {
    SetWindSign(g_);
  } else {
    g_.WindSign = g_.BoardWindSign;
  }
  // A wind speed of 15 is worth 0.05. Any sign other than "+" counts against the pass.
  c_rate_ += (g_.WindSign == "+" ? 1 : -1) * g_.WindSpeed / 300.0;
  if (c_.rules.LeagueKind == "C")
    c_rate_ += 0.03 * (OffenseTeam().ScheduleSetting - DefenseTeam().ScheduleSetting);
  const int pace = g_.OffensePace.at(off_);
  if (pace == 1) {
    i_ = i_ * 1.1 + 0.01;
    c_rate_ -= 0.04;
  } else if (pace == 2) {
    i_ = i_ * 1.2 + 0.01;
    c_rate_ -= 0.03;
  }
  // The three factors cover levels 1 to 3, while the interception factor and the cuts below grow
  // with the level itself.
  const int L = c_.slots.PassingOveruse.at(off_).at(passer_);
  if (L == 1) c_rate_ *= 0.99;
  if (L == 2) c_rate_ *= 0.94;
  if (L == 3) c_rate_ *= 0.89;
  i_ *= 1 + 0.02 * L;
  if (L > 0) {
    const int attempts = PasserReal().PassAttempts;
    // The limits add up: a passer with 20 real attempts is under 50 and 30, so at level 2 he loses
    // 0.04 twice. The receiver's loop below works the same way on receptions.
    for (int limit : {50, 30, 10}) {
      if (attempts < limit) c_rate_ -= 0.02 * L;
    }
  }
  const int M = c_.slots.ReceivingOveruse.at(off_).at(receiver_);
  c_rate_ *= 1 - 0.02 * M;
  for (int limit : {10, 30, 50}) {
    if (receiverReal.Receptions < limit) c_rate_ -= 0.02 * M;
  }
  i_ *= 1 + 0.01 * M;
  c_rate_ += g_.FieldCondition / 15.0;

  // Home field.
  const ParkRecord* park = g_.GamePark >= 1 && g_.GamePark < static_cast<int>(c_.league.Parks.size())
                               ? &c_.league.Parks[static_cast<size_t>(g_.GamePark)]
                               : nullptr;
  // Without a valid park there is no advantage, but a level set in the rules replaces the park's
  // either way. A value of 6 moves the rate by 0.02.
  double h = park != nullptr ? park->ParkAdvantage : 0;
  if (c_.rules.HomefieldLevel != 0) h = c_.rules.HomefieldLevel;
  if (!inGame_) {
    c_rate_ += (g_.BoardOffenseAtHome == 1 ? 1 : -1) * 0.01 * h / 3;
  } else if (c_.rules.HomefieldAdvantage == 1) {
    // In a running game side 1 is the visitor; outside one the board's own flag decides who is at
    // home.
    const bool visitor = off_ == 1;
    c_rate_ += (visitor ? -1 : 1) * 0.01 * h / 3;
    // Home field counts extra in the playoffs, and in a game of type "L" once the coming game goes
    // past the length of the team's real season.
    if (g_.PlayoffGame == "Y" ||
        (g_.GameType == "L" && c_.slots.RealSeasonGames.at(off_) < c_.slots.GamesPlayed.at(off_) + 1)) {
      c_rate_ += visitor ? -0.01 : 0.01;
      i_ *= visitor ? 1.1 : 0.9;
    }
  }

  // Written only when it changes: mostly the code the last pass left there.
  if (const std::string_view slot = SlotPosition(g_.BallCarrierSlot); g_.CurrentOffensePosition != slot)
    g_.CurrentOffensePosition = slot;
  // The fade was in neither route group of the spread test above, so its spread factors are
  // applied only here. A back's fade against an "OUT" spread in zone keeps 0.8 * 0.8 * 0.7 * 0.8,
  // about 0.36.
  if (route_ == RouteCode::kFade) {
    c_rate_ *= 0.8;
    if (g_.CurrentOffensePosition == "RB") c_rate_ *= 0.8;
    if (g_.PassSpread == "OUT") c_rate_ *= 0.7;
    if (g_.PassSpread == "IN") c_rate_ *= 1.2;
    if (coverage_ == CoverageCode::kMan) c_rate_ *= 1.1;
    if (coverage_ == CoverageCode::kZone) c_rate_ *= 0.8;
  }
  // Has to follow the writing of CurrentOffensePosition, which Blitz reads for the hitch route.
  if (g_.BlitzerCount > 0) Blitz();

  // For each call, what tight and loose play add to the completion rate and by what they multiply
  // interceptions. Tight play hurts the screen and the short pass and helps the long ones; loose
  // play does the opposite. Calls without a row are left alone.
  struct DepthRow {
    PassCall call;
    double tightC, tightI, looseC, looseI;
  };
  static constexpr DepthRow kDepth[] = {{PassCall::kScreen, -0.04, 1.1, 0.09, 0.5},
                                        {PassCall::kShort, -0.07, 1.1, 0.14, 0.5},
                                        {PassCall::kLong, 0.12, 0.9, -0.12, 1.3},
                                        {PassCall::kBomb, 0.11, 0.7, -0.15, 1.4}};
  for (const DepthRow& row : kDepth) {
    if (row.call != kind_) continue;
    if (Tight()) {
      c_rate_ += row.tightC;
      i_ *= row.tightI;
    } else if (Loose()) {
      c_rate_ += row.looseC;
      i_ *= row.looseI;
    }
  }
  // The base change and the depth's add up: a slugo against tight play ends at +0.02 with no extra
  // interceptions, against loose play at -0.18 and +0.03.
  if (route_ == RouteCode::kSlugo) {
    c_rate_ -= 0.08;
    i_ += 0.01;
    if (Tight()) {
      c_rate_ += 0.1;
      i_ -= 0.01;
    } else if (Loose()) {
      c_rate_ -= 0.1;
      i_ += 0.02;
    }
  } else if (route_ == RouteCode::kQuick) {
    if (Tight()) {
      c_rate_ -= 0.15;
      i_ += 0.01;
    } else if (Loose()) {
      c_rate_ += 0.05;
      i_ -= 0.01;
    } else {
      c_rate_ -= 0.05;
    }
  }
  const int df = g_.DefenseFormation;
  if (df == 1 || df == 2 || df == 14 || df == 15) c_rate_ += 0.005;
  if (df == 3) c_rate_ += 0.07;
  if (df == 7 || df == 8) c_rate_ -= 0.01;
  if (df == 9) c_rate_ -= 0.02;
  if (df == 10 || df == 11) c_rate_ += 0.08;
  if (df == 12 || df == 13) c_rate_ += 0.09;
  const int linemen = c_.tables.FormationLinemen.at(DefFormation());
  // More linemen leave more room for the short game: seven of them add 0.06 to a screen and 0.05
  // to a short pass.
  if (linemen >= 5 && linemen <= 7) {
    if (kind_ == PassCall::kScreen) c_rate_ += 0.04 + 0.01 * (linemen - 5);
    if (kind_ == PassCall::kShort) c_rate_ += 0.03 + 0.01 * (linemen - 5);
  }
  if (defense_ == DefenseCallCode::kPass || defense_ == DefenseCallCode::kPrevent) {
    c_rate_ -= 0.05;
    i_ = i_ * 1.3 + 0.01;
  } else if (defense_ == DefenseCallCode::kRun) {
    // Halving and subtracting can take a small interception rate below zero; FloorsAndRecord lifts
    // it again.
    c_rate_ += 0.09;
    i_ = i_ * 0.5 - 0.005;
  } else if (defense_ == DefenseCallCode::kGoalLine) {
    if (kind_ == PassCall::kShort || kind_ == PassCall::kScreen) {
      c_rate_ -= 0.04;
    } else if (CallIn(PassCall::kBomb, PassCall::kHailMary, PassCall::kFleaFlicker,
                      PassCall::kReverseFleaFlicker)) {
      c_rate_ += 0.09;
    } else {
      c_rate_ += 0.08;
    }
  }
}

// Called only when somebody blitzes. It counts the linebackers on the field and how many play
// outside and inside, then pays the call and the route for the space they leave.
void PassResult::Blitz() {
  // This comes on top of FormationAndReceiver, which has already counted a blitzing cover man's
  // rating as 0.
  if (Blitzes(cover_)) {
    if (coverage_ == CoverageCode::kMan) {
      c_rate_ += 0.25;
      i_ *= 0.1;
    } else if (coverage_ == CoverageCode::kZone) {
      c_rate_ += 0.05;
      i_ *= 0.5;
    }
  }
  // The defenders behind the line: the slots after the formation's linemen, eight at most.
  const int f = DefFormation();
  // With four linemen the loop covers slots 5 to 11; its eighth turn would be slot 12 and is
  // skipped.
  const int firstSlot = c_.tables.FormationLinemen.at(f) + 1;
  int lb = 0, inside = 0, outside = 0;
  for (int e = 1; e <= 8; ++e) {
    const int slot = firstSlot + e - 1;
    if (slot < 1 || slot > 11) continue;
    const int p = DefenseSlot(slot);
    if (p == 0) continue;
    const std::string_view slotPosition = Trim(c_.tables.DefenseSlotPositions.at(slot).at(f));
    // The formation's slot decides whether a man counts as a linebacker, his own position whether
    // he plays inside or outside. A man of another position in such a slot counts in lb but in
    // neither of the two.
    if (!IsOneOf(slotPosition, {"DE-LB", "LB", "ILB", "OLB"})) continue;
    ++lb;
    const std::string_view own = Trim(Player(def_, p).DefensePosition);
    if (own == "OLB" || own == "DE-LB") {
      ++outside;
    } else if (own == "ILB") {
      ++inside;
    } else if (own == "LB") {
      // A plain "LB" is placed by a die, here and now, also in an estimate. The number of dice
      // therefore depends on the lineup, and every later draw shifts with it.
      if (Roll(2) == 1) {
        ++inside;
      } else {
        ++outside;
      }
    }
  }
  i_ += 0.01 * g_.BlitzerCount;
  const bool safety = g_.SafetyBlitzing == "Y";
  const bool corner = g_.CornerBlitzing == "Y";
  // Linebackers help the throws behind them and hurt the deeper ones, while a blitzing safety or
  // corner opens the deep field. A long pass with three linebackers and a blitzing safety gets
  // -0.06 + 0.16 = +0.10 and half the interceptions.
  if (kind_ == PassCall::kScreen) {
    c_rate_ += 0.05 * lb;
    if (safety) c_rate_ -= 0.02;
    if (corner) c_rate_ -= 0.02;
  } else if (kind_ == PassCall::kShort) {
    c_rate_ += 0.03 * lb;
    if (safety) c_rate_ -= 0.01;
    if (corner) c_rate_ -= 0.01;
  } else if (kind_ == PassCall::kMedium || kind_ == PassCall::kAverage) {
    c_rate_ -= 0.01 * lb;
  } else if (kind_ == PassCall::kLong) {
    c_rate_ -= 0.02 * lb;
    if (safety) {
      c_rate_ += 0.16;
      i_ *= 0.5;
    }
    if (corner) {
      c_rate_ += 0.12;
      i_ *= 0.7;
    }
  } else if (kind_ == PassCall::kBomb) {
    c_rate_ -= 0.03 * lb;
    if (safety) {
      c_rate_ += 0.21;
      i_ *= 0.3;
    }
    if (corner) {
      c_rate_ += 0.17;
      i_ *= 0.5;
    }
  }
  // The place the linebackers leave is where the route goes: outside men help the out, fly and
  // flat routes, inside men the in, cross and slant. On a hitch it depends on whether the receiver
  // is split wide.
  if (CallIn(PassCall::kShort, PassCall::kMedium, PassCall::kAverage)) {
    const ShortText& pos = g_.CurrentOffensePosition;
    if (RouteIn(RouteCode::kOut, RouteCode::kFly, RouteCode::kFlat)) {
      c_rate_ += 0.03 * outside;
    } else if (RouteIn(RouteCode::kIn, RouteCode::kCross, RouteCode::kSlant)) {
      c_rate_ += 0.03 * inside;
    } else if (route_ == RouteCode::kHitch) {
      if (pos == "WR") c_rate_ += 0.02 * outside;
      if (pos == "TE") c_rate_ += 0.02 * (SplitWideTightEnd() ? outside : inside);
      if (pos == "RB") c_rate_ += 0.04 * (SplitWideBack() ? outside : inside);
    }
  }
}

// Brings all rates into their ranges after the many additions and factors, then cuts the
// completion rate by what the receiver really did: nobody catches a pass much longer than his
// longest of the season.
void PassResult::FloorsAndRecord() {
  r_ = std::max(r_, 0.0);
  c_rate_ = std::max(c_rate_, 0.0);
  const bool screen = kind_ == PassCall::kScreen, shortPass = kind_ == PassCall::kShort,
             longPass = kind_ == PassCall::kLong, bomb = kind_ == PassCall::kBomb;
  i_ = std::max(i_, screen ? 0.001 : shortPass ? 0.005 : longPass ? 0.015 : bomb ? 0.025 : 0.01);
  // A second floor keeps a share of the passer's own rate: at 0.04 a long pass cannot go under
  // 0.016, just above the fixed 0.015.
  i_ = std::max(i_, i0_ * (screen ? 0.1 : shortPass ? 0.2 : longPass ? 0.4 : bomb ? 0.5 : 0.3));
  const double cap = screen                        ? 0.95
                     : shortPass                   ? 0.9
                     : kind_ == PassCall::kMedium  ? 0.83
                     : kind_ == PassCall::kAverage ? 0.85
                     : longPass                    ? 0.65
                     : bomb                        ? 0.55
                                                   : 0.92;
  c_rate_ = std::max(std::min(c_rate_, cap), 0.0);
  i_ = std::max(i_, 0.0);
  // At most 0.2, 0.2 and 0.5, together 0.9, so some share is left for the throw itself when Draw
  // divides by one minus their sum.
  s_ = std::clamp(s_, 0.0, 0.2);
  r_ = std::clamp(r_, 0.0, 0.2);
  d_ = std::min(d_, 0.5);

  const StatLine& real = ReceiverReal();
  const double L = real.ReceivingLong;
  // The extra catch avoids a division by zero and holds down small samples: one catch for 30 yards
  // averages 15.
  const double y = real.ReceivingYards / (real.Receptions + 1.0);
  if (shortPass && L < 5) c_rate_ = 0;
  if (kind_ == PassCall::kMedium && L < 10) c_rate_ = 0;
  // Longest catch and average cut one after the other. A receiver with a long of 28 and 90 yards
  // on 8 catches averages 10 here and keeps 0.8 * 0.8 = 0.64 of the rate.
  if (longPass) {
    if (L <= 19) {
      c_rate_ = 0;
    } else if (L <= 25) {
      c_rate_ *= 0.6;
    } else if (L <= 30) {
      c_rate_ *= 0.8;
    }
    if (y < 6) {
      c_rate_ = 0;
    } else if (y < 8) {
      c_rate_ *= 0.2;
    } else if (y < 10) {
      c_rate_ *= 0.4;
    } else if (y < 12) {
      c_rate_ *= 0.8;
    }
  }
  // Deeper throws ask for more on both counts. A Hail Mary brought to zero here still gets a small
  // chance by position in OddsDisplay.
  if (CallIn(PassCall::kBomb, PassCall::kFleaFlicker, PassCall::kHailMary)) {
    if (L <= 29) {
      c_rate_ = 0;
    } else if (L <= 35) {
      c_rate_ *= 0.6;
    } else if (L <= 40) {
      c_rate_ *= 0.8;
    }
    if (y < 8) {
      c_rate_ = 0;
    } else if (y < 10) {
      c_rate_ *= 0.3;
    } else if (y < 12) {
      c_rate_ *= 0.6;
    } else if (y < 14) {
      c_rate_ *= 0.8;
    }
  }
  const int league = Player(off_, receiver_).League;
  g_.EraLeague = league == 0 ? 1 : league;
}

// Records the odds in the play history and writes the texts of the call boxes. It is not display
// alone: the Hail Mary minimum and the completion rate left in the game belong to the play, so it
// has to run even when nothing is shown.
void PassResult::OddsDisplay() {
  // Only the pass tables below are written, each grown here.
  const int k = PlayHistoryEntry(g_);
  const size_t ks = static_cast<size_t>(k) + 1;
  // Each table grown in place: a list of the eleven built on every pass cost more than the checks.
  auto grow = [ks](auto& table) {
    // Index k needs k + 1 entries. A table is only ever lengthened, so earlier plays keep their
    // figures.
    if (table.size() < ks) table.resize(ks);
  };
  grow(g_.PlayHistoryCompletePct);
  grow(g_.PlayHistoryInterceptPct);
  grow(g_.PlayHistorySackPct);
  grow(g_.PlayHistoryQbRunPct);
  grow(g_.PlayHistoryDumpoffPct2);
  grow(g_.PlayHistoryPassSpare);
  grow(g_.PlayHistoryPassAverage);
  grow(g_.PlayHistoryQbRunPct2);
  grow(g_.PlayHistoryDumpoffPct);
  grow(g_.PlayHistoryAttemptPct);
  grow(g_.PlayHistoryTouchdownPct);
  if (g_.QuickPlayMode != "Y" && kind_ != PassCall::kSecondary) {
    // On a real play the completion and sack figures are written again below, after the Hail Mary
    // minimum.
    g_.PlayHistoryCompletePct[k] = std::max(100 * c_rate_, 0.0);
    g_.PlayHistoryInterceptPct[k] = std::max(100 * i_, 0.0);
    g_.PlayHistorySackPct[k] = std::max(100 * s_, 0.2);
    g_.PlayHistoryQbRunPct[k] = std::max(100 * r_, 0.0);
    g_.PlayHistoryDumpoffPct2[k] = std::max(100 * d_, 0.0);
    g_.PlayHistoryPassSpare[k] = std::max(g_.PlayHistoryPassSpare[k], 0.0);
    if (yardage_) {
      // The expected yardage of a catch, for the display only: the play itself is left as it was.
      g_.PassCompletionRate = c_rate_;
      // The yardage is asked about a catch, so a completion is put in its place for the call and
      // removed afterwards, with the fumble, touchdown and yards.
      g_.PassResult = "C";
      const StatLine& real = PasserReal();
      g_.RateResult = real.Completions != 0 ? static_cast<double>(real.PassYards) / real.Completions : 7;
      const ShortText savedCall = call_;
      const ShortText savedRoute = g_.PassRoute;
      yardage_(c_, g_.RateResult, ReceiverReal().ReceivingLong);
      BindFormations();
      // The texts go back before the two classifications, which would otherwise read what the
      // yardage may have made of them. The formations are bound again for the same reason.
      call_ = savedCall;
      g_.PassRoute = savedRoute;
      ClassifyCall();
      ClassifyCodes();
      g_.FumbleOutcome = "N";
      g_.Touchdown = "N";
      g_.YardsGained = 0;
      g_.PassResult.clear();
    }
  }
  if (kind_ == PassCall::kHailMary) {
    const ShortText& pos = g_.CurrentOffensePosition;
    if (pos == "RB") c_rate_ = std::max(c_rate_, 0.003);
    if (pos == "TE") c_rate_ = std::max(c_rate_, 0.004);
    if (pos == "WR") c_rate_ = std::max(c_rate_, 0.006);
  }
  g_.PassCompletionRate = c_rate_;
  g_.CompletionChance = 100 * c_rate_;
  g_.InterceptionPercent = 100 * i_;
  const double attempt = 100 * (1 - s_ - d_ - r_);
  // A percentage: a touchdown chance of 30 per catch at a completion rate of 0.5 gives 15. It can
  // never exceed the chance of the catch itself.
  T_ = c_rate_ == 0 ? 0 : std::min(g_.PassTouchdownChance * c_rate_, 100 * c_rate_);
  // The odds texts are for the call boxes and the analysis: a play of a game nobody watches
  // (quick play) leaves them empty instead of formatting numbers no one reads.
  const bool oddsShown = estimate_ || g_.QuickPlayMode != "Y";
  if (oddsShown) {
    g_.ResultColumnText = OddsR4(100 * c_rate_) + "  " + OddsR4(g_.EstimatedYardsPerCatch) + " " +
                          OddsR4(g_.InterceptionPercent);
    g_.PassEstimateText = "Att " + OddsF0(attempt) + "%" + "  Sack " + OddsF0(100 * s_) + "%" + "  Run " +
                          OddsF0(100 * r_) + "%" + "  Dump " + OddsF0(100 * d_) + "%";
  } else {
    g_.ResultColumnText.clear();
    g_.PassEstimateText.clear();
  }
  // One past the last line of the play list; a negative count is read as 0.
  const size_t nextLine = static_cast<size_t>(std::max(g_.PlayListCount, 0)) + 1;
  if (estimate_) {
    if (g_.PlayListDetail.size() <= nextLine) g_.PlayListDetail.resize(nextLine + 1);
    g_.PlayListDetail[nextLine] = g_.PassEstimateText;
  }
  const int32_t longest = VbInt(g_.PassLongestGain + 0.5);
  if (oddsShown && c_rate_ > 0) {
    // The last column shows the touchdown odds when there are any, otherwise the longest gain.
    if (g_.PassTouchdownChance > 0) {
      g_.ResultColumnText += "  " + OddsR4(T_);
    } else {
      g_.ResultColumnText += " Lg " + std::to_string(longest);
    }
  }
  // While the defence is being called the text is replaced by the two main figures, without
  // interceptions or touchdown odds.
  if (oddsShown && (g_.PlayPhase == "DEFENSE" || g_.PlayPhase == "EXTRAPOINTDEFENSE")) {
    g_.ResultColumnText = OddsR4(100 * c_rate_) + " " + OddsR4(g_.EstimatedYardsPerCatch);
  }
  if (oddsShown && !inGame_) {
    g_.PassEstimateText = OddsF0(attempt) + "%" + "  " + OddsR2(100 * s_) + "%" + "  " + OddsR2(100 * r_) +
                          "%" + "  " + OddsR2(100 * d_) + "%";
    g_.ResultColumnText += "     " + g_.PassEstimateText;
  }
  if (!estimate_ && kind_ != PassCall::kSecondary) {
    g_.PlayHistoryPassAverage[k] = g_.EstimatedYardsPerCatch;
    g_.PlayHistoryCompletePct[k] = 100 * c_rate_;
    g_.PlayHistorySackPct[k] = 100 * s_;
    g_.PlayHistoryQbRunPct2[k] = 100 * r_;
    g_.PlayHistoryDumpoffPct[k] = 100 * d_;
    g_.PlayHistoryAttemptPct[k] = attempt;
    g_.PlayHistoryTouchdownPct[k] = T_;
  }

  // Lines that cannot be run as called.
  if (c_.rules.PrePlayAnalysis == 0 && inGame_) g_.ResultColumnText.clear();
  const std::string_view p = SlotPosition(g_.BallCarrierSlot);
  // The slot's two-letter codes compared byte by byte: a compare with a literal here was left out
  // of line by the compiler, a call each on every pass.
  const auto is = [p](char a, char b) { return p.size() == 2 && p[0] == a && p[1] == b; };
  const bool back = is('R', 'B');
  const bool wideBack = SplitWideBack();
  // The slot cannot run what was called: a back not split wide on a downfield route, a shovel to
  // anyone split out or to an end, a throw to the quarterback slot, or to a man kept in to block.
  // Only the display is dashed out; the rates and the draw go on as before.
  bool impossible =
      (back && !wideBack &&
       RouteIn(RouteCode::kQuick, RouteCode::kFly, RouteCode::kFade, RouteCode::kCross, RouteCode::kSlant,
               RouteCode::kSlugo, RouteCode::kPost)) ||
      (back && wideBack && route_ == RouteCode::kShovel) || is('Q', 'B') ||
      ((is('W', 'R') || is('T', 'E')) && route_ == RouteCode::kShovel) ||
      (g_.BallCarrierSlot >= 1 && g_.BallCarrierSlot <= 5 && g_.PassBlockFlags[g_.BallCarrierSlot] == 1);
  if (kind_ == PassCall::kFakePass || kind_ == PassCall::kFakePassHolder) impossible = false;
  if (impossible) {
    g_.ResultColumnText = std::string(28, '-');
    if (g_.PlayListDetail.size() <= nextLine) g_.PlayListDetail.resize(nextLine + 1);
    g_.PlayListDetail[nextLine].clear();
  }
}

// Makes the last corrections, many of them behind a die, and draws the outcome with one number.
// Tests that stop early leave their dice unrolled, so adding, removing or moving a test shifts
// every draw after it.
ShortText PassResult::Draw() {
  const TeamRecord& offense = OffenseTeam();
  const StatLine& passerReal = PasserReal();
  const StatLine& passerLeague = League(off_, passer_);
  const StatLine& passerGame = ThisGame(off_, passer_);
  const int offRecord = offense.Won + offense.Lost;

  // Parity: a team that has outscored its opponents is expected to pass a little worse. Its games
  // reach RollDice(5), then its passer's attempts exceed RollDice(20) + 20.
  if (Reaches(offRecord, 5, 0) && Reaches(passerLeague.PassAttempts, 20, 21)) {
    const double margin = static_cast<double>(offense.OwnPoints - offense.OppPoints) / offRecord;
    // Each side of the test rolls its own die, the second only when the first fails. A team 10
    // points better per game loses two points of completion on a roll of 10 or less.
    if (margin >= Roll(21)) {
      c_rate_ -= 0.02;
      i_ *= 1.1;
    } else if (margin <= -Roll(21)) {
      c_rate_ += 0.02;
      i_ *= 0.9;
    }
  }
  // Written back to the game. The interception test further down compares with the quarter, and at
  // 0 a passer with no interceptions would already meet it.
  if (g_.Quarter < 1) g_.Quarter = 1;
  const int lead = g_.Score.at(off_) - g_.Score.at(def_);
  const double passerAverage =
      passerReal.Completions != 0 ? static_cast<double>(passerReal.PassYards) / passerReal.Completions : 7;
  if (((lead > 20 && g_.Quarter > 3) || (lead > 25 && g_.Quarter > 1)) && passerAverage > 5) c_rate_ -= 0.05;

  // Third and long away from the goal; the die of the distance is read only on such a down.
  if (g_.Down > 2 && g_.YardsToGo >= 5 && g_.YardsToGo <= 20 && c_rate_ > 0.2 && c_rate_ < 0.9 &&
      (kind_ == PassCall::kShort || kind_ == PassCall::kSecondary ||
       (kind_ == PassCall::kMedium && g_.YardsToGo > 10)) &&
      Reaches(g_.YardsToGoal, 10, 10)) {
    // Only mixed pairs count: "C" against "H" gains 0.03, "H" against "C" loses it, and two equal
    // controllers change nothing.
    const ShortText& o = g_.SideController.at(off_);
    const ShortText& d = g_.SideController.at(def_);
    if (o == "C" && d == "H") c_rate_ += 0.03;
    if (o == "H" && d == "C") c_rate_ -= 0.03;
  }

  if (g_.SideController.at(off_) == "C" && Reaches(c_.slots.GamesPlayed.at(off_), 5, 0)) {
    // Both uses give the same answer, as the first bonus can only raise the rate. A passer with 25
    // real attempts and 4 receptions gets 0.03 + 0.01.
    auto helped = [this] {
      return (c_rate_ > 0.25 && c_.rules.SeasonUsagePenalties == 1) || c_.rules.GameUsagePenalties == 1;
    };
    if (helped()) {
      const int a = passerReal.PassAttempts;
      c_rate_ += a <= 9 ? 0.04 : a <= 29 ? 0.03 : a <= 49 ? 0.02 : a <= 99 ? 0.01 : 0.005;
    }
    if (helped()) c_rate_ += passerReal.Receptions > 9 ? 0.005 : 0.01;
  }

  const int sacked = passerGame.TimesSacked;
  int limit = 8;
  // A passer sacked often today is spared. In the first half the first test already starts at
  // RollDice(3) + 3 sacks, afterwards at RollDice(3) + 5, and each test that holds halves the
  // share again.
  if (g_.Quarter == 1 || g_.Quarter == 2) {
    limit = 5;
    if (Reaches(sacked, 3, 3)) s_ *= 0.5;
  } else {
    if (Reaches(sacked, 3, 5)) s_ *= 0.5;
  }
  if (Reaches(sacked, 3, limit)) s_ *= 0.5;

  const TeamRecord& defense = DefenseTeam();
  // Each defender's sacks: the side's lines and the formation's slots are looked up once. A
  // defender with at most 9 sacks in the league season passes none of the season's tests (most
  // do), and one with fewer than 2 today none of today's, whose dice are then not rolled.
  const FormationSlots& defenders = *defenseSlots_;
  const SlotPlayerArray<StatLine>& gameLines = c_.slots.SlotStats[kGameStats].at(def_);
  const SlotPlayerArray<StatLine>& leagueLines = c_.slots.SlotStats[kSeasonStats].at(def_);
  const SlotPlayerArray<StatLine>& realLines = c_.slots.SlotStats[kRealStats].at(def_);
  // The three tables' lengths are read once for the eleven (at() would read them again after
  // every die), and a defender's real-life line only for one the season's tests can reach.
  const size_t lines = std::min({gameLines.size(), leagueLines.size(), realLines.size()});
  const bool fewGames = defense.Won + defense.Lost < 9;
  // Each turn takes the lowest bit still set and then clears it, so the defenders come in slot
  // order and their dice are rolled in that order.
  for (uint32_t left = SackTestSlots(defenders, gameLines, leagueLines, lines); left != 0; left &= left - 1) {
    const size_t p = defenders[static_cast<size_t>(std::countr_zero(left))];
    const int gs = gameLines[p].Sacks;
    const double ls = leagueLines[p].Sacks;
    if (gs >= 2) {
      if (Reaches(gs, 3, 1)) s_ *= 0.7;
      if (Reaches(gs, 3, 2)) s_ *= 0.7;
    }
    if (ls <= 9) continue;
    const double rs = realLines[p].Sacks;
    // The limits add up. A man with 20 league sacks and 15 real ones passes 14 and 19, leaving
    // 0.49 of the share; if his team has played under 9 games, the two tests below leave a quarter
    // of that.
    for (double above : {14.0, 19.0, 24.0}) {
      if (ls > above && ls >= rs) s_ *= 0.7;
    }
    if (fewGames) {
      for (double above : {9.0, 14.0}) {
        if (ls > above && ls >= 0.7 * rs) s_ *= 0.5;
      }
    }
  }
  if (Reaches(ThisGame(off_, receiver_).Receptions, 5, 8)) c_rate_ *= 0.8;

  // Rates near either end are left out, so that these corrections act only on ordinary passes.
  if (c_rate_ > 0.2 && c_rate_ < 0.8) {
    if (IsLetter(offense.TeamKind, 'P')) c_rate_ -= ratingBonus_ / 2;
    if (passerReal.PassAttempts > 25 && passerLeague.PassAttempts > 25 &&
        offense.SeasonYear == defense.SeasonYear && !IsLetter(offense.TeamKind, 'D') &&
        !IsLetter(defense.TeamKind, 'D') && Reaches(c_.slots.GamesPlayed.at(off_), 3, 0)) {
      const double realA = passerReal.PassAttempts, leagueA = passerLeague.PassAttempts;
      // Pulls the league season back towards the real one. A passer at 0.60 in reality and 0.57 in
      // the league gets 0.05 more; one ahead of his real rate loses in the same steps.
      // Interceptions follow the same pattern below.
      double e = passerReal.Completions / realA - passerLeague.Completions / leagueA;
      if (e > 0.025) {
        c_rate_ += 0.05;
      } else if (e > 0.015) {
        c_rate_ += 0.03;
      } else if (e > 0.001) {
        c_rate_ += 0.01;
      } else if (e < -0.025) {
        c_rate_ -= 0.05;
      } else if (e < -0.015) {
        c_rate_ -= 0.03;
      } else if (e < -0.001) {
        c_rate_ -= 0.01;
      }
      if (i_ > 0.005) {
        e = passerReal.PassInterceptions / realA - passerLeague.PassInterceptions / leagueA;
        if (e > 0.025) {
          i_ += 0.03;
        } else if (e > 0.015) {
          i_ += 0.02;
        } else if (e > 0.005) {
          i_ += 0.01;
        } else if (e < -0.025) {
          i_ -= 0.03;
        } else if (e < -0.015) {
          i_ -= 0.02;
        } else if (e < -0.005) {
          i_ -= 0.01;
        }
      }
    }
    c_rate_ *= g_.CompletionCorrection;
    i_ *= g_.InterceptionCorrection;
    s_ *= g_.SackCorrection;
    const HistoryRates& history = c_.slots.SlotHistoryRates.at(def_);
    // The added attempt keeps the division defined for a defence that has faced none.
    const double faced = defense.OppPassAttempts + 1.0;
    const int defGames = c_.slots.GamesPlayed.at(def_);
    // Each figure's games are drawn only for a figure the defence has: the test of a figure of 0
    // reads no draw.
    if (history.rComp != 0 && Reaches(defGames, 3, 1)) {
      // Pulls the defence towards its real figure by 1.2 times the gap, at most 0.1. A real 60
      // percent against 50 completions on 99 attempts gives 0.1 * 1.2 = 0.12, cut to 0.1.
      c_rate_ += std::clamp((history.rComp / 100 - defense.OppCompletions / faced) * 1.2, -0.1, 0.1);
    }
    if (history.rInt != 0 && Reaches(defGames, 3, 1)) {
      i_ += std::clamp((history.rInt / 100 - defense.OppInterceptionsThrown / faced) * 1.2, -0.03, 0.03);
    }
    if (history.rSack != 0 && Reaches(defGames, 3, 1)) {
      s_ += std::clamp((history.rSack - defense.OppTimesSacked / faced) * 1.2, -0.03, 0.03);
    }
  }

  const int thrown = passerGame.PassInterceptions;
  // The die is rolled only once the passer has as many interceptions as the quarter's number; two
  // by the second quarter give an even chance of none on this throw.
  if (thrown >= g_.Quarter && Roll(2) == 1) i_ = 0;
  if (Reaches(thrown, 4, 1)) i_ *= 0.5;

  const bool secondary = kind_ == PassCall::kSecondary;
  // A secondary call drops all the adjustments above and is decided on the passer's own season
  // rates alone, with no sack, run or further dump-off.
  if (secondary) {
    c_rate_ = c0_;
    i_ = i0_;
    s_ = 0;
    d_ = 0;
    r_ = 0;
  }
  // The throw always takes numbers 1 to 1000, and the other outcomes lie above in proportion.
  // Shares of 0.05 sack, 0.05 run and 0.2 dump-off make 0.3, so N is 1000 / 0.7, about 1429, and
  // the three become widths of about 71, 71 and 286.
  double N = 1000;
  const double o = s_ + d_ + r_;
  if (o > 0 && o < 1) N = 1000 / (1 - o);
  if (secondary) N = 1000;
  s_ *= N;
  r_ *= N;
  d_ *= N;
  g_.YardsGained = 0;
  const int x = Roll(RoundHalfEven(N));
  ShortText result;
  // The bands in order, for that example with 0.6 completions and 0.03 interceptions: "C" to 600,
  // "I" to 630, "X" to 1000, "K" to 1071, "R" to 1143 and "S" to 1429.
  if (x <= VbInt(1000 * c_rate_ + 0.5)) {
    result = "C";
  } else if (x <= VbInt(1000 * (c_rate_ + i_) + 0.5)) {
    result = "I";
  } else if (x > 1000 && x > RoundHalfEven(1000 + s_)) {
    result = x > RoundHalfEven(1000 + s_ + r_) ? "S" : "R";
  } else if (x > 1000) {
    result = "K";
  } else {
    result = "X";
  }
  if (result == "X" || result == "I") {
    g_.ClockStops = "Y";
    g_.Safety = "N";
  }
  // For the two deflection calls an even roll replaces whatever was drawn, an interception
  // included.
  if (kind_ == PassCall::kDeflectLong || kind_ == PassCall::kDeflectQuarterback)
    result = Roll(2) == 1 ? "C" : "X";

  const PlayerRecord& coverMan = Player(def_, cover_);
  const int coverRating = CoverRatings().PassDefense;
  // Near the goal line a defensive back's coverage may turn the throw; the die is read only there.
  if (g_.PassDepth + 5 >= g_.YardsToGoal && IsOneOf(Trim(coverMan.DefensePosition), {"DB", "S", "CB"}) &&
      Roll(10) < 6) {
    // A weak cover man may let an incompletion be caught, a strong one may break up a catch. A
    // rating of 4 fails on a roll of 3 or more; a rating of 8 succeeds on 1 or 2. The second die
    // is rolled only when the first test fails, and interceptions stay as they are.
    if (coverRating <= Roll(4) + 1) {
      if (result == "X") result = "C";
    } else if (coverRating >= Roll(5) + 6) {
      if (result == "C") result = "X";
    }
  }

  if (Reaches(c_.slots.GamesPlayed.at(off_), 5, 4)) {  // RollDice(5) + 3 below the games
    const StatLine& real = CoverReal();
    const StatLine& league = League(def_, cover_);
    // Compares the cover man's interceptions per game with his real season. 3 in 10 games against
    // 4 in 16 is a ratio of 1.2, so a roll under 6 turns the interception into an incompletion.
    // Without real interceptions the ratio is 1 and nothing is taken back.
    const double a = real.Games != 0 ? static_cast<double>(real.Interceptions) / real.Games : 0;
    const double b = league.Games != 0 ? static_cast<double>(league.Interceptions) / league.Games : 0;
    const double ratio = a > 0 ? b / a : 1;
    int below = 0;
    if (ratio > 1.25) {
      below = 9;
    } else if (ratio > 1.15) {
      below = 6;
    } else if (ratio > 1.05) {
      below = 3;
    }
    // Rolled whether or not it can matter, so the number of draws does not depend on the ratio or
    // the result.
    const int dropped = Roll(10);
    if (below > 0 && dropped < below && result == "I") result = "X";
  }

  // Counting only; without tallies the result is the same.
  if (c_.tallies != nullptr) {
    EngineTallies& t = *c_.tallies;
    t.PassPointsTally += g_.OnFieldPassCoverage;
    t.SackPointsTally += g_.OnFieldPassRush;
    t.PassBlockPointsTally += g_.OnFieldPassBlocking;
    if (result == "C" || result == "I" || result == "X") {
      // Third down is split in two: up to 5 yards to go is class 3, any other distance 4, and
      // fourth down is 5. A down outside 1 to 4 is not counted.
      const int k = g_.Down == 1   ? 1
                    : g_.Down == 2 ? 2
                    : g_.Down == 3 ? (g_.YardsToGo >= 0 && g_.YardsToGo <= 5 ? 3 : 4)
                    : g_.Down == 4 ? 5
                                   : 0;
      if (k > 0) {
        ++t.PassDownAttemptsTally[k];
        if (result == "C") ++t.PassDownCompletionsTally[k];
      }
      for (int zone = 1; zone <= 2; ++zone) {
        // The zones overlap: a pass from the 6 counts inside both the 10 and the 20.
        if (g_.YardsToGoal < 10 * zone) {
          ++t.PassGoalZoneAttemptsTally[zone];
          if (result == "C") ++t.PassGoalZoneCompletionsTally[zone];
        }
      }
    }
    if (secondary) ++t.DumpOffTally;
    if (defense_ == DefenseCallCode::kBasic) ++t.PassVsBasicTally;
    if (defense_ == DefenseCallCode::kRun || defense_ == DefenseCallCode::kRunStuff) ++t.PassVsRunTally;
    if (defense_ == DefenseCallCode::kPass) ++t.PassVsPassTally;
    if (defense_ == DefenseCallCode::kPrevent) ++t.PassVsPreventTally;
    if (defense_ == DefenseCallCode::kGoalLine) ++t.PassVsGoallineTally;
    if (g_.KeyedPlayer > 0) ++t.PassKeyedTally;
    if (Tight()) ++t.ShortDepthTally;
    if (Loose()) ++t.DeepDepthTally;
  }
  return result;
}

// Runs the steps in their fixed order. The passer's set-up comes before the players are bound
// because it can change the passer, and the receiver has to be known before his cover man can be
// looked up.
ShortText PassResult::Run() {
  off_ = g_.OffenseSide;
  def_ = g_.DefenseSide;
  estimate_ = g_.EstimateMode == 1;
  inGame_ = g_.GameInProgress == "Y";
  BindFormations();
  // A side the team slots do not hold is one the lineups do not hold either: the look-up above
  // has thrown for it.
  static_assert(std::tuple_size_v<decltype(c_.slots.SlotTeams)> ==
                std::tuple_size_v<decltype(c_.slots.lineups.OffenseLineup)>);
  offenseTeam_ = &c_.slots.SlotTeams.at(off_);
  defenseTeam_ = &c_.slots.SlotTeams.at(def_);
  LoadPasser();
  receiver_ = g_.BallCarrier;
  // The clamp turns an odd ball carrier number into a valid index; receiver 0 reads entry 0.
  cover_ = g_.CoverageDefender.at(static_cast<size_t>(std::clamp(receiver_, 0, 76)));
  BindPlayers();
  // Classified after the passer's set-up (an estimate's pre-snap set-up sets the coverage) and,
  // for the play's codes, after the call's step (an "AVERAGE" call clears the route). No later
  // step writes them but the yardage pre-computation, which OddsDisplay classifies again after.
  ClassifyCall();
  CallAndField();
  ClassifyCodes();
  // A secondary call skips these five steps; CallAndField has already set its sack, run and
  // dump-off shares to 0.
  if (kind_ != PassCall::kSecondary) {
    DoublesAndCoverage();
    Era();
    FormationAndReceiver();
    InterceptionScale();
    SackShare();
  }
  Situation();
  FloorsAndRecord();
  OddsDisplay();
  ShortText result;
  if (!estimate_) result = Draw();
  if (result == "C") HandOver();
  // Filled from the members as they stand at the end. After a real play RunShare and SackShare
  // hold Draw's widths on the scale of N; after an estimate they are still shares between 0 and
  // 0.2.
  rates_.Attempts = n_;
  rates_.CompletionRate = c_rate_;
  rates_.InterceptionRate = i_;
  rates_.RunShare = r_;
  rates_.SackShare = s_;
  return result;
}

}  // namespace

// Each call works on a fresh evaluation; what outlasts it is in the game, the rates, the call's
// text and the context. The result is empty for an estimate, otherwise one of "C", "I", "X", "K",
// "R" and "S".
ShortText PassResultFormula(FormulaContext& c, PassRates& rates, ShortText& playCall, PassYardageFn yardage) {
  return PassResult(c, rates, playCall, yardage).Run();
}

int32_t CatchBenchmark(const Tables& tables, int league, int year) {
  // A table value under 1 counts as no entry, and 40 is used.
  const int32_t value = tables.EraCatchBenchmark.Lookup(league, year, 2007);
  return value < 1 ? 40 : value;
}

std::string OddsF0(double x) {
  // Halves go to the even number: 2.5 becomes "2" and 3.5 becomes "4".
  return std::to_string(RoundHalfEven(x));
}

// One decimal, right-aligned in exactly four characters so that the columns line up: 7.5 gives "
// 7.5". A longer text keeps its last four characters, and a zero is written without a sign.
std::string OddsR4(double x) {
  const double tenths = RoundHalfEven(x * 10) / 10.0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", tenths == 0 ? 0.0 : tenths);
  std::string text = buffer;
  if (text.size() >= 4) return text.substr(text.size() - 4);
  return std::string(4 - text.size(), ' ') + text;
}

// A whole number in exactly two characters: 7 gives " 7", and a longer text keeps its last two.
std::string OddsR2(double x) {
  const std::string text = OddsF0(x);
  if (text.size() >= 2) return text.substr(text.size() - 2);
  return " " + text;
}

}  // namespace huddle
