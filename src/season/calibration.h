#pragma once

// The developer's season calibration: whole historical seasons replayed with computer coaches at
// full speed, and for each season the league totals of the replay compared with the real-life
// totals of the same players. The correction factors for the engine's rushing average, completion
// rate, interception rate, sack rate and passing average, and the plays per game, go into six text
// files in the program folder, one line per season each. Nothing in the program reads them.
//
// A season is a league folder named by its year under a seasons folder. The run goes step by
// step (a season's set-up, one game, a season's lines) so that a window can take one step per turn
// of its event loop and be cancelled between games.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/session.h"
#include "season/autoplay.h"

namespace huddle {

// The replayed seasons: 1976 to 2006 in steps of 30.
inline constexpr std::array<int, 2> kCalibrationYears = {1976, 2006};

struct CalibrationFile {
  const char* Name;
  const char* Header;
  bool Closed;  // "End Select" closes it at the end
};
inline constexpr int kCalibrationFiles = 6;
// In the order the season lines come in SeasonLines.
extern const std::array<CalibrationFile, kCalibrationFiles> kCalibrationFileList;

// The totals of one statistics set over the counted players of every team.
struct SeasonSums {
  double RushAttempts = 0;
  double RushYards = 0;
  double PassAttempts = 0;
  double Completions = 0;
  double PassYards = 0;
  double TimesSacked = 0;
  double Interceptions = 0;
};
struct ReplayTotals {
  SeasonSums Real;    // statistics set 1, the real-life season
  SeasonSums League;  // set 2, the replayed season
};

// Every team of the active league loaded into slot 1; a player counts when his team byte is his
// team's and his name is not blank.
ReplayTotals CountReplayTotals(Session& session);

// The six lines of a season, in file order: run average, completions, interceptions, sacks, pass
// average, plays. Nothing when the replay has no passing or no rushing yards, or the real season
// no rushing attempts, pass attempts or completions (a factor would divide by zero).
std::optional<std::array<std::string, kCalibrationFiles>> SeasonLines(int year, const ReplayTotals& totals,
                                                                      int scheduleCount);

// The six files emptied and given their header lines; the closing lines appended.
void StartCalibrationFiles(const std::filesystem::path& folder);
void CloseCalibrationFiles(const std::filesystem::path& folder);

// The lines of the season in the active league folder appended to the files in the program folder.
// Returns whether lines were written.
bool MassiveReplayStatCheck(Session& session, int year);

struct CalibrationProgress {
  int Year = 0;   // the season under way (0 before the first)
  int Game = 0;   // games of the season played so far
  int Games = 0;  // games of the season
};

class SeasonCalibration {
 public:
  enum class Step { Working, Done, Cancelled };

  SeasonCalibration(std::filesystem::path seasonsFolder,
                    std::vector<int> years = {kCalibrationYears.begin(), kCalibrationYears.end()});

  // The files started; the run marked as playing en masse.
  void Start(Session& session);
  // The next step: a season's set-up, one game, or the season's lines. The run ends with the
  // closing lines and "DONE!".
  Step Advance(Session& session, AutoplayState& state, const ScheduledGamePlayer& play);
  // Asks the run to stop before its next game: the season under way writes no lines, the files are
  // closed as at the end.
  void Cancel() { cancelRequested_ = true; }
  CalibrationProgress Progress() const { return progress_; }

 private:
  enum class Phase { NextSeason, Games, Finished };
  void SetUpSeason(Session& session);
  void Finish(Session& session);

  std::filesystem::path seasonsFolder_;
  std::vector<int> years_;
  size_t season_ = 0;
  Phase phase_ = Phase::NextSeason;
  bool cancelRequested_ = false;
  int game_ = 0;  // the schedule index of the next game to consider
  CalibrationProgress progress_;
};

// The whole run without a window (the command-line program).
void RunSeasonCalibration(Session& session, const std::filesystem::path& seasonsFolder,
                          const ScheduledGamePlayer& play);

}  // namespace huddle
