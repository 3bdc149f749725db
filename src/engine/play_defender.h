#pragma once

// The defenders who finish a play: the one who makes the tackle (or, on a kick, the cover man who
// stops the return), the chaser the narration names, and the pursuit defender and assist tackler
// the field shows. Each is drawn by rejection: a candidate is proposed from the defensive
// formation (on kicks from the whole covering roster) and tested against weights and rules of his
// position, his real tackling record, the yards gained and the call until one is accepted.

#include <cstdint>

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
class Dice;

// Sets and returns `PlayDefender` (a roster index of the covering side: the defence, on a punt
// the kicking team), with `TacklerName`, `Pursuer`, `PursuerName`, `PursuitDefender` and
// `AssistTackler` (999 on kick plays, left 0 in quick play), and marks the defender's appearance
// in his this-game line (`Games` 1). Reads the final `YardsGained`.
int32_t PickPlayDefender(Game& game, TeamSlots& slots, const Tables& tables, Dice& dice);

// Every draw loop stops after this many proposals; a formation or roster where nobody can ever be
// accepted ends with nobody (0).
inline constexpr int32_t kMaxDefenderDraws = 100'000;

}  // namespace huddle
