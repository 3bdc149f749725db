#pragma once

// The turnover and sack formulas: whether the ball carrier fumbles, how far a recovered fumble or
// an intercepted pass is carried, and how many yards a sack costs. Like the kicking formulas they
// work from the players' real-life season lines measured against their use in the league season
// and this game, draw from the context's dice in a fixed order, and never look at whether the play
// is only being estimated.

#include <cstdint>
#include "common/short_text.h"
#include "engine/era_centring.h"

namespace huddle {

// Whether `BallCarrier` on `OffenseSide` fumbles: "Y" or "N", held inline as the game's
// FumbleOutcome holds it (no string built for each carry). The six figures come from his real
// line (fumbles, rushing attempts, receptions, punt returns, kick returns, times sacked); only the
// fumble figure is changed. Leaves `FumbleChancePct` (the chance the estimators show), the odds
// history's fumble entry, `FieldRedrawNeeded` "Y" on a drawn fumble and `PitchFumbled`.
ShortText FumbleChance(FormulaContext& c, double& fumbles, double& rushAttempts, double& receptions,
                       double& puntReturns, double& kickReturns, double& timesSacked);

// The yards `FumbleRecoverer` on `FumbleRecoverySide` carries a recovered fumble (0 or more), after
// the fumble resolution has set `FumbleOutcome` "O" or "D".
int32_t FumbleReturnYardage(FormulaContext& c);

// The return of `Interceptor` on `DefenseSide` from his real average (`average` is in-out: his real
// interception yards per interception, 0 without interceptions). Sets `Touchdown` "Y" when he
// reaches the goal line, "N" when the catch in the end zone is downed or time is short. A whole
// number of yards.
double InterceptionReturnYardage(FormulaContext& c, double& average);

// The yards a sack on the current `PlayCall` costs, negative; ends at the passer's 1-yard line or
// in a safety (`Safety` "Y").
int32_t SackYardage(FormulaContext& c);

}  // namespace huddle
