#include "common/write_journal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/folder_entries.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using test::FileText;

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// A group as a game end makes one: a file replaced whole, records put into two files.
std::vector<FileWrite> Group(const fs::path& folder) {
  FileWrite sked{folder / "SKED", true, 0, Bytes("new schedule")};
  FileWrite scores{folder / "SCORES", false, 4, Bytes("pair")};
  FileWrite teams{folder / "TEAMS", false, 0, Bytes("T")};
  return {sked, scores, teams};
}

void OldFiles(const fs::path& folder) {
  std::ofstream(folder / "SKED") << "old schedule";
  std::ofstream(folder / "SCORES") << "abcd";
}

TEST(WriteJournal, AWholeJournalIsRedoneAndRedoingItAgainChangesNothing) {
  test::TempDir dir;
  OldFiles(dir.Path());
  const fs::path journal = dir / "GAMEEND.JNL";
  const std::vector<FileWrite> group = Group(dir.Path());
  WriteJournalFile(journal, group);
  // Part of the group made before the program died.
  ApplyFileWrite(group[0]);

  fs::copy_file(journal, dir / "copy");
  EXPECT_TRUE(FinishJournal(journal, dir.Path()));
  EXPECT_FALSE(fs::exists(journal));
  EXPECT_EQ(FileText(dir / "SKED"), "new schedule");
  EXPECT_EQ(FileText(dir / "SCORES"), "abcdpair");
  EXPECT_EQ(FileText(dir / "TEAMS"), "T");

  fs::rename(dir / "copy", journal);
  EXPECT_TRUE(FinishJournal(journal, dir.Path()));
  EXPECT_EQ(FileText(dir / "SCORES"), "abcdpair");
  EXPECT_EQ(test::EntryNames(dir.Path()), (std::set<std::string>{"SCORES", "SKED", "TEAMS"}));
  EXPECT_FALSE(FinishJournal(journal, dir.Path())) << "nothing left to finish";
}

TEST(WriteJournal, AJournaledWholeWriteMakesANewFileWhereItStandsAndReplacesAnythingThere) {
  test::TempDir dir;
  test::TempDir outside;
  std::ofstream(outside / "kept") << "not ours";
  std::ofstream(dir / "BOX2.BOX") << "half a box a killed game end left";
  fs::create_symlink(outside / "kept", dir / "BOX3.BOX");
  for (const char* name : {"BOX1.BOX", "BOX2.BOX", "BOX3.BOX"})
    ApplyJournaledFileWrite(FileWrite{dir / name, true, 0, Bytes(std::string("box ") + name)});
  for (const char* name : {"BOX1.BOX", "BOX2.BOX", "BOX3.BOX"}) {
    EXPECT_EQ(fs::symlink_status(dir / name).type(), fs::file_type::regular) << name;
    EXPECT_EQ(FileText(dir / name), std::string("box ") + name);
  }
  EXPECT_EQ(FileText(outside / "kept"), "not ours") << "a link's target is never written";
  EXPECT_EQ(test::EntryNames(dir.Path()), (std::set<std::string>{"BOX1.BOX", "BOX2.BOX", "BOX3.BOX"}))
      << "no temporary left behind";
  // A write at an offset goes where it goes, as without a journal.
  ApplyJournaledFileWrite(FileWrite{dir / "BOX1.BOX", false, 4, Bytes("BOX9")});
  EXPECT_EQ(FileText(dir / "BOX1.BOX"), "box BOX9.BOX");
}

TEST(WriteJournal, AJournalCutShortAnywhereIsDroppedAndNoFileTouched) {
  test::TempDir dir;
  const fs::path journal = dir / "GAMEEND.JNL";
  WriteJournalFile(journal, Group(dir.Path()));
  const std::string whole = FileText(journal);
  for (size_t length : {size_t{0}, size_t{5}, size_t{30}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE(length);
    OldFiles(dir.Path());
    std::ofstream(journal, std::ios::binary) << whole.substr(0, length);
    EXPECT_FALSE(FinishJournal(journal, dir.Path()));
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(FileText(dir / "SKED"), "old schedule");
    EXPECT_EQ(FileText(dir / "SCORES"), "abcd");
    EXPECT_FALSE(fs::exists(dir / "TEAMS"));
  }
}

// The journal an earlier build wrote of the same writes: its first line, and its sum made byte by
// byte; with `name`, the first write's name swapped for it and the sum made again (what a crafted
// league could carry).
std::string EarlierLayout(const std::string& journal, const std::string& name = "") {
  const std::string magic = "Huddle journal 1\n";
  std::string body = journal.substr(0, journal.size() - 8);
  body.replace(0, magic.size(), magic);
  if (!name.empty()) {
    const size_t at = magic.size() + 4 + 1;
    const size_t old = static_cast<unsigned char>(body[at]);
    body.replace(at, 4, std::string{static_cast<char>(name.size()), 0, 0, 0});
    body.replace(at + 4, old, name);
  }
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char b : body) {
    h ^= b;
    h *= 1099511628211ULL;
  }
  for (int i = 0; i < 8; ++i) body.push_back(static_cast<char>(h >> (8 * i)));
  return body;
}

TEST(WriteJournal, AJournalAnEarlierBuildLeftIsStillRedone) {
  test::TempDir dir;
  OldFiles(dir.Path());
  const fs::path journal = dir / "GAMEEND.JNL";
  WriteJournalFile(journal, Group(dir.Path()));
  const std::string earlier = EarlierLayout(FileText(journal));
  std::ofstream(journal, std::ios::binary | std::ios::trunc) << earlier;
  EXPECT_TRUE(FinishJournal(journal, dir.Path()));
  EXPECT_EQ(FileText(dir / "SKED"), "new schedule");
  EXPECT_EQ(FileText(dir / "SCORES"), "abcdpair");

  // One byte changed anywhere, in either layout, and the journal counts as cut short.
  OldFiles(dir.Path());
  WriteJournalFile(journal, Group(dir.Path()));
  for (const std::string& whole : {FileText(journal), earlier}) {
    for (size_t at : {size_t{0}, size_t{20}, whole.size() / 2, whole.size() - 9, whole.size() - 1}) {
      SCOPED_TRACE(at);
      std::string damaged = whole;
      damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
      std::ofstream(journal, std::ios::binary | std::ios::trunc) << damaged;
      EXPECT_FALSE(FinishJournal(journal, dir.Path()));
      EXPECT_EQ(FileText(dir / "SKED"), "old schedule");
    }
  }
}

TEST(WriteJournal, AJournalNeverWritesOutsideItsFolder) {
  // A league folder comes from others: a journal in it that names another place is not redone.
  test::TempDir dir;
  fs::create_directories(dir / "league" / "sub");
  fs::create_directory_symlink(dir / "elsewhere", dir / "league" / "away");
  const fs::path journal = dir / "league" / "GAMEEND.JNL";
  FileWrite w{dir / "league" / "x", true, 0, Bytes("evil")};
  WriteJournalFile(journal, std::vector<FileWrite>{w});
  const std::string harmless = FileText(journal);
  // The same crafting with a plain name is read: the names below are refused for what they are.
  std::ofstream(journal, std::ios::binary | std::ios::trunc) << EarlierLayout(harmless, "plain");
  ASSERT_TRUE(ReadJournalFile(journal, dir / "league").has_value());
  for (const std::string name : {"../escaped", "sub/inner", "away/inner", "/tmp/absolute", "..", "."}) {
    SCOPED_TRACE(name);
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << EarlierLayout(harmless, name);
    EXPECT_FALSE(ReadJournalFile(journal, dir / "league").has_value());
    EXPECT_FALSE(FinishJournal(journal, dir / "league"));
  }
  EXPECT_FALSE(fs::exists(dir / "escaped"));
  EXPECT_FALSE(fs::exists(dir / "league" / "sub" / "inner"));
  EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

}  // namespace
}  // namespace huddle
