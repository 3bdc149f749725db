#pragma once

// The statistics step of a scrimmage play: game lines of the players involved, team game totals,
// quarter scores, breakdown lines, usage levels, the play-log texts and the film entry's score.

namespace huddle {

struct Session;

void UpdatePlayStats(Session& session);

}  // namespace huddle
