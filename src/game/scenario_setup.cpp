/*
 * Turns a scenario's typed entries into the session's game situation, or draws such entries at
 * random. ScenarioFault only reads; ApplyScenario runs it first and writes to the Game only when
 * it finds no fault. RandomScenario fills in the entries as text, works out a score from the time
 * gone and ends in ApplyScenario, so drawn and typed scenarios meet the same checks. Side 1 is the
 * visitor and side 2 the home team throughout.
 */
#include "game/scenario_setup.h"

#include <string>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/game_situation.h"
#include "game/computer_game.h"
#include "model/game.h"

namespace huddle {
namespace {

// A scenario's score is drawn as if one scoring chance came every 90 seconds of a 60-minute game.
constexpr int kGameSeconds = 3600;
constexpr int kSecondsPerScoringDraw = 90;
constexpr int32_t kTwoMinutes = 120;

int32_t QuarterSeconds(const Session& s) { return s.league.LeagueRules.QuarterMinutes * 60; }

// Minutes and seconds are added before the one rounding: 2 and 5 give 125 seconds.
int32_t EntryClock(const ScenarioEntries& e) {
  return RoundHalfEven(ReadTypedNumber(e.Minutes) * 60 + ReadTypedNumber(e.Seconds));
}

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

std::vector<std::string> PossessionEntries(const TeamSlots& slots) {
  const std::string visitor(Trim(slots.SlotTeams[1].City));
  const std::string home(Trim(slots.SlotTeams[2].City));
  return {visitor + " with possession", home + " with possession", visitor + " kicking off",
          home + " kicking off", "Random"};
}

std::string ScenarioFault(const Session& s, const ScenarioEntries& e) {
  if (!Within(ReadTypedWhole(e.Quarter), 1, 5)) return "Invalid Quarter!";
  const int32_t clock = EntryClock(e);
  // The clock counts down, so zero is refused and a full quarter is the most allowed: 1 to 900
  // seconds with 15-minute quarters.
  if (clock <= 0 || clock > QuarterSeconds(s)) return "Invalid Time!";
  if (!Within(ReadTypedWhole(e.Down), 1, 4)) return "Invalid Down!";
  if (!Within(ReadTypedWhole(e.ToGo), 1, 99)) return "Invalid To Go Distance!";
  if (!Within(ReadTypedWhole(e.ToGoal), 1, 99)) return "Invalid To Goal Distance!";
  return {};
}

std::string ApplyScenario(Session& s, ScenarioEntries& e) {
  // Every entry is checked before any is stored, so a refused scenario leaves the kickoff as the
  // game's start set it.
  std::string fault = ScenarioFault(s, e);
  if (!fault.empty()) return fault;
  Game& g = s.game;
  g.Quarter = ReadTypedWhole(e.Quarter);
  constexpr const char* kHeadings[] = {"", "1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter"};
  // Quarter 5 passes the checks but has no entry in kHeadings, so the range test also guards the
  // index.
  if (g.Quarter >= 2 && g.Quarter <= 4 && g.PlayLog.size() > 1) g.PlayLog[1].Description = kHeadings[g.Quarter];
  g.QuarterClock = EntryClock(e);
  g.Down = ReadTypedWhole(e.Down);
  g.YardsToGo = ReadTypedWhole(e.ToGo);
  g.YardsToGoal = ReadTypedWhole(e.ToGoal);
  // The distance cannot reach past the goal line: 10 to go with 4 yards to the goal becomes 4 to
  // go.
  if (g.YardsToGoal < g.YardsToGo) g.YardsToGo = g.YardsToGoal;

  // A value outside the list is drawn like Random. The result, 0 to 3, is written back to the
  // entries, so the caller can see which possession was chosen.
  if (e.Possession == kRandomPossession || e.Possession < 0 || e.Possession > kRandomPossession)
    e.Possession = RollDice(s, 4) - 1;
  switch (e.Possession) {
    case 0:
      g.OffenseSide = 1;
      g.PlayPhase = "OFFENSE";
      break;
    case 1:
      g.OffenseSide = 2;
      g.PlayPhase = "OFFENSE";
      break;
    case 2:  // the visitor kicks off: the home side receives
      g.OffenseSide = 2;
      g.PlayPhase = "KICKOFF";
      break;
    // After the draw above only 3 gets here: the home side kicks off and the visitor receives.
    default:
      g.OffenseSide = 1;
      g.PlayPhase = "KICKOFF";
      break;
  }
  g.DefenseSide = 3 - g.OffenseSide;
  g.Score[1] = ReadTypedWhole(e.VisitorScore);
  g.Score[2] = ReadTypedWhole(e.HomeScore);
  // A start inside the last two minutes marks that quarter's warning as given; a clock of exactly
  // 120 does not.
  if (g.QuarterClock < kTwoMinutes && g.Quarter >= 1 && g.Quarter <= 4)
    g.TwoMinuteWarningGiven[static_cast<size_t>(g.Quarter)] = "Y";

  if (g.Quarter == 1 && g.QuarterClock == QuarterSeconds(s)) {
    const bool toLeague = s.messages->AskYesNo(
        "You have selected a full game...would you like to change to a 'League' game?", "Change to league game?",
        false);
    if (toLeague) {
      g.GameType = "L";
      g.ScenarioGame = "N";
      LoadGameTeams(s, g.GameTeams[1], g.GameTeams[2]);
    }
  }
  return {};
}

std::string RandomScenario(Session& s, ScenarioEntries& e) {
  Game& g = s.game;
  const int32_t quarter = RollDice(s, 4);
  const int32_t minutes = RollDice(s, 15);
  const int32_t seconds = RollDice(s, 60) - 1;
  e.Quarter = std::to_string(quarter);
  e.Minutes = std::to_string(minutes);
  // Minute 15 drops the drawn seconds, since 15:30 would be 930 seconds, more than the 900 of a
  // 15-minute quarter.
  e.Seconds = minutes == 15 ? std::string() : std::to_string(seconds);
  e.Down = std::to_string(RollDice(s, 4));

  const int32_t r = RollDice(s, 10);
  int32_t toGo = 10;
  // Six rolls in ten keep 10 yards, three draw 1 to 10 and one draws 1 to 30.
  if (r <= 3) {
    toGo = RollDice(s, 10);
  } else if (r == 4) {
    toGo = RollDice(s, 30);
  }
  e.ToGo = std::to_string(toGo);
  int32_t toGoal = RollDice(s, 99);
  // Four times in five the first draw is replaced by one of 21 to 80 yards.
  if (RollDice(s, 5) < 5) toGoal = RollDice(s, 60) + 20;
  e.ToGoal = std::to_string(toGoal);
  e.Possession = RollDice(s, 4) - 1;

  g.Quarter = quarter;
  g.QuarterClock = EntryClock(e);
  g.GameClock = g.QuarterClock + (4 - g.Quarter) * QuarterSeconds(s);
  BySide<int32_t> score{};
  // With 15-minute quarters, 8:00 left in quarter 3 makes GameClock 480 + 900 = 1380. That leaves
  // 2220 seconds gone, and 2220 / 90 = 24.67 rounds to 25 draws.
  const int32_t draws = RoundHalfEven(static_cast<double>(kGameSeconds - g.GameClock) / kSecondsPerScoringDraw);
  for (int32_t i = 0; i < draws; ++i) {
    const auto side = static_cast<size_t>(RollDice(s, 2));
    const int32_t d = RollDice(s, 100);
    // Of 100 rolls, 12 give 7 points (6 once in 30), 6 give 3, and one gives 2 but only once in
    // ten.
    if (d <= 12) {
      score[side] += 7;
      if (RollDice(s, 30) == 1) score[side] -= 1;
    } else if (d <= 18) {
      score[side] += 3;
    } else if (d == 19) {
      if (RollDice(s, 10) == 1) score[side] += 2;
    }
  }
  e.VisitorScore = std::to_string(score[1]);
  e.HomeScore = std::to_string(score[2]);
  return ApplyScenario(s, e);
}

}  // namespace huddle
