#pragma once

namespace huddle {

// The two teams in memory: slot 1 (visitor, or the only team outside a game) and slot 2 (home).
struct TeamSlots {};

}  // namespace huddle
