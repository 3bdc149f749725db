#pragma once

// A group of file writes in one folder made as one unit of work: either every write of the group
// reaches the files or, after a crash, the group is finished from its journal. The journal holds
// every write in full and is flushed to disk before the first write is made; the writes are then
// made without flushing each file, flushed together, and the journal removed. A journal found
// later (the program died on the way) is redone whole; its writes only put given bytes at given
// places, so redoing writes already made changes nothing. A journal cut short (the program died
// while writing it) is removed: none of its writes had been made.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace huddle {

// One write of a group.
struct FileWrite {
  std::filesystem::path Path;  // a file directly in the group's folder
  bool Whole = true;           // the file replaced whole; else Bytes put at Offset (the file made when missing)
  uint64_t Offset = 0;
  std::vector<uint8_t> Bytes;
};

// A write of the whole file, and a write of `bytes` at `offset`.
FileWrite WholeFileWrite(std::filesystem::path path, std::vector<uint8_t> bytes);
FileWrite FileWriteAt(std::filesystem::path path, uint64_t offset, std::vector<uint8_t> bytes);

// Makes one write without flushing it; throws std::runtime_error "cannot write <file>: ...".
void ApplyFileWrite(const FileWrite& write);

// Makes one write of a group whose journal is on disk, without flushing it: as ApplyFileWrite,
// except that a whole file that does not exist yet is made and written where it stands, without a
// temporary and a rename (a death on the way leaves the journal to redo it). A failed write takes
// the half-made file away again.
void ApplyJournaledFileWrite(const FileWrite& write);

// Writes the journal of `writes` and flushes it to disk. Every write is to a file directly in one
// folder, the folder that FinishJournal is given.
void WriteJournalFile(const std::filesystem::path& journal, std::span<const FileWrite> writes);

// The writes a journal holds, in order; nothing when it is missing, cut short, damaged, or names
// anything but a file directly in `folder`.
std::optional<std::vector<FileWrite>> ReadJournalFile(const std::filesystem::path& journal,
                                                      const std::filesystem::path& folder);

// Finishes the group a crash interrupted: redoes every write of the journal, flushes the files
// and removes the journal. Returns whether there was a group to finish; a journal that is cut
// short or damaged is removed and counts as none. Throws when a write cannot be made (the journal
// then stays for the next try).
bool FinishJournal(const std::filesystem::path& journal, const std::filesystem::path& folder);

}  // namespace huddle
