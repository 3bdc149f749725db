/*
 * Checks the injury steps of a game: taking a hurt man off, fights and ejections, shaken players
 * coming back, the kind of an injury and the draw made after the game. A test sets up a small
 * two-team game, scripts its dice rolls in the order the engine will ask for them, calls one
 * engine function and compares lineups, stats, narration and hook calls. Lineup holes go through a
 * refill callback that the fixture supplies, so a test can leave them open or have a substitute
 * put in. The scripts depend on order: one draw more, fewer or earlier in the engine shifts the
 * values behind it, which the check for leftover draws helps to catch.
 */
#include "engine/injuries.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/dice.h"
#include "league/rules_record.h"
#include "league/vocabulary.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// Records the calls that the tests assert on. Label additions are joined into one string, so a
// second addition in the same call would show up as longer text.
class InjuryHooks : public QuietHooks {
 public:
  void HideInjuryPicture() override { ++pictureHidden; }
  void ExtendInjuryLabel(const std::string& addition) override { label += addition; }
  void SendLineup(int side) override { lineupsSent.push_back(side); }
  int pictureHidden = 0;
  std::string label;
  std::vector<int> lineupsSent;
};

// Chicago (location 10, slot 1) has the ball against New York (location 20, slot 2), both in
// their first formations. The refill records the sides it was asked for and, when told to, puts
// a substitute into the hole.
struct Sideline {
  TeamSlots slots;
  Game game;
  Tables tables;
  ScriptedDice dice;
  InjuryHooks hooks;
  std::vector<int> refilled;
  // At 0 the refill just notes the side and leaves the holes, so a test can see which slots were
  // emptied. A nonzero player goes into each hole of formation 1.
  int substitute = 0;  // put into every empty slot of the side's first offensive formation
  // The lambda holds this fixture's address, so a Sideline must stay where it was built: the
  // refill of a copy would still write to the original's lineups.
  LineupRefill refill = [this](int side) {
    refilled.push_back(side);
    if (substitute == 0) return;
    for (int s = 1; s <= kFormationSlots; ++s) {
      auto& f = slots.lineups.OffenseLineup[side][1];
      if (f[s] == 0) {
        f[s] = static_cast<uint8_t>(substitute);
        // With several holes the same man fills them all, and his platoon entry ends at the last
        // one, slot 11 when that was empty.
        slots.lineups.OffensePlatoonSlot[side][1][substitute] = static_cast<uint8_t>(s);
      }
    }
  };

  Sideline() {
    // Indexed by side, with entry 0 unused. Player() copies these locations into the records, so
    // they have to be set before a test adds anyone.
    game.GameTeams = {0, 10, 20};
    game.OffenseSide = 1;
    game.DefenseSide = 2;
    game.QuickPlayMode = "N";
    slots.SlotTeams[1].Abbreviation = "CHI";
    // The blank pads the abbreviation to three characters. The narration is expected to show (NY),
    // so the padding must be trimmed there.
    slots.SlotTeams[2].Abbreviation = "NY ";
    BuildVocabulary(tables);
  }
  // Adds a man to a side's roster and returns his record, so that a test can set further fields on
  // it. The two blanks after the last name make every expected text also a check that names are
  // trimmed.
  PlayerRecord& Player(int side, int p, const std::string& last, int durability = 3) {
    PlayerRecord& r = slots.SlotPlayers[side][p];
    r.Team = static_cast<uint8_t>(game.GameTeams[side]);
    r.Durability = static_cast<uint8_t>(durability);
    slots.SlotLastNames[side][p] = last + "  ";
    return r;
  }
  // A lineup is kept in two directions, slot to player and player to slot. Both are written
  // together here, because the engine is expected to clear both when a man leaves.
  void Offense(int side, int f, int s, int p) {
    slots.lineups.OffenseLineup[side][f][s] = static_cast<uint8_t>(p);
    slots.lineups.OffensePlatoonSlot[side][f][p] = static_cast<uint8_t>(s);
  }
  void Defense(int side, int f, int s, int p) {
    slots.lineups.DefenseLineup[side][f][s] = static_cast<uint8_t>(p);
    slots.lineups.DefensePlatoonSlot[side][f][p] = static_cast<uint8_t>(s);
  }
  // Queues one die: the value it gives, then the number of sides the engine should ask for.
  // Roll(71, 100) is a 71 on a hundred-sided die.
  void Roll(int value, int n) { dice.PushRoll(value, n); }
  // Narration lines count from 1, so entry 0 is skipped. PbpLines must hold at least PbpLineCount
  // + 1 entries for the range to be valid.
  std::vector<std::string> Lines() const {
    return {game.PbpLines.begin() + 1, game.PbpLines.begin() + 1 + game.PbpLineCount};
  }
  void ExpectAllDrawsUsed() { EXPECT_EQ(dice.Remaining(), 0u) << "scripted draws left over"; }
};

// ---- Taking a player off ----------------------------------------------------------------

TEST(ReplaceInjuredPlayer, TakesAHurtPlayerOutOfEveryFormationAndRole) {
  // The hurt man stands in two offensive formations and one defensive one and holds two return
  // roles. The punter is somebody else, player 12, and must keep his job.
  Sideline t;
  t.Player(1, 4, "Payton");
  t.Player(1, 9, "Suhey");
  t.Offense(1, 1, 7, 4);
  t.Offense(1, 5, 2, 4);
  t.Defense(1, 3, 10, 4);
  t.slots.lineups.KickReturners[1][2] = 4;
  t.slots.lineups.PuntReturner[1] = 4;
  t.slots.lineups.Punter[1] = 12;
  t.game.TeamSlot = 1;
  t.game.PlayerCursor = 4;
  t.game.InjurySide = 1;
  t.game.InjuryGames = 3;
  // The network host sends the changed lineup of the side. The variants below leave this unset and
  // expect nothing to be sent.
  t.game.NetHost = "Y";
  t.substitute = 9;
  // Formation 1 held him in slot 7 and nothing else, so all its slots are empty once he is out.
  // The reported hole is therefore 11 and not his own slot 7.
  ReplaceInjuredPlayer(t.game, t.slots, t.hooks, t.refill);

  EXPECT_EQ(t.slots.SlotPlayers[1][4].Injury, 3);
  EXPECT_EQ(t.slots.SlotStats[kGameStats][1][4].GameInjury, 3);
  // The season line gets one game less than the game line: 3 games are drawn, 3 go into the game
  // stats and 2 into the season stats.
  EXPECT_EQ(t.slots.SlotStats[kSeasonStats][1][4].GameInjury, 2);
  EXPECT_EQ(t.slots.lineups.OffenseLineup[1][5][2], 0);
  EXPECT_EQ(t.slots.lineups.OffensePlatoonSlot[1][5][4], 0);
  EXPECT_EQ(t.slots.lineups.DefenseLineup[1][3][10], 0);
  EXPECT_EQ(t.slots.lineups.DefensePlatoonSlot[1][3][4], 0);
  EXPECT_EQ(t.slots.lineups.KickReturners[1][2], 0);
  EXPECT_EQ(t.slots.lineups.PuntReturner[1], 0);
  EXPECT_EQ(t.slots.lineups.Punter[1], 12);
  EXPECT_EQ(t.game.ReplacedSlot, 11) << "the highest empty slot of the formation on the field";
  EXPECT_EQ(t.refilled, std::vector<int>{1});
  EXPECT_EQ(t.hooks.label, " Replaced by Suhey.");
  EXPECT_EQ(t.hooks.lineupsSent, std::vector<int>{1});
}

// Each row changes one condition of the same replacement. ReplacedSlot starts at 5, a slot that is
// filled, so a 5 afterwards means that the call did not set it. A man rested for fatigue keeps his
// kicking role, while a hurt one loses it.
TEST(ReplaceInjuredPlayer, Variants) {
  struct Case {
    const char* what;
    int teamSlot, cursor, fatigue, specialTeams;
    const char* quickPlay;
    int injurySide;
    bool inCurrentFormation;
    bool refilled, keepsRole;
    const char* label;
    int replacedSlot;
  } cases[] = {
      {"nobody to replace", 1, 0, 0, 0, "N", 1, true, false, true, "", 5},
      {"no side", 0, 4, 0, 0, "N", 1, true, false, true, "", 5},
      {"rested for fatigue", 1, 4, 1, 0, "N", 1, true, true, true, " Replaced by Suhey.", 11},
      {"hurt on a kick", 1, 4, 0, 1, "N", 1, true, true, false, "", 11},
      {"in quick play", 1, 4, 0, 0, "Y", 1, true, true, false, "", 11},
      {"not in the formation on the field", 1, 4, 0, 0, "N", 1, false, true, false, "", 5},
      {"side neither offence nor defence", 1, 4, 0, 0, "N", 0, true, true, false, "", 5},
  };
  for (const Case& c : cases) {
    Sideline t;
    t.Player(1, 4, "Payton");
    t.Player(1, 9, "Suhey");
    // Slots 1 to 10 are filled by others, which leaves slot 11 as the one possible hole of
    // formation 1.
    for (int s = 1; s <= 10; ++s) t.Offense(1, 1, s, 20 + s);
    t.Offense(1, 2, 11, 4);
    // In the row where he is not on the field, player 31 holds slot 11. Formation 1 then has no
    // hole, so no slot is reported and no substitute is named, though the refill still runs for
    // his place in formation 2.
    t.Offense(1, 1, 11, c.inCurrentFormation ? 4 : 31);
    t.slots.lineups.FieldGoalKicker[1] = 4;
    t.game.ReplacedSlot = 5;
    t.game.TeamSlot = c.teamSlot;
    t.game.PlayerCursor = c.cursor;
    t.game.FatigueCheck = c.fatigue;
    t.game.SpecialTeamsInjury = c.specialTeams;
    t.game.QuickPlayMode = c.quickPlay;
    t.game.InjurySide = c.injurySide;
    t.substitute = 9;
    ReplaceInjuredPlayer(t.game, t.slots, t.hooks, t.refill);
    EXPECT_EQ(!t.refilled.empty(), c.refilled) << c.what;
    EXPECT_EQ(t.slots.lineups.FieldGoalKicker[1] == 4, c.keepsRole) << c.what;
    EXPECT_EQ(t.hooks.label, c.label) << c.what;
    EXPECT_EQ(t.game.ReplacedSlot, c.replacedSlot) << c.what;
    EXPECT_TRUE(t.hooks.lineupsSent.empty()) << c.what;
  }
}

// ---- Fights -------------------------------------------------------------------------------

TEST(CheckFight, NothingAfterALongNarration) {
  Sideline t;
  // Sixteen lines are already too many, while fifteen in the next test still allow a fight. No
  // dice are scripted, so the call has to return before its first draw.
  t.game.PbpLineCount = 16;
  CheckFight(t.game, t.slots, t.dice, t.hooks, t.refill);
  EXPECT_EQ(t.game.PbpLineCount, 16);
}

TEST(CheckFight, OpeningLinesAndNoEjections) {
  struct Case {
    int opening;
    const char* line;
  } cases[] = {{1, "fists are flying"},
               {2, "some pushing and shoving"},
               {3, "there is a fight on the field"},
               {10, "there is a fight on the field"}};
  for (const Case& c : cases) {
    Sideline t;
    t.game.PbpLineCount = 15;
    t.game.PbpLines.resize(16);
    t.Roll(c.opening, 10);
    // 71 of 100 is the first value with no ejection: the other tests get one man from 50 and two
    // from 51 and from 70.
    t.Roll(71, 100);
    CheckFight(t.game, t.slots, t.dice, t.hooks, t.refill);
    t.ExpectAllDrawsUsed();
    ASSERT_EQ(t.game.PbpLineCount, 18);
    EXPECT_EQ(t.game.PbpLines[16], "");
    EXPECT_EQ(t.game.PbpLines[17], c.line);
    EXPECT_EQ(t.game.PbpLines[18], "no ejections");
    EXPECT_EQ(t.game.InjuryGames, 1);
  }
}

TEST(CheckFight, EjectedLinemanAndKicker) {
  Sideline t;
  t.Player(1, 63, "Hilgenberg");
  t.Player(2, 7, "Allegre");
  t.Offense(1, 1, 9, 63);
  t.Defense(2, 1, 5, 7);
  t.slots.lineups.FieldGoalKicker[2] = 7;
  t.Roll(4, 10);    // opening line
  t.Roll(51, 100);  // two ejections
  t.Roll(1, 2);     // the offence
  // This draw names slot 4, but the 9 of 10 sends the ejection to the line instead, where the next
  // draw gives the slot: 6 + 3 = 9, which is Hilgenberg's.
  t.Roll(4, 11);
  t.Roll(9, 10);  // a lineman: slot 6 + 3
  t.Roll(3, 5);
  t.Roll(1, 10);  // "is being tossed!"
  t.Roll(2, 2);   // the defence
  t.Roll(5, 11);  // slot 5 stands
  // The five-sided die is rolled here too, although slot 5 stands and its value goes unused.
  // Dropping it from the script would shift the draws after it.
  t.Roll(5, 5);
  t.Roll(4, 10);  // "they're ejecting"
  CheckFight(t.game, t.slots, t.dice, t.hooks, t.refill);
  t.ExpectAllDrawsUsed();
  EXPECT_EQ(t.Lines(), (std::vector<std::string>{"", "there is a fight on the field",
                                                 "Hilgenberg is being tossed!", "they're ejecting Allegre"}));
  EXPECT_EQ(t.slots.SlotPlayers[1][63].Injury, 1);
  EXPECT_EQ(t.slots.SlotPlayers[2][7].Injury, 1);
  EXPECT_EQ(t.slots.lineups.OffenseLineup[1][1][9], 0);
  EXPECT_EQ(t.slots.lineups.DefenseLineup[2][1][5], 0);
  EXPECT_EQ(t.slots.lineups.FieldGoalKicker[2], 0) << "an ejected kicker loses his kicking role";
  EXPECT_EQ(t.refilled, (std::vector<int>{1, 2}));
  // The side fields are left at the last man ejected, here the defender of side 2.
  EXPECT_EQ(t.game.InjurySide, 2);
  EXPECT_EQ(t.game.TeamSlot, 2);
}

// The percentage draw sets the number of ejections: 50 gives one and 70 gives two. A 1 leads to
// further draws, which end either in three ejections with the extra line "nasty one!" or in a
// single one without it.
TEST(CheckFight, NumberOfEjectionsAndEjectionLines) {
  struct Case {
    std::vector<std::pair<int, int>> countDraws;
    int ejections;
    bool nasty;
  } cases[] = {
      {{{50, 100}}, 1, false},
      {{{70, 100}}, 2, false},
      {{{1, 100}, {3, 5}, {2, 100}}, 3, true},
      {{{1, 100}, {3, 5}, {1, 100}, {1, 10}}, 1, false},
  };
  // Indexed by the ten-sided draw. Entry 4 is blank because that draw puts its words before the
  // name, as in "they're ejecting Allegre".
  const char* endings[] = {"", " is being tossed!", " is being asked to leave!", " is done for the day!",
                           "", " is being ejected!"};
  for (const Case& c : cases) {
    Sideline t;
    // All eleven defenders share one last name, so the expected text does not depend on which slot
    // the draws lead to.
    for (int s = 1; s <= 11; ++s) {
      t.Player(2, 40 + s, "Allegre");
      t.Defense(2, 1, s, 40 + s);
    }
    t.Roll(2, 10);
    for (auto [value, n] : c.countDraws) t.Roll(value, n);
    for (int e = 1; e <= c.ejections; ++e) {
      t.Roll(2, 2);
      t.Roll(1, 11);
      t.Roll(1, 5);
      t.Roll(e, 7);
      // The third ejection rolls a 5 instead of a 3, which picks " is being ejected!". The same
      // mapping is used again when the expected lines are built.
      t.Roll(e == 3 ? 5 : e, 10);
    }
    CheckFight(t.game, t.slots, t.dice, t.hooks, t.refill);
    t.ExpectAllDrawsUsed();
    std::vector<std::string> expected{"", "some pushing and shoving"};
    if (c.nasty) expected.push_back("nasty one!");
    for (int e = 1; e <= c.ejections; ++e)
      expected.push_back(std::string("Allegre") + endings[e == 3 ? 5 : e]);
    EXPECT_EQ(t.Lines(), expected);
  }
}

// ---- Coming back -------------------------------------------------------------------------------

TEST(ReturnShakenPlayers, NothingWhileAPlayerWasJustTakenOffOrTheNarrationIsLong) {
  // The plus sign turns each lambda into a plain function pointer. Without it the two would have
  // different types and could not stand in one list.
  for (auto set : {+[](Game& g) { g.PlayerSidelined = "Y"; }, +[](Game& g) { g.PbpLineCount = 13; }}) {
    Sideline t;
    t.Player(1, 4, "Payton");
    t.slots.lineups.Sidelined[1][4] = 1;
    set(t.game);
    ReturnShakenPlayers(t.game, t.slots, t.dice, t.hooks, t.refill);
    // The return comes before the picture is hidden. In the hurry-up test below the picture is
    // hidden first and the players are skipped after that.
    EXPECT_EQ(t.hooks.pictureHidden, 0);
    EXPECT_EQ(t.slots.lineups.Sidelined[1][4], 1);
  }
}

TEST(ReturnShakenPlayers, HurryUpOnlyHidesThePicture) {
  Sideline t;
  t.Player(1, 4, "Payton");
  t.slots.lineups.Sidelined[1][4] = 1;
  t.game.HurryUp = "Y";
  t.game.PlayerReturned = 1;
  ReturnShakenPlayers(t.game, t.slots, t.dice, t.hooks, t.refill);
  EXPECT_EQ(t.hooks.pictureHidden, 1);
  EXPECT_EQ(t.slots.lineups.Sidelined[1][4], 1);
  EXPECT_EQ(t.game.PbpLineCount, 0);
  // The flag keeps the 1 it was given, so a hurry-up leaves before the flag is reset as well.
  EXPECT_EQ(t.game.PlayerReturned, 1);
}

// Pairs of rows sit on both sides of a limit: durability 5 comes back on 30 but not on 31, 4 on
// 20, 3 on 12 and 2 on 8. A man without real-life work must also win a two-sided draw, where 2
// lets him return and 1 does not.
TEST(ReturnShakenPlayers, ChanceOfComingBackByDurability) {
  struct Case {
    int durability, roll;
    bool busy, halfChance;
    bool returns;
  } cases[] = {
      {5, 30, true, true, true},   {5, 31, true, false, false}, {4, 20, true, false, true},
      {4, 21, true, false, false}, {3, 12, true, false, true},  {3, 13, true, false, false},
      {2, 8, true, false, true},   {2, 9, true, false, false},  {1, 3, true, false, true},
      {0, 4, true, false, false},  {5, 1, false, true, false},  {5, 1, false, false, true},
  };
  for (const Case& c : cases) {
    Sideline t;
    t.Player(2, 30, "Banks", c.durability);
    // Five real-life receptions are enough to count as busy. For such a man the second die is
    // still rolled but does not matter, as the first row shows with a 1.
    if (c.busy) t.slots.SlotStats[kRealStats][2][30].Receptions = 5;
    t.slots.lineups.Sidelined[2][30] = 1;
    t.Roll(c.roll, 100);
    t.Roll(c.halfChance ? 1 : 2, 2);
    ReturnShakenPlayers(t.game, t.slots, t.dice, t.hooks, t.refill);
    t.ExpectAllDrawsUsed();
    EXPECT_EQ(t.slots.lineups.Sidelined[2][30], c.returns ? 0 : 1) << c.durability << " " << c.roll;
    EXPECT_EQ(t.game.PlayerReturned, c.returns ? 1 : 0);
    const std::vector<std::string> lines =
        c.returns ? std::vector<std::string>{"", "Banks(NY) may return"} : std::vector<std::string>{""};
    EXPECT_EQ(t.Lines(), lines);
    EXPECT_EQ(t.refilled, c.returns ? std::vector<int>{2} : std::vector<int>{});
  }
}

// Every sidelined player of both sides is asked, in roster order, with his two draws: the first
// and the last of the roster too. The entries outside the roster (0 and the one past the last) and
// marks other than 1 are nobody sidelined.
TEST(ReturnShakenPlayers, AsksEverySidelinedPlayerInRosterOrder) {
  Sideline t;
  const std::vector<std::pair<int, int>> asked{{1, 1}, {1, 40}, {1, 41}, {1, kRosterPlayers},
                                               {2, 1}, {2, 60}};
  std::vector<std::string> lines{""};
  std::vector<int> refilled;
  for (const auto& [side, p] : asked) {
    // The name carries side and roster number, so the order of the narration lines shows the order
    // in which the men were asked.
    const std::string name = "P" + std::to_string(side) + "x" + std::to_string(p);
    t.Player(side, p, name, 5);
    t.slots.lineups.Sidelined[side][p] = 1;
    t.Roll(1, 100);
    // These men have no real-life stats, so the second draw must be a 2 for them to return.
    t.Roll(2, 2);
    lines.push_back(name + (side == 1 ? "(CHI)" : "(NY)") + " may return");
    refilled.push_back(side);
  }
  Lineups& l = t.slots.lineups;
  l.Sidelined[1][0] = 1;
  l.Sidelined[2][kRosterPlayers + 1] = 1;
  l.Sidelined[2][30] = 2;
  ReturnShakenPlayers(t.game, t.slots, t.dice, t.hooks, t.refill);
  t.ExpectAllDrawsUsed();
  EXPECT_EQ(t.Lines(), lines);
  EXPECT_EQ(t.refilled, refilled);
  for (const auto& [side, p] : asked) EXPECT_EQ(l.Sidelined[side][p], 0) << side << " " << p;
  EXPECT_EQ(l.Sidelined[1][0], 1);
  EXPECT_EQ(l.Sidelined[2][kRosterPlayers + 1], 1);
  EXPECT_EQ(l.Sidelined[2][30], 2);
}

TEST(ReturnShakenPlayers, TakesBackHisSlots) {
  Sideline t;
  t.Player(1, 4, "Payton", 5);
  t.Player(1, 9, "Suhey");
  t.Offense(1, 1, 3, 9);
  t.Defense(1, 2, 7, 9);
  // Saved slots are indexed by side, formation and player. Returning puts him back in slot 3,
  // clears Suhey's platoon entry and zeroes the saved slot, so that it cannot be applied a second
  // time.
  t.game.SavedOffenseSlot[1][1][4] = 3;
  t.game.SavedDefenseSlot[1][2][4] = 7;
  t.slots.lineups.Sidelined[1][4] = 1;
  t.Roll(1, 100);
  t.Roll(2, 2);
  ReturnShakenPlayers(t.game, t.slots, t.dice, t.hooks, t.refill);
  const Lineups& l = t.slots.lineups;
  EXPECT_EQ(l.OffenseLineup[1][1][3], 4);
  EXPECT_EQ(l.OffensePlatoonSlot[1][1][4], 3);
  EXPECT_EQ(l.OffensePlatoonSlot[1][1][9], 0);
  EXPECT_EQ(l.DefenseLineup[1][2][7], 4);
  EXPECT_EQ(l.DefensePlatoonSlot[1][2][9], 0);
  EXPECT_EQ(t.game.SavedOffenseSlot[1][1][4], 0);
  EXPECT_EQ(t.game.SavedDefenseSlot[1][2][4], 0);
  EXPECT_EQ(t.hooks.pictureHidden, 1);
}

TEST(ReturnShakenPlayers, PlayerWhoPlayedAnywayKeepsHisSlotsAndTakesBackTheOthers) {
  Sideline t;
  t.Player(1, 4, "Payton", 5);
  t.Player(1, 9, "Suhey");
  t.Offense(1, 1, 5, 4);  // still holds slot 5 of formation 1
  t.Offense(1, 2, 3, 9);  // replaced in formation 2
  // He never left formation 1, so this saved slot must not be used: he stays in slot 5. Slot 3
  // remains empty because the refill has no substitute here.
  t.game.SavedOffenseSlot[1][1][4] = 3;
  t.game.SavedOffenseSlot[1][2][4] = 3;
  t.slots.lineups.Sidelined[1][4] = 1;
  t.slots.lineups.PlayAnyway[1][4] = 1;
  t.Roll(1, 100);
  t.Roll(2, 2);
  ReturnShakenPlayers(t.game, t.slots, t.dice, t.hooks, t.refill);
  const Lineups& l = t.slots.lineups;
  EXPECT_EQ(t.Lines(), (std::vector<std::string>{"", "Payton(CHI) is back at full strength"}));
  EXPECT_EQ(l.OffenseLineup[1][1][5], 4);
  EXPECT_EQ(l.OffenseLineup[1][1][3], 0);
  EXPECT_EQ(l.OffensePlatoonSlot[1][1][4], 5);
  EXPECT_EQ(l.OffenseLineup[1][2][3], 4);
  EXPECT_EQ(l.OffensePlatoonSlot[1][2][9], 0);
}

// ---- Kinds of injury ----------------------------------------------------------------------

TEST(ChooseInjuryKind, Draws) {
  struct Case {
    int games;
    std::vector<std::pair<int, int>> draws;
    int kind;
  } cases[] = {
      {1, {{7, 12}, {2, 10}, {4, 4}, {2, 5}}, 7},
      {1, {{7, 12}, {1, 10}, {3, 9}, {4, 4}, {2, 5}}, 53},
      {6, {{7, 12}, {2, 10}, {3, 4}, {13, 13}, {2, 5}}, 92},
      {5, {{7, 12}, {2, 10}, {3, 4}, {2, 5}}, 7},
      {9, {{7, 12}, {1, 10}, {3, 9}, {1, 4}, {1, 13}, {1, 5}}, 2},
  };
  for (const Case& c : cases) {
    Sideline t;
    t.game.InjurySide = 2;
    t.game.InjuredPlayer = 30;
    t.game.InjuryGames = c.games;
    for (auto [value, n] : c.draws) t.Roll(value, n);
    ChooseInjuryKind(t.game, t.slots, t.dice);
    t.ExpectAllDrawsUsed();
    EXPECT_EQ(t.slots.SlotPlayers[2][30].InjuryKind, c.kind);
  }
}

// ---- After the game -----------------------------------------------------------------------

// A post-game draw of side 1's player 5 (Durability 2), who played: 6 league games of 6 (m = 0)
// and 14 of a 16-game real season (r = 2).
struct PostGame : Sideline {
  RulesRecord rules;
  PostGame() {
    // The draw is switched on here, so a test that wants it off must clear the setting before
    // Run().
    rules.PostgameInjuries = 1;
    Player(1, 5, "Gault", 2);
    slots.SlotStats[kGameStats][1][5].Games = 1;
    // Wins and losses give the 6 league games that the player's own games are measured against.
    // The engine stores that sum in GamesPlayed.
    slots.SlotTeams[1].Won = 4;
    slots.SlotTeams[1].Lost = 2;
    slots.SlotStats[kSeasonStats][1][5].Games = 6;
    slots.RealSeasonGames[1] = 16;
    slots.SlotStats[kRealStats][1][5].Games = 14;
  }
  // The candidate draws of one player who is not a special-teams pick.
  void Candidate(int side, int player) {
    Roll(side, 2);
    Roll(player, 75);
    Roll(2, 5);
    Roll(2, 2);
    Roll(1, 5);
  }
  // These draws lead to kind 2, which the injury list writes as "knee". They are needed just when
  // an injury of two games or more is written to a player who is not already hurt.
  void Kind() {
    for (auto [value, n] : {std::pair{2, 12}, {2, 10}, {4, 4}, {2, 5}}) Roll(value, n);
  }
  void Run() { PostGameInjury(game, slots, tables, rules, dice); }
};

TEST(PostGameInjury, NothingWhenOffOrTheListIsFull) {
  PostGame off;
  off.rules.PostgameInjuries = 0;
  off.Run();
  EXPECT_EQ(off.game.InjuredPlayer, 0);
  PostGame full;
  // A list of 71 characters counts as full. As no dice are scripted in either half, both calls
  // must return before drawing.
  full.game.GameInjuryList = std::string(71, 'x');
  full.Run();
  EXPECT_EQ(full.game.InjuredPlayer, 0);
}

TEST(PostGameInjury, WritesAnInjuryOfTwoGamesOrMore) {
  PostGame t;
  t.game.GameInjuryList = "Payton-ankle(CHI-0)  ";
  t.Candidate(1, 5);
  t.Roll(2, 20);
  t.Roll(4, 6);    // four games, cut to r - m = 2
  t.Roll(10, 10);  // no re-sizing
  t.Kind();
  t.Run();
  t.ExpectAllDrawsUsed();
  EXPECT_EQ(t.game.InjuryGames, 2);
  EXPECT_EQ(t.slots.SlotPlayers[1][5].Injury, 2);
  EXPECT_EQ(t.slots.SlotPlayers[1][5].InjuryKind, 2);
  // The new entry is joined after the old text with its trailing blanks kept. The number behind
  // the team is one less than the two games drawn.
  EXPECT_EQ(t.game.GameInjuryList, "Payton-ankle(CHI-0)  , *Gault-knee(CHI-1)");
  EXPECT_EQ(t.game.PostGameInjuryFlag, 1);
  EXPECT_EQ(t.slots.GamesPlayed[1], 6);
}

// With m league games missed of 6 and r real games missed of 16, the length is held to r - m. In
// the first row m = 6 - 5 = 1 and r = 16 - 13 = 3, so a drawn 6 becomes 2. When r - m is 0, two
// rare draws can still give one or two games. The most durable men roll no length die.
TEST(PostGameInjury, LengthRules) {
  struct Case {
    const char* what;
    int durability, leagueGames, realGames;  // the player's games in the league and real seasons
    std::vector<std::pair<int, int>> draws;  // from the length draw on
    int games;
  } cases[] = {
      {"cut to the real games missed", 2, 5, 13, {{6, 6}, {10, 10}}, 2},
      {"re-sized to the games missed", 1, 5, 10, {{2, 9}, {1, 10}, {2, 2}, {1, 2}}, 6},
      {"at least 2 when he missed no league game", 4, 6, 15, {{1, 2}, {10, 10}}, 2},
      {"none for the most durable", 5, 6, 10, {{10, 10}}, 0},
      {"none when he missed no real game", 2, 6, 16, {{3, 6}, {10, 10}, {1, 20}, {1, 100}}, 0},
      {"caught up with his real season", 2, 4, 14, {{3, 6}, {10, 10}, {2, 20}, {2, 100}}, 0},
      {"caught up, 1 game in 20", 2, 4, 14, {{3, 6}, {10, 10}, {1, 20}, {2, 100}}, 1},
      {"caught up, 1 in 100", 2, 4, 14, {{3, 6}, {10, 10}, {2, 20}, {1, 100}, {2, 2}}, 2},
      {"most durable, caught up, 1 in 100", 5, 4, 14, {{10, 10}, {2, 20}, {1, 100}, {2, 2}}, 0},
  };
  for (const Case& c : cases) {
    PostGame t;
    t.slots.SlotPlayers[1][5].Durability = static_cast<uint8_t>(c.durability);
    t.slots.SlotStats[kSeasonStats][1][5].Games = static_cast<uint8_t>(c.leagueGames);
    t.slots.SlotStats[kRealStats][1][5].Games = static_cast<uint8_t>(c.realGames);
    t.Candidate(1, 5);
    t.Roll(2, 20);
    for (auto [value, n] : c.draws) t.Roll(value, n);
    // A one-game result stays in InjuryGames but is not written to the player, so it takes no kind
    // draws and sets no flag.
    if (c.games > 1) t.Kind();
    t.Run();
    t.ExpectAllDrawsUsed();
    EXPECT_EQ(t.game.InjuryGames, c.games) << c.what;
    EXPECT_EQ(t.slots.SlotPlayers[1][5].Injury, c.games > 1 ? c.games : 0) << c.what;
    EXPECT_EQ(t.game.PostGameInjuryFlag, c.games > 1 ? 1 : 0) << c.what;
  }
}

TEST(PostGameInjury, SparedPlayers) {
  struct Case {
    const char* what;
    int passAttempts, spared;
  } cases[] = {{"a passer with 50 attempts", 50, 2}, {"one time in 20", 0, 1}};
  for (const Case& c : cases) {
    PostGame t;
    t.slots.SlotStats[kRealStats][1][5].PassAttempts = static_cast<int16_t>(c.passAttempts);
    // A leftover length from earlier shows that sparing a man clears all three injury fields and
    // does not merely skip the write.
    t.game.InjuryGames = 4;
    // The twenty-sided die is rolled in both rows. The passer is spared on a 2, so it is his 50
    // attempts that save him, while the other man is saved by the 1.
    t.Candidate(1, 5);
    t.Roll(c.spared, 20);
    t.Run();
    t.ExpectAllDrawsUsed();
    EXPECT_EQ(t.game.InjurySide, 0) << c.what;
    EXPECT_EQ(t.game.InjuredPlayer, 0) << c.what;
    EXPECT_EQ(t.game.InjuryGames, 0) << c.what;
  }
}

TEST(PostGameInjury, DrawsAgainUntilAPlayerWhoPlayed) {
  PostGame t;
  t.Player(2, 8, "Bench");  // did not play
  t.Player(1, 12, "Fuller").OffensePosition = "QB   ";
  t.slots.SlotStats[kGameStats][1][12].Games = 1;
  // The attempts sit just under the limit drawn below: 20 + 3 = 23, and 22 is less. The 1 of 2
  // then passes him over, and the search goes on to player 5.
  t.slots.SlotStats[kRealStats][1][12].PassAttempts = 22;
  t.Candidate(2, 8);
  // A backup passer with fewer than 20 + RollDice(5) attempts is passed over half of the time.
  t.Roll(1, 2);
  t.Roll(12, 75);
  t.Roll(2, 5);
  t.Roll(1, 2);
  t.Roll(3, 5);
  t.Candidate(1, 5);
  t.Roll(2, 20);
  t.Roll(4, 6);
  t.Roll(10, 10);
  t.Kind();
  t.Run();
  t.ExpectAllDrawsUsed();
  EXPECT_EQ(t.game.InjuredPlayer, 5);
  EXPECT_EQ(t.slots.SlotPlayers[1][5].Injury, 2);
}

TEST(PostGameInjury, SpecialTeamsPickAndASecondKickerSpared) {
  PostGame t;
  t.rules.PostgameInjuries = 1;
  t.game.NetClient = "Y";
  t.Player(1, 3, "Butler").SpecialPosition = "K    ";
  t.Player(1, 40, "Franklin").SpecialPosition = "K-P  ";
  // Franklin is the other kicker and is already out, so losing Butler too would leave the team
  // without one. That is why the pick is replaced.
  t.slots.SlotPlayers[1][40].Injury = 2;
  t.slots.lineups.FieldGoalKicker[1] = 3;
  t.Roll(1, 2);
  // This roster number is dropped once the special-teams pick succeeds, but its die is still
  // rolled first.
  t.Roll(60, 75);
  t.Roll(2, 5);
  t.Roll(1, 5);  // the network game's second chance
  t.Roll(5, 5);  // 6 games played >= 5
  t.Roll(2, 3);
  t.Roll(1, 6);   // the field-goal kicker ...
  // The new roster number is drawn without a new side draw, so the replacement comes from the same
  // team.
  t.Roll(5, 75);  // ... whose team already lost its other kicker
  t.Roll(2, 2);
  t.Roll(1, 5);
  t.Roll(2, 20);
  t.Roll(4, 6);
  t.Roll(10, 10);
  t.Kind();
  t.Run();
  t.ExpectAllDrawsUsed();
  EXPECT_EQ(t.game.InjuredPlayer, 5);
  EXPECT_EQ(t.slots.SlotPlayers[1][3].Injury, 0);
}

TEST(PostGameInjury, AlreadyInjuredPlayerKeepsHisInjury) {
  PostGame t;
  // The draw would give two games. The existing 7 stays, no kind is drawn and the list gets no
  // entry.
  t.slots.SlotPlayers[1][5].Injury = 7;
  t.Candidate(1, 5);
  t.Roll(2, 20);
  t.Roll(4, 6);
  t.Roll(10, 10);
  t.Run();
  t.ExpectAllDrawsUsed();
  EXPECT_EQ(t.slots.SlotPlayers[1][5].Injury, 7);
  EXPECT_EQ(t.game.GameInjuryList, "");
}

TEST(PostGameInjury, GivesUpWhenNobodyPlayed) {
  PostGame t;
  t.slots.SlotStats[kGameStats][1][5].Games = 0;
  // Seeded random dice stand in for a script, since the number of candidates tried is not fixed
  // here. The search must end by itself with the injury fields at 0.
  RandomDice dice(7);
  PostGameInjury(t.game, t.slots, t.tables, t.rules, dice);
  EXPECT_EQ(t.game.InjuredPlayer, 0);
  EXPECT_EQ(t.game.InjurySide, 0);
  EXPECT_EQ(t.game.GameInjuryList, "");
}

}  // namespace
}  // namespace huddle
