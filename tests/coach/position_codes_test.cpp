#include "coach/position_codes.h"

#include "common/fixed_text.h"
#include "model/position_code_key.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace huddle::coach {
namespace {

using namespace std::string_literals;

// Each classifier's list of codes, as the rules spell them; everything else is kOther.
template <class E>
using CodeList = std::vector<std::pair<std::string_view, E>>;

const CodeList<SlotWants> kSlotWants = {{"QB", SlotWants::kQB}, {"RB", SlotWants::kRB}, {"WR", SlotWants::kWR},
                                        {"TE", SlotWants::kTE}, {"G", SlotWants::kG},   {"C", SlotWants::kC},
                                        {"T", SlotWants::kT}};
const CodeList<OffCode> kOffCodes = {
    {"QB", OffCode::kQB},    {"QB-RB", OffCode::kQBRB}, {"QB-WR", OffCode::kQBWR}, {"RB", OffCode::kRB},
    {"RB-WR", OffCode::kRBWR}, {"HB", OffCode::kHB},    {"WR", OffCode::kWR},      {"TE", OffCode::kTE},
    {"TE-WR", OffCode::kTEWR}, {"T", OffCode::kT},      {"G", OffCode::kG},        {"C", OffCode::kC},
    {"G-T", OffCode::kGT},   {"C-T", OffCode::kCT},     {"C-G", OffCode::kCG},     {"OL", OffCode::kOL}};
const CodeList<DefGroup> kDefGroups = {{"LB", DefGroup::kLinebacker}, {"OLB", DefGroup::kLinebacker},
                                       {"ILB", DefGroup::kLinebacker}, {"DB", DefGroup::kBack},
                                       {"CB", DefGroup::kBack},        {"S", DefGroup::kBack}};
const CodeList<DefWants> kDefWants = {{"DE", DefWants::kDE},   {"DT", DefWants::kDT},   {"DL", DefWants::kDL},
                                      {"ILB", DefWants::kILB}, {"OLB", DefWants::kOLB}, {"LB", DefWants::kLB},
                                      {"CB", DefWants::kCB},   {"S", DefWants::kS},     {"DB", DefWants::kDB}};
const CodeList<DefCode> kDefCodes = {{"DE", DefCode::kDE},   {"DE-LB", DefCode::kDELB}, {"DL", DefCode::kDL},
                                     {"DT", DefCode::kDT},   {"ILB", DefCode::kILB},    {"OLB", DefCode::kOLB},
                                     {"LB", DefCode::kLB},   {"LB-S", DefCode::kLBS},   {"CB", DefCode::kCB},
                                     {"S", DefCode::kS},     {"DB", DefCode::kDB}};

// The answer of comparing the code with each text of the list in turn.
template <class E>
E ByComparing(const CodeList<E>& list, std::string_view code) {
  for (const auto& [text, value] : list)
    if (code == text) return value;
  return E::kOther;
}

// Every code of every list, and codes that only come close: other cases, padding, a letter
// short or over or changed, a zero byte before or after, and long texts that begin like a code.
std::vector<std::string> Probes() {
  std::vector<std::string> probes = {"", " ", "Q", "B", "QBR", "QB-", "-RB", "qb", "Qb", "rb", "LBS", "DE-L", "SS",
                                     "DE-LB-S", "QB-RB-WR", "OLB-ILB-S", "QB-RB-WR-TE", "E", "L", "D", "OLBX",
                                     "K-P", "RET"};
  auto add = [&](std::string_view text) {
    const std::string t(text);
    for (const std::string& p : {t, " " + t, t + " ", t + "\0"s, "\0"s + t, t + t, t.substr(1), t.substr(0, t.size() - 1),
                                 t + "-LB-S-WR-TE"}) {
      probes.push_back(p);
    }
    // Codes of its length with one letter changed: a lookup by part of the letters shows.
    for (size_t i = 0; i < t.size(); ++i) {
      std::string changed = t;
      changed[i] = changed[i] == 'B' ? 'R' : 'B';
      probes.push_back(changed);
    }
  };
  for (const auto& e : kSlotWants) add(e.first);
  for (const auto& e : kOffCodes) add(e.first);
  for (const auto& e : kDefGroups) add(e.first);
  for (const auto& e : kDefWants) add(e.first);
  for (const auto& e : kDefCodes) add(e.first);
  return probes;
}

// The classifiers look a code up in one switch; they must answer exactly as comparing the
// texts in turn would, for the codes of the lists and for everything near them.
TEST(PositionCodes, LookupsAgreeWithComparingTheTexts) {
  for (const std::string& probe : Probes()) {
    const std::string_view code = probe;
    EXPECT_EQ(SlotWantsOf(code), ByComparing(kSlotWants, code)) << '"' << probe << '"';
    EXPECT_EQ(OffCodeOf(code), ByComparing(kOffCodes, code)) << '"' << probe << '"';
    EXPECT_EQ(DefGroupOf(code), ByComparing(kDefGroups, code)) << '"' << probe << '"';
    EXPECT_EQ(DefWantsOf(code), ByComparing(kDefWants, code)) << '"' << probe << '"';
    EXPECT_EQ(DefCodeOf(code), ByComparing(kDefCodes, code)) << '"' << probe << '"';
  }
}

// A slot's wanted code as the tables store it (offence and defence) is looked up by its key: every
// probe a stored code can hold (four bytes at most, no zero byte) must be classified as its text
// is.
TEST(PositionCodes, StoredSlotCodesClassifyAsTheirTexts) {
  for (const std::string& probe : Probes()) {
    if (probe.size() > SlotCode::kCapacity || probe.find('\0') != std::string::npos) continue;
    EXPECT_EQ(SlotWantsOfStored(SlotCode(probe)), SlotWantsOf(probe)) << '"' << probe << '"';
    EXPECT_EQ(DefWantsOfStored(SlotCode(probe)), DefWantsOf(probe)) << '"' << probe << '"';
  }
}

// Codes of different lengths or bytes never share a key, a zero byte included.
TEST(PositionCodes, KeysTellCodesApart) {
  const std::vector<std::string> codes = {"", "\0"s, "\0\0"s, "A", "\0A"s, "A\0"s, "AA", "\x01", "\x01\0"s,
                                          "\xff", "\xff\xff", "\xff\xff\xff\xff\xff\xff\xff", "\x01\0\0\0\0\0\0"s};
  for (size_t i = 0; i < codes.size(); ++i)
    for (size_t j = i + 1; j < codes.size(); ++j)
      EXPECT_NE(CodeKey(codes[i]), CodeKey(codes[j])) << i << " " << j;
}

// A code as the files keep it is trimmed without looking at its blanks one at a time; every text
// must come out as Trim gives it: each text of the files' width over blanks, letters, a hyphen
// and a zero byte, and texts of other widths.
TEST(PositionCodes, TrimmedCodeIsTrim) {
  const std::string alphabet = " Q-\0"s;
  std::vector<std::string> texts = {"", " ", "RB", "  RB  ", "QB-RB ", "LB-S  ", "\xff\xff\xff\xff\xff", " \xa0   "};
  for (size_t n = 0; n < 1024; ++n) {
    std::string text;
    for (size_t i = 0, rest = n; i < kCodeWidth; ++i, rest /= 4) text += alphabet[rest % 4];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(TrimmedCode(text), Trim(text)) << '"' << text << '"';
  }
}

// A code as the files keep it is classified from its padded bytes; every field must be classified
// as its trimmed code is (and called blank exactly where that is empty): each code of the lists
// padded to the files' width, the probes padded and as they are (other widths, a blank first,
// blanks or zero bytes inside), every field of the width over blanks, letters of the codes, a
// hyphen and a zero byte, and each padded code and the blank field with any one byte set to any
// value (a field that lands in a code's place of a lookup table without being that code must not
// be taken for it).
TEST(PositionCodes, FieldsClassifyAsTheirTrimmedCodes) {
  std::vector<std::string> fields;
  for (const std::string& probe : Probes()) {
    fields.push_back(probe);
    if (probe.size() < kCodeWidth) fields.push_back(FixedText(probe, kCodeWidth));
  }
  std::vector<std::string_view> codes = {""};
  for (const auto& e : kOffCodes) codes.push_back(e.first);
  for (const auto& e : kDefCodes) codes.push_back(e.first);
  for (const std::string_view code : codes) {
    for (size_t i = 0; i < kCodeWidth; ++i) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string field = FixedText(code, kCodeWidth);
        field[i] = static_cast<char>(byte);
        fields.push_back(field);
      }
    }
  }
  const std::string alphabet = " QBLS-\0"s;
  size_t combinations = 1;
  for (size_t i = 0; i < kCodeWidth; ++i) combinations *= alphabet.size();
  for (size_t n = 0; n < combinations; ++n) {
    std::string field;
    for (size_t i = 0, rest = n; i < kCodeWidth; ++i, rest /= alphabet.size()) field += alphabet[rest % alphabet.size()];
    fields.push_back(field);
  }
  for (const std::string& field : fields) {
    const std::string_view trimmed = TrimmedCode(field);
    EXPECT_EQ(OffCodeOfField(field), OffCodeOf(trimmed)) << '"' << field << '"';
    EXPECT_EQ(DefGroupOfField(field), DefGroupOf(trimmed)) << '"' << field << '"';
    EXPECT_EQ(DefCodeOfField(field), DefCodeOf(trimmed)) << '"' << field << '"';
    EXPECT_EQ(BlankField(field), trimmed.empty()) << '"' << field << '"';
  }
}

}  // namespace
}  // namespace huddle::coach
