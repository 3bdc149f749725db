#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <vector>

#include "teams/team_pictures.h"
#include "teams/ui/player_card_window.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace huddle {

class ActiveLeagueScope;
class FolderList;
struct Session;

// "Player Search": every player of the active league whose name and positions begin with the
// filters; a double click shows his card. Hidden, not destroyed, so filters and results stay.
class searchform : public QDialog {
  Q_OBJECT

 public:
  explicit searchform(Session& session, BaseYearOpener baseYear = {}, QWidget* parent = nullptr);

  // "&Search": loads every team in turn into slot 1 (under a progress dialog) and lists the hits.
  void Search();
  void ClearFilter();
  // A double click on result `row`: the team loaded into slot 1 and the player's card shown.
  void ShowResult(int row);

  const std::vector<FoundPlayer>& found() const { return found_; }

 private:
  Session& session_;
  BaseYearOpener baseYear_;
  std::vector<FoundPlayer> found_;
  QLineEdit* name_ = nullptr;
  QLineEdit* offense_ = nullptr;
  QLineEdit* defense_ = nullptr;
  QLineEdit* special_ = nullptr;
  QListWidget* results_ = nullptr;
  QLabel* foundLabel_ = nullptr;
};

// "Player Research ": the teams of any league folder, a team's players, and their cards. While
// it is shown the session's league folder and city list are the folder browsed; Cancel and the
// close box put the active league back.
class FbPlayerResearch : public QDialog {
  Q_OBJECT

 public:
  explicit FbPlayerResearch(Session& session, BaseYearOpener baseYear = {}, QWidget* parent = nullptr);
  ~FbPlayerResearch() override;

  // Lists the teams of the folder shown (`folder`): it becomes the session's league folder and is
  // loaded as a league. A folder without a league's team list shows no teams and is not touched.
  void SetResearchTeamList(const std::filesystem::path& folder);
  void ChooseTeam(int row);
  void ShowPlayer(int row);
  // Puts the active league back and hides the window.
  void Cancel();

  FolderList* folderList() const { return folders_; }
  const std::vector<int>& listedTeams() const { return teams_; }
  const std::vector<int>& listedPlayers() const { return players_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override { Cancel(); }

 private:
  void PutActiveLeagueBack();

  Session& session_;
  BaseYearOpener baseYear_;
  std::unique_ptr<ActiveLeagueScope> scope_;
  int team_ = 0;
  std::vector<int> teams_;
  std::vector<int> players_;
  FolderList* folders_ = nullptr;
  QListWidget* teamList_ = nullptr;
  QListWidget* playerList_ = nullptr;
};

}  // namespace huddle
