// The full team load: a team written by the savers, loaded with its completion.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "league/era_table.h"
#include "league/league_load.h"
#include "league/team_completion.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "model/history_rates.h"
#include "model/roster_file.h"
#include "session_game.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

constexpr int kTeam = 5;

using ::huddle::test::FileBytes;


// A roster player of the fixture team: positions, a real-life line of 1990 and base ratings, but
// no game ratings, no lineup places and no roles.
struct Spec {
  const char* offense;
  const char* defense;
  const char* special;
  // Players take roster places in the order of kRoster, so the counts fix the numbers the tests
  // use: 1 to 3 QB, 4 to 8 RB, 9 to 14 WR, 18 the first C, 41 the first CB, 48 K and 49 P. A
  // changed count shifts every later player and breaks those numbers.
  int count;
};

// 49 players of every position.
const Spec kRoster[] = {
    {"QB", "", "", 3},  {"RB", "", "KR", 5}, {"WR", "", "PR", 6}, {"TE", "", "", 3}, {"C", "", "", 2},
    {"G", "", "", 4},   {"T", "", "", 4},    {"", "DE", "", 4},   {"", "DT", "", 3}, {"", "OLB", "", 3},
    {"", "ILB", "", 3}, {"", "CB", "", 4},   {"", "S", "", 3},    {"", "", "K", 1},  {"", "", "P", 1},
};

// A league folder, a program folder with the era table, and a session on them.
struct FullLoad {
  // Must stand before `s`: MakeSession reads `dir` while `s` is being initialized, and members are
  // destroyed in reverse order, so the session is gone before the folder's owner.
  test::TempDir dir;
  std::unique_ptr<Session> s = MakeSession();

  // Stands for a new start of the program on the same folders. Assigning the result to `s` throws
  // away everything held in memory, while create_directories accepts folders that exist, so files
  // written earlier stay. References into the old session dangle after that.
  std::unique_ptr<Session> MakeSession() {
    auto session = std::make_unique<Session>(7);
    session->setup.LeagueFolder = dir / "league";
    session->setup.ProgramFolder = dir / "program";
    fs::create_directories(session->setup.LeagueFolder);
    fs::create_directories(session->setup.ProgramFolder);
    LoadEraTable(session->tables, session->setup.ProgramFolder);
    BuildVocabulary(session->tables);
    // LoadTeam gets these settings through the session and not from the team's files, so every new
    // session needs them set again; a test that changes the rules has to carry them over itself.
    session->league.LeagueRules.SeasonGames = 16;
    session->league.LeagueRules.QuarterMinutes = 15;
    session->league.CityNames[kTeam] = "Houston";
    return session;
  }

  TeamTransfer Transfer(bool raw = false) const {
    TeamTransfer t;
    t.CurrentTeam = kTeam;
    t.TeamSlot = 1;
    t.RawTeamLoad = raw;
    return t;
  }

  // These go through `s` at each call, so after a change of session they reach the new one; the 1
  // is the team slot that Transfer names.
  PlayerRecord& Player(int p) { return s->slots.SlotPlayers[1][p]; }
  StatLine& Real(int p) { return s->slots.SlotStats[kRealStats][1][p]; }
  PlayerRatings& Ratings(int p) { return s->slots.SlotRatings[1][p]; }

  // Builds the team in slot 1 and writes it with the team saver; `change` adjusts it first.
  void WriteTeam(const std::function<void(FullLoad&)>& change = {}) {
    TeamSlots& slots = s->slots;
    TeamRecord& t = slots.SlotTeams[1];
    t = TeamRecord{};
    t.City = FixedText("Houston", 15);
    t.Nickname = FixedText("Oilers", 15);
    t.TeamKind = "P";
    t.Abbreviation = "HOU";
    t.SeasonYear = 1990;
    t.Won = 9;
    t.Lost = 7;
    t.ColorCode1 = 3;
    t.ColorCode2 = 9;
    t.ScheduleSetting = 5;
    t.PenaltySetting = 3;
    TeamMiscRecord& m = slots.SlotTeamMisc[1];
    m = TeamMiscRecord{};
    m.LogoPicture = FixedText("Oilers.gif", 50);
    // With marker 1 the load leaves the colours and logo as they are. The case that sets it to 0
    // gets KVNHELM3.WMF replaced by KVNHELM5.WMF and the salary cleared.
    m.ColorMarker = 1;
    m.FightSongMarker = 23;
    m.ParkMarker = 99;
    slots.SlotGamePlans[1] = GamePlan{};
    slots.SlotCoaches[1] = CoachRecord{};

    // `p` runs on through the whole roster while `k` starts again at 1 for each position.
    // AddPlayer uses `k` as a rank: a higher `k` gives smaller main totals, so the first player of
    // a position is the busiest.
    int p = 0;
    for (const Spec& spec : kRoster) {
      for (int k = 1; k <= spec.count; ++k) AddPlayer(++p, spec, k);
    }
    // Starts at place 50 and clears the rest up to kRosterPlayers, so the roster file holds
    // defined records for the empty places too.
    for (++p; p <= kRosterPlayers; ++p) {
      PlayerRecords empty;
      ClearPlayerLines(empty);
      Put(p, empty);
    }
    // Runs after the whole team is in place and just before the save, so its edits replace the
    // fixture's values and reach the files. What SaveTeam does not store, such as the league
    // rules, stays in this session alone.
    if (change) change(*this);
    SaveTeam(*s, Transfer());
  }

  // Spreads one player's records over the slot's parallel arrays, which share the index `p`.
  // Lineups and roles lie elsewhere and are not touched.
  void Put(int p, const PlayerRecords& r) {
    TeamSlots& slots = s->slots;
    slots.SlotPlayers[1][p] = r.Player;
    slots.SlotStats[kRealStats][1][p] = r.RealStats;
    slots.SlotStats[kSeasonStats][1][p] = r.SeasonStats;
    slots.SlotPassAnalysis[1][p] = r.PassAnalysis;
    slots.SlotRunRecAnalysis[1][p] = r.RunRecAnalysis;
    slots.SlotRatings[1][p] = r.Ratings;
    slots.SlotDepthCharts[1][p] = r.DepthChart;
  }

  void AddPlayer(int p, const Spec& spec, int k) {
    PlayerRecords r;
    ClearPlayerLines(r);
    PlayerRecord& pl = r.Player;
    const std::string off = spec.offense, def = spec.defense, special = spec.special;
    pl.UniformNumber = static_cast<uint8_t>(p);
    pl.League = 1;
    pl.Team = kTeam;
    // Cycles through 4, 3, 5 for k = 1, 2, 3 and so stays within 3 to 5. Player 5, the second RB,
    // gets 3, which a completion case below relies on.
    pl.Durability = static_cast<uint8_t>(5 - k % 3);
    pl.RushingStyle = "O";
    pl.Breakaway = 2;
    pl.ShortYardage = 2;
    // The comma parts last name from first name; the default photo file `Player1_Al.JPEG` is made
    // from these two parts.
    const std::string last = "Player" + std::to_string(p);
    pl.FullName = FixedText(last + ",Al", 20);
    pl.ShortName = FixedText(last, 10);
    pl.Age = static_cast<uint8_t>(24 + k);
    pl.OffensePosition = FixedText(off, 5);
    pl.DefensePosition = FixedText(def, 5);
    pl.SpecialPosition = FixedText(special, 5);
    pl.KickoffRating = special == "K" ? 8 : 0;
    const bool lineman = off == "C" || off == "G" || off == "T";
    pl.BaseRunBlock = lineman ? 6 : off == "TE" ? 3 : off == "RB" ? 2 : 0;
    pl.BasePassBlock = lineman ? 6 : off == "TE" ? 2 : off == "RB" ? 1 : 0;
    pl.BaseRunDefense = def.empty() ? 0 : 4;
    pl.BasePassDefense = def == "CB" || def == "S" ? 5 : def == "OLB" || def == "ILB" ? 3 : 0;
    pl.BasePassRush = def == "DE" || def == "DT" ? 5 : def.empty() ? 0 : 1;

    StatLine& real = r.RealStats;
    // Base years count from 1850: 140 is 1990, as 100 is 1950 in the college case below.
    real.BaseYear = 140;
    real.Games = static_cast<uint8_t>(16 - k);
    if (off == "QB") {
      // Integer division by rank gives 500, 250 and 166 attempts, so player 1 is clearly the
      // busiest passer and heads the depth chart.
      real.PassAttempts = static_cast<int16_t>(500 / k);
      real.Completions = static_cast<int16_t>(300 / k);
      real.PassYards = static_cast<int16_t>(3600 / k);
      real.PassTouchdowns = static_cast<uint8_t>(24 / k);
      real.PassInterceptions = static_cast<uint8_t>(14 / k);
      real.RushAttempts = 30;
      real.RushYards = 90;
    } else if (off == "RB") {
      // Player 4 gets 250 / 1 = 250 attempts, the season target the load test expects for him; the
      // next backs get 125, 83, 62 and 50.
      real.RushAttempts = static_cast<int16_t>(250 / k);
      real.RushYards = static_cast<int16_t>(1000 / k);
      real.RushTouchdowns = 6;
      real.Receptions = static_cast<uint8_t>(30 / k);
      real.ReceivingYards = static_cast<int16_t>(250 / k);
      real.KickReturns = 10;
      real.KickReturnYards = 200;
    } else if (off == "WR" || off == "TE") {
      // The first WR gets 80 catches and the sixth 80 / 6 = 13. Yards follow at 13 a catch, 1040
      // for the first, so totals and catches agree.
      real.Receptions = static_cast<uint8_t>((off == "WR" ? 80 : 40) / k);
      real.ReceivingYards = static_cast<int16_t>(real.Receptions * 13);
      real.ReceivingTouchdowns = 4;
      real.PuntReturns = off == "WR" ? 12 : 0;
      real.PuntReturnYards = off == "WR" ? 100 : 0;
    }
    if (!def.empty()) {
      real.Tackles = static_cast<uint8_t>(60 / k);
      real.Sacks = static_cast<uint8_t>(def == "DE" || def == "DT" ? 8 / k : 1);
      real.Interceptions = static_cast<uint8_t>(def == "CB" || def == "S" ? 4 / k : 0);
    }
    if (special == "K") {
      real.FieldGoalAttempts = 30;
      real.FieldGoalsMade = 24;
      real.ExtraPointAttempts = 40;
      real.ExtraPointsMade = 39;
    }
    if (special == "P") {
      real.Punts = 70;
      real.PuntYards = 2900;
    }
    Put(p, r);
  }

  void Load(bool raw = false) { LoadTeam(*s, Transfer(raw)); }
  void Save() { SaveTeam(*s, Transfer()); }
};

TEST(FullTeamLoad, CompletesATeamWithoutRatingsLineupsOrPlans) {
  FullLoad f;
  f.WriteTeam();
  f.s = f.MakeSession();
  f.Load();

  const TeamSlots& slots = f.s->slots;
  const Lineups& l = slots.lineups;
  for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_EQ(f.Ratings(p).ConvertedMarker, 32033) << p;
  // A converted lineman blocks, a converted back covers better than he stops the run.
  EXPECT_GE(f.Ratings(18).RunBlock, 3);
  // The counts before CB add up to 40, so this is player 41; the ASSERT below stops the test if
  // kRoster has moved him.
  const int cornerback = 3 + 5 + 6 + 3 + 2 + 4 + 4 + 4 + 3 + 3 + 3 + 1;
  ASSERT_EQ(Trim(f.Player(cornerback).DefensePosition), "CB");
  EXPECT_GT(f.Ratings(cornerback).PassDefense, f.Ratings(cornerback).RunDefense);

  for (int formation = 1; formation <= kOffenseFormations; ++formation) {
    // insert() reports false for a player already in the set, so the loop finds one man holding
    // two places of a formation. The offence also checks the reverse table, which maps the player
    // back to his place.
    std::set<int> seen;
    for (int s = 1; s <= kFormationSlots; ++s) {
      const int p = l.OffenseLineup[1][formation][s];
      EXPECT_NE(p, 0) << "offence " << formation << " slot " << s;
      EXPECT_TRUE(seen.insert(p).second) << "offence " << formation << " player " << p << " twice";
      if (p != 0) {
        EXPECT_EQ(l.OffensePlatoonSlot[1][formation][p], s);
      }
    }
  }
  for (int formation = 1; formation <= kDefenseFormations; ++formation) {
    std::set<int> seen;
    for (int s = 1; s <= kFormationSlots; ++s) {
      const int p = l.DefenseLineup[1][formation][s];
      EXPECT_NE(p, 0) << "defence " << formation << " slot " << s;
      EXPECT_TRUE(seen.insert(p).second) << "defence " << formation << " player " << p << " twice";
    }
  }
  for (int32_t role :
       {l.KickoffKicker[1], l.FieldGoalKicker[1], l.Punter[1], l.PuntReturner[1], l.KickReturners[1][1],
        l.KickReturners[1][2], l.KickReturners[1][3], l.Holder[1], l.LongSnapper[1]}) {
    EXPECT_NE(role, 0);
  }
  EXPECT_EQ(Trim(f.Player(l.FieldGoalKicker[1]).SpecialPosition), "K");
  EXPECT_EQ(Trim(f.Player(l.Punter[1]).SpecialPosition), "P");
  EXPECT_EQ(slots.SlotDepthCharts[1][1].QuarterbackDepth, 10) << "the busiest passer leads the chart";
  const GamePlan& plan = slots.SlotGamePlans[1];
  EXPECT_EQ(plan.PlanKindStamp, kPlanStampProCollege);
  EXPECT_EQ(plan.PlanFormatMarker, kPlanMarkerSet);
  EXPECT_EQ(f.s->game.GameTeams[1], kTeam);
  for (int p = 1; p <= 49; ++p) {
    EXPECT_EQ(slots.SlotDepthCharts[1][p].SalaryMarker, 52) << p;
    EXPECT_EQ(f.Ratings(p).UsageMarker, 33) << p;
    EXPECT_EQ(f.Ratings(p).PhotoMarker, 9) << p;
  }
  EXPECT_EQ(RTrim(f.Ratings(1).PhotoFile), "Player1_Al.JPEG");
  EXPECT_EQ(f.Ratings(4).RushTargetSeason, 250);

  // Saved and loaded again, the team is the same: nothing is converted, planned or filled again.
  const auto plan1 = PackRecord(plan);
  f.Save();
  const auto saved = ::huddle::test::FolderContents(f.s->setup.LeagueFolder);
  // A copy, because `l` refers into the session that the next line destroys; `plan` is packed into
  // `plan1` above for the same reason.
  const Lineups lineups = l;
  f.s = f.MakeSession();
  f.Load();
  EXPECT_EQ(PackRecord(f.s->slots.SlotGamePlans[1]), plan1);
  EXPECT_EQ(f.s->slots.lineups.OffenseLineup, lineups.OffenseLineup);
  EXPECT_EQ(f.s->slots.lineups.DefenseLineup, lineups.DefenseLineup);
  EXPECT_EQ(f.s->slots.lineups.KickReturners, lineups.KickReturners);
  f.Save();
  const auto again = ::huddle::test::FolderContents(f.s->setup.LeagueFolder);
  // Equal counts plus at(), which throws on a missing name, prove that both saves left the same
  // set of files.
  ASSERT_EQ(saved.size(), again.size());
  for (const auto& [name, bytes] : saved) EXPECT_TRUE(bytes == again.at(name)) << name << " changed";
}

TEST(FullTeamLoad, FilesOnlyLoadLeavesTheTeamAsStored) {
  FullLoad f;
  f.WriteTeam();
  f.s = f.MakeSession();
  // `true` sets RawTeamLoad, which reads the files and skips the completion: the markers stay 0
  // and no lineup is made.
  f.Load(true);
  EXPECT_EQ(f.Ratings(1).ConvertedMarker, 0);
  EXPECT_EQ(f.s->slots.SlotGamePlans[1].PlanKindStamp, 0);
  EXPECT_EQ(f.s->slots.lineups.OffenseLineup[1][1][kQuarterbackSlot], 0);
}

TEST(FullTeamLoad, LoadingALeagueTwiceWritesNothingTheSecondTime) {
  FullLoad f;
  f.WriteTeam();
  // CITY holds 192 names of 15 bytes. Four blank names put Houston at byte 60, the place of
  // location 5, and the file is 2880 bytes long. The temporary stream closes at the end of this
  // statement, so the text is written out before the load.
  std::ofstream(f.s->setup.LeagueFolder / "CITY", std::ios::binary)
      << std::string(15 * (kTeam - 1), ' ') << FixedText("Houston", 15)
      << std::string(15 * (192 - kTeam), ' ');
  // Write times reveal a file rewritten with the same bytes, which a comparison of contents would
  // miss; the contents are compared as well.
  auto stamps = [&] {
    std::map<std::string, fs::file_time_type> t;
    for (const auto& e : fs::directory_iterator(f.s->setup.LeagueFolder))
      t[e.path().filename().string()] = fs::last_write_time(e.path());
    return t;
  };
  f.s = f.MakeSession();
  LoadLeague(*f.s);
  // Read from disk, not from the session, to show that LoadLeague saved what it converted.
  const auto roster = ReadRosterFile(f.s->setup.LeagueFolder, kTeam, RosterLayout::kCurrent);
  EXPECT_EQ(roster.Players[1].Ratings.ConvertedMarker, 32033) << "the first load converts the team";
  const auto first = stamps();
  const auto bytes = ::huddle::test::FolderContents(f.s->setup.LeagueFolder);
  f.s = f.MakeSession();
  LoadLeague(*f.s);
  EXPECT_EQ(stamps(), first);
  EXPECT_EQ(::huddle::test::FolderContents(f.s->setup.LeagueFolder), bytes);
}

// A pro team finds the rates of its real season through the full load. A plain "New York" is
// renamed by the stadium pictures' first choice before the lookup; once the pictures are chosen,
// the city stays as typed.
TEST(FullTeamLoad, HistoryRatesOfTheTeamSeason) {
  struct Case {
    int year;
    const char* city;
    bool picturesChosen;
    const char* cityAfter;
    // `{}` stands for no match: 1987 Chicago finds nothing, and plain New York finds nothing in
    // 2004 once its pictures are chosen, though it does in 1933.
    HistoryRates rates;
  };
  const Case cases[] = {
      {1933, "New York", true, "New York", {3.6, 30.7, 19.8, 13, 0}},
      {1949, "Philadelphia", false, "Philadelphia", {3.4, 39.9, 9.6, 10.3, 0.15}},
      {1963, "Chicago", false, "Chicago", {3.5, 46.5, 10.2, 10.6, 0.1}},
      {1985, "Chicago", false, "Chicago", {3.7, 47.7, 6.5, 13.3, 0.12}},
      {1991, "Los Angeles(N)", false, "Los Angeles(N)", {3.5, 59.7, 2.5, 13.7, 0.04}},
      {2004, "New York", false, "New York (N)", {4.3, 62.5, 3, 10.4, 0.09}},
      {2006, "New York (A)", false, "New York (A)", {4.6, 59.4, 3, 10.2, 0.07}},
      {2004, "New York", true, "New York", {}},
      {1987, "Chicago", false, "Chicago", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " " + c.city);
    FullLoad f;
    f.WriteTeam([&](FullLoad& g) {
      g.s->slots.SlotTeams[1].SeasonYear = static_cast<int16_t>(c.year);
      g.s->slots.SlotTeams[1].City = FixedText(c.city, 15);
      // 22 marks the stadium pictures as chosen, which keeps the load from renaming the city.
      if (c.picturesChosen) g.s->slots.SlotTeamMisc[1].PicturesMarker = 22;
    });
    f.s = f.MakeSession();
    f.Load();
    EXPECT_EQ(RTrim(f.s->slots.SlotTeams[1].City), c.cityAfter);
    EXPECT_EQ(f.s->slots.SlotHistoryRates[1], c.rates);
  }
}

// The steps of the completion one at a time, on the fixture team with small changes.
TEST(FullTeamLoad, CompletionSteps) {
  struct Case {
    const char* name;
    std::function<void(FullLoad&)> change;
    std::function<void(FullLoad&)> check;
    TeamGameState game{};
  };
  constexpr int qb = 1, back = 4, receiver = 9, kicker = 48;
  constexpr int corner = 3 + 5 + 6 + 3 + 2 + 4 + 4 + 4 + 3 + 3 + 3 + 1;
  // Stamps the plan as already made for this kind of team. A load that makes the plan also fills
  // the lineups anew, which would wipe the stored places and levels these cases check.
  auto keepPlan = [](FullLoad& f) { f.s->slots.SlotGamePlans[1].PlanKindStamp = kPlanStampProCollege; };
  // Players without a defensive position stored in the first defensive formation.
  auto misplace = [&](int count) {
    // Copies `count` and `keepPlan`, because the returned function runs after misplace() has
    // ended. Players 1 and 2 are passers without a defensive position, and player p lands in place
    // p.
    return [=](FullLoad& f) {
      keepPlan(f);
      for (int p = 1; p <= count; ++p)
        f.s->slots.lineups.DefensePlatoonSlot[1][1][p] = static_cast<uint8_t>(p);
    };
  };
  auto uniforms = [](int count) {
    return [=](FullLoad& f) {
      // Player 32 wears 32 by his roster place and would count as one more placeholder. Moved to
      // 33, he leaves exactly `count`, so 10 and 11 test the limit.
      f.Player(32).UniformNumber = 33;
      for (int p = 1; p <= count; ++p) f.Player(p).UniformNumber = 32;
    };
  };
  const std::vector<Case> cases = {
      {"two misplaced defenders: the lineups are made again", misplace(2),
       [](FullLoad& f) {
         const Lineups& l = f.s->slots.lineups;
         for (int s = 1; s <= kFormationSlots; ++s) {
           const int p = l.DefenseLineup[1][1][s];
           ASSERT_NE(p, 0) << s;
           EXPECT_FALSE(Trim(f.Player(p).DefensePosition).empty()) << s;
         }
         EXPECT_EQ(f.s->game.GameTeams[1], kTeam);
       }},
      {"one misplaced defender: the lineups stay", misplace(1),
       [](FullLoad& f) {
         const Lineups& l = f.s->slots.lineups;
         EXPECT_EQ(l.DefenseLineup[1][1][1], 1);
         EXPECT_EQ(l.DefenseLineup[1][1][2], 0);
       }},
      {"eleven placeholder uniforms are all cleared", uniforms(11),
       [](FullLoad& f) {
         for (int p : {1, 11, 12, 49}) EXPECT_EQ(f.Player(p).UniformNumber, 0) << p;
       }},
      {"ten placeholder uniforms stay", uniforms(10),
       [](FullLoad& f) {
         EXPECT_EQ(f.Player(1).UniformNumber, 32);
         EXPECT_EQ(f.Player(12).UniformNumber, 12);
       }},
      {"a college team of 1950 plays a real season of 10 games: durability by games",
       [](FullLoad& f) {
         f.s->slots.SlotTeams[1].TeamKind = "C";
         f.s->slots.SlotTeams[1].SeasonYear = 1950;
         for (int p = 1; p <= 49; ++p) f.s->slots.SlotStats[kRealStats][1][p].BaseYear = 100;
         f.Real(back).Games = 4;
         f.Real(back + 1).Games = 4;
         // This marker says the durability was already rescaled, so player 5 keeps his 3 despite
         // the same four games as player 4.
         f.s->slots.SlotDepthCharts[1][back + 1].DurabilityMarker = kDurabilityMarker;
       },
       [](FullLoad& f) {
         EXPECT_EQ(f.Player(back).Durability, 2);  // Int(4 / 10 x 5 + 0.4)
         EXPECT_EQ(f.s->slots.SlotDepthCharts[1][back].DurabilityMarker, kDurabilityMarker);
         EXPECT_EQ(f.Player(back + 1).Durability, 3) << "rescaled once only";
         EXPECT_EQ(f.s->slots.RealSeasonGames[1], 12);
         EXPECT_EQ(f.s->slots.SlotRealGames[1][back], 6) << "four games, at least 6";
       }},
      {"a back used 9 per cent above his real pace in a league game: rushing level 1",
       [&](FullLoad& f) {
         // The fixture's 9-7 fills the 16-game season, and a season played out is scaled by 18 /
         // 16. With that scale 1.09 would fall below 1 and no level would show.
         f.s->slots.SlotTeams[1].Won = f.s->slots.SlotTeams[1].Lost = 4;  // usage scale 1
         // A plan made anew would clear the levels again: the lineup autofill does outside a game.
         keepPlan(f);
         f.s->league.LeagueRules.SeasonUsagePenalties = 1;
         f.s->league.LeagueRules.SeasonUsageLevels = {0, 0, 2, 4};
         f.Real(back).RushAttempts = 99;
         f.s->slots.SlotStats[kSeasonStats][1][back].RushAttempts = 109;
       },
       [](FullLoad& f) {
         EXPECT_EQ(f.s->slots.RushingOveruse[1][back], 1);
         EXPECT_EQ(f.s->slots.Overused[1][back], 1);
         EXPECT_EQ(f.s->slots.PassingOveruse[1][back], 0);
       },
       TeamGameState{.GameInProgress = true, .GameType = "L"}},
      {"the same back in an exhibition: no over-use",
       [&](FullLoad& f) {
         f.s->slots.SlotTeams[1].Won = f.s->slots.SlotTeams[1].Lost = 4;
         keepPlan(f);
         f.s->league.LeagueRules.SeasonUsagePenalties = 1;
         f.s->league.LeagueRules.SeasonUsageLevels = {0, 0, 2, 4};
         f.Real(back).RushAttempts = 99;
         f.s->slots.SlotStats[kSeasonStats][1][back].RushAttempts = 109;
       },
       [](FullLoad& f) {
         EXPECT_EQ(f.s->slots.RushingOveruse[1][back], 0);
         EXPECT_EQ(f.s->slots.Overused[1][back], 0);
       },
       TeamGameState{.GameInProgress = true, .GameType = "E"}},
      {"a converted back whose pass defence does not exceed his run defence is converted again",
       [](FullLoad& f) {
         // The marker claims a finished conversion, but a CB's pass defence has to exceed his run
         // defence. Equal ratings of 4 fail that test, so the load converts him again.
         f.Ratings(corner).RunDefense = 4;
         f.Ratings(corner).PassDefense = 4;
         f.Ratings(corner).ConvertedMarker = 32033;
       },
       [](FullLoad& f) {
         EXPECT_GT(f.Ratings(corner).PassDefense, f.Ratings(corner).RunDefense);
         EXPECT_EQ(f.Ratings(corner).ConvertedMarker, 32033);
       }},
      {"a pro team's receiver rated far below his catches is rated again",
       [](FullLoad& f) {
         f.Ratings(receiver).Receiving = 2;
         f.Ratings(receiver).ConvertedMarker = 32033;
       },
       [](FullLoad& f) { EXPECT_GT(f.Ratings(receiver).Receiving, 2); }},
      {"a draft team has no receiving check and a plan of its own kind",
       [](FullLoad& f) {
         f.s->slots.SlotTeams[1].TeamKind = "D";
         // The same rating of 2 as in the pro case above; here it must survive the load, which
         // shows that the check depends on the kind of team.
         f.Ratings(receiver).Receiving = 2;
         f.Ratings(receiver).ConvertedMarker = 32033;
       },
       [](FullLoad& f) {
         EXPECT_EQ(f.Ratings(receiver).Receiving, 2);
         EXPECT_EQ(f.s->slots.SlotGamePlans[1].PlanKindStamp, kPlanStampDraft);
       }},
      {"total defence of a player without a defensive position is 0",
       [](FullLoad& f) { f.Player(kicker).BaseRunDefense = 5; },
       [](FullLoad& f) {
         EXPECT_EQ(f.Ratings(kicker).TotalDefense, 0);
         EXPECT_EQ(f.Player(kicker).BaseRunDefense, 0);
         EXPECT_GT(f.Ratings(corner).TotalDefense, 0);
       }},
      {"a pro team of a season in the history table gets its rates",
       [](FullLoad& f) { f.s->slots.SlotTeams[1].SeasonYear = 2004; },
       [](FullLoad& f) {
         // Both sides use the same table, so two empty results would also be equal; the next line
         // rules that out.
         EXPECT_EQ(f.s->slots.SlotHistoryRates[1], TeamHistoryRates("P", 2004, "Houston"));
         EXPECT_GT(f.s->slots.SlotHistoryRates[1].rRush, 0);
       }},
      {"an old colour scheme is upgraded and the salaries made again",
       [](FullLoad& f) {
         f.s->slots.SlotTeamMisc[1].ColorMarker = 0;
         f.s->slots.SlotTeamMisc[1].LogoPicture = FixedText("KVNHELM3.WMF", 50);
         f.Player(qb).Salary = 31000;
         f.s->slots.SlotDepthCharts[1][qb].SalaryMarker = 52;
       },
       [](FullLoad& f) {
         EXPECT_EQ(f.s->slots.SlotTeamMisc[1].ColorMarker, 1);
         EXPECT_EQ(RTrim(f.s->slots.SlotTeamMisc[1].LogoPicture), "KVNHELM5.WMF");
         EXPECT_EQ(f.Player(qb).Salary, 0) << "cleared; his salary marker says it was computed";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FullLoad f;
    f.WriteTeam(c.change);
    // Cases may change the rules in the first session. They are copied before that session is
    // replaced, since MakeSession sets its own.
    auto rules = f.s->league.LeagueRules;
    f.s = f.MakeSession();
    f.s->league.LeagueRules = rules;
    TeamTransfer t = f.Transfer();
    // Set after WriteTeam, so the save runs outside a game and the load alone sees the case's game
    // state.
    test::SetSessionGame(*f.s, c.game);
    LoadTeam(*f.s, t);
    c.check(f);
  }
}

}  // namespace
}  // namespace huddle
