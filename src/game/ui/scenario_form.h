#pragma once

// The scenario window (`SCENARIOFORM`, "Scenario Setup"): the situation a scenario game starts
// in. Ok checks every entry before it stores any; "&Random" draws a situation and runs Ok.
// Closing by the close box runs Ok too, and closes even when an entry is refused (the message is
// shown and nothing is stored, so the game starts from its kickoff).

#include <QDialog>

#include "game/scenario_setup.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace huddle {

struct Session;

class SCENARIOFORM : public QDialog {
  Q_OBJECT

 public:
  SCENARIOFORM(Session& session, QWidget* parent = nullptr);

  void Activate();
  void Ok();
  void Random();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  ScenarioEntries Entries() const;
  void ShowEntries(const ScenarioEntries& entries);
  // Applies the entries; a refused entry shows its message. Returns whether they were taken.
  bool Apply(ScenarioEntries entries);

  Session& session_;
  QComboBox* possession_ = nullptr;
  QLabel* visitorCity_ = nullptr;
  QLabel* homeCity_ = nullptr;
  QLineEdit* visitorScore_ = nullptr;
  QLineEdit* homeScore_ = nullptr;
  QLineEdit* quarter_ = nullptr;
  QLineEdit* minutes_ = nullptr;
  QLineEdit* seconds_ = nullptr;
  QLineEdit* down_ = nullptr;
  QLineEdit* toGo_ = nullptr;
  QLineEdit* toGoal_ = nullptr;
};

// Shows the scenario window modally, made once as a child of `owner` and kept.
void OpenScenario(Session& session, QWidget* owner);

}  // namespace huddle
