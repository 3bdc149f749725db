#pragma once

namespace huddle {

struct Session;

// The program's game player for automatic play: the game prepared in the session (GameTeams,
// ScheduleGameIndex, both sides computer-coached) played from kickoff to its end without a window,
// the league game end included (PlayComputerGame with a seed drawn from the session's dice).
// Throws when the game did not reach its end.
void PlayScheduledGame(Session& session);

}  // namespace huddle
