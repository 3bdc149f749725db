// The team analysis items of the main window's Reports menu.

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "teamreports/ui/formation_analysis_window.h"

namespace huddle {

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
}

}  // namespace huddle
