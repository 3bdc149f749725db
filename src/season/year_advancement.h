#pragma once

// The developer's projection year advancement: the teams of the active league (locations 1..48)
// become a projection of the next season. Every player gets a year older and his real-life line
// is scaled by a random trend T that depends on his age (volume, factor 1 + T) and an efficiency
// change G near it (factor 1 + G), with random variation of touchdowns, interceptions, fumbles
// and long gains. The teams' season year becomes 2005.

#include "common/dice.h"
#include "common/session.h"
#include "model/player_records.h"

namespace huddle {

inline constexpr int kProjectionYear = 2005;
inline constexpr int kProjectedTeams = 48;
inline constexpr const char* kAlreadyProjectedMessage = "These teams are already listed as 2005!";

// The trend of a player of `age` (already advanced), given the trend of the player handled before
// him: young players grow, players in their prime follow the one before, older players decline;
// then a little noise either way.
double ProjectionTrend(int age, double previousTrend, Dice& dice);

// A count's variation; counts at or above `threshold` may change up to three times.
int VaryCount(int count, int threshold, Dice& dice);

// One player advanced: older, his line's year 2005, the line scaled and varied. `previousTrend`
// carries the trend from player to player and is updated.
void AdvancePlayer(PlayerRecord& player, StatLine& realLife, double& previousTrend, Dice& dice);

enum class AdvancementResult {
  AlreadyAdvanced,  // the team in slot 1 is of 2005: nothing changed (the tool's button goes away)
  Advanced,
};

// The whole advancement; its refusal is shown through the session's messages.
AdvancementResult AdvanceProjectionYear(Session& session);

}  // namespace huddle
