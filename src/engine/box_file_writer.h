#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace huddle {

struct Session;

// Writes the box file of a finished league game; the game end calls it with the file's path in
// the league folder. The box-score code supplies the writer the Session points at by default.
class BoxFileWriter {
 public:
  virtual ~BoxFileWriter() = default;
  virtual void WriteBoxFile(Session& session, const std::filesystem::path& file) = 0;
  // The box file's bytes, for a game end that writes them with the game's other files as one unit
  // of work; nothing when this writer writes its file itself (WriteBoxFile is called then).
  virtual std::optional<std::vector<uint8_t>> BoxFileImage(Session& /*session*/) { return std::nullopt; }
};

}  // namespace huddle
