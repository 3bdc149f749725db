#pragma once

// Field-by-field packing of fixed-length records.
//
// A record type lists its fields once, in file order, in a member template
//
//   template <class Io> void Fields(Io& io) {
//     io(Number);            // byte, integer, long, single or double by the member's type
//     io.Text(City, 20);     // fixed text of 20 bytes
//     io(Ratings);           // std::array: every element, lowest index first
//     io.Range(Games, 1, 10) // elements 1..10 of a 1-based array
//     io.ByteRun(bytes)      // a run of bytes kept in memory exactly as in the file
//   }
//
// and the same list serves the reader, the writer and the size count, so a layout can never be
// read one way and written another. Fields are packed without alignment, little-endian.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "common/fixed_text.h"

namespace huddle {

template <class T>
concept PackedNumber = std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> ||
                       std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                       std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
                       std::is_same_v<T, float> || std::is_same_v<T, double>;

static_assert(std::endian::native == std::endian::little, "record packing assumes a little-endian host");

// Reads fields from a record's bytes; bytes missing at the end read as zeros.
class FieldReader {
 public:
  explicit FieldReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  template <PackedNumber T>
  [[gnu::always_inline]] void operator()(T& v) {
    if (Holds(sizeof(T))) [[likely]] {
      std::memcpy(&v, bytes_.data() + offset_, sizeof(T));
      offset_ += sizeof(T);
      return;
    }
    uint8_t raw[sizeof(T)];
    Take(raw, sizeof(T));
    std::memcpy(&v, raw, sizeof(T));
  }
  template <class T, size_t N>
  void operator()(std::array<T, N>& a) {
    if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t>) {
      if (Holds(N)) [[likely]] {
        std::memcpy(a.data(), bytes_.data() + offset_, N);
        offset_ += N;
        return;
      }
      Take(reinterpret_cast<uint8_t*>(a.data()), N);
    } else {
      for (auto& e : a) (*this)(e);
    }
  }
  // Elements first..last from the bytes; the others, which the file does not keep, become zero,
  // so that a record read over an old one holds what a fresh one would.
  template <class T, size_t N>
  void Range(std::array<T, N>& a, size_t first, size_t last) {
    for (size_t i = 0; i < N; ++i) {
      if (i < first || i > last) a[i] = T{};
    }
    for (size_t i = first; i <= last; ++i) (*this)(a.at(i));
  }
  void Text(std::string& s, size_t n) {
    if (Holds(n)) [[likely]] {
      s.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), n);
      offset_ += n;
      return;
    }
    s.assign(n, '\0');
    Take(reinterpret_cast<uint8_t*>(s.data()), n);
  }
  void ByteRun(std::span<std::byte> run) { Take(reinterpret_cast<uint8_t*>(run.data()), run.size()); }
  template <size_t N>
  void TextArray(std::array<std::string, N>& a, size_t n) {
    for (auto& s : a) Text(s, n);
  }

  size_t Offset() const { return offset_; }

 private:
  // Whether the next n bytes are all there.
  bool Holds(size_t n) const { return offset_ <= bytes_.size() && bytes_.size() - offset_ >= n; }
  void Take(uint8_t* out, size_t n) {
    const size_t have = offset_ < bytes_.size() ? std::min(n, bytes_.size() - offset_) : 0;
    if (have != 0) std::memcpy(out, bytes_.data() + offset_, have);
    if (have < n) std::memset(out + have, 0, n - have);
    offset_ += n;
  }
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

// Writes fields into a byte buffer from an offset on (by default its end), growing the buffer
// when a field reaches past it; bytes already there beyond the fields stay as they are.
class FieldWriter {
 public:
  explicit FieldWriter(std::vector<uint8_t>& out) : out_(out), offset_(out.size()) {}
  FieldWriter(std::vector<uint8_t>& out, size_t offset) : out_(out), offset_(offset) {}

  template <PackedNumber T>
  [[gnu::always_inline]] void operator()(const T& v) {
    if (out_.size() - offset_ < sizeof(T) || offset_ > out_.size()) Grow(sizeof(T));
    std::memcpy(out_.data() + offset_, &v, sizeof(T));
    offset_ += sizeof(T);
  }
  template <class T, size_t N>
  void operator()(const std::array<T, N>& a) {
    if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t>) {
      std::memcpy(Room(N), a.data(), N);
    } else {
      for (const auto& e : a) (*this)(e);
    }
  }
  template <class T, size_t N>
  void Range(const std::array<T, N>& a, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i) (*this)(a.at(i));
  }
  // The text left-aligned in n bytes: padded with spaces, or cut when longer.
  void Text(const std::string& s, size_t n) {
    uint8_t* at = Room(n);
    const size_t copied = std::min(s.size(), n);
    std::memcpy(at, s.data(), copied);
    std::memset(at + copied, ' ', n - copied);
  }
  template <size_t N>
  void TextArray(const std::array<std::string, N>& a, size_t n) {
    for (const auto& s : a) Text(s, n);
  }
  void ByteRun(std::span<const std::byte> run) {
    if (!run.empty()) std::memcpy(Room(run.size()), run.data(), run.size());
  }

  size_t Offset() const { return offset_; }

 private:
  // The next n bytes of the buffer, grown with zeros when it is shorter.
  uint8_t* Room(size_t n) {
    if (out_.size() < offset_ + n) Grow(n);
    uint8_t* at = out_.data() + offset_;
    offset_ += n;
    return at;
  }
  void Grow(size_t n) { out_.resize(offset_ + n, 0); }
  std::vector<uint8_t>& out_;
  size_t offset_;
};

// Counts a record's bytes.
class FieldSizer {
 public:
  template <PackedNumber T>
  void operator()(const T&) {
    size_ += sizeof(T);
  }
  template <class T, size_t N>
  void operator()(const std::array<T, N>& a) {
    for (const auto& e : a) (*this)(e);
  }
  template <class T, size_t N>
  void Range(const std::array<T, N>&, size_t first, size_t last) {
    T probe{};
    for (size_t i = first; i <= last; ++i) (*this)(probe);
  }
  void Text(const std::string&, size_t n) { size_ += n; }
  template <size_t N>
  void TextArray(const std::array<std::string, N>&, size_t n) {
    size_ += N * n;
  }
  void ByteRun(std::span<const std::byte> run) { size_ += run.size(); }
  size_t Size() const { return size_; }

 private:
  size_t size_ = 0;
};

template <class R>
concept Record = requires(R r, FieldReader& in) { r.Fields(in); };

// The record's own length in bytes (it may be shorter than its file's slot).
// A layout has fixed lengths, so the count is made once per type.
template <Record R>
size_t RecordSize() {
  static const size_t size = [] {
    auto r = std::make_unique<R>();
    FieldSizer s;
    r->Fields(s);
    return s.Size();
  }();
  return size;
}

// Writes the record's fields at `offset` of `out`, growing it as needed.
template <Record R>
void PackRecordAt(const R& r, std::vector<uint8_t>& out, size_t offset) {
  FieldWriter w(out, offset);
  // Fields() is one list for reading and writing; the writer only reads the members.
  const_cast<R&>(r).Fields(w);
}

template <Record R>
std::vector<uint8_t> PackRecord(const R& r) {
  // Sized once up front: every field then lands in place.
  std::vector<uint8_t> out(RecordSize<R>(), 0);
  PackRecordAt(r, out, 0);
  return out;
}

template <Record R>
void UnpackRecord(std::span<const uint8_t> bytes, R& r) {
  FieldReader in(bytes);
  r.Fields(in);
}

template <Record R>
R UnpackRecord(std::span<const uint8_t> bytes) {
  R r{};
  UnpackRecord(bytes, r);
  return r;
}

}  // namespace huddle
