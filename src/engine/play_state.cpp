#include "engine/play_state.h"

#include "common/dice.h"
#include "model/game.h"

namespace huddle {

void ResetPlayState(Game& g) {
  // Head OB and QB Must Pass last for the whole drive once chosen.
  if (g.DrivePlays == 0) {
    g.HeadOutOfBounds = "N";
    g.QbMustPass = "N";
  }
  g.ClockWasStopped = g.ClockStops == "Y" ? "Y" : "N";
  if (g.ClockStops == "Y") g.HurryUp = "N";
  if (g.StrongSide.empty()) g.StrongSide = "R";
  g.ClockStops = "N";

  // Calls.
  g.PlayKind = 0;
  g.PassRoute.clear();
  g.CoverageDepth = "NORMAL";
  g.PassSpread = "NORMAL";
  g.DefenseLineSlant = "NORMAL";
  g.DefenseStyle = "NORMAL";
  // Each flag is written in place: a loop over a list of their addresses builds the list on every
  // play and writes through it, at several times the cost of the plain stores.
  g.MotionOption = "N";
  g.PlayActionOption = "N";
  g.RolloutOption = "N";
  g.ShotgunOption = "N";
  g.CounterOption = "N";
  g.StayInBoundsOption = "N";
  g.QbOptionPlay = "N";
  g.ProtectBall = "N";
  g.NdPassOption = "N";
  g.PassBlockFlags.fill(0);
  g.SplitWideBackSlot.fill(0);
  g.SplitWideBackPlayer.fill(0);
  g.SplitWideBackFlag.fill(0);
  g.BlitzFlag.fill(0);
  g.BlitzListMarks.fill(0);
  g.BlitzerCount = 0;
  g.DoubledReceivers.fill(0);
  g.KeyedPlayer = 0;
  g.PuntReturnCall.clear();
  g.PuntWatchFakes = "N";
  g.AudibleState = 0;
  g.AudibleCalled = "N";
  g.WrongAudible = "N";
  g.CoachRefillLineups = "N";
  g.TimeoutCalled.fill("");
  g.ClockChoice = "N";

  // Result.
  g.YardsGained = 0;
  g.PassResult.clear();
  g.Touchdown = "N";
  g.FumbleOutcome = "N";
  g.FumbleChangedHands = "N";
  g.FumbleReturnYards = 0;
  g.FumbleLateralReceiver = 0;
  g.PitchFumbled = "N";
  g.PhantomFumble = "N";
  g.KickDistance = 0;
  g.KickoffYards = 0;
  g.ReturnYards = 0;
  g.ReturnLateral = 0;
  g.PuntOutcome.clear();
  g.FieldGoalOutcome = " ";
  g.KickBlocked = "N";
  g.MissedKickReturned = 0;
  g.KickoffPenaltyYards = 0;
  g.InterceptionDepth = 0;
  g.InterceptionReturnYards = 0;
  g.Interceptor = 0;
  g.PassDefender = 0;
  g.Tackler = 0;
  g.PassRushDefender = 0;
  g.PlayDefender = 0;
  g.SecondaryTackler = 0;
  g.SackAllowedBlocker = 0;
  g.BadRunBlocker = 0;
  g.HoleOpeningBlocker = 0;
  g.PassDefended = 0;
  g.PassDeflected = "N";
  g.PassDropped = "N";
  g.PassPressure = "N";
  g.RusherChasing = "N";
  g.BadPassCalled = "N";
  g.SafetyBlitzing = "N";
  g.CornerBlitzing = "N";
  g.MeasurementResult = "SHORT";
  g.FirstDownMade = "N";
  g.OutOfBounds = "N";
  g.PossessionChanged = "N";

  g.PenaltyOnPlay = "N";
  g.PenaltyKind = "N";
  g.PenaltyYards = 0;
  g.PenaltyText.clear();
  g.PenaltyEnforced = "N";
  g.PenaltyLossOfDown = "N";
  g.PenaltyAutoFirstDown = "N";
  g.PenaltyAddedToPlay = "N";
  g.PenaltyAutoAccept = "N";
  g.PenaltyAutoDecline = "N";
  g.PlayStands = "Y";
  g.PenaltyAllowed = 1;
  g.PreSnapFoul = "N";
  g.KickPenaltyDrawn = "N";
  g.ReturnTeamFoul = "N";
  g.ReturnFoulSpotYards = 0;
  g.DecisionCode.clear();
  g.ChallengeKind.clear();
  g.PlayerSidelined = "N";
  g.SpecialTeamsInjury = 0;
  g.PlayerCursor = 0;
  g.PostGameInjuryFlag = 0;
  g.InjuryNote.clear();
  g.UsageNote.clear();
  g.FlagRevealLine = 0;
  g.BallCarrierName.clear();
  g.BlockingBackName.clear();
  g.BlockerName.clear();
  g.RunnerInTheClear = "N";
  g.ErrantThrowSaid = 0;
  g.HighThrowSaid = 0;
  g.LeapIntoStands = 0;
  g.NoFumbleReturn = "N";
}

void SetDefaultFormations(Game& g, int32_t baseOffenseFormation, int32_t baseDefenseFormation) {
  if (g.PlayPhase == "EXTRAPOINTDEFENSE") return;
  g.OffenseFormation = baseOffenseFormation >= 1 && baseOffenseFormation <= 12 ? baseOffenseFormation : 1;
  g.DefenseFormation = baseDefenseFormation >= 1 && baseDefenseFormation <= 15 ? baseDefenseFormation : 1;
  g.DefenseCall = "BASIC";
  g.CoverageType = "ZONE";
  g.CoverageDepth = "NORMAL";
  g.ShownDefenseCall = "BASIC";
  g.ShownCoverage = "ZONE";
  g.ShownCoverageDepth = "NORMAL";
  g.ShownLinePlay = "NORMAL";
}

}  // namespace huddle
