#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/dice.h"

namespace huddle {

struct Game;
class GameHooks;

// The engine's one draw of a whole number: 1..n with equal chances, Int(Rnd * n + 1); 1 for n
// below 1. Every chance of a game draws from the session's dice through here or through Uniform.
inline int32_t RollDice(Dice& dice, int32_t n) {
  return dice.RollDice(n);
}

// Draws the toss winner and sets the default order of possession: the winner receives the opening
// kickoff and chooses in the first half, the loser chooses in the second. The dice are not
// reseeded here; a game is seeded once, when it starts.
void TossCoin(Game& game, Dice& dice);
// The same order of possession for a toss already drawn: `winner` (1 or 2) receives.
void SetTossWinner(Game& game, int32_t winner);

// Announces the toss: a human winner chooses in the coin-toss window (a hosting computer first
// tells the joining one); a computer winner against a human announces that it will receive.
void ShowCoinTossResult(Game& game, GameHooks& hooks, std::string_view visitorCity,
                        std::string_view homeCity);

// The 72-character message that tells a joining computer the toss: the type padded to 20, the
// winner's and the first-half chooser's side digits, the coin-toss caption padded to 50.
std::string CoinTossMessage(const Game& game);

}  // namespace huddle
