#pragma once

// The position codes the lineup fill compares, as small enums: a slot's wanted code and a
// player's offensive and defensive codes are classified once per fill instead of compared as
// texts for every candidate of every slot. Each classifier looks the code up by its length and
// then its `Letters` (model/position_code_key.h) rather than trying its list of texts in turn; a
// code outside the list is kOther.

#include <cstdint>
#include <string_view>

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

}  // namespace huddle::coach
