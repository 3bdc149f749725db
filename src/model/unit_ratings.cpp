#include "model/unit_ratings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "model/lineups.h"
#include "model/position_code_key.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// A contribution as an exact fraction numerator / denominator. The factors of the rules are
// decimal fractions (0.7, 1.01, -0.21, ...), so they are carried as whole numbers over a power of
// ten and the halves that decide a rounding stay exact.
struct Share {
  int64_t numerator;
  int64_t denominator;
};

// The running total plus a contribution, rounded half to even (a whole contribution is added
// exactly).
template <class Total>
void AddRounded(Total& total, Share share) {
  if (share.numerator == 0) return;  // adds nothing, and no rounding is due
  const int64_t d = share.denominator;
  if (d == 1) {  // a whole contribution: added exactly, without the division
    total = static_cast<Total>(total + share.numerator);
    return;
  }
  const int64_t sum = static_cast<int64_t>(total) * d + share.numerator;
  int64_t whole = sum / d;
  int64_t rest = sum % d;
  if (rest < 0) {
    rest += d;
    --whole;
  }
  if (2 * rest > d || (2 * rest == d && whole % 2 != 0)) ++whole;
  total = static_cast<Total>(whole);
}

// A rating times a factor in hundredths (a factor of 1 gives the rating as a whole share, which
// AddRounded adds without dividing).
Share Hundredths(int64_t value, int64_t hundredths) {
  if (hundredths == 100) return {value, 1};
  return {value * hundredths, 100};
}

// A rating times a factor in tenths, likewise.
Share Tenths(int64_t value, int64_t tenths) {
  if (tenths == 10) return {value, 1};
  return {value * tenths, 10};
}
// A share (an exact fraction) times a factor in hundredths.
Share Scale(Share s, int64_t hundredths) {
  return {s.numerator * hundredths, s.denominator * 100};
}

constexpr int64_t kOutOfPositionFactor = 70;  // 0.7, in hundredths

// Run-blocking shares of the line slots 7..11 for runs to the left, to the right and inside, in
// hundredths of the blocker's run blocking.
struct LineShare {
  int64_t left, right, middle;
};
constexpr std::array<LineShare, 5> kLineShares{{
    {101, -80, -21},  // left tackle
    {50, -50, 0},     // left guard
    {-30, -30, 60},   // center
    {-50, 50, 0},     // right guard
    {-80, 101, -21},  // right tackle
}};

// The front's run-defence shares of one slot, in tenths of the defender's run defence; none for
// a slot that is not part of the front for this number of linemen.
struct FrontShare {
  bool counts;
  int64_t left, right, middle;
};
FrontShare FrontShareOf(int slot, int linemen) {
  switch (slot) {
    case 1:
      return {true, -10, 15, -5};
    case 2:
      return {true, 15, -10, -5};
    case 3:
      if (linemen == 3 || linemen == 5) return {true, -5, -5, 10};
      if (linemen == 4) return {true, -15, 5, 10};
      break;
    case 4:
      if (linemen == 3) return {true, -10, 15, -5};
      if (linemen == 4) return {true, 5, -15, 10};
      break;
    case 5:
      if (linemen == 4) return {true, 5, -15, 10};
      break;
    default:
      break;
  }
  return {false, 0, 0, 0};
}

// Coverage shading of one slot by the position it wants, in tenths of pass defence.
struct ZoneShare {
  int64_t shortZone, mediumZone, deepZone;
};

// The wanted codes the position checks know, in a fixed order; a code outside them is kOther.
constexpr std::array<std::string_view, 7> kOffenseWants = {"QB", "RB", "WR", "TE", "T", "G", "C"};
constexpr std::array<std::string_view, 9> kDefenseWants = {"DE", "DT", "DL", "ILB", "OLB", "LB", "CB", "S", "DB"};
constexpr int kOther = -1;

// The index of `wanted` in kOffenseWants or kDefenseWants. Every slot of every formation asks it
// at every recompute, so the codes (one to three letters) are told apart by their letters rather
// than compared with each entry in turn.
constexpr int Code(std::string_view c) {
  int code = 0;
  for (char ch : c) code = code * 256 + static_cast<unsigned char>(ch);
  return code;
}

// A wanted code's text as one number: its length (0xFF for a text longer than three letters,
// which no check knows) over its letters, one byte each as Code packs them (without a loop: every
// slot of every formation asks it at every recompute). The unit record keeps these, and the want
// indexes are read from them.
uint32_t WantedKey(const std::string& wanted) {
  const auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(wanted[i])); };
  switch (wanted.size()) {
    case 0: return 0;
    case 1: return 1u << 24 | at(0);
    case 2: return 2u << 24 | at(0) << 8 | at(1);
    case 3: return 3u << 24 | at(0) << 16 | at(1) << 8 | at(2);
    default: return 0xFFu << 24;
  }
}

// The letters of a key (Code of its text) and its length.
int KeyLetters(uint32_t key) {
  return static_cast<int>(key & 0xFFFFFFu);
}
uint32_t KeyLength(uint32_t key) {
  return key >> 24;
}

int OffenseWantIndex(uint32_t key) {
  if (KeyLength(key) == 0 || KeyLength(key) > 2) return kOther;
  switch (KeyLetters(key)) {
    case Code("QB"): return 0;
    case Code("RB"): return 1;
    case Code("WR"): return 2;
    case Code("TE"): return 3;
    case Code("T"): return 4;
    case Code("G"): return 5;
    case Code("C"): return 6;
    default: return kOther;
  }
}

int DefenseWantIndex(uint32_t key) {
  if (KeyLength(key) == 0 || KeyLength(key) > 3) return kOther;
  switch (KeyLetters(key)) {
    case Code("DE"): return 0;
    case Code("DT"): return 1;
    case Code("DL"): return 2;
    case Code("ILB"): return 3;
    case Code("OLB"): return 4;
    case Code("LB"): return 5;
    case Code("CB"): return 6;
    case Code("S"): return 7;
    case Code("DB"): return 8;
    default: return kOther;
  }
}

// What the defence's wanted codes mean to the front and the shading, by their index in
// kDefenseWants.
constexpr int kWantDE = 0, kWantDT = 1, kWantDL = 2, kWantILB = 3, kWantOLB = 4, kWantLB = 5, kWantCB = 6,
              kWantS = 7;
static_assert(kDefenseWants[kWantDE] == "DE" && kDefenseWants[kWantDT] == "DT" && kDefenseWants[kWantDL] == "DL" &&
              kDefenseWants[kWantILB] == "ILB" && kDefenseWants[kWantOLB] == "OLB" &&
              kDefenseWants[kWantLB] == "LB" && kDefenseWants[kWantCB] == "CB" && kDefenseWants[kWantS] == "S");
static_assert(kOffenseWants[0] == "QB" && kOffenseWants[1] == "RB" && kOffenseWants[2] == "WR" &&
              kOffenseWants[3] == "TE" && kOffenseWants[4] == "T" && kOffenseWants[5] == "G" &&
              kOffenseWants[6] == "C" && kDefenseWants[8] == "DB");

ZoneShare ZoneShareOf(int want) {
  if (want == kWantS) return {-3, -1, 8};
  if (want == kWantCB) return {1, 3, -3};
  if (want == kWantLB || want == kWantILB || want == kWantOLB) return {3, 1, -8};
  return {0, 0, 0};
}

// The position checks of one side's players, worked out once a call: bit i of a player's mask
// says whether his code fits wanted code i of kOffenseWants or kDefenseWants (the fit rule's own
// bit sets, OffensePositionFitMask and DefensePositionFitMask), instead of trimming and comparing
// his code for every formation slot.
class PositionFits {
 public:
  PositionFits(const TeamSlots& slots, int side) : slots_(slots), side_(side) {}

  bool Offense(int wantIndex, int p) {
    if (wantIndex == kOther) return true;  // a code the checks do not know fits everyone
    return (OffenseMask(p) >> wantIndex) & 1u;
  }

  bool Defense(int wantIndex, int p) {
    if (wantIndex == kOther) return false;  // a code the checks do not know fits nobody
    return (DefenseMask(p) >> wantIndex) & 1u;
  }

  uint16_t OffenseMask(int p) {
    Known& k = known_[static_cast<size_t>(p)];
    if (!k.offense) {
      k.offenseMask = OffenseCodeFitMask(slots_.SlotPlayers[side_][p].OffensePosition);
      k.offense = true;
    }
    return k.offenseMask;
  }

  uint16_t DefenseMask(int p) {
    Known& k = known_[static_cast<size_t>(p)];
    if (!k.defense) {
      k.defenseMask = DefenseCodeFitMask(slots_.SlotPlayers[side_][p].DefensePosition);
      k.defense = true;
    }
    return k.defenseMask;
  }

 private:
  struct Known {
    bool offense = false;
    bool defense = false;
    uint16_t offenseMask = 0;
    uint16_t defenseMask = 0;
  };
  const TeamSlots& slots_;
  const int side_;
  std::array<Known, kSlotPlayerEntries> known_{};
};

// Whether the figures of one formation can be given back as they were rated: the same inputs as
// last time. Otherwise the record takes the new inputs and the caller rates them.
bool RatedAsBefore(RatedFormation& rated, const RatedFormation& now) {
  // A slot is six bytes without padding, so the slots compare as one block.
  static_assert(sizeof(RatedFormation::Slot) == 6);
  if (rated.known && rated.linemen == now.linemen &&
      std::memcmp(rated.slots.data(), now.slots.data(), sizeof now.slots) == 0) {
    return true;
  }
  rated = now;
  return false;
}

using SlotTexts = std::array<std::array<std::string, 16>, 12>;

// What the unit record keeps of one player of the offence: his run and pass blocking, his
// offensive fits and whether he counts as hurt.
RatedUnit::Player OffenseInputs(const TeamSlots& slots, int side, int p, PositionFits& fits) {
  const PlayerRatings& r = slots.SlotRatings[side][p];
  const bool hurt = slots.SlotStats[kRealStats][side][p].GameInjury != 0 || slots.lineups.Sidelined[side][p] == 1;
  return {static_cast<uint8_t>(p), r.RunBlock, r.PassBlock, 0, static_cast<uint8_t>(hurt), fits.OffenseMask(p)};
}

// Of one player of the defence: his run defence, pass defence and pass rush and his defensive fits.
RatedUnit::Player DefenseInputs(const TeamSlots& slots, int side, int p, PositionFits& fits) {
  const PlayerRatings& r = slots.SlotRatings[side][p];
  return {static_cast<uint8_t>(p), r.RunDefense, r.PassDefense, r.PassRush, 0, fits.DefenseMask(p)};
}

// The wanted codes' keys of a unit's formations, [formation][slot], where the rating read them (a
// slot with a player that counts); 0 elsewhere.
using WantedKeys = std::array<std::array<uint32_t, 12>, 16>;

// Whether a unit's inputs are all as its record keeps them (then each of its formations would
// find its own inputs as before, and its figures stand). The lineups are compared first, so a
// wanted code is read only where the rating read it: in a slot with a player, but `ignoredSlot`.
template <size_t Formations, class Inputs>
bool UnitAsBefore(const RatedUnit& rated, const std::array<FormationSlots, Formations>& lineup,
                  const SlotTexts& wanted, size_t ignoredSlot, const std::array<int32_t, 16>* linemen,
                  Inputs inputsOf) {
  static_assert(Formations <= 16 && sizeof(FormationSlots) == 12);
  if (!rated.known || std::memcmp(lineup.data(), rated.lineup.data(), sizeof lineup) != 0) return false;
  for (size_t f = 1; f < Formations; ++f) {
    for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
      if (lineup[f][slot] == 0 || slot == ignoredSlot) continue;
      if (WantedKey(wanted[slot][f]) != rated.wanted[f][slot]) return false;
    }
    if (linemen != nullptr && (*linemen)[f] != rated.linemen[f]) return false;
  }
  for (int i = 0; i < rated.players; ++i) {
    const RatedUnit::Player& was = rated.inputs[static_cast<size_t>(i)];
    if (inputsOf(was.player) != was) return false;
  }
  return true;
}

// The record of a unit just rated from these inputs.
template <size_t Formations, class Inputs>
void RecordUnit(RatedUnit& rated, const std::array<FormationSlots, Formations>& lineup, const WantedKeys& keys,
                const std::array<int32_t, 16>* linemen, Inputs inputsOf) {
  rated.known = true;
  std::memcpy(rated.lineup.data(), lineup.data(), sizeof lineup);
  rated.wanted = keys;
  std::array<bool, kSlotPlayerEntries> listed{};
  rated.players = 0;
  for (size_t f = 1; f < Formations; ++f) {
    for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
      const int p = lineup[f][slot];
      if (p == 0 || listed[static_cast<size_t>(p)]) continue;
      listed[static_cast<size_t>(p)] = true;
      rated.inputs[static_cast<size_t>(rated.players++)] = inputsOf(p);
    }
    if (linemen != nullptr) rated.linemen[f] = (*linemen)[f];
  }
}

// Marks of a slot's player.
constexpr uint8_t kOutOfPosition = 1;
constexpr uint8_t kHurt = 2;

// The offence's figures of every formation, as its records hold them.
void GiveOffenseFigures(UnitRatings& u, int side) {
  for (int f = 1; f <= kOffenseFormations; ++f) {
    const RatedFormation& rated = u.RatedOffense[side][f];
    u.OffenseRunBlocking[side][f] = rated.figures[0];
    u.OffensePassBlocking[side][f] = rated.figures[1];
    u.RunBlockingLeft[side][f] = rated.figures[2];
    u.RunBlockingRight[side][f] = rated.figures[3];
    u.RunBlockingMiddle[side][f] = static_cast<int16_t>(rated.figures[4]);
  }
}

void GiveDefenseFigures(UnitRatings& u, int side) {
  for (int f = 1; f <= kDefenseFormations; ++f) {
    const auto& fig = u.RatedDefense[side][f].figures;
    u.DefenseVsRun[side][f] = fig[0];
    u.DefenseVsPass[side][f] = fig[1];
    u.DefensePassRush[side][f] = fig[2];
    u.RunDefenseLeft[side][f] = fig[3];
    u.RunDefenseRight[side][f] = fig[4];
    u.RunDefenseMiddle[side][f] = fig[5];
    u.ShortZoneCoverage[side][f] = fig[6];
    u.MediumZoneCoverage[side][f] = fig[7];
    u.DeepZoneCoverage[side][f] = fig[8];
    u.DefenseTotal[side][f] = fig[0] + fig[1] + fig[2];
  }
}

void RateOffense(TeamSlots& slots, const Tables& tables, int side, PositionFits& fits) {
  UnitRatings& u = slots.lineups.Units;
  auto inputsOf = [&](int p) { return OffenseInputs(slots, side, p, fits); };
  const auto& lineup = slots.lineups.OffenseLineup[side];
  if (UnitAsBefore(u.RatedOffenseUnit[side], lineup, tables.OffenseSlotPositions, 6, nullptr, inputsOf)) {
    GiveOffenseFigures(u, side);
    return;
  }
  WantedKeys keys{};
  for (int f = 1; f <= kOffenseFormations; ++f) {
    // The inputs: each blocker's run blocking (and pass blocking on the line) and whether he is out
    // of position or hurt; the quarterback counts nowhere.
    RatedFormation now;
    now.known = true;
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
      const int p = slots.lineups.OffenseLineup[side][f][slot];
      if (p == 0 || slot == 6) continue;
      const PlayerRatings& ratings = slots.SlotRatings[side][p];
      const uint32_t key = WantedKey(tables.OffenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(f)]);
      keys[static_cast<size_t>(f)][static_cast<size_t>(slot)] = key;
      const int want = OffenseWantIndex(key);
      uint8_t marks = fits.Offense(want, p) ? 0 : kOutOfPosition;
      if (slots.SlotStats[kRealStats][side][p].GameInjury != 0 || slots.lineups.Sidelined[side][p] == 1) {
        marks |= kHurt;
      }
      now.slots[static_cast<size_t>(slot)] = {static_cast<uint8_t>(p), ratings.RunBlock,
                                              slot >= 7 ? ratings.PassBlock : uint8_t{0}, 0, 0, marks};
    }
    RatedFormation& rated = u.RatedOffense[side][f];
    if (!RatedAsBefore(rated, now)) {
      int32_t runBlocking = 0, passBlocking = 0, left = 0, right = 0;
      int16_t middle = 0;
      // A blocker counts 0.7 out of position and 0.7 again when hurt; the factor in hundredths.
      auto blockerFactor = [](const RatedFormation::Slot& in) {
        int64_t factor = 100;
        if (in.marks & kOutOfPosition) factor = factor * kOutOfPositionFactor / 100;
        if (in.marks & kHurt) factor = factor * kOutOfPositionFactor / 100;
        return factor;
      };
      for (int slot = 7; slot <= kFormationSlots; ++slot) {
        const RatedFormation::Slot& in = now.slots[static_cast<size_t>(slot)];
        if (in.player == 0) continue;
        const int64_t factor = blockerFactor(in);
        const Share rb = Hundredths(in.first, factor);
        const Share pb = Hundredths(in.second, factor);
        AddRounded(runBlocking, rb);
        AddRounded(passBlocking, pb);
        const LineShare& share = kLineShares[static_cast<size_t>(slot - 7)];
        AddRounded(left, Scale(rb, share.left));
        AddRounded(right, Scale(rb, share.right));
        AddRounded(middle, Scale(rb, share.middle));
      }
      // Backs, receivers and tight ends help the run blocking only.
      for (int slot = 1; slot <= 5; ++slot) {
        const RatedFormation::Slot& in = now.slots[static_cast<size_t>(slot)];
        if (in.player == 0) continue;
        AddRounded(runBlocking, Hundredths(in.first, blockerFactor(in)));
      }
      rated.figures = {runBlocking, passBlocking, left, right, middle, 0, 0, 0, 0};
    }
  }
  GiveOffenseFigures(u, side);
  RecordUnit(u.RatedOffenseUnit[side], lineup, keys, nullptr, inputsOf);
}

void RateDefense(TeamSlots& slots, const Tables& tables, int side, PositionFits& fits) {
  UnitRatings& u = slots.lineups.Units;
  auto inputsOf = [&](int p) { return DefenseInputs(slots, side, p, fits); };
  const auto& lineup = slots.lineups.DefenseLineup[side];
  if (UnitAsBefore(u.RatedDefenseUnit[side], lineup, tables.DefenseSlotPositions, 0, &tables.FormationLinemen,
                   inputsOf)) {
    GiveDefenseFigures(u, side);
    return;
  }
  WantedKeys keys{};
  for (int f = 1; f <= kDefenseFormations; ++f) {
    // The inputs: each defender's run defence, pass defence and pass rush, the code his slot
    // wants and whether he fits it, and the formation's number of linemen.
    RatedFormation now;
    now.known = true;
    now.linemen = tables.FormationLinemen[static_cast<size_t>(f)];
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
      const int p = slots.lineups.DefenseLineup[side][f][slot];
      if (p == 0) continue;
      const PlayerRatings& ratings = slots.SlotRatings[side][p];
      const uint32_t key = WantedKey(tables.DefenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(f)]);
      keys[static_cast<size_t>(f)][static_cast<size_t>(slot)] = key;
      const int want = DefenseWantIndex(key);
      now.slots[static_cast<size_t>(slot)] = {static_cast<uint8_t>(p), ratings.RunDefense, ratings.PassDefense,
                                              ratings.PassRush, static_cast<int8_t>(want),
                                              fits.Defense(want, p) ? uint8_t{0} : kOutOfPosition};
    }
    RatedFormation& rated = u.RatedDefense[side][f];
    if (!RatedAsBefore(rated, now)) {
      int32_t vsRun = 0, vsPass = 0, passRush = 0, left = 0, right = 0, middle = 0;
      int32_t shortZone = 0, mediumZone = 0, deepZone = 0;
      for (int slot = 1; slot <= kFormationSlots; ++slot) {
        const RatedFormation::Slot& in = now.slots[static_cast<size_t>(slot)];
        if (in.player == 0) continue;
        const int want = in.want;
        // Out of position a defender counts 0.7; injuries do not count on defence.
        const int64_t tenths = (in.marks & kOutOfPosition) ? 7 : 10;
        const Share rd = Tenths(in.first, tenths);
        AddRounded(vsRun, rd);
        AddRounded(vsPass, Tenths(in.second, tenths));
        AddRounded(passRush, Tenths(in.third, tenths));

        if (want == kWantDT || want == kWantDE || want == kWantOLB || want == kWantDL) {
          const FrontShare front = FrontShareOf(slot, now.linemen);
          if (front.counts) {
            AddRounded(left, Share{rd.numerator * front.left, rd.denominator * 10});
            AddRounded(right, Share{rd.numerator * front.right, rd.denominator * 10});
            AddRounded(middle, Share{rd.numerator * front.middle, rd.denominator * 10});
          }
        }
        // The shading reads the full pass defence, in position or not.
        const ZoneShare zone = ZoneShareOf(want);
        AddRounded(shortZone, Share{in.second * zone.shortZone, 10});
        AddRounded(mediumZone, Share{in.second * zone.mediumZone, 10});
        AddRounded(deepZone, Share{in.second * zone.deepZone, 10});
      }
      for (int32_t* zone : {&shortZone, &mediumZone, &deepZone}) *zone = std::clamp(*zone, -10, 10);
      rated.figures = {vsRun, vsPass, passRush, left, right, middle, shortZone, mediumZone, deepZone};
    }
  }
  GiveDefenseFigures(u, side);
  RecordUnit(u.RatedDefenseUnit[side], lineup, keys, &tables.FormationLinemen, inputsOf);
}

}  // namespace

void ComputeUnitRatings(TeamSlots& slots, const Tables& tables, int side) {
  if (side < 1 || side > kTeamSlots) throw std::invalid_argument("unit ratings: side must be 1 or 2");
  PositionFits fits(slots, side);
  RateOffense(slots, tables, side, fits);
  RateDefense(slots, tables, side, fits);
}

UnitRatings::UnitRatings() = default;
UnitRatings::~UnitRatings() = default;
UnitRatings::UnitRatings(const UnitRatings&) = default;
UnitRatings::UnitRatings(UnitRatings&&) noexcept = default;
UnitRatings& UnitRatings::operator=(const UnitRatings&) = default;
UnitRatings& UnitRatings::operator=(UnitRatings&&) noexcept = default;

}  // namespace huddle
