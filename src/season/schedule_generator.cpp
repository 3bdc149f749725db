/*
 * Builds a season schedule in the league's memory by repeated trial. A try starts from an empty
 * schedule, adds the fixed round-robin of the divisions, fills free weeks with random pairs from
 * different divisions, then swaps sides to even out home games. The steps share per-team tallies
 * that must stay in step with the stored games, so their order matters. Tries repeat until enough
 * games exist or the limit is reached. The weeks are shuffled once, after the last try, because
 * the fixed rounds sit in the first weeks.
 */
#include "season/schedule_generator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "common/fixed_text.h"
#include "league/divisions.h"
#include "league/schedule.h"
#include "season/schedule_editor.h"

namespace huddle {

namespace {

constexpr int kMaxGames = 20;
constexpr int kMaxWeeks = 25;
constexpr int kMaxTries = 100;
// Counts draws, not games: a draw that hits a used or unsuitable team is spent without adding
// anything.
constexpr int kAttemptsPerWeek = 1200;
constexpr int kRepeatsFromTry = 49;  // from this try on two teams may meet again
constexpr int kDivisionBlocks = 18;

using Pair = std::pair<int, int>;
using Week = std::vector<Pair>;

// The first round of each division size: the pairs (home, visitor) of every week.
const std::vector<Week>& FirstRound(int n) {
  // Indexed by division size; sizes 0, 1 and 7 have no weeks of their own. No position occurs
  // twice in a week and each pair meets once. With an odd size one position rests each week, as
  // position 3 does in week 1 of the table for 3.
  static const std::array<std::vector<Week>, 9> kTables = {{
      {},
      {},
      {{{1, 2}}},
      {{{1, 2}}, {{1, 3}}, {{2, 3}}},
      {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}},
      {{{1, 2}, {3, 4}}, {{1, 5}, {2, 3}}, {{1, 4}, {2, 5}}, {{1, 3}, {4, 5}}, {{2, 4}, {3, 5}}},
      {{{1, 2}, {3, 4}, {5, 6}},
       {{1, 6}, {2, 4}, {3, 5}},
       {{1, 4}, {2, 5}, {3, 6}},
       {{1, 3}, {2, 6}, {4, 5}},
       {{1, 5}, {2, 3}, {4, 6}}},
      {},
      {{{1, 2}, {3, 4}, {5, 6}, {7, 8}},
       {{1, 3}, {2, 5}, {4, 7}, {6, 8}},
       {{1, 4}, {2, 3}, {5, 8}, {6, 7}},
       {{1, 8}, {2, 7}, {3, 6}, {4, 5}},
       {{1, 5}, {2, 6}, {3, 7}, {4, 8}},
       {{1, 7}, {2, 8}, {3, 5}, {4, 6}},
       {{1, 6}, {2, 4}, {3, 8}, {5, 7}}},
  }};
  return kTables[static_cast<size_t>(n == 7 ? 8 : n)];
}

// The locations of division block k (1..18): 8 each for k up to 6, then 12 each from 49.
std::pair<int, int> Block(int k) {
  // Block 6 covers locations 41 to 48, block 7 covers 49 to 60 and block 18 covers 181 to 192.
  if (k <= 6) return {8 * (k - 1) + 1, 8 * k};
  return {12 * (k - 7) + 49, 12 * (k - 7) + 60};
}

// Holds the tallies of one try and writes into the caller's league, dice and game index by
// reference, so all three must outlive it.
class Generator {
 public:
  Generator(League& league, Dice& dice, const ScheduleSettings& s, int& scheduleGameIndex)
      : league_(league), dice_(dice), s_(s), index_(scheduleGameIndex) {
    // Half the games, with a half rounded up: 16 games give 8, 17 give 9.
    homeLimit_ = static_cast<int>(s_.games / 2.0 + 0.5);
  }

  // Clears the game count and every tally first, so nothing of a failed try leaks into the next.
  // Divisional games must come before the random ones, which only use weeks and game counts still
  // open.
  bool Try(int attempt) {
    tryNumber_ = attempt;
    league_.ScheduleCount = 0;
    busy_ = {};
    games_ = {};
    homeGames_ = {};
    // A flattened square matrix of meetings, with row and column 0 unused because locations start
    // at 1.
    pairs_.assign(static_cast<size_t>(kTeamLocations + 1) * (kTeamLocations + 1), 0);
    if (s_.divisionOpp != 0) {
      for (int k = 1; k <= kDivisionBlocks; ++k) {
        const auto [first, last] = Block(k);
        std::vector<int> division;
        for (int location = first; location <= last; ++location) {
          if (HasCity(location)) division.push_back(location);
        }
        if (s_.divisionOpp > 0) Divisional(division);
      }
    }
    BalanceByeTeams();
    HomeAndAway();
    return Counted() >= Expected();
  }

  // Each game serves two teams, so 32 teams with 16 games need 256. The result is a double so that
  // an odd total keeps its half.
  double Expected() const { return static_cast<double>(Teams()) * s_.games / 2.0; }

  // Draws a random permutation of the weeks, rolling again while a target is taken. Whole weeks
  // move together, so a team that played once in a week still does. A game beyond the season's
  // weeks would get week 0.
  void ShuffleWeeks() {
    const int weeks = s_.weeks;
    std::vector<int> map(static_cast<size_t>(weeks) + 1, 0);
    std::vector<bool> taken(static_cast<size_t>(weeks) + 1, false);
    for (int w = 1; w <= weeks; ++w) {
      int to = 0;
      do {
        to = dice_.RollDice(weeks);
      } while (taken[static_cast<size_t>(to)]);
      taken[static_cast<size_t>(to)] = true;
      map[static_cast<size_t>(w)] = to;
    }
    for (int i = 1; i <= league_.ScheduleCount; ++i) {
      ScheduledGame& game = league_.Schedule[static_cast<size_t>(i)];
      game.SkedWeek = static_cast<uint8_t>(game.SkedWeek <= weeks ? map[game.SkedWeek] : 0);
    }
  }

 private:
  bool HasCity(int location) const {
    return location >= 1 && location <= kTeamLocations && !RTrim(league_.CityNames[static_cast<size_t>(location)]).empty();
  }
  int Teams() const {
    int teams = 0;
    for (int location = 1; location <= kTeamLocations; ++location) teams += HasCity(location) ? 1 : 0;
    return teams;
  }
  int& Pairs(int a, int b) { return pairs_[static_cast<size_t>(a) * (kTeamLocations + 1) + static_cast<size_t>(b)]; }
  bool& Busy(int week, int team) { return busy_[static_cast<size_t>(week)][static_cast<size_t>(team)]; }
  int& Games(int team) { return games_[static_cast<size_t>(team)]; }
  int& HomeGames(int team) { return homeGames_[static_cast<size_t>(team)]; }

  // The one place where a game is added, so the schedule and the tallies grow together. A location
  // of 0 or a full schedule drops the game silently, leaving the tallies unchanged.
  void UpdateGame(int week, int home, int visitor) {
    if (home == 0 || visitor == 0) return;
    if (league_.ScheduleCount >= kMaxScheduledGames) return;
    const int index = ++league_.ScheduleCount;
    league_.Schedule[static_cast<size_t>(index)] = NewScheduledGame(week, home, visitor);
    index_ = index;
    // Keeps the week inside the first dimension of busy_, which has rows 0 to 50.
    if (week >= 0 && week <= kMaxWeeks * 2) {
      Busy(week, home) = true;
      Busy(week, visitor) = true;
    }
    ++Games(home);
    ++Games(visitor);
    // Counted in both directions, so a later lookup finds the meeting whichever team is at home.
    ++Pairs(home, visitor);
    ++Pairs(visitor, home);
    ++HomeGames(home);
  }

  // Maps table positions to the division's cities in location order. These games count towards
  // each team's total: a team with 14 of them in a 16-game season has room for two random ones.
  void Divisional(const std::vector<int>& division) {
    const int n = static_cast<int>(division.size());
    for (const DivisionalGame& g : DivisionalTable(n, s_.divisionOpp)) {
      const auto team = [&](int position) { return position <= n ? division[static_cast<size_t>(position - 1)] : 0; };
      UpdateGame(g.week, team(g.home), team(g.visitor));
    }
  }

  void BalanceByeTeams() {
    for (int w = 1; w <= s_.weeks; ++w) {
      // Teams without a game this week. An entry becomes 0 once its team is paired, which keeps
      // the positions fixed for the remaining draws.
      std::vector<int> free;
      for (int location = 1; location <= kTeamLocations; ++location) {
        if (HasCity(location) && !Busy(w, location)) free.push_back(location);
      }
      const int m = static_cast<int>(free.size());
      if (m < 2) continue;
      for (int attempt = 0; attempt < kAttemptsPerWeek; ++attempt) {
        const int a = dice_.RollDice(m);
        const int b = dice_.RollDice(m);
        int home = free[static_cast<size_t>(a - 1)];
        int visitor = free[static_cast<size_t>(b - 1)];
        // The team with fewer home games so far becomes the home team. Drawing one entry twice
        // gives equal teams, which the next test rejects.
        if (HomeGames(home) > HomeGames(visitor)) std::swap(home, visitor);
        if (home == 0 || visitor == 0 || home == visitor) continue;
        if (Games(home) >= s_.games || Games(visitor) >= s_.games) continue;
        if (HomeGames(home) > homeLimit_) continue;
        if (DivisionOfLocation(home) == DivisionOfLocation(visitor)) continue;
        // Early tries insist on new opponents; later ones give that up to make a full schedule
        // easier to reach.
        if (Pairs(home, visitor) > 0 && tryNumber_ < kRepeatsFromTry) continue;
        UpdateGame(w, home, visitor);
        // Clears by the drawn positions, not by home and visitor, so it stays right when the two
        // were swapped above.
        free[static_cast<size_t>(a - 1)] = 0;
        free[static_cast<size_t>(b - 1)] = 0;
      }
    }
  }

  // Ten passes: a game between divisions goes to the team with fewer home games.
  void HomeAndAway() {
    // A swap can upset a balance reached earlier in the pass, hence the repetition. With 9 home
    // games against 7, one swap gives 8 and 8. Week, opponents and game totals do not change, so
    // only the home tallies are adjusted.
    for (int pass = 0; pass < 10; ++pass) {
      for (int i = 1; i <= league_.ScheduleCount; ++i) {
        ScheduledGame& game = league_.Schedule[static_cast<size_t>(i)];
        const int home = game.SkedHome;
        const int visitor = game.SkedVisitor;
        if (DivisionOfLocation(home) == DivisionOfLocation(visitor)) continue;
        if (HomeGames(home) <= HomeGames(visitor)) continue;
        std::swap(game.SkedHome, game.SkedVisitor);
        --HomeGames(home);
        ++HomeGames(visitor);
      }
    }
  }

  int Counted() const {
    int count = 0;
    for (int i = 1; i <= league_.ScheduleCount; ++i) {
      const std::string_view status = Trim(league_.Schedule[static_cast<size_t>(i)].SkedStatus);
      if (status == "P" || status == "U") ++count;
    }
    return count;
  }

  League& league_;
  Dice& dice_;
  ScheduleSettings s_;
  int& index_;
  int homeLimit_ = 0;
  int tryNumber_ = 0;
  std::array<std::array<bool, kTeamLocations + 1>, kMaxWeeks * 2 + 1> busy_{};
  std::array<int, kTeamLocations + 1> games_{};
  std::array<int, kTeamLocations + 1> homeGames_{};
  std::vector<int> pairs_;
};

}  // namespace

// Reading stops at the first other character: "12 weeks" gives 12 and "-5" gives 0. The cap in the
// loop keeps a long run of digits from overflowing the int.
int ScheduleBoxValue(const std::string& text) {
  const std::string_view t = Trim(text);
  int value = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = std::min(value * 10 + (c - '0'), 1000000);
  }
  return value;
}

std::vector<DivisionalGame> DivisionalTable(int n, int divisionOpp) {
  std::vector<DivisionalGame> games;
  if (divisionOpp <= 0 || n < 2 || n > 8) return games;
  const std::vector<Week>& first = FirstRound(n);
  const int weeks = static_cast<int>(first.size());
  // Position 8 is the missing team of a division of 7, so its opponent rests that week. For other
  // sizes 0 matches no position and nothing is skipped.
  const int skip = n == 7 ? 8 : 0;
  for (int round = 1; round <= (divisionOpp == 1 ? 1 : 2); ++round) {
    for (int w = 0; w < weeks; ++w) {
      for (const auto& [a, b] : first[static_cast<size_t>(w)]) {
        if (a == skip || b == skip) continue;
        // The second round follows the first with sides reversed: for 4 teams, whose round takes 3
        // weeks, the week 1 game 1 against 2 returns in week 4 as 2 against 1.
        const int week = w + 1 + (round - 1) * weeks;
        games.push_back(round == 1 ? DivisionalGame{week, a, b} : DivisionalGame{week, b, a});
      }
    }
  }
  return games;
}

// Must count cities by the same blocks and blank test as the generator, or the week check would
// not fit the games added. A largest division of 7 or 8 with two rounds needs 14 weeks.
int DivisionalWeeks(const League& league, int divisionOpp) {
  int weeks = 0;
  for (int k = 1; k <= kDivisionBlocks; ++k) {
    const auto [first, last] = Block(k);
    int n = 0;
    for (int location = first; location <= last; ++location) {
      n += RTrim(league.CityNames[static_cast<size_t>(location)]).empty() ? 0 : 1;
    }
    for (const DivisionalGame& g : DivisionalTable(n, divisionOpp)) weeks = std::max(weeks, g.week);
  }
  return weeks;
}

ScheduleResult Schedule2002(League& league, Dice& dice, const ScheduleSettings& settings, int& scheduleGameIndex) {
  ScheduleSettings s = settings;
  s.games = std::clamp(s.games, 0, kMaxGames);
  s.weeks = std::clamp(s.weeks, 0, kMaxWeeks);
  s.divisionOpp = std::max(s.divisionOpp, 0);
  ScheduleResult result;
  const int needed = DivisionalWeeks(league, s.divisionOpp);
  // Refused before the generator exists, so the schedule in memory is still the old one.
  if (s.weeks < needed) {
    result.message = "The divisional games need at least " + std::to_string(needed) + " weeks!";
    return result;
  }
  Generator generator(league, dice, s, scheduleGameIndex);
  bool reached = false;
  // Runs at least once and keeps the last try, not the best one, when none reaches the target.
  do {
    ++result.tries;
    reached = generator.Try(result.tries);
  } while (result.tries < kMaxTries && !reached);
  generator.ShuffleWeeks();
  result.generated = true;
  const double expected = generator.Expected();
  result.complete = league.ScheduleCount >= expected;
  if (result.complete) {
    result.message = "Schedule complete";
  } else {
    // The cast drops a half game: 2.5 missing is shown as 2.
    result.message = "Schedule is missing " + std::to_string(static_cast<int>(expected - league.ScheduleCount)) + " Games";
  }
  return result;
}

}  // namespace huddle
