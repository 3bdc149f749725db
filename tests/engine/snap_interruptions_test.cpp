/*
 * Checks the three things that can break in on a play at the snap: a timeout forced on either
 * side, a flag before the snap and a fumbled snap. The session tests build a fresh SnapFixture,
 * change the few fields they are about, push rolls as value and range pairs, and run one routine.
 * The scripts follow the order in which the routine draws, so they pin that order too. Flag cases
 * let seeded draws follow the script, because calling a foul draws more than is scripted. Fields
 * left alone keep the fixture's setup: side 1 on offence, first quarter, 600 seconds on the clock.
 */
#include "engine/snap_interruptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "engine/en_masse.h"
#include "engine/game_situation.h"
#include "engine/play_narrator.h"
#include "engine/snap_fixture.h"

namespace huddle::test {
namespace {

TEST(PreSnapFlagOdds, ByPenaltyLevel) {
  // The figures fit 1100 divided by 1, 0.9 and 0.8 for levels 0 to 2 and by 1.1, 1.2 and 1.3 for
  // levels 4 to 6, rounded to the nearest whole: 1100 / 1.2 = 916.67 gives 917. Level 3 gives 0,
  // which stands for no flags at all.
  const std::vector<int32_t> expected = {1100, 1222, 1375, 0, 1000, 917, 846};
  for (int32_t level = 0; level <= 6; ++level)
    EXPECT_EQ(PreSnapFlagOdds(level), expected[static_cast<size_t>(level)]) << level;
}

// ---- Forced timeouts ------------------------------------------------------------------------

TEST(CheckForcedTimeouts, OffenceForcedInTheThirdQuarter) {
  SnapFixture f;
  Game& g = f.game();
  g.Quarter = 3;
  g.Down = 2;
  g.TimeoutCalled[1] = "Y";
  g.HurryUp = "Y";
  LogLine(g, g.PlayLogCount).OffenseCallText = FixedText("S-Slant", 21);
  // The 1 out of 200 forces the offence and the roll out of 10 picks the wording. The 1 out of 700
  // lies below the clock of 600, which would refuse the timeout in the first quarter but does not
  // in the third.
  f.Rolls({{1, 200}, {4, 4}, {1, 700}, {5, 10}});
  EXPECT_TRUE(CheckForcedTimeouts(*f.session));
  EXPECT_EQ(g.MessageText, "Off6 will have to call a timeout!");
  EXPECT_EQ(f.hooks.LastMessage(), g.MessageText);
  EXPECT_EQ(g.TimeoutsLeft[1], 2);
  EXPECT_EQ(g.TimeoutJustCalled[1], 1);
  // Indexed by side, then quarter. A set entry refuses another forced timeout for that side in the
  // same quarter, as a case further down checks.
  EXPECT_EQ(g.ForcedTimeoutTaken[1][3], 1);
  // The phase goes back from DEFENSE to OFFENSE, so the offence calls the same down again.
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  EXPECT_EQ(g.Down, 2);
  EXPECT_EQ(g.HurryUp, "N");
  EXPECT_EQ(LogLine(g, g.PlayLogCount).OffenseCallText, FixedText("S-Slant/to", 21));
  EXPECT_EQ(f.hooks.checkpoints, 1);
  EXPECT_EQ(f.hooks.scoreboardRedraws, 1);
  EXPECT_TRUE(f.hooks.announcements.empty());
}

TEST(CheckForcedTimeouts, DefenceForcedWhenTheOffenceIsNot) {
  SnapFixture f;
  Game& g = f.game();
  g.Quarter = 3;
  g.NetHost = "Y";
  // The offence's three rolls are all drawn although its 2 out of 200 already spares it. The
  // defence then draws its own 200 and 4, with no second roll out of 700, before the wording is
  // picked.
  f.Rolls({{2, 200}, {4, 4}, {1, 700}, {1, 200}, {4, 4}, {2, 10}});
  EXPECT_TRUE(CheckForcedTimeouts(*f.session));
  EXPECT_EQ(g.MessageText, "The defense is forced to call time!");
  EXPECT_EQ(g.TimeoutsLeft[2], 2);
  // The message is announced here because NetHost is "Y"; the test above leaves it unset and
  // expects no announcement.
  EXPECT_EQ(f.hooks.announcements, std::vector<std::string>{g.MessageText});
  EXPECT_EQ(g.PlayLog[static_cast<size_t>(g.PlayLogCount)].DefenseCallText, "");  // no request stood
}

TEST(CheckForcedTimeouts, RefusedSituations) {
  struct Case {
    std::string name;
    std::function<void(Game&)> set;
    // The offence's roll out of 700. At 700 it clears the fixture's clock of 600, so the refusal
    // has to come from the case's own change; against a clock of 720 even this highest roll falls
    // short.
    int32_t firstQuarterRoll;
  };
  const std::vector<Case> cases = {
      {"12:00 of the first quarter", [](Game& g) { g.QuarterClock = 720; }, 700},
      {"one minute left in the first quarter, roll below it", [](Game& g) { g.QuarterClock = 60; }, 59},
      {"fourth down", [](Game& g) { g.Down = 4; }, 700},
      {"no timeout left", [](Game& g) { g.TimeoutsLeft[1] = 0; }, 700},
      {"a kneel", [](Game& g) { g.PlayCall = "QBKNEEL"; }, 700},
      {"a fake", [](Game& g) { g.PlayCall = "FAKERUN"; }, 700},
      {"a timeout just called", [](Game& g) { g.TimeoutJustCalled[1] = 1; }, 700},
      {"already forced in this quarter", [](Game& g) { g.ForcedTimeoutTaken[1][1] = 1; }, 700},
      {"second quarter under three minutes",
       [](Game& g) {
         g.Quarter = 2;
         g.QuarterClock = 179;
       },
       700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    c.set(g);
    // The 1 out of 200 would force the offence if the case did not refuse it, and the 2 out of 200
    // spares the defence, so neither side may end up with a timeout.
    f.Rolls({{1, 200}, {4, 4}, {c.firstQuarterRoll, 700}, {2, 200}, {4, 4}});
    EXPECT_FALSE(CheckForcedTimeouts(*f.session));
    EXPECT_EQ(g.PlayPhase, "DEFENSE");
    // A refusal still uses up all five rolls, so the draws that follow do not shift with the
    // reason for it.
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(CheckForcedTimeouts, LateInTheFirstQuarterTheRollMustNotBeBelowTheClock) {
  SnapFixture f;
  Game& g = f.game();
  g.QuarterClock = 60;
  // A roll equal to the clock is the lowest that passes: 60 against 60 seconds is allowed, while
  // 59 is refused in the test above.
  f.Rolls({{1, 200}, {1, 4}, {60, 700}, {1, 10}});
  EXPECT_TRUE(CheckForcedTimeouts(*f.session));
  EXPECT_EQ(g.MessageText, "Off6 is forced to call time!");
}

TEST(CheckForcedTimeouts, QuickPlayDrawsNothing) {
  SnapFixture f;
  Game& g = f.game();
  g.QuickPlayMode = "Y";
  // Set beforehand to show that the old measurement result is cleared even when quick play skips
  // the timeout check.
  g.MeasurementResult = "SHORT";
  EXPECT_FALSE(CheckForcedTimeouts(*f.session));
  EXPECT_EQ(g.MeasurementResult, "");
}

// ---- Pre-snap flag --------------------------------------------------------------------------

TEST(CheckPreSnapFlag, NotDrawnWhereItDoesNotApply) {
  struct Case {
    std::string name;
    std::function<void(SnapFixture&)> set;
  };
  const std::vector<Case> cases = {
      {"last minute of the second quarter",
       [](SnapFixture& f) {
         f.game().Quarter = 2;
         f.game().QuarterClock = 59;
       }},
      {"a delay in the last minute of the fourth quarter",
       [](SnapFixture& f) {
         f.game().Quarter = 4;
         f.game().QuarterClock = 30;
         // In the last minute even a called delay brings no flag; DelayCallsArePenalised expects
         // one for the same call with 600 seconds left.
         f.game().PlayCall = "DELAY";
       }},
      {"college overtime",
       [](SnapFixture& f) {
         f.game().Quarter = 5;
         f.rules().LeagueKind = "C";
       }},
      {"a kneel", [](SnapFixture& f) { f.game().PlayCall = "QBKNEEL"; }},
      {"a two-point try", [](SnapFixture& f) { f.game().TryCall = "TRYTWO"; }},
      {"no penalties in the league", [](SnapFixture& f) { f.rules().PenaltyLevel = 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    c.set(f);
    EXPECT_FALSE(CheckPreSnapFlag(*f.session));
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(CheckPreSnapFlag, RowsOfTheDraw) {
  struct Case {
    std::string name;
    // The main roll out of 1100, the range PreSnapFlagOdds gives for level 0. Its value selects
    // the row, and the row's own condition then decides whether there is a flag.
    int32_t d;
    std::function<void(Game&)> set;
    // Further rolls the row asks for, as value and range, pushed after the main roll.
    std::vector<std::pair<int32_t, int32_t>> more;
    std::string kind;  // empty: no flag
  };
  const auto fourthAndThree = [](Game& g) {
    g.Down = 4;
    g.YardsToGo = 3;
    g.YardsToGoal = 35;
    g.GameClock = 300;
  };
  // Several values are tried with and without their row's condition: 60 flags only under a
  // hurry-up, and 205 flags two blitzers against a roll of 2 but not against a 3.
  const std::vector<Case> cases = {
      {"offence at 1", 1, [](Game&) {}, {}, "OFFPRE"},
      {"gap at 26", 26, [](Game&) {}, {}, ""},
      {"defence at 36", 36, [](Game&) {}, {}, "DEFPRE"},
      {"hurry-up row without a hurry-up", 60, [](Game&) {}, {}, ""},
      {"hurry-up row", 60, [](Game& g) { g.HurryUp = "Y"; }, {}, "OFFPRE"},
      {"changed call after seeing the defence", 170, [](Game& g) { g.AudibleState = 2; }, {}, "OFFPRE"},
      {"running the clock", 199, [](Game& g) { g.OffensePace[1] = 2; }, {}, "OFFPRE"},
      {"blitzers at least RollDice(3)", 205, [](Game& g) { g.BlitzerCount = 2; }, {{2, 3}}, "DEFPRE"},
      {"blitzers fewer than RollDice(3)", 205, [](Game& g) { g.BlitzerCount = 2; }, {{3, 3}}, ""},
      {"fourth and 3 at the 35: offence", 211, fourthAndThree, {{1, 3}}, "OFFPRE"},
      {"fourth and 3 at the 35: defence", 240, fourthAndThree, {{2, 3}}, "DEFPRE"},
      {"fourth and 6 is no such row",
       220,
       [&](Game& g) {
         fourthAndThree(g);
         // Only the distance differs from the fourth-and-three cases, so the missing flag is due
         // to the 6 yards to go.
         g.YardsToGo = 6;
       },
       {},
       ""},
      {"wrong audible", 300, [](Game& g) { g.AudibleCalled = "Y"; }, {}, "OFFPRE"},
      {"hurry-up pace late in the fourth",
       420,
       [](Game& g) {
         // Same roll and pace as the next case; only the quarter and clock differ, and with 140
         // seconds left in the fourth the row no longer flags.
         g.OffensePace[1] = 1;
         g.Quarter = 4;
         g.QuarterClock = 140;
       },
       {},
       ""},
      {"hurry-up pace in the third",
       420,
       [](Game& g) {
         g.OffensePace[1] = 1;
         g.Quarter = 3;
       },
       {},
       "OFFPRE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    Game& g = f.game();
    c.set(g);
    // Has to come before the rolls are pushed: it replaces the session's dice, and anything
    // scripted on the old ones would be lost.
    f.ScriptThenRandom();
    f.Roll(c.d, 1100);
    for (const auto& [value, n] : c.more) f.Roll(value, n);
    const bool flagged = CheckPreSnapFlag(*f.session);
    EXPECT_EQ(flagged, !c.kind.empty());
    if (!flagged) {
      EXPECT_EQ(g.PenaltyKind, "N");
      continue;
    }
    // The kind is only a label of this table; the check goes through the side, and side 1 has the
    // ball in the fixture.
    EXPECT_EQ(g.PenalizedSide, c.kind == "OFFPRE" ? 1 : 2);
  }
}

TEST(CheckPreSnapFlag, ResultColumnAndFilmLinesOfAFlag) {
  for (const std::string kind : {"OFFPRE", "DEFPRE"}) {
    SCOPED_TRACE(kind);
    SnapFixture f;
    Game& g = f.game();
    // Opens the film entry first, since the flag adds its two lines to the entry at FilmPlayCount.
    RecordFilmPlay(g, "Visitor City", "Home City");
    f.ScriptThenRandom();
    // 10 falls among the offence's rolls and 31 among the defence's.
    f.Roll(kind == "OFFPRE" ? 10 : 31, 1100);
    ASSERT_TRUE(CheckPreSnapFlag(*f.session));
    // The texts show the size of the penalty without a sign, whatever sign PenaltyYards carries.
    const std::string yards = std::to_string(std::abs(g.PenaltyYards));
    EXPECT_EQ(g.PlayLog[static_cast<size_t>(g.PlayLogCount)].Description,
              FixedText("AAA Pen" + yards + "(" + g.PenaltyPlayerName + ")", 25));
    const FilmPlay& film = g.GameFilm[static_cast<size_t>(g.FilmPlayCount)];
    EXPECT_EQ(film.LineCount, 2);
    // The line names the city of the side that was not flagged: a foul by side 1, Visitor City,
    // expects Home City.
    EXPECT_EQ(film.Lines[0], FixedText(kind == "OFFPRE" ? "Penalty Home City" : "Penalty Visitor City", 40));
    EXPECT_EQ(film.Lines[1], FixedText(g.PenaltyPlayerName + " " + yards + " yards", 40));
  }
}

// An exhibition played en masse writes no flag text into the play log or the film (nobody reads
// either); the flag is called and enforced with the same draws and facts as where both are read.
TEST(CheckPreSnapFlag, TextsOnlyWhereTheLogAndFilmAreRead) {
  for (const std::string kind : {"OFFPRE", "DEFPRE"}) {
    SCOPED_TRACE(kind);
    struct Flagged {
      std::string description, firstFilmLine, secondFilmLine, player, penaltyKind;
      // nextDraw is one more roll taken after the check. Both runs start from the same script and
      // seed, so equal values show that they used the same number of draws.
      int32_t yards = 0, side = 0, filmLines = 0, nextDraw = 0;
    };
    const auto flag = [&](bool read) {
      SnapFixture f;
      Game& g = f.game();
      if (!read) PlayEnMasse(*f.session);
      EXPECT_EQ(PlayLogKept(*f.session), read);
      EXPECT_EQ(FilmKept(*f.session), read);
      RecordFilmPlay(g, "Visitor City", "Home City");
      f.ScriptThenRandom();
      f.Roll(kind == "OFFPRE" ? 10 : 31, 1100);
      EXPECT_TRUE(CheckPreSnapFlag(*f.session));
      const FilmPlay& film = g.GameFilm[static_cast<size_t>(g.FilmPlayCount)];
      return Flagged{g.PlayLog[static_cast<size_t>(g.PlayLogCount)].Description,
                     film.Lines[0],
                     film.Lines[1],
                     g.PenaltyPlayerName,
                     g.PenaltyKind,
                     g.PenaltyYards,
                     g.PenalizedSide,
                     film.LineCount,
                     f.session->dice->RollDice(1000000)};
    };
    const Flagged read = flag(true);
    const Flagged unread = flag(false);
    // Without these three checks the comparison would prove nothing, because both runs could have
    // written no text.
    EXPECT_FALSE(read.description.empty());
    EXPECT_FALSE(read.firstFilmLine.empty());
    EXPECT_FALSE(read.secondFilmLine.empty());
    EXPECT_EQ(unread.description, "");
    EXPECT_EQ(unread.firstFilmLine, "");
    EXPECT_EQ(unread.secondFilmLine, "");
    EXPECT_EQ(unread.player, read.player);
    EXPECT_EQ(unread.penaltyKind, read.penaltyKind);
    EXPECT_EQ(unread.yards, read.yards);
    EXPECT_EQ(unread.side, read.side);
    // The film's line count still goes up when the texts are left out, so code that counts lines
    // sees the same number either way.
    EXPECT_EQ(unread.filmLines, read.filmLines);
    EXPECT_EQ(unread.nextDraw, read.nextDraw);
  }
}

TEST(CheckPreSnapFlag, DelayCallsArePenalised) {
  for (const std::string call : {"DELAY", "INTENTIONAL-DELAY"}) {
    SCOPED_TRACE(call);
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = call;
    RecordFilmPlay(g, "Visitor City", "Home City");
    // No roll is scripted here: the call itself brings the flag, not a chosen row of the draw.
    f.ScriptThenRandom();
    const int32_t clock = g.QuarterClock;
    ASSERT_TRUE(CheckPreSnapFlag(*f.session));
    EXPECT_EQ(g.PenalizedSide, 1);
    EXPECT_EQ(g.PlayLog[static_cast<size_t>(g.PlayLogCount)].Description,
              FixedText(call == "DELAY" ? "AAA Delay" : "AAA Intentional Delay", 25));
    if (call == "DELAY") {
      EXPECT_EQ(g.QuarterClock, clock);
    } else {
      EXPECT_LT(g.QuarterClock, clock);  // the clock runs on an intentional delay
    }
    EXPECT_GE(f.hooks.offenseRedraws, 1);
  }
}

// ---- Bad snap -------------------------------------------------------------------------------

TEST(ComputeBadSnapOdds, UnderCenterAndShotgun) {
  struct Case {
    std::string name;
    std::function<void(SnapFixture&)> set;
    int32_t odds;
  };
  // Slot 9 of the offence holds player 9, whose BaseRunBlock is the rating that counts for the
  // snap. Cases that do not call this leave it at 0.
  auto centre = [](SnapFixture& f, int rating) {
    f.slots().SlotPlayers[1][9].BaseRunBlock = static_cast<uint8_t>(rating);
  };
  // The odds are the range of a roll, so a larger number means a rarer bad snap. On a dry field a
  // rating of 6 lifts 500 to 650, 25 a point. The cases fit shares of that 650: 0.3 for the
  // hurry-up (195), 0.6 for the pace (390), half for the direct snap (325) and a quarter for the
  // audible (162.5, cut to 162).
  const std::vector<Case> cases = {
      {"wet field, centre rated 6",
       [&](SnapFixture& f) {
         f.game().FieldCondition = -0.5;
         centre(f, 6);
       },
       200},
      {"dry field, centre rated 0", [](SnapFixture&) {}, 500},
      {"frozen field, floor of 10", [](SnapFixture& f) { f.game().FieldCondition = -1; }, 10},
      {"floor of 25 after an audible",
       [](SnapFixture& f) {
         f.game().FieldCondition = -1;
         f.game().AudibleCalled = "Y";
       },
       25},
      {"hurry-up",
       [&](SnapFixture& f) {
         f.game().HurryUp = "Y";
         centre(f, 6);
       },
       195},
      {"hurry-up pace",
       [&](SnapFixture& f) {
         f.game().OffensePace[1] = 1;
         centre(f, 6);
       },
       390},
      {"audible",
       [&](SnapFixture& f) {
         f.game().AudibleCalled = "Y";
         centre(f, 6);
       },
       162},
      {"direct snap",
       [&](SnapFixture& f) {
         f.game().PlayCall = "DIRECTSNAP";
         centre(f, 6);
       },
       325},
      {"single wing with a running back",
       [&](SnapFixture& f) {
         f.game().SpecialFormation = 4;
         f.slots().SlotPlayers[1][1].OffensePosition = "RB   ";
         centre(f, 6);
       },
       325},
      {"single wing with a passer",
       [&](SnapFixture& f) {
         f.game().SpecialFormation = 4;
         f.slots().SlotPlayers[1][1].OffensePosition = "RB   ";
         // Real pass attempts make the back count as a passer, which takes away the halving of the
         // case above: 650 instead of 325.
         f.Real(1, 1).PassAttempts = 10;
         centre(f, 6);
       },
       650},
      {"kneel under center", [](SnapFixture& f) { f.game().PlayCall = "QBKNEEL"; }, 500},
      {"shotgun, centre rated 0, dry", [](SnapFixture& f) { f.game().ShotgunOption = "Y"; }, 140},
      {"shotgun on a wet field",
       [&](SnapFixture& f) {
         f.game().ShotgunOption = "Y";
         f.game().FieldCondition = -0.2;
         centre(f, 4);
       },
       170},
      {"shotgun kneel",
       [](SnapFixture& f) {
         f.game().ShotgunOption = "Y";
         // A kneel adds 500 to the shotgun's 140, while under center it leaves the 500 as it is.
         f.game().PlayCall = "QBKNEEL";
       },
       640},
      {"no snap option", [](SnapFixture& f) { f.game().ShotgunOption = ""; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnapFixture f;
    c.set(f);
    EXPECT_EQ(ComputeBadSnapOdds(*f.session), c.odds);
  }
}

TEST(CheckBadSnap, TheSnapIsFumbled) {
  {
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = "SHORT";
    g.PlayKind = 2;
    g.BallCarrier = 3;
    // A 1 is the fumble. The called pass then turns into a play of kind 1, and the ball moves from
    // player 3 to player 6.
    f.Roll(1, 500);
    CheckBadSnap(*f.session);
    EXPECT_EQ(g.PlayCall, "BADSNAP");
    EXPECT_EQ(g.BallCarrier, 6);
    EXPECT_EQ(g.PlayKind, 1);
    EXPECT_EQ(g.FumbleOutcome, "Y");
    EXPECT_EQ(g.BadSnapOdds, 500);
  }
  {
    // A direct snap keeps its carrier; the draw halves the shown odds once more.
    SnapFixture f;
    Game& g = f.game();
    g.PlayCall = "DIRECTSNAP";
    g.BallCarrier = 1;
    f.slots().SlotPlayers[1][9].BaseRunBlock = 6;
    // The rating of 6 gives 650, the direct snap halves it to 325, and the draw uses 325 / 2 with
    // the fraction dropped, 162.
    f.Roll(1, 162);
    CheckBadSnap(*f.session);
    EXPECT_EQ(g.BadSnapOdds, 325);
    EXPECT_EQ(g.PlayCall, "BADSNAP");
    EXPECT_EQ(g.CallAtSnap, "DIRECTSNAP");
    EXPECT_EQ(g.BallCarrier, 1);
  }
  {
    SnapFixture f;
    Game& g = f.game();
    g.ShotgunOption = "Y";
    // A 2 is already a good snap, so the call and the fumble state stay untouched.
    f.Roll(2, 140);
    CheckBadSnap(*f.session);
    EXPECT_EQ(g.PlayCall, "DIVE");
    EXPECT_EQ(g.FumbleOutcome, "N");
  }
}

}  // namespace
}  // namespace huddle::test
