#include "engine/game_leftovers.h"

#include "coach/coach_situation.h"
#include "model/game.h"

namespace huddle {

void ClearLastGameLeftovers(Game& g, CoachSituation& coach) {
  // The drive: the play-state reset keeps a drive's calls while its play count is not 0, and the
  // first play's injury step reads whether the play before changed possession.
  g.DrivePlays = 0;
  g.DriveEnded = "N";
  g.DriveYards = 0;
  g.DriveSeconds = 0;
  g.YardLineNumber = 0;
  // The last call: the pass targets and the run's carrier start from the called carrier.
  g.BallCarrier = 0;
  g.BallCarrierSlot = 0;
  g.CalledBallCarrier = 0;
  g.CallOption = 0;
  g.CallAtSnap.clear();
  g.Passer = 0;
  g.PassDepth = 0;
  g.FumbleRecoverySide = 0;
  g.FumbleRecoverer = 0;
  g.KickoffFielder = 0;
  g.Pursuer = 0;
  g.InjuryGames = 0;
  g.QBScrambled = "N";
  g.PlayedRoute.clear();
  g.CoverPassDefense = 0;
  // The run formula's figures of the last run and the coach's score margin of the last call.
  g.RunFormulaYards = 0;
  g.GainChance = 0;
  g.BreakawayChance = 0;
  g.FirstDownChance = 0;
  g.BustedPlayOdds = 300;
  g.ScoreMargin = 0;
  g.FirstHalfSecondsLeft = 999;
  // The last snap's blocking and coverage: the first pass of a game weighs each receiver by the
  // cover man the snap before gave him.
  g.BackfieldRunBlocking = 0;
  g.BackfieldPassBlocking = 0;
  g.BaseBackfieldRunBlocking = 0;
  g.BaseBackfieldPassBlocking = 0;
  g.OnFieldRunBlocking = 0;
  g.OnFieldPassBlocking = 0;
  g.OnFieldRunDefense = 0;
  g.OnFieldPassCoverage = 0;
  g.OnFieldPassRush = 0;
  g.OnFieldDefenseTotal = 0;
  g.FeatureBack = 0;
  g.LeadBlocker = 0;
  g.CoverageDefender.fill(0);
  g.DoublesAvailable = 0;
  // The offence's run kinds drawn for its last call.
  g.CoachInsideRun.clear();
  g.CoachOutsideRun.clear();
  // A game-plan cell whose situation is outside its bands keeps the one before.
  coach = CoachSituation{};
}

}  // namespace huddle
