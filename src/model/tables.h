#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/slot_code.h"

namespace huddle {

// Seasons the era table holds. Years before kEraFirstUsableYear stay 0 and are never read.
inline constexpr int kEraFirstYear = 1900;
inline constexpr int kEraLastYear = 2100;
inline constexpr int kEraFirstUsableYear = 1919;

// One array of the era table: a value per league (1 the "NFL", 2 the second league) and season.
template <class T>
class EraArray {
 public:
  // Direct element access for the builder and for code that has already chosen a valid league
  // and season; a league outside 1..2 or a year outside 1900..2100 throws std::out_of_range.
  T& operator()(int league, int year) { return values_.at(Index(league, year)); }
  const T& operator()(int league, int year) const { return values_.at(Index(league, year)); }

  // The reader's lookup, which never leaves the table: a league other than 1 or 2 reads league 1;
  // a year outside 1919..2100 reads `defaultYear` (each reader names its own, 2006 or 2007), and a
  // default outside that range reads 2007.
  T Lookup(int league, int year, int defaultYear) const {
    if (league != 1 && league != 2) league = 1;
    if (!Usable(year)) year = Usable(defaultYear) ? defaultYear : 2007;
    return (*this)(league, year);
  }

  bool operator==(const EraArray&) const = default;

 private:
  static constexpr int kYears = kEraLastYear - kEraFirstYear + 1;
  static bool Usable(int year) { return year >= kEraFirstUsableYear && year <= kEraLastYear; }
  static size_t Index(int league, int year) {
    if (league < 1 || league > 2 || year < kEraFirstYear || year > kEraLastYear) {
      throw std::out_of_range("era table has no league " + std::to_string(league) + ", year " +
                              std::to_string(year));
    }
    return static_cast<size_t>((league - 1) * kYears + (year - kEraFirstYear));
  }
  std::array<T, 2 * kYears> values_{};
};

// Tables built once at start-up and read-only afterwards: era table, vocabulary, history rates.
struct Tables {
  // Era table: league averages per season (LoadEraTable fills them).
  EraArray<int32_t> EraGamesPerTeam;       // games each team played
  EraArray<double> EraRushAverage;         // rushing yards per attempt
  EraArray<int32_t> EraRushAttempts;       // rushing attempts per team and season
  EraArray<double> EraCompletionPct;       // completions per 100 passes
  EraArray<double> EraInterceptionPct;     // interceptions per 100 passes
  EraArray<double> EraYardsPerCompletion;  // passing yards per completion
  EraArray<int32_t> EraPassAttempts;       // pass attempts per team and season
  EraArray<double> EraSackRate;            // sacks per 100 passes
  EraArray<double> EraPuntReturnAverage;   // yards per punt return
  EraArray<double> EraKickReturnAverage;   // yards per kickoff return
  EraArray<double> EraPuntAverage;         // gross yards per punt
  EraArray<double> EraFieldGoalRate;       // share of field goals made, 0..1
  EraArray<int32_t> EraCatchBenchmark;     // derived: reference catch count of a receiver
  EraArray<double> EraPlaysPerGame;        // derived: offensive plays per team-game, sacks included

  // Fixed vocabulary (BuildVocabulary fills it). Index 0 of the 1-based lists is unused.
  std::array<std::string, 64> StatCategoryNames;  // statistics categories 1..63
  // Position code expected in [slot 1..11][offensive formation 1..15].
  SlotCodeTable OffenseSlotPositions;
  std::array<int32_t, 16> FormationBacks{};      // offensive formation 1..15
  std::array<int32_t, 16> FormationReceivers{};  // offensive formation 1..15
  std::array<int32_t, 16> FormationTightEnds{};  // offensive formation 1..15
  // Position code expected in [slot 1..11][defensive formation 1..15].
  SlotCodeTable DefenseSlotPositions;
  std::array<int32_t, 16> FormationLinemen{};         // defensive formation 1..15
  std::array<int32_t, 16> FormationLinebackers{};     // defensive formation 1..15
  std::array<int32_t, 16> FormationDefensiveBacks{};  // defensive formation 1..15
  std::array<std::string, 13> OffenseFormationNames;  // 1..12
  std::array<std::string, 16> DefenseFormationNames;  // 1..15
  std::array<std::string, 93> InjuryNames;            // injury code 0..92 (read through InjuryName)

  bool operator==(const Tables&) const = default;
};

}  // namespace huddle
