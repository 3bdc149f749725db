#pragma once

#include <QDialog>
#include <QModelIndex>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTabBar;
class QTableView;

namespace huddle {

struct Session;
class RosterWindow;

// The roster spreadsheet: the players of the roster window's grid, one row each, edited tab by tab
// through an edit box laid over the current cell. A tab's cells reach the records when another tab
// is chosen or on Save; Cancel drops the current tab's. Hidden, not destroyed, when closed.
class FBEDITGRID : public QDialog {
  Q_OBJECT

 public:
  FBEDITGRID(Session& session, RosterWindow& roster, QWidget* parent = nullptr);

  // Sets the tab to show (EditGridTab, a keyword such as "RATINGS") and shows the window modally.
  void Open(const std::string& keyword);
  // Only sets the tab; the next activation shows it.
  void SetTab(const std::string& keyword) { keyword_ = keyword; }
  const std::string& tab() const { return keyword_; }

  // The steps that run each time the window comes to the front.
  void Activate();
  // "&Save Changes" and "&Cancel".
  void SaveChanges();
  void Cancel();
  // Puts the edit box over a cell, as a click does.
  void ChooseCell(const QModelIndex& index);

  QTableView* grid() const { return grid_; }
  QLineEdit* editBox() const { return editBox_; }
  QTabBar* tabs() const { return tabs_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Esc and the close box are Cancel.
  void reject() override { Cancel(); }

 private:
  void DisplayGrid();
  void SaveStats();
  void ChangeTab(int tab);
  void HideEditBox();
  void PlaceEditBox();
  void MoveRight();

  Session& session_;
  RosterWindow& roster_;
  std::string keyword_ = "GENERAL";
  std::vector<int> players_;  // the roster index of each row, as the grid was drawn
  QModelIndex current_;
  bool activating_ = false;
  // The window is at the front and its activation steps have run for this time there.
  bool atFront_ = false;

  QTableView* grid_ = nullptr;
  QStandardItemModel* model_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QLineEdit* editBox_ = nullptr;
  QLabel* editLabel_ = nullptr;
  QLabel* rosterLabel_ = nullptr;
};

}  // namespace huddle
