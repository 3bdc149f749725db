#pragma once

// Small pieces the punt and the field-goal attempt share: the this-game statistics line of a
// player, points for a side, and the play-log texts of a kick.

#include <cstdint>
#include <string>

namespace huddle {

struct Game;
struct StatLine;
struct TeamSlots;

// A side of the game: 1 (visitor) or 2 (home).
inline bool IsPlaySide(int32_t side) {
  return side == 1 || side == 2;
}

// The this-game line (set 3) of a player of a side; nullptr for a side outside 1..2 or nobody.
StatLine* GameStatLine(TeamSlots& slots, int32_t side, int32_t player);

// The player appears in this game (Games 1 in his this-game line); nothing for nobody.
void MarkPlayedInGame(TeamSlots& slots, int32_t side, int32_t player);

// The defender who blocked a kick (a try, a punt or a field goal) gets it counted in his season
// and this-game breakdown lines (KicksBlocked); nothing for nobody.
void CreditBlockedKick(TeamSlots& slots, int32_t side, int32_t player);

// Points for a side: its score and its points of the current period (periods 1..6; a later
// overtime period has no column, its points still count in the score).
void AddPoints(Game& game, int32_t side, int32_t points);

// A call in lower case, as the play log's call columns show an unlabelled call.
std::string LowerCase(std::string text);

// The play-log result of a foul that stopped a kick: the penalised side's abbreviation as stored,
// " Pen", the yards without sign and the charged player in brackets ("ABC Pen5(Name)").
std::string KickPenaltyResult(const Game& game, const TeamSlots& slots, int32_t penalisedSide);

// Writes the 25-character result of the current play-log line.
void WriteKickResult(Game& game, const std::string& text);

}  // namespace huddle
