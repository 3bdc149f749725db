// The statistics views' items of the main window's menus.

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "common/session.h"
#include "stats/ui/awards_report.h"
#include "stats/ui/edit_records.h"
#include "stats/ui/leaders_form.h"

namespace huddle {

void MainWindow::AddStatsMenus() {
  QAction* records = TopMenu("ORGANIZE", "&Organize")->addAction("Edit Records");
  records->setObjectName("EDITRECORDS");
  connect(records, &QAction::triggered, this, [this] {
    FBEDITRECORDS window(session_, this);
    window.exec();
  });

  QMenu* reports = TopMenu("REPORTS", "&Reports");
  QAction* awards = SubMenu(reports, "LEAGUESTATS", "&League")->addAction("&Awards");
  awards->setObjectName("AWARDS");
  connect(awards, &QAction::triggered, this, [this] { ShowLeagueAwards(session_, this); });
  QAction* leaders = reports->addAction("L&eaders");
  leaders->setObjectName("LEAGUELEADERS");
  connect(leaders, &QAction::triggered, this, &MainWindow::OpenLeaders);
}

void MainWindow::OpenLeaders() {
  // Made afresh for every opening and released when it is hidden.
  LEADERFORM window(session_, this);
  window.exec();
}

}  // namespace huddle
