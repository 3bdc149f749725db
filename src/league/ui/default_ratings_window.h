#pragma once

#include <QDialog>
#include <array>

#include "league/default_ratings.h"

class QCheckBox;
class QLineEdit;

namespace huddle {

struct Session;

// "Calculate Default Ratings": rebuilds the chosen groups of ratings of the team in a slot from
// the players' real-life lines, the base lineups and the averages typed in the ten boxes, and
// leaves the league averages in "LEAGUE.DAT". The team changes in memory only. Hidden, not
// discarded: the team and opponent boxes keep what was typed for the next showing.
class FBRATINGSFORM : public QDialog {
  Q_OBJECT

 public:
  FBRATINGSFORM(Session& session, int slot, int currentTeam, QWidget* parent = nullptr);

  // The team the groups rate (the window is kept while the roster window changes teams).
  void SetCurrentTeam(int currentTeam) { currentTeam_ = currentTeam; }
  // The steps of "&Calculate Ratings".
  void Execute();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  DefaultRatingsData Data() const;

  Session& session_;
  int slot_;
  int currentTeam_;
  std::array<QLineEdit*, 10> boxes_{};
  std::array<QCheckBox*, kRatingGroups> groups_{};
};

}  // namespace huddle
