#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(__GNUC__)
#define HUDDLE_INLINE [[gnu::always_inline]] inline
#else
#define HUDDLE_INLINE inline
#endif

namespace huddle {

// A short text held inline: the game's flags ("Y", "N") and codes ("NORMAL", "OFFENSE", "SHORT"),
// which the engine assigns and compares many times a play. Up to kCapacity bytes in 24 bytes with no
// allocation, trivially copyable; a compare is a length byte and a few bytes, which the compiler folds
// against a literal. It reads like the std::string it stands for: compares with literals, string_view,
// std::string and itself; assignment from those; an implicit view and std::string.
//
// The compares and assignments with a literal must be inlined to fold (the literal's length and
// bytes become constants); at hundreds of call sites the compiler would otherwise keep one
// out-of-line copy that calls strlen and memcmp, hence HUDDLE_INLINE on them.
//
// Layout: the text, zero bytes after it, and in the last byte the room left (kCapacity - size).
// A full text's room is 0, which is also its terminating zero, so c_str() needs no spare byte; and
// since the unused bytes are always zero, two texts are equal exactly when their 24 bytes are.
class ShortText {
 public:
  static constexpr size_t kCapacity = 23;

  constexpr ShortText() noexcept { bytes_[kCapacity] = kCapacity; }
  // Texts longer than kCapacity are refused with std::length_error, never cut.
  HUDDLE_INLINE constexpr ShortText(std::string_view text) { Assign(text); }
  HUDDLE_INLINE constexpr ShortText(const char* text) : ShortText(std::string_view(text)) {}
  ShortText(const std::string& text) : ShortText(std::string_view(text)) {}

  HUDDLE_INLINE constexpr ShortText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  HUDDLE_INLINE constexpr ShortText& operator=(const char* text) { return *this = std::string_view(text); }
  ShortText& operator=(const std::string& text) { return *this = std::string_view(text); }

  constexpr size_t size() const noexcept { return kCapacity - static_cast<unsigned char>(bytes_[kCapacity]); }
  constexpr size_t length() const noexcept { return size(); }
  constexpr bool empty() const noexcept { return size() == 0; }
  constexpr void clear() noexcept { *this = ShortText(); }
  constexpr const char* data() const noexcept { return bytes_; }
  constexpr const char* c_str() const noexcept { return bytes_; }
  constexpr char operator[](size_t i) const noexcept { return bytes_[i]; }
  constexpr const char* begin() const noexcept { return bytes_; }
  constexpr const char* end() const noexcept { return bytes_ + size(); }

  constexpr std::string_view view() const noexcept { return {bytes_, size()}; }
  constexpr operator std::string_view() const noexcept { return view(); }
  // Implicit so that a field still passes to a const std::string& parameter; a local reference
  // to a field is a ShortText& (a const std::string& to it would be a copy, not the field).
  operator std::string() const { return std::string(view()); }

  // Compared in place: a view's starts_with goes through an out-of-line compare, and flags and
  // phases are asked this after every play.
  constexpr bool starts_with(std::string_view prefix) const noexcept {
    return size() >= prefix.size() && std::char_traits<char>::compare(bytes_, prefix.data(), prefix.size()) == 0;
  }
  constexpr bool ends_with(std::string_view suffix) const noexcept { return view().ends_with(suffix); }
  constexpr size_t find(std::string_view part, size_t from = 0) const noexcept {
    return view().find(part, from);
  }
  constexpr size_t rfind(std::string_view part, size_t from = std::string_view::npos) const noexcept {
    return view().rfind(part, from);
  }
  std::string substr(size_t from = 0, size_t n = std::string::npos) const {
    return std::string(view().substr(from, n));
  }

  friend bool operator==(const ShortText& a, const ShortText& b) noexcept {
    uint64_t aw[3];
    uint64_t bw[3];
    std::memcpy(aw, a.bytes_, sizeof aw);
    std::memcpy(bw, b.bytes_, sizeof bw);
    return ((aw[0] ^ bw[0]) | (aw[1] ^ bw[1]) | (aw[2] ^ bw[2])) == 0;
  }
  // Against a literal the compiler knows the length and the bytes, and folds this into a
  // compare of the room byte and one of the text's first bytes.
  HUDDLE_INLINE friend bool operator==(const ShortText& a, const char* b) noexcept {
    return a == std::string_view(b);
  }
  HUDDLE_INLINE friend bool operator==(const ShortText& a, std::string_view b) noexcept {
    return a.size() == b.size() && (b.empty() || std::memcmp(a.bytes_, b.data(), b.size()) == 0);
  }
  friend bool operator==(const ShortText& a, const std::string& b) noexcept { return a.view() == b; }
  friend auto operator<=>(const ShortText& a, const ShortText& b) noexcept { return a.view() <=> b.view(); }
  friend auto operator<=>(const ShortText& a, std::string_view b) noexcept { return a.view() <=> b; }

  friend std::string operator+(const ShortText& a, std::string_view b) { return Joined(a.view(), b); }
  friend std::string operator+(std::string_view a, const ShortText& b) { return Joined(a, b.view()); }
  friend std::string operator+(const ShortText& a, const ShortText& b) { return Joined(a.view(), b.view()); }
  friend std::string operator+(const ShortText& a, const char* b) { return Joined(a.view(), b); }
  friend std::string operator+(const char* a, const ShortText& b) { return Joined(a, b.view()); }
  friend std::string operator+(const ShortText& a, const std::string& b) { return Joined(a.view(), b); }
  friend std::string operator+(const std::string& a, const ShortText& b) { return Joined(a, b.view()); }

  template <class Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                                      const ShortText& t) {
    return out << t.view();
  }

 private:
  HUDDLE_INLINE constexpr void Assign(std::string_view text) {
    if (text.size() > kCapacity) throw std::length_error("ShortText: text longer than 23 bytes");
    if (std::is_constant_evaluated()) {
      for (size_t i = 0; i < kCapacity; ++i) bytes_[i] = i < text.size() ? text[i] : '\0';
    } else {
      std::memset(bytes_, 0, kCapacity);
      if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
    }
    bytes_[kCapacity] = static_cast<char>(kCapacity - text.size());
  }
  static std::string Joined(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
  }

  char bytes_[kCapacity + 1]{};
};

static_assert(sizeof(ShortText) == 24);

}  // namespace huddle

#undef HUDDLE_INLINE
