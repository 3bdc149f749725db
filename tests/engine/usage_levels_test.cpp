/*
 * Checks how a player's workload becomes an overuse level from 0 to 3, first with plain numbers
 * and then through RaiseRushingUsage and RaisePassingUsage. Those cases build a new UsageFixture,
 * write real, season and game totals into StatLine entries, run the function once and read the
 * level back from the same TeamSlots. The season check weighs season plus current game against the
 * real total; the game check weighs the current game alone.
 */
#include "engine/usage_levels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/rules_record.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// The fixture puts only kStarter into a lineup, at slot 6 of formation 1. kBackup stays out of it,
// and the passing cases turn on that difference.
constexpr int kSide = 1;
constexpr int kBack = 20;
constexpr int kReceiver = 30;
constexpr int kStarter = 10;
constexpr int kBackup = 11;

// Side 1 has the ball in a league game of a 16-game league whose teams played 16 real games;
// usage rules with the default thresholds, both checks off until a case turns them on.
struct UsageFixture {
  UsageFixture() {
    rules.SeasonUsageLevels = {0, 2, 5, 8};
    rules.GameUsageLevels = {0, 1, 4, 7};
    slots->RealSeasonGames[kSide] = 16;
    slots->UsageScale[kSide] = 1;
    slots->lineups.OffenseLineup[kSide][1][6] = kStarter;
    game.OffenseSide = kSide;
    game.GameType = "L";
    game.OffenseFormation = 1;
  }
  StatLine& Line(int set, int player) { return slots->SlotStats[set][kSide][player]; }

  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  Game game;
  RulesRecord rules;
};

TEST(UsageLevelsTest, Thresholds) {
  const std::array<uint8_t, 4> season{0, 2, 5, 8};
  const std::array<uint8_t, 4> gameSteps{0, 1, 4, 7};
  struct Case {
    double ratio;
    uint8_t old, season, game;
  };
  // The expected levels fit season limits of 1 + 0.05 per step (2 gives 1.10) and game limits of
  // 0.10 + 0.05 per step (1 gives 0.15). A limit must be exceeded: 0.15 keeps the old game level
  // 2, while 0.16 yields 1.
  for (const Case& c : std::vector<Case>{{1.10, 0, 0, 3},
                                         {1.11, 0, 1, 3},
                                         {1.26, 0, 2, 3},
                                         {1.41, 0, 3, 3},
                                         {0.15, 2, 2, 2},
                                         {0.16, 2, 2, 1},
                                         {0.31, 0, 0, 2},
                                         {0.46, 0, 0, 3}}) {
    EXPECT_EQ(SeasonUsageLevel(c.ratio, season, c.old), c.season) << c.ratio;
    EXPECT_EQ(GameUsageLevel(c.ratio, gameSteps, c.old), c.game) << c.ratio;
  }
}

TEST(UsageLevelsTest, GameShare) {
  EXPECT_DOUBLE_EQ(GameUsageShare(16, 16, 16), 1.0);
  EXPECT_DOUBLE_EQ(GameUsageShare(2, 16, 16), 4.5 / 16);    // under a fifth of the season: + 2.5
  EXPECT_DOUBLE_EQ(GameUsageShare(5, 16, 16), 7.0 / 16);    // under two fifths: + 2
  EXPECT_DOUBLE_EQ(GameUsageShare(12, 16, 16), 13.0 / 16);  // under four fifths: + 1
  EXPECT_DOUBLE_EQ(GameUsageShare(14, 14, 16), 14.0 / 16);  // a short real season, a 16-game divisor
  // 0 games + 2.5 over 100 would be 0.025, so the 0.06 expected here is a lower bound on the
  // share.
  EXPECT_DOUBLE_EQ(GameUsageShare(0, 10, 100), 0.06);
}

TEST(UsageLevelsTest, RushingLevelAfterARun) {
  struct Case {
    const char* name;
    std::string gameType;
    int seasonRule, gameRule, t1;
    int real, season, thisGame;
    uint8_t old, expected;
  };
  // The season ratio is (160 + 6) / 150 = 1.107. In the game cases 35, 61 and 91 of 200 give
  // 0.175, 0.305 and 0.455, while 30 of 200 is exactly 0.15 and leaves the old level. One carry
  // against 8 is only 0.125, so that level 3 comes from the small real total, not from the limits.
  const std::vector<Case> cases = {
      {"season ratio 1.107 passes 1.10", "L", 1, 0, 2, 150, 160, 6, 0, 1},
      {"but not 1.15", "L", 1, 0, 3, 150, 160, 6, 0, 0},
      {"season check only in league games", "E", 1, 0, 2, 150, 160, 6, 0, 0},
      {"never lowered", "L", 1, 0, 2, 150, 160, 6, 2, 2},
      {"third-string back's first carry", "L", 0, 1, 2, 8, 0, 1, 0, 3},
      {"game check in an exhibition too", "E", 0, 1, 2, 8, 0, 1, 0, 3},
      {"game ratio above 0.15", "L", 0, 1, 2, 200, 0, 35, 0, 1},
      {"game ratio above 0.30", "L", 0, 1, 2, 200, 0, 61, 0, 2},
      {"game ratio above 0.45", "L", 0, 1, 2, 200, 0, 91, 0, 3},
      {"game ratio below every threshold", "L", 0, 1, 2, 200, 0, 30, 1, 1},
  };
  for (const Case& c : cases) {
    UsageFixture f;
    f.game.GameType = c.gameType;
    f.game.BallCarrier = kBack;
    f.rules.SeasonUsagePenalties = static_cast<uint8_t>(c.seasonRule);
    f.rules.GameUsagePenalties = static_cast<uint8_t>(c.gameRule);
    f.rules.SeasonUsageLevels[1] = static_cast<uint8_t>(c.t1);
    f.Line(kRealStats, kBack).Games = 16;
    f.Line(kRealStats, kBack).RushAttempts = static_cast<int16_t>(c.real);
    f.Line(kSeasonStats, kBack).RushAttempts = static_cast<int16_t>(c.season);
    f.Line(kGameStats, kBack).RushAttempts = static_cast<int16_t>(c.thisGame);
    f.slots->RushingOveruse[kSide][kBack] = c.old;
    RaiseRushingUsage(*f.slots, f.game, f.rules);
    EXPECT_EQ(f.slots->RushingOveruse[kSide][kBack], c.expected) << c.name;
  }
}

TEST(UsageLevelsTest, ReceivingLevelAfterAPass) {
  struct Case {
    const char* name;
    std::string result;
    int seasonRule, gameRule;
    int real, season, thisGame;
    uint8_t expected;
  };
  // With a real total of 3, being the BallCarrier is enough for level 3, even without a catch. The
  // season case is (63 + 1) / 50 = 1.28, past 1.25 and so level 2. In the last case 250 + 6 no
  // longer fits a byte, and the level expected is 0.
  const std::vector<Case> cases = {
      {"a receiver with 3 real catches, thrown to", "X", 0, 1, 3, 0, 0, 3},
      {"even on a sack", "K", 0, 1, 3, 0, 0, 3},
      {"without game penalties", "X", 0, 0, 3, 0, 0, 0},
      {"season ratio", "C", 1, 0, 50, 63, 1, 2},
      {"no season check on a sack", "K", 1, 0, 50, 63, 1, 0},
      {"season receptions past a byte", "C", 1, 0, 50, 250, 6, 0},
  };
  for (const Case& c : cases) {
    UsageFixture f;
    f.game.BallCarrier = kReceiver;
    f.game.Passer = kStarter;
    f.game.PassResult = c.result;
    f.rules.SeasonUsagePenalties = static_cast<uint8_t>(c.seasonRule);
    f.rules.GameUsagePenalties = static_cast<uint8_t>(c.gameRule);
    f.Line(kRealStats, kReceiver).Games = 16;
    f.Line(kRealStats, kReceiver).Receptions = static_cast<uint8_t>(c.real);
    f.Line(kSeasonStats, kReceiver).Receptions = static_cast<uint8_t>(c.season);
    f.Line(kGameStats, kReceiver).Receptions = static_cast<uint8_t>(c.thisGame);
    f.Line(kRealStats, kStarter).PassAttempts = 400;
    RaisePassingUsage(*f.slots, f.game, f.rules);
    EXPECT_EQ(f.slots->ReceivingOveruse[kSide][kReceiver], c.expected) << c.name;
  }
}

TEST(UsageLevelsTest, PassingLevelAfterAPass) {
  struct Case {
    const char* name;
    int thrower, quarterbackRule;
    int real, season, thisGame;
    uint8_t expected;
  };
  // The starter's game check waits until his attempts reach 20 or his real total, whichever is
  // less: 19 of 100 stays at 0 although 0.19 exceeds 0.15, and 16 of 16 counts. One throw against
  // 5 is therefore too early for him, while the backup gets 3 at once. The last case reaches (540
  // + 30) / 400 = 1.425.
  const std::vector<Case> cases = {
      {"a backup with 5 real attempts throws once", kBackup, 1, 5, 0, 1, 3},
      {"the starter in slot 6 with the same figures", kStarter, 1, 5, 0, 1, 0},
      {"without the quarterback rule", kBackup, 0, 5, 0, 1, 0},
      {"a starter past his real game share", kStarter, 1, 400, 0, 121, 2},
      {"not before 20 attempts in the game", kStarter, 1, 100, 0, 19, 0},
      {"from 20 attempts on", kStarter, 1, 100, 0, 20, 1},
      {"fewer real attempts than 20 set the bar", kStarter, 1, 16, 0, 16, 3},
      {"season ratio through the season check", kStarter, 1, 400, 540, 30, 3},
  };
  for (const Case& c : cases) {
    UsageFixture f;
    f.game.BallCarrier = kReceiver;
    f.game.Passer = c.thrower;
    f.game.PassResult = "C";
    // Only the last case has season attempts; in the others the game check works alone.
    f.rules.SeasonUsagePenalties = c.season > 0 ? 1 : 0;
    f.rules.GameUsagePenalties = 1;
    f.rules.QuarterbackUsagePenalties = static_cast<uint8_t>(c.quarterbackRule);
    f.Line(kRealStats, kReceiver).Receptions = 80;
    f.Line(kRealStats, kReceiver).Games = 16;
    f.Line(kRealStats, c.thrower).Games = 16;
    f.Line(kRealStats, c.thrower).PassAttempts = static_cast<int16_t>(c.real);
    f.Line(kSeasonStats, c.thrower).PassAttempts = static_cast<int16_t>(c.season);
    f.Line(kGameStats, c.thrower).PassAttempts = static_cast<int16_t>(c.thisGame);
    RaisePassingUsage(*f.slots, f.game, f.rules);
    EXPECT_EQ(f.slots->PassingOveruse[kSide][c.thrower], c.expected) << c.name;
  }
}

}  // namespace
}  // namespace huddle
