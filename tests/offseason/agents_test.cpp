/*
 * Checks how a league's free agents are stored in their file, loaded into memory and valued for
 * drafting. The fixture gives each test its own temporary league folder and an empty League. Pool
 * tests append agents or write raw bytes, then call LoadAgents with scripted draws and read the
 * League arrays, whose first agent is at index 1. The rating and value tests call the formulas
 * directly, without a file. Byte positions throughout rest on one layout: an agent takes seven
 * 100-byte records, so agent n starts at byte 700 x (n - 1).
 */
#include "league/agents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "league/league.h"
#include "league/setup.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Unpacking an empty span gives a player record with nothing stored in it; the stat lines are
// cleared separately because they are not part of that record.
PlayerRecords Blank() {
  PlayerRecords r;
  r.Player = UnpackRecord<PlayerRecord>(std::span<const uint8_t>{});
  ClearPlayerLines(r);
  return r;
}

// Builds an available agent with no statistics, zero ratings and durability 4. The positions
// choose which value formulas run and how many draws they take, so changing one in a test also
// changes the draws it must script.
PlayerRecords Agent(const std::string& name, const std::string& offense, const std::string& defense = "",
                    const std::string& special = "") {
  PlayerRecords r = Blank();
  r.Player.Team = kFreeAgentTeam;
  r.Player.ShortName = name;
  r.Player.FullName = name + ",Test";
  r.Player.OffensePosition = offense;
  r.Player.DefensePosition = defense;
  r.Player.SpecialPosition = special;
  r.Player.Durability = 4;
  return r;
}

using ::huddle::test::FileBytes;

// Replaces the whole file, so a test can set an exact length or edit bytes that AppendAgents would
// not write that way.
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each test starts with no agents file: the constructor creates the folder but not the file. The
// temporary folder member is initialised before the constructor body, which already needs its
// path.
class AgentsTest : public ::testing::Test {
 protected:
  AgentsTest() {
    fs::create_directory(dir / "league");
    setup.ProgramFolder = dir.Path();
    setup.LeagueFolder = dir / "league";
  }
  fs::path AgentsPath() const { return setup.LeagueFolder / kAgentsFileName; }

  // Writes the agents in the pool's own layout.
  void WritePool(const std::vector<PlayerRecords>& agents) { AppendAgents(setup, *league, agents); }

  test::TempDir dir;
  huddle::Setup setup;
  std::unique_ptr<League> league = std::make_unique<League>();
};

// The count rule: a trailing part of at least 70 bytes is a whole agent.
TEST(AgentCount, FromFileLength) {
  struct Case {
    uint64_t length;
    int64_t agents;
  } cases[] = {{0, 0}, {69, 0}, {70, 1}, {695, 1}, {700, 1}, {769, 1}, {770, 2}, {6995, 10}, {7000, 10}};
  // The remainder after whole 700-byte agents decides: 769 leaves 69 bytes and stays at one agent,
  // 770 leaves 70 and makes two. A file ending five bytes short, such as 6995, still counts its
  // last agent because 695 bytes remain.
  for (const auto& c : cases) EXPECT_EQ(AgentCountOf(c.length), c.agents) << c.length;
}

TEST_F(AgentsTest, AppendedAgentsEndFiveBytesShortAndGetTeam255) {
  PlayerRecords taken = Agent("Drafted", "QB");
  taken.Player.Team = 12;  // the appending rule frees whoever is appended
  WritePool({taken, Agent("Second", "RB")});
  auto bytes = FileBytes(AgentsPath());
  // Two agents take 700 + 695 bytes: the gap after the first is filled when the second is placed,
  // while the last ends without it. Byte 2 of each agent holds the team.
  ASSERT_EQ(bytes.size(), 1395u);
  EXPECT_EQ(bytes[2], kFreeAgentTeam);
  EXPECT_EQ(bytes[700 + 2], kFreeAgentTeam);
  // Appending writes the file only; the League arrays are filled by LoadAgents.
  EXPECT_FALSE(league->AgentsLoaded);
}

// A released player appended to a file of 6995 bytes (ten agents) takes records 71 to 77.
TEST_F(AgentsTest, AppendAfterTenAgentsTakesRecords71To77) {
  std::vector<PlayerRecords> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back(Agent("Agent" + std::to_string(i), "WR"));
  WritePool(ten);
  ASSERT_EQ(fs::file_size(AgentsPath()), 6995u);
  WritePool({Agent("Eleventh", "TE")});
  auto bytes = FileBytes(AgentsPath());
  ASSERT_EQ(bytes.size(), 7695u);
  // The short name starts 30 bytes into an agent, and the eleventh agent starts at byte 7000, not
  // at the old file end of 6995.
  EXPECT_EQ(std::string(bytes.begin() + 7000 + 30, bytes.begin() + 7000 + 38), "Eleventh");
  ScriptedDice dice;
  // One draw for each of the eleven receivers, ten WR and one TE.
  for (int i = 0; i < 11; ++i) dice.Push(0.5);
  LoadAgents(setup, *league, dice);
  EXPECT_EQ(league->AgentCount, 11);
  EXPECT_EQ(RTrim(league->AgentPlayers[11].ShortName), "Eleventh");
}

// An odd-length file: the next agent starts after the last record that counts as stored.
TEST_F(AgentsTest, AppendAfterPartialRecordUsesRoundedRecordCount) {
  // Appending rounds to 100-byte records, not to whole agents. With 709 bytes the 9 left over do
  // not count and are overwritten from byte 700; with 711 the 11 left over count as an eighth
  // record, so the agent starts at 800. A 95-byte file counts as one record.
  struct Case {
    size_t length;
    size_t agentAt;
  } cases[] = {{0, 0}, {95, 100}, {709, 700}, {711, 800}};
  for (const auto& c : cases) {
    WriteBytes(AgentsPath(), std::vector<uint8_t>(c.length, 7));
    WritePool({Agent("Next", "G")});
    auto bytes = FileBytes(AgentsPath());
    // The new agent's 695 bytes are the end of the file, whatever length it had before.
    ASSERT_EQ(bytes.size(), c.agentAt + 695) << c.length;
    EXPECT_EQ(bytes[c.agentAt + 2], kFreeAgentTeam) << c.length;
  }
}

TEST_F(AgentsTest, EmptyOrMissingFileGivesTheMessageAndEmptyArrays) {
  ScriptedDice dice;
  // No file exists yet, so this covers the missing case. The pool still counts as loaded
  // afterwards, with zero agents, which keeps "loaded but empty" distinct from "not loaded".
  auto result = LoadAgents(setup, *league, dice);
  EXPECT_TRUE(result.NoAgents);
  EXPECT_EQ(result.Message, "There are no free agents!");
  EXPECT_EQ(result.Title, "No Free Agents!");
  EXPECT_TRUE(fs::exists(AgentsPath()));  // created empty
  EXPECT_EQ(league->AgentCount, 0);
  EXPECT_TRUE(league->AgentsLoaded);
  EXPECT_TRUE(league->AgentPlayers.empty());
}

// 770 bytes: the second agent is read from a 70-byte partial record and blanks.
TEST_F(AgentsTest, PartialSecondAgentIsReadWithBlanks) {
  WritePool({Agent("First", "C")});
  auto bytes = FileBytes(AgentsPath());
  // Fills the five-byte gap after the first agent, so the second starts at byte 700; its 70 bytes
  // are the fewest that count as an agent.
  bytes.resize(700, 0);
  PlayerRecord second = Agent("Partial", "", "DE").Player;
  auto packed = PackRecord(second);
  bytes.insert(bytes.end(), packed.begin(), packed.begin() + 70);
  WriteBytes(AgentsPath(), bytes);

  ScriptedDice dice({0.5, 0.5, 0.5});  // lineman's two draws, the end's one
  LoadAgents(setup, *league, dice);
  ASSERT_EQ(league->AgentCount, 2);
  const PlayerRecord& p = league->AgentPlayers[2];
  EXPECT_EQ(RTrim(p.ShortName), "Partial");
  EXPECT_EQ(RTrim(p.DefensePosition), "DE");
  EXPECT_EQ(p.Salary, 0);  // beyond the 70 stored bytes
  EXPECT_EQ(league->AgentStatLines[2][1].Games, 0);
  EXPECT_EQ(dice.Remaining(), 0u);
}

// The repairs change the arrays only, never the file.
TEST_F(AgentsTest, RepairsInMemory) {
  // Three rules are covered. "C-G-T" becomes "OL"; a lineman's blocking ratings below 3 rise to 3,
  // while a tight end's stay; and a salary outside 0 to 32000 becomes 0 for any position, so 32000
  // stays and 32001 does not.
  struct Case {
    std::string offense;
    uint8_t runBlock, passBlock;
    int32_t salary;
    std::string expectOffense;
    uint8_t expectRun, expectPass;
    int32_t expectSalary;
  } cases[] = {
      {"C-G-T", 1, 5, 100, "OL", 3, 5, 100}, {"G", 0, 0, 32000, "G", 3, 3, 32000},
      {"T", 2, 2, 32001, "T", 3, 3, 0},      {"C", 4, 2, -1, "C", 4, 3, 0},
      {"C-G", 1, 1, 0, "C-G", 3, 3, 0},      {"C-T", 1, 1, 0, "C-T", 3, 3, 0},
      {"G-T", 1, 1, 0, "G-T", 3, 3, 0},      {"OL", 1, 1, 0, "OL", 3, 3, 0},
      {"TE", 1, 1, 500, "TE", 1, 1, 500},    {"", 0, 0, 40000, "", 0, 0, 0},
  };
  std::vector<PlayerRecords> pool;
  for (const auto& c : cases) {
    PlayerRecords r = Agent("Lineman", c.offense);
    r.Player.Team = 0;  // taken: no values, so no draws
    r.Ratings.RunBlock = c.runBlock;
    r.Ratings.PassBlock = c.passBlock;
    r.Player.Salary = c.salary;
    pool.push_back(r);
  }
  WritePool(pool);
  // AppendAgents frees everyone it appends; mark them taken again in the file.
  auto bytes = FileBytes(AgentsPath());
  // Byte 2 of each agent is its team. Zero makes him taken, so LoadAgents computes no values and
  // the empty dice below are enough.
  for (size_t n = 0; n < pool.size(); ++n) bytes[700 * n + 2] = 0;
  WriteBytes(AgentsPath(), bytes);

  ScriptedDice dice;
  LoadAgents(setup, *league, dice);
  ASSERT_EQ(league->AgentCount, static_cast<int32_t>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // The cases count from 0 and the League arrays from 1.
    size_t n = i + 1;
    EXPECT_EQ(RTrim(league->AgentPlayers[n].OffensePosition), c.expectOffense) << c.offense;
    EXPECT_EQ(league->AgentRatings[n].RunBlock, c.expectRun) << c.offense;
    EXPECT_EQ(league->AgentRatings[n].PassBlock, c.expectPass) << c.offense;
    EXPECT_EQ(league->AgentPlayers[n].Salary, c.expectSalary) << c.offense;
    EXPECT_EQ(league->AgentPrimaryValue[n], 0);
  }
  // Comparing the whole file shows that no repaired rating, position or salary was written back.
  EXPECT_EQ(FileBytes(AgentsPath()), bytes);
}

// The rating is the sum of four parts, each held between 0 and 2.375, divided by 6 and multiplied
// by 100. For 20 of 100 passes and 500 yards the parts are 0, 0.5, 0 and 2.375: 2.875 / 6 x 100
// gives 47.9. No attempts give 0 instead of a division by zero.
TEST(AgentPasserRating, Parts) {
  auto line = [](int att, int comp, int yards, int td, int in) {
    StatLine s{};
    s.PassAttempts = static_cast<int16_t>(att);
    s.Completions = static_cast<int16_t>(comp);
    s.PassYards = static_cast<int16_t>(yards);
    s.PassTouchdowns = static_cast<uint8_t>(td);
    s.PassInterceptions = static_cast<uint8_t>(in);
    return s;
  };
  struct Case {
    StatLine s;
    double rating;
  } cases[] = {
      {line(0, 0, 0, 0, 0), 0.0},
      {line(400, 260, 3000, 20, 10), 93.7},  // 65 %, 7.5 yards, 5 % touchdowns, 2.5 % interceptions
      {line(100, 20, 500, 0, 0), 47.9},      // completions below 30 % add nothing, not less
      {line(10, 10, 300, 5, 0), 158.3},      // every part at its cap
      {line(10, 0, 0, 0, 5), 0.0},           // every part at 0
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(AgentPasserRating(c.s), c.rating) << c.s.PassAttempts;
}

// The draws stand in the order the formulas take them, so reordering random calls in
// AgentDraftValues changes the results even when their number stays the same.
struct ValueCase {
  const char* what;
  PlayerRecords agent;
  std::vector<double> draws;
  AgentValues expected;
};

// Takes the agent by value and returns the changed copy. The plain function pointer accepts only
// lambdas that capture nothing.
PlayerRecords WithLine(PlayerRecords r, void (*fill)(StatLine&)) {
  fill(r.RealStats);
  return r;
}

// Averages divide by the count plus one, which also keeps a count of zero from dividing by zero:
// 99 rushes divide by 100, 80 catches by 81, 19 field goal attempts by 20.
TEST(AgentDraftValues, ByPosition) {
  PlayerRecords qbNoPasses = Agent("Qb", "QB");
  PlayerRecords qb = WithLine(Agent("Qb", "QB"), [](StatLine& s) {
    s.PassAttempts = 400;
    s.Completions = 260;
    s.PassYards = 3000;
    s.PassTouchdowns = 20;
    s.PassInterceptions = 10;  // rating 93.7
    s.RushYards = 250;
    s.Fumbles = 3;
    s.TimesSacked = 25;
  });
  PlayerRecords rb = WithLine(Agent("Rb", "RB"), [](StatLine& s) {
    s.Games = 4;  // counted as 8
    s.RushAttempts = 99;
    s.RushYards = 480;
    s.RushTouchdowns = 3;
    s.Fumbles = 1;
    s.ReceivingYards = 160;
  });
  rb.Ratings.RunBlock = 2;
  PlayerRecords wr = WithLine(Agent("Wr", "WR"), [](StatLine& s) {
    s.Games = 16;
    s.Receptions = 80;
    s.ReceivingYards = 1134;
    s.ReceivingTouchdowns = 7;
    s.Fumbles = 1;
  });
  // Has both an offensive and a defensive position, so he gets a primary and a secondary value:
  // the first two draws go to blocking, the third to defence.
  PlayerRecords lineman = Agent("Ol", "G", "DE");
  lineman.Ratings.RunBlock = 5;
  lineman.Ratings.PassBlock = 4;
  lineman.Ratings.TotalDefense = 3;
  lineman.RealStats.Interceptions = 2;
  lineman.RealStats.Sacks = 10;
  PlayerRecords kicker = WithLine(Agent("K", "", "", "K"), [](StatLine& s) {
    s.FieldGoalAttempts = 19;
    s.FieldGoalsMade = 15;
    s.FieldGoalLong = 54;
    s.ExtraPointAttempts = 39;
    s.ExtraPointsMade = 39;
  });
  PlayerRecords punter = WithLine(Agent("P", "", "", "P"), [](StatLine& s) {
    s.Punts = 10;
    s.PuntYards = 440;
  });
  // The same return statistics serve three positions, so the position alone makes the difference:
  // KR gives 80 or 81, PR 30 and K-P 0.
  auto returns = [](StatLine& s) {
    s.KickReturns = 20;
    s.KickReturnYards = 600;
    s.KickReturnTouchdowns = 1;
    s.PuntReturns = 10;
    s.PuntReturnYards = 90;
  };
  PlayerRecords kr = WithLine(Agent("Kr", "", "", "KR"), returns);
  PlayerRecords pr = WithLine(Agent("Pr", "", "", "PR"), returns);
  PlayerRecords kp = WithLine(Agent("Kp", "", "", "K-P"), returns);

  // The two kick returner rows differ only in the draw added after the cap of 80: 80.6 rounds to
  // 81, while 80.5 rounds to the even 80.
  ValueCase cases[] = {
      {"quarterback without passes", qbNoPasses, {}, {1, 0, 0}},
      // round(93.7 x 1.35) = 126; 400 attempts keep it; + 2.5 -> 128 (half to even); - 6 = 122;
      // - 2.5 -> 120 (half to even).
      {"quarterback", qb, {}, {120, 0, 0}},
      // 480 / 8 = 60; h = (480 / 100 - 4) x 5 = 4; 64 + 3 - 2 = 65; + 160 / 8 / 4 = 70; + 20 - 10; - 10 x
      // 0.25.
      {"running back", rb, {0.25}, {78, 0, 0}},
      // 1134 / 16 = 70.875 -> 71; h = (1134 / 81 - 12) x 2.5 = 5; 76 + 7 - 2 = 81; + 8 = 89; - 3 x 0.5.
      {"wide receiver", wr, {0.5}, {88, 0, 0}},
      // (5 x 1.02 + 4) / 2 x 10 = 45.5 -> 46; + 2 = 48; + 5 x 0.3 - 5 x 0.1 = 49.
      // defence: 30 + 2 = 32; + 0.4 + 0.5 -> 33; + 5 x 0.8 = 37.
      {"lineman who also plays defence", lineman, {0.3, 0.1, 0.8}, {49, 37, 0}},
      // 15 / 20 x 65 = 48.75 -> 49; + 39 / 40 x 15 = 63.625 -> 64; + 4 = 68; x 19 / 20 = 64.6 -> 65.
      {"kicker", kicker, {}, {0, 0, 65}},
      // 440 / 11 x 1.5 = 60; x 10 / 20 = 30.
      {"punter", punter, {}, {0, 0, 30}},
      // round(600 / 21 x 2.5) = 71; + 10 = 81; + 0.9 -> 82; capped 80; + 0.6 -> 81.
      {"kick returner", kr, {0.6}, {0, 0, 81}},
      {"kick returner, low draw", kr, {0.5}, {0, 0, 80}},
      // round(90 / 11 x 6) = 49; x 10 / 20 = 24.5 -> 24 (half to even); + 600 / 100 = 30; + 0.2 -> 30.
      {"punt returner", pr, {0.2}, {0, 0, 30}},
      {"kicker-punter", kp, {}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Fresh dice for each case, so an unused draw is reported under its own case and cannot shift
    // the next one.
    ScriptedDice dice;
    for (double d : c.draws) dice.Push(d);
    AgentValues v = AgentDraftValues(c.agent.Player, c.agent.RealStats, c.agent.Ratings, dice);
    EXPECT_EQ(v.Primary, c.expected.Primary) << c.what;
    EXPECT_EQ(v.Secondary, c.expected.Secondary) << c.what;
    EXPECT_EQ(v.Special, c.expected.Special) << c.what;
    EXPECT_EQ(dice.Remaining(), 0u) << c.what;
  }
}

TEST(AgentDraftValues, NegativeValuesBecomeZero) {
  PlayerRecords lineman = Agent("Ol", "G");  // blocking 0, durability 0
  lineman.Player.Durability = 0;
  // The first draw adds up to 5 and the second takes away up to 5, so 0.0 and 0.99 push a lineman
  // with no blocking about as far below zero as the draws can.
  ScriptedDice dice({0.0, 0.99});
  EXPECT_EQ(AgentDraftValues(lineman.Player, lineman.RealStats, lineman.Ratings, dice).Primary, 0);
}

// A drafted agent keeps his place and gets no values; the available ones around him do.
TEST_F(AgentsTest, TakenAgentKeepsPlaceWithZeroValues) {
  WritePool({Agent("Avail1", "TE"), Agent("Taken", "TE"), Agent("Avail2", "TE")});
  auto bytes = FileBytes(AgentsPath());
  bytes[700 + 2] = 0;
  WriteBytes(AgentsPath(), bytes);
  ScriptedDice dice({0.0, 0.0});  // one draw for each available receiver
  LoadAgents(setup, *league, dice);
  ASSERT_EQ(league->AgentCount, 3);
  EXPECT_EQ(RTrim(league->AgentPlayers[2].ShortName), "Taken");
  EXPECT_EQ(league->AgentPrimaryValue[2], 0);
  // With no statistics and a draw of 0.0 an available receiver still gets 1, which tells him apart
  // from the taken agent's 0.
  EXPECT_EQ(league->AgentPrimaryValue[1], 1);
  EXPECT_EQ(league->AgentPrimaryValue[3], 1);
  EXPECT_EQ(dice.Remaining(), 0u);
}

// The pool grows with the file: no agent beyond any fixed capacity is cut off.
TEST_F(AgentsTest, LargePoolIsReadWhole) {
  constexpr int kAgents = 12005;
  // One packed agent is repeated for the whole pool. He has no position, so loading him needs no
  // draws.
  RecordImage one(kAgentRecordLength);
  AppendAgent(one, Agent("Last", ""));
  std::vector<uint8_t> bytes;
  bytes.reserve(700 * kAgents);
  for (int i = 1; i <= kAgents; ++i) {
    bytes.insert(bytes.end(), one.Bytes().begin(), one.Bytes().end());
    // Pads each copy with zeros so that agent i ends at byte 700 x i; without it the next copy
    // would start too early. The file ends at 8,403,500 bytes, a whole number of agents.
    bytes.resize(700 * static_cast<size_t>(i), 0);
  }
  WriteBytes(AgentsPath(), bytes);
  ScriptedDice dice;
  LoadAgents(setup, *league, dice);
  ASSERT_EQ(league->AgentCount, kAgents);
  EXPECT_EQ(RTrim(league->AgentPlayers[kAgents].ShortName), "Last");
}

}  // namespace
}  // namespace huddle
