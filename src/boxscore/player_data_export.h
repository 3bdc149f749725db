#pragma once

// The league's player data as a comma-separated text file: identity, ratings and one season of
// statistics of the players of one team or of the whole league, one line each.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/league_list.h"
#include "model/team_slots.h"

namespace huddle {

struct Session;

// The whole league, as the team choice of the export.
inline constexpr int kCompleteLeague = 999;

// The header line: the twelve column texts one after the other (no line end).
std::string PlayerDataHeader();

// A number in print form: a blank (or "-") before the digits and a blank after them.
std::string PrintForm(int64_t value);
// A rating that shows "10+" above 10, else its digits.
std::string RatingText(int value);
// A text value as it stands, or in double quotes (inner quotes doubled) when it holds a comma, a
// double quote or a line break, so that it stays one column of one line. A text starting with "=",
// "+", "-" or "@" gets a leading apostrophe, so that a spreadsheet shows it instead of running it
// as a formula. Numbers never go through here: a loss of "-3" stays a number.
std::string CsvText(std::string_view text);

// The 87 values of roster place `p` of slot `slot`, joined by commas (no line end): statistics set
// `statSet` (1 real, 2 replay) and the season breakdown of set 2.
std::string PlayerDataLine(const TeamSlots& slots, int slot, size_t p, int statSet, const std::string& city);

// The locations with a city, ascending by city name (character codes).
std::vector<int> PlayerDataTeams(const CityNameList& cities);

// Writes "<name>.txt" into the league folder: the header and a line per player on team `team`
// (a location, or kCompleteLeague for every location in order), lines ending in CR LF. Shows
// "You must select a team or complete league to export!" for team 0, "You must enter a file
// name!" for a typed name that is not a plain file name, else "Export complete! File is located in
// <league folder>". True when written.
bool ExportPlayerData(Session& session, int team, const std::string& typedName, int statSet);

}  // namespace huddle
