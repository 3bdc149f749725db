#pragma once

#include <QDialog>
#include <array>

#include "teams/team_menu.h"
#include "teams/ui/roster_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace huddle {

class FbModifyTeamInformation;
class ONETEAM;
struct Session;

// The team menu: the league's 192 locations in 18 divisions on two tabs, the league and division
// names to edit, and the buttons that start the team operations. Leaving it stores the names.
class TeamMenuWindow : public QDialog {
  Q_OBJECT

 public:
  // `rosterOpeners` are handed to the roster window this menu opens.
  TeamMenuWindow(Session& session, RosterOpeners rosterOpeners = {}, QWidget* parent = nullptr);

  // The activation steps: names and grids refreshed, the mode cleared.
  void Activate();
  // Rebuilds the nine grids of the current tab and the 18 division boxes.
  void RemakeTeamList();
  // Opens the roster window for the chosen location (modally unless `modal` is false).
  void OpenTeamRoster();
  // Stores the edited names and hides the window.
  void Exit();

  int currentTeam() const { return currentTeam_; }
  void setCurrentTeam(int location) { currentTeam_ = location; }
  QTableWidget* teamList(int grid) const { return grids_[static_cast<size_t>(grid)]; }
  QLineEdit* divisionBox(int division) const { return divisionBoxes_[static_cast<size_t>(division)]; }
  QTabBar* tabs() const { return tabs_; }
  // True once the window was closed by its title bar (the program then unloads it).
  bool closedByTitleBar() const { return closedByTitleBar_; }
  // The roster window, once one was opened.
  RosterWindow* rosterWindow() const { return roster_; }
  // The information editor and the location window, once one was opened.
  FbModifyTeamInformation* informationWindow() const { return information_; }
  ONETEAM* locationWindow() const { return locations_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override { Exit(); }

 private:
  void SaveNames();
  // The information editor for the chosen location, in the mode the button set.
  void OpenInformation();

  Session& session_;
  RosterOpeners rosterOpeners_;
  int currentTeam_ = 0;
  QTabBar* tabs_ = nullptr;
  std::array<QTableWidget*, kTeamMenuGrids + 1> grids_{};
  std::array<QLineEdit*, kDivisions + 1> divisionBoxes_{};
  QLineEdit* leagueBox_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  RosterWindow* roster_ = nullptr;
  FbModifyTeamInformation* information_ = nullptr;
  ONETEAM* locations_ = nullptr;
  bool closedByTitleBar_ = false;
};

}  // namespace huddle
