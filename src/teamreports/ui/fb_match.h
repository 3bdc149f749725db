#pragma once

#include <QDialog>
#include <QString>

#include "teamreports/matchup_analysis.h"

class QLabel;
class QListWidget;
class QShowEvent;
class QTableWidget;

namespace huddle {

struct Session;

// The in-game match-up analysis: one offensive formation of the side on offence against one
// defensive formation of the opponent, starting from the pair on the field.
class FBMATCH : public QDialog {
  Q_OBJECT

 public:
  explicit FBMATCH(Session& session, QWidget* parent = nullptr);

  // The play clock's text as the game window shows it when the window opens; empty while the
  // clock is off ("N/A").
  void SetOpeningPlayClock(const QString& text) { openingClock_ = text; }
  // Refills the three grids for the pair of formations in force.
  void DisplayData();
  const MatchupState& state() const { return state_; }

 public Q_SLOTS:
  // The game window's play-clock timer, each second while the window is open: mirrors the clock's
  // text and hides the window once 10 or fewer seconds remain.
  void ShowPlayClock(const QString& text, int secondsLeft);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();

  Session& session_;
  MatchupState state_;
  QString openingClock_;
  bool filling_ = false;
  QLabel* city_ = nullptr;
  QLabel* clock_ = nullptr;
  QListWidget* offenseList_ = nullptr;
  QListWidget* defenseList_ = nullptr;
  QTableWidget* coverGrid_ = nullptr;
  QTableWidget* zoneGrid_ = nullptr;
  QTableWidget* runGrid_ = nullptr;
};

// The game window's "Match-Ups" command: shows the match-up window (kept as a child of `owner`
// between openings) modally. `playClock` is the clock's text, empty while the clock is off.
void OpenMatchupAnalysis(Session& session, QWidget* owner = nullptr, const QString& playClock = {});

// The match-up window kept by `owner`, if any: the game window's timer feeds its clock slot.
FBMATCH* MatchupWindow(QWidget* owner);

}  // namespace huddle
