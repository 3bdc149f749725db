#include "engine/injury_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/engine_tallies.h"
#include "league/vocabulary.h"

namespace huddle {
namespace {

// Side 1 ("ABC") runs a dive from offensive formation 1 against side 2 ("XYZ") in defensive
// formation 1, early in a 16-game league season of which side 1 has played 5 games; both real
// seasons had 16 games. Players 1..11 of each side stand in slots 1..11; by default each played
// every game of his real season and every league game (L = R = 0), durability 3. Player 6 of
// each side is a quarterback.
struct InjuryFixture {
  InjuryFixture() {
    auto scripted = std::make_unique<ScriptedDice>();
    dice = scripted.get();
    s->dice = std::move(scripted);
    BuildVocabulary(s->tables);
    s->league.LeagueRules.SeasonGames = 16;
    g.GameTeams = {0, 1, 2};
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.OffenseFormation = 1;
    g.DefenseFormation = 1;
    g.Quarter = 1;
    g.PlayKind = 1;
    g.PlayCall = "DIVE";
    g.BallCarrier = 1;
    g.GameInProgress = "Y";
    for (int side = 1; side <= 2; ++side) {
      TeamRecord& team = s->slots.SlotTeams[side];
      team.Abbreviation = side == 1 ? "ABC" : "XYZ";
      team.SeasonYear = 2000;
      team.Won = 5;
      s->slots.RealSeasonGames[side] = 16;
      s->slots.GamesPlayed[side] = 5;
      for (int p = 1; p <= 11; ++p) {
        PlayerRecord& r = Player(side, p);
        r.Team = static_cast<uint8_t>(side);
        r.Durability = 3;
        r.Age = 25;
        r.OffensePosition = FixedText(p == 6 ? "QB" : "", 5);
        s->slots.SlotLastNames[side][p] = (side == 1 ? "Off" : "Def") + std::to_string(p);
        Real(side, p).Games = 16;
        s->slots.SlotStats[kSeasonStats][side][p].Games = 5;
        s->slots.lineups.OffenseLineup[side][1][p] = static_cast<uint8_t>(p);
        s->slots.lineups.OffensePlatoonSlot[side][1][p] = static_cast<uint8_t>(p);
        s->slots.lineups.DefenseLineup[side][1][p] = static_cast<uint8_t>(p);
        s->slots.lineups.DefensePlatoonSlot[side][1][p] = static_cast<uint8_t>(p);
      }
    }
  }

  PlayerRecord& Player(int side, int p) { return s->slots.SlotPlayers[side][p]; }
  StatLine& Real(int side, int p) { return s->slots.SlotStats[kRealStats][side][p]; }
  void Roll(int32_t value, int32_t n) { dice->PushRoll(value, n); }
  void Run() { CheckInjuriesAndFatigue(*s); }
  // The next play of a seeded run: fresh draws, no narration, nobody on the sideline.
  void NextPlay(uint64_t seed) {
    s->dice = std::make_unique<RandomDice>(seed);
    g.PbpLineCount = 0;
    for (int side = 1; side <= 2; ++side) s->slots.lineups.Sidelined[side].fill(0);
  }
  std::vector<std::string> Lines() const {
    return {g.PbpLines.begin() + 1, g.PbpLines.begin() + 1 + g.PbpLineCount};
  }
  std::string Injury(int code) const { return std::string(Trim(InjuryName(s->tables, code))); }

  std::unique_ptr<Session> s = std::make_unique<Session>();
  Game& g = s->game;
  ScriptedDice* dice = nullptr;
};

// The running back of slot 1 missed 4 of his team's 16 real games and none of the league's:
// R = 4, L = 0. He carries 100 times a season, so he is no team's only back.
void MakeHurtBack(InjuryFixture& f, int durability) {
  PlayerRecord& back = f.Player(1, 1);
  back.Durability = static_cast<uint8_t>(durability);
  back.OffensePosition = FixedText("RB", 5);
  f.Real(1, 1).Games = 12;
  f.Real(1, 1).RushAttempts = 100;
}

// The draws up to the games out when the back of slot 1 is drawn on a dive.
void DrawTheBack(InjuryFixture& f) {
  f.Roll(9, 10);    // the check happens
  f.Roll(1, 2);     // the offence
  f.Roll(1, 11);    // slot 1
  f.Roll(3, 3);     // not taken straight from the slot
  f.Roll(2, 10);    // the carrier's own chance
  f.Roll(1, 4);     //   and its durability limit
  f.Roll(2, 1000);  // the carrier of durability 5
}

// From the passer rule to the narration of an injury with games out: no passer, the check goes
// on, kind 5 with no override, the ordinary "down" line, no "this looks bad".
void AnnounceGamesOut(InjuryFixture& f) {
  f.Roll(200, 200);  // passer limit
  f.Roll(1, 10);     //   nine times in ten
  f.Roll(3, 3);      // the check goes on
  f.Roll(5, 12);     // kind 5
  f.Roll(2, 10);
  f.Roll(4, 4);
  f.Roll(2, 5);
  f.Roll(9, 10);   // "there's an injury on the field"
  f.Roll(20, 20);  // the list is short
  f.Roll(3, 3);    // not "this looks bad"
}

TEST(CheckInjuriesAndFatigue, AHurtBackMissesTheGamesHeOwes) {
  struct Case {
    const char* name;
    int durability;
    std::vector<std::pair<int32_t, int32_t>> draws;  // the games out and the nine-in-ten rule
    int32_t out;
  };
  const std::vector<Case> cases = {
      {"durability 2 gives the 4 owed", 2, {{1, 4}}, 4},
      {"durability 3 gives the 4 owed", 3, {{1, 3}}, 4},
      {"durability 4, the one time in ten", 4, {{1, 2}, {10, 10}}, 2},
      {"durability 4 raised to the owed plus one", 4, {{1, 2}, {1, 10}, {2, 2}, {1, 2}}, 5},
      {"durability 4 raised to the owed minus one", 4, {{2, 2}, {1, 10}, {1, 2}, {2, 2}}, 3},
  };
  for (const Case& c : cases) {
    InjuryFixture f;
    MakeHurtBack(f, c.durability);
    DrawTheBack(f);
    for (auto [value, n] : c.draws) f.Roll(value, n);
    AnnounceGamesOut(f);
    f.Run();
    EXPECT_EQ(f.g.InjuryGames, c.out) << c.name;
    EXPECT_EQ(f.g.InjurySide, 1) << c.name;
    EXPECT_EQ(f.g.InjuredPlayer, 1) << c.name;
    EXPECT_EQ(f.g.PlayerCursor, 1) << c.name;
    EXPECT_EQ(f.g.TeamSlot, 1) << c.name;
    EXPECT_EQ(f.g.PlayerSidelined, "Y") << c.name;
    EXPECT_EQ(f.g.InjuryOnPlay, "N") << c.name;
    EXPECT_EQ(f.g.ClockStops, "Y") << c.name;
    EXPECT_EQ(f.s->slots.SlotStats[kGameStats][1][1].GameInjury, c.out) << c.name;
    EXPECT_EQ(f.g.GameInjuryList, "Off1(ABC-" + std::to_string(c.out - 1) + ")-" + f.Injury(5)) << c.name;
    EXPECT_EQ(f.s->tallies.InjuryTally, 1);
    EXPECT_EQ(f.s->tallies.InjuryGamesOutTally, c.out);
    EXPECT_EQ(f.s->tallies.GameEndingInjuryTally, 1);
    EXPECT_EQ(f.dice->Remaining(), 0u) << c.name;
  }
}

// The announcement of an injury by its length; a second injury joins the list after a comma.
TEST(CheckInjuriesAndFatigue, InjuryTextsByLength) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> draws;  // games out, nine-in-ten rule
    int32_t out;
    const char* length;
    const char* note;
  };
  const std::vector<Case> cases = {
      {{{1, 2}, {10, 10}}, 2, "Out this game plus 1 game(s)", " out this game plus 1 game(s)-"},
      {{{1, 2}, {1, 10}, {1, 2}, {2, 2}},
       3,
       "Out this game plus 2 game(s)",
       " out this game plus 2 game(s)-"},
  };
  for (const Case& c : cases) {
    InjuryFixture f;
    MakeHurtBack(f, 4);
    f.g.GameInjuryList = "Earlier(XYZ-0)-Ankle";
    DrawTheBack(f);
    for (auto [value, n] : c.draws) f.Roll(value, n);
    AnnounceGamesOut(f);
    f.Run();
    ASSERT_EQ(f.g.InjuryGames, c.out);
    const std::string name = "Off1 (ABC)";
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"", "there's an injury on the field",
                                                   "It's " + name + "-" + f.Injury(5), c.length, ""}));
    EXPECT_EQ(f.g.InjuryNote, name + c.note + f.Injury(5) + ".");
    EXPECT_EQ(f.g.GameInjuryList,
              "Earlier(XYZ-0)-Ankle, Off1(ABC-" + std::to_string(c.out - 1) + ")-" + f.Injury(5));
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// A player who has already missed as many league games as he owes is out only for this game, one
// time in twenty. Five undecided attempts leave the last candidate hurt.
TEST(CheckInjuriesAndFatigue, OneGameOnlyForAPlayerWhoMissedWhatHeOwes) {
  InjuryFixture f;
  MakeHurtBack(f, 4);
  f.s->slots.SlotTeams[1].Won = 9;  // 9 played, 5 of them by him: L = 4 = R
  f.s->slots.SlotTeams[2].Won = 9;  // the same for the defence's safety of slot 11
  f.Real(2, 11).Games = 12;
  DrawTheBack(f);
  f.Roll(2, 5);  // an undecided attempt: L is not below R, no chance of his own
  f.Roll(4, 4);
  f.Roll(2, 10000);
  for (int attempt = 2; attempt <= 5; ++attempt) {
    f.Roll(2, 2);  // the defence's safety of slot 11
    f.Roll(11, 11);
    f.Roll(3, 3);
    f.Roll(2, 5);
    f.Roll(1, 4);
    f.Roll(2, 10000);
  }
  // The last candidate stands: the defence's safety, who owes nothing more.
  f.Roll(1, 3);   // durability 3: 3 + 1 games, cut to the 0 owed
  f.Roll(1, 20);  // L >= R: one game, one time in twenty
  f.Roll(2, 100);
  f.Roll(200, 200);
  f.Roll(1, 10);
  f.Roll(3, 3);  // the check goes on
  f.Roll(5, 12);
  f.Roll(2, 10);
  f.Roll(4, 4);
  f.Roll(2, 5);
  f.Roll(9, 10);
  f.Roll(20, 20);
  f.Roll(3, 3);
  f.Run();
  EXPECT_EQ(f.g.InjurySide, 2);
  EXPECT_EQ(f.g.InjuredPlayer, 11);
  EXPECT_EQ(f.g.InjuryGames, 1);
  EXPECT_EQ(f.Lines()[3], "Out this game.");
  EXPECT_EQ(f.g.InjuryNote, "Def11 (XYZ) out this game-" + f.Injury(5) + ".");
  EXPECT_EQ(f.g.GameInjuryList, "Def11(XYZ-0)-" + f.Injury(5));
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

// Rules that hold for every victim, over many plays with real draws: who is never out for games,
// and who is never hurt at all.
TEST(CheckInjuriesAndFatigue, PlayersWhoAreNeverOutForGames) {
  struct Case {
    const char* name;
    void (*setUp)(InjuryFixture&);
  };
  const std::vector<Case> cases = {
      {"durability 5",
       [](InjuryFixture& f) {
         for (int side = 1; side <= 2; ++side)
           for (int p = 1; p <= 11; ++p) {
             f.Player(side, p).Durability = 5;
             f.Real(side, p).Games = 10;  // R = 6
           }
       }},
      {"no real games missed",
       [](InjuryFixture& f) {
         for (int side = 1; side <= 2; ++side)
           for (int p = 1; p <= 11; ++p) f.Player(side, p).Durability = 1;
       }},
      {"kickers and punters",
       [](InjuryFixture& f) {
         const char* codes[] = {"K", "P", "K-P"};
         for (int side = 1; side <= 2; ++side)
           for (int p = 1; p <= 11; ++p) {
             f.Player(side, p).SpecialPosition = FixedText(codes[p % 3], 5);
             f.Player(side, p).Durability = 1;
             f.Real(side, p).Games = 8;
           }
       }},
      {"a long game injury list",
       [](InjuryFixture& f) {
         f.g.GameInjuryList = std::string(71, 'x');
         for (int side = 1; side <= 2; ++side)
           for (int p = 1; p <= 11; ++p) {
             f.Player(side, p).Durability = 1;
             f.Real(side, p).Games = 8;
           }
       }},
  };
  for (const Case& c : cases) {
    int hurt = 0;
    InjuryFixture f;
    c.setUp(f);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      f.NextPlay(seed);
      f.Run();
      EXPECT_EQ(f.g.InjuryGames, 0) << c.name << " seed " << seed;
      if (f.g.InjuredPlayer != 0) {
        ++hurt;
        EXPECT_EQ(f.g.InjuryOnPlay, "Y") << c.name;
        EXPECT_EQ(f.s->slots.lineups.Sidelined[f.g.InjurySide][f.g.InjuredPlayer], 1) << c.name;
      }
    }
    EXPECT_GT(hurt, 0) << c.name << ": nobody was even shaken up";
  }
}

TEST(CheckInjuriesAndFatigue, TheOnlyAvailableQuarterbackIsNeverHurt) {
  int hurt = 0;
  InjuryFixture f;
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    f.NextPlay(seed);
    f.g.PlayKind = 2;  // passes pick the quarterback often
    f.g.PassResult = "K";
    f.g.PlayCall = "SHORT";
    f.g.BallCarrier = 2;
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 11; ++p) f.Real(side, p).Games = 8;
    f.Player(1, 6).Durability = 1;
    f.Real(1, 6).PassAttempts = 15;
    // The backup is hurt: he does not count.
    f.Player(1, 20).Team = 1;
    f.Player(1, 20).OffensePosition = FixedText("QB", 5);
    f.Player(1, 20).Injury = 3;
    f.Real(1, 20).PassAttempts = 200;
    f.Run();
    EXPECT_FALSE(f.g.InjurySide == 1 && f.g.InjuredPlayer == 6) << "seed " << seed;
    if (f.g.InjuredPlayer != 0) ++hurt;
  }
  EXPECT_GT(hurt, 0);
}

TEST(CheckInjuriesAndFatigue, NothingIsAddedToALongNarration) {
  for (int32_t fatigue : {0, 1}) {
    InjuryFixture f;
    f.g.FatigueCheck = fatigue;
    f.g.PbpLineCount = 16;
    f.g.PbpLines.resize(17, "line");
    f.g.InjuredPlayer = 4;
    f.Roll(10, 10);
    f.Run();
    EXPECT_EQ(f.g.PbpLineCount, 16);
    EXPECT_EQ(f.g.InjuredPlayer, 0);
    EXPECT_EQ(f.g.PlayerSidelined, "N");
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

// Late in the season (side 1 has played 15 of 16) the check happens only on a 9 or 10.
TEST(CheckInjuriesAndFatigue, LateInTheSeasonTheCheckIsRare) {
  InjuryFixture f;
  f.s->slots.GamesPlayed[1] = 15;
  f.g.PbpLineCount = 3;
  f.Roll(8, 10);
  f.Run();
  EXPECT_EQ(f.g.PbpLineCount, 3);
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

// The draws of a fatigue check in the first quarter at the start of a drive up to the ball
// carrier: the check happens, the lineman's and the six defender conditions are all drawn and
// none is met.
void NoTiredLinemanOrDefender(InjuryFixture& f) {
  f.Roll(9, 10);  // the check happens
  f.Roll(1, 2);   // lineman: quarter limit 3, not reached
  f.Roll(2, 20);
  for (auto [value, n] : std::vector<std::pair<int32_t, int32_t>>{{1, 3},
                                                                  {1, 2},
                                                                  {4, 4},
                                                                  {20, 20},
                                                                  {4, 4},
                                                                  {4, 4},
                                                                  {1, 10},
                                                                  {4, 4},
                                                                  {3, 3},
                                                                  {4, 4},
                                                                  {1, 3},
                                                                  {20, 20},
                                                                  {1, 2},
                                                                  {7, 7}}) {
    f.Roll(value, n);
  }
}

// A receiver on a bomb is rested; none of the lineman and defender checks fires in the first
// quarter at the start of a drive.
TEST(CheckInjuriesAndFatigue, ATiredReceiverRestsAFewPlays) {
  InjuryFixture f;
  f.g.FatigueCheck = 1;
  f.g.PlayKind = 2;
  f.g.PlayCall = "BOMB";
  f.g.BallCarrier = 3;
  f.g.PassDepth = 40;
  f.g.YardsGained = 40;
  f.g.HurryUp = "Y";
  f.g.HurryUpLock = "Y";
  f.g.ClockStops = "Y";
  f.Player(1, 3).OffensePosition = FixedText("WR", 5);
  f.s->slots.lineups.PlayAnyway[1][3] = 1;
  NoTiredLinemanOrDefender(f);
  f.Roll(5, 10);  // " looks fatigued"
  f.Roll(2, 10);  // "he'll need to sit awhile"
  f.Run();
  EXPECT_EQ(f.g.InjurySide, 1);
  EXPECT_EQ(f.g.InjuredPlayer, 3);
  EXPECT_EQ(f.g.PlayerCursor, 3);
  EXPECT_EQ(f.g.InjuryGames, 0);
  EXPECT_EQ(f.g.PlayerSidelined, "N");
  EXPECT_EQ(f.g.InjuryOnPlay, "Y");
  EXPECT_EQ(f.g.ClockStops, "N");
  EXPECT_EQ(f.g.HurryUp, "N");
  EXPECT_EQ(f.g.HurryUpLock, "N");
  EXPECT_EQ(f.s->slots.lineups.Sidelined[1][3], 1);
  EXPECT_EQ(f.s->slots.lineups.PlayAnyway[1][3], 0);
  EXPECT_EQ(f.g.SavedOffenseSlot[1][1][3], 3);
  EXPECT_EQ(f.g.SavedDefenseSlot[1][1][3], 3);
  EXPECT_EQ(f.g.InjuryNote, "Off3 (ABC) is resting a few plays.");
  EXPECT_EQ(f.Lines(),
            (std::vector<std::string>{"", "Off3 (ABC) looks fatigued", "he'll need to sit awhile"}));
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

// Nobody tired: the choice is cleared.
TEST(CheckInjuriesAndFatigue, NobodyTiredLeavesNobody) {
  InjuryFixture f;
  f.g.FatigueCheck = 1;
  f.g.InjurySide = 2;
  f.g.InjuredPlayer = 7;
  f.g.InjuryGames = 3;
  NoTiredLinemanOrDefender(f);
  f.Run();
  EXPECT_EQ(f.g.InjurySide, 0);
  EXPECT_EQ(f.g.InjuredPlayer, 0);
  EXPECT_EQ(f.g.InjuryGames, 0);
  EXPECT_EQ(f.g.PlayerCursor, 0);
  EXPECT_EQ(f.dice->Remaining(), 0u);
}

}  // namespace
}  // namespace huddle
