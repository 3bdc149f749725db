/*
 * Records the toss as the opening order of possession and announces it to the players. Sides are
 * numbered 1 and 2, so 3 minus one side gives the other. The winner must be set before the
 * announcement, which reads TossWinner to choose between the toss window, the network message and
 * a plain text message.
 */
#include "engine/coin_toss.h"

#include <fmt/core.h>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle {

void TossCoin(Game& g, Dice& dice) { SetTossWinner(g, RollDice(dice, 2)); }

void SetTossWinner(Game& g, int32_t winner) {
  g.TossWinner = winner;
  g.TeamSlot = g.TossWinner;
  g.TossLoser = 3 - g.TossWinner;
  g.SecondHalfChooser = g.TossLoser;
  g.OffenseSide = g.TossWinner;
  g.DefenseSide = g.TossLoser;
  g.OpeningReceiver = g.TossWinner;
  g.OpeningKicker = g.TossLoser;
  g.FirstHalfChooser = g.TossWinner;
}

// Each side number fills one character, so the caption starts at offset 22.
std::string CoinTossMessage(const Game& g) {
  return FixedText("COINTOSSFORM", 20) + fmt::format("{}{}", g.TossWinner % 10, g.FirstHalfChooser % 10) +
         FixedText(g.CoinTossCaption, 50);
}

void ShowCoinTossResult(Game& g, GameHooks& hooks, std::string_view visitorCity, std::string_view homeCity) {
  g.TeamSlot = g.TossWinner;
  g.FirstHalfChooser = g.TossWinner;
  // Any other value would index SideController with a number that is no side.
  if (g.TossWinner < 1 || g.TossWinner > 2) return;
  const ShortText& winner = g.SideController[g.TossWinner];
  const ShortText& loser = g.SideController[3 - g.TossWinner];
  if (winner == "H") {
    if (g.NetHost == "Y") {
      // Set before the send, because CoinTossMessage copies the caption into the message.
      g.CoinTossCaption = fmt::format("{} @ {}", RTrim(visitorCity), RTrim(homeCity));
      hooks.SendNetMessage(CoinTossMessage(g));
    }
    hooks.ShowCoinToss(g);
  } else if (winner == "C" && loser == "H") {
    // The computer always takes the ball, which is what the toss already set.
    std::string_view city = g.TossWinner == 1 ? visitorCity : homeCity;
    g.MessageText = fmt::format("{} has won the toss and will receive.", RTrim(city));
    hooks.ShowGameMessage(g.MessageText);
  }
}

}  // namespace huddle
