#pragma once

#include <QDialog>
#include <functional>

#include "offseason/career_tools.h"
#include "offseason/rookies.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace huddle {

// The career tools window ("Huddle Career Tools"): the league's status and the season roll-over.
// Each showing clears the step choices and refreshes the status; Begin runs the chosen steps and
// shows the "Career Changes:" report. Closing it by Begin or Cancel opens the draft window
// (`openDraft`) when "Proceed To Draft After Career Tools" is ticked.
class FBCAREERTOOLS : public QDialog {
  Q_OBJECT

 public:
  FBCAREERTOOLS(Session& session, std::function<void()> openDraft, QWidget* parent = nullptr);

  // Refreshes the four status labels and the count of unplayed games.
  void displaySTATUS();
  void BeginCommand_Click();
  void Command1_Click();

  const CareerStatus& Status() const { return status_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape answers as Cancel does.
  void reject() override { Command1_Click(); }

 private:
  void Activate();
  // Hides the window, then opens the draft when the box is ticked.
  void Leave();

  Session& session_;
  std::function<void()> openDraft_;
  NameTables names_;
  CareerStatus status_;

  QCheckBox* encCheck_;
  QCheckBox* resetCheck_;
  QCheckBox* ageCheck_;
  QCheckBox* retirementCheck_;
  QComboBox* rookieList_;
  QComboBox* freeAgentList_;
  QCheckBox* draftCheck_;
  QLabel* teamsLabel_;
  QLabel* gamesLabel_;
  QLabel* unplayedGamesLabel_;
  QLabel* freeAgentsLabel_;
};

}  // namespace huddle
