#pragma once

// The horizontal true-scale field, as data: where the ball, the goal posts, the down marker, the
// first-down line and the 22 markers stand (in twips of the field picture) and what the markers
// read. The field is 120 yards wide on screen (two 10-yard end zones); the visitor (side 1)
// attacks toward the right end, the home side toward the left. Each marker's formation spot goes
// into keyframe 0 of the game's keyframe tables, from which the video starts.

#include <array>
#include <cstdint>
#include <string>

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
struct RulesRecord;
struct SetupRecord;
struct Session;
class GameHooks;

// Sizes the places are worked out from, in twips.
struct HorizontalFieldSize {
  int32_t FieldWidth = 0;        // the field picture box: 120 yards
  int32_t ImageHeight = 0;       // the field image; half of it is the middle line
  int32_t WindowHeight = 10800;  // the game window; the kick phases scale depths by it
  int32_t BallWidth = 0;
  int32_t GoalPostWidth = 0;
  int32_t ChartMarkerHeight = 0;  // the vertical chart's marker height; the defence's tops use it
};

inline constexpr int32_t kFieldMarkerSize = 255;  // every marker is this square

struct FieldMarker {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t ForeColor = 0;  // 0xBBGGRR
  int32_t BackColor = 0;
  std::string Text;  // the text printed into it
  bool Shown = false;
};

// What the field shows. It lives with the field widget: a draw that stops early leaves the rest
// as the previous draw put it.
struct HorizontalField {
  int32_t GoalPostLeft = 0;  // left edges
  int32_t GoalPostRight = 0;
  bool GoalPostsShown = false;
  int32_t BallLeft = 0;
  int32_t BallTop = 0;
  bool DownMarkerShown = false;
  int32_t DownMarkerLeft = 0;
  std::string DownMarkerText;
  bool FirstDownLineShown = false;
  int32_t FirstDownLineX = 0;
  std::array<FieldMarker, 12> Offense{};  // slots 1..11
  std::array<FieldMarker, 12> Defense{};
  // The ball's look as the video chalkboard leaves it: its size (0: the resting size) and its
  // border colour (0xBBGGRR; -1: no border).
  int32_t BallDrawWidth = 0;
  int32_t BallDrawHeight = 0;
  int32_t BallBorderColor = -1;
};

// What the two draws read and write besides the field.
struct HorizontalFieldContext {
  Game& game;
  const TeamSlots& slots;
  const Tables& tables;
  const RulesRecord& rules;
  const SetupRecord& setup;
  GameHooks& hooks;
};

// Places the offence (in the kick phases, the unit on the offence's side) and the field items,
// then matches receivers with their defenders (AssignCoverage). In the kickoff phases it sets
// YardsToGoal to the receiving side's distance from the kickoff line. A scrimmage formation with
// an empty slot leaves every marker where it was.
void DrawHorizontalOffense(const HorizontalFieldContext& c, const HorizontalFieldSize& size,
                           HorizontalField& field);
// Places the defence; reads the offence's keyframe-0 laterals and the coverage match-ups, so the
// offence is drawn first.
void DrawHorizontalDefense(const HorizontalFieldContext& c, const HorizontalFieldSize& size,
                           HorizontalField& field);

void DrawHorizontalOffense(Session& session, const HorizontalFieldSize& size, HorizontalField& field);
void DrawHorizontalDefense(Session& session, const HorizontalFieldSize& size, HorizontalField& field);

// A two-character marker text: the uniform number when they are shown and it has two digits at
// most ("00" for 0), else `text`.
std::string MarkerTextOrUniform(const std::string& text, int uniformNumber, bool showUniformNumbers);

}  // namespace huddle
