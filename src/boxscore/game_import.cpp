/*
 * Takes exchange files into the league one game at a time. ImportGames passes the chosen names to
 * ImportGameFile, which reads the box file into session.game and the slots, checks it with
 * ImportableGame and works out the league's new state in memory. Loading the teams replaces the
 * team records that the box readers left in the slots, so the game's own are first kept in
 * ImportedGameRecords. The changes are gathered as FileWrite entries and go to disk together
 * through CommitGameWrites; a file refused by the checks never gets that far.
 */
#include "boxscore/game_import.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "boxscore/box_file.h"
#include "boxscore/box_file_records.h"
#include "boxscore/box_text_file.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "common/write_journal.h"
#include "engine/game_end.h"
#include "engine/league_records.h"
#include "engine/score_records.h"
#include "engine/stat_counters.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/team_load.h"

namespace huddle {

// The size alone decides the layout, before a record is read: 59,999 bytes is invalid, 60,000 to
// 69,999 is the older layout and 70,000 upwards the current one.
ExchangeLayout ExchangeLayoutOfSize(uint64_t bytes) {
  if (bytes < 60000) return ExchangeLayout::Invalid;
  if (bytes < 70000) return ExchangeLayout::Old;
  return ExchangeLayout::Current;
}

bool ImportableGame(const Game& game, const League& league) {
  const int visitor = game.GameTeams[1];
  const int home = game.GameTeams[2];
  const auto known = [&league](int team) {
    // A team is known when its location has a city name in this league. The range test comes
    // first, because it guards the index into CityNames.
    return team >= 1 && team <= kTeamLocations && !league.CityNames[static_cast<size_t>(team)].empty();
  };
  if (!known(visitor) || !known(home) || visitor == home) return false;
  if (game.LeagueGame == "Y") {
    // Entry 0 is a league game without a schedule entry. It passes without a comparison, and
    // ImportGameFile then leaves the schedule alone.
    const int entry = game.ScheduleGameIndex;
    if (entry < 0 || entry > league.ScheduleCount) return false;
    if (entry > 0) {
      // ScheduleCount and the vector's size are separate values, so both are checked before
      // indexing. Entries count from 1: entry 16 needs a vector of at least 17 elements.
      if (static_cast<size_t>(entry) >= league.Schedule.size()) return false;
      const ScheduledGame& scheduled = league.Schedule[static_cast<size_t>(entry)];
      if (scheduled.SkedVisitor != visitor || scheduled.SkedHome != home) return false;
      // A game already played here (or imported before: a program that died after entering the
      // game and before deleting its exchange file) would be counted twice.
      if (scheduled.SkedStatus == "P") return false;
    }
  }
  // The number is checked here because ImportGameFile hands it on to EnterPlayoffResult.
  if (game.PlayoffGame == "Y" && (game.PlayoffGameNumber < 1 || game.PlayoffGameNumber > 15)) return false;
  return true;
}

void EnterImportedScheduleResult(League& league, const Game& game, const TeamSlots& slots,
                                 int32_t gameNumber) {
  const int e = game.ScheduleGameIndex;
  // ImportableGame has already checked the entry on the import path. Throwing here, before the
  // commit, still leaves the league files as they were.
  if (e < 1 || e > league.ScheduleCount || static_cast<size_t>(e) >= league.Schedule.size())
    throw std::out_of_range("schedule entry " + std::to_string(e) + " does not exist");
  ScheduledGame& entry = league.Schedule[static_cast<size_t>(e)];
  entry.SkedStatus = "P";
  // The visitor's score comes first and the text is brought to 5 characters: 24 and 17 give
  // "24-17", while 7 and 3 give "7-3" with two blanks after it.
  entry.SkedScore = FixedText(std::to_string(game.Score[1]) + "-" + std::to_string(game.Score[2]), 5);
  entry.SkedVersion = kImportedScheduleVersion;
  entry.SkedGameNumber = static_cast<int16_t>(gameNumber);
  const GameLeaders leaders = FindGameLeaders(game, slots, LeaderNames::Short);
  // A leader text that comes back empty leaves what the entry already holds.
  if (!leaders.Rushing.empty()) entry.SkedRushingLeader = leaders.Rushing;
  if (!leaders.Receiving.empty()) entry.SkedReceivingLeader = leaders.Receiving;
  if (!leaders.Passing.empty()) entry.SkedPassingLeader = leaders.Passing;
  if (!leaders.Note.empty()) entry.SkedHighlight = leaders.Note;
}

}  // namespace huddle

namespace huddle {

namespace {

size_t At(int i) {
  return static_cast<size_t>(i);
}

template <class T>
void AddPair(TallyPair<T>& season, const TallyPair<T>& game) {
  // A pair keeps season and game counts side by side. The game half of the imported record is
  // added to the season half of the league's record, whose own game half stays as it is.
  AddSaturating(season[kSeasonElement], game[kGameElement]);
}

template <class T, size_t N>
void AddTable(std::array<std::array<T, N>, 3>& season, const std::array<std::array<T, N>, 3>& game) {
  // Element 0 of the inner table is left out, as the tables here count from 1.
  for (size_t k = 1; k < N; ++k) AddSaturating(season[kSeasonElement][k], game[kGameElement][k]);
}

void AddSituations(std::array<std::array<std::array<int16_t, 6>, 4>, 3>& season,
                   const std::array<std::array<std::array<int16_t, 6>, 4>, 3>& game) {
  // Downs 1 to 3 and bands 1 to 5 are added; index 0 in both dimensions is skipped.
  for (size_t down = 1; down <= 3; ++down)
    for (size_t band = 1; band <= 5; ++band)
      AddSaturating(season[kSeasonElement][down][band], game[kGameElement][down][band]);
}

template <class T, size_t N>
void AddSlots(std::array<T, N>& season, const std::array<T, N>& game) {
  // There is no season or game element here, because the game's counts stand in a record of their
  // own.
  for (size_t k = 1; k < N; ++k) AddSaturating(season[k], game[k]);
}

// The won-lost splits of a miscellany record, which an implausible count restarts.
void ClearImplausibleSplits(TeamMiscRecord& m) {
  for (uint8_t* counter : {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses,
                           &m.DivisionTies, &m.NetWins, &m.NetLosses, &m.NetTies, &m.ConferenceWins,
                           &m.ConferenceLosses, &m.ConferenceTies}) {
    // Each counter is judged alone: 100 stays, 101 becomes 0, and the other splits keep their
    // values.
    if (*counter > 100) *counter = 0;
  }
}

void AddAnalysis(PassAnalysisLine& pass, RunRecAnalysisLine& run, const PassAnalysisLine& gamePass,
                 const RunRecAnalysisLine& gameRun, bool tables) {
  // The category and run-type tables are added only for a player who ran, was targeted or threw.
  // The counts after them are added either way, since a player can allow a sack or draw a penalty
  // without touching the ball.
  if (tables) {
    AddSlots(pass.CategoryAttempts, gamePass.CategoryAttempts);
    AddSlots(pass.CategoryCompletions, gamePass.CategoryCompletions);
    AddSlots(pass.CategoryPassYards, gamePass.CategoryPassYards);
    AddSlots(pass.CategoryTouchdowns, gamePass.CategoryTouchdowns);
    AddSlots(pass.CategoryInterceptions, gamePass.CategoryInterceptions);
    AddSlots(pass.CategorySacks, gamePass.CategorySacks);
    AddSlots(run.CategoryTargets, gameRun.CategoryTargets);
    AddSlots(run.CategoryReceptions, gameRun.CategoryReceptions);
    AddSlots(run.CategoryReceivingYards, gameRun.CategoryReceivingYards);
    AddSlots(run.CategoryReceivingTouchdowns, gameRun.CategoryReceivingTouchdowns);
    AddSlots(run.RunTypeAttempts, gameRun.RunTypeAttempts);
    AddSlots(run.RunTypeYards, gameRun.RunTypeYards);
    AddSlots(run.RunTypeTouchdowns, gameRun.RunTypeTouchdowns);
    AddSlots(run.RunTypeGains, gameRun.RunTypeGains);
  }
  AddSaturating(pass.BadRuns, gamePass.BadRuns);
  AddSaturating(pass.BigHoles, gamePass.BigHoles);
  AddSaturating(pass.SacksAllowed, gamePass.SacksAllowed);
  AddSaturating(pass.PlayerPenalties, gamePass.PlayerPenalties);
  AddSaturating(pass.PlayerPenaltyYards, gamePass.PlayerPenaltyYards);
  AddSaturating(pass.MvpAwards, gamePass.MvpAwards);
}

void AddPlayers(const Game& game, TeamSlots& slots, bool seasonLines) {
  for (int side = 1; side <= kTeamSlots; ++side) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRecord& player = slots.SlotPlayers[At(side)][At(p)];
      // Passes over roster places whose loaded player is not on the team that played, so the game
      // line at such a place is credited to nobody.
      if (player.Team != game.GameTeams[At(side)]) continue;
      const StatLine& line = slots.SlotStats[kGameStats][At(side)][At(p)];
      // One implausible figure drops the player's whole game, the injury included.
      if (!PlausibleImportedLine(line)) continue;
      // A new injury replaces the old one, and otherwise an old one runs down by one per game.
      // With Injury 3, a GameInjury of 0 leaves 2 and a GameInjury of 5 sets 5.
      if (line.GameInjury != 0) {
        player.Injury = line.GameInjury;
      } else if (player.Injury > 0) {
        --player.Injury;
      }
      // Placed after the injuries, so that a playoff game kept out of the season statistics still
      // changes them.
      if (!seasonLines) continue;
      AddGameToSeasonLine(slots.SlotStats[kSeasonStats][At(side)][At(p)], line);
      AddAnalysis(slots.SlotPassAnalysis[At(side)][At(p)], slots.SlotRunRecAnalysis[At(side)][At(p)],
                  slots.SlotGamePassAnalysis[At(side)][At(p)], slots.SlotGameRunRecAnalysis[At(side)][At(p)],
                  line.RushAttempts + line.TimesTargeted + line.PassAttempts > 0);
    }
  }
}

void ClearGameTables(TeamSlots& slots) {
  // Starts at side 0, so the spare element in front of the two teams is reset as well.
  for (int side = 0; side <= kTeamSlots; ++side) {
    slots.SlotGamePassAnalysis[At(side)] = MakeSlotPlayers<PassAnalysisLine>();
    slots.SlotGameRunRecAnalysis[At(side)] = MakeSlotPlayers<RunRecAnalysisLine>();
    slots.SlotPlayers[At(side)] = MakeSlotPlayers<PlayerRecord>();
    for (auto& set : slots.SlotStats) set[At(side)] = MakeSlotPlayers<StatLine>();
    slots.SlotAnalysisRecords[At(side)] = MakeSlotPlayers<PlayerAnalysisRecord>();
  }
}

// Clears the team records too. ImportGames calls this before and after the whole list, while
// ImportGameFile clears only the game tables between files.
void ClearSlotTables(TeamSlots& slots) {
  ClearGameTables(slots);
  for (int side = 0; side <= kTeamSlots; ++side) slots.SlotTeams[At(side)] = TeamRecord{};
}

std::string InvalidFileText(const std::string& name) {
  return name + " is an invalid file!";
}

}  // namespace

void AddImportedTeamGame(TeamMiscRecord& m, const TeamMiscRecord& own, const TeamMiscRecord& other,
                         int32_t possessionSeconds) {
  m.PossessionSeconds[kSeasonElement] += own.PossessionSeconds[kGameElement];
  // What the opponent did is taken from the opponent's own record, here and in the Opp counts
  // below.
  m.OppPossessionSeconds[kSeasonElement] += other.PossessionSeconds[kGameElement];
  // The season totals above take the possession time from the team records, but the game element
  // takes the value read from the box file's side record.
  m.PossessionSeconds[kGameElement] = possessionSeconds;
  AddPair(m.RunPlaysCalled, own.RunPlaysCalled);
  AddPair(m.PassPlaysCalled, own.PassPlaysCalled);
  AddTable(m.RunPlayKinds, own.RunPlayKinds);
  AddTable(m.RunsLeftRight, own.RunsLeftRight);
  AddTable(m.DefenseOptionsCalled, own.DefenseOptionsCalled);
  AddTable(m.PointsByPeriod, own.PointsByPeriod);
  AddTable(m.OpponentPointsByPeriod, own.OpponentPointsByPeriod);
  AddTable(m.PassDepths, own.PassDepths);
  AddTable(m.PassRoutes, own.PassRoutes);
  AddSituations(m.RunCallsBySituation, own.RunCallsBySituation);
  AddSituations(m.PassCallsBySituation, own.PassCallsBySituation);
  AddPair(m.ChallengesUsed, own.ChallengesUsed);
  AddPair(m.ChallengesWon, own.ChallengesWon);
  // Pointers to members let one loop add these pairs, which follow the same rule. A new pair of
  // this kind only needs a place in the list.
  for (auto pair : {&TeamMiscRecord::BasicDefenseCalls, &TeamMiscRecord::RunDefenseCalls,
                    &TeamMiscRecord::PassDefenseCalls, &TeamMiscRecord::PreventDefenseCalls,
                    &TeamMiscRecord::BasicBlitzCalls, &TeamMiscRecord::PassBlitzCalls,
                    &TeamMiscRecord::RunBlitzCalls, &TeamMiscRecord::GoalLineDefenseCalls,
                    &TeamMiscRecord::ManCoverageCalls, &TeamMiscRecord::ZoneCoverageCalls,
                    &TeamMiscRecord::ShortCoverageCalls, &TeamMiscRecord::NormalCoverageCalls,
                    &TeamMiscRecord::DeepCoverageCalls, &TeamMiscRecord::TeamRushFirstDowns,
                    &TeamMiscRecord::TeamPassFirstDowns, &TeamMiscRecord::TeamPenaltyFirstDowns,
                    &TeamMiscRecord::FourthDownTries, &TeamMiscRecord::FourthDownsMade}) {
    AddPair(m.*pair, own.*pair);
  }
  AddPair(m.OppRushFirstDowns, other.TeamRushFirstDowns);
  AddPair(m.OppPassFirstDowns, other.TeamPassFirstDowns);
  AddPair(m.OppPenaltyFirstDowns, other.TeamPenaltyFirstDowns);
  AddPair(m.OppFourthDownTries, other.FourthDownTries);
  AddPair(m.OppFourthDownsMade, other.FourthDownsMade);
  // Tallies 1..3 are the team's own and 4..6 the opponent's: for t = 2, own tally 2 goes to 2 and
  // the other side's tally 2 goes to 5.
  for (size_t t = 1; t <= 3; ++t) {
    AddPair(m.SpareTallies[t], own.SpareTallies[t]);
    AddPair(m.SpareTallies[t + 3], other.SpareTallies[t]);
  }
  AddPair(m.FumblesLost, own.FumblesLost);
  AddPair(m.OppFumblesLost, other.FumblesLost);
}

bool PlausibleImportedLine(const StatLine& l) {
  // The limits are exclusive, so a long run of 99 yards passes and 100 fails. One field over its
  // limit rejects the line.
  return l.RushLong < 100 && l.ReceivingLong < 100 && l.PassLong < 100 && l.RushAttempts < 100 &&
         l.Receptions < 100 && l.PassAttempts < 100 && l.ExtraPointAttempts < 20 && l.FieldGoalAttempts < 20 &&
         l.KickReturns < 20 && l.Fumbles < 20 && l.Interceptions < 20;
}

void EnterImportedGame(Session& session, const ImportedGameRecords& records, int32_t gameNumber,
                       std::vector<FileWrite>& writes) {
  Game& game = session.game;
  TeamSlots& slots = session.slots;
  League& league = session.league;
  for (int side = 1; side <= kTeamSlots; ++side) {
    TeamTransfer transfer;
    transfer.TeamSlot = side;
    transfer.CurrentTeam = game.GameTeams[At(side)];
    // Brings the league's current team into the slot. From here SlotTeamMisc is the record being
    // added to, and the game's own figures come from `records`.
    LoadTeam(session, transfer);
  }
  for (int side = 1; side <= kTeamSlots; ++side) {
    // With two slots this is 3 - side: side 1 gets 2 and side 2 gets 1.
    const int other = kTeamSlots + 1 - side;
    AddImportedTeamGame(slots.SlotTeamMisc[At(side)], records.Misc[At(side)], records.Misc[At(other)],
                        records.PossessionSeconds[At(side)]);
  }
  for (int side = 1; side <= kTeamSlots; ++side) ClearImplausibleSplits(slots.SlotTeamMisc[At(side)]);
  // A playoff game counts into the season only with the bracket's option, as one played here.
  AddPlayers(game, slots, game.PlayoffGame != "Y" || league.PlayoffBracket.PlayoffUpdateStats == 1);
  // Runs after the implausible splits are reset, so the standings are entered on slots that no
  // longer hold them.
  EnterStandings(league, game, slots, game.InternetGamePlayed == "Y");

  std::array<ScoreRecord, 3> scores = GameEndScoreRecords(game, slots, league, gameNumber);
  for (int side = 1; side <= kTeamSlots; ++side) {
    ScoreRecord& r = scores[At(side)];
    r.ScoreImported = "Y";
    // Clamped before the cast to a byte: week 300 is stored as 255, where a bare cast would give
    // 44.
    r.ScoreWeek = static_cast<uint8_t>(std::clamp(game.CurrentWeek, 0, 255));
    r.ScoreNetGame = game.InternetGamePlayed == "Y" ? "Y" : "N";
  }
  // Nothing is written to disk here. The entry joins the list that ImportGameFile commits later.
  writes.push_back(GameEndScoreRecordsWrite(session.setup.LeagueFolder, scores));

  // Each of these steps runs for both sides before the next one starts, so both teams' season
  // columns are in when PowerPoints is worked out for either.
  for (int side = 1; side <= kTeamSlots; ++side) AddTeamSeasonColumns(game, slots, side);
  for (int side = 1; side <= kTeamSlots; ++side)
    AddSaturating(slots.SlotTeams[At(side)].RatingPoints, PowerPoints(game, slots, side));
  for (int side = 1; side <= kTeamSlots; ++side) AppendGameScoutLogs(game, slots, side);
  // The team writes are made last, because they have to carry the tallies, standings, season
  // columns and scout logs entered above.
  for (int side = 1; side <= kTeamSlots; ++side) {
    TeamTransfer transfer;
    transfer.TeamSlot = side;
    transfer.CurrentTeam = game.GameTeams[At(side)];
    for (FileWrite& w : TeamSaveWrites(session, transfer)) writes.push_back(std::move(w));
  }
}

GameImportResult ImportGameFile(Session& session, const std::filesystem::path& file) {
  Game& game = session.game;
  TeamSlots& slots = session.slots;
  League& league = session.league;
  const std::filesystem::path& leagueFolder = session.setup.LeagueFolder;
  // Starts from empty tables, so that players and lines of the file handled before do not mix with
  // this game.
  ClearGameTables(slots);
  game.GameInProgress = "N";

  ImportedGameRecords records;
  int32_t gameNumber = 0;
  try {
    const ExchangeLayout layout = ExchangeLayoutOfSize(RegularFileLength(file));
    if (layout == ExchangeLayout::Invalid) return GameImportResult::Invalid;
    // One number serves the score records, the schedule entry and the new box file's name, which
    // ties the three together.
    gameNumber = NextScoresGameNumber(leagueFolder);
    if (layout == ExchangeLayout::Old) {
      ReadOldBoxFile(session, file, false);
    } else {
      ReadBoxFile(session, file, false);
    }
    // The readers take the weather's precipitation only when resuming; the score records need it.
    const RecordFile header(file, box_area::kSides.length);
    const auto info = header.Read<BoxGameInfo>(box_area::kGameInfo.first);
    game.GamePrecipitation = std::string(RTrim(info.GamePrecipitation));
    for (int side = 1; side <= kTeamSlots; ++side) {
      // Kept now because LoadTeam later fills SlotTeamMisc with the league's records.
      records.Misc[At(side)] = slots.SlotTeamMisc[At(side)];
      records.PossessionSeconds[At(side)] =
          header.Read<BoxSideRecord>(box_area::kSides.first + side - 1).PossessionSeconds;
    }
    // ImportableGame compares the game with its schedule entry, so the schedule has to be loaded
    // first.
    LoadSchedule(leagueFolder, std::span<const std::string>(league.CityNames), league);
    if (!ImportableGame(game, league)) return GameImportResult::Invalid;
  } catch (const std::exception&) {
    // Up to this point the league has only been read, so a failure means a refused file.
    // Exceptions after this block leave the function instead and stop the whole import.
    return GameImportResult::Invalid;
  }

  // The bracket first: its statistics option decides what a playoff game adds and saves.
  LoadPlayoffs(session.setup, league);
  // Every league file the game changes, the new box file included, is prepared first and then
  // written as one unit, as a game played here is: a program that dies on the way leaves the game
  // wholly entered (finished at the next start) or not at all, never half counted.
  std::vector<FileWrite> writes;
  // The teams are loaded and updated here, before the schedule's leaders are looked up and the box
  // file is built from the same slots.
  EnterImportedGame(session, records, gameNumber, writes);
  if (game.LeagueGame == "Y" && game.ScheduleGameIndex > 0) {
    EnterImportedScheduleResult(league, game, slots, gameNumber);
    writes.push_back(WholeFileWrite(ResolveFile(leagueFolder, kScheduleFileName),
                                    ScheduleFileBytes(std::span<const std::string>(league.CityNames), league)));
  }
  if (game.PlayoffGame == "Y") {
    // The result goes into the bracket in memory first, and the packed bracket is then written
    // from the start of its file.
    EnterPlayoffResult(league.PlayoffBracket, game.PlayoffGameNumber, game.GameTeams, game.Score);
    writes.push_back(FileWriteAt(RecordFile(leagueFolder, kPlayoffsFile, kPlayoffsSlotLength).Path(), 0,
                                 PackRecord(league.PlayoffBracket)));
  }
  for (FileWrite& w : LeagueBooksWrites(session)) writes.push_back(std::move(w));

  game.BoxFilePath = BoxFileName(gameNumber);
  // Only tests the name. The path that is written comes from ResolveFile below.
  if (!FileInFolder(leagueFolder, game.BoxFilePath))
    throw std::runtime_error("cannot write " + game.BoxFilePath + ": not a plain file name");
  BoxWriteOptions options;
  options.Today = RecordDateText(Today());
  // The slots now hold the league's team records, so the new box file is pointed to the game
  // records kept from the exchange file. `records` must outlive the BuildBoxFile call.
  options.ImportedTeamGameRecords = &records.Misc;
  // Built last, when the earlier steps have finished changing the session it is made from.
  writes.push_back(WholeFileWrite(ResolveFile(leagueFolder, game.BoxFilePath), BuildBoxFile(session, options)));

  std::string error;
  const bool written = CommitGameWrites(leagueFolder, writes, gameNumber, [&](size_t, const std::string& what) {
    // Only the first message is kept, and it becomes the text of the exception below.
    if (error.empty()) error = what;
    return false;
  });
  if (!written) throw std::runtime_error(error);
  // The exchange file goes only once the game is in the league, so that a failed write loses no game.
  std::filesystem::remove(file);
  return GameImportResult::Imported;
}

int ImportGames(Session& session, const std::filesystem::path& folder, const std::vector<std::string>& chosen) {
  Messages& messages = *session.messages;
  ClearSlotTables(session.slots);
  try {
    LoadRecords(session.setup, session.league);
  } catch (const std::exception& e) {
    messages.Show(std::string("The league records could not be read: ") + e.what(), "Import Games");
    return 0;
  }
  if (chosen.empty()) {
    const std::string text = "You have not selected any games to import!";
    messages.Show(text, text);
    return 0;
  }
  int imported = 0;
  bool stopped = false;
  // A game is committed before the next file is opened, so a team that plays in two of the chosen
  // games is loaded the second time with the first game already counted.
  for (const std::string& entry : chosen) {
    const std::string name(RTrim(entry));
    const std::optional<std::filesystem::path> file = FileInFolder(folder, name);
    try {
      // A name that gives no path in the folder and a file found invalid end alike: a message is
      // shown and the loop moves on to the next name.
      if (file && ImportGameFile(session, *file) == GameImportResult::Imported) {
        ++imported;
        continue;
      }
    } catch (const std::exception& e) {
      const std::string text = name + " could not be imported: " + e.what();
      messages.Show(text, "Import Games");
      // An exception from ImportGameFile comes from a stage after its checks, such as preparing or
      // writing the league files, so the remaining games are not tried. Those imported before it
      // stay and are counted.
      stopped = true;
      break;
    }
    messages.Show(InvalidFileText(name), InvalidFileText(name));
  }
  // Leaves no team or player of the last game behind in the slots.
  ClearSlotTables(session.slots);
  if (!stopped) messages.Show("Import Complete", "Import Complete");
  // Set after a stopped run as well, since games imported before the stop are already in the
  // league.
  session.NewsNeedsRebuild = "Y";
  session.game.GameInProgress = "N";
  return imported;
}

}  // namespace huddle
