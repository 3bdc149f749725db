#include "league/default_ratings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/record_io.h"
#include "league/era_table.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

constexpr int kSlot = 1;
constexpr int kTeam = 5;

class DefaultRatingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadEraTable(*tables, dir.Path());
    slots->RealSeasonGames[kSlot] = 16;
    data.TeamRushing = 4;
    data.LeagueRushing = 4;
    data.TeamSackRate = 6;
    data.LeagueSackRate = 6;
    data.OppRushing = 4;
    data.OppCompletionPct = 55;
    data.OppYardsPerCompletion = 11;
    data.OppSackRate = 6;
    data.LeagueCompletionPct = 55;
    data.LeagueYardsPerCompletion = 11;
  }

  int Add(const std::string& offense, const std::string& defense = "", int games = 16) {
    const int p = ++count;
    PlayerRecord& r = Player(p);
    r.Team = kTeam;
    r.FullName = "Player, " + std::to_string(p);
    r.ShortName = "P" + std::to_string(p);
    r.OffensePosition = offense;
    r.DefensePosition = defense;
    Line(p).Games = static_cast<uint8_t>(games);
    return p;
  }
  PlayerRecord& Player(int p) { return slots->SlotPlayers[kSlot][p]; }
  PlayerRatings& Ratings(int p) { return slots->SlotRatings[kSlot][p]; }
  StatLine& Line(int p) { return slots->SlotStats[kRealStats][kSlot][p]; }

  void StartOffense(int p, int slot) {
    slots->lineups.OffenseLineup[kSlot][1][slot] = static_cast<uint8_t>(p);
    Ratings(p).OffenseSlots[1] = static_cast<uint8_t>(slot);
  }
  void StartDefense(int p, int slot) {
    slots->lineups.DefenseLineup[kSlot][1][slot] = static_cast<uint8_t>(p);
    Ratings(p).DefenseSlots[1] = static_cast<uint8_t>(slot);
  }
  // A 4-3 base defence of players 1..11 with the given tackles and sacks of the front.
  void BaseFourThree() {
    const char* codes[] = {"DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (int s = 1; s <= 11; ++s) StartDefense(Add("", codes[s - 1]), s);
  }

  void Run(std::initializer_list<RatingGroup> chosen) {
    RatingGroups groups{};
    for (RatingGroup g : chosen) Chosen(groups, g) = true;
    CalculateDefaultRatings(*tables, *slots, kSlot, kTeam, data, groups);
  }

  test::TempDir dir;
  std::unique_ptr<Tables> tables = std::make_unique<Tables>();
  std::unique_ptr<TeamSlots> slots = std::make_unique<TeamSlots>();
  DefaultRatingsData data;
  int count = 0;
};

TEST_F(DefaultRatingsTest, LinemenBlocking) {
  const int reserve = Add("G", "", 9);  // missed 7 games
  const int tackle = Add("T");
  StartOffense(tackle, 7);
  const int center = Add("C-G");
  StartOffense(center, 9);
  data.TeamRushing = 1.5;  // r0 = 3.5: the starting tackle is raised to 4
  data.LeagueRushing = 4;
  data.TeamSackRate = 6;
  data.LeagueSackRate = 6;
  Run({RatingGroup::Linemen});
  EXPECT_EQ(Ratings(tackle).RunBlock, 4);
  EXPECT_EQ(Ratings(tackle).PassBlock, 6);
  EXPECT_EQ(Ratings(center).RunBlock, 4);

  data.TeamRushing = 4;  // equal averages: 6 - 2 - 1.5 = 2.5, clamped to 3
  Run({RatingGroup::Linemen});
  EXPECT_EQ(Ratings(reserve).RunBlock, 3);
  EXPECT_EQ(Ratings(reserve).PassBlock, 3);
  EXPECT_EQ(Ratings(tackle).RunBlock, 6);
}

TEST_F(DefaultRatingsTest, LinemenGamesMissedSteps) {
  struct Case {
    int games;
    int runBlock;  // reserve, equal averages: 6 - 2 - deduction, rounded up from a half
  };
  const Case cases[] = {{16, 4}, {15, 4}, {14, 4}, {13, 4}, {12, 3}, {11, 3}, {10, 3}};
  for (const Case& c : cases) {
    const int p = Add("OL", "", c.games);
    Run({RatingGroup::Linemen});
    EXPECT_EQ(Ratings(p).RunBlock, c.runBlock) << c.games;
  }
}

TEST_F(DefaultRatingsTest, DataChecks) {
  RatingGroups linemen{};
  Chosen(linemen, RatingGroup::Linemen) = true;
  EXPECT_EQ(CheckDefaultRatingsData(*slots, kSlot, data, linemen), "Insufficient data to rate linemen!");
  for (int s = 7; s <= 11; ++s) StartOffense(Add("G"), s);
  EXPECT_EQ(CheckDefaultRatingsData(*slots, kSlot, data, linemen), "");
  data.TeamSackRate = 21;
  EXPECT_EQ(CheckDefaultRatingsData(*slots, kSlot, data, linemen), "Insufficient data to rate linemen!");

  RatingGroups defense{};
  Chosen(defense, RatingGroup::Defense) = true;
  EXPECT_EQ(CheckDefaultRatingsData(*slots, kSlot, data, defense),
            "Insufficient data to rate defensive players!");
  BaseFourThree();
  EXPECT_EQ(CheckDefaultRatingsData(*slots, kSlot, data, defense), "");
  data.LeagueCompletionPct = 70;
  EXPECT_EQ(CheckDefaultRatingsData(*slots, kSlot, data, defense),
            "Insufficient data to rate defensive players!");
  EXPECT_EQ(CheckDefaultRatingsData(*slots, kSlot, data, RatingGroups{}), "");
}

TEST_F(DefaultRatingsTest, DefensiveGroup) {
  BaseFourThree();
  // Three sacks in the whole base defence count as five: K = 8 gives Int(8 x 3 / 5 + 0.5) = 5.
  Line(1).Sacks = 3;
  data.OppRushing = 6;  // R = 5 keeps the end's run defence low, so no balancing
  for (int lb = 5; lb <= 7; ++lb) Line(lb).Tackles = 50;
  Run({RatingGroup::Defense});
  EXPECT_EQ(Player(1).BasePassRush, 5);
  // Slot 4 a "DT": a front of four, the inside linebacker's multiplier is 0.09 and the average
  // runs over slots 5..7: 30 x 0.09 + 2 / 2 - 1 = 2.7.
  EXPECT_EQ(Ratings(6).PassDefense, 3);
  // Slot 4 a linebacker: a front of three, 0.07 and slots 4..7: 2.1 + 2 / 1.5 - 1 = 2.43.
  Player(4).DefensePosition = "ILB";
  Run({RatingGroup::Defense});
  EXPECT_EQ(Ratings(6).PassDefense, 2);
}

// The linebackers' pass-defence multiplier by position and front. A reserve at each position,
// with the base linebackers' average figure A = 100 / 25 = 4 and P = 30: v = 30 m + T / 100 - 1
// for his T tackles. Each row is met twice, just above and just below a half, so a multiplier
// off by 0.005 (0.15 of v) moves one of the two.
TEST_F(DefaultRatingsTest, LinebackerPassDefenceByPositionAndFront) {
  const struct {
    const char* position;
    int front;
    double m;
    int tackles;  // v = 30 m - 1 + tackles / 100
    int pass;
  } cases[] = {
      {"ILB", 4, 0.09, 85, 3},     {"ILB", 4, 0.09, 75, 2},     // 2.55, 2.45
      {"LB", 4, 0.08, 115, 3},     {"LB", 4, 0.08, 105, 2},     // 2.55, 2.45
      {"OLB", 4, 0.07, 145, 3},    {"OLB", 4, 0.07, 135, 2},    // 2.55, 2.45
      {"DE-LB", 4, 0.07, 145, 3},  {"DE-LB", 4, 0.07, 135, 2},  // 2.55, 2.45
      {"ILB", 3, 0.07, 145, 3},    {"ILB", 3, 0.07, 135, 2},    // 2.55, 2.45
      {"LB", 3, 0.055, 190, 3},    {"LB", 3, 0.055, 180, 2},    // 2.55, 2.45
      {"OLB", 3, 0.045, 220, 3},   {"OLB", 3, 0.045, 210, 2},   // 2.55, 2.45
      {"DE-LB", 3, 0.045, 220, 3}, {"DE-LB", 3, 0.045, 210, 2}, // 2.55, 2.45
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.position) + " front " + std::to_string(c.front) + ", " +
                 std::to_string(c.tackles) + " tackles");
    slots = std::make_unique<TeamSlots>();
    slots->RealSeasonGames[kSlot] = 16;
    count = 0;
    BaseFourThree();
    // Slot 4 a linebacker makes a front of three.
    if (c.front == 3) Player(4).DefensePosition = "ILB";
    // The base defence's linemen and linebackers each make 100 tackles: A = 4, and the run
    // averages stay large enough that no rating sum needs balancing.
    for (int s = 1; s <= 7; ++s) Line(s).Tackles = 100;
    const int reserve = Add("", c.position);
    Line(reserve).Tackles = static_cast<uint8_t>(c.tackles);
    Run({RatingGroup::Defense});
    EXPECT_EQ(Ratings(reserve).PassDefense, c.pass);
    EXPECT_LE(Ratings(reserve).RunDefense + Ratings(reserve).PassDefense + Player(reserve).BasePassRush, 10);
  }
}

TEST_F(DefaultRatingsTest, DefensiveBalanceAndNonDefenders) {
  BaseFourThree();
  const int end = Add("", "DE");  // a reserve end
  const int kicker = Add("K", "");
  Ratings(kicker).RunDefense = 4;
  Ratings(kicker).PassDefense = 4;
  Player(kicker).BasePassRush = 2;
  Line(end).Sacks = 20;  // a big pass rush
  Line(end).Stuffs = 30;
  Line(end).Tackles = 60;
  Run({RatingGroup::Defense});
  EXPECT_EQ(Ratings(kicker).RunDefense, 0);
  EXPECT_EQ(Ratings(kicker).PassDefense, 0);
  EXPECT_EQ(Player(kicker).BasePassRush, 0);
  // Over ten in all: each of the three scaled to ten.
  const int w = Ratings(end).RunDefense + Ratings(end).PassDefense + Player(end).BasePassRush;
  EXPECT_LE(w, 10);
  EXPECT_GE(w, 3);
  EXPECT_EQ(Ratings(end).PassDefense, 0);
}

TEST_F(DefaultRatingsTest, DefensiveEndBalancedFromTwelve) {
  BaseFourThree();
  const int end = 1;
  Line(end).Sacks = 5;     // S = 5
  data.OppSackRate = 4.5;  // K = 4.5 / 6 x 8 = 6: pass rush 6
  data.OppRushing = 4.5;   // R = 20: run 20 x 0.163 + 1 / 0.25 - 1 = 6.26 -> 6
  Run({RatingGroup::Defense});
  // 6 + 0 + 6 = 12 is balanced to Int(10 x value / 12).
  EXPECT_EQ(Ratings(end).RunDefense, 5);
  EXPECT_EQ(Ratings(end).PassDefense, 0);
  EXPECT_EQ(Player(end).BasePassRush, 5);
}

TEST_F(DefaultRatingsTest, SkillAndRushingGroups) {
  const int rb = Add("RB");
  const int te = Add("TE");
  const int oldTe = Add("TE-WR");
  const int qb = Add("QB");
  const int wr = Add("WR");
  Player(oldTe).Age = 31;
  Ratings(wr).RunBlock = 5;
  Player(wr).BasePassBlock = 5;
  Line(rb).RushAttempts = 250;
  Line(rb).RushYards = 1300;  // 5.2 a carry
  Line(rb).RushLong = 60;
  Line(rb).RushTouchdowns = 13;
  Line(qb).RushAttempts = 60;
  Line(qb).RushYards = 200;  // 3.3 a carry
  Line(qb).RushLong = 20;
  Run({RatingGroup::SkillBlocking, RatingGroup::ShortYardage, RatingGroup::Breakaway,
       RatingGroup::RushingStyle});
  EXPECT_EQ(Ratings(rb).RunBlock, 1);
  EXPECT_EQ(Player(rb).BasePassBlock, 1);
  EXPECT_EQ(Ratings(te).RunBlock, 2);
  EXPECT_EQ(Ratings(oldTe).RunBlock, 3);
  EXPECT_EQ(Ratings(wr).RunBlock, 0);
  EXPECT_EQ(Player(wr).BasePassBlock, 0);
  EXPECT_EQ(Player(rb).Breakaway, 5);     // rushing rule 3
  EXPECT_EQ(Player(rb).ShortYardage, 3);  // no rule for 13 touchdowns with a long run
  EXPECT_EQ(Player(qb).ShortYardage, 4);  // rushing rule 4: slow runner without long runs
  EXPECT_EQ(Player(qb).Breakaway, 2);
  EXPECT_EQ(Player(wr).Breakaway, 1);
  EXPECT_EQ(Player(rb).RushingStyle, "B");
  EXPECT_EQ(Player(qb).RushingStyle, "B");
  EXPECT_EQ(Player(wr).RushingStyle, "O");
}

TEST_F(DefaultRatingsTest, QuarterbackRatingsByAgeAndPasses) {
  struct Case {
    int age;
    int passes;
    int rating;
  };
  const Case cases[] = {{24, 100, 2}, {25, 100, 3}, {32, 100, 4}, {44, 400, 5}, {45, 10, 2}, {20, 10, 1}};
  for (const Case& c : cases) {
    const int qb = Add("QB");
    Player(qb).Age = static_cast<uint8_t>(c.age);
    Line(qb).PassAttempts = static_cast<int16_t>(c.passes);
    Run({RatingGroup::Audible, RatingGroup::Pressure});
    EXPECT_EQ(Player(qb).AudibleRating, c.rating) << c.age << " " << c.passes;
    EXPECT_EQ(Player(qb).PressureRating, c.rating) << c.age << " " << c.passes;
  }
}

TEST_F(DefaultRatingsTest, EmptyEntryAndDurability) {
  const int regular = Add("WR", "", 8);
  Line(regular).BaseYear = 156;  // 2006: 16 games
  Run({RatingGroup::Durability, RatingGroup::RushingStyle, RatingGroup::Audible, RatingGroup::Pressure});
  EXPECT_EQ(Player(regular).Durability, 3);  // Int(5 x 8 / 16 + 0.5)
  const int empty = 40;
  EXPECT_EQ(Player(empty).Durability, 2);
  EXPECT_EQ(Player(empty).RushingStyle, "O");
  EXPECT_EQ(Player(empty).AudibleRating, 0);
  EXPECT_EQ(Player(empty).PressureRating, 0);
  EXPECT_EQ(Line(empty).Games, 1);
  EXPECT_EQ(slots->RealSeasonGames[kSlot], 16);
}

TEST_F(DefaultRatingsTest, NoGroupChangesNoPlayer) {
  const int p = Add("RB", "S");
  Ratings(p).RunBlock = 7;
  const auto before = std::make_unique<TeamSlots>(*slots);
  Run({});
  for (int q = 0; q <= kRosterPlayers; ++q) {
    EXPECT_EQ(PackRecord(slots->SlotPlayers[kSlot][q]), PackRecord(before->SlotPlayers[kSlot][q])) << q;
    EXPECT_EQ(PackRecord(slots->SlotRatings[kSlot][q]), PackRecord(before->SlotRatings[kSlot][q])) << q;
    EXPECT_EQ(PackRecord(Line(q)), PackRecord(before->SlotStats[kRealStats][kSlot][q])) << q;
  }
}

TEST_F(DefaultRatingsTest, LeagueAveragesFile) {
  data.LeagueRushing = 4.2;
  data.LeagueCompletionPct = 57;
  data.LeagueYardsPerCompletion = 11.5;
  data.LeagueSackRate = 0.5;
  WriteLeagueAverages(dir.Path(), data);
  std::ifstream in(dir / "LEAGUE.DAT", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "4.2,57,11.5,0.5\r\n");
}

TEST_F(DefaultRatingsTest, LeagueBoxesFromTheTeamsSeason) {
  const DefaultRatingsData y2006 = LeagueAveragesFor(*tables, 2006);
  EXPECT_GT(y2006.LeagueRushing, 3);
  EXPECT_GT(y2006.LeagueCompletionPct, 50);
  const DefaultRatingsData outside = LeagueAveragesFor(*tables, 1800);
  EXPECT_EQ(outside.LeagueRushing, y2006.LeagueRushing);
  EXPECT_EQ(outside.LeagueSackRate, y2006.LeagueSackRate);
}

}  // namespace
}  // namespace huddle
