#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "teamreports/scouting_report.h"

class QListWidget;
class QShowEvent;
class QTabWidget;
class QTableWidget;

namespace huddle {

struct Session;
class RosterWindow;

// The scouting report of the team in the session's TeamSlot: its play-calling tendencies on
// offence and defence under four filters per side, with View/Print through the report output.
// The filters keep their selections between showings.
class FBScout : public QDialog {
  Q_OBJECT

 public:
  explicit FBScout(Session& session, QWidget* parent = nullptr);

  // Refill the grid of a side from the logs of slot TeamSlot under that tab's filters.
  void DisplayScoutOffense();
  void DisplayScoutDefense();
  // Sends the grid in front to the report output.
  void ViewPrint();

  QTabWidget* tabs() const { return tabs_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // One tab's four filter lists and grid.
  struct Side {
    QListWidget* down = nullptr;
    QListWidget* toGo = nullptr;
    QListWidget* zone = nullptr;
    QListWidget* formation = nullptr;
    QTableWidget* grid = nullptr;
  };
  QWidget* BuildSide(Side& side, bool offense);
  static ScoutFilters Filters(const Side& side);
  void Show(const Side& side, const std::vector<ScoutRow>& rows);
  int Slot() const;

  Session& session_;
  Side offense_, defense_;
  QTabWidget* tabs_ = nullptr;
  bool listsReady_ = false;
  std::vector<ScoutRow> offenseRows_, defenseRows_;
};

// Shows the scouting report of team slot `slot` (1 or 2) modally; the window is kept as a child
// of `owner` between openings. Sets the session's TeamSlot to `slot`.
void OpenScoutReport(Session& session, int slot, QWidget* owner = nullptr);

}  // namespace huddle

namespace huddle {

// The roster window's "S&cout" item: the scouting report of the roster's team slot, over the
// roster window that `roster` names.
void AddScoutOpener(std::map<std::string, std::function<void()>>& openers, Session& session,
                    std::function<RosterWindow*()> roster);

}  // namespace huddle
