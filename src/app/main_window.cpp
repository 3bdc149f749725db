#include "app/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <span>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/league_load.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "netplay/ui/net_play_controller.h"
#include "offseason/ui/fb_draft.h"
#include "offseason/ui/fb_draft_general_managers.h"
#include "offseason/ui/fb_draft_order.h"
#include "season/ui/fb_league_tools.h"
#include "season/ui/park_form.h"
#include "season/ui/rules_menu.h"
#include "season/ui/schedule_menu.h"
#include "teams/ui/player_card_window.h"
#include "teams/ui/team_menu_window.h"

namespace huddle {

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
  setObjectName("MAINMENU");
  // The title names the active league, as its rules call it.
  const std::string league = Cp1252ToUtf8(Trim(session_.league.LeagueRules.LeagueName));
  setWindowTitle(league.empty() ? QString("Huddle")
                                : QString("Huddle - %1").arg(QString::fromStdString(league)));
  resize(800, 600);

  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("FileMenu");
  QAction* exit = file->addAction("E&xit");
  exit->setObjectName("ExitAction");
  exit->setShortcut(QKeySequence::Quit);
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* teams = menuBar()->addMenu("&Teams");
  teams->setObjectName("TeamsMenu");
  QAction* rosters = teams->addAction("&Teams And Rosters");
  rosters->setObjectName("TEAMSANDROSTERS");
  connect(rosters, &QAction::triggered, this, [this] {
    session_.game.GameInProgress = "N";
    session_.game.ScreenMode = "TEAMMENU";
    // Kept between visits (hidden by its Exit, so its tab is remembered); closed by its title bar
    // it is unloaded and the next visit starts afresh.
    if (teamMenu_ == nullptr) {
      RosterOpeners openers;
      AddPlayerCardOpener(openers, session_, [this] { return teamMenu_ ? teamMenu_->rosterWindow() : nullptr; });
      teamMenu_ = new TeamMenuWindow(session_, openers, this);
    }
    teamMenu_->exec();
    if (teamMenu_->closedByTitleBar()) delete teamMenu_;
  });

  QMenu* organize = TopMenu("ORGANIZE", "&Organize");
  QAction* schedule = organize->addAction("&Schedule");
  schedule->setObjectName("SCHEDULELEAGUE");
  connect(schedule, &QAction::triggered, this, [this] {
    session_.game.CurrentWeek = 1;
    const ScheduleLoadResult loaded = LoadSchedule(session_.setup.LeagueFolder,
                                                   std::span<const std::string>(session_.league.CityNames), session_.league);
    if (loaded.Truncated) session_.messages->Show(loaded.Message);
    SCHEDULEMENU window(session_, this);
    window.exec();
  });
  AddLeagueAdministration(organize);

  // Every report output ends by repainting the news panels.
  session_.reports.PaintNews = [this] { update(); };
  AddDraftMenu();
  AddStatsMenus();
  new NetPlayController(session_, this, this);
}

// The league tools, the rules editor and the stadium editor. The tools and the rules editor are
// made once and kept hidden between uses; the stadium editor is made anew at each opening.
void MainWindow::AddLeagueAdministration(QMenu* organize) {
  QAction* tools = organize->addAction("&League Tools");
  tools->setObjectName("LEAGUETOOLS");
  connect(tools, &QAction::triggered, this, [this] {
    auto* window = findChild<FBLEAGUETOOLS*>("FBLEAGUETOOLS");
    if (window == nullptr) window = new FBLEAGUETOOLS(session_, this);
    window->exec();
  });
  QAction* rules = organize->addAction("&Rules");
  rules->setObjectName("RULESformdisplay");
  connect(rules, &QAction::triggered, this, [this] {
    LoadRules(session_);
    auto* window = findChild<RULESMENU*>("RULESMENU");
    if (window == nullptr) window = new RULESMENU(session_, this);
    window->exec();
  });
  QAction* parks = TopMenu("SETUPMENU", "&Setup")->addAction("Stadiums");
  parks->setObjectName("PARKS");
  connect(parks, &QAction::triggered, this, [this] {
    PARKFORM window(session_, this);
    window.exec();
  });
}

void MainWindow::AddDraftMenu() {
  QMenu* draft = menuBar()->addMenu("&Draft");
  draft->setObjectName("DraftMenu");
  QAction* players = draft->addAction("Draft Players");
  players->setObjectName("DraftPlayers");
  connect(players, &QAction::triggered, this, [this] { OpenDraftWindow(session_, this, 0, FreeAgentViewer()); });
  QAction* order = draft->addAction("Modify Draft Order");
  order->setObjectName("ModifyDraftOrder");
  connect(order, &QAction::triggered, this, [this] {
    LoadDraftLog(session_.setup, session_.league);
    FBDRAFTORDER window(session_, this);
    window.exec();
  });
  QAction* managers = draft->addAction("Modify General Managers");
  managers->setObjectName("ModifyGeneralManagersMenu");
  connect(managers, &QAction::triggered, this, [this] {
    LoadDraftLog(session_.setup, session_.league);
    FBDRAFTGENERALMANAGERS window(session_, this);
    window.exec();
  });
}

QMenu* MainWindow::TopMenu(const char* name, const char* caption) {
  if (auto* menu = menuBar()->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly)) return menu;
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

QMenu* MainWindow::SubMenu(QMenu* parent, const char* name, const char* caption) {
  if (auto* menu = parent->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly)) return menu;
  QMenu* menu = parent->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

MainWindow::~MainWindow() {
  session_.reports.PaintNews = nullptr;
}

}  // namespace huddle
