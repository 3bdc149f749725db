/*
 * Checks the making of rookies at three levels: the name tables, single players from MakeRookie,
 * and batches that RandomRookies writes to the agents file. The sample tests make 5000 rookies
 * from a fixed seed and test shares and per-player rules, so they cover the spread of results. The
 * scripted tests hand MakeRookie its dice values one by one and pin exact figures, so a draw
 * added, dropped or moved there breaks the scripts. The batch tests work in a temporary folder and
 * check file size, repeatability and loading the pool again.
 */
#include "offseason/rookies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "league/agents.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// The seed is fixed so that the share tests give the same result on each run instead of failing by
// chance now and then.
constexpr uint64_t kSeed = 20070901;
// ExpectShare divides by this number, so Sample must return exactly this many rookies.
constexpr int kSample = 5000;

using ::huddle::test::FileBytes;

// Tables with a name at every index, so every draw that takes a name succeeds.
NameTables FullTables(const std::string& surname, const std::string& first) {
  // One size serves all nine tables because the surname range, 1000, is the widest; the extra
  // entry makes index 1000 itself valid.
  auto fill = [](const std::string& name) { return NameTable(kSurnameDrawRange + 1, name); };
  NameTables t;
  t.Surnames = t.SurnamesGroup1 = t.SurnamesGroup2 = t.SurnamesGroup3 = fill(surname);
  t.FirstNames = t.Nicknames = t.FirstNamesGroup1 = t.FirstNamesGroup2 = t.FirstNamesGroup3 = fill(first);
  return t;
}

// Position and style fields carry trailing padding, so they are trimmed before being compared with
// a code such as "K".
std::string Code(const std::string& field) {
  return std::string(RTrim(field));
}

// A draw picks an index from 1 to drawRange, and an index may hold no name. SurnamesGroup2 shows
// why held and heldInRange differ: it holds 53 names up to index 55, but only 48 lie within 1..50,
// so the five at 51..55 are beyond the draw.
TEST(NameTables, SizesSpreadsAndLengths) {
  NameTables names = LoadNames();
  struct Case {
    const char* table;
    const NameTable& names;
    int drawRange;
    int held;
    int lastIndex;
    int heldInRange;
    size_t minLength, maxLength;
  } cases[] = {
      {"Surnames", names.Surnames, 1000, 874, 900, 874, 3, 14},
      {"FirstNames", names.FirstNames, 500, 169, 174, 169, 2, 9},
      {"Nicknames", names.Nicknames, 200, 66, 68, 66, 2, 11},
      {"SurnamesGroup1", names.SurnamesGroup1, 50, 19, 19, 19, 3, 14},
      {"FirstNamesGroup1", names.FirstNamesGroup1, 50, 19, 20, 19, 2, 9},
      {"SurnamesGroup2", names.SurnamesGroup2, 50, 53, 55, 48, 3, 14},
      {"FirstNamesGroup2", names.FirstNamesGroup2, 50, 55, 56, 49, 2, 9},
      {"SurnamesGroup3", names.SurnamesGroup3, 50, 20, 20, 20, 3, 14},
      {"FirstNamesGroup3", names.FirstNamesGroup3, 50, 19, 20, 19, 2, 9},
  };
  for (const auto& c : cases) {
    // Stops the test if the highest draw would run past the table: index 0 is unused, so a range
    // of 50 needs at least 51 entries.
    ASSERT_GE(c.names.size(), static_cast<size_t>(c.drawRange) + 1) << c.table;
    int held = 0, inRange = 0, last = 0;
    for (size_t i = 1; i < c.names.size(); ++i) {
      const std::string& n = c.names[i];
      if (n.empty()) continue;
      ++held;
      if (i <= static_cast<size_t>(c.drawRange)) ++inRange;
      // The loop runs upward, so the last value stored is the highest index with a name.
      last = static_cast<int>(i);
      EXPECT_GE(n.size(), c.minLength) << c.table << " " << n;
      EXPECT_LE(n.size(), c.maxLength) << c.table << " " << n;
    }
    EXPECT_TRUE(c.names[0].empty()) << c.table;
    EXPECT_EQ(held, c.held) << c.table;
    EXPECT_EQ(last, c.lastIndex) << c.table;
    EXPECT_EQ(inRange, c.heldInRange) << c.table;
  }
  int twoWords = 0;
  for (const auto& n : names.Nicknames) twoWords += n.find(' ') != std::string::npos;
  EXPECT_EQ(twoWords, 21);
  // A set drops repeats, and the empty entries, index 0 among them, fold into one. A size of 875
  // therefore shows that none of the 874 surname entries repeats another.
  std::set<std::string> surnames(names.Surnames.begin(), names.Surnames.end());
  EXPECT_EQ(surnames.size(), 874u + 1);  // every surname once, plus the empty text
}

// Several thousand rookies from one seed: the position mix, durability and games, and what each
// kind of player may carry.
std::vector<PlayerRecords> Sample() {
  // Tables and dice are built anew on each call, so every test that calls this sees the same
  // rookies whatever order the tests run in.
  NameTables names = LoadNames();
  RandomDice dice(kSeed);
  std::vector<PlayerRecords> sample;
  for (int i = 0; i < kSample; ++i) sample.push_back(MakeRookie(names, dice));
  return sample;
}

// Expects a share within 4 standard errors of p.
void ExpectShare(const char* what, int count, double p) {
  // The standard error of a share is sqrt(p(1-p)/n). For p = 0.02 and 5000 rookies it is about
  // 0.002, so the tolerance is about 0.008 and a count from 61 to 139 passes.
  double share = static_cast<double>(count) / kSample;
  double tolerance = 4 * std::sqrt(p * (1 - p) / kSample);
  EXPECT_NEAR(share, p, tolerance) << what;
}

TEST(RookieSample, PositionMix) {
  std::map<std::string, int> count;
  for (const auto& r : Sample()) {
    const auto& p = r.Player;
    std::string off = Code(p.OffensePosition), def = Code(p.DefensePosition), sp = Code(p.SpecialPosition);
    // Exactly one of offence, defence or kicking.
    EXPECT_EQ(!off.empty() + !def.empty() + (sp == "K" || sp == "P"), 1) << off << "/" << def << "/" << sp;
    // Only K and P count as kicking here, since SpecialPosition can also hold another code beside
    // an offence or defence position.
    if (sp == "K" || sp == "P") ++count[sp];
    if (off == "C" || off == "C-T" || off == "C-G") ++count["C"];
    if (off == "T" || off == "G" || off == "G-T") ++count["G/T"];
    if (off == "QB" || off == "RB" || off == "WR" || off == "TE") ++count[off];
    if (!def.empty()) ++count["defence"];
    // The group codes DL and DB are counted again under line and back, so these three counts
    // overlap.
    if (def == "DL" || def == "LB" || def == "DB") ++count["group code"];
    if (def == "DE" || def == "DT" || def == "DL") ++count["line"];
    if (def == "S" || def == "CB" || def == "DB") ++count["back"];
  }
  // The first nine shares add up to 1. The last three are parts of the defence share: 4 of 11
  // defenders are linemen, which is 0.48 * 4 / 11 = 0.175 or about 873 of the 5000.
  struct Case {
    const char* what;
    double share;
  } cases[] = {{"K", 0.02},
               {"P", 0.02},
               {"QB", 0.06},
               {"RB", 0.12},
               {"WR", 0.10},
               {"TE", 0.04},
               {"C", 0.04},
               {"G/T", 0.12},
               {"defence", 0.48},
               {"group code", 0.48 / 7},
               {"line", 0.48 * 4 / 11},
               {"back", 0.48 * 4 / 11}};
  // A category that never came up reads as 0 from the map and fails its share, but the names here
  // must match the keys used in the loop above.
  for (const auto& c : cases) ExpectShare(c.what, count[c.what], c.share);
}

TEST(RookieSample, DurabilityAndGames) {
  // Games by durability: 1 gives 7..9, 2 gives 10..12, 3 gives 12..14, 4 gives 14..15, 5 gives 16.
  const std::map<int, std::set<int>> gamesFor = {
      {1, {7, 8, 9}}, {2, {10, 11, 12}}, {3, {12, 13, 14}}, {4, {14, 15}}, {5, {16}}};
  std::map<int, int> byDurability;
  std::map<int, std::set<int>> seen;
  for (const auto& r : Sample()) {
    int d = r.Player.Durability;
    // This has to stop the test, because gamesFor.at on the next line would throw for a durability
    // outside 1..5.
    ASSERT_TRUE(gamesFor.count(d)) << d;
    EXPECT_TRUE(gamesFor.at(d).count(r.RealStats.Games)) << d << ": " << int{r.RealStats.Games};
    ++byDurability[d];
    seen[d].insert(r.RealStats.Games);
  }
  // The loop above shows that no games value falls outside its set; this shows that each value in
  // the set does turn up.
  for (const auto& [d, games] : gamesFor) EXPECT_EQ(seen[d], games) << d;
  // 4 or 5 from R(2) + 3, one time in 20 R(5) instead.
  for (int d = 1; d <= 3; ++d) ExpectShare("durability 1..3", byDurability[d], 0.01);
  // The R(5) case adds 0.05 / 5 = 0.01 to each durability, and the other 0.95 is split evenly
  // between 4 and 5, giving 0.485 each.
  ExpectShare("durability 4", byDurability[4], 0.95 / 2 + 0.01);
  ExpectShare("durability 5", byDurability[5], 0.95 / 2 + 0.01);
}

TEST(RookieSample, WhatEachKindOfPlayerCarries) {
  // Comparing packed records checks every stored field at once, so a field added to the record
  // later is covered too.
  const std::vector<uint8_t> zeroLine = PackRecord(UnpackRecord<StatLine>(std::span<const uint8_t>{}));
  for (const auto& r : Sample()) {
    const auto& p = r.Player;
    const auto& s = r.RealStats;
    std::string off = Code(p.OffensePosition), def = Code(p.DefensePosition), sp = Code(p.SpecialPosition);
    // Adds the positions and name to any failure below, which would otherwise not tell which of
    // the 5000 rookies broke the rule.
    SCOPED_TRACE(off + "/" + def + "/" + sp + " " + p.FullName);
    EXPECT_EQ(p.Team, kFreeAgentTeam);
    EXPECT_EQ(p.Salary, 0);
    EXPECT_EQ(s.BaseYear, 0);
    EXPECT_GE(p.Age, 20);
    EXPECT_LE(p.Age, 25);
    EXPECT_EQ(PackRecord(r.SeasonStats), zeroLine);
    EXPECT_EQ(r.Ratings.ConvertedMarker, 0);
    EXPECT_FALSE(RTrim(p.ShortName).empty());
    if (!sp.empty() && sp != "K" && sp != "P") {
      EXPECT_TRUE(off == "WR" || off == "RB" || def == "DB" || def == "CB" || def == "S");
    }
    if (sp == "K" || sp == "P") {
      // Games and kicking figures only: no rushing, receiving, passing or defence, no fumbles.
      EXPECT_EQ(s.RushAttempts + s.Receptions + s.PassAttempts + s.Tackles + s.Sacks, 0);
      EXPECT_EQ(s.Fumbles, 0);
      // Comparing the two truths tests both directions: a kicker must have field goal attempts and
      // a punter must have none.
      EXPECT_EQ(sp == "K", s.FieldGoalAttempts > 0);
      EXPECT_EQ(sp == "P", s.Punts > 0);
    }
    bool lineman = off == "C" || off == "G" || off == "T" || off == "G-T" || off == "C-G" || off == "C-T";
    if (lineman) {
      // Builds the one stat line a lineman may have, with nothing but the games filled in, so a
      // stray figure in any other field shows up.
      StatLine gamesOnly = UnpackRecord<StatLine>(std::span<const uint8_t>{});
      gamesOnly.Games = s.Games;
      EXPECT_EQ(PackRecord(s), PackRecord(gamesOnly));
      EXPECT_GE(p.BaseRunBlock, 2);
      EXPECT_GE(p.BasePassBlock, 2);
    }
    // InterceptionLong is left out on purpose, because a lineman can have a long without
    // interceptions, as the scripted defensive end shows.
    if (def == "DE" || def == "DT" || def == "DL") {
      EXPECT_EQ(s.Interceptions, 0);
      EXPECT_EQ(s.InterceptionYards, 0);
    }
    if (!def.empty()) {
      EXPECT_GE(s.InterceptionLong, 0);
      EXPECT_LE(s.InterceptionLong, 100);
      EXPECT_GT(p.BaseRunDefense + p.BasePassDefense + p.BasePassRush, 0);
    }
    if (off == "QB") {
      EXPECT_LE(s.Completions, s.PassAttempts);
      EXPECT_EQ(p.AudibleRating, 2);
    }
    // Holds for every rookie, kickers and defenders included: "B" goes with the code RB alone.
    EXPECT_EQ(Code(p.RushingStyle), off == "RB" ? "B" : "O");
  }
}

TEST(RookieName, FullNameKeepsTenLettersOfTheSurnameAndIsCutTo20) {
  // First names and nicknames are filled with the same text, so the result does not depend on
  // which table the dice choose.
  NameTables names = FullTables("Brackenthorpe", "Alexandros");
  RandomDice dice(kSeed);
  PlayerRecords r = MakeRookie(names, dice);
  EXPECT_EQ(r.Player.ShortName, "Brackentho");
  // The full text would be 10 + 1 + 10 = 21 characters, so the last letter of the first name is
  // lost.
  EXPECT_EQ(r.Player.FullName, "Brackentho,Alexandro");
}

// The rookie's draws in their fixed order, for a kicker and for a defensive end.
class ScriptedRookie : public ::testing::Test {
 protected:
  // Main group; surname and first name at the first try.
  void ScriptName() {
    // PushRoll takes the result first and the size of the die second: (7, 1000) is a 7 out of
    // 1..1000. These draws come before all others, so each script must start with them.
    dice.PushRoll(500, 1000);
    dice.PushRoll(1, 3);
    dice.PushRoll(7, 1000);
    dice.PushRoll(1, 3);
    dice.PushRoll(1, 200);
    dice.PushRoll(2, 50);
    dice.PushRoll(2, 5);
  }
  NameTables names = FullTables("Tenngate", "Kalvin");
  ScriptedDice dice;
};

TEST_F(ScriptedRookie, Kicker) {
  ScriptName();
  dice.PushRoll(1, 50);                                                // kicker
  // Durability is 2 + 3 = 5. No roll for games follows, since 16 is the only value for 5; the
  // defensive end below, with durability 4, needs a third roll to choose between 14 and 15.
  dice.PushRoll(2, 2), dice.PushRoll(2, 20);                           // durability 5: 16 games
  dice.PushRoll(1, 3), dice.PushRoll(2, 20);                           // age 22
  dice.PushRoll(10, 20), dice.PushRoll(10, 20), dice.PushRoll(5, 20);  // 25 field goals tried
  // 25 * 0.85 = 21.25, which gives 21 made; the extra points work the same way, 35 * 0.95 = 33.25
  // giving 33.
  dice.Push(0.5), dice.Push(0.25);                                     // success 0.85: 21 made
  dice.PushRoll(13, 20);                                               // long 53
  dice.PushRoll(4, 10);                                                // kickoff 59
  dice.Push(0.4), dice.Push(0.9);                                      // return adjustment 5 - 2
  dice.Push(0.5);                                                      // 35 extra points tried
  dice.PushRoll(1, 2);                                                 // 95 %: 33 made
  // The rate is drawn even for a player who never touches the ball, so it has to be in the script
  // although Fumbles stays 0.
  dice.Push(0.3);                                                      // fumble rate, no touches
  PlayerRecords r = MakeRookie(names, dice);
  // Nothing may be left over: an unused value would mean that MakeRookie skipped a draw.
  EXPECT_EQ(dice.Remaining(), 0u);
  const auto& p = r.Player;
  const auto& s = r.RealStats;
  EXPECT_EQ(p.FullName, FixedText("Tenngate,Kalvin", 20));
  EXPECT_EQ(Code(p.SpecialPosition), "K");
  EXPECT_EQ(Code(p.OffensePosition), "");
  EXPECT_EQ(Code(p.DefensePosition), "");
  EXPECT_EQ(p.Durability, 5);
  EXPECT_EQ(s.Games, 16);
  EXPECT_EQ(p.Age, 22);
  EXPECT_EQ(s.FieldGoalAttempts, 25);
  EXPECT_EQ(s.FieldGoalsMade, 21);
  EXPECT_EQ(s.FieldGoalLong, 53);
  EXPECT_EQ(p.KickoffRating, 59);
  EXPECT_EQ(p.KickReturnAgainst, 3);
  EXPECT_EQ(s.ExtraPointAttempts, 35);
  EXPECT_EQ(s.ExtraPointsMade, 33);
  EXPECT_EQ(s.Fumbles, 0);
  EXPECT_EQ(p.RunnerUsage + p.ReceiverUsage + p.PasserUsage, 9);
}

TEST_F(ScriptedRookie, DefensiveEndGetsNoInterceptionsButALong) {
  ScriptName();
  dice.PushRoll(30, 50), dice.PushRoll(1, 11), dice.PushRoll(2, 7);  // "DE"
  dice.PushRoll(1, 2), dice.PushRoll(2, 20), dice.PushRoll(2, 2);    // durability 4: 15 games
  dice.PushRoll(3, 3), dice.PushRoll(2, 20);                         // age 24
  dice.PushRoll(3, 5), dice.PushRoll(2, 10), dice.PushRoll(2, 75);   // total 5
  // The pass rush share is rolled and run defence gets the rest of the total, 5 - 2 = 3.
  dice.PushRoll(2, 3);                                               // pass rush 2, run defence 3
  dice.PushRoll(1, 3), dice.PushRoll(3, 3);                          // sacks 8 - 2
  dice.PushRoll(2, 3), dice.PushRoll(2, 3);                          // stuffs 5
  dice.PushRoll(2, 4), dice.PushRoll(3, 3), dice.PushRoll(1, 3);     // tackles 20 + 2
  // The count is drawn as 3 and then set to 0 for a lineman, but the return average and the long
  // are still drawn and must stay in the script.
  dice.PushRoll(4, 5), dice.PushRoll(1, 3), dice.PushRoll(2, 3);     // interceptions 3, then 0
  dice.PushRoll(2, 10), dice.PushRoll(5, 5);                         // return average 5
  dice.PushRoll(1, 20), dice.PushRoll(20, 20);                       // long 15 - 19 -> 5
  dice.Push(0.9);                                                    // fumble rate
  PlayerRecords r = MakeRookie(names, dice);
  EXPECT_EQ(dice.Remaining(), 0u);
  const auto& p = r.Player;
  const auto& s = r.RealStats;
  EXPECT_EQ(Code(p.DefensePosition), "DE");
  EXPECT_EQ(Code(p.SpecialPosition), "");
  EXPECT_EQ(s.Games, 15);
  EXPECT_EQ(p.Age, 24);
  EXPECT_EQ(p.BasePassRush, 2);
  EXPECT_EQ(p.BaseRunDefense, 3);
  EXPECT_EQ(p.BasePassDefense, 0);
  EXPECT_EQ(s.Sacks, 6);
  // Seven yards for each of the 6 sacks.
  EXPECT_EQ(s.SackYards, 42);
  EXPECT_EQ(s.Stuffs, 5);
  // 5 stuffs at 1.5 yards each; half to even turns 7.5 into 8, where 6.5 would become 6.
  EXPECT_EQ(s.StuffYards, 8);  // 7.5, half to even
  EXPECT_EQ(s.Tackles, 22);
  EXPECT_EQ(s.Interceptions, 0);
  EXPECT_EQ(s.InterceptionYards, 0);
  EXPECT_EQ(s.InterceptionLong, 5);
  EXPECT_EQ(s.Fumbles, 0);
}

class RandomRookiesTest : public ::testing::Test {
 protected:
  // Must run before RandomRookies, which finds its folders through setup; the league folder has to
  // exist for the agents file to be written.
  void Use(const fs::path& folder) {
    fs::create_directories(folder / "league");
    setup.ProgramFolder = folder;
    setup.LeagueFolder = folder / "league";
  }
  test::TempDir dir;
  huddle::Setup setup;
  std::unique_ptr<League> league = std::make_unique<League>();
  NameTables names = LoadNames();
};

// Each run gets its own folder and freshly seeded dice, so the second file neither appends to the
// first nor continues its random sequence.
TEST_F(RandomRookiesTest, SameSeedSameRookies) {
  std::vector<uint8_t> runs[2];
  for (int run = 0; run < 2; ++run) {
    Use(dir / ("run" + std::to_string(run)));
    RandomDice dice(kSeed);
    EXPECT_EQ(RandomRookies(setup, *league, names, dice, 2), 100);
    runs[run] = FileBytes(setup.LeagueFolder / kAgentsFileName);
  }
  // A rookie takes 700 bytes, and the file ends 5 bytes short of the last full one: 69,995 bytes
  // for 100.
  EXPECT_EQ(runs[0].size(), 700u * 100 - 5);
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(RandomRookiesTest, AppendsToThePoolAndLeavesTheScratchRecord) {
  Use(dir.Path());
  RandomDice dice(kSeed);
  // Set beforehand so that the check further down proves RandomRookies clears it; a pool in memory
  // no longer matches the file once rookies are appended.
  league->AgentsLoaded = true;
  // The last argument counts steps of 50 rookies, so 0 adds none and must not even create the
  // file, while 1 and 10 add 50 and 500.
  EXPECT_EQ(RandomRookies(setup, *league, names, dice, 0), 0);
  EXPECT_FALSE(fs::exists(setup.LeagueFolder / kAgentsFileName));
  RandomRookies(setup, *league, names, dice, 1);
  RandomRookies(setup, *league, names, dice, 10);
  EXPECT_EQ(fs::file_size(setup.LeagueFolder / kAgentsFileName), 700u * 550 - 5);  // 500 add 3500 records
  EXPECT_EQ(FileBytes(dir / kRookieScratchFileName), std::vector<uint8_t>(100, 0));
  EXPECT_FALSE(league->AgentsLoaded);

  RandomDice values(1);
  LoadAgents(setup, *league, values);
  ASSERT_EQ(league->AgentCount, 550);
  // Agents are numbered from 1, so the loop ends at 550 itself.
  for (int n = 1; n <= 550; ++n) EXPECT_EQ(league->AgentPlayers[static_cast<size_t>(n)].Team, kFreeAgentTeam);
}

}  // namespace
}  // namespace huddle
