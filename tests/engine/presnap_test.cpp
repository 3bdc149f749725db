#include "engine/presnap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/fixed_text.h"
#include "engine/game_start.h"
#include "engine/presnap_fixture.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

// The quiet runs a memo is filled in and then read in: none, either, two different ones, and, for a
// change the game itself makes, the same run (a memo must follow those within a run too).
struct Runs {
  uint64_t before;
  uint64_t after;
};
std::vector<Runs> RunsAround(bool changeWithinRun) {
  std::vector<Runs> runs = {{0, 0}, {5, 0}, {0, 5}, {5, 6}};
  if (changeWithinRun) runs.push_back({5, 5});
  return runs;
}
// One change to what a memo read, and whether the game itself makes it while it runs.
struct RunCase {
  const char* change;
  std::function<void()> apply;
  bool withinRun;
};
std::string RunsTrace(const RunCase& c, const Runs& run) {
  return std::string(c.change) + ", runs " + std::to_string(run.before) + " and " + std::to_string(run.after);
}

// Every figure a snap's set-up leaves in the game, as one value to compare.
std::array<int32_t, 13> SnapSums(const Game& g) {
  return {g.OnFieldRunBlocking,
          g.OnFieldPassBlocking,
          g.BackfieldRunBlocking,
          g.BackfieldPassBlocking,
          g.BaseBackfieldRunBlocking,
          g.BaseBackfieldPassBlocking,
          g.OnFieldRunDefense,
          g.OnFieldPassCoverage,
          g.OnFieldPassRush,
          g.OnFieldDefenseTotal,
          g.BlitzerCount,
          g.CornerBlitzing == std::string_view("Y"),
          g.SafetyBlitzing == std::string_view("Y")};
}

class CaptionHooks : public QuietHooks {
 public:
  void ShowFreeSafetyLabel(const std::string& caption) override { shown.push_back(caption); }
  std::vector<std::string> shown;
};

// The defence's nine era averages a snap leaves in the game.
std::array<double, 9> EraAverages(const Game& g) {
  return {g.DefenseEraRushAverage,       g.DefenseEraCompletionPct,     g.DefenseEraYardsPerCompletion,
          g.DefenseEraInterceptionPct,   g.DefenseEraSackRate,          g.DefenseEraPuntAverage,
          g.DefenseEraPuntReturnAverage, g.DefenseEraKickReturnAverage, g.DefenseEraFieldGoalRate};
}

class PresnapTest : public ::testing::Test, public test::PresnapFixture {
 protected:
  // Runs the set-up with the pass-depth draw of a run ("any other call") scripted.
  void Setup(int depthRoll = 1) {
    dice.PushRoll(depthRoll, 3);
    PrePlaySetup(*game, *slots, *tables, dice);
    EXPECT_EQ(dice.Remaining(), 0u);
  }
  void Assign() { AssignCoverage(*game, *slots, *tables, hooks); }

  // A new game and new team slots for a snap of offensive formation `offenseFormation` against
  // defensive formation 1, 60 yards from the goal.
  void FreshSnap(int offenseFormation) {
    game = std::make_unique<Game>();
    game->OffenseSide = kOffense;
    game->DefenseSide = kDefense;
    game->OffenseFormation = offenseFormation;
    game->DefenseFormation = 1;
    game->YardsToGoal = 60;
    slots = std::make_unique<TeamSlots>();
  }

  // Two snaps in the run before the change fill the memos; after it, a snap in the run after on
  // the memos must give what a snap worked out in full gives, and not what it gave before.
  void ExpectChangeFollowed(const RunCase& c, const Runs& run, PlayerFitsMemo& fits, WholeSumsMemo* whole) {
    for (int snap = 0; snap < 2; ++snap) {
      dice.PushRoll(1, 3);
      PrePlaySetup(*game, *slots, *tables, dice, nullptr, nullptr, run.before, &fits, whole);
    }
    const auto before = SnapSums(*game);
    c.apply();
    auto read = std::make_unique<Game>(*game);
    dice.PushRoll(1, 3);
    PrePlaySetup(*game, *slots, *tables, dice, nullptr, nullptr, run.after, &fits, whole);
    dice.PushRoll(1, 3);
    PrePlaySetup(*read, *slots, *tables, dice);
    EXPECT_EQ(dice.Remaining(), 0u);
    EXPECT_EQ(SnapSums(*game), SnapSums(*read));
    EXPECT_NE(SnapSums(*game), before);  // the change moves the sums: memos taken again would show
  }
  int CoveredBy(int offensivePlayer) const {
    return game->CoverageDefender[static_cast<size_t>(offensivePlayer)];
  }

  // Blocking figures of the standard offence: every lineman 10/10.
  void BlockingOffense() {
    StandardOffense();
    for (int s = 1; s <= 11; ++s) OffenseRatings(s).RunBlock = OffenseRatings(s).PassBlock = 10;
    OffenseRatings(1).RunBlock = 4;
    OffenseRatings(1).PassBlock = 6;
    OffensePlayer(2).OffensePosition = "WR   ";  // out of position in a back's slot
    OffenseRatings(2).RunBlock = 8;
    OffenseRatings(2).PassBlock = 6;
    for (int p : {3, 4}) OffenseRatings(p).RunBlock = OffenseRatings(p).PassBlock = 2;
    OffenseRatings(5).RunBlock = 6;
    OffenseRatings(5).PassBlock = 5;
    slots->SlotStats[kRealStats][kOffense][5].GameInjury = 3;  // hurt tight end
    OffensePlayer(6).OffensePosition = "RB   ";                // the quarterback's slot takes no factor
    OffensePlayer(9).OffensePosition = "QB   ";                // out of position at center
    game->BallCarrier = 1;
  }

  CaptionHooks hooks;
};

TEST_F(PresnapTest, OffensiveSumsDiscountOutOfPositionHurtAndCarrierAndRoundAfterEveryTerm) {
  BlockingOffense();
  Field();
  Setup();
  // Run: carrier 0, 8 x 0.5, 2, 2, 6 x 0.7 = 4.2 (12.2 -> 12), 10, 10, 10, 5, 10, 10.
  EXPECT_EQ(game->OnFieldRunBlocking, 67);
  // Pass: 0, 3, 2, 2, 3.5 (10.5 -> 10, the even neighbour), then 10, 10, 10, 5, 10, 10; summed
  // first and rounded once it would be 66.
  EXPECT_EQ(game->OnFieldPassBlocking, 65);
  // The backfield sums keep the ball carrier: 4, 4, 2, 2, 4.2 and 6, 3, 2, 2, 3.5 (16.5 -> 16).
  EXPECT_EQ(game->BackfieldRunBlocking, 16);
  EXPECT_EQ(game->BackfieldPassBlocking, 16);
  EXPECT_EQ(game->BaseBackfieldRunBlocking, 16);
  EXPECT_EQ(game->BaseBackfieldPassBlocking, 16);
}

TEST_F(PresnapTest, SplitWidePlayersAndBlockersHeldInChangeTheSums) {
  BlockingOffense();
  Field();
  game->SplitWideBackFlag[1] = 1;
  game->SplitWideBackPlayer[1] = 2;  // adds nothing from his back's slot
  game->SplitWideTightEndFlag[2] = 1;
  game->SplitWideTightEndPlayer[2] = 5;  // a third: 6 x 0.7 x 0.33 = 1.386, 5 x 0.7 x 0.33 = 1.155
  game->PassBlockFlags[3] = 1;           // held in: nothing in the pass sum
  Setup();
  EXPECT_EQ(game->OnFieldRunBlocking, 60);   // 0, 0, 2, 2, 1.386 -> 5, then 10 10 10 5 10 10
  EXPECT_EQ(game->OnFieldPassBlocking, 58);  // 0, 0, 0, 2, 1.155 -> 3, then 10 10 10 5 10 10
  EXPECT_EQ(game->BackfieldRunBlocking, 9);
  EXPECT_EQ(game->BackfieldPassBlocking, 11);
  // Formation 1 as it stands, without the options of the play.
  EXPECT_EQ(game->BaseBackfieldRunBlocking, 16);
  EXPECT_EQ(game->BaseBackfieldPassBlocking, 16);
}

TEST_F(PresnapTest, BaseBackfieldIsFormationOnePlayersJudgedInTheFormationOnTheField) {
  // Formation 6 ("4 Wide") has one back; formation 1's second back is a back there, a receiver
  // slot here.
  StandardOffense(1);
  for (int s = 1; s <= 11; ++s) Offense(6, s, 20 + s, s == 1 ? "RB" : s <= 5 ? "WR" : "OL");
  OffenseRatings(2).RunBlock = 8;
  OffenseRatings(1).RunBlock = 4;
  Field();
  game->OffenseFormation = 6;
  Setup();
  // Player 1 (RB) fits slot 1 (RB): 4; player 2 (RB) in slot 2, a WR slot of formation 6: 4.
  EXPECT_EQ(game->BaseBackfieldRunBlocking, 8);
  EXPECT_EQ(game->BackfieldRunBlocking, 0);
}

// Formation 1's back and the back of the formation on the field are judged each by his own code
// and hurt mark, however the other one stands.
TEST_F(PresnapTest, BaseAndOnFieldBacksTakeTheirOwnFitsAndHurtMarks) {
  struct Case {
    const char* change;
    const char* baseCode;
    bool baseHurt;
    const char* onFieldCode;
    bool onFieldHurt;
    int32_t base;     // BaseBackfieldRunBlocking
    int32_t onField;  // BackfieldRunBlocking
  };
  const Case cases[] = {
      {"both fit, both healthy", "RB", false, "RB", false, 10, 20},
      {"formation 1's back hurt", "RB", true, "RB", false, 7, 20},
      {"the back on the field hurt", "RB", false, "RB", true, 10, 14},
      {"formation 1's back out of position", "WR", false, "RB", false, 5, 20},
      {"the back on the field out of position", "RB", false, "WR", false, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    slots = std::make_unique<TeamSlots>();
    StandardOffense(1);
    // Formation 6 ("4 Wide"): players 21..31, its one back (slot 1) player 21.
    for (int s = 1; s <= 11; ++s) Offense(6, s, 20 + s, s == 1 ? c.onFieldCode : s <= 5 ? "WR" : "OL");
    OffensePlayer(1).OffensePosition = FixedText(c.baseCode, 5);
    OffenseRatings(1).RunBlock = 10;
    OffenseRatings(21).RunBlock = 20;
    slots->SlotStats[kRealStats][kOffense][1].GameInjury = c.baseHurt ? 1 : 0;
    slots->SlotStats[kRealStats][kOffense][21].GameInjury = c.onFieldHurt ? 1 : 0;
    Field();
    game->OffenseFormation = 6;
    game->BallCarrier = 0;
    Setup();
    EXPECT_EQ(game->BaseBackfieldRunBlocking, c.base);
    EXPECT_EQ(game->BackfieldRunBlocking, c.onField);
  }
}

// On a play with no split-wide option, a back or end held in to block adds nothing to the pass
// sum and the ball carrier nothing to either on-field sum, whether he fits and is healthy or not;
// the backfield sums keep both.
TEST_F(PresnapTest, BlockersHeldInAndTheCarrierWithoutASplitOption) {
  struct Case {
    const char* change;
    int32_t heldIn;     // the slot held in to block, 0 for none
    const char* code;   // the code of the tight end (slot 5)
    bool hurt;          // the tight end's hurt mark
    int32_t carrier;    // the ball carrier, 0 for none
    int32_t run, pass;  // OnFieldRunBlocking, OnFieldPassBlocking
    int32_t backfield;  // BackfieldRunBlocking and BackfieldPassBlocking
  };
  const Case cases[] = {
      {"nobody held in, no carrier", 0, "TE", false, 0, 110, 110, 50},
      {"the tight end held in", 5, "TE", false, 0, 110, 100, 50},
      {"the tight end held in and hurt", 5, "TE", true, 0, 107, 100, 47},
      {"the tight end held in out of position", 5, "WR", false, 0, 105, 100, 45},
      {"a receiver carries", 0, "TE", false, 4, 100, 100, 50},
      {"the back held in carries", 1, "TE", false, 1, 100, 100, 50},
      {"the hurt tight end carries", 0, "TE", true, 5, 100, 100, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    slots = std::make_unique<TeamSlots>();
    StandardOffense();
    for (int p = 1; p <= 11; ++p) OffenseRatings(p).RunBlock = OffenseRatings(p).PassBlock = 10;
    OffensePlayer(5).OffensePosition = FixedText(c.code, 5);
    slots->SlotStats[kRealStats][kOffense][5].GameInjury = c.hurt ? 1 : 0;
    Field();
    game->PassBlockFlags.fill(0);
    if (c.heldIn != 0) game->PassBlockFlags[static_cast<size_t>(c.heldIn)] = 1;
    game->BallCarrier = c.carrier;
    Setup();
    EXPECT_EQ(game->OnFieldRunBlocking, c.run);
    EXPECT_EQ(game->OnFieldPassBlocking, c.pass);
    EXPECT_EQ(game->BackfieldRunBlocking, c.backfield);
    EXPECT_EQ(game->BackfieldPassBlocking, c.backfield);
  }
}

TEST_F(PresnapTest, DefensiveSumsBlitzersBlankPositionsAndHurtDefenders) {
  StandardDefense();
  for (int p = 1; p <= 11; ++p) {
    PlayerRatings& r = DefenseRatings(p);
    r.RunDefense = r.PassDefense = r.TotalDefense = 10;
    r.PassRush = 4;
  }
  DefensePlayer(6).DefensePosition = "DT   ";  // out of position at inside linebacker
  DefenseLine(kRealStats, 5).GameInjury = 1;
  Field();
  DefensePlayer(8).DefensePosition = "     ";  // blank, in a corner's slot
  DefensePlayer(10).DefensePosition = "     ";
  game->BlitzFlag[1] = 1;  // a lineman sent adds only his pass rush and is no blitzer
  game->BlitzFlag[9] = 1;  // a corner
  game->BlitzFlag[11] = 1;
  DefenseLine(kRealStats, 11).GameInjury = 2;  // a hurt safety
  Setup();
  // Run: 10 10 10 10 7 5 10, corner blank 5 (no -1 in a corner's slot), 10, blank safety -1, 7.
  EXPECT_EQ(game->OnFieldRunDefense, 83);
  // Coverage without the three flagged: 10 10 10 7 5 10, blank -1 twice.
  EXPECT_EQ(game->OnFieldPassCoverage, 50);
  // Rush: four linemen 16, corner 4 x 3 + 3 = 15, hurt safety 15 x 0.7 = 10.5 (41.5 -> 42).
  EXPECT_EQ(game->OnFieldPassRush, 42);
  EXPECT_EQ(game->BlitzerCount, 2);
  EXPECT_EQ(game->CornerBlitzing, "Y");
  EXPECT_EQ(game->SafetyBlitzing, "Y");
  // Total: out of position halves (the inside linebacker and both blanks); no hurt factor.
  EXPECT_EQ(game->OnFieldDefenseTotal, 95);
}

// A real-life injury mark and a seat on the sideline count alike (0.7), and each only on its own
// side: the two units share player numbers, and a mark of one side's player leaves the other
// side's sums as they were.
TEST_F(PresnapTest, HurtMarksCountOnlyOnTheirOwnSide) {
  struct Sums {
    std::array<int32_t, 6> offence;
    std::array<int32_t, 3> defence;
    bool operator==(const Sums&) const = default;
  };
  const auto sums = [&] {
    Setup();
    return Sums{
        {game->OnFieldRunBlocking, game->OnFieldPassBlocking, game->BackfieldRunBlocking,
         game->BackfieldPassBlocking, game->BaseBackfieldRunBlocking, game->BaseBackfieldPassBlocking},
        {game->OnFieldRunDefense, game->OnFieldPassCoverage, game->OnFieldPassRush}};
  };
  StandardOffense();
  StandardDefense();
  for (int p = 1; p <= 11; ++p) {
    OffenseRatings(p).RunBlock = OffenseRatings(p).PassBlock = 10;
    PlayerRatings& r = DefenseRatings(p);
    r.RunDefense = r.PassDefense = r.TotalDefense = 10;
    r.PassRush = 10;
  }
  game->BallCarrier = 1;
  Field();
  const Sums healthy = sums();

  struct Case {
    const char* mark;
    int side;
    bool sideline;  // else an injury mark
  };
  const Case cases[] = {
      {"offence injured", kOffense, false},
      {"offence sidelined", kOffense, true},
      {"defence injured", kDefense, false},
      {"defence sidelined", kDefense, true},
  };
  std::array<Sums, 4> marked{};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.mark);
    for (int side : {kOffense, kDefense}) {
      slots->SlotStats[kRealStats][side][2].GameInjury = 0;
      slots->lineups.Sidelined[side][2] = 0;
    }
    // Player 2: a back in the offence's backfield, a lineman (who rushes) in the defence.
    if (c.sideline) {
      slots->lineups.Sidelined[c.side][2] = 1;
    } else {
      slots->SlotStats[kRealStats][c.side][2].GameInjury = 1;
    }
    marked[i] = sums();
    if (c.side == kOffense) {
      EXPECT_NE(marked[i].offence, healthy.offence);
      EXPECT_EQ(marked[i].defence, healthy.defence);
    } else {
      EXPECT_EQ(marked[i].offence, healthy.offence);
      EXPECT_NE(marked[i].defence, healthy.defence);
    }
  }
  EXPECT_EQ(marked[0], marked[1]);
  EXPECT_EQ(marked[2], marked[3]);
}

// Whatever code a player keeps and however it is stored, the sums judge him as the rule judges
// his trimmed code in each slot: every player of both units takes the same code, each in-position
// slot adds 10, each other slot 5 (a blank defender -1, but in a corner's slot).
TEST_F(PresnapTest, EveryStoredCodeIsJudgedAsTheSlotRuleJudgesItsTrimmedCode) {
  const std::vector<std::string> stored = {
      "RB   ", "HB   ", "WR   ", "TE-WR", "QB-RB", "T    ", "G-T  ", "C-G  ", "OL   ", "QB   ", "K    ",
      "DE   ", "DL   ", "DT   ", "DE-LB", "LB   ", "ILB  ", "OLB  ", "LB-S ", "CB   ", "DB   ", "S    ",
      "     ", "",      "DE",    " DE  ", "S ",    "LB-SS", "qb   ", "OL X ", "C  G ",
  };
  for (const std::string& code : stored) {
    SCOPED_TRACE("[" + code + "]");
    StandardOffense();
    StandardDefense();
    for (int p = 1; p <= 11; ++p) {
      OffenseRatings(p).RunBlock = 10;
      DefenseRatings(p).RunDefense = DefenseRatings(p).TotalDefense = 10;
    }
    Field();
    for (int p = 1; p <= 11; ++p) OffensePlayer(p).OffensePosition = DefensePlayer(p).DefensePosition = code;
    game->BallCarrier = 0;
    game->OffenseFormation = game->DefenseFormation = 1;
    Setup();
    const std::string_view trimmed = Trim(code);
    int32_t blocking = 0, runDefense = 0, total = 0;
    for (int s = 1; s <= 11; ++s) {
      blocking += s == kQuarterbackSlot || CheckOffensePosition(*tables, 1, s, trimmed) ? 10 : 5;
      const bool fits = CheckDefensePosition(*tables, 1, s, trimmed);
      total += fits ? 10 : 5;
      runDefense += trimmed.empty() && s != 8 && s != 9 ? -1 : fits ? 10 : 5;  // 8 and 9 are the corners
    }
    EXPECT_EQ(game->OnFieldRunBlocking, blocking);
    EXPECT_EQ(game->OnFieldDefenseTotal, total);
    EXPECT_EQ(game->OnFieldRunDefense, runDefense);
  }
}

TEST_F(PresnapTest, EraAveragesOverTheDefendingTeamsPlayers) {
  tables->EraRushAverage(1, 2000) = 4.0;
  tables->EraRushAverage(1, 2006) = 4.4;
  tables->EraRushAverage(2, 2006) = 5.0;
  tables->EraSackRate(1, 2006) = 7.0;
  tables->EraFieldGoalRate(2, 2006) = 0.8;
  StandardDefense();
  const int seasons[] = {0, 150, 156, 156, 156, 156};
  for (int p = 1; p <= 5; ++p) DefenseLine(kRealStats, p).BaseYear = static_cast<uint8_t>(seasons[p]);
  DefensePlayer(3).League = 0;  // reads league 1
  DefensePlayer(4).League = 2;
  DefensePlayer(5).Team = 11;  // not on the team in the game
  for (int p = 6; p <= 11; ++p) DefensePlayer(p).Team = 0;
  Setup();
  EXPECT_DOUBLE_EQ(game->DefenseEraRushAverage, (4.0 + 4.4 + 4.4 + 5.0) / 4);
  EXPECT_DOUBLE_EQ(game->DefenseEraSackRate, 7.0 * 2 / 4);
  EXPECT_DOUBLE_EQ(game->DefenseEraFieldGoalRate, 0.8 / 4);

  // Nobody of the team on the roster: the totals stay 0 (divided by 1).
  game->GameTeams[kDefense] = 77;
  Setup();
  EXPECT_DOUBLE_EQ(game->DefenseEraRushAverage, 0);
}

// A snap takes the defence's era averages from the memo while what they came from stands: every
// change of what they read (a player's season, league or team, the side's team, an era value, the
// side on defence) must give what working them out afresh gives, whether either snap was in a
// quiet run of the driver or not, and when both were in quiet runs but different ones (the teams
// may have changed between two games). What the game itself changes in a run (the side on
// defence) must follow within one run too.
TEST_F(PresnapTest, MemoEraAveragesFollowEveryChangeOfWhatTheyRead) {
  const RunCase cases[] = {
      {"a player's season", [&] { DefenseLine(kRealStats, 2).BaseYear = 150; }, false},
      {"a player's league", [&] { DefensePlayer(3).League = 2; }, false},
      {"a player leaves the team", [&] { DefensePlayer(4).Team = 0; }, false},
      {"a player joins the team", [&] { DefensePlayer(12).Team = 10; }, false},
      {"the side's team", [&] { game->GameTeams[kDefense] = 11; }, true},
      {"an era value", [&] { tables->EraRushAverage(1, 2006) = 3.0; }, false},
      {"the side on defence", [&] { game->OffenseSide = kDefense; }, true},
  };
  for (const RunCase& c : cases) {
    for (const Runs& run : RunsAround(c.withinRun)) {
      SCOPED_TRACE(RunsTrace(c, run));
      game = std::make_unique<Game>();
      game->OffenseSide = kOffense;
      game->GameTeams = {0, 9, 10};
      slots = std::make_unique<TeamSlots>();
      tables = std::make_unique<Tables>();
      tables->EraRushAverage(1, 2000) = 4.0;
      tables->EraRushAverage(1, 2006) = 4.4;
      tables->EraRushAverage(2, 2000) = 6.0;
      tables->EraRushAverage(2, 2006) = 5.0;
      StandardOffense();
      StandardDefense();
      // The defence's team: players 1..4, one of them of 2000; 5..11 and 12 (league 2, 2000) another.
      DefenseLine(kRealStats, 1).BaseYear = 150;
      for (int p = 5; p <= 12; ++p) DefensePlayer(p).Team = 11;
      DefensePlayer(12).League = 2;
      DefenseLine(kRealStats, 12).BaseYear = 150;

      DefenseEraMemo memo;
      memo.Set(*game, *slots, *tables, run.before);
      memo.Set(*game, *slots, *tables, run.before);  // a second snap of the run takes the record
      const std::array<double, 9> before = EraAverages(*game);
      c.apply();
      memo.Set(*game, *slots, *tables, run.after);
      const std::array<double, 9> kept = EraAverages(*game);

      auto fresh = std::make_unique<Game>();
      fresh->OffenseSide = game->OffenseSide;
      fresh->GameTeams = game->GameTeams;
      SetDefenseEraAverages(*fresh, *slots, *tables);
      EXPECT_EQ(kept, EraAverages(*fresh));
      EXPECT_NE(kept, before);  // the change moves the figures: a memo taken again would show
    }
  }
}

// Over a long run of snaps, with changes of every kind between them (most snaps change nothing,
// as in a game), the memo gives each snap exactly what working the averages out afresh gives,
// whichever side defends.
TEST_F(PresnapTest, MemoEraAveragesEqualAFreshWorkingOutSnapAfterSnap) {
  for (int year = 1990; year <= 2007; ++year) {
    for (int league : {1, 2}) {
      tables->EraRushAverage(league, year) = 3.5 + 0.01 * year + league;
      tables->EraSackRate(league, year) = 0.001 * year - league;
    }
  }
  for (int side : {kOffense, kDefense}) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      slots->SlotPlayers[side][p].Team = static_cast<uint8_t>(side == kOffense ? 9 : 10);
      slots->SlotPlayers[side][p].League = 1;
      slots->SlotStats[kRealStats][side][p].BaseYear = 150;
    }
  }
  std::mt19937 random(11);
  const auto pick = [&random](int from, int to) {
    return from + static_cast<int>(random() % static_cast<unsigned>(to - from + 1));
  };
  DefenseEraMemo memo;
  for (int snap = 0; snap < 3000; ++snap) {
    const int side = pick(1, 2);
    const int p = pick(1, kRosterPlayers);
    switch (pick(0, 11)) {
      case 0:
        slots->SlotStats[kRealStats][side][p].BaseYear = static_cast<uint8_t>(pick(140, 157));
        break;
      case 1:
        slots->SlotPlayers[side][p].League = static_cast<uint8_t>(pick(0, 3));
        break;
      case 2:
        slots->SlotPlayers[side][p].Team = static_cast<uint8_t>(pick(8, 11));
        break;
      case 3:
        game->GameTeams[static_cast<size_t>(side)] = pick(9, 10);
        break;
      case 4:
        tables->EraRushAverage(pick(1, 2), pick(1990, 2007)) = pick(30, 60) / 10.0;
        break;
      case 5:
      case 6:
        game->OffenseSide = 3 - game->OffenseSide;
        break;
      default:
        break;  // an ordinary snap: nothing changed
    }
    memo.Set(*game, *slots, *tables);
    auto fresh = std::make_unique<Game>();
    fresh->OffenseSide = game->OffenseSide;
    fresh->GameTeams = game->GameTeams;
    SetDefenseEraAverages(*fresh, *slots, *tables);
    ASSERT_EQ(EraAverages(*game), EraAverages(*fresh)) << "snap " << snap;
  }
}

TEST_F(PresnapTest, GoalLineAndPreventCallsAdjustTheCoverage) {
  struct Case {
    const char* call;
    const char* type;
    const char* depth;
    const char* typeAfter;
    const char* depthAfter;
  };
  const Case cases[] = {
      {"GOALLINE", "ZONE", "NORMAL", "ZONE", "SHORT"}, {"GOALLINE", "MAN", "LOOSE", "MAN", "TIGHT"},
      {"PREVENT", "MAN", "SHORT", "ZONE", "DEEP"},     {"BASIC", "MAN", "LOOSE", "MAN", "LOOSE"},
      {"PASS", "ZONE", "SHORT", "ZONE", "SHORT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    game->DefenseCall = c.call;
    game->CoverageType = c.type;
    game->CoverageDepth = c.depth;
    Setup();
    EXPECT_EQ(game->CoverageType, c.typeAfter);
    EXPECT_EQ(game->CoverageDepth, c.depthAfter);
  }
}

TEST_F(PresnapTest, PassDepthAndLengthByCallRouteAndField) {
  StandardOffense();
  Field();
  struct Case {
    const char* call;
    const char* route;
    int toGoal;
    int toGo;
    int carrier;  // 3 is a wide receiver, 1 a back
    std::vector<std::pair<int, int>> rolls;
    int depth;
    int lengthClass;
  };
  const Case cases[] = {
      {"SCREEN", "", 50, 10, 1, {{3, 3}}, -1, 2},
      {"SHORT", "FLAT", 50, 10, 1, {{1, 3}}, -4, 3},
      {"SHORT", "FLAT", 97, 10, 1, {{2, 3}}, 1, 3},  // no room behind the line: the draw is replaced
      {"SHORT", "OUT", 50, 10, 3, {{3, 3}}, 4, 3},
      {"SHORT", "HITCH", 50, 10, 3, {{1, 3}}, 6, 3},
      {"SHORT", "SHOVEL", 50, 10, 1, {{2, 3}, {3, 3}}, -5, 3},
      {"LONG", "FLY", 50, 10, 3, {{4, 4}}, 23, 7},
      {"FLEAFLKR", "", 50, 10, 3, {{1, 4}}, 20, 5},
      {"BOMB", "FLY", 50, 10, 3, {{1, 7}}, 36, 8},
      {"BOMB", "FLY", 20, 10, 3, {{7, 7}, {1, 3}}, 24, 8},  // the end zone caps it
      {"HAILMARY", "", 60, 10, 3, {{7, 7}}, 50, 5},
      {"SECONDARY", "", 50, 11, 3, {{1, 3}}, 11, 5},
      {"SECONDARY", "", 50, 10, 1, {{3, 3}}, 8, 5},
      {"DIVE", "", 50, 10, 1, {{2, 3}}, 11, 5},
      {"DIVE", "", 3, 3, 1, {{3, 3}, {1, 3}}, 7, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.route + " " + std::to_string(c.toGoal));
    game->PlayCall = c.call;
    game->PassRoute = c.route;
    game->YardsToGoal = c.toGoal;
    game->YardsToGo = c.toGo;
    game->BallCarrier = c.carrier;
    for (auto [value, n] : c.rolls) dice.PushRoll(value, n);
    PrePlaySetup(*game, *slots, *tables, dice);
    EXPECT_EQ(dice.Remaining(), 0u);
    EXPECT_EQ(game->PassDepth, c.depth);
    EXPECT_EQ(game->PassLengthClass, c.lengthClass);
  }
}

TEST_F(PresnapTest, BallCarrierSlotFeatureBackAndLeadBlocker) {
  StandardOffense(1);
  const char* fullhouse[] = {"", "RB", "RB", "RB", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
  for (int s = 1; s <= 11; ++s) Offense(11, s, 20 + s, fullhouse[s]);
  for (int s = 1; s <= 11; ++s) Offense(7, s, 40 + s, s <= 5 ? "WR" : "OL");
  Field();
  struct Case {
    int formation;
    int carrier;
    int carrierSlot;
    int featureBack;
    int leadBlocker;
  };
  const Case cases[] = {
      {1, 6, 6, 1, 2},  // the quarterback
      {1, 9, 6, 1, 2},  // a lineman: the slot stays as it was
      {11, 23, 3, 21, 23},
      {7, 45, 5, 0, 0},  // five receivers, no backs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation);
    game->OffenseFormation = c.formation;
    game->BallCarrier = c.carrier;
    Setup();
    EXPECT_EQ(game->BallCarrierSlot, c.carrierSlot);
    EXPECT_EQ(game->FeatureBack, c.featureBack);
    EXPECT_EQ(game->LeadBlocker, c.leadBlocker);
  }
}

TEST_F(PresnapTest, NoSidesMeansLittleOrNothing) {
  StandardOffense();
  StandardDefense();
  Field();
  game->PassDepth = 77;
  game->OnFieldRunBlocking = 5;
  game->OffenseSide = 0;
  PrePlaySetup(*game, *slots, *tables, dice);  // no draws, nothing changed
  EXPECT_EQ(game->OnFieldRunBlocking, 5);

  game->OffenseSide = kOffense;
  game->DefenseSide = 0;
  game->OffenseFormation = 40;
  game->OnFieldRunDefense = 9;
  OffenseRatings(8).RunBlock = 12;
  PrePlaySetup(*game, *slots, *tables, dice);  // the offence only: no depth drawn
  EXPECT_EQ(game->OffenseFormation, 1);
  EXPECT_EQ(game->OnFieldRunBlocking, 12);
  EXPECT_EQ(game->OnFieldRunDefense, 0);
  EXPECT_EQ(game->PassDepth, 77);
}

TEST_F(PresnapTest, CoverPassDefenseReadsTheLastAssignment) {
  StandardOffense();
  StandardDefense();
  Field();
  DefenseRatings(9).PassDefense = 77;
  game->BallCarrier = 3;
  game->CoverageDefender[3] = 9;
  Setup();
  EXPECT_EQ(game->CoverPassDefense, 77);
}

// A defender sent on a blitz rushes by his slot's code: a corner, a safety and a defensive back
// add one, a corner or a safety marks its blitz; a lineman's slot rushes without counting as a
// blitz. Player 8 (a corner by his own code) takes slot 8 of the standard defence whatever it wants.
TEST_F(PresnapTest, BlitzersRushByTheirSlotsCode) {
  struct Case {
    const char* slotCode;
    int32_t rush;  // the four linemen's 16 and the blitzer's
    int32_t blitzers;
    const char* cornerBlitzing;
    const char* safetyBlitzing;
  };
  const Case cases[] = {
      {"CB", 16 + 15, 1, "Y", "N"}, {"S", 16 + 15, 1, "N", "Y"},  {"DB", 16 + 15, 1, "N", "N"},
      {"LB", 16 + 14, 1, "N", "N"}, {"XX", 16 + 14, 1, "N", "N"}, {"", 16 + 14, 1, "N", "N"},
      {"DL", 16 + 4, 0, "N", "N"},  {"DE", 16 + 4, 0, "N", "N"},  {"DT", 16 + 4, 0, "N", "N"},
  };
  StandardDefense();
  for (int p = 1; p <= 11; ++p) DefenseRatings(p).PassRush = 4;
  Field();
  game->BlitzFlag[8] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slotCode);
    tables->DefenseSlotPositions[8][1] = c.slotCode;
    Setup();
    EXPECT_EQ(game->OnFieldPassRush, c.rush);
    EXPECT_EQ(game->BlitzerCount, c.blitzers);
    EXPECT_EQ(game->CornerBlitzing, c.cornerBlitzing);
    EXPECT_EQ(game->SafetyBlitzing, c.safetyBlitzing);
  }
}

// The session's slot wants give every pair of formations the sums that reading the tables' codes at
// the snap gives: codes of every kind, players who fit some slots and not others, hurt players and
// blitzers among them; and again after codes of the tables changed, with no game start between.
TEST_F(PresnapTest, SlotWantsGiveEveryFormationTheSumsTheTablesGive) {
  const char* offence[] = {"", "RB", "HB", "WR", "TE-WR", "QB", "T", "G", "C", "OL", "TE", ""};
  const char* defence[] = {"", "DE", "DL", "DT", "OLB", "ILB", "LB", "CB", "S", "DB", "LB-S", ""};
  for (int p = 1; p <= 11; ++p) {
    PlayerRatings& o = Offense(1, p, p, offence[p]);
    o.RunBlock = static_cast<uint8_t>(p + 3);
    o.PassBlock = static_cast<uint8_t>(2 * p);
    PlayerRatings& d = Defense(1, p, p, defence[p]);
    d.RunDefense = static_cast<uint8_t>(p + 1);
    d.PassDefense = static_cast<uint8_t>(12 - p);
    d.PassRush = static_cast<uint8_t>(p);
    d.TotalDefense = static_cast<uint8_t>(3 * p);
  }
  // Each formation's row holds the players in its own order.
  for (int f = 0; f <= kDefenseFormations; ++f) {
    for (int s = 1; s <= kFormationSlots; ++s) {
      if (f <= kOffenseFormations)
        slots->lineups.OffenseLineup[kOffense][f][s] = static_cast<uint8_t>((s + f) % 11 + 1);
      slots->lineups.DefenseLineup[kDefense][f][s] = static_cast<uint8_t>((s + 2 * f) % 11 + 1);
    }
  }
  tables->OffenseSlotPositions[3][2] = "XX";
  tables->OffenseSlotPositions[4][5] = "";
  tables->DefenseSlotPositions[9][3] = "DB";
  tables->DefenseSlotPositions[2][4] = "XX";
  tables->DefenseSlotPositions[11][5] = "";
  slots->lineups.Sidelined[kOffense][2] = 1;
  DefenseLine(kRealStats, 4).GameInjury = 1;
  for (int p : {6, 7, 8, 9, 2}) game->BlitzFlag[static_cast<size_t>(p)] = 1;
  game->BallCarrier = 3;
  game->YardsToGoal = 60;

  SlotWantsMemo wants;
  const auto everyPair = [&](const std::string& when, uint64_t quietRun) {
    for (int of = 1; of <= kOffenseFormations; ++of) {
      for (int df = 0; df <= kDefenseFormations; ++df) {
        SCOPED_TRACE(when + ", formations " + std::to_string(of) + " and " + std::to_string(df));
        game->OffenseFormation = of;
        game->DefenseFormation = df;
        auto read = std::make_unique<Game>(*game);
        dice.PushRoll(1, 3);
        PrePlaySetup(*game, *slots, *tables, dice, nullptr, &wants, quietRun);
        dice.PushRoll(1, 3);
        PrePlaySetup(*read, *slots, *tables, dice);
        EXPECT_EQ(dice.Remaining(), 0u);
        EXPECT_EQ(SnapSums(*game), SnapSums(*read));
        EXPECT_EQ(game->CornerBlitzing, read->CornerBlitzing);
        EXPECT_EQ(game->SafetyBlitzing, read->SafetyBlitzing);
      }
    }
  };
  everyPair("first read", 0);
  everyPair("read in a quiet run", 5);
  everyPair("again in the run", 5);
  // One code of a slot changed in each of a few formations: a lineman's slot becomes a corner's, a
  // corner's a safety's, a receiver's a tight end's, a blank one a back's.
  tables->DefenseSlotPositions[1][1] = "CB";
  tables->DefenseSlotPositions[9][2] = "S";
  tables->DefenseSlotPositions[11][5] = "DB";
  tables->OffenseSlotPositions[2][1] = "TE";
  tables->OffenseSlotPositions[4][5] = "RB";
  everyPair("codes changed, the next run", 6);
  // And back, outside any run.
  tables->DefenseSlotPositions[1][1] = "DE";
  tables->OffenseSlotPositions[2][1] = "WR";
  everyPair("codes changed, no run", 0);
}

// In a quiet run of the driver the sums take the players' fits and real-life marks from the
// memo: every change of them must give the sums that reading the lines gives, whether either snap
// was in a run or not and when the runs differ; a seat on the sideline, which the game itself
// gives, must follow within one run too.
TEST_F(PresnapTest, PlayerFitsGiveTheSumsTheLinesGive) {
  const RunCase cases[] = {
      {"an offensive player's code", [&] { OffensePlayer(8).OffensePosition = "WR   "; }, false},
      {"a defender's code", [&] { DefensePlayer(6).DefensePosition = "CB   "; }, false},
      {"a defender's code blanked", [&] { DefensePlayer(10).DefensePosition = "     "; }, false},
      {"an offensive player's real-life injury",
       [&] { slots->SlotStats[kRealStats][kOffense][8].GameInjury = 1; }, false},
      {"a defender's real-life injury", [&] { DefenseLine(kRealStats, 3).GameInjury = 1; }, false},
      {"an offensive player sidelined", [&] { slots->lineups.Sidelined[kOffense][9] = 1; }, true},
      {"a defender sidelined", [&] { slots->lineups.Sidelined[kDefense][4] = 1; }, true},
  };
  for (const RunCase& c : cases) {
    for (const Runs& run : RunsAround(c.withinRun)) {
      SCOPED_TRACE(RunsTrace(c, run));
      FreshSnap(1);
      StandardOffense();
      StandardDefense();
      for (int p = 1; p <= 11; ++p) {
        OffenseRatings(p).RunBlock = OffenseRatings(p).PassBlock = static_cast<uint8_t>(p + 4);
        PlayerRatings& d = DefenseRatings(p);
        d.RunDefense = d.PassDefense = d.TotalDefense = static_cast<uint8_t>(p + 3);
        d.PassRush = static_cast<uint8_t>(p);
      }
      Field();
      PlayerFitsMemo fits;
      ExpectChangeFollowed(c, run, fits, nullptr);
    }
  }
}

// In a quiet run the sums of a row whose players all fit and are unhurt are kept and taken again;
// whatever the game itself changes within the run (the carrier, the held-in and blitz flags, the
// sideline, the rows) and whatever changes between runs must give the sums worked out in full.
TEST_F(PresnapTest, KeptRowSumsFollowWhatTheyCameFrom) {
  const RunCase cases[] = {
      {"another carrier", [&] { game->BallCarrier = 3; }, true},
      {"a back held in to block", [&] { game->PassBlockFlags[2] = 1; }, true},
      {"a linebacker blitzes", [&] { game->BlitzFlag[6] = 1; }, true},
      {"a corner and a safety blitz", [&] { game->BlitzFlag[8] = game->BlitzFlag[11] = 1; }, true},
      {"a lineman blitzes", [&] { game->BlitzFlag[1] = 1; }, true},
      {"an offensive player sidelined", [&] { slots->lineups.Sidelined[kOffense][7] = 1; }, true},
      {"a back of the base row sidelined", [&] { slots->lineups.Sidelined[kOffense][13] = 1; }, true},
      {"a defender sidelined", [&] { slots->lineups.Sidelined[kDefense][4] = 1; }, true},
      {"a back in a receiver's slot", [&] { slots->lineups.OffenseLineup[kOffense][2][3] = 2; }, true},
      {"another back in the base row", [&] { slots->lineups.OffenseLineup[kOffense][1][1] = 1; }, true},
      {"another corner on the field", [&] { slots->lineups.DefenseLineup[kDefense][1][9] = 12; }, true},
      {"an offensive rating", [&] { OffenseRatings(8).RunBlock = 30; }, false},
      {"a defender's rating", [&] { DefenseRatings(9).PassDefense = 30; }, false},
      {"a defender's code", [&] { DefensePlayer(6).DefensePosition = "CB   "; }, false},
  };
  for (const RunCase& c : cases) {
    for (const Runs& run : RunsAround(c.withinRun)) {
      SCOPED_TRACE(RunsTrace(c, run));
      // Formation 2 on the field (the same players), so formation 1 is the base row apart.
      FreshSnap(2);
      game->BallCarrier = 1;
      StandardOffense(1);
      StandardOffense(2);
      StandardDefense();
      Offense(3, 1, 13, "RB");
      Defense(2, 1, 12, "CB");
      for (int p = 1; p <= 13; ++p) {
        OffenseRatings(p).RunBlock = static_cast<uint8_t>(p + 4);
        OffenseRatings(p).PassBlock = static_cast<uint8_t>(2 * p + 1);
        PlayerRatings& d = DefenseRatings(p);
        d.RunDefense = static_cast<uint8_t>(p + 3);
        d.PassDefense = static_cast<uint8_t>(2 * p + 5);
        d.TotalDefense = static_cast<uint8_t>(p + 7);
        d.PassRush = static_cast<uint8_t>(p);
      }
      Field();
      slots->lineups.OffenseLineup[kOffense][1][1] = 13;  // the base row's first back is not on the field
      PlayerFitsMemo fits;
      WholeSumsMemo whole;
      ExpectChangeFollowed(c, run, fits, &whole);
    }
  }
}

// ---- Coverage ----

class CoverageTest : public PresnapTest {
 protected:
  // Pro Basic 1 against 4-3 Basic; the better wide receiver is 4, the better corner 9.
  void ProAgainstFourThree(int firstBackReceiving, int secondBackReceiving) {
    StandardOffense();
    StandardDefense();
    const int receiving[] = {0, firstBackReceiving, secondBackReceiving, 8, 9, 6};
    for (int p = 1; p <= 5; ++p) OffenseRatings(p).Receiving = static_cast<uint8_t>(receiving[p]);
    const int coverage[] = {0, 0, 0, 0, 0, 3, 6, 5, 5, 7, 4, 6};
    for (int p = 1; p <= 11; ++p) DefenseRatings(p).PassDefense = static_cast<uint8_t>(coverage[p]);
    Field();
    game->CoverageType = "MAN";
  }
  // "Fullhouse" (RB RB RB WR TE) against "3-2 Dime" (DE DE DT LB LB CB CB S S DB DB), with the
  // receiving backs poorer than the linebackers who may take them.
  void FullhouseAgainstDime() {
    const char* fullhouse[] = {"", "RB", "RB", "RB", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    for (int s = 1; s <= 11; ++s) Offense(11, s, s, fullhouse[s]);
    const int receiving[] = {0, 1, 2, 3, 9, 5};
    for (int p = 1; p <= 5; ++p) OffenseRatings(p).Receiving = static_cast<uint8_t>(receiving[p]);
    const char* dime[] = {"", "DE", "DE", "DT", "LB", "LB", "CB", "CB", "S", "S", "DB", "DB"};
    for (int s = 1; s <= 11; ++s) Defense(7, s, s, dime[s]);
    const int coverage[] = {0, 0, 0, 0, 4, 8, 9, 5, 3, 2, 6, 7};
    for (int p = 1; p <= 11; ++p) DefenseRatings(p).PassDefense = static_cast<uint8_t>(coverage[p]);
    Field();
    game->OffenseFormation = 11;
    game->DefenseFormation = 7;
  }
};

TEST_F(CoverageTest, PoorReceivingBacksLeaveTheLastSafetyFree) {
  ProAgainstFourThree(3, 2);
  game->SideController = {"", "H", "C"};
  Assign();
  EXPECT_EQ(CoveredBy(4), 9);  // better receiver, better corner
  EXPECT_EQ(CoveredBy(3), 8);
  EXPECT_EQ(CoveredBy(5), 10);  // tight end: the safety of slot 10
  EXPECT_EQ(CoveredBy(1), 6);   // the backs: the two best-covering linebackers
  EXPECT_EQ(CoveredBy(2), 7);
  EXPECT_EQ(CoveredBy(6), 5);  // the quarterback: the first player behind the line
  EXPECT_EQ(game->FreeDefenders, (std::vector<int32_t>{11}));
  EXPECT_EQ(game->FreeSafetyCaption, "Free: D11 ");
  EXPECT_EQ(hooks.shown, (std::vector<std::string>{"Free: D11 "}));
}

TEST_F(CoverageTest, ReceivingBacksAreCoveredBySafetiesAndNoBackIsFree) {
  ProAgainstFourThree(7, 5);
  Assign();
  EXPECT_EQ(CoveredBy(4), 9);
  EXPECT_EQ(CoveredBy(3), 8);
  EXPECT_EQ(CoveredBy(5), 11);  // the better-covering safety
  EXPECT_EQ(CoveredBy(1), 10);
  EXPECT_EQ(CoveredBy(2), 6);  // the best-covering linebacker
  EXPECT_TRUE(game->FreeDefenders.empty());
  EXPECT_EQ(game->FreeSafetyCaption, "Free: ");
  EXPECT_TRUE(hooks.shown.empty());  // nobody human to show it to
}

TEST_F(CoverageTest, CaptionEmptyInZoneAndNothingListedInQuickPlay) {
  ProAgainstFourThree(3, 2);
  DefensePlayer(11).DefensePosition = "LB-S ";  // counts as a safety in the secondary's slots
  game->CoverageType = "ZONE";
  game->SideController = {"", "C", "H"};
  Assign();
  EXPECT_EQ(game->FreeDefenders, (std::vector<int32_t>{11}));
  EXPECT_EQ(game->FreeSafetyCaption, "");
  EXPECT_EQ(hooks.shown, (std::vector<std::string>{""}));

  game->QuickPlayMode = "Y";
  Assign();
  EXPECT_TRUE(game->FreeDefenders.empty());
  EXPECT_EQ(hooks.shown.size(), 1u);
  EXPECT_EQ(CoveredBy(4), 9);  // the match-ups are made all the same
}

TEST_F(CoverageTest, EqualReceiversEndInTheExchangeSortsOrder) {
  // "4 Wide": a back and four receivers, the last one better than three equal ones.
  for (int s = 1; s <= 11; ++s) Offense(6, s, s, s == 1 ? "RB" : s <= 5 ? "WR" : s == 6 ? "QB" : "OL");
  const int receiving[] = {0, 1, 1, 1, 1, 5};
  for (int p = 1; p <= 5; ++p) OffenseRatings(p).Receiving = static_cast<uint8_t>(receiving[p]);
  StandardDefense();
  const int coverage[] = {0, 0, 0, 0, 0, 3, 6, 5, 5, 7, 4, 6};
  for (int p = 1; p <= 11; ++p) DefenseRatings(p).PassDefense = static_cast<uint8_t>(coverage[p]);
  Field();
  game->OffenseFormation = 6;
  Assign();
  // Receivers in priority order 5, 3, 4, 2 (not slot order 2, 3, 4), then the back.
  EXPECT_EQ(CoveredBy(5), 9);
  EXPECT_EQ(CoveredBy(3), 8);
  EXPECT_EQ(CoveredBy(4), 11);
  EXPECT_EQ(CoveredBy(2), 10);
  EXPECT_EQ(CoveredBy(1), 6);
}

TEST_F(CoverageTest, FifthDefensiveBackHasPriorityExactlyFourHundred) {
  // "3-3 Nickel": DE DE DT OLB ILB OLB CB CB S S DB against "4 Wide" with a receiving back.
  const char* nickel[] = {"", "DE", "DE", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S", "DB"};
  for (int s = 1; s <= 11; ++s) Defense(4, s, s, nickel[s]);
  DefenseRatings(7).PassDefense = 9;
  DefenseRatings(8).PassDefense = 8;
  DefenseRatings(9).PassDefense = 250;   // 450
  DefenseRatings(10).PassDefense = 10;   // 210
  DefenseRatings(11).PassDefense = 200;  // 400, not 500
  for (int s = 1; s <= 11; ++s) Offense(6, s, s, s == 1 ? "RB" : s <= 5 ? "WR" : s == 6 ? "QB" : "OL");
  const int receiving[] = {0, 5, 9, 8, 7, 6};
  for (int p = 1; p <= 5; ++p) OffenseRatings(p).Receiving = static_cast<uint8_t>(receiving[p]);
  Field();
  game->OffenseFormation = 6;
  game->DefenseFormation = 4;
  Assign();
  EXPECT_EQ(CoveredBy(2), 7);
  EXPECT_EQ(CoveredBy(3), 8);
  EXPECT_EQ(CoveredBy(4), 9);
  EXPECT_EQ(CoveredBy(5), 11);
  EXPECT_EQ(CoveredBy(1), 10);
}

TEST_F(CoverageTest, EmptySkillSlotLeavesEveryAssignmentClear) {
  ProAgainstFourThree(3, 2);
  slots->lineups.OffenseLineup[kOffense][1][5] = 0;
  game->CoverageDefender[4] = 3;
  game->FreeDefenders = {10};
  Assign();
  for (int p = 0; p <= 76; ++p) EXPECT_EQ(CoveredBy(p), 0) << p;
  EXPECT_EQ(game->FreeDefenders, (std::vector<int32_t>{10}));
}

TEST_F(CoverageTest, CornerbackSwapExceptInTheSixThreeStack) {
  StandardOffense();
  OffenseRatings(3).Receiving = 8;
  OffenseRatings(4).Receiving = 9;
  StandardDefense(1);
  DefenseRatings(9).PassDefense = 7;
  DefenseRatings(8).PassDefense = 5;
  const char* stack[] = {"", "DE", "DE", "DT", "DT", "DL", "DL", "OLB", "ILB", "OLB", "CB", "S"};
  for (int s = 1; s <= 11; ++s) Defense(13, s, 20 + s, stack[s]);
  Field();
  struct Case {
    int formation;
    int swap;
    int coverOfBest;
    int coverOfSecond;
  };
  const Case cases[] = {
      {1, 0, 9, 8}, {1, 1, 8, 9}, {13, 0, 30, 31}, {13, 1, 30, 31},  // no swap in the 6-3 stack
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.formation) + " swap " + std::to_string(c.swap));
    game->DefenseFormation = c.formation;
    game->CornerbackSwap[kDefense] = c.swap;
    Assign();
    EXPECT_EQ(CoveredBy(4), c.coverOfBest);
    EXPECT_EQ(CoveredBy(3), c.coverOfSecond);
  }
}

TEST_F(CoverageTest, PoorReceivingBacksTakeLinebackersFromAMovingSearchStart) {
  FullhouseAgainstDime();
  game->CoverageType = "MAN";
  Assign();
  EXPECT_EQ(CoveredBy(4), 6);
  EXPECT_EQ(CoveredBy(5), 7);
  EXPECT_EQ(CoveredBy(1), 5);   // was the safety 9: the first linebacker from position 6
  EXPECT_EQ(CoveredBy(2), 4);   // was the safety 8: the next one
  EXPECT_EQ(CoveredBy(3), 10);  // the search has passed the linebackers: keeps his back
  EXPECT_EQ(CoveredBy(6), 4);   // quarterback: slot 4, after three linemen
  EXPECT_EQ(game->FreeDefenders, (std::vector<int32_t>{11, 9, 8}));
  EXPECT_EQ(game->FreeSafetyCaption, "Free: D11 D9 D8 ");
}

// The match-ups of quick play taken from the memo: a snap whose inputs read as the last snap's of
// the same formations takes its match-ups again, and any change of what they read (a rating, a row,
// a code of the tables or of a searched defender, a count of the formations, the corner swap, an
// empty skill slot) must give what working them out afresh gives.
class CoverageMemoTest : public CoverageTest {
 protected:
  // Fullhouse against 3-2 Dime in quick play: every part of the match-ups (receivers, backs taken
  // by linebackers, the search, the quarterback's watcher) has a say.
  void QuickFullhouseAgainstDime() {
    FullhouseAgainstDime();
    game->QuickPlayMode = "Y";
  }
  // The snap's match-ups with the memo (in the driver's quiet run `quietRun`, 0 for none), and what
  // a fresh working out gives on a copy of the game.
  void AssignBoth(CoverageMemo& memo, std::array<int32_t, 77>& kept, std::array<int32_t, 77>& fresh,
                  std::vector<int32_t>& keptFree, std::vector<int32_t>& freshFree, uint64_t quietRun = 0) {
    game->FreeDefenders = {10};  // what the last snap left: cleared or kept as a fresh one does
    auto copy = std::make_unique<Game>(*game);
    AssignCoverage(*game, *slots, *tables, hooks, &memo, quietRun);
    AssignCoverage(*copy, *slots, *tables, hooks);
    kept = game->CoverageDefender;
    fresh = copy->CoverageDefender;
    keptFree = game->FreeDefenders;
    freshFree = copy->FreeDefenders;
  }
  FormationSlots& OffenseRow() { return slots->lineups.OffenseLineup[kOffense][11]; }
  FormationSlots& DefenseRow() { return slots->lineups.DefenseLineup[kDefense][7]; }
};

// Every change of what the match-ups read must give what a fresh working out gives, whether either
// snap was in a quiet run of the driver or not, and when both were in quiet runs but different
// ones (the teams may have changed between two games). What the game itself changes in a run (the
// rows, an empty slot, the corner swap) must follow within one run too.
TEST_F(CoverageMemoTest, MatchUpsFollowEveryChangeOfWhatTheyRead) {
  const RunCase cases[] = {
      {"a skill player's receiving (the order)", [&] { OffenseRatings(1).Receiving = 4; }, false},
      {"a back's receiving (a receiver now)", [&] { OffenseRatings(1).Receiving = 6; }, false},
      {"a defender's pass defence", [&] { DefenseRatings(7).PassDefense = 10; }, false},
      {"the offensive row", [&] { std::swap(OffenseRow()[4], OffenseRow()[5]); }, true},
      {"the defensive row", [&] { std::swap(DefenseRow()[4], DefenseRow()[8]); }, true},
      {"an empty skill slot", [&] { OffenseRow()[2] = 0; }, true},
      {"an offensive slot's code", [&] { tables->OffenseSlotPositions[1][11] = "WR"; }, false},
      {"a defensive slot's code", [&] { tables->DefenseSlotPositions[8][7] = "CB"; }, false},
      {"the formation's backs", [&] { tables->FormationBacks[11] = 1; }, false},
      {"the front's linemen", [&] { tables->FormationLinemen[7] = 4; }, false},
      {"the corner swap", [&] { game->CornerbackSwap[kDefense] = 1; }, true},
      {"a searched defender's code", [&] { DefensePlayer(5).DefensePosition = "S    "; }, false},
      // The offence's row moves too, so the snap is worked out again while the defenders may come
      // sorted from the memo: what the defence's order read must follow as well.
      {"the offensive row and a defender's pass defence",
       [&] {
         std::swap(OffenseRow()[1], OffenseRow()[2]);
         DefenseRatings(7).PassDefense = 10;
       },
       false},
      {"the offensive row and a defensive slot's code",
       [&] {
         std::swap(OffenseRow()[1], OffenseRow()[2]);
         tables->DefenseSlotPositions[8][7] = "CB";
       },
       false},
      {"the offensive row and the defensive row",
       [&] {
         std::swap(OffenseRow()[1], OffenseRow()[2]);
         std::swap(DefenseRow()[4], DefenseRow()[8]);
       },
       true},
      {"the offensive row and the front's linemen",
       [&] {
         std::swap(OffenseRow()[1], OffenseRow()[2]);
         tables->FormationLinemen[7] = 4;
       },
       false},
  };
  for (const RunCase& c : cases) {
    for (const Runs& run : RunsAround(c.withinRun)) {
      SCOPED_TRACE(RunsTrace(c, run));
      game = std::make_unique<Game>();
      game->OffenseSide = kOffense;
      game->DefenseSide = kDefense;
      slots = std::make_unique<TeamSlots>();
      tables = std::make_unique<Tables>();
      BuildVocabulary(*tables);
      QuickFullhouseAgainstDime();
      CoverageMemo memo;
      std::array<int32_t, 77> kept{}, fresh{};
      std::vector<int32_t> keptFree, freshFree;
      AssignBoth(memo, kept, fresh, keptFree, freshFree, run.before);
      const std::array<int32_t, 77> before = kept;
      AssignBoth(memo, kept, fresh, keptFree, freshFree, run.before);  // nothing changed: taken again
      EXPECT_EQ(kept, before);
      c.apply();
      AssignBoth(memo, kept, fresh, keptFree, freshFree, run.after);
      EXPECT_EQ(kept, fresh);
      EXPECT_EQ(keptFree, freshFree);
      EXPECT_NE(kept, before);  // the change moves the match-ups: a memo taken again would show
    }
  }
}

// Over a long run of quick-play snaps with changes of every kind between them (most snaps change
// nothing, as in a game), and both formations switching, the memo gives each snap exactly the
// match-ups a fresh working out gives.
TEST_F(CoverageMemoTest, MatchUpsEqualAFreshWorkingOutSnapAfterSnap) {
  QuickFullhouseAgainstDime();
  StandardOffense();
  StandardDefense();
  for (int p = 12; p <= 14; ++p) {
    Defense(1, 0, p, p == 12 ? "LB" : "S");
    Offense(1, 0, p, "WR");
  }
  Field();
  std::mt19937 random(5);
  const auto pick = [&random](int from, int to) {
    return from + static_cast<int>(random() % static_cast<unsigned>(to - from + 1));
  };
  const char* offenseCodes[] = {"RB", "WR", "TE", "QB"};
  const char* defenseCodes[] = {"CB", "S", "DB", "LB", "ILB", "DE"};
  const char* storedCodes[] = {"LB   ", "S    ", "CB   ", "OLB  ", "LB-S "};
  CoverageMemo memo;
  std::array<int32_t, 77> kept{}, fresh{};
  std::vector<int32_t> keptFree, freshFree;
  for (int snap = 0; snap < 3000; ++snap) {
    const int of = pick(0, 1) == 0 ? 1 : 11;
    const int df = pick(0, 1) == 0 ? 1 : 7;
    FormationSlots& orow = slots->lineups.OffenseLineup[kOffense][static_cast<size_t>(of)];
    FormationSlots& drow = slots->lineups.DefenseLineup[kDefense][static_cast<size_t>(df)];
    switch (pick(0, 19)) {
      case 0:
        OffenseRatings(pick(0, 14)).Receiving = static_cast<uint8_t>(pick(0, 12));
        break;
      case 1:
        DefenseRatings(pick(0, 14)).PassDefense = static_cast<uint8_t>(pick(0, 12));
        break;
      case 2:
        std::swap(orow[static_cast<size_t>(pick(1, 11))], orow[static_cast<size_t>(pick(1, 11))]);
        break;
      case 3:
        std::swap(drow[static_cast<size_t>(pick(1, 11))], drow[static_cast<size_t>(pick(1, 11))]);
        break;
      case 4:
        orow[static_cast<size_t>(pick(1, 5))] = static_cast<uint8_t>(pick(0, 14));
        break;
      case 5:
        drow[static_cast<size_t>(pick(1, 11))] = static_cast<uint8_t>(pick(1, 14));
        break;
      case 6:
        tables->OffenseSlotPositions[static_cast<size_t>(pick(1, 5))][static_cast<size_t>(of)] =
            offenseCodes[pick(0, 3)];
        break;
      case 7:
        tables->DefenseSlotPositions[static_cast<size_t>(pick(1, 11))][static_cast<size_t>(df)] =
            defenseCodes[pick(0, 5)];
        break;
      case 8:
        tables->FormationBacks[static_cast<size_t>(of)] = pick(0, 5);
        tables->FormationLinemen[static_cast<size_t>(df)] = pick(2, 5);
        tables->FormationLinebackers[static_cast<size_t>(df)] = pick(1, 4);
        tables->FormationDefensiveBacks[static_cast<size_t>(df)] = pick(3, 6);
        break;
      case 9:
        game->CornerbackSwap[kDefense] = pick(0, 1);
        break;
      case 10:
      case 11:
        DefensePlayer(pick(1, 14)).DefensePosition = storedCodes[pick(0, 4)];
        break;
      default:
        break;  // an ordinary snap: nothing changed
    }
    game->OffenseFormation = of;
    game->DefenseFormation = df;
    AssignBoth(memo, kept, fresh, keptFree, freshFree);
    ASSERT_EQ(kept, fresh) << "snap " << snap;
    ASSERT_EQ(keptFree, freshFree) << "snap " << snap;
  }
}

// The match-ups' sort makes only the exchanges that can happen: every arrangement of priorities,
// ties above all, ends exactly as the rule's two full passes of compares leave it.
TEST(ExchangeSortCoverage, EndsAsTheFullPassesOfExchanges) {
  using Entries = std::array<CoverageEntry, 12>;
  const auto fullPasses = [](Entries entries, int32_t n) {
    for (int32_t a = 1; a <= n; ++a) {
      for (int32_t b = 1; b <= n; ++b) {
        if (entries[static_cast<size_t>(b)].priority < entries[static_cast<size_t>(a)].priority)
          std::swap(entries[static_cast<size_t>(a)], entries[static_cast<size_t>(b)]);
      }
    }
    return entries;
  };
  const auto check = [&](const Entries& entries, int32_t n) {
    Entries sorted = entries;
    ExchangeSortCoverage(sorted.data(), n);
    const Entries expected = fullPasses(entries, n);
    for (size_t k = 0; k < sorted.size(); ++k) {
      ASSERT_EQ(sorted[k].player, expected[k].player) << "n " << n << " entry " << k;
      ASSERT_EQ(sorted[k].priority, expected[k].priority) << "n " << n << " entry " << k;
    }
  };
  // Every arrangement of up to 7 entries over three priorities (many ties).
  for (int32_t n = 1; n <= 7; ++n) {
    int32_t arrangements = 1;
    for (int32_t k = 0; k < n; ++k) arrangements *= 3;
    for (int32_t code = 0; code < arrangements; ++code) {
      Entries entries{};
      int32_t rest = code;
      for (int32_t k = 1; k <= n; ++k) {
        entries[static_cast<size_t>(k)] = {k, rest % 3};
        rest /= 3;
      }
      check(entries, n);
    }
  }
  // Full defences: eleven entries of a few priorities, the entries past n left alone.
  std::mt19937 random(90);
  for (int round = 0; round < 20000; ++round) {
    Entries entries{};
    for (int32_t k = 1; k <= 11; ++k)
      entries[static_cast<size_t>(k)] = {k, static_cast<int32_t>(random() % 5) * 100};
    check(entries, 9 + static_cast<int32_t>(random() % 3));
  }
}

}  // namespace
}  // namespace huddle
