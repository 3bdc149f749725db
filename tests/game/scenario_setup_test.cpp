/*
 * Checks how typed or drawn entries become the situation a scenario game starts from. Entries are
 * tested in a fixed order, and the first fault comes back as text with the game left alone; an
 * empty text means the clock, down, distances, score and sides were stored. The random path fills
 * the same entries from dice before storing them. Its rolls must be scripted in the order they are
 * drawn, and a dice count of zero afterwards shows that none was skipped.
 */
#include "game/scenario_setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "common/session.h"
#include "model/game.h"

namespace huddle {
namespace {

using Rolls = std::vector<std::pair<int32_t, int32_t>>;

// A plain struct rather than a fixture, so one test can build several independent games. It starts
// from a valid entry, second quarter, 7:30 left, visitors leading 10 to 7. Down, distances and
// possession keep the defaults of ScenarioEntries, and tests that don't set them rely on those
// being valid.
struct Scenario {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  // Borrowed from the session, which owns the dice.
  ScriptedDice* dice = nullptr;
  ScenarioEntries e;

  Scenario() {
    auto scripted = std::make_unique<ScriptedDice>();
    dice = scripted.get();
    s->dice = std::move(scripted);
    s->league.LeagueRules.QuarterMinutes = 15;
    s->slots.SlotTeams[1].City = "Lakeport       ";
    s->slots.SlotTeams[2].City = "Harbor         ";
    Game& g = s->game;
    g.ScenarioGame = "Y";
    g.GameType = "E";
    // Gives the first log line a known text, so a test can tell whether it was rewritten.
    g.PlayLog[1].Description = "1st Quarter";
    e.Quarter = "2";
    e.Minutes = "7";
    e.Seconds = "30";
    e.VisitorScore = "10";
    e.HomeScore = "7";
  }
  Game& g() { return s->game; }
  // Each pair is the value to return and the size of the die. Later calls add to the end of the
  // queue, so a long script can be built in pieces.
  void Script(const Rolls& rolls) {
    for (const auto& [value, n] : rolls) dice->PushRoll(value, n);
  }
};

TEST(ScenarioOk, StoresTheSituation) {
  Scenario f;
  // Entry 1 is the home side with the ball, hence offence 2 below.
  f.e.Possession = 1;
  f.e.Down = "3";
  f.e.ToGo = "4";
  f.e.ToGoal = "35";
  EXPECT_EQ(ApplyScenario(*f.s, f.e), "");
  Game& g = f.g();
  EXPECT_EQ(g.Quarter, 2);
  // 7:30 is 7 * 60 + 30 = 450 seconds, well before the two-minute mark, so the warning is still to
  // come.
  EXPECT_EQ(g.QuarterClock, 450);
  EXPECT_EQ(g.Down, 3);
  EXPECT_EQ(g.YardsToGo, 4);
  EXPECT_EQ(g.YardsToGoal, 35);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  EXPECT_EQ(g.Score[1], 10);
  EXPECT_EQ(g.Score[2], 7);
  EXPECT_EQ(g.PlayLog[1].Description, "2nd Quarter");
  EXPECT_EQ(g.TwoMinuteWarningGiven[2], "N");
  EXPECT_TRUE(f.s->quietMessages.shown.empty());
}

TEST(ScenarioOk, EntriesAreCheckedInOrder) {
  struct Case {
    const char* quarter;
    const char* minutes;
    const char* seconds;
    const char* down;
    const char* toGo;
    const char* toGoal;
    const char* fault;
  };
  // Each faulty row but the last is valid up to the entry it tests, which pins the order: quarter,
  // time, down, to go, to goal. Empty seconds count as zero, so 15:00 passes with 15-minute
  // quarters and 15:01 does not. Both distances refuse 100.
  const Case cases[] = {
      {"5", "10", "0", "1", "10", "80", ""},  // overtime
      {"0", "10", "0", "1", "10", "80", "Invalid Quarter!"},
      {"6", "10", "0", "1", "10", "80", "Invalid Quarter!"},
      {"", "10", "0", "1", "10", "80", "Invalid Quarter!"},
      {"1", "0", "0", "1", "10", "80", "Invalid Time!"},
      {"1", "15", "1", "1", "10", "80", "Invalid Time!"},
      {"1", "15", "", "0", "10", "80", "Invalid Down!"},
      {"1", "15", "", "4", "0", "80", "Invalid To Go Distance!"},
      {"1", "1", "", "4", "100", "80", "Invalid To Go Distance!"},
      {"1", "1", "", "4", "10", "100", "Invalid To Goal Distance!"},
      {"0", "0", "0", "0", "0", "0", "Invalid Quarter!"},  // the first fault only
  };
  for (const Case& c : cases) {
    Scenario f;
    // Filled by position, so this depends on the member order of ScenarioEntries. The empty scores
    // are no fault, as the first row shows.
    f.e = ScenarioEntries{0, "", "", c.quarter, c.minutes, c.seconds, c.down, c.toGo, c.toGoal};
    EXPECT_EQ(ScenarioFault(*f.s, f.e), c.fault) << c.quarter << " " << c.minutes << ":" << c.seconds;
  }
}

TEST(ScenarioOk, AFaultStoresNothing) {
  Scenario f;
  f.e.Quarter = "0";
  // A good distance beside the bad quarter; storing entries one at a time as they are checked
  // would let later valid ones through.
  f.e.ToGoal = "5";
  Game& g = f.g();
  // These values differ from the entries, so any write would show.
  g.Quarter = 1;
  g.QuarterClock = 900;
  g.YardsToGoal = 65;
  g.PlayPhase = "KICKOFF";
  EXPECT_EQ(ApplyScenario(*f.s, f.e), "Invalid Quarter!");
  EXPECT_EQ(g.Quarter, 1);
  EXPECT_EQ(g.QuarterClock, 900);
  EXPECT_EQ(g.YardsToGoal, 65);
  EXPECT_EQ(g.Score[1], 0);
  EXPECT_EQ(g.PlayPhase, "KICKOFF");
}

TEST(ScenarioOk, GoalToGoAndTheTwoMinuteWarning) {
  Scenario f;
  f.e.ToGoal = "5";
  // Ten to go can't fit in front of a goal line five yards away, so the distance is cut to 5.
  f.e.ToGo = "10";
  // 1:30 is inside the last two minutes, so the fourth quarter's warning must count as already
  // given.
  f.e.Minutes = "1";
  f.e.Seconds = "30";
  f.e.Quarter = "4";
  ApplyScenario(*f.s, f.e);
  EXPECT_EQ(f.g().YardsToGo, 5);
  EXPECT_EQ(f.g().TwoMinuteWarningGiven[4], "Y");
  EXPECT_EQ(f.g().PlayLog[1].Description, "4th Quarter");

  Scenario overtime;  // overtime has no two-minute warning
  overtime.e.Quarter = "5";
  overtime.e.Minutes = "1";
  EXPECT_EQ(ApplyScenario(*overtime.s, overtime.e), "");
  EXPECT_EQ(overtime.g().Quarter, 5);
  // Still the text set by the constructor: overtime leaves the log line as it was.
  EXPECT_EQ(overtime.g().PlayLog[1].Description, "1st Quarter");
}

TEST(ScenarioOk, Possession) {
  struct Case {
    int entry;
    Rolls rolls;
    int offense;
    const char* phase;
  };
  // Entries 2 and 3 name the kicking side, so the offence is the other one, which receives. For
  // entry 4 a four-sided roll picks one of the first four entries, one below the roll: 3 means
  // entry 2, the visitors kicking off.
  const Case cases[] = {
      {0, {}, 1, "OFFENSE"},          {1, {}, 2, "OFFENSE"},          {2, {}, 2, "KICKOFF"},
      {3, {}, 1, "KICKOFF"},          {4, {{1, 4}}, 1, "OFFENSE"},    {4, {{2, 4}}, 2, "OFFENSE"},
      {4, {{3, 4}}, 2, "KICKOFF"},    {4, {{4, 4}}, 1, "KICKOFF"},
  };
  for (const Case& c : cases) {
    Scenario f;
    f.e.Possession = c.entry;
    f.Script(c.rolls);
    ApplyScenario(*f.s, f.e);
    EXPECT_EQ(f.g().OffenseSide, c.offense) << c.entry;
    EXPECT_EQ(f.g().DefenseSide, 3 - c.offense) << c.entry;
    EXPECT_EQ(f.g().PlayPhase, c.phase) << c.entry;
    // The draw is written back into the entries, so the caller sees which possession was chosen.
    EXPECT_NE(f.e.Possession, kRandomPossession);
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(ScenarioOk, AWholeGameOffersTheLeagueGame) {
  Scenario full;
  full.e.Quarter = "1";
  // The full length of the league's quarter. One second less, as in the second half of this test,
  // and no question is asked.
  full.e.Minutes = "15";
  full.e.Seconds = "";
  ApplyScenario(*full.s, full.e);  // answered No
  ASSERT_EQ(full.s->quietMessages.shown.size(), 1u);
  EXPECT_EQ(full.s->quietMessages.shown[0].title, "Change to league game?");
  EXPECT_EQ(full.g().ScenarioGame, "Y");
  EXPECT_EQ(full.g().GameType, "E");

  Scenario almost;
  almost.e.Quarter = "1";
  almost.e.Minutes = "14";
  almost.e.Seconds = "59";
  ApplyScenario(*almost.s, almost.e);
  EXPECT_TRUE(almost.s->quietMessages.shown.empty());
}

TEST(ScenarioRandom, ScoreDrawsFollowTheTimeGone) {
  struct Case {
    int quarter;
    int draws;
  };
  // Draws are the seconds already played divided by 90: 900 / 90 = 10 when the second quarter
  // starts, 2700 / 90 = 30 for the fourth, none for the first.
  for (const Case c : {Case{2, 10}, Case{4, 30}, Case{1, 0}}) {
    Scenario f;
    // 15:00 of the quarter (the seconds draw is left empty), down 2, 10 to go, 50 to goal,
    // visitor's ball.
    f.Script({{c.quarter, 4}, {15, 15}, {40, 60}, {2, 4}, {7, 10}, {50, 99}, {5, 5}, {1, 4}});
    // Each score draw rolls for the side and then out of 100. A 50 scores nothing and needs no
    // further roll.
    for (int i = 0; i < c.draws; ++i) f.Script({{1 + i % 2, 2}, {50, 100}});
    EXPECT_EQ(RandomScenario(*f.s, f.e), "");
    EXPECT_EQ(f.dice->Remaining(), 0u) << c.quarter;
    // The seconds roll of 40 is used up, but at 15:00 the entry stays empty, since any seconds
    // would exceed the quarter.
    EXPECT_EQ(f.e.Seconds, "");
    EXPECT_EQ(f.g().QuarterClock, 900);
    EXPECT_EQ(f.g().Down, 2);
    // A first roll of 7 gives the full 10 yards. In the next test a first roll of 2 leads to a
    // second one, whose 6 is the distance.
    EXPECT_EQ(f.g().YardsToGo, 10);
    EXPECT_EQ(f.g().YardsToGoal, 50);
    EXPECT_EQ(f.g().Score[1] + f.g().Score[2], 0);
  }
}

TEST(ScenarioRandom, ScoringDrawsAndSituationDraws) {
  Scenario f;
  // Quarter 4 at 14:15: game clock 855, (3600 - 855) / 90 = 30.5 → 30 draws (halves to even).
  f.Script({{4, 4}, {14, 15}, {16, 60}, {1, 4}, {2, 10}, {6, 10}, {99, 99}, {3, 5}, {30, 60}, {3, 4}});
  // The first roll picks the side, the second the kind of score. 12 is a touchdown, with a third
  // roll deciding between 7 and 6 points; 18 is a field goal; 19 needs a further 1 for a safety;
  // 20 ends the draw. One round gives the visitors 7 + 6 = 13 and the home side 3 + 2 = 5.
  const Rolls scoring[] = {
      {{1, 2}, {12, 100}, {2, 30}},  // touchdown
      {{1, 2}, {1, 100}, {1, 30}},   // touchdown, missed try
      {{2, 2}, {18, 100}},           // field goal
      {{2, 2}, {19, 100}, {1, 10}},  // safety
      {{2, 2}, {19, 100}, {2, 10}},  // nothing
      {{1, 2}, {20, 100}},           // nothing
  };
  // Five rounds of six make the 30 draws the clock calls for.
  for (int i = 0; i < 5; ++i)
    for (const Rolls& r : scoring) f.Script(r);
  EXPECT_EQ(RandomScenario(*f.s, f.e), "");
  EXPECT_EQ(f.dice->Remaining(), 0u);
  EXPECT_EQ(f.e.Minutes, "14");
  // The seconds are the roll less one, so 16 gives 15.
  EXPECT_EQ(f.e.Seconds, "15");
  EXPECT_EQ(f.g().GameClock, 855);
  EXPECT_EQ(f.g().YardsToGo, 6);
  EXPECT_EQ(f.g().YardsToGoal, 50);  // replaced: 30 + 20
  EXPECT_EQ(f.g().Score[1], 5 * 13);
  EXPECT_EQ(f.g().Score[2], 5 * 5);
  EXPECT_EQ(f.g().OffenseSide, 2);  // entry 2: the visitor kicks off
  EXPECT_EQ(f.g().PlayPhase, "KICKOFF");
  EXPECT_EQ(f.e.VisitorScore, "65");
}

TEST(ScenarioEntries, PossessionList) {
  Scenario f;
  // The order matters because a line's index is the Possession value. The padding of the city
  // names must be gone.
  const std::vector<std::string> expected = {"Lakeport with possession", "Harbor with possession",
                                             "Lakeport kicking off", "Harbor kicking off", "Random"};
  EXPECT_EQ(PossessionEntries(f.s->slots), expected);
}

}  // namespace
}  // namespace huddle
