#pragma once

// The start of every game: the game state put into its start-of-game form, and the
// league-environment corrections that let the play formulas follow how the league's season so far
// differs from the real-life season of its players.

#include <cstdint>
#include <optional>

namespace huddle {

struct Game;
struct Session;
struct Tables;
struct TeamSlots;

// Puts the game and both team slots' this-game state into their start-of-game form: kickoff by the
// home side from the rules' kickoff spot, quarter 1 with a full clock, three timeouts and
// audibles a side, the rules' challenges, every tally, log, history and counter of this game
// emptied, and the corrections computed when the two teams' seasons allow (see below). The slots
// are taken as they stand (loaded teams, or what an earlier load or emptying left). With a seed,
// the session's dice are seeded first: a game is seeded once (from the clock in the program, a
// fixed number in tests), so a launcher that calls this again for the same game passes none.
void InitializeGame(Session& session, std::optional<uint64_t> seed);

// The defence's era averages (`DefenseEraRushAverage` .. `DefenseEraFieldGoalRate`): the mean era
// value of each statistic over the players in the slot of the side not on offence who belong to
// that side's team, each at his own league and real-life season; all 0 when the slot holds none.
// Every snap sets them for its own defence; a game start sets them for its opening kick, so that a
// game never plays with the figures the game before it left (a seed gives one game).
void SetDefenseEraAverages(Game& game, const TeamSlots& slots, const Tables& tables);

}  // namespace huddle
