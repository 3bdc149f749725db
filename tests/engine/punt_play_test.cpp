/*
 * Checks the punt in two layers: first the formulas for a bad snap, its loss and a punt inside the
 * 20, then whole plays run through RunPuntPlay on a KickFixture. Side 1 punts and side 2 receives.
 * Seeded plays test rules that hold whatever is drawn, so they loop over many seeds; scripted
 * plays feed the first draws by hand to force a foul, a fumbled snap or a fake. The last test
 * plays each seed twice and compares the two games.
 */
#include "engine/punt_play.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/dice.h"
#include "common/record_io.h"
#include "engine/field_goal_play.h"
#include "engine/game_situation.h"
#include "model/film.h"
#include "common/fixed_text.h"
#include "en_masse.h"
#include "kick_play_fixture.h"

namespace huddle {
namespace {

using test::KickFixture;
using test::kPunter;
using test::kReturner;

// ---- The formulas of the punt ----------------------------------------------------------------

TEST(PuntBadSnapOdds, SnapperPositionRatingsAndSeason) {
  struct Case {
    const char* name;
    const char* position;
    uint8_t runBlock, passBlock, trained;
    int32_t season;
    // One snap in this many goes wrong, so a higher figure means a steadier snapper: the scripted
    // punts below roll 1 of these odds for a bad snap and 2 of 360 for a good one.
    int32_t odds;
  };
  // Five rows fit 300 + 10 x (run block + pass block): the trained 1 and 1 gives 300 + 20 = 320,
  // the 2 and 1 up to 2001 gives 330. The other four, with odds from 60 to 140, are snappers who
  // miss that case by position, rating or training.
  for (const Case& c : std::vector<Case>{
           {"trained snapper after 2001, whatever his position", "TE", 1, 1, 1, 2006, 320},
           {"trained centre after 2001", "C", 3, 3, 1, 2006, 360},
           {"untrained centre after 2001 counts one", "C", 3, 3, 0, 2006, 360},
           {"worst snapper after 2001: n = 7", "TE", 1, 1, 0, 2006, 63},
           {"weak centre after 2001: n = 4", "C", 1, 1, 0, 2006, 95},
           {"lineman up to 2001 with ratings of 3", "C-T", 2, 1, 0, 2001, 330},
           {"training does not count up to 2001", "TE", 2, 2, 1, 2001, 140},
           {"other position, weak, up to 2001: n = 6", "RB", 1, 0, 0, 1990, 60},
           {"position read without its blanks", "OL  ", 2, 2, 0, 1990, 340},
       }) {
    PlayerRecord snapper;
    snapper.OffensePosition = c.position;
    snapper.BaseRunBlock = c.runBlock;
    snapper.BasePassBlock = c.passBlock;
    snapper.LongSnapperSkill = c.trained;
    EXPECT_EQ(PuntBadSnapOdds(snapper, c.season), c.odds) << c.name;
  }
}

// Yards to goal are counted to the far goal line, so 85 is the punting side's own 15 and 69 its
// own 31.
TEST(FumbledSnapLoss, LossByFieldPosition) {
  struct Case {
    const char* name;
    int32_t yardsToGoal;
    std::vector<std::pair<int32_t, int32_t>> rolls;
    int32_t loss;
  };
  // The first roll of 10 is made in each row, but a 1 brings the deep loss only in the rows at 69
  // and 60: 15 plus a roll of 15, so 15 + 1 = 16. Otherwise two rolls of 7 are added to a base, 4
  // at 85 and 7 at 79 and 75: 7 + 1 + 2 = 10.
  for (const Case& c : std::vector<Case>{
           {"outside the 20: 6 at least", 85, {{1, 10}, {1, 7}, {1, 7}}, -6},
           {"outside the 20: 18 at most", 85, {{4, 10}, {7, 7}, {7, 7}}, -18},
           {"the deep loss needs the 30", 75, {{1, 10}, {1, 7}, {2, 7}}, -10},
           {"inside the 20: 9 at least", 79, {{2, 10}, {1, 7}, {1, 7}}, -9},
           {"inside the 20: 21 at most", 79, {{2, 10}, {7, 7}, {7, 7}}, -21},
           {"one in ten inside the 30: 16", 69, {{1, 10}, {1, 15}}, -16},
           {"one in ten inside the 30: 30", 60, {{1, 10}, {15, 15}}, -30},
       }) {
    ScriptedDice dice;
    for (const auto& [value, n] : c.rolls) dice.PushRoll(value, n);
    EXPECT_EQ(FumbledSnapLoss(dice, c.yardsToGoal), c.loss) << c.name;
    EXPECT_EQ(dice.Remaining(), 0u) << c.name;
  }
}

// The start is the distance from the receiving side's own goal line. A return must end at the 19
// or nearer, while a fair catch, a ball out of bounds or a downed ball still counts at the 20; a
// start of 0 and a touchback do not count.
TEST(PuntInside20, ReturnsCountTo19OtherBallsTo20) {
  struct Case {
    const char* outcome;
    int32_t start;
    bool inside;
  };
  for (const Case& c : std::vector<Case>{{"RET", 19, true},
                                         {"RET", 20, false},
                                         {"RET", 0, false},
                                         {"FC", 20, true},
                                         {"OB", 20, true},
                                         {"RD", 1, true},
                                         {"RD", 21, false},
                                         {"FC", 0, false},
                                         {"TB", 20, false}}) {
    EXPECT_EQ(PuntInside20(c.outcome, c.start), c.inside) << c.outcome << " " << c.start;
  }
}

// ---- Whole punts ---------------------------------------------------------------------------

struct PuntResult {
  // The same play seen twice, when its narration is built and when it is shown: steps between the
  // two can still change it, as when a blocked punt is built as a safety and shown as a touchdown.
  test::KickMoment built, shown;
  int builds = 0;
  std::string logResult, phase;
  int32_t yardsToGoal = 0, offenseSide = 0, filmPlays = 0, logLines = 0;
  int32_t kickingScore = 0, receivingScore = 0;
  StatLine punter, returner;
  std::string safety;
  int updates = 0;
};

// Plays one punt on a fresh fixture with seeded draws.
PuntResult PlayPunt(uint64_t seed, const std::function<void(KickFixture&)>& setUp) {
  auto f = std::make_unique<KickFixture>();
  f->Seeded(seed);
  setUp(*f);
  // The counts before the play, so that the result holds only what this punt added.
  const int32_t films = f->game().FilmPlayCount;
  const int32_t lines = f->game().PlayLogCount;
  RunPuntPlay(*f->session);
  PuntResult r;
  r.built = f->kickNarrator.AtBuild();
  r.shown = f->kickNarrator.AtShow();
  r.builds = f->kickNarrator.built;
  r.logResult = f->LogResult();
  r.phase = f->game().PlayPhase;
  r.yardsToGoal = f->game().YardsToGoal;
  r.offenseSide = f->game().OffenseSide;
  r.filmPlays = f->game().FilmPlayCount - films;
  r.logLines = f->game().PlayLogCount - lines;
  r.kickingScore = f->game().Score[1];
  r.receivingScore = f->game().Score[2];
  r.punter = f->ThisGame(1, kPunter);
  r.returner = f->ThisGame(2, kReturner);
  r.safety = f->game().Safety;
  r.updates = f->SentOfType("UPDATESPECIAL");
  return r;
}

// The Safety flag carried into the play makes it a free kick. The set-up asks for a sideline punt,
// a fair catch, flags and blocks, and the checks show each of them overruled: the call becomes
// PUNTDEEP and the punter's and returner's counts stay at 0.
TEST(RunPuntPlay, FreeKickAfterSafetyIsADeepPuntReturnedOrATouchback) {
  std::set<std::string> outcomes;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    const PuntResult r = PlayPunt(seed, [&](KickFixture& f) {
      f.game().Safety = "Y";
      f.game().YardsToGoal = seed % 2 == 0 ? 80 : 45;  // from the 20, or nearer for touchbacks
      f.game().PlayCall = "PUNTSIDELINE";
      f.game().PuntReturnCall = "FAIRCATCH";
      f.rules().PenaltyLevel = 6;
      f.Real(1, kPunter).PuntsBlocked = 40;  // would block nearly every real punt
    });
    outcomes.insert(r.shown.puntOutcome);
    EXPECT_TRUE(r.shown.puntOutcome == "RET" || r.shown.puntOutcome == "TB") << seed << r.shown.puntOutcome;
    EXPECT_EQ(r.shown.playCall, "PUNTDEEP") << seed;
    EXPECT_EQ(r.shown.flag, "N") << seed;
    EXPECT_EQ(r.builds, 1) << seed;
    EXPECT_EQ(r.punter.Punts, 0) << seed;
    EXPECT_EQ(r.punter.PuntLong, 0) << seed;
    EXPECT_EQ(r.punter.PuntsBlocked, 0) << seed;
    EXPECT_EQ(r.returner.PuntReturns, 0) << seed;
    EXPECT_EQ(r.returner.FairCatches, 0) << seed;
    EXPECT_EQ(r.safety, "N") << seed;
  }
  // Each seed passes with either outcome, so this is what proves that both came up.
  EXPECT_EQ(outcomes, (std::set<std::string>{"RET", "TB"}));
}

TEST(RunPuntPlay, OutcomesFollowTheReturnCall) {
  std::map<std::string, std::set<std::string>> seen;
  for (const char* call : {"RETURN", "LETROLL", "FAIRCATCH", "BLOCK"}) {
    for (uint64_t seed = 1; seed <= 80; ++seed) {
      const int32_t from = 40 + static_cast<int32_t>(seed % 40);  // 40..79 yards out
      const PuntResult r = PlayPunt(seed, [&](KickFixture& f) {
        f.game().PuntReturnCall = call;
        f.game().YardsToGoal = from;
        f.rules().PenaltyLevel = 3;
        f.Real(1, kPunter).PuntsBlocked = 8;  // blocks now and then
      });
      // A bad snap, run as a scrimmage play, which the run's own rules may turn into a busted play.
      if (r.built.playCall == "FUMBLEPUNT" || r.built.playCall.starts_with("BUSTED")) continue;
      const std::string& outcome = r.shown.puntOutcome;
      seen[call].insert(outcome);
      const std::string id = std::string(call) + " seed " + std::to_string(seed);
      EXPECT_EQ(r.shown.flag, "N") << id;  // no flags at all under the rules' "None"
      if (std::string(call) == "LETROLL") {
        EXPECT_TRUE(outcome == "RD" || outcome == "OB" || outcome == "TB" || outcome == "BK")
            << id << outcome;
      }
      // A return after a fair catch call is let through only for kicks of 10 yards or less.
      if (std::string(call) == "FAIRCATCH" && r.built.kickDistance > 10) {
        EXPECT_TRUE(outcome == "FC" || outcome == "RD" || outcome == "OB" || outcome == "TB" ||
                    outcome == "BK")
            << id << outcome;
      }
      // The kick is measured to the goal line and no farther, so its distance equals the yards it
      // started out. The receiving side then begins 80 yards from the far goal, at its own 20.
      if (outcome == "TB") {
        EXPECT_EQ(r.built.kickDistance, from) << id;
        EXPECT_EQ(r.yardsToGoal, 80) << id;
        EXPECT_EQ(r.offenseSide, 2) << id;
        EXPECT_EQ(r.punter.PuntTouchbacks, 1) << id;
      }
      // A blocked punt has a negative distance, since the ball ends behind the line, and is
      // counted as a block instead of a punt.
      if (outcome == "BK") {
        EXPECT_GE(r.built.kickDistance, -15) << id;
        EXPECT_LE(r.built.kickDistance, -6) << id;
        EXPECT_EQ(r.shown.fumble, "D") << id;  // the receiving side has the loose ball
        EXPECT_EQ(r.punter.PuntsBlocked, 1) << id;
        EXPECT_EQ(r.punter.Punts, 0) << id;
        EXPECT_EQ(r.logResult.substr(0, 14), "AAA Punt blk/W") << id;
      } else if (r.shown.safety != "Y") {
        EXPECT_EQ(r.punter.Punts, 1) << id;
        EXPECT_EQ(r.punter.PuntYards, r.built.kickDistance) << id;
        // Kick and return are netted into the distance from the receiving goal line: 60 out, a
        // kick of 45 and a return of 4 leave 60 - 45 + 4 = 19, just inside the 20 for a return.
        const int32_t start = from - r.built.kickDistance + r.shown.returnYards;
        EXPECT_EQ(r.punter.PuntsInside20, PuntInside20(outcome, start) ? 1 : 0) << id << " start " << start;
        EXPECT_EQ(r.returner.PuntReturns, outcome == "RET" ? 1 : 0) << id;
        EXPECT_EQ(r.returner.FairCatches, outcome == "FC" ? 1 : 0) << id;
        EXPECT_EQ(r.logResult.substr(0, 9), "AAA Boot ") << id;
      }
    }
  }
  // Without these the branches above could pass by never being entered.
  EXPECT_TRUE(seen["RETURN"].count("RET")) << "no return";
  EXPECT_TRUE(seen["RETURN"].count("BK")) << "no block";
  EXPECT_TRUE(seen["LETROLL"].count("RD")) << "no ball downed";
  EXPECT_TRUE(seen["LETROLL"].count("OB")) << "no ball out of bounds";
  EXPECT_TRUE(seen["FAIRCATCH"].count("FC")) << "no fair catch";
}

// From its own 5 the punting side loses at least 8 yards on the block, so the ball is in its end
// zone and the play is first marked a safety. The receiving side's recovery overrides that: 6
// points, an extra point to follow and the Safety flag at N.
TEST(RunPuntPlay, BlockedPuntAtTheGoalLineIsATouchdownNotASafety) {
  int blocked = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    const PuntResult r = PlayPunt(seed, [](KickFixture& f) {
      f.game().YardsToGoal = 95;
      f.Real(1, kPunter).Punts = 1;
      f.Real(1, kPunter).PuntYards = 60;
      f.Real(1, kPunter).PuntsBlocked = 200;  // blocked unless the kick goes out of bounds
    });
    if (r.shown.puntOutcome != "BK") continue;
    ++blocked;
    EXPECT_EQ(r.built.safety, "Y") << seed;  // the loss reaches the punting side's goal line
    EXPECT_GE(r.built.yardsGained, -14) << seed;
    EXPECT_LE(r.built.yardsGained, -8) << seed;
    EXPECT_EQ(r.shown.touchdown, "Y") << seed;
    EXPECT_EQ(r.safety, "N") << seed;
    EXPECT_EQ(r.receivingScore, 6) << seed;
    EXPECT_EQ(r.kickingScore, 0) << seed;
    EXPECT_EQ(r.phase, "EXTRAPOINT") << seed;
    EXPECT_EQ(r.offenseSide, 2) << seed;
    EXPECT_EQ(r.returner.Fumbles, 0) << seed;  // the returner never had the ball
    EXPECT_EQ(r.logResult, FixedText("AAA Punt blk/Wall TD", 25)) << seed;
  }
  EXPECT_GE(blocked, 15);
}

// The punter's own statistics tell the two kinds of foul apart: a flag that wipes out the play
// leaves no punt and no block, one during the return leaves the punt standing. A flagged play that
// counts a block falls into neither group.
TEST(RunPuntPlay, FoulsDuringThePunt) {
  int wiped = 0;
  int returnFouls = 0;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    const PuntResult r = PlayPunt(seed, [](KickFixture& f) {
      f.game().PuntReturnCall = "BLOCK";  // rushing the punter draws more flags
      f.rules().PenaltyLevel = 6;
    });
    if (r.built.playCall == "FUMBLEPUNT" || r.logResult.find(" Pen") == std::string::npos) continue;
    const std::string id = "seed " + std::to_string(seed) + " " + r.logResult;
    if (r.punter.Punts == 0 && r.punter.PuntsBlocked == 0) {
      // Wiped out: no punt, no return, the punting side's down again or a first down.
      ++wiped;
      EXPECT_TRUE(r.logResult.rfind("AAA Pen", 0) == 0 || r.logResult.rfind("BBB Pen", 0) == 0) << id;
      EXPECT_EQ(r.returner.PuntReturns, 0) << id;
      EXPECT_EQ(r.phase, "OFFENSE") << id;
    } else if (r.punter.Punts == 1) {
      // The receiving team's block during the return: the return stands, the ball comes back.
      ++returnFouls;
      EXPECT_EQ(r.logResult.substr(0, 7), "BBB Pen") << id;
      EXPECT_EQ(r.offenseSide, 2) << id;
    }
  }
  EXPECT_GT(wiped + returnFouls, 0);
}

// The punt's own first draws, then seeded ones: the receiving side is human-coached, so the first
// draws are the flags before the kick.
struct ScriptedPunt {
  KickFixture f;
  // Members are initialised in the order declared, so f must stay above script; swapping the two
  // would call into a fixture not yet constructed.
  ScriptedDice& script = f.ScriptThenRandom();
};

TEST(RunPuntPlay, PreSnapFoulEndsThePlayBeforeTheKick) {
  // The roll of 100 for the kind of foul decides whose it is: 92 falls on the punting side, 93 on
  // the receiving side.
  for (const auto& [kindRoll, side] :
       std::vector<std::pair<int32_t, const char*>>{{92, "AAA"}, {93, "BBB"}}) {
    ScriptedPunt p;
    Game& g = p.f.game();
    g.NetHost = "Y";
    const int32_t films = g.FilmPlayCount;
    // A 1 of 656 brings the flag; the scripts of the fumbled snap and the fakes roll 656 to avoid
    // it.
    p.f.Rolls({{1, 656}, {100, 100}, {kindRoll, 100}});
    RunPuntPlay(*p.f.session);
    EXPECT_EQ(p.f.LogResult().substr(0, 4), std::string(side) + " ") << kindRoll;
    EXPECT_EQ(p.f.LogResult().substr(4, 3), "Pen") << kindRoll;
    EXPECT_NE(p.f.LogResult().find('('), std::string::npos) << kindRoll;
    EXPECT_EQ(g.PlayPhase, "OFFENSE");
    EXPECT_EQ(g.OffenseSide, 1);  // the punting side calls again
    EXPECT_EQ(p.f.kickNarrator.built, 0);
    // The foul still takes a film entry although nothing was narrated.
    EXPECT_EQ(g.FilmPlayCount, films + 1);
    EXPECT_EQ(p.f.ThisGame(1, kPunter).Punts, 0);
    EXPECT_EQ(p.f.SentOfType("UPDATESPECIAL"), 0);
  }
}

TEST(RunPuntPlay, FumbledSnapIsRunAsAScrimmagePlayWithItsOwnFilmEntry) {
  ScriptedPunt p;
  Game& g = p.f.game();
  g.NetHost = "Y";
  const int32_t films = g.FilmPlayCount;
  const int32_t lines = g.PlayLogCount;
  // The odds come from the tested formula and not from a fixed number, so the scripted roll keeps
  // the right size if the snapper's ratings change.
  const int32_t odds = PuntBadSnapOdds(p.f.slots().SlotPlayers[1][test::kSnapper], 2006);
  // No flags; no block (punter without blocked punts); the snap goes wrong; a loss of 6..18.
  p.f.Rolls({{656, 656}, {100, 100}, {1, 11}, {1, 11}, {81, 81}, {1, odds}, {1000, 1000}, {100, 100}});
  // The loss: 5 of 10 stays clear of the one-in-ten deep loss, and the two 3s add 6 to the base.
  p.f.Rolls({{5, 10}, {3, 7}, {3, 7}});
  RunPuntPlay(*p.f.session);
  EXPECT_EQ(p.f.kickNarrator.built, 1);  // only the scrimmage play's narration
  EXPECT_EQ(p.f.kickNarrator.AtShow().playCall, "FUMBLEPUNT");
  EXPECT_EQ(p.f.kickNarrator.AtShow().playKind, 1);
  // One film entry and one log line in all: the punt that never happened must not leave a second
  // of either beside the scrimmage play's.
  EXPECT_EQ(g.FilmPlayCount, films + 1);
  EXPECT_EQ(g.PlayLogCount, lines + 1);
  // The scrimmage play's line replaced the punt's: a run by the punter from the formation called.
  EXPECT_NE(g.PlayLog[static_cast<size_t>(g.PlayLogCount)].OffenseCode, "---");
  EXPECT_EQ(p.f.LogResult().substr(0, 9), "AAA Boot ");
  EXPECT_EQ(p.f.ThisGame(1, kPunter).Punts, 0);
  EXPECT_EQ(p.f.SentOfType("UPDATESPECIAL"), 0);
}

TEST(RunPuntPlay, HostSendsTheSpecialUpdateAfterAPuntResolvedHere) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    auto f = std::make_unique<KickFixture>();
    f->Seeded(seed);
    f->game().NetHost = "Y";
    // Flags are off because a foul before the kick would send no update and fail the check.
    f->rules().PenaltyLevel = 3;
    RunPuntPlay(*f->session);
    if (f->kickNarrator.AtShow().playCall == "FUMBLEPUNT") continue;
    EXPECT_EQ(f->SentOfType("UPDATESPECIAL"), 1) << seed;
  }
}

// The fake is scripted through the same flag, block and snap draws as the fumbled snap above; only
// the snap roll differs, 2 instead of 1, and the call then picks a run or a pass.
TEST(RunPuntPlay, FakesGoToTheScrimmagePlay) {
  for (const char* call : {"FAKERUN", "FAKEPASS"}) {
    ScriptedPunt p;
    Game& g = p.f.game();
    g.PlayCall = call;
    g.NetHost = "Y";
    const int32_t films = g.FilmPlayCount;
    // No flags, no block, a good snap.
    p.f.Rolls({{656, 656}, {100, 100}, {1, 11}, {1, 11}, {81, 81}, {2, 360}, {1000, 1000}, {100, 100}});
    RunPuntPlay(*p.f.session);
    EXPECT_EQ(p.f.kickNarrator.built, 1) << call;
    EXPECT_EQ(p.f.kickNarrator.AtBuild().playKind, std::string(call) == "FAKERUN" ? 1 : 2) << call;
    EXPECT_EQ(g.FilmPlayCount, films + 1) << call;  // the scrimmage play's entry only
    EXPECT_EQ(p.f.SentOfType("UPDATESPECIAL"), 0) << call;
  }
}

// ---- The play log's texts --------------------------------------------------------------------

// An exhibition played en masse keeps no play-log texts (nobody reads its log): a punt or a field
// goal leaves its log line blank there, yet makes the same draws and the same facts as in a game
// whose log is read.
TEST(KickPlays, LogTextsOnlyWhereThePlayLogIsRead) {
  struct Outcome {
    std::string description, defenseCall, phase;
    int32_t yardsToGoal = 0, offenseSide = 0, logLines = 0, filmPlays = 0, nextDraw = 0;
    std::array<int32_t, 3> score{};
    StatLine punter, kicker, returner;
  };
  const auto play = [](bool fieldGoal, uint64_t seed, bool read) {
    KickFixture f;
    f.Seeded(seed);
    Game& g = f.game();
    if (fieldGoal) {
      g.PlayCall = "FIELDGOAL";
      g.PlayPhase = "FIELDGOALRETURN";
      g.YardsToGoal = 28;
    }
    if (!read) test::PlayEnMasse(*f.session);
    // Confirms that the switch took effect before the play; otherwise both games would keep their
    // texts or neither would.
    EXPECT_EQ(PlayLogKept(*f.session), read);
    const int32_t lines = g.PlayLogCount;
    const int32_t films = g.FilmPlayCount;
    // The line the play is about to write: log lines are numbered from 1, so after 5 lines the
    // next is at index 6.
    const int32_t line = lines + 1;
    if (fieldGoal) {
      RunFieldGoalPlay(*f.session);
    } else {
      RunPuntPlay(*f.session);
    }
    Outcome o;
    const PlayLogLine& logged = g.PlayLog.at(static_cast<size_t>(line));
    o.description = logged.Description;
    o.defenseCall = logged.DefenseCallText;
    o.phase = g.PlayPhase;
    o.yardsToGoal = g.YardsToGoal;
    o.offenseSide = g.OffenseSide;
    o.logLines = g.PlayLogCount - lines;
    o.filmPlays = g.FilmPlayCount - films;
    // One more draw after the play: had one game used more or fewer draws, its dice would stand
    // elsewhere and this figure would almost surely differ.
    o.nextDraw = f.session->dice->RollDice(1000000);
    o.score = g.Score;
    o.punter = f.ThisGame(1, kPunter);
    o.kicker = f.ThisGame(1, test::kPlaceKicker);
    o.returner = f.ThisGame(2, kReturner);
    return o;
  };
  for (const bool fieldGoal : {false, true}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE((fieldGoal ? "field goal, seed " : "punt, seed ") + std::to_string(seed));
      const Outcome read = play(fieldGoal, seed, true);
      const Outcome unread = play(fieldGoal, seed, false);
      // The read game must have texts, or blank would be compared with blank.
      EXPECT_FALSE(read.description.empty());
      EXPECT_FALSE(read.defenseCall.empty());
      EXPECT_EQ(unread.description, "");
      EXPECT_EQ(unread.defenseCall, "");
      EXPECT_EQ(unread.phase, read.phase);
      EXPECT_EQ(unread.yardsToGoal, read.yardsToGoal);
      EXPECT_EQ(unread.offenseSide, read.offenseSide);
      EXPECT_EQ(unread.logLines, read.logLines);
      EXPECT_EQ(unread.filmPlays, read.filmPlays);
      EXPECT_EQ(unread.nextDraw, read.nextDraw) << "the same draws were made";
      EXPECT_EQ(unread.score, read.score);
      EXPECT_EQ(PackRecord(unread.punter), PackRecord(read.punter));
      EXPECT_EQ(PackRecord(unread.kicker), PackRecord(read.kicker));
      EXPECT_EQ(PackRecord(unread.returner), PackRecord(read.returner));
    }
  }
}

}  // namespace
}  // namespace huddle
