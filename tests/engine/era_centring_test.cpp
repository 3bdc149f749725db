#include "engine/era_centring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "formula_fixture.h"

namespace huddle {
namespace {

using test::MakeFixture;

TEST(OwnEra, SelectsThePlayersSeasonAndLeague) {
  auto f = MakeFixture();
  f->tables.EraKickReturnAverage(2, 1990) = 19.5;
  f->tables.EraKickReturnAverage(1, 1990) = 20.5;
  f->Real(1, 7).BaseYear = 140;
  f->Player(1, 7).League = 2;
  EXPECT_DOUBLE_EQ(OwnEra(f->game, f->slots, f->tables, EraStatistic::kKickReturnAverage, 1, 7), 19.5);
  EXPECT_EQ(f->game.EraYear, 1990);
  EXPECT_EQ(f->game.EraLeague, 2);

  // League byte 0 reads league 1.
  f->Player(1, 7).League = 0;
  EXPECT_DOUBLE_EQ(OwnEra(f->game, f->slots, f->tables, EraStatistic::kKickReturnAverage, 1, 7), 20.5);
  EXPECT_EQ(f->game.EraLeague, 1);

  // A line without a season (1850) reads the table's default season.
  f->Real(1, 7).BaseYear = 0;
  EXPECT_DOUBLE_EQ(OwnEra(f->game, f->slots, f->tables, EraStatistic::kKickReturnAverage, 1, 7),
                   test::kKickReturnEra);
  EXPECT_EQ(f->game.EraYear, 1850);
}

TEST(EraBase, ChosenByTheGameEraSetting) {
  auto f = MakeFixture();
  f->tables.EraFieldGoalRate(1, 1935) = 0.45;
  f->tables.EraFieldGoalRate(1, 2025) = 0.88;
  f->tables.EraFieldGoalRate(2, 1935) = 0.11;  // never read: the era settings use league 1
  struct Case {
    int era;
    double expected;
  };
  for (const Case& c :
       std::vector<Case>{{-1, 0.7}, {0, 0.7}, {1, 0.70}, {2, 0.45}, {11, 0.88}, {12, 0.7}, {255, 0.7}}) {
    EXPECT_DOUBLE_EQ(EraBase(f->tables, c.era, EraStatistic::kFieldGoalRate, 0.6, 0.8), c.expected)
        << "era " << c.era;
  }
  // The run and pass formulas' historical values.
  EXPECT_DOUBLE_EQ(HistoricalBase(EraStatistic::kRushAverage), 4.0);
  EXPECT_DOUBLE_EQ(HistoricalBase(EraStatistic::kCompletionPct), 57.0);
  EXPECT_DOUBLE_EQ(HistoricalBase(EraStatistic::kInterceptionPct), 3.2);
  EXPECT_DOUBLE_EQ(HistoricalBase(EraStatistic::kSackRate), 7.5);
}

TEST(EraBase, ExpectedFigureRecentresOnTheDefence) {
  auto f = MakeFixture();
  // a' = 25 - 20 + 24 = 29; the blend base is 22; expected 22 + 29 - 20.
  EXPECT_DOUBLE_EQ(Recentre(25, 20, 24), 29);
  EXPECT_DOUBLE_EQ(ExpectedFigure(f->tables, 0, EraStatistic::kKickReturnAverage, 25, 20, 24), 31);
  EXPECT_DOUBLE_EQ(ExpectedFigure(f->tables, 1, EraStatistic::kKickReturnAverage, 25, 20, 24), 30.5);
}

TEST(UsageLevel, ThresholdsAreStrictlyExceeded) {
  RulesRecord rules;
  rules.SeasonUsageLevels = {0, 2, 5, 8};  // 1.30, 1.75, 2.20 for returns and punts
  struct Case {
    double rate;
    UsageLevel level;
  };
  for (const Case& c : std::vector<Case>{{1.0, UsageLevel::kNone},
                                         {1.16, UsageLevel::kNone},
                                         {1.18, UsageLevel::kNear},
                                         {1.30, UsageLevel::kNear},
                                         {1.31, UsageLevel::kMild},
                                         {1.75, UsageLevel::kMild},
                                         {1.76, UsageLevel::kModerate},
                                         {2.20, UsageLevel::kModerate},
                                         {2.21, UsageLevel::kMajor}}) {
    EXPECT_EQ(UsageLevelOf(rules, c.rate, 15), c.level) << c.rate;
  }
  // Field goals step by 20: 1.40, 2.00, 2.60.
  EXPECT_EQ(UsageLevelOf(rules, 2.0, 20), UsageLevel::kMild);
  EXPECT_EQ(UsageLevelOf(rules, 2.01, 20), UsageLevel::kModerate);
  EXPECT_DOUBLE_EQ(SpecialTeamsUsageRate(2, 30, 10, 1.5), 32 / 16.5);
}

TEST(UsageLevel, NotesNameThePlayer) {
  EXPECT_EQ(UsageNoteText("return", UsageLevel::kMajor, " Smith  "), " return usage!>Smith<");
  EXPECT_EQ(UsageNoteText("punt", UsageLevel::kModerate, "Jones"), " punt usage!!>Jones<");
  EXPECT_EQ(UsageNoteText("FG", UsageLevel::kMild, "Lee"), " FG usage!!!>Lee<");
  EXPECT_EQ(UsageNoteText("FG", UsageLevel::kNear, "Lee"), " near FG usage>Lee<");
  EXPECT_EQ(UsageNoteText("FG", UsageLevel::kNone, "Lee"), "");

  auto f = MakeFixture();
  f->game.UsageNote = "kept";
  NoteUsage(f->game, f->slots, "punt", UsageLevel::kNone, 1, 3);
  EXPECT_EQ(f->game.UsageNote, "kept");
}

TEST(PlayHistory, FormulasWriteThePlayAboutToBeShown) {
  Game g;
  g.PlayHistoryCount = 4;
  EXPECT_EQ(NextPlayHistory(g), 5);
  EXPECT_EQ(g.PlayHistoryKind.size(), 6u);
  EXPECT_EQ(g.PlayHistoryFumblePct.size(), 6u);
}

// Tables that already reach the entry stay as they are; shorter ones (by one entry, as after every
// play, or by more, as after a count set back or forward) are grown to it with empty entries, and
// what they held is kept. Asking again for the same play changes nothing.
TEST(PlayHistory, EveryTableReachesTheNextEntryAndKeepsWhatItHeld) {
  struct Case {
    const char* name;
    int32_t count;
    size_t kindSize;    // PlayHistoryKind before the call
    size_t otherSize;   // the other tables before the call
    size_t resultSize;  // PlayHistoryResult before the call
  };
  const Case cases[] = {
      {"fresh game", 0, 1, 1, 1},
      {"one entry short", 3, 4, 4, 4},
      {"several short", 6, 2, 2, 2},
      {"already long enough", 2, 9, 9, 9},
      {"sizes differ", 4, 5, 2, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.PlayHistoryCount = c.count;
    g.PlayHistoryKind.assign(c.kindSize, 7);
    g.PlayHistoryResult.assign(c.resultSize, "kept");
    for (auto* table : {&g.PlayHistoryKickAverage, &g.PlayHistoryKickReturn, &g.PlayHistoryPuntAverage,
                        &g.PlayHistoryPuntReturn, &g.PlayHistoryFieldGoalPct, &g.PlayHistoryFumblePct,
                        &g.PlayHistoryRunAverage})
      table->assign(c.otherSize, 1.5);
    for (auto* table : {&g.PlayHistoryGainPct, &g.PlayHistoryLongGain, &g.PlayHistoryFirstDownPct})
      table->assign(c.otherSize, 7);
    g.PlayHistoryOffenseLines.assign(c.otherSize, {"", "kept"});
    g.PlayHistoryDefenseLines.assign(c.otherSize, {"", "kept"});

    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(NextPlayHistory(g), c.count + 1);

    const size_t needed = static_cast<size_t>(c.count) + 2;
    const auto expectTable = [needed](const auto& table, size_t before, const auto& held, const auto& empty) {
      ASSERT_EQ(table.size(), std::max(before, needed));
      for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i], i < before ? held : empty) << i;
    };
    expectTable(g.PlayHistoryKind, c.kindSize, 7, 0);
    expectTable(g.PlayHistoryResult, c.resultSize, std::string("kept"), std::string());
    for (const auto* table : {&g.PlayHistoryKickAverage, &g.PlayHistoryKickReturn, &g.PlayHistoryPuntAverage,
                              &g.PlayHistoryPuntReturn, &g.PlayHistoryFieldGoalPct, &g.PlayHistoryFumblePct,
                              &g.PlayHistoryRunAverage})
      expectTable(*table, c.otherSize, 1.5, 0.0);
    for (const auto* table : {&g.PlayHistoryGainPct, &g.PlayHistoryLongGain, &g.PlayHistoryFirstDownPct})
      expectTable(*table, c.otherSize, 7, 0);
    expectTable(g.PlayHistoryOffenseLines, c.otherSize, std::array<std::string, 5>{"", "kept"},
                std::array<std::string, 5>{});
    expectTable(g.PlayHistoryDefenseLines, c.otherSize, std::array<std::string, 7>{"", "kept"},
                std::array<std::string, 7>{});
  }
}

// The tables hold entries of different widths (numbers, texts, rows of analysis lines): each one
// alone a single entry short, with every other table long enough, is grown all the same.
TEST(PlayHistory, ATableOfAnyWidthAloneOneEntryShortIsGrown) {
  constexpr int32_t kCount = 5;
  static constexpr size_t kNeeded = kCount + 2;
  const auto tables = [](Game& g, auto&& apply) {
    apply(g.PlayHistoryKind, g.PlayHistoryKickAverage, g.PlayHistoryKickReturn, g.PlayHistoryPuntAverage,
          g.PlayHistoryPuntReturn, g.PlayHistoryFieldGoalPct, g.PlayHistoryFumblePct, g.PlayHistoryResult,
          g.PlayHistoryRunAverage, g.PlayHistoryGainPct, g.PlayHistoryLongGain, g.PlayHistoryFirstDownPct,
          g.PlayHistoryOffenseLines, g.PlayHistoryDefenseLines);
  };
  constexpr size_t kTables = 14;
  for (size_t shortOne = 0; shortOne < kTables; ++shortOne) {
    SCOPED_TRACE(shortOne);
    Game g;
    g.PlayHistoryCount = kCount;
    tables(g, [shortOne](auto&... table) {
      size_t i = 0;
      ((table.resize(i++ == shortOne ? kNeeded - 1 : kNeeded)), ...);
    });
    EXPECT_EQ(NextPlayHistory(g), kCount + 1);
    tables(g, [](const auto&... table) {
      const auto reaches = [](const auto& one) { EXPECT_EQ(one.size(), kNeeded); };
      (reaches(table), ...);
    });
  }
}

// A formula that writes some tables asks for its entry of each play: while its own tables reach the
// entry, the others are left as they are; one of its own short (a later play, a count set forward,
// a fresh game) sizes every table as NextPlayHistory does.
TEST(PlayHistory, AFormulasEntryLooksAtItsOwnTablesAndSizesAllWhenOneIsShort) {
  struct Case {
    const char* name;
    int32_t count;
    size_t fumbleSize;  // the formula's own table before the call
    size_t runSize;     // its second table before the call
    bool allSized;      // every table reaches the entry after the call
  };
  const Case cases[] = {
      {"both reach the entry", 4, 6, 6, false},
      {"both longer", 2, 9, 7, false},
      {"the first one entry short (the next play)", 5, 6, 6, true},
      {"the second one entry short", 4, 6, 5, true},
      {"fresh game", 0, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.PlayHistoryCount = c.count;
    g.PlayHistoryFumblePct.assign(c.fumbleSize, 1.5);
    g.PlayHistoryRunAverage.assign(c.runSize, 2.5);
    g.PlayHistoryKind.assign(1, 7);
    g.PlayHistoryOffenseLines.assign(1, {});
    EXPECT_EQ(PlayHistoryEntry(g, g.PlayHistoryFumblePct, g.PlayHistoryRunAverage), c.count + 1);
    const size_t needed = static_cast<size_t>(c.count) + 2;
    EXPECT_EQ(g.PlayHistoryKind.size(), c.allSized ? needed : 1u);
    EXPECT_EQ(g.PlayHistoryOffenseLines.size(), c.allSized ? needed : 1u);
    EXPECT_EQ(g.PlayHistoryFumblePct.size(), std::max(c.fumbleSize, needed));
    EXPECT_EQ(g.PlayHistoryRunAverage.size(), std::max(c.runSize, needed));
    EXPECT_EQ(g.PlayHistoryFumblePct[0], 1.5);
  }

  // Without tables of its own the entry is the play about to be shown, whatever the tables hold.
  Game g;
  g.PlayHistoryCount = 3;
  EXPECT_EQ(PlayHistoryEntry(g), 4);
  EXPECT_EQ(g.PlayHistoryKind.size(), 1u);
}

}  // namespace
}  // namespace huddle
