/*
 * Turns a player's statistics line and ratings into the numbers that other formulas use: a passer
 * rating, a salary and a run and a catch adjustment. The salary adds up separate parts for
 * offense, defense and special teams, so a player with several positions is paid for each, and it
 * draws on the passer rating for quarterbacks. Era averages come through the lookup passed in and
 * scale the figures of different seasons to one level. The adjustments depend only on the
 * real-life line, position, receiving rating and era, not on the salary.
 */
#include "league/player_value.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/fixed_text.h"
#include "common/rounding.h"

namespace huddle {

namespace {

// All four parts at this cap give 100 x 9.5 / 6, which rounds to 158.3, the highest rating
// possible.
constexpr double kPartLimit = 2.375;

double Part(double x) {
  return std::clamp(x, 0.0, kPartLimit);
}

// A factor that divides by an era average: a season whose average is missing (0) is not scaled.
double EraFactor(double numerator, double average) {
  return average > 0 ? numerator / average : 1.0;
}

}  // namespace

double PasserRating(double attempts, double completions, double yards, double touchdowns,
                    double interceptions) {
  if (attempts == 0) return 0.0;
  // The parts reach their cap at 77.5 percent completions, 11.875 percent touchdowns, no
  // interceptions and 12.5 yards per attempt. For 20 of 30 for 250 yards, 2 touchdowns and 1
  // interception they are about 1.833, 1.333, 1.542 and 1.333, which makes 100.7.
  const double a = Part((100.0 * completions / attempts - 30.0) / 47.5 * kPartLimit);
  const double b = Part(100.0 * touchdowns / attempts * 0.2);
  const double c = Part((9.5 - 100.0 * interceptions / attempts) / 9.5 * kPartLimit);
  const double d = Part((yards / attempts - 3.0) / 9.5 * kPartLimit);
  // The figures are whole numbers, so an exact half lands a hair either side of .5 in binary;
  // the small nudge keeps halves going up as the rating is defined.
  const double tenths = VbInt(100.0 * (a + b + c + d) / 6.0 * 10.0 + 0.5 + 1e-9);
  return std::max(0.0, tenths / 10.0);
}

double ComputePasserRating(const StatLine& line) {
  return PasserRating(line.PassAttempts, line.Completions, line.PassYards, line.PassTouchdowns,
                      line.PassInterceptions);
}

void ComputePlayerSalary(TeamSlots& slots, int slot, int player, const EraLookup& era) {
  if (slot == 0 || player == 0) return;
  auto p = static_cast<size_t>(player);
  auto& record = slots.SlotPlayers[slot][p];
  const auto& line = slots.SlotStats[kRealStats][slot][p];
  const auto& ratings = slots.SlotRatings[slot][p];
  const std::string_view offense = RTrim(record.OffensePosition);
  const std::string_view defense = RTrim(record.DefensePosition);
  const std::string_view special = RTrim(record.SpecialPosition);

  // A byte of 148 means 1998. A year outside 1919..2100 is not looked up; the averages of 2006 are
  // used instead.
  int year = line.BaseYear + 1850;
  if (year < 1919 || year > 2100) year = 2006;
  // The era table holds two leagues; any other league byte reads the first.
  const int league = (record.League == 1 || record.League == 2) ? record.League : 1;
  const EraValues e = era(league, year);
  // Each factor is a reference level over the season's own average. Where runs averaged 5.0 yards,
  // R is 4.0 / 5.0 = 0.8 and rushing yards count for less; a season of 12 games gives G = 16 / 12,
  // which lifts totals from short schedules.
  const double R = EraFactor(4.0, e.RushAverage);
  const double P = EraFactor(696.0, e.CompletionPct * e.YardsPerCompletion);
  const double I = EraFactor(3.0, e.InterceptionPct);
  const double S = EraFactor(6.5, e.SackRate);
  const double G = EraFactor(16.0, e.GamesPerTeam);

  double v = 0;
  if (!offense.empty()) {
    if (offense == "QB") {
      const double rating = ComputePasserRating(line);
      const int att = line.PassAttempts;
      // Up to 200 attempts the weight grows evenly, so 140 give 20. Above that it moves in steps:
      // 201 give 50 and 350 give 57.
      double w = att / 7.0;
      if (att > 500) {
        w = 67;
      } else if (att > 400) {
        w = 62;
      } else if (att > 300) {
        w = 57;
      } else if (att > 200) {
        w = 50;
      }
      v = P * rating * w;
      if (line.PassTouchdowns > 25) v += 50.0 * (line.PassTouchdowns - 25);
      v += att / 3.0;
    } else if (IsOneOf(offense, {"RB-WR", "RB", "WR", "TE", "TE-WR", "HB"})) {
      v = 2.0 * (line.RushYards * R + line.ReceivingYards * P);
      // The added 1 avoids dividing by zero for a player without carries. The bonus below turns on
      // 3.0 yards a carry: with R at 1, 1204 yards on 300 attempts give q = 4.0 and add 115 x 10 =
      // 1150, while a lower average than 3.0 subtracts.
      const double q = static_cast<double>(line.RushYards) / (line.RushAttempts + 1) * R;
      if (line.RushAttempts > 250) {
        v += 115.0 * (10.0 * q - 30.0);
      } else if (line.RushAttempts > 125) {
        v += 55.0 * (10.0 * q - 30.0);
      }
      if (line.RushTouchdowns > 12) v += 35.0 * (line.RushTouchdowns - 12);
      if (line.ReceivingTouchdowns > 12) v += 45.0 * (line.ReceivingTouchdowns - 12);
      if (line.Receptions > 60) v += 12.0 * (line.Receptions - 60);
      v += 125.0 * (ratings.RunBlock - 1);
    } else {
      // Any other offensive position is valued on blocking alone. A work figure of 7 gives 355 x 4
      // + 375 x 2 = 2170, and one below 3 counts against the player.
      const int work = RoundHalfEven((ratings.RunBlock + ratings.PassBlock) / 2.0);
      v += 355.0 * (work - 3);
      if (work > 5) v += 375.0 * (work - 5);
    }
  }
  // Scales the offensive part only, so it must stay ahead of the other two, which apply G to
  // chosen terms themselves.
  v *= G;

  if (!defense.empty()) {
    const int work = ratings.TotalDefense;
    v += 335.0 * (work - 3);
    if (work > 5) v += 365.0 * (work - 5);
    v += 15.0 * line.Sacks * S * G;
    v += 25.0 * line.Interceptions * I * G;
    v += line.InterceptionLong / 2.0;
  }

  if (!special.empty()) {
    v += line.PuntReturnYards / 3.0 + line.KickReturnYards / 3.0 * G;
    const double k = static_cast<double>(line.FieldGoalsMade) / (line.FieldGoalAttempts + 1);
    if (line.FieldGoalsMade > 15) v += 400.0 * k;
    if (line.FieldGoalsMade > 25) v += 15.0 * (line.FieldGoalsMade - 25);
    if (line.ExtraPointsMade > 20 && line.ExtraPointsMade == line.ExtraPointAttempts) v += 100;
    if (line.FieldGoalLong > 53) v += 50;
    const double u = static_cast<double>(line.PuntYards) / (line.Punts + 1);
    if (line.Punts > 40 && u > 40) v += 80.0 * (u - 40.0);
  }

  v -= 50.0 * line.Fumbles;
  v += 75.0 * line.FumblesRecovered;
  // Durability 5 multiplies by 10 / 8.5, about 1.18, and durability 1 by 6 / 8.5, about 0.71. The
  // floor comes afterwards, so no penalty or negative total takes a salary below 250.
  v = v * (record.Durability + 5) / 8.5;
  v = std::max(v, 250.0);

  // The cap is the largest signed 32-bit number.
  record.Salary = VbInt(std::min(v, 2147483647.0));
  slots.SlotDepthCharts[slot][p].SalaryMarker = 1;
}

void ComputePlayerAdjustments(TeamSlots& slots, const EraLookup& era) {
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    // Clears whole rows, including entry 0, which the player loop below does not reach.
    std::fill(slots.SlotRunAdjust[slot].begin(), slots.SlotRunAdjust[slot].end(), 0.0);
    std::fill(slots.SlotCatchAdjust[slot].begin(), slots.SlotCatchAdjust[slot].end(), 0);
  }
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      const auto& line = slots.SlotStats[kRealStats][slot][p];
      const std::string_view offense = Trim(slots.SlotPlayers[slot][p].OffensePosition);
      const int receiving = slots.SlotRatings[slot][p].Receiving;

      const double m = line.Games == 0 ? 0.0 : static_cast<double>(line.RushAttempts) / line.Games;
      // At 23 carries a game this comes to -0.5, the highest ceiling any position has. A back with
      // 320 carries in 16 games gets 1.5 x 20 / 23 - 2.0, about -0.70.
      double run = 1.5 * m / 23.0 - 2.0;
      double ceiling = -5.0;
      if (offense == "RB" || offense == "QB-RB") {
        ceiling = -0.5;
      } else if (offense == "QB") {
        ceiling = -2.5;
      } else if (offense == "RB-WR") {
        ceiling = -2.0;
      }
      run = std::min(run, ceiling);
      // The limits tighten in turn for few carries: a back with 2 a game starts near -1.87, drops
      // to -2.0 and then to -2.5. Values already lower are left alone.
      if (m < 5 && run > -2.0) run = -2.0;
      if (m < 3 && run > -2.5) run = -2.5;
      if (m < 1 && run > -3.0) run = -3.0;
      slots.SlotRunAdjust[slot][p] = run;

      int32_t c = RoundHalfEven((receiving - 6) * 1.5 - 20.0);
      c = std::min(c, -7);
      // Yards per reception against the era's yards per completion: the difference cancels the
      // era, leaving 0.4 x the player's own yards per reception.
      const double y = static_cast<double>(line.ReceivingYards) / (line.Receptions + 1);
      const double E = era(1, line.BaseYear + 1850).YardsPerCompletion;
      const double rateResult = y + E;
      // With receiving 10 the start is 4 x 1.5 - 20 = -14; 900 yards on 59 receptions give y = 15
      // and add 6, for a result of -8.
      c = RoundHalfEven(c - 0.4 * (E - rateResult));
      // Overrides whatever the yardage gave: a player without a receiving rating gets the bottom
      // of the range.
      if (receiving == 0) c = -25;
      slots.SlotCatchAdjust[slot][p] = std::clamp(c, -25, -7);
    }
  }
}

}  // namespace huddle
