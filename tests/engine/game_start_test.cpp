// The start-of-game state and the league-environment corrections, on a small league folder of
// two team locations whose rosters carry one passer and one runner each.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/record_file.h"
#include "common/record_io.h"
#include "common/session.h"
#include "engine/engine_tallies.h"
#include "engine/film_file.h"
#include "engine/game_start.h"
#include "engine/presnap.h"
#include "league/vocabulary.h"
#include "model/film.h"
#include "model/roster_file.h"
#include "model/team_record.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// A passing and rushing season: attempts, completions, yards, interceptions, sacks; carries and
// rushing yards.
struct Season {
  int passAttempts = 400, completions = 240, passYards = 2700, interceptions = 12, sacks = 26;
  int carries = 400, rushYards = 1600;
};

StatLine Line(const Season& s) {
  StatLine line;
  line.PassAttempts = static_cast<int16_t>(s.passAttempts);
  line.Completions = static_cast<int16_t>(s.completions);
  line.PassYards = static_cast<int16_t>(s.passYards);
  line.PassInterceptions = static_cast<uint8_t>(s.interceptions);
  line.TimesSacked = static_cast<uint8_t>(s.sacks);
  line.RushAttempts = static_cast<int16_t>(s.carries);
  line.RushYards = static_cast<int16_t>(s.rushYards);
  return line;
}

class GameStart : public ::testing::Test {
 protected:
  GameStart() { Prepare(s); }

  // A league game of two professional teams with a season under way, on the folder `dir`.
  void Prepare(Session& session) {
    session.setup.LeagueFolder = dir.Path();
    session.league.LeagueRules.QuarterMinutes = 15;
    session.league.LeagueRules.KickoffLine = 35;
    session.league.LeagueRules.ChallengesPerTeam = 2;
    session.league.LeagueRules.GameEra = 0;
    session.game.GameType = "L";
    for (int slot = 1; slot <= 2; ++slot) {
      TeamRecord& team = session.slots.SlotTeams[static_cast<size_t>(slot)];
      team.SeasonYear = 2007;
      team.Won = 3;
      team.Lost = 2;
      team.TeamKind = "P";
    }
  }

  // The corrections a session that never started a game works out from the folder as it stands.
  std::array<double, 6> FreshCorrections() {
    Session fresh;
    Prepare(fresh);
    fresh.league.CityNames = s.league.CityNames;
    InitializeGame(fresh, 1);
    return Corrections(fresh);
  }
  static std::array<double, 6> Corrections(const Session& session) {
    const Game& g = session.game;
    return {g.RunAverageCorrection, g.PassYardageCorrection, g.CompletionCorrection,
            g.InterceptionCorrection, g.SackCorrection, g.LeaguePlaysPerGame};
  }

  // Location n with a city, its team record (wins + losses give its games) and a roster of one
  // quarterback holding the real-life and league seasons and one player of another team.
  void WriteLocation(int n, const Season& real, const Season& league, int games = 8) {
    s.league.CityNames[static_cast<size_t>(n)] = "City" + std::to_string(n);
    RecordImage teams = RecordImage::Load(dir / "TEAMS", kTeamRecordLength);
    TeamRecord team;
    team.Won = static_cast<uint8_t>(games);
    team.OwnRushAttempts = 200;
    team.OwnPassAttempts = 250;
    team.OwnTimesSacked = 15;
    team.OppRushAttempts = 210;
    team.OppPassAttempts = 240;
    team.OppTimesSacked = 16;
    teams.Put(n, team);
    teams.Save(dir / "TEAMS");

    RecordImage roster(kRosterRecordLength);
    PlayerRecords qb;
    qb.Player.Team = static_cast<uint8_t>(n);
    qb.Player.OffensePosition = " QB";
    qb.RealStats = Line(real);
    qb.SeasonStats = Line(league);
    PutPlayerRecords(roster, 1, qb);
    PlayerRecords other = qb;  // not of this team: never counted
    other.Player.Team = static_cast<uint8_t>(n + 1);
    PutPlayerRecords(roster, 2, other);
    roster.Save(dir / RosterFileName(n));
  }

  void ExpectNeutral() {
    const Game& g = s.game;
    EXPECT_EQ(g.RunAverageCorrection, 0);
    EXPECT_EQ(g.CompletionCorrection, 1);
    EXPECT_EQ(g.InterceptionCorrection, 1);
    EXPECT_EQ(g.SackCorrection, 1);
    EXPECT_EQ(g.PassYardageCorrection, 0);
    EXPECT_EQ(g.LeaguePlaysPerGame, 0);
  }

  test::TempDir dir;
  Session s;
};

TEST_F(GameStart, PutsTheGameAtItsFirstSnap) {
  s.league.LeagueRules.KickoffLine = 40;
  s.league.LeagueRules.QuarterMinutes = 12;
  Game& g = s.game;
  g.Score = {0, 21, 14};
  g.TeamRushYards = {0, 120, 88};
  g.PenaltyCount = {0, 5, 6};
  g.GameOffenseScoutCount[1] = 5;
  g.ScoringSummaryCount = 9;
  g.PlayLogCount = 140;
  g.TimeoutsLeft = {0, 0, 1};
  g.Quarter = 4;
  g.PlayPhase = "OFFENSE";
  g.QuickGame = "Y";
  g.LeaguePlaysPerGame = 61;
  g.CompletionCorrection = 1.1;
  s.slots.SlotGamePassAnalysis[1][7].AudiblesCalled = 2;
  s.slots.SlotGameRunRecAnalysis[2][3].CategoryTargets[4] = 9;
  s.slots.PassingOveruse[2][5] = 3;
  s.slots.SlotTeamMisc[2].TeamPassFirstDowns = {0, 40, 3};
  // Film entries of the last game: its film ran full and plays were taken back (a punt or a
  // field goal taken back lowers the count), so its last entry lies beyond its count; and one
  // that only took a line.
  while (AdvanceFilm(g) < kFilmCapacity) {
  }
  g.GameFilm[kFilmCapacity].Down = 3;
  g.GameFilm[kFilmCapacity].Lines[4] = "fair catch";
  g.FilmPlayCount = 3;
  g.GameFilm[1].VisitorName = "Columbus";
  g.GameFilm[1].LineCount = 2;
  g.GameFilm[1].Lines[1] = "he's down at the 30";
  g.GameFilm[0].Lines[19] = "flag";
  s.game.GameType = "E";  // no corrections: nothing is read

  InitializeGame(s, std::nullopt);
  EXPECT_EQ(g.YardsToGoal, 60);
  EXPECT_EQ(g.KickoffYardLine, 40);
  EXPECT_EQ(g.QuarterClock, 720);
  EXPECT_EQ(g.Quarter, 1);
  EXPECT_EQ(g.PlayPhase, "KICKOFF");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.DefenseSide, 2);
  EXPECT_EQ(g.PlayLogCount, 1);
  EXPECT_EQ(g.PlayLog[1].Description, "1st Quarter");
  EXPECT_EQ(g.ScoringSummaryCount, 1);
  EXPECT_EQ(g.TimeoutsLeft, (BySide<int32_t>{0, 3, 3}));
  EXPECT_EQ(g.AudiblesLeft, (BySide<int32_t>{0, 3, 3}));
  EXPECT_EQ(g.ChallengesLeft, (BySide<int32_t>{0, 2, 2}));
  EXPECT_EQ(g.QuickGame, "N");
  EXPECT_EQ(g.TeamRushYards[1], 0);
  EXPECT_EQ(g.PenaltyCount[2], 0);
  EXPECT_EQ(g.GameOffenseScoutCount[1], 0);
  // The score is the launcher's to set.
  EXPECT_EQ(g.Score[1], 21);
  EXPECT_EQ(s.slots.SlotGamePassAnalysis[1][7].AudiblesCalled, 0);
  EXPECT_EQ(s.slots.SlotGameRunRecAnalysis[2][3].CategoryTargets[4], 0);
  EXPECT_EQ(s.slots.PassingOveruse[2][5], 0);
  EXPECT_EQ(s.slots.SlotTeamMisc[2].TeamPassFirstDowns[kGameElement], 0);
  EXPECT_EQ(s.slots.SlotTeamMisc[2].TeamPassFirstDowns[kSeasonElement], 40);
  EXPECT_EQ(g.FilmPlayCount, 0);
  for (size_t entry = 0; entry < g.GameFilm.size(); ++entry) EXPECT_EQ(g.GameFilm[entry], FilmPlay{}) << entry;
  ExpectNeutral();
}

// An entry the last game left with any one field set, whatever the field, starts the next game
// empty: the start skips only the texts of an entry that holds none, and the entries the film
// never reached.
TEST_F(GameStart, EmptiesAFilmEntryWhateverFieldTheLastGameLeft) {
  const std::pair<const char*, std::function<void(FilmPlay&)>> cases[] = {
      {"visitor", [](FilmPlay& f) { f.VisitorName = "Columbus"; }},
      {"home", [](FilmPlay& f) { f.HomeName = "Dayton"; }},
      {"quarter", [](FilmPlay& f) { f.Quarter = 4; }},
      {"seconds", [](FilmPlay& f) { f.SecondsLeft = 12; }},
      {"negative seconds", [](FilmPlay& f) { f.SecondsLeft = -1; }},
      {"visitor score", [](FilmPlay& f) { f.VisitorScore = 7; }},
      {"home score", [](FilmPlay& f) { f.HomeScore = 3; }},
      {"down", [](FilmPlay& f) { f.Down = 2; }},
      {"to go", [](FilmPlay& f) { f.YardsToGo = 10; }},
      {"to goal", [](FilmPlay& f) { f.YardsToGoal = 65; }},
      {"line count", [](FilmPlay& f) { f.LineCount = 1; }},
      {"first line", [](FilmPlay& f) { f.Lines[0] = "kickoff"; }},
      {"a middle line", [](FilmPlay& f) { f.Lines[9] = "to the 40"; }},
      {"last line", [](FilmPlay& f) { f.Lines[19] = "flag"; }},
  };
  s.game.GameType = "E";
  for (const auto& [name, set] : cases) {
    for (const size_t entry : {size_t{0}, size_t{7}, size_t{kFilmCapacity}}) {
      // The last game's film reached the entry: the film writes only where its count has been.
      while (static_cast<size_t>(s.game.FilmPlayCount) < entry) AdvanceFilm(s.game);
      set(s.game.GameFilm[entry]);
      InitializeGame(s, std::nullopt);
      EXPECT_EQ(s.game.GameFilm[entry], FilmPlay{}) << name << " in entry " << entry;
    }
  }
}

// A film read in over a longer one (the film viewer reads into the session's game) leaves the
// longer film's entries past its own count; the next game start empties those too.
TEST_F(GameStart, EmptiesALongerFilmReadOverByAShorterOne) {
  test::TempDir dir;
  for (const auto& [name, plays] : {std::pair{"long.flm", 200}, std::pair{"short.flm", 12}}) {
    Game film;
    for (int play = 1; play <= plays; ++play) film.GameFilm[static_cast<size_t>(AdvanceFilm(film))].Lines[0] = name;
    WriteFilmFile(dir.Path(), name, film);
  }
  ReadFilmFile(dir.Path(), "long.flm", s.game);
  ReadFilmFile(dir.Path(), "short.flm", s.game);
  s.game.GameType = "E";
  InitializeGame(s, std::nullopt);
  for (size_t entry = 0; entry < s.game.GameFilm.size(); ++entry) EXPECT_EQ(s.game.GameFilm[entry], FilmPlay{}) << entry;
}

// A game breakdown line the last game left with any one field counted, whatever the field, starts
// the next game at zero (read back as its record bytes, so that every field is compared).
TEST_F(GameStart, EmptiesAGameBreakdownLineWhateverFieldTheLastGameCounted) {
  const std::pair<const char*, std::function<void(PassAnalysisLine&)>> cases[] = {
      {"attempts", [](PassAnalysisLine& l) { l.CategoryAttempts[1] = 4; }},
      {"completions", [](PassAnalysisLine& l) { l.CategoryCompletions[10] = 3; }},
      {"yards", [](PassAnalysisLine& l) { l.CategoryPassYards[5] = -7; }},
      {"touchdowns", [](PassAnalysisLine& l) { l.CategoryTouchdowns[2] = 1; }},
      {"interceptions", [](PassAnalysisLine& l) { l.CategoryInterceptions[8] = 2; }},
      {"sacks", [](PassAnalysisLine& l) { l.CategorySacks[10] = 5; }},
      {"bad runs", [](PassAnalysisLine& l) { l.BadRuns = 1; }},
      {"big holes", [](PassAnalysisLine& l) { l.BigHoles = 2; }},
      {"sacks allowed", [](PassAnalysisLine& l) { l.SacksAllowed = 3; }},
      {"penalties", [](PassAnalysisLine& l) { l.PlayerPenalties = 1; }},
      {"penalty yards", [](PassAnalysisLine& l) { l.PlayerPenaltyYards = -15; }},
      {"most valuable", [](PassAnalysisLine& l) { l.MvpAwards = 1; }},
      {"kicks blocked", [](PassAnalysisLine& l) { l.KicksBlocked = 1; }},
      {"audibles", [](PassAnalysisLine& l) { l.AudiblesCalled = 2; }},
  };
  s.game.GameType = "E";
  const std::vector<uint8_t> empty = PackRecord(PassAnalysisLine{});
  for (const auto& [name, set] : cases) {
    for (const auto& [side, player] : {std::pair{1, 0}, std::pair{1, 33}, std::pair{2, kRosterPlayers}}) {
      PassAnalysisLine& line =
          s.slots.SlotGamePassAnalysis[static_cast<size_t>(side)][static_cast<size_t>(player)];
      set(line);
      ASSERT_NE(PackRecord(line), empty) << name;
      InitializeGame(s, std::nullopt);
      EXPECT_EQ(PackRecord(line), empty) << name << " of side " << side << " player " << player;
    }
  }
}

// A session's later game keeps the earlier game's log lines past its count (their strings keep
// their room), yet writes the very log a session's first game writes: every line the log reaches
// is cleared first, and nothing of the earlier game shows through in any field.
TEST_F(GameStart, ALaterGameWritesTheLogOfAFirstGame) {
  Game& later = s.game;
  const PlayLogLine earlier{"4 10",  "opp35",  "12:34", "An earlier game's long play text", "3W1",
                            "DEEP-CALL-AND-MARKS", "4-3 dMo", "ANOTHER-CALL-TEXT-XYZ", "28-24"};
  later.PlayLog.assign(150, earlier);
  later.PlayLogCount = 149;
  Session fresh;
  Prepare(fresh);
  for (Session* session : {&s, &fresh}) {
    session->game.GameType = "E";  // no corrections: nothing is read
    InitializeGame(*session, std::nullopt);
    Game& g = session->game;
    ASSERT_EQ(g.PlayLogCount, 1);
    // Two plays, a period line (only its title written) and a play whose line is read back.
    for (int32_t play = 1; play <= 2; ++play) {
      g.Down = play;
      g.YardsToGo = 10 - play;
      g.YardsToGoal = 70 - 5 * play;
      g.OffenseFormation = play;
      RecordFilmPlay(g, "Chicago", "Kansas City");
      LogLine(g, g.PlayLogCount).Description = "Run " + std::to_string(play);
    }
    AddPlayLogLine(g).Description = "2nd Quarter";
    RecordFilmPlay(g, "Chicago", "Kansas City");
    SetPlayLogScore(g, 15);
  }
  ASSERT_EQ(later.PlayLogCount, fresh.game.PlayLogCount);
  for (int32_t n = 0; n <= later.PlayLogCount; ++n) {
    EXPECT_EQ(later.PlayLog[static_cast<size_t>(n)], fresh.game.PlayLog[static_cast<size_t>(n)]) << n;
  }
}

TEST_F(GameStart, SeedsTheDiceOncePerGame) {
  auto scripted = std::make_unique<ScriptedDice>();
  const ScriptedDice& dice = *scripted;
  s.dice = std::move(scripted);
  s.game.GameType = "E";
  InitializeGame(s, 12345);
  EXPECT_EQ(dice.Reseeds(), 1);
  InitializeGame(s, std::nullopt);  // the same game, set up again
  EXPECT_EQ(dice.Reseeds(), 1);

  // The same seed replays the same draws.
  Session a, b;
  InitializeGame(a, 99);
  InitializeGame(b, 99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.dice->RollDice(1000), b.dice->RollDice(1000));
}

TEST_F(GameStart, CorrectionsStayNeutralWhenTheGameDoesNotQualify) {
  const Season real{.passAttempts = 400, .completions = 280, .carries = 400, .rushYards = 2000};
  WriteLocation(1, real, Season{});
  const std::vector<std::pair<const char*, std::function<void(Session&)>>> cases = {
      {"teams of different seasons", [](Session& x) { x.slots.SlotTeams[2].SeasonYear = 2006; }},
      {"an exhibition", [](Session& x) { x.game.GameType = "E"; }},
      {"another era setting", [](Session& x) { x.league.LeagueRules.GameEra = 1; }},
      {"a team without games",
       [](Session& x) {
         x.slots.SlotTeams[1].Won = 0;
         x.slots.SlotTeams[1].Lost = 0;
       }},
      {"emptied slots", [](Session& x) { x.slots.SlotTeams = {}; }},
      {"149 league carries", [](Session& x) { (void)x; }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    const bool fewCarries = std::string(name) == "149 league carries";
    WriteLocation(1, real, fewCarries ? Season{.carries = 149} : Season{});
    Session& x = s;
    const TeamSlots kept = x.slots;
    const std::string type = x.game.GameType;
    const uint8_t era = x.league.LeagueRules.GameEra;
    change(x);
    InitializeGame(x, 1);
    ExpectNeutral();
    x.slots = kept;
    x.game.GameType = type;
    x.league.LeagueRules.GameEra = era;
  }
}

TEST_F(GameStart, IdenticalSeasonsGiveNeutralFactorsAndThePlaysPerGame) {
  WriteLocation(1, Season{}, Season{}, 4);  // 8 team games: too few for a plays figure
  InitializeGame(s, 1);
  EXPECT_EQ(s.game.LeaguePlaysPerGame, 0);

  WriteLocation(1, Season{}, Season{}, 6);
  WriteLocation(2, Season{}, Season{}, 6);
  InitializeGame(s, 1);
  const Game& g = s.game;
  EXPECT_EQ(g.RunAverageCorrection, 0);
  EXPECT_EQ(g.PassYardageCorrection, 0);
  EXPECT_EQ(g.CompletionCorrection, 1);
  EXPECT_EQ(g.InterceptionCorrection, 1);
  EXPECT_EQ(g.SackCorrection, 1);
  // Both locations: (200 + 250 + 15 + 210 + 240 + 16) plays over 2 x 6 team games each.
  EXPECT_DOUBLE_EQ(g.LeaguePlaysPerGame, 2 * 931.0 / 24);
}

TEST_F(GameStart, CorrectionsAreScaledThenClampedByTheTeamKind) {
  // Real life completes 10 % more of its passes (0.66 against 0.60) at the same yards per catch.
  const Season real{.completions = 264, .passYards = 2970};
  struct Case {
    const char* kind;
    double completion;
  };
  for (const Case& c : {Case{"P", 1.15}, Case{"D", 1.05}}) {
    SCOPED_TRACE(c.kind);
    s.slots.SlotTeams[1].TeamKind = c.kind;
    WriteLocation(1, real, Season{});
    InitializeGame(s, 1);
    EXPECT_NEAR(s.game.CompletionCorrection, c.completion, 1e-12);
    EXPECT_NEAR(s.game.PassYardageCorrection, 0, 1e-12);
    EXPECT_EQ(s.game.InterceptionCorrection, 1);
  }

  // Running: (5.0 - 4.0) x 1.75 is held at 0.6; fewer interceptions and sacks in real life lower
  // the factors by 0.7 and 0.8 before the clamps.
  s.slots.SlotTeams[1].TeamKind = "P";
  WriteLocation(1, Season{.interceptions = 9, .sacks = 24, .rushYards = 2000}, Season{});
  InitializeGame(s, 1);
  EXPECT_DOUBLE_EQ(s.game.RunAverageCorrection, 0.6);
  EXPECT_DOUBLE_EQ(s.game.InterceptionCorrection, 0.7);  // 0.75 x 0.7 = 0.525
  EXPECT_NEAR(s.game.SackCorrection, 24.0 / 26 * 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(s.game.LeaguePlaysPerGame, 931.0 / 16);
}

TEST_F(GameStart, AZeroCompletionSumEndsTheStepWithTheValuesSoFar) {
  // The run correction is stored raw; the division by the real completions fails before the rest.
  WriteLocation(1, Season{.completions = 0, .carries = 400, .rushYards = 2000}, Season{});
  InitializeGame(s, 1);
  EXPECT_DOUBLE_EQ(s.game.RunAverageCorrection, 1.0);
  EXPECT_EQ(s.game.PassYardageCorrection, 0);
  EXPECT_EQ(s.game.CompletionCorrection, 1);
  EXPECT_EQ(s.game.LeaguePlaysPerGame, 0);
}

TEST_F(GameStart, ACollegeGameSamplesAboutOneLocationInFour) {
  // Location 1 matches real life; location 2's passers complete far more in real life.
  WriteLocation(1, Season{}, Season{});
  WriteLocation(2, Season{.completions = 320, .passYards = 3600}, Season{});
  s.slots.SlotTeams[1].TeamKind = "C";
  auto scripted = std::make_unique<ScriptedDice>();
  ScriptedDice& dice = *scripted;
  dice.PushRoll(1, 4);                                  // location 1 sampled
  for (int n = 2; n <= 192; ++n) dice.PushRoll(2, 4);  // none of the others
  s.dice = std::move(scripted);
  InitializeGame(s, std::nullopt);
  EXPECT_EQ(dice.Remaining(), 0u);  // a die for every location, with a city or not
  EXPECT_EQ(s.game.CompletionCorrection, 1);

  // Any other kind samples every location: location 2 now counts.
  s.slots.SlotTeams[1].TeamKind = "P";
  for (int n = 1; n <= 192; ++n) dice.PushRoll(1, 1);
  InitializeGame(s, std::nullopt);
  EXPECT_EQ(dice.Remaining(), 0u);
  EXPECT_GT(s.game.CompletionCorrection, 1);
}

// The roster sums a game start keeps for the next one follow every change of a roster file between
// the two games, whatever the file's size and time say: a trade or an edit that leaves the file as
// long as before and within the same clock tick, a roster that goes, a roster that comes, a
// roster cut short.
TEST_F(GameStart, TheNextGameStartSeesEveryRosterChange) {
  WriteLocation(1, Season{}, Season{});
  WriteLocation(2, Season{}, Season{});
  InitializeGame(s, 1);
  EXPECT_EQ(s.game.CompletionCorrection, 1);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::filesystem::path roster1 = dir / RosterFileName(1);
  const Change changes[] = {
      {"same length and time, more real-life completions",
       [&] {
         const auto time = std::filesystem::last_write_time(roster1);
         WriteLocation(1, Season{.completions = 300, .passYards = 3300}, Season{});
         std::filesystem::last_write_time(roster1, time);
       }},
      {"fewer league carries at location 2", [&] { WriteLocation(2, Season{}, Season{.rushYards = 1200}); }},
      {"location 1's roster removed", [&] { std::filesystem::remove(roster1); }},
      {"location 1's roster back", [&] { WriteLocation(1, Season{.interceptions = 6}, Season{}); }},
      {"location 1's roster cut short inside its passer's league line",
       [&] { std::filesystem::resize_file(roster1, 250); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const std::array<double, 6> before = Corrections(s);
    change.apply();
    InitializeGame(s, 1);
    EXPECT_EQ(Corrections(s), FreshCorrections());
    EXPECT_NE(Corrections(s), before);
  }
}

}  // namespace
}  // namespace huddle
