#pragma once

// The computer coach's view of the game situation: the selectors of the game-plan cells, its own
// late-game clock figures, the offence's situation override and the lineup flags. Every computer
// call starts from it, and the lineup autofill reads it during a game.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/short_text.h"
#include "model/lineups.h"

namespace huddle {

class Dice;
struct Game;
struct RulesRecord;
struct TeamSlots;
enum class SkillSlot : uint8_t;  // offense_coach.h
enum class BlitzRole : uint8_t;  // defense_coach.h

// What the calls make of the tables' formation slots, kept for one quiet run of the between-play
// driver (CoachContext::quietRun): in such a run nothing but the game changes the tables, so a
// formation's slots are classified once a run instead of on every call. An entry stands only for
// the run it names; 0 names none.
struct FormationSlotKinds {
  struct Offense {
    uint64_t quietRun = 0;
    std::array<SkillSlot, kQuarterbackSlot + 1> kinds{};  // slots 1..6 (SkillSlotOfStored)
  };
  struct Defense {
    uint64_t quietRun = 0;
    std::array<BlitzRole, kFormationSlots + 1> roles{};  // slots 1..11 (BlitzRoleOfStored)
  };
  std::array<Offense, kOffenseFormations + 1> offense{};
  std::array<Defense, kDefenseFormations + 1> defense{};
};

struct CoachSituation {
  // The coach's clock: seconds left in the period in the fourth quarter and overtime, 901 before,
  // so that no late-game rule fires there. Not the engine's game clock.
  int32_t GameClock = 901;
  int32_t FirstHalfSecondsLeft = 901;  // seconds left in the second quarter, else 901

  // Game-plan cell selectors. A situation outside their bands keeps the previous value.
  int32_t PlanDown = 0;
  int32_t PlanToGo = 0;       // 1 for 0-1 yards, 2 for 2-4, 3 for 5-8, 4 for 9-11, 5 for 12 or more
  int32_t PlanFieldZone = 0;  // 1 from 30 yards out, 2 in between, 3 inside 10
  int32_t PlanTime = 0;       // 0..7, by quarter and clock
  int32_t PlanScore = 0;      // 0 tied, 1..5 trailing, 6..10 leading by growing margins

  // "", "MUST-PASS", "MUST-RUN", "RUN+", "PASS+" or "PASS++".
  ShortText SituationOverride;
  ShortText GameDecided = "N";   // "Y": the autofill rests first-choice players
  ShortText StartersOnly = "N";  // "Y": the autofill keeps the starters in

  // Not the situation: the calls' kept reading of the tables (see FormationSlotKinds).
  FormationSlotKinds slotKinds;
};

// Recomputes the coach situation for the side on offence. `scoreMargin` is the offence's points
// minus the defence's as the previous play left it; `gameInProgress` is "Y" during a game. The
// late-game bounds are drawn in the order RollDice 180, 180, 60, 90, 5, 30, 5, 30, 10 and then 2
// for an old-time team's pass override, each only when its value can change the outcome (see
// common/settled_tests.h): before the fourth quarter nothing is drawn.
void SetCoachSituation(const Game& game, int32_t scoreMargin, std::string_view gameInProgress,
                       const RulesRecord& rules, const TeamSlots& slots, Dice& dice,
                       CoachSituation& situation);

}  // namespace huddle
