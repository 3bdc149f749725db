#pragma once

// The conversion of a player's real-life line and base ratings into the game ratings of his
// PlayerRatings record (blocking, pass rush, run and pass defence, total defence, receiving).

#include <cstdint>

#include "league/era_values.h"
#include "model/team_slots.h"

namespace huddle {

// What a conversion reads besides the slot, and the values it carries from player to player.
struct RatingsConverter {
  int CurrentTeam = 0;            // the team being loaded; players of other teams are left alone
  bool RawTeamLoad = false;       // a files-only load converts nothing
  bool ConvertingAgents = false;  // the free-agent conversion: player 1 of the slot is the agent
  EraLookup Era;
  // Real-life pass attempts of the team (0 for free agents); both receiver ratings raise it to
  // the era's figure, and RateReceiver adds 1 per call.
  int32_t RosterPassAttempts = 0;
  double FamousReceiverFactor = 1.0;
  int32_t FamousReceiverFlag = 0;
};

// Converts player `player` of slot `slot` unless his ConvertedMarker is already 32033; the caller
// writes the marker afterwards. A step whose result does not fit its byte is skipped.
void ConvertRatings(TeamSlots& slots, int slot, int player, RatingsConverter& conv);

// Re-rates Receiving of one player.
void RateReceiver(TeamSlots& slots, int slot, int player, RatingsConverter& conv);

// Sets FamousReceiverFlag and FamousReceiverFactor for a listed receiver of 32 or younger.
void CheckFamousReceiver(const TeamSlots& slots, int slot, int player, RatingsConverter& conv);

// The defensive and offensive-line award rows for the player's season and name, and the base
// values each defensive position may not hold.
void ApplyAwardBonuses(TeamSlots& slots, int slot, int player);

}  // namespace huddle
