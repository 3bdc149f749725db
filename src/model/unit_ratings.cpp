#include "model/unit_ratings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/rounding.h"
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
// exactly). The fraction's sum over its denominator is divided and rounded in doubles (RoundSmall):
// sum and denominator are whole numbers far below 2^52, so a quotient that is a whole number and a
// half comes out exactly and is rounded to even, and any other lies at least 1 / (2 x denominator)
// from such a half, more than the division's error, so it rounds to the same nearest whole number.
// No branch on the remainder: whether a half goes up is a coin toss to the processor.
template <class Total>
void AddRounded(Total& total, Share share) {
  const int64_t d = share.denominator;
  if (d == 1) {  // a whole contribution: added exactly, without the division
    total = static_cast<Total>(total + share.numerator);
    return;
  }
  // (Asked after the whole ones, most of the shares, to which adding 0 does no harm.)
  if (share.numerator == 0) return;  // adds nothing, and no rounding is due
  const int64_t sum = static_cast<int64_t>(total) * d + share.numerator;
  total = static_cast<Total>(RoundSmall(static_cast<double>(sum) / static_cast<double>(d)));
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

// The index of a wanted code in kOffenseWants or kDefenseWants, by one switch on its key.
constexpr uint32_t KeyOf(std::string_view code) {
  return SlotCode(code).Key();
}

int OffenseWantIndex(SlotCode wanted) {
  switch (wanted.Key()) {
    case KeyOf("QB"): return 0;
    case KeyOf("RB"): return 1;
    case KeyOf("WR"): return 2;
    case KeyOf("TE"): return 3;
    case KeyOf("T"): return 4;
    case KeyOf("G"): return 5;
    case KeyOf("C"): return 6;
    default: return kOther;
  }
}

int DefenseWantIndex(SlotCode wanted) {
  switch (wanted.Key()) {
    case KeyOf("DE"): return 0;
    case KeyOf("DT"): return 1;
    case KeyOf("DL"): return 2;
    case KeyOf("ILB"): return 3;
    case KeyOf("OLB"): return 4;
    case KeyOf("LB"): return 5;
    case KeyOf("CB"): return 6;
    case KeyOf("S"): return 7;
    case KeyOf("DB"): return 8;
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

using Linemen = std::array<int32_t, 16>;

// A player's code's bytes as the unit record keeps them (RatedUnit::Player::code).
[[gnu::always_inline]] inline uint64_t CodeBytes(const std::string& code) {
  return code.size() == kCodeWidth ? StoredCodeMasks::StoredKey(code) : RatedUnit::kNoCode;
}

// The hurt mark's parts (RatedUnit::Player::Reads::hurt): his real-life injury mark, run-fixed,
// and his sideline mark, which the game itself sets and clears.
constexpr uint8_t kHurtInjured = 1, kHurtSidelined = 2;

// What the unit record keeps of one player of the offence: his run and pass blocking, whether he
// counts as hurt, his code, and the wanted codes it fits (OffenseCodeFitMask, the fit rule's bit
// set), the fits read apart as only a player newly listed needs them. Both readers are inlined
// into their loops: the check reads every listed player at every recompute, and a call for each
// cost more than the reading.
struct OffenseReader {
  const TeamSlots& slots;
  int side;
  [[gnu::always_inline]] RatedUnit::Player Reads(int p) const {
    const PlayerRatings& r = slots.SlotRatings[side][p];
    const uint8_t hurt = static_cast<uint8_t>((slots.SlotStats[kRealStats][side][p].GameInjury != 0 ? kHurtInjured : 0) |
                                              Sidelined(p));
    RatedUnit::Player in;
    in.player = static_cast<uint8_t>(p);
    in.reads = {r.RunBlock, r.PassBlock, 0, hurt};
    in.code = CodeBytes(slots.SlotPlayers[side][p].OffensePosition);
    return in;
  }
  uint16_t Fits(int p) const { return OffenseCodeFitMask(slots.SlotPlayers[side][p].OffensePosition); }
  // The part of his hurt mark the game changes within a quiet run.
  [[gnu::always_inline]] uint8_t Sidelined(int p) const {
    return slots.lineups.Sidelined[side][p] == 1 ? kHurtSidelined : 0;
  }
  // Whether every listed player's sideline mark is the one kept (all else the check compares is
  // run-fixed). The side's marks are compared first as one block with those of the last call
  // (RatedUnit::sidelined): when none changed, no listed player's did, and the players are not
  // read one by one.
  bool RunChangesAsBefore(const RatedUnit& rated) const {
    static_assert(sizeof rated.sidelined == sizeof slots.lineups.Sidelined[side]);
    const auto& marks = slots.lineups.Sidelined[side];
    if (std::memcmp(rated.sidelined.data(), marks.data(), sizeof rated.sidelined) == 0) return true;
    for (int i = 0; i < rated.players; ++i) {
      const RatedUnit::Player& was = rated.inputs[static_cast<size_t>(i)];
      if ((was.reads.hurt & kHurtSidelined) != Sidelined(was.player)) return false;
    }
    return true;
  }
  // Notes the side's sideline marks as the record now stands with them.
  void NoteRunChanges(RatedUnit& rated) const {
    std::memcpy(rated.sidelined.data(), slots.lineups.Sidelined[side].data(), sizeof rated.sidelined);
  }
};

// Of one player of the defence: his run defence, pass defence and pass rush and his defensive code
// and fits.
struct DefenseReader {
  const TeamSlots& slots;
  int side;
  [[gnu::always_inline]] RatedUnit::Player Reads(int p) const {
    const PlayerRatings& r = slots.SlotRatings[side][p];
    RatedUnit::Player in;
    in.player = static_cast<uint8_t>(p);
    in.reads = {r.RunDefense, r.PassDefense, r.PassRush, 0};
    in.code = CodeBytes(slots.SlotPlayers[side][p].DefensePosition);
    return in;
  }
  uint16_t Fits(int p) const { return DefenseCodeFitMask(slots.SlotPlayers[side][p].DefensePosition); }
  // Nothing the defence's figures read changes within a quiet run (injuries do not count there).
  bool RunChangesAsBefore(const RatedUnit&) const { return true; }
  void NoteRunChanges(RatedUnit&) const {}
};

// Whether everything but the lineup rows that the unit's kept figures were rated from is as its
// record keeps it: the table of wanted codes (one block compare; a cell the rating does not read
// only costs a recompute), the fronts' numbers of linemen, and each listed player's inputs. Then a
// kept row's figures are the figures its row would be rated to now. A player's fits are worked
// out again only when his code's bytes are not the ones kept (another code, or one of another
// width, which may still fit the same slots).
template <class Reader>
bool InputsAsBefore(const RatedUnit& rated, const SlotCodeTable& wanted, const Linemen* linemen, const Reader& reader) {
  if (!rated.known) return false;
  if (linemen != nullptr && *linemen != rated.linemen) return false;
  if (std::memcmp(rated.wanted.data(), wanted.data(), sizeof wanted) != 0) return false;
  for (int i = 0; i < rated.players; ++i) {
    const RatedUnit::Player& was = rated.inputs[static_cast<size_t>(i)];
    const RatedUnit::Player now = reader.Reads(was.player);
    if (std::memcmp(&now.reads, &was.reads, sizeof now.reads) != 0) return false;
    if ((now.code == RatedUnit::kNoCode || now.code != was.code) && reader.Fits(was.player) != was.fits) return false;
  }
  return true;
}

// InputsAsBefore, with the record trusted as to what cannot change within the quiet run
// (`quietRun`, 0 for none) in which it was last found standing: then only the sideline marks are
// compared.
template <class Reader>
bool UnitAsBefore(const RatedUnit& rated, const SlotCodeTable& wanted, const Linemen* linemen, const Reader& reader,
                  uint64_t quietRun) {
  if (quietRun != 0 && rated.known && rated.quietRun == quietRun) {
    const bool stands = reader.RunChangesAsBefore(rated);
    assert(stands == InputsAsBefore(rated, wanted, linemen, reader) &&
           "a quiet run changed a rating, a code or the tables");
    return stands;
  }
  return InputsAsBefore(rated, wanted, linemen, reader);
}

// Whether formations f and g want the same codes in the line's slots 7..11.
bool SameLineCodes(const RatedUnit& rated, size_t f, size_t g) {
  for (size_t slot = 7; slot <= kFormationSlots; ++slot) {
    if (rated.wants[slot][f] != rated.wants[slot][g]) return false;
  }
  return true;
}

// Drops every kept figure of the unit and starts its record afresh from the tables as they are.
// The wanted codes' places are looked up again only when the table is not the one kept.
template <size_t Formations>
void RestartUnit(RatedUnit& rated, std::array<RatedFormation, Formations>& formations, const SlotCodeTable& wanted,
                 const Linemen* linemen, int (*wantIndex)(SlotCode)) {
  if (!rated.known || std::memcmp(rated.wanted.data(), wanted.data(), sizeof wanted) != 0) {
    rated.wanted = wanted;
    for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
      for (size_t f = 1; f < Formations; ++f) rated.wants[slot][f] = static_cast<int8_t>(wantIndex(wanted[slot][f]));
    }
    for (size_t f = 1; f < Formations; ++f) {
      size_t first = 1;
      while (first < f && !SameLineCodes(rated, first, f)) ++first;
      rated.lineCodes[f] = static_cast<uint8_t>(first);
    }
  }
  rated.known = true;
  for (size_t f = 1; f < Formations; ++f) {
    formations[f].kept = 0;
    formations[f].next = 0;
  }
  if (linemen != nullptr) rated.linemen = *linemen;
  rated.rowsKnown = false;
  rated.players = 0;
  rated.listed.fill(0);
}

// A player's inputs as the unit record keeps them, listed (read now) if he is not yet: the figures
// are always worked out from the record, so a kept figure stands while the record does.
// Inlined into the rows' loops: it is asked for every player of every fresh row, and a call for
// each cost more than the lookup.
template <class Reader>
[[gnu::always_inline]] inline const RatedUnit::Player& Listed(RatedUnit& rated, int p, const Reader& reader) {
  uint8_t& at = rated.listed[static_cast<size_t>(p)];
  if (at == 0) {
    RatedUnit::Player& in = rated.inputs[static_cast<size_t>(rated.players)];
    in = reader.Reads(p);
    in.fits = reader.Fits(p);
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

// One offensive formation's figures: run blocking, pass blocking, left, right, middle. Each
// blocker is read where his share is added (the line first, then the backs, receivers and tight
// ends), so no table of inputs is cleared and filled for every fresh row; the quarterback counts
// nowhere. A line met before (RatedLines) gives its totals back without reading a lineman.
template <class Reader>
std::array<int32_t, 9> RateOffenseRow(const FormationSlots& row, size_t f, RatedUnit& unit, RatedLines& lines,
                                      const Reader& reader) {
  int32_t runBlocking = 0, passBlocking = 0, left = 0, right = 0;
  int16_t middle = 0;
  // A blocker counts 0.7 out of position and 0.7 again when hurt; the factor in hundredths. A code
  // the checks do not know fits everyone.
  auto blockerFactor = [&](size_t slot, const RatedUnit::Player& player) {
    const int want = unit.wants[slot][f];
    // (0.7 of 0.7 is 0.49: 49 hundredths, exactly.)
    constexpr int64_t kTwiceOut = kOutOfPositionFactor * kOutOfPositionFactor / 100;
    static_assert(kTwiceOut * 100 == kOutOfPositionFactor * kOutOfPositionFactor);
    const bool out = want != kOther && ((player.fits >> want) & 1u) == 0;
    const bool hurt = player.reads.hurt != 0;
    if (out) return hurt ? kTwiceOut : kOutOfPositionFactor;
    return hurt ? kOutOfPositionFactor : int64_t{100};
  };
  uint32_t linemen = 0;
  std::memcpy(&linemen, &row[7], sizeof linemen);
  const uint64_t lineKey = uint64_t{unit.lineCodes[f]} << 40 | uint64_t{row[11]} << 32 | linemen;
  const RatedLines::Kept* known = nullptr;
  for (int i = 0; i < lines.kept; ++i) {
    if (lines.entries[static_cast<size_t>(i)].key == lineKey) {
      known = &lines.entries[static_cast<size_t>(i)];
      break;
    }
  }
  if (known != nullptr) {
    runBlocking = known->runBlocking;
    passBlocking = known->passBlocking;
    left = known->left;
    right = known->right;
    middle = known->middle;
  } else {
    for (size_t slot = 7; slot <= kFormationSlots; ++slot) {
      const int p = row[slot];
      if (p == 0) continue;
      const RatedUnit::Player& player = Listed(unit, p, reader);
      const int64_t factor = blockerFactor(slot, player);
      const Share rb = Hundredths(player.reads.first, factor);
      const Share pb = Hundredths(player.reads.second, factor);
      AddRounded(runBlocking, rb);
      AddRounded(passBlocking, pb);
      const LineShare& share = kLineShares[slot - 7];
      AddRounded(left, Scale(rb, share.left));
      AddRounded(right, Scale(rb, share.right));
      AddRounded(middle, Scale(rb, share.middle));
    }
    size_t i = 0;
    if (lines.kept < RatedLines::kKept) {
      i = lines.kept++;
    } else {
      i = lines.next;
      lines.next = static_cast<uint8_t>((lines.next + 1) % RatedLines::kKept);
    }
    lines.entries[i] = {lineKey, runBlocking, passBlocking, left, right, middle};
  }
  // Backs, receivers and tight ends help the run blocking only.
  for (size_t slot = 1; slot <= 5; ++slot) {
    const int p = row[slot];
    if (p == 0) continue;
    const RatedUnit::Player& player = Listed(unit, p, reader);
    AddRounded(runBlocking, Hundredths(player.reads.first, blockerFactor(slot, player)));
  }
  return {runBlocking, passBlocking, left, right, middle, 0, 0, 0, 0};
}

// One defensive formation's figures: against the run, against the pass, pass rush, the front's
// left, right and middle, and the short, medium and deep shading.
template <class Reader>
std::array<int32_t, 9> RateDefenseRow(const FormationSlots& row, size_t f, RatedUnit& unit, const Reader& reader) {
  const int linemen = unit.linemen[f];
  int32_t vsRun = 0, vsPass = 0, passRush = 0, left = 0, right = 0, middle = 0;
  int32_t shortZone = 0, mediumZone = 0, deepZone = 0;
  for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
    const int p = row[slot];
    if (p == 0) continue;
    // The inputs: the defender's run defence, pass defence and pass rush, the code his slot wants
    // and whether he fits it, and the formation's number of linemen.
    const RatedUnit::Player& in = Listed(unit, p, reader);
    const int want = unit.wants[slot][f];
    // A code the checks do not know fits nobody.
    const bool fits = want != kOther && ((in.fits >> want) & 1u);
    // Out of position a defender counts 0.7; injuries do not count on defence.
    const int64_t tenths = fits ? 10 : 7;
    const Share rd = Tenths(in.reads.first, tenths);
    AddRounded(vsRun, rd);
    AddRounded(vsPass, Tenths(in.reads.second, tenths));
    AddRounded(passRush, Tenths(in.reads.third, tenths));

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
    AddRounded(shortZone, Share{in.reads.second * zone.shortZone, 10});
    AddRounded(mediumZone, Share{in.reads.second * zone.mediumZone, 10});
    AddRounded(deepZone, Share{in.reads.second * zone.deepZone, 10});
  }
  for (int32_t* zone : {&shortZone, &mediumZone, &deepZone}) *zone = std::clamp(*zone, -10, 10);
  return {vsRun, vsPass, passRush, left, right, middle, shortZone, mediumZone, deepZone};
}

// Whether the unit's rows are the ones it was last rated from (RatedUnit::rows); the record must
// stand as well for the figures then written to hold.
template <size_t Formations>
bool SameRows(const RatedUnit& unit, const std::array<FormationSlots, Formations>& rows) {
  static_assert(sizeof rows <= sizeof unit.rows);
  return unit.rowsKnown && std::memcmp(unit.rows.data(), rows.data(), sizeof rows) == 0;
}

// Notes the rows the unit was just rated from (the figures are noted as they are written).
template <size_t Formations>
void NoteRows(RatedUnit& unit, const std::array<FormationSlots, Formations>& rows) {
  std::memcpy(unit.rows.data(), rows.data(), sizeof rows);
  unit.rowsKnown = true;
}

// Writes a figure of formations 1..Formations-1 back from the unit's note of it.
template <class T, size_t Formations>
void WriteBack(std::array<T, Formations>& figure, const std::array<int32_t, 16>& noted) {
  for (size_t f = 1; f < Formations; ++f) figure[f] = static_cast<T>(noted[f]);
}

void RateOffense(TeamSlots& slots, const Tables& tables, int side, uint64_t quietRun) {
  UnitRatings& u = slots.lineups.Units;
  const OffenseReader reader{slots, side};
  RatedUnit& unit = u.RatedOffenseUnit[side];
  auto& formations = u.RatedOffense[side];
  RatedLines& lines = u.RatedOffenseLines[side];
  if (!UnitAsBefore(unit, tables.OffenseSlotPositions, nullptr, reader, quietRun)) {
    RestartUnit(unit, formations, tables.OffenseSlotPositions, nullptr, OffenseWantIndex);
    lines.kept = 0;
    lines.next = 0;
  }
  unit.quietRun = quietRun;  // the record stands as of now (players listed later are read now)
  reader.NoteRunChanges(unit);
  const auto& rows = slots.lineups.OffenseLineup[side];
  auto& w = unit.written;
  if (SameRows(unit, rows)) {
    WriteBack(u.OffenseRunBlocking[side], w[0]);
    WriteBack(u.OffensePassBlocking[side], w[1]);
    WriteBack(u.RunBlockingLeft[side], w[2]);
    WriteBack(u.RunBlockingRight[side], w[3]);
    WriteBack(u.RunBlockingMiddle[side], w[4]);
    return;
  }
  for (size_t f = 1; f <= kOffenseFormations; ++f) {
    const FormationSlots& row = rows[f];
    bool fresh = false;
    RatedFormation::Kept& kept = KeptFor(formations[f], row, fresh);
    if (fresh) kept.figures = RateOffenseRow(row, f, unit, lines, reader);
    const auto& fig = kept.figures;
    u.OffenseRunBlocking[side][f] = w[0][f] = fig[0];
    u.OffensePassBlocking[side][f] = w[1][f] = fig[1];
    u.RunBlockingLeft[side][f] = w[2][f] = fig[2];
    u.RunBlockingRight[side][f] = w[3][f] = fig[3];
    u.RunBlockingMiddle[side][f] = static_cast<int16_t>(w[4][f] = fig[4]);
  }
  NoteRows(unit, rows);
}

void RateDefense(TeamSlots& slots, const Tables& tables, int side, uint64_t quietRun) {
  UnitRatings& u = slots.lineups.Units;
  const DefenseReader reader{slots, side};
  RatedUnit& unit = u.RatedDefenseUnit[side];
  auto& formations = u.RatedDefense[side];
  if (!UnitAsBefore(unit, tables.DefenseSlotPositions, &tables.FormationLinemen, reader, quietRun)) {
    RestartUnit(unit, formations, tables.DefenseSlotPositions, &tables.FormationLinemen, DefenseWantIndex);
  }
  unit.quietRun = quietRun;  // the record stands as of now (players listed later are read now)
  const auto& rows = slots.lineups.DefenseLineup[side];
  auto& w = unit.written;
  if (SameRows(unit, rows)) {
    WriteBack(u.DefenseVsRun[side], w[0]);
    WriteBack(u.DefenseVsPass[side], w[1]);
    WriteBack(u.DefensePassRush[side], w[2]);
    WriteBack(u.RunDefenseLeft[side], w[3]);
    WriteBack(u.RunDefenseRight[side], w[4]);
    WriteBack(u.RunDefenseMiddle[side], w[5]);
    WriteBack(u.ShortZoneCoverage[side], w[6]);
    WriteBack(u.MediumZoneCoverage[side], w[7]);
    WriteBack(u.DeepZoneCoverage[side], w[8]);
    WriteBack(u.DefenseTotal[side], w[9]);
    return;
  }
  for (size_t f = 1; f <= kDefenseFormations; ++f) {
    const FormationSlots& row = rows[f];
    bool fresh = false;
    RatedFormation::Kept& kept = KeptFor(formations[f], row, fresh);
    if (fresh) kept.figures = RateDefenseRow(row, f, unit, reader);
    const auto& fig = kept.figures;
    u.DefenseVsRun[side][f] = w[0][f] = fig[0];
    u.DefensePassRush[side][f] = w[2][f] = fig[2];
    u.DefenseVsPass[side][f] = w[1][f] = fig[1];
    u.RunDefenseLeft[side][f] = w[3][f] = fig[3];
    u.RunDefenseRight[side][f] = w[4][f] = fig[4];
    u.RunDefenseMiddle[side][f] = w[5][f] = fig[5];
    u.ShortZoneCoverage[side][f] = w[6][f] = fig[6];
    u.MediumZoneCoverage[side][f] = w[7][f] = fig[7];
    u.DeepZoneCoverage[side][f] = w[8][f] = fig[8];
    u.DefenseTotal[side][f] = w[9][f] = fig[0] + fig[1] + fig[2];
  }
  NoteRows(unit, rows);
}

}  // namespace

void ComputeUnitRatings(TeamSlots& slots, const Tables& tables, int side, uint64_t quietRun) {
  if (side < 1 || side > kTeamSlots) throw std::invalid_argument("unit ratings: side must be 1 or 2");
  RateOffense(slots, tables, side, quietRun);
  RateDefense(slots, tables, side, quietRun);
}

UnitRatings::UnitRatings() = default;
UnitRatings::~UnitRatings() = default;
UnitRatings::UnitRatings(const UnitRatings&) = default;
UnitRatings::UnitRatings(UnitRatings&&) noexcept = default;
UnitRatings& UnitRatings::operator=(const UnitRatings&) = default;
UnitRatings& UnitRatings::operator=(UnitRatings&&) noexcept = default;

}  // namespace huddle
