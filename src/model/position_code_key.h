#pragma once

// A position code as one number, so that a classifier of codes is one switch instead of a row of
// text compares (the position fits, the lineup fill's code classes).

#include <cstddef>
#include <cstdint>
#include <string_view>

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

}  // namespace huddle
