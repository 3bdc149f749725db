#pragma once

// The computer scheduler: a fixed round-robin inside each division, random games between teams of
// different divisions until every team has its games, a home-and-away balancing and a random
// shuffle of the weeks. The result replaces the schedule in memory; nothing is written.

#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "league/league.h"

namespace huddle {

struct ScheduleSettings {
  int games = 16;        // G, games per team (above 20 reads as 20)
  int weeks = 17;        // W, weeks of the season (above 25 reads as 25)
  int divisionOpp = 2;   // D, 0 no divisional games, 1 one round, 2 or more two rounds
};

// A text box of the scheduler read as a number: its leading digits, 0 when it has none.
int ScheduleBoxValue(const std::string& text);

struct ScheduleResult {
  bool generated = false;  // false: refused before any try (message says why)
  bool complete = false;
  int tries = 0;
  std::string message;     // shown with the title kScheduleCompleteTitle
};

inline constexpr const char* kScheduleCompleteTitle = "Complete Schedule";

// Generates the schedule with the session's dice (the caller seeds it). The weeks must hold the
// divisional rounds: fewer weeks are refused, since those games would fall outside the season.
ScheduleResult Schedule2002(League& league, Dice& dice, const ScheduleSettings& settings, int& scheduleGameIndex);

// The round-robin of a division of n teams (positions 1..n), as (week, home position, visitor
// position) in the order they are added; empty for n of 1 or above 8 or for D 0. A division of 7
// plays the table of 8 without position 8.
struct DivisionalGame {
  int week;
  int home;
  int visitor;
};
std::vector<DivisionalGame> DivisionalTable(int n, int divisionOpp);

// The weeks the divisional tables use for the league's divisions (0 when none are played).
int DivisionalWeeks(const League& league, int divisionOpp);

}  // namespace huddle
