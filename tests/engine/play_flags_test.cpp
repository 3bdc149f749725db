/*
 * Follows a penalty flag through its four steps. ComputeFlagPoints turns the situation into points
 * for the offence and the defence, and DrawFlagOnPlay rolls against their total and applies the
 * first waivers. SettleFlagOnPlay uses the same points to pick the side at fault, applies the
 * second waivers and balances the foul counts, and EnforceFlagOnPlay charges the yards and writes
 * the result text. The steps share the flag state in Game, above all PenaltyOnPlay, which a later
 * step can turn back to N. Most tests script each die in order; the rest use seeded dice.
 */
#include "engine/play_flags.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "engine/game_situation.h"
#include "engine/penalty_state.h"
#include "engine/snap_fixture.h"
#include "engine/en_masse.h"

namespace huddle::test {
namespace {

// A visiting 1975 offence rated 5 runs against a home defence rated 4, realistic penalties, early
// in the season, injuries and fatigue off.
void Seventies(SnapFixture& f) {
  // Slot 1 is the offence and slot 2 the defence. This set-up yields 46 and 26 points, total 72,
  // the figures most tests below build on.
  f.slots().SlotTeams[1].SeasonYear = 1975;
  f.slots().SlotTeams[1].PenaltySetting = 5;
  f.slots().SlotTeams[2].PenaltySetting = 4;
  f.game().PlayKind = 1;
  f.game().PlayCall = "DIVE";
}

TEST(ComputeFlagPoints, TableOfSituations) {
  struct Case {
    std::string name;
    std::function<void(SnapFixture&)> set;
    int32_t o, f;
  };
  // The scaled rows agree with rounding to the nearest whole: 46 x 1.3 = 59.8 gives 60, 46 x 1.1 =
  // 50.6 gives 51, and 46 x 0.8 = 36.8 gives 37.
  const std::vector<Case> cases = {
      {"the 1975 example", [](SnapFixture&) {}, 46, 26},
      {"home offence",
       [](SnapFixture& f) {
         // The ratings and the season year change slots along with the sides, so the drop from 46
         // to 36 comes from the offence being at home and nothing else.
         f.game().OffenseSide = 2;
         f.game().DefenseSide = 1;
         f.slots().SlotTeams[2].SeasonYear = 1975;
         f.slots().SlotTeams[2].PenaltySetting = 5;
         f.slots().SlotTeams[1].PenaltySetting = 4;
       },
       36, 26},
      {"level 6", [](SnapFixture& f) { f.rules().PenaltyLevel = 6; }, 60, 34},
      {"level 4", [](SnapFixture& f) { f.rules().PenaltyLevel = 4; }, 51, 29},
      {"level 1: 46 x 0.9 = 41.4, 26 x 0.9 = 23.4", [](SnapFixture& f) { f.rules().PenaltyLevel = 1; }, 41, 23},
      {"level 2", [](SnapFixture& f) { f.rules().PenaltyLevel = 2; }, 37, 21},
      {"level 3: no flags", [](SnapFixture& f) { f.rules().PenaltyLevel = 3; }, 0, 0},
      {"a bomb",
       [](SnapFixture& f) {
         f.game().PlayKind = 2;
         f.game().PlayCall = "BOMB";
       },
       52, 50},
      {"a long pass",
       [](SnapFixture& f) {
         f.game().PlayKind = 2;
         f.game().PlayCall = "LONG";
       },
       52, 46},
      {"late in the season", [](SnapFixture& f) { f.slots().SlotTeams[1].Won = 16; }, 37, 21},
      {"a playoff game", [](SnapFixture& f) { f.game().PlayoffGame = "Y"; }, 37, 21},
      {"injuries on: 46 x 1.05 = 48.3, 26 x 1.05 = 27.3", [](SnapFixture& f) { f.rules().InjuriesOn = 1; },
       48, 27},
      {"modern era", [](SnapFixture& f) { f.slots().SlotTeams[1].SeasonYear = 2006; }, 57, 37},
      {"a draft team counts with rating 3 and its run match-up",
       [](SnapFixture& f) {
         // With both teams of kind D the ratings 5 and 4 from the set-up no longer count. The sums
         // come to 44 and 20, and the 10 is the run match-up, which goes to the offence alone.
         f.slots().SlotTeams[1].TeamKind = "D";
         f.slots().SlotTeams[2].TeamKind = "D";
         f.game().OnFieldRunDefense = 30;
         f.game().OnFieldRunBlocking = 28;
       },
       -3 + 18 + 14 + 10 + 5, -3 + 18 + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Seventies(f);
    c.set(f);
    const FlagPoints p = ComputeFlagPoints(*f.session);
    EXPECT_EQ(p.Offense, c.o);
    EXPECT_EQ(p.Defense, c.f);
    // The total adds the sides after rounding: level 1 gives 41 + 23 = 64, where scaling 72
    // directly would give 64.8 and round to 65.
    EXPECT_EQ(p.Total, c.o + c.f);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(ComputeFlagPoints, DraftTeamPassMatchUpIsRecordedAndBounded) {
  SnapFixture f;
  Seventies(f);
  f.slots().SlotTeams[1].TeamKind = "D";
  Game& g = f.game();
  g.PlayKind = 2;
  g.PlayCall = "SHORT";
  g.CoverageType = "MAN";
  g.BallCarrier = 3;
  // The match-up pairs the receiver, number 3, with the defender assigned to him, so the ratings
  // below must be set for exactly these two players.
  g.CoverageDefender[3] = 28;
  f.slots().SlotRatings[2][28].PassDefense = 9;
  f.slots().SlotRatings[1][3].Receiving = 2;
  f.Rolls({{2, 2}, {2, 2}});
  const FlagPoints p = ComputeFlagPoints(*f.session);
  // The computation has a lasting effect: it replaces the 5 from the set-up with 3 in the team's
  // own record.
  EXPECT_EQ(f.slots().SlotTeams[1].PenaltySetting, 3);
  EXPECT_EQ(p.Offense, -3 + 18 + 14 + 50 + 5 + 6);  // 25 x 9 - 25 x 2 = 175, kept at 50
}

// The draws of the first waivers on a play that reaches all of them without a flag standing.
void ScriptQuietFirstWaivers(SnapFixture& f) {
  f.Rolls({{2, 3}, {1, 10}, {8, 10}, {1, 29}, {2, 50}, {20, 20}});
}

TEST(DrawFlagOnPlay, FlagAndFirstWaivers) {
  struct Case {
    std::string name;
    std::function<void(Game&)> set;
    std::vector<std::pair<int32_t, int32_t>> rolls;  // after RollDice(1000) = 1
    std::string flag;
  };
  // A waiver that hits does not end the sequence: all six draws are scripted in the waived cases
  // too. Only a flag that still stands goes on to the RollDice(25) for the offside hint.
  const std::vector<Case> cases = {
      {"a flag stands, no offside hint",
       [](Game&) {},
       {{2, 3}, {1, 10}, {8, 10}, {1, 29}, {2, 50}, {20, 20}, {2, 25}},
       "Y"},
      {"a gain of exactly the distance",
       [](Game& g) { g.YardsGained = 10; },
       {{2, 3}, {1, 10}, {8, 10}, {1, 29}, {2, 50}, {20, 20}},
       "N"},
      {"no yards to go",
       [](Game& g) { g.YardsToGo = 0; },
       {{2, 3}, {1, 10}, {8, 10}, {1, 29}, {2, 50}, {20, 20}},
       "N"},
      {"a runaway game",
       [](Game& g) {
         g.Score = {0, 35, 0};
       },
       {{1, 3}, {10, 10}, {8, 10}, {1, 29}, {2, 50}, {20, 20}},
       "N"},
      {"a big play",
       [](Game& g) { g.YardsGained = 30; },
       {{2, 3}, {1, 10}, {7, 10}, {9, 29}, {2, 50}, {20, 20}},
       "N"},
      {"a touchdown passes the big-play waiver 3 times in 10",
       [](Game& g) { g.Touchdown = "Y"; },
       {{2, 3}, {1, 10}, {8, 10}, {1, 29}, {1, 50}, {20, 20}, {2, 25}},
       "Y"},
      {"the last seconds of the half",
       [](Game& g) {
         g.Quarter = 2;
         // Forty seconds before the half, with 11 on the RollDice(20), where the quiet draws have
         // 20.
         g.QuarterClock = 40;
       },
       {{2, 3}, {1, 10}, {8, 10}, {1, 29}, {2, 50}, {11, 20}},
       "N"},
      {"a kneel",
       [](Game& g) { g.PlayCall = "QBKNEEL"; },
       {{2, 3}, {1, 10}, {8, 10}, {1, 29}, {2, 50}, {20, 20}},
       "N"},
      {"a safety",
       [](Game& g) { g.Safety = "Y"; },
       {{2, 3}, {1, 10}, {8, 10}, {1, 29}, {2, 50}, {20, 20}},
       "N"},
      {"a two-point try",
       [](Game& g) { g.TryCall = "TRYTWO"; },
       {{2, 3}, {1, 10}, {8, 10}, {1, 29}, {2, 50}, {20, 20}},
       "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Seventies(f);
    Game& g = f.game();
    // Short of the distance, so that the exact-distance waiver stays out of every case that does
    // not ask for it.
    g.YardsGained = 4;
    c.set(g);
    // A 1 is below any positive total, so the flag is always drawn and an N can only come from a
    // waiver.
    f.Roll(1, 1000);
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    DrawFlagOnPlay(*f.session);
    EXPECT_EQ(g.PenaltyOnPlay, c.flag);
    EXPECT_EQ(f.dice->Remaining(), 0u);
    if (c.flag == "N") {
      EXPECT_EQ(g.PenaltyYards, 0);
    }
  }
}

TEST(DrawFlagOnPlay, DrawAgainstTheTotalOffsetsAndOffsideHint) {
  SnapFixture f;
  Seventies(f);
  Game& g = f.game();
  f.Roll(72, 1000);  // not below T = 72
  // The waiver dice are thrown even though no flag was drawn; only the hint's die is missing.
  ScriptQuietFirstWaivers(f);
  DrawFlagOnPlay(*f.session);
  EXPECT_EQ(g.PenaltyOnPlay, "N");

  f.Roll(71, 1000);
  // The 1 on RollDice(50) makes the penalties offset and the 1 on RollDice(25) gives the offside
  // hint. With 71 hitting and 72 missing, a total of 72 means 71 chances in 1000.
  f.Rolls({{2, 3}, {1, 10}, {8, 10}, {1, 29}, {1, 50}, {20, 20}, {1, 25}});
  const FlagPoints p = DrawFlagOnPlay(*f.session);
  EXPECT_EQ(p.Total, 72);
  EXPECT_EQ(g.PenaltyOnPlay, "Y");
  EXPECT_EQ(g.OffsettingPenalties, "Y");
  EXPECT_EQ(g.OffsideHint, 1);
}

// The draws of the second waivers on a play that passes all of them.
void ScriptQuietSecondWaivers(SnapFixture& f) {
  f.Rolls({{3, 3}, {59, 59}, {2, 50}, {20, 20}});
}

TEST(SettleFlagOnPlay, OffendedSideAndRevealLine) {
  SnapFixture f;
  Game& g = f.game();
  g.PenaltyOnPlay = "Y";
  g.PbpLineCount = 8;
  ScriptQuietSecondWaivers(f);
  f.Roll(46, 72);  // o = 46 is at least d: the offence's foul
  // Four balance tests of two draws each. The leading 2 makes each test miss, so there is no
  // RollDice(3) for passing the foul to the other side.
  f.Rolls({{2, 2}, {1, 2}, {2, 2}, {1, 2}, {2, 2}, {1, 2}, {2, 2}, {1, 2}});
  f.Roll(3, 5);  // reveal line 8 - 3
  SettleFlagOnPlay(*f.session, FlagPoints{46, 26, 72});
  EXPECT_EQ(g.PenaltyKind, "OFF");
  EXPECT_EQ(g.PenaltyOnPlay, "Y");
  EXPECT_EQ(g.FlagRevealLine, 5);
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(SettleFlagOnPlay, SecondWaivers) {
  struct Case {
    std::string name;
    std::function<void(SnapFixture&)> set;
    std::vector<std::pair<int32_t, int32_t>> rolls;
  };
  // Only the big gain needs a die to help it, 20 yards against a 19 on RollDice(59). The other
  // three are waived with the quiet draws. No side is drawn afterwards, since no flag is left to
  // charge.
  const std::vector<Case> cases = {
      {"big gain", [](SnapFixture& f) { f.game().YardsGained = 20; }, {{2, 3}, {19, 59}, {2, 50}, {20, 20}}},
      {"a first down by measurement",
       [](SnapFixture& f) { f.game().MeasurementResult = "GOOD"; },
       {{3, 3}, {59, 59}, {2, 50}, {20, 20}}},
      {"a shaken player came back",
       [](SnapFixture& f) { f.game().PlayerReturned = 1; },
       {{3, 3}, {59, 59}, {2, 50}, {20, 20}}},
      {"college overtime",
       [](SnapFixture& f) {
         f.game().Quarter = 5;
         f.game().QuarterClock = 600;
         f.rules().LeagueKind = "C";
       },
       {{3, 3}, {59, 59}, {2, 50}, {20, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    g.PenaltyOnPlay = "Y";
    // Starts at a line number so that the check for 0 proves a waived flag also takes back its
    // place in the text.
    g.FlagRevealLine = 3;
    c.set(f);
    for (const auto& [value, n] : c.rolls) f.Roll(value, n);
    SettleFlagOnPlay(*f.session, FlagPoints{46, 26, 72});
    EXPECT_EQ(g.PenaltyOnPlay, "N");
    EXPECT_EQ(g.FlagRevealLine, 0);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(SettleFlagOnPlay, EachBalanceTestWaivesAndAWaivedFlagMayPassOver) {
  struct Case {
    int testThatHits;
    int32_t passOver;
    std::string kind;
    std::string flag;
  };
  // The first case hits at the first test and the second at the last, so both ends of the chain
  // are shown to lead to the pass-over draw.
  for (const Case& c : std::vector<Case>{{0, 1, "OFF", "Y"}, {3, 2, "DEF", "N"}}) {
    SCOPED_TRACE(c.testThatHits);
    SnapFixture f;
    Game& g = f.game();
    g.PenaltyOnPlay = "Y";
    // Counts by side: one foul on the offence and six on the defence, the imbalance that lets the
    // balance tests act on another defensive foul.
    g.PenaltyCount = {0, 1, 6};
    g.PbpLineCount = 10;
    ScriptQuietSecondWaivers(f);
    f.Roll(1, 50);  // d above o = 0: the defence's foul
    // All four pairs are scripted even when the first test has already hit, so the number of draws
    // does not depend on which test hits.
    for (int k = 0; k <= 3; ++k) f.Rolls({{k == c.testThatHits ? 1 : 2, 2}, {2, 2}});
    // A 1 moves the foul to the offence and the flag stands; a 2 drops it and leaves the kind at
    // DEF. Only a standing flag goes on to draw its reveal line.
    f.Roll(c.passOver, 3);
    if (c.flag == "Y") f.Roll(1, 5);
    SettleFlagOnPlay(*f.session, FlagPoints{0, 50, 50});
    EXPECT_EQ(g.PenaltyKind, c.kind);
    EXPECT_EQ(g.PenaltyOnPlay, c.flag);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(SettleFlagOnPlay, BalanceOverSeededPlays) {
  SnapFixture f;
  f.session->dice = std::make_unique<RandomDice>(2024);
  Game& g = f.game();
  g.PenaltyCount = {0, 1, 6};
  // No gain, so the big-gain waiver cannot take flags away and disturb the shares.
  g.YardsGained = 0;
  constexpr int kPlays = 40000;
  int standsOnDefence = 0, passesOver = 0;
  for (int i = 0; i < kPlays; ++i) {
    // The previous play may have waived the flag or moved it to the offence, so the flag state is
    // put back before each sample.
    g.PenaltyOnPlay = "Y";
    g.PenaltyKind = "N";
    g.FlagRevealLine = 0;
    SettleFlagOnPlay(*f.session, FlagPoints{0, 50, 50});
    if (g.PenaltyOnPlay != "Y") continue;
    (g.PenaltyKind == "DEF" ? standsOnDefence : passesOver) += 1;
  }
  // Kept when all four tests pass (1 in 16); a waived flag passes over 1 time in 3 (15/16 x 1/3).
  EXPECT_NEAR(standsOnDefence / double(kPlays), 1.0 / 16, 0.006);
  // The standard errors are about 0.0012 and 0.0023 for 40,000 plays, so both tolerances are
  // around five errors wide.
  EXPECT_NEAR(passesOver / double(kPlays), 5.0 / 16, 0.012);
}

TEST(EnforceFlagOnPlay, ResultColumnTexts) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    SnapFixture f;
    Game& g = f.game();
    // Adds the play log entry whose Description the enforcement fills in; the check at the end
    // reads it back at PlayLogCount.
    RecordFilmPlay(g, "Visitor City", "Home City");
    f.session->dice = std::make_unique<RandomDice>(seed);
    g.PenaltyOnPlay = "Y";
    g.PenaltyKind = seed % 2 == 0 ? "DEF" : "OFF";
    g.OffsettingPenalties = seed == 5 ? "Y" : "N";
    g.YardsGained = 0;
    EnforceFlagOnPlay(*f.session);
    EXPECT_EQ(g.ClockStops, "Y");
    // The text shows yards without a sign. The sign picks the team instead: positive yards name
    // BBB, negative ones AAA, and zero leaves the offset text.
    const std::string yards = std::to_string(std::abs(g.PenaltyYards));
    std::string expected = "AAA Pen/Offset";
    if (g.PenaltyYards > 0) expected = "AAA BBB Pen" + yards + "(" + g.PenaltyPlayerName + ")";
    if (g.PenaltyYards < 0) expected = "AAA AAA Pen" + yards + "(" + g.PenaltyPlayerName + ")";
    if (seed == 5) {
      // The expected text is built from the game's own yards, so this makes sure that the
      // offsetting seed really ended with zero yards.
      EXPECT_EQ(expected, "AAA Pen/Offset");
    }
    EXPECT_EQ(g.PlayLog[static_cast<size_t>(g.PlayLogCount)].Description, FixedText(expected, 25));
  }
}

TEST(EnforceFlagOnPlay, DroppedFlagOutOfBoundsAndHostPauses) {
  SnapFixture f;
  Game& g = f.game();
  RecordFilmPlay(g, "Visitor City", "Home City");
  g.PlayLog[static_cast<size_t>(g.PlayLogCount)].Description = FixedText("Off1 5 yd run", 25);
  g.PenaltyOnPlay = "Y";
  // With penalties not allowed the flag is dropped, and the play keeps its own result text with
  // the out-of-bounds mark added.
  g.PenaltyAllowed = 0;
  g.OutOfBounds = "Y";
  g.NetHost = "Y";
  EnforceFlagOnPlay(*f.session);
  EXPECT_EQ(g.PenaltyOnPlay, "N");
  EXPECT_EQ(g.PlayLog[static_cast<size_t>(g.PlayLogCount)].Description, FixedText("Off1 5 yd run/ob", 25));
  EXPECT_EQ(f.hooks.pauses, std::vector<int>{250});  // the pause of every play on a host

  SnapFixture h;
  h.session->dice = std::make_unique<RandomDice>(3);
  h.game().PenaltyOnPlay = "Y";
  h.game().PenaltyKind = "DEF";
  h.game().NetHost = "Y";
  EnforceFlagOnPlay(*h.session);
  // An enforced flag adds a second pause to the one every play gets. A fresh fixture is used so
  // that the list of pauses starts empty.
  EXPECT_EQ(h.hooks.pauses, (std::vector<int>{250, 250}));
}

// An exhibition played en masse writes no flag text into the play log (nobody reads it); the flag
// is enforced with the same draws and facts.
TEST(EnforceFlagOnPlay, TextsOnlyWhereThePlayLogIsRead) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    struct Enforced {
      std::string description, player;
      // The nextDraw field is one more throw after the enforcement. It matches between the two
      // runs only if both left the dice at the same point, so a skipped text must not skip a draw.
      int32_t yards = 0, nextDraw = 0;
    };
    const auto enforce = [seed](bool read) {
      SnapFixture f;
      Game& g = f.game();
      if (!read) PlayEnMasse(*f.session);
      EXPECT_EQ(PlayLogKept(*f.session), read);
      RecordFilmPlay(g, "Visitor City", "Home City");
      f.session->dice = std::make_unique<RandomDice>(seed);
      g.PenaltyOnPlay = "Y";
      g.PenaltyKind = seed % 2 == 0 ? "DEF" : "OFF";
      // One seed also goes out of bounds, so the suffix is covered by the rule that unread texts
      // are not written.
      g.OutOfBounds = seed == 3 ? "Y" : "N";
      EnforceFlagOnPlay(*f.session);
      EXPECT_EQ(g.ClockStops, "Y");
      return Enforced{g.PlayLog[static_cast<size_t>(g.PlayLogCount)].Description, g.PenaltyPlayerName,
                      g.PenaltyYards, f.session->dice->RollDice(1000000)};
    };
    const Enforced read = enforce(true);
    const Enforced unread = enforce(false);
    // Without this the test could pass with both texts empty and show nothing about the
    // difference.
    EXPECT_FALSE(read.description.empty());
    EXPECT_EQ(unread.description, "");
    EXPECT_EQ(unread.player, read.player);
    EXPECT_EQ(unread.yards, read.yards);
    EXPECT_EQ(unread.nextDraw, read.nextDraw);
  }
}

}  // namespace
}  // namespace huddle::test
