#pragma once

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace huddle {

struct Session;

// The schedule editor ("Schedule Menu"): the season schedule in memory week by week, with games
// added and removed, coaches toggled, a team's schedule, the tools, the printed schedule and the
// computer scheduler. "&Save Sked" writes "SKED"; "&Cancel" (also Escape) reloads it and writes
// it back from itself. Both hide the window.
class SCHEDULEMENU : public QDialog {
  Q_OBJECT

 public:
  explicit SCHEDULEMENU(Session& session, QWidget* parent = nullptr);

  // Redraws the week grid and the game count.
  void DisplaySked();
  // Redraws the view grid with the schedule of the team chosen in the view list.
  void TeamSchedule();
  // Builds a new schedule from the scheduler's boxes.
  void Schedule2002();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Activate();
  void ChangeWeek(int step);
  void GridPressed(int row, int column);
  void AddGame();
  void RemoveGame();
  void FavoriteChosen(int index);
  void RemoveAll();
  void EraseScores();
  void RestoreOriginal();
  void PrintSchedule();
  void Save();
  void ReloadFromFile();

  Session& session_;
  std::vector<int> sortedTeams_;     // location of each entry of the road, home and view lists
  std::vector<int> favoriteTeams_;   // location of each entry of the favourite list
  std::vector<int> weekGames_;       // schedule index of each row of the week grid
  bool filling_ = false;

  QLabel* weekLabel_;
  QTableWidget* weekGrid_;
  QLabel* countLabel_;
  QListWidget* roadList_;
  QListWidget* homeList_;
  QComboBox* favoriteTeam_;
  QComboBox* viewList_;
  QTableWidget* viewGrid_;
  QLineEdit* gamesBox_;
  QLineEdit* weeksBox_;
  QLineEdit* divisionBox_;
};

}  // namespace huddle
