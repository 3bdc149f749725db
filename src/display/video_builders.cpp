#include "display/video_builders.h"

#include "common/session.h"

namespace huddle {

VideoBuilders PlayVideoBuilders(Session&) {
  // The run, pass and return paths are not built yet: those plays animate only their drift,
  // snap, ball and closing sound.
  return {};
}

VideoContext PlayVideoContext(Session& session) {
  return {session.game, session.setup.ProgramSetup, session.slots.lineups,
          session.league.LeagueRules.KickoffLine, PlayVideoBuilders(session)};
}

}  // namespace huddle
