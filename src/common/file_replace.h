#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string_view>

namespace huddle {

// Rewrites a whole file safely: the new contents go to a new temporary file "<name>.tmp<digits>"
// in the same folder, are flushed to disk, and only then renamed over the old file, whose folder is
// flushed in turn; so a crash or a power loss leaves the old file or the new one, never a mix or an
// empty file. A temporary that an earlier, killed save of the same file left behind is removed
// first. An exception from `write`, or a failed write, leaves the old file as it was (and no
// temporary behind); I/O failures throw std::runtime_error "cannot write <file>: ...". Whatever
// stood at the target (a link included) is replaced itself; a link's target is never written.
void ReplaceFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
void ReplaceFile(const std::filesystem::path& target, std::span<const uint8_t> bytes);
void ReplaceFile(const std::filesystem::path& target, std::string_view text);

// The temporary file of a save of `target` with this number.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& target, uint32_t number);
// Whether `candidate` is named as a temporary of a save of `target`.
bool IsTemporaryOf(const std::filesystem::path& target, const std::filesystem::path& candidate);
// Flushes a folder's own entries (the names a rename changed) to disk; a file system that cannot
// flush a folder is left as it is.
void FlushFolder(const std::filesystem::path& folder);

// Removes the temporaries that killed saves of `target` left in its folder.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace huddle
