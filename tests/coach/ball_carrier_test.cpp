#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string_view>

#include "coach/offense_coach.h"
#include "coach_call_fixture.h"

namespace huddle {
namespace {

using test::CallGame;

// Formation 1 with its slots 3 and 4 held by two receivers of the same season and the same
// targets: a test then changes what sets the second apart.
void TwoAlikeReceivers(CallGame& t) {
  t.g.OffenseFormation = 1;
  for (int p = 3; p <= 4; ++p) {
    t.slots.SlotRatings[1][p].ReceiveTargetGame = 5;
    t.Real(1, p).Receptions = 40;
    t.Real(1, p).Games = 16;
    t.Real(1, p).ReceivingYards = 600;
    t.Real(1, p).ReceivingLong = 50;
  }
}

// The carrier choice and the play mix test what each skill slot wants as a kind: exact codes
// only, by the game's own formation (none outside the formations).
TEST(BallCarrier, SkillSlotsAreTheKindsOfTheGamesFormation) {
  using K = SkillSlot;
  const struct {
    std::string_view code;
    SkillSlot kind;
  } codes[] = {{"RB", K::kRunningBack}, {"WR", K::kWideReceiver}, {"TE", K::kTightEnd}, {"QB", K::kQuarterback},
               {"TE-WR", K::kOther},    {"R", K::kOther},          {"", K::kOther},       {"T", K::kOther}};
  for (const auto& c : codes) EXPECT_EQ(SkillSlotOf(c.code), c.kind) << c.code;

  const struct {
    int formation;
    std::array<SkillSlot, 6> kinds;  // slots 1..6
  } formations[] = {
      {1, {K::kRunningBack, K::kRunningBack, K::kWideReceiver, K::kWideReceiver, K::kTightEnd, K::kQuarterback}},
      {7, {K::kWideReceiver, K::kWideReceiver, K::kWideReceiver, K::kWideReceiver, K::kWideReceiver, K::kQuarterback}},
      {10, {K::kRunningBack, K::kWideReceiver, K::kTightEnd, K::kTightEnd, K::kTightEnd, K::kQuarterback}},
      {0, {K::kOther, K::kOther, K::kOther, K::kOther, K::kOther, K::kOther}},
  };
  for (const auto& f : formations) {
    CallGame t;
    t.g.OffenseFormation = f.formation;
    RandomDice dice(1);
    const SkillSlots skill = SkillSlotsOf(t.Context(dice));
    EXPECT_EQ(skill.formation, f.formation);
    for (int slot = 1; slot <= 6; ++slot)
      EXPECT_EQ(skill[slot], f.kinds[static_cast<size_t>(slot - 1)]) << "formation " << f.formation << " slot " << slot;
  }

  // A stored code counts as its trimmed self: blanks around a kind's letters leave the kind, a
  // blank between or beside one letter leaves none, and a kind's letters with more after them
  // are no kind.
  const struct {
    const char* stored;
    SkillSlot kind;
  } stored[] = {{"RB ", K::kRunningBack}, {" RB", K::kRunningBack}, {"QB  ", K::kQuarterback}, {" TE ", K::kTightEnd},
                {"R ", K::kOther},        {" B", K::kOther},         {"W R", K::kOther},        {"  ", K::kOther},
                {"WR", K::kWideReceiver}, {"WRS", K::kOther},        {"QBQB", K::kOther},       {"HB", K::kOther},
                {"", K::kOther}};
  for (const auto& c : stored) {
    CallGame t;
    t.g.OffenseFormation = 1;
    t.session->tables.OffenseSlotPositions[2][1] = c.stored;
    RandomDice dice(1);
    EXPECT_EQ(SkillSlotsOf(t.Context(dice))[2], c.kind) << "'" << c.stored << "'";
  }
}

// Within a quiet run a formation's kinds are read from the tables once and kept for the run; a
// new run reads them again (and keeps them for itself), and outside a run every call reads them.
TEST(BallCarrier, AQuietRunKeepsAFormationsSkillSlotsUntilTheNextRun) {
  CallGame t;
  t.g.OffenseFormation = 1;
  RandomDice dice(1);
  CoachContext c = t.Context(dice);
  const FormationSlotKinds::Offense& kept = t.session->coachSituation.slotKinds.offense[1];
  c.quietRun = 5;
  EXPECT_EQ(SkillSlotsOf(c)[2], SkillSlot::kRunningBack);
  EXPECT_EQ(kept.quietRun, 5u);
  t.session->tables.OffenseSlotPositions[2][1] = "TE";
  c.quietRun = 6;
  EXPECT_EQ(SkillSlotsOf(c)[2], SkillSlot::kTightEnd);
  EXPECT_EQ(kept.quietRun, 6u);
  EXPECT_EQ(kept.kinds[2], SkillSlot::kTightEnd);
  EXPECT_EQ(SkillSlotsOf(c)[2], SkillSlot::kTightEnd);
  t.session->tables.OffenseSlotPositions[2][1] = "WR";
  c.quietRun = 0;
  EXPECT_EQ(SkillSlotsOf(c)[2], SkillSlot::kWideReceiver);
  EXPECT_EQ(kept.quietRun, 6u);  // a call outside the run leaves the run's kinds as they are
}

// What the target choice and the doubling tries read of a receiver's real-life line: catches a
// game over games + 1, yards a catch (7 with no catch; over catches + 1 for the doubling tries),
// and a tenth of the catches rounded half to even, plus 1 for any catch.
TEST(PassTarget, RealReceivingFiguresOfALine) {
  const struct {
    int catches, yards, games;
    double perGame, yardsPerCatch, yardsPerCatchAndOne;
    int32_t weight;
  } cases[] = {
      {0, 0, 0, 0.0, 7.0, 0.0, 0},
      {0, 12, 4, 0.0, 7.0, 12.0, 0},              // yards without a catch: 7 all the same
      {4, 40, 0, 4.0, 10.0, 8.0, 1},              // a tenth of 4 rounds to 0, plus 1
      {15, 150, 9, 1.5, 10.0, 150.0 / 16, 3},     // 1.5 rounds up to 2
      {25, 300, 4, 5.0, 12.0, 300.0 / 26, 3},     // 2.5 rounds down to 2
      {35, 420, 13, 2.5, 12.0, 420.0 / 36, 5},    // 3.5 rounds up to 4
  };
  for (const auto& c : cases) {
    StatLine line;
    line.Receptions = static_cast<uint8_t>(c.catches);
    line.ReceivingYards = static_cast<int16_t>(c.yards);
    line.Games = static_cast<uint8_t>(c.games);
    const RealReceiving r = coach::RealReceivingOf(line);
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(r.catchesPerGame, c.perGame);
    EXPECT_EQ(r.yardsPerCatch, c.yardsPerCatch);
    EXPECT_EQ(r.yardsPerCatchAndOne, c.yardsPerCatchAndOne);
    EXPECT_EQ(r.catchesWeight, c.weight);
  }
}

// Within a quiet run a lineup's receiver figures are worked out once and kept while its players
// stay: a player put into the lineup is read at once, another formation keeps its own, a new run
// or the game start's reset reads the lines again, and outside a run every call reads them.
TEST(PassTarget, AQuietRunKeepsALineupsReceiverFiguresWhileItsPlayersStay) {
  CallGame t;
  for (int p = 1; p <= 12; ++p) {
    t.Real(1, p).Receptions = static_cast<uint8_t>(10 * p);
    t.Real(1, p).ReceivingYards = static_cast<int16_t>(110 * p);
    t.Real(1, p).Games = 10;
  }
  RandomDice dice(1);
  CoachContext c = t.Context(dice);
  const auto expectLines = [&](int formation, const std::array<int, 6>& players) {
    const RealReceiversMemo::Figures& figures = coach::RealReceiversOf(c, 1, formation);
    for (size_t s = 1; s <= 5; ++s) {
      EXPECT_EQ(figures[s], coach::RealReceivingOf(t.Real(1, players[s]))) << "slot " << s;
    }
  };
  c.quietRun = 5;
  expectLines(1, {0, 1, 2, 3, 4, 5});
  t.slots.lineups.OffenseLineup[1][1][2] = 12;  // a refill puts player 12 in slot 2
  expectLines(1, {0, 1, 12, 3, 4, 5});
  expectLines(2, {0, 1, 2, 3, 4, 5});
  t.Real(1, 3).Receptions = 99;  // between runs
  c.quietRun = 6;
  expectLines(1, {0, 1, 12, 3, 4, 5});
  t.session->coachSituation = CoachSituation{};
  t.Real(1, 4).Receptions = 77;  // between games
  expectLines(1, {0, 1, 12, 3, 4, 5});
  c.quietRun = 0;
  expectLines(1, {0, 1, 12, 3, 4, 5});
  t.Real(1, 5).ReceivingYards = 2000;
  expectLines(1, {0, 1, 12, 3, 4, 5});
}

TEST(BallCarrier, RunnersWithoutRealCarriesLeaveTheBallWithTheQuarterback) {
  for (const char* call : {"DIVE", "DRAW", "SWEEP"}) {
    CallGame t;
    const CallGame::Start start = t.Keep();
    for (int seed = 1; seed <= 30; ++seed) {
      t.Restore(start);
      t.g.PlayCall = call;
      t.g.CoachInsideRun = "DIVE";
      t.g.CoachOutsideRun = "SWEEP";
      for (int p = 1; p <= 6; ++p) t.slots.SlotRatings[1][p].RushTargetGame = 10;
      RandomDice dice(static_cast<uint64_t>(seed));
      CoachChooseRunPlay(t.Context(dice));
      ASSERT_EQ(t.g.BallCarrier, 6) << call;
      EXPECT_EQ(t.g.BallCarrierSlot, 6);
    }
  }
}

TEST(BallCarrier, TheBusiestRunnerCarriesAndACarrierInAQuarterbackSlotBootlegs) {
  CallGame t;
  t.g.PlayCall = "SWEEP";
  t.g.CoachInsideRun = "DIVE";
  t.g.CoachOutsideRun = "SWEEP";
  t.slots.SlotRatings[1][6].RushTargetGame = 40;
  t.Real(1, 6).RushAttempts = 300;
  t.Real(1, 6).RushYards = 1500;
  RandomDice dice(11);
  CoachChooseRunPlay(t.Context(dice));
  EXPECT_EQ(t.g.BallCarrier, 6);
  EXPECT_EQ(t.g.PlayCall, "BOOTLEG");
}

// Each rushing over-use mark holds a runner back more than the one before it: of two alike
// backs, the marked one carries less with every step of his mark.
TEST(BallCarrier, EachOveruseMarkHoldsARunnerBackMore) {
  int previous = 1000;
  for (const uint8_t mark : {0, 1, 2, 3}) {
    CallGame t;
    t.g.OffenseFormation = 1;
    for (int p = 1; p <= 2; ++p) {
      t.slots.SlotRatings[1][p].RushTargetGame = 10;
      t.Real(1, p).RushAttempts = 200;
      t.Real(1, p).Games = 16;
      t.Real(1, p).RushYards = 900;
    }
    t.slots.RushingOveruse[1][2] = mark;
    const CallGame::Start start = t.Keep();
    int carries = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      t.Restore(start);
      t.g.PlayCall = "DIVE";
      t.g.CoachInsideRun = "DIVE";
      t.g.CoachOutsideRun = "SWEEP";
      RandomDice dice(static_cast<uint64_t>(seed));
      CoachChooseRunPlay(t.Context(dice));
      carries += t.g.BallCarrier == 2 ? 1 : 0;
    }
    EXPECT_LT(carries, previous) << "mark " << int{mark};
    previous = carries;
  }
}

TEST(PassTarget, WithNoWeightTheTargetIsARandomReceiverSlot) {
  std::set<int> targets;
  CallGame t;
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 60; ++seed) {
    t.Restore(start);
    t.g.PlayCall = "MEDIUM";
    RandomDice dice(static_cast<uint64_t>(seed));
    CoachChoosePassPlay(t.Context(dice));
    targets.insert(t.g.BallCarrier);
  }
  EXPECT_EQ(targets, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(PassTarget, AScreenGoesToTheBacksFarMoreOftenThanToTheReceivers) {
  int toBacks = 0;
  CallGame t(1950);
  const CallGame::Start start = t.Keep();
  for (int seed = 1; seed <= 40; ++seed) {
    t.Restore(start);
    t.g.PlayCall = "SCREEN";
    t.g.OffenseFormation = 1;
    for (int s = 1; s <= 5; ++s) {
      t.slots.SlotRatings[1][s].ReceiveTargetGame = 4;
      t.Real(1, s).Receptions = 40;
      t.Real(1, s).ReceivingYards = 400;
      t.Real(1, s).ReceivingLong = 40;
    }
    RandomDice dice(static_cast<uint64_t>(seed));
    CoachChoosePassPlay(t.Context(dice));
    const std::string_view wants = coach::OffenseSlotWants(t.session->tables, 1, t.g.BallCarrier);
    if (wants == "RB") ++toBacks;
  }
  EXPECT_GE(toBacks, 36);
}

// Two backs of the same workload: an outside runner ("O") is all but left out of an inside run
// and an inside runner ("I") of an outside run; other runs (a draw, a trick run, a run neither
// of the coach's two) and a blank style leave them even.
TEST(BallCarrier, TheRunnersStyleCountsOnlyOnInsideAndOutsideRuns) {
  struct Case {
    const char* call;
    const char* firstStyle;
    const char* secondStyle;
    int firstAtLeast, firstAtMost;  // of 200 carries between the two backs
  };
  const Case cases[] = {
      {"DIVE", "O", "I", 0, 12},  {"SWEEP", "O", "I", 188, 200}, {"DIVE", "I", "O", 188, 200},
      {"SWEEP", "I", "O", 0, 12}, {"DRAW", "O", "I", 60, 140},   {"TRAP", "O", "I", 60, 140},
      {"DIVE", "", "", 60, 140},  {"SWEEP", "", "", 60, 140},  {"TRICK-RUN", "O", "I", 60, 140},
  };
  for (const Case& c : cases) {
    CallGame t;
    t.g.CoachInsideRun = "DIVE";
    t.g.CoachOutsideRun = "SWEEP";
    for (int p = 1; p <= 2; ++p) {
      t.slots.SlotRatings[1][p].RushTargetGame = 5;  // both weights well under the cap of the draw
      t.Real(1, p).RushAttempts = 200;
      t.Real(1, p).RushYards = 900;
    }
    t.slots.SlotPlayers[1][1].RushingStyle = c.firstStyle;
    t.slots.SlotPlayers[1][2].RushingStyle = c.secondStyle;
    const CallGame::Start start = t.Keep();
    int first = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      t.Restore(start);
      t.g.PlayCall = c.call;
      RandomDice dice(static_cast<uint64_t>(seed));
      CoachChooseRunPlay(t.Context(dice));
      ASSERT_TRUE(t.g.BallCarrier == 1 || t.g.BallCarrier == 2) << c.call << " " << t.g.BallCarrier;
      if (t.g.BallCarrier == 1) ++first;
    }
    EXPECT_GE(first, c.firstAtLeast) << c.call << " " << c.firstStyle;
    EXPECT_LE(first, c.firstAtMost) << c.call << " " << c.firstStyle;
  }
}

// Two wide receivers (slots 3 and 4 of formation 1) with a long career: which of them each depth
// of throw can go to, by the second one's longest catch and yards a catch.
TEST(PassTarget, EachDepthOfThrowKeepsItsOwnTargets) {
  struct Case {
    const char* call;
    int secondLong, secondYards;
    std::set<int> targets;
  };
  const Case cases[] = {
      {"BOMB", 30, 600, {3}},                                 // a bomb needs a catch of 35 yards
      {"BOMB", 40, 600, {3, 4}},  {"LONG", 30, 600, {3, 4}},  // a long throw needs 20
      {"LONG", 19, 600, {3}},     {"LONG", 30, 320, {3}},     // and 9 yards a catch (8 here)
      {"BOMB", 40, 440, {3}},                                 // a bomb 12 (11 here)
      {"SHORT", 30, 320, {3, 4}}, {"SCREEN", 30, 600, {3, 4}}, {"MEDIUM", 30, 600, {3, 4}},
  };
  for (const Case& c : cases) {
    CallGame t;
    TwoAlikeReceivers(t);
    t.Real(1, 4).ReceivingLong = static_cast<int16_t>(c.secondLong);
    t.Real(1, 4).ReceivingYards = static_cast<int16_t>(c.secondYards);
    const CallGame::Start start = t.Keep();
    std::set<int> targets;
    for (int seed = 1; seed <= 80; ++seed) {
      t.Restore(start);
      t.g.PlayCall = c.call;
      RandomDice dice(static_cast<uint64_t>(seed));
      CoachChoosePassPlay(t.Context(dice));
      targets.insert(t.g.BallCarrier);
    }
    EXPECT_EQ(targets, c.targets) << c.call << " long " << c.secondLong << " yards " << c.secondYards;
  }
}

// The receiver's usage level scales his weight by level / 3: at 0 he is all but left out, at 6
// he draws about twice the throws of a receiver at the usual 3.
TEST(PassTarget, TheUsageLevelScalesAReceiversShare) {
  struct Case {
    int secondUsage;
    int secondAtLeast, secondAtMost;  // of 300 throws
  };
  const Case cases[] = {{0, 0, 15}, {3, 110, 190}, {6, 165, 235}};
  for (const Case& c : cases) {
    CallGame t;
    TwoAlikeReceivers(t);
    t.slots.SlotPlayers[1][4].ReceiverUsage = static_cast<uint8_t>(c.secondUsage);
    const CallGame::Start start = t.Keep();
    int second = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      t.Restore(start);
      t.g.PlayCall = "MEDIUM";
      RandomDice dice(static_cast<uint64_t>(seed));
      CoachChoosePassPlay(t.Context(dice));
      if (t.g.BallCarrier == 4) ++second;
    }
    EXPECT_GE(second, c.secondAtLeast) << "usage " << c.secondUsage;
    EXPECT_LE(second, c.secondAtMost) << "usage " << c.secondUsage;
  }
}

// A player used far more in the league season than in his real one is held back (to 0.3 of his
// weight) in a league game; an exhibition leaves the league season out. Two alike players, the
// second of them over-used: his share of the 300 calls that go to either, for a throw (slots 3
// and 4) and a run (the backs of slots 1 and 2); held back, it is near 0.3 / 1.3.
TEST(BallCarrier, TheLeagueSeasonHoldsBackAnOverusedPlayerOnlyInALeagueGame) {
  struct Case {
    bool pass;
    const char* gameType;
    double secondAtLeast, secondAtMost;  // his share of the pair's calls
  };
  const Case cases[] = {{true, "L", 0.1, 0.35}, {true, "E", 0.38, 0.62}, {false, "L", 0.1, 0.35}, {false, "E", 0.38, 0.62}};
  for (const Case& c : cases) {
    CallGame t;
    t.g.GameType = c.gameType;
    const int first = c.pass ? 3 : 1, second = first + 1;
    if (c.pass) {
      TwoAlikeReceivers(t);
      // The first keeps his real rate (40 in 16 games); the second caught 60 in 10.
      t.slots.SlotStats[kSeasonStats][1][first].Receptions = 40;
      t.slots.SlotStats[kSeasonStats][1][first].Games = 16;
      t.slots.SlotStats[kSeasonStats][1][second].Receptions = 60;
      t.slots.SlotStats[kSeasonStats][1][second].Games = 10;
    } else {
      t.g.OffenseFormation = 1;
      t.g.CoachInsideRun = "DIVE";
      t.g.CoachOutsideRun = "SWEEP";
      for (int p = first; p <= second; ++p) {
        t.slots.SlotRatings[1][p].RushTargetGame = 2;
        t.Real(1, p).RushAttempts = 200;
        t.Real(1, p).RushYards = 800;
        t.Real(1, p).Games = 16;
      }
      // Against a target of 2 carries a game (weights well below the cap of their sum): the first
      // ran 20 in 9 games, the second 300 in 10.
      t.slots.SlotStats[kSeasonStats][1][first].RushAttempts = 20;
      t.slots.SlotStats[kSeasonStats][1][first].Games = 9;
      t.slots.SlotStats[kSeasonStats][1][second].RushAttempts = 300;
      t.slots.SlotStats[kSeasonStats][1][second].Games = 10;
    }
    const CallGame::Start start = t.Keep();
    int toFirst = 0, toSecond = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      t.Restore(start);
      RandomDice dice(static_cast<uint64_t>(seed));
      if (c.pass) {
        t.g.PlayCall = "MEDIUM";
        CoachChoosePassPlay(t.Context(dice));
      } else {
        t.g.PlayCall = "DIVE";
        CoachChooseRunPlay(t.Context(dice));
      }
      if (t.g.BallCarrier == first) ++toFirst;
      if (t.g.BallCarrier == second) ++toSecond;
    }
    ASSERT_GT(toFirst + toSecond, 150) << (c.pass ? "pass " : "run ") << c.gameType;
    const double share = static_cast<double>(toSecond) / (toFirst + toSecond);
    EXPECT_GE(share, c.secondAtLeast) << (c.pass ? "pass " : "run ") << c.gameType;
    EXPECT_LE(share, c.secondAtMost) << (c.pass ? "pass " : "run ") << c.gameType;
  }
}

}  // namespace
}  // namespace huddle
