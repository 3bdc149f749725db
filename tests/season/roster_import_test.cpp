// The roster import for a quick projection.

#include "season/roster_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fixed_text.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// The birth date is the same in every line while the ages given run from 22 to 36, so the age has
// to come from the number behind the date and cannot be worked out from it. Line(20, "Runner",
// "Ron", "RB", 27) begins "20 Runner, Ron RB" and ends "08/03/77 27 more".
std::string Line(int number, const std::string& surname, const std::string& first,
                 const std::string& position, int age) {
  return std::to_string(number) + " " + surname + ", " + first + " " + position +
         "  6-4/225 6'4\" College 08/03/77 " + std::to_string(age) + " more";
}

TEST(RosterLine, FieldsEndAtTheirSeparators) {
  const RosterLine line = ParseRosterLine(Line(12, "Brady", "Tom", "QB", 28));
  EXPECT_EQ(line.UniformNumber, 12);
  EXPECT_EQ(line.Surname, "Brady");
  EXPECT_EQ(line.FirstName, "Tom");
  EXPECT_EQ(line.Position, "QB");
  EXPECT_EQ(line.Age, 28);
  // A line without its separators gives what it has.
  const RosterLine cut = ParseRosterLine("7 Short");
  EXPECT_EQ(cut.UniformNumber, 7);
  EXPECT_EQ(cut.Surname, "Short");
  EXPECT_EQ(cut.Age, 0);
}

// Two capitals are taken for initials, so "JP" gets its points and "Jp" stays. "St" is split off
// when a capital follows, which keeps "Stone" whole. Several position codes fall together, FS and
// SS both giving S, and LS and QB come back unchanged.
TEST(RosterLine, NamesAndPositions) {
  EXPECT_EQ(ImportFirstName("JP"), "J.P.");
  EXPECT_EQ(ImportFirstName("AJ"), "A.J.");
  EXPECT_EQ(ImportFirstName("Jp"), "Jp");
  EXPECT_EQ(ImportSurname("StClair"), "St. Clair");
  EXPECT_EQ(ImportSurname("Stone"), "Stone");
  const struct {
    const char* from;
    const char* to;
  } codes[] = {{"FS", "S"},  {"SS", "S"},  {"OLG", "G"}, {"PK", "K"},   {"MLB", "ILB"}, {"LBO", "OLB"},
               {"HB", "TE"}, {"FB", "RB"}, {"NT", "DT"}, {"DLE", "DE"}, {"LS", "LS"},   {"QB", "QB"}};
  for (const auto& c : codes) EXPECT_EQ(ImportPosition(c.from), c.to) << c.from;
}

// The three weights add up to 1, so a player with equal figures in all three seasons keeps them.
// Any other year weighs 0 and adds nothing.
TEST(RosterLine, SeasonWeights) {
  EXPECT_DOUBLE_EQ(ImportSeasonWeight(2005), 0.52);
  EXPECT_DOUBLE_EQ(ImportSeasonWeight(2004), 0.33);
  EXPECT_DOUBLE_EQ(ImportSeasonWeight(2003), 0.15);
  EXPECT_DOUBLE_EQ(ImportSeasonWeight(2006), 0);
  EXPECT_DOUBLE_EQ(ImportSeasonWeight(2002), 0);
}

// The name must be in the form "Surname,First" without a blank, as that is the full name an
// imported player gets and is matched by. The year is kept in one byte counted from 1850: 2005 is
// stored as 155, and 2105 is the last year that fits.
PastSeason Season(const std::string& name, int year) {
  PastSeason s;
  s.Player.FullName = FixedText(name, 20);
  s.RealLife.BaseYear = static_cast<uint8_t>(year - 1850);
  s.RealLife.Games = 16;
  return s;
}

class ImportedPlayer : public ::testing::Test {
 protected:
  // Every call builds into the same place, so a reference kept from an earlier call shows the
  // newest player.
  const PlayerRecord& Build(const std::string& line, const std::vector<PastSeason>& past) {
    BuildImportedPlayer(s, 1, ParseRosterLine(line), 7, past);
    return s.slots.SlotPlayers[1][1];
  }
  const StatLine& Real() { return s.slots.SlotStats[kRealStats][1][1]; }
  Session s;
};

// Each known code fills one of the three position fields. As all cases share one player place, the
// empty expectations also prove that the position of the case before was cleared. LS becomes a
// centre with the snapper flag, and the unknown XX fills nothing.
TEST_F(ImportedPlayer, PositionsGoToTheirFields) {
  const struct {
    const char* code;
    const char* offense;
    const char* defense;
    const char* special;
    int snapper;
  } cases[] = {{"OLG", "G", "", "", 0},
               {"FS", "", "S", "", 0},
               {"PK", "", "", "K", 0},
               {"LS", "C", "", "", 1},
               {"XX", "", "", "", 0}};
  for (const auto& c : cases) {
    const PlayerRecord& p = Build(Line(1, "Any", "One", c.code, 25), {});
    EXPECT_EQ(RTrim(p.OffensePosition), c.offense) << c.code;
    EXPECT_EQ(RTrim(p.DefensePosition), c.defense) << c.code;
    EXPECT_EQ(RTrim(p.SpecialPosition), c.special) << c.code;
    EXPECT_EQ(p.LongSnapperFlag, c.snapper) << c.code;
    EXPECT_EQ(p.Team, 7);
  }
  const PlayerRecord& named = Build(Line(1, "Losman", "JP", "QB", 25), {});
  // The initials have their points before the name is put together, so a past season must be filed
  // under "Losman,J.P." to be found.
  EXPECT_EQ(named.FullName, FixedText("Losman,J.P.", 20));
  EXPECT_EQ(RTrim(named.ShortName), "Losman");
}

TEST_F(ImportedPlayer, OnlyTheLatestSeasonFoundBringsTheWorkloadFactor) {
  PastSeason latest = Season("Runner,Ron", 2005);
  latest.RealLife.RushAttempts = 40;
  latest.RealLife.RushLong = 80;
  PastSeason before = Season("RUNNER,RON", 2004);  // names compare without regard to case
  before.RealLife.RushAttempts = 40;
  before.RealLife.RushLong = 80;

  Build(Line(20, "Runner", "Ron", "RB", 27), {latest});
  // 0.52 x 40 = 21 kept; x 1/0.52, then x 2.2 for fewer than 50 carries.
  EXPECT_EQ(Real().RushAttempts, 89);
  EXPECT_EQ(Real().RushLong, 65);  // one season weighs no more than 0.52: the long is capped
  EXPECT_EQ(Real().Games, 16);

  Build(Line(20, "Runner", "Ron", "RB", 27), {latest, before});
  // With both seasons the weights come to 0.85: 0.85 x 40 = 34, and 34 / 0.85 = 40 again. The 2.2
  // for few carries stays out although 40 is below 50, since it belongs to the case of the latest
  // season alone.
  EXPECT_EQ(Real().RushAttempts, 40);
  EXPECT_EQ(Real().RushLong, 80);  // more than 0.52: the long stays
}

TEST_F(ImportedPlayer, AgeScalesTheProjection) {
  PastSeason a = Season("Old,Al", 2005);
  a.RealLife.PassAttempts = 500;
  PastSeason b = Season("Old,Al", 2004);
  b.RealLife.PassAttempts = 500;
  // Two equal seasons bring the weighted attempts back to 500, so what remains is the effect of
  // age. The 0.85 for age 36 must not be mistaken for the sum of the weights 0.52 and 0.33, which
  // is divided out again; the 700 at age 22 shows that.
  Build(Line(9, "Old", "Al", "QB", 36), {a, b});
  EXPECT_EQ(Real().PassAttempts, 425);  // 500 x 0.85
  Build(Line(9, "Old", "Al", "QB", 22), {a, b});
  EXPECT_EQ(Real().PassAttempts, 700);  // a young quarterback x 1.4
}

// Without past seasons there is nothing to weigh, and the figures come from defaults and dice.
// Only the bounds of the punting average are checked, over five fixed seeds that make each run
// repeatable. Such a player gets 14 games, not the 16 of the past seasons used above.
TEST_F(ImportedPlayer, RookiesGetDefaults) {
  for (uint64_t seed : {1U, 2U, 3U, 4U, 5U}) {
    s.dice->Reseed(seed);
    Build(Line(4, "New", "Punter", "P", 22), {});
    ASSERT_GT(Real().Punts, 70);
    // The cast keeps the fraction. Whole-number division would turn an average of 42.9 into 42 and
    // let it pass the upper bound.
    const double average = static_cast<double>(Real().PuntYards) / Real().Punts;
    EXPECT_GE(average, 40.0) << seed;
    EXPECT_LE(average, 42.0) << seed;
    EXPECT_EQ(Real().Games, 14);
    EXPECT_EQ(s.slots.SlotPlayers[1][1].Durability, 4);
  }
  const PlayerRecord& guard = Build(Line(60, "New", "Guard", "OG", 22), {});
  EXPECT_EQ(guard.BaseRunBlock, 3);
  EXPECT_EQ(guard.BasePassBlock, 3);
  EXPECT_EQ(s.slots.SlotRatings[1][1].ConvertedMarker, kRatingsConvertedMarker);
}

// Three past seasons and the target league in folders of their own.
class RosterImport : public ::testing::Test {
 protected:
  RosterImport() {
    // The folder names run two years ahead of their content: "2005" holds the season of 2003 and
    // "2007" that of 2005. The order is oldest first, so the last source carries the greatest
    // weight.
    folders.Sources = {dir / "2005", dir / "2006", dir / "2007"};
    folders.Target = dir / "2008";
    folders.Work = dir / "work";
    folders.Rosters = dir / "rosters";
    for (const fs::path& folder : {folders.Target, folders.Work, folders.Rosters})
      fs::create_directories(folder);
    int year = 2003;
    for (const fs::path& source : folders.Sources) MakeSource(source, year++);
    // This folder is none of those used by the import, which lets the test see that the session's
    // own league folder is the same afterwards.
    s.setup.LeagueFolder = dir / "elsewhere";
  }

  // Boston with 20 players of the season, Denver with none.
  static void MakeSource(const fs::path& folder, int seasonYear) {
    fs::create_directories(folder);
    // The season is written through a session of its own, so nothing of it is left in `s` for the
    // import to find. Its league folder has to be set before SaveTeam, which is given no folder
    // itself.
    Session maker;
    maker.setup.LeagueFolder = folder;
    maker.league.CityNames[1] = "Boston";
    maker.league.CityNames[2] = "Denver";
    SaveCityNames(folder, maker.league);
    for (size_t p = 1; p <= 20; ++p) {
      PlayerRecord& player = maker.slots.SlotPlayers[1][p];
      player.FullName = FixedText("Player" + std::to_string(p) + ",Pat", 20);
      player.ShortName = FixedText("Player" + std::to_string(p), 10);
      player.OffensePosition = FixedText("WR", 5);
      player.Team = 1;
      maker.slots.SlotStats[kRealStats][1][p].BaseYear = static_cast<uint8_t>(seasonYear - 1850);
      maker.slots.SlotStats[kRealStats][1][p].Games = 16;
      // Each player gets a different figure, so a mix-up between players far enough apart shows in
      // the results.
      maker.slots.SlotStats[kRealStats][1][p].Receptions = static_cast<uint8_t>(p);
      maker.slots.SlotRatings[1][p].ConvertedMarker = kRatingsConvertedMarker;
    }
    SaveTeam(maker, {.CurrentTeam = 1, .TeamSlot = 1});
  }

  // Reads the club from disk on every call, so the checks see what the import wrote and not what
  // the session still holds.
  Roster Target(int team) { return ReadRosterFile(folders.Target, team, RosterLayout::kCurrent); }

  test::TempDir dir;
  RosterImportFolders folders;
  Session s;
};

TEST_F(RosterImport, BuildsTheClubsFromTheirFilesAndThePastSeasons) {
  {
    // The block around the stream closes it before the import reads the file. Only 12 of the 20
    // players are listed, which leaves eight to show what happens to the rest.
    std::ofstream boston(folders.Rosters / "Boston.txt");
    for (int p = 1; p <= 12; ++p) boston << Line(p, "Player" + std::to_string(p), "Pat", "WR", 26) << "\r\n";
  }
  ImportProRosters(s, folders);
  EXPECT_EQ(s.setup.LeagueFolder, dir / "elsewhere");
  EXPECT_EQ(s.quietMessages.Texts().back(), "Complete!!!!!");
  EXPECT_TRUE(fs::exists(folders.Work / kProAgentsFileName));

  const Roster boston = Target(1);
  for (size_t p = 1; p <= 12; ++p) {
    const PlayerRecords& r = boston.Players[p];
    EXPECT_EQ(r.Player.Team, 1) << p;
    EXPECT_EQ(r.RealStats.BaseYear, kImportSeasonYear - 1850);
    // Three seasons of p receptions: the weights add up to 1.
    EXPECT_NEAR(r.RealStats.Receptions, static_cast<int>(p), 1) << p;
  }
  // The latest season's players past the file's lines stay, without a club.
  for (size_t p = 13; p <= 20; ++p) {
    EXPECT_EQ(boston.Players[p].Player.Team, 0) << p;
    EXPECT_EQ(boston.Players[p].Player.FullName, FixedText("Player" + std::to_string(p) + ",Pat", 20));
  }

  // Denver had no file: an empty one is made and the club is left as it was.
  EXPECT_TRUE(fs::exists(folders.Rosters / "Denver.txt"));
  EXPECT_EQ(fs::file_size(folders.Rosters / "Denver.txt"), 0U);
  for (size_t p = 1; p <= kRosterPlayers; ++p) EXPECT_EQ(Target(2).Players[p].Player.Team, 0);

  // The fixture never writes city names to the target folder, so finding them in a freshly loaded
  // league proves that the import put them there.
  League target;
  LoadCityNames(folders.Target, target);
  EXPECT_EQ(target.CityNames[1], "Boston");
  EXPECT_EQ(target.CityNames[2], "Denver");
}

}  // namespace
}  // namespace huddle
