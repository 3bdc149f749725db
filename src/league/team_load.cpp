/*
 * Moves one team between its files in the league folder and one slot of the session's arrays.
 * LoadTeam reads the logs, the misc, coach and plan records and the team record, then the roster,
 * and repairs values out of range as it goes. The team record has to be in the slot before the
 * players, because the roster layout, season year and team kind come from it. Saving runs in two
 * steps: TeamSaveWrites updates the slot and packs an ordered list of writes, and SaveTeam carries
 * them out. Player and slot arrays are indexed by the player's number, counted from 1.
 */
#include "league/team_load.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "league/player_repair.h"
#include "league/team_completion.h"
#include "model/coach_records.h"
#include "model/game_plan.h"
#include "model/lineups.h"
#include "model/roster_file.h"
#include "model/scout_log.h"
#include "model/team_misc.h"
#include "model/team_record.h"

namespace huddle {

namespace {

constexpr int32_t kWhite = 16777215;
constexpr int32_t kColorLimit = 999999999;
constexpr uint8_t kFightSongMarker = 23;
constexpr int16_t kMiscVersion = 2000;
// The one value of a player's Inactive field that survives a save; TeamSaveWrites sets all others
// to 0.
constexpr uint8_t kInactive = 99;
constexpr int kMinSeasonGames = 4;
constexpr int kMinRealSeasonGames = 10;

bool IsBlank(std::string_view text) {
  return RTrim(text).empty();
}

std::string Upper(std::string_view text) {
  std::string s(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The last n characters of a picture name, spaces at both ends removed, upper-cased.
std::string Extension(std::string_view name, size_t n) {
  // A name no longer than n comes back whole. For "Korvane.jpg", n = 4 gives ".JPG" and n = 3
  // gives "JPG".
  std::string_view t = Trim(name);
  return Upper(t.size() > n ? t.substr(t.size() - n) : t);
}

// Works on the record in the slot only; the repaired values reach the file with the next save that
// writes the misc record.
void RepairTeamMisc(TeamMiscRecord& misc) {
  ResetTeamGameCounters(misc);
  if (misc.FightSongMarker != kFightSongMarker) {
    misc.FightSong = FixedText("Kvn Cheer 4", 24);
    misc.FightSongMarker = kFightSongMarker;
  }
  // Background and foreground are reset as a pair even when just one is out of range, so a default
  // colour is never combined with a stored one that might not stand out against it.
  if (misc.RoadBackColor > kColorLimit || misc.RoadForeColor > kColorLimit) {
    misc.RoadBackColor = 0;
    misc.RoadForeColor = kWhite;
  }
  if (misc.HomeBackColor > kColorLimit || misc.HomeForeColor > kColorLimit) {
    misc.HomeBackColor = 0;
    misc.HomeForeColor = kWhite;
  }
  if (misc.ConferenceWins > 20) misc.ConferenceWins = 0;
  if (misc.ConferenceLosses > 20) misc.ConferenceLosses = 0;
  if (misc.ConferenceTies > 20) misc.ConferenceTies = 0;
  // "team.png" becomes "Korvane.jpg" here, which then passes the second test, so a name is
  // replaced at most once. "team.jpeg" passes here but ends in "PEG" for the second test and
  // becomes "KVNHELM5.WMF".
  if (!IsOneOf(Extension(misc.LogoPicture, 4), {".JPG", ".BMP", ".WMF", ".GIF", "JPEG"})) {
    misc.LogoPicture = FixedText("Korvane.jpg", 50);
  }
  // A second, stricter test: a four-letter "JPEG" passes the first but not this one.
  if (!IsOneOf(Extension(misc.LogoPicture, 3), {"BMP", "JPG", "WMF", "GIF"})) {
    misc.LogoPicture = FixedText("KVNHELM5.WMF", 50);
  }
}

// The season figures of the team the usage checks read.
void SetSeasonFigures(const Tables& tables, League& league, TeamSlots& slots, int slot) {
  // Needs the team record in the slot already, since year, kind and results are read from it.
  const TeamRecord& team = slots.SlotTeams[slot];
  int real = tables.EraGamesPerTeam.Lookup(1, team.SeasonYear, 2006);
  // For a "C" team of 1990, a table value of 16 becomes 16 - 3 - 2 = 11; for one of 1977 it
  // becomes 13.
  if (team.TeamKind == "C") {
    real -= 3;
    if (team.SeasonYear > 1977) real -= 2;
  }
  const int played = team.Won + team.Lost + team.Tied;
  // This is a reference into the league's rules, so raising the value to 4 changes the rule for
  // all later readers, not just for this team.
  auto& seasonGames = league.LeagueRules.SeasonGames;
  if (seasonGames < kMinSeasonGames) seasonGames = kMinSeasonGames;
  // The floor of 10 also keeps the divisor below from being zero or negative after the deductions.
  real = std::max(real, kMinRealSeasonGames);
  // A 20-game season against 16 real games gives 1.25; a season shorter than the real one stays at
  // 1.
  double scale = std::max(1.0, static_cast<double>(seasonGames) / real);
  // Applies once the team has played the full season or more. With 16 season games, 16 real games
  // and 16 played, the scale is 1.0 x 18 / 16 = 1.125.
  if (seasonGames < played + 1) scale = std::max(1.0, scale * (played + 2) / real);
  slots.RealSeasonGames[slot] = real;
  slots.GamesPlayed[slot] = played;
  slots.UsageScale[slot] = scale;
}

// The seasons in which a pro team of these cities played in the second league.
bool PlayedInSecondLeague(std::string_view city, int year) {
  // The comparison is exact, so the caller has to pass the city without trailing blanks, as
  // LoadPlayers does.
  return (city == "Boston" && year >= 1960 && year <= 1967) || (city == "Houston" && year == 1967) ||
         (city == "New York" && year == 1968) || (city == "Oakland" && year == 1969);
}

// The player record's own checks, before the slot is known to hold a player.
void RepairPlayerRecord(PlayerRecord& r, const TeamRecord& team, std::string_view city) {
  // Runs on empty slots too, because LoadPlayers tests for emptiness only after these repairs.
  if (Trim(r.SpecialPosition) == "KR-PR") r.SpecialPosition = FixedText("RET", 5);
  if (r.Injury > 16) r.Injury = 0;
  // A stored 1 or 2 is kept as it is. Otherwise a "P" team of Houston gets 2 for 1967 and 1 for
  // 1966.
  if (r.League != 1 && r.League != 2) {
    r.League = (team.TeamKind == "P" && PlayedInSecondLeague(city, team.SeasonYear)) ? 2 : 1;
  }
  for (std::string* position : {&r.OffensePosition, &r.DefensePosition, &r.SpecialPosition}) {
    if (Trim(*position) == "-") *position = FixedText("", 5);
  }
  // A mark other than 0 or 1 counts as unset, not as set.
  if (r.HolderFlag > 1) r.HolderFlag = 0;
  if (r.LongSnapperFlag > 1) r.LongSnapperFlag = 0;
  if (r.HolderSkill > 1) r.HolderSkill = 0;
  if (r.LongSnapperSkill > 1) r.LongSnapperSkill = 0;
  // A 1928 team has its "HB" players turned into "RB"; from 1929 on the position stays.
  if (Trim(r.OffensePosition) == "HB" && team.SeasonYear < 1929) r.OffensePosition = FixedText("RB", 5);
  if (Trim(r.OffensePosition) == "C-G-T") r.OffensePosition = FixedText("OL", 5);
}

// An empty slot that belongs to another team can hold no lineup place, role or rank.
void ClearForeignSlot(const PlayerRecordRefs& r) {
  PlayerRecord& p = r.Player;
  p.Team = 0;
  p.OffensePosition = FixedText("", 5);
  p.DefensePosition = FixedText("", 5);
  p.SpecialPosition = FixedText("", 5);
  ClearFormationsAndRoles(r);
  p.HolderSkill = 0;
  p.LongSnapperSkill = 0;
  r.DepthChart.QuarterbackDepth = 0;
  r.DepthChart.RunningBackDepth = 0;
  r.DepthChart.BlockingBackDepth = 0;
  r.DepthChart.WideReceiverDepth = 0;
  r.DepthChart.TightEndDepth = 0;
}

}  // namespace

namespace {

// Player p's seven records in the slot's arrays.
PlayerRecordRefs SlotRecords(TeamSlots& slots, int slot, size_t p) {
  // The order of this list has to follow the members of PlayerRecordRefs. The real and season
  // lines have the same type, so swapping them would still compile and mix up the two. The result
  // refers to the slot's own elements, so writing through it changes the slot.
  return {slots.SlotPlayers[slot][p],      slots.SlotStats[kRealStats][slot][p],
          slots.SlotStats[kSeasonStats][slot][p], slots.SlotPassAnalysis[slot][p],
          slots.SlotRunRecAnalysis[slot][p], slots.SlotRatings[slot][p],
          slots.SlotDepthCharts[slot][p]};
}

// Read-only counterpart, used when the roster is packed for saving.
ConstPlayerRecordRefs SlotRecords(const TeamSlots& slots, int slot, size_t p) {
  return {slots.SlotPlayers[slot][p],      slots.SlotStats[kRealStats][slot][p],
          slots.SlotStats[kSeasonStats][slot][p], slots.SlotPassAnalysis[slot][p],
          slots.SlotRunRecAnalysis[slot][p], slots.SlotRatings[slot][p],
          slots.SlotDepthCharts[slot][p]};
}

}  // namespace

// Overwrites all seven records of player p. The line of the current game (kGameStats) is not among
// them and stays with the slot. Neither slot nor p is checked here.
void PutInSlot(TeamSlots& slots, int slot, size_t p, const PlayerRecords& r) {
  slots.SlotPlayers[slot][p] = r.Player;
  slots.SlotStats[kRealStats][slot][p] = r.RealStats;
  slots.SlotStats[kSeasonStats][slot][p] = r.SeasonStats;
  slots.SlotPassAnalysis[slot][p] = r.PassAnalysis;
  slots.SlotRunRecAnalysis[slot][p] = r.RunRecAnalysis;
  slots.SlotRatings[slot][p] = r.Ratings;
  slots.SlotDepthCharts[slot][p] = r.DepthChart;
}

// Returns a copy that later changes to the slot don't touch, so a player can be taken out, his
// place overwritten, and the copy put back elsewhere with PutInSlot.
PlayerRecords TakeFromSlot(const TeamSlots& slots, int slot, size_t p) {
  PlayerRecords r;
  r.Player = slots.SlotPlayers[slot][p];
  r.RealStats = slots.SlotStats[kRealStats][slot][p];
  r.SeasonStats = slots.SlotStats[kSeasonStats][slot][p];
  r.PassAnalysis = slots.SlotPassAnalysis[slot][p];
  r.RunRecAnalysis = slots.SlotRunRecAnalysis[slot][p];
  r.Ratings = slots.SlotRatings[slot][p];
  r.DepthChart = slots.SlotDepthCharts[slot][p];
  return r;
}

namespace {

uint8_t SeasonBaseYear(const TeamRecord& team) {
  // Seasons are kept in one byte as years since 1850: 2003 becomes 153. The byte holds 1850 to
  // 2105.
  return static_cast<uint8_t>(team.SeasonYear - 1850);
}

// Expects the team record of the slot to be loaded and checked. A team number outside 1..192 gets
// an empty city name, which matches none of the second-league cities.
void LoadPlayers(const Setup& setup, const CityNameList& cityNames, TeamSlots& slots,
                 const TeamTransfer& transfer, const TeamGameState& game, RosterLayout layout) {
  const int slot = transfer.TeamSlot;
  const int team = transfer.CurrentTeam;
  const TeamRecord& teamRecord = slots.SlotTeams[slot];
  const std::string_view city =
      team >= 1 && team <= 192 ? RTrim(cityNames[static_cast<size_t>(team)]) : std::string_view{};
  const bool inGame = game.GameInProgress;
  const bool exhibition = inGame && game.GameType == "E";

  // Each player's records are read straight into the slot's arrays and repaired there. An empty
  // slot holds no lines whatever the file keeps there, so its lines are not read.
  const FileBytes file = FileBytes::ReadWhole(RosterFilePath(setup.LeagueFolder, team));
  const RecordView roster(file.Bytes(), kRosterRecordLength);
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecordRefs r = SlotRecords(slots, slot, p);
    // The record number depends on the layout, so the same loop reads both old and current
    // rosters.
    roster.Get(RosterRecordNumber(layout, static_cast<int>(p), PlayerRecordKind::kPlayer), r.Player);
    RepairPlayerRecord(r.Player, teamRecord, city);

    if (IsEmptyPlayerSlot(r.Player)) {
      ClearPlayerLines(r);
      // An empty slot that already carries this team's number keeps its positions and marks; just
      // those with another number are wiped.
      if (r.Player.Team != team) ClearForeignSlot(r);
      continue;
    }
    ReadPlayerLines(roster, layout, static_cast<int>(p), r);

    PlayerRecord& player = r.Player;
    // The accepted range 51..179 stands for the seasons 1901 to 2029; outside it the line takes
    // the team's own season.
    if (r.RealStats.BaseYear < 51 || r.RealStats.BaseYear > 179)
      r.RealStats.BaseYear = SeasonBaseYear(teamRecord);
    if (IsBlank(player.FullName)) player.Team = 0;
    // This has to follow ReadPlayerLines, since it needs the real-life games. In 2003 a receiver
    // with durability 5 and 6 games drops to 3; with 8 games he keeps 5.
    if (teamRecord.SeasonYear == 2003 && Trim(player.OffensePosition) != "QB" && player.Durability > 3 &&
        r.RealStats.Games < 8) {
      player.Durability = 3;
    }
    // The number of the team being loaded replaces whatever the file held, so the player's record
    // and the slot's team agree.
    player.Team = static_cast<uint8_t>(team);
    r.Ratings.TeamAbbreviation = teamRecord.Abbreviation;
    if (r.RealStats.BaseYear < 50) r.RealStats.BaseYear = SeasonBaseYear(teamRecord);

    RepairPlayerRecords(slots, slot, static_cast<int>(p));

    // This is the same element as `player`. The checks below come after RepairPlayerRecords and so
    // have the last word on these fields.
    PlayerRecord& stored = slots.SlotPlayers[slot][p];
    if (exhibition) stored.Injury = 0;
    if (stored.Salary < 0 || stored.Salary > 32000) stored.Salary = 0;
    if (!IsOneOf(stored.RushingStyle, {"O", "I", "B"})) stored.RushingStyle = "O";
    // Both ratings run from 1 to 5; a value outside falls to the lowest, so 0 and 9 alike become
    // 1.
    if (stored.ShortYardage == 0 || stored.ShortYardage > 5) stored.ShortYardage = 1;
    if (stored.Breakaway == 0 || stored.Breakaway > 5) stored.Breakaway = 1;
  }
}

// Outside a game the player's records take his planned lineup places and special-team roles. A
// holder or long snapper keeps his mark until something clears it.
void StoreLineupPlaces(const Lineups& l, int slot, size_t p, PlayerRecord& player, PlayerRatings& ratings) {
  // The lineups name their specialists by player number, so each role is found by comparing that
  // number with p.
  const auto index = static_cast<int32_t>(p);
  for (int f = 1; f <= kOffenseFormations; ++f) ratings.OffenseSlots[f] = l.OffensePlatoonSlot[slot][f][p];
  for (int f = 1; f <= kDefenseFormations; ++f) ratings.DefenseSlots[f] = l.DefensePlatoonSlot[slot][f][p];
  // A player listed in two returner places ends with the higher number, as the later match
  // overwrites the earlier one.
  for (int r = 1; r <= kKickReturners; ++r) {
    if (l.KickReturners[slot][r] == index) player.KickReturnerNumber = static_cast<uint8_t>(r);
  }
  if (l.LongSnapper[slot] == index) player.LongSnapperFlag = 1;
  if (l.Holder[slot] == index) player.HolderFlag = 1;
  // These three flags are written in both directions: a player who is no longer the punter goes
  // back to 0 with this save.
  player.PuntReturnerFlag = l.PuntReturner[slot] == index ? 1 : 0;
  player.PunterFlag = l.Punter[slot] == index ? 1 : 0;
  player.PlaceKickerFlag = l.FieldGoalKicker[slot] == index ? 1 : 0;
}

}  // namespace

// Turns the session's "Y" texts into booleans, with any other text counting as false. It is a
// snapshot, so later changes in the session don't show in it.
TeamGameState SessionTeamGameState(const Session& s) {
  TeamGameState state;
  state.GameInProgress = s.game.GameInProgress == "Y";
  state.GameType = s.game.GameType;
  state.PlayoffGame = s.game.PlayoffGame == "Y";
  state.SavingCheckpoint = s.game.SavingCheckpoint == "Y";
  return state;
}

// The order matters. The misc record comes before the team record because CheckTeamRecordOnLoad
// takes both, and the checked team record comes before the season figures and the players, which
// read it. Everything goes straight into the slot, so if a read throws, the slot holds the new
// team only up to that point.
void LoadTeam(Session& session, const TeamTransfer& transfer) {
  const TeamGameState game = SessionTeamGameState(session);
  const Setup& setup = session.setup;
  const Tables& tables = session.tables;
  League& league = session.league;
  const CityNameList& cityNames = league.CityNames;
  TeamSlots& slots = session.slots;
  const int slot = transfer.TeamSlot;
  const int team = transfer.CurrentTeam;
  const auto& folder = setup.LeagueFolder;

  LoadScoutOffenseLog(folder, team, slots.SlotScoutOffense[slot]);
  LoadScoutDefenseLog(folder, team, slots.SlotScoutDefense[slot]);

  TeamMiscRecord& misc = slots.SlotTeamMisc[slot];
  misc = RecordFile(folder, kTeamMiscFileName, kTeamMiscRecordLength).Read<TeamMiscRecord>(team);
  RepairTeamMisc(misc);

  slots.SlotCoaches[slot] = LoadCoachRecord(folder, team);
  slots.SlotGamePlans[slot] = LoadGamePlan(folder, team);

  TeamRecord& teamRecord = slots.SlotTeams[slot];
  teamRecord = RecordFile(folder, kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(team);
  CheckTeamRecordOnLoad(teamRecord, misc, team, cityNames);

  SetSeasonFigures(tables, league, slots, slot);

  const RosterLayout layout = RosterLayoutOf(teamRecord.RosterFormat);
  const bool oldLayout = layout == RosterLayout::kOld;
  // Set again by each load, so loading any team other than 1 puts it back to "N". Team 1 in the
  // old layout gives "Y" for 2002 and "N" for 2003.
  slots.OldAgentsFile =
      (team == 1 && oldLayout && teamRecord.SeasonYear >= 1901 && teamRecord.SeasonYear <= 2002) ? "Y" : "N";

  LoadPlayers(setup, cityNames, slots, transfer, game, layout);
  // The planned lineups and special-team roles come from the players just read; none of the
  // previous team in the slot survives.
  LineupGameState lineupState;
  lineupState.GameInProgress = game.GameInProgress ? "Y" : "N";
  lineupState.GameType = game.GameType;
  LoadLineupsFromRatings(slots, slot, lineupState);

  // A raw load ends here: the records are repaired and the lineups planned, but none of the
  // completion steps have run.
  if (transfer.RawTeamLoad) return;
  CompleteTeamLoad(session, transfer);
}

namespace {

template <Record R>
FileWrite SlotWrite(const std::filesystem::path& folder, std::string_view name, size_t slotLength, int64_t n,
                    const R& r) {
  FileWrite write;
  write.Path = RecordFile(folder, name, slotLength).Path();
  write.Whole = false;
  // Records are numbered from 1: with slots of 100 bytes, team 3 starts at byte 200. n has to be
  // at least 1, or the unsigned offset would wrap to a huge value.
  write.Offset = static_cast<uint64_t>(n - 1) * slotLength;
  // The record is packed at this moment, so a change made to it after the call is not part of this
  // write.
  write.Bytes = PackRecord(r);
  // A longer record would run into the next team's place in the shared file. A shorter one is
  // accepted and leaves the rest of its slot as it was.
  if (write.Bytes.size() > slotLength)
    throw std::length_error("record longer than its slot in " + write.Path.string());
  return write;
}

}  // namespace

void SaveTeam(Session& session, const TeamTransfer& transfer) {
  // The whole list is built before the first file is touched, so an exception while packing leaves
  // the files on disk unchanged. The list's order is the order on disk.
  for (const FileWrite& write : TeamSaveWrites(session, transfer)) {
    if (write.Whole) {
      ReplaceFile(write.Path, std::span<const uint8_t>(write.Bytes));
    } else {
      // Replaces just this team's bytes; the other teams' records in the same file stay as they
      // are.
      WriteAt(OpenForWriting(write.Path), write.Path, write.Offset, write.Bytes);
    }
  }
}

// Builds the writes without performing them, but does change the slot: version marks, season year,
// inactive flags, injuries and lineup places. Call it once per save, because during a league game
// a second call would take another game off each injury.
std::vector<FileWrite> TeamSaveWrites(Session& session, const TeamTransfer& transfer) {
  std::vector<FileWrite> writes;
  const int team = transfer.CurrentTeam;
  // Team 0 means there is nothing to save. Leaving here also keeps SlotWrite from being called
  // with record number 0.
  if (team == 0) return writes;
  const League& league = session.league;
  TeamSlots& slots = session.slots;
  const int slot = transfer.TeamSlot;
  const auto& folder = session.setup.LeagueFolder;
  const TeamGameState game = SessionTeamGameState(session);

  TeamMiscRecord& misc = slots.SlotTeamMisc[slot];
  TeamRecord& teamRecord = slots.SlotTeams[slot];
  misc.MiscVersion = kMiscVersion;
  // Stamped before the team record is packed, because the next LoadTeam chooses the roster layout
  // by this value.
  teamRecord.RosterFormat = kCurrentRosterFormat;
  misc.MiscSeasonYear = teamRecord.SeasonYear;

  // One file after another, the roster last: each file is whole after a crash (slot writes in place,
  // the roster through a temporary file), but a crash between them leaves the files written so far
  // from this save and the rest, the roster always among them, from the previous one.
  writes.push_back(SlotWrite(folder, kScoutOffenseFileName, kScoutSlotLength, team, slots.SlotScoutOffense[slot]));
  writes.push_back(SlotWrite(folder, kScoutDefenseFileName, kScoutSlotLength, team, slots.SlotScoutDefense[slot]));
  writes.push_back(SlotWrite(folder, kCoachFileName, kCoachSlotLength, team, slots.SlotCoaches[slot]));
  writes.push_back(SlotWrite(folder, kGamePlanFileName, kGamePlanSlotLength, team, slots.SlotGamePlans[slot]));
  slots.SlotGamePlans[slot].PlanTeamLocation = static_cast<uint8_t>(team);

  // A playoff game counts into the team's files only when the bracket says so.
  const bool countsIntoFiles = !(game.PlayoffGame && league.PlayoffBracket.PlayoffUpdateStats == 0);
  // With PlayoffUpdateStats at 0, a playoff game leaves the misc and team records on disk
  // untouched, while the logs, coach, plan and roster are still written. Outside the playoffs both
  // records are written.
  if (countsIntoFiles) writes.push_back(SlotWrite(folder, kTeamMiscFileName, kTeamMiscRecordLength, team, misc));
  // Comes before the team record is packed so that the file gets the checked version. It also runs
  // when that record is not written, so the slot's copy is checked either way.
  CheckTeamRecordOnSave(teamRecord, misc);
  if (countsIntoFiles) writes.push_back(SlotWrite(folder, kTeamsFileName, kTeamRecordLength, team, teamRecord));

  const bool leagueGame = game.GameInProgress && game.GameType == "L";
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    PlayerRecord& player = slots.SlotPlayers[slot][p];
    if (player.Inactive != kInactive) player.Inactive = 0;
    // Checkpoint saves are excluded, or a player would recover by saving often. An injury of 3
    // becomes 2; one of 0 is skipped, since subtracting from it would wrap to 255.
    if (!game.SavingCheckpoint && leagueGame) {
      // Every save during a league game is a game further on the mend.
      if (player.Injury > 0) player.Injury = static_cast<uint8_t>(player.Injury - 1);
      // The line of the current game gets the lowered count, so it agrees with the player record
      // that goes into the roster.
      slots.SlotStats[kGameStats][slot][p].GameInjury = player.Injury;
    }
    // During a game the records keep the places they had, so in-game lineup changes don't become
    // the planned ones.
    if (!game.SavingCheckpoint && !game.GameInProgress)
      StoreLineupPlaces(slots.lineups, slot, p, player, slots.SlotRatings[slot][p]);
  }
  FileWrite rosterWrite;
  rosterWrite.Path = RosterFilePath(folder, team);
  // The const alias selects the read-only SlotRecords. Packing has to wait until the loop above is
  // done, because the roster bytes include the injuries, flags and lineup places it sets.
  const TeamSlots& stored = slots;
  rosterWrite.Bytes = RosterFileBytesOf([&](int p) { return SlotRecords(stored, slot, static_cast<size_t>(p)); });
  writes.push_back(std::move(rosterWrite));
  return writes;
}

// Keeps each photo name twice, in the slot's photo list and as 40-character text in the ratings.
// Ratings written to the slot later would replace the second one, so call this after the players
// are loaded.
void LoadPhotos(const Setup& setup, TeamSlots& slots, int currentTeam, int teamSlot) {
  const auto photos = ReadTeamPhotos(setup.LeagueFolder, currentTeam);
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    slots.SlotPhotos[teamSlot][p] = photos[p];
    slots.SlotRatings[teamSlot][p].PhotoFile = FixedText(photos[p].PhotoName, 40);
  }
}

namespace {

template <class T, size_t N>
bool AnyAbove(const std::array<T, N>& a, int limit) {
  // Skips element 0, which the 1-based tables don't use. A value equal to the limit still passes.
  return std::any_of(a.begin() + 1, a.end(), [limit](T v) { return v > limit; });
}

// A breakdown no season can hold is dropped whole.
bool IsImplausible(const PlayerAnalysisRecord& a) {
  // One value over its limit condemns the whole record: 155 receptions in a category pass, 156 do
  // not. Negative values are tested for pass attempts only.
  return AnyAbove(a.CategoryReceptions, 155) || AnyAbove(a.CategoryTargets, 155) ||
         AnyAbove(a.CategoryReceivingYards, 2000) || AnyAbove(a.CategoryReceivingTouchdowns, 55) ||
         AnyAbove(a.RunTypeAttempts, 155) || AnyAbove(a.RunTypeYards, 2000) ||
         AnyAbove(a.RunTypeTouchdowns, 155) || AnyAbove(a.CategoryAttempts, 222) ||
         AnyAbove(a.CategoryCompletions, 222) || AnyAbove(a.CategoryPassYards, 3000) ||
         AnyAbove(a.CategoryTouchdowns, 55) || AnyAbove(a.CategoryInterceptions, 55) ||
         AnyAbove(a.CategorySacks, 95) ||
         std::any_of(a.CategoryAttempts.begin() + 1, a.CategoryAttempts.end(),
                     [](int16_t v) { return v < 0; });
}

void ClearBreakdowns(PlayerAnalysisRecord& a) {
  // The arrays are in two groups because a braced list of pointers needs one common type. The
  // player and slot numbers of the record are left alone.
  for (auto* arr : {&a.CategoryAttempts, &a.CategoryPassYards, &a.CategoryReceivingYards, &a.RunTypeYards}) {
    arr->fill(0);
  }
  for (auto* arr : {&a.CategoryCompletions, &a.CategoryTouchdowns, &a.CategoryInterceptions, &a.CategorySacks,
                    &a.CategoryTargets, &a.CategoryReceptions, &a.CategoryReceivingTouchdowns,
                    &a.RunTypeAttempts, &a.RunTypeTouchdowns, &a.RunTypeGains}) {
    arr->fill(0);
  }
}

}  // namespace

void LoadAnalysisRecords(const Setup& setup, TeamSlots& slots, int currentTeam, int teamSlot) {
  auto& records = slots.SlotAnalysisRecords[teamSlot];
  // Blanks the slot's records first, so nothing of the team loaded before remains for players
  // without a stored record.
  std::fill(records.begin(), records.end(), PlayerAnalysisRecord{});
  const TeamRecord& team = slots.SlotTeams[teamSlot];
  // Reads the team record, which therefore has to be in the slot already. A team with no win, loss
  // or tie gets no breakdowns, even if the file has some.
  const bool played = team.Won + team.Lost + team.Tied >= 1;

  const auto stored = ReadTeamAnalysisRecords(setup.LeagueFolder, currentTeam);
  for (int k = 1; k <= kAnalysisRecordsPerTeam; ++k) {
    const PlayerAnalysisRecord& a = stored[static_cast<size_t>(k)];
    // The player number is used as an index below, so a value outside the roster has to be dropped
    // first.
    if (a.AnalysisPlayer < 1 || a.AnalysisPlayer > kRosterPlayers) continue;
    if (a.AnalysisSlot != 1 && a.AnalysisSlot != 2) continue;
    if (!played) continue;
    // When two records name the same player, the later one replaces the earlier one completely;
    // they are not added up.
    PlayerAnalysisRecord& kept = records[a.AnalysisPlayer];
    kept = a;
    if (IsImplausible(kept)) ClearBreakdowns(kept);
  }

  // Runs for the whole roster, not just for players with a record, so the others get the blank
  // values in place of whatever their analysis lines held.
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    const PlayerAnalysisRecord& a = records[p];
    PassAnalysisLine& pass = slots.SlotPassAnalysis[teamSlot][p];
    RunRecAnalysisLine& runRec = slots.SlotRunRecAnalysis[teamSlot][p];
    for (size_t c = 1; c <= 10; ++c) {
      pass.CategoryAttempts[c] = a.CategoryAttempts[c];
      pass.CategoryCompletions[c] = a.CategoryCompletions[c];
      pass.CategoryPassYards[c] = a.CategoryPassYards[c];
      pass.CategoryTouchdowns[c] = a.CategoryTouchdowns[c];
      pass.CategoryInterceptions[c] = a.CategoryInterceptions[c];
      pass.CategorySacks[c] = a.CategorySacks[c];
      runRec.CategoryTargets[c] = a.CategoryTargets[c];
      runRec.CategoryReceptions[c] = a.CategoryReceptions[c];
      runRec.CategoryReceivingYards[c] = a.CategoryReceivingYards[c];
      runRec.CategoryReceivingTouchdowns[c] = a.CategoryReceivingTouchdowns[c];
      runRec.RunTypeAttempts[c] = a.RunTypeAttempts[c];
      runRec.RunTypeYards[c] = a.RunTypeYards[c];
      runRec.RunTypeTouchdowns[c] = a.RunTypeTouchdowns[c];
      runRec.RunTypeGains[c] = a.RunTypeGains[c];
    }
  }
}

}  // namespace huddle
