/*
 * Checks what LoadLeaders takes out of a league folder, and separately the rating LeaderPassRate
 * gives one entry. LeagueFixture writes team, colour and roster files to a temporary folder and
 * points its session there; LoadLeaders then reads them for a group choice and a season source.
 * The choice is also marked in the session's reportScope, which later loads add to. The checks
 * look at the loaded entries and at the category lists, which hold indexes into them.
 */
#include <gtest/gtest.h>

#include "leader_fixture.h"
#include "stats/leaders/report_scope.h"

namespace huddle {
namespace {

using test::FixturePlayer;
using test::Join;
using test::LeagueFixture;
using test::Range;

struct GroupCase {
  int group;
  std::vector<int> locations;
};

TEST(LoadLeadersTest, GroupChoiceLoadsItsDivisionsTeams) {
  LeagueFixture league;
  // Each location needs a player, since LoadedLocations sees a team only through its entries.
  for (int location = 1; location <= 192; ++location) league.AddTeamWithRusher(location);
  // Groups 1 and 2 take alternating blocks of locations. Group 3 is a division of 8 teams, while
  // 19 and 20 are divisions of 12, so a division's locations cannot be found by multiplying by one
  // size.
  const std::vector<GroupCase> cases = {
      {0, Range(1, 192)},
      {1, Join({Range(1, 8), Range(17, 24), Range(33, 40), Range(49, 60)})},
      {2, Join({Range(9, 16), Range(25, 32), Range(41, 48), Range(61, 72)})},
      {3, Range(1, 8)},
      {19, Range(169, 180)},
      {20, Range(181, 192)},
      // A stored choice past the divisions reads as all teams.
      {21, Range(1, 192)},
      {255, Range(1, 192)},
  };
  for (const GroupCase& c : cases) {
    // Divisions stay chosen from one load to the next; without this reset each group would add its
    // teams to the earlier ones.
    league.session.reportScope = {};
    const LeaderTables tables = LoadLeaders(league.session, {c.group, 0});
    EXPECT_EQ(test::LoadedLocations(tables), c.locations) << "group " << c.group;
    for (int location = 1; location <= 192; ++location) {
      const bool chosen = std::find(c.locations.begin(), c.locations.end(), location) != c.locations.end();
      EXPECT_EQ(tables.LeadersTeamFlags[static_cast<size_t>(location)], chosen ? 1 : 0)
          << "group " << c.group << " location " << location;
    }
  }
}

TEST(LoadLeadersTest, DivisionsAlreadyChosenStayChosen) {
  LeagueFixture league;
  for (int location = 1; location <= 48; ++location) league.AddTeamWithRusher(location);
  league.session.reportScope.Divisions[1] = 1;
  league.session.reportScope.Divisions[4] = 1;
  const LeaderTables tables = LoadLeaders(league.session, {5, 0});
  // Group 5 adds Divisions[3] to the two set above, which makes three blocks of 8. Division
  // indexes do not follow location order: the third block, 17 to 24, stays out.
  EXPECT_EQ(test::LoadedLocations(tables), Join({Range(1, 16), Range(33, 40)}));
  EXPECT_EQ(league.session.reportScope.Divisions[3], 1);
  EXPECT_EQ(league.session.reportScope.TeamSelected[9], 1);
  EXPECT_EQ(league.session.reportScope.TeamSelected[17], 0);
}

struct GamesCase {
  int source;
  int year, won, lost, tied;
  int games;
};

TEST(LoadLeadersTest, TeamGamesFollowTheSeasonOrTheLeagueRecord) {
  // Source 0 goes by the year and ignores the record: 12 games in 1959, 14 in 1960 and 1975, 16 in
  // 1976. Source 1 adds up the record, 5 + 3 + 1 = 9, and an empty record gives 0.
  const std::vector<GamesCase> cases = {
      {0, 1959, 9, 9, 9, 12}, {0, 1960, 0, 0, 0, 14}, {0, 1975, 0, 0, 0, 14},
      {0, 1976, 0, 0, 0, 16}, {1, 1976, 5, 3, 1, 9},  {1, 1976, 0, 0, 0, 0},
  };
  for (const GamesCase& c : cases) {
    LeagueFixture league;
    league.AddTeam(1, "AAA", c.year, c.won, c.lost, c.tied);
    // A player without games counts his team's.
    StatLine line;
    line.Tackles = 3;
    league.AddRoster(1, {{1, "Tackler", line, line}});
    const LeaderTables tables = LoadLeaders(league.session, {0, c.source});
    EXPECT_EQ(tables.StatSet, c.source + 1);
    EXPECT_EQ(tables.TeamGames[1], c.games) << c.year << " source " << c.source;
    ASSERT_EQ(tables.PlayerCount(), 1);
    EXPECT_EQ(tables.LeaderStats[0].Games, c.games);
  }
}

TEST(LoadLeadersTest, EntriesTakeNamesTeamsAndTheChosenSeason) {
  LeagueFixture league;
  // The trailing blank keeps its column in LeaderNames but is trimmed off in
  // HighlightAbbreviations.
  league.AddTeam(3, "AB ");
  league.AddTeam(7, "CDE");  // a city without a roster file
  StatLine real, played;
  real.RushAttempts = 10;
  real.Games = 4;
  played.Receptions = 2;
  played.Games = 5;
  // The team byte as stored need not be the location; the entry carries the location.
  league.AddRoster(3, {{1, "Jones", real, played}});
  const LeaderTables real_ = LoadLeaders(league.session, {0, 0});
  ASSERT_EQ(real_.PlayerCount(), 1);
  EXPECT_EQ(real_.LeaderNames[0], "Jones      AB ");
  EXPECT_EQ(real_.LeaderPlayers[0].Team, 3);
  EXPECT_EQ(real_.List(LeaderCategory::Rushing), std::vector<int>{0});
  EXPECT_TRUE(real_.List(LeaderCategory::Receiving).empty());
  // Team 7 adds no entry, yet its abbreviation and colours are loaded; 0x107 is the 0x100 + 7 that
  // AddTeam wrote.
  EXPECT_EQ(real_.TeamAbbreviations[7], "CDE");
  EXPECT_EQ(real_.TeamTextColors[7], 0x107);
  EXPECT_EQ(real_.TeamBackColors[7], 0x20007);
  EXPECT_EQ(real_.HighlightAbbreviations, (std::vector<std::string>{"AB", "CDE"}));

  // Source 1 reads the second season line of the same place, so the receptions count and the
  // rushes do not.
  const LeaderTables league_ = LoadLeaders(league.session, {0, 1});
  ASSERT_EQ(league_.PlayerCount(), 1);
  EXPECT_EQ(league_.LeaderStats[0].Games, 5);
  EXPECT_EQ(league_.List(LeaderCategory::Receiving), std::vector<int>{0});
  EXPECT_TRUE(league_.List(LeaderCategory::Rushing).empty());
}

TEST(LoadLeadersTest, EmptyAndReleasedPlacesAreNoEntries) {
  LeagueFixture league;
  league.AddTeam(1, "AAA");
  StatLine line;
  line.Tackles = 1;
  league.AddRoster(1, {{1, "First", line, line},
                       {0, "Erased", line, line},
                       {1, "Second", line, line},
                       {255, "Released", line, line},
                       {1, "Third", line, line}});
  const LeaderTables tables = LoadLeaders(league.session, {0, 0});
  // Places 1, 3 and 5 are kept, while team bytes 0 and 255 are skipped. Entries are numbered
  // without gaps, so the third place becomes entry 1.
  ASSERT_EQ(tables.PlayerCount(), 3);
  EXPECT_EQ(tables.LeaderNames[1], "Second     AAA");
  EXPECT_EQ(tables.LeaderNames[2], "Third      AAA");
  EXPECT_EQ(tables.List(LeaderCategory::Tackles), (std::vector<int>{0, 1, 2}));
}

struct MembershipCase {
  const char* what;
  StatLine line;
  std::vector<LeaderCategory> categories;
};

StatLine With(void (*set)(StatLine&)) {
  StatLine s;
  set(s);
  return s;
}

TEST(LoadLeadersTest, CategoriesTakeEntriesByTheirRules) {
  using C = LeaderCategory;
  const std::vector<MembershipCase> cases = {
      {"six safeties",
       With([](StatLine& s) {
         // One figure over its limit keeps the whole line out of every category; the 9 tackles
         // alone would have put it under Tackles.
         s.Safeties = 6;
         s.Tackles = 9;
       }),
       {}},
      {"1000 rushes", With([](StatLine& s) { s.RushAttempts = 1000; }), {}},
      {"16 conversions",
       With([](StatLine& s) {
         s.TwoPointsScored = 16;
         s.Receptions = 3;
       }),
       {}},
      {"five safeties", With([](StatLine& s) { s.Safeties = 5; }), {C::Scoring}},
      {"999 rushes", With([](StatLine& s) { s.RushAttempts = 999; }), {C::Rushing}},
      {"15 conversions", With([](StatLine& s) { s.TwoPointsScored = 15; }), {C::Scoring}},
      {"extra points tried only", With([](StatLine& s) { s.ExtraPointAttempts = 2; }), {C::Kicking}},
      {"hurries only", With([](StatLine& s) { s.Hurries = 2; }), {C::Sacks}},
      {"recoveries only", With([](StatLine& s) { s.FumblesRecovered = 1; }), {C::Fumbles}},
      {"return touchdown",
       With([](StatLine& s) {
         s.KickReturns = 1;
         s.KickReturnTouchdowns = 1;
       }),
       {C::KickReturns, C::Scoring}},
      {"passer", With([](StatLine& s) { s.PassAttempts = 1; }), {C::Passing}},
      {"punter and returner",
       With([](StatLine& s) {
         s.Punts = 3;
         s.PuntReturns = 1;
         s.Interceptions = 1;
       }),
       {C::Interceptions, C::PuntReturns, C::Punting}},
      {"nothing", StatLine{}, {}},
  };
  for (const MembershipCase& c : cases) {
    LeagueFixture league;
    league.AddTeam(1, "AAA");
    league.AddRoster(1, {{1, "Player", c.line, c.line}});
    const LeaderTables tables = LoadLeaders(league.session, {0, 0});
    // A line shut out of the categories is still an entry, so the count is 1 in every case.
    EXPECT_EQ(tables.PlayerCount(), 1) << c.what;
    for (int k = 0; k < kLeaderCategories; ++k) {
      const auto category = static_cast<LeaderCategory>(k);
      const bool member = std::find(c.categories.begin(), c.categories.end(), category) != c.categories.end();
      EXPECT_EQ(tables.List(category).size(), member ? 1U : 0U) << c.what << " category " << k;
    }
  }
}

TEST(LoadLeadersTest, PlayerCountRoundsTheRosterLengthHalfToEven) {
  LeagueFixture league;
  league.AddTeam(1, "AAA");
  StatLine line;
  line.Tackles = 1;
  league.AddRoster(1, {{1, "One", line, line}, {1, "Two", line, line}, {1, "Three", line, line}});
  // 2.5 players' worth of bytes count as two players.
  std::filesystem::resize_file(league.dir / RosterFileName(1), 1750);
  // A player takes 7 slots of 100 bytes, so 1750 / 700 = 2.5 goes to the even 2, while 1751 / 700
  // is just over the half and goes to 3. Cutting off fractions would give 2 both times.
  EXPECT_EQ(LoadLeaders(league.session, {0, 0}).PlayerCount(), 2);
  std::filesystem::resize_file(league.dir / RosterFileName(1), 1751);
  EXPECT_EQ(LoadLeaders(league.session, {0, 0}).PlayerCount(), 3);
}

struct RateCase {
  int attempts, completions, yards, touchdowns, interceptions;
  double rating;
};

TEST(LeaderPassRateTest, RatesTheEntrysLine) {
  // Each of the four rating parts is held between 0 and 2.375, so the top is 9.5 / 6 x 100 =
  // 158.3. The third case gives (1.5 + 1.75 + 2 + 2.375) / 6 x 100 = 127.1. Without attempts the
  // rating is 0.
  const std::vector<RateCase> cases = {
      {0, 0, 0, 0, 0, 0.0},    {20, 20, 500, 10, 0, 158.3}, {10, 6, 100, 1, 0, 127.1},
      {1, 1, 13, 0, 0, 118.8}, {10, 0, 0, 0, 5, 0.0},
  };
  for (const RateCase& c : cases) {
    LeaderTables tables;
    StatLine s;
    s.PassAttempts = static_cast<int16_t>(c.attempts);
    s.Completions = static_cast<int16_t>(c.completions);
    s.PassYards = static_cast<int16_t>(c.yards);
    s.PassTouchdowns = static_cast<uint8_t>(c.touchdowns);
    s.PassInterceptions = static_cast<uint8_t>(c.interceptions);
    // The rated line sits at index 1 behind an empty one, so rating the wrong entry would show.
    tables.LeaderStats = {StatLine{}, s};
    // The narrow tolerance asks for a result already rounded to one decimal: 118.75 has to come
    // back as 118.8.
    EXPECT_NEAR(LeaderPassRate(tables, 1), c.rating, 1e-9) << c.attempts << "/" << c.completions;
  }
}

}  // namespace
}  // namespace huddle
