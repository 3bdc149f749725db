/*
 * Drives one scrimmage play through a fixed chain of steps, nearly all of which read and write the
 * shared `Game` in the session instead of passing results along. `Run` first clears the last
 * play's fields, lets the call change and records it, then resolves, narrates and settles the
 * play, chooses the next phase and resets. Each stage relies on what earlier ones left, so moving
 * a reset or a snapshot changes what later steps see. A play stopped before the snap skips the
 * resolution, and a forced timeout also skips the choice of phase.
 */
#include "engine/scrimmage_play.h"

#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/call_changes.h"
#include "engine/era_centring.h"
#include "engine/fumble_resolution.h"
#include "engine/game_clock.h"
#include "engine/game_situation.h"
#include "engine/play_end.h"
#include "engine/play_flags.h"
#include "engine/play_log_text.h"
#include "engine/play_narrator.h"
#include "engine/play_resolution.h"
#include "engine/play_settlement.h"
#include "engine/play_state.h"
#include "engine/presnap.h"
#include "engine/snap_interruptions.h"
#include "engine/snap_records.h"
#include "model/film.h"
#include "model/game.h"

namespace huddle {
namespace {

constexpr int32_t kPlayClockStopped = 999;
// Late in a period the end-of-period check runs after every play.
constexpr int32_t kPeriodEndCheckSeconds = 150;
// Above this the game window is redrawn whole after a computer-against-computer play.
constexpr int32_t kRepaintSeconds = 850;

// A side other than 1 or 2 reads element 0, so an unset or negative side cannot index outside the
// score and team arrays.
size_t SideIndex(int32_t side) {
  return side == 1 || side == 2 ? static_cast<size_t>(side) : 0;
}

bool IsDelay(const Game& g) {
  return g.PlayCall == "DELAY" || g.PlayCall == "INTENTIONAL-DELAY";
}

// Lives for one `Run` and owns nothing: the session must outlive it, and its `hooks` pointer must
// be set because the constructor dereferences it.
class ScrimmagePlay {
 public:
  explicit ScrimmagePlay(Session& s) : s_(s), g_(s.game), hooks_(*s.hooks) {}

  void Run() {
    SetUp();
    ChangeCallBeforeSetup(s_);
    const int32_t calledKind = PreSnapMatchUps();
    SnapResets();
    // Leaving here comes before `ClearBeforePlay` and `NextPhase`, so neither the play log record
    // nor a new phase is made for this call.
    if (CheckForcedTimeouts(s_)) {
      Close();
      return;
    }
    CheckWrongAudible(s_);
    RecordPlayAtSnap(s_, calledKind);
    ClearBeforePlay();
    hooks_.OnScrimmageSnap(s_);
    if (!PlayRunsPastPreSnap()) {
      if (!NextPhase()) return;
      Close();
      return;
    }
    // When the clock has ended the game, `NextPhase` is skipped so that no further phase is set,
    // but the closing reset still runs.
    if (!PlayAndSettle()) {
      Close();
      return;
    }
    if (!NextPhase()) return;
    Close();
  }

 private:
  bool Quick() const { return g_.QuickPlayMode == "Y"; }

  // Step 1.
  void SetUp() {
    if (g_.QuarterClock < 900 || g_.PlayLogCount > 0) hooks_.HideOpeningPicture();
    g_.EstimateMode = 0;
    g_.YardsGained = 0;
    g_.PassResult.clear();
    g_.FumbleOutcome = "N";
    g_.PenaltyKind = "N";
  }

  // Step 3; returns the play kind as called.
  int32_t PreSnapMatchUps() {
    // Read before the set-up calls, so the record made at the snap gets the kind as called even if
    // they alter `PlayKind`.
    const int32_t calledKind = g_.PlayKind;
    g_.PlayerReturned = 0;
    PrePlaySetup(s_);
    AssignCoverage(s_);
    return calledKind;
  }

  // Step 4.
  void SnapResets() {
    ConvertToLadder(s_);
    g_.ChallengeKind.clear();
    g_.OffsideHint = 0;
    g_.SnapLine = 1;
    g_.WrongAudible = "N";
    g_.FumbleLateralReceiver = 0;
    g_.PlayerSidelined = "N";
    g_.QBScrambled = "N";
    g_.GameInProgress = "Y";
    g_.BustedPlayOdds = 600;
    g_.AudibleCalled = "N";
    g_.FumbleChangedHands = "N";
    g_.FieldGoalOutcome.clear();
    g_.PuntOutcome.clear();
    g_.FumbleOutcome.clear();
    if (g_.PlayCall == "STRETCH") g_.RunDirection = g_.StrongSide;

    SetFakeFieldGoalCarrier(s_);

    g_.PlayClockSeconds = kPlayClockStopped;
    // These copies are taken before `ChangeCallAtSnap` below, so they keep the call, route and
    // carrier as they stood until then.
    g_.CallAtSnap = g_.PlayCall;
    g_.PlayedRoute = g_.PassRoute;
    g_.CalledBallCarrier = g_.BallCarrier;

    g_.YardsGained = 0;
    g_.Touchdown = "N";
    // The outcome must end up as "N", not empty: `PlayAndSettle` compares it with "N" and "Y", and
    // an empty text would match neither.
    g_.FumbleOutcome = "N";
    g_.PenaltyOnPlay = "N";
    g_.PassResult.clear();
    g_.PuntOutcome.clear();
    g_.PuntReturnCall.clear();
    g_.FumbleReturnYards = 0;
    g_.KickDistance = 0;
    g_.ReturnYards = 0;
    std::fill_n(g_.LineBallSpot.begin(), 26, Game::kNoBallSpot);
    std::fill_n(g_.LineBallInAir.begin(), 26, 0);
    g_.ClockStops = "N";
    g_.PenaltyYards = 0;
    g_.KickoffPenaltyYards = 0;
    g_.PenaltyKind = "N";
    g_.PlayerSidelined = "N";
    g_.PenaltyEnforced = "N";

    ChangeCallAtSnap(s_);
  }

  // Step 8.
  void ClearBeforePlay() {
    g_.Safety = "N";
    // Seen from the offense and taken before this play's points: 17 against 20 gives -3.
    g_.ScoreMargin = g_.Score[SideIndex(g_.OffenseSide)] - g_.Score[SideIndex(g_.DefenseSide)];
    g_.PbpLineCount = 0;
    g_.LineSound.fill(0);
    g_.PbpLines.assign(1, std::string());
    // Done after `RecordPlayAtSnap`, so the record step still sees the original call while the
    // resolution works with "BASIC".
    if (g_.DefenseCall == "KEY" || g_.DefenseCall == "DOUBLE") g_.DefenseCall = "BASIC";
  }

  // Step 9; false when no play is run (a pre-snap flag or a delay).
  bool PlayRunsPastPreSnap() {
    // The flag check must come first: a delay that it penalises returns here, and only one it lets
    // pass reaches `UnpenalisedDelay`.
    if (CheckPreSnapFlag(s_)) return false;
    if (IsDelay(g_)) {
      UnpenalisedDelay();
      return false;
    }
    return true;
  }

  // A delay call at a moment when delays are not penalised (the last minute of a half, a college
  // overtime): no play and no flag, the play log says so, and the same down is called again.
  void UnpenalisedDelay() {
    const bool intentional = g_.PlayCall == "INTENTIONAL-DELAY";
    const std::string& abbreviation = s_.slots.SlotTeams[SideIndex(g_.OffenseSide)].Abbreviation;
    LogLine(g_, g_.PlayLogCount).Description =
        FixedText(abbreviation + (intentional ? " Intentional Delay" : " Delay"), kPlayTextWidth);
    if (intentional) RunOffClock(s_);
  }

  // Steps 10 to 20; false when the clock ended the game (the driver closes at once).
  bool PlayAndSettle() {
    CheckBadSnap(s_);
    // Other calls drop any direction left over from earlier; "STRETCH" is listed because
    // `SnapResets` has just given it the strong side.
    if (!IsOneOf(g_.PlayCall, {"TRAP", "SWEEP", "OFFTACKLE", "PITCH", "STRETCH", "FAKEREVERSE", "QUICK"})) {
      g_.RunDirection.clear();
    }
    if (g_.PlayKind == 1) {
      ResolveRun(s_);
    } else if (g_.PlayKind == 2) {
      ResolvePass(s_);
    }
    // The flag is handled in three stages: drawn here, settled with these points after the fumble
    // and injuries, and enforced only once the play-by-play has been shown.
    const FlagPoints points = DrawFlagOnPlay(s_);
    CheckOutOfBounds(s_);

    s_.narrator->BuildPlayDescription(s_);
    // A score cancels the fumble before it can be resolved: 7 yards gained with 5 to go to the
    // goal counts as one, even if `Touchdown` is not yet "Y".
    if (g_.YardsGained >= g_.YardsToGoal || g_.Touchdown == "Y" || g_.Safety == "Y") g_.FumbleOutcome = "N";
    if (g_.FumbleOutcome == "Y") {
      FormulaContext c(g_, s_.slots, s_.tables, s_.league, *s_.dice, &s_.tallies);
      ResolveFumble(c);
    }
    CheckCloseSpot(s_);
    if (g_.FumbleOutcome == "N" && g_.PlayKind < 3) s_.narrator->ColorCommentary(s_);
    CheckInjuriesFightsFatigue(s_);
    SettleFlagOnPlay(s_, points);

    g_.ReplayingHistory = "N";
    s_.narrator->ShowPlayByPlay(s_);
    if (g_.PlayerReturned == 1 && !Quick()) {
      hooks_.RedrawOffense();
      hooks_.RedrawDefense();
      hooks_.RedrawScoreboard();
      AssignCoverage(s_);
    }
    EnforceFlagOnPlay(s_);
    SettleScrimmagePlay(s_);
    if (g_.GameOver == "Y") return false;
    SubstituteSidelinedPlayer(s_);
    if (g_.NetHost == "Y") hooks_.SendStatUpdate(g_);
    return true;
  }

  // Step 21; false after a safety in overtime, which ends the game at once.
  bool NextPhase() {
    const RulesRecord& rules = s_.league.LeagueRules;
    if (g_.Safety == "Y" && g_.Quarter > 4) {
      g_.GameOver = "Y";
      return false;
    }
    // The assignments to `PlayPhase` run from weakest to strongest: the call or safety first, then
    // a fake kick, a touchdown, the period check and last a kickoff that is due.
    if (g_.Safety != "Y") {
      g_.PlayPhase = g_.PlayCall == "STARTHALF" ? "KICKOFF"
                     : g_.PlayCall == "KICKOFF" ? "KICKRETURN"
                                                : "OFFENSE";
    } else {
      g_.YardsToGoal = 80;
      g_.PlayPhase = "PUNT";
    }
    // A fake kick goes on as a scrimmage series, but a safety on it is still followed by the
    // scored-on team's free kick.
    if (g_.Safety != "Y" &&
        IsOneOf(g_.PlayCall, {"FAKERUN", "FAKEPASS", "FAKERUN-HOLDER", "FAKEPASS-HOLDER", "FAKERUN-KICKER"})) {
      g_.PlayPhase = "OFFENSE";
    }
    if (g_.Touchdown == "Y") g_.PlayPhase = "EXTRAPOINT";
    // A touchdown in regulation skips the check, leaving the extra point as the next phase. In
    // overtime it is checked once the clock is below a full period: with 15 minutes, at 899
    // seconds but not at 900.
    if (g_.Touchdown != "Y" && g_.QuarterClock < kPeriodEndCheckSeconds) CheckPeriodEnd(s_);
    if (g_.Touchdown == "Y" && g_.Quarter > 4 && g_.QuarterClock < rules.QuarterMinutes * 60)
      CheckPeriodEnd(s_);
    if (g_.KickoffDue == "Y" && rules.LeagueKind != "C" && g_.Quarter < 6) g_.PlayPhase = "KICKOFF";
    g_.KickoffDue = "N";
    g_.PlayFinished = "Y";
    return true;
  }

  // Step 22.
  void Close() {
    const RulesRecord& rules = s_.league.LeagueRules;
    // Derived from the defense so that the two sides are opposite again, whatever the play left in
    // `OffenseSide`: defense 1 gives offense 2.
    g_.OffenseSide = 3 - g_.DefenseSide;
    ResetPlayState(g_);
    if (!Quick()) hooks_.SaveGameCheckpoint();
    if (!Quick() && g_.SideController[1] == "C" && g_.SideController[2] == "C") {
      hooks_.RedrawOffense();
      hooks_.RedrawDefense();
      hooks_.RefreshFieldPicture();
      hooks_.RefreshPicture1();
      if (g_.QuarterClock > kRepaintSeconds) hooks_.RepaintGameWindow();
    }
    // Must follow `NextPhase`, since it acts only on a phase already set to "KICKOFF".
    StartOvertimeWithoutKickoff(g_, rules);
  }

  Session& s_;
  Game& g_;
  GameHooks& hooks_;
};

}  // namespace

void RunScrimmagePlay(Session& session) {
  ScrimmagePlay(session).Run();
}

// Leaves regulation and every phase but a kickoff untouched. A second call does nothing, because
// the first has turned the phase into "OFFENSE".
void StartOvertimeWithoutKickoff(Game& g, const RulesRecord& rules) {
  if (g.Quarter <= 4 || g.PlayPhase != "KICKOFF") return;
  if (rules.LeagueKind != "C" && rules.HighSchoolRules != 1) return;
  g.PlayPhase = "OFFENSE";
  g.Down = 1;
  g.YardsToGo = 10;
  g.YardsToGoal = rules.LeagueKind == "C" ? 25 : 10;
}

}  // namespace huddle
