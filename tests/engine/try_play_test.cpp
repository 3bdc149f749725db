// The try after a touchdown on the scrimmage fixture's two sides: side 1 has scored; its kicker
// is player 12, held by 13 and snapped by 14 (both trained, so a bad snap needs a roll below 1).

#include "engine/try_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "engine/game_situation.h"
#include "engine/play_log_text.h"
#include "model/film.h"
#include "en_masse.h"
#include "scrimmage_fixture.h"

namespace huddle {
namespace {

constexpr int kKicker = 12;
constexpr int kHolder = 13;
constexpr int kSnapper = 14;
// The summary line as the touchdown left it; the try puts the time in front of it and its own
// result and the drive behind it.
const std::string kTouchdownLine = "Visitor City TD Off1 5 run";

// Both sides get the same kicker, holder and snapper, so a test can let side 2 score by swapping
// the sides and needs no other players.
struct TryFixture : test::PlayFixture {
  TryFixture() {
    TeamSlots& t = slots();
    for (int side = 1; side <= 2; ++side) {
      t.lineups.FieldGoalKicker[side] = kKicker;
      t.lineups.Holder[side] = kHolder;
      t.lineups.LongSnapper[side] = kSnapper;
      t.SlotPlayers[side][kKicker].ShortName = "J.Toe     ";
      PlayerRecord& holder = t.SlotPlayers[side][kHolder];
      holder.OffensePosition = "QB";
      holder.HolderSkill = 1;
      PlayerRecord& snapper = t.SlotPlayers[side][kSnapper];
      snapper.OffensePosition = "C";
      snapper.LongSnapperSkill = 1;
      // A record of 29 out of 30 leaves the kick to the roll: the tests use 1 of 1000 for a good
      // one and 1000 for a miss.
      Real(side, kKicker).ExtraPointAttempts = 30;
      Real(side, kKicker).ExtraPointsMade = 29;
    }
    rules().TwoPointConversions = 1;
    Game& g = game();
    g.PlayPhase = "EXTRAPOINT";
    g.TryCall = "TRYONE";
    g.Quarter = 2;
    g.QuarterClock = 600;
    g.Score = {0, 14, 0};
    // These three end the summary line: 8 plays, 75 yards and 245 seconds become "(8-75-4:05)".
    g.DrivePlays = 8;
    g.DriveYards = 75;
    g.DriveSeconds = 245;
    g.ScoringSummary = {"", kTouchdownLine};
    g.ScoringSummaryCount = 1;
  }
  // A kick: good or not by the roll of 1000, the sure-kick roll, the block roll, the snap roll.
  void Kick(int32_t roll1000, int32_t block3, int32_t snap100 = 50) {
    // Queued in the order the play draws them. A test that expects narration rolls adds them after
    // this, and the default snap roll of 50 is well above the limit for a trained pair.
    Rolls({{roll1000, 1000}, {10, 10}, {block3, 3}, {snap100, 100}});
  }
  std::string Summary() const { return session->game.ScoringSummary[1]; }
  StatLine& GameLine(int side, int p) { return slots().SlotStats[kGameStats][side][p]; }
};

TEST(RunTryPlay, KickOutcomes) {
  struct Case {
    const char* name;
    int32_t roll1000, block3, snap100;
    // Value and size of each further draw. A good kick uses one out of 300 for its wording and a
    // miss one out of 100, while a block first draws the defender out of 4 and then its wording
    // out of 10.
    std::vector<std::pair<int32_t, int32_t>> narration;
    std::vector<std::string> lines;  // lines 1..
    // The sound stays 5 in the row with the fumbled snap, since that is only a way of telling a
    // good kick.
    int sound;                       // of line 2
    int points, attempts, made;
    const char* summaryText;
    const char* highlight;
  };
  const Case cases[] = {
      {"good",
       1,
       3,
       50,
       {{100, 300}},
       {"J.Toe will try the point after", "it's good"},
       5,
       1,
       1,
       1,
       " (J.Toe) ",
       " (P12) 2 10:00"},
      {"good off a fumbled snap",
       1,
       3,
       50,
       {{1, 300}},
       {"J.Toe will try the point after", "the snap is fumbled!", "but he got the kick off", "it's good!"},
       5,
       1,
       1,
       1,
       " (J.Toe) ",
       " (P12) 2 10:00"},
      {"off the upright",
       1,
       3,
       50,
       {{27, 300}},
       {"J.Toe will try the point after", "it hit the upright", "but it's good!"},
       5,
       1,
       1,
       1,
       " (J.Toe) ",
       " (P12) 2 10:00"},
      {"missed",
       1000,
       3,
       50,
       {{30, 100}},
       {"J.Toe will try the point after", "he missed it!"},
       5,
       0,
       1,
       0,
       " (no good) ",
       " (no good) 2 10:00"},
      {"no good",
       1000,
       2,
       50,
       {{31, 100}},
       {"J.Toe will try the point after", "it's no good"},
       5,
       0,
       1,
       0,
       " (no good) ",
       " (no good) 2 10:00"},
      {"blocked",
       1000,
       1,
       50,
       {{2, 4}, {7, 10}},
       {"J.Toe will try the point after", "blocked by Def2!"},
       5,
       0,
       1,
       0,
       " (no good) ",
       " (no good) 2 10:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TryFixture f;
    f.Kick(c.roll1000, c.block3, c.snap100);
    for (const auto& [value, n] : c.narration) f.Roll(value, n);
    RunTryPlay(*f.session);
    const Game& g = f.game();
    // Nothing left over means that the play made every scripted draw; a draw dropped from the kick
    // would show here.
    EXPECT_EQ(f.dice->Remaining(), 0u);
    ASSERT_GE(g.PbpLines.size(), c.lines.size() + 1);
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(g.PbpLines[i + 1], c.lines[i]) << i + 1;
    EXPECT_EQ(g.LineSound[2], c.sound);
    EXPECT_EQ(g.Score[1], 14 + c.points);
    // The fixture's try is in the second period, so the point must be added there as well as to
    // the total.
    EXPECT_EQ(g.QuarterScores[1][2], c.points);
    EXPECT_EQ(f.GameLine(1, kKicker).ExtraPointAttempts, c.attempts);
    EXPECT_EQ(f.GameLine(1, kKicker).ExtraPointsMade, c.made);
    EXPECT_EQ(g.TeamExtraPointAttempts[1], c.attempts);
    EXPECT_EQ(g.TeamExtraPointsMade[1], c.made);
    // Taking part in the try is enough to count a game for both the kicker and the holder, even
    // when the kick fails.
    EXPECT_EQ(f.GameLine(1, kKicker).Games, 1);
    EXPECT_EQ(f.GameLine(1, kHolder).Games, 1);
    const std::string line = "2 10:00  " + kTouchdownLine + c.summaryText + "(8-75-4:05)";
    // The text is brought to 82 characters before the score, so the scores of all summary lines
    // stand in one column.
    EXPECT_EQ(f.Summary(), FixedText(line, 82) + " " + SummaryScoreText(g.Score[1], 0));
    EXPECT_EQ(g.LiveHighlight, c.highlight);
    EXPECT_EQ(LogLine(f.game(), g.PlayLogCount).ScoreText, c.points == 1 ? "15-0" : "14-0") << "the play log's score";
    // The scoring side kicks off.
    EXPECT_EQ(g.OffenseSide, 2);
    // The side that kicks off is held as the defence, so the sides change places after the try.
    EXPECT_EQ(g.DefenseSide, 1);
    EXPECT_EQ(g.PlayPhase, "KICKOFF");
    EXPECT_EQ(g.Down, 1);
    EXPECT_EQ(g.YardsToGo, 10);
    EXPECT_EQ(g.TryCall, "");
    // The try gets its own film entry with down 0, which sets it apart from scrimmage plays, and
    // with the score as it stands after the try.
    EXPECT_EQ(g.GameFilm[1].Down, 0);
    EXPECT_EQ(g.GameFilm[1].VisitorScore, g.Score[1]);
  }
}

TEST(RunTryPlay, BlockCreditsTheDefenderOfTheDrawnSlot) {
  TryFixture f;
  f.Kick(1000, 1);
  // The first roll picks the fourth of four defender slots and the second the wording: 1 gives
  // "it's blocked by", where the 7 in the table above gave plain "blocked by".
  f.Rolls({{4, 4}, {1, 10}});
  RunTryPlay(*f.session);
  const int blocker = test::kSnapDefenseBase + 4;
  EXPECT_EQ(f.game().KickRusher, blocker);
  EXPECT_EQ(f.game().PbpLines[2], "it's blocked by Def4!");
  EXPECT_EQ(f.slots().SlotPassAnalysis[2][blocker].KicksBlocked, 1);
  // The block goes into both sets of analysis records, the game's and the other one, under the
  // same side and player.
  EXPECT_EQ(f.slots().SlotGamePassAnalysis[2][blocker].KicksBlocked, 1);
}

TEST(RunTryPlay, FumbledSnapCountsNoAttemptAndHasNoKickSound) {
  TryFixture f;
  // An untrained running back holding: 1 + 2 + 3 points, a snap roll of 5 is bad.
  PlayerRecord& holder = f.slots().SlotPlayers[1][kHolder];
  holder.OffensePosition = "RB";
  holder.HolderSkill = 0;
  // The kick itself is rolled as good, yet the bad snap decides: all four rolls are drawn, no
  // narration roll follows and the score stays at 14.
  f.Kick(1, 3, 5);
  RunTryPlay(*f.session);
  const Game& g = f.game();
  EXPECT_EQ(f.dice->Remaining(), 0u);
  EXPECT_EQ(g.PbpLines[2], "the snap is fumbled!");
  EXPECT_EQ(g.LineSound[2], 0);
  EXPECT_EQ(g.Score[1], 14);
  // Unlike a missed or blocked kick, a fumbled snap costs neither the team nor the kicker an
  // attempt.
  EXPECT_EQ(g.TeamExtraPointAttempts[1], 0);
  EXPECT_EQ(f.GameLine(1, kKicker).ExtraPointAttempts, 0);
  EXPECT_NE(f.Summary().find(" (fumbled) (8-75-4:05)"), std::string::npos);
  EXPECT_EQ(g.LiveHighlight, " (fumbled attempt) 2 10:00");
}

TEST(RunTryPlay, PointsOfATouchdownAsAPeriodBeganGoToThePreviousPeriod) {
  TryFixture f;
  f.game().Quarter = 3;
  // 900 seconds is a full period of 15 minutes: no time of the third has run, so the touchdown and
  // its point belong to the second.
  f.game().QuarterClock = 900;
  f.Kick(1, 3);
  f.Roll(100, 300);
  RunTryPlay(*f.session);
  EXPECT_EQ(f.game().QuarterScores[1][2], 1);
  EXPECT_EQ(f.game().QuarterScores[1][3], 0);
  // The score goes onto the log line before the period's first, as the points do.
  const Game& g = f.game();
  EXPECT_EQ(LogLine(f.game(), std::max(g.PlayLogCount - 1, 1)).ScoreText, "15-0");
}

// An exhibition played en masse writes no score into the play log (nobody reads it); the points,
// the scoring summary and the highlight are the same.
TEST(RunTryPlay, TheLogsScoreOnlyWhereThePlayLogIsRead) {
  for (const bool read : {true, false}) {
    SCOPED_TRACE(read ? "log read" : "log unread");
    TryFixture f;
    Game& g = f.game();
    if (!read) test::PlayEnMasse(*f.session);
    // Stops the case at once if the fixture is not in the state it is meant to test.
    ASSERT_EQ(PlayLogKept(*f.session), read);
    f.Kick(1, 3);
    f.Roll(100, 300);
    RunTryPlay(*f.session);
    // The same script is used up in both cases, so whether the log is kept must not change the
    // draws of the play.
    EXPECT_EQ(f.dice->Remaining(), 0u);
    EXPECT_EQ(g.Score[1], 15);
    EXPECT_EQ(LogLine(g, g.PlayLogCount).ScoreText, read ? "15-0" : "");
    EXPECT_EQ(g.LiveHighlight, " (P12) 2 10:00");
    EXPECT_EQ(f.Summary().substr(0, 9), "2 10:00  ");
  }
}

TEST(RunTryPlay, HomeSideScoresAndTheStampIsTheClockOfTheTry) {
  TryFixture f;
  Game& g = f.game();
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  // The visitor's score stands first though the home side is the one that scores, so the point
  // turns 13 into 14 in the second place.
  g.Score = {0, 7, 13};
  g.Quarter = 4;
  g.QuarterClock = 600;
  g.ScoringSummary[1] = "Home City TD Off1 5 run";
  f.Kick(1, 3);
  f.Roll(100, 300);
  RunTryPlay(*f.session);
  EXPECT_EQ(g.Score[2], 14);
  EXPECT_EQ(f.Summary().substr(0, 9), "4 10:00  ");
  // After the 82 characters of text come a blank and the score, with the visitor's 7 set to two
  // places.
  EXPECT_EQ(f.Summary().substr(82), "  7-14");
  EXPECT_EQ(g.PbpLines[4], "Visitor City 7 Home City 14");
  EXPECT_EQ(g.OffenseSide, 1);
}

TEST(RunTryPlay, ChampionshipLineForALeadOf15To27) {
  // Each row gives the score before the kick. The point makes the leads 14, 15, 27 and 28, so both
  // ends of the range are tested from inside and outside.
  for (const auto& [before, said] :
       std::vector<std::pair<int, bool>>{{13, false}, {14, true}, {26, true}, {27, false}}) {
    SCOPED_TRACE(before);
    TryFixture f;
    Game& g = f.game();
    g.PlayoffGame = "Y";
    g.PlayoffGameNumber = 15;
    g.Quarter = 4;
    g.Score = {0, before, 0};
    f.Kick(1, 3);
    f.Roll(100, 300);
    RunTryPlay(*f.session);
    const bool found = g.PbpLineCount == 6 && g.PbpLines[6] == "Visitor City can smell the championship!";
    EXPECT_EQ(found, said);
    // The remark adds two lines to the four of an ordinary good kick and is the last of them.
    EXPECT_EQ(g.PbpLineCount, said ? 6 : 4);
  }
}

TEST(RunTryPlay, NoTryInAProfessionalOvertime) {
  TryFixture f;
  Game& g = f.game();
  // With the fixture's league kind the fifth period ends on the touchdown: the call returns before
  // it draws, scores, changes sides or touches the summary line.
  g.Quarter = 5;
  RunTryPlay(*f.session);
  EXPECT_EQ(g.Score[1], 14);
  EXPECT_EQ(g.PlayPhase, "EXTRAPOINT");
  EXPECT_EQ(g.TryCall, "TRYONE");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(f.Summary(), kTouchdownLine);
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

TEST(RunTryPlay, DecidedCollegeOvertimeEndsWithoutATry) {
  TryFixture f;
  f.rules().LeagueKind = "C";
  Game& g = f.game();
  g.Quarter = 5;
  g.QuarterClock = 300;
  g.Score = {0, 20, 14};
  // The other side has had its possession and trails by 6. Counting this one makes both 1, so the
  // lead is final and no kick is needed.
  g.OvertimePossessions = {0, 0, 1};
  RunTryPlay(*f.session);
  EXPECT_EQ(g.OvertimePossessions[1], 1);
  EXPECT_EQ(g.Score[1], 20);
  // The period check that ends the game stamps the line.
  EXPECT_EQ(f.Summary(), FixedText("5  5:00  " + kTouchdownLine, 82) + " 20-14");
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_EQ(g.TeamExtraPointAttempts[1], 0);
}

TEST(RunTryPlay, OvertimeHandsTheBallOverAt25Or10) {
  struct Case {
    const char* kind;
    uint8_t highSchool;
    int yardsToGoal;
  };
  // High school rules are looked at before the league kind: both kinds start at 10 with them, and
  // only a college league without them starts at 25.
  for (const Case& c : {Case{"C", 0, 25}, Case{"P", 1, 10}, Case{"C", 1, 10}}) {
    SCOPED_TRACE(std::string(c.kind) + std::to_string(c.highSchool));
    TryFixture f;
    f.rules().LeagueKind = c.kind;
    f.rules().HighSchoolRules = c.highSchool;
    Game& g = f.game();
    g.Quarter = 5;
    g.QuarterClock = 300;
    // Level before the kick and with neither possession counted, so the point gives a lead but the
    // other side must still have its turn.
    g.Score = {0, 14, 14};
    g.OvertimePossessions = {0, 0, 0};
    f.Kick(1, 3);
    f.Roll(100, 300);
    f.ScriptThenRandom();  // the overtime's period check may draw
    f.Kick(1, 3);
    f.Roll(100, 300);
    RunTryPlay(*f.session);
    EXPECT_EQ(g.Score[1], 15);
    EXPECT_EQ(g.OvertimePossessions[1], 1);
    EXPECT_EQ(g.PlayPhase, "OFFENSE");
    EXPECT_EQ(g.OffenseSide, 2);
    EXPECT_EQ(g.Down, 1);
    EXPECT_EQ(g.YardsToGo, 10);
    EXPECT_EQ(g.YardsToGoal, c.yardsToGoal);
  }
}

// The two-point play is the run or pass formula: whole plays drawn from seeds, each case the
// first seed whose play turns out as it needs.
TEST(RunTryPlay, TwoPointPlays) {
  struct Case {
    const char* call;
    int ballCarrier;
    const char* name;
    // Looks at what the narrator was told about the finished play and says whether this seed gave
    // the outcome the case is named after.
    bool (*wanted)(const test::RecordingNarrator&);
    bool good;
  };
  const Case cases[] = {
      {"DIVE", 1, "run of 2", [](const test::RecordingNarrator& n) { return n.yardsGained == 2; }, true},
      {"DIVE", 1, "run of 1", [](const test::RecordingNarrator& n) { return n.yardsGained == 1; }, false},
      {"SHORT", 3, "sack", [](const test::RecordingNarrator& n) { return n.passResult == "K"; }, false},
      {"SHORT", 3, "incompletion", [](const test::RecordingNarrator& n) { return n.passResult == "X"; },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool found = false;
    // Every seed gets its own fixture, so a play that is passed over leaves no score or statistics
    // behind for the next one.
    for (uint64_t seed = 1; seed <= 400 && !found; ++seed) {
      TryFixture f;
      f.Seeded(seed);
      Game& g = f.game();
      g.TryCall = "TRYTWO";
      g.PlayPhase = "EXTRAPOINTDEFENSE";
      g.PlayCall = c.call;
      g.BallCarrier = c.ballCarrier;
      RunTryPlay(*f.session);
      if (!c.wanted(f.narrator)) continue;
      found = true;
      EXPECT_EQ(f.narrator.playKind, std::string(c.call) == "DIVE" ? 1 : 2);
      if (std::string(c.name) == "sack") {
        // The tries play from close to the goal, but a sack is still told with its full loss of
        // yards.
        EXPECT_EQ(f.narrator.yardsGained, -7);
      }
      // Reaching the goal counts as a touchdown for the narrator: a run of 2 yards is enough and a
      // run of 1 is not.
      EXPECT_EQ(f.narrator.touchdown, c.good ? "Y" : "N");
      EXPECT_EQ(g.PbpLines[1], "they're going for two!");
      EXPECT_EQ(g.Score[1], c.good ? 16 : 14);
      EXPECT_EQ(LogLine(f.game(), g.PlayLogCount).ScoreText, c.good ? "16-0" : "14-0");
      EXPECT_EQ(f.GameLine(1, c.ballCarrier).TwoPointsScored, c.good ? 1 : 0);
      const std::string text = c.good ? " (2 - Off" + std::to_string(c.ballCarrier) + ") " : " (2 - failed) ";
      EXPECT_NE(f.Summary().find(text + "(8-75-4:05)"), std::string::npos) << f.Summary();
      // Two-point plays are kept apart from the kicks, so the team's extra-point attempts do not
      // move, whether the play succeeds or fails.
      EXPECT_EQ(g.TeamExtraPointAttempts[1], 0);
      EXPECT_EQ(g.PlayPhase, "KICKOFF");
    }
    // Fails if no seed up to 400 gives the outcome; otherwise a case whose checks were all skipped
    // would pass.
    EXPECT_TRUE(found);
  }
}

// A two-point pass ends as a scrimmage pass does: a covered receiver's ball goes to another one
// and a passer who finds nobody runs; the try never ends on "S" or "R" with nothing drawn.
TEST(RunTryPlay, ATwoPointPassEndsInAThrowsResultOrThePassersRun) {
  constexpr int kTarget = 3;
  int elsewhere = 0, scrambles = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TryFixture f;
    f.Seeded(seed);
    Game& g = f.game();
    g.TryCall = "TRYTWO";
    g.PlayPhase = "EXTRAPOINTDEFENSE";
    g.PlayCall = "SHORT";
    g.BallCarrier = kTarget;
    g.CoverageType = "NORMAL";  // the covered receiver's share does not hang on a cover man
    g.PlayLogCount = 1;
    if (g.PlayLog.size() < 2) g.PlayLog.resize(2);
    // Stands for the touchdown's own log line. A pass that turns into a run changes the kind of
    // the play, and that change must not reach this text.
    g.PlayLog[1].OffenseCallText = "SHORT";
    RunTryPlay(*f.session);
    const test::RecordingNarrator& n = f.narrator;
    // The play started as a pass, so kind 1 here means the passer kept the ball, and he must then
    // be the carrier too.
    if (n.playKind == 1) {
      ++scrambles;
      EXPECT_EQ(n.passResult, "R");
      EXPECT_EQ(n.ballCarrier, n.passer);
    } else {
      ASSERT_EQ(n.playKind, 2);
      EXPECT_TRUE(n.passResult == "C" || n.passResult == "X" || n.passResult == "I" || n.passResult == "K")
          << n.passResult;
      if (n.ballCarrier != kTarget) ++elsewhere;
    }
    // Two yards decide for passes and runs alike, and the score has to agree with the narrator.
    EXPECT_EQ(n.touchdown, n.yardsGained >= 2 ? "Y" : "N");
    EXPECT_EQ(g.Score[1], n.yardsGained >= 2 ? 16 : 14);
    EXPECT_EQ(g.PlayLog[1].OffenseCallText, "SHORT") << "the touchdown's line";
  }
  // These two counts make sure that both unusual endings came up among the 200 seeds; without them
  // the checks above could pass on plain throws alone.
  EXPECT_GT(elsewhere, 0) << "no ball went to another receiver";
  EXPECT_GT(scrambles, 0) << "no passer ran";
}

TEST(ApplyPhaseAfterTry, KickoffOrOvertimePossession) {
  struct Case {
    int quarter;
    const char* kind;
    uint8_t highSchool;
    const char* phase;
    int yardsToGoal;
  };
  // The first row shows that the overtime rules wait for the fifth period even with high school
  // rules on, and the last that they go on after it.
  for (const Case& c :
       {Case{4, "C", 1, "KICKOFF", 50}, Case{5, "P", 0, "KICKOFF", 50}, Case{5, "C", 0, "OFFENSE", 25},
        Case{5, "P", 1, "OFFENSE", 10}, Case{6, "C", 1, "OFFENSE", 10}}) {
    Game g;
    g.Quarter = c.quarter;
    g.Down = 3;
    // Down 3 and 50 yards are marks to be recognised later: a kickoff must leave both alone, while
    // an overtime possession replaces them with first down and its own distance.
    g.YardsToGoal = 50;
    RulesRecord rules;
    rules.LeagueKind = c.kind;
    rules.HighSchoolRules = c.highSchool;
    ApplyPhaseAfterTry(g, rules);
    EXPECT_EQ(g.PlayPhase, c.phase);
    EXPECT_EQ(g.YardsToGoal, c.yardsToGoal);
    EXPECT_EQ(g.Down, c.yardsToGoal == 50 ? 3 : 1);
  }
}

}  // namespace
}  // namespace huddle
