/*
 * Checks how a player's base values and season line become playing ratings. The fixture places one
 * player in one team slot and gives the converter fixed era figures, so the cases of a table
 * differ only by what they state. ConvertRatings first has to accept the player, by team, season
 * and marker, and then fills his blocking, receiving and defensive ratings. Later tests call
 * RateReceiver and CheckFamousReceiver directly to see what they do to the state kept in the
 * converter, which carries over from call to call.
 */
#include "league/ratings_converter.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/fixed_text.h"

namespace huddle {
namespace {

constexpr int kSlot = 2;
constexpr int kTeam = 12;
constexpr size_t kP = 5;

EraValues PlainEra() {
  EraValues e;
  e.GamesPerTeam = 16;
  e.PassAttempts = 500;
  e.CatchBenchmark = 60;  // 3.75 catches a game rate 5
  return e;
}

struct Converter {
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  RatingsConverter conv;

  Converter(int season, const char* offense, const char* defense) {
    conv.CurrentTeam = kTeam;
    conv.Era = [](int, int) { return PlainEra(); };
    conv.RosterPassAttempts = 500;
    slots->SlotTeams[kSlot].TeamKind = "P";
    slots->RealSeasonGames[kSlot] = 16;
    Player().Team = kTeam;
    Player().League = 1;
    Player().OffensePosition = FixedText(offense, 5);
    Player().DefensePosition = FixedText(defense, 5);
    // Years are stored as a byte counted from 1850, so 1990 becomes 140.
    Line().BaseYear = static_cast<uint8_t>(season - 1850);
    Line().Games = 16;
  }
  PlayerRecord& Player() { return slots->SlotPlayers[kSlot][kP]; }
  StatLine& Line() { return slots->SlotStats[kRealStats][kSlot][kP]; }
  PlayerRatings& Ratings() { return slots->SlotRatings[kSlot][kP]; }
  // d, r and p are run defence, pass rush and pass defence, in the order of the columns in the
  // defence table below. Each value is cut to a byte.
  void Base(int runBlock, int passBlock, int d, int r, int p) {
    Player().BaseRunBlock = static_cast<uint8_t>(runBlock);
    Player().BasePassBlock = static_cast<uint8_t>(passBlock);
    Player().BaseRunDefense = static_cast<uint8_t>(d);
    Player().BasePassRush = static_cast<uint8_t>(r);
    Player().BasePassDefense = static_cast<uint8_t>(p);
  }
  void Convert() { ConvertRatings(*slots, kSlot, static_cast<int>(kP), conv); }
};

TEST(ConvertRatings, WhoIsConverted) {
  struct Case {
    const char* name;
    int season;
    int16_t marker;
    int team;
    bool raw;
    bool converted;
  };
  const Case cases[] = {
      {"a 2005 line", 2005, 0, kTeam, false, true},
      {"a 2006 line", 2006, 0, kTeam, false, false},
      {"already converted", 1990, 32033, kTeam, false, false},
      {"a player of another team", 1990, 0, 7, false, false},
      {"a files-only load", 1990, 0, kTeam, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Converter f(c.season, "G", "");
    // The base value 5 and the old rating 1 tell the outcomes apart: a guard's base is copied, so
    // a rating of 5 means converted and 1 means untouched.
    f.Base(5, 6, 0, 0, 0);
    f.Ratings().RunBlock = 1;
    f.Ratings().ConvertedMarker = c.marker;
    f.Player().Team = static_cast<uint8_t>(c.team);
    f.conv.RawTeamLoad = c.raw;
    f.Convert();
    EXPECT_EQ(f.Ratings().RunBlock, c.converted ? 5 : 1);
    EXPECT_EQ(f.Ratings().ConvertedMarker, c.marker);  // the caller marks
  }
}

TEST(ConvertRatings, NewRatingsRestartTheBlockingCountersOfSeasonAndGame) {
  for (auto [marker, cleared] : {std::pair<int16_t, bool>{0, true}, {32033, false}}) {
    SCOPED_TRACE(marker);
    Converter f(1990, "T", "");
    f.Base(6, 6, 0, 0, 0);
    f.Ratings().ConvertedMarker = marker;
    for (auto* lines : {&f.slots->SlotPassAnalysis, &f.slots->SlotGamePassAnalysis}) {
      PassAnalysisLine& a = (*lines)[kSlot][kP];
      a.BadRuns = 7;
      a.BigHoles = 3;
      a.SacksAllowed = 4;
      a.PlayerPenalties = 2;
      a.PlayerPenaltyYards = 15;
      a.KicksBlocked = 1;
    }
    f.Convert();
    for (auto* lines : {&f.slots->SlotPassAnalysis, &f.slots->SlotGamePassAnalysis}) {
      const PassAnalysisLine& a = (*lines)[kSlot][kP];
      EXPECT_EQ(a.BadRuns, cleared ? 0 : 7);
      EXPECT_EQ(a.BigHoles, cleared ? 0 : 3);
      EXPECT_EQ(a.SacksAllowed, cleared ? 0 : 4);
      EXPECT_EQ(a.PlayerPenalties, cleared ? 0 : 2);
      EXPECT_EQ(a.PlayerPenaltyYards, cleared ? 0 : 15);
      EXPECT_EQ(a.KicksBlocked, cleared ? 0 : 1);
    }
  }
}

TEST(ConvertRatings, BlockingByPosition) {
  struct Case {
    const char* name;
    const char* position;
    int runBase, passBase;
    int games, receptions, carries;
    int runBlock, passBlock;
  };
  // Receptions and carries matter per game: 96 catches in 15 games are 6.4. The receiving back and
  // the workhorse back share bases and catches; 200 carries instead of 60 bring the run block down
  // from 5 to 2.
  const Case cases[] = {
      {"a receiver never blocks", "WR", 5, 5, 16, 50, 0, 0, 0},
      {"a tight end catching six a game", "TE", 1, 4, 15, 96, 0, 2, 2},
      {"a blocking tight end", "TE", 3, 1, 16, 10, 0, 5, 3},
      {"a receiving back", "RB", 2, 0, 16, 45, 60, 5, 1},
      {"a workhorse back", "RB", 2, 0, 16, 45, 200, 2, 1},
      {"a blocking back rarely used", "RB", 4, 0, 16, 5, 10, 5, 3},
      {"a guard keeps his bases", "G", 6, 7, 16, 0, 0, 6, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Converter f(1990, c.position, "");
    f.Base(c.runBase, c.passBase, 0, 0, 0);
    f.Line().Games = static_cast<uint8_t>(c.games);
    f.Line().Receptions = static_cast<uint8_t>(c.receptions);
    f.Line().RushAttempts = static_cast<int16_t>(c.carries);
    f.Convert();
    EXPECT_EQ(f.Ratings().RunBlock, c.runBlock);
    EXPECT_EQ(f.Ratings().PassBlock, c.passBlock);
  }
}

TEST(ConvertRatings, Defence) {
  struct Case {
    const char* name;
    int season;
    const char* position;
    int d, r, p;
    int games, sacks;
    // In each case here the total is the sum of the three base values, such as 3 + 5 + 2 = 10 for
    // the second end. It counts an end's pass defence base even though his pass defence rating is
    // 0.
    int passRush, runDefense, passDefense, totalDefense;
  };
  // In the 1990 cases sacks outweigh the base value: 12 in 10 games turn a pass rush base of 3
  // into 9, while 4 in 16 turn a base of 5 into 2. The 1975 cases have no sacks and still earn a
  // pass rush rating.
  const Case cases[] = {
      {"a 1975 cornerback", 1975, "CB", 2, 1, 6, 16, 0, 1, 0, 9, 9},
      {"a 1990 end with 1.2 sacks a game", 1990, "DE", 3, 3, 2, 10, 12, 9, 5, 0, 8},
      {"a 1990 end with a quarter sack a game", 1990, "DE", 3, 5, 2, 16, 4, 2, 10, 0, 10},
      {"a 1975 end with a big total", 1975, "DE", 3, 3, 4, 16, 0, 9, 7, 0, 10},
      {"a 1975 linebacker", 1975, "LB", 4, 2, 3, 16, 0, 2, 7, 3, 9},
      {"a 1975 safety", 1975, "S", 2, 1, 5, 16, 0, 1, 3, 5, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Converter f(c.season, "", c.position);
    f.Base(0, 0, c.d, c.r, c.p);
    f.Line().Games = static_cast<uint8_t>(c.games);
    f.Line().Sacks = static_cast<uint8_t>(c.sacks);
    f.Convert();
    EXPECT_EQ(f.Ratings().PassRush, c.passRush);
    EXPECT_EQ(f.Ratings().RunDefense, c.runDefense);
    EXPECT_EQ(f.Ratings().PassDefense, c.passDefense);
    EXPECT_EQ(f.Ratings().TotalDefense, c.totalDefense);
  }
}

TEST(ConvertRatings, BlankDefensivePositionClearsDefence) {
  Converter f(1990, "G", "");
  f.Base(5, 5, 6, 6, 6);
  f.Ratings().TotalDefense = 7;
  f.Convert();
  EXPECT_EQ(f.Ratings().RunDefense, 0);
  EXPECT_EQ(f.Ratings().PassDefense, 0);
  EXPECT_EQ(f.Ratings().PassRush, 0);
  EXPECT_EQ(f.Ratings().TotalDefense, 0);
  EXPECT_EQ(f.Player().BaseRunDefense, 0);
}

TEST(ConvertRatings, AwardStepTrimsBaseValuesByPosition) {
  struct Case {
    const char* position;
    int runDefense, passDefense;
  };
  // All three start with 5 in run and pass defence. The tackle loses his pass defence, the
  // cornerback his run defence, and the linebacker keeps 3 of his 5 against the pass.
  for (const Case c : {Case{"DT", 5, 0}, Case{"OLB", 5, 3}, Case{"CB", 0, 5}}) {
    SCOPED_TRACE(c.position);
    Converter f(1990, "", c.position);
    f.Base(0, 0, 5, 2, 5);
    f.Convert();
    // The player's own record is changed, not just his ratings, so converting him twice would
    // start from the trimmed values.
    EXPECT_EQ(f.Player().BaseRunDefense, c.runDefense);
    EXPECT_EQ(f.Player().BasePassDefense, c.passDefense);
  }
}

TEST(ConvertRatings, ReceivingAgainstTheEraAndTheTeamsPassing) {
  struct Case {
    const char* name;
    int rosterPassAttempts;
    int games, receptions;
    int receiving;
    int rosterAfter;
  };
  // 60 catches in 16 games are 3.75 a game, exactly the benchmark. A team with 100 attempts is
  // raised to the era's 500 for the rating, and the raised figure stays in the converter. 30
  // catches in 3 games are 10 a game, but so short a season is held to 7.
  const Case cases[] = {
      {"the era's benchmark rates 5", 500, 16, 60, 5, 500},
      {"a team that passed little counts as the era's", 100, 16, 60, 5, 500},
      {"a team that passed much lowers the rating", 1000, 16, 60, 3, 1000},
      {"twice the benchmark", 500, 16, 120, 9, 500},
      {"three games cap at 7", 500, 3, 30, 7, 500},
      {"no receptions rate 0", 500, 16, 0, 0, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Converter f(1990, "WR", "");
    f.conv.RosterPassAttempts = c.rosterPassAttempts;
    f.Line().Games = static_cast<uint8_t>(c.games);
    f.Line().Receptions = static_cast<uint8_t>(c.receptions);
    f.Convert();
    EXPECT_EQ(f.Ratings().Receiving, c.receiving);
    EXPECT_EQ(f.conv.RosterPassAttempts, c.rosterAfter);
    // The factor ends at 1, so one receiver's value does not carry over to the next player.
    EXPECT_EQ(f.conv.FamousReceiverFactor, 1.0);
  }
}

TEST(ConvertRatings, ConvertingAgentsConvertsPlayerOne) {
  Converter f(1990, "G", "");
  // The player number passed in is then set aside, and player 1 is converted instead.
  f.conv.ConvertingAgents = true;
  auto& agent = f.slots->SlotPlayers[kSlot][1];
  agent.Team = kTeam;
  agent.OffensePosition = FixedText("T", 5);
  agent.BaseRunBlock = 8;
  f.slots->SlotStats[kRealStats][kSlot][1].BaseYear = 140;
  f.Convert();
  EXPECT_EQ(f.slots->SlotRatings[kSlot][1].RunBlock, 8);
  EXPECT_EQ(f.Ratings().RunBlock, 0);
}

TEST(RateReceiver, CountsUpTheRosterAndCaps) {
  Converter f(1990, "WR", "");
  f.conv.RosterPassAttempts = 100;
  f.Line().Receptions = 60;
  RateReceiver(*f.slots, kSlot, static_cast<int>(kP), f.conv);
  // Raised to the era's 500, then one more: f just below 1.
  EXPECT_EQ(f.conv.RosterPassAttempts, 501);
  EXPECT_EQ(f.Ratings().Receiving, 5);
  RateReceiver(*f.slots, kSlot, static_cast<int>(kP), f.conv);
  EXPECT_EQ(f.conv.RosterPassAttempts, 502);

  // The most a byte can hold, almost 16 catches a game, which reaches the cap of 13.
  f.Line().Receptions = 255;
  RateReceiver(*f.slots, kSlot, static_cast<int>(kP), f.conv);
  EXPECT_EQ(f.Ratings().Receiving, 13);
}

TEST(RateReceiver, CollegeReceiversByDecade) {
  struct Case {
    int season;
    int receiving;
  };
  // 3.75 catches a game against a benchmark of 3.75, times the decade's factor.
  for (const Case c : {Case{1945, 6}, Case{1955, 6}, Case{1965, 6}, Case{1975, 5}, Case{1985, 5}}) {
    SCOPED_TRACE(c.season);
    Converter f(c.season, "WR", "");
    // With kind C the decade counts: the same 3.75 catches rate 6 in the cases up to 1965 and 5 in
    // 1975 and 1985.
    f.slots->SlotTeams[kSlot].TeamKind = "C";
    f.Line().Receptions = 60;
    RateReceiver(*f.slots, kSlot, static_cast<int>(kP), f.conv);
    EXPECT_EQ(f.Ratings().Receiving, c.receiving);
  }
}

TEST(CheckFamousReceiver, AnUnlistedReceiverKeepsTheFactor) {
  Converter f(1990, "WR", "");
  f.slots->SlotFirstNames[kSlot][kP] = "Ed";
  f.slots->SlotLastNames[kSlot][kP] = "Nobody";
  f.conv.FamousReceiverFlag = 1;
  f.conv.FamousReceiverFactor = 1.4;
  CheckFamousReceiver(*f.slots, kSlot, static_cast<int>(kP), f.conv);
  EXPECT_EQ(f.conv.FamousReceiverFlag, 0);
  // A factor of 1.4 does not survive the call, even for a name that is not listed. 1.25 is exact
  // in binary, so EXPECT_EQ can compare it directly.
  EXPECT_EQ(f.conv.FamousReceiverFactor, 1.25);
}

}  // namespace
}  // namespace huddle
