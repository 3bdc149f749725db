#pragma once

// What the pass result of a completion hands to the pass yardage through the formulas' context.
// The codes are declared here only by name (`pass_codes.h` lists them and classifies the texts),
// so that the context's readers see none of their values.

#include <cstdint>

#include "common/short_text.h"

namespace huddle {

enum class PassCall : uint8_t;
enum class RouteCode : uint8_t;
enum class CoverageCode : uint8_t;
enum class DepthCode : uint8_t;
enum class DefenseCallCode : uint8_t;

// The codes with the texts they were read from, and the two position fits. The yardage takes a
// code only when its text compares equal (three words), as a code follows from its text alone. A
// fit follows from the context's tables (which no formula writes), the platoon, the slot and the
// player's position text; it is taken for the same side, player, platoon and slot, as no step of
// a play writes a roster and a context is made for one step of a play.
struct PassCodesRead {
  struct Fit {
    int player = 0;
    int slot = 0;
    bool fits = false;
  };
  ShortText playText, routeText, coverageText, depthText, defenceText;
  PassCall playCode{};
  RouteCode routeCode{};
  CoverageCode coverageCode{};
  DepthCode depthCode{};
  DefenseCallCode defenceCode{};
  int side = 0;
  int platoon = 0;
  Fit receiver, quarterback;
};

}  // namespace huddle
