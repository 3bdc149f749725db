/*
 * Checks the steps that take a finished game into a league: choosing a file layout by size,
 * deciding whether the game fits the league, and writing its result into the playoff bracket or
 * the schedule. The tests fill the records in memory and read no file. Team and score arrays hold
 * the visitor at index 1 and the home team at index 2, with index 0 as filler. Both functions that
 * enter a result throw std::out_of_range for a number past their table.
 */
#include "boxscore/game_import.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/game_end.h"

namespace huddle {
namespace {

// The sizes come in pairs around a limit: 59999 is refused and 60000 is Old, 69999 is still Old
// and 70000 is Current.
TEST(ExchangeLayoutOfSize, RoutesBySize) {
  EXPECT_EQ(ExchangeLayoutOfSize(0), ExchangeLayout::Invalid);
  EXPECT_EQ(ExchangeLayoutOfSize(59999), ExchangeLayout::Invalid);
  EXPECT_EQ(ExchangeLayoutOfSize(60000), ExchangeLayout::Old);
  EXPECT_EQ(ExchangeLayoutOfSize(69999), ExchangeLayout::Old);
  EXPECT_EQ(ExchangeLayoutOfSize(70000), ExchangeLayout::Current);
  EXPECT_EQ(ExchangeLayoutOfSize(81000), ExchangeLayout::Current);
}

struct ImportCase {
  const char* name;
  // Applied to a game and league that would pass, so a row states just what differs from an
  // importable state.
  std::function<void(Game&, League&)> change;
  bool importable;
};

TEST(ImportableGame, RefusesTeamsEntriesAndBracketGamesTheLeagueDoesNotHave) {
  const ImportCase cases[] = {
      {"the game as read", [](Game&, League&) {}, true},
      {"visitor 0", [](Game& g, League&) { g.GameTeams[1] = 0; }, false},
      {"home 193", [](Game& g, League&) { g.GameTeams[2] = 193; }, false},
      {"a team without a city", [](Game& g, League&) { g.GameTeams[1] = 5; }, false},
      {"the same team twice", [](Game& g, League&) { g.GameTeams[2] = 3; }, false},
      {"schedule entry 0", [](Game& g, League&) { g.ScheduleGameIndex = 0; }, true},
      {"entry past the schedule", [](Game& g, League&) { g.ScheduleGameIndex = 3; }, false},
      {"a negative entry", [](Game& g, League&) { g.ScheduleGameIndex = -1; }, false},
      {"an entry of other teams", [](Game&, League& l) { l.Schedule[2].SkedHome = 9; }, false},
      {"an exhibition ignores the entry",
       [](Game& g, League&) {
         // Entry 99 lies far past the count of 2, yet the game passes, because a game outside the
         // league is not matched against the schedule.
         g.LeagueGame = "N";
         g.ScheduleGameIndex = 99;
       },
       true},
      {"playoff game 15", [](Game& g, League&) { g.PlayoffGame = "Y", g.PlayoffGameNumber = 15; }, true},
      {"playoff game 16", [](Game& g, League&) { g.PlayoffGame = "Y", g.PlayoffGameNumber = 16; }, false},
      {"playoff game 0", [](Game& g, League&) { g.PlayoffGame = "Y", g.PlayoffGameNumber = 0; }, false},
  };
  // Game and league are built anew for each row; otherwise one row's change would carry over into
  // the next.
  for (const auto& c : cases) {
    Game game;
    League league;
    // Just cities 3 and 7 get a name, so team 5 has a valid number and is still refused.
    league.CityNames[3] = "Abcville";
    league.CityNames[7] = "Defton";
    // Entry 2 is the last one, which makes 3 the first index past the schedule.
    league.ScheduleCount = 2;
    league.Schedule[2].SkedVisitor = 3;
    league.Schedule[2].SkedHome = 7;
    game.GameTeams = {0, 3, 7};
    game.LeagueGame = "Y";
    game.ScheduleGameIndex = 2;
    c.change(game, league);
    EXPECT_EQ(ImportableGame(game, league), c.importable) << c.name;
  }
}

TEST(EnterPlayoffResult, ATieAdvancesTheVisitorAndTheBracketStopsAtFifteen) {
  PlayoffRecord bracket;
  // Games 3 and 4 both feed game 10: the winner of 3 becomes its home team, the winner of 4 its
  // visitor. At 17-17 the visitor, team 11, goes on.
  EnterPlayoffResult(bracket, 3, {0, 11, 22}, {0, 17, 17});
  EXPECT_EQ(bracket.PlayoffWinner[3], 11);
  EXPECT_EQ(bracket.PlayoffVisitorScore[3], 17);
  EXPECT_EQ(bracket.PlayoffHomeScore[3], 17);
  EXPECT_EQ(bracket.PlayoffHome[10], 11);

  EnterPlayoffResult(bracket, 4, {0, 33, 44}, {0, 10, 20});
  EXPECT_EQ(bracket.PlayoffWinner[4], 44);
  EXPECT_EQ(bracket.PlayoffVisitor[10], 44);

  // Compared after the throw to show that a refused game number leaves the winners untouched.
  const PlayoffRecord before = bracket;
  EXPECT_THROW(EnterPlayoffResult(bracket, 16, {0, 1, 2}, {0, 3, 0}), std::out_of_range);
  EXPECT_EQ(bracket.PlayoffWinner, before.PlayoffWinner);
  EnterPlayoffResult(bracket, 15, {0, 1, 2}, {0, 3, 0});
  EXPECT_EQ(bracket.PlayoffWinner[15], 1);
}

TEST(EnterImportedScheduleResult, MarksTheEntryPlayedWithShortNamedLeaders) {
  Game game;
  TeamSlots slots;
  League league;
  league.ScheduleCount = 4;
  game.GameTeams = {0, 3, 7};
  game.Score = {0, 24, 17};
  game.ScheduleGameIndex = 4;
  // Returns a reference to the player's one-game line inside slots, so the figures assigned
  // afterwards are what the call under test reads.
  const auto player = [&](int side, int p, int team, const char* name) -> StatLine& {
    slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(p)].Team = static_cast<uint8_t>(team);
    slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(p)].ShortName = name;
    return slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(p)];
  };
  StatLine& runner = player(1, 2, 3, " Runner   ");
  runner.RushAttempts = 20, runner.RushYards = 95, runner.RushTouchdowns = 1;
  // Equal yards do not displace the leader: Runner on side 1 keeps the place with 95.
  StatLine& tied = player(2, 1, 7, "Later");
  tied.RushAttempts = 9, tied.RushYards = 95;
  StatLine& passer = player(2, 5, 7, "Passer");
  passer.PassAttempts = 30, passer.Completions = 20, passer.PassYards = 250, passer.PassTouchdowns = 2,
  passer.PassInterceptions = 1;
  // His 300 yards would lead the receiving, but team 9 is not side 1's team 3. No receiving leader
  // is found, and the text preset in the entry survives.
  StatLine& moved = player(1, 6, 9, "Moved");  // no longer on the game's team
  moved.ReceivingYards = 300, moved.Receptions = 12;
  StatLine& tackler = player(1, 7, 3, "Tackler");
  tackler.Tackles = 12;
  league.Schedule[4].SkedReceivingLeader = "kept";
  league.Schedule[4].Reserved133.fill('x');

  EnterImportedScheduleResult(league, game, slots, 31);
  const ScheduledGame& entry = league.Schedule[4];
  EXPECT_EQ(entry.SkedStatus, "P");
  EXPECT_EQ(entry.SkedScore, "24-17");
  EXPECT_EQ(entry.SkedVersion, 2005);
  EXPECT_EQ(entry.SkedGameNumber, 31);
  // Attempts, yards and touchdowns follow the name, which loses the blanks stored around it.
  EXPECT_EQ(entry.SkedRushingLeader, "Runner 20-95 1 Td");
  EXPECT_EQ(entry.SkedReceivingLeader, "kept");
  EXPECT_EQ(entry.SkedPassingLeader, "Passer 30-20-250 2 Td 1 Int");
  EXPECT_EQ(entry.SkedHighlight, "Tackler 12 tackles");
  EXPECT_EQ(entry.Reserved133[0], 'x');

  game.ScheduleGameIndex = 5;
  EXPECT_THROW(EnterImportedScheduleResult(league, game, slots, 32), std::out_of_range);
}

}  // namespace
}  // namespace huddle
