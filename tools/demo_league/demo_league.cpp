#include "demo_league/demo_league.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/rounding.h"
#include "common/session.h"
#include "demo_league/club_season.h"
#include "league/agents.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/rules_file.h"
#include "league/rules_record.h"
#include "league/schedule.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "model/roster_file.h"
#include "model/team_misc.h"
#include "model/team_record.h"
#include "offseason/rookies.h"
#include "season/schedule_generator.h"

namespace huddle::demo {

namespace {

struct DemoTeam {
  std::string_view City;
  std::string_view Nickname;
  std::string_view Abbreviation;
  int32_t Fore;  // 0xBBGGRR
  int32_t Back;
};

// Invented clubs, four to a division, in the order of DemoLocation.
constexpr std::array<DemoTeam, kDemoTeams> kTeams = {{
    {"Portland", "Lumberjacks", "POR", 0x2F6B1F, 0xFFFFFF},
    {"Hartford", "Whalers", "HAR", 0x7A3C0B, 0xE0E0E0},
    {"Richmond", "Rebels", "RIC", 0x1A1AA0, 0xF0F0F0},
    {"Providence", "Friars", "PRO", 0x2A2A2A, 0xC8C8C8},
    {"Sacramento", "Miners", "SAC", 0x0F5FB0, 0x202020},
    {"Fresno", "Raisins", "FRE", 0x5A1E5A, 0xF5F5F5},
    {"Reno", "Aces", "REN", 0x1E1EC8, 0x101010},
    {"Boise", "Broncs", "BOI", 0x0A6AD2, 0x4A1A0A},
    {"Columbus", "Explorers", "COL", 0x6A0A0A, 0xD8D8D8},
    {"Louisville", "Sluggers", "LOU", 0x2020B0, 0xFAFAFA},
    {"Toledo", "Glassmen", "TOL", 0x8A5A0A, 0xFFFFFF},
    {"Des Moines", "Prairie Dogs", "DSM", 0x3C6E8C, 0x1E1E1E},
    {"San Antonio", "Missions", "SAN", 0x1E3C78, 0xE6E6E6},
    {"El Paso", "Sun Devils", "ELP", 0x0A8CF0, 0x3C1E0A},
    {"Albuquerque", "Roadrunners", "ALB", 0x14508C, 0xDCDCDC},
    {"Tulsa", "Drillers", "TUL", 0x0A0A0A, 0x14B4F0},
    {"Memphis", "Hound Dogs", "MEM", 0x5A2D0A, 0xF0F0F0},
    {"Birmingham", "Ironmen", "BIR", 0x3C3C3C, 0x0A64C8},
    {"Little Rock", "Diamonds", "LRK", 0x0A0A8C, 0xFFFFFF},
    {"Knoxville", "Mountaineers", "KNX", 0x0A78E6, 0x282828},
    {"Raleigh", "Oaks", "RAL", 0x285A14, 0xF0F0F0},
    {"Norfolk", "Mariners", "NOR", 0x6E280A, 0xC8C8C8},
    {"Orlando", "Thunder", "ORL", 0xB45A0A, 0x0A0A0A},
    {"Albany", "Patroons", "ALY", 0x3C0A64, 0xE6C83C},
    {"Omaha", "Stampede", "OMA", 0x1414A0, 0xF5F5F5},
    {"Wichita", "Windwalkers", "WIC", 0x8C640A, 0x0A0A0A},
    {"Madison", "Lakers", "MAD", 0x8C1E0A, 0xFFFFFF},
    {"Spokane", "Timberwolves", "SPO", 0x465A1E, 0xD2D2D2},
    {"Salt Lake City", "Pioneers", "SLC", 0x0A3C8C, 0xF0E6D2},
    {"Anchorage", "Huskies", "ANC", 0x503C0A, 0xFAFAFA},
    {"Honolulu", "Islanders", "HON", 0x64A00A, 0x1E1E1E},
    {"Austin", "Armadillos", "AUS", 0x0A50BE, 0xFFFFFF},
}};

// The first location of each used division block, two conferences of four divisions: 1, 17, 33
// and 49 (divisions 1, 2, 3 and 7, conference 1); 9, 25, 41 and 61 (divisions 4, 5, 6 and 8).
constexpr std::array<int, 8> kDivisionStarts = {1, 17, 33, 49, 9, 25, 41, 61};

// Divisions 1..3 and 4..6 keep the system's default names; 7 and 8 complete each conference.
constexpr std::array<std::string_view, 9> kDivisionNames = {"",     "East", "Central", "West", "East",
                                                            "Central", "West", "North", "North"};

struct PositionNeed {
  std::string_view Group;
  int Count;
  int FirstUniform;
};

// A roster of 51: what a club carries at each position.
constexpr std::array<PositionNeed, 14> kNeeds = {{{"QB", 3, 5},
                                                  {"RB", 4, 20},
                                                  {"WR", 6, 80},
                                                  {"TE", 3, 86},
                                                  {"C", 2, 60},
                                                  {"G", 3, 62},
                                                  {"T", 4, 70},
                                                  {"DE", 4, 90},
                                                  {"DT", 4, 94},
                                                  {"LB", 7, 50},
                                                  {"CB", 5, 24},
                                                  {"S", 4, 30},
                                                  {"K", 1, 3},
                                                  {"P", 1, 4}}};

// Which need a rookie fills, by the positions the generator gave him.
bool Fills(std::string_view group, const PlayerRecord& p) {
  std::string_view off = RTrim(p.OffensePosition), def = RTrim(p.DefensePosition), sp = RTrim(p.SpecialPosition);
  if (group == "K" || group == "P") return sp == group && off.empty() && def.empty();
  if (group == "C") return off == "C" || off == "C-T" || off == "C-G";
  if (group == "G") return off == "G" || off == "G-T";
  if (group == "T") return off == "T" || off == "G-T";
  if (group == "DE") return def == "DE" || def == "DL";
  if (group == "DT") return def == "DT" || def == "DL";
  if (group == "LB") return def == "LB" || def == "ILB" || def == "OLB";
  if (group == "CB") return def == "CB" || def == "DB";
  if (group == "S") return def == "S" || def == "DB";
  return off == group;
}

// A club's rookies come as the draft brings them: free agents without a season, by position need.
Roster MakeRoster(const NameTables& names, Dice& dice) {
  Roster roster;
  int next = 1;
  for (const PositionNeed& need : kNeeds) {
    for (int k = 0; k < need.Count; ++k) {
      // About one rookie in ten fills a given need; the bound only guards a broken generator.
      PlayerRecords rookie;
      bool found = false;
      for (int tries = 0; tries < 10000 && !found; ++tries) {
        rookie = MakeRookie(names, dice);
        found = Fills(need.Group, rookie.Player);
      }
      if (!found) throw std::runtime_error("the rookie generator never made a " + std::string(need.Group));
      roster.Players[next] = rookie;
      roster.Players[next].Player.UniformNumber = static_cast<uint8_t>(need.FirstUniform + k);
      ++next;
    }
  }
  return roster;
}

// Once the club's lines are brought to its season, each rookie's game ratings are converted from
// his base values and those lines as the league load converts a free agent's; only then is he
// given the club and the league's season (a season the converter no longer touches).
void ConvertRoster(int location, const Tables& tables, TeamSlots& scratch, Roster& roster) {
  for (int p = 1; p <= kRosterPlayers; ++p) {
    PlayerRecords& player = roster.Players[static_cast<size_t>(p)];
    if (player.Player.Team != kFreeAgentTeam) continue;
    ConvertFreeAgent(tables, scratch, player);
    player.Player.Team = static_cast<uint8_t>(location);
    player.Player.League = 1;
    player.RealStats.BaseYear = static_cast<uint8_t>(kDemoSeason - 1850);
  }
}

bool IsLineman(std::string_view position) {
  return IsOneOf(Trim(position), {"C", "G", "T", "C-G", "C-T", "G-T", "C-G-T", "OL"});
}

// The linemen of the club in slot 1's base offence (offensive formation 1) block for the
// club's pass-blocking points: their base value and the rating the converter takes from it move
// together, one point at a time (LinePassBlocking).
void BringLineToSeason(TeamSlots& slots, int location, const std::array<int, kClubFigures>& season) {
  constexpr int kBaseOffense = 1;
  std::vector<int> linemen, blocks;
  int others = 0;
  for (int s = 1; s <= 11; ++s) {
    const int p = slots.lineups.OffenseLineup[1][kBaseOffense][s];
    if (p < 1 || p > kRosterPlayers || slots.SlotPlayers[1][p].Team != location) continue;
    if (std::find(linemen.begin(), linemen.end(), p) != linemen.end()) continue;
    const int block = slots.SlotRatings[1][p].PassBlock;
    if (IsLineman(slots.SlotPlayers[1][p].OffensePosition)) {
      linemen.push_back(p);
      blocks.push_back(block);
    } else {
      others += block;
    }
  }
  const std::vector<int> brought = LinePassBlocking(blocks, others, season[kBasePassBlocking]);
  for (size_t k = 0; k < linemen.size(); ++k) {
    slots.SlotRatings[1][linemen[k]].PassBlock = static_cast<uint8_t>(brought[k]);
    slots.SlotPlayers[1][linemen[k]].BasePassBlock = static_cast<uint8_t>(brought[k]);
  }
}

// The defenders of the club in slot 1 carry its season's interceptions and sacks: slots 4..11 of
// its base defence the interceptions, the whole base defence the sacks. A club without a kick or
// punt returner among its rookies has its lineups' returners carry the season's returns.
void BringDefence(TeamSlots& slots, int location, const std::array<int, kClubFigures>& season) {
  constexpr int kBaseDefense = 1;
  std::array<StatLine*, kRosterPlayers + 1> defenders{};
  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (slots.SlotPlayers[1][p].Team == location && !Trim(slots.SlotPlayers[1][p].DefensePosition).empty()) defenders[static_cast<size_t>(p)] = &slots.SlotStats[kRealStats][1][p];
  }
  std::vector<int> interceptors, rushers;
  for (int s = 1; s <= 11; ++s) {
    const int p = slots.lineups.DefenseLineup[1][kBaseDefense][s];
    if (p < 1 || p > kRosterPlayers || defenders[static_cast<size_t>(p)] == nullptr) continue;
    if (std::find(rushers.begin(), rushers.end(), p) != rushers.end()) continue;
    rushers.push_back(p);
    if (s >= 4) interceptors.push_back(p);
  }
  BringDefenceToSeason(defenders, interceptors, rushers, season);

  std::array<StatLine*, kRosterPlayers + 1> players{};
  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (slots.SlotPlayers[1][p].Team == location) players[static_cast<size_t>(p)] = &slots.SlotStats[kRealStats][1][p];
  }
  const std::vector<int> kickReturners(slots.lineups.KickReturners[1].begin() + 1, slots.lineups.KickReturners[1].end());
  BringReturnsToSeason(players, kickReturners, slots.lineups.PuntReturner[1], season);
}

}  // namespace

int DemoLocation(int team) {
  if (team < 1 || team > kDemoTeams) throw std::out_of_range("demo team " + std::to_string(team));
  return kDivisionStarts[static_cast<size_t>((team - 1) / 4)] + (team - 1) % 4;
}

void MakeDemoLeague(const std::filesystem::path& leagueFolder, const std::filesystem::path& programFolder,
                    uint64_t seed, DemoClubs clubs) {
  std::filesystem::create_directories(leagueFolder);
  Session session(seed);
  session.setup.ProgramFolder = programFolder;
  session.setup.LeagueFolder = leagueFolder;
  LoadEraTable(session.tables, programFolder);
  BuildVocabulary(session.tables);
  League& league = session.league;

  league.LeagueRules = NewRulesRecord(kDemoSeason);
  league.LeagueRules.RulesYear = kDemoSeason;
  league.LeagueRules.LeagueKind = "D";
  league.LeagueRules.LeagueName = "Demo League";
  SaveRules(leagueFolder, league.LeagueRules);

  for (int d = 1; d < static_cast<int>(kDivisionNames.size()); ++d) league.DivisionNames[d] = kDivisionNames[d];
  SaveDivisionNames(leagueFolder, league);

  const NameTables names = LoadNames();
  const ClubSeason norm = NormSeason(session.tables, kDemoSeason, "D");
  SeasonRounder rounder;
  std::array<std::array<int, kClubFigures>, kDemoTeams> seasons{};
  RecordFile teams(leagueFolder, kTeamsFileName, kTeamRecordLength);
  RecordFile misc(leagueFolder, kTeamMiscFileName, kTeamMiscRecordLength);
  for (int t = 1; t <= kDemoTeams; ++t) {
    const DemoTeam& club = kTeams[static_cast<size_t>(t - 1)];
    int location = DemoLocation(t);
    league.CityNames[location] = club.City;

    TeamRecord team;
    team.City = club.City;
    team.Nickname = club.Nickname;
    team.CoachName = "Computer";
    team.TeamKind = "D";
    team.Abbreviation = club.Abbreviation;
    team.SeasonYear = kDemoSeason;
    team.PenaltySetting = 3;
    team.ScheduleSetting = 5;
    team.RosterFormat = 2004;
    team.HomePark = 1;
    teams.Write(location, team);

    TeamMiscRecord colours;
    colours.HomeForeColor = club.Fore;
    colours.HomeBackColor = club.Back;
    colours.RoadForeColor = club.Back;
    colours.RoadBackColor = club.Fore;
    colours.ColorMarker = 1;
    misc.Write(location, colours);

    Roster roster = MakeRoster(names, *session.dice);
    const ClubSeason season = clubs == DemoClubs::kAtTheNorm ? norm : DrawSeason(norm, *session.dice);
    seasons[static_cast<size_t>(t - 1)] = rounder.Next(season);
    BringOffenceToSeason(roster, seasons[static_cast<size_t>(t - 1)]);
    SpecialistsPlayTheSeason(roster, static_cast<int>(session.tables.EraGamesPerTeam(1, kDemoSeason)));
    ConvertRoster(location, session.tables, session.slots, roster);
    WriteRosterFile(leagueFolder, location, roster);
  }
  SaveCityNames(leagueFolder, league);

  int scheduled = 0;
  const ScheduleResult schedule = Schedule2002(league, *session.dice, ScheduleSettings{}, scheduled);
  if (!schedule.complete) throw std::runtime_error("the demo schedule: " + schedule.message);
  SaveSchedule(leagueFolder, std::span<const std::string>(league.CityNames), league);

  // A full load completes each club for play: converted ratings, lineups, depth charts and the
  // computer's game plans. The linemen of the base offence it picks then block for the club's
  // pass-blocking points (raised or lowered a point at a time, so the picks stay the club's
  // own), the base defence it picks carries the club's interceptions and sacks (neither changes
  // a converted rating), and saving stores all of it.
  for (int t = 1; t <= kDemoTeams; ++t) {
    TeamTransfer transfer;
    transfer.CurrentTeam = DemoLocation(t);
    transfer.TeamSlot = 1;
    LoadTeam(session, transfer);
    BringLineToSeason(session.slots, transfer.CurrentTeam, seasons[static_cast<size_t>(t - 1)]);
    BringDefence(session.slots, transfer.CurrentTeam, seasons[static_cast<size_t>(t - 1)]);
    SaveTeam(session, transfer);
  }
}

}  // namespace huddle::demo
