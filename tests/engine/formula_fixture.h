#pragma once

// A small game for the play formulas: two teams of the 2006 season with every player in league 1
// and every era value of the kicking game equal for both sides, so that re-centring changes
// nothing unless a test moves a value. Draws are scripted.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "common/dice.h"
#include "engine/era_centring.h"
#include "league/league.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle::test {

inline constexpr double kKickReturnEra = 22;
inline constexpr double kPuntReturnEra = 9;
inline constexpr double kPuntEra = 42;
inline constexpr double kFieldGoalEra = 0.8;

// One scripted draw: with n > 0 the RollDice(n) result `value`, with n = 0 the uniform real `value`.
struct Draw {
  double value;
  int32_t n = 0;
};

struct FormulaFixture {
  Game game;
  EngineTallies tallies;
  TeamSlots slots;
  Tables tables;
  League league;
  RulesRecord& rules = league.LeagueRules;
  ScriptedDice dice;

  FormulaFixture() {
    for (int year : {2006, 2007}) {
      for (int league : {1, 2}) {
        tables.EraKickReturnAverage(league, year) = kKickReturnEra;
        tables.EraPuntReturnAverage(league, year) = kPuntReturnEra;
        tables.EraPuntAverage(league, year) = kPuntEra;
        tables.EraFieldGoalRate(league, year) = kFieldGoalEra;
      }
    }
    game.DefenseEraKickReturnAverage = kKickReturnEra;
    game.DefenseEraPuntReturnAverage = kPuntReturnEra;
    game.DefenseEraPuntAverage = kPuntEra;
    game.DefenseEraFieldGoalRate = kFieldGoalEra;
    game.OffenseSide = 1;
    game.DefenseSide = 2;
    game.Quarter = 1;
    game.QuarterClock = 600;
    game.TossWinner = 1;
    game.CoverageType = "";
    rules.SeasonUsageLevels = {0, 2, 5, 8};
    rules.SeasonGames = 16;
    rules.GoalpostLocation = "ENDLINE";
    rules.LeagueKind = "P";
    league.RulesText.RulesTextYear = 2006;
    for (int side : {1, 2}) {
      slots.SlotTeams[side].SeasonYear = 2006;
      slots.SlotTeams[side].TeamKind = "P";
      slots.SlotTeams[side].City = side == 1 ? "Alpha" : "Beta";
      slots.UsageScale[side] = 1;
      slots.RealSeasonGames[side] = 16;
      for (int p = 0; p <= kRosterPlayers + 1; ++p) {
        slots.SlotPlayers[side][p].League = 1;
        slots.SlotStats[kRealStats][side][p].BaseYear = 156;
      }
    }
  }

  FormulaContext Context() { return FormulaContext(game, slots, tables, league, dice, &tallies); }

  PlayerRecord& Player(int side, int p) { return slots.SlotPlayers[side][p]; }
  StatLine& Real(int side, int p) { return slots.SlotStats[kRealStats][side][p]; }
  StatLine& Season(int side, int p) { return slots.SlotStats[kSeasonStats][side][p]; }
  StatLine& ThisGame(int side, int p) { return slots.SlotStats[kGameStats][side][p]; }

  void Script(std::initializer_list<Draw> draws) { Script(std::vector<Draw>(draws)); }
  void Script(const std::vector<Draw>& draws) {
    for (const Draw& d : draws) {
      if (d.n > 0) {
        dice.PushRoll(static_cast<int32_t>(d.value), d.n);
      } else {
        dice.Push(d.value);
      }
    }
  }
};

inline std::unique_ptr<FormulaFixture> MakeFixture() {
  return std::make_unique<FormulaFixture>();
}

}  // namespace huddle::test
