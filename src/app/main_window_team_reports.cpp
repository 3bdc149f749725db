// The team analysis items of the main window's Reports menu: the formation analyses, the team
// reports, the team comparison charts and the league web site.

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "teamreports/ui/fb_create_website.h"
#include "teamreports/ui/formation_analysis_window.h"
#include "teamreports/ui/team_compare_form.h"
#include "teamreports/ui/team_reports_window.h"

namespace huddle {

// Offense and Defense share one opening function and differ only in the AnalysisSide they pass.
// Each handler reads session_ when its item is picked, not when the menu is built, and having the
// main window as context ends the connections with it.
void MainWindow::AddTeamAnalysisMenus() {
  QMenu* ratings = SubMenu(TopMenu("REPORTS", "&Reports"), "TEAMRATINGPOINTS", "&Team Rating Analysis");
  QAction* offense = ratings->addAction("&Offense");
  offense->setObjectName("OFFENSIVEANAL");
  connect(offense, &QAction::triggered, this,
          [this] { OpenFormationAnalysis(session_, AnalysisSide::Offense, this); });
  QAction* defense = ratings->addAction("&Defense");
  defense->setObjectName("DEFENSIVEANAL");
  connect(defense, &QAction::triggered, this,
          [this] { OpenFormationAnalysis(session_, AnalysisSide::Defense, this); });
  QAction* team = TopMenu("REPORTS", "&Reports")->addAction("&Team");
  // BuildFace finds this action by name and makes its Team Stats button trigger it. Without the
  // name the button would be disabled.
  team->setObjectName("TEAMSTATS");
  connect(team, &QAction::triggered, this, [this] { OpenTeamReports(session_, this); });
  QAction* charts = TopMenu("REPORTS", "&Reports")->addAction("&Team Charts");
  charts->setObjectName("TEAMCOMPARE");
  connect(charts, &QAction::triggered, this, [this] { OpenTeamCompare(session_, this); });
  QAction* website = TopMenu("REPORTS", "&Reports")->addAction("Create Website");
  website->setObjectName("CreateWebsite");
  // Here `this` is the receiver of the connection, the captured object and the window handed on to
  // the opening function.
  connect(website, &QAction::triggered, this, [this] { OpenCreateWebsite(session_, this); });
}

}  // namespace huddle
