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

// OffCodeOf(TrimmedCode(field)).
inline OffCode OffCodeOfField(std::string_view field) {
  using O = OffCode;
  if (field.size() != kCodeWidth) return OffCodeOf(TrimmedCode(field));
  switch (FieldKey(field)) {
    case PaddedKey("QB"): return O::kQB;
    case PaddedKey("QB-RB"): return O::kQBRB;
    case PaddedKey("QB-WR"): return O::kQBWR;
    case PaddedKey("RB"): return O::kRB;
    case PaddedKey("RB-WR"): return O::kRBWR;
    case PaddedKey("HB"): return O::kHB;
    case PaddedKey("WR"): return O::kWR;
    case PaddedKey("TE"): return O::kTE;
    case PaddedKey("TE-WR"): return O::kTEWR;
    case PaddedKey("T"): return O::kT;
    case PaddedKey("G"): return O::kG;
    case PaddedKey("C"): return O::kC;
    case PaddedKey("G-T"): return O::kGT;
    case PaddedKey("C-T"): return O::kCT;
    case PaddedKey("C-G"): return O::kCG;
    case PaddedKey("OL"): return O::kOL;
    default: return UnpaddedField<OffCode>(field, OffCodeOf);
  }
}

// DefGroupOf(TrimmedCode(field)).
inline DefGroup DefGroupOfField(std::string_view field) {
  using G = DefGroup;
  if (field.size() != kCodeWidth) return DefGroupOf(TrimmedCode(field));
  switch (FieldKey(field)) {
    case PaddedKey("LB"):
    case PaddedKey("OLB"):
    case PaddedKey("ILB"): return G::kLinebacker;
    case PaddedKey("DB"):
    case PaddedKey("CB"):
    case PaddedKey("S"): return G::kBack;
    default: return UnpaddedField<DefGroup>(field, DefGroupOf);
  }
}

// DefCodeOf(TrimmedCode(field)).
inline DefCode DefCodeOfField(std::string_view field) {
  using D = DefCode;
  if (field.size() != kCodeWidth) return DefCodeOf(TrimmedCode(field));
  switch (FieldKey(field)) {
    case PaddedKey("DE"): return D::kDE;
    case PaddedKey("DE-LB"): return D::kDELB;
    case PaddedKey("DL"): return D::kDL;
    case PaddedKey("DT"): return D::kDT;
    case PaddedKey("ILB"): return D::kILB;
    case PaddedKey("OLB"): return D::kOLB;
    case PaddedKey("LB"): return D::kLB;
    case PaddedKey("LB-S"): return D::kLBS;
    case PaddedKey("CB"): return D::kCB;
    case PaddedKey("S"): return D::kS;
    case PaddedKey("DB"): return D::kDB;
    default: return UnpaddedField<DefCode>(field, DefCodeOf);
  }
}

}  // namespace huddle::coach
