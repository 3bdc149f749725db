/*
 * Tests how punts, field goals and kick returns are told line by line, and what the telling itself
 * changes: names, line sounds, the return call, blocked kick counts and the run-back of a missed
 * field goal. KickFixture sets up a kick by side 1; a test picks the outcome, supplies dice, calls
 * one describing function and reads the lines. Scripted dice pin the wording and the order of
 * draws, so a draw added or moved in the narration breaks those tests. Seeded dice check what must
 * hold whatever is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "model/narration_lines.h"
#include "narration/narration_fixture.h"
#include "narration/play_description.h"

namespace huddle {
namespace {

using test::kSnapDefenseBase;
using test::NarrationFixture;
using Lines = std::vector<std::string>;

// The same roster index is the returner on both sides, so tests that swap the sides need no other
// set-up.
constexpr int kReturner = 42;
constexpr int kSeeds = 20;

bool EndsWith(const std::string& text, const std::string& end) {
  // The length is compared first, because the unsigned subtraction would wrap around for a text
  // shorter than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Looks for a whole line, not for a part of one.
bool Contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A kick about to be told: side 1 kicks ("Boot" punts, "Leg" kicks field goals), side 2's
// returner is "Dash"; the defence's play-by-play names are "D<slot>".
struct KickFixture : NarrationFixture {
  KickFixture() {
    Game& g = game();
    g.PunterName = "Boot";
    g.KickerName = "Leg";
    g.SnapperName = "Off9";
    g.ReturnerName = "Dash";
    g.PlayCall = "PUNTDEEP";
    g.PuntReturnCall = "RETURN";
    g.YardsToGoal = 75;
    g.KickDistance = 40;
    for (size_t side = 1; side <= 2; ++side) {
      slots().lineups.PuntReturner[side] = kReturner;
      // Entry 0 is unused; the returner stands at 1.
      slots().lineups.KickReturners[side] = {0, kReturner, 0, 0};
      slots().SlotShortNames[side][kReturner] = "Dash";
    }
    for (size_t slot = 1; slot <= 11; ++slot) {
      // The defenders of the snap have places of their own past a fixed base, and KickRusher is an
      // index of the same kind. Taking the base off gives the slot and so the name, "D3" for slot
      // 3.
      slots().SlotShortNames[2][kSnapDefenseBase + slot] = "D" + std::to_string(slot);
    }
  }

  void Punt(const char* outcome) {
    game().PlayKind = 3;
    game().PuntOutcome = outcome;
  }
  void FieldGoal(const char* outcome, int distance) {
    game().PlayKind = 4;
    game().FieldGoalOutcome = outcome;
    game().FieldGoalDistance = distance;
  }
  // Puts random dice in place of the scripted ones. The seed is fixed, so a failure can be
  // repeated from the seed in the trace.
  void Seeded(uint64_t seed) { session->dice = std::make_unique<RandomDice>(seed); }
  // Season and Today read side 2, the defence in the punt and field goal tests. A blocked kick is
  // counted in both tables.
  const PassAnalysisLine& Season(int player) {
    return slots().SlotPassAnalysis[2][static_cast<size_t>(player)];
  }
  const PassAnalysisLine& Today(int player) {
    return slots().SlotGamePassAnalysis[2][static_cast<size_t>(player)];
  }
  bool AnySound(uint8_t code) const {
    const auto& sounds = session->game.LineSound;
    return std::find(sounds.begin(), sounds.end(), code) != sounds.end();
  }
};

// ---- Punts -------------------------------------------------------------------------------------

TEST(DescribePunt, ShortPlayByPlayFairCatchLandsAtTheSameSpotFromEitherEnd) {
  struct Case {
    int toGoal, distance;
  } cases[] = {{75, 40}, {95, 30}};
  // 75 - 40 leaves 35 yards to the goal. 95 - 30 leaves 65, which is also the 35 when counted from
  // the other end, so both cases expect the same line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toGoal);
    KickFixture f;
    f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
    f.Punt("FC");
    f.game().YardsToGoal = c.toGoal;
    f.game().KickDistance = c.distance;
    // no weak signal; the signal line; no let-it-roll; the catch line; no muff
    f.Rolls({{2, 300}, {4, 5}, {2, 10}, {2, 5}, {2, 20}, {1, 10}});
    DescribePunt(*f.session);
    EXPECT_EQ(f.Lines(),
              (Lines{"Boot kicks", "Dash signals for a fair catch", "he makes the catch at the 35"}));
    EXPECT_FALSE(f.AnySound(5)) << "no kick sound";
    EXPECT_EQ(f.game().PuntReturnCall, "RETURN");
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(DescribePunt, OneFairCatchInTenIsLetRoll) {
  KickFixture f;
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  f.Punt("FC");
  // A 1 of 5 words the signal as "calls for", where the 4 in the test before gave "signals for";
  // the 1 of 10 is the chance that the ball is left to roll.
  f.Rolls({{2, 300}, {1, 5}, {1, 10}, {5, 10}});  // signal, let it roll, its line
  DescribePunt(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"Boot kicks", "Dash calls for a fair catch", "they'll let it roll"}));
  // The narration changes the call in Game itself, so code that runs later sees LETROLL and not
  // the RETURN set by the fixture.
  EXPECT_EQ(f.game().PuntReturnCall, "LETROLL");
  EXPECT_EQ(f.dice->Remaining(), 0u) << "no catch line after a let-it-roll";
}

TEST(DescribePunt, AQuickKickNamesTheQuarterbackAsPunter) {
  for (const char* outcome : {"RET", "FC", "OB", "RD", "TB", "BK"}) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(std::string(outcome) + " seed " + std::to_string(seed));
      KickFixture f;
      f.Seeded(seed);
      f.Punt(outcome);
      // With this call the fixture's Boot and Off9 must give way to R6 and R9 in Game, and to R6
      // in the first line, whichever outcome follows.
      f.game().PlayCall = "PUNTQUICK";
      f.game().ReturnYards = 6;
      DescribePunt(*f.session);
      const Lines lines = f.Lines();
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[0], "R6 from the shotgun");
      EXPECT_EQ(f.game().PunterName, "R6");
      EXPECT_EQ(f.game().SnapperName, "R9");
      for (const std::string& line : lines) EXPECT_EQ(line.find("Boot"), std::string::npos) << line;
    }
  }
}

TEST(DescribePunt, ABlockedPuntIsRushedAndCountedForOneOfTheFirstSevenDefenders) {
  const Lines rushLines{"here comes the rush", "big rush", "they're coming after it", "heavy rush"};
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    KickFixture f;
    f.Seeded(seed);
    f.Punt("BK");
    f.game().YardsGained = -10;
    // The rating rises with the slot, so defenders 8 to 11 are the best rated. A choice that
    // reached past the seventh would soon pick one of them.
    for (size_t slot = 1; slot <= 11; ++slot)
      f.slots().SlotRatings[2][kSnapDefenseBase + slot].TotalDefense = static_cast<uint8_t>(slot);
    DescribePunt(*f.session);
    const Lines lines = f.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& l) { return Contains(rushLines, l); }));
    const int rusher = f.game().KickRusher;
    // These stop the test on failure, because the index is used below to work out a name and to
    // read the counts.
    ASSERT_GE(rusher, kSnapDefenseBase + 1);
    ASSERT_LE(rusher, kSnapDefenseBase + 7);
    const std::string name = "D" + std::to_string(rusher - kSnapDefenseBase);
    EXPECT_EQ(f.game().KickBlockerName, name);
    EXPECT_TRUE(Contains(lines, "it's blocked by " + name + "!") ||
                Contains(lines, "blocked by " + name + "!"));
    int season = 0;
    int today = 0;
    // Adding up the whole roster shows a block credited to a second player as well: one for the
    // season and one for today make 2.
    for (int p = 1; p <= kRosterPlayers; ++p) {
      season += f.Season(p).KicksBlocked;
      today += f.Today(p).KicksBlocked;
    }
    EXPECT_EQ(f.Season(rusher).KicksBlocked, 1);
    EXPECT_EQ(f.Today(rusher).KicksBlocked, 1);
    EXPECT_EQ(season + today, 2) << "nobody else is counted";
  }
}

TEST(DescribePunt, ReturnYardageLine) {
  struct Case {
    int yards;
    const char* exact;  // the whole line, when every draw gives it
    bool exclaimed;
  } cases[] = {{1, "return of 1", false}, {0, "nothing on the return", false},
               {-1, nullptr, false},      {-2, nullptr, true},
               {-9, nullptr, true},       {30, nullptr, true}};
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(std::to_string(c.yards) + " seed " + std::to_string(seed));
      KickFixture f;
      f.Seeded(seed);
      f.Punt("RET");
      f.game().ReturnYards = c.yards;
      // The kick comes down at 60 - 45 = 15, which leaves room for the loss of 9 as well as the
      // gain of 30.
      f.game().YardsToGoal = 60;
      f.game().KickDistance = 45;
      DescribePunt(*f.session);
      const std::string last = f.Lines().back();
      if (c.exact != nullptr) {
        EXPECT_EQ(last, c.exact);
      }
      EXPECT_EQ(EndsWith(last, "!"), c.exclaimed) << last;
      EXPECT_NE(last.find("return"), std::string::npos) << last;
    }
  }
}

TEST(DescribePunt, AReturnTouchdownCheersOnlyForTheHomeSide) {
  for (int receiving : {1, 2}) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::to_string(receiving) + " seed " + std::to_string(seed));
      KickFixture f;
      f.Seeded(seed);
      f.Punt("RET");
      // On a punt the offence is the kicking side, so the receiving side is the defence; 3 -
      // receiving gives the other of the two.
      f.game().OffenseSide = 3 - receiving;
      f.game().DefenseSide = receiving;
      f.game().Touchdown = "Y";
      f.game().ReturnYards = 55;
      DescribePunt(*f.session);
      const Game& g = f.game();
      ASSERT_EQ(f.Lines().back(), "Touchdown!");
      // The sound is kept under the number of its line, here the last one. Side 2 is the home
      // side: it gets 6, the cheer, and side 1 gets 0.
      EXPECT_EQ(g.LineSound[static_cast<size_t>(g.PbpLineCount)], receiving == 2 ? 6 : 0);
    }
  }
}

TEST(DescribeSidelineReturn, TheScareReplacesTheCurrentLine) {
  struct Case {
    // A 1 of 4 adds "he's gone" and "Touchdown!" before the scare, and a 2 leaves them out.
    int gone;
    Lines lines;
  } cases[] = {
      {2,
       {"down the sideline", "he could go all the way", "..", "wait a minute",
        "they're saying he stepped out"}},
      {1,
       {"down the sideline", "he could go all the way", "he's gone", "Touchdown!", "..", "wait a minute",
        "they're saying he stepped out"}},
  };
  for (const Case& c : cases) {
    KickFixture f;
    // This line is missing from both expected lists, because the first sideline line takes its
    // place.
    AddNarrationLine(f.game(), "Dash at the 30");
    f.Roll(c.gone, 4);
    DescribeSidelineReturn(*f.session);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.game().Touchdown, "N") << "the return stays as resolved";
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// ---- Field goals -------------------------------------------------------------------------------

TEST(DescribeFieldGoal, AGoodKickWithShortPlayByPlayHasOnlyTheAttemptAndResult) {
  KickFixture f;
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  f.FieldGoal("G", 45);
  // In the second quarter GameClock is set to 999. In the next test, played in the fourth, it
  // takes the 75 of QuarterClock.
  f.game().Quarter = 2;
  // not short: the plain "it's good"; no "what a kick!"; not a returnable miss
  f.Rolls({{1, 15}, {84, 100}, {1, 5}, {10, 10}, {2, 2}, {1, 10}, {1, 3}, {5, 5}, {2, 3}});
  DescribeFieldGoal(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"45 yard attempt for Leg", "it's good"}));
  EXPECT_EQ(f.game().GameClock, 999) << "before the fourth quarter";
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(DescribeFieldGoal, TheClockItSetsFollowsTheQuarter) {
  KickFixture f;
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  f.FieldGoal("K", 30);  // no result line, no draws but the return's
  f.game().Quarter = 4;
  f.game().QuarterClock = 75;
  f.Rolls({{1, 10}, {2, 3}, {5, 5}, {2, 3}});
  DescribeFieldGoal(*f.session);
  EXPECT_EQ(f.game().GameClock, 75);
}

TEST(DescribeFieldGoal, AMissedChipShotIsEasyOrTheCoachIsFurious) {
  bool easy = false;
  bool furious = false;
  // Each run must give exactly one of the two remarks, and over the 60 seeds both must turn up, so
  // a remark that can no longer be reached fails the test.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    KickFixture f;
    f.Seeded(seed);
    f.FieldGoal("M", 20);
    f.game().OffenseCoachName = "Coach Grey";
    DescribeFieldGoal(*f.session);
    const Lines lines = f.Lines();
    const bool e = Contains(lines, "that should have been easy");
    const bool c = Contains(lines, "Coach Grey is furious!");
    EXPECT_NE(e, c);
    easy = easy || e;
    furious = furious || c;
  }
  EXPECT_TRUE(easy);
  EXPECT_TRUE(furious);
}

TEST(DescribeFieldGoal, ABlockWritesOneLineNamingOneOfTheFirstSevenDefenders) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    KickFixture f;
    f.Seeded(seed);
    f.FieldGoal("BK", 38);
    DescribeFieldGoal(*f.session);
    const int rusher = f.game().KickRusher;
    ASSERT_GE(rusher, kSnapDefenseBase + 1);
    ASSERT_LE(rusher, kSnapDefenseBase + 7);
    // Counted over all lines, so a block told a second time in other words is caught as well.
    int blockLines = 0;
    for (const std::string& line : f.Lines())
      blockLines += line.find("blocked by") != std::string::npos ? 1 : 0;
    EXPECT_EQ(blockLines, 1);
    EXPECT_EQ(f.Season(rusher).KicksBlocked, 1);
    EXPECT_EQ(f.Today(rusher).KicksBlocked, 1);
  }
}

// A missed 55-yarder, end-line posts, short play-by-play: hooked, no "easy" remark, then the
// return's eligibility (the second RollDice(3)) and the RollDice(5) of the return.
TEST(DescribeFieldGoal, ALongMissIsRunBackNowAndThen) {
  struct Case {
    int eligible, returned;
    bool runBack;
  } cases[] = {{2, 0, false}, {1, 2, false}, {1, 1, true}};
  // The first number decides whether a return is possible and the second whether it is tried. The
  // 0 means that no second roll is asked for, so none is scripted.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.eligible) + "/" + std::to_string(c.returned));
    KickFixture f;
    f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
    f.rules().GoalpostLocation = "ENDLINE";
    f.FieldGoal("M", 55);
    // short of 45 + 20: hooked; not easy; the return's eligibility
    f.Rolls({{20, 20}, {1, 100}, {10, 10}, {10, 10}, {3, 3}, {5, 5}, {c.eligible, 3}});
    if (c.returned > 0) f.Roll(c.returned, 5);
    if (c.runBack) {
      // fielded at 105, 30 yards; no touchdown; "has some running room"
      f.Rolls({{5, 9}, {10, 10}, {10, 10}, {2, 3}, {2, 5}, {1, 20}, {1, 10}, {20, 20}});
    }
    DescribeFieldGoal(*f.session);
    Lines expected{"55 yard attempt for Leg", "he hooked it"};
    if (c.runBack) {
      // Caught at 105 and brought back 30 yards, the ball is 75 yards from the goal he runs at,
      // which is told as the 25.
      expected.insert(expected.end(),
                      {"Dash will try and return it!", "has some running room", "he's tackled at the 25"});
    }
    EXPECT_EQ(f.Lines(), expected);
    EXPECT_EQ(f.game().MissedKickReturned, c.runBack ? 1 : 0);
    if (c.runBack) {
      EXPECT_EQ(f.game().MissedFieldGoalCatchSpot, 105);
      EXPECT_EQ(f.game().MissedKickReturnYards, 30);
      EXPECT_EQ(f.game().Touchdown, "N");
    }
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// The run-back of a long miss, its draws seeded after the return was decided.
TEST(DescribeFieldGoal, AReturnedMissIsFieldedInTheEndZone) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    KickFixture f;
    // Plays the scripted rolls first and then goes on with seeded random ones. Both parts are set
    // up before the move below, which leaves this pointer empty.
    auto dice = std::make_unique<test::ScriptThenRandomDice>();
    dice->random.Reseed(seed);
    // Hooked, not easy, eligible, returned.
    for (const auto& [value, n] :
         {std::pair{20, 20}, {1, 100}, {10, 10}, {10, 10}, {3, 3}, {5, 5}, {1, 3}, {1, 5}})
      dice->script.PushRoll(value, n);
    f.session->dice = std::move(dice);
    f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
    f.FieldGoal("M", 55);
    f.Real(2, kReturner).KickReturnLong = 99;
    DescribeFieldGoal(*f.session);
    const Game& g = f.game();
    ASSERT_EQ(g.MissedKickReturned, 1);
    // The spot is 100 plus a roll of nine sides, the same roll that gave 105 for a 5 in the test
    // before.
    EXPECT_GE(g.MissedFieldGoalCatchSpot, 101);
    EXPECT_LE(g.MissedFieldGoalCatchSpot, 109);
    if (g.Touchdown == "Y") {
      // A touchdown covers the whole way, so the yards equal the spot: caught at 105 means a
      // return of 105.
      EXPECT_EQ(g.MissedKickReturnYards, g.MissedFieldGoalCatchSpot);
      EXPECT_EQ(f.Lines().back(), "Touchdown!");
    } else {
      EXPECT_GE(g.MissedKickReturnYards, 12);
      EXPECT_LE(g.MissedKickReturnYards, 50);
      // A match searched for only at position 0 means that the line starts with this text; the
      // yard line after it varies with the seed.
      EXPECT_EQ(f.Lines().back().rfind("he's tackled at the ", 0), 0u);
    }
  }
}

TEST(DescribeFieldGoal, AMissOnTheHorizontalChalkboardIsJustNoGood) {
  KickFixture f;
  f.session->setup.ProgramSetup.ShortPlayByPlay = 1;
  f.session->setup.ProgramSetup.ShowVideoChalkboard = 1;
  f.session->setup.ProgramSetup.FieldView = 1;
  f.FieldGoal("M", 58);
  // No rolls are scripted, so a draw for the miss or for a return would throw.
  DescribeFieldGoal(*f.session);
  EXPECT_EQ(f.Lines(), (Lines{"58 yard attempt for Leg", "no good"}));
  EXPECT_EQ(f.game().MissedKickReturned, 0) << "no return is drawn";
}

// ---- Kickoffs ----------------------------------------------------------------------------------

struct KickoffFixture : KickFixture {
  KickoffFixture() {
    Game& g = game();
    g.PlayKind = 5;
    g.PlayCall = "KICKDEEP";
    // On a kickoff the offence is the side that receives, the opposite of a punt, so this
    // constructor turns the sides round after the base has run.
    g.OffenseSide = 2;  // the receiving side
    g.DefenseSide = 1;
    g.PlayDefender = 5;
    g.TacklerName = "Cover";
    // The return is told after the catch, so the tests start with one line already written.
    AddNarrationLine(g, "Dash catches it at the 5");
  }
};

TEST(DescribeKickoffReturn, TheTackleSpotFromTheKickingTeamsGoalLine) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    KickoffFixture f;
    f.Seeded(seed);
    // The return starts 95 yards from the goal, at the returner's own 5, and 5 + 22 = 27 is the
    // spot expected below.
    f.game().YardsToGoal = 95;
    f.game().YardsGained = 22;
    DescribeKickoffReturn(*f.session);
    const Lines lines = f.Lines();
    bool spotted = false;
    for (size_t n = 0; n < lines.size(); ++n) {
      // The spot is either added to the line before it or put on a line of its own, depending on
      // that line's length.
      if (lines[n] == "at the 27") {
        spotted = true;
        ASSERT_GT(n, 0u);
        EXPECT_GT(lines[n - 1].size(), 24u) << "a new line only after a long one";
      } else if (EndsWith(lines[n], " at the 27")) {
        spotted = true;
        // " at the 27" is 10 characters long, so this is the length of the line before the spot
        // was added: up to 24 it is extended, above that a new line begins.
        EXPECT_LE(lines[n].size() - 10, 24u);
      }
    }
    EXPECT_TRUE(spotted);
    EXPECT_TRUE(Contains({"22 yard return", "return of 22 yards", "return of 22"}, lines.back()))
        << lines.back();
  }
}

TEST(DescribeKickoffReturn, AOneYardReturnAndNoReturn) {
  struct Case {
    // Both texts are the same for all seeds, so these short returns have no choice of wording in
    // the last line.
    int yards;
    const char* line;
  } cases[] = {{1, "return of 1"}, {0, "no return"}};
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(seed);
      KickoffFixture f;
      f.Seeded(seed);
      f.game().YardsToGoal = 70;
      f.game().YardsGained = c.yards;
      DescribeKickoffReturn(*f.session);
      EXPECT_EQ(f.Lines().back(), c.line);
    }
  }
}

TEST(DescribeKickoffReturn, AnOnsideKickTheKickersKeptIsNotTold) {
  KickoffFixture f;
  f.game().PlayCall = "KICKONSIDE";
  f.game().OnsideRecovered = "Y";
  DescribeKickoffReturn(*f.session);
  // Only the catch line from the fixture is left. As no rolls are scripted, the narration must
  // also return before its first draw.
  EXPECT_EQ(f.Lines(), (Lines{"Dash catches it at the 5"}));
}

TEST(DescribeKickoffReturn, AHomeReturnTouchdownCheers) {
  for (int receiving : {1, 2}) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(seed);
      KickoffFixture f;
      f.Seeded(seed);
      f.game().OffenseSide = receiving;
      f.game().DefenseSide = 3 - receiving;
      f.game().YardsToGoal = 98;
      // The gain equals the distance to the goal, as a return touchdown requires.
      f.game().YardsGained = 98;
      f.game().Touchdown = "Y";
      DescribeKickoffReturn(*f.session);
      const Game& g = f.game();
      ASSERT_EQ(f.Lines().back(), "Touchdown!");
      EXPECT_EQ(g.LineSound[static_cast<size_t>(g.PbpLineCount)], receiving == 2 ? 6 : 0);
    }
  }
}

// ---- The builder's dispatch --------------------------------------------------------------------

TEST(BuildPlayDescription, KicksAreToldByTheirKind) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    {
      KickFixture f;
      f.Seeded(seed);
      // The builder takes the kicker from the lineup, so Off11 replaces the fixture's Leg. The
      // punt below does the same with Off10 in place of Boot.
      f.slots().lineups.FieldGoalKicker[1] = 11;
      f.FieldGoal("G", 40);
      f.game().PlayPhase = "FIELDGOAL";
      BuildPlayDescription(*f.session);
      ASSERT_FALSE(f.Lines().empty());
      EXPECT_EQ(f.Lines().front(), "40 yard attempt for Off11") << "no lead-in before a kick";
    }
    {
      KickFixture f;
      f.Seeded(seed);
      f.slots().lineups.Punter[1] = 10;
      f.Punt("OB");
      f.game().PlayPhase = "PUNTRETURN";
      BuildPlayDescription(*f.session);
      const Game& g = f.game();
      ASSERT_FALSE(f.Lines().empty());
      EXPECT_EQ(f.Lines().front().rfind("Off10 ", 0), 0u) << f.Lines().front();
      // The sound belongs to the last line told, so the whistle comes at the end of the play.
      EXPECT_EQ(g.LineSound[static_cast<size_t>(g.PbpLineCount)], 8) << "the whistle in the vertical view";
    }
  }
}

}  // namespace
}  // namespace huddle
