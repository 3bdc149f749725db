#pragma once

// The position codes the lineup fill compares, as small enums: a slot's wanted code and a
// player's offensive and defensive codes are classified once per fill instead of compared as
// texts for every candidate of every slot. Each classifier looks the code up by its length and
// then its `Letters` (model/position_code_key.h) rather than trying its list of texts in turn; a
// code outside the list is kOther.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "model/position_code_key.h"
#include "model/slot_code.h"

namespace huddle::coach {

enum class SlotWants : uint8_t { kOther, kQB, kRB, kWR, kTE, kG, kC, kT };
enum class OffCode : uint8_t { kOther, kQB, kQBRB, kQBWR, kRB, kRBWR, kHB, kWR, kTE, kTEWR, kT, kG, kC, kGT, kCT, kCG, kOL };
enum class DefGroup : uint8_t { kOther, kLinebacker, kBack };
enum class DefWants : uint8_t { kOther, kDE, kDT, kDL, kILB, kOLB, kLB, kCB, kS, kDB };
enum class DefCode : uint8_t { kOther, kDE, kDELB, kDL, kDT, kILB, kOLB, kLB, kLBS, kCB, kS, kDB };

// The offensive code a slot wants.
constexpr SlotWants SlotWantsOf(std::string_view w) {
  using S = SlotWants;
  switch (w.size()) {
    case 1:
      switch (Letters<1>(w)) {
        case Letters<1>("G"): return S::kG;
        case Letters<1>("C"): return S::kC;
        case Letters<1>("T"): return S::kT;
        default: return S::kOther;
      }
    case 2:
      switch (Letters<2>(w)) {
        case Letters<2>("QB"): return S::kQB;
        case Letters<2>("RB"): return S::kRB;
        case Letters<2>("WR"): return S::kWR;
        case Letters<2>("TE"): return S::kTE;
        default: return S::kOther;
      }
    default:
      return S::kOther;
  }
}

// SlotWantsOf(stored.view()), by the stored code's key: one switch on a number (the fill asks it
// of every slot it fills). Equal keys are equal texts, and every other text is kOther.
constexpr SlotWants SlotWantsOfStored(const SlotCode& stored) {
  using S = SlotWants;
  switch (stored.Key()) {
    case SlotCode("QB").Key(): return S::kQB;
    case SlotCode("RB").Key(): return S::kRB;
    case SlotCode("WR").Key(): return S::kWR;
    case SlotCode("TE").Key(): return S::kTE;
    case SlotCode("G").Key(): return S::kG;
    case SlotCode("C").Key(): return S::kC;
    case SlotCode("T").Key(): return S::kT;
    default: return S::kOther;
  }
}

// A player's offensive code (trimmed).
constexpr OffCode OffCodeOf(std::string_view code) {
  using O = OffCode;
  switch (code.size()) {
    case 1:
      switch (Letters<1>(code)) {
        case Letters<1>("T"): return O::kT;
        case Letters<1>("G"): return O::kG;
        case Letters<1>("C"): return O::kC;
        default: return O::kOther;
      }
    case 2:
      switch (Letters<2>(code)) {
        case Letters<2>("QB"): return O::kQB;
        case Letters<2>("RB"): return O::kRB;
        case Letters<2>("HB"): return O::kHB;
        case Letters<2>("WR"): return O::kWR;
        case Letters<2>("TE"): return O::kTE;
        case Letters<2>("OL"): return O::kOL;
        default: return O::kOther;
      }
    case 3:
      switch (Letters<3>(code)) {
        case Letters<3>("G-T"): return O::kGT;
        case Letters<3>("C-T"): return O::kCT;
        case Letters<3>("C-G"): return O::kCG;
        default: return O::kOther;
      }
    case 5:
      switch (Letters<5>(code)) {
        case Letters<5>("QB-RB"): return O::kQBRB;
        case Letters<5>("QB-WR"): return O::kQBWR;
        case Letters<5>("RB-WR"): return O::kRBWR;
        case Letters<5>("TE-WR"): return O::kTEWR;
        default: return O::kOther;
      }
    default:
      return O::kOther;
  }
}

// Whether a player's defensive code (trimmed) is a linebacker's or a defensive back's.
constexpr DefGroup DefGroupOf(std::string_view code) {
  using G = DefGroup;
  switch (code.size()) {
    case 1:
      return Letters<1>(code) == Letters<1>("S") ? G::kBack : G::kOther;
    case 2:
      switch (Letters<2>(code)) {
        case Letters<2>("LB"): return G::kLinebacker;
        case Letters<2>("DB"):
        case Letters<2>("CB"): return G::kBack;
        default: return G::kOther;
      }
    case 3:
      switch (Letters<3>(code)) {
        case Letters<3>("OLB"):
        case Letters<3>("ILB"): return G::kLinebacker;
        default: return G::kOther;
      }
    default:
      return G::kOther;
  }
}

// The defensive code a slot wants.
constexpr DefWants DefWantsOf(std::string_view w) {
  using D = DefWants;
  switch (w.size()) {
    case 1:
      return Letters<1>(w) == Letters<1>("S") ? D::kS : D::kOther;
    case 2:
      switch (Letters<2>(w)) {
        case Letters<2>("DE"): return D::kDE;
        case Letters<2>("DT"): return D::kDT;
        case Letters<2>("DL"): return D::kDL;
        case Letters<2>("LB"): return D::kLB;
        case Letters<2>("CB"): return D::kCB;
        case Letters<2>("DB"): return D::kDB;
        default: return D::kOther;
      }
    case 3:
      switch (Letters<3>(w)) {
        case Letters<3>("ILB"): return D::kILB;
        case Letters<3>("OLB"): return D::kOLB;
        default: return D::kOther;
      }
    default:
      return D::kOther;
  }
}

// DefWantsOf(stored.view()), by the stored code's key, as SlotWantsOfStored.
constexpr DefWants DefWantsOfStored(const SlotCode& stored) {
  using D = DefWants;
  switch (stored.Key()) {
    case SlotCode("DE").Key(): return D::kDE;
    case SlotCode("DT").Key(): return D::kDT;
    case SlotCode("DL").Key(): return D::kDL;
    case SlotCode("ILB").Key(): return D::kILB;
    case SlotCode("OLB").Key(): return D::kOLB;
    case SlotCode("LB").Key(): return D::kLB;
    case SlotCode("CB").Key(): return D::kCB;
    case SlotCode("S").Key(): return D::kS;
    case SlotCode("DB").Key(): return D::kDB;
    default: return D::kOther;
  }
}

// A player's defensive code (trimmed).
constexpr DefCode DefCodeOf(std::string_view code) {
  using D = DefCode;
  switch (code.size()) {
    case 1:
      return Letters<1>(code) == Letters<1>("S") ? D::kS : D::kOther;
    case 2:
      switch (Letters<2>(code)) {
        case Letters<2>("DE"): return D::kDE;
        case Letters<2>("DL"): return D::kDL;
        case Letters<2>("DT"): return D::kDT;
        case Letters<2>("LB"): return D::kLB;
        case Letters<2>("CB"): return D::kCB;
        case Letters<2>("DB"): return D::kDB;
        default: return D::kOther;
      }
    case 3:
      switch (Letters<3>(code)) {
        case Letters<3>("ILB"): return D::kILB;
        case Letters<3>("OLB"): return D::kOLB;
        default: return D::kOther;
      }
    case 4:
      return Letters<4>(code) == Letters<4>("LB-S") ? D::kLBS : D::kOther;
    case 5:
      return Letters<5>(code) == Letters<5>("DE-LB") ? D::kDELB : D::kOther;
    default:
      return D::kOther;
  }
}

// The codes as the files keep them, padded with blanks to kCodeWidth: classified from the bytes
// of the field as they stand, one compare of a number per code, instead of trimmed and then
// looked up. A field of the files' width that begins with a letter is its code plus blanks
// (TrimmedCode), and no code ends in a blank, so the field is a code's padded bytes exactly when
// its trimmed text is that code, and no code otherwise; a field of another width is trimmed and
// looked up as before. Each answers as the classifier of the trimmed code does.

// The bytes of a field of kCodeWidth bytes as one number, the first byte lowest.
constexpr uint64_t FieldKey(std::string_view field) {
  static_assert(kCodeWidth == 5);
  if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
    uint32_t head = 0;
    std::memcpy(&head, field.data(), 4);
    return head | uint64_t{static_cast<unsigned char>(field[4])} << 32;
  }
  uint64_t key = 0;
  for (size_t i = kCodeWidth; i-- > 0;) key = key << 8 | static_cast<unsigned char>(field[i]);
  return key;
}

// The key of `code` padded with blanks to kCodeWidth (for case labels: codes of at most that).
consteval uint64_t PaddedKey(std::string_view code) {
  char field[kCodeWidth] = {' ', ' ', ' ', ' ', ' '};
  for (size_t i = 0; i < code.size(); ++i) field[i] = code[i];
  return FieldKey(std::string_view(field, kCodeWidth));
}

// A field of the files' width that is not a code's padded bytes: trimmed and looked up by
// `classify` where it begins with a blank (a blank field, the commonest, is no code at once),
// no code otherwise.
template <class Code, class Classify>
Code UnpaddedField(std::string_view field, Classify classify) {
  if (field[0] != ' ' || FieldKey(field) == PaddedKey("")) return Code::kOther;
  return classify(TrimmedCode(field));
}

// The padded codes of one classifier as a small table keyed by FieldKey: a field's place is
// found by one multiply and shift, and one compare of its key says whether it holds that code.
// The fill classifies every pool player's codes on every refill, and a search among the codes'
// keys cost several compares and branches a field. The blank field (no code) is kept too, since
// it is the commonest; a field whose key is not in its place is looked up as UnpaddedField does.
template <class Code>
struct PaddedCodeTable {
  static constexpr unsigned kBits = 5;
  static constexpr size_t kPlaces = size_t{1} << kBits;
  static constexpr uint64_t kEmpty = ~uint64_t{0};  // no field's key: those are under 2^40

  uint64_t multiplier = 0;
  uint64_t keys[kPlaces] = {};
  Code codes[kPlaces] = {};

  constexpr size_t PlaceOf(uint64_t key) const { return static_cast<size_t>((key * multiplier) >> (64 - kBits)); }
};

template <class Code>
struct PaddedCodeEntry {
  std::string_view code;
  Code value;
};

// The table of `entries`, with the first multiplier of a fixed odd sequence (steps of a large
// even number, so that the top bits of the products change from one to the next) that gives
// each entry a place of its own; a multiplier of 0 if none of those tried does.
template <class Code, size_t N>
consteval PaddedCodeTable<Code> MakePaddedCodeTable(const PaddedCodeEntry<Code> (&entries)[N]) {
  static_assert(N <= PaddedCodeTable<Code>::kPlaces);
  for (uint64_t m = 0x9E3779B97F4A7C15u, tries = 0; tries < 4096; m += 0x9E3779B97F4A7C16u, ++tries) {
    PaddedCodeTable<Code> table;
    table.multiplier = m;
    for (uint64_t& key : table.keys) key = PaddedCodeTable<Code>::kEmpty;
    bool apart = true;
    for (const PaddedCodeEntry<Code>& entry : entries) {
      const uint64_t key = PaddedKey(entry.code);
      const size_t place = table.PlaceOf(key);
      if (table.keys[place] != PaddedCodeTable<Code>::kEmpty) {
        apart = false;
        break;
      }
      table.keys[place] = key;
      table.codes[place] = entry.value;
    }
    if (apart) return table;
  }
  return PaddedCodeTable<Code>{};
}

// classify(TrimmedCode(field)), by `table` for a field of the files' width. (Always inline: the
// fill's sifting of a pool classifies two fields a player, and a call of each would cost more
// than the look-up.)
template <class Code, class Classify>
[[gnu::always_inline]] inline Code ClassifyField(const PaddedCodeTable<Code>& table, std::string_view field,
                                                 Classify classify) {
  if (field.size() != kCodeWidth) return classify(TrimmedCode(field));
  const uint64_t key = FieldKey(field);
  const size_t place = table.PlaceOf(key);
  if (table.keys[place] == key) return table.codes[place];
  return UnpaddedField<Code>(field, classify);
}

inline constexpr PaddedCodeEntry<OffCode> kOffCodeEntries[] = {
    {"", OffCode::kOther},     {"QB", OffCode::kQB},    {"QB-RB", OffCode::kQBRB}, {"QB-WR", OffCode::kQBWR},
    {"RB", OffCode::kRB},      {"RB-WR", OffCode::kRBWR}, {"HB", OffCode::kHB},    {"WR", OffCode::kWR},
    {"TE", OffCode::kTE},      {"TE-WR", OffCode::kTEWR}, {"T", OffCode::kT},      {"G", OffCode::kG},
    {"C", OffCode::kC},        {"G-T", OffCode::kGT},   {"C-T", OffCode::kCT},     {"C-G", OffCode::kCG},
    {"OL", OffCode::kOL}};
inline constexpr PaddedCodeTable<OffCode> kOffCodeTable = MakePaddedCodeTable(kOffCodeEntries);
static_assert(kOffCodeTable.multiplier != 0);

inline constexpr PaddedCodeEntry<DefGroup> kDefGroupEntries[] = {
    {"", DefGroup::kOther},      {"LB", DefGroup::kLinebacker}, {"OLB", DefGroup::kLinebacker},
    {"ILB", DefGroup::kLinebacker}, {"DB", DefGroup::kBack},    {"CB", DefGroup::kBack},
    {"S", DefGroup::kBack}};
inline constexpr PaddedCodeTable<DefGroup> kDefGroupTable = MakePaddedCodeTable(kDefGroupEntries);
static_assert(kDefGroupTable.multiplier != 0);

inline constexpr PaddedCodeEntry<DefCode> kDefCodeEntries[] = {
    {"", DefCode::kOther},  {"DE", DefCode::kDE},   {"DE-LB", DefCode::kDELB}, {"DL", DefCode::kDL},
    {"DT", DefCode::kDT},   {"ILB", DefCode::kILB}, {"OLB", DefCode::kOLB},    {"LB", DefCode::kLB},
    {"LB-S", DefCode::kLBS}, {"CB", DefCode::kCB},  {"S", DefCode::kS},        {"DB", DefCode::kDB}};
inline constexpr PaddedCodeTable<DefCode> kDefCodeTable = MakePaddedCodeTable(kDefCodeEntries);
static_assert(kDefCodeTable.multiplier != 0);

// OffCodeOf(TrimmedCode(field)).
inline OffCode OffCodeOfField(std::string_view field) { return ClassifyField(kOffCodeTable, field, OffCodeOf); }

// DefGroupOf(TrimmedCode(field)).
inline DefGroup DefGroupOfField(std::string_view field) {
  return ClassifyField(kDefGroupTable, field, DefGroupOf);
}

// DefCodeOf(TrimmedCode(field)).
inline DefCode DefCodeOfField(std::string_view field) { return ClassifyField(kDefCodeTable, field, DefCodeOf); }

// TrimmedCode(field).empty(): a field of the files' width of blanks only, the commonest, at once.
inline bool BlankField(std::string_view field) {
  if (field.size() == kCodeWidth && FieldKey(field) == PaddedKey("")) return true;
  return TrimmedCode(field).empty();
}

}  // namespace huddle::coach
