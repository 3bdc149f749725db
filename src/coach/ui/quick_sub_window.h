#pragma once

#include <QDialog>
#include <vector>

#include "coach/quick_sub.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace huddle {

struct Session;

// The quick-substitution window of a game: the chosen player's ratings and statistics, the
// team-mates who may take his slot, and the substitution on a double click (in this formation or,
// with "Global Substitutions", in every formation whose same slot wants the same position).
// Closing it changes nothing; the caller refills and re-rates the side afterwards.
class QUICKSUB : public QDialog {
  Q_OBJECT

 public:
  // `at` is the clicked slot, `selectedPlayer` the roster index of the player now in it.
  QUICKSUB(Session& session, const QuickSubSlot& at, int selectedPlayer, QWidget* parent = nullptr);

  int SelectedPlayer() const { return selectedPlayer_; }
  const std::vector<int>& SubCandidates() const { return candidates_; }
  QListWidget* List() const { return list_; }
  // The panel's lines as last drawn.
  const std::vector<PanelLine>& PanelLines() const { return panel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Activate();
  void DrawPanel();
  void Substitute(int row);

  Session& session_;
  QuickSubSlot at_;
  int replaced_;
  int selectedPlayer_;
  std::vector<int> candidates_;
  std::vector<PanelLine> panel_;

  QLabel* name_ = nullptr;
  QLabel* photo_ = nullptr;
  QListWidget* list_ = nullptr;
  QCheckBox* global_ = nullptr;
  QWidget* panelArea_ = nullptr;
};

// Shows the quick-substitution window modally for marker `quickSubSlot` (1..11) of side
// `chosenTeam` as the game stands (the formation on the field, the player now in the slot); the
// game window calls it and then refills the side.
void OpenQuickSub(Session& session, int chosenTeam, int quickSubSlot, QWidget* parent);

}  // namespace huddle
