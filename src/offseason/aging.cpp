/*
 * Moves the league's saved teams on by one season, replacing each player's ratings and real
 * statistics with figures drawn from the old ones. AgePlayer fixes the order: games and career
 * trend come first, because the later steps scale by the games and lean on the trend, both held in
 * the shared AgingYear. The offensive steps mostly take an average from the old line, draw a new
 * count, and multiply the two, so old values must be read before they are overwritten in place.
 * The steps draw from the dice in sequence, so adding, dropping or reordering a roll changes what
 * every later step receives.
 */
#include "offseason/aging.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "league/league_list.h"
#include "league/team_load.h"

namespace huddle {

namespace {

// Each team is loaded, aged and saved in this one slot before the next team takes it.
constexpr int kSlot = 1;

// A real stored into a whole-number field: rounded half to even, and kept inside the field's
// range (a freak figure saturates instead of wrapping round).
template <class T>
void Store(T& field, double value) {
  // The first clamp bounds the figure before it is rounded, the second fits it to the field. In an
  // int16_t field 40000 becomes 32767, and 2.5 becomes 2.
  const int64_t v = RoundHalfEven(std::clamp(value, -2e9, 2e9));
  field =
      static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// A zero denominator gives 0, so no infinity or NaN gets into the later sums.
double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}

bool IsBlocker(std::string_view position) {
  return IsOneOf(position, {"C", "G", "T", "C-G", "C-T", "OL", "G-T"});
}

// Kick and punt returns share the rule; `jitter` and `trendStep` tell them apart, with the bands.
struct ReturnRule {
  // The callers fill this struct by position, so the order of the fields must match the lists in
  // AgeKickReturns and AgePuntReturns.
  double jitter;
  double trendStep;
  double topAbove;  // n above this: n = R(topDraw) + topBase
  int topDraw;
  int topBase;
  double wobbleFrom, wobbleTo;
  int wobble;
};

}  // namespace

int AgingYear::R(int n) {
  return dice.RollDice(n);
}
double AgingYear::U() {
  return dice.Uniform();
}
bool AgingYear::OneIn(int n) {
  return R(n) == 1;
}
// Adds one roll and takes off another, so the middle stays put and the change is at most n - 1: 20
// with n = 5 ends between 16 and 24. Two statements fix which roll is added. Small inputs can come
// out negative.
double AgingYear::Wobble(double x, int n) {
  x += R(n);
  return x - R(n);
}
// Moves x by less than `spread` either way, and once in `again` times does so again: 4.0 with a
// spread of 1 stays between 3 and 5, or between 2 and 6 after the second move.
double AgingYear::Jitter(double x, double spread, int again) {
  x = x + spread * U() - spread * U();
  if (OneIn(again)) x = x - spread * U() + spread * U();
  return x;
}
// Brings a season total to the new number of games: 200 over 16 games becomes 100 over 8.
// AgeAndGames must have set both numbers, and it keeps the divisor at 8 or more.
double AgingYear::Scaled(double x) const {
  return x * games / oldGames;
}
double AgingYear::Trend(double x) {
  return TrendAdjusted(x, trend, dice);
}
double AgingYear::RateTrend(double x, double step) {
  if (trend == CareerTrend::Worse) return x - U() * step;
  if (trend == CareerTrend::Better) return x + U() * step;
  return x;
}
// From `b` upward x passes unchanged. Below it x is wobbled and dropped to 0 one time in four; the
// result may be negative, so callers floor it before storing.
double AgingYear::SmallCount(double x, double b) {
  if (x >= b) return x;
  x = Wobble(x, 5);
  return OneIn(4) ? 0 : x;
}
// The old size counts only for passing `b`; the result is a fresh roll.
double AgingYear::TinyCount(double x, double b, int n) {
  return x > b ? R(n) : 0;
}
// Worked cases: 12 ends between 8 and 16, 7 between 5 and 9, and 3 becomes a new roll of 1 to 5.
double AgingYear::DefenceBands(double x, double tinyAbove) {
  if (x > 10) return Wobble(x, 5);
  if (x > 5) return Wobble(x, 3);
  return TinyCount(x, tinyAbove, 5);
}

void AgeAndGames(AgingYear& y, PlayerRecord& p, StatLine& s) {
  int age = p.Age + 1;
  // An unset age of 0 becomes 1 and then 22, while a player of 19 turns 20 and keeps that.
  if (age < 20) age = 22;
  Store(p.Age, age);
  age = p.Age;

  double d = p.Durability;
  // Both rolls are taken before the test, so the second is used up even when the first comparison
  // decides. Ages 26 to 31 miss both limits and always take the wobble.
  const int young = y.R(3);
  const int old = y.R(3);
  if (age < 23 + young || age > 30 + old)
    d += 1;
  else
    d = y.Wobble(d, 2);
  d = std::clamp(d, 1.0, 5.0);
  // The new durability is kept on the record one time in three, but this season's games follow it
  // either way.
  if (y.OneIn(3)) Store(p.Durability, d);
  const int five = y.R(5);
  const int forty = y.R(40);
  // Comes after the store, so this drop to 1 or 2 shortens the coming season without touching the
  // recorded durability.
  if (forty == 1 && d < five) d = y.R(2);

  double g = 16;
  // By now d is between 1 and 5. The lower grades give 14 to 16 games for 4, 11 to 13 for 3, 9 to
  // 11 for 2, and 6 to 8 for 1.
  switch (static_cast<int>(d)) {
    case 5:
      g = 16;
      break;
    case 4:
      g = 13 + y.R(3);
      break;
    case 3:
      g = 10 + y.R(3);
      break;
    case 2:
      g = 8 + y.R(3);
      break;
    default:
      g = 5 + y.R(3);
      break;
  }
  // Read before the new games overwrite the field. The floor of 8 limits the growth in Scaled: a
  // man with 2 old games and 16 new ones is doubled, not multiplied by eight.
  y.oldGames = std::max<double>(s.Games, 8);
  Store(s.Games, g);
  y.games = s.Games;
}

CareerTrend DrawTrend(AgingYear& y, int age) {
  // One roll in seven is better and one is worse whatever the age. Two more go by age: up to 25
  // always better, from 35 always worse, and between them the extra rolls decide. The other three
  // give no trend.
  switch (y.R(7)) {
    case 1:
      return CareerTrend::Better;
    case 2:
      return CareerTrend::Worse;
    case 6:
    case 7:
      if (age < 25 + y.R(6)) return CareerTrend::Better;
      if (age > 28 + y.R(6)) return CareerTrend::Worse;
      return CareerTrend::None;
    default:
      return CareerTrend::None;
  }
}

void AgeRushing(AgingYear& y, StatLine& s) {
  const double oldAttempts = s.RushAttempts;
  if (oldAttempts < 1) return;
  double avg = y.Jitter(s.RushYards / oldAttempts, 1, 10);
  // With 1 or 2 old attempts the average says little, so it is often replaced by any figure below
  // 10.
  if (oldAttempts < y.R(3)) avg = 10 * y.U();
  avg = y.RateTrend(avg, 0.5);

  const bool back = y.position == "RB";
  double a = y.Trend(y.Scaled(oldAttempts));
  // The roll stands before `back` in the condition, so players at other positions use it up too.
  // Swapping the operands would shift all later draws.
  if (y.trend == CareerTrend::Better && a < y.R(100) && back) a += y.R(100);
  if (a < y.R(30) && back) a = y.R(75);
  // The bands have whole-number ends but `a` can be fractional: 49.5 fits none of them and reaches
  // SmallCount, which returns it unchanged because it is over 10.
  if (a > 300)
    a = y.R(100) + 300;
  else if (a >= 50 && a <= 299)
    a = y.Wobble(a, 75);
  else if (a >= 10 && a <= 49)
    a = y.Wobble(a, 20);
  else
    a = y.SmallCount(a, 10);
  const int fifty = y.R(50);
  if (avg < 3.5 && a > 50 && fifty < 50) avg = 3 + y.U();

  Store(s.RushAttempts, std::max(a, 0.0));
  // Multiplies by the stored attempts, already rounded and clamped, so yards and attempts agree.
  Store(s.RushYards, VbInt(avg * s.RushAttempts));
  Store(s.RushLong, LongRule(s.RushLong, 20, y.trend, y.dice));
  Store(s.RushTouchdowns, TouchdownRule(s.RushAttempts, avg, 101, y.dice));
}

void AgeReceiving(AgingYear& y, StatLine& s) {
  const double oldCatches = s.Receptions;
  if (oldCatches == 0) return;
  double avg = y.Jitter(s.ReceivingYards / oldCatches, 1.5, 10);
  if (oldCatches < y.R(3)) avg = 5 + 10 * y.U();
  avg = y.RateTrend(avg, 2);

  const bool receiver = y.position == "WR";
  double r = y.Scaled(oldCatches);
  if (y.trend == CareerTrend::Better) {
    r = y.Trend(r);
    if (r < y.R(20) && receiver) r = y.R(60);
  } else if (y.trend == CareerTrend::None) {
    if (r < y.R(20) && receiver) r = y.R(30);
  } else {
    r = y.Trend(r);
  }
  // A second lift for wide receivers whatever their trend, applied to the result of the branch
  // above; a low figure is replaced by a roll of up to 30.
  if (r < y.R(10) && receiver) r = y.R(30);
  // From 80 up the old size is dropped and the count lands between 81 and 110.
  if (r >= 80)
    r = y.R(30) + 80;
  else if (r >= 30 && r <= 79)
    r = y.Wobble(r, 20);
  else if (r >= 10 && r <= 29)
    r = y.Wobble(r, 10);
  else
    r = y.SmallCount(r, 10);

  Store(s.Receptions, std::max(r, 0.0));
  Store(s.ReceivingYards, VbInt(avg * s.Receptions));
  Store(s.ReceivingLong, LongRule(s.ReceivingLong, 10, y.trend, y.dice));
  Store(s.ReceivingTouchdowns, TouchdownRule(s.Receptions, avg, 81, y.dice));
}

void AgePassing(AgingYear& y, StatLine& s) {
  const double oldAttempts = s.PassAttempts;
  const double oldCompletions = s.Completions;
  // Taken before the early return, which is harmless because Ratio copes with zero attempts.
  double p = Ratio(oldCompletions, oldAttempts);
  if (oldCompletions < 1) return;

  double q = y.Jitter(s.PassYards / oldCompletions, 2, 10);
  q = y.RateTrend(q, 2);
  // A low average is replaced by 10 to 12 yards a completion.
  if (q < 9) q = 10 + 2 * y.U();

  const bool passer = y.position == "QB";
  double a = y.Scaled(oldAttempts);
  if (y.trend == CareerTrend::None) {
    if (a < y.R(50) && passer) a = y.R(200);
  } else {
    a = y.Trend(a);
    if (y.trend == CareerTrend::Better && a < y.R(100) && passer) a += y.R(100);
  }
  if (a >= 300) {
    a = y.Wobble(a, 100);
    // The wobble can carry a starter far up, so anything over 350 is redrawn between 351 and 380.
    if (a > 350) a = y.R(30) + 350;
  } else if (a >= 100 && a <= 299) {
    a = y.Wobble(a, 50);
  } else if (a >= 30 && a <= 99) {
    a = y.Wobble(a, 20);
  } else {
    a = y.SmallCount(a, 30);
  }
  Store(s.PassAttempts, std::max(a, 0.0));
  // Read back after the store, so the rates below multiply the attempts that are really on the
  // line.
  const double attempts = s.PassAttempts;

  p = p + 0.04 * y.U() - 0.04 * y.U();
  // Fewer than 10 old completions may be too few for a rate, and the fewer there are the likelier
  // a fresh one is drawn.
  if (oldCompletions < y.R(10)) p = y.U();
  p = y.RateTrend(p, 0.02);
  // With more than 100 attempts a rate above 0.6 is redrawn between 0.60 and 0.69.
  if (p > 0.6 && attempts > 100) p = 0.6 + 0.05 * y.U() + 0.04 * y.U();
  // A rate pushed past one by the jitter never completes more passes than were thrown.
  Store(s.Completions, std::min<double>(VbInt(p * attempts), attempts));
  Store(s.PassYards, VbInt(q * s.Completions));

  // Each rate over the new attempts is 0 when the new season has none.
  double i = Ratio(s.PassInterceptions, attempts);
  i = i + 0.01 * y.U() - 0.01 * y.U();
  if (s.PassInterceptions < y.R(10)) i = y.U() / 6;
  if (y.trend == CareerTrend::Worse) i -= 0.01 * y.U();
  if (y.trend == CareerTrend::Better) i += 0.01 * y.U();
  i = std::max(i, 0.0);
  double interceptions = VbInt(i * attempts);
  // The replaced rate can reach a sixth, which over 380 attempts would be about 63, so totals
  // above 15 are redrawn between 11 and 20.
  if (interceptions > 15) interceptions = y.R(10) + 10;
  Store(s.PassInterceptions, interceptions);

  double t = Ratio(s.PassTouchdowns, attempts);
  t = t + 0.03 * y.U() - 0.03 * y.U();
  if (s.PassTouchdowns < y.R(10)) t = y.U() / 12;
  t = std::max(y.RateTrend(t, 0.02), 0.0);
  Store(s.PassTouchdowns, VbInt(t * attempts));

  double k = Ratio(s.TimesSacked, attempts);
  k = k + 0.03 * y.U() - 0.03 * y.U();
  if (s.TimesSacked < y.R(10)) k = y.U() / 10;
  k = std::max(y.RateTrend(k, 0.02), 0.0);
  double sacked = VbInt(k * attempts);
  // Totals above 70 are redrawn between 51 and 80.
  if (sacked > 70) sacked = y.R(30) + 50;
  Store(s.TimesSacked, sacked);
}

// The return touchdowns from the old ones `x`; then the long of every returner follows them.
double ReturnTouchdowns(AgingYear& y, double x, double n, double k, double& returnLong) {
  // A returner without touchdowns stays at none. For the others the rolls are taken into variables
  // first, so each is used whatever the test says. The later tests win: a count just set to 0 can
  // still become 2 or 3 when average and returns are high enough.
  if (x != 0) {
    if (y.OneIn(5)) x = 0;
    const int slow = y.R(10);
    const int coin = y.R(2);
    if (k < slow + 15 && coin == 1) x = 0;
    const int few = y.R(2);
    if (n < 10 && few == 1) x = 0;
    const int fast = y.R(15);
    const int lucky = y.R(10);
    if (k > fast + 20 && lucky == 1 && n > 25) x = 2;
    const int faster = y.R(15);
    const int luckier = y.R(10);
    if (k > faster + 25 && luckier == 1 && n > 35) x = 3;
  }
  // Keeps the long in step with the touchdowns: none shortens a long above 70 by up to 30, and at
  // least one sets it between 91 and 105.
  if (returnLong > 70 && x == 0) returnLong -= y.R(30);
  if (x >= 1) returnLong = 90 + y.R(15);
  return x;
}

namespace {

template <class Count, class Yards, class TD>
void Returns(AgingYear& y, const ReturnRule& rule, Count& count, Yards& yards, int16_t& returnLong,
             TD& touchdowns) {
  // Both callers return early without returns, so this is not zero when it divides. Being a
  // double, it also keeps the fraction of the average.
  const double old = count;
  double k = y.Jitter(yards / old, rule.jitter, 5);
  if (old < y.R(3)) k = 10 * y.U();
  k = y.RateTrend(k, rule.trendStep);

  double n = y.Trend(y.Scaled(old));
  if (n > rule.topAbove)
    n = y.R(rule.topDraw) + rule.topBase;
  else if (n >= rule.wobbleFrom && n <= rule.wobbleTo)
    n = y.Wobble(n, rule.wobble);
  else
    n = y.SmallCount(n, 20);
  Store(count, std::max(n, 0.0));
  Store(yards, VbInt(k * count));
  // Held in a double because ReturnTouchdowns changes it by reference; the field is written after
  // that call.
  double longest = LongRule(returnLong, 20, y.trend, y.dice);
  Store(touchdowns, ReturnTouchdowns(y, touchdowns, count, k, longest));
  Store(returnLong, longest);
}

}  // namespace

void AgeKickReturns(AgingYear& y, StatLine& s) {
  if (s.KickReturns == 0) return;
  // Read against ReturnRule: more than 50 returns are redrawn as 41 to 90, and 20 to 49 are
  // wobbled by 15.
  Returns(y, {5, 7, 50, 50, 40, 20, 49, 15}, s.KickReturns, s.KickReturnYards, s.KickReturnLong,
          s.KickReturnTouchdowns);
}

void AgePuntReturns(AgingYear& y, StatLine& s) {
  if (s.PuntReturns < 1) return;
  Returns(y, {3, 3, 35, 30, 30, 20, 34, 10}, s.PuntReturns, s.PuntReturnYards, s.PuntReturnLong,
          s.PuntReturnTouchdowns);
  // The product of three uniform draws averages an eighth, so 40 returns give a roll limit of
  // about 5.
  Store(s.FairCatches, y.R(RoundHalfEven(s.PuntReturns * y.U() * y.U() * y.U())));
}

void AgePunting(AgingYear& y, StatLine& s) {
  // Punts returned without punts leave the punting figures as they are.
  if (s.PuntReturnsAllowed == 0 || s.Punts == 0) return;
  const double punts = s.Punts;
  // This share and the yards per return are taken now because the fields behind them are
  // overwritten below.
  const double share = s.PuntReturnsAllowed / punts;
  const double allowed = static_cast<double>(s.PuntReturnYardsAllowed) / s.PuntReturnsAllowed;

  double g = s.PuntYards / punts;
  g = g + 5 * y.U() - 5 * y.U();
  if (y.OneIn(5)) g = g - 3 * y.U() + 3 * y.U();
  if (punts < y.R(3)) g = 20 + 30 * y.U();
  if (y.trend == CareerTrend::Worse) g -= 2 * y.U();
  if (y.trend == CareerTrend::Better) g += 2 * y.U();

  double m = 0;
  if (punts >= 20)
    m = y.Wobble(punts, 15);
  else if (punts >= 5)
    m = y.R(20);
  Store(s.PuntYards, VbInt(g * punts));

  const int once = y.R(10);
  // The rarer roll comes second, so its 1 to 3 replaces the single block when both succeed.
  if (m > 3 && once == 1) s.PuntsBlocked = 1;
  const int rare = y.R(30);
  if (m > 3 && rare == 1) Store(s.PuntsBlocked, y.R(3));

  Store(s.PuntTouchbacks, y.R(RoundHalfEven(punts * y.U() * y.U() * y.U())));
  Store(s.PuntsInside20, y.R(RoundHalfEven(s.PuntsInside20 * y.U() * y.U() * y.U())));
  Store(s.PuntReturnsAllowed, VbInt(share * punts));
  const double perReturn = allowed + 3 * y.U() - 3 * y.U();
  Store(s.PuntReturnYardsAllowed, VbInt(perReturn * s.PuntReturnsAllowed));
  double longest = y.Wobble(s.PuntLong, 10);
  if (longest > 99) longest = 99;
  Store(s.PuntLong, longest);
}

void AgeBlockingRatings(AgingYear& y, PlayerRecord& p) {
  // Both ratings are merged into one and stored alike: 7 and 8 give 7.5, which is stored as 8 if
  // nothing else moves it.
  double b = (p.BaseRunBlock + p.BasePassBlock) / 2.0;
  if (y.OneIn(10)) b = y.Wobble(b, 2);
  if (y.trend == CareerTrend::Worse) {
    b -= y.R(2);
    if (y.OneIn(10)) b -= y.R(3);
  } else if (y.trend == CareerTrend::Better) {
    b += y.R(2);
    if (y.OneIn(10)) b += y.R(3);
  }
  // Ratings above 6 need at least 11 games this season.
  if (b > 6 && y.games < 11) b = 6;
  b = std::clamp(b, 3.0, 10.0);
  Store(p.BaseRunBlock, b);
  Store(p.BasePassBlock, b);
  if (!y.OneIn(5)) return;
  const int stored = p.BaseRunBlock;
  // The ratings are set one point apart only from 4 to 9, so a step either way stays within 3 to
  // 10.
  if (stored <= 3 || stored >= 10) return;
  switch (y.R(4)) {
    case 1:
      --p.BaseRunBlock;
      break;
    case 2:
      --p.BasePassBlock;
      break;
    case 3:
      ++p.BaseRunBlock;
      break;
    default:
      ++p.BasePassBlock;
      break;
  }
}

// A count of 0 stays 0, so no player gains a kind of defensive play he did not have. The others
// are scaled, bent by the trend and banded.
void AgeDefensiveCounts(AgingYear& y, StatLine& s) {
  if (s.Sacks != 0) Store(s.Sacks, y.DefenceBands(y.Trend(y.Scaled(s.Sacks)), 0));
  if (s.Stuffs != 0) {
    double x = y.Trend(y.Scaled(s.Stuffs));
    if (x > 2) x = y.Wobble(x, 3);
    Store(s.Stuffs, y.DefenceBands(x, 0));
    // Based on the stored stuffs, at two yards each.
    Store(s.StuffYards, s.Stuffs * 2);
  }
  if (s.PassesDefended != 0) {
    double x = y.Scaled(s.PassesDefended);
    if (x > 2) x = y.Wobble(x, 3);
    Store(s.PassesDefended, y.DefenceBands(y.Trend(x), 0));
  }
  if (s.Hurries != 0) {
    double x = y.Scaled(s.Hurries);
    if (x > 2) x = y.Wobble(x, 3);
    // The limit of 1 sends a figure of 1 or less to 0, where the other counts keep anything above
    // 0.
    Store(s.Hurries, y.DefenceBands(y.Trend(x), 1));
  }
  if (s.Tackles != 0) {
    double x = y.Trend(y.Scaled(s.Tackles));
    if (x > 100)
      x = y.Wobble(x, 35);
    else if (x > 50)
      x = y.Wobble(x, 25);
    else if (x > 30)
      x = y.Wobble(x, 15);
    else if (x > 10)
      x = y.Wobble(x, 10);
    else
      x = y.TinyCount(x, 0, 5);
    Store(s.Tackles, x);
  }
}

void AgeInterceptions(AgingYear& y, StatLine& s) {
  if (s.Interceptions == 0) return;
  double c = static_cast<double>(s.InterceptionYards) / s.Interceptions;
  // The average is redrawn by size class, so it keeps its rough level but not its value; a long
  // one may come out anywhere up to 41.
  if (c > y.R(15) + 5)
    c = y.R(40) + y.U();
  else if (c > 5)
    c = y.R(20) + y.U();
  else
    c = y.R(5);
  const int low = y.R(2);
  const int once = y.R(10);
  if (c < low && once == 1) c = 0;
  if (y.OneIn(30)) c = y.R(75);

  double x = y.Trend(y.Scaled(s.Interceptions));
  if (x > 2) x = y.Wobble(x, 3);
  if (x > 5)
    x = y.Wobble(x, 4);
  else if (x > 3)
    x = y.Wobble(x, 2);
  else
    x = y.TinyCount(x, 0, 3);
  Store(s.Interceptions, x);
  Store(s.InterceptionYards, VbInt(c * s.Interceptions));
  // With an average of 10 this gives 21 to 40. Above 50 it is redrawn as 51 to 100, and the last
  // test holds it to the total yards, so that test must stay last.
  double longest = 2 * c + y.R(VbInt(2 * c));
  if (longest > 50) longest = y.R(50) + 50;
  if (longest > s.InterceptionYards) longest = s.InterceptionYards;
  Store(s.InterceptionLong, longest);
  // One touchdown for each full 50 yards: 120 yards give 2.
  Store(s.InterceptionTouchdowns, VbInt(s.InterceptionYards / 50.0));
}

void AgeDefensiveRatings(AgingYear& y, PlayerRecord& p, const StatLine& s) {
  const std::string_view position = RTrim(p.DefensePosition);
  if (position.empty()) return;
  // The three ratings are treated as one total, moved by chance and trend, then dealt out again by
  // position. A blank position, or one not named below, leaves the record as it is.
  double t = p.BaseRunDefense + p.BasePassRush + p.BasePassDefense;
  const int nudge = y.R(10);
  if (nudge == 1) t += 1;
  if (nudge == 2) t -= 1;
  if (y.trend != CareerTrend::None) {
    const double sign = y.trend == CareerTrend::Better ? 1 : -1;
    t += sign;
    if (y.OneIn(10)) t += sign;
    if (y.OneIn(50)) t += sign * y.R(2);
  }
  t = std::clamp(t, 3.0, 10.0);
  if (t > 6 && y.games < 10) t = 6;

  auto passRush = [&] {
    // A third of the sacks, rounded: 7 sacks give 2 and 8 give 3. The lowest total allows at most
    // 2.
    int rush = VbInt(s.Sacks / 3.0 + 0.5);
    if (t == 3 && rush > 2) rush = 2;
    return rush;
  };
  if (IsOneOf(position, {"DE", "DL"})) {
    const int rush = passRush();
    // Raising the total to the rush keeps the run part from going negative: a total of 5 with 18
    // sacks has rush 6, so the total becomes 6 and the run part 0.
    t = std::max<double>(t, rush);
    p.BasePassDefense = 0;
    Store(p.BasePassRush, rush);
    Store(p.BaseRunDefense, t - rush);
  } else if (IsOneOf(position, {"OLB", "ILB", "LB", "DE-LB"})) {
    // Linebackers split three ways: a total of 9 with cover 2 and rush 3 leaves 4 for the run.
    int cover = 0;
    if (t > 8)
      cover = y.R(3);
    else if (t <= 4)
      cover = 1;
    else
      cover = y.R(2);
    const int rush = passRush();
    t = std::max<double>(t, rush + cover);
    Store(p.BasePassDefense, cover);
    Store(p.BasePassRush, rush);
    Store(p.BaseRunDefense, t - rush - cover);
  } else if (IsOneOf(position, {"CB", "DB"})) {
    p.BaseRunDefense = 0;
    p.BasePassRush = 0;
    Store(p.BasePassDefense, t);
  } else if (position == "S") {
    p.BaseRunDefense = 1;
    p.BasePassRush = 0;
    Store(p.BasePassDefense, t - 1);
  }
}

double TrendAdjusted(double x, CareerTrend trend, Dice& dice) {
  // No trend returns before any draw. Otherwise half of x is fixed and the other half is
  // stretched: 100 ends between 87.5 and 125 when better, and between 75 and 112.5 when worse.
  if (trend == CareerTrend::None) return x;
  const double u1 = dice.Uniform();
  const double u2 = dice.Uniform();
  if (trend == CareerTrend::Better) return x / 2 + (x / 2) * (1 + u1 / 2) * (1 - u2 / 4);
  return x / 2 + (x / 2) * (1 + u1 / 4) * (1 - u2 / 2);
}

double LongRule(double v, int k, CareerTrend trend, Dice& dice) {
  // Made for its dice helpers; the trend comes from the parameter, and games are not used here.
  AgingYear y{dice};
  double longest = 0;
  if (v > 50)
    longest = y.R(25) + y.R(25) + 49;
  else if (v > 30)
    longest = y.Wobble(v, 20);
  else if (v > 10)
    longest = y.Wobble(v, 10);
  else
    longest = y.Wobble(v, 5);
  if (trend == CareerTrend::Better && y.OneIn(3)) longest += y.R(k);
  if (trend == CareerTrend::Worse && y.OneIn(3)) longest -= y.R(10);
  if (longest < 0) longest = 0;
  // Runs last, so the result lies between 0 and 99: a long above 80 is redrawn as 80 to 99.
  if (longest > 80) longest = 79 + y.R(20);
  return longest;
}

double TouchdownRule(double c, double a, double limit, Dice& dice) {
  AgingYear y{dice};
  // The product is the yards, and each hundred raises the roll limit by one: 200 carries at 4.5
  // give a roll of up to 9.
  double x = y.R(VbInt(c * a / 100));
  if (c < limit) {
    if (c > 50)
      x = y.Wobble(x, 4);
    else if (c > 10)
      x = y.Wobble(x, 2);
  } else {
    x = y.Wobble(x, 5);
  }
  // Totals above 15 are redrawn around 10, between 1 and 19.
  if (x > 15) x = y.R(10) - y.R(10) + 10;
  if (x < 0) x = 0;
  return x;
}

void AgePlayer(PlayerRecord& player, StatLine& real, Dice& dice) {
  AgingYear y{dice};
  y.position = RTrim(player.OffensePosition);
  AgeAndGames(y, player, real);
  // Drawn after AgeAndGames, so it goes by the new age.
  y.trend = DrawTrend(y, player.Age);

  // The fumble rate of the old season, over every time he had the ball.
  const double touches =
      real.RushAttempts + real.Receptions + real.TimesSacked + real.PuntReturns + real.KickReturns + 1.0;
  // Taken before the steps below replace the counts. The extra 1 in the touches keeps a player who
  // never had the ball from dividing by zero.
  double fumbleRate = real.Fumbles / touches;

  AgeRushing(y, real);
  AgeReceiving(y, real);
  AgePassing(y, real);
  AgeKickReturns(y, real);
  AgePuntReturns(y, real);
  AgePunting(y, real);

  fumbleRate = fumbleRate + y.U() / 30 - y.U() / 30;
  fumbleRate = std::max(fumbleRate, 0.0);
  // Counted again from the new line, so fumbles follow the new workload: a rate of 0.02 over 300
  // touches gives 6.
  const double newTouches =
      real.RushAttempts + real.Receptions + real.TimesSacked + real.PuntReturns + real.KickReturns + 1.0;
  Store(real.Fumbles, VbInt(fumbleRate * newTouches));

  if (IsBlocker(y.position)) AgeBlockingRatings(y, player);
  AgeDefensiveCounts(y, real);
  AgeInterceptions(y, real);
  AgeDefensiveRatings(y, player, real);
}

void AgePlayers(Session& session) {
  LoadCityNames(session.setup.LeagueFolder, session.league);
  for (int team = 1; team <= kTeamLocations; ++team) {
    // A blank city name marks a number without a team, so nothing is loaded or saved for it.
    if (RTrim(session.league.CityNames[static_cast<size_t>(team)]).empty()) continue;
    const TeamTransfer transfer{team, kSlot, true};
    LoadTeam(session, transfer);
    TeamSlots& slots = session.slots;
    // Places are counted from 1, and player and statistics share the index.
    for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p)
      AgePlayer(slots.SlotPlayers[kSlot][p], slots.SlotStats[kRealStats][kSlot][p], *session.dice);
    slots.SlotCoaches[kSlot].CoachFlag = 0;
    Store(slots.SlotTeams[kSlot].SeasonYear, slots.SlotTeams[kSlot].SeasonYear + 1);
    // The same transfer writes the team back where it was read. Each run adds a season to the
    // saved files, so a second run ages everyone again.
    SaveTeam(session, transfer);
  }
}

}  // namespace huddle
