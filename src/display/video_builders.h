#pragma once

// Which builder makes the paths of each kind of scrimmage play for the animation.

#include "display/video_driver.h"

namespace huddle {

struct Session;

// The builders of runs, passes and fumble returns over the session's game and lineups.
VideoBuilders PlayVideoBuilders(Session& session);

// The animation's context for the session's play just resolved.
VideoContext PlayVideoContext(Session& session);

}  // namespace huddle
