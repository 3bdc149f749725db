#pragma once

// Unit ratings: how well each formation of a side blocks, defends the run, covers passes and
// rushes the passer, with the left/right/middle shares the run formula sets against each other
// and the short/medium/deep shading of the coverage. The play formulas read them for the
// formations called.

#include <array>
#include <cstdint>

namespace huddle {

struct TeamSlots;
struct Tables;

// Arrays by side 1..2 (element 0 unused).
template <class T>
using PerSide = std::array<T, 3>;

template <class T>
using ByOffenseFormation = std::array<T, 13>;  // formations 1..12
template <class T>
using ByDefenseFormation = std::array<T, 16>;  // formations 1..15

// Every figure is [side][formation].
struct UnitRatings {
  // Defined in unit_ratings.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a UnitRatings.
  UnitRatings();
  ~UnitRatings();
  UnitRatings(const UnitRatings&);
  UnitRatings(UnitRatings&&) noexcept;
  UnitRatings& operator=(const UnitRatings&);
  UnitRatings& operator=(UnitRatings&&) noexcept;

  PerSide<ByOffenseFormation<int32_t>> OffenseRunBlocking{};   // slots 1..5 and 7..11
  PerSide<ByOffenseFormation<int32_t>> OffensePassBlocking{};  // the line, slots 7..11
  PerSide<ByOffenseFormation<int32_t>> RunBlockingLeft{};
  PerSide<ByOffenseFormation<int32_t>> RunBlockingRight{};
  PerSide<ByOffenseFormation<int16_t>> RunBlockingMiddle{};

  PerSide<ByDefenseFormation<int32_t>> DefenseVsRun{};
  PerSide<ByDefenseFormation<int32_t>> DefenseVsPass{};
  PerSide<ByDefenseFormation<int32_t>> DefensePassRush{};
  PerSide<ByDefenseFormation<int32_t>> DefenseTotal{};
  // The front's run defence against runs to the offence's left, right and inside.
  PerSide<ByDefenseFormation<int32_t>> RunDefenseLeft{};
  PerSide<ByDefenseFormation<int32_t>> RunDefenseRight{};
  PerSide<ByDefenseFormation<int32_t>> RunDefenseMiddle{};
  // Coverage shading, each within -10..10.
  PerSide<ByDefenseFormation<int32_t>> ShortZoneCoverage{};
  PerSide<ByDefenseFormation<int32_t>> MediumZoneCoverage{};
  PerSide<ByDefenseFormation<int32_t>> DeepZoneCoverage{};
};

// Recomputes every unit rating of the side (slots.lineups.Units) from its forward lineups, the
// players' game ratings and positions, their real-life injury mark and sideline mark. Each
// fractional contribution rounds the running total half to even as it is added.
void ComputeUnitRatings(TeamSlots& slots, const Tables& tables, int side);

}  // namespace huddle
