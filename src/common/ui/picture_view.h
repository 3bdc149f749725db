#pragma once

#include <filesystem>
#include <optional>

class QLabel;

namespace huddle {

// Shows picture `file` (JPEG, BMP, GIF, read with QImageReader) in `label`, scaled down to the
// label's size with its proportions kept. No file, a missing one or one that cannot be read
// leaves the label empty, without a message. True when the picture is shown.
bool ShowPicture(QLabel* label, const std::optional<std::filesystem::path>& file);

}  // namespace huddle
