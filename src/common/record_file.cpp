#include "common/record_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "common/file_replace.h"
#include "common/paths.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

void CheckSlot(int64_t n) {
  if (n < 1) throw std::out_of_range("record number " + std::to_string(n) + " below 1");
}

}  // namespace

RecordFile::RecordFile(fs::path path, size_t slotLength) : path_(std::move(path)), slotLength_(slotLength) {}

RecordFile::RecordFile(const fs::path& folder, std::string_view name, size_t slotLength)
    : RecordFile(ResolveFile(folder, name), slotLength) {}

bool RecordFile::Exists() const {
  std::error_code ec;
  return fs::exists(path_, ec);
}

void RecordFile::Touch() const {
  if (Exists()) return;
  std::ofstream create(path_, std::ios::binary | std::ios::app);
}

uint64_t RecordFile::Length() const {
  std::error_code ec;
  auto size = fs::file_size(path_, ec);
  return ec ? 0 : size;
}

int64_t RecordCount(uint64_t length, double entryBytes, double c) {
  return static_cast<int64_t>(std::floor(static_cast<double>(length) / entryBytes + c));
}

int64_t RecordFile::Count(double entryBytes, double c) const { return RecordCount(Length(), entryBytes, c); }

std::vector<uint8_t> RecordFile::ReadSlot(int64_t n) const {
  CheckSlot(n);
  std::vector<uint8_t> out(slotLength_, 0);
  FilePtr f(std::fopen(path_.c_str(), "rb"));
  if (!f) return out;
  auto offset = static_cast<long>((n - 1) * static_cast<int64_t>(slotLength_));
  if (std::fseek(f.get(), offset, SEEK_SET) != 0) return out;
  // A short read leaves the rest as zeros, as a slot past the end reads.
  (void)std::fread(out.data(), 1, slotLength_, f.get());
  return out;
}

void RecordFile::WriteSlot(int64_t n, std::span<const uint8_t> bytes) const {
  CheckSlot(n);
  if (bytes.size() > slotLength_) throw std::length_error("record longer than its slot in " + path_.string());
  Touch();
  FilePtr f(std::fopen(path_.c_str(), "r+b"));
  if (!f) throw std::runtime_error("cannot open " + path_.string());
  auto offset = static_cast<long>((n - 1) * static_cast<int64_t>(slotLength_));
  // Seeking past the end and writing extends the file; the gap reads as zeros.
  if (std::fseek(f.get(), offset, SEEK_SET) != 0 ||
      std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() || std::fflush(f.get()) != 0) {
    throw std::runtime_error("cannot write " + path_.string());
  }
}

RecordImage RecordImage::Load(const fs::path& path, size_t slotLength) {
  RecordImage image(slotLength);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return image;
  auto size = static_cast<std::streamsize>(in.tellg());
  if (size <= 0) return image;
  image.bytes_.resize(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(image.bytes_.data()), size);
  image.bytes_.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return image;
}

std::vector<uint8_t> RecordImage::Slot(int64_t n) const {
  CheckSlot(n);
  std::vector<uint8_t> out(slotLength_, 0);
  size_t start = static_cast<size_t>(n - 1) * slotLength_;
  for (size_t i = 0; i < slotLength_ && start + i < bytes_.size(); ++i) out[i] = bytes_[start + i];
  return out;
}

void RecordImage::PutSlot(int64_t n, std::span<const uint8_t> bytes) {
  CheckSlot(n);
  if (bytes.size() > slotLength_) throw std::length_error("record longer than its slot");
  size_t start = static_cast<size_t>(n - 1) * slotLength_;
  if (bytes_.size() < start + bytes.size()) bytes_.resize(start + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(start));
}

void RecordImage::Save(const fs::path& path) const { ReplaceFile(path, std::span<const uint8_t>(bytes_)); }

}  // namespace huddle
