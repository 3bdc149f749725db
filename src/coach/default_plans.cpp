#include "coach/default_plans.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "coach/game_plan_view.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "model/roster_file.h"

namespace huddle {
namespace {

// x limited to lo..hi; a value that is not a number reads as lo.
double Limit(double x, double lo, double hi) {
  if (!(x >= lo)) return lo;
  return x > hi ? hi : x;
}

uint8_t Store(double x) {
  return static_cast<uint8_t>(RoundHalfEven(Limit(x, 0, 100)));
}

// Run-or-pass adjust codes by [time band 0..7][score band 0..10] (score 0 tied, 1..5 trailing by
// 1-3, 4-7, 8-14, 15-21, 22+, 6..10 leading by the same).
using SpecialTable = std::array<std::array<uint8_t, 11>, 8>;

constexpr SpecialTable kOffenseSpecial = {{
    {0, 0, 0, 0, 0, 4, 0, 0, 0, 1, 1},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {0, 0, 0, 0, 4, 5, 0, 0, 1, 2, 2},
    {0, 0, 0, 4, 4, 5, 0, 1, 2, 2, 2},
    {0, 0, 5, 5, 8, 8, 1, 2, 2, 2, 2},
    {0, 5, 5, 8, 8, 8, 2, 3, 3, 7, 7},
    {0, 5, 8, 8, 8, 8, 2, 3, 7, 7, 7},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr SpecialTable kDefenseSpecial = {{
    {0, 0, 0, 0, 1, 1, 0, 0, 0, 4, 4},
    {4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5},
    {0, 0, 0, 1, 1, 2, 0, 0, 4, 4, 5},
    {0, 0, 0, 1, 2, 2, 0, 4, 4, 5, 5},
    {0, 0, 2, 2, 3, 3, 4, 5, 5, 5, 5},
    {0, 2, 2, 7, 7, 7, 5, 6, 6, 8, 8},
    {0, 2, 7, 7, 7, 7, 5, 6, 8, 8, 8},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

// Fills one side's time-and-score tables. Passing situations bring the wider set of that side
// (`passFormation` for codes 4..6, `mustPassFormation` for 8); teams of 1977 and earlier keep the
// formation chosen otherwise.
void FillSpecial(const SpecialTable& codes, int seasonYear, uint8_t passFormation, uint8_t mustPassFormation,
                 std::array<uint8_t, 88>& adjust, std::array<uint8_t, 88>& formation) {
  for (int time = 0; time <= 7; ++time) {
    for (int score = 0; score <= 10; ++score) {
      uint8_t code = codes[time][score];
      uint8_t f = 0;
      if (code >= 4 && code <= 6) f = passFormation;
      if (code == 8) f = mustPassFormation;
      if (seasonYear <= 1977) f = 0;
      adjust[TimeScoreCell(time, score)] = code;
      formation[TimeScoreCell(time, score)] = f;
    }
  }
}

// Run 10% more backed up against the own goal line and inside the opponent's 20, 20% more at the
// opponent's 1; entries 6..10 are never used.
void FillFieldPosition(std::array<uint8_t, 11>& adjust) {
  adjust.fill(0);
  adjust[0] = 1;
  adjust[3] = 1;
  adjust[4] = 1;
  adjust[5] = 2;
}

// Run percentage factors by [down 1..4][band 1..5].
constexpr double kRunFactor[5][6] = {
    {},
    {0, 1.48, 1.38, 1.28, 1.18, 0.6},
    {0, 1.45, 1.35, 1.0, 0.5, 0.1},
    {0, 1.5, 0.7, 0.05, 0.03, 0.01},
    {0, 3.5, 0.2, 0.1, 0.02, 0.01},
};

struct TypeWeights {
  double draw, inside, outside, trickRun;
  double screen, shortPass, medium, longPass, bomb, trickPass;
};

// The run- and pass-type weights of one cell from the team's trick shares T (runs) and P (passes)
// and its outside and medium bases O and M.
TypeWeights CellTypeWeights(int down, int band, double T, double P, double O, double M) {
  bool early = down <= 2;
  switch (band) {
    case 1:
      return {2.4, 48, 0.9 * O, T, 11, 120, M, 5.6, 5.2, P};
    case 2:
      return {6, 40, O, 1.2 * T, 17.6, 72, M, 5.6, 5.2, P};
    case 3:
      return early ? TypeWeights{9.6, 40, O, 1.5 * T, 24.2, 57.6, M, 14, 10.4, P}
                   : TypeWeights{11.52, 24, 0.6 * O, 1.5 * T, 21.78, 69.12, M, 15.4, 11.44, P};
    case 4:
      return early ? TypeWeights{12, 40, O, T, 22, 48, M, 14, 13, P}
                   : TypeWeights{30, 8, 0.2 * O, 0, 26.4, 19.2, 1.5 * M, 16.8, 14.3, P};
    default:
      return early ? TypeWeights{24, 12, 0.3 * O, 0, 22, 9.6, 1.5 * M, 21, 16.9, P}
                   : TypeWeights{84, 1.2, 0.03 * O, 0, 26.4, 3.84, 2.25 * M, 31.5, 21.97, P};
  }
}

// The three field-zone formations of an offensive cell with run percentage r (0..100, unrounded).
std::array<uint8_t, 4> OffenseCellFormations(int down, int band, double r, int seasonYear) {
  bool lateDown = down >= 3;
  uint8_t f = 1;
  if (r <= 10) {
    f = lateDown && band >= 4 ? 5 : 4;
  } else if (r <= 20) {
    f = 4;
  } else if ((r >= 85 && down != 1) || (r > 65 && r < 85 && lateDown && band == 1)) {
    f = 9;
  }
  if (seasonYear <= 1949 && r > 60) f = 11;

  std::array<uint8_t, 4> zones = {0, f, f, f};  // zones 1..3: 30+, 10-29, 9 or fewer yards to go
  switch (f) {
    case 1:
      if (r < 45) zones[3] = 4;
      if (r < 25) zones[2] = 4;
      break;
    case 4:
      zones[3] = 5;
      break;
    case 5:
      zones[2] = 6;
      zones[3] = 7;
      break;
    case 9:
      zones[3] = 1;
      break;
  }
  if (seasonYear >= 1950 && seasonYear <= 1977) zones = {0, 1, 1, 1};
  return zones;
}

// The team's base run percentage and the trick and base shares of its run and pass types.
struct OffenseMix {
  double base;  // B
  double trickRun, trickPass, outside, medium;
};

OffenseMix TeamOffenseMix(const TeamSlots& slots, int slot, int team) {
  double rushes = 0, passPlays = 0, receiverRushes = 0, otherPasses = 0;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const auto& player = slots.SlotPlayers[slot][p];
    if (player.Team != team) continue;
    const auto& real = slots.SlotStats[kRealStats][slot][p];
    std::string_view position = Trim(player.OffensePosition);
    rushes += real.RushAttempts;
    passPlays += real.PassAttempts + real.TimesSacked;
    // A quarterback's runs count one fifth as runs and four fifths as pass plays.
    if (position == "QB") {
      passPlays += 0.8 * real.RushAttempts;
      rushes -= 0.8 * real.RushAttempts;
    }
    if (IsOneOf(position, {"WR", "TE-WR", "TE"})) receiverRushes += 2.0 * real.RushAttempts;
    if (IsOneOf(position, {"WR", "TE-WR", "TE", "RB", "RB-WR"})) otherPasses += 1.1 * real.PassAttempts;
  }

  const TeamRecord& record = slots.SlotTeams[slot];
  std::string_view kind = RTrim(record.TeamKind);
  int year = record.SeasonYear;

  double share = 100.0 * rushes / (rushes + passPlays + 1);
  if (share <= 10) {
    share = 25;
    rushes = 25;
  }
  if (kind != "C" && share > 70) share = 70;
  if (rushes < 1) rushes = 1;
  if (share >= 65) {
    share *= 1.2;
  } else if (share >= 60) {
    share *= 1.15;
  } else if (share >= 55) {
    share *= 1.1;
  } else if (share >= 50) {
    share *= 1.05;
  }
  if (kind == "D") {
    if (year >= 1950 && year <= 1970) {
      share = std::min(share, 60.0);
    } else if (year >= 1971 && year <= 1990) {
      share = std::min(share, 55.0);
    } else if (year >= 1991) {
      share = std::min(share, 50.0);
    }
  }

  OffenseMix mix{};
  mix.base = share;
  mix.trickRun = 100.0 * receiverRushes / (rushes + 1);
  mix.trickPass = 100.0 * otherPasses / (1.9 * passPlays + 1);
  mix.outside = std::max(45 - mix.trickRun, 20.0);
  mix.medium = std::max(23 - mix.trickPass, 10.0);
  return mix;
}

}  // namespace

void ProgramDefaultOffense(TeamSlots& slots, int slot, int team, std::string_view cityName) {
  GamePlan& plan = slots.SlotGamePlans[slot];
  const int year = slots.SlotTeams[slot].SeasonYear;

  if (plan.PlanFormatMarker != kBaseFormationsMarker) {
    plan.BaseOffenseFormation = 1;
    plan.BaseDefenseFormation = 1;
    plan.PlanFormatMarker = kBaseFormationsMarker;
  }

  const OffenseMix mix = TeamOffenseMix(slots, slot, team);
  for (int down = 1; down <= 4; ++down) {
    for (int band = 1; band <= 5; ++band) {
      double r = Limit(mix.base * kRunFactor[down][band], 0, 100);
      plan.RunPercent[BandDownCell(band, down)] = Store(r);

      TypeWeights w = CellTypeWeights(down, band, mix.trickRun, mix.trickPass, mix.outside, mix.medium);
      w.screen = std::min(w.screen, w.shortPass);
      auto run = [&](int type) -> uint8_t& {
        return plan.RunTypeWeights[ItemBandDownCell(type, band, down)];
      };
      auto pass = [&](int type) -> uint8_t& {
        return plan.PassTypeWeights[ItemBandDownCell(type, band, down)];
      };
      run(kPlanDraw) = Store(w.draw);
      run(kPlanInside) = Store(w.inside);
      run(kPlanOutside) = Store(w.outside);
      run(kPlanTrickRun) = Store(w.trickRun);
      pass(kPlanScreen) = Store(w.screen);
      pass(kPlanShort) = Store(w.shortPass);
      pass(kPlanMedium) = Store(w.medium);
      pass(kPlanLong) = Store(w.longPass);
      pass(kPlanBomb) = Store(w.bomb);
      pass(kPlanTrickPass) = Store(w.trickPass);

      auto zones = OffenseCellFormations(down, band, r, year);
      for (int zone = 1; zone <= 3; ++zone)
        plan.OffenseFormationPlan[ItemBandDownCell(zone, band, down)] = zones[zone];
    }
  }

  plan.PlayActionLevel = 2;
  plan.RunCounterLevel = 2;
  plan.RunWeakLevel = 2;
  if (year >= 1985) {
    plan.ShotgunLevel = 2;
  } else if (year >= 1975) {
    plan.ShotgunLevel = 1;
  } else {
    plan.ShotgunLevel = Trim(cityName) == "Dallas" ? 2 : 0;
  }

  FillFieldPosition(plan.FieldPositionRunAdjust);
  FillSpecial(kOffenseSpecial, year, 5, 6, plan.SpecialRunAdjust, plan.SpecialOffenseFormation);
}

namespace {

// The blitz level from the pass rush of the team's linebackers and backs.
uint8_t BlitzLevel(const TeamSlots& slots, int slot, int team) {
  double sacks = 0;  // S
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const auto& player = slots.SlotPlayers[slot][p];
    if (player.Team != team) continue;
    std::string_view position = Trim(player.DefensePosition);
    if (IsOneOf(position, {"DL", "DE", "DT"})) continue;
    const auto& real = slots.SlotStats[kRealStats][slot][p];
    int passRush = slots.SlotRatings[slot][p].PassRush;
    // Sacks were not counted before 1982: estimate them from the pass-rush rating.
    int season = real.BaseYear + 1850;
    if (season <= 1960) {
      sacks += 2.5 * passRush;
    } else if (season <= 1976) {
      sacks += 3.0 * passRush;
    } else if (season <= 1981) {
      sacks += 3.5 * passRush;
    } else {
      sacks += real.Sacks;
    }
    if (position == "OLB" && passRush == 0) sacks += 1.5;
  }

  // An estimate between two bands (possible with the fractional factors) takes the lower level.
  int level = sacks < 3 ? 0 : sacks < 11 ? 1 : sacks < 18 ? 2 : sacks <= 23 ? 3 : 4;

  int year = slots.SlotTeams[slot].SeasonYear;
  double scaled = level;
  if (year <= 1960) {
    scaled *= 0.8;
  } else if (year <= 1970) {
    scaled *= 0.85;
  } else if (year <= 1980) {
    scaled *= 0.9;
  }
  return static_cast<uint8_t>(RoundHalfEven(std::min(scaled, 4.0)));
}

// The base formation of a defensive cell and its run-guess factor, with the factors that replace
// it when the era guess G is above 55 and above 75. `fixed` cells take the factors as g itself.
struct DefenseCellRule {
  uint8_t formation;
  double factor, over55, over75;
  bool fixed;
};

constexpr DefenseCellRule kDefenseCells[5][6] = {
    {},
    {{},
     {10, 1.3, 1.3, 1.3, false},
     {1, 1.1, 1.1, 1.1, false},
     {1, 1, 1.1, 1.2, false},
     {1, 0.9, 1, 1.1, false},
     {4, 0.05, 0.1, 0.3, false}},
    {{},
     {10, 1.4, 1.5, 1.7, false},
     {1, 1.1, 1.2, 1.4, false},
     {1, 0.6, 0.8, 1, false},
     {4, 0.1, 0.2, 0.4, false},
     {7, 0, 0, 0, true}},
    {{},
     {1, 0.5, 1.2, 1.5, false},
     {1, 0.02, 0.5, 0.8, false},
     {4, 0.005, 0.02, 0.05, false},
     {4, 0, 1, 3, true},
     {7, 0, 0, 0, true}},
    {{},
     {1, 1.2, 1.2, 1.2, false},
     {1, 0.3, 0.4, 0.5, false},
     {4, 0.02, 0.1, 0.2, false},
     {7, 0, 0, 0, true},
     {7, 0, 0, 0, true}},
};

// Basic call weight by [down][band].
constexpr uint8_t kBasicWeight[5][6] = {
    {}, {0, 30, 50, 60, 70, 30}, {0, 30, 40, 50, 10, 1}, {0, 10, 20, 2, 0, 0}, {0, 5, 10, 1, 0, 0},
};

}  // namespace

double EraRunGuess(const Tables& tables, int seasonYear) {
  int y = seasonYear < 1920 || seasonYear > 2100 ? 2005 : seasonYear;
  double rush = tables.EraRushAttempts.Lookup(1, y, 2005);
  double pass = tables.EraPassAttempts.Lookup(1, y, 2005);
  double sackRate = tables.EraSackRate.Lookup(1, y, 2005);
  double plays = rush + pass + pass / 100 * sackRate;
  double q = plays > 0 ? rush / plays : 0;  // an unfilled era table reads as no running
  int x = VbInt(q * 100 + 0.5);
  if (x >= 44 && x <= 46) return 20;
  if (x > 47) return x * x / 100.0 + 47;
  if (x < 44) return x * x / 100.0;
  return 47;
}

void ProgramDefaultDefense(const Tables& tables, TeamSlots& slots, int slot, int team) {
  GamePlan& plan = slots.SlotGamePlans[slot];
  const int year = slots.SlotTeams[slot].SeasonYear;

  for (auto option :
       {kKeyRunners, kDoubleReceivers, kVaryDepth, kManCoverage, kLineSlant, kAggressive, kConservative}) {
    plan.DefenseOptionLevels[option] = 2;
  }
  plan.DefenseVsWideReceivers = {4, 7, 9};  // "3-3 Nickel", "3-2 Dime", "3-1 Quarter"
  plan.GoalLineInside = 10;

  uint8_t blitz = BlitzLevel(slots, slot, team);
  plan.DefenseOptionLevels[kBlitz1] = blitz;
  plan.DefenseOptionLevels[kBlitz2] = blitz;
  plan.DefenseOptionLevels[kBlitz3] = blitz;

  plan.DefenseCallWeights.fill(0);
  const double G = EraRunGuess(tables, year);
  for (int down = 1; down <= 4; ++down) {
    for (int band = 1; band <= 5; ++band) {
      const DefenseCellRule& rule = kDefenseCells[down][band];
      double factor = G > 75 ? rule.over75 : G > 55 ? rule.over55 : rule.factor;
      double g = rule.fixed ? factor : G * factor;
      // The formation and guess do not depend on the field zone of any game situation: a default
      // plan is the same whenever it is generated.
      uint8_t f = year < 1976 ? 1 : rule.formation;
      g = Limit(g, 0, 100);
      if (down >= 3 && band == 5) g = 0;

      uint8_t basic = kBasicWeight[down][band];
      uint8_t run = Store(g / 3);
      uint8_t pass = band == 1 ? 0 : Store((100 - g) / 6);
      uint8_t goalLine = band == 1 ? Store(run * 1.5) : band == 2 ? Store(run * 0.75) : 0;
      double preventShare = 0;
      if (band == 5) preventShare = down == 1 ? 0.1 : down == 2 ? 0.2 : 0.5;
      if (band == 4 && down >= 3) preventShare = 0.3;
      uint8_t prevent = static_cast<uint8_t>(std::min(RoundHalfEven(pass * preventShare), 50));

      std::array<uint8_t, 4> choice = {0, f, f, f};
      bool lateDown = down >= 3;
      if (f == 1 && down >= 2 && band >= 4) choice[3] = 4;
      if (f == 4) {
        choice[2] = 5;
        if (lateDown && band == 5) choice[3] = 7;
        if (!lateDown && band == 4) choice[1] = 1;
      }
      if (f == 7) {
        choice[2] = 8;
        if (lateDown && band == 5) choice[3] = 9;
      }
      // Nickel and dime fronts do not play the run calls; stacks do not play the pass calls.
      if (f >= 4 && f <= 9) run = goalLine = 0;
      if (f >= 10 && f <= 15) pass = prevent = 0;

      plan.DefenseCallWeights[ItemBandDownCell(kCallBasic, band, down)] = basic;
      plan.DefenseCallWeights[ItemBandDownCell(kCallRun, band, down)] = run;
      plan.DefenseCallWeights[ItemBandDownCell(kCallPass, band, down)] = pass;
      plan.DefenseCallWeights[ItemBandDownCell(kCallPrevent, band, down)] = prevent;
      plan.DefenseCallWeights[ItemBandDownCell(kCallGoalLine, band, down)] = goalLine;
      for (int c = 1; c <= 3; ++c) plan.DefenseFormationPlan[ItemBandDownCell(c, band, down)] = choice[c];
    }
  }

  FillFieldPosition(plan.FieldPositionGuessAdjust);
  FillSpecial(kDefenseSpecial, year, 5, 6, plan.SpecialGuessAdjust, plan.SpecialDefenseFormation);
}

}  // namespace huddle
