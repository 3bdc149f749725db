#include "league/schedule.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "league/league.h"

namespace huddle {

namespace {

// Record counts of "SKED" round up a last record shorter than its slot.
constexpr double kCountRounding = 0.75;

bool LocationHasCity(std::span<const std::string> cityNames, int location) {
  return location >= 1 && static_cast<size_t>(location) < cityNames.size() &&
         !RTrim(cityNames[static_cast<size_t>(location)]).empty();
}

bool BothLocationsHaveCities(std::span<const std::string> cityNames, const ScheduledGame& g) {
  return LocationHasCity(cityNames, g.SkedHome) && LocationHasCity(cityNames, g.SkedVisitor);
}

// The games as "SKED" stores them: game k in slot k, the last one without the slack of its slot.
std::vector<uint8_t> ScheduleBytes(const std::vector<const ScheduledGame*>& games) {
  if (games.empty()) return {};
  // Sized once, the slack of every slot but the last zero; each game packed in place.
  std::vector<uint8_t> bytes((games.size() - 1) * kScheduleSlotLength + RecordSize<ScheduledGame>(), 0);
  for (size_t k = 0; k < games.size(); ++k) PackRecordAt(*games[k], bytes, k * kScheduleSlotLength);
  return bytes;
}

// Rewrites a file of 15-byte games in the current layout: the games a season can hold, which are
// all a load would read, so that neither the conversion nor the new file grows with the old file's
// size. Returns the number of games the old file held.
int64_t ConvertOldSchedule(const fs::path& path) {
  const int64_t inFile = RecordCount(RegularFileLength(path), kOldScheduleSlotLength, kCountRounding);
  if (inFile <= 0) return 0;
  const int64_t count = std::min<int64_t>(inFile, kMaxScheduledGames);
  auto old = RecordImage::Load(path, kOldScheduleSlotLength, count);
  std::vector<ScheduledGame> games(static_cast<size_t>(count));
  std::vector<const ScheduledGame*> order;
  for (int64_t g = 1; g <= count; ++g) {
    auto o = old.Get<OldScheduledGame>(g);
    auto& s = games[static_cast<size_t>(g - 1)];
    s.SkedVersion = kScheduleVersion;
    s.SkedRushingLeader = s.SkedReceivingLeader = s.SkedPassingLeader = s.SkedHighlight =
        std::string(40, ' ');
    s.SkedWeek = o.SkedWeek;
    s.SkedHome = o.SkedHome;
    s.SkedHomeCoach = o.SkedHomeCoach;
    s.SkedVisitor = o.SkedVisitor;
    s.SkedVisitorCoach = o.SkedVisitorCoach;
    s.SkedScore = o.SkedScore;
    s.SkedStatus = o.SkedStatus;
    order.push_back(&s);
  }
  ReplaceFile(path, ScheduleBytes(order));
  return inFile;
}

}  // namespace

ScheduleLoadResult LoadSchedule(const fs::path& leagueFolder, std::span<const std::string> cityNames,
                                League& league) {
  RecordFile sked(leagueFolder, kScheduleFileName, kScheduleSlotLength);
  sked.Touch();
  int64_t oldGames = 0;
  if (sked.Read<ScheduledGame>(1).SkedVersion != kScheduleVersion) oldGames = ConvertOldSchedule(sked.Path());

  ScheduleLoadResult result;
  result.GamesInFile = RecordCount(sked.Length(), kScheduleSlotLength, kCountRounding);
  auto count = static_cast<int32_t>(std::min<int64_t>(result.GamesInFile, kMaxScheduledGames));
  auto image = RecordImage::Load(sked.Path(), kScheduleSlotLength, count);
  if (oldGames > kMaxScheduledGames) {
    result.Truncated = true;
    result.GamesInFile = oldGames;
    result.Message = "The schedule held " + std::to_string(oldGames) + " games; only the first " +
                     std::to_string(kMaxScheduledGames) + " were kept when it was converted.";
  } else if (result.GamesInFile > kMaxScheduledGames) {
    result.Truncated = true;
    result.Message = "The schedule holds " + std::to_string(result.GamesInFile) + " games; only the first " +
                     std::to_string(kMaxScheduledGames) +
                     " were loaded, and saving the schedule will drop the rest.";
  }

  league.Schedule.assign(kMaxScheduledGames + 1, ScheduledGame{});
  league.ScheduleCount = count;
  for (int32_t g = 1; g <= count; ++g) {
    auto& game = league.Schedule[static_cast<size_t>(g)];
    game = image.Get<ScheduledGame>(g);
    if (!BothLocationsHaveCities(cityNames, game)) game.SkedStatus = "E";
  }
  return result;
}

std::vector<uint8_t> ScheduleFileBytes(std::span<const std::string> cityNames, League& league) {
  int32_t count = std::clamp<int32_t>(league.ScheduleCount, 0,
                                      std::max<int32_t>(0, static_cast<int32_t>(league.Schedule.size()) - 1));
  for (int32_t g = 1; g <= count; ++g) {
    auto& game = league.Schedule[static_cast<size_t>(g)];
    game.SkedVersion = kScheduleVersion;
    if (!BothLocationsHaveCities(cityNames, game)) game.SkedStatus = "E";
  }

  // Week by week, each week's games in schedule order: one pass puts every kept game in its week.
  std::array<std::vector<const ScheduledGame*>, kLastScheduleWeek + 1> weeks;
  for (int32_t g = 1; g <= count; ++g) {
    const auto& game = league.Schedule[static_cast<size_t>(g)];
    const auto status = RTrim(game.SkedStatus);
    if (game.SkedWeek < 1 || game.SkedWeek > kLastScheduleWeek) continue;
    if (status == "P" || status == "U" || status == "N") weeks[game.SkedWeek].push_back(&game);
  }
  std::vector<const ScheduledGame*> order;
  order.reserve(static_cast<size_t>(count));
  for (const auto& week : weeks) order.insert(order.end(), week.begin(), week.end());
  return ScheduleBytes(order);
}

void SaveSchedule(const fs::path& leagueFolder, std::span<const std::string> cityNames, League& league) {
  ReplaceFile(ResolveFile(leagueFolder, kScheduleFileName), ScheduleFileBytes(cityNames, league));
}

}  // namespace huddle
