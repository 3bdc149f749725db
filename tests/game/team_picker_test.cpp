/*
 * Checks the team picker's decisions: the title of a picked team, whether two picks make a valid
 * game, and whether the game opens a window or runs straight through. League and exhibition games
 * follow different rules for the same picks.
 */
#include "game/team_picker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/session.h"
#include "model/game.h"
#include "model/team_record.h"

namespace huddle {
namespace {

TEST(TeamPicker, TitleWithTheLeagueRecord) {
  struct Case {
    int won, lost, tied;
    bool league;
    const char* title;
  };
  // Ties appear only when there are some, and a team that has not played shows no record, even in
  // a league.
  const Case cases[] = {
      {10, 5, 1, true, "2007 Lakeport  (10-5-1)"},
      {10, 6, 0, true, "2007 Lakeport  (10-6)"},
      {0, 0, 0, true, "2007 Lakeport"},
      {10, 5, 1, false, "2007 Lakeport"},
  };
  for (const Case& c : cases) {
    TeamRecord team;
    team.City = "Lakeport       ";
    team.SeasonYear = 2007;
    team.Won = static_cast<uint8_t>(c.won);
    team.Lost = static_cast<uint8_t>(c.lost);
    team.Tied = static_cast<uint8_t>(c.tied);
    EXPECT_EQ(PickedTeamTitle(team, c.league), c.title);
  }
}

TEST(TeamPicker, PlayChecksThePicks) {
  struct Case {
    const char* type;
    int visitor, home;
    const char* fault;
  };
  const Case cases[] = {
      {"E", 3, 3, ""},  // an exhibition may pair a team with itself
      {"E", 0, 3, "You must select two teams for a game!"},
      {"E", 3, 9, ""},  // another folder's team: its city is not the active league's
      {"L", 3, 4, ""},
      {"L", 3, 3, "Visiting and Home teams must be different!"},
      {"L", 3, 9, "You must select two teams for a game!"},  // a free location
      {"L", 3, 0, "You must select two teams for a game!"},
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<Session>();
    // Only locations 3 and 4 have a city, so 9 is empty in this league. That blocks a league game
    // but not an exhibition.
    s->league.CityNames[3] = "Lakeport";
    s->league.CityNames[4] = "Harbor";
    s->game.GameType = c.type;
    s->game.GameTeams = {0, c.visitor, c.home};
    EXPECT_EQ(PickedGameFault(*s), c.fault) << c.type << c.visitor << "-" << c.home;
  }
}

TEST(TeamPicker, WindowOrStraightThrough) {
  auto s = std::make_unique<Session>();
  // One human is enough to open the window. With two computers the speed decides, and only the
  // instant setting here skips it.
  s->game.SideController = {"", "C", "H"};
  EXPECT_TRUE(PickedGameOpensWindow(*s));
  s->game.SideController = {"", "C", "C"};
  s->setup.ProgramSetup.ComputerGameSpeed = "REGULAR   ";
  EXPECT_TRUE(PickedGameOpensWindow(*s));
  s->setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
  EXPECT_FALSE(PickedGameOpensWindow(*s));
}

}  // namespace
}  // namespace huddle
