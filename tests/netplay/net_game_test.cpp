/*
 * Drives a host and a joining client over a fake wire to check what crosses between them during a
 * game. The host's PrepareNextPlay sends a PLAYBOX that decides which computer's call box is open,
 * and the client's calls, timeouts and lineups travel back to change the host's state. The later
 * tests feed messages straight to the client, some with values out of range and some before any
 * game exists, and compare its state or chat afterwards. Messages sent through the links take
 * effect only once Pump carries them, so checks on the receiving computer follow it.
 */
#include "netplay/net_game.h"

#include <gtest/gtest.h>

#include "common/record_io.h"
#include "game/between_play.h"
#include "netplay/game_transfer.h"
#include "netplay/net_game_fixture.h"

namespace huddle {
namespace {

using test::ClientSnapshot;
using test::NetGameTest;

TEST_F(NetGameTest, TheFirstPlayboxCoversOrOpensTheClientsCallBoxByTheTable) {
  GameReady(1);  // the client coaches the visitor
  ASSERT_EQ(Sent(clientLink, "GAMEREADY").size(), 1u);
  host.game.PlayPhase = "KICKOFF";
  PrepareNextPlay(host);
  Pump();
  ASSERT_EQ(Sent(hostLink, "PLAYBOX").size(), 1u);
  EXPECT_EQ(clientView.playboxes, 1);
  EXPECT_EQ(client.game.PlayPhase, "KICKOFF");
  // The home side kicks off: the host calls, the client's box is covered.
  ASSERT_TRUE(clientView.turn);
  EXPECT_FALSE(clientView.turn->InputEnabled);
  EXPECT_TRUE(clientView.turn->CoverShown);
  EXPECT_EQ(client.game.PlayInputEnabled, "N");
  ASSERT_TRUE(hostView.turn);
  EXPECT_TRUE(hostView.turn->InputEnabled);

  // The receiving side calls the return: now the client.
  host.game.PlayPhase = "KICKRETURN";
  PrepareNextPlay(host);
  Pump();
  EXPECT_EQ(client.game.PlayPhase, "KICKRETURN");
  EXPECT_TRUE(clientView.turn->InputEnabled);
  EXPECT_EQ(client.game.PlayInputEnabled, "Y");
  EXPECT_FALSE(hostView.turn->InputEnabled);
  // Both agree on the situation and both lineups.
  EXPECT_EQ(client.game.OffenseSide, host.game.OffenseSide);
  EXPECT_EQ(client.game.Score, host.game.Score);
  EXPECT_EQ(client.slots.lineups.OffenseLineup, host.slots.lineups.OffenseLineup);
  EXPECT_EQ(client.slots.lineups.DefenseLineup, host.slots.lineups.DefenseLineup);
}

TEST_F(NetGameTest, TheClientsCallsAndLineupReachTheHost) {
  GameReady(1);
  // The client's side receives the kickoff: its return call is the one awaited.
  host.game.PlayPhase = "KICKRETURN";
  // GameReady(1) gives the client side 1, so making side 1 the offense makes the kick return its
  // call. The phase is set by hand on both computers because no PLAYBOX is sent in this test.
  host.game.OffenseSide = 1;
  host.game.DefenseSide = 2;
  client.game.PlayPhase = "KICKRETURN";
  client.game.WatchOnside = "Y";
  clientGame.SendSpecialTeamsCall();
  clientGame.SendTimeout();
  // Only the client's copy is cleared, so the zero found on the host after the pump must have come
  // with the LINEUP message.
  client.slots.lineups.OffenseLineup[1][2][3] = 0;
  clientGame.SendLineup();
  Pump();
  ASSERT_EQ(Sent(clientLink, "KICKRETURN").size(), 1u);
  EXPECT_EQ(ran, std::vector<std::string>{"kickoff"});
  EXPECT_EQ(host.game.WatchOnside, "Y");
  ASSERT_EQ(Sent(clientLink, "TIMEOUT").size(), 1u);
  ASSERT_EQ(Sent(clientLink, "LINEUP").size(), 1u);
  EXPECT_EQ(host.slots.lineups.OffenseLineup[1][2][3], 0);
  EXPECT_TRUE(hostUi.chat.empty());
}

TEST_F(NetGameTest, HostileMessagesAreRefusedWholeAndChangeNothing) {
  GameReady(1);
  host.game.PlayPhase = "OFFENSE";
  PrepareNextPlay(host);
  Pump();
  // Taken after a valid PLAYBOX was applied, so a message that is only partly applied shows up as
  // a difference from a real game position.
  const ClientSnapshot before(client);
  const PlayboxMessage good = DecodeMessage<PlayboxMessage>(Sent(hostLink, "PLAYBOX").back());

  std::vector<std::string> hostile;
  // Each case starts again from the good message and spoils one field, so a refusal can only be
  // due to that field.
  PlayboxMessage m = good;
  m.OffenseSide = 3;
  hostile.push_back(EncodeMessage(m));
  m = good;
  m.DefenseFormation = 40;
  hostile.push_back(EncodeMessage(m));
  m = good;
  m.OffenseLineups[10] = 200;
  hostile.push_back(EncodeMessage(m));
  LineupMessage lineup = DecodeMessage<LineupMessage>(*SendLineup(host));
  lineup.DefenseLineup[0] = 90;
  hostile.push_back(EncodeMessage(lineup));
  // This one is well formed; it is refused because the client already has its game.
  hostile.push_back(BuildGameComing(host));

  for (const std::string& message : hostile) {
    SCOPED_TRACE(std::string(MessageType(message)));
    const size_t notices = clientUi.chat.size();
    clientNet.ClientReceived(message);
    ASSERT_EQ(clientUi.chat.size(), notices + 1);
    // rfind with position 0 matches only at the start of the line, so the reason that follows the
    // type is left open.
    EXPECT_EQ(clientUi.chat.back().line.rfind(
                  "Refused from your opponent: " + std::string(MessageType(message)), 0),
              0u)
        << clientUi.chat.back().line;
    EXPECT_TRUE(ClientSnapshot(client) == before);
  }
  // The host hears of each refusal.
  EXPECT_EQ(Sent(clientLink, "CHAT").size(), hostile.size());
}

TEST_F(NetGameTest, APlayboxBeforeTheGameIsRefused) {
  InSession();
  // The message comes from a separate session and is valid in itself; what the client lacks is a
  // game to apply it to.
  Session other;
  other.game.PlayPhase = "OFFENSE";
  clientNet.ClientReceived(*SendPlaybox(other));
  ASSERT_EQ(clientUi.chat.size(), 1u);
  EXPECT_EQ(client.game.PlayPhase, "");
}

TEST_F(NetGameTest, ALineupWithoutSidesIsIgnored) {
  InSession();
  LineupMessage m;
  // The same value gets a lineup refused during a game. Here no game has been set up, so the
  // message is dropped without a notice.
  m.DefenseLineup[0] = 90;
  clientNet.ClientReceived(EncodeMessage(m));
  EXPECT_TRUE(clientUi.chat.empty());
}

}  // namespace
}  // namespace huddle
