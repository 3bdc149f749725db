#pragma once

#include <QDialog>
#include <vector>

#include "stats/player_database.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace huddle {

struct Session;

// "Huddle Data Base": every rostered player and free agent of the league in the columns of one of
// fourteen report kinds, filtered by position group, team and minimum. The choices live in the
// program settings; the grid is built when the window loads and by Refresh only, sorts by a
// clicked heading and prints its top rows. Cancel hides the window, which keeps its lists, grid
// and sort; closing it by its title bar releases it.
class FBDATABASE : public QDialog {
  Q_OBJECT

 public:
  // The window's load: lists filled, "All Players" chosen, the grid built once from `entries`.
  FBDATABASE(Session& session, std::vector<DatabaseEntry> entries, QWidget* parent = nullptr);

  // The entries of a later opening; the grid keeps its rows until Refresh.
  void SetEntries(std::vector<DatabaseEntry> entries) { entries_ = std::move(entries); }
  // The activation steps: team list rebuilt, every control set from the stored settings.
  void Activate();
  // The user's choices: each is stored in the settings at once and saved.
  void ClickPositionList(int index);
  void ClickTeamList(int index);
  void ClickZlist(int index);
  void ClickReportList(int index);
  void ClickMinList(int index);
  // "Refresh": the grid built from the entries and the current choices.
  void DisplayGrid();
  // A click on the grid: row 0 is the heading row, rows from 1 the data rows.
  void ClickGrid(int row, int column);
  // "Print/Disk": the choices stored, the top rows through the report output, the settings reread.
  void PrintDisk();
  // "Cancel" (also Escape): the choices stored and the window hidden.
  void Cancel();

  bool ClosedByTitleBar() const { return closedByTitleBar_; }
  const DatabaseGrid& Grid() const { return grid_; }
  const std::vector<DatabaseEntry>& Entries() const { return entries_; }
  // The statistics line the grid reads: 1 real-life, 2 league season, 0 none chosen.
  int StatSet() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void FillMinList(int kind);
  void StoreChecks();
  void SaveSettings();
  void ShowGrid();

  Session& session_;
  std::vector<DatabaseEntry> entries_;
  QComboBox* zlist_;
  QComboBox* reportList_;
  QComboBox* minList_;
  QComboBox* positionList_;
  QComboBox* teamList_;
  QComboBox* printDiskMax_;
  QCheckBox* positionCheck_;
  QCheckBox* ageCheck_;
  QCheckBox* fumbleCheck_;
  QCheckBox* freeAgentCheck_;
  QCheckBox* valueCheck_;
  QTableWidget* table_;

  std::vector<int> teamOrder_;
  DatabaseGrid grid_;
  DatabaseSort sort_;
  bool closedByTitleBar_ = false;
  // The grid built at load predates the stored choices, which the first activation restores.
  bool gridBeforeChoices_ = true;
};

// The main window's "&Database": reads the league afresh (old rosters converted under a progress
// dialog) and shows the window modally. The window is kept as a hidden child of `owner` between
// openings, and made anew after its title bar closed it.
void OpenDatabase(Session& session, QWidget* owner);

}  // namespace huddle
