/*
 * Builds three breakdowns of a team's season along one shared path: a filter and a key pick and
 * order the players, a lambda turns a player and a category number into a row of figures, and
 * Analysis lays out one block per player. Category 0 means the season totals, read mainly from the
 * season statistics, while 1 and up read the analysis arrays. Each report supplies its own filter,
 * key, lambda, heading and category names, and the heading's spacing has to match the widths in
 * the lambda.
 */
#include "teamreports/situation_analyses.h"

#include <array>
#include <utility>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "league/player_value.h"
#include "teamreports/report_sort.h"

namespace huddle {
namespace {

// Entry 0 is blank because category 0 stands for the totals, which Analysis labels itself; its
// loop over the names starts at 1.
constexpr std::array<const char*, 9> kPassCategories = {"",     "Screen", "Short",    "Medium", "Long",
                                                        "Bomb", "Misc",   "3rd Down", "4th Qtr"};
constexpr std::array<const char*, 8> kRunCategories = {"",           "Dive",  "Draw",  "Trap",
                                                       "Off Tackle", "Sweep", "Pitch", "Misc"};

// A percentage or average in "##0.0", 0 without a divisor.
std::string Ratio(double value, double divisor, size_t width) {
  // Percentages arrive already multiplied by 100: 7 completions in 12 attempts come in as 700 and
  // 12 and give 58.3.
  return RightAlign(FormatNumber(divisor == 0 ? 0 : value / divisor, "##0.0"), width);
}

std::string Count(double value, const char* pattern, size_t width) {
  return RightAlign(FormatNumber(value, pattern), width);
}

// The team's players that `listed` takes, from the largest key down by the exchange sort.
template <class Listed, class Key>
std::vector<int> Players(const TeamSlots& slots, int slot, int team, Listed listed, Key key) {
  // Player numbers start at 1 and travel beside their keys, so the result holds numbers that index
  // the statistics arrays directly.
  std::vector<std::pair<int, double>> entries;
  for (int p = 1; p <= kRosterPlayers; ++p)
    if (slots.SlotPlayers[slot][static_cast<size_t>(p)].Team == team && listed(p))
      entries.emplace_back(p, key(p));
  return SortedPlaces(std::move(entries));
}

// One block per player: heading with the short name, a line per category, the totals, an empty
// line.
template <class Line>
std::vector<std::string> Analysis(const TeamSlots& slots, int slot, const std::vector<int>& players,
                                  const std::string& title, const char* heading, int categories,
                                  const char* const* names, Line line) {
  ReportText out;
  out.Put(std::to_string(slots.SlotTeams[slot].SeasonYear) + " " +
          std::string(Trim(slots.SlotTeams[slot].City)) + title)
      .EndLine()
      .EndLine();
  for (const int p : players) {
    out.Put(" " + ShownText(slots.SlotPlayers[slot][static_cast<size_t>(p)].ShortName, 10))
        .Tab(14)
        .Put(heading);
    out.EndLine();
    // The loop includes categories itself, so names needs categories + 1 entries. The totals come
    // from a separate call with 0, not from adding these lines.
    for (int k = 1; k <= categories; ++k)
      out.Put(std::string(" ") + names[k]).Tab(14).Put(line(p, k)).EndLine();
    out.Put(" Totals").Tab(14).Put(line(p, 0)).EndLine();
    out.EndLine();
  }
  return out.Lines();
}

}  // namespace

std::vector<std::string> QBANALYSISREPORT(const TeamSlots& slots, int slot, int team) {
  const auto& season = slots.SlotStats[kSeasonStats][slot];
  const auto& analysis = slots.SlotPassAnalysis[slot];
  // The position alone decides here, so a quarterback without an attempt is still listed; the
  // other two reports ask for at least one target or rush.
  const auto players = Players(
      slots, slot, team,
      [&](int p) { return RTrim(slots.SlotPlayers[slot][static_cast<size_t>(p)].OffensePosition) == "QB"; },
      [&](int p) { return static_cast<double>(season[static_cast<size_t>(p)].PassAttempts); });
  // k 0 is the season line, else category k.
  const auto line = [&](int p, int k) {
    const StatLine& s = season[static_cast<size_t>(p)];
    const PassAnalysisLine& a = analysis[static_cast<size_t>(p)];
    const auto c = static_cast<size_t>(k);
    const double att = k == 0 ? s.PassAttempts : a.CategoryAttempts[c];
    const double cmp = k == 0 ? s.Completions : a.CategoryCompletions[c];
    const double yds = k == 0 ? s.PassYards : a.CategoryPassYards[c];
    const double in = k == 0 ? s.PassInterceptions : a.CategoryInterceptions[c];
    const double sk = k == 0 ? s.TimesSacked : a.CategorySacks[c];
    const double td = k == 0 ? s.PassTouchdowns : a.CategoryTouchdowns[c];
    // The season rating works on the whole statistics line; a category is rated from its five
    // separate figures.
    const double rate = k == 0 ? ComputePasserRating(s) : PasserRating(att, cmp, yds, td, in);
    // The average is per completion, not per attempt: 20 attempts, 12 completions and 150 yards
    // give 60.0 percent and 12.5. The widths add up to the 54 characters of the heading passed
    // below, so changing one means changing the other.
    return Count(att, "##0", 3) + Count(cmp, "##0", 4) + Ratio(cmp * 100, att, 6) + Count(yds, "###0", 5) +
           Ratio(yds, cmp, 5) + Count(in, "#0", 4) + Ratio(in * 100, att, 6) + Count(sk, "##0", 5) +
           Count(td, "#0", 4) + Ratio(td * 100, att, 6) + RightAlign(FormatNumber(rate, "##0.0"), 6);
  };
  return Analysis(slots, slot, players, " Quarterback Analysis",
                  "Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate", 8, kPassCategories.data(), line);
}

std::vector<std::string> RecANALYSISREPORT(const TeamSlots& slots, int slot, int team) {
  const auto& season = slots.SlotStats[kSeasonStats][slot];
  const auto& analysis = slots.SlotRunRecAnalysis[slot];
  // Targets decide who is listed and receptions the order, so a player who was targeted but caught
  // nothing follows those with catches.
  const auto players = Players(
      slots, slot, team, [&](int p) { return season[static_cast<size_t>(p)].TimesTargeted > 0; },
      [&](int p) { return static_cast<double>(season[static_cast<size_t>(p)].Receptions); });
  const auto line = [&](int p, int k) {
    const StatLine& s = season[static_cast<size_t>(p)];
    const RunRecAnalysisLine& a = analysis[static_cast<size_t>(p)];
    const auto c = static_cast<size_t>(k);
    const double rec = k == 0 ? s.Receptions : a.CategoryReceptions[c];
    const double att = k == 0 ? s.TimesTargeted : a.CategoryTargets[c];
    const double yds = k == 0 ? s.ReceivingYards : a.CategoryReceivingYards[c];
    const double td = k == 0 ? s.ReceivingTouchdowns : a.CategoryReceivingTouchdowns[c];
    return Count(rec, "##0", 3) + Count(att, "##0", 4) + Ratio(rec * 100, att, 6) + Count(yds, "###0", 5) +
           Ratio(yds, rec, 5) + Count(td, "#0", 4);
  };
  return Analysis(slots, slot, players, " Receiving Analysis", "Rec Att    C%  Yds  Ave  TD", 8,
                  kPassCategories.data(), line);
}

std::vector<std::string> RunAnalysisReport(const TeamSlots& slots, int slot, int team) {
  const auto& season = slots.SlotStats[kSeasonStats][slot];
  const auto& analysis = slots.SlotRunRecAnalysis[slot];
  // Yards can be negative as a key: a runner with -3 follows one with 0.
  const auto players = Players(
      slots, slot, team, [&](int p) { return season[static_cast<size_t>(p)].RushAttempts > 0; },
      [&](int p) { return static_cast<double>(season[static_cast<size_t>(p)].RushYards); });
  const auto line = [&](int p, int k) {
    const StatLine& s = season[static_cast<size_t>(p)];
    const RunRecAnalysisLine& a = analysis[static_cast<size_t>(p)];
    const auto c = static_cast<size_t>(k);
    const double att = k == 0 ? s.RushAttempts : a.RunTypeAttempts[c];
    const double yds = k == 0 ? s.RushYards : a.RunTypeYards[c];
    const double td = k == 0 ? s.RushTouchdowns : a.RunTypeTouchdowns[c];
    // For the totals, gains are added up from the analysis array while attempts come from the
    // season line. Gains of 12, 8, 5, 5, 0 and 0 with 80 attempts give 30 * 100 / 80 = 37.5,
    // whatever kind 7 holds.
    double gains = 0;
    if (k == 0) {
      // The season's gains count the first six kinds of run only.
      for (size_t t = 1; t <= 6; ++t) gains += a.RunTypeGains[t];
    } else {
      gains = a.RunTypeGains[c];
    }
    return Count(att, "##0", 3) + Count(yds, "####0", 5) + Ratio(yds, att, 6) + Ratio(gains * 100, att, 7) +
           Count(td, "#0", 4);
  };
  return Analysis(slots, slot, players, " Rushing Analysis", "Att Yards  Ave  Gain%  TD", 7,
                  kRunCategories.data(), line);
}

}  // namespace huddle
