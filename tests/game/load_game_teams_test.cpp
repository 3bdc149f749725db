// A game starts with the lineups of its teams' loads, rebuilt on the game's state and filled: what
// LoadGameTeams gives must be what a plain load of each team followed by a rebuild on the game's
// state (the passers' over-use levels counted) and the fill gives, draw for draw, with the same
// players' adjustments.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "common/record_io.h"
#include "common/session.h"
#include "game/computer_game.h"
#include "league/team_load.h"
#include "model/lineups.h"
#include "model/roster_file.h"
#include "support/demo_league_copy.h"
#include "support/digest_dice.h"
#include "support/temp_dir.h"

namespace huddle::load_game_teams {
namespace {

// Each side loaded, rebuilt on the game's state and filled, one step after the other.
void LoadRebuildAndFill(Session& s, int32_t visitor, int32_t home) {
  for (int side = 1; side <= 2; ++side) {
    LoadTeam(s, TeamTransfer{.CurrentTeam = side == 1 ? visitor : home, .TeamSlot = side});
    BuildFormationLineups(s.slots, side, SessionLineupState(s, side));
    AutofillLineups(SessionAutofill(s), side);
  }
}

// A league's rules and game as a game start finds them, with dice that count their draws.
test::DigestDice& PrepareGame(Session& s, const std::string& type, bool usagePenalties, int visitor, int home) {
  if (usagePenalties) {
    s.league.LeagueRules.SeasonUsagePenalties = 1;
    s.league.LeagueRules.SeasonUsageLevels = {0, 0, 2, 4};
  }
  s.game.GameType = type;
  s.game.GameInProgress = "Y";
  s.game.SideController = {"", "C", "C"};
  s.game.GameTeams = {0, visitor, home};
  auto dice = std::make_unique<test::DigestDice>(17);
  test::DigestDice& kept = *dice;
  s.dice = std::move(dice);
  return kept;
}

// The roster file's players, changed in place.
void ChangeRoster(Session& s, int team, const std::function<void(Roster&)>& change) {
  Roster roster = ReadRosterFile(s.setup.LeagueFolder, team, RosterLayout::kCurrent);
  change(roster);
  WriteRosterFile(s.setup.LeagueFolder, team, roster);
}

std::vector<int> WithOffense(const Roster& roster, std::string_view position) {
  std::vector<int> found;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& player = roster.Players[p].Player;
    if (player.Team != 0 && !Trim(player.ShortName).empty() && Trim(player.OffensePosition) == position)
      found.push_back(p);
  }
  return found;
}

// Two players who play no defence stand in the first defensive formation: the load does not trust
// the stored lineups and fills the team anew in the game, roles without marks included.
void MisplaceTwoPlayers(Roster& roster) {
  int placed = 0;
  for (int p = 1; p <= kRosterPlayers && placed < 2; ++p) {
    const PlayerRecord& player = roster.Players[p].Player;
    if (player.Team == 0 || Trim(player.ShortName).empty() || !Trim(player.DefensePosition).empty()) continue;
    roster.Players[p].Ratings.DefenseSlots[1] = static_cast<uint8_t>(++placed);
  }
  ASSERT_EQ(placed, 2);
}

// The first passer has thrown ten times his real-life passes this season and shares the
// quarterback's place of the first formation with a later passer, who takes it; he also stands at
// a receiver's place of the last formation, which nobody else is planned for.
void OverusedPasserInAClash(Roster& roster) {
  const std::vector<int> passers = WithOffense(roster, "QB");
  ASSERT_GE(passers.size(), 2u);
  const int first = passers.front(), later = passers.back();
  PlayerRecords& p = roster.Players[first];
  p.Player.Injury = 0;
  p.Player.PasserUsage = std::max<uint8_t>(p.Player.PasserUsage, 5);
  p.SeasonStats.PassAttempts = static_cast<int16_t>(std::min(10 * (p.RealStats.PassAttempts + 1), 30000));
  constexpr uint8_t kReceiverPlace = 10;
  for (int q = 1; q <= kRosterPlayers; ++q) {
    PlayerRatings& r = roster.Players[q].Ratings;
    if (r.OffenseSlots[kOffenseFormations] == kReceiverPlace) r.OffenseSlots[kOffenseFormations] = 0;
  }
  p.Ratings.OffenseSlots[1] = kQuarterbackSlot;
  p.Ratings.OffenseSlots[kOffenseFormations] = kReceiverPlace;
  roster.Players[later].Player.Injury = 0;
  roster.Players[later].Ratings.OffenseSlots[1] = kQuarterbackSlot;
}

void ExpectSameStart(const Session& a, const Session& b) {
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    const Lineups& x = a.slots.lineups;
    const Lineups& y = b.slots.lineups;
    EXPECT_EQ(x.OffenseLineup[side], y.OffenseLineup[side]);
    EXPECT_EQ(x.DefenseLineup[side], y.DefenseLineup[side]);
    EXPECT_EQ(x.OffensePlatoonSlot[side], y.OffensePlatoonSlot[side]);
    EXPECT_EQ(x.DefensePlatoonSlot[side], y.DefensePlatoonSlot[side]);
    EXPECT_EQ(x.KickoffKicker[side], y.KickoffKicker[side]);
    EXPECT_EQ(x.FieldGoalKicker[side], y.FieldGoalKicker[side]);
    EXPECT_EQ(x.Punter[side], y.Punter[side]);
    EXPECT_EQ(x.PuntReturner[side], y.PuntReturner[side]);
    EXPECT_EQ(x.KickReturners[side], y.KickReturners[side]);
    EXPECT_EQ(x.Holder[side], y.Holder[side]);
    EXPECT_EQ(x.LongSnapper[side], y.LongSnapper[side]);
    EXPECT_EQ(x.PlayAnyway[side], y.PlayAnyway[side]);
    for (int p = 1; p <= kRosterPlayers; ++p) {
      EXPECT_EQ(PackRecord(a.slots.SlotPlayers[side][p]), PackRecord(b.slots.SlotPlayers[side][p])) << p;
    }
    EXPECT_EQ(a.slots.SlotRunAdjust[side], b.slots.SlotRunAdjust[side]);
    EXPECT_EQ(a.slots.SlotCatchAdjust[side], b.slots.SlotCatchAdjust[side]);
  }
}

class LoadGameTeamsTest : public test::DemoLeagueCopy {};

TEST_F(LoadGameTeamsTest, GivesTheLoadRebuiltOnTheGameStateAndFilled) {
  ASSERT_GE(teams.size(), 2u);
  struct Case {
    const char* name;
    const char* type;
    bool usagePenalties;
    std::function<void(Roster&)> visitorChange;  // none: the demo team as it is
    bool visitorRestsPasser = false;
  };
  const Case cases[] = {
      {"an exhibition", "E", false, {}},
      {"a league game", "L", true, {}},
      {"a league game of a team whose stored lineups are not trusted", "L", false, MisplaceTwoPlayers},
      {"an exhibition of a team whose stored lineups are not trusted", "E", false, MisplaceTwoPlayers},
      {"a league game of a team that rests an over-used passer", "L", true, OverusedPasserInAClash, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dirA, dirB;
    Session a, b;
    OpenCopy(a, dirA.Path());
    OpenCopy(b, dirB.Path());
    if (c.visitorChange) {
      ChangeRoster(a, teams[0], c.visitorChange);
      ChangeRoster(b, teams[0], c.visitorChange);
    }
    test::DigestDice& diceA = PrepareGame(a, c.type, c.usagePenalties, teams[0], teams[1]);
    test::DigestDice& diceB = PrepareGame(b, c.type, c.usagePenalties, teams[0], teams[1]);

    LoadGameTeams(a, teams[0], teams[1]);
    LoadRebuildAndFill(b, teams[0], teams[1]);

    EXPECT_EQ(RestsOverusedPasser(SessionLineupState(a, 1)), c.visitorRestsPasser);
    ExpectSameStart(a, b);
    EXPECT_EQ(diceA.draws, diceB.draws);
    EXPECT_EQ(diceA.digest, diceB.digest);
  }
}

}  // namespace
}  // namespace huddle::load_game_teams
