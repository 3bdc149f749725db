/*
 * Prepares a picked game: it describes the teams for the picker, checks the two picks and loads
 * both sides into the session. StartPickedGame resets the game first, then asks PickedGameFault,
 * and only with good picks calls LoadSideTeam for each side; the betting line and the park follow,
 * as they read the loaded slots. Slot 1 holds the visitor and slot 2 the home team.
 * PickedGameOpensWindow is a separate question about who coaches and at what speed.
 */
#include "game/team_picker.h"

#include <string>
#include <string_view>

#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/game_start.h"
#include "game/game_setup.h"
#include "league/league_list.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/roster_file.h"
#include "model/team_record.h"

namespace huddle {
namespace {

constexpr size_t kDefenseColumn = 29;  // print column 30
constexpr size_t kPositionWidth = 4;

// A number outside the roster, such as 0, gives an empty name instead of indexing past the name
// tables.
std::string PlayerName(const Session& s, int slot, int player) {
  if (player < 1 || player > kRosterPlayers) return {};
  const auto i = static_cast<size_t>(player);
  const auto side = static_cast<size_t>(slot);
  return std::string(Trim(s.slots.SlotFirstNames[side][i])) + " " + std::string(Trim(s.slots.SlotLastNames[side][i]));
}

std::string Position(std::string_view code) { return FixedText(Trim(code), kPositionWidth); }

// Pads but never cuts. The offense text has 5 characters before the name, so a name over 24
// characters pushes the defense text to the right.
std::string AtColumn(std::string line, size_t column) {
  if (line.size() < column) line.resize(column, ' ');
  return line;
}

}  // namespace

std::string PickedTeamTitle(const TeamRecord& team, bool leagueGame) {
  std::string title = std::to_string(team.SeasonYear) + " " + std::string(Trim(team.City));
  // A league team that has not played yet gets no "(0-0)", only its year and city.
  if (leagueGame && team.Won + team.Lost + team.Tied > 0) {
    title += "  (" + std::to_string(team.Won) + "-" + std::to_string(team.Lost);
    if (team.Tied != 0) title += "-" + std::to_string(team.Tied);
    title += ")";
  }
  return title;
}

std::vector<std::string> RosterPictureLines(const Session& s, int slot) {
  std::vector<std::string> lines{"", ""};
  lines.push_back(AtColumn("     Offense", kDefenseColumn) + "    Defense");
  const auto side = static_cast<size_t>(slot);
  const Lineups& l = s.slots.lineups;
  for (size_t n = 1; n <= 11; ++n) {
    std::string line = " " + Position(s.tables.OffenseSlotPositions[n][1]) +
                       PlayerName(s, slot, l.OffenseLineup[side][1][n]);
    line = AtColumn(std::move(line), kDefenseColumn) + Position(s.tables.DefenseSlotPositions[n][1]) +
           PlayerName(s, slot, l.DefenseLineup[side][1][n]);
    // Trailing blanks are removed, and a row with neither positions nor names becomes an empty
    // line, so the picture keeps its 14 lines.
    lines.push_back(RTrim(line).empty() ? std::string() : std::string(RTrim(line)));
  }
  return lines;
}

void LoadSideTeam(Session& s, const std::filesystem::path& folder, int team, int slot) {
  // LoadTeam is given no folder, so the session's LeagueFolder is switched around the loading. The
  // old path has to be copied before the switch overwrites it.
  const std::filesystem::path saved = s.setup.LeagueFolder;
  s.setup.LeagueFolder = folder;
  try {
    LoadTeam(s, TeamTransfer{team, slot, false});
    // The lineups are built from the team just loaded, and the autofill then works on those
    // lineups; the three calls must stay in this order.
    BuildFormationLineups(s.slots, slot, SessionLineupState(s, slot));
    AutofillLineups(SessionAutofill(s), slot);
  } catch (...) {
    // A failed load must also put the active league's folder back before the error goes on to the
    // caller.
    s.setup.LeagueFolder = saved;
    throw;
  }
  s.setup.LeagueFolder = saved;
}

std::string PickedGameFault(const Session& s) {
  const Game& g = s.game;
  const bool exhibition = g.GameType == "E";
  for (int side = 1; side <= 2; ++side) {
    const int team = g.GameTeams[static_cast<size_t>(side)];
    // The range test comes before the city lookup because the team number is its index.
    if (team < 1 || team > kTeamLocations) return "You must select two teams for a game!";
    // Another folder's team numbers and cities differ from the active league's.
    if (!exhibition && Trim(s.league.CityNames[static_cast<size_t>(team)]).empty())
      return "You must select two teams for a game!";
  }
  if (!exhibition && g.GameTeams[1] == g.GameTeams[2]) return "Visiting and Home teams must be different!";
  return {};
}

std::string StartPickedGame(Session& s, const std::filesystem::path& visitorFolder,
                            const std::filesystem::path& homeFolder, std::optional<uint64_t> seed) {
  Game& g = s.game;
  // The flag needs both conditions: an exhibition and two different folders. A league game gets
  // "N" whatever the folders.
  g.CrossFolderExhibition = visitorFolder != homeFolder && g.GameType == "E" ? "Y" : "N";
  g.QuickPlayMode = "N";
  InitializeGame(s, seed);
  g.GameInProgress = "Y";
  g.ComputerBothDefenses = "N";
  g.ComputerBothOffenses = "N";
  g.OffensePace = {};
  g.QuarterScores = {};
  g.Score = {};
  g.ScreenMode = "GAME";
  g.GameDoneProcessed = "N";
  LoadRecords(s.setup, s.league);

  std::string fault = PickedGameFault(s);
  if (!fault.empty()) return fault;

  LoadSideTeam(s, visitorFolder, g.GameTeams[1], 1);
  LoadSideTeam(s, homeFolder, g.GameTeams[2], 2);
  ComputePointSpread(g, s.slots);
  g.TeamSlot = 1;
  TeamRecord& home = s.slots.SlotTeams[2];
  // The default park is written into the loaded team record itself, so later readers of slot 2 see
  // park 1 as well.
  if (home.HomePark <= 0) home.HomePark = 1;
  g.GameParkNumber = home.HomePark;
  g.GamePark = home.HomePark;
  return {};
}

bool PickedGameOpensWindow(const Session& s) {
  const Game& g = s.game;
  // One human coach on either side is enough; the speed setting counts only when neither side is
  // "H".
  if (g.SideController[1] == "H" || g.SideController[2] == "H") return true;
  return Trim(s.setup.ProgramSetup.ComputerGameSpeed) == "REGULAR";
}

}  // namespace huddle
