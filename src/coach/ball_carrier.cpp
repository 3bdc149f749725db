// Who gets the ball: the carrier of a run and the target of a pass, drawn by weights built from
// each player's target usage, seasons, this game's workload and the situation.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <string>
#include <string_view>

#include "coach/offense_coach.h"
#include "common/settled_tests.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

constexpr int32_t kWeightCap = 32000;

// The factor by which a player used more (V > 1) or less (V < 1) in the league season than in
// his real one is held back or brought forward.
double UsageBalance(double v) {
  if (v > 1.2) return 0.3;
  if (v > 1.1) return 0.5;
  if (v > 1) return 0.7;
  if (v < 0.5) return 2.5;
  if (v < 0.8) return 1.7;
  if (v < 0.9) return 1.5;
  if (v < 1) return 1.3;
  return 1;
}

// The first slot whose running sum (capped) reaches a draw of the total; 0 when none does.
// When the first slot that reaches the total comes before any other that reaches 1, every value
// of the draw picks it: it is taken without drawing (same slot, same chance).
template <size_t N>
int DrawSlot(const CoachContext& c, const std::array<int32_t, N>& w) {
  std::array<int32_t, N> sums{};
  int64_t total = 0;
  for (size_t k = 1; k < N; ++k) {
    total = std::min<int64_t>(total + w[k], kWeightCap);
    sums[k] = static_cast<int32_t>(total);
  }
  if (total >= 1) {
    for (size_t k = 1; k < N; ++k) {
      if (sums[k] >= total) return static_cast<int>(k);
      if (sums[k] >= 1) break;
    }
  }
  const int32_t pick = c.d(static_cast<int32_t>(total));
  for (size_t k = 1; k < N; ++k) {
    if (sums[k] >= pick) return static_cast<int>(k);
  }
  return 0;
}

// A threshold test on d(n) whose figures are the same for every slot of a call: RollTest's look
// at the two ends of the range is made once, and at each slot's place the test is drawn only when
// the ends differ (the same draws, in the same places, as RollTest would make).
class SlotsRoll {
 public:
  // `reached`: whether the test is made at all (a test joined by "and" to a false one is not).
  template <class Pred>
  SlotsRoll(bool reached, int32_t n, Pred&& pred)
      : n_(n),
        low_(reached && pred(int32_t{1})),
        open_(reached && n > 1 && static_cast<bool>(pred(int32_t{1})) != static_cast<bool>(pred(n))) {
#ifndef NDEBUG
    for (int32_t v = 2; reached && !open_ && v < n; ++v)
      assert(static_cast<bool>(pred(v)) == low_ && "SlotsRoll needs a monotone test");
#endif
  }
  template <class Pred>
  bool operator()(const CoachContext& c, Pred&& pred) const {
    return open_ ? static_cast<bool>(pred(c.d(n_))) : low_;
  }

 private:
  int32_t n_;
  bool low_;
  bool open_;
};

// The offence's side as the weights read it. The formation's lineup and the side's rows of
// lines, ratings and records are found once a call: the weights read them for every slot, and
// nothing they draw changes them.
struct Offense {
  const CoachContext& c;
  int side;
  int formation;
  // What the ball carrier's six slots want, classified once a call: the weights test them often.
  const SkillSlots& skill;
  const FormationSlots& lineup;
  const StatLine* real;
  const StatLine* season;
  const StatLine* game;
  const PlayerRatings* ratings;
  const PlayerRecord* records;

  int Player(int slot) const { return lineup[static_cast<size_t>(slot)]; }
  size_t Index(int slot) const { return static_cast<size_t>(Player(slot)); }
  SkillSlot Kind(int slot) const {
    return slot >= 1 && slot <= kQuarterbackSlot ? skill[slot]
                                                 : SkillSlotOf(coach::OffenseSlotWants(c.tables, formation, slot));
  }
};

// Only for a side of 1 or 2 (the callers leave any other at once).
Offense OffenseOf(const CoachContext& c, const SkillSlots& skill) {
  assert(skill.formation == std::clamp(c.game.OffenseFormation, 0, kOffenseFormations));
  const size_t side = static_cast<size_t>(c.game.OffenseSide);
  const TeamSlots& t = c.slots;
  return Offense{c,
                 c.game.OffenseSide,
                 skill.formation,
                 skill,
                 t.lineups.OffenseLineup[side][static_cast<size_t>(skill.formation)],
                 t.SlotStats[kRealStats][side].data(),
                 t.SlotStats[kSeasonStats][side].data(),
                 t.SlotStats[kGameStats][side].data(),
                 t.SlotRatings[side].data(),
                 t.SlotPlayers[side].data()};
}

// w x usage / 3, rounded half to even. The usual usage of 3 is a factor of exactly 1, which
// leaves a whole number as it is.
void ScaleByUsage(int32_t& w, int usage) {
  if (usage != 3) coach::Scale(w, usage / 3.0);
}

bool IsReceiverSlot(SkillSlot kind) {
  return kind == SkillSlot::kWideReceiver || kind == SkillSlot::kTightEnd;
}

// What slots 1..6 of formation f (1..12) want, read from the tables.
std::array<SkillSlot, kQuarterbackSlot + 1> SkillKindsOf(const Tables& t, size_t f) {
  std::array<SkillSlot, kQuarterbackSlot + 1> kinds{};
  for (size_t s = 1; s <= static_cast<size_t>(kQuarterbackSlot); ++s) {
    kinds[s] = SkillSlotOfStored(t.OffenseSlotPositions[s][f]);
  }
  return kinds;
}

}  // namespace

namespace {

// SkillSlotsOf where the tables are read: outside a quiet run, or a formation's first read in
// one (then kept for the run). Out of line, so that the kept path saves no registers for it.
[[gnu::noinline]] SkillSlots ReadSkillSlots(const CoachContext& c, int formation) {
  SkillSlots skill;
  skill.formation = formation;
  const auto f = static_cast<size_t>(formation);
  skill.kinds = SkillKindsOf(c.tables, f);
  if (c.quietRun != 0) {
    FormationSlotKinds::Offense& kept = c.situation.slotKinds.offense[f];
    kept.kinds = skill.kinds;
    kept.quietRun = c.quietRun;
  }
  return skill;
}

}  // namespace

SkillSlots SkillSlotsOf(const CoachContext& c) {
  SkillSlots skill;
  skill.formation = std::clamp(c.game.OffenseFormation, 0, kOffenseFormations);
  // No formation 0 wants anything: every slot stays kOther.
  if (skill.formation < 1) return skill;
  // Within a quiet run the tables stay as they are: a formation is read once a run.
  if (c.quietRun != 0) {
    const FormationSlotKinds::Offense& kept = c.situation.slotKinds.offense[static_cast<size_t>(skill.formation)];
    if (kept.quietRun == c.quietRun) {
      assert(kept.kinds == SkillKindsOf(c.tables, static_cast<size_t>(skill.formation)) &&
             "a quiet run changed the tables' slot codes");
      skill.kinds = kept.kinds;
      return skill;
    }
  }
  return ReadSkillSlots(c, skill.formation);
}

void CoachChooseRunPlay(const CoachContext& c, const SkillSlots& skill) {
  Game& g = c.game;
  if (g.OffenseSide != 1 && g.OffenseSide != 2) return;
  const Offense o = OffenseOf(c, skill);
  const int32_t Q = g.Quarter, T = g.YardsToGo, M = g.ScoreMargin;
  const bool college = coach::TrimmedIs(c.league.LeagueRules.LeagueKind, "C"sv);
  const ShortText& call = g.PlayCall;
  // The call and the game's flags do not change while the weights are built: compared once
  // (a draw may reach a scripted source, after which every field would be read again).
  enum class Run { kDraw, kInside, kOutside, kTrick, kOther };
  const Run run = call == "DRAW"sv                ? Run::kDraw
                  : call == g.CoachInsideRun      ? Run::kInside
                  : call == g.CoachOutsideRun     ? Run::kOutside
                  : call == "TRICK-RUN"sv         ? Run::kTrick
                                                  : Run::kOther;
  const bool decided = c.situation.GameDecided == "Y"sv;
  const bool exhibition = g.GameType == "E"sv;
  std::array<int32_t, 7> w{};
  // The margin's test reads nothing of the slot: its ends are looked at once.
  const auto blowout = [&](int32_t a) { return std::abs(M) >= 10 + a; };
  const SlotsRoll blowoutRoll(true, 10, blowout);
  const uint8_t* const overuseRow = c.slots.RushingOveruse[static_cast<size_t>(o.side)].data();
  for (int s = 1; s <= kQuarterbackSlot; ++s) {
    const size_t p = o.Index(s);
    const StatLine& real = o.real[p];
    const StatLine& league = o.season[p];
    const StatLine& game = o.game[p];
    const PlayerRatings& ratings = o.ratings[p];
    const PlayerRecord& record = o.records[p];
    const SkillSlot wants = o.Kind(s);
    // Built in a local and stored once: the weight stays in a register over the slot's steps.
    int32_t ws = 0;
    double r1 = ratings.RushTargetGame * (s == kQuarterbackSlot ? 0.2 : 1.0);
    if (ratings.RushTargetGame == 0 && ratings.RushTargetSeason > 0) {
      if (c.Roll(20, [&](int32_t a) { return ratings.RushTargetSeason >= a; })) r1 = 1;
    }
    // Anyone's target but the quarterback's fifth is a whole number: a hundred times it is one too.
    // (A target is a 16-bit number: a hundred times its fifth is far inside RoundSmall's range.)
    ws = s == kQuarterbackSlot ? coach::RoundSmall(r1 * 100) : static_cast<int32_t>(r1) * 100;
    if (s == kQuarterbackSlot) {
      if (c.Roll(5, [&](int32_t a) { return game.RushAttempts >= 5 + a; })) coach::Scale(ws, coach::kHalf);
      if (Q < 3 && c.Roll(3, [&](int32_t a) { return game.RushAttempts >= 3 + a; })) {
        coach::Scale(ws, coach::kHalf);
      }
      if (!college) {
        coach::Scale(ws, 0.02);
        const double average = static_cast<double>(real.RushYards) / (real.RushAttempts + 1);
        if (c.Uniform([&](double u) { return 2 + 2 * u > average; })) coach::Scale(ws, coach::kHalf);
        if (c.Uniform([&](double u) { return 2 + u > average; })) coach::Scale(ws, 0.03);
      } else if (real.RushAttempts < 100) {
        coach::Scale(ws, 0.03);
      }
    }
    if (c.Roll(10 * Q, [&](int32_t a) { return a < game.RushAttempts; }))
      coach::Scale(ws, coach::kThreeQuarters);
    if (c.Roll(15, [&](int32_t a) { return 25 + a < game.RushAttempts; }))
      coach::Scale(ws, coach::kThreeQuarters);
    if (c.Roll(50, [&](int32_t a) { return 150 + a < game.RushYards; }))
      coach::Scale(ws, coach::kThreeQuarters);
    // The over-use marks' factors looked up, not told apart by a chain of compares.
    if (const uint8_t overuse = overuseRow[p]; overuse >= 1 && overuse <= 3) {
      static constexpr double kOveruseFactor[] = {1, 0.2, 0.1, 0.01};
      coach::Scale(ws, kOveruseFactor[overuse]);
    }
    if (r1 <= 1 && game.RushAttempts > 0) ws = 0;
    if (ratings.OffenseSlots[1] == 0) coach::Scale(ws, 2);
    if (decided) {
      if (c.Roll(4, [&](int32_t a) { return r1 >= 2 + a; })) coach::Scale(ws, coach::kQuarter);
      if (c.Roll(3, [&](int32_t a) { return r1 <= a; })) coach::Scale(ws, coach::kThreeHalves);
    }
    if (blowoutRoll(c, blowout) && c.Roll(4, [&](int32_t b) { return r1 >= 2 + b; })) {
      coach::Scale(ws, coach::kHalf);
    }
    // The league season's rate is read only outside exhibitions.
    if (!exhibition && r1 > 0 && league.Games > 0) {
      const double r2 = coach::PerGame(league.RushAttempts, league.Games);
      if (r2 > 0) coach::Scale(ws, UsageBalance(r2 / r1));
    }
    if (wants == SkillSlot::kRunningBack && 0.1 * r1 > ws) ws = coach::RoundSmall(r1);
    ScaleByUsage(ws, record.RunnerUsage);
    coach::Scale(ws, 10);
    if (wants == SkillSlot::kQuarterback) {
      if (c.Roll(2, [&](int32_t a) { return T <= a; })) coach::Scale(ws, coach::kThreeHalves);
    }
    // The running style is read only for inside and outside runs.
    const auto style = [&] { return RTrim(record.RushingStyle); };
    if (run == Run::kDraw) {
      if (wants == SkillSlot::kQuarterback) {
        if (g.Down == 3 && c.Roll(5, [&](int32_t a) { return T >= 5 + a; }))
          coach::Scale(ws, coach::kThreeHalves);
      }
      if (wants != SkillSlot::kRunningBack && wants != SkillSlot::kQuarterback) ws = 0;
    } else if (run == Run::kInside) {
      if (wants == SkillSlot::kQuarterback && T <= 3) coach::Scale(ws, coach::kThreeHalves);
      if (IsReceiverSlot(wants)) ws = 0;
      if (style() == "O"sv) coach::Scale(ws, 0.01);
    } else if (run == Run::kOutside) {
      if (style() == "I"sv) coach::Scale(ws, 0.01);
    } else if (run == Run::kTrick) {
      if (wants == SkillSlot::kRunningBack || wants == SkillSlot::kQuarterback) coach::Scale(ws, 0.01);
      if (IsReceiverSlot(wants)) coach::Scale(ws, 100);
    }
    w[static_cast<size_t>(s)] = ws;
  }
  for (int s = 1; s <= kQuarterbackSlot; ++s) {
    const int32_t carries = o.real[o.Index(s)].RushAttempts;
    const SkillSlot wants = o.Kind(s);
    int32_t& ws = w[static_cast<size_t>(s)];
    if (wants == SkillSlot::kRunningBack) {
      if (c.Roll(20, [&](int32_t a) { return a < carries; })) ws += 1;
      if (carries > 50) ws += 1;
      if (carries > 100) ws += 1;
      if (carries > 20 && ws < 0.01 * carries) ws = carries;
    } else if (wants == SkillSlot::kQuarterback) {
      if (c.Roll(100, [&](int32_t a) { return a < carries; })) ws += 1;
    }
    if (carries == 0) ws = 0;
  }
  int slot = 1;
  {
    const int32_t firstCarries = o.real[o.Index(1)].RushAttempts;
    if (c.Roll(10, [&](int32_t a) { return firstCarries < a; })) slot = kQuarterbackSlot;
  }
  {
    const int32_t qbCarries = o.real[o.Index(kQuarterbackSlot)].RushAttempts;
    if (o.Kind(slot) != SkillSlot::kRunningBack && c.Roll(30, [&](int32_t a) { return qbCarries > 30 + a; }) &&
        c.d(10) == 1) {
      slot = kQuarterbackSlot;
    }
  }
  g.BallCarrier = o.Player(slot);
  if (const int drawn = DrawSlot(c, w); drawn != 0) {
    g.BallCarrier = o.Player(drawn);
    g.BallCarrierSlot = drawn;
  }
  for (int s = 1; s <= kQuarterbackSlot; ++s) {
    if (o.Player(s) == g.BallCarrier) {
      g.BallCarrierSlot = s;
      break;
    }
  }
  const SkillSlot carrierWants = o.Kind(g.BallCarrierSlot);
  ShortText& playCall = g.PlayCall;
  if (carrierWants == SkillSlot::kQuarterback) {
    if (playCall == "PITCH"sv || playCall == "SWEEP"sv || playCall == "STRETCH"sv ||
        playCall == "ENDAROUND"sv || playCall == "REVERSE"sv || playCall == "OFFTACKLE"sv) {
      playCall = "BOOTLEG";
    }
  } else if (carrierWants == SkillSlot::kRunningBack) {
    if (playCall == "ENDAROUND"sv || playCall == "REVERSE"sv || playCall == "BOOTLEG"sv ||
        playCall == "QBSNEAK"sv) {
      playCall = "SWEEP";
    }
  } else if (IsReceiverSlot(carrierWants)) {
    if (playCall == g.CoachInsideRun || playCall == g.CoachOutsideRun || playCall == "DRAW"sv) {
      playCall = "ENDAROUND";
      if (c.d(3) == 1) playCall = "REVERSE";
    }
  }
}

void CoachChoosePassPlay(const CoachContext& c, const SkillSlots& skill) {
  Game& g = c.game;
  if (g.OffenseSide != 1 && g.OffenseSide != 2) return;
  const Offense o = OffenseOf(c, skill);
  const int def = coach::OtherSide(o.side);
  const int32_t Q = g.Quarter, Y = g.YardsToGoal, M = g.ScoreMargin;
  const int32_t Yr = c.slots.SlotTeams[o.side].SeasonYear;
  // The call and the game's flags do not change while the weights are built: compared once.
  const ShortText& call = g.PlayCall;
  enum class Depth { kScreen, kShort, kLong, kBomb, kOther };
  const Depth depth = call == "SCREEN"sv  ? Depth::kScreen
                      : call == "SHORT"sv ? Depth::kShort
                      : call == "LONG"sv  ? Depth::kLong
                      : call == "BOMB"sv  ? Depth::kBomb
                                          : Depth::kOther;
  const bool decided = c.situation.GameDecided == "Y"sv;
  const bool exhibition = g.GameType == "E"sv;
  g.BallCarrier = 0;
  std::array<int32_t, 6> w{};
  // The margin's and the field's tests read nothing of the slot: their ends are looked at once.
  const auto blowout = [&](int32_t a) { return std::abs(M) >= 10 + a; };
  const SlotsRoll blowoutRoll(true, 10, blowout);
  const auto close = [&](int32_t a) { return std::abs(M) < 7 + a; };
  const SlotsRoll closeRoll(Q > 2 && g.Down > 2, 7, close);
  const auto nearGoal = [&](int32_t a) { return Y <= a; };
  const SlotsRoll near5(true, 5, nearGoal), near15(true, 15, nearGoal);
  const uint8_t* const overuseRow = c.slots.ReceivingOveruse[static_cast<size_t>(o.side)].data();
  const PlayerRatings* const defenders = c.slots.SlotRatings[static_cast<size_t>(def)].data();
  // The receivers' real-life rates, kept for the run: the game never changes those lines.
  const RealReceiversMemo::Figures& realRates = coach::RealReceiversOf(c, o.side, o.formation);
  for (int s = 1; s <= 5; ++s) {
    const size_t p = o.Index(s);
    const StatLine& real = o.real[p];
    const StatLine& league = o.season[p];
    const StatLine& game = o.game[p];
    const PlayerRatings& ratings = o.ratings[p];
    const SkillSlot wants = o.Kind(s);
    const RealReceiving& rates = realRates[static_cast<size_t>(s)];
    // Built in a local and stored once: the weight stays in a register over the slot's steps.
    int32_t ws = 0;
    double a1 = ratings.ReceiveTargetGame;
    if (ratings.ReceiveTargetGame == 0 && ratings.ReceiveTargetSeason > 0) {
      if (c.Roll(20, [&](int32_t a) { return ratings.ReceiveTargetSeason >= a; })) a1 = 1;
    }
    // The target is a whole number (the rating, or 1): so is a hundred times it.
    ws = static_cast<int32_t>(a1) * 100;
    // A whole target is above every uniform draw (from 1 up) or none (0 and below): the test is
    // settled without a draw, as UniformTest would settle it.
    if (a1 > 0) ws += 50;
    if (ratings.OffenseSlots[1] == 0 && ratings.OffenseSlots[4] == 0) coach::Scale(ws, 2);
    const uint8_t overuse = overuseRow[p];
    if (overuse > 0) coach::Scale(ws, 0.1);
    if (overuse == 3) ws = 0;
    // The cover man's pass defence; nobody covering him counts as a rating of 0.
    const int cover = p < g.CoverageDefender.size() ? g.CoverageDefender[p] : 0;
    const double coverRating =
        cover >= 1 && cover <= 75 ? defenders[static_cast<size_t>(cover)].PassDefense : 0;
    const double expected = wants == SkillSlot::kRunningBack   ? 2.5
                            : wants == SkillSlot::kWideReceiver ? 5.5
                            : wants == SkillSlot::kTightEnd ? 4.5
                                              : coverRating;
    // A 16-bit target's weight times a factor of -24.25 to 1.55: far inside FloorSmall's range.
    ws = coach::FloorSmall(ws * (1 + 0.1 * (expected - coverRating)));
    if (decided) {
      if (c.Roll(3, [&](int32_t a) { return a1 >= 2 + a; })) coach::Scale(ws, coach::kQuarter);
      if (c.Roll(4, [&](int32_t a) { return a1 <= a; })) coach::Scale(ws, 2);
    }
    if (blowoutRoll(c, blowout) && c.Roll(4, [&](int32_t b) { return a1 >= 2 + b; })) {
      coach::Scale(ws, coach::kQuarter);
    }
    if (c.Roll(50, [&](int32_t a) { return 100 + a < real.Receptions; }))
      coach::Scale(ws, coach::kThreeHalves);
    if (closeRoll(c, close)) {
      if (c.Roll(3, [&](int32_t b) { return a1 >= 2 + b; })) coach::Scale(ws, 2);
      if (c.Roll(4, [&](int32_t b) { return a1 <= b; })) coach::Scale(ws, coach::kHalf);
    }
    a1 = rates.catchesPerGame;
    // The league season's rate is read only outside exhibitions.
    if (!exhibition && a1 > 0 && league.Games > 0) {
      const double a2 = coach::PerGame(league.Receptions, league.Games);
      if (a2 > 0) coach::Scale(ws, UsageBalance(a2 / a1));
    }
    {
      const int32_t catches = game.Receptions;
      if (c.Roll(3, [&](int32_t a) { return catches >= 1 + a; }) ||
          c.Roll(8, [&](int32_t b) { return a1 > b; })) {
        if (catches >= a1) coach::Scale(ws, coach::kHalf);
        if (catches >= 0.5 * a1 && Q < 3) coach::Scale(ws, coach::kHalf);
        if (catches >= 0.75 * a1 && Q == 3) coach::Scale(ws, coach::kHalf);
      }
    }
    if (static_cast<int>(p) == g.Passer || ws < 0) ws = 0;
    ScaleByUsage(ws, o.records[p].ReceiverUsage);
    const double ypc = rates.yardsPerCatch;
    ws += rates.catchesWeight;
    if (wants == SkillSlot::kRunningBack && Yr > 1956) coach::Scale(ws, 0.05);
    if (wants == SkillSlot::kRunningBack) {
      coach::Scale(ws, coach::kThreeQuarters);
    } else if (wants == SkillSlot::kWideReceiver) {
      coach::Scale(ws, coach::kThreeQuarters);
      if (near5(c, nearGoal)) coach::Scale(ws, coach::kHalf);
      if (near15(c, nearGoal)) coach::Scale(ws, coach::kHalf);
    } else if (wants == SkillSlot::kTightEnd) {
      coach::Scale(ws, 1.6);
      if (near5(c, nearGoal)) coach::Scale(ws, 5);
      if (near15(c, nearGoal)) coach::Scale(ws, 3);
      if (Y > 19) coach::Scale(ws, 0.9);
    }
    const int32_t longest = real.ReceivingLong;
    if (depth == Depth::kScreen) {
      coach::Scale(ws, wants == SkillSlot::kRunningBack ? 5 : 0.02);
    } else if (depth == Depth::kShort) {
      if (c.Uniform([&](double u) { return ypc < 6 + 3 * u; })) ws = 0;
      if (wants == SkillSlot::kWideReceiver) coach::Scale(ws, 0.8);
      if (wants == SkillSlot::kTightEnd) coach::Scale(ws, 1.3);
      if (wants == SkillSlot::kRunningBack) coach::Scale(ws, 0.2);
    } else if (depth == Depth::kLong) {
      if (ypc < 9) ws = 0;
      if (c.Uniform([&](double u) { return ypc >= 9 + 6 * u; })) coach::Scale(ws, 3);
      if (c.Roll(15, [&](int32_t a) { return longest < 15 + a; })) coach::Scale(ws, coach::kHalf);
      if (longest < 20) ws = 0;
      if (wants == SkillSlot::kRunningBack) coach::Scale(ws, 0.05);
      if (wants == SkillSlot::kWideReceiver) coach::Scale(ws, 2);
    } else if (depth == Depth::kBomb) {
      if (ypc < 12) ws = 0;
      if (c.Uniform([&](double u) { return ypc >= 10 + 8 * u; })) coach::Scale(ws, 3);
      if (c.Roll(15, [&](int32_t a) { return longest < 15 + a; })) coach::Scale(ws, coach::kHalf);
      if (longest < 20) ws = 0;
      if (c.Roll(10, [&](int32_t a) { return longest < 30 + a; })) coach::Scale(ws, coach::kHalf);
      if (longest < 35) ws = 0;
      if (wants == SkillSlot::kRunningBack) coach::Scale(ws, 0.01);
      if (wants == SkillSlot::kWideReceiver) coach::Scale(ws, 10);
      if (wants == SkillSlot::kTightEnd) coach::Scale(ws, coach::kHalf);
    } else {
      if (c.Uniform([&](double u) { return ypc < 6 + 3 * u; })) ws = 0;
      if (c.Roll(7, [&](int32_t a) { return longest < 7 + a; })) coach::Scale(ws, coach::kHalf);
      if (wants == SkillSlot::kRunningBack) coach::Scale(ws, 0.1);
      if (wants == SkillSlot::kTightEnd) coach::Scale(ws, 1.3);
    }
    w[static_cast<size_t>(s)] = ws;
  }
  if (const int drawn = DrawSlot(c, w); drawn != 0) g.BallCarrier = o.Player(drawn);
  // The fallback slot is read only when no receiver was drawn.
  if (g.BallCarrier == 0) g.BallCarrier = o.Player(c.d(5));
}

}  // namespace huddle
