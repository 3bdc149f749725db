#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace huddle {

// Texts in records are the file's own bytes (Windows-1252), one byte per character.

// The value left-aligned in exactly n bytes: padded with spaces, or cut when longer.
std::string FixedText(std::string_view value, size_t n);
// FixedText for report lines: a zero byte (a text field never written) is shown as a blank.
std::string ShownText(std::string_view value, size_t n);

// The text without its trailing spaces (readers compare texts this way). Inline, as plain loops:
// the engine trims a few short codes thousands of times a game, and a call into the library's
// searches costs more than the few bytes it looks at.
inline std::string_view RTrim(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

// The text without leading and trailing spaces.
inline std::string_view Trim(std::string_view text) {
  text = RTrim(text);
  size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  return text.substr(start);
}

// True when `text` equals one of `values` exactly (position codes, calls, keywords). A plain
// loop the compiler unrolls over the literal list, each value's length checked before its bytes.
inline bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> values) {
  for (const std::string_view value : values)
    if (value == text) return true;
  return false;
}

// True when `text` is the one letter `letter` (a flag's "Y", a team kind's "D"): its size and byte
// read in place, where a compare with a literal would measure the literal and call a compare.
inline bool IsLetter(std::string_view text, char letter) { return text.size() == 1 && text[0] == letter; }

// The text with its ASCII letters in upper case (other bytes unchanged): how lists and boxes
// compare what the user chose or typed.
std::string UpperCase(std::string_view text);

// Conversion at the Qt, report and HTML boundary. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no
// character in Windows-1252 and pass through as the control characters of the same number; a
// character with no Windows-1252 byte becomes '?'.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace huddle
