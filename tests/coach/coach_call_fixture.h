#pragma once

// A game between two small teams for the computer coach's call tests: side 1 has the ball on
// offence, formation 1 of both sides is filled, and the game flow is "not in a game" unless a
// test says so (so the lineup flags stay quiet and nobody is rested).

#include <cstdint>
#include <memory>
#include <string>

#include "coach/coach_context.h"
#include "coach/coach_situation.h"
#include "common/dice.h"
#include "common/session.h"
#include "league/vocabulary.h"

namespace huddle::test {

struct CallGame {
  std::unique_ptr<Session> session = std::make_unique<Session>();
  AutofillState flow;  // the option of the coach's lineup refills
  Game& g = session->game;
  TeamSlots& slots = session->slots;

  explicit CallGame(int seasonYear = 2000) {
    BuildVocabulary(session->tables);
    for (int side = 1; side <= 2; ++side) {
      slots.SlotTeams[side].SeasonYear = static_cast<int16_t>(seasonYear);
      g.GameTeams[side] = side;
      g.TimeoutsLeft[side] = 3;
    }
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.Quarter = 1;
    g.QuarterClock = 600;
    g.Down = 1;
    g.YardsToGo = 10;
    g.YardsToGoal = 70;
    g.DrivePlays = 3;
    g.QuickPlayMode = "Y";
    session->league.LeagueRules.GoalpostLocation = "ENDLINE";
    session->league.LeagueRules.LeagueKind = "P";
    // Players 1..11 of each side stand in slots 1..11 of every formation.
    for (int side = 1; side <= 2; ++side) {
      for (int p = 1; p <= 11; ++p) {
        slots.SlotPlayers[side][p].Team = static_cast<uint8_t>(side);
        slots.SlotPlayers[side][p].RunnerUsage = 3;
        slots.SlotPlayers[side][p].ReceiverUsage = 3;
        for (int f = 1; f <= 12; ++f) slots.lineups.OffenseLineup[side][f][p] = static_cast<uint8_t>(p);
        for (int f = 1; f <= 15; ++f) slots.lineups.DefenseLineup[side][f][p] = static_cast<uint8_t>(p);
      }
    }
  }

  // What a call may change: the game, the teams in their slots, the coach's view of the game and
  // the refill option (the tables and the league reach the coach read-only). A test that tries one
  // situation under many seeds keeps it once and puts it back before each seed: a new session per
  // seed is several megabytes of fresh memory, which the sanitizer build makes slow to hand out.
  struct Start {
    Game game;
    TeamSlots slots;
    CoachSituation situation;
    AutofillState flow;
  };
  Start Keep() const { return {g, slots, session->coachSituation, flow}; }
  void Restore(const Start& start) {
    g = start.game;
    slots = start.slots;
    session->coachSituation = start.situation;
    flow = start.flow;
  }

  // Down and distance, the ball's place and the game clock.
  void Situation(int down, int toGo, int toGoal, int quarter, int clock) {
    g.Down = down;
    g.YardsToGo = toGo;
    g.YardsToGoal = toGoal;
    g.Quarter = quarter;
    g.QuarterClock = clock;
  }
  void Score(int offense, int defense) {
    g.Score[1] = offense;
    g.Score[2] = defense;
    g.ScoreMargin = offense - defense;
  }
  // The offence's place kicker: player 12 with a real season of `made` of `attempts`.
  void Kicker(int made, int attempts, int longest) {
    slots.lineups.FieldGoalKicker[1] = 12;
    StatLine& line = slots.SlotStats[kRealStats][1][12];
    line.FieldGoalsMade = static_cast<uint8_t>(made);
    line.FieldGoalAttempts = static_cast<uint8_t>(attempts);
    line.FieldGoalLong = static_cast<uint8_t>(longest);
  }
  StatLine& Real(int side, int p) { return slots.SlotStats[kRealStats][side][p]; }
  GamePlan& Plan(int side) { return slots.SlotGamePlans[side]; }

  CoachContext Context(Dice& dice) {
    return {g,   slots, session->tables, session->league, session->coachSituation, dice, session->quietHooks,
            flow};
  }
};

// Seeded draws, counted.
class CountingDice final : public Dice {
 public:
  explicit CountingDice(uint64_t seed) : Dice(Scripted{}), random_(seed) {}
  int64_t Draws() const { return draws_; }

 private:
  double ScriptedUniform() override {
    ++draws_;
    return random_.Uniform();
  }
  RandomDice random_;
  int64_t draws_ = 0;
};

}  // namespace huddle::test
