#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace huddle {

// Lines of a fixed-pitch report built by placing texts at print columns counted from 1. Texts are
// the records' bytes, one byte per column.
class ReportText {
 public:
  // Moves to print column `column` of the current line with blanks; when the line already
  // reaches past it, the line ends and the text goes on at that column of the next line.
  ReportText& Tab(int column);
  // Writes `text` at the current position.
  ReportText& Put(std::string_view text);
  // Ends the current line.
  ReportText& EndLine();
  // The finished lines; a line still being written is included.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::string> lines_;
  std::string current_;
};

// `text` right-aligned in `width` columns by leading blanks; a longer text is written whole.
std::string RightAlign(std::string_view text, size_t width);

// The last `width` characters of `text` (all of it when shorter).
std::string LastChars(std::string_view text, size_t width);

// The number a typed text begins with: leading blanks skipped, then an optional sign, digits, a
// point and an exponent ("1E3" is 1000, " 12abc" is 12); a text that does not begin with a number
// reads 0.
double ReadTypedNumber(std::string_view text);

// ReadTypedNumber rounded to a whole number, a half going to the even neighbour ("12.5" is 12,
// "13.5" is 14), held within the range of int32_t.
int32_t ReadTypedWhole(std::string_view text);

// Averages and percentages on screen: Int(10 x + 0.5) / 10 with Int the floor, so that exact
// halves go up (2.25 -> 2.3, -2.36 -> -2.4). A hair is added first: figures made of whole numbers
// that are exact halves in decimal land a little below .5 in binary.
double RoundTenth(double x);

// A number written with a picture pattern of lists and reports: 0 a digit always shown, # a digit
// shown only when significant, "," grouping by thousands, "." the decimal point. Whole-number
// patterns ("0", "#0", "##0", "###0", "###", "##,##0", "#,###,##0", "##,###,###", "###,###,###") round halves
// to the even neighbour; a pattern without any 0 ("###", "##,###,###") writes 0 as nothing. Patterns with a
// point ("#0.0", "##0.0", "0.00", "#.000", "#.##0") round to the decimals shown with halves up (as
// RoundTenth), every decimal place written; a pattern with no 0 before the point leaves out a
// whole part of 0 (0.5 with "#.000" is ".500"); decimal '#'s after the last 0 are left out when
// they are zero ("##.#": 2 is "2.", 2.5 is "2.5"). No padding: the caller right-aligns.
std::string FormatNumber(double value, std::string_view pattern);

// One number of a fixed-pitch row: written with its pattern, right-aligned in its width.
struct NumberCell {
  double value;
  const char* pattern;
  size_t width;
};
// The cells one after another without separators.
std::string NumberCells(std::initializer_list<NumberCell> cells);

// A number written by itself in a report line: a blank in the place of its sign ("-" when
// negative) and a blank after it (5 is " 5 ", -5 is "-5 ").
std::string NumberAlone(long long value);

}  // namespace huddle
