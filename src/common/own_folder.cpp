/*
 * Sorts what stands at the path by kind and lets only a missing entry, which it creates, or a real
 * folder through; the rest throws.
 */
#include "common/own_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "common/regular_file.h"

namespace huddle {

void MakeOwnFolder(const std::filesystem::path& folder) {
  std::error_code error;
  switch (EntryKindOf(folder)) {
    case EntryKind::kMissing:
      std::filesystem::create_directory(folder, error);
      if (error) throw std::runtime_error(folder.string() + ": " + error.message());
      return;
    case EntryKind::kLink:
      throw std::runtime_error(folder.string() + ": a link, not a folder");
    case EntryKind::kRegular:
      throw std::runtime_error(folder.string() + ": a file, not a folder");
    case EntryKind::kOther:
      // This kind is wider than folders, so the type is asked again, of the entry itself and not
      // through a link.
      if (std::filesystem::is_directory(std::filesystem::symlink_status(folder, error))) return;
      throw std::runtime_error(folder.string() + ": not a folder");
  }
}

}  // namespace huddle
