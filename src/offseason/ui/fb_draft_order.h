#pragma once

#include <vector>

#include "offseason/ui/draft_log_dialog.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QRadioButton;
class QTableWidget;

namespace huddle {

// The draft order window ("Draft Order"): the picks of each round as a grid of picks by rounds,
// the number of rounds and the style, a random order, a team entered at a pick (optionally at the
// same place of every round), a made pick cancelled, the order cleared. It edits the session's
// draft log; "&Ok" (also Escape) writes its first record.
class FBDRAFTORDER : public DraftLogDialog {
  Q_OBJECT

 public:
  explicit FBDRAFTORDER(Session& session, QWidget* parent = nullptr);

  // Redraws the grid from the draft log and the city names.
  void DisplayGrid();

  int ChosenTeam() const { return chosenTeam_; }
  const std::vector<int>& DraftTeamList() const { return draftTeamList_; }

 private:
  void Activate() override;
  void RoundsChosen(int index);
  void TeamChosen(int index);
  void GridClicked(int row, int column);
  void ClearOrder();
  void RandomOrder();
  int TeamCount() const { return static_cast<int>(draftTeamList_.size()); }

  std::vector<int> draftTeamList_;
  int chosenTeam_ = 0;

  QComboBox* teamList_;
  QComboBox* roundsList_;
  QButtonGroup* style_;
  QRadioButton* loop_;
  QRadioButton* standard_;
  QTableWidget* grid_;
};

}  // namespace huddle
