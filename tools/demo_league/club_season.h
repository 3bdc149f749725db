#pragma once

// A demo club's season: the totals a real club of the demo's season carried, and how the lines of
// a roster of rookies are brought to them.

#include <array>
#include <string_view>
#include <vector>

#include "common/dice.h"
#include "model/roster_file.h"
#include "model/tables.h"

namespace huddle::demo {

// The figures of one club's season, each a total over the club's players' real-life lines.
enum ClubFigure : size_t {
  kPassAttempts,
  kCompletions,
  kInterceptionsThrown,
  kTimesSacked,
  kPassYards,
  kRushAttempts,
  kRushYards,
  kFieldGoalAttempts,
  kFieldGoalsMade,
  kPunts,
  kPuntYards,
  kKickReturns,
  kKickReturnYards,
  kPuntReturns,
  kPuntReturnYards,
  kPuntReturnsAllowed,      // by the club's punters: the league's returns of their punts
  kPuntReturnYardsAllowed,
  kBasePassBlocking,      // the pass-blocking points of the base offence's eleven
  kDefenseInterceptions,  // by the starters in defensive slots 4..11
  kDefenseSacks,          // by the starting eleven
  kClubFigures
};

using ClubSeason = std::array<double, kClubFigures>;

// A club's season at the league norm of `season` (the era table's row): its passing, rushing,
// kicking and return rates and volumes, the interceptions per defence the pass formula holds a
// defence's interceptions against (the norm of the season, one more for a club of kind "D"), and
// as many sacks by the defence as the season's passers took. The era row gives no kicking or
// return volumes; these are a typical club's of the time. Its base offence blocks for the points
// the pass formula centres its sack share on. A club's punts are returned as the
// league returns punts: as often as its own returners return them, for the season's average.
ClubSeason NormSeason(const Tables& tables, int season, std::string_view teamKind);

// The norm with each figure's own strength drawn once: rates, averages and volumes each within
// about 10 % of the norm (the kicking and return volumes and the returns of the club's punts
// stay), so that clubs differ.
ClubSeason DrawSeason(const ClubSeason& norm, Dice& dice);

// Whole totals for a series of clubs: each club's total is its figure rounded so that the
// totals of the clubs so far add up to the rounded sum of their figures (a norm of 14.5 gives
// 14, 15, 14, 15, ...).
class SeasonRounder {
 public:
  std::array<int, kClubFigures> Next(const ClubSeason& season);

 private:
  ClubSeason sums_{};
};

// Whole numbers in proportion to `weights` that add up to `total` where the caps allow, none above
// its cap; the largest remainders take the units left by rounding down (the earlier on ties).
// Weights that are not positive get nothing.
std::vector<int> Apportion(const std::vector<double>& weights, int total, const std::vector<int>& caps);

// Brings the offence and the kickers of a roster to the season's totals. Each figure is shared
// among the players who carry it in proportion to their own lines (the starters keep the load),
// and every line stays whole: completions and interceptions within attempts, touchdowns within
// their plays, a long gain at least the average. Interceptions thrown and times sacked go by
// pass attempts: a rookie's few passes round his own down to none, which would leave the starter
// who throws the club's passes in its games above the club's rates.
void BringOffenceToSeason(Roster& roster, const std::array<int, kClubFigures>& totals);

// The club's kicker and punter kicked its whole season: whoever carries field goals or punts has
// played every one of its `seasonGames` games and is as durable as a player who did (a real
// roster's durability is five times his share of the season's games).
void SpecialistsPlayTheSeason(Roster& roster, int seasonGames);

// The pass blocking of the base offence's linemen brought to the club's points: with `others` the
// points of the rest of the eleven, each step raises the weakest lineman by one (lowers the
// strongest, when above), the first on ties, within 3..10, until the eleven reach `target` or no
// lineman can move. Returns the linemen's new ratings in their order.
std::vector<int> LinePassBlocking(std::vector<int> linemen, int others, int target);

// A club whose rookies brought no kick returns (or no punt returns) at all has them carried by the
// returners its lineups name, alike; `lines` holds every player of the club (entries 1..
// kRosterPlayers, nullptr for none). A club with returns already is left as it is.
void BringReturnsToSeason(std::array<StatLine*, kRosterPlayers + 1>& lines, const std::vector<int>& kickReturners,
                          int puntReturner, const std::array<int, kClubFigures>& totals);

// Brings the defenders' interceptions and sacks to the season: the players in `interceptors`
// (slots 4..11 of the base defence) share the interceptions total, those in `rushers` (the base
// defence's eleven) the sacks total, in proportion to their own; every other defender's count
// changes by the same factor as theirs. Indexes are roster entries 1..kRosterPlayers.
void BringDefenceToSeason(std::array<StatLine*, kRosterPlayers + 1>& lines, const std::vector<int>& interceptors,
                          const std::vector<int>& rushers, const std::array<int, kClubFigures>& totals);

}  // namespace huddle::demo
