/*
 * Brings a saved game back into the session so that play can go on from its checkpoint. ResumeGame
 * checks the file and the schedule, resets the game, reads the checkpoint, and reloads both teams
 * from the league with their stored season figures. The merge functions then add the played part
 * of the game to those figures, which is right just once per reload. Lineups, usage levels, play
 * state and the injury text are rebuilt last, because they draw on the loaded and merged slots.
 */
#include "game/game_resume.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

#include "boxscore/box_file.h"
#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "engine/game_start.h"
#include "engine/play_state.h"
#include "engine/usage_levels.h"
#include "game/checkpoint_checks.h"
#include "game/game_setup.h"
#include "league/league_load.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "model/lineups.h"

namespace huddle {

namespace {

// Sides are numbered 1 and 2, so loops over them start at 1.
constexpr int kSides = 2;
// The game usage checks measure a player's real-life games against a 16-game season.
constexpr int32_t kUsageSeasonGames = 16;
// Below this many real-life attempts (receptions) any use in a game is over-use.
constexpr int32_t kFewRealAttempts = 10;
constexpr int32_t kLeastPasses = 20;
constexpr uint32_t kRed = 0x0000FF;  // 0xBBGGRR

// A negative number would turn into a huge index, so callers with a doubtful value clamp it first.
size_t At(int i) {
  return static_cast<size_t>(i);
}

// season + game, held to the counter's range.
template <class T>
T Sum(T season, T game) {
  // Adding in double keeps a narrow counter from wrapping: for int16_t, 32760 + 20 is held at
  // 32767. Types that are not integers are not clamped.
  const double sum = static_cast<double>(season) + static_cast<double>(game);
  if constexpr (std::numeric_limits<T>::is_integer) {
    return static_cast<T>(std::clamp<double>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else {
    return static_cast<T>(sum);
  }
}

// A counter the engine adds to both parts during play: the game part from the checkpoint, the
// season part the stored season plus that game.
template <class T>
void Carry(TallyPair<T>& reloaded, const TallyPair<T>& saved) {
  reloaded[kGameElement] = saved[kGameElement];
  // With 400 stored for the season and 12 in the checkpoint this gives 412. A second call on the
  // same record would count the game again and give 424.
  reloaded[kSeasonElement] = Sum(reloaded[kSeasonElement], saved[kGameElement]);
}

// Carry for a whole table. Entries count from 1, so element 0 of each part is left as it was
// loaded.
template <class T, size_t N>
void CarryTable(std::array<std::array<T, N>, 3>& reloaded, const std::array<std::array<T, N>, 3>& saved) {
  for (size_t k = 1; k < N; ++k) {
    reloaded[kGameElement][k] = saved[kGameElement][k];
    reloaded[kSeasonElement][k] = Sum(reloaded[kSeasonElement][k], saved[kGameElement][k]);
  }
}

using SituationTable = std::array<std::array<std::array<int16_t, 6>, 4>, 3>;
// The same rule as Carry for each down from 1 to 3 and each band from 1 to 5; the entries with
// index 0 are not touched.
void CarrySituations(SituationTable& reloaded, const SituationTable& saved) {
  for (size_t down = 1; down <= 3; ++down) {
    for (size_t band = 1; band <= 5; ++band) {
      reloaded[kGameElement][down][band] = saved[kGameElement][down][band];
      reloaded[kSeasonElement][down][band] =
          Sum(reloaded[kSeasonElement][down][band], saved[kGameElement][down][band]);
    }
  }
}

// A counter the game end adds into the season: only its game part comes back.
template <class T>
void GamePart(TallyPair<T>& reloaded, const TallyPair<T>& saved) {
  // The season part stays as stored, because adding the game here as well would count it twice
  // once the game ends.
  reloaded[kGameElement] = saved[kGameElement];
}

// Here season and game are separate arrays instead of two parts of one pair, so the game's array
// is read and left unchanged. Element 0 is skipped.
template <class T, size_t N>
void AddTable(std::array<T, N>& season, const std::array<T, N>& game) {
  for (size_t k = 1; k < N; ++k) season[k] = Sum(season[k], game[k]);
}

// Decides in MergeGameAnalysis whose passing, receiving and running tables are added. Blanks
// around the position are removed first, so a padded "QB" still matches.
bool IsBallCarrierOrPasser(std::string_view position) {
  return IsOneOf(std::string(Trim(position)), {"QB", "RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB"});
}

// The length of the chosen file in the league folder; 0 for a name that is not plain, a missing
// file or anything but a regular file.
uint64_t CheckpointLength(const std::filesystem::path& folder, const std::string& fileName) {
  const std::optional<std::filesystem::path> file = FileInFolder(folder, fileName);
  if (!file) return 0;
  try {
    return RegularFileLength(*file);
  } catch (const std::exception&) {
    // An error while measuring the file counts as length 0 too, so ResumeGame can reject it by
    // length without handling exceptions.
    return 0;
  }
}

// The first three fields of the log's closing lines are left blank.
void BlankClosingLines(Game& g) {
  const auto count = std::min<size_t>(At(std::max(g.PlayLogCount, 0)), g.PlayLog.size() - 1);
  for (size_t k = 1; k <= count; ++k) {
    PlayLogLine& line = g.PlayLog[k];
    // Three letters are enough to tell the closing lines, whatever follows them in the field; the
    // description stays.
    const std::string head = line.DownDistance.substr(0, 3);
    if (head != "END" && head != "GAM") continue;
    line.DownDistance = FixedText("", 5);
    line.FieldPosition = FixedText("", 6);
    line.Clock = FixedText("", 6);
  }
}

void AddResumedLine(Game& g) {
  PlayLogLine line;
  line.Description = FixedText(kResumedPreviousPlayLine, 25);
  // Resizing drops entries beyond the count, or adds blank ones up to it, so that the new line
  // lands right after the last counted one. With a count of 12 the list is cut to indexes 0 to 12,
  // the line goes to 13, and the count becomes 13.
  g.PlayLog.resize(At(std::max(g.PlayLogCount, 0)) + 1);
  g.PlayLog.push_back(line);
  g.PlayLogCount = static_cast<int32_t>(g.PlayLog.size()) - 1;
}

}  // namespace

// Sends a phase that answers a play back to the one that begins it: DEFENSE and PUNTRETURN become
// OFFENSE, KICKRETURN becomes KICKOFF. The extra point names are accepted in full and cut to 15
// characters. Any other phase is kept, less its trailing blanks.
std::string ResumePhase(std::string_view savedPhase) {
  const std::string phase(RTrim(savedPhase));
  if (phase == "DEFENSE") return "OFFENSE";
  if (IsOneOf(phase, {"EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE", "EXTRAPOINTOFFEN", "EXTRAPOINTDEFEN"}))
    return "EXTRAPOINT";
  if (phase == "KICKRETURN") return "KICKOFF";
  if (phase == "PUNTRETURN") return "OFFENSE";
  return phase;
}

// Letter case is ignored, so the name matches however the file was typed or listed.
bool IsPreviousPlayCheckpoint(std::string_view fileName) {
  return UpperCase(fileName) == UpperCase(kPreviousPlayCheckpoint);
}

// Expects r as just loaded from the league and s as read from the checkpoint. The counters fall
// into two groups: those play adds to both parts at once go through Carry, and those the game's
// end adds to the season go through GamePart. A counter put in the wrong group is either lost from
// the season or counted twice.
void MergeTeamGameRecord(TeamMiscRecord& r, const TeamMiscRecord& s) {
  Carry(r.RunPlaysCalled, s.RunPlaysCalled);
  Carry(r.PassPlaysCalled, s.PassPlaysCalled);
  CarryTable(r.RunPlayKinds, s.RunPlayKinds);
  CarryTable(r.PassDepths, s.PassDepths);
  CarryTable(r.PassRoutes, s.PassRoutes);
  CarryTable(r.PointsByPeriod, s.PointsByPeriod);
  CarryTable(r.OpponentPointsByPeriod, s.OpponentPointsByPeriod);
  CarrySituations(r.RunCallsBySituation, s.RunCallsBySituation);
  CarrySituations(r.PassCallsBySituation, s.PassCallsBySituation);
  // Pointers to members let one loop apply the same rule to each named counter; a new counter of
  // this kind belongs in a list like this.
  for (auto member : {&TeamMiscRecord::BasicDefenseCalls, &TeamMiscRecord::RunDefenseCalls,
                      &TeamMiscRecord::PassDefenseCalls, &TeamMiscRecord::PreventDefenseCalls,
                      &TeamMiscRecord::GoalLineDefenseCalls, &TeamMiscRecord::ManCoverageCalls,
                      &TeamMiscRecord::ZoneCoverageCalls}) {
    Carry(r.*member, s.*member);
  }
  // The other counters the engine adds to both parts at each snap: the part of the game played
  // before the checkpoint must reach the season as well.
  CarryTable(r.DefenseOptionsCalled, s.DefenseOptionsCalled);
  CarryTable(r.RunsLeftRight, s.RunsLeftRight);
  for (auto member : {&TeamMiscRecord::BasicBlitzCalls, &TeamMiscRecord::RunBlitzCalls,
                      &TeamMiscRecord::PassBlitzCalls, &TeamMiscRecord::ShortCoverageCalls,
                      &TeamMiscRecord::NormalCoverageCalls, &TeamMiscRecord::DeepCoverageCalls}) {
    Carry(r.*member, s.*member);
  }

  // With 20 stored for the season and 3 in the game, the season stays at 20 here and reaches 23 at
  // the game's end. Carry would make it 23 now and 26 then.
  for (auto member : {&TeamMiscRecord::TeamRushFirstDowns, &TeamMiscRecord::TeamPassFirstDowns,
                      &TeamMiscRecord::TeamPenaltyFirstDowns, &TeamMiscRecord::OppRushFirstDowns,
                      &TeamMiscRecord::OppPassFirstDowns, &TeamMiscRecord::OppPenaltyFirstDowns,
                      &TeamMiscRecord::FourthDownTries, &TeamMiscRecord::FourthDownsMade,
                      &TeamMiscRecord::OppFourthDownTries, &TeamMiscRecord::OppFourthDownsMade}) {
    GamePart(r.*member, s.*member);
  }
  for (int t = 1; t <= 6; ++t) GamePart(r.SpareTallies[At(t)], s.SpareTallies[At(t)]);
  // The challenges, like these, reach the season at the game's end.
  GamePart(r.ChallengesUsed, s.ChallengesUsed);
  GamePart(r.ChallengesWon, s.ChallengesWon);
  GamePart(r.FumblesLost, s.FumblesLost);
  GamePart(r.OppFumblesLost, s.OppFumblesLost);
  GamePart(r.PossessionSeconds, s.PossessionSeconds);
  GamePart(r.OppPossessionSeconds, s.OppPossessionSeconds);
}

// Adds each player's game analysis to his season analysis. The game lines are only read, so a
// second call for the same slot would add them again.
void MergeGameAnalysis(TeamSlots& slots, int slot) {
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    PassAnalysisLine& season = slots.SlotPassAnalysis[At(slot)][p];
    const PassAnalysisLine& game = slots.SlotGamePassAnalysis[At(slot)][p];
    season.BadRuns = Sum(season.BadRuns, game.BadRuns);
    season.BigHoles = Sum(season.BigHoles, game.BigHoles);
    season.SacksAllowed = Sum(season.SacksAllowed, game.SacksAllowed);
    season.PlayerPenalties = Sum(season.PlayerPenalties, game.PlayerPenalties);
    season.PlayerPenaltyYards = Sum(season.PlayerPenaltyYards, game.PlayerPenaltyYards);
    season.KicksBlocked = Sum(season.KicksBlocked, game.KicksBlocked);
    // The counters above are added for each player, the tables below just for passers and ball
    // carriers. The position comes from SlotPlayers, so the team has to be loaded before this
    // runs.
    if (!IsBallCarrierOrPasser(slots.SlotPlayers[At(slot)][p].OffensePosition)) continue;

    AddTable(season.CategoryAttempts, game.CategoryAttempts);
    AddTable(season.CategoryCompletions, game.CategoryCompletions);
    AddTable(season.CategoryPassYards, game.CategoryPassYards);
    AddTable(season.CategoryTouchdowns, game.CategoryTouchdowns);
    AddTable(season.CategoryInterceptions, game.CategoryInterceptions);
    AddTable(season.CategorySacks, game.CategorySacks);
    RunRecAnalysisLine& seasonRun = slots.SlotRunRecAnalysis[At(slot)][p];
    const RunRecAnalysisLine& gameRun = slots.SlotGameRunRecAnalysis[At(slot)][p];
    AddTable(seasonRun.CategoryTargets, gameRun.CategoryTargets);
    AddTable(seasonRun.CategoryReceptions, gameRun.CategoryReceptions);
    AddTable(seasonRun.CategoryReceivingYards, gameRun.CategoryReceivingYards);
    AddTable(seasonRun.CategoryReceivingTouchdowns, gameRun.CategoryReceivingTouchdowns);
    AddTable(seasonRun.RunTypeAttempts, gameRun.RunTypeAttempts);
    AddTable(seasonRun.RunTypeYards, gameRun.RunTypeYards);
    AddTable(seasonRun.RunTypeTouchdowns, gameRun.RunTypeTouchdowns);
    AddTable(seasonRun.RunTypeGains, gameRun.RunTypeGains);
  }
}

// Works out the three overuse levels of each player from his real, season and game statistics. The
// season check comes first, and its level is handed on to the game check, so the order of the two
// matters. A check switched off in the rules leaves the level it found.
void SetResumedUsageLevels(TeamSlots& slots, const RulesRecord& rules, int slot) {
  const size_t s = At(slot);
  const double scale = slots.UsageScale[s];
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    const StatLine& real = slots.SlotStats[kRealStats][s][p];
    const StatLine& season = slots.SlotStats[kSeasonStats][s][p];
    const StatLine& game = slots.SlotStats[kGameStats][s][p];
    uint8_t& rushing = slots.RushingOveruse[s][p];
    uint8_t& receiving = slots.ReceivingOveruse[s][p];
    uint8_t& passing = slots.PassingOveruse[s][p];

    if (rules.SeasonUsagePenalties == 1) {
      const auto seasonLevel = [&](int32_t inGame, int32_t inSeason, int32_t inReal, uint8_t& level) {
        // The 1 keeps the divisor above zero for a player with no real attempts. With 200 real
        // attempts and a scale of 0.5, 100 in the season and 12 in this game give 112 / 101, about
        // 1.11.
        const double x = (static_cast<double>(inGame) + inSeason) / (1 + inReal * scale);
        level = SeasonUsageLevel(x, rules.SeasonUsageLevels, level);
      };
      seasonLevel(game.RushAttempts, season.RushAttempts, real.RushAttempts, rushing);
      seasonLevel(game.Receptions, season.Receptions, real.Receptions, receiving);
      seasonLevel(game.PassAttempts, season.PassAttempts, real.PassAttempts, passing);
    }

    if (rules.GameUsagePenalties != 1) continue;
    const double share = GameUsageShare(real.Games, slots.RealSeasonGames[s], kUsageSeasonGames);
    const auto gameLevel = [&](int32_t inGame, int32_t inReal, uint8_t& level) {
      level = GameUsageLevel(share * inGame / (inReal + 1.0), rules.GameUsageLevels, level);
      // Comes after the ratio so that it has the last word: with 9 real receptions a single catch
      // sets level 3, while with 10 the ratio decides.
      if (inReal < kFewRealAttempts && inGame > 0) level = 3;
    };
    gameLevel(game.RushAttempts, real.RushAttempts, rushing);
    gameLevel(game.Receptions, real.Receptions, receiving);
    // Passing is the last thing judged in the loop, so leaving here skips nothing else and keeps
    // the passing level of the season check.
    if (rules.QuarterbackUsagePenalties != 1) continue;
    const double attempts = std::max<int32_t>(real.PassAttempts, 1);
    // The ratio is applied from 20 passes on, or earlier for a player with fewer real attempts:
    // with 300 real attempts it starts at 20, with 12 it starts at 12.
    if (game.PassAttempts >= std::min<int32_t>(kLeastPasses, real.PassAttempts))
      passing = GameUsageLevel(share * game.PassAttempts / attempts, rules.GameUsageLevels, passing);
    if (real.PassAttempts < kFewRealAttempts && game.PassAttempts > 0) passing = 3;
  }
}

std::string ResumedInjuryText(const TeamSlots& slots) {
  std::string text;
  for (size_t side = 1; side <= kSides; ++side) {
    const std::string team(RTrim(slots.SlotTeams[side].Abbreviation));
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      const int injury = slots.SlotStats[kGameStats][side][p].GameInjury;
      // Zero or less means no injury in this game. The stored number is one higher than the one
      // shown, so 3 is written as 2 and 1 as 0.
      if (injury <= 0) continue;
      if (!text.empty()) text += ", ";
      const std::string name = slots.SlotPlayers[side][p].ShortName.substr(0, 10);
      text += std::string(RTrim(name)) + "(" + team + "-" + std::to_string(injury - 1) + ")";
    }
  }
  return text;
}

bool ResumeGame(Session& session, const std::string& fileName) {
  Game& g = session.game;
  TeamSlots& slots = session.slots;
  const std::filesystem::path& folder = session.setup.LeagueFolder;

  // Set even when the resume is refused below. Both refusals return before InitializeGame, so the
  // game has not been reset by then.
  session.NewsNeedsRebuild = "Y";
  // The length is tested first, so the result of FileInFolder is dereferenced only for a name that
  // led to a long enough file.
  if (CheckpointLength(folder, fileName) < kMinCheckpointBytes ||
      !CheckpointFileFault(session, *FileInFolder(folder, fileName)).empty()) {
    session.messages->Show("The game file " + fileName + " is corrupt!");
    return false;
  }

  // The game's end writes the schedule back whole: from a schedule longer than a season can
  // hold that would drop the games past the last one loaded, so such a league resumes no game.
  {
    // The trial load goes into a throwaway League, so a refusal leaves the session's own schedule
    // alone; the real load follows after InitializeGame.
    League probe;
    const ScheduleLoadResult schedule = LoadSchedule(folder, session.league.CityNames, probe);
    if (schedule.Truncated) {
      session.messages->Show(schedule.Message + " The game cannot be resumed.");
      return false;
    }
  }

  // Starts as "N" and is tested again after the checkpoint has been read, when it decides whether
  // the teams come from the playoff bracket.
  g.PlayoffGame = "N";
  g.GameUnderway = "Y";
  g.ComputerBothDefenses = "N";
  g.ComputerBothOffenses = "N";
  g.LeagueGame = "N";
  g.ScreenMode = "GAME";
  g.ResumingGame = "Y";
  // The reset and the league files come before ReadBoxFile, so what the checkpoint holds is laid
  // over them and not the other way round.
  InitializeGame(session, std::nullopt);
  LoadRecords(session.setup, session.league);
  LoadSchedule(folder, session.league.CityNames, session.league);
  LoadRules(session);

  // The slots are emptied first, so no player or statistic of an earlier game can remain where the
  // checkpoint brings nothing.
  const TeamSlots empty;
  slots.SlotTeamMisc = empty.SlotTeamMisc;
  slots.SlotPlayers = empty.SlotPlayers;
  slots.SlotStats = empty.SlotStats;
  slots.SlotTeams = empty.SlotTeams;
  ReadBoxFile(session, *FileInFolder(folder, fileName), true);
  BlankClosingLines(g);

  // The checkpoint's two team game records, kept while the teams are reloaded.
  const std::array<TeamMiscRecord, 3> saved = slots.SlotTeamMisc;

  if (g.PlayoffGame == "Y") {
    LoadPlayoffs(session.setup, session.league);
    const PlayoffRecord& bracket = session.league.PlayoffBracket;
    // The game number comes from the session, so it is held to 1..15 before it indexes the
    // bracket. The visitor goes to side 1 and the home team to side 2.
    const auto game = At(std::clamp(g.PlayoffGameNumber, 1, 15));
    g.GameTeams[1] = bracket.PlayoffVisitor[game];
    g.GameTeams[2] = bracket.PlayoffHome[game];
  }
  // Puts the stored season figures into the slots. The merges below add the game to them, so they
  // cannot run earlier.
  for (int side = 1; side <= kSides; ++side) LoadTeam(session, TeamTransfer{g.GameTeams[At(side)], side, false});

  // The betting line of the two teams just loaded: the checkpoint does not keep one.
  ComputePointSpread(g, slots);

  for (int side = 1; side <= kSides; ++side) {
    const TeamMiscRecord& record = saved[At(side)];
    MergeTeamGameRecord(slots.SlotTeamMisc[At(side)], record);
    MergeGameAnalysis(slots, side);
    // The snapshots replace the injuries just loaded with the team, so the lineups below are built
    // with the players' state at the checkpoint.
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      slots.lineups.Sidelined[At(side)][p] = record.GameSidelinedSnapshot[p];
      slots.SlotPlayers[At(side)][p].Injury = record.GameInjurySnapshot[p];
    }
  }

  g.GameInProgress = "Y";
  for (int side = 1; side <= kSides; ++side) {
    // The formations are built before autofill runs, side by side, after both teams have been
    // merged.
    BuildFormationLineups(slots, side, SessionLineupState(session, side));
    AutofillLineups(SessionAutofill(session), side);
  }
  for (int side = 1; side <= kSides; ++side) SetResumedUsageLevels(slots, session.league.LeagueRules, side);

  g.LineupUnit = "O";
  g.ScreenMode = "GAME";
  g.GameUnderway = "Y";
  g.GameOver = "N";
  g.GameInProgress = "Y";
  g.GameDoneProcessed = "N";
  g.QuickPlayMode = "N";
  g.ZoomThreshold = "N";
  // Slot 2 is the home side; a home park number below 1 falls back to park 1.
  g.GameParkNumber = std::max<int32_t>(slots.SlotTeams[2].HomePark, 1);
  g.GamePark = g.GameParkNumber;

  // The marks restored from the snapshots have lasted through the lineup building; clearing them
  // any earlier would take them away from it.
  slots.lineups.Sidelined[1].fill(0);
  slots.lineups.Sidelined[2].fill(0);
  g.InjuryOnPlay = "N";
  ResetPlayState(g);

  g.PlayPhase = ResumePhase(g.PlayPhase);
  // Added after BlankClosingLines has gone through the log, and just for the previous-play
  // checkpoint; other files keep their log as read.
  if (IsPreviousPlayCheckpoint(fileName)) AddResumedLine(g);

  session.AutoplayContinue = "N";
  g.GameInjuryList = ResumedInjuryText(slots);

  if (g.HurryUpLock == "Y") {
    session.hooks->ShowPaceLabel("Hurry Up", kRed);
    // The side is checked because it is used as an index; with any other value the label is still
    // shown but no pace is set.
    if (g.OffenseSide == 1 || g.OffenseSide == 2) g.OffensePace[At(g.OffenseSide)] = 1;
  }
  return true;
}

}  // namespace huddle
