#include <gtest/gtest.h>

#include <fstream>

#include "common/file_replace.h"
#include "common/record_file.h"
#include "support/temp_dir.h"
#include "support/folder_contents.h"

namespace huddle {
namespace {

// A small record of every field kind, 99 bytes long, kept in 100-byte slots.
struct SampleRecord {
  uint8_t Kind = 0;
  int16_t Points = 0;
  int32_t Salary = 0;
  float Average = 0;
  double Rate = 0;
  std::string Name;
  std::array<int16_t, 11> Games{};  // 1-based: elements 1..10 are stored
  std::array<uint8_t, 48> Spare{};

  template <class Io>
  void Fields(Io& io) {
    io(Kind);
    io(Points);
    io(Salary);
    io(Average);
    io(Rate);
    io.Text(Name, 12);
    io.Range(Games, 1, 10);
    io(Spare);
  }
};

using ::huddle::test::FileBytes;

TEST(RecordIo, OneFieldListReadsAndWrites) {
  EXPECT_EQ(RecordSize<SampleRecord>(), 99u);

  SampleRecord r;
  r.Kind = 200;
  r.Points = -1;
  r.Salary = 0x01020304;
  r.Average = 1.5f;
  r.Rate = -2.25;
  r.Name = "Smith";
  for (int i = 1; i <= 10; ++i) r.Games[i] = static_cast<int16_t>(i * 100);
  r.Spare[47] = 0xAB;

  auto bytes = PackRecord(r);
  ASSERT_EQ(bytes.size(), 99u);
  EXPECT_EQ(bytes[0], 200);
  EXPECT_EQ(bytes[1], 255);  // integer -1 is stored as 255, 255
  EXPECT_EQ(bytes[2], 255);
  EXPECT_EQ(bytes[3], 0x04);  // long, little-endian, at offset 3 (no alignment)
  EXPECT_EQ(bytes[6], 0x01);
  EXPECT_EQ(std::string(bytes.begin() + 19, bytes.begin() + 31), "Smith       ");
  EXPECT_EQ(bytes[31], 100);  // Games[1] low byte
  EXPECT_EQ(bytes[98], 0xAB);

  auto back = UnpackRecord<SampleRecord>(bytes);
  EXPECT_EQ(back.Kind, 200);
  EXPECT_EQ(back.Points, -1);
  EXPECT_EQ(back.Salary, 0x01020304);
  EXPECT_EQ(back.Average, 1.5f);
  EXPECT_EQ(back.Rate, -2.25);
  EXPECT_EQ(RTrim(back.Name), "Smith");
  EXPECT_EQ(back.Games[0], 0);
  EXPECT_EQ(back.Games[10], 1000);
  EXPECT_EQ(PackRecord(back), bytes);
}

TEST(RecordIo, ReadingRunsOutIntoZerosAtAnyByte) {
  // A field cut anywhere by the end of the bytes keeps what is there and reads zeros after it.
  const std::vector<uint8_t> bytes = {0x04, 0x03, 0x02, 0x01, 0xAA, 0xBB, 0xCC};
  struct Case {
    size_t stored;
    int32_t number;
    uint8_t spare0;
    uint8_t spare2;
  };
  for (const auto& [stored, number, spare0, spare2] : std::vector<Case>{{0, 0, 0, 0},
                                                                         {1, 0x04, 0, 0},
                                                                         {3, 0x020304, 0, 0},
                                                                         {4, 0x01020304, 0, 0},
                                                                         {5, 0x01020304, 0xAA, 0},
                                                                         {7, 0x01020304, 0xAA, 0xCC}}) {
    FieldReader in(std::span<const uint8_t>(bytes).first(stored));
    int32_t n = -1;
    std::array<uint8_t, 3> spare{9, 9, 9};
    int16_t after = -1;
    in(n);
    in(spare);
    in(after);
    EXPECT_EQ(n, number) << stored;
    EXPECT_EQ(spare[0], spare0) << stored;
    EXPECT_EQ(spare[2], spare2) << stored;
    EXPECT_EQ(after, 0) << stored;
    EXPECT_EQ(in.Offset(), 9u) << stored;
  }
}

// A record read over one that held other values (a team slot's records, a reused line) ends up
// as a fresh one read from the same bytes: every field set, the elements a range leaves out of the
// file zero, and the bytes missing at the end zeros.
TEST(RecordIo, ReadingOverAnOldRecordGivesWhatAFreshOneGets) {
  SampleRecord stored;
  stored.Kind = 5;
  stored.Salary = 123456;
  stored.Name = "Brown";
  for (int i = 1; i <= 10; ++i) stored.Games[i] = static_cast<int16_t>(i);
  stored.Spare.fill(0x42);
  const std::vector<uint8_t> bytes = PackRecord(stored);

  for (size_t kept : {size_t{99}, size_t{60}, size_t{25}, size_t{0}}) {
    SCOPED_TRACE(kept);
    const std::span<const uint8_t> part = std::span<const uint8_t>(bytes).first(kept);
    SampleRecord old;
    old.Kind = 9;
    old.Rate = 7.5;
    old.Name = "an older and longer name";
    old.Games.fill(-3);
    old.Spare.fill(0xEE);
    UnpackRecord(part, old);
    const auto fresh = UnpackRecord<SampleRecord>(part);
    EXPECT_EQ(PackRecord(old), PackRecord(fresh));
    EXPECT_EQ(old.Name, fresh.Name);
    EXPECT_EQ(old.Games, fresh.Games);  // element 0 too, which the file does not keep
    EXPECT_EQ(old.Spare, fresh.Spare);
  }
}

TEST(RecordIo, WriterAtAnOffsetLeavesTheBytesAroundItsFields) {
  std::vector<uint8_t> buffer(10, 0x11);
  FieldWriter w(buffer, 4);
  w(int16_t{0x0102});
  w.Text("abcd", 3);  // cut to its width
  EXPECT_EQ(buffer, (std::vector<uint8_t>{0x11, 0x11, 0x11, 0x11, 0x02, 0x01, 'a', 'b', 'c', 0x11}));
  w.Text("z", 2);  // padded with a space, and the buffer grows by what reaches past its end
  w(std::array<uint8_t, 2>{7, 8});
  EXPECT_EQ(buffer, (std::vector<uint8_t>{0x11, 0x11, 0x11, 0x11, 0x02, 0x01, 'a', 'b', 'c', 'z', ' ', 7, 8}));
  EXPECT_EQ(w.Offset(), 13u);

  std::vector<uint8_t> appended = {5};
  FieldWriter a(appended);  // without an offset the fields go after what is there
  a(uint8_t{6});
  EXPECT_EQ(appended, (std::vector<uint8_t>{5, 6}));
}

TEST(RecordFile, ShortRecordInItsSlot) {
  test::TempDir dir;
  RecordFile file(dir / "TEST", 100);
  SampleRecord r;
  r.Kind = 7;
  r.Spare[47] = 9;
  file.Write(3, r);
  auto bytes = FileBytes(file.Path());
  ASSERT_EQ(bytes.size(), 299u);  // slot 3 holds bytes 200..298; 299 is not part of any record
  EXPECT_EQ(bytes[200], 7);
  EXPECT_EQ(bytes[298], 9);
  for (size_t i = 0; i < 200; ++i) ASSERT_EQ(bytes[i], 0) << i;  // slots 1 and 2 read as zeros
  EXPECT_EQ(file.Read<SampleRecord>(3).Kind, 7);
  EXPECT_EQ(file.Read<SampleRecord>(1).Kind, 0);
}

TEST(RecordFile, ReadPastTheEndGivesZeros) {
  test::TempDir dir;
  RecordFile file(dir / "FB3.1", 100);
  SampleRecord r;
  r.Kind = 1;
  r.Name = "x";
  for (int n = 1; n <= 75; ++n) file.Write(n, r);
  auto past = file.Read<SampleRecord>(76);
  EXPECT_EQ(past.Kind, 0);
  EXPECT_EQ(past.Salary, 0);
  EXPECT_EQ(past.Name, std::string(12, '\0'));
  EXPECT_EQ(RecordFile(dir / "missing", 100).Read<SampleRecord>(1).Kind, 0);
  EXPECT_FALSE(RecordFile(dir / "missing", 100).Exists());  // reading creates nothing
}

TEST(RecordFile, CountsFromLength) {
  struct Case {
    uint64_t length;
    double entry, c;
    int64_t expected;
  };
  for (auto [length, entry, c, expected] : std::vector<Case>{
           {52500, 700, 0.9, 75}, {52499, 700, 0.9, 75}, {0, 700, 0.9, 0}, {156, 65, 0.6, 3}, {155, 65, 0.6, 2}}) {
    EXPECT_EQ(RecordCount(length, entry, c), expected) << length << "/" << entry;
  }
}

TEST(RecordFile, RejectsSlotZeroAndOverlongRecords) {
  test::TempDir dir;
  RecordFile file(dir / "F", 10);
  EXPECT_THROW(file.ReadSlot(0), std::out_of_range);
  std::vector<uint8_t> tooLong(11, 1);
  EXPECT_THROW(file.WriteSlot(1, tooLong), std::length_error);
}

TEST(RecordImage, EditsInMemoryAndSavesWhole) {
  test::TempDir dir;
  RecordFile file(dir / "ROSTER", 100);
  SampleRecord r;
  r.Points = 12;
  file.Write(2, r);

  auto image = RecordImage::Load(file.Path(), 100);
  EXPECT_EQ(image.Get<SampleRecord>(2).Points, 12);
  r.Points = 13;
  image.Put(4, r);
  image.Save(file.Path());
  EXPECT_EQ(file.Length(), 399u);
  EXPECT_EQ(file.Read<SampleRecord>(2).Points, 12);
  EXPECT_EQ(file.Read<SampleRecord>(4).Points, 13);
}

TEST(RecordImage, PutWritesTheRecordsBytesAndNoMore) {
  SampleRecord r;
  r.Kind = 3;
  r.Name = "Jones";
  r.Spare[47] = 0x5A;
  const std::vector<uint8_t> packed = PackRecord(r);

  RecordImage image(100);
  image.PutSlot(2, std::vector<uint8_t>(100, 0xEE));
  image.Put(2, r);
  ASSERT_EQ(image.Bytes().size(), 200u);
  EXPECT_EQ(std::vector<uint8_t>(image.Bytes().begin() + 100, image.Bytes().begin() + 199), packed);
  EXPECT_EQ(image.Bytes()[199], 0xEE);  // the slot's tail past the record stays as it was
  for (size_t i = 0; i < 100; ++i) ASSERT_EQ(image.Bytes()[i], 0) << i;

  // Past the end: the slots in between are zeros and the image ends with the record.
  image.Put(5, r);
  ASSERT_EQ(image.Bytes().size(), 499u);
  for (size_t i = 200; i < 400; ++i) ASSERT_EQ(image.Bytes()[i], 0) << i;
  EXPECT_EQ(std::vector<uint8_t>(image.Bytes().begin() + 400, image.Bytes().end()), packed);

  // A record longer than the slot is refused and leaves the image as it was.
  RecordImage narrow(50);
  narrow.PutSlot(1, std::vector<uint8_t>(50, 1));
  EXPECT_THROW(narrow.Put(2, r), std::length_error);
  EXPECT_THROW(narrow.Put(0, r), std::out_of_range);
  EXPECT_EQ(narrow.Bytes(), std::vector<uint8_t>(50, 1));

  // Reserve makes whole zero slots and never cuts an image.
  image.Reserve(6);
  EXPECT_EQ(image.Bytes().size(), 600u);
  EXPECT_EQ(image.Bytes()[498], 0x5A);
  image.Reserve(2);
  EXPECT_EQ(image.Bytes().size(), 600u);
}

TEST(RecordImage, GetReadsAShortLastSlotAsTheFileDoes) {
  test::TempDir dir;
  SampleRecord r;
  r.Kind = 4;
  r.Salary = 77;
  r.Name = "Lee";
  r.Spare[47] = 9;
  std::vector<uint8_t> bytes(100, 0);
  const std::vector<uint8_t> packed = PackRecord(r);
  bytes.insert(bytes.end(), packed.begin(), packed.begin() + 25);  // slot 2 cut inside its Name
  {
    std::ofstream out(dir / "SHORT", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const RecordFile file(dir / "SHORT", 100);
  const RecordImage image = RecordImage::Load(file.Path(), 100);
  for (int64_t n : {1, 2, 3}) {
    EXPECT_EQ(PackRecord(image.Get<SampleRecord>(n)), PackRecord(file.Read<SampleRecord>(n))) << n;
    EXPECT_EQ(image.Slot(n), file.ReadSlot(n)) << n;
  }
  const auto cut = image.Get<SampleRecord>(2);
  EXPECT_EQ(cut.Salary, 77);
  EXPECT_EQ(cut.Name, std::string("Lee   ") + std::string(6, '\0'));  // the stored part, then zeros
  EXPECT_EQ(cut.Spare[47], 0);
  EXPECT_EQ(image.StoredSlot(2).size(), 25u);
  EXPECT_TRUE(image.StoredSlot(3).empty());
}

TEST(ReplaceFile, FailedRewriteLeavesTheOldFileWhole) {
  test::TempDir dir;
  auto path = dir / "FB3.5";
  ReplaceFile(path, std::string_view("old roster"));
  EXPECT_THROW(ReplaceFile(path,
                           [](std::ostream& out) {
                             out << "half a new ros";
                             throw std::runtime_error("disk full");
                           }),
               std::runtime_error);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "old roster");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);  // no temp left
}

TEST(ReplaceFile, UnwritableFolderIsAnError) {
  test::TempDir dir;
  EXPECT_THROW(ReplaceFile(dir / "no-such-folder" / "FILE", std::string_view("x")), std::runtime_error);
}

}  // namespace
}  // namespace huddle
