#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "league/rules_record.h"
#include "model/game.h"

namespace huddle {

class Dice;
class GameHooks;

// What the end-of-period check needs to know of a side's team. The check runs after every play:
// the context only looks at the session's texts, it copies none.
struct PeriodSide {
  std::string_view City;
  int32_t Won = 0;  // the league record before this game
  int32_t Lost = 0;
  int32_t Tied = 0;
};

struct PeriodContext {
  BySide<PeriodSide> Teams;
  const std::filesystem::path* LeagueFolder = nullptr;  // where the score ticker lives (none: here)
  int32_t Week = 0;                                     // schedule week of the game being played
};

// Time taken off the offence's possession when the two-minute warning puts the clock back; the
// caller books it in the offence's game counters.
struct PeriodEndResult {
  int32_t PossessionSide = 0;
  double PossessionSecondsChange = 0;
};

// After the clock of a play late in a period or in overtime: the two-minute warning, the ends of
// quarters, the half and regulation, overtime, the end of the game, period lines in the play log
// and the score ticker.
PeriodEndResult CheckPeriodEnd(Game& game, Dice& dice, GameHooks& hooks, const RulesRecord& rules,
                               const PeriodContext& context);

// "Game Over: Chicago 5-3, Dallas 4-5": each side's record counting this game.
std::string GameOverHighlight(const Game& game, const BySide<PeriodSide>& teams);

// The 72-character message that has a joining computer show its second-half window.
std::string SecondHalfMessageText(int32_t chooser);

// The quarter and clock stamp put in front of a scoring-summary line: "4  2:05  ".
std::string ClockStamp(int32_t quarter, int32_t quarterClock);
// True when `line` begins with a stamp of that shape, in whatever period.
bool CarriesClockStamp(std::string_view line);

}  // namespace huddle
