#include "engine/play_settlement.h"

#include <gtest/gtest.h>

#include <string>

#include "common/fixed_text.h"
#include "engine/challenge.h"
#include "engine/engine_tallies.h"
#include "engine/game_situation.h"
#include "model/film.h"
#include "scrimmage_fixture.h"

namespace huddle {
namespace {

using test::PlayFixture;

// A three-yard run on first and 10 at the offence's own 40, shown and ready to be settled: its
// film entry and play-log line are open, both coaches are the computer, the league allows two
// challenges.
struct Settled : PlayFixture {
  Settled() {
    Game& g = game();
    g.PlayKind = 1;
    g.PlayCall = "DIVE";
    g.BallCarrier = 4;
    g.YardsGained = 3;
    g.ChallengesLeft = {0, 2, 2};
    rules().ChallengesPerTeam = 2;
    session->challengeRuling = &ruling;
    RecordFilmPlay(*session);
  }
  // A ruling the classification found challengeable.
  void Offer(const char* kind, int side, int chance) {
    game().ChallengeKind = kind;
    game().ChallengingSide = side;
    game().ChallengeChance = chance;
  }
  double Possession(int side) {
    return session->slots.SlotTeamMisc[static_cast<size_t>(side)].PossessionSeconds[kGameElement];
  }
};

// Whatever the path, the play is counted once (the down moves on by one) and, when the ruling
// was challengeable, counted after the clock.
TEST(SettleClassifiedPlay, FourPathsCountThePlayOnce) {
  struct Case {
    const char* path;
    const char* kind;
    int chance;
    bool humanHurryUp;  // side 1 in a human hurry-up: the clock offers its window
    std::vector<std::pair<int, int>> rolls;
    int rulings, tally;
  } cases[] = {
      {"nothing challengeable", "", 0, false, {}, 0, 0},
      {"the clock window was shown", kCatchTrapped, 60, true, {}, 0, 0},
      {"the computer does not challenge", kCatchTrapped, 5, false, {{15, 15}, {1, 20}}, 0, 0},
      {"the challenge is decided", kCatchTrapped, 60, false, {{1, 15}, {1, 20}, {60, 100}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Settled f;
    ScriptedDice& script = f.ArmAfterClock();
    for (auto [value, n] : c.rolls) script.PushRoll(value, n);
    if (*c.kind) f.Offer(c.kind, 2, c.chance);
    if (c.humanHurryUp) {
      f.game().SideController[1] = "H";
      f.game().OffensePace[1] = 1;
      f.playHooks.clockWindowMarks = true;
    }
    SettleClassifiedPlay(*f.session);
    EXPECT_EQ(f.game().Down, 2);
    EXPECT_EQ(f.game().YardsToGo, 7);
    EXPECT_EQ(f.game().YardsToGoal, 57);
    EXPECT_EQ(f.game().TeamRushAttempts[1], 1);
    EXPECT_EQ(f.slots().SlotStats[kGameStats][1][4].RushAttempts, 1);
    EXPECT_EQ(f.playHooks.clockRuns, 1);
    EXPECT_EQ(f.ruling.wins + f.ruling.losses, c.rulings);
    EXPECT_EQ(f.session->tallies.ChallengeTally, c.tally);
    EXPECT_EQ(f.game().ChallengeKind.empty(), c.tally == 0);
    EXPECT_EQ(f.playHooks.clockWindows, c.humanHurryUp ? 1 : 0);
    EXPECT_EQ(script.Remaining(), 0u);
    if (c.rulings > 0) {
      EXPECT_EQ(f.ruling.downAtRuling, 1) << "the ruling comes before the down";
      EXPECT_EQ(f.ruling.clockRunsAtRuling, 1) << "and after the clock";
    }
  }
}

// The clock credits the possession's seconds to the side with the ball when it runs: after a
// lost fumble the down-and-distance update has already handed the ball over when nothing can be
// challenged, and has not yet when the fumble is challenged.
TEST(SettlePlay, StatisticsAndDownComeBeforeTheClockOnlyWithoutAChallenge) {
  for (bool challengeable : {false, true}) {
    SCOPED_TRACE(challengeable ? "challenged fumble" : "no challenges in the league");
    Settled f;
    ScriptedDice& script = f.ArmAfterClock();
    f.game().FumbleOutcome = "D";
    if (challengeable) {
      // The chance is low, but the offence challenges its own lost fumble on an early down.
      f.Offer(kFumbleOffenseLost, 1, 10);
      script.PushRoll(15, 15);
      script.PushRoll(1, 20);
      script.PushRoll(100, 100);
      SettleClassifiedPlay(*f.session);
    } else {
      f.rules().ChallengesPerTeam = 0;
      SettleScrimmagePlay(*f.session);
    }
    EXPECT_EQ(f.game().OffenseSide, 2) << "the defence has the ball";
    EXPECT_EQ(f.Possession(1) > 0, challengeable);
    EXPECT_EQ(f.Possession(2) > 0, !challengeable);
    EXPECT_EQ(f.ruling.losses, challengeable ? 1 : 0);
    EXPECT_EQ(script.Remaining(), 0u);
  }
}

// Who reviews a challengeable ruling, by quarter and clock: the booth inside the last 2:00 of the
// second and fourth quarters, nobody inside the last 29 seconds of any quarter or in overtime.
TEST(SettleClassifiedPlay, BoothReviewAndTheLastSeconds) {
  struct Case {
    int quarter, clock;
    bool reviewed;
    const char* booth;
  } cases[] = {
      {2, 120, true, "Y"}, {4, 100, true, "Y"}, {2, 121, true, "N"}, {1, 100, true, "N"}, {3, 60, true, "N"},
      {1, 30, true, "N"},  {1, 29, false, ""},  {4, 29, false, ""},  {5, 500, false, ""}, {6, 100, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quarter " << c.quarter << " at " << c.clock);
    Settled f;
    f.ArmAfterClock();
    f.game().Quarter = c.quarter;
    f.game().QuarterClock = c.clock;
    f.game().SideController[1] = "H";
    f.Offer(kCatchNotTrapped, 1, 50);
    SettleClassifiedPlay(*f.session);
    EXPECT_EQ(f.playHooks.challengeWindows, c.reviewed ? 1 : 0);
    if (c.reviewed) {
      EXPECT_EQ(f.playHooks.boothAtWindow, c.booth);
    } else {
      EXPECT_EQ(f.game().BoothReview, "N");
    }
    EXPECT_EQ(f.session->tallies.ChallengeTally, c.reviewed ? 1 : 0);
    EXPECT_EQ(f.game().Down, 2);
  }
}

// The computer coach's decision: a later rule wins over an earlier one, and both of its draws are
// made whatever the rules decide.
TEST(SettleClassifiedPlay, TheComputersDecisionToChallenge) {
  struct Case {
    const char* what;
    const char* kind;
    int side;  // 1 the offence challenges, 2 the defence
    const char* fumble;
    const char* pass;
    int down, toGo, gained, depth, chance, roll15, roll20;
    bool challenges;
  } cases[] = {
      {"the chance is below the bar", kCatchTrapped, 2, "N", "C", 1, 10, 3, 5, 20, 11, 1, false},
      {"the chance reaches the bar", kCatchTrapped, 2, "N", "C", 1, 10, 3, 5, 21, 11, 1, true},
      {"the offence's lost fumble on an early down", kFumbleOffenseLost, 1, "D", "", 2, 10, 3, 0, 5, 15, 1,
       true},
      {"the offence's lost fumble on fourth down short of the marker", kFumbleOffenseLost, 1, "D", "", 4, 10,
       3, 0, 5, 15, 1, false},
      {"the offence's lost fumble on fourth down past the marker", kFumbleOffenseLost, 1, "D", "", 4, 10, 12,
       0, 5, 15, 1, true},
      {"the offence's own intercepted pass", kInterceptionTrapped, 1, "N", "I", 3, 10, 0, 15, 5, 15, 20,
       true},
      {"a spot on an early down below its bar", "FIRSTDOWN-BALL-SPOT", 2, "N", "", 2, 3, 3, 0, 80, 1, 11,
       false},
      {"a spot on an early down at its bar", "FIRSTDOWN-BALL-SPOT", 2, "N", "", 2, 3, 3, 0, 80, 1, 10, true},
      {"a spot on third down", "FIRSTDOWN-BALL-SPOT", 2, "N", "", 3, 3, 3, 0, 80, 1, 20, true},
      {"a catch short of the marker on third down", kCatchNotTrapped, 1, "N", "X", 3, 8, 0, 5, 90, 1, 1,
       false},
      {"a catch short of the marker on second down", kCatchNotTrapped, 1, "N", "X", 2, 8, 0, 5, 90, 1, 1,
       true},
      {"a catch at the marker on third down", kCatchNotTrapped, 1, "N", "X", 3, 8, 0, 8, 90, 1, 1, true},
      {"the catch rule comes after the interception rule", kCatchNotTrapped, 1, "N", "I", 3, 8, 0, 5, 90, 1,
       1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settled f;
    ScriptedDice& script = f.ArmAfterClock();
    Game& g = f.game();
    g.FumbleOutcome = c.fumble;
    g.PassResult = c.pass;
    g.PlayKind = *c.pass ? 2 : 1;
    g.Down = c.down;
    g.YardsToGo = c.toGo;
    g.YardsGained = c.gained;
    g.PassDepth = c.depth;
    f.Offer(c.kind, c.side, c.chance);
    script.PushRoll(c.roll15, 15);
    script.PushRoll(c.roll20, 20);
    if (c.challenges) script.PushRoll(1, 100);
    SettleClassifiedPlay(*f.session);
    EXPECT_EQ(f.ruling.wins, c.challenges ? 1 : 0);
    EXPECT_EQ(f.session->tallies.ChallengeTally, c.challenges ? 1 : 0);
    EXPECT_EQ(script.Remaining(), 0u);
  }
}

// Between two computer coaches one draw against the chance decides, without any window.
TEST(SettleClassifiedPlay, OneDrawDecidesBetweenComputerCoaches) {
  struct Case {
    int chance, roll;
    bool won;
  } cases[] = {{40, 40, true}, {40, 41, false}, {99, 99, true}, {99, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", draw " << c.roll);
    Settled f;
    ScriptedDice& script = f.ArmAfterClock();
    f.Offer(kCatchTrapped, 2, c.chance);
    script.PushRoll(1, 15);
    script.PushRoll(1, 20);
    script.PushRoll(c.roll, 100);
    SettleClassifiedPlay(*f.session);
    EXPECT_EQ(f.ruling.wins, c.won ? 1 : 0);
    EXPECT_EQ(f.ruling.losses, c.won ? 0 : 1);
    EXPECT_EQ(f.playHooks.challengeWindows, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // The play's own line and film entry, and one more of each for the challenge.
    EXPECT_EQ(f.game().FilmPlayCount, 2);
    ASSERT_EQ(f.game().PlayLogCount, 3);
    EXPECT_EQ(f.game().PlayLog[3].Description,
              FixedText(c.won ? "AAA BBB Wins Challenge" : "BBB BBB Loses Challenge", 25));
  }
}

// A possible interception first names the defender who may have caught it.
TEST(SettleClassifiedPlay, APossibleInterceptionNamesTheDefender) {
  Settled f;
  ScriptedDice& script = f.ArmAfterClock();
  f.armedDice->thenRandom = true;
  f.game().PlayKind = 2;
  f.game().PassResult = "X";
  f.Offer(kPossibleInterception, 2, 60);
  script.PushRoll(1, 15);
  script.PushRoll(1, 20);
  SettleClassifiedPlay(*f.session);
  EXPECT_EQ(f.ruling.wins + f.ruling.losses, 1);
  const int32_t interceptor = f.game().Interceptor;
  ASSERT_GT(interceptor, test::kSnapDefenseBase);
  EXPECT_EQ(f.game().BallDefenderName, "Def" + std::to_string(interceptor - test::kSnapDefenseBase));
}

// What a challenge leaves in the play log and the narration.
TEST(SettleClassifiedPlay, RecordOfTheChallenge) {
  struct Case {
    const char* what;
    int quarter, clock;  // inside the last 2:00 of the half the booth reviews
    int answer;          // 1 won, 2 lost
    const char* result;  // empty: nothing recorded
    const char* narration;
  } cases[] = {
      {"won", 1, 600, 1, "AAA BBB Wins Challenge", "Home City Wins Challenge"},
      {"lost", 1, 600, 2, "BBB BBB Loses Challenge", "Home City Loses Challenge"},
      {"won by the booth", 2, 100, 1, "AAA Booth Reverses Call", "Replay Booth Reverses Call"},
      {"lost by the booth", 2, 100, 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settled f;
    f.ArmAfterClock();
    Game& g = f.game();
    g.Quarter = c.quarter;
    g.QuarterClock = c.clock;
    g.SideController[2] = "H";
    f.playHooks.windowAnswer = c.answer;
    f.Offer(kCatchTrapped, 2, 50);
    SettleClassifiedPlay(*f.session);
    EXPECT_EQ(f.session->tallies.ChallengeTally, 1);
    const bool recorded = *c.result != '\0';
    EXPECT_EQ(g.PlayLogCount, recorded ? 3 : 2);
    EXPECT_EQ(g.FilmPlayCount, recorded ? 2 : 1);
    EXPECT_EQ(g.PbpLineCount, recorded ? 1 : 0);
    if (!recorded) continue;
    const PlayLogLine& line = g.PlayLog[3];
    EXPECT_EQ(line.Description, FixedText(c.result, 25));
    EXPECT_EQ(line.OffenseCallText, "");
    EXPECT_EQ(line.DefenseCallText, "");
    EXPECT_EQ(line.OffenseCode, "");
    EXPECT_EQ(line.DefenseCode, "");
    EXPECT_EQ(g.PbpLines[1], c.narration);
  }
}

// A result left from an earlier play's challenge is not this play's: a window closed without a
// decision records nothing.
TEST(SettleClassifiedPlay, AnEarlierResultIsNotRecordedAgain) {
  Settled f;
  f.ArmAfterClock();
  f.game().SideController[2] = "H";
  f.game().ChallengeResult = "WON";
  f.Offer(kCatchTrapped, 2, 50);
  SettleClassifiedPlay(*f.session);
  EXPECT_EQ(f.playHooks.challengeWindows, 1);
  EXPECT_EQ(f.game().PlayLogCount, 2);
  EXPECT_EQ(f.game().PbpLineCount, 0);
}

// Without the replay ruling a challengeable ruling stands as if nobody challenged it.
TEST(SettleClassifiedPlay, WithoutARulingTheRulingStands) {
  for (const char* second : {"C", "H"}) {
    SCOPED_TRACE(second);
    Settled f;
    ScriptedDice& script = f.ArmAfterClock();
    f.session->challengeRuling = nullptr;
    f.game().SideController[2] = second;
    f.Offer(kCatchTrapped, 2, 99);
    if (std::string(second) == "C") {
      script.PushRoll(1, 15);
      script.PushRoll(1, 20);
    }
    SettleClassifiedPlay(*f.session);
    EXPECT_TRUE(f.game().ChallengeKind.empty());
    EXPECT_EQ(f.session->tallies.ChallengeTally, 0);
    EXPECT_EQ(f.playHooks.challengeWindows, 0);
    EXPECT_EQ(f.game().Down, 2);
    EXPECT_EQ(f.game().PlayLogCount, 2);
    EXPECT_EQ(script.Remaining(), 0u);
  }
}

TEST(SubstituteSidelinedPlayer, TakesThePlayerOffAndClearsTheHandOver) {
  for (const char* quick : {"Y", "N"}) {
    SCOPED_TRACE(quick);
    test::PlayFixture f;
    f.Seeded(1);
    Game& g = f.game();
    g.QuickPlayMode = quick;
    g.PlayerSidelined = "Y";
    g.InjurySide = 1;
    g.InjuredPlayer = 4;
    g.InjuryGames = 2;
    g.GameInProgress = "Y";
    f.slots().lineups.Sidelined[1][4] = 1;  // as the injury check leaves him
    SubstituteSidelinedPlayer(*f.session);
    EXPECT_EQ(f.slots().SlotPlayers[1][4].Injury, 2);
    for (size_t formation = 1; formation <= 12; ++formation) {
      EXPECT_NE(f.slots().lineups.OffenseLineup[1][formation][4], 4);
    }
    EXPECT_EQ(g.PlayerSidelined, "N");
    EXPECT_EQ(g.InjuredPlayer, 0);
    EXPECT_EQ(g.InjurySide, 0);
    EXPECT_EQ(g.PlayerCursor, 0);
    EXPECT_EQ(f.playHooks.Drawings() > 0, std::string(quick) == "N");
  }
}

TEST(SubstituteSidelinedPlayer, NothingWithoutASidelinedPlayer) {
  test::PlayFixture f;
  f.game().InjurySide = 1;
  f.game().InjuredPlayer = 4;
  SubstituteSidelinedPlayer(*f.session);
  EXPECT_EQ(f.game().InjuredPlayer, 4);
  EXPECT_EQ(f.slots().lineups.OffenseLineup[1][1][4], 4);
}

}  // namespace
}  // namespace huddle
