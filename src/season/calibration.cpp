/*
 * Replays past seasons with the computer coaching both sides and writes, for each season, how far
 * the replayed statistics lie from the real ones, one line in each of six text files.
 * SeasonCalibration works in small steps: an Advance call sets up a season, plays one game or
 * closes a season. At a season's end MassiveReplayStatCheck sums the players' statistics,
 * SeasonLines turns the sums into text, and AppendLine adds it to the files. Start must come
 * before the first Advance because it writes the headers the lines are added to. Finish adds the
 * closing lines.
 */
#include "season/calibration.h"

#include <span>
#include <utility>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/regular_file.h"
#include "common/report_text.h"
#include "league/league_load.h"
#include "league/program_settings.h"
#include "league/rules_file.h"
#include "league/schedule.h"
#include "league/team_load.h"
#include "season/league_tools.h"
#include "season/schedule_editor.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPasserHeader = "Select Case P(PASSER, O, 1).YearMinus1850 + 1850";
constexpr const char* kCloseLine = "End Select";

// Reads the whole file and replaces it with the line added, ended by CR LF like the header.
void AppendLine(const fs::path& file, const std::string& line) {
  const std::string text = ReadFileText(file) + line + "\r\n";
  ReplaceFile(file, std::string_view(text));
}

void Add(SeasonSums& sums, const StatLine& l) {
  sums.RushAttempts += l.RushAttempts;
  sums.RushYards += l.RushYards;
  sums.PassAttempts += l.PassAttempts;
  sums.Completions += l.Completions;
  sums.PassYards += l.PassYards;
  sums.TimesSacked += l.TimesSacked;
  sums.Interceptions += l.PassInterceptions;
}

std::string Value(double value) {
  return FormatNumber(value, "0.##");
}

// Uses the city names already in the session, so the league has to be loaded first.
void LoadSeasonSchedule(Session& s) {
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
}

}  // namespace

// The order must match the array built in SeasonLines, since MassiveReplayStatCheck pairs file and
// line by index. The last file takes plain figures instead of statements and so gets no closing
// line.
const std::array<CalibrationFile, kCalibrationFiles> kCalibrationFileList = {{
    {"Formula Run Ave.txt", "Select Case P(OP, O, 1).YearMinus1850 + 1850", true},
    {"Formula Comp.txt", kPasserHeader, true},
    {"Formula Int.txt", kPasserHeader, true},
    {"Formula Sack.txt", kPasserHeader, true},
    {"Formula Pass Ave.txt", kPasserHeader, true},
    {"Formula Play Total.txt", kPasserHeader, false},
}};

// Loads each scheduled team in turn into slot 1, where it takes the place of the one before. The
// schedule must be loaded, as the teams come from it.
ReplayTotals CountReplayTotals(Session& s) {
  ReplayTotals totals;
  for (int team : ScheduleTeamsByLocation(s.league)) {
    LoadTeam(s, {.CurrentTeam = team, .TeamSlot = 1, .RawTeamLoad = true});
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& player = s.slots.SlotPlayers[1][p];
      // Empty roster places and players listed under another team add nothing.
      if (player.Team != team || Trim(player.FullName).empty()) continue;
      // Real and replayed figures are summed over the same players, so the two sides can be
      // compared.
      Add(totals.Real, s.slots.SlotStats[kRealStats][1][p]);
      Add(totals.League, s.slots.SlotStats[kSeasonStats][1][p]);
    }
  }
  return totals;
}

// Returns nothing when a count needed as a divisor is 0. Averages are corrected by a difference,
// rates by a factor.
std::optional<std::array<std::string, kCalibrationFiles>> SeasonLines(int year, const ReplayTotals& totals,
                                                                      int scheduleCount) {
  const SeasonSums& real = totals.Real;
  const SeasonSums& league = totals.League;
  if (league.PassYards == 0 || league.RushYards == 0) return std::nullopt;
  // A real season without these counts has no factors; the replay's are never 0 past the test above.
  if (real.RushAttempts == 0 || real.PassAttempts == 0 || real.Completions == 0) return std::nullopt;
  if (league.RushAttempts == 0 || league.PassAttempts == 0 || league.Completions == 0) return std::nullopt;

  // The year as a number by itself: a blank in the place of its sign.
  const std::string caseText = " Case " + std::to_string(year);
  // Each game is played by two teams: 16 games make 32 team games, so 2080 plays come to 65 a team
  // and game.
  const double teamGames = 2.0 * scheduleCount;
  auto plays = [teamGames](const SeasonSums& s) {
    return teamGames == 0 ? 0.0 : (s.RushAttempts + s.PassAttempts + s.TimesSacked) / teamGames;
  };
  // Without sacks on one side the factor stays 1, which avoids a division by zero and a factor of
  // 0. Otherwise 40 real sacks against 50 replayed, each in 1000 passes, give 0.8.
  const double sack =
      real.TimesSacked == 0 || league.TimesSacked == 0
          ? 1.0
          : (real.TimesSacked / real.PassAttempts) / (league.TimesSacked / league.PassAttempts);
  // Runs of 4.2 yards against 4 replayed give "+0.2"; a completion rate of 0.55 against 0.5 gives
  // "* 1.1". The plus sign is fixed text, so a negative difference follows it with its own minus
  // sign. The passing average is per completion, not per attempt.
  return std::array<std::string, kCalibrationFiles>{
      caseText + ":Ave#=Ave#+" +
          Value(real.RushYards / real.RushAttempts - league.RushYards / league.RushAttempts),
      caseText + ":Comp# = Comp# * " +
          Value((real.Completions / real.PassAttempts) / (league.Completions / league.PassAttempts)),
      caseText + ":I# = I# * " +
          Value((real.Interceptions / real.PassAttempts) / (league.Interceptions / league.PassAttempts)),
      caseText + ":SACK# = SACK# * " + Value(sack),
      caseText + ":Ave#=Ave#+" +
          Value(real.PassYards / real.Completions - league.PassYards / league.Completions),
      caseText + " " + FormatNumber(plays(real), "##.0") + "  " + FormatNumber(plays(league), "##.0"),
  };
}

// Replaces all six files, so the lines of an earlier run are gone once a new one starts.
void StartCalibrationFiles(const fs::path& folder) {
  for (const CalibrationFile& file : kCalibrationFileList)
    ReplaceFile(folder / file.Name, std::string_view(std::string(file.Header) + "\r\n"));
}

void CloseCalibrationFiles(const fs::path& folder) {
  for (const CalibrationFile& file : kCalibrationFileList)
    if (file.Closed) AppendLine(folder / file.Name, kCloseLine);
}

// The lines are all worked out before the first is written, so a season without usable totals
// leaves every file unchanged.
bool MassiveReplayStatCheck(Session& s, int year) {
  LoadSeasonSchedule(s);
  const auto lines = SeasonLines(year, CountReplayTotals(s), s.league.ScheduleCount);
  if (!lines) return false;
  for (size_t i = 0; i < kCalibrationFileList.size(); ++i)
    AppendLine(s.setup.ProgramFolder / kCalibrationFileList[i].Name, (*lines)[i]);
  return true;
}

SeasonCalibration::SeasonCalibration(fs::path seasonsFolder, std::vector<int> years)
    : seasonsFolder_(std::move(seasonsFolder)), years_(std::move(years)) {}

void SeasonCalibration::Start(Session& s) {
  StartCalibrationFiles(s.setup.ProgramFolder);
  s.MassAutoplayRunning = "Y";
}

// Points the session at the season's folder, sets the rules for the replay and clears the old
// results. The steps build on each other: the folder comes before any load, and the league before
// the schedule.
void SeasonCalibration::SetUpSeason(Session& s) {
  const int year = years_[season_];
  progress_ = {year, 0, 0};
  const fs::path folder = seasonsFolder_ / std::to_string(year);
  // Set before the folder test, so a missing season also passes through the games phase.
  game_ = 1;
  phase_ = Phase::Games;
  // A season that is not there has nothing to replay.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    // With no games, the next Advance moves straight on to the following season, and
    // progress_.Games at 0 keeps it from writing a line.
    s.league.ScheduleCount = 0;
    return;
  }
  s.setup.LeagueFolder = folder;
  s.setup.ProgramSetup.LeagueFolderPath = FixedText(folder.string(), 250);
  SaveSetup(s.setup);
  LoadRules(s);
  RulesRecord& rules = s.league.LeagueRules;
  rules.SeasonUsagePenalties = 1;
  rules.GameUsagePenalties = 1;
  rules.InjuriesOn = 1;
  SaveRules(folder, rules);
  LoadLeague(s);
  LoadSeasonSchedule(s);
  ResetStats(s);
  WEEKSOFF(s, 0);
  DeleteCheckpointsAndFilms(s.setup);
  // Read again after the resets, so the replay starts from what now stands on disk.
  LoadSeasonSchedule(s);
  LoadRules(s);
  for (int i = 1; i <= s.league.ScheduleCount; ++i)
    progress_.Games += s.league.Schedule[static_cast<size_t>(i)].SkedStatus != "E";
}

// Plays at most one game a call, so the caller can show progress or cancel between games.
SeasonCalibration::Step SeasonCalibration::Advance(Session& s, AutoplayState& state,
                                                   const ScheduledGamePlayer& play) {
  if (phase_ == Phase::Finished) return cancelRequested_ ? Step::Cancelled : Step::Done;
  // A season broken off here gets no line, but the files are still closed.
  if (cancelRequested_) {
    Finish(s);
    return Step::Cancelled;
  }
  if (phase_ == Phase::NextSeason) {
    if (season_ >= years_.size()) {
      Finish(s);
      s.messages->Show("DONE!");
      return Step::Done;
    }
    SetUpSeason(s);
    return Step::Working;
  }
  // Erased games (a location without a team) are not played.
  while (game_ <= s.league.ScheduleCount && s.league.Schedule[static_cast<size_t>(game_)].SkedStatus == "E")
    ++game_;
  if (game_ > s.league.ScheduleCount) {
    // Skipped for a season that had no games to play, such as one whose folder is missing.
    if (progress_.Games > 0) MassiveReplayStatCheck(s, progress_.Year);
    ++season_;
    phase_ = Phase::NextSeason;
    return Step::Working;
  }
  // AutoplayPlay picks the lowest marked entry, so this one is chosen only because no earlier
  // entry still reads "N": those are played, erased or set back to "U".
  ScheduledGame& entry = s.league.Schedule[static_cast<size_t>(game_)];
  entry.SkedStatus = "N";
  entry.SkedVisitorCoach = "C";
  entry.SkedHomeCoach = "C";
  s.MassAutoplayRunning = "Y";
  state.PlayFromTimer = "N";
  const AutoplayResult result = AutoplayPlay(s, state, play);
  // The run drives the games itself: the chain's timer is not to start another.
  s.AutoplayContinue = "N";
  if (result != AutoplayResult::QuickGamePlayed) {
    // A game that needs the game window (speed "REGULAR") or did not finish counts nothing.
    s.game.GameInProgress = "N";
    // Unmarked again, or the next call would pick this game instead of its own.
    entry.SkedStatus = "U";
  }
  ++game_;
  // Counts failed games too, so progress reaches the total either way.
  ++progress_.Game;
  return Step::Working;
}

// Serves both the normal end and a cancelled run; afterwards Advance does no more work.
void SeasonCalibration::Finish(Session& s) {
  CloseCalibrationFiles(s.setup.ProgramFolder);
  s.MassAutoplayRunning = "N";
  phase_ = Phase::Finished;
}

// Runs to the end without a pause; the loop is empty because Advance does the work and keeps its
// own place.
void RunSeasonCalibration(Session& session, const fs::path& seasonsFolder, const ScheduledGamePlayer& play) {
  SeasonCalibration run(seasonsFolder);
  AutoplayState state;
  run.Start(session);
  while (run.Advance(session, state, play) == SeasonCalibration::Step::Working) {
  }
}

}  // namespace huddle
