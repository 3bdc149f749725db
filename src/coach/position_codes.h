#pragma once

// The position codes the lineup fill compares, as small enums: a slot's wanted code and a
// player's offensive and defensive codes are classified once per fill instead of compared as
// texts for every candidate of every slot. Each classifier looks the code up in one switch on
// `CodeKey` (model/position_code_key.h) rather than trying its list of texts in turn; a code
// outside the list is kOther.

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
  if (w.size() > kLongestCode) return SlotWants::kOther;
  switch (CodeKey(w)) {
    case CodeKey("QB"): return SlotWants::kQB;
    case CodeKey("RB"): return SlotWants::kRB;
    case CodeKey("WR"): return SlotWants::kWR;
    case CodeKey("TE"): return SlotWants::kTE;
    case CodeKey("G"): return SlotWants::kG;
    case CodeKey("C"): return SlotWants::kC;
    case CodeKey("T"): return SlotWants::kT;
    default: return SlotWants::kOther;
  }
}

// A player's offensive code (trimmed).
constexpr OffCode OffCodeOf(std::string_view code) {
  if (code.size() > kLongestCode) return OffCode::kOther;
  switch (CodeKey(code)) {
    case CodeKey("QB"): return OffCode::kQB;
    case CodeKey("QB-RB"): return OffCode::kQBRB;
    case CodeKey("QB-WR"): return OffCode::kQBWR;
    case CodeKey("RB"): return OffCode::kRB;
    case CodeKey("RB-WR"): return OffCode::kRBWR;
    case CodeKey("HB"): return OffCode::kHB;
    case CodeKey("WR"): return OffCode::kWR;
    case CodeKey("TE"): return OffCode::kTE;
    case CodeKey("TE-WR"): return OffCode::kTEWR;
    case CodeKey("T"): return OffCode::kT;
    case CodeKey("G"): return OffCode::kG;
    case CodeKey("C"): return OffCode::kC;
    case CodeKey("G-T"): return OffCode::kGT;
    case CodeKey("C-T"): return OffCode::kCT;
    case CodeKey("C-G"): return OffCode::kCG;
    case CodeKey("OL"): return OffCode::kOL;
    default: return OffCode::kOther;
  }
}

// Whether a player's defensive code (trimmed) is a linebacker's or a defensive back's.
constexpr DefGroup DefGroupOf(std::string_view code) {
  if (code.size() > kLongestCode) return DefGroup::kOther;
  switch (CodeKey(code)) {
    case CodeKey("LB"):
    case CodeKey("OLB"):
    case CodeKey("ILB"): return DefGroup::kLinebacker;
    case CodeKey("DB"):
    case CodeKey("CB"):
    case CodeKey("S"): return DefGroup::kBack;
    default: return DefGroup::kOther;
  }
}

// The defensive code a slot wants.
constexpr DefWants DefWantsOf(std::string_view w) {
  if (w.size() > kLongestCode) return DefWants::kOther;
  switch (CodeKey(w)) {
    case CodeKey("DE"): return DefWants::kDE;
    case CodeKey("DT"): return DefWants::kDT;
    case CodeKey("DL"): return DefWants::kDL;
    case CodeKey("ILB"): return DefWants::kILB;
    case CodeKey("OLB"): return DefWants::kOLB;
    case CodeKey("LB"): return DefWants::kLB;
    case CodeKey("CB"): return DefWants::kCB;
    case CodeKey("S"): return DefWants::kS;
    case CodeKey("DB"): return DefWants::kDB;
    default: return DefWants::kOther;
  }
}

// A player's defensive code (trimmed).
constexpr DefCode DefCodeOf(std::string_view code) {
  if (code.size() > kLongestCode) return DefCode::kOther;
  switch (CodeKey(code)) {
    case CodeKey("DE"): return DefCode::kDE;
    case CodeKey("DE-LB"): return DefCode::kDELB;
    case CodeKey("DL"): return DefCode::kDL;
    case CodeKey("DT"): return DefCode::kDT;
    case CodeKey("ILB"): return DefCode::kILB;
    case CodeKey("OLB"): return DefCode::kOLB;
    case CodeKey("LB"): return DefCode::kLB;
    case CodeKey("LB-S"): return DefCode::kLBS;
    case CodeKey("CB"): return DefCode::kCB;
    case CodeKey("S"): return DefCode::kS;
    case CodeKey("DB"): return DefCode::kDB;
    default: return DefCode::kOther;
  }
}

}  // namespace huddle::coach
