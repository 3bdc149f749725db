#pragma once

#include <array>
#include <cstdint>

#include "engine/game_start.h"
#include "engine/play_defender.h"
#include "engine/play_stats.h"
#include "engine/presnap.h"

namespace huddle {

class FillCodesMemo;
class GameHooks;

// Calibration counters of the play engine for the league statistics check. They cover every real
// play resolved since the program started: the session owns them, no game resets them, and
// estimates never count into them.
struct EngineTallies {
  // Defined in engine_tallies.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a EngineTallies.
  EngineTallies();
  ~EngineTallies();
  EngineTallies(const EngineTallies&);
  EngineTallies(EngineTallies&&) noexcept;
  EngineTallies& operator=(const EngineTallies&);
  EngineTallies& operator=(EngineTallies&&) noexcept;

  // Touchdowns by length: 1 under 10 yards, 2 under 20, 3 20 or more (a short one counts in 1
  // and 2 for passes).
  std::array<int32_t, 4> RushTouchdownTally{};
  std::array<int32_t, 4> PassTouchdownTally{};
  // Runs and passes called on fourth down.
  int32_t FourthDownPassTally = 0;
  int32_t FourthDownRunTally = 0;
  int32_t ChallengeTally = 0;
  // In-play injuries, the games out they cost, and those that end a player's game.
  int32_t InjuryTally = 0;
  int32_t GameEndingInjuryTally = 0;
  int32_t InjuryGamesOutTally = 0;
  // The on-field unit points summed over runs (run defence and blocking) and over passes and
  // sacks (coverage, rush and blocking).
  double RunPointsTally = 0;
  double PassPointsTally = 0;
  double SackPointsTally = 0;
  double RunBlockPointsTally = 0;
  double PassBlockPointsTally = 0;
  int32_t RunLossTally = 0;
  int32_t Run10PlusTally = 0;
  int32_t Run30PlusTally = 0;
  int32_t Run50PlusTally = 0;
  int32_t Reception50PlusTally = 0;
  int32_t DumpOffTally = 0;
  // By the depth of the call at the snap and of the final call (1 screen, 2 short, 3 medium,
  // 4 long, 5 bomb).
  std::array<int32_t, 6> DepthPlaysTally{};
  std::array<int32_t, 6> DepthAttemptsTally{};
  std::array<int32_t, 6> DepthCompletionsTally{};
  std::array<int32_t, 6> DepthYardsTally{};
  std::array<int32_t, 6> DepthInterceptionsTally{};
  std::array<int32_t, 6> FinalDepthPlaysTally{};
  std::array<int32_t, 6> FinalDepthAttemptsTally{};
  std::array<int32_t, 6> FinalDepthCompletionsTally{};
  std::array<int32_t, 6> FinalDepthYardsTally{};
  std::array<int32_t, 6> FinalDepthInterceptionsTally{};
  // Passes by situation: 1 first down, 2 second, 3 third and short, 4 third and long, 5 fourth;
  // in the goal zone: 1 inside the 10, 2 inside the 20.
  std::array<int32_t, 6> PassDownAttemptsTally{};
  std::array<int32_t, 6> PassDownCompletionsTally{};
  std::array<int32_t, 3> PassGoalZoneAttemptsTally{};
  std::array<int32_t, 3> PassGoalZoneCompletionsTally{};
  // Runs by situation: 1 first down, 2 second, 3..5 third by distance, 6 fourth; goal zone as
  // for passes.
  std::array<int32_t, 7> RushDownAttemptsTally{};
  std::array<int32_t, 7> RushDownYardsTally{};
  std::array<int32_t, 3> RushGoalZoneAttemptsTally{};
  std::array<int32_t, 3> RushGoalZoneYardsTally{};
  // Runs and passes against each defensive call, and keyed plays.
  int32_t RunVsBasicTally = 0;
  int32_t RunVsRunTally = 0;
  int32_t RunVsPassTally = 0;
  int32_t RunVsPreventTally = 0;
  int32_t RunVsGoallineTally = 0;
  int32_t RunKeyedTally = 0;
  int32_t RunKeyedCorrectTally = 0;
  double KeyDeductionTally = 0;
  int32_t PassVsBasicTally = 0;
  int32_t PassVsRunTally = 0;
  int32_t PassVsPassTally = 0;
  int32_t PassVsPreventTally = 0;
  int32_t PassVsGoallineTally = 0;
  int32_t PassKeyedTally = 0;
  // Plays against a tight and against a loose defensive depth.
  int32_t ShortDepthTally = 0;
  int32_t DeepDepthTally = 0;

  // Not a tally: the game start's roster sums for the league corrections, which outlive a game
  // as the tallies do (worked out again for a roster whose file changed).
  EraSampleCache EraSamples;
  // Nor this: the defence's era averages of the last snaps, taken again while what they came from
  // stands (see DefenseEraMemo).
  DefenseEraMemo DefenseEra;
  // Nor this: the play defender's figures of the defenders, taken again while their lines stand
  // (see PlayDefenderMemo).
  PlayDefenderMemo PlayDefenders;
  // Nor this: the coverage match-ups of the last quick-play snaps, taken again while what they
  // came from stands (see CoverageMemo).
  CoverageMemo Coverage;
  // Nor this: what the sums of a snap read of the tables' slot codes, read again after a game
  // start (see SlotWantsMemo).
  SlotWantsMemo SlotWants;
  // Nor this: the players' fits and real-life marks the sums read, read once a quiet run (see
  // PlayerFitsMemo).
  PlayerFitsMemo PlayerFits;
  // Nor this: the sums of the rows whose players all fit and are unhurt, kept for one quiet run
  // (see WholeSumsMemo).
  WholeSumsMemo WholeSums;
  // Nor this: the formation rows whose players the statistics already marked as playing this
  // game, kept for one quiet run (see OnFieldMarksMemo).
  OnFieldMarksMemo OnFieldMarks;
  // Nor this: the slots of a defending row the pass result's sack tests reach, kept for one quiet
  // run (see SackReachMemo).
  SackReachMemo SackReach;

  // Nor these: the between-play driver's runs so far, and the one under way while the driver runs
  // a game on the session's quiet hooks (0 otherwise). In such a run nothing but the game itself
  // changes the teams or the tables until it returns (its hooks say nothing can, and stay in
  // place), so a snap memo that found its record standing earlier in the run need only follow the
  // game's own changes.
  uint64_t QuietRuns = 0;
  uint64_t QuietRun = 0;
  const GameHooks* QuietRunHooks = nullptr;  // the hooks the run began with
  // The run's kept fill codes (the driver's FillCodesMemo), so that a refill the play makes (an
  // injury, a fight) classifies the players no more than the coach's refills do; null outside a run.
  FillCodesMemo* QuietRunCodes = nullptr;

  // The quiet run a step on these hooks belongs to: none (0) once other hooks than those the run
  // began with are in place.
  uint64_t QuietRunFor(const GameHooks* hooks) const { return hooks == QuietRunHooks ? QuietRun : 0; }
};

}  // namespace huddle
