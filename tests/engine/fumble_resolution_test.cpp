/*
 * These tests run one fumble at a time through ResolveFumble and check who gets the ball, the
 * return, the score and the play-by-play text. A fixture sets up a fixed dive at midfield; a case
 * changes a few game fields, loads a script of random draws in the order the resolution asks for
 * them, and runs it. Because later draws depend on earlier results, a script is both the input and
 * a statement of the path taken. The checks on the dice having nothing left catch a path that
 * stops drawing early. Scripts are joined from named pieces, so a change in the drawing order is
 * made in one piece and reaches the cases that use it.
 */
#include "engine/fumble_resolution.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formula_fixture.h"

namespace huddle {
namespace {

using test::Draw;
using test::FormulaFixture;
using Script = std::vector<Draw>;

// The left side is taken by value, so a long chain keeps extending the same temporary, while a
// named constant standing first is copied and stays unchanged for the next case.
Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// A die roll: the value to come up and the number of sides. It is stored as a double because the
// same Draw also carries uniform draws.
Script R(int value, int n) {
  return {Draw{static_cast<double>(value), n}};
}
// A uniform draw. The 0 in place of a number of sides is what tells it apart from a die roll.
Script U(double value) {
  return {Draw{value, 0}};
}

// Offence (side 1, "Alpha"/"ALP") players 1..11 and defence (side 2, "Beta"/"BET") players 51..61
// stand in slots 1..11 of formation 1. A dive by player 1 for 2 yards at midfield, first and ten.
struct FumbleFixture {
  // Must stay declared before g, which is bound to the game inside this object when the members
  // are initialised in order.
  std::unique_ptr<FormulaFixture> f = test::MakeFixture();
  Game& g = f->game;

  FumbleFixture() {
    // The texts are set here so that a phrase reaching the play-by-play would be known text and
    // not whatever the fixture started with.
    g.DrawnPhrases[11] = "he's loose";
    g.DrawnPhrases[12] = "he's away";
    g.DrawnPhrases[13] = "he scores";
    for (int s = 1; s <= 11; ++s) {
      // Slot and player number differ by 50 for the defence. A script roll of 5 out of 11
      // therefore means player 5 for the offence and 55 for the defence, which is how the expected
      // recoverers below are read.
      f->slots.lineups.OffenseLineup[1][1][s] = static_cast<uint8_t>(s);
      f->slots.lineups.DefenseLineup[2][1][s] = static_cast<uint8_t>(50 + s);
      f->slots.SlotLastNames[1][s] = "Off" + std::to_string(s);
      f->slots.SlotLastNames[2][50 + s] = "Def" + std::to_string(50 + s);
    }
    f->slots.SlotTeams[1].Abbreviation = "ALP";
    f->slots.SlotTeams[2].Abbreviation = "BET";
    g.PlayKind = 1;
    g.PlayCall = "DIVE";
    g.PassResult = "";
    g.YardsGained = 2;
    g.YardsToGoal = 50;
    g.BallCarrier = 1;
    // The run starts with a fumble already flagged; ResolveFumble replaces this with "D", "O" or
    // "N".
    g.FumbleOutcome = "Y";
    // The tackler is Def55 in both number and name. Cases that expect another defender rely on the
    // difference to show that the recoverer was drawn.
    g.PlayDefender = 55;
    g.TacklerName = "Def55";
    g.PlayPhase = "OFFENSE";
  }

  // The script has to be loaded before the call, since the resolution draws from it at once. A
  // fixture is used for a single run, as game fields and lines are not reset here.
  void Run(const Script& script) {
    f->Script(script);
    FormulaContext c = f->Context();
    ResolveFumble(c);
  }
  std::vector<std::string> Lines() const {
    // Lines are stored from index 1, so the copy skips element 0 and takes PbpLineCount entries
    // after it.
    return std::vector<std::string>(g.PbpLines.begin() + 1, g.PbpLines.begin() + 1 + g.PbpLineCount);
  }
};

// Pieces of a script, in the order the resolution draws them.
const Script kNoFiveDraws = R(2, 2);
// The return draws for a defender who goes nowhere. The scoring case further down gives Def55 a
// fumble touchdown on his record and changes the second draw to 1, and he goes all the way.
Script NoReturnDefense() {
  return R(1, 100) + R(2, 2);
}
Script NoReturnOffense() {
  return R(1, 100) + R(2, 2) + U(0.5) + U(0.5);  // the owed-touchdown draw, then the return shrinks
}
// These draws are spent on the exclamation even when another text takes its place, as in the
// stripped-ball test.
const Script kFumbleExclaimed = R(2, 3) + R(5, 20) + R(2, 2) + R(3, 15);  // "fumble!"
const Script kNotStripped = R(2, 10) + R(4, 4) + R(10, 5);
const Script kNoScramble = R(2, 10);
const Script kNoChain = R(2, 150);
const Script kNoJumpOnIt = R(3, 3) + R(1, 3);  // both of the rule's draws, though the first decides
const Script kNoLateral = R(2, 10);
// The end of each accepted recoverer draw: a blitzer on a gain would be passed over on 1..9.
const Script kTaken = R(10, 10);
// The line number picks the wording: 1 gives "has it", 2 "with the recovery" and 10 "recovered
// by".
Script Recovered(int line) {
  return R(line, 10) + kNoJumpOnIt + kNoLateral;
}
const Script kBetaBall = R(3, 10);        // "Beta ball!"
const Script kAlphaMaintains = R(4, 10);  // "Alpha maintains possession"
const Script kNoReturnLine = R(5, 5);
// The usual order of the narration draws after a plain fumble. Muffed pitches, blocked kicks,
// strips, chains and touchdowns leave this order at some point, so those cases spell out their own
// pieces.
Script Narration(int recoveryLine) {
  return kFumbleExclaimed + kNotStripped + kNoScramble + kNoChain + Recovered(recoveryLine) + kNoReturnLine;
}

// The empty script shows that the resolution leaves before its first draw, and the flag set to "Y"
// by the fixture must come back as "N".
TEST(ResolveFumble, AnIncompletePassIsNoFumble) {
  FumbleFixture x;
  x.g.PlayKind = 2;
  x.g.PassResult = "X";
  x.Run({});
  EXPECT_EQ(x.g.FumbleOutcome, "N");
  EXPECT_EQ(x.g.FumbleRecoverer, 0);
  EXPECT_EQ(x.g.PbpLineCount, 0);
}

// One fumble with its script and what must come of it. The last two members have defaults for
// ordinary plays, so just the blocked kicks need to name them.
struct BallCase {
  const char* name;
  std::function<void(FumbleFixture&)> setUp;
  Script script;
  std::string outcome;
  int recoverer;
  std::vector<std::string> lines;
  int penaltyAllowed = 1;
  std::string kickBlocked = "N";
};

TEST(ResolveFumble, WhoEndsUpWithTheBall) {
  // The first two cases sit on either side of the split: 50 out of 100 gives the ball to the
  // defence, 51 to the offence. The pitch and the blocked kicks roll 100, which on a plain run
  // means the offence, and still go to the defence: the draw is made but overruled.
  const BallCase cases[] = {
      {"a run: the first draw gives it to the defence",
       [](FumbleFixture&) {},
       R(50, 100) + kNoFiveDraws + R(5, 11) + kTaken + NoReturnDefense() + Narration(1) + kBetaBall,
       "D",
       55,
       {"fumble!", "Def55 has it", "Beta ball!"}},
      {"a run: the offence keeps it",
       [](FumbleFixture&) {},
       R(51, 100) + kNoFiveDraws + R(1, 11) + R(3, 5) + kTaken + NoReturnOffense() + Narration(2) +
           kAlphaMaintains,
       "O",
       1,
       {"fumble!", "Off1 with the recovery", "Alpha maintains possession"}},
      {"the last of the five recovery-record draws decides",
       [](FumbleFixture& x) {
         // The opening R(1, 2) starts five rounds of side, slot and a roll of 3. The sides come up
         // 1, 2, 2, 1, 2, so the ball ends with the defence although the first draw of 100 had
         // given it to the offence. The recoverer is then drawn afresh: slot 7, Def57.
         x.f->Real(1, 3).FumblesRecovered = 3;
         x.f->Real(2, 54).FumblesRecovered = 2;
       },
       R(100, 100) + R(1, 2) + R(1, 2) + R(3, 11) + R(1, 3) + R(2, 2) + R(4, 11) + R(2, 3) + R(2, 2) +
           R(4, 11) + R(3, 3) + R(1, 2) + R(5, 11) + R(1, 3) + R(2, 2) + R(1, 11) + R(1, 3) + R(7, 11) +
           kTaken + NoReturnDefense() + Narration(10) + kBetaBall,
       "D",
       57,
       {"fumble!", "recovered by Def57", "Beta ball!"}},
      {"a muffed pitch always goes to the defence",
       [](FumbleFixture& x) { x.g.PitchFumbled = "Y"; },
       R(100, 100) + kNoFiveDraws + R(9, 11) + kTaken + NoReturnDefense() + kNoScramble + kNoChain +
           Recovered(1) + kNoReturnLine + kBetaBall,
       "D",
       59,
       {"Def59 caught the pitch!", "Beta ball!"}},
      {"a blocked punt goes to the receiving side, without a flag or an exclamation",
       [](FumbleFixture& x) {
         x.g.PlayKind = 3;
         x.g.PlayCall = "PUNT";
         x.g.PuntOutcome = "BK";
         x.g.YardsGained = 0;
       },
       R(100, 100) + R(2, 2) + R(3, 3) + R(2, 2) + R(3, 11) + R(3, 7) + R(2, 2) + kTaken + NoReturnDefense() +
           kNoScramble + Recovered(10) + R(1, 5) + R(5, 10),
       "D",
       53,
       {"recovered by Def53", "no return"},
       0,
       "Y"},
      {"a blocked field goal goes to the defence, without a flag",
       [](FumbleFixture& x) {
         // The roll of 11 gives 8 but the roll of 7 after it gives 2, and Def52 is the recoverer:
         // here the second roll decides the slot.
         x.g.PlayKind = 4;
         x.g.PlayCall = "FIELDGOAL";
         x.g.FieldGoalOutcome = "BK";
         x.g.YardsGained = 0;
       },
       R(100, 100) + R(8, 11) + R(2, 7) + kTaken + NoReturnDefense() + kNoScramble + Recovered(1) + R(1, 5),
       "D",
       52,
       {"Def52 has it"},
       0,
       "Y"},
      {"a defender blitzing on a gain is passed over nine times in ten",
       [](FumbleFixture& x) { x.g.BlitzFlag[55] = 1; },
       R(1, 100) + kNoFiveDraws + R(5, 11) + R(9, 10) + R(6, 11) + kTaken + NoReturnDefense() + Narration(1) +
           kBetaBall,
       "D",
       56,
       {"fumble!", "Def56 has it", "Beta ball!"}},
      {"with the ball with the offence a blitz mark on the same number rejects nobody",
       [](FumbleFixture& x) { x.g.BlitzFlag[1] = 1; },
       R(100, 100) + kNoFiveDraws + R(1, 11) + R(3, 5) + kTaken + NoReturnOffense() + Narration(1) +
           kAlphaMaintains,
       "O",
       1,
       {"fumble!", "Off1 has it", "Alpha maintains possession"}},
      {"a sack: off the line without a blitz is rejected, the sacker is taken",
       [](FumbleFixture& x) {
         x.g.PlayKind = 2;
         x.g.PassResult = "K";
         x.g.YardsGained = -7;
         // Set apart from PlayDefender, which stays 55. The slot rolls are 9 and 2, so an answer
         // of 56 can have come from neither of them, just from this field.
         x.g.Tackler = 56;
       },
       R(1, 100) + R(2, 2) + kNoFiveDraws + R(9, 11) + R(3, 3) + R(2, 11) + R(1, 3) + R(2, 2) + kTaken +
           NoReturnDefense() + Narration(1) + kBetaBall,
       "D",
       56,
       {"fumble!", "Def56 has it", "Beta ball!"}},
  };
  for (const BallCase& c : cases) {
    FumbleFixture x;
    c.setUp(x);
    x.Run(c.script);
    EXPECT_EQ(x.g.FumbleOutcome, c.outcome) << c.name;
    // The side follows from the outcome because the offence is side 1 in this fixture.
    EXPECT_EQ(x.g.FumbleRecoverySide, c.outcome == "D" ? 2 : 1) << c.name;
    EXPECT_EQ(x.g.FumbleRecoverer, c.recoverer) << c.name;
    EXPECT_EQ(x.Lines(), c.lines) << c.name;
    EXPECT_EQ(x.g.PenaltyAllowed, c.penaltyAllowed) << c.name;
    EXPECT_EQ(x.g.KickBlocked, c.kickBlocked) << c.name;
    // None of these cases scores, so the phase must be left as the fixture set it.
    EXPECT_EQ(x.g.PlayPhase, "OFFENSE") << c.name;
    // A draw left over means the resolution took a shorter path than the script describes, even if
    // the result happens to match.
    EXPECT_EQ(x.f->dice.Remaining(), 0u) << c.name;
  }
}

struct ScoreCase {
  const char* name;
  std::function<void(FumbleFixture&)> setUp;
  Script script;
  int returnYards;
  std::string touchdown;
  std::string safety;
  std::string phase;
};

TEST(ResolveFumble, ReturnsThatScore) {
  const ScoreCase cases[] = {
      {"the offence falls on it in its own end zone: a safety",
       [](FumbleFixture& x) {
         // From 99 yards out a loss of 1 puts the ball 100 yards from the goal, in the offence's
         // own end zone. With no return from there the result is a safety, and the phase does not
         // change.
         x.g.YardsToGoal = 99;
         x.g.YardsGained = -1;
       },
       R(100, 100) + kNoFiveDraws + R(1, 11) + R(3, 5) + kTaken + NoReturnOffense() + Narration(1) +
           kAlphaMaintains,
       0, "N", "Y", "OFFENSE"},
      {"the offence carries it over the goal line: the yards are cut to the distance",
       [](FumbleFixture& x) {
         // The spot is 4 yards out, so the 5-yard return counts as 4. The script has no possession
         // line at its end, since a touchdown takes its place.
         x.g.YardsToGoal = 4;
         x.g.YardsGained = 0;
         x.f->Real(1, 1).RushAttempts = 100;
       },
       // Return: 6 x 0.99 x 0.999 x 0.999 = 5 yards, one more than the goal line.
       R(100, 100) + kNoFiveDraws + R(1, 11) + R(3, 5) + kTaken + R(70, 100) + U(0.99) + R(4, 4) + R(3, 3) +
           R(2, 2) + U(0.999) + U(0.999) + kFumbleExclaimed + kNotStripped + kNoScramble + kNoChain +
           Recovered(1) + R(1, 5),
       4, "Y", "N", "EXTRAPOINT"},
      {"the defence goes all the way: the yards are cut to the distance",
       [](FumbleFixture& x) {
         x.g.YardsToGoal = 30;
         x.f->Real(2, 55).FumbleTouchdowns = 1;
       },
       R(1, 100) + kNoFiveDraws + R(5, 11) + kTaken + R(1, 100) + R(1, 2) + kFumbleExclaimed + kNotStripped +
           kNoScramble + kNoChain + Recovered(1) + R(1, 5),
       73, "Y", "N", "EXTRAPOINT"},
  };
  for (const ScoreCase& c : cases) {
    FumbleFixture x;
    c.setUp(x);
    x.Run(c.script);
    EXPECT_EQ(x.g.FumbleReturnYards, c.returnYards) << c.name;
    EXPECT_EQ(x.g.Touchdown, c.touchdown) << c.name;
    EXPECT_EQ(x.g.Safety, c.safety) << c.name;
    EXPECT_EQ(x.g.PlayPhase, c.phase) << c.name;
    // The touchdown call must come after the recovery text, hence the check on the last line and
    // not on its mere presence.
    if (c.touchdown == "Y") {
      EXPECT_EQ(x.Lines().back(), "Touchdown!") << c.name;
    }
    EXPECT_EQ(x.f->dice.Remaining(), 0u) << c.name;
  }
}

TEST(ResolveFumble, AStrippedBallNamesTheTackler) {
  FumbleFixture x;
  // With 2 forced fumbles on record the roll of 2 out of 4 makes it a strip, where kNotStripped
  // rolls a 4. One more draw, R(5, 10), then follows, and "stripped by" replaces "fumble!".
  x.f->Real(2, 55).ForcedFumbles = 2;
  x.Run(R(50, 100) + kNoFiveDraws + R(5, 11) + kTaken + NoReturnDefense() + kFumbleExclaimed + R(2, 10) +
        R(2, 4) + R(10, 5) + R(5, 10) + kNoScramble + kNoChain + Recovered(1) + kNoReturnLine + kBetaBall);
  EXPECT_EQ(x.Lines(), (std::vector<std::string>{"stripped by Def55!", "Def55 has it", "Beta ball!"}));
  EXPECT_EQ(x.f->dice.Remaining(), 0u);
}

TEST(ResolveFumble, AChainOfFumblesEndingWithADefenderCountsATurnover) {
  FumbleFixture x;
  // Two more fumbles: a back of the offence, then defender 53.
  x.Run(R(51, 100) + kNoFiveDraws + R(1, 11) + R(3, 5) + kTaken + NoReturnOffense() + kFumbleExclaimed +
        kNotStripped + kNoScramble + R(1, 150) + R(2, 3) + R(1, 2) + R(4, 11) + R(1, 10) + R(1, 10) +
        R(2, 2) + R(3, 11) + R(8, 10) + R(7, 10) + Recovered(1) + kNoReturnLine + kAlphaMaintains);
  EXPECT_EQ(x.Lines(), (std::vector<std::string>{"fumble!", "Off4(ALP) has it", "now he fumbled it!",
                                                 "recovered by Def53(BET)", "it squirted out!", "Off1 has it",
                                                 "Alpha maintains possession"}));
  EXPECT_EQ(x.g.FumbleChangedHands, "Y");
  // The defence had the ball and lost it again, so the turnover is charged to side 2 and none to
  // the offence, which ends up keeping possession.
  EXPECT_EQ(x.g.Turnovers[2], 1);
  EXPECT_EQ(x.g.Turnovers[1], 0);
  // Def53 is credited with a recovery and also charged with a fumble, as he picked the ball up and
  // then lost it.
  EXPECT_EQ(x.f->ThisGame(2, 53).Fumbles, 1);
  EXPECT_EQ(x.f->ThisGame(2, 53).FumblesRecovered, 1);
  EXPECT_EQ(x.f->ThisGame(1, 4).Fumbles, 1);
  EXPECT_EQ(x.f->dice.Remaining(), 0u);
}

TEST(ResolveFumble, KeptPossessionIsSaidUnlessFourthDownFallsShort) {
  struct Case {
    int down, gained, toGo;
    bool said;
  };
  for (const Case c : {Case{3, 2, 10, true}, Case{4, 3, 3, false}, Case{4, 4, 3, true}}) {
    FumbleFixture x;
    x.g.Down = c.down;
    x.g.YardsGained = c.gained;
    x.g.YardsToGo = c.toGo;
    // When the line is not said its draw is not made either, so the script must leave it out or
    // the check for leftover draws would fail.
    x.Run(R(100, 100) + kNoFiveDraws + R(1, 11) + R(3, 5) + kTaken + NoReturnOffense() + Narration(1) +
          (c.said ? kAlphaMaintains : Script{}));
    EXPECT_EQ(x.Lines().back() == "Alpha maintains possession", c.said) << c.down << " " << c.gained;
    EXPECT_EQ(x.f->dice.Remaining(), 0u) << c.down << " " << c.gained;
  }
}

}  // namespace
}  // namespace huddle
