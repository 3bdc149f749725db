#include "coach/coach_context.h"

#include "common/session.h"

namespace huddle {

CoachContext SessionCoachContext(Session& s) {
  return {s.game, s.slots, s.tables, s.league, s.coachSituation, *s.dice, *s.hooks, AutofillState{}, 0};
}

}  // namespace huddle
