/*
 * Checks that league files are opened only when the entry is a regular file, and how much a read
 * returns. The main test crosses a table of operations with a table of other entries (links, a
 * folder, a pipe) and gives each pair a fresh layout, expecting an exception and an untouched
 * neighbouring folder. The later tests cover missing files, a linked folder, reads that meet the
 * end of the file and size limits, from the raw read up to the record readers.
 */
#include "common/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/file_replace.h"
#include "common/record_file.h"
#include "support/folder_entries.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using test::EntryNames;
using test::FileText;

// A league folder and, beside it, a folder outside the league that a hostile entry points into.
struct Layout {
  test::TempDir dir;
  // These paths are built from dir and from one another, and members are initialised in
  // declaration order, so dir has to stay first and league and outside before the paths inside
  // them.
  fs::path league = dir / "league";
  fs::path outside = dir / "outside";
  fs::path file = league / "TEAMMISC";
  fs::path target = outside / "precious";

  Layout() {
    fs::create_directories(league);
    fs::create_directories(outside);
    std::ofstream(target, std::ios::binary) << "precious bytes";
  }
};

// What may stand in place of a league file, other than the file itself.
struct Intruder {
  const char* what;
  std::function<void(const Layout&)> make;
};

// A dangling link does not count as a missing file: it must be refused too, or a write would
// create its target. The pipe has no writer, so an ordinary blocking open for reading would hang
// the test rather than fail it.
std::vector<Intruder> Intruders() {
  return {
      {"link to a file outside", [](const Layout& l) { fs::create_symlink(l.target, l.file); }},
      {"link to a missing path outside",
       [](const Layout& l) { fs::create_symlink(l.outside / "new", l.file); }},
      {"link to a file in the league",
       [](const Layout& l) {
         std::ofstream(l.league / "CITY") << "x";
         // A relative link target is resolved from the link's own folder, so this names
         // league/CITY.
         fs::create_symlink("CITY", l.file);
       }},
      {"folder", [](const Layout& l) { fs::create_directory(l.file); }},
      {"pipe", [](const Layout& l) { ASSERT_EQ(::mkfifo(l.file.c_str(), 0600), 0); }},
  };
}

struct TenBytes {
  std::array<uint8_t, 10> Bytes{};
  template <class Io>
  void Fields(Io& io) {
    io(Bytes);
  }
};

struct Operation {
  const char* name;
  // Touch is expected to report a read failure although it can create a file, so the wording does
  // not follow from what the operation is for.
  const char* message;  // how the refusal begins
  std::function<void(const fs::path&)> run;
};

TEST(RegularFile, OnlyARegularFileIsReadOrWritten) {
  // In slot 3 of 10-byte slots this would land on bytes 20 to 29, past the target's 14 bytes, so a
  // write that followed the link would leave a longer file.
  const std::vector<uint8_t> record(10, 7);
  const std::vector<Operation> operations = {
      {"ReadSlot", "cannot read", [](const fs::path& p) { RecordFile(p, 10).ReadSlot(1); }},
      {"Length", "cannot read", [](const fs::path& p) { RecordFile(p, 10).Length(); }},
      {"Touch", "cannot read", [](const fs::path& p) { RecordFile(p, 10).Touch(); }},
      {"WriteSlot", "cannot write", [&](const fs::path& p) { RecordFile(p, 10).WriteSlot(3, record); }},
      {"RecordImage::Load", "cannot read", [](const fs::path& p) { RecordImage::Load(p, 10); }},
      {"FileBytes::Read", "cannot read", [](const fs::path& p) { ::huddle::FileBytes::Read(p, 0, 10); }},
      {"FileBytes::ReadWhole", "cannot read", [](const fs::path& p) { ::huddle::FileBytes::ReadWhole(p); }},
      {"RecordFile::Read", "cannot read", [](const fs::path& p) { RecordFile(p, 10).Read<TenBytes>(1); }},
      {"ReadFileText", "cannot read", [](const fs::path& p) { ReadFileText(p); }},
      {"OpenForWriting", "cannot write", [](const fs::path& p) { OpenForWriting(p); }},
  };
  for (const auto& intruder : Intruders()) {
    for (const auto& op : operations) {
      SCOPED_TRACE(std::string(op.name) + " on a " + intruder.what);
      Layout l;
      intruder.make(l);
      try {
        op.run(l.file);
        ADD_FAILURE() << "not refused";
      } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_EQ(message.rfind(op.message, 0), 0u) << message;
        EXPECT_NE(message.find(l.file.string()), std::string::npos) << message;
      }
      // Nothing was written through the entry, and nothing appeared where it points.
      EXPECT_EQ(FileText(l.target), "precious bytes");
      EXPECT_EQ(EntryNames(l.outside), std::set<std::string>{"precious"});
      // CITY exists just for the link that stays inside the league; that target must be unchanged
      // as well.
      if (fs::exists(l.league / "CITY")) {
        EXPECT_EQ(FileText(l.league / "CITY"), "x");
      }
    }
  }
}

TEST(RegularFile, AMissingFileReadsAsNothingAndIsCreatedOnlyByAWrite) {
  test::TempDir dir;
  const fs::path p = dir / "SKED";
  EXPECT_FALSE(OpenForReading(p).has_value());
  EXPECT_EQ(ReadFileText(p), "");
  EXPECT_EQ(RecordImage::Load(p, 10).Bytes().size(), 0u);
  EXPECT_TRUE(::huddle::FileBytes::ReadWhole(p).Bytes().empty());
  EXPECT_TRUE(::huddle::FileBytes::Read(p, 0, 10).Bytes().empty());
  EXPECT_EQ(RegularFileLength(p), 0u);
  EXPECT_EQ(EntryKindOf(p), EntryKind::kMissing);
  RecordFile(p, 10).Touch();
  EXPECT_EQ(EntryKindOf(p), EntryKind::kRegular);
  EXPECT_EQ(fs::file_size(p), 0u);
  // A missing folder on the way is a missing file for a reader, an error for a writer.
  EXPECT_EQ(ReadFileText(dir / "gone" / "SKED"), "");
  EXPECT_THROW(RecordFile(dir / "gone" / "SKED", 10).WriteSlot(1, std::vector<uint8_t>(3, 1)),
               std::runtime_error);
}

// The refusal concerns the file entry itself; a link in the folder part of the path is allowed.
TEST(RegularFile, ALinkedLeagueFolderIsTheUsersOwnAndIsFollowed) {
  test::TempDir dir;
  fs::create_directories(dir / "real");
  fs::create_directory_symlink(dir / "real", dir / "league");
  RecordFile file(dir / "league" / "TEAMS", 4);
  file.WriteSlot(2, std::vector<uint8_t>{1, 2, 3, 4});
  // Slot 2 of 4-byte slots covers bytes 4 to 7, so the file behind the link ends at 8.
  EXPECT_EQ(fs::file_size(dir / "real" / "TEAMS"), 8u);
  EXPECT_EQ(file.ReadSlot(2)[3], 4);
}

// A read that runs into the end of the file gives the bytes that are there and says how many: the
// buffer past them keeps what it held (nobody zeroes it), and the readers built on it use the count.
TEST(RegularFile, AReadThatRunsShortGivesTheBytesThereAndTheirCount) {
  test::TempDir dir;
  const fs::path path = dir / "TEAMS";
  ReplaceFile(path, std::string_view("0123456789"));
  const std::optional<FileHandle> file = OpenForReading(path);
  ASSERT_TRUE(file.has_value());
  struct Case {
    uint64_t offset;
    size_t asked;
    std::string read;
  };
  // An offset at the end (10) or beyond it (40) gives a count of 0 rather than an error, and {6,
  // 10} asks for ten bytes but gets the four that remain.
  for (const auto& [offset, asked, read] : std::vector<Case>{
           {0, 10, "0123456789"}, {0, 4, "0123"}, {6, 10, "6789"}, {9, 3, "9"}, {10, 5, ""}, {40, 5, ""}, {3, 0, ""}}) {
    SCOPED_TRACE(std::to_string(offset) + "+" + std::to_string(asked));
    // The 0xEE filler makes a write past the count visible, even a write of zeros.
    std::vector<uint8_t> buffer(asked, 0xEE);
    const size_t count = ReadInto(*file, path, offset, buffer);
    ASSERT_EQ(count, read.size());
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count)), read);
    for (size_t i = count; i < asked; ++i) EXPECT_EQ(buffer[i], 0xEE) << i;

    const ::huddle::FileBytes bytes = ::huddle::FileBytes::Read(path, offset, asked);
    EXPECT_EQ(std::string(bytes.Bytes().begin(), bytes.Bytes().end()), read);
  }
  const ::huddle::FileBytes whole = ::huddle::FileBytes::ReadWhole(path);
  EXPECT_EQ(std::string(whole.Bytes().begin(), whole.Bytes().end()), "0123456789");
  const ::huddle::FileBytes first = ::huddle::FileBytes::ReadWhole(path, 3);
  EXPECT_EQ(std::string(first.Bytes().begin(), first.Bytes().end()), "012");

  // A record read from a slot the file ends inside keeps the bytes there and reads zeros past them.
  ReplaceFile(dir / "SHORT", std::string_view("0123456789abc"));
  // The file has 13 bytes, so slot 2 starts at byte 10 and holds three of them.
  const auto cut = RecordFile(dir / "SHORT", 10).Read<TenBytes>(2);
  EXPECT_EQ(cut.Bytes, (std::array<uint8_t, 10>{'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0}));
}

TEST(RegularFile, ReadingStopsAtTheAskedSize) {
  test::TempDir dir;
  ReplaceFile(dir / "SKED", std::string(1000, 'g'));
  // The limit counts slots: 4 of 15 bytes give 60, while 100 would be 1500 and stops at the file's
  // 1000. A limit of 0 reads nothing; it does not mean unlimited.
  EXPECT_EQ(RecordImage::Load(dir / "SKED", 15, 4).Bytes().size(), 60u);
  EXPECT_EQ(RecordImage::Load(dir / "SKED", 15, 100).Bytes().size(), 1000u);
  EXPECT_EQ(RecordImage::Load(dir / "SKED", 15, 0).Bytes().size(), 0u);
  EXPECT_EQ(ReadFileText(dir / "SKED", 7), "ggggggg");
}

}  // namespace
}  // namespace huddle
