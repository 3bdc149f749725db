#pragma once

#include <QDialog>
#include <array>

#include "stats/leaders/leader_tables.h"
#include "stats/leaders_panel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace huddle {

struct Session;

// The league leaders window "Huddle League Leaders": twelve category tabs over a white panel that
// shows the category's main list and its secondary lists in a fixed-pitch font; the teams (all, a
// conference or a division), the statistics source, a highlighted team and the choices of the
// custom leaders report. Every choice is kept in the program settings. Made afresh for each
// opening: its construction is the window's load.
class LEADERFORM : public QDialog {
  Q_OBJECT

 public:
  explicit LEADERFORM(Session& session, QWidget* parent = nullptr);

  // The activation steps: the stored choices selected again, which reloads and repaints the tab.
  void Activate();
  // The tab click: the tab becomes current and is repainted.
  void ClickTab(int tab);
  // Repaints the current tab from the loaded tables.
  void DisplayLeadersByTab();
  // Clears the report scratch file and builds the rushing list once; repaints nothing.
  void DisplayLeaders();
  // "Refresh": the report checks stored, the settings written and read back, the tables reloaded.
  void Refresh();
  // "Build/View Report": the custom leaders report through the report output, then activation.
  void BuildReport();
  // "E&xit ", Escape and closing: the tables emptied, the choices stored, the window hidden.
  void Exit();
  // Escape and closing the window leave it as Exit does.
  void reject() override { Exit(); }

  int CurrentTab() const { return currentTab_; }
  const LeaderTables& Tables() const { return tables_; }
  const LeaderPanel& Panel() const { return panel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadLeadersIntoWindow();
  void FillConferenceList();
  void FillSourceList();
  void ConferenceChosen(int index);
  void SourceChosen(int index);
  void StoreChecks();
  void SaveSettings();
  void PaintPanel();

  Session& session_;
  LeaderTables tables_;
  LeaderPanel panel_;
  int currentTab_ = 0;

  QTabBar* tabs_;
  QWidget* picture_;
  std::array<QLabel*, kMainLeaderLabels> mainLabels_{};
  std::array<QLabel*, kSecondaryLabels> secLabels_{};
  QComboBox* conferenceList_;
  QComboBox* sourceList_;
  QLineEdit* highlightText_;
  QComboBox* highlightList_;
  std::array<QCheckBox*, kLeaderCategories> checks_{};
  QComboBox* primaryList_;
  QComboBox* secondaryList_;
};

}  // namespace huddle
