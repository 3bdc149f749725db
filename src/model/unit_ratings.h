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

// What ComputeUnitRatings last rated one formation from, and the figures it made of it. A
// formation's figures depend only on these inputs, so a formation whose inputs are the same again
// gets its figures back without the arithmetic (a game re-rates a side after every lineup refill,
// and most of its formations are as they were).
struct RatedFormation {
  // One slot: the player, the ratings the slot reads of him, the wanted code's index and his fit
  // and hurt marks (0 everywhere for an empty slot).
  struct Slot {
    uint8_t player = 0;
    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t third = 0;
    int8_t want = 0;
    uint8_t marks = 0;
    bool operator==(const Slot&) const = default;
  };
  bool known = false;  // false until rated once
  int32_t linemen = 0;
  std::array<Slot, 12> slots{};  // slots 1..11
  std::array<int32_t, 9> figures{};
};

// What ComputeUnitRatings last rated one unit of a side from (its offensive or its defensive
// formations as a whole): the unit's lineups, each slot's wanted code (its length and letters,
// one key for every code longer than three letters, which no check knows), the fronts' numbers
// of linemen, and each player of the unit's slots once, with the ratings it reads of him, his fit
// mask and his hurt mark. While they are all the same, every formation of the unit would find
// its inputs as before (RatedFormation), so the unit's figures are given back without looking at
// each slot (a refill mostly changes one side of the ball, and often neither).
struct RatedUnit {
  struct Player {
    uint8_t player = 0;
    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t third = 0;
    uint8_t hurt = 0;
    uint16_t fits = 0;
    bool operator==(const Player&) const = default;
  };
  bool known = false;  // false until rated once
  std::array<std::array<uint8_t, 12>, 16> lineup{};
  std::array<std::array<uint32_t, 12>, 16> wanted{};
  std::array<int32_t, 16> linemen{};
  int32_t players = 0;
  std::array<Player, 96> inputs{};
};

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

  // ComputeUnitRatings' own record of the inputs behind the figures above (see RatedFormation
  // and RatedUnit); nothing else reads or writes it.
  PerSide<ByOffenseFormation<RatedFormation>> RatedOffense{};
  PerSide<ByDefenseFormation<RatedFormation>> RatedDefense{};
  PerSide<RatedUnit> RatedOffenseUnit{};
  PerSide<RatedUnit> RatedDefenseUnit{};
};

// Recomputes every unit rating of the side (slots.lineups.Units) from its forward lineups, the
// players' game ratings and positions, their real-life injury mark and sideline mark. Each
// fractional contribution rounds the running total half to even as it is added.
void ComputeUnitRatings(TeamSlots& slots, const Tables& tables, int side);

}  // namespace huddle
