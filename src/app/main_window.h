#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "season/playoff_bracket.h"
#include "teams/ui/roster_window.h"

class QLabel;
class QMenu;

namespace huddle {

struct Session;
class TeamMenuWindow;
class FBGAMEBOARD;
class NetPlayController;
class NewsPanel;

// The program's first window (`MAINMENU`): the menus and the row of buttons from which every
// feature is reached, and the two news panels.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Session& session, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The activation: nothing while a game or a client session runs; otherwise menus enabled, news
  // repainted (rebuilt when asked), settings reloaded, dice reseeded, the package offer.
  void Activate();
  // Each time the window becomes active it runs Activate (the program turns this on; window tests
  // call Activate themselves).
  void ActivateOnFocus(bool on) { activateOnFocus_ = on; }
  // The seed of each activation (seconds since midnight + 1 unless a test sets another).
  std::function<uint64_t()> activationSeed;
  // Repaints both news panels from their cached lines.
  void PaintNews();
  // Where a playoff game goes once the playoffs window has prepared it: the game preferences and
  // the game window, set by the game windows when they exist. Without them a game between two
  // computer coaches is not chosen and a game for the game window is not played.
  PlayoffGameWindows playoffGameWindows;

 protected:
  bool event(QEvent* event) override;

 private:
  // The news panels as the first showing finds them (rebuilt when asked).
  void PaintNewsAtFirstShow();
  // The title names the active league: by its rules' name, else by its folder's name.
  void ShowLeagueInTitle();
  // The buttons, news panels and league line (main_window_season.cpp).
  void BuildFace();
  // The Play menu, the Utilities menu and the about box (main_window_season.cpp).
  void AddPlayMenu();
  // The exhibition, scenario and unscheduled league games, and the game preferences
  // (main_window_games.cpp).
  void AddGameLaunchers(QMenu* play);
  void AddUtilitiesAndAbout();
  // The exchange of games, coaches and player data in the Utilities menu (main_window_exchange.cpp).
  void AddExchangeItems(QMenu* utilities);
  // The league folder windows (main_window_folders.cpp).
  void AddLeagueFolderItems();
  // Every item whose window the program does not have yet, disabled.
  void OpenScheduledGames();
  void OpenPlayoffs();

  // The windows the roster window opens, by menu item; `roster` gives the roster window at the
  // moment of the call.
  RosterOpeners RosterWindowOpeners(std::function<RosterWindow*()> roster);
  RosterOpeners RosterWindowOpeners();
  // The windows the game window opens between plays (main_window_game_openers.cpp).
  void AddGameWindowOpeners();
  // The base-year window the player card's year label opens.
  void OpenBaseYear(QWidget* parent, int slot, int player);
  // The draft's order and general managers.
  void AddDraftMenu();
  void OpenDraft();
  // The season roll-over, which may hand over to the draft.
  void AddCareerTools(QMenu* organize);
  void AddLeagueAdministration(QMenu* organize);
  // The top-level menu `name`, made with `caption` when it is not there yet; the same for a
  // submenu of `menu`.
  QMenu* TopMenu(const char* name, const char* caption);
  QMenu* SubMenu(QMenu* menu, const char* name, const char* caption);
  // The leaders window, league awards and the records editor (main_window_stats.cpp).
  void AddStatsMenus();
  // Standings, tie-breakers, power rankings and the other league reports (main_window_reports.cpp).
  void AddLeagueReportMenus();
  void OpenLeaders();
  // The formation analyses of the Reports menu (main_window_team_reports.cpp).
  void AddTeamAnalysisMenus();

  // The play analysis board of the Reports menu.
  void AddPlayAnalysisItem();
  // The team logos editor, player search and player research (main_window_players.cpp).
  void AddPictureAndPlayerFinderItems();
  // The hidden developer tools: roster import, statistics conversion, year advancement and the
  // starter list (main_window_developer.cpp).
  void AddDeveloperTools();

  Session& session_;
  bool activateOnFocus_ = false;
  bool shownOnce_ = false;
  bool activating_ = false;  // a question asked by the activation must not start it again
  NetPlayController* netPlay_ = nullptr;
  NewsPanel* standings_ = nullptr;
  NewsPanel* leaders_ = nullptr;
  QLabel* currentLabel_ = nullptr;
  QPointer<TeamMenuWindow> teamMenu_;
  QPointer<FBGAMEBOARD> gameBoard_;  // made at its first opening, then kept
};

}  // namespace huddle
