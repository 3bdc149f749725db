/*
 * Stores short score reports of league games as fixed-length records in one file of the league
 * folder, and reads them back to show how the other games stand. Writer and reader share the
 * record length, the count rule and the numbering of the moments 1 to 3, so a change on one side
 * must be matched on the other. Both leave TickerCount and TickerMoment in Game behind; the writer
 * empties TickerEntries, which the reader fills again.
 */
#include "engine/ticker.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "engine/coin_toss.h"
#include "model/film.h"
#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle {

namespace {

RecordFile TickerFile(const std::filesystem::path& leagueFolder) {
  return RecordFile(leagueFolder, "TICKER", kTickerRecordLength);
}

// The last entry is written short, so a partial record still counts.
int32_t TickerFileCount(const RecordFile& file) {
  return static_cast<int32_t>(std::min<int64_t>(file.Count(kTickerRecordLength, 0.9), kTickerCapacity));
}

// Values outside 1 to 4, 0 included, read as overtime.
const char* QuarterSuffix(int32_t quarter) {
  switch (quarter) {
    case 1:
      return " in the 1st";
    case 2:
      return " in the 2nd";
    case 3:
      return " in the 3rd";
    case 4:
      return " in the 4th";
    default:
      return " in the OT";
  }
}

}  // namespace

void WriteTickerEntry(Game& game, Dice& dice, const std::filesystem::path& leagueFolder, int32_t week,
                      std::string_view visitorCity, std::string_view homeCity) {
  // Returns before anything is touched: outside a league game the list, count and moment in Game
  // keep their old values.
  if (game.LeagueGame != "Y") return;

  RecordFile file = TickerFile(leagueFolder);
  file.Touch();
  game.TickerEntries.clear();
  game.TickerCount = TickerFileCount(file);

  // The upper bounds of the first two moments are drawn anew for every play: the first always,
  // the second whenever the first moment does not apply.
  const int32_t clock = game.QuarterClock;
  int32_t moment = 0;
  // With a roll of 20 the bound is 650, so a clock of 640 is moment 1; with a roll of 5 it is 635,
  // and the same clock goes on to the second draw and ends as moment 0.
  const int32_t firstBound = 630 + RollDice(dice, 45);
  if (clock >= 600 && clock <= firstBound) {
    moment = 1;
  } else {
    const int32_t secondBound = 330 + RollDice(dice, 45);
    if (clock >= 300 && clock <= secondBound) {
      moment = 2;
    } else if (clock >= 0 && clock <= 30) {
      moment = 3;
    }
  }
  game.TickerMoment = moment;
  if (moment == 0) return;

  TickerEntry entry;
  entry.Week = static_cast<uint8_t>(week);
  entry.Moment = static_cast<uint8_t>(moment);
  entry.MomentCopy = static_cast<uint8_t>(moment);
  entry.Quarter = static_cast<uint8_t>(game.Quarter);
  entry.Clock = ClockText(clock);
  entry.ScoreLine =
      fmt::format("{} {} {} {}", RTrim(visitorCity), game.Score[1], RTrim(homeCity), game.Score[2]);
  if (game.ScoringSummaryCount > 0 &&
      static_cast<size_t>(game.ScoringSummaryCount) < game.ScoringSummary.size()) {
    entry.LastScore = game.ScoringSummary[static_cast<size_t>(game.ScoringSummaryCount)];
  }
  entry.VisitorTeam = static_cast<uint8_t>(game.GameTeams[1]);
  entry.HomeTeam = static_cast<uint8_t>(game.GameTeams[2]);
  entry.GameIndex = static_cast<int16_t>(game.ScheduleGameIndex);
  // Record numbers start at 1, so the count plus one appends; once the file is full the last
  // record is overwritten.
  file.Write(std::min(game.TickerCount + 1, kTickerCapacity), entry);
}

std::vector<TickerView> LoadTicker(Game& game, GameHooks& hooks, const std::filesystem::path& leagueFolder,
                                   int32_t week) {
  RecordFile file = TickerFile(leagueFolder);
  file.Touch();
  game.TickerCount = TickerFileCount(file);
  game.TickerEntries.assign(1, TickerEntry{});  // entries from 1
  for (int32_t n = 1; n <= game.TickerCount; ++n) game.TickerEntries.push_back(file.Read<TickerEntry>(n));

  const int32_t clock = game.QuarterClock;
  // Unlike the writer's windows these ranges leave no gap: a clock of 450 looks for the entries of
  // moment 2.
  game.TickerMoment = clock >= 600 ? 1 : clock >= 300 ? 2 : 3;
  game.CurrentWeek = week;

  std::vector<TickerView> shown;
  for (int32_t n = 1; n <= game.TickerCount; ++n) {
    const TickerEntry& e = game.TickerEntries[static_cast<size_t>(n)];
    if (e.Week != game.CurrentWeek || e.Quarter != game.Quarter || e.Moment != game.TickerMoment) continue;
    bool ownGame = false;
    for (int32_t team : {int32_t{e.HomeTeam}, int32_t{e.VisitorTeam}}) {
      if (team == game.GameTeams[1] || team == game.GameTeams[2]) ownGame = true;
    }
    if (ownGame) continue;
    // Compares with the previous record of the file, whether or not that one was shown; the first
    // record has none.
    if (n > 1) {
      // The same game seen twice at one moment, or a moment in which its score did not change.
      const TickerEntry& before = game.TickerEntries[static_cast<size_t>(n - 1)];
      if (e.Moment == before.Moment && (e.LastScore == before.LastScore || e.HomeTeam == before.HomeTeam))
        continue;
    }
    if (e.Clock.starts_with("15:00")) continue;

    TickerView view;
    view.ScoreLabel = std::string(Trim(e.ScoreLine));
    std::string last = FixedText(e.LastScore, 80);
    // Keeps the last 79 characters, which drops the first of 80; a text shorter than 79 would make
    // the subtraction wrap.
    view.LastScoreLabel = last.substr(last.size() - 79);
    view.TimeLabel = e.Clock + QuarterSuffix(e.Quarter);
    hooks.ShowTicker(view);
    shown.push_back(std::move(view));
  }
  return shown;
}

}  // namespace huddle
