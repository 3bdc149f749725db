#pragma once

#include <string>
#include <vector>

namespace huddle {

// The main window's cached news panel lines (line i at [i - 1]; a line may be empty). The counts
// are the sizes.
struct NewsPanels {
  std::vector<std::string> NewsStandingsLines;
  std::vector<std::string> NewsLeaderLines;
};

}  // namespace huddle
