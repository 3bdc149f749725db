#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTabBar;
class QTableView;

namespace huddle {

struct Session;
class UsageForm;
class ONETEAM;
class PASSWORDCHANGE;

// Windows of other subsystems and later work that the roster window opens, registered by the
// program under the name of the menu item that opens them ("VIEWPLAYERMENU", "INFORMATIONMENU",
// "DRAFTPLAYER", ...). An item without an opener stays disabled. The window opens its own player
// usage window under "PLAYERUSAGE" unless the program registers another; the transactions, team
// tools, reports, trade window and password window are its own. The window refuses "CREATEPLAYER"
// for a full team, and prepares the draft ("DRAFTPLAYER") and loads the team again afterwards.
using RosterOpeners = std::map<std::string, std::function<void()>>;

// The roster window: a team slot's roster in eleven grid views with the payroll labels, its
// menus and the team's identity. The mode ("ROSTER" or "GAMELINEUP") is the session's ScreenMode
// when the window is shown; leaving it saves the team or completes the game's lineups.
class RosterWindow : public QDialog {
  Q_OBJECT

 public:
  RosterWindow(Session& session, int slot, RosterOpeners openers = {}, QWidget* parent = nullptr);

  // The steps that run each time the window comes to the front.
  void Activate();
  // Hides the window for a game interruption: no leaving step runs.
  void HideForGame();
  // Leaves the window as its Ok button does.
  void Leave();

  QTableView* grid() const { return grid_; }
  int slot() const { return slot_; }
  QTabBar* viewTabs() const { return rosterTab_; }
  int selectedPlayer() const { return selectedPlayer_; }
  // The lineup list's unit ("O", "D", "S") and formation.
  const std::string& lineupUnit() const { return lineupUnit_; }
  int selectedPlatoon() const { return selectedPlatoon_; }

  // The lineup list of the unit and formation shown, its unit-rating texts and the depth chart.
  void DisplayLineup();
  void RedoToolTips();
  void DisplayDepthChart();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Esc acts as the Ok button.
  void reject() override { Leave(); }

 private:
  void BuildMenus();
  QAction* Item(QMenu* menu, const char* name, const char* caption);
  void ShowGrid();
  void ShowPayroll();
  void ShowIdentity();
  void Open(const std::string& item);
  void RefreshAfterChild(int activationsBefore);
  // The transactions, tools, reports and password the window runs itself.
  void RunItem(const std::string& item);
  void TradeChosenPlayer();
  void DraftPlayer();
  void ViewPlayer();
  void PlayerUsage();
  void OpenUsageForm();
  QWidget* BuildLineupPanel();
  QWidget* BuildDepthPanel();
  void ChooseFormation(const std::string& unit, int row);
  void ChooseUnit(int tab);
  void ShowPreferredBasics();
  void Substitute(int line);
  void ChangeWholeLineups(bool erase);
  void EnterDepth(int row, int column);

  Session& session_;
  int slot_;
  RosterOpeners openers_;
  int selectedPlayer_ = 0;
  bool leaving_ = false;
  bool hidingForGame_ = false;
  // The window is at the front and its activation steps have run for this time there.
  bool atFront_ = false;
  // The activations run so far.
  int activations_ = 0;

  QTableView* grid_ = nullptr;
  QStandardItemModel* model_ = nullptr;
  QTabBar* rosterTab_ = nullptr;
  QTabBar* masterTab_ = nullptr;
  QTabBar* lineupTab_ = nullptr;
  QTabBar* depthTab_ = nullptr;
  QStackedWidget* masterPages_ = nullptr;
  QStackedWidget* unitPages_ = nullptr;
  QListWidget* offenseList_ = nullptr;
  QListWidget* defenseList_ = nullptr;
  QComboBox* basicOffense_ = nullptr;
  QComboBox* basicDefense_ = nullptr;
  QLabel* offHelp_ = nullptr;
  QLabel* defHelp_ = nullptr;
  QListWidget* lineupList_ = nullptr;
  QTableView* depthGrid_ = nullptr;
  QStandardItemModel* depthModel_ = nullptr;
  std::vector<QPushButton*> depthButtons_;
  UsageForm* usageForm_ = nullptr;
  ONETEAM* trade_ = nullptr;
  PASSWORDCHANGE* password_ = nullptr;
  std::string lineupUnit_ = "O";
  int selectedPlatoon_ = 1;
  QLabel* countLabel_ = nullptr;
  QLabel* salaryLabel_ = nullptr;
  QPushButton* teamButton_ = nullptr;
  QLabel* logo_ = nullptr;
  std::map<std::string, QAction*> items_;
};

}  // namespace huddle
