#include "common/write_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "common/file_replace.h"
#include "common/regular_file.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "Huddle journal 1\n";

uint64_t Checksum(std::span<const uint8_t> bytes) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a, 64 bits
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ULL;
  }
  return h;
}

void PutNumber(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A reader over the journal's bytes that fails softly at the end.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool Number(uint64_t& value, int bytes) {
    if (Left() < static_cast<size_t>(bytes)) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(bytes_[at_ + static_cast<size_t>(i)]) << (8 * i);
    at_ += static_cast<size_t>(bytes);
    return true;
  }
  bool Take(size_t count, std::span<const uint8_t>& out) {
    if (Left() < count) return false;
    out = bytes_.subspan(at_, count);
    at_ += count;
    return true;
  }
  size_t Left() const { return bytes_.size() - at_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// A name the journal may hold: a plain file name in the folder. A league folder is outside input
// (shared, unpacked from archives): a journal found there never reaches beyond the folder, not
// even through a link to another folder inside it.
bool PlainName(const fs::path& relative) {
  const std::string name = relative.string();
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

[[noreturn]] void Fail(const fs::path& path, int err) {
  throw std::runtime_error("cannot write " + path.string() + ": " +
                           std::error_code(err, std::generic_category()).message());
}

}  // namespace

FileWrite WholeFileWrite(fs::path path, std::vector<uint8_t> bytes) {
  FileWrite w;
  w.Path = std::move(path);
  w.Bytes = std::move(bytes);
  return w;
}

FileWrite FileWriteAt(fs::path path, uint64_t offset, std::vector<uint8_t> bytes) {
  FileWrite w = WholeFileWrite(std::move(path), std::move(bytes));
  w.Whole = false;
  w.Offset = offset;
  return w;
}

void ApplyFileWrite(const FileWrite& write) {
  if (write.Whole) {
    ReplaceFileUnflushed(write.Path, write.Bytes);
  } else {
    WriteAt(OpenForWriting(write.Path), write.Path, write.Offset, write.Bytes);
  }
}

void WriteJournalFile(const fs::path& journal, std::span<const FileWrite> writes) {
  std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
  PutNumber(out, writes.size(), 4);
  for (const FileWrite& w : writes) {
    // Redone as `folder` / name: every write of a group is to a file directly in the folder.
    const std::string name = w.Path.filename().string();
    if (!PlainName(name)) throw std::runtime_error("cannot journal " + w.Path.string() + ": not a file name");
    out.push_back(w.Whole ? 1 : 0);
    PutNumber(out, name.size(), 4);
    out.insert(out.end(), name.begin(), name.end());
    PutNumber(out, w.Offset, 8);
    PutNumber(out, w.Bytes.size(), 8);
    out.insert(out.end(), w.Bytes.begin(), w.Bytes.end());
  }
  PutNumber(out, Checksum(out), 8);

  // Written in place (a journal left behind was finished before a new group starts), flushed, and
  // its name made lasting with its folder.
  const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) Fail(journal, errno);
  FileHandle file(fd);
  WriteAt(file, journal, 0, out);
  int rc;
  do {
    rc = ::fsync(fd);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) Fail(journal, errno);
  if (!file.Close()) Fail(journal, errno);
  FlushFolder(journal.has_parent_path() ? journal.parent_path() : fs::path("."));
}

std::optional<std::vector<FileWrite>> ReadJournalFile(const fs::path& journal, const fs::path& folder) {
  std::optional<FileHandle> file;
  try {
    file = OpenForReading(journal);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!file) return std::nullopt;
  const std::vector<uint8_t> bytes = ReadAt(*file, journal, 0, static_cast<size_t>(FileLength(*file, journal)));
  if (bytes.size() < kMagic.size() + 12 || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
    return std::nullopt;
  const std::span<const uint8_t> body(bytes.data(), bytes.size() - 8);
  Reader sum(std::span<const uint8_t>(bytes).subspan(body.size()));
  uint64_t stored = 0;
  if (!sum.Number(stored, 8) || stored != Checksum(body)) return std::nullopt;

  Reader in(body.subspan(kMagic.size()));
  uint64_t count = 0;
  if (!in.Number(count, 4)) return std::nullopt;
  std::vector<FileWrite> writes;
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t whole = 0;
    uint64_t nameLength = 0;
    uint64_t size = 0;
    std::span<const uint8_t> name;
    std::span<const uint8_t> data;
    FileWrite w;
    if (!in.Number(whole, 1) || !in.Number(nameLength, 4) || !in.Take(nameLength, name) ||
        !in.Number(w.Offset, 8) || !in.Number(size, 8) || !in.Take(size, data))
      return std::nullopt;
    const fs::path relative(std::string(name.begin(), name.end()));
    if (!PlainName(relative)) return std::nullopt;
    w.Path = folder / relative;
    w.Whole = whole == 1;
    w.Bytes.assign(data.begin(), data.end());
    writes.push_back(std::move(w));
  }
  if (in.Left() != 0) return std::nullopt;
  return writes;
}

bool FinishJournal(const fs::path& journal, const fs::path& folder) {
  if (EntryKindOf(journal) == EntryKind::kMissing) return false;
  const std::optional<std::vector<FileWrite>> writes = ReadJournalFile(journal, folder);
  if (writes) {
    std::vector<fs::path> touched;
    for (const FileWrite& w : *writes) {
      ApplyFileWrite(w);
      touched.push_back(w.Path);
    }
    FlushFiles(touched);
  }
  std::error_code ec;
  fs::remove(journal, ec);
  return writes.has_value();
}

}  // namespace huddle
