#pragma once

// A position code as one number, so that a classifier of codes is one switch instead of a row of
// text compares (the position fits, the lineup fill's code classes, the narration's sorting of a
// player by his stored code).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.h"

namespace huddle {

// The longest code a key holds; every position code the files keep is shorter. Callers check the
// length first: a longer code is none of theirs.
constexpr size_t kLongestCode = 7;

// A code of at most kLongestCode bytes as one number: its length, then its bytes. Two different
// codes never share a key (the length keeps "A" and "\0A" apart).
constexpr uint64_t CodeKey(std::string_view code) {
  uint64_t key = code.size();
  for (char ch : code) key = key * 256 + static_cast<unsigned char>(ch);
  return key;
}

// The bytes of a code of exactly N bytes (N up to 8) as one number, the first byte highest. A
// classifier asked for every slot of every play switches on the code's length first and then on
// these: a few compares of a number built without a loop, instead of CodeKey's loop and a search
// among every code. Callers pass codes of N bytes only (case labels included).
template <size_t N>
constexpr uint64_t Letters(std::string_view code) {
  static_assert(N >= 1 && N <= 8);
  uint64_t key = 0;
  for (size_t i = 0; i < N; ++i) key = key << 8 | static_cast<unsigned char>(code[i]);
  return key;
}

// The width the files give a position code; the code is padded with blanks to it.
constexpr size_t kCodeWidth = 5;

// A player's position code as Trim gives it, for a code read from the files: mostly its letters
// from the first byte on, padded with blanks to kCodeWidth. The blanks after the last letter are
// found at once, as the bytes of the last four places that differ from a blank (a number whose
// highest set byte is the last letter), instead of one place at a time; any other text is
// trimmed as Trim does. (The fill and the unit ratings trim every candidate's codes.)
inline std::string_view TrimmedCode(std::string_view raw) {
  if (raw.size() != kCodeWidth || raw[0] == ' ') return Trim(raw);
  uint32_t tail = 0;  // bytes 1..4, byte i in bits 8(i-1), each XOR a blank: 0 where a blank is
  for (size_t i = 1; i < kCodeWidth; ++i) {
    tail |= static_cast<uint32_t>(static_cast<unsigned char>(raw[i]) ^ static_cast<unsigned char>(' '))
            << (8 * (i - 1));
  }
  if (tail == 0) return raw.substr(0, 1);
  const size_t lastByte = static_cast<size_t>(31 - std::countl_zero(tail)) / 8;  // 0..3: place 1..4
  return raw.substr(0, lastByte + 2);
}

// A position code as `TrimmedCode` gives it, padded again with blanks to the files' width and
// read as one number (its first byte lowest): `PaddedCode("TE")` is the key of a stored "TE   ".
// Two trimmed codes of up to kCodeWidth bytes share a key only when they are the same text, so a
// routine that sorts a player by his code switches on the key instead of trimming the code and
// comparing it with each text. A code as the files keep it (its first byte a letter, blanks
// after) is its own key, read in place; any other text is trimmed first, and one longer than the
// width after trimming gets kNoCode, the key of no code.
constexpr uint64_t kNoCode = ~uint64_t{0};
constexpr uint64_t PaddedCode(std::string_view code) {
  if (code.size() > kCodeWidth) return kNoCode;
  uint64_t key = 0;
  for (size_t i = kCodeWidth; i-- > 0;) {
    key = key << 8 | (i < code.size() ? static_cast<unsigned char>(code[i]) : static_cast<unsigned char>(' '));
  }
  return key;
}
[[gnu::always_inline]] inline uint64_t StoredCodeKey(const std::string& raw) {
  static_assert(kCodeWidth == 5);
  if (raw.size() == kCodeWidth && raw[0] != ' ') [[likely]] {
    const auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(raw[i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24 | byte(4) << 32;
  }
  return PaddedCode(Trim(raw));
}

}  // namespace huddle
