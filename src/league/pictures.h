#pragma once

// Pictures named in league data (player photos, team logos) as the windows show them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace huddle {

// The picture a stored name (a fixed text, padded with spaces) names in `folder`, when it is worth
// showing. Only names ending in ".BMP", ".GIF", ".JPG" or "JPEG" (any case) are pictures; a blank
// name or one that could leave the folder names none. The file is measured without being opened
// or created: a regular file shorter than `deleteBelow` bytes is a damaged picture and is deleted;
// one longer than `showAbove` bytes is returned; anything else (missing, a link, a folder, a size
// in between, a failing file operation) gives nothing. Photos use 20 and 50, team logos 50 and 50.
std::optional<std::filesystem::path> ChoosePicture(const std::filesystem::path& folder,
                                                   std::string_view storedName, uintmax_t deleteBelow,
                                                   uintmax_t showAbove);

}  // namespace huddle
