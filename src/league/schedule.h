#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace huddle {

struct League;

// One game of the season in "SKED" (345 bytes in 350-byte slots).
struct ScheduledGame {
  std::string SkedStatus;     // "U" unplayed, "N" marked to play next, "P" played, "E" erased
  uint8_t SkedWeek = 0;       // 1..30
  uint8_t SkedHome = 0;       // team location 1..192
  std::string SkedHomeCoach;  // "H" human, "C" computer
  uint8_t SkedVisitor = 0;
  std::string SkedVisitorCoach;
  std::string SkedScore;  // visitor's points, "-", home points; blank until played
  int16_t SkedVersion = 0;
  std::string SkedRushingLeader;
  std::string SkedReceivingLeader;
  std::string SkedPassingLeader;
  std::array<uint8_t, 40> Reserved133{};
  std::string SkedHighlight;
  int16_t SkedGameNumber = 0;  // the played game's box file and pair of score records
  std::array<uint8_t, 130> Reserved215{};

  template <class Io>
  void Fields(Io& io) {
    io.Text(SkedStatus, 1);
    io(SkedWeek);
    io(SkedHome);
    io.Text(SkedHomeCoach, 1);
    io(SkedVisitor);
    io.Text(SkedVisitorCoach, 1);
    io.Text(SkedScore, 5);
    io(SkedVersion);
    io.Text(SkedRushingLeader, 40);
    io.Text(SkedReceivingLeader, 40);
    io.Text(SkedPassingLeader, 40);
    io(Reserved133);
    io.Text(SkedHighlight, 40);
    io(SkedGameNumber);
    io(Reserved215);
  }
};

// A game in the 15-byte records of older versions.
struct OldScheduledGame {
  std::string SkedStatus;
  uint8_t SkedWeek = 0;
  uint8_t SkedHome = 0;
  std::string SkedHomeCoach;
  uint8_t SkedVisitor = 0;
  std::string SkedVisitorCoach;
  std::string SkedScore;
  std::array<uint8_t, 4> Reserved11{};

  template <class Io>
  void Fields(Io& io) {
    io.Text(SkedStatus, 1);
    io(SkedWeek);
    io(SkedHome);
    io.Text(SkedHomeCoach, 1);
    io(SkedVisitor);
    io.Text(SkedVisitorCoach, 1);
    io.Text(SkedScore, 5);
    io(Reserved11);
  }
};

inline constexpr const char* kScheduleFileName = "SKED";
inline constexpr size_t kScheduleSlotLength = 350;
inline constexpr size_t kOldScheduleSlotLength = 15;
inline constexpr int16_t kScheduleVersion = 2005;
inline constexpr int32_t kMaxScheduledGames = 4000;
inline constexpr int kLastScheduleWeek = 30;

struct ScheduleLoadResult {
  // The file held more games than a season can: only the first 4000 were loaded, and a save would
  // drop the rest.
  bool Truncated = false;
  int64_t GamesInFile = 0;
  std::string Message;  // for the caller to show when Truncated
};

// Reads "SKED" into `league.Schedule` (1..ScheduleCount), converting a file of the older 15-byte
// layout in place first (its first 4000 games: the result tells of the rest, which the conversion
// drops). Reads no more of the file than 4000 games, whatever its size. A game with a location that has no
// city (cityNames, 1..192) is erased.
ScheduleLoadResult LoadSchedule(const std::filesystem::path& leagueFolder,
                                std::span<const std::string> cityNames, League& league);

// Rewrites "SKED" with the games of weeks 1..30 whose status is "P", "U" or "N", week by week in
// their order within the week. The games in memory keep their order; they get the current version
// and, where a location has no city, the erased status.
// The bytes SaveSchedule writes to "SKED" (with the same marks on the games in `league`).
std::vector<uint8_t> ScheduleFileBytes(std::span<const std::string> cityNames, League& league);
void SaveSchedule(const std::filesystem::path& leagueFolder, std::span<const std::string> cityNames,
                  League& league);

}  // namespace huddle
