#include "engine/play_defender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "presnap_fixture.h"
#include "sample_comparison.h"

namespace huddle {
namespace {

using test::PresnapFixture;
constexpr int kOffense = PresnapFixture::kOffense;
constexpr int kDefense = PresnapFixture::kDefense;

// A 4-3 defence (players 1..11 of side 2: DE DE DT DT OLB ILB OLB CB CB S S) against a standard
// offence; every defender an average starter without a tackling record.
struct DefenderFixture : PresnapFixture {
  RandomDice random{20240611};

  DefenderFixture() {
    StandardOffense();
    StandardDefense();
    Field();
    for (int p = 1; p <= 11; ++p) DefenseRatings(p).TotalDefense = 5;
    for (int side : {1, 2}) slots->SlotTeams[side].SeasonYear = 2006;
    game->PlayKind = 1;
    game->PlayCall = "OFFTACKLE";
    game->RunDirection = "L";
    game->BallCarrier = 1;
    game->YardsGained = 3;
    game->QuickPlayMode = "Y";
  }

  int32_t Pick() { return PickPlayDefender(*game, *slots, *tables, random); }

  // Players 20..30 of a side who play only defence and special teams: the kick coverage.
  void CoverageUnit(int side) {
    for (int p = 20; p <= 30; ++p) {
      PlayerRecord& r = slots->SlotPlayers[side][p];
      r.Team = static_cast<uint8_t>(side == kOffense ? 9 : 10);
      r.DefensePosition = FixedText("LB", 5);
      r.OffensePosition = FixedText("", 5);
      r.SpecialPosition = FixedText("", 5);
      slots->SlotLastNames[side][p] = "Cov" + std::to_string(side) + "-" + std::to_string(p);
    }
  }
};

// A pick with kept figures and one worked out anew end the same: the same defenders and position,
// and the same next draw.
void ExpectSamePick(DefenderFixture& kept, DefenderFixture& anew, const std::string& where) {
  const Game& a = *kept.game;
  const Game& b = *anew.game;
  ASSERT_EQ(a.PlayDefender, b.PlayDefender) << where;
  ASSERT_EQ(a.PursuitDefender, b.PursuitDefender) << where;
  ASSERT_EQ(a.AssistTackler, b.AssistTackler) << where;
  ASSERT_EQ(a.Pursuer, b.Pursuer) << where;
  ASSERT_EQ(a.CurrentDefensePosition, b.CurrentDefensePosition) << where;
  ASSERT_EQ(kept.random.Uniform(), anew.random.Uniform()) << where;
}

constexpr int kPicks = 1500;

// Share of the picks that fell to the defensive line (players 1..4).
double LinemenShare(DefenderFixture& f) {
  int linemen = 0;
  for (int n = 0; n < kPicks; ++n) linemen += f.Pick() <= 4 ? 1 : 0;
  return static_cast<double>(linemen) / kPicks;
}

TEST(PickPlayDefender, TheYardsDecideWhereTheTackleIsMade) {
  struct Case {
    const char* name;
    int yards;
    double atLeast, atMost;
  };
  const Case cases[] = {
      {"a run for a loss is stopped by the line", -2, 0.5, 1.0},
      {"a short gain", 3, 0.05, 0.9},
      {"a long run is never finished by a lineman", 15, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    DefenderFixture f;
    f.game->YardsGained = c.yards;
    const double share = LinemenShare(f);
    EXPECT_GE(share, c.atLeast) << c.name;
    EXPECT_LE(share, c.atMost) << c.name;
  }
}

TEST(PickPlayDefender, ABlitzerAlmostNeverMakesTheTackle) {
  struct Case {
    const char* name;
    int kind;
    std::string result;
    int yards;
  };
  for (const Case& c : {Case{"a run of 2 or more yards", 1, "", 4}, Case{"a completed pass", 2, "C", 1}}) {
    DefenderFixture f;
    f.game->PlayKind = c.kind;
    f.game->PassResult = c.result;
    f.game->YardsGained = c.yards;
    f.game->BlitzFlag[6] = 1;
    f.game->BlitzFlag[7] = 1;
    int blitzers = 0;
    for (int n = 0; n < kPicks; ++n) {
      const int32_t p = f.Pick();
      blitzers += p == 6 || p == 7 ? 1 : 0;
    }
    EXPECT_EQ(blitzers, 0) << c.name;
  }
}

// The defenders are the players of the defending side's formation on the field (formation 1 for
// a number outside the table), whichever role or rule names a slot.
TEST(PickPlayDefender, TheDefendersAreTheFormationOnTheField) {
  struct Case {
    const char* name;
    int32_t formation;
    int32_t first;  // the formation's players are first..first + 10
  };
  for (const Case& c : {Case{"the nickel on the field", 5, 31}, Case{"a number outside the table", 99, 1}}) {
    SCOPED_TRACE(c.name);
    DefenderFixture f;
    const char* positions[] = {"", "DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (int s = 1; s <= 11; ++s) f.Defense(5, s, 30 + s, positions[s]).TotalDefense = 5;
    f.Field();
    f.game->DefenseFormation = c.formation;
    f.game->QuickPlayMode = "N";
    for (const int kind : {1, 2}) {
      f.game->PlayKind = kind;
      f.game->PassResult = kind == 2 ? "C" : "";
      f.game->CoverageDefender[1] = c.first + 9;
      for (int n = 0; n < 300; ++n) {
        for (const int32_t p : {f.Pick(), f.game->PursuitDefender, f.game->AssistTackler, f.game->Pursuer}) {
          if (p != 0) {
            ASSERT_GE(p, c.first) << "play kind " << kind;
            ASSERT_LE(p, c.first + 10) << "play kind " << kind;
          }
        }
      }
    }
  }
}

TEST(PickPlayDefender, TheForcedFumbleGoesToTheLowestSlotWithARecord) {
  DefenderFixture f;
  f.game->FumbleOutcome = "Y";
  f.game->YardsGained = 0;
  f.DefenseLine(kRealStats, 9).ForcedFumbles = 11;
  f.DefenseLine(kRealStats, 3).ForcedFumbles = 11;
  EXPECT_EQ(f.Pick(), 3);
  EXPECT_EQ(f.game->PlayDefender, 3);
  EXPECT_EQ(f.game->TacklerName, "Def3");
  EXPECT_EQ(f.DefenseLine(kGameStats, 3).Games, 1);
}

TEST(PickPlayDefender, PursuitAndAssistAreDrawnOutsideQuickPlayOnly) {
  struct Case {
    const char* name;
    int kind;
    std::string quick;
  };
  const Case cases[] = {{"quick play", 1, "Y"}, {"a run", 1, "N"}, {"a kickoff", 5, "N"}};
  for (const Case& c : cases) {
    DefenderFixture f;
    f.CoverageUnit(kDefense);
    f.game->PlayKind = c.kind;
    f.game->QuickPlayMode = c.quick;
    for (int n = 0; n < 50; ++n) {
      const int32_t defender = f.Pick();
      ASSERT_NE(defender, 0) << c.name;
      if (c.quick == "Y") {
        EXPECT_EQ(f.game->PursuitDefender, 0) << c.name;
        EXPECT_EQ(f.game->AssistTackler, 0) << c.name;
      } else if (c.kind >= 3) {
        EXPECT_EQ(f.game->PursuitDefender, 999) << c.name;
        EXPECT_EQ(f.game->AssistTackler, 999) << c.name;
      } else {
        EXPECT_NE(f.game->PursuitDefender, 0) << c.name;
        EXPECT_NE(f.game->PursuitDefender, defender) << c.name;
        EXPECT_NE(f.game->AssistTackler, 0) << c.name;
        EXPECT_NE(f.game->AssistTackler, defender) << c.name;
      }
      EXPECT_NE(f.game->Pursuer, 0) << c.name;
    }
  }
}

TEST(PickPlayDefender, KickCoverageComesFromTheCoveringTeam) {
  struct Case {
    const char* name;
    int kind;
    int covering;
  };
  for (const Case& c :
       {Case{"a punt: the kicking team", 3, kOffense}, Case{"a kickoff: the defence", 5, kDefense}}) {
    DefenderFixture f;
    f.CoverageUnit(kOffense);
    f.CoverageUnit(kDefense);
    // A kicker and a quarterback never cover.
    f.slots->SlotPlayers[c.covering][20].SpecialPosition = FixedText("K", 5);
    f.slots->SlotPlayers[c.covering][21].OffensePosition = FixedText("QB", 5);
    f.game->PlayKind = c.kind;
    f.game->QuickPlayMode = "N";
    std::map<int, int> picks;
    for (int n = 0; n < 200; ++n) {
      const int32_t p = f.Pick();
      ASSERT_NE(p, 0) << c.name;
      ASSERT_NE(p, 20) << c.name;
      ASSERT_NE(p, 21) << c.name;
      EXPECT_EQ(f.game->TacklerName, f.slots->SlotLastNames[c.covering][p]) << c.name;
      EXPECT_EQ(f.slots->SlotStats[kGameStats][c.covering][p].Games, 1) << c.name;
      ++picks[p];
    }
    // The coverage unit makes most of the stops.
    int unit = 0;
    for (const auto& [p, count] : picks) unit += p >= 22 && p <= 30 ? count : 0;
    EXPECT_GE(unit, 100) << c.name;
  }
}

// A punt's coverage man is left out by any one of his marks: an empty index, an injury, an
// inactive or sidelined mark, or his index on the receiving side held by a free agent. With none
// he covers.
TEST(PickPlayDefender, KickCoverageLeavesOutAPlayerAnyMarkRulesOut) {
  struct Case {
    const char* name;
    void (*mark)(DefenderFixture&);
    bool covers;
  };
  const Case cases[] = {
      {"no mark", [](DefenderFixture&) {}, true},
      {"an empty index", [](DefenderFixture& f) { f.slots->SlotPlayers[kOffense][20].Team = 0; }, false},
      {"injured", [](DefenderFixture& f) { f.slots->SlotPlayers[kOffense][20].Injury = 1; }, false},
      {"inactive", [](DefenderFixture& f) { f.slots->SlotPlayers[kOffense][20].Inactive = 99; }, false},
      {"sidelined", [](DefenderFixture& f) { f.slots->lineups.Sidelined[kOffense][20] = 1; }, false},
      {"a free agent at his index on the receiving side",
       [](DefenderFixture& f) { f.slots->SlotPlayers[kDefense][20].Team = 255; }, false},
  };
  for (const Case& c : cases) {
    DefenderFixture f;
    f.CoverageUnit(kOffense);
    f.CoverageUnit(kDefense);
    f.game->PlayKind = 3;
    c.mark(f);
    int picked = 0;
    for (int n = 0; n < 300; ++n) picked += f.Pick() == 20 ? 1 : 0;
    if (c.covers) {
      EXPECT_GT(picked, 0) << c.name;
    } else {
      EXPECT_EQ(picked, 0) << c.name;
    }
  }
}

// A kick reads a coverage man's offensive and special codes as trimmed codes, whatever blanks
// pad them: a kicker, punter or quarterback never covers and a player with an offensive position
// hardly ever, however the code is written, and a code of blanks only (the commonest) is no code
// at all.
TEST(PickPlayDefender, KickCoverageReadsCodesWhateverTheirBlanks) {
  struct Case {
    const char* offense;
    const char* special;
    bool covers;
  };
  const Case cases[] = {
      {"     ", "     ", true}, {"", "", true},         {"  ", "   ", true},      {"     ", "K    ", false},
      {"     ", "    K", false}, {"     ", " K-P ", false}, {"     ", "P", false},   {"QB   ", "     ", false},
      {"   QB", "     ", false}, {" QB", "", false},       {"RB   ", "     ", false}, {"    R", "    S", false},
  };
  for (const Case& c : cases) {
    DefenderFixture f;
    f.CoverageUnit(kOffense);
    f.CoverageUnit(kDefense);
    f.game->PlayKind = 5;
    PlayerRecord& r = f.slots->SlotPlayers[kDefense][20];
    r.OffensePosition = c.offense;
    r.SpecialPosition = c.special;
    int picked = 0;
    for (int n = 0; n < 300; ++n) picked += f.Pick() == 20 ? 1 : 0;
    if (c.covers) {
      EXPECT_GT(picked, 0) << "'" << c.offense << "' '" << c.special << "'";
    } else {
      EXPECT_EQ(picked, 0) << "'" << c.offense << "' '" << c.special << "'";
    }
  }
}

// The formation table's slot codes say which slots are the front (moved behind the line on a
// pass), the inside front (the run factors) and the linebackers' (the tackler tries, the pursuer):
// a code picks exactly as the same code written with blanks, over plays where each of those
// counts; codes of other groups pick otherwise.
TEST(PickPlayDefender, SlotCodesGroupTheSameWhateverTheirBlanks) {
  // Picks of the tackler and the pursuer over a run left, a run right for a loss and a completed
  // pass, with slots 1..7 of formation 1 all written `code`; the same seed every time.
  const auto picks = [](const char* code) {
    std::vector<int32_t> seen;
    for (const int play : {0, 1, 2}) {
      DefenderFixture f;
      for (int s = 1; s <= 7; ++s) f.tables->DefenseSlotPositions[static_cast<size_t>(s)][1] = code;
      for (int p = 1; p <= 11; ++p) {
        f.DefenseLine(kRealStats, p).Tackles = static_cast<int16_t>(40 + 5 * p);
        f.DefenseLine(kRealStats, p).Games = 14;
      }
      f.game->RunDirection = play == 1 ? "R" : "L";
      f.game->YardsGained = play == 1 ? -1 : 4;
      if (play == 2) {
        f.game->PlayKind = 2;
        f.game->PassResult = "C";
        f.game->PassDepth = 6;
      }
      for (int n = 0; n < 200; ++n) {
        seen.push_back(f.Pick());
        seen.push_back(f.game->Pursuer);
      }
    }
    return seen;
  };
  struct Case {
    const char* code;
    const char* written;  // the same code with blanks
  };
  const Case cases[] = {{"DE", "DE  "}, {"DL", " DL"},   {"DT", "DT "},   {"LB", " LB "},
                        {"OLB", "OLB "}, {"ILB", " ILB"}, {"CB", "CB  "}, {"D", " D  "}};
  std::map<std::string, std::vector<int32_t>> byCode;
  for (const Case& c : cases) {
    const std::vector<int32_t> plain = picks(c.code);
    EXPECT_EQ(plain, picks(c.written)) << "'" << c.code << "' and '" << c.written << "'";
    byCode[c.code] = plain;
  }
  // Every group reads otherwise, and so does the inside front against the outside one.
  for (const auto& [a, b] : {std::pair{"DE", "DT"}, std::pair{"DT", "LB"}, std::pair{"LB", "CB"}}) {
    EXPECT_NE(byCode[a], byCode[b]) << a << " and " << b;
  }
  EXPECT_EQ(byCode["DL"], byCode["DT"]);
  EXPECT_EQ(byCode["LB"], byCode["OLB"]);
  EXPECT_EQ(byCode["OLB"], byCode["ILB"]);
  EXPECT_EQ(byCode["CB"], byCode["D"]);
}

// Worked out in full, a rule makes every draw it names whenever it is reached, also when an
// earlier part of its condition has already failed: a script that misses one of them leaves draws
// over.
TEST(PickPlayDefender, InFullARuleMakesItsDrawsWhenAnEarlierPartFails) {
  struct Case {
    const char* name;
    int kind;
    int32_t expected;
  };
  // A run of 3 yards with no fumble: the stuff draw after "a loss", the blitz draw after "a
  // completed pass" and the forced-fumble yardage draw are made although each condition fails
  // first. A kickoff: the draw of the covering back taken at once is made for a lineman too.
  for (const Case& c : {Case{"run of 3 yards", 1, 9}, Case{"kickoff covered by a lineman", 5, 22}}) {
    DefenderFixture f;
    ScriptedDice dice;
    f.game->PlayKind = c.kind;
    f.game->FumbleOutcome = "N";
    if (c.kind == 1) {
      dice.PushRoll(9, 11);                        // slot 9, a corner
      for (int n = 0; n < 6; ++n) dice.Push(0.0);  // three tackler tries, none taken
      dice.Push(0.0);                              // busy tacklers
      for (int n = 0; n < 2; ++n) dice.Push(0.0);  // weight
      for (int n = 0; n < 3; ++n) dice.Push(0.0);  // the three draws of the weight test
      for (int n = 0; n < 2; ++n) dice.Push(0.0);  // a short run against a back
      for (int n = 0; n < 5; ++n) dice.Push(0.0);  // stuffs, blitz after a gain, blitz on a catch
      for (int n = 0; n < 3; ++n) dice.Push(0.0);  // acceptance
      dice.Push(0.0);                              // the back of the override
      dice.Push(0.5);                              // no override
      dice.Push(0.0);                              // before 1951 only
      dice.Push(0.0);                              // forced fumble yardage
      dice.Push(0.0);                              // pursuer slot 1
      dice.Push(0.5);                              // no deep pursuer
    } else {
      f.CoverageUnit(kDefense);
      f.slots->SlotPlayers[kDefense][22].DefensePosition = FixedText("DE", 5);
      f.slots->SlotTeams[kDefense].SeasonYear = 1960;  // no starter rejections
      dice.PushRoll(22, 75);
      dice.Push(0.5);  // taken at once: a lineman is not, but the draw is made
      dice.Push(0.0);
      dice.Push(0.0);
      dice.Push(0.0);  // pursuer
    }
    EXPECT_EQ(PickPlayDefender(*f.game, *f.slots, *f.tables, dice, ProposalDraws::kInFull), c.expected)
        << c.name;
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// A defender who has made as many tackles this game as the quarter allows (3 a quarter, the
// quarter held to 1..4) is turned down half the time. Two like corners are the only ones who can
// make the play: the busy one makes it one time in three, else one in two.
TEST(PickPlayDefender, ABusyTacklerIsTurnedDownHalfTheTime) {
  struct Case {
    int quarter;
    int tackles;
    bool busy;
  };
  const Case cases[] = {{1, 2, false}, {1, 3, true}, {2, 5, false}, {2, 6, true}, {4, 11, false},
                        {4, 12, true}, {0, 3, true}, {6, 11, false}, {6, 12, true}};
  for (const Case& c : cases) {
    DefenderFixture f;
    f.game->RunDirection = "";
    f.game->Quarter = c.quarter;
    for (int p = 1; p <= 11; ++p) f.DefensePlayer(p).Inactive = p == 8 || p == 9 ? 0 : 1;
    f.DefenseLine(kGameStats, 8).Tackles = static_cast<uint8_t>(c.tackles);
    int eight = 0;
    int either = 0;
    for (int n = 0; n < 3000; ++n) {
      const int32_t p = f.Pick();
      eight += p == 8 ? 1 : 0;
      either += p == 8 || p == 9 ? 1 : 0;
    }
    const double share = static_cast<double>(eight) / either;
    EXPECT_NEAR(share, c.busy ? 1.0 / 3 : 1.0 / 2, 0.04)
        << "quarter " << c.quarter << ", " << c.tackles << " tackles";
  }
}

// In play a search is not made proposal by proposal: where it ends is drawn at once, with one
// uniform draw, a second one only when every proposal before the last may take nobody, and a third
// for the position left when the override takes a back.
TEST(PickPlayDefender, InPlayASearchIsDrawnAtOnce) {
  struct Case {
    const char* name;
    int kind;
    bool backsOnly;  // every formation player inactive: only the override takes anybody
    int32_t expected;
  };
  const Case cases[] = {
      {"a run where only the corner in slot 9 can be taken", 1, false, 9},
      {"a run where only the override can take a back", 1, true, 10},
      {"a kickoff covered by one player", 5, false, 22},
  };
  for (const Case& c : cases) {
    DefenderFixture f;
    ScriptedDice dice;
    f.game->PlayKind = c.kind;
    f.game->FumbleOutcome = "N";
    if (c.kind == 1) {
      for (int p = 1; p <= 11; ++p) f.DefensePlayer(p).Inactive = p == 9 && !c.backsOnly ? 0 : 1;
      if (c.backsOnly) dice.Push(0.5);  // not every proposal takes nobody
      dice.Push(0.6);                   // the outcome: the corner, or the third of four backs
      if (c.backsOnly) dice.Push(0.5);  // the position the override leaves
      dice.Push(0.0);                   // forced fumble yardage
      dice.Push(0.0);                   // pursuer slot 1
      dice.Push(0.5);                   // no deep pursuer
    } else {
      f.CoverageUnit(kDefense);
      for (int p = 1; p <= 30; ++p) f.slots->SlotPlayers[kDefense][p].Inactive = p == 22 ? 0 : 1;
      dice.Push(0.6);
      dice.Push(0.0);  // pursuer
    }
    EXPECT_EQ(PickPlayDefender(*f.game, *f.slots, *f.tables, dice), c.expected) << c.name;
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// In play a search is drawn at once from its exact chances; in full every proposal is made with
// every draw, as the rules write them, until one is taken. Both leave every outcome with the same
// chance: the tackler, the pursuit defender, the assist tackler and the position the rules looked
// at last, over a table of plays (a per-outcome bound and a chi-square of the two samples).
TEST(PickPlayDefender, LazyAndFullProposalsPickAlike) {
  struct Case {
    const char* name;
    int kind;
    int yards;
    int season;
    void (*setup)(DefenderFixture&);
    const char* quick = "N";  // "Y": the tackler only, where the others' searches are long in full
    int trials = 10000;
  };
  const auto none = [](DefenderFixture&) {};
  const Case cases[] = {
      {"a short run", 1, 3, 2006, none},
      {"a run right for a loss in 1985, scored by ratings", 1, -2, 1985,
       [](DefenderFixture& f) { f.game->RunDirection = "R"; }},
      {"a run of 1 yard in 1948 into blitzers, with a busy tackler and two empty slots", 1, 1, 1948,
       [](DefenderFixture& f) {
         f.game->BlitzFlag[3] = 1;
         f.game->BlitzFlag[6] = 1;
         f.game->Quarter = 1;
         f.DefenseLine(kGameStats, 4).Tackles = 3;
         f.slots->lineups.DefenseLineup[kDefense][1][2] = 0;
         f.slots->lineups.DefenseLineup[kDefense][1][10] = 0;
       }},
      {"a completed pass to a doubled receiver against man cover", 2, 9, 2006,
       [](DefenderFixture& f) {
         f.game->PassResult = "C";
         f.game->CoverageType = "MAN";
         f.game->PassDepth = 7;
         f.game->DoubledReceivers[1] = 3;
       },
       "N", 4000},
      {"a completed out route, deep, to a doubled receiver against man cover", 2, 21, 2006,
       [](DefenderFixture& f) {
         f.game->PassResult = "C";
         f.game->CoverageType = "MAN";
         f.game->PassRoute = "OUT";
         f.game->PassDepth = 22;
         f.game->DoubledReceivers[1] = 3;
       },
       "Y"},
      {"a completed pass against zone cover in 1985", 2, 12, 1985,
       [](DefenderFixture& f) {
         f.game->PassResult = "C";
         f.game->CoverageType = "ZONE";
         f.game->PassDepth = 10;
       },
       "N", 4000},
      {"an incomplete pass with a spy", 2, 0, 2006,
       [](DefenderFixture& f) {
         f.game->PassResult = "I";
         f.game->QbSpy = 6;
       }},
      {"a punt", 3, 8, 2006, none},
      {"a kickoff", 5, 20, 2006, none},
      {"a punt in 1955 with inactive backs on the receiving side and a long snapper", 3, 6, 1955,
       [](DefenderFixture& f) {
         for (int p : {23, 24}) {
           f.slots->SlotPlayers[kOffense][p].DefensePosition = FixedText("CB", 5);
           f.slots->SlotPlayers[kDefense][p].Inactive = 1;
         }
         f.slots->lineups.LongSnapper[kOffense] = 25;
       }},
      {"a punt in 1975 where each test of the covering roster turns somebody away", 3, 6, 1975,
       [](DefenderFixture& f) {
         auto& cover = f.slots->SlotPlayers[kOffense];
         auto& real = f.slots->SlotStats[kRealStats][kOffense];
         cover[21].Injury = 2;
         f.slots->lineups.Sidelined[kOffense][22] = 1;
         real[23].Tackles = 80;  // a regular, taken only at once: his index is inactive on the other side
         f.slots->SlotPlayers[kDefense][23].Inactive = 1;
         real[24].Receptions = 80;  // a regular whose index is active there: never
         f.slots->SlotPlayers[kDefense][26].Team = 255;
         cover[27].OffensePosition = FixedText("TE", 5);
         // Starters of formation 1 cover less, except the long snapper.
         f.slots->lineups.DefenseLineup[kOffense][1][5] = 28;
         f.slots->lineups.OffenseLineup[kOffense][1][3] = 29;
         f.slots->lineups.OffenseLineup[kOffense][1][4] = 25;
         f.slots->lineups.LongSnapper[kOffense] = 25;
       }},
  };
  const char* const kWhat[] = {"tackler", "pursuit defender", "assist tackler", "position"};
  for (const Case& c : cases) {
    // By what is counted (kWhat), then by its value: the counts of each way of drawing.
    std::array<std::map<std::string, int>, 4> counts[2];
    for (int mode = 0; mode < 2; ++mode) {
      DefenderFixture f;
      f.CoverageUnit(kOffense);
      f.CoverageUnit(kDefense);
      f.random.Reseed(77 + static_cast<uint64_t>(mode));
      f.game->QuickPlayMode = c.quick;
      f.game->PlayKind = c.kind;
      f.game->YardsGained = c.yards;
      for (int side : {1, 2}) f.slots->SlotTeams[side].SeasonYear = c.season;
      // Tackling records and ratings that differ, a blitzing linebacker and one inactive corner.
      for (int p = 1; p <= 11; ++p) {
        f.DefenseRatings(p).TotalDefense = p % 4 + 2;
        f.DefenseLine(kRealStats, p).Tackles = (p * 13) % 90;
        f.DefenseLine(kRealStats, p).Stuffs = p % 5;
      }
      f.game->BlitzFlag[5] = 1;
      f.DefensePlayer(9).Inactive = 1;
      if (c.kind == 2) {
        f.game->BallCarrier = 3;
        f.game->CoverageDefender[3] = 8;
      }
      c.setup(f);
      const ProposalDraws draws = mode == 0 ? ProposalDraws::kLazy : ProposalDraws::kInFull;
      for (int n = 0; n < c.trials; ++n) {
        PickPlayDefender(*f.game, *f.slots, *f.tables, f.random, draws);
        ++counts[mode][0][std::to_string(f.game->PlayDefender)];
        ++counts[mode][1][std::to_string(f.game->PursuitDefender)];
        ++counts[mode][2][std::to_string(f.game->AssistTackler)];
        ++counts[mode][3][f.game->CurrentDefensePosition];
      }
    }
    for (size_t what = 0; what < 4; ++what) {
      std::map<std::string, int> values = counts[0][what];
      values.insert(counts[1][what].begin(), counts[1][what].end());
      for (const auto& [value, unused] : values) {
        const double a = static_cast<double>(counts[0][what][value]) / c.trials;
        const double b = static_cast<double>(counts[1][what][value]) / c.trials;
        // Five standard errors of the difference of two shares (at least that of a share of 1%).
        const double se = std::sqrt((std::max(a, 0.01) * (1 - a) + std::max(b, 0.01) * (1 - b)) / c.trials);
        EXPECT_LE(std::abs(a - b), 5 * se)
            << c.name << ": " << kWhat[what] << " " << value << " lazy " << a << " in full " << b;
      }
      const ChiSquare chi = CompareSamples(counts[0][what], counts[1][what]);
      EXPECT_LE(chi.value, chi.limit) << c.name << ": " << kWhat[what];
    }
  }
}

// A session keeps the defenders' figures from pick to pick (PlayDefenderMemo) and works a
// defender's out again when a line they come from changes; it keeps what a search draws from in
// a situation (the formation's groups and players, the kind of search, the play's shape) for the
// next pick in the same one, by team, so that a team met again finds them. Picks with kept
// figures must draw exactly as picks that work every figure out anew: the same defenders from the
// same draws, over a run of plays of every shape between which one such line, the formation on
// the field or the team at a side changes after another.
TEST(PickPlayDefender, KeptFiguresPickAsFiguresWorkedOutAnew) {
  struct Change {
    const char* name;
    void (*apply)(DefenderFixture&, int n);
  };
  const Change changes[] = {
      {"a rating", [](DefenderFixture& f, int n) { f.DefenseRatings(1 + n % 11).TotalDefense = n % 9; }},
      {"a starter's mark",
       [](DefenderFixture& f, int n) {
         uint8_t& mark = f.DefenseRatings(1 + n % 11).DefenseSlots[1];
         mark = mark == 0 ? static_cast<uint8_t>(1 + n % 11) : 0;
       }},
      {"real tackles", [](DefenderFixture& f, int n) { f.DefenseLine(kRealStats, 1 + n % 11).Tackles = (n * 17) % 120; }},
      {"real games", [](DefenderFixture& f, int n) { f.DefenseLine(kRealStats, 1 + n % 11).Games = n % 17; }},
      {"real stuffs", [](DefenderFixture& f, int n) { f.DefenseLine(kRealStats, 1 + n % 11).Stuffs = n % 12; }},
      {"an inactive or team mark",
       [](DefenderFixture& f, int n) {
         // Inactive, or of no team or a free agent, and back: none of them can make a play.
         PlayerRecord& r = f.DefensePlayer(1 + (n * 5) % 11);
         r.Inactive = n % 4 == 0 ? 1 : 0;
         const uint8_t teams[] = {10, 0, 10, 255};
         r.Team = teams[n % 4];
       }},
      {"a position code",
       [](DefenderFixture& f, int n) {
         // Padded codes, codes of other widths and one too long to be kept.
         const char* const codes[] = {"DE   ", "OLB  ", "CB   ", "DT", "DE-LB", "S", "LINEBACKER", "ILB  "};
         f.DefensePlayer(1 + n % 11).DefensePosition = codes[n % 8];
       }},
      {"the season", [](DefenderFixture& f, int n) { f.slots->SlotTeams[kDefense].SeasonYear = n % 2 == 0 ? 1990 : 2001; }},
      {"the players in the slots",
       [](DefenderFixture& f, int n) {
         auto& lineup = f.slots->lineups.DefenseLineup[kDefense][1];
         std::swap(lineup[static_cast<size_t>(1 + n % 11)], lineup[static_cast<size_t>(1 + (n * 7) % 11)]);
       }},
      {"the formation on the field",
       [](DefenderFixture& f, int) { f.game->DefenseFormation = f.game->DefenseFormation == 1 ? 5 : 1; }},
      {"a slot code of the formation's table",
       [](DefenderFixture& f, int n) {
         // Codes of every group, some with blanks.
         const char* const codes[] = {"DE", "LB", "CB", "DT", "S", "OLB", " DL", "ILB "};
         const int formation = f.game->DefenseFormation == 5 ? 5 : 1;
         f.tables->DefenseSlotPositions[static_cast<size_t>(1 + (n * 3) % 11)][formation] = codes[n % 8];
       }},
      {"the teams changing sides",
       [](DefenderFixture& f, int) {
         TeamSlots& t = *f.slots;
         std::swap(t.SlotPlayers[1], t.SlotPlayers[2]);
         std::swap(t.SlotRatings[1], t.SlotRatings[2]);
         std::swap(t.SlotStats[kRealStats][1], t.SlotStats[kRealStats][2]);
         std::swap(t.SlotStats[kGameStats][1], t.SlotStats[kGameStats][2]);
         std::swap(t.SlotTeams[1], t.SlotTeams[2]);
         std::swap(t.lineups.DefenseLineup[1], t.lineups.DefenseLineup[2]);
         std::swap(f.game->GameTeams[1], f.game->GameTeams[2]);
       }},
      {"another team at a side, with the same lines or lines of its own",
       [](DefenderFixture& f, int n) {
         // Locations out of range share one key.
         const int32_t locations[] = {11, 12, 0, 250};
         f.game->GameTeams[static_cast<size_t>(1 + n % 2)] = locations[n % 4];
         if (n % 3 == 0) f.DefenseRatings(1 + n % 11).TotalDefense = static_cast<uint8_t>(n % 7 + 1);
       }},
  };
  // Side 1 defends too, with players of its own: a kept figure belongs to one side.
  auto secondDefence = [](DefenderFixture& f) {
    f.slots->SlotPlayers[1] = f.slots->SlotPlayers[kDefense];
    f.slots->SlotRatings[1] = f.slots->SlotRatings[kDefense];
    f.slots->SlotStats[kRealStats][1] = f.slots->SlotStats[kRealStats][kDefense];
    f.slots->lineups.DefenseLineup[1] = f.slots->lineups.DefenseLineup[kDefense];
    for (int p = 1; p <= 11; ++p) {
      f.slots->SlotRatings[1][p].TotalDefense = static_cast<uint8_t>(p % 3 + 1);
      f.slots->SlotStats[kRealStats][1][p].Tackles = static_cast<uint8_t>(p * 7);
    }
  };
  DefenderFixture kept;
  DefenderFixture anew;
  PlayDefenderMemo memo;
  for (DefenderFixture* f : {&kept, &anew}) {
    // The nickel: the same players in the same slots, some of them under other slot codes.
    f->StandardDefense(5);
    f->Field();
    f->random.Reseed(4242);
    f->game->QuickPlayMode = "N";
    f->game->CoverageDefender[3] = 8;
    for (int p = 1; p <= 11; ++p) {
      f->DefenseRatings(p).TotalDefense = static_cast<uint8_t>(p % 5 + 1);
      f->DefenseLine(kRealStats, p).Tackles = static_cast<uint8_t>((p * 13) % 90);
      f->DefenseLine(kRealStats, p).Stuffs = static_cast<uint8_t>(p % 5);
    }
    secondDefence(*f);
  }
  constexpr int kPlays = 2400;
  for (int n = 0; n < kPlays; ++n) {
    const Change& change = changes[static_cast<size_t>(n) % std::size(changes)];
    for (DefenderFixture* f : {&kept, &anew}) {
      change.apply(*f, n);
      Game& g = *f->game;
      // Every fifth play the other side defends.
      g.DefenseSide = n % 5 == 4 ? 1 : kDefense;
      g.OffenseSide = 3 - g.DefenseSide;
      g.PlayKind = n % 3 == 2 ? 2 : 1;
      g.PassResult = n % 6 == 2 ? "C" : "I";
      g.BallCarrier = g.PlayKind == 2 ? 3 : 1;
      g.RunDirection = n % 4 == 0 ? "R" : n % 4 == 1 ? "" : "L";
      g.YardsGained = n % 23 - 3;
      g.Quarter = 1 + n % 4;
    }
    PickPlayDefender(*kept.game, *kept.slots, *kept.tables, kept.random, ProposalDraws::kLazy, &memo);
    PickPlayDefender(*anew.game, *anew.slots, *anew.tables, anew.random, ProposalDraws::kLazy);
    ASSERT_NO_FATAL_FAILURE(ExpectSamePick(kept, anew, "play " + std::to_string(n) + " after " + change.name));
  }
}

// In a quiet run of the between-play driver (nothing but the game changes the teams) a kept memo
// trusts what it found earlier in the run of what the game never changes: the defenders' ratings,
// codes and real-life lines, and which of a covering roster's indexes its codes, marks and real-life
// lines let cover a kick. What the game does change it reads every pick. Picks in quiet runs must
// draw exactly as picks that work everything out anew, over runs, passes, punts and kickoffs
// between which the game changes something within the run, or a new run begins with a change that
// only something outside the game makes.
TEST(PickPlayDefender, QuietRunPicksAsPicksWorkedOutAnew) {
  struct Change {
    const char* name;
    bool newRun;  // only outside the game: a new run begins with it
    void (*apply)(DefenderFixture&, int side, int n);
  };
  const Change changes[] = {
      {"an injury", false,
       [](DefenderFixture& f, int side, int n) {
         f.slots->SlotPlayers[side][static_cast<size_t>(20 + n % 11)].Injury = n % 3 == 0 ? 2 : 0;
       }},
      {"a sideline seat", false,
       [](DefenderFixture& f, int side, int n) {
         f.slots->lineups.Sidelined[side][static_cast<size_t>(20 + n % 11)] ^= 1;
       }},
      {"the long snapper", false,
       [](DefenderFixture& f, int side, int n) {
         f.slots->lineups.LongSnapper[side] = n % 4 == 0 ? 0 : 20 + n % 11;
       }},
      {"a player in a slot of formation 1", false,
       [](DefenderFixture& f, int side, int n) {
         auto& lineups = f.slots->lineups;
         const auto slot = static_cast<size_t>(1 + (n * 5) % 11);
         const int32_t p = n % 3 == 0 ? 20 + n % 11 : 1 + (n * 5) % 11;
         if (n % 2 == 0) {
           lineups.DefenseLineup[side][1][slot] = p;
         } else {
           lineups.OffenseLineup[side][1][slot] = p;
         }
       }},
      {"this game's tackles", false,
       [](DefenderFixture& f, int side, int n) {
         f.slots->SlotStats[kGameStats][side][static_cast<size_t>(1 + n % 11)].Tackles =
             static_cast<uint8_t>(n % 9);
       }},
      {"a blitz", false,
       [](DefenderFixture& f, int, int n) { f.game->BlitzFlag[static_cast<size_t>(1 + n % 11)] ^= 1; }},
      {"a rating", true,
       [](DefenderFixture& f, int side, int n) {
         f.slots->SlotRatings[side][static_cast<size_t>(1 + n % 11)].TotalDefense =
             static_cast<uint8_t>(n % 9);
       }},
      {"a defender's real tackles", true,
       [](DefenderFixture& f, int side, int n) {
         f.slots->SlotStats[kRealStats][side][static_cast<size_t>(1 + n % 11)].Tackles =
             static_cast<uint8_t>((n * 17) % 120);
       }},
      {"a defender's inactive or team mark", true,
       [](DefenderFixture& f, int side, int n) {
         PlayerRecord& r = f.slots->SlotPlayers[side][static_cast<size_t>(1 + (n * 5) % 11)];
         r.Inactive = n % 3 == 0 ? 1 : 0;
         r.Team = n % 5 == 0 ? 0 : static_cast<uint8_t>(side == kOffense ? 9 : 10);
       }},
      {"a slot code of the formation's table", true,
       [](DefenderFixture& f, int, int n) {
         const char* const codes[] = {"DE", "LB", "CB", "DT", "S", "OLB", " DL", "ILB "};
         f.tables->DefenseSlotPositions[static_cast<size_t>(1 + (n * 3) % 11)][1] = codes[n % 8];
       }},
      {"a defender's code", true,
       [](DefenderFixture& f, int side, int n) {
         const char* const codes[] = {"DE   ", "OLB", "CB   ", "DT", "S    "};
         f.slots->SlotPlayers[side][static_cast<size_t>(1 + n % 11)].DefensePosition = codes[n % 5];
       }},
      {"a coverage man's codes", true,
       [](DefenderFixture& f, int side, int n) {
         // An offensive code, a kicker, a quarterback, a defensive code not taken at once, none.
         PlayerRecord& r = f.slots->SlotPlayers[side][static_cast<size_t>(20 + n % 11)];
         const char* const offense[] = {"WR   ", "", "", "QB", "", ""};
         const char* const special[] = {"", " K   ", "", "", "", ""};
         const char* const defense[] = {"LB   ", "LB", "S", "CB", "DE   ", "LB"};
         r.OffensePosition = offense[n % 6];
         r.SpecialPosition = special[n % 6];
         r.DefensePosition = defense[n % 6];
       }},
      {"an inactive mark", true,
       [](DefenderFixture& f, int side, int n) {
         // On the covering side it rules him out; on the other side it lets his index be taken at once.
         uint8_t& inactive = f.slots->SlotPlayers[side][static_cast<size_t>(20 + (n * 3) % 11)].Inactive;
         inactive = inactive == 0 ? 1 : 0;
       }},
      {"a coverage man's real-life line", true,
       [](DefenderFixture& f, int side, int n) {
         // A regular on defence or on offence, or none.
         StatLine& real = f.slots->SlotStats[kRealStats][side][static_cast<size_t>(20 + n % 11)];
         real.Tackles = n % 3 == 0 ? 80 : 10;
         real.RushAttempts = n % 3 == 1 ? 90 : 0;
       }},
      {"a team mark", true,
       [](DefenderFixture& f, int side, int n) {
         // An empty index, or a free agent (who rules out the other side's player of his index).
         const uint8_t marks[] = {0, 255, static_cast<uint8_t>(side == kOffense ? 9 : 10)};
         f.slots->SlotPlayers[side][static_cast<size_t>(20 + (n * 7) % 11)].Team = marks[n % 3];
       }},
      {"the season", true,
       [](DefenderFixture& f, int side, int n) {
         const int32_t seasons[] = {1935, 1955, 1975, 2006};
         f.slots->SlotTeams[side].SeasonYear = seasons[(n + side) % 4];
       }},
      {"another team at a side", true,
       [](DefenderFixture& f, int side, int n) {
         // Now and then one location at both sides: the figures of one side's lines are not the other's.
         const int32_t locations[] = {9, 10, 11};
         f.game->GameTeams[static_cast<size_t>(side)] = locations[n % 3];
       }},
  };
  DefenderFixture kept;
  DefenderFixture anew;
  PlayDefenderMemo memo;
  for (DefenderFixture* f : {&kept, &anew}) {
    f->random.Reseed(777);
    f->game->QuickPlayMode = "N";
    f->game->CoverageDefender[3] = 8;
    f->CoverageUnit(kOffense);
    f->CoverageUnit(kDefense);
    // Side 1 defends too, with the same players under other lines.
    f->slots->SlotPlayers[kOffense] = f->slots->SlotPlayers[kDefense];
    f->slots->SlotRatings[kOffense] = f->slots->SlotRatings[kDefense];
    f->slots->lineups.DefenseLineup[kOffense] = f->slots->lineups.DefenseLineup[kDefense];
    for (int p = 1; p <= 11; ++p) {
      f->slots->SlotRatings[kOffense][p].TotalDefense = static_cast<uint8_t>(p % 3 + 1);
      f->slots->SlotStats[kRealStats][kOffense][p].Tackles = static_cast<uint8_t>(p * 7);
      f->DefenseLine(kRealStats, p).Tackles = static_cast<uint8_t>((p * 13) % 90);
    }
    for (int p = 20; p <= 30; ++p) f->slots->SlotPlayers[kOffense][p].Team = 9;
    // Coverage men with an offensive code, whom the starters' tests turn away unless one is the
    // long snapper, as he is at first.
    for (int side : {kOffense, kDefense}) {
      for (int p : {23, 27, 28}) f->slots->SlotPlayers[side][p].OffensePosition = FixedText("TE", 5);
      f->slots->lineups.LongSnapper[side] = 27;
    }
  }
  uint64_t run = 1;
  constexpr int kPlays = 2800;
  for (int n = 0; n < kPlays; ++n) {
    const Change& change = changes[static_cast<size_t>(n) % std::size(changes)];
    if (change.newRun) ++run;
    for (DefenderFixture* f : {&kept, &anew}) {
      change.apply(*f, 1 + n % 2, n);
      Game& g = *f->game;
      g.DefenseSide = n % 7 < 4 ? kDefense : kOffense;
      g.OffenseSide = 3 - g.DefenseSide;
      // A run, a pass, a punt and a kickoff in turn, each now and then in a row.
      const int32_t kinds[] = {1, 2, 3, 5};
      g.PlayKind = kinds[(n / 3 + n) % 4];
      g.PassResult = n % 6 == 1 ? "C" : "I";
      g.BallCarrier = g.PlayKind == 2 ? 3 : 1;
      g.RunDirection = n % 4 == 0 ? "R" : "L";
      g.YardsGained = n % 23 - 3;
      g.Quarter = 1 + n % 4;
    }
    PickPlayDefender(*kept.game, *kept.slots, *kept.tables, kept.random, ProposalDraws::kLazy, &memo, run);
    PickPlayDefender(*anew.game, *anew.slots, *anew.tables, anew.random, ProposalDraws::kLazy);
    ASSERT_NO_FATAL_FAILURE(ExpectSamePick(kept, anew, "play " + std::to_string(n) + " after " + change.name));
  }
}

// The defender of the play as the uniform of his outcome draw runs over a grid of `grid` values
// short of the top of the range, where the override takes a back (and draws the position it
// leaves), every other draw fixed: the share of the grid each defender takes, as
// "defender:share" in the defenders' order. One memo serves the whole grid.
std::string OutcomeGridShares(DefenderFixture& f, int grid, const std::string& name) {
  PlayDefenderMemo memo;
  std::map<int32_t, int> shares;
  for (int i = 0; i < grid; ++i) {
    ScriptedDice dice;
    dice.Push((i + 0.5) / grid * 0.998);  // the outcome, short of the override's backs
    dice.PushRoll(1, 5);                  // the forced fumble's yardage
    dice.PushRoll(1, 7);                  // the pursuer's slot
    dice.PushRoll(50, 100);               // no back as the pursuer
    ++shares[PickPlayDefender(*f.game, *f.slots, *f.tables, dice, ProposalDraws::kLazy, &memo)];
    if (dice.Remaining() != 0) {
      ADD_FAILURE() << name << ", grid value " << i << ": draws left over";
      break;
    }
  }
  std::string split;
  for (const auto& [player, share] : shares) {
    split += (split.empty() ? "" : " ") + std::to_string(player) + ":" + std::to_string(share);
  }
  return split;
}

// The defender of the play as the uniform of his outcome draw runs over a grid of values, every
// other draw fixed: the share of the grid each defender takes, over a table of plays without
// cover-man rules, with busy tacklers, a blitzer, the spy and defenders of two weights. A pick
// keeps what it draws from between picks (the formation's slot groups, a search's spread and
// its players' figures), so all but the first pick of a case draw from kept figures: a kept
// figure off by a little moves a boundary and a share with it.
TEST(PickPlayDefender, TheOutcomeDrawSplitsIntoTheseShares) {
  struct Case {
    const char* name;
    int kind;               // 1 a run, 2 a pass
    const char* direction;  // of a run
    int yards;
    int season;
    bool busy;              // the even-numbered defenders have made their tackles for the quarter
    const char* expected;   // defender:share of the grid
  };
  const Case cases[] = {
      {"a run left that gained", 1, "L", 4, 2006, false,
       "1:28 2:656 3:121 4:13 5:2 7:983 8:16 9:61 10:48 11:72"},
      {"a run right that lost, with busy tacklers", 1, "R", -2, 2006, true,
       "1:135 3:1452 5:6 6:345 8:3 10:16 11:43"},
      {"a run up the middle", 1, "", 0, 2006, true,
       "1:200 2:291 3:459 4:15 5:6 6:74 7:658 8:9 9:123 10:39 11:126"},
      {"a long run before the tackling records", 1, "L", 23, 1990, true,
       "5:2 7:1134 8:174 9:374 10:5 11:311"},
      {"an incomplete pass", 2, "", 0, 2006, true,
       "1:105 2:183 3:37 4:1 5:8 6:89 8:55 9:743 10:188 11:591"},
  };
  constexpr int kGrid = 2000;
  for (const Case& c : cases) {
    DefenderFixture f;
    f.StandardDefense(5);
    f.Field();
    for (int side : {1, 2}) f.slots->SlotTeams[side].SeasonYear = c.season;
    for (int p = 1; p <= 11; ++p) {
      // Some without a tackling record, two of them rated 0: they have a second weight.
      f.DefenseRatings(p).TotalDefense = static_cast<uint8_t>(p % 5);
      f.DefenseLine(kRealStats, p).Tackles = static_cast<uint8_t>(p % 3 == 0 || p == 5 ? 0 : (p * 29) % 110);
      f.DefenseLine(kRealStats, p).Stuffs = static_cast<uint8_t>(p % 7 * 3);
      f.DefenseLine(kRealStats, p).Games = static_cast<uint8_t>(10 + p % 7);
      if (p % 4 == 0) f.DefenseRatings(p).DefenseSlots[1] = 0;
      f.DefenseLine(kGameStats, p).Tackles = static_cast<uint8_t>(c.busy && p % 2 == 0 ? 3 : 0);
    }
    Game& g = *f.game;
    g.PlayKind = c.kind;
    g.RunDirection = c.direction;
    g.PassResult = "I";
    g.YardsGained = c.yards;
    g.BallCarrier = c.kind == 2 ? 3 : 1;
    g.FumbleOutcome = "N";
    g.Quarter = 1;
    g.BlitzFlag[6] = 1;
    g.QbSpy = 7;
    EXPECT_EQ(OutcomeGridShares(f, kGrid, c.name), c.expected) << c.name;
  }
}

// A tackler try takes its slot's player when his tackles a game beat a draw whose size goes by the
// slot's group (front 6, linebackers 13, anyone else 15), halved for a reserve and rounded half to
// even. The share of a grid of the outcome draw each defender takes on a gain, where the tries
// come in, every defender making five tackles a game and one of them a reserve: a draw of the
// wrong size moves the reserve's share.
TEST(PickPlayDefender, AReservesTacklerTryIsDrawnFromHalfTheSize) {
  struct Case {
    const char* name;
    int reserve;           // his slot; 0 for none
    const char* expected;  // defender:share of the grid
  };
  const Case cases[] = {
      {"every defender a starter", 0, "1:173 2:174 3:173 4:174 5:80 6:80 7:80 8:17 9:16 10:17 11:16"},
      {"a reserve on the inside front", 3, "1:110 2:110 3:479 4:110 5:50 6:50 7:50 8:11 9:10 10:11 11:9"},
      {"a reserve linebacker", 6, "1:127 2:127 3:126 4:127 5:58 6:331 7:57 8:12 9:12 10:12 11:11"},
      {"a reserve corner", 9, "1:163 2:164 3:163 4:164 5:74 6:75 7:74 8:16 9:77 10:15 11:15"},
  };
  constexpr int kGrid = 1000;
  for (const Case& c : cases) {
    DefenderFixture f;
    for (int p = 1; p <= 11; ++p) {
      f.DefenseLine(kRealStats, p).Tackles = 10;
      f.DefenseLine(kRealStats, p).Games = 1;
      if (p == c.reserve) f.DefenseRatings(p).DefenseSlots[1] = 0;
    }
    Game& g = *f.game;
    g.RunDirection = "";
    g.YardsGained = 2;
    g.FumbleOutcome = "N";
    EXPECT_EQ(OutcomeGridShares(f, kGrid, c.name), c.expected) << c.name;
  }
}

// When the override takes a back, the position it leaves is that of the proposal's candidate as
// the weight test left him, drawn by his chance of being proposed and left (or nobody's). The
// share of a grid of that draw each position takes, the outcome draw fixed on the override, over
// a table of plays: busy tacklers, the cover man of a completed pass, and the assist tackler's
// search, where the defender of the play, never taken again, can still be the one left. Each
// defender plays under a code of his own, so the position names him.
TEST(PickPlayDefender, ThePositionTheOverrideLeavesSplitsIntoTheseShares) {
  struct Case {
    const char* name;
    int kind;
    const char* result;
    bool busy;              // the odd-numbered defenders have made their tackles for the quarter
    bool assist;            // the override ends the assist tackler's search, not the tackler's
    const char* expected;   // position:share of the grid
  };
  const Case cases[] = {
      {"a run left that gained, with busy tacklers", 1, "", true, false,
       ":402 CB:85 DB:15 DE:29 DE-LB:165 DL:111 DT:16 FS:32 ILB:31 LB:40 OLB:22 S:52"},
      {"a completed pass against man cover", 2, "C", false, false,
       ":248 CB:742 DB:1 DE-LB:2 DL:2 FS:1 LB:2 OLB:1 S:1"},
      {"the assist tackler of an incomplete pass", 2, "I", true, true,
       ":332 CB:88 DB:88 DE:6 DE-LB:34 DL:6 DT:6 FS:88 ILB:88 LB:88 OLB:88 S:88"},
  };
  const char* const codes[] = {"", "DE", "DL", "DT", "DE-LB", "OLB", "ILB", "LB", "CB", "DB", "S", "FS"};
  constexpr int kGrid = 1000;
  for (const Case& c : cases) {
    DefenderFixture f;
    for (int p = 1; p <= 11; ++p) {
      f.DefensePlayer(p).DefensePosition = FixedText(codes[p], 5);
      f.DefenseRatings(p).TotalDefense = static_cast<uint8_t>(p % 5);
      f.DefenseLine(kRealStats, p).Tackles = static_cast<uint8_t>(p % 3 == 0 ? 0 : (p * 23) % 100);
      f.DefenseLine(kRealStats, p).Games = static_cast<uint8_t>(12 + p % 5);
      f.DefenseLine(kGameStats, p).Tackles = static_cast<uint8_t>(c.busy && p % 2 == 1 ? 3 : 0);
    }
    Game& g = *f.game;
    g.PlayKind = c.kind;
    g.PassResult = c.result;
    g.BallCarrier = c.kind == 2 ? 3 : 1;
    g.CoverageType = "MAN";
    g.PassDepth = 8;
    g.CoverageDefender[3] = 8;
    g.YardsGained = 5;
    g.FumbleOutcome = "N";
    g.Quarter = 1;
    g.QuickPlayMode = c.assist ? "N" : "Y";
    PlayDefenderMemo memo;
    std::map<std::string, int> shares;
    for (int i = 0; i < kGrid; ++i) {
      ScriptedDice dice;
      const double override = 1 - 1e-9;  // the top of the outcome range: a back by the override
      const double position = (i + 0.5) / kGrid;
      dice.Push(c.assist ? 0.5 : override);
      if (!c.assist) dice.Push(position);
      dice.PushRoll(1, 5);     // the forced fumble's yardage
      dice.PushRoll(1, 7);  // the pursuer's slot
      if (g.PassResult == "C") {
        dice.PushRoll(10, 10);    // a front pursuer kept after a catch
        dice.PushRoll(100, 100);  // the blitz test after a catch
      }
      dice.PushRoll(50, 100);  // no back as the pursuer
      if (c.assist) {
        dice.Push(0.5);  // the pursuit defender
        dice.Push(override);
        dice.Push(position);
      }
      PickPlayDefender(g, *f.slots, *f.tables, dice, ProposalDraws::kLazy, &memo);
      ASSERT_EQ(dice.Remaining(), 0U) << c.name << ", grid value " << i;
      ++shares[g.CurrentDefensePosition];
    }
    std::string split;
    for (const auto& [code, share] : shares) split += (split.empty() ? "" : " ") + code + ":" + std::to_string(share);
    EXPECT_EQ(split, c.expected) << c.name;
  }
}

// Where every formation player is inactive only the override takes anybody: each of the four
// backs with the same chance, also in 1948, when the override comes more often.
TEST(PickPlayDefender, WhenOnlyTheOverrideCanTakeAnybodyEachBackIsAsLikely) {
  constexpr int kTrials = 4000;
  for (int season : {2006, 1948}) {
    DefenderFixture f;
    for (int side : {1, 2}) f.slots->SlotTeams[side].SeasonYear = season;
    for (int p = 1; p <= 11; ++p) f.DefensePlayer(p).Inactive = 1;
    std::map<int, int> backs;
    for (int n = 0; n < kTrials; ++n) ++backs[f.Pick()];
    double chi = 0;
    for (int back = 8; back <= 11; ++back) {
      const double expected = kTrials / 4.0;
      chi += (backs[back] - expected) * (backs[back] - expected) / expected;
    }
    EXPECT_EQ(backs.size(), 4U) << season;
    EXPECT_LE(chi, 21.1) << season;  // chi-square of 3 degrees of freedom at 1 in 10,000
  }
}

// A search where nobody can be taken ends as its last proposal leaves it: with nobody, and with
// the position of nobody as the one the rules looked at last.
TEST(PickPlayDefender, ASearchWhereNobodyCanBeTakenEndsWithNobody) {
  struct Case {
    const char* name;
    int firstEmpty;  // slots from here on are empty
  };
  const Case cases[] = {
      {"an empty defence", 1},
      {"a formation of inactive players without backs", 8},
  };
  for (const Case& c : cases) {
    DefenderFixture f;
    for (int p = 1; p <= 11; ++p) f.DefensePlayer(p).Inactive = 1;
    for (int slot = c.firstEmpty; slot <= 11; ++slot) f.slots->lineups.DefenseLineup[kDefense][1][slot] = 0;
    f.game->CurrentDefensePosition = "OLB";
    EXPECT_EQ(f.Pick(), 0) << c.name;
    EXPECT_EQ(f.game->TacklerName, "") << c.name;
    EXPECT_EQ(f.game->CurrentDefensePosition, "") << c.name;
  }
}

}  // namespace
}  // namespace huddle
