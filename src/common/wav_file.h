#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace huddle {

// The playing time of a RIFF WAVE sound in seconds: its "data" chunk's length over the byte rate
// of its "fmt " chunk. Nothing for a text that is not such a sound (no RIFF/WAVE heading, a
// missing chunk, a byte rate of 0); a data chunk longer than the text counts only what is there.
std::optional<double> WavSeconds(std::string_view bytes);

// The same for a file (at most its first 64 MiB are read); nothing for a missing file, a link, a
// folder or a file that cannot be read.
std::optional<double> WavFileSeconds(const std::filesystem::path& file);

}  // namespace huddle
