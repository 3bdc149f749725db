/*
 * Pins the byte layout of the coach record and the life of its password, from setting and matching
 * to saving and loading. Passwords are held sealed in a 12-character field, and text found in
 * clear is sealed while the record is loaded. Because sealing is salted, two sealed texts can't be
 * compared to learn whether the passwords agree; the tests ask CoachPasswordMatches, and use equal
 * sealed text only to show that nothing was sealed again.
 */
#include "model/coach_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/record_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Binary mode keeps the bytes as stored, so searches and comparisons see exactly what was saved.
std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Marks the first and last byte of the reserved blocks, so a field that changes size shifts a
// later marker. The sizes add up as 1 + 972 + 12 + 4 + 364 = 1353, with the password at bytes 973
// to 984.
TEST(CoachRecord, LayoutBoundaries) {
  EXPECT_EQ(RecordSize<CoachRecord>(), 1353u);

  CoachRecord c;
  c.CoachFlag = 1;
  c.Reserved1[0] = 2;
  c.Reserved1[971] = 3;
  c.PasswordInUse = 4;
  c.Reserved986 = 5;
  c.PlayActionTendency = 6;
  c.ShotgunTendency = 7;
  c.Reserved989[363] = 8;
  auto b = PackRecord(c);
  ASSERT_EQ(b.size(), 1353u);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b[1], 2);
  EXPECT_EQ(b[972], 3);
  EXPECT_EQ(std::string(b.begin() + 973, b.begin() + 985), std::string(12, ' '));
  EXPECT_EQ(b[985], 4);
  EXPECT_EQ(b[986], 5);
  EXPECT_EQ(b[987], 6);
  EXPECT_EQ(b[988], 7);
  EXPECT_EQ(b[1352], 8);
  EXPECT_EQ(PackRecord(UnpackRecord<CoachRecord>(b)), b);
}

// The folder holds no coach file at all, so record 5 comes back zeroed and only an empty entry
// matches.
TEST(CoachRecord, RecordPastTheEndHasNoPassword) {
  test::TempDir dir;
  auto c = LoadCoachRecord(dir.Path(), 5);
  EXPECT_EQ(c.PasswordInUse, 0);
  EXPECT_TRUE(CoachPasswordMatches(c, ""));
  EXPECT_FALSE(CoachPasswordMatches(c, "x"));
  // A blank password is written as it was read, zero bytes and all.
  auto b = PackRecord(c);
  EXPECT_TRUE(std::all_of(b.begin() + 973, b.begin() + 985, [](uint8_t v) { return v == 0; }));
}

TEST(CoachPassword, SetAndVerify) {
  CoachRecord c;
  SetCoachPassword(c, "  Secret7 ");
  EXPECT_EQ(c.PasswordInUse, 1);
  EXPECT_TRUE(IsSealedPassword(c.CoachPassword));
  EXPECT_EQ(c.CoachPassword.size(), 12u);
  EXPECT_TRUE(std::all_of(c.CoachPassword.begin(), c.CoachPassword.end(),
                          [](char ch) { return ch > ' ' && ch < 127; }));

  // Outer spaces are dropped both when setting and when checking, but case and length count.
  struct Case {
    const char* typed;
    bool matches;
  } cases[] = {{"Secret7", true}, {" Secret7  ", true}, {"secret7", false},
               {"Secret", false}, {"Secret77", false},  {"", false}};
  for (const auto& k : cases) EXPECT_EQ(CoachPasswordMatches(c, k.typed), k.matches) << k.typed;

  // Setting only spaces removes the password: the flag is cleared and the field goes back to
  // blanks.
  SetCoachPassword(c, "   ");
  EXPECT_EQ(c.PasswordInUse, 0);
  EXPECT_EQ(c.CoachPassword, std::string(12, ' '));
  EXPECT_TRUE(CoachPasswordMatches(c, ""));
}

TEST(CoachPassword, SameTextSealsDifferently) {
  CoachRecord a, b;
  SetCoachPassword(a, "Bears");
  SetCoachPassword(b, "Bears");
  EXPECT_NE(a.CoachPassword, b.CoachPassword);  // salted
  EXPECT_TRUE(CoachPasswordMatches(b, "Bears"));
}

TEST(CoachPassword, NeverWrittenInClear) {
  test::TempDir dir;
  CoachRecord c;
  c.ShotgunTendency = 6;
  SetCoachPassword(c, "Sunday1");
  SaveCoachRecord(dir.Path(), 12, c);
  EXPECT_EQ(PackRecord(c), PackRecord(c));  // a sealed password is packed as it is, not sealed again

  EXPECT_EQ(FileText(dir / kCoachFileName).find("Sunday1"), std::string::npos);
  auto back = LoadCoachRecord(dir.Path(), 12);
  EXPECT_TRUE(CoachPasswordMatches(back, "Sunday1"));
  EXPECT_EQ(back.CoachPassword, c.CoachPassword);  // a sealed password is kept as it is
  EXPECT_EQ(back.ShotgunTendency, 6);
}

TEST(CoachPassword, OlderClearPasswordIsSealedOnceAsItIsRead) {
  test::TempDir dir;
  RecordFile file(dir.Path(), kCoachFileName, kCoachSlotLength);
  // An older file: the password in clear, padded with spaces.
  std::vector<uint8_t> raw(1353, 0);
  std::string clear = "Oldpass     ";
  std::copy(clear.begin(), clear.end(), raw.begin() + 973);
  raw[985] = 1;
  // A marker in the record's last byte, to show that sealing leaves the rest of the record alone.
  raw[1352] = 0x77;
  file.WriteSlot(3, raw);

  auto loaded = LoadCoachRecord(dir.Path(), 3);
  EXPECT_TRUE(IsSealedPassword(loaded.CoachPassword));
  EXPECT_TRUE(CoachPasswordMatches(loaded, "Oldpass"));
  EXPECT_FALSE(CoachPasswordMatches(loaded, "oldpass"));

  // Saving the unchanged record twice writes the same bytes, and never the clear password.
  SaveCoachRecord(dir.Path(), 3, loaded);
  // Sealing again would draw a new salt and change these bytes, so this copy serves as the
  // reference for both later saves.
  const std::string first = FileText(file.Path());
  EXPECT_EQ(first.find("Oldpass"), std::string::npos);
  SaveCoachRecord(dir.Path(), 3, loaded);
  EXPECT_EQ(FileText(file.Path()), first);

  auto sealed = LoadCoachRecord(dir.Path(), 3);
  EXPECT_EQ(sealed.CoachPassword, loaded.CoachPassword);
  EXPECT_TRUE(CoachPasswordMatches(sealed, "Oldpass"));
  EXPECT_EQ(sealed.PasswordInUse, 1);
  EXPECT_EQ(sealed.Reserved989[363], 0x77);
  // Loaded and saved again, the record stays byte for byte what it was.
  SaveCoachRecord(dir.Path(), 3, sealed);
  EXPECT_EQ(FileText(file.Path()), first);
}

}  // namespace
}  // namespace huddle
