#pragma once

#include <cstdint>
#include <string>

namespace huddle {

// The league rules the game situation routines read, with the rules record's names and values.
struct GameRules {
  int16_t RulesYear = 2006;
  uint8_t QuarterMinutes = 15;
  uint8_t HighSchoolRules = 0;
  uint8_t PlayOvertime = 1;
  uint8_t KickoffLine = 30;
  std::string LeagueKind = "P";       // "C" a college league
  std::string TenMinuteTicker = "N";  // "Y" when the score ticker runs
};

}  // namespace huddle
