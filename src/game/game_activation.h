#pragma once

// What the game window's activation does to the game, without the window: the layout part's game
// steps (the playoff teams, the reload before a playoff kickoff) and the game part (quick play,
// the zoom, a resumed game, a league game before its first snap, the first call). The window
// applies the layout and captions and passes its displays in; the core decides.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/between_play.h"

namespace huddle {

struct Game;
struct Session;

// The window's displays the activation may run; an empty one does nothing. Formations and the
// scoreboard go through the session's hooks (RedrawOffense, RedrawDefense, RedrawScoreboard).
struct ActivationDisplays {
  std::function<void()> DisplayLineupTab;
  std::function<void()> FillPlayOptions;
  // The joining computer: whether its call list is shown but empty (the host's call box lost).
  std::function<bool()> CallListShownEmpty;
  // Runs a step once the window is back in its event loop (the window queues it). A call handed
  // over from here runs outside the activation, which every modal window's closing repeats.
  std::function<void(std::function<void()>)> Later;
};

// The texts and flags the layout part gives the window.
struct ActivationLayout {
  std::array<std::string, 3> TeamCaptions;  // by slot 1..2: the trimmed city (usage and scouting menus)
  std::string VisitorLineupCaption;         // "<city> Lineups"
  std::string HomeLineupCaption;
  bool HideOpeningPicture = false;     // a resumed game, or a joining computer past the kickoff
  bool VerifyTeamDataVisible = false;  // only on the joining computer
  bool TeamsReloaded = false;          // a playoff game at its first snap reloaded both slots
};

// The layout part's game steps, in the window's order: a playoff game takes its two teams from
// the bracket game; the captions; at a playoff game's first snap (quarter 1, 900 seconds) both
// teams are loaded again with their lineups; SetupWindowOpen and KeyCodeCount back to 0.
ActivationLayout ActivateGameLayout(Session& session);

// The game part (the joining computer's shorter form included). Runs the between-play driver
// where the activation opens or continues a call.
void ActivateGame(Session& session, const ActivationDisplays& displays,
                  const PlayEngine& engine = RealPlayEngine());

// A zoom chosen in the preferences before the first kickoff marks the game as under way, so the
// activation's own first call is skipped: whether such a game still waits for its first call (the
// zoom's threshold ahead, both sides the computer's, the opening kickoff awaited with the whole
// first quarter on the clock, no driver running, the game not over). The activation then hands
// the first call over through the displays' Later; the call checks this again when it runs, so an
// activation repeated in between hands over nothing more.
bool ZoomAwaitsFirstCall(const Session& session);
// The first call of such a game: the per-play reset, then the driver, which plays the zoom.
// Nothing when the game no longer waits for it.
void HandOverZoomFirstCall(Session& session, const PlayEngine& engine = RealPlayEngine());

// The zoom thresholds the activation starts a zoom for ("2700" .. "120"); any other text none.
bool ActivationZoomThreshold(const std::string& threshold);

// A scheduled game handed to the game window (autoplay with a human coach, or two computer coaches
// at "REGULAR"): the game initialised with the one seeding, both teams loaded with their lineups,
// the home park, and the flags for a game that opens in the window before its first snap. The
// preferences window then sets the weather and the toss.
void PrepareWindowGame(Session& session, uint64_t seed);

}  // namespace huddle
