#pragma once

// The keyframe model of a play's animation on the horizontal field. A play is a short list of
// keyframes; in each one every marker has a target spot (or none) and the ball is carried by one
// marker or flies by itself. The builders of each kind of play fill the model from the resolved
// play; the driver then moves the markers from keyframe to keyframe.
//
// Sign sense of keyframes 1 and up: X is yards beyond the line of scrimmage in the offence's
// direction of attack (negative = behind it), Y lateral units from the middle line (positive =
// the offence's right hand), for both units. Keyframe 0 is the formation as the horizontal field
// view stored it; that view keeps two of its columns the other way round (the offence's Y with
// positive = the offence's left, the defence's X as a negative depth), so a builder reads a
// formation spot through OffenseFormationY / DefenseFormationX.
//
// Every access is checked. A keyframe below 0 or beyond kMaxVideoKeyframes, a slot outside 1..11
// (a marker that was not found is slot 0) or a value that does not fit a table cell throws
// VideoPathError; a builder that meets one stops there (RunVideoBuilder), and what it built so
// far stays. Nothing is read or written out of range.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace huddle {

struct Game;
struct Lineups;

inline constexpr int kVideoSlots = 11;
// A cell without a target: the marker keeps its place and only drifts.
inline constexpr int16_t kNoTarget = -99;
// The tables grow to any keyframe a builder writes up to this one. A run or return across the
// whole field needs about 40 (a keyframe each 3 yards, a few more for the snap and the end).
inline constexpr int kMaxVideoKeyframes = 120;

class VideoPathError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// True when `keyframe` and `slot` name a cell of a table (keyframe 0..kMaxVideoKeyframes, slot
// 1..11).
bool ValidVideoCell(int keyframe, int slot);

// One keyframe table: rows by keyframe 0.., columns by marker slot 1..11. Rows that were never
// written read as kNoTarget.
class VideoKeyTable {
 public:
  int At(int keyframe, int slot) const;
  void Set(int keyframe, int slot, int value);
  // Rows held so far (every row beyond reads kNoTarget).
  int Rows() const { return static_cast<int>(rows_.size()); }
  // Replaces the whole table by `rows` (the game's tables: keyframe 0 the formation).
  template <class Rows>
  void Load(const Rows& rows) {
    rows_.assign(rows.begin(), rows.end());
  }

 private:
  std::vector<std::array<int16_t, kVideoSlots + 1>> rows_;
};

// One whole number per keyframe 0.. (the ball's holder, the ball-in-air flag); 0 where never
// written.
class VideoKeyValues {
 public:
  int At(int keyframe) const;
  void Set(int keyframe, int value);
  void Clear() { values_.clear(); }

 private:
  std::vector<int32_t> values_;
};

struct VideoPlay {
  VideoKeyTable OffenseKeyX;
  VideoKeyTable OffenseKeyY;
  VideoKeyTable DefenseKeyX;
  VideoKeyTable DefenseKeyY;
  int KeyframeCount = 0;         // the last keyframe; the driver animates 2..KeyframeCount
  VideoKeyValues KeyBallHolder;  // slot of the marker carrying the ball, 0 = none
  VideoKeyValues KeyBallInAir;   // 1 while the ball travels by itself
  int InterceptionKeyframe = 0;  // from it on the interceptor holds the ball; 0 = none
  int FumbleKeyframe = 0;        // the ball comes loose here; 0 = none

  // Markers the driver finds before the builders run (IdentifyVideoMarkers); 0 = not found.
  int MainDefenderMarker = 0;  // defensive slot (on a kick return, the covering offensive slot)
  int PursuitMarker = 0;       // defensive slot
  int AssistMarker = 0;        // defensive slot
  int InterceptorMarker = 0;   // defensive slot
  int RecovererMarker = 0;     // defensive slot on a defence recovery, offensive on an offence one
  int TrickPasserMarker = 0;   // offensive slot 1..5 of a trick play's passer, 6 when none

  int PuntLandingY = 0;  // lateral landing spots of kicks, lateral units
  int KickoffLandingY = 0;
  int SidelineDrift = 0;     // signed lateral reach of the carrier; its sign picks RunToSideline's side
  int YardsPerKeyframe = 3;  // yards a runner covers per keyframe

  // Formation spots of keyframe 0 in the sense of the later keyframes.
  int OffenseFormationX(int slot) const { return OffenseKeyX.At(0, slot); }
  int OffenseFormationY(int slot) const { return -OffenseKeyY.At(0, slot); }
  int DefenseFormationX(int slot) const { return -DefenseKeyX.At(0, slot); }
  int DefenseFormationY(int slot) const { return DefenseKeyY.At(0, slot); }

  // The ball carrier's offensive slot as the builders leave it (StartVideoPlay takes the game's);
  // the driver's ball targets, RunToSideline and the leap read it.
  int BallCarrierSlot = 0;
  // The offensive slot of the pass's called target, 0 when none.
  int CalledTargetSlot = 0;
};

// A play's model before its builder runs: the game's keyframe tables (keyframe 0 the formation
// the field view placed, the later keyframes without targets), no holders, nothing in the air.
VideoPlay StartVideoPlay(const Game& game);

// The highest slot 1..11 of a formation (roster indexes by slot 0..11) holding `player`; 0 when
// none does or `player` is nobody (0).
int VideoSlotOf(const std::array<uint8_t, kVideoSlots + 1>& lineup, int player);

// Finds the markers of the play's players by comparing each formation slot's roster index with
// the play's variables (the offence's and the defence's current formations).
void IdentifyVideoMarkers(const Game& game, const Lineups& lineups, VideoPlay& play);

// Runs one builder; a VideoPathError stops it and the model keeps what it built. False when it
// stopped early.
template <class Build>
bool RunVideoBuilder(Build&& build) {
  try {
    build();
    return true;
  } catch (const VideoPathError&) {
    return false;
  }
}

}  // namespace huddle
