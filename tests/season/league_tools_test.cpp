// The league-wide tasks on a copy of the generated demo league.

#include "season/league_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "demo_league/demo_league.h"
#include "engine/score_records.h"
#include "league/agents.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/player_value.h"
#include "league/rules_file.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "model/roster_file.h"
#include "season/schedule_editor.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Plants known values in league files, runs one task on the session `s`, then reads the files back
// and compares them. The fixture narrows that session to three teams, and its helpers move a
// single team through slot 1 between disk and memory, so results are judged by what the task
// saved. Tests that need files or tables edit them first, because the tasks work from the league
// folder as well as from the session. The pay formulas, the era factors and the photo names need
// no folder; plain tests check them against sums worked out by hand.
class LeagueTools : public test::DemoLeagueCopy {
 protected:
  // Each test works on its own copy; the session keeps the first `teams` teams of the league.
  LeagueTools() {
    // The names must be cleared before `teams` is cut to three, since the loop needs the later
    // team numbers. Only the session's list changes here; the city file in the folder still names
    // every team.
    for (size_t k = 3; k < teams.size(); ++k) s.league.CityNames[static_cast<size_t>(teams[k])].clear();
    teams.resize(3);
  }

  fs::path League() const { return s.setup.LeagueFolder; }

  // Loads team `team` raw into slot 1, lets `change` edit it and saves it.
  template <class F>
  void EditTeam(int team, F change) {
    // One transfer serves both the load and the save, so the edited slot goes back to the team it
    // came from, in the same raw form.
    const TeamTransfer t{team, 1, true};
    LoadTeam(s, t);
    change(s.slots);
    SaveTeam(s, t);
  }
  template <class F>
  void ReadTeam(int team, F look) {
    // Each call loads slot 1 again and saves nothing. Edits made in `look` are lost at the next
    // load, and a reference into the slots is good only until then.
    LoadTeam(s, TeamTransfer{team, 1, true});
    look(s.slots);
  }

  void WriteFile(const std::string& name, size_t bytes) const {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and is
    // complete before a task looks at it. An existing file of that name is overwritten.
    std::ofstream(League() / name, std::ios::binary) << std::string(bytes, 'x');
  }
};

// ---- Statistics ----------------------------------------------------------------------------

TEST_F(LeagueTools, ResetStatsClearsTheLeagueSeasonAndKeepsTheRealOne) {
  const int team = teams[1];
  int16_t realYards = 0;
  EditTeam(team, [&](TeamSlots& slots) {
    slots.SlotStats[kSeasonStats][1][3].RushYards = 77;
    slots.SlotPassAnalysis[1][3] = PassAnalysisLine{};
    slots.SlotRunRecAnalysis[1][4] = RunRecAnalysisLine{};
    // The real yards come from the generated league, so the value is remembered here instead of
    // being a fixed number.
    realYards = slots.SlotStats[kRealStats][1][3].RushYards;
    slots.SlotTeams[1].Won = 3;
    slots.SlotTeams[1].OppPuntYards = 40;
    slots.SlotTeams[1].RatingPoints = 900;
    slots.SlotTeamMisc[1].PointsByPeriod[kSeasonElement][2] = 14;
    slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] = 1800.5;
    slots.SlotTeamMisc[1].ConferenceWins = 2;
    slots.SlotTeamMisc[1].FightSong = "Fight";
  });
  // A played week: two games in "SCORES", the first with its box file; one game played.
  WriteFile("SCORES", 160);
  WriteFile("BOX1.BOX", 500);
  WriteFile("box2.box", 8);  // too short to be a game's box: kept
  for (const char* name : {"PLAYOFFS", "leaders", "TICKER", "BIGGAME", "FbScoutOffense"}) WriteFile(name, 20);
  LoadSchedule(League(), s.league.CityNames, s.league);
  // Games are numbered from 1, and the lines below write to games 1 and 2, so the test stops here
  // if there are fewer than two.
  ASSERT_GT(s.league.ScheduleCount, 1);
  s.league.Schedule[1].SkedStatus = "P";
  s.league.Schedule[1].SkedScore = "21-14";
  s.league.Schedule[1].SkedPassingLeader = "Someone 300 yds";
  // A second status that differs from "U", so the reset has to turn back more than played games.
  s.league.Schedule[2].SkedStatus = "N";
  SaveSchedule(League(), s.league.CityNames, s.league);
  // Taken after the edits above, so the bytes hold the three wins and the other planted values.
  // The comparison after the reset then shows both what was cleared and what was left alone.
  const std::vector<uint8_t> teamBefore =
      RecordFile(League(), kTeamsFileName, kTeamRecordLength).ReadSlot(team);

  std::vector<std::pair<int, int>> reports;
  // Every progress report is kept. The last must have done equal to total, and there must be as
  // many reports as the total, so a skipped or doubled step would show.
  ResetStats(s, [&](int done, int total) { reports.emplace_back(done, total); });

  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().first, reports.back().second);
  EXPECT_EQ(reports.size(), static_cast<size_t>(reports.back().second));
  ReadTeam(team, [&](TeamSlots& slots) {
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      // Comparing the packed records covers each stored field at once, without a line for every
      // statistic.
      EXPECT_EQ(PackRecord(slots.SlotStats[kSeasonStats][1][p]), PackRecord(StatLine{})) << p;
      EXPECT_EQ(PackRecord(slots.SlotPassAnalysis[1][p]), PackRecord(PassAnalysisLine{})) << p;
      EXPECT_EQ(PackRecord(slots.SlotRunRecAnalysis[1][p]), PackRecord(RunRecAnalysisLine{})) << p;
    }
    EXPECT_EQ(slots.SlotStats[kRealStats][1][3].RushYards, realYards);
    EXPECT_EQ(slots.SlotTeamMisc[1].PointsByPeriod[kSeasonElement][2], 0);
    EXPECT_EQ(slots.SlotTeamMisc[1].PossessionSeconds[kGameElement], 0.0);
    EXPECT_EQ(slots.SlotTeamMisc[1].ConferenceWins, 0);
    EXPECT_EQ(RTrim(slots.SlotTeamMisc[1].FightSong), "Fight");
  });
  const std::vector<uint8_t> teamAfter =
      RecordFile(League(), kTeamsFileName, kTeamRecordLength).ReadSlot(team);
  for (size_t b = 0; b < kTeamRecordLength; ++b) {
    // Offsets count from 0 within the team record: 60 to 222 is 163 bytes, and 314 and 315 make it
    // 165. Any other byte must be the same as before, which guards neighbouring fields against a
    // clear that runs too far.
    const bool cleared = (b >= 60 && b <= 222) || b == 314 || b == 315;
    if (cleared) {
      EXPECT_EQ(teamAfter[b], 0) << "byte " << b;
    } else {
      EXPECT_EQ(teamAfter[b], teamBefore[b]) << "byte " << b;
    }
  }
  for (const char* gone :
       {"PLAYOFFS", "SCORES", "BOX1.BOX", "leaders", "TICKER", "BIGGAME", "FbScoutOffense", "FbScoutDefense"})
    EXPECT_FALSE(fs::exists(League() / gone)) << gone;
  EXPECT_TRUE(fs::exists(League() / "box2.box"));
  EXPECT_FALSE(fs::exists(League() / "BOX3.BOX"));
  EXPECT_FALSE(fs::exists(League() / "STAT2000"));  // a missing file is not left behind empty

  // Loading again replaces the schedule in memory, so the loop below checks what the reset wrote
  // to the file.
  LoadSchedule(League(), s.league.CityNames, s.league);
  for (int32_t g = 1; g <= s.league.ScheduleCount; ++g) {
    const ScheduledGame& game = s.league.Schedule[static_cast<size_t>(g)];
    EXPECT_EQ(game.SkedStatus, "U") << g;
    EXPECT_EQ(RTrim(game.SkedScore), "") << g;
    EXPECT_EQ(RTrim(game.SkedPassingLeader), "") << g;
  }
}

TEST_F(LeagueTools, ResetRecordsEmptiesEveryRecord) {
  LoadRecords(s.setup, s.league);
  // Two entries far apart, 1 and 200, show that the reset does not stop after the first few
  // records.
  s.league.LeagueRecords[1] = {45, "Holder", "ABC", "Sep 9, 2007"};
  s.league.LeagueRecords[200] = {12, "Other", "XYZ", "Jan 1, 2008"};
  SaveRecords(s.setup, s.league);
  RESETRECORDS(s);
  // The session is refilled from disk, so the blanks below prove that the reset reached the file
  // and not just the table in memory.
  LoadRecords(s.setup, s.league);
  for (size_t k : {size_t{1}, size_t{200}}) {
    EXPECT_EQ(s.league.LeagueRecords[k].RecordMark, 0);
    EXPECT_EQ(RTrim(s.league.LeagueRecords[k].RecordHolder), "");
    EXPECT_EQ(RTrim(s.league.LeagueRecords[k].RecordTeam), "");
    EXPECT_EQ(RTrim(s.league.LeagueRecords[k].RecordDate), "");
  }
}

TEST_F(LeagueTools, WeeksOffHealsAndFillsTheRatingsOf1955Defenders) {
  struct Case {
    uint8_t injury;
    uint8_t code;
    const char* defense;
    uint8_t passRush;
    uint8_t passDefense;
    // after three weeks off
    uint8_t injuryAfter;
    uint8_t codeAfter;
    uint8_t passRushAfter1955;
    uint8_t passDefenseAfter1955;
  };
  // With three weeks off, 5 becomes 2 and keeps its code, while 2 and 3 both end at 0 and lose
  // theirs; the count never drops below zero. In 1955 the DE's empty pass rush becomes 1, the
  // OLB's empty pass defense 1 and the CB's pass defense 2 becomes 3. The DT's 2 and the S's 4 are
  // high enough to stay, and a player without a defensive position gets nothing.
  const Case cases[] = {
      {5, 7, "DE", 0, 0, 2, 7, 1, 0}, {2, 7, "DT", 2, 0, 0, 0, 2, 0}, {3, 4, "OLB", 0, 0, 0, 0, 0, 1},
      {0, 0, "CB", 0, 2, 0, 0, 0, 3}, {1, 2, "S", 1, 4, 0, 0, 1, 4},  {9, 3, "", 0, 0, 6, 3, 0, 0},
  };
  for (int year : {1955, 1956}) {
    // Each year gets its own team, so a single run of the task meets both. The 1956 team is the
    // control: its injuries heal in the same way, but its ratings must not move.
    const int team = year == 1955 ? teams[0] : teams[2];
    EditTeam(team, [&](TeamSlots& slots) {
      slots.SlotTeams[1].SeasonYear = static_cast<int16_t>(year);
      for (size_t k = 0; k < std::size(cases); ++k) {
        // Players are numbered from 1, so case 0 goes to player 1; the check below uses the same
        // shift.
        PlayerRecord& p = slots.SlotPlayers[1][k + 1];
        p.Injury = cases[k].injury;
        p.InjuryKind = cases[k].code;
        p.DefensePosition = cases[k].defense;
        p.BasePassRush = cases[k].passRush;
        p.BasePassDefense = cases[k].passDefense;
      }
    });
  }
  WEEKSOFF(s, 3);
  for (int year : {1955, 1956}) {
    ReadTeam(year == 1955 ? teams[0] : teams[2], [&](TeamSlots& slots) {
      for (size_t k = 0; k < std::size(cases); ++k) {
        const PlayerRecord& p = slots.SlotPlayers[1][k + 1];
        const Case& c = cases[k];
        SCOPED_TRACE(std::to_string(year) + " case " + std::to_string(k));
        EXPECT_EQ(p.Injury, c.injuryAfter);
        EXPECT_EQ(p.InjuryKind, c.codeAfter);
        EXPECT_EQ(p.BasePassRush, year == 1955 ? c.passRushAfter1955 : c.passRush);
        EXPECT_EQ(p.BasePassDefense, year == 1955 ? c.passDefenseAfter1955 : c.passDefense);
      }
    });
  }
}

TEST_F(LeagueTools, CheckpointsAndFilmsGoWhateverTheirCase) {
  // "g.HAL2" goes too, so an extension that merely begins with HAL is enough. "HALTDATA" has the
  // letters but no dot, and it stays.
  for (const char* name :
       {"game1.HAL", "game2.hal", "g.HAL2", "week1.flm", "WEEK2.FLM", "notes.txt", "HALTDATA"})
    WriteFile(name, 3);
  DeleteCheckpointsAndFilms(s.setup);
  for (const char* gone : {"game1.HAL", "game2.hal", "g.HAL2", "week1.flm", "WEEK2.FLM"})
    EXPECT_FALSE(fs::exists(League() / gone)) << gone;
  EXPECT_TRUE(fs::exists(League() / "notes.txt"));
  EXPECT_TRUE(fs::exists(League() / "HALTDATA"));
}

// ---- Salaries ------------------------------------------------------------------------------

PlayerRecord Player(const char* offense, const char* defense = "", const char* special = "") {
  // Everything but the three positions keeps its default, so a test sets just the ratings its
  // formula needs.
  PlayerRecord p;
  p.OffensePosition = offense;
  p.DefensePosition = defense;
  p.SpecialPosition = special;
  return p;
}

TEST(AgentPay, QuarterbacksStartFromTheirRatingTimesTheAttemptsTier) {
  struct Case {
    int16_t attempts;
    double tier;
  };
  // The tiers change just above the round hundreds: 200 attempts still use attempts / 7, about
  // 28.6, while 201 jumps to 50. The 62 tier holds from 401 to 500 inclusive, and 501 moves to 67.
  for (const Case c :
       {Case{200, 200 / 7.0}, {201, 50}, {300, 50}, {301, 57}, {401, 62}, {450, 62}, {500, 62}, {501, 67}}) {
    StatLine l;
    l.PassAttempts = c.attempts;
    l.Completions = static_cast<int16_t>(c.attempts * 6 / 10);
    l.PassYards = static_cast<int16_t>(c.attempts * 7);
    // Twenty touchdowns add no term of their own to the expected pay. The bonus 50 x touchdowns -
    // 1250 would be -250 here, and it is not charged.
    l.PassTouchdowns = 20;
    l.PassInterceptions = 10;
    EXPECT_NEAR(AgentBasePay(Player("QB"), l), ComputePasserRating(l) * c.tier + c.attempts / 3.0, 1e-9)
        << c.attempts;
  }
  StatLine many;
  many.PassAttempts = 450;
  many.PassTouchdowns = 30;
  // Thirty touchdowns do earn the bonus: 50 x 30 - 1250 = 250. The last 150 is the attempts share,
  // 450 / 3.
  EXPECT_NEAR(AgentBasePay(Player("QB"), many), ComputePasserRating(many) * 62 + 50 * 30 - 1250 + 150, 1e-9);
}

TEST(AgentPay, BacksReceiversLinemenDefendersAndKickers) {
  StatLine back;  // 130 attempts at 4.0 a try (yards / (attempts + 1))
  back.RushAttempts = 130;
  back.RushYards = 524;
  PlayerRecord rb = Player("RB");
  rb.BaseRunBlock = 2;
  // 524 / 131 is 4.0 yards a try, counted in tenths as 40, so the average adds 55 x 10 = 550. With
  // 1048 for yards and 125 for blocking the pay is 1723.
  EXPECT_NEAR(AgentBasePay(rb, back), 2 * 524 + 55 * (40 - 30) + 125 * 2 - 125, 1e-9);

  StatLine receiver;
  receiver.Receptions = 70;
  receiver.ReceivingYards = 900;
  receiver.ReceivingTouchdowns = 13;
  // Touchdowns add 585 - 540 = 45 and catches 840 - 720 = 120. The final -125 is the back's
  // blocking term with a rating of 0, which leaves 1840.
  EXPECT_NEAR(AgentBasePay(Player("WR"), receiver), 1800 + 45 * 13 - 540 + 12 * 70 - 720 - 125, 1e-9);

  PlayerRecord lineman = Player("OL");
  lineman.BaseRunBlock = 6;
  lineman.BasePassBlock = 7;  // 6.5 rounds to 6
  // The two parts are 1065 and 375, together 1440. Rounding 6.5 up to 7 would add 375 to the
  // second part.
  EXPECT_NEAR(AgentBasePay(lineman, StatLine{}), 355 * 6 - 1065 + 375 * 6 - 1875, 1e-9);

  PlayerRecord corner = Player("", "CB");
  corner.BaseRunDefense = 1;
  corner.BasePassDefense = 4;
  corner.BasePassRush = 1;
  StatLine picks;
  picks.Sacks = 2;
  picks.Interceptions = 5;
  picks.InterceptionLong = 60;
  picks.Fumbles = 1;
  picks.FumblesRecovered = 2;
  // The three ratings add up to 6, which gives 1005 + 365. The season's plays add 30 + 125 + 60 -
  // 50 + 150 = 315, for 1685 in all.
  EXPECT_NEAR(AgentBasePay(corner, picks), 335 * 6 - 1005 + 365 * 6 - 1825 + 30 + 125 + 60 - 50 + 150, 1e-9);

  StatLine kicks;
  kicks.FieldGoalsMade = 26;
  kicks.FieldGoalAttempts = 29;
  kicks.ExtraPointsMade = 40;
  kicks.ExtraPointAttempts = 40;
  kicks.FieldGoalLong = 54;
  kicks.Punts = 50;
  kicks.PuntYards = 2295;  // 45 a punt over 51
  kicks.KickReturnYards = 300;
  // One is added to the tries, as for the back's average, so 26 of 29 counts as 26 / 30 and a
  // kicker without tries cannot divide by zero. The punts average 45, five over 40, and add 80 x 5
  // = 400.
  EXPECT_NEAR(AgentBasePay(Player("", "", "K"), kicks),
              100 + 400 * 26 / 30.0 + 15 * 26 - 375 + 100 + 50 + 80 * (2295 / 51.0 - 40), 1e-9);
}

TEST(AgentPay, EraFactorsAndTheSalaryFloors) {
  // The factor does not rise steadily: it falls from 0.41 in 1990 to 0.3 in 1991. The points from
  // 1991 on lie 0.1 a year apart, passing 1.0 in 1998, so a 1998 salary shows the amount before
  // any era scaling.
  for (auto [year, factor] : std::map<int, double>{{1950, 0.005},
                                                   {1951, 0.01},
                                                   {1960, 0.015},
                                                   {1965, 0.02},
                                                   {1970, 0.03},
                                                   {1975, 0.05},
                                                   {1980, 0.11},
                                                   {1985, 0.21},
                                                   {1990, 0.41},
                                                   {1991, 0.3},
                                                   {1998, 1.0},
                                                   {2006, 1.8}})
    EXPECT_NEAR(SalaryEraFactor(year), factor, 1e-9) << year;

  PlayerRecord lineman = Player("OL");
  lineman.BaseRunBlock = 6;
  lineman.BasePassBlock = 6;
  lineman.Durability = 12;  // pays twice the base: (12 + 5) / 8.5
  // 2 x 1440 = 2880 at 1998, 2880 x 1.8 at 2006.
  EXPECT_EQ(AgentSalary(lineman, StatLine{}, 1998), 2880);
  EXPECT_EQ(AgentSalary(lineman, StatLine{}, 2006), 5184);
  // Nothing at all is worth 150 before the era, and at least 1 after it.
  EXPECT_EQ(AgentSalary(Player(""), StatLine{}, 1998), 150);
  // 150 x 0.005 is 0.75, less than one unit of pay, and the result is still 1.
  EXPECT_EQ(AgentSalary(Player(""), StatLine{}, 1950), 1);
}

TEST_F(LeagueTools, ResetSalaryPaysOnlyTheAgentsWithoutASalary) {
  RecordImage pool(kAgentRecordLength);
  PlayerRecords paid;
  paid.Player = Player("OL");
  paid.Player.Salary = 777;
  PlayerRecords unpaid;
  unpaid.Player = Player("OL");
  AppendAgent(pool, paid);
  AppendAgent(pool, unpaid);
  // The saved pool holds exactly these two agents, the paid one first, which fixes the record
  // numbers read below.
  pool.Save(League() / kAgentsFileName);

  ResetSalary(s);

  const RecordFile agents(League(), kAgentsFileName, kAgentRecordLength);
  EXPECT_EQ(agents.Read<PlayerRecord>(1).Salary, 777);
  // An agent takes seven records, so the second one starts at record 8. The test asks only for
  // some pay, since the exact sum depends on the era.
  EXPECT_GE(agents.Read<PlayerRecord>(8).Salary, 1);
  EXPECT_EQ(s.league.AgentCount, 2);
  ReadTeam(teams[0], [](TeamSlots& slots) { EXPECT_GT(slots.SlotPlayers[1][1].Salary, 0); });
}

// ---- Roster tools --------------------------------------------------------------------------

TEST(PhotoNames, EachPatternJoinsTheNames) {
  EXPECT_EQ(PhotoFileName(PhotoNamePattern::FirstLast, "Joe", "Smith"), "Joe_Smith.jpg");
  EXPECT_EQ(PhotoFileName(PhotoNamePattern::LastFirst, "Joe", "Smith"), "Smith_Joe.jpg");
  EXPECT_EQ(PhotoFileName(PhotoNamePattern::CommaFirstLast, "Joe", "Smith"), "Joe,Smith.jpg");
  EXPECT_EQ(PhotoFileName(PhotoNamePattern::CommaLastFirst, "Joe", "Smith"), "Smith,Joe.jpg");
}

TEST_F(LeagueTools, PlayersBecomeActiveGetRealUsageAndTheLastPhotoPatternWins) {
  const int team = teams[0];
  EditTeam(team, [](TeamSlots& slots) {
    slots.SlotPlayers[1][2].Inactive = 99;
    // The name is stored last name first, so the task has to split it at the comma before it can
    // build "Joe,Smith.jpg".
    slots.SlotPlayers[1][2].FullName = "Smith, Joe";
    StatLine& real = slots.SlotStats[kRealStats][1][2];
    real.Games = 0;  // counts as one game
    real.RushAttempts = 33;
    real.Receptions = 5;
    real.PassAttempts = 2;
    StatLine& other = slots.SlotStats[kRealStats][1][3];
    other.Games = 16;
    other.RushAttempts = 200;  // 12.5 a game: 13
    other.Receptions = 40;     // 2.5: 3
  });
  RESETACTIVE(s);
  RESETUSAGE(s);
  ResetPhotoNames(s, PhotoNamePattern::LastFirst);
  // The second run must replace the name left by the first; otherwise "Smith_Joe.jpg" would
  // remain.
  ResetPhotoNames(s, PhotoNamePattern::CommaFirstLast);
  ReadTeam(team, [](TeamSlots& slots) {
    EXPECT_EQ(slots.SlotPlayers[1][2].Inactive, 0);
    const PlayerRatings& r = slots.SlotRatings[1][2];
    EXPECT_EQ(r.RushTargetSeason, 33);
    // With zero games taken as one, the target per game equals the season's 33 and no division by
    // zero occurs.
    EXPECT_EQ(r.RushTargetGame, 33);
    EXPECT_EQ(r.ReceiveTargetGame, 5);
    EXPECT_EQ(r.PassTargetSeason, slots.SlotStats[kRealStats][1][2].PassAttempts);
    EXPECT_EQ(r.UsageMarker, 33);
    // 200 / 16 = 12.5 becomes 13 and 40 / 16 = 2.5 becomes 3, so halves go up here. Rounding
    // halves to the even number would give 12 and 2.
    EXPECT_EQ(slots.SlotRatings[1][3].RushTargetGame, 13);
    EXPECT_EQ(slots.SlotRatings[1][3].ReceiveTargetGame, 3);
    EXPECT_EQ(RTrim(r.PhotoFile), "Joe,Smith.jpg");
  });
}

// ---- Draft tools ---------------------------------------------------------------------------

TEST_F(LeagueTools, ReleasedPlayersStartThePoolAtOneWhenThereIsNone) {
  // With no agents file the task has to begin a new pool, so the first player released must land
  // in record 1.
  fs::remove(ResolveFile(League(), kAgentsFileName));
  WriteFile(kDraftLogFile, 10);
  WriteFile("draftlogtext", 10);
  std::string firstName;
  // The name is read before the release, to be matched with the first agent afterwards.
  ReadTeam(teams[0], [&](TeamSlots& slots) { firstName = slots.SlotPlayers[1][1].FullName; });
  // The task reads the cities from the file: the league keeps one team.
  CityNameList cities{};
  cities[static_cast<size_t>(teams[0])] = "Only";
  s.league.CityNames = cities;
  // Without this save the file would still list the other teams, and their players could be
  // released as well.
  SaveCityNames(League(), s.league);

  ReleasePlayers(s);

  EXPECT_FALSE(fs::exists(League() / kDraftLogFile));
  EXPECT_FALSE(fs::exists(League() / "draftlogtext"));
  const RecordFile agents(League(), kAgentsFileName, kAgentRecordLength);
  const auto first = agents.Read<PlayerRecord>(1);
  EXPECT_EQ(first.FullName, firstName);
  EXPECT_EQ(first.Team, kFreeAgentTeam);
  EXPECT_EQ(first.RunnerUsage, 3);
  EXPECT_EQ(first.PunterFlag, 0);
  // The count is worked out from the length of the file, so it shows how many agents were really
  // written.
  EXPECT_GT(AgentCountOf(agents.Length()), 20);
  // The released players stay in the roster file, marked free.
  const RecordImage roster = RecordImage::Load(League() / RosterFileName(teams[0]), kAgentRecordLength);
  const PlayerRecords kept = GetPlayerRecords(roster, RosterLayout::kCurrent, 1);
  EXPECT_EQ(kept.Player.Team, kFreeAgentTeam);
  // A released player also loses his place in the line-up: his offense slots are all zero, and so
  // is his quarterback depth.
  EXPECT_EQ(kept.Ratings.OffenseSlots, (std::array<uint8_t, 13>{}));
  EXPECT_EQ(kept.DepthChart.QuarterbackDepth, 0);
}

TEST_F(LeagueTools, EraseTeamsLeavesPlansScoutingRecordsPlayoffsAgentsAndRules) {
  for (const char* name :
       {"SCORES", "BIGGAME", "PLAYOFFS", "RECORDS", "AGENTS", "FbScoutOffense", kDraftLogFile})
    if (!fs::exists(ResolveFile(League(), name))) WriteFile(name, 10);
  // The snapshot comes after the made-up files are written, so they count as present before the
  // erase.
  const auto before = test::FolderContents(League());

  EraseTeams(s);

  const auto after = test::FolderContents(League());
  for (const char* gone :
       {"TEAMS", "SCORES", "FbCoaches", "TEAMMISC", "SKED", "BIGGAME", "DraftLog", "FB3.1"})
    EXPECT_EQ(after.count(gone), 0U) << gone;
  for (const char* kept : {"FbGameplan", "FbScoutOffense", "RECORDS", "PLAYOFFS", "AGENTS", "FbRules"}) {
    // These two checks stop the test if a file is absent, because `at` throws on a missing name.
    // Kept files must match in content, not just exist.
    ASSERT_EQ(before.count(kept), 1U) << kept;
    ASSERT_EQ(after.count(kept), 1U) << kept;
    EXPECT_EQ(after.at(kept), before.at(kept)) << kept;
  }
  // Reading the city names again drops those still held in the session. An empty list of teams
  // then shows that the folder no longer names any.
  LoadCityNames(League(), s.league);
  EXPECT_TRUE(ScheduleTeamsByLocation(s.league).empty());
}

}  // namespace
}  // namespace huddle
