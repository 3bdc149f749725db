// Resuming a game from its checkpoint: the merge rules on their own, and whole checkpoints of a
// demo-league game written by the box-file writer and read back into a fresh session.

#include "game/game_resume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boxscore/box_file.h"
#include "common/record_file.h"
#include "common/record_io.h"
#include "common/session.h"
#include "engine/game_end.h"
#include "game/between_play.h"
#include "game/computer_game.h"
#include "game/game_setup.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/rules_file.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/vocabulary.h"
#include "model/team_record.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// ---- The phase a resumed game starts in --------------------------------------------------------

TEST(ResumePhase, GoesBackToTheStartOfTheInterruptedCall) {
  // Each row pairs the stored phase with the one play restarts in. Defence goes back to OFFENSE
  // and a kick return to KICKOFF, but a punt return goes back to OFFENSE, not PUNT, and
  // FIELDGOALRETURN stays as it is. The extra point phases appear twice because a field of 15
  // characters cuts EXTRAPOINTDEFENSE to EXTRAPOINTDEFEN, and both forms must be understood.
  const struct {
    const char* saved;
    const char* resumed;
  } rows[] = {
      {"DEFENSE", "OFFENSE"},
      {"OFFENSE", "OFFENSE"},
      {"EXTRAPOINTDEFEN", "EXTRAPOINT"},
      {"EXTRAPOINTOFFEN", "EXTRAPOINT"},
      {"EXTRAPOINTDEFENSE", "EXTRAPOINT"},
      {"EXTRAPOINTOFFENSE", "EXTRAPOINT"},
      {"EXTRAPOINT", "EXTRAPOINT"},
      {"KICKRETURN", "KICKOFF"},
      {"KICKOFF", "KICKOFF"},
      {"PUNTRETURN", "OFFENSE"},
      {"PUNT", "PUNT"},
      {"FIELDGOALRETURN", "FIELDGOALRETURN"},
      {"FIELDGOAL", "FIELDGOAL"},
      {"DEFENSE        ", "OFFENSE"},  // as the checkpoint's 15-character field holds it
  };
  for (const auto& row : rows) EXPECT_EQ(ResumePhase(row.saved), row.resumed) << row.saved;
}

TEST(ResumePhase, PreviousPlayCopyIsKnownInAnyLetterCase) {
  // ResumeGame adds a line to the play log for this copy, so the name has to be recognised however
  // the file on disk spells it. The quarter copies also begin with "Resume" and must not match.
  EXPECT_TRUE(IsPreviousPlayCheckpoint("Resume Previous Play.HAL"));
  EXPECT_TRUE(IsPreviousPlayCheckpoint("resume previous play.hal"));
  EXPECT_TRUE(IsPreviousPlayCheckpoint("RESUME PREVIOUS PLAY.HAL"));
  EXPECT_FALSE(IsPreviousPlayCheckpoint("AAA @ BBB.HAL"));
  EXPECT_FALSE(IsPreviousPlayCheckpoint("Resume Quarter 2 3 Min.HAL"));
}

// ---- The TEAMMISC merge, by byte position in the stored record -----------------------------------

void PutInteger(std::vector<uint8_t>& b, size_t at, int16_t v) {
  // Copied byte by byte because many of the positions are odd, where reading or writing an int16_t
  // through a pointer is not allowed on every machine. Positions count from 0.
  std::memcpy(&b[at], &v, 2);
}
// The counterpart of PutInteger, with the same zero-based positions and byte order.
int16_t IntegerAt(const std::vector<uint8_t>& b, size_t at) {
  int16_t v = 0;
  std::memcpy(&v, &b[at], 2);
  return v;
}
// Reads eight bytes the same way; the possession times sit at odd positions as well.
double DoubleAt(const std::vector<uint8_t>& b, size_t at) {
  double v = 0;
  std::memcpy(&v, &b[at], 8);
  return v;
}

// `last` is the second byte of the last Integer: {69, 70} is a single Integer and {89, 102} is
// seven, as 14 bytes make 7 pairs.
struct Span {
  size_t first, last;  // Integers from first to last (inclusive byte positions)
};

// Both records are filled as raw bytes, unpacked, merged and packed again. A counter that is
// merged wrongly, or a field that has moved in the layout, then shows at its own position whatever
// the fields are called.
TEST(MergeTeamGameRecord, FollowsTheStoredLayoutByBytePosition) {
  // Carried counters: game part, then the season part it is added to.
  const std::vector<std::pair<Span, Span>> carried = {
      {{69, 70}, {67, 68}},     {{73, 74}, {71, 72}},     {{89, 102}, {75, 88}},
      {{115, 126}, {103, 114}}, {{139, 150}, {127, 138}}, {{211, 222}, {199, 210}},
      {{235, 246}, {223, 234}}, {{381, 410}, {351, 380}}, {{441, 470}, {411, 440}},
      {{481, 482}, {479, 480}}, {{485, 486}, {483, 484}}, {{489, 490}, {487, 488}},
      {{493, 494}, {491, 492}}, {{497, 498}, {495, 496}}, {{505, 506}, {503, 504}},
      {{509, 510}, {507, 508}},
      // Defence options, blitz calls, left and right runs and coverage depths, counted into both
      // parts at each snap as well.
      {{287, 326}, {247, 286}}, {{341, 342}, {339, 340}}, {{345, 346}, {343, 344}},
      {{349, 350}, {347, 348}}, {{475, 478}, {471, 474}}, {{513, 514}, {511, 512}},
      {{517, 518}, {515, 516}}, {{521, 522}, {519, 520}},
  };
  // For these the game part is taken from the checkpoint but the season part, two bytes before it,
  // is left as reloaded. Adding here as well would count the game twice for figures that the
  // game's end adds to the season.
  const std::vector<size_t> gameIntegers = {577, 581, 585, 589, 593, 597, 601, 605, 609, 613};
  // The challenges used and won, then the spare tallies and fumbles lost.
  const std::vector<size_t> gameBytes = {195, 197, 616, 618, 620, 622, 624, 626, 628, 630};
  // Game parts that keep the reloaded value, with a season part beside them.
  const std::vector<size_t> untouched = {329};

  // Both start as zeros, so a position that no table names has the same value on both sides of the
  // merge.
  std::vector<uint8_t> reloaded(kTeamMiscRecordLength, 0), saved(kTeamMiscRecordLength, 0);
  const auto fill = [](std::vector<uint8_t>& b, Span s, int16_t v) {
    for (size_t at = s.first; at <= s.last; at += 2) PutInteger(b, at, v);
  };
  // With these values a carried season part must come out as 100 + 7 = 107. Taking the
  // checkpoint's season part would bring in 999, and adding the game part left in the reloaded
  // record would bring in 55, so either mistake changes the sum.
  for (const auto& [game, season] : carried) {
    fill(reloaded, season, 100);
    fill(reloaded, game, 55);  // left over: must be replaced
    fill(saved, season, 999);  // the checkpoint's season part is never used
    fill(saved, game, 7);
  }
  for (size_t at : gameIntegers) {
    PutInteger(reloaded, at - 2, 100);
    PutInteger(saved, at - 2, 999);
    PutInteger(saved, at, 7);
  }
  // These pairs are single bytes, so the season part lies one byte before the game part, not two.
  for (size_t at : gameBytes) {
    reloaded[at - 1] = 100;
    saved[at - 1] = 99;
    saved[at] = 7;
  }
  // The reloaded record holds 0 here and the checkpoint 7, so a result of 0 proves that the
  // reloaded value was kept.
  for (size_t at : untouched) PutInteger(saved, at, 7);
  const double possession = 123.5;
  // The possession time comes from the checkpoint at both positions, 639 and 655, while the
  // season's figure at 631 must survive from the reloaded record.
  std::memcpy(&saved[639], &possession, 8);
  std::memcpy(&saved[655], &possession, 8);
  const double seasonPossession = 4000.25;
  std::memcpy(&reloaded[631], &seasonPossession, 8);

  TeamMiscRecord r = UnpackRecord<TeamMiscRecord>(reloaded);
  // The first argument is the reloaded record and is changed in place; the checkpoint's record is
  // only read.
  MergeTeamGameRecord(r, UnpackRecord<TeamMiscRecord>(saved));
  const std::vector<uint8_t> merged = PackRecord(r);

  for (const auto& [game, season] : carried) {
    for (size_t at = game.first; at <= game.last; at += 2) EXPECT_EQ(IntegerAt(merged, at), 7) << at;
    for (size_t at = season.first; at <= season.last; at += 2) EXPECT_EQ(IntegerAt(merged, at), 107) << at;
  }
  for (size_t at : gameIntegers) {
    EXPECT_EQ(IntegerAt(merged, at), 7) << at;
    EXPECT_EQ(IntegerAt(merged, at - 2), 100) << "season beside " << at;
  }
  for (size_t at : gameBytes) {
    EXPECT_EQ(merged[at], 7) << at;
    EXPECT_EQ(merged[at - 1], 100) << "season beside " << at;
  }
  for (size_t at : untouched) EXPECT_EQ(IntegerAt(merged, at), 0) << at;
  EXPECT_EQ(DoubleAt(merged, 639), possession);
  EXPECT_EQ(DoubleAt(merged, 655), possession);
  EXPECT_EQ(DoubleAt(merged, 631), seasonPossession);
}

TEST(MergeTeamGameRecord, SeasonSumStopsAtTheCountersTop) {
  TeamMiscRecord r, s;
  // 32760 + 20 would be 32780, above the 32767 an int16_t can hold. The season sum has to stop
  // there instead of turning negative, and the game part still takes its full 20.
  r.RunPlaysCalled[kSeasonElement] = 32760;
  s.RunPlaysCalled[kGameElement] = 20;
  MergeTeamGameRecord(r, s);
  EXPECT_EQ(r.RunPlaysCalled[kSeasonElement], 32767);
  EXPECT_EQ(r.RunPlaysCalled[kGameElement], 20);
}

// ---- Breakdown lines --------------------------------------------------------------------------

TEST(MergeGameAnalysis, BallCarriersTakeTheirBreakdownsBlockersOnlyTheirCounters) {
  TeamSlots slots;
  // Every player gets the same figures and only the position differs, so a difference in the
  // results comes from the position. A ball carrier ends with 5 + 2 = 7 attempts and 40 + 12 = 52
  // yards.
  const auto set = [&](size_t p, const char* position) {
    slots.SlotPlayers[1][p].OffensePosition = FixedText(position, 5);
    slots.SlotPassAnalysis[1][p].CategoryAttempts[3] = 5;
    slots.SlotPassAnalysis[1][p].BadRuns = 1;
    slots.SlotRunRecAnalysis[1][p].RunTypeYards[10] = 40;
    slots.SlotGamePassAnalysis[1][p].CategoryAttempts[3] = 2;
    slots.SlotGamePassAnalysis[1][p].BadRuns = 2;
    slots.SlotGamePassAnalysis[1][p].PlayerPenaltyYards = 15;
    slots.SlotGameRunRecAnalysis[1][p].RunTypeYards[10] = 12;
  };
  set(1, "QB");
  set(2, "OL");
  set(3, "TE-WR");
  MergeGameAnalysis(slots, 1);
  // Player 3 has the double position "TE-WR" and must be treated as a ball carrier like the
  // quarterback.
  for (size_t p : {1u, 3u}) {
    EXPECT_EQ(slots.SlotPassAnalysis[1][p].CategoryAttempts[3], 7) << p;
    EXPECT_EQ(slots.SlotRunRecAnalysis[1][p].RunTypeYards[10], 52) << p;
  }
  // The lineman's breakdowns keep their season values of 5 and 40.
  EXPECT_EQ(slots.SlotPassAnalysis[1][2].CategoryAttempts[3], 5);
  EXPECT_EQ(slots.SlotRunRecAnalysis[1][2].RunTypeYards[10], 40);
  // The plain counters are added for all three, the lineman included: 1 + 2 = 3 bad runs, and 0 +
  // 15 penalty yards.
  for (size_t p : {1u, 2u, 3u}) {
    EXPECT_EQ(slots.SlotPassAnalysis[1][p].BadRuns, 3) << p;
    EXPECT_EQ(slots.SlotPassAnalysis[1][p].PlayerPenaltyYards, 15) << p;
  }
}

// ---- Over-use levels ----------------------------------------------------------------------------

TEST(ResumedUsageLevels, BothRulesSetTheLevels) {
  // `before` is the level the slots hold ahead of the call. A row that starts at 2 and expects 2
  // shows that the level was left alone, not merely worked out as 0.
  struct Row {
    const char* what;
    bool seasonRule, gameRule, quarterbackRule;
    int16_t real, season, game;  // attempts of the figure under test
    uint8_t realGames;
    char figure;  // 'R' rushing, 'C' receptions, 'P' passing
    uint8_t before, expected;
  };
  // Season steps 10/20/30: over real x 1.5, 2, 2.5 (the divisor is 1 + real x scale, scale 1).
  // Game steps 1/2/3: over 0.15, 0.2, 0.25 of (real + 1), a real season of 16 games being a share of 1.
  const Row rows[] = {
      {"season: 151 of 1 + 100 is not over 1.5", true, false, false, 100, 120, 31, 16, 'R', 0, 0},
      {"season: 152 of 1 + 100 is", true, false, false, 100, 120, 32, 16, 'R', 0, 1},
      {"season: level 3", true, false, false, 100, 200, 60, 16, 'C', 0, 3},
      {"season rule off", false, false, false, 100, 200, 60, 16, 'R', 2, 2},
      {"no test passes: level kept", true, false, false, 100, 10, 1, 16, 'P', 2, 2},
      {"game: 30 of 201 is not over 0.15", false, true, false, 200, 0, 30, 16, 'R', 0, 0},
      {"game: 31 of 201 is", false, true, false, 200, 0, 31, 16, 'R', 0, 1},
      {"game: 12 real games of 16 count as 13", false, true, false, 200, 0, 38, 12, 'R', 0, 1},
      {"game: 12 real games, under the step", false, true, false, 200, 0, 37, 12, 'R', 0, 0},
      {"game: 8 real attempts and one in the game", false, true, false, 8, 0, 1, 16, 'R', 0, 3},
      {"game: 8 real receptions and none in the game", false, true, false, 8, 0, 0, 16, 'C', 0, 0},
      {"game: passing needs the quarterback option", false, true, false, 5, 0, 3, 16, 'P', 0, 0},
      {"quarterback: few real attempts", false, true, true, 5, 0, 1, 16, 'P', 0, 3},
      {"quarterback: under the least attempts", false, true, true, 15, 0, 14, 16, 'P', 0, 0},
      {"quarterback: at the least attempts", false, true, true, 15, 0, 15, 16, 'P', 0, 3},
      {"quarterback: 40 of 300", false, true, true, 300, 0, 40, 16, 'P', 0, 0},
      {"quarterback: 46 of 300", false, true, true, 300, 0, 46, 16, 'P', 0, 1},
  };
  // Some rows in numbers: (120 + 31) / 101 = 1.495 stays under 1.5, and one more attempt gives
  // 1.505. For one game 30 / 201 = 0.149 and 31 / 201 = 0.154 lie on either side of 0.15. With 12
  // real games the share is 13 / 16, so 38 / 201 x 0.8125 = 0.154 is over and 37 gives 0.1496,
  // which is not.
  for (const Row& row : rows) {
    // New slots for each row, so no level or attempt is carried over from the row before.
    TeamSlots slots;
    slots.RealSeasonGames[1] = 16;
    slots.UsageScale[1] = 1;
    RulesRecord rules;
    rules.SeasonUsagePenalties = row.seasonRule ? 1 : 0;
    rules.GameUsagePenalties = row.gameRule ? 1 : 0;
    rules.QuarterbackUsagePenalties = row.quarterbackRule ? 1 : 0;
    rules.SeasonUsageLevels = {0, 10, 20, 30};
    rules.GameUsageLevels = {0, 1, 2, 3};
    StatLine& real = slots.SlotStats[kRealStats][1][1];
    StatLine& season = slots.SlotStats[kSeasonStats][1][1];
    StatLine& game = slots.SlotStats[kGameStats][1][1];
    real.Games = row.realGames;
    // The other figures stay well inside every threshold.
    real.RushAttempts = real.Receptions = real.PassAttempts = 1000;
    // Points at the level that belongs to the row's figure, so that one check below serves
    // rushing, receptions and passing.
    uint8_t* level = nullptr;
    if (row.figure == 'R') {
      // Only the figure under test is given the row's attempts. The other two keep 1000 real
      // attempts and none in the season or the game, which puts them under every step.
      real.RushAttempts = row.real, season.RushAttempts = row.season, game.RushAttempts = row.game;
      level = &slots.RushingOveruse[1][1];
    } else if (row.figure == 'C') {
      real.Receptions = row.real, season.Receptions = row.season, game.Receptions = row.game;
      level = &slots.ReceivingOveruse[1][1];
    } else {
      real.PassAttempts = row.real, season.PassAttempts = row.season, game.PassAttempts = row.game;
      level = &slots.PassingOveruse[1][1];
    }
    *level = row.before;
    // A few real attempts lead straight to level 3: 1 of 9 is only 0.11, yet the row with 8 real
    // rushes and one in the game expects 3. With none in the game the level stays 0.
    SetResumedUsageLevels(slots, rules, 1);
    EXPECT_EQ(*level, row.expected) << row.what;
  }
}

// ---- Injury text ------------------------------------------------------------------------------

TEST(ResumedInjuryText, NamesEachInjuredPlayerWithTeamAndGamesOut) {
  TeamSlots slots;
  slots.SlotTeams[1].Abbreviation = "CHI";
  slots.SlotTeams[2].Abbreviation = "GB ";
  slots.SlotPlayers[1][4].ShortName = FixedText("Payton", 10);
  // The number shown is one less than the stored injury: 3 is printed as 2 and 1 as 0.
  slots.SlotStats[kGameStats][1][4].GameInjury = 3;
  slots.SlotPlayers[2][1].ShortName = "Starr,Bartholomew";  // longer than its field: cut at 10
  slots.SlotStats[kGameStats][2][1].GameInjury = 1;
  slots.SlotPlayers[2][9].ShortName = FixedText("Nitschke", 10);
  // The players come in order of side and then of number. The blank that pads "GB " is dropped,
  // and Nitschke, who has no injury, is left out.
  EXPECT_EQ(ResumedInjuryText(slots), "Payton(CHI-2), Starr,Bart(GB-0)");
  EXPECT_EQ(ResumedInjuryText(TeamSlots{}), "");
}

// ---- Whole checkpoints ----------------------------------------------------------------------

class ResumeCheckpoint : public test::DemoLeagueCopy {
 protected:
  ResumeCheckpoint() { s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   "; }

  // A league game between two computer coaches, stopped after `dispatches` calls.
  void PlayPart(int dispatches) {
    // The fixed seed makes the game stop at the same play on each run. The limit on dispatches has
    // to be low enough that the game has not ended, as a finished game would leave nothing to
    // resume.
    ComputerGameOptions options;
    options.Visitor = teams[0];
    options.Home = teams[1];
    options.GameType = "L";
    options.Seed = 31;
    options.Engine.MaxDispatches = dispatches;
    ASSERT_FALSE(PlayComputerGame(s, options).Ended);
  }
  fs::path Checkpoint(const std::string& name) {
    // The box-file writer is called directly because a game between two computer coaches keeps no
    // checkpoint of its own. It also lets a test choose the file name, on which the resume partly
    // depends.
    WriteBoxFile(s, s.setup.LeagueFolder / name, BoxWriteOptions{.Today = "12-14-2026"});
    return s.setup.LeagueFolder / name;
  }
  // A fresh program on the same league: nothing of the game is left in memory.
  void OpenFresh(Session& t) {
    // `t` has to be a new session, as nothing is cleared here. Teams, players and schedule are not
    // loaded either, so whatever a test finds of them afterwards was brought in by ResumeGame.
    t.setup.ProgramFolder = s.setup.ProgramFolder;
    t.setup.LeagueFolder = s.setup.LeagueFolder;
    t.setup.ProgramSetup.ComputerGameSpeed = s.setup.ProgramSetup.ComputerGameSpeed;
    LoadEraTable(t.tables, t.setup.ProgramFolder);
    BuildVocabulary(t.tables);
    LoadCityNames(t.setup.LeagueFolder, t.league);
    LoadRulesFiles(t.setup.LeagueFolder, demo::kDemoSeason, t.league);
  }
  TeamMiscRecord StoredMisc(int team) {
    // Reads the league's file anew at each call, so the same call before and after a game's end
    // shows what that end has written.
    return RecordFile(s.setup.LeagueFolder, kTeamMiscFileName, kTeamMiscRecordLength).Read<TeamMiscRecord>(team);
  }
};

TEST_F(ResumeCheckpoint, GivesBackTheSituationAndTheStatistics) {
  PlayPart(90);
  // Game and slots are copied before the checkpoint is written, which makes them an independent
  // record of the state at the stop.
  const Game before = s.game;
  const TeamSlots slotsBefore = s.slots;
  Checkpoint("AAA @ BBB.HAL");

  Session t;
  OpenFresh(t);
  ASSERT_TRUE(ResumeGame(t, "AAA @ BBB.HAL"));
  const Game& g = t.game;
  EXPECT_EQ(g.ResumingGame, "Y");
  EXPECT_EQ(g.GameTeams, before.GameTeams);
  EXPECT_EQ(g.Score, before.Score);
  EXPECT_EQ(g.QuarterScores, before.QuarterScores);
  EXPECT_EQ(g.Down, before.Down);
  EXPECT_EQ(g.YardsToGo, before.YardsToGo);
  EXPECT_EQ(g.YardsToGoal, before.YardsToGoal);
  EXPECT_EQ(g.Quarter, before.Quarter);
  EXPECT_EQ(g.QuarterClock, before.QuarterClock);
  EXPECT_EQ(g.TimeoutsLeft, before.TimeoutsLeft);
  EXPECT_EQ(g.OffenseSide, before.OffenseSide);
  // The phase need not come back unchanged: a stop in the middle of a call returns to where that
  // call began.
  EXPECT_EQ(g.PlayPhase, ResumePhase(before.PlayPhase));
  EXPECT_EQ(g.TeamRushYards, before.TeamRushYards);
  EXPECT_EQ(g.TeamPassYards, before.TeamPassYards);
  EXPECT_EQ(g.TeamFirstDowns, before.TeamFirstDowns);
  EXPECT_EQ(g.ScoringSummaryCount, before.ScoringSummaryCount);
  // The log comes back from the box score's fine print, which leaves the period markers out.
  const auto plays = std::count_if(before.PlayLog.begin() + 1, before.PlayLog.begin() + before.PlayLogCount + 1,
                                   [](const PlayLogLine& line) { return Trim(line.DownDistance) != "Qtr"; });
  // Entry 0 of the log is not used, so the count above starts at entry 1. Without leaving out the
  // "Qtr" lines, the expected number would be too high by one for each period marker.
  EXPECT_EQ(g.PlayLogCount, plays);
  EXPECT_EQ(g.GameInProgress, "Y");
  EXPECT_EQ(g.GameUnderway, "Y");
  EXPECT_EQ(g.QuickPlayMode, "N");
  // A home team with park 0 plays in park 1.
  EXPECT_EQ(g.GameParkNumber, std::max<int32_t>(t.slots.SlotTeams[2].HomePark, 1));
  for (size_t side = 1; side <= 2; ++side) {
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      // Comparing the packed records covers all the stored fields of a player's line at once, for
      // all roster places of both sides.
      EXPECT_EQ(PackRecord(t.slots.SlotStats[kGameStats][side][p]),
                PackRecord(slotsBefore.SlotStats[kGameStats][side][p]))
          << "side " << side << ", player " << p;
    }
    // First downs: the game from the checkpoint; the season as stored, the game end adds it.
    const TeamMiscRecord stored = StoredMisc(before.GameTeams[side]);
    const TeamMiscRecord& misc = t.slots.SlotTeamMisc[side];
    EXPECT_EQ(misc.TeamRushFirstDowns[kGameElement], slotsBefore.SlotTeamMisc[side].TeamRushFirstDowns[kGameElement]);
    // Only the stored season figure may stand here. If the resume added the game's first downs,
    // the game's end would add them a second time.
    EXPECT_EQ(misc.TeamRushFirstDowns[kSeasonElement], stored.TeamRushFirstDowns[kSeasonElement]);
    // Plays called: counted into both parts during play, so the season part takes the game in.
    EXPECT_EQ(misc.RunPlaysCalled[kGameElement], slotsBefore.SlotTeamMisc[side].RunPlaysCalled[kGameElement]);
    // For example, 100 stored and 7 called in the game must give 107. The game's end does not add
    // these again, so a resume that left them out would lose the calls made before the stop.
    EXPECT_EQ(misc.RunPlaysCalled[kSeasonElement],
              stored.RunPlaysCalled[kSeasonElement] + slotsBefore.SlotTeamMisc[side].RunPlaysCalled[kGameElement]);
    // So are the coverage depths.
    const TeamMiscRecord& played = slotsBefore.SlotTeamMisc[side];
    // Makes sure that some coverage was called before the stop; with zeros throughout, the sums
    // below would hold even if the merge did nothing.
    EXPECT_GT(played.NormalCoverageCalls[kGameElement] + played.DeepCoverageCalls[kGameElement] +
                  played.ShortCoverageCalls[kGameElement],
              0);
    // Pointers to members let one loop put the three depths through the same two checks.
    for (auto member : {&TeamMiscRecord::ShortCoverageCalls, &TeamMiscRecord::NormalCoverageCalls,
                        &TeamMiscRecord::DeepCoverageCalls}) {
      EXPECT_EQ((misc.*member)[kGameElement], (played.*member)[kGameElement]);
      EXPECT_EQ((misc.*member)[kSeasonElement], (stored.*member)[kSeasonElement] + (played.*member)[kGameElement]);
    }
  }
  // A resume that succeeds leaves no message at all.
  EXPECT_TRUE(t.quietMessages.shown.empty());
}

TEST_F(ResumeCheckpoint, ResumedGamePlaysOnAndCountsItsFirstDownsOnce) {
  PlayPart(120);
  // The teams and their stored first downs are noted before the resumed game can reach its end and
  // write new totals to the file.
  const BySide<int32_t> teamsOfGame = s.game.GameTeams;
  BySide<int32_t> storedFirstDowns{};
  for (size_t side = 1; side <= 2; ++side)
    storedFirstDowns[side] = StoredMisc(teamsOfGame[side]).TeamPassFirstDowns[kSeasonElement];
  Checkpoint("AAA @ BBB.HAL");

  Session t;
  OpenFresh(t);
  ASSERT_TRUE(ResumeGame(t, "AAA @ BBB.HAL"));
  BySide<int32_t> gameFirstDowns{};
  PlayEngine engine = RealPlayEngine();
  // Only a ceiling against a game that never stops; the check on GameDoneProcessed shows that the
  // end was reached.
  engine.MaxDispatches = 10000;
  // Wraps the real ending: the game's first downs are read while the slots still hold them, and
  // then FinishGame runs as usual. Both lambda and engine must stay within this test, since the
  // counts are captured by reference.
  engine.FinishGame = [&](Session& session) {
    for (size_t side = 1; side <= 2; ++side)
      gameFirstDowns[side] = session.slots.SlotTeamMisc[side].TeamPassFirstDowns[kGameElement];
    FinishGame(session);
  };
  PrepareNextPlay(t, engine);
  ASSERT_EQ(t.game.GameDoneProcessed, "Y");
  for (size_t side = 1; side <= 2; ++side) {
    // With 100 stored and 12 in the whole game the file must say 112. Had the resume already added
    // the part before the stop, the sum would be higher.
    EXPECT_EQ(StoredMisc(teamsOfGame[side]).TeamPassFirstDowns[kSeasonElement],
              storedFirstDowns[side] + gameFirstDowns[side])
        << "side " << side;
  }
}

TEST_F(ResumeCheckpoint, PlayoffGameTakesItsTeamsFromTheBracket) {
  ComputerGameOptions options;
  options.Visitor = teams[0];
  options.Home = teams[1];
  // The game is started as the championship, number 15, so the resume has an entry of the bracket
  // to look up.
  options.PlayoffGameNumber = 15;
  options.Seed = 5;
  options.Engine.MaxDispatches = 30;
  ASSERT_FALSE(PlayComputerGame(s, options).Ended);
  Checkpoint("AAA @ BBB.HAL");
  // The bracket names the game's teams; here it was changed since.
  PlayoffRecord& bracket = s.league.PlayoffBracket;
  // Both teams are replaced by others than those that played, so a resume that took the teams from
  // the checkpoint would be noticed on either side. The bracket holds a team number in one byte.
  bracket.PlayoffVisitor[15] = static_cast<uint8_t>(teams[2]);
  bracket.PlayoffHome[15] = static_cast<uint8_t>(teams[3]);
  // The new session shares no memory with this one, so the change has to be on disk before the
  // resume.
  SavePlayoffs(s.setup, s.league);

  Session t;
  OpenFresh(t);
  ASSERT_TRUE(ResumeGame(t, "AAA @ BBB.HAL"));
  EXPECT_EQ(t.game.PlayoffGame, "Y");
  EXPECT_EQ(t.game.PlayoffGameNumber, 15);
  EXPECT_EQ(t.game.GameTeams[1], teams[2]);
  EXPECT_EQ(t.game.GameTeams[2], teams[3]);
  const RecordFile teamsFile(s.setup.LeagueFolder, kTeamsFileName, kTeamRecordLength);
  // The slot must be loaded for the bracket's team as well: a right number in GameTeams with the
  // old team's record behind it would fail here.
  EXPECT_EQ(t.slots.SlotTeams[2].City, teamsFile.Read<TeamRecord>(teams[3]).City);
}

// The checkpoint keeps no betting line: the resumed game's is its own teams', whatever line the
// program held from an earlier game.
TEST_F(ResumeCheckpoint, ResumedGameHasTheLineOfItsOwnTeams) {
  PlayPart(40);
  // The line is noted from the game itself before the stop, as number, favourite and text, because
  // the checkpoint cannot supply it later.
  const int32_t spread = s.game.PointSpread;
  const int32_t favourite = s.game.SpreadFavorite;
  const std::string line = PointSpreadText(s.game, s.slots);
  Checkpoint("AAA @ BBB.HAL");

  Session t;
  OpenFresh(t);
  // Planted before the resume. If the resume did not work out the line anew, this spread would
  // show up in the checks below.
  t.game.PointSpread = 27;  // an earlier game's line
  t.game.SpreadFavorite = spread == 27 ? 2 : 1;
  ASSERT_TRUE(ResumeGame(t, "AAA @ BBB.HAL"));
  EXPECT_EQ(t.game.PointSpread, spread);
  EXPECT_EQ(t.game.SpreadFavorite, favourite);
  EXPECT_EQ(PointSpreadText(t.game, t.slots), line);
}

TEST_F(ResumeCheckpoint, ShortFileIsRefusedAndChangesNothing) {
  PlayPart(30);
  const fs::path full = Checkpoint("AAA @ BBB.HAL");
  // Cuts the complete file down to 54999 bytes, which is too short to be accepted.
  fs::resize_file(full, 54999);
  s.NewsNeedsRebuild = "N";
  const Game before = s.game;
  // The record is kept as packed bytes so that a change to any stored field of the team would
  // show.
  const std::vector<uint8_t> slot1 = PackRecord(s.slots.SlotTeams[1]);

  // The resume goes into the session that still holds the stopped game, not into a new one; only
  // there can a refusal be seen to leave phase, score, log and team untouched.
  EXPECT_FALSE(ResumeGame(s, "AAA @ BBB.HAL"));
  ASSERT_EQ(s.quietMessages.shown.size(), 1u);
  EXPECT_EQ(s.quietMessages.shown[0].text, "The game file AAA @ BBB.HAL is corrupt!");
  // The one field that does change: the news is marked for a rebuild although the resume was
  // refused.
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");
  EXPECT_EQ(s.game.PlayPhase, before.PlayPhase);
  EXPECT_EQ(s.game.Score, before.Score);
  EXPECT_EQ(s.game.PlayLogCount, before.PlayLogCount);
  EXPECT_EQ(s.game.ResumingGame, "N");
  EXPECT_EQ(PackRecord(s.slots.SlotTeams[1]), slot1);

  // A file that is gone, or a name that would leave the folder, is refused the same way.
  EXPECT_FALSE(ResumeGame(s, "Gone.HAL"));
  EXPECT_FALSE(ResumeGame(s, "../AAA @ BBB.HAL"));
  // Each of the three refusals has left exactly one message.
  EXPECT_EQ(s.quietMessages.shown.size(), 3u);
}

// The game's end writes the schedule back with the games it holds: a schedule longer than that
// is not resumed into, and its file keeps every game.
TEST_F(ResumeCheckpoint, AScheduleLongerThanASeasonRefusesTheResume) {
  PlayPart(30);
  Checkpoint("AAA @ BBB.HAL");
  const fs::path sked = s.setup.LeagueFolder / kScheduleFileName;
  // Makes the file three games longer than the limit, which is 4000, as the message below names
  // 4003. The added part is filled with zeros and still counts as games.
  fs::resize_file(sked, (kMaxScheduledGames + 3) * kScheduleSlotLength);
  const std::uintmax_t length = fs::file_size(sked);

  Session t;
  OpenFresh(t);
  EXPECT_FALSE(ResumeGame(t, "AAA @ BBB.HAL"));
  ASSERT_EQ(t.quietMessages.shown.size(), 1u);
  EXPECT_NE(t.quietMessages.shown[0].text.find("The schedule holds 4003 games"), std::string::npos)
      << t.quietMessages.shown[0].text;
  // The refusal has to come before the session is marked as playing or resuming.
  EXPECT_EQ(t.game.GameInProgress, "N");
  EXPECT_EQ(t.game.ResumingGame, "N");
  // If the resume had gone ahead and written the schedule back, the three games past the limit
  // would be gone and the file shorter.
  EXPECT_EQ(fs::file_size(sked), length);
}

TEST_F(ResumeCheckpoint, PreviousPlayCopyAddsItsLogLine) {
  PlayPart(60);
  Checkpoint("AAA @ BBB.HAL");
  // The same state is written under both names, so any difference between the two resumed sessions
  // comes from the file name alone. The small letters also try the name match on a real file.
  Checkpoint("resume previous play.hal");

  Session main;
  OpenFresh(main);
  ASSERT_TRUE(ResumeGame(main, "AAA @ BBB.HAL"));
  const int32_t count = main.game.PlayLogCount;
  // At least one line is needed, since the next check reads the last entry and entry 0 is not a
  // play.
  ASSERT_GT(count, 0);
  EXPECT_NE(std::string(RTrim(main.game.PlayLog[static_cast<size_t>(count)].Description)), kResumedPreviousPlayLine);

  Session previous;
  OpenFresh(previous);
  ASSERT_TRUE(ResumeGame(previous, "resume previous play.hal"));
  // Exactly one line more than the ordinary resume, placed at the end.
  ASSERT_EQ(previous.game.PlayLogCount, count + 1);
  const PlayLogLine& line = previous.game.PlayLog[static_cast<size_t>(count + 1)];
  // The text is compared at the field's full width of 25, padded or cut.
  EXPECT_EQ(line.Description, FixedText(kResumedPreviousPlayLine, 25));
  // The added line carries only its text: down, field position, clock and score are blank.
  EXPECT_EQ(RTrim(line.DownDistance + line.FieldPosition + line.Clock + line.ScoreText), "");
}

TEST_F(ResumeCheckpoint, SidelinedAndInjuredPlayersComeBackOutOfTheLineups) {
  PlayPart(40);
  // The visitor's quarterback of formation 1 was taken off; a receiver is hurt for 3 games.
  const int quarterback = s.slots.lineups.OffenseLineup[1][1][6];
  // A place without a player would make the checks below meaningless, so the test stops here in
  // that case.
  ASSERT_GT(quarterback, 0);
  s.slots.lineups.Sidelined[1][static_cast<size_t>(quarterback)] = 1;
  // Takes player 30, or 31 if 30 is the quarterback, so that the two marks fall on different
  // players.
  const int hurt = quarterback == 30 ? 31 : 30;
  s.slots.SlotPlayers[1][static_cast<size_t>(hurt)].Injury = 3;
  // Written after both marks are set; the new session can learn of them only through this file.
  Checkpoint("AAA @ BBB.HAL");

  Session t;
  OpenFresh(t);
  ASSERT_TRUE(ResumeGame(t, "AAA @ BBB.HAL"));
  // The lineup is rebuilt by the resume, and the sidelined quarterback must not get his old place
  // back.
  EXPECT_NE(t.slots.lineups.OffenseLineup[1][1][6], quarterback);
  EXPECT_EQ(t.slots.SlotPlayers[1][static_cast<size_t>(hurt)].Injury, 3);
  // The sidelined flags are dropped once the lineups are built.
  EXPECT_EQ(t.slots.lineups.Sidelined[1][static_cast<size_t>(quarterback)], 0);
}

}  // namespace
}  // namespace huddle
