/*
 * Runs field goal attempts through RunFieldGoalPlay and checks the kicker's figures, score, log,
 * narration and next game state they leave. Apart from the first test, which calls the spot rule
 * directly, each test builds an Attempt, changes the game or rules, scripts the opening dice and
 * then runs the play. Dice must be scripted in the order the play draws them, because the script
 * is used up front to back before the seeded generator takes over. The fixture's narrator keeps a
 * snapshot from when the narration is built and another from when it is shown, so values the play
 * later overwrites can still be checked.
 */
#include "engine/field_goal_play.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "engine/play_log_text.h"
#include "kick_play_fixture.h"

namespace huddle {
namespace {

using test::kHolder;
using test::KickFixture;
using test::kPlaceKicker;
using test::kReturner;

// The spot is counted in yards the new offence has to go, so it is 100 minus the old distance,
// held between 20 and 80. With LINE+7 from 30 that is 100 - 37 = 63. From 13 it is exactly 80,
// from 12 the raw 81 is cut to 80, and from 75 the raw 18 is raised to 20. The rule "20" gives 80
// from either distance tried.
TEST(MissedFieldGoalSpot, TheDefenceTakesOverByTheLeaguesRule) {
  struct Case {
    const char* rule;
    int32_t yardsToGoal;
    int32_t spot;
  };
  for (const Case& c : std::vector<Case>{{"LINE+7", 30, 63},
                                         {"LINE", 30, 70},
                                         {"20", 30, 80},
                                         {"LINE+7", 13, 80},
                                         {"LINE+7", 12, 80},
                                         {"LINE+7", 14, 79},
                                         {"LINE", 20, 80},
                                         {"LINE", 21, 79},
                                         {"LINE", 5, 80},
                                         {"LINE+7", 75, 20},
                                         {"LINE+7", 90, 20},
                                         {"20", 90, 80}}) {
    EXPECT_EQ(MissedFieldGoalSpot(c.rule, c.yardsToGoal), c.spot) << c.rule << " from " << c.yardsToGoal;
  }
}

// The attempt's own first draws are scripted; the rest (fumble, penalty, injury and clock draws)
// are seeded.
struct Attempt {
  // The fixture must be declared before the script, since members are initialised in declaration
  // order and the script is a reference obtained from the fixture.
  KickFixture f;
  ScriptedDice& script = f.ScriptThenRandom();

  // Side 1 kicks. The drive figures are chosen to be recognisable in the scoring summary, where 8
  // plays, 75 yards and 245 seconds appear as 8-75-4:05.
  Attempt() {
    Game& g = f.game();
    g.PlayCall = "FIELDGOAL";
    g.PlayPhase = "FIELDGOALRETURN";
    g.YardsToGoal = 28;  // a 45-yard attempt
    g.DrivePlays = 8;
    g.DriveYards = 75;
    g.DriveSeconds = 245;
  }
  // Step by step: the flags before the kick (no pre-snap foul unless `early`), the four snap
  // draws (all good), the kick ("G", "M" or "BK"), the flag draw during the kick and its clock
  // draw.
  void Script(const std::string& kick, int32_t earlyFlag = 100, int32_t lateFlag = 100, int32_t clock = 1,
              int32_t blockLoss = 1) {
    // Each pair is the value rolled and the number of sides. High values here mean nothing
    // happens: a test that wants a foul or a bad snap replaces one of them with 1.
    f.Rolls({{656, 656}, {earlyFlag, 100}, {1500, 1500}, {50, 50}, {400, 400}, {250, 250}});
    if (kick == "G") {
      f.Rolls({{1, 1000}, {100, 100}});
    } else {
      // The top roll of 1000 misses. The 20-sided draw then separates a block (1) from a plain
      // miss (20), a draw the good kick above does not have. A block also needs a five-sided draw
      // for the yards lost.
      f.Rolls({{1000, 1000}, {kick == "BK" ? 1 : 20, 20}, {100, 100}});
      if (kick == "BK") f.Roll(blockLoss, 5);
    }
    f.Rolls({{lateFlag, 100}, {clock, 20}});
  }
  void Run() { RunFieldGoalPlay(*f.session); }
  StatLine& Kicker() { return f.ThisGame(1, kPlaceKicker); }
};

// From 38 yards out the kick is 38 + 17 = 55 yards, long enough to count in both the 40 and the 50
// yard figures. The score starts at 9 to 14 so that the three points show up as 12-14 in the
// summary, narration and log alike.
TEST(RunFieldGoalPlay, GoodKickCountsScoresAndSummarises) {
  Attempt a;
  Game& g = a.f.game();
  g.YardsToGoal = 38;  // 55 yards
  g.Score = {0, 9, 14};
  a.Script("G");
  a.Run();
  const StatLine& k = a.Kicker();
  EXPECT_EQ(k.FieldGoalAttempts, 1);
  EXPECT_EQ(k.FieldGoalsMade, 1);
  EXPECT_EQ(k.FieldGoalLong, 55);
  EXPECT_EQ(k.FieldGoalAttempts40Plus, 1);
  EXPECT_EQ(k.FieldGoalsMade40Plus, 1);
  EXPECT_EQ(k.FieldGoalAttempts50Plus, 1);
  EXPECT_EQ(k.FieldGoalsMade50Plus, 1);
  EXPECT_EQ(g.TeamFieldGoalAttempts[1], 1);
  EXPECT_EQ(g.TeamFieldGoalsMade[1], 1);
  EXPECT_EQ(g.Score[1], 12);
  EXPECT_EQ(g.QuarterScores[1][1], 3);
  // The summary is filled from index 1, so the count is also the index of the newest line.
  ASSERT_EQ(g.ScoringSummaryCount, 1);
  const std::string line = g.ScoringSummary[1];
  EXPECT_EQ(line, FixedText("1 10:00  Visitor City    FG Leg 55 (8-75-4:05)", 82) + " 12-14");
  // The narration already shows the three points.
  const std::vector<std::string>& lines = a.f.kickNarrator.AtShow().lines;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), "Visitor City 12 Home City 14");
  EXPECT_EQ(a.f.LogResult(), FixedText("AAA FG Leg 55/G", 25));
  EXPECT_EQ(g.PlayLog[static_cast<size_t>(g.PlayLogCount)].ScoreText.substr(0, 5), "12-14");
  EXPECT_EQ(g.PlayPhase, "KICKOFF");
  EXPECT_EQ(g.OffenseSide, 2);  // the other side receives the kickoff
  EXPECT_EQ(g.DefenseSide, 1);
}

// The cases sit on both sides of each limit: 39 and 40 yards, then 49 and 50. A blocked kick from
// 57 yards is still an attempt but enters neither long-distance figure.
TEST(RunFieldGoalPlay, LongKickCountsFrom40And50Yards) {
  struct Case {
    int32_t yardsToGoal;  // distance = yards to goal + 17
    const char* kick;
    int forty, fortyMade, fifty, fiftyMade;
  };
  for (const Case& c : std::vector<Case>{{22, "G", 0, 0, 0, 0},
                                         {23, "G", 1, 1, 0, 0},
                                         {33, "G", 1, 1, 1, 1},
                                         {32, "M", 1, 0, 0, 0},
                                         {33, "M", 1, 0, 1, 0},
                                         {40, "BK", 0, 0, 0, 0}}) {
    Attempt a;
    a.f.game().YardsToGoal = c.yardsToGoal;
    a.Script(c.kick);
    a.Run();
    const StatLine& k = a.Kicker();
    const std::string id = std::string(c.kick) + " from " + std::to_string(c.yardsToGoal + 17);
    EXPECT_EQ(k.FieldGoalAttempts, 1) << id;
    EXPECT_EQ(k.FieldGoalAttempts40Plus, c.forty) << id;
    EXPECT_EQ(k.FieldGoalsMade40Plus, c.fortyMade) << id;
    EXPECT_EQ(k.FieldGoalAttempts50Plus, c.fifty) << id;
    EXPECT_EQ(k.FieldGoalsMade50Plus, c.fiftyMade) << id;
  }
}

// Only the rule changes between runs. From 30 yards the expected spots match those of the direct
// spot test, and the side that defended starts a fresh drive there with first and 10.
TEST(RunFieldGoalPlay, MissHandsTheBallToTheDefenceWhereTheRulePutsIt) {
  for (const auto& [rule, spot] :
       std::vector<std::pair<const char*, int32_t>>{{"LINE+7", 63}, {"LINE", 70}, {"20", 80}}) {
    Attempt a;
    Game& g = a.f.game();
    g.YardsToGoal = 30;
    // The rule is stored as text of fixed width 20, so the play has to recognise it in this form
    // as well as in the bare form used by the direct spot test.
    a.f.rules().MissedFieldGoalLine = FixedText(rule, 20);
    a.Script("M");
    a.Run();
    EXPECT_EQ(g.YardsToGoal, spot) << rule;
    EXPECT_EQ(g.Down, 1) << rule;
    EXPECT_EQ(g.YardsToGo, 10) << rule;
    EXPECT_EQ(g.OffenseSide, 2) << rule;
    EXPECT_EQ(g.PlayPhase, "OFFENSE") << rule;
    EXPECT_EQ(g.DrivePlays, 0) << rule;
    EXPECT_EQ(a.Kicker().FieldGoalAttempts, 1) << rule;
    EXPECT_EQ(a.Kicker().FieldGoalsMade, 0) << rule;
    EXPECT_EQ(a.f.LogResult(), FixedText("AAA FG Leg 47/M", 25)) << rule;
  }
}

// The loss is the five-sided roll plus 6, so the five runs cover 7 to 11 yards. From there the
// play continues as a loose ball with the holder as carrier, which is why the call seen at build
// time is no longer FIELDGOAL.
TEST(RunFieldGoalPlay, BlockedKickIsAnAttemptLostToTheDefence) {
  for (int32_t roll = 1; roll <= 5; ++roll) {
    Attempt a;
    Game& g = a.f.game();
    g.YardsToGoal = 40;  // 57 yards
    a.Script("BK", 100, 100, 1, roll);
    a.Run();
    const test::KickMoment& built = a.f.kickNarrator.AtBuild();
    EXPECT_EQ(built.yardsGained, -(roll + 6));
    EXPECT_EQ(built.playCall, "FUMBLEPUNT");
    EXPECT_EQ(built.ballCarrier, kHolder);
    EXPECT_EQ(a.f.kickNarrator.AtShow().fumble, "D");
    EXPECT_EQ(a.Kicker().FieldGoalAttempts, 1);
    EXPECT_EQ(a.Kicker().FieldGoalAttempts40Plus, 0);
    EXPECT_EQ(a.Kicker().FieldGoalAttempts50Plus, 0);
    EXPECT_EQ(g.TeamFieldGoalAttempts[1], 1);
    EXPECT_EQ(a.f.LogResult(), FixedText("AAA FG blk/Wall", 25));
    EXPECT_EQ(g.OffenseSide, 2);  // the defence has the ball, or scored and tries the extra point
    // The seeded draws decide whether the recovery is run in for a touchdown, so both scores are
    // accepted as long as they agree with the Touchdown flag. Six points, because the extra point
    // is a later play.
    EXPECT_EQ(g.Score[2], g.Touchdown == "Y" ? 6 : 0);
  }
}

TEST(RunFieldGoalPlay, FumbledSnapOnTheKickIsALooseBallForTheDefence) {
  Attempt a;
  Game& g = a.f.game();
  // The kick formula's snap-and-hold draw (1 in 100 up to its points) spoils a good kick.
  a.f.Rolls({{656, 656}, {100, 100}, {1500, 1500}, {50, 50}, {400, 400}, {250, 250}, {1, 1000}, {1, 100}});
  // The roll of 3 gives a loss of 3 + 6 = 9 yards, by the same sum as a block. The last two draws
  // are the flag and the clock.
  a.f.Rolls({{3, 5}, {100, 100}, {1, 20}});
  a.Run();
  EXPECT_EQ(a.f.kickNarrator.AtBuild().fieldGoalOutcome, "F");
  EXPECT_EQ(a.f.kickNarrator.AtBuild().playCall, "FUMBLEPUNT");
  EXPECT_EQ(a.f.kickNarrator.AtBuild().yardsGained, -9);
  EXPECT_EQ(a.f.kickNarrator.AtShow().fumble, "D");
  EXPECT_EQ(a.Kicker().FieldGoalAttempts, 1);
  EXPECT_EQ(a.Kicker().FieldGoalsMade, 0);
  EXPECT_EQ(a.f.LogResult(), FixedText("AAA FG fumble", 25));
  EXPECT_EQ(g.OffenseSide, 2);
}

// Whether a flag ends in an enforced penalty depends on the seeded draws after the script, so
// seeds are tried until one produces it. The attempt must then be missing from the kicker's
// figures and the score unchanged, whichever side fouled.
TEST(RunFieldGoalPlay, EnforcedFoulWipesTheKickOut) {
  bool found = false;
  for (uint64_t seed = 1; seed <= 40 && !found; ++seed) {
    Attempt a;
    // The session holds its dice through a more general type. The cast is valid because Attempt
    // has already installed the scripted dice, and reseeding has to come before the run.
    static_cast<test::ScriptThenRandomDice&>(*a.f.session->dice).random.Reseed(seed);
    Game& g = a.f.game();
    g.QuickPlayMode = "N";
    g.Down = 1;
    a.Script("M", 100, 1, 1);  // a flag during the kick
    a.Run();
    const std::string log = a.f.LogResult();
    if (log.find("Pen:") == std::string::npos) continue;
    found = true;
    EXPECT_TRUE(log.rfind("AAA Pen:AAA", 0) == 0 || log.rfind("AAA Pen:BBB", 0) == 0) << log;
    EXPECT_EQ(a.Kicker().FieldGoalAttempts, 0);
    EXPECT_EQ(g.Score[1] + g.Score[2], 0);
    EXPECT_EQ(g.PlayPhase, "OFFENSE");
    EXPECT_EQ(g.OffenseSide, 1);  // the kicking side keeps the ball
  }
  // Without this the test would pass with nothing checked if no seed led to an enforced foul.
  EXPECT_TRUE(found);
}

// The defence catches the miss 105 yards from the goal it attacks. A return of 30 leaves 105 - 30
// = 75 to go, while one of 105 scores. The foul counts are taken before the run because a dropped
// flag must not add to them.
TEST(RunFieldGoalPlay, ReturnedMissDrawsNoFlagAndMayScore) {
  for (bool scores : {false, true}) {
    Attempt a;
    Game& g = a.f.game();
    g.YardsToGoal = 40;
    g.QuickPlayMode = "N";
    a.f.rules().PenaltyLevel = 6;
    a.f.kickNarrator.missReturnYards = scores ? 105 : 30;
    a.f.kickNarrator.missCatchSpot = 105;
    a.f.kickNarrator.missReturnScores = scores;
    const int32_t fouls = g.PenaltyCount[1] + g.PenaltyCount[2];
    a.Script("M", 1, 1, 20);  // both flag draws would call a foul
    a.Run();
    EXPECT_EQ(a.f.kickNarrator.AtShow().flag, "Y") << scores;  // drawn, then dropped
    EXPECT_EQ(g.PenaltyKind, "N") << scores;
    EXPECT_EQ(g.PenaltyCount[1] + g.PenaltyCount[2], fouls) << scores;
    const StatLine& returner = a.f.ThisGame(2, kReturner);
    EXPECT_EQ(returner.KickReturns, 1) << scores;
    EXPECT_EQ(returner.KickReturnYards, scores ? 105 : 30) << scores;
    EXPECT_EQ(returner.KickReturnTouchdowns, scores ? 1 : 0) << scores;
    EXPECT_EQ(g.OffenseSide, 2) << scores;
    if (scores) {
      EXPECT_EQ(g.Score[2], 6);
      EXPECT_EQ(g.PlayPhase, "EXTRAPOINT");
      EXPECT_EQ(a.f.LogResult(), FixedText("AAA FG/M Return 105/TD", 25));
      ASSERT_EQ(g.ScoringSummaryCount, 1);
      EXPECT_EQ(g.ScoringSummary[1], "Home City       TD Dash 105 field goal return");
    } else {
      EXPECT_EQ(g.YardsToGoal, 75);
      EXPECT_EQ(g.PlayPhase, "OFFENSE");
      EXPECT_EQ(a.f.LogResult(), FixedText("AAA FG/M Return 30", 25));
    }
  }
}

// A flag needs at least 20 seconds more on the clock than the clock draw uses. With a draw of 20
// that makes 40 the first value at which it stands. The flag is read from the snapshot at show
// time, before later steps can drop it.
TEST(RunFieldGoalPlay, FlagsBeforeAndDuringTheKick) {
  struct Case {
    const char* name;
    bool quick;
    int32_t clock;
    int32_t clockRoll;
    const char* leagueKind;
    int32_t quarter;
    bool flagStands;
  };
  for (const Case& c : std::vector<Case>{
           {"a flag can fall", false, 600, 1, "P", 1, true},
           {"quick play draws no flag during the kick", true, 600, 1, "P", 1, false},
           {"no flag under the clock draw: 39 < 20 + 20", false, 39, 20, "P", 2, false},
           {"the flag stands at 40 seconds", false, 40, 20, "P", 2, true},
           {"none in college overtime", false, 600, 1, "C", 5, false},
       }) {
    Attempt a;
    Game& g = a.f.game();
    g.QuickPlayMode = c.quick ? "Y" : "N";
    g.QuarterClock = c.clock;
    g.Quarter = c.quarter;
    a.f.rules().LeagueKind = c.leagueKind;
    a.Script("M", 1, 1, c.clockRoll);
    a.Run();
    EXPECT_EQ(a.f.kickNarrator.AtShow().flag, c.flagStands ? "Y" : "N") << c.name;
  }
}

// The same opening roll of 1 in 656 is given to both leagues. In the first it ends the play before
// any narration is built, so no attempt is counted. In college overtime the play goes on to the
// snap and the kick is good.
TEST(RunFieldGoalPlay, PreSnapFoulStandsInQuickPlayButNotInCollegeOvertime) {
  for (const char* kind : {"P", "C"}) {
    Attempt a;
    Game& g = a.f.game();
    a.f.rules().LeagueKind = kind;
    // One side is wrapped in std::string so that the texts are compared; two plain character
    // pointers would compare addresses.
    g.Quarter = kind == std::string("C") ? 5 : 1;
    a.f.Rolls({{1, 656}, {100, 100}});
    if (kind == std::string("P")) {
      a.f.Roll(1, 12);  // the kicking side's foul
    } else {
      a.f.Rolls({{1500, 1500}, {50, 50}, {400, 400}, {250, 250}, {1, 1000}, {100, 100}, {100, 100}, {1, 20}});
    }
    a.Run();
    if (kind == std::string("P")) {
      EXPECT_EQ(a.f.kickNarrator.built, 0);
      EXPECT_EQ(a.f.LogResult().substr(0, 7), "AAA Pen");
      EXPECT_EQ(g.PlayPhase, "OFFENSE");
      EXPECT_EQ(g.OffenseSide, 1);  // the kicking side calls again
      EXPECT_EQ(a.Kicker().FieldGoalAttempts, 0);
    } else {
      EXPECT_EQ(a.f.kickNarrator.built, 1);
      EXPECT_EQ(a.Kicker().FieldGoalsMade, 1);
    }
  }
}

// A made and a missed kick must leave the same state, since the other side starts its possession
// from a set line either way: the 25 in college and the 10 under high school rules. A good kick
// therefore leads to no KICKOFF phase, and a miss ignores the usual takeover spot.
TEST(RunFieldGoalPlay, OvertimeWithoutKickoffs) {
  for (const auto& [kind, highSchool, goal] :
       std::vector<std::tuple<const char*, uint8_t, int32_t>>{{"C", 0, 25}, {"P", 1, 10}}) {
    for (const char* kick : {"G", "M"}) {
      Attempt a;
      Game& g = a.f.game();
      g.Quarter = 5;
      a.f.rules().LeagueKind = kind;
      a.f.rules().HighSchoolRules = highSchool;
      a.Script(kick);
      a.Run();
      const std::string id = std::string(kind) + " " + kick;
      EXPECT_EQ(g.OvertimePossessions[1], 1) << id;
      EXPECT_EQ(g.PlayPhase, "OFFENSE") << id;
      EXPECT_EQ(g.Down, 1) << id;
      EXPECT_EQ(g.YardsToGo, 10) << id;
      EXPECT_EQ(g.YardsToGoal, goal) << id;
      EXPECT_EQ(g.OffenseSide, 2) << id;
    }
  }
}

// A single attempt is too little to count as a record, so 1 of 1 gives the same chance as 0 of 0
// rather than a perfect kicker. At 2 of 2 the player's own record starts to raise the chance. Each
// call uses a new Attempt, so only the record differs.
TEST(RunFieldGoalPlay, KickerWithoutARealRecordKicksAtOneInFive) {
  auto chance = [](int attempts, int made) {
    Attempt a;
    a.f.Real(1, kPlaceKicker).FieldGoalAttempts = static_cast<uint8_t>(attempts);
    a.f.Real(1, kPlaceKicker).FieldGoalsMade = static_cast<uint8_t>(made);
    a.Script("M");
    a.Run();
    return a.f.game().FieldGoalChance;
  };
  EXPECT_DOUBLE_EQ(chance(1, 1), chance(0, 0));
  EXPECT_GT(chance(2, 2), chance(1, 1));
}

// A bad snap overrides the call: even a fake meant for the kicker becomes a run by the holder.
// None of these plays is a field goal attempt for the kicker.
TEST(RunFieldGoalPlay, FakesAndBadSnapsGoToTheScrimmagePlay) {
  struct Case {
    const char* call;
    bool holderSnap;
    const char* ranAs;
    int carrier;
    int films;
  };
  for (const Case& c : std::vector<Case>{{"FAKERUN-KICKER", false, "FAKERUN-KICKER", kPlaceKicker, 1},
                                         {"FAKERUN-HOLDER", false, "FAKERUN-HOLDER", kHolder, 1},
                                         {"FAKERUN-KICKER", true, "BADSNAP-HOLDERRUN", kHolder, 1},
                                         {"FIELDGOAL", true, "BADSNAP-HOLDERRUN", kHolder, 1}}) {
    Attempt a;
    Game& g = a.f.game();
    g.PlayCall = c.call;
    const int32_t films = g.FilmPlayCount;
    // A 1 on the 400-sided draw is the bad snap that leaves the holder running. The script ends
    // with the snap, so the scrimmage play's own draws come from the seeded generator.
    a.f.Rolls({{656, 656}, {100, 100}, {1500, 1500}, {50, 50}, {c.holderSnap ? 1 : 400, 400}, {250, 250}});
    a.Run();
    const std::string id = std::string(c.call) + (c.holderSnap ? " bad snap" : "");
    EXPECT_EQ(a.f.kickNarrator.built, 1) << id;
    EXPECT_EQ(a.f.kickNarrator.AtBuild().playCall, c.ranAs) << id;
    EXPECT_EQ(a.f.kickNarrator.AtBuild().ballCarrier, c.carrier) << id;
    // The film must grow by exactly one entry, so handing the play over may not record it twice.
    EXPECT_EQ(g.FilmPlayCount, films + c.films) << id;
    EXPECT_EQ(a.Kicker().FieldGoalAttempts, 0) << id;
  }
}

}  // namespace
}  // namespace huddle
