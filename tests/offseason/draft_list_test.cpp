// The draft window's list: filters and rating keys, the sorts and their tie orders, the fixed-width
// lines and headings, and the report lines.

#include "offseason/draft_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "league/agents.h"
#include "league/small_files.h"

namespace huddle {
namespace {

// Turns a filter's name into its number, which is its index plus 1. An unknown name fails the test
// but does not stop it, and returns 0, which is no valid filter.
int FilterOf(std::string_view name) {
  for (size_t i = 0; i < kDraftFilters.size(); ++i)
    if (kDraftFilters[i] == name) return static_cast<int>(i) + 1;
  ADD_FAILURE() << name;
  return 0;
}

// ---- Sorts ---------------------------------------------------------------------------------

std::vector<int> SortedAgents(int sortKey) {
  // Agents 1..8 with keys, ages and names in the same order: 2, 5, 1, 3, 1, 4, 4, 4.
  const int keys[] = {2, 5, 1, 3, 1, 4, 4, 4};
  std::vector<ListedAgent> entries;
  for (int a = 1; a <= 8; ++a) {
    const int k = keys[a - 1];
    // Rating, salary, age and name all follow the same k, so one list serves the four sorts and
    // differences in the result come from the sort alone.
    entries.push_back({a, "Name" + std::to_string(k), k, k, k});
  }
  SortListed(entries, sortKey);
  std::vector<int> order;
  for (const auto& e : entries) order.push_back(e.Agent);
  return order;
}

// A stable sort would put agent 3 before 5, which share key 1. Exchanging the entry in front with
// each later, larger one leaves 5 before 3 but 6, 7, 8 in order, as the rating row expects. By
// name the equal keys come out as 8, 6, 7, so the sorts cannot be swapped for one shared stable
// sort.
TEST(DraftSort, ExchangeSortsFixTheOrderOfEqualKeys) {
  const struct {
    int sortKey;
    std::vector<int> order;
  } cases[] = {
      {kSortRating, {2, 6, 7, 8, 4, 1, 5, 3}},
      {kSortSalary, {2, 6, 7, 8, 4, 1, 5, 3}},
      {kSortAge, {3, 5, 1, 4, 6, 7, 8, 2}},
      {kSortAlphabetical, {5, 3, 1, 4, 8, 6, 7, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(SortedAgents(c.sortKey), c.order) << c.sortKey;
}

// Capitals come before small letters: B is 66, Z is 90 and a is 97. A comparison that ignores case
// would put adams first.
TEST(DraftSort, NamesCompareByCharacterCode) {
  std::vector<ListedAgent> entries = {{1, "adams", 0, 0, 0}, {2, "Zeller", 0, 0, 0}, {3, "Baker", 0, 0, 0}};
  SortListed(entries, kSortAlphabetical);
  EXPECT_EQ(entries[0].Name, "Baker");
  EXPECT_EQ(entries[1].Name, "Zeller");
  EXPECT_EQ(entries[2].Name, "adams");
}

// ---- Filters and keys ----------------------------------------------------------------------

PlayerRecord Codes(const char* off, const char* def, const char* spe) {
  // The codes are brought to five characters, the length of the longest ones such as QB-WR, so
  // matching must cope with padded codes.
  PlayerRecord p;
  p.OffensePosition = FixedText(off, 5);
  p.DefensePosition = FixedText(def, 5);
  p.SpecialPosition = FixedText(spe, 5);
  return p;
}

// Tries the filters in number order, so the expected lists must be in that order too. The last
// filter is left out because it accepts every player in the table; the caller checks it
// separately.
std::vector<std::string> FiltersOf(const PlayerRecord& p) {
  std::vector<std::string> names;
  for (int f = 1; f < kAllPlayersFilter; ++f)
    if (ListedUnder(f, p)) names.emplace_back(kDraftFilters[static_cast<size_t>(f - 1)]);
  return names;
}

TEST(DraftFilter, DualCodesAreListedUnderEachPosition) {
  // Holders and long snappers have no position code here; the flag alone must list them.
  PlayerRecord holder = Codes("", "", "");
  holder.HolderFlag = 1;
  PlayerRecord snapper = Codes("", "", "");
  snapper.LongSnapperFlag = 1;
  // The combined codes do not split evenly: LB-S reaches both linebacker filters, DE-LB just the
  // outside one, and HB counts as a running back and a tight end.
  const struct {
    PlayerRecord player;
    std::vector<std::string> filters;
  } cases[] = {
      {Codes("RB-WR", "", ""), {"Running Backs", "Wide Receivers"}},
      {Codes("OL", "", ""), {"Centers", "Guards", "Tackles"}},
      {Codes("QB-RB", "", ""), {"Quarterbacks", "Running Backs"}},
      {Codes("HB", "", ""), {"Running Backs", "Tight Ends"}},
      {Codes("", "LB-S", ""), {"Inside Linebackers", "Outside Linebackers", "Safeties"}},
      {Codes("", "DE-LB", ""), {"Defensive Ends", "Outside Linebackers"}},
      {Codes("", "DB", ""), {"Cornerbacks", "Safeties"}},
      {Codes("", "DL", ""), {"Defensive Tackles", "Defensive Ends"}},
      {Codes("", "", "ALL"), {"Kick Returners", "Punt Returners", "Kickers", "Punters"}},
      {Codes("", "", "RET"), {"Kick Returners", "Punt Returners"}},
      {Codes("", "", "K-P"), {"Kickers", "Punters"}},
      {Codes("C-G-T", "", ""), {}},  // repaired to "OL" by the load, listed nowhere before
      {holder, {"Holders"}},
      {snapper, {"Long Snappers"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FiltersOf(c.player), c.filters)
        << c.player.OffensePosition << c.player.DefensePosition << c.player.SpecialPosition;
    EXPECT_TRUE(ListedUnder(kAllPlayersFilter, c.player));
  }
}

TEST(DraftFilter, RatingKeys) {
  StatLine s;
  // One attempt above 200 earns the bonus of 200, so the key is 158 + 200 = 358, with the rating's
  // fraction dropped.
  s.PassAttempts = 201;
  s.Completions = 201;  // every part of the rating at its top: 158.3
  s.PassYards = 4000;
  s.PassTouchdowns = 30;
  s.RushYards = 812;
  s.Receptions = 44;
  // With 17 returns the average of 25 gains a bonus of 110, giving 135; the punt returns below
  // stay at 16 and keep their bare 10.
  s.KickReturns = 17;
  s.KickReturnYards = 450;  // 450 / 18 = 25
  s.PuntReturns = 16;
  s.PuntReturnYards = 170;  // 170 / 17 = 10, no bonus with 16 returns
  // 21 attempts earn a bonus of 200 on top of the 50 percent, hence 250.
  s.FieldGoalAttempts = 21;
  s.FieldGoalsMade = 11;  // 11 / 22 = 50 %
  // 31 punts add 110 to the average of 43, giving 153. The All Players filter uses this same key.
  s.Punts = 31;
  s.PuntYards = 1376;  // 1376 / 32 = 43
  s.Games = 14;
  PlayerRatings r;
  // The three line positions are keyed by the sum of both blocking ratings, 4 + 6 = 10.
  r.RunBlock = 4;
  r.PassBlock = 6;
  r.TotalDefense = 7;
  const struct {
    const char* filter;
    int32_t key;
  } cases[] = {
      {"Quarterbacks", 158 + 200},
      {"Running Backs", 812},
      {"Wide Receivers", 44},
      {"Tight Ends", 44},
      {"Centers", 10},
      {"Guards", 10},
      {"Tackles", 10},
      {"Defensive Tackles", 7},
      {"Safeties", 7},
      {"Kick Returners", 135},
      {"Punt Returners", 10},
      {"Kickers", 250},
      {"Punters", 153},
      {"Long Snappers", 14},
      {"Holders", 14},
      {"All Players", 153},
  };
  for (const auto& c : cases) EXPECT_EQ(RatingKey(FilterOf(c.filter), s, r), c.key) << c.filter;

  StatLine few;
  // Exactly 200 attempts is still too few for the bonus, so the rating stands alone.
  few.PassAttempts = 200;
  few.Completions = 200;
  few.PassYards = 4000;
  few.PassTouchdowns = 30;
  EXPECT_EQ(RatingKey(FilterOf("Quarterbacks"), few, r), 158);
  // The divisor is the count plus one, so a player without returns gives 0 / 1 and not a division
  // by zero.
  EXPECT_EQ(RatingKey(FilterOf("Kick Returners"), StatLine{}, r), 0);
}

// ---- Lines ---------------------------------------------------------------------------------

struct Agent {
  PlayerRecord p;
  StatLine s;
  PlayerRatings r;
};

// One agent carries the figures for all the layouts, so each case below differs in its filter
// alone.
Agent Golden() {
  Agent a;
  a.p = Codes("QB", "DE", "P");
  a.p.FullName = "Abcdefghijklmnopqrst";  // 20 characters: cut to 18
  a.p.Age = 23;
  a.p.Durability = 4;
  a.p.HolderFlag = 1;
  a.p.LongSnapperFlag = 1;
  a.p.Salary = 1250;
  StatLine& s = a.s;
  // The passing figures give 60.0 percent completed, 3.0 intercepted, 5.0 touchdowns, 720 / 60 =
  // 12.0 yards a completion and 8.0 sacked. The rating terms 1.5 + 1.05 + 1.0 + 1.625 = 5.175 make
  // 86.25, printed as 86.2.
  s.PassAttempts = 100;
  s.Completions = 60;
  s.PassYards = 720;
  s.PassTouchdowns = 5;
  s.PassInterceptions = 3;
  s.TimesSacked = 8;
  s.Fumbles = 2;
  s.RushAttempts = 50;
  s.RushYards = 215;
  s.RushLong = 31;
  s.RushTouchdowns = 2;
  s.Receptions = 20;
  s.ReceivingYards = 150;
  s.ReceivingLong = 22;
  s.ReceivingTouchdowns = 1;
  s.Interceptions = 4;
  s.Sacks = 11;
  s.KickReturns = 12;
  s.KickReturnYards = 270;
  s.KickReturnLong = 45;
  s.KickReturnTouchdowns = 1;
  s.PuntReturns = 8;
  s.FairCatches = 5;
  s.PuntReturnYards = 60;
  s.PuntReturnLong = 18;
  // The printed share uses the plain count, 20 / 25 = 80.0, unlike the sort key, which divides by
  // one more.
  s.FieldGoalAttempts = 25;
  s.FieldGoalsMade = 20;
  s.FieldGoalLong = 52;
  s.ExtraPointAttempts = 40;
  s.ExtraPointsMade = 39;
  s.Punts = 50;
  s.PuntYards = 2150;
  s.PuntLong = 61;
  s.PuntsBlocked = 1;
  s.PuntReturnYardsAllowed = 300;
  s.PuntTouchbacks = 5;
  a.r.Receiving = 7;
  a.r.RunBlock = 3;
  // Ratings above 10 print as 10+, which this one and the pass defense of 12 exercise.
  a.r.PassBlock = 11;
  a.r.TotalDefense = 8;
  a.r.RunDefense = 9;
  a.r.PassDefense = 12;
  a.r.PassRush = 6;
  return a;
}

TEST(DraftLine, GoldenLineOfEveryLayout) {
  // The common start of the lines, 31 characters long: name, age and the marks H and LS run
  // together in four places.
  const std::string front = "Abcdefghijklmnopqr  23     HLS ";
  const struct {
    const char* filter;
    std::string rest;
  } cases[] = {
      {"Quarterbacks", "100 60.0  3.0  5.0 12.0  8.0  86.2  2   4"},
      {"Running Backs", " 50  215  4.3 31  2    7    20  7.5   3   2   4"},
      {"Wide Receivers", "  7   20  150  7.5 22  1   50  4.3   2   4"},
      {"Tight Ends", "  7   20  150  7.5 22  1   50  4.3   3 2   4"},
      {"Centers", "    3   10+    4"},
      {"Defensive Ends", "DE      8   9  10+    6     4    11     4 "},
      {"Kick Returners", "P      12  270  45 1  22.5  2"},
      {"Punt Returners", "P       8   5   60  18 0   7.5  2"},
      {"Kickers", "P      25  80.0  52  40  97.5"},
      // net (2150 - 300 - 20 x 5) / 50 = 35.0
      {"Punters", "P      50 1  61 43.0   35.0"},
      {"Long Snappers", "QB      DE      P    "},
      {"Holders", ""},
      {"All Players", ""},
  };
  const Agent a = Golden();
  for (const auto& c : cases) {
    EXPECT_EQ(AgentLine(FilterOf(c.filter), a.p, a.s, a.r, false), front + c.rest) << c.filter;
    // The salary is right-aligned in nine characters after the layout's own text, even where that
    // text is empty.
    EXPECT_EQ(AgentLine(FilterOf(c.filter), a.p, a.s, a.r, true), front + c.rest + "     1250") << c.filter;
  }
}

// An empty stat line makes the divisors 0, and the percentages, average and rating must still
// print as 0.0.
TEST(DraftLine, ZeroDivisorsGiveZeroAndMarksPadToFour) {
  PlayerRecord p = Codes("C", "", "");
  p.FullName = "Short";
  p.Age = 31;
  p.LongSnapperFlag = 1;
  EXPECT_EQ(AgentLine(FilterOf("Quarterbacks"), p, StatLine{}, PlayerRatings{}, false),
            "Short               31     LS    0  0.0  0.0  0.0  0.0  0.0   0.0  0   0");
  p.LongSnapperFlag = 0;
  PlayerRatings r;
  r.Receiving = 10;
  // The rating starts right after the 31 characters of the common start. Both 10 and 10+ fill four
  // places, so the columns behind them do not shift.
  EXPECT_EQ(AgentLine(FilterOf("Wide Receivers"), p, StatLine{}, r, false).substr(31, 4), "  10");
  r.Receiving = 11;
  EXPECT_EQ(AgentLine(FilterOf("Wide Receivers"), p, StatLine{}, r, false).substr(31, 4), " 10+");
}

// The filter name is cut to 18 characters like the players' names, which costs Outside Linebackers
// its last letter. Trailing blanks count, since the strings are compared exactly.
TEST(DraftLine, Headings) {
  const struct {
    const char* filter;
    std::string heading;
  } cases[] = {
      {"Quarterbacks", "Quarterbacks       Age         Att   C%  Int%  TD% Y/C  SK%  Rate  F Dur"},
      {"Running Backs", "Running Backs      Age         Att  Yds  Ave Lg TD    Rec  No  Yds   Bk   F Dur"},
      {"Wide Receivers", "Wide Receivers     Age          Rec  No  Yds  Ave Lg  TD    Run     F Dur"},
      {"Tight Ends", "Tight Ends         Age          Rec  No  Yds  Ave Lg TD     Run    Bk F Dur"},
      {"Centers", "Centers            Age           Run  Pass  Dur"},
      {"Guards", "Guards             Age           Run  Pass  Dur"},
      {"Tackles", "Tackles            Age           Run  Pass  Dur"},
      {"Defensive Tackles", "Defensive Tackles  Age               Tot  Run Pass Rush   Int Sacks   Dur"},
      {"Defensive Ends", "Defensive Ends     Age               Tot  Run Pass Rush   Int Sacks   Dur"},
      {"Inside Linebackers", "Inside Linebackers Age               Tot  Run Pass Rush   Int Sacks   Dur"},
      {"Outside Linebackers", "Outside Linebacker Age               Tot  Run Pass Rush   Int Sacks   Dur"},
      {"Cornerbacks", "Cornerbacks        Age               Tot  Run Pass Rush   Int Sacks   Dur"},
      {"Safeties", "Safeties           Age               Tot  Run Pass Rush   Int Sacks   Dur"},
      {"Kick Returners", "Kick Returners     Age                No Yards Lg TD  Ave  F"},
      {"Punt Returners", "Punt Returners     Age                No  Fc Yards Lg TD  Ave  F"},
      {"Kickers", "Kickers            Age                FGA  FG%  Lg  XPA  XP%"},
      {"Punters", "Punters            Age                No Bk Lg Gross   Net"},
      {"Long Snappers", "Long Snappers      Age         Off   Def  Spe   "},
      {"Holders", "Holders            Age         "},
      {"All Players", "All Players        Age         "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HeadingLine(FilterOf(c.filter), false), c.heading) << c.filter;
    // The added text is nine characters wide, the same as the salary in the agent lines, so the
    // column lines up.
    EXPECT_EQ(HeadingLine(FilterOf(c.filter), true), c.heading + "   Salary") << c.filter;
  }
  EXPECT_EQ(AvailableText(0, FilterOf("Kickers")), "0 Kickers available");
}

// ---- The grid of a pool --------------------------------------------------------------------

void AddAgent(League& league, PlayerRecord p, StatLine s = {}, PlayerRatings r = {}) {
  // Agents are numbered from 1, so place 0 of the three parallel lists is filled once with an
  // unused entry.
  if (league.AgentPlayers.empty()) {
    league.AgentPlayers.resize(1);
    league.AgentStatLines.resize(1);
    league.AgentRatings.resize(1);
  }
  league.AgentPlayers.push_back(p);
  // The agent's figures go in the middle of the three lines. The outer two stay empty, so a list
  // reading one of those would show zeros.
  league.AgentStatLines.push_back({StatLine{}, s, StatLine{}});
  league.AgentRatings.push_back(r);
  // Place 0 is not counted, so the count is also the number of the newest agent.
  league.AgentCount = static_cast<int32_t>(league.AgentPlayers.size() - 1);
}

TEST(DraftGridOfPool, OnlyAvailableAgentsAndAllPlayersByThePuntingKey) {
  League league;
  auto agent = [](const char* name, uint8_t team) {
    PlayerRecord p = Codes("QB", "", "");
    p.FullName = FixedText(name, 20);
    p.Team = team;
    return p;
  };
  StatLine punter;
  punter.Punts = 40;
  punter.PuntYards = 1722;  // 1722 / 41 = 42, + 110
  StatLine thrower;
  thrower.PassAttempts = 400;
  thrower.Completions = 400;
  thrower.PassYards = 8000;
  thrower.PassTouchdowns = 40;
  // The numbers follow the order of these calls: Passer is 1, Taken 2 and Kicker 3. They share the
  // code QB, so Taken is missing from both lists because of its team, not its position.
  AddAgent(league, agent("Passer", kFreeAgentTeam), thrower);
  AddAgent(league, agent("Taken", 0), punter);
  AddAgent(league, agent("Kicker", kFreeAgentTeam), punter);

  // The punting key puts the Kicker's 42 + 110 = 152 ahead of the Passer, who has no punts; the
  // quarterback filter below turns the order round.
  DraftGrid all = SortAgents(league, kAllPlayersFilter, kSortRating);
  EXPECT_EQ(all.Agents, (std::vector<int>{3, 1}));
  DraftGrid qbs = SortAgents(league, FilterOf("Quarterbacks"), kSortRating);
  EXPECT_EQ(qbs.Agents, (std::vector<int>{1, 3}));
  EXPECT_EQ(qbs.Heading, HeadingLine(1, false));
  // The heading and one line for each of the two agents.
  EXPECT_EQ(GridReportLines(qbs).size(), 3u);

  league.LeagueRules.SalaryCapOn = 1;
  EXPECT_EQ(SortAgents(league, 1, kSortRating).Heading, HeadingLine(1, true));

  // A league without any pool has not even place 0 in its lists; the grid must still come back
  // with its heading.
  const DraftGrid empty = SortAgents(League{}, 1, kSortRating);
  EXPECT_TRUE(empty.Lines.empty());
  EXPECT_EQ(empty.Heading, HeadingLine(1, false));
}

TEST(DraftGridOfPool, PrintAllWritesEveryFilterBlock) {
  League league;
  PlayerRecord k = Codes("", "", "K");
  k.FullName = "Kicker";
  k.Team = kFreeAgentTeam;
  AddAgent(league, k);
  const std::vector<std::string> lines = AllFiltersReportLines(league, kSortRating);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Free Agents");
  EXPECT_EQ(lines[1], "");
  // Twenty blocks of heading, lines and a blank: the kicker under Kickers and All Players.
  std::vector<std::string> headings;
  size_t i = 2;
  for (int f = 1; f <= kAllPlayersFilter; ++f) {
    // Stops the test before an index beyond the end if a block is missing.
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(lines[i], HeadingLine(f, false));
    const size_t listed =
        (kDraftFilters[static_cast<size_t>(f - 1)] == "Kickers" || f == kAllPlayersFilter) ? 1 : 0;
    EXPECT_EQ(lines.at(i + 1 + listed), "") << f;
    // Steps over the heading, the agent line if there is one, and the blank. In total the report
    // has 2 + 20 x 2 + 2 = 44 lines.
    i += 2 + listed;
  }
  EXPECT_EQ(i, lines.size());
}

// ---- Pick text and draft choices ---------------------------------------------------------

TEST(DraftPickText, CityShortNameAndCodesIn25) {
  PlayerRecord p = Codes("RB   ", "", "KR   ");
  p.ShortName = "Smith     ";
  // Stored padding is trimmed, and the empty defense code leaves no gap between RB and KR; the 19
  // characters are then filled up to 25.
  EXPECT_EQ(PickText("Boston", p), "Boston: Smith RB KR      ");
  EXPECT_EQ(PickText("Boston", p).size(), 25u);
  // An empty short name, unlike an empty code, keeps its separator, hence the two blanks after the
  // colon.
  EXPECT_EQ(PickText("San Francisco", Codes("QB", "CB", "PR")), "San Francisco:  QB CB PR ");
  PlayerRecord longer = Codes("QB-WR", "LB-S", "ALL");
  longer.ShortName = "Longername";
  // City, colon, blank and name take 24 characters, so just the blank before the codes still fits
  // and the codes are cut off.
  EXPECT_EQ(PickText("Philadelphia", longer), "Philadelphia: Longername ");
}

TEST(DraftChoices, OwnedPicksOfEveryRoundInUse) {
  League league;
  league.CityNames[5] = "Denver";
  DraftLogRecord& d = league.CurrentDraft;
  d.DraftRoundCount = 3;
  // The arguments are pick and round, while the printed line puts the round first: 3-12. Setting
  // this one before the first-round pick shows that the output is ordered by round.
  d.PickOwner(12, 3) = 5;
  d.PickOwner(4, 1) = 5;
  // Belongs to another club and must not appear in the list.
  d.PickOwner(4, 2) = 6;
  d.PickOwner(1, 4) = 5;  // beyond the rounds in use
  // The pick made prints its stored text of 25 characters; pick 12 of round 3 is still open and
  // prints just its number.
  d.PickMade(4, 1) = 1;
  league.DraftRounds[1].PickNames[4] = FixedText("Denver: Smith RB", 25);
  const std::vector<std::string> expected = {"Denver Draft choices", "", " 1-4  Denver: Smith RB         ",
                                             " 3-12   "};
  EXPECT_EQ(DraftChoicesLines(league, 5), expected);
}

}  // namespace
}  // namespace huddle
