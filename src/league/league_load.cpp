/*
 * Brings a league folder into the session and upgrades older data on the way. LoadLeague reads the
 * city names, passes unconverted rosters through a team load and save, then repairs the free
 * agents; LoadRules does the same for the first team, converts an older agents file and reads the
 * rules. Both use team slot 1 of the session as work space, so whatever it held before is
 * overwritten.
 */
#include "league/league_load.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "league/agents.h"
#include "league/agents_convert.h"
#include "league/era_values.h"
#include "league/league.h"
#include "league/league_list.h"
#include "league/ratings_converter.h"
#include "league/rules_file.h"
#include "league/setup.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// A roster file this long or shorter holds no converted player.
constexpr uint64_t kShortRosterBytes = 500;
// Real-life seasons from 2006 on come with converted ratings.
constexpr uint8_t kLastUnconvertedBaseYear = 155;

// Compares the whole trimmed code, so "TE" does not pass for "T", and a combination counts only in
// the order listed.
bool IsOffensiveLineman(std::string_view position) {
  static constexpr std::array<std::string_view, 8> kLine = {"C",   "G",     "T",   "C-G",
                                                            "C-T", "C-G-T", "G-T", "OL"};
  auto code = Trim(position);
  return std::find(kLine.begin(), kLine.end(), code) != kLine.end();
}

// The marker alone is not enough: ratings above these limits, or too low for the player's
// position, also count as unconverted. A "G" with RunBlock 2 does, marker or not.
bool AgentLooksUnconverted(const PlayerRecord& player, const PlayerRatings& r) {
  if (r.ConvertedMarker != kRatingsConvertedMarker) return true;
  if (r.RunDefense > 11 || r.PassDefense > 13 || r.RunBlock > 12) return true;
  if (!Trim(player.DefensePosition).empty() && r.TotalDefense < 3) return true;
  return IsOffensiveLineman(player.OffensePosition) && (r.RunBlock < 3 || r.PassBlock < 3);
}

// ConvertRatings works on team slots, not on loose records, so an agent is lent the place of
// player 1 in slot 1. TakeAgentFromSlot must copy back the same seven records.
void PutAgentInSlot(TeamSlots& slots, const PlayerRecords& r) {
  slots.SlotPlayers[1][1] = r.Player;
  slots.SlotStats[kRealStats][1][1] = r.RealStats;
  slots.SlotStats[kSeasonStats][1][1] = r.SeasonStats;
  slots.SlotPassAnalysis[1][1] = r.PassAnalysis;
  slots.SlotRunRecAnalysis[1][1] = r.RunRecAnalysis;
  slots.SlotRatings[1][1] = r.Ratings;
  slots.SlotDepthCharts[1][1] = r.DepthChart;
}

PlayerRecords TakeAgentFromSlot(const TeamSlots& slots) {
  PlayerRecords r;
  r.Player = slots.SlotPlayers[1][1];
  r.RealStats = slots.SlotStats[kRealStats][1][1];
  r.SeasonStats = slots.SlotStats[kSeasonStats][1][1];
  r.PassAnalysis = slots.SlotPassAnalysis[1][1];
  r.RunRecAnalysis = slots.SlotRunRecAnalysis[1][1];
  r.Ratings = slots.SlotRatings[1][1];
  r.DepthChart = slots.SlotDepthCharts[1][1];
  return r;
}

}  // namespace

// Returns false with the agent untouched when his base data rules out a conversion: a BaseYear
// above 155, a defender whose three base defense ratings are all 0, or a lineman with a base block
// rating under 3. True means the agent was replaced, even if his ratings were then zeroed.
bool ConvertFreeAgent(const Tables& tables, TeamSlots& slots, PlayerRecords& agent) {
  const PlayerRecord& p = agent.Player;
  if (agent.RealStats.BaseYear > kLastUnconvertedBaseYear) return false;
  if (!Trim(p.DefensePosition).empty() && p.BaseRunDefense == 0 && p.BasePassRush == 0 &&
      p.BasePassDefense == 0) {
    return false;
  }
  if (IsOffensiveLineman(p.OffensePosition) && (p.BaseRunBlock < 3 || p.BasePassBlock < 3)) return false;

  PutAgentInSlot(slots, agent);
  RatingsConverter conv;
  conv.CurrentTeam = kFreeAgentTeam;
  conv.ConvertingAgents = true;
  // The lookup refers to the tables, which outlive this local converter.
  conv.Era = EraLookupOf(tables);
  conv.RosterPassAttempts = 0;
  ConvertRatings(slots, 1, 1, conv);
  agent = TakeAgentFromSlot(slots);

  PlayerRatings& r = agent.Ratings;
  r.ConvertedMarker = kRatingsConvertedMarker;
  // One rating over its limit discards all five, blocking included: RunDefense 12 zeroes PassBlock
  // too.
  if (r.RunDefense > 11 || r.PassDefense > 12 || r.PassRush > 11) {
    r.RunDefense = r.PassRush = r.PassDefense = r.RunBlock = r.PassBlock = 0;
  }
  return true;
}

namespace {

// Converts and repairs the free agents whose ratings look unconverted. The file is rewritten only
// when that changes it: an agent whose repair zeroed his ratings keeps looking unconverted, and
// repairing him again changes nothing. A missing file holds no agents and is not created.
void RepairAgents(const Setup& setup, const Tables& tables, League& league, TeamSlots& slots) {
  // The file is edited as an image in memory, so an exception before the save leaves it as it was.
  fs::path path = ResolveFile(setup.LeagueFolder, kAgentsFileName);
  const auto original = RecordImage::Load(path, kRosterRecordLength);
  const auto count = static_cast<int32_t>(AgentCountOf(original.Bytes().size()));
  // The pool's arrays hold AgentCount agents: another count means they no longer match the file.
  if (count != league.AgentCount) league.AgentsLoaded = false;
  // Set only after the comparison above, which needs the old count.
  league.AgentCount = count;
  if (league.AgentCount <= 0) return;

  bool needsRepair = false;
  for (int n = 1; n <= league.AgentCount && !needsRepair; ++n) {
    // Each agent takes seven consecutive records, the player first and the ratings sixth: agent 2
    // has records 8 and 13.
    auto player = original.Get<PlayerRecord>(7 * n - 6);
    auto ratings = original.Get<PlayerRatings>(7 * n - 1);
    needsRepair = AgentLooksUnconverted(player, ratings);
  }
  if (!needsRepair) return;

  RecordImage repaired = original;
  // Every agent is tried here, not just the one that stopped the scan; those ConvertFreeAgent
  // declines keep their records unchanged.
  for (int n = 1; n <= league.AgentCount; ++n) {
    PlayerRecords agent = GetPlayerRecords(repaired, RosterLayout::kCurrent, n);
    if (ConvertFreeAgent(tables, slots, agent)) PutPlayerRecords(repaired, n, agent);
  }
  if (repaired.Bytes() != original.Bytes()) {
    repaired.Save(path);
    // Makes the next user of the pool read the repaired file instead of the old arrays.
    league.AgentsLoaded = false;
  }
}

}  // namespace

// Errors are not caught here: a team that fails to load or save ends the whole call, before the
// agents are repaired.
void LoadLeague(Session& session, const LeagueLoadOptions& options) {
  const Setup& setup = session.setup;
  const Tables& tables = session.tables;
  League& league = session.league;
  TeamSlots& slots = session.slots;
  LoadCityNames(setup.LeagueFolder, league);
  if (options.CityNamesOnly) return;

  auto hasCity = [&](int n) { return !league.CityNames[n].empty(); };
  RecordFile teams(setup.LeagueFolder, kTeamsFileName, kTeamRecordLength);
  for (int n = 1; n <= kTeamLocations; ++n) {
    if (hasCity(n)) teams.Read(n, slots.SlotTeams[1]);
  }

  for (int n = 1; n <= kTeamLocations; ++n) {
    if (!hasCity(n)) continue;
    RecordFile roster(setup.LeagueFolder, RosterFileName(n), kRosterRecordLength);
    if (roster.Length() <= kShortRosterBytes) continue;
    // The first player's ratings tell whether the roster was ever converted.
    roster.Read(RosterRecordNumber(RosterLayout::kCurrent, 1, PlayerRecordKind::kRatings),
                slots.SlotRatings[1][1]);
    // RawTeamLoad leaves the rosters alone, but the agents below are still repaired.
    if (options.RawTeamLoad || slots.SlotRatings[1][1].ConvertedMarker == kRatingsConvertedMarker) continue;
    TeamTransfer transfer;
    transfer.CurrentTeam = n;
    transfer.TeamSlot = 1;
    LoadTeam(session, transfer);
    SaveTeam(session, transfer);
  }

  RepairAgents(setup, tables, league, slots);
}

// Does nothing while a game is in progress, so the team slots and rules stay as they are.
void LoadRules(Session& session) {
  const Setup& setup = session.setup;
  League& league = session.league;
  TeamSlots& slots = session.slots;
  if (session.game.GameInProgress == "Y") return;
  // Loading and saving the first team upgrades an older league's first roster and tells whether
  // its free agents are still in the older layout.
  try {
    TeamTransfer transfer;
    transfer.CurrentTeam = 1;
    transfer.TeamSlot = 1;
    LoadTeam(session, transfer);
    SaveTeam(session, transfer);
  } catch (const std::exception&) {
  }
  if (slots.OldAgentsFile == "Y") {
    try {
      ConvertAgentsFile(setup.LeagueFolder, league);
    } catch (const std::exception&) {
    }
  }
  // Cleared even when the conversion failed, so the flag does not carry over to a later call.
  slots.OldAgentsFile = "N";
  // Must follow the load above, which fills slot 1 with the first team; its season year is passed
  // on here.
  LoadRulesFiles(setup.LeagueFolder, slots.SlotTeams[1].SeasonYear, league);
}

}  // namespace huddle
