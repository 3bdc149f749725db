#pragma once

// A year of every career: each rostered player grows a year older, his durability drifts, a trend
// (better, worse or like last year) is drawn, and his real-life season line is written anew from
// the old one, the games his durability allows, the trend and fresh draws. Blocking and defensive
// rating bytes are redrawn from position and trend. The result keeps the scale of each old line
// (rates carry over with jitter, counts follow the games) rather than projecting it.
//
// Draws follow the rules' written order. In a test of several conditions joined by "and" every
// draw named in it is made, whatever the earlier conditions found; a draw that belongs to a branch
// (a trend's step, a replacement value) is made only on that branch.

#include <string_view>

#include "common/dice.h"
#include "common/session.h"
#include "model/player_records.h"

namespace huddle {

enum class CareerTrend { None, Better, Worse };

// The shared rules, each drawing from `dice`.
// A count under a trend: better x/2 + (x/2)(1 + U1/2)(1 - U2/4), worse x/2 + (x/2)(1 + U1/4)(1 - U2/2),
// none x itself (no draw). On average better multiplies by 1.047 and worse by 0.922.
double TrendAdjusted(double x, CareerTrend trend, Dice& dice);
// A long gain redrawn from the old long `v`; a better year adds up to `k` one time in 3.
double LongRule(double v, int k, CareerTrend trend, Dice& dice);
// Touchdowns from a count `c` at average `a` yards, wobbling more from `limit` on.
double TouchdownRule(double c, double a, double limit, Dice& dice);

// One place's year as each step reads it: the draws, the trend, the new games G and the old games
// G0 (at least 8), and the primary offensive position (trimmed).
struct AgingYear {
  explicit AgingYear(Dice& draws) : dice(draws) {}

  Dice& dice;
  CareerTrend trend = CareerTrend::None;
  double games = 0;
  double oldGames = 8;
  std::string_view position;

  int R(int n);
  double U();
  bool OneIn(int n);
  // Adds R(n), then subtracts another R(n).
  double Wobble(double x, int n);
  // x + spread x U - spread x U, and one time in `again` once more the other way round.
  double Jitter(double x, double spread, int again);
  // x x G / G0.
  double Scaled(double x) const;
  // TrendAdjusted under this year's trend.
  double Trend(double x);
  // A rate or average moved by up to `step` in the trend's direction.
  double RateTrend(double x, double step);
  // Below `b`: wobble 5, then one time in 4 nothing at all; from `b` on, x unchanged.
  double SmallCount(double x, double b);
  // Above `b` a fresh R(n), otherwise 0.
  double TinyCount(double x, double b, int n);
  // The bands most defensive counts share: above 10 wobble 5, above 5 wobble 3, else the
  // tiny-count rule above `tinyAbove` with 5.
  double DefenceBands(double x, double tinyAbove);
};

// The steps of one place, in the order AgePlayer runs them. Each reads the old figures of the
// line it changes and stores the new ones.
void AgeAndGames(AgingYear& y, PlayerRecord& player, StatLine& real);  // age, durability, G
CareerTrend DrawTrend(AgingYear& y, int age);
void AgeRushing(AgingYear& y, StatLine& real);
void AgeReceiving(AgingYear& y, StatLine& real);
void AgePassing(AgingYear& y, StatLine& real);
void AgeKickReturns(AgingYear& y, StatLine& real);
void AgePuntReturns(AgingYear& y, StatLine& real);
void AgePunting(AgingYear& y, StatLine& real);
void AgeBlockingRatings(AgingYear& y, PlayerRecord& player);
void AgeDefensiveCounts(AgingYear& y, StatLine& real);  // sacks, stuffs, deflections, hurries, tackles
void AgeInterceptions(AgingYear& y, StatLine& real);
void AgeDefensiveRatings(AgingYear& y, PlayerRecord& player, const StatLine& real);

// The return touchdowns from the old ones `x`, the new returns `n` and average `k`; then the
// returner's `returnLong` follows them (a long above 70 without a touchdown loses R(30), a
// touchdown makes it 90 + R(15)).
double ReturnTouchdowns(AgingYear& y, double x, double n, double k, double& returnLong);

// One roster place, occupied or not: the player record and his real-life line (statistics set
// 1) aged by a year.
void AgePlayer(PlayerRecord& player, StatLine& real, Dice& dice);

// Ages every place of every club, then clears the first byte of each club's coach record, moves
// its season year on by one and saves the club.
void AgePlayers(Session& session);

}  // namespace huddle
