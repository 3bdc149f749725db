/*
 * Checks that a team survives the trip between the league folder's files and a session's team
 * slot. A typical test writes the files, loads the team into slot 1 or 2, may change the slot in
 * memory, saves it and compares bytes or single fields with what went in. The sample records are
 * chosen so that the load has nothing to repair; the repair tests then spoil a few values. Game
 * state is set on the session before the load or save that should react to it.
 */
#include "league/team_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "model/coach_records.h"
#include "model/game_plan.h"
#include "model/roster_file.h"
#include "model/scout_log.h"
#include "session_game.h"
#include "support/folder_contents.h"
#include "support/record_bytes.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;
using test::Patterned;

constexpr int kTeam = 5;
constexpr int kPlayers = 40;

using ::huddle::test::FileBytes;


// Fills a whole record, spare fields included, from patterned bytes, so a stored byte that a load
// or save loses or moves shows up in a comparison of packed records. Fields the load checks must
// be overwritten with valid values afterwards.
template <class R>
R FromPattern() {
  return UnpackRecord<R>(Patterned(RecordSize<R>()));
}

// A player whose records pass every check of the load unchanged; his spare bytes carry a pattern.
PlayerRecords SamplePlayer(int p) {
  PlayerRecords r;
  r.Player = FromPattern<PlayerRecord>();
  PlayerRecord& pl = r.Player;
  // From here on the pattern is replaced by values the load accepts. One left out of range would
  // be repaired, and the byte-for-byte test would then report a difference.
  pl.UniformNumber = static_cast<uint8_t>(p);
  pl.League = 1;
  pl.Team = kTeam;
  pl.Durability = 4;
  pl.Injury = 0;
  // Player 3 is the one inactive player; 99 is the value a save keeps.
  pl.Inactive = p == 3 ? 99 : 0;
  pl.RushingStyle = "I";
  pl.Breakaway = 3;
  pl.ShortYardage = 2;
  pl.FullName = FixedText("Player" + std::to_string(p) + ",Al", 20);
  pl.ShortName = FixedText("Player" + std::to_string(p), 10);
  pl.Age = 25;
  pl.KickoffKickerFlag = 0;
  pl.LongSnapperSkill = 1;
  pl.HolderSkill = 0;
  pl.LongSnapperFlag = 0;
  pl.HolderFlag = 0;
  // Odd places get RB and even ones G; every third player is also LB, so some have two positions,
  // such as player 3 with RB and LB.
  pl.OffensePosition = FixedText(p % 2 ? "RB" : "G", 5);
  pl.DefensePosition = FixedText(p % 3 ? "" : "LB", 5);
  pl.SpecialPosition = FixedText("", 5);
  pl.KickReturnerNumber = 0;
  pl.PuntReturnerFlag = 0;
  pl.PunterFlag = 0;
  pl.PlaceKickerFlag = 0;
  pl.Salary = 400 + p;

  for (StatLine* s : {&r.RealStats, &r.SeasonStats}) {
    s->Games = 16;
    s->RushAttempts = static_cast<int16_t>(100 + p);
    s->RushYards = 450;
    s->RushTouchdowns = 4;
    s->Receptions = 20;
    s->ReceivingYards = 180;
    s->ReceivingTouchdowns = 1;
    s->Tackles = 3;
    s->BaseYear = 140;
    s->SpareCount2 = static_cast<int16_t>(-p);
  }
  r.PassAnalysis = FromPattern<PassAnalysisLine>();
  r.RunRecAnalysis = FromPattern<RunRecAnalysisLine>();
  r.Ratings = FromPattern<PlayerRatings>();
  r.Ratings.PhotoFile = FixedText("photo" + std::to_string(p) + ".jpg", 40);
  r.Ratings.TeamAbbreviation = "HOU";
  r.Ratings.OffenseSlots.fill(0);
  r.Ratings.DefenseSlots.fill(0);
  r.DepthChart = FromPattern<DepthChartRecord>();
  r.DepthChart.QuarterbackDepth = 0;
  r.DepthChart.RunningBackDepth = static_cast<uint8_t>(p % 11);
  r.DepthChart.BlockingBackDepth = 1;
  r.DepthChart.WideReceiverDepth = 0;
  r.DepthChart.TightEndDepth = 10;
  return r;
}

// An empty slot as a save leaves it (a load gives every slot a league).
PlayerRecords EmptySlot() {
  PlayerRecords r;
  ClearPlayerLines(r);
  r.Player.League = 1;
  r.Player.OffensePosition = FixedText("", 5);
  r.Player.DefensePosition = FixedText("", 5);
  r.Player.SpecialPosition = FixedText("", 5);
  return r;
}

// `rosterFormat` tells the load how the roster file is laid out: 2004 is the current form with
// seven records a player, 0 the older one with three.
TeamRecord SampleTeam(int16_t rosterFormat) {
  auto t = FromPattern<TeamRecord>();
  t.City = FixedText("Houston", 15);
  t.TeamKind = "P";
  t.Abbreviation = "HOU";
  t.SeasonYear = 1990;
  t.Won = 5;
  t.Lost = 3;
  t.Tied = 0;
  t.RatingPoints = 100;
  t.ColorCode1 = 3;
  t.ColorCode2 = 9;
  t.ContactMarker = 1;
  t.RosterFormat = rosterFormat;
  return t;
}

TeamMiscRecord SampleMisc() {
  auto m = FromPattern<TeamMiscRecord>();
  // The load clears the counters of the current game, so they have to be clear in the file for the
  // saved record to match.
  ResetTeamGameCounters(m);
  m.HomeForeColor = 255;
  m.HomeBackColor = 0;
  m.RoadForeColor = 65280;
  m.RoadBackColor = 16777215;
  m.LogoPicture = FixedText("Oilers.gif", 50);
  m.FightSongMarker = 23;
  m.ParkMarker = 99;
  m.NetWins = 1;
  m.NetLosses = 0;
  m.NetTies = 0;
  m.ConferenceWins = 3;
  m.ConferenceLosses = 2;
  m.ConferenceTies = 0;
  m.MiscEndMarker = 8;
  // These are the values a save stamps: version 2000 and the team's SeasonYear, 1990 in
  // SampleTeam. SaveStampsTheCurrentLayout starts from other values and expects exactly this
  // record.
  m.MiscVersion = 2000;
  m.MiscSeasonYear = 1990;
  return m;
}

struct League5 {
  test::TempDir dir;
  // The references and pointers below are bound into this session while the members are
  // initialized in order, so it has to be declared before them.
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Setup& setup = session->setup;
  Tables* tables = &session->tables;
  League* league = &session->league;
  TeamSlots* slots = &session->slots;
  CityNameList& cities = session->league.CityNames;

  League5() {
    setup.LeagueFolder = dir.Path();
    setup.ProgramFolder = dir.Path() / "program";
    // Real seasons have 14 games up to 1977 and 16 from 1978 on. The season figures divide by
    // these, so a 1970 pro team in a 16-game league is scaled by 16 / 14.
    for (int year = 1919; year <= 2100; ++year) {
      tables->EraGamesPerTeam(1, year) = year < 1978 ? 14 : 16;
    }
    league->LeagueRules.SeasonGames = 16;
    cities[kTeam] = "Houston";
    cities[1] = "Boston";
  }

  // Every per-team file of team location `team`, written by the files' own savers.
  void WriteTeamFiles(int team, const TeamRecord& teamRecord, const TeamMiscRecord& misc) {
    const auto& f = setup.LeagueFolder;
    RecordFile(f, kScoutOffenseFileName, kScoutSlotLength).WriteSlot(team, Patterned(kScoutSlotLength));
    RecordFile(f, kScoutDefenseFileName, kScoutSlotLength).WriteSlot(team, Patterned(kScoutSlotLength));
    RecordFile(f, kTeamMiscFileName, kTeamMiscRecordLength).Write(team, misc);
    CoachRecord coach = FromPattern<CoachRecord>();
    coach.CoachPassword = FixedText("", kCoachPasswordLength);
    SaveCoachRecord(f, team, coach);
    auto plan = FromPattern<GamePlan>();
    plan.TeamFontMarker = kPlanMarkerSet;
    plan.TeamFont = FixedText("Arial", 20);
    plan.PlanTeamLocation = static_cast<uint8_t>(team);
    RecordFile(f, kGamePlanFileName, kGamePlanSlotLength).Write(team, plan);
    RecordFile(f, kTeamsFileName, kTeamRecordLength).Write(team, teamRecord);
  }

  void WriteCurrentRoster(int team, const std::function<void(Roster&)>& change = {}) {
    auto roster = std::make_unique<Roster>();
    for (int p = 1; p <= kRosterPlayers; ++p)
      roster->Players[p] = p <= kPlayers ? SamplePlayer(p) : EmptySlot();
    if (change) change(*roster);
    WriteRosterFile(setup.LeagueFolder, team, *roster);
  }

  void Load(const TeamTransfer& t) { LoadTeam(*session, t); }
  void Save(const TeamTransfer& t) { SaveTeam(*session, t); }
};

// The files part of the load; the completion of a full load has its own tests.
TeamTransfer Transfer(int team = kTeam, int slot = 1) {
  TeamTransfer t;
  t.CurrentTeam = team;
  t.TeamSlot = slot;
  // Leaves out ratings conversion, lineup filling and plans, so a save right after the load can be
  // compared with the stored files.
  t.RawTeamLoad = true;
  return t;
}

TEST(TeamLoad, CurrentLayoutLoadedAndSavedIsByteIdentical) {
  League5 lg;
  lg.WriteTeamFiles(kTeam - 1, SampleTeam(2004), SampleMisc());  // a neighbour in every file
  lg.WriteTeamFiles(kTeam, SampleTeam(2004), SampleMisc());
  lg.WriteCurrentRoster(kTeam);
  const auto before = ::huddle::test::FolderContents(lg.dir.Path());

  // Slot 2 reads what slot 1 saved, and both are held against the first snapshot, so neither slot
  // may change a byte.
  for (int slot : {1, 2}) {
    lg.Load(Transfer(kTeam, slot));
    lg.Save(Transfer(kTeam, slot));
    const auto after = ::huddle::test::FolderContents(lg.dir.Path());
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [name, bytes] : before)
      EXPECT_TRUE(bytes == after.at(name)) << name << ", slot " << slot;
  }
}

// A slot's records are read over those of the team it held: a load into a slot that held another
// team (more players, other logs, lineup places) gives what a load into a new session gives, the
// players a roster cut short lacks included.
TEST(TeamLoad, ALoadOverAnotherTeamGivesWhatALoadIntoANewSessionGives) {
  constexpr int kOther = 1;
  League5 lg;
  lg.WriteTeamFiles(kTeam, SampleTeam(2004), SampleMisc());
  lg.WriteCurrentRoster(kTeam);
  // Team 5's roster ends inside player 30's league line; team 1 fills all 75 places.
  const fs::path rosterFile = lg.dir / RosterFileName(kTeam);
  // Each player takes seven records of 100 bytes. 29 x 700 keeps 29 whole players, and 250 more
  // bytes keep player 30's own record, his real line and half of his league line. Players 31 to 75
  // are missing.
  fs::resize_file(rosterFile, 29 * 700 + 250);
  auto other = SampleTeam(2004);
  other.City = FixedText("Boston", 15);
  lg.WriteTeamFiles(kOther, other, SampleMisc());
  RecordFile(lg.dir.Path(), kScoutOffenseFileName, kScoutSlotLength).WriteSlot(kOther, std::vector<uint8_t>(30000, 2));
  lg.WriteCurrentRoster(kOther, [](Roster& r) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      r.Players[p] = SamplePlayer(p);
      r.Players[p].Player.Team = kOther;
      r.Players[p].Ratings.OffenseSlots[3] = static_cast<uint8_t>(1 + p % 11);
    }
  });

  League5 fresh;
  // Both leagues start from the same files; this one never loads team 1, so its slot holds what
  // team 5's files alone give.
  fs::copy(lg.dir.Path(), fresh.dir.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fresh.Load(Transfer(kTeam, 1));
  lg.Load(Transfer(kOther, 1));
  lg.slots->SlotRatings[1][60].OffenseSlots[0] = 4;  // nothing a file holds
  lg.Load(Transfer(kTeam, 1));

  const TeamSlots& got = *lg.slots;
  const TeamSlots& want = *fresh.slots;
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    SCOPED_TRACE("player " + std::to_string(p));
    EXPECT_EQ(PackRecord(got.SlotPlayers[1][p]), PackRecord(want.SlotPlayers[1][p]));
    EXPECT_EQ(PackRecord(got.SlotStats[kRealStats][1][p]), PackRecord(want.SlotStats[kRealStats][1][p]));
    EXPECT_EQ(PackRecord(got.SlotStats[kSeasonStats][1][p]), PackRecord(want.SlotStats[kSeasonStats][1][p]));
    EXPECT_EQ(PackRecord(got.SlotPassAnalysis[1][p]), PackRecord(want.SlotPassAnalysis[1][p]));
    EXPECT_EQ(PackRecord(got.SlotRunRecAnalysis[1][p]), PackRecord(want.SlotRunRecAnalysis[1][p]));
    EXPECT_EQ(PackRecord(got.SlotRatings[1][p]), PackRecord(want.SlotRatings[1][p]));
    // Compared unpacked as well, because element 0 is not part of the stored record and PackRecord
    // would hide a value left there.
    EXPECT_EQ(got.SlotRatings[1][p].OffenseSlots, want.SlotRatings[1][p].OffenseSlots);
    EXPECT_EQ(PackRecord(got.SlotDepthCharts[1][p]), PackRecord(want.SlotDepthCharts[1][p]));
  }
  EXPECT_EQ(got.SlotScoutOffense[1].Entries, want.SlotScoutOffense[1].Entries);
  EXPECT_EQ(got.SlotScoutDefense[1].Entries, want.SlotScoutDefense[1].Entries);
  // Player 29 is the last one stored whole; 31 lies past the end of the file and has to come out
  // empty in spite of team 1's player there.
  EXPECT_EQ(RTrim(got.SlotPlayers[1][29].FullName), "Player29,Al");
  EXPECT_TRUE(IsEmptyPlayerSlot(got.SlotPlayers[1][31]));
}

TEST(TeamLoad, SaveStampsTheCurrentLayout) {
  League5 lg;
  auto misc = SampleMisc();
  misc.MiscVersion = 0;
  misc.MiscSeasonYear = 1950;
  lg.WriteTeamFiles(kTeam, SampleTeam(2004), misc);
  lg.WriteCurrentRoster(kTeam);
  lg.Load(Transfer());
  lg.Save(Transfer());
  const auto stored =
      RecordFile(lg.dir.Path(), kTeamMiscFileName, kTeamMiscRecordLength).Read<TeamMiscRecord>(kTeam);
  EXPECT_EQ(stored.MiscVersion, 2000);
  EXPECT_EQ(stored.MiscSeasonYear, 1990);
  auto expected = SampleMisc();
  EXPECT_EQ(PackRecord(stored), PackRecord(expected));
}

TEST(TeamLoad, OldLayoutWithSideFilesSavesAsSevenRecords) {
  League5 lg;
  constexpr int team = 1;
  auto teamRecord = SampleTeam(0);
  lg.WriteTeamFiles(team, teamRecord, SampleMisc());
  const auto& f = lg.dir.Path();
  RecordFile roster(f, RosterFileName(team), kRosterRecordLength);
  RecordFile photos(f, kPhotoFileName, kPhotoRecordLength);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecords r = p <= kPlayers ? SamplePlayer(p) : EmptySlot();
    // The older layout keeps three records for each player: player 1 has 1 to 3, player 7 has 19
    // to 21. Photos and breakdowns lie in side files instead.
    roster.Write(3 * p - 2, r.Player);
    roster.Write(3 * p - 1, r.RealStats);
    roster.Write(3 * p, r.SeasonStats);
    PhotoRecord photo;
    photo.PhotoName = FixedText("face" + std::to_string(p) + ".jpg", 39);
    photos.Write(PhotoRecordNumber(team, p), photo);
  }
  RecordFile analysis(f, kAnalysisFileName, kAnalysisRecordLength);
  // The one acceptable record: a valid AnalysisSlot and a player number that names the place its
  // figures go to. Apart from the player, the two after it differ in one field each.
  PlayerAnalysisRecord good;
  good.AnalysisSlot = 1;
  good.AnalysisPlayer = 7;
  good.CategoryAttempts[2] = 40;
  good.CategoryCompletions[2] = 25;
  good.RunTypeYards[5] = 120;
  analysis.Write(AnalysisRecordNumber(team, 1), good);
  // 96 sacks in one category mark the record as implausible, so the load drops it whole, the good
  // 40 attempts included.
  PlayerAnalysisRecord implausible = good;
  implausible.AnalysisPlayer = 8;
  implausible.CategorySacks[1] = 96;
  analysis.Write(AnalysisRecordNumber(team, 2), implausible);
  PlayerAnalysisRecord wrongSlot = good;
  wrongSlot.AnalysisPlayer = 9;
  wrongSlot.AnalysisSlot = 3;
  analysis.Write(AnalysisRecordNumber(team, 3), wrongSlot);
  const auto photoBytes = FileBytes(f / kPhotoFileName);
  const auto analysisBytes = FileBytes(f / kAnalysisFileName);

  lg.Load(Transfer(team));
  // "Y" marks a team read from the older layout. After the save the same load gives "N", because
  // the team record then says 2004.
  EXPECT_EQ(lg.slots->OldAgentsFile, "Y");
  // What a full load reads for a team still in the older layout.
  LoadPhotos(lg.setup, *lg.slots, team, 1);
  LoadAnalysisRecords(lg.setup, *lg.slots, team, 1);
  // The save must come after both side files are read: it writes the slot's photo names and
  // breakdowns into the seven-record roster, and from then on they come from there.
  lg.Save(Transfer(team));

  // 75 players x 7 records = 525 records of 100 bytes, where the older file had 225.
  EXPECT_EQ(fs::file_size(f / RosterFileName(team)), 525u * 100u);
  const auto saved = ReadRosterFile(f, team, RosterLayout::kCurrent);
  auto expected = SamplePlayer(7);
  // SamplePlayer belongs to team 5; the load gives a player found in this roster to the team that
  // is loaded.
  expected.Player.Team = team;
  EXPECT_EQ(PackRecord(saved.Players[7].Player), PackRecord(expected.Player));
  EXPECT_EQ(PackRecord(saved.Players[7].RealStats), PackRecord(expected.RealStats));
  EXPECT_EQ(PackRecord(saved.Players[7].SeasonStats), PackRecord(expected.SeasonStats));
  // From the side file: the old roster has no ratings records, so SamplePlayer's photo7.jpg was
  // never written.
  EXPECT_EQ(RTrim(saved.Players[7].Ratings.PhotoFile), "face7.jpg");
  EXPECT_EQ(saved.Players[7].Ratings.TeamAbbreviation, "HOU");
  EXPECT_EQ(saved.Players[7].PassAnalysis.CategoryAttempts[2], 40);
  EXPECT_EQ(saved.Players[7].PassAnalysis.CategoryCompletions[2], 25);
  EXPECT_EQ(saved.Players[7].RunRecAnalysis.RunTypeYards[5], 120);
  EXPECT_EQ(saved.Players[8].PassAnalysis.CategoryAttempts[2], 0);  // dropped whole
  EXPECT_EQ(saved.Players[9].PassAnalysis.CategoryAttempts[2], 0);  // not a valid record
  EXPECT_EQ(RecordFile(f, kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(team).RosterFormat, 2004);
  // The side files are read, never written.
  EXPECT_EQ(FileBytes(f / kPhotoFileName), photoBytes);
  EXPECT_EQ(FileBytes(f / kAnalysisFileName), analysisBytes);

  // Loaded again, the team is in the current layout.
  lg.Load(Transfer(team));
  EXPECT_EQ(lg.slots->OldAgentsFile, "N");
  EXPECT_EQ(lg.slots->SlotPassAnalysis[1][7].CategoryAttempts[2], 40);
}

TEST(TeamLoad, NoGamesPlayedMeansNoBreakdowns) {
  League5 lg;
  auto teamRecord = SampleTeam(0);
  teamRecord.Won = teamRecord.Lost = teamRecord.Tied = 0;
  lg.WriteTeamFiles(kTeam, teamRecord, SampleMisc());
  PlayerAnalysisRecord good;
  good.AnalysisSlot = 2;
  good.AnalysisPlayer = 7;
  good.CategoryAttempts[2] = 40;
  RecordFile(lg.dir.Path(), kAnalysisFileName, kAnalysisRecordLength)
      .Write(AnalysisRecordNumber(kTeam, 4), good);
  lg.Load(Transfer());
  // Leaves a value in memory to tell clearing from skipping: the result must be 0, neither the 3
  // that was there nor the 40 in the file.
  lg.slots->SlotPassAnalysis[1][7].CategoryAttempts[2] = 3;
  LoadAnalysisRecords(lg.setup, *lg.slots, kTeam, 1);
  EXPECT_EQ(lg.slots->SlotPassAnalysis[1][7].CategoryAttempts[2], 0);
}

TEST(TeamLoad, PlayerRepairsWhileReading) {
  struct Case {
    const char* name;
    int16_t seasonYear;
    std::function<void(PlayerRecords&)> set;
    std::function<void(const TeamSlots&)> check;
    // Left out, it means no game in progress; the injury cases need one, since an exhibition heals
    // players and a league game does not.
    TeamGameState game{};
  };
  const std::vector<Case> cases = {
      {"a pro team in Houston in 1967 played in the second league", 1967,
       [](PlayerRecords& r) { r.Player.League = 0; },
       [](const TeamSlots& s) { EXPECT_EQ(s.SlotPlayers[1][1].League, 2); }},
      {"in 1966 it did not", 1966, [](PlayerRecords& r) { r.Player.League = 9; },
       [](const TeamSlots& s) { EXPECT_EQ(s.SlotPlayers[1][1].League, 1); }},
      {"a free agent left in the roster is an empty slot", 1990,
       [](PlayerRecords& r) { r.Player.Team = 255; },
       [](const TeamSlots& s) {
         // Team 255 marks a free agent. The whole place is emptied, statistics and depth chart
         // too, not just the player record.
         EXPECT_EQ(s.SlotPlayers[1][1].Team, 0);
         EXPECT_EQ(s.SlotPlayers[1][1].OffensePosition, "     ");
         EXPECT_EQ(s.SlotStats[kRealStats][1][1].RushAttempts, 0);
         EXPECT_EQ(s.SlotDepthCharts[1][1].TightEndDepth, 0);
       }},
      {"a player of another team becomes this team's", 1990, [](PlayerRecords& r) { r.Player.Team = 77; },
       [](const TeamSlots& s) { EXPECT_EQ(s.SlotPlayers[1][1].Team, kTeam); }},
      {"returner codes, long injuries, dashes and old backs", 1925,
       [](PlayerRecords& r) {
         // Each value falls under a rule of its own: the returner code becomes RET, a lone dash
         // becomes blank, HB becomes RB, and an injury of 17, a holder flag of 2 and a returner
         // number of 4 go back to 0.
         r.Player.SpecialPosition = FixedText("KR-PR", 5);
         r.Player.DefensePosition = FixedText("-", 5);
         r.Player.OffensePosition = FixedText("HB", 5);
         r.Player.Injury = 17;
         r.Player.HolderFlag = 2;
         r.Player.KickReturnerNumber = 4;
       },
       [](const TeamSlots& s) {
         const auto& p = s.SlotPlayers[1][1];
         EXPECT_EQ(p.SpecialPosition, "RET  ");
         EXPECT_EQ(p.DefensePosition, "     ");
         EXPECT_EQ(p.OffensePosition, "RB   ");
         EXPECT_EQ(p.Injury, 0);
         EXPECT_EQ(p.HolderFlag, 0);
         EXPECT_EQ(p.KickReturnerNumber, 0);
       }},
      {"a three-position lineman code", 1990,
       [](PlayerRecords& r) { r.Player.OffensePosition = FixedText("C-G-T", 5); },
       [](const TeamSlots& s) { EXPECT_EQ(s.SlotPlayers[1][1].OffensePosition, "OL   "); }},
      {"salary, rushing style and run limits", 1990,
       [](PlayerRecords& r) {
         // Salary 32001 becomes 0 and style X becomes O. Both run ratings fall back to 1, whether
         // the stored value is too low (0) or too high (6).
         r.Player.Salary = 32001;
         r.Player.RushingStyle = "X";
         r.Player.ShortYardage = 0;
         r.Player.Breakaway = 6;
       },
       [](const TeamSlots& s) {
         const auto& p = s.SlotPlayers[1][1];
         EXPECT_EQ(p.Salary, 0);
         EXPECT_EQ(p.RushingStyle, "O");
         EXPECT_EQ(p.ShortYardage, 1);
         EXPECT_EQ(p.Breakaway, 1);
       }},
      {"a real-life season outside the table", 1990, [](PlayerRecords& r) { r.RealStats.BaseYear = 200; },
       [](const TeamSlots& s) { EXPECT_EQ(s.SlotStats[kRealStats][1][1].BaseYear, 140); }},
      {"an exhibition heals everybody", 1990, [](PlayerRecords& r) { r.Player.Injury = 4; },
       [](const TeamSlots& s) { EXPECT_EQ(s.SlotPlayers[1][1].Injury, 0); },
       TeamGameState{true, "E", false, false}},
      {"a league game does not", 1990, [](PlayerRecords& r) { r.Player.Injury = 4; },
       [](const TeamSlots& s) { EXPECT_EQ(s.SlotPlayers[1][1].Injury, 4); },
       TeamGameState{true, "L", false, false}},
      {"2003: a part-time player's durability", 2003,
       [](PlayerRecords& r) {
         r.RealStats.Games = 7;
         r.RealStats.BaseYear = 153;
       },
       [](const TeamSlots& s) { EXPECT_EQ(s.SlotPlayers[1][1].Durability, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    League5 lg;
    auto teamRecord = SampleTeam(2004);
    teamRecord.SeasonYear = c.seasonYear;
    lg.WriteTeamFiles(kTeam, teamRecord, SampleMisc());
    lg.WriteCurrentRoster(kTeam, [&](Roster& r) { c.set(r.Players[1]); });
    auto t = Transfer();
    test::SetSessionGame(*lg.session, c.game);
    lg.Load(t);
    c.check(*lg.slots);
  }
}

TEST(TeamLoad, LogoAndMiscRepairs) {
  struct Case {
    const char* logo;
    const char* expected;
  };
  // A gif or bmp name is kept, whatever its capitals and the blanks around it. A png or a blank
  // name gets Korvane.jpg, a jpeg KVNHELM5.WMF.
  const Case cases[] = {
      {"team.gif", "team.gif"},      {" Team.Bmp ", " Team.Bmp "}, {"team.png", "Korvane.jpg"},
      {"team.jpeg", "KVNHELM5.WMF"}, {"", "Korvane.jpg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logo);
    League5 lg;
    auto misc = SampleMisc();
    misc.LogoPicture = FixedText(c.logo, 50);
    lg.WriteTeamFiles(kTeam, SampleTeam(2004), misc);
    lg.Load(Transfer());
    EXPECT_EQ(RTrim(lg.slots->SlotTeamMisc[1].LogoPicture), RTrim(c.expected));
  }

  League5 lg;
  auto misc = SampleMisc();
  misc.FightSongMarker = 0;
  // One colour out of range resets its pair: road fore and home back are spoiled, yet both pairs
  // end with background 0 and foreground 16777215.
  misc.RoadForeColor = 1000000000;
  misc.HomeBackColor = 1000000000;
  // 21 losses go back to 0 while the plausible 3 wins stay, so the counts are judged one by one.
  misc.ConferenceLosses = 21;
  misc.RunPlaysCalled[kGameElement] = 9;
  lg.WriteTeamFiles(kTeam, SampleTeam(2004), misc);
  lg.Load(Transfer());
  const auto& m = lg.slots->SlotTeamMisc[1];
  EXPECT_EQ(m.FightSong, FixedText("Kvn Cheer 4", 24));
  EXPECT_EQ(m.FightSongMarker, 23);
  EXPECT_EQ(m.RoadBackColor, 0);
  EXPECT_EQ(m.RoadForeColor, 16777215);
  EXPECT_EQ(m.HomeBackColor, 0);
  EXPECT_EQ(m.HomeForeColor, 16777215);
  EXPECT_EQ(m.ConferenceLosses, 0);
  EXPECT_EQ(m.ConferenceWins, 3);
  EXPECT_EQ(m.RunPlaysCalled[kGameElement], 0);
}

TEST(TeamLoad, SeasonFigures) {
  struct Case {
    const char* name;
    const char* kind;
    int16_t year;
    int won;
    int seasonGames;
    int realSeasonGames;
    // League season divided by real season, 16 / 14 for 1970. A season of no games becomes four,
    // yet the scale stays 1 where 4 / 16 would be 0.25. A league season already played out counts
    // as 18 games.
    double usageScale;
    int seasonGamesAfter;
  };
  const Case cases[] = {
      {"a pro team", "P", 1990, 8, 16, 16, 1.0, 16},
      {"a longer league season", "P", 1970, 8, 16, 14, 16.0 / 14, 16},
      {"a college team after 1977", "C", 1990, 8, 16, 11, 16.0 / 11, 16},
      {"a college team before", "C", 1970, 8, 16, 11, 16.0 / 11, 16},
      {"a league season already played out", "P", 1990, 16, 16, 16, 18.0 / 16, 16},
      {"a season of no games is four", "P", 1990, 0, 0, 16, 1.0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    League5 lg;
    auto teamRecord = SampleTeam(2004);
    teamRecord.TeamKind = c.kind;
    teamRecord.SeasonYear = c.year;
    teamRecord.Won = static_cast<uint8_t>(c.won);
    teamRecord.Lost = 0;
    lg.league->LeagueRules.SeasonGames = static_cast<uint8_t>(c.seasonGames);
    lg.WriteTeamFiles(kTeam, teamRecord, SampleMisc());
    lg.Load(Transfer(kTeam, 2));
    EXPECT_EQ(lg.slots->RealSeasonGames[2], c.realSeasonGames);
    EXPECT_EQ(lg.slots->GamesPlayed[2], c.won);
    EXPECT_DOUBLE_EQ(lg.slots->UsageScale[2], c.usageScale);
    EXPECT_EQ(lg.league->LeagueRules.SeasonGames, c.seasonGamesAfter);
  }
}

TEST(TeamSave, InjuriesCountDownOncePerLeagueGameSave) {
  struct Case {
    const char* name;
    TeamGameState game;
    std::vector<int> injuries;  // after each of three saves
  };
  const Case cases[] = {
      {"a league game", {true, "L", false, false}, {2, 1, 0}},
      {"the checkpoint", {true, "L", false, true}, {3, 3, 3}},
      {"no game", {false, "L", false, false}, {3, 3, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    League5 lg;
    lg.WriteTeamFiles(kTeam, SampleTeam(2004), SampleMisc());
    lg.WriteCurrentRoster(kTeam, [](Roster& r) { r.Players[2].Player.Injury = 3; });
    auto t = Transfer();
    lg.Load(t);
    // Set after the load, so only the saves see the game. The slot is not loaded again between
    // them, so each league game save counts down from what the one before left in memory: 3, 2, 1,
    // 0.
    test::SetSessionGame(*lg.session, c.game);
    for (int after : c.injuries) {
      lg.Save(t);
      EXPECT_EQ(ReadRosterFile(lg.dir.Path(), kTeam, RosterLayout::kCurrent).Players[2].Player.Injury, after);
      // A checkpoint or a save outside a game counts nothing down, so GameInjury is checked only
      // for the league game's own saves.
      if (c.game.GameInProgress && !c.game.SavingCheckpoint) {
        EXPECT_EQ(lg.slots->SlotStats[kGameStats][1][2].GameInjury, after);
      }
    }
  }
}

TEST(TeamSave, InactiveOtherThan99BecomesActive) {
  League5 lg;
  lg.WriteTeamFiles(kTeam, SampleTeam(2004), SampleMisc());
  lg.WriteCurrentRoster(kTeam);
  lg.Load(Transfer());
  // 5 is neither 0 nor 99 and is saved as 0. Player 3, inactive with 99 in the sample, shows that
  // the real mark is kept.
  lg.slots->SlotPlayers[1][4].Inactive = 5;
  lg.Save(Transfer());
  const auto saved = ReadRosterFile(lg.dir.Path(), kTeam, RosterLayout::kCurrent);
  EXPECT_EQ(saved.Players[3].Player.Inactive, 99);
  EXPECT_EQ(saved.Players[4].Player.Inactive, 0);
}

TEST(TeamSave, TeamZeroWritesNothing) {
  League5 lg;
  lg.Save(Transfer(0));
  EXPECT_TRUE(fs::is_empty(lg.dir.Path()));
}

TEST(TeamSave, PlayoffGameWithoutStatisticsKeepsTheTeamRecords) {
  for (uint8_t update : {0, 1}) {
    SCOPED_TRACE(int{update});
    League5 lg;
    lg.league->PlayoffBracket.PlayoffUpdateStats = update;
    lg.WriteTeamFiles(kTeam, SampleTeam(2004), SampleMisc());
    lg.WriteCurrentRoster(kTeam);
    auto t = Transfer();
    lg.Load(t);
    // Changed in memory only, so a 9 or 999 in the files can only have come from this save.
    lg.slots->SlotTeams[1].Won = 9;
    lg.slots->SlotTeamMisc[1].HomeWins = 9;
    lg.slots->SlotPlayers[1][1].Salary = 999;
    // The third value marks a playoff game. Without statistics updates, the team and miscellaneous
    // records keep their stored figures, 5 wins here, while the roster is saved either way with
    // its salary of 999.
    test::SetSessionGame(*lg.session, {true, "L", true, false});
    lg.Save(t);
    const auto& f = lg.dir.Path();
    EXPECT_EQ(RecordFile(f, kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(kTeam).Won, update ? 9 : 5);
    EXPECT_EQ(RecordFile(f, kTeamMiscFileName, kTeamMiscRecordLength).Read<TeamMiscRecord>(kTeam).HomeWins,
              update ? 9 : SampleMisc().HomeWins);
    EXPECT_EQ(ReadRosterFile(f, kTeam, RosterLayout::kCurrent).Players[1].Player.Salary, 999);
  }
}

}  // namespace
}  // namespace huddle

namespace huddle {
namespace {

TEST(TeamLoad, LineupPlacesAndRoles) {
  struct Case {
    const char* name;
    TeamGameState game;
    bool injuredPlays;
  };
  const Case cases[] = {
      {"outside a game", {}, true},
      {"in a league game", {true, "L", false, false}, false},
      {"in an exhibition", {true, "E", false, false}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    League5 lg;
    lg.WriteTeamFiles(kTeam, SampleTeam(2004), SampleMisc());
    lg.WriteCurrentRoster(kTeam, [](Roster& r) {
      // Player 4 tests two things: the injury takes him out of the lineup in the league game case
      // alone, and as the earliest of three punters he must lose the role to player 6.
      r.Players[4].Player.Injury = 2;
      r.Players[4].Player.PunterFlag = 1;
      r.Players[4].Ratings.OffenseSlots[1] = 3;
      r.Players[6].Player.PunterFlag = 1;
      r.Players[5].Player.PunterFlag = 1;
    });
    // The slot's previous team had a holder; this roster names none.
    lg.slots->lineups.Holder[1] = 9;
    auto t = Transfer();
    test::SetSessionGame(*lg.session, c.game);
    lg.Load(t);
    const auto& l = lg.slots->lineups;
    EXPECT_EQ(l.Holder[1], 0);
    EXPECT_EQ(l.Punter[1], 6);  // the later of two punters
    // Indexed by slot, formation and player. An exhibition heals him, and outside a game his
    // injury does not cost him the place, so place 3 is kept in both.
    EXPECT_EQ(l.OffensePlatoonSlot[1][1][4], c.injuredPlays ? 3 : 0);
  }
}

TEST(TeamSave, StoresLineupPlacesAndRoles) {
  League5 lg;
  lg.WriteTeamFiles(kTeam, SampleTeam(2004), SampleMisc());
  lg.WriteCurrentRoster(kTeam, [](Roster& r) {
    r.Players[2].Player.PunterFlag = 1;
    r.Players[3].Player.HolderFlag = 1;
  });
  lg.Load(Transfer());
  auto& l = lg.slots->lineups;
  // The lineup tables and the player records face opposite ways: the table's place 2 holds player
  // 7, and the save writes number 2 into player 7's record.
  l.KickReturners[1][2] = 7;
  l.Punter[1] = 8;
  l.Holder[1] = 9;
  // Formation 12, player 10 in the table; in the file it is entry 12 of player 10's OffenseSlots.
  l.OffensePlatoonSlot[1][12][10] = 11;
  lg.Save(Transfer());
  const auto saved = ReadRosterFile(lg.dir.Path(), kTeam, RosterLayout::kCurrent);
  EXPECT_EQ(saved.Players[7].Player.KickReturnerNumber, 2);
  EXPECT_EQ(saved.Players[2].Player.PunterFlag, 0);  // no longer the punter
  EXPECT_EQ(saved.Players[8].Player.PunterFlag, 1);
  EXPECT_EQ(saved.Players[3].Player.HolderFlag, 1);  // a former holder keeps his mark
  EXPECT_EQ(saved.Players[9].Player.HolderFlag, 1);
  EXPECT_EQ(saved.Players[10].Ratings.OffenseSlots[12], 11);
}

}  // namespace
}  // namespace huddle
