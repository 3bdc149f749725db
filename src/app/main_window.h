#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>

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

 protected:
  bool event(QEvent* event) override;

 private:
  // The buttons, news panels and league line (main_window_season.cpp).
  void BuildFace();
  // The Play menu, the Utilities menu and the about box (main_window_season.cpp).
  void AddPlayMenu();
  void AddUtilitiesAndAbout();
  // Every item whose window the program does not have yet, disabled.
  void AddPendingItems();
  void OpenScheduledGames();

  // The windows the roster window opens, by menu item.
  RosterOpeners RosterWindowOpeners();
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

  Session& session_;
  bool activateOnFocus_ = false;
  NetPlayController* netPlay_ = nullptr;
  NewsPanel* standings_ = nullptr;
  NewsPanel* leaders_ = nullptr;
  QLabel* currentLabel_ = nullptr;
  QPointer<TeamMenuWindow> teamMenu_;
  QPointer<FBGAMEBOARD> gameBoard_;  // made at its first opening, then kept
};

}  // namespace huddle
