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

// The text without its trailing spaces (readers compare texts this way).
std::string_view RTrim(std::string_view text);

// The text without leading and trailing spaces.
std::string_view Trim(std::string_view text);

// True when `text` equals one of `values` exactly (position codes, calls, keywords).
inline bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> values) {
  return std::find(values.begin(), values.end(), text) != values.end();
}

// The text with its ASCII letters in upper case (other bytes unchanged): how lists and boxes
// compare what the user chose or typed.
std::string UpperCase(std::string_view text);

// Conversion at the Qt, report and HTML boundary. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no
// character in Windows-1252 and pass through as the control characters of the same number; a
// character with no Windows-1252 byte becomes '?'.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace huddle
