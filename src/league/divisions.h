#pragma once
// The 192 team locations in 18 divisions and two conferences: divisions 1..6 hold 8 locations
// each, starting at 1, 17, 33, 9, 25 and 41; division d of 7..18 holds 12 starting at
// 49 + 12 (d - 7). "Conference 1" is divisions 1, 2, 3 and 7, "Conference 2" 4, 5, 6 and 8.

#include <array>

#include "league/league_list.h"

namespace huddle {

// The order in which standings list the divisions: the first conference, the second, then the rest.
inline constexpr std::array<int, kDivisions> kStandingsDivisionOrder = {1,  2,  3,  7,  4,  5,  6,  8,  9,
                                                                 10, 11, 12, 13, 14, 15, 16, 17, 18};

// The first location of division 1..18 and how many it holds (0 for other numbers).
int DivisionFirstLocation(int division);
int DivisionSize(int division);

// The division of a location 1..192; 0 for other numbers.
int DivisionOfLocation(int location);

// 1 or 2 for a location of the two conferences' divisions, 0 otherwise.
int ConferenceOfLocation(int location);

// The conference number the game-end standings compare: ConferenceOfLocation below location 73,
// 3 + (location - 48) / 12 from 73 on (computed per location, not per division block).
int GameEndConference(int location);

}  // namespace huddle
