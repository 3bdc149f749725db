#include "game/computer_game.h"

#include <algorithm>
#include <optional>

#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/game_situation.h"
#include "engine/game_start.h"
#include "engine/play_narrator.h"
#include "engine/play_state.h"
#include "game/game_setup.h"
#include "league/team_load.h"
#include "model/lineups.h"

namespace huddle {
namespace {

// SetUpLoadedGame less the defence's era averages.
void SetUpLoadedGameButEra(Session& s) {
  Game& g = s.game;
  g.TeamSlot = 1;
  g.ScreenMode = "GAME";
  g.GameParkNumber = std::max<int32_t>(s.slots.SlotTeams[2].HomePark, 1);
  g.GamePark = g.GameParkNumber;
  g.WeatherLocked = 0;
  g.GameDoneProcessed = "N";
  g.PbpSpeed = g.CurrentPbpSpeed;
  s.slots.lineups.Sidelined[1].fill(0);
  s.slots.lineups.Sidelined[2].fill(0);
}

// The autoplay's start of a scheduled game, up to the quick game.
void StartGame(Session& s, const ComputerGameOptions& o) {
  Game& g = s.game;
  g.GameOver = "N";
  g.GameInProgress = "Y";
  g.Score = {};
  g.ZoomThreshold = "N";
  // A playoff game is settled in the bracket, not in the schedule.
  const bool playoff = o.PlayoffGameNumber > 0;
  g.PlayoffGame = playoff ? "Y" : "N";
  g.PlayoffGameNumber = o.PlayoffGameNumber;
  g.LeagueGame = o.GameType == "E" || playoff ? "N" : "Y";
  g.ScheduleGameIndex = o.ScheduleGameIndex;
  g.GameTeams[1] = o.Visitor;
  g.GameTeams[2] = o.Home;
  g.GameType = o.GameType;
  InitializeGame(s, o.Seed);
  g.GameUnderway = "N";
  g.SideController = {"", "C", "C"};
  g.QuickGame = "Y";
  g.QuickPlayMode = "N";
  g.GameInProgress = "Y";
  if (o.ReadLeagueFiles) LoadGameTeams(s, o.Visitor, o.Home);
  // The era averages are left to the quick game's set-up: its game start sets them from these
  // teams before the opening kick, the first to read them.
  SetUpLoadedGameButEra(s);
  // The league's records are read once, by the quick game's set-up that follows.
}

}  // namespace

void SetUpLoadedGame(Session& s) {
  SetUpLoadedGameButEra(s);
  SetDefenseEraAverages(s.game, s.slots, s.tables);
}

ComputerGameResult PlayComputerGame(Session& s, const ComputerGameOptions& o) {
  // The narrator is the session's: a later game of the session (one somebody watches) finds it
  // as it was.
  struct TextReadScope {
    PlayNarrator& narrator;
    bool before;
    ~TextReadScope() { narrator.textRead = before; }
  } scope{*s.narrator, s.narrator->textRead};
  s.narrator->textRead = o.LinesRead;
  StartGame(s, o);
  Game& g = s.game;
  s.AutoplayContinue = "Y";
  g.QuickGame = "Y";
  g.QuickPlayMode = "Y";
  g.GameInProgress = "Y";
  g.GameOver = "N";
  g.GameDoneProcessed = "N";
  g.CurrentPbpSpeed = 0;
  g.SideController = {"", "C", "C"};
  ResetPlayState(g);
  g.PlayPhase = "KICKOFF";
  QuickGameSetup(s, o.ReadLeagueFiles);
  const int dispatches = PrepareNextPlay(s, o.Engine);
  g.GameUnderway = "Y";
  ComputerGameResult result = GameFigures(g);
  result.Dispatches = dispatches;
  return result;
}

void LoadGameTeams(Session& s, int32_t visitor, int32_t home) {
  for (int side = 1; side <= 2; ++side) {
    LoadTeam(s, TeamTransfer{.CurrentTeam = side == 1 ? visitor : home,
                             .TeamSlot = side,
                             .GameStart = true,
                             .AnotherLoadFollows = side == 1});
    // The load's last step built the forward tables on the game's state but for the passers'
    // over-use levels; only a side that rests an over-used passer has them built again, on top.
    const LineupGameState state = SessionLineupState(s, side);
    if (RestsOverusedPasser(state)) BuildFormationLineups(s.slots, side, state);
    AutofillLineups(SessionAutofill(s), side);
  }
}

ComputerGameResult GameFigures(const Game& g) {
  ComputerGameResult r;
  r.Ended = g.GameDoneProcessed == "Y";
  r.PlayLogCount = g.PlayLogCount;
  for (size_t side = 1; side <= 2; ++side) {
    ComputerGameSide& t = r.Sides[side];
    t.Points = g.Score[side];
    t.RushAttempts = g.TeamRushAttempts[side];
    t.RushYards = g.TeamRushYards[side];
    t.RushTouchdowns = g.TeamRushTouchdowns[side];
    t.PassAttempts = g.TeamPassAttempts[side];
    t.Completions = g.TeamPassCompletions[side];
    t.PassYards = g.TeamPassYards[side];
    t.PassTouchdowns = g.TeamPassTouchdowns[side];
    t.InterceptionsThrown = g.TeamInterceptionsThrown[side];
    t.TimesSacked = g.TeamTimesSacked[side];
    t.SackYards = g.TeamSackYards[side];
    t.Punts = g.TeamPunts[side];
    t.PuntYards = g.TeamPuntYards[side];
    t.PuntReturns = g.TeamPuntReturns[side];
    t.PuntReturnYards = g.TeamPuntReturnYards[side];
    t.KickReturns = g.TeamKickReturns[side];
    t.KickReturnYards = g.TeamKickReturnYards[side];
    t.FieldGoalAttempts = g.TeamFieldGoalAttempts[side];
    t.FieldGoalsMade = g.TeamFieldGoalsMade[side];
    t.ExtraPointAttempts = g.TeamExtraPointAttempts[side];
    t.ExtraPointsMade = g.TeamExtraPointsMade[side];
    t.Turnovers = g.Turnovers[side];
    t.FirstDowns = g.TeamFirstDowns[side];
    t.Penalties = g.PenaltyCount[side];
    t.PenaltyYards = g.PenaltyYardsTotal[side];
  }
  const auto count = static_cast<size_t>(std::max(g.ScoringSummaryCount, 0));
  for (size_t i = 1; i <= count && i < g.ScoringSummary.size(); ++i) {
    if (!Trim(g.ScoringSummary[i]).empty()) r.ScoringSummary.push_back(g.ScoringSummary[i]);
  }
  return r;
}

}  // namespace huddle
