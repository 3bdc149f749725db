#pragma once

// The developer's starter list: for every team of the active league its backs, tight ends,
// linemen and defenders with their games started and games played, to check the starts that the
// statistics conversion stores. Each team is a print job of its own (season/ui prints them).

#include <vector>

#include "common/session.h"
#include "season/report_print.h"

namespace huddle {

// The printed lines of the team in `slot`: its city and a blank line, then the groups in order,
// each player as name, position, games started and (at column 32) games.
std::vector<PrintedLine> StarterListOfTeam(const TeamSlots& slots, int slot);

// One document per team with a city, in location order (each loaded into slot 1).
std::vector<std::vector<PrintedLine>> StarterListDocuments(Session& session);

}  // namespace huddle
