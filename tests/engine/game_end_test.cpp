/*
 * Runs FinishGame on a prepared session in a temporary folder and checks what it leaves behind in
 * the league files, the session and the hooks. GameEndFixture sets up a 17-24 league game, each
 * test changes only the fields it needs, and results are read back from disk or from the session.
 * The team slots are emptied once a game end completes, so values held there are either copied
 * inside the ShowGameOver hook or checked through the saved files. FindGameLeaders,
 * FindMostValuablePlayer, PowerPoints and CutWriteToChange are also called directly.
 */
#include "engine/game_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "boxscore/box_file.h"
#include "boxscore/box_text_file.h"
#include "common/dice.h"
#include "common/record_file.h"
#include "common/record_io.h"
#include "common/session.h"
#include "common/write_journal.h"
#include "engine/score_records.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "model/scout_log.h"
#include "model/team_record.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Counts the announcement calls and keeps every reported failure as "step | detail", so a test can
// match the step by its prefix without pinning the detail text.
class GameEndHooks : public QuietHooks {
 public:
  void SendGameDone() override { ++gameDone; }
  void ShowGameOver() override { ++gameOver; }
  void ReportGameEndFailure(const std::string& step, const std::string& detail) override {
    failures.push_back(step + " | " + detail);
  }
  int gameDone = 0;
  int gameOver = 0;
  std::vector<std::string> failures;
};

// Keeps only the name of each requested box file and writes nothing, so tests using the fixture's
// default writer can check the game number in the name but find no box file on disk.
class RecordingBoxWriter : public BoxFileWriter {
 public:
  void WriteBoxFile(Session&, const fs::path& file) override { files.push_back(file.filename().string()); }
  std::vector<std::string> files;
};

// Chicago (location 5) visits Boston (location 20), game 1 of the schedule, a league game.
struct GameEndFixture {
  // The schedule, teams and scores are indexed from 1: element 0 is a filler, side 1 is the
  // visitor and side 2 the home team. The session holds plain pointers to the hooks and the
  // writer, which stay owned by the fixture.
  GameEndFixture() {
    s->setup.LeagueFolder = dir.Path();
    s->hooks = &hooks;
    s->boxFileWriter = &box;
    League& l = s->league;
    l.CityNames[5] = "Chicago";
    l.CityNames[20] = "Boston";
    l.ScheduleCount = 1;
    ScheduledGame& e = l.Schedule[1];
    e.SkedStatus = "U";
    e.SkedWeek = 3;
    e.SkedHome = 20;
    e.SkedVisitor = 5;
    e.SkedHomeCoach = "C";
    e.SkedVisitorCoach = "C";
    // A marker text: if it is still there after the game, no player qualified and the field was
    // left alone.
    e.SkedRushingLeader = "Earlier";
    Game& g = s->game;
    g.GameTeams = {0, 5, 20};
    g.GameType = "L";
    g.LeagueGame = "Y";
    g.ScheduleGameIndex = 1;
    // Quick games skip the game-over window, so a test that reads the slots from ShowGameOver has
    // to set this to "N" first.
    g.QuickGame = "Y";
    g.Score = {0, 17, 24};
    g.GameWind = "Calm";
    g.GamePrecipitation = "None";
    for (int side : {1, 2}) {
      TeamRecord& t = s->slots.SlotTeams[side];
      t.City = side == 1 ? "Chicago" : "Boston";
      t.Abbreviation = side == 1 ? "CHI" : "BOS";
      t.TeamKind = "P";
      t.SeasonYear = 2006;
    }
  }

  // Puts an own player at roster index p of the side and returns his game line.
  StatLine& Player(int side, int p, const std::string& last) {
    // The team number is what ties the roster entry to the side, so GameTeams must be set before a
    // player is added.
    s->slots.SlotPlayers[side][p].Team = static_cast<uint8_t>(s->game.GameTeams[side]);
    s->slots.SlotLastNames[side][p] = last;
    return s->slots.SlotStats[kGameStats][side][p];
  }
  StatLine& Season(int side, int p) { return s->slots.SlotStats[kSeasonStats][side][p]; }

  void Finish() { FinishGame(*s); }
  // An absent score file counts as length 0, so a game that writes no scores can be checked
  // without a separate existence test.
  uint64_t ScoresLength() const {
    const fs::path p = dir / std::string(kScoresFileName);
    return fs::exists(p) ? fs::file_size(p) : 0;
  }
  // Reads the saved record by location number. After a completed game end this is the way to see
  // the won-lost figures, since the slots no longer hold the teams.
  TeamRecord TeamOnDisk(int location) const {
    return RecordFile(dir.Path(), kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(location);
  }

  // Declared first, so the folder exists before the constructor body uses its path and is removed
  // only after the other members are gone.
  test::TempDir dir;
  std::unique_ptr<Session> s = std::make_unique<Session>(5);
  GameEndHooks hooks;
  RecordingBoxWriter box;
};

void WriteBytes(const fs::path& file, size_t n) {
  std::ofstream out(file, std::ios::binary);
  out << std::string(n, '\0');
}

// The game number comes from the length of the score file, and the box file name and both score
// records follow from it.
TEST(FinishGame, GameNumberScoreRecordsBoxFileAndFilm) {
  struct Case {
    size_t scoresBefore;
    int n;
  };
  // Each game takes 80 bytes, two records of 40, but the file ends 2 bytes short of the last one.
  // Both 800 and 798 bytes therefore mean ten games played, so the next is number 11 and the file
  // grows to 80 * 11 - 2 = 878 bytes.
  for (const Case c : {Case{0, 1}, Case{800, 11}, Case{798, 11}}) {
    GameEndFixture f;
    if (c.scoresBefore > 0) WriteBytes(f.dir / std::string(kScoresFileName), c.scoresBefore);
    f.Finish();
    EXPECT_TRUE(f.hooks.failures.empty()) << f.hooks.failures.front();
    EXPECT_EQ(f.box.files, std::vector<std::string>{"BOX" + std::to_string(c.n) + ".BOX"});
    EXPECT_EQ(f.ScoresLength(), static_cast<uint64_t>(80 * c.n - 2));
    // The visitor's record comes first: game 11 uses records 21 and 22, game 1 uses records 1 and
    // 2.
    const ScoreRecord visitor = ReadScoreRecord(f.dir.Path(), 2 * c.n - 1);
    const ScoreRecord home = ReadScoreRecord(f.dir.Path(), 2 * c.n);
    EXPECT_EQ(visitor.ScoreTeam, 5);
    EXPECT_EQ(visitor.ScoreLosses, 1);
    EXPECT_EQ(home.ScoreTeam, 20);
    EXPECT_EQ(home.ScoreWins, 1);
    EXPECT_EQ(home.ScoreGameNumber, c.n);
    EXPECT_EQ(home.ScoreWeek, 3);
    EXPECT_EQ(f.s->game.FilmFileName, "1 Chicago @ Boston.flm");
    EXPECT_TRUE(fs::exists(f.dir / "1 Chicago @ Boston.flm"));
    // A second call runs the announcement steps only.
    f.s->game.GameType = "L";
    f.Finish();
    // With the type set to a league game again, the unchanged length and the single box file
    // cannot be put down to the exhibition rule; they show that the game was not booked twice.
    EXPECT_EQ(f.ScoresLength(), static_cast<uint64_t>(80 * c.n - 2));
    EXPECT_EQ(f.box.files.size(), 1U);
  }
}

// The counterpart of the league case: the same teams and score, but no game number is used up and
// the film name stays empty.
TEST(FinishGame, AnExhibitionLeavesNoFilmScoresOrBoxFile) {
  GameEndFixture f;
  f.s->game.GameType = "E";
  f.s->game.LeagueGame = "N";
  f.Finish();
  EXPECT_EQ(f.ScoresLength(), 0U);
  EXPECT_TRUE(f.box.files.empty());
  EXPECT_TRUE(f.s->game.FilmFileName.empty());
  EXPECT_FALSE(fs::exists(f.dir / "1 Chicago @ Boston.flm"));
}

// The leader texts are built from the game lines: rushing as attempts-yards, passing as
// attempts-completions-yards, then touchdowns and interceptions. The highlight goes to the feat
// with the highest value from either side, here 14 for the interceptions against 10 for the
// fumbles.
TEST(FinishGame, ScheduleEntryLeadersAndNote) {
  GameEndFixture f;
  StatLine& back = f.Player(1, 3, "Last");
  back.RushAttempts = 22;
  back.RushYards = 104;
  back.RushTouchdowns = 1;
  StatLine& passer = f.Player(2, 1, "Last");
  passer.PassAttempts = 30;
  passer.Completions = 20;
  passer.PassYards = 250;
  passer.PassTouchdowns = 2;
  passer.PassInterceptions = 1;
  StatLine& fumbler = f.Player(1, 4, "Butter");
  fumbler.Fumbles = 2;  // 10
  StatLine& thief = f.Player(2, 30, "Hawk");
  thief.Interceptions = 2;  // 14 beats the fumbles
  f.Finish();
  const ScheduledGame& e = f.s->league.Schedule[1];
  EXPECT_EQ(e.SkedStatus, "P");
  EXPECT_EQ(e.SkedScore, "17-24");
  EXPECT_EQ(e.SkedRushingLeader, "Last 22-104 1 Td");
  EXPECT_EQ(e.SkedPassingLeader, "Last 30-20-250 2 Td 1 Int");
  EXPECT_EQ(e.SkedHighlight, "Hawk 2 ints");
  EXPECT_EQ(e.SkedGameNumber, 1);
  // The file holds it too.
  League reread;
  // LoadSchedule is given the city names as an input, so the empty league needs them before the
  // entry is read back.
  reread.CityNames = f.s->league.CityNames;
  LoadSchedule(f.dir.Path(), std::span<const std::string>(reread.CityNames), reread);
  EXPECT_EQ(reread.Schedule[1].SkedStatus, "P");
}

// A best rusher with -4 yards does not qualify, so the old text survives, while 50 passing yards
// are enough even with no attempts or completions recorded.
TEST(FinishGame, ALeaderFieldWithoutAQualifierStaysAsItWas) {
  GameEndFixture f;
  f.Player(1, 3, "Stuffed").RushYards = -4;
  f.Player(2, 1, "Thrower").PassYards = 50;
  f.Finish();
  EXPECT_EQ(f.s->league.Schedule[1].SkedRushingLeader, "Earlier");
  EXPECT_EQ(f.s->league.Schedule[1].SkedPassingLeader, "Thrower 0-0-50");
}

// Calls FindGameLeaders without a full game end. An empty result means that nobody qualified: 0
// and -3 rushing yards give no leader, 5 yards give "Runner 0-5", and the touchdown part is
// dropped when there are none.
TEST(GameLeaders, NotesAndFieldsLeftAlone) {
  struct Case {
    const char* name;
    int kickReturnLong;
    int rushYards;
    std::string note, rushing;
  };
  const Case cases[] = {
      {"a 95-yard kick return", 95, 0, "Runner 95 yd KR", ""},
      {"a 100-yard kick return is capped at 12", 100, -3, "Runner 100 yd KR", ""},
      {"a kick return of 84 is no feat", 84, 5, "", "Runner 0-5"},
  };
  for (const Case& c : cases) {
    GameEndFixture f;
    StatLine& l = f.Player(1, 2, "Runner");
    l.KickReturnLong = static_cast<int16_t>(c.kickReturnLong);
    l.RushYards = static_cast<int16_t>(c.rushYards);
    const GameLeaders leaders = FindGameLeaders(f.s->game, f.s->slots);
    EXPECT_EQ(leaders.Note, c.note) << c.name;
    EXPECT_EQ(leaders.Rushing, c.rushing) << c.name;
  }
  // A kick return of 100 (12, capped) loses to 13 tackles (12)? No: equal values keep the first.
  GameEndFixture f;
  // Runner stands at index 2 and Tackler at 3, so the earlier entry keeps the note at 12 each.
  // Ties for the most valuable player go the other way, to the later entry.
  f.Player(1, 2, "Runner").KickReturnLong = 100;
  f.Player(1, 3, "Tackler").Tackles = 13;
  EXPECT_EQ(FindGameLeaders(f.s->game, f.s->slots).Note, "Runner 100 yd KR");
}

// Only the winning side is searched, so four touchdowns by the losing visitor do not count against
// 3 points for a home player. The winner's side is also left in TeamSlot.
TEST(FinishGame, MostValuablePlayer) {
  GameEndFixture f;
  f.Player(2, 4, "First").RushTouchdowns = 1;   // 3 points
  f.Player(2, 9, "Later").ReceivingYards = 36;  // 3 points: the later player wins the tie
  f.Player(1, 2, "Loser").RushTouchdowns = 4;   // not on the winning side
  f.s->slots.SlotPassAnalysis[2][9].MvpAwards = 199;
  f.Finish();
  EXPECT_EQ(f.s->game.GameMvp, "Later");
  EXPECT_EQ(f.s->game.TeamSlot, 2);

  // A player with nothing but a fumble earns no award. The search then returns player 0, and
  // FinishGame stores a single blank as the name, not an empty text.
  GameEndFixture none;
  none.Player(2, 4, "Fumbler").Fumbles = 1;
  const MostValuablePlayer mvp = FindMostValuablePlayer(none.s->game, none.s->slots, 2);
  EXPECT_EQ(mvp.player, 0);
  none.Finish();
  EXPECT_EQ(none.s->game.GameMvp, " ");
}

// One award is added to the season count, 199 to 200, and to this game's own count, which goes
// from 0 to 1.
TEST(FinishGame, MvpAwardsStopAt200) {
  GameEndFixture f;
  f.Player(2, 9, "Star").RushTouchdowns = 2;
  f.s->slots.SlotPassAnalysis[2][9].MvpAwards = 199;
  f.s->game.QuickGame = "N";
  // Keep the slots: look at the awards through the game-over window, which opens before release.
  struct Peek : GameEndHooks {
    Session* s = nullptr;
    // Starting at -1 makes a hook that never ran show up as a failure, since 0 would look like a
    // real count.
    int season = -1, game = -1;
    void ShowGameOver() override {
      season = s->slots.SlotPassAnalysis[2][9].MvpAwards;
      game = s->slots.SlotGamePassAnalysis[2][9].MvpAwards;
    }
  } peek;
  peek.s = f.s.get();
  f.s->hooks = &peek;
  f.Finish();
  EXPECT_EQ(peek.season, 200);
  EXPECT_EQ(peek.game, 1);
  // The teams are released afterwards.
  EXPECT_TRUE(f.s->slots.SlotTeams[1].City.empty());
  EXPECT_EQ(f.s->slots.SlotPlayers[2][9].Team, 0);
}

// Sets every field of a record to a value a new record never holds: whole arrays, the elements
// the file does not keep included, and texts past the short-string room.
struct FieldFiller {
  // The value 7 fits every numeric field type and differs from the zero a cleared number would
  // hold.
  template <PackedNumber T>
  void operator()(T& v) {
    v = static_cast<T>(7);
  }
  template <class T, size_t N>
  void operator()(std::array<T, N>& a) {
    a.fill(static_cast<T>(7));
  }
  // The bounds are ignored on purpose: elements outside the range are filled too, so a reset that
  // covers only the stored part would be noticed.
  template <class T, size_t N>
  void Range(std::array<T, N>& a, size_t, size_t) {
    a.fill(static_cast<T>(7));
  }
  void Text(std::string& s, size_t) { s = "Somebody-Withalongname, Firstname"; }
};

// Every field of a record as text, whole arrays and the texts' own contents included.
struct FieldDump {
  // Numbers become plain digits and texts are put in quotes, so an empty text still appears as an
  // entry and cannot be mistaken for a number.
  template <PackedNumber T>
  void operator()(const T& v) {
    out.push_back(std::to_string(v));
  }
  template <class T, size_t N>
  void operator()(const std::array<T, N>& a) {
    for (const T& e : a) (*this)(e);
  }
  // Passes the whole array on and ignores the bounds, to match what FieldFiller dirtied.
  template <class T, size_t N>
  void Range(const std::array<T, N>& a, size_t, size_t) {
    (*this)(a);
  }
  void Text(const std::string& s, size_t) { out.push_back("'" + s + "'"); }
  std::vector<std::string> out;
};

// Takes the record by value, so Fields can be called on a modifiable copy even when the caller
// only has a const element.
template <class T>
std::vector<std::string> Dump(T record) {
  FieldDump dump;
  record.Fields(dump);
  return dump.out;
}

// Every slot array after the game holds kSlotPlayerEntries new records, whatever it held before:
// the next game's teams are loaded into them.
template <class T>
void ExpectNewRecords(const SlotPlayerArray<T>& players, const char* what, int side) {
  // A wrong length ends this helper before the element checks, but the calling test goes on with
  // its other arrays.
  ASSERT_EQ(players.size(), static_cast<size_t>(kSlotPlayerEntries)) << what << " " << side;
  const std::vector<uint8_t> fresh = PackRecord(T{});
  // The packed bytes alone would miss array elements the file does not keep, so each record is
  // compared as packed bytes and as a dump of its full fields.
  const std::vector<std::string> freshFields = Dump(T{});
  for (size_t p = 0; p < players.size(); ++p) {
    EXPECT_EQ(PackRecord(players[p]), fresh) << what << " " << side << " " << p;
    EXPECT_EQ(Dump(players[p]), freshFields) << what << " " << side << " " << p;
  }
}

// Dirties the slot arrays in several ways, finishes a game and expects every entry to equal a new
// record. Side 0 is included although no team plays there.
TEST(FinishGame, TheTeamsArraysAreLeftAsNewOnes) {
  GameEndFixture f;
  // A reference into the session, not a copy, so the checks after Finish see the arrays as the
  // game end left them.
  TeamSlots& t = f.s->slots;
  for (int side = 0; side <= 2; ++side) {
    for (int p = 0; p < kSlotPlayerEntries; ++p) {
      PlayerRecord& r = t.SlotPlayers[side][p];
      // Texts past the short-string room, so that a kept one would show.
      r.FullName = "Somebody-Withalongname, Firstname";
      r.OffensePosition = "QB";
      r.Durability = 4;
      r.Injury = 2;
      for (auto& set : t.SlotStats) set[side][p].RushYards = 300;
      t.SlotAnalysisRecords[side][p].MvpAwards = 7;
    }
  }
  // Every field of every record of one array of each kind, reset in place.
  FieldFiller fill;
  // Different sides are used for the three kinds of record, so each kind has one fully filled
  // array while the others hold only the few values set above.
  for (int p = 0; p < kSlotPlayerEntries; ++p) {
    t.SlotPlayers[1][p].Fields(fill);
    t.SlotStats[kSeasonStats][2][p].Fields(fill);
    t.SlotAnalysisRecords[1][p].Fields(fill);
  }
  // Arrays of other lengths than a roster's come back at its length.
  t.SlotPlayers[0].resize(3);
  // Together with the neighbouring lines this covers a roster that is too short (3 entries), one
  // that is 40 entries too long and one that is empty.
  t.SlotStats[kRealStats][1].resize(kSlotPlayerEntries + 40);
  t.SlotAnalysisRecords[2].clear();
  f.Finish();
  for (int side = 0; side <= 2; ++side) {
    ExpectNewRecords(t.SlotPlayers[side], "players", side);
    for (const auto& set : t.SlotStats) ExpectNewRecords(set[side], "statistics", side);
    ExpectNewRecords(t.SlotAnalysisRecords[side], "analysis", side);
    for (const PlayerRecord& r : t.SlotPlayers[side]) EXPECT_TRUE(r.FullName.empty());
  }
}

// The quick-game flag decides only whether the window opens; the game is marked as over and
// StatSet becomes 3 in both cases.
TEST(FinishGame, GameOverWindowOnlyOutsideQuickGames) {
  for (const char* quick : {"Y", "N"}) {
    GameEndFixture f;
    f.s->game.QuickGame = quick;
    f.Finish();
    EXPECT_EQ(f.hooks.gameOver, std::string(quick) == "N" ? 1 : 0) << quick;
    EXPECT_EQ(f.s->game.GameOver, "Y");
    EXPECT_EQ(f.s->game.StatSet, 3);
  }
}

// Games 1 and 2 both feed game 9. The winner takes the home place if it is free and the visitor
// place otherwise, and a next game of 0 in the table means that there is nowhere to advance to.
TEST(FinishGame, PlayoffResultsAdvanceTheWinner) {
  struct Case {
    int game, visitorScore, homeScore;
    int winner, next;
    bool nextHome;
  };
  const Case cases[] = {
      {1, 17, 17, 5, 9, true},    // a tie goes to the visitor
      {2, 10, 20, 20, 9, false},  // game 9 already has its home team
      {15, 3, 7, 20, 0, false},   // the championship advances nobody
  };
  for (const Case& c : cases) {
    GameEndFixture f;
    f.s->game.PlayoffGame = "Y";
    f.s->game.LeagueGame = "N";
    f.s->game.PlayoffGameNumber = c.game;
    f.s->game.Score = {0, c.visitorScore, c.homeScore};
    // Team 7 is put into the home place both in memory and in the saved bracket, so the winner of
    // game 2 has to go in as the visitor.
    if (c.game == 2) {
      f.s->league.PlayoffBracket.PlayoffHome[9] = 7;
      SavePlayoffs(f.s->setup, f.s->league);
    }
    f.Finish();
    // The bracket is loaded into an empty league, so the results checked are those in the file and
    // not those still in the session.
    League bracket;
    LoadPlayoffs(f.s->setup, bracket);
    const PlayoffRecord& b = bracket.PlayoffBracket;
    EXPECT_EQ(b.PlayoffWinner[c.game], c.winner) << c.game;
    EXPECT_EQ(b.PlayoffVisitorScore[c.game], c.visitorScore) << c.game;
    EXPECT_EQ(b.PlayoffHomeScore[c.game], c.homeScore) << c.game;
    if (c.next != 0) {
      EXPECT_EQ(c.nextHome ? b.PlayoffHome[c.next] : b.PlayoffVisitor[c.next], c.winner) << c.game;
    }
    // The schedule index is still 1 here, but a playoff film starts with "Playoff" and two blanks
    // where a league film has the game number.
    EXPECT_EQ(f.s->game.FilmFileName, "Playoff  Chicago @ Boston.flm");
  }
}

TEST(PowerPoints, MarginHomeFieldAndOpponent) {
  GameEndFixture f;
  f.s->game.Score = {0, 0, 45};
  TeamRecord& visitor = f.s->slots.SlotTeams[1];
  visitor.Won = 1;
  visitor.Lost = 2;
  visitor.RatingPoints = 120;
  EXPECT_EQ(PowerPoints(f.s->game, f.s->slots, 2), 66);
  visitor.Won = 0;
  visitor.Lost = 1;  // one game: the opponent's rating is not used
  EXPECT_EQ(PowerPoints(f.s->game, f.s->slots, 2), 63);
  f.s->game.Score = {0, 10, 10};
  EXPECT_EQ(PowerPoints(f.s->game, f.s->slots, 1), 52);  // 50 + 1.5, rounded
}

// The visitor wins 21-14 in every case, so wins are expected on side 1 and losses on side 2. The
// cases vary only which extra counters move; the home loss and the saved won-lost figures change
// each time.
TEST(FinishGame, StandingsDivisionConferenceAndNetwork) {
  struct Case {
    const char* name;
    int visitor, home;
    std::string visitorKind;
    int netHostSide;
    bool division, conference, network;
  };
  const Case cases[] = {
      {"locations 5 and 20: conference, not division", 5, 20, "P", 0, false, true, false},
      {"same division", 5, 6, "P", 0, true, true, false},
      {"other conference", 5, 9, "P", 0, false, false, false},
      {"a college visitor with a matching division name", 5, 9, "C", 0, false, true, false},
      {"a network game counts with a host side", 5, 9, "P", 1, false, false, true},
  };
  for (const Case& c : cases) {
    GameEndFixture f;
    f.s->league.CityNames[static_cast<size_t>(c.visitor)] = "Visitor";
    f.s->league.CityNames[static_cast<size_t>(c.home)] = "Home";
    // The two names share their first word and differ after it. The third and fourth cases use the
    // same locations, and only the visitor's college kind turns the result into a conference one.
    f.s->league.DivisionNames[1] = "Central North";
    f.s->league.DivisionNames[4] = "Central South";
    f.s->game.GameTeams = {0, c.visitor, c.home};
    f.s->game.LeagueGame = "N";
    f.s->game.NetHostSide = c.netHostSide;
    f.s->slots.SlotTeams[1].TeamKind = c.visitorKind;
    f.s->game.Score = {0, 21, 14};
    struct Peek : GameEndHooks {
      Session* s = nullptr;
      // Copies of the records are taken while the window is open, because the slots are released
      // as soon as it returns.
      TeamMiscRecord visitor, home;
      void ShowGameOver() override {
        visitor = s->slots.SlotTeamMisc[1];
        home = s->slots.SlotTeamMisc[2];
      }
    } peek;
    peek.s = f.s.get();
    f.s->hooks = &peek;
    f.s->game.QuickGame = "N";
    f.Finish();
    EXPECT_EQ(peek.visitor.DivisionWins, c.division ? 1 : 0) << c.name;
    EXPECT_EQ(peek.home.DivisionLosses, c.division ? 1 : 0) << c.name;
    EXPECT_EQ(peek.visitor.ConferenceWins, c.conference ? 1 : 0) << c.name;
    EXPECT_EQ(peek.home.ConferenceLosses, c.conference ? 1 : 0) << c.name;
    EXPECT_EQ(peek.visitor.NetWins, c.network ? 1 : 0) << c.name;
    EXPECT_EQ(peek.home.HomeLosses, 1) << c.name;
    EXPECT_EQ(f.TeamOnDisk(c.visitor).Won, 1) << c.name;
    EXPECT_EQ(f.TeamOnDisk(c.home).Lost, 1) << c.name;
  }
}

// Plays the same game twice, once as a league game whose lines go into the season and once as a
// playoff whose statistics and standings are not kept.
TEST(FinishGame, SeasonLinesGuardsAndPlayoffsWithoutStatistics) {
  struct Case {
    const char* name;
    bool playoff;
    bool counts;
  };
  for (const Case c : {Case{"league game", false, true}, Case{"playoff without statistics", true, false}}) {
    GameEndFixture f;
    if (c.playoff) {
      f.s->game.PlayoffGame = "Y";
      f.s->game.PlayoffGameNumber = 1;
      f.s->game.LeagueGame = "N";
    }
    StatLine& catcher = f.Player(2, 9, "Hands");
    catcher.Games = 1;
    catcher.Receptions = 5;
    catcher.ReceivingYards = 60;
    catcher.ForcedFumbles = 2;
    catcher.ReceivingLong = 30;
    StatLine& season = f.Season(2, 9);
    season.Receptions = 240;
    // With this game's 60 yards the sum would be 32820, which does not fit a signed 16-bit field,
    // so it stops at 32767. The longest catch is not added: the larger of 25 and 30 is kept.
    season.ReceivingYards = 32760;  // the sum stays at the field's largest value
    season.ForcedFumbles = 31;
    season.ReceivingLong = 25;
    // Log entries start at index 1, so a count of 2 covers the entries at 1 and 2, and the saved
    // log of team 20 must have length 2.
    f.s->game.GameOffenseScoutCount[2] = 2;
    f.s->game.GameOffenseScoutLog[2][1].Down = 1;
    f.s->game.GameOffenseScoutLog[2][2].Down = 3;
    struct Peek : GameEndHooks {
      Session* s = nullptr;
      StatLine line;
      void ShowGameOver() override { line = s->slots.SlotStats[kSeasonStats][2][9]; }
    } peek;
    peek.s = f.s.get();
    f.s->hooks = &peek;
    f.s->game.QuickGame = "N";
    f.Finish();
    EXPECT_TRUE(peek.failures.empty()) << c.name;
    if (c.counts) {
      EXPECT_EQ(peek.line.Games, 1) << c.name;
      EXPECT_EQ(peek.line.Receptions, 240) << c.name;  // guarded at 240
      EXPECT_EQ(peek.line.ReceivingYards, 32767) << c.name;
      EXPECT_EQ(peek.line.ForcedFumbles, 2) << c.name;  // above 30: reset, then the game's
      EXPECT_EQ(peek.line.ReceivingLong, 30) << c.name;
      EXPECT_EQ(f.TeamOnDisk(20).Won, 1) << c.name;
    } else {
      EXPECT_EQ(peek.line.Receptions, 240) << c.name;
      EXPECT_EQ(peek.line.ReceivingYards, 32760) << c.name;
      EXPECT_EQ(peek.line.ForcedFumbles, 31) << c.name;
      EXPECT_EQ(f.TeamOnDisk(20).Won, 0) << c.name;  // standings not kept
      // ... and not shown either: the score records carry the won-lost figures that stay, and the
      // game still comes after the games played.
      for (int r = 1; r <= 2; ++r) {
        // This is the first game in the folder, so its records are 1 and 2. The week is 1 because
        // no games are counted as played and this one comes next; the week 3 of the schedule is
        // not used for a playoff.
        const ScoreRecord score = ReadScoreRecord(f.dir.Path(), r);
        EXPECT_EQ(score.ScoreWins + score.ScoreLosses + score.ScoreTies, 0) << c.name << " " << r;
        EXPECT_EQ(score.ScoreWeek, 1) << c.name << " " << r;
      }
    }
    // Score records, records and scouting logs are written either way.
    EXPECT_EQ(f.ScoresLength(), 78U) << c.name;
    EXPECT_TRUE(fs::exists(f.dir / kRecordsFile)) << c.name;
    const ScoutOffenseLog log = LoadScoutOffenseLog(f.dir.Path(), 20);
    EXPECT_EQ(ScoutLogLength(log), 2) << c.name;
  }
}

// Two scripted rolls are supplied, and none may remain afterwards. Skipping the draws when
// injuries are off would leave them unread and shift each later random result.
TEST(FinishGame, PostGameInjuryDrawsAreMadeWithInjuriesOff) {
  GameEndFixture f;
  auto dice = std::make_unique<ScriptedDice>();
  dice->PushRoll(1, 5);
  dice->PushRoll(1, 5);
  // The session takes ownership of the dice, so a plain pointer is kept to ask how many rolls are
  // left.
  ScriptedDice* script = dice.get();
  f.s->dice = std::move(dice);
  f.s->league.LeagueRules.InjuriesOn = 0;
  f.Finish();
  EXPECT_TRUE(f.hooks.failures.empty());
  EXPECT_EQ(script->Remaining(), 0U);
}

// A folder with the film's name makes the film impossible to write. That failure is reported, yet
// the schedule, scores and standings are still saved, unlike a failure of the score records, which
// ends the game end.
TEST(FinishGame, AFilmThatCannotBeWrittenIsReportedAndTheGameStillCounts) {
  GameEndFixture f;
  fs::create_directory(f.dir / "1 Chicago @ Boston.flm");
  f.Finish();
  ASSERT_EQ(f.hooks.failures.size(), 1U);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the system's error text open.
  EXPECT_EQ(f.hooks.failures[0].rfind("film | ", 0), 0U) << f.hooks.failures[0];
  EXPECT_EQ(f.s->league.Schedule[1].SkedStatus, "P");
  EXPECT_EQ(f.ScoresLength(), 78U);
  EXPECT_EQ(f.TeamOnDisk(5).Lost, 1);
  EXPECT_EQ(f.TeamOnDisk(20).Won, 1);
}

TEST(FinishGame, AFailingStepStopsTheGameEnd) {
  // "SCORES" is a folder: the score records cannot be written, so no team is saved after them.
  GameEndFixture f;
  fs::create_directory(f.dir / std::string(kScoresFileName));
  f.Finish();
  ASSERT_FALSE(f.hooks.failures.empty());
  EXPECT_EQ(f.TeamOnDisk(20).Won, 0);
  EXPECT_FALSE(f.s->slots.SlotTeams[1].City.empty()) << "the teams stay loaded";
}

// Uses the session's real writer in place of the recording one. The exhibition pass changes only
// GameType and leaves LeagueGame at "Y", so the type alone is enough to suppress the box file.
TEST(FinishGame, TheSessionsOwnWriterLeavesABoxFileThatReadsBack) {
  for (const char* type : {"L", "E"}) {
    GameEndFixture f;
    f.s->boxFileWriter = &f.s->leagueBoxFileWriter;
    f.s->game.GameType = type;
    StatLine& runner = f.Player(1, 3, "Runner");
    runner.RushAttempts = 12;
    runner.RushYards = 57;
    // The first entry is a blank filler, so the only real play stands at index 1.
    f.s->game.PlayLog = {PlayLogLine{},
                         {"1 10", "own20", "12:34 ", "Runner 5 yd run", "Bas", "RUN", "4-3  Z", "BASIC", ""}};
    f.Finish();
    EXPECT_TRUE(f.hooks.failures.empty()) << type;
    if (std::string(type) == "E") {
      EXPECT_FALSE(fs::exists(f.dir / "BOX1.BOX"));
      continue;
    }
    ASSERT_TRUE(fs::exists(f.dir / "BOX1.BOX"));
    EXPECT_EQ(fs::file_size(f.dir / "BOX1.BOX"), 81000U);
    EXPECT_EQ(ReadScoreRecord(f.dir.Path(), 1).ScoreBoxFormat, 3);
    // A new session starts without this game, so the teams, score, week and rushing yards can only
    // come from the box file.
    Session back;
    ReadBoxFile(back, f.dir / "BOX1.BOX", false);
    EXPECT_EQ(back.game.GameTeams[1], 5);
    EXPECT_EQ(back.game.GameTeams[2], 20);
    EXPECT_EQ(back.game.Score[2], 24);
    EXPECT_EQ(back.game.SideController[1], "C");
    EXPECT_EQ(back.game.SideController[2], "C");
    EXPECT_EQ(back.game.CurrentWeek, 3);
    EXPECT_EQ(back.slots.SlotStats[kGameStats][1][3].RushYards, 57);
    const GameBoxText text = ReadGameBoxText(f.dir.Path(), 3, 1);
    ASSERT_FALSE(text.Lines.empty());
    // Only one play was logged, so it must be in the last line. The search accepts any layout
    // around the play text.
    EXPECT_NE(text.Lines.back().find("Runner 5 yd run"), std::string::npos);
  }
}

// CutWriteToChange compares a pending write with the stored file and trims it to one span from the
// first changed byte to the last. It returns false if nothing would change, and leaves the write
// untouched if it does not fit the file's present length.
TEST(GameEndWrites, AWriteIsCutToTheBytesItChangesWhereverTheyFall) {
  // A 40-byte file, changed at single bytes on and off eight-byte words, in runs, nowhere and
  // everywhere; writes at an offset, whole writes, and writes the file cannot take as a cut.
  test::TempDir dir;
  const fs::path path = dir / "DATA";
  std::vector<uint8_t> stored(40);
  for (size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<uint8_t>(i + 1);
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
  }
  struct Case {
    const char* name;
    bool whole;
    uint64_t offset;
    size_t length;                // bytes written from `offset` on
    std::vector<size_t> changed;  // file positions the write changes
    bool kept;                    // false: the write is left out
    bool cut;
    uint64_t cutOffset;
    size_t cutLength;
  };
  // The changes at 6 and 17 give one write of 12 bytes from offset 6, unchanged bytes between them
  // included. A slot write of 20 bytes at 30 would end at 50, past the 40 stored, so it stays
  // uncut.
  const std::vector<Case> cases = {
      {"nothing changes", true, 0, 40, {}, false, false, 0, 0},
      {"first byte", true, 0, 40, {0}, true, true, 0, 1},
      {"last byte", true, 0, 40, {39}, true, true, 39, 1},
      {"last of a word", true, 0, 40, {7}, true, true, 7, 1},
      {"first of a word", true, 0, 40, {8}, true, true, 8, 1},
      {"across words", true, 0, 40, {6, 17}, true, true, 6, 12},
      {"first and last bytes", true, 0, 40, {0, 39}, true, true, 0, 40},
      {"inside a slot write", false, 10, 20, {12, 13}, true, true, 12, 2},
      {"slot write ending at the file's end", false, 35, 5, {37}, true, true, 37, 1},
      {"unchanged slot write", false, 3, 30, {}, false, false, 0, 0},
      {"slot write past the end", false, 30, 20, {31}, true, false, 30, 20},
      {"whole write of another length", true, 0, 41, {40}, true, false, 0, 41},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes(c.length, 0);
    for (size_t i = 0; i < c.length; ++i) {
      const size_t at = static_cast<size_t>(c.offset) + i;
      bytes[i] = at < stored.size() ? stored[at] : 0;
    }
    // Inverting all bits guarantees that the byte differs from the stored one, whatever its value.
    for (size_t at : c.changed) bytes[at - c.offset] = static_cast<uint8_t>(bytes[at - c.offset] ^ 0xFF);
    FileWrite write = c.whole ? WholeFileWrite(path, bytes) : FileWriteAt(path, c.offset, bytes);
    EXPECT_EQ(CutWriteToChange(write), c.kept) << c.name;
    if (!c.kept) continue;
    // A trimmed whole-file write becomes a write at an offset, even when the span covers all 40
    // bytes, as with the first and last bytes changed.
    EXPECT_EQ(write.Whole, c.whole && !c.cut) << c.name;
    EXPECT_EQ(write.Offset, c.cutOffset) << c.name;
    // Offsets count from the start of the file but the buffer starts at the write's own offset: a
    // cut at 12 in a write from 10 begins at buffer index 2.
    const auto from = static_cast<std::ptrdiff_t>(c.cutOffset - c.offset);
    EXPECT_EQ(write.Bytes, std::vector<uint8_t>(bytes.begin() + from, bytes.begin() + from +
                                                                       static_cast<std::ptrdiff_t>(c.cutLength)))
        << c.name;
  }
  // A missing file takes the write as it is.
  FileWrite missing = WholeFileWrite(dir / "NEW", {1, 2});
  EXPECT_TRUE(CutWriteToChange(missing));
  EXPECT_TRUE(missing.Whole);
  EXPECT_EQ(missing.Bytes, (std::vector<uint8_t>{1, 2}));
}

}  // namespace
}  // namespace huddle
