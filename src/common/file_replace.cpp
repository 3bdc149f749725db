#include "common/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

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

void WriteAndFlush(const FileHandle& file, const fs::path& temp, std::span<const uint8_t> bytes) {
  WriteAt(file, temp, 0, bytes);
  int rc;
  do {
    rc = ::fsync(file.Fd());
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) FailErrno(temp, errno);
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
  for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsTemporaryOf(target, it->path())) continue;
    // Only files (or links) that a killed save left: a folder of that name is not ours to remove.
    auto kind = EntryKindOf(it->path());
    if (kind == EntryKind::kRegular || kind == EntryKind::kLink) {
      std::error_code removeError;
      fs::remove(it->path(), removeError);
    }
  }
}

void ReplaceFile(const fs::path& target, std::span<const uint8_t> bytes) {
  RemoveStaleTemporaries(target);
  std::random_device rd;
  fs::path temp;
  int fd = -1;
  // O_EXCL: the temporary is always a new file of this program's own, never something that stood there.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryPathOf(target, rd());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST && errno != EINTR) FailErrno(temp, errno);
  }
  if (fd < 0) FailErrno(temp, EEXIST);
  FileHandle file(fd);
  try {
    WriteAndFlush(file, temp, bytes);
    if (!file.Close()) FailErrno(temp, errno);
    // The rename replaces whatever stood at the target, a link included, never the link's target.
    if (::rename(temp.c_str(), target.c_str()) != 0) FailErrno(target, errno);
  } catch (...) {
    std::error_code ec;
    fs::remove(temp, ec);
    throw;
  }
  FlushFolder(FolderOf(target));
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
