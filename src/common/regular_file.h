#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace huddle {

// Leagues are shared between people (archives, repositories, network folders), so every file of a
// league folder is outside input. Every open of a league or program file goes through here: only a
// regular file is opened, a symbolic link in the file's place is never followed (O_NOFOLLOW), and a
// folder, pipe or device in its place is refused before anything is read or written. A refusal
// throws std::runtime_error naming the file ("cannot read <file> ..." or "cannot write <file> ...").
// A link in place of a folder on the way to the file is the user's own arrangement and is followed.

// An open file descriptor, closed when the handle goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int Fd() const { return fd_; }
  // Closes now and reports whether the close succeeded (a delayed write error shows here).
  bool Close();

 private:
  int fd_ = -1;
};

enum class EntryKind { kMissing, kRegular, kLink, kOther };

// What stands at `path`, without following a link in its place.
EntryKind EntryKindOf(const std::filesystem::path& path);

// Opens an existing regular file for reading; nothing when there is no file of that name. Throws
// "cannot read <file> ..." for a link, a folder or any other kind of file, and for a file that
// cannot be opened.
std::optional<FileHandle> OpenForReading(const std::filesystem::path& path);

// Opens a regular file for reading and writing, creating it empty when it does not exist. Throws
// "cannot write <file> ..." for a link (even one that points nowhere), a folder or any other kind
// of file, and when the file cannot be opened or created.
FileHandle OpenForWriting(const std::filesystem::path& path);

// Creates an empty regular file when nothing stands at `path`; leaves a regular file as it is (even
// one that cannot be written); throws for a link or any other kind of file.
void CreateIfMissing(const std::filesystem::path& path);

// The length of an open file in bytes.
uint64_t FileLength(const FileHandle& file, const std::filesystem::path& path);

// The length of the regular file at `path`; 0 when nothing stands there. Throws as OpenForReading.
uint64_t RegularFileLength(const std::filesystem::path& path);

// Up to `count` bytes from `offset`; fewer at the end of the file.
std::vector<uint8_t> ReadAt(const FileHandle& file, const std::filesystem::path& path, uint64_t offset,
                            size_t count);

// Reads up to out.size() bytes from `offset` into `out` and returns how many were read: fewer at
// the end of the file. The bytes of `out` past that count are left as they were (a caller that
// needs zeros there puts them, or reads the shorter span). A reader that keeps its own buffer, or
// decodes the bytes at once, saves the vector ReadAt makes and fills with zeros first.
size_t ReadInto(const FileHandle& file, const std::filesystem::path& path, uint64_t offset,
                std::span<uint8_t> out);

// Writes every byte at `offset`, extending the file as needed.
void WriteAt(const FileHandle& file, const std::filesystem::path& path, uint64_t offset,
             std::span<const uint8_t> bytes);

// Bytes read from a file into memory that is not filled with zeros first: for a reader that
// decodes them at once (a record read from fewer bytes than it holds gets zeros for the rest).
class FileBytes {
 public:
  FileBytes() = default;
  // Up to `count` bytes of the regular file at `path` from `offset` on: fewer at the end of the
  // file, none when nothing stands there (or nothing is asked). Throws as OpenForReading.
  static FileBytes Read(const std::filesystem::path& path, uint64_t offset, size_t count);
  // The whole file, or its first `maxBytes`.
  static FileBytes ReadWhole(const std::filesystem::path& path,
                             uint64_t maxBytes = std::numeric_limits<uint64_t>::max());
  // Up to `count` bytes from `offset` of a file already open.
  static FileBytes ReadFrom(const FileHandle& file, const std::filesystem::path& path, uint64_t offset,
                            size_t count);

  std::span<const uint8_t> Bytes() const { return {data_.get(), size_}; }

 private:
  std::unique_ptr<uint8_t[]> data_;
  size_t size_ = 0;
};

// At most the first `maxBytes` of a regular file as text; an empty text when the file is missing.
// Throws as OpenForReading.
std::string ReadFileText(const std::filesystem::path& path,
                         uint64_t maxBytes = std::numeric_limits<uint64_t>::max());

}  // namespace huddle
