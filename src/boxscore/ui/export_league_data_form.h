#pragma once

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;

namespace huddle {

struct Session;

// "Export League Data": the players of one team or of the whole league written as a
// comma-separated file in the league folder.
class FbExportLeagueData : public QDialog {
  Q_OBJECT

 public:
  explicit FbExportLeagueData(Session& session, QWidget* parent = nullptr);

  // Fills the team list: "Complete League", then the cities by name.
  void Activate();
  // A click on team list row `row` (from 0): the team chosen and its name typed in.
  void ChooseTeam(int row);
  // Writes the file; the window stays.
  void Export();

  // The chosen team: 0 none, a location, or the whole league (999).
  int chosenTeam() const { return team_; }
  QListWidget* teamList() const { return teams_; }
  QListWidget* statisticsList() const { return sets_; }
  QLineEdit* nameBox() const { return name_; }

 private:
  Session& session_;
  int team_ = 0;
  std::vector<int> listed_;  // the location of each row after the first
  QListWidget* teams_ = nullptr;
  QListWidget* sets_ = nullptr;
  QLineEdit* name_ = nullptr;
};

}  // namespace huddle
