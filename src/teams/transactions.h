#pragma once
// The player transactions of the roster window without its widgets: releasing one player or the
// whole team into the free-agent pool, erasing a player, the checks and preparations before the
// player editor and the draft window open, and trading a player to another team.
//
// Every routine works on the team in `slot` (its location is the game's GameTeams entry of the
// slot), asks and tells through the session's messages, and returns whether it changed the team,
// so that the window knows when to redraw.

#include <string>

#include "common/session.h"

namespace huddle {

inline constexpr const char* kTradePlayerMode = "TRADEPLAYER";
inline constexpr const char* kMoveTeamMode = "MOVETEAM";

// The places of the slot whose team byte is `team`.
int TeamPlayerCount(const TeamSlots& slots, int slot, int team);

// True, after "This team is full!", when 75 places already belong to the slot's team: a player can
// be neither created nor drafted.
bool TeamIsFull(Session& session, int slot);

// Takes player `player` off every lineup of the slot: out of every place of every formation (the
// planned tables and the lineups on the field), his formation bytes 0, his kick-returner number
// and his punt-returner, punter, field-goal-kicker and kickoff-kicker marks 0, his team byte 255.
// His long-snapper and holder marks and the side's role holders stay.
void ReleaseFromTeam(TeamSlots& slots, int slot, int player);

// "Release Player" on the chosen player (0 = none): the question, the release and his seven records
// appended to "AGENTS" (the pool in memory marked stale). True when he was released.
bool ReleasePlayerAsked(Session& session, int slot, int player);

// "Release All Players": refused in a game mode; two questions; every player of the team released
// and appended to "AGENTS" in roster order in one write; the team saved and loaded again. True when
// the team was released.
bool ReleaseAllAsked(Session& session, int slot);

// "Erase Player": refused for a player with league games; the question; his place emptied (team
// byte 0, names and positions blank, both statistics lines, his league breakdowns and depth values
// zero). His ratings, lineup places and roles stay. True when he was erased.
bool ErasePlayerAsked(Session& session, int slot, int player);

// The steps of "Draft Player" before the draft window opens: the full-team refusal, the question
// that makes a team of another kind a draft team, the refusal in a game mode, then the team saved.
// True when the draft window should open.
bool PrepareRosterDraft(Session& session, int slot);
// After the draft window: team `team` loaded again into the slot.
void FinishRosterDraft(Session& session, int slot, int team);

// The refusal of a receiving roster without an opening (a place that is neither the team's nor a
// departed player's): "<city> has no roster openings! - <n> players + <m> traded free agents with
// stats."; empty when the roster has an opening.
std::string NoOpeningsMessage(const TeamSlots& slots, int slot, int team);

// The trade of player `player` of slot 1 to location `target` with the questions and refusals of the
// trade window (a free target, the giving team itself, a roster without openings). The receiving
// team is loaded into slot 2, gets the player's seven records in their stored form and is saved at
// once; the giving team keeps the player's place as a departed entry (255, or 0 when he has no
// league games) and is saved by the roster window. True when the trade was made.
bool TradePlayer(Session& session, int player, int target);

}  // namespace huddle
