/*
 * Keeps the play clock, human timeouts and the offence's pace as plain state in the game record,
 * and hands back small results for a window to show. StartPlayClock decides whether the clock
 * applies and sets PlayClockSeconds, TickPlayClock takes one second off it and reports an expiry,
 * and the expiry leads to ChargeDelayOfGame or CommitDefenseAsItStands, which both go through
 * ProcessPlayCall. RequestTimeout only checks and words the question; TakeTimeout makes the
 * changes and must follow an Ask answer.
 */
#include "game/play_clock.h"

#include <string_view>

#include "common/fixed_text.h"
#include "common/session.h"
#include "game/between_play.h"
#include "game/play_call.h"

namespace huddle {
namespace {

bool InNetGame(const Game& g) {
  return g.NetHost == "Y" || g.NetClient == "Y";
}

// Cuts the city to 15 characters before trimming, so padding inside the cut is dropped too. The
// side indexes the slots unchecked; RequestTimeout has already limited it to 1 or 2.
std::string SideCity(const Session& session, int side) {
  const std::string& city = session.slots.SlotTeams[static_cast<size_t>(side)].City;
  return std::string(Trim(std::string_view(city).substr(0, 15)));
}

}  // namespace

std::string PlayClockText(int32_t seconds) {
  if (seconds < 0) return ":00";
  return (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

PlayClockLabel StartPlayClock(Session& session, bool coverShown) {
  Game& g = session.game;
  if (coverShown) return {};
  const SetupRecord& setup = session.setup.ProgramSetup;
  const RulesRecord& rules = session.league.LeagueRules;
  const bool net = InNetGame(g);
  // The client keeps the PlayClockOn it already has, but the compulsory rule below can still turn
  // it on there.
  if (g.NetClient != "Y") g.PlayClockOn = setup.UsePlayClock != 0 ? "Y" : "N";
  if (net && rules.NetPlayClock == 1) g.PlayClockOn = "Y";
  // A player just taken off the field, an injury on the play and the quarter clock's 720 give the
  // offence time it does not have to count.
  const bool runs = g.PlayClockOn == "Y" && g.QuickPlayMode != "Y" && g.PlayerSidelined != "Y" &&
                    g.InjuryOnPlay != "Y" && g.QuarterClock != 720;
  // Tested before `runs`, so a phase with no scrimmage call resets the count even when the clock
  // is switched off.
  if (g.PlayPhase != "OFFENSE" && g.PlayPhase != "DEFENSE") {
    g.PlayClockSeconds = kPlayClockStopped;
    return {};
  }
  if (!runs) return {};
  if (g.PlayPhase == "OFFENSE") {
    // The stored index counts from 5 seconds: index 30 gives a full time of 35.
    const int32_t full = 5 + (net ? rules.NetOffensePlayClockIndex : setup.OffensePlayClockIndex);
    // With a full time of 35, a count of 20 is kept, while 0 or the stopped value 999 becomes 35.
    if (g.PlayClockSeconds <= 0 || g.PlayClockSeconds > full) g.PlayClockSeconds = full;
  } else {
    g.PlayClockSeconds = 5 + (net ? rules.NetDefensePlayClockIndex : setup.DefensePlayClockIndex);
  }
  return {true, PlayClockText(g.PlayClockSeconds)};
}

PlayClockTick TickPlayClock(Game& g, bool labelShown) {
  PlayClockTick tick;
  if (g.GameInProgress != "Y") {
    g.PlayClockSeconds = kPlayClockStopped;
    return tick;
  }
  if (g.PlayClockSeconds < 0) {
    tick.TextChanged = true;
    tick.Text = PlayClockText(g.PlayClockSeconds);
    return tick;
  }
  // A held clock returns an empty tick: the count stays and the label keeps its text.
  if (!labelShown || g.RefereeWindowOpen == 1 || g.PlayClockOn != "Y" || g.PlayInputEnabled == "N")
    return tick;
  --g.PlayClockSeconds;
  tick.Counted = true;
  tick.TextChanged = true;
  tick.Text = PlayClockText(g.PlayClockSeconds);
  tick.HideQuickSub = g.PlayClockSeconds < 5;
  // Expiry is reported only on the tick that lands on zero. A further tick would take the count to
  // -1 and report none.
  if (g.PlayClockSeconds == 0) {
    if (g.PlayPhase == "OFFENSE") tick.Expiry = PlayClockExpiry::OffenseDelay;
    if (g.PlayPhase == "DEFENSE") tick.Expiry = PlayClockExpiry::DefenseCall;
  }
  return tick;
}

void ChargeDelayOfGame(Session& session, const PlayEngine& engine) {
  Game& g = session.game;
  // The calls and the phase are filled in first because ProcessPlayCall works from the session's
  // game.
  g.CallOption = 1;
  g.PlayCall = "DELAY";
  g.DefenseCall = "DELAY";
  g.PlayPhase = "DEFENSE";
  ProcessPlayCall(session, engine);
}

void CommitDefenseAsItStands(Session& session, const PlayEngine& engine) {
  session.game.CallOption = 1;
  ProcessPlayCall(session, engine);
}

TimeoutRequest RequestTimeout(const Session& session) {
  const Game& g = session.game;
  TimeoutRequest request;
  if (g.PlayPhase == "OFFENSE") request.Side = g.OffenseSide;
  if (g.PlayPhase == "DEFENSE") request.Side = g.DefenseSide;
  // Side is still 0 in any other phase, which ends here as Refused.
  if (request.Side != 1 && request.Side != 2) return {};
  if (g.NetHost == "Y" && request.Side != g.NetHostSide) return {};
  if (g.NetClient == "Y" && request.Side != g.NetClientSide) return {};
  const auto side = static_cast<size_t>(request.Side);
  // Tested before the number left, so a side that has just called its last timeout gets the
  // back-to-back message.
  if (g.TimeoutJustCalled[side] == 1) {
    request.Step = TimeoutStep::BackToBack;
    request.Text = request.Title = "You may not call back-to-back timeouts!";
  } else if (g.TimeoutsLeft[side] <= 0) {
    request.Step = TimeoutStep::NoneLeft;
    request.Text = "No timeouts remaining for " + SideCity(session, request.Side);
    request.Title = "No timeouts remaining!";
  } else {
    request.Step = TimeoutStep::Ask;
    request.Text = SideCity(session, request.Side) + " call timeout?";
    request.Title = "Timeout?";
  }
  return request;
}

void TakeTimeout(Session& session, int side, const PlayEngine& engine,
                 const std::function<void()>& sendTimeout) {
  Game& g = session.game;
  if (side != 1 && side != 2) return;
  const auto s = static_cast<size_t>(side);
  // The number left is not tested again here; RequestTimeout's Ask step establishes that there is
  // one to take.
  g.TimeoutsLeft[s] -= 1;
  g.TimeoutJustCalled[s] = 1;
  g.HurryUp = "N";
  g.HurryUpLock = "N";
  session.hooks->RedrawScoreboard();
  // 999 lies above the full times the preferences offer, so StartPlayClock will give the offence a
  // full count instead of the time that was left.
  g.PlayClockSeconds = kPlayClockStopped;
  g.PlayPhase = "OFFENSE";
  PrepareNextPlay(session, engine);
  if (g.NetClient == "Y" && sendTimeout) sendTimeout();
}

PaceCaption PaceCaptionOf(int32_t pace) {
  if (pace == 1) return {"Hurry Up!", 0x0000FF};
  if (pace == 2) return {"Slow Pace", 0xFF0000};
  return {"Normal Pace", 0x000000};
}

int32_t StepOffensePace(Game& g) {
  g.PaceSide = g.OffenseSide;
  if (g.OffenseSide != 1 && g.OffenseSide != 2) return 0;
  int32_t& pace = g.OffensePace[static_cast<size_t>(g.OffenseSide)];
  // Remainders keep the sign in C++: a stored -5 would give -1, which the next line turns into 0.
  pace = (pace + 1) % 3;
  if (pace < 0) pace = 0;
  return pace;
}

}  // namespace huddle
