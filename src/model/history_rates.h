#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace huddle {

// What a real team-season's defence allowed; the run and pass formulas pull the plays against the
// team towards these. A rate of 0 means no correction.
struct HistoryRates {
  double rRush = 0;     // opponents' rushing yards per carry
  double rComp = 0;     // opponents' completions per 100 attempts
  double rInt = 0;      // interceptions per 100 opponent attempts
  double rPassAve = 0;  // opponents' passing yards per completion
  double rSack = 0;     // sacks per opponent attempt, a plain ratio

  bool operator==(const HistoryRates&) const = default;
};

// "NFL", the season year with one leading space (as the year is printed), a space, and the city
// without its leading and trailing spaces: "NFL 1963 Chicago".
std::string HistoryKey(int seasonYear, std::string_view city);

// The rates of the team-season with exactly this key (case counts); nothing when the table has no
// such row.
std::optional<HistoryRates> LookUpHistoryRates(std::string_view historyKey);

// The rates a team gets when loaded, from its record's kind letter, season year and city: a team of
// kind "P" whose season is in the table gets that row, every other team no correction (all 0).
HistoryRates TeamHistoryRates(std::string_view kindLetter, int seasonYear, std::string_view city);

}  // namespace huddle
