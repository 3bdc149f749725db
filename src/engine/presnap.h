#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "model/lineups.h"
#include "model/tables.h"

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
struct Session;
class Dice;
class DefenseEraMemo;
class CoverageMemo;
class GameHooks;

// What the sums read of the tables' slot codes, by formation: the position bit each slot wants
// (OffenseWantedPositionBit, DefenseWantedPositionBit) and, on defence, whether the slot is a
// lineman's, a corner's, a safety's or a defensive back's. A formation's answers are kept with the
// eleven codes they came from and worked out again when a code differs: one compare a slot
// instead of a classification.
class SlotWantsMemo {
 public:
  enum class DefenseKind : uint8_t { kOther, kLineman, kCorner, kSafety, kBack };
  struct DefenseSlot {
    uint16_t want = 0;
    DefenseKind kind = DefenseKind::kOther;
    bool operator==(const DefenseSlot&) const = default;
  };
  using OffenseRow = std::array<uint16_t, kFormationSlots + 1>;     // slots 1..11
  using DefenseRow = std::array<DefenseSlot, kFormationSlots + 1>;  // slots 1..11

  // A formation's slots as the tables give them now (offence 0..12, defence 0..15).
  static OffenseRow OffenseRowOf(const Tables& tables, int32_t formation);
  static DefenseRow DefenseRowOf(const Tables& tables, int32_t formation);

  // The same, worked out from the tables only when the formation's codes are not those kept. In a
  // quiet run of the driver (`quietRun` not 0, see EngineTallies::QuietRun) the tables stay as
  // they are, so a formation whose codes were compared once in the run is not compared again.
  const OffenseRow& Offense(const Tables& tables, int32_t formation, uint64_t quietRun = 0) {
    return Kept(offense_, tables.OffenseSlotPositions, formation, quietRun,
                [&] { return OffenseRowOf(tables, formation); });
  }
  const DefenseRow& Defense(const Tables& tables, int32_t formation, uint64_t quietRun = 0) {
    return Kept(defense_, tables.DefenseSlotPositions, formation, quietRun,
                [&] { return DefenseRowOf(tables, formation); });
  }

 private:
  // A formation's answers with its codes by slot (SlotCode::Key), 1 in place 0 once they are kept.
  template <class Row>
  struct Entry {
    std::array<uint32_t, kFormationSlots + 1> codes{};
    Row row{};
    uint64_t quietRun = 0;  // the quiet run in which the codes were last compared (0: none)
  };
  template <class Row, size_t Formations, class RowOf>
  static const Row& Kept(std::array<Entry<Row>, Formations>& entries, const SlotCodeTable& table,
                         int32_t formation, uint64_t quietRun, RowOf rowOf) {
    const auto f = static_cast<size_t>(formation);
    Entry<Row>& entry = entries[f];
    const auto differ = [&] {
      uint32_t bits = entry.codes[0] ^ 1U;
      for (size_t s = 1; s <= kFormationSlots; ++s) bits |= entry.codes[s] ^ table[s][f].Key();
      return bits;
    };
    if (quietRun != 0 && entry.quietRun == quietRun) {
      assert(differ() == 0 && "a quiet run changed the tables' slot codes");
      return entry.row;
    }
    if (differ() != 0) {
      entry.row = rowOf();
      entry.codes[0] = 1;
      for (size_t s = 1; s <= kFormationSlots; ++s) entry.codes[s] = table[s][f].Key();
    }
    entry.quietRun = quietRun;
    return entry.row;
  }
  std::array<Entry<OffenseRow>, kOffenseFormations + 1> offense_{};
  std::array<Entry<DefenseRow>, kDefenseFormations + 1> defense_{};
};

// What the sums read of a player's own lines, by side and roster index (his codes' fits and his
// real-life injury mark), kept for one quiet run of the driver (EngineTallies::QuietRun): the game
// never changes a player's codes or his real-life lines, so a run reads them once a side instead
// of for every slot of every snap. Outside a quiet run it gives nothing.
class PlayerFitsMemo {
 public:
  struct Fit {
    uint16_t offense = 0;            // the fit mask of his offensive code (OffenseCodeFitMask)
    uint16_t defense = 0;            // the fit mask of his defensive code (DefenseCodeFitMask)
    bool noDefensePosition = false;  // his defensive code is blank
    bool injured = false;            // his real-life line's injury mark
    bool operator==(const Fit&) const = default;
  };
  using SideFits = std::array<Fit, kLineupPlayerEntries>;  // roster indexes 0..76

  // A side's fits as its lines give them now.
  static SideFits Read(const TeamSlots& slots, int32_t side);
  // The side's fits in the run, read when the run is another than the last; nullptr for no run.
  const Fit* Side(const TeamSlots& slots, int32_t side, uint64_t quietRun);

 private:
  std::array<SideFits, 3> fits_{};  // by side 1..2
  std::array<uint64_t, 3> runs_{};  // the run each side's fits were read in
};

// What the sums of a lineup row come to in a quiet run of the driver when every player in it fits
// his slot and has no real-life injury (mostly so): every term is then whole, so a total is a plain
// sum of ratings the run never changes, less the terms of the snap's carrier, held-in blockers and
// blitzers. A row's sums are kept by side and formation with the rows they came from and the run
// (EngineTallies::QuietRun); a snap whose rows and run match takes them and reads only what the
// game itself changes: the seats on the sideline, the carrier, the held-in and the blitz flags.
class WholeSumsMemo {
 public:
  using SlotValues = std::array<int32_t, kFormationSlots + 1>;  // by slot 1..11
  struct OffenseEntry {
    uint64_t quietRun = 0;    // the run the entry was filled in (0: none)
    FormationSlots row{};     // the formation's row
    FormationSlots baseRow{};  // formation 1's row, whose slots 1..5 make the base backfield
    bool whole = false;       // every player of the row fits his slot and has no real-life injury
    SlotValues run{};         // each slot's player's run and pass blocking
    SlotValues pass{};
    int32_t runSum = 0, passSum = 0;  // over slots 1..11
    // The backfield totals, which read neither the carrier nor the flags, in full (factors and
    // all) for nobody on the sideline: over slots 1..5 and over the base row's slots 1..5.
    int32_t backRun = 0, backPass = 0;
    int32_t baseRun = 0, basePass = 0;
  };
  struct DefenseEntry {
    uint64_t quietRun = 0;
    FormationSlots row{};
    bool whole = false;
    SlotValues passDefense{};
    SlotValues blitzRush{};  // what the slot's player adds to the rush when he blitzes (a lineman: none)
    std::array<uint8_t, kFormationSlots + 1> kind{};  // the slot's SlotWantsMemo::DefenseKind
    int32_t runSum = 0, coverSum = 0, totalSum = 0;
    int32_t rushSum = 0;  // the linemen's pass rush
  };

  OffenseEntry& Offense(int32_t side, int32_t formation) {
    return offense_[static_cast<size_t>((side - 1) * (kOffenseFormations + 1) + formation)];
  }
  DefenseEntry& Defense(int32_t side, int32_t formation) {
    return defense_[static_cast<size_t>((side - 1) * (kDefenseFormations + 1) + formation)];
  }

 private:
  std::array<OffenseEntry, 2 * (kOffenseFormations + 1)> offense_{};
  std::array<DefenseEntry, 2 * (kDefenseFormations + 1)> defense_{};
};

// Before every scrimmage play (and whenever an estimate is wanted) the two lineups on the field
// become the numbers the run and pass formulas read: the blocking, run-defence, pass-rush and
// coverage sums of the 22 players (out-of-position players count half, hurt players 0.7), the
// ball carrier's slot, the feature back and lead blocker, the league averages of the defending
// roster's seasons, the coverage adjustments of goal-line and prevent calls, and the depth the
// pass is aimed at (drawn). Nothing happens when the offence's side is not 1 or 2; with no
// defending side the defensive half and everything after it is left out. With a memo the era
// averages are taken from it (the same figures, summed again only when the roster or tables
// changed); without one they are worked out in full. With the slots' wants the tables' slot codes
// are taken from them (read first when not known); without them the codes are read. `quietRun`
// is the driver's quiet run of the snap (EngineTallies::QuietRun; 0 for none), in which the memos
// trust what they found earlier in the run; with `playerFits` the players' fits and real-life marks
// are taken from it in such a run, and with `wholeSums` as well the sums of rows whose players all
// fit and are unhurt (see WholeSumsMemo).
void PrePlaySetup(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice,
                  DefenseEraMemo* eraMemo = nullptr, SlotWantsMemo* slotWants = nullptr,
                  uint64_t quietRun = 0, PlayerFitsMemo* playerFits = nullptr,
                  WholeSumsMemo* wholeSums = nullptr);

// Matches the five skill players of the offence with the defenders who cover them (by receiving
// and coverage priority), gives backs who are poor receivers a linebacker, swaps the corners on
// request, lists the defensive backs left free (not in quick play) and shows them to a human
// side, and names the defender who watches the quarterback. An empty skill slot leaves every
// assignment clear.
// With a memo, a quick-play snap takes its match-ups from it while what they came from stands (the
// same assignments); without one they are worked out in full. In the driver's quiet run `quietRun`
// (EngineTallies::QuietRun; 0 for none) a record that stood once is compared only in what the game
// itself changes.
void AssignCoverage(Game& game, const TeamSlots& slots, const Tables& tables, GameHooks& hooks,
                    CoverageMemo* memo = nullptr, uint64_t quietRun = 0);

// A player of the match-ups and his priority.
struct CoverageEntry {
  int32_t player = 0;
  int32_t priority = 0;
};

// The match-ups of quick-play snaps, kept by the sides and formations on the field, so that a snap
// whose inputs read as they did for the last snap of the same sides and formations takes its
// match-ups again instead of sorting the players anew (the session keeps one beside its tallies).
// An entry records everything the match-ups read: the two lineup rows, the slots' position codes
// and the formations' counts in the tables, the skill players' receiving and the defenders' pass
// defence ratings, the corner swap flag, and the position codes of the defenders the linebacker
// search looked at. The match-ups read nothing else in quick play (the free defenders' list and
// caption are left out there), so an entry whose record stands gives exactly what sorting again
// gives. Nothing but AssignCoverage reads or writes it.
class CoverageMemo {
 public:
  // A player's position code of at most seven bytes, kept by value as its length and its bytes (a
  // longer one is never kept): a code of up to three bytes is read in at most two loads. The
  // slots' codes are kept as the tables hold them and compared as one number each.
  struct Code {
    uint8_t size = 0;
    uint64_t bytes = 0;  // byte i in bits 8i
    bool Set(std::string_view code);
    bool SameAs(std::string_view code) const;
  };
  struct Entry {
    bool Known = false;
    int32_t DefenseSide = 0;
    FormationSlots OffenseRow{};
    FormationSlots DefenseRow{};
    std::array<SlotCode, 6> OffenseCodes{};   // slots 1..5
    std::array<SlotCode, 12> DefenseCodes{};  // slots 1..11
    std::array<int32_t, 4> Counts{};          // backs, linemen, linebackers, defensive backs
    int32_t CornerSwap = 0;
    int32_t ReceivingSlots = 0;             // slots 1..ReceivingSlots had their receiving read
    std::array<uint8_t, 12> Receiving{};    // by offensive slot
    std::array<uint8_t, 12> PassDefense{};  // by defensive slot
    uint16_t SearchRead = 0;                // bit j: the code of defensive slot j's player was read
    std::array<Code, 12> SearchCodes{};     // by defensive slot
    bool Cleared = false;                   // the free list was emptied (no skill slot was empty)
    uint64_t QuietRun = 0;                  // the quiet run in which the record last stood (0: none)
    std::array<int32_t, 12> Result{};       // the coverer of the offensive slot's player, by slot
  };
  // The entry of offence side 1..2, offensive formation 1..12 and defensive formation 0..15.
  Entry& At(int32_t offenseSide, int32_t offenseFormation, int32_t defenseFormation) {
    return entries_[static_cast<size_t>(((offenseSide - 1) * (kOffenseFormations + 1) + offenseFormation) *
                                            (kDefenseFormations + 1) +
                                        defenseFormation)];
  }

  // The defenders in the order the match-ups' sort leaves them, which reads the defence alone
  // (its row, the slots' codes and counts of its formation, its players' pass defence) and, of
  // the offence, only how many of them are sorted (`n`). The offence's rows change far more often
  // than the defence's, so a snap whose match-ups must be worked out again mostly finds its
  // defenders sorted already. Kept by defence side, defensive formation and n, with all it read.
  struct SortedDefense {
    bool Known = false;
    FormationSlots Row{};
    std::array<SlotCode, 12> Codes{};          // slots 1..11
    std::array<int32_t, 3> Counts{};           // linemen, linebackers, defensive backs
    std::array<int32_t, 12> PassDefense{};     // by defensive slot
    uint64_t QuietRun = 0;                     // the quiet run in which the record last stood (0: none)
    std::array<CoverageEntry, 12> Entries{};   // by place 1..11 after the sort
  };
  static constexpr int32_t kSortedCounts = kFormationSlots + 1;  // n of 0..11
  // The sorted defence of defence side 1..2, defensive formation 0..15 and n 0..11.
  SortedDefense& Sorted(int32_t defenseSide, int32_t defenseFormation, int32_t n) {
    return sorted_[static_cast<size_t>(((defenseSide - 1) * (kDefenseFormations + 1) + defenseFormation) *
                                           kSortedCounts +
                                       n)];
  }

 private:
  std::array<Entry, 2 * (kOffenseFormations + 1) * (kDefenseFormations + 1)> entries_{};
  std::array<SortedDefense, 2 * (kDefenseFormations + 1) * kSortedCounts> sorted_{};
};

// The match-ups' exchange sort of entries[1..n] (entry 0 unused): the highest priority ends
// first, and where ties end is decided by the rule's exact sequence of exchanges (two full passes,
// exchanging entries a and b whenever b's priority is below a's).
void ExchangeSortCoverage(CoverageEntry* entries, int32_t n);

// The same on a session: its game, team slots, tables, dice and hooks (and its memos).
void PrePlaySetup(Session& session);
void AssignCoverage(Session& session);

}  // namespace huddle
