#pragma once

#include <array>
#include <cstdint>

namespace huddle {

// The divisions and teams that league-wide reports cover (1 chosen, 0 not). The leaders add the
// divisions of their choice and derive the teams from them; the flags outlive the leaders window.
struct ReportScope {
  std::array<uint8_t, 19> Divisions{};      // 1..18
  std::array<uint8_t, 193> TeamSelected{};  // locations 1..192
};

}  // namespace huddle
