#include "common/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace huddle {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* verb, const fs::path& path, const std::string& why) {
  throw std::runtime_error(std::string(verb) + " " + path.string() + ": " + why);
}

[[noreturn]] void FailErrno(const char* verb, const fs::path& path, int err) {
  Fail(verb, path, std::error_code(err, std::generic_category()).message());
}

// Refuses whatever is not a regular file, naming what it is.
void RequireRegular(const char* verb, const fs::path& path, mode_t mode) {
  if (S_ISLNK(mode)) Fail(verb, path, "a link stands in place of the file");
  if (S_ISDIR(mode)) Fail(verb, path, "a folder stands in place of the file");
  if (!S_ISREG(mode)) Fail(verb, path, "not a regular file");
}

// Looks at the entry without following a link: true when something stands there (and it is a
// regular file, or this throws), false when nothing does. Other failures are left to the open,
// which reports them.
bool CheckEntry(const char* verb, const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    RequireRegular(verb, path, st.st_mode);
    return true;
  }
  return !(errno == ENOENT || errno == ENOTDIR);
}

// Opens with O_NOFOLLOW, so a link put in place of the file between the check and the open is
// refused too, and O_NONBLOCK, so that a pipe in its place cannot hold the open; the opened file is
// checked once more before anything is read or written.
FileHandle OpenChecked(const char* verb, const fs::path& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ELOOP) Fail(verb, path, "a link stands in place of the file");
    if (errno == EISDIR) Fail(verb, path, "a folder stands in place of the file");
    FailErrno(verb, path, errno);
  }
  FileHandle handle(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) FailErrno(verb, path, errno);
  RequireRegular(verb, path, st.st_mode);
  return handle;
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileHandle::~FileHandle() {
  Close();
}

bool FileHandle::Close() {
  if (fd_ < 0) return true;
  int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

EntryKind EntryKindOf(const fs::path& path) {
  std::error_code ec;
  auto status = fs::symlink_status(path, ec);
  switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::none:
      return EntryKind::kMissing;
    case fs::file_type::regular:
      return EntryKind::kRegular;
    case fs::file_type::symlink:
      return EntryKind::kLink;
    default:
      return EntryKind::kOther;
  }
}

std::optional<FileHandle> OpenForReading(const fs::path& path) {
  constexpr const char* kVerb = "cannot read";
  if (!CheckEntry(kVerb, path)) return std::nullopt;
  try {
    return OpenChecked(kVerb, path, O_RDONLY);
  } catch (const std::runtime_error&) {
    // Gone between the look and the open: as missing as before.
    if (!CheckEntry(kVerb, path)) return std::nullopt;
    throw;
  }
}

FileHandle OpenForWriting(const fs::path& path) {
  constexpr const char* kVerb = "cannot write";
  CheckEntry(kVerb, path);
  return OpenChecked(kVerb, path, O_RDWR | O_CREAT);
}

void CreateIfMissing(const fs::path& path) {
  constexpr const char* kVerb = "cannot read";
  if (CheckEntry(kVerb, path)) return;
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) {
    FileHandle created(fd);
    return;
  }
  // Something appeared meanwhile: take it if it is a regular file.
  if (errno == EEXIST && CheckEntry(kVerb, path)) return;
  FailErrno("cannot create", path, errno);
}

uint64_t FileLength(const FileHandle& file, const fs::path& path) {
  struct stat st {};
  if (::fstat(file.Fd(), &st) != 0) FailErrno("cannot read", path, errno);
  return static_cast<uint64_t>(st.st_size);
}

uint64_t RegularFileLength(const fs::path& path) {
  auto file = OpenForReading(path);
  return file ? FileLength(*file, path) : 0;
}

size_t ReadInto(const FileHandle& file, const fs::path& path, uint64_t offset, std::span<uint8_t> out) {
  const size_t count = out.size();
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::pread(file.Fd(), out.data() + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailErrno("cannot read", path, errno);
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

std::vector<uint8_t> ReadAt(const FileHandle& file, const fs::path& path, uint64_t offset, size_t count) {
  std::vector<uint8_t> out(count);
  out.resize(ReadInto(file, path, offset, out));
  return out;
}

void WriteAt(const FileHandle& file, const fs::path& path, uint64_t offset, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n =
        ::pwrite(file.Fd(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) FailErrno("cannot write", path, n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
}

FileBytes FileBytes::ReadFrom(const FileHandle& file, const fs::path& path, uint64_t offset, size_t count) {
  FileBytes read;
  if (count == 0) return read;
  read.data_ = std::make_unique_for_overwrite<uint8_t[]>(count);
  read.size_ = ReadInto(file, path, offset, std::span<uint8_t>(read.data_.get(), count));
  return read;
}

FileBytes FileBytes::Read(const fs::path& path, uint64_t offset, size_t count) {
  const std::optional<FileHandle> file = OpenForReading(path);
  if (!file) return {};
  return ReadFrom(*file, path, offset, count);
}

FileBytes FileBytes::ReadWhole(const fs::path& path, uint64_t maxBytes) {
  const std::optional<FileHandle> file = OpenForReading(path);
  if (!file) return {};
  return ReadFrom(*file, path, 0, static_cast<size_t>(std::min(FileLength(*file, path), maxBytes)));
}

std::string ReadFileText(const fs::path& path, uint64_t maxBytes) {
  auto file = OpenForReading(path);
  if (!file) return {};
  auto length = std::min(FileLength(*file, path), maxBytes);
  auto bytes = ReadAt(*file, path, 0, static_cast<size_t>(length));
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace huddle
