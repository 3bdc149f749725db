/*
 * Checks the bounded die roll, the coin toss built on it, and who is told the result and how.
 * Frequencies are measured with RandomDice on fixed seeds, while the exact assignments of a toss
 * are checked with one scripted roll. The announcement tests start from a toss already decided and
 * read back what the recording hooks caught.
 */
#include "engine/coin_toss.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/dice.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "recording_hooks.h"

namespace huddle {
namespace {

TEST(RollDice, StaysInRangeAndPassesChiSquare) {
  RandomDice dice(20240601);
  constexpr int kSides = 6;
  constexpr int kDraws = 60000;
  // Indexed by the face itself, so slots 0 and 7 exist beside 1 to 6 and must stay empty.
  std::array<int, kSides + 2> seen{};
  for (int i = 0; i < kDraws; ++i) {
    int32_t v = RollDice(dice, kSides);
    // These asserts leave the test before a bad value can be used as an index into seen.
    ASSERT_GE(v, 1);
    ASSERT_LE(v, kSides);
    ++seen[v];
  }
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[kSides + 1], 0);
  double expected = static_cast<double>(kDraws) / kSides;
  double chiSquare = 0;
  // Each face is expected 10000 times; one seen 10100 times adds 100 * 100 / 10000 = 1 to the sum.
  for (int v = 1; v <= kSides; ++v) chiSquare += (seen[v] - expected) * (seen[v] - expected) / expected;
  EXPECT_LT(chiSquare, 20.52);  // 5 degrees of freedom, p = 0.001
}

TEST(RollDice, OneAndZeroGiveOne) {
  RandomDice dice(3);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(RollDice(dice, 1), 1);
    EXPECT_EQ(RollDice(dice, 0), 1);
  }
}

TEST(TossCoin, WinnerReceivesAndLoserChoosesTheSecondHalf) {
  ScriptedDice dice;
  // A 2 on a two-sided die makes side 2 the winner.
  dice.PushRoll(2, 2);
  Game g;
  TossCoin(g, dice);
  EXPECT_EQ(g.TossWinner, 2);
  EXPECT_EQ(g.TossLoser, 1);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.OpeningReceiver, 2);
  EXPECT_EQ(g.OpeningKicker, 1);
  EXPECT_EQ(g.FirstHalfChooser, 2);
  EXPECT_EQ(g.SecondHalfChooser, 1);
  EXPECT_EQ(g.TeamSlot, 2);
  EXPECT_EQ(dice.Reseeds(), 0);  // a game is seeded once, at its start
}

TEST(TossCoin, EachSideWinsAboutHalfTheTime) {
  RandomDice dice(77);
  int visitorWins = 0;
  Game g;  // every toss sets all the toss variables afresh
  for (int i = 0; i < 10000; ++i) {
    TossCoin(g, dice);
    if (g.TossWinner == 1) ++visitorWins;
  }
  // The standard deviation of 10000 even tosses is 50, so the margin is four of them.
  EXPECT_NEAR(visitorWins, 5000, 200);
}

struct AnnounceCase {
  const char* winner;
  const char* loser;
  bool netHost;
  bool windowShown;
  std::string message;
  std::string sent;
};

TEST(ShowCoinTossResult, WhoIsToldWhat) {
  // The layout is a name padded to 20, the winner's digit, the first-half chooser's digit, and a
  // caption padded to 50.
  const std::string form = "COINTOSSFORM        22Chicago @ Dallas" + std::string(34, ' ');
  for (const AnnounceCase& c : std::vector<AnnounceCase>{
           {"C", "H", false, false, "Dallas has won the toss and will receive.", ""},
           {"C", "C", false, false, "", ""},
           {"H", "C", false, true, "", ""},
           {"H", "H", true, true, "", form},
       }) {
    Game g;
    g.TossWinner = 2;
    g.SideController[2] = c.winner;
    g.SideController[1] = c.loser;
    g.NetHost = c.netHost ? "Y" : "N";
    test::RecordingHooks hooks;
    // The names arrive padded to 15 characters, yet the message and the caption must hold them
    // trimmed.
    ShowCoinTossResult(g, hooks, "Chicago        ", "Dallas         ");
    EXPECT_EQ(hooks.coinTossShown, c.windowShown) << c.winner << c.loser;
    EXPECT_EQ(hooks.LastMessage(), c.message) << c.winner << c.loser;
    EXPECT_EQ(hooks.LastSent(), c.sent) << c.winner << c.loser;
    EXPECT_EQ(g.FirstHalfChooser, 2);
  }
}

TEST(CoinTossMessage, SeventyTwoCharacters) {
  Game g;
  // Winner and chooser differ so that swapping the two digits would fail.
  g.TossWinner = 1;
  g.FirstHalfChooser = 2;
  g.CoinTossCaption = "A caption longer than fifty characters, which is cut at fifty";
  std::string m = CoinTossMessage(g);
  ASSERT_EQ(m.size(), 72u);
  EXPECT_EQ(m.substr(0, 20), "COINTOSSFORM        ");
  EXPECT_EQ(m[20], '1');
  EXPECT_EQ(m[21], '2');
  EXPECT_EQ(m.substr(22), g.CoinTossCaption.substr(0, 50));
}

}  // namespace
}  // namespace huddle
