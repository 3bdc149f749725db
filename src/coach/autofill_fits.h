#pragma once

// The offensive slot fit as the lineup fill asks it: for every candidate of every slot, so as one
// test of a bit in a set known at compile time rather than a row of compares. It must say what
// OffensePositionFits says of the codes' texts.

#include <array>
#include <cstddef>
#include <cstdint>

#include "coach/position_codes.h"

namespace huddle::coach {

// The set of `codes` as bits, one per value (every code enum has fewer than 32 values).
template <class... Codes>
constexpr uint32_t CodeSet(Codes... codes) {
  return ((uint32_t{1} << static_cast<unsigned>(codes)) | ...);
}
static_assert(static_cast<unsigned>(OffCode::kOL) < 32 && static_cast<unsigned>(DefCode::kDB) < 32 &&
              static_cast<unsigned>(DefWants::kDB) < 32);

// The offensive codes that fit each wanted code, by SlotWants; any code fits a slot that wants a
// code the checks do not know.
inline constexpr std::array<uint32_t, 8> kOffenseFits = [] {
  using O = OffCode;
  std::array<uint32_t, 8> fits{};
  fits[static_cast<size_t>(SlotWants::kOther)] = ~uint32_t{0};
  fits[static_cast<size_t>(SlotWants::kQB)] = CodeSet(O::kQB, O::kQBRB, O::kQBWR);
  fits[static_cast<size_t>(SlotWants::kRB)] = CodeSet(O::kRB, O::kQBRB, O::kRBWR, O::kHB);
  fits[static_cast<size_t>(SlotWants::kWR)] = CodeSet(O::kWR, O::kQBWR, O::kRBWR, O::kTEWR);
  fits[static_cast<size_t>(SlotWants::kTE)] = CodeSet(O::kTE, O::kTEWR, O::kHB);
  fits[static_cast<size_t>(SlotWants::kT)] = CodeSet(O::kT, O::kGT, O::kCT, O::kOL);
  fits[static_cast<size_t>(SlotWants::kG)] = CodeSet(O::kG, O::kGT, O::kCG, O::kOL);
  fits[static_cast<size_t>(SlotWants::kC)] = CodeSet(O::kC, O::kCG, O::kCT, O::kOL);
  return fits;
}();
static_assert(static_cast<size_t>(SlotWants::kT) < kOffenseFits.size());

// Whether a player of code `o` fits a slot that wants `w`.
constexpr bool Fits(SlotWants w, OffCode o) {
  return (kOffenseFits[static_cast<size_t>(w)] >> static_cast<unsigned>(o)) & 1u;
}

}  // namespace huddle::coach
