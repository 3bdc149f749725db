/*
 * Registers an opener that creates the default ratings window on first use and then shows the same
 * one again.
 */
#include "league/ui/league_openers.h"

#include <QPointer>
#include <memory>

#include "common/session.h"
#include "league/ui/default_ratings_window.h"

namespace huddle {

void AddLeagueOpeners(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster) {
  // Shared by copies of the opener, and the QPointer turns null when the owning roster window
  // deletes its child, so the next call builds a new one.
  auto ratings = std::make_shared<QPointer<FBRATINGSFORM>>();
  openers["DEFAULTRATINGS"] = [&session, roster, ratings] {
    RosterWindow* owner = roster();
    if (owner == nullptr) return;
    const int team = session.game.GameTeams[static_cast<size_t>(owner->slot())];
    if (ratings->isNull()) *ratings = new FBRATINGSFORM(session, owner->slot(), team, owner);
    (*ratings)->SetCurrentTeam(team);
    (*ratings)->exec();
  };
}

}  // namespace huddle
