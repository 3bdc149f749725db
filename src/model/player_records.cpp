/*
 * Tells whether a roster slot is empty, resolves a player's photo path, and holds the special
 * members that the record types declare in their header. The two functions only read the record
 * they are given.
 */
#include "model/player_records.h"

#include "common/fixed_text.h"
#include "common/paths.h"

namespace huddle {

bool IsEmptyPlayerSlot(const PlayerRecord& player) {
  if (player.Team == 0 || player.Team == 255) return true;
  // A blank short name makes the slot empty whatever the full name holds.
  if (RTrim(player.ShortName).empty()) return true;
  // One filled position is enough to keep the slot: a player with only a SpecialPosition counts as
  // present.
  return RTrim(player.OffensePosition).empty() && RTrim(player.DefensePosition).empty() &&
         RTrim(player.SpecialPosition).empty();
}

std::optional<std::filesystem::path> PhotoPictureFile(const PlayerRatings& ratings,
                                                      const std::filesystem::path& photoFolder) {
  return StoredFileInFolder(photoFolder, ratings.PhotoFile);
}

PlayerRecord::PlayerRecord() = default;
PlayerRecord::~PlayerRecord() = default;
PlayerRecord::PlayerRecord(const PlayerRecord&) = default;
// The noexcept lets a std::vector move these records, strings included, when it grows instead of
// copying them.
PlayerRecord::PlayerRecord(PlayerRecord&&) noexcept = default;
PlayerRecord& PlayerRecord::operator=(const PlayerRecord&) = default;
PlayerRecord& PlayerRecord::operator=(PlayerRecord&&) noexcept = default;

// Applies the header's zero initializers, so even a plain local StatLine starts at zero.
StatLine::StatLine() = default;

PassAnalysisLine::PassAnalysisLine() = default;

PlayerRatings::PlayerRatings() = default;
PlayerRatings::~PlayerRatings() = default;
PlayerRatings::PlayerRatings(const PlayerRatings&) = default;
PlayerRatings::PlayerRatings(PlayerRatings&&) noexcept = default;
PlayerRatings& PlayerRatings::operator=(const PlayerRatings&) = default;
PlayerRatings& PlayerRatings::operator=(PlayerRatings&&) noexcept = default;

PlayerAnalysisRecord::PlayerAnalysisRecord() = default;

}  // namespace huddle
