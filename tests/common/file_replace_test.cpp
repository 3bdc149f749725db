/*
 * Checks that a save leaves a file either old or new and never a mixture, and what becomes of the
 * numbered temporaries beside it. The single-process tests plant links, leftovers and locked
 * temporaries in a scratch folder, call the save or the clean-up, and look at what remains. Two
 * tests fork instead: one lets two children save the same path at once, the other kills a saving
 * child after varying delays. Their texts are one repeated letter, so a mixture shows without
 * knowing which save came last.
 */
#include "common/file_replace.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/folder_entries.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using test::EntryNames;
using test::FileText;

TEST(ReplaceFile, ALinkIsReplacedItselfAndItsTargetKept) {
  test::TempDir dir;
  fs::create_directories(dir / "league");
  std::ofstream(dir / "precious") << "precious bytes";
  fs::create_symlink(dir / "precious", dir / "league" / "SKED");
  fs::create_symlink(dir / "nowhere", dir / "league" / "CITY");

  ReplaceFile(dir / "league" / "SKED", std::string_view("schedule"));
  ReplaceFile(dir / "league" / "CITY", std::string_view("cities"));

  EXPECT_EQ(FileText(dir / "precious"), "precious bytes");
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
  for (const char* name : {"SKED", "CITY"}) {
    // symlink_status does not follow links, so a link left in place fails here even if its target
    // is a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "league" / name))) << name;
  }
  EXPECT_EQ(FileText(dir / "league" / "SKED"), "schedule");
}

// A temporary held by a live save: its writer's lock, taken on another open of the file.
struct LiveTemporary {
  // A flock lock belongs to the open file description, so another open of the same path conflicts
  // with it even inside one process. That lets the test play a second process without forking.
  explicit LiveTemporary(const fs::path& path) {
    std::ofstream(path) << "being written";
    fd = ::open(path.c_str(), O_RDONLY);
    EXPECT_EQ(::flock(fd, LOCK_EX), 0);
  }
  ~LiveTemporary() { ::close(fd); }
  int fd = -1;
};

TEST(ReplaceFile, TheCleanUpRemovesOnlyTemporariesWhoseWriterIsGone) {
  test::TempDir dir;
  std::ofstream(dir / "precious") << "precious bytes";
  struct Entry {
    const char* name;
    bool removed;
  } entries[] = {
      {"FB3.5.tmp1234", true},                           // killed saves of FB3.5
      {"FB3.5.tmp3", true},    {"FB3.5.tmp77x", false},  // not a temporary's name
      {"FB3.5.tmp", false},                              // no number
      {"FB3.50.tmp12", false},                           // another file's temporary
      {"FB3.5", false},                                  // the file itself
  };
  for (const auto& e : entries) std::ofstream(dir / e.name) << "old";
  fs::create_directory(dir / "FB3.5.tmp55");                  // a folder is never removed
  fs::create_symlink(dir / "precious", dir / "FB3.5.tmp66");  // a link goes, its target stays
  LiveTemporary live(dir / "FB3.5.tmp2");                     // another process's save, going on

  RemoveStaleTemporaries(dir / "FB3.5");

  for (const auto& e : entries) EXPECT_EQ(fs::exists(dir / e.name), !e.removed) << e.name;
  EXPECT_TRUE(fs::is_directory(dir / "FB3.5.tmp55"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "FB3.5.tmp66")));
  EXPECT_EQ(FileText(dir / "precious"), "precious bytes");
  EXPECT_EQ(FileText(dir / "FB3.5.tmp2"), "being written");
}

TEST(ReplaceFile, ASaveTakesAKilledSavesTemporaryAndPassesALiveOne) {
  test::TempDir dir;
  std::ofstream(dir / "SKED.tmp1") << "left by a killed save";
  LiveTemporary live(dir / "SKED.tmp2");

  ReplaceFile(dir / "SKED", std::string_view("schedule"));

  EXPECT_EQ(FileText(dir / "SKED"), "schedule");
  EXPECT_FALSE(fs::exists(dir / "SKED.tmp1"));
  EXPECT_EQ(FileText(dir / "SKED.tmp2"), "being written");
}

// Saves one file `saves` times with text of its own letter; the exit status counts the failures.
[[noreturn]] void SaveRepeatedly(const fs::path& file, char letter, int saves) {
  // The count is capped at 100 on exit because a process status keeps only eight bits: 256
  // failures out of 300 would otherwise read as 0, a full success.
  int failures = 0;
  for (int k = 0; k < saves; ++k) {
    try {
      // Lengths cycle from 5000 to 5060 (k = 6 gives 5060, k = 7 gives 5000 again), so successive
      // saves differ in size.
      ReplaceFile(file, std::string_view(std::string(5000 + 10 * static_cast<size_t>(k % 7), letter)));
    } catch (const std::exception&) {
      ++failures;
    }
  }
  ::_exit(std::min(failures, 100));
}

TEST(ReplaceFile, TwoProcessesSavingOneFileNeverBreakEachOther) {
  test::TempDir dir;
  const fs::path file = dir / "SKED";
  std::vector<pid_t> children;
  for (char letter : {'a', 'b'}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never comes back from this call, so it neither forks again nor runs the parent's
    // checks and destructors.
    if (child == 0) SaveRepeatedly(file, letter, 300);
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves";
  }
  const std::string text = FileText(file);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find_first_not_of(text.front()), std::string::npos);
  EXPECT_EQ(EntryNames(dir.Path()), std::set<std::string>{"SKED"});
}

TEST(ReplaceFile, TemporaryNames) {
  EXPECT_EQ(TemporaryPathOf("/league/SKED", 42), fs::path("/league/SKED.tmp42"));
  EXPECT_TRUE(IsTemporaryOf("/league/SKED", "/league/SKED.tmp42"));
  EXPECT_FALSE(IsTemporaryOf("/league/SKED", "/league/SKED.tmp"));
  EXPECT_FALSE(IsTemporaryOf("/league/SKED", "/league/SKED.tmp4x"));
  // The name must match from its start: this one ends like a temporary of SKED but belongs to
  // XSKED.
  EXPECT_FALSE(IsTemporaryOf("/league/SKED", "/league/XSKED.tmp4"));
}

// The contents of file f as save number `generation` writes them: one repeated letter, a length of
// the file's own. Anything else found in the file is a torn write.
std::string Contents(int generation, size_t f) {
  // File 0 gets 8000 bytes, file 1 gets 10000 and file 2 gets 12000. Letters repeat after 26
  // generations, so generation 26 is 'a' again.
  return std::string(8000 + 2000 * f, static_cast<char>('a' + generation % 26));
}

// Accepts the letter of any generation, since the kill may fall before or after a given file's
// save. The size test comes first and keeps front() away from an empty text.
bool IsWhole(const std::string& text, size_t f) {
  return text.size() == Contents(0, f).size() && text.find_first_not_of(text.front()) == std::string::npos;
}

// Saves the files in turn, again and again, until killed; tells the parent once a round is done.
[[noreturn]] void SaveForever(const std::array<fs::path, 3>& files, int signalFd) {
  // An exception must not unwind into the child's copy of the test, so it becomes exit status 2,
  // which the parent sees as an end without a signal.
  try {
    for (int generation = 1; generation < 100000; ++generation) {
      for (size_t f = 0; f < files.size(); ++f)
        ReplaceFile(files[f], std::string_view(Contents(generation, f)));
      if (generation == 1) {
        char started = 1;
        (void)!::write(signalFd, &started, 1);
      }
    }
  } catch (...) {
    ::_exit(2);
  }
  ::_exit(0);
}

TEST(ReplaceFile, AKilledSaveLeavesEveryFileOldOrNewAndTheNextSaveNoTemporary) {
  test::TempDir dir;
  const std::array<fs::path, 3> files = {dir / "FB3.1", dir / "SKED", dir / "CITY"};
  for (size_t f = 0; f < files.size(); ++f) ReplaceFile(files[f], std::string_view(Contents(0, f)));
  const std::set<std::string> names = {"FB3.1", "SKED", "CITY"};

  std::mt19937 rng(20261213);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveForever(files, fds[1]);
    }
    ::close(fds[1]);
    char started = 0;
    // Waits until the child has saved each file once, so that the kill lands among running saves.
    // The parent has closed its own write end by now, so a child that dies early gives end of file
    // (0) here instead of a read that blocks forever.
    EXPECT_EQ(::read(fds[0], &started, 1), 1);
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(rng() % 6000));
    ::kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped its writes have stopped and its descriptors are closed, along with
    // any locks on them, so the files can be read and saved again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";

    for (size_t f = 0; f < files.size(); ++f) {
      EXPECT_TRUE(IsWhole(FileText(files[f]), f)) << files[f];
    }
    for (size_t f = 0; f < files.size(); ++f) ReplaceFile(files[f], std::string_view(Contents(round, f)));
    EXPECT_EQ(EntryNames(dir.Path()), names);
  }
}

}  // namespace
}  // namespace huddle
