// The league reports' items of the main window's Reports menu.

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/main_window.h"
#include "game/ui/fb_film.h"
#include "season/ui/league_report_items.h"

namespace huddle {

// Builds the league items under Reports. Each item's object name is how other code finds it:
// BuildFace looks up "STANDINGS" for its Standings button, so these items must exist before the
// face is built, or that button stays disabled.
void MainWindow::AddLeagueReportMenus() {
  QMenu* reports = TopMenu("REPORTS", "&Reports");
  // AddStatsMenus asks for this submenu with the same name and caption to add the awards and big
  // games, so a changed name here has to change there too.
  QMenu* league = SubMenu(reports, "LEAGUESTATS", "&League");
  const struct {
    const char* name;
    const char* caption;
    LeagueReportItem item;
  } items[] = {
      {"STANDINGS", "&Standings", LeagueReportItem::Standings},
      {"POWERRANKINGS", "&Power Rankings", LeagueReportItem::PowerRankings},
      {"HeadToHeadResults", "Head-To-Head Results", LeagueReportItem::HeadToHead},
      {"RecordInCommonGames", "Record In Common Games", LeagueReportItem::CommonGames},
      {"StrengthOfVictory", "Stength Of Victory Rankings", LeagueReportItem::StrengthOfVictory},
      {"RECORDS", "&Records", LeagueReportItem::Records},
      {"INJURYREPORT", "&Injuries", LeagueReportItem::Injuries},
      {"SALARYCAPREPORT", "Salary &Cap", LeagueReportItem::SalaryCap},
      {"LEAGUEDIRECTORY", "&Directory", LeagueReportItem::Directory},
  };
  for (const auto& entry : items) {
    QAction* action = league->addAction(entry.caption);
    action->setObjectName(entry.name);
    // The lambda captures this copy by value. `entry` refers to a local array that is gone by the
    // time the user picks an item.
    const LeagueReportItem item = entry.item;
    connect(action, &QAction::triggered, this, [this, item] { ShowLeagueReport(session_, this, item); });
  }
  QAction* films = reports->addAction("Game &Films");
  films->setObjectName("GAMEFILMS");
  connect(films, &QAction::triggered, this, [this] {
    // Made once and kept: its film window keeps its controls between uses.
    auto* list = findChild<FbGameFilmList*>("FbGameFilmList", Qt::FindDirectChildrenOnly);
    // With the main window as parent, the window deletes the list when it is itself destroyed.
    if (list == nullptr) list = new FbGameFilmList(session_, this);
    list->exec();
  });
  // Standings followed by the team comparison charts.
  QAction* quick = reports->addAction("Quick League Report");
  quick->setObjectName("QuickLeagueReport");
  quick->setVisible(false);
  connect(quick, &QAction::triggered, this,
          [this] { ShowLeagueReport(session_, this, LeagueReportItem::QuickLeague); });
  // The developer's statistics check stays off the menus: a window-wide shortcut reaches it.
  QAction* check =
      new QAction("&League Stat Check Disabled After Testing..WILL BE DISPLAYED OFF SCREEN", this);
  check->setObjectName("Command1");
  check->setShortcut(QKeySequence("Ctrl+Alt+Shift+L"));
  check->setShortcutContext(Qt::WindowShortcut);
  // A shortcut works only while its action is attached to a widget. This one is on no menu, so it
  // is attached to the window itself.
  addAction(check);
  connect(check, &QAction::triggered, this,
          [this] { ShowLeagueReport(session_, this, LeagueReportItem::StatisticsCheck); });
}

}  // namespace huddle
