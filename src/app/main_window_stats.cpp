// The statistics views' items of the main window's menus.

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "common/session.h"
#include "stats/ui/awards_report.h"
#include "stats/ui/database_form.h"
#include "stats/ui/big_game_form.h"
#include "stats/ui/edit_records.h"
#include "stats/ui/encyclopedia_form.h"
#include "stats/ui/game_log_form.h"
#include "stats/ui/leaders_form.h"
#include "stats/ui/week_reports_form.h"

namespace huddle {

void MainWindow::AddStatsMenus() {
  QMenu* organize = TopMenu("ORGANIZE", "&Organize");
  QAction* encyclopedia = organize->addAction("&Encyclopedia");
  encyclopedia->setObjectName("ENCYCLOPEDIA");
  connect(encyclopedia, &QAction::triggered, this, [this] {
    // One window, kept with its filter and grid while hidden; each showing starts without a result.
    auto* window = findChild<FBENCYCLOPEDIA*>("FBENCYCLOPEDIA", Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new FBENCYCLOPEDIA(session_, this);
    window->ClearResult();
    window->exec();
  });
  QAction* records = organize->addAction("Edit Records");
  records->setObjectName("EDITRECORDS");
  connect(records, &QAction::triggered, this, [this] {
    FBEDITRECORDS window(session_, this);
    window.exec();
  });

  QMenu* reports = TopMenu("REPORTS", "&Reports");
  QAction* awards = SubMenu(reports, "LEAGUESTATS", "&League")->addAction("&Awards");
  awards->setObjectName("AWARDS");
  connect(awards, &QAction::triggered, this, [this] { ShowLeagueAwards(session_, this); });
  QAction* bigGames = SubMenu(reports, "LEAGUESTATS", "&League")->addAction("&Big Games");
  bigGames->setObjectName("BIGGAMES");
  connect(bigGames, &QAction::triggered, this, [this] {
    // One window, shown without being modal and kept with its choices while hidden.
    auto* window = findChild<BIGGAMEFORM*>("BIGGAMEFORM", Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new BIGGAMEFORM(session_, this);
    window->show();
    window->raise();
  });
  QAction* leaders = reports->addAction("L&eaders");
  leaders->setObjectName("LEAGUELEADERS");
  connect(leaders, &QAction::triggered, this, &MainWindow::OpenLeaders);
  QAction* database = reports->addAction("&Database");
  database->setObjectName("VIEWDATABASE");
  connect(database, &QAction::triggered, this, [this] { OpenDatabase(session_, this); });
  QAction* weeks = reports->addAction("&Week Reports");
  weeks->setObjectName("WEEKREPORTS");
  connect(weeks, &QAction::triggered, this, [this] {
    session_.AutoplayContinue = "N";
    // Kept while hidden, with the minimums the user typed.
    auto* window = findChild<FBWEEKREPORTS*>("FBWEEKREPORTS", Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new FBWEEKREPORTS(session_, this);
    window->exec();
  });
  QAction* gameLogs = reports->addAction("Player &Game Logs");
  gameLogs->setObjectName("PLAYERGAMELOGS");
  connect(gameLogs, &QAction::triggered, this, [this] {
    FBGAMELOG window(session_, this);
    window.exec();
  });
}

void MainWindow::OpenLeaders() {
  // Made afresh for every opening and released when it is hidden.
  LEADERFORM window(session_, this);
  window.exec();
}

}  // namespace huddle
