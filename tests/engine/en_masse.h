#pragma once

#include "common/session.h"

namespace huddle::test {

// An exhibition played en masse at instant speed: nobody reads its play log or its lines.
inline void PlayEnMasse(Session& s) {
  s.game.GameType = "E";
  s.game.QuickPlayMode = "Y";
  s.MassAutoplayRunning = "Y";
}

}  // namespace huddle::test
