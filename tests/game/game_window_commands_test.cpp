/*
 * Exercises the guards in front of the game window's commands and the state changes that follow
 * some of them. The guard tests walk tables and build a new Session or Game per row, so no row
 * sees what an earlier one left. The network guard reaches the turn through the session's hooks,
 * where a counting stub takes the peer's place; the remaining tests set fields, call one function
 * and read back the answer or the changed state.
 */
#include "game/game_window_commands.h"

#include <gtest/gtest.h>

#include "common/session.h"

namespace huddle {
namespace {

// Keeps a reference to the session's game, so it has to be declared after the session. The hook
// answers by writing PlayInputEnabled, and the guard's result follows that mark.
class TurnHooks : public QuietHooks {
 public:
  explicit TurnHooks(Game& g) : g_(g) {}
  void SetInternetTurn() override {
    ++turns;
    g_.PlayInputEnabled = peerCalls ? "N" : "Y";
  }
  int turns = 0;
  bool peerCalls = false;

 private:
  Game& g_;
};

TEST(GameWindowCommands, TheNetworkGuardAsksForTheTurn) {
  struct Case {
    const char* what;
    bool host, client, peerCalls;
    int turns;
    bool allowed;
  };
  // The first row sets peerCalls without a network role: the hook would have written "N", so 0
  // turns and an allowed command show that it was skipped.
  const Case cases[] = {
      {"alone", false, false, true, 0, true},
      {"host, own turn", true, false, false, 1, true},
      {"client, peer calling", false, true, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    TurnHooks hooks(s.game);
    hooks.peerCalls = c.peerCalls;
    s.hooks = &hooks;
    s.game.NetHost = c.host ? "Y" : "N";
    s.game.NetClient = c.client ? "Y" : "N";
    EXPECT_EQ(CommandTurnAllowed(s), c.allowed);
    EXPECT_EQ(hooks.turns, c.turns);
  }
}

TEST(GameWindowCommands, ThePlayClockGuardRefusesTheLastNineSeconds) {
  const struct {
    const char* on;
    int seconds;
    // The limit falls between 10 and 9 seconds; 3 seconds pass when the clock is off.
    bool allowed;
  } cases[] = {{"Y", 10, true}, {"Y", 9, false}, {"Y", 0, false}, {"N", 3, true}, {"Y", 999, true}};
  for (const auto& c : cases) {
    Game g;
    g.PlayClockOn = c.on;
    g.PlayClockSeconds = c.seconds;
    EXPECT_EQ(PlayClockAllowsCommand(g), c.allowed) << c.on << c.seconds;
  }
}

TEST(GameWindowCommands, PreferencesDuringTheDefenceCallSendTheGameBackToTheOffence) {
  for (const char* phase : {"OFFENSE", "DEFENSE", "EXTRAPOINT", "PUNT", "KICKOFF"})
    EXPECT_TRUE(PreferencesAllowedInPhase(phase)) << phase;
  for (const char* phase : {"KICKRETURN", "PUNTRETURN", "FIELDGOAL", "EXTRAPOINTDEFENSE", ""})
    EXPECT_FALSE(PreferencesAllowedInPhase(phase)) << phase;
  Game g;
  g.PlayPhase = "DEFENSE";
  AfterPreferences(g);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
  // The first call changed the phase, so it is set again; a network host keeps "DEFENSE".
  g.PlayPhase = "DEFENSE";
  g.NetHost = "Y";
  AfterPreferences(g);
  EXPECT_EQ(g.PlayPhase, "DEFENSE");
}

TEST(GameWindowCommands, ClosingAsksAndWarnsOfACrossFolderExhibition) {
  Game g;
  EXPECT_EQ(CloseGameQuestion(g).Text, "Are you sure?");
  EXPECT_EQ(CloseGameQuestion(g).Title, "End The Game In Progress?");
  g.CrossFolderExhibition = "Y";
  EXPECT_EQ(CloseGameQuestion(g).Text,
            "Are you sure? Exhibition games between teams from different folders can not be saved.");
}

TEST(GameWindowCommands, EndingTheGameEmptiesTheSlotsAndLeavesTheGame) {
  Session s;
  Game& g = s.game;
  // The marks sit on both sides and in different arrays, so clearing just one of them would fail.
  s.slots.SlotPlayers[2][4].Team = 9;
  s.slots.SlotStats[3][1][2].RushAttempts = 5;
  s.slots.SlotTeams[1].City = "Chicago";
  g.GameInProgress = g.GameUnderway = g.LeagueGame = g.NetHost = "Y";
  g.NetHostSide = 1;
  g.OpeningScreenShown = 1;
  s.NewsNeedsRebuild = "N";
  EndGameFromWindow(s);
  EXPECT_EQ(s.slots.SlotPlayers[2][4].Team, 0);
  EXPECT_EQ(s.slots.SlotStats[3][1][2].RushAttempts, 0);
  EXPECT_EQ(s.slots.SlotTeams[1].City, "");
  EXPECT_EQ(g.GameInProgress, "N");
  EXPECT_EQ(g.GameUnderway, "N");
  EXPECT_EQ(g.LeagueGame, "N");
  EXPECT_EQ(g.NetHost, "N");
  EXPECT_EQ(g.NetHostSide, 0);
  EXPECT_EQ(g.OpeningScreenShown, 0);
  EXPECT_EQ(s.NewsNeedsRebuild, "Y");
}

}  // namespace
}  // namespace huddle
