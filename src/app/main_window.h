#pragma once

#include <QMainWindow>
#include <QPointer>

#include "teams/ui/roster_window.h"

class QMenu;

namespace huddle {

struct Session;
class TeamMenuWindow;
class FBGAMEBOARD;

// The program's first window. Holds the menus from which every feature is reached.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Session& session, QWidget* parent = nullptr);
  ~MainWindow() override;

 private:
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

  Session& session_;
  QPointer<TeamMenuWindow> teamMenu_;
  QPointer<FBGAMEBOARD> gameBoard_;  // made at its first opening, then kept
};

}  // namespace huddle
