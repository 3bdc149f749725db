// The season roll-over: status figures, the report, the chances of retirement and release, and the
// steps on a copy of the generated demo league.

#include "offseason/career_tools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "demo_league/demo_league.h"
#include "league/agents.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "model/roster_file.h"
#include "model/team_record.h"
#include "season/report_output.h"
#include "stats/encyclopedia.h"
#include "support/demo_league_copy.h"
#include "support/fixed_dice.h"
#include "support/folder_entries.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using test::FixedDice;

// Walks every outcome of a rule's draws: each draw takes one of `grid` equally likely values, so
// RollDice(n) is exact for every n dividing `grid`. The chance is counted in units of
// grid^kMaxDraws.
constexpr int kMaxDraws = 3;

// Replays the draws recorded in the shared path; a draw beyond its end adds a 0, the first outcome
// of a new branch. Chance moves the last digit on between runs, so the runs visit the tree of
// outcomes depth first.
class PathDice final : public Dice {
 public:
  // The path is held by reference because digits added during a run must reach Chance, which
  // advances them for the next run.
  PathDice(std::vector<int>& path, int grid) : Dice(Scripted{}), path_(path), grid_(grid) {}
  double ScriptedUniform() override {
    if (used_ == path_.size()) path_.push_back(0);
    // The half step puts the value in the middle of its cell, away from borders where rounding
    // could tip a roll. With grid 100 and a range of 4, digit 24 gives 0.245 x 4 = 0.98, still the
    // first face, and digit 25 gives 1.02, the second.
    return (path_[used_++] + 0.5) / grid_;
  }
  void ScriptedReseed(uint64_t) override {}
  size_t Used() const { return used_; }

 private:
  std::vector<int>& path_;
  int grid_;
  size_t used_ = 0;
};

// Returns hits and total as whole numbers, so the tests compare fractions exactly by
// cross-multiplying. The rule's result must depend on nothing but its draws, at most kMaxDraws of
// them; a longer run would keep weight 1 and count too heavily.
template <class Rule>
std::pair<uint64_t, uint64_t> Chance(Rule rule, int grid) {
  uint64_t whole = 1;
  for (int i = 0; i < kMaxDraws; ++i) whole *= static_cast<uint64_t>(grid);
  uint64_t hits = 0;
  std::vector<int> path;
  while (true) {
    PathDice dice(path, grid);
    const bool hit = rule(dice);
    path.resize(dice.Used());
    uint64_t weight = 1;
    // A run that ends early stands for the continuations it did not need: with grid 30, a single
    // draw weighs 30 x 30 = 900 of 27000. A rule that draws nothing weighs the full 27000.
    for (size_t i = dice.Used(); i < kMaxDraws; ++i) weight *= static_cast<uint64_t>(grid);
    if (hit) hits += weight;
    while (!path.empty() && ++path.back() == grid) path.pop_back();
    // The step above works like an odometer: a digit that reaches the grid is dropped and the one
    // before it moves on, so with grid 3 the path {0, 2} becomes {1}. An empty path means the
    // first draw has used up its values.
    if (path.empty()) break;
  }
  return {hits, whole};
}

PlayerRecord Player(int age, const std::string& offense) {
  PlayerRecord p;
  p.Age = static_cast<uint8_t>(age);
  p.OffensePosition = offense;
  return p;
}

// ---- Retirement and release chances --------------------------------------------------------

struct ChanceCase {
  int age;
  const char* offense;
  uint64_t num, den;
  int grid;  // a multiple of every range the rule draws from
};

// The denominators 45, 18, 900 and 300 do not fit a single draw on a grid of 60, so those cases
// need more than one draw. The last case pads QB with blanks and expects the same 1/45 as the bare
// code.
TEST(CareerChances, RetirementByAgeAndPosition) {
  const ChanceCase cases[] = {
      {0, "", 1, 25, 25},       {1, "QB", 1, 200, 200}, {26, "RB", 1, 200, 200}, {27, "RB", 1, 30, 30},
      {30, "WR", 2, 15, 30},    {33, "LB", 7, 30, 30},  {36, "K", 1, 3, 30},     {45, "QB-WR", 1, 3, 30},
      {30, "QB", 1, 45, 60},    {33, "T", 1, 18, 60},   {36, "G", 109, 900, 60}, {40, "C", 61, 300, 60},
      {30, "QB   ", 1, 45, 60},
  };
  for (const auto& c : cases) {
    const PlayerRecord p = Player(c.age, c.offense);
    // For the LB of 33 the total is 27000, so the hits must be 6300: 6300 x 30 = 7 x 27000.
    const auto [hits, whole] = Chance([&](Dice& d) { return Retires(p, d); }, c.grid);
    EXPECT_EQ(hits * c.den, c.num * whole) << "age " << c.age << " " << c.offense;
  }
}

// Between 24 and 28 the expected chance climbs by an eighth a year, from 1/2 to certainty; the
// cases at 20 and 35 check that it is flat on both sides.
TEST(CareerChances, ReleaseOfACandidateByAge) {
  // k = 20 makes 99 draws of 100 candidates; the candidate's own chance follows the age.
  const struct {
    int age;
    uint64_t num, den;
  } cases[] = {{20, 1, 2}, {24, 1, 2}, {25, 5, 8}, {26, 3, 4}, {27, 7, 8}, {28, 1, 1}, {35, 1, 1}};
  for (const auto& c : cases) {
    const PlayerRecord p = Player(c.age, "RB");
    // The total is 100^3 = 1000000. At age 25 the hits must be 618750, which is 99/100 x 5/8 of
    // it.
    const auto [hits, whole] = Chance([&](Dice& d) { return Released(p, 20, d); }, 100);
    EXPECT_EQ(hits * c.den * 100, c.num * 99 * whole) << "age " << c.age;
  }
}

// At 30 a candidate's release is certain, so the first roll alone decides. Share 1 lets 4 rolls of
// 100 through and share 20 in the test above lets 99 through; both fit 5 x k - 1.
TEST(CareerChances, ReleaseWithTheSmallestShareNeedsARollBelowFive) {
  const PlayerRecord old = Player(30, "RB");
  for (int roll = 1; roll <= 100; ++roll) {
    // New dice for each roll, so that scripted rolls left unread by one pass cannot feed the next.
    ScriptedDice dice;
    dice.PushRoll(roll, 100);
    dice.PushRoll(1, 4);
    dice.PushRoll(2, 2);
    EXPECT_EQ(Released(old, 1, dice), roll <= 4) << roll;
  }
}

// ---- The report ----------------------------------------------------------------------------

TEST(CareerReport, LinesSortByCharacterCodeInTwoColumns) {
  const std::string a = "AAA Able, Tom           Retired";
  const std::string b = "BBB Baker, Sam          Free Agent";
  const std::string c = "BBB baker, Sam          Retired";
  const std::string d = "CCC Cole, Jim           Retired";
  // Builds the expected row with the right entry starting 39 characters in. The left text must not
  // be longer than 39, or the unsigned subtraction would wrap round.
  auto row = [](const std::string& left, const std::string& right) {
    return left + std::string(39 - left.size(), ' ') + right;
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(CareerChangesReport({}), (Lines{"Career Changes:", ""}));
  EXPECT_EQ(CareerChangesReport({a}), (Lines{"Career Changes:", "", a}));
  // The sorted lines run down the left column first, which takes the odd one: a and b stand left,
  // c stands right of a.
  EXPECT_EQ(CareerChangesReport({c, a, b}), (Lines{"Career Changes:", "", row(a, c), b}));
  EXPECT_EQ(CareerChangesReport({d, c, b, a}), (Lines{"Career Changes:", "", row(a, c), row(b, d)}));
  // A byte above 127 sorts after every letter.
  const std::string accented = "AAA \xC9tienne, Luc        Retired";
  // The comparison has to be unsigned: 0xC9 counts as 201 here, while as a signed char it would be
  // -55 and come before the A of Able.
  EXPECT_EQ(CareerChangesReport({accented, a}), (Lines{"Career Changes:", "", row(a, accented)}));
}

TEST(CareerReport, LineHoldsTheAbbreviationAndTheStoredName) {
  TeamRecord team;
  team.Abbreviation = "NYG";
  PlayerRecord p;
  p.FullName = "Doe, John";
  // The name is padded to 20 characters, and the blank before the status comes from the argument.
  // The next check adds up as 3 + 1 + 20 + 11 = 35.
  EXPECT_EQ(CareerChangeLine(team, p, " Retired"), "NYG Doe, John            Retired");
  EXPECT_EQ(CareerChangeLine(team, p, " Free Agent").size(), 35u);
}

// ---- The driver ----------------------------------------------------------------------------

class CareerDriver : public testing::Test {
 protected:
  CareerDriver() {
    fs::create_directories(dir / "program");
    fs::create_directories(dir / "league");
    s.setup.ProgramFolder = dir / "program";
    s.setup.LeagueFolder = dir / "league";
  }
  // Reads the report back from disk, so the tests check what was really written.
  std::vector<std::string> Report() const { return LoadReportLines(ReportFilePath(s.setup)); }

  // Declared before the session, so it is destroyed after it.
  test::TempDir dir;
  Session s;
  NameTables names;
};

TEST_F(CareerDriver, NoStepAsksOnceAndReportsOnlyTheHeading) {
  s.quietMessages.answers = {true};
  // Empty choices select no step and 0 unplayed games suppress the second question, so one queued
  // answer is enough. The report is still written.
  const CareerRun run = BeginCareerTools(s, {}, 0, names, s.setup.ProgramFolder);
  EXPECT_TRUE(run.Ran);
  ASSERT_EQ(s.quietMessages.shown.size(), 1u);
  EXPECT_EQ(s.quietMessages.shown[0].text, "Execute Career Tools?");
  EXPECT_EQ(s.quietMessages.shown[0].title, "Execute Career Tools?");
  EXPECT_EQ(s.quietMessages.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(Report(), (std::vector<std::string>{"Career Changes:", ""}));
  EXPECT_EQ(s.reports.ReportKind, "CAREER");
}

TEST_F(CareerDriver, UnplayedGamesAskTheSecondQuestion) {
  s.quietMessages.answers = {true, true};
  // The 3 comes from the caller; the league folder is empty, so it cannot have been counted from
  // files.
  EXPECT_TRUE(BeginCareerTools(s, {}, 3, names, s.setup.ProgramFolder).Ran);
  ASSERT_EQ(s.quietMessages.shown.size(), 2u);
  EXPECT_EQ(s.quietMessages.shown[1].text, "You still have 3 unplayed games....Continue with league tools?");
}

TEST_F(CareerDriver, AnswerNoRunsNothing) {
  // One pass refuses the first question, the other accepts it and refuses the second, which
  // appears because 5 games are unplayed.
  for (const auto& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
    s.quietMessages.answers = answers;
    CareerChoices all;
    all.FreeAgentShare = 20;
    all.RookieBatches = 1;
    EXPECT_FALSE(BeginCareerTools(s, all, 5, names, s.setup.ProgramFolder).Ran);
    EXPECT_FALSE(fs::exists(ReportFilePath(s.setup)));
    // The choices above ask for real work, so an empty folder shows that the refusal came before
    // any step wrote to it.
    EXPECT_TRUE(fs::is_empty(s.setup.LeagueFolder));
  }
}

TEST_F(CareerDriver, StatusFiguresRoundTheFileLengths) {
  // 2.5 has to become 3 in the caption; rounding halves to the even number would give 2.
  std::ofstream(s.setup.LeagueFolder / "SCORES", std::ios::binary) << std::string(200, 'x');  // 2.5 games
  // Two agents, the first taken; a trailing 350 bytes count as a third, available one.
  RecordImage agents(kAgentRecordLength);
  PlayerRecord taken, free;
  free.Team = kFreeAgentTeam;
  agents.Put(1, taken);
  agents.Put(8, free);
  agents.Put(15, free);
  // Seventeen full records of 100 bytes and these 50 make 1750 bytes, or 2.5 agents of 700, which
  // must count as 3.
  agents.PutSlot(18, std::vector<uint8_t>(50, 0));
  agents.Save(s.setup.LeagueFolder / "AGENTS");
  s.league.CityNames[3] = "Here";
  s.league.CityNames[9] = "There  ";
  // A name of blanks alone does not count as a club, while trailing blanks on a real name do no
  // harm: hence 2 teams.
  s.league.CityNames[10] = "   ";
  const CareerStatus status = CareerStatusOf(s);
  EXPECT_EQ(TeamsCaption(status), "2 Teams");
  EXPECT_EQ(GamesCaption(status), "3 Games Played");
  EXPECT_EQ(FreeAgentsCaption(status), "2 Free Agents");
  EXPECT_EQ(UnplayedGamesCaption(status), "0 Unplayed Games");
}

// ---- The steps on the demo league -------------------------------------------------------------

class CareerSteps : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    made_ = new test::TempDir();
    fs::copy(test::GeneratedDemoLeague(), made_->Path(), fs::copy_options::recursive);
  }
  static void TearDownTestSuite() {
    delete made_;
    made_ = nullptr;
  }

  // Each test works on its own copy; 28 of the 32 clubs stay in the league.
  CareerSteps() {
    fs::copy(made_->Path(), dir.Path(), fs::copy_options::recursive);
    s.setup.ProgramFolder = dir / "program";
    s.setup.LeagueFolder = dir / "league";
    // The era table has to be loaded first, since the vocabulary is built from the same tables.
    LoadEraTable(s.tables, s.setup.ProgramFolder);
    BuildVocabulary(s.tables);
    LoadCityNames(s.setup.LeagueFolder, s.league);
    LoadRulesFiles(s.setup.LeagueFolder, demo::kDemoSeason, s.league);
    for (int t = 1; t <= kTeamLocations; ++t)
      if (!s.league.CityNames[static_cast<size_t>(t)].empty()) teams.push_back(t);
    // A club leaves the league by losing its city name. The names are saved as well, so that code
    // reading them from disk sees the same 28 clubs as the session.
    for (size_t k = 28; k < teams.size(); ++k) {
      s.league.CityNames[static_cast<size_t>(teams[k])].clear();
      SaveCityNames(s.setup.LeagueFolder, s.league);
    }
    teams.resize(28);
  }

  Roster Read(int team) const { return ReadRosterFile(s.setup.LeagueFolder, team, RosterLayout::kCurrent); }
  uint64_t RosterBytes(int team) const {
    return fs::file_size(ResolveFile(s.setup.LeagueFolder, RosterFileName(team)));
  }
  // Makes every draw return the same value: 0.0 gives the lowest roll, and 0.999 the highest for
  // the small ranges used here.
  void UseDice(double u) { s.dice = std::make_unique<FixedDice>(u); }

  static test::TempDir* made_;
  test::TempDir dir;
  Session s;
  std::vector<int> teams;
};

test::TempDir* CareerSteps::made_ = nullptr;

TEST_F(CareerSteps, ArchiveAddsSeventyFivePlacesPerClubTaggedWithTheSeasonYear) {
  const Roster before = Read(teams[0]);
  const fs::path archive = dir / "archive";
  fs::create_directories(archive);
  CareerEnc(s, archive);
  // 28 clubs x 75 places = 2100 entries, empty places included. At seven records an entry that is
  // the 14700 records of 100 bytes checked next.
  EXPECT_EQ(EncyclopediaEntryCount(archive), 2100);
  EXPECT_EQ(fs::file_size(EncyclopediaPath(archive)), 14700u * 100u);
  // Every entry of an occupied place carries a season the archive's reader accepts.
  for (int e = 1; e <= 2100; ++e) {
    const PlayerRecords entry = ReadEncyclopediaEntry(archive, e);
    if (IsEmptyPlayerSlot(entry.Player)) continue;
    EXPECT_GE(entry.RealStats.BaseYear, kFirstEncyclopediaSeasonByte) << e;
    EXPECT_LE(entry.RealStats.BaseYear, kLastEncyclopediaSeasonByte) << e;
  }
  // The first club's places in order: salary = season year, the lines as stored.
  LoadTeam(s, TeamTransfer{teams[0], 1, true});
  const int year = s.slots.SlotTeams[1].SeasonYear;
  EXPECT_EQ(year, demo::kDemoSeason);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecords e = ReadEncyclopediaEntry(archive, p);
    // The archive's copy carries the season year in the salary field. The comparison at the end of
    // the test shows that the roster on disk keeps its real salaries.
    EXPECT_EQ(e.Player.Salary, year) << p;
    EXPECT_EQ(e.Player.FullName, before.Players[static_cast<size_t>(p)].Player.FullName) << p;
    EXPECT_EQ(PackRecord(e.SeasonStats), PackRecord(before.Players[static_cast<size_t>(p)].SeasonStats)) << p;
  }
  const Roster after = Read(teams[0]);
  for (int p = 1; p <= kRosterPlayers; ++p)
    EXPECT_EQ(after.Players[static_cast<size_t>(p)].Player.Salary,
              before.Players[static_cast<size_t>(p)].Player.Salary);
}

// A season later the players' real-life lines are still those of the season they came from; the
// archive dates each line by the league season it was played in, in the archive's copy only.
TEST_F(CareerSteps, ArchiveDatesEachLineByTheClubsSeason) {
  const RecordFile teamsFile(s.setup.LeagueFolder, kTeamsFileName, kTeamRecordLength);
  TeamRecord club = teamsFile.Read<TeamRecord>(teams[0]);
  const int next = demo::kDemoSeason + 1;
  // Moves one club a year ahead and leaves the others, so a date taken from the league as a whole
  // would fail for one club or the other.
  club.SeasonYear = static_cast<int16_t>(next);
  teamsFile.Write(teams[0], club);
  const Roster before = Read(teams[0]);
  const fs::path archive = dir / "archive";
  fs::create_directories(archive);
  CareerEnc(s, archive);

  int dated = 0;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecords e = ReadEncyclopediaEntry(archive, p);
    if (IsEmptyPlayerSlot(e.Player)) continue;
    // Checks the starting point: the stored year, a byte counted from 1850, must differ from the
    // new season, or the next check would prove nothing.
    EXPECT_NE(before.Players[static_cast<size_t>(p)].RealStats.BaseYear + 1850, next) << p;
    EXPECT_EQ(e.RealStats.BaseYear + 1850, next) << p;
    ++dated;
  }
  // Guards against a pass in which nearly all places were skipped as empty.
  EXPECT_GT(dated, 40);
  // The next club keeps its own season; the rosters keep their lines.
  for (int e = kRosterPlayers + 1; e <= 2 * kRosterPlayers; ++e) {
    const PlayerRecords other = ReadEncyclopediaEntry(archive, e);
    if (!IsEmptyPlayerSlot(other.Player)) {
      EXPECT_EQ(other.RealStats.BaseYear + 1850, demo::kDemoSeason) << e;
    }
  }
  const Roster after = Read(teams[0]);
  for (int p = 1; p <= kRosterPlayers; ++p)
    EXPECT_EQ(PackRecord(after.Players[static_cast<size_t>(p)].RealStats),
              PackRecord(before.Players[static_cast<size_t>(p)].RealStats))
        << p;
}

TEST_F(CareerSteps, RetirementKeepsOnlyTheClubsOwnPlayersPacked) {
  const int team = teams[1];
  Roster roster = Read(team);
  roster.Players[5].Player.Team = 0;
  roster.Players[6].Player.Team = kFreeAgentTeam;
  // An unnamed place that another club's byte marks: empty, as the loader sees it.
  roster.Players[7].Player.Team = static_cast<uint8_t>(teams[2]);
  roster.Players[7].Player.ShortName.clear();
  WriteRosterFile(s.setup.LeagueFolder, team, roster);
  // Collected after the edits above, so places 5 to 7 are left out and the rest keep their order,
  // which packing must preserve.
  std::vector<std::string> kept;
  for (int p = 1; p <= kRosterPlayers; ++p)
    if (roster.Players[static_cast<size_t>(p)].Player.Team == team)
      kept.push_back(roster.Players[static_cast<size_t>(p)].Player.FullName);

  UseDice(0.999);  // nobody retires
  std::vector<std::string> changes;
  RetirePlayers(s, changes);
  EXPECT_TRUE(changes.empty());
  // The file ends 5 bytes short of full places of 700: 70 players kept would make 48995 bytes.
  EXPECT_EQ(RosterBytes(team), kept.size() * 700 - 5);
  const Roster after = Read(team);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(after.Players[i + 1].Player.FullName, kept[i]);
  EXPECT_EQ(after.Players[kept.size() + 1].Player.Team, 0);
}

TEST_F(CareerSteps, ReleasingEveryoneEmptiesTheRostersIntoANewPool) {
  // An old pool, available agents included, goes first.
  RecordImage old(kAgentRecordLength);
  PlayerRecord agent;
  agent.Team = kFreeAgentTeam;
  agent.FullName = "Old, Agent";
  old.Put(1, agent);
  old.Save(s.setup.LeagueFolder / "AGENTS");

  int players = 0;
  std::set<std::string> expected;
  for (int team : teams) {
    const Roster r = Read(team);
    for (int p = 1; p <= kRosterPlayers; ++p)
      if (r.Players[static_cast<size_t>(p)].Player.Team == team) ++players;
  }
  UseDice(0.0);  // every draw 1: every player a candidate, every candidate released
  std::vector<std::string> changes;
  FreeAgents(s, changes, 1);
  EXPECT_EQ(static_cast<int>(changes.size()), players);
  // The files must remain with length 0; file_size throws for a file that is missing.
  for (int team : teams) EXPECT_EQ(RosterBytes(team), 0u) << team;
  const RecordImage pool = RecordImage::Load(ResolveFile(s.setup.LeagueFolder, "AGENTS"), kAgentRecordLength);
  ASSERT_EQ(AgentCountOf(pool.Bytes().size()), players);
  for (int n = 1; n <= players; ++n) {
    // An agent takes seven records: the player record is the first (1, 8, 15 and so on) and the
    // ratings are the sixth (6, 13, 20).
    const PlayerRecord p = pool.Get<PlayerRecord>(7 * n - 6);
    EXPECT_EQ(p.Team, kFreeAgentTeam);
    EXPECT_NE(RTrim(p.FullName), "Old, Agent");
    EXPECT_EQ(p.KickReturnerNumber + p.PuntReturnerFlag + p.PunterFlag + p.PlaceKickerFlag, 0);
    const auto ratings = pool.Get<PlayerRatings>(7 * n - 1);
    for (size_t f = 1; f < ratings.OffenseSlots.size(); ++f) EXPECT_EQ(ratings.OffenseSlots[f], 0);
    for (size_t f = 1; f < ratings.DefenseSlots.size(); ++f) EXPECT_EQ(ratings.DefenseSlots[f], 0);
  }
  // The pool on disk has been replaced, so the session must not claim to hold it in memory.
  EXPECT_FALSE(s.league.AgentsLoaded);
}

TEST_F(CareerSteps, FullRollOverAgesAndRebuildsThePoolFromReleasesAndRookies) {
  const fs::path archive = dir / "archive";
  fs::create_directories(archive);
  // A fixed seed makes the run repeatable; the checks below use counts from the run itself, not
  // figures tied to this seed.
  s.dice = std::make_unique<RandomDice>(71);
  s.quietMessages.answers = {true, true};
  CareerChoices all;
  all.Encyclopedia = true;
  all.Reset = true;
  all.Age = true;
  all.Retire = true;
  all.FreeAgentShare = 2;
  all.RookieBatches = 2;
  const CareerStatus before = CareerStatusOf(s);
  EXPECT_EQ(before.Teams, 28);
  const CareerRun run = BeginCareerTools(s, all, before.UnplayedGames, LoadNames(), archive);
  ASSERT_TRUE(run.Ran);
  EXPECT_EQ(EncyclopediaEntryCount(archive), 2100);
  int released = 0;
  for (const auto& line : run.Changes) {
    const bool retired = line.ends_with(" Retired");
    EXPECT_TRUE(retired || line.ends_with(" Free Agent")) << line;
    if (!retired) ++released;
  }
  EXPECT_GT(released, 0);
  const CareerStatus after = CareerStatusOf(s);
  // Two rookie batches add 100 agents, 50 each, to the players released in this run.
  EXPECT_EQ(after.FreeAgents, released + 100);
  for (int team : teams) {
    LoadTeam(s, TeamTransfer{team, 1});
    EXPECT_EQ(s.slots.SlotTeams[1].SeasonYear, demo::kDemoSeason + 1);
  }
  // Compares the whole top level, so a working folder left behind by the roll-over would fail
  // here.
  EXPECT_EQ(test::EntryNames(dir.Path()), (std::set<std::string>{"archive", "league", "program"}));
  const auto report = LoadReportLines(ReportFilePath(s.setup));
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[0], "Career Changes:");
  // Heading, blank line, then two changes a row: 7 changes give 2 + 4 = 6 lines.
  EXPECT_EQ(report.size(), 2 + (run.Changes.size() + 1) / 2);
}

}  // namespace
}  // namespace huddle
