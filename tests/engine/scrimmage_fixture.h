#pragma once

// A scrimmage play on the snap fixture's two sides, with probes for the driver and its settlement:
// hooks that count what was drawn, refreshed, shown and sent; a narrator that records the result
// as the play is shown (the per-play reset clears it afterwards); a replay ruling that records
// when it was asked; and dice that draw seeded values until the clock has run and scripted ones
// after it (the clock's own draws are many; the challenge's come after them).

#include <memory>
#include <string>
#include <vector>

#include "common/dice.h"
#include "common/session.h"
#include "engine/play_narrator.h"
#include "engine/play_settlement.h"
#include "model/game.h"
#include "snap_fixture.h"

namespace huddle::test {

// Seeded draws until `armed`, then the script (running out is a test failure).
class ArmedDice final : public Dice {
 public:
  explicit ArmedDice(uint64_t seed) : Dice(Scripted{}), random(seed) {}
  double ScriptedUniform() override {
    if (!armed || (thenRandom && script.Remaining() == 0)) return random.Uniform();
    return script.Uniform();
  }
  void ScriptedReseed(uint64_t) override {}

  bool armed = false;
  bool thenRandom = false;  // seeded draws again once the script is used up
  ScriptedDice script;
  RandomDice random;
};

class PlayHooks : public SnapHooks {
 public:
  // The clock writes its label at the end of its run (outside quick play).
  void SetClockLabel(const std::string& text) override {
    RecordingHooks::SetClockLabel(text);
    ++clockRuns;
    if (armOnClock != nullptr) armOnClock->armed = true;
  }
  // The clock-management window marks the play as shown it.
  void ShowClockManagement(Game& game, bool) override {
    ++clockWindows;
    if (clockWindowMarks) game.ClockWindowShown = 1;
  }
  void ShowReplayChallenge(Session& session) override {
    ++challengeWindows;
    boothAtWindow = session.game.BoothReview;
    if (windowAnswer == 1 && session.challengeRuling != nullptr)
      session.challengeRuling->ChallengeWin(session);
    if (windowAnswer == 2 && session.challengeRuling != nullptr)
      session.challengeRuling->ChallengeLose(session);
  }
  void SendStatUpdate(const Game&) override { ++statUpdates; }
  void HideOpeningPicture() override { ++openingHides; }
  void RefreshFieldPicture() override { ++fieldRefreshes; }
  void RefreshPicture1() override { ++picture1Refreshes; }
  void RedrawDefense() override { ++defenseRedraws; }
  void RepaintGameWindow() override { ++repaints; }

  // Every drawing of the field or the window.
  int Drawings() const {
    return offenseRedraws + defenseRedraws + fieldRefreshes + picture1Refreshes + repaints +
           scoreboardRedraws;
  }

  ArmedDice* armOnClock = nullptr;
  bool clockWindowMarks = false;
  int windowAnswer = 0;  // 0 leaves the ruling, 1 wins, 2 loses
  int clockRuns = 0, clockWindows = 0, challengeWindows = 0, statUpdates = 0, openingHides = 0;
  int fieldRefreshes = 0, picture1Refreshes = 0, defenseRedraws = 0, repaints = 0;
  std::string boothAtWindow;
};

class RecordingRuling final : public ChallengeRuling {
 public:
  void ChallengeWin(Session& session) override {
    ++wins;
    Record(session);
    session.game.ChallengeResult = "WON";
  }
  void ChallengeLose(Session& session) override {
    ++losses;
    Record(session);
    session.game.ChallengeResult = "LOST";
  }
  int wins = 0, losses = 0;
  int downAtRuling = 0;
  int clockRunsAtRuling = -1;
  PlayHooks* hooks = nullptr;

 private:
  void Record(Session& session) {
    downAtRuling = session.game.Down;
    if (hooks != nullptr) clockRunsAtRuling = hooks->clockRuns;
  }
};

// The stand-in narration, counting its calls and keeping the result as it is shown.
class RecordingNarrator final : public PlayNarrator {
 public:
  void BuildPlayDescription(Session& s) override {
    ++built;
    inner.BuildPlayDescription(s);
  }
  void ColorCommentary(Session& s) override {
    ++commentaries;
    inner.ColorCommentary(s);
  }
  void ShowPlayByPlay(Session& s) override {
    ++shown;
    const Game& g = s.game;
    yardsGained = g.YardsGained;
    passResult = g.PassResult;
    touchdown = g.Touchdown;
    safety = g.Safety;
    fumble = g.FumbleOutcome;
    flag = g.PenaltyOnPlay;
    playKind = g.PlayKind;
    ballCarrier = g.BallCarrier;
    passer = g.Passer;
    playDefender = g.PlayDefender;
    inner.ShowPlayByPlay(s);
  }
  StandInNarrator inner;
  int built = 0, commentaries = 0, shown = 0;
  int yardsGained = 0, playKind = 0, ballCarrier = 0, passer = 0, playDefender = 0;
  std::string passResult, touchdown, safety, fumble, flag;
};

struct PlayFixture : SnapFixture {
  PlayFixture() {
    session->hooks = &playHooks;
    session->narrator = &narrator;
    ruling.hooks = &playHooks;
    game().BallCarrier = 1;  // the first back carries the fixture's dive
    Tables& tables = session->tables;
    for (int year : {2006, 2007}) {
      for (int league : {1, 2}) {
        tables.EraGamesPerTeam(league, year) = 16;
        tables.EraRushAverage(league, year) = 4.2;
        tables.EraRushAttempts(league, year) = 450;
        tables.EraCompletionPct(league, year) = 60;
        tables.EraInterceptionPct(league, year) = 3;
        tables.EraYardsPerCompletion(league, year) = 11.5;
        tables.EraPassAttempts(league, year) = 520;
        tables.EraSackRate(league, year) = 6;
        tables.EraCatchBenchmark(league, year) = 50;
        tables.EraPlaysPerGame(league, year) = 63;
      }
    }
    RulesRecord& r = rules();
    r.SeasonGames = 16;
    r.SeasonUsageLevels = {0, 2, 5, 8};
    session->league.RulesText.RulesTextYear = 2006;
    const char* offence[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    const char* defence[] = {"", "DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    TeamSlots& t = slots();
    for (size_t side = 1; side <= 2; ++side) {
      t.UsageScale[side] = 1;
      for (size_t p = 1; p <= 75; ++p) {
        t.SlotShortNames[side][p] = "S" + std::to_string(p);
        t.SlotPlayers[side][p].League = 1;
        t.SlotPlayers[side][p].Durability = 4;
        t.SlotStats[kRealStats][side][p].BaseYear = 156;
      }
      // Offensive players 1..11 and defenders 21..31 of both sides, each in his slot.
      for (size_t slot = 1; slot <= 11; ++slot) {
        PlayerRecord& o = t.SlotPlayers[side][slot];
        o.OffensePosition = offence[slot];
        o.BaseRunBlock = o.BasePassBlock = 3;
        PlayerRatings& oRatings = t.SlotRatings[side][slot];
        oRatings.RunBlock = oRatings.PassBlock = oRatings.Receiving = 3;
        for (size_t f = 1; f <= 12; ++f) oRatings.OffenseSlots[f] = static_cast<uint8_t>(slot);
        StatLine& oReal = t.SlotStats[kRealStats][side][slot];
        oReal.Games = 16;
        if (slot <= 2) {
          oReal.RushAttempts = 220;
          oReal.RushYards = 900;
          oReal.RushLong = 45;
          oReal.Fumbles = 2;
          oReal.Receptions = 25;
          oReal.ReceivingYards = 200;
          oReal.ReceivingLong = 30;
        } else if (slot <= 5) {
          oReal.Receptions = 60;
          oReal.ReceivingYards = 750;
          oReal.ReceivingLong = 50;
          oReal.ReceivingTouchdowns = 5;
          oReal.Fumbles = 1;
        } else if (slot == 6) {
          oReal.PassAttempts = 480;
          oReal.Completions = 290;
          oReal.PassYards = 3300;
          oReal.PassTouchdowns = 22;
          oReal.PassInterceptions = 12;
          oReal.PassLong = 70;
          oReal.TimesSacked = 30;
          oReal.RushAttempts = 30;
          oReal.RushYards = 90;
          oReal.RushLong = 15;
          oReal.Fumbles = 5;
        }
        const size_t d = test::kSnapDefenseBase + slot;
        PlayerRecord& def = t.SlotPlayers[side][d];
        def.DefensePosition = defence[slot];
        def.BaseRunDefense = def.BasePassDefense = def.BasePassRush = 3;
        PlayerRatings& dRatings = t.SlotRatings[side][d];
        dRatings.RunDefense = dRatings.PassRush = dRatings.PassDefense = dRatings.TotalDefense = 3;
        for (size_t f = 1; f <= 15; ++f) dRatings.DefenseSlots[f] = static_cast<uint8_t>(slot);
        StatLine& dReal = t.SlotStats[kRealStats][side][d];
        dReal.Games = 16;
        dReal.Tackles = 60;
        dReal.Sacks = slot <= 4 ? 6 : 1;
        dReal.Interceptions = slot >= 8 ? 3 : 1;
        dReal.InterceptionYards = static_cast<int16_t>(dReal.Interceptions * 12);
        dReal.InterceptionLong = 30;
        dReal.PassesDefended = slot >= 8 ? 12 : 2;
      }
    }
  }

  // Seeded draws from the start; the script takes over once the clock has run.
  ScriptedDice& ArmAfterClock(uint64_t seed = 7) {
    auto armed = std::make_unique<ArmedDice>(seed);
    armedDice = armed.get();
    dice = &armed->script;
    session->dice = std::move(armed);
    playHooks.armOnClock = armedDice;
    return *dice;
  }
  void Seeded(uint64_t seed) { session->dice = std::make_unique<RandomDice>(seed); }

  PlayHooks playHooks;
  RecordingNarrator narrator;
  RecordingRuling ruling;
  ArmedDice* armedDice = nullptr;
};

}  // namespace huddle::test
