#include "engine/scrimmage_play.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "model/film.h"
#include "scrimmage_fixture.h"

namespace huddle {
namespace {

using test::PlayFixture;

// A whole play draws hundreds of times across the units it runs, so the cases below are found
// among seeded plays: the first seed whose play turns out as the case needs. Every check that
// follows holds for any such play.
constexpr uint64_t kSeeds = 4000;

std::unique_ptr<PlayFixture> FirstPlay(const std::function<void(PlayFixture&)>& arrange,
                                       const std::function<bool(PlayFixture&)>& wanted) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    auto f = std::make_unique<PlayFixture>();
    arrange(*f);
    f->Seeded(seed);
    RunScrimmagePlay(*f->session);
    if (wanted(*f)) return f;
  }
  return nullptr;
}

// The play ran past the snap without a flag or a fumble.
bool CleanPlay(PlayFixture& f) {
  return f.narrator.shown == 1 && f.narrator.flag == "N" && f.narrator.fumble == "N" &&
         f.narrator.touchdown == "N" && f.narrator.safety == "N";
}

void QuickPlay(PlayFixture& f) {
  f.game().QuickPlayMode = "Y";
}

const StatLine& GameLine(PlayFixture& f, int side, int player) {
  return f.slots().SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
}

// The play's line in the play log and its film entry, the situation after it and the reset.
void ExpectGainedPlay(PlayFixture& f, int gained, const std::string& result) {
  const Game& g = f.game();
  ASSERT_EQ(g.PlayLogCount, 2);
  const PlayLogLine& line = g.PlayLog[2];
  EXPECT_EQ(line.Description, FixedText(result, 25));
  EXPECT_EQ(line.DownDistance, DownDistanceText(1, 10));
  EXPECT_EQ(line.FieldPosition, FieldPositionText(60));
  EXPECT_EQ(Trim(line.Clock), Trim(ClockText(g.QuarterClock)))
      << "the clock column shows the clock after the play";
  EXPECT_FALSE(Trim(line.OffenseCallText).empty());
  EXPECT_FALSE(Trim(line.DefenseCallText).empty());
  EXPECT_EQ(line.OffenseCode, OffenseFormationCode(1));

  ASSERT_EQ(g.FilmPlayCount, 1);
  const FilmPlay& film = g.GameFilm[1];
  EXPECT_EQ(film.Down, 1);
  EXPECT_EQ(film.YardsToGo, 10);
  EXPECT_EQ(film.YardsToGoal, 60);
  EXPECT_EQ(film.VisitorName, "Visitor City   ");
  EXPECT_EQ(g.PlayHistoryCount, 1);

  EXPECT_EQ(g.Down, 2);
  EXPECT_EQ(g.YardsToGo, 10 - gained);
  EXPECT_EQ(g.YardsToGoal, 60 - gained);
  EXPECT_LT(g.QuarterClock, 600);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  EXPECT_EQ(g.PlayFinished, "Y");

  // The per-play state is back to neutral.
  EXPECT_EQ(g.PlayKind, 0);
  EXPECT_EQ(g.YardsGained, 0);
  EXPECT_EQ(g.PassResult, "");
  EXPECT_EQ(g.ChallengeKind, "");
  EXPECT_EQ(g.PenaltyOnPlay, "N");
  EXPECT_EQ(g.PlayStands, "Y");
}

TEST(RunScrimmagePlay, OneRun) {
  auto f = FirstPlay(QuickPlay, [](PlayFixture& p) {
    return CleanPlay(p) && p.narrator.yardsGained >= 1 && p.narrator.yardsGained <= 9 &&
           p.narrator.playDefender != 0;
  });
  ASSERT_NE(f, nullptr);
  const int gained = f->narrator.yardsGained;
  EXPECT_EQ(f->narrator.playKind, 1);
  EXPECT_EQ(f->narrator.built, 1);
  EXPECT_EQ(f->narrator.commentaries, 1);
  ASSERT_EQ(f->narrator.ballCarrier, 1);
  ExpectGainedPlay(*f, gained, "AAA Off1 " + std::to_string(gained));

  const StatLine& carrier = GameLine(*f, 1, 1);
  EXPECT_EQ(carrier.RushAttempts, 1);
  EXPECT_EQ(carrier.RushYards, gained);
  EXPECT_EQ(GameLine(*f, 2, f->narrator.playDefender).Tackles, 1);
  const Game& g = f->game();
  EXPECT_EQ(g.TeamRushAttempts[1], 1);
  EXPECT_EQ(g.TeamRushYards[1], gained);
  EXPECT_EQ(g.TeamPassAttempts[1], 0);
  EXPECT_EQ(g.TeamRushAttempts[2], 0);
}

TEST(RunScrimmagePlay, OneCompletedPass) {
  auto f = FirstPlay(
      [](PlayFixture& p) {
        QuickPlay(p);
        p.game().PlayCall = "SHORT";
        p.game().PassRoute = "SLANT";
        p.game().BallCarrier = 4;
      },
      [](PlayFixture& p) {
        // The target stays the called one (no audible or new call took the ball elsewhere).
        return CleanPlay(p) && p.narrator.passResult == "C" && p.narrator.yardsGained >= 1 &&
               p.narrator.yardsGained <= 9 && p.narrator.playDefender != 0 && p.narrator.ballCarrier == 4;
      });
  ASSERT_NE(f, nullptr);
  const int gained = f->narrator.yardsGained;
  EXPECT_EQ(f->narrator.playKind, 2);
  ASSERT_EQ(f->narrator.passer, 6);
  ASSERT_EQ(f->narrator.ballCarrier, 4);
  ExpectGainedPlay(*f, gained, "AAA Off6-Off4 " + std::to_string(gained));

  const StatLine& thrower = GameLine(*f, 1, 6);
  EXPECT_EQ(thrower.PassAttempts, 1);
  EXPECT_EQ(thrower.Completions, 1);
  const StatLine& receiver = GameLine(*f, 1, 4);
  EXPECT_EQ(receiver.Receptions, 1);
  EXPECT_EQ(receiver.ReceivingYards, gained);
  EXPECT_EQ(GameLine(*f, 2, f->narrator.playDefender).Tackles, 1);
  const Game& g = f->game();
  EXPECT_EQ(g.TeamPassAttempts[1], 1);
  EXPECT_EQ(g.TeamPassCompletions[1], 1);
  EXPECT_EQ(g.TeamPassYards[1], gained);
  EXPECT_EQ(g.TeamRushAttempts[1], 0);
}

// A forced timeout: no film entry, no play-log line, no narration, the same down called again
// by the offence, and the checkpoint saved.
TEST(RunScrimmagePlay, AForcedTimeoutRunsNoPlay) {
  auto f = FirstPlay([](PlayFixture& p) { p.game().QuarterClock = 200; },
                     [](PlayFixture& p) { return !p.playHooks.messages.empty(); });
  ASSERT_NE(f, nullptr);
  const Game& g = f->game();
  EXPECT_EQ(f->narrator.built, 0);
  EXPECT_EQ(g.FilmPlayCount, 0);
  EXPECT_EQ(g.PlayLogCount, 1);
  EXPECT_EQ(g.PlayHistoryCount, 0);
  EXPECT_EQ(g.Down, 1);
  EXPECT_EQ(g.YardsToGo, 10);
  EXPECT_EQ(g.YardsToGoal, 60);
  EXPECT_EQ(g.QuarterClock, 200);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.TimeoutsLeft[1] + g.TimeoutsLeft[2], 5);
  EXPECT_GE(f->playHooks.checkpoints, 1);
}

// A pre-snap flag resolves nothing; the play log and the film show the flag; the next phase is
// that of a normal play.
TEST(RunScrimmagePlay, APreSnapFlagResolvesNothing) {
  auto f = FirstPlay(QuickPlay, [](PlayFixture& p) {
    return p.narrator.built == 0 && p.game().FilmPlayCount == 1 &&
           p.game().GameFilm[1].Lines[0].rfind("Penalty ", 0) == 0;
  });
  ASSERT_NE(f, nullptr);
  const Game& g = f->game();
  EXPECT_EQ(g.GameFilm[1].LineCount, 2);
  EXPECT_EQ(g.PlayLogCount, 2);
  EXPECT_EQ(g.PlayLog[2].Description.rfind("AAA Pen", 0), 0u) << g.PlayLog[2].Description;
  EXPECT_EQ(g.PlayHistoryCount, 0);
  EXPECT_EQ(g.Down, 1) << "a pre-snap foul replays the down";
  EXPECT_EQ(g.PenaltyCount[1] + g.PenaltyCount[2], 1);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  EXPECT_EQ(g.PlayKind, 0);
}

// A delay where delays are not penalised (the last minute of a half) runs no play and draws no
// flag: the play log says so, the same down is called again, and only the intentional delay
// runs the clock.
TEST(RunScrimmagePlay, ADelayThatIsNotPenalised) {
  for (const char* call : {"DELAY", "INTENTIONAL-DELAY"}) {
    SCOPED_TRACE(call);
    PlayFixture f;
    f.Seeded(5);
    Game& g = f.game();
    g.QuickPlayMode = "Y";
    g.Quarter = 2;
    g.QuarterClock = 55;
    g.PlayCall = call;
    RunScrimmagePlay(*f.session);
    const bool intentional = std::string(call) == "INTENTIONAL-DELAY";
    EXPECT_EQ(f.narrator.built, 0);
    EXPECT_EQ(g.PlayLog[2].Description, FixedText(intentional ? "AAA Intentional Delay" : "AAA Delay", 25));
    EXPECT_EQ(g.PenaltyCount[1] + g.PenaltyCount[2], 0);
    EXPECT_EQ(g.Down, 1);
    EXPECT_EQ(g.YardsToGo, 10);
    EXPECT_EQ(g.YardsToGoal, 60);
    EXPECT_EQ(g.PlayPhase, "OFFENSE");
    if (intentional) {
      EXPECT_LT(g.QuarterClock, 55);
      EXPECT_GT(g.QuarterClock, 0);
    } else {
      EXPECT_EQ(g.QuarterClock, 55);
    }
  }
}

// A safety in overtime (the passer sacked in his end zone) ends the game at once: no next phase,
// no reset, no checkpoint.
TEST(RunScrimmagePlay, ASafetyInOvertimeEndsTheGame) {
  auto f = FirstPlay(
      [](PlayFixture& p) {
        p.game().Quarter = 5;
        p.game().YardsToGoal = 99;
        p.game().PlayCall = "SHORT";
        p.game().PassRoute = "SLANT";
        p.game().BallCarrier = 4;
      },
      [](PlayFixture& p) { return p.narrator.safety == "Y"; });
  ASSERT_NE(f, nullptr);
  const Game& g = f->game();
  EXPECT_EQ(g.GameOver, "Y");
  EXPECT_EQ(g.PlayPhase, "DEFENSE");
  EXPECT_NE(g.PlayKind, 0) << "the caller resets the play";
  EXPECT_EQ(f->playHooks.checkpoints, 0);
}

// A safety on a fake punt or a fake field goal: the team that gave it up free-kicks from its own
// 20, as after any safety.
TEST(RunScrimmagePlay, ASafetyOnAFakeKick) {
  const struct {
    const char* phase;
    const char* call;
  } cases[] = {{"PUNTRETURN", "FAKERUN"}, {"FIELDGOALRETURN", "FAKERUN-KICKER"}, {"FIELDGOALRETURN", "FAKERUN-HOLDER"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    auto f = FirstPlay(
        [&c](PlayFixture& p) {
          QuickPlay(p);
          p.game().PlayPhase = c.phase;
          p.game().PlayCall = c.call;
          p.game().BallCarrier = 4;
          p.game().YardsToGoal = 99;
        },
        [](PlayFixture& p) { return p.narrator.safety == "Y"; });
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->game().YardsToGoal, 80);
    EXPECT_EQ(f->game().PlayPhase, "PUNT");
    EXPECT_EQ(f->game().OffenseSide, 1) << "the kicking side keeps the ball for its free kick";
    EXPECT_EQ(f->game().GameOver, "N");
  }
}

// A touchdown in overtime with time left runs the end-of-period check (the first score wins);
// in regulation with the same time left it does not.
TEST(RunScrimmagePlay, ATouchdownInOvertimeChecksThePeriodEnd) {
  for (int quarter : {5, 4}) {
    SCOPED_TRACE(quarter);
    auto f = FirstPlay(
        [quarter](PlayFixture& p) {
          QuickPlay(p);
          p.game().Quarter = quarter;
          p.game().YardsToGoal = 2;
          p.game().YardsToGo = 2;
          p.game().Score = {0, 7, 0};
        },
        [](PlayFixture& p) { return p.narrator.touchdown == "Y"; });
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->game().QuarterClock, 150);
    EXPECT_EQ(f->game().GameOver, quarter == 5 ? "Y" : "N");
  }
}

// Overtime under high-school rules has no kickoffs: a play that leaves one due starts a series
// at the 10 instead.
TEST(RunScrimmagePlay, HighSchoolOvertimeStartsASeriesInsteadOfAKickoff) {
  auto f = FirstPlay(
      [](PlayFixture& p) {
        QuickPlay(p);
        p.rules().HighSchoolRules = 1;
        p.game().Quarter = 5;
        p.game().KickoffDue = "Y";
      },
      CleanPlay);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->game().PlayPhase, "OFFENSE");
  EXPECT_EQ(f->game().Down, 1);
  EXPECT_EQ(f->game().YardsToGo, 10);
  EXPECT_EQ(f->game().YardsToGoal, 10);
}

TEST(StartOvertimeWithoutKickoff, ByLeague) {
  struct Case {
    const char* what;
    const char* league;
    int highSchool, quarter;
    const char* phase;
    const char* expectedPhase;
    int goal;  // expected YardsToGoal
  } cases[] = {
      {"college overtime", "C", 0, 5, "KICKOFF", "OFFENSE", 25},
      {"college with high-school rules", "C", 1, 6, "KICKOFF", "OFFENSE", 25},
      {"high-school rules", "P", 1, 5, "KICKOFF", "OFFENSE", 10},
      {"professional overtime kicks off", "P", 0, 5, "KICKOFF", "KICKOFF", 60},
      {"regulation kicks off", "C", 0, 4, "KICKOFF", "KICKOFF", 60},
      {"no kickoff due", "C", 0, 5, "EXTRAPOINT", "EXTRAPOINT", 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    g.Down = 3;
    g.YardsToGo = 4;
    g.YardsToGoal = 60;
    g.Quarter = c.quarter;
    g.PlayPhase = c.phase;
    RulesRecord rules;
    rules.LeagueKind = c.league;
    rules.HighSchoolRules = static_cast<uint8_t>(c.highSchool);
    StartOvertimeWithoutKickoff(g, rules);
    EXPECT_EQ(g.PlayPhase, c.expectedPhase);
    EXPECT_EQ(g.YardsToGoal, c.goal);
    const bool started = c.goal != 60;
    EXPECT_EQ(g.Down, started ? 1 : 3);
    EXPECT_EQ(g.YardsToGo, started ? 10 : 4);
  }
}

// Quick play draws nothing; with the screen on and two computer coaches the driver redraws the
// field itself after the play.
TEST(RunScrimmagePlay, DrawingOnlyWithTheScreenOn) {
  for (const char* quick : {"Y", "N"}) {
    SCOPED_TRACE(quick);
    PlayFixture f;
    f.Seeded(3);
    f.game().QuickPlayMode = quick;
    RunScrimmagePlay(*f.session);
    if (std::string(quick) == "Y") {
      EXPECT_EQ(f.playHooks.Drawings(), 0);
      EXPECT_EQ(f.playHooks.checkpoints, 0);
    } else {
      EXPECT_GE(f.playHooks.fieldRefreshes, 1);
      EXPECT_GE(f.playHooks.picture1Refreshes, 1);
      EXPECT_GE(f.playHooks.checkpoints, 1);
    }
  }
}

// A hosting computer sends the play's statistics to the joining one when it counts the play and
// again after the substitution that ends the play.
TEST(RunScrimmagePlay, AHostSendsTheStatistics) {
  for (const char* host : {"Y", "N"}) {
    SCOPED_TRACE(host);
    auto f = FirstPlay(
        [host](PlayFixture& p) {
          QuickPlay(p);
          p.game().NetHost = host;
          p.game().NetHostSide = 1;
        },
        CleanPlay);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->playHooks.statUpdates, std::string(host) == "Y" ? 2 : 0);
  }
}

}  // namespace
}  // namespace huddle
