/*
 * Works out a WAV sound's length by walking its chunks: the byte rate is kept from "fmt " until
 * "data" is met, which ends the walk, so "fmt " must come first. The file form turns a read that
 * throws into no answer.
 */
#include "common/wav_file.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "common/regular_file.h"

namespace huddle {
namespace {

// Least significant byte first; the caller makes sure four bytes exist from `at`.
uint32_t Little32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t k = 0; k < 4; ++k) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
  return value;
}

constexpr size_t kMaxWavBytes = size_t{64} << 20;

}  // namespace

std::optional<double> WavSeconds(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<uint32_t> byteRate;
  size_t at = 12;
  // Chunks: a four-letter id, a 32-bit length, the body padded to an even length.
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const uint64_t length = Little32(bytes, at + 4);
    const size_t body = at + 8;
    if (id == "fmt " && length >= 16 && body + 16 <= bytes.size()) byteRate = Little32(bytes, body + 8);
    if (id == "data") {
      if (!byteRate || *byteRate == 0) return std::nullopt;
      const uint64_t present = std::min<uint64_t>(length, bytes.size() - body);
      return static_cast<double>(present) / *byteRate;
    }
    // A length of 5 skips 6 bytes; the cap keeps a huge length from wrapping `at`, so the walk
    // always moves forward and ends.
    at = body + static_cast<size_t>(std::min<uint64_t>(length + (length & 1), bytes.size()));
  }
  return std::nullopt;
}

std::optional<double> WavFileSeconds(const std::filesystem::path& file) {
  if (EntryKindOf(file) != EntryKind::kRegular) return std::nullopt;
  try {
    return WavSeconds(ReadFileText(file, kMaxWavBytes));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace huddle
