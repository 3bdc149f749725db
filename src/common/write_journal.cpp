#include "common/write_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "common/file_replace.h"
#include "common/regular_file.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

// The journal's first line names how its sum is made. The first layout summed byte by byte
// (FNV-1a), which cost more than writing a game's journal; the second sums eight bytes at a time.
// A journal an earlier build left is still read, and redone.
constexpr std::string_view kMagicByteSum = "Huddle journal 1\n";
constexpr std::string_view kMagic = "Huddle journal 2\n";
static_assert(kMagic.size() == kMagicByteSum.size());

uint64_t ByteChecksum(std::span<const uint8_t> bytes) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a, 64 bits
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ULL;
  }
  return h;
}

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ULL;

uint64_t Rotate(uint64_t x, int r) {
  return (x << r) | (x >> (64 - r));
}

uint64_t Round(uint64_t lane, uint64_t word) {
  return Rotate(lane + word * kPrime2, 31) * kPrime1;
}

uint64_t Word(const uint8_t* p) {
  uint64_t w = 0;
  for (int i = 0; i < 8; ++i) w |= static_cast<uint64_t>(p[i]) << (8 * i);
  return w;
}

// Four lanes of eight-byte words, then the last bytes one by one; every byte and the length count.
uint64_t WideChecksum(std::span<const uint8_t> bytes) {
  std::array<uint64_t, 4> lanes = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  for (; left >= 32; left -= 32, p += 32)
    for (size_t k = 0; k < lanes.size(); ++k) lanes[k] = Round(lanes[k], Word(p + 8 * k));
  uint64_t h = Rotate(lanes[0], 1) + Rotate(lanes[1], 7) + Rotate(lanes[2], 12) + Rotate(lanes[3], 18);
  for (uint64_t lane : lanes) h = (h ^ Round(0, lane)) * kPrime1 + kPrime3;
  h += bytes.size();
  for (; left >= 8; left -= 8, p += 8) h = Rotate(h ^ Round(0, Word(p)), 27) * kPrime1 + kPrime3;
  for (; left > 0; --left, ++p) h = Rotate(h ^ (*p * kPrime3), 11) * kPrime1;
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime3;
  return h ^ (h >> 32);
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

void ApplyJournaledFileWrite(const FileWrite& write) {
  if (!write.Whole) {
    ApplyFileWrite(write);
    return;
  }
  // O_EXCL: only a file made here is written in place; whatever stands at the name already (a
  // file, a link) is replaced whole.
  int fd;
  do {
    fd = ::open(write.Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno != EEXIST) Fail(write.Path, errno);
    ApplyFileWrite(write);
    return;
  }
  FileHandle file(fd);
  try {
    WriteAt(file, write.Path, 0, write.Bytes);
    if (!file.Close()) Fail(write.Path, errno);
  } catch (...) {
    std::error_code ec;
    fs::remove(write.Path, ec);
    throw;
  }
}

void WriteJournalFile(const fs::path& journal, std::span<const FileWrite> writes) {
  std::vector<std::string> names;
  names.reserve(writes.size());
  size_t length = kMagic.size() + 4 + 8;
  for (const FileWrite& w : writes) {
    // Redone as `folder` / name: every write of a group is to a file directly in the folder.
    names.push_back(w.Path.filename().string());
    if (!PlainName(names.back()))
      throw std::runtime_error("cannot journal " + w.Path.string() + ": not a file name");
    length += 1 + 4 + names.back().size() + 8 + 8 + w.Bytes.size();
  }
  // Sized up front: a game's journal holds some 300 KB (the film and the box file in full).
  std::vector<uint8_t> out;
  out.reserve(length);
  out.insert(out.end(), kMagic.begin(), kMagic.end());
  PutNumber(out, writes.size(), 4);
  for (size_t i = 0; i < writes.size(); ++i) {
    const FileWrite& w = writes[i];
    const std::string& name = names[i];
    out.push_back(w.Whole ? 1 : 0);
    PutNumber(out, name.size(), 4);
    out.insert(out.end(), name.begin(), name.end());
    PutNumber(out, w.Offset, 8);
    PutNumber(out, w.Bytes.size(), 8);
    out.insert(out.end(), w.Bytes.begin(), w.Bytes.end());
  }
  PutNumber(out, WideChecksum(out), 8);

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
  if (bytes.size() < kMagic.size() + 12) return std::nullopt;
  const std::string_view magic(reinterpret_cast<const char*>(bytes.data()), kMagic.size());
  if (magic != kMagic && magic != kMagicByteSum) return std::nullopt;
  const std::span<const uint8_t> body(bytes.data(), bytes.size() - 8);
  Reader sum(std::span<const uint8_t>(bytes).subspan(body.size()));
  uint64_t stored = 0;
  if (!sum.Number(stored, 8) || stored != (magic == kMagic ? WideChecksum(body) : ByteChecksum(body)))
    return std::nullopt;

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
      ApplyJournaledFileWrite(w);
      touched.push_back(w.Path);
    }
    FlushFiles(touched);
  }
  std::error_code ec;
  fs::remove(journal, ec);
  return writes.has_value();
}

}  // namespace huddle
