#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "teamreports/team_compare.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QShowEvent;
class QTableWidget;

namespace huddle {

struct Session;

// The team comparison: every team that has played, its own totals (offence grid) beside its
// opponents' (defence grid), the yards-per-play lists of both sides, and the charts report of the
// side chosen under "Chart". "TEAMS" is read at the first showing only: a return from the report
// viewer keeps the data and any order the heading clicks made.
class TEAMCOMPAREFORM : public QDialog {
  Q_OBJECT

 public:
  explicit TEAMCOMPAREFORM(Session& session, QWidget* parent = nullptr);

  // Loads the compared teams, both grids and both lists; nothing once loaded.
  void LoadTeamDataCompare();
  // Makes a side current: ranks the shared order by that side's yards per play and returns the
  // list lines of that ranking.
  std::vector<std::string> MakeSideCurrent(bool offense);
  // A click on a grid's heading of `column`: sorts the team rows, ascending unless the same
  // column number (of either grid) was last sorted ascending.
  void HeadingClicked(QTableWidget* grid, int column);
  // Empties the report, builds the charts of the chosen side and shows them.
  void ViewReport();

  const TeamCompareData& data() const { return data_; }
  bool loaded() const { return loaded_; }
  // The rows of a side's grid as the window shows them (heading row first).
  std::vector<CompareGridRow> GridRows(bool offense) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildSide(bool offense);
  void FillGrid(QTableWidget* grid, const std::vector<CompareGridRow>& rows);
  void FillList(QListWidget* list, QLabel* label, const std::vector<std::string>& lines);
  void CellClicked(int row, int column);

  Session& session_;
  TeamCompareData data_;
  bool loaded_ = false;
  int lastSortColumn_ = -1;  // none yet
  int lastSortOrder_ = 0;    // 1 ascending, 2 descending
  std::vector<CompareGridRow> offenseRows_, defenseRows_;
  QTableWidget* offGrid_ = nullptr;
  QTableWidget* defGrid_ = nullptr;
  QListWidget* offList_ = nullptr;
  QListWidget* defList_ = nullptr;
  QLabel* offLabel_ = nullptr;
  QLabel* defLabel_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
  QLineEdit* mainText_ = nullptr;
  QLineEdit* optionText_ = nullptr;
};

// The main window's "&Team Charts": every team selected, then a fresh window shown modally.
void OpenTeamCompare(Session& session, QWidget* owner);

}  // namespace huddle
