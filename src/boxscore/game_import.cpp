#include "boxscore/game_import.h"

#include <stdexcept>
#include <string>

#include "common/fixed_text.h"
#include "engine/game_end.h"

namespace huddle {

ExchangeLayout ExchangeLayoutOfSize(uint64_t bytes) {
  if (bytes < 60000) return ExchangeLayout::Invalid;
  if (bytes < 70000) return ExchangeLayout::Old;
  return ExchangeLayout::Current;
}

bool ImportableGame(const Game& game, const League& league) {
  const int visitor = game.GameTeams[1];
  const int home = game.GameTeams[2];
  const auto known = [&league](int team) {
    return team >= 1 && team <= kTeamLocations && !league.CityNames[static_cast<size_t>(team)].empty();
  };
  if (!known(visitor) || !known(home) || visitor == home) return false;
  if (game.LeagueGame == "Y") {
    const int entry = game.ScheduleGameIndex;
    if (entry < 0 || entry > league.ScheduleCount) return false;
    if (entry > 0) {
      if (static_cast<size_t>(entry) >= league.Schedule.size()) return false;
      const ScheduledGame& scheduled = league.Schedule[static_cast<size_t>(entry)];
      if (scheduled.SkedVisitor != visitor || scheduled.SkedHome != home) return false;
    }
  }
  if (game.PlayoffGame == "Y" && (game.PlayoffGameNumber < 1 || game.PlayoffGameNumber > 15)) return false;
  return true;
}

void EnterImportedScheduleResult(League& league, const Game& game, const TeamSlots& slots,
                                 int32_t gameNumber) {
  const int e = game.ScheduleGameIndex;
  if (e < 1 || e > league.ScheduleCount || static_cast<size_t>(e) >= league.Schedule.size())
    throw std::out_of_range("schedule entry " + std::to_string(e) + " does not exist");
  ScheduledGame& entry = league.Schedule[static_cast<size_t>(e)];
  entry.SkedStatus = "P";
  entry.SkedScore = FixedText(std::to_string(game.Score[1]) + "-" + std::to_string(game.Score[2]), 5);
  entry.SkedVersion = kImportedScheduleVersion;
  entry.SkedGameNumber = static_cast<int16_t>(gameNumber);
  const GameLeaders leaders = FindGameLeaders(game, slots, LeaderNames::Short);
  if (!leaders.Rushing.empty()) entry.SkedRushingLeader = leaders.Rushing;
  if (!leaders.Receiving.empty()) entry.SkedReceivingLeader = leaders.Receiving;
  if (!leaders.Passing.empty()) entry.SkedPassingLeader = leaders.Passing;
  if (!leaders.Note.empty()) entry.SkedHighlight = leaders.Note;
}

}  // namespace huddle
