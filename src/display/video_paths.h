#pragma once

// The path builders of scrimmage plays: they turn the resolved play into the keyframes of its
// animation (VideoPlay). The run builder lays out the carrier, the hand-off or toss, the line and
// the releases; the pass builder the drop, the protection, the routes, the throw, the run after
// the catch, the sack and the interception return; the defence builder, called at the end of both,
// the defenders' start, rush, coverage, pursuit, chase and tackle. The return builders add the run
// back of a fumble.
//
// Each builder reads the game and the lineups and writes the model; the game itself changes only
// on a sack, where the quarterback becomes the ball carrier (Game::BallCarrierSlot). Every draw
// comes from the Dice given, so the animation never touches the game's own draws. A builder that
// meets a marker that is not on the field or a keyframe outside the tables stops there, and the
// model keeps what it built.

#include <string>

namespace huddle {

class Dice;
struct Game;
struct Tables;
struct TeamSlots;
struct VideoPlay;

struct VideoPathContext {
  Game& game;              // the resolved play; BallCarrierSlot is written on a sack
  const TeamSlots& slots;  // lineups, player records and ratings of both sides
  const Tables& tables;    // formation shapes
};

// What the route builder carries from one receiver to the next within one play.
struct RouteKeys {
  int RouteLength = 0;        // keyframes of the last route drawn
  int RouteDepth = 0;         // its depth in yards
  int TargetRouteLength = 0;  // the route length of the pass's target
};

// Runs (PlayKind 1), with KeyframeCount 0 on entry; ends with BuildDefenseVideo.
void BuildRunVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice);
// Passes (PlayKind 2), with KeyframeCount 0 on entry; calls BuildDefenseVideo, then builds an
// interception's return.
void BuildPassVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice);
// The route of the offensive receiver in `slot` 1..5.
void BuildRouteKeys(const VideoPathContext& c, VideoPlay& play, Dice& dice, RouteKeys& route, int slot);
// The defenders once the offence's keyframes are final; on a sack it may shorten the play.
void BuildDefenseVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice);
// The run back of a fumble the defence recovered ("D") or the offence kept ("O"), added after
// the keyframes of the play.
void BuildDefenseReturnVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice);
void BuildOffenseReturnVideo(const VideoPathContext& c, VideoPlay& play, Dice& dice);

// The names of quarterbacks whose rollouts go to the offence's left, in the "Last,First" form of
// their player records. The league's players are its own, so nobody is on it.
bool RollsOutLeftHanded(const std::string& fullName);

}  // namespace huddle
