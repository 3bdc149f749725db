#pragma once

// The rules behind the game window's menus and buttons that do not depend on the windows they
// open: the guards a command passes first, which phases allow the game preferences, and what
// closing the window with a game in progress asks and undoes.

#include <string>

namespace huddle {

struct Game;
struct Session;

// The network guard: in a two-computer game the turn is asked for first (GameHooks::SetInternetTurn);
// false while the peer is calling.
bool CommandTurnAllowed(Session& session);
// The play-clock guard: false in the last nine seconds of a running play clock.
bool PlayClockAllowsCommand(const Game& game);
// The game preferences may be changed only while a call of these phases is open.
bool PreferencesAllowedInPhase(const std::string& phase);
// After the preferences: outside two-computer games a defence's call goes back to the offence's.
void AfterPreferences(Game& game);

// The question closing the window asks ("Are you sure?", title "End The Game In Progress?"); a
// cross-folder exhibition adds that it cannot be saved.
struct CloseQuestion {
  std::string Text;
  std::string Title;
};
CloseQuestion CloseGameQuestion(const Game& game);

// Yes to that question: both slots' players, statistics, analysis records and team records
// emptied, and the game left (no league game, no network roles, nothing in progress). The network
// session's own ending and the sound's stop are the window's.
void EndGameFromWindow(Session& session);

}  // namespace huddle
