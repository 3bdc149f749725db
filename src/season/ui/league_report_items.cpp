/*
 * Builds a chosen league report, writes it out and opens the report output. ShowLeagueReport runs
 * Build under the wait cursor, and Build refreshes the parts of the session its item needs before
 * calling the matching builder. An empty result means there is nothing to write or show. Building
 * changes shared session state: several items load teams into slot 1 and leave the last one there.
 */
#include "season/ui/league_report_items.h"

#include <QApplication>
#include <optional>

#include "common/session.h"
#include "league/league_list.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "season/league_reports.h"
#include "season/report_output.h"
#include "season/roster_reports.h"
#include "season/stat_check.h"
#include "season/ui/report_output_switch.h"
#include "stats/leaders/report_scope.h"
#include "teamreports/team_compare.h"

namespace huddle {

namespace {

// Loads each team in turn into slot 1, as the roster reports go through the league.
TeamLoader SlotOneLoader(Session& session) {
  // Every call returns the same slots, so the next load replaces the team in slot 1. A builder
  // must take what it needs from one team before asking for another.
  return [&session](int location) -> const TeamSlots& {
    LoadTeam(session, TeamTransfer{location, 1, false});
    return session.slots;
  };
}

// The report, or nothing when the item shows a message instead.
std::optional<Report> Build(Session& session, LeagueReportItem item) {
  const auto& folder = session.setup.LeagueFolder;
  // A lambda, so that only the items calling it read the team files. City names are loaded first,
  // into the same league object that ReadLeagueTeams receives.
  auto teams = [&] {
    LoadCityNames(folder, session.league);
    return ReadLeagueTeams(folder, session.league);
  };
  switch (item) {
    case LeagueReportItem::Standings: {
      Report report = BuildStandings(session.league.LeagueRules, session.league.DivisionNames, teams());
      // The standings leave the league's first location in slot 1.
      LoadTeam(session, TeamTransfer{1, 1, false});
      return report;
    }
    case LeagueReportItem::PowerRankings:
      return BuildPowerRankings(teams());
    case LeagueReportItem::HeadToHead:
      return BuildHeadToHead(teams());
    case LeagueReportItem::CommonGames:
      return BuildCommonGames(teams());
    case LeagueReportItem::StrengthOfVictory:
      return BuildStrengthOfVictory(teams());
    case LeagueReportItem::Records: {
      LoadRecords(session.setup, session.league);
      Report report = BuildRecords(session.league.LeagueRecords);
      report.kind = kRecordsReportKind;
      return report;
    }
    case LeagueReportItem::Injuries:
      // Set before the builder loads its first team, and left at "N" afterwards.
      session.game.GameInProgress = "N";
      return BuildInjuries(session.league, session.tables, SlotOneLoader(session));
    case LeagueReportItem::SalaryCap: {
      // With no report the message is shown here, and the empty result makes the caller skip both
      // writing and output.
      auto report = BuildSalaryCap(session.league, SlotOneLoader(session));
      if (!report) session.messages->Show(kSalaryCapOffMessage, kSalaryCapOffTitle, MessageIcon::None);
      return report;
    }
    case LeagueReportItem::Directory:
      return BuildDirectory(session.league, SlotOneLoader(session));
    case LeagueReportItem::QuickLeague: {
      const Report standings =
          BuildStandings(session.league.LeagueRules, session.league.DivisionNames, teams());
      LoadTeam(session, TeamTransfer{1, 1, false});
      // Selects every entry for the comparison charts, replacing whatever selection the session
      // held.
      session.reportScope.TeamSelected.fill(1);
      return BuildQuickLeagueReport(standings, folder, session.league.CityNames,
                                    session.league.LeagueRules.LeagueName);
    }
    case LeagueReportItem::StatisticsCheck: {
      LoadCityNames(folder, session.league);
      // The schedule load takes the city names as an argument, so they must be read first.
      LoadSchedule(folder, session.league.CityNames, session.league);
      return BuildStatisticsCheck(session.league, session.tallies, SlotOneLoader(session));
    }
  }
  return std::nullopt;
}

}  // namespace

void ShowLeagueReport(Session& session, QWidget* owner, LeagueReportItem item) {
  std::optional<Report> report;
  // Override cursors stack in Qt, so this one needs exactly one restore on each way out: before
  // the message on failure, before the output otherwise.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    report = Build(session, item);
    if (report && item == LeagueReportItem::StatisticsCheck) {
      WriteReportFile(session.setup, session.reports, report->lines, ReportWrite::Output);
    } else if (report) {
      PublishReport(session.setup, session.reports, *report);
    }
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    session.messages->Show(e.what(), "Huddle", MessageIcon::Warning);
    return;
  }
  QApplication::restoreOverrideCursor();
  if (report) StatReportXXX(session, owner);
}

}  // namespace huddle
