#include "league/era_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/rounding.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Calls f(name, array) for all fourteen arrays.
template <class F>
void ForEachEraArray(const Tables& t, F&& f) {
  f("EraGamesPerTeam", t.EraGamesPerTeam);
  f("EraRushAverage", t.EraRushAverage);
  f("EraRushAttempts", t.EraRushAttempts);
  f("EraCompletionPct", t.EraCompletionPct);
  f("EraInterceptionPct", t.EraInterceptionPct);
  f("EraYardsPerCompletion", t.EraYardsPerCompletion);
  f("EraPassAttempts", t.EraPassAttempts);
  f("EraSackRate", t.EraSackRate);
  f("EraPuntReturnAverage", t.EraPuntReturnAverage);
  f("EraKickReturnAverage", t.EraKickReturnAverage);
  f("EraPuntAverage", t.EraPuntAverage);
  f("EraFieldGoalRate", t.EraFieldGoalRate);
  f("EraCatchBenchmark", t.EraCatchBenchmark);
  f("EraPlaysPerGame", t.EraPlaysPerGame);
}

// Every array holds the same value at (league, year) as at (sameLeague, sameYear).
void ExpectSameSeason(const Tables& t, int league, int year, int sameLeague, int sameYear) {
  ForEachEraArray(t, [&](const char* name, const auto& a) {
    EXPECT_EQ(a(league, year), a(sameLeague, sameYear))
        << name << " league " << league << " year " << year << " vs league " << sameLeague << " year "
        << sameYear;
  });
}

class EraTableTest : public testing::Test {
 protected:
  void SetUp() override { LoadEraTable(*tables, dir.Path()); }
  test::TempDir dir;
  std::unique_ptr<Tables> tables = std::make_unique<Tables>();
};

TEST_F(EraTableTest, DerivedValuesOfTheWorkedSeasons) {
  const Tables& t = *tables;
  EXPECT_EQ(t.EraCatchBenchmark(1, 2007), 45);
  // 1982 is cut to nine sixteenths of the plain formula's 39.
  EXPECT_EQ(t.EraCatchBenchmark(1, 1982), 22);
  EXPECT_EQ(RoundHalfEven(t.EraCompletionPct(1, 1982) / 100 * t.EraPassAttempts(1, 1982) /
                          t.EraGamesPerTeam(1, 1982) * 42 / 19),
            39);
  EXPECT_EQ(t.EraCatchBenchmark(2, 1960), 35);  // "AFL"
  EXPECT_DOUBLE_EQ(t.EraPlaysPerGame(1, 2007), 62.72375);
}

TEST_F(EraTableTest, EveryBuiltInValueSurvivesTheScratchFile) {
  // The rows pass through text; a value the data holds must come back exactly (whole-number
  // arrays rounded). Zeros are the gaps the fill steps close.
  for (const EraRow& row : kEraRows) {
    const int league = row.league[0] == 'N' ? 1 : 2;
    size_t column = 0;
    ForEachEraArray(*tables, [&](const char* name, const auto& a) {
      if (column >= 12) return;
      const double value = row.values[column++];
      if (value == 0) return;
      EXPECT_DOUBLE_EQ(static_cast<double>(a(league, row.year)), value)
          << name << " " << row.year << row.league;
    });
  }
}

TEST_F(EraTableTest, TheGivenRowsAreUsedAsTheyStand) {
  struct Case {
    int year;
    int league;
    std::array<double, 12> values;
  };
  // The 1932 row's zeros are filled: sack rate from 1949, punting from 1940, field goals from 1938.
  const Case cases[] = {
      {1932, 1, {12, 3.3, 405, 35.6, 9.4, 14.1, 131, 9.2, 9.3, 22.5, 39.7, 0.406}},
      {1946, 2, {14, 3.4, 493, 48.4, 8.3, 13.9, 282, 8, 13.3, 22.4, 40.6, 0.46}},
      {1946, 1, {11, 3.3, 416, 44.8, 9, 15, 234, 9.2, 11.8, 21.1, 41, 0.45}},
      {1960, 2, {14, 3.2, 424, 48.5, 5.9, 13.6, 462, 8.7, 8.9, 23.2, 37.9, 0.44}},
      {1982, 1, {9, 3.8, 277, 56.4, 4.4, 12.4, 283, 9.9, 8.1, 20.1, 40.6, 0.69}},
      {2007, 1, {16, 4.06, 437, 61.2, 3.1, 11.2, 532, 6.5, 9.1, 22.6, 43.4, 0.83}},
  };
  for (const Case& c : cases) {
    size_t column = 0;
    ForEachEraArray(*tables, [&](const char* name, const auto& a) {
      if (column >= 12) return;
      EXPECT_DOUBLE_EQ(static_cast<double>(a(c.league, c.year)), c.values[column++])
          << name << " " << c.year << " league " << c.league;
    });
  }
}

TEST_F(EraTableTest, SeasonsWithoutRowsAreFilled) {
  const Tables& t = *tables;
  for (int league = 1; league <= 2; ++league) {
    for (int year = 2008; year <= 2100; ++year) ExpectSameSeason(t, league, year, 1, 2007);
    for (int year = 1919; year <= 1931; ++year) ExpectSameSeason(t, league, year, 1, 1932);
    for (int year = 1900; year <= 1918; ++year) {
      ForEachEraArray(t, [&](const char* name, const auto& a) {
        EXPECT_EQ(a(league, year), 0) << name << " league " << league << " year " << year;
      });
    }
  }
  // Without a second league of its own a season's league 2 is league 1, derived arrays included.
  for (int year : {1919, 1945, 1950, 1959, 1970, 1975, 2007, 2050}) ExpectSameSeason(t, 2, year, 1, year);

  // Sack rates: "NFL" 1919..1949 from the 1949 row, 1950..1962 from 1963; the "AAFC" gets 8.
  for (int year = 1919; year <= 1949; ++year) EXPECT_DOUBLE_EQ(t.EraSackRate(1, year), 9.2) << year;
  for (int year = 1950; year <= 1962; ++year) EXPECT_DOUBLE_EQ(t.EraSackRate(1, year), 9.3) << year;
  for (int year = 1946; year <= 1949; ++year) EXPECT_DOUBLE_EQ(t.EraSackRate(2, year), 8) << year;
  // Values missing inside a row come from the nearest later season.
  EXPECT_DOUBLE_EQ(t.EraPuntAverage(1, 1939), 39.7);
  EXPECT_DOUBLE_EQ(t.EraPuntAverage(1, 1941), 39.6);
  EXPECT_DOUBLE_EQ(t.EraFieldGoalRate(1, 1937), 0.406);
  EXPECT_DOUBLE_EQ(t.EraPuntReturnAverage(1, 1933), 12.7);
}

TEST_F(EraTableTest, ASecondBuildChangesNothingAndLeavesTheScratchFileEmpty) {
  const fs::path scratch = dir / "Football Era.txt";
  ASSERT_TRUE(fs::exists(scratch));
  EXPECT_EQ(fs::file_size(scratch), 0u);

  auto first = std::make_unique<Tables>(*tables);
  std::ofstream(scratch) << "1975,\"NFL\",1,1,1,1,1,1,1,1,1,1,1,1\r\n";  // stale content is replaced
  LoadEraTable(*tables, dir.Path());
  EXPECT_TRUE(*first == *tables);
  EXPECT_EQ(fs::file_size(scratch), 0u);
}

TEST(EraTable, AScratchFileThatCannotBeWrittenThrows) {
  test::TempDir dir;
  fs::create_directory(dir / "Football Era.txt");
  auto tables = std::make_unique<Tables>();
  EXPECT_ANY_THROW(LoadEraTable(*tables, dir.Path()));
  EXPECT_ANY_THROW(LoadEraTable(*tables, dir / "missing folder"));
}

TEST_F(EraTableTest, LookupNeverLeavesTheTable) {
  const auto& games = tables->EraGamesPerTeam;
  struct Case {
    int league, year, defaultYear, expected;
  };
  const Case cases[] = {
      {1, 1982, 2007, 9},   // a valid season reads itself
      {2, 1946, 2007, 14},  // "AAFC"
      {3, 1946, 2007, 11},  // an unknown league reads league 1
      {0, 1946, 2007, 11}, {-7, 1946, 2007, 11},
      {1, 1918, 1982, 9},  // a year outside 1919..2100 reads the reader's default
      {1, 0, 1982, 9},     {1, 2101, 1982, 9},
      {2, 1850, 1946, 14}, {1, 1850, 1850, 16},  // a default outside the table reads 2007
  };
  for (const Case& c : cases) {
    EXPECT_EQ(games.Lookup(c.league, c.year, c.defaultYear), c.expected)
        << c.league << "/" << c.year << "/" << c.defaultYear;
  }
  EXPECT_THROW(games(3, 2000), std::out_of_range);
  EXPECT_THROW(games(1, 1899), std::out_of_range);
  EXPECT_THROW(games(1, 2101), std::out_of_range);
}

}  // namespace
}  // namespace huddle
