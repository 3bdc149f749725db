#pragma once

#include <QDialog>

#include "teamreports/formation_analysis.h"

class QShowEvent;
class QTabWidget;
class QTableWidget;

namespace huddle {

struct Session;

// The formation analysis of one side: a tab per formation over one grid with a row per listed
// team. Every showing recomputes all figures from the league files (loading each team into slot 1
// under a progress dialog) and starts on the first formation; tab and grid clicks rank and refill
// from the stored figures.
class FormationAnalysisWindow : public QDialog {
  Q_OBJECT

 public:
  FormationAnalysisWindow(Session& session, AnalysisSide side, QWidget* parent = nullptr);

  // Ranks by the current column and refills the grid for the shown formation.
  void Display();
  const FormationAnalysis& analysis() const { return analysis_; }
  QTabWidget* tabs() const { return tabs_; }
  QTableWidget* grid() const { return grid_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void TabClicked(int index);
  void ColumnClicked(int column);

  Session& session_;
  FormationAnalysis analysis_;
  QTabWidget* tabs_ = nullptr;
  QTableWidget* grid_ = nullptr;
  int column_ = 1;  // the grid's current column
  bool activating_ = false;
};

class OFFENSIVEANALYSIS : public FormationAnalysisWindow {
  Q_OBJECT
 public:
  explicit OFFENSIVEANALYSIS(Session& session, QWidget* parent = nullptr);
};

class DEFENSIVEANALYSIS : public FormationAnalysisWindow {
  Q_OBJECT
 public:
  explicit DEFENSIVEANALYSIS(Session& session, QWidget* parent = nullptr);
};

// The Reports menu's commands: every team is selected, then the window (kept as a child of `owner`
// between showings) is shown modally.
void OpenFormationAnalysis(Session& session, AnalysisSide side, QWidget* owner);

}  // namespace huddle
