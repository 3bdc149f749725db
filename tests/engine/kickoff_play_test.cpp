#include "engine/kickoff_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "engine/game_situation.h"
#include "engine/kick_common.h"
#include "engine/play_narrator.h"
#include "model/film.h"
#include "en_masse.h"
#include "snap_fixture.h"

namespace huddle {
namespace {

// What the play looked like when it was shown (the reset after the play clears most of it).
struct Shown {
  int32_t kickoffYards = 0, yardsGained = 0, yardsToGoal = 0, ballCarrier = 0, lateral = 0, fielder = 0;
  std::string fumble, touchdown;
};

class KickoffNarrator final : public PlayNarrator {
 public:
  void BuildPlayDescription(Session& s) override { inner.BuildPlayDescription(s); }
  void ColorCommentary(Session& s) override { inner.ColorCommentary(s); }
  void ShowPlayByPlay(Session& s) override {
    const Game& g = s.game;
    shown.push_back({g.KickoffYards, g.YardsGained, g.YardsToGoal, g.BallCarrier, g.ReturnLateral,
                     g.KickoffFielder, g.FumbleOutcome, g.Touchdown});
    inner.ShowPlayByPlay(s);
  }
  StandInNarrator inner;
  std::vector<Shown> shown;
};

class KickoffHooks : public test::SnapHooks {
 public:
  void SetClockLabel(const std::string& text) override {
    RecordingHooks::SetClockLabel(text);
    ++clockRuns;
  }
  int clockRuns = 0;
};

// Side 2 ("BBB", a 1960 team) kicks off from its 35 with player 40 ("Boot") to side 1 ("AAA", a
// 2000 team), whose kick returners are players 4, 3 and 2. Player 50 of side 2 covers the kick.
// Both sides are coached by humans; quick play, the clock at 10:00 of the first quarter.
struct KickoffFixture : test::SnapFixture {
  static constexpr int kKicker = 40;
  static constexpr int kCoverer = 50;

  KickoffFixture() {
    session->hooks = &kickHooks;
    session->narrator = &narrator;
    Game& g = game();
    g.PlayCall = "KICKDEEP";
    g.PlayKind = 0;
    g.PlayPhase = "KICKRETURN";
    g.QuickPlayMode = "Y";
    g.SideController = {"", "H", "H"};
    g.YardsGained = 0;
    rules().KickoffLine = 35;
    rules().InjuriesOn = 1;
    TeamSlots& t = slots();
    t.SlotTeams[1].SeasonYear = 2000;
    t.SlotTeams[2].SeasonYear = 1960;
    t.lineups.KickReturners[1] = {0, 4, 3, 2};
    t.lineups.KickoffKicker[2] = kKicker;
    t.SlotLastNames[2][kKicker] = "Boot  ";
    t.SlotPlayers[2][kKicker].KickoffRating = 73;
    for (int p : {4, 3, 2}) {
      StatLine& real = Real(1, p);
      real.KickReturns = 40;
      real.KickReturnYards = 900;
      real.KickReturnLong = 60;
      real.Games = 16;
    }
  }

  // The defender of the play on a kick: player 50, taken at his first proposal (a cover man who
  // passes his tests draws nothing more), and the chaser.
  void Defender() { Rolls({{kCoverer, 75}, {1, 30}}); }
  // The length of the kick: the kicker's base distance + longer - shorter (1..6 each).
  void Length(int longer = 1, int shorter = 1) {
    Rolls({{2, 7}, {2, 3}, {50, 100}, {longer, 6}, {shorter, 6}, {5, 10}, {5, 10}});
  }
  // A deep kick that stays in bounds without a sideline line, fielded by the returner the
  // RollDice(100) picks (above 98 the second one).
  void DeepKick(int longer = 1, int shorter = 1, int fielderRoll = 50) {
    Rolls({{50, 100}, {2, 25}});
    Length(longer, shorter);
    Rolls({{15, 15}, {35, 35}, {50, 50}, {50, 50}, {fielderRoll, 100}});
    if (fielderRoll > 98) Roll(2, 3);
    Rolls({{2, 3}, {10, 10}});
  }
  void TouchbackLines() { Rolls({{1, 10}, {1, 10}, {1, 10}}); }
  // A kick of 75 yards from the 35, out of the end zone.
  void Touchback() {
    Defender();
    DeepKick();
    TouchbackLines();
  }

  void Kickoff() { RunKickoffPlay(*session); }
  const StatLine& GameLine(int side, int player) { return slots().SlotStats[kGameStats][side][player]; }
  std::vector<std::string> Lines() const {
    const Game& g = session->game;
    return {g.PbpLines.begin() + 1, g.PbpLines.begin() + 1 + g.PbpLineCount};
  }
  bool Said(const std::string& line) const {
    const auto lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  const PlayLogLine& Logged() { return game().PlayLog[static_cast<size_t>(game().PlayLogCount)]; }

  KickoffHooks kickHooks;
  KickoffNarrator narrator;
};

TEST(RunKickoffPlay, AKickOutOfTheEndZoneIsATouchback) {
  KickoffFixture f;
  f.game().NetHost = "Y";
  f.game().PlayCall = "KICKOFF";  // any call but the four kicks is kicked deep
  f.Touchback();
  f.Kickoff();
  EXPECT_EQ(f.dice->Remaining(), 0u);

  const Game& g = f.game();
  EXPECT_EQ(g.YardsToGoal, 80);
  EXPECT_EQ(g.Down, 1);
  EXPECT_EQ(g.YardsToGo, 10);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  EXPECT_EQ(g.QuarterClock, 600) << "no clock after a touchback";
  EXPECT_EQ(f.kickHooks.clockRuns, 0);
  EXPECT_EQ(g.KickoffYardLine, 35);
  ASSERT_EQ(f.narrator.shown.size(), 1u);
  EXPECT_EQ(f.narrator.shown[0].kickoffYards, 75);
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"very high and deep", "it's out of the end zone",
                                                 "they'll get it on the 20", ""}));

  const PlayLogLine& line = f.Logged();
  EXPECT_EQ(line.Description, FixedText("AAA kick downed", 25));
  EXPECT_EQ(line.DownDistance, "  KO");
  EXPECT_EQ(line.Clock, "10:00");
  EXPECT_EQ(line.OffenseCode, "---");
  EXPECT_EQ(line.DefenseCode, "---");
  EXPECT_EQ(Trim(line.OffenseCallText), "KO-deep");
  EXPECT_EQ(Trim(line.DefenseCallText), "Return");
  EXPECT_EQ(g.FilmPlayCount, 1);
  EXPECT_EQ(g.GameFilm[1].Down, 1);
  EXPECT_EQ(g.GameFilm[1].YardsToGo, 10);
  EXPECT_EQ(g.PlayHistoryCount, 1);
  EXPECT_DOUBLE_EQ(g.PlayHistoryKickReturn[1], 900.0 / 40);

  EXPECT_EQ(f.GameLine(1, 4).KickReturns, 0) << "no return statistics";
  EXPECT_EQ(f.GameLine(1, 4).Games, 1);
  EXPECT_EQ(f.GameLine(1, 2).Games, 1);
  EXPECT_EQ(f.GameLine(2, KickoffFixture::kKicker).Games, 1);
  EXPECT_EQ(f.GameLine(2, KickoffFixture::kCoverer).Tackles, 0);
  EXPECT_EQ(g.TeamKickReturns[1], 0);
  EXPECT_EQ(g.PlayKind, 0) << "the play was reset";

  // The host's update names nobody: no defender, kicker, returner or recoverer was counted.
  ASSERT_EQ(f.kickHooks.sent.size(), 1u);
  const std::string& sent = f.kickHooks.sent[0];
  ASSERT_EQ(sent.size(), kSpecialUpdateLength);
  EXPECT_EQ(sent.substr(0, 13), "UPDATESPECIAL");
  EXPECT_EQ(sent.substr(20, 10), std::string(10, '\0'));
}

// An exhibition played en masse writes no result into the kickoff's log line (nobody reads the
// log); the kick is the same.
TEST(RunKickoffPlay, TheResultTextOnlyWhereThePlayLogIsRead) {
  for (const bool read : {true, false}) {
    SCOPED_TRACE(read ? "log read" : "log unread");
    KickoffFixture f;
    if (!read) test::PlayEnMasse(*f.session);
    ASSERT_EQ(PlayLogKept(*f.session), read);
    f.game().PlayCall = "KICKOFF";
    f.Touchback();
    f.Kickoff();
    EXPECT_EQ(f.dice->Remaining(), 0u);
    EXPECT_EQ(f.game().YardsToGoal, 80);
    EXPECT_EQ(f.game().PlayPhase, "OFFENSE");
    EXPECT_EQ(f.game().FilmPlayCount, 1);
    EXPECT_EQ(f.Logged().Description, read ? FixedText("AAA kick downed", 25) : "");
  }
}

// The kickoff's film entry starts as a new one, whatever an earlier game of the session left in it.
TEST(RunKickoffPlay, TheFilmEntryStartsEmpty) {
  FilmPlay stale;
  stale.VisitorName = "Old Visitors";
  stale.HomeName = "Old Home Town";
  stale.Quarter = 4;
  stale.SecondsLeft = 12;
  stale.VisitorScore = 31;
  stale.HomeScore = 30;
  stale.Down = 3;
  stale.YardsToGo = 7;
  stale.YardsToGoal = 44;
  stale.LineCount = 9;
  for (std::string& line : stale.Lines) line = "a line of an earlier game, long enough for the heap";
  // Watched, the film takes the cities and the lines; played en masse, it takes neither.
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "en masse");
    const auto kickoffFilm = [watched](const FilmPlay* before) {
      KickoffFixture f;
      if (!watched) test::PlayEnMasse(*f.session);
      if (before != nullptr) f.game().GameFilm[1] = *before;
      f.game().PlayCall = "KICKOFF";
      f.Touchback();
      f.Kickoff();
      return f.game().GameFilm[1];
    };
    const FilmPlay fresh = kickoffFilm(nullptr);
    EXPECT_EQ(fresh.Down, 1);
    EXPECT_EQ(fresh.VisitorName.empty(), !watched);
    EXPECT_EQ(kickoffFilm(&stale), fresh);
  }
}

TEST(RunKickoffPlay, TheFirstKickoffWelcomesTheCrowd) {
  struct Case {
    int32_t clock;
    const char* playoff;
    int32_t game;
    std::vector<std::string> welcome;
  };
  const std::vector<Case> cases{
      {600, "N", 0, {}},
      {900, "N", 0, {"Welcome to Soldier Field", "  "}},
      {900, "Y", 15, {"Welcome to Soldier Field", "for the Huddle Championship!", "  "}},
      {900, "Y", 1, {"Welcome to Soldier Field", "for a first round playoff game", "  "}},
      {900, "Y", 8, {"Welcome to Soldier Field", "for a first round playoff game", "  "}},
      {900, "Y", 9, {"Welcome to Soldier Field", "for this Huddle playoff game", "  "}},
  };
  for (const Case& c : cases) {
    KickoffFixture f;
    f.game().QuarterClock = c.clock;
    f.game().PlayoffGame = c.playoff;
    f.game().PlayoffGameNumber = c.game;
    f.game().GamePark = 3;
    f.session->league.Parks[3].ParkName = FixedText("Soldier Field", 25);
    f.Touchback();
    f.Kickoff();
    std::vector<std::string> expected = c.welcome;
    for (const char* line :
         {"very high and deep", "it's out of the end zone", "they'll get it on the 20", ""})
      expected.push_back(line);
    EXPECT_EQ(f.Lines(), expected) << c.clock << " " << c.game;
  }
}

TEST(RunKickoffPlay, TheKickersWordsBeforeTheKick) {
  KickoffFixture f;
  f.game().QuickPlayMode = "N";
  f.Defender();
  f.Rolls({{3, 5}, {1, 10}});  // no wind to blow the ball off; "Boot to kick off"
  f.DeepKick();
  f.TouchbackLines();
  f.Kickoff();
  EXPECT_EQ(f.dice->Remaining(), 0u);
  const auto lines = f.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Boot to kick off");
  EXPECT_EQ(lines[1], "..");
  EXPECT_EQ(lines[2], "..");
  EXPECT_EQ(f.kickHooks.checkpoints, 1);
}

TEST(RunKickoffPlay, OutOfBoundsNeedsAModernLeagueWithFlags) {
  struct Case {
    int16_t year;
    uint8_t level;
    bool out;
  };
  for (const Case c :
       {Case{1995, 0, true}, Case{2006, 6, true}, Case{1994, 0, false}, Case{2006, 3, false}}) {
    KickoffFixture f;
    f.rules().RulesYear = c.year;
    f.rules().PenaltyLevel = c.level;
    f.game().NetHost = "Y";
    if (c.out) f.ScriptThenRandom();  // the foul draws its candidates at random
    f.Defender();
    f.Rolls({{1, 100}, {25, 25}});  // out of bounds (unless the rules forbid it); no sideline draw
    if (c.out) {
      f.Rolls({{1, 10}, {1, 10}});  // "toward the sideline", "the kick goes out of bounds"
    } else {
      f.Length();
      f.Rolls({{15, 15}, {35, 35}, {50, 50}, {50, 50}, {50, 100}, {2, 3}, {10, 10}});
      f.TouchbackLines();
    }
    f.Kickoff();
    const Game& g = f.game();
    if (!c.out) {
      EXPECT_EQ(f.dice->Remaining(), 0u);
      EXPECT_EQ(Trim(f.Logged().Description), "AAA kick downed") << c.year;
      continue;
    }
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"toward the sideline", "the kick goes out of bounds"}));
    EXPECT_EQ(f.Logged().Description, FixedText("BBB Pen-kick ob ", 25));
    EXPECT_EQ(g.YardsToGoal, 60);
    EXPECT_EQ(g.PlayPhase, "OFFENSE");
    EXPECT_EQ(f.kickHooks.clockRuns, 0);
    EXPECT_EQ(g.QuarterClock, 600);
    EXPECT_EQ(g.KickoffOutOfBounds, "Y");
    EXPECT_TRUE(f.kickHooks.sent.empty()) << "no special update after a kick out of bounds";
  }
}

TEST(RunKickoffPlay, AKickIntoTheEndZoneGoesToTheFirstReturner) {
  // 105 yards out, the fielder's roll picks the second returner; high-school rules down it.
  KickoffFixture f;
  f.rules().HighSchoolRules = 1;
  f.slots().SlotPlayers[2][KickoffFixture::kKicker].KickoffRating = 68;
  f.Defender();
  f.DeepKick(1, 1, 100);
  f.Rolls({{1, 10}, {6, 10}});                  // "very high and deep", "taken by ..."
  f.Rolls({{4, 4}, {2, 2}, {5, 5}, {10, 10}});  // deep enough to think about it
  f.Rolls({{2, 2}});                            // not too deep to try
  f.Rolls({{1, 10}});                           // "he won't bring it out"
  f.Kickoff();
  EXPECT_EQ(f.dice->Remaining(), 0u);
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"very high and deep", "taken by Off4 5 yards deep",
                                                 "for a touchback"}));
  EXPECT_EQ(f.narrator.shown.at(0).ballCarrier, 4);
  EXPECT_EQ(f.narrator.shown.at(0).fielder, 1);
  EXPECT_EQ(f.game().YardsToGoal, 80);
  EXPECT_EQ(Trim(f.Logged().Description), "AAA kick downed");
  EXPECT_EQ(f.kickHooks.clockRuns, 0);
}

TEST(RunKickoffPlay, AReturnerWhoCanGoTheDistanceBringsItOut) {
  KickoffFixture f;
  f.Real(1, 4).KickReturnLong = 105;
  f.slots().SlotPlayers[2][KickoffFixture::kKicker].KickoffRating = 68;
  f.ScriptThenRandom();
  f.Defender();
  f.DeepKick();
  f.Rolls({{1, 10}, {1, 10}});                  // "very high and deep", depth first
  f.Rolls({{4, 4}, {1, 2}, {5, 5}, {10, 10}});  // a coin flip says down it ...
  f.Rolls({{2, 2}});
  f.Rolls({{1, 10}, {3, 3}});  // ... but he has gone the distance: "he'll return it"
  f.Kickoff();
  EXPECT_EQ(f.Lines()[1], "5 yards deep");
  EXPECT_EQ(f.Lines()[2], "it's Off4");
  EXPECT_EQ(f.Lines()[3], "he'll return it");
  EXPECT_EQ(f.GameLine(1, 4).KickReturns, 1);
  EXPECT_NE(f.Logged().Description.find("AAA Off4 ret of"), std::string::npos);
}

TEST(RunKickoffPlay, AKickFieldedAtTheGoalLineIsReturned) {
  KickoffFixture f;
  f.slots().SlotPlayers[2][KickoffFixture::kKicker].KickoffRating = 63;
  f.ScriptThenRandom();
  f.Defender();
  f.DeepKick();
  f.Rolls({{1, 10}});  // "Off4 from the goal line", then the return at random
  f.Kickoff();
  EXPECT_EQ(f.Lines().at(0), "Off4 from the goal line");
  EXPECT_EQ(f.narrator.shown.at(0).yardsToGoal, 100);
  EXPECT_EQ(f.GameLine(1, 4).KickReturns, 1);
  EXPECT_EQ(f.game().TeamKickReturns[1], 1);
}

TEST(RunKickoffPlay, ASquibIsTheAngleLengthLessSixToTwentyFive) {
  for (const auto& [roll, yards] : {std::pair{1, 50}, std::pair{20, 31}}) {
    KickoffFixture f;
    f.game().PlayCall = "KICKSQUIB";
    f.slots().SlotPlayers[2][KickoffFixture::kKicker].KickoffRating = 63;  // 63 - 7 = 56
    f.ScriptThenRandom();
    f.Defender();
    f.Rolls({{2, 60}, {2, 13}});
    f.Length();
    f.Rolls({{roll, 20}, {10, 100}, {2, 2}});  // squibbed short; the first returner; no up man
    f.Kickoff();
    ASSERT_FALSE(f.narrator.shown.empty());
    EXPECT_EQ(f.narrator.shown[0].kickoffYards, yards) << roll;
    EXPECT_EQ(f.narrator.shown[0].fielder, 1);
    EXPECT_EQ(Trim(f.Logged().OffenseCallText), "KO-squib");
  }
}

TEST(RunKickoffPlay, AnUpManDrawThatFindsNobodyTakesTheFirstFieldablePlayer) {
  // Nobody on the receiving side has a position, and slots 7..11 of every formation are empty.
  KickoffFixture f;
  f.game().PlayCall = "KICKSQUIB";
  for (auto& formation : f.slots().lineups.OffenseLineup[1]) {
    for (size_t slot = 7; slot <= 11; ++slot) formation[slot] = 0;
  }
  f.slots().SlotPlayers[1][1].Inactive = 99;
  f.ScriptThenRandom();
  f.Defender();
  f.Rolls({{2, 60}, {2, 13}});
  f.Length();
  f.Rolls({{5, 20}, {10, 100}, {1, 2}});  // the up man fields it
  f.Kickoff();
  ASSERT_FALSE(f.narrator.shown.empty());
  EXPECT_EQ(f.narrator.shown[0].ballCarrier, 2) << "player 1 is inactive";
  EXPECT_GE(f.narrator.shown[0].fielder, 1);
  EXPECT_LE(f.narrator.shown[0].fielder, 7);
}

TEST(RunKickoffPlay, AWornFirstReturnerOfAComputerSideMakesRoom) {
  for (const char* controller : {"C", "H"}) {
    KickoffFixture f;
    f.game().SideController[1] = controller;
    f.slots().SlotTeams[1].SeasonYear = 1920;
    f.ScriptThenRandom();
    if (std::string(controller) == "C") f.Rolls({{1, 10}, {1, 2}});  // an early era's returner wears out
    f.Kickoff();
    const auto& returners = f.slots().lineups.KickReturners[1];
    if (std::string(controller) == "C") {
      EXPECT_EQ(returners[1], 3);
      EXPECT_EQ(returners[2], 2);
    } else {
      EXPECT_EQ(returners[1], 4);
      EXPECT_EQ(returners[2], 3);
      EXPECT_EQ(returners[3], 2);
    }
  }
}

TEST(RunKickoffPlay, AWornReturnerByTheUsageRule) {
  KickoffFixture f;
  f.game().SideController[1] = "C";
  f.session->league.RulesText.ReturnerUsageRule = "YES";
  StatLine& season = f.slots().SlotStats[kSeasonStats][1][4];
  season.KickReturns = 60;  // 60 > 1.1 x 41 + 5
  f.ScriptThenRandom();
  f.Rolls({{5, 5}, {1, 3}, {6, 6}, {10, 10}, {2, 2}});  // worn; 12 < 0 games; not an early era
  f.Kickoff();
  EXPECT_EQ(f.slots().lineups.KickReturners[1][1], 3);
}

// ---- Seeded runs ---------------------------------------------------------------------------------

// Whole kickoffs drawn from seeds on one session (a session costs more to build than a kickoff
// to run): a realistic pair of sides with positions on both rosters and returners with real
// return lines; the arranged game and teams are put back before every kickoff.
class SeededKickoffs {
 public:
  explicit SeededKickoffs(const std::function<void(KickoffFixture&)>& arrange) {
    TeamSlots& t = f.slots();
    const char* offence[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    const char* defence[] = {"", "DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (size_t side = 1; side <= 2; ++side) {
      for (size_t slot = 1; slot <= 11; ++slot) {
        t.SlotPlayers[side][slot].OffensePosition = offence[slot];
        t.SlotPlayers[side][test::kSnapDefenseBase + slot].DefensePosition = defence[slot];
        t.SlotRatings[side][slot].RunBlock = 3;
        t.SlotRatings[side][test::kSnapDefenseBase + slot].TotalDefense = 3;
      }
    }
    arrange(f);
    game_ = f.game();
    slots_ = f.slots();
  }

  KickoffFixture& Run(uint64_t seed, const std::function<void(KickoffFixture&)>& tweak = {}) {
    f.game() = game_;
    f.slots() = slots_;
    f.narrator.shown.clear();
    f.kickHooks.sent.clear();
    if (tweak) tweak(f);
    f.session->dice = std::make_unique<RandomDice>(seed);
    f.dice = nullptr;
    f.Kickoff();
    return f;
  }

  KickoffFixture f;

 private:
  Game game_;
  TeamSlots slots_;
};

TEST(RunKickoffPlay, OnsideKicksAreRecoveredByTheKickingSideAQuarterOfTheTime) {
  for (const char* watch : {"N", "Y"}) {
    int kickingRecoveries = 0;
    constexpr int kRuns = 1000;
    SeededKickoffs kickoffs([&](KickoffFixture& k) {
      k.game().PlayCall = "KICKONSIDE";
      k.game().WatchOnside = watch;
    });
    for (uint64_t seed = 1; seed <= kRuns; ++seed) {
      KickoffFixture& f = kickoffs.Run(seed);
      const Game& g = f.game();
      ASSERT_FALSE(f.narrator.shown.empty());
      const int32_t yards = f.narrator.shown[0].kickoffYards;
      if (g.OnsideRecovered == "Y") {
        ++kickingRecoveries;
        EXPECT_GE(yards, 10);
        EXPECT_LE(yards, 14);
        EXPECT_EQ(g.OffenseSide, 2);
        EXPECT_EQ(g.PlayCall, "");
        EXPECT_EQ(g.YardsToGoal, 100 - 35 - yards);
      } else {
        EXPECT_GE(yards, 10);
        EXPECT_LE(yards, 34);
        EXPECT_EQ(g.PenaltyCount[1], 0) << "no clipping flag on an onside kick";
      }
    }
    const PlayLogLine& line = kickoffs.f.Logged();
    EXPECT_EQ(Trim(line.OffenseCallText), "KO-onside");
    EXPECT_EQ(Trim(line.DefenseCallText), std::string(watch) == "Y" ? "Watch Onside" : "Return");
    const double share = static_cast<double>(kickingRecoveries) / kRuns;
    if (std::string(watch) == "N") {
      EXPECT_NEAR(share, 0.25, 0.04);
    } else {
      EXPECT_NEAR(share, 0.10, 0.03);
    }
  }
}

TEST(RunKickoffPlay, ReturnsOverSeededKicks) {
  bool touchdown = false, lateral = false, clip = false;
  SeededKickoffs kickoffs([](KickoffFixture& k) {
    k.game().NetHost = "Y";
    k.slots().SlotPlayers[2][KickoffFixture::kKicker].KickoffRating = 58;
    for (int p : {4, 3, 2}) {
      k.Real(1, p).KickReturnTouchdowns = 4;
      k.Real(1, p).KickReturnLong = 100;
    }
  });
  for (uint64_t seed = 1; seed <= 3000 && !(touchdown && lateral && clip); ++seed) {
    KickoffFixture& f = kickoffs.Run(
        seed, [seed](KickoffFixture& k) { k.game().PlayCall = seed % 2 == 0 ? "KICKDEEP" : "KICKANGLE"; });
    const Game& g = f.game();
    ASSERT_FALSE(f.narrator.shown.empty());
    const Shown& play = f.narrator.shown.back();
    int updates = 0;
    for (const std::string& m : f.kickHooks.sent) updates += m.rfind("UPDATESPECIAL", 0) == 0 ? 1 : 0;
    EXPECT_EQ(updates, g.KickoffOutOfBounds == "Y" ? 0 : 1)
        << "the host sends the update after every kickoff";
    // A clipping flag takes a touchdown back.
    if (play.touchdown == "Y" && play.fumble == "N" && g.PenaltyCount[1] == 0) {
      touchdown = true;
      EXPECT_EQ(play.yardsGained, play.yardsToGoal);
      EXPECT_EQ(g.PlayPhase, "EXTRAPOINT");
      EXPECT_EQ(g.Score[1], 6);
      EXPECT_NE(g.ScoringSummary[static_cast<size_t>(g.ScoringSummaryCount)].find(" kick return"),
                std::string::npos);
    }
    if (play.lateral == 1) {
      lateral = true;
      const StatLine& fielder = f.GameLine(1, play.ballCarrier);
      EXPECT_EQ(fielder.KickReturnYards, play.yardsGained) << "the fielder has the yards";
      EXPECT_EQ(fielder.KickReturns, 0) << "the catcher has the return";
      EXPECT_EQ(g.PenaltyCount[1], 0) << "no clipping flag after a lateral";
    }
    if (g.PenaltyCount[1] > 0) {
      clip = true;
      EXPECT_GT(play.yardsGained, 15) << "no clipping flag on a short return";
    }
  }
  EXPECT_TRUE(touchdown);
  EXPECT_TRUE(lateral);
  EXPECT_TRUE(clip);
}

TEST(RunKickoffPlay, AHurtKickerLeavesTheLineupsAfterThePlay) {
  // The kicker missed 12 games of his real season and none of the league season.
  SeededKickoffs kickoffs([](KickoffFixture& k) {
    k.slots().SlotPlayers[2][KickoffFixture::kKicker].KickoffRating = 58;
    k.slots().SlotPlayers[2][KickoffFixture::kKicker].Durability = 3;
    k.Real(2, KickoffFixture::kKicker).Games = 4;
  });
  bool hurt = false;
  for (uint64_t seed = 1; seed <= 2000 && !hurt; ++seed) {
    KickoffFixture& f = kickoffs.Run(seed);
    if (!f.Said("Boot was injured on the play")) continue;
    hurt = true;
    const Game& g = f.game();
    EXPECT_NE(g.GameInjuryList.find("Boot(BBB-"), std::string::npos);
    EXPECT_GT(f.slots().SlotPlayers[2][KickoffFixture::kKicker].Injury, 0) << "his games out are recorded";
    EXPECT_NE(f.slots().lineups.KickoffKicker[2], KickoffFixture::kKicker) << "he no longer kicks off";
    EXPECT_EQ(g.SpecialTeamsInjury, 0);
    EXPECT_EQ(g.PlayerCursor, 0);
  }
  EXPECT_TRUE(hurt);
}

TEST(RunKickoffPlay, NoFlagWithoutPenalties) {
  SeededKickoffs kickoffs([](KickoffFixture& k) {
    k.rules().PenaltyLevel = 3;
    k.slots().SlotPlayers[2][KickoffFixture::kKicker].KickoffRating = 58;
  });
  for (uint64_t seed = 1; seed <= 500; ++seed) {
    const Game& g = kickoffs.Run(seed).game();
    EXPECT_EQ(g.PenaltyCount[1], 0);
    EXPECT_EQ(g.PenaltyCount[2], 0);
  }
}

}  // namespace
}  // namespace huddle
