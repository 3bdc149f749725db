/*
 * Reads and writes records in fixed-length slots numbered from 1, on disk or in memory. RecordFile
 * goes to the file by its path in each call, while RecordImage loads the bytes once, changes them
 * in memory and reaches the disk again only through Save. Both check a slot number before turning
 * it into a byte offset, and a slot past the end reads as zeros or as an empty span.
 */
#include "common/record_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "common/file_replace.h"
#include "common/paths.h"
#include "common/regular_file.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

void CheckSlot(int64_t n) {
  if (n < 1) throw std::out_of_range("record number " + std::to_string(n) + " below 1");
}

// Needs n checked first, since 0 would wrap to a huge unsigned offset. With 100-byte slots, slot 3
// starts at byte 200.
uint64_t SlotOffset(int64_t n, size_t slotLength) {
  return static_cast<uint64_t>(n - 1) * slotLength;
}

}  // namespace

RecordFile::RecordFile(fs::path path, size_t slotLength) : path_(std::move(path)), slotLength_(slotLength) {}

RecordFile::RecordFile(const fs::path& folder, std::string_view name, size_t slotLength)
    : RecordFile(ResolveFile(folder, name), slotLength) {}

bool RecordFile::Exists() const {
  return EntryKindOf(path_) != EntryKind::kMissing;
}

void RecordFile::Touch() const {
  CreateIfMissing(path_);
}

uint64_t RecordFile::Length() const {
  return RegularFileLength(path_);
}

// c shifts the quotient before the floor: 250 bytes with entries of 100 count as 2 when c is 0 and
// as 3 when c is 0.5.
int64_t RecordCount(uint64_t length, double entryBytes, double c) {
  return static_cast<int64_t>(std::floor(static_cast<double>(length) / entryBytes + c));
}

int64_t RecordFile::Count(double entryBytes, double c) const { return RecordCount(Length(), entryBytes, c); }

std::vector<uint8_t> RecordFile::ReadSlot(int64_t n) const {
  CheckSlot(n);
  std::vector<uint8_t> out(slotLength_, 0);
  auto file = OpenForReading(path_);
  if (!file) return out;
  // A short read leaves the rest as zeros, as a slot past the end reads.
  auto bytes = ReadAt(*file, path_, SlotOffset(n, slotLength_), slotLength_);
  std::copy(bytes.begin(), bytes.end(), out.begin());
  return out;
}

// Fills the caller's buffer without allocating a record. At most one slot is read, so a longer
// buffer never receives bytes of the next record; what was not read is zeroed.
void RecordFile::ReadBytesInto(int64_t n, std::span<uint8_t> out) const {
  CheckSlot(n);
  size_t read = 0;
  if (const auto file = OpenForReading(path_))
    read = ReadInto(*file, path_, SlotOffset(n, slotLength_), out.first(std::min(out.size(), slotLength_)));
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(read), out.end(), uint8_t{0});
}

FileBytes RecordFile::ReadStoredSlot(int64_t n) const {
  CheckSlot(n);
  return FileBytes::Read(path_, SlotOffset(n, slotLength_), slotLength_);
}

void RecordFile::WriteSlot(int64_t n, std::span<const uint8_t> bytes) const {
  CheckSlot(n);
  if (bytes.size() > slotLength_) throw std::length_error("record longer than its slot in " + path_.string());
  // Writing past the end extends the file; the gap reads as zeros.
  WriteAt(OpenForWriting(path_), path_, SlotOffset(n, slotLength_), bytes);
}

// Unlike WriteSlot it sets no upper length, so the bytes may run on through the slots after n.
void RecordFile::WriteSlots(int64_t n, std::span<const uint8_t> bytes) const {
  CheckSlot(n);
  WriteAt(OpenForWriting(path_), path_, SlotOffset(n, slotLength_), bytes);
}

RecordImage RecordImage::Load(const fs::path& path, size_t slotLength, int64_t maxSlots) {
  RecordImage image(slotLength);
  auto file = OpenForReading(path);
  if (!file) return image;
  uint64_t length = FileLength(*file, path);
  // A negative maxSlots loads the whole file; 0 loads nothing.
  if (maxSlots >= 0) length = std::min<uint64_t>(length, static_cast<uint64_t>(maxSlots) * slotLength);
  image.bytes_ = ReadAt(*file, path, 0, static_cast<size_t>(length));
  return image;
}

std::vector<uint8_t> RecordImage::Slot(int64_t n) const {
  const std::span<const uint8_t> stored = StoredSlot(n);
  std::vector<uint8_t> out(slotLength_, 0);
  std::copy(stored.begin(), stored.end(), out.begin());
  return out;
}

std::span<const uint8_t> RecordView::StoredSlot(int64_t n) const {
  CheckSlot(n);
  const uint64_t start = SlotOffset(n, slotLength_);
  // Also keeps the subtraction below from wrapping. With 250 bytes and 100-byte slots, slot 3
  // gives the last 50 bytes and slot 4 an empty span.
  if (start >= bytes_.size()) return {};
  const auto length = static_cast<size_t>(std::min<uint64_t>(slotLength_, bytes_.size() - start));
  return bytes_.subspan(static_cast<size_t>(start), length);
}

// The span points into the image's own bytes, so use it before a PutSlot or Reserve that may grow
// and move them.
std::span<const uint8_t> RecordImage::StoredSlot(int64_t n) const {
  return RecordView(bytes_, slotLength_).StoredSlot(n);
}

size_t RecordImage::SlotStart(int64_t n, size_t length) {
  CheckSlot(n);
  if (length > slotLength_) throw std::length_error("record longer than its slot");
  const auto start = static_cast<size_t>(SlotOffset(n, slotLength_));
  // Grows only to the record's end, not the slot's, so the last slot may stay short; skipped slots
  // become zeros.
  if (bytes_.size() < start + length) bytes_.resize(start + length, 0);
  return start;
}

// A record shorter than its slot leaves the slot's remaining bytes as they were.
void RecordImage::PutSlot(int64_t n, std::span<const uint8_t> bytes) {
  const size_t start = SlotStart(n, bytes.size());
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(start));
}

void RecordImage::Reserve(int64_t slots) {
  if (slots < 1) return;
  // The offset of the slot after the last is the length wanted: 3 slots of 100 bytes give 300.
  // This changes the size itself, so Save writes the added zeros too.
  const auto length = static_cast<size_t>(SlotOffset(slots + 1, slotLength_));
  if (bytes_.size() < length) bytes_.resize(length, 0);
}

void RecordImage::Save(const fs::path& path) const { ReplaceFile(path, std::span<const uint8_t>(bytes_)); }

}  // namespace huddle
