#pragma once

// What every foul of a play shares: the context the foul routines work in, the reset of the
// enforcement flags, the announcement through the penalty window and the reading of its answer.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {

class GameHooks;
struct Tables;
struct RulesRecord;

// What the narration and the pre-snap set-up leave of the current play for the foul routines,
// and the two settings they read from outside the league rules. In a game SessionPenaltyInputs
// takes every one of them from the session; tests set them directly.
struct PenaltyInputs {
  int32_t PbpLineCount = 0;         // narration lines of the play
  int32_t Passer = 0;               // roster index of the player who threw
  ShortText QBScrambled = "N";      // "Y" when the narration had the quarterback leave the pocket
  std::string KickerName;           // the place kicker's last name as the narration set it
  int32_t BallCarrierCoverage = 0;  // the defender covering BallCarrier (0 = none)
  ShortText GameInProgress = "Y";
  bool UsePlayClock = false;  // the program's play clock is on
};

struct Session;
PenaltyInputs SessionPenaltyInputs(const Session& session);

// Everything a foul routine reads and writes.
struct PenaltyContext {
  Game& game;
  TeamSlots& slots;
  const Tables& tables;
  const RulesRecord& rules;
  Dice& dice;
  GameHooks& hooks;
  PenaltyInputs play;
};

// The enforcement flags return to "N" and the play's result stands again.
void ClearPenaltyFlags(Game& game);

// The choice codes: "A", "a" or "1" accept; "D", "d" or "2" decline; anything else is no choice.
bool IsAcceptCode(std::string_view code);
bool IsDeclineCode(std::string_view code);

// The penalty window's rule: Accept gives "A", or "D" when the foul is declined automatically;
// Decline gives "D", or "A" when it is accepted automatically.
enum class RefereeButton { kAccept, kDecline };
std::string RefereeAnswer(const Game& game, RefereeButton button);
// With both sides coached by the computer the window presses Accept by itself.
bool RefereeAnswersItself(const Game& game);

// Names the built foul: PenaltyName, and unless the fouls offset, PenaltyText = name, " - " and
// PenaltyPlayerName.
void NameFoul(Game& game, const std::string& name);
// PenaltyText = name, " - " and PenaltyPlayerName, written into the game's own string.
void SetFoulText(Game& game, std::string_view name);

// Shows the announced foul. Outside quick play the game window's other windows and play list are
// hidden, and during a game the penalty window is shown (never twice at once); its answer lands in
// DecisionCode. In quick play nothing is shown and DecisionCode keeps the procedure's decision.
void AnnouncePenalty(Game& game, GameHooks& hooks, std::string_view gameInProgress);
void AnnouncePenalty(PenaltyContext& context);

// ---- Helpers shared by the foul routines ------------------------------------------------------
// The small ones are defined here: a foul's draw of its candidates reads a slot, a rating and a
// name some thirty times, and a call apiece would cost more than the reading.

// RollDice(den) <= num: a chance of num in den.
inline bool Chance(Dice& dice, int32_t num, int32_t den) {
  return dice.RollDice(den) <= num;
}

// A roster index outside 0..76 reads as the scratch player 0.
inline int32_t PlayerEntry(int32_t player) {
  return player >= 0 && player < kSlotPlayerEntries ? player : 0;
}

namespace penalty_detail {
inline size_t Side(int32_t side) {
  return side == 2 ? 2 : 1;
}
inline size_t Index(int32_t value, int32_t last) {
  return value >= 0 && value <= last ? static_cast<size_t>(value) : 0;
}
}  // namespace penalty_detail

// The player in a slot of the current offensive formation of OffenseSide, or of the current
// defensive formation of DefenseSide (0 when the slot is empty).
inline int32_t OffenseSlotPlayer(const PenaltyContext& c, int32_t slot) {
  using penalty_detail::Index;
  const auto& formations = c.slots.lineups.OffenseLineup[penalty_detail::Side(c.game.OffenseSide)];
  return formations[Index(c.game.OffenseFormation, kOffenseFormations)][Index(slot, kFormationSlots)];
}
inline int32_t DefenseSlotPlayer(const PenaltyContext& c, int32_t side, int32_t formation, int32_t slot) {
  using penalty_detail::Index;
  const auto& formations = c.slots.lineups.DefenseLineup[penalty_detail::Side(side)];
  return formations[Index(formation, kDefenseFormations)][Index(slot, kFormationSlots)];
}
inline int32_t DefenseSlotPlayer(const PenaltyContext& c, int32_t slot) {
  return DefenseSlotPlayer(c, c.game.DefenseSide, c.game.DefenseFormation, slot);
}

// A player's last name as stored (untrimmed) and right-trimmed.
std::string StoredLastName(const TeamSlots& slots, int32_t side, int32_t player);
std::string LastName(const TeamSlots& slots, int32_t side, int32_t player);
// LastName's text without a copy: a view of the stored name, valid while the slots hold it.
inline std::string_view LastNameText(const TeamSlots& slots, int32_t side, int32_t player) {
  return RTrim(slots.SlotLastNames[penalty_detail::Side(side)][static_cast<size_t>(PlayerEntry(player))]);
}
// Charges the foul to a player (0 for the team) under the given name.
void ChargeFoul(Game& game, int32_t player, const std::string& name);

}  // namespace huddle
