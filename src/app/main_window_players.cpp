// The main window's items for team pictures and for finding players: the logos editor's walk
// through every team, the player search and the player research in any league folder.

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "common/session.h"
#include "league/ui/setup_reload.h"
#include "teams/team_operations.h"
#include "teams/ui/player_search.h"
#include "teams/ui/team_logos.h"

namespace huddle {

void MainWindow::AddPictureAndPlayerFinderItems() {
  QMenu* organize = TopMenu("ORGANIZE", "&Organize");
  QAction* logos = organize->addAction("Team Logos, Fight Songs and Stadiums");
  logos->setObjectName("TeamLogosMenu");
  connect(logos, &QAction::triggered, this, [this] {
    session_.game.ScreenMode = kModifyAllMode;
    FbModifyTeamLogos window(session_, this);
    window.exec();
  });

  const BaseYearOpener baseYear = [this](QWidget* parent, int slot, int player) { OpenBaseYear(parent, slot, player); };
  QAction* search = organize->addAction("Pla&yer Search");
  search->setObjectName("PLAYERSEARCH");
  connect(search, &QAction::triggered, this, [this, baseYear] {
    // Kept hidden between openings, so its filters and results stay.
    auto* window = findChild<searchform*>("searchform", Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new searchform(session_, baseYear, this);
    window->exec();
  });

  QAction* research = TopMenu("REPORTS", "&Reports")->addAction("Player Research");
  research->setObjectName("PlayerResearch");
  connect(research, &QAction::triggered, this, [this, baseYear] {
    {
      FbPlayerResearch window(session_, baseYear, this);
      window.exec();
    }
    ReloadSetup(session_);
  });
}

}  // namespace huddle
