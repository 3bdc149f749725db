#pragma once

// The base year of a player's real-life line, and the comparison of the two loaded teams with the
// team and roster files of a folder (the check that a game's teams are the ones in those files).

#include <array>
#include <filesystem>
#include <string>

#include "model/team_slots.h"

namespace huddle {

inline constexpr int kFirstBaseYear = 1920;
inline constexpr int kLastBaseYear = 2025;

// Sets BaseYear of the real-life line of `player` in `slot` to the season `year` (stored as
// year - 1850). Nothing else changes.
void SetBaseYear(TeamSlots& slots, int slot, int player, int year);

// What a verification found: `match`, or the first difference's message; `TeamSlot` is 3 after a
// complete pass, or the slot where the difference stopped the check.
struct TeamVerifyResult {
  bool match = true;
  std::string message;  // Windows-1252, as the records hold the names
  int TeamSlot = 3;
};

// The instruction text: "Choose a folder to verify ratings and real life statistics for <city 1>
// and <city 2>." (Windows-1252).
std::string VerifyInstruction(const TeamSlots& slots);

// Compares both slots (slot 1 first) with "TEAMS" and the roster files of `folder` for the team
// numbers `gameTeams[1..2]`: first the team's settings, then each player whose file entry belongs
// to the team and carries the same name at the same roster index, ratings before real-life
// statistics. Missing files read as zeros; nothing is created.
TeamVerifyResult VerifyTeamData(const TeamSlots& slots, const std::array<int32_t, 3>& gameTeams,
                                const std::filesystem::path& folder);

}  // namespace huddle
