#pragma once

// A team's coaching (its computer game plan, the players' formation slots, usage settings, active
// marks and depth-chart ranks, and the special-team roles) carried between copies of a league in a
// coach file "<city>.COA". Both copies are taken to hold the same players in the same roster
// places: every per-player value is kept by roster index 1..75.
//
// The file is 12,748 bytes: the team's game plan record as "FbGameplan" stores it in bytes 0..900
// (byte 898 holding the team's location), zeros up to byte 9999, and the coaching block below from
// byte 10000.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/team_slots.h"

namespace huddle {

struct Session;

inline constexpr const char* kCoachExtension = ".COA";
inline constexpr size_t kCoachBlockOffset = 10000;
inline constexpr size_t kCoachFileBytes = 12748;

// One byte per roster index 0..75 (index 0 always 0).
using CoachPlayerBytes = std::array<uint8_t, kRosterPlayers + 1>;

// The coaching block, 2748 bytes.
struct CoachBlock {
  std::array<CoachPlayerBytes, 3> Usage{};          // the runner, receiver and passer usage bytes
  CoachPlayerBytes Inactive{};                      // 0 active, 99 not active
  std::array<CoachPlayerBytes, 12> OffenseSlots{};  // formation 1..12 at [0..11]: slot 1..11, 0 none
  std::array<CoachPlayerBytes, 15> DefenseSlots{};  // formation 1..15 at [0..14]
  uint8_t Reserved = 0;
  std::array<uint8_t, 3> KickReturners{};  // roster indexes, 0 = none
  uint8_t PuntReturner = 0;
  uint8_t Punter = 0;
  uint8_t FieldGoalKicker = 0;
  uint8_t KickoffKicker = 0;
  std::array<uint8_t, 2> Unused{};
  uint8_t LongSnapper = 0;
  uint8_t Holder = 0;
  // Depth-chart ranks in the file's order: quarterback, running back, wide receiver, tight end,
  // blocking back.
  std::array<CoachPlayerBytes, 5> Depth{};

  template <class Io>
  void Fields(Io& io) {
    for (auto& bytes : Usage) io(bytes);
    io(Inactive);
    for (auto& bytes : OffenseSlots) io(bytes);
    for (auto& bytes : DefenseSlots) io(bytes);
    io(Reserved);
    io(KickReturners);
    io(PuntReturner);
    io(Punter);
    io(FieldGoalKicker);
    io(KickoffKicker);
    io(Unused);
    io(LongSnapper);
    io(Holder);
    for (auto& bytes : Depth) io(bytes);
  }
};

// "<city>.COA": the first 15 characters of the city without trailing blanks, made plain.
std::string CoachFileName(const std::string& city);

// The block of the team in slot `slot`, location `location`: a roster place whose player is not on
// that team is all zeros.
CoachBlock CoachBlockOfSlot(const TeamSlots& slots, int slot, int location);

// Puts the block into slot `slot`: depth-chart ranks, usage bytes and active marks, the formation
// slots (ratings and planned lineups), the special-team marks (cleared, then set where the block
// names the player) and the role variables. A role byte outside 0..75 reads 0.
void ApplyCoachBlock(TeamSlots& slots, int slot, const CoachBlock& block);

// Writes the coach file of each location in `locations` (ascending) into `folder`, replacing a
// file of the same name: the team is loaded into slot 1 and its lineups built first. Shows "There
// are no coaches marked for export!" when the list is empty, "Finished Exporting Coaches!" when
// done, and "Unable to export coaches!" when the folder cannot be written. True when done.
bool ExportCoaches(Session& session, const std::vector<int>& locations, const std::filesystem::path& folder);

// Applies one coach file to the team whose location it holds (slot 1): loads the team, takes the
// game plan and the block, rebuilds the lineups and saves the team. False, with nothing changed,
// for a file under 12,748 bytes or naming a location outside 1..192.
bool ImportCoach(Session& session, const std::filesystem::path& file);

// Applies every coach file of `folder` in name order and deletes those applied. A refused file is
// kept and shown as "<file> is not a valid coach file!"; an empty folder shows "No coaching files
// in this folder!". Returns the number of files applied.
int ImportCoaches(Session& session, const std::filesystem::path& folder);

}  // namespace huddle
