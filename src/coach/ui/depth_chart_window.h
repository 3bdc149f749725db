#pragma once

#include <QDialog>
#include <vector>

class QListWidget;
class QTableWidget;

namespace huddle {

struct Session;

// The computer coach's depth charts of the team in a slot: ten ranks of quarterback, running
// back, blocking back, wide receiver and tight end. A player picked in the list is put into the
// clicked rank; "Computer" rebuilds the charts, "Clear" empties them. Changes stay in memory
// until the team is saved.
class FBCoachDepthChart : public QDialog {
  Q_OBJECT

 public:
  // `listPlayers` are the roster indexes of the roster window's grid rows, in their order.
  FBCoachDepthChart(Session& session, int slot, std::vector<int> listPlayers, QWidget* parent = nullptr);

  QTableWidget* Grid() const { return grid_; }
  QListWidget* PlayerList() const { return list_; }
  int PlayerIndex() const { return playerIndex_; }

  // Puts the picked player into the cell, as a click on it does.
  void ClickCell(int row, int column);
  // Redraws the chart.
  void DisplayDepth();

 protected:
  // The groups share the grid's visible width: they are sized again whenever that width changes,
  // which the grid learns only after the window's layout has placed it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SizeColumns();
  // The rank column's width in pixels: 300 twips, or as wide as its rank numbers need.
  int RankWidth() const;
  // Makes the grid wide enough that a fifth of what the rank column leaves holds the widest name a
  // group can show: a heading or the name of any player of the team.
  void FitGroupsToNames();
  int Team() const;

  Session& session_;
  int slot_;
  std::vector<int> listPlayers_;
  int playerIndex_ = 0;
  QTableWidget* grid_ = nullptr;
  QListWidget* list_ = nullptr;
};

}  // namespace huddle
