#pragma once

// The computer coach's defensive call: the formation, a guess of run or pass made into a call
// ("BASIC", "KEY", "DOUBLE", "RUN", "PASS", "PREVENT", "GOALLINE"), then the keyed runner, man or
// zone coverage with doubled receivers, coverage depth, pass spread, line slant, a timeout, the
// blitzers and the defensive style. Draws follow the rules in order, as on offence.

#include <array>
#include <cstdint>
#include <string_view>

#include "coach/coach_context.h"
#include "model/player_records.h"

namespace huddle {

// The call's weights before the draw, which the blitz chance reads again.
struct DefenseGuess {
  int32_t Basic = 0;
  int32_t Run = 0;
};

// The whole defensive call of the computer-coached side without the ball. Writes
// DefenseFormation, DefenseCall, ScoreMargin (the defence's lead), FieldRedrawNeeded and what
// CoachDefenseDetails writes.
void CoachDefenseCall(const CoachContext& c);

// The call while it is made: a small number, which the game keeps as its text ("BASIC", "RUN",
// "PASS", "PREVENT", "GOALLINE", "KEY", "DOUBLE"), written once the call is made.
enum class DefenseCallKind : uint8_t { kBasic, kRun, kPass, kPrevent, kGoalLine, kKey, kDouble };

// The second half of the call, once the formation and call are chosen: key, coverage and
// doubles, depth, spread, slant, timeout, last formation changes, blitzers and style; then
// writes the call as it leaves it. `entryFormation` is the formation the call started with.
void CoachDefenseDetails(const CoachContext& c, const DefenseGuess& guess, int entryFormation, DefenseCallKind call);

// What a defensive slot's wanted position is to the blitzer choice: a lineman never blitzes, a
// back ("DB", "S", "CB", "LB-S"), a linebacker ("LB", "OLB", "ILB") and an end-backer ("DE-LB")
// each by their own chances, any other code only by the rare one. Codes are compared exactly.
enum class BlitzRole : uint8_t { kOther, kLineman, kBack, kLinebacker, kEndBacker };
BlitzRole BlitzRoleOf(std::string_view wants);

// After 1981 the blitzer choice weighs its tries by their chances: [k] is the chance that a try
// landing on an unmarked player of this role, pass rush and real season marks him k times.
std::array<double, 4> BlitzTryMarks(BlitzRole role, int passRush, const StatLine& real);

}  // namespace huddle
