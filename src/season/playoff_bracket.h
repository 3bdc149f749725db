#pragma once

// The playoff bracket without its window: two brackets of up to eight seeded teams (seeds 1..8 and
// 9..16), their pairings, the captions of the fifteen game buttons and the start of a bracket game.
// The window (FBPLAYOFFS) shows what these routines return; the game end records each result and
// moves the winner on (EnterPlayoffResult).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "league/league_list.h"

namespace huddle {

struct Session;
struct PlayoffRecord;

inline constexpr int kPlayoffSeeds = 16;
inline constexpr int kPlayoffGames = 15;
inline constexpr int kChampionshipGame = 15;

// The team locations with a city, in city-name order (the seed boxes' list after its empty entry).
std::vector<int> PlayoffTeamList(const CityNameList& cities);

// Seed `seed` may be chosen when it is the top seed of its bracket (1 or 9) or the seed above it
// is set.
bool SeedChoiceAllowed(const PlayoffRecord& bracket, int seed);

// Pairs the seeds by the pairing table (a game with only a home team waits for a winner). Returns
// the refusal shown instead ("The playoffs have already started!", "Both brackets must have at
// least one team!", "A team may only be seeded once!"), or "" when the games were paired.
std::string SetPairings(PlayoffRecord& bracket);

// Every seed, team, winner and score cleared; the "Update Stats" option stays.
void ClearPlayoffs(PlayoffRecord& bracket);

// The seed position 1..16 that holds `team`; 0 when no seed does.
int SeedPositionOf(const PlayoffRecord& bracket, int team);

// True once either score of game g is not 0.
bool PlayoffGamePlayed(const PlayoffRecord& bracket, int game);

struct PlayoffButton {
  std::string Caption;
  bool Enabled = false;
};
// The drawing of the fifteen game buttons (1-based; element 0 unused): in games 9..14 with both
// teams known the better seed is made the home team first (in `bracket`, saved with its next save).
std::array<PlayoffButton, kPlayoffGames + 1> DisplayGames(PlayoffRecord& bracket, const CityNameList& cities);

// Why game g cannot start ("Only one team is listed for this game!", "This game has been
// played!"), or "" when it can.
std::string PlayoffGameRefusal(const PlayoffRecord& bracket, int game);

// The start of bracket game g once it may start: the game state reset for a league game of the
// playoffs (both sides "H" until the preferences choose), both teams loaded with their lineups
// (visitor: the road team), the home team's park.
void PreparePlayoffGame(Session& session, int game);

// What happens after the preparation, as the program wires it: the game preferences (which choose
// the coaches and the speed) and the game window. Either may be empty: no preferences leave the
// prepared choices; a game that needs the window but has none is not played.
struct PlayoffGameWindows {
  std::function<void(Session&)> ShowGamePreferences;
  std::function<void(Session&)> ShowGameWindow;
};

// Plays prepared game g: the preferences first; then a game between two computer coaches at the
// computer game speed "INSTANT" is played through without a window (its game end records the
// result and moves the winner on), any other goes to the game window. Returns true when the game
// was played through here; a game handed to the window stays in progress there.
bool PlayPreparedPlayoffGame(Session& session, int game, const PlayoffGameWindows& windows);

}  // namespace huddle
