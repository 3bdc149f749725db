#include "season/league_model.h"

#include <exception>
#include <map>
#include <vector>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "league/agents.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/rules_file.h"
#include "league/team_load.h"
#include "model/game_plan.h"
#include "model/roster_file.h"
#include "model/team_misc.h"
#include "model/team_record.h"
#include "season/league_tools.h"

namespace huddle {

namespace {

constexpr const char* kModelTitle = "Huddle League Modeling";
constexpr uint8_t kUsageLevel = 3;
// The location passes of the run (base teams, team records, second league, assignment) and the
// steps after them, for the progress display.
constexpr int kLocationPasses = 4;
constexpr int kFinalSteps = 4;

bool HasCity(const League& league, int n) {
  return !RTrim(league.CityNames[static_cast<size_t>(n)]).empty();
}

// Deletes a file of the new league, creating it first so that a missing one is no failure.
void DeleteNewFile(const fs::path& folder, std::string_view name) {
  const fs::path path = ResolveFile(folder, name);
  CreateIfMissing(path);
  fs::remove(path);
}

// A player of the pool made ready for a new team: no formation places, no special-team roles,
// active, healthy, and the middle usage level of each kind.
void ClearForNewTeam(PlayerRecords& r) {
  ClearFormationsAndRoles(r);
  r.Player.Inactive = 0;
  r.Player.Injury = 0;
  r.Player.RunnerUsage = r.Player.ReceiverUsage = r.Player.PasserUsage = kUsageLevel;
}

class ModelRun {
 public:
  ModelRun(Session& session, const FolderProgress& progress) : s_(session), progress_(progress) {}

  void Run(const fs::path& base, const fs::path& source, const fs::path& target) {
    s_.slots = TeamSlots{};
    s_.league.CityNames = {};
    const fs::path remembered = s_.setup.LeagueFolder;
    NormaliseBase(base);
    CopyTeamRecords(base, target);
    s_.setup.LeagueFolder = base;
    LoadRules(s_);
    SaveRules(target, s_.league.LeagueRules);
    PoolSecondLeague(source);
    AssignToBaseTeams(base, target);
    WriteRostersAndAgents(target);
    Step();
    s_.setup.LeagueFolder = remembered;
    LoadLeague(s_);
    s_.setup.LeagueFolder = target;
    // The statistics reset visits the new league's teams.
    LoadCityNames(target, s_.league);
    ResetStats(s_);
    Step();
    ClearPlanMarkers(target);
    Step();
    SaveSetup(s_.setup);
    LoadLeague(s_);
    SaveCityNames(target, s_.league);
    Step();
  }

 private:
  void Step() {
    ++done_;
    if (progress_) progress_(done_, kLocationPasses * kTeamLocations + kFinalSteps);
  }

  // The base league repaired and rewritten in the current layout, team by team.
  void NormaliseBase(const fs::path& base) {
    s_.setup.LeagueFolder = base;
    LoadLeague(s_);
    for (int n = 1; n <= kTeamLocations; ++n) {
      if (HasCity(s_.league, n)) {
        const TeamTransfer transfer{.CurrentTeam = n, .TeamSlot = 1};
        LoadTeam(s_, transfer);
        SaveTeam(s_, transfer);
      }
      Step();
    }
  }

  // The base league's cities, team records and extras into the new folder, with empty rosters.
  void CopyTeamRecords(const fs::path& base, const fs::path& target) {
    s_.setup.LeagueFolder = target;
    SaveCityNames(target, s_.league);
    const RecordFile baseMisc(base, kTeamMiscFileName, kTeamMiscRecordLength);
    const RecordFile baseTeams(base, kTeamsFileName, kTeamRecordLength);
    const RecordFile newMisc(target, kTeamMiscFileName, kTeamMiscRecordLength);
    const RecordFile newTeams(target, kTeamsFileName, kTeamRecordLength);
    for (int n = 1; n <= kTeamLocations; ++n) {
      if (HasCity(s_.league, n)) {
        newMisc.WriteSlot(n, baseMisc.ReadSlot(n));
        // Only the roster-format marker changes; every other byte of the record is copied.
        std::vector<uint8_t> team = baseTeams.ReadSlot(n);
        auto record = UnpackRecord<TeamRecord>(team);
        record.RosterFormat = kCurrentRosterFormat;
        const std::vector<uint8_t> packed = PackRecord(record);
        std::copy(packed.begin(), packed.end(), team.begin());
        newTeams.WriteSlot(n, team);
        DeleteNewFile(target, RosterFileName(n));
      }
      Step();
    }
  }

  // Every player of the second league's rosters (as free agents) and its free agents.
  void PoolSecondLeague(const fs::path& source) {
    s_.setup.LeagueFolder = source;
    LoadLeague(s_);
    const RecordFile teams(source, kTeamsFileName, kTeamRecordLength);
    for (int n = 1; n <= kTeamLocations; ++n) {
      if (HasCity(s_.league, n)) {
        const RosterLayout layout = RosterLayoutOf(teams.Read<TeamRecord>(n).RosterFormat);
        const RecordImage roster =
            RecordImage::Load(ResolveFile(source, RosterFileName(n)), kRosterRecordLength);
        for (int p = 1; p <= kRosterPlayers; ++p) {
          PlayerRecords player = GetPlayerRecords(roster, layout, p);
          if (player.Player.Team != n) continue;
          player.Player.Team = kFreeAgentTeam;
          pool_.push_back(player);
        }
      }
      Step();
    }
    const RecordImage agents = RecordImage::Load(ResolveFile(source, kAgentsFileName), kAgentRecordLength);
    const int64_t count = AgentCountOf(agents.Bytes().size());
    for (int64_t i = 1; i <= count; ++i)
      pool_.push_back(GetPlayerRecords(agents, RosterLayout::kCurrent, static_cast<int>(i)));
    for (PlayerRecords& player : pool_) ClearForNewTeam(player);
  }

  // Each base roster player takes every pooled free player of his name (letter case aside).
  void AssignToBaseTeams(const fs::path& base, const fs::path& target) {
    s_.setup.LeagueFolder = target;
    LoadLeague(s_);
    const RecordFile baseTeams(base, kTeamsFileName, kTeamRecordLength);
    for (int n = 1; n <= kTeamLocations; ++n) {
      if (HasCity(s_.league, n)) {
        const RosterLayout layout = RosterLayoutOf(baseTeams.Read<TeamRecord>(n).RosterFormat);
        const Roster roster = ReadRosterFile(base, n, layout);
        for (int p = 1; p <= kRosterPlayers; ++p) {
          const PlayerRecord& player = roster.Players[static_cast<size_t>(p)].Player;
          if (player.Team != n) continue;
          const std::string name = UpperCase(player.FullName);
          for (PlayerRecords& pooled : pool_) {
            if (pooled.Player.Team == kFreeAgentTeam && UpperCase(pooled.Player.FullName) == name)
              pooled.Player.Team = static_cast<uint8_t>(n);
          }
        }
      }
      Step();
    }
  }

  // Placed players appended to their teams' rosters and the rest to the new pool, in pool order;
  // players of team 0 (taken agents of the second league) are dropped.
  void WriteRostersAndAgents(const fs::path& target) {
    std::map<int, RecordImage> rosters;
    RecordImage agents(kAgentRecordLength);
    for (const PlayerRecords& player : pool_) {
      const int team = player.Player.Team;
      if (team == kFreeAgentTeam) {
        AppendPlayerRecords(agents, player);
      } else if (team >= 1) {
        auto [it, added] = rosters.try_emplace(team, kRosterRecordLength);
        if (added)
          it->second = RecordImage::Load(ResolveFile(target, RosterFileName(team)), kRosterRecordLength);
        AppendPlayerRecords(it->second, player);
      }
    }
    for (const auto& [team, image] : rosters) image.Save(ResolveFile(target, RosterFileName(team)));
    DeleteNewFile(target, kAgentsFileName);
    if (!agents.Bytes().empty()) agents.Save(ResolveFile(target, kAgentsFileName));
    ForgetAgents(s_.league);
  }

  // Every computer game plan marked for rebuilding at its team's next load.
  static void ClearPlanMarkers(const fs::path& target) {
    const fs::path path = ResolveFile(target, kGamePlanFileName);
    RecordImage plans = RecordImage::Load(path, kGamePlanSlotLength);
    for (int n = 1; n <= kTeamLocations; ++n) {
      std::vector<uint8_t> plan = plans.Slot(n);
      plan[0] = plan[1] = 0;
      plans.PutSlot(n, plan);
    }
    plans.Save(path);
  }

  Session& s_;
  const FolderProgress& progress_;
  std::vector<PlayerRecords> pool_;
  int done_ = 0;
};

}  // namespace

ModelResult ModelLeague(Session& session, const ModelFolders& folders, const FolderProgress& progress) {
  ModelResult result;
  result.NewText = std::string(RTrim(folders.New));
  const std::pair<std::string_view, const char*> checks[] = {
      {folders.Original, "You must specify an 'Original' folder for the new league file!"},
      {folders.Source, "You must specify a folder to obtain data from!"},
      {folders.New, "You must specify a folder for the new league file!"},
  };
  for (const auto& [text, message] : checks) {
    if (RTrim(text).empty()) {
      session.messages->Show(message, "Missing folder");
      return result;
    }
  }
  result.NewText = WithFinalSeparator(folders.New);
  if (PathMatchesFile(result.NewText)) {
    const std::string question = result.NewText + " already exists, overwrite?";
    if (!session.messages->AskYesNo(question, question, false, MessageIcon::Critical)) return result;
  } else {
    std::error_code ec;
    fs::create_directories(result.NewText, ec);
    if (!fs::is_directory(result.NewText, ec)) {
      session.messages->Show("Unable to create " + result.NewText + "!", kModelTitle, MessageIcon::Critical);
      return result;
    }
  }

  const fs::path remembered = session.setup.LeagueFolder;
  try {
    ModelRun(session, progress)
        .Run(fs::path(std::string(RTrim(folders.Original))), fs::path(std::string(RTrim(folders.Source))),
             fs::path(result.NewText));
  } catch (const std::exception& e) {
    session.setup.LeagueFolder = remembered;
    try {
      LoadLeague(session);
    } catch (const std::exception&) {
    }
    session.messages->Show(std::string("Unable to model the league: ") + e.what(), kModelTitle,
                           MessageIcon::Critical);
    return result;
  }
  result.Done = true;
  return result;
}

}  // namespace huddle
