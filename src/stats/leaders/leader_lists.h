#pragma once
// The ranked lines of the league leaders: each category's main list and the short lists of its
// secondary figures, built from loaded leader tables. Building a list sorts the category's index
// list in place; the next list of the category starts from that order.

#include <string>
#include <vector>

#include "stats/leaders/leader_tables.h"

namespace huddle {

struct LeaderMainList {
  std::string Keyword;  // "RUSHING" ...
  std::string Title;
  std::string Header;
  std::vector<std::string> Lines;  // in rank order
  // The titles of the category's secondary figures; a title's position is its figure index.
  std::vector<std::string> FigureTitles;
};

// Sorts the category's list by its main key and writes its lines. A negative longest run or
// reception is set to 0 in the entry's line.
LeaderMainList BuildMainList(LeaderTables& tables, LeaderCategory category);

// The titles of the category's secondary figures.
std::vector<std::string> SecondaryTitles(LeaderCategory category);

// Sorts the category's list by figure `figure` (0-based) and returns the listed lines; an index
// the category has no figure for gives none. Sorting the fumbles list by fumble recoveries cuts a
// list of 1000 entries or more to its first 999 until the next load.
std::vector<std::string> SecondaryLines(LeaderTables& tables, LeaderCategory category, int figure);

}  // namespace huddle
