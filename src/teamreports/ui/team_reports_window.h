#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/score_records.h"
#include "teamreports/team_reports.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QShowEvent;
class QTabBar;
class QTableWidget;

namespace huddle {

struct Session;
class RosterWindow;

// The team reports of one team: the alphabetical team list, the team's header, logo and game list,
// thirteen report tabs over a one-column text grid, View/Print, and the combined report of the
// checked sections for the team or every team. The statistics set, sections and scope are the
// session's `teamReports`: a new window starts with them and every change is written back.
class TEAMREPORTS : public QDialog {
  Q_OBJECT

 public:
  // `team` is the team shown at the start (0: none); the window reads the slot in the session's
  // TeamSlot. From anywhere but the main window (ScreenMode other than "TEAMREPORT") the team
  // list and the scope are locked.
  TEAMREPORTS(Session& session, int team, QWidget* parent = nullptr);

  // The current tab's report into the grid.
  void DisplayTeam2007();
  // Picks the team of list row `row`.
  void PickTeam(int row);
  void ViewPrint();
  void BuildCombinedReport();
  // The box score of game list row `row`.
  void ShowBoxScore(int row);

  int currentTeam() const { return currentTeam_; }
  // The report tabs lie in two rows, numbered on from the first row's left: `tabRow(row)` is the
  // bar of row 0 or 1, `TabInRow(tab)` the row of report tab `tab` and its index in that bar.
  QTabBar* tabRow(int row) const { return tabRows_.at(static_cast<size_t>(row)); }
  static std::pair<int, int> TabInRow(int tab);
  int currentTab() const { return currentTab_; }
  QTableWidget* textGrid() const { return grid_; }
  QListWidget* teamList() const { return teamList_; }
  QListWidget* gameList() const { return gameList_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void LoadGameScores();
  void LOADTEAMDATA();
  int StatSet() const;
  // Copies the options and boxes into the session's choices.
  void KeepChoices();
  int Slot() const;
  bool TeamChosen();
  // Writes the report file (a failure is shown); ShowReport then hands it to the report output.
  bool Publish(const Report& report);
  void ShowReport(const Report& report);
  // Makes report tab `tab` the chosen one in its row; the other row shows none.
  void MarkTab(int tab);
  // A tab chosen by a click, or by the keys or the wheel on its row: its report is shown.
  void ChooseTab(int tab);

  Session& session_;
  int currentTeam_ = 0;
  std::vector<int> teamListTeams_;
  std::vector<ScoreRecord> teamGames_;
  std::vector<std::string> gameEntries_;
  QListWidget* teamList_ = nullptr;
  QListWidget* gameList_ = nullptr;
  QLabel* header_ = nullptr;
  QLabel* logo_ = nullptr;
  std::array<QTabBar*, 2> tabRows_{};
  int currentTab_ = 0;
  QTableWidget* grid_ = nullptr;
  QRadioButton* real_ = nullptr;
  QRadioButton* computer_ = nullptr;
  QRadioButton* oneTeam_ = nullptr;
  QRadioButton* allTeams_ = nullptr;
  QGroupBox* viewFrame_ = nullptr;
  std::array<QCheckBox*, kTeamReportSections> sections_{};
};

// The main window's "&Team": slot 1, no team, ScreenMode "TEAMREPORT", the window shown modally.
void OpenTeamReports(Session& session, QWidget* owner);

// The roster window's "&Statistics": the roster's slot and team (the game's team during a game).
void AddTeamReportsOpener(std::map<std::string, std::function<void()>>& openers, Session& session,
                          std::function<RosterWindow*()> roster);

}  // namespace huddle
