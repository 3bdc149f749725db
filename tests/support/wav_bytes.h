#pragma once

// Sounds for tests: a PCM WAV file made byte by byte.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace huddle::test {

inline void PutLittle(std::string& out, uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// A mono 8-bit PCM sound of `seconds` at `rate` samples a second (a soft square wave), with the
// "fmt " and "data" chunks a player needs.
inline std::string PcmWav(double seconds, uint32_t rate = 8000) {
  const auto samples = static_cast<uint32_t>(seconds * rate);
  std::string out = "RIFF";
  PutLittle(out, 36 + samples, 4);
  out += "WAVEfmt ";
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);     // PCM
  PutLittle(out, 1, 2);     // mono
  PutLittle(out, rate, 4);  // samples a second
  PutLittle(out, rate, 4);  // bytes a second
  PutLittle(out, 1, 2);     // block
  PutLittle(out, 8, 2);     // bits
  out += "data";
  PutLittle(out, samples, 4);
  for (uint32_t s = 0; s < samples; ++s) out += static_cast<char>((s / 20) % 2 == 0 ? 0x70 : 0x90);
  return out;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace huddle::test
