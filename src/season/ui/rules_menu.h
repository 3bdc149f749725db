#pragma once

#include <QDialog>
#include <array>

#include "season/rules_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace huddle {

struct Session;

// The rules editor ("Huddle Rules Menu") of the active league. Choices in the lists change the
// rules in memory at once; "&Save Changes" checks the year and season length, writes "FbRules"
// and reloads it; "&Cancel" (also Escape) reloads the rules from the file. Both hide the window,
// which is made once and refilled at each showing.
class RULESMENU : public QDialog {
  Q_OBJECT

 public:
  explicit RULESMENU(Session& session, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Activate();
  void Show(const RulesControls& c);
  RulesControls Controls() const;
  void ListChosen();
  void DefaultUsage();
  void Save();

  Session& session_;
  bool filling_ = false;

  std::array<QComboBox*, 4> seasonLists_{};
  std::array<QComboBox*, 4> gameLists_{};
  QCheckBox* specialTeams_;
  QCheckBox* quarterback_;
  QComboBox* injuryList_;
  QCheckBox* gameRest_;
  QCheckBox* audible_;
  QComboBox* homefieldList_;
  QComboBox* minuteList_;
  QComboBox* challengeList_;
  QCheckBox* highSchool_;
  QCheckBox* overtime_;
  QLineEdit* yearText_;
  QLineEdit* seasonText_;
  QCheckBox* twoPoint_;
  QCheckBox* homefield_;
  QCheckBox* playClock_;
  QCheckBox* seasonFatigue_;
  QCheckBox* gameFatigue_;
  QRadioButton* kick30_;
  QRadioButton* kick35_;
  QRadioButton* kick40_;
  QCheckBox* injuries_;
  QRadioButton* endline_;
  QRadioButton* goalline_;
  QRadioButton* kickSpot_;
  QRadioButton* scrimmage_;
  QRadioButton* yard20_;
  QRadioButton* pro_;
  QRadioButton* draft_;
  QRadioButton* college_;
  QCheckBox* ticker_;
  QCheckBox* salaryCap_;
  QLineEdit* salaryText_;
  QComboBox* gameEraList_;
  QComboBox* penaltyList_;
  QCheckBox* prePlay_;
  QComboBox* offenseList_;
  QComboBox* defenseList_;
  QCheckBox* postgameInjury_;
  QLabel* folderLabel_;
};

}  // namespace huddle
