#include "engine/play_defender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "common/dice.h"
#include "presnap_fixture.h"

namespace huddle {
namespace {

using test::PresnapFixture;
constexpr int kOffense = PresnapFixture::kOffense;
constexpr int kDefense = PresnapFixture::kDefense;

// A 4-3 defence (players 1..11 of side 2: DE DE DT DT OLB ILB OLB CB CB S S) against a standard
// offence; every defender an average starter without a tackling record.
struct DefenderFixture : PresnapFixture {
  RandomDice random{20240611};

  DefenderFixture() {
    StandardOffense();
    StandardDefense();
    Field();
    for (int p = 1; p <= 11; ++p) DefenseRatings(p).TotalDefense = 5;
    for (int side : {1, 2}) slots->SlotTeams[side].SeasonYear = 2006;
    game->PlayKind = 1;
    game->PlayCall = "OFFTACKLE";
    game->RunDirection = "L";
    game->BallCarrier = 1;
    game->YardsGained = 3;
    game->QuickPlayMode = "Y";
  }

  int32_t Pick() { return PickPlayDefender(*game, *slots, *tables, random); }

  // Players 20..30 of a side who play only defence and special teams: the kick coverage.
  void CoverageUnit(int side) {
    for (int p = 20; p <= 30; ++p) {
      PlayerRecord& r = slots->SlotPlayers[side][p];
      r.Team = static_cast<uint8_t>(side == kOffense ? 9 : 10);
      r.DefensePosition = FixedText("LB", 5);
      r.OffensePosition = FixedText("", 5);
      r.SpecialPosition = FixedText("", 5);
      slots->SlotLastNames[side][p] = "Cov" + std::to_string(side) + "-" + std::to_string(p);
    }
  }
};

constexpr int kPicks = 1500;

// Share of the picks that fell to the defensive line (players 1..4).
double LinemenShare(DefenderFixture& f) {
  int linemen = 0;
  for (int n = 0; n < kPicks; ++n) linemen += f.Pick() <= 4 ? 1 : 0;
  return static_cast<double>(linemen) / kPicks;
}

TEST(PickPlayDefender, TheYardsDecideWhereTheTackleIsMade) {
  struct Case {
    const char* name;
    int yards;
    double atLeast, atMost;
  };
  const Case cases[] = {
      {"a run for a loss is stopped by the line", -2, 0.5, 1.0},
      {"a short gain", 3, 0.05, 0.9},
      {"a long run is never finished by a lineman", 15, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    DefenderFixture f;
    f.game->YardsGained = c.yards;
    const double share = LinemenShare(f);
    EXPECT_GE(share, c.atLeast) << c.name;
    EXPECT_LE(share, c.atMost) << c.name;
  }
}

TEST(PickPlayDefender, ABlitzerAlmostNeverMakesTheTackle) {
  struct Case {
    const char* name;
    int kind;
    std::string result;
    int yards;
  };
  for (const Case& c : {Case{"a run of 2 or more yards", 1, "", 4}, Case{"a completed pass", 2, "C", 1}}) {
    DefenderFixture f;
    f.game->PlayKind = c.kind;
    f.game->PassResult = c.result;
    f.game->YardsGained = c.yards;
    f.game->BlitzFlag[6] = 1;
    f.game->BlitzFlag[7] = 1;
    int blitzers = 0;
    for (int n = 0; n < kPicks; ++n) {
      const int32_t p = f.Pick();
      blitzers += p == 6 || p == 7 ? 1 : 0;
    }
    EXPECT_EQ(blitzers, 0) << c.name;
  }
}

TEST(PickPlayDefender, TheForcedFumbleGoesToTheLowestSlotWithARecord) {
  DefenderFixture f;
  f.game->FumbleOutcome = "Y";
  f.game->YardsGained = 0;
  f.DefenseLine(kRealStats, 9).ForcedFumbles = 11;
  f.DefenseLine(kRealStats, 3).ForcedFumbles = 11;
  EXPECT_EQ(f.Pick(), 3);
  EXPECT_EQ(f.game->PlayDefender, 3);
  EXPECT_EQ(f.game->TacklerName, "Def3");
  EXPECT_EQ(f.DefenseLine(kGameStats, 3).Games, 1);
}

TEST(PickPlayDefender, PursuitAndAssistAreDrawnOutsideQuickPlayOnly) {
  struct Case {
    const char* name;
    int kind;
    std::string quick;
  };
  const Case cases[] = {{"quick play", 1, "Y"}, {"a run", 1, "N"}, {"a kickoff", 5, "N"}};
  for (const Case& c : cases) {
    DefenderFixture f;
    f.CoverageUnit(kDefense);
    f.game->PlayKind = c.kind;
    f.game->QuickPlayMode = c.quick;
    for (int n = 0; n < 50; ++n) {
      const int32_t defender = f.Pick();
      ASSERT_NE(defender, 0) << c.name;
      if (c.quick == "Y") {
        EXPECT_EQ(f.game->PursuitDefender, 0) << c.name;
        EXPECT_EQ(f.game->AssistTackler, 0) << c.name;
      } else if (c.kind >= 3) {
        EXPECT_EQ(f.game->PursuitDefender, 999) << c.name;
        EXPECT_EQ(f.game->AssistTackler, 999) << c.name;
      } else {
        EXPECT_NE(f.game->PursuitDefender, 0) << c.name;
        EXPECT_NE(f.game->PursuitDefender, defender) << c.name;
        EXPECT_NE(f.game->AssistTackler, 0) << c.name;
        EXPECT_NE(f.game->AssistTackler, defender) << c.name;
      }
      EXPECT_NE(f.game->Pursuer, 0) << c.name;
    }
  }
}

TEST(PickPlayDefender, KickCoverageComesFromTheCoveringTeam) {
  struct Case {
    const char* name;
    int kind;
    int covering;
  };
  for (const Case& c :
       {Case{"a punt: the kicking team", 3, kOffense}, Case{"a kickoff: the defence", 5, kDefense}}) {
    DefenderFixture f;
    f.CoverageUnit(kOffense);
    f.CoverageUnit(kDefense);
    // A kicker and a quarterback never cover.
    f.slots->SlotPlayers[c.covering][20].SpecialPosition = FixedText("K", 5);
    f.slots->SlotPlayers[c.covering][21].OffensePosition = FixedText("QB", 5);
    f.game->PlayKind = c.kind;
    f.game->QuickPlayMode = "N";
    std::map<int, int> picks;
    for (int n = 0; n < 200; ++n) {
      const int32_t p = f.Pick();
      ASSERT_NE(p, 0) << c.name;
      ASSERT_NE(p, 20) << c.name;
      ASSERT_NE(p, 21) << c.name;
      EXPECT_EQ(f.game->TacklerName, f.slots->SlotLastNames[c.covering][p]) << c.name;
      EXPECT_EQ(f.slots->SlotStats[kGameStats][c.covering][p].Games, 1) << c.name;
      ++picks[p];
    }
    // The coverage unit makes most of the stops.
    int unit = 0;
    for (const auto& [p, count] : picks) unit += p >= 22 && p <= 30 ? count : 0;
    EXPECT_GE(unit, 100) << c.name;
  }
}

// Worked out in full, a rule makes every draw it names whenever it is reached, also when an
// earlier part of its condition has already failed: a script that misses one of them leaves draws
// over.
TEST(PickPlayDefender, InFullARuleMakesItsDrawsWhenAnEarlierPartFails) {
  struct Case {
    const char* name;
    int kind;
    int32_t expected;
  };
  // A run of 3 yards with no fumble: the stuff draw after "a loss", the blitz draw after "a
  // completed pass" and the forced-fumble yardage draw are made although each condition fails
  // first. A kickoff: the draw of the covering back taken at once is made for a lineman too.
  for (const Case& c : {Case{"run of 3 yards", 1, 9}, Case{"kickoff covered by a lineman", 5, 22}}) {
    DefenderFixture f;
    ScriptedDice dice;
    f.game->PlayKind = c.kind;
    f.game->FumbleOutcome = "N";
    if (c.kind == 1) {
      dice.PushRoll(9, 11);                         // slot 9, a corner
      for (int n = 0; n < 6; ++n) dice.Push(0.0);   // three tackler tries, none taken
      dice.Push(0.0);                               // busy tacklers
      for (int n = 0; n < 2; ++n) dice.Push(0.0);   // weight
      for (int n = 0; n < 3; ++n) dice.Push(0.0);   // the three draws of the weight test
      for (int n = 0; n < 2; ++n) dice.Push(0.0);   // a short run against a back
      for (int n = 0; n < 5; ++n) dice.Push(0.0);   // stuffs, blitz after a gain, blitz on a catch
      for (int n = 0; n < 3; ++n) dice.Push(0.0);   // acceptance
      dice.Push(0.0);                               // the back of the override
      dice.Push(0.5);                               // no override
      dice.Push(0.0);                               // before 1951 only
      dice.Push(0.0);                               // forced fumble yardage
      dice.Push(0.0);                               // pursuer slot 1
      dice.Push(0.5);                               // no deep pursuer
    } else {
      f.CoverageUnit(kDefense);
      f.slots->SlotPlayers[kDefense][22].DefensePosition = FixedText("DE", 5);
      f.slots->SlotTeams[kDefense].SeasonYear = 1960;  // no starter rejections
      dice.PushRoll(22, 75);
      dice.Push(0.5);  // taken at once: a lineman is not, but the draw is made
      dice.Push(0.0);
      dice.Push(0.0);
      dice.Push(0.0);  // pursuer
    }
    EXPECT_EQ(PickPlayDefender(*f.game, *f.slots, *f.tables, dice, ProposalDraws::kInFull), c.expected)
        << c.name;
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// Worked out lazily, a proposal makes only the draws that can still change it: the override's
// chance before anything else, the acceptance before the weight test, the weight test's other two
// draws only after its one in four, and a kick's cover man only his own tests.
TEST(PickPlayDefender, LazilyAProposalStopsAtTheDrawThatDecidesIt) {
  struct Case {
    const char* name;
    int kind;
    int32_t expected;
  };
  for (const Case& c : {Case{"run of 3 yards", 1, 9}, Case{"kickoff covered by a lineman", 5, 22}}) {
    DefenderFixture f;
    ScriptedDice dice;
    f.game->PlayKind = c.kind;
    f.game->FumbleOutcome = "N";
    if (c.kind == 1) {
      // A first proposal turned down by its acceptance draw: nothing after it is drawn.
      dice.PushRoll(9, 11);                        // slot 9, a corner
      for (int n = 0; n < 6; ++n) dice.Push(0.0);  // three tackler tries, none taken
      dice.Push(0.0);                              // busy tacklers
      dice.Push(0.5);                              // no override (no draw of the 1951 rule in 2006)
      for (int n = 0; n < 2; ++n) dice.Push(0.0);  // weight: 50, times 0.1 for the corner's side
      dice.PushRoll(6, 100);                       // acceptance: 6 > 5, turned down
      // The second is taken.
      dice.PushRoll(9, 11);
      for (int n = 0; n < 7; ++n) dice.Push(0.0);
      dice.Push(0.5);
      for (int n = 0; n < 2; ++n) dice.Push(0.0);
      dice.PushRoll(5, 100);                       // acceptance: 5 is not over 5
      dice.PushRoll(2, 4);                         // no weight test: its other draws are not made
      for (int n = 0; n < 2; ++n) dice.Push(0.0);  // a short run against a back
      for (int n = 0; n < 5; ++n) dice.Push(0.0);  // stuffs, blitz after a gain, blitz on a catch
      dice.Push(0.0);                              // forced fumble yardage
      dice.Push(0.0);                              // pursuer slot 1
      dice.Push(0.5);                              // no deep pursuer
    } else {
      f.CoverageUnit(kDefense);
      f.slots->SlotPlayers[kDefense][22].DefensePosition = FixedText("DE", 5);
      f.slots->SlotTeams[kDefense].SeasonYear = 1960;  // no starter rejections
      // A quarterback turned down draws nothing more; a lineman is never taken at once, so that
      // draw is not made for him either.
      f.slots->SlotPlayers[kDefense][21].OffensePosition = FixedText("QB", 5);
      dice.PushRoll(21, 75);
      dice.Push(0.5);  // no override
      dice.PushRoll(22, 75);
      dice.Push(0.0);  // pursuer
    }
    EXPECT_EQ(PickPlayDefender(*f.game, *f.slots, *f.tables, dice), c.expected) << c.name;
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// The lazy proposals leave every outcome with the chance the full ones give it: the tackler, the
// pursuit defender, the assist tackler and the position the rules looked at last, over many picks
// of each kind of play.
TEST(PickPlayDefender, LazyAndFullProposalsPickAlike) {
  struct Case {
    const char* name;
    int kind;
    int yards;
    int season;
  };
  const Case cases[] = {
      {"a short run", 1, 3, 2006},
      {"a run for a loss", 1, -2, 2006},
      {"a completed pass against man cover", 2, 9, 2006},
      {"a run in 1948, when a back is taken more often", 1, 5, 1948},
      {"a run in 1985, scored by ratings", 1, 6, 1985},
      {"a punt", 3, 8, 2006},
      {"a kickoff", 5, 20, 2006},
  };
  constexpr int kTrials = 4000;
  for (const Case& c : cases) {
    std::map<std::string, int> counts[2];
    for (int mode = 0; mode < 2; ++mode) {
      DefenderFixture f;
      f.CoverageUnit(kOffense);
      f.CoverageUnit(kDefense);
      f.random.Reseed(77 + static_cast<uint64_t>(mode));
      f.game->QuickPlayMode = "N";
      f.game->PlayKind = c.kind;
      f.game->YardsGained = c.yards;
      for (int side : {1, 2}) f.slots->SlotTeams[side].SeasonYear = c.season;
      // Tackling records and ratings that differ, a blitzing linebacker and one inactive corner.
      for (int p = 1; p <= 11; ++p) {
        f.DefenseRatings(p).TotalDefense = p % 4 + 2;
        f.DefenseLine(kRealStats, p).Tackles = (p * 13) % 90;
        f.DefenseLine(kRealStats, p).Stuffs = p % 5;
      }
      f.game->BlitzFlag[5] = 1;
      f.DefensePlayer(9).Inactive = 1;
      if (c.kind == 2) {
        f.game->PassResult = "C";
        f.game->CoverageType = "MAN";
        f.game->PassDepth = 7;
        f.game->BallCarrier = 3;
        f.game->CoverageDefender[3] = 8;
      }
      const ProposalDraws draws = mode == 0 ? ProposalDraws::kLazy : ProposalDraws::kInFull;
      for (int n = 0; n < kTrials; ++n) {
        PickPlayDefender(*f.game, *f.slots, *f.tables, f.random, draws);
        ++counts[mode]["tackler " + std::to_string(f.game->PlayDefender)];
        ++counts[mode]["pursuit " + std::to_string(f.game->PursuitDefender)];
        ++counts[mode]["assist " + std::to_string(f.game->AssistTackler)];
        ++counts[mode]["position " + f.game->CurrentDefensePosition];
      }
    }
    std::map<std::string, int> keys = counts[0];
    keys.insert(counts[1].begin(), counts[1].end());
    for (const auto& [key, unused] : keys) {
      const double a = static_cast<double>(counts[0][key]) / kTrials;
      const double b = static_cast<double>(counts[1][key]) / kTrials;
      // Five standard errors of the difference of two shares (at least that of a share of 1%).
      const double se = std::sqrt((std::max(a, 0.01) * (1 - a) + std::max(b, 0.01) * (1 - b)) / kTrials);
      EXPECT_LE(std::abs(a - b), 5 * se) << c.name << ": " << key << " lazy " << a << " in full " << b;
    }
  }
}

TEST(PickPlayDefender, AnEmptyDefenceEndsWithNobody) {
  DefenderFixture f;
  f.slots->lineups.DefenseLineup[kDefense][1] = {};
  EXPECT_EQ(f.Pick(), 0);
  EXPECT_EQ(f.game->TacklerName, "");
}

}  // namespace
}  // namespace huddle
