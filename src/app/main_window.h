#pragma once

#include <QMainWindow>
#include <QPointer>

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
  // The draft's order and general managers.
  void AddDraftMenu();

  // The play analysis board of the Reports menu.
  void AddPlayAnalysisItem();

  Session& session_;
  QPointer<TeamMenuWindow> teamMenu_;
  QPointer<FBGAMEBOARD> gameBoard_;  // made at its first opening, then kept
};

}  // namespace huddle
