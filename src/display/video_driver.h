#pragma once

// The animation of a play on the horizontal field, as arithmetic: where the 22 markers and the
// ball stand frame by frame, how many frames each keyframe takes, where a thrown or kicked ball
// lands, which sound closes the play. The window only shows each frame (VideoStage); everything
// it shows is worked out here, so the animation can be checked without a window.
//
// Positions are twips inside the field picture. The visitor (side 1) attacks toward the right end
// of the picture, the home side toward the left.

#include <array>
#include <cstdint>
#include <functional>

#include "display/video_play.h"

namespace huddle {

class Dice;
struct Game;
struct Lineups;
struct SetupRecord;

// The sizes the scales come from, in twips.
struct VideoSizes {
  double ImageWidth = 0;  // the field picture: 120 yards
  double ImageHeight = 0;
  double WindowHeight = 10800;    // the game window
  double MarkerHeight = 255;      // a marker's height
  double GoalPostHeight = 0;      // the goal post's height sets the opening for kicks
  double FieldPictureHeight = 0;  // the field picture box
};

struct VideoSpot {
  double Left = 0;
  double Top = 0;
};

enum class VideoBallBorder { Black, White, Red, Yellow };

inline constexpr double kVideoBallWidth = 180;  // the ball in flight and after every keyframe
inline constexpr double kVideoBallHeight = 120;

// What the field shows while the animation runs.
struct VideoScene {
  std::array<VideoSpot, kVideoSlots + 1> Offense{};  // slots 1..11
  std::array<VideoSpot, kVideoSlots + 1> Defense{};
  VideoSpot Ball;
  double BallWidth = 0;
  double BallHeight = 0;
  VideoBallBorder Border = VideoBallBorder::Black;
  int BorderWidth = 1;
};

// The window's side of the animation.
class VideoStage {
 public:
  virtual ~VideoStage() = default;
  // The scene changed: the ball is repainted, and all markers when `markers` is true.
  virtual void Show(const VideoScene& scene, bool markers) = 0;
  // Lets `seconds` pass without serving user input (a frame, the end pauses); 0 returns at once.
  virtual void Pause(double seconds) = 0;
  // Plays the sound code of narration line `line` (LineSound).
  virtual void PlayLineSound(int line) = 0;
};

// The builders of runs, passes and fumble returns; an empty one builds nothing.
struct VideoBuilders {
  std::function<void(VideoPlay&, Dice&)> Run;
  std::function<void(VideoPlay&, Dice&)> Pass;
  std::function<void(VideoPlay&, Dice&)> DefenseReturn;
  std::function<void(VideoPlay&, Dice&)> OffenseReturn;
};

struct VideoContext {
  Game& game;
  const SetupRecord& setup;
  const Lineups& lineups;
  int KickoffSpot = 35;  // the rules' kickoff line
  VideoBuilders builders;
};

// ---- The arithmetic ----------------------------------------------------------------------------

struct VideoScales {
  double Yard = 0;     // twips a yard along the field
  double Lateral = 0;  // twips a lateral unit across it
  int Sideline = 22;   // lateral units from the middle to a sideline
  double Middle = 0;   // the top of a marker standing on the middle line
};
VideoScales ComputeVideoScales(const VideoSizes& sizes);

// Seconds one frame lasts at `videoSpeed` 0..100.
double VideoFrameSeconds(int videoSpeed);
// The end pause before the last 0.25 s.
double VideoEndPauseSeconds(int videoSpeed);

// The line of scrimmage's left coordinate for the offence's markers (mirrored in the kickoff
// phases) or the defence's; `ballWidth` is the ball's width at the time.
double VideoScrimmageLine(const Game& game, double yard, double ballWidth, bool offenseMarker);
// +1 when the offence attacks toward the right end (side 1), else -1; both the direction along
// the field and the lateral sign.
int VideoDirection(const Game& game);

// Frames of keyframe k: the first value is what steps are divided by, and its whole part is the
// count of frames shown.
double VideoFramesPerKeyframe(const Game& game, const VideoPlay& play, int keyframe);

// Where the ball flying in keyframe k lands. Throws VideoPathError on a marker that was not found.
struct VideoBallFlight {
  VideoSpot Start;
  VideoSpot Target;
};
struct VideoGeometry {
  VideoScales scales;
  VideoSizes sizes;
  double RestRight = 0;  // the ball's right edge before the snap: deflected passes go back to it
};
VideoBallFlight VideoBallTarget(const Game& game, VideoPlay& play, const VideoGeometry& geometry,
                                const VideoScene& scene, int keyframe, Dice& dice);

// Where the ball carried in keyframe k sits; false when nobody carries it.
bool VideoCarriedBall(const Game& game, const VideoPlay& play, const VideoScene& scene, int keyframe,
                      VideoSpot& ball);

// The closing sound: code 8 (whistle), 6 or 7 (cheer), put at narration line KeyframeCount + 1.
struct VideoClosingSound {
  bool Whistle = false;
  bool Cheer = false;
  int CheerCode = 6;
};
VideoClosingSound VideoClosingSounds(const Game& game, const SetupRecord& setup, Dice& dice);

// ---- The whole animation ---------------------------------------------------------------------

// Plays the animation of the play just resolved: ShowingPlay = 1; in the vertical view nothing
// more. Otherwise builds the play's keyframes, snaps the ball, moves every marker and the ball
// keyframe by keyframe, drops or deflects a pass, closes with the whistle or the cheer and the
// leap, pauses, and empties the narration lines' sound codes. Returns the model it animated.
VideoPlay PlayVideo(VideoContext& context, const VideoSizes& sizes, VideoScene& scene, VideoStage& stage,
                    Dice& dice);

}  // namespace huddle
