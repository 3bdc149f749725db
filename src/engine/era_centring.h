#pragma once

// What the play formulas share: the context they work in, the re-centring of a player's real-life
// figure on the league averages of his own season and of the defence's, the era base that the
// league's `GameEra` setting picks, and the over-use levels of special-team players.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine_tallies.h"
#include "engine/pass_codes_read.h"
#include "league/league.h"
#include "model/lineups.h"
#include "model/team_slots.h"

namespace huddle {

struct Session;

struct Game;
struct Tables;
class Dice;

// Everything the kicking, turnover and sack formulas read and write.
struct FormulaContext {
  FormulaContext(Game& g, TeamSlots& s, const Tables& t, League& l, Dice& d,
                 EngineTallies* counters = nullptr)
      : game(g), slots(s), tables(t), league(l), rules(l.LeagueRules), dice(d), tallies(counters) {}

  Game& game;
  TeamSlots& slots;
  const Tables& tables;
  League& league;      // the legacy rules text's season (college fumble returns)
  RulesRecord& rules;  // the league's rules; the field-goal formula raises SeasonGames in memory
  Dice& dice;
  // Where a real play counts its calibration tallies; none for estimates.
  EngineTallies* tallies;
  // The driver's quiet run the play belongs to (EngineTallies::QuietRunFor), 0 for none: within
  // one, what only the game changes is all a memo of the players' records must follow.
  uint64_t quietRun = 0;
  // What the pass result of a completion read, for the pass yardage that follows it (empty until
  // then: a context is made for one step of a play).
  std::optional<PassCodesRead> passRead;
  // The season over-use levels of the runners and receivers are the team slots' own
  // (`RushingOveruse`, `ReceivingOveruse`), as the team load sets them.
};

// The formulas' context of a play the session is playing, within the between-play driver's quiet
// run the play belongs to (0 outside one); `tallies` where the play counts its calibration tallies.
FormulaContext SessionFormulas(Session& session, EngineTallies* tallies = nullptr);

// A player's three statistics lines: the real-life season, the league season, this game. A side
// outside 1..2 or a player outside 0..76 throws std::out_of_range. Inline: the formulas read a
// few thousand lines a game, and a call for each cost more than the bounds checks.
inline const StatLine& RealLine(const TeamSlots& slots, int side, int player) {
  return slots.SlotStats[kRealStats].at(static_cast<size_t>(side)).at(static_cast<size_t>(player));
}
inline const StatLine& LeagueLine(const TeamSlots& slots, int side, int player) {
  return slots.SlotStats[kSeasonStats].at(static_cast<size_t>(side)).at(static_cast<size_t>(player));
}
inline const StatLine& GameLine(const TeamSlots& slots, int side, int player) {
  return slots.SlotStats[kGameStats].at(static_cast<size_t>(side)).at(static_cast<size_t>(player));
}

// The league averages that a figure can be re-centred on.
enum class EraStatistic {
  kRushAverage,
  kCompletionPct,
  kInterceptionPct,
  kSackRate,
  kPuntAverage,
  kPuntReturnAverage,
  kKickReturnAverage,
  kFieldGoalRate,
};

// The era table's value of the statistic for a league and season (outside the table: league 1,
// season 2007).
double EraValue(const Tables& tables, EraStatistic statistic, int league, int year);

// The player's own era: sets `EraYear` (his real line's base year + 1850) and `EraLeague` (his
// league byte, 1 when 0) and returns the statistic there.
double OwnEra(Game& game, const TeamSlots& slots, const Tables& tables, EraStatistic statistic, int side,
              int player);

// The fixed all-time base of a statistic for the "historical average" setting.
double HistoricalBase(EraStatistic statistic);

// The era base of a `GameEra` setting of 1..11 (see EraBase).
double EraBaseOfSetting(const Tables& tables, int gameEra, EraStatistic statistic);

// The era base B of the league's `GameEra` n: 0 (and anything above 11) the mean of the own and the
// defence's value; 1 the historical base; 2..11 league 1's value of season 1915 + 10 n. Inline: the
// pass and run formulas ask for several a play, mostly the mean.
inline double EraBase(const Tables& tables, int gameEra, EraStatistic statistic, double own, double defense) {
  if (gameEra >= 1 && gameEra <= 11) return EraBaseOfSetting(tables, gameEra, statistic);
  return (own + defense) / 2;
}

// The figure re-centred from the player's era onto the defence's: a − own + defense.
inline double Recentre(double figure, double own, double defense) {
  return figure - own + defense;
}

// The expected figure: B + (a − own + defense) − own.
double ExpectedFigure(const Tables& tables, int gameEra, EraStatistic statistic, double figure, double own,
                      double defense);

// Over-use of a special-team player in the league season and this game.
enum class UsageLevel { kNone, kNear, kMild, kModerate, kMajor };

// Threshold k (1..3) of the rules' season usage levels: (step × level + 100) / 100. Returns and
// punts use a step of 15, field goals 20.
double UsageThreshold(const RulesRecord& rules, int k, double step);

// The level of a use rate u: major above threshold 3, moderate above 2, mild above 1, near above
// 0.9 × threshold 1. Every test is strictly greater.
UsageLevel UsageLevelOf(const RulesRecord& rules, double rate, double step);

// u = (game + league count) / ((real count + 1) × usage scale).
double SpecialTeamsUsageRate(double gameCount, double leagueCount, double realCount, double usageScale);

// The note the narration adds for an over-used player: " return usage!>" (major), "!!" moderate,
// "!!!" mild, " near return usage>" near, then his short name without surrounding spaces and "<".
// `kind` is "return", "punt" or "FG". Empty for no over-use.
std::string UsageNoteText(std::string_view kind, UsageLevel level, std::string_view shortName);

// Sets `UsageNote` of the game to the player's note when the level is not kNone.
void NoteUsage(Game& game, const TeamSlots& slots, std::string_view kind, UsageLevel level, int side,
               int player);

// Sizes the odds-history tables for the play about to be shown and returns its index,
// PlayHistoryCount + 1.
int32_t NextPlayHistory(Game& game);

// The same index for a formula that writes only `tables` (none: it writes no odds-history table of
// NextPlayHistory's). When each of them reaches the entry already, as the snap has sized every table
// of a play, the index is returned without looking at the other tables, which a formula asks for
// several times a play; otherwise every table is sized as NextPlayHistory does. A reader of a table
// the formula leaves alone sizes it itself through NextPlayHistory.
template <class G, class... Tables>
int32_t PlayHistoryEntry(G& game, const Tables&... tables) {
  const int32_t next = game.PlayHistoryCount + 1;
  [[maybe_unused]] const size_t size = static_cast<size_t>(next) + 1;
  if (((tables.size() >= size) && ...)) return next;
  return NextPlayHistory(game);
}

// The points between the two sides' scores.
int32_t ScoreDifference(const Game& game);

}  // namespace huddle
