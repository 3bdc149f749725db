/*
 * Binds a session's parts into the context the coach's calls take, and works out the receivers'
 * figures when RealReceiversOf finds no kept row.
 */
#include "coach/coach_context.h"

#include "common/session.h"

namespace huddle {

CoachContext SessionCoachContext(Session& s) {
  return {s.game, s.slots, s.tables, s.league, s.coachSituation, *s.dice, *s.hooks, AutofillState{}, 0};
}

const RealReceiversMemo::Figures& coach::KeepRealReceivers(const CoachContext& c, int side, int formation,
                                                           uint64_t players) {
  const auto at = static_cast<size_t>(side);
  const FormationSlots& lineup = c.slots.lineups.OffenseLineup[at][static_cast<size_t>(formation)];
  // In run 0 the row is only scratch space: Find refuses that run, so the next call computes
  // again.
  RealReceiversMemo::Row& row = c.situation.realReceivers.Keep(at, static_cast<size_t>(formation), c.quietRun);
  row.players = players;
  // The memo's rows start unwritten, so the unused slot 0 is given a value too.
  row.figures[0] = RealReceiving{};
  for (size_t s = 1; s <= 5; ++s) row.figures[s] = RealReceivingOf(c.slots.SlotStats[kRealStats][at][lineup[s]]);
  return row.figures;
}

}  // namespace huddle
