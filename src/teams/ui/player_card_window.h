#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "offseason/ui/fb_draft.h"
#include "teams/ui/roster_window.h"

class QLabel;
class QListWidget;
class QTabBar;
class QTableView;

namespace huddle {

struct Session;

// What a caller hands the card: the slot and player shown (1..75, or 76 for the free agent the
// draft window put there), the player list (roster indexes in list order) and the caption of the
// roster view in force, empty when the caller has none.
struct CardRequest {
  int slot = 1;
  int player = 0;
  // The location of the player's team: its games in "SCORES" make the game log.
  int team = 0;
  std::vector<int> playerList;
  std::string rosterView;
};

// Opens the base-year window on player `player` of slot `slot`; it changes the season byte of his
// real-life line in memory.
using BaseYearOpener = std::function<void(QWidget* parent, int slot, int player)>;

// The player card (PLAYERFORM, "Player Stats"): one player's header, ratings, photo, statistics
// tables, game-log frame and play analysis. It changes nothing but the player's overall defence
// (recomputed when the card comes to the front) and, through the base-year window, his season
// year. Modal for every caller but the game window, which shows it modeless.
class PlayerCard : public QDialog {
  Q_OBJECT

 public:
  PlayerCard(Session& session, CardRequest request, BaseYearOpener baseYear = {}, QWidget* parent = nullptr);

  // The steps that run each time the card comes to the front: the player taken from the request,
  // his overall defence, the list, the team labels and the default tabs, then the drawing.
  void Activate();
  // Redraws everything shown for the current player.
  void DisplayPlayer();
  // Shows player `row` of the list (0-based).
  void ShowListRow(int row);
  // Closes the card as its Ok button does; during a game the game screen is redrawn.
  void Close();

  int cardPlayer() const { return request_.player; }
  int cardSlot() const { return request_.slot; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void reject() override { Close(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowHeader();
  void ShowPhoto(const std::optional<std::filesystem::path>& file);
  void ShowTables();
  void ShowLog();
  void AnalReports();
  QLabel* Value(const char* name);

  Session& session_;
  CardRequest request_;
  BaseYearOpener baseYear_;

  QLabel* nameLabel_ = nullptr;
  QLabel* cityLabel_ = nullptr;
  QLabel* nicknameLabel_ = nullptr;
  QLabel* contractLabel_ = nullptr;
  QLabel* positionLabel_ = nullptr;
  QLabel* specialLabel_ = nullptr;
  QLabel* yearLabel_ = nullptr;
  QLabel* photoFrame_ = nullptr;
  QLabel* photo_ = nullptr;
  std::map<std::string, QLabel*> values_;
  QTabBar* statTab_ = nullptr;
  QTabBar* logTab_ = nullptr;
  std::array<QTableView*, 7> statGrids_{};
  std::array<QTableView*, 4> analGrids_{};  // 1..3
  QTableView* logGrid_ = nullptr;
  QListWidget* playerList_ = nullptr;
};

// Shows the card modally.
void ShowPlayerCard(Session& session, QWidget* parent, CardRequest request, BaseYearOpener baseYear = {});

// Shows player `player` of the team in slot `slot` (location `team`) with the team's players in
// alphabetical order as the list and no roster view: how windows other than the roster window
// open the card.
void ShowTeamPlayerCard(Session& session, QWidget* parent, int slot, int team, int player,
                        BaseYearOpener baseYear = {});

// Registers the card as the roster window's "VIEWPLAYERMENU" opener (menu item and grid double
// click): `roster` gives the window at the time of the call; the card takes that window's slot,
// chosen player, grid rows and view.
void AddPlayerCardOpener(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster,
                         BaseYearOpener baseYear = {});

// The draft window's free-agent view: reads the agent into the scratch place of slot 1 and shows
// him on the card with an empty list.
AgentViewer FreeAgentViewer(BaseYearOpener baseYear = {});

}  // namespace huddle
