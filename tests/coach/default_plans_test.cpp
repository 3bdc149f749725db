/*
 * Checks the generators that fill a team's default offensive and defensive game plan, and the
 * era-based run guess behind the defence. Each test sets up a roster or an era table, runs a
 * generator through a small helper, then reads the plan back through a view or as raw bytes. The
 * offence works from the roster's real-life figures, the kind of team, the season and the city.
 * The defence works from the league's run share, the season and the pass rushers. Several tests
 * run a generator twice on one plan, because the result must depend neither on the plan's earlier
 * contents nor on a previous run.
 */
#include "coach/default_plans.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "coach/game_plan_view.h"
#include "coach_fixture.h"
#include "common/record_io.h"

namespace huddle {
namespace {

using test::CoachTeam;

// Runs the offence generator on the fixture's own slot and team. The city is a parameter because
// it can change the plan: in 1960 Dallas gets a different shotgun level from Chicago.
void Offense(CoachTeam& t, std::string_view city = "Chicago") {
  ProgramDefaultOffense(t.slots, CoachTeam::kSlot, CoachTeam::kTeam, city);
}

// An era table where league 1 runs `runShare` per cent of its plays (no sacks) in `year`.
Tables EraWithRunShare(int year, int runShare) {
  Tables tables;
  tables.EraRushAttempts(1, year) = runShare;
  tables.EraPassAttempts(1, year) = 100 - runShare;
  // Sacks are added to the plays the share is taken of, so a rate above 0 would push the league's
  // share below runShare. With 0 the attempts add up to 100 and the share is runShare itself.
  tables.EraSackRate(1, year) = 0;
  return tables;
}

void Defense(CoachTeam& t, const Tables& tables) {
  ProgramDefaultDefense(tables, t.slots, CoachTeam::kSlot, CoachTeam::kTeam);
}

// A team without real-life rushing or passing: base run percentage 25, Outside 45, Medium 23.
TEST(ProgramDefaultOffense, TeamWithoutFiguresRunsAQuarterOfItsPlays) {
  CoachTeam t;
  t.Add("RB");
  Offense(t);
  GamePlanView v(t.Plan());
  // Exact halves go to the even neighbour: 87.5 is stored as 88 and 29.5 as 30, but 40.5 below as
  // 40. Rounding halves up would store 41 there.
  EXPECT_EQ(v.OffRunPercent(4, 1), 88);  // 25 x 3.5 = 87.5
  EXPECT_EQ(v.OffRunPercent(3, 5), 0);   // 0.25
  EXPECT_EQ(v.OffRunPercent(1, 4), 30);  // 29.5
  EXPECT_EQ(v.OffRunTypeWeight(2, 2, kPlanOutside), 45);
  EXPECT_EQ(v.OffRunTypeWeight(2, 1, kPlanOutside), 40);  // 40.5
  EXPECT_EQ(v.OffRunTypeWeight(2, 2, kPlanTrickRun), 0);
  EXPECT_EQ(v.OffPassTypeWeight(1, 3, kPlanMedium), 23);
  EXPECT_EQ(v.OffPassTypeWeight(4, 5, kPlanMedium), 52);  // 2.25 x 23 = 51.75
  EXPECT_EQ(v.OffPassTypeWeight(1, 1, kPlanTrickPass), 0);
}

// Outside, Medium and the two trick types are left out, since they move with the receivers' runs
// and passes. The weights listed here hold for a team with no players at all.
TEST(ProgramDefaultOffense, FixedTypeWeightsByBand) {
  CoachTeam t;
  Offense(t);
  GamePlanView v(t.Plan());
  struct Row {
    int down, band;
    std::array<int, 6> weights;  // Draw, Inside, Screen, Short, Long, Bomb
  } rows[] = {
      {1, 1, {2, 48, 11, 100, 6, 5}},   {4, 2, {6, 40, 18, 72, 6, 5}},    {2, 3, {10, 40, 24, 58, 14, 10}},
      {3, 3, {12, 24, 22, 69, 15, 11}}, {1, 4, {12, 40, 22, 48, 14, 13}}, {4, 4, {30, 8, 19, 19, 17, 14}},
      {2, 5, {24, 12, 10, 10, 21, 17}}, {3, 5, {84, 1, 4, 4, 32, 22}},
  };
  for (const auto& r : rows) {
    std::array<int, 6> got = {
        v.OffRunTypeWeight(r.down, r.band, kPlanDraw),    v.OffRunTypeWeight(r.down, r.band, kPlanInside),
        v.OffPassTypeWeight(r.down, r.band, kPlanScreen), v.OffPassTypeWeight(r.down, r.band, kPlanShort),
        v.OffPassTypeWeight(r.down, r.band, kPlanLong),   v.OffPassTypeWeight(r.down, r.band, kPlanBomb)};
    EXPECT_EQ(got, r.weights) << "down " << r.down << " band " << r.band;
  }
}

// Quarterback runs count four fifths as pass plays; receivers' runs and passes make the trick
// shares.
TEST(ProgramDefaultOffense, TrickSharesFromReceiversRunsAndPasses) {
  CoachTeam t;
  int qb = t.Add("QB"), rb = t.Add("RB"), wr = t.Add("WR");
  // Of the 50 quarterback runs 10 stay rushes and 40 become pass plays. Rushes are then 10 + 80 +
  // 10 = 100 and pass plays 100 + 10 + 40 + 19 = 169. The share is 100 / 270, since one play is
  // added to the total, which also keeps a team without figures from dividing by zero.
  t.Real(qb).PassAttempts = 100;
  t.Real(qb).TimesSacked = 10;
  t.Real(qb).RushAttempts = 50;
  t.Real(rb).RushAttempts = 80;
  t.Real(wr).RushAttempts = 10;
  t.Real(wr).PassAttempts = 19;
  // rushes 100, pass plays 169: share 37.04; T = 2000 / 101; P = 2090 / 322.1.
  Offense(t);
  GamePlanView v(t.Plan());
  EXPECT_EQ(v.OffRunPercent(1, 1), 55);                     // 54.81
  EXPECT_EQ(v.OffRunTypeWeight(1, 1, kPlanTrickRun), 20);   // 19.80
  EXPECT_EQ(v.OffRunTypeWeight(1, 2, kPlanTrickRun), 24);   // 23.76
  // The trick share is taken out of Outside before the cell's factor applies: 45 - 19.80 = 25.20
  // here, and 0.9 of that is 22.68 on first and short.
  EXPECT_EQ(v.OffRunTypeWeight(1, 2, kPlanOutside), 25);    // 25.20
  EXPECT_EQ(v.OffRunTypeWeight(1, 1, kPlanOutside), 23);    // 22.68
  EXPECT_EQ(v.OffPassTypeWeight(1, 1, kPlanTrickPass), 6);  // 6.49
  // Medium gives up the trick passes in the same way: 23 - 6.49 = 16.51, and 1.5 times that on
  // third down in band 4 is 24.77.
  EXPECT_EQ(v.OffPassTypeWeight(1, 1, kPlanMedium), 17);    // 16.51
  EXPECT_EQ(v.OffPassTypeWeight(3, 4, kPlanMedium), 25);    // 24.77
}

// A roster whose real-life share of runs is `share` per cent (of 1000 plays).
void RunShare(CoachTeam& t, int share) {
  t.Real(t.Add("RB")).RushAttempts = static_cast<int16_t>(share * 10);
  // The attempts come to 999, not 1000, because the generator adds one play to the total. A share
  // of 80 is then exactly 800 / (800 + 199 + 1).
  t.Real(t.Add("QB")).PassAttempts = static_cast<int16_t>(999 - share * 10);
}

TEST(ProgramDefaultOffense, BaseRunPercentageByKindAndSeason) {
  // The cap by season touches kind "D": a share of 62 ends at 60 in 1965 and at 50 in 1995. Kind
  // "P" is held at 70 before its factor instead, so 70 x 1.2 = 84 stands in 2000, well above 50.
  struct Case {
    const char* kind;
    int year, share;
    int base;  // stored where the factor is 1.0 (2nd down, 5 to 8)
    // First and short takes 1.48 times the base and stops at 100: a base of 50 gives 74, and 60
    // gives 88.8, stored as 89, while 71.3 would give 105.5 and is held at 100.
    int firstAndShort;
  } cases[] = {
      {"C", 2000, 80, 96, 100},                            // a college team keeps its share: 80 x 1.2
      {"P", 2000, 80, 84, 100},                            // held at 70 first
      {"D", 1965, 62, 60, 89},                             // 62 x 1.15 = 71.3, capped at 60
      {"D", 1995, 62, 50, 74},  {"D", 1940, 62, 71, 100},  // no cap before 1950
      {"P", 2000, 52, 55, 81},                             // 52 x 1.05 = 54.6
      {"P", 2000, 5, 25, 37},                              // too little running: 25
  };
  for (const auto& c : cases) {
    CoachTeam t(c.year, c.kind);
    RunShare(t, c.share);
    Offense(t);
    GamePlanView v(t.Plan());
    EXPECT_EQ(v.OffRunPercent(2, 3), c.base) << c.kind << " " << c.year << " " << c.share;
    EXPECT_EQ(v.OffRunPercent(1, 1), c.firstAndShort) << c.kind << " " << c.year << " " << c.share;
  }
}

TEST(ProgramDefaultOffense, FormationsByRunPercentage) {
  CoachTeam t(2000);
  Offense(t);  // base 25
  GamePlanView v(t.Plan());
  // The zones are the picks for field zones 1 to 3. The run percentages in the row notes are the
  // base of 25 times each cell's factor, before rounding, and 2.5 and 15 lead to the same three
  // formations.
  struct Cell {
    int down, band;
    std::array<int, 3> zones;
  } cells[] = {
      {1, 1, {1, 1, 4}},  // 37: inside the 10 spread out
      {3, 5, {5, 6, 7}},  // 0.25 on 3rd and long
      {2, 5, {4, 4, 5}},  // 2.5
      {1, 5, {4, 4, 5}},  // 15
      {4, 1, {9, 9, 1}},  // 87.5 on 4th and short
  };
  for (const auto& c : cells) {
    std::array<int, 3> got = {v.OffFormationPref(c.down, c.band, 1), v.OffFormationPref(c.down, c.band, 2),
                              v.OffFormationPref(c.down, c.band, 3)};
    EXPECT_EQ(got, c.zones) << "down " << c.down << " band " << c.band;
  }

  CoachTeam early(1945, "C");
  RunShare(early, 80);  // 96 before the factors
  Offense(early);
  EXPECT_EQ(GamePlanView(early.Plan()).OffFormationPref(1, 1, 3), 11);  // "Fullhouse"
}

TEST(ProgramDefaultOffense, TeamOf1960PlaysProBasicAndNoShotgun) {
  for (const char* city : {"Chicago", "Dallas"}) {
    CoachTeam t(1960);
    // A share this low is raised to a base of 25, the same base that spreads the formations in the
    // plan for 2000. The formation 1 in every cell therefore comes from the season, not from a
    // team that runs a lot.
    RunShare(t, 5);
    Offense(t, city);
    for (uint8_t f : t.Plan().OffenseFormationPlan) EXPECT_EQ(f, 1);
    for (uint8_t f : t.Plan().SpecialOffenseFormation) EXPECT_EQ(f, 0);
    EXPECT_EQ(t.Plan().ShotgunLevel, std::string_view(city) == "Dallas" ? 2 : 0) << city;
  }
  // The seasons sit on both sides of each step: the level goes from 0 to 1 between 1974 and 1975,
  // and from 1 to 2 between 1984 and 1985.
  struct Case {
    int year, shotgun;
  } cases[] = {{1974, 0}, {1975, 1}, {1984, 1}, {1985, 2}};
  for (const auto& c : cases) {
    CoachTeam t(c.year);
    Offense(t);
    EXPECT_EQ(t.Plan().ShotgunLevel, c.shotgun) << c.year;
  }
}

TEST(ProgramDefaultOffense, OptionsFieldPositionAndSpecialSituations) {
  CoachTeam t(2000);
  // Filled with a value the generator does not write, so that the zeros expected below prove those
  // cells were set and not merely left alone.
  t.Plan().FieldPositionRunAdjust.fill(9);
  Offense(t);
  const GamePlan& p = t.Plan();
  EXPECT_EQ(p.PlayActionLevel, 2);
  EXPECT_EQ(p.RunCounterLevel, 2);
  EXPECT_EQ(p.RunWeakLevel, 2);
  EXPECT_EQ(p.FieldPositionRunAdjust, (std::array<uint8_t, 11>{1, 0, 0, 1, 1, 2, 0, 0, 0, 0, 0}));
  // In these cells the formation goes with the adjustment code: codes 4 and 5 come with formation
  // 5, code 8 with 6, and codes 0, 1, 2 and 7 with 0. The two tables are written from the same
  // situation and must stay in step.
  struct Cell {
    int time, score, code, formation;
  } cells[] = {
      {0, 5, 4, 5}, {0, 9, 1, 0}, {1, 0, 4, 5}, {4, 4, 8, 6},  {5, 9, 7, 0},
      {6, 2, 8, 6}, {3, 5, 5, 5}, {7, 5, 0, 0}, {2, 10, 2, 0},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(p.SpecialRunAdjust[TimeScoreCell(c.time, c.score)], c.code) << c.time << "/" << c.score;
    EXPECT_EQ(p.SpecialOffenseFormation[TimeScoreCell(c.time, c.score)], c.formation)
        << c.time << "/" << c.score;
  }
}

TEST(ProgramDefaultOffense, BaseFormationsOnlyTheFirstTime) {
  CoachTeam t;
  Offense(t);
  EXPECT_EQ(t.Plan().PlanFormatMarker, 'M');
  EXPECT_EQ(t.Plan().BaseOffenseFormation, 1);
  EXPECT_EQ(t.Plan().BaseDefenseFormation, 1);
  // These stand for a coach's own choices. Both differ from the 1 the first run wrote, so a second
  // run that set the base formations again would show.
  t.Plan().BaseOffenseFormation = 8;
  t.Plan().BaseDefenseFormation = 2;
  Offense(t);
  EXPECT_EQ(t.Plan().BaseOffenseFormation, 8);
  EXPECT_EQ(t.Plan().BaseDefenseFormation, 2);
}

// The generators write their own half of the plan and nothing else, and give the same plan every
// time.
TEST(DefaultPlans, EachGeneratorKeepsToItsHalfAndRepeatsItself) {
  CoachTeam t(1990);
  RunShare(t, 47);
  t.Ratings(t.Add("", "OLB")).PassRush = 2;
  std::vector<uint8_t> filler(901, 0xEE);
  // The marker that a finished plan carries. With it in place the generator treats the base
  // formations as already chosen, so the first five bytes must come back as they went in.
  filler[2] = 'M';
  t.Plan() = UnpackRecord<GamePlan>(filler);
  Tables tables = EraWithRunShare(1990, 45);

  Offense(t);
  auto afterOffense = PackRecord(t.Plan());
  for (size_t b = 0; b < 901; ++b) {
    // The offence owns bytes 5 to 164 and 205 to 515. Bytes 165 to 204 belong to neither
    // generator, nor do the first five or those from 877 on, and a change in the record's layout
    // has to be followed here.
    bool offensive = (b >= 5 && b < 165) || (b >= 205 && b < 516);
    if (!offensive) {
      EXPECT_EQ(afterOffense[b], filler[b]) << "byte " << b;
    }
  }
  Defense(t, tables);
  auto afterDefense = PackRecord(t.Plan());
  for (size_t b = 0; b < 901; ++b) {
    bool defensive = b >= 516 && b < 877;
    if (!defensive) {
      EXPECT_EQ(afterDefense[b], afterOffense[b]) << "byte " << b;
    }
  }
  // Every owned byte must have lost the filler. This works because 0xEE, or 238, is not a value
  // that either generator stores.
  for (size_t b = 5; b < 877; ++b) {
    if (b < 165 || b >= 205) {
      EXPECT_NE(afterDefense[b], 0xEE) << "byte " << b << " not generated";
    }
  }

  // The second round starts from a finished plan instead of the filler. Equal bytes show that
  // nothing is added to old values and that neither generator reads the other's half.
  Offense(t);
  Defense(t, tables);
  EXPECT_EQ(PackRecord(t.Plan()), afterDefense);
}

TEST(EraRunGuess, FromTheLeaguesRunShare) {
  // The guess jumps between narrow bands of the share. Below 44 it shrinks, 43 x 0.43 = 18.49; 44
  // to 46 give a flat 20; 47 stays as it is; from 48 the figures are 1.03 times the share plus 20,
  // so 1.03 x 68 = 70.04.
  struct Case {
    int share;
    double guess;
  } cases[] = {{43, 18.49}, {44, 20}, {45, 20}, {46, 20}, {47, 47}, {48, 70.04}, {55, 77.25}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(EraRunGuess(EraWithRunShare(1999, c.share), 1999), c.guess) << c.share;
  }
  // Sacks count as plays too: 45 runs of 45 + 50 + 50 x 10 / 100 plays, where the runs alone would
  // be 47 per cent of 95.
  Tables tables = EraWithRunShare(1999, 45);
  tables.EraPassAttempts(1, 1999) = 50;
  tables.EraSackRate(1, 1999) = 10;
  EXPECT_DOUBLE_EQ(EraRunGuess(tables, 1999), 20);
}

TEST(EraRunGuess, SeasonOutsideTheTableReadsTwoThousandFive) {
  Tables tables = EraWithRunShare(2005, 48);
  // The cells for 1919 exist in the table, so they get a share of 1 per cent: a guess read from
  // them instead of from 2005 would differ from 70.04.
  tables.EraRushAttempts(1, 1919) = 1;
  tables.EraPassAttempts(1, 1919) = 99;
  EXPECT_DOUBLE_EQ(EraRunGuess(tables, 1919), 70.04);
  EXPECT_DOUBLE_EQ(EraRunGuess(tables, 2101), 70.04);
  // 1920 counts as inside the table, so its own empty cells are read and 2005 does not step in. No
  // plays at all must give 0, not a division by zero.
  EXPECT_DOUBLE_EQ(EraRunGuess(tables, 1920), 0);  // no era figures for 1920 here
}

struct DefenseCell {
  int down, band;
  std::array<int, 5> calls;       // Basic, Run, Pass, Prevent, Goal Line
  std::array<int, 3> formations;  // choices 1..3
};

void ExpectCells(const GamePlan& plan, std::initializer_list<DefenseCell> cells) {
  GamePlanView v(plan);
  for (const auto& c : cells) {
    std::array<int, 5> calls;
    // The view numbers the calls from 1, the array from 0.
    for (int k = 1; k <= 5; ++k) calls[k - 1] = v.DefCallWeight(c.down, c.band, k);
    std::array<int, 3> formations = {v.DefFormationPref(c.down, c.band, 1),
                                     v.DefFormationPref(c.down, c.band, 2),
                                     v.DefFormationPref(c.down, c.band, 3)};
    EXPECT_EQ(calls, c.calls) << "down " << c.down << " band " << c.band;
    EXPECT_EQ(formations, c.formations) << "down " << c.down << " band " << c.band;
  }
}

TEST(ProgramDefaultDefense, ModernLeagueThatPassesALot) {
  CoachTeam t(2000);
  Defense(t, EraWithRunShare(2000, 45));  // G = 20
  ExpectCells(t.Plan(), {
                            {1, 4, {70, 6, 14, 0, 0}, {1, 1, 1}},
                            {1, 5, {30, 0, 16, 2, 0}, {4, 5, 4}},     // Pass 16.5 stored as 16
                            {3, 5, {0, 0, 17, 8, 0}, {7, 8, 9}},      // Prevent 8.5 stored as 8
                            {1, 1, {30, 9, 0, 0, 14}, {10, 10, 10}},  // Goal Line 13.5 stored as 14
                            {2, 4, {10, 0, 16, 0, 0}, {1, 5, 4}},
                            {2, 5, {1, 0, 17, 3, 0}, {7, 8, 7}},
                            {4, 1, {5, 8, 0, 0, 12}, {1, 1, 1}},  // the same at any field zone
                            {3, 4, {0, 0, 17, 5, 0}, {4, 5, 4}},
                        });
}

TEST(ProgramDefaultDefense, EarlyRunningLeague) {
  CoachTeam t(1965);
  Defense(t, EraWithRunShare(1965, 55));  // G = 77.25
  GamePlanView v(t.Plan());
  for (int down = 1; down <= 4; ++down) {
    for (int band = 1; band <= 5; ++band) {
      // In a season this early the third choice alone reacts to passing situations, and first down
      // never counts as one, however long the distance.
      bool passingCell = down >= 2 && band >= 4;
      EXPECT_EQ(v.DefFormationPref(down, band, 1), 1);
      EXPECT_EQ(v.DefFormationPref(down, band, 2), 1);
      EXPECT_EQ(v.DefFormationPref(down, band, 3), passingCell ? 4 : 1) << down << "/" << band;
    }
  }
  ExpectCells(t.Plan(), {
                            {1, 1, {30, 33, 0, 0, 50}, {1, 1, 1}},  // g capped at 100; 49.5 -> 50
                            {3, 4, {0, 1, 16, 5, 0}, {1, 1, 4}},    // g = 3 above 75
                            {3, 5, {0, 0, 17, 8, 0}, {1, 1, 4}},
                        });
  for (uint8_t f : t.Plan().SpecialDefenseFormation) EXPECT_EQ(f, 0);
}

TEST(ProgramDefaultDefense, OptionsAndFixedFields) {
  CoachTeam t(1990);
  Defense(t, EraWithRunShare(1990, 45));
  GamePlanView v(t.Plan());
  // These options get the same middle level whatever the roster; this team has no players. The
  // blitz levels depend on the pass rushers and have their own test.
  for (int level : {v.KeyRunnersLevel(), v.DoubleReceiversLevel(), v.VaryDepthLevel(), v.ManCoverageLevel(),
                    v.LineSlantLevel(), v.AggressiveLevel(), v.ConservativeLevel()}) {
    EXPECT_EQ(level, 2);
  }
  EXPECT_EQ(v.DefFormationVsWr(3), 4);
  EXPECT_EQ(v.DefFormationVsWr(4), 7);
  EXPECT_EQ(v.DefFormationVsWr(5), 9);
  EXPECT_EQ(v.GoalLineInside(), 10);
  EXPECT_EQ(t.Plan().FieldPositionGuessAdjust, (std::array<uint8_t, 11>{1, 0, 0, 1, 1, 2, 0, 0, 0, 0, 0}));
  struct Cell {
    int time, score, code, formation;
  } cells[] = {{0, 9, 4, 5}, {1, 4, 5, 5}, {5, 3, 7, 0}, {6, 8, 8, 6}, {4, 4, 3, 0}, {7, 10, 0, 0}};
  for (const auto& c : cells) {
    EXPECT_EQ(t.Plan().SpecialGuessAdjust[TimeScoreCell(c.time, c.score)], c.code)
        << c.time << "/" << c.score;
    EXPECT_EQ(t.Plan().SpecialDefenseFormation[TimeScoreCell(c.time, c.score)], c.formation)
        << c.time << "/" << c.score;
  }
}

TEST(ProgramDefaultDefense, BlitzLevelsFromThePassRushOutsideTheLine) {
  struct Player {
    const char* position;
    int passRush, sacks, season;
  };
  // Each case sums the pass rush of the team's players who are not linemen. Sacks count for
  // seasons from 1982, and earlier seasons use the rating times a factor. The total picks a level:
  // 10 gives 1, 12 and 17.5 give 2, 18 gives 3 and 24 gives 4. An early team season then scales
  // the level, which is rounded: 4 x 0.8 = 3.2 gives 3. Those cases use players from 1990, so that
  // the team's season is the one thing that differs.
  struct Case {
    const char* name;
    int teamYear;
    std::vector<Player> players;
    int level;
  } cases[] = {
      {"only linemen", 2000, {{"DE", 9, 20, 2000}, {"DT", 9, 20, 2000}, {"DL", 9, 20, 2000}}, 0},
      {"two outside linebackers without rating", 2000, {{"OLB", 0, 0, 2000}, {"OLB", 0, 0, 2000}}, 1},
      {"18 sacks in 1982", 1982, {{"LB", 0, 10, 1982}, {"S", 0, 8, 1982}}, 3},
      {"24 sacks", 2000, {{"LB", 0, 24, 2000}}, 4},
      {"rated before 1961", 2000, {{"LB", 4, 0, 1960}}, 1},  // 2.5 x 4 = 10
      {"rated 1961..1976", 2000, {{"LB", 4, 0, 1976}}, 2},   // 3 x 4 = 12
      {"rated 1977..1981", 2000, {{"LB", 5, 0, 1981}}, 2},   // 3.5 x 5 = 17.5 between bands
      {"level 4 in 1960", 1960, {{"LB", 0, 30, 1990}}, 3},   // 4 x 0.8
      {"level 3 in 1965", 1965, {{"LB", 0, 20, 1990}}, 3},   // 3 x 0.85 = 2.55
      {"level 2 in 1960", 1960, {{"LB", 0, 12, 1990}}, 2},   // 1.6
      {"level 4 in 1975", 1975, {{"LB", 0, 30, 1990}}, 4},   // 3.6
      {"another team's linebacker", 2000, {{"LB", 0, 30, 2000}}, 0},
  };
  for (const auto& c : cases) {
    // A new team for each case, since players left over from the last one would add to the total.
    CoachTeam t(c.teamYear);
    for (const auto& pl : c.players) {
      int p = t.Add("", pl.position);
      t.Ratings(p).PassRush = static_cast<uint8_t>(pl.passRush);
      t.Real(p).Sacks = static_cast<uint8_t>(pl.sacks);
      // The season is kept in one byte as years after 1850, so 2000 is stored as 150.
      t.Real(p).BaseYear = static_cast<uint8_t>(pl.season - 1850);
      // Moved to another club after the figures are set. His 30 sacks would give level 4, so a
      // result of 0 shows that the generator checks each player's team.
      if (std::string_view(c.name) == "another team's linebacker") t.Player(p).Team = 8;
    }
    Defense(t, EraWithRunShare(c.teamYear, 45));
    GamePlanView v(t.Plan());
    EXPECT_EQ(v.Blitz1Level(), c.level) << c.name;
    EXPECT_EQ(v.Blitz2Level(), c.level) << c.name;
    EXPECT_EQ(v.Blitz3Level(), c.level) << c.name;
  }
}

}  // namespace
}  // namespace huddle
