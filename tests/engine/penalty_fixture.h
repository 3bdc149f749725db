#pragma once

// A small game for the foul routines: side 1 has the ball in offensive formation 1 and side 2
// defends in defensive formation 1. Offensive slot k holds player k (name "Off<k>"), defensive
// slot k holds player 20 + k (name "Def<k>"); every player is on the side's team, active and
// healthy. Draws are scripted per case.

#include <memory>
#include <string>
#include <vector>

#include "common/dice.h"
#include "engine/penalty_state.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle::test {

// Remembers the penalty windows and answers them as told (empty answer: leaves the decision).
class PenaltyHooks : public QuietHooks {
 public:
  void HideWindowsForPenalty() override { ++hides; }
  void RestorePlayList() override { ++restores; }
  void ShowPenaltyWindow(Game& game) override {
    windows.push_back(game.PenaltyText);
    openDuringWindow = game.RefereeWindowOpen;
    if (!answers.empty()) {
      game.DecisionCode = answers.front();
      answers.erase(answers.begin());
    }
  }
  void RedrawScoreboard() override { ++scoreboards; }

  std::vector<std::string> answers;
  std::vector<std::string> windows;
  int hides = 0;
  int restores = 0;
  int scoreboards = 0;
  int openDuringWindow = -1;
};

inline constexpr int kDefenseBase = 20;

struct PenaltyFixture {
  PenaltyFixture() {
    rules.RulesYear = 2006;
    rules.QuarterMinutes = 15;
    rules.LeagueKind = "P";
    rules.GoalpostLocation = "ENDLINE";
    for (size_t side = 1; side <= 2; ++side) {
      game.GameTeams[side] = static_cast<int32_t>(side) * 10;
      slots.SlotTeams[side].SeasonYear = 2006;
      for (size_t p = 1; p <= 75; ++p) {
        slots.SlotPlayers[side][p].Team = static_cast<uint8_t>(side * 10);
        slots.SlotLastNames[side][p] = "P" + std::to_string(p) + "  ";
      }
      for (size_t slot = 1; slot <= 11; ++slot) {
        for (size_t f = 1; f <= 12; ++f)
          slots.lineups.OffenseLineup[side][f][slot] = static_cast<uint8_t>(slot);
        for (size_t f = 1; f <= 15; ++f)
          slots.lineups.DefenseLineup[side][f][slot] = static_cast<uint8_t>(kDefenseBase + slot);
      }
    }
    for (size_t slot = 1; slot <= 11; ++slot) {
      slots.SlotLastNames[1][slot] = "Off" + std::to_string(slot) + " ";
      slots.SlotLastNames[2][kDefenseBase + slot] = "Def" + std::to_string(slot) + " ";
    }
    for (size_t f = 1; f <= 15; ++f) {
      tables.FormationLinemen[f] = 4;
      tables.FormationLinebackers[f] = 3;
    }
    game.OffenseSide = 1;
    game.DefenseSide = 2;
    game.OffenseFormation = 1;
    game.DefenseFormation = 1;
    game.Down = 1;
    game.YardsToGo = 10;
    game.YardsToGoal = 50;
    game.Quarter = 2;
    game.QuarterClock = 600;
    game.GameClock = 2400;
    game.PlayKind = 1;
    game.PlayCall = "DIVE";
    game.QuickPlayMode = "N";
  }

  PenaltyContext Context() { return PenaltyContext{game, slots, tables, rules, dice, hooks, play}; }

  void Roll(int32_t value, int32_t n) { dice.PushRoll(value, n); }

  Game game;
  std::unique_ptr<TeamSlots> slotsPtr = std::make_unique<TeamSlots>();
  TeamSlots& slots = *slotsPtr;
  Tables tables;
  RulesRecord rules;
  ScriptedDice dice;
  PenaltyHooks hooks;
  PenaltyInputs play;
};

}  // namespace huddle::test
