/*
 * Works out a club's season totals and reshapes its players' stat lines until they add up to them.
 * The totals start as fractions in a ClubSeason, which NormSeason fills from the era's rates and
 * DrawSeason varies; SeasonRounder turns them into the whole numbers that the three Bring
 * functions take. Those functions split each total over players through Apportion, in proportion
 * to what each man already has and within the limits of his fields. Order matters throughout:
 * counts are shared before the figures that are capped or weighted by them, and touchdowns, yards
 * or longs that depend on a count are adjusted last, against a copy of the old lines.
 */
#include "demo_league/club_season.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/rounding.h"

namespace huddle::demo {

namespace {

// A typical club's kicking and return volumes per season of the demo's time (the era row holds
// their rates only).
constexpr double kSeasonFieldGoalTries = 27;
constexpr double kSeasonPunts = 80;
constexpr double kSeasonKickReturns = 65;
constexpr double kSeasonPuntReturns = 38;

// The pass-blocking points on the field that the pass formula's sack share is centred on (37.5),
// in the whole points a formation carries: at least the centre.
constexpr double kPassBlockingNorm = 38;
// A lineman's pass blocking, as the team load holds it.
constexpr int kLowestBlock = 3;
constexpr int kHighestBlock = 10;

// The interceptions per defence the pass formula sets a defence's starters against.
double InterceptionNorm(int season, std::string_view teamKind) {
  double n = 14;
  // These two seasons are tested first because the ranges below would otherwise claim them, 1982
  // at 18 and 1987 at 16. A season after 1991 that no branch names keeps the 14.
  if (season == 1982 || season == 1987) {
    n = 12.25;
  } else if (season <= 1944) {
    n = 16;
  } else if (season <= 1959) {
    n = 21;
  } else if (season <= 1966) {
    n = 20;
  } else if (season <= 1984) {
    n = 18;
  } else if (season <= 1991) {
    n = 16;
  } else if (season == 2006 || season == 2007) {
    n = 13.5;
  }
  // The kind adjusts the season's figure after it is chosen: an 18 becomes 19 for "D" and 10.8 for
  // "C". Other kinds leave it alone.
  if (teamKind == "D") n += 1;
  if (teamKind == "C") n *= 0.6;
  return n;
}

// Changes a count by a factor, held at the field's limit.
template <class T>
T ScaledCount(T value, double factor) {
  return Saturated<T>(RoundHalfEven(value * factor));
}

// The ratio by which a dependent figure follows its count. With nothing before there is no ratio
// to take, so 1.0 leaves the dependent figure as it was; callers then clamp or clear it where that
// would not fit the new count.
double Factor(int now, int before) {
  return before > 0 ? static_cast<double>(now) / before : 1.0;
}

// A long gain at least the line's average. A line whose long falls short of its average (a
// rookie back's or tight end's catches come without one) gets three times the average, at most
// 99: the engine reads a receiver's long as his reach, and a long of his average would hold
// every catch to it. A single play is its own long.
template <class T>
void LongAtLeastAverage(T& longest, int yards, int plays) {
  // Without plays or with no net gain there is no useful average, so the long already on the line
  // stays.
  if (plays <= 0 || yards <= 0) return;
  if (plays == 1) {
    longest = Saturated<T>(yards);
    return;
  }
  const double average = static_cast<double>(yards) / plays;
  if (longest < average) {
    // Three catches for 40 yards with no long average 13.3, so the long becomes max(14, 40) = 40.
    // The rounded-up average wins over the 99 when it is larger, which keeps the long from ever
    // falling below the average here.
    longest = Saturated<T>(std::max<int64_t>(static_cast<int64_t>(std::ceil(average)), std::min(99, RoundHalfEven(3 * average))));
  }
}

// The default fallback: all weights stay zero, so Apportion hands out nothing and Share writes to
// nobody.
double NoFallback(const StatLine&) {
  return 0;
}

// One figure of the roster: every player's value read by `get`, the new ones written by `set`.
// When no player carries the figure at all, `fallback` gives the weights (a club whose passers
// threw no interception shares them by pass attempts).
template <class Get, class Set>
void Share(Roster& roster, int total, const std::vector<int>& caps, Get get, Set set,
           double (*fallback)(const StatLine&) = NoFallback) {
  // Players are numbered from 1. Slot 0 keeps weight zero and so never takes part of a total.
  std::vector<double> weights(kRosterPlayers + 1, 0.0);
  double sum = 0;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    weights[static_cast<size_t>(p)] = get(roster.Players[static_cast<size_t>(p)].RealStats);
    // Negative figures, such as a back's lost yards, are left out of the sum, so one man's minus
    // cannot cancel another's plus and set off the fallback.
    sum += std::max(weights[static_cast<size_t>(p)], 0.0);
  }
  if (sum <= 0) {
    for (int p = 1; p <= kRosterPlayers; ++p) weights[static_cast<size_t>(p)] = fallback(roster.Players[static_cast<size_t>(p)].RealStats);
  }
  const std::vector<int> shares = Apportion(weights, total, caps);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    // Only players with a positive weight are written. A man whose weight is zero or negative
    // keeps his old value, while one whose weight is positive but whose cap is zero is written a
    // 0.
    if (weights[static_cast<size_t>(p)] > 0) set(roster.Players[static_cast<size_t>(p)].RealStats, shares[static_cast<size_t>(p)]);
  }
}

// Reads each player's limit from the roster as it stands at the call. A cap taken from another
// figure is therefore right only once that figure has been shared.
std::vector<int> Caps(const Roster& roster, int (*cap)(const StatLine&)) {
  std::vector<int> caps(kRosterPlayers + 1, 0);
  for (int p = 1; p <= kRosterPlayers; ++p) caps[static_cast<size_t>(p)] = cap(roster.Players[static_cast<size_t>(p)].RealStats);
  return caps;
}

// The largest values a uint8_t and an int16_t hold. Used as caps in Apportion they pass the excess
// on to other players, where saturating at the write alone would lose it from the club's total.
constexpr int kByteCap = 255;
constexpr int kWordCap = 32767;

}  // namespace

// Each total is a volume times its era rate, so the related figures agree with one another. The
// team kind affects only the defence's interceptions.
ClubSeason NormSeason(const Tables& tables, int season, std::string_view teamKind) {
  const double passes = tables.EraPassAttempts(1, season);
  // Completion, interception and sack rates come as percentages and are divided by 100; the field
  // goal rate below is multiplied as it is.
  const double completions = passes * tables.EraCompletionPct(1, season) / 100;
  const double rushes = tables.EraRushAttempts(1, season);
  ClubSeason s{};
  s[kPassAttempts] = passes;
  s[kCompletions] = completions;
  s[kInterceptionsThrown] = passes * tables.EraInterceptionPct(1, season) / 100;
  s[kTimesSacked] = passes * tables.EraSackRate(1, season) / 100;
  s[kPassYards] = completions * tables.EraYardsPerCompletion(1, season);
  s[kRushAttempts] = rushes;
  s[kRushYards] = rushes * tables.EraRushAverage(1, season);
  s[kFieldGoalAttempts] = kSeasonFieldGoalTries;
  s[kFieldGoalsMade] = kSeasonFieldGoalTries * tables.EraFieldGoalRate(1, season);
  s[kPunts] = kSeasonPunts;
  s[kPuntYards] = kSeasonPunts * tables.EraPuntAverage(1, season);
  s[kKickReturns] = kSeasonKickReturns;
  s[kKickReturnYards] = kSeasonKickReturns * tables.EraKickReturnAverage(1, season);
  s[kPuntReturns] = kSeasonPuntReturns;
  s[kPuntReturnYards] = kSeasonPuntReturns * tables.EraPuntReturnAverage(1, season);
  s[kBasePassBlocking] = kPassBlockingNorm;
  s[kPuntReturnsAllowed] = kSeasonPuntReturns;
  // The norm club gives up on punt returns just what it gains on them, as its defence also makes
  // as many sacks as its passers suffer.
  s[kPuntReturnYardsAllowed] = s[kPuntReturnYards];
  s[kDefenseInterceptions] = InterceptionNorm(season, teamKind);
  s[kDefenseSacks] = s[kTimesSacked];
  return s;
}

ClubSeason DrawSeason(const ClubSeason& norm, Dice& dice) {
  // For a Uniform between 0 and 1 the factor lies between 0.9 and 1.1: 0.5 gives 1.0 and 0.75
  // gives 1.05. The thirteen draws below happen in the order written, so moving, adding or
  // dropping one changes which factor each later figure gets from the same dice.
  auto draw = [&dice] { return 1 + 0.1 * (2 * dice.Uniform() - 1); };
  ClubSeason s = norm;
  // Volumes first, then the rates on them.
  const double passes = draw(), completionRate = draw(), interceptionRate = draw(), sackRate = draw();
  const double perCompletion = draw(), rushes = draw(), perCarry = draw(), fieldGoalRate = draw();
  const double punting = draw(), kickReturning = draw(), puntReturning = draw();
  const double interceptions = draw(), sacks = draw();
  // The passes factor is carried into everything that happens on a pass, so a club that throws
  // more also completes more and the rates move only by their own draws. Pass yards take three
  // factors and can thus range from about 0.73 to 1.33 of the norm.
  s[kPassAttempts] *= passes;
  s[kCompletions] *= passes * completionRate;
  s[kInterceptionsThrown] *= passes * interceptionRate;
  s[kTimesSacked] *= passes * sackRate;
  s[kPassYards] *= passes * completionRate * perCompletion;
  s[kRushAttempts] *= rushes;
  s[kRushYards] *= rushes * perCarry;
  // A good draw on a high era rate could give more field goals than tries; attempts are not
  // varied, so they serve as the ceiling.
  s[kFieldGoalsMade] = std::min(s[kFieldGoalsMade] * fieldGoalRate, s[kFieldGoalAttempts]);
  s[kPuntYards] *= punting;
  s[kKickReturnYards] *= kickReturning;
  s[kPuntReturnYards] *= puntReturning;
  s[kDefenseInterceptions] *= interceptions;
  s[kDefenseSacks] *= sacks;
  return s;
}

// Rounds the running sum instead of each season, so the whole totals never drift from the exact
// ones. A figure of 2.4 a season runs 2.4, 4.8, 7.2, which rounds to 2, 5, 7 and yields 2, 3, 2.
// The sums live in the object, so one rounder must see the seasons of a run in turn.
std::array<int, kClubFigures> SeasonRounder::Next(const ClubSeason& season) {
  std::array<int, kClubFigures> totals{};
  for (size_t f = 0; f < kClubFigures; ++f) {
    const int before = RoundHalfEven(sums_[f]);
    sums_[f] += season[f];
    totals[f] = RoundHalfEven(sums_[f]) - before;
  }
  return totals;
}

// Splits a whole total by weight, giving leftovers to the largest remainders. The shares add up to
// the total unless the caps of the players with weight cannot hold it, or nobody has weight.
// Weights and caps must be equally long; a negative total counts as zero.
std::vector<int> Apportion(const std::vector<double>& weights, int total, const std::vector<int>& caps) {
  const size_t n = weights.size();
  std::vector<int> shares(n, 0);
  std::vector<bool> open(n, false);
  for (size_t i = 0; i < n; ++i) open[i] = weights[i] > 0 && caps[i] > 0;
  int left = std::max(total, 0);
  // Players whose share reaches their cap take the cap; the rest is shared again without them.
  for (bool capped = true; capped;) {
    capped = false;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += open[i] ? weights[i] : 0;
    if (sum <= 0) return shares;
    for (size_t i = 0; i < n; ++i) {
      // Weights 6, 3, 1 with caps 5, 10, 10 and a total of 20: the first would get 12 and takes 5,
      // leaving 15. Within this pass the sum still includes him, so later shares come out too low
      // rather than too high; the next pass computes 11.25 for the second, who takes 10, and the
      // third ends with 5.
      if (open[i] && left * weights[i] / sum >= caps[i]) {
        shares[i] = caps[i];
        left -= caps[i];
        open[i] = false;
        capped = true;
      }
    }
  }
  double sum = 0;
  for (size_t i = 0; i < n; ++i) sum += open[i] ? weights[i] : 0;
  if (sum <= 0) return shares;
  std::vector<std::pair<double, size_t>> remainders;
  int given = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!open[i]) continue;
    const double exact = left * weights[i] / sum;
    // Every player still open has an exact share below his cap, so rounding down and adding at
    // most one cannot exceed it.
    shares[i] = static_cast<int>(std::floor(exact));
    given += shares[i];
    remainders.emplace_back(exact - shares[i], i);
  }
  // Weights 1, 1, 1 and a total of 10 give 3 each with one left over. The stable sort keeps equal
  // remainders in index order, so the first gets it and the result is the same on every run: 4, 3,
  // 3.
  std::stable_sort(remainders.begin(), remainders.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t k = 0; k < remainders.size() && given < left; ++k, ++given) ++shares[remainders[k].second];
  return shares;
}

void BringOffenceToSeason(Roster& roster, const std::array<int, kClubFigures>& t) {
  // The copy keeps the old counts, which the loop at the end needs as divisors after the shares
  // have overwritten them.
  const Roster before = roster;
  const std::vector<int> bytes(kRosterPlayers + 1, kByteCap), words(kRosterPlayers + 1, kWordCap);

  // Passing: attempts first, then what happens on them within them.
  Share(roster, t[kPassAttempts], words, [](const StatLine& l) { return l.PassAttempts; },
        [](StatLine& l, int v) { l.PassAttempts = Saturated<int16_t>(v); });
  // Capped by the attempts just shared, so no passer completes more than he throws. The
  // interceptions below are capped in turn by his incompletions.
  Share(roster, t[kCompletions], Caps(roster, [](const StatLine& l) { return static_cast<int>(l.PassAttempts); }),
        [](const StatLine& l) { return l.Completions; }, [](StatLine& l, int v) { l.Completions = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.PassAttempts); });
  // Interceptions and sacks by attempts (weights read the attempts just shared): every passer
  // throws at the club's rates.
  Share(roster, t[kInterceptionsThrown],
        Caps(roster, [](const StatLine& l) { return std::min(kByteCap, l.PassAttempts - l.Completions); }),
        [](const StatLine& l) { return static_cast<double>(l.PassAttempts); },
        [](StatLine& l, int v) { l.PassInterceptions = Saturated<uint8_t>(v); });
  Share(roster, t[kTimesSacked], bytes, [](const StatLine& l) { return static_cast<double>(l.PassAttempts); },
        [](StatLine& l, int v) { l.TimesSacked = Saturated<uint8_t>(v); });
  Share(roster, t[kPassYards], words, [](const StatLine& l) { return l.PassYards; },
        [](StatLine& l, int v) { l.PassYards = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.Completions); });

  // Catching: the club's receivers catch what its passers complete.
  Share(roster, t[kCompletions], bytes, [](const StatLine& l) { return l.Receptions; },
        [](StatLine& l, int v) { l.Receptions = Saturated<uint8_t>(v); });
  // Catches and receiving yards use the same totals as completions and pass yards, so the two
  // sides of the passing game match.
  Share(roster, t[kPassYards], words, [](const StatLine& l) { return l.ReceivingYards; },
        [](StatLine& l, int v) { l.ReceivingYards = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.Receptions); });

  Share(roster, t[kRushAttempts], words, [](const StatLine& l) { return l.RushAttempts; },
        [](StatLine& l, int v) { l.RushAttempts = Saturated<int16_t>(v); });
  Share(roster, t[kRushYards], words, [](const StatLine& l) { return l.RushYards; },
        [](StatLine& l, int v) { l.RushYards = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.RushAttempts); });

  Share(roster, t[kFieldGoalAttempts], bytes, [](const StatLine& l) { return l.FieldGoalAttempts; },
        [](StatLine& l, int v) { l.FieldGoalAttempts = Saturated<uint8_t>(v); });
  Share(roster, t[kFieldGoalsMade], Caps(roster, [](const StatLine& l) { return static_cast<int>(l.FieldGoalAttempts); }),
        [](const StatLine& l) { return l.FieldGoalsMade; },
        [](StatLine& l, int v) { l.FieldGoalsMade = Saturated<uint8_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.FieldGoalAttempts); });
  Share(roster, t[kPunts], bytes, [](const StatLine& l) { return l.Punts; },
        [](StatLine& l, int v) { l.Punts = Saturated<uint8_t>(v); });
  Share(roster, t[kPuntYards], words, [](const StatLine& l) { return l.PuntYards; },
        [](StatLine& l, int v) { l.PuntYards = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.Punts); });
  // The returns of his punts: the punter's own share of the league's, within his punts.
  Share(roster, t[kPuntReturnsAllowed], Caps(roster, [](const StatLine& l) { return static_cast<int>(l.Punts); }),
        [](const StatLine& l) { return l.Punts > 0 ? static_cast<double>(l.PuntReturnsAllowed) : 0.0; },
        [](StatLine& l, int v) { l.PuntReturnsAllowed = Saturated<uint8_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.Punts); });
  // Weighted by the men who punted, and if none of them has such yards, by the returns allowed
  // that were shared just before.
  Share(roster, t[kPuntReturnYardsAllowed], words,
        [](const StatLine& l) { return l.Punts > 0 ? static_cast<double>(l.PuntReturnYardsAllowed) : 0.0; },
        [](StatLine& l, int v) { l.PuntReturnYardsAllowed = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.PuntReturnsAllowed); });
  // Kick and punt returns stand in for each other: this fallback reads the punt returns not yet
  // shared, and the one for punt returns reads the kick returns set here. If nobody has either,
  // both stay empty, the case BringReturnsToSeason handles.
  Share(roster, t[kKickReturns], bytes, [](const StatLine& l) { return l.KickReturns; },
        [](StatLine& l, int v) { l.KickReturns = Saturated<uint8_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.PuntReturns); });
  Share(roster, t[kKickReturnYards], words, [](const StatLine& l) { return l.KickReturnYards; },
        [](StatLine& l, int v) { l.KickReturnYards = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.KickReturns); });
  Share(roster, t[kPuntReturns], words, [](const StatLine& l) { return l.PuntReturns; },
        [](StatLine& l, int v) { l.PuntReturns = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.KickReturns); });
  Share(roster, t[kPuntReturnYards], words, [](const StatLine& l) { return l.PuntReturnYards; },
        [](StatLine& l, int v) { l.PuntReturnYards = Saturated<int16_t>(v); },
        [](const StatLine& l) { return static_cast<double>(l.PuntReturns); });

  // What rides on those plays follows them, player by player.
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const StatLine& old = before.Players[static_cast<size_t>(p)].RealStats;
    StatLine& l = roster.Players[static_cast<size_t>(p)].RealStats;
    // 20 touchdowns on 200 completions become 15 on 150. The clamp matters when the old count was
    // zero, since Factor then leaves the touchdowns unchanged.
    l.PassTouchdowns = std::min<uint8_t>(ScaledCount(old.PassTouchdowns, Factor(l.Completions, old.Completions)),
                                         Saturated<uint8_t>(l.Completions));
    l.RushTouchdowns = std::min<uint8_t>(ScaledCount(old.RushTouchdowns, Factor(l.RushAttempts, old.RushAttempts)),
                                         Saturated<uint8_t>(l.RushAttempts));
    l.ReceivingTouchdowns = std::min<uint8_t>(
        ScaledCount(old.ReceivingTouchdowns, Factor(l.Receptions, old.Receptions)), l.Receptions);
    // Return touchdowns are not scaled, only held to the number of returns.
    l.KickReturnTouchdowns = std::min(l.KickReturnTouchdowns, l.KickReturns);
    l.PuntReturnTouchdowns = std::min<uint8_t>(l.PuntReturnTouchdowns, Saturated<uint8_t>(l.PuntReturns));
    l.FairCatches = ScaledCount(old.FairCatches, Factor(l.PuntReturns, old.PuntReturns));
    // The longs come last because they compare against yards and counts that must both be final.
    LongAtLeastAverage(l.PassLong, l.PassYards, l.Completions);
    LongAtLeastAverage(l.RushLong, l.RushYards, l.RushAttempts);
    LongAtLeastAverage(l.ReceivingLong, l.ReceivingYards, l.Receptions);
    LongAtLeastAverage(l.PuntLong, l.PuntYards, l.Punts);
    LongAtLeastAverage(l.KickReturnLong, l.KickReturnYards, l.KickReturns);
    LongAtLeastAverage(l.PuntReturnLong, l.PuntReturnYards, l.PuntReturns);
  }
}

void SpecialistsPlayTheSeason(Roster& roster, int seasonGames) {
  for (int p = 1; p <= kRosterPlayers; ++p) {
    PlayerRecords& player = roster.Players[static_cast<size_t>(p)];
    // Anyone with a single field goal try or punt counts, whatever else he plays, so this reads
    // the tries and punts as they stand at the call.
    if (player.RealStats.FieldGoalAttempts == 0 && player.RealStats.Punts == 0) continue;
    player.RealStats.Games = Saturated<uint8_t>(seasonGames);
    player.Player.Durability = 5;
  }
}

// Moves the line one point at a time until it and the others' points meet the target, raising the
// weakest or lowering the strongest. Linemen 5, 5, 6, 7, 7 with others at 3 make 33; for a target
// of 38 they all end at 7.
std::vector<int> LinePassBlocking(std::vector<int> linemen, int others, int target) {
  int points = others;
  for (int b : linemen) points += b;
  while (points != target) {
    const bool raise = points < target;
    int pick = -1;
    for (size_t k = 0; k < linemen.size(); ++k) {
      const int b = linemen[k];
      if (raise ? b >= kHighestBlock : b <= kLowestBlock) continue;
      // The strict comparison lets the first of several equals win, so the outcome depends only on
      // the order of the linemen.
      if (pick < 0 || (raise ? b < linemen[static_cast<size_t>(pick)] : b > linemen[static_cast<size_t>(pick)])) {
        pick = static_cast<int>(k);
      }
    }
    // Every lineman is at his limit, or there are none: the line is returned short of or above the
    // target instead of looping forever.
    if (pick < 0) break;
    linemen[static_cast<size_t>(pick)] += raise ? 1 : -1;
    points += raise ? 1 : -1;
  }
  return linemen;
}

void BringReturnsToSeason(std::array<StatLine*, kRosterPlayers + 1>& lines, const std::vector<int>& kickReturners,
                          int puntReturner, const std::array<int, kClubFigures>& t) {
  auto bring = [&lines](const std::vector<int>& returners, int returns, int yards, auto count, auto setCount,
                        auto setYards, auto setLong) {
    int carried = 0;
    for (int p = 1; p <= kRosterPlayers; ++p) carried += lines[static_cast<size_t>(p)] ? count(*lines[static_cast<size_t>(p)]) : 0;
    // One return on any line is enough to leave the whole figure alone; this only fills a gap and
    // never rescales.
    if (carried > 0 || returners.empty()) return;
    const std::vector<int> shares = Apportion(std::vector<double>(returners.size(), 1.0), returns,
                                              std::vector<int>(returners.size(), kByteCap));
    // Yards follow the returns just dealt out. With 65 returns for 1300 yards, two returners get
    // 33 and 32, then 660 and 640 yards, and each a long of 20, his average rounded up.
    const std::vector<int> yardage = Apportion(std::vector<double>(shares.begin(), shares.end()), yards,
                                               std::vector<int>(returners.size(), kWordCap));
    for (size_t k = 0; k < returners.size(); ++k) {
      StatLine& l = *lines[static_cast<size_t>(returners[k])];
      setCount(l, shares[k]);
      setYards(l, yardage[k]);
      setLong(l, shares[k] > 0 ? static_cast<int>(std::ceil(static_cast<double>(yardage[k]) / shares[k])) : 0);
    }
  };
  std::vector<int> kick;
  for (int p : kickReturners) {
    // The lambda dereferences each returner's line, so numbers out of range or without a line are
    // dropped here. A repeated number is dropped too, since its second share would overwrite the
    // first.
    if (p >= 1 && p <= kRosterPlayers && lines[static_cast<size_t>(p)] && std::find(kick.begin(), kick.end(), p) == kick.end()) kick.push_back(p);
  }
  bring(kick, t[kKickReturns], t[kKickReturnYards], [](const StatLine& l) { return static_cast<int>(l.KickReturns); },
        [](StatLine& l, int v) { l.KickReturns = Saturated<uint8_t>(v); },
        [](StatLine& l, int v) { l.KickReturnYards = Saturated<int16_t>(v); },
        [](StatLine& l, int v) { l.KickReturnLong = Saturated<int16_t>(v); });
  std::vector<int> punt;
  if (puntReturner >= 1 && puntReturner <= kRosterPlayers && lines[static_cast<size_t>(puntReturner)]) punt.push_back(puntReturner);
  bring(punt, t[kPuntReturns], t[kPuntReturnYards], [](const StatLine& l) { return static_cast<int>(l.PuntReturns); },
        [](StatLine& l, int v) { l.PuntReturns = Saturated<int16_t>(v); },
        [](StatLine& l, int v) { l.PuntReturnYards = Saturated<int16_t>(v); },
        [](StatLine& l, int v) { l.PuntReturnLong = Saturated<int16_t>(v); });
}

void BringDefenceToSeason(std::array<StatLine*, kRosterPlayers + 1>& lines, const std::vector<int>& interceptors,
                          const std::vector<int>& rushers, const std::array<int, kClubFigures>& t) {
  // The starters alone add up to the total; the others are scaled by the same factor on top of it.
  // Starters are dereferenced unchecked, so each listed number needs a line and may appear only
  // once.
  auto bring = [&lines](const std::vector<int>& starters, int total, auto get, auto set) {
    std::vector<double> weights;
    int before = 0;
    for (int p : starters) {
      weights.push_back(get(*lines[static_cast<size_t>(p)]));
      before += get(*lines[static_cast<size_t>(p)]);
    }
    // Starters without a single one share the total alike.
    if (before == 0) std::fill(weights.begin(), weights.end(), 1.0);
    const std::vector<int> shares = Apportion(weights, total, std::vector<int>(weights.size(), kByteCap));
    // If the starters had 9 and the total is 18, a reserve's 1 becomes 2. If they had none there
    // is no ratio, and the reserves keep their counts.
    const double factor = before > 0 ? static_cast<double>(total) / before : 1.0;
    std::vector<bool> starter(kRosterPlayers + 1, false);
    for (size_t k = 0; k < starters.size(); ++k) {
      starter[static_cast<size_t>(starters[k])] = true;
      set(*lines[static_cast<size_t>(starters[k])], shares[k]);
    }
    for (int p = 1; p <= kRosterPlayers; ++p) {
      StatLine* l = lines[static_cast<size_t>(p)];
      if (l != nullptr && !starter[static_cast<size_t>(p)]) set(*l, RoundHalfEven(get(*l) * factor));
    }
  };
  // Copied before either call, because both overwrite the counts that the averages below are taken
  // from.
  std::array<StatLine, kRosterPlayers + 1> old{};
  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (lines[static_cast<size_t>(p)] != nullptr) old[static_cast<size_t>(p)] = *lines[static_cast<size_t>(p)];
  }
  bring(interceptors, t[kDefenseInterceptions], [](const StatLine& l) { return static_cast<int>(l.Interceptions); },
        [](StatLine& l, int v) { l.Interceptions = Saturated<uint8_t>(v); });
  bring(rushers, t[kDefenseSacks], [](const StatLine& l) { return static_cast<int>(l.Sacks); },
        [](StatLine& l, int v) { l.Sacks = Saturated<uint8_t>(v); });
  for (int p = 1; p <= kRosterPlayers; ++p) {
    StatLine* l = lines[static_cast<size_t>(p)];
    if (l == nullptr) continue;
    const StatLine& o = old[static_cast<size_t>(p)];
    // Return yards and sack yards follow the counts at the player's own average.
    l->InterceptionYards = ScaledCount(o.InterceptionYards, Factor(l->Interceptions, o.Interceptions));
    // Without an old interception Factor is 1 and would carry stray yards over, so they are
    // cleared.
    if (o.Interceptions == 0) l->InterceptionYards = 0;
    l->InterceptionTouchdowns = std::min<uint8_t>(
        ScaledCount(o.InterceptionTouchdowns, Factor(l->Interceptions, o.Interceptions)), l->Interceptions);
    if (l->Interceptions == 0) l->InterceptionLong = 0;
    LongAtLeastAverage(l->InterceptionLong, l->InterceptionYards, l->Interceptions);
    // A player with no sacks before has no average of his own and gets 7 yards for each, so 3 new
    // sacks bring 21.
    l->SackYards = o.Sacks > 0 ? ScaledCount(o.SackYards, Factor(l->Sacks, o.Sacks)) : Saturated<int16_t>(7 * l->Sacks);
  }
}

}  // namespace huddle::demo
