/*
 * Checks the leader lists built from tables held in memory, with no league folder behind them.
 * StatLine values go through TablesOf into LeaderTables in which every category list holds every
 * entry, and BuildMainList or SecondaryLines then sorts and formats one category. The text is
 * compared whole, or cut up by NamesOf and RanksOf when order or rank matters. Both builders can
 * change the lists kept in the tables, so the order of calls on one set of tables decides some
 * results, and the table-driven cases build fresh tables for each row.
 */
#include "stats/leaders/leader_lists.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "leader_fixture.h"
#include "stats/leaders/leader_sort.h"

namespace huddle {
namespace {

using C = LeaderCategory;

// Tables of one team (location 1) with `teamGames` games: entry i is named Ni and its line is
// lines[i]; every category list holds every entry in entry order.
LeaderTables TablesOf(const std::vector<StatLine>& lines, int teamGames) {
  std::vector<std::string> names;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The name is blank-filled to ten characters, then come a blank and a three-character
    // abbreviation, 14 in all. NamesOf relies on this width when it cuts the name back out.
    std::string name = "N" + std::to_string(i);
    name.resize(10, ' ');
    names.push_back(name + " ABC");
  }
  LeaderTables tables = test::TablesOfEntries(lines, std::vector<int>(lines.size(), 1), names);
  // Every entry is loaded as team 1, so this one slot supplies the games that the per-game limits
  // are measured against.
  tables.TeamGames[1] = teamGames;
  return tables;
}

// The names of `lines` in order, read after a rank of `rankWidth` columns.
std::vector<std::string> NamesOf(const std::vector<std::string>& lines, size_t rankWidth) {
  std::vector<std::string> names;
  // The name starts one blank after the rank: with a rank of 4 columns, at position 5 counted from
  // 0.
  for (const std::string& line : lines) names.emplace_back(RTrim(line.substr(rankWidth + 1, 10)));
  return names;
}

// The ranks written at the start of `lines`.
std::vector<int> RanksOf(const std::vector<std::string>& lines, size_t rankWidth) {
  std::vector<int> ranks;
  for (const std::string& line : lines) ranks.push_back(std::stoi(line.substr(0, rankWidth)));
  return ranks;
}

// Takes a plain function pointer, so the lambdas passed here must not capture anything. Fields a
// lambda does not set keep the defaults of StatLine.
StatLine Line(void (*set)(StatLine&)) {
  StatLine s;
  set(s);
  return s;
}

TEST(LeaderSortTest, EqualKeysFollowTheRuleOfTheSort) {
  // Keys of entries a, b, c: 5, 5, 9.
  const std::vector<double> keys = {5, 5, 9};
  // SortReRead turns 0, 1, 2 into 2, 1, 0, which reverses the tied entries 0 and 1. SortHeld gives
  // 2, 0, 1 for the same keys and keeps them in their starting order. Swapping one sort for the
  // other would change the printed order of tied players.
  std::vector<int> reRead = {0, 1, 2};
  SortReRead(reRead, keys);
  EXPECT_EQ(reRead, (std::vector<int>{2, 1, 0}));
  std::vector<int> held = {0, 1, 2};
  SortHeld(held, keys);
  EXPECT_EQ(held, (std::vector<int>{2, 0, 1}));
  // With the third argument true the smallest key comes first: keys 9, 5, 5 become 5, 5, 9.
  std::vector<int> low = {2, 0, 1};
  SortHeld(low, keys, true);
  EXPECT_EQ(low, (std::vector<int>{0, 1, 2}));
}

TEST(SecondaryLinesTest, EqualCountsFollowTheOrderTheMainListLeft) {
  // a and b tie on attempts; the main list puts b (more yards) before a first.
  const std::vector<StatLine> lines = {
      Line([](StatLine& s) {
        s.RushAttempts = 10;
        s.RushYards = 50;
      }),
      Line([](StatLine& s) {
        s.RushAttempts = 10;
        s.RushYards = 80;
      }),
      Line([](StatLine& s) {
        s.RushAttempts = 20;
        s.RushYards = 10;
      }),
  };
  // The main list sorts by yards (80, 50, 10) and leaves the Rushing list as 1, 0, 2. The attempts
  // sort starts from there: entry 2 moves to the front and the tied pair ends as 0, 1.
  LeaderTables afterMain = TablesOf(lines, 1);
  EXPECT_EQ(NamesOf(BuildMainList(afterMain, C::Rushing).Lines, 4),
            (std::vector<std::string>{"N1", "N0", "N2"}));
  EXPECT_EQ(NamesOf(SecondaryLines(afterMain, C::Rushing, 0), 4),
            (std::vector<std::string>{"N2", "N0", "N1"}));
  // Here the sort starts from 0, 1, 2 and the same tie ends as 1, 0. It needs its own tables,
  // because the others keep the order already sorted into them.
  LeaderTables fresh = TablesOf(lines, 1);
  EXPECT_EQ(NamesOf(SecondaryLines(fresh, C::Rushing, 0), 4), (std::vector<std::string>{"N2", "N1", "N0"}));
}

TEST(SecondaryLinesTest, EqualAveragesKeepTheirOrder) {
  const std::vector<StatLine> lines = {
      Line([](StatLine& s) {
        s.Receptions = 2;
        s.ReceivingYards = 20;
      }),
      Line([](StatLine& s) {
        s.Receptions = 4;
        s.ReceivingYards = 40;
      }),
      Line([](StatLine& s) {
        s.Receptions = 1;
        s.ReceivingYards = 30;
      }),
  };
  // The averages are 20 / 2 = 10, 40 / 4 = 10 and 30 / 1 = 30. The tied entries stay as 0, 1,
  // unlike tied counts.
  LeaderTables tables = TablesOf(lines, 0);
  EXPECT_EQ(NamesOf(SecondaryLines(tables, C::Receiving, 1), 4),
            (std::vector<std::string>{"N2", "N0", "N1"}));
}

// A ranking: the names of the lines a list gives, best first.
struct RankCase {
  const char* what;
  C category;
  int figure;  // -1 the main list
  // The G of the case names.
  int teamGames;
  std::vector<StatLine> lines;
  std::vector<std::string> names;
};

// The rank width is read off the first line, because some lists use 3 columns for it and others 4.
std::vector<std::string> Ranked(const RankCase& c, std::vector<std::string>* lines = nullptr) {
  LeaderTables tables = TablesOf(c.lines, c.teamGames);
  const std::vector<std::string> out =
      c.figure < 0 ? BuildMainList(tables, c.category).Lines : SecondaryLines(tables, c.category, c.figure);
  if (lines != nullptr) *lines = out;
  // The rank of the first line ends where its first blank after a digit stands.
  const size_t width = out.empty() ? 4 : out[0].find(' ', out[0].find_first_not_of(' '));
  return NamesOf(out, width);
}

// In the limit cases an entry that misses the limit has the better figure, so ranking by figure
// alone would put it first. It is still listed, but behind the qualified ones.
TEST(LeaderQualificationTest, QualifiedEntriesRankFirst) {
  using V = std::vector<std::string>;
  const std::vector<RankCase> cases = {
      {"passing main: 10 x G attempts do not qualify",
       C::Passing,
       -1,
       10,
       {Line([](StatLine& s) {
          // The limit is 10 x 10 = 100 attempts and has to be passed, so this far better line at
          // exactly 100 ranks behind 101 attempts.
          s.PassAttempts = 100;
          s.Completions = 100;
          s.PassYards = 2000;
          s.PassTouchdowns = 30;
        }),
        Line([](StatLine& s) {
          s.PassAttempts = 101;
          s.Completions = 40;
          s.PassYards = 400;
        })},
       V{"N1", "N0"}},
      {"passing secondary: 10 x G attempts qualify",
       C::Passing,
       9,
       10,
       {Line([](StatLine& s) {
          s.PassAttempts = 99;
          s.PassTouchdowns = 20;
        }),
        Line([](StatLine& s) {
          // For this figure exactly 100 attempts are enough.
          s.PassAttempts = 100;
          s.PassTouchdowns = 1;
        })},
       V{"N1", "N0"}},
      {"kick returns: G returns do not qualify",
       C::KickReturns,
       -1,
       4,
       {Line([](StatLine& s) {
          // 4 returns in 4 team games are one too few: 200 / 4 = 50 yards a return ranks behind 50
          // / 5 = 10.
          s.KickReturns = 4;
          s.KickReturnYards = 200;
        }),
        Line([](StatLine& s) {
          s.KickReturns = 5;
          s.KickReturnYards = 50;
        })},
       V{"N1", "N0"}},
      {"punt returns: G returns qualify",
       C::PuntReturns,
       -1,
       4,
       {Line([](StatLine& s) {
          s.PuntReturns = 3;
          s.PuntReturnYards = 90;
        }),
        Line([](StatLine& s) {
          s.PuntReturns = 4;
          s.PuntReturnYards = 8;
        })},
       V{"N1", "N0"}},
      {"punting: 33 punts qualify, 32 do not",
       C::Punting,
       -1,
       50,
       {Line([](StatLine& s) {
          s.Punts = 32;
          s.PuntYards = 32 * 50;
        }),
        Line([](StatLine& s) {
          // 33 punts are enough although the team played 50 games, so the limit is not one punt a
          // game.
          s.Punts = 33;
          s.PuntYards = 33 * 30;
        })},
       V{"N1", "N0"}},
      {"rushing average: 8 x G qualify",
       C::Rushing,
       1,
       10,
       {Line([](StatLine& s) {
          // The limit is 8 x 10 = 80 attempts. The two entries that miss it rank among themselves
          // by average, 100 / 5 = 20 before 790 / 79 = 10, after the qualified 160 / 80 = 2.
          s.RushAttempts = 79;
          s.RushYards = 790;
        }),
        Line([](StatLine& s) {
          s.RushAttempts = 80;
          s.RushYards = 160;
        }),
        Line([](StatLine& s) {
          s.RushAttempts = 5;
          s.RushYards = 100;
        })},
       V{"N1", "N2", "N0"}},
      {"rushing yards per game: games below half the team's",
       C::Rushing,
       8,
       16,
       {Line([](StatLine& s) {
          // 7 games are below half of 16, so 700 / 7 = 100 yards a game ranks behind 80 / 8 = 10.
          s.RushAttempts = 1;
          s.RushYards = 700;
          s.Games = 7;
        }),
        Line([](StatLine& s) {
          s.RushAttempts = 1;
          s.RushYards = 80;
          s.Games = 8;
        })},
       V{"N1", "N0"}},
      {"tackles per game: games at least half the team's",
       C::Tackles,
       2,
       16,
       {Line([](StatLine& s) {
          s.Tackles = 70;
          s.Games = 7;
        }),
        Line([](StatLine& s) {
          s.Tackles = 16;
          s.Games = 8;
        })},
       V{"N1", "N0"}},
      {"interception rate: lowest first, qualified first",
       C::Passing,
       8,
       10,
       {Line([](StatLine& s) { s.PassAttempts = 50; }), Line([](StatLine& s) {
          // Lower is better here: 4 / 200 = 2% stands before 9 / 100 = 9%. The entry without
          // interceptions has 50 attempts, short of the 100 needed, and comes last.
          s.PassAttempts = 100;
          s.PassInterceptions = 9;
        }),
        Line([](StatLine& s) {
          s.PassAttempts = 200;
          s.PassInterceptions = 4;
        })},
       V{"N2", "N1", "N0"}},
      {"sack rate: never sacked is not listed",
       C::Passing,
       11,
       1,
       {Line([](StatLine& s) { s.PassAttempts = 50; }), Line([](StatLine& s) {
          s.PassAttempts = 50;
          s.TimesSacked = 9;
        }),
        Line([](StatLine& s) {
          s.PassAttempts = 50;
          s.TimesSacked = 2;
        })},
       V{"N2", "N1"}},
      {"net punting: below zero ranks last",
       C::Punting,
       6,
       0,
       {Line([](StatLine& s) {
          // The net average is (10 - 30) / 2 = -10 here and (20 - 20) / 2 = 0 below, where the
          // touchback costs 20 yards.
          s.Punts = 2;
          s.PuntYards = 10;
          s.PuntReturnYardsAllowed = 30;
        }),
        Line([](StatLine& s) {
          s.Punts = 2;
          s.PuntYards = 20;
          s.PuntTouchbacks = 1;
        })},
       V{"N1", "N0"}},
      {"passing yards per game: the key is not capped",
       C::Passing,
       12,
       1,
       {Line([](StatLine& s) {
          // Both averages are above 999.0, where the printed figure stops. Sorting on the printed
          // value would see a tie; 1200 against 1000 puts the second entry first.
          s.PassAttempts = 40;
          s.Completions = 20;
          s.PassYards = 1000;
          s.Games = 1;
        }),
        Line([](StatLine& s) {
          s.PassAttempts = 40;
          s.Completions = 20;
          s.PassYards = 1200;
          s.Games = 1;
        })},
       V{"N1", "N0"}},
  };
  for (const RankCase& c : cases) EXPECT_EQ(Ranked(c), c.names) << c.what;
}

TEST(SecondaryLinesTest, UnlistedEntriesKeepTheirRanks) {
  // The qualified passer without completions ranks first and is not listed.
  LeaderTables tables = TablesOf({Line([](StatLine& s) {
                                    s.PassAttempts = 5;
                                    s.Completions = 2;
                                    s.PassYards = 60;
                                  }),
                                  Line([](StatLine& s) { s.PassAttempts = 20; }), Line([](StatLine& s) {
                                    s.PassAttempts = 4;
                                    s.Completions = 1;
                                    s.PassYards = 10;
                                  })},
                                 2);
  // The limit is 10 x 2 = 20 attempts, so entry 1 takes rank 1 before it is left out. The others
  // keep ranks 2 and 3 and do not move up.
  const auto lines = SecondaryLines(tables, C::Passing, 5);
  EXPECT_EQ(NamesOf(lines, 3), (std::vector<std::string>{"N0", "N2"}));
  EXPECT_EQ(RanksOf(lines, 3), (std::vector<int>{2, 3}));
}

struct LineCase {
  const char* what;
  C category;
  int figure;
  int teamGames;
  StatLine line;
  std::string text;  // the first line; empty for none
};

TEST(LeaderLinesTest, LinesAreWrittenInTheirColumns) {
  const std::vector<LineCase> cases = {
      {"rushing attempts", C::Rushing, 0, 0, Line([](StatLine& s) { s.RushAttempts = 123; }),
       "   1 N0         ABC  123"},
      {"kicker without points", C::Kicking, -1, 0, Line([](StatLine& s) { s.FieldGoalAttempts = 2; }),
       "  1 N0         ABC    2   0   0.0  0  0  0    "},
      {"receiving long below zero", C::Receiving, -1, 0, Line([](StatLine& s) {
         // Yards and average stay negative, -3 and -3.0, while the longest reception is written as
         // 0.
         s.Receptions = 1;
         s.ReceivingYards = -3;
         s.ReceivingLong = -3;
       }),
       "   1 N0         ABC    1   -3 -3.0  0  0"},
      {"passing yards per game capped", C::Passing, 12, 1, Line([](StatLine& s) {
         s.PassAttempts = 40;
         s.Completions = 20;
         s.PassYards = 1200;
         s.Games = 1;
       }),
       "  1 N0         ABC 999.0"},
      {"net punting below zero", C::Punting, 6, 0, Line([](StatLine& s) {
         // (10 - 30) / 2 = -10 is written as 0.0.
         s.Punts = 2;
         s.PuntYards = 10;
         s.PuntReturnYardsAllowed = 30;
       }),
       "   1 N0         ABC  0.0"},
      {"net punting rounded", C::Punting, 6, 0, Line([](StatLine& s) {
         // The touchback takes 20 yards off: (130 - 20) / 3 = 36.67, written as 36.7.
         s.Punts = 3;
         s.PuntYards = 130;
         s.PuntTouchbacks = 1;
       }),
       "   1 N0         ABC 36.7"},
      {"sacks index without figure", C::Sacks, 5, 0, Line([](StatLine& s) { s.Sacks = 3; }), ""},
      {"hurries without sacks", C::Sacks, -1, 0, Line([](StatLine& s) { s.Hurries = 3; }), ""},
      {"tackler without games", C::Tackles, 2, 0, Line([](StatLine& s) { s.Tackles = 3; }), ""},
      {"a figure wider than its column", C::Receiving, 0, 0,
       Line([](StatLine& s) { s.ReceivingYards = 12345; }), "   1 N0         ABC 12345"},
      {"scoring figure", C::Scoring, 2, 0, Line([](StatLine& s) { s.TwoPointsScored = 2; }),
       "   1 N0         ABC    2"},
  };
  for (const LineCase& c : cases) {
    LeaderTables tables = TablesOf({c.line}, c.teamGames);
    const auto lines =
        c.figure < 0 ? BuildMainList(tables, c.category).Lines : SecondaryLines(tables, c.category, c.figure);
    if (c.text.empty()) {
      EXPECT_TRUE(lines.empty()) << c.what;
    } else {
      // ASSERT ends the test before lines[0] could be read from an empty vector.
      ASSERT_EQ(lines.size(), 1U) << c.what;
      EXPECT_EQ(lines[0], c.text) << c.what;
    }
  }
  // The negative longest reception stays 0 in the entry's line.
  LeaderTables tables = TablesOf({Line([](StatLine& s) {
                                   s.Receptions = 1;
                                   s.ReceivingLong = -3;
                                 })},
                                 0);
  // The side effect is what counts here: building the list changes the entry's line in the tables,
  // so lists built later from them see 0, not -3.
  BuildMainList(tables, C::Receiving);
  EXPECT_EQ(tables.LeaderStats[0].ReceivingLong, 0);
}

TEST(LeaderLinesTest, WideRanksAreWrittenWhole) {
  std::vector<StatLine> lines(1000, Line([](StatLine& s) { s.KickReturns = 1; }));
  LeaderTables tables = TablesOf(lines, 0);
  const auto out = SecondaryLines(tables, C::KickReturns, 0);
  ASSERT_EQ(out.size(), 1000U);
  // Ranks in this list take 3 columns. Rank 1000 needs 4 and pushes its line one column to the
  // right, while 999 still fits.
  EXPECT_EQ(out[999].substr(0, 5), "1000 ");
  EXPECT_EQ(out[998].substr(0, 4), "999 ");
}

TEST(LeaderLinesTest, FumbleRecoveriesCutALongFumblesList) {
  std::vector<StatLine> lines(1200, Line([](StatLine& s) {
                                s.Fumbles = 1;
                                s.FumblesRecovered = 1;
                              }));
  LeaderTables tables = TablesOf(lines, 0);
  // The order of these calls matters: the main list and figure 1 give all 1200 lines until figure
  // 0 is asked for. That call cuts the Fumbles list kept in the tables to 999 entries, so the same
  // two calls give 999 afterwards.
  EXPECT_EQ(BuildMainList(tables, C::Fumbles).Lines.size(), 1200U);
  EXPECT_EQ(SecondaryLines(tables, C::Fumbles, 1).size(), 1200U);
  EXPECT_EQ(SecondaryLines(tables, C::Fumbles, 0).size(), 999U);
  EXPECT_EQ(SecondaryLines(tables, C::Fumbles, 1).size(), 999U);
  EXPECT_EQ(BuildMainList(tables, C::Fumbles).Lines.size(), 999U);
  // Other lists are never cut.
  EXPECT_EQ(SecondaryLines(tables, C::Tackles, 0).size(), 0U);
  // No entry has tackles, so no lines are written, yet the list still holds every entry.
  EXPECT_EQ(tables.List(C::Tackles).size(), 1200U);
}

struct MainCase {
  C category;
  const char* keyword;
  const char* title;
  const char* header;
  std::string line;
};

TEST(LeaderLinesTest, MainListsHaveTheirHeadersAndLayouts) {
  // One player with figures for all twelve categories. Being alone, he takes rank 1 even where he
  // misses a limit, as his 40 passes do against 10 x 10 = 100.
  StatLine s;
  s.Games = 10;
  s.RushAttempts = 25, s.RushYards = 110, s.RushLong = 15, s.RushTouchdowns = 2;
  s.Receptions = 7, s.ReceivingYards = 93, s.ReceivingLong = 31, s.ReceivingTouchdowns = 1;
  // The rates are 25 / 40 = 62.5%, 2 / 40 = 5.0% and 3 / 40 = 7.5%. The rating parts for
  // completions, yards, touchdowns and interceptions are 1.625, 1.125, 1.5 and 1.125, and 5.375 /
  // 6 x 100 = 89.6.
  s.PassAttempts = 40, s.Completions = 25, s.PassYards = 300, s.PassInterceptions = 2, s.PassLong = 45;
  s.PassTouchdowns = 3;
  s.Interceptions = 3, s.InterceptionYards = 45, s.InterceptionLong = 30, s.InterceptionTouchdowns = 1;
  s.Sacks = 4, s.Tackles = 55, s.Fumbles = 2;
  s.KickReturns = 5, s.KickReturnYards = 120, s.KickReturnLong = 40;
  s.PuntReturns = 8, s.FairCatches = 3, s.PuntReturnYards = 70, s.PuntReturnLong = 22,
  s.PuntReturnTouchdowns = 1;
  // The percentage is 16 / 20 = 80.0 and the points are 16 x 3 + 30 = 78.
  s.FieldGoalAttempts = 20, s.FieldGoalsMade = 16, s.FieldGoalsMade40Plus = 5, s.FieldGoalsMade50Plus = 1;
  s.FieldGoalLong = 52, s.ExtraPointsMade = 30;
  s.Punts = 50, s.PuntYards = 2150, s.PuntTouchbacks = 4, s.PuntsInside20 = 12, s.PuntLong = 60,
  s.PuntsBlocked = 1;
  // The scoring total of 112 is 48 for field goals, 30 extra points, 2 for the conversion, 5 x 6
  // for touchdowns and 2 for the safety. The 3 passing touchdowns do not count for the passer.
  s.Safeties = 1, s.TwoPointsScored = 1;
  // Each case puts the rank in front: 3 columns for Kicking and Punting, 4 for the rest.
  const std::string name = " N0         ABC";
  const std::vector<MainCase> cases = {
      {C::Rushing, "RUSHING", "Rushing", "Att  Yds  Ave Lg TD", "   1" + name + "   25  110  4.4 15  2"},
      {C::Receiving, "RECEIVING", "Receiving", " No  Yds  Ave Lg TD",
       "   1" + name + "    7   93 13.3 31  1"},
      {C::Passing, "PASSING", "Passing", "  Att Cmp    C% Yards  In    I%  Lg  TD   TD%  Rate",
       "   1" + name + "    40  25  62.5   300   2   5.0  45   3   7.5  89.6"},
      {C::Interceptions, "INTERCEPTIONS", "Interceptions", " No  Yds   Ave  Lg TD",
       "   1" + name + "   3   45  15.0  30  1"},
      {C::Sacks, "SACKS", "Sacks", " ", "   1" + name + "   4"},
      {C::Tackles, "TACKLES", "Tackles", " ", "   1" + name + "   55"},
      {C::KickReturns, "KICKRETURNS", "Kick Returns", " No  Yds  Ave  Lg TD",
       "   1" + name + "    5  120 24.0  40  0"},
      {C::PuntReturns, "PUNTRETURNS", "Punt Returns", "No Fc  Yds  Ave Lg TD",
       "   1" + name + "   8  3   70  8.8 22  1"},
      {C::Kicking, "KICKING", "Kicking", "FGA FGM   FG% 40 50 Lg Pts",
       "  1" + name + "   20  16  80.0  5  1 52  78"},
      {C::Punting, "PUNTING", "Punting", "No Yards Tb 20 Lg Bk  Ave",
       "  1" + name + "  50  2150  4 12 60  1 43.0"},
      {C::Fumbles, "FUMBLES", "Fumbles", " ", "   1" + name + "   2"},
      {C::Scoring, "SCORING", "Scoring", "  Tot  FG  XP TwoPt  Rush   Rec   Int K-Ret P-Ret  F-TD  Sfty",
       "   1" + name + "   112  16  30     1     2     1     1     0     1     0     1"},
  };
  for (const MainCase& c : cases) {
    LeaderTables tables = TablesOf({s}, 10);
    const LeaderMainList list = BuildMainList(tables, c.category);
    EXPECT_EQ(list.Keyword, c.keyword);
    EXPECT_EQ(list.Title, c.title);
    EXPECT_EQ(list.Header, c.header);
    ASSERT_EQ(list.Lines.size(), 1U) << c.keyword;
    EXPECT_EQ(list.Lines[0], c.line) << c.keyword;
    EXPECT_EQ(list.FigureTitles, SecondaryTitles(c.category)) << c.keyword;
  }
}

}  // namespace
}  // namespace huddle
