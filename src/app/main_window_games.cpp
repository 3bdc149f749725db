// The main window's game launchers: the exhibition, scenario and unscheduled league games open the
// team picker with their presets; "&Game Preferences" opens the preferences outside a game.

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "common/session.h"
#include "game/ui/fb_game_teams.h"
#include "game/ui/game_setup_form.h"
#include "season/main_menu.h"

namespace huddle {

void MainWindow::AddGameLaunchers(QMenu* play) {
  struct Launcher {
    const char* name;
    const char* caption;
    GameLauncher launcher;
  };
  constexpr Launcher kLaunchers[] = {
      {"EXHIBITION", "&Exhibition Game", GameLauncher::Exhibition},
      {"SCENARIOGAME", "&Scenario Game", GameLauncher::Scenario},
      {"League", "&Unscheduled League Game", GameLauncher::UnscheduledLeague},
  };
  for (const Launcher& l : kLaunchers) {
    QAction* item = play->addAction(l.caption);
    item->setObjectName(l.name);
    connect(item, &QAction::triggered, this, [this, launcher = l.launcher] {
      ApplyLauncherPreset(session_, launcher);
      OpenTeamPicker(session_, this);
    });
  }
  QAction* preferences = TopMenu("SETUPMENU", "&Setup")->addAction("&Game Preferences");
  preferences->setObjectName("GAMEPREFERENCES");
  connect(preferences, &QAction::triggered, this, [this] {
    // A new order of the leaders shows in the news panels only once they are built again.
    const uint8_t leaderSort = session_.setup.ProgramSetup.NewsLeaderSort;
    OpenGameSetup(session_, this);
    if (session_.setup.ProgramSetup.NewsLeaderSort != leaderSort) {
      session_.NewsNeedsRebuild = "Y";
      SetNews(session_);
      PaintNews();
    }
  });
}

}  // namespace huddle
