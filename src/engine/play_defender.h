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

// How the proposals are worked out. kLazy (play) does not make them one by one: it works out the
// exact chance of every way the search can end and draws one at once (one uniform draw, rarely two
// or three); kInFull makes every proposal with every draw the rules name, in their written order.
// Both give every outcome the same chance; the streams of draws differ.
enum class ProposalDraws { kLazy, kInFull };

// Sets and returns `PlayDefender` (a roster index of the covering side: the defence, on a punt
// the kicking team), with `TacklerName`, `Pursuer`, `PursuerName`, `PursuitDefender` and
// `AssistTackler` (999 on kick plays, left 0 in quick play), and marks the defender's appearance
// in his this-game line (`Games` 1). Reads the final `YardsGained`.
int32_t PickPlayDefender(Game& game, TeamSlots& slots, const Tables& tables, Dice& dice,
                         ProposalDraws draws = ProposalDraws::kLazy);

// Every draw loop stops after this many proposals, the last worked out in full; a formation where
// nobody can ever be accepted goes straight to that last proposal and ends with nobody (0). Drawn
// at once, the search reaches that last proposal with the chance that all the ones before it take
// nobody.
inline constexpr int32_t kMaxDefenderDraws = 100'000;

}  // namespace huddle
