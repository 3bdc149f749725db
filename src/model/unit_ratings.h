#pragma once

// Unit ratings: how well each formation of a side blocks, defends the run, covers passes and
// rushes the passer, with the left/right/middle shares the run formula sets against each other
// and the short/medium/deep shading of the coverage. The play formulas read them for the
// formations called.

#include <array>
#include <cstdint>

#include "model/slot_code.h"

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

// A formation's figures as ComputeUnitRatings last worked them out for a few of its lineups: the
// lineup row each was rated from (players by slot 0..11) and its figures. While the unit's other
// inputs stand (RatedUnit), a formation's figures depend on its lineup row alone, so a row met
// before gets its figures back without reading a slot (a refill rests a player and puts him back
// a call later, and most formations keep their rows).
struct RatedFormation {
  static constexpr int kKept = 4;
  struct Kept {
    std::array<uint8_t, 12> lineup{};
    std::array<int32_t, 9> figures{};
  };
  uint8_t kept = 0;  // entries in use
  uint8_t next = 0;  // the entry a new row takes when all are in use
  std::array<Kept, kKept> entries{};
};

// The line's part of the offence's figures as ComputeUnitRatings last worked it out for a few
// lines. The line (slots 7..11) is summed first, from nothing, so its totals depend on its five
// players and the codes its slots want alone, and most formations stand the same linemen in slots
// that want the same codes: a line met before, in any formation, gives its totals back and only
// the backs are added. Kept with the unit's record (RatedUnit) and dropped with it.
struct RatedLines {
  static constexpr int kKept = 4;
  struct Kept {
    // The five linemen's numbers (slot 7 lowest) and, above them, the first formation whose line
    // slots want the same codes (RatedUnit::lineCodes).
    uint64_t key = 0;
    int32_t runBlocking = 0;
    int32_t passBlocking = 0;
    int32_t left = 0;
    int32_t right = 0;
    int16_t middle = 0;
  };
  uint8_t kept = 0;  // entries in use
  uint8_t next = 0;  // the entry a new line takes when all are in use
  std::array<Kept, kKept> entries{};
};

// What every kept figure of one unit of a side (its offensive or its defensive formations) was
// rated from besides the lineup rows: a copy of the table of wanted codes (compared whole), the
// fronts' numbers of linemen, and each player of any kept row once, with the ratings it reads of
// him, his hurt mark, his fit mask and the code it came from. When any of them is no longer so,
// every kept figure of the unit is dropped.
struct RatedUnit {
  // No code's bytes (those kept have 40 bits).
  static constexpr uint64_t kNoCode = ~uint64_t{0};
  struct Player {
    uint8_t player = 0;
    // The ratings read of him and his hurt mark (bits: his real-life injury mark, his sideline
    // mark).
    struct Reads {
      uint8_t first = 0;
      uint8_t second = 0;
      uint8_t third = 0;
      uint8_t hurt = 0;
    } reads;
    uint16_t fits = 0;
    // His code's bytes when it has the files' width (kNoCode otherwise): the same bytes fit the
    // same slots, so a check compares them instead of working his fits out again.
    uint64_t code = kNoCode;
  };
  bool known = false;  // false until rated once
  // The driver's quiet run in which the record was last found standing (0 for none): within that
  // run the tables, the ratings and the codes it keeps cannot change, so a later call of the same
  // run compares only what the game itself changes (the hurt marks).
  uint64_t quietRun = 0;
  SlotCodeTable wanted{};  // [slot][formation], as the tables had them
  // The same codes as their places among the codes the position checks know (-1 for another),
  // worked out when the table changes.
  std::array<std::array<int8_t, 16>, 12> wants{};
  // By formation, the first formation whose slots 7..11 want the same codes (worked out with
  // `wants`; the offence's kept lines are known by it).
  std::array<uint8_t, 16> lineCodes{};
  std::array<int32_t, 16> linemen{};
  int32_t players = 0;
  std::array<Player, 77> inputs{};  // the players in the order they were listed
  std::array<uint8_t, 77> listed{};  // by player: 1 + his place in `inputs`, 0 when not listed
  // The side's sideline marks (by player) when the record was last found standing: in a quiet run,
  // where they are all the game changes of the offence's inputs, marks all as they were then mean
  // every listed player's mark is the one kept. The offence's only.
  std::array<uint8_t, 77> sidelined{};
  // The unit's lineup rows as last rated and the figures then written, by figure (in the order the
  // unit writes them) and formation. A refill leaves most calls' rows of one unit as they were:
  // while the rows and the record stand, a call writes these figures back at once instead of
  // looking every row up among the kept ones. Dropped with the record.
  bool rowsKnown = false;
  std::array<std::array<uint8_t, 12>, 16> rows{};
  std::array<std::array<int32_t, 16>, 10> written{};
};

// The fumble chance's sums of a defensive formation's row of real-life lines (forced fumbles,
// fumbles recovered, each as the chance counts them), kept for the last few rows of the formation
// met in one quiet run of the between-play driver (`quietRun`, never 0): within one the game
// changes no real-life line, so a row met again in the same run gives its sums back. Kept beside
// the unit ratings, the other figures of a side's rows; only the fumble chance reads or writes it.
struct DefenderFumbleSums {
  static constexpr int kKept = 2;
  struct Kept {
    uint64_t quietRun = 0;  // 0: an entry not in use
    std::array<uint8_t, 12> row{};
    int32_t forced = 0;
    int32_t recovered = 0;
  };
  uint8_t next = 0;  // the entry a new row takes
  std::array<Kept, kKept> entries{};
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
  PerSide<RatedLines> RatedOffenseLines{};

  // The fumble chance's kept sums of the defending rows (see DefenderFumbleSums).
  PerSide<ByDefenseFormation<DefenderFumbleSums>> FumbleSums{};
};

// Recomputes every unit rating of the side (slots.lineups.Units) from its forward lineups, the
// players' game ratings and positions, their real-life injury mark and sideline mark. Each
// fractional contribution rounds the running total half to even as it is added. `quietRun` is the
// between-play driver's quiet run of the call (0 for none): in such a run nothing but the game
// changes the teams or the tables, so a unit whose record stood earlier in the same run is not
// checked against the ratings, codes and tables again (builds with assertions still check).
void ComputeUnitRatings(TeamSlots& slots, const Tables& tables, int side, uint64_t quietRun = 0);

}  // namespace huddle
