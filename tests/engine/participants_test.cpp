#include "engine/participants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/presnap_fixture.h"
#include "sample_comparison.h"

namespace huddle {
namespace {

// A scripted draw: RollDice(n) = value, or a raw uniform when n is 0.
struct Draw {
  double value;
  int n;
};
using Draws = std::vector<Draw>;

Draws Join(std::initializer_list<Draws> parts) {
  Draws all;
  for (const Draws& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

using PickFn = void (*)(Game&, const TeamSlots&, const Tables&, Dice&);

// The sacker's cycles with every draw in the rules' order (the scripts below follow them).
void SackerInFull(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice) {
  PickSacker(game, slots, tables, dice, ProposalDraws::kInFull);
}

// The blockers' cycles with every draw, in the rules' order (the scripts below follow them).
void HoleOpenerInFull(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice) {
  PickHoleOpeningBlocker(game, slots, tables, dice, ProposalDraws::kInFull);
}
void BadRunBlockerInFull(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice) {
  PickBadRunBlocker(game, slots, tables, dice, ProposalDraws::kInFull);
}
void SackAllowedInFull(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice) {
  PickSackAllowedBlocker(game, slots, tables, dice, ProposalDraws::kInFull);
}

class ParticipantsTest : public ::testing::Test, public test::PresnapFixture {
 protected:
  ParticipantsTest() {
    StandardOffense();
    StandardDefense();
    for (int p = 1; p <= 11; ++p) DefenseRatings(p).DefenseSlots[4] = static_cast<uint8_t>(p);
    Field();
    game->PlayCall = "HOOK";
    game->CoverageType = "ZONE";
    game->BallCarrier = 3;
    game->Quarter = 1;
  }

  // Runs the pick on exactly these draws. False when it wanted more (it did not end).
  bool Run(PickFn pick, const Draws& draws) {
    ScriptedDice script;
    for (const Draw& d : draws) {
      if (d.n == 0) {
        script.Push(d.value);
      } else {
        script.PushRoll(static_cast<int>(d.value), d.n);
      }
    }
    try {
      pick(*game, *slots, *tables, script);
    } catch (const ScriptExhausted&) {
      return false;
    }
    EXPECT_EQ(script.Remaining(), 0u);
    return true;
  }
};

// ---- Interceptor ----

// One interceptor cycle on `slot` with the weight's own draws and acceptance roll; the rare picks
// of the cycle draw nothing that takes a player (slot 8 for the corner's chance, then the heavy
// blitz check).
Draws InterceptorCycle(int slot, const Draws& weightDraws, int accept) {
  return Join({{{double(slot), 11}}, weightDraws, {{double(accept), 100}, {1, 4}, {2, 30000}, {1, 3}}});
}

TEST_F(ParticipantsTest, InterceptorWeightsThresholds) {
  // Linebacker 6 with one real interception, already one in the league: before the coverage
  // factors his weight is 1; used up (x 0.25), then 10 w + 1.
  const Draws modern = {{0.0, 0}, {1, 10}};
  struct Case {
    const char* name;
    std::function<void()> setup;
    int slot;
    Draws draws;
    int lastPassingRoll;                             // 0: never passes
    Draws marks = {{30000, 30000}, {30000, 30000}};  // the blitzer's and the spy's chances
  };
  auto usedUp = [this](int p, int real, int league) {
    DefenseLine(kRealStats, p).Interceptions = static_cast<uint8_t>(real);
    DefenseLine(kSeasonStats, p).Interceptions = static_cast<uint8_t>(league);
  };
  const std::vector<Case> cases = {
      {"not covering", [&] { usedUp(6, 1, 1); }, 6, modern, 3},
      {"zone coverer", [&] { usedUp(6, 1, 1), game->CoverageDefender[3] = 6; }, 6, modern, 13},
      {"man coverer: x 25",
       [&] { usedUp(6, 1, 1), game->CoverageDefender[3] = 6, game->CoverageType = "MAN"; }, 6, modern, 63},
      {"zone coverer on a flat route",
       [&] { usedUp(6, 1, 1), game->CoverageDefender[3] = 6, game->PassRoute = "FLAT"; }, 6, modern, 38},
      {"few real games double", [&] { usedUp(6, 1, 1), DefenseLine(kRealStats, 6).Games = 5; }, 6, modern, 6},
      {"no place in formations 1 and 4",
       [&] { usedUp(6, 1, 1), DefenseRatings(6).DefenseSlots[1] = 0, DefenseRatings(6).DefenseSlots[4] = 0; },
       6, modern, 8},
      {"screen: a linebacker's slot doubles", [&] { usedUp(6, 1, 1), game->PlayCall = "SCREEN"; }, 6, modern,
       6},
      {"half used past mid-season",
       [&] {
         usedUp(6, 2, 1);
         slots->GamesPlayed[kDefense] = 9;
         slots->RealSeasonGames[kDefense] = 16;
       },
       6, modern, 31},
      {"exhibition: the real count", [&] { usedUp(6, 2, 2), game->GameType = "E"; }, 6, modern, 56},
      {"old season linebacker: 30", [&] { DefenseLine(kRealStats, 6).BaseYear = 85; }, 6, modern, 76},
      {"old season corner: 100", [&] { DefenseLine(kRealStats, 9).BaseYear = 85; }, 9, modern, 100},
      {"old season lineman", [&] { DefenseLine(kRealStats, 1).BaseYear = 85; }, 1, modern, 1},
      {"blank position weighs 1", [&] { usedUp(6, 9, 0), DefensePlayer(6).DefensePosition = ""; }, 6, modern,
       1},
      {"medium: linebacker kept",
       [&] { usedUp(6, 1, 1), game->PlayCall = "MEDIUM", game->InterceptionDepth = 30; }, 6,
       Join({modern, {{45, 100}, {10, 10}, {9, 10}}}), 3},
      {"medium: linebacker dropped by the first draw", [&] { usedUp(6, 1, 1), game->PlayCall = "MEDIUM"; }, 6,
       Join({modern, {{44, 100}, {1, 10}, {10, 10}}}), 0},
      {"medium: linebacker dropped deep",
       [&] { usedUp(6, 1, 1), game->PlayCall = "MEDIUM", game->InterceptionDepth = 17; }, 6,
       Join({modern, {{50, 100}, {1, 10}, {8, 10}}}), 0},
      {"medium: corner dropped", [&] { usedUp(9, 1, 1), game->PlayCall = "MEDIUM"; }, 9,
       Join({modern, {{2, 10}}}), 0},
      {"bomb: lineman never", [&] { usedUp(1, 1, 0), game->PlayCall = "BOMB"; }, 1, modern, 0},
      {"long: linebacker spared by a 100", [&] { usedUp(6, 1, 1), game->PlayCall = "LONG"; }, 6,
       Join({modern, {{100, 100}}}), 3},
      {"long: linebacker dropped", [&] { usedUp(6, 1, 1), game->PlayCall = "LONG"; }, 6,
       Join({modern, {{99, 100}}}), 0},
      {"deep deflection: back dropped",
       [&] { usedUp(9, 1, 1), game->PassDeflected = "Y", game->PassDepth = 11; }, 9,
       Join({modern, {{99, 100}}}), 0},
      {"deep deflection: back spared",
       [&] { usedUp(9, 1, 1), game->PassDeflected = "Y", game->PassDepth = 11; }, 9,
       Join({modern, {{100, 100}}}), 3},
      {"blitzer dropped",
       [&] { usedUp(6, 1, 1), game->BlitzFlag[6] = 1; },
       6,
       modern,
       0,
       {{29999, 30000}, {30000, 30000}}},
      {"blitzer spared", [&] { usedUp(6, 1, 1), game->BlitzFlag[6] = 1; }, 6, modern, 3},
      {"spy dropped", [&] { usedUp(6, 1, 1), game->QbSpy = 6; }, 6, modern, 0, {{30000, 30000}, {1, 30000}}},
      {"the spy's chance is drawn for everyone",
       [&] { usedUp(6, 1, 1), game->QbSpy = 7; },
       6,
       modern,
       3,
       {{1, 30000}, {1, 30000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int accept : {c.lastPassingRoll, c.lastPassingRoll + 1}) {
      if (accept < 1 || accept > 100) continue;
      game->PlayCall = "HOOK";
      game->PassRoute = "";
      game->CoverageType = "ZONE";
      game->GameType = "L";
      game->InterceptionDepth = game->PassDepth = game->QbSpy = 0;
      game->PassDeflected = "N";
      game->CoverageDefender.fill(0);
      game->BlitzFlag.fill(0);
      for (int p = 1; p <= 11; ++p) {
        DefenseLine(kRealStats, p) = StatLine{};
        DefenseLine(kRealStats, p).BaseYear = 156;
        DefenseLine(kRealStats, p).Games = 16;
        DefenseLine(kSeasonStats, p) = StatLine{};
        DefenseRatings(p).DefenseSlots[1] = DefenseRatings(p).DefenseSlots[4] = static_cast<uint8_t>(p);
        DefensePlayer(p).DefensePosition =
            FixedText(std::vector<std::string>{"", "DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB",
                                               "S", "S"}[p],
                      5);
      }
      slots->GamesPlayed[kDefense] = slots->RealSeasonGames[kDefense] = 0;
      c.setup();
      const int player = slots->lineups.DefenseLineup[kDefense][1][c.slot];
      const bool takes = Run(PickInterceptor, InterceptorCycle(c.slot, Join({c.draws, c.marks}), accept));
      EXPECT_EQ(takes, accept <= c.lastPassingRoll) << "roll " << accept;
      if (takes) {
        EXPECT_EQ(game->Interceptor, player);
      }
    }
  }
}

TEST_F(ParticipantsTest, InterceptorRarePicksAndEmptySlots) {
  // An empty slot ends the cycle at once; next cycle the corner's rare pick takes slot 10 even
  // though the drawn linebacker passed his roll.
  slots->lineups.DefenseLineup[kDefense][1][2] = 0;
  DefenseLine(kRealStats, 6).Interceptions = 5;
  EXPECT_TRUE(Run(PickInterceptor, {{2, 11},
                                    {6, 11},
                                    {0.0, 0},
                                    {1, 10},
                                    {30000, 30000},
                                    {30000, 30000},
                                    {1, 100},
                                    {3, 4},
                                    {1, 30000},
                                    {1, 3}}));
  EXPECT_EQ(game->Interceptor, 10);

  // A blank position in the rare pick's slot ends the cycle before its chance.
  DefenseLine(kRealStats, 6).Interceptions = 0;
  DefensePlayer(8).DefensePosition = "";
  EXPECT_FALSE(
      Run(PickInterceptor, {{6, 11}, {0.0, 0}, {1, 10}, {30000, 30000}, {30000, 30000}, {100, 100}, {1, 4}}));

  // A heavy blitz: the backs left behind come up with it 1 time in 1000.
  game->BlitzerCount = 5;
  game->BlitzFlag[6] = 1;
  EXPECT_TRUE(Run(PickInterceptor, {{6, 11},
                                    {0.0, 0},
                                    {1, 10},
                                    {1, 30000},
                                    {30000, 30000},
                                    {1, 100},
                                    {4, 4},
                                    {2, 30000},
                                    {1, 3},
                                    {3, 4},
                                    {1, 1000}}));
  EXPECT_EQ(game->Interceptor, 10);

  // Nobody on the field: nobody, without a draw.
  for (auto& slot : slots->lineups.DefenseLineup[kDefense][1]) slot = 0;
  EXPECT_TRUE(Run(PickInterceptor, {}));
  EXPECT_EQ(game->Interceptor, 0);
}

// ---- Sacker ----

class SackerTest : public ParticipantsTest {
 protected:
  SackerTest() {
    // "5-2 Basic": DE DE DT DT DL LB LB CB CB S S.
    const char* front[] = {"", "DE", "DE", "DT", "DT", "DL", "LB", "LB", "CB", "CB", "S", "S"};
    for (int s = 1; s <= 11; ++s) Defense(3, s, 20 + s, front[s]);
    for (int s = 1; s <= 11; ++s) {
      DefenseLine(kRealStats, 20 + s).Sacks = 20;
      DefenseLine(kRealStats, 20 + s).Games = 20;
    }
    Field();
    game->DefenseFormation = 3;
  }
  void League(int p, int games, int sacks) {
    DefenseLine(kSeasonStats, p).Games = static_cast<uint8_t>(games);
    DefenseLine(kSeasonStats, p).Sacks = static_cast<uint8_t>(sacks);
  }
  // One cycle on `slot`: weight draws, acceptance roll, and a rare pick that does not happen.
  static Draws Cycle(int slot, const Draws& weightDraws, int accept) {
    return Join({{{double(slot), 11}}, weightDraws, {{double(accept), 2000}, {1, 4}, {2, 10000}}});
  }
};

TEST_F(SackerTest, SackWeightsThresholds) {
  // The pace draw (made for everyone), then this game's sacks: none, no halving.
  const Draws quiet = {{5, 5}, {1, 2}, {1, 2}, {1, 2}};
  const Draws pace = {{1, 5}, {1, 2}, {1, 2}, {1, 2}};
  struct Case {
    const char* name;
    std::function<void()> setup;
    int slot;
    Draws draws;
    int weight;
  };
  const std::vector<Case> cases = {
      {"well ahead of his pace: x 0.3", [&] { League(25, 10, 12); }, 5, pace, 4},
      {"exactly 1.1 of his pace: x 0.4", [&] { League(25, 10, 11); }, 5, pace, 5},
      {"exactly 1.05, used up past 0.9: x 0.5 x 0.5", [&] { League(25, 20, 21); }, 5, pace, 4},
      {"on his pace", [&] { League(25, 10, 10); }, 5, pace, 11},
      {"just behind, used up: 8.5 to the even 8", [&] { League(25, 20, 19); }, 5, pace, 8},
      {"well behind: 2 w + 1, 21.5 to 22", [&] { League(25, 10, 8); }, 5, pace, 22},
      {"no league games: the pace draw changes nothing", [] {}, 5, pace, 11},
      {"exhibition: the real sacks again", [&] { League(25, 10, 12), game->GameType = "E"; }, 5, pace, 11},
      {"linebacker at rest", [] {}, 6, quiet, 0},
      {"linebacker blitzing: (20 + 2) x 35", [&] { game->BlitzFlag[26] = 1; }, 6, quiet, 770},
      {"corner at rest", [] {}, 8, quiet, 0},
      {"corner blitzing: (20 + 2) x 40", [&] { game->BlitzFlag[28] = 1; }, 8, quiet, 880},
      {"before 1982: 2 x pass rush + 2",
       [&] { DefenseLine(kRealStats, 25).BaseYear = 131, DefenseRatings(25).PassRush = 5; }, 5, quiet, 7},
      {"before 1982 blitzing: + 5, 9.5 to 10",
       [&] {
         DefenseLine(kRealStats, 25).BaseYear = 131, DefenseRatings(25).PassRush = 5;
         game->BlitzFlag[25] = 1;
       },
       5, quiet, 10},
      {"two sacks today: halved twice",
       [&] { DefenseLine(kGameStats, 25).Sacks = 2; },
       5,
       {{5, 5}, {2, 2}, {1, 2}, {1, 2}},
       3},
      {"strong blocker opposite: halved", [&] { OffenseRatings(7).PassBlock = 8; }, 1,
       Join({quiet, {{2, 4}, {3, 3}}}), 6},
      {"weak blocker opposite: x 1.5", [&] { OffenseRatings(7).PassBlock = 4; }, 1,
       Join({quiet, {{1, 4}, {1, 3}}}), 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int accept : {c.weight, c.weight + 1}) {
      if (accept < 1) continue;
      for (int p = 21; p <= 31; ++p) {
        DefenseLine(kSeasonStats, p) = StatLine{};
        DefenseLine(kGameStats, p) = StatLine{};
        DefenseLine(kRealStats, p).BaseYear = 156;
        game->BlitzFlag[static_cast<size_t>(p)] = 0;
      }
      game->GameType = "L";
      c.setup();
      const bool takes = Run(SackerInFull, Cycle(c.slot, c.draws, accept));
      EXPECT_EQ(takes, accept <= c.weight) << "roll " << accept;
      if (takes) {
        EXPECT_EQ(game->Tackler, 20 + c.slot);
      }
    }
  }
}

TEST_F(SackerTest, RarePickNamesAndBlitzers) {
  // A resting corner cannot be the sacker but his cycle's rare pick takes slot 3.
  EXPECT_TRUE(
      Run(SackerInFull, Join({{{8, 11}, {5, 5}, {1, 2}, {1, 2}, {1, 2}, {1, 2000}, {3, 4}, {1, 10000}}})));
  EXPECT_EQ(game->Tackler, 23);
  EXPECT_EQ(game->LineDeflector, 23);
  EXPECT_EQ(game->SackerName, "Def23");
  EXPECT_EQ(game->TacklerName, "Def23");
  EXPECT_EQ(game->LineDeflectorName, "Def23");

  // A blitzing player's cycle has no rare pick.
  game->BlitzFlag[28] = 1;
  EXPECT_FALSE(
      Run(SackerInFull, Join({{{8, 11}, {5, 5}, {1, 2}, {1, 2}, {1, 2}, {2000, 2000}, {3, 4}, {1, 10000}}})));
}

// The game draws the sacker at once from the chances of the cycles: every player comes out as
// often as from the cycles drawn one by one. A few players who can be taken, with large weights,
// keep the cycles short and the shares far enough apart to tell a wrong chance.
TEST_F(SackerTest, DrawnAtOnceLikeTheCycles) {
  struct Case {
    const char* name;
    std::vector<int> slots;  // the slots left filled
    std::function<void()> setup;
  };
  const std::vector<Case> cases = {
      {"pace, this game's sacks and the blockers faced; rare picks of slots 1..4",
       {1, 3, 5},
       [&] {
         for (int p : {21, 23, 25}) DefenseLine(kRealStats, p).Games = 2;
         DefenseLine(kRealStats, 21).Sacks = 200;
         DefenseLine(kRealStats, 23).Sacks = 150;
         DefenseLine(kRealStats, 25).Sacks = 120;
         League(21, 8, 3);  // on a slower pace than his real one: the pace draw may raise him
         League(23, 8, 250);
         DefenseLine(kGameStats, 21).Sacks = 1;
         DefenseLine(kGameStats, 23).Sacks = 2;
         OffenseRatings(7).PassBlock = 8;   // faces slot 1: may halve
         OffenseRatings(10).PassBlock = 4;  // faces slot 3: always raises
         game->Quarter = 3;
       }},
      {"blitzing linebackers, one with a sack today",
       {6, 7},
       [&] {
         game->BlitzFlag[26] = 1;
         game->BlitzFlag[27] = 1;
         DefenseLine(kGameStats, 26).Sacks = 1;
       }},
  };
  constexpr int kTrials = 8000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int, int> counts[2];
    for (int mode = 0; mode < 2; ++mode) {
      for (int s = 1; s <= 11; ++s) {
        const bool kept = std::find(c.slots.begin(), c.slots.end(), s) != c.slots.end();
        slots->lineups.DefenseLineup[kDefense][3][static_cast<size_t>(s)] = static_cast<uint8_t>(kept ? 20 + s : 0);
      }
      for (int p = 21; p <= 31; ++p) {
        DefenseLine(kSeasonStats, p) = StatLine{};
        DefenseLine(kGameStats, p) = StatLine{};
        DefenseLine(kRealStats, p).Sacks = 20;
        DefenseLine(kRealStats, p).Games = 20;
        DefenseLine(kRealStats, p).BaseYear = 156;
        game->BlitzFlag[static_cast<size_t>(p)] = 0;
      }
      game->GameType = "L";
      game->Quarter = 1;
      c.setup();
      RandomDice dice(31 + static_cast<uint64_t>(mode));
      const ProposalDraws draws = mode == 0 ? ProposalDraws::kLazy : ProposalDraws::kInFull;
      for (int n = 0; n < kTrials; ++n) {
        PickSacker(*game, *slots, *tables, dice, draws);
        ++counts[mode][game->Tackler];
      }
    }
    std::map<int, int> keys = counts[0];
    keys.insert(counts[1].begin(), counts[1].end());
    for (const auto& [player, unused] : keys) {
      const double a = static_cast<double>(counts[0][player]) / kTrials;
      const double b = static_cast<double>(counts[1][player]) / kTrials;
      // Five standard errors of the difference of two shares (at least that of a share of 1%).
      const double se = std::sqrt((std::max(a, 0.01) * (1 - a) + std::max(b, 0.01) * (1 - b)) / kTrials);
      EXPECT_LE(std::abs(a - b), 5 * se) << "player " << player << " at once " << a << " cycles " << b;
    }
  }
}

TEST_F(SackerTest, NobodyWhoCanEverBeTakenEndsWithNobody) {
  // Linebackers and backs at rest weigh nothing, and the rare pick's slots 1..4 are empty.
  for (int s = 1; s <= 5; ++s) slots->lineups.DefenseLineup[kDefense][3][static_cast<size_t>(s)] = 0;
  RandomDice dice(5);
  PickSacker(*game, *slots, *tables, dice);
  EXPECT_EQ(game->Tackler, 0);
  EXPECT_EQ(game->SackerName, "");
}

// ---- Pass rushers ----

TEST_F(ParticipantsTest, PassRusherAndASecondChasingRusher) {
  DefenseRatings(1).PassRush = 3;  // 30
  DefenseRatings(6).PassRush = 9;  // a linebacker with roster index above 4, not sent: 0
  game->ChasingRusher = 99;
  EXPECT_TRUE(Run(PickPassRusher, {{1, 11},
                                   {30, 50},
                                   {100, 100},  // the floor of 1 is drawn for every player
                                   {1, 4},
                                   {2, 1000},
                                   // the second rusher: not the first again
                                   {1, 11},
                                   {1, 50},
                                   {100, 100},
                                   {1, 4},
                                   {2, 1000},
                                   {6, 11},
                                   {1, 50},
                                   {100, 100},
                                   {1, 4},
                                   {2, 1000},
                                   // a lineman without pass rush: weight 1 one time in 100
                                   {2, 11},
                                   {1, 50},
                                   {1, 100},
                                   {1, 4},
                                   {2, 1000}}));
  EXPECT_EQ(game->PassRushDefender, 1);
  EXPECT_EQ(game->ChasingRusherName, "Def1");
  EXPECT_EQ(game->ChasingRusher, 2);
}

TEST_F(ParticipantsTest, PassRusherInQuickPlay) {
  game->QuickPlayMode = "Y";
  game->ChasingRusher = 99;
  DefenseRatings(6).PassRush = 2;  // 20, kept 1 time in 3
  EXPECT_TRUE(Run(PickPassRusher, {{6, 11},
                                   {1, 50},
                                   {100, 100},
                                   {2, 3},
                                   {1, 4},
                                   {2, 1000},  // dropped
                                   {6, 11},
                                   {20, 50},
                                   {100, 100},
                                   {3, 3},
                                   {1, 4},
                                   {2, 1000}}));
  EXPECT_EQ(game->PassRushDefender, 6);
  EXPECT_EQ(game->ChasingRusher, 99);  // no second rusher in quick play

  // The rare pick takes one of the first four slots.
  EXPECT_TRUE(Run(PickPassRusher, {{8, 11}, {50, 50}, {2, 100}, {3, 4}, {1, 1000}}));
  EXPECT_EQ(game->PassRushDefender, 3);
}

// ---- Pass defender ----

TEST_F(ParticipantsTest, PassDefenderWeightsThresholds) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    int slot;
    Draws draws;
    int lastPassingRoll;
  };
  const std::vector<Case> cases = {
      {"zone, not covering: (20 + 3) x 0.5", [&] { DefenseRatings(10).PassDefense = 2; }, 10, {}, 11},
      {"zone, covering", [&] { game->CoverageDefender[3] = 10; }, 10, {}, 15},
      {"zone, covering a hitch",
       [&] { game->CoverageDefender[3] = 10, game->PassRoute = "HITCH"; },
       10,
       {},
       45},
      {"man, not covering: at least 1", [&] { game->CoverageType = "MAN"; }, 10, {}, 1},
      {"man, covering", [&] { game->CoverageType = "MAN", game->CoverageDefender[3] = 10; }, 10, {}, 30},
      {"man, covering a fly",
       [&] { game->CoverageType = "MAN", game->CoverageDefender[3] = 10, game->PassRoute = "FLY"; },
       10,
       {},
       100},
      {"linebacker x 5", [&] { DefenseRatings(6).PassDefense = 2; }, 6, {}, 57},
      {"lineman on a bomb: 1", [&] { DefenseRatings(1).PassDefense = 9, game->PlayCall = "BOMB"; }, 1, {}, 1},
      {"safety on a bomb: x 10", [&] { game->PlayCall = "BOMB"; }, 10, {}, 15},
      {"the interceptor: dropped", [&] { game->Interceptor = 10; }, 10, {{9, 10}}, 0},
      {"the interceptor: spared", [&] { game->Interceptor = 10; }, 10, {{10, 10}}, 1},
      {"another player: the interceptor's draw changes nothing",
       [&] { game->Interceptor = 9; },
       10,
       {{1, 10}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int accept : {c.lastPassingRoll, c.lastPassingRoll + 1}) {
      if (accept < 1 || accept > 100) continue;
      game->CoverageType = "ZONE";
      game->PassRoute = "";
      game->PlayCall = "HOOK";
      game->Interceptor = 0;
      game->CoverageDefender[3] = 0;
      for (int p = 1; p <= 11; ++p) DefenseRatings(p).PassDefense = 0;
      c.setup();
      // The double-coverage chance and the interceptor's draw are made for every player.
      const Draws again = c.draws.empty() ? Draws{{10, 10}} : c.draws;
      const Draws cycle = Join({{{double(c.slot), 11}, {double(accept), 100}, {2, 3}},
                                again,
                                {{1, 4}, {2, 1000}, {30000, 30000}}});
      const bool takes = Run(PickPassDefender, cycle);
      EXPECT_EQ(takes, accept <= c.lastPassingRoll) << "roll " << accept;
      if (takes) {
        EXPECT_EQ(game->PassDefender, c.slot);
      }
    }
  }
}

TEST_F(ParticipantsTest, PassDefenderDoubleCoverageBonusAndBlitzerRedraw) {
  // A linebacker in zone, not covering: 3 x 5 x 0.5 = 7.5; tripled only on a roll of exactly 11
  // with the double-covered first receiver as the target.
  game->DoubledReceivers[1] = 3;
  EXPECT_TRUE(
      Run(PickPassDefender, {{6, 11}, {11, 100}, {1, 3}, {10, 10}, {1, 4}, {2, 1000}, {30000, 30000}}));
  EXPECT_EQ(game->PassDefender, 6);
  EXPECT_FALSE(Run(PickPassDefender, {{6, 11}, {11, 100}, {2, 3}, {10, 10}, {1, 4}, {2, 1000}}));

  // A blitzer's break-up is drawn again.
  game->DoubledReceivers[1] = 0;
  game->BlitzFlag[9] = 1;
  EXPECT_TRUE(Run(PickPassDefender, {{9, 11},
                                     {1, 100},
                                     {2, 3},
                                     {10, 10},
                                     {1, 4},
                                     {2, 1000},
                                     {29999, 30000},  // redrawn
                                     {10, 11},
                                     {1, 100},
                                     {2, 3},
                                     {10, 10},
                                     {1, 4},
                                     {2, 1000},
                                     {30000, 30000}}));  // drawn though he does not blitz
  EXPECT_EQ(game->PassDefender, 10);
  EXPECT_EQ(game->PassDefenderName, "Def10");
}

// ---- Blockers ----

class BlockerTest : public ParticipantsTest {
 protected:
  BlockerTest() {
    for (int p = 7; p <= 11; ++p) OffenseRatings(p).RunBlock = OffenseRatings(p).PassBlock = 5;
    game->BallCarrier = 1;
  }
  // The halving draws of the stuffed-run and sack weights, one per filled slot, none halving.
  static Draws NoHalving() { return Draws(11, Draw{5, 5}); }
};

TEST_F(BlockerTest, HoleOpenerWeightsFollowTheRun) {
  struct Case {
    const char* call;
    const char* direction;
    int slot;
    int lastPassingRoll;  // 15 x (5 - 2) x run factor
  };
  const Case cases[] = {
      {"SWEEP", "R", 11, 135}, {"SWEEP", "R", 7, 4},  // the right tackle weighs 30 times the left
      {"DIVE", "L", 9, 67},    {"TRAP", "L", 8, 67},     {"OFFTACKLE", "R", 9, 13},
      {"SWEEP", "", 7, 45},    {"QBSNEAK", "R", 10, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + c.direction + " " + std::to_string(c.slot));
    game->PlayCall = c.call;
    game->RunDirection = c.direction;
    for (int accept : {c.lastPassingRoll, c.lastPassingRoll + 1}) {
      const bool takes = Run(HoleOpenerInFull, {{double(c.slot), 11}, {double(accept), 500}, {2, 100}});
      EXPECT_EQ(takes, accept <= c.lastPassingRoll) << "roll " << accept;
      if (takes) {
        EXPECT_EQ(game->HoleOpeningBlocker, c.slot);
      }
    }
  }
}

TEST_F(BlockerTest, ReceiversByTradeAndTheCarrierAreNeverBlockers) {
  OffensePlayer(8).OffensePosition = "TE-WR";  // in a guard's slot
  OffenseRatings(1).RunBlock = OffenseRatings(2).RunBlock = 9;
  OffenseRatings(4).RunBlock = 9;
  // Slots 8 (receiver by trade), 1 (the carrier) and 4 (a receiver's slot) weigh nothing: no
  // nobody draw; the back in slot 2 does.
  EXPECT_TRUE(Run(HoleOpenerInFull,
                  {{8, 11}, {1, 500}, {1, 11}, {1, 500}, {4, 11}, {1, 500}, {2, 11}, {90, 500}, {2, 100}}));
  EXPECT_EQ(game->HoleOpeningBlocker, 2);

  // The nobody draw of a cycle overrides a player taken in it.
  EXPECT_TRUE(Run(HoleOpenerInFull, {{2, 11}, {1, 500}, {1, 100}}));
  EXPECT_EQ(game->HoleOpeningBlocker, 0);

  // Nobody can be credited: nobody, without a draw.
  for (int p = 1; p <= 11; ++p) OffenseRatings(p).RunBlock = 0;
  game->HoleOpeningBlocker = 7;
  EXPECT_TRUE(Run(HoleOpenerInFull, {}));
  EXPECT_EQ(game->HoleOpeningBlocker, 0);
}

// The blockers are the offence's formation on the field: its slots' players, weighed by that
// formation's codes. Players 12..22 line up in formation 3 (the standard one, shifted), where
// slot 2 is a tight end's and slot 9 a guard's: a back weighs five times his run blocking there.
TEST_F(BlockerTest, TheBlockersAreTheFormationOnTheField) {
  const char* positions[] = {"", "RB", "TE", "WR", "WR", "TE", "QB", "T", "G", "G", "G", "T"};
  for (int slot = 1; slot <= 11; ++slot) {
    Offense(3, slot, 11 + slot, positions[slot]).RunBlock = 4;
    tables->OffenseSlotPositions[static_cast<size_t>(slot)][3] = positions[slot];
  }
  Field();
  game->OffenseFormation = 3;
  game->PlayCall = "QBSNEAK";  // no run factor
  struct Case {
    int slot;
    int lastPassingRoll;  // 5 x 4 for the tight end's slot, 15 x (4 - 2) for the guard's
    int32_t player;
  };
  for (const Case& c : {Case{2, 20, 13}, Case{9, 30, 20}}) {
    SCOPED_TRACE(c.slot);
    for (int accept : {c.lastPassingRoll, c.lastPassingRoll + 1}) {
      const bool takes = Run(HoleOpenerInFull, {{double(c.slot), 11}, {double(accept), 500}, {2, 100}});
      EXPECT_EQ(takes, accept <= c.lastPassingRoll) << "roll " << accept;
      if (takes) {
        EXPECT_EQ(game->HoleOpeningBlocker, c.player);
      }
    }
  }
}

// The slot's code in the formation table decides how a player weighs: a running back's slot ten
// times his run blocking, a tight end's five times, a quarterback's or a wide receiver's nothing
// (whatever the player's own code), a line slot fifteen times what is left above 2.
TEST_F(BlockerTest, TheSlotsCodeWeighsItsPlayer) {
  struct Case {
    int slot;
    const char* code;
    int lastPassingRoll;  // 0: never credited
  };
  const Case cases[] = {{2, "RB", 40}, {5, "TE", 20}, {6, "QB", 0}, {3, "WR", 0}, {9, "C", 30}, {9, "RB", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + c.code);
    tables->OffenseSlotPositions[static_cast<size_t>(c.slot)][1] = c.code;
    OffensePlayer(c.slot).OffensePosition = "G    ";
    OffenseRatings(c.slot).RunBlock = 4;
    game->PlayCall = "QBSNEAK";  // no run factor
    for (int accept : {c.lastPassingRoll, c.lastPassingRoll + 1}) {
      if (accept == 0) continue;
      const bool takes = Run(HoleOpenerInFull, {{double(c.slot), 11}, {double(accept), 500}, {2, 100}});
      EXPECT_EQ(takes, accept <= c.lastPassingRoll) << "roll " << accept;
      if (takes) {
        EXPECT_EQ(game->HoleOpeningBlocker, c.slot);
      }
    }
  }
}

// The game draws a blocker at once from the chances of the cycles: every blocker, and nobody,
// comes out as often as from the cycles drawn one by one (a chi-square of the two samples). The
// cases weigh the slots far apart: line factors, backs, a tackle who weighs less than one (he can
// only end the pick with nobody), the stuffed run's line slots drawn more, and the blame's last
// roll.
TEST_F(BlockerTest, DrawnAtOnceLikeTheCycles) {
  using Pick = void (*)(Game&, const TeamSlots&, const Tables&, Dice&, ProposalDraws);
  struct Case {
    const char* name;
    Pick pick;
    int32_t Game::*blocker;
    std::function<void()> setup;
  };
  const std::vector<Case> cases = {
      {"a sweep right credited", PickHoleOpeningBlocker, &Game::HoleOpeningBlocker,
       [&] {
         game->PlayCall = "SWEEP";
         game->RunDirection = "R";
         OffenseRatings(2).RunBlock = 6;
         OffenseRatings(9).RunBlock = 2;
       }},
      {"a stuffed sweep right blamed", PickBadRunBlocker, &Game::BadRunBlocker,
       [&] {
         game->PlayCall = "SWEEP";
         game->RunDirection = "R";
         OffenseRatings(7).RunBlock = 11;  // (120 - 110) x 0.1, halved: below one
         OffenseRatings(10).RunBlock = 8;
         OffenseRatings(2).RunBlock = 3;
       }},
      {"a stuffed dive blamed, the left guard's slot heavy", PickBadRunBlocker, &Game::BadRunBlocker,
       [&] {
         game->PlayCall = "DIVE";
         game->RunDirection = "";
         OffenseRatings(7).RunBlock = 2;
         OffenseRatings(10).RunBlock = 8;
         OffenseRatings(11).RunBlock = 11;
         OffenseRatings(2).RunBlock = 3;
       }},
      {"a sack blamed beside the sacker's slot", PickSackAllowedBlocker, &Game::SackAllowedBlocker,
       [&] {
         game->Tackler = 2;
         OffenseRatings(11).PassBlock = 3;
         OffenseRatings(8).PassBlock = 9;
       }},
  };
  constexpr int kTrials = 20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, int> counts[2];
    for (int mode = 0; mode < 2; ++mode) {
      c.setup();
      RandomDice dice(71 + static_cast<uint64_t>(mode));
      const ProposalDraws draws = mode == 0 ? ProposalDraws::kLazy : ProposalDraws::kInFull;
      for (int n = 0; n < kTrials; ++n) {
        c.pick(*game, *slots, *tables, dice, draws);
        ++counts[mode][std::to_string((*game).*c.blocker)];
      }
    }
    EXPECT_GT(counts[0].size(), 3u);  // the cases credit several players, and nobody
    const ChiSquare chi = CompareSamples(counts[0], counts[1]);
    EXPECT_LT(chi.value, chi.limit);
  }
}

// Drawn at once, a pick where only the back in slot 2 weighs anything (50: RollDice(500) at most
// 50 one time in ten) ends with nobody with the chance that a cycle's nobody roll comes first:
// 1/100 against 1/10 x 99/100, 0.0917 of the one uniform draw.
TEST_F(BlockerTest, AtOnceTheNobodyRollComesFirstWithItsChance) {
  for (int p = 1; p <= 11; ++p) OffenseRatings(p).RunBlock = 0;
  OffenseRatings(2).RunBlock = 5;
  struct Case {
    double uniform;
    int32_t credited;
  };
  for (const Case c : {Case{0.0001, 0}, Case{0.0913, 0}, Case{0.0922, 2}, Case{0.9999, 2}}) {
    SCOPED_TRACE(c.uniform);
    EXPECT_TRUE(Run([](Game& g, const TeamSlots& s, const Tables& t, Dice& d) { PickHoleOpeningBlocker(g, s, t, d); },
                    {{c.uniform, 0}}));
    EXPECT_EQ(game->HoleOpeningBlocker, c.credited);
  }
}

// A receiver's code keeps him out of the blocks however the record pads it; a code that only
// starts like one does not. The guard in slot 8 is credited unless his code is a receiver's.
TEST_F(BlockerTest, ReceiverCodesAreToldWhateverTheirBlanks) {
  struct Case {
    const char* code;
    bool receiver;
  };
  const Case cases[] = {
      {"WR   ", true},  {"WR", true},      {" WR  ", true},  {"   WR", true},  {"RB-WR", true},
      {"TE-WR", true},  {" TE-WR", true},  {"G    ", false}, {"WR  X", false}, {"WRX  ", false},
      {"RB-W ", false}, {"TE-WX", false},  {"RB   ", false}, {"W    ", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.code + "'");
    OffensePlayer(8).OffensePosition = c.code;
    // Slot 8 drawn and its acceptance roll passed: credited at once, or a cycle that goes on.
    const bool credited = Run(HoleOpenerInFull, {{8, 11}, {1, 500}, {2, 100}});
    EXPECT_EQ(credited, !c.receiver);
    if (credited) {
      EXPECT_EQ(game->HoleOpeningBlocker, 8);
    }
  }
}

TEST_F(BlockerTest, StuffedRunDrawsLineSlotsAndMostlyBlamesNobody) {
  OffenseRatings(11).RunBlock = 7;  // 50, halved on the slot's draw of 1: 25
  Draws weights = NoHalving();
  weights[10] = {1, 5};
  struct Case {
    int afterwards;
    int blamed;
  };
  for (Case c : {Case{61, 11}, Case{60, 0}}) {
    SCOPED_TRACE(c.afterwards);
    // A back's slot drawn, replaced by a line slot: 5 + 6 = 11.
    EXPECT_TRUE(
        Run(BadRunBlockerInFull,
            Join({weights, {{1, 11}, {1, 2}, {5, 5}, {25, 400}, {2, 1000}, {double(c.afterwards), 100}}})));
    EXPECT_EQ(game->BadRunBlocker, c.blamed);
  }
  EXPECT_FALSE(Run(BadRunBlockerInFull, Join({weights, {{11, 11}, {2, 2}, {26, 400}, {2, 1000}}})));
}

TEST_F(BlockerTest, StuffedRunWeightsFollowTheRun) {
  game->PlayCall = "SWEEP";
  game->RunDirection = "R";
  struct Case {
    int slot;
    int lastPassingRoll;  // (120 - 50) x run factor
  };
  for (Case c : {Case{11, 210}, Case{7, 7}, Case{9, 35}}) {
    SCOPED_TRACE(c.slot);
    for (int accept : {c.lastPassingRoll, c.lastPassingRoll + 1}) {
      // The slot drawn kept (RollDice(2) is 2), then the blame kept (61 of 100).
      const bool takes = Run(BadRunBlockerInFull, Join({NoHalving(), {{double(c.slot), 11}, {2, 2}, {double(accept), 400},
                                                                   {2, 1000}, {61, 100}}}));
      EXPECT_EQ(takes, accept <= c.lastPassingRoll) << "roll " << accept;
      if (takes) {
        EXPECT_EQ(game->BadRunBlocker, c.slot);
      }
    }
  }
}

TEST_F(BlockerTest, SackAllowedFollowsTheSackersSlot) {
  game->Tackler = 2;  // the defence's slot 2: the right tackle carries three times his weight
  struct Case {
    int slot;
    int lastPassingRoll;  // (130 - 50) x factor
  };
  for (Case c : {Case{11, 240}, Case{7, 8}, Case{9, 4}}) {
    SCOPED_TRACE(c.slot);
    for (int accept : {c.lastPassingRoll, c.lastPassingRoll + 1}) {
      const bool takes =
          Run(SackAllowedInFull,
              Join({NoHalving(), {{double(c.slot), 11}, {double(accept), 500}, {2, 1000}, {36, 100}}}));
      EXPECT_EQ(takes, accept <= c.lastPassingRoll) << "roll " << accept;
      if (takes) {
        EXPECT_EQ(game->SackAllowedBlocker, c.slot);
      }
    }
  }
  // A sacker outside the first four slots: the plain factors, and 35 in 100 blame nobody.
  game->Tackler = 8;
  EXPECT_TRUE(Run(SackAllowedInFull, Join({NoHalving(), {{11, 11}, {80, 500}, {2, 1000}, {35, 100}}})));
  EXPECT_EQ(game->SackAllowedBlocker, 0);
}

// Drawn at once, a pick whose cycles could all go on without ending makes one uniform draw to
// tell whether they all do, before the one that ends it: so a pick where only the back in slot 2
// weighs anything, under one (0.75: he can only end it with nobody, 1 cycle in 11,000). Where a
// cycle ends often enough that all of them going on has no chance in doubles (the right tackle
// weighing 80), that draw is not made.
TEST_F(BlockerTest, AtOnceOneDrawTellsWhetherEveryCycleGoesOnWhereThatCanHappen) {
  game->Tackler = 8;  // the plain factors
  struct Case {
    const char* name;
    int slot;       // the only one who weighs anything
    int passBlock;  // his pass blocking: 13 weighs nothing
    Draws ends;     // after the halving draws
    int32_t blamed;
  };
  const Case cases[] = {
      {"a back weighing under one", 2, 10, {{0.5, 0}, {0.5, 0}, {36, 100}}, 0},
      {"a tackle weighing 80", 11, 5, {{0.5, 0}, {36, 100}}, 11},
  };
  for (const Case& c : cases) {
    for (int p = 1; p <= 11; ++p) OffenseRatings(p).PassBlock = 13;
    OffenseRatings(c.slot).PassBlock = static_cast<uint8_t>(c.passBlock);
    EXPECT_TRUE(Run([](Game& g, const TeamSlots& s, const Tables& t, Dice& d) { PickSackAllowedBlocker(g, s, t, d); },
                    Join({NoHalving(), c.ends})))
        << c.name;
    EXPECT_EQ(game->SackAllowedBlocker, c.blamed) << c.name;
  }
}

}  // namespace
}  // namespace huddle
