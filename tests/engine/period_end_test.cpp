/*
 * Checks what happens when a play leaves the clock at or near the end of a period: quarter
 * changes, the two-minute warning, half time, overtime and the end of the game. LateIn builds a
 * game with one recorded play, PeriodRun takes it over, and each test adjusts its fields and
 * scripts the dice before Check calls CheckPeriodEnd. The results are then read from the game, its
 * log and film, and the recorded hooks. The dice script must match the draws exactly, so a change
 * in the number or order of draws shows up here even when the outcome looks right. The last tests
 * cover the clock stamp put before scoring lines.
 */
#include "engine/period_end.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "model/film.h"
#include "model/game.h"
#include "recording_hooks.h"

namespace huddle {
namespace {

PeriodContext Context() {
  PeriodContext c;
  // The numbers are wins, losses and ties before this game: Chicago 4-3 becomes 5-3 after a win.
  // The names carry trailing blanks, which the game-over line must drop.
  c.Teams[1] = {"Chicago        ", 4, 3, 0};
  c.Teams[2] = {"Dallas         ", 4, 4, 0};
  return c;
}

// A game late in a quarter, with one play recorded in the film and the log.
Game LateIn(int32_t quarter, int32_t clock) {
  Game g;
  g.Quarter = quarter;
  g.QuarterClock = clock;
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.PlayPhase = "OFFENSE";
  g.OpeningKicker = 1;
  g.OpeningReceiver = 2;
  g.SecondHalfChooser = 1;
  // The recorded play gives the film an entry 1 and the log a line, which the tests need to see
  // that a corrected clock is also written back to the play just finished.
  RecordFilmPlay(g, "Chicago", "Dallas");
  return g;
}

// Holds everything one check reads or changes. Check may be called again on the same run: the game
// and the hooks' records carry over, so a test can follow a second play in the same quarter, while
// the result is replaced.
struct PeriodRun {
  explicit PeriodRun(Game g) : game(std::move(g)) {}
  Game game;
  test::RecordingHooks hooks;
  ScriptedDice dice;
  PeriodEndResult result;
  void Check(const RulesRecord& rules = NewRulesRecord(2006)) {
    result = CheckPeriodEnd(game, dice, hooks, rules, Context());
    // A draw left over means the code stopped drawing earlier than the script expects, which would
    // shift every later random result in a game.
    EXPECT_EQ(dice.Remaining(), 0u) << "scripted draws left over";
    EXPECT_EQ(dice.Reseeds(), 0);
  }
};

TEST(CheckPeriodEnd, EndOfTheFirstQuarter) {
  PeriodRun r(LateIn(1, 0));
  r.Check();
  EXPECT_EQ(r.game.Quarter, 2);
  EXPECT_EQ(r.game.QuarterClock, 900);
  EXPECT_EQ(r.hooks.LastMessage(), "End Of The Quarter.");
  // The label shows the finished period's 0:00 although the game's clock already holds the next
  // quarter's 900 seconds.
  EXPECT_EQ(r.hooks.clockLabel, "0:00");
  // Two lines close the log here: the "Qtr" marker at 3 and the title of the new quarter at 4.
  ASSERT_EQ(r.game.PlayLogCount, 4);
  EXPECT_EQ(r.game.PlayLog[3].DownDistance, "Qtr");
  EXPECT_EQ(r.game.PlayLog[4].Description, "2nd Quarter");
  EXPECT_EQ(r.game.GameOver, "N");
}

TEST(CheckPeriodEnd, QuickPlayShowsNothingButKeepsThePeriodLines) {
  PeriodRun r(LateIn(3, 0));
  r.game.QuickPlayMode = "Y";
  r.Check();
  EXPECT_TRUE(r.hooks.messages.empty());
  EXPECT_EQ(r.game.Quarter, 4);
  EXPECT_EQ(r.game.PlayLog[4].Description, "4th Quarter");
}

TEST(CheckPeriodEnd, TwoMinuteWarningPutsTheClockBackTo200) {
  PeriodRun r(LateIn(4, 100));
  r.game.DrivePlays = 3;
  r.game.DriveSeconds = 80;
  r.game.HurryUp = "Y";
  // The threshold is 120 plus the roll, here 121, and a clock of 100 is under it. The two rolls
  // that follow are made only when the warning is given.
  r.dice.PushRoll(1, 7);  // threshold 121
  r.dice.PushRoll(3, 5);
  r.dice.PushRoll(4, 7);
  r.Check();
  EXPECT_EQ(r.game.QuarterClock, 120);
  EXPECT_EQ(r.hooks.LastMessage(), "Two Minute Warning!");
  EXPECT_EQ(r.result.PossessionSide, 1);
  // Moving the clock from 100 back to 120 returns 20 seconds, so the offence's possession time
  // changes by -20 and the drive's 80 seconds become 60.
  EXPECT_DOUBLE_EQ(r.result.PossessionSecondsChange, -20);
  EXPECT_EQ(r.game.DriveSeconds, 60);
  EXPECT_EQ(r.game.HurryUp, "N");
  EXPECT_EQ(r.game.TwoMinuteWarningGiven[4], "Y");
  EXPECT_EQ(r.game.PlayLog[r.game.PlayLogCount].Clock, "2:00 ");
  EXPECT_EQ(r.game.GameFilm[1].SecondsLeft, 120);

  // Not again in that quarter.
  r.game.QuarterClock = 95;
  // The hooks keep earlier messages, so they are emptied to make sure that a second warning would
  // be noticed.
  r.hooks.messages.clear();
  // The threshold is drawn even though the warning was already given, but the two further rolls
  // are not.
  r.dice.PushRoll(1, 7);
  r.Check();
  EXPECT_EQ(r.game.QuarterClock, 95);
  EXPECT_TRUE(r.hooks.messages.empty());
}

TEST(CheckPeriodEnd, WarningAt204WhenTheDrawReachesIt) {
  // A clock of 124 is 2:04. A roll of 3 gives a threshold of 123 and no warning; a roll of 4 gives
  // 124, and an equal clock is enough.
  for (int32_t extra : {3, 4}) {
    PeriodRun r(LateIn(2, 124));
    r.dice.PushRoll(extra, 7);  // threshold 123 or 124
    if (extra == 4) {
      r.dice.PushRoll(1, 5);
      r.dice.PushRoll(2, 7);
    }
    r.Check();
    EXPECT_EQ(r.game.QuarterClock, extra == 4 ? 120 : 124) << extra;
    EXPECT_EQ(r.game.TwoMinuteWarningGiven[2], extra == 4 ? "Y" : "N") << extra;
  }
}

TEST(CheckPeriodEnd, NoWarningBelowAMinuteOrInACollegeLeague) {
  struct Case {
    int32_t clock;
    const char* kind;
  };
  // Both clocks lie under the fixed threshold of 120, so only the one-minute floor stops the first
  // case and only the league kind stops the second.
  for (auto [clock, kind] : {Case{55, "P"}, Case{100, "C"}}) {
    PeriodRun r(LateIn(4, clock));
    r.game.ClockStops = "Y";  // threshold 120, nothing drawn
    RulesRecord rules = NewRulesRecord(2006);
    rules.LeagueKind = kind;
    r.Check(rules);
    EXPECT_EQ(r.game.QuarterClock, clock) << kind;
    EXPECT_TRUE(r.hooks.messages.empty()) << kind;
    EXPECT_EQ(r.game.TwoMinuteWarningGiven[4], "N") << kind;
  }
}

TEST(CheckPeriodEnd, HalfTimeGivesTheOtherSideTheKickoff) {
  for (uint8_t kickoffLine : {30, 35, 40, 45}) {
    PeriodRun r(LateIn(2, 0));
    // With the clock stopped the threshold is a plain 120 and nothing is drawn, so a half-time
    // check needs no script.
    r.game.ClockStops = "Y";
    r.game.TimeoutsLeft = {0, 1, 0};
    // Side 2 has the ball as the half ends, so finding side 1 on offence afterwards shows a real
    // change of possession.
    r.game.OffenseSide = 2;
    r.game.DefenseSide = 1;
    RulesRecord rules = NewRulesRecord(2006);
    rules.KickoffLine = kickoffLine;
    r.Check(rules);
    EXPECT_EQ(r.game.Quarter, 3);
    EXPECT_EQ(r.game.OffenseSide, 1);  // the opening kicker receives
    EXPECT_EQ(r.game.DefenseSide, 2);
    EXPECT_EQ(r.game.PlayPhase, "KICKOFF");
    EXPECT_EQ(r.game.PlayCall, "STARTHALF");
    EXPECT_EQ(r.game.TimeoutsLeft[1], 3);
    EXPECT_EQ(r.game.TimeoutsLeft[2], 3);
    EXPECT_EQ(r.game.AudiblesLeft[2], 3);
    // The ball is placed by distance to the goal: a kickoff from the 30 leaves 70 yards, one from
    // the 35 leaves 65.
    EXPECT_EQ(r.game.YardsToGoal, 100 - (kickoffLine == 45 ? 45 : kickoffLine));
    EXPECT_EQ(r.hooks.LastMessage(), "End Of The 1st Half.");
    EXPECT_FALSE(r.hooks.secondHalfShown);
    EXPECT_EQ(r.game.PlayLog[r.game.PlayLogCount].Description, "3rd Quarter");
  }
}

TEST(CheckPeriodEnd, HumanSecondHalfChooserDecides) {
  PeriodRun r(LateIn(2, 0));
  r.game.ClockStops = "Y";
  r.game.SideController[1] = "H";
  r.game.NetHost = "Y";
  // Side 2 is the opposite of what the half-time test above gets without a human chooser, so the
  // receiver must come from the hook's answer.
  r.hooks.secondHalfReceiver = 2;
  r.Check();
  EXPECT_TRUE(r.hooks.secondHalfShown);
  EXPECT_EQ(r.game.OffenseSide, 2);
  ASSERT_EQ(r.hooks.sent.size(), 1u);
  EXPECT_EQ(r.hooks.sent[0], SecondHalfMessageText(1));
  // The message has fixed columns: the keyword padded to 20 characters, two digits, then the label
  // from offset 22. A change of any width would move the fields after it.
  EXPECT_EQ(r.hooks.sent[0].size(), 72u);
  EXPECT_EQ(r.hooks.sent[0].substr(0, 22), "SECONDHALF          11");
  EXPECT_EQ(r.hooks.sent[0].substr(22, 18), "Second Half Choice");
  EXPECT_EQ(r.hooks.announcements.back(), "End Of The 1st Half.");
}

TEST(CheckPeriodEnd, TouchdownAsTheHalfEndsKeepsItsTry) {
  for (const char* controller : {"C", "H"}) {
    PeriodRun r(LateIn(2, 0));
    r.game.ClockStops = "Y";
    r.game.Touchdown = "Y";
    r.game.SideController[1] = controller;
    r.Check();
    EXPECT_EQ(r.game.Quarter, 2) << controller;
    // One second goes back on the clock so that the half is not over before the try; the log line
    // and the film entry must show the same second.
    EXPECT_EQ(r.game.QuarterClock, 1) << controller;
    EXPECT_EQ(r.game.PlayLog[r.game.PlayLogCount].Clock, "0:01 ");
    EXPECT_EQ(r.game.GameFilm[1].SecondsLeft, 1);
  }
}

TEST(CheckPeriodEnd, RegulationEndsWithUnequalScores) {
  PeriodRun r(LateIn(4, 0));
  r.game.ClockStops = "Y";
  r.game.Score = {0, 24, 17};
  r.Check();
  EXPECT_EQ(r.game.GameOver, "Y");
  // Both records already include this game: Chicago's 4-3 has gained a win and Dallas's 4-4 a
  // loss.
  EXPECT_EQ(r.game.LiveHighlight, "Game Over: Chicago 5-3, Dallas 4-5");
  EXPECT_EQ(r.hooks.overtimeQuestions, 0);
}

TEST(GameOverHighlight, TiesShowOnlyWhenThereAreAny) {
  Game g;
  g.Score = {0, 3, 10};
  BySide<PeriodSide> teams;
  teams[1] = {"New York", 10, 2, 1};
  teams[2] = {"Boston", 0, 0, 0};
  // New York loses 3-10 and goes from 10-2-1 to 10-3-1, keeping its tie; Boston has none, so its
  // record stops at 1-0.
  EXPECT_EQ(GameOverHighlight(g, teams), "Game Over: New York 10-3-1, Boston 1-0");
}

struct OvertimeCase {
  const char* name;
  const char* gameType;
  const char* playoff;
  uint8_t playOvertime;
  int32_t quarter;  // the period that ends tied
  bool expectOvertime;
};

TEST(CheckPeriodEnd, QuickPlayOvertimeDecision) {
  // Quick play decides by rule instead of asking. In the regular season PlayOvertime must allow
  // the extra period, and a tie after that period stands; a playoff game goes on in either case.
  for (const OvertimeCase& c : std::vector<OvertimeCase>{
           {"regular season without overtime", "L", "N", 0, 4, false},
           {"regular season with overtime", "L", "N", 1, 4, true},
           {"playoff", "L", "Y", 0, 4, true},
           {"regular season, second overtime", "L", "N", 1, 5, false},
           {"playoff, second overtime", "L", "Y", 0, 5, true},
       }) {
    PeriodRun r(LateIn(c.quarter, 0));
    r.game.QuickPlayMode = "Y";
    r.game.ClockStops = "Y";
    r.game.GameType = c.gameType;
    r.game.PlayoffGame = c.playoff;
    r.game.Score = {0, 20, 20};
    RulesRecord rules = NewRulesRecord(2006);
    rules.PlayOvertime = c.playOvertime;
    // The roll chooses the side that receives, and is made only when overtime first begins. A
    // further overtime period after the fifth draws nothing.
    if (c.expectOvertime && c.quarter == 4) r.dice.PushRoll(2, 2);
    r.Check(rules);
    EXPECT_EQ(r.game.GameOver, c.expectOvertime ? "N" : "Y") << c.name;
    EXPECT_EQ(r.hooks.overtimeQuestions, 0) << c.name;
    // The quarter moves on even when the tie stands and the game ends.
    EXPECT_EQ(r.game.Quarter, c.quarter + 1) << c.name;
    if (c.expectOvertime) {
      EXPECT_EQ(r.game.OvertimeStarted, "Y") << c.name;
      EXPECT_EQ(r.game.TimeoutsLeft[1], 2) << c.name;
      EXPECT_EQ(r.game.LiveHighlight, "Overtime") << c.name;
      EXPECT_EQ(r.game.PlayLog[r.game.PlayLogCount].Description, "Overtime") << c.name;
    }
    if (c.expectOvertime && c.quarter == 4) {
      EXPECT_EQ(r.game.OffenseSide, 2) << c.name;
      EXPECT_EQ(r.game.YardsToGoal, 65) << c.name;
      EXPECT_EQ(r.game.PlayPhase, "KICKOFF") << c.name;
    }
  }
}

TEST(CheckPeriodEnd, TheUserIsAskedAboutOvertime) {
  for (int answer : {0, 1}) {
    PeriodRun r(LateIn(4, 0));
    r.game.ClockStops = "Y";
    r.game.Score = {0, 7, 7};
    r.hooks.overtimeAnswer = answer;
    // The receiver is drawn only after a yes; a no ends the game without touching the dice. Roll 1
    // is side 1, Chicago.
    if (answer == 1) r.dice.PushRoll(1, 2);
    r.Check();
    EXPECT_EQ(r.hooks.overtimeQuestions, 1);
    EXPECT_EQ(r.game.GameOver, answer == 1 ? "N" : "Y");
    if (answer == 1) {
      EXPECT_EQ(r.hooks.LastMessage(), "Chicago will receive the overtime kick");
    }
  }
}

TEST(CheckPeriodEnd, CollegeOvertimeStartsAtThe25) {
  PeriodRun r(LateIn(4, 0));
  r.game.ClockStops = "Y";
  r.game.Score = {0, 7, 7};
  r.hooks.overtimeAnswer = 1;
  r.dice.PushRoll(2, 2);
  RulesRecord rules = NewRulesRecord(2006);
  rules.LeagueKind = "C";
  r.Check(rules);
  EXPECT_EQ(r.hooks.LastMessage(), "Dallas will receive the ball first");
  // A college overtime has no kickoff: the side drawn, here 2 for Dallas, starts on offence 25
  // yards from the goal.
  EXPECT_EQ(r.game.YardsToGoal, 25);
  EXPECT_EQ(r.game.PlayPhase, "OFFENSE");
}

TEST(CheckPeriodEnd, SuddenDeathEndsTheGameAndStampsTheScore) {
  // The period still has 305 seconds left, which is 5:05: a lead in overtime ends the game without
  // waiting for the clock.
  PeriodRun r(LateIn(5, 305));
  r.game.Score = {0, 23, 20};
  r.game.ScoringSummary = {"", "Chicago FG 31 yds"};
  r.game.ScoringSummaryCount = 1;
  r.Check();
  EXPECT_EQ(r.game.GameOver, "Y");
  EXPECT_EQ(r.game.GameClockStamp, "5  5:05  ");
  EXPECT_EQ(r.game.ScoringSummary[1], "5  5:05  Chicago FG 31 yds");
}

TEST(CheckPeriodEnd, CollegeOvertimeNeedsEqualPossessions) {
  struct Case {
    int32_t visitorPossessions, homePossessions;
    const char* phase;
    const char* gameOver;
  };
  // A lead ends the game only when both sides have had the same number of possessions, at least
  // one each, and no extra point is pending. At 1-0 the other side still has its turn, and 0-0 is
  // equal but nobody has played yet.
  for (auto [v, h, phase, gameOver] : {Case{1, 0, "OFFENSE", "N"}, Case{1, 1, "OFFENSE", "Y"},
                                       Case{1, 1, "EXTRAPOINT", "N"}, Case{0, 0, "OFFENSE", "N"}}) {
    PeriodRun r(LateIn(5, 900));
    r.game.Score = {0, 14, 7};
    r.game.ScoringSummaryCount = 1;
    r.game.ScoringSummary = {"", "1 12:00  x"};
    r.game.OvertimePossessions = {0, v, h};
    r.game.PlayPhase = phase;
    RulesRecord rules = NewRulesRecord(2006);
    rules.LeagueKind = "C";
    r.Check(rules);
    EXPECT_EQ(r.game.GameOver, gameOver) << v << h << phase;
    EXPECT_EQ(r.game.ScoringSummary[1], "1 12:00  x");  // already stamped
  }
}

TEST(ClockStamp, QuarterAndRightAlignedClock) {
  // 125 seconds are 2:05, padded on the left so that it lines up with two-digit minutes such as
  // 12:34.
  EXPECT_EQ(ClockStamp(4, 125), "4  2:05  ");
  EXPECT_EQ(ClockStamp(2, 754), "2 12:34  ");
  // The stamp is held at 8 characters and a blank: a long period or clock is cut, a clock below 0
  // reads 0:00.
  EXPECT_EQ(ClockStamp(12, 900), "12 15:00 ");
  EXPECT_EQ(ClockStamp(1, -7), "1  0:00  ");
  // 6000 seconds read 100:00, which makes "123100:00" with the quarter; the cut to 8 characters
  // drops the last zero before the blank is added.
  EXPECT_EQ(ClockStamp(123, 6000), "123100:0 ");
  EXPECT_EQ(ClockStamp(-1, 61), "-1  1:01 ");
}

// A line stamped at an earlier check keeps its one stamp, whatever the period.
TEST(CheckPeriodEnd, ALineAlreadyStampedIsNotStampedAgain) {
  for (int32_t period : {5, 6, 7, 11}) {
    PeriodRun r(LateIn(period, 861));
    r.game.Score = {0, 20, 17};
    // The stamp on the line comes from 864 seconds, 14:24, while the check runs at 861, 14:21. A
    // second stamp would therefore be visible as a different time in front of the first.
    const std::string line = ClockStamp(period, 864) + "Anchorage FG Zellhart 36 (9-45-3:36)  20-17";
    r.game.ScoringSummary = {"", line};
    r.game.ScoringSummaryCount = 1;
    r.Check();
    EXPECT_EQ(r.game.GameOver, "Y") << period;
    EXPECT_EQ(r.game.ScoringSummary[1], line) << period;
  }
}

TEST(ClockStamp, ALineCarriesAStampOfAnyPeriod) {
  const struct {
    std::string line;
    bool stamped;
  } cases[] = {
      {ClockStamp(1, 5) + "x", true},
      {ClockStamp(4, 125) + "Chicago FG", true},
      {ClockStamp(6, 861) + "Anchorage FG", true},
      {ClockStamp(12, 900) + "Anchorage FG", true},
      {"Anchorage FG Zellhart 36", false},
      {"49ers TD Long 12 run", false},
      {"6 yards out", false},
      {"6 14:21", false},  // no blank after it: no text follows a stamp
      {"", false},
  };
  // Team names and texts that begin with a digit, such as "49ers", must not pass for a stamp, or
  // their scoring line would never get one.
  for (const auto& c : cases) EXPECT_EQ(CarriesClockStamp(c.line), c.stamped) << "'" << c.line << "'";
}

}  // namespace
}  // namespace huddle
