/*
 * Brings a game to its first or next call when its window becomes active, steered by the flags in
 * the session's Game. ActivateGameLayout settles teams and captions; ActivateGame then tells apart
 * a network client, a zoom, a resumed game and a fresh league game, and calls PrepareNextPlay
 * where a call is due. Activation can repeat, so GameUnderway and ResumingGame record what has
 * already been done. PrepareWindowGame sets up a game that has not started, and so belongs before
 * its activation.
 */
#include "game/game_activation.h"

#include <algorithm>

#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/game_clock.h"
#include "engine/game_start.h"
#include "engine/play_state.h"
#include "game/computer_game.h"
#include "game/game_setup.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "model/lineups.h"

namespace huddle {
namespace {

constexpr const char* kActivationZooms[] = {"2700", "1920", "1800", "900", "360", "120"};

bool BothComputer(const Game& g) {
  return g.SideController[1] == "C" && g.SideController[2] == "C";
}

bool InstantSpeed(const Session& s) {
  return Trim(s.setup.ProgramSetup.ComputerGameSpeed) == "INSTANT";
}

// The display routines draw nothing in quick play.
void DrawFormations(Session& s) {
  if (s.game.QuickPlayMode == "Y") return;
  s.hooks->RedrawOffense();
  s.hooks->RedrawDefense();
}

void RefreshScoreboard(Session& s) {
  if (s.game.QuickPlayMode != "Y") s.hooks->RedrawScoreboard();
}

void Run(const std::function<void()>& display) {
  if (display) display();
}

// The user's coaches are kept for the zoom's end; a second activation during the zoom (both sides
// already the computer's) keeps what the first one kept.
void StartZoom(Game& g) {
  // Two computer sides are still stored when nothing was saved before, so SavedSideControl is
  // filled either way. This must come before both controllers are overwritten with "C" below.
  if (!BothComputer(g) || Trim(g.SavedSideControl[1]).empty()) g.SavedSideControl = g.SideController;
  g.SideController[1] = "C";
  g.SideController[2] = "C";
  g.CurrentPbpSpeed = 0;
  g.QuickPlayMode = "Y";
}

void ReloadTeams(Session& s) {
  for (int side = 1; side <= 2; ++side) {
    // TeamSlot is shared state: it is set to each side before that side's load, and its earlier
    // value is not put back. The lineups are built from the slot just loaded, and autofill then
    // works on those lineups.
    s.game.TeamSlot = side;
    LoadTeam(s, TeamTransfer{s.game.GameTeams[static_cast<size_t>(side)], side, false});
    BuildFormationLineups(s.slots, side, SessionLineupState(s, side));
    AutofillLineups(SessionAutofill(s), side);
  }
}

}  // namespace

bool ActivationZoomThreshold(const std::string& threshold) {
  return std::ranges::any_of(kActivationZooms, [&](const char* z) { return threshold == z; });
}

ActivationLayout ActivateGameLayout(Session& s) {
  Game& g = s.game;
  ActivationLayout out;
  const PlayoffRecord& bracket = s.league.PlayoffBracket;
  const bool playoff = g.PlayoffGame == "Y";
  // This runs ahead of the reload below, which loads whatever GameTeams names. A bracket number
  // outside 1..15 leaves the teams as they were.
  if (playoff && g.PlayoffGameNumber >= 1 && g.PlayoffGameNumber <= 15) {
    const auto game = static_cast<size_t>(g.PlayoffGameNumber);
    g.GameTeams[1] = bracket.PlayoffVisitor[game];
    g.GameTeams[2] = bracket.PlayoffHome[game];
  }
  for (size_t slot = 1; slot <= 2; ++slot)
    out.TeamCaptions[slot] = std::string(Trim(s.slots.SlotTeams[slot].City));
  const bool pastKickoff = g.Quarter > 1 || g.QuarterClock < 900;
  out.HideOpeningPicture = g.ResumingGame == "Y" || (g.NetClient == "Y" && pastKickoff);
  if (playoff && g.Quarter == 1 && g.QuarterClock == 900) {
    ReloadTeams(s);
    out.TeamsReloaded = true;
  }
  out.VerifyTeamDataVisible = g.NetClient == "Y";
  out.VisitorLineupCaption = std::string(Trim(s.slots.SlotTeams[1].City)) + " Lineups";
  out.HomeLineupCaption = std::string(Trim(s.slots.SlotTeams[2].City)) + " Lineups";
  g.SetupWindowOpen = 0;
  g.KeyCodeCount = 0;
  return out;
}

void ActivateGame(Session& s, const ActivationDisplays& displays, const PlayEngine& engine) {
  Game& g = s.game;
  // The joining computer returns before any game flag is changed here. It opens a call only when
  // the window reports a shown but empty call list; without that callback it opens none.
  if (g.NetClient == "Y") {
    DrawFormations(s);
    RefreshScoreboard(s);
    Run(displays.DisplayLineupTab);
    if (displays.CallListShownEmpty && displays.CallListShownEmpty()) PrepareNextPlay(s, engine);
    return;
  }
  if (BothComputer(g) && InstantSpeed(s)) g.QuickPlayMode = "Y";
  g.GameClock = RegulationSecondsLeft(g.Quarter, g.QuarterClock, s.league.LeagueRules.QuarterMinutes);
  // The first test has to pass before the optional seconds are dereferenced. The comparison is
  // strict: with GameClock at 1800, a threshold of 1800 seconds starts no zoom, since that point
  // is already reached.
  if (ActivationZoomThreshold(g.ZoomThreshold) && *ZoomThresholdSeconds(g.ZoomThreshold) < g.GameClock)
    StartZoom(g);
  if (g.ResumingGame == "Y") {
    // Clearing the flag keeps a repeated activation from resuming again. While GameUnderway stays
    // "Y" as set below, the league start and the first call further down are passed over, so the
    // resumed game does not get a second call.
    g.ResumingGame = "N";
    DrawFormations(s);
    RefreshScoreboard(s);
    g.GameUnderway = "Y";
    Run(displays.FillPlayOptions);
    PrepareNextPlay(s, engine);
  }
  if (g.LeagueGame == "Y" && g.GameUnderway == "N") {
    g.GameOver = "N";
    g.GameDoneProcessed = "N";
    g.QuickGame = "N";
    // A zoom started above has already made both sides "C", so it takes the else branch and keeps
    // quick play on. Only a game with a human coach gets quick play switched off and its own
    // play-by-play speed back.
    if (!BothComputer(g)) {
      g.QuickPlayMode = "N";
      DrawFormations(s);
      RefreshScoreboard(s);
      g.CurrentPbpSpeed = g.PbpSpeed;
    } else {
      if (InstantSpeed(s)) {
        g.QuickGame = "Y";
        g.QuickPlayMode = "Y";
        g.CurrentPbpSpeed = 0;
      }
      if (g.QuickPlayMode != "Y") {
        DrawFormations(s);
        Run(displays.DisplayLineupTab);
      }
      RefreshScoreboard(s);
    }
  }
  g.GameInProgress = "Y";
  if (g.GameUnderway != "Y") {
    ResetPlayState(g);
    PrepareNextPlay(s, engine);
  }
  g.GameUnderway = "Y";
  if (displays.Later && ZoomAwaitsFirstCall(s)) {
    // The queued step holds references to the session and the engine, so both must outlive this
    // call until the event loop runs it.
    displays.Later([&s, engine] { HandOverZoomFirstCall(s, engine); });
  }
}

bool ZoomAwaitsFirstCall(const Session& s) {
  const Game& g = s.game;
  if (g.NetClient == "Y" || g.GameInProgress != "Y" || g.GameOver == "Y" || g.DriverRunning == "Y")
    return false;
  if (!BothComputer(g) || !ActivationZoomThreshold(g.ZoomThreshold)) return false;
  const int32_t quarterMinutes = s.league.LeagueRules.QuarterMinutes;
  // The whole first quarter is measured by the league's own length: with 15-minute quarters the
  // clock must stand at 900. Once the clock runs or the phase leaves "KICKOFF", the answer is
  // false.
  const bool openingKickoff =
      g.Quarter == 1 && g.QuarterClock == quarterMinutes * 60 && g.PlayPhase == "KICKOFF";
  return openingKickoff && *ZoomThresholdSeconds(g.ZoomThreshold) <
                               RegulationSecondsLeft(g.Quarter, g.QuarterClock, quarterMinutes);
}

void HandOverZoomFirstCall(Session& s, const PlayEngine& engine) {
  if (!ZoomAwaitsFirstCall(s)) return;
  ResetPlayState(s.game);
  PrepareNextPlay(s, engine);
}

void PrepareWindowGame(Session& s, uint64_t seed) {
  Game& g = s.game;
  g.GameOver = "N";
  InitializeGame(s, seed);
  // "N" is not among the activation's zoom texts, so no zoom starts unless a threshold is chosen
  // later. GameUnderway "N" is what lets ActivateGame reset the play state and make the first
  // call.
  g.ZoomThreshold = "N";
  g.GameUnderway = "N";
  g.QuickPlayMode = "N";
  g.GameInProgress = "Y";
  LoadGameTeams(s, g.GameTeams[1], g.GameTeams[2]);
  // The point spread reads the slots, so both teams have to be loaded by now.
  ComputePointSpread(g, s.slots);
  SetUpLoadedGame(s);
  LoadRecords(s.setup, s.league);
  g.QuickGame = "N";
  g.OpeningScreenShown = 0;
}

}  // namespace huddle
