#pragma once

// The game window's statistics and lineup tabs: "Line" (the two lineup grids with the unit rating
// sums above them), "Stats" (the six skill players' game lines of each side), "Box" (the team
// statistics box), "Play%" (filled by the play show's analysis panel, only sized here) and
// "Usage" (the usage grids), plus the scoreboard's yard lines and ball beside the side with it.

#include <QObject>
#include <array>
#include <functional>

class QLabel;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace huddle {

class ScoreboardPanel;
struct LineupTabView;
struct Session;

class LineupTab : public QObject {
  Q_OBJECT

 public:
  // Builds the "Line", "Stats" and "Box" pages before whatever `tabs` already holds ("Play%")
  // and "Usage" after it.
  LineupTab(Session& session, QTabWidget* tabs);

  // Fills every page from the game as it stands (nothing in quick play). Called by the screen
  // refresh, the activation, the screen-reset command, and after a formation or lineup change
  // (a substitution).
  void DisplayLineupTab();

  // Where the scoreboard's yard lines and ball are shown; none: left out.
  void SetScoreboard(ScoreboardPanel* scoreboard) { scoreboard_ = scoreboard; }
  // Prepares the field's markers; run first while the game is not under way yet.
  std::function<void()> setupPlayerMarkers;

  QTabWidget* tabs() const { return tabs_; }
  QTableWidget* LineupGrid(int side) const { return lineupGrids_.at(static_cast<size_t>(side)); }
  QTableWidget* UsageGrid(int side) const { return usageGrids_.at(static_cast<size_t>(side)); }

  // The LineupTab of a tab widget built by this class; nullptr when there is none.
  static LineupTab* Of(const QTabWidget* tabs);

 Q_SIGNALS:
  // A click on row 1..11 of LineupGrid(side 1 or 2); the header row and empty space give none.
  void lineupRowClicked(int side, int row);

 private:
  void Build();
  void Apply(const LineupTabView& view);

  Session& session_;
  QTabWidget* tabs_;
  ScoreboardPanel* scoreboard_ = nullptr;
  QWidget* linePage_ = nullptr;
  std::array<QTableWidget*, 3> lineupGrids_{};
  std::array<QTableWidget*, 3> usageGrids_{};
  // By side: TeamRunLabel, TeamPassLabel, TeamSackLabel, TeamOverallDefenseLabel.
  std::array<std::array<QLabel*, 4>, 3> unitLabels_{};
  std::array<QLabel*, 3> statsTeamLabels_{};
  std::array<QLabel*, 3> statsPictures_{};
  QLabel* gameStatsPicture_ = nullptr;
};

}  // namespace huddle
