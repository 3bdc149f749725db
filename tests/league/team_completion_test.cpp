/*
 * Checks the small rules that fill in or repair a loaded team's players: uniform numbers, photo
 * names, durability, expected games, overuse levels, longest gains, forced fumbles and usage
 * targets. Each test calls one function directly on values or records built in memory, so no
 * league folder or session is needed and the tests can run in any order. Several expected numbers
 * sit on both sides of a threshold, such as ten against eleven placeholder uniforms.
 */
#include "league/team_completion.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/fixed_text.h"

namespace huddle {
namespace {

TEST(TeamCompletion, PlaceholderUniformNumbersAreClearedPastTen) {
  for (auto [odd, cleared] : {std::pair{10, false}, {11, true}}) {
    std::vector<PlayerRecord> players(76);
    for (int p = 1; p <= 75; ++p) {
      players[p].Team = 7;
      // The first `odd` players alternate 32 and 120, the placeholder numbers; the others get 1 to
      // 30, so none of them counts by accident. Player 50 gets 50 % 30 + 1 = 21.
      players[p].UniformNumber = static_cast<uint8_t>(p <= odd ? (p % 2 ? 32 : 120) : p % 30 + 1);
    }
    players[75].Team = 3;  // another team's player does not count, but is cleared with the rest
    players[75].UniformNumber = 32;
    EXPECT_EQ(ClearPlaceholderUniforms(players, 7), cleared) << odd;
    EXPECT_EQ(players[50].UniformNumber, cleared ? 0 : 21) << odd;
    EXPECT_EQ(players[75].UniformNumber, cleared ? 0 : 32) << odd;
  }
}

TEST(TeamCompletion, DefaultPhotoFileStaysAPlainName) {
  struct Case {
    const char* last;
    const char* first;
    const char* file;
  };
  // Slashes and backslashes are dropped while dots and blanks stay, so the result names a file and
  // no folder.
  const Case cases[] = {
      {"Smith", "John", "Smith_John.JPEG"},
      {"Van Buren", "Steve", "Van Buren_Steve.JPEG"},
      {"../../etc", "x", "....etc_x.JPEG"},
      {"a\\b", "c/d", "ab_cd.JPEG"},
  };
  for (const auto& c : cases) {
    auto file = DefaultPhotoFile(c.last, c.first);
    EXPECT_EQ(file.size(), 40u);
    EXPECT_EQ(RTrim(file), c.file) << c.last;
  }
}

TEST(TeamCompletion, ShortSeasonDurability) {
  struct Case {
    int games, seasonGames, durability;
  };
  // The results fit Int(games / seasonGames x 5 + 0.4) held between 1 and 5: 9 of 10 gives 4.9 and
  // so 4, 0 of 10 is raised to 1, and 14 of 12 is cut from 6 to 5.
  for (auto c : {Case{4, 10, 2}, Case{0, 10, 1}, Case{10, 10, 5}, Case{9, 10, 4}, Case{14, 12, 5}, Case{11, 12, 4}}) {
    EXPECT_EQ(ShortSeasonDurability(c.games, c.seasonGames), c.durability) << c.games << "/" << c.seasonGames;
  }
}

TEST(TeamCompletion, ExpectedGamesByDurability) {
  struct Case {
    int durability, realGames, expected;
  };
  for (auto c : {Case{5, 0, 16}, Case{4, 0, 15}, Case{3, 0, 12}, Case{2, 0, 10}, Case{1, 0, 8}, Case{0, 0, 12},
                 Case{1, 14, 14}, Case{3, 2, 6}}) {
    EXPECT_EQ(ExpectedGames(c.durability, 16, c.realGames), c.expected) << c.durability << " " << c.realGames;
  }
}

TEST(TeamCompletion, SeasonOveruseLevels) {
  const std::array<uint8_t, 4> levels = {0, 0, 2, 4};  // 100 %, 110 %, 120 %
  StatLine real, season;
  real.RushAttempts = 99;
  // The ratio noted here divides by the real attempts plus one: 109 / 100 = 1.09. A plain 109 / 99
  // is 1.101 and would already pass the 110 % step.
  season.RushAttempts = 109;  // ratio 1.09
  auto o = SeasonOveruseOf(real, season, "RB", levels, 1);
  EXPECT_EQ(o.Rushing, 1);
  EXPECT_EQ(o.Overused, 1);
  season.RushAttempts = 111;  // 1.11
  EXPECT_EQ(SeasonOveruseOf(real, season, "RB", levels, 1).Rushing, 2);
  season.RushAttempts = 121;  // 1.21
  EXPECT_EQ(SeasonOveruseOf(real, season, "RB", levels, 1).Rushing, 3);
  // Twice as long a season halves the ratio; a receiver's primary role is receiving.
  o = SeasonOveruseOf(real, season, "WR", levels, 2);
  EXPECT_EQ(o.Rushing, 0);
  EXPECT_EQ(o.Overused, 0);
  EXPECT_EQ(SeasonOveruseOf(real, season, "RB", levels, 0.5).Rushing, 3) << "scale held at least 1";
}

TEST(TeamCompletion, MissingLongestGains) {
  StatLine s;
  s.RushYards = 500;
  s.RushAttempts = 100;
  s.RushTouchdowns = 4;
  s.Receptions = 4;
  s.ReceivingYards = 100;
  s.ReceivingTouchdowns = 3;
  FillMissingLongestGains(s);
  EXPECT_EQ(s.RushLong, 62);
  EXPECT_EQ(s.ReceivingLong, 30) << "25 x 3 + 9 held at 30 with fewer than 5 receptions";
  StatLine few;
  few.RushYards = 10;
  few.RushAttempts = 1;
  FillMissingLongestGains(few);
  EXPECT_EQ(few.RushLong, 0);
}

TEST(TeamCompletion, ForcedFumbles) {
  struct Case {
    int baseYear, before, after;
  };
  for (auto c : {Case{150, 11, 0}, Case{150, 10, 10}, Case{148, 8, 5}, Case{149, 8, 8}}) {
    StatLine s;
    s.BaseYear = static_cast<uint8_t>(c.baseYear);
    s.ForcedFumbles = static_cast<uint8_t>(c.before);
    RepairForcedFumbles(s);
    EXPECT_EQ(s.ForcedFumbles, c.after) << c.baseYear << " " << c.before;
  }
}

TEST(TeamCompletion, TotalDefense) {
  EXPECT_EQ(TotalDefenseOf(8, 3, 10), 11);
  EXPECT_EQ(TotalDefenseOf(0, 9, 0), 9);
  EXPECT_EQ(TotalDefenseOf(0, 0, 0), 0);
}

TEST(TeamCompletion, UsageTargets) {
  StatLine s;
  // Without games there is nothing to divide by, and the season's 25 attempts become the target
  // per game.
  s.Games = 0;
  s.RushAttempts = 25;
  s.Receptions = 3;
  s.PassAttempts = 400;
  PlayerRatings r;
  SetUsageTargets(s, r);
  EXPECT_EQ(r.RushTargetGame, 25);
  s.Games = 16;
  SetUsageTargets(s, r);
  EXPECT_EQ(r.RushTargetSeason, 25);
  EXPECT_EQ(r.RushTargetGame, 2);  // Int(0.5 + 1.5625)
  // 3 / 16 + 0.5 is 0.6875, which truncates to 0.
  EXPECT_EQ(r.ReceiveTargetGame, 0);
  EXPECT_EQ(r.PassTargetSeason, 400);
  EXPECT_EQ(r.UsageMarker, kUsageMarker);
}

}  // namespace
}  // namespace huddle
