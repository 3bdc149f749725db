#include "engine/era_centring.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

FormulaContext SessionFormulas(Session& session, EngineTallies* tallies) {
  FormulaContext c(session.game, session.slots, session.tables, session.league, *session.dice, tallies);
  c.quietRun = session.tallies.QuietRunFor(session.hooks);
  return c;
}

namespace {

// A season outside the era table reads this one.
constexpr int kEraDefaultYear = 2007;

}  // namespace

double EraValue(const Tables& tables, EraStatistic statistic, int league, int year) {
  switch (statistic) {
    case EraStatistic::kRushAverage:
      return tables.EraRushAverage.Lookup(league, year, kEraDefaultYear);
    case EraStatistic::kCompletionPct:
      return tables.EraCompletionPct.Lookup(league, year, kEraDefaultYear);
    case EraStatistic::kInterceptionPct:
      return tables.EraInterceptionPct.Lookup(league, year, kEraDefaultYear);
    case EraStatistic::kSackRate:
      return tables.EraSackRate.Lookup(league, year, kEraDefaultYear);
    case EraStatistic::kPuntAverage:
      return tables.EraPuntAverage.Lookup(league, year, kEraDefaultYear);
    case EraStatistic::kPuntReturnAverage:
      return tables.EraPuntReturnAverage.Lookup(league, year, kEraDefaultYear);
    case EraStatistic::kKickReturnAverage:
      return tables.EraKickReturnAverage.Lookup(league, year, kEraDefaultYear);
    case EraStatistic::kFieldGoalRate:
      return tables.EraFieldGoalRate.Lookup(league, year, kEraDefaultYear);
  }
  throw std::invalid_argument("unknown era statistic");
}

double OwnEra(Game& game, const TeamSlots& slots, const Tables& tables, EraStatistic statistic, int side,
              int player) {
  game.EraYear = RealLine(slots, side, player).BaseYear + 1850;
  const int league = slots.SlotPlayers.at(side).at(player).League;
  game.EraLeague = league == 0 ? 1 : league;
  return EraValue(tables, statistic, game.EraLeague, game.EraYear);
}

double HistoricalBase(EraStatistic statistic) {
  switch (statistic) {
    case EraStatistic::kRushAverage:
      return 4.0;
    case EraStatistic::kCompletionPct:
      return 57.0;
    case EraStatistic::kInterceptionPct:
      return 3.2;
    case EraStatistic::kSackRate:
      return 7.5;
    // All-time league figures of the kicking game.
    case EraStatistic::kPuntReturnAverage:
      return 9.0;
    case EraStatistic::kKickReturnAverage:
      return 21.5;
    case EraStatistic::kFieldGoalRate:
      return 0.70;
    case EraStatistic::kPuntAverage:
      break;  // the punt is re-centred only and has no base
  }
  throw std::invalid_argument("this statistic has no historical base");
}

double EraBaseOfSetting(const Tables& tables, int gameEra, EraStatistic statistic) {
  if (gameEra == 1) return HistoricalBase(statistic);
  return EraValue(tables, statistic, 1, 1915 + 10 * gameEra);
}

double ExpectedFigure(const Tables& tables, int gameEra, EraStatistic statistic, double figure, double own,
                      double defense) {
  return EraBase(tables, gameEra, statistic, own, defense) + Recentre(figure, own, defense) - own;
}

double UsageThreshold(const RulesRecord& rules, int k, double step) {
  return (step * rules.SeasonUsageLevels.at(k) + 100) / 100;
}

UsageLevel UsageLevelOf(const RulesRecord& rules, double rate, double step) {
  if (rate > UsageThreshold(rules, 3, step)) return UsageLevel::kMajor;
  if (rate > UsageThreshold(rules, 2, step)) return UsageLevel::kModerate;
  const double mild = UsageThreshold(rules, 1, step);
  if (rate > mild) return UsageLevel::kMild;
  if (rate > 0.9 * mild) return UsageLevel::kNear;
  return UsageLevel::kNone;
}

double SpecialTeamsUsageRate(double gameCount, double leagueCount, double realCount, double usageScale) {
  return (gameCount + leagueCount) / ((realCount + 1) * usageScale);
}

std::string UsageNoteText(std::string_view kind, UsageLevel level, std::string_view shortName) {
  std::string prefix;
  switch (level) {
    case UsageLevel::kNone:
      return {};
    case UsageLevel::kNear:
      prefix = " near " + std::string(kind) + " usage>";
      break;
    case UsageLevel::kMild:
      prefix = " " + std::string(kind) + " usage!!!>";
      break;
    case UsageLevel::kModerate:
      prefix = " " + std::string(kind) + " usage!!>";
      break;
    case UsageLevel::kMajor:
      prefix = " " + std::string(kind) + " usage!>";
      break;
  }
  return prefix + std::string(Trim(shortName)) + "<";
}

void NoteUsage(Game& game, const TeamSlots& slots, std::string_view kind, UsageLevel level, int side,
               int player) {
  if (level == UsageLevel::kNone) return;
  game.UsageNote = UsageNoteText(kind, level, slots.SlotShortNames.at(side).at(player));
}

namespace {

// Applies `apply` to every odds-history table a formula writes the next play's entry into.
template <class Apply>
auto WithPlayHistoryTables(Game& game, Apply&& apply) {
  return apply(game.PlayHistoryKind, game.PlayHistoryKickAverage, game.PlayHistoryKickReturn,
               game.PlayHistoryPuntAverage, game.PlayHistoryPuntReturn, game.PlayHistoryFieldGoalPct,
               game.PlayHistoryFumblePct, game.PlayHistoryResult, game.PlayHistoryRunAverage,
               game.PlayHistoryGainPct, game.PlayHistoryLongGain, game.PlayHistoryFirstDownPct,
               game.PlayHistoryOffenseLines, game.PlayHistoryDefenseLines);
}

// Whether a table holds fewer than `size` entries, its length compared in bytes: its count of
// entries is a division (by 160 and 224 for the tables of analysis lines) for every table and ask.
template <class T>
bool ShorterThan(const std::vector<T>& table, size_t size) {
  const auto bytes = static_cast<size_t>(reinterpret_cast<const char*>(std::to_address(table.end())) -
                                         reinterpret_cast<const char*>(std::to_address(table.begin())));
  return bytes < size * sizeof(T);
}

// Grows every short table to `size` entries. Out of line and rarely reached (once a play at most):
// the check that runs for every ask then keeps no registers for it.
[[gnu::noinline, gnu::cold]] void GrowPlayHistoryTables(Game& game, size_t size) {
  WithPlayHistoryTables(game, [size](auto&... table) {
    const auto grow = [size](auto& one) {
      if (one.size() < size) one.resize(size);
    };
    (grow(table), ...);
    return 0;
  });
}

}  // namespace

int32_t NextPlayHistory(Game& game) {
  const int32_t next = game.PlayHistoryCount + 1;
  const size_t size = static_cast<size_t>(next) + 1;
  // Every formula of a play asks, and mostly every table is long enough already: the lengths are
  // compared together, without a branch each, and the tables are grown only when one is short.
  const bool anyShort =
      WithPlayHistoryTables(game, [size](const auto&... table) { return (ShorterThan(table, size) | ...); });
  if (anyShort) [[unlikely]]
    GrowPlayHistoryTables(game, size);
  return next;
}

int32_t ScoreDifference(const Game& game) {
  const int32_t d = game.Score[1] - game.Score[2];
  return d < 0 ? -d : d;
}

}  // namespace huddle
