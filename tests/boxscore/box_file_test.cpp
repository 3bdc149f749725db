/*
 * Pins the box file down to its bytes: record layouts, area ranges, text markers, the limits
 * applied on writing and what comes back on reading. Writing tests fill a session, usually with
 * BuildCheckpointGame, pass it to WriteBoxFile or BuildBoxFile and look at fixed offsets; reading
 * tests load such a file and compare the session with the source. Files of the older 60,000-byte
 * layout are put together by hand in MakeOldFile. Byte offsets count from 0, while records, lines,
 * sides, players and plays count from 1, which is why so many expressions subtract one.
 */
#include "boxscore/box_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "boxscore/box_text_file.h"
#include "common/file_replace.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

constexpr const char* kToday = "12-14-2026";

// The fixture game stopped in the third quarter, with everything a checkpoint keeps.
void BuildCheckpointGame(Session& s) {
  // The fixture has to come first, as the assignments below overwrite parts of the game it builds.
  test::BuildFixtureGame(s);
  Game& g = s.game;
  // The lower-case name and the one with a trailing space try out the heading of the file, which
  // must still read "ABC 24 DEF 17".
  s.slots.SlotTeams[1].Abbreviation = "abc";
  s.slots.SlotTeams[2].Abbreviation = "DEF ";
  g.Score = {0, 24, 17};
  g.GameOver = "N";
  g.GameUnderway = "Y";
  g.Quarter = 3;
  g.QuarterClock = 412;
  g.Down = 3;
  g.YardsToGo = 7;
  g.YardsToGoal = 35;
  g.PlayPhase = "DEFENSE";
  g.PlayCall = "PASS";
  g.DefenseCall = "BLITZ";
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.TossWinner = 1;
  g.OpeningKicker = 2;
  g.OpeningReceiver = 1;
  g.SecondHalfChooser = 1;
  g.TwoMinuteWarningGiven[2] = "Y";
  g.HurryUpLock = "Y";
  g.GameStateCode = 7;
  g.CurrentPbpSpeed = 3;
  g.SideController = {"", "H", "C"};
  g.TimeoutsLeft = {0, 2, 1};
  g.AudiblesLeft = {0, 3, 2};
  g.ChallengesLeft = {0, 1, 2};
  g.GamePrecipitation = "Heavy Rain";
  g.GameWind = "10-20";
  g.WindSpeed = 14;
  g.FieldCondition = -2.5;
  g.RainLevel = 3;
  g.GameTemperature = 38;
  g.GameInjuryList = "Baker-2";
  g.TeamPunts = {0, 3, 4};
  g.TeamPuntYards = {0, 130, 171};
  g.TeamExtraPointAttempts = {0, 3, 2};
  g.TeamExtraPointsMade = {0, 3, 2};
  g.TeamFieldGoalAttempts = {0, 1, 1};
  g.TeamFieldGoalsMade = {0, 1, 1};
  g.TeamSafeties = {0, 0, 1};
  g.TeamRushTouchdowns = {0, 1, 1};
  g.TeamPassTouchdowns = {0, 1, 2};
  g.TeamNetOffense = {0, 285, 273};
  // The periods add up to the score set above: 7 + 10 + 7 = 24 for side 1 and 0 + 10 + 7 = 17 for
  // side 2. Index 0 is a filler, as elsewhere in these arrays.
  g.QuarterScores[1] = {0, 7, 10, 7, 0, 0, 0};
  g.QuarterScores[2] = {0, 0, 10, 7, 0, 0, 0};
  g.ScoringSummaryCount = 2;
  // Entry 0 is a filler. The second play has a description longer than its column, so the tests
  // can see where it is cut.
  g.PlayLog = {
      PlayLogLine{},
      {"1 10", "own20", "12:34 ", "Baker 5 yd run", "Bas", "RUN OFFTACKLE", "4-3  Z", "BASIC", "7-0"},
      {"2  5", "own25", "12:01 ", "Adams pass to Clarkson-Smith for 31", "4WR", "PASS LONG/c", "3-4 dM",
       "PASS", ""},
      {"1 10", "opp44", "11:30 ", "Baker 2 yd run", "2T1", "RUN DIVE", "4-3  Z", "RUN", "14-7"}};
  g.PlayLogCount = 3;
  g.GameOffenseScoutCount = {0, 2, 1};
  g.GameDefenseScoutCount = {0, 1, 2};
  g.GameOffenseScoutLog[1][1] = {1, 2, 1, 4, 21, 3, 0, {}};
  g.GameOffenseScoutLog[1][2] = {2, 3, 2, 1, 3, 0, 1, {}};
  g.GameOffenseScoutLog[2][1] = {3, 5, 3, 6, 24, 2, 0, {}};
  g.GameDefenseScoutLog[1][1] = {1, 2, 1, 2, 3, 4, 2, 1, 1, 0};
  g.GameDefenseScoutLog[2][2] = {4, 1, 3, 5, 5, 1, 0, 0, 2, 0};
  s.slots.SlotTeamMisc[1].ChallengesUsed[kGameElement] = 1;
  s.slots.SlotTeamMisc[2].RunPlaysCalled[kGameElement] = 19;
  s.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement] = 1805.4;
  // The sidelined flag and the injury travel in the file as snapshots inside the side's team game
  // record, and reading puts them back into these two places.
  s.slots.lineups.Sidelined[1][2] = 1;
  s.slots.SlotPlayers[1][2].Injury = 2;
  PassAnalysisLine& passing = s.slots.SlotGamePassAnalysis[1][1];
  passing.CategoryAttempts[3] = 12;
  passing.CategoryCompletions[3] = 7;
  passing.CategoryPassYards[3] = 88;
  passing.CategorySacks[10] = 2;
  s.slots.SlotGamePassAnalysis[2][4].BigHoles = 1;
  s.slots.SlotGamePassAnalysis[2][4].PlayerPenaltyYards = 15;
  RunRecAnalysisLine& running = s.slots.SlotGameRunRecAnalysis[1][2];
  running.RunTypeAttempts[4] = 18;
  running.RunTypeYards[4] = 82;
  running.CategoryTargets[2] = 5;
  s.slots.SlotStats[kGameStats][1][2].TimesTargeted = 5;
}

// Binary mode keeps line endings untranslated, so positions in the vector are positions in the
// file. A file that cannot be opened gives an empty vector, which the size checks then catch.
std::vector<uint8_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Nothing here checks the range, so the caller must know that from + n lies within the bytes.
std::string Text(const std::vector<uint8_t>& bytes, size_t from, size_t n) {
  return std::string(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + n));
}

std::string LineAt(const std::vector<uint8_t>& bytes, const BoxArea& area, int k) {
  return std::string(
      RTrim(Text(bytes, area.Begin() + static_cast<size_t>(k - 1) * area.length, area.length)));
}

template <class R>
std::vector<uint8_t> Packed(const R& r) {
  return PackRecord(r);
}

// ---- Layouts -------------------------------------------------------------------------------------

TEST(BoxFileLayout, RecordSizesAndFieldOffsets) {
  EXPECT_EQ(RecordSize<BoxHeaderRecord>(), 99U);
  EXPECT_EQ(RecordSize<BoxSideRecord>(), 100U);
  EXPECT_EQ(RecordSize<BoxGameInfo>(), 99U);
  EXPECT_EQ(RecordSize<BoxLine>(), 100U);
  EXPECT_EQ(RecordSize<OldBoxLine>(), 80U);
  EXPECT_EQ(RecordSize<Blank250Record>(), 250U);

  // The fields get telling values, and the packed bytes are then looked up at fixed offsets. A
  // field that is moved or resized therefore shows up as a wrong byte there or at a later offset.
  BoxHeaderRecord h;
  h.PlayPhase = "P";
  h.LeagueGame = "Y";
  // The two bytes differ so that their order can be seen: 0x0102 is stored low byte first, with
  // 0x02 at offset 38.
  h.ScheduleGameIndex = 0x0102;
  h.OffenseSide = 9;
  h.ParkNumber = 0x0304;
  h.GameWind = "W";
  h.GamePrecipitation = "R";
  h.GameTemperature = 0x0506;
  h.FieldCondition = 1.0;
  h.InternetGame = "I";
  const std::vector<uint8_t> hb = Packed(h);
  EXPECT_EQ(hb[20], 'P');
  EXPECT_EQ(hb[35], 'Y');
  EXPECT_EQ(hb[38], 0x02);
  EXPECT_EQ(hb[57], 9);
  EXPECT_EQ(hb[60], 0x04);
  EXPECT_EQ(hb[62], 'W');
  EXPECT_EQ(hb[72], 'R');
  EXPECT_EQ(hb[80], 0x06);
  EXPECT_EQ(hb[97], 0x3F);  // the high byte of 1.0
  EXPECT_EQ(hb[98], 'I');

  BoxSideRecord r;
  r.RealSeasonGames = 1;
  r.Team = 2;
  r.Controller = "C";
  r.RushYards = 0x0304;
  r.ThirdDownConversions = 5;
  r.NetOffense = 0x0607;
  r.PenaltyYards = 8;
  r.SackYards = 9;
  r.PuntYards = 0x0A0B;
  // Element 0 is not stored. The five periods take one byte each, from 11 at offset 46 to 15 at
  // offset 50.
  r.PeriodPoints = {0, 11, 12, 13, 14, 15};
  // Four different bytes show a four-byte whole number stored low byte first, from 0x13 at offset
  // 51 to 0x10 at offset 54.
  r.PossessionSeconds = 0x10111213;
  r.FourthDownConversions = 16;
  r.ChallengesLeft = 17;
  r.InjuryText = "X";
  r.OffenseScoutCount = 18;
  r.DefenseScoutCount = 19;
  const std::vector<uint8_t> rb = Packed(r);
  EXPECT_EQ(rb[2], 1);
  EXPECT_EQ(rb[5], 2);
  EXPECT_EQ(rb[7], 'C');
  EXPECT_EQ(rb[10], 0x04);
  EXPECT_EQ(rb[23], 5);
  EXPECT_EQ(rb[25], 0x07);
  EXPECT_EQ(rb[28], 8);
  EXPECT_EQ(rb[29], 9);
  EXPECT_EQ(rb[34], 0x0B);
  EXPECT_EQ(rb[46], 11);
  EXPECT_EQ(rb[50], 15);
  EXPECT_EQ(rb[51], 0x13);
  EXPECT_EQ(rb[54], 0x10);
  EXPECT_EQ(rb[55], 16);
  EXPECT_EQ(rb[57], 17);
  EXPECT_EQ(rb[58], 'X');
  EXPECT_EQ(rb[98], 18);
  EXPECT_EQ(rb[99], 19);

  BoxGameInfo i;
  i.Down = 1;
  i.ScoringSummaryCount = 2;
  i.GameUnderway = "U";
  i.OffenseFormation = 3;
  i.LeagueGame = "L";
  i.Quarter = 4;
  i.WindSpeed = 5;
  i.GameStateCode = 6;
  i.GameTemperature = 7;
  i.GameWind = "W";
  i.GamePrecipitation = "P";
  i.GameMvp = "M";
  i.SnowLevel = 8;
  i.Week = 9;
  // The count has a single byte, as the next field starts at offset 92. That is why the writer has
  // to limit the play count to 255.
  i.PlayLogCount = 10;
  i.ScheduleGameIndex = 11;
  i.InternetGame = "I";
  i.SecondHalfChooser = 12;
  i.HurryUpLock = "H";
  const std::vector<uint8_t> ib = Packed(i);
  EXPECT_EQ(ib[3], 1);
  EXPECT_EQ(ib[7], 2);
  EXPECT_EQ(ib[8], 'U');
  EXPECT_EQ(ib[19], 3);
  EXPECT_EQ(ib[22], 'L');
  EXPECT_EQ(ib[25], 4);
  EXPECT_EQ(ib[44], 5);
  EXPECT_EQ(ib[45], 6);
  EXPECT_EQ(ib[56], 7);
  EXPECT_EQ(ib[58], 'W');
  EXPECT_EQ(ib[64], 'P');
  EXPECT_EQ(ib[76], 'M');
  EXPECT_EQ(ib[88], 8);
  EXPECT_EQ(ib[90], 9);
  EXPECT_EQ(ib[91], 10);
  EXPECT_EQ(ib[92], 11);
  EXPECT_EQ(ib[94], 'I');
  EXPECT_EQ(ib[97], 12);
  EXPECT_EQ(ib[98], 'H');
}

TEST(BoxFileLayout, AreaMapByteRanges) {
  struct Case {
    const char* name;
    BoxArea area;
    size_t begin, end;
  };
  // The current areas follow one another without a gap, from 400, behind the four 100-byte header
  // records, up to 81000. In the older layout the fine print runs to 30400 and overlaps the team
  // game records at 28000, so only its first (28000 - 12800) / 80 = 190 lines can hold text.
  const Case cases[] = {
      {"scoring summary", box_area::kScoringSummary, 400, 3400},
      {"box-score text", box_area::kBoxScoreText, 3400, 16000},
      {"fine print", box_area::kFinePrint, 16000, 42000},
      {"team game records", box_area::kTeamGameRecords, 42000, 44000},
      {"visitor lines", box_area::kVisitorLines, 44000, 51500},
      {"home lines", box_area::kHomeLines, 51500, 59000},
      {"analysis", box_area::kAnalysis, 59000, 74000},
      {"never written", box_area::kUnwritten, 74000, 75000},
      {"scouting logs", box_area::kScoutLogs, 75000, 81000},
      {"old scoring summary", old_box_area::kScoringSummary, 400, 2800},
      {"old box-score text", old_box_area::kBoxScoreText, 2800, 12800},
      {"old fine print", old_box_area::kFinePrint, 12800, 30400},
      {"old team game records", old_box_area::kTeamGameRecords, 28000, 30000},
      {"old visitor lines", old_box_area::kVisitorLines, 30000, 37500},
      {"old home lines", old_box_area::kHomeLines, 37500, 45000},
      {"old analysis", old_box_area::kAnalysis, 45000, 60000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.area.Begin(), c.begin) << c.name;
    EXPECT_EQ(c.area.End(), c.end) << c.name;
  }
  // The older fine print's text stops where the team game records begin.
  EXPECT_EQ(old_box_area::kFinePrint.Begin() + old_box_area::kFinePrintTextLines * 80U,
            old_box_area::kTeamGameRecords.Begin());
}

// ---- Text areas ----------------------------------------------------------------------------------

std::vector<std::string> Numbered(int n, const char* prefix) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

TEST(BoxFileText, BoxScoreEndsWithEndboxWhenThereIsRoom) {
  // The area has room for 126 lines. 125 lines leave the last one for the marker, while 126 fill
  // the area and the marker is dropped, so a reader cannot count on finding it. After a short text
  // the rest of the area is blank.
  const std::vector<std::string> short125 = BoxScoreAreaLines(Numbered(125, "b"));
  ASSERT_EQ(short125.size(), 126U);
  EXPECT_EQ(short125[124], "b125");
  EXPECT_EQ(short125[125], "ENDBOX");
  const std::vector<std::string> full126 = BoxScoreAreaLines(Numbered(126, "b"));
  EXPECT_EQ(full126[125], "b126");
  EXPECT_EQ(std::count(full126.begin(), full126.end(), "ENDBOX"), 0);
  const std::vector<std::string> two = BoxScoreAreaLines(Numbered(2, "b"));
  EXPECT_EQ(two[2], "ENDBOX");
  EXPECT_EQ(two[3], "");
}

TEST(BoxFileText, FinePrintMarkersAndTheStopLine) {
  const std::vector<std::string> lines217 = FinePrintAreaLines(Numbered(217, "p"));
  ASSERT_EQ(lines217.size(), 260U);
  EXPECT_EQ(lines217[216], "p217");
  EXPECT_EQ(lines217[217], "GAME");
  EXPECT_EQ(lines217[218], "ENDFINEPRINT");
  EXPECT_EQ(lines217[219], "ENDFINEPRINT");
  EXPECT_EQ(lines217[220], "");

  const std::vector<std::string> lines230 = FinePrintAreaLines(Numbered(230, "p"));
  EXPECT_EQ(lines230[218], "p219");
  EXPECT_EQ(lines230[219], "ENDFINEPRINT");  // line 220
  EXPECT_EQ(lines230[220], "p221");
  EXPECT_EQ(lines230[230], "GAME");
  EXPECT_EQ(lines230[231], "ENDFINEPRINT");

  // 600 lines do not fit the working list: the area holds the first 260 and no marker but line 220.
  const std::vector<std::string> lines600 = FinePrintAreaLines(Numbered(600, "p"));
  EXPECT_EQ(lines600[259], "p260");
}

// ---- The written file ----------------------------------------------------------------------------

TEST(BoxFileWrite, FileFieldByField) {
  test::TempDir dir;
  Session s;
  BuildCheckpointGame(s);
  WriteBoxFile(s, dir / "BOX3.BOX", {.Today = kToday});
  const std::vector<uint8_t> f = FileBytes(dir / "BOX3.BOX");
  // An ASSERT, because the offsets below would run past the end of a shorter vector.
  ASSERT_EQ(f.size(), 81000U);
  // The abbreviations are put in upper case and trimmed before the scores are added, and the
  // heading is padded to 20 characters.
  EXPECT_EQ(Text(f, 0, 20), "ABC 24 DEF 17       ");
  EXPECT_EQ(Text(f, 20, 15), "DEFENSE        ");
  // The field in the first record has 8 bytes, from 72 to 79, and cuts "Heavy Rain". The 12-byte
  // field in the fourth record, checked below at 300 + 64, holds it whole.
  EXPECT_EQ(Text(f, 72, 8), "Heavy Ra");
  // The record is 99 bytes long in a slot of 100, so the last byte of the slot stays zero. The
  // same goes for the game info record, which ends at 398.
  EXPECT_EQ(f[99], 0);
  EXPECT_EQ(Text(f, 300 + 64, 12), "Heavy Rain  ");
  EXPECT_EQ(f[399], 0);
  // The side records start at 100 and 200 and the game info at 300; the second number in each sum
  // is the field's offset from the layout test.
  EXPECT_EQ(f[100 + 7], 'H');
  EXPECT_EQ(f[200 + 7], 'C');
  EXPECT_EQ(f[100 + 32], 24);                  // points
  EXPECT_EQ(Text(f, 100 + 58, 7), "Baker-2");  // injury text, first half
  EXPECT_EQ(f[300 + 90], 9);                   // week: the home team's games played
  EXPECT_EQ(LineAt(f, box_area::kScoringSummary, 1), "1st DAL Baker 5 run (Dunn kick)");
  // Record 237 starts at 236 * 250 = 59000 and is the first of the analysis area. It holds only
  // spaces, and the records of the players start at 238.
  EXPECT_EQ(Text(f, 59000, 250), std::string(250, ' '));  // record 237
  // The gap between the analysis and the scouting logs is zero bytes, not spaces.
  EXPECT_TRUE(std::all_of(f.begin() + 74000, f.begin() + 75000, [](uint8_t b) { return b == 0; }));
  // The box-score text and the fine print as the texts give them.
  EXPECT_EQ(LineAt(f, box_area::kFinePrint, 1), "Play-By-Play");
  EXPECT_EQ(LineAt(f, box_area::kFinePrint, 6), "GAME");
  EXPECT_EQ(LineAt(f, box_area::kFinePrint, 7), "ENDFINEPRINT");
  EXPECT_EQ(LineAt(f, box_area::kFinePrint, 220), "ENDFINEPRINT");
  EXPECT_NE(LineAt(f, box_area::kBoxScoreText, 1).find(kToday), std::string::npos);
  // Team game records carry the sidelined and player-status tables.
  const auto misc = UnpackRecord<TeamMiscRecord>(std::span(f).subspan(42000, 1000));
  EXPECT_EQ(misc.GameSidelinedSnapshot[2], 1);
  EXPECT_EQ(misc.GameInjurySnapshot[2], 2);
  // Player lines: side 1 player 2 at record 442, side 2 player 2 at 517.
  EXPECT_EQ(UnpackRecord<StatLine>(std::span(f).subspan(44100, 100)).RushYards, 82);
  EXPECT_EQ(UnpackRecord<StatLine>(std::span(f).subspan(51600, 100)).RushYards, 104);
  // Scouting logs: offence of side 1 at record 51, defence of side 2 at record 54.
  EXPECT_EQ(f[75000 + 4], 21);
  // The logs are four blocks of 1500 bytes, so record 54 starts at 53 * 1500 = 79500. Its second
  // entry lies 10 bytes further on, and byte 4 is the fifth value given for side 2 in
  // BuildCheckpointGame.
  EXPECT_EQ(f[79500 + 10 + 4], 5);
}

TEST(BoxFileWrite, ClampsStoreTheBytesAndKeepTheGameTotals) {
  test::TempDir dir;
  Session s;
  BuildCheckpointGame(s);
  Game& g = s.game;
  g.PenaltyYardsTotal[1] = 260;
  g.TeamSackYards[2] = 301;
  g.TeamRushYards[1] = 40000;  // beyond an Integer: saturates
  g.YardsToGoal = -2;
  g.PlayLogCount = 300;
  g.TimeoutsLeft[2] = -1;
  g.YardsToGo = -3;
  WriteBoxFile(s, dir / "X.HAL", {.Today = kToday});
  const std::vector<uint8_t> f = FileBytes(dir / "X.HAL");
  EXPECT_EQ(f[100 + 28], 255);
  EXPECT_EQ(f[200 + 29], 255);
  // 40000 is stored as 32767, or 0x7FFF, low byte first. Without the limit it would wrap to a
  // negative number.
  EXPECT_EQ(f[100 + 10], 0xFF);
  EXPECT_EQ(f[100 + 11], 0x7F);
  EXPECT_EQ(f[300 + 4], 0);  // a negative distance is not stored
  EXPECT_EQ(f[300 + 91], 255);
  // The limits work in two ways. Penalty and sack yards are cut to 255 only in the bytes, and the
  // session keeps 260 and 301. The distance to the goal, the play count and the timeouts are
  // changed in the session as well: -2 to 0, 300 to 255 and -1 to 0. YardsToGo stays at -3
  // although the file holds 0.
  EXPECT_EQ(g.PenaltyYardsTotal[1], 260);
  EXPECT_EQ(g.TeamSackYards[2], 301);
  EXPECT_EQ(g.YardsToGoal, 0);
  EXPECT_EQ(g.PlayLogCount, 255);
  EXPECT_EQ(g.TimeoutsLeft[2], 0);
  EXPECT_EQ(g.YardsToGo, -3);
}

TEST(BoxFileWrite, MassAutoplayLeavesTheHeaderRecordsZero) {
  Session s;
  BuildCheckpointGame(s);
  s.MassAutoplayRunning = "Y";
  const std::vector<uint8_t> f = BuildBoxFile(s, {.Today = kToday});
  // The first 400 bytes are the four header records. A file written this way has no teams, score
  // or clock to read back from them.
  EXPECT_TRUE(std::all_of(f.begin(), f.begin() + 400, [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(f[400], '1');  // the scoring summary is written all the same
}

TEST(BoxFileWrite, AnImportedGameKeepsItsTeamGameRecords) {
  Session s;
  BuildCheckpointGame(s);
  std::array<TeamMiscRecord, 3> imported{};
  imported[1].RunPlaysCalled[kGameElement] = 33;
  imported[2].GameSidelinedSnapshot[9] = 1;
  const std::vector<uint8_t> f = BuildBoxFile(s, {.Today = kToday, .ImportedTeamGameRecords = &imported});
  // The whole record must match, snapshots included. The session has player 2 of side 1 sidelined
  // and injured, so a writer that still filled in the snapshots from the session would fail here.
  EXPECT_EQ(std::vector<uint8_t>(f.begin() + 42000, f.begin() + 43000), PackRecord(imported[1]));
  EXPECT_EQ(std::vector<uint8_t>(f.begin() + 43000, f.begin() + 44000), PackRecord(imported[2]));
}

// ---- Analysis records ------------------------------------------------------------------------------

PlayerAnalysisRecord AnalysisAt(const std::vector<uint8_t>& f, int record) {
  // Records count from 1 over the whole file in steps of 250 bytes, not from the start of the
  // area: record 238 begins at 237 * 250 = 59250.
  return UnpackRecord<PlayerAnalysisRecord>(std::span(f).subspan(static_cast<size_t>(record - 1) * 250, 250));
}

TEST(BoxFileAnalysis, SixtyPlayersFillTheAreaAndTheLastOverwritesRecord296) {
  Session s;
  for (int p = 1; p <= 60; ++p) s.slots.SlotStats[kGameStats][1][p].RushAttempts = 1;
  const std::vector<uint8_t> f = BuildBoxFile(s, {.Today = kToday});
  // The area ends with record 296. With 237 kept blank there are 59 places for 60 players: 1 to 58
  // take records 238 to 295, and both 59 and 60 go to 296, where the later one stays.
  for (int k = 1; k <= 58; ++k) {
    EXPECT_EQ(AnalysisAt(f, 237 + k).AnalysisSlot, 1) << k;
    EXPECT_EQ(AnalysisAt(f, 237 + k).AnalysisPlayer, k) << k;
  }
  EXPECT_EQ(AnalysisAt(f, 296).AnalysisPlayer, 60);
  // A used record keeps the blank's spaces after its 241 bytes.
  EXPECT_EQ(Text(f, 237 * 250 + 241, 9), std::string(9, ' '));
}

TEST(BoxFileAnalysis, WhoGetsARecord) {
  // The lambdas capture nothing and so convert to a plain function pointer, which lets each row
  // carry its own setup.
  struct Case {
    const char* name;
    void (*set)(Session&);
    bool record;
  };
  const Case cases[] = {
      {"one penalty", [](Session& s) { s.slots.SlotGamePassAnalysis[2][5].PlayerPenalties = 1; }, true},
      {"penalty yards", [](Session& s) { s.slots.SlotGamePassAnalysis[2][5].PlayerPenaltyYards = 5; }, true},
      {"negative penalty yards",
       [](Session& s) { s.slots.SlotGamePassAnalysis[2][5].PlayerPenaltyYards = -5; }, false},
      {"a sack taken", [](Session& s) { s.slots.SlotStats[kGameStats][2][5].TimesSacked = 1; }, true},
      {"thrown to", [](Session& s) { s.slots.SlotStats[kGameStats][2][5].TimesTargeted = 1; }, true},
      {"an MVP award", [](Session& s) { s.slots.SlotGamePassAnalysis[2][5].MvpAwards = 1; }, true},
      {"tackles only", [](Session& s) { s.slots.SlotStats[kGameStats][2][5].Tackles = 4; }, false},
  };
  for (const Case& c : cases) {
    Session s;
    c.set(s);
    // Each row starts from an empty session with one value set, so record 238 is either player 5
    // of side 2 or no such record. The rows show that penalty yards must be above zero to count,
    // and that tackles alone earn nothing.
    const PlayerAnalysisRecord r = AnalysisAt(BuildBoxFile(s, {.Today = kToday}), 238);
    EXPECT_EQ(r.AnalysisSlot == 2 && r.AnalysisPlayer == 5, c.record) << c.name;
  }
}

TEST(BoxFileAnalysis, ABlankRecordIsSkippedOnReading) {
  test::TempDir dir;
  Session s;
  // The rush attempts earn player 3 record 238, and the yards set next travel in it.
  s.slots.SlotStats[kGameStats][1][3].RushAttempts = 4;
  s.slots.SlotGameRunRecAnalysis[1][3].RunTypeYards[2] = 17;
  std::vector<uint8_t> f = BuildBoxFile(s, {.Today = kToday});
  // A second player's record after a blank one.
  PlayerAnalysisRecord later;
  later.AnalysisSlot = 2;
  later.AnalysisPlayer = 8;
  later.CategoryCompletions[1] = 6;
  const std::vector<uint8_t> bytes = PackRecord(later);
  // Records 239 and 240 stay blank before this one, so the reader has to go on past them to find
  // player 8.
  std::copy(bytes.begin(), bytes.end(), f.begin() + 240 * 250);  // record 241
  ReplaceFile(dir / "BOX1.BOX", f);

  Session r;
  r.slots.SlotGamePassAnalysis[1][9].CategoryAttempts[1] = 3;  // no record: becomes zero
  ReadBoxFile(r, dir / "BOX1.BOX", false);
  EXPECT_EQ(r.slots.SlotGameRunRecAnalysis[1][3].RunTypeYards[2], 17);
  EXPECT_EQ(r.slots.SlotGamePassAnalysis[2][8].CategoryCompletions[1], 6);
  EXPECT_EQ(r.slots.SlotGamePassAnalysis[1][9].CategoryAttempts[1], 0);
}

// ---- Round trip ----------------------------------------------------------------------------------

std::vector<std::string> PlayByPlay(Session& s) {
  return BoxFilePlayByPlay(s);
}

TEST(BoxFileRead, ResumeRestoresTheGame) {
  test::TempDir dir;
  Session s;
  BuildCheckpointGame(s);
  WriteBoxFile(s, dir / "abc @ DEF.HAL", {.Today = kToday});

  Session r;
  // The last argument asks for a resume. It brings back the phase, the calls, the sides with the
  // ball and the precipitation as well, which a plain read leaves as they are.
  ReadBoxFile(r, dir / "ABC @ DEF.hal", true);  // found whatever its case
  const Game& a = s.game;
  const Game& b = r.game;
  EXPECT_EQ(b.PlayPhase, "DEFENSE");
  EXPECT_EQ(b.PlayCall, "PASS");
  EXPECT_EQ(b.DefenseCall, "BLITZ");
  EXPECT_EQ(b.OffenseSide, 2);
  EXPECT_EQ(b.DefenseSide, 1);
  EXPECT_EQ(b.TossWinner, 1);
  EXPECT_EQ(b.GamePrecipitation, "Heavy Rain");
  EXPECT_EQ(b.GameWind, "10-20");
  EXPECT_EQ(b.GameTemperature, 38);
  EXPECT_EQ(b.WindSpeed, 14);
  EXPECT_EQ(b.FieldCondition, -2.5);
  EXPECT_EQ(b.RainLevel, 3);
  EXPECT_EQ(b.GameType, "L");
  EXPECT_EQ(b.SideController, a.SideController);
  EXPECT_EQ(b.GameTeams, a.GameTeams);
  EXPECT_EQ(b.Down, 3);
  EXPECT_EQ(b.YardsToGo, 7);
  EXPECT_EQ(b.YardsToGoal, 35);
  EXPECT_EQ(b.Quarter, 3);
  EXPECT_EQ(b.QuarterClock, 412);
  EXPECT_EQ(b.Score, a.Score);
  EXPECT_EQ(b.QuarterScores[1][3], 7);
  EXPECT_EQ(b.OpeningKicker, 2);
  EXPECT_EQ(b.SecondHalfChooser, 1);
  EXPECT_EQ(b.TwoMinuteWarningGiven[2], "Y");
  EXPECT_EQ(b.HurryUpLock, "Y");
  EXPECT_EQ(b.GameStateCode, 7);
  EXPECT_EQ(b.CurrentPbpSpeed, 3);
  EXPECT_EQ(b.GameUnderway, "Y");
  EXPECT_EQ(b.GameInjuryList, "Baker-2");
  EXPECT_EQ(b.TimeoutsLeft, a.TimeoutsLeft);
  EXPECT_EQ(b.AudiblesLeft, a.AudiblesLeft);
  EXPECT_EQ(b.ChallengesLeft, a.ChallengesLeft);
  // Counters.
  for (auto member : {&Game::TeamFumbles,
                      &Game::TeamRushAttempts,
                      &Game::TeamRushYards,
                      &Game::TeamRushTouchdowns,
                      &Game::TeamPassAttempts,
                      &Game::TeamPassCompletions,
                      &Game::TeamPassYards,
                      &Game::TeamTimesSacked,
                      &Game::TeamInterceptionsThrown,
                      &Game::TeamPassTouchdowns,
                      &Game::TeamSafeties,
                      &Game::TeamThirdDownConversions,
                      &Game::TeamThirdDownAttempts,
                      &Game::TeamNetOffense,
                      &Game::PenaltyCount,
                      &Game::PenaltyYardsTotal,
                      &Game::TeamSackYards,
                      &Game::Turnovers,
                      &Game::TeamFirstDowns,
                      &Game::TeamPunts,
                      &Game::TeamPuntYards,
                      &Game::TeamPuntReturns,
                      &Game::TeamPuntReturnYards,
                      &Game::TeamKickReturns,
                      &Game::TeamKickReturnYards,
                      &Game::TeamExtraPointAttempts,
                      &Game::TeamExtraPointsMade,
                      &Game::TeamFieldGoalAttempts,
                      &Game::TeamFieldGoalsMade,
                      &Game::TeamFourthDownConversions,
                      &Game::TeamFourthDownAttempts,
                      &Game::GameOffenseScoutCount,
                      &Game::GameDefenseScoutCount})
    EXPECT_EQ(b.*member, a.*member);
  // Scoring summary and play log.
  EXPECT_EQ(b.ScoringSummaryCount, 2);
  // The file holds lines of fixed length, so the text comes back padded and both sides are trimmed
  // before the comparison.
  EXPECT_EQ(RTrim(b.ScoringSummary[1]), RTrim(a.ScoringSummary[1]));
  EXPECT_EQ(b.PlayLogCount, 3);
  // The log column holds 24 characters of a description, and "Adams pass to Clarkson-Smith for 31"
  // loses the rest for good.
  EXPECT_EQ(b.PlayLog[2].Description, "Adams pass to Clarkson-S");
  EXPECT_EQ(b.PlayLog[2].OffenseCallText, "PASS LONG/c");
  EXPECT_EQ(b.PlayLog[3].ScoreText, "14-7");
  // The texts match although the second description was cut in the file, since the play-by-play
  // prints no more of it than the file keeps.
  EXPECT_EQ(PlayByPlay(r), PlayByPlay(s));
  // Team game records, game lines, analysis tables, scouting logs, sidelined and injured players.
  for (int side = 1; side <= 2; ++side) {
    // The records are compared in their packed form, so each stored field is covered without being
    // named, and a field added to a record is covered as well.
    EXPECT_EQ(PackRecord(r.slots.SlotTeamMisc[side]), PackRecord(s.slots.SlotTeamMisc[side])) << side;
    for (int p = 1; p <= 75; ++p) {
      EXPECT_EQ(PackRecord(r.slots.SlotStats[kGameStats][side][p]),
                PackRecord(s.slots.SlotStats[kGameStats][side][p]));
      EXPECT_EQ(PackRecord(r.slots.SlotGamePassAnalysis[side][p]),
                PackRecord(s.slots.SlotGamePassAnalysis[side][p]))
          << side << " " << p;
      EXPECT_EQ(PackRecord(r.slots.SlotGameRunRecAnalysis[side][p]),
                PackRecord(s.slots.SlotGameRunRecAnalysis[side][p]));
    }
    for (int e = 1; e <= kGameScoutEntries; ++e) {
      EXPECT_EQ(PackRecord(b.GameOffenseScoutLog[side][e]), PackRecord(a.GameOffenseScoutLog[side][e]));
      EXPECT_EQ(PackRecord(b.GameDefenseScoutLog[side][e]), PackRecord(a.GameDefenseScoutLog[side][e]));
    }
  }
  EXPECT_EQ(r.slots.lineups.Sidelined[1][2], 1);
  EXPECT_EQ(r.slots.SlotPlayers[1][2].Injury, 2);
  // The fraction survives because this value comes from the team game record; the field of the
  // same name in the side record is a whole number.
  EXPECT_EQ(r.slots.SlotTeamMisc[1].PossessionSeconds[kGameElement], 1805.4);
}

// The game's codes fill their fields to the last byte and come back whole; a phase longer than
// its field comes back cut to it, as it always has (the resume knows the cut phases).
TEST(BoxFileRead, CodesAtTheirFullFieldWidthComeBackWhole) {
  // The phase has 15 bytes in the file. "FIELDGOALRETURN" fills them exactly, while
  // "EXTRAPOINTDEFENSE" has 17 letters and loses the last two.
  const struct {
    const char* phase;
    const char* call;
    const char* defense;
    const char* phaseBack;
  } rows[] = {
      {"FIELDGOALRETURN", "KICKDEEP", "GOALLINE", "FIELDGOALRETURN"},
      {"EXTRAPOINTDEFENSE", "SCREEN", "PREVENT", "EXTRAPOINTDEFEN"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.phase);
    test::TempDir dir;
    Session s;
    BuildCheckpointGame(s);
    s.game.PlayPhase = row.phase;
    s.game.PlayCall = row.call;
    s.game.DefenseCall = row.defense;
    WriteBoxFile(s, dir / "abc @ DEF.HAL", {.Today = kToday});
    Session r;
    ReadBoxFile(r, dir / "abc @ DEF.HAL", true);
    EXPECT_EQ(r.game.PlayPhase, row.phaseBack);
    EXPECT_EQ(r.game.PlayCall, row.call);
    EXPECT_EQ(r.game.DefenseCall, row.defense);
    // The league flag sits at byte 35, right behind the phase, so a phase written past its field
    // would show up here.
    EXPECT_EQ(r.game.LeagueGame, s.game.LeagueGame);
    EXPECT_EQ(r.game.GameType, s.game.GameType);
  }
}

TEST(BoxFileRead, WithoutResumeTheCallAndTheSidesStay) {
  test::TempDir dir;
  Session s;
  BuildCheckpointGame(s);
  s.game.SideController = {"", "C", "C"};
  WriteBoxFile(s, dir / "BOX2.BOX", {.Today = kToday});

  Session r;
  Game& b = r.game;
  // These values differ from those in the file, so a field that a plain read did overwrite would
  // be noticed.
  b.PlayPhase = "KICKOFF";
  b.PlayCall = "RUN";
  b.OffenseSide = 1;
  b.DefenseSide = 2;
  b.GamePrecipitation = "None";
  b.SideController = {"", "H", "H"};
  ReadBoxFile(r, dir / "BOX2.BOX", false);
  EXPECT_EQ(b.PlayPhase, "KICKOFF");
  EXPECT_EQ(b.PlayCall, "RUN");
  EXPECT_EQ(b.OffenseSide, 1);
  EXPECT_EQ(b.DefenseSide, 2);
  EXPECT_EQ(b.GamePrecipitation, "None");
  // What record 4 holds is restored all the same.
  EXPECT_EQ(b.SideController[1], "C");
  EXPECT_EQ(b.SideController[2], "C");
  EXPECT_EQ(b.Quarter, 3);
  EXPECT_EQ(b.GameWind, "10-20");
  // The log is split by the stored widths.
  EXPECT_EQ(b.PlayLogCount, 3);
  // Here the columns keep their padding, and the call comes back with a leading space. A resumed
  // log gives trimmed texts instead, such as "PASS LONG/c".
  EXPECT_EQ(b.PlayLog[1].Description, FixedText("Baker 5 yd run", 25));
  EXPECT_EQ(b.PlayLog[1].OffenseCallText, FixedText(" RUN OFFTACKLE", 21));
}

TEST(BoxFileRead, WriteReadWriteIsByteIdentical) {
  // The style changes the box-score text inside the file, so the comparison is made for more than
  // one of them.
  for (const char* style : {"", "SIDEBYSIDE", "EXPANDED2"}) {
    test::TempDir dir;
    Session s;
    BuildCheckpointGame(s);
    s.setup.ProgramSetup.BoxScoreStyle = style;
    WriteBoxFile(s, dir / "first.HAL", {.Today = kToday});
    // Reading into the same session makes the second write work from what the reader put back,
    // including the play description that was cut. Any value that changed on the way would then
    // differ between the files.
    ReadBoxFile(s, dir / "first.HAL", true);
    WriteBoxFile(s, dir / "second.HAL", {.Today = kToday});
    EXPECT_EQ(FileBytes(dir / "first.HAL"), FileBytes(dir / "second.HAL")) << style;
  }
}

TEST(BoxFileRead, AFinishedGameKeepsItsPlayByPlay) {
  test::TempDir dir;
  Session s;
  BuildCheckpointGame(s);
  s.game.GameOver = "Y";
  WriteBoxFile(s, dir / "BOX4.BOX", {.Today = kToday});
  ReadBoxFile(s, dir / "BOX4.BOX", true);
  EXPECT_EQ(s.game.PlayLogCount, 3);  // the "Game" line is no play
  EXPECT_EQ(PlayByPlay(s).back(), "Game");
}

TEST(BoxFileRead, AMissingFileThrows) {
  test::TempDir dir;
  Session s;
  // Both readers throw a std::runtime_error, or a type derived from it, so a caller must be ready
  // to catch it when the file may be absent.
  EXPECT_THROW(ReadBoxFile(s, dir / "BOX9.BOX", false), std::runtime_error);
  EXPECT_THROW(ReadOldBoxFile(s, dir / "BOX9.BOX", false), std::runtime_error);
}

// ---- The older layout ----------------------------------------------------------------------------

// A 60,000-byte file as the older layout has it.
struct OldBoxFile {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(60000, 0);

  // FixedText brings the text to the line length of the area before it is copied, so a short text
  // is followed by spaces and not by the zero bytes of the empty file.
  void Line(const BoxArea& area, int k, const std::string& text) {
    const std::string fixed = FixedText(text, area.length);
    std::copy(fixed.begin(), fixed.end(),
              bytes.begin() + static_cast<long>(area.Begin() + (k - 1) * area.length));
  }
  // The record number counts from 1 over the whole file in units of `length`: analysis record 181
  // lands at 180 * 250 = 45000, the start of the older analysis area.
  template <class R>
  void Put(size_t length, int record, const R& r) {
    const std::vector<uint8_t> packed = PackRecord(r);
    std::copy(packed.begin(), packed.end(), bytes.begin() + static_cast<long>((record - 1) * length));
  }
};

// Builds a small file of the older layout with one scoring line, two plays, a team game record,
// one player line and three analysis records. Normally player 5 is in record 181, record 182 is
// blank and player 6 is in 183; with firstAnalysisBlank record 181 is blank too, so a reader that
// stops at the first blank finds no player.
OldBoxFile MakeOldFile(bool firstAnalysisBlank) {
  Session s;
  BuildCheckpointGame(s);
  OldBoxFile f;
  // The header records are the same in both layouts, so the current writer can fill the first 400
  // bytes.
  WriteBoxHeader(s, f.bytes);
  f.Line(old_box_area::kScoringSummary, 1, "1st ABC Baker 5 run");
  f.Line(old_box_area::kBoxScoreText, 1, "the box score");
  f.Line(old_box_area::kBoxScoreText, 2, "ENDBOX");
  f.Line(old_box_area::kFinePrint, 1, "Play-By-Play");
  f.Line(old_box_area::kFinePrint, 3, "1 10 own20 12:34 Baker 5 yd run");
  f.Line(old_box_area::kFinePrint, 4, "2  5 own25 12:01 Adams pass");
  f.Line(old_box_area::kFinePrint, 5, "ENDFINEPRINT");
  TeamMiscRecord misc;
  misc.GameSidelinedSnapshot[4] = 1;
  misc.GameInjurySnapshot[4] = 3;
  // Record 30 starts at 29 * 1000 = 29000, the second of the two team game records, and so belongs
  // to side 2.
  f.Put(1000, 30, misc);
  StatLine line;
  line.RushYards = 61;
  // Record 376 starts at 375 * 100 = 37500, where the home lines begin with player 1.
  f.Put(100, 376 + 4, line);  // home player 5
  PlayerAnalysisRecord a;
  a.AnalysisSlot = 2;
  a.AnalysisPlayer = 5;
  a.RunTypeYards[3] = 61;
  a.BigHoles = 4;
  const Blank250Record blank{std::string(250, ' ')};
  if (firstAnalysisBlank) {
    f.Put(250, 181, blank);
  } else {
    f.Put(250, 181, a);
  }
  f.Put(250, 182, blank);
  PlayerAnalysisRecord after = a;
  after.AnalysisPlayer = 6;
  f.Put(250, 183, after);  // after the blank: not read
  return f;
}

TEST(BoxFileOld, ReadsSummaryLogRecordsLinesAndAnalysis) {
  test::TempDir dir;
  ReplaceFile(dir / "BOX5.BOX", MakeOldFile(false).bytes);
  Session r;
  r.slots.SlotGamePassAnalysis[2][5].BigHoles = 9;  // the older reader leaves the counters alone
  ReadOldBoxFile(r, dir / "BOX5.BOX", true);
  const Game& g = r.game;
  EXPECT_EQ(g.GameTeams[1], test::kVisitorTeam);
  EXPECT_EQ(g.PlayPhase, "DEFENSE");
  EXPECT_EQ(RTrim(g.ScoringSummary[1]), "1st ABC Baker 5 run");
  // The line keeps the 80 characters it has in the older file; the current layout uses lines of
  // 100.
  EXPECT_EQ(g.ScoringSummary[1].size(), 80U);
  EXPECT_EQ(g.PlayLogCount, 2);
  EXPECT_EQ(g.PlayLog[1].DownDistance, "1 10 ");
  EXPECT_EQ(g.PlayLog[1].Description, FixedText("Baker 5 yd run", 25));
  EXPECT_EQ(g.PlayLog[2].ScoreText, "");  // beyond the 80th character
  EXPECT_EQ(r.slots.lineups.Sidelined[2][4], 1);
  EXPECT_EQ(r.slots.SlotPlayers[2][4].Injury, 3);
  EXPECT_EQ(r.slots.SlotStats[kGameStats][2][5].RushYards, 61);
  EXPECT_EQ(r.slots.SlotGameRunRecAnalysis[2][5].RunTypeYards[3], 61);
  EXPECT_EQ(r.slots.SlotGamePassAnalysis[2][5].BigHoles, 9);
  // Player 6 stands behind the blank record and stays at zero. The older reader stops at the first
  // blank, whereas the current one skips it and reads on.
  EXPECT_EQ(r.slots.SlotGameRunRecAnalysis[2][6].RunTypeYards[3], 0);
}

TEST(BoxFileOld, ABlankFirstAnalysisRecordGivesNone) {
  test::TempDir dir;
  ReplaceFile(dir / "BOX5.BOX", MakeOldFile(true).bytes);
  Session r;
  // A leftover from an earlier game: the run table has to be cleared even when the file gives no
  // analysis record at all.
  r.slots.SlotGameRunRecAnalysis[2][6].RunTypeYards[3] = 5;
  ReadOldBoxFile(r, dir / "BOX5.BOX", false);
  EXPECT_EQ(r.slots.SlotGameRunRecAnalysis[2][5].RunTypeYards[3], 0);
  EXPECT_EQ(r.slots.SlotGameRunRecAnalysis[2][6].RunTypeYards[3], 0);
}

// ---- What the views show ------------------------------------------------------------------------

void WriteText(const fs::path& file, size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "line " + std::to_string(text.size()) + "\r\n";
  ReplaceFile(file, std::string_view(text).substr(0, bytes));
}

TEST(BoxFileViews, TheBoxFormatChoosesTheSource) {
  test::TempDir dir;
  Session s;
  BuildCheckpointGame(s);
  s.game.GameOver = "Y";
  // Number 7 gets a box file and, below, a text file with other contents, so the first line of a
  // view tells which of the two was read.
  WriteBoxFile(s, dir / BoxFileName(7), {.Today = kToday});
  ReplaceFile(dir / BoxFileName(8), MakeOldFile(false).bytes);
  WriteText(dir / BoxTextFileName(7), 600);
  // One byte short of 500 is too little: this file is there, yet the view below answers that the
  // box score is not available, while the 600 bytes of number 7 are shown.
  WriteText(dir / BoxTextFileName(9), 499);

  const GameBoxText current = ReadGameBoxText(dir.Path(), 3, 7);
  ASSERT_TRUE(current.Message.empty());
  EXPECT_NE(current.Lines.front().find(kToday), std::string::npos);
  EXPECT_EQ(current.Lines.front().size(), 100U);
  EXPECT_EQ(RTrim(current.Lines.back()), RTrim(PlayByPlay(s)[4]));  // the last play; "Game" closes it
  EXPECT_EQ(std::count(current.Lines.begin(), current.Lines.end(), FixedText("Play-By-Play", 100)), 1);

  const GameBoxText old = ReadGameBoxText(dir.Path(), 2, 8);
  // One box-score line and four fine-print lines, counting the second one that MakeOldFile leaves
  // unset. The lines ENDBOX and ENDFINEPRINT only mark the ends and are not shown.
  ASSERT_EQ(old.Lines.size(), 5U);
  EXPECT_EQ(old.Lines[0], FixedText("the box score", 80));
  EXPECT_EQ(RTrim(old.Lines[4]), "2  5 own25 12:01 Adams pass");

  // Any other format is the text file, even with a box file of that number in the folder.
  for (int format : {0, 1, 4}) {
    const GameBoxText text = ReadGameBoxText(dir.Path(), format, 7);
    EXPECT_TRUE(text.Message.empty()) << format;
    EXPECT_EQ(text.Lines.front(), "line 0") << format;
  }

  struct Missing {
    int format, number;
  };
  // Number 9 has only the text file that is too short, and number 12 has no file at all. In each
  // case the view returns a message and no lines, where ReadBoxFile itself would throw for a
  // missing file.
  for (const Missing m : {Missing{1, 9}, Missing{1, 12}, Missing{3, 12}, Missing{2, 12}}) {
    const GameBoxText none = ReadGameBoxText(dir.Path(), m.format, m.number);
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_EQ(none.Message, "This boxscore is not available!");
    EXPECT_EQ(none.Title, "File not found!");
  }
}

}  // namespace
}  // namespace huddle
