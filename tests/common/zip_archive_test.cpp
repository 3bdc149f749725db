/*
 * Exercises creating, listing and extracting ZIP archives on real files in temporary folders.
 * Ordinary archives come from CreateZipArchive and are read back with ZipEntryNames or
 * ExtractZipArchive; awkward ones come from WriteCraftedZip, from bytes altered after writing, or
 * from the two byte-level helpers ahead of the ZipBounds tests. The status tells failures apart:
 * Unsafe is a refusal before the target is touched, Unreadable an archive that cannot be opened,
 * EntryFailed trouble with one entry during extraction.
 */
#include "common/zip_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/folder_entries.h"
#include "support/temp_dir.h"
#include "support/zip_fixture.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using test::CraftedEntry;
using test::FileText;
using test::TreeContents;
using test::WriteCraftedZip;

TEST(ZipEntryName, SafeAndUnsafeNames) {
  struct Case {
    const char* name;
    bool safe;
  };
  // A backslash counts as a separator, so a\..\x is refused like a/../../x. Two dots matter only
  // as a whole path part: x..y and ..x pass, while a/.. is refused although it leads no higher
  // than the target itself. A drive letter is refused with or without a slash after it, and ./ is
  // refused though ./x passes.
  const Case cases[] = {
      {"SKED", true},         {"Sounds/crowd.wav", true},
      {"a\\b.txt", true},     {"./x", true},
      {"dir/", true},         {"x..y", true},
      {"..x", true},          {"", false},
      {"../x", false},        {"..", false},
      {"a/../../x", false},   {"a\\..\\x", false},
      {"/etc/passwd", false}, {"\\x", false},
      {"C:x", false},         {"c:\\x", false},
      {"a/..", false},        {"./", false},
      {"new\nline", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeEntryName(c.name), c.safe) << c.name;
}

TEST(ZipArchive, CreateThenExtractRoundTripsIntoSubfolders) {
  test::TempDir dir;
  fs::create_directories(dir / "src");
  // The explicit length of 10 keeps the NUL and what follows it; from the bare literal the string
  // would end after the four letters of sked.
  std::ofstream(dir / "src" / "SKED", std::ios::binary) << std::string("sked\0bytes", 10);
  std::ofstream(dir / "src" / "RECORDS") << "records";
  const fs::path archive = dir / "League.zip";
  ASSERT_TRUE(
      CreateZipArchive(archive, {{dir / "src" / "SKED", "SKED"}, {dir / "src" / "RECORDS", "Sub/RECORDS"}})
          .Ok());
  EXPECT_EQ(ZipEntryNames(archive), (std::vector<std::string>{"SKED", "Sub/RECORDS"}));

  const ZipResult r = ExtractZipArchive(archive, dir / "out" / "new");
  ASSERT_TRUE(r.Ok()) << r.detail;
  EXPECT_EQ(TreeContents(dir / "out"),
            (std::map<std::string, std::string>{{"new", "<folder>"},
                                                {"new/SKED", std::string("sked\0bytes", 10)},
                                                {"new/Sub", "<folder>"},
                                                {"new/Sub/RECORDS", "records"}}));
}

TEST(ZipArchive, CreateReplacesTheOldArchiveAndKeepsOneEntryPerName) {
  test::TempDir dir;
  std::ofstream(dir / "A") << "a";
  std::ofstream(dir / "B") << "b";
  const fs::path archive = dir / "out.zip";
  ASSERT_TRUE(CreateZipArchive(archive, {{dir / "A", "A"}}).Ok());
  // The same name twice in one call yields one entry. A must be gone too, which shows that the
  // second call starts a new archive and does not add to the old one.
  ASSERT_TRUE(CreateZipArchive(archive, {{dir / "B", "B"}, {dir / "B", "B"}}).Ok());
  EXPECT_EQ(ZipEntryNames(archive), std::vector<std::string>{"B"});
}

TEST(ZipArchive, AnArchiveThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  test::TempDir dir;
  std::ofstream(dir / "A") << "a";
  const fs::path archive = dir / "out.zip";
  ASSERT_TRUE(CreateZipArchive(archive, {{dir / "A", "A"}}).Ok());
  const std::string before = FileText(archive);

  // A member that is missing, a member that is a link, no members at all.
  fs::create_symlink(dir / "A", dir / "link");
  EXPECT_EQ(CreateZipArchive(archive, {{dir / "A", "A"}, {dir / "missing", "missing"}}).status,
            ZipStatus::WriteFailed);
  EXPECT_EQ(CreateZipArchive(archive, {{dir / "link", "link"}}).status, ZipStatus::WriteFailed);
  EXPECT_EQ(CreateZipArchive(archive, {}).status, ZipStatus::WriteFailed);
  EXPECT_EQ(FileText(archive), before);
  // The exact list of names also rules out a temporary file left by one of the failed calls.
  EXPECT_EQ(test::EntryNames(dir.Path()), (std::set<std::string>{"A", "link", "out.zip"}));

  // A folder that does not exist, and (unless running as root) one that cannot be written.
  EXPECT_EQ(CreateZipArchive(dir / "nowhere" / "x.zip", {{dir / "A", "A"}}).status, ZipStatus::WriteFailed);
  if (geteuid() != 0) {
    fs::create_directories(dir / "ro");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    const ZipResult r = CreateZipArchive(dir / "ro" / "x.zip", {{dir / "A", "A"}});
    fs::permissions(dir / "ro", fs::perms::owner_all);
    EXPECT_EQ(r.status, ZipStatus::WriteFailed);
    EXPECT_TRUE(fs::is_empty(dir / "ro"));
  }
}

// Each unsafe archive holds good entries before the bad one: none of them may be written.
TEST(ZipArchive, AnUnsafeArchiveIsRefusedBeforeAnythingIsWritten) {
  test::TempDir dir;
  // The absolute path points into the temporary folder, so that a write through it would appear in
  // the tree comparison below and touch nothing else on the machine.
  const std::string absolute = (dir / "absolute").string();
  struct Case {
    const char* what;
    CraftedEntry bad;
  };
  // With the backslash read as a separator, the first three names would land on evil beside
  // target, where the snapshot of the whole temporary folder would show it. For the link the
  // second field is its destination, and the mode in the third carries the file type.
  const Case cases[] = {
      {"parent", {"../evil", "evil"}},
      {"deep parent", {"sub/../../evil", "evil"}},
      {"backslash parent", {"..\\evil", "evil"}},
      {"absolute", {absolute, "evil"}},
      {"link", {"link", "/etc/passwd", S_IFLNK | 0777}},
      {"fifo", {"pipe", "", S_IFIFO | 0644}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path archive = dir / "unsafe.zip";
    WriteCraftedZip(archive, {{"good", "good"}, {"sub/good", "good"}, c.bad});
    fs::create_directories(dir / "target");
    const auto before = TreeContents(dir.Path());
    const ZipResult r = ExtractZipArchive(archive, dir / "target");
    EXPECT_EQ(r.status, ZipStatus::Unsafe);
    EXPECT_EQ(TreeContents(dir.Path()), before);
    // A missing target folder is not made either.
    EXPECT_EQ(ExtractZipArchive(archive, dir / "made" / "here").status, ZipStatus::Unsafe);
    EXPECT_FALSE(fs::exists(dir / "made"));
  }
  EXPECT_EQ(UnsafeArchiveMessage("Season.zip"), "The archive Season.zip contains unsafe file names!");
}

TEST(ZipArchive, DamagedAndMissingArchivesAreReported) {
  test::TempDir dir;
  // Bytes that do not compress, so the entry's data fills most of the archive.
  std::string noise(4000, '\0');
  uint32_t x = 12345;
  for (char& c : noise) c = static_cast<char>((x = x * 1103515245U + 12345U) >> 24);
  std::ofstream(dir / "A", std::ios::binary) << noise;
  const fs::path archive = dir / "good.zip";
  ASSERT_TRUE(CreateZipArchive(archive, {{dir / "A", "A"}}).Ok());
  const std::string bytes = FileText(archive);

  // A ZIP file keeps its central directory at the end, so the first half has lost it and cannot be
  // opened as an archive.
  std::ofstream(dir / "truncated.zip", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::ofstream(dir / "text.zip") << "not an archive";
  for (const char* name : {"truncated.zip", "text.zip", "missing.zip"}) {
    EXPECT_EQ(ExtractZipArchive(dir / name, dir / "out").status, ZipStatus::Unreadable) << name;
  }
  EXPECT_FALSE(fs::exists(dir / "out"));

  // The directory intact but the entry's data spoiled: its check fails and the file is not left.
  std::string spoiled = bytes;
  // The header in front of the data takes only a few dozen bytes and the data about 4000, so
  // offsets 1000 to 1009 lie inside the data. XOR with a nonzero value changes each of the ten
  // bytes.
  for (size_t i = 1000; i < 1010; ++i) spoiled[i] ^= 0x5A;
  std::ofstream(dir / "spoiled.zip", std::ios::binary) << spoiled;
  const ZipResult r = ExtractZipArchive(dir / "spoiled.zip", dir / "out");
  EXPECT_EQ(r.status, ZipStatus::EntryFailed) << r.detail;
  EXPECT_FALSE(fs::exists(dir / "out" / "A"));
}

TEST(ZipArchive, ExtractionReplacesAFileAndALinkInItsPlaceButNeverWritesThroughTheLink) {
  test::TempDir dir;
  fs::create_directories(dir / "target");
  std::ofstream(dir / "precious") << "precious";
  fs::create_symlink(dir / "precious", dir / "target" / "LINKED");
  std::ofstream(dir / "target" / "OLD") << "old";
  WriteCraftedZip(dir / "a.zip", {{"LINKED", "new linked"}, {"OLD", "new old"}, {"empty/", ""}});
  ASSERT_TRUE(ExtractZipArchive(dir / "a.zip", dir / "target").Ok());
  EXPECT_EQ(FileText(dir / "precious"), "precious");
  EXPECT_FALSE(fs::is_symlink(dir / "target" / "LINKED"));
  EXPECT_EQ(FileText(dir / "target" / "LINKED"), "new linked");
  EXPECT_EQ(FileText(dir / "target" / "OLD"), "new old");
  EXPECT_TRUE(fs::is_directory(dir / "target" / "empty"));
}

}  // namespace
}  // namespace huddle

namespace huddle {
namespace {

// Sets the uncompressed size every local and central header of `archive` declares to `size`, the
// data and its check value left as they are.
void DeclareSize(const fs::path& archive, uint32_t size) {
  std::string bytes = FileText(archive);
  const auto put = [&](size_t at) { std::memcpy(&bytes[at], &size, 4); };
  // Headers are found by their signature at any offset, not by walking record lengths, so the data
  // of the archives passed in must not contain those four bytes by chance.
  for (size_t at = 0; at + 4 <= bytes.size(); ++at) {
    uint32_t signature = 0;
    std::memcpy(&signature, &bytes[at], 4);
    // The uncompressed size takes bytes 22 to 25 of a local header and 24 to 27 of a central one,
    // hence the bounds of 26 and 28. The compressed size in front of it stays, so the data can
    // still be located.
    if (signature == 0x04034b50 && at + 26 <= bytes.size()) put(at + 22);  // local header
    if (signature == 0x02014b50 && at + 28 <= bytes.size()) put(at + 24);  // central header
  }
  std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
}

// An archive of `count` empty stored files "f0", "f1", ..., written byte by byte (libzip takes
// minutes to write that many entries).
void WriteEmptyEntriesZip(const fs::path& archive, uint16_t count) {
  std::string local, central;
  // Appends the lowest `bytes` bytes of the value, low byte first whatever the host's order:
  // 0x04034b50 becomes 50 4B 03 04.
  const auto put = [](std::string& to, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  for (uint16_t i = 0; i < count; ++i) {
    const std::string name = "f" + std::to_string(i);
    // Must be read before this entry's header is appended. The first offset is 0; a local header
    // of 30 bytes and the name f0 put the second at 32.
    const auto offset = static_cast<uint32_t>(local.size());
    const auto length = static_cast<uint32_t>(name.size());
    put(local, 0x04034b50, 4);
    put(local, 20, 2);  // version needed
    // flags, method (stored), time, date, check value, both sizes: all 0
    for (const int bytes : {2, 2, 2, 2, 4, 4, 4}) put(local, 0, bytes);
    put(local, length, 2);
    put(local, 0, 2);
    local += name;
    put(central, 0x02014b50, 4);
    put(central, 20, 2);
    put(central, 20, 2);
    for (const int bytes : {2, 2, 2, 2, 4, 4, 4}) put(central, 0, bytes);
    put(central, length, 2);
    for (const int bytes : {2, 2, 2, 2, 4}) put(central, 0, bytes);
    put(central, offset, 4);
    central += name;
  }
  // The end record gives the entry count twice, in 16-bit fields, which is as much as a uint16_t
  // holds. Then come the directory's size and its offset, equal to the length of the local part.
  std::string end;
  put(end, 0x06054b50, 4);
  put(end, 0, 2);
  put(end, 0, 2);
  put(end, count, 2);
  put(end, count, 2);
  put(end, static_cast<uint32_t>(central.size()), 4);
  put(end, static_cast<uint32_t>(local.size()), 4);
  put(end, 0, 2);
  std::ofstream(archive, std::ios::binary | std::ios::trunc) << local << central << end;
}

TEST(ZipBounds, AnArchiveDeclaringTooMuchIsRefusedBeforeAnythingIsWritten) {
  test::TempDir dir;
  fs::create_directories(dir / "target");
  // Three entries of half a gigabyte each, by their headers.
  WriteCraftedZip(dir / "bomb.zip", {{"a", "small"}, {"b", "small"}, {"c", "small"}});
  // 512 << 20 is 536,870,912, so the three entries declare 1.5 GiB together while holding five
  // bytes each.
  DeclareSize(dir / "bomb.zip", 512u << 20);
  const auto before = TreeContents(dir.Path());
  const ZipResult r = ExtractZipArchive(dir / "bomb.zip", dir / "target");
  EXPECT_EQ(r.status, ZipStatus::Unsafe) << r.detail;
  EXPECT_EQ(TreeContents(dir.Path()), before);
}

TEST(ZipBounds, AnArchiveOfTooManyEntriesIsRefusedBeforeAnythingIsWritten) {
  test::TempDir dir;
  WriteEmptyEntriesZip(dir / "many.zip", static_cast<uint16_t>(kMostZipEntries + 1));
  const ZipResult r = ExtractZipArchive(dir / "many.zip", dir / "target");
  EXPECT_EQ(r.status, ZipStatus::Unsafe) << r.detail;
  EXPECT_FALSE(fs::exists(dir / "target"));
}

TEST(ZipBounds, AnEntryInflatingPastItsDeclaredSizeIsStoppedAndLeavesNothing) {
  test::TempDir dir;
  fs::create_directories(dir / "target");
  // Ten megabytes that deflate to a few kilobytes, declared as one kilobyte; the check value is the
  // whole data's, so only the size gives the lie away.
  WriteCraftedZip(dir / "bomb.zip", {{"bomb", std::string(10u << 20, 'A')}});
  DeclareSize(dir / "bomb.zip", 1024);
  // The headers look modest, so the refusal up front does not apply: the excess shows only while
  // inflating, hence EntryFailed and not Unsafe, and no partly written file may remain.
  const ZipResult r = ExtractZipArchive(dir / "bomb.zip", dir / "target");
  EXPECT_EQ(r.status, ZipStatus::EntryFailed) << r.detail;
  EXPECT_TRUE(fs::is_empty(dir / "target"));
}

TEST(ZipBounds, AFolderOnTheWayThatIsALinkIsNeverWrittenThrough) {
  test::TempDir dir;
  fs::create_directories(dir / "target");
  fs::create_directories(dir / "elsewhere");
  fs::create_directory_symlink(dir / "elsewhere", dir / "target" / "sub");
  // The entry's name passes the name rules; it is the link already on disk in the target that
  // would lead the write elsewhere, so the status is EntryFailed, not Unsafe.
  WriteCraftedZip(dir / "a.zip", {{"sub/file", "through the link"}});
  const ZipResult r = ExtractZipArchive(dir / "a.zip", dir / "target");
  EXPECT_EQ(r.status, ZipStatus::EntryFailed) << r.detail;
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
}

}  // namespace
}  // namespace huddle
