/*
 * Checks the helpers shared by kicking plays: the penalty factor, dropped flags, the draw that may
 * hurt a kicker, his removal from the lineup, and the update a network host sends. The Specialist
 * fixture holds a game in which player 40 can be hurt, and the tests change a few facts before
 * acting. Dice are scripted in the order the code draws them, so a moved or added draw breaks a
 * test. DrawSpecialistInjury leaves its result in Game and the stat lines, where
 * ReplaceInjuredSpecialist finds it.
 */
#include "engine/kick_common.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "common/record_io.h"
#include "engine/recording_hooks.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// Settings outside the table, here 7 and -1, give the neutral 1.0.
TEST(KickPenaltyFactor, FollowsThePenaltySetting) {
  const std::vector<std::pair<int32_t, double>> cases{{0, 1.0}, {1, 0.9}, {2, 0.8}, {3, 0.0}, {4, 1.1},
                                                      {5, 1.2}, {6, 1.3}, {7, 1.0}, {-1, 1.0}};
  for (const auto& [level, factor] : cases) EXPECT_DOUBLE_EQ(KickPenaltyFactor(level), factor) << level;
}

// Two separate conditions drop the flag: a fifth quarter under college rules, or PenaltyAllowed at
// 0. The last check stays in quarter 4, so PenaltyAllowed alone explains the true result.
TEST(KickFlagDropped, WhenTheBallWasLooseOrInCollegeOvertime) {
  Game g;
  RulesRecord rules;
  rules.LeagueKind = "P";
  g.Quarter = 5;
  EXPECT_FALSE(KickFlagDropped(g, rules)) << "a professional overtime keeps its flags";
  rules.LeagueKind = "C";
  EXPECT_TRUE(KickFlagDropped(g, rules));
  g.Quarter = 4;
  EXPECT_FALSE(KickFlagDropped(g, rules));
  g.PenaltyAllowed = 0;
  EXPECT_TRUE(KickFlagDropped(g, rules));
}

class LabelHooks : public test::RecordingHooks {
 public:
  void ExtendInjuryLabel(const std::string& addition) override { label += addition; }
  std::string label;
};

// Side 2 ("BBB", location 20) kicks with player 40 ("Kick"), who missed 4 games of his real
// season and none of the league season: 3 played of 3. Side 1 ("AAA") receives.
struct Specialist {
  Game game;
  TeamSlots slots;
  RulesRecord rules;
  ScriptedDice dice;
  LabelHooks hooks;
  std::vector<int> refilled;
  // The refill puts player 41 into any hole of side 2's first defensive formation.
  LineupRefill refill = [this](int side) {
    // The lambda captures this, so a copied Specialist would still record and refill in the one it
    // was copied from.
    refilled.push_back(side);
    for (auto& player : slots.lineups.DefenseLineup[2][1]) {
      if (player == 0) player = 41;
    }
  };

  static constexpr int kSide = 2;
  static constexpr int kKicker = 40;

  // Arranged as a kickoff, so the kicking side 2 is DefenseSide; a test that needs the punting
  // side on offence has to swap the sides.
  Specialist() {
    rules.InjuriesOn = 1;
    game.GameTeams = {0, 10, 20};
    game.OffenseSide = 1;
    game.DefenseSide = 2;
    game.QuickPlayMode = "Y";
    const char* abbreviations[] = {"", "AAA", "BBB"};
    for (int side = 1; side <= 2; ++side) {
      slots.SlotTeams[side].Abbreviation = abbreviations[side];
      slots.SlotTeams[side].Won = 2;
      slots.SlotTeams[side].Lost = 1;
      slots.RealSeasonGames[side] = 16;
      for (int p = 1; p <= kRosterPlayers; ++p) {
        slots.SlotPlayers[side][p].Team = static_cast<uint8_t>(10 * side);
        slots.SlotLastNames[side][p] = "P" + std::to_string(p);
      }
    }
    PlayerRecord& kicker = slots.SlotPlayers[kSide][kKicker];
    kicker.Durability = 3;
    kicker.SpecialPosition = "K";
    // Padded with blanks on purpose; the messages expected below show the name trimmed.
    slots.SlotLastNames[kSide][kKicker] = "Kick      ";
    slots.SlotStats[kRealStats][kSide][kKicker].Games = 12;
    slots.SlotStats[kSeasonStats][kSide][kKicker].Games = 3;
    slots.lineups.KickoffKicker[kSide] = kKicker;
  }

  // Queues pairs of result and die size in draw order: {50, 100} makes the next roll of a
  // hundred-sided die return 50.
  void Rolls(std::initializer_list<std::pair<int32_t, int32_t>> rolls) {
    for (const auto& [value, n] : rolls) dice.PushRoll(value, n);
  }
  void Roll(int32_t value, int32_t n) { dice.PushRoll(value, n); }
  bool Draw(SpecialistKick kick) {
    return DrawSpecialistInjury(game, slots, rules, dice, kSide, kKicker, kick);
  }
  const StatLine& Line(int set) const { return slots.SlotStats[set][kSide][kKicker]; }
};

// The last roll, 3 of 4, is the length of the injury in games, this one included. The text and the
// list therefore show 3 - 1 = 2 further games, while InjuryGames and the game line hold the full
// 3.
TEST(DrawSpecialistInjury, AKickerWhoMissedGamesOfHisSeasonCanBeHurt) {
  Specialist s;
  s.game.GameInjuryList = "Other(AAA-2)";
  s.Rolls({{1, 20}, {50, 100}, {3, 4}});
  EXPECT_TRUE(s.Draw(SpecialistKick::kKickoff));
  EXPECT_EQ(s.dice.Remaining(), 0u);
  const Game& g = s.game;
  ASSERT_EQ(g.PbpLineCount, 2);
  EXPECT_EQ(g.PbpLines[1], "Kick was injured on the play");
  EXPECT_EQ(g.PbpLines[2], "Out this game plus 2 game(s).");
  EXPECT_EQ(g.InjuryNote, "Kick out this game plus 2 game(s).");
  // A list that already has an entry gets a comma and a blank before the new one; an empty list
  // gets neither.
  EXPECT_EQ(g.GameInjuryList, "Other(AAA-2), Kick(BBB-2)");
  EXPECT_EQ(g.InjuryGames, 3);
  EXPECT_EQ(g.InjurySide, 2);
  EXPECT_EQ(g.InjuredPlayer, Specialist::kKicker);
  EXPECT_EQ(g.PlayerCursor, Specialist::kKicker);
  EXPECT_EQ(g.TeamSlot, 2);
  EXPECT_EQ(g.SpecialTeamsInjury, 1);
  EXPECT_EQ(s.slots.GamesPlayed[2], 3);
  EXPECT_EQ(s.Line(kGameStats).GameInjury, 3);
  EXPECT_EQ(s.Line(kSeasonStats).GameInjury, 0) << "the kickoff leaves the season mark to the replacement";
}

TEST(DrawSpecialistInjury, OneGameIsOutThisGame) {
  Specialist s;
  s.slots.SlotPlayers[2][Specialist::kKicker].Durability = 5;  // only the rare draw hurts him
  s.Rolls({{1, 20}, {1, 100}, {1, 4}});
  EXPECT_TRUE(s.Draw(SpecialistKick::kKickoff));
  EXPECT_EQ(s.game.PbpLines[2], "Out this game.");
  EXPECT_EQ(s.game.InjuryNote, "Kick out this game.");
  EXPECT_EQ(s.game.GameInjuryList, "Kick(BBB-0)");
  EXPECT_EQ(s.Line(kGameStats).GameInjury, 1);
}

TEST(DrawSpecialistInjury, NeverWhenThePlayOrTheGameRulesItOut) {
  struct Case {
    const char* name;
    void (*arrange)(Specialist&);
    // A draw of 1 hurts even a kicker with Durability 5, so a refusal despite it comes from the
    // arranged fact and not from luck.
    int freak = 1;  // RollDice(100)
  };
  const Case cases[] = {
      {"no missed real games",
       [](Specialist& s) { s.slots.SlotStats[kRealStats][2][Specialist::kKicker].Games = 16; }},
      {"as many league games missed as real ones",
       [](Specialist& s) {
         // With 6 won and 1 lost there are 7 league games and he played none: 7 missed against 4
         // in the real season.
         s.slots.SlotStats[kSeasonStats][2][Specialist::kKicker].Games = 0;
         s.slots.SlotTeams[2].Won = 6;
       },
       50},
      {"injuries off", [](Specialist& s) { s.rules.InjuriesOn = 0; }},
      {"fumble", [](Specialist& s) { s.game.FumbleOutcome = "O"; }},
      {"safety", [](Specialist& s) { s.game.Safety = "Y"; }},
      {"touchdown", [](Specialist& s) { s.game.Touchdown = "Y"; }},
      {"flag", [](Specialist& s) { s.game.PenaltyOnPlay = "Y"; }},
      {"network host", [](Specialist& s) { s.game.NetHost = "Y"; }},
      {"network client", [](Specialist& s) { s.game.NetClient = "Y"; }},
      {"another kicker out",
       [](Specialist& s) {
         // An injured teammate whose combined code includes kicking is enough to spare this
         // kicker.
         s.slots.SlotPlayers[2][41].SpecialPosition = "K-P";
         s.slots.SlotPlayers[2][41].Injury = 2;
       }},
  };
  for (const Case& c : cases) {
    Specialist s;
    c.arrange(s);
    // No four-sided roll is queued, since the length is drawn only once the kicker is known to be
    // hurt.
    s.Rolls({{1, 20}, {c.freak, 100}});
    EXPECT_FALSE(s.Draw(SpecialistKick::kKickoff)) << c.name;
    EXPECT_EQ(s.dice.Remaining(), 0u) << c.name << ": both draws are made";
    // A refusal must leave these fields untouched: a stray PlayerCursor could make the later
    // replacement step act on a healthy player.
    EXPECT_EQ(s.game.PbpLineCount, 0) << c.name;
    EXPECT_EQ(s.game.PlayerCursor, 0) << c.name;
    EXPECT_EQ(s.game.SpecialTeamsInjury, 0) << c.name;
    EXPECT_EQ(s.game.GameInjuryList, "") << c.name;
  }
}

// Both passes put an injured player 41 on side 2 who must not spare the kicker: a punter does not
// count on a kickoff, and a kicker counts only if his Team matches.
TEST(DrawSpecialistInjury, AKickerOfAnotherTeamOrAnotherKindDoesNotBlock) {
  for (const char* code : {"P", "K"}) {
    Specialist s;
    PlayerRecord& other = s.slots.SlotPlayers[2][41];
    other.SpecialPosition = code;
    other.Injury = 2;
    if (std::string(code) == "K") other.Team = 30;  // a kicker of another team
    s.Rolls({{1, 20}, {50, 100}, {1, 4}});
    EXPECT_TRUE(s.Draw(SpecialistKick::kKickoff)) << code;
  }
}

// A punt adds two draws. The punter is spared with 2 or 3 of 3, then 1 of 2, against a receiving
// side with at most 3 games. The last three rows each break one of these conditions, and he is
// hurt.
TEST(DrawSpecialistInjury, APunterFacingAnEarlySeasonSideIsSparedHalfTheTime) {
  struct Case {
    int early;        // RollDice(3)
    int spared;       // RollDice(2)
    int receiverWon;  // the receiving side's games (DefenseSide on a punt)
    bool hurt;
  };
  const Case cases[] = {{3, 1, 2, false}, {2, 1, 2, false}, {3, 1, 3, false},
                        {1, 1, 2, true},  {3, 2, 2, true},  {3, 1, 4, true}};
  for (const Case& c : cases) {
    Specialist s;
    s.game.OffenseSide = 2;  // the punting side
    s.game.DefenseSide = 1;
    s.slots.SlotTeams[1].Won = c.receiverWon;
    s.slots.SlotTeams[1].Lost = 0;
    s.Rolls({{1, 20}, {50, 100}, {c.early, 3}, {c.spared, 2}});
    if (c.hurt) s.Roll(1, 4);
    EXPECT_EQ(s.Draw(SpecialistKick::kPunt), c.hurt) << c.early << c.spared << c.receiverWon;
    EXPECT_EQ(s.dice.Remaining(), 0u);
    if (c.hurt) {
      EXPECT_EQ(s.game.GameInjuryList, "Kick(BBB-0)");
      EXPECT_EQ(s.Line(kGameStats).GameInjury, 1);
      // The season line holds the games after this one: 1 - 1 = 0 here, and 4 - 1 = 3 in the next
      // test.
      EXPECT_EQ(s.Line(kSeasonStats).GameInjury, 0);
    }
  }
}

TEST(DrawSpecialistInjury, APunterSetsTheSeasonMarkAndIsBlockedByAnotherPunter) {
  Specialist s;
  s.Rolls({{1, 20}, {50, 100}, {1, 3}, {2, 2}, {4, 4}});
  EXPECT_TRUE(s.Draw(SpecialistKick::kPunt));
  EXPECT_EQ(s.Line(kGameStats).GameInjury, 4);
  EXPECT_EQ(s.Line(kSeasonStats).GameInjury, 3);

  // The blocker must match the kind of kick: an injured P stops the punt, though he was ignored on
  // the kickoff above. Even a 1 of 100 does not get past him.
  Specialist blocked;
  blocked.slots.SlotPlayers[2][41].SpecialPosition = "P";
  blocked.slots.SlotPlayers[2][41].Injury = 1;
  blocked.Rolls({{1, 20}, {1, 100}, {1, 3}, {2, 2}});
  EXPECT_FALSE(blocked.Draw(SpecialistKick::kPunt));
}

// A field goal uses up the same four draws as a punt and then ends without an injury, so no length
// is drawn.
TEST(DrawSpecialistInjury, APlaceKickerDrawsButIsNeverHurt) {
  Specialist s;
  s.Rolls({{1, 20}, {1, 100}, {1, 3}, {2, 2}});
  EXPECT_FALSE(s.Draw(SpecialistKick::kFieldGoal));
  EXPECT_EQ(s.dice.Remaining(), 0u);
  EXPECT_EQ(s.game.PbpLineCount, 0);
}

TEST(ReplaceInjuredSpecialist, TakesTheHurtKickerOffWithoutNamingHisReplacement) {
  Specialist s;
  s.game.QuickPlayMode = "N";
  // He also holds a defensive slot, which has to be cleared to 0 before the refill runs, or 41
  // would find no hole.
  s.slots.lineups.DefenseLineup[2][1][11] = Specialist::kKicker;  // he covers kicks too
  s.Rolls({{1, 20}, {50, 100}, {2, 4}});
  ASSERT_TRUE(s.Draw(SpecialistKick::kKickoff));
  // With TeamSlot pointing at the wrong side, the refill of side 2 proves that the side is taken
  // from elsewhere.
  s.game.TeamSlot = 1;  // whatever a later step left there
  ReplaceInjuredSpecialist(s.game, s.slots, s.hooks, s.refill, SpecialistKick::kKickoff);
  EXPECT_EQ(s.refilled, std::vector<int>{2});
  EXPECT_EQ(s.slots.lineups.KickoffKicker[2], 0);
  EXPECT_EQ(s.slots.SlotPlayers[2][Specialist::kKicker].Injury, 2);
  EXPECT_EQ(s.Line(kSeasonStats).GameInjury, 1);
  EXPECT_EQ(s.slots.lineups.DefenseLineup[2][1][11], 41);
  EXPECT_EQ(s.hooks.label, "") << "no Replaced by note";
  EXPECT_TRUE(s.hooks.sent.empty());
}

// The fields are set by hand and PlayerCursor stays 0, to show that a punt finds its man through
// InjurySide and InjuredPlayer.
TEST(ReplaceInjuredSpecialist, APuntReadsTheInjuredPlayer) {
  Specialist s;
  s.game.InjurySide = 2;
  s.game.InjuredPlayer = Specialist::kKicker;
  s.game.InjuryGames = 1;
  s.game.QuickPlayMode = "N";
  s.slots.lineups.Punter[2] = Specialist::kKicker;
  s.slots.lineups.DefenseLineup[2][1][11] = Specialist::kKicker;
  ReplaceInjuredSpecialist(s.game, s.slots, s.hooks, s.refill, SpecialistKick::kPunt);
  EXPECT_EQ(s.refilled, std::vector<int>{2});
  EXPECT_EQ(s.slots.lineups.Punter[2], 0);
  EXPECT_EQ(s.hooks.label, "") << "no Replaced by note";
  EXPECT_EQ(s.game.SpecialTeamsInjury, 0) << "the next play names its replacements again";
  EXPECT_EQ(s.game.PlayerCursor, 0);

  Specialist kickoff;  // the same left-overs after a kickoff: PlayerCursor 0, nothing pending
  kickoff.game.InjurySide = 2;
  kickoff.game.InjuredPlayer = Specialist::kKicker;
  ReplaceInjuredSpecialist(kickoff.game, kickoff.slots, kickoff.hooks, kickoff.refill,
                           SpecialistKick::kKickoff);
  // InjurySide and InjuredPlayer can be left over from an earlier injury, so on a kickoff they
  // must not be enough to remove a player.
  EXPECT_TRUE(kickoff.refilled.empty());
  EXPECT_EQ(kickoff.slots.lineups.KickoffKicker[2], Specialist::kKicker);
}

// The layout is a 20-byte blank-padded tag, five pairs of player and side, five stat lines of 100
// bytes, 255 zeros and 40 letters A: 20 + 10 + 500 + 255 + 40 = 825.
TEST(SpecialUpdateMessage, CarriesFivePlayersGameLines) {
  Specialist s;
  StatLine& defender = s.slots.SlotStats[kGameStats][2][25];
  defender.Tackles = 3;
  defender.Games = 1;
  s.slots.SlotStats[kGameStats][2][Specialist::kKicker].Games = 1;
  StatLine& returner = s.slots.SlotStats[kGameStats][1][7];
  returner.KickReturns = 2;
  returner.KickReturnYards = 310;                   // two bytes, one above 255
  s.slots.SlotStats[kGameStats][0][0].Tackles = 9;  // entry 0 is carried as it stands
  const SpecialUpdatePlayers players{{{25, 2}, {Specialist::kKicker, 2}, {0, 0}, {7, 1}, {0, 0}}};
  const std::string m = SpecialUpdateMessage(s.slots, players);

  ASSERT_EQ(m.size(), 825u);
  EXPECT_EQ(m.substr(0, 20), "UPDATESPECIAL       ");
  const std::string pairs{25, 2, Specialist::kKicker, 2, 0, 0, 7, 1, 0, 0};
  EXPECT_EQ(m.substr(20, 10), pairs);
  // A {0, 0} pair still takes up a full image, read from entry 0 of side 0, which is why that
  // entry appears twice here.
  const StatLine* lines[] = {&defender, &s.slots.SlotStats[kGameStats][2][Specialist::kKicker],
                             &s.slots.SlotStats[kGameStats][0][0], &returner,
                             &s.slots.SlotStats[kGameStats][0][0]};
  for (size_t i = 0; i < 5; ++i) {
    const std::vector<uint8_t> image = PackRecord(*lines[i]);
    ASSERT_EQ(image.size(), 100u);
    EXPECT_EQ(m.substr(30 + 100 * i, 100), std::string(image.begin(), image.end())) << "image " << i;
  }
  EXPECT_EQ(m.substr(530, 255), std::string(255, '\0'));
  EXPECT_EQ(m.substr(785), std::string(40, 'A'));
}

// The empty player list holds five {0, 0} pairs, which is still enough for a full-length message.
TEST(SendSpecialUpdate, OnlyAHostSends) {
  Specialist s;
  const SpecialUpdatePlayers players{};
  SendSpecialUpdate(s.game, s.slots, s.hooks, players);
  EXPECT_TRUE(s.hooks.sent.empty());
  s.game.NetHost = "Y";
  SendSpecialUpdate(s.game, s.slots, s.hooks, players);
  ASSERT_EQ(s.hooks.sent.size(), 1u);
  EXPECT_EQ(s.hooks.sent[0], SpecialUpdateMessage(s.slots, players));
  EXPECT_EQ(s.hooks.sent[0].size(), 825u) << "zero bytes travel with the message";
}

}  // namespace
}  // namespace huddle
