// The play analysis board without its window: the controls' mapping into the game state, the
// early stops of the set-up, the lists it derives from the lineups and the estimate lines.

#include "teamreports/analysis_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/kicking.h"
#include "engine/pass_result.h"
#include "engine/pass_yardage.h"
#include "engine/presnap.h"
#include "engine/run_formulas.h"
#include "league/parks.h"
#include "league/vocabulary.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Sides index the session's per-side arrays from 1; index 0 is a filler, as in GameTeams = {0, 9,
// 10}.
constexpr int kOffense = 1;
constexpr int kDefense = 2;

// Two small rosters on a session: side 1 (team 9) with players 1..11 in every offensive formation
// by the formation's shape, side 2 (team 10) with players 1..11 in every defensive formation.
// Offensive player n is "O<n>", defensive player n "D<n>" with pass defence n and pass rush n.
class BoardFixture {
 public:
  // The order matters: the player loop reads position names from the tables handed to
  // BuildVocabulary, and LoadLineupsFromRatings at the end needs the slot ratings the loop wrote.
  explicit BoardFixture(uint64_t seed = 3) : s(std::make_unique<Session>(seed)) {
    s->setup.ProgramFolder = dir.Path();
    BuildVocabulary(s->tables);
    for (int p = 1; p <= 11; ++p) {
      PlayerRecord& o = AddPlayer(kOffense, p, "O" + std::to_string(p));
      PlayerRecord& d = AddPlayer(kDefense, p, "D" + std::to_string(p));
      // The slot rating equals the player's number in each formation, so player n stands at slot
      // n. The tests lean on this: picking list entry 2, which is slot 3, must make player 3 the
      // ball carrier.
      for (size_t f = 1; f <= 12; ++f)
        s->slots.SlotRatings[kOffense][static_cast<size_t>(p)].OffenseSlots[f] = static_cast<uint8_t>(p);
      for (size_t f = 1; f <= 15; ++f)
        s->slots.SlotRatings[kDefense][static_cast<size_t>(p)].DefenseSlots[f] = static_cast<uint8_t>(p);
      // Positions come from column 1, the first formation, whichever formation Ready picks later.
      // A test of another formation has to overwrite the positions that differ there.
      o.OffensePosition = FixedText(s->tables.OffenseSlotPositions[static_cast<size_t>(p)][1], 5);
      d.DefensePosition = FixedText(s->tables.DefenseSlotPositions[static_cast<size_t>(p)][1], 5);
      s->slots.SlotRatings[kDefense][static_cast<size_t>(p)].PassDefense = static_cast<uint8_t>(p);
      s->slots.SlotRatings[kDefense][static_cast<size_t>(p)].PassRush = static_cast<uint8_t>(p);
    }
    // Real-life lines the formulas can work with.
    for (int p = 1; p <= 5; ++p) {
      // Integer division makes the rushing average only roughly 4.5 for some players: player 3
      // gets 66 attempts and 300 yards. It is exactly 4.5 for player 1 (200 and 900). Receiving is
      // 12.5 yards a catch for all five, since 125p / 10p does not round, and the coverage lines
      // are checked against that figure.
      StatLine& line = Real(kOffense, p);
      line.RushAttempts = static_cast<int16_t>(200 / p);
      line.RushYards = static_cast<int16_t>(900 / p);
      line.RushLong = 40;
      line.Receptions = static_cast<uint8_t>(10 * p);
      line.ReceivingYards = static_cast<int16_t>(125 * p);
      line.ReceivingLong = 50;
    }
    // Player 6 stands at the quarterback's slot, the sixth and last entry of the offensive list.
    // No punts are given here, so a test of the quick kick must set its own.
    StatLine& qb = Real(kOffense, 6);
    qb.PassAttempts = 500;
    qb.Completions = 300;
    qb.PassYards = 3600;
    qb.PassTouchdowns = 25;
    qb.PassInterceptions = 12;
    qb.RushAttempts = 40;
    qb.RushYards = 120;
    LoadLineupsFromRatings(s->slots, kOffense);
    LoadLineupsFromRatings(s->slots, kDefense);
    s->game.OffenseSide = kOffense;
    s->game.DefenseSide = kDefense;
    // The estimate lists are built in this mode, and ActivateBoard sets the same value; tests that
    // skip activation need it from here.
    s->game.EstimateMode = 1;
  }

  // Both teams chosen, formations 1 and 1, the player lists filled.
  void Ready(int offenseFormation = 1, int defenseFormation = 1) {
    // Teams and formations go into the game before the two list builders run. The list controls
    // count from 0 and the game's formations from 1, hence the minus one. A test that wants other
    // teams, yards or flags sets them after this call.
    s->game.GameTeams = {0, 9, 10};
    b.controls.OplatList = offenseFormation - 1;
    s->game.OffenseFormation = offenseFormation;
    b.controls.DplatList = defenseFormation - 1;
    s->game.DefenseFormation = defenseFormation;
    DisplayOPlist(*s, b);
    SetGameboardBlitzList(*s, b);
  }

  // A long script of varied draws, the same for every fixture that calls it.
  ScriptedDice& Script() {
    // Multiples of 0.6180339887 modulo 1 spread the draws over 0 to 1 without a short cycle: 0,
    // 0.618, 0.236, 0.854 and so on. Two fixtures stay comparable only while they draw in the same
    // order, so call this after Ready, just before the code under comparison.
    auto dice = std::make_unique<ScriptedDice>();
    for (int i = 0; i < 6000; ++i) dice->Push(std::fmod(i * 0.6180339887, 1.0));
    ScriptedDice& ref = *dice;
    s->dice = std::move(dice);
    return ref;
  }

  // Gives a reference into the session, so a write changes what the board reads. Changes that
  // should show in the lists Ready fills must be made before Ready.
  StatLine& Real(int side, int p) {
    return s->slots.SlotStats[kRealStats][static_cast<size_t>(side)][static_cast<size_t>(p)];
  }
  PlayerRecord& Player(int side, int p) {
    return s->slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(p)];
  }

  // Declared first so that the folder exists when the constructor asks for its path, and is
  // removed only after the board and the session are gone.
  test::TempDir dir;
  std::unique_ptr<Session> s;
  AnalysisBoard b;

 private:
  // Fills the record shared by both sides and leaves the three positions blank; the constructor
  // then sets the one that fits the player's side. The returned reference points into the
  // session's slot table.
  PlayerRecord& AddPlayer(int side, int p, const std::string& name) {
    PlayerRecord& r = Player(side, p);
    r.Team = static_cast<uint8_t>(side == kOffense ? 9 : 10);
    r.League = 1;
    r.FullName = FixedText("Player, " + std::to_string(p), 20);
    r.ShortName = FixedText(name, 10);
    r.OffensePosition = FixedText("", 5);
    r.DefensePosition = FixedText("", 5);
    r.SpecialPosition = FixedText("", 5);
    Real(side, p).BaseYear = 156;
    Real(side, p).Games = 16;
    return r;
  }
};

// ---- Mapping of the situation controls -------------------------------------------------------

TEST(AnalysisBoardMapping, WindEntriesGiveSpeedAndSign) {
  struct Row {
    int position;
    int32_t speed;
    const char* sign;
  };
  // Position 0 is calm. Positions 1 to 8 are position + 2 with a plus, so 8 gives 10; from 9 on
  // they are position - 6 with a minus, so 9 starts again at 3 and 16 gives 10. The rows sit on
  // both sides of that change of sign.
  const Row rows[] = {{0, 0, "+"}, {1, 3, "+"},  {2, 4, "+"},  {8, 10, "+"},
                      {9, 3, "-"}, {10, 4, "-"}, {16, 10, "-"}};
  for (const Row& r : rows) {
    const BoardWind w = WindOfPosition(r.position);
    EXPECT_EQ(w.WindSpeed, r.speed) << kBoardWinds[static_cast<size_t>(r.position)];
    EXPECT_EQ(w.Sign, r.sign) << kBoardWinds[static_cast<size_t>(r.position)];
  }
}

TEST(AnalysisBoardMapping, SituationListsGiveTheirValues) {
  struct Row {
    int32_t (*map)(int);
    int position;
    int32_t value;
  };
  // Each list has its own offset from the 0-based position: goal distance and down add 1, yards to
  // go add nothing, and temperature subtracts 20, so position 90 is 70 degrees. The open-ended
  // last yards entry counts as plain 15.
  const Row rows[] = {
      {YardsToGoalOfPosition, 0, 1},
      {YardsToGoalOfPosition, 79, 80},
      {YardsToGoOfPosition, 0, 0},
      {YardsToGoOfPosition, 14, 14},
      {YardsToGoOfPosition, 15, 15},  // "15+"
      {DownOfPosition, 0, 1},
      {DownOfPosition, 3, 4},
      {TemperatureOfPosition, 0, -20},
      {TemperatureOfPosition, 90, 70},
      {TemperatureOfPosition, 130, 110},
  };
  for (const Row& r : rows) EXPECT_EQ(r.map(r.position), r.value) << r.position;
}

TEST(AnalysisBoardMapping, ParkFieldByteGivesDryField) {
  // Bytes 1 to 5 give 0.05 times the byte. The neighbours 0 and 6 are out of range and give back
  // the second argument, here -1, which no valid byte can produce.
  const double rows[][2] = {{0, -1}, {1, 0.05}, {2, 0.1}, {3, 0.15}, {4, 0.2}, {5, 0.25}, {6, -1}};
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(FieldConditionOfParkByte(static_cast<int>(r[0]), -1), r[1]) << r[0];
}

TEST(AnalysisBoardMapping, PrecipitationRowsSetFieldAndLevels) {
  struct Row {
    int position;
    double field;
    int32_t rain;
    int32_t snow;
    int roll;  // scripted RollDice(3), 0 when none is drawn
  };
  // Position 0 keeps the dry field value passed in, 0.15; the others replace it with a negative
  // one. Only the heaviest rain and snow draw a roll, and their levels are 4 above it: a roll of 2
  // gives rain 6, a roll of 3 gives snow 7.
  const Row rows[] = {{0, 0.15, 0, 0, 0}, {1, -0.2, 1, 0, 0}, {2, -0.3, 3, 0, 0}, {3, -0.4, 6, 0, 2},
                      {4, -0.5, 0, 1, 0}, {5, -0.7, 0, 3, 0}, {6, -0.9, 0, 7, 3}};
  for (const Row& r : rows) {
    ScriptedDice dice;
    if (r.roll > 0) dice.PushRoll(r.roll, 3);
    const BoardPrecipitation w = PrecipitationOfPosition(r.position, 0.15, dice);
    EXPECT_DOUBLE_EQ(w.FieldCondition, r.field) << kBoardPrecipitation[static_cast<size_t>(r.position)];
    EXPECT_EQ(w.RainLevel, r.rain) << r.position;
    EXPECT_EQ(w.SnowLevel, r.snow) << r.position;
    // An empty script shows that the scripted roll was really drawn, not just that the level
    // happened to match.
    EXPECT_EQ(dice.Remaining(), 0u) << r.position;
  }
}

// ---- The set-up ---------------------------------------------------------------------------------

TEST(AnalysisBoardSetup, ParkComesFromTheHomeTeamWithRecordOneAsFallback) {
  struct Row {
    bool offenseAtHome;
    int16_t offensePark;
    int16_t defensePark;
    int fileBytes;  // -1: no stadium list
    int32_t park;
    double field;
  };
  // The home side's park is used, so the same parks 7 and 3 give 7 or 3 by the home box. Zero and
  // negative park numbers fall back to 1. So does a stadium list that is absent or 129 bytes long,
  // while 130 bytes are enough for park 7.
  const Row rows[] = {
      {true, 7, 3, 650, 7, 0.2},  {false, 7, 3, 650, 3, -1},  {true, 0, 3, 650, 1, 0.1},
      {true, -2, 3, 650, 1, 0.1}, {false, 7, 0, 650, 1, 0.1}, {true, 7, 3, 129, 1, 0.1},
      {true, 7, 3, 130, 7, 0.2},  {true, 7, 3, -1, 1, 0.1},
  };
  for (const Row& r : rows) {
    BoardFixture f;
    if (r.fileBytes >= 0)
      std::ofstream(f.dir / kParksFile, std::ios::binary)
          << std::string(static_cast<size_t>(r.fileBytes), '\0');
    // The file holds only zero bytes, so the expected field values come from these records in
    // memory: byte 4 gives 0.2 for park 7 and byte 2 gives 0.1 for the fallback park. Park 3 keeps
    // no byte, which is why its row expects -1.
    f.s->league.Parks[1].ParkPrecipitation = 2;
    f.s->league.Parks[7].ParkPrecipitation = 4;
    f.s->slots.SlotTeams[kOffense].HomePark = r.offensePark;
    f.s->slots.SlotTeams[kDefense].HomePark = r.defensePark;
    f.b.controls.HomeTeamCheck = r.offenseAtHome;
    // Starting from -1 makes a park without a usable field byte visible, since that value then
    // stays.
    f.s->game.FieldCondition = -1;
    SetupGridStuff(*f.s, f.b);
    EXPECT_EQ(f.s->game.GamePark, r.park) << r.offensePark << " " << r.defensePark << " " << r.fileBytes;
    EXPECT_DOUBLE_EQ(f.s->game.FieldCondition, r.field) << r.offensePark << " " << r.fileBytes;
    EXPECT_EQ(f.s->game.BoardOffenseAtHome, r.offenseAtHome ? 1 : 0);
  }
}

TEST(AnalysisBoardSetup, WeatherAgainstTemperatureStopsBeforeTheCallOptions) {
  struct Row {
    int precipitation;
    int degrees;
    bool stops;
  };
  // Snow stops the set-up at 36 degrees but not at 35; rain stops it at 29 but not at 30. Dry
  // weather passes even at -20. The pairs on either side of a limit catch an off-by-one in the
  // comparison.
  const Row rows[] = {{5, 36, true}, {5, 35, false}, {2, 29, true},  {2, 30, false},
                      {6, 36, true}, {3, 29, true},  {0, -20, false}};
  for (const Row& r : rows) {
    BoardFixture f;
    f.Ready();
    f.b.controls.PrecipList = r.precipitation;
    // The temperature list begins at -20, so adding 20 turns degrees into the list position: 36
    // degrees is entry 56.
    f.b.controls.GameTempList = r.degrees + 20;
    f.b.controls.ShotgunCheck = true;
    f.b.controls.PlayActionCheck = true;
    f.b.controls.DefenseList = 2;
    // The game starts with the opposite of what the controls ask for. A stopped set-up must leave
    // these values, and a completed one must overwrite all three, so either outcome is visible.
    f.s->game.ShotgunOption = "N";
    f.s->game.PlayActionOption = "N";
    f.s->game.DefenseCall = "BASIC";
    const bool completed = SetupGridStuff(*f.s, f.b);
    const std::string label = std::string(kBoardPrecipitation[static_cast<size_t>(r.precipitation)]) +
                              " at " + std::to_string(r.degrees);
    EXPECT_EQ(completed, !r.stops) << label;
    // The weather itself is set either way.
    EXPECT_EQ(f.s->game.GameTemperature, r.degrees) << label;
    EXPECT_EQ(f.s->game.ShotgunOption, r.stops ? "N" : "Y") << label;
    EXPECT_EQ(f.s->game.PlayActionOption, r.stops ? "N" : "Y") << label;
    EXPECT_EQ(f.s->game.DefenseCall, r.stops ? "BASIC" : "PASS") << label;
  }
}

TEST(AnalysisBoardSetup, CallTheFormationDoesNotAllowLeavesKeyDoublesAndStyle) {
  struct Row {
    int formation;
    int call;  // DefenseList position: 1 Run, 2 Pass, 3 Prevent
    bool stops;
  };
  // A refusal depends on the pair of formation and call. Run is refused by 4, 5 and 9 but accepted
  // by 3, 10 and 11; Pass is refused by 11 and 13 but accepted by 5 and 14; Prevent is refused by
  // both formations tried, 10 and 11.
  const Row rows[] = {{5, 1, true},  {4, 1, true},   {9, 1, true},   {10, 1, false},
                      {5, 2, false}, {11, 2, true},  {11, 3, true},  {10, 3, true},
                      {13, 2, true}, {14, 2, false}, {11, 1, false}, {3, 1, false}};
  for (const Row& r : rows) {
    BoardFixture f;
    f.Ready(1, r.formation);
    // The coverage tests find the doubles list enabled under man coverage and the doubles cleared
    // under zone, so the double chosen below is set up with man coverage.
    f.s->game.CoverageType = "MAN";
    f.b.controls.DefenseList = r.call;
    f.b.controls.KeyListIndex = 3;
    f.b.controls.DoubleSelected[2] = true;
    f.b.controls.StyleList = 1;
    const bool completed = SetupGridStuff(*f.s, f.b);
    const std::string label =
        std::to_string(r.formation) + " " + kBoardDefenseCalls[static_cast<size_t>(r.call)];
    EXPECT_EQ(completed, !r.stops) << label;
    EXPECT_EQ(f.s->game.DefenseStyle, r.stops ? "NORMAL" : "AGGRESSIVE") << label;
    EXPECT_EQ(f.s->game.DoubledReceivers[2], r.stops ? 0 : 2) << label;
    // The key is stored only for the Run call. A Pass call that completes still leaves 0, although
    // entry 3 is picked. Entry 3 is player 3 because entry 0 of the key list is "None".
    EXPECT_EQ(f.s->game.KeyedPlayer, !r.stops && r.call == 1 ? 3 : 0) << label;
  }
}

// ---- Offensive lists ---------------------------------------------------------------------------

TEST(AnalysisBoardLists, PlayerLinesAndSplitWideBoxesFollowTheFormation) {
  struct Row {
    int formation;
    std::vector<bool> backs;  // RB Wide boxes 1..2 shown
    std::vector<bool> tightEnds;
  };
  // Expected boxes are given in order, so the first flag belongs to box 1. Formation 1 has two
  // backs and one tight end and shows both back boxes but one tight end box; formation 7 shows
  // none.
  const Row rows[] = {{1, {true, true}, {true, false}},    // Pro Basic 1: RB RB WR WR TE
                      {4, {true, false}, {true, false}},   // 3 Wide - 1 Rb
                      {6, {true, false}, {false, false}},  // 4 Wide
                      {7, {false, false}, {false, false}},
                      {10, {true, false}, {true, true}}};  // Triple TE
  for (const Row& r : rows) {
    BoardFixture f;
    // The name is longer than the caption allows: "Abcdefghijk" must come out as nine letters plus
    // "-wide". A short name would not show the cut.
    f.Player(kOffense, 1).ShortName = FixedText("Abcdefghijk", 10);
    f.Ready(r.formation);
    const BoardSettings& c = f.b.controls;
    // The offensive list is the five eligible slots and the quarterback. The key and double lists
    // put "None" in front, so they are one longer and entry 6 there is entry 5 here. The ASSERT
    // keeps the indexing below within bounds.
    ASSERT_EQ(c.OPlist.size(), 6u);
    EXPECT_EQ(c.OPlist[5], "6 O6 QB");
    EXPECT_EQ(c.KeyList.front(), "None");
    EXPECT_EQ(c.KeyList[6], c.OPlist[5]);
    EXPECT_EQ(c.DoubleList.size(), 7u);
    EXPECT_EQ(c.KeyListIndex, 0);
    EXPECT_TRUE(c.DoubleSelected[0]);
    for (size_t n = 1; n <= 2; ++n) {
      EXPECT_EQ(c.RbWideVisible[n], r.backs[n - 1]) << r.formation << " back " << n;
      EXPECT_EQ(c.TeWideVisible[n], r.tightEnds[n - 1]) << r.formation << " tight end " << n;
    }
    if (r.backs[0]) {
      EXPECT_EQ(c.RbWideCaption[1], "Abcdefghi-wide");
      EXPECT_EQ(f.s->game.SplitWideBackSlot[1], 1);
      EXPECT_EQ(f.s->game.SplitWideBackPlayer[1], 1);
    }
  }
}

// The labels of the receivers' passes, in list order.
const std::vector<std::string> kReceiverLabels = {
    "Screen     ", "Sho-Quick  ", "Sho-Cross  ", "Sho-Slant  ", "Sho-Hitch  ", "Sho-Out    ",
    "Med-Cross  ", "Med-Slant  ", "Med-Hitch  ", "Med-Out    ", "Long-Cross ", "Long-Slant ",
    "Long-Hitch ", "Long-Out   ", "Long-Slugo ", "Bomb-Post  ", "Bomb-Fly   "};

// Labels are padded to 11 characters and the formula's text follows, so the first 11 identify the
// play. Longer names are cut too: "Intentional Delay" is compared as "Intentional".
std::vector<std::string> Labels(const std::vector<std::string>& lines) {
  std::vector<std::string> labels;
  for (const std::string& line : lines) labels.push_back(line.substr(0, 11));
  return labels;
}

TEST(AnalysisBoardLists, ReceiverPassesGrowWithTheFieldAhead) {
  struct Row {
    int yardsToGoal;
    size_t passes;
  };
  // With less than 20 yards ahead the list stops after the medium passes (10 labels). From 20 the
  // five long ones join (15), and from 30 the two bombs (17). Since passes are only added at the
  // end, the expected list is always a prefix of the labels.
  const Row rows[] = {{19, 10}, {20, 15}, {29, 15}, {30, 17}, {80, 17}};
  for (const Row& r : rows) {
    BoardFixture f;
    f.Ready();
    f.s->game.YardsToGoal = r.yardsToGoal;
    f.b.controls.OPlistIndex = 2;  // slot 3, a receiver
    BuildPlayerPASSLIST(*f.s, f.b);
    const std::vector<std::string> expected(kReceiverLabels.begin(),
                                            kReceiverLabels.begin() + static_cast<long>(r.passes));
    EXPECT_EQ(Labels(f.b.controls.PassList), expected) << r.yardsToGoal;
    EXPECT_TRUE(f.b.controls.RunList.empty());
    EXPECT_EQ(f.s->game.BallCarrier, 3);
    EXPECT_EQ(f.b.PickedPlayerSlot, 3);
  }
}

TEST(AnalysisBoardLists, QuarterbackRunsEndWithSafetyQuickKickAndDelay) {
  struct Row {
    int yardsToGoal;
    const char* clockWasStopped;
    bool safety;
    bool delay;
  };
  // The safety is offered at 80 yards from the goal but not at 79, and the delay only when the
  // clock was not stopped. The four rows cover each combination of the two, so neither condition
  // can hide the other.
  const Row rows[] = {
      {80, "N", true, true}, {79, "N", false, true}, {80, "Y", true, false}, {5, "Y", false, false}};
  for (const Row& r : rows) {
    BoardFixture f;
    f.Ready();
    f.s->game.YardsToGoal = r.yardsToGoal;
    f.s->game.ClockWasStopped = r.clockWasStopped;
    f.b.controls.OPlistIndex = 5;
    BuildPlayerPASSLIST(*f.s, f.b);
    std::vector<std::string> expected = {"Draw       ", "Dive       ", "Sweep-L    ", "Sweep-R    ",
                                         "Bootleg    ", "Sneak      ", "Kneel      ", "QB Option  "};
    if (r.safety) expected.push_back("Take Safety");
    expected.push_back("Quick Kick ");
    if (r.delay) expected.push_back("Intentional");
    const std::vector<std::string>& lines = f.b.controls.RunList;
    EXPECT_EQ(Labels(lines), expected) << r.yardsToGoal << r.clockWasStopped;
    if (r.safety) {
      // The eight runs fill entries 0 to 7, so the safety, when offered, is entry 8.
      EXPECT_EQ(lines[8], "Take Safety       Safety");
    }
    if (r.delay) {
      EXPECT_EQ(lines.back(), "Intentional Delay");
    }
    EXPECT_TRUE(f.b.controls.PassList.empty());
  }
}

// A quarterback's runs are the formula's columns, and the quick kick's figure is the average
// PuntDistance leaves, from the quarterback's own punting average or 30 without punts.
TEST(AnalysisBoardLists, QuickKickShowsTheAveragePuntDistanceLeaves) {
  struct Row {
    uint8_t punts;
    int16_t yards;
    double average;
  };
  // Without punts the average falls back to 30, which avoids dividing by zero; with 170 yards on 4
  // punts it is 42.5.
  const Row rows[] = {{0, 0, 30}, {4, 170, 42.5}};
  for (const Row& r : rows) {
    BoardFixture board;
    BoardFixture direct;
    // Two equal fixtures get the same state and the same draws. One builds its list through the
    // board, the other calls the formulas directly, and the results must agree.
    for (BoardFixture* f : {&board, &direct}) {
      f->Real(kOffense, 6).Punts = r.punts;
      f->Real(kOffense, 6).PuntYards = r.yards;
      f->Ready();
      // Midfield and a stopped clock keep the safety and the delay out of the list, so the quick
      // kick is its last line.
      f->s->game.YardsToGoal = 50;
      f->s->game.ClockWasStopped = "Y";
      f->Script();
    }
    board.b.controls.OPlistIndex = 5;
    BuildPlayerPASSLIST(*board.s, board.b);

    Game& g = direct.s->game;
    g.BallCarrier = 6;
    g.BallCarrierSlot = 6;
    // The order must be the board's own. Each formula call takes draws from the shared script, so
    // a run moved, added or left out would shift the draws of the runs after it and of the punt.
    const char* runs[][3] = {{"Draw       ", "DRAW", ""},    {"Dive       ", "DIVE", ""},
                             {"Sweep-L    ", "SWEEP", "L"},  {"Sweep-R    ", "SWEEP", "R"},
                             {"Bootleg    ", "BOOTLEG", ""}, {"Sneak      ", "QBSNEAK", ""},
                             {"Kneel      ", "QBKNEEL", ""}, {"QB Option  ", "SWEEP", ""}};
    std::vector<std::string> lines;
    for (const auto& run : runs) {
      FormulaContext c(g, direct.s->slots, direct.s->tables, direct.s->league, *direct.s->dice);
      g.PlayCall = run[1];
      g.RunDirection = run[2];
      RunYardageFormula(c, direct.b.PlayerRushAverage, 0);
      lines.push_back(run[0] + g.ResultColumnText);
    }
    g.PlayCall = "PUNTQUICK";
    double average = r.average;
    FormulaContext c(g, direct.s->slots, direct.s->tables, direct.s->league, *direct.s->dice);
    // The average goes in as the quarterback's own figure and is read again after the call, so the
    // expected text has to be built afterwards. The distance is compared with what the board left
    // in the game.
    const int32_t distance = PuntDistance(c, average);
    EXPECT_EQ(board.b.controls.RunList.back(), "Quick Kick         " + FormatNumber(average, "#0.0"))
        << r.average;
    EXPECT_EQ(board.s->game.KickDistance, distance);
  }
}

// Each estimate line is its label and what the formula leaves in ResultColumnText for the same
// call, carrier and draws.
TEST(AnalysisBoardLists, EstimateLinesAreLabelAndFormulaColumn) {
  // The detail is a direction for a run and a route for a pass; the last flag decides which field
  // of the game it goes into and which formula is called.
  struct Play {
    const char* label;
    const char* call;
    const char* detail;
    bool run;
  };
  const std::vector<Play> backPlays = {
      {"Draw       ", "DRAW", "", true},       {"Dive       ", "DIVE", "", true},
      {"Trap-L     ", "TRAP", "L", true},      {"Trap-R     ", "TRAP", "R", true},
      {"Off Tkle-L ", "OFFTACKLE", "L", true}, {"Off Tkle-R ", "OFFTACKLE", "R", true},
      {"Sweep-L    ", "SWEEP", "L", true},     {"Sweep-R    ", "SWEEP", "R", true},
      {"Pitch-L    ", "PITCH", "L", true},     {"Pitch-R    ", "PITCH", "R", true},
      {"Screen     ", "SCREEN", "", false},    {"Short-Flat ", "SHORT", "FLAT", false}};
  std::vector<Play> receiverPlays;
  const char* calls[] = {"SCREEN", "SHORT", "SHORT", "SHORT", "SHORT", "SHORT", "MEDIUM", "MEDIUM", "MEDIUM",
                         "MEDIUM", "LONG",  "LONG",  "LONG",  "LONG",  "LONG",  "BOMB",   "BOMB"};
  const char* routes[] = {"",    "QUICK", "CROSS", "SLANT", "HITCH", "OUT",   "CROSS", "SLANT", "HITCH",
                          "OUT", "CROSS", "SLANT", "HITCH", "OUT",   "SLUGO", "POST",  "FLY"};
  // Labels, calls and routes run in parallel, 17 of each: index 1 is "Sho-Quick", SHORT and QUICK.
  // Keeping the label pointers is fine because the label strings are constants that outlive the
  // test.
  for (size_t i = 0; i < kReceiverLabels.size(); ++i)
    receiverPlays.push_back({kReceiverLabels[i].c_str(), calls[i], routes[i], false});

  struct Row {
    int slot;
    const std::vector<Play>* plays;
    bool splitWide;
  };
  // The third row is the same back as the first but split wide, and he must then get the
  // receivers' passes instead of the backs' plays.
  const Row rows[] = {{1, &backPlays, false}, {4, &receiverPlays, false}, {1, &receiverPlays, true}};
  for (const Row& r : rows) {
    BoardFixture board;
    BoardFixture direct;
    for (BoardFixture* f : {&board, &direct}) {
      f->Ready();
      f->s->game.YardsToGoal = 60;
      f->s->game.SplitWideBackFlag[1] = r.splitWide ? 1 : 0;
      f->b.PlayerRushAverage = 4.5;
      f->Script();
    }
    board.b.controls.OPlistIndex = r.slot - 1;
    BuildPlayerPASSLIST(*board.s, board.b);

    Game& g = direct.s->game;
    g.BallCarrier = r.slot;
    g.BallCarrierSlot = r.slot;
    std::vector<std::string> runs;
    std::vector<std::string> passes;
    for (const Play& p : *r.plays) {
      g.PlayCall = p.call;
      FormulaContext c(g, direct.s->slots, direct.s->tables, direct.s->league, *direct.s->dice);
      if (p.run) {
        g.RunDirection = p.detail;
        // These figures are player 1's own: 900 yards on 200 attempts is 4.5, and his longest run
        // is 40. The board must reach the same inputs from his statistics.
        RunYardageFormula(c, 4.5, 40);
        runs.push_back(p.label + g.ResultColumnText);
      } else {
        g.PassRoute = p.detail;
        PassRates rates;
        PassResultFormula(c, rates, g.PlayCall, PassYardageFormula);
        passes.push_back(p.label + g.ResultColumnText);
      }
    }
    EXPECT_EQ(board.b.controls.RunList, runs) << r.slot;
    EXPECT_EQ(board.b.controls.PassList, passes) << r.slot;
    // Guards against an empty comparison: if the formula left no text, both sides would hold bare
    // 11-character labels and still be equal.
    EXPECT_GT(passes.front().size(), 11u);
  }
}

TEST(AnalysisBoardLists, NoPickedPlayerLeavesBothListsEmpty) {
  BoardFixture f;
  f.Ready();
  f.b.controls.RunList = {"old"};
  f.b.controls.PassList = {"old"};
  // No selection is -1. The old lines show that the lists are cleared even though nothing new is
  // built, and the estimate mode must survive the early way out.
  f.b.controls.OPlistIndex = -1;
  BuildPlayerPASSLIST(*f.s, f.b);
  EXPECT_TRUE(f.b.controls.RunList.empty());
  EXPECT_TRUE(f.b.controls.PassList.empty());
  EXPECT_EQ(f.s->game.EstimateMode, 1);
}

// ---- Blitzers ---------------------------------------------------------------------------------

TEST(AnalysisBoardBlitz, BoxesFollowTheSlotsAfterTheLinemen) {
  BoardFixture f;
  f.Player(kDefense, 8).DefensePosition = FixedText("DE", 5);  // a lineman at a later slot
  f.Ready(1, 1);                                               // 4-3: four linemen
  const BoardSettings& c = f.b.controls;
  EXPECT_EQ(f.b.FirstBlitzSlot, 5);
  // Box n stands for slot n + 4, so the lineman placed at slot 8 hides box 4. He still keeps his
  // place among the candidates, which leaves the numbering of the later boxes unchanged. Box 8
  // would be slot 12, which does not exist.
  const bool shown[] = {false, true, true, true, false, true, true, true, false};
  for (size_t n = 1; n <= 8; ++n) {
    EXPECT_EQ(c.BlitzVisible[n], shown[n]) << n;
    EXPECT_FALSE(c.BlitzCheck[n]) << n;
    EXPECT_EQ(f.b.BlitzCandidates[n], n <= 7 ? static_cast<int32_t>(n + 4) : 0) << n;
  }
  // The number shown is one above the fixture's pass rush rating: 6 for D5, 12 for D11.
  EXPECT_EQ(c.BlitzCaption[1], "D5 OLB  6");
  EXPECT_EQ(c.BlitzCaption[7], "D11 S  12");

  BoardFixture three;
  // The fixture's positions are those of the 4-3, where player 4 is a lineman. In the 3-4 he
  // stands at the first candidate slot and must be a linebacker, or his box would be hidden. Slots
  // 4 to 11 then fill all eight boxes.
  three.Player(kDefense, 4).DefensePosition = FixedText("OLB", 5);
  three.Ready(1, 2);  // 3-4: eight candidates
  EXPECT_EQ(three.b.FirstBlitzSlot, 4);
  for (size_t n = 1; n <= 8; ++n) EXPECT_TRUE(three.b.controls.BlitzVisible[n]) << n;
}

TEST(AnalysisBoardBlitz, ClicksToggleMarksAndPlatoonChangeClearsThem) {
  BoardFixture f;
  f.Ready(1, 1);
  Game& g = f.s->game;
  ClickBlitz(*f.s, f.b, 2, true);
  // A click updates three things together: the mark by box number, the flag by slot, and the count
  // of blitzers. With the first candidate at slot 5, box 7 sets flag 11.
  EXPECT_EQ(g.BlitzListMarks[2], 1);
  EXPECT_EQ(g.BlitzFlag[6], 1);  // slot 5 + 2 - 1
  EXPECT_EQ(g.BlitzerCount, 1);
  ClickBlitz(*f.s, f.b, 7, true);
  EXPECT_EQ(g.BlitzFlag[11], 1);
  EXPECT_EQ(g.BlitzerCount, 2);
  // The mark decides, not the box: a second click that leaves the box checked unmarks.
  ClickBlitz(*f.s, f.b, 2, true);
  EXPECT_EQ(g.BlitzListMarks[2], 0);
  EXPECT_EQ(g.BlitzFlag[6], 0);
  EXPECT_EQ(g.BlitzerCount, 1);

  // List entry 4 is formation 5. The change must also clear flags set under the old formation,
  // because the same box can mean another slot in the new one.
  SelectDefensePlatoon(*f.s, f.b, 4);
  EXPECT_EQ(g.DefenseFormation, 5);
  EXPECT_EQ(g.BlitzerCount, 0);
  for (size_t n = 1; n <= 8; ++n) {
    EXPECT_FALSE(f.b.controls.BlitzCheck[n]);
    EXPECT_EQ(g.BlitzListMarks[n], 0);
  }
  for (size_t p = 0; p < g.BlitzFlag.size(); ++p) EXPECT_EQ(g.BlitzFlag[p], 0) << p;
  ClickBlitz(*f.s, f.b, 1, true);
  EXPECT_EQ(g.BlitzFlag[5], 1);  // 4-2 Nickel: first candidate at slot 5
}

// ---- Coverage ---------------------------------------------------------------------------------

TEST(AnalysisBoardCoverage, LinesOnlyWithBothTeams) {
  struct Row {
    int32_t offenseTeam;
    int32_t defenseTeam;
    size_t lines;
  };
  const Row rows[] = {{9, 10, 5}, {0, 10, 0}, {9, 0, 0}, {0, 0, 0}};
  for (const Row& r : rows) {
    BoardFixture f;
    f.Ready();
    // Team 0 means not chosen. The teams are replaced after Ready so that the lineups are the same
    // in each row, and the old line shows that the list is emptied when either team is missing.
    f.s->game.GameTeams = {0, r.offenseTeam, r.defenseTeam};
    f.b.controls.CoverList = {"old"};
    ResetCover(*f.s, f.b);
    EXPECT_EQ(f.b.controls.CoverList.size(), r.lines) << r.offenseTeam << " " << r.defenseTeam;
  }
}

TEST(AnalysisBoardCoverage, LineNamesReceiverFiguresAndDefender) {
  BoardFixture f;
  // Player 2 keeps 250 receiving yards with no receptions, so his average would divide by zero;
  // the line must show 0.0.
  f.Real(kOffense, 2).Receptions = 0;
  f.Ready();
  ResetCover(*f.s, f.b);
  const std::vector<std::string>& lines = f.b.controls.CoverList;
  ASSERT_EQ(lines.size(), 5u);
  for (int slot = 1; slot <= 5; ++slot) {
    const int32_t d = f.s->game.CoverageDefender[static_cast<size_t>(slot)];
    // The defender number indexes the player table in the next line, so the test stops here when a
    // receiver has nobody on him.
    ASSERT_GT(d, 0) << slot;
    const std::string defender =
        "D" + std::to_string(d) + " " + std::to_string(d) + " " + f.Player(kDefense, d).DefensePosition;
    const std::string figures = slot == 2 ? "(0/0.0)" : "(" + std::to_string(10 * slot) + "/12.5)";
    EXPECT_EQ(lines[static_cast<size_t>(slot - 1)],
              "O" + std::to_string(slot) + " " + figures + " vs " + defender);
  }
}

TEST(AnalysisBoardCoverage, CoverageClickWaitsForAnOffence) {
  BoardFixture f;
  // Ready is not called, so no offence is chosen: the pick shows in the list while the game keeps
  // zone at normal depth.
  SelectCoverage(*f.s, f.b, 3);
  EXPECT_EQ(f.s->game.CoverageType, "ZONE");
  EXPECT_EQ(f.s->game.CoverageDepth, "NORMAL");
  EXPECT_EQ(f.b.controls.CoverageList, 3);  // the list shows the pick all the same

  BoardFixture g;
  g.Ready();
  SelectCoverage(*g.s, g.b, 4);
  EXPECT_EQ(g.s->game.CoverageType, "MAN");
  EXPECT_EQ(g.s->game.CoverageDepth, "TIGHT");
  EXPECT_TRUE(g.b.controls.DoubleListEnabled);
  // A doubled receiver is stored under his own number, so entry 2 holds 2 and 0 means not doubled.
  // "None" is box 0 and shares the click handler with the receivers.
  ClickDouble(*g.s, g.b, 2, true);
  EXPECT_EQ(g.s->game.DoubledReceivers[2], 2);
  ClickDouble(*g.s, g.b, 0, true);  // "None" clears the doubles
  EXPECT_FALSE(g.b.controls.DoubleSelected[2]);
  EXPECT_EQ(g.s->game.DoubledReceivers[2], 0);
  ClickDouble(*g.s, g.b, 3, true);
  // Going back to zone drops the doubles, selects "None" again and disables the list, so no double
  // from man coverage stays behind.
  SelectCoverage(*g.s, g.b, 2);
  EXPECT_EQ(g.s->game.CoverageType, "ZONE");
  EXPECT_EQ(g.s->game.CoverageDepth, "DEEP");
  EXPECT_FALSE(g.b.controls.DoubleSelected[3]);
  EXPECT_TRUE(g.b.controls.DoubleSelected[0]);
  EXPECT_FALSE(g.b.controls.DoubleListEnabled);
}

// ---- Offensive options --------------------------------------------------------------------------

TEST(AnalysisBoardOptions, InterlockedBoxes) {
  using Step = void (*)(Session&, AnalysisBoard&, bool);
  struct Action {
    Step step;
    bool checked;
  };
  struct Row {
    const char* name;
    std::vector<Action> actions;
    bool playAction;
    bool rollout;
    bool counter;
  };
  // The rules are not symmetric: turning the roll off clears the counter, while turning it on
  // leaves the counter set. Counter and play action exclude each other, and the later click wins,
  // so the order of the actions in a row is part of the case.
  const Row rows[] = {
      {"QB Roll off unchecks Run Counter",
       {{SetRollout, true}, {SetCounter, true}, {SetRollout, false}},
       false,
       false,
       false},
      {"Run Counter unchecks Play Action", {{SetPlayAction, true}, {SetCounter, true}}, false, false, true},
      {"Play Action unchecks Run Counter", {{SetCounter, true}, {SetPlayAction, true}}, true, false, false},
      {"QB Roll on keeps Run Counter", {{SetCounter, true}, {SetRollout, true}}, false, true, true},
  };
  for (const Row& r : rows) {
    BoardFixture f;
    for (const Action& a : r.actions) a.step(*f.s, f.b, a.checked);
    const BoardSettings& c = f.b.controls;
    EXPECT_EQ(c.PlayActionCheck, r.playAction) << r.name;
    EXPECT_EQ(c.RolloutCheck, r.rollout) << r.name;
    EXPECT_EQ(c.CounterCheck, r.counter) << r.name;
    EXPECT_EQ(f.s->game.PlayActionOption, r.playAction ? "Y" : "N") << r.name;
    EXPECT_EQ(f.s->game.RolloutOption, r.rollout ? "Y" : "N") << r.name;
    EXPECT_EQ(f.s->game.CounterOption, r.counter ? "Y" : "N") << r.name;
  }

  BoardFixture f;
  // The two boundary options exclude each other: this one starts on, and choosing to head out of
  // bounds must turn it off.
  f.s->game.StayInBoundsOption = "Y";
  SetHeadOutOfBounds(*f.s, f.b, true);
  EXPECT_EQ(f.s->game.HeadOutOfBounds, "Y");
  EXPECT_EQ(f.s->game.StayInBoundsOption, "N");
  SetQbMustPass(*f.s, f.b, true);
  EXPECT_EQ(f.s->game.QbMustPass, "Y");
}

TEST(AnalysisBoardOptions, StrongSideAlternatesFromLeft) {
  // Only "L" turns into "R"; "R", an empty value and an unknown letter all become "L", so the
  // first click on an unset side gives left.
  const char* rows[][2] = {{"R", "L"}, {"L", "R"}, {"", "L"}, {"X", "L"}};
  for (const auto& r : rows) {
    BoardFixture f;
    f.s->game.StrongSide = r[0];
    ToggleStrongSide(*f.s, f.b);
    EXPECT_EQ(f.s->game.StrongSide, r[1]) << r[0];
    EXPECT_EQ(f.b.controls.StrongCaption, std::string("Strong-") + r[1]) << r[0];
  }
}

// ---- Activation -------------------------------------------------------------------------------

TEST(AnalysisBoardActivation, SortsTeamsAndResetsTheCalls) {
  BoardFixture f;
  // The names are out of alphabetical order and leave gaps, and team 11 is only blanks. The sorted
  // names must skip the blank one, and SortedTeamList maps list places back to team numbers with a
  // filler at index 0: place 1 is Albany, team 5.
  f.s->league.CityNames[3] = "Omaha";
  f.s->league.CityNames[5] = "Albany";
  f.s->league.CityNames[9] = "Nome";
  f.s->league.CityNames[11] = "   ";
  Game& g = f.s->game;
  // Leftovers of an earlier use, set so that the checks below show them being reset and not merely
  // untouched defaults.
  g.GameTeams = {0, 9, 10};
  g.DefenseCall = "PASS";
  g.CornerbackSwap = {0, 1, 1};
  // The first load comes before activation, and the checks below see the effect of both: it
  // empties the player slots, while the calls and controls are at their starting values once
  // activation is done.
  FirstLoadBoard(*f.s, f.b);
  ActivateBoard(*f.s, f.b);
  EXPECT_EQ(f.b.controls.TeamNames, (std::vector<std::string>{"Albany", "Nome", "Omaha"}));
  EXPECT_EQ(f.b.SortedTeamList, (std::vector<int32_t>{0, 5, 9, 3}));
  EXPECT_EQ(g.GameTeams, (BySide<int32_t>{0, 0, 0}));
  EXPECT_EQ(g.DefenseCall, "BASIC");
  EXPECT_EQ(g.CornerbackSwap, (BySide<int32_t>{0, 0, 0}));
  EXPECT_EQ(g.EstimateMode, 1);
  EXPECT_EQ(g.YardsToGoal, 80);
  EXPECT_EQ(g.GameTemperature, 70);
  EXPECT_EQ(g.Down, 1);
  EXPECT_EQ(g.YardsToGo, 10);
  EXPECT_EQ(g.WindSpeed, 0);
  EXPECT_EQ(f.b.controls.OplatList, -1);
  EXPECT_EQ(f.b.controls.DplatList, -1);
  EXPECT_FALSE(f.b.controls.KeyListEnabled);
  EXPECT_FALSE(f.b.controls.DoubleListEnabled);
  // The first load emptied both slots.
  EXPECT_TRUE(Trim(f.Player(kOffense, 1).ShortName).empty());

  // A platoon picked before an offence is chosen changes nothing at once.
  SelectOffensePlatoon(*f.s, f.b, 3);
  // The control remembers the choice, but with team 0 on offence no player list is built.
  EXPECT_EQ(f.b.controls.OplatList, 3);
  EXPECT_TRUE(f.b.controls.OPlist.empty());
}

}  // namespace
}  // namespace huddle
