#pragma once

// The offence's call box inside the game window's "OffenseFrame": the 48 play labels and six
// player labels that open the play-list pop-up, the field-goal, punt and computer buttons, the
// play options, strong side, split-wide and pass-block choices, the special formations, the
// "Opponent" what-if lists, the off-screen option list and the audible box. The rules are the
// core's (game/offense_call_box.h, game/offense_options.h); this class shows their views and
// turns the controls' signals into their calls.

#include <QObject>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/key_calls.h"
#include "game/offense_call_box.h"
#include "game/offense_commit.h"
#include "game/offense_options.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace huddle {

class GAMEFORM;
struct Session;

class OffenseBox : public QObject {
  Q_OBJECT

 public:
  explicit OffenseBox(GAMEFORM& form);

  // The box for the offensive call now open, and the offence's option controls as a call opens.
  void Build();
  void FillPlayOptions();
  // What a click on play label `label` or player label `slot` does (in click mode), and what the
  // mouse does moving over them (in mouse-over mode).
  void ClickPlayLabel(int label);
  void ClickPlayerLabel(int slot);
  void HoverPlayLabel(int label);
  void HoverPlayerLabel(int slot);
  // Closes the pop-up: every label back to its colours.
  void HidePlayListPopup();
  // Rebuilds the open pop-up by PlayListMode; nothing when it is hidden.
  void RefreshPlayBox();
  // A key pressed in the play list (Qt key code and its text).
  void PlayListKey(int key, const QString& text);
  // The "+" label: the basic and the expanded player list, for this game only.
  void SwitchExpanded();

  // The punt box above the punt button; the commit of the picked line.
  void ShowPuntBox();
  void CommitPickedLine();
  // A key of the keyboard calls (upper-cased; Escape as 27): the call, or the window's part of it.
  void CallKey(char key);

  // The builders the box runs; tests count or replace them.
  std::function<PlayListView(Session&, int)> playListFiller = FillOffensePlayList;
  std::function<PlayListView(Session&)> playerListFiller = FillPlayerPlayList;
  // The commit of the picked line and the punt box (CommitPickedLine and ShowPuntBox).
  std::function<void()> commit;
  std::function<void()> buildPunt;
  // What the commit asks of others: the poor-call warning, the offensive send of the joining
  // computer, the plays (tests put stand-ins here).
  OffenseCommitSeams commitSeams;
  // The keyboard's commands for the other windows (box score, preferences, ...); empty: none.
  std::function<void(const KeyResult&)> keyCommand;
  // The seams as the window's commit uses them: the window's plays and its poor-call window.
  OffenseCommitSeams Seams();
  // Whether the field-goal button is enabled, for the keyboard's code 99.
  bool FieldGoalEnabled() const;
  // The field-goal button's box (the call area's owner sets it; empty: nothing).
  std::function<void()> buildFieldGoal;

  QFrame* playListBox() const { return playListBox_; }
  QListWidget* playList() const { return playList_; }
  QLabel* playLabel(int label) const { return offLabels_.at(static_cast<size_t>(label)); }
  QLabel* playerLabel(int slot) const { return playerLabels_.at(static_cast<size_t>(slot)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenPlayLabel(int label);
  void OpenPlayerLabel(int slot);
  void MakeControls();
  void MakeOptionControls(QWidget* parent);
  void MakePlayListBox();
  void MakeAudibleBox();
  void ApplyBox(const OffenseCallBoxView& view);
  void ApplyOpponent(const OpponentLists& lists);
  void ShowPlayList(const PlayListView& view);
  void PlaceAndShowPopup(int left, int top, double listShare);
  void ApplyEffects(const OptionEffects& effects);
  void SetLabelColours(int invertedPlayer);
  void ClickPlayList(bool doubleClick);
  // The network guard: true when this computer may change the call now.
  bool MayChangeCall();
  void OpponentChanged(const std::function<void()>& change);
  QCheckBox* Box(OptionBox box) const;

  GAMEFORM& form_;
  Session& session_;
  std::array<QLabel*, kPlayLabels> offLabels_{};
  std::array<QLabel*, kPlayerLabels + 1> playerLabels_{};
  QPushButton* fieldGoal_ = nullptr;
  QPushButton* punt_ = nullptr;
  QPushButton* computer_ = nullptr;
  QCheckBox* audible_ = nullptr;
  std::array<QCheckBox*, 7> optionBoxes_{};
  QPushButton* strong_ = nullptr;
  QComboBox* specialFormations_ = nullptr;
  std::array<QCheckBox*, 3> backWide_{};
  std::array<QCheckBox*, 3> endWide_{};
  QListWidget* backBlock_ = nullptr;
  QListWidget* endBlock_ = nullptr;
  QListWidget* optionList_ = nullptr;  // List2, off screen
  std::array<QComboBox*, 5> opponent_{};
  QFrame* playListBox_ = nullptr;
  QLabel* playListLabel_ = nullptr;
  QLabel* playListHeader_ = nullptr;
  QListWidget* playList_ = nullptr;
  QLabel* playHelp_ = nullptr;
  QLabel* playListBottom_ = nullptr;
  QLabel* expanded_ = nullptr;
  QFrame* photoPanel_ = nullptr;
  QLabel* photo_ = nullptr;
  QLabel* number_ = nullptr;
  QLabel* photoLines_ = nullptr;
  QLabel* audibleText_ = nullptr;
  std::vector<std::string> details_;
};

// Builds the offence box in the window's "OffenseFrame" and registers its entry points with the
// call area's frame switch (GAMEFORM::offenseBox()) and the activation's play options.
void FillOffenseFrame(GAMEFORM& form);

// The offence box of a window (nullptr before FillOffenseFrame).
OffenseBox* OffenseBoxOf(const GAMEFORM& form);

}  // namespace huddle
