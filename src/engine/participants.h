#pragma once

#include <cstdint>

#include "engine/play_defender.h"

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
struct Session;
class Dice;

// Once a formula has decided what happened, these name the players who did it, by weighted
// draws over the eleven players of the formation on the field: each weight comes from the
// player's real season and how much of it he has used up in the league and this game, his
// ratings, his slot, the call and the coverage.
//
// A defender pick draws a slot, weighs its player and accepts him when the weight reaches an
// acceptance roll; each cycle also has a tiny chance to take a player of a fixed group of slots
// whatever his weight. A blocker pick weighs every offensive slot first, then draws slots until
// one is taken or the pick ends with nobody. An empty slot weighs nothing (and makes none of the
// weight's draws). Every pick has a bound of kMaxPickCycles cycles: a lineup without players, or
// with nobody who can ever pass, ends the pick with nobody.
inline constexpr int32_t kMaxPickCycles = 1'000'000;

// Who intercepted the pass: Interceptor (defence).
void PickInterceptor(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice);
// Who sacked the passer (or deflected the pass at the line, or made the safety): Tackler and
// LineDeflector, with SackerName, TacklerName and LineDeflectorName. The game's pick (kLazy)
// works out the chance of every outcome of the cycles and draws the outcome at once; kInFull runs
// the cycles with every draw the rules name, in their order. Both give every outcome the same
// chance; the streams of draws differ.
void PickSacker(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice,
                ProposalDraws draws = ProposalDraws::kLazy);
// Who chased the passer: PassRushDefender and ChasingRusherName; outside quick play also a second
// rusher, ChasingRusher.
void PickPassRusher(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice);
// Who broke up the pass: PassDefender and PassDefenderName.
void PickPassDefender(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice);
// The offensive blocker credited with the hole of a good run (HoleOpeningBlocker), blamed for a
// stuffed run (BadRunBlocker) or for a sack (SackAllowedBlocker, after PickSacker); 0 = nobody.
// As the sacker's: the game's pick (kLazy) draws the outcome of the cycles at once from its exact
// chance, kInFull runs the cycles with every draw; the blame's last roll is drawn by both.
void PickHoleOpeningBlocker(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice,
                            ProposalDraws draws = ProposalDraws::kLazy);
void PickBadRunBlocker(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice,
                       ProposalDraws draws = ProposalDraws::kLazy);
void PickSackAllowedBlocker(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice,
                            ProposalDraws draws = ProposalDraws::kLazy);

// The same on a session.
void PickInterceptor(Session& session);
void PickSacker(Session& session);
void PickPassRusher(Session& session);
void PickPassDefender(Session& session);
void PickHoleOpeningBlocker(Session& session);
void PickBadRunBlocker(Session& session);
void PickSackAllowedBlocker(Session& session);

}  // namespace huddle
