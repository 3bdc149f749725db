/*
 * Builds the main window's menus in one pass of the constructor and opens the windows behind them.
 * Menus are looked up by object name and made when absent, so separate steps can add to the same
 * menu, and the order of the steps sets the order of its items. The handlers share one session,
 * and several set a mode, a week or loaded data in it before they run a modal window. Some windows
 * live on the stack for one use; others stay as children of the main window and are shown again.
 * Roster, draft and career windows receive callbacks for what they open in turn.
 */
#include "app/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <span>
#include <string>

#include "coach/ui/coach_openers.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/league_load.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/ui/base_year_window.h"
#include "league/ui/league_openers.h"
#include "narration/ui/descrip.h"
#include "netplay/ui/net_play_controller.h"
#include "offseason/ui/fb_career_tools.h"
#include "offseason/ui/fb_draft.h"
#include "offseason/ui/fb_draft_general_managers.h"
#include "offseason/ui/fb_draft_order.h"
#include "season/main_menu.h"
#include "season/ui/fb_league_notebook.h"
#include "season/ui/fb_league_tools.h"
#include "season/ui/park_form.h"
#include "season/ui/rules_menu.h"
#include "season/ui/schedule_menu.h"
#include "teamreports/ui/fb_game_board.h"
#include "teamreports/ui/fb_print_player_cards.h"
#include "teamreports/ui/fb_scout.h"
#include "teamreports/ui/team_reports_window.h"
#include "teams/ui/player_card_window.h"
#include "teams/ui/player_edit_openers.h"
#include "teams/ui/player_photos.h"
#include "teams/ui/team_information.h"
#include "teams/ui/team_logos.h"
#include "teams/ui/team_menu_window.h"

namespace huddle {

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
  setObjectName("MAINMENU");
  activationSeed = SecondsSinceMidnightSeed;
  ShowLeagueInTitle();
  resize(1100, 720);

  // The load: folders and logo clean-up, news to be built, no game.
  PrepareProgramFolders(session_.setup.ProgramFolder);
  session_.NewsNeedsRebuild = "Y";
  session_.game.GameUnderway = "N";
  session_.game.GameInProgress = "N";

  // The menu bar in its order; later parts add their items to these menus.
  TopMenu("PLAYGAME", "&Play");
  QMenu* organize = TopMenu("ORGANIZE", "&Organize");
  TopMenu("SETUPMENU", "&Setup");
  TopMenu("REPORTS", "&Reports");

  // Esc and the platform's quit key end the program, as the Exit button does.
  QAction* exit = new QAction("E&xit", this);
  exit->setObjectName("ExitAction");
  exit->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Quit});
  exit->setShortcutContext(Qt::WindowShortcut);
  // The action sits in no menu, so adding it to the window itself is what makes its shortcuts
  // work.
  addAction(exit);
  connect(exit, &QAction::triggered, this, &QWidget::close);

  AddPlayMenu();
  QAction* rosters = organize->addAction("&Teams And Rosters");
  rosters->setObjectName("TEAMSANDROSTERS");
  connect(rosters, &QAction::triggered, this, [this] {
    session_.game.GameInProgress = "N";
    session_.game.ScreenMode = "TEAMMENU";
    // Kept between visits (hidden by its Exit, so its tab is remembered); closed by its title bar
    // it is unloaded and the next visit starts afresh.
    if (teamMenu_ == nullptr) teamMenu_ = new TeamMenuWindow(session_, RosterWindowOpeners(), this);
    teamMenu_->exec();
    // The member is a QPointer, so it turns null with this delete; the next visit then makes a new
    // window, and the roster lookup that tests the same pointer finds none.
    if (teamMenu_->closedByTitleBar()) delete teamMenu_;
  });

  // The walk through every team's information.
  QAction* information = organize->addAction("Team Information");
  information->setObjectName("TEAMINFORMATION");
  connect(information, &QAction::triggered, this, [this] {
    session_.game.ScreenMode = kModifyAllMode;
    FbModifyTeamInformation window(session_, this);
    window.exec();
  });

  QAction* schedule = organize->addAction("&Schedule");
  schedule->setObjectName("SCHEDULELEAGUE");
  connect(schedule, &QAction::triggered, this, [this] {
    session_.game.CurrentWeek = 1;
    const ScheduleLoadResult loaded =
        LoadSchedule(session_.setup.LeagueFolder, std::span<const std::string>(session_.league.CityNames),
                     session_.league);
    // A truncated schedule brings up a message but does not stop the item: the window still opens.
    if (loaded.Truncated) session_.messages->Show(loaded.Message);
    SCHEDULEMENU window(session_, this);
    window.exec();
  });
  AddLeagueAdministration(organize);
  AddCareerTools(organize);

  // Every report output ends by repainting the news panels.
  session_.reports.PaintNews = [this] { PaintNews(); };
  AddDraftMenu();
  AddLeagueReportMenus();
  AddStatsMenus();
  AddPlayAnalysisItem();
  AddDeveloperTools();
  AddTeamAnalysisMenus();
  AddPictureAndPlayerFinderItems();
  netPlay_ = new NetPlayController(session_, this, this);
  AddUtilitiesAndAbout();
  // This step moves the season items behind GAMEPREFERENCES in the Setup menu, so that item must
  // have been added by now; if it is not found, the items stay where they were appended.
  AddLeagueFolderItems();
  AddGameWindowOpeners();
  BuildFace();
}

// The lookup reads the team menu pointer when an opener runs, not here. These openers are an
// argument to the team menu's own constructor, so at this moment the pointer is still null and a
// roster window fetched now would be missing for good.
RosterOpeners MainWindow::RosterWindowOpeners() {
  return RosterWindowOpeners(
      [this]() -> RosterWindow* { return teamMenu_ ? teamMenu_->rosterWindow() : nullptr; });
}

// The caller's lookup decides which roster window the openers serve: the one in the team menu, or
// a side's own lineup window during a game. The draft entry keeps its own copy of the lookup,
// because it runs long after this call has returned.
RosterOpeners MainWindow::RosterWindowOpeners(std::function<RosterWindow*()> roster) {
  RosterOpeners openers;
  AddCoachOpeners(openers, session_, roster);
  AddLeagueOpeners(openers, session_, roster);
  AddPlayerEditingOpeners(openers, session_, roster);
  AddScoutOpener(openers, session_, roster);
  AddPrintPlayerCardsOpener(openers, session_, roster);
  AddTeamReportsOpener(openers, session_, roster);
  AddNotebookOpener(openers, session_, roster);
  AddTeamInformationOpener(openers, session_, roster);
  AddTeamLogosOpener(openers, session_, roster);
  AddPlayerPhotosOpener(openers, session_, roster);
  AddPlayerCardOpener(openers, session_, roster,
                      [this](QWidget* parent, int slot, int player) { OpenBaseYear(parent, slot, player); });
  // The roster's "Draft Player": the draft window with the roster's team on the clock.
  openers["DRAFTPLAYER"] = [this, roster] {
    RosterWindow* window = roster();
    // Without a roster window there is no slot to take a team from, so the item does nothing.
    if (window == nullptr) return;
    // The roster window knows its slot, not its team, so the team is looked up: with slot 1 and a
    // 7 in GameTeams[1], the draft opens with 7 as its team.
    OpenDraftWindow(session_, window, session_.game.GameTeams[static_cast<size_t>(window->slot())],
                    FreeAgentViewer([this](QWidget* parent, int slot, int player) {
                      OpenBaseYear(parent, slot, player);
                    }));
  };
  return openers;
}

// The common end of the player callbacks handed to the card, the draft and the player finders. The
// parent is the window that asked, so the base-year window opens over that one and not over the
// main window.
void MainWindow::OpenBaseYear(QWidget* parent, int slot, int player) {
  FBPLAYERBASEYEAR window(session_, slot, player, parent);
  window.exec();
}

// The league tools, the rules editor and the stadium editor. The tools and the rules editor are
// made once and kept hidden between uses; the stadium editor is made anew at each opening.
void MainWindow::AddLeagueAdministration(QMenu* organize) {
  QAction* tools = organize->addAction("&League Tools");
  tools->setObjectName("LEAGUETOOLS");
  connect(tools, &QAction::triggered, this, [this] {
    // The kept window is found by type and object name. The name here must match the one the
    // window carries, or each opening would add another window; the rules and phrase editors below
    // follow the same pattern.
    auto* window = findChild<FBLEAGUETOOLS*>("FBLEAGUETOOLS");
    if (window == nullptr) window = new FBLEAGUETOOLS(session_, this);
    window->exec();
  });
  QAction* rules = organize->addAction("&Rules");
  rules->setObjectName("RULESformdisplay");
  connect(rules, &QAction::triggered, this, [this] {
    // The rules are loaded at every opening, not just the first, because the window itself is
    // kept.
    LoadRules(session_);
    auto* window = findChild<RULESMENU*>("RULESMENU");
    if (window == nullptr) window = new RULESMENU(session_, this);
    window->exec();
  });
  // The phrase library editor, made once and kept hidden between uses.
  QAction* playByPlay = TopMenu("SETUPMENU", "&Setup")->addAction("Play-&By-Play");
  playByPlay->setObjectName("PLAYBYPLAY");
  connect(playByPlay, &QAction::triggered, this, [this] {
    auto* window = findChild<DESCRIP*>("DESCRIP");
    if (window == nullptr) window = new DESCRIP(session_, this);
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
  QMenu* draft = SubMenu(TopMenu("ORGANIZE", "&Organize"), "DraftPlayersMenu", "&Draft");
  QAction* players = draft->addAction("Draft Players");
  players->setObjectName("DraftPlayers");
  connect(players, &QAction::triggered, this, [this] { OpenDraft(); });
  QAction* order = draft->addAction("Modify Draft Order");
  order->setObjectName("ModifyDraftOrder");
  connect(order, &QAction::triggered, this, [this] {
    // The draft log is loaded afresh for each opening, before the window is built; the general
    // managers item does the same.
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

void MainWindow::OpenDraft() {
  // Opened from here there is no roster to take a team from, so 0 goes where the roster's draft
  // item passes its team.
  OpenDraftWindow(session_, this, 0, FreeAgentViewer([this](QWidget* parent, int slot, int player) {
                    OpenBaseYear(parent, slot, player);
                  }));
}

void MainWindow::AddCareerTools(QMenu* organize) {
  QAction* career = organize->addAction("&Career Tools");
  career->setObjectName("CAREERTOOLS");
  connect(career, &QAction::triggered, this, [this] {
    // The draft is passed in as a callback, so these tools can start it without knowing the main
    // window.
    FBCAREERTOOLS window(
        session_, [this] { OpenDraft(); }, this);
    window.exec();
  });
}

// A second call with the same name returns the first menu and ignores its caption: asking for
// SETUPMENU later gives the menu the constructor made. A name not seen before adds a menu at the
// end of the bar, so the first calls fix the order.
QMenu* MainWindow::TopMenu(const char* name, const char* caption) {
  if (auto* menu = menuBar()->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly)) return menu;
  QMenu* menu = menuBar()->addMenu(caption);
  // The name must be set at once, since the next lookup goes by it and would otherwise make a
  // second menu.
  menu->setObjectName(name);
  return menu;
}

QMenu* MainWindow::SubMenu(QMenu* parent, const char* name, const char* caption) {
  // Just the direct children count, so a submenu of the same name under another menu is not taken
  // for this one.
  if (auto* menu = parent->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly)) return menu;
  QMenu* menu = parent->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

void MainWindow::AddPlayAnalysisItem() {
  QAction* board = TopMenu("REPORTS", "&Reports")->addAction("Play Analysis");
  board->setObjectName("GAMEBOARDANAL");
  connect(board, &QAction::triggered, this, [this] {
    if (gameBoard_ == nullptr) gameBoard_ = new FBGAMEBOARD(session_, this);
    // The board is kept between openings, so this flag is cleared each time; otherwise it would
    // still hold its value from the last showing.
    gameBoard_->Board().GameBoardReady = 0;
    gameBoard_->exec();
  });
}

MainWindow::~MainWindow() {
  // The callback captured this window. In the program the session is made before the window and
  // outlives it, so a callback left in place would point to a destroyed window.
  session_.reports.PaintNews = nullptr;
}

}  // namespace huddle
