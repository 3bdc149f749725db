#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "common/record_io.h"
#include "common/regular_file.h"

namespace huddle {

// A file of numbered fixed-length slots, numbered from 1: slot n begins at (n - 1) x length.
// Reading a slot at or past the end gives zero bytes without error; writing past the end extends
// the file, and slots never written in between read as zeros. Each call opens and closes the
// file, so no handle outlives a routine. Only a regular file is read or written: a link, folder or
// other kind of file in its place throws (regular_file.h), and nothing is written through it.
class RecordFile {
 public:
  RecordFile(std::filesystem::path path, size_t slotLength);
  // The file `name` in `folder`, found case-insensitively when it exists.
  RecordFile(const std::filesystem::path& folder, std::string_view name, size_t slotLength);

  const std::filesystem::path& Path() const { return path_; }
  size_t SlotLength() const { return slotLength_; }

  // Whether anything (a file, or a link or folder that will be refused) stands at the path.
  bool Exists() const;
  // Creates the file, empty, when it does not exist (what a loader's open does).
  void Touch() const;
  // File length in bytes; 0 when missing; throws when something else than a file stands there.
  uint64_t Length() const;
  // Int(length / entryBytes + c), the record count rule of every file.
  int64_t Count(double entryBytes, double c) const;

  // Slot n's bytes, always slotLength long.
  std::vector<uint8_t> ReadSlot(int64_t n) const;
  // Writes bytes at the start of slot n (at most slotLength of them); creates the file if missing.
  void WriteSlot(int64_t n, std::span<const uint8_t> bytes) const;
  // Writes consecutive slots from slot n on in one go (the bytes of slot n, then of n + 1, ...).
  void WriteSlots(int64_t n, std::span<const uint8_t> bytes) const;

  // The record in slot n; the bytes of it past the end of the file read as zeros, as ReadSlot
  // gives them.
  template <Record R>
  R Read(int64_t n) const {
    R r{};
    Read(n, r);
    return r;
  }
  template <Record R>
  void Read(int64_t n, R& r) const {
    UnpackRecord(ReadStoredSlot(n).Bytes(), r);
  }
  // Slot n's bytes straight into `out`, without a buffer in between (for a record kept in memory
  // exactly as stored, one run of bytes): the bytes past the end of the file or of the slot are
  // zeros, as Read gives them.
  void ReadBytesInto(int64_t n, std::span<uint8_t> out) const;
  template <Record R>
  void Write(int64_t n, const R& r) const {
    WriteSlot(n, PackRecord(r));
  }

 private:
  // Slot n's bytes as the file holds them: fewer, or none, at and past its end.
  FileBytes ReadStoredSlot(int64_t n) const;

  std::filesystem::path path_;
  size_t slotLength_;
};

// Int(length / entryBytes + c) for a file length.
int64_t RecordCount(uint64_t length, double entryBytes, double c);

// Numbered slots over bytes kept elsewhere (a file read whole): slot n's stored bytes are shorter
// than the slot, or none, at and past the end, and a record read from them gets zeros for the
// bytes missing.
class RecordView {
 public:
  RecordView(std::span<const uint8_t> bytes, size_t slotLength) : bytes_(bytes), slotLength_(slotLength) {}

  int64_t SlotCount() const { return static_cast<int64_t>(bytes_.size() / slotLength_); }
  std::span<const uint8_t> StoredSlot(int64_t n) const;

  template <Record R>
  R Get(int64_t n) const {
    return UnpackRecord<R>(StoredSlot(n));
  }
  template <Record R>
  void Get(int64_t n, R& r) const {
    UnpackRecord(StoredSlot(n), r);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t slotLength_;
};

// A whole record file held in memory: read once, slots changed in place, saved whole through
// ReplaceFile so that a failure never leaves a half-written file.
class RecordImage {
 public:
  explicit RecordImage(size_t slotLength) : slotLength_(slotLength) {}
  // The file's bytes, or its first maxSlots slots when maxSlots is not negative (a loader reads
  // no more than its data can hold, whatever the file's size). A missing file gives an empty
  // image; anything but a regular file in its place throws "cannot read <file> ...".
  static RecordImage Load(const std::filesystem::path& path, size_t slotLength, int64_t maxSlots = -1);

  size_t SlotLength() const { return slotLength_; }
  int64_t SlotCount() const { return static_cast<int64_t>(bytes_.size() / slotLength_); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  // The bytes handed over whole; the image is left empty.
  std::vector<uint8_t> TakeBytes() && { return std::move(bytes_); }

  // Slot n's bytes (zeros past the end), always slotLength long.
  std::vector<uint8_t> Slot(int64_t n) const;
  // The bytes of slot n the image holds: shorter than the slot, or empty, at and past its end.
  std::span<const uint8_t> StoredSlot(int64_t n) const;
  // Writes at the start of slot n, growing the image with zero slots as needed.
  void PutSlot(int64_t n, std::span<const uint8_t> bytes);
  // Grows the image with zero bytes to at least `slots` whole slots.
  void Reserve(int64_t slots);

  template <Record R>
  R Get(int64_t n) const {
    return UnpackRecord<R>(StoredSlot(n));
  }
  template <Record R>
  void Get(int64_t n, R& r) const {
    UnpackRecord(StoredSlot(n), r);
  }
  // The record's fields written straight into slot n, as PutSlot would place its packed bytes.
  template <Record R>
  void Put(int64_t n, const R& r) {
    PackRecordAt(r, bytes_, SlotStart(n, RecordSize<R>()));
  }

  void Save(const std::filesystem::path& path) const;

 private:
  // Where slot n starts, the image grown to hold `length` bytes from there; throws when n is
  // below 1 or `length` is longer than a slot.
  size_t SlotStart(int64_t n, size_t length);

  size_t slotLength_;
  std::vector<uint8_t> bytes_;
};

}  // namespace huddle
