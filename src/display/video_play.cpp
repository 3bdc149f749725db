/*
 * Backs the keyframe model with bounds-checked tables that grow on demand, and prepares a play for
 * its builder. StartVideoPlay makes a fresh model from the game's tables and carrier slot;
 * IdentifyVideoMarkers then fills that model's marker fields, using VideoSlotOf to turn player
 * indexes into formation slots. Builders go through At and Set, where a bad cell or value throws
 * VideoPathError, which RunVideoBuilder catches to end that builder.
 */
#include "display/video_play.h"

#include <limits>
#include <string>

#include "common/fixed_text.h"
#include "model/game.h"
#include "model/lineups.h"

namespace huddle {
namespace {

[[noreturn]] void Fail(const char* what, int keyframe, int slot) {
  throw VideoPathError(std::string(what) + " keyframe " + std::to_string(keyframe) + " slot " +
                       std::to_string(slot));
}

// Per-keyframe values have no slot, so the error text reports slot 0.
void CheckKeyframe(int keyframe) {
  if (keyframe < 0 || keyframe > kMaxVideoKeyframes) Fail("video: no", keyframe, 0);
}

}  // namespace

int VideoSlotOf(const std::array<uint8_t, kVideoSlots + 1>& lineup, int player) {
  int found = 0;
  // Without this, a search for player 0 would match a cell that holds 0.
  if (player <= 0) return 0;
  // There is no early exit, so a player listed in slots 3 and 8 gives 8.
  for (int s = 1; s <= kVideoSlots; ++s)
    if (lineup[static_cast<size_t>(s)] == player) found = s;
  return found;
}

bool ValidVideoCell(int keyframe, int slot) {
  return keyframe >= 0 && keyframe <= kMaxVideoKeyframes && slot >= 1 && slot <= kVideoSlots;
}

int VideoKeyTable::At(int keyframe, int slot) const {
  // Checked ahead of the row shortcut, so a bad slot throws even for a keyframe not yet held.
  if (!ValidVideoCell(keyframe, slot)) Fail("video: read outside the tables at", keyframe, slot);
  if (keyframe >= Rows()) return kNoTarget;
  return rows_[static_cast<size_t>(keyframe)][static_cast<size_t>(slot)];
}

void VideoKeyTable::Set(int keyframe, int slot, int value) {
  if (!ValidVideoCell(keyframe, slot)) Fail("video: write outside the tables at", keyframe, slot);
  // Tested before the table grows, so a rejected value leaves it unchanged, and the narrowing cast
  // below cannot alter a value.
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    Fail("video: value out of range at", keyframe, slot);
  if (keyframe >= Rows()) {
    std::array<int16_t, kVideoSlots + 1> empty{};
    empty.fill(kNoTarget);
    // Writing keyframe 5 into a two-row table adds rows 2 to 5, all without targets; existing rows
    // keep their contents.
    rows_.resize(static_cast<size_t>(keyframe) + 1, empty);
  }
  rows_[static_cast<size_t>(keyframe)][static_cast<size_t>(slot)] = static_cast<int16_t>(value);
}

int VideoKeyValues::At(int keyframe) const {
  CheckKeyframe(keyframe);
  if (static_cast<size_t>(keyframe) >= values_.size()) return 0;
  return values_[static_cast<size_t>(keyframe)];
}

void VideoKeyValues::Set(int keyframe, int value) {
  CheckKeyframe(keyframe);
  // Skipped keyframes are filled with 0, the same answer At gives beyond the end.
  if (static_cast<size_t>(keyframe) >= values_.size()) values_.resize(static_cast<size_t>(keyframe) + 1, 0);
  values_[static_cast<size_t>(keyframe)] = value;
}

VideoPlay StartVideoPlay(const Game& game) {
  VideoPlay play;
  play.OffenseKeyX.Load(game.OffenseKeyX);
  play.OffenseKeyY.Load(game.OffenseKeyY);
  play.DefenseKeyX.Load(game.DefenseKeyX);
  play.DefenseKeyY.Load(game.DefenseKeyY);
  play.BallCarrierSlot = game.BallCarrierSlot;
  return play;
}

void IdentifyVideoMarkers(const Game& game, const Lineups& lineups, VideoPlay& play) {
  // Cleared first, so the early return below leaves no markers from a previous call.
  play.MainDefenderMarker = play.PursuitMarker = play.AssistMarker = 0;
  play.InterceptorMarker = play.RecovererMarker = play.TrickPasserMarker = 0;
  const bool sides =
      (game.OffenseSide == 1 || game.OffenseSide == 2) && (game.DefenseSide == 1 || game.DefenseSide == 2);
  if (!sides) return;
  // Stands in for a formation number out of range: lookups in it find nobody, while the other
  // unit's lineup is still searched.
  const FormationSlots kEmpty{};
  const auto& offenseBySide = lineups.OffenseLineup[static_cast<size_t>(game.OffenseSide)];
  const auto& defenseBySide = lineups.DefenseLineup[static_cast<size_t>(game.DefenseSide)];
  const FormationSlots& offense = game.OffenseFormation >= 1 && game.OffenseFormation <= kOffenseFormations
                                      ? offenseBySide[static_cast<size_t>(game.OffenseFormation)]
                                      : kEmpty;
  const FormationSlots& defense = game.DefenseFormation >= 1 && game.DefenseFormation <= kDefenseFormations
                                      ? defenseBySide[static_cast<size_t>(game.DefenseFormation)]
                                      : kEmpty;

  play.MainDefenderMarker = VideoSlotOf(defense, game.PassResult == "K" ? game.Tackler : game.PlayDefender);
  play.PursuitMarker = VideoSlotOf(defense, game.PursuitDefender);
  play.AssistMarker = VideoSlotOf(defense, game.AssistTackler);
  play.InterceptorMarker = VideoSlotOf(defense, game.Interceptor);
  if (game.FumbleOutcome == "D")
    play.RecovererMarker = VideoSlotOf(defense, game.FumbleRecoverer);
  else if (game.FumbleOutcome == "O")
    play.RecovererMarker = VideoSlotOf(offense, game.FumbleRecoverer);
  if (IsOneOf(game.PlayCall, {"WRPASS", "RBPASS", "TEPASS"})) {
    // Slot 6 stands unless the passer is found in 1..5; for other calls the marker stays 0.
    play.TrickPasserMarker = 6;
    for (int s = 1; s <= 5; ++s)
      if (game.Passer > 0 && offense[static_cast<size_t>(s)] == game.Passer) play.TrickPasserMarker = s;
  }
}

}  // namespace huddle
