/*
 * Builds zip archives from files on disk and unpacks them into a folder, both through libzip.
 * Extraction goes over the entries twice with one open handle: the first pass turns names, types
 * and declared sizes into a list of Entry, the second makes folders and writes files from that
 * list. The writing helpers throw, and ExtractZipArchive turns what they throw into a ZipResult,
 * while the first pass returns its refusals directly. Creating an archive merely collects members
 * until zip_close, which does the reading and writing.
 */
#include "common/zip_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "common/own_folder.h"
#include "common/regular_file.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

// Discarding drops pending changes, so an early return in CreateZipArchive leaves the disk as it
// was. A successful zip_close frees the archive itself, which is why the handle must be released
// after it.
struct ArchiveCloser {
  void operator()(zip_t* za) const { zip_discard(za); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

// A failed zip_open leaves no archive to ask, just a code. The text belongs to the error object,
// so it is copied before zip_error_fini.
std::string OpenErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// On failure the handle is null and `why` is filled; on success `why` stays untouched.
ArchiveHandle OpenArchive(const fs::path& archive, int flags, std::string& why) {
  int code = 0;
  zip_t* za = zip_open(archive.c_str(), flags, &code);
  if (za == nullptr) why = archive.string() + ": " + OpenErrorText(code);
  return ArchiveHandle(za);
}

// The backslash counts too, so "..\x" is split and refused instead of passing as one odd file
// name.
bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// The parts of a safe entry name, separators of either kind, empty and "." parts dropped.
std::vector<std::string> NameParts(std::string_view name) {
  // "a//./b\c" gives a, b, c. A ".." part is kept, so IsSafeEntryName has to refuse it before the
  // parts are used as a path.
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (IsSeparator(c)) {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // The last part has no separator behind it; for "a/b/" nothing is left here.
  if (!part.empty() && part != ".") parts.push_back(part);
  return parts;
}

// One checked entry. `parts` is not empty, because IsSafeEntryName refuses names without parts.
struct Entry {
  zip_uint64_t index = 0;
  std::vector<std::string> parts;
  bool folder = false;
  uint64_t declaredBytes = 0;  // the uncompressed size the archive's directory gives
};

// The kind an entry's attributes give: a Unix-made archive keeps the file type in the upper half.
enum class EntryType { File, Folder, Other };
// Attributes that cannot be read count as Other, which makes the extraction refuse the archive.
EntryType TypeOf(zip_t* za, zip_uint64_t index, std::string_view name) {
  const bool named = !name.empty() && IsSeparator(name.back());
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0) return EntryType::Other;
  if (opsys == ZIP_OPSYS_UNIX) {
    // A Unix link has the upper half 0xA1FF, which masks to S_IFLNK and becomes Other. Type 0
    // means that no type was recorded, and the name decides.
    const auto type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    if (type == S_IFDIR) return EntryType::Folder;
    if (type != 0 && type != S_IFREG) return EntryType::Other;
  } else if (opsys == ZIP_OPSYS_DOS && (attributes & 0x10U) != 0) {
    // The DOS directory bit is enough, even when the name has no separator at its end.
    return EntryType::Folder;
  }
  return named ? EntryType::Folder : EntryType::File;
}

// A file descriptor closed when it goes.
struct Descriptor {
  // -1 means nothing to close. WriteEntry sets it after closing by hand, since a second close
  // could hit a number already given to another file.
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
  throw std::runtime_error("cannot write " + path.string() + ": " + what);
}

// The folders below `target` down to `parts` (all of them when `withLast`, else all but the last).
void MakeFoldersOnTheWay(const fs::path& target, const std::vector<std::string>& parts, bool withLast) {
  fs::path path = target;
  // `parts` must not be empty, or the subtraction wraps. For a, b, c.txt a file entry makes a and
  // a/b; a folder entry makes all three.
  const size_t count = withLast ? parts.size() : parts.size() - 1;
  for (size_t i = 0; i < count; ++i) {
    path /= parts[i];
    // Each level is made on its own, from the top, so a link in the middle of the path is met and
    // refused.
    MakeOwnFolder(path);
  }
}

// Writes one entry straight to `file` (whatever stood there, a link included, is removed first and
// never written through). An entry that gives more bytes than its directory declares is stopped
// there; a failed entry leaves nothing of itself. Flushing is left to the end of the extraction.
void WriteEntry(zip_t* za, const Entry& entry, const fs::path& file) {
  // Opened before the old file is removed, so an entry that cannot be opened leaves that file
  // standing.
  EntryHandle in(zip_fopen_index(za, entry.index, 0));
  if (!in) throw std::runtime_error(std::string("cannot read entry: ") + zip_strerror(za));
  const EntryKind standing = EntryKindOf(file);
  if (standing == EntryKind::kOther) Fail("not a file", file);
  // Unlinking takes away a link itself and leaves the file it points to alone.
  if (standing != EntryKind::kMissing && ::unlink(file.c_str()) != 0) Fail(std::strerror(errno), file);

  // O_EXCL makes the open fail if something has appeared under the name since the unlink.
  Descriptor out{::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
  if (out.fd < 0) Fail(std::strerror(errno), file);
  try {
    std::array<char, 65536> buffer{};
    uint64_t written = 0;
    for (;;) {
      const zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
      if (n < 0) throw std::runtime_error(std::string("cannot read entry: ") + zip_file_strerror(in.get()));
      if (n == 0) break;
      // Counted before the block is written: with 70000 bytes declared, a block of 65536 passes,
      // and a next one of 5000 makes 70536 and throws unwritten. This also holds the real output
      // to the total checked from the declared sizes.
      written += static_cast<uint64_t>(n);
      if (written > entry.declaredBytes)
        throw std::runtime_error(file.string() + ": the entry holds more than its declared " +
                                 std::to_string(entry.declaredBytes) + " bytes");
      // A write may take fewer bytes than asked, so the rest is offered again.
      for (zip_int64_t done = 0; done < n;) {
        const ssize_t put = ::write(out.fd, buffer.data() + done, static_cast<size_t>(n - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) Fail(std::strerror(errno), file);
        done += put;
      }
    }
    // Closing can still report a write error, so its result counts as part of the entry.
    if (::close(out.fd) != 0) {
      out.fd = -1;
      Fail(std::strerror(errno), file);
    }
    out.fd = -1;
  } catch (...) {
    ::unlink(file.c_str());
    throw;
  }
}

// Flushes everything the extraction wrote, once: the file system the target lies on.
void FlushExtraction(const fs::path& target) {
  Descriptor folder{::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // Also called after a failure, when the target may not exist; then there is nothing to flush.
  if (folder.fd < 0) return;
#ifdef __linux__
  (void)::syncfs(folder.fd);
#else
  ::sync();
#endif
}

}  // namespace

ZipResult CreateZipArchive(const fs::path& archive, const std::vector<ZipMember>& members) {
  if (members.empty()) return {ZipStatus::WriteFailed, "no files to add"};
  std::string why;
  ArchiveHandle za = OpenArchive(archive, ZIP_CREATE | ZIP_TRUNCATE, why);
  if (!za) return {ZipStatus::WriteFailed, why};
  for (const ZipMember& m : members) {
    // libzip reads the members in zip_close; testing here names the bad member early.
    if (EntryKindOf(m.source) != EntryKind::kRegular) {
      return {ZipStatus::WriteFailed, m.source.string() + ": not a regular file"};
    }
    zip_source_t* source = zip_source_file(za.get(), m.source.c_str(), 0, -1);
    if (source == nullptr) return {ZipStatus::WriteFailed, m.source.string() + ": " + zip_strerror(za.get())};
    // Once added, the source belongs to the archive; after a failed add it is still ours to free.
    if (zip_file_add(za.get(), m.entryName.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      return {ZipStatus::WriteFailed, m.entryName + ": " + zip_strerror(za.get())};
    }
  }
  // The archive is written on close; on failure the handle is still open and is discarded.
  if (zip_close(za.get()) != 0)
    return {ZipStatus::WriteFailed, archive.string() + ": " + zip_strerror(za.get())};
  (void)za.release();
  return {};
}

std::vector<std::string> ZipEntryNames(const fs::path& archive) {
  std::vector<std::string> names;
  std::string why;
  ArchiveHandle za = OpenArchive(archive, ZIP_RDONLY, why);
  if (!za) return names;
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    // A name that cannot be read becomes an empty string, so positions still match the archive's
    // order.
    names.emplace_back(name != nullptr ? name : "");
  }
  return names;
}

bool IsSafeEntryName(std::string_view name) {
  if (name.empty() || IsSeparator(name.front())) return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  for (char c : name) {
    // The cast matters where char is signed: UTF-8 bytes above 0x7F would be negative and count as
    // control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  size_t start = 0;
  // Looks at each part as it stands, so "a/.." is refused while "a..b" passes. When `end` reaches
  // the size, `start` becomes size + 1 and the loop ends before substr could throw.
  while (start <= name.size()) {
    size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  // Refuses names such as "./." that leave no part to make a path from.
  return !NameParts(name).empty();
}

ZipResult ExtractZipArchive(const fs::path& archive, const fs::path& target) {
  std::string why;
  ArchiveHandle za = OpenArchive(archive, ZIP_RDONLY, why);
  if (!za) return {ZipStatus::Unreadable, why};
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  if (count < 0) return {ZipStatus::Unreadable, archive.string()};
  if (static_cast<uint64_t>(count) > kMostZipEntries)
    return {ZipStatus::Unsafe, std::to_string(count) + " entries, more than " + std::to_string(kMostZipEntries)};

  // Every entry is checked before the first is written.
  std::vector<Entry> entries;
  uint64_t declaredTotal = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = zip_get_name(za.get(), index, ZIP_FL_ENC_GUESS);
    if (raw == nullptr) return {ZipStatus::Unreadable, archive.string() + ": " + zip_strerror(za.get())};
    const std::string_view name(raw);
    if (!IsSafeEntryName(name)) return {ZipStatus::Unsafe, std::string(name)};
    const EntryType type = TypeOf(za.get(), index, name);
    if (type == EntryType::Other) return {ZipStatus::Unsafe, std::string(name) + ": not a file or folder"};
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(za.get(), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
      return {ZipStatus::Unreadable, std::string(name) + ": " + zip_strerror(za.get())};
    const uint64_t declared = type == EntryType::Folder ? 0 : stat.size;
    // Each size is cut to one byte above the limit, which still trips the test, so that a declared
    // size near 2^64 cannot wrap the sum back to a small number.
    declaredTotal += std::min<uint64_t>(declared, kMostZipBytes + 1);
    if (declaredTotal > kMostZipBytes)
      return {ZipStatus::Unsafe, "more than " + std::to_string(kMostZipBytes) + " bytes when extracted"};
    entries.push_back({index, NameParts(name), type == EntryType::Folder, declared});
  }

  try {
    fs::create_directories(target);
    // Runs in archive order; a file whose folders have no entries of their own still gets them.
    for (const Entry& entry : entries) {
      MakeFoldersOnTheWay(target, entry.parts, entry.folder);
      if (!entry.folder) {
        fs::path path = target;
        for (const std::string& part : entry.parts) path /= part;
        WriteEntry(za.get(), entry, path);
      }
    }
  } catch (const std::exception& e) {
    // Entries written before the failure stay, so they are flushed as well.
    FlushExtraction(target);
    return {ZipStatus::EntryFailed, e.what()};
  }
  FlushExtraction(target);
  return {};
}

std::string UnsafeArchiveMessage(std::string_view archiveName) {
  return "The archive " + std::string(archiveName) + " contains unsafe file names!";
}

}  // namespace huddle
