#pragma once

// The video chalkboard in the game window: the play just resolved replayed on the horizontal
// field, frame by frame, before its narration lines are shown.

#include <array>
#include <functional>

class QWidget;

namespace huddle {

class Dice;
class FieldWidget;
class SoundPlayer;
class Waiter;
struct Session;
struct VideoContext;
struct VideoSizes;

// The parts of the game window the animation uses; any may be absent.
struct ChalkboardParts {
  FieldWidget* field = nullptr;
  QWidget* scoreboard = nullptr;           // repainted when the animation starts
  std::array<QWidget*, 2> insetLineups{};  // hidden when it starts
  SoundPlayer* sound = nullptr;
  Waiter* waiter = nullptr;                 // frames and pauses pass through it
  std::function<void()> refreshScoreboard;  // the game screen's refresh at the end
};

// The field widget's sizes as the animation's scales need them.
VideoSizes ChalkboardSizes(const FieldWidget& field);

// Plays the animation with the draws of `dice` (the narration show's own, so the game's later
// draws do not change). In the vertical view it only marks the play as shown, hides the inset
// lineups and repaints the scoreboard.
void PlayVideoChalkboard(Session& session, const ChalkboardParts& parts, Dice& dice);
// The same with the play's builders and rules given (PlayVideoContext gives the program's).
void PlayVideoChalkboard(Session& session, const ChalkboardParts& parts, VideoContext& context, Dice& dice);

}  // namespace huddle
