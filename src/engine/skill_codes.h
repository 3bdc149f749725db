#pragma once

// Whether a player's offensive position code is on the formulas' lists of ball handlers: the run
// yardage asks it of the first six slots of every run, the pass result of the receiver of every
// throw. One switch on the code's length and letters instead of a trim and a row of text compares.

#include <cstdint>
#include <string_view>

#include "model/position_code_key.h"

namespace huddle {

// "RB", "HB", "WR", "TE" and the two-position codes "QB-RB", "QB-WR", "RB-WR", "TE-WR": a code a
// pass may be thrown to.
inline constexpr uint8_t kReceivingCode = 1u << 0;
// Those and "QB": a code that may take the ball from the snap.
inline constexpr uint8_t kBallHandlingCode = 1u << 1;

// The lists a player's code (as the files keep it, surrounding blanks allowed) is on; 0 for any
// other code ("ALL", a lineman's, an unknown or empty one). Codes compare exactly.
inline uint8_t SkillCodeClass(std::string_view stored) {
  constexpr uint8_t kBoth = kReceivingCode | kBallHandlingCode;
  // A code as the files keep it: five places, the letters from the first on, blanks after. Its
  // trimmed text is one of the lists' exactly when its five places are that code padded with
  // blanks, so the places are compared at once, without finding the blanks first.
  if (stored.size() == kCodeWidth && stored[0] != ' ') {
    switch (Letters<kCodeWidth>(stored)) {
      case Letters<kCodeWidth>("QB   "):
        return kBallHandlingCode;
      case Letters<kCodeWidth>("RB   "):
      case Letters<kCodeWidth>("HB   "):
      case Letters<kCodeWidth>("WR   "):
      case Letters<kCodeWidth>("TE   "):
      case Letters<kCodeWidth>("QB-RB"):
      case Letters<kCodeWidth>("QB-WR"):
      case Letters<kCodeWidth>("RB-WR"):
      case Letters<kCodeWidth>("TE-WR"):
        return kBoth;
      default:
        return 0;
    }
  }
  const std::string_view code = TrimmedCode(stored);
  switch (code.size()) {
    case 2:
      switch (Letters<2>(code)) {
        case Letters<2>("QB"):
          return kBallHandlingCode;
        case Letters<2>("RB"):
        case Letters<2>("HB"):
        case Letters<2>("WR"):
        case Letters<2>("TE"):
          return kBoth;
        default:
          return 0;
      }
    case 5:
      switch (Letters<5>(code)) {
        case Letters<5>("QB-RB"):
        case Letters<5>("QB-WR"):
        case Letters<5>("RB-WR"):
        case Letters<5>("TE-WR"):
          return kBoth;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

}  // namespace huddle
