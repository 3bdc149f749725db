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

using SlotTexts = std::array<std::array<std::string, 16>, 12>;
using Linemen = std::array<int32_t, 16>;

// What the unit record keeps of one player of the offence: his run and pass blocking, whether he
// counts as hurt, and the wanted codes his code fits (OffenseCodeFitMask, the fit rule's bit set).
RatedUnit::Player OffenseInputs(const TeamSlots& slots, int side, int p) {
  const PlayerRatings& r = slots.SlotRatings[side][p];
  const bool hurt = slots.SlotStats[kRealStats][side][p].GameInjury != 0 || slots.lineups.Sidelined[side][p] == 1;
  return {static_cast<uint8_t>(p), r.RunBlock, r.PassBlock, 0, static_cast<uint8_t>(hurt),
          OffenseCodeFitMask(slots.SlotPlayers[side][p].OffensePosition)};
}

// Of one player of the defence: his run defence, pass defence and pass rush and his defensive fits.
RatedUnit::Player DefenseInputs(const TeamSlots& slots, int side, int p) {
  const PlayerRatings& r = slots.SlotRatings[side][p];
  return {static_cast<uint8_t>(p), r.RunDefense, r.PassDefense, r.PassRush, 0,
          DefenseCodeFitMask(slots.SlotPlayers[side][p].DefensePosition)};
}

// Whether everything but the lineup rows that the unit's kept figures were rated from is as its
// record keeps it: every slot's wanted code (but `ignoredSlot`, which the rating does not read),
// the fronts' numbers of linemen, and each listed player's inputs. Then a kept row's figures are
// the figures its row would be rated to now.
template <size_t Formations, class Inputs>
bool UnitAsBefore(const RatedUnit& rated, const SlotTexts& wanted, size_t ignoredSlot, const Linemen* linemen,
                  Inputs inputsOf) {
  if (!rated.known) return false;
  if (linemen != nullptr && *linemen != rated.linemen) return false;
  for (size_t f = 1; f < Formations; ++f) {
    for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
      if (slot != ignoredSlot && WantedKey(wanted[slot][f]) != rated.wanted[f][slot]) return false;
    }
  }
  for (int i = 0; i < rated.players; ++i) {
    const RatedUnit::Player& was = rated.inputs[static_cast<size_t>(i)];
    if (inputsOf(was.player) != was) return false;
  }
  return true;
}

// Drops every kept figure of the unit and starts its record afresh from the tables as they are.
template <size_t Formations>
void RestartUnit(RatedUnit& rated, std::array<RatedFormation, Formations>& formations, const SlotTexts& wanted,
                 size_t ignoredSlot, const Linemen* linemen) {
  rated.known = true;
  for (size_t f = 1; f < Formations; ++f) {
    for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
      rated.wanted[f][slot] = slot == ignoredSlot ? 0 : WantedKey(wanted[slot][f]);
    }
    formations[f].kept = 0;
    formations[f].next = 0;
  }
  if (linemen != nullptr) rated.linemen = *linemen;
  rated.players = 0;
  rated.listed.fill(0);
}

// A player's inputs as the unit record keeps them, listed (read now) if he is not yet: the figures
// are always worked out from the record, so a kept figure stands while the record does.
template <class Inputs>
const RatedUnit::Player& Listed(RatedUnit& rated, int p, Inputs inputsOf) {
  uint8_t& at = rated.listed[static_cast<size_t>(p)];
  if (at == 0) {
    rated.inputs[static_cast<size_t>(rated.players)] = inputsOf(p);
    at = static_cast<uint8_t>(++rated.players);
  }
  return rated.inputs[at - 1u];
}

// The kept figures of a formation's row; a row not kept takes an entry (the oldest when all are in
// use), and `fresh` says its figures are to be worked out.
RatedFormation::Kept& KeptFor(RatedFormation& rated, const FormationSlots& row, bool& fresh) {
  static_assert(sizeof(FormationSlots) == sizeof(RatedFormation::Kept::lineup));
  for (int i = 0; i < rated.kept; ++i) {
    RatedFormation::Kept& k = rated.entries[static_cast<size_t>(i)];
    if (std::memcmp(k.lineup.data(), row.data(), sizeof row) == 0) {
      fresh = false;
      return k;
    }
  }
  size_t i = 0;
  if (rated.kept < RatedFormation::kKept) {
    i = rated.kept++;
  } else {
    i = rated.next;
    rated.next = static_cast<uint8_t>((rated.next + 1) % RatedFormation::kKept);
  }
  RatedFormation::Kept& k = rated.entries[i];
  std::memcpy(k.lineup.data(), row.data(), sizeof row);
  fresh = true;
  return k;
}

// Marks of a slot's player.
constexpr uint8_t kOutOfPosition = 1;
constexpr uint8_t kHurt = 2;

// One offensive formation's figures: run blocking, pass blocking, left, right, middle.
template <class Inputs>
std::array<int32_t, 9> RateOffenseRow(const FormationSlots& row, const std::array<uint32_t, 12>& wanted,
                                      RatedUnit& unit, Inputs inputsOf) {
  // The inputs: each blocker's run blocking (and pass blocking on the line) and whether he is out
  // of position or hurt; the quarterback counts nowhere.
  struct In {
    int64_t first = 0, second = 0;
    uint8_t marks = 0;
  };
  std::array<In, 12> in{};
  for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
    const int p = row[slot];
    if (p == 0 || slot == kQuarterbackSlot) continue;
    const RatedUnit::Player& player = Listed(unit, p, inputsOf);
    const int want = OffenseWantIndex(wanted[slot]);
    // A code the checks do not know fits everyone.
    uint8_t marks = want == kOther || ((player.fits >> want) & 1u) ? 0 : kOutOfPosition;
    if (player.hurt != 0) marks |= kHurt;
    in[slot] = {player.first, slot >= 7 ? player.second : 0, marks};
  }
  int32_t runBlocking = 0, passBlocking = 0, left = 0, right = 0;
  int16_t middle = 0;
  // A blocker counts 0.7 out of position and 0.7 again when hurt; the factor in hundredths.
  auto blockerFactor = [](const In& i) {
    int64_t factor = 100;
    if (i.marks & kOutOfPosition) factor = factor * kOutOfPositionFactor / 100;
    if (i.marks & kHurt) factor = factor * kOutOfPositionFactor / 100;
    return factor;
  };
  for (size_t slot = 7; slot <= kFormationSlots; ++slot) {
    if (row[slot] == 0) continue;
    const int64_t factor = blockerFactor(in[slot]);
    const Share rb = Hundredths(in[slot].first, factor);
    const Share pb = Hundredths(in[slot].second, factor);
    AddRounded(runBlocking, rb);
    AddRounded(passBlocking, pb);
    const LineShare& share = kLineShares[slot - 7];
    AddRounded(left, Scale(rb, share.left));
    AddRounded(right, Scale(rb, share.right));
    AddRounded(middle, Scale(rb, share.middle));
  }
  // Backs, receivers and tight ends help the run blocking only.
  for (size_t slot = 1; slot <= 5; ++slot) {
    if (row[slot] == 0) continue;
    AddRounded(runBlocking, Hundredths(in[slot].first, blockerFactor(in[slot])));
  }
  return {runBlocking, passBlocking, left, right, middle, 0, 0, 0, 0};
}

// One defensive formation's figures: against the run, against the pass, pass rush, the front's
// left, right and middle, and the short, medium and deep shading.
template <class Inputs>
std::array<int32_t, 9> RateDefenseRow(const FormationSlots& row, const std::array<uint32_t, 12>& wanted,
                                      int linemen, RatedUnit& unit, Inputs inputsOf) {
  int32_t vsRun = 0, vsPass = 0, passRush = 0, left = 0, right = 0, middle = 0;
  int32_t shortZone = 0, mediumZone = 0, deepZone = 0;
  for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
    const int p = row[slot];
    if (p == 0) continue;
    // The inputs: the defender's run defence, pass defence and pass rush, the code his slot wants
    // and whether he fits it, and the formation's number of linemen.
    const RatedUnit::Player& in = Listed(unit, p, inputsOf);
    const int want = DefenseWantIndex(wanted[slot]);
    // A code the checks do not know fits nobody.
    const bool fits = want != kOther && ((in.fits >> want) & 1u);
    // Out of position a defender counts 0.7; injuries do not count on defence.
    const int64_t tenths = fits ? 10 : 7;
    const Share rd = Tenths(in.first, tenths);
    AddRounded(vsRun, rd);
    AddRounded(vsPass, Tenths(in.second, tenths));
    AddRounded(passRush, Tenths(in.third, tenths));

    if (want == kWantDT || want == kWantDE || want == kWantOLB || want == kWantDL) {
      const FrontShare front = FrontShareOf(static_cast<int>(slot), linemen);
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
  return {vsRun, vsPass, passRush, left, right, middle, shortZone, mediumZone, deepZone};
}

void RateOffense(TeamSlots& slots, const Tables& tables, int side) {
  UnitRatings& u = slots.lineups.Units;
  auto inputsOf = [&](int p) { return OffenseInputs(slots, side, p); };
  RatedUnit& unit = u.RatedOffenseUnit[side];
  auto& formations = u.RatedOffense[side];
  const SlotTexts& wanted = tables.OffenseSlotPositions;
  if (!UnitAsBefore<kOffenseFormations + 1>(unit, wanted, kQuarterbackSlot, nullptr, inputsOf)) {
    RestartUnit(unit, formations, wanted, kQuarterbackSlot, nullptr);
  }
  for (size_t f = 1; f <= kOffenseFormations; ++f) {
    const FormationSlots& row = slots.lineups.OffenseLineup[side][f];
    bool fresh = false;
    RatedFormation::Kept& kept = KeptFor(formations[f], row, fresh);
    if (fresh) kept.figures = RateOffenseRow(row, unit.wanted[f], unit, inputsOf);
    const auto& fig = kept.figures;
    u.OffenseRunBlocking[side][f] = fig[0];
    u.OffensePassBlocking[side][f] = fig[1];
    u.RunBlockingLeft[side][f] = fig[2];
    u.RunBlockingRight[side][f] = fig[3];
    u.RunBlockingMiddle[side][f] = static_cast<int16_t>(fig[4]);
  }
}

void RateDefense(TeamSlots& slots, const Tables& tables, int side) {
  UnitRatings& u = slots.lineups.Units;
  auto inputsOf = [&](int p) { return DefenseInputs(slots, side, p); };
  RatedUnit& unit = u.RatedDefenseUnit[side];
  auto& formations = u.RatedDefense[side];
  const SlotTexts& wanted = tables.DefenseSlotPositions;
  if (!UnitAsBefore<kDefenseFormations + 1>(unit, wanted, 0, &tables.FormationLinemen, inputsOf)) {
    RestartUnit(unit, formations, wanted, 0, &tables.FormationLinemen);
  }
  for (size_t f = 1; f <= kDefenseFormations; ++f) {
    const FormationSlots& row = slots.lineups.DefenseLineup[side][f];
    bool fresh = false;
    RatedFormation::Kept& kept = KeptFor(formations[f], row, fresh);
    if (fresh) kept.figures = RateDefenseRow(row, unit.wanted[f], unit.linemen[f], unit, inputsOf);
    const auto& fig = kept.figures;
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

}  // namespace

void ComputeUnitRatings(TeamSlots& slots, const Tables& tables, int side) {
  if (side < 1 || side > kTeamSlots) throw std::invalid_argument("unit ratings: side must be 1 or 2");
  RateOffense(slots, tables, side);
  RateDefense(slots, tables, side);
}

UnitRatings::UnitRatings() = default;
UnitRatings::~UnitRatings() = default;
UnitRatings::UnitRatings(const UnitRatings&) = default;
UnitRatings::UnitRatings(UnitRatings&&) noexcept = default;
UnitRatings& UnitRatings::operator=(const UnitRatings&) = default;
UnitRatings& UnitRatings::operator=(UnitRatings&&) noexcept = default;

}  // namespace huddle
