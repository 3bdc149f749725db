/*
 * Carries out whole-team edits on the team in a slot and builds two text reports from it. A reset
 * or rest tool first goes through its refusal and question, and returns false with nothing changed
 * when either stops it. Resetting statistics goes through the files: the slot is saved, figures in
 * the stored records are zeroed and the team is loaded again. The salary and rest tools work on
 * the slot's players and do not save the team here, and the reports only read the slots.
 */
#include "teams/roster_tools.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "league/era_values.h"
#include "league/player_value.h"
#include "league/team_load.h"
#include "model/coach_records.h"
#include "model/roster_file.h"
#include "season/roster_reports.h"
#include "teams/roster_rules.h"

namespace huddle {

namespace {

namespace fs = std::filesystem;

// Both ends are included and count from byte 0 of the record, so {194, 197} covers four bytes.
struct ByteRange {
  size_t first;
  size_t last;
};
// The season and game figures of a team's "TEAMMISC" record (counters, the two doubles of each
// time total, the per-period and split records) and of its "TEAMS" record (won, lost, tied and the
// season totals). Colours, names, markers and the rest stay.
constexpr ByteRange kTeamMiscFigures[] = {{67, 150},  {194, 197}, {199, 326}, {339, 498},
                                          {503, 522}, {575, 662}, {664, 669}, {827, 829}};
constexpr ByteRange kTeamRecordFigures[] = {{60, 222}};

// Zeroes the byte ranges of record `team` of the file `name` and replaces the file whole.
template <size_t N>
void ZeroRecordBytes(const fs::path& folder, const char* name, size_t length, int team,
                     const ByteRange (&ranges)[N]) {
  const fs::path path = ResolveFile(folder, name);
  RecordImage image = RecordImage::Load(path, length);
  // The bytes are zeroed in this copy, so nothing reaches the image until PutSlot. The ranges are
  // not checked against the record's length; each `last` must lie below it.
  std::vector<uint8_t> record = image.Slot(team);
  for (const ByteRange& range : ranges)
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(range.first),
              record.begin() + static_cast<std::ptrdiff_t>(range.last + 1), uint8_t{0});
  image.PutSlot(team, record);
  image.Save(path);
}

// Amounts are kept in thousands, so the zeros are appended as text: 850 prints as "850,000", with
// the part before ",000" right-aligned in six characters.
std::string Salary(int64_t thousands, const char* pattern) {
  return RightAlign(FormatNumber(static_cast<double>(thousands), pattern), 6) + ",000";
}

}  // namespace

bool ResetTeamStatsAsked(Session& session, int slot) {
  if (RefusedInGameMode(session)) return false;
  constexpr const char* kQuestion = "Reset all team and player stats?";
  if (!session.messages->AskYesNo(kQuestion, kQuestion, false, MessageIcon::Critical)) return false;
  const int team = session.game.GameTeams[static_cast<size_t>(slot)];
  TeamTransfer transfer;
  transfer.CurrentTeam = team;
  transfer.TeamSlot = slot;
  // The reload at the end replaces the slot from the files, so edits not yet stored must be
  // written first or they would be lost.
  SaveTeam(session, transfer);

  const fs::path& folder = session.setup.LeagueFolder;
  const fs::path rosterPath = ResolveFile(folder, RosterFileName(team));
  RecordImage roster = RecordImage::Load(rosterPath, kRosterRecordLength);
  // One zeroed record serves for every roster place, whichever team the player there belongs to.
  const std::vector<uint8_t> blankLine(kRosterRecordLength, 0);
  for (int p = 1; p <= kRosterPlayers; ++p)
    roster.PutSlot(RosterRecordNumber(RosterLayout::kCurrent, p, PlayerRecordKind::kSeasonStats), blankLine);
  roster.Save(rosterPath);
  ZeroRecordBytes(folder, kTeamMiscFileName, kTeamMiscRecordLength, team, kTeamMiscFigures);
  ZeroRecordBytes(folder, kTeamsFileName, kTeamRecordLength, team, kTeamRecordFigures);

  // The slot still holds the old figures in memory; without this load the next save would write
  // them back over the zeroed records.
  LoadTeam(session, transfer);
  return true;
}

bool ResetSalariesAsked(Session& session, int slot) {
  if (session.league.LeagueRules.SalaryCapOn == 0) {
    session.messages->Show(kSalaryCapOffMessage, kSalaryCapOffTitle);
    return false;
  }
  if (!session.messages->AskYesNo("Reset all salaries?", "Reset ALL player salaries?", false,
                                  MessageIcon::Critical))
    return false;
  // The lookup is built once from the session's tables and shared by every place of the roster.
  const EraLookup era = EraLookupOf(session.tables);
  for (int p = 1; p <= kRosterPlayers; ++p) ComputePlayerSalary(session.slots, slot, p, era);
  return true;
}

bool WeekOffAsked(Session& session, int slot) {
  if (RefusedInGameMode(session)) return false;
  if (!session.messages->AskYesNo("Rest all players for one week?", "Rest all players one week?"))
    return false;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    PlayerRecord& player = session.slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(p)];
    // The test keeps a healthy player at 0, since 0 - 1 stored in a byte would become 255 games.
    // An injury of 3 becomes 2.
    if (player.Injury > 0) player.Injury = static_cast<uint8_t>(player.Injury - 1);
  }
  return true;
}

Report InjuryReport(const TeamSlots& slots, int slot, int team) {
  const auto s = static_cast<size_t>(slot);
  ReportText text;
  text.Put(RTrim(slots.SlotTeams[s].City)).Put(" Injury Report").EndLine().EndLine();
  // Remembers whether a player was listed, so that a healthy team gets a closing sentence instead
  // of a bare heading.
  bool any = false;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& player = slots.SlotPlayers[s][static_cast<size_t>(p)];
    // The roster can hold entries whose team byte is not this team's, such as departed players;
    // those are left out even when injured.
    if (player.Team != team || player.Injury == 0) continue;
    text.Put(RTrim(player.FullName)).Tab(22).Put(" " + std::to_string(player.Injury) + " game(s)").EndLine();
    any = true;
  }
  if (!any) text.Put("No injured players").EndLine();
  return {kInjuryReportKind, text.Lines()};
}

Report SalaryReport(const TeamSlots& slots, int slot, int team) {
  const auto s = static_cast<size_t>(slot);
  // (salary, roster index) in roster order, then the exchange sort, highest first.
  std::vector<std::pair<int32_t, int>> list;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& player = slots.SlotPlayers[s][static_cast<size_t>(p)];
    if (player.Team == team) list.emplace_back(player.Salary, p);
  }
  // Equal salaries do not always keep roster order here: 5(a), 5(b), 9(c) becomes 9(c), 5(b),
  // 5(a). A library sort could order such ties differently and so change the printed report.
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j].first > list[i].first) std::swap(list[i], list[j]);

  ReportText text;
  text.Put(RTrim(slots.SlotTeams[s].City)).Put(" Salary Report").EndLine().EndLine();
  const auto n = static_cast<int>(list.size());
  // Rounds n / 3 up: 7 players give 2.33 + 0.99 = 3.32, so 3 rows, while 6 give 2.99, so 2. An
  // empty list gives no rows and only the payroll line.
  const int rows = static_cast<int>(n / 3.0 + 0.99);
  constexpr int kNameColumns[] = {1, 31, 63};
  constexpr int kSalaryColumns[] = {18, 46, 78};
  int64_t total = 0;
  for (int k = 1; k <= rows; ++k) {
    for (int column = 0; column < 3; ++column) {
      // Entries run down the columns: with 7 players in 3 rows, the first row shows entries 1, 4
      // and 7 and the second shows 2 and 5.
      const int entry = column * rows + k;
      // A zero salary is printed in the first column only. In the other columns it ends the row,
      // which leaves the payroll unchanged because the entries further right are sorted no higher.
      const bool printed = entry <= n && (column == 0 || list[static_cast<size_t>(entry - 1)].first != 0);
      if (!printed) {
        // A line that ends before its second entry leaves an empty line behind it.
        if (column == 1) text.EndLine();
        break;
      }
      const auto [salary, p] = list[static_cast<size_t>(entry - 1)];
      text.Tab(kNameColumns[column])
          .Put(" ")
          .Put(RTrim(slots.SlotPlayers[s][static_cast<size_t>(p)].ShortName));
      text.Tab(kSalaryColumns[column]).Put(Salary(salary, "##,##0"));
      total += salary;
    }
    text.EndLine();
  }
  text.EndLine().Put(" Total Payroll:").Tab(18).Put(Salary(total, "#,###,##0")).EndLine();
  return {kSalaryReportKind, text.Lines()};
}

void ChangeCoachPassword(Messages& messages, CoachRecord& coach, const std::string& typed) {
  const std::string password(Trim(typed));
  // The test uses the trimmed text, so a box of spaces counts as blank. Declining the warning
  // leaves the coach record as it was. Only the record in memory changes here; storing it is up to
  // the caller.
  if (!password.empty()) {
    if (messages.AskYesNo("Change password? Original password will be lost!", "WARNING:Changing Password!",
                          false, MessageIcon::Critical))
      SetCoachPassword(coach, password);
    return;
  }
  constexpr const char* kKeep = "Save original password?";
  if (messages.AskYesNo(kKeep, kKeep)) return;
  messages.Show("This team will not use a password", "Password not in use!", MessageIcon::Critical);
  SetCoachPassword(coach, "");
}

}  // namespace huddle
