#pragma once

// The computer coach's call for this computer's side of a network game, entered where a user's
// call goes in: on the host through its call box's processing (which runs the play when it is the
// last call awaited), on the joining computer through its senders to the host. Special-teams
// calls are the coach's kicking choices; the return, the field-goal block and the try are the
// box's first line.

#include "game/between_play.h"

namespace huddle {

class NetGame;
struct Session;

void EnterHostCoachCall(Session& host, const PlayEngine& engine);
void SendClientCoachCall(Session& client, NetGame& game);

}  // namespace huddle
