#include "common/file_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "common/regular_file.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp";

[[noreturn]] void FailErrno(const fs::path& path, int err) {
  throw std::runtime_error("cannot write " + path.string() + ": " +
                           std::error_code(err, std::generic_category()).message());
}

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The folder a path names its file in ("." for a bare name).
fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : ".";
}

void Flush(const FileHandle& file, const fs::path& path) {
  int rc;
  do {
    rc = ::fsync(file.Fd());
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) FailErrno(path, errno);
}

// Flushes a file's bytes and what it takes to read them back (its length, its blocks), not its
// times: a group's files are read for what they hold.
void FlushData(const FileHandle& file, const fs::path& path) {
  int rc;
  do {
    rc = ::fdatasync(file.Fd());
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) FailErrno(path, errno);
}

// Removes the temporary at `path` when its writer is gone: a link (no writer makes one), or a file
// whose lock can be taken. Returns whether nothing stands there any more.
bool RemoveIfStale(const fs::path& path) {
  const EntryKind kind = EntryKindOf(path);
  if (kind == EntryKind::kMissing) return true;
  if (kind == EntryKind::kLink) return ::unlink(path.c_str()) == 0 || errno == ENOENT;
  if (kind != EntryKind::kRegular) return false;  // a folder of that name is not ours to remove
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  FileHandle held(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;  // a live save holds it
  // Only the file locked here goes: the name may already stand for a newer temporary.
  struct stat locked{};
  struct stat named{};
  if (::fstat(fd, &locked) != 0 || ::lstat(path.c_str(), &named) != 0) return errno == ENOENT;
  if (locked.st_dev != named.st_dev || locked.st_ino != named.st_ino) return false;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// A new temporary of `target`, created here and locked for as long as the handle is open. A
// temporary that a killed save left on a number is removed and the number taken.
FileHandle OpenTemporary(const fs::path& target, fs::path& temp) {
  constexpr int kRounds = 200;
  for (int round = 0; round < kRounds; ++round) {
    for (uint32_t number = 1; number <= kTemporarySlots; ++number) {
      temp = TemporaryPathOf(target, number);
      // O_EXCL: the temporary is always a new file of this program's own, never something that
      // stood there.
      const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0) {
        if (errno == EINTR) continue;
        if (errno != EEXIST) FailErrno(temp, errno);
        // Taken: a live save's, or a killed one's that can go (the number is tried again next round).
        RemoveIfStale(temp);
        continue;
      }
      FileHandle file(fd);
      int rc;
      do {
        rc = ::flock(fd, LOCK_EX);
      } while (rc != 0 && errno == EINTR);
      if (rc != 0) FailErrno(temp, errno);
      // Between the creation and the lock another save may have taken it for a killed one's and
      // removed it; then this number is tried again.
      struct stat held{};
      if (::fstat(fd, &held) != 0) FailErrno(temp, errno);
      if (held.st_nlink == 0) continue;
      return file;
    }
    // Every number is held by a live save of the same file: wait for one to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FailErrno(temp, EEXIST);
}

void WriteTemporaryAndRename(const fs::path& target, std::span<const uint8_t> bytes, bool flush) {
  fs::path temp;
  FileHandle file = OpenTemporary(target, temp);
  try {
    WriteAt(file, temp, 0, bytes);
    if (flush) Flush(file, temp);
    // The rename replaces whatever stood at the target, a link included, never the link's target.
    // The lock is still held: no clean-up can take the temporary away before it.
    if (::rename(temp.c_str(), target.c_str()) != 0) FailErrno(target, errno);
    if (!file.Close()) FailErrno(target, errno);
  } catch (...) {
    std::error_code ec;
    if (file.Fd() >= 0) fs::remove(temp, ec);
    throw;
  }
}

}  // namespace

void FlushFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  FileHandle handle(fd);
  // Some file systems cannot flush a folder; the rename has happened all the same.
  (void)::fsync(fd);
}

fs::path TemporaryPathOf(const fs::path& target, uint32_t number) {
  fs::path temp = target;
  temp += std::string(kTempMarker) + std::to_string(number);
  return temp;
}

bool IsTemporaryOf(const fs::path& target, const fs::path& candidate) {
  std::string name = target.filename().string() + std::string(kTempMarker);
  std::string other = candidate.filename().string();
  return other.size() > name.size() && other.compare(0, name.size(), name) == 0 &&
         AllDigits(std::string_view(other).substr(name.size()));
}

void RemoveStaleTemporaries(const fs::path& target) {
  std::error_code ec;
  std::vector<fs::path> found;
  for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec))
    if (IsTemporaryOf(target, it->path())) found.push_back(it->path());
  for (const fs::path& temp : found) RemoveIfStale(temp);
}

void ReplaceFile(const fs::path& target, std::span<const uint8_t> bytes) {
  WriteTemporaryAndRename(target, bytes, true);
  FlushFolder(FolderOf(target));
}

void ReplaceFileUnflushed(const fs::path& target, std::span<const uint8_t> bytes) {
  WriteTemporaryAndRename(target, bytes, false);
}

void FlushFiles(const std::vector<fs::path>& files) {
  std::vector<std::pair<fs::path, FileHandle>> open;
  std::set<fs::path> folders;
  std::set<fs::path> seen;
  for (const fs::path& path : files) {
    if (!seen.insert(path).second) continue;
    folders.insert(FolderOf(path));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // Start every file's writes before waiting for any.
    (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    open.emplace_back(path, FileHandle(fd));
  }
  for (const auto& [path, file] : open) FlushData(file, path);
  for (const fs::path& folder : folders) FlushFolder(folder);
}

void ReplaceFile(const fs::path& target, const std::function<void(std::ostream&)>& write) {
  std::ostringstream out(std::ios::binary);
  write(out);
  std::string text = std::move(out).str();
  ReplaceFile(target, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ReplaceFile(const fs::path& target, std::string_view text) {
  ReplaceFile(target, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace huddle
