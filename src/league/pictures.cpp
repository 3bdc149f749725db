/*
 * Decides whether a stored picture name leads to a file worth showing, narrowing step by step from
 * the name's ending to the file's kind and then its size.
 */
#include "league/pictures.h"

#include <string>
#include <system_error>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"

namespace huddle {
namespace {

bool IsPictureName(std::string_view name) {
  // A shorter name would make size() - 4 wrap around to a huge offset.
  if (name.size() < 4) return false;
  std::string ending(name.substr(name.size() - 4));
  for (char& c : ending) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return ending == ".BMP" || ending == ".GIF" || ending == ".JPG" || ending == "JPEG";
}

}  // namespace

std::optional<std::filesystem::path> ChoosePicture(const std::filesystem::path& folder,
                                                   std::string_view storedName, uintmax_t deleteBelow,
                                                   uintmax_t showAbove) {
  if (!IsPictureName(Trim(storedName))) return std::nullopt;
  const auto path = StoredFileInFolder(folder, storedName);
  // Tested before the size, so that only a regular file can reach the removal below.
  if (!path || EntryKindOf(*path) != EntryKind::kRegular) return std::nullopt;
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(*path, ec);
  if (ec) return std::nullopt;
  // With limits 20 and 50, a file of 19 bytes is deleted, one of 20 to 50 stays but is not shown,
  // and one of 51 is returned.
  if (size < deleteBelow) {
    std::filesystem::remove(*path, ec);
    return std::nullopt;
  }
  if (size > showAbove) return path;
  return std::nullopt;
}

}  // namespace huddle
