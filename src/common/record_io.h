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
//   }
//
// and the same list serves the reader, the writer and the size count, so a layout can never be
// read one way and written another. Fields are packed without alignment, little-endian.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  void operator()(T& v) {
    uint8_t raw[sizeof(T)];
    Take(raw, sizeof(T));
    std::memcpy(&v, raw, sizeof(T));
  }
  template <class T, size_t N>
  void operator()(std::array<T, N>& a) {
    for (auto& e : a) (*this)(e);
  }
  template <class T, size_t N>
  void Range(std::array<T, N>& a, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i) (*this)(a.at(i));
  }
  void Text(std::string& s, size_t n) {
    s.assign(n, '\0');
    Take(reinterpret_cast<uint8_t*>(s.data()), n);
  }
  template <size_t N>
  void TextArray(std::array<std::string, N>& a, size_t n) {
    for (auto& s : a) Text(s, n);
  }

  size_t Offset() const { return offset_; }

 private:
  void Take(uint8_t* out, size_t n) {
    for (size_t i = 0; i < n; ++i, ++offset_) out[i] = offset_ < bytes_.size() ? bytes_[offset_] : 0;
  }
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

// Appends fields to a byte buffer.
class FieldWriter {
 public:
  explicit FieldWriter(std::vector<uint8_t>& out) : out_(out) {}

  template <PackedNumber T>
  void operator()(const T& v) {
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    out_.insert(out_.end(), raw, raw + sizeof(T));
  }
  template <class T, size_t N>
  void operator()(const std::array<T, N>& a) {
    for (const auto& e : a) (*this)(e);
  }
  template <class T, size_t N>
  void Range(const std::array<T, N>& a, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i) (*this)(a.at(i));
  }
  void Text(const std::string& s, size_t n) {
    std::string fixed = FixedText(s, n);
    out_.insert(out_.end(), fixed.begin(), fixed.end());
  }
  template <size_t N>
  void TextArray(const std::array<std::string, N>& a, size_t n) {
    for (const auto& s : a) Text(s, n);
  }

 private:
  std::vector<uint8_t>& out_;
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
  size_t Size() const { return size_; }

 private:
  size_t size_ = 0;
};

template <class R>
concept Record = requires(R r, FieldReader& in) { r.Fields(in); };

// The record's own length in bytes (it may be shorter than its file's slot).
template <Record R>
size_t RecordSize() {
  R r{};
  FieldSizer s;
  r.Fields(s);
  return s.Size();
}

template <Record R>
std::vector<uint8_t> PackRecord(const R& r) {
  std::vector<uint8_t> out;
  FieldWriter w(out);
  // Fields() is one list for reading and writing; the writer only reads the members.
  const_cast<R&>(r).Fields(w);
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
