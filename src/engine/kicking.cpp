/*
 * Turns the expected figures of kickers, punters and returners into the result of one kick or
 * return. The methods share a pattern: adjust the player's average or rate for era, call, wind and
 * over-use, record the expectation in the play history, then roll dice around it and limit the
 * result to the field. They work on one FormulaContext, so values written to the game, the rules
 * or UsageScale are seen by later calls. Several figures are passed by reference and return
 * changed. The order of the rolls is part of the result: moving one shifts the dice for everything
 * after it.
 */
#include "engine/kicking.h"

#include <algorithm>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "engine/coin_toss.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// The draws of a formula, in the order the statements make them. Every expression below draws at
// most once, so the order never depends on how an expression is evaluated.
struct Draws {
  Dice& dice;
  int32_t Roll(int32_t n) { return RollDice(dice, n); }
  double Rnd() { return dice.Uniform(); }
};

const TeamRecord& Team(const FormulaContext& c, int side) {
  return c.slots.SlotTeams.at(side);
}

bool UsagePenaltiesOn(const FormulaContext& c) {
  return c.rules.SpecialTeamsUsagePenalties != 0;
}

// The touchdown share of a real return line; a damaged line with touchdowns but no returns counts
// one return.
double TouchdownShare(double touchdowns, double returns) {
  // The floor of one return avoids a division by zero: 2 touchdowns on 0 returns give a share of
  // 2.
  return touchdowns / std::max(1.0, returns);
}

// A long return guessed from the average when the line has none.
double LongFromAverage(double average) {
  // The factor grows with the average: 12 gives 18, 25 gives 62.5, and 40 would give 120 but is
  // held at 105. An average of 10 or less is its own long.
  double longReturn = average;
  if (average > 30) {
    longReturn = 3 * average;
  } else if (average > 20) {
    longReturn = 2.5 * average;
  } else if (average > 10) {
    longReturn = 1.5 * average;
  }
  return std::min(longReturn, 105.0);
}

}  // namespace

// Adds up penalty points for an unsuited holder and snapper; the kick formulas use the total both
// to lower the chance and as the odds of a fumbled kick. No dice are rolled here. PlayerIndex and
// CurrentOffensePosition are left holding the snapper's values.
int32_t BadSnapPoints(FormulaContext& c) {
  Game& g = c.game;
  const int side = g.OffenseSide;
  const bool modernTeam = Team(c, side).SeasonYear > 2001;
  int32_t n = 0;

  const int holder = c.slots.lineups.Holder.at(side);
  const PlayerRecord& h = c.slots.SlotPlayers.at(side).at(holder);
  g.PlayerIndex = holder;
  g.CurrentOffensePosition = std::string(Trim(h.OffensePosition));
  g.CurrentDefensePosition = std::string(Trim(h.DefensePosition));
  g.CurrentSpecialPosition = std::string(Trim(h.SpecialPosition));
  if (modernTeam && h.HolderSkill != 0) {
    // A trained holder: nothing from his position.
  } else {
    if (modernTeam) n += 1;
    const bool kickingSpecialist = IsOneOf(g.CurrentSpecialPosition, {"P", "K-P"});
    // A quarterback or a punter costs nothing, a wide receiver or defensive back 2 points, and
    // other positions 2 + 3 = 5.
    if (g.CurrentOffensePosition != "QB" && !kickingSpecialist) n += 2;
    if (!IsOneOf(g.CurrentOffensePosition, {"QB", "WR"}) && !kickingSpecialist &&
        !IsOneOf(g.CurrentDefensePosition, {"CB", "S", "DB"})) {
      n += 3;
    }
  }

  const int snapper = c.slots.lineups.LongSnapper.at(side);
  const PlayerRecord& s = c.slots.SlotPlayers.at(side).at(snapper);
  g.PlayerIndex = snapper;
  g.CurrentOffensePosition = std::string(Trim(s.OffensePosition));
  if (modernTeam && s.LongSnapperSkill != 0) {
    // A trained long snapper: nothing from his position.
  } else {
    if (modernTeam) n += 1;
    if (!IsOneOf(g.CurrentOffensePosition, {"C", "C-G", "C-T", "OL"})) n += 3;
    // Weak blocking is charged on top of the wrong position, so an untrained snapper of a modern
    // team can cost 1 + 3 + 3 = 7.
    if (s.BaseRunBlock + s.BasePassBlock < 3) n += 3;
  }

  // The points above sum to 13 at most, so it is the floor that matters: a flawless pair still
  // counts 1, which also keeps the division below away from zero. A total of 7 gives odds of 14.
  n = std::clamp(n, 1, 15);
  g.BadSnapOdds = RoundHalfEven(100.0 / n);
  return n;
}

void SetWindSign(Game& game) {
  // Starts against the kicker; a quarter outside 1 to 6 keeps this for both sides.
  game.WindSign = "-";
  // The offence is the kicking side on punts and field goals. If the toss winner kicks, the sign
  // is minus in quarters 1, 4 and 5 and plus in 2, 3 and 6; the other side gets the opposite.
  const bool tossWinnerKicks = game.OffenseSide == game.TossWinner;
  switch (game.Quarter) {
    case 1:
    case 4:
    case 5:
      if (!tossWinnerKicks) game.WindSign = "+";
      break;
    case 2:
    case 3:
    case 6:
      if (tossWinnerKicks) game.WindSign = "+";
      break;
    default:
      break;
  }
}

// On a kickoff the receiving team is already the offence, so the kicker's team is DefenseSide. The
// argument d is the kicker's average; the return value is the length of this kick, not limited to
// the field here.
double KickoffDistance(FormulaContext& c, double d) {
  Game& g = c.game;
  Draws draw{c.dice};
  const TeamRecord& kicking = Team(c, g.DefenseSide);
  const TeamRecord& receiving = Team(c, g.OffenseSide);
  const bool collegeKicker = RTrim(kicking.TeamKind) == "C";

  if (g.KickoffYardLine < 35 && receiving.SeasonYear <= 2000) d += 2;
  // The floor comes before the season and college adjustments, so those can still take d below 50:
  // a college kicker with 45 is raised to 50 and ends at 44.
  d = std::max(d, 50.0);
  if (!collegeKicker && kicking.SeasonYear == 2007) d += 4;
  if (kicking.SeasonYear == 1965) d -= 5;
  if (receiving.SeasonYear > 2003) d -= 1;
  if (collegeKicker) d -= 6;

  const int32_t h = NextPlayHistory(g);
  g.PlayHistoryKind[h] = 5;
  // Records the expectation before any roll, so the history shows the average and not this kick's
  // luck.
  g.PlayHistoryKickAverage[h] = d;

  // Both rolls are made whatever the season, which keeps the dice sequence equal for all teams. A
  // 1928 receiver passes the season test on any roll, a 1934 one only on a 7; one in three of
  // those gets the 10 yards.
  const int32_t early = draw.Roll(7);
  const int32_t chance = draw.Roll(3);
  if (receiving.SeasonYear < 1928 + early && chance == 1) d += 10;

  const int32_t r = draw.Roll(100);
  // Two kicks in 100 spread up to 14 yards either way, eight up to 8 and the rest up to 5, since
  // the two equal rolls below are subtracted from each other.
  const int32_t spread = r <= 2 ? 15 : (r <= 10 ? 9 : 6);
  const int32_t longer = draw.Roll(spread);
  const int32_t shorter = draw.Roll(spread);
  double result = d + longer - shorter;

  const int32_t leg = draw.Roll(10);
  const int32_t half = draw.Roll(10);
  // A strong modern leg replaces the spread result, half the time at most, with 1 to 10 yards
  // above average. With d at 65 the leg roll must be 4 or less; at 61 or below it cannot happen.
  if (!collegeKicker && kicking.SeasonYear > 2001 && half <= 5 && d > leg + 60) {
    result = d + draw.Roll(10);
  }
  return result;
}

// Returns the yards of one kickoff return by the offence. The caller must have set BallCarrier,
// PlayCall and YardsToGoal. The passed figures are copied into R, T and L, which the steps below
// bend before the touchdown test and the spread use them.
double KickReturnYardage(FormulaContext& c, double a, int32_t returns, int32_t touchdowns,
                         double longReturn) {
  Game& g = c.game;
  Draws draw{c.dice};
  const int side = g.OffenseSide;
  const int returner = g.BallCarrier;
  const StatLine& real = RealLine(c.slots, side, returner);
  const StatLine& league = LeagueLine(c.slots, side, returner);
  const StatLine& game = GameLine(c.slots, side, returner);
  const int32_t receivingYear = Team(c, side).SeasonYear;
  double R = returns;
  double T = touchdowns;
  double L = longReturn;

  // 1-2: the expected return in the defence's era, with a bonus for a proven scorer.
  const double own = OwnEra(g, c.slots, c.tables, EraStatistic::kKickReturnAverage, side, returner);
  double avg = ExpectedFigure(c.tables, c.rules.GameEra, EraStatistic::kKickReturnAverage, a, own,
                              g.DefenseEraKickReturnAverage);
  if (real.KickReturnTouchdowns > 0) {
    const double s = TouchdownShare(real.KickReturnTouchdowns, real.KickReturns);
    // Two touchdowns on 30 real returns are a share of 0.067 and earn 3 yards.
    avg += s >= 0.06 ? 3 : (s >= 0.03 ? 2 : 1);
  }
  // 3: no long return known.
  if (L <= 0) {
    L = LongFromAverage(avg);
    if (T < 1 && L > 90) T = 1;
    if (receivingYear <= 1928) avg += 5;
  }
  // 4-9.
  if (R <= 3 && avg < 10) {
    if (g.PlayCall == "KICKSQUIB") {
      avg = 7;
    } else if (g.PlayCall == "KICKANGLE") {
      avg = 11;
    } else if (g.PlayCall == "KICKDEEP") {
      avg = 15;
    }
  }
  if (receivingYear == 1965) avg += 1;
  const int32_t scoredToday = draw.Roll(10);
  // Half the time a returner who has already scored in this game cannot score again.
  if (game.KickReturnTouchdowns > 0 && scoredToday < 6) T = 0;
  // The touchdown test rolls a die with R sides, so R must not stay near zero.
  R = std::max(R, 3.0);
  // The added 1 avoids dividing by zero. One touchdown on 9 real returns gives exactly 0.1, which
  // falls in the third band and makes T 1.3.
  const double share = T / (real.KickReturns + 1);
  if (share > 0.15) {
    T *= 1.7;
  } else if (share > 0.1) {
    T *= 1.5;
  } else if (share > 0.05) {
    T *= 1.3;
  } else if (share > 0) {
    T *= 1.1;
  }
  avg = std::max(avg, 10.0);
  // 10: kick type.
  if (g.PlayCall == "KICKSQUIB") {
    avg *= 0.35;
    // Four squibs in five lose the long return, and 99 in 100 lose the chance of a touchdown.
    if (draw.Roll(5) < 5) L = avg;
    if (draw.Roll(100) < 100) T = 0;
    avg = std::max(avg, 7.0);
  } else if (g.PlayCall == "KICKANGLE") {
    if (draw.Roll(2) == 1) T = 0;
    avg = std::max(avg - 5, 11.0);
  } else if (g.PlayCall == "KICKDEEP") {
    avg += 1;
  }
  // 11: he has already matched his real season's touchdowns.
  if (draw.Roll(7) < 7 &&
      league.KickReturnTouchdowns + game.KickReturnTouchdowns >= real.KickReturnTouchdowns) {
    T = 0;
  }
  // 12: over-use.
  if (UsagePenaltiesOn(c)) {
    const double k = real.KickReturns;
    const double used = league.KickReturns + game.KickReturns;
    const UsageLevel level = UsageLevelOf(
        c.rules, SpecialTeamsUsageRate(game.KickReturns, league.KickReturns, k, c.slots.UsageScale.at(side)),
        15);
    switch (level) {
      case UsageLevel::kMajor:
        avg *= 0.4;
        // The fewer real returns he has, the likelier the cap: with 10 it applies on 40 of 50
        // rolls, with 50 never. The roll comes before the test of avg, so it is used up either
        // way.
        if (k < draw.Roll(50) && avg > 12) avg = 12;
        if (k < draw.Roll(5) && avg > 10) avg = 10;
        break;
      case UsageLevel::kModerate:
        avg *= 0.6;
        if (k < draw.Roll(50) && avg > 10) avg = 15;
        if (k < draw.Roll(5) && avg > 15) avg = 10;
        break;
      case UsageLevel::kMild:
        avg *= 0.8;
        if (k < draw.Roll(50) && avg > 18) avg = 18;
        if (k < draw.Roll(5) && avg > 10) avg = 10;
        break;
      case UsageLevel::kNear:
      case UsageLevel::kNone:
        break;
    }
    NoteUsage(g, c.slots, "return", level, side, returner);
    // Past his real number of returns, both the touchdown chance and the long shrink.
    if (k < used) {
      T *= 0.5;
      L *= draw.Rnd();
    }
    // Mostly hits a returner with few league returns so far; from 10 on the roll cannot exceed
    // them.
    if (league.KickReturns < draw.Roll(10) && used >= k) {
      T = 0;
      avg = std::min(0.5 * avg, 10.0);
      L *= draw.Rnd();
      L *= draw.Rnd();
    }
  }
  // 13-14: the average of the returns that were not touchdowns (each touchdown counted as 100).
  g.PlayHistoryKickReturn[NextPlayHistory(g)] = avg;
  // Takes the touchdowns out of the average so that they are not counted twice: 20 returns of 25
  // yards with 1 touchdown give (500 - 100) / 19, about 21. The test for R == T avoids a division
  // by zero.
  double f = R == T ? 0 : (R * avg - 100 * T) / (R - T);
  // An older base year without real returns gets a made-up line of 30 returns averaging 20, with 0
  // or 1 touchdown, so f is 20 or about 17.2.
  if (real.BaseYear <= 93 && real.KickReturns == 0) {
    T = draw.Roll(2) - 1;
    R = 30;
    L = T >= 1 ? 109 : 30;
    f = (30.0 * 20 - 100 * T) / (30 - T);
  }
  // 15: the touchdown test, then the spread of an ordinary return.
  if (RoundHalfEven(T) < draw.Roll(static_cast<int32_t>(R))) {
    const int32_t e = draw.Roll(100);
    if (e <= 3) {
      f += 32 * draw.Rnd();
      f += 32 * draw.Rnd();
      // A breakaway beyond his long is pulled back to within 4 yards of it, unless the long itself
      // beats a limit of 71 to 80 yards.
      if (!(L > draw.Roll(10) + 70) && L < f) {
        const int32_t plus = draw.Roll(5);
        const int32_t minus = draw.Roll(5);
        f = L + plus - minus;
      }
    } else if (e <= 12) {
      f -= 8 * draw.Rnd();
      f -= 8 * draw.Rnd();
    } else if (e <= 50) {
      f += 17 * draw.Rnd();
      f -= 17 * draw.Rnd();
    } else if (e <= 60) {
      f += 10 * draw.Rnd();
    } else if (e <= 70) {
      f -= 10 * draw.Rnd();
    } else {
      f += 10 * draw.Rnd();
      f -= 10 * draw.Rnd();
    }
  } else {
    f = g.YardsToGoal;
  }
  // 16-19.
  const int32_t blowout = draw.Roll(10);
  // With a score difference above 19, nine in ten returns over 70 yards are cut to between 31 and
  // 60, touchdowns included.
  if (f > 70 && ScoreDifference(g) > 19 && blowout < 10) f = draw.Roll(30) + 30;
  // Holds a returner with a modest long near it: with L at 30, a 38-yard return becomes 33. This
  // also reaches a value set by the touchdown test.
  if (f > L + 5 && L < 60) f = L + 3;
  if (g.PlayCall == "KICKDEEP") {
    const int32_t shortReturn = draw.Roll(10);
    if (f < 12 && shortReturn < 10) f = draw.Roll(5) + 8;
  } else if (g.PlayCall == "KICKANGLE") {
    const int32_t shortReturn = draw.Roll(10);
    if (f < 10 && shortReturn < 10) f = draw.Roll(5) + 5;
  }
  f = std::max(f, 0.0);
  // Keeps the ball out of the returner's own end zone: with 105 yards to go, a 3-yard return
  // becomes 6 and leaves 99.
  if (g.YardsToGoal - f >= 100) f = g.YardsToGoal - 99;
  f = std::min(f, static_cast<double>(g.YardsToGoal));
  return VbInt(f + 0.5);
}

// Returns the yards of the punt, from 0 to YardsToGoal, and leaves the expected length in p for
// the caller. The offence is the punting side.
int32_t PuntDistance(FormulaContext& c, double& p) {
  Game& g = c.game;
  Draws draw{c.dice};
  const int side = g.OffenseSide;
  const int punter = c.slots.lineups.Punter.at(side);
  const StatLine& real = RealLine(c.slots, side, punter);

  // 1-2: re-centred on the defence's era (no era base), then the situation.
  const double own = OwnEra(g, c.slots, c.tables, EraStatistic::kPuntAverage, side, punter);
  p = Recentre(p, own, g.DefenseEraPuntAverage);
  if (g.Safety == "Y") p += 13;
  if (Team(c, side).SeasonYear == 1965) p += 3.6;
  p = std::max(p + 1.6, 20.0);
  // 3: a rolling punt.
  g.PuntBouncedBack = "N";
  if (g.PuntReturnCall == "LETROLL") {
    // One rolling punt in 15 bounces back and loses 1 to 15 yards; the others gain 6 to 10.
    if (draw.Roll(15) == 1) {
      p -= draw.Roll(15);
      g.PuntBouncedBack = "Y";
    } else {
      p += 5 + draw.Roll(5);
    }
  }
  // 4-5: wind and call.
  SetWindSign(g);
  // Half a yard per unit of wind, so a WindSpeed of 10 moves the punt 5 yards. SetWindSign must
  // run first, as WindSign would otherwise be left from an earlier play.
  p += (g.WindSign == "+" ? 0.5 : -0.5) * g.WindSpeed;
  if (g.PlayCall == "PUNTDEEP") {
    p += 1;
  } else if (g.PlayCall == "PUNTSIDELINE") {
    p -= 5;
  } else if (g.PlayCall == "PUNTPOOCH") {
    p -= 11;
  } else if (g.PlayCall == "PUNTQUICK") {
    p = std::max(p - 12, 20.0);
  }
  // 6: over-use.
  if (UsagePenaltiesOn(c)) {
    const StatLine& league = LeagueLine(c.slots, side, punter);
    const StatLine& game = GameLine(c.slots, side, punter);
    const UsageLevel level = UsageLevelOf(
        c.rules, SpecialTeamsUsageRate(game.Punts, league.Punts, real.Punts, c.slots.UsageScale.at(side)),
        15);
    switch (level) {
      case UsageLevel::kMajor:
        p *= 0.8;
        break;
      case UsageLevel::kModerate:
        p *= 0.84;
        break;
      case UsageLevel::kMild:
      // Nearing the limit costs a punter as much as mild over-use, whereas a returner loses
      // nothing at that level.
      case UsageLevel::kNear:
        p *= 0.92;
        break;
      case UsageLevel::kNone:
        break;
    }
    NoteUsage(g, c.slots, "punt", level, side, punter);
  }
  // Replaces the result of all steps above, wind and call included.
  if (real.BaseYear == 85) p = 38;
  // 8: from here p is the expected length.
  const int32_t h = NextPlayHistory(g);
  g.PlayHistoryKind[h] = 3;
  g.PlayHistoryPuntAverage[h] = p;
  // 9: the spread.
  int32_t d = 0;
  const int32_t r = draw.Roll(100);
  // Adding a random fraction before cutting to a whole number keeps the average: 41.3 becomes 42
  // about three times in ten and 41 otherwise.
  const int32_t base = VbInt(p + draw.Rnd());
  if (r == 1) {
    d = base + draw.Roll(61);
  } else if (r == 2) {
    const int32_t shank = draw.Roll(21);
    // A shank loses 21 to 41 yards.
    d = base - shank - 20;
    if (draw.Roll(10) == 1) {
      // The length is already worked out from base, so this changes only the p that the caller
      // gets back.
      p -= draw.Roll(15);
      p += draw.Roll(15);
    }
  } else if (r <= 4) {
    d = base - draw.Roll(20);
  } else if (r <= 6) {
    d = base + draw.Roll(20);
  } else {
    const int32_t shorter = draw.Roll(7);
    d = base - shorter + draw.Roll(7);
  }
  // 10-12: sideline punts out early, coffin corners, deep punts into the end zone.
  if (g.PlayCall == "PUNTSIDELINE" && draw.Roll(10) == 1) d -= 15;
  // Yards past the goal line, negative when the punt falls short. It is taken after the early out
  // of bounds above, and only punts that reach the goal line qualify for the corner tests.
  const int32_t o = d - g.YardsToGoal;
  if (g.PlayCall == "PUNTSIDELINE") {
    const int32_t corner = draw.Roll(10) + 10;
    const int32_t outOfBounds = draw.Roll(7);
    // Six in seven of the punts up to 11 to 20 yards too long go out 1 to 12 yards short of the
    // goal line.
    if (o >= 0 && o <= corner && outOfBounds <= 6) d = g.YardsToGoal - draw.Roll(12);
  } else if (g.PlayCall == "PUNTDEEP") {
    const int32_t corner = draw.Roll(10) + 10;
    const int32_t downed = draw.Roll(3);
    if (o >= 0 && o <= corner && downed == 1) d = g.YardsToGoal - draw.Roll(15);
  }
  if (g.PlayCall == "PUNTDEEP") {
    const int32_t near = draw.Roll(5) + 10;
    const int32_t intoEndZone = draw.Roll(3);
    // Runs after the corner test, so a deep punt just placed near the goal line can still roll in,
    // two times in three.
    if (g.YardsToGoal - d < near && intoEndZone < 3) d = g.YardsToGoal;
  }
  // The inner max keeps the upper limit at 0 or more, since clamp is undefined when the limits are
  // reversed.
  d = std::clamp(d, 0, std::max(g.YardsToGoal, 0));
  g.TempInteger = d;
  return d;
}

// Returns the yards of a punt return by the defence and sets Touchdown when it goes all the way.
// KickDistance must be set first. The four references are working values: R, W and L are
// overwritten at once, p is adjusted, and the caller sees what is left of them.
double PuntReturnYardage(FormulaContext& c, double& p, double& R, double& W, double& L) {
  Game& g = c.game;
  Draws draw{c.dice};
  const int side = g.DefenseSide;
  const int returner = c.slots.lineups.PuntReturner.at(side);
  const StatLine& real = RealLine(c.slots, side, returner);
  const StatLine& league = LeagueLine(c.slots, side, returner);
  const StatLine& game = GameLine(c.slots, side, returner);
  const bool provenScorer = real.PuntReturnTouchdowns > 0;

  // 1-3: his real line replaces what the caller passed.
  g.BallCarrier = returner;
  // Returns and touchdowns are held in tenths so that W can be scaled finely: 30 returns with 1
  // touchdown become R 300 and W 11, a chance of 11 in 300.
  R = 10.0 * real.PuntReturns;
  W = 10.0 * real.PuntReturnTouchdowns + 1;
  L = provenScorer ? 99 : real.PuntReturnLong;
  if (provenScorer) {
    const double s = TouchdownShare(real.PuntReturnTouchdowns, real.PuntReturns);
    p += s >= 0.06 ? 2 : (s >= 0.03 ? 1 : 0.5);
  }
  if (g.Safety == "Y") p += 10;
  // 4: the expected return in the defence's era.
  const double own = OwnEra(g, c.slots, c.tables, EraStatistic::kPuntReturnAverage, side, returner);
  p = ExpectedFigure(c.tables, c.rules.GameEra, EraStatistic::kPuntReturnAverage, p, own,
                     g.DefenseEraPuntReturnAverage);
  // 5-6.
  if (L <= 0) {
    L = LongFromAverage(p);
    if (W < 1 && L > 90) W = 1;
    if (Team(c, g.OffenseSide).SeasonYear <= 1928) p += 3;
  }
  // Too few real returns to trust the average: none gives 4 yards, and one to four allow 8 at
  // most.
  if (real.PuntReturns == 0) {
    p = 4;
  } else if (real.PuntReturns < 5 && p > 8) {
    p = 8;
  }
  // 7: over-use.
  if (UsagePenaltiesOn(c)) {
    const double k = real.PuntReturns;
    const double used = league.PuntReturns + game.PuntReturns;
    const UsageLevel level = UsageLevelOf(
        c.rules, SpecialTeamsUsageRate(game.PuntReturns, league.PuntReturns, k, c.slots.UsageScale.at(side)),
        15);
    switch (level) {
      case UsageLevel::kMajor:
        p *= 0.4;
        if (k < draw.Roll(50) && p > 5) p = 5;
        W *= 0.1;
        break;
      case UsageLevel::kModerate:
        p *= 0.6;
        if (k < draw.Roll(50) && p > 5) p = 6;
        W *= 0.4;
        break;
      case UsageLevel::kMild:
        p *= 0.8;
        if (k < draw.Roll(50) && p > 5) p = 7;
        W *= 0.7;
        break;
      case UsageLevel::kNear:
      case UsageLevel::kNone:
        break;
    }
    NoteUsage(g, c.slots, "return", level, side, returner);
    // Punt returns tolerate a quarter more than the real number: with 20 real returns this starts
    // above 25.
    if (used > 1.25 * k) {
      L *= draw.Rnd();
      if (draw.Roll(10) < 10) W *= 0.5;
    }
    if (league.PuntReturns < draw.Roll(10) && used >= k) {
      p = std::min(p * 0.5, 3.0);
      W = 1;
      L *= draw.Rnd();
      L *= draw.Rnd();
    }
  }
  // 8-10: the return call and the punt call.
  if (g.PuntWatchFakes == "Y") g.PuntReturnCall = "WATCHFAKES";
  if (g.PuntReturnCall == "RETURN") {
    W *= 1.5;
  } else if (g.PuntReturnCall == "BLOCK" || g.PuntReturnCall == "WATCHFAKES") {
    p *= 0.5;
    L *= draw.Rnd();
    W *= 0.5;
  }
  if (IsOneOf(g.PlayCall, {"PUNTSIDELINE", "PUNTPOOCH", "PUNTQUICK"})) {
    p -= g.PlayCall == "PUNTSIDELINE" ? 3.5 : (g.PlayCall == "PUNTPOOCH" ? 5.5 : 6);
    W *= 0.5;
    L *= draw.Rnd();
  }
  // 11-13.
  L += 7 * draw.Rnd();
  L -= 7 * draw.Rnd();
  // Already true for a returner with no real touchdowns, whose W is therefore halved as well.
  if (league.PuntReturnTouchdowns + game.PuntReturnTouchdowns >= real.PuntReturnTouchdowns) {
    W *= 0.5;
    if (draw.Roll(2) == 1) L *= draw.Rnd();
  }
  // The yards he needs to score: a 40-yard punt with 60 to the goal line is caught 20 yards out,
  // which leaves 80. The long return cannot exceed this.
  const double D = g.KickDistance - g.YardsToGoal + 100;
  L = std::min(L, D);
  W = std::max(W, 1.0);
  // 14-15: the average of the returns that were not touchdowns (each counted as L yards).
  const int32_t h = NextPlayHistory(g);
  g.PlayHistoryKind[h] = 3;
  g.PlayHistoryPuntReturn[h] = p;
  // With R 300, W 11, p 10 and L 80 an ordinary return averages (3000 - 880) / 289, about 7.3
  // yards.
  double f = R == W ? 0 : (R * p - W * L) / (R - W);
  if (real.BaseYear <= 93 && real.PuntReturns == 0) {
    p = 8;
    W = draw.Roll(2) - 1;
    R = 30;
    L = W >= 1 ? 99 : 30;
    f = (30.0 * 8 - W * L) / (30 - W);
  }
  // 16-17: the touchdown test, then the spread of an ordinary return.
  const int32_t returns = draw.Roll(50);
  if (league.PuntReturnTouchdowns + game.PuntReturnTouchdowns >= real.PuntReturnTouchdowns &&
      league.PuntReturns < returns && L > 30) {
    L = draw.Roll(20) + 10;
  }
  double U = 0;
  if (RoundHalfEven(W) < draw.Roll(RoundHalfEven(R))) {
    const int32_t e = draw.Roll(100);
    if (e <= 2) {
      U = f + 20 * draw.Rnd();
      U += 20 * draw.Rnd();
      if (L < 30 && U > L) {
        const int32_t plus = draw.Roll(5);
        const int32_t minus = draw.Roll(5);
        U = L + plus - minus;
      }
    } else if (e <= 10) {
      U = f - 5 * draw.Rnd();
      U -= 5 * draw.Rnd();
    } else if (e <= 25) {
      U = f + 12 * draw.Rnd();
      U -= 12 * draw.Rnd();
    } else {
      U = f + 7 * draw.Rnd();
      U -= 7 * draw.Rnd();
    }
  } else {
    // A proven scorer gets 99, which the limit D below turns into a touchdown; anyone else runs
    // his long, which scores only if it reaches D.
    U = provenScorer ? 99 : L;
  }
  // 18-21.
  const int32_t blowout = draw.Roll(10);
  if (U > 50 && ScoreDifference(g) > 19 && blowout < 10) U = draw.Roll(30) + 30;
  if (real.BaseYear > 93 && real.PuntReturns == 0 && U > 10) U = draw.Roll(10) + 10;
  U = std::min(std::max(U, -5.0), D);
  // A loss that would carry him behind his own goal line becomes a gain of 1: with D at 97 and U
  // at -4, 101 yards would be left.
  if (D - U > 99) U = 1;
  // A punt of 19 yards or less is not returned. Leaving here also skips the touchdown flag.
  if (g.KickDistance <= 19) return 0;
  if (U >= D) g.Touchdown = "Y";
  return VbInt(U + 0.5);
}

// Returns "G" for good, "M" for missed, "BK" for blocked or "F" for a fumbled snap or hold. The
// caller passes the kicker's rate in p and his longest kick in q; p comes back as the final
// chance.
std::string FieldGoalResult(FormulaContext& c, double& p, double& q) {
  Game& g = c.game;
  Draws draw{c.dice};
  const int side = g.OffenseSide;
  const int kicker = c.slots.lineups.FieldGoalKicker.at(side);
  const StatLine& real = RealLine(c.slots, side, kicker);
  const StatLine& league = LeagueLine(c.slots, side, kicker);
  const StatLine& game = GameLine(c.slots, side, kicker);
  const int32_t season = Team(c, side).SeasonYear;

  // 1-4: the rate in the defence's era.
  const double own = OwnEra(g, c.slots, c.tables, EraStatistic::kFieldGoalRate, side, kicker);
  p = ExpectedFigure(c.tables, c.rules.GameEra, EraStatistic::kFieldGoalRate, p, own,
                     g.DefenseEraFieldGoalRate);
  p = std::min(p, 1.0);
  q = std::max(q, 35.0);
  if (g.FieldGoalDefense != "BLOCK") p *= 1.2;
  // Kept before snap, wind and distance are applied; the short-range rule near the end looks at
  // this value and not at the reduced p.
  const double o = p;
  if (p >= 0.99) {
    // A near-perfect rate on few attempts says little, so it loses more: 0.2 up to 5 attempts, 0.1
    // up to 9.
    if (real.FieldGoalAttempts <= 5) {
      p -= 0.2;
    } else if (real.FieldGoalAttempts <= 9) {
      p -= 0.1;
    } else {
      p -= 0.01;
    }
  }
  // 5-6: snap and hold, wind.
  const int32_t n = BadSnapPoints(c);
  // Each point above the first costs 2 percent: n of 7 takes off 0.12.
  p = std::max(p - 0.02 * (n - 1), 0.1);
  SetWindSign(g);
  p += (g.WindSign == "+" ? 1.0 : -1.0) * g.WindSpeed / 30.0;
  // 7: how much longer the league season is than the kicker's real one.
  if (c.rules.SeasonGames < 4) c.rules.SeasonGames = 4;
  const double realGames = std::max(c.slots.RealSeasonGames.at(side), 10);
  // Allows more use in a longer season: 17 league games against 14 real ones give about 1.21. The
  // scale never falls below 1.
  double scale = std::max(c.rules.SeasonGames / realGames, 1.0);
  if (c.rules.SeasonGames < c.slots.GamesPlayed.at(side) + 1) {
    scale *= (c.slots.GamesPlayed.at(side) + 2) / realGames;
  }
  // Stored for this side, where the punt and return formulas read it for their own usage rates.
  c.slots.UsageScale.at(side) = std::max(scale, 1.0);
  // 8: over-use of a kicker with a short real season.
  if (UsagePenaltiesOn(c) && real.FieldGoalAttempts < 20) {
    // The 1 in the divisor covers a kicker without real attempts. With 10 real attempts and a
    // scale of 1.2, 13 tries give a rate of 1.
    const double u = (game.FieldGoalAttempts + league.FieldGoalAttempts) /
                     (1 + real.FieldGoalAttempts * c.slots.UsageScale.at(side));
    const UsageLevel level = UsageLevelOf(c.rules, u, 20);
    switch (level) {
      case UsageLevel::kMajor:
        p *= 0.5;
        break;
      case UsageLevel::kModerate:
        p *= 0.7;
        break;
      case UsageLevel::kMild:
      case UsageLevel::kNear:
        p *= 0.9;
        break;
      case UsageLevel::kNone:
        break;
    }
    NoteUsage(g, c.slots, "FG", level, side, kicker);
    if (real.FieldGoalAttempts < league.FieldGoalAttempts) q -= 5;
  }
  // 9-13: the distance.
  g.FieldGoalDistance = g.YardsToGoal + (Trim(c.rules.GoalpostLocation) == "GOALLINE" ? 7 : 17);
  const double x = g.FieldGoalDistance;
  // 35 yards is neutral; each yard beyond costs 1.5 percent and each yard short of it adds as
  // much, so 42 yards cost 0.105.
  if (x > 35) {
    p -= 0.015 * (x - 35);
  } else if (x < 35) {
    p += 0.015 * (35 - x);
  }
  p *= 1.03;
  if (x > 29) {
    // Both lines apply before 1970, doubling the loss: a 40-yard try costs 0.13 in 1975 and 0.26
    // in 1965.
    if (season < 1980) p -= 0.013 * (x - 30);
    if (season < 1970) p -= 0.013 * (x - 30);
  }
  // Beyond his longest kick each yard costs another 5 percent. The three steps below add up, so a
  // 65-yard try loses 0.3 more.
  if (q < x) p -= 0.05 * (x - q);
  if (x > 54) p -= 0.1;
  if (x > 59) p -= 0.1;
  if (x > 64) p -= 0.1;
  p *= 1.03;
  // 14-15: a reliable kicker from short range.
  if (real.FieldGoalAttempts > 15) {
    // For a kicker with more than 15 real attempts this cancels the losses from snap, wind, use
    // and distance at short range.
    if (o >= 0.99 && x <= 45) {
      p = 0.99;
    } else if (o >= 0.95 && x <= 35) {
      p = 0.99;
    }
  }
  p = std::clamp(p, 0.0, 0.99);
  g.FieldGoalChance = p;
  // 16-18: the kick.
  std::string code = "M";
  if (draw.Roll(1000) <= VbInt(1000 * p + 0.5)) {
    code = "G";
  } else if (draw.Roll(20) == 1 && g.FieldGoalDefense != "WATCHFAKES") {
    code = "BK";
  }
  // Comes last so that a fumble overrides even a good kick; n is the chance in percent.
  if (draw.Roll(100) <= n) code = "F";
  const int32_t h = NextPlayHistory(g);
  g.PlayHistoryKind[h] = 4;
  g.PlayHistoryFieldGoalPct[h] = 100 * p;
  return code;
}

// Gives the same four codes as FieldGoalResult and also stores the result in DecisionCode.
// Distance, wind and usage play no part; the passed rate and the snap decide.
std::string ExtraPointResult(FormulaContext& c, double& p) {
  Game& g = c.game;
  Draws draw{c.dice};
  const double v = p;
  const int32_t n = BadSnapPoints(c);
  // The loss is limited to 0.05, so an n of 7 takes off 0.05 and not 0.06.
  p = std::max(p - 0.01 * (n - 1), v - 0.05);
  if (p >= 1) {
    p = 0.999;
  } else if (p < 0.5) {
    p = 0.5;
  }
  std::string code = "M";
  if (draw.Roll(1000) <= VbInt(1000 * p + 0.5)) code = "G";
  const int32_t sure = draw.Roll(10);
  // At the top rate eight in ten kicks are made good whatever the first roll said.
  if (p >= 0.999 && sure < 9) code = "G";
  const int32_t blocked = draw.Roll(3);
  if (code == "M" && blocked == 1) code = "BK";
  // Here the test is below n, so a flawless pair with n of 1 does not fumble, while
  // FieldGoalResult still leaves it a 1 percent risk.
  if (draw.Roll(100) < n) code = "F";
  g.DecisionCode = code;
  return code;
}

}  // namespace huddle
