/*
 * Turns a called run or pass into its outcome on the Game: yards, touchdown, fumble, pressure and
 * the players credited. ResolvePass picks the passer, throws until a result letter stands, hands
 * the play to the resolver of that letter and then to PassFollowUp, which reconciles the flags the
 * resolver left. A scramble becomes a run and skips the follow-up. The rolls come from the
 * context's one dice in a fixed order, so adding, moving or skipping one changes the numbers later
 * steps get.
 */
#include "engine/play_resolution.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/coin_toss.h"
#include "engine/engine_tallies.h"
#include "engine/interceptions.h"
#include "engine/participants.h"
#include "engine/pass_result.h"
#include "engine/pass_yardage.h"
#include "engine/play_defender.h"
#include "engine/run_formulas.h"
#include "engine/turnovers.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// The fumble chance of a player from his real-life line (the ball carrier's other figures are
// read by the routine itself).
ShortText FumbleChanceOf(FormulaContext& c, const StatLine& line) {
  double fumbles = line.Fumbles;
  double rushes = line.RushAttempts;
  double receptions = line.Receptions;
  double puntReturns = line.PuntReturns;
  double kickReturns = line.KickReturns;
  double sacked = line.TimesSacked;
  return FumbleChance(c, fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
}

// The session's play defender figures, kept between picks (none for a context without tallies).
PlayDefenderMemo* DefenderMemo(FormulaContext& c) {
  return c.tallies != nullptr ? &c.tallies->PlayDefenders : nullptr;
}

// What the pass rules share: the context, its draws and the offence's players.
struct PassRules {
  explicit PassRules(FormulaContext& c) : c_(c), g_(c.game), off_(g_.OffenseSide) {}

  int32_t Roll(int32_t n) { return RollDice(c_.dice, n); }
  const StatLine& Real(int p) const { return RealLine(c_.slots, off_, p); }
  // Whether the call is one of `calls`: each compared with the call's text in line, as a text
  // compares with a literal (a list of views was compared out of line, one call a name).
  template <class... Calls>
  bool Is(const Calls&... calls) const {
    return ((g_.PlayCall == calls) || ...);
  }
  int OffenseSlot(int slot) const {
    const int formation = std::clamp(g_.OffenseFormation, 1, kOffenseFormations);
    return c_.slots.lineups.OffenseLineup.at(off_).at(formation).at(slot);
  }
  // Only raises the flag: a "no" leaves a "Y" from an earlier step standing, so clearing it takes
  // a direct assignment, as in PassFollowUp.
  void Pressure(bool yes) {
    if (yes) g_.PassPressure = "Y";
  }

  // The order of these members matters: off_ is initialised from g_, which must be bound first.
  FormulaContext& c_;
  Game& g_;
  int off_;
};

// For the listed trick calls Passer keeps the value it came with; the other calls overwrite it
// from the lineup.
void ChoosePasser(PassRules& p) {
  Game& g = p.g_;
  if (p.Is("RBPASS", "WRPASS", "TEPASS", "PASSTOQB", "DOUBLEPASS", "FAKEPASS")) return;
  if (g.PlayCall == "FAKEPASS-HOLDER") {
    g.Passer = p.c_.slots.lineups.Holder.at(p.off_);
  } else {
    g.Passer = p.OffenseSlot(g.SpecialFormation == 4 ? 1 : kQuarterbackSlot);
  }
}

// The play is rewritten as a run by the passer before ResolveRun, which reads BallCarrier for the
// rushing figures and the fumble chance.
void Scramble(PassRules& p) {
  Game& g = p.g_;
  g.BallCarrier = g.Passer;
  g.PlayKind = 1;
  g.PlayCall = "SCRAMBLE";
  g.FumbleOutcome = "N";
  g.FumbleReturnYards = 0;
  p.Pressure(p.Roll(10) <= 8);
  ResolveRun(p.c_);
}

}  // namespace

void ResolveRun(FormulaContext& c) {
  Game& g = c.game;
  const StatLine& carrier = RealLine(c.slots, g.OffenseSide, g.BallCarrier);
  g.FumbleOutcome = "N";
  if (g.YardsGained >= g.YardsToGoal) g.Touchdown = "Y";
  if (g.Touchdown != "Y" && g.Safety != "Y") g.FumbleOutcome = FumbleChanceOf(c, carrier);
  if (g.YardsGained >= g.YardsToGoal || g.PlayCall == "TAKESAFETY" || g.Safety == "Y") g.FumbleOutcome = "N";
  // Yards per carry, 1200 yards on 300 rushes giving 4.0; a carrier without rushes gets 0 instead
  // of a division by zero.
  g.RateResult =
      carrier.RushAttempts != 0 ? static_cast<double>(carrier.RushYards) / carrier.RushAttempts : 0;
  g.YardsGained = RunYardageFormula(c, g.RateResult, carrier.RushLong).value_or(0);
  PickPlayDefender(g, c.slots, c.tables, c.dice, ProposalDraws::kLazy, DefenderMemo(c), c.quietRun);
  // The roll puts the threshold between 5 and 9 yards: a gain of 9 always credits a blocker, one
  // of 4 never, and one of 7 only on a roll of 3 or less.
  if (g.YardsGained >= RollDice(c.dice, 5) + 4) PickHoleOpeningBlocker(g, c.slots, c.tables, c.dice);
  if (g.YardsGained <= 1) PickBadRunBlocker(g, c.slots, c.tables, c.dice);
}

void ResolveSack(FormulaContext& c) {
  PassRules p(c);
  Game& g = c.game;
  g.YardsGained = SackYardage(c);
  PickSacker(g, c.slots, c.tables, c.dice);
  PickSackAllowedBlocker(g, c.slots, c.tables, c.dice);
  p.Pressure(p.Roll(100) < 99);
}

void ResolveIncompletion(FormulaContext& c) {
  PassRules p(c);
  Game& g = c.game;
  g.FumbleOutcome = "N";
  g.FumbleReturnYards = 0;
  const StatLine& target = p.Real(g.BallCarrier);
  bool dropped = false;
  if (target.Drops > 0) {
    // With 60 receptions and 3 drops the roll of 60 must be under 6, so 5 chances in 60.
    dropped = p.Roll(target.Receptions) < 2 * target.Drops;
  } else {
    // For a target without recorded drops, 1-2 is a drop, 3-8 compares his receptions with a
    // second roll (30 receptions drop on 31-100), 9-12 and 13-17 need a poor enough field, and
    // 18-42 is no drop.
    const int kind = p.Roll(42);
    if (kind <= 2) {
      dropped = true;
    } else if (kind <= 8) {
      dropped = target.Receptions < p.Roll(100);
    } else if (kind <= 12) {
      dropped = g.FieldCondition < 0;
    } else if (kind <= 17) {
      dropped = g.FieldCondition < -0.5;
    }
  }
  if (dropped) g.PassDropped = "Y";

  // Both dice are rolled before the test, so the number of draws does not depend on the field.
  const int bad = p.Roll(100);
  const int wet = p.Roll(10);
  if (bad < 25 || (g.FieldCondition < -0.5 && wet == 1)) g.BadPassCalled = "Y";

  const ShortText& route = g.PassRoute;
  // One roll serves every branch. The chance depends on call and route: 34 in 100 on a screen, 24
  // on a short slant, 1 on a short out or flat, 30 on a long ball.
  const int broken = p.Roll(100);
  bool defended = false;
  if (g.PlayCall == "SCREEN") {
    defended = broken <= 34;
  } else if (g.PlayCall == "SHORT") {
    defended = route == "SLANT"                      ? broken <= 24
               : route == "CROSS"                    ? broken <= 18
               : (route == "OUT" || route == "FLAT") ? broken == 1
                                                     : broken < 15;
  } else if (p.Is("LONG", "BOMB")) {
    defended = broken < 31;
  } else {
    defended = route == "SLANT"   ? broken < 29
               : route == "CROSS" ? broken < 25
               : route == "OUT"   ? broken < 5
                                  : broken < 21;
  }
  if (defended) g.PassDefended = 1;

  if (g.PlayCall == "SHORT") {
    const int early = p.Roll(100);
    const int shovel = p.Roll(5);
    p.Pressure(early < 3 || (route == "SHOVEL" && shovel == 1));
  } else if (p.Is("LONG", "BOMB")) {
    p.Pressure(p.Roll(100) < 15);
  } else {
    p.Pressure(p.Roll(100) < 11);
  }
  g.LineDeflectorName = g.SackerName;
  g.YardsGained = 0;
}

void ResolveCompletion(FormulaContext& c) {
  PassRules p(c);
  Game& g = c.game;
  const StatLine& passer = p.Real(g.Passer);
  // Yards per completion, 3000 yards on 250 completions giving 12.0; a passer without completions
  // is rated at 7.0.
  g.RateResult = passer.Completions != 0 ? static_cast<double>(passer.PassYards) / passer.Completions : 7.0;
  g.YardsGained = PassYardageFormula(c, g.RateResult, p.Real(g.BallCarrier).ReceivingLong);
  PickPlayDefender(g, c.slots, c.tables, c.dice, ProposalDraws::kLazy, DefenderMemo(c), c.quietRun);
  if (g.PlayCall == "SHORT") {
    p.Pressure(p.Roll(100) == 1);
  } else if (p.Is("LONG", "BOMB")) {
    p.Pressure(p.Roll(100) < 6);
  } else {
    p.Pressure(p.Roll(100) < 4);
  }
  if (p.Roll(100) == 1) g.PassDefended = 1;
}

void PassFollowUp(FormulaContext& c, std::string_view result) {
  PassRules p(c);
  Game& g = c.game;
  // The result's one letter, read once: the steps below ask it five times.
  const char r = result.size() == 1 ? result[0] : '\0';
  if (r == 'X') {
    if (p.Roll(10) == 1) g.PassDeflected = "Y";
  } else if (r == 'C') {
    const int depth = p.Roll(10);
    const int tipped = p.Roll(50);
    // At a PassDepth of 4 the depth roll must be 5-10, and the other roll a 1 in 50, so about 1.2
    // percent; shorter passes are tipped more often.
    if (g.PassDepth < depth && tipped == 1) g.PassDeflected = "Y";
  } else if (r == 'I') {
    if (p.Roll(20) == 1) g.PassDeflected = "Y";
  }
  // A pass already defended, dropped or badly thrown has its explanation, so it is not deflected
  // as well.
  if (g.PassDefended == 1 || g.PassDropped == "Y" || g.BadPassCalled == "Y") g.PassDeflected = "N";
  if (g.PlayCall == "LONG") {
    if (p.Roll(100) <= 80) g.PassDeflected = "N";
  } else if (g.PlayCall == "BOMB") {
    if (p.Roll(100) <= 95) g.PassDeflected = "N";
  }
  // Comes after the cancellations above, so these calls end deflected whatever was rolled.
  if (p.Is("ODDPASS", "DEFLECTL", "DEFLECTQB")) g.PassDeflected = "Y";
  if (g.PassDeflected == "Y") PickSacker(g, c.slots, c.tables, c.dice);

  // A passer who runs more is pressured more: 60 rushing attempts give 59 chances in 300, while 0
  // or 1 give none.
  p.Pressure(p.Roll(300) < p.Real(g.Passer).RushAttempts);

  if (r == 'K') {
    if (g.Safety != "Y" && g.Touchdown != "Y") g.FumbleOutcome = FumbleChanceOf(c, p.Real(g.Passer));
  } else if (r == 'C') {
    // A catch gaining at least the distance to the goal scores and cannot be fumbled: 25 yards
    // from the 20 is a touchdown.
    if (g.YardsGained >= g.YardsToGoal) {
      g.FumbleOutcome = "N";
      g.Touchdown = "Y";
    } else {
      g.FumbleOutcome = FumbleChanceOf(c, p.Real(g.BallCarrier));
    }
  }

  // Thins out pressure set by any earlier step: a short pass loses it 4 times in 5, a medium one 3
  // in 5. A screen gains it instead, 94 times in 100.
  if (g.PlayCall == "SHORT") {
    if (p.Roll(5) < 5) g.PassPressure = "N";
  } else if (g.PlayCall == "MEDIUM") {
    if (p.Roll(5) < 4) g.PassPressure = "N";
  } else if (g.PlayCall == "SCREEN") {
    p.Pressure(p.Roll(100) < 95);
  }

  const int chase = p.Roll(10);
  if (g.PassPressure == "Y" && chase < 5) g.RusherChasing = "Y";
  // A chasing rusher implies pressure, so the flag is set again here in case the thinning above
  // cleared it.
  if (g.RusherChasing == "Y") {
    g.PassPressure = "Y";
    PickPassRusher(g, c.slots, c.tables, c.dice);
  }

  // The order decides which explanation survives. A drop first clears the bad throw, a remaining
  // bad throw may turn into a defended pass, and a defended pass last clears the drop.
  if (g.PassDropped == "Y") g.BadPassCalled = "N";
  const int knocked = p.Roll(15);
  if (g.BadPassCalled == "Y" && knocked == 1) g.PassDefended = 1;
  if (g.PassDefended == 1) {
    g.PassDropped = "N";
    PickPassDefender(g, c.slots, c.tables, c.dice);
  }
}

void ResolvePass(FormulaContext& c) {
  PassRules p(c);
  Game& g = c.game;
  ChoosePasser(p);
  ShortText result;
  // "S" sends the ball to a secondary target and throws again; any other letter ends the loop. The
  // last allowed throw turns "S" into "X", so the loop cannot run on.
  for (int throws = 1; throws <= kMaxPassThrows; ++throws) {
    PassRates rates;
    result = PassResultFormula(c, rates, g.PlayCall, PassYardageFormula);
    g.PassResult = result;
    if (result != "S") break;
    if (throws == kMaxPassThrows) {
      // The receivers were never open: the ball falls incomplete.
      result = "X";
      g.PassResult = result;
      break;
    }
    ThrowToSecondaryTarget(c);
  }
  if (result == "K") {
    ResolveSack(c);
  } else if (result == "X") {
    ResolveIncompletion(c);
  } else if (result == "C") {
    ResolveCompletion(c);
  } else if (result == "I") {
    ResolveInterception(c);
  } else {
    // ResolveRun has already settled the scramble's yards and fumble, so it returns before the
    // pass follow-up could change them.
    if (result == "R") Scramble(p);
    return;
  }
  PassFollowUp(c, result);
}

void ResolveRun(Session& session) {
  // Passing the session's tallies lets DefenderMemo keep its defender figures from one play to the
  // next.
  FormulaContext c = SessionFormulas(session, &session.tallies);
  ResolveRun(c);
}

void ResolvePass(Session& session) {
  FormulaContext c = SessionFormulas(session, &session.tallies);
  ResolvePass(c);
}

}  // namespace huddle
