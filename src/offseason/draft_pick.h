#pragma once

// The computer general manager's pick and the move of a chosen agent onto a roster.
//
// TeamNeed measures how badly the drafting team needs each of 17 positions, FindFreeAgent weighs
// every available agent's draft values by that need, his age and a random share and names the
// winner, and PutPlayerOnTeam moves an agent (the computer's or a human's choice) from "AGENTS"
// onto the drafting team's roster. Every chance is drawn from the session's dice in the order the
// rules below give; tests script them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/session.h"
#include "model/team_slots.h"

namespace huddle {

// The draft's selectors. The draft window owns one and hands it to the routines here; the values
// they leave behind (the suggestion, the team last loaded) are what the window reads next.
struct DraftSelection {
  int DraftingTeam = 0;       // team location 1..192 on the clock, 0 = none
  int DraftRound = 0;         // the pick being made: round 1..50
  int DraftPick = 0;          // and pick 1..192
  int SelectedPlayer = 0;     // agent number to move onto the drafting team, 0 = none
  int SuggestedAgent = 0;     // the computer's choice, 0 = none found
  int CurrentTeam = 0;        // the team last loaded for the draft; PutPlayerOnTeam leaves the drafting team
  bool RoundByRound = false;  // the draft window's "Round-By-Round" option is selected
};

// The positions whose need the pick weighs, in this order.
inline constexpr std::array<std::string_view, 17> kNeedPositions = {
    "QB", "RB", "WR", "TE", "C", "G", "T", "DT", "DE", "ILB", "OLB", "CB", "S", "K", "P", "KR", "PR"};

// The drafting team's need of each position: a large value is a pressing need, 0 none. Reals
// throughout; nothing rounds them.
struct PositionNeed {
  std::array<double, kNeedPositions.size()> Values{};

  // The index of a position code in kNeedPositions; nothing for any other code.
  static std::optional<size_t> IndexOf(std::string_view code);
  // The need of a position; throws std::out_of_range for a code that has none.
  double& operator[](std::string_view code);
  double operator[](std::string_view code) const;
};

// One position for a code that names two or three: each table code draws RollDice(2) (1 takes
// the alternative); "OL" is "C", "T" when RollDice(3) is 1, then "G" when RollDice(2) is 1. Any
// other code is returned as given, without a draw. The code is compared without trailing blanks.
std::string_view ResolvePosition(std::string_view code, Dice& dice);

// The needs of the team in `slot` (its players whose team byte is `draftingTeam`), from their
// real-life lines (statistics set 1), their game ratings and the counts of their stored codes.
PositionNeed TeamNeed(const TeamSlots& slots, int slot, int draftingTeam, Dice& dice);

// An agent's three draft values on their way to the choice.
struct PickValues {
  int32_t P = 0;  // primary: the offensive position
  int32_t S = 0;  // secondary: the defensive position
  int32_t K = 0;  // special-teams role
};

// Older players lose value, the youngest gain: the draws are made in order and only as far as
// needed (35 + R(3): x0.9, 30 + R(3): x0.95, at most 20 + R(3): x1.1, at most 23 + R(3): x1.05).
void ApplyAgeFactor(PickValues& values, int age, Dice& dice);

// Agent n of the loaded pool as the choice compares him: his draft values plus the random share,
// times the age factor and the need of his resolved positions, then the floors (an empty code
// gives round(u), a value below 1 becomes 1 to 3).
PickValues WeighAgent(const League& league, size_t n, const PositionNeed& need, Dice& dice);

// The choice test: a value beats the current best when it is above round(best + u1 - u2).
bool BeatsBest(int32_t value, int32_t best, Dice& dice);

// The computer's choice for `selection.DraftingTeam` among the available agents of the loaded
// pool (League's agent arrays): reads the drafting team's player records, real-life lines and
// ratings from its roster file into team slot 2, weighs the needs and sets
// `selection.SuggestedAgent` (0 when no agent wins). Returns the suggestion.
int FindFreeAgent(Session& session, DraftSelection& selection);

// What PutPlayerOnTeam did.
struct PlacementResult {
  bool Placed = false;
  int RosterSlot = 0;   // the roster index the agent took
  std::string Message;  // a refusal for the caller to show (text and title alike), empty when placed
};

// Moves agent `selection.SelectedPlayer` onto the roster of `selection.DraftingTeam` (loaded into
// team slot 2; `CurrentTeam` becomes the drafting team). Nothing for agent 0. A team without a
// free slot refuses the pick and nothing is written. Otherwise, in a round-by-round draft, the
// current pick's owner becomes the drafting team; the roster is saved first and the agent's seven
// records in "AGENTS" are then rewritten in place with team byte 0, so a crash between the two
// leaves the player on the roster and still listed, never lost.
PlacementResult PutPlayerOnTeam(Session& session, DraftSelection& selection);

}  // namespace huddle
