#pragma once

// The injury and fatigue check after a scrimmage play. The caller decides per play whether a
// check happens and which kind (Game::FatigueCheck 1 rests a tired player, else an injury is
// drawn, Game::InjuryVictimAtRandom 1 lets a random slot give the victim at once). The check
// only chooses and announces: it leaves the player in InjurySide / InjuredPlayer (and TeamSlot /
// PlayerCursor), the games he misses in InjuryGames (0: he leaves for a few plays), his
// sideline mark, saved formation slots, narration lines, InjuryNote and, for an injury that
// costs games, GameInjuryList and his this-game injury mark. ReplaceInjuredPlayer then takes him
// off.
//
// Injuries are sized so that over a season a player misses about as many games as he missed in
// his real season: the league shortfall L (games his team played without him) is held against
// the real shortfall R (games of the real season he missed).

namespace huddle {

struct Session;

void CheckInjuriesAndFatigue(Session& session);

}  // namespace huddle
