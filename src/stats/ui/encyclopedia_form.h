#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "stats/encyclopedia.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace huddle {

struct Session;

// "Huddle Encyclopedia": searches the encyclopedia archive with a filter of names, positions,
// team, seasons and statistical minimums and shows the result in the columns of one of thirteen
// reports; the grid sorts by a clicked heading and prints as a report. Its Tools menu adds a
// season folder to the archive or erases it. The window keeps its filter, choices and grid while
// hidden; the main window empties the result before each showing.
class FBENCYCLOPEDIA : public QDialog {
  Q_OBJECT

 public:
  explicit FBENCYCLOPEDIA(Session& session, QWidget* parent = nullptr);

  // "Refresh": empties the result and runs the search into the grid.
  void Refresh();
  // "Clear Filter": empties the 24 filter boxes.
  void ClearFilter();
  // A click on the grid: row 0 is the heading row, rows from 1 the data rows.
  void ClickGrid(int row, int column);
  // "View/Print": the grid as the encyclopedia report through the report output.
  void ViewPrint();
  // Tools: "Add Data To Encyclopedia" and "Erase Current Encyclopedia".
  void AddToEncyclopedia();
  void EraseEncyclopediaCommand();
  // What the main window does before showing the window.
  void ClearResult() { result_.clear(); }

  // The statistics line in use: 1 real-life, 2 league season.
  int StatSet() const { return statSet_; }
  const std::vector<EncyclopediaEntry>& Result() const { return result_; }
  const EncyclopediaGrid& Grid() const { return grid_; }
  // The Report box's selected item, -1 when it holds typed text.
  int ReportItem() const;

 private:
  QLineEdit* AddBox(const char* name, int maxLength);
  EncyclopediaFilter Filter() const;
  void ShowGrid();

  Session& session_;
  std::map<std::string, QLineEdit*> boxes_;
  QComboBox* zlist_;
  QComboBox* reportList_;
  QTableWidget* table_;

  int statSet_ = 1;
  std::vector<EncyclopediaEntry> result_;
  EncyclopediaGrid grid_;
  int lastSortColumn_ = -1;
};

}  // namespace huddle
