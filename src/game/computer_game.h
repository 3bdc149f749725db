#pragma once

// A whole game between two computer coaches, from the set-up to the game end, in one call and
// without a window: the automatic schedule's quick game. The two teams are loaded into the slots,
// the game is initialised and seeded, the kickoff set up, and the between-play driver plays the
// game and closes it (FinishGame) before it returns. A league game counts into the league's files
// as any league game does; an exhibition counts into nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "game/between_play.h"
#include "model/game.h"

namespace huddle {

struct Session;

struct ComputerGameOptions {
  int32_t Visitor = 0;  // team locations 1..192
  int32_t Home = 0;
  std::string GameType = "L";     // "L" league game, "E" exhibition
  int32_t ScheduleGameIndex = 0;  // the schedule entry a league game settles; 0 none
  int32_t PlayoffGameNumber = 0;  // the bracket game 1..15 a playoff game settles; 0 none
  uint64_t Seed = 1;              // the game's one seeding of the session's dice
  // false: the slots already hold both teams with their lineups built and the league's records are
  // in memory, so the set-up reads no file (for runs that restore the slots from a copy).
  bool ReadLeagueFiles = true;
  // false: nobody watches this game and nobody views its film (a benchmark's games). The
  // narration then makes the same draws and decides the same facts, so the seed gives the same
  // game, but builds none of the text only a screen or a film shows: a league game's film is
  // written without its narration lines. A scheduled game of the season keeps them (its film is
  // one of the league's files).
  bool LinesRead = true;
  // The plays and the game end; a bound on the driver's dispatches (PlayEngine::MaxDispatches)
  // keeps a game that would not end from hanging.
  PlayEngine Engine = RealPlayEngine();
};

// One side's figures of the finished game (the game's team totals).
struct ComputerGameSide {
  int32_t Points = 0;
  int32_t RushAttempts = 0;
  int32_t RushYards = 0;
  int32_t RushTouchdowns = 0;
  int32_t PassAttempts = 0;
  int32_t Completions = 0;
  int32_t PassYards = 0;
  int32_t PassTouchdowns = 0;
  int32_t InterceptionsThrown = 0;
  int32_t TimesSacked = 0;
  int32_t SackYards = 0;
  int32_t Punts = 0;
  int32_t PuntYards = 0;
  int32_t PuntReturns = 0;
  int32_t PuntReturnYards = 0;
  int32_t KickReturns = 0;
  int32_t KickReturnYards = 0;
  int32_t FieldGoalAttempts = 0;
  int32_t FieldGoalsMade = 0;
  int32_t ExtraPointAttempts = 0;
  int32_t ExtraPointsMade = 0;
  int32_t Turnovers = 0;
  int32_t FirstDowns = 0;
  int32_t Penalties = 0;
  int32_t PenaltyYards = 0;
};

struct ComputerGameResult {
  bool Ended = false;  // the game end ran (false: the dispatch bound stopped the game)
  int Dispatches = 0;  // calls the driver dispatched
  BySide<ComputerGameSide> Sides{};
  std::vector<std::string> ScoringSummary;  // the scoring lines in order (the empty ones left out)
  int32_t PlayLogCount = 0;
};

// Plays the game. The session's league (folders, rules, city list, parks) is set up by the caller;
// the settings' computer game speed decides, as for every computer game, whether the game runs
// without display ("INSTANT"). The set-up is QuickGameSetup: the betting line, and the weather of
// the home team's park in the month its games played give.
ComputerGameResult PlayComputerGame(Session& session, const ComputerGameOptions& options);

// The game's home park (the home team's, at least park 1), screen mode, pace and speeds, with no
// one sidelined, and the defence's era averages of the opening kick from the loaded teams: the
// start every game launcher shares once both teams are loaded.
void SetUpLoadedGame(Session& session);

// Loads the game's two teams into slots 1 (visitor) and 2 (home) with their lineups rebuilt and
// filled for the game in session.game, as every game start does.
void LoadGameTeams(Session& session, int32_t visitor, int32_t home);

// The figures of the game in session.game (also of an unfinished one).
ComputerGameResult GameFigures(const Game& game);

}  // namespace huddle
