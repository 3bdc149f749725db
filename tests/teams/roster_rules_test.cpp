/*
 * Checks three small rules of the roster window from tables of input and expected result: its
 * caption, which menus are open, and which side of a network game is coached here. None of them
 * needs a roster.
 */
#include "teams/roster_rules.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

TEST(RosterRules, Caption) {
  struct Case {
    const char* city;
    const char* nickname;
    const char* caption;
  };
  // The padded names are trimmed before they are joined. When city and nickname are equal the name
  // appears once and the word Roster is dropped; an empty nickname leaves two spaces in a row.
  const Case cases[] = {
      {"Chicago        ", "Bears          ", " 2007 Chicago Bears Roster"},
      {"Chicago        ", "Chicago        ", " 2007 Chicago"},
      {"Chicago", "", " 2007 Chicago  Roster"},
  };
  for (const auto& c : cases) {
    TeamRecord team;
    team.City = c.city;
    team.Nickname = c.nickname;
    team.SeasonYear = 2007;
    EXPECT_EQ(RosterCaption(team), c.caption) << c.nickname;
  }
}

TEST(RosterRules, MenusByModeAndGame) {
  struct Case {
    const char* mode;
    const char* inProgress;
    const char* type;
    const char* host;
    const char* client;
    bool identity, depth, editing;
  };
  // Team identity closes for type E during a game lineup, yet stays open for type E in
  // MODIFYPLAYER. Depth charts close for a network host or client. Editing is closed in each row
  // that has a game in progress.
  const Case cases[] = {
      {"ROSTER", "N", "L", "N", "N", true, true, true},
      {"GAMELINEUP", "Y", "L", "N", "N", true, true, false},
      {"GAMELINEUP", "Y", "E", "N", "N", false, true, false},
      {"GAMELINEUP", "Y", "L", "Y", "N", true, false, false},
      {"GAMELINEUP", "Y", "L", "N", "Y", true, false, false},
      {"MODIFYPLAYER", "N", "E", "N", "N", true, true, true},
      {"GAME", "Y", "L", "N", "N", true, true, false},
  };
  for (const auto& c : cases) {
    Game game;
    game.ScreenMode = c.mode;
    game.GameInProgress = c.inProgress;
    game.GameType = c.type;
    game.NetHost = c.host;
    game.NetClient = c.client;
    const RosterMenuState state = RosterMenus(game);
    EXPECT_EQ(state.teamIdentity, c.identity) << c.mode << c.type << c.host << c.client;
    EXPECT_EQ(state.depthCharts, c.depth) << c.mode << c.type << c.host << c.client;
    EXPECT_EQ(state.editing, c.editing) << c.mode << c.type << c.host << c.client;
  }
}

TEST(RosterRules, NetworkSideThisComputerCoaches) {
  Game game;
  game.NetHost = "Y";
  game.NetHostSide = 2;
  EXPECT_TRUE(CoachesNetworkSide(game, 2));
  EXPECT_FALSE(CoachesNetworkSide(game, 1));
  // NetHostSide still holds 2 here, so the last check also shows that the host's side no longer
  // counts once this computer is the client.
  game.NetHost = "N";
  game.NetClient = "Y";
  game.NetClientSide = 1;
  EXPECT_TRUE(CoachesNetworkSide(game, 1));
  EXPECT_FALSE(CoachesNetworkSide(game, 2));
}

}  // namespace
}  // namespace huddle
