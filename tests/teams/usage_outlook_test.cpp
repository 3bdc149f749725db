/*
 * Checks the wording that tells how far a player is from a usage penalty, first from UsageOutlook
 * directly and then as a column of the roster grid's usage view. A table of cases sets the real,
 * season and game counts of one kind of play and switches the season and game tests on or off. A
 * second table varies only the games a player really played. The last test builds a small roster
 * and checks which players get a row, in what order and with what text.
 */
#include "teams/usage_outlook.h"

#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "teams/roster_grid.h"

namespace huddle {
namespace {

enum Kind { kRush = 0, kCatch = 1, kPass = 2 };

// `games` serves both as the player's real games and as the season's length, so everyone in this
// table played the full season.
struct OutlookCase {
  const char* name;
  Kind kind;
  int real, season, game;
  int games = 16;
  int seasonSwitch = 1, gameSwitch = 1;
  const char* text;
};

// Sets the one count the case is about and leaves the others as they were. Receptions are held in
// eight bits, so a catch count must stay within 255.
void SetCount(StatLine& line, Kind kind, int count) {
  if (kind == kRush) line.RushAttempts = static_cast<int16_t>(count);
  if (kind == kCatch) line.Receptions = static_cast<uint8_t>(count);
  if (kind == kPass) line.PassAttempts = static_cast<int16_t>(count);
}

TEST(UsageOutlook, LevelAndWhatIsLeft) {
  // In the first row 200 x 1.1 - 150 - 10 leaves 60. With the game test on as well, 200 x 0.15 -
  // 10 leaves 20, and the smaller figure is the one shown. Fractions are dropped: 9 x 1.1 - 1 =
  // 8.9 gives 8. With exactly nothing left, the text still says 1.
  const OutlookCase cases[] = {
      {"season only", kRush, 200, 150, 10, 16, 1, 0, "None, mild after 60 att"},
      {"both tests", kRush, 200, 150, 10, 16, 1, 1, "None, mild after 20 att"},
      {"no test", kRush, 200, 150, 10, 16, 0, 0, "n/a"},
      {"no real carries", kRush, 0, 0, 0, 16, 1, 1, "None, major after 1 att"},
      {"no real carries, one in the game", kRush, 0, 0, 1, 16, 1, 1, "Major"},
      {"few real catches, one in the game", kCatch, 9, 0, 1, 16, 0, 1, "Major"},
      {"few real catches, season test only", kCatch, 9, 0, 1, 16, 1, 0, "None, mild after 8 catches"},
      // 100 x 1.1 - 150 < 0 (mild), 100 x 1.25 - 150 < 0 (moderate), 100 x 1.4 - 150 < 0: major.
      {"season over every level", kRush, 100, 150, 0, 16, 1, 0, "Major"},
      {"season past mild", kRush, 100, 115, 0, 16, 1, 0, "Mild, moderate after 10 att"},
      {"season past moderate", kCatch, 100, 126, 0, 16, 1, 0, "Moderate, major after 14 catches"},
      {"one left", kRush, 100, 109, 0, 16, 1, 0, "None, mild after 1 att"},
      {"none left", kRush, 100, 110, 0, 16, 1, 0, "None, mild after 1 att"},
      {"one pass left", kPass, 100, 109, 0, 16, 1, 0, "None, mild after 1 pass"},
      // 10 real passes: the game test would allow 1.5, the floor is min(20, 10).
      {"passing floor", kPass, 10, 0, 0, 16, 0, 1, "None, mild after 10 passes"},
      {"passing floor below twenty", kPass, 30, 0, 0, 16, 0, 1, "None, mild after 20 passes"},
      // Rushing share uses the real season length: 10 games of 10 -> a = 1; 30 x 0.15 = 4.5.
      {"ten-game season", kRush, 30, 0, 0, 10, 0, 1, "None, mild after 4 att"},
  };
  for (const auto& c : cases) {
    RulesRecord rules;
    rules.SeasonUsageLevels = {0, 2, 5, 8};
    rules.GameUsageLevels = {0, 1, 4, 7};
    rules.SeasonUsagePenalties = static_cast<uint8_t>(c.seasonSwitch);
    rules.GameUsagePenalties = static_cast<uint8_t>(c.gameSwitch);
    StatLine real, season, game;
    real.Games = static_cast<uint8_t>(c.games);
    SetCount(real, c.kind, c.real);
    SetCount(season, c.kind, c.season);
    SetCount(game, c.kind, c.game);
    const auto texts = UsageOutlook({real, season, game, c.games, 1.0, rules});
    EXPECT_EQ(texts[static_cast<size_t>(c.kind)], c.text) << c.name;
  }
}

TEST(UsageOutlook, GamesAllowanceWidensTheShareOfPartTimers) {
  RulesRecord rules;
  rules.GameUsageLevels = {0, 1, 4, 7};
  rules.GameUsagePenalties = 1;
  struct Case {
    int games;
    const char* text;
  };
  // 160 real catches: a = (G + extra) / 16, amount = 160 / a x 0.15.
  const Case cases[] = {
      {16, "None, mild after 24 catches"},  // a = 1
      {12, "None, mild after 29 catches"},  // f 0.75: a = 13 / 16
      {2, "None, mild after 85 catches"},   // f 0.125: a = 4.5 / 16
  };
  // `none` stands for both the season and the game, so nothing is taken off the allowance of 24 /
  // a: 24 for a = 1, 29.5 cut to 29 for 13 / 16, and 85.3 cut to 85 for 4.5 / 16.
  for (const auto& c : cases) {
    StatLine real, none;
    real.Games = static_cast<uint8_t>(c.games);
    real.Receptions = 160;
    EXPECT_EQ(UsageOutlook({real, none, none, 16, 1.0, rules})[kCatch], c.text) << c.games;
  }
}

TEST(UsageOutlook, UsageViewRowsAndKeys) {
  test::RosterFixture f;
  f.rules.SeasonUsagePenalties = 1;
  f.Add(1, "Runner", "RB");
  f.Real(1).RushAttempts = 200;
  f.Real(1).Games = 16;
  f.Season(1).RushAttempts = 150;
  f.ThisGame(1).RushAttempts = 10;
  f.Add(2, "Thrower", "QB");
  f.Real(2).PassAttempts = 20;
  f.Add(3, "Lineman", "G");
  f.Add(4, "Two", "QB-RB");
  const RosterGrid grid =
      DisplayRosterGrid(f.slots, 1, test::kTeam, kUsageView, {f.rules, {}, kGridDesignWidth});
  // Four players but three rows: the guard gets none. The thrower comes before the runner although
  // he was added later, so a row's `player` has to be read to know whose it is.
  ASSERT_EQ(grid.rows.size(), 3u);
  EXPECT_EQ(grid.rows[0].player, 2);
  EXPECT_EQ(grid.rows[0].cells[1], "6020");
  EXPECT_EQ(grid.rows[1].player, 1);
  EXPECT_EQ(grid.rows[1].cells[5], "None, mild after 60 att");
  EXPECT_EQ(grid.rows[2].player, 4);
  EXPECT_EQ(grid.titles[5], "Rushing Usage Penalties");
}

}  // namespace
}  // namespace huddle
