/*
 * Turns a carrier's rushing average and longest run into the yards of one running play, or into
 * the estimate text for a call. A RunFormula object carries two working figures, the average and
 * the long gain, through a chain of stages that also write the breakaway, gain and first-down
 * chances into the shared Game record. The stages must keep their order, because later ones read
 * what earlier ones left there or in the object. In estimate mode the work ends with the column
 * text and no yards come back; otherwise one percentile roll picks breakaway, ordinary gain, no
 * gain or loss, and further steps reshape the result. Dice are shared with the rest of the game,
 * so adding, dropping or moving a draw changes what the later draws give.
 */
#include "engine/run_formulas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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
#include "engine/player_rows.h"
#include "engine/skill_codes.h"
#include "engine/slot_fit.h"
#include "league/parks.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/position_code_key.h"
#include "model/slot_code.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// The draws of the formula, in the order the statements make them. A draw written inside a
// condition is made only when the conditions before it hold (left to right).
struct Draws {
  Dice& dice;
  int32_t Roll(int32_t n) { return RollDice(dice, n); }
  double Rnd() { return dice.Uniform(); }
};

// "#0.0" right-aligned in four characters.
std::string Average4(double a) {
  // Two passes: the inner format rounds to one decimal, the outer pads. 3.46 gives " 3.5"; a wider
  // text such as "-12.3" is not cut and pushes the column out by one.
  return fmt::format("{:>4}", fmt::format("{:.1f}", a));
}

// Pads to two characters but does not cut: 7 gives " 7", 100 stays "100".
std::string Pad2(int32_t n) {
  return fmt::format("{:>2}", n);
}

// The tally-against-a-die test out of line: the run's few tests a carry are not worth the
// size they add to the stages, which then stop being inlined into the formula.
[[gnu::noinline]] bool Reaches(Dice& dice, double value, int32_t n, int32_t add) {
  // The callers read this as value >= roll + add, so a strict "exceeds" is written with one more
  // in add: 21 for "exceeds the roll + 20".
  return ReachesRoll(dice, value, n, add);
}

// Whether a code is exactly `text`, compared byte by byte: the compiler left a view's compare with
// a short literal out of line, a call for each of the half dozen a run makes.
template <size_t N>
bool IsCode(std::string_view code, const char (&text)[N]) {
  // N counts the literal's closing zero, so the text has N - 1 characters. The length test comes
  // first because the loop indexes code without a check of its own.
  if (code.size() != N - 1) return false;
  for (size_t i = 0; i + 1 < N; ++i) {
    if (code[i] != text[i]) return false;
  }
  return true;
}

// The calls the formula tells apart. The call is read once, when the formula starts: its text
// used to be compared at every branch, some seventy compares a run.
enum class RunCall : uint8_t {
  // Also the result for an empty text. Such a call takes the default wherever a step has one, for
  // example a worst loss of -2 and a gain cap of 99.
  kOther,  // a call no branch names
  kDive,
  kTrap,
  kOffTackle,
  kStretch,
  kSweep,
  kFakeReverse,
  kPitch,
  kQbPitch,
  kQuick,
  kDraw,
  kDelayDraw,
  kDirectSnap,
  kBootleg,
  kReverse,
  kEndAround,
  kDoubleReverse,
  kScramble,
  kQbSneak,
  kOverTop,
  kQbKneel,
  kTakeSafety,
  kQbOption,
  kFakeRun,
  kFakeRunHolder,
  kFakeRunKicker,
  kBadSnap,
  kBadSnapHolderRun,
  kBadSnapKickerRun,
  // Must stay the last entry: kRunCalls is its value plus one and sizes the factor tables, so a
  // call added after it would index past their end.
  kFumblePunt,
};

// The match is exact, so a text with trailing blanks or other letter case becomes kOther. A new
// call needs both an enumerator and a row here; without the row it silently runs as kOther.
RunCall ClassifyRunCall(std::string_view call) {
  struct Name {
    std::string_view text;
    RunCall call;
  };
  static constexpr Name kNames[] = {
      {"DIVE", RunCall::kDive},
      {"TRAP", RunCall::kTrap},
      {"OFFTACKLE", RunCall::kOffTackle},
      {"STRETCH", RunCall::kStretch},
      {"SWEEP", RunCall::kSweep},
      {"FAKEREVERSE", RunCall::kFakeReverse},
      {"PITCH", RunCall::kPitch},
      {"QBPITCH", RunCall::kQbPitch},
      {"QUICK", RunCall::kQuick},
      {"DRAW", RunCall::kDraw},
      {"DELAYDRAW", RunCall::kDelayDraw},
      {"DIRECTSNAP", RunCall::kDirectSnap},
      {"BOOTLEG", RunCall::kBootleg},
      {"REVERSE", RunCall::kReverse},
      {"ENDAROUND", RunCall::kEndAround},
      {"DOUBLEREV", RunCall::kDoubleReverse},
      {"SCRAMBLE", RunCall::kScramble},
      {"QBSNEAK", RunCall::kQbSneak},
      {"OVERTOP", RunCall::kOverTop},
      {"QBKNEEL", RunCall::kQbKneel},
      {"TAKESAFETY", RunCall::kTakeSafety},
      {"QBOPTION", RunCall::kQbOption},
      {"FAKERUN", RunCall::kFakeRun},
      {"FAKERUN-HOLDER", RunCall::kFakeRunHolder},
      {"FAKERUN-KICKER", RunCall::kFakeRunKicker},
      {"BADSNAP", RunCall::kBadSnap},
      {"BADSNAP-HOLDERRUN", RunCall::kBadSnapHolderRun},
      {"BADSNAP-KICKERRUN", RunCall::kBadSnapKickerRun},
      {"FUMBLEPUNT", RunCall::kFumblePunt},
  };
  for (const Name& n : kNames) {
    if (n.text == call) return n.call;
  }
  return RunCall::kOther;
}

// A list of calls and their factors as one table by call: a step reads its call's factor at
// once instead of comparing the call with every entry. A call listed twice does not compile.
struct CallFactor {
  RunCall call;
  double factor;
};
// Zero cannot mark a missing entry, because 0 is a real factor: it wipes out the breakaway chance
// of OVERTOP and QBSNEAK.
constexpr double kNoFactor = -1;  // no factor is negative
constexpr size_t kRunCalls = static_cast<size_t>(RunCall::kFumblePunt) + 1;

// Runs at compile time. Each slot starts at kNoFactor, so calls absent from the list can be told
// from calls with a factor, and reaching the throw makes the constant evaluation fail, which is
// how a duplicate stops the build.
template <size_t N>
consteval std::array<double, kRunCalls> FactorsByCall(const CallFactor (&list)[N]) {
  std::array<double, kRunCalls> byCall{};
  byCall.fill(kNoFactor);
  for (const CallFactor& f : list) {
    double& slot = byCall[static_cast<size_t>(f.call)];
    if (slot != kNoFactor) throw "a call listed twice";
    slot = f.factor;
  }
  return byCall;
}

// One object serves one play: the stages change avg_ and long_ in place, so a second Run on the
// same object would apply the corrections twice. Chances that callers may want afterwards live in
// Game, figures private to the formula in the members.
class RunFormula {
 public:
  // Members are initialised in the order they are declared, not in the order written here. The
  // rows and the lineup use off_ and carrier_, so those must stay declared before them.
  RunFormula(FormulaContext& c, double average, double longFigure)
      : c_(c),
        g_(c.game),
        s_(c.slots),
        t_(c.tables),
        draw_{c.dice},
        off_(g_.OffenseSide),
        def_(g_.DefenseSide),
        carrier_(g_.BallCarrier),
        carrierReal_(RowOrNull(s_.SlotStats[kRealStats], off_, carrier_)),
        carrierRecord_(RowOrNull(s_.SlotPlayers, off_, carrier_)),
        call_(ClassifyRunCall(g_.PlayCall)),
        defense_(ClassifyDefenseCall(g_.DefenseCall)),
        depth_(ClassifyDepth(g_.CoverageDepth)),
        coverage_(ClassifyCoverage(g_.CoverageType)),
        lineup_(s_.lineups.OffenseLineup.at(static_cast<size_t>(off_))
                    .at(static_cast<size_t>(g_.OffenseFormation))),
        avg_(average),
        long_(longFigure) {}

  // The order carries data: stage 1 sets position_, target_ and RunSharePct for the later stages,
  // the breakaway chance must exist before Gain limits it to half the gain chance, and
  // SpecialCalls needs both chances for the first-down figure. An empty result means estimate
  // mode, not a run of no yards.
  std::optional<int32_t> Run() {
    UsageAndEra();
    Blocking();
    CallAndCoverage();
    KeyedAndFloor();
    Breakaway();
    Gain();
    SpecialCalls();
    Column();
    if (Estimate()) {
      const size_t line = static_cast<size_t>(std::max(g_.PlayListCount, 0)) + 1;
      if (g_.PlayListDetail.size() <= line) g_.PlayListDetail.resize(line + 1);
      g_.PlayListDetail[line] = "";
      return std::nullopt;
    }
    return Draw();
  }

 private:
  // ---- What the formula reads -----------------------------------------------------------
  bool Estimate() const { return g_.EstimateMode == 1; }
  // The carrier's real-life line and record, bound when the formula starts (engine/player_rows.h).
  const StatLine& Real() const {
    // The bound row is used when there is one; without it the lookup is made again at each use.
    return carrierReal_ != nullptr ? *carrierReal_ : RealLine(s_, off_, carrier_);
  }
  const StatLine& LeagueSeason() const { return LeagueLine(s_, off_, carrier_); }
  const StatLine& ThisGame() const { return GameLine(s_, off_, carrier_); }
  const PlayerRecord& Carrier() const {
    return carrierRecord_ != nullptr ? *carrierRecord_ : s_.SlotPlayers.at(off_).at(carrier_);
  }
  const TeamRecord& Offense() const { return s_.SlotTeams.at(off_); }
  const TeamRecord& Defense() const { return s_.SlotTeams.at(def_); }
  size_t Of() const { return static_cast<size_t>(g_.OffenseFormation); }
  size_t Df() const { return static_cast<size_t>(g_.DefenseFormation); }
  int32_t LineupPlayer(int slot) const { return lineup_.at(static_cast<size_t>(slot)); }
  int32_t Quarterback() const { return LineupPlayer(kQuarterbackSlot); }
  // The year of the carrier's own real-life line, kept as an offset from 1850: a BaseYear of 100
  // is 1950. OffenseYear is the season of the team instead. The formula uses both on
  // purpose-specific tests, so one cannot replace the other.
  int32_t SeasonYear() const { return Real().BaseYear + 1850; }
  int32_t OffenseYear() const { return Offense().SeasonYear; }
  int32_t Overuse() const { return s_.RushingOveruse.at(off_).at(carrier_); }
  int32_t DefensiveBacks() const { return t_.FormationDefensiveBacks.at(Df()); }
  bool Keyed() const { return g_.KeyedPlayer == carrier_; }
  // True for the quarterback of the lineup when the defence keyed somebody else or nobody. A keyed
  // quarterback is left out, so a spy does not cut his figures on top of the key.
  bool QbCarriesUnkeyed() const { return carrier_ == Quarterback() && !Keyed(); }
  double RunAdjust() const { return s_.SlotRunAdjust.at(off_).at(carrier_); }
  template <typename... Calls>
  bool Is(Calls... calls) const {
    // The fold compares the call with each argument and stops at the first match.
    return ((call_ == calls) || ...);
  }
  template <typename... Calls>
  bool DefenseCalled(Calls... calls) const {
    return ((defense_ == calls) || ...);
  }
  bool College() const { return IsCode(RTrim(c_.rules.LeagueKind), "C"); }
  // Options 1..2 that split the carrier wide.
  int32_t SplitWideOptions() const {
    int32_t n = 0;
    for (size_t option = 1; option <= 2; ++option) {
      if (g_.SplitWideBackFlag[option] != 0 && g_.SplitWideBackPlayer[option] == carrier_) ++n;
    }
    // The count can be 0, 1 or 2 and scales the penalties: two matching options cost 3 yards of
    // average in Blocking and 20 points of gain chance in Gain.
    return n;
  }
  // An inside runner on an outside call or an outside runner on an inside one.
  bool StyleMismatch() const {
    // Used twice: Blocking cuts the average to 0.8 and Gain cuts the gain chance to 0.9. A style
    // other than "I" or "O" matches no call and costs nothing.
    const std::string_view style = RTrim(Carrier().RushingStyle);
    return (IsCode(style, "I") && Is(RunCall::kSweep, RunCall::kPitch, RunCall::kStretch,
                                     RunCall::kFakeReverse, RunCall::kQuick)) ||
           (IsCode(style, "O") && Is(RunCall::kDive, RunCall::kTrap));
  }
  // The chance goes back to a whole number after each factor, so the order of factors matters: 7
  // times 0.8 then 1.3 goes 6, 8, while 1.3 then 0.8 goes 9, 7.
  void RoundedTimes(int32_t& chance, double factor) { chance = RoundHalfEven(chance * factor); }

  // ---- Stage 1: usage and era -----------------------------------------------------------
  void UsageAndEra() {
    const StatLine& real = Real();
    // Zero games give zero carries per game, which avoids the division and makes the carrier count
    // as little used in the tests below.
    carriesPerGame_ = real.Games > 0 ? static_cast<double>(real.RushAttempts) / real.Games : 0;
    const int32_t ytg = g_.YardsToGoal;
    // The field shortens near the goal: each yard inside the 20 costs 0.08, so at the 5 the
    // average loses 0.08 * 15 = 1.2.
    if (ytg > 19) {
      avg_ += 0.13;
    } else {
      avg_ -= 0.08 * (20 - ytg);
    }
    // Compares the field left with the long gain L and with K = 0.7 L. With L 50, K 35 and a
    // Breakaway of 4, B is 2.6: at 80 yards to go the average gains 2.6 * 15 / 100 = 0.39, at 40
    // it gains 0.13, at 20 it loses 2.6 * 30 / 100 = 0.78. At exactly the rounded K nothing
    // changes.
    if (ytg > 0 && !Is(RunCall::kQbSneak, RunCall::kOverTop)) {
      const double L = long_;
      const double K = 0.7 * L;
      const double B = Carrier().Breakaway * 5.0 / 10 * 1.3;
      const int32_t rK = RoundHalfEven(K);
      const int32_t rL = RoundHalfEven(L);
      if (rK < ytg && ytg < rL) {
        avg_ += B * (ytg - K) / 100;
      } else if (rK < ytg && ytg >= rL) {
        avg_ += B * (L - K) / 100;
      } else if (ytg < rK) {
        avg_ -= B * (L - ytg) / 100;
      }
    }
    const int32_t tightEnds = t_.FormationTightEnds.at(Of());
    if (tightEnds == 0) avg_ -= 0.1;
    if (tightEnds == 2 && OffenseYear() > 1949) avg_ += 0.1;
    if (tightEnds == 3 && OffenseYear() > 1949) avg_ += 0.2;

    // Kept in Game as well, because the scramble branch of CallAndCoverage reads it again.
    const int32_t S = RunSharePercent(t_, SeasonYear());
    g_.RunSharePct = S;
    if (S <= 42) {
      // The deduction grows as the share falls and stops at 0.6: a share of 42 nets -0.25 + 0.2 =
      // -0.05, and 35 or lower nets -0.4.
      avg_ = avg_ - std::min(0.6, 0.15 + (44 - S) * 0.05) + 0.2;
    } else if (S <= 46) {
      avg_ += 0.4;
    } else if (S <= 48) {
      avg_ += 0.1;
    } else if (S <= 50) {
      avg_ += 0.2;
    } else if (S <= 53) {
      avg_ += 0.3;
    } else if (S <= 55) {
      avg_ += 0.4;
    } else if (S <= 60) {
      avg_ += 0.5;
    } else {
      avg_ += 0.6;
    }
    if (SeasonYear() >= 1900 && SeasonYear() <= 1982) avg_ += 0.3;

    // The era figure is read first because both the baseline and the conversion need it.
    // Adjustments made to avg_ above this point pass through the conversion at the end of this
    // step; those made below are added to its result unconverted.
    const double era = OwnEra(g_, s_, t_, EraStatistic::kRushAverage, off_, carrier_);
    if (SeasonYear() <= 1955) avg_ -= 0.5;
    // target_ outlives this stage: it bounds the average of an overused carrier below and sets the
    // floor for backs in KeyedAndFloor.
    target_ = EraBase(t_, c_.rules.GameEra, EraStatistic::kRushAverage, era, g_.DefenseEraRushAverage);
    avg_ =
        ExpectedFigure(t_, c_.rules.GameEra, EraStatistic::kRushAverage, avg_, era, g_.DefenseEraRushAverage);

    // The slot among the skill slots that the carrier fills decides the usage decay.
    std::string_view slotPosition;
    // The first matching slot wins. When the carrier fills none of the five, slotPosition stays
    // empty and position_ later falls back to his own listed position.
    for (int slot = 1; slot <= 5; ++slot) {
      if (LineupPlayer(slot) == carrier_) {
        slotPosition = t_.OffenseSlotPositions.at(static_cast<size_t>(slot)).at(Of());
        break;
      }
    }
    // The loss per overuse step is 6 percent up to 20 carries a game and shrinks for heavier
    // workloads: 25 carries give 0.12 - 0.075 = 0.045.
    double decay = std::min(0.06, 0.12 - 0.06 * carriesPerGame_ / 20);
    // A back or quarterback already well under the baseline decays more slowly. With a target of
    // 4, an average below 2.4 keeps 0.3 of the decay and one below 3.2 keeps half.
    if (IsCode(slotPosition, "RB") || IsCode(slotPosition, "QB")) {
      if (0.6 * target_ > avg_) {
        decay *= 0.3;
      } else if (0.8 * target_ > avg_) {
        decay *= 0.5;
      }
    }
    if (call_ == RunCall::kScramble) decay = 0;

    // Levels 1 to 3 are handled here; index 0 of the share table is a filler so that V can be the
    // index. Example for level 3, ten carries a game, target 4 and average 5: 5 * (1 - 0.18) =
    // 4.1, then the limit 0.9 * 4 brings it to 3.6, and the long gain is halved.
    const int32_t V = Overuse();
    if (V >= 1 && V <= 3) {
      constexpr double kLongShare[] = {1, 0.9, 0.7, 0.5};
      long_ *= kLongShare[V];
      avg_ *= 1 - decay * V;
      if (V == 2) avg_ = std::min(avg_, (carriesPerGame_ < 5 ? 0.85 : 1.2) * target_);
      if (V == 3) avg_ = std::min(avg_, (carriesPerGame_ < 5 ? 0.7 : 0.9) * target_);
    }

    if (Is(RunCall::kReverse, RunCall::kEndAround, RunCall::kDoubleReverse, RunCall::kDirectSnap)) {
      // A regular ball carrier's end-around is no trick.
      const bool regular =
          call_ == RunCall::kEndAround && carriesPerGame_ >= 1 && carriesPerGame_ > ThisGame().RushAttempts;
      if (!regular) {
        // An estimate leaves the counter alone, so looking at calls does not use up tricks. The
        // real play counts itself first: the first trick of a side is free, and the fifth turns an
        // average of 5 into 5 * 0.4 - 3 = -1.
        if (!Estimate()) ++g_.TrickPlaysUsed.at(off_);
        const int32_t n = g_.TrickPlaysUsed.at(off_);
        if (n == 2) {
          avg_ = std::min(avg_ * 0.7, 3.0);
        } else if (n == 3) {
          avg_ = std::min(avg_ * 0.6 - 1, 2.0);
        } else if (n == 4) {
          avg_ = std::min(avg_ * 0.5 - 2, 1.0);
        } else if (n > 4) {
          avg_ = std::min(avg_ * 0.4 - 3, 0.0);
        }
      }
    }
    if (g_.ShotgunOption == "Y" && !Is(RunCall::kDraw, RunCall::kScramble)) avg_ -= 0.5;
    if (g_.AudibleState > 0) avg_ -= 0.5;
    if (Real().GameInjury != 0 || s_.lineups.Sidelined.at(off_).at(carrier_) == 1) avg_ *= 0.8;
    // KeyedAndFloor makes the same cut again once the bonuses of the stages in between are in.
    if (call_ == RunCall::kQbSneak) avg_ = std::min(avg_ * 0.3, 1.5);
    if (call_ == RunCall::kOverTop) avg_ = std::min(avg_ * 0.5, 1.0);

    const std::string_view ownPosition = TrimmedCode(Carrier().OffensePosition);
    g_.InPosition = "Y";
    // The scratch text is written only when it changes: the carrier's code is mostly the one the
    // last play left there, and a compare costs less than a string's assignment.
    if (g_.CurrentOffensePosition != ownPosition) g_.CurrentOffensePosition = ownPosition;
    // The formation and slot are left in Game as the current selection and also feed the fit test,
    // which decides whether the carrier is out of position.
    g_.SelectedPlatoon = g_.OffenseFormation;
    g_.CurrentFormationSlot = g_.BallCarrierSlot;
    const bool fits =
        OffenseSlotFits(t_, g_.SelectedPlatoon, g_.CurrentFormationSlot, Carrier().OffensePosition);
    g_.InPosition = fits ? "Y" : "N";
    if (g_.InPosition == "N") {
      // Out of position the average is halved and held to 3: 5 becomes 2.5, 8 becomes 3.
      long_ *= 0.5;
      avg_ = std::min(avg_ * 0.5, 3.0);
    }
    // The code of the slot wins over the player's own, so from here on a receiver lined up in an
    // "RB" slot is judged as a back.
    position_ = slotPosition.empty() ? ownPosition : slotPosition;

    const int32_t pace = g_.OffensePace.at(off_);
    if (pace == 1) avg_ -= 0.5;
    if (pace == 2) avg_ -= 0.3;
    if (long_ >= 50 && long_ <= 69) {
      long_ *= 1.1;
    } else if (long_ >= 70) {
      long_ *= 1.2;
    }
    if (defense_ == DefenseCallCode::kGoalLine) long_ *= 1.3;
    if (depth_ == DepthCode::kLoose) long_ *= 0.8;
    const int32_t backs = DefensiveBacks();
    if (backs == 7) long_ *= 0.85;
    if (backs == 6) long_ *= 0.9;
    if (backs == 5) long_ *= 0.95;
    if (backs <= 3) long_ *= 1.1;
    // One yard past the goal line is kept on purpose, so that a long gain reaching the end zone
    // still shows as a touchdown in the column: with 30 yards to go, 55 becomes 31.
    // LateCorrections trims it to the goal line before the draw.
    if (long_ > ytg) long_ = ytg + 1;
    // The long gain may not fall below the average at this point. The ball-protection cut follows
    // and lowers the average alone, which keeps that relation.
    if (avg_ > long_) long_ = avg_;
    if (g_.ProtectBall == "Y") avg_ *= 0.7;
  }

  // ---- Stage 2: blocking, formation and situation ---------------------------------------
  void Blocking() {
    // Teams of kind "D" are rated by the whole blocking unit against the run defence. Others start
    // from their own average, so the defence is measured against a norm of 41 and only the change
    // in backfield blocking counts: a defence of 45 costs 0.44.
    if (!IsCode(RTrim(Offense().TeamKind), "D")) {
      avg_ +=
          0.11 * (41 - g_.OnFieldRunDefense) + 0.11 * (g_.BackfieldRunBlocking - g_.BaseBackfieldRunBlocking);
    } else {
      avg_ += 0.11 * (g_.OnFieldRunBlocking - g_.OnFieldRunDefense);
    }
    // Tested from the longest drive down, so one bonus applies, and only from the fourth quarter
    // on.
    if (g_.Quarter > 3) {
      if (g_.DriveSeconds >= 481) {
        avg_ += 0.5;
      } else if (g_.DriveSeconds >= 421) {
        avg_ += 0.3;
      } else if (g_.DriveSeconds >= 361) {
        avg_ += 0.1;
      }
    }
    const SlotPlayerArray<PlayerRecord>& players = s_.SlotPlayers.at(off_);
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string& position = players.at(LineupPlayer(slot)).OffensePosition;
      // Each of the first six slots filled by a player whose position lacks the ball-handling
      // class costs half a yard.
      if ((SkillCodeClass(position) & kBallHandlingCode) == 0) avg_ -= 0.5;
    }
    if (g_.SpecialFormation != 1 && IsCode(position_, "QB") && carrier_ != Quarterback()) avg_ *= 0.5;
    const StatLine& real = Real();
    // This assignment replaces the average worked out so far, including stage 1; what follows is
    // added to the new value. Sacks are taken out of both parts: 300 yards on 100 attempts with 20
    // sacks give (300 + 140) / 80 = 5.5. A divisor of zero or less gives 0.
    if (College() && Offense().SeasonYear == Defense().SeasonYear && Offense().SeasonYear > 1999) {
      const int32_t divisor = real.RushAttempts - real.TimesSacked;
      avg_ = divisor > 0 ? (real.RushYards + 7.0 * real.TimesSacked) / divisor : 0;
    }
    avg_ -= 1.5 * SplitWideOptions();
    if (g_.AudibleCalled == "Y" && g_.QuickPlayMode != "Y") avg_ -= 1.25;
    // Running to the strong side earns 0.1 and away from it costs 0.2. With no direction chosen,
    // an estimate is lowered by 0.1 while the real play is left as it is.
    if (!g_.RunDirection.empty()) {
      avg_ += g_.RunDirection != g_.StrongSide ? -0.2 : 0.1;
    } else if (Estimate()) {
      avg_ -= 0.1;
    }
    if (g_.SpecialFormation == 1 && t_.FormationBacks.at(Of()) == 2) {
      avg_ += carrier_ == g_.FeatureBack ? 0.1 : -2;
    }
    if (College()) avg_ += 0.4 * (Offense().ScheduleSetting - Defense().ScheduleSetting);
    // An assignment, not a deduction: a defence watching for the fake wipes out whatever the
    // carrier's average was, though later stages still adjust the -5.
    if (call_ == RunCall::kFakeRun && g_.PuntWatchFakes == "Y") avg_ = -5;
    if (Is(RunCall::kFakeRunHolder, RunCall::kFakeRunKicker)) {
      if (Carrier().HolderSkill != 1) avg_ = 0;
      // Cannot stay positive: 4 becomes -1, and 7 becomes 0 rather than 2.
      if (g_.FieldGoalDefense == "WATCHFAKES") avg_ = std::min(avg_ - 5, 0.0);
    }
    avg_ += g_.FieldCondition * 1.5;
    HomeField();
    BlockingShares();
    // Against a called defence the change grows with the year: 1950 gives 0.009 * 30 = 0.27, and
    // years before 1920 give a small loss.
    if (defense_ != DefenseCallCode::kBasic && SeasonYear() < 1970) avg_ += 0.009 * (SeasonYear() - 1920);
    if (StyleMismatch()) avg_ *= 0.8;
    // Linemen plus linebackers. Seven is the neutral count and fewer than four changes nothing.
    const int32_t box = t_.FormationLinemen.at(Df()) + t_.FormationLinebackers.at(Df());
    if (box == 4) avg_ += 0.3;
    if (box == 5 || box == 6) avg_ += 0.2;
    if (box > 7) avg_ -= 0.1;
    // Last in the stage, so it scales the whole sum so far: 3 becomes 3 * 1.4 + 1.5 = 5.7.
    if (IsCode(position_, "QB")) avg_ = avg_ * 1.4 + 1.5;
  }

  void HomeField() {
    // A non-zero level in the rules overrides the park's own figure. An advantage of 3 is worth
    // 0.1 yard to one side and costs the other the same.
    double H = 0;
    const auto park = static_cast<size_t>(g_.GamePark);
    if (g_.GamePark > 0 && park < c_.league.Parks.size()) H = c_.league.Parks[park].ParkAdvantage;
    if (c_.rules.HomefieldLevel != 0) H = c_.rules.HomefieldLevel;
    const double edge = H / 3 * 0.1;
    // Outside a running game the board's flag says who is at home, and the rule switch below is
    // not consulted. A flag other than 0 or 1 leaves the average alone.
    if (g_.GameInProgress != "Y") {
      if (g_.BoardOffenseAtHome == 1) avg_ += edge;
      if (g_.BoardOffenseAtHome == 0) avg_ -= edge;
      return;
    }
    if (c_.rules.HomefieldAdvantage != 1) return;
    // In a running game side 2 gains the edge and side 1 loses it.
    if (off_ == 1) avg_ -= edge;
    if (off_ == 2) avg_ += edge;
    // A fixed extra 0.1, independent of the park, in playoffs and in "L" games once the offence
    // has played at least as many games as its real season had.
    if (g_.PlayoffGame == "Y" ||
        (g_.GameType == "L" && s_.RealSeasonGames.at(off_) < s_.GamesPlayed.at(off_) + 1)) {
      if (off_ == 1) avg_ -= 0.1;
      if (off_ == 2) avg_ += 0.1;
    }
  }

  void BlockingShares() {
    // Factors for the middle and side ratings of both lines. A call without an entry keeps zeros
    // and takes nothing from the line ratings.
    double middle = 0;
    double sides = 0;
    bool directionOnly = false;
    if (Is(RunCall::kDive, RunCall::kDraw, RunCall::kDelayDraw, RunCall::kDirectSnap)) {
      middle = 0.025;
    } else if (call_ == RunCall::kTrap) {
      middle = 0.02;
      sides = 0.015;
    } else if (call_ == RunCall::kOffTackle) {
      middle = 0.02;
      sides = 0.025;
    } else if (call_ == RunCall::kStretch) {
      sides = 0.025;
      directionOnly = true;
    } else if (Is(RunCall::kSweep, RunCall::kFakeReverse)) {
      sides = 0.03;
    } else if (Is(RunCall::kPitch, RunCall::kQuick)) {
      sides = 0.035;
    }
    const UnitRatings& u = s_.lineups.Units;
    const size_t o = static_cast<size_t>(off_);
    const size_t d = static_cast<size_t>(def_);
    // Weighs blocking against defence: a lead of 10 rating points at factor 0.025 is worth a
    // quarter of a yard, and a deficit costs the same.
    auto pair = [&](double factor, double block, double defense) {
      avg_ += factor * block - factor * defense;
    };
    if (middle != 0) pair(middle, u.RunBlockingMiddle[o].at(Of()), u.RunDefenseMiddle[d].at(Df()));
    if (sides == 0) return;
    // Without a direction both sides count, each at the full factor. The stretch is the exception:
    // it takes its side share only when a direction is set.
    const bool left = g_.RunDirection == "L" || (g_.RunDirection.empty() && !directionOnly);
    const bool right = g_.RunDirection == "R" || (g_.RunDirection.empty() && !directionOnly);
    if (left) pair(sides, u.RunBlockingLeft[o].at(Of()), u.RunDefenseLeft[d].at(Df()));
    if (right) pair(sides, u.RunBlockingRight[o].at(Of()), u.RunDefenseRight[d].at(Df()));
  }

  // ---- Stage 3: play kind, coverage, call and style -------------------------------------
  void CallAndCoverage() {
    if (Is(RunCall::kDraw, RunCall::kDelayDraw, RunCall::kDirectSnap)) avg_ -= 0.2;
    if (Is(RunCall::kOffTackle, RunCall::kTrap, RunCall::kDive)) avg_ -= 0.1;
    if (call_ == RunCall::kSweep) avg_ += 0.2;
    if (call_ == RunCall::kPitch) avg_ += 0.3;
    if (Is(RunCall::kReverse, RunCall::kEndAround, RunCall::kDoubleReverse)) {
      // Trick runs are spread out: an average of 4 becomes 4 * 1.5 + 1 = 7 and then 9.5. The cap
      // of 25 applies before the extra 2.5, so 27.5 is the most this step can leave.
      avg_ = std::min(avg_ * 1.5 + 1, 25.0);
      if (avg_ > 0) avg_ += 2.5;
    }
    // Both versions are worked out first and the coverage picks one. With neither man nor zone,
    // avg_ stands as it is. A reverse at 9.5 becomes 11.875 against man and 9.025 against zone.
    double zone = avg_;
    double man = avg_ - 0.1;
    if (call_ == RunCall::kScramble) {
      // RunSharePct was stored by stage 1 of this same run. Here avg_ itself is changed, so the
      // bonus also counts without a coverage call.
      if (g_.RunSharePct > 55) {
        avg_ += 0.8;
      } else if (g_.RunSharePct > 50) {
        avg_ += 0.6;
      }
      if (OffenseYear() <= 1985) avg_ *= 1.2;
      zone = avg_;
      man = avg_ + 1;
    } else if (Is(RunCall::kReverse, RunCall::kEndAround, RunCall::kDoubleReverse)) {
      zone = avg_ * 0.95;
      man = avg_ * 1.25;
    }
    if (coverage_ == CoverageCode::kMan) avg_ = man;
    if (coverage_ == CoverageCode::kZone) avg_ = zone;

    if (Is(RunCall::kSweep, RunCall::kPitch, RunCall::kReverse, RunCall::kEndAround,
           RunCall::kDoubleReverse)) {
      // Outside runs depend on the defensive backs; four is the neutral number.
      const int32_t backs = DefensiveBacks();
      if (backs <= 3) avg_ += 0.5;
      if (backs == 5) avg_ -= 0.5;
      if (backs == 6) avg_ -= 0.75;
      if (backs == 7) avg_ -= 1;
    }
    if (defense_ == DefenseCallCode::kBasic) {
      if (Is(RunCall::kDraw, RunCall::kDelayDraw, RunCall::kDirectSnap)) {
        avg_ -= 0.2;
      } else if (Is(RunCall::kReverse, RunCall::kEndAround, RunCall::kDoubleReverse)) {
        avg_ -= 0.4;
      } else {
        avg_ += 0.1;
      }
    } else if (DefenseCalled(DefenseCallCode::kPass, DefenseCallCode::kPrevent)) {
      if (Is(RunCall::kSweep, RunCall::kPitch, RunCall::kReverse, RunCall::kEndAround,
             RunCall::kDoubleReverse)) {
        avg_ += 0.3;
      } else if (call_ == RunCall::kScramble) {
        avg_ += 1.5;
      } else {
        avg_ += 0.8;
      }
    } else if (DefenseCalled(DefenseCallCode::kRun, DefenseCallCode::kGoalLine)) {
      avg_ -= 2;
    }
    // The steps chain, so their order counts. A trap with the counter option at 3 yards goes 3.6,
    // 4.6, 6.44 against an aggressive defence and 3.3, 1.98, 1.386 against a conservative one.
    if (g_.DefenseStyle == "AGGRESSIVE") {
      avg_ *= 1.2;
      if (g_.CounterOption == "Y") avg_ += 1;
      if (Is(RunCall::kEndAround, RunCall::kReverse, RunCall::kDoubleReverse, RunCall::kFakeReverse))
        avg_ *= 1.1;
      if (Is(RunCall::kDraw, RunCall::kDelayDraw, RunCall::kBootleg, RunCall::kDirectSnap)) avg_ *= 1.5;
      if (call_ == RunCall::kTrap) avg_ *= 1.4;
    } else if (g_.DefenseStyle == "CONSERVATIVE") {
      avg_ *= 1.1;
      if (g_.CounterOption == "Y") avg_ *= 0.6;
      if (Is(RunCall::kEndAround, RunCall::kReverse, RunCall::kDoubleReverse, RunCall::kFakeReverse))
        avg_ *= 0.5;
      if (Is(RunCall::kDelayDraw, RunCall::kDirectSnap)) avg_ *= 0.6;
      if (Is(RunCall::kTrap, RunCall::kDraw)) avg_ *= 0.7;
    }
    if (IsCode(position_, "WR") && avg_ > 5 &&
        DefenseCalled(DefenseCallCode::kPass, DefenseCallCode::kPrevent))
      avg_ -= 0.5;
    // The spy hurts an unkeyed quarterback and helps other carriers. A keyed quarterback gets
    // neither change, since the key is charged in the next stage.
    if (g_.QbSpy > 0) {
      if (QbCarriesUnkeyed()) {
        avg_ *= 0.6;
      } else if (carrier_ != Quarterback()) {
        avg_ *= 1.1;
      }
    }
    const bool reverseOrBootleg =
        Is(RunCall::kDoubleReverse, RunCall::kReverse, RunCall::kEndAround, RunCall::kBootleg);
    if (depth_ == DepthCode::kTight) {
      avg_ += 0.1;
      if (reverseOrBootleg) avg_ *= 1.1;
    } else if (depth_ == DepthCode::kLoose) {
      if (reverseOrBootleg) avg_ *= 0.7;
    }
    // Per blitzer, and draws take their share on top: a draw against two blitzers in a pass
    // defence gains 0.8 + 0.4 = 1.2 yards.
    const int32_t N = g_.BlitzerCount;
    if (N > 0) {
      if (defense_ == DefenseCallCode::kRun) {
        avg_ -= 0.1 * N;
      } else if (DefenseCalled(DefenseCallCode::kPass, DefenseCallCode::kPrevent)) {
        avg_ += 0.4 * N;
      } else {
        avg_ += 0.2 * N;
      }
      if (Is(RunCall::kDraw, RunCall::kDelayDraw, RunCall::kDirectSnap)) avg_ += 0.2 * N;
      if (Is(RunCall::kPitch, RunCall::kQuick, RunCall::kSweep)) {
        if (g_.CornerBlitzing == "Y") avg_ += 1;
        if (g_.SafetyBlitzing == "Y") avg_ += 1;
      }
    }
    // Each doubled receiver in slots 1 to 5 takes a defender from the run, up to 2.5 yards in
    // total.
    for (size_t receiver = 1; receiver <= 5; ++receiver) {
      if (g_.DoubledReceivers[receiver] >= 1) avg_ += 0.5;
    }
    LineSlant();
  }

  void LineSlant() {
    // Columns: outside, inside, toward, away.
    struct Row {
      double outside, inside, toward, away;
    };
    // Zeros stand for the calls without a row, so a slant does not change them.
    Row row{0, 0, 0, 0};
    const bool inside = Is(RunCall::kDive, RunCall::kDraw, RunCall::kDelayDraw, RunCall::kDirectSnap);
    if (inside) {
      row = {1.5, -0.9, 1, 1};
    } else if (call_ == RunCall::kTrap) {
      row = {1.3, -0.7, 1.5, -0.8};
    } else if (call_ == RunCall::kOffTackle) {
      row = {0, 0, 1, -0.7};
    } else if (Is(RunCall::kSweep, RunCall::kStretch, RunCall::kFakeReverse)) {
      row = {-1.5, 1.75, 2, -1.75};
    } else if (Is(RunCall::kPitch, RunCall::kQuick)) {
      row = {-2, 2.25, 2.75, -2.5};
    } else if (Is(RunCall::kReverse, RunCall::kEndAround, RunCall::kDoubleReverse)) {
      row = {-4, 1, 0, 0};
    }
    const ShortText& slant = g_.DefenseLineSlant;
    const ShortText& direction = g_.RunDirection;
    if (slant == "OUTSIDE") {
      avg_ += row.outside;
    } else if (slant == "INSIDE") {
      avg_ += row.inside;
    } else if (slant == "LEFT" || slant == "RIGHT") {
      // The slant names a side in words and the run direction in one letter, so both are brought
      // to the letter form. An outside run with no direction matches neither and gets no change.
      const std::string_view toward = slant == "LEFT" ? "L" : "R";
      const std::string_view away = slant == "LEFT" ? "R" : "L";
      if (inside) {
        avg_ += 1;  // a slant opens the middle whichever way the run goes
      } else if (direction == toward) {
        avg_ += row.toward;
      } else if (direction == away) {
        avg_ += row.away;
      }
      // Added to whatever the direction gave: a trap to the left into a left slant with the
      // counter option gets 1.5 + 0.5 = 2.
      if (call_ == RunCall::kTrap && g_.CounterOption == "Y") avg_ += 0.5;
    }
  }

  // ---- Stage 4: keyed carrier, sneaks and floor -----------------------------------------
  void KeyedAndFloor() {
    const int32_t V = Overuse();
    if (Keyed()) {
      // The carrier's own adjustment comes in here and returns as an absolute value in Gain, so a
      // key costs gain chance whichever sign it has.
      avg_ += RunAdjust();
      if (V > 0) {
        avg_ -= 2 * V;
        // Nine times in ten an overused, keyed carrier loses his long gain. If the average is then
        // 9 or less, SettleBreakaway also removes the breakaway chance. The die is rolled in
        // estimate mode too, so an estimate can move the dice.
        if (draw_.Roll(10) < 10) long_ = avg_;
      }
      // Counts the players in the first slots, as many as the formation has backs, who block
      // better than 1. Three backs still cost 0.5 with two or more blockers, since the run is
      // easier to read.
      const int32_t backs = t_.FormationBacks.at(Of());
      int32_t blockers = 0;
      for (int slot = 1; slot <= backs; ++slot) {
        if (s_.SlotRatings.at(off_).at(LineupPlayer(slot)).RunBlock > 1) ++blockers;
      }
      if (backs == 2 && blockers == 0) avg_ -= 1;
      if (backs == 3) avg_ -= blockers == 0 ? 2.5 : (blockers == 1 ? 1.5 : 0.5);
    }
    // Applied again after the bonuses of stages 2 and 3, which could otherwise lift a sneak back
    // to an ordinary run: 3 becomes 0.9, and the caps of 1.5 and 1 hold once more.
    if (call_ == RunCall::kQbSneak) avg_ = std::min(avg_ * 0.3, 1.5);
    if (call_ == RunCall::kOverTop) avg_ = std::min(avg_ * 0.5, 1.0);
    if (g_.DefenseFormation >= 4 && g_.DefenseFormation <= 9) avg_ += 0.1;
    if (g_.DefenseFormation >= 10 && g_.DefenseFormation <= 13) avg_ -= 0.3;

    // The lowest average a carrier other than a back can leave this stage with.
    double floor = -3;
    if (IsCode(position_, "RB")) {
      const StatLine& real = Real();
      const double realAverage =
          real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
      floor = 0;
      if (realAverage > 0) {
        // Example with a target of 4 and a real average of 3: 1.6 - 0.5 = 1.1, less 0.5 against a
        // run defence = 0.6. At the 8-yard line the tests for 10, 15 and 20 take 1.5 more and the
        // result is raised to 0, so a back's average does not leave this stage negative.
        floor = 0.4 * target_;
        if (realAverage < floor) floor = realAverage - 1;
        floor -= 0.5 * (4 - realAverage);
        floor -= 0.3 * V;
        if (Keyed()) floor -= 0.5;
        if (DefenseCalled(DefenseCallCode::kRun, DefenseCallCode::kGoalLine)) floor -= 0.5;
        if (g_.DefenseLineSlant != "NORMAL") floor -= 0.3;
        if (g_.DefenseFormation > 2) floor -= 0.2;
        for (int32_t line : {5, 10, 15, 20}) {
          if (g_.YardsToGoal < line) floor -= 0.5;
        }
        floor = std::max(floor, 0.0);
      }
    }
    avg_ = std::max(avg_, floor);
  }

  // ---- Stage 5: breakaway chance ---------------------------------------------------------
  void Breakaway() {
    int32_t& bc = g_.BreakawayChance;
    // Five points per rating step. From here until Gain the chance may rise above 30; the limits
    // are applied there in one place.
    bc = Carrier().Breakaway * 5;
    const int32_t V = Overuse();
    if (V >= 1 && V <= 3) RoundedTimes(bc, 0.8);
    // Seasons up to RollDice(5) + 1970: every roll reaches 1971, none passes 1975.
    const int32_t year = OffenseYear();
    // In an estimate this draw is made as well, for teams of 1972 to 1975.
    if (year <= 1971 || (year <= 1975 && draw_.Roll(5) + 1970 >= year)) RoundedTimes(bc, 1.3);
    static constexpr CallFactor kCallFactors[] = {
        {RunCall::kDraw, 1.05},       {RunCall::kDelayDraw, 1.2}, {RunCall::kStretch, 1.03},
        {RunCall::kSweep, 1.05},      {RunCall::kPitch, 1.2},     {RunCall::kQbPitch, 1.2},
        {RunCall::kFakeReverse, 1.2}, {RunCall::kQuick, 1.2},     {RunCall::kDive, 0.85},
        {RunCall::kOffTackle, 0.9},   {RunCall::kOverTop, 0},     {RunCall::kQbSneak, 0},
        {RunCall::kEndAround, 1.3},   {RunCall::kReverse, 1.5},   {RunCall::kDoubleReverse, 1.7},
    };
    static constexpr std::array<double, kRunCalls> kByCall = FactorsByCall(kCallFactors);
    if (const double f = kByCall[static_cast<size_t>(call_)]; f != kNoFactor) RoundedTimes(bc, f);
    if (g_.DefenseStyle == "AGGRESSIVE") RoundedTimes(bc, 1.3);
    if (g_.DefenseStyle == "CONSERVATIVE") RoundedTimes(bc, 0.7);
    if (g_.ProtectBall == "Y") RoundedTimes(bc, 0.1);
    if (coverage_ == CoverageCode::kMan) RoundedTimes(bc, 1.2);
    if (coverage_ == CoverageCode::kZone) RoundedTimes(bc, 0.8);
    if (g_.QbSpy > 0) {
      if (QbCarriesUnkeyed()) {
        RoundedTimes(bc, 0.5);
      } else if (carrier_ != Quarterback()) {
        RoundedTimes(bc, 1.1);
      }
    }
    // Counts what is left to stop a long run, two points per defensive back. Four backs and no
    // blitz give the neutral 8; 9 is treated as neutral too. Two blitzers give 6 and a factor of
    // 1.2, while six backs give 12 and a factor of 0.6.
    int32_t D = DefensiveBacks() * 2 - g_.BlitzerCount;
    if (g_.CornerBlitzing == "Y") --D;
    if (g_.SafetyBlitzing == "Y") --D;
    if (DefenseCalled(DefenseCallCode::kPass, DefenseCallCode::kPrevent)) ++D;
    if (defense_ == DefenseCallCode::kRun) --D;
    if (defense_ == DefenseCallCode::kGoalLine) D -= 3;
    if (depth_ == DepthCode::kTight) --D;
    if (depth_ == DepthCode::kLoose) ++D;
    D = std::max(D, 0);
    if (D != 8 && D != 9) RoundedTimes(bc, 1 - 0.1 * (D - 8));
    // Keying this carrier halves his chance; keying somebody else frees him a little. With nobody
    // keyed the index is not above 0 and nothing changes.
    if (g_.KeyedPlayer > 0) RoundedTimes(bc, Keyed() ? 0.5 : 1.1);

    struct CallLoss {
      RunCall call;
      double loss;
    };
    constexpr CallLoss kLosses[] = {
        {RunCall::kDraw, -2},      {RunCall::kDelayDraw, -4.5},   {RunCall::kStretch, -1.5},
        {RunCall::kSweep, -2},     {RunCall::kFakeReverse, -2.5}, {RunCall::kPitch, -3},
        {RunCall::kQbPitch, -3},   {RunCall::kQuick, -4},         {RunCall::kBootleg, -3},
        {RunCall::kDive, -1},      {RunCall::kOffTackle, -0.5},   {RunCall::kOverTop, -1},
        {RunCall::kQbSneak, -0.5}, {RunCall::kTrap, -1},          {RunCall::kEndAround, -4},
        {RunCall::kReverse, -5},   {RunCall::kDoubleReverse, -6},
    };
    // The centre of the loss draw in DrawYards and the weight of losses in OrdinaryGain. Calls
    // without a row, such as the scramble, keep -2.
    worstLoss_ = -2;
    for (const CallLoss& l : kLosses) {
      if (call_ == l.call) worstLoss_ = l.loss;
    }
    // Overrides the -4.5 of the table when the carrier does not count as a back.
    if (call_ == RunCall::kDelayDraw && !IsCode(position_, "RB")) worstLoss_ = -8;
    // Lifts even the -5 of a fake run the defence was watching for; after this step heading out of
    // bounds can still take up to 0.8.
    avg_ = std::max(avg_, -2.0);

    // Safety toward the sideline is paid for in average, and half of both the breakaway chance and
    // the long gain go with it.
    if (g_.HeadOutOfBounds == "Y") {
      if (Is(RunCall::kPitch, RunCall::kReverse, RunCall::kEndAround, RunCall::kDoubleReverse,
             RunCall::kQuick)) {
        avg_ -= 0.8;
      } else if (Is(RunCall::kSweep, RunCall::kFakeReverse)) {
        avg_ -= 0.6;
      } else if (call_ == RunCall::kStretch) {
        avg_ -= 0.5;
      } else if (call_ == RunCall::kOffTackle) {
        avg_ -= 0.4;
      } else {
        avg_ -= 0.2;
      }
      RoundedTimes(bc, 0.5);
      long_ *= 0.5;
    }
  }

  // ---- Stage 6: gain chance --------------------------------------------------------------
  void Gain() {
    int32_t& gain = g_.GainChance;
    // The average counts up to 5.5 here. An ordinary call at 4 yards starts from 86 percent, one
    // at 2 yards from 76, and the cap gives 93.5 before rounding.
    const double A = std::min(avg_, 5.5);
    const bool shortCall = Is(RunCall::kOverTop, RunCall::kQbSneak);
    if (!shortCall) {
      gain = RoundHalfEven(86 + (A - 4) * 5);
    } else if (IsCode(position_, "RB")) {
      gain = RoundHalfEven(96 + (A - 4) * 0.1);
    } else {
      // A quarterback's figure for every carrier who is not a back.
      gain = RoundHalfEven(87 + (A - 4) * 0.1);
    }
    // Ratings 5 to 2 have their own step; the default covers 1 and whatever else the record holds.
    switch (Carrier().ShortYardage) {
      case 5:
        gain += 10;
        break;
      case 4:
        gain += 5;
        break;
      case 3:
        break;
      case 2:
        gain -= 5;
        break;
      default:
        gain -= 10;
    }
    // Little real-life evidence lowers the chance: 9 points at ten attempts or fewer, nothing
    // above 50.
    const int32_t attempts = Real().RushAttempts;
    if (attempts <= 10) {
      gain -= 9;
    } else if (attempts <= 30) {
      gain -= 6;
    } else if (attempts <= 50) {
      gain -= 3;
    }
    gain -= 10 * SplitWideOptions();
    // Short calls take the team ratings twice, because there the line decides more than the
    // runner. Each pass rounds: a defence total of 56 adds (66 - 56) * 0.2 = 2 per pass.
    for (int pass = shortCall ? 2 : 1; pass > 0; --pass) {
      if (IsCode(RTrim(Offense().TeamKind), "D"))
        gain = RoundHalfEven(gain + (g_.OnFieldRunBlocking - 41) * 0.3);
      gain = RoundHalfEven(gain + (66 - g_.OnFieldDefenseTotal) * 0.2);
    }
    if (g_.DefenseStyle == "AGGRESSIVE") gain -= 3;
    if (g_.DefenseStyle == "CONSERVATIVE") gain += 5;
    if (depth_ == DepthCode::kTight) gain -= 2;
    if (depth_ == DepthCode::kLoose) gain += 5;

    static constexpr CallFactor kCallFactors[] = {
        {RunCall::kDraw, 0.97},     {RunCall::kDelayDraw, 0.9},   {RunCall::kStretch, 1.01},
        {RunCall::kSweep, 0.95},    {RunCall::kFakeReverse, 0.9}, {RunCall::kPitch, 0.91},
        {RunCall::kQbPitch, 0.91},  {RunCall::kQuick, 0.75},      {RunCall::kBootleg, 0.85},
        {RunCall::kDive, 1.1},      {RunCall::kOffTackle, 1.04},  {RunCall::kTrap, 1.06},
        {RunCall::kEndAround, 0.9}, {RunCall::kReverse, 0.85},    {RunCall::kDoubleReverse, 0.7},
    };
    static constexpr std::array<double, kRunCalls> kByCall = FactorsByCall(kCallFactors);
    // Replaces everything above for a scramble; the adjustments after it still apply, and the
    // clamp holds the result to 99.
    if (call_ == RunCall::kScramble) gain = 100;
    if (const double f = kByCall[static_cast<size_t>(call_)]; f != kNoFactor) RoundedTimes(gain, f);
    if (call_ == RunCall::kDelayDraw && !IsCode(position_, "RB")) RoundedTimes(gain, 0.85);
    if (g_.QbSpy > 0 && QbCarriesUnkeyed()) RoundedTimes(gain, 0.95);
    gain -= 5 * g_.BlitzerCount;
    if (defense_ == DefenseCallCode::kPass) gain = RoundHalfEven(gain * 1.1 + 1);
    if (defense_ == DefenseCallCode::kPrevent) gain = RoundHalfEven(gain * 1.2 + 2);
    if (defense_ == DefenseCallCode::kRun) RoundedTimes(gain, 0.9);
    if (defense_ == DefenseCallCode::kGoalLine) RoundedTimes(gain, 0.85);
    const int32_t df = g_.DefenseFormation;
    if (df == 3) RoundedTimes(gain, 0.98);
    if (df >= 4 && df <= 6) RoundedTimes(gain, 1.03);
    if (df == 7 || df == 8) RoundedTimes(gain, 1.08);
    if (df == 9) RoundedTimes(gain, 1.15);
    if (df >= 10 && df <= 13) RoundedTimes(gain, 0.96);
    const int32_t tightEnds = t_.FormationTightEnds.at(Of());
    if (tightEnds == 2) gain = RoundHalfEven(gain * 1.04 + 2);
    if (tightEnds == 3) gain = RoundHalfEven(gain * 1.08 + 4);
    const int32_t receivers = t_.FormationReceivers.at(Of());
    if (receivers == 3) gain = RoundHalfEven(gain * 0.97 - 2);
    if (receivers == 4) gain = RoundHalfEven(gain * 0.93 - 4);
    if (receivers == 5) gain = RoundHalfEven(gain * 0.89 - 6);
    if (g_.KeyedPlayer > 0) {
      if (Keyed()) {
        // The adjustment counts by its size: 0.5 costs 5 points of gain chance, whether it was
        // plus or minus.
        gain = RoundHalfEven(gain - 10 * std::abs(RunAdjust()));
      } else {
        RoundedTimes(gain, 1.1);
      }
    }
    if (StyleMismatch()) RoundedTimes(gain, 0.9);
    gain = std::clamp(gain, 0, 99);
    int32_t& bc = g_.BreakawayChance;
    bc = std::clamp(bc, 0, 30);
    // Breakaways are the low end of the gain range in DrawYards, so they must fit inside it; at
    // most half of it leaves room for ordinary gains. A gain chance of 40 limits the breakaway
    // chance to 20.
    bc = std::min(bc, RoundHalfEven(gain / 2.0));

    // The call caps can come after the breakaway limit: the lowest, 80, is still far above a
    // breakaway chance of 30.
    int32_t cap = 99;
    if (call_ == RunCall::kDraw) cap = 92;
    if (call_ == RunCall::kTrap) cap = 97;
    if (call_ == RunCall::kOffTackle) cap = 95;
    if (Is(RunCall::kSweep, RunCall::kFakeReverse, RunCall::kBootleg)) cap = 91;
    if (call_ == RunCall::kStretch) cap = 93;
    if (Is(RunCall::kPitch, RunCall::kQuick)) cap = 87;
    if (Is(RunCall::kEndAround, RunCall::kReverse, RunCall::kDoubleReverse, RunCall::kDirectSnap)) cap = 80;
    gain = std::min(gain, cap);
  }

  // The breakaway chance a draw can use: at least 1, but none on the short calls and none when
  // the long figure leaves no room for a long run.
  void SettleBreakaway() {
    int32_t& bc = g_.BreakawayChance;
    // The minimum of 1 comes first so that the two tests below can still set 0. It is settled
    // again in DrawYards, since LateCorrections may have shrunk the chance or the long gain in
    // between.
    bc = std::max(bc, 1);
    if (Is(RunCall::kOverTop, RunCall::kQbKneel, RunCall::kTakeSafety, RunCall::kQbSneak)) bc = 0;
    if (long_ <= 9) bc = 0;
  }

  // Shares of a loss and of no gain, and the average of an ordinary gain, with the medium gain
  // weighted by `mediumWeight`.
  double OrdinaryGain(double mediumWeight) {
    const int32_t gain = g_.GainChance;
    // Misses are split between losses and no gain, and the second share takes the remainder, so
    // the shares add up with the gain chance to 100.
    lossShare_ = RoundHalfEven(0.5 * (100 - gain));
    noGainShare_ = 100 - gain - lossShare_;
    // At least 1, because it is the divisor below.
    const int32_t ordinaryShare = std::max(1, gain - g_.BreakawayChance);
    // Solves for the ordinary gain that brings 100 plays to 100 * avg_. Taken off are one long
    // run, three at a quarter of it (the mean of two uniform factors), the medium gains and the
    // losses. With average 4, long 40, medium 12, weight 11, gain 86, breakaway 10 and worst loss
    // -2: (400 - 40 - 30 - 132 + 14) / 76 = 2.79.
    return (100 * avg_ - long_ - 3 * long_ * 0.25 - mediumWeight * medium_ - worstLoss_ * lossShare_) /
           ordinaryShare;
  }

  // ---- Stage 7: special calls, medium gain and first-down chance ------------------------
  void SpecialCalls() {
    int32_t& gain = g_.GainChance;
    int32_t& bc = g_.BreakawayChance;
    if (call_ == RunCall::kQbKneel) {
      // A gain chance of 0 also makes Finish cut a positive result to 0.
      gain = 0;
      worstLoss_ = -1;
      long_ = -1;
      bc = 0;
      avg_ = -1;
    } else if (call_ == RunCall::kOverTop) {
      worstLoss_ = -1;
      bc = 0;
      avg_ = std::min(avg_, 1.0);
      long_ = std::min(long_, 2.0);
    } else if (call_ == RunCall::kTakeSafety) {
      gain = 0;
      bc = 0;
      // The distance back to the own goal line, negative: with 95 yards to the goal it is -5.
      avg_ = long_ = worstLoss_ = g_.YardsToGoal - 100;
    }
    // The middle of the breakaway band: three times the average, but at most 13 and at most the
    // long gain. An average of 4.2 gives 12.6, and third down makes it 10.08.
    medium_ = std::min({avg_ * 3, 13.0, long_});
    if (g_.Down >= 3) medium_ *= 0.8;
    const int32_t backs = DefensiveBacks();
    if (backs <= 3) medium_ *= 1.2;
    if (backs == 5) medium_ *= 0.9;
    if (backs == 6) medium_ *= 0.8;
    if (backs == 7) medium_ *= 0.7;

    int32_t& fd = g_.FirstDownChance;
    const int32_t togo = g_.YardsToGo;
    if (togo == 0) {
      fd = RoundHalfEven(gain + 0.5 * (100 - gain));
    } else if (togo == 1) {
      fd = gain;
    } else {
      SettleBreakaway();
      const double ordinary = OrdinaryGain(6);
      // Half the ordinary yards spread over the distance. With the figures 400 - 40 - 30 - 72 + 14
      // = 272 for the ordinary gains and 5 yards to go: 0.5 * 272 / 5 = 27.2, so 27.
      fd = RoundHalfEven((gain - bc) * 0.5 * ordinary / togo);
      fd = std::min(fd, gain - bc);
      if (g_.Down >= 3) {
        // On later downs each yard of distance from 4 to 11 cuts the chance again: with 6 to go
        // there are three cuts, and 27 goes 23, 20, 17.
        for (int32_t k = 4; k <= 11; ++k) {
          if (togo >= k) RoundedTimes(fd, 0.85);
        }
      }
      // Adds the breakaways long enough for the distance. With a medium gain of 12, a long of 40,
      // a breakaway chance of 10 and 5 to go, all four tests hold and add 7 + 2 + 1 + 1, so 27
      // becomes 38.
      if (medium_ > togo) fd = RoundHalfEven(fd + 0.7 * bc);
      if (long_ / 4 > togo) fd = RoundHalfEven(fd + 0.2 * bc);
      if (long_ / 2 > togo) fd = RoundHalfEven(fd + 0.1 * bc);
      if (long_ > togo) fd = RoundHalfEven(fd + 0.1 * bc);
    }
    fd = std::clamp(fd, 0, std::max(gain, 0));
    // The average as the call boxes saw it; the corrections of a real play come later and do not
    // reach this field.
    g_.RunFormulaYards = avg_;
  }

  // ---- Stage 8: the estimate column ------------------------------------------------------
  void Column() {
    // The column is for the call boxes: a play of a game nobody watches (quick play) leaves it
    // empty instead of formatting numbers no one reads.
    if (!Estimate() && g_.QuickPlayMode == "Y") {
      g_.ResultColumnText.clear();
      return;
    }
    const int32_t gain = g_.GainChance;
    const bool defenseCalling = g_.PlayPhase == "DEFENSE" || g_.PlayPhase == "EXTRAPOINTDEFENSE";
    std::string text;
    if (defenseCalling) {
      // The defence sees the gain chance and the average, without first-down chance and long gain.
      text = Pad2(gain) + "% " + Average4(avg_);
    } else {
      text = " " + Pad2(gain) + "%  " + Pad2(g_.FirstDownChance) + "%  " + Average4(avg_);
      const int32_t longCut = VbInt(long_);
      text += "    ";
      // The long gain was left one yard past the goal in stage 1 where it reached the end zone,
      // which is what makes this test pass. The marks that follow describe the breakaway chance
      // and appear only for long gains above 20.
      text += longCut >= g_.YardsToGoal ? std::string("TD") : Pad2(longCut);
      if (longCut > 20) {
        if (g_.BreakawayChance > 14) text += "+";
        if (g_.BreakawayChance <= 5) text += "-";
      }
    }
    if (c_.rules.PrePlayAnalysis == 0 && g_.GameInProgress == "Y") text.clear();
    // After the blanking test, so an impossible call shows its 28 dashes even when the analysis is
    // switched off.
    if (!defenseCalling && !SlotCanRun()) text = std::string(28, '-');
    g_.ResultColumnText = text;
  }

  // Whether the expected position of the carrier's slot makes this run.
  bool SlotCanRun() const {
    // Fakes are accepted before the slot is looked at, so they do not need a valid carrier slot.
    if (Is(RunCall::kFakeRun, RunCall::kFakeRunHolder, RunCall::kFakeRunKicker)) return true;
    const int32_t slot = g_.BallCarrierSlot;
    // Guards the table lookup below against a carrier slot that has not been set.
    if (slot < 1 || slot > kFormationSlots) return false;
    const SlotCode& expected = t_.OffenseSlotPositions.at(static_cast<size_t>(slot)).at(Of());
    if (expected == "RB") {
      // A back split wide by one of the options no longer lines up for these runs.
      return SplitWideOptions() == 0 &&
             Is(RunCall::kQuick, RunCall::kDraw, RunCall::kTrap, RunCall::kDive, RunCall::kSweep,
                RunCall::kPitch, RunCall::kStretch, RunCall::kOffTackle, RunCall::kOverTop,
                RunCall::kFakeReverse, RunCall::kDirectSnap, RunCall::kDelayDraw);
    }
    if (expected == "WR")
      return Is(RunCall::kReverse, RunCall::kEndAround, RunCall::kDoubleReverse, RunCall::kDelayDraw);
    if (expected == "TE") return Is(RunCall::kEndAround, RunCall::kDelayDraw);
    if (expected == "QB") {
      return Is(RunCall::kQbKneel, RunCall::kDraw, RunCall::kDive, RunCall::kOffTackle, RunCall::kOverTop,
                RunCall::kSweep, RunCall::kBootleg, RunCall::kQbSneak, RunCall::kQbOption,
                RunCall::kTakeSafety);
    }
    return false;
  }

  // ---- The draw of a real play -----------------------------------------------------------
  int32_t Draw();
  void LateCorrections();
  double DrawYards();
  double ShapeYards(double y);
  double CallYards(double y);
  double GoalLine(double y);
  double BustedPlay(double y);
  int32_t Finish(double y);
  void Tally(int32_t yards);

  FormulaContext& c_;
  Game& g_;
  TeamSlots& s_;
  const Tables& t_;
  Draws draw_;
  // Copies taken at the start. BustedPlay may name another carrier in Game, and the formula's own
  // lookups must go on describing the original one.
  const int off_;
  const int def_;
  const int carrier_;
  const StatLine* const carrierReal_;
  const PlayerRecord* const carrierRecord_;
  const RunCall call_;  // the call as the formula started
  // The defence's call, depth and coverage, read once: no step of the formula writes them.
  const DefenseCallCode defense_;
  const DepthCode depth_;
  const CoverageCode coverage_;
  // The offence's lineup in its formation, looked up once: no step of the formula changes the
  // formation or the lineups, and the steps read a slot's player a dozen times a run.
  const FormationSlots& lineup_;
  // The expected yards a carry. In the draw it is the mean that the mix of outcomes is built to
  // meet, not a result by itself.
  double avg_;
  double long_;
  double carriesPerGame_ = 0;
  // The baseline average from the era tables, set in stage 1.
  double target_ = 0;
  std::string_view position_;  // a view into the roster or the formation table
  double worstLoss_ = -2;
  double medium_ = 0;
  int32_t lossShare_ = 0;
  int32_t noGainShare_ = 0;
  // The percentile roll of DrawYards, kept because ShapeYards compares the same roll with the
  // first-down chance.
  int32_t roll_ = 0;
  double scoringFactor_ = 0;
};

int32_t RunFormula::Draw() {
  // The history is written before LateCorrections, so it holds the figures of the estimate stages
  // and not the hidden corrections of this play. A kneel is entered as -1 yard and 0 percent.
  const int32_t h = PlayHistoryEntry(g_, g_.PlayHistoryRunAverage, g_.PlayHistoryGainPct, g_.PlayHistoryLongGain,
                                     g_.PlayHistoryFirstDownPct);
  const bool kneel = call_ == RunCall::kQbKneel;
  g_.PlayHistoryRunAverage[static_cast<size_t>(h)] = kneel ? -1 : avg_;
  g_.PlayHistoryGainPct[static_cast<size_t>(h)] = kneel ? 0 : std::clamp(g_.GainChance, 0, 99);
  g_.PlayHistoryLongGain[static_cast<size_t>(h)] = VbInt(long_);
  g_.PlayHistoryFirstDownPct[static_cast<size_t>(h)] = g_.FirstDownChance;
  // The corrections change the average, the long gain and the breakaway chance, from which
  // DrawYards computes its bands, so they have to come first.
  LateCorrections();
  double y = DrawYards();
  y = ShapeYards(y);
  y = CallYards(y);
  y = GoalLine(y);
  y = BustedPlay(y);
  const int32_t yards = Finish(y);
  Tally(yards);
  return yards;
}

void RunFormula::LateCorrections() {
  const StatLine& real = Real();
  const StatLine& season = LeagueSeason();
  const StatLine& game = ThisGame();
  int32_t& bc = g_.BreakawayChance;
  // Each die below is rolled only where the rest of its condition calls for it and some roll can
  // change the answer (ReachesRoll): when it is rolled, the same draw at the same place.
  if (Reaches(c_.dice, game.RushYards, 50, 151)) {  // RollDice(50) + 150 below the yards
    RoundedTimes(bc, 0.25);
    long_ *= 0.25;
  }
  // The computer's regulars are rested within the usage rules.
  if (g_.SideController.at(off_) == "C" &&
      ((avg_ > 2 && c_.rules.SeasonUsagePenalties == 1) || c_.rules.GameUsagePenalties == 1) &&
      Reaches(c_.dice, s_.GamesPlayed.at(off_), 3, 0)) {
    // The die for the attempts has a random number of sides, up to the real season's attempts plus
    // one, so a carrier with few league carries seldom passes. Both rolls are made before the
    // test, which keeps the number of draws the same whichever half fails.
    const float T = static_cast<float>(draw_.Rnd() * real.RushAttempts + 1);
    const int32_t carriesRoll = draw_.Roll(15);
    const int32_t attemptsRoll = draw_.Roll(RoundHalfEven(T));
    if (carriesPerGame_ <= carriesRoll && season.RushAttempts >= attemptsRoll) avg_ += 0.5;
    // A separate draw for light runners: at most 2 or 3 carries a game add 0.2.
    if (carriesPerGame_ <= draw_.Roll(2) + 1) avg_ += 0.2;
  }
  const double realLong = real.RushLong;
  // A carrier who has already had a run near his real longest, above 80 percent of it this season
  // or today, gets his long gain shrunk. Thin records shrink it more: with 5 real attempts both
  // extra tests usually pass and four more random factors apply.
  if (realLong > 30 && (season.RushLong > 0.8 * realLong || game.RushLong > 0.8 * realLong)) {
    if (draw_.Roll(3) <= 2) long_ *= draw_.Rnd();
    if (real.RushAttempts < draw_.Roll(30)) {
      long_ *= draw_.Rnd();
      long_ *= draw_.Rnd();
    }
    if (real.RushAttempts < draw_.Roll(10)) {
      long_ *= draw_.Rnd();
      long_ *= draw_.Rnd();
    }
    if (draw_.Roll(2) == 1 && season.RushLong > 70) long_ *= 0.5;
  }
  if (game.RushLong > 30 && draw_.Roll(5) < 5) long_ *= draw_.Rnd();
  const TeamRecord& offense = Offense();
  // Ties are not in this sum. The test below needs at least 4 decided games, which also keeps the
  // division by it away from zero.
  const int32_t decided = offense.Won + offense.Lost;
  // Its games reach RollDice(5) + 3, then its carrier's attempts exceed RollDice(20) + 20.
  if (Reaches(c_.dice, decided, 5, 3) && Reaches(c_.dice, season.RushAttempts, 20, 21)) {
    const double D = static_cast<double>(offense.OwnPoints - offense.OppPoints) / decided;
    // Won games by a wide margin lift the average: a mean margin of +10 passes on 10 of 21 rolls.
    // The second die is rolled only if the first test fails.
    if (D >= draw_.Roll(21)) {
      avg_ += 0.2;
    } else if (D <= -draw_.Roll(21)) {
      avg_ -= 0.2;
    }
  }
  // Written back to Game, so later steps also see at least the first quarter.
  if (g_.Quarter < 1) g_.Quarter = 1;
  const int32_t lead = g_.Score.at(off_) - g_.Score.at(def_);
  // A big lead makes the offence play safe: the long gain is held to 20, and an average of 4.5
  // becomes 3.5.
  if (((lead > 20 && g_.Quarter >= 4) || (lead > 25 && g_.Quarter >= 2)) && g_.GainChance < 90 && avg_ > 2) {
    long_ = std::min(long_ * draw_.Rnd(), 20.0);
    avg_ = std::min(avg_ - 1, 4.0);
  }
  // Keeps the calibration to ordinary plays: kneels and taken safeties have a gain chance of 0,
  // and plays inside the 10 are left out.
  if (avg_ > 2 && g_.GainChance >= 11 && g_.GainChance <= 89 && g_.YardsToGoal > 10) {
    avg_ += g_.RunAverageCorrection;
    const bool sameSeason = Offense().SeasonYear == Defense().SeasonYear &&
                            !IsCode(RTrim(Offense().TeamKind), "D") &&
                            !IsCode(RTrim(Defense().TeamKind), "D");
    if (sameSeason && real.RushAttempts > 0 && season.RushAttempts > 0 &&
        Reaches(c_.dice, s_.GamesPlayed.at(off_), 3, 0)) {
      const double u1 = draw_.Rnd();
      const double u2 = draw_.Rnd();
      // The product of two uniform draws is mostly small, so the correction starts early in a
      // season and becomes more likely as the carries approach the real total.
      if (season.RushAttempts > u1 * u2 * real.RushAttempts) {
        g_.RateCompare[1] = static_cast<double>(real.RushYards) / real.RushAttempts;
        g_.RateCompare[2] = static_cast<double>(season.RushYards) / season.RushAttempts;
        // Pulls the league average back toward the real one: 4.5 real against 4.8 so far gives
        // -0.45, and the step is held within 0.6 either way.
        avg_ += std::clamp((g_.RateCompare[1] - g_.RateCompare[2]) * 1.5, -0.6, 0.6);
      }
    }
    const double rRush = s_.SlotHistoryRates.at(def_).rRush;
    if (rRush != 0 && avg_ > 2.5 && Reaches(c_.dice, s_.GamesPlayed.at(def_), 3, 1)) {
      // The extra attempt keeps the division valid before the defence has faced a run. A history
      // rate of 4 against 900 yards on 199 attempts gives 4.5 allowed and a change of -0.6.
      g_.DefenseSeasonRate = static_cast<double>(Defense().OppRushYards) / (Defense().OppRushAttempts + 1);
      g_.HistoryAdjust = std::clamp((rRush - g_.DefenseSeasonRate) * 1.2, -1.0, 1.0);
      avg_ += g_.HistoryAdjust;
    }
  }
  // Here the extra yard from stage 1 goes, and the medium gain follows so that it does not exceed
  // the long one.
  long_ = std::min(long_, static_cast<double>(g_.YardsToGoal));
  medium_ = std::min(medium_, long_);
}

double RunFormula::DrawYards() {
  int32_t& gain = g_.GainChance;
  gain = std::clamp(gain, 0, 99);
  // Must precede OrdinaryGain, which subtracts the breakaway chance from the gain chance.
  SettleBreakaway();
  const double ordinary = OrdinaryGain(11);
  // Centres the ordinary gain with a lower edge of 1.25 yards: with 2.79 the spread is 1.54, and
  // the two draws below give about 1.25 to 4.33.
  const double spread = ordinary - 1.25;
  // One roll decides the kind of play. With breakaway 10, gain 86 and no gain 7, rolls 1 to 10
  // break away, 11 to 86 gain, 87 to 93 get nothing and 94 to 100 lose yards.
  roll_ = draw_.Roll(100);
  double y = 0;
  if (roll_ <= g_.BreakawayChance) {
    // One breakaway in ten is the full long gain, three are the long gain times one to three
    // random factors, mostly two, and six lie around the medium gain. OrdinaryGain counts the same
    // mix, so the two must change together.
    const int32_t k = draw_.Roll(10);
    if (k == 1) {
      y = long_;
    } else if (k <= 4) {
      const int32_t j = draw_.Roll(10);
      const int32_t factors = j == 1 ? 1 : (j == 2 ? 3 : 2);
      y = long_;
      for (int32_t i = 0; i < factors; ++i) y *= draw_.Rnd();
    } else {
      const int32_t j = draw_.Roll(10);
      if (j == 1) {
        y = medium_ + draw_.Rnd() * 5;
      } else if (j <= 6) {
        y = medium_ - draw_.Rnd();
      } else {
        y = medium_ - draw_.Rnd() * 3;
        y += draw_.Rnd() * 3;
      }
    }
    y = std::min(y, long_);
  } else if (roll_ <= gain) {
    y = ordinary + draw_.Rnd() * spread;
    y -= draw_.Rnd() * spread;
    y = std::max(y, 1.0);
  } else if (roll_ <= gain + noGainShare_) {
    y = 0;
  } else {
    // Spreads the loss around the worst-loss figure. A pitch at -3 has a spread of 2 and falls
    // between -5 and -1; one case in ten leans to the mild side, one to the bad side. The limit
    // below makes a loss at least a full yard.
    const double s = std::abs(worstLoss_) - 1;
    const int32_t j = draw_.Roll(10);
    if (j == 1) {
      y = worstLoss_ + draw_.Rnd() * s;
    } else if (j == 2) {
      y = worstLoss_ - draw_.Rnd() * s;
    } else {
      y = worstLoss_ + draw_.Rnd() * s;
      y -= draw_.Rnd() * s;
    }
    y = std::min(y, -1.0);
  }
  return y;
}

double RunFormula::ShapeYards(double y) {
  const StatLine& real = Real();
  const StatLine& season = LeagueSeason();
  const StatLine& game = ThisGame();
  const int32_t togo = g_.YardsToGo;
  // A gain that reaches the marker on a roll above the first-down chance is pulled back a yard or
  // two, which ties the drawn yards to the chance shown: 5.4 with 5 to go becomes 4.4 or 3.4.
  if (y >= togo && roll_ > g_.FirstDownChance) y -= draw_.Roll(2);
  const double realLong = real.RushLong;
  // A thin record: RollDice(10) at least its attempts (every roll for 1 or none, no roll past 10).
  const int32_t attempts = real.RushAttempts;
  if (y > 30 && realLong > 30 && (season.RushLong > 0.8 * realLong || game.RushLong > 0.8 * realLong) &&
      (attempts <= 1 || (attempts <= 10 && draw_.Roll(10) >= attempts))) {
    // With few real attempts and a long run already on the books, another one is replaced by 10 to
    // 30 yards.
    y = 10 + draw_.Rnd() * 20;
  }
  // Short yardage against a human: the computer's side gets the close calls now and then.
  if (g_.Down >= 3 && togo < 4 && avg_ > 2 && Reaches(c_.dice, g_.YardsToGoal, 10, 10)) {
    const ShortText& offense = g_.SideController.at(off_);
    const ShortText& defense = g_.SideController.at(def_);
    if (offense == "C" && defense == "H") {
      // Rolled before the distance is tested, so the draw is made whether or not the play was
      // close. One close failure in ten then becomes 0 to 2 yards past the marker.
      const int32_t closeRoll = draw_.Roll(10);
      if (y < togo && togo <= y + 3 && closeRoll == 1) y = togo + draw_.Roll(3) - 1;
    } else if (offense == "H" && defense == "C") {
      const int32_t closeRoll = draw_.Roll(10);
      if (y > togo && togo > y - 3 && closeRoll == 1) y = togo - draw_.Roll(2);
    }
  }
  if (OffenseYear() < 1971 && g_.GainChance > 10 && draw_.Roll(3) == 1) {
    // For teams before 1971, a third of the plays get a second look: a run 1 or 2 yards short, as
    // the roll allows, reaches the marker.
    const int32_t r = draw_.Roll(2);
    if (y < togo && togo - y <= r) y = togo + draw_.Roll(3) - 1;
  }
  if (g_.Down >= 3 && call_ != RunCall::kScramble) {
    // The yards before the late-down steps, kept so that their combined raise can be held to 5 at
    // the end.
    const double y0 = y;
    const int32_t r8 = draw_.Roll(8);
    const int32_t togoRoll = draw_.Roll(4);
    // Moderate conversions on third or fourth down are mostly stopped short: with 8 to go a run of
    // 9 becomes 4 to 7 nine times in ten. The distance must be at least 4 to 7 and the gain at
    // most 13 to 20, each by its roll.
    if (togo >= togoRoll + 3 && y >= togo && y <= r8 + 12 && draw_.Roll(10) <= 9) {
      y = togo - draw_.Roll(4);
      if (g_.YardsToGoal < draw_.Roll(30) + 30) y -= draw_.Roll(2);
      y = std::max(y, 1.0);
    }
    const int32_t r4 = draw_.Roll(4);
    const int32_t bonusRoll = draw_.Roll(3);
    // Needs y at or past the marker, so a run stopped short by the step above cannot get this
    // bonus.
    if (y > r4 + 3 && y >= togo && bonusRoll == 1) {
      if (togo < draw_.Roll(4)) {
        y += 2 + draw_.Roll(2);
      } else {
        const int32_t d = draw_.Roll(4);
        y += togo >= d + 3 ? 4 + draw_.Roll(3) : 3 + draw_.Roll(2);
      }
    }
    const int32_t r2 = draw_.Roll(2);
    // A run more than 5 yards short can be lifted close to the marker. With 10 to go and 4 gained
    // it becomes 8 or 9, and the cap on the next line allows at most 4 + 5 = 9.
    if (draw_.Roll(2) == 1 && y >= r2 + 2 && togo - y > 5) y = std::max<double>(togo - draw_.Roll(2), y0);
    y = std::min(y, y0 + 5);
  }
  // A carrier who has run a lot today tires.
  if (y > 10) {
    if (game.RushYards > 100 && draw_.Roll(3) == 1) y *= draw_.Rnd();
    if (game.RushYards > 150 && draw_.Roll(2) == 1) y *= draw_.Rnd();
    // These tests add up: beyond 200 yards the random cut is certain and the two above may each
    // apply as well.
    if (game.RushYards > 200) y *= draw_.Rnd();
  }
  if (avg_ > 2 && OffenseYear() == 1965 && draw_.Roll(3) < 3) {
    const int32_t short_ = VbInt(y - togo);
    if (short_ >= -3 && short_ <= -1) y = togo + draw_.Roll(2) - 1;
  }
  // The floor for ordinary runs. The special calls in CallYards set their own yards afterwards and
  // can go lower.
  return std::max(y, -12.0);
}

double RunFormula::CallYards(double y) {
  const int32_t goal = g_.YardsToGoal;
  if (Is(RunCall::kFakeRun, RunCall::kFakeRunHolder, RunCall::kFakeRunKicker)) {
    // A fake that would score is brought down 1 to 10 yards short at this step.
    if (y >= goal) y = goal - draw_.Roll(10);
  } else if (call_ == RunCall::kScramble) {
    y = std::max(y, 1.0);
  } else if (call_ == RunCall::kDive) {
    y = std::max(y, -1.0);
  } else if (call_ == RunCall::kTrap) {
    y = std::max(y, -2.0);
  } else if (call_ == RunCall::kOffTackle) {
    // Nine deep losses in ten are held to 2 yards; the tenth keeps its drawn loss.
    if (y < -2 && draw_.Roll(10) < 10) y = -2;
  } else if (Is(RunCall::kDraw, RunCall::kSweep, RunCall::kStretch, RunCall::kDirectSnap,
                RunCall::kFakeReverse)) {
    if (y < -4 && draw_.Roll(10) < 10) y = -4;
    y = std::max(y, -5.0);
  } else if (Is(RunCall::kPitch, RunCall::kDelayDraw, RunCall::kQuick)) {
    if (y < -4 && draw_.Roll(5) < 5) y = -4;
    y = std::max(y, -8.0);
  } else if (call_ == RunCall::kBadSnap) {
    y = -(draw_.Rnd() * 5);
  } else if (call_ == RunCall::kTakeSafety) {
    // Beyond the own goal line, so that the play ends as a safety; BustedPlay sets the exact spot
    // once more.
    y = goal - 101;
  } else if (call_ == RunCall::kQbKneel) {
    y = draw_.Roll(5) < 5 ? -1 : 0;
  } else if (call_ == RunCall::kFumblePunt) {
    // The drawn yards are discarded. The normal loss is 5 to 17, inside the own 20 it is 9 to 21,
    // and each later test overrides the ones before it, down to the rare long run on the last
    // line.
    y = -draw_.Roll(7);
    y -= draw_.Roll(7) + 3;
    if (goal < 80) {
      y = -draw_.Roll(7);
      y -= draw_.Roll(7) + 7;
    }
    if (draw_.Roll(5) == 1 && goal < 71) y = -draw_.Roll(15) - 15;
    if (draw_.Roll(10) == 1) {
      y = draw_.Roll(10);
      y -= draw_.Roll(10);
    }
    if (draw_.Roll(20) == 1) y = draw_.Roll(30);
    if (draw_.Roll(1000) == 1) y = draw_.Roll(100);
  } else if (call_ == RunCall::kBadSnapHolderRun || call_ == RunCall::kBadSnapKickerRun) {
    // Normally between 1 yard gained and 7 lost. The rarer rolls that follow replace this, so
    // their order decides which one stands.
    y = draw_.Roll(5);
    y -= draw_.Roll(5) + 3;
    if (draw_.Roll(10) == 1) {
      y = draw_.Roll(7);
      y -= draw_.Roll(7);
    }
    if (call_ == RunCall::kBadSnapKickerRun) {
      if (draw_.Roll(20) == 1) y = draw_.Roll(20);
    } else {
      if (draw_.Roll(20) == 1) y = draw_.Roll(30);
      const int32_t holder = s_.lineups.Holder.at(off_);
      // A holder who is a ball player by position has extra chances for a real gain.
      if (IsOneOf(Trim(s_.SlotPlayers.at(off_).at(holder).OffensePosition), {"QB", "RB", "WR"})) {
        if (draw_.Roll(10) == 1) {
          y = draw_.Roll(20);
          y -= draw_.Roll(7);
        }
        if (draw_.Roll(1000) == 1) y = draw_.Roll(100);
      }
    }
  } else if (Is(RunCall::kOverTop, RunCall::kQbSneak)) {
    // Short calls ignore the drawn yards and use the loss share: at 7, rolls of 8 to 100 gain a
    // yard, or 2 once in thirty, and the other seven give 0 or a yard lost. The tests below may
    // each overwrite the result, so the last one that applies wins.
    if (lossShare_ < draw_.Roll(100)) {
      y = draw_.Roll(30) == 1 ? 2 : 1;
    } else {
      y = draw_.Roll(10) == 1 ? -1 : 0;
    }
    if (draw_.Roll(2) == 1 && carrier_ == Quarterback()) y = 1;
    // Drawn whatever the slant is, like the outside roll below, so the slant does not change the
    // number of draws.
    const int32_t insideRoll = draw_.Roll(3);
    if (g_.DefenseLineSlant == "INSIDE" && insideRoll == 1) y = 0;
    const int32_t outsideRoll = draw_.Roll(2);
    if (IsOneOf(g_.DefenseLineSlant, {"LEFT", "RIGHT", "OUTSIDE"}) && outsideRoll == 1) y = 1;
    if (draw_.Roll(5) == 1 && Keyed()) y = 0;
    if (draw_.Roll(2) == 1 && DefenseCalled(DefenseCallCode::kPass, DefenseCallCode::kPrevent)) y = 1;
  }
  // A run past 51 to 70 yards is stretched by up to 20 more once in four. GoalLine and Finish
  // bring it back to the field.
  const int32_t lengthRoll = draw_.Roll(20);
  const int32_t extraRoll = draw_.Roll(4);
  if (y > lengthRoll + 50 && extraRoll == 1) y += draw_.Roll(20);
  return y;
}

double RunFormula::GoalLine(double y) {
  const StatLine& real = Real();
  const StatLine& season = LeagueSeason();
  const int32_t goal = g_.YardsToGoal;
  const int32_t gain = g_.GainChance;
  double& sf = scoringFactor_;
  // Touchdowns per hundred attempts, scaled by both lines. Ten in 199 attempts against a defence
  // of 39 with blocking of 38 give 10 / 200 * 100 = 5 with both line ratios at 1. The added ones
  // keep the divisors above zero for a carrier without attempts.
  sf = static_cast<double>(real.RushTouchdowns) / (real.RushAttempts + 1) * 100 * 40 /
       (g_.OnFieldRunDefense + 1) * g_.OnFieldRunBlocking / 38;
  if (SeasonYear() <= 1982) {
    sf *= 1.3;
    if (goal <= 30) sf *= 1.3;
  }
  double reach = 0;
  // How far out the carrier can still force the ball in, 20 yards at most. A factor of 5 gives 6
  // plus a roll of 1 to 6, so 7 to 12; a factor below 1 gives no reach.
  if (sf >= draw_.Roll(2)) reach = std::min(1.2 * sf + draw_.Roll(VbInt(sf) + 1), 20.0);
  const int32_t reachRoll = draw_.Roll(10);
  const int32_t attemptsRoll = draw_.Roll(20);
  // Applies on four rolls in ten and to carriers with more than 11 to 30 real attempts, by the
  // roll.
  if (goal <= reach && reach > 0 && reachRoll < 5 && attemptsRoll + 10 < real.RushAttempts) {
    // A run ending within reach of the line is turned into a touchdown; a factor of 4 or more
    // passes the last test for certain.
    if (y < goal && y + reach >= goal && gain > 20 && sf >= draw_.Rnd() * 4) y = goal;
    if (gain < 95 && y >= goal) {
      if (sf == 0) y = goal - draw_.Roll(2);
      // The counterweight: carriers who rarely score are stopped 1 or 2 yards short, while a
      // factor of 3 or more does not fail here.
      if (draw_.Rnd() * 3 >= sf) y = goal - draw_.Roll(2);
    }
  }
  const int32_t togo = g_.YardsToGo;
  // Takes back in midfield some of the yards that scorers gain near the goal. Runs ending from the
  // marker to 2 yards past it are left alone, so a first down just made is not lost here.
  if (gain < 90 && avg_ > 3 && goal > 20 && y > 2 && (y < togo || y > togo + 2)) {
    const double stopU = draw_.Rnd();
    const int32_t stopRoll = draw_.Roll(2);
    if (sf > stopU * 8 && stopRoll == 1) y -= 2;
    const int32_t eraRoll = draw_.Roll(2);
    if (SeasonYear() < 1976 && eraRoll == 1) y -= 1;
  }
  if (draw_.Roll(2) == 1 && season.RushLong >= 0.9 * real.RushLong && y >= goal && y > 30) {
    // Once the league season holds a run of 90 percent of the real longest, half of the long
    // scoring runs may be caught 1 to 20 yards out; a factor above 5 escapes.
    if (draw_.Rnd() * 5 >= sf) y = goal - draw_.Roll(20);
  }
  const int32_t earlyRoll = draw_.Roll(2);
  const int32_t goalRoll = draw_.Roll(10);
  const int32_t yearRoll = draw_.Roll(10);
  // For teams up to 1936 a play near the goal can score whatever was drawn, even a loss. For 1930
  // the year roll passes at 4 or more, seven in ten.
  if (earlyRoll == 1 && goalRoll >= goal && yearRoll + 1926 >= OffenseYear()) y = goal;
  return y;
}

double RunFormula::BustedPlay(double y) {
  const int32_t qb = Quarterback();
  int32_t& odds = g_.BustedPlayOdds;
  // The quarterback's age sets the odds: at 30, three of the seven rolls make him a veteran with 1
  // in 500, and a young one can drop to 1 in 200. An age outside 2 to 50 keeps 300.
  odds = 300;
  const int32_t age = s_.SlotPlayers.at(off_).at(qb).Age;
  if (age >= 2 && age <= 50) {
    if (age >= draw_.Roll(7) + 27) {
      odds = 500;
    } else if (draw_.Roll(5) + 20 >= age) {
      odds = 200;
    }
  }
  // Audibles make confusion likelier: 300 becomes 105.
  if (g_.AudibleCalled == "Y") odds = RoundHalfEven(odds * 0.35);
  auto brokenRun = [this]() {
    // Between 2 yards gained and 4 lost, with a run of 1 to 50 once in a hundred.
    double yards = 3 - draw_.Roll(7);
    if (draw_.Roll(100) == 1) yards = draw_.Roll(50);
    return yards;
  };
  if (draw_.Roll(odds) == 1) {
    // The new call and carrier go to Game for the steps after the formula. call_ and carrier_ keep
    // the original, so the tallies still describe the play that was called.
    g_.PlayCall = "BUSTED";
    g_.BallCarrier = qb;
    y = brokenRun();
  }
  if (draw_.Roll(5000) == 1) {
    g_.PlayCall = "BUSTEDL";
    g_.CallAtSnap = "BUSTEDL";
    // Slots 7 to 11: the ball ends up with one of these instead of the intended carrier.
    g_.SlotIndex = draw_.Roll(5) + 6;
    g_.BallCarrier = LineupPlayer(g_.SlotIndex);
    y = brokenRun();
  }
  // Read from Game and not from call_, so a play just turned into a busted one escapes the limits
  // of its former call.
  const ShortText& call = g_.PlayCall;
  if (call == "QBKNEEL" && y > 0) y = -1;
  if (call == "OVERTOP") y = std::min(y, 2.0);
  if (call == "QBSNEAK" && y > draw_.Roll(5)) y = draw_.Roll(3);
  // Not in the list of ClassifyRunCall, so the earlier stages treated it as kOther. Its yards are
  // drawn afresh here, between 4 lost and 4 gained, with rare longer runs.
  if (call == "SCRAMBLE-PITCH") {
    y = draw_.Roll(5);
    y -= draw_.Roll(5);
    if (draw_.Roll(100) < Real().RushAttempts) {
      if (draw_.Roll(10) == 1) y = draw_.Roll(20);
      if (draw_.Roll(100) == 1) y = Real().RushLong;
    }
  }
  const int32_t goal = g_.YardsToGoal;
  // Nine runs in ten that would end in the own end zone are stopped at the 1-yard line, because
  // goal - 99 stays just outside the safety test of Finish. The deliberate calls on the next line
  // come after it and so are not rescued.
  if (goal - y >= 100 && draw_.Roll(10) <= 9) y = goal - 99;
  if (call == "WRONGWAY" || call == "TAKESAFETY") y = goal - 100;
  return y;
}

int32_t RunFormula::Finish(double y) {
  const int32_t goal = g_.YardsToGoal;
  if (g_.GainChance == 0 && y > 0) y = 0;
  y = std::min(y, long_);
  // The random part before the cut rounds up in proportion to the fraction, which keeps the mean:
  // 3.4 becomes 4 about four times in ten and 3 otherwise.
  int32_t result = VbInt(y + draw_.Rnd());
  if (result >= goal) {
    result = goal;
    g_.Touchdown = "Y";
  } else {
    g_.Touchdown = "N";
  }
  // A loss cannot pass the own goal line: at 95 yards to go, -8 becomes -5 with a safety.
  // Touchdown is written both ways above, Safety only when it happens, so its earlier value stands
  // otherwise.
  if (goal - result > 99) {
    result = goal - 100;
    g_.Safety = "Y";
  }
  g_.TempInteger = result;
  return result;
}

void RunFormula::Tally(int32_t yards) {
  // Counting is optional: without a tally record the yards are returned and nothing is counted.
  if (c_.tallies == nullptr) return;
  EngineTallies& t = *c_.tallies;
  if (yards <= -1) ++t.RunLossTally;
  // The thresholds overlap: a run of 55 yards counts in all three.
  if (yards >= 10) ++t.Run10PlusTally;
  if (yards >= 30) ++t.Run30PlusTally;
  if (yards >= 50) ++t.Run50PlusTally;
  t.RunPointsTally += g_.OnFieldRunDefense;
  t.RunBlockPointsTally += g_.OnFieldRunBlocking;
  // Index 0 means a down outside 1 to 4, which is not counted. Third down is split by distance: up
  // to 2, 3 to 7, and longer.
  size_t situation = 0;
  const int32_t togo = g_.YardsToGo;
  if (g_.Down == 1) situation = 1;
  if (g_.Down == 2) situation = 2;
  if (g_.Down == 3) situation = togo <= 2 ? 3 : (togo <= 7 ? 4 : 5);
  if (g_.Down == 4) situation = 6;
  if (situation != 0) {
    ++t.RushDownAttemptsTally[situation];
    t.RushDownYardsTally[situation] += yards;
  }
  // The zones nest: a run from the 8 counts in both, one from the 15 only in zone 2.
  for (size_t zone = 1; zone <= 2; ++zone) {
    if (g_.YardsToGoal < 10 * static_cast<int32_t>(zone)) {
      ++t.RushGoalZoneAttemptsTally[zone];
      t.RushGoalZoneYardsTally[zone] += yards;
    }
  }
  if (defense_ == DefenseCallCode::kBasic) ++t.RunVsBasicTally;
  if (DefenseCalled(DefenseCallCode::kRun, DefenseCallCode::kRunStuff)) ++t.RunVsRunTally;
  if (defense_ == DefenseCallCode::kPass) ++t.RunVsPassTally;
  if (defense_ == DefenseCallCode::kPrevent) ++t.RunVsPreventTally;
  if (defense_ == DefenseCallCode::kGoalLine) ++t.RunVsGoallineTally;
  if (g_.KeyedPlayer > 0) ++t.RunKeyedTally;
  // Compares with the carrier the formula started with, even if a busted play has since named
  // another.
  if (g_.KeyedPlayer > 0 && Keyed()) {
    ++t.RunKeyedCorrectTally;
    t.KeyDeductionTally += std::abs(RunAdjust());
  }
  if (depth_ == DepthCode::kTight) ++t.ShortDepthTally;
  if (depth_ == DepthCode::kLoose) ++t.DeepDepthTally;
  if (g_.Touchdown == "Y") ++t.RushTouchdownTally[yards >= 20 ? 3 : (yards >= 10 ? 2 : 1)];
}

}  // namespace

int32_t RunSharePercent(const Tables& tables, int seasonYear) {
  // Years outside the range 1920 to 2100 use the row of 2006.
  const int year = (seasonYear < 1920 || seasonYear > 2100) ? 2006 : seasonYear;
  const double rushes = tables.EraRushAttempts(1, year);
  const double passes = tables.EraPassAttempts(1, year);
  // Sacks count as plays but not as runs, at the sack rate in percent of the passes. With 450
  // rushes, 500 passes and a rate of 8 there are 990 plays and a share of 45.
  const double plays = rushes + passes + passes / 100 * tables.EraSackRate(1, year);
  // An era row without plays counts as the lowest share.
  const double share = plays > 0 ? std::clamp(rushes / plays * 100, 25.0, 90.0) : 25.0;
  // Rounds to the nearest whole percent, after the clamp to 25..90.
  return VbInt(share + 0.5);
}

std::optional<int32_t> RunYardageFormula(FormulaContext& c, double average, double longFigure) {
  // A fresh object for each call, so nothing but the Game record and the tables carries over from
  // one run to the next. The empty result in estimate mode has to be told from a gain of 0.
  return RunFormula(c, average, longFigure).Run();
}

}  // namespace huddle
