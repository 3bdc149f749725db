// The encyclopedia archive: its file rules, adding a season folder, the search filter, the grid
// columns and sorting, and the printed report.

#include "stats/encyclopedia.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/player_value.h"
#include "model/roster_file.h"
#include "model/team_record.h"
#include "season/report_output.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Opening with only the binary flag truncates, so earlier content is replaced and the file ends up
// exactly n bytes long. The default filler is non-zero, so these bytes can be told apart from the
// zeros used as padding.
void WriteBytes(const fs::path& file, size_t n, uint8_t value = 0xAB) {
  std::ofstream out(file, std::ios::binary);
  const std::string bytes(n, static_cast<char>(value));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reads through stream buffer iterators, so no byte is skipped as white space. A file that can't
// be opened yields an empty vector rather than an error, which is why callers check the size
// before they index.
std::vector<uint8_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A real player of season `year`: a name, a short name, an offensive position and a team.
PlayerRecords RealPlayer(const std::string& name, const std::string& shortName, int year = 2000,
                         const std::string& team = "ABC") {
  // The year is stored as one byte counted from 1850, so 2000 becomes 150. The cast only holds for
  // 1850 to 2105. The position matters too: an entry without one is dropped by the search filter.
  PlayerRecords r;
  r.Player.Team = 1;
  r.Player.FullName = name;
  r.Player.ShortName = shortName;
  r.Player.OffensePosition = "RB";
  r.RealStats.BaseYear = static_cast<uint8_t>(year - 1850);
  r.Ratings.TeamAbbreviation = team;
  return r;
}

// ---- The archive file ------------------------------------------------------------------------

TEST(EncyclopediaFile, EntryCountCountsAPartialEntryOfSeventyBytes) {
  // A full entry is seven records of 100 bytes. The cases fit (bytes + 630) / 700 in whole
  // numbers: 69 gives 699 / 700 = 0, 70 gives 1, 769 gives 1399 / 700 = 1 and 770 gives 2.
  struct Case {
    size_t bytes;
    int64_t entries;
  };
  for (const Case c : {Case{0, 0}, {69, 0}, {70, 1}, {700, 1}, {769, 1}, {770, 2}, {1400, 2}}) {
    test::TempDir dir;
    // With 0 bytes no file is written at all, so that case covers a missing archive, not an empty
    // one.
    if (c.bytes > 0) WriteBytes(dir / kEncyclopediaFileName, c.bytes);
    EXPECT_EQ(EncyclopediaEntryCount(dir.Path()), c.entries) << c.bytes;
  }
}

TEST(EncyclopediaFile, AppendFollowsTheLastRecordPresent) {
  // A partial record of ten bytes or more is skipped over; a shorter one is overwritten.
  struct Case {
    // `firstRecord` is the 1-based number of the 100-byte record where the new entry must begin. A
    // 709-byte file still has 7 records, so the entry starts at record 8. At 710 bytes the tail
    // counts as an eighth record and the entry starts at 9, byte offset 800.
    size_t bytes;
    int64_t firstRecord;
  };
  for (const Case c : {Case{0, 1}, {700, 8}, {705, 8}, {709, 8}, {710, 9}, {750, 9}}) {
    test::TempDir dir;
    if (c.bytes > 0) WriteBytes(dir / kEncyclopediaFileName, c.bytes);
    AppendEncyclopediaEntry(dir.Path(), RealPlayer("Smith,John", "J.Smith"));
    const auto bytes = FileBytes(dir / kEncyclopediaFileName);
    // The entry covers its first record and six more, so a start at record 8 must give 1400 bytes
    // and a start at 9 must give 1500. The exact size also proves that the last record is written
    // out to its full 100 bytes. ASSERT is needed because the slice below would otherwise run past
    // the end.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(c.firstRecord + 6) * 100) << c.bytes;
    const auto record =
        std::vector<uint8_t>(bytes.begin() + (c.firstRecord - 1) * 100, bytes.begin() + c.firstRecord * 100);
    // Names come back at their fixed width of 20, so the expected text carries its trailing
    // blanks.
    EXPECT_EQ(UnpackRecord<PlayerRecord>(record).FullName, "Smith,John          ") << c.bytes;
  }
}

TEST(EncyclopediaFile, EntryHoldsTheSevenRecordsPaddedWithZeros) {
  test::TempDir dir;
  // Non-zero values are placed in several of the records, including a negative number and bytes
  // near a record's end, so a shifted, shortened or swapped record shows up in the byte
  // comparison.
  PlayerRecords r = RealPlayer("Smith,John", "J.Smith");
  r.SeasonStats.RushYards = -12;
  r.PassAnalysis.AudiblesCalled = 0xEE;  // the 99th byte
  r.DepthChart.Spare7.fill(0xDD);
  AppendEncyclopediaEntry(dir.Path(), r);
  AppendEncyclopediaEntry(dir.Path(), RealPlayer("Jones,Al", "A.Jones"));

  const auto bytes = FileBytes(dir / kEncyclopediaFileName);
  ASSERT_EQ(bytes.size(), 1400u);
  // Pairs each record kind with the packed bytes it should have on disk. The kinds are numbered
  // from 1 in file order, and the offset calculation in the loop depends on that numbering.
  const std::pair<PlayerRecordKind, std::vector<uint8_t>> expected[] = {
      {PlayerRecordKind::kPlayer, PackRecord(r.Player)},
      {PlayerRecordKind::kRealStats, PackRecord(r.RealStats)},
      {PlayerRecordKind::kSeasonStats, PackRecord(r.SeasonStats)},
      {PlayerRecordKind::kPassAnalysis, PackRecord(r.PassAnalysis)},
      {PlayerRecordKind::kRunRecAnalysis, PackRecord(r.RunRecAnalysis)},
      {PlayerRecordKind::kRatings, PackRecord(r.Ratings)},
      {PlayerRecordKind::kDepthChart, PackRecord(r.DepthChart)}};
  for (const auto& [kind, packed] : expected) {
    const size_t at = (static_cast<size_t>(kind) - 1) * 100;
    std::vector<uint8_t> full = packed;
    // A packed record can be shorter than its 100-byte slot; the rest must be zeros. Extending the
    // expected bytes the same way checks content and padding in one comparison.
    full.resize(100, 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + at, bytes.begin() + at + 100), full)
        << static_cast<int>(kind);
  }
  // Reads back through the entry reader, whose entry numbers start at 1, and shows that the
  // negative yardage keeps its sign.
  EXPECT_EQ(ReadEncyclopediaEntry(dir.Path(), 1).SeasonStats.RushYards, -12);
  EXPECT_EQ(ReadEncyclopediaEntry(dir.Path(), 2).Player.ShortName, "A.Jones   ");
  // Past the end: zeros.
  EXPECT_EQ(ReadEncyclopediaEntry(dir.Path(), 3).Player.FullName, std::string(20, '\0'));
}

TEST(EncyclopediaFile, OneSpellingFoundWithoutRegardToCase) {
  test::TempDir dir;
  // The file exists beforehand under this spelling and holds one entry's worth of bytes. The
  // append has to find and extend it, giving 1400 bytes, instead of starting a second archive.
  WriteBytes(dir / "FBencyclopedia", 700);
  AppendEncyclopediaEntry(dir.Path(), RealPlayer("Smith,John", "J.Smith"));
  EXPECT_EQ(fs::file_size(dir / "FBencyclopedia"), 1400u);
  // Written to hold on both kinds of file system. Where case matters, a file under the constant's
  // name may exist only if it is this same file; where case is ignored, both paths lead to one
  // file and `equivalent` is true.
  EXPECT_FALSE(fs::exists(dir / kEncyclopediaFileName) &&
               !fs::equivalent(dir / kEncyclopediaFileName, dir / "FBencyclopedia"));
}

TEST(EncyclopediaFile, EraseAsksAndAMissingFileIsNoError) {
  Session session;
  test::TempDir dir;
  session.setup.ProgramFolder = dir.Path();
  // The test session answers questions from `answers` and records each message in `shown`, so no
  // dialog is needed. At this point the folder has no archive, yet a yes must still return true.
  session.quietMessages.answers = {true};
  EXPECT_TRUE(EraseEncyclopediaAsked(session));
  ASSERT_EQ(session.quietMessages.shown.size(), 1u);
  EXPECT_EQ(session.quietMessages.shown[0].text, "Erase FBencyclopedia ?");
  EXPECT_EQ(session.quietMessages.shown[0].title, "Erase FBencyclopedia ?");
  EXPECT_EQ(session.quietMessages.shown[0].icon, MessageIcon::Critical);

  AppendEncyclopediaEntry(dir.Path(), RealPlayer("Smith,John", "J.Smith"));
  session.quietMessages.answers = {false};
  // A no returns false and must leave the archive as it was, so its one entry is still counted
  // afterwards.
  EXPECT_FALSE(EraseEncyclopediaAsked(session));
  EXPECT_EQ(EncyclopediaEntryCount(dir.Path()), 1);
  session.quietMessages.answers = {true};
  EXPECT_TRUE(EraseEncyclopediaAsked(session));
  EXPECT_FALSE(fs::exists(dir / kEncyclopediaFileName));
}

// ---- Adding a season folder ------------------------------------------------------------------

// A season folder of `teams` locations (1..teams), each with `players` real players of 2000.
void WriteSeasonFolder(const fs::path& folder, int teams, int players) {
  // Builds the folder in the parts the loader reads: one team record and one roster file per
  // location, then the list of city names. Record number, roster file name and city index all use
  // the same t, which ties the three together.
  League league;
  for (int t = 1; t <= teams; ++t) {
    league.CityNames[static_cast<size_t>(t)] = "City" + std::to_string(t);
    TeamRecord team;
    team.City = "City" + std::to_string(t);
    team.Abbreviation = "T" + std::to_string(t);
    // The season is set here only; the players below get no year of their own. The search results
    // can therefore show that the loader takes the year from the team.
    team.SeasonYear = 2000;
    team.RosterFormat = kCurrentRosterFormat;
    RecordFile(folder, kTeamsFileName, kTeamRecordLength).Write(t, team);
    RecordImage roster(kRosterRecordLength);
    // Writing the very last slot first stretches the image to a full roster, seven records for
    // each place. Places above `players` stay zero and count as empty, so the file has its full
    // length however few players are put in.
    roster.PutSlot(7 * kRosterPlayers, std::vector<uint8_t>(kRosterRecordLength, 0));
    for (int p = 1; p <= players; ++p) {
      PlayerRecords r;
      r.Player.Team = static_cast<uint8_t>(t);
      r.Player.FullName = "Player" + std::to_string(p) + ",Of" + std::to_string(t);
      r.Player.ShortName = "P" + std::to_string(p);
      r.Player.OffensePosition = "RB";
      // Each place gets a different number of attempts, and the names carry both place and team,
      // so a player can be traced back to where he was written.
      r.RealStats.RushAttempts = static_cast<int16_t>(p);
      PutPlayerRecords(roster, p, r);
    }
    roster.Save(folder / RosterFileName(t));
  }
  // The names are collected in a local league, so building the folder doesn't touch the session
  // under test.
  SaveCityNames(folder, league);
}

// Gives each test an active league and a separate season folder. Adding a season loads another
// league into the same session, so the fixture also holds the check that the active one is back
// afterwards.
class AddSeasonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(program.Path() / "active");
    session.setup.ProgramFolder = program.Path();
    session.setup.LeagueFolder = program.Path() / "active";
    // The city name is both set in memory and saved to the active folder, so the league is the
    // same whether it is restored from a copy or read again from disk.
    session.league.CityNames[1] = "Home";
    SaveCityNames(session.setup.LeagueFolder, session.league);
  }

  // Both slots are needed. A season folder made by `WriteSeasonFolder` puts "City1" in slot 1 and,
  // with two or more teams, "City2" in slot 2, so a league left behind by the add would fail
  // either check.
  void ExpectActiveLeague() {
    EXPECT_EQ(session.setup.LeagueFolder, program.Path() / "active");
    EXPECT_EQ(session.league.CityNames[1], "Home");
    EXPECT_EQ(session.league.CityNames[2], "");
  }

  // The archive is kept in `program`, while `season` is only the source being added. Both folders
  // are new for each test.
  test::TempDir program;
  test::TempDir season;
  Session session;
};

TEST_F(AddSeasonTest, NoFolderOrNoAnswerAddsNothing) {
  // An empty path is turned down with a notice before any question is asked, so this call needs no
  // prepared answer.
  EXPECT_FALSE(AddEncyclopediaSeason(session, {}));
  { std::ofstream city(season / "CITY"); }  // a league folder
  session.quietMessages.answers = {false};
  EXPECT_FALSE(AddEncyclopediaSeason(session, season.Path()));
  const std::string question = "Add data from " + season.Path().string() + " to the encyclopdia?";
  // Exactly two messages: the notice for the empty path and the question for the real folder.
  // After a no there is no closing message, and the archive file must not have been created.
  ASSERT_EQ(session.quietMessages.shown.size(), 2u);
  EXPECT_EQ(session.quietMessages.shown[0].text, "You must highlight a season folder.");
  EXPECT_EQ(session.quietMessages.shown[1].text, question);
  EXPECT_EQ(session.quietMessages.shown[1].title, question);
  EXPECT_FALSE(fs::exists(program / kEncyclopediaFileName));
}

TEST_F(AddSeasonTest, EveryPlaceOfEveryTeamIsAppendedAndEmptyPlacesNeverListed) {
  WriteSeasonFolder(season.Path(), 28, 40);
  std::vector<int> progress;
  // Two answers are queued at once because the second add further down sets none of its own.
  session.quietMessages.answers = {true, true};
  ASSERT_TRUE(AddEncyclopediaSeason(session, season.Path(), [&](int team) { progress.push_back(team); }));
  // The count includes the empty places: 28 teams with 75 places each make 2100 entries, although
  // only 40 places per team hold a player.
  EXPECT_EQ(EncyclopediaEntryCount(program.Path()), 2100);
  // The callback runs once per team, not once per player.
  EXPECT_EQ(progress.size(), 28u);
  EXPECT_EQ(session.quietMessages.shown.back().text,
            "Data from " + season.Path().string() + " has been added to the encyclopdia.");
  ExpectActiveLeague();

  // The loader dates every real player with the team's season; the 35 empty places stay out.
  const EncyclopediaSearch all = SearchEncyclopedia(program.Path(), {}, 1);
  // A blank filter still drops the empty places, since they have neither a valid season nor a
  // position. That leaves 28 x 40 = 1120 of the 2100 entries.
  ASSERT_EQ(all.Entries.size(), 28u * 40u);
  EXPECT_EQ(all.Entries[0].Real.BaseYear, 150);
  // Results keep the archive's order, team by team and place by place, so the first and last
  // entries can be named exactly.
  EXPECT_EQ(RTrim(all.Entries[0].Player.FullName), "Player1,Of1");
  EXPECT_EQ(RTrim(all.Entries.back().Player.FullName), "Player40,Of28");
  EXPECT_EQ(all.Entries.back().Team, "T28");

  // The same folder again: every player twice.
  ASSERT_TRUE(AddEncyclopediaSeason(session, season.Path()));
  // Nothing checks for a season that is already present: the archive doubles to 4200 entries and
  // the search lists 2240.
  EXPECT_EQ(EncyclopediaEntryCount(program.Path()), 4200);
  EXPECT_EQ(SearchEncyclopedia(program.Path(), {}, 1).Entries.size(), 2u * 28u * 40u);
}

TEST_F(AddSeasonTest, AFailedAddPutsTheActiveLeagueBack) {
  WriteSeasonFolder(season.Path(), 2, 3);
  // A folder where the archive should be: appending throws.
  fs::create_directories(program / kEncyclopediaFileName);
  session.quietMessages.answers = {true};
  // The add has already gone ahead with the other league when the append throws. The exception
  // must reach the caller, but the session has to be put back first, which the next line checks.
  EXPECT_ANY_THROW(AddEncyclopediaSeason(session, season.Path()));
  ExpectActiveLeague();
}

TEST_F(AddSeasonTest, AFolderWithoutTeamsAddsNothingButSaysSo) {
  { std::ofstream city(season / "CITY"); }  // a league of no teams
  session.quietMessages.answers = {true};
  // An empty city list is still accepted as a league folder, so the result is true and the closing
  // message appears even though no entry was written.
  EXPECT_TRUE(AddEncyclopediaSeason(session, season.Path()));
  EXPECT_EQ(EncyclopediaEntryCount(program.Path()), 0);
  EXPECT_EQ(session.quietMessages.shown.back().text,
            "Data from " + season.Path().string() + " has been added to the encyclopdia.");
  ExpectActiveLeague();
}

// ---- Search ------------------------------------------------------------------------------------

EncyclopediaEntry Entry(std::function<void(EncyclopediaEntry&)> change = {}) {
  // Starts from an entry that passes a blank filter, so each case needs to state only what it
  // changes. The texts are padded to their field widths, as they are when read from the archive.
  EncyclopediaEntry e;
  e.Player.FullName = "Smith,John          ";
  e.Player.ShortName = "J.Smith   ";
  e.Player.OffensePosition = "QB   ";
  e.Player.DefensePosition = "     ";
  e.Player.SpecialPosition = "     ";
  e.Real.BaseYear = 120;  // 1970
  e.Team = "ABC";
  // An empty `std::function` throws when called, so the default argument has to be tested first.
  if (change) change(e);
  return e;
}

TEST(EncyclopediaFilterTest, EachBoxExcludesAsItShould) {
  // `filter` and `entry` each change one side of the comparison; an empty one leaves the blank
  // filter or the standard 1970 quarterback as it is. `what` is printed on failure, because all
  // the cases share one expectation.
  struct Case {
    const char* what;
    std::function<void(EncyclopediaFilter&)> filter;
    std::function<void(EncyclopediaEntry&)> entry;
    bool excluded;
  };
  // A blank box sets no limit, while a typed 0 is a real minimum, which is why only the latter
  // removes negative yards. Some rules apply even with all boxes blank: the season byte must be 68
  // to 179, which is 1918 to 2029, and the player must have a position.
  const Case cases[] = {
      {"all blank", {}, {}, false},
      {"season byte 67", {}, [](auto& e) { e.Real.BaseYear = 67; }, true},
      {"season byte 68", {}, [](auto& e) { e.Real.BaseYear = 68; }, false},
      {"season byte 179", {}, [](auto& e) { e.Real.BaseYear = 179; }, false},
      {"season byte 180", {}, [](auto& e) { e.Real.BaseYear = 180; }, true},
      {"no position", {}, [](auto& e) { e.Player.OffensePosition = "     "; }, true},
      {"defensive position only",
       {},
       [](auto& e) {
         // Clearing the offensive position alone would exclude the entry; a position in one of the
         // other fields is enough to keep it.
         e.Player.OffensePosition = "     ";
         e.Player.DefensePosition = "LB   ";
       },
       false},
      {"blank rush yards lets negative yards in", {}, [](auto& e) { e.League.RushYards = -3; }, false},
      {"rush yards 0 keeps negative yards out", [](auto& f) { f.RushYards = "0"; },
       [](auto& e) { e.League.RushYards = -3; }, true},
      {"rec yards 0", [](auto& f) { f.RecYards = "0"; }, [](auto& e) { e.League.ReceivingYards = -1; }, true},
      {"pass yards 0", [](auto& f) { f.PassYards = "0"; }, [](auto& e) { e.League.PassYards = -1; }, true},
      {"pass yards met", [](auto& f) { f.PassYards = "100"; }, [](auto& e) { e.League.PassYards = 100; },
       false},
      {"rush attempts 0", [](auto& f) { f.RushAttempts = "0"; }, {}, false},
      {"rush attempts 1 without one", [](auto& f) { f.RushAttempts = "1"; }, {}, true},
      {"rush attempts 1 with one", [](auto& f) { f.RushAttempts = "1"; },
       [](auto& e) { e.League.RushAttempts = 1; }, false},
      {"receptions", [](auto& f) { f.Receptions = "3"; }, [](auto& e) { e.League.Receptions = 2; }, true},
      {"pass attempts", [](auto& f) { f.PassAttempts = "3"; }, [](auto& e) { e.League.PassAttempts = 3; },
       false},
      {"ints", [](auto& f) { f.Ints = "1"; }, {}, true},
      {"punt returns", [](auto& f) { f.PuntReturns = "1"; }, {}, true},
      {"kick returns", [](auto& f) { f.KickReturns = "1"; }, {}, true},
      {"tackles", [](auto& f) { f.Tackles = "1"; }, {}, true},
      {"sacks", [](auto& f) { f.Sacks = "1"; }, {}, true},
      {"punts", [](auto& f) { f.Punts = "1"; }, {}, true},
      {"fumbles", [](auto& f) { f.Fumbles = "1"; }, {}, true},
      {"field goals", [](auto& f) { f.FieldGoals = "1"; }, [](auto& e) { e.League.FieldGoalsMade = 1; },
       false},
      {"points count a safety", [](auto& f) { f.Points = "2"; }, [](auto& e) { e.League.Safeties = 1; },
       false},
      {"points short", [](auto& f) { f.Points = "7"; }, [](auto& e) { e.League.RushTouchdowns = 1; }, true},
      {"leading number of a typed text", [](auto& f) { f.Tackles = "2x"; },
       [](auto& e) { e.League.Tackles = 1; }, true},
      {"def rating", [](auto& f) { f.DefRating = "10"; },
       [](auto& e) {
         // The defensive rating is the sum of the three values: 3 + 3 + 3 = 9, one short of the 10
         // asked for.
         e.Player.BaseRunDefense = 3;
         e.Player.BasePassDefense = 3;
         e.Player.BasePassRush = 3;
       },
       true},
      {"def rating met", [](auto& f) { f.DefRating = "9"; },
       [](auto& e) {
         e.Player.BaseRunDefense = 3;
         e.Player.BasePassDefense = 3;
         e.Player.BasePassRush = 3;
       },
       false},
      {"blocking is the average", [](auto& f) { f.Blocking = "5"; },
       [](auto& e) {
         // (4 + 6) / 2 = 5, which just meets the minimum.
         e.Player.BasePassBlock = 4;
         e.Player.BaseRunBlock = 6;
       },
       false},
      {"blocking short", [](auto& f) { f.Blocking = "6"; },
       [](auto& e) {
         // (5 + 6) / 2 = 5.5 stays below 6, so the average is compared without being rounded up.
         e.Player.BasePassBlock = 5;
         e.Player.BaseRunBlock = 6;
       },
       true},
      {"first year after", [](auto& f) { f.FirstYear = "1971"; }, {}, true},
      {"first year same", [](auto& f) { f.FirstYear = "1970"; }, {}, false},
      {"last year before", [](auto& f) { f.LastYear = "1969"; }, {}, true},
      {"first after last",
       [](auto& f) {
         // Each limit is tested on its own. 1970 passes the first year but lies after the last, so
         // a reversed range matches nothing and the two years are not swapped.
         f.FirstYear = "1970";
         f.LastYear = "1969";
       },
       {},
       true},
      {"name prefix any case", [](auto& f) { f.Name = "smi"; }, {}, false},
      {"short name prefix", [](auto& f) { f.Name = "j.sm"; }, {}, false},
      {"name elsewhere", [](auto& f) { f.Name = "john"; }, {}, true},
      {"offense whole field", [](auto& f) { f.Offense = "qb"; }, {}, false},
      {"offense part of a field", [](auto& f) { f.Offense = "QB"; },
       [](auto& e) { e.Player.OffensePosition = "QB-RB"; }, true},
      {"defense", [](auto& f) { f.Defense = "LB"; }, {}, true},
      {"special", [](auto& f) { f.Special = "K"; }, [](auto& e) { e.Player.SpecialPosition = "K    "; },
       false},
      {"team lower case", [](auto& f) { f.Team = "abc"; }, {}, false},
      {"other team", [](auto& f) { f.Team = "ABD"; }, {}, true},
  };
  for (const Case& c : cases) {
    EncyclopediaFilter filter;
    if (c.filter) c.filter(filter);
    const EncyclopediaEntry e = Entry(c.entry);
    // The statistics line is passed separately from the entry, as a search can use either of its
    // two lines. These cases change `e.League`, so that is the line handed over.
    EXPECT_EQ(EncyclopediaExcludes(filter, e, e.League), c.excluded) << c.what;
  }
}

// An archive of `n` valid entries, written in one go; entry i rushes i yards.
void WriteArchive(const fs::path& folder, int n) {
  // Builds the whole archive in memory and saves it once, since thousands of separate appends
  // would be slow. The save replaces any earlier archive, so a test can call this twice on one
  // folder.
  RecordImage image(kEncyclopediaRecordLength);
  for (int i = 1; i <= n; ++i) {
    const PlayerRecords r = RealPlayer("Runner" + std::to_string(i), "R", 1990);
    // Entry i takes records base + 1 to base + 7; entry 2, for example, has base 7 and records 8
    // to 14.
    const int64_t base = 7 * (i - 1);
    image.Put(base + 1, r.Player);
    StatLine real = r.RealStats;
    // The yardage doubles as the entry's number, so tests can check order and pick a range. It has
    // to fit 16 bits, which limits n to 32767.
    real.RushYards = static_cast<int16_t>(i);
    image.Put(base + 2, real);
    image.Put(base + 6, r.Ratings);
    // The last slot is written even though it is all zeros, so the image reaches the end of the
    // final entry. Records 3 to 5 are not set at all.
    image.PutSlot(base + 7, std::vector<uint8_t>(100, 0));
  }
  image.Save(folder / kEncyclopediaFileName);
}

TEST(EncyclopediaSearchTest, KeepsAtMost7995Entries) {
  test::TempDir dir;
  WriteArchive(dir.Path(), 7995);
  const EncyclopediaSearch full = SearchEncyclopedia(dir.Path(), {}, 1);
  // 7995 matches is still within the limit, and all of them come back in archive order.
  EXPECT_FALSE(full.TooMany);
  ASSERT_EQ(full.Entries.size(), 7995u);
  EXPECT_EQ(full.Entries[0].Real.RushYards, 1);
  EXPECT_EQ(full.Entries.back().Real.RushYards, 7995);

  WriteArchive(dir.Path(), 7996);
  const EncyclopediaSearch over = SearchEncyclopedia(dir.Path(), {}, 1);
  EXPECT_TRUE(over.TooMany);
  // One match too many gives an empty list together with the flag, not the first 7995 entries.
  EXPECT_TRUE(over.Entries.empty());
  // A filter that narrows it below the limit is fine.
  EncyclopediaFilter filter;
  filter.RushYards = "7000";
  // The limit applies to the matches, not to the size of the archive. The bounds are inclusive:
  // 7996 - 7000 + 1 = 997.
  EXPECT_EQ(SearchEncyclopedia(dir.Path(), filter, 1).Entries.size(), 997u);  // 7000 .. 7996
}

TEST(EncyclopediaSearchTest, MissingArchiveIsCreatedEmptyAndStatisticsSetChoosesTheLine) {
  test::TempDir dir;
  EXPECT_TRUE(SearchEncyclopedia(dir.Path(), {}, 1).Entries.empty());
  // Even a search that finds nothing leaves an archive file behind.
  EXPECT_TRUE(fs::exists(dir / kEncyclopediaFileName));

  PlayerRecords r = RealPlayer("Smith,John", "J.Smith");
  // Only the season line gets attempts; the real line stays at 0. With a minimum of 5, set 1 reads
  // the real line and finds nobody, while set 2 reads the season line and finds the 9.
  r.SeasonStats.RushAttempts = 9;
  AppendEncyclopediaEntry(dir.Path(), r);
  EncyclopediaFilter filter;
  filter.RushAttempts = "5";
  EXPECT_TRUE(SearchEncyclopedia(dir.Path(), filter, 1).Entries.empty());
  EXPECT_EQ(SearchEncyclopedia(dir.Path(), filter, 2).Entries.size(), 1u);
}

// ---- Grid ----------------------------------------------------------------------------------------

std::vector<std::string> Headings(int item) {
  // Keeps the leading blanks of the headings, since they are part of the text that is compared and
  // later printed.
  std::vector<std::string> out;
  for (const auto& c : StatColumnsOf(item)) out.push_back(c.Heading);
  return out;
}

TEST(EncyclopediaGridTest, ReportNamesAndHeadings) {
  EXPECT_EQ(EncyclopediaReportItem("rushing & RECEIVING"), 3);
  EXPECT_EQ(EncyclopediaReportItem("Blocking Rating"), 12);
  // A name must match in full, apart from case. Anything else gives -1, which stands for typed
  // report text and has no statistics columns.
  EXPECT_EQ(EncyclopediaReportItem("Rush"), -1);
  EXPECT_EQ(Headings(0), (std::vector<std::string>{" Att", "Yds", " Ave", "Long", "  TD"}));
  EXPECT_EQ(Headings(3).size(), 12u);
  EXPECT_EQ(Headings(3)[5], " Rec");
  EXPECT_EQ(Headings(3).back(), " Tot");
  EXPECT_EQ(Headings(2).back(), "Rate");
  EXPECT_EQ(Headings(7).size(), 14u);
  EXPECT_EQ(Headings(9).back(), "Sfty");
  EXPECT_EQ(Headings(10),
            (std::vector<std::string>{" Tkl", "Sack", "Yds", "Stf", "Yds", "Defl", "Hry", "FF", "Frec"}));
  EXPECT_TRUE(Headings(-1).empty());

  const EncyclopediaGrid grid = EncyclopediaGridOf({Entry()}, 1, "typed");
  // One heading row plus one row per entry. The first four columns are fixed (number, name, year,
  // team), so a report's own statistics begin at column 4.
  ASSERT_EQ(grid.size(), 2u);
  EXPECT_EQ(grid[0], (std::vector<std::string>{"", "typed", "", ""}));
  EXPECT_EQ(grid[1], (std::vector<std::string>{"1", "Smith,John          ", "1970", "ABC"}));
}

std::string Cell(int item, const std::string& heading, const StatLine& s, const PlayerRecord& p = {}) {
  // Looks the column up by its exact heading, leading blanks included, and takes the first match.
  // In a report with two equal headings, such as the two "Yds" of item 10, the second can't be
  // reached this way.
  for (const auto& c : StatColumnsOf(item))
    if (c.Heading == heading) return c.Cell(EncyclopediaEntry{p, {}, {}, {}, {}}, s);
  return "no column " + heading;
}

TEST(EncyclopediaGridTest, CellRules) {
  StatLine s;
  s.PassAttempts = 30;
  s.Completions = 20;
  s.PassYards = 250;
  s.PassTouchdowns = 2;
  s.PassInterceptions = 1;
  EXPECT_EQ(Cell(2, "Rate", s), FormatNumber(ComputePasserRating(s), "##0.0"));
  // 20 / 30 gives 66.7 percent, 250 / 30 gives 8.3 yards per attempt and 250 / 20 gives 12.5 per
  // completion.
  EXPECT_EQ(Cell(2, "  C%", s), "66.7");
  EXPECT_EQ(Cell(2, "Yd/A", s), "8.3");
  EXPECT_EQ(Cell(2, "Yd/C", s), "12.5");
  // Without a completion the yards per attempt are shown as 0.0, although 9 / 3 would be 3.0. An
  // average with no attempts also prints 0.0 instead of dividing by zero.
  StatLine noCompletions;
  noCompletions.PassAttempts = 3;
  noCompletions.PassYards = 9;
  EXPECT_EQ(Cell(2, "Yd/A", noCompletions), "0.0");
  EXPECT_EQ(Cell(0, " Ave", {}), "0.0");

  StatLine punter;
  punter.Punts = 4;
  punter.PuntYards = 180;
  punter.PuntReturnYardsAllowed = 20;
  punter.PuntTouchbacks = 1;
  // Net yards take off the return yards and 20 for each touchback: (180 - 20 - 20) / 4 = 35.0.
  EXPECT_EQ(Cell(6, " Net", punter), "35.0");

  StatLine scorer;
  scorer.RushTouchdowns = 1;
  scorer.FumbleTouchdowns = 1;
  scorer.Safeties = 1;
  scorer.FieldGoalsMade = 1;
  // The Scoring report's points leave the safety out.
  EXPECT_EQ(Cell(9, " Pts", scorer), "15");
  EXPECT_EQ(EncyclopediaPoints(scorer), 17);
  EXPECT_EQ(Cell(9, "  TD", scorer), "2");

  PlayerRecord blocker;
  blocker.BasePassBlock = 7;
  blocker.BaseRunBlock = 8;
  // The blocking total is an average, (7 + 8) / 2 = 7.5, and a whole result such as (7 + 9) / 2
  // prints without a decimal. The defensive total below is a plain sum, 5 + 6 + 7 = 18.
  EXPECT_EQ(Cell(12, " Tot", {}, blocker), "7.5");
  blocker.BaseRunBlock = 9;
  EXPECT_EQ(Cell(12, " Tot", {}, blocker), "8");
  PlayerRecord defender;
  defender.BaseRunDefense = 5;
  defender.BasePassDefense = 6;
  defender.BasePassRush = 7;
  EXPECT_EQ(Cell(11, " Tot", {}, defender), "18");
}

EncyclopediaGrid RushingGrid() {
  std::vector<EncyclopediaEntry> entries;
  // The players are in order neither by name nor by yards, so every sort has to move rows.
  const std::pair<const char*, int> players[] = {{"Baker,Al", 40}, {"Adams,Bo", 120}, {"Cole,Cy", 75}};
  for (const auto& [name, yards] : players) {
    entries.push_back(Entry([&](EncyclopediaEntry& e) {
      e.Player.FullName = FixedText(name, 20);
      e.Real.RushAttempts = 10;
      e.Real.RushYards = static_cast<int16_t>(yards);
    }));
  }
  return EncyclopediaGridOf(entries, 1, "Rushing");
}

std::vector<std::string> Column(const EncyclopediaGrid& grid, size_t k) {
  std::vector<std::string> out;
  // Starts at row 1 to leave out the headings, which must stay on top whatever the sort.
  for (size_t r = 1; r < grid.size(); ++r) out.push_back(grid[r][k]);
  return out;
}

TEST(EncyclopediaGridTest, HeadingClicksSortAndRenumber) {
  EncyclopediaGrid grid = RushingGrid();
  // Holds the column of the last sorting click; -1 means none so far. The grid function updates
  // it, and a heading click on the same column again sorts the other way.
  int last = -1;
  ClickEncyclopediaGrid(grid, 0, 5, last);  // "Yds"
  // Numbers are compared by value, largest first. Compared as text, "120" would come after "75"
  // and "40".
  EXPECT_EQ(Column(grid, 5), (std::vector<std::string>{"120", "75", "40"}));
  // The first column is numbered afresh after each sort, so it gives the rank in the current order
  // and doesn't move with the player.
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
  ClickEncyclopediaGrid(grid, 0, 5, last);
  EXPECT_EQ(Column(grid, 5), (std::vector<std::string>{"40", "75", "120"}));
  ClickEncyclopediaGrid(grid, 0, 5, last);  // a third click keeps the reversed direction
  EXPECT_EQ(Column(grid, 5), (std::vector<std::string>{"40", "75", "120"}));
  ClickEncyclopediaGrid(grid, 0, 1, last);
  // Unlike the figures, names start in ascending order on the first click.
  EXPECT_EQ(Column(grid, 1)[0], "Adams,Bo            ");
  EXPECT_EQ(Column(grid, 1)[2], "Cole,Cy             ");
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2", "3"}));

  // A click in the first data row counts as a sorting click of column 5: the next heading click
  // on it sorts the other way (smallest first).
  ClickEncyclopediaGrid(grid, 1, 5, last);
  EXPECT_EQ(last, 5);
  ClickEncyclopediaGrid(grid, 0, 5, last);
  EXPECT_EQ(Column(grid, 5), (std::vector<std::string>{"40", "75", "120"}));
  // A click further down is no sorting click.
  ClickEncyclopediaGrid(grid, 2, 1, last);
  EXPECT_EQ(last, 5);
}

// ---- Report --------------------------------------------------------------------------------------

EncyclopediaGrid TwoRushers() {
  std::vector<EncyclopediaEntry> entries;
  // Each line holds attempts, yards and longest run. The longest run belongs to the player with
  // fewer attempts, and the two averages differ, so wrongly computed totals stand out.
  const std::array<std::array<int, 3>, 2> lines = {{{10, 50, 22}, {20, 40, 9}}};
  for (const auto& [att, yds, lng] : lines) {
    entries.push_back(Entry([&](EncyclopediaEntry& e) {
      e.Player.FullName = FixedText("Runner,Number" + std::to_string(att), 20);
      e.Real.RushAttempts = static_cast<int16_t>(att);
      e.Real.RushYards = static_cast<int16_t>(yds);
      e.Real.RushLong = static_cast<int16_t>(lng);
      e.Real.RushTouchdowns = 1;
    }));
  }
  return EncyclopediaGridOf(entries, 1, "Rushing");
}

TEST(EncyclopediaReportTest, RushingReportMatchesItsGoldenText) {
  const Report report = EncyclopediaReport(TwoRushers(), 0);
  EXPECT_EQ(report.kind, "DATABASE");
  // Totals are spread over two lines, with neighbouring columns alternating so that wider figures
  // have room. The average is recomputed as 90 / 30 = 3.0, not the mean of 5.0 and 2.0, and the
  // longest run is the maximum, 22, not a sum.
  const std::vector<std::string> golden = {
      "    Rushing                      Att  Yds  Ave Long   TD",
      "  1 Runner,Number10   1970  ABC   10   50  5.0   22    1",
      "  2 Runner,Number20   1970  ABC   20   40  2.0    9    1",
      "",
      "                                  30       3.0         2",
      "                                       90        22",
  };
  EXPECT_EQ(report.lines, golden);
}

TEST(EncyclopediaReportTest, ColumnsEndWhereTheyShould) {
  // Kicking has columns 4..17: each data field and each total ends at 36 + 5 (k - 4).
  std::vector<EncyclopediaEntry> entries = {Entry([](EncyclopediaEntry& e) {
    e.Real.FieldGoalAttempts = 10;
    e.Real.FieldGoalsMade = 8;
    e.Real.ExtraPointAttempts = 30;
    e.Real.ExtraPointsMade = 29;
    e.Real.FieldGoalLong = 51;
    e.Real.FieldGoalAttempts40Plus = 4;
    e.Real.FieldGoalsMade40Plus = 3;
    e.Real.FieldGoalAttempts50Plus = 2;
    e.Real.FieldGoalsMade50Plus = 1;
  })};
  const Report report = EncyclopediaReport(EncyclopediaGridOf(entries, 1, "Kicking"), 7);
  // Heading, one row, an empty line and the two lines of totals.
  ASSERT_EQ(report.lines.size(), 5u);
  const std::string& row = report.lines[1];
  ASSERT_EQ(row.size(), 101u);
  // 29 extra points plus 8 field goals at 3 each make 53. `substr` counts from 0, so offset 31
  // with length 5 ends at position 36.
  EXPECT_EQ(row.substr(31, 5), "   53");  // column 4 (points) ends at 36
  EXPECT_EQ(row.substr(61, 5), " 96.7");  // column 10 (XP%) ends at 66
  EXPECT_EQ(row.substr(96, 5), " 50.0");  // column 17 (50%) ends at 101
  const std::string& line1 = report.lines[3];
  const std::string& line2 = report.lines[4];
  EXPECT_EQ(line1.substr(27, 9), "       53");  // points, width 9
  EXPECT_EQ(line1.substr(59, 7), "   96.7");    // XP%, width 7
  // The first totals line takes the even columns, and 36 + 5 x (16 - 4) = 96. The odd ones, among
  // them columns 11 and 17, go on the second line.
  EXPECT_EQ(line1.size(), 96u);                 // ends after column 16
  EXPECT_EQ(line2.substr(94, 7), "   50.0");    // 50%, width 7, ends at 101
  EXPECT_EQ(line2.substr(64, 7), "     51");    // longest field goal, column 11, ends at 71
}

TEST(EncyclopediaReportTest, CutsRowNumbersAndHeadings) {
  EncyclopediaGrid grid = {{"", "A heading longer than seventeen", "", "", "Yds"}};
  // The number cells are left empty on purpose of the check below: the report numbers rows by
  // their position and keeps the last three digits, so row 1234 prints as 234.
  for (int r = 1; r <= 1234; ++r) grid.push_back({"", "Name", "1970", "ABC", "1"});
  const Report report = EncyclopediaReport(grid, -1);
  // Four blanks stand over the row number, then the heading is cut to 17 characters, the last of
  // which is a blank here.
  EXPECT_EQ(report.lines[0].substr(0, 21), "    A heading longer ");
  EXPECT_EQ(report.lines[0].substr(21, 8), std::string(8, ' '));
  EXPECT_EQ(report.lines[1234].substr(0, 8), "234 Name");
  // Typed report text: no totals, the report ends with the empty line.
  EXPECT_EQ(report.lines.size(), 1236u);
  EXPECT_EQ(report.lines.back(), "");
}

TEST(EncyclopediaReportTest, ItemsWithoutTotalsAndTheShiftedHeadings) {
  for (int item : {8, 11, 12, -1}) {
    const Report report = EncyclopediaReport(EncyclopediaGridOf({Entry()}, 1, "x"), item);
    EXPECT_EQ(report.lines.back(), "") << item;
    // Just the heading, the single row and the empty line; reports with totals have two more
    // lines.
    EXPECT_EQ(report.lines.size(), 3u) << item;
  }
  const EncyclopediaGrid grid = EncyclopediaGridOf({Entry()}, 1, "Rushing & Receiving");
  const Report report = EncyclopediaReport(grid, 3);
  // The heading of column 4 ends at 37, one right of its column.
  EXPECT_EQ(report.lines[0].substr(32, 5), "  Att");
  EXPECT_EQ(report.lines[1].substr(31, 5), "    0");
  // An empty grid: heading, empty line and totals of 0.
  const Report empty = EncyclopediaReport(EncyclopediaGridOf({}, 1, "Rushing"), 0);
  ASSERT_EQ(empty.lines.size(), 4u);
  // With no attempts the average is printed as 0.0 instead of dividing by zero.
  EXPECT_EQ(empty.lines[2], "                                   0       0.0         0");
}

TEST(EncyclopediaReportTest, PassingTotalsAreRecomputedFromTheColumnTotals) {
  std::vector<EncyclopediaEntry> entries;
  for (int k = 0; k < 2; ++k) {
    entries.push_back(Entry([&](EncyclopediaEntry& e) {
      // Each value fits a 16-bit field, but two of them add up to 40000, above the limit of 32767.
      // The totals must therefore be summed in a wider type.
      e.Real.PassAttempts = static_cast<int16_t>(20000);
      e.Real.Completions = static_cast<int16_t>(12000);
      e.Real.PassYards = static_cast<int16_t>(30000);
      e.Real.PassTouchdowns = 200;
      e.Real.PassInterceptions = 100;
    }));
  }
  const Report report = EncyclopediaReport(EncyclopediaGridOf(entries, 1, "Passing"), 2);
  const std::string& line1 = report.lines[4];
  const std::string& line2 = report.lines[5];
  EXPECT_EQ(line1.substr(27, 9), "    40000");  // attempts, above one line's range
  EXPECT_EQ(line1.substr(39, 7), "   60.0");    // completion percentage
  EXPECT_EQ(line1.substr(49, 7), "    1.5");    // yards per attempt, width 7
  EXPECT_EQ(line2.substr(54, 7), "    2.5");    // yards per completion
  // The rating is worked out from the summed columns, not averaged over the players. The same sums
  // give 24000 / 40000 = 60.0 percent, 60000 / 40000 = 1.5 per attempt and 60000 / 24000 = 2.5 per
  // completion.
  const double rating = PasserRating(40000, 24000, 60000, 400, 200);
  const std::string expected = FormatNumber(rating, "#0.0");
  EXPECT_EQ(line2.substr(line2.size() - expected.size()), expected);
  EXPECT_EQ(line2.size(), 91u);  // column 15 ends at 91
}

TEST(EncyclopediaReportTest, FileIsUtf8) {
  Session session;
  test::TempDir dir;
  session.setup.ProgramFolder = dir.Path();
  EncyclopediaGrid grid = TwoRushers();
  // In memory an accented letter is a single byte, E9. Publishing converts it, so the file must
  // hold the two bytes C3 A9 in its place.
  grid[1][1] = FixedText("Ren\xE9,Jos\xE9", 20);
  PublishReport(session.setup, session.reports, EncyclopediaReport(grid, 0));
  EXPECT_EQ(session.reports.ReportKind, "DATABASE");
  const auto bytes = FileBytes(dir / kReportFile);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("  1 Ren\xC3\xA9,Jos\xC3\xA9"), std::string::npos);
}

}  // namespace
}  // namespace huddle
