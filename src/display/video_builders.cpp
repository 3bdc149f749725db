/*
 * Binds the path builders of runs, passes and fumble returns to one session, so that the animation
 * can call them with just a play and dice.
 */
#include "display/video_builders.h"

#include "common/session.h"
#include "display/video_paths.h"

namespace huddle {

VideoBuilders PlayVideoBuilders(Session& session) {
  using Builder = void (*)(const VideoPathContext&, VideoPlay&, Dice&);
  // The closures hold a reference to the session, which must outlive them; the path context is put
  // together at the moment of each call.
  const auto over = [&session](Builder build) {
    return [&session, build](VideoPlay& play, Dice& dice) {
      build(VideoPathContext{session.game, session.slots, session.tables}, play, dice);
    };
  };
  VideoBuilders b;
  b.Run = over(BuildRunVideo);
  b.Pass = over(BuildPassVideo);
  b.DefenseReturn = over(BuildDefenseReturnVideo);
  b.OffenseReturn = over(BuildOffenseReturnVideo);
  return b;
}

VideoContext PlayVideoContext(Session& session) {
  return {session.game, session.setup.ProgramSetup, session.slots.lineups,
          session.league.LeagueRules.KickoffLine, PlayVideoBuilders(session)};
}

}  // namespace huddle
