#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "model/game_plan.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QFrame;

namespace huddle {

struct Session;

// The game-plan editor ("Computer Gameplan") of the team in a slot: every coaching field of its
// plan by down and distance, the option levels, the field-position and special-situation tables,
// the default generators and the import of another team's offence or defence. It works on the
// plan in memory and never saves; showing the plan changes nothing but the weight caps.
class FBCoach2007 : public QDialog {
  Q_OBJECT

 public:
  FBCoach2007(Session& session, int slot, QWidget* parent = nullptr);

  // Shows the plan's current cell in every control.
  void DisplayGamePlan();

  int PlanDown() const { return planDown_; }
  int PlanToGo() const { return planToGo_; }
  int PlanTime() const { return planTime_; }
  int PlanScore() const { return planScore_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  GamePlan& Plan();
  int Team() const;
  bool OffenseTab() const;
  void Activate();
  void TabChanged();
  void BuildTop(QBoxLayout* layout);
  QWidget* BuildOffenseTab();
  QWidget* BuildDefenseTab();
  QWidget* BuildSituationFrame();
  QScrollBar* Scroll(const QString& name);
  QComboBox* Combo(const QString& name, const std::vector<QString>& entries);
  QListWidget* List(const QString& name, int height);
  QPushButton* Button(const QString& name, const QString& text);
  // A row of a weight group: label, scroll bar, "-" and "+".
  void WeightRow(QGridLayout* grid, int row, const QString& label, const QString& scroll,
                 const QString& lower, const QString& higher, int table, int item);
  void ShowSpecialCell();
  bool SpecialCellChosen();
  void Import(int row, bool offense);

  Session& session_;
  int slot_;
  int planDown_ = 1;
  int planToGo_ = 4;
  int planTime_ = 0;
  int planScore_ = 0;
  std::vector<int> sortedTeams_;

  QFrame* teamShape_ = nullptr;
  QLabel* teamButton_ = nullptr;
  QListWidget* importOffense_ = nullptr;
  QListWidget* importDefense_ = nullptr;
  QListWidget* downList_ = nullptr;
  QListWidget* toGoList_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* offRunLabel_ = nullptr;
  QScrollBar* offRunScroll_ = nullptr;
  std::array<QComboBox*, 4> offPlatoon_{};  // zones 1..3
  std::array<QLabel*, 4> runLabels_{};
  std::array<QScrollBar*, 4> runScrolls_{};
  std::array<QLabel*, 6> passLabels_{};
  std::array<QScrollBar*, 6> passScrolls_{};
  std::array<QComboBox*, 4> offOptions_{};  // shotgun, play action, run counter, run weak
  std::array<QLabel*, 5> defLabels_{};
  std::array<QScrollBar*, 5> defScrolls_{};
  std::array<QComboBox*, 4> defPlatoon_{};  // choices 1..3
  std::array<QComboBox*, 6> vsWr_{};        // receivers 3..5
  QComboBox* goalLine_ = nullptr;
  std::array<QComboBox*, 10> defOptions_{};
  QListWidget* fieldPosition_ = nullptr;
  QListWidget* fieldAdjust_ = nullptr;
  QListWidget* timeList_ = nullptr;
  QListWidget* scoreList_ = nullptr;
  QListWidget* specialPlatoon_ = nullptr;
  QListWidget* specialAdjust_ = nullptr;
};

}  // namespace huddle
