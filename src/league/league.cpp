/*
 * Copies and moves League member by member; a copy duplicates the whole agent pool and phrase
 * library.
 */
#include "league/league.h"

namespace huddle {

League::League() = default;
League::~League() = default;
League::League(const League&) = default;
League::League(League&&) noexcept = default;
League& League::operator=(const League&) = default;
League& League::operator=(League&&) noexcept = default;

}  // namespace huddle
