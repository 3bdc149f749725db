/*
 * Tests how lineup changes act on a fresh test session for side 1. A substitution passes through
 * its checks, may put questions whose answers are queued beforehand, and then updates both the
 * per-player place table and the lineup rebuilt from it. The tests read both tables, together with
 * the role marks on the players and the texts and beeps that were recorded. Autofill and erase are
 * checked for the same agreement and for the limits of a network game. The preferred formation
 * setters work on a plain game plan and need no session.
 */
#include "teams/lineup_changes.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "lineup_session.h"
#include "model/lineups.h"
#include "teams/lineup_texts.h"

namespace huddle {
namespace {

using test::LineupSession;

constexpr int kRunner = 3;    // "RB": fits place 1 of formation 1
constexpr int kReceiver = 4;  // "WR"
constexpr int kPasser = 6;    // "QB"
constexpr int kBackup = 7;    // "QB"
constexpr int kLineman = 8;   // "T"

// Five players with known positions, none of them in a lineup yet, so a place found filled later
// was filled by the test. The last text given to Add decides the fit for special roles: KR lets
// the runner return kicks and RET lets the receiver return punts without a question.
struct Team : LineupSession {
  Team() {
    Add(kRunner, "RB", "", "KR");
    Add(kReceiver, "WR", "CB", "RET");
    Add(kPasser, "QB");
    Add(kBackup, "QB");
    Add(kLineman, "T", "DT");
  }
  // The braces fill side, unit, formation, place and player in that order. For unit S the place
  // picks a role instead, for example 3 for the punter, 8 for the long snapper and 9 for the
  // holder. The defaults ask for place 1 of formation 1 on offence.
  SubstitutionRequest Request(int player, const std::string& unit = "O", int platoon = 1, int line = 1) {
    return {1, unit, platoon, line, player};
  }
  // The place the player holds in offence formation f, or 0 when he isn't in it. One number per
  // player and formation means he can't hold two places of the same formation.
  int Offense(int f, int player) {
    return L().OffensePlatoonSlot[1][static_cast<size_t>(f)][static_cast<size_t>(player)];
  }
  int Defense(int f, int player) {
    return L().DefensePlatoonSlot[1][static_cast<size_t>(f)][static_cast<size_t>(player)];
  }
};

// One situation and everything the substitution of the runner should leave behind. A refusal can
// be silent, beep or show a text, so each of these is stated separately.
struct RefusalCase {
  const char* name;
  std::function<void(Team&)> setup;
  std::deque<bool> answers;
  // What was shown, as "text|title" (a question's text is its title unless given).
  std::vector<std::string> shown;
  int beeps;
  // Checked twice: as the returned value and as the runner standing at place 1 of formation 1.
  bool changed;
  int playAnyway;  // the runner's mark afterwards
};

std::vector<std::string> ShownTexts(const QuietMessages& m) {
  std::vector<std::string> texts;
  for (const auto& shown : m.shown) texts.push_back(shown.text + "|" + shown.title);
  return texts;
}

TEST(SubstituteInLineup, ChecksInTheirOrder) {
  // The cases capture this by reference, so it has to live as long as they do.
  auto inGame = [](Team& t) { t.s.game.GameInProgress = "Y"; };
  const std::string injured = "Last3 is injured for the game and should not play. Play him anyway?";
  const std::string shaken = "Last3 is shaken up and isn't ready to play. Play him anyway?";
  const std::vector<RefusalCase> cases = {
      {"network client, other side",
       [](Team& t) {
         // The requests are for side 1, so a client that owns side 2 is refused with a beep and no
         // text.
         t.s.game.NetClient = "Y";
         t.s.game.NetClientSide = 2;
       },
       {},
       {},
       1,
       false,
       0},
      {"network host, other side",
       [](Team& t) {
         t.s.game.NetHost = "Y";
         t.s.game.NetHostSide = 2;
       },
       {},
       {},
       1,
       false,
       0},
      {"network host, own side",
       [](Team& t) {
         t.s.game.NetHost = "Y";
         t.s.game.NetHostSide = 1;
       },
       {},
       {},
       0,
       true,
       0},
      {"hurry-up", [](Team& t) { t.s.game.HurryUpLock = "Y"; }, {}, {}, 0, false, 0},
      {"injured, No",
       [](Team& t) { t.Player(kRunner).Injury = 2; },
       {false},
       {injured + "|" + injured},
       0,
       false,
       0},
      {"injured, Yes, outside a game",
       [](Team& t) { t.Player(kRunner).Injury = 2; },
       {true},
       {injured + "|" + injured},
       0,
       true,
       0},
      {"injured, Yes, in a game",
       [&](Team& t) {
         // During a game, consent doesn't help an injured player: the Yes is recorded as a mark of
         // 1, yet a second text refuses him. Outside a game the same answer lets him in and the
         // mark ends at 0.
         inGame(t);
         t.Player(kRunner).Injury = 2;
       },
       {true},
       {injured + "|" + injured, "P3 is injured!|Invalid Substitution!"},
       0,
       false,
       1},
      {"shaken up, No",
       [&](Team& t) {
         inGame(t);
         t.L().Sidelined[1][kRunner] = 1;
       },
       {false},
       {shaken + "|" + shaken},
       0,
       false,
       0},
      {"shaken up, Yes",
       [&](Team& t) {
         inGame(t);
         t.L().Sidelined[1][kRunner] = 1;
       },
       {true},
       {shaken + "|" + shaken},
       0,
       true,
       1},
      {"consent given earlier",
       [&](Team& t) {
         inGame(t);
         t.L().Sidelined[1][kRunner] = 1;
         // With the mark already at 1 no question is put, which is why no answer is queued.
         t.L().PlayAnyway[1][kRunner] = 1;
       },
       {},
       {},
       0,
       true,
       1},
      {"inactive",
       [](Team& t) { t.Player(kRunner).Inactive = 99; },
       {},
       {"Last3 is not available.|Illegal Substitution"},
       0,
       false,
       0},
      {"inactive and injured, Yes",
       [](Team& t) {
         // The injury question comes before the check for inactive players. The Yes therefore
         // leaves its mark at 1 although the substitution is then refused.
         t.Player(kRunner).Inactive = 99;
         t.Player(kRunner).Injury = 1;
       },
       {true},
       {injured + "|" + injured, "Last3 is not available.|Illegal Substitution"},
       0,
       false,
       1},
  };
  for (const RefusalCase& c : cases) {
    // A new session for each case keeps marks, messages and seated players from leaking into the
    // next one.
    Team t;
    c.setup(t);
    t.Shown().answers = c.answers;
    const bool changed = SubstituteInLineup(t.s, t.Request(kRunner));
    EXPECT_EQ(changed, c.changed) << c.name;
    EXPECT_EQ(t.Offense(1, kRunner) == 1, c.changed) << c.name;
    EXPECT_EQ(ShownTexts(t.Shown()), c.shown) << c.name;
    EXPECT_EQ(t.Shown().beeps, c.beeps) << c.name;
    EXPECT_EQ(t.L().PlayAnyway[1][kRunner], c.playAnyway) << c.name;
    EXPECT_EQ(t.s.game.PlayInputEnabled, "Y") << c.name;
  }
}

TEST(SubstituteInLineup, RefusesWithoutAFormationOrAPlayer) {
  struct Case {
    SubstitutionRequest request;
    std::string shown;
  };
  // Offence formations run from 1 to 12 and defence formations from 1 to 15, so 13, 16 and 0 are
  // the nearest values outside. Player 0 means that nobody is highlighted.
  const std::vector<Case> cases = {
      {{1, "O", 13, 1, kRunner}, "You must highlight a specific platoon!|Huddle"},
      {{1, "O", 0, 1, kRunner}, "You must highlight a specific platoon!|Huddle"},
      {{1, "D", 16, 1, kRunner}, "You must highlight a specific platoon!|Huddle"},
      {{1, "O", 1, 1, 0}, "You must highlight a player to enter in the current lineup.|Lineup Changes"},
      {{1, "S", 1, 1, 0}, "You must highlight a player to enter in the current lineup.|Lineup Changes"},
  };
  for (const Case& c : cases) {
    Team t;
    // Input starts disabled to show that a refusal, too, turns it on again.
    t.s.game.PlayInputEnabled = "N";
    EXPECT_FALSE(SubstituteInLineup(t.s, c.request)) << c.shown;
    EXPECT_EQ(ShownTexts(t.Shown()), std::vector<std::string>{c.shown});
    EXPECT_EQ(t.s.game.PlayInputEnabled, "Y");
  }
}

TEST(SubstituteInLineup, AsksBeforeUsingAPlayerOutOfPosition) {
  struct Case {
    const char* name;
    SubstitutionRequest request;
    bool asked;
  };
  const std::vector<Case> cases = {
      {"receiver at running back", {1, "O", 1, 1, kReceiver}, true},
      {"running back at running back", {1, "O", 1, 1, kRunner}, false},
      {"tackle at defensive end", {1, "D", 1, 1, kLineman}, true},
      {"kick returner as punter", {1, "S", 1, 3, kRunner}, true},
      {"kick returner as kick returner", {1, "S", 1, 6, kRunner}, false},
      {"returner as punt returner", {1, "S", 1, 4, kReceiver}, false},
      {"long snapper without the mark", {1, "S", 1, 8, kLineman}, true},
      {"holder without the mark", {1, "S", 1, 9, kLineman}, true},
  };
  for (const Case& c : cases) {
    for (bool yes : {false, true}) {
      Team t;
      // The answer is queued even for players who fit; there it must stay without effect, because
      // no question is shown.
      t.Shown().answers = {yes};
      const bool changed = SubstituteInLineup(t.s, c.request);
      // This question names the player by his short name, such as P4 for the receiver, while the
      // injury texts use the last name, such as Last3.
      const std::string question =
          "Use P" + std::to_string(c.request.player) + " out of position?|Player Out Of Position!";
      EXPECT_EQ(ShownTexts(t.Shown()),
                c.asked ? std::vector<std::string>{question} : std::vector<std::string>{})
          << c.name;
      // A fitting player goes in whatever the queued answer; one out of position goes in only
      // after a Yes.
      EXPECT_EQ(changed, !c.asked || yes) << c.name << " " << yes;
    }
  }
}

TEST(SubstituteInLineup, TheLongSnapperAndHolderMarksMakeThemFit) {
  Team t;
  // The skill makes him fit without a question, while the separate flag, checked below, is set
  // once he takes the role.
  t.Player(kLineman).LongSnapperSkill = 1;
  t.Player(kLineman).HolderSkill = 1;
  EXPECT_TRUE(SubstituteInLineup(t.s, t.Request(kLineman, "S", 1, 8)));
  EXPECT_TRUE(SubstituteInLineup(t.s, t.Request(kLineman, "S", 1, 9)));
  EXPECT_TRUE(t.Shown().shown.empty());
  EXPECT_EQ(t.L().LongSnapper[1], kLineman);
  EXPECT_EQ(t.L().Holder[1], kLineman);
  EXPECT_EQ(t.Player(kLineman).LongSnapperFlag, 1);
  EXPECT_EQ(t.Player(kLineman).HolderFlag, 1);
}

TEST(SubstituteInLineup, TheFirstFormationsQuarterbackLeadsAllButTheLast) {
  Team t;
  // Only the per-player table is written here. The backup appearing in the lineup of formation 12
  // further down shows that the substitution rebuilds the lineups from it.
  for (int f = 1; f <= kOffenseFormations; ++f)
    t.L().OffensePlatoonSlot[1][static_cast<size_t>(f)][kBackup] = 6;
  // He stood at another place of formation 4 before.
  t.L().OffensePlatoonSlot[1][4][kPasser] = 2;
  // Place 6 of formation 1 is the special case: the passer goes to place 6 of formations 1 to 11
  // and the backup keeps formation 12.
  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kPasser, "O", 1, 6)));
  for (int f = 1; f <= 11; ++f) {
    EXPECT_EQ(t.Offense(f, kPasser), 6) << f;
    EXPECT_EQ(t.Offense(f, kBackup), 0) << f;
    EXPECT_EQ(t.L().OffenseLineup[1][static_cast<size_t>(f)][6], kPasser) << f;
  }
  // Taking place 6 of formation 4 frees the place 2 he held there, and nobody moves up into it.
  EXPECT_EQ(t.L().OffenseLineup[1][4][2], 0);
  EXPECT_EQ(t.Offense(12, kPasser), 0);
  EXPECT_EQ(t.Offense(12, kBackup), 6);
  EXPECT_EQ(t.L().OffenseLineup[1][12][6], kBackup);

  // Place 6 of another formation is that formation's alone.
  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kBackup, "O", 2, 6)));
  EXPECT_EQ(t.Offense(2, kBackup), 6);
  EXPECT_EQ(t.Offense(2, kPasser), 0);
  EXPECT_EQ(t.Offense(3, kPasser), 6);
}

TEST(SubstituteInLineup, APlayerHoldsOnePlaceOfAFormation) {
  Team t;
  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kRunner, "O", 3, 1)));
  // The second request moves him from place 1 to place 2 instead of listing him twice, so place 1
  // ends up empty.
  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kRunner, "O", 3, 2)));
  EXPECT_EQ(t.Offense(3, kRunner), 2);
  EXPECT_EQ(t.L().OffenseLineup[1][3][1], 0);
  EXPECT_EQ(t.L().OffenseLineup[1][3][2], kRunner);
  // The holder of a place leaves the formation; other formations keep him.
  t.Shown().answers = {true};
  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kReceiver, "O", 3, 2)));
  EXPECT_EQ(t.Offense(3, kRunner), 0);
  EXPECT_EQ(t.L().OffenseLineup[1][3][2], kReceiver);

  t.Shown().answers = {true, true};  // whatever the fit
  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kReceiver, "D", 5, 9)));
  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kReceiver, "D", 5, 10)));
  EXPECT_EQ(t.Defense(5, kReceiver), 10);
  EXPECT_EQ(t.L().DefenseLineup[1][5][9], 0);
  EXPECT_EQ(t.L().DefenseLineup[1][5][10], kReceiver);
}

TEST(SubstituteInLineup, AKickReturnerTakesOneReturnerPlace) {
  Team t;
  // The receiver returns first, the runner second.
  t.Player(kReceiver).KickReturnerNumber = 1;
  t.Player(kRunner).KickReturnerNumber = 2;
  BuildFormationLineups(t.s.slots, 1);
  ASSERT_EQ(t.L().KickReturners[1][1], kReceiver);

  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kReceiver, "S", 1, 6)));
  EXPECT_EQ(t.Player(kReceiver).KickReturnerNumber, 2);
  EXPECT_EQ(t.Player(kRunner).KickReturnerNumber, 0);
  EXPECT_EQ(t.L().KickReturners[1][1], 0);
  EXPECT_EQ(t.L().KickReturners[1][2], kReceiver);
  EXPECT_EQ(t.L().KickReturners[1][3], 0);
}

TEST(SubstituteInLineup, ARoleMarkMovesToTheNewHolder) {
  Team t;
  // Replaces the runner's KR, since both players are to take the two kicking roles.
  t.Player(kRunner).SpecialPosition = FixedText("K", 5);
  t.Player(kReceiver).SpecialPosition = FixedText("K", 5);
  // Pointers to members let one loop read the mark that belongs to each role.
  const std::vector<std::pair<int, uint8_t PlayerRecord::*>> roles = {
      {1, &PlayerRecord::PlaceKickerFlag},
      {2, &PlayerRecord::KickoffKickerFlag},
  };
  for (const auto& [line, mark] : roles) {
    // The runner takes the role first so that the receiver has someone to displace; the old mark
    // must fall to 0 as the new one becomes 1.
    ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kRunner, "S", 1, line)));
    ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kReceiver, "S", 1, line)));
    EXPECT_EQ(t.Player(kRunner).*mark, 0) << line;
    EXPECT_EQ(t.Player(kReceiver).*mark, 1) << line;
    EXPECT_EQ(SpecialRoleHolder(t.L(), 1, line), kReceiver) << line;
  }
  // A later roster index with the mark would take the role back in the rebuild.
  t.Add(20, "", "", "P").PunterFlag = 1;
  t.Player(kLineman).SpecialPosition = FixedText("P", 5);
  // Player 20 comes after the lineman, who is player 8, so his punter mark has to be cleared for
  // the lineman to remain punter.
  ASSERT_TRUE(SubstituteInLineup(t.s, t.Request(kLineman, "S", 1, 3)));
  EXPECT_EQ(t.L().Punter[1], kLineman);
  EXPECT_EQ(t.Player(20).PunterFlag, 0);
}

TEST(AutofillAndErase, OnlyTheOwnSideOfANetworkGame) {
  for (bool otherSide : {false, true}) {
    Team t;
    t.L().OffensePlatoonSlot[1][1][kPasser] = 6;
    // The checks below read the built lineup, which the direct write to the per-player table
    // doesn't change.
    BuildFormationLineups(t.s.slots, 1);
    t.s.game.NetClient = "Y";
    t.s.game.NetClientSide = otherSide ? 2 : 1;
    t.s.game.PlayInputEnabled = "N";
    EXPECT_EQ(AutofillFromRoster(t.s, 1), !otherSide);
    // Place 1 was empty and is filled only by a permitted autofill; likewise, the passer at place
    // 6 disappears only through a permitted erase.
    EXPECT_EQ(t.L().OffenseLineup[1][1][1] != 0, !otherSide);
    EXPECT_EQ(t.s.game.PlayInputEnabled, "Y");
    EXPECT_EQ(EraseFromRoster(t.s, 1), !otherSide);
    EXPECT_EQ(t.L().OffenseLineup[1][1][6] == 0, !otherSide);
    // Unlike a substitution for the other side, a refused autofill or erase makes no sound.
    EXPECT_EQ(t.Shown().beeps, 0);
  }
}

TEST(AutofillAndErase, EraseEmptiesEveryPlaceAndRole) {
  Team t;
  ASSERT_TRUE(AutofillFromRoster(t.s, 1));
  // Makes sure there is something to erase, since the zeros checked below would otherwise prove
  // nothing.
  ASSERT_NE(t.L().KickReturners[1][1], 0);
  ASSERT_TRUE(EraseFromRoster(t.s, 1));
  for (int p = 1; p <= kRosterPlayers; ++p) {
    for (int f = 1; f <= kOffenseFormations; ++f) EXPECT_EQ(t.Offense(f, p), 0);
    for (int f = 1; f <= kDefenseFormations; ++f) EXPECT_EQ(t.Defense(f, p), 0);
  }
  for (int line = 1; line <= kSpecialRoles; ++line) EXPECT_EQ(SpecialRoleHolder(t.L(), 1, line), 0) << line;
}

TEST(PreferredBasicFormations, ReplaceOnlyTheFirstFormation) {
  GamePlan plan;
  for (size_t c = 0; c < plan.OffenseFormationPlan.size(); ++c) {
    // One index fills both plans, so the defence plan must be at least as long as the offence
    // plan.
    plan.OffenseFormationPlan[c] = static_cast<uint8_t>(1 + c % 3);  // 1, 2 and 3 in turn
    plan.DefenseFormationPlan[c] = static_cast<uint8_t>(1 + c % 2);
  }
  const GamePlan before = plan;

  // Replacing 1 by 1 leaves the plan as it was.
  SetPreferredBasicOffense(plan, 1);
  EXPECT_EQ(plan.BaseOffenseFormation, 1);
  EXPECT_EQ(plan.OffenseFormationPlan, before.OffenseFormationPlan);

  // Entries 1, 2, 3 become 3, 2, 3. From here on a replaced entry can't be told from one that was
  // 3 at the start.
  SetPreferredBasicOffense(plan, 3);
  EXPECT_EQ(plan.BaseOffenseFormation, 3);
  for (size_t c = 0; c < plan.OffenseFormationPlan.size(); ++c) {
    const int was = before.OffenseFormationPlan[c];
    EXPECT_EQ(plan.OffenseFormationPlan[c], was == 1 ? 3 : was) << c;
  }
  // An earlier preferred formation is not a 1 any more: choosing again leaves it.
  SetPreferredBasicOffense(plan, 5);
  for (size_t c = 0; c < plan.OffenseFormationPlan.size(); ++c) {
    const int was = before.OffenseFormationPlan[c];
    EXPECT_EQ(plan.OffenseFormationPlan[c], was == 1 ? 3 : was) << c;
  }

  // Defence entries 1, 2 become 15, 2; the offence plan, checked at its first entry, keeps its 3.
  SetPreferredBasicDefense(plan, 15);
  EXPECT_EQ(plan.BaseDefenseFormation, 15);
  for (size_t c = 0; c < plan.DefenseFormationPlan.size(); ++c) {
    const int was = before.DefenseFormationPlan[c];
    EXPECT_EQ(plan.DefenseFormationPlan[c], was == 1 ? 15 : was) << c;
  }
  EXPECT_EQ(plan.OffenseFormationPlan[0], 3);
  // 13 lies just above the last offence formation and 0 just below the first defence formation;
  // both throw.
  EXPECT_THROW(SetPreferredBasicOffense(plan, 13), std::out_of_range);
  EXPECT_THROW(SetPreferredBasicDefense(plan, 0), std::out_of_range);
}

}  // namespace
}  // namespace huddle
