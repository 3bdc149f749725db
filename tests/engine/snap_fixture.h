#pragma once

// A session at the snap of a scrimmage play: side 1 ("AAA", "Visitor City") has the ball in
// offensive formation 1 against side 2 ("BBB", "Home City") in defensive formation 1. Offensive
// slot k of every formation holds player k ("Off<k>"), defensive slot k holds player 20 + k
// ("Def<k>"). Draws are scripted; hooks record what the play showed.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/recording_hooks.h"
#include "league/vocabulary.h"

namespace huddle::test {

inline constexpr int kSnapDefenseBase = 20;

class SnapHooks : public RecordingHooks {
 public:
  void HideInjuryPicture() override { ++injuryPictureHides; }
  void HideMessagePicture() override { ++messagePictureHides; }
  void PauseWithHourglass(int milliseconds) override { pauses.push_back(milliseconds); }
  void SaveGameCheckpoint() override { ++checkpoints; }
  void RedrawOffense() override { ++offenseRedraws; }

  int injuryPictureHides = 0;
  int messagePictureHides = 0;
  int checkpoints = 0;
  int offenseRedraws = 0;
  std::vector<int> pauses;
};

// Scripted draws first, then seeded ones: for a routine whose later draws (a search, the foul
// procedures) are too many to script.
class ScriptThenRandomDice final : public Dice {
 public:
  ScriptThenRandomDice() : Dice(Scripted{}) {}
  double ScriptedUniform() override {
    if (script.Remaining() > 0) return script.Uniform();
    return random.Uniform();
  }
  void ScriptedReseed(uint64_t) override {}

  ScriptedDice script;
  RandomDice random{11};
};

struct SnapFixture {
  SnapFixture() : session(std::make_unique<Session>()) {
    auto scripted = std::make_unique<ScriptedDice>();
    dice = scripted.get();
    session->dice = std::move(scripted);
    session->hooks = &hooks;
    BuildVocabulary(session->tables);

    RulesRecord& rules = session->league.LeagueRules;
    rules.QuarterMinutes = 15;
    rules.LeagueKind = "P";
    rules.RulesYear = 2006;
    const char* abbreviations[] = {"", "AAA", "BBB"};
    const char* cities[] = {"", "Visitor City", "Home City"};
    for (size_t side = 1; side <= 2; ++side) {
      game().GameTeams[side] = static_cast<int32_t>(side) * 10;
      TeamRecord& team = session->slots.SlotTeams[side];
      team.City = FixedText(cities[side], 15);
      team.Abbreviation = abbreviations[side];
      team.TeamKind = "P";
      team.SeasonYear = 2006;
      session->slots.RealSeasonGames[side] = 16;
      for (size_t p = 1; p <= 75; ++p) {
        session->slots.SlotPlayers[side][p].Team = static_cast<uint8_t>(side * 10);
        session->slots.SlotLastNames[side][p] = "P" + std::to_string(p) + "  ";
      }
      for (size_t slot = 1; slot <= 11; ++slot) {
        for (size_t f = 1; f <= 12; ++f)
          session->slots.lineups.OffenseLineup[side][f][slot] = static_cast<uint8_t>(slot);
        for (size_t f = 1; f <= 15; ++f) {
          session->slots.lineups.DefenseLineup[side][f][slot] = static_cast<uint8_t>(kSnapDefenseBase + slot);
        }
      }
    }
    for (size_t slot = 1; slot <= 11; ++slot) {
      session->slots.SlotLastNames[1][slot] = "Off" + std::to_string(slot) + " ";
      session->slots.SlotLastNames[2][kSnapDefenseBase + slot] = "Def" + std::to_string(slot) + " ";
    }

    Game& g = game();
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.Quarter = 1;
    g.QuarterClock = 600;
    g.GameClock = 900;
    g.Down = 1;
    g.YardsToGo = 10;
    g.YardsToGoal = 60;
    g.PlayPhase = "DEFENSE";
    g.PlayCall = "DIVE";
    g.PlayKind = 1;
    g.TimeoutsLeft = {0, 3, 3};
  }

  // Replaces the scripted dice with one that goes on with seeded draws after its script.
  ScriptedDice& ScriptThenRandom() {
    auto mixed = std::make_unique<ScriptThenRandomDice>();
    dice = &mixed->script;
    session->dice = std::move(mixed);
    return *dice;
  }

  Game& game() { return session->game; }
  TeamSlots& slots() { return session->slots; }
  RulesRecord& rules() { return session->league.LeagueRules; }
  StatLine& Real(int side, int player) {
    return session->slots.SlotStats[kRealStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
  }

  // Scripts RollDice draws as (value, n) pairs.
  void Rolls(std::initializer_list<std::pair<int32_t, int32_t>> rolls) {
    for (const auto& [value, n] : rolls) dice->PushRoll(value, n);
  }
  void Roll(int32_t value, int32_t n) { dice->PushRoll(value, n); }

  std::unique_ptr<Session> session;
  ScriptedDice* dice = nullptr;
  SnapHooks hooks;
};

}  // namespace huddle::test
