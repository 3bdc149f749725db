#pragma once

// For the calibration tests: a small season made from a league — its first four teams only, and
// two games, each between two of them.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/league_list.h"
#include "league/schedule.h"

namespace huddle::test {

inline void MakeCalibrationSeason(const std::filesystem::path& league, const std::vector<int>& teams,
                                  const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  fs::copy(league, folder, fs::copy_options::recursive);
  League season;
  LoadCityNames(folder, season);
  for (size_t k = 4; k < teams.size(); ++k) season.CityNames[static_cast<size_t>(teams[k])].clear();
  SaveCityNames(folder, season);
  LoadSchedule(folder, std::span<const std::string>(season.CityNames), season);
  season.ScheduleCount = 2;
  for (int g = 1; g <= 2; ++g) {
    ScheduledGame& game = season.Schedule[static_cast<size_t>(g)];
    game.SkedStatus = "U";
    game.SkedWeek = static_cast<uint8_t>(g);
    game.SkedVisitor = static_cast<uint8_t>(teams[static_cast<size_t>(2 * g - 2)]);
    game.SkedHome = static_cast<uint8_t>(teams[static_cast<size_t>(2 * g - 1)]);
  }
  SaveSchedule(folder, std::span<const std::string>(season.CityNames), season);
}

}  // namespace huddle::test
