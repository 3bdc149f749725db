/*
 * Works out whether a carrier fumbles, how far a recovered fumble or an interception is returned,
 * and what a sack costs. Each function reads the play from the game in its FormulaContext, rolls
 * the context's dice, and hands back its result both as a return value and in game fields such as
 * Touchdown, Safety and FumbleChancePct. FumbleReturnYardage depends on PitchFumbled, which
 * FumbleChance can set, so the order of calls matters. Many rolls are made before the test that
 * uses them; moving one inside a condition shifts the later draws.
 */
#include "engine/turnovers.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "engine/coin_toss.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// The draws of a formula, in the order the statements make them.
struct Draws {
  // Held by reference, so each roll advances the context's own dice and the next formula carries
  // on from there.
  Dice& dice;
  int32_t Roll(int32_t n) { return RollDice(dice, n); }
  double Rnd() { return dice.Uniform(); }
};

// The defenders' forced fumbles and fumbles recovered as the fumble chance counts them: a count
// above 25 (forced) or 20 (recovered) counts nothing, nor does a slot without a player.
struct FumbleSums {
  int32_t forced = 0;
  int32_t recovered = 0;
};

// The side's real-life lines are looked up once for the eleven. The counts are whole numbers (at
// most 11 x 25), so they are summed as integers, each defender's taken or left without a branch,
// and turned into the figure's double once by the caller: the same sums, exactly.
FumbleSums SumFumbleLines(const FormationSlots& defenders, const SlotPlayerArray<StatLine>& defenderLines) {
  const size_t lines = defenderLines.size();  // read once for the eleven
  FumbleSums sums;
  for (int slot = 1; slot <= kFormationSlots; ++slot) {
    const size_t player = defenders[slot];
    if (player >= lines) {
      if (player == 0) continue;  // sides without lines: an empty slot still counts nothing
      throw std::out_of_range("FumbleChance: a defender outside the side's lines");
    }
    // Entry 0 (nobody) is read like the others, but a slot without a player counts nothing.
    const StatLine& line = defenderLines[player];
    const int32_t ff = player != 0 && line.ForcedFumbles <= 25 ? line.ForcedFumbles : 0;
    const int32_t fr = player != 0 && line.FumblesRecovered <= 20 ? line.FumblesRecovered : 0;
    sums.forced += ff;
    sums.recovered += fr;
  }
  return sums;
}

// The sums of the defending row, kept for the quiet run (`quietRun`, 0 for none) by side,
// formation and row (DefenderFumbleSums): the game changes no real-life line within a run, so a
// row met again in the run gives the sums it gave. Builds with assertions sum the row again and
// compare.
FumbleSums DefenderSums(TeamSlots& slots, int side, int formation, const FormationSlots& defenders,
                        uint64_t quietRun) {
  const SlotPlayerArray<StatLine>& lines = slots.SlotStats[kRealStats].at(side);
  // Run number 0 means no run and must leave before the search, where it would match any entry
  // that also holds 0.
  if (quietRun == 0) return SumFumbleLines(defenders, lines);
  DefenderFumbleSums& kept = slots.lineups.Units.FumbleSums.at(side).at(formation);
  for (const DefenderFumbleSums::Kept& k : kept.entries) {
    // An entry counts only under its own run number, so sums left by an earlier run are passed
    // over without being cleared.
    if (k.quietRun == quietRun && SameRow(k.row, defenders)) {
#ifndef NDEBUG
      const FumbleSums now = SumFumbleLines(defenders, lines);
      assert(now.forced == k.forced && now.recovered == k.recovered &&
             "a quiet run changed a real-life line");
#endif
      return {k.forced, k.recovered};
    }
  }
  const FumbleSums sums = SumFumbleLines(defenders, lines);
  // A miss overwrites the entry at next, which then moves on and wraps at kKept, so the oldest
  // sums are replaced first.
  kept.entries[kept.next] = {quietRun, defenders, sums.forced, sums.recovered};
  kept.next = static_cast<uint8_t>((kept.next + 1) % DefenderFumbleSums::kKept);
  return sums;
}

// Defences known for taking the ball away.
bool BallHawkDefense(const TeamRecord& team) {
  // The season first: the city is trimmed only for one of the three seasons.
  const int year = team.SeasonYear;
  if (year != 1962 && year != 1963 && year != 1985) return false;
  const std::string_view city = Trim(team.City);
  return year == 1962 ? city == "Green Bay" : city == "Chicago";
}

// Reads the level that RaiseRushingUsage and RaisePassingUsage keep for the player.
uint8_t OveruseLevel(const PerSlot<SlotPlayerArray<uint8_t>>& levels, int side, int player) {
  return levels.at(static_cast<size_t>(side)).at(static_cast<size_t>(player));
}

// The last 30 seconds of the second quarter, the fourth quarter and overtime.
bool EndOfHalf(const Game& g) {
  return (g.Quarter == 2 || g.Quarter > 3) && g.QuarterClock < 30;
}

}  // namespace

ShortText FumbleChance(FormulaContext& c, double& fumbles, double& rushAttempts, double& receptions,
                       double& puntReturns, double& kickReturns, double& timesSacked) {
  Game& g = c.game;
  Draws draw{c.dice};
  const int side = g.OffenseSide;
  const int carrier = g.BallCarrier;
  ShortText result = "N";

  if (g.PassResult != "X" && g.PassResult != "I") {
    const StatLine& real = RealLine(c.slots, side, carrier);
    const StatLine& league = LeagueLine(c.slots, side, carrier);
    const StatLine& game = GameLine(c.slots, side, carrier);
    const double t = rushAttempts + receptions + puntReturns + kickReturns + timesSacked;
    double F = fumbles;
    // 2-6: field, health, home field, defensive style.
    F = 10 * F * (7 - g.FieldCondition) / 7;
    if (g.PlayKind <= 2 && (real.GameInjury != 0 || c.slots.lineups.Sidelined.at(side).at(carrier) != 0)) {
      F *= 1.3;
    }
    F *= 0.75;
    // Ten touches without a fumble give 1 in 101 before the later factors. From 25 touches on, F
    // stays 0 until the F < 1 test, which also adds 100 to l: 40 touches give 1 in 501, unless an
    // aggressive defence has already lifted F to 1.
    if (F == 0 && t < 25) F = 1;
    if (c.rules.HomefieldAdvantage != 0) {
      // The two home-field steps multiply: when the second test holds too, side 1 ends at 1.1 x
      // 1.2 = 1.32 and side 2 at 0.9 x 0.8 = 0.72.
      F *= side == 1 ? 1.1 : (side == 2 ? 0.9 : 1.0);
      if (g.PlayoffGame == "Y" ||
          (g.GameType == "L" && c.slots.GamesPlayed.at(side) >= c.slots.RealSeasonGames.at(side))) {
        F *= side == 1 ? 1.2 : (side == 2 ? 0.8 : 1.0);
      }
    }
    if (g.DefenseStyle == "AGGRESSIVE") {
      F = 1.5 * F + 1;
    } else if (g.DefenseStyle == "CONSERVATIVE") {
      F *= 0.5;
    }
    // 7-8: the divisor.
    double l = 10 * t + 1;
    if (g.PlayCall == "QBKNEEL") {
      F = 1;
      l = 20000;
    }
    if (F < 1) {
      F = 1;
      l += 100;
    }
    const int32_t h = PlayHistoryEntry(g, g.PlayHistoryFumblePct);
    // Stored now because a dead ball does not reach the second store below; a live play overwrites
    // the same entry.
    g.PlayHistoryFumblePct[h] = 100 * std::min(F / l, 1.0);
    // 9: over-use.
    uint8_t v = 0;
    if (g.PlayKind == 1) v = OveruseLevel(c.slots.RushingOveruse, side, carrier);
    if (g.PlayKind == 2) v = OveruseLevel(c.slots.ReceivingOveruse, side, carrier);
    // The level both adds to F and scales it: F = 37.5 at level 3 becomes 40.5 x 1.3 = 52.65.
    if (v != 0) F = (v + F) * (1 + 0.1 * v);
    if (g.PlayKind == 5 && c.rules.SpecialTeamsUsagePenalties != 0) {
      const double u = SpecialTeamsUsageRate(game.KickReturns, league.KickReturns, real.KickReturns,
                                             c.slots.UsageScale.at(side));
      if (u > UsageThreshold(c.rules, 3, 15)) {
        F = (F + 2) * 1.2;
      } else if (u > UsageThreshold(c.rules, 2, 15)) {
        F = (F + 3) * 1.4;
      } else if (u > UsageThreshold(c.rules, 1, 15)) {
        F = (F + 4) * 1.6;
      }
    }
    // 10: ball security.
    F *= g.ProtectBall == "Y" ? 0.33 : 1.15;
    // The cap must use l before l is raised. With no touches l can be 1, so F is cut to 0.5 and l
    // then becomes 10, which gives 5 percent instead of 50. Later factors can still lift the
    // chance past one half.
    F = std::min(F, 0.5 * l);
    l = std::max(l, 10.0);
    // 11: the defenders on the field who force and recover fumbles.
    const auto& defenders = c.slots.lineups.DefenseLineup.at(g.DefenseSide).at(g.DefenseFormation);
    const FumbleSums sums = DefenderSums(c.slots, g.DefenseSide, g.DefenseFormation, defenders, c.quietRun);
    const double forced = sums.forced;
    const double recovered = sums.recovered;
    // Recoveries matter only when the forced count lies outside 7 to 35. Eleven is neutral: 22
    // forced would double F but is held to 1.5, and 5 recovered would give 0.45 but is held to
    // 0.8.
    if (forced >= 7 && forced <= 35) {
      F *= std::clamp(forced / 11, 0.5, 1.5);
    } else if (recovered >= 5) {
      F *= std::clamp(recovered / 11, 0.8, 1.2);
    }
    // 12: the rest only while the ball is live.
    bool live = g.Touchdown != "Y";
    if (g.PlayKind == 1) live = live && g.YardsGained < g.YardsToGoal;
    if (g.PlayKind == 2)
      live = live && g.YardsGained < g.YardsToGoal && g.PassResult != "X" && g.PassResult != "I";
    // On a dead ball the result stays "N" and FumbleChancePct keeps its earlier value; only the
    // calls at the very end can still change the outcome.
    if (live) {
      if (BallHawkDefense(c.slots.SlotTeams.at(g.DefenseSide))) F *= 1.5;
      // 14: runs.
      if (g.PlayKind == 1) {
        if (g.KeyedPlayer == 0) {
          F *= 0.97;
        } else if (g.KeyedPlayer == carrier) {
          F = 1.5 * F + 1;
        } else {
          F *= 0.65;
        }
        const bool lostYards = g.YardsGained < 0;
        if (g.PlayCall == "SWEEP") {
          if (lostYards) F *= 1.05;
        } else if (IsOneOf(g.PlayCall, {"PITCH", "REVERSE", "ENDAROUND", "DOUBLEREV", "BOOTLEG", "QUICK"})) {
          F = 1.2 * F + 1;
          if (lostYards) F *= 1.3;
        } else if (g.PlayCall == "DELAYDRAW") {
          F = 1.3 * F + 1;
          if (lostYards) F *= 1.3;
        }
        if (g.BlitzerCount == 1 || g.BlitzerCount == 2) {
          F *= 1.2;
        } else if (g.BlitzerCount > 2) {
          F = 1.25 * F + 1;
        }
        if (g.PlayCall == "DIVE" || g.PlayCall == "TRAP") {
          if (g.PlayCall == "DIVE") F *= 0.9;
          if (g.DefenseLineSlant != "NORMAL") F *= g.DefenseLineSlant == "INSIDE" ? 1.2 : 0.7;
        }
        if (g.PlayCall == "SWEEP" || g.PlayCall == "PITCH") {
          if (g.DefenseLineSlant == "LEFT") {
            if (g.RunDirection == "L") F *= 0.5;
            if (g.RunDirection == "R") F *= 1.5;
          } else if (g.DefenseLineSlant == "RIGHT") {
            if (g.RunDirection == "L") F *= 1.5;
            if (g.RunDirection == "R") F *= 0.5;
          }
        }
      }
      // 15-18.
      if (g.PlayKind <= 2) {
        if (g.CoverageType == "MAN") F *= 1.02;
        if (g.CoverageType == "ZONE") F *= 0.98;
      }
      if (g.ReturnLateral == 1) F = 1.5 * F + 1;
      g.PlayHistoryFumblePct[h] = 100 * F / l;
      if (g.GameInProgress == "Y") {
        // The halvings stack: one fumble in this game leaves half of F, two a quarter, three or
        // more an eighth. The season test halves once more; with 5 real fumbles it needs more than
        // 8.
        if (game.Fumbles > 2) F *= 0.5;
        if (game.Fumbles > 1) F *= 0.5;
        if (game.Fumbles > 0) F *= 0.5;
        if (league.Fumbles + game.Fumbles > 1.2 * real.Fumbles + 2) F *= 0.5;
      }
      if (c.rules.ChallengesPerTeam != 0) F *= 1.07;
      // Set before F is raised to 1, so the percentage shown can be lower than the chance drawn.
      g.FumbleChancePct = 100 * F / l;
      F = std::max(F, 1.0);
      // 19: the draw.
      if (RoundHalfEven(3000 * F / l) < draw.Roll(3000)) {
        result = "N";
      } else {
        result = "Y";
        g.FieldRedrawNeeded = "Y";
      }
      // 20: calls and situations that decide the outcome.
      if (g.PlayCall == "QBKNEEL" || g.PlayCall == "TAKESAFETY") result = "N";
      if (g.PlayCall == "BADSNAP") result = "Y";
      if (g.PlayCall == "FUMBLEPUNT" && draw.Roll(3) == 1) result = "Y";
      if (g.PlayCall == "MEDIUM" && g.PassRoute == "LADDER") {
        const int32_t shortGain = draw.Roll(7) + 10;
        const int32_t loose = draw.Roll(5);
        if (g.YardsGained < shortGain && loose == 1) result = "Y";
      }
      // These endings cancel even a drawn fumble. The 99-yard test catches a carrier stopped in
      // his own end zone: 98 yards to go and a loss of 3 make 101.
      if (g.YardsGained >= g.YardsToGoal || (g.PlayKind <= 2 && g.YardsToGoal - g.YardsGained > 99) ||
          g.Touchdown == "Y" || g.Safety == "Y" || g.PuntOutcome == "BK" || g.PassResult == "X" ||
          g.PassResult == "I") {
        result = "N";
      }
      // The roll stands last in the condition, so it is spent only on a fumbled pitch that lost
      // yards.
      if (result == "Y" && g.PlayCall == "PITCH" && g.YardsGained < 0 && draw.Roll(3) == 1)
        g.PitchFumbled = "Y";
      const int32_t lateral = draw.Roll(10);
      if (g.ReturnLateral == 1 && lateral == 1) result = "Y";
    }
    // The caller gets the adjusted F, not a count of fumbles; passing the same variable in again
    // would apply the factors twice.
    fumbles = F;
  }
  // 21: the calls that decide the outcome whatever the figures.
  if (g.PlayCall == "QBKNEEL" || g.PlayCall == "TAKESAFETY") {
    result = "N";
  } else if (g.PlayCall == "BADSNAP") {
    result = "Y";
  } else if (g.PlayCall == "FUMBLEPUNT" && draw.Roll(3) == 1) {
    result = "Y";
  }
  return result;
}

// The first roll picks the kind of return: 65 or less gives none, 66 to 80 usually a short one, 81
// and up a possible long one. Later steps replace or shrink r. No goal-line limit is applied here,
// so 100 can exceed the field that is left.
int32_t FumbleReturnYardage(FormulaContext& c) {
  Game& g = c.game;
  Draws draw{c.dice};
  const int side = g.FumbleRecoverySide;
  const int recoverer = g.FumbleRecoverer;
  const StatLine& real = RealLine(c.slots, side, recoverer);
  const StatLine& league = LeagueLine(c.slots, side, recoverer);
  const StatLine& game = GameLine(c.slots, side, recoverer);

  double r = 0;
  const int32_t a = draw.Roll(100);
  if (a >= 66 && a <= 80) {
    r = 6 * draw.Rnd();
    const int32_t recovered = draw.Roll(4);
    if (g.FumbleOutcome == "D" && recovered == 1) r = 40 * draw.Rnd();
    const int32_t pitched = draw.Roll(3);
    if (g.PitchFumbled == "Y" && pitched == 1) r = 100 * draw.Rnd();
  } else if (a >= 81) {
    r = 100 * draw.Rnd();
    const std::string_view position = Trim(c.slots.SlotPlayers.at(side).at(recoverer).DefensePosition);
    if (!IsOneOf(position, {"DE", "DT", "DL"})) {
      if (draw.Roll(10) <= 4) r = 100;
    } else {
      // A lineman rarely goes far, unless he has a history of it.
      const int32_t d = draw.Roll(20);
      if (draw.Roll(7) == 1 && r > d + 20) r = 100 * draw.Rnd();
      const int32_t rare = draw.Roll(100);
      const int32_t once = draw.Roll(2);
      const int32_t twice = draw.Roll(2);
      // For a lineman with one real fumble touchdown this succeeds about half the time; with two
      // or more, both coin flips count and it is about three in four.
      if (rare == 1 || (once == 1 && real.FumbleTouchdowns > 0) ||
          (twice == 1 && real.FumbleTouchdowns > 1)) {
        r = 100;
      }
    }
    const int32_t blowout = draw.Roll(10);
    if (r > 10 && ScoreDifference(g) >= 20 && blowout < 10) r = draw.Roll(10);
  }
  // This stands outside the branches, so a "D" recovery that rolled no return can still become
  // 100.
  const int32_t owed = draw.Roll(2);
  if (g.FumbleOutcome == "D" && owed == 1 &&
      league.FumbleTouchdowns + game.FumbleTouchdowns < real.FumbleTouchdowns) {
    r = 100;
  }
  if (g.FumbleOutcome == "O") {
    r *= draw.Rnd();
    r *= draw.Rnd();
  }
  const bool collegeBefore1970 = RTrim(c.rules.LeagueKind) == "C" && c.league.RulesText.RulesTextYear < 1970;
  // Tested after the dice are rolled, so it wipes out even a 100 without changing how many draws
  // the play used.
  if ((g.FumbleOutcome == "O" && real.RushAttempts == 0) || g.PlayKind > 2 || g.PassResult == "I" ||
      collegeBefore1970 || g.QuarterClock < 19 || EndOfHalf(g)) {
    r = 0;
  }
  return VbInt(r);
}

// T touchdowns in N chances decide between a scoring return and an ordinary one built from the
// average a. The limits then apply in order, each able to overrule the one before. Touchdown is
// written only where a rule settles it and otherwise keeps its value; a comes back changed.
double InterceptionReturnYardage(FormulaContext& c, double& a) {
  Game& g = c.game;
  Draws draw{c.dice};
  const int side = g.DefenseSide;
  const int interceptor = g.Interceptor;
  const StatLine& real = RealLine(c.slots, side, interceptor);
  const StatLine& league = LeagueLine(c.slots, side, interceptor);
  const StatLine& game = GameLine(c.slots, side, interceptor);
  const double touchdownsSoFar = league.InterceptionTouchdowns + game.InterceptionTouchdowns;
  const double interceptionsSoFar = league.Interceptions + game.Interceptions;
  const bool matchedTouchdowns = touchdownsSoFar >= real.InterceptionTouchdowns;

  // 1-8: the average, the touchdown weight T out of N, the long return L.
  if (a >= draw.Roll(3)) a = 2 * a + 3;
  double N = real.Interceptions + 2;
  const int32_t side25 = draw.Roll(3);
  if (g.PassRoute == "SIDE" && side25 == 1) a += 25;
  double T = real.InterceptionTouchdowns;
  // With 4 real interceptions and 1 touchdown, T = 1 and N = 6. Once he has matched that
  // touchdown, seven times in ten N becomes 9, and the floor below brings T back to 1.
  if (draw.Roll(10) < 8 && touchdownsSoFar >= T) {
    T = 0;
    N += 3;
  }
  T = std::max(T, 1.0);
  double L = real.InterceptionLong;
  if (draw.Roll(10) < 10 && interceptionsSoFar >= real.Interceptions) {
    L *= draw.Rnd();
    L *= draw.Rnd();
    a *= draw.Rnd();
  }
  if (draw.Roll(10) < 4 && matchedTouchdowns) {
    L *= draw.Rnd();
    L *= draw.Rnd();
    a *= draw.Rnd();
  }
  if (g.PlayCall == "FAKEPASS") a = draw.Roll(5);
  if (draw.Roll(10) <= 3) {
    // Both lines can apply in turn: N = 6 becomes 31, then 156.
    if (touchdownsSoFar / (interceptionsSoFar + 1) >= real.InterceptionTouchdowns / N) N = 5 * N + 1;
    if (matchedTouchdowns) N = 5 * N + 1;
  }
  // 9: the touchdown test.
  double F = 0;
  if (RoundHalfEven(T) < draw.Roll(RoundHalfEven(N))) {
    // Takes 30 yards per touchdown out of the total and spreads the rest over the other returns: a
    // = 27, N = 6, T = 1 give 1.2 x 132 / 5 = 31.68. A small average makes q negative; the floor
    // at 0 further down catches that.
    const double q = 1.2 * (N * a - 30 * T) / std::max(N - T, 1.0);
    const int32_t kind = draw.Roll(10);
    if (kind <= 2) {
      F = 0;
    } else if (kind <= 4) {
      F = 2 * q + 10 * draw.Rnd();
      F -= 10 * draw.Rnd();
      const int32_t breakaway = draw.Roll(3);
      const int32_t beyond = draw.Roll(20) + 10;
      if (breakaway == 1 && a > beyond) F += 35 * draw.Rnd();
    } else {
      F = q * draw.Rnd();
      F += q * draw.Rnd();
    }
    if (draw.Roll(5) == 1 && a > 0) F += draw.Roll(20);
  } else {
    F = 110;
    if (draw.Roll(10) <= 2) F = 35 * draw.Rnd();
    if (draw.Roll(10) < 4 && matchedTouchdowns) F = 30 * draw.Rnd();
    // A real longest return under 30 replaces whatever the two rolls above gave; from 30 up, 110
    // or their shorter return stands.
    if (L < 3) {
      F = 5 * draw.Rnd();
    } else if (L < 10) {
      F = 15 * draw.Rnd();
    } else if (L < 20) {
      F = 7 + 15 * draw.Rnd();
    } else if (L < 30) {
      F = 15 + 15 * draw.Rnd();
    }
    if (draw.Roll(2) == 1 && real.InterceptionTouchdowns == 0) {
      F = draw.Roll(RoundHalfEven(L));
      F += 5 * draw.Rnd();
      F -= 5 * draw.Rnd();
    }
    if (c.slots.SlotTeams.at(side).SeasonYear == 1965) F = 110;
  }
  // 10: held near his real longest return.
  const double longest = real.InterceptionLong;
  const int32_t held = draw.Roll(20) + 10;
  // With a longest return of 12 and held at 15, anything above 27 drops to 12 or to 12 plus a roll
  // of 10.
  if (longest < 30 && F > longest + held) F = draw.Roll(2) == 1 ? longest : longest + draw.Roll(10);
  // 11-15: the goal line, blowouts, the end zone, the clock.
  const double X = g.InterceptionDepth - g.YardsToGoal + 100;
  const int32_t stopped = draw.Roll(10);
  if (matchedTouchdowns && X - F < 1 && stopped <= 7) F = X - draw.Roll(10);
  const int32_t blowout = draw.Roll(10);
  if (F > 30 && ScoreDifference(g) > 19 && blowout < 10) F = draw.Roll(20);
  const int32_t endZone = draw.Roll(5);
  if (g.InterceptionDepth >= g.YardsToGoal && endZone < 5) {
    g.Touchdown = "N";
    F = 0;
  }
  F = std::max(F, 0.0);
  if (X - F < 1) {
    g.Touchdown = "Y";
    F = X;
  }
  // Must stay last, because it takes back a touchdown granted just above.
  if (EndOfHalf(g)) {
    F = 0;
    g.Touchdown = "N";
  }
  return VbInt(F + 0.5);
}

// Two rolls are added, so middling losses are commoner than extreme ones: 2 to 8 yards on SHORT, 2
// to 14 on the long calls and screens, 2 to 12 otherwise.
int32_t SackYardage(FormulaContext& c) {
  Game& g = c.game;
  Draws draw{c.dice};
  int32_t y = 0;
  if (g.PlayCall == "SHORT") {
    y = -draw.Roll(4);
    y -= draw.Roll(4);
  } else if (IsOneOf(g.PlayCall, {"LONG", "BOMB", "SCREEN"})) {
    y = -draw.Roll(7);
    y -= draw.Roll(7);
    if (draw.Roll(100) == 1) {
      y = -draw.Roll(15);
      y -= draw.Roll(15);
    }
  } else {
    y = -draw.Roll(6);
    y -= draw.Roll(6);
  }
  const int32_t atTheOne = draw.Roll(10);
  // With 95 yards to go and a loss of 8, nine times in ten y becomes -4, which leaves the ball 99
  // yards out; otherwise the next test makes it -5 and a safety. From 99 yards out a sack cannot
  // be softened.
  if (g.YardsToGoal < 99 && g.YardsToGoal - y >= 100 && atTheOne <= 9) y = g.YardsToGoal - 99;
  if (g.YardsToGoal - y >= 100) {
    y = g.YardsToGoal - 100;
    g.Safety = "Y";
  }
  return y;
}

}  // namespace huddle
