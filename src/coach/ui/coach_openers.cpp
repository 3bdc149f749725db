/*
 * Registers two callbacks that look up the roster window when they run, not when they are
 * registered, and open a modal dialog for its slot. They hold the session by reference, so it must
 * outlive them.
 */
#include "coach/ui/coach_openers.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QTableView>
#include <memory>
#include <vector>

#include "coach/ui/depth_chart_window.h"
#include "coach/ui/game_plan_window.h"
#include "common/session.h"

namespace huddle {

void AddCoachOpeners(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster) {
  // The callback shares ownership of this holder, so it survives the return from here. QPointer
  // turns null when the owner deletes the dialog, and the next call then builds a new one.
  auto plans = std::make_shared<QPointer<FBCoach2007>>();
  openers["ComputerCoach2007"] = [&session, roster, plans] {
    RosterWindow* owner = roster();
    if (owner == nullptr) return;
    if (plans->isNull()) *plans = new FBCoach2007(session, owner->slot(), owner);
    (*plans)->exec();
  };
  openers["DEPTHCHARTS"] = [&session, roster] {
    RosterWindow* owner = roster();
    if (owner == nullptr) return;
    // The roster grid's rows, column 0 holding each row's roster index.
    std::vector<int> players;
    const QAbstractItemModel* model = owner->grid()->model();
    for (int row = 0; row < model->rowCount(); ++row) players.push_back(model->index(row, 0).data().toInt());
    // Built anew at each call, so the list follows the grid's present rows.
    FBCoachDepthChart window(session, owner->slot(), players, owner);
    window.exec();
  };
}

}  // namespace huddle
