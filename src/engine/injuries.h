#pragma once

// Players who leave the field during a game and after it: a hurt, tired or ejected player is
// taken out of every lineup and the holes refilled; fights with ejections; sidelined players
// coming back between plays; post-game injuries sized to keep a player's missed games in line
// with his real season; and the body part of an injury.
//
// The in-play injury and fatigue draw itself sets what these routines read: InjurySide,
// InjuredPlayer, InjuryGames, FatigueCheck, PlayerSidelined, the sideline marks and the saved
// formation slots.
//
// Draws: every chance a rule names is drawn when the rule is reached, in the order named,
// whether or not the rest of its condition holds; a value drawn for an outcome (a new length,
// another player) is drawn only when that outcome is taken.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/narration_lines.h"

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
struct RulesRecord;
class Dice;
class GameHooks;

// Refills the empty slots and roles of a side's lineups (the lineup autofill of that side).
using LineupRefill = std::function<void(int side)>;

struct Session;
// The session's refill: the lineup autofill of the side with the session's context.
LineupRefill SessionLineupRefill(Session& session);

// A kicker or punter already hurt: another player of the side's team whose special-teams code is
// one of `codes` ("K", "K-P", "P") is out injured. False for a side outside 1..2.
bool SpecialistHurt(const TeamSlots& slots, const Game& game, int side,
                    std::initializer_list<std::string_view> codes);

// The narration lines these routines append go through the one append rule (AddNarrationLine).

// Takes player game.PlayerCursor of side game.TeamSlot out of every formation (and, unless he is
// only resting, out of his special-team roles), records his injury length, refills the side's
// lineups and names his replacement in the injury label. Nothing happens for side or player 0.
void ReplaceInjuredPlayer(Game& game, TeamSlots& slots, GameHooks& hooks, const LineupRefill& refill);

// Stages a fight after a play: narration lines and up to several ejections, each ejected player
// out for the rest of the game. Nothing happens after a long narration (more than 15 lines).
void CheckFight(Game& game, TeamSlots& slots, Dice& dice, GameHooks& hooks, const LineupRefill& refill);

// Lets sidelined players come back between plays, by durability; a returning player takes back
// the slots he held when he went off.
void ReturnShakenPlayers(Game& game, TeamSlots& slots, Dice& dice, GameHooks& hooks,
                         const LineupRefill& refill);

// The same three on a session, refilling with SessionLineupRefill.
void ReplaceInjuredPlayer(Session& session);
void CheckFight(Session& session);
void ReturnShakenPlayers(Session& session);

// Draws the kind of injury of game.InjuredPlayer (side game.InjurySide) for game.InjuryGames.
void ChooseInjuryKind(Game& game, TeamSlots& slots, Dice& dice);

// After the game: may give a player who played an injury of two games or more, written into his
// record and into GameInjuryList. Sets GamesPlayed of the drawn side from its record.
void PostGameInjury(Game& game, TeamSlots& slots, const Tables& tables, const RulesRecord& rules, Dice& dice);

// How many players PostGameInjury draws before it gives up without an injury (a side with nobody
// who played, for instance).
inline constexpr int kPostGameInjuryDraws = 10000;

}  // namespace huddle
