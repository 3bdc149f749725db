#include "coach/defense_coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "coach/game_plan_view.h"
#include "coach_call_fixture.h"

namespace huddle {
namespace {

using test::CallGame;
using test::CountingDice;

// Every cell of the defence's plan weighs the five calls alike: only `call` is weighed.
void OnlyCall(CallGame& t, int call) {
  GamePlan& plan = t.Plan(2);
  plan.DefenseCallWeights.fill(0);
  for (int band = 1; band <= 5; ++band) {
    for (int down = 1; down <= 4; ++down) plan.DefenseCallWeights[ItemBandDownCell(call, band, down)] = 50;
  }
}

void Call(CallGame& t, Dice& dice) {
  t.g.DefenseStyle = t.g.CoverageDepth = t.g.PassSpread = "NORMAL";
  t.g.BlitzerCount = 0;
  t.g.BlitzFlag.fill(0);
  CoachDefenseCall(t.Context(dice));
}

// A defence on first and 15 in the first quarter, its plan's base formation 4-3.
CallGame FirstAndFifteen() {
  CallGame t;
  t.g.YardsToGo = 15;
  t.g.PlayKind = 0;
  t.g.SideController[1] = "H";  // the defence runs the coach situation itself
  t.Plan(2).BaseDefenseFormation = 1;
  return t;
}

TEST(DefenseCoach, PreventLeavesZoneCoverageAndNoBlitzer) {
  CallGame t = FirstAndFifteen();
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 80; ++seed) {
    t.Restore(start);
    OnlyCall(t, kCallPrevent);
    t.Plan(2).DefenseOptionLevels.fill(4);  // man coverage and blitzes whenever they can
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.DefenseCall, "PREVENT") << "seed " << seed;
    EXPECT_EQ(t.g.CoverageType, "ZONE");
    EXPECT_EQ(t.g.CoverageDepth, "DEEP");
    EXPECT_EQ(t.g.BlitzerCount, 0);
    for (int p = 1; p <= 75; ++p) EXPECT_EQ(t.g.BlitzFlag[p], 0);
  }
}

TEST(DefenseCoach, HurryUpKeepsTheFormationOfThePreviousCall) {
  CallGame t = FirstAndFifteen();
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 40; ++seed) {
    t.Restore(start);
    t.g.HurryUp = "Y";
    t.g.DefenseFormation = 14;
    t.Plan(2).BaseDefenseFormation = 5;
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.DefenseFormation, 14);
  }
}

// The call made from the game as it stands, on forty seeds: "BASIC" every time.
void ExpectBasicOnEverySeed(CallGame& t) {
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 40; ++seed) {
    t.Restore(start);
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.DefenseCall, "BASIC") << "seed " << seed;
  }
}

TEST(DefenseCoach, WithEveryWeightZeroAndNothingElseTheCallIsBasic) {
  CallGame t = FirstAndFifteen();
  ExpectBasicOnEverySeed(t);
}

// With no call weighed the draw among the calls lands on none of them: the call stays basic
// without the basic call's own steps, so even a plan that keys and doubles whenever it can
// neither keys nor doubles.
TEST(DefenseCoach, WithEveryWeightZeroNoBasicKeyOrDoubleIsTried) {
  CallGame t = FirstAndFifteen();
  t.Plan(2).DefenseOptionLevels[kKeyRunners] = 4;
  t.Plan(2).DefenseOptionLevels[kDoubleReceivers] = 4;
  for (int p = 1; p <= 6; ++p) {
    t.Real(1, p).Games = 16;
    t.Real(1, p).RushAttempts = 300;
    t.Real(1, p).Receptions = 90;
  }
  ExpectBasicOnEverySeed(t);
}

TEST(DefenseCoach, ScoreMarginIsTheDefencesLead) {
  CallGame t = FirstAndFifteen();
  t.Score(3, 17);
  RandomDice dice(2);
  Call(t, dice);
  EXPECT_EQ(t.g.ScoreMargin, 14);
}

TEST(DefenseCoach, AgainstNoBacksARunGuessBecomesBasicOrPass) {
  std::set<std::string> calls;
  CallGame t = FirstAndFifteen();
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 80; ++seed) {
    t.Restore(start);
    t.g.YardsToGo = 5;
    t.g.OffenseFormation = 7;  // five wide receivers, no back
    OnlyCall(t, kCallRun);
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    calls.insert(t.g.DefenseCall);
  }
  EXPECT_EQ(calls.count("RUN"), 0u);
  EXPECT_EQ(calls.count("PASS"), 1u);
}

TEST(DefenseCoach, NoBlitzWithoutABlitzLevelInAModernDefence) {
  CallGame t = FirstAndFifteen();
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 60; ++seed) {
    t.Restore(start);
    t.g.Down = 3;
    t.g.YardsToGo = 1;
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    ASSERT_EQ(t.g.BlitzerCount, 0);
  }
}

TEST(DefenseCoach, BlitzersAreNeverLinemen) {
  int blitzes = 0;
  CallGame t = FirstAndFifteen();
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 80; ++seed) {
    t.Restore(start);
    t.Plan(2).DefenseOptionLevels.fill(4);
    for (int p = 1; p <= 11; ++p) t.slots.SlotRatings[2][p].PassRush = 5;
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    const int f = t.g.DefenseFormation;
    for (int s = 1; s <= 11; ++s) {
      const int p = t.slots.lineups.DefenseLineup[2][f][s];
      const std::string_view wants = coach::DefenseSlotWants(t.session->tables, f, s);
      if (t.g.BlitzFlag[p] == 1) {
        ++blitzes;
        EXPECT_TRUE(wants != "DE" && wants != "DT" && wants != "DL") << wants;
      }
    }
  }
  EXPECT_GT(blitzes, 0);
}

TEST(DefenseCoach, ManCoverageDoublesAsManyReceiversAsTheBacksAllow) {
  CallGame t = FirstAndFifteen();
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 60; ++seed) {
    t.Restore(start);
    t.Plan(2).BaseDefenseFormation = 5;  // 4-2 Nickel, five defensive backs
    OnlyCall(t, kCallPass);
    t.Plan(2).DefenseOptionLevels.fill(4);
    for (int p = 1; p <= 5; ++p) t.Real(1, p).Receptions = 80;
    RandomDice dice(static_cast<uint64_t>(seed));
    Call(t, dice);
    if (t.g.CoverageType != "MAN") continue;
    ASSERT_EQ(t.g.DoublesAvailable,
              t.session->tables.FormationDefensiveBacks[t.g.DefenseFormation] >= 5 ? 2 : 1);
    EXPECT_GE(t.g.DoubledReceiverCount, t.g.DoublesAvailable);
  }
}

// The two searches of the defensive call: the key search (a run call against a base front) and the
// doubling tries (a pass call against a five-back front), each made by a plan that calls only that
// and sets every option level.
struct Search {
  const char* name;
  int call;
  int baseFormation;
};
constexpr Search kSearches[] = {{"key", kCallRun, 1}, {"doubles", kCallPass, 5}};

void SearchCall(CallGame& t, const Search& c, Dice& dice) {
  t.Plan(2).BaseDefenseFormation = c.baseFormation;
  OnlyCall(t, c.call);
  t.Plan(2).DefenseOptionLevels.fill(4);
  Call(t, dice);
}

// The key search and the doubling tries read each slot's figures of its own player: with players
// 2 and 9 swapped in the offence's lineup and only player 9 (now in slot 2) a runner or a receiver,
// only he is ever keyed or doubled, and only from slot 2.
TEST(DefenseCoach, KeyAndDoublesFallOnThePlayerWhoseFiguresQualify) {
  for (const Search& c : kSearches) {
    SCOPED_TRACE(c.name);
    CallGame t = FirstAndFifteen();
    for (int f = 1; f <= 12; ++f) {
      t.slots.lineups.OffenseLineup[1][f][2] = 9;
      t.slots.lineups.OffenseLineup[1][f][9] = 2;
    }
    StatLine& real = t.Real(1, 9);
    real.Games = 16;
    real.RushAttempts = 300;
    real.RushYards = 1500;
    real.Receptions = 90;
    real.ReceivingYards = 1200;
    const CallGame::Start start = t.Keep();
    int picked = 0;
    for (int seed = 1; seed <= 60; ++seed) {
      t.Restore(start);
      RandomDice dice(static_cast<uint64_t>(seed));
      SearchCall(t, c, dice);
      ASSERT_TRUE(t.g.KeyedPlayer == 0 || t.g.KeyedPlayer == 9) << "seed " << seed << " keyed " << t.g.KeyedPlayer;
      for (size_t slot = 0; slot < t.g.DoubledReceivers.size(); ++slot) {
        const int expected = slot == 2 ? t.g.DoubledReceivers[slot] : 0;
        ASSERT_TRUE(t.g.DoubledReceivers[slot] == expected && (expected == 0 || expected == 9))
            << "seed " << seed << " slot " << slot << " doubles " << t.g.DoubledReceivers[slot];
      }
      if (t.g.KeyedPlayer == 9 || t.g.DoubledReceivers[2] == 9) ++picked;
    }
    EXPECT_GT(picked, 0);
  }
}

// A try reads a player's tests only when one of them can pass at some draw. Each player below
// passes one kind of test only, at its most lenient draw (the first quarter, every other player
// without figures): the search must still key or double him.
struct OneTest {
  const char* name;
  int call;  // kCallRun: the key search; kCallPass: the doubling tries
  int32_t gameCount, realCount, realGames, realYards, seasonCount, seasonGames;
};
constexpr OneTest kOneTests[] = {
    // gameCount, realCount, realGames, realYards, seasonCount, seasonGames
    {"carries this game", kCallRun, 3, 0, 0, 0, 0, 0},
    {"carries a real game", kCallRun, 0, 50, 9, 0, 0, 0},
    {"carries a league game", kCallRun, 0, 0, 0, 0, 50, 9},
    {"heavy use and long runs", kCallRun, 0, 49, 9, 275, 0, 0},
    {"catches this game", kCallPass, 2, 0, 0, 0, 0, 0},
    {"catches a real game", kCallPass, 0, 20, 9, 0, 0, 0},
    {"catches a league game", kCallPass, 0, 0, 0, 0, 20, 9},
    {"long catches", kCallPass, 0, 5, 9, 69, 0, 0},
};

TEST(DefenseCoach, APlayerWhoPassesOneTestIsStillPicked) {
  constexpr int kPlayer = 2;
  for (const OneTest& c : kOneTests) {
    SCOPED_TRACE(c.name);
    const bool run = c.call == kCallRun;
    CallGame t = FirstAndFifteen();
    StatLine& game = t.slots.SlotStats[kGameStats][1][kPlayer];
    StatLine& real = t.Real(1, kPlayer);
    StatLine& season = t.slots.SlotStats[kSeasonStats][1][kPlayer];
    if (run) {
      game.RushAttempts = static_cast<int16_t>(c.gameCount);
      real.RushAttempts = static_cast<int16_t>(c.realCount);
      real.RushYards = static_cast<int16_t>(c.realYards);
      season.RushAttempts = static_cast<int16_t>(c.seasonCount);
    } else {
      game.Receptions = static_cast<uint8_t>(c.gameCount);
      real.Receptions = static_cast<uint8_t>(c.realCount);
      real.ReceivingYards = static_cast<int16_t>(c.realYards);
      season.Receptions = static_cast<uint8_t>(c.seasonCount);
    }
    real.Games = static_cast<uint8_t>(c.realGames);
    season.Games = static_cast<uint8_t>(c.seasonGames);
    const CallGame::Start start = t.Keep();
    int picked = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      t.Restore(start);
      RandomDice dice(static_cast<uint64_t>(seed));
      SearchCall(t, {c.name, c.call, run ? 1 : 5}, dice);
      if ((run ? t.g.KeyedPlayer : t.g.DoubledReceivers[kPlayer]) == kPlayer) ++picked;
    }
    EXPECT_GT(picked, 0);
  }
}

// The blitzer choice's roles by exact code: near misses (another length, another letter, a code
// of the offence) are no role at all.
TEST(DefenseCoach, BlitzRolesAreTheExactCodes) {
  const struct {
    std::string_view code;
    BlitzRole role;
  } cases[] = {{"DE", BlitzRole::kLineman},     {"DT", BlitzRole::kLineman},   {"DL", BlitzRole::kLineman},
               {"DB", BlitzRole::kBack},        {"S", BlitzRole::kBack},       {"CB", BlitzRole::kBack},
               {"LB-S", BlitzRole::kBack},      {"LB", BlitzRole::kLinebacker}, {"OLB", BlitzRole::kLinebacker},
               {"ILB", BlitzRole::kLinebacker}, {"DE-LB", BlitzRole::kEndBacker}, {"", BlitzRole::kOther},
               {"D", BlitzRole::kOther},        {"SS", BlitzRole::kOther},     {"LBS", BlitzRole::kOther},
               {"MLB", BlitzRole::kOther},      {"DE-L", BlitzRole::kOther},   {"DE-LB ", BlitzRole::kOther},
               {"RB", BlitzRole::kOther},       {"K", BlitzRole::kOther}};
  for (const auto& c : cases) EXPECT_EQ(BlitzRoleOf(c.code), c.role) << c.code;
}

// The role of a code as the formation table keeps it, told by its key, is the role of its
// trimmed text: blanks around a code are no different code, blanks inside one are.
TEST(DefenseCoach, AStoredCodesBlitzRoleIsItsTrimmedTextsRole) {
  for (const std::string_view code : {"DE", "DT", "DL", "DB", "S", "CB", "LB-S", "LB", "OLB", "ILB", "", "D", "SS",
                                      "LBS", "MLB", "DE-L", "RB", " S", "S  ", " LB ", "OLB ", " DT", "L B", "C B"}) {
    EXPECT_EQ(BlitzRoleOfStored(SlotCode(code)), BlitzRoleOf(Trim(code))) << '"' << code << '"';
  }
}

// A blitzer try's chances of marking its player k times, by role, pass rush and real sacks:
// a back by d(10) <= rush, or d(4) = 1 and d(3) <= rush, or without rush and with sacks d(20) = 1,
// then again one time in 10,000; a linebacker or an end-backer by d(10) <= rush, or d(5) = 1 and
// d(3) <= rush, then a linebacker again one time in 1,000 and, with some rush, one in 10, an
// end-backer one in 10,000; any other player only one time in 10,000; a lineman never.
TEST(DefenseCoach, ABlitzersTryMarksByTheChancesOfItsRole) {
  constexpr double kRare = 1.0 / 10000;
  const struct {
    const char* name;
    BlitzRole role;
    int rush;
    uint8_t sacks;
    std::array<double, 4> chance;
  } cases[] = {
      {"lineman", BlitzRole::kLineman, 10, 9, {1, 0, 0, 0}},
      {"other", BlitzRole::kOther, 10, 9, {1 - kRare, kRare, 0, 0}},
      {"back, full rush", BlitzRole::kBack, 10, 0, {0, 1 - kRare, kRare, 0}},
      {"back, no rush, sacks", BlitzRole::kBack, 0, 2, {0.95 * (1 - kRare), 0.05 * (1 - kRare) + 0.95 * kRare, 0.05 * kRare, 0}},
      {"back, no rush, no sacks", BlitzRole::kBack, 0, 0, {1 - kRare, kRare, 0, 0}},
      // 1 - (8/10)(1 - (2/3)/4) = 1/3; the sacks count only without rush.
      {"back, some rush", BlitzRole::kBack, 2, 5, {2.0 / 3 * (1 - kRare), 1.0 / 3 * (1 - kRare) + 2.0 / 3 * kRare, kRare / 3, 0}},
      {"linebacker, full rush", BlitzRole::kLinebacker, 10, 0, {0, 0.999 * 0.9, 0.001 * 0.9 + 0.999 * 0.1, 0.001 * 0.1}},
      {"linebacker, no rush", BlitzRole::kLinebacker, 0, 4, {0.999, 0.001, 0, 0}},
      // 1 - (7/10)(1 - 1/5) = 0.44.
      {"end-backer", BlitzRole::kEndBacker, 3, 0, {0.56 * (1 - kRare), 0.44 * (1 - kRare) + 0.56 * kRare, 0.44 * kRare, 0}},
  };
  for (const auto& c : cases) {
    StatLine real;
    real.Sacks = c.sacks;
    const std::array<double, 4> chance = BlitzTryMarks(c.role, c.rush, real);
    for (size_t k = 0; k < chance.size(); ++k) EXPECT_NEAR(chance[k], c.chance[k], 1e-12) << c.name << " k " << k;
  }
}

// The chances the blitzer choice reads from its table are the ones worked out for the player, to
// the last bit, for every role, every pass rush a rating can hold and sacks from none to many:
// the table stands for the rush only up to 10 and for the sacks only as some or none.
TEST(DefenseCoach, TheKeptTryMarksAreTheWorkedOutOnesForEveryRushAndSacks) {
  for (const BlitzRole role : {BlitzRole::kOther, BlitzRole::kLineman, BlitzRole::kBack, BlitzRole::kLinebacker,
                               BlitzRole::kEndBacker}) {
    for (int rush = 0; rush <= 255; ++rush) {
      for (const uint8_t sacks : {0, 1, 2, 9, 255}) {
        StatLine real;
        real.Sacks = sacks;
        const std::array<double, 4> worked = BlitzTryMarks(role, rush, real);
        const std::array<double, 4>& kept = KeptBlitzTryMarks(role, rush, sacks);
        for (size_t k = 0; k < worked.size(); ++k) {
          EXPECT_EQ(kept[k], worked[k]) << "role " << static_cast<int>(role) << " rush " << rush << " sacks "
                                        << static_cast<int>(sacks) << " k " << k;
        }
      }
    }
  }
}

// The whole call under seeds, against what it gave when first written: situations where every
// call, key, double and depth can come up, each seed's call, coverage and depth and the number of
// draws it made. How a call is reached may change; the call and its draws may not.
TEST(DefenseCoach, SeededCallsGiveTheirCallsDepthsAndDraws) {
  const struct {
    const char* name;
    int down, toGo, toGoal, quarter, clock, offenseScore, defenseScore, offenseFormation;
    const char* expected;  // per seed: call, coverage, depth letters, the draws made, the blitzers
  } cases[] = {
      {"first and ten", 1, 10, 70, 1, 600, 0, 0, 1,
       "PMN15 DMT49 DMN67 RZN18+10 PMT62+7+10 PZS11 PZN8 PMT24+8 BMN13 KMN22+9+11 KMT18 PZN13+10"},
      {"third and two at the four, late, the defence ahead", 3, 2, 4, 4, 100, 10, 17, 1,
       "PMT47 DMT79 DMT77+11 RZS14 PMT51 PZS10 PZS16+11 PMT38 BMT14 KMT15 KMT20+7 PZS9"},
      {"third and twenty at midfield, late, the defence behind", 3, 20, 50, 4, 300, 21, 7, 1,
       "PMN16 PMO32+9 PMO80+10 PZD18+10 PMN42+8 PZD20+6+11 PZN17+11 PMN48+9+11 PMO52+6+10+11 PMO77+6+9+10 PMN21 PZD12"},
      {"first and goal at the one", 1, 1, 1, 1, 600, 0, 0, 1,
       "PMT41 GMT17 GMT17 GZS14 PMT24 GZS12 GZS13 PMT23 GMT18 GMT16 KMT20 PZS15"},
      {"second and six against five wide", 2, 6, 40, 2, 90, 3, 3, 7,
       "PMT53+11 PMN29 DMN77 PZN16 PMN90 PZS13 PZN18+9+11 PMN32 BMN16 KMN22+10 KMT29+7+11 PZN10"},
      {"last seconds, the defence ahead", 2, 10, 60, 4, 8, 14, 20, 1,
       "VMO14 VMO91+9+10+11 VMO78+10 VZD12 VMO35 VZD10 VZD15+9+11 VMO38 VMO12 VMO18+10 VMO25+7+11 VZD7"},
  };
  // A text's first letter, but V for PREVENT (PASS has P) and O for LOOSE.
  const auto letter = [](std::string_view text) {
    return text == "PREVENT" ? 'V' : text == "LOOSE" ? 'O' : text.empty() ? '-' : text[0];
  };
  for (const auto& c : cases) {
    CallGame t = FirstAndFifteen();
    GamePlan& plan = t.Plan(2);
    for (int call = kCallBasic; call <= kCallGoalLine; ++call) {
      for (int band = 1; band <= 5; ++band) {
        for (int down = 1; down <= 4; ++down) plan.DefenseCallWeights[ItemBandDownCell(call, band, down)] = 50;
      }
    }
    plan.DefenseOptionLevels.fill(3);
    for (int p = 1; p <= 6; ++p) {
      StatLine& real = t.Real(1, p);
      real.Games = 16;
      real.RushAttempts = static_cast<int16_t>(40 * p);
      real.RushYards = static_cast<int16_t>(180 * p);
      real.Receptions = static_cast<uint8_t>(12 * p);
      real.ReceivingYards = static_cast<int16_t>(140 * p);
      t.slots.SlotStats[kGameStats][1][p].Receptions = static_cast<uint8_t>(p % 3);
      t.slots.SlotStats[kGameStats][1][p].RushAttempts = static_cast<int16_t>(p);
      t.slots.SlotRatings[2][p + 5].PassRush = static_cast<uint8_t>(p);
    }
    t.Situation(c.down, c.toGo, c.toGoal, c.quarter, c.clock);
    t.g.OffenseFormation = c.offenseFormation;
    t.Score(c.offenseScore, c.defenseScore);
    const CallGame::Start start = t.Keep();
    std::string got;
    for (int seed = 1; seed <= 12; ++seed) {
      t.Restore(start);
      CountingDice dice(static_cast<uint64_t>(seed));
      Call(t, dice);
      if (!got.empty()) got += ' ';
      got += letter(t.g.DefenseCall.view());
      got += letter(t.g.CoverageType.view());
      got += letter(t.g.CoverageDepth.view());
      got += std::to_string(dice.Draws());
      for (int p = 1; p <= 11; ++p) {
        if (t.g.BlitzFlag[static_cast<size_t>(p)] == 1) got += "+" + std::to_string(p);
      }
    }
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// The tries a search has left, against spending each run of failures as it is drawn
// (floor(log(u) / log1p(-perTry)) failures and the try that ends it, refused once they reach
// the tries left): runs kept while they cannot reach the bound and counted later must give
// every answer the same, and so must the tries left.
TEST(DefenseCoach, ATryBudgetAnswersAsIfEachRunWereCountedWhenDrawn) {
  constexpr double kLeast = 0x1p-53;  // the least draw of Uniform() above 0
  struct Step {
    double u, perTry;  // a perTry of 1: a try that succeeds whatever is drawn
  };
  const struct {
    const char* name;
    int64_t bound;
    std::vector<Step> steps;
  } cases[] = {
      {"short runs, all kept", 100000, {{0.3, 0.5}, {0.01, 0.2}, {kLeast, 0.6}, {0.7, 1}, {0.2, 0.9}}},
      {"long runs, kept until one could reach the bound",
       100000,
       {{0.5, 1.0 / 2000}, {0.001, 1.0 / 2000}, {kLeast, 1.0 / 2000}, {0.9, 1.0 / 2000}, {0.1, 1.0 / 2000}}},
      {"a run that reaches the bound at once", 1000, {{0.001, 0.001}}},
      {"a draw of 0 reaches the bound", 100000, {{0.5, 0.5}, {0, 0.5}}},
      {"kept runs, then one that reaches the bound", 50000, {{kLeast, 1.0 / 700}, {kLeast, 1.0 / 700}}},
      {"tries left only as the kept runs are counted", 41, {{0.5, 0.95}, {0.5, 1}, {0.5, 1}, {0.5, 0.5}}},
      {"more kept runs than are kept at once", 100000,
       {{0.5, 0.1}, {0.4, 0.1}, {0.3, 0.1}, {0.2, 0.1}, {0.1, 0.1}, {0.05, 0.1}, {kLeast, 0.1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TryBudget budget(c.bound);
    int64_t left = c.bound;
    bool refused = false;
    for (size_t k = 0; k < c.steps.size() && !refused; ++k) {
      const Step& step = c.steps[k];
      ASSERT_EQ(budget.Any(), left > 0) << "step " << k;
      if (left <= 0) break;
      bool within = true;
      if (step.perTry < 1) {
        const double failures = std::floor(std::log(step.u) / std::log1p(-step.perTry));
        within = failures < static_cast<double>(left);
        if (within) left -= static_cast<int64_t>(failures);
      }
      if (within) --left;
      bool got = true;
      if (step.perTry < 1) {
        got = budget.Run(step.u, step.perTry);
      } else {
        budget.One();
      }
      ASSERT_EQ(got, within) << "step " << k;
      refused = !within;
    }
    if (!refused) EXPECT_EQ(budget.Any(), left > 0);
  }
}

// With nobody who could ever be keyed or doubled (no statistics at all), the searches end as
// their last try would leave them (nobody keyed; the doubles taken back) without making their
// tries: a try draws some twenty times, and the searches end by a one-in-a-thousand draw.
TEST(DefenseCoach, SearchesWithNobodyToPickMakeNoTries) {
  for (const Search& c : kSearches) {
    SCOPED_TRACE(c.name);
    int64_t most = 0;
    CallGame t = FirstAndFifteen();
    const CallGame::Start start = t.Keep();
    for (int seed = 1; seed <= 20; ++seed) {
      t.Restore(start);
      CountingDice dice(static_cast<uint64_t>(seed));
      SearchCall(t, c, dice);
      EXPECT_EQ(t.g.KeyedPlayer, 0);
      EXPECT_EQ(t.g.DoubledReceiverCount, 0);
      if (t.g.CoverageType == "MAN") {
        EXPECT_EQ(t.g.DoublesAvailable, 0);
      }
      most = std::max(most, dice.Draws());
    }
    EXPECT_LT(most, 2000);
  }
}

// After 1981 a blitzer is found by the chances of a try rather than try by try; the chances and
// the bound of 100,000 tries are those of the tries. Here the only player left to mark is a
// safety without pass rush or sacks, whom a try (one slot of eight) marks one time in 10,000:
// within the bound he is marked with chance 1 - (1 - 1/80,000)^100,000 = 0.7135.
TEST(DefenseCoach, TheLastOpenBlitzerIsFoundWithinTheBoundByHisChances) {
  constexpr int kBlitzes = 600;
  int blitzes = 0;
  int marked = 0;
  CallGame t = FirstAndFifteen();
  t.Plan(2).DefenseOptionLevels.fill(4);
  for (int seed = 1; blitzes < kBlitzes && seed <= 20000; ++seed) {
    t.g.HurryUp = "Y";
    t.g.DefenseFormation = 1;  // 4-3: DE DE DT DT OLB ILB OLB CB CB S S
    t.g.DefenseStyle = t.g.CoverageDepth = t.g.PassSpread = "NORMAL";
    t.g.BlitzerCount = 0;
    t.g.BlitzFlag.fill(0);
    for (int p = 5; p <= 10; ++p) t.g.BlitzFlag[p] = 1;  // everyone else already blitzes
    RandomDice dice(static_cast<uint64_t>(seed));
    CoachDefenseCall(t.Context(dice));
    ASSERT_EQ(t.g.DefenseFormation, 1);
    if (t.g.BlitzerCount < 1 || t.g.DefenseCall == "PREVENT" || t.g.DefenseCall == "GOALLINE") continue;
    ++blitzes;
    if (t.g.BlitzFlag[11] == 1) ++marked;
    EXPECT_EQ(t.g.BlitzFlag[1] + t.g.BlitzFlag[2] + t.g.BlitzFlag[3] + t.g.BlitzFlag[4], 0) << "a lineman";
  }
  ASSERT_EQ(blitzes, kBlitzes);
  const double expected = 1 - std::pow(1 - 1 / 80000.0, 100000);
  const double share = static_cast<double>(marked) / blitzes;
  EXPECT_NEAR(share, expected, 4 * std::sqrt(expected * (1 - expected) / blitzes));
}

// A try's number of marks has its chances: an inside linebacker with the full pass rush marks
// once for sure, again one time in 1,000 and again one time in 10 (two or more: 0.1009); a
// safety with it once for sure and again one time in 10,000. With these two left open and two
// blitzers wanted, the safety stays out only when the linebacker's try comes first (one in two)
// and marks him twice or more: 0.05045.
TEST(DefenseCoach, ABlitzersTryMarksByItsChances) {
  constexpr int kCalls = 2000;
  int calls = 0;
  int onlyLinebacker = 0;
  CallGame t = FirstAndFifteen();
  t.Plan(2).DefenseOptionLevels.fill(4);
  t.slots.SlotRatings[2][6].PassRush = 10;   // the inside linebacker
  t.slots.SlotRatings[2][10].PassRush = 10;  // a safety
  for (int seed = 1; calls < kCalls && seed <= 40000; ++seed) {
    t.g.HurryUp = "Y";
    t.g.DefenseFormation = 1;  // 4-3: DE DE DT DT OLB ILB OLB CB CB S S
    t.g.DefenseStyle = t.g.CoverageDepth = t.g.PassSpread = "NORMAL";
    t.g.BlitzerCount = 0;
    t.g.BlitzFlag.fill(0);
    for (int p : {5, 7, 8, 9, 11}) t.g.BlitzFlag[p] = 1;  // everyone else already blitzes
    RandomDice dice(static_cast<uint64_t>(seed));
    CoachDefenseCall(t.Context(dice));
    if (t.g.BlitzerCount != 2 || t.g.DefenseCall == "PREVENT" || t.g.DefenseCall == "GOALLINE") continue;
    ++calls;
    ASSERT_EQ(t.g.BlitzFlag[6], 1) << "seed " << seed;
    if (t.g.BlitzFlag[10] == 0) ++onlyLinebacker;
  }
  ASSERT_EQ(calls, kCalls);
  const double expected = 0.5 * (1 - 0.999 * 0.9);
  const double share = static_cast<double>(onlyLinebacker) / calls;
  EXPECT_NEAR(share, expected, 4 * std::sqrt(expected * (1 - expected) / calls));
}

// Counts of outcomes against their exact chances: chi-square, cells expected fewer than ten times
// pooled, against the value a chance of 1 in 10,000 exceeds (Wilson-Hilferty). An outcome without
// a chance fails.
void ExpectChances(const std::map<std::string, int>& counts, const std::map<std::string, double>& chances, int n) {
  for (const auto& [outcome, count] : counts) EXPECT_TRUE(chances.contains(outcome)) << outcome << " x" << count;
  double chi = 0;
  int cells = 0;
  double pooledExpected = 0;
  int pooledSeen = 0;
  const auto cell = [&](double seen, double expected) {
    chi += (seen - expected) * (seen - expected) / expected;
    ++cells;
  };
  for (const auto& [outcome, chance] : chances) {
    const auto it = counts.find(outcome);
    const int seen = it == counts.end() ? 0 : it->second;
    if (chance * n < 10) {
      pooledExpected += chance * n;
      pooledSeen += seen;
    } else {
      cell(seen, chance * n);
    }
  }
  if (pooledExpected > 0) cell(pooledSeen, pooledExpected);
  const double df = std::max(cells - 1, 1);
  const double h = 2 / (9 * df);
  EXPECT_LT(chi, df * std::pow(1 - h + 3.719 * std::sqrt(h), 3));
}

// A call in the hurry-up against the defence's previous formation, with every option level 4:
// the coverage is man, and a key is taken back on d(5) of 4 or 5.
void HurryUpCall(CallGame& t, int formation, int call, Dice& dice) {
  t.g.HurryUp = "Y";
  t.g.DefenseFormation = formation;
  OnlyCall(t, call);
  t.Plan(2).DefenseOptionLevels.fill(4);
  Call(t, dice);
}

// The key search is drawn at once by the chances of its tries. Against two backs a try lands on
// slot 1 or 2 with chance (1/6 + 1/2) / 2 = 1/3 and on slot 3 with chance 1/12; after it, one time
// in a thousand ends the search with nobody keyed. Each case's runners have their chance that a
// try on them keys them (the first quarter):
// - four carries this game: 1 - (2/3)(5/6)(9/10) = 1/2 (d(3) = 1 in the first test, d(2) = 1
//   after the second group's one in three, any d(2) after the third's one in ten);
// - 50 carries and 255 yards in 9 real games (5 a game, 5 yards a carry): heavy use,
//   5 >= 3 + 5u, and long runs, 5 > 4 + 1.5u, with chance 0.4 x 2/3, and 5 >= 4 + d(4) after the
//   third group's one in ten: 1 - (11/15)(39/40) = 0.285;
// - the same without the yards: only the third group's 1/40, so rare that the search's end
//   often comes first.
struct KeyRunner {
  int slot;
  int16_t gameCarries, realGames, realCarries, realYards;
  double drawn, keys;  // that a try lands on his slot, and keys him there
};
struct KeyCase {
  const char* name;
  std::vector<KeyRunner> runners;
};
const KeyCase kKeyCases[] = {
    {"two runners", {{1, 4, 0, 0, 0, 1.0 / 3, 0.5}, {2, 0, 9, 50, 255, 1.0 / 3, 0.285}}},
    {"a rare runner", {{3, 0, 9, 50, 0, 1.0 / 12, 1.0 / 40}}},
};

TEST(DefenseCoach, TheKeySearchKeysByTheChancesOfItsTries) {
  constexpr int kCalls = 6000;
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    CallGame t = FirstAndFifteen();
    ASSERT_EQ(t.session->tables.FormationBacks[t.g.OffenseFormation], 2);
    for (const KeyRunner& r : c.runners) {
      t.slots.SlotStats[kGameStats][1][r.slot].RushAttempts = r.gameCarries;
      StatLine& real = t.Real(1, r.slot);
      real.Games = static_cast<uint8_t>(r.realGames);
      real.RushAttempts = r.realCarries;
      real.RushYards = r.realYards;
    }
    const CallGame::Start start = t.Keep();
    std::map<std::string, int> counts;
    int calls = 0;
    for (int seed = 1; calls < kCalls && seed <= 2 * kCalls; ++seed) {
      t.Restore(start);
      RandomDice dice(static_cast<uint64_t>(seed));
      HurryUpCall(t, 1, kCallRun, dice);
      if (t.g.DefenseCall != "RUN") continue;
      ++calls;
      ++counts[std::to_string(t.g.KeyedPlayer)];
    }
    ASSERT_EQ(calls, kCalls);
    double keys = 0;
    for (const KeyRunner& r : c.runners) keys += r.drawn * r.keys;
    const double ends = 0.001 + 0.999 * keys;  // that a try keys or ends the search
    const double kept = 3.0 / 5;               // then d(5) below 4 keeps the key
    std::map<std::string, double> chances = {{"0", 1 - kept * 0.999 * keys / ends}};
    for (const KeyRunner& r : c.runners) chances[std::to_string(r.slot)] = kept * 0.999 * r.drawn * r.keys / ends;
    ExpectChances(counts, chances, calls);
  }
}

}  // namespace
}  // namespace huddle
