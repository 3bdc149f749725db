/*
 * Carries out league-wide maintenance: clearing statistics and records, passing weeks, setting
 * salaries, lineups, plans and photo names, and emptying rosters or the whole league. Most jobs
 * are built as a list of steps by a "Steps" function and then run in order by RunLeagueSteps. A
 * team step loads one team into slot 1, changes it there and saves it, so each team replaces the
 * one before. Some jobs put league-wide steps before or after the team steps, and their order
 * matters. The list of teams is fixed when the steps are built, so the city names must be in
 * memory by then.
 */
#include "season/league_tools.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "coach/autofill.h"
#include "coach/default_plans.h"
#include "coach/depth_chart.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "engine/league_records.h"
#include "engine/score_records.h"
#include "league/agents.h"
#include "league/era_values.h"
#include "league/player_repair.h"
#include "league/player_value.h"
#include "league/small_files.h"
#include "league/team_completion.h"
#include "league/team_load.h"
#include "model/coach_records.h"
#include "model/lineups.h"
#include "model/roster_file.h"
#include "model/scout_log.h"
#include "season/schedule_editor.h"

namespace huddle {

namespace {

namespace fs = std::filesystem;

// The one team slot all tasks work in. After the last team step it still holds that team, which
// the salary job relies on.
constexpr int kSlot = 1;

// Deletes the file `name` of `folder` (any case of the name); a missing file stays missing.
void DeleteLeagueFile(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  const fs::path path = ResolveFile(folder, name);
  // Only a regular file is removed, so a folder of the same name stays. An error while deleting is
  // dropped and the caller goes on.
  if (EntryKindOf(path) == EntryKind::kRegular) fs::remove(path, ec);
}

void Run(Session& session, const LeagueSteps& steps, const LeagueToolsProgress& progress) {
  RunLeagueSteps(session, steps, progress);
}

template <class T>
void ZeroPair(TallyPair<T>& pair) {
  pair = TallyPair<T>{};
}

// The team visit every task shares: load into slot 1, change, save.
LeagueStep TeamStep(int team, bool rawLoad, std::function<void(Session&, int)> change) {
  // The step keeps its own copy of the change, so the list can be run after the function that
  // built it has returned. Load and save use the same transfer, so a team goes back where it came
  // from, under the same raw setting.
  return [team, rawLoad, change = std::move(change)](Session& s) {
    const TeamTransfer transfer{team, kSlot, rawLoad};
    s.game.GameTeams[1] = team;
    LoadTeam(s, transfer);
    change(s, team);
    SaveTeam(s, transfer);
  };
}

}  // namespace

void RunLeagueSteps(Session& session, const LeagueSteps& steps, const LeagueToolsProgress& progress) {
  const int total = static_cast<int>(steps.size());
  for (int k = 0; k < total; ++k) {
    // A step that throws ends the run. Teams saved by earlier steps stay changed, and progress has
    // counted only the finished steps.
    steps[static_cast<size_t>(k)](session);
    if (progress) progress(k + 1, total);
  }
}

LeagueSteps TeamSteps(const Session& session, bool rawLoad, const std::function<void(Session&, int)>& change,
                      int lastLocation) {
  LeagueSteps steps;
  // Locations above lastLocation get no step, so they are missing from the progress total as well.
  for (int team : ScheduleTeamsByLocation(session.league))
    if (team <= lastLocation) steps.push_back(TeamStep(team, rawLoad, change));
  return steps;
}

// ---- Statistics tools ----------------------------------------------------------------------

void ZeroTeamCounters(TeamMiscRecord& m) {
  // Clears only the counters named here and leaves the rest of the record as it is. A counter
  // added to the record has to be added here too, or it survives a statistics reset.
  for (auto* pair :
       {&m.RunPlaysCalled,     &m.PassPlaysCalled,      &m.SpareDefenseCalls,     &m.BasicBlitzCalls,
        &m.RunBlitzCalls,      &m.PassBlitzCalls,       &m.BasicDefenseCalls,     &m.RunDefenseCalls,
        &m.PassDefenseCalls,   &m.PreventDefenseCalls,  &m.GoalLineDefenseCalls,  &m.ManCoverageCalls,
        &m.ZoneCoverageCalls,  &m.ShortCoverageCalls,   &m.NormalCoverageCalls,   &m.DeepCoverageCalls,
        &m.TeamRushFirstDowns, &m.TeamPassFirstDowns,   &m.TeamPenaltyFirstDowns, &m.OppRushFirstDowns,
        &m.OppPassFirstDowns,  &m.OppPenaltyFirstDowns, &m.FourthDownTries,       &m.FourthDownsMade,
        &m.OppFourthDownTries, &m.OppFourthDownsMade})
    ZeroPair(*pair);
  for (auto* pair : {&m.ChallengesUsed, &m.ChallengesWon, &m.FumblesLost, &m.OppFumblesLost}) ZeroPair(*pair);
  for (auto& pair : m.SpareTallies) ZeroPair(pair);
  ZeroPair(m.PossessionSeconds);
  ZeroPair(m.OppPossessionSeconds);
  m.RunPlayKinds = {};
  m.PassDepths = {};
  m.PassRoutes = {};
  m.PointsByPeriod = {};
  m.OpponentPointsByPeriod = {};
  m.DefenseOptionsCalled = {};
  m.RunCallsBySituation = {};
  m.PassCallsBySituation = {};
  m.RunsLeftRight = {};
  for (auto* counter :
       {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses, &m.DivisionTies,
        &m.NetWins, &m.NetLosses, &m.NetTies, &m.ConferenceWins, &m.ConferenceLosses, &m.ConferenceTies})
    *counter = 0;
}

// The playoff file goes first, then every team's player lines are cleared, and only then the
// league files. Team records are cleared after the last team has been saved, so nothing a team
// save writes can bring old totals back.
LeagueSteps ResetStatsSteps(const Session& session) {
  LeagueSteps steps;
  steps.push_back([](Session& s) { DeleteLeagueFile(s.setup.LeagueFolder, kPlayoffsFile); });
  const LeagueSteps teams = TeamSteps(session, true, [](Session& s, int) {
    // Roster places count from 1. All places are cleared, whether a player stands in them or not.
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      s.slots.SlotStats[kSeasonStats][kSlot][p] = StatLine{};
      s.slots.SlotPassAnalysis[kSlot][p] = PassAnalysisLine{};
      s.slots.SlotRunRecAnalysis[kSlot][p] = RunRecAnalysisLine{};
    }
  });
  steps.insert(steps.end(), teams.begin(), teams.end());
  steps.push_back([](Session& s) {
    const fs::path& folder = s.setup.LeagueFolder;
    const std::vector<int> teams = ScheduleTeamsByLocation(s.league);
    const RecordFile misc(folder, kTeamMiscFileName, kTeamMiscRecordLength);
    if (misc.Exists()) {
      for (int team : teams) {
        // Read, changed and written back whole, so the fields that are not counters keep their
        // values.
        auto record = misc.Read<TeamMiscRecord>(team);
        ZeroTeamCounters(record);
        misc.Write(team, record);
      }
    }
    // Won, lost, tied and the season totals (bytes 60..222) and the season rating total (314..315),
    // cleared byte by byte so that every other byte of the record stays as stored.
    const RecordFile teamsFile(folder, kTeamsFileName, kTeamRecordLength);
    if (teamsFile.Exists()) {
      for (int team : teams) {
        std::vector<uint8_t> bytes = teamsFile.ReadSlot(team);
        // Offsets count from 0 and the end of a fill is not included: +223 stops after byte 222
        // and +316 after byte 315. A change to the layout of the team record has to be followed
        // here by hand.
        std::fill(bytes.begin() + 60, bytes.begin() + 223, uint8_t{0});
        std::fill(bytes.begin() + 314, bytes.begin() + 316, uint8_t{0});
        teamsFile.WriteSlot(team, bytes);
      }
    }
  });
  steps.push_back([](Session& s) {
    const fs::path& folder = s.setup.LeagueFolder;
    // One game takes two results of 40 bytes, one for each team. A file of 1120 bytes therefore
    // means 14 games, and BOX1.BOX to BOX14.BOX are looked at. The count has to be taken before
    // SCORES is deleted below.
    const RecordFile scores(folder, kScoresFileName, 80);
    const int64_t games = RoundHalfEven(static_cast<double>(scores.Length()) / 80.0);
    for (int64_t k = 1; k <= games; ++k) {
      const fs::path box = ResolveFile(folder, "BOX" + std::to_string(k) + ".BOX");
      // Box files of 10 bytes or fewer are left in place.
      if (EntryKindOf(box) == EntryKind::kRegular && RegularFileLength(box) > 10)
        DeleteLeagueFile(folder, box.filename().string());
    }
    for (const char* name : {kScoutOffenseFileName, kScoutDefenseFileName, "Leaders", "SCORES", kBigGameFile,
                             "TICKER", kAnalysisFileName})
      DeleteLeagueFile(folder, name);
    // The analysis file is deleted above; the copies in memory are blanked for every slot as well,
    // so no old figures remain there.
    for (int slot = 1; slot <= kTeamSlots; ++slot)
      std::fill(s.slots.SlotAnalysisRecords[slot].begin(), s.slots.SlotAnalysisRecords[slot].end(),
                PlayerAnalysisRecord{});
    // The schedule is read again from the folder before it is changed, and the games stay in it:
    // only results and highlights go. A game of status "E" keeps its status, every other one
    // becomes "U".
    LoadSchedule(folder, s.league.CityNames, s.league);
    for (int32_t g = 1; g <= s.league.ScheduleCount; ++g) {
      ScheduledGame& game = s.league.Schedule[static_cast<size_t>(g)];
      if (game.SkedStatus != "E") game.SkedStatus = "U";
      game.SkedScore.clear();
      game.SkedRushingLeader.clear();
      game.SkedReceivingLeader.clear();
      game.SkedPassingLeader.clear();
      game.SkedHighlight.clear();
    }
    SaveSchedule(folder, s.league.CityNames, s.league);
  });
  return steps;
}

void ResetStats(Session& session, const LeagueToolsProgress& progress) {
  Run(session, ResetStatsSteps(session), progress);
}

void RESETRECORDS(Session& session) {
  LoadRecords(session.setup, session.league);
  // Blanks the entries in place, so the list keeps the length it has after the load.
  for (auto& entry : session.league.LeagueRecords) entry = LeagueRecordEntry{};
  SaveRecords(session.setup, session.league);
}

LeagueSteps WeeksOffSteps(const Session& session, int weeks) {
  // Injury is a single byte, hence the upper limit. A negative number of weeks counts as 0.
  const int n = std::clamp(weeks, 0, 255);
  return TeamSteps(session, true, [n](Session& s, int) {
    const bool season1955 = s.slots.SlotTeams[kSlot].SeasonYear == 1955;
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      PlayerRecord& player = s.slots.SlotPlayers[kSlot][p];
      // The comparison comes before the subtraction so that the byte cannot wrap around: with 5
      // weeks off, an injury of 6 becomes 1 and one of 3 becomes 0. The kind of injury is cleared
      // along with the last week.
      player.Injury = player.Injury >= n ? static_cast<uint8_t>(player.Injury - n) : uint8_t{0};
      if (player.Injury == 0) player.InjuryKind = 0;
      if (!season1955) continue;
      // That season's defenders were rated without these two figures.
      const std::string_view position = Trim(player.DefensePosition);
      if (IsOneOf(position, {"DL", "DT", "DE"})) {
        // Only a missing rating is raised for linemen and linebackers, while defensive backs are
        // lifted to at least 3. Running the tool again changes nothing more, and this part also
        // runs with 0 weeks.
        if (player.BasePassRush == 0) player.BasePassRush = 1;
      } else if (IsOneOf(position, {"LB", "OLB", "ILB"})) {
        if (player.BasePassDefense == 0) player.BasePassDefense = 1;
      } else if (IsOneOf(position, {"S", "CB", "DB"})) {
        if (player.BasePassDefense < 3) player.BasePassDefense = 3;
      }
    }
  });
}

void WEEKSOFF(Session& session, int weeks, const LeagueToolsProgress& progress) {
  Run(session, WeeksOffSteps(session, weeks), progress);
}

void DeleteCheckpointsAndFilms(const Setup& setup) {
  std::error_code ec;
  std::vector<fs::path> doomed;
  // The matches are collected first and removed afterwards, so the folder does not change while it
  // is being walked. A folder that cannot be opened gives an empty walk and nothing is deleted.
  for (const auto& entry : fs::directory_iterator(setup.LeagueFolder, ec)) {
    std::string name = entry.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The two endings are looked for anywhere in the lower-cased name, so "week3.hal.bak" matches
    // too.
    if (name.find(".hal") == std::string::npos && name.find(".flm") == std::string::npos) continue;
    if (EntryKindOf(entry.path()) == EntryKind::kRegular) doomed.push_back(entry.path());
  }
  for (const auto& path : doomed) fs::remove(path, ec);
}

// ---- Roster tools --------------------------------------------------------------------------

double AgentBasePay(const PlayerRecord& player, const StatLine& l) {
  // A player is paid by one offensive branch at most; defensive and special-team pay come on top
  // if he has such a position. Most bonuses are written as rate * figure - constant, the constant
  // being rate * threshold, so they start from zero: 50 * 30 - 1250 pays 250 for the 5 touchdowns
  // above 25. Changing a rate or a threshold alone would make the pay jump at the limit.
  double pay = 0;
  const std::string_view offense = Trim(player.OffensePosition);
  if (offense == "QB") {
    const double rating = ComputePasserRating(l);
    const int attempts = l.PassAttempts;
    // The passer rating is weighted by attempts in steps; below 201 the weight is attempts / 7, so
    // 140 attempts give 20.
    const double base = attempts >= 501   ? 67
                        : attempts >= 401 ? 62
                        : attempts >= 301 ? 57
                        : attempts >= 201 ? 50
                                          : attempts / 7.0;
    pay = rating * base;
    if (l.PassTouchdowns > 25) pay += 50.0 * l.PassTouchdowns - 1250;
    pay += attempts / 3.0;
  } else if (IsOneOf(offense, {"RB-WR", "RB", "WR", "TE", "TE-WR", "HB"})) {
    pay = 2.0 * (l.RushYards + l.ReceivingYards);
    // The added attempt avoids a division by zero and lowers the average slightly: 900 yards in
    // 200 attempts count as 900 / 201 = 4.48. The bonus is then 55 * (44.8 - 30), about 813. An
    // average below 3 takes pay away.
    const double average = l.RushYards / (l.RushAttempts + 1.0);
    if (l.RushAttempts > 125) pay += 55 * (10 * average - 30);
    if (l.RushTouchdowns > 12) pay += 35.0 * l.RushTouchdowns - 420;
    if (l.ReceivingTouchdowns > 12) pay += 45.0 * l.ReceivingTouchdowns - 540;
    if (l.Receptions > 60) pay += 12.0 * l.Receptions - 720;
    pay += 125.0 * player.BaseRunBlock - 125;
  } else if (!offense.empty()) {
    // The two blocking ratings are averaged, a half going to the even number: 5 and 6 give 6, 4
    // and 5 give 4. Pay is 355 for each point above 3 and 375 more for each above 5, so 6 earns
    // 1065 + 375 = 1440. An average below 3 lowers the pay.
    const int b = RoundHalfEven((player.BaseRunBlock + player.BasePassBlock) / 2.0);
    pay += 355.0 * b - 1065;
    if (b > 5) pay += 375.0 * b - 1875;
  }
  if (!Trim(player.DefensePosition).empty()) {
    const int d = player.BaseRunDefense + player.BasePassDefense + player.BasePassRush;
    // Here the three ratings are added, not averaged. A sum of 7 earns 335 * 4 + 365 * 2 = 2070,
    // and a sum below 3 reduces the pay.
    pay += 335.0 * d - 1005;
    if (d > 5) pay += 365.0 * d - 1825;
    pay += 15.0 * l.Sacks + 25.0 * l.Interceptions + l.InterceptionLong;
  }
  if (!Trim(player.SpecialPosition).empty()) {
    pay += l.PuntReturnYards / 3.0 + l.KickReturnYards / 3.0;
    // As with the rushing average, one added attempt keeps the divisor above zero. It also holds
    // the ratio below 1: 20 of 20 counts as 20 / 21.
    const double ratio = l.FieldGoalsMade / (l.FieldGoalAttempts + 1.0);
    if (l.FieldGoalsMade > 15) pay += 400 * ratio;
    if (l.FieldGoalsMade > 25) pay += 15.0 * l.FieldGoalsMade - 375;
    if (l.ExtraPointsMade > 20 && l.ExtraPointsMade == l.ExtraPointAttempts) pay += 100;
    if (l.FieldGoalLong > 53) pay += 50;
    const double perPunt = l.PuntYards / (l.Punts + 1.0);
    // The yards per punt are lowered by the added punt as well: 2000 yards in 45 punts count as
    // 43.48 and earn about 278.
    if (l.Punts > 40 && perPunt > 40) pay += 80 * (perPunt - 40);
  }
  pay -= 50.0 * l.Fumbles;
  pay += 75.0 * l.FumblesRecovered;
  return pay;
}

// Each limit belongs to the earlier step: 1950 gives 0.005 and 1951 gives 0.01. From 1991 on the
// factor grows by 0.1 a year around 1998, which gives 1; 2010 gives 2.2.
double SalaryEraFactor(int y) {
  if (y <= 1950) return 0.005;
  if (y <= 1955) return 0.01;
  if (y <= 1960) return 0.015;
  if (y <= 1965) return 0.02;
  if (y <= 1970) return 0.03;
  if (y <= 1975) return 0.05;
  if (y <= 1980) return 0.11;
  if (y <= 1985) return 0.21;
  if (y <= 1990) return 0.41;
  return 1 + (y - 1998) * 0.1;
}

int32_t AgentSalary(const PlayerRecord& player, const StatLine& realLife, int seasonYear) {
  // With a base pay of 1000 and a durability of 4 this is 1000 * 9 / 8.5 = 1058.8, cut to 1050 in
  // steps of ten. The factor for 1985 makes it 220.5, and the salary is 220. The minimum of 150
  // applies before the era factor and also catches a negative base pay; in 1950 it would shrink to
  // 0.75, so the second minimum keeps the result at 1.
  double pay = AgentBasePay(player, realLife) * (player.Durability + 5) / 8.5;
  pay = std::max(VbInt(pay / 10) * 10.0, 150.0);
  pay = std::max(pay * SalaryEraFactor(seasonYear), 1.0);
  return VbInt(pay);
}

LeagueSteps ResetSalarySteps(const Session& session) {
  LeagueSteps steps = TeamSteps(session, false, [](Session& s, int) {
    const EraLookup era = EraLookupOf(s.tables);
    for (int p = 1; p <= kRosterPlayers; ++p) ComputePlayerSalary(s.slots, kSlot, p, era);
  });
  steps.push_back([](Session& s) {
    League& league = s.league;
    LoadAgents(s.setup, league, *s.dice);
    // The season is taken from the team the last team step left in slot 1, so this step has to
    // follow the team steps.
    const int year = s.slots.SlotTeams[kSlot].SeasonYear;
    const RecordFile agents(s.setup.LeagueFolder, kAgentsFileName, kAgentRecordLength);
    const int64_t count = AgentCountOf(agents.Length());
    // Agents count from 1. The second limit keeps the walk inside the list in memory when the
    // file's length promises more agents than were loaded.
    for (int64_t k = 1; k <= count && k < static_cast<int64_t>(league.AgentPlayers.size()); ++k) {
      PlayerRecord& agent = league.AgentPlayers[static_cast<size_t>(k)];
      // Only an agent without a salary gets one; a salary already set is kept.
      if (agent.Salary == 0)
        agent.Salary = AgentSalary(agent, league.AgentStatLines[static_cast<size_t>(k)][1], year);
      // An agent takes seven records of the file, the player record being the first: agents 1, 2
      // and 3 are written at 1, 8 and 15. The other six records are not touched.
      agents.Write(7 * k - 6, agent);
    }
    league.AgentCount = static_cast<int32_t>(count);
  });
  return steps;
}

void ResetSalary(Session& session, const LeagueToolsProgress& progress) {
  Run(session, ResetSalarySteps(session), progress);
}

LeagueSteps ActiveSteps(const Session& session) {
  return TeamSteps(session, true, [](Session& s, int) {
    for (size_t p = 1; p <= kRosterPlayers; ++p) s.slots.SlotPlayers[kSlot][p].Inactive = 0;
  });
}

LeagueSteps UsageSteps(const Session& session) {
  return TeamSteps(session, true, [](Session& s, int team) {
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      // A place whose player does not belong to this team, such as an empty one, keeps its
      // targets.
      if (s.slots.SlotPlayers[kSlot][p].Team != team) continue;
      SetUsageTargets(s.slots.SlotStats[kRealStats][kSlot][p], s.slots.SlotRatings[kSlot][p]);
    }
  });
}

LeagueSteps DepthChartSteps(const Session& session) {
  return TeamSteps(session, false, [](Session& s, int team) { ComputerDepth(s.slots, kSlot, team); });
}

LeagueSteps AutofillSteps(const Session& session) {
  LeagueSteps steps;
  for (int team : ScheduleTeamsByLocation(session.league)) {
    steps.push_back([team](Session& s) {
      // Cleared before the team is loaded, so that load, autofill and save all run with no game in
      // progress. This is why the job wraps TeamStep in a step of its own instead of using
      // TeamSteps.
      s.game.GameInProgress = "N";
      s.game.GameType = "";
      TeamStep(team, false, [](Session& t, int) {
        // The play-anyway marks and the old lineups go first, so the autofill starts from an empty
        // slate and not from earlier choices.
        t.slots.lineups.PlayAnyway[kSlot] = {};
        EraseLineups(t.slots, kSlot);
        AutofillLineups(SessionAutofill(t), kSlot);
      })(s);
    });
  }
  return steps;
}

LeagueSteps CoachSteps(const Session& session) {
  return TeamSteps(session, false, [](Session& s, int team) {
    // The offense plan also needs the team's city name, which is read from the list in memory
    // while the step runs.
    ProgramDefaultOffense(s.slots, kSlot, team, s.league.CityNames[static_cast<size_t>(team)]);
    ProgramDefaultDefense(s.tables, s.slots, kSlot, team);
  });
}

void RESETACTIVE(Session& session, const LeagueToolsProgress& progress) {
  Run(session, ActiveSteps(session), progress);
}
void RESETUSAGE(Session& session, const LeagueToolsProgress& progress) {
  Run(session, UsageSteps(session), progress);
}
void ResetDepthCharts(Session& session, const LeagueToolsProgress& progress) {
  Run(session, DepthChartSteps(session), progress);
}
void ResetAutofill(Session& session, const LeagueToolsProgress& progress) {
  Run(session, AutofillSteps(session), progress);
}
void RESETCOACHES(Session& session, const LeagueToolsProgress& progress) {
  Run(session, CoachSteps(session), progress);
}

std::string PhotoFileName(PhotoNamePattern pattern, const std::string& first, const std::string& last) {
  switch (pattern) {
    case PhotoNamePattern::FirstLast:
      return first + "_" + last + ".jpg";
    case PhotoNamePattern::LastFirst:
      return last + "_" + first + ".jpg";
    case PhotoNamePattern::CommaFirstLast:
      return first + "," + last + ".jpg";
    case PhotoNamePattern::CommaLastFirst:
      return last + "," + first + ".jpg";
  }
  // Reached only by a value outside the four patterns; the name is then empty.
  return {};
}

LeagueSteps PhotoNameSteps(const Session& session, PhotoNamePattern pattern) {
  return TeamSteps(session, true, [pattern](Session& s, int) {
    // Has to come first: the loop builds the file names from the first and last names this call
    // puts into the slot.
    SplitPlayerNames(s.slots, kSlot);
    // "Last, First" leaves a blank before the first name: a file name never starts or ends in one.
    for (size_t p = 1; p <= kRosterPlayers; ++p)
      s.slots.SlotRatings[kSlot][p].PhotoFile =
          PhotoFileName(pattern, std::string(Trim(s.slots.SlotFirstNames[kSlot][p])),
                        std::string(Trim(s.slots.SlotLastNames[kSlot][p])));
  });
}

void ResetPhotoNames(Session& session, PhotoNamePattern pattern, const LeagueToolsProgress& progress) {
  Run(session, PhotoNameSteps(session, pattern), progress);
}

// ---- Draft tools ---------------------------------------------------------------------------

LeagueSteps ReleasePlayersSteps(const Session& session) {
  LeagueSteps steps;
  // The old draft logs go once, before the first team is released.
  steps.push_back([](Session& s) {
    DeleteLeagueFile(s.setup.LeagueFolder, kDraftLogFile);
    DeleteLeagueFile(s.setup.LeagueFolder, kDraftLogTextFile);
  });
  const LeagueSteps teams = TeamSteps(session, true, [](Session& s, int team) {
    std::vector<PlayerRecords> released;
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      PlayerRecord& player = s.slots.SlotPlayers[kSlot][p];
      // Places without a player of this team are passed over, so they do not become free agents.
      if (player.Team != team) continue;
      // Team, formation places, kicking and return duties, usage and depth are all reset while the
      // player is still in the slot. He is taken out last, so he joins the free agents without any
      // duty from his old team.
      player.Team = kFreeAgentTeam;
      PlayerRatings& ratings = s.slots.SlotRatings[kSlot][p];
      ratings.OffenseSlots = {};
      ratings.DefenseSlots = {};
      for (auto* flag :
           {&player.KickReturnerNumber, &player.PuntReturnerFlag, &player.PunterFlag, &player.PlaceKickerFlag,
            &player.KickoffKickerFlag, &player.LongSnapperFlag, &player.HolderFlag})
        *flag = 0;
      player.RunnerUsage = player.ReceiverUsage = player.PasserUsage = 3;
      DepthChartRecord& depth = s.slots.SlotDepthCharts[kSlot][p];
      depth.QuarterbackDepth = depth.RunningBackDepth = depth.BlockingBackDepth = depth.WideReceiverDepth =
          depth.TightEndDepth = 0;
      released.push_back(TakeFromSlot(s.slots, kSlot, p));
    }
    // The save writes every player's formation places from the lineups: they go too.
    if (!released.empty()) EraseLineups(s.slots, kSlot);
    // The agents are appended before the step saves the team. If appending throws, the save is not
    // reached and the roster file still holds the players.
    AppendAgents(s.setup, s.league, released);
  });
  steps.insert(steps.end(), teams.begin(), teams.end());
  steps.push_back([](Session& s) {
    // What memory holds of agents and teams no longer matches the files, so both are dropped.
    ForgetAgents(s.league);
    s.slots = TeamSlots{};
  });
  return steps;
}

void ReleasePlayers(Session& session, const LeagueToolsProgress& progress) {
  // The steps are built from the city names, so these are loaded before ReleasePlayersSteps is
  // called.
  LoadCityNames(session.setup.LeagueFolder, session.league);
  Run(session, ReleasePlayersSteps(session), progress);
}

void EraseTeams(Session& session) {
  const fs::path& folder = session.setup.LeagueFolder;
  LoadCityNames(folder, session.league);
  // The teams are listed once before the loop, so blanking a city inside it does not disturb the
  // walk. The roster file goes by location and does not need the name.
  for (int team : ScheduleTeamsByLocation(session.league)) {
    DeleteLeagueFile(folder, RosterFileName(team));
    session.league.CityNames[static_cast<size_t>(team)].clear();
  }
  for (const char* name : {kTeamsFileName, "SCORES", kCoachFileName, kTeamMiscFileName, kScheduleFileName,
                           kBigGameFile, kDraftLogFile, kDraftLogTextFile})
    DeleteLeagueFile(folder, name);
  // The names were blanked in memory only; this stores the empty list. The agents file is not
  // among those deleted: the free agents are only dropped from memory below.
  SaveCityNames(folder, session.league);
  session.slots = TeamSlots{};
  ForgetAgents(session.league);
}

}  // namespace huddle
