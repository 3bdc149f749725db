#include "engine/play_stats.h"

#include "common/session.h"

namespace huddle {

void UpdatePlayStats(Session& /*session*/) {}

}  // namespace huddle
