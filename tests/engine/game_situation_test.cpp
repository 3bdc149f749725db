/*
 * Checks the steps that carry a game from one play to the next: downs, change of possession,
 * period ends, game start, coin toss and schedule week. Each test fills its own session through
 * TwoTeams, sets the few fields that matter, makes the call and reads the counters or messages
 * back. Where chance is involved, scripted dice fix the outcome.
 */
#include "engine/game_situation.h"

#include <gtest/gtest.h>

#include "common/session.h"

namespace huddle {
namespace {

// The session entries take the teams, plans and rules from the slots and the league, and book
// what the play earned in the teams' game counters and the players' game lines.
void TwoTeams(Session& s) {
  s.league.LeagueRules = NewRulesRecord(2006);
  // The names are padded to 15 characters; the coin toss message must show them without the
  // blanks.
  s.slots.SlotTeams[1].City = "Chicago        ";
  s.slots.SlotTeams[2].City = "Dallas         ";
  s.slots.SlotGamePlans[1].BaseOffenseFormation = 6;
  s.slots.SlotGamePlans[2].BaseDefenseFormation = 3;
  s.game.QuickPlayMode = "Y";
}

// A gain of 4 on fourth and 1 counts as a rushing first down and a fourth down made. The runner's
// season line stays at 0 during the game.
TEST(GameSituation, FirstDownsAreBookedForTheTeamAndTheRunner) {
  Session s;
  TwoTeams(s);
  Game& g = s.game;
  g.Down = 4;
  g.YardsToGo = 1;
  g.YardsToGoal = 40;
  g.PlayKind = 1;
  g.BallCarrier = 30;
  g.YardsGained = 4;
  UpdateDownAndDistance(s);
  EXPECT_EQ(s.slots.SlotTeamMisc[1].TeamRushFirstDowns[kGameElement], 1);
  EXPECT_EQ(s.slots.SlotTeamMisc[1].FourthDownsMade[kGameElement], 1);
  EXPECT_EQ(s.slots.SlotStats[kGameStats][1][30].RushFirstDowns, 1);
  EXPECT_EQ(s.slots.SlotStats[kSeasonStats][1][30].RushFirstDowns, 0);
}

// Side 2 fails on fourth down, so side 1 takes over with its own offense formation, 6, against
// side 2's defense formation, 3.
TEST(GameSituation, TurnoverOnDownsTakesTheGamePlanFormations) {
  Session s;
  TwoTeams(s);
  s.game.OffenseSide = 2;
  s.game.DefenseSide = 1;
  s.game.Down = 4;
  s.game.YardsToGo = 5;
  s.game.YardsToGoal = 50;
  UpdateDownAndDistance(s);
  EXPECT_EQ(s.game.OffenseSide, 1);
  EXPECT_EQ(s.game.OffenseFormation, 6);
  EXPECT_EQ(s.game.DefenseFormation, 3);
}

// The clock goes back from 105 to 120 seconds, and those 15 seconds come off the possession time:
// 600 - 15 = 585.
TEST(GameSituation, WarningTimeComesOffThePossessionClock) {
  Session s;
  TwoTeams(s);
  s.game.Quarter = 2;
  s.game.QuarterClock = 105;
  s.game.ClockStops = "Y";
  s.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] = 600;
  s.dice = std::make_unique<ScriptedDice>(std::initializer_list<double>{0.1, 0.1});
  CheckPeriodEnd(s);
  EXPECT_EQ(s.game.QuarterClock, 120);
  EXPECT_DOUBLE_EQ(s.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement], 585);
}

// Only the game element is cleared; the season's 40 stays.
TEST(GameSituation, InitializeGameClearsThisGamesCounters) {
  Session s;
  TwoTeams(s);
  s.slots.SlotTeamMisc[2].TeamPassFirstDowns = {0, 40, 3};
  s.slots.SlotTeamMisc[2].SpareDefenseCalls = {0, 9, 2};
  s.game.GameOffenseScoutCount[2] = 12;
  InitializeGame(s, 5);
  EXPECT_EQ(s.slots.SlotTeamMisc[2].TeamPassFirstDowns[kGameElement], 0);
  EXPECT_EQ(s.slots.SlotTeamMisc[2].TeamPassFirstDowns[kSeasonElement], 40);
  EXPECT_EQ(s.slots.SlotTeamMisc[2].SpareDefenseCalls[kGameElement], 0);
  EXPECT_EQ(s.game.GameOffenseScoutCount[2], 0);
}

TEST(GameSituation, CoinTossAnnouncementNamesTheSlotCity) {
  struct Messages : QuietHooks {
    std::string last;
    void ShowGameMessage(const std::string& text) override { last = text; }
  };
  Session s;
  TwoTeams(s);
  Messages hooks;
  s.hooks = &hooks;
  s.game.SideController = {"", "C", "H"};
  s.dice = std::make_unique<ScriptedDice>(std::initializer_list<double>{0.2});
  TossCoin(s);
  ShowCoinTossResult(s);
  EXPECT_EQ(hooks.last, "Chicago has won the toss and will receive.");
}

TEST(GameSituation, ScheduledWeekComesFromTheSchedule) {
  Session s;
  TwoTeams(s);
  EXPECT_EQ(ScheduledWeek(s), 0);
  s.league.Schedule[9].SkedWeek = 7;
  s.game.ScheduleGameIndex = 9;
  EXPECT_EQ(ScheduledWeek(s), 7);
}

}  // namespace
}  // namespace huddle
