#pragma once

#include <filesystem>

namespace huddle {

struct Session;

// Writes the box file of a finished league game; the game end calls it with the file's path in
// the league folder. The box-score code supplies the writer the Session points at by default.
class BoxFileWriter {
 public:
  virtual ~BoxFileWriter() = default;
  virtual void WriteBoxFile(Session& session, const std::filesystem::path& file) = 0;
};

}  // namespace huddle
