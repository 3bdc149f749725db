#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/ticker_entry.h"

namespace huddle {

struct Game;
class Dice;
class GameHooks;

// Records this game's score at about ten and five minutes left in the quarter and in its last 30
// seconds (league games only). `week` is the schedule week of the game being played.
void WriteTickerEntry(Game& game, Dice& dice, const std::filesystem::path& leagueFolder, int32_t week,
                      std::string_view visitorCity, std::string_view homeCity);

// Shows, one after another, the other games of the same week at the same point of their game, and
// returns what was shown.
std::vector<TickerView> LoadTicker(Game& game, GameHooks& hooks, const std::filesystem::path& leagueFolder,
                                   int32_t week);

}  // namespace huddle
