#pragma once

#include <QMainWindow>
#include <QPointer>

#include "teams/ui/roster_window.h"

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
  // The windows the roster window opens from its menus.
  RosterOpeners RosterOpenersOfTeamMenu();

  Session& session_;
  QPointer<TeamMenuWindow> teamMenu_;
};

}  // namespace huddle
