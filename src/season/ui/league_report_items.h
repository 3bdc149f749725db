#pragma once
// The main window's league reports: each builds its report, writes it to the scratch file and
// hands it to the report output. A file that cannot be read or written is reported in a message.

class QWidget;

namespace huddle {

struct Session;

enum class LeagueReportItem {
  Standings,
  PowerRankings,
  HeadToHead,
  CommonGames,
  StrengthOfVictory,
  Records,
  Injuries,
  SalaryCap,
  Directory,
  StatisticsCheck,  // leaves the report kind as it was
  QuickLeague,      // the standings followed by the team comparison charts
};

void ShowLeagueReport(Session& session, QWidget* owner, LeagueReportItem item);

}  // namespace huddle
