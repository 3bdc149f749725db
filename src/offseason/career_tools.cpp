/*
 * Rolls a league over to its next season in the steps the user chose, and reports who retired or
 * was released. BeginCareerTools asks for consent, points the session's league folder at a staging
 * copy, runs the steps in a fixed order and commits. CareerEnc, RetirePlayers and FreeAgents walk
 * the clubs through slot 1 of the shared session, so a club's results must be written before the
 * next one is loaded. The last two collect their change lines in one list, which
 * CareerChangesReport sorts and sets in two columns.
 */
#include "offseason/career_tools.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string_view>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/rounding.h"
#include "league/agents.h"
#include "league/league_list.h"
#include "league/schedule.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "offseason/aging.h"
#include "season/league_tools.h"
#include "season/report_output.h"
#include "stats/encyclopedia.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

constexpr const char* kScoresFileName = "SCORES";
constexpr double kScoreBytesPerGame = 80;
// An agent takes seven records of the file, which is why CareerStatusOf steps through it in
// sevens.
constexpr double kAgentBytes = 700;
// The report's second column starts at this column (1-based).
constexpr size_t kSecondColumn = 40;
constexpr size_t kFullNameLength = 20;

// A missing, irregular or unreadable file counts as length 0, so the status shows no games instead
// of failing.
uint64_t FileLength(const fs::path& folder, std::string_view name) {
  const fs::path path = ResolveFile(folder, name);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return 0;
  const auto length = fs::file_size(path, ec);
  return ec ? 0 : length;
}

bool HasCity(const League& league, int team) {
  return !RTrim(league.CityNames[static_cast<size_t>(team)]).empty();
}

// Loads a club's files into slot 1 (with the loader's repairs, without completing it for play).
void LoadClub(Session& session, int team) {
  LoadTeam(session, TeamTransfer{team, 1, true});
}

// Compares exactly, so the caller trims the code first. Retires gives these positions later age
// limits.
bool IsSeniorLineCode(std::string_view code) {
  return code == "QB" || code == "T" || code == "G" || code == "C";
}

// A released player leaves every formation and special-team role of the club in memory.
void ClearLineupPlaces(TeamSlots& slots, size_t p) {
  Lineups& l = slots.lineups;
  for (size_t f = 1; f < l.OffensePlatoonSlot[1].size(); ++f) {
    // The player's own byte names his place in formation f, so no search is needed; 0 means he has
    // none. The size check keeps a byte beyond the table from writing outside it. Only the lineup
    // entry is cleared, not the player's byte.
    const uint8_t place = l.OffensePlatoonSlot[1][f][p];
    if (place > 0 && place < l.OffenseLineup[1][f].size()) l.OffenseLineup[1][f][place] = 0;
  }
  for (size_t f = 1; f < l.DefensePlatoonSlot[1].size(); ++f) {
    const uint8_t place = l.DefensePlatoonSlot[1][f][p];
    if (place > 0 && place < l.DefenseLineup[1][f].size()) l.DefenseLineup[1][f][place] = 0;
  }
}

}  // namespace

CareerStatus CareerStatusOf(Session& session) {
  CareerStatus status;
  const fs::path& folder = session.setup.LeagueFolder;
  for (int team = 1; team <= kTeamLocations; ++team)
    if (HasCity(session.league, team)) ++status.Teams;
  // Adding 0.5 rounds to the nearest whole game: 240 bytes give 3.5 and so 3, while 290 give 4.125
  // and so 4.
  status.GamesPlayed =
      VbInt(static_cast<double>(FileLength(folder, kScoresFileName)) / kScoreBytesPerGame + 0.5);

  const RecordImage agents = RecordImage::Load(ResolveFile(folder, kAgentsFileName), kAgentRecordLength);
  const int64_t agentCount = VbInt(static_cast<double>(agents.Bytes().size()) / kAgentBytes + 0.5);
  for (int64_t n = 1; n <= agentCount; ++n)
    if (agents.Get<PlayerRecord>(7 * n - 6).Team == kFreeAgentTeam) ++status.FreeAgents;

  // Fills the session's schedule as a side effect; the count below relies on it.
  LoadSchedule(folder, session.league.CityNames, session.league);
  for (int32_t g = 1; g <= session.league.ScheduleCount; ++g) {
    const std::string_view s = session.league.Schedule[static_cast<size_t>(g)].SkedStatus;
    if (s == "N" || s == "U") ++status.UnplayedGames;
  }
  return status;
}

std::string TeamsCaption(const CareerStatus& s) {
  return std::to_string(s.Teams) + " Teams";
}
std::string GamesCaption(const CareerStatus& s) {
  return std::to_string(s.GamesPlayed) + " Games Played";
}
std::string UnplayedGamesCaption(const CareerStatus& s) {
  return std::to_string(s.UnplayedGames) + " Unplayed Games";
}
std::string FreeAgentsCaption(const CareerStatus& s) {
  return std::to_string(s.FreeAgents) + " Free Agents";
}

// Club first and name second, so the plain sort in CareerChangesReport groups the lines by club
// and then by name. The suffix brings its own leading space.
std::string CareerChangeLine(const TeamRecord& team, const PlayerRecord& player, std::string_view suffix) {
  return FixedText(team.Abbreviation, 3) + " " + FixedText(player.FullName, kFullNameLength) +
         std::string(suffix);
}

std::vector<std::string> CareerChangesReport(std::vector<std::string> changes) {
  // Byte order: std::string compares its characters as unsigned values.
  std::sort(changes.begin(), changes.end());
  std::vector<std::string> lines = {"Career Changes:", ""};
  const size_t n = changes.size();
  // Half the lines, rounded up, go into the first column. Five changes give 3 rows: 0 with 3, 1
  // with 4, and 2 alone. No changes give 0 rows, leaving just the heading and the blank line.
  const size_t h = static_cast<size_t>(VbInt(static_cast<double>(n) / 2 + 0.5));
  for (size_t r = 0; r < h; ++r) {
    std::string row = changes[r];
    if (r + h < n) {
      // Pads the first entry to 39 characters so that the second starts at column 40; a longer
      // entry is not cut.
      row.resize(std::max(row.size(), kSecondColumn - 1), ' ');
      row += changes[r + h];
    }
    lines.push_back(std::move(row));
  }
  return lines;
}

namespace {
// Season bytes count the years from this one.
constexpr int32_t kArchiveBaseYear = 1850;
}  // namespace

void CareerEnc(Session& session, const fs::path& archiveFolder) {
  for (int team = 1; team <= kTeamLocations; ++team) {
    if (!HasCity(session.league, team)) continue;
    LoadClub(session, team);
    // The year is stored in a byte counted from 1850, so 1990 becomes 140. Years outside 1851 to
    // 2105 do not fit, and such an entry keeps the BaseYear it had.
    const int32_t seasonYear = session.slots.SlotTeams[1].SeasonYear;
    for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p) {
      PlayerRecords entry = TakeFromSlot(session.slots, 1, p);
      // In the archived copy the salary field carries the season year; the player in the slot
      // keeps his salary.
      entry.Player.Salary = seasonYear;
      // The archive dates an entry by its real-life line's season byte; a line archived here was
      // played in the club's season, whatever season the player's real-life line is from. Only
      // the archive's copy is dated so: the rosters keep their lines.
      if (seasonYear > kArchiveBaseYear && seasonYear <= kArchiveBaseYear + 255)
        entry.RealStats.BaseYear = static_cast<uint8_t>(seasonYear - kArchiveBaseYear);
      AppendEncyclopediaEntry(archiveFolder, entry);
    }
  }
}

// The chances below take RollDice(n) as 1 to n. An age of 0 has a rule of its own, 1 in 25, and up
// to 26 the chance is 1 in 200. How many dice are thrown depends on the branch, so reordering the
// tests changes all later draws.
bool Retires(const PlayerRecord& player, Dice& dice) {
  const int age = player.Age;
  if (age == 0) return dice.RollDice(25) == 1;
  if (age <= 26) return dice.RollDice(200) == 1;
  if (!IsSeniorLineCode(RTrim(player.OffensePosition))) {
    // Both dice are thrown before the test. At 30 the first must be 4 or less and the second 1, so
    // 4/10 x 1/3 or about 13 percent; from 36 on the age test always holds and the chance stays 1
    // in 3.
    const int m = dice.RollDice(10);
    const int o = dice.RollDice(3);
    return age > 25 + m && o == 1;
  }
  // Once this age test holds, the roll of 4 decides alone and the later rule is not tried. From 44
  // on it always holds.
  if (age > 33 + dice.RollDice(10)) return dice.RollDice(4) == 1;
  // At 30 the first die must be 1 or 2 and the second 1, so 2/15 x 1/6 or 1 in 45. At 27 the test
  // cannot hold.
  const int late = dice.RollDice(15);
  const int chance = dice.RollDice(6);
  return age > 27 + late && chance == 1;
}

bool Released(const PlayerRecord& player, int share, Dice& dice) {
  // With share 3 only rolls of 1 to 14 go on, so 14 in 100; share 0 releases nobody.
  if (dice.RollDice(100) >= 5 * share) return false;
  const int past = dice.RollDice(4);
  const int coin = dice.RollDice(2);
  // From 28 on the age test always holds, and up to 24 only the coin can release. At 26 it is 3 in
  // 4, which with share 3 makes 10.5 percent.
  return player.Age > 23 + past || coin == 1;
}

// Builds the roster from an empty image, numbering the players from 1 without gaps. Anyone not in
// the list is gone from the file, and those behind him move up a place.
void WritePackedRoster(const fs::path& leagueFolder, int team, const std::vector<PlayerRecords>& players) {
  RecordImage image(kRosterRecordLength);
  int place = 0;
  for (const auto& player : players) PutPlayerRecords(image, ++place, player);
  image.Save(ResolveFile(leagueFolder, RosterFileName(team)));
}

void RetirePlayers(Session& session, std::vector<std::string>& changes) {
  LoadCityNames(session.setup.LeagueFolder, session.league);
  for (int team = 1; team <= kTeamLocations; ++team) {
    if (!HasCity(session.league, team)) continue;
    LoadClub(session, team);
    std::vector<PlayerRecords> staying;
    for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p) {
      PlayerRecord& player = session.slots.SlotPlayers[1][p];
      // A place not marked with this club is treated as empty: no dice are thrown for it and
      // packing drops it.
      if (player.Team != team) continue;
      if (Retires(player, *session.dice)) {
        // This changes only the slot in memory; he leaves the roster file by not being added to
        // `staying`.
        player.Team = 0;
        changes.push_back(CareerChangeLine(session.slots.SlotTeams[1], player, " Retired"));
        continue;
      }
      staying.push_back(TakeFromSlot(session.slots, 1, p));
    }
    WritePackedRoster(session.setup.LeagueFolder, team, staying);
  }
}

void FreeAgents(Session& session, std::vector<std::string>& changes, int share) {
  const fs::path& folder = session.setup.LeagueFolder;
  std::error_code ec;
  // The old pool is dropped first, in the file and in memory, so agents nobody signed do not carry
  // over. A missing file is no error.
  fs::remove(ResolveFile(folder, kAgentsFileName), ec);
  ForgetAgents(session.league);
  LoadCityNames(folder, session.league);
  for (int team = 1; team <= kTeamLocations; ++team) {
    if (!HasCity(session.league, team)) continue;
    LoadClub(session, team);
    std::vector<PlayerRecords> staying;
    std::vector<PlayerRecords> released;
    for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p) {
      PlayerRecord& player = session.slots.SlotPlayers[1][p];
      if (player.Team != team) continue;
      if (!Released(player, share, *session.dice)) {
        staying.push_back(TakeFromSlot(session.slots, 1, p));
        continue;
      }
      // Set before TakeFromSlot, so the copy that goes into the pool already carries the mark
      // CareerStatusOf counts.
      player.Team = kFreeAgentTeam;
      changes.push_back(CareerChangeLine(session.slots.SlotTeams[1], player, " Free Agent"));
      ClearLineupPlaces(session.slots, p);
      PlayerRecords r = TakeFromSlot(session.slots, 1, p);
      ClearFormationsAndRoles(r);
      released.push_back(std::move(r));
    }
    // The same bytes as one append per player, in one replacement of the file.
    if (!released.empty()) AppendAgents(session.setup, session.league, released);
    WritePackedRoster(folder, team, staying);
  }
}

CareerRun BeginCareerTools(Session& session, const CareerChoices& choices, int unplayedGames,
                           const NameTables& names, const fs::path& archiveFolder, CareerProgress* progress) {
  CareerRun run;
  Messages& messages = *session.messages;
  const std::string execute = "Execute Career Tools?";
  // A refusal here or at the next question returns with Ran still false, before any file is
  // touched.
  if (!messages.AskYesNo(execute, execute, false, MessageIcon::Critical)) return run;
  if (unplayedGames > 0) {
    const std::string goOn =
        "You still have " + std::to_string(unplayedGames) + " unplayed games....Continue with league tools?";
    if (!messages.AskYesNo(goOn, goOn, false, MessageIcon::Critical)) return run;
  }
  run.Ran = true;

  const fs::path live = session.setup.LeagueFolder;
  // Each chosen step counts 1, and the conditions must match the step calls below or the progress
  // total is wrong. Ten files, no archive and three steps give 10 + 3 + 5 = 18.
  const int chosen = choices.Encyclopedia + choices.Reset + choices.Age + choices.Retire +
                     (choices.FreeAgentShare > 0) + (choices.RookieBatches > 0);
  if (progress != nullptr)
    progress->Start(CareerCopyStages(live, choices.Encyclopedia) + chosen + kCareerCommitStages);
  // Built while the setup still names the live folder, and declared outside the scope below. If a
  // step throws, the live folder is put back first and then the staging copy is discarded.
  CareerStaging staging(session.setup.ProgramFolder, live, archiveFolder, choices.Encyclopedia, progress);
  {
    // The steps see the staging copy as the league; the scope puts the live folder back.
    ActiveLeagueScope scope(session);
    session.setup.LeagueFolder = staging.StagedLeague();
    auto step = [&](bool chosenStep, const char* what, const std::function<void()>& action) {
      if (!chosenStep) return;
      action();
      if (progress != nullptr) progress->Done(what);
    };
    // The order matters: the encyclopedia needs the statistics before the reset and the season
    // year before AgePlayers moves it on. Retirement then judges the new ages, and retired players
    // are off the rosters before releases are drawn.
    step(choices.Encyclopedia, "Adding the season to the encyclopedia",
         [&] { CareerEnc(session, staging.StagedArchiveFolder()); });
    step(choices.Reset, "Resetting the statistics", [&] { ResetStats(session); });
    step(choices.Age, "Aging the players", [&] { AgePlayers(session); });
    step(choices.Retire, "Retirements", [&] { RetirePlayers(session, run.Changes); });
    step(choices.FreeAgentShare > 0, "Releasing players",
         [&] { FreeAgents(session, run.Changes, choices.FreeAgentShare); });
    step(choices.RookieBatches > 0, "Making rookies",
         [&] { RandomRookies(session.setup, session.league, names, *session.dice, choices.RookieBatches); });
    // Reached only when no step threw, so a half-finished roll-over is never swapped in.
    staging.Commit();
  }
  // Published after the scope has ended, so the setup names the live folder again, and only for a
  // roll-over already committed.
  PublishReport(session.setup, session.reports, Report{"CAREER", CareerChangesReport(run.Changes)});
  return run;
}

}  // namespace huddle
