#pragma once

#include <QMainWindow>
#include <QPointer>

class QMenu;

namespace huddle {

struct Session;
class TeamMenuWindow;

// The program's first window. Holds the menus from which every feature is reached.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Session& session, QWidget* parent = nullptr);
  ~MainWindow() override;

 private:
  // The draft's order and general managers.
  void AddDraftMenu();
  void AddLeagueAdministration(QMenu* organize);
  // The top-level menu `name`, made with `caption` when it is not there yet; the same for a
  // submenu of `menu`.
  QMenu* TopMenu(const char* name, const char* caption);
  QMenu* SubMenu(QMenu* menu, const char* name, const char* caption);
  // The leaders window, league awards and the records editor (main_window_stats.cpp).
  void AddStatsMenus();
  void OpenLeaders();

  Session& session_;
  QPointer<TeamMenuWindow> teamMenu_;
};

}  // namespace huddle
