#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace huddle {

// The position code a formation slot wants ("QB", "T", "OLB"): up to four bytes held in four,
// zero bytes after the text. Trivially copyable with no spare bytes, so a table of them compares
// as one block of memory, and a code is one 32-bit number (Key) a classifier can switch on. It
// reads as a std::string_view (Trim, ==, IsOneOf) and is assigned from text.
//
// A text is kept exactly as given, blanks included. A text longer than four bytes throws
// std::length_error and one holding a zero byte std::invalid_argument (it would read back shorter),
// both before anything is written: a code is never cut.
class SlotCode {
 public:
  static constexpr size_t kCapacity = 4;

  constexpr SlotCode() noexcept = default;
  constexpr SlotCode(std::string_view text) { Assign(text); }
  constexpr SlotCode(const char* text) : SlotCode(std::string_view(text)) {}
  SlotCode(const std::string& text) : SlotCode(std::string_view(text)) {}

  constexpr SlotCode& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  constexpr SlotCode& operator=(const char* text) { return *this = std::string_view(text); }
  SlotCode& operator=(const std::string& text) { return *this = std::string_view(text); }

  // The bytes as one number, the first byte lowest; zero for the empty code. Two codes are equal
  // exactly when their keys are.
  constexpr uint32_t Key() const noexcept {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
      uint32_t key = 0;
      std::memcpy(&key, bytes_, sizeof key);
      return key;
    }
    uint32_t key = 0;
    for (size_t i = kCapacity; i-- > 0;) key = key << 8 | static_cast<unsigned char>(bytes_[i]);
    return key;
  }

  // The text ends at its last non-zero byte (no byte of it is zero).
  constexpr size_t size() const noexcept { return (static_cast<size_t>(std::bit_width(Key())) + 7) / 8; }
  constexpr bool empty() const noexcept { return Key() == 0; }
  constexpr const char* data() const noexcept { return bytes_; }
  constexpr std::string_view view() const noexcept { return {bytes_, size()}; }
  constexpr operator std::string_view() const noexcept { return view(); }

  friend constexpr bool operator==(const SlotCode& a, const SlotCode& b) noexcept { return a.Key() == b.Key(); }
  friend constexpr bool operator==(const SlotCode& a, std::string_view b) noexcept { return a.view() == b; }
  friend constexpr bool operator==(const SlotCode& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend bool operator==(const SlotCode& a, const std::string& b) noexcept { return a.view() == b; }
  friend constexpr auto operator<=>(const SlotCode& a, const SlotCode& b) noexcept { return a.view() <=> b.view(); }

  template <class Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out, const SlotCode& c) {
    return out << c.view();
  }

 private:
  constexpr void Assign(std::string_view text) {
    if (text.size() > kCapacity) throw std::length_error("slot code longer than 4 bytes");
    if (text.find('\0') != std::string_view::npos) throw std::invalid_argument("slot code with a zero byte");
    for (size_t i = 0; i < kCapacity; ++i) bytes_[i] = i < text.size() ? text[i] : '\0';
  }

  char bytes_[kCapacity]{};
};

static_assert(sizeof(SlotCode) == 4 && std::is_trivially_copyable_v<SlotCode> &&
              std::has_unique_object_representations_v<SlotCode>);

// The codes wanted in [slot 0..11][formation 0..15] (Tables::OffenseSlotPositions and
// DefenseSlotPositions; row and column 0 unused).
using SlotCodeTable = std::array<std::array<SlotCode, 16>, 12>;
static_assert(sizeof(SlotCodeTable) == 12 * 16 * sizeof(SlotCode));

}  // namespace huddle
