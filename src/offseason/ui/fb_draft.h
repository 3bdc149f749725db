#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "offseason/draft_pick.h"
#include "offseason/draft_run.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace huddle {

struct Session;

// Shows one free agent in full: reads his seven records from "AGENTS" into player 76 of the team
// slot and opens the player window on him. Registered by the player window's module.
using AgentViewer = std::function<void(Session& session, QWidget* parent, int agent)>;

// The draft window ("Huddle Draft"): the available agents of one position in a fixed-pitch list,
// sorted as chosen; the highlighted agent; the team on the clock; human picks, the computer's
// suggestion and the round-by-round run; the draft order and general managers windows; the lists
// and a team's draft choices as reports. The window is prepared once per opening.
class FBdraft : public QDialog {
  Q_OBJECT

 public:
  // `draftingTeam` is the team on the clock when the window opens (0 = none); the roster window
  // opens it on its own team.
  explicit FBdraft(Session& session, int draftingTeam = 0, QWidget* parent = nullptr);

  // "&View Player" stays disabled until a viewer is registered.
  void SetAgentViewer(AgentViewer viewer);

  // The grid rebuilt from the pool for the current filter and sort.
  void SortAgents();

  const DraftSelection& Selection() const { return selection_; }
  const std::vector<int>& GridAgentIndex() const { return gridAgents_; }
  const std::vector<int>& DraftTeamList() const { return draftTeamList_; }

  // "Exit": the mode byte, the draft log saved, the pool marked stale; the window hides.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void DisplayPlayer(int agent);
  void ClearPlayer();
  void GridPressed(QListWidgetItem* item);
  void ViewPlayer();
  void ModeChosen(int mode);
  void PauseChosen(int pause);
  void TeamChosen(int index);
  void FilterChosen(int index);
  void SortChosen(int index);
  void ViewPicks(int index);
  void ViewPrint();
  void ViewPrintAll();
  void ModifyOrder();
  void GeneralManagers();
  void DraftPlayer();
  void ComputerSuggest();
  void ContinueRun();
  void ShowRunStop(const DraftRunResult& result);
  void SetTeamLabel(int team);
  void ShowReport(const std::vector<std::string>& lines);
  int Filter() const;
  bool RoundByRound() const;

  Session& session_;
  DraftSelection selection_;
  AgentViewer viewer_;
  bool prepared_ = false;
  std::vector<int> draftTeamList_;
  std::vector<int> gridAgents_;  // agent of grid row i + 1
  std::vector<std::string> gridLines_;

  QLabel* teamLabel_;
  QLabel* pickLabel_;
  QComboBox* viewPicksList_;
  QButtonGroup* mode_;
  QRadioButton* manual_;
  QRadioButton* roundByRound_;
  QComboBox* teamList_;
  QButtonGroup* pause_;
  QPushButton* suggest_;
  QPushButton* continue_;
  QGroupBox* playerFrame_;
  QLabel* positionLabel_;
  QPushButton* viewPlayer_;
  QPushButton* draftCommand_;
  QListWidget* grid_;
  QLabel* availableLabel_;
  QComboBox* filterList_;
  QComboBox* sortList_;
};

// "Draft Players": reads the draft log, opens the draft window modally with no team on the clock
// and afterwards empties the pool in memory and marks it stale.
void OpenDraftWindow(Session& session, QWidget* parent, int draftingTeam = 0, AgentViewer viewer = {});

}  // namespace huddle
