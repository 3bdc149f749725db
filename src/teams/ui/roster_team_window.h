#pragma once

#include <QString>

#include "common/session.h"
#include "teams/ui/roster_window.h"

namespace huddle {

// Shows the roster window's team window of type W (made once as a child of the roster window,
// then kept between openings) modally for the roster's team: the session's TeamSlot becomes the
// roster's slot and `setTeam` gets the team's location first. Nothing without a roster window.
template <class W>
void ShowRosterTeamWindow(Session& session, RosterWindow* roster, void (W::*setTeam)(int)) {
  if (roster == nullptr) return;
  auto* window = roster->findChild<W*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new W(session, roster);
  session.game.TeamSlot = roster->slot();
  (window->*setTeam)(session.game.GameTeams[static_cast<size_t>(roster->slot())]);
  window->exec();
}

}  // namespace huddle
