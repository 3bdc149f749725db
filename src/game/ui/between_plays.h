#pragma once

// The game window between plays (game/between_plays.h has the rules): the offensive and defensive
// formation lists, the markers' click (quick substitution) and hover (the field player card), the
// lineup menus and the scoreboard's team labels, the lineup grids' click, where the mouse hides
// the card and the pop-up play box, and the "<" and ">" buttons of the play-by-play history.
//
// The windows of other subsystems (the quick-substitution window, the roster window on a side's
// game lineups, the player window) open only through openers the program registers on the game
// window's owner with RegisterGameWindowOpeners; without them nothing opens.

#include <QObject>
#include <functional>

#include "game/between_plays.h"

class QComboBox;
class QPushButton;
class QWidget;

namespace huddle {

class FieldWidget;
struct FieldMarkerBox;
class GAMEFORM;
class PlayerPictureBox;

// The openers a program registers for its game windows. `parent` is the game window.
struct GameWindowOpeners {
  std::function<void(QWidget* parent, int side, int slot)> QuickSub;        // modal
  std::function<void(QWidget* parent, int side)> GameLineup;                // the roster window, modal
  std::function<void(QWidget* parent, int side, int player)> PlayerWindow;  // not modal
};
// Registers `openers` for every game window made as a child of `owner` (kept as a child object of
// the owner; a second registration replaces the first).
void RegisterGameWindowOpeners(QWidget* owner, GameWindowOpeners openers);

class BetweenPlays : public QObject {
  Q_OBJECT

 public:
  explicit BetweenPlays(GAMEFORM& form);

  PlayerPictureBox* card() const { return card_; }
  QComboBox* offensePlatoonList() const { return offensePlatoonList_; }
  // 1 while the roster window shows a side's game lineups.
  int rosterWindowOpen() const { return rosterWindowOpen_; }

  // The handlers (tests call them as the controls do).
  void OffensePlatoonClicked(int entry);
  void DefensePlatoonClicked(int entry);
  void OpenGameLineup(int side);
  // A click on `row` of lineup grid `side` (1 visitor, 2 home).
  void LineupGridClicked(int side, int row);
  void PreviousCommand();
  void NextCommand();
  // The mouse over the field at `point` (pixels of the field widget), and a left click there.
  void FieldMouseMove(const QPoint& point);
  void FieldClick(const QPoint& point);
  // The card over a marker and the card hidden.
  void ShowCardOver(const FieldMarkerBox& marker);
  void HideFieldPlayerCard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BetweenPlaysSeams Seams();
  const GameWindowOpeners* Openers() const;
  void MakeOffensePlatoonList();
  void SyncOffensePlatoonList();
  void MakeHistoryButtons();
  void PlaceHistoryButtons();
  void AddLineupMenus();
  void RedrawBothInHorizontalView();
  void ClosePlayBox();

  GAMEFORM& form_;
  Session& session_;
  PlayerPictureBox* card_ = nullptr;
  // The watched widgets, compared with in the event filter.
  FieldWidget* field_ = nullptr;
  QWidget* client_ = nullptr;
  QWidget* pbp_ = nullptr;
  QWidget* lineupTab_ = nullptr;
  QWidget* defenseFrame_ = nullptr;
  QWidget* offenseFrame_ = nullptr;
  QWidget* optionsFrame_ = nullptr;
  QWidget* callCover_ = nullptr;
  QWidget* visitorLabel_ = nullptr;
  QWidget* homeLabel_ = nullptr;
  QComboBox* offensePlatoonList_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  int rosterWindowOpen_ = 0;
  bool syncing_ = false;
};

// Builds the between-play controls in the game window.
void FillBetweenPlays(GAMEFORM& form);
BetweenPlays* BetweenPlaysOf(const GAMEFORM& form);

}  // namespace huddle
