#pragma once
// Zip archives on libzip: writing one from files on disk and extracting one into a folder. Archives
// come from outside (packages, seasons mailed by other players), so an extraction checks every entry
// name before it writes anything.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace huddle {

// An extraction refuses (Unsafe, before writing anything) an archive of more entries than this, or
// whose entries declare more bytes in all: far above any package or season (a season is a few
// thousand files of some hundred megabytes), far below what fills a disk or takes hours.
inline constexpr uint64_t kMostZipEntries = 20000;
inline constexpr uint64_t kMostZipBytes = uint64_t{1} << 30;

enum class ZipStatus {
  Ok,
  Unreadable,   // missing, not a zip archive, or damaged so its directory cannot be read
  Unsafe,       // an entry could write outside the target folder, or the archive is too big (nothing
                // was written)
  EntryFailed,  // an entry could not be read (damaged, encrypted) or written
  WriteFailed,  // the archive could not be written
};

struct ZipResult {
  ZipStatus status = ZipStatus::Ok;
  std::string detail;  // what failed, for a log or a test; empty when Ok
  bool Ok() const { return status == ZipStatus::Ok; }
};

// One file to put into an archive: the file on disk and its entry name in the archive.
struct ZipMember {
  std::filesystem::path source;
  std::string entryName;
};

// Writes `archive` holding exactly `members`, replacing an archive of that name, so every run starts
// empty. A later member of an entry name already added replaces the earlier. The new archive is
// written beside the old one and renamed over it, so a failure (a missing member, a read-only folder,
// a full disk) leaves the old archive as it was and returns WriteFailed. No members is WriteFailed
// too: an empty archive is not a file libzip writes.
ZipResult CreateZipArchive(const std::filesystem::path& archive, const std::vector<ZipMember>& members);

// The entry names of an archive in its order (empty when it cannot be read).
std::vector<std::string> ZipEntryNames(const std::filesystem::path& archive);

// Whether an entry name stays inside the folder it is extracted into: a relative path of '/' or '\\'
// separated parts, none of them "..", not starting with a separator or a drive ("C:"), no control
// characters, not empty.
bool IsSafeEntryName(std::string_view name);

// Extracts every entry of `archive` into `target` (made when missing), folders included; a file of
// the same name is replaced (a link in its place is replaced, never written through). Every entry is
// checked first: an unsafe name, a link entry, any other entry that is not a file or a folder, more
// than kMostZipEntries entries or more than kMostZipBytes declared in all refuse the whole archive
// (Unsafe) before anything is written. A folder on the way that is a link (or a file) is refused when
// it is met (EntryFailed). An entry that inflates past the size it declares is stopped there and
// removed (EntryFailed). Entries extracted before an entry that fails stay. Files are written in
// place, not each through a temporary, and flushed to disk once at the end.
ZipResult ExtractZipArchive(const std::filesystem::path& archive, const std::filesystem::path& target);

// "The archive <name> contains unsafe file names!", the text and title of a refused archive.
std::string UnsafeArchiveMessage(std::string_view archiveName);

}  // namespace huddle
