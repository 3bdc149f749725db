#pragma once

#include <QDialog>
#include <vector>

#include "season/league_zip.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace huddle {

struct Session;

// "Zip League Files": chosen groups of league files and the box files of the games marked in
// GameGrid packed into one archive in the league folder (BeginLeagueZip), then offered by mail to
// the league's members. Each showing lists the games of "SCORES" again, newest first, none marked.
// Cancel only hides the window, which keeps its ticks.
class FBZIPLEAGUEFILES : public QDialog {
  Q_OBJECT

 public:
  explicit FBZIPLEAGUEFILES(Session& session, QWidget* parent = nullptr);

  QTableWidget* gameGrid() const { return grid_; }
  QLineEdit* zipName() const { return text1_; }
  QLabel* folderLabel() const { return label1_; }
  void Activate();
  // A click on the grid: column 1 of a game row toggles its mark.
  void ClickGrid(int row, int column);
  void SelectAll(bool marked);
  void BeginZip();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DisplayGames();
  void Mark(int row, bool marked);

  Session& session_;
  QTableWidget* grid_ = nullptr;
  QCheckBox* player_ = nullptr;
  QCheckBox* rules_ = nullptr;
  QCheckBox* schedule_ = nullptr;
  QCheckBox* records_ = nullptr;
  QCheckBox* boxScore_ = nullptr;
  QCheckBox* coaches_ = nullptr;
  QCheckBox* addressBook_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* label1_ = nullptr;
  std::vector<ZipGameRow> games_;  // by grid row
  std::vector<bool> boxSelected_;  // by grid row
};

}  // namespace huddle
