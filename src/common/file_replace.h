#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace huddle {

// Rewrites a whole file safely: the new contents go to a new temporary file "<name>.tmp<digits>"
// in the same folder, are flushed to disk, and only then renamed over the old file, whose folder is
// flushed in turn; so a crash or a power loss leaves the old file or the new one, never a mix or an
// empty file. An exception from `write`, or a failed write, leaves the old file as it was (and no
// temporary behind); I/O failures throw std::runtime_error "cannot write <file>: ...". Whatever
// stood at the target (a link included) is replaced itself; a link's target is never written.
//
// Several processes may save one file at once (two windows, or two computers on one network
// league): each writer holds an exclusive lock on its temporary until the rename, and takes a
// temporary number no live writer holds. The numbers are few (kTemporarySlots), so a save looks at
// a handful of names and never lists the folder; a temporary whose lock can be taken was left by a
// killed save and is removed when a save meets it.
void ReplaceFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
void ReplaceFile(const std::filesystem::path& target, std::span<const uint8_t> bytes);
void ReplaceFile(const std::filesystem::path& target, std::string_view text);

// Replaces a file as ReplaceFile does, without flushing the file or its folder: for a group of
// files that the caller flushes together afterwards (FlushFiles), with a journal that can redo the
// group should the program die first.
void ReplaceFileUnflushed(const std::filesystem::path& target, std::span<const uint8_t> bytes);

// Flushes the files (and the folders that hold them) to disk, each once: the writes of all of them
// are started first and then waited for, so a group costs one round of waiting, not one per file.
// A file's bytes and what reading them back needs (length, blocks) are flushed, not its times. A
// file that no longer exists is passed over.
void FlushFiles(const std::vector<std::filesystem::path>& files);

// The numbers a save of one file picks its temporary from.
inline constexpr uint32_t kTemporarySlots = 16;

// The temporary file of a save of `target` with this number.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& target, uint32_t number);
// Whether `candidate` is named as a temporary of a save of `target`.
bool IsTemporaryOf(const std::filesystem::path& target, const std::filesystem::path& candidate);
// Flushes a folder's own entries (the names a rename changed) to disk; a file system that cannot
// flush a folder is left as it is.
void FlushFolder(const std::filesystem::path& folder);

// Removes the temporaries that killed saves of `target` left in its folder: every file named as
// one of its temporaries whose writer is gone (its lock can be taken); a live save's temporary
// stays. This lists the folder: a save never calls it, a start-up clean-up may.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace huddle
