#pragma once

// What the routines that tell a pass share (internal to the narration).

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "narration/teller.h"

namespace huddle::narration::pass {

inline size_t Idx(int32_t v) {
  return v < 0 ? 0 : static_cast<size_t>(v);
}

// What the pass routines share: draws, lines, names and the passer's real season.
class PassBase : public Telling {
 public:
  using Telling::Telling;

 protected:
  std::string Trimmed(int32_t slot) const { return std::string(RTrim(t_.Phrase(slot))); }
  template <size_t... Sizes>
  bool Call(const char (&... calls)[Sizes]) const {
    return IsAnyOf(g_.PlayCall, calls...);
  }
  int32_t Off() const { return g_.OffenseSide; }
  int32_t Def() const { return g_.DefenseSide; }
  const StatLine* Real(int32_t side, int32_t player) const {
    if ((side != 1 && side != 2) || player < 1 || player > kRosterPlayers) return nullptr;
    return &s_.slots.SlotStats[kRealStats][Idx(side)][Idx(player)];
  }
  const std::string& Passer() const { return g_.PasserName; }
  const std::string& Qb() const { return g_.QuarterbackName; }
  std::string Name(int32_t side, int32_t player) const { return t_.PlayByPlayName(side, player); }
};

}  // namespace huddle::narration::pass
