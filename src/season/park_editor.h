#pragma once

// The stadium editor's view of the stadium list (League::Parks, 1..ParkCount): the order of its
// list, what its controls can show, and a new stadium.

#include <string>
#include <vector>

#include "league/league.h"

namespace huddle {

inline constexpr const char* kParkListFullText = "The stadium list is full!";

// The stadium shown at each list position: position 0 is the neutral park (stadium 1), the
// following positions every other stadium by name (25 characters as stored, plain comparison;
// each position takes the smallest name of those after it, in turn). The neutral park is listed
// once.
std::vector<int> ParkOrder(const League& league);

// A list entry: the name and the city, each without trailing blanks, joined by a blank.
std::string ParkListEntry(const ParkRecord& park);

// A stored byte as a control of range lo..hi shows it: at the nearest end when outside.
int ShownParkValue(int stored, int lo, int hi);

// Adds stadium ParkCount + 1 with the defaults of a new stadium ("Noname" in "Anycity", grass,
// temperatures 82 67 55 45 30 25 from August, wind, precipitation and advantage 3) and returns its
// number; 0 when the list already holds 3000 stadiums.
int AddNewStadium(League& league);

}  // namespace huddle
