/*
 * Gives the tallies' special members their one compiled body; all are defaulted, so a copy or move
 * takes QuietRunHooks and QuietRunCodes as plain pointers.
 */
#include "engine/engine_tallies.h"

namespace huddle {

EngineTallies::EngineTallies() = default;
EngineTallies::~EngineTallies() = default;
EngineTallies::EngineTallies(const EngineTallies&) = default;
EngineTallies::EngineTallies(EngineTallies&&) noexcept = default;
EngineTallies& EngineTallies::operator=(const EngineTallies&) = default;
EngineTallies& EngineTallies::operator=(EngineTallies&&) noexcept = default;

}  // namespace huddle
