#include "engine/play_state.h"

#include "common/dice.h"
#include "common/short_text.h"
#include "model/game.h"

namespace huddle {

namespace {

constexpr ShortText kNo{"N"};
constexpr ShortText kYes{"Y"};
constexpr ShortText kNormal{"NORMAL"};
constexpr ShortText kShort{"SHORT"};
constexpr ShortText kBlank{" "};
constexpr ShortText kRight{"R"};

}  // namespace

void ResetPlayState(Game& g) {
  // The texts the reset writes, each made whole once: a flag written from a literal is cleared and
  // then given its byte and its length, several stores, where a copy of the whole text is two.
  const ShortText no = kNo;
  const ShortText yes = kYes;
  const ShortText normal = kNormal;
  const ShortText shortText = kShort;
  const ShortText blank = kBlank;
  const ShortText right = kRight;
  // Head OB and QB Must Pass last for the whole drive once chosen.
  if (g.DrivePlays == 0) {
    g.HeadOutOfBounds = no;
    g.QbMustPass = no;
  }
  g.ClockWasStopped = g.ClockStops == "Y" ? yes : no;
  if (g.ClockStops == "Y") g.HurryUp = no;
  if (g.StrongSide.empty()) g.StrongSide = right;
  g.ClockStops = no;

  // Calls.
  g.PlayKind = 0;
  g.PassRoute.clear();
  g.CoverageDepth = normal;
  g.PassSpread = normal;
  g.DefenseLineSlant = normal;
  g.DefenseStyle = normal;
  // Each flag is written in place: a loop over a list of their addresses builds the list on every
  // play and writes through it, at several times the cost of the plain stores.
  g.MotionOption = no;
  g.PlayActionOption = no;
  g.RolloutOption = no;
  g.ShotgunOption = no;
  g.CounterOption = no;
  g.StayInBoundsOption = no;
  g.QbOptionPlay = no;
  g.ProtectBall = no;
  g.NdPassOption = no;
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
  g.PuntWatchFakes = no;
  g.AudibleState = 0;
  g.AudibleCalled = no;
  g.WrongAudible = no;
  g.CoachRefillLineups = no;
  g.TimeoutCalled.fill("");
  g.ClockChoice = no;

  // Result.
  g.YardsGained = 0;
  g.PassResult.clear();
  g.Touchdown = no;
  g.FumbleOutcome = no;
  g.FumbleChangedHands = no;
  g.FumbleReturnYards = 0;
  g.FumbleLateralReceiver = 0;
  g.PitchFumbled = no;
  g.PhantomFumble = no;
  g.KickDistance = 0;
  g.KickoffYards = 0;
  g.ReturnYards = 0;
  g.ReturnLateral = 0;
  g.PuntOutcome.clear();
  g.FieldGoalOutcome = blank;
  g.KickBlocked = no;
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
  g.PassDeflected = no;
  g.PassDropped = no;
  g.PassPressure = no;
  g.RusherChasing = no;
  g.BadPassCalled = no;
  g.SafetyBlitzing = no;
  g.CornerBlitzing = no;
  g.MeasurementResult = shortText;
  g.FirstDownMade = no;
  g.OutOfBounds = no;
  g.PossessionChanged = no;

  g.PenaltyOnPlay = no;
  g.PenaltyKind = no;
  g.PenaltyYards = 0;
  g.PenaltyText.clear();
  g.PenaltyEnforced = no;
  g.PenaltyLossOfDown = no;
  g.PenaltyAutoFirstDown = no;
  g.PenaltyAddedToPlay = no;
  g.PenaltyAutoAccept = no;
  g.PenaltyAutoDecline = no;
  g.PlayStands = yes;
  g.PenaltyAllowed = 1;
  g.PreSnapFoul = no;
  g.KickPenaltyDrawn = no;
  g.ReturnTeamFoul = no;
  g.ReturnFoulSpotYards = 0;
  g.DecisionCode.clear();
  g.ChallengeKind.clear();
  g.PlayerSidelined = no;
  g.SpecialTeamsInjury = 0;
  g.PlayerCursor = 0;
  g.PostGameInjuryFlag = 0;
  g.InjuryNote.clear();
  g.UsageNote.clear();
  g.FlagRevealLine = 0;
  g.BallCarrierName.clear();
  g.BlockingBackName.clear();
  g.BlockerName.clear();
  g.RunnerInTheClear = no;
  g.ErrantThrowSaid = 0;
  g.HighThrowSaid = 0;
  g.LeapIntoStands = 0;
  g.NoFumbleReturn = no;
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
