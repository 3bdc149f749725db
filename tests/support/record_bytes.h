#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace huddle::test {

// A record's bytes with every position holding its own value, so a field read from the wrong
// offset shows in a layout test.
inline std::vector<uint8_t> Patterned(size_t n) {
  std::vector<uint8_t> b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 37 + 11);
  return b;
}

// Stores a number little-endian at a byte offset.
template <class T>
void Put(std::vector<uint8_t>& b, size_t at, T v) {
  std::memcpy(b.data() + at, &v, sizeof v);
}

inline void PutText(std::vector<uint8_t>& b, size_t at, const std::string& s) {
  std::memcpy(b.data() + at, s.data(), s.size());
}

}  // namespace huddle::test
