/*
 * Runs CheckPenalty and SetPenaltyRevealLine against a prepared sequence of dice draws and
 * compares the game state they leave behind. CheckFixture sets up a plain play; a test changes a
 * few fields, queues the candidate draws, then the draws of the foul itself, and calls Check. The
 * order of the queued draws is part of what is tested: a draw that is added, dropped or moved in
 * the engine shifts the later ones, and Check reports leftovers. Side 1 is the offense and side 2
 * the defense in the scrimmage cases, and lineup slots map to player numbers that the expectations
 * rely on. One test uses random dice instead, because it concerns empty lineups rather than a draw
 * sequence.
 */
#include "engine/penalty_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "penalty_fixture.h"

namespace huddle {
namespace {

using Rolls = std::vector<std::pair<int32_t, int32_t>>;

// Defaults chosen so that a test needs few extra draws. The expectations show the numbering:
// offense slot 9 is player 9, "Off9", while defense slot 9 is player 29, "Def9", so a defender's
// number is his slot plus 20.
struct CheckFixture : test::PenaltyFixture {
  CheckFixture() {
    // Index 0 is a filler, since sides are numbered 1 and 2. Tests that want the foul enforced and
    // filmed without a human decision set side 2 to "C".
    game.SideController = {"", "H", "H"};
    game.QuickPlayMode = "Y";
    game.PenaltyOnPlay = "Y";
    // A known tackler, slot 6 of the defense, saves a draw. With 0 here CheckPenalty makes one
    // more draw out of five to name somebody.
    game.PlayDefender = 26;
    game.BallCarrier = 3;
    play.BallCarrierCoverage = 30;
    // Six narrated lines put the foul text on the seventh film line, which is index 6 of the entry
    // at FilmPlayCount.
    play.PbpLineCount = 6;
    game.FilmPlayCount = 4;
  }
  // The candidate draws of a plain play: lineman in slot 9, front player in slot 1, second level
  // in slot 5, defensive back in slot 9, receiver in slot 2.
  // A kickoff draws its receiving-side blocker right after the lineman; an accepted blocker is
  // followed by the draws of both candidate rules, none of them met.
  void ScriptCandidates(const huddle::Rolls& kickoffBlocker = {}) {
    // Roll takes the value first and the size of the die second. The 3 picks slot 9, just as a 4
    // picks slot 10 in RejectedDrawsAreDrawnAgain.
    Roll(3, 5);
    Roll(10, 10);
    Roll(7, 7);  // the rating limit, drawn though the first draw already took him
    // A 2 skips the comparison of linemen with the defensive front; a 1 here would start those
    // match-ups and need their draws too.
    Roll(2, 2);
    Roll(2, 2);  // not a random lineman (drawn for every kind of foul)
    Rolls(kickoffBlocker);
    // One pass for each defensive group in order: front, second level, backs. The roll counts
    // within the group, so 1, 2, 2 become slots 1, 5 and 9, or players 21, 25 and 29. The 2 out of
    // 2 that follows accepts the man without the further draw that a 1 costs.
    for (int32_t slotRoll : {1, 2, 2}) {
      Roll(slotRoll, 4);
      Roll(2, 2);
    }
    Roll(2, 5);
  }
  // Inside the fixture this method hides the alias of the same name, which is why the parameter
  // types are written huddle::Rolls.
  void Rolls(const huddle::Rolls& rolls) {
    for (auto [value, n] : rolls) Roll(value, n);
  }
  // Call it last, after the whole script is queued. The leftover check catches an engine that
  // draws too little, which a correct foul result alone would not reveal.
  void Check() {
    PenaltyContext c = Context();
    CheckPenalty(c);
    EXPECT_EQ(dice.Remaining(), 0u) << "unused draws";
  }
};

TEST(CheckPenalty, DrawsTheCandidates) {
  CheckFixture f;
  f.game.PenaltyKind = "DEFPRE";
  f.ScriptCandidates();
  f.Roll(50, 100);
  f.Check();
  const Game& g = f.game;
  EXPECT_EQ(g.FoulLineman, 9);
  EXPECT_EQ(g.FoulLinemanName, "Off9");
  EXPECT_EQ(g.FoulBack, 2);
  // The back's name is expected with a trailing space, unlike the other candidates' names.
  EXPECT_EQ(g.FoulBackName, "Off2 ");
  EXPECT_EQ(g.FoulDefLineman, 21);
  EXPECT_EQ(g.FoulLinebacker, 25);
  EXPECT_EQ(g.FoulDefBack, 29);
  EXPECT_EQ(g.FoulDefBackName, "Def9");
  EXPECT_EQ(g.FoulCoverMan, 30);
  EXPECT_EQ(g.CoverDefenderName, "Def10");
  EXPECT_EQ(g.FoulTacklerName, "Def6");
  EXPECT_EQ(g.QuarterbackName, "Off6");
}

// The game keeps the names and texts of its last foul; a new foul writes each one over in full,
// whatever was longer before.
TEST(CheckPenalty, EarlierFoulsTextsAreWrittenOver) {
  // With 43 characters this is longer than every expected text, even the film line built with
  // width 40, so an incomplete overwrite would leave a visible tail.
  const std::string earlier = "Leftover Of A Much Longer Earlier Foul Text";
  CheckFixture f;
  f.game.PenaltyKind = "OFF";
  f.game.SideController[2] = "C";  // the computer takes the yards: the foul is filmed
  Game& g = f.game;
  // Pairs a pointer into the fixture's game with the value expected after the call, so one loop
  // can dirty the fields and another can check them. The pointers stay valid because the fixture
  // outlives the table.
  struct Text {
    const char* what;
    std::string* text;
    std::string expected;
  };
  const std::vector<Text> texts{
      {"lineman", &g.FoulLinemanName, "Off9"},
      {"back", &g.FoulBackName, "Off2 "},
      {"front defender", &g.FoulDefLinemanName, "Def1"},
      {"linebacker", &g.FoulLinebackerName, "Def5"},
      {"defensive back", &g.FoulDefBackName, "Def9"},
      {"cover man", &g.CoverDefenderName, "Def10"},
      {"tackler", &g.FoulTacklerName, "Def6"},
      {"quarterback", &g.QuarterbackName, "Off6"},
      {"penalty text", &g.PenaltyText, "Offense Holding - Off9"},
      {"film line", &g.GameFilm[4].Lines[6], FixedText("Offense Holding - Off9 10", 40)}};
  for (const Text& t : texts) *t.text = earlier;
  f.ScriptCandidates();
  f.Rolls({{50, 100}, {5, 10}});
  f.Check();
  for (const Text& t : texts) EXPECT_EQ(*t.text, t.expected) << t.what;
}

// Each row queues just the draws its kind of foul makes after the candidates. The unknown kind
// "SOMETHING" takes the same draws and gives the same result as "DEF", which pins the fallback. In
// all rows the choice goes to the side that was not penalized.
TEST(CheckPenalty, DispatchByClass) {
  struct Case {
    const char* kind;
    int32_t playKind;
    huddle::Rolls rolls;
    const char* name;
    int32_t choice, penalized;
  };
  for (const Case& k : std::vector<Case>{
           {"DEF", 1, {{1, 10}, {50, 100}, {2, 100}}, "Defense Offside", 1, 2},
           {"OFF", 1, {{50, 100}, {5, 10}}, "Offense Holding", 2, 1},
           {"DEFPRE", 1, {{50, 100}}, "Defense Encroachment", 1, 2},
           {"OFFPRE", 1, {{5, 10}, {2, 2}, {2, 3}}, "Offense False Start", 2, 1},
           {"KICKOB", 5, {}, "Kick out of bounds", 1, 2},
           {"CLIP", 3, {{3, 10}, {1, 10}}, "Holding-Receiving Team", 1, 2},
           {"KICK", 5, {{7, 10}, {80, 100}}, "Rec Team-Offside", 2, 1},
           {"SOMETHING", 1, {{1, 10}, {50, 100}, {2, 100}}, "Defense Offside", 1, 2},
       }) {
    CheckFixture f;
    f.game.PenaltyKind = k.kind;
    f.game.PlayKind = k.playKind;
    // A returned punt needs its call, outcome and distances set. Here side 2 receives, so the
    // receiving team's holding is charged to side 2.
    if (k.playKind == 3) {
      f.game.PlayCall = "PUNTDEEP";
      f.game.PuntOutcome = "RET";
      f.game.ReturnYards = 5;
      f.game.KickDistance = 40;
    }
    // Makes player 50 an acceptable blocker for the 50 out of 75 drawn below. Side 1 is the
    // receiving side on a kickoff, the reverse of the punt row.
    if (k.playKind == 5) {
      f.slots.SlotPlayers[1][50].OffensePosition = "G";
      f.slots.SlotRatings[1][50].RunBlock = 3;
    }
    f.ScriptCandidates(k.playKind == 5 ? huddle::Rolls{{50, 75}, {2, 2}, {3, 3}, {1000, 1000}, {3, 3}, {2, 2}}
                                       : huddle::Rolls{});
    // A raw value rather than a die roll, consumed between the candidate draws and the foul's own
    // draws, so it must be pushed at this point.
    if (k.playKind == 3) f.dice.Push(0.5);
    f.Rolls(k.rolls);
    f.Check();
    EXPECT_EQ(f.game.PenaltyName, k.name) << k.kind;
    EXPECT_EQ(f.game.PenaltyChoiceSide, k.choice) << k.kind;
    EXPECT_EQ(f.game.PenalizedSide, k.penalized) << k.kind;
  }
}

// The counterpart of the punt row in DispatchByClass: the same "CLIP" kind on a kickoff penalizes
// side 1. The foul must land on the drawn blocker, player 50, in both the team count and his own
// record.
TEST(CheckPenalty, ClipOnAKickoffIsChargedToTheReceivingSide) {
  CheckFixture f;
  f.game.PenaltyKind = "CLIP";
  f.game.PlayKind = 5;
  f.game.PlayCall = "KICKDEEP";
  f.game.YardsToGoal = 65;
  f.game.YardsGained = 30;
  f.slots.SlotPlayers[1][50].OffensePosition = "G";
  f.slots.SlotRatings[1][50].RunBlock = 3;
  f.ScriptCandidates({{50, 75}, {2, 2}, {3, 3}, {1000, 1000}, {3, 3}, {2, 2}});
  f.Rolls(
      {{10, 10}, {1, 5}, {4, 10}, {1, 10}, {1, 10}, {20, 30}, {50, 50}, {2, 2}, {50, 50}, {2, 2}});  // the
                                                                                                     // foul
  f.Check();
  EXPECT_EQ(f.game.PenaltyChoiceSide, 2);
  EXPECT_EQ(f.game.PenalizedSide, 1);
  EXPECT_EQ(f.game.PenalizedPlayer, 50);
  EXPECT_EQ(f.game.PenaltyCount[1], 1);
  EXPECT_EQ(f.slots.SlotPassAnalysis[1][50].PlayerPenalties, 1);
}

TEST(CheckPenalty, KickoffBlockerIsAFieldablePlayerOfTheSide) {
  CheckFixture f;
  f.game.PenaltyKind = "KICKOB";
  f.game.PlayKind = 5;
  auto& players = f.slots.SlotPlayers[1];
  // All five get the same position and blocking rating, so only the conditions set below can tell
  // them apart.
  for (size_t p : {40, 41, 42, 43, 44}) {
    players[p].OffensePosition = "OL";
    f.slots.SlotRatings[1][p].RunBlock = 1;
  }
  // Players 40 to 43 each get one different disqualification: injured, sidelined, inactive, or on
  // another team. Each is turned down right after his own draw out of 75, so the script goes
  // straight to the next number; 44 has none of them and gets the remaining draws.
  players[40].Injury = 2;
  f.slots.lineups.Sidelined[1][41] = 1;
  players[42].Inactive = 99;
  players[43].Team = 11;
  f.ScriptCandidates(
      {{40, 75}, {41, 75}, {42, 75}, {43, 75}, {44, 75}, {2, 2}, {3, 3}, {1000, 1000}, {3, 3}, {2, 2}});
  f.Check();
  EXPECT_EQ(f.game.FoulLineman, 44);
  EXPECT_EQ(f.game.FoulLinemanName, "P44");
}

TEST(CheckPenalty, BeatenLinemanAtTheLineIsTheCandidate) {
  CheckFixture f;
  f.game.PenaltyKind = "DEFPRE";
  // Player 11 blocks at 1 against a front man rated 5 in both skills, while player 8 blocks at 9.
  // The lost match-up makes 11 the candidate in place of 9, who had already qualified.
  f.slots.SlotRatings[1][11].RunBlock = 1;
  f.slots.SlotRatings[2][21].RunDefense = 5;
  f.slots.SlotRatings[2][21].PassRush = 5;
  f.slots.SlotRatings[1][8].RunBlock = 9;
  f.Rolls({{3, 5}, {10, 10}, {7, 7}, {1, 2}});  // slot 9 qualifies; match-ups follow
  f.Rolls({{1, 5}, {4, 4}});                    // slot 11 against the front's slot 1: beaten
  f.Rolls({{3, 5}, {1, 4}, {5, 5}, {2, 2}, {1, 4}, {3, 5}, {1, 4}, {3, 5}, {1, 4}});
  f.Roll(2, 2);  // not a random lineman
  for (int32_t slotRoll : {1, 2, 2}) f.Rolls({{slotRoll, 4}, {2, 2}});
  f.Roll(2, 5);
  f.Roll(50, 100);
  f.Check();
  EXPECT_EQ(f.game.FoulLineman, 11);
}

TEST(CheckPenalty, RejectedDrawsAreDrawnAgain) {
  CheckFixture f;
  f.game.PenaltyKind = "DEFPRE";
  // A lineman rated 5 fails the limit of 4 made by the low draws. The failed try still uses all
  // five draws of a try, so the second one starts with a new slot roll and ends on slot 10. The
  // front player is retried in the same way, from slot 1 to slot 2.
  f.slots.SlotRatings[1][9].RunBlock = 5;
  f.Rolls({{3, 5}, {1, 10}, {1, 7}, {2, 2}, {2, 2}});   // 5 is not below 1 + 3: no lineman yet
  f.Rolls({{4, 5}, {10, 10}, {7, 7}, {2, 2}, {2, 2}});  // slot 10
  f.Rolls({{1, 4}, {1, 2}, {1, 15}, {2, 4}, {2, 2}});   // no sacks: rejected; then slot 2
  f.Rolls({{2, 4}, {2, 2}, {2, 4}, {2, 2}, {2, 5}});
  f.Roll(50, 100);
  f.Check();
  EXPECT_EQ(f.game.FoulLineman, 10);
  EXPECT_EQ(f.game.FoulDefLineman, 22);
}

// Coverage and blitzers are player numbers, so 30 and 31 are defense slots 10 and 11. A blitzing
// cover man gives way to slot 11, or to slot 10 when slot 11 blitzes as well; if 30 himself was
// covering and both blitz, 31 is kept. With no coverage at all the drawn linebacker, 25, is named.
TEST(CheckPenalty, CoverManReplacedWhenHeBlitzes) {
  struct Case {
    const char* name;
    int32_t coverage;
    std::vector<int32_t> blitzers;
    int32_t coverMan;
    const char* coverName;
  };
  for (const Case& k : std::vector<Case>{{"covering", 30, {}, 30, "Def10"},
                                         {"blitzing: the slot-11 player", 30, {30}, 31, "Def11"},
                                         {"both deep men blitz: slot 11 stays", 30, {30, 31}, 31, "Def11"},
                                         {"slot 11 blitzes too: slot 10", 27, {27, 31}, 30, "Def10"},
                                         {"nobody covers: the linebacker", 0, {}, 25, "Def5"}}) {
    CheckFixture f;
    f.game.PenaltyKind = "DEFPRE";
    f.play.BallCarrierCoverage = k.coverage;
    for (int32_t b : k.blitzers) f.game.BlitzFlag[static_cast<size_t>(b)] = 1;
    f.ScriptCandidates();
    f.Roll(50, 100);
    f.Check();
    EXPECT_EQ(f.game.FoulCoverMan, k.coverMan) << k.name;
    EXPECT_EQ(f.game.CoverDefenderName, k.coverName) << k.name;
  }
}

// The yards gained choose the group: 1 yard names the front man, 5 the linebacker and 12 the
// defensive back, the same men the script drew as candidates. The extra draw comes after the
// receiver's and before the foul's.
TEST(CheckPenalty, TacklerNameWhenNobodyMadeThePlay) {
  struct Case {
    int32_t gained, roll;
    const char* name;
  };
  for (const Case& k : std::vector<Case>{{1, 3, "Def1"}, {12, 1, "Def9"}, {5, 1, "Def5"}}) {
    CheckFixture f;
    f.game.PenaltyKind = "DEFPRE";
    f.game.PlayDefender = 0;
    f.game.YardsGained = k.gained;
    f.ScriptCandidates();
    f.Roll(k.roll, 5);
    f.Roll(50, 100);
    f.Check();
    EXPECT_EQ(f.game.FoulTacklerName, k.name) << k.gained;
  }
}

TEST(CheckPenalty, EnforcedFoulIsBookedAndFilmed) {
  struct Case {
    const char* name;
    int32_t lines, filmLine;
  };
  for (const Case& k : std::vector<Case>{{"after the narration", 6, 7}, {"a full film entry", 25, 20}}) {
    CheckFixture f;
    f.game.PenaltyKind = "OFF";
    f.game.SideController[2] = "C";  // the computer takes the yards
    f.game.Quarter = 3;
    // Index 1 is the visitor's score and index 2 the home side's, as the film entry's 10 and 17
    // confirm.
    f.game.Score = {0, 10, 17};
    f.game.Touchdown = "N";
    f.play.PbpLineCount = k.lines;
    f.game.HurryUp = "Y";
    f.ScriptCandidates();
    f.Rolls({{50, 100}, {5, 10}});
    f.Check();
    const Game& g = f.game;
    EXPECT_EQ(g.PenaltyEnforced, "Y") << k.name;
    EXPECT_EQ(f.slots.SlotPassAnalysis[1][9].PlayerPenalties, 1) << k.name;
    EXPECT_EQ(f.slots.SlotPassAnalysis[1][9].PlayerPenaltyYards, 10) << k.name;
    EXPECT_EQ(f.slots.SlotGamePassAnalysis[1][9].PlayerPenalties, 1) << k.name;
    EXPECT_EQ(f.slots.SlotGamePassAnalysis[1][9].PlayerPenaltyYards, 10) << k.name;
    EXPECT_EQ(f.slots.SlotStats[kGameStats][1][9].Games, 1) << k.name;
    const FilmPlay& film = g.GameFilm[4];
    EXPECT_EQ(film.LineCount, k.filmLine) << k.name;
    // The count is one-based while Lines is indexed from zero.
    EXPECT_EQ(film.Lines[static_cast<size_t>(k.filmLine - 1)], FixedText("Offense Holding - Off9 10", 40))
        << k.name;
    EXPECT_EQ(film.Quarter, 3) << k.name;
    EXPECT_EQ(film.VisitorScore, 10) << k.name;
    EXPECT_EQ(film.HomeScore, 17) << k.name;
    EXPECT_EQ(g.ClockStops, "Y") << k.name;
    EXPECT_EQ(g.HurryUp, "N") << k.name;
    EXPECT_EQ(g.HurryUpLock, "N") << k.name;
  }
}

TEST(CheckPenalty, TeamFoulChangesNoPlayer) {
  CheckFixture f;
  f.game.PenaltyKind = "OFF";
  f.game.SideController[2] = "C";
  f.ScriptCandidates();
  // The 13 leads to a second draw out of 100, where the 50 used elsewhere goes on to the holding
  // draw.
  f.Rolls({{13, 100}, {2, 100}});  // twelve men
  f.Check();
  EXPECT_EQ(f.game.PenaltyEnforced, "Y");
  EXPECT_EQ(f.game.PenalizedPlayer, 0);
  EXPECT_EQ(f.game.PenaltyCount[1], 1);
  // Starts at 0 because a team foul has PenalizedPlayer 0: that slot must not collect the penalty
  // either.
  for (size_t p = 0; p <= 76; ++p) {
    EXPECT_EQ(f.slots.SlotPassAnalysis[1][p].PlayerPenalties, 0);
    EXPECT_EQ(f.slots.SlotGamePassAnalysis[1][p].PlayerPenalties, 0);
  }
}

// Offsetting fouls cancel the play and its 7 yards, yet still count as a penalty for the side and
// for player 9, with zero yards. The candidate names are cleared, so the film line carries the
// general text followed by 0.
TEST(CheckPenalty, OffsettingFouls) {
  CheckFixture f;
  f.game.PenaltyKind = "OFF";
  f.game.OffsettingPenalties = "Y";
  f.game.YardsGained = 7;
  f.ScriptCandidates();
  f.Rolls({{50, 100}, {5, 10}});
  f.Check();
  const Game& g = f.game;
  EXPECT_EQ(g.FoulLinemanName, "");
  EXPECT_EQ(g.QuarterbackName, "");
  EXPECT_EQ(g.PenaltyText, "Offsetting Penalties");
  EXPECT_EQ(g.PenaltyYards, 0);
  EXPECT_EQ(g.PlayStands, "N");
  EXPECT_EQ(g.YardsGained, 0);
  EXPECT_EQ(g.PenaltyCount[1], 1);
  EXPECT_EQ(g.PenaltyYardsTotal[1], 0);
  EXPECT_EQ(f.slots.SlotPassAnalysis[1][9].PlayerPenalties, 1);
  EXPECT_EQ(f.slots.SlotPassAnalysis[1][9].PlayerPenaltyYards, 0);
  EXPECT_EQ(g.GameFilm[4].Lines[6], FixedText("Offsetting Penalties 0", 40));
}

TEST(CheckPenalty, ScoreboardRedrawnOutsideQuickPlay) {
  for (const char* quick : {"Y", "N"}) {
    CheckFixture f;
    f.game.QuickPlayMode = quick;
    f.game.PenaltyKind = "DEFPRE";
    f.ScriptCandidates();
    f.Roll(50, 100);
    f.Check();
    // The conversion to std::string compares the characters; two const char pointers would be
    // compared by address.
    EXPECT_EQ(f.hooks.scoreboards, std::string(quick) == "Y" ? 0 : 1) << quick;
  }
}

// With no player in any slot no candidate can ever be accepted, so this also checks that the
// redrawing ends. The fallback is player 0 under the name "Team", which then reaches the penalty
// text.
TEST(CheckPenalty, EmptyLineupsEndWithTeamCandidates) {
  test::PenaltyFixture f;
  f.slots.lineups = Lineups{};
  f.game.PenaltyKind = "DEFPRE";
  f.game.QuickPlayMode = "Y";
  // The number of draws is not of interest here, so a seeded generator replaces the script and the
  // context is built by hand around it.
  RandomDice dice(7);
  PenaltyContext c{f.game, f.slots, f.tables, f.rules, dice, f.hooks, f.play};
  CheckPenalty(c);
  EXPECT_EQ(f.game.FoulLineman, 0);
  EXPECT_EQ(f.game.FoulLinemanName, "Team");
  EXPECT_EQ(f.game.FoulBack, 0);
  EXPECT_EQ(f.game.FoulDefLineman, 0);
  EXPECT_EQ(f.game.PenaltyText, "Defense Encroachment - Team");
}

TEST(SetPenaltyRevealLine, FlagLine) {
  struct Case {
    const char* name;
    int32_t lines, before;
    const char* penaltyName;
    const char* onPlay;
    const char* tryCall;
    huddle::Rolls rolls;
    int32_t line;
  };
  for (const Case& k : std::vector<Case>{
           {"a few lines before the end", 8, 0, "", "Y", "", {{3, 5}}, 5},
           {"short narration", 4, 0, "", "Y", "", {{3, 5}, {2, 3}}, 3},
           {"already placed", 8, 6, "", "Y", "", {}, 6},
           {"after the whistle", 8, 0, "Defense Roughing The Passer ", "Y", "", {{3, 5}}, 8},
           {"no flag", 8, 0, "", "N", "", {{3, 5}}, 0},
           {"during a try", 8, 0, "", "Y", "TRYONE", {{3, 5}}, 0},
       }) {
    Game g;
    g.FlagRevealLine = k.before;
    g.PenaltyName = k.penaltyName;
    g.PenaltyOnPlay = k.onPlay;
    g.TryCall = k.tryCall;
    ScriptedDice dice;
    for (auto [value, n] : k.rolls) dice.PushRoll(value, n);
    SetPenaltyRevealLine(g, dice, k.lines);
    EXPECT_EQ(g.FlagRevealLine, k.line) << k.name;
    // Separates the rows that return 0 after drawing from an early return that would leave the
    // draw unused.
    EXPECT_EQ(dice.Remaining(), 0u) << k.name;
  }
}

// A condition decided by its first part still makes the draws named after it: the lineman's
// rating limit after the one-in-five choice, the random lineman's chance on every foul, and the
// kickoff blocker's further chances after a weak blocking rating.
TEST(CheckPenalty, EveryDrawOfAConditionIsMade) {
  struct Case {
    const char* name;
    const char* kind;
    int32_t playKind;
  };
  for (const Case& k : std::vector<Case>{{"pre-snap foul of the defence", "DEFPRE", 1},
                                         {"kickoff out of bounds", "KICKOB", 5}}) {
    CheckFixture f;
    f.game.PenaltyKind = k.kind;
    f.game.PlayKind = k.playKind;
    f.slots.SlotPlayers[1][50].OffensePosition = "G";
    f.slots.SlotRatings[1][50].RunBlock = 3;
    f.ScriptCandidates(k.playKind == 5 ? huddle::Rolls{{50, 75}, {2, 2}, {3, 3}, {1000, 1000}, {3, 3}, {2, 2}}
                                       : huddle::Rolls{});
    // The encroachment foul needs one more draw to be chosen; a kickoff out of bounds needs none.
    if (k.playKind == 1) f.Roll(50, 100);
    f.Check();
    // On the kickoff the accepted blocker, 50, replaces the lineman drawn first, 9.
    EXPECT_EQ(f.game.FoulLineman, k.playKind == 5 ? 50 : 9) << k.name;
  }
}
}  // namespace
}  // namespace huddle
