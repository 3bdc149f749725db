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

}  // namespace huddle
