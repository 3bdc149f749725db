#include "common/file_replace.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace huddle {

namespace fs = std::filesystem;

void ReplaceFile(const fs::path& target, const std::function<void(std::ostream&)>& write) {
  std::random_device rd;
  fs::path temp = target;
  temp += ".tmp" + std::to_string(rd());
  try {
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) throw std::runtime_error("cannot create " + temp.string());
      write(out);
      out.flush();
      if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, target);
  } catch (...) {
    std::error_code ec;
    fs::remove(temp, ec);
    throw;
  }
}

void ReplaceFile(const fs::path& target, std::span<const uint8_t> bytes) {
  ReplaceFile(target, [&](std::ostream& out) {
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  });
}

void ReplaceFile(const fs::path& target, std::string_view text) {
  ReplaceFile(target, [&](std::ostream& out) { out.write(text.data(), static_cast<std::streamsize>(text.size())); });
}

}  // namespace huddle
