/*
 * Moves the projected teams one season on by scaling and shaking their players' real-life
 * statistics. AdvanceProjectionYear hands the league runner a step that stamps the team in slot 1
 * and passes its roster, place by place, to AdvancePlayer. There ProjectionTrend draws a trend,
 * which becomes one factor for volume and one for efficiency; Scale applies them and the Vary
 * functions then add small random changes. The trend of one player feeds the next and the dice are
 * shared, so the order of players and draws shapes the results.
 */
#include "season/year_advancement.h"

#include <algorithm>

#include "common/rounding.h"
#include "season/league_tools.h"

namespace huddle {

namespace {

constexpr int kSlot = 1;
constexpr uint8_t kProjectionBaseYear = kProjectionYear - 1850;

// A scaled value as the line keeps it: x + 0.5 to the nearest whole number, held in its field.
template <class T>
void Scale(T& field, double factor) {
  // The half added before rounding pushes fractions up: 10 * 1.04 = 10.4 becomes 10.9 and is kept
  // as 11.
  field = Saturated<T>(RoundHalfEven(field * factor + 0.5));
}

template <class T>
void Vary(T& field, int threshold, Dice& dice) {
  field = Saturated<T>(VaryCount(field, threshold, dice));
}

// A long gain moved by two draws whose sizes grow with the long; below 11 it stays.
template <class T>
void VaryLong(T& field, int plus, int minus, Dice& dice) {
  field = Saturated<T>(field + dice.RollDice(plus) - dice.RollDice(minus));
}

void VaryPassLong(int16_t& longest, Dice& dice) {
  if (longest < 11) return;
  if (longest <= 20) {
    VaryLong(longest, 5, 5, dice);
  } else if (longest <= 40) {
    // This band leans upward: a long of 30 ends between 21 and 49, since the draws add 1..20 and
    // take off 1..10.
    VaryLong(longest, 20, 10, dice);
  } else if (longest <= 60) {
    VaryLong(longest, 15, 15, dice);
  } else {
    VaryLong(longest, 20, 20, dice);
  }
}

template <class T>
void VaryOtherLong(T& longest, Dice& dice) {
  if (longest < 11) return;
  const int band = longest <= 20 ? 5 : longest <= 40 ? 10 : longest <= 60 ? 15 : 20;
  VaryLong(longest, band, band, dice);
}

// Return and interception touchdowns are rare: several become one or two (now and then three),
// a single one may vanish, leaving a long return short of the goal line.
void VaryReturnTouchdowns(uint8_t& touchdowns, int16_t& longest, Dice& dice) {
  if (touchdowns > 1) {
    touchdowns = Saturated<uint8_t>(dice.RollDice(2));
    // One time in five the count is drawn again from 1..3, so three touchdowns come up once in
    // fifteen.
    if (dice.RollDice(5) == 1) touchdowns = Saturated<uint8_t>(dice.RollDice(3));
  } else if (touchdowns == 1 && dice.RollDice(3) == 1) {
    touchdowns = 0;
    longest = Saturated<int16_t>(30 + dice.RollDice(30));
  }
}

}  // namespace

// The prime begins after a drawn age of 24..27 and ends before one of 31..36, so two players of
// the same age can fall on different sides. An age equal to the first bound still counts as
// growing. Within the prime the previous trend gets a rise and a fall of equal size, so it drifts
// along the roster.
double ProjectionTrend(int age, double previousTrend, Dice& dice) {
  const int from = 23 + dice.RollDice(4);
  const int until = 30 + dice.RollDice(6);
  double trend = 0;
  if (age > from && age < until) {
    trend = previousTrend + dice.Uniform() * 0.1;
    trend -= dice.Uniform() * 0.1;
  } else if (age > from) {
    trend = -dice.Uniform() * 0.1;
    trend -= dice.Uniform() * 0.1;
  } else {
    trend = dice.Uniform() * 0.1;
    trend += dice.Uniform() * 0.1;
  }
  trend += dice.Uniform() * 0.05;
  trend -= dice.Uniform() * 0.05;
  return trend;
}

int VaryCount(int count, int threshold, Dice& dice) {
  if (count <= 0) return count;
  auto change = [&dice](int n) {
    const int up = dice.RollDice(n);
    return up - dice.RollDice(n);
  };
  if (count <= 2) return count + change(2);
  if (count < threshold) return count + change(3);
  // Each change moves the count by at most 2. A count of 6 at threshold 6 can end at 0..12; one of
  // 5 at threshold 5 can reach -1, which Vary passes through Saturated.
  count += change(3);
  if (dice.RollDice(4) == 1) count += change(3);
  if (dice.RollDice(4) == 1) count += change(3);
  return count;
}

void AdvancePlayer(PlayerRecord& player, StatLine& l, double& previousTrend, Dice& dice) {
  // The age goes up first because the trend is drawn for the new age.
  player.Age = Saturated<uint8_t>(player.Age + 1);
  l.BaseYear = kProjectionBaseYear;
  const double trend = ProjectionTrend(player.Age, previousTrend, dice);
  previousTrend = trend;
  double change = trend;
  if (trend > 0) {
    change += dice.Uniform() * 0.1;
    change -= dice.Uniform() * 0.05;
  } else {
    change -= dice.Uniform() * 0.1;
    change += dice.Uniform() * 0.05;
  }
  const double volume = 1 + trend;
  const double efficiency = 1 + change;

  if (l.PassAttempts > 0) {
    Scale(l.PassAttempts, volume);
    Scale(l.TimesSacked, volume);
    Scale(l.Completions, efficiency);
    Scale(l.PassTouchdowns, efficiency);
    Scale(l.PassInterceptions, efficiency);
    Scale(l.PassYards, efficiency);
    Vary(l.PassTouchdowns, 6, dice);
  }
  if (l.RushAttempts > 0) {
    Scale(l.RushAttempts, volume);
    Scale(l.RushYards, efficiency);
    Scale(l.RushTouchdowns, efficiency);
    Scale(l.RushFirstDowns, efficiency);
  }
  if (l.Receptions != 0) {
    Scale(l.Receptions, volume);
    Scale(l.Drops, volume);
    Scale(l.ReceivingYards, efficiency);
    Scale(l.ReceivingTouchdowns, efficiency);
    Scale(l.ReceivingFirstDowns, efficiency);
    Vary(l.ReceivingTouchdowns, 6, dice);
  }
  if (l.PuntReturns > 0) {
    Scale(l.PuntReturns, volume);
    Scale(l.FairCatches, volume);
    Scale(l.PuntReturnYards, efficiency);
    Scale(l.PuntReturnTouchdowns, efficiency);
  }
  if (l.KickReturns != 0) {
    Scale(l.KickReturns, volume);
    Scale(l.KickReturnYards, efficiency);
    Scale(l.KickReturnTouchdowns, efficiency);
  }
  auto scaleWhenSet = [efficiency](auto& field) {
    if (field != 0) Scale(field, efficiency);
  };
  scaleWhenSet(l.Tackles);
  scaleWhenSet(l.Hurries);
  scaleWhenSet(l.PassesDefended);
  scaleWhenSet(l.Sacks);
  scaleWhenSet(l.SackYards);
  scaleWhenSet(l.Stuffs);
  scaleWhenSet(l.StuffYards);
  if (l.Interceptions != 0) {
    Scale(l.Interceptions, volume);
    Scale(l.InterceptionYards, efficiency);
    Scale(l.InterceptionTouchdowns, efficiency);
  }
  if (l.Punts != 0) {
    Scale(l.Punts, volume);
    Scale(l.PuntYards, efficiency);
    Scale(l.PuntReturnsAllowed, efficiency);
    Scale(l.PuntTouchbacks, efficiency);
    Scale(l.PuntsInside20, efficiency);
    Scale(l.PuntReturnYardsAllowed, efficiency);
  }
  if (l.ExtraPointAttempts != 0) {
    Scale(l.ExtraPointAttempts, volume);
    Scale(l.ExtraPointsMade, efficiency);
    // The two factors differ, so the made kicks can outgrow the attempts: 30 of 30 with volume
    // 1.02 and efficiency 1.08 scales to 33 of 31 and is cut back to 31.
    l.ExtraPointsMade = std::min(l.ExtraPointsMade, l.ExtraPointAttempts);
  }
  if (l.FieldGoalAttempts != 0) {
    Scale(l.FieldGoalAttempts, volume);
    Scale(l.FieldGoalsMade, efficiency);
    l.FieldGoalsMade = std::min(l.FieldGoalsMade, l.FieldGoalAttempts);
    if (l.FieldGoalLong > 20) {
      double longest = l.FieldGoalLong + dice.Uniform() * 5;
      longest -= dice.Uniform() * 5;
      l.FieldGoalLong = Saturated<uint8_t>(RoundHalfEven(longest));
    }
  }
  // Fumbles are divided by the volume, so they fall as a player grows: 8 / 1.25 = 6.4, plus 0.5,
  // gives 7.
  if (l.Fumbles != 0) l.Fumbles = Saturated<uint8_t>(RoundHalfEven(l.Fumbles / volume + 0.5));

  VaryPassLong(l.PassLong, dice);
  VaryOtherLong(l.RushLong, dice);
  VaryOtherLong(l.ReceivingLong, dice);
  VaryOtherLong(l.KickReturnLong, dice);
  VaryOtherLong(l.PuntReturnLong, dice);
  VaryOtherLong(l.PuntLong, dice);
  Vary(l.Fumbles, 6, dice);
  // Runs after the longs have been varied, because a vanished touchdown replaces the long with
  // 31..60 yards.
  VaryReturnTouchdowns(l.KickReturnTouchdowns, l.KickReturnLong, dice);
  VaryReturnTouchdowns(l.PuntReturnTouchdowns, l.PuntReturnLong, dice);
  VaryReturnTouchdowns(l.InterceptionTouchdowns, l.InterceptionLong, dice);
  // The yards per interception stay as scaled; the count varies.
  const double perInterception = l.InterceptionYards / (l.Interceptions + 1.0);
  Vary(l.Interceptions, 5, dice);
  l.InterceptionYards = Saturated<int16_t>(RoundHalfEven(perInterception * l.Interceptions));
  // Touchdowns and interceptions are drawn independently, so three touchdowns could meet a single
  // interception without this cap.
  l.InterceptionTouchdowns = std::min(l.InterceptionTouchdowns, l.Interceptions);
}

AdvancementResult AdvanceProjectionYear(Session& session) {
  // The step below writes this same year into slot 1, which is how a second run is recognised
  // before players age twice.
  if (session.slots.SlotTeams[kSlot].SeasonYear == kProjectionYear) {
    session.messages->Show(kAlreadyProjectedMessage, kAlreadyProjectedMessage);
    return AdvancementResult::AlreadyAdvanced;
  }
  // Declared outside the step so that the trend passes from one team's last player to the next
  // team's first; the step holds it by reference.
  double previousTrend = 0;
  RunLeagueSteps(session, TeamSteps(
                              session, true,
                              [&previousTrend](Session& s, int) {
                                s.slots.SlotTeams[kSlot].SeasonYear = kProjectionYear;
                                for (size_t p = 1; p <= kRosterPlayers; ++p)
                                  AdvancePlayer(s.slots.SlotPlayers[kSlot][p],
                                                s.slots.SlotStats[kRealStats][kSlot][p], previousTrend,
                                                *s.dice);
                              },
                              kProjectedTeams));
  return AdvancementResult::Advanced;
}

}  // namespace huddle
