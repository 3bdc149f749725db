/*
 * Checks what loading a league does to its folder and to the session: it reads city names, counts
 * and repairs the agents, converts rosters, and loads the rules. The fixture builds a session on
 * temporary folders, the tests place small files there, run the load and inspect file sizes, write
 * times and memory. Much of it guards repeatability, since a load may rewrite old files once but
 * must then leave them alone. Records are 100 bytes long, seven to a player in the current layout.
 */
#include "league/league_load.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "league/agents_convert.h"
#include "league/league.h"
#include "league/setup.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "model/tables.h"
#include "model/team_slots.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Holds a whole session whose program and league folders are apart, so a listing of the league
// folder shows league files alone.
struct LeagueFixture {
  test::TempDir dir;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  // This reference and the pointers below lead into the session, so they must be declared after
  // it: members are initialised in the order of declaration.
  Setup& setup = session->setup;
  Tables* tables = &session->tables;
  League* league = &session->league;
  TeamSlots* slots = &session->slots;

  LeagueFixture() {
    setup.ProgramFolder = dir / "program";
    setup.LeagueFolder = dir / "league";
    fs::create_directories(setup.ProgramFolder);
    fs::create_directories(setup.LeagueFolder);
  }
  fs::path File(const char* name) const { return setup.LeagueFolder / name; }
  void Load(LeagueLoadOptions options = {}) { LoadLeague(*session, options); }

  // Every file of the league folder with its last write time.
  std::map<std::string, fs::file_time_type> Stamps() const {
    // Two equal maps mean that no file was added, removed or written in between.
    std::map<std::string, fs::file_time_type> stamps;
    for (const auto& e : fs::directory_iterator(setup.LeagueFolder)) {
      stamps[e.path().filename().string()] = fs::last_write_time(e.path());
    }
    return stamps;
  }
};

PlayerRecords Agent(const char* defense, uint8_t baseYear, int16_t marker) {
  PlayerRecords a;
  // Clearing comes first so that it cannot wipe the fields set below.
  ClearPlayerLines(a);
  a.Player.ShortName = "Agent";
  a.Player.Team = 255;
  a.Player.DefensePosition = defense;
  a.Player.OffensePosition = "";
  // The year counts from 1900: 150 is the 2000 season and 156 the 2006 season.
  a.RealStats.BaseYear = baseYear;
  a.Ratings.ConvertedMarker = marker;
  return a;
}

void WriteAgents(const fs::path& path, const std::vector<PlayerRecords>& agents) {
  RecordImage image(kRosterRecordLength);
  // Writing zeros to the last record first gives the image its full length, seven records for each
  // agent. Agents are then put in by number, starting from 1.
  image.PutSlot(7 * static_cast<int64_t>(agents.size()), std::vector<uint8_t>(kRosterRecordLength, 0));
  for (size_t n = 0; n < agents.size(); ++n) PutPlayerRecords(image, static_cast<int>(n + 1), agents[n]);
  image.Save(path);
}

TEST(LoadLeague, AgentCountFromTheFileLength) {
  struct Case {
    size_t length;
    int32_t agents;
  };
  // An agent takes 700 bytes but counts as soon as 70 of them are there. The expected values fit
  // (length + 630) / 700 in whole numbers: 769 gives 1399 / 700 = 1, and 770 gives 1400 / 700 = 2.
  for (auto c : {Case{0, 0}, Case{69, 0}, Case{70, 1}, Case{769, 1}, Case{770, 2}}) {
    LeagueFixture f;
    std::ofstream(f.File("AGENTS"), std::ios::binary) << std::string(c.length, '\0');
    f.Load();
    EXPECT_EQ(f.league->AgentCount, c.agents) << c.length;
  }
}

TEST(LoadLeague, MissingAgentsFileHoldsNoAgentsAndStaysMissing) {
  LeagueFixture f;
  // The old count must be replaced by 0 even though there is no file to count from.
  f.league->AgentCount = 4;
  f.Load();
  EXPECT_EQ(f.league->AgentCount, 0);
  EXPECT_FALSE(fs::exists(f.File("AGENTS")));
}

TEST(LoadLeague, CityNamesOnlyChangesNothingElse) {
  LeagueFixture f;
  // One city of 15 bytes and 2865 blanks make the full 2880, so the file needs no extension.
  std::ofstream(f.File("CITY"), std::ios::binary) << FixedText("Boston", 15) << std::string(2865, ' ');
  f.slots->SlotTeams[1].City = "Kept";
  f.Load({.CityNamesOnly = true});
  EXPECT_EQ(f.league->CityNames[1], "Boston");
  // The team slot keeps its city because this option ends the load before any team is read.
  EXPECT_EQ(f.slots->SlotTeams[1].City, "Kept");
  EXPECT_FALSE(fs::exists(f.File("AGENTS")));
}

TEST(LoadLeague, RostersOfAtMostFiveHundredBytesAreNeverConverted) {
  // The two lengths lie on either side of the limit: 500 bytes are left alone, 501 are converted.
  // The city name makes location 1 a team, whose roster is FB3.1.
  for (auto [length, converted] : {std::pair{size_t{500}, false}, {size_t{501}, true}}) {
    LeagueFixture f;
    std::ofstream(f.File("CITY"), std::ios::binary) << FixedText("Boston", 15) << std::string(2865, ' ');
    std::ofstream(f.File("FB3.1"), std::ios::binary) << std::string(length, '\0');
    f.Load();
    // Loading and saving a team writes its roster in full, 75 players of seven records.
    EXPECT_EQ(fs::file_size(f.File("FB3.1")), converted ? 52500u : length) << length;
  }
}

TEST(LoadLeague, ZeroedAgentsAreNotRewrittenOnEveryLoad) {
  LeagueFixture f;
  // Converted, but his ratings were zeroed by an earlier repair: he still looks unconverted.
  auto zeroed = Agent("CB", 150, kRatingsConvertedMarker);
  // A base value beside zero ratings sets up the state in which a repair could repeat itself on
  // each load.
  zeroed.Player.BaseRunDefense = 5;
  WriteAgents(f.File("AGENTS"), {zeroed});
  f.Load();
  // The stamps are taken after the first load, which may still write files. The second load is the
  // one that must change nothing.
  auto stamps = f.Stamps();
  f.Load();
  EXPECT_EQ(f.Stamps(), stamps);
  EXPECT_EQ(f.league->AgentCount, 1);
}

TEST(LoadLeague, ConvertedLeagueIsOnlyRead) {
  LeagueFixture f;
  f.Load();
  auto stamps = f.Stamps();
  // The first load creates the city file in the empty folder, so the comparison below has at least
  // one file to watch.
  EXPECT_TRUE(stamps.count("CITY"));
  f.Load();
  EXPECT_EQ(f.Stamps(), stamps);
}

TEST(LoadLeague, AgentRepair) {
  LeagueFixture f;
  // Three agents, three outcomes: the first is left alone for his season although his marker is
  // unset, the second has his ratings cleared but keeps his marker, and the third is converted and
  // marked.
  auto recent = Agent("", 156, 0);  // a 2006 season: never converted again
  recent.Ratings.RunBlock = 20;
  auto outOfRange = Agent("CB", 150, kRatingsConvertedMarker);
  outOfRange.Player.BaseRunDefense = 5;
  outOfRange.Ratings.RunDefense = 12;
  outOfRange.Ratings.PassDefense = 6;
  outOfRange.Ratings.TotalDefense = 12;
  auto unconverted = Agent("", 150, 0);
  WriteAgents(f.File("AGENTS"), {recent, outOfRange, unconverted});
  f.league->AgentsLoaded = true;
  f.Load();
  // Reads the agents back from disk, because the repair has to reach the file.
  auto image = RecordImage::Load(f.File("AGENTS"), kRosterRecordLength);
  auto r1 = GetPlayerRecords(image, RosterLayout::kCurrent, 1);
  auto r2 = GetPlayerRecords(image, RosterLayout::kCurrent, 2);
  auto r3 = GetPlayerRecords(image, RosterLayout::kCurrent, 3);
  EXPECT_EQ(r1.Ratings.ConvertedMarker, 0);
  EXPECT_EQ(r1.Ratings.RunBlock, 20);
  EXPECT_EQ(r2.Ratings.ConvertedMarker, kRatingsConvertedMarker);
  EXPECT_EQ(r2.Ratings.RunDefense, 0) << "out-of-range ratings are cleared";
  EXPECT_EQ(r2.Ratings.PassDefense, 0);
  EXPECT_EQ(r3.Ratings.ConvertedMarker, kRatingsConvertedMarker);
  // The flag was set before the load and must be cleared by it, as the agents on disk have
  // changed.
  EXPECT_FALSE(f.league->AgentsLoaded);
}

}  // namespace
}  // namespace huddle

namespace huddle {
namespace {

TEST(LoadRules, NothingHappensDuringAGame) {
  LeagueFixture f;
  f.slots->SlotTeams[1].City = "Kept";
  f.league->LeagueRules.RulesYear = 1950;
  // A game in progress must stop LoadRules before it reads or writes anything. The folder stays
  // empty, without even the city file that a league load creates.
  f.session->game.GameInProgress = "Y";
  LoadRules(*f.session);
  EXPECT_TRUE(fs::is_empty(f.setup.LeagueFolder));
  EXPECT_EQ(f.slots->SlotTeams[1].City, "Kept");
  EXPECT_EQ(f.league->LeagueRules.RulesYear, 1950);
}

TEST(LoadRules, FirstTeamDecidesChallengesAndOldAgentsAreConverted) {
  LeagueFixture f;
  TeamRecord team;
  team.City = "Boston";
  team.SeasonYear = 1980;  // older roster layout (no 2004 marker): its agents are three records each
  RecordFile(f.setup.LeagueFolder, kTeamsFileName, kTeamRecordLength).Write(1, team);
  // Two old agents of three records are 600 bytes. Converted to seven records each they take 1400.
  std::ofstream(f.File("AGENTS"), std::ios::binary) << std::string(600, '\0');
  LoadRules(*f.session);
  EXPECT_EQ(f.league->LeagueRules.ChallengesPerTeam, 0);
  EXPECT_EQ(fs::file_size(f.File("AGENTS")), 1400u);
  EXPECT_EQ(fs::file_size(f.File("FbRules")), 1041u);
  EXPECT_EQ(f.slots->OldAgentsFile, "N");
  // The first team was saved in the current layout, so its agents are not converted again.
  LoadRules(*f.session);
  EXPECT_EQ(fs::file_size(f.File("AGENTS")), 1400u);
}

}  // namespace
}  // namespace huddle
