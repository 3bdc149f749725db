/*
 * Describes single football plays by hand, has UpdatePlayStats count them, and checks what it
 * leaves behind in the player lines, breakdown lines, team totals, score, play log, film and
 * hooks. A test builds a PlayFixture, shapes the play with Run, Pass or Ladder, adjusts single
 * game fields, and then calls Count. That order matters, because the play helpers overwrite fields
 * such as PlayKind, PlayCall and BallCarrier, and Count reads whatever stands there at that
 * moment. Most tests are tables whose cases carry a lambda for the play, and each case gets a
 * fixture of its own so that no counter carries over.
 */
#include "engine/play_stats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/engine_tallies.h"

namespace huddle {
namespace {

// Side 1 ("CHI", "Chicago") has the ball in offensive formation 1 against side 2 ("KC", "Kansas
// City") in defensive formation 1, first and 10 from 60 yards out at 12:05 of the first quarter.
// Offensive slot k holds player k (the quarterback 6 throws, back 1 runs, receiver 3 catches,
// back 2 takes the ladder's lateral); defensive slot k holds player 30 + k (35 makes the play, 36
// the sack, 40 the interception, 41 is the second returner). Player 20 punts and 21 holds; 50 and
// 60 sit on the bench. Draws are scripted, so an unexpected draw fails the test.
constexpr int kOff = 1;
// Sides are numbered from 1, so arrays indexed by side have a spare entry 0, and 3 - side gives
// the opponent (3 - 1 = 2, 3 - 2 = 1).
constexpr int kDef = 2;
constexpr int kRunner = 1;
constexpr int kLateral = 2;
constexpr int kReceiver = 3;
constexpr int kGuard = 8;
constexpr int kQuarterback = 6;
constexpr int kPunter = 20;
constexpr int kHolder = 21;
constexpr int kBench = 50;
constexpr int kPlayDefender = 35;
constexpr int kSacker = 36;
constexpr int kRusher = 33;
constexpr int kCoverMan = 39;
constexpr int kInterceptor = 40;
constexpr int kReturner = 41;
constexpr int kRecoverer = 37;

// Stands in for the session's hooks and records what SendStatUpdate could see at the time it was
// called.
class StatHooks : public QuietHooks {
 public:
  void SendStatUpdate(const Game& game) override {
    ++updates;
    // The copy is taken during the call. If the update were sent before the lineup had been
    // written, this copy would hold zeros even though UpdateBuffer looks right once the play is
    // over.
    sentOffensePlayers = game.UpdateBuffer.OffensePlayers;
  }
  int updates = 0;
  std::array<uint8_t, 12> sentOffensePlayers{};
};

// Holds one complete session in a known state. The session keeps the address of the hooks member,
// so a fixture has to stay where it was built and must not be moved into another object.
struct PlayFixture {
  PlayFixture() : session(std::make_unique<Session>()) {
    auto scripted = std::make_unique<ScriptedDice>();
    // The raw pointer has to be taken before the next line moves ownership into the session, since
    // scripted is null afterwards.
    dice = scripted.get();
    session->dice = std::move(scripted);
    session->hooks = &hooks;
    RulesRecord& rules = session->league.LeagueRules;
    rules.QuarterMinutes = 15;
    rules.LeagueKind = "P";
    rules.SeasonUsageLevels = {0, 2, 5, 8};
    rules.GameUsageLevels = {0, 1, 4, 7};
    TeamSlots& slots = session->slots;
    slots.SlotTeams[1].City = "Chicago";
    slots.SlotTeams[1].Abbreviation = "CHI";
    slots.SlotTeams[2].City = "Kansas City";
    slots.SlotTeams[2].Abbreviation = "KC";
    for (size_t side = 1; side <= 2; ++side) {
      slots.RealSeasonGames[side] = 16;
      for (size_t p = 1; p <= 75; ++p) slots.SlotLastNames[side][p] = FixedText("P" + std::to_string(p), 16);
    }
    // These names have to follow the loop above, which gives all 75 players of both sides a name
    // such as P17 and would overwrite them. A player credited by mistake therefore shows up in a
    // text under his number.
    Name(kOff, kRunner, "Abernathy");
    Name(kOff, kLateral, "Bixby");
    Name(kOff, kReceiver, "Castellano");
    Name(kOff, kQuarterback, "Dunleavy");
    Name(kOff, kPunter, "Eckhart");
    Name(kDef, kPlayDefender, "Farrow");
    Name(kDef, kSacker, "Gaddis");
    Name(kDef, kInterceptor, "Hale");
    Name(kDef, kReturner, "Ingram");
    Name(kDef, kRecoverer, "Jessup");
    for (uint8_t slot = 1; slot <= 11; ++slot) {
      slots.lineups.OffenseLineup[kOff][1][slot] = slot;
      slots.lineups.DefenseLineup[kDef][1][slot] = static_cast<uint8_t>(30 + slot);
      // The other side's formations, for plays after which the sides were exchanged.
      slots.lineups.OffenseLineup[kDef][1][slot] = slot;
      slots.lineups.DefenseLineup[kOff][1][slot] = static_cast<uint8_t>(30 + slot);
    }
    slots.lineups.Punter[kOff] = kPunter;
    slots.lineups.Holder[kOff] = kHolder;

    Game& g = game();
    g.OffenseSide = kOff;
    g.DefenseSide = kDef;
    g.OffenseFormation = 1;
    g.DefenseFormation = 1;
    g.Down = 1;
    g.YardsToGo = 10;
    g.YardsToGoal = 60;
    g.Quarter = 1;
    // 725 seconds are 12 minutes and 5 seconds (12 * 60 + 5), which the safety's summary line
    // prints as 12:05.
    g.QuarterClock = 725;
    // The film and the play log both stand at entry 1, so the play being counted writes there, and
    // the tests read GameFilm[1] and PlayLog[1].
    g.FilmPlayCount = 1;
    g.PlayLogCount = 1;
    g.GameType = "E";
    // Everyone who might take part is preset, whatever the kind of play, so a case states just
    // what differs. The other side of this is that a case needing an unset role must clear it, as
    // the safety case does with Tackler = 0.
    g.Passer = kQuarterback;
    g.PlayDefender = kPlayDefender;
    g.Tackler = kSacker;
    g.Interceptor = kInterceptor;
    g.FumbleRecoverer = kRecoverer;
  }

  void Name(int side, int player, const char* last) {
    session->slots.SlotLastNames[static_cast<size_t>(side)][static_cast<size_t>(player)] =
        FixedText(last, 16);
  }
  Game& game() { return session->game; }
  // Returns a reference into the game set, so tests use it both to preload a counter before the
  // play and to read it afterwards. The real set is reached through SlotStats directly.
  StatLine& Line(int side, int player) {
    return session->slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
  }
  // Any set other than kSeasonStats gives the game lines, and the side is fixed to kOff, so
  // breakdown lines of the other side cannot be read through this helper.
  PassAnalysisLine& PassBreak(int set, int player) {
    auto& lines = set == kSeasonStats ? session->slots.SlotPassAnalysis : session->slots.SlotGamePassAnalysis;
    return lines[kOff][static_cast<size_t>(player)];
  }
  // Works like PassBreak, for the running and receiving breakdown: it too is tied to kOff.
  RunRecAnalysisLine& RunBreak(int set, int player) {
    auto& lines =
        set == kSeasonStats ? session->slots.SlotRunRecAnalysis : session->slots.SlotGameRunRecAnalysis;
    return lines[kOff][static_cast<size_t>(player)];
  }
  // Reads the entry PlayLogCount points at after the play and drops the trailing blanks, so
  // expected texts can be written without padding.
  std::string PlayText() {
    return std::string(RTrim(game().PlayLog[static_cast<size_t>(game().PlayLogCount)].Description));
  }
  // With no summary line written it returns an empty string, so a missing line fails the
  // comparison instead of entry 0 being read.
  std::string SummaryLine() {
    const Game& g = session->game;
    return g.ScoringSummaryCount < 1 ? "" : g.ScoringSummary[static_cast<size_t>(g.ScoringSummaryCount)];
  }

  // Sets the kind, call, carrier and yards and nothing else. Touchdown, fumble and safety flags
  // are not derived from the yards, and a different carrier or kind has to be assigned after this
  // call.
  void Run(int32_t yards, const char* call = "SWEEP") {
    game().PlayKind = 1;
    game().PlayCall = call;
    game().BallCarrier = kRunner;
    game().YardsGained = yards;
  }
  void Pass(const char* result, int32_t yards, const char* call = "MEDIUM") {
    game().PlayKind = 2;
    game().PlayCall = call;
    game().PassResult = result;
    game().BallCarrier = kReceiver;
    game().YardsGained = yards;
  }
  // The depth is the catcher's share of the gain and the rest belongs to the lateral taker: 30
  // yards at depth 8 give 8 and 22. Pass leaves the call at MEDIUM, which the split depends on, so
  // a case that wants a plain catch changes PlayCall afterwards.
  void Ladder(int32_t yards, int32_t depth) {
    Pass("C", yards);
    game().PassRoute = "LADDER";
    game().LadderReceiver = kLateral;
    game().PassDepth = depth;
  }
  // Runs the counter and then demands that the script is used up. An extra draw fails in the dice
  // and a missing one fails here, so every test also pins the exact number of draws.
  void Count() {
    UpdatePlayStats(*session);
    EXPECT_EQ(dice->Remaining(), 0u) << "a scripted draw was not made";
  }

  // Declared before session so that it is destroyed after it, which keeps the session's pointer to
  // it valid for the session's whole life.
  StatHooks hooks;
  std::unique_ptr<Session> session;
  // Owned by the session through session->dice; this pointer just lets tests push draws, and it is
  // good for as long as the session keeps that object.
  ScriptedDice* dice = nullptr;
};

// Follows one ordinary play through everything it touches. The 12 yards pass both marks that
// matter here: 10 for Runs10Plus, and the 10 yards to go for the first down.
TEST(PlayStats, RunCountsTheCarrierTheDefenderTheTeamAndTheFilm) {
  PlayFixture f;
  f.Run(12);
  f.game().HoleOpeningBlocker = kGuard;
  f.Count();
  const Game& g = f.game();

  const StatLine& rusher = f.Line(kOff, kRunner);
  EXPECT_EQ(rusher.RushAttempts, 1);
  EXPECT_EQ(rusher.RushYards, 12);
  EXPECT_EQ(rusher.RushLong, 12);
  EXPECT_EQ(rusher.Runs10Plus, 1);
  EXPECT_EQ(f.Line(kDef, kPlayDefender).Tackles, 1);
  EXPECT_EQ(f.Line(kDef, kPlayDefender).Stuffs, 0);
  EXPECT_EQ(g.TeamRushAttempts[kOff], 1);
  EXPECT_EQ(g.TeamRushYards[kOff], 12);
  EXPECT_EQ(g.TeamRushAttempts[kDef], 0);

  // Both sets of breakdown lines: the sweep's run type, and the blocker who opened the hole.
  for (int set : {kSeasonStats, kGameStats}) {
    EXPECT_EQ(f.RunBreak(set, kRunner).RunTypeAttempts[kSweepRun], 1) << set;
    EXPECT_EQ(f.RunBreak(set, kRunner).RunTypeYards[kSweepRun], 12) << set;
    EXPECT_EQ(f.RunBreak(set, kRunner).RunTypeGains[kSweepRun], 1) << set;
    // BigHoles sits on the pass breakdown line even though the play is a run, which is why the
    // blocker is read through PassBreak and the carrier through RunBreak.
    EXPECT_EQ(f.PassBreak(set, kGuard).BigHoles, 1) << set;
  }

  // The 22 players on the field played; the bench did not.
  for (int p = 1; p <= 11; ++p) {
    EXPECT_EQ(f.Line(kOff, p).Games, 1) << p;
    EXPECT_EQ(f.Line(kDef, 30 + p).Games, 1) << p;
  }
  EXPECT_EQ(f.Line(kOff, kBench).Games, 0);
  // The punter is named in lineups.Punter but stands in no formation row, and on a run that earns
  // him no game.
  EXPECT_EQ(f.Line(kOff, kPunter).Games, 0);

  EXPECT_EQ(g.FirstDownMade, "Y");
  EXPECT_EQ(g.DrivePlays, 1);
  EXPECT_EQ(g.DriveYards, 12);
  EXPECT_EQ(f.PlayText(), "CHI Abernathy 12");
  EXPECT_EQ(g.FieldRedrawNeeded, "N");
  EXPECT_EQ(g.GameFilm[1].Quarter, 1);
  EXPECT_EQ(g.Score[kOff], 0);
  // NetHost has not been set to Y, so no update goes out.
  EXPECT_EQ(f.hooks.updates, 0);
}

TEST(PlayStats, CompletionCountsThrowerReceiverDefendersAndTeam) {
  PlayFixture f;
  f.Pass("C", 18);
  // Yards after the catch are the gain less the depth: 18 - 11 = 7.
  f.game().PassDepth = 11;
  // The defended pass, the hurry and the bad pass are each counted from their own flags, and the
  // completion cancels none of them.
  f.game().PassDefended = 1;
  f.game().PassDefender = kCoverMan;
  f.game().RusherChasing = "Y";
  f.game().PassRushDefender = kRusher;
  f.game().BadPassCalled = "Y";
  f.Count();
  const Game& g = f.game();

  const StatLine& thrower = f.Line(kOff, kQuarterback);
  EXPECT_EQ(thrower.PassAttempts, 1);
  EXPECT_EQ(thrower.Completions, 1);
  EXPECT_EQ(thrower.PassYards, 18);
  EXPECT_EQ(thrower.PassLong, 18);
  EXPECT_EQ(thrower.BadPasses, 1);
  const StatLine& receiver = f.Line(kOff, kReceiver);
  EXPECT_EQ(receiver.TimesTargeted, 1);
  EXPECT_EQ(receiver.Receptions, 1);
  EXPECT_EQ(receiver.ReceivingYards, 18);
  EXPECT_EQ(receiver.ReceivingLong, 18);
  EXPECT_EQ(receiver.YardsAfterCatch, 7);
  EXPECT_EQ(f.Line(kDef, kPlayDefender).Tackles, 1);
  EXPECT_EQ(f.Line(kDef, kCoverMan).PassesDefended, 1);
  EXPECT_EQ(f.Line(kDef, kRusher).Hurries, 1);
  EXPECT_EQ(g.TeamPassAttempts[kOff], 1);
  EXPECT_EQ(g.TeamPassCompletions[kOff], 1);
  EXPECT_EQ(g.TeamPassYards[kOff], 18);

  for (int set : {kSeasonStats, kGameStats}) {
    const PassAnalysisLine& t = f.PassBreak(set, kQuarterback);
    EXPECT_EQ(t.CategoryAttempts[kMediumPass], 1) << set;
    EXPECT_EQ(t.CategoryCompletions[kMediumPass], 1) << set;
    EXPECT_EQ(t.CategoryPassYards[kMediumPass], 18) << set;
    const RunRecAnalysisLine& r = f.RunBreak(set, kReceiver);
    EXPECT_EQ(r.CategoryTargets[kMediumPass], 1) << set;
    EXPECT_EQ(r.CategoryReceptions[kMediumPass], 1) << set;
    EXPECT_EQ(r.CategoryReceivingYards[kMediumPass], 18) << set;
  }
  // The log shortens both names in a pass: Dunleavy is cut to seven letters and Castellano to
  // eight.
  EXPECT_EQ(f.PlayText(), "CHI Dunleav-Castella 18");
  EXPECT_EQ(g.FirstDownMade, "Y");
}

// One expectation of a case: what is read after the play, and the value it must have.
struct Check {
  const char* what;
  // Runs after Count. The return type is wide enough for byte, 16-bit and 32-bit counters, so one
  // table can hold checks on all of them.
  std::function<int64_t(PlayFixture&)> read;
  int64_t expected;
};

// One row of the edge table. The play lambda prepares the fixture and must not call Count itself,
// because the loop does so before it runs the checks.
struct StatCase {
  const char* name;
  std::function<void(PlayFixture&)> play;
  std::vector<Check> checks;
};

// Turns a Y/N field into a number so that it fits the expected column. Anything but Y becomes 0,
// so a check through it cannot tell N from a blank.
int64_t Flag(const std::string& flag) {
  return flag == "Y" ? 1 : 0;
}

// A play marks the players standing in the two formations on the field, and only them: an empty
// slot or a number past the roster marks nobody, and a formation out of range marks nobody of
// its side while the other side's players are still marked.
TEST(PlayStats, OnlyThePlayersFieldedInRangeArePlayed) {
  struct Case {
    const char* name;
    int32_t offenseFormation;
    int32_t defenseFormation;
    bool offenseMarked;
    bool defenseMarked;
  };
  for (const Case& c : std::vector<Case>{
           {"both formations in range", 1, 1, true, true},
           {"the offence's formation past the last", kOffenseFormations + 1, 1, false, true},
           {"the defence's formation 0", 1, 0, true, false},
           {"both out of range", 0, kDefenseFormations + 1, false, false},
       }) {
    SCOPED_TRACE(c.name);
    PlayFixture f;
    f.Run(3);
    Lineups& l = f.session->slots.lineups;
    // Entry 0 is padding, as slots start at 1. Slots 1 to 9 hold players, slot 10 is empty, and
    // slot 11 holds 200, a number that fits the byte but lies past the roster.
    l.OffenseLineup[kOff][1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 200};
    l.DefenseLineup[kDef][1] = {0, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 0};
    f.game().OffenseFormation = c.offenseFormation;
    f.game().DefenseFormation = c.defenseFormation;
    f.Count();
    for (int p = 1; p <= 9; ++p) {
      EXPECT_EQ(f.Line(kOff, p).Games, c.offenseMarked ? 1 : 0) << p;
      EXPECT_EQ(f.Line(kDef, 30 + p).Games, c.defenseMarked ? 1 : 0) << 30 + p;
    }
    EXPECT_EQ(f.Line(kDef, 40).Games, c.defenseMarked ? 1 : 0);
    // Slots 10 and 11 of the offence and 11 of the defence stand empty or hold nobody on the roster.
    EXPECT_EQ(f.Line(kOff, 10).Games, 0);
    EXPECT_EQ(f.Line(kOff, 11).Games, 0);
    EXPECT_EQ(f.Line(kDef, 41).Games, 0);
    // An empty slot holds 0, which is also a valid index into the lines, so these two checks make
    // sure that it is not booked as a player number 0.
    EXPECT_EQ(f.Line(kOff, 0).Games, 0);
    EXPECT_EQ(f.Line(kDef, 0).Games, 0);
  }
}

// In a quiet run a formation row whose players a play marked is not marked again, so whatever
// makes a play's row another one than the row kept must mark it: a substitute in the same
// formation, another formation holding the same players but one, the other side fielding the same
// numbers, a new run (the lines may have been emptied between runs), and no run at all.
TEST(PlayStats, AQuietRunMarksEveryRowItHasNotMarked) {
  struct Case {
    const char* name;
    std::function<void(PlayFixture&)> between;  // after the first play, before the second
    int side;
    int player;
  };
  // Puts the session into the quiet run with the given number. The cases use 7 for the first play,
  // 8 for a different run and 0 for no run, each time with the hooks the session already uses.
  const auto inRun = [](PlayFixture& f, uint64_t run) {
    f.session->tallies.QuietRun = run;
    f.session->tallies.QuietRunHooks = &f.hooks;
  };
  for (const Case& c : std::vector<Case>{
           {"a substitute in the same formation",
            [](PlayFixture& f) { f.session->slots.lineups.OffenseLineup[kOff][1][4] = kBench; }, kOff, kBench},
           {"another formation with one player changed",
            [](PlayFixture& f) {
              Lineups& l = f.session->slots.lineups;
              // Copying the row first and then changing slot 4 makes the two formations differ in
              // a single player, so a comparison of rows that missed one slot would show.
              l.OffenseLineup[kOff][2] = l.OffenseLineup[kOff][1];
              l.OffenseLineup[kOff][2][4] = kBench;
              f.game().OffenseFormation = 2;
            },
            kOff, kBench},
           {"a defensive substitute",
            [](PlayFixture& f) { f.session->slots.lineups.DefenseLineup[kDef][1][4] = 60; }, kDef, 60},
           {"the other side on offence with the same numbers",
            [](PlayFixture& f) {
              // The fixture gives both sides the same offensive row, 1 to 11, so after this
              // exchange the numbers are identical and the side alone tells the rows apart.
              f.game().OffenseSide = kDef;
              f.game().DefenseSide = kOff;
            },
            kDef, 4},
           {"the same row in a new run",
            [&inRun](PlayFixture& f) {
              // The first play has already given player 4 his game, so it is cleared here.
              // Otherwise the final check would pass without a second marking.
              f.Line(kOff, 4).Games = 0;
              inRun(f, 8);
            },
            kOff, 4},
           {"the same row outside a run",
            [&inRun](PlayFixture& f) {
              f.Line(kOff, 4).Games = 0;
              inRun(f, 0);
            },
            kOff, 4},
       }) {
    SCOPED_TRACE(c.name);
    PlayFixture f;
    inRun(f, 7);
    f.Run(3);
    f.Count();
    // Before the change the watched player must have no game, except player 4 of side 1, who
    // stands in the first play's row. This proves that the final 1 comes from the second play or,
    // for him, from a marking after the reset.
    ASSERT_EQ(f.Line(c.side, c.player).Games, c.side == kOff && c.player == 4 ? 1 : 0);
    c.between(f);
    // Run leaves sides, formations and lineups alone, so what the case changed in between still
    // holds for the second play.
    f.Run(3);
    f.Count();
    EXPECT_EQ(f.Line(c.side, c.player).Games, 1);
  }
}

// Limits come mostly in pairs, one case on each side of the mark, such as 10 and 9 yards for
// Runs10Plus, 25 and 24 for the long passes, and 10 and 11 for a first down with 10 to go.
TEST(PlayStats, EdgesOfTheCounting) {
  const std::vector<StatCase> cases = {
      {"a 10-yard run counts in Runs10Plus",
       [](PlayFixture& f) { f.Run(10); },
       {{"Runs10Plus", [](PlayFixture& f) { return f.Line(kOff, kRunner).Runs10Plus; }, 1}}},
      {"a 9-yard run does not",
       [](PlayFixture& f) { f.Run(9); },
       {{"Runs10Plus", [](PlayFixture& f) { return f.Line(kOff, kRunner).Runs10Plus; }, 0}}},
      {"a 25-yard completion counts in both 25+ counters",
       [](PlayFixture& f) { f.Pass("C", 25); },
       {{"Receptions25Plus", [](PlayFixture& f) { return f.Line(kOff, kReceiver).Receptions25Plus; }, 1},
        {"Passes25Plus", [](PlayFixture& f) { return f.Line(kOff, kQuarterback).Passes25Plus; }, 1}}},
      {"a 24-yard completion does not",
       [](PlayFixture& f) { f.Pass("C", 24); },
       {{"Receptions25Plus", [](PlayFixture& f) { return f.Line(kOff, kReceiver).Receptions25Plus; }, 0},
        {"Passes25Plus", [](PlayFixture& f) { return f.Line(kOff, kQuarterback).Passes25Plus; }, 0}}},
      {"a gain equal to the distance sets no first down",
       [](PlayFixture& f) { f.Run(10); },
       {{"FirstDownMade", [](PlayFixture& f) { return Flag(f.game().FirstDownMade); }, 0}}},
      {"a gain one beyond it does",
       [](PlayFixture& f) { f.Run(11); },
       {{"FirstDownMade", [](PlayFixture& f) { return Flag(f.game().FirstDownMade); }, 1}}},
      {"a touchdown run credits no tackle",
       [](PlayFixture& f) {
         // A run of 60 from 60 yards out reaches the goal line, but the flag on the next line is
         // still needed, as Run does not set it.
         f.Run(60);
         f.game().Touchdown = "Y";
       },
       {{"Tackles", [](PlayFixture& f) { return f.Line(kDef, kPlayDefender).Tackles; }, 0}}},
      {"a touchdown catch credits no tackle",
       [](PlayFixture& f) {
         f.Pass("C", 60);
         f.game().Touchdown = "Y";
       },
       {{"Tackles", [](PlayFixture& f) { return f.Line(kDef, kPlayDefender).Tackles; }, 0}}},
      {"a sack always credits the tackle",
       [](PlayFixture& f) { f.Pass("K", -6); },
       {{"Tackles", [](PlayFixture& f) { return f.Line(kDef, kSacker).Tackles; }, 1},
        {"Sacks", [](PlayFixture& f) { return f.Line(kDef, kSacker).Sacks; }, 1},
        {"SackYards", [](PlayFixture& f) { return f.Line(kDef, kSacker).SackYards; }, 6},
        {"TimesSacked", [](PlayFixture& f) { return f.Line(kOff, kQuarterback).TimesSacked; }, 1},
        {"TeamSackYards", [](PlayFixture& f) { return f.game().TeamSackYards[kOff]; }, 6},
        {"no target on a sack", [](PlayFixture& f) { return f.Line(kOff, kReceiver).TimesTargeted; }, 0}}},
      {"a fumble on a play that reaches the goal line is erased after the breakdown lines",
       [](PlayFixture& f) {
         // The checks pin an order of steps. The breakdown lines are counted while the fumble
         // still stands and so get no touchdown; then the fumble is erased, and the main line gets
         // the rushing touchdown with no fumble on it. Erasing it earlier would turn the first
         // check into 1.
         f.Run(60, "DIVE");
         f.game().Touchdown = "Y";
         f.game().FumbleOutcome = "O";
         f.game().FumbleReturnYards = 5;
         f.game().YardsToGoal = 60;
       },
       {{"breakdown: no run touchdown while the fumble stood",
         [](PlayFixture& f) { return f.RunBreak(kGameStats, kRunner).RunTypeTouchdowns[kDiveRun]; }, 0},
        {"no fumble charged", [](PlayFixture& f) { return f.Line(kOff, kRunner).Fumbles; }, 0},
        {"no team fumble", [](PlayFixture& f) { return f.game().TeamFumbles[kOff]; }, 0},
        {"a rushing touchdown instead", [](PlayFixture& f) { return f.Line(kOff, kRunner).RushTouchdowns; },
         1},
        {"no fumble touchdown", [](PlayFixture& f) { return f.Line(kOff, kRecoverer).FumbleTouchdowns; },
         0}}},
      {"the ladder play splits the yards between catcher and lateral taker",
       [](PlayFixture& f) { f.Ladder(30, 8); },
       {{"catcher's yards", [](PlayFixture& f) { return f.Line(kOff, kReceiver).ReceivingYards; }, 8},
        {"lateral taker's yards", [](PlayFixture& f) { return f.Line(kOff, kLateral).ReceivingYards; }, 22},
        {"catcher's long", [](PlayFixture& f) { return f.Line(kOff, kReceiver).ReceivingLong; }, 8},
        {"lateral taker's long", [](PlayFixture& f) { return f.Line(kOff, kLateral).ReceivingLong; }, 22},
        {"thrower's yards", [](PlayFixture& f) { return f.Line(kOff, kQuarterback).PassYards; }, 30},
        {"no LongestPass", [](PlayFixture& f) { return f.Line(kOff, kQuarterback).PassLong; }, 0}}},
      {"the ladder route on another call than the medium pass is a plain catch",
       [](PlayFixture& f) {
         // The change has to come after Ladder, which sets the call to MEDIUM. With LONG the route
         // no longer splits the gain, and the catcher keeps all 30 yards.
         f.Ladder(30, 8);
         f.game().PlayCall = "LONG";
       },
       {{"catcher's yards", [](PlayFixture& f) { return f.Line(kOff, kReceiver).ReceivingYards; }, 30},
        {"lateral taker's yards", [](PlayFixture& f) { return f.Line(kOff, kLateral).ReceivingYards; }, 0}}},
      {"a college sack of 7 is a carry of -7",
       [](PlayFixture& f) {
         // League kind C books the sack as a run: the -7 goes to the thrower's and the team's
         // rushing, and TeamSackYards stays 0. Under the fixture's kind P the sack of 6 above
         // gives TeamSackYards 6. The sack itself is counted under both.
         f.session->league.LeagueRules.LeagueKind = "C";
         f.Pass("K", -7);
       },
       {{"thrower's carries", [](PlayFixture& f) { return f.Line(kOff, kQuarterback).RushAttempts; }, 1},
        {"thrower's rush yards", [](PlayFixture& f) { return f.Line(kOff, kQuarterback).RushYards; }, -7},
        {"team carries", [](PlayFixture& f) { return f.game().TeamRushAttempts[kOff]; }, 1},
        {"team rush yards", [](PlayFixture& f) { return f.game().TeamRushYards[kOff]; }, -7},
        {"TeamSackYards", [](PlayFixture& f) { return f.game().TeamSackYards[kOff]; }, 0},
        {"still sacked", [](PlayFixture& f) { return f.game().TeamTimesSacked[kOff]; }, 1}}},
      {"a safety after a penalty draws the tackler first",
       [](PlayFixture& f) {
         f.Run(-3);
         // A single blank as the pass result and a cleared Tackler lead to the draw. The next case
         // leaves both as the fixture has them, and there the play defender takes the safety
         // without a draw.
         f.game().PassResult = " ";
         f.game().Safety = "Y";
         f.game().Tackler = 0;
         // Slot 3 alone is filled, with a rusher whose weight leaves no chance of a pick with
         // nobody: the sacker is drawn at once with one uniform draw, and it is he.
         for (size_t slot = 1; slot <= 11; ++slot)
           if (slot != 3) f.session->slots.lineups.DefenseLineup[kDef][1][slot] = 0;
         f.Line(kDef, 33).Sacks = 0;
         // The weight comes from the 200 sacks in 2 games entered here in the real set; his line
         // for this game was put at 0 just before.
         StatLine& real = f.session->slots.SlotStats[kRealStats][kDef][33];
         real.Sacks = 200;
         real.Games = 2;
         real.BaseYear = 156;
         // Exactly one draw is scripted. Since Count checks that none is left, the case fails if
         // the sacker is settled without drawing.
         f.dice->Push(0.5);
       },
       {{"Tackler", [](PlayFixture& f) { return f.game().Tackler; }, 33},
        {"his safety", [](PlayFixture& f) { return f.Line(kDef, 33).Safeties; }, 1},
        {"play defender's safety", [](PlayFixture& f) { return f.Line(kDef, kPlayDefender).Safeties; }, 0},
        {"defence score", [](PlayFixture& f) { return f.game().Score[kDef]; }, 2},
        {"first-quarter points", [](PlayFixture& f) { return f.game().QuarterScores[kDef][1]; }, 2}}},
      {"a safety without a pass result is the play defender's",
       [](PlayFixture& f) {
         // Tackler still holds 36 from the fixture when the count starts, and it ends as 35, so
         // the play defender replaces a tackler who was already named.
         f.Run(-3);
         f.game().Safety = "Y";
       },
       {{"Tackler", [](PlayFixture& f) { return f.game().Tackler; }, kPlayDefender},
        {"his safety", [](PlayFixture& f) { return f.Line(kDef, kPlayDefender).Safeties; }, 1}}},
      {"a defensive fumble touchdown swaps the sides",
       [](PlayFixture& f) {
         // After the count OffenseSide and DefenseSide have changed places, so the checks address
         // lines and totals by kOff and kDef, the sides as they were when the play began.
         f.Run(4);
         f.game().FumbleOutcome = "D";
         f.game().Touchdown = "Y";
         f.game().FumbleReturnYards = 56;
         // A value other than 0 is needed here, or the check that the drive was reset would pass
         // with no reset at all.
         f.game().DrivePlays = 5;
       },
       {{"OffenseSide", [](PlayFixture& f) { return f.game().OffenseSide; }, kDef},
        {"DefenseSide", [](PlayFixture& f) { return f.game().DefenseSide; }, kOff},
        {"recoverer's touchdown", [](PlayFixture& f) { return f.Line(kDef, kRecoverer).FumbleTouchdowns; },
         1},
        {"recoverer's recovery", [](PlayFixture& f) { return f.Line(kDef, kRecoverer).FumblesRecovered; }, 1},
        {"defence score", [](PlayFixture& f) { return f.game().Score[kDef]; }, 6},
        {"turnover", [](PlayFixture& f) { return f.game().Turnovers[kOff]; }, 1},
        {"drive reset", [](PlayFixture& f) { return f.game().DrivePlays; }, 0},
        {"no rushing touchdown", [](PlayFixture& f) { return f.Line(kOff, kRunner).RushTouchdowns; }, 0}}},
      {"an interception touchdown does not",
       [](PlayFixture& f) {
         // The return yards set below are needed for the touchdown to stand, because an
         // interception with 0 return yards loses it. Unlike the fumble case above, the sides stay
         // as they were.
         f.Pass("I", 0);
         f.game().InterceptionReturnYards = 70;
         f.game().Touchdown = "Y";
       },
       {{"OffenseSide", [](PlayFixture& f) { return f.game().OffenseSide; }, kOff},
        {"DefenseSide", [](PlayFixture& f) { return f.game().DefenseSide; }, kDef},
        {"defence score", [](PlayFixture& f) { return f.game().Score[kDef]; }, 6}}},
      {"a byte counter at 255 stays 255",
       [](PlayFixture& f) {
         // Ten yards or more would add one to Runs10Plus, and a byte at 255 would wrap to 0. The
         // counter stays put while the run's other counters still move.
         f.Run(15);
         f.Line(kOff, kRunner).Runs10Plus = 255;
       },
       {{"Runs10Plus", [](PlayFixture& f) { return f.Line(kOff, kRunner).Runs10Plus; }, 255},
        {"the rest of the run still counts", [](PlayFixture& f) { return f.Line(kOff, kRunner).RushYards; },
         15}}},
      {"an Integer counter at its top stays there",
       [](PlayFixture& f) {
         // 32767 is the top of a 16-bit integer, so adding 15 would overflow. The hold applies to
         // that field alone: the attempt is still counted.
         f.Run(15);
         f.Line(kOff, kRunner).RushYards = 32767;
       },
       {{"RushYards", [](PlayFixture& f) { return f.Line(kOff, kRunner).RushYards; }, 32767},
        {"RushAttempts", [](PlayFixture& f) { return f.Line(kOff, kRunner).RushAttempts; }, 1}}},
      {"tackles are held at 250",
       [](PlayFixture& f) {
         // Tackles stop at 250, short of the byte's 255, and stay there. The breakdown attempts
         // behave differently: a count above 250 drops to 251 there.
         f.Run(3);
         f.Line(kDef, kPlayDefender).Tackles = 250;
       },
       {{"Tackles", [](PlayFixture& f) { return f.Line(kDef, kPlayDefender).Tackles; }, 250}}},
  };
  for (const StatCase& c : cases) {
    PlayFixture f;
    c.play(f);
    f.Count();
    for (const Check& check : c.checks)
      EXPECT_EQ(check.read(f), check.expected) << c.name << ": " << check.what;
  }
}

// A throw is counted under its call's category and again under third down and fourth quarter when
// those apply, so one attempt can raise three categories.
TEST(PlayStats, ThirdDownAndFourthQuarterPassesCountTwice) {
  struct Case {
    const char* name;
    int32_t down, quarter;
    const char* result;
    int16_t attemptsBefore;  // in every category of the thrower's set-2 line
    std::vector<std::pair<int, int16_t>> attempts;
  };
  const std::vector<Case> cases = {
      {"first down, first quarter",
       1,
       1,
       "X",
       0,
       {{kShortPass, 1}, {kThirdDownPass, 0}, {kFourthQuarterPass, 0}}},
      {"third down", 3, 1, "X", 0, {{kShortPass, 1}, {kThirdDownPass, 1}, {kFourthQuarterPass, 0}}},
      {"fourth quarter", 2, 4, "I", 0, {{kShortPass, 1}, {kThirdDownPass, 0}, {kFourthQuarterPass, 1}}},
      {"third down in the fourth quarter",
       3,
       4,
       "C",
       0,
       {{kShortPass, 1}, {kThirdDownPass, 1}, {kFourthQuarterPass, 1}}},
      {"the 250 rule holds the call's category, not 7 and 8",
       3,
       4,
       "C",
       260,
       {{kShortPass, 251}, {kThirdDownPass, 261}, {kFourthQuarterPass, 261}}},
      {"a sack is no attempt", 3, 4, "K", 0, {{kShortPass, 0}, {kThirdDownPass, 0}, {kFourthQuarterPass, 0}}},
  };
  for (const Case& c : cases) {
    PlayFixture f;
    // The call is SHORT and the gain 6 for every case, so the differences come from the result,
    // the down, the quarter and the starting count alone.
    f.Pass(c.result, 6, "SHORT");
    f.game().Down = c.down;
    f.game().Quarter = c.quarter;
    // Each category starts from the same number, so a single throw shows both rules: from 260 the
    // call's category goes to 251, as if cut to 250 before the one is added, while third down and
    // fourth quarter simply go to 261.
    f.PassBreak(kSeasonStats, kQuarterback).CategoryAttempts.fill(c.attemptsBefore);
    f.Count();
    for (auto [category, expected] : c.attempts) {
      EXPECT_EQ(f.PassBreak(kSeasonStats, kQuarterback).CategoryAttempts[static_cast<size_t>(category)],
                expected)
          << c.name << " category " << category;
    }
    // A sack adds no attempt but is still recorded in CategorySacks under the call's category,
    // here read from the game set.
    const int sacks = std::string(c.result) == "K" ? 1 : 0;
    EXPECT_EQ(f.PassBreak(kGameStats, kQuarterback).CategorySacks[kShortPass], sacks) << c.name;
  }
}

// A call without a run type of its own, such as QBSNEAK, falls under kMiscRun. The two PITCH rows
// show that the call alone does not decide: with play kind 3 it is a miscellaneous run too.
TEST(PlayStats, RunTypesAndTheTwoHundredFiftyRule) {
  struct Case {
    const char* call;
    int32_t kind;
    int type;
  };
  for (const Case& c : std::vector<Case>{{"DIVE", 1, kDiveRun},
                                         {"DRAW", 1, kDrawRun},
                                         {"TRAP", 1, kTrapRun},
                                         {"OFFTACKLE", 1, kOffTackleRun},
                                         {"SWEEP", 1, kSweepRun},
                                         {"PITCH", 1, kPitchRun},
                                         {"QBSNEAK", 1, kMiscRun},
                                         {"PITCH", 3, kMiscRun}}) {
    PlayFixture f;
    f.Run(-2, c.call);
    // Has to follow Run, which sets the kind to 1.
    f.game().PlayKind = c.kind;
    // Only the game set is preloaded, so one play shows both ends of the rule: 255 becomes 251
    // there, while the season set goes from 0 to 1. The loss of 2 lowers the yards and counts as
    // no gain.
    f.RunBreak(kGameStats, kRunner).RunTypeAttempts[static_cast<size_t>(c.type)] = 255;
    f.Count();
    EXPECT_EQ(f.RunBreak(kGameStats, kRunner).RunTypeAttempts[static_cast<size_t>(c.type)], 251) << c.call;
    EXPECT_EQ(f.RunBreak(kSeasonStats, kRunner).RunTypeAttempts[static_cast<size_t>(c.type)], 1) << c.call;
    EXPECT_EQ(f.RunBreak(kSeasonStats, kRunner).RunTypeYards[static_cast<size_t>(c.type)], -2) << c.call;
    EXPECT_EQ(f.RunBreak(kSeasonStats, kRunner).RunTypeGains[static_cast<size_t>(c.type)], 0) << c.call;
  }
}

TEST(PlayStats, TouchdownsScoreAndWriteTheSummary) {
  struct Case {
    const char* name;
    std::function<void(PlayFixture&)> play;
    int32_t quarter;
    int scoringSide;
    const char* summary;
  };
  const std::vector<Case> cases = {
      {"run", [](PlayFixture& f) { f.Run(60); }, 2, kOff, "Chicago         TD Abernathy 60 run"},
      {"pass", [](PlayFixture& f) { f.Pass("C", 60); }, 3, kOff,
       "Chicago         TD Dunleavy 60 pass to Castellano"},
      {"ladder pass", [](PlayFixture& f) { f.Ladder(60, 9); }, 4, kOff,
       "Chicago         TD Dunleavy 60 pass to Bixby"},
      {"interception return by the second returner",
       [](PlayFixture& f) {
         // On an interception SecondaryTackler names the second returner, who took the ball on
         // from the interceptor, so the summary has Ingram and not Hale.
         f.Pass("I", 0);
         f.game().SecondaryTackler = kReturner;
         f.game().InterceptionReturnYards = 45;
       },
       1, kDef, "Kansas City     TD Ingram 45 interception return"},
      {"offence's fumble recovery by a lateral",
       [](PlayFixture& f) {
         // The catch is followed by a fumble that the offence's player 1 recovers and hands on to
         // player 2. The touchdown and its 40 yards go to the last of them, Bixby, and the 20-yard
         // catch does not appear in the line.
         f.Pass("C", 20);
         f.game().FumbleOutcome = "O";
         f.game().FumbleReturnYards = 40;
         f.game().FumbleRecoverer = kRunner;
         f.game().FumbleLateralReceiver = kLateral;
       },
       1, kOff, "Chicago         TD Bixby 40 yd fumble recovery"},
      {"overtime beyond the periods' columns", [](PlayFixture& f) { f.Run(60); }, 7, kOff,
       "Chicago         TD Abernathy 60 run"},
  };
  for (const Case& c : cases) {
    PlayFixture f;
    c.play(f);
    f.game().Quarter = c.quarter;
    f.game().Touchdown = "Y";
    f.Count();
    const Game& g = f.game();
    EXPECT_EQ(g.Score[static_cast<size_t>(c.scoringSide)], 6) << c.name;
    EXPECT_EQ(g.Score[static_cast<size_t>(3 - c.scoringSide)], 0) << c.name;
    // The period columns are read up to 6. The case in period 7 therefore checks that the points
    // still reach the score, the summary and the film without a column to go into.
    if (c.quarter <= 6) {
      EXPECT_EQ(g.QuarterScores[static_cast<size_t>(c.scoringSide)][static_cast<size_t>(c.quarter)], 6)
          << c.name;
    }
    EXPECT_EQ(g.ScoringSummaryCount, 1) << c.name;
    // The whole line is compared: the city padded to 16 characters, then the touchdown text. It
    // carries neither clock nor score, unlike the safety's line.
    EXPECT_EQ(f.SummaryLine(), c.summary) << c.name;
    // The film entry holds the score after the play, with side 1 as the visitor and side 2 as the
    // home team.
    EXPECT_EQ(g.GameFilm[1].VisitorScore, c.scoringSide == 1 ? 6 : 0) << c.name;
    EXPECT_EQ(g.GameFilm[1].HomeScore, c.scoringSide == 2 ? 6 : 0) << c.name;
    EXPECT_EQ(g.GameFilm[1].Quarter, c.quarter) << c.name;
  }
}

TEST(PlayStats, TouchdownCredits) {
  {
    PlayFixture f;
    // The thrower gets one touchdown pass, and the matching catch belongs to the lateral taker,
    // both on his main line and in the breakdown. The first catcher gets none in either place.
    f.Ladder(60, 9);
    f.game().Touchdown = "Y";
    f.Count();
    EXPECT_EQ(f.Line(kOff, kQuarterback).PassTouchdowns, 1);
    EXPECT_EQ(f.Line(kOff, kLateral).ReceivingTouchdowns, 1);
    EXPECT_EQ(f.Line(kOff, kReceiver).ReceivingTouchdowns, 0);
    EXPECT_EQ(f.RunBreak(kGameStats, kLateral).CategoryReceivingTouchdowns[kMediumPass], 1);
    EXPECT_EQ(f.RunBreak(kGameStats, kReceiver).CategoryReceivingTouchdowns[kMediumPass], 0);
    EXPECT_EQ(f.PassBreak(kGameStats, kQuarterback).CategoryTouchdowns[kMediumPass], 1);
    EXPECT_EQ(f.game().TeamPassTouchdowns[kOff], 1);
  }
  {
    // The interception is the interceptor's; yards, long and touchdown are the returner's.
    PlayFixture f;
    f.Pass("I", 0);
    f.game().SecondaryTackler = kReturner;
    f.game().InterceptionReturnYards = 45;
    f.game().Touchdown = "Y";
    f.game().DrivePlays = 4;
    f.Count();
    EXPECT_EQ(f.Line(kDef, kInterceptor).Interceptions, 1);
    EXPECT_EQ(f.Line(kDef, kInterceptor).InterceptionYards, 0);
    EXPECT_EQ(f.Line(kDef, kReturner).Interceptions, 0);
    EXPECT_EQ(f.Line(kDef, kReturner).InterceptionYards, 45);
    EXPECT_EQ(f.Line(kDef, kReturner).InterceptionLong, 45);
    EXPECT_EQ(f.Line(kDef, kReturner).InterceptionTouchdowns, 1);
    EXPECT_EQ(f.Line(kOff, kQuarterback).PassInterceptions, 1);
    EXPECT_EQ(f.Line(kOff, kQuarterback).PassAttempts, 1);
    EXPECT_EQ(f.Line(kOff, kReceiver).TimesTargeted, 1);
    EXPECT_EQ(f.game().TeamInterceptionReturnYards[kDef], 45);
    EXPECT_EQ(f.game().Turnovers[kOff], 1);
    EXPECT_EQ(f.game().DrivePlays, 0);
    EXPECT_EQ(f.game().FieldRedrawNeeded, "Y");
    // The play text names the interceptor, Hale, although the touchdown was scored by the second
    // returner, Ingram.
    EXPECT_EQ(f.PlayText(), "CHI Dunleav-INT-Hale/TD");
  }
}

// UpdatePlayStats may withdraw a touchdown: the flag goes in as Y for every case and comes out as
// N when the defence took the ball but its return yards are 0.
TEST(PlayStats, ReturnsShortOfTheGoalLineAreNoTouchdowns) {
  struct Case {
    const char* name;
    std::function<void(PlayFixture&)> play;
    const char* touchdown;
  };
  const std::vector<Case> cases = {
      {"interception not returned", [](PlayFixture& f) { f.Pass("I", 0); }, "N"},
      {"interception returned",
       [](PlayFixture& f) {
         f.Pass("I", 0);
         f.game().InterceptionReturnYards = 70;
       },
       "Y"},
      {"fumble not returned",
       [](PlayFixture& f) {
         f.Run(5);
         f.game().FumbleOutcome = "D";
       },
       "N"},
      {"fumble returned",
       [](PlayFixture& f) {
         f.Run(5);
         f.game().FumbleOutcome = "D";
         f.game().FumbleReturnYards = 65;
       },
       "Y"},
  };
  for (const Case& c : cases) {
    PlayFixture f;
    c.play(f);
    f.game().Touchdown = "Y";
    f.Count();
    EXPECT_EQ(f.game().Touchdown, c.touchdown) << c.name;
  }
}

// The fumbler is worked out from the kind of play, the call and the result, and need not be
// BallCarrier: the runs below keep player 1 as carrier although a quarterback, holder or punter is
// charged.
TEST(PlayStats, FumblesAreChargedToWhoHadTheBall) {
  struct Case {
    const char* name;
    std::function<void(PlayFixture&)> play;
    int side, fumbler;
    int turnovers;  // an interception is one whoever then fumbles
  };
  const std::vector<Case> cases = {
      {"run", [](PlayFixture& f) { f.Run(3); }, kOff, kRunner, 0},
      {"catch", [](PlayFixture& f) { f.Pass("C", 8); }, kOff, kReceiver, 0},
      {"sack", [](PlayFixture& f) { f.Pass("K", -5); }, kOff, kQuarterback, 0},
      {"interception return", [](PlayFixture& f) { f.Pass("I", 0); }, kDef, kInterceptor, 1},
      {"interception's second returner",
       [](PlayFixture& f) {
         f.Pass("I", 0);
         f.game().SecondaryTackler = kReturner;
       },
       kDef, kReturner, 1},
      {"botched pitch: the quarterback",
       [](PlayFixture& f) {
         f.Run(-1, "PITCH");
         f.game().PitchFumbled = "Y";
       },
       kOff, kQuarterback, 0},
      {"field-goal play: the holder",
       [](PlayFixture& f) {
         // Kinds 4 and 3 stand for the field-goal and punt plays. The holder and the punter come
         // from the lineups, as neither stands in a formation row.
         f.Run(0);
         f.game().PlayKind = 4;
       },
       kOff, kHolder, 0},
      {"punt play: the punter",
       [](PlayFixture& f) {
         f.Run(0);
         f.game().PlayKind = 3;
       },
       kOff, kPunter, 0},
      {"FUMBLEPUNT: the punter", [](PlayFixture& f) { f.Run(0, "FUMBLEPUNT"); }, kOff, kPunter, 0},
      {"long ladder gain: the lateral taker",
       [](PlayFixture& f) {
         // A draw settles which of the two is charged. The lateral taker has it when the gain
         // exceeds the roll plus 10, so with a roll of 4 the limit is 14: 15 yards charge him, and
         // 14 in the next case charge the catcher.
         f.Ladder(15, 6);
         f.dice->PushRoll(4, 4);  // 15 > 4 + 10
       },
       kOff, kLateral, 0},
      {"short ladder gain: the catcher",
       [](PlayFixture& f) {
         f.Ladder(14, 6);
         f.dice->PushRoll(4, 4);  // 14 is not above 4 + 10
       },
       kOff, kReceiver, 0},
  };
  for (const Case& c : cases) {
    PlayFixture f;
    c.play(f);
    // The offence recovers in every case, so the fumble is no turnover and any 1 in the turnover
    // column comes from the interception. The recoverer, player 8, is no case's fumbler, which
    // keeps the two credits apart.
    f.game().FumbleOutcome = "O";
    f.game().FumbleRecoverer = kGuard;
    f.Count();
    for (int side : {kOff, kDef}) {
      // Both full rosters are searched, so a second charge or one to the wrong side fails as well
      // as a missing one.
      for (int p = 1; p <= 75; ++p) {
        const int expected = side == c.side && p == c.fumbler ? 1 : 0;
        EXPECT_EQ(f.Line(side, p).Fumbles, expected) << c.name << " side " << side << " player " << p;
      }
    }
    // The team count goes to the side that began the play with the ball, even where the player
    // charged is a defender who fumbled his interception return.
    EXPECT_EQ(f.game().TeamFumbles[kOff], 1) << c.name;
    EXPECT_EQ(f.Line(kOff, kGuard).FumblesRecovered, 1) << c.name;
    EXPECT_EQ(f.game().Turnovers[kOff], c.turnovers) << c.name;
    EXPECT_EQ(f.game().FieldRedrawNeeded, "Y") << c.name;
  }
}

TEST(PlayStats, DefensiveRecoveryEndsTheDrive) {
  PlayFixture f;
  f.Run(4);
  f.game().FumbleOutcome = "D";
  // The drive counters start above 0 so that the reset can be seen; the run itself would otherwise
  // have added to them.
  f.game().DrivePlays = 6;
  f.game().DriveYards = 40;
  f.game().DriveSeconds = 200;
  f.Count();
  EXPECT_EQ(f.Line(kDef, kRecoverer).FumblesRecovered, 1);
  EXPECT_EQ(f.Line(kOff, kRunner).Fumbles, 1);
  EXPECT_EQ(f.Line(kDef, kPlayDefender).ForcedFumbles, 1);
  EXPECT_EQ(f.game().Turnovers[kOff], 1);
  EXPECT_EQ(f.game().DrivePlays, 0);
  EXPECT_EQ(f.game().DriveYards, 0);
  EXPECT_EQ(f.game().DriveSeconds, 0);
  EXPECT_EQ(f.PlayText(), "CHI Abernathy 4/F");
  EXPECT_EQ(f.game().OffenseSide, kOff);  // no touchdown: the hand-over comes with the down
}

TEST(PlayStats, BlockedPuntChargesThePunter) {
  PlayFixture f;
  // Run supplies the call and the yards; the lines below then replace the kind and the carrier.
  // Player 20 is both the carrier and lineups.Punter, so the check on PuntsBlocked holds whichever
  // of them the count uses.
  f.Run(-8);
  f.game().PlayKind = 3;
  f.game().BallCarrier = kPunter;
  f.game().PuntOutcome = "BK";
  f.game().FumbleOutcome = "D";
  f.game().FumbleReturnYards = 30;
  f.game().Touchdown = "Y";
  f.game().DrivePlays = 3;
  f.Count();
  EXPECT_EQ(f.Line(kOff, kPunter).PuntsBlocked, 1);
  EXPECT_EQ(f.Line(kDef, kRecoverer).FumbleTouchdowns, 1);
  EXPECT_EQ(f.game().Score[kDef], 6);
  EXPECT_EQ(f.game().OffenseSide, kDef);
  // The recovery itself ended the drive; the touchdown of a blocked punt keeps the counters.
  EXPECT_EQ(f.game().DrivePlays, 0);
  EXPECT_EQ(f.SummaryLine(), "Kansas City     TD Jessup 30 yd fumble recovery");
}

TEST(PlayStats, SafetyLineCarriesTheScore) {
  PlayFixture f;
  f.Pass("K", -9);
  f.game().Safety = "Y";
  // Entry 0 is the spare one. The defence starts at 12, and the safety's 2 points make the 14
  // expected below.
  f.game().Score = {0, 7, 12};
  // The stamp an earlier score left: the safety's line is stamped with this play's clock.
  f.game().GameClockStamp = "3  0:41  ";
  f.Count();
  EXPECT_EQ(f.game().Score[kDef], 14);
  EXPECT_EQ(f.Line(kDef, kSacker).Safeties, 1);
  const std::string line = f.SummaryLine();
  // An assertion rather than an expectation, because substr(82) would throw on a line shorter than
  // 82 characters.
  ASSERT_EQ(line.size(), 88u);
  // The first 39 characters are 9 for the period and clock, 16 for the city and 14 for the safety
  // text. The score fills the last 6, from position 82 to 87, with side 1 first.
  EXPECT_EQ(line.substr(0, 39), "1 12:05  Kansas City     Safety Gaddis ");
  EXPECT_EQ(line.substr(82), "  7-14");
  EXPECT_EQ(RTrim(f.game().PlayLog[1].ScoreText), "7-14");
}

TEST(PlayStats, PenaltyAddedToThePlayExtendsItsText) {
  PlayFixture f;
  f.Run(6);
  f.game().PenaltyOnPlay = "Y";
  f.game().PenaltyAddedToPlay = "Y";
  f.game().PenaltyYards = -15;
  f.game().PenaltyPlayerName = "Farrow";
  f.Count();
  // The penalty is printed without its sign, and the text breaks off inside the name Farrow once
  // it is 25 characters long.
  EXPECT_EQ(f.PlayText(), "CHI Abernathy 6/Pen15(Far");
}

// Runs the same play as host and as non-host. Without the host flag the buffer must keep its zeros
// and the hook must not be called.
TEST(PlayStats, HostKeepsTheLineupForTheUpdateAndSendsIt) {
  for (const char* host : {"Y", "N"}) {
    PlayFixture f;
    f.game().NetHost = host;
    f.game().OffenseFormation = 1;
    f.game().DefenseFormation = 1;
    f.Run(3);
    f.Count();
    const Game::StatUpdateLineup& u = f.game().UpdateBuffer;
    const bool sent = std::string(host) == "Y";
    EXPECT_EQ(f.hooks.updates, sent ? 1 : 0) << host;
    EXPECT_EQ(u.OffenseSide, sent ? kOff : 0) << host;
    EXPECT_EQ(u.DefenseSide, sent ? kDef : 0) << host;
    EXPECT_EQ(u.OffenseFormation, sent ? 1 : 0) << host;
    for (size_t slot = 1; slot <= 11; ++slot) {
      EXPECT_EQ(u.OffensePlayers[slot], sent ? slot : 0) << host << slot;
      EXPECT_EQ(u.DefensePlayers[slot], sent ? 30 + slot : 0) << host << slot;
      // This compares the copy made inside the hook, which shows that the lineup was in the buffer
      // before the update was sent.
      EXPECT_EQ(f.hooks.sentOffensePlayers[slot], sent ? slot : 0) << host << slot;
    }
  }
}

TEST(PlayStats, UsageLevelsRiseForTheSideThatHadTheBall) {
  // A back with 8 real carries is over-used by his first carry under the game usage rule, even
  // when he fumbles and the defence runs the ball back for a touchdown.
  for (const char* fumble : {"N", "D"}) {
    PlayFixture f;
    f.session->league.LeagueRules.GameUsagePenalties = 1;
    f.session->slots.SlotStats[kRealStats][kOff][kRunner].RushAttempts = 8;
    // Player 1 of the other side gets the same 8 real carries. After the defence's touchdown the
    // sides are exchanged, so a usage step that read the offence's side too late would raise this
    // player's level instead, and the 0 expected below would fail.
    f.session->slots.SlotStats[kRealStats][kDef][kRunner].RushAttempts = 8;
    f.Run(4);
    f.game().FumbleOutcome = fumble;
    f.game().FumbleReturnYards = 64;
    f.game().Touchdown = std::string(fumble) == "D" ? "Y" : "N";
    f.Count();
    EXPECT_EQ(f.session->slots.RushingOveruse[kOff][kRunner], 3) << fumble;
    EXPECT_EQ(f.session->slots.RushingOveruse[kDef][kRunner], 0) << fumble;
  }
  // A receiver with 3 real catches is over-used once he is thrown to.
  PlayFixture f;
  f.session->league.LeagueRules.GameUsagePenalties = 1;
  f.session->slots.SlotStats[kRealStats][kOff][kReceiver].Receptions = 3;
  // The throw is not caught, so the level rises from being thrown to, with no catch in the game
  // needed.
  f.Pass("X", 0);
  f.Count();
  EXPECT_EQ(f.session->slots.ReceivingOveruse[kOff][kReceiver], 3);
}

// On the call FAKEPASS the count itself replaces Passer: the fixture's 6 becomes lineups.Punter,
// 20, and the completion goes to him. Code that reads Passer after the count sees the punter.
TEST(PlayStats, FakePassIsThrownByThePunter) {
  PlayFixture f;
  f.Pass("C", 12, "FAKEPASS");
  f.Count();
  EXPECT_EQ(f.game().Passer, kPunter);
  EXPECT_EQ(f.Line(kOff, kPunter).Completions, 1);
  EXPECT_EQ(f.Line(kOff, kQuarterback).Completions, 0);
}

}  // namespace
}  // namespace huddle
