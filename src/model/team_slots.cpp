/*
 * Defines the special members of TeamSlots as defaulted, so a copy duplicates both teams' player
 * vectors, name strings included.
 */
#include "model/team_slots.h"

namespace huddle {

TeamSlots::TeamSlots() = default;
TeamSlots::~TeamSlots() = default;
TeamSlots::TeamSlots(const TeamSlots&) = default;
TeamSlots::TeamSlots(TeamSlots&&) noexcept = default;
TeamSlots& TeamSlots::operator=(const TeamSlots&) = default;
TeamSlots& TeamSlots::operator=(TeamSlots&&) noexcept = default;

}  // namespace huddle
