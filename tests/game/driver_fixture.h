#pragma once

// The between-play driver on the coach-call fixture's two small sides, with hooks that count what
// the driver shows and an engine of stand-in plays: each play takes 40 seconds, scrimmage plays
// gain a few yards and score now and then, kicks hand the ball over, tries add a point, and the
// game ends after the fourth quarter.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "coach/coach_call_fixture.h"
#include "engine/play_state.h"
#include "game/between_play.h"

namespace huddle::test {

class DriverHooks : public QuietHooks {
 public:
  void StartPlayClock() override {
    ++dispatches;
    if (game != nullptr) callAtDispatch = game->PlayCall;
  }
  void OpenCallBox(const Game& game) override {
    ++boxes;
    boxPhase = game.PlayPhase;
  }
  void ShowQuarterbackPhoto(const std::optional<std::filesystem::path>& p) override {
    ++photoCalls;
    photo = p;
  }
  void HideGameWindow() override { ++windowHides; }
  void ShowPaceLabel(const std::string& caption, uint32_t color) override {
    pace = caption;
    paceColor = color;
  }
  void SetCallControls(const CallControls& c) override { controls = c; }
  bool CallCovered() override { return covered; }
  void HideCallFrames() override { ++frameHides; }
  void ShowCallCover(const std::string& caption) override { cover = caption; }
  void SendDefenseCall(Game& game) override {
    ++defenseSends;
    game.PlayPhase.clear();
  }
  void SendSpecialTeamsCall(Game& game) override {
    ++specialSends;
    game.PlayPhase.clear();
  }
  void FocusCallList() override { ++focuses; }

  int dispatches = 0, boxes = 0, photoCalls = 0, windowHides = 0, frameHides = 0, defenseSends = 0,
      specialSends = 0, focuses = 0;
  bool covered = false;
  std::string boxPhase, pace, cover;
  const Game* game = nullptr;  // when set, its PlayCall as the driver starts a call
  std::string callAtDispatch;
  uint32_t paceColor = 1;
  CallControls controls;
  std::optional<std::filesystem::path> photo;
};

struct DriverGame : CallGame {
  DriverHooks hooks;
  PlayEngine engine;
  int scrimmages = 0, kickoffs = 0, punts = 0, fieldGoals = 0, tries = 0, finishes = 0;
  int maxPlays = 2000;  // a stand-in game that runs away fails instead of hanging

  explicit DriverGame(uint64_t seed = 3) {
    session->dice = std::make_unique<RandomDice>(seed);
    session->hooks = &hooks;
    hooks.game = &g;
    session->setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
    session->league.LeagueRules.QuarterMinutes = 15;
    session->league.LeagueRules.KickoffLine = 35;
    session->league.LeagueRules.TwoPointConversions = 1;
    g.QuickPlayMode = "N";
    g.QuarterClock = 900;
    g.PlayPhase = "KICKOFF";
    g.OffenseSide = 2;
    g.DefenseSide = 1;
    g.SideController = {"", "C", "C"};
    engine.RunScrimmagePlay = [this](Session&) { Scrimmage(); };
    engine.RunKickoffPlay = [this](Session&) {
      ++kickoffs;
      Play();
      g.PlayPhase = "OFFENSE";
      g.Down = 1;
      g.YardsToGo = 10;
      g.YardsToGoal = 75;
    };
    engine.RunPuntPlay = [this](Session&) {
      ++punts;
      Play();
      Turnover(60);
    };
    engine.RunFieldGoalPlay = [this](Session&) {
      ++fieldGoals;
      Play();
      g.Score[static_cast<size_t>(g.OffenseSide)] += 3;
      Scored();
    };
    engine.RunTryPlay = [this](Session&) {
      ++tries;
      g.Score[static_cast<size_t>(g.OffenseSide)] += g.TryCall == "TRYTWO" ? 2 : 1;
      Scored();
      g.TryCall.clear();
    };
    engine.FinishGame = [this](Session&) {
      ++finishes;
      g.GameDoneProcessed = "Y";
    };
  }

  void Humans(const char* visitor, const char* home) { g.SideController = {"", visitor, home}; }
  // The game waits for `phase` with side 1 on offence.
  void Waits(const char* phase) {
    g.PlayPhase = phase;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
  }

  // Every stand-in play: the clock runs, periods end, and the game ends after the fourth.
  void Play() {
    if (++plays > maxPlays) throw std::runtime_error("the stand-in game does not end");
    if (g.DriverRunning != "Y") outsideLoop = true;
    g.QuarterClock -= 40;
    if (g.QuarterClock > 0) return;
    if (g.Quarter >= 4) {
      g.GameOver = "Y";
      g.QuarterClock = 0;
      return;
    }
    ++g.Quarter;
    g.QuarterClock = 900;
  }
  void Turnover(int yardsToGoal) {
    std::swap(g.OffenseSide, g.DefenseSide);
    g.PlayPhase = "OFFENSE";
    g.Down = 1;
    g.YardsToGo = 10;
    g.YardsToGoal = yardsToGoal;
  }
  // The scoring side kicks off.
  void Scored() {
    std::swap(g.OffenseSide, g.DefenseSide);
    g.PlayPhase = "KICKOFF";
  }
  void Scrimmage() {
    ++scrimmages;
    Play();
    const int gain = session->dice->RollDice(12) - 2;
    g.YardsToGoal = std::min(99, g.YardsToGoal - gain);
    if (g.YardsToGoal <= 0) {
      g.Score[static_cast<size_t>(g.OffenseSide)] += 6;
      g.PlayPhase = "EXTRAPOINT";
    } else if (gain >= g.YardsToGo) {
      g.Down = 1;
      g.YardsToGo = std::min(10, g.YardsToGoal);
      g.PlayPhase = "OFFENSE";
    } else if (g.Down == 4) {
      Turnover(100 - g.YardsToGoal);
    } else {
      ++g.Down;
      g.YardsToGo -= gain;
      g.PlayPhase = "OFFENSE";
    }
    ResetPlayState(g);
  }

  int plays = 0;
  bool outsideLoop = false;  // a play ran while the driver was not running
};

}  // namespace huddle::test
