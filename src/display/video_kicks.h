#pragma once

// The paths of kicks for the play's animation: the punt with its coverage, block, fair catch,
// touchback or return; the kickoff, onside kick and return with the kicking team's chasers; the
// place kick. And the sideline finish of a run that ends out of bounds.
//
// On a punt the punting team is the offence and the returner is defensive slot 1; on a kickoff
// the receiving team is the offence and the kicker is defensive slot 6. The ball's flight itself
// is worked out by the driver from the landing spots set here.
//
// Each builder throws VideoPathError where it meets a cell outside the tables; the driver runs
// it through RunVideoBuilder, so what was built up to there is animated.

#include "display/video_play.h"

namespace huddle {

class Dice;
struct Game;

void BuildPuntVideo(Game& game, VideoPlay& play, Dice& dice);
// `kickoffSpot` is the rules' kickoff line. A kick out of bounds changes the game's KickoffYards
// to where the picture shows it leaving the field (the kickoff's result was settled before).
void BuildKickoffVideo(Game& game, int kickoffSpot, VideoPlay& play, Dice& dice);
// RollDice(n) - RollDice(n), in that order: a spread around 0 (the paths' random sway and drift).
int RollSpread(Dice& dice, int n);

// Field goals and extra-point kicks.
void BuildKickVideo(const Game& game, VideoPlay& play);

// Bends the last keyframes of the carrier's path (offensive slot `carrierSlot`) onto the sideline
// on the side of SidelineDrift.
void RunToSideline(VideoPlay& play, int carrierSlot);
// The same for the model's BallCarrierSlot.
void RunToSideline(VideoPlay& play);

}  // namespace huddle
