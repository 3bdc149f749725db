#pragma once

#include <vector>

#include "offseason/ui/draft_log_dialog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace huddle {

// The general managers window ("General Managers"): for each team whether a human or the computer
// makes its draft picks, team by team or for all teams at once. It edits the session's draft log;
// "&Ok" (also Escape) writes its first record.
class FBDRAFTGENERALMANAGERS : public DraftLogDialog {
  Q_OBJECT

 public:
  explicit FBDRAFTGENERALMANAGERS(Session& session, QWidget* parent = nullptr);

  // Shows the general manager of the chosen team.
  void DisplayTeam();

  int ChosenTeam() const { return chosenTeam_; }

 private:
  void Activate() override;
  void TeamChosen(int row);
  void KindChosen(int option);
  void SetAll(uint8_t kind);

  std::vector<int> draftTeamList_;
  int chosenTeam_ = 0;

  QGroupBox* frame_;
  QListWidget* teamList_;
  QLabel* teamLabel_;
  QRadioButton* human_;
  QRadioButton* computer_;
};

}  // namespace huddle
