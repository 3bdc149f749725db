#pragma once

// A scenario game starts in a situation the user types instead of at the opening kickoff: the
// scenario window's entries as data, their checks, the situation they give, and the random
// situation of "&Random" with a score to match the time gone.

#include <string>
#include <vector>

namespace huddle {

struct Session;
struct TeamSlots;

// The possession list's entries: 0 visitor with the ball, 1 home with the ball, 2 visitor kicking
// off, 3 home kicking off, 4 "Random".
inline constexpr int kRandomPossession = 4;

struct ScenarioEntries {
  int Possession = 0;
  std::string VisitorScore;
  std::string HomeScore;
  std::string Quarter;
  std::string Minutes;
  std::string Seconds;
  std::string Down = "1";
  std::string ToGo = "10";
  std::string ToGoal = "80";
};

// "<visiting city> with possession", "<home city> with possession", "... kicking off" twice, then
// "Random".
std::vector<std::string> PossessionEntries(const TeamSlots& slots);

// The entries' first fault, in the order quarter, time, down, to go, to goal: "Invalid Quarter!",
// "Invalid Time!", "Invalid Down!", "Invalid To Go Distance!", "Invalid To Goal Distance!"; empty
// when every entry is good.
std::string ScenarioFault(const Session& session, const ScenarioEntries& entries);

// Ok: when an entry is at fault its message is returned and nothing is stored. Otherwise the
// situation is stored (a "Random" possession becomes one of the four others by RollDice(4)); a
// whole game from the first kickoff asks "Change to league game?" and on Yes becomes a league game
// with both teams loaded again. Returns the fault, or empty.
std::string ApplyScenario(Session& session, ScenarioEntries& entries);

// "&Random": draws quarter, time, down, distance, field position and possession into the entries,
// the game clock, and a score of one scoring draw for every 90 seconds gone; then Ok.
std::string RandomScenario(Session& session, ScenarioEntries& entries);

}  // namespace huddle
