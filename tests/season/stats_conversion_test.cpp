// The statistics conversion from a comma-separated text.

#include "season/stats_conversion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "common/fixed_text.h"
#include "league/league_list.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// One player's 60 values: zeros, except those given by number.
std::string PlayerText(const std::string& city, const std::string& surname, const std::string& first,
                       const std::string& position, std::map<int, std::string> values = {}) {
  // The map is taken by value, so filling it here leaves the caller's untouched. Numbers 2 to 5
  // are overwritten even when a case gives them.
  values[2] = "\"" + city + "\"";
  values[3] = "\"" + surname + "\"";
  values[4] = "\"" + first + "\"";
  values[5] = "\"" + position + "\"";
  std::string text;
  for (int i = 1; i <= kConversionValues; ++i) {
    // With 60 values the breaks fall before values 21 and 41 and replace the comma there, so the
    // reader has to take a line end as a separator too.
    if (i > 1) text += (i % 20 == 1) ? "\n" : ",";  // line breaks carry no meaning
    text += values.contains(i) ? values[i] : "0";
  }
  // The closing line break lets the texts of several players be joined with + and still read as
  // separate values.
  return text + "\n";
}

// Each test gets its own temporary league folder and a session pointing at it. Write puts the
// input there, and Team reads a converted roster back from disk, not from the session.
class StatsConversion : public ::testing::Test {
 protected:
  StatsConversion() { s.setup.LeagueFolder = dir.Path(); }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the conversion opens it.
  void Write(const std::string& text) { std::ofstream(dir / kConversionFileName) << text; }
  Roster Team(int team) { return ReadRosterFile(dir.Path(), team, RosterLayout::kCurrent); }
  // The result refers into the roster passed in. Keep that roster in a variable if the reference
  // is kept, as with `denver` below; a temporary lasts only to the end of its expression.
  const PlayerRecord& Player(const Roster& r, int p) { return r.Players[static_cast<size_t>(p)].Player; }

  test::TempDir dir;
  Session s;
};

TEST_F(StatsConversion, EachCityBecomesTheNextTeamFromTwoOn) {
  // By the checks below, value 22 is pass attempts, 23 completions, 6 games, 7 starts, 58 age and
  // 59 the uniform number.
  Write(PlayerText("Boston", "Brady", "Tom", "QB", {{22, "500"}, {23, "320.9"}}) +
        PlayerText("Boston", "Smith", "John", "WR", {{16, "80"}}) +
        PlayerText("Denver", "Jones", "Ed", "FB", {{6, "16"}, {7, "3"}, {58, "27"}, {59, "33.5"}}));
  EXPECT_EQ(ConvertStatistics(s), 2);

  League onDisk;
  LoadCityNames(dir.Path(), onDisk);
  // Numbering starts at 2, so entry 1 stays blank and two cities fill entries 2 and 3.
  EXPECT_EQ(onDisk.CityNames[1], "");
  EXPECT_EQ(onDisk.CityNames[2], "Boston");
  EXPECT_EQ(onDisk.CityNames[3], "Denver");
  EXPECT_EQ(onDisk.CityNames[4], "");

  const Roster boston = Team(2);
  EXPECT_EQ(Player(boston, 1).FullName, FixedText("Brady,Tom", 20));
  EXPECT_EQ(RTrim(Player(boston, 1).ShortName), "Brady");
  EXPECT_EQ(boston.Players[1].RealStats.PassAttempts, 500);
  EXPECT_EQ(boston.Players[1].RealStats.Completions, 320);  // cut, not rounded
  // Smith counts as a common surname, so the short name gains an initial; Brady above does
  // without.
  EXPECT_EQ(RTrim(Player(boston, 2).ShortName), "Smith,J");
  EXPECT_EQ(Player(boston, 2).Team, 2);
  EXPECT_EQ(Player(boston, 3).Team, 0);

  const Roster denver = Team(3);
  const PlayerRecord& back = Player(denver, 1);
  EXPECT_EQ(back.Team, 3);
  EXPECT_EQ(RTrim(back.OffensePosition), "RB");
  EXPECT_EQ(back.GamesStarted, 3);
  EXPECT_EQ(back.Age, 27);
  EXPECT_EQ(back.UniformNumber, 34);  // rounded, halves to even
  EXPECT_EQ(back.PasserUsage, 3);
  // Slot 1 carried Boston's players; past Denver's one player they are no longer on a team.
  EXPECT_EQ(Player(denver, 2).Team, 0);

  // Teams carry the year and the black and white colours; their city and abbreviation.
  Session reader;
  // A second session loads the team from the folder, so these checks see what was written and not
  // what the conversion left in `s`.
  reader.setup.LeagueFolder = dir.Path();
  LoadTeam(reader, {.CurrentTeam = 3, .TeamSlot = 1, .RawTeamLoad = true});
  const TeamRecord& record = reader.slots.SlotTeams[1];
  // 16777215 is 0xFFFFFF, white; 0 is black.
  EXPECT_EQ(reader.slots.SlotTeamMisc[1].HomeBackColor, 16777215);
  EXPECT_EQ(reader.slots.SlotTeamMisc[1].RoadBackColor, 0);
  EXPECT_EQ(record.SeasonYear, kConversionSeasonYear);
  EXPECT_EQ(RTrim(record.City), "Denver");
  EXPECT_EQ(record.Abbreviation, "Den");
}

// A team is a run of consecutive players with one city, not a city name: Boston, Denver, Boston
// gives teams 2, 3 and 4.
TEST_F(StatsConversion, ACityThatComesBackStartsANewTeam) {
  Write(PlayerText("Boston", "A", "B", "QB") + PlayerText("Denver", "C", "D", "QB") +
        PlayerText("Boston", "E", "F", "QB"));
  EXPECT_EQ(ConvertStatistics(s), 3);
  EXPECT_EQ(s.league.CityNames[4], "Boston");
  EXPECT_EQ(Player(Team(4), 1).Team, 4);
}

// Each row gives position, games and starts, then the expected ratings and the position names
// stored. The text goes straight to ReadConversionPlayers and ConvertPlayer, with no file
// involved. The last row has zero games, where a share cannot be divided out.
TEST_F(StatsConversion, RatingsComeFromTheShareOfGamesStarted) {
  const struct {
    const char* position;
    const char* games;
    const char* started;
    int runBlock, runDefense, passDefense, passRush;
    const char* offense;
    const char* defense;
  } cases[] = {
      {"LB", "16", "16", 0, 4, 2, 0, "", "OLB"}, {"G", "16", "4", 3, 0, 0, 0, "G", ""},
      {"G", "7", "7", 5, 0, 0, 0, "G", ""},  // 6 held at 5 with fewer than 8 starts
      {"T", "16", "16", 6, 0, 0, 0, "T", ""},    {"NT", "16", "0", 0, 3, 0, 1, "", "DT"},  // v raised to 3
      {"CB", "16", "12", 0, 0, 6, 0, "", "CB"},  // more than 10 starts: 6
      {"S", "0", "0", 0, 0, 3, 0, "", "S"},      // no games: no share
  };
  for (const auto& c : cases) {
    ConversionValues v =
        ReadConversionPlayers(PlayerText("X", "P", "Q", c.position, {{6, c.games}, {7, c.started}}))[0];
    // New records for each row, so no rating carries over from the row before.
    PlayerRecord p;
    StatLine l;
    ConvertPlayer(v, 2, p, l);
    EXPECT_EQ(p.BaseRunBlock, c.runBlock) << c.position << c.started;
    // Run and pass blocking are expected to be equal, so one column serves both.
    EXPECT_EQ(p.BasePassBlock, c.runBlock) << c.position << c.started;
    EXPECT_EQ(p.BaseRunDefense, c.runDefense) << c.position << c.started;
    EXPECT_EQ(p.BasePassDefense, c.passDefense) << c.position << c.started;
    EXPECT_EQ(p.BasePassRush, c.passRush) << c.position << c.started;
    EXPECT_EQ(p.OffensePosition, c.offense);
    EXPECT_EQ(p.DefensePosition, c.defense);
  }
}

// Value 37 is kick returns and 41 punt returns. Either gives KR or PR, both give RET, and a return
// outranks the listed position: a kicker with one kick return becomes KR and loses the kickoff
// rating of 65.
TEST_F(StatsConversion, SpecialistsAndReturners) {
  const struct {
    const char* position;
    const char* kickReturns;
    const char* puntReturns;
    const char* special;
    int kickoff;
  } cases[] = {
      {"K", "0", "0", "K", 65},  {"P", "0", "0", "P", 0},    {"WR", "3", "0", "KR", 0},
      {"CB", "0", "2", "PR", 0}, {"RB", "3", "2", "RET", 0}, {"K", "1", "0", "KR", 0},
  };
  for (const auto& c : cases) {
    ConversionValues v = ReadConversionPlayers(
        PlayerText("X", "P", "Q", c.position, {{37, c.kickReturns}, {41, c.puntReturns}}))[0];
    PlayerRecord p;
    StatLine l;
    ConvertPlayer(v, 2, p, l);
    EXPECT_EQ(p.SpecialPosition, c.special) << c.position;
    EXPECT_EQ(p.KickoffRating, c.kickoff) << c.position;
  }
}

// Values too large for their field stop at its limit instead of wrapping: 300 receptions become
// 255, not 44, and 40000 yards become 32767. A small negative such as -3 is kept.
TEST_F(StatsConversion, ValuesHeldInTheirFields) {
  ConversionValues v =
      ReadConversionPlayers(PlayerText("X", "P", "Q", "QB", {{16, "300"}, {13, "40000"}, {15, "-3"}}))[0];
  PlayerRecord p;
  StatLine l;
  ConvertPlayer(v, 2, p, l);
  EXPECT_EQ(l.Receptions, 255);
  EXPECT_EQ(l.RushYards, 32767);
  EXPECT_EQ(l.RushLong, -3);
}

// Case and surrounding blanks don't matter, but the whole name must match: Smithers is not Smith,
// and an empty name is not common.
TEST_F(StatsConversion, CommonSurnames) {
  for (const char* name : {"SMITH", "smith", " Davis ", "Green", "Young"})
    EXPECT_TRUE(IsConversionCommonSurname(name)) << name;
  for (const char* name : {"Brady", "Smithers", ""}) EXPECT_FALSE(IsConversionCommonSurname(name)) << name;
}

// The second player stops after three of the 60 values and is dropped without an error.
TEST_F(StatsConversion, AFileCutShortInsideAPlayerKeepsTheWholePlayers) {
  const std::string text = PlayerText("Boston", "A", "B", "QB") + "1,\"Boston\",\"C\"";
  EXPECT_EQ(ReadConversionPlayers(text).size(), 1U);
}

// The exception has to come before the first write, so no city file may appear in the folder.
TEST_F(StatsConversion, AMissingFileChangesNothing) {
  EXPECT_THROW(ConvertStatistics(s), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(dir / "CITY"));
}

}  // namespace
}  // namespace huddle
