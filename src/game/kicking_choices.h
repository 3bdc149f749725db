#pragma once

// The computer's own special-teams choices for a side it coaches: the kind of kickoff, the kind
// of punt (when the punt phase reaches it, and after the computer coach's own punt call), the
// punt-return call and whether to kick or go for two after a touchdown. They read the situation
// and the returners' real-life lines and draw from the dice; each condition draws its dice before
// it is tested, whether or not the rest of the condition holds.

#include <cstdint>

namespace huddle {

class Dice;
struct Game;
struct RulesRecord;
struct TeamSlots;

// The kicking side (DefenseSide) chooses PlayCall "KICKDEEP", "KICKANGLE" (against a dangerous
// first kick returner), "KICKSQUIB" or "KICKONSIDE" (late in the fourth quarter, by the margin,
// which it leaves in ScoreMargin).
void ChooseKickoff(Game& game, const TeamSlots& slots, Dice& dice);

// PlayCall "PUNTDEEP" or "PUNTSIDELINE" in the punt phase.
void ChoosePuntKind(Game& game, Dice& dice);
// The same after the computer coach called "PT", which also weighs the receiving side's punt
// returner.
void ChooseCoachPuntKind(Game& game, const TeamSlots& slots, Dice& dice);

// The receiving side (DefenseSide) sets PuntReturnCall "RETURN", "LETROLL" or "BLOCK".
void ChoosePuntReturn(Game& game, Dice& dice);

// The try after a touchdown: CallOption 1 (kick) or 2 (two-point try), also returned; ScoreMargin
// is the scoring side's lead when the league allows two-point tries.
int32_t ChooseTry(Game& game, const RulesRecord& rules, Dice& dice);

// A returner's return touchdowns per return; a line with touchdowns but no returns counts one
// return (the kicking formulas read such a damaged line the same way).
double ReturnTouchdownRate(double touchdowns, double returns);

}  // namespace huddle
