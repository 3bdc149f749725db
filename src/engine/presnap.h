#pragma once

#include <cstdint>

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
struct Session;
class Dice;
class DefenseEraMemo;
class GameHooks;

// Before every scrimmage play (and whenever an estimate is wanted) the two lineups on the field
// become the numbers the run and pass formulas read: the blocking, run-defence, pass-rush and
// coverage sums of the 22 players (out-of-position players count half, hurt players 0.7), the
// ball carrier's slot, the feature back and lead blocker, the league averages of the defending
// roster's seasons, the coverage adjustments of goal-line and prevent calls, and the depth the
// pass is aimed at (drawn). Nothing happens when the offence's side is not 1 or 2; with no
// defending side the defensive half and everything after it is left out. With a memo the era
// averages are taken from it (the same figures, summed again only when the roster or tables
// changed); without one they are worked out in full.
void PrePlaySetup(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice,
                  DefenseEraMemo* eraMemo = nullptr);

// Matches the five skill players of the offence with the defenders who cover them (by receiving
// and coverage priority), gives backs who are poor receivers a linebacker, swaps the corners on
// request, lists the defensive backs left free (not in quick play) and shows them to a human
// side, and names the defender who watches the quarterback. An empty skill slot leaves every
// assignment clear.
void AssignCoverage(Game& game, const TeamSlots& slots, const Tables& tables, GameHooks& hooks);

// A player of the match-ups and his priority.
struct CoverageEntry {
  int32_t player = 0;
  int32_t priority = 0;
};

// The match-ups' exchange sort of entries[1..n] (entry 0 unused): the highest priority ends
// first, and where ties end is decided by the rule's exact sequence of exchanges (two full passes,
// exchanging entries a and b whenever b's priority is below a's).
void ExchangeSortCoverage(CoverageEntry* entries, int32_t n);

// The same on a session: its game, team slots, tables, dice and hooks (and its era memo).
void PrePlaySetup(Session& session);
void AssignCoverage(Session& session);

}  // namespace huddle
