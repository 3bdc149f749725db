#pragma once

#include <QDialog>
#include <vector>

#include "stats/game_lines.h"

class QLabel;
class QListWidget;
class QStandardItemModel;
class QTabBar;
class QTableView;

namespace huddle {

struct Session;

// The game-log window (FBGAMELOG, "Game Logs"): a team, one of its players and the kind of line;
// the grid shows his line of each game the team played and his league-season totals. Choosing a
// team loads it into slot 1. "View/Print" writes the grid as a report.
class FBGAMELOG : public QDialog {
  Q_OBJECT

 public:
  explicit FBGAMELOG(Session& session, QWidget* parent = nullptr);

  // The steps each time the window comes to the front: the grid and labels emptied, the team list
  // rebuilt.
  void Activate();
  // Chooses team `row` (0-based) of the team list.
  void ChooseTeam(int row);
  // Shows the log of the selected player (none: only the heading changes).
  void DisplayPlayer();
  // Writes the report of the grid and shows it.
  void ViewPrint();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void NumberRows(int rows, int numbered, const char* last);

  Session& session_;
  std::vector<int> teams_;
  std::vector<int> players_;
  std::vector<TeamGame> games_;
  int team_ = 0;
  int selectedPlayer_ = 0;
  QListWidget* teamList_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QTableView* grid_ = nullptr;
  QStandardItemModel* model_ = nullptr;
};

}  // namespace huddle
