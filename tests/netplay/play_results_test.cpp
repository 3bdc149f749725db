/*
 * Checks how the results of a play travel from the host to the client: the statistics update, the
 * special update, the scoreboard and the play-by-play. Two layout tests pin the encoded bytes to
 * fixed positions, as both computers must agree on them. The others set up the host's game, send
 * through the host and Pump the wire, then read the client's game. Spoiled messages go straight to
 * the client, which must answer with one chat notice; for the updates a snapshot also shows that
 * its state is unchanged.
 */
#include "netplay/play_results.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/kick_common.h"
#include "netplay/net_game_fixture.h"

namespace huddle {
namespace {

using test::ClientSnapshot;
using test::NetGameTest;

TEST(UpdateLayout, TheImageFillsItsPositions) {
  // The positions count a header of 20 bytes that is not part of the record, so the record is 2047
  // bytes and its last byte stands at position 2067.
  EXPECT_EQ(RecordSize<UpdateMessage>(), 2067u - 20);
  UpdateMessage m;
  m.UsageScale[0].Value = 1.5;
  m.UsageScale[1].Value = 2.25;
  m.PlayLogCount = 0x0203;
  m.PenalizedSide = 2;
  const std::string message = EncodeMessage(m);
  ASSERT_EQ(message.size(), 2485u);
  // Positions count from 1 and the string from 0, hence the minus 1. The cast keeps a byte above
  // 127 from turning negative.
  auto at = [&](size_t position) { return static_cast<uint8_t>(message[position - 1]); };
  // The usage scale of each side: type code 5, then the double.
  for (const auto& [position, value] : {std::pair<size_t, double>{795, 1.5}, {805, 2.25}}) {
    EXPECT_EQ(at(position), 5);
    EXPECT_EQ(at(position + 1), 0);
    double carried = 0;
    // The double starts two bytes after the type code's first byte. For side 1 it fills positions
    // 797 to 804, so side 2's type code follows at 805.
    std::memcpy(&carried, message.data() + position + 1, sizeof carried);
    EXPECT_EQ(carried, value);
  }
  // 0x0203 goes out low byte first: 3, then 2.
  EXPECT_EQ(at(877), 3);
  EXPECT_EQ(at(878), 2);
  EXPECT_EQ(at(2067), 2);
  // What remains up to the full message size, 418 bytes, is filled with X.
  EXPECT_EQ(message.substr(2067), std::string(2485 - 2067, 'X'));
}

class PlayResultsTest : public NetGameTest {
 protected:
  // The update buffer has its own pair of sides, which decide whose player lines go into an
  // update. They are set to match the game's sides here, and one test sets them to 0.
  void SetUp() override {
    GameReady(1);
    Game& g = host.game;
    g.UpdateBuffer.OffenseSide = 2;
    g.UpdateBuffer.DefenseSide = 1;
    g.UpdateBuffer.OffenseFormation = 1;
    g.UpdateBuffer.DefenseFormation = 1;
    g.OffenseSide = 2;
    g.DefenseSide = 1;
  }
  void SendUpdate() {
    hostGame.SendStatUpdate();
    Pump();
  }
};

TEST_F(PlayResultsTest, AnUpdateCarriesThePlaysLinesAndTheTeamTotals) {
  Game& g = host.game;
  // The carrier is looked up on the offence's side, 2, and the defender on side 1. The statistics
  // below are therefore stored under those sides, or the update would carry other players' lines.
  g.BallCarrier = 20;
  g.PlayDefender = 30;
  host.slots.SlotStats[kGameStats][2][20].RushAttempts = 7;
  host.slots.SlotStats[kGameStats][1][30].Tackles = 4;
  // After a punt return: both teams' punt and return yards in their own fields.
  g.TeamPunts = {0, 2, 1};
  g.TeamPuntYards = {0, 88, 41};
  g.TeamPuntReturns = {0, 1, 2};
  g.TeamPuntReturnYards = {0, 9, 17};
  // These values have exact binary forms, so the client's double can be compared for equality.
  host.slots.UsageScale = {1, 1.25, 1.5};
  SendUpdate();
  EXPECT_TRUE(clientUi.chat.empty());
  const Game& c = client.game;
  EXPECT_EQ(client.slots.SlotStats[kGameStats][2][20].RushAttempts, 7);
  EXPECT_EQ(client.slots.SlotStats[kGameStats][1][30].Tackles, 4);
  EXPECT_EQ(c.TeamPunts, g.TeamPunts);
  EXPECT_EQ(c.TeamPuntYards, g.TeamPuntYards);
  EXPECT_EQ(c.TeamPuntReturns, g.TeamPuntReturns);
  EXPECT_EQ(c.TeamPuntReturnYards, g.TeamPuntReturnYards);
  EXPECT_EQ(client.slots.UsageScale[2], 1.5);
}

// The play count alone opens the gate, and it must be higher, not equal. At 5 against 5 the client
// keeps its own line, and even the host's second score stays behind; at 6 against 5 both the play
// and the score cross over.
TEST_F(PlayResultsTest, ThePlayLogMovesOnlyWhenTheHostIsAhead) {
  Game& c = client.game;
  c.PlayLogCount = 5;
  c.PlayLog.resize(6);
  c.PlayLog[5].Description = "client's own";
  c.ScoringSummaryCount = 1;
  c.ScoringSummary = {"", "first score"};
  Game& g = host.game;
  g.PlayLogCount = 5;
  g.PlayLog.resize(6);
  g.PlayLog[5].Description = "host's";
  g.ScoringSummaryCount = 2;
  g.ScoringSummary = {"", "first score", "second score"};
  SendUpdate();
  EXPECT_EQ(c.PlayLogCount, 5);
  EXPECT_EQ(c.PlayLog[5].Description, "client's own");
  EXPECT_EQ(c.ScoringSummaryCount, 1);

  g.PlayLogCount = 6;
  g.PlayLog.resize(7);
  g.PlayLog[6].Description = "next";
  SendUpdate();
  EXPECT_EQ(c.PlayLogCount, 6);
  // The description travels in a field of fixed width, so its trailing blanks are cut before
  // comparing.
  EXPECT_EQ(RTrim(c.PlayLog[6].Description), "next");
  EXPECT_EQ(c.ScoringSummaryCount, 2);
  EXPECT_EQ(c.ScoringSummary[2], "second score");
}

// A try finishes the touchdown's scoring line (its clock and kicker) without a new play in the log
// or a new count. The host sends the finished line before the next play, and the client takes it:
// when the next play scores again (a kick-off run back), the count moves past the line for good.
TEST_F(PlayResultsTest, AScoringLineATryFinishesReachesTheClientBeforeTheNextPlay) {
  Game& c = client.game;
  Game& g = host.game;
  g.PlayLogCount = 5;
  g.PlayLog.resize(6);
  g.ScoringSummaryCount = 1;
  g.ScoringSummary = {"", "Hartford        TD Danney 6 run"};
  SendUpdate();
  ASSERT_EQ(c.ScoringSummary.at(1), "Hartford        TD Danney 6 run");

  g.ScoringSummary[1] = "4 13:24  Hartford        TD Danney 6 run (Yelliss)";
  // No play has been added, so the update's gate would keep the finished line back. The play box
  // is what brings it over while the counts stay at 5 and 1.
  hostGame.SendPlaybox();
  Pump();
  EXPECT_EQ(c.PlayLogCount, 5);
  EXPECT_EQ(c.ScoringSummaryCount, 1);
  EXPECT_EQ(c.ScoringSummary.at(1), "4 13:24  Hartford        TD Danney 6 run (Yelliss)");

  g.PlayLogCount = 6;
  g.PlayLog.resize(7);
  g.ScoringSummaryCount = 2;
  g.ScoringSummary.push_back("Portland        TD Kirrson 99 kick return");
  SendUpdate();
  // The update for play 6 brings the second score and must leave the finished first line as it is.
  EXPECT_EQ(c.ScoringSummary.at(1), "4 13:24  Hartford        TD Danney 6 run (Yelliss)");
  EXPECT_EQ(c.ScoringSummary.at(2), "Portland        TD Kirrson 99 kick return");
}

TEST_F(PlayResultsTest, ASidelinedPlayerLeavesEverySlotAndTheSideIsRefilled) {
  Lineups& cl = client.slots.lineups;
  // A player the client has in two formations.
  int player = 0;
  for (int p = 1; p <= kRosterPlayers && player == 0; ++p) {
    int formations = 0;
    // Each slot holding p adds 1, over all formations of side 1. The search stops at the first
    // player who reaches two.
    for (int f = 1; f <= kOffenseFormations; ++f)
      for (int n = 1; n <= kFormationSlots; ++n) formations += cl.OffenseLineup[1][f][n] == p;
    if (formations >= 2) player = p;
  }
  ASSERT_NE(player, 0);
  // Only the host knows of the absence; the client must clear and refill its own lineups when the
  // update arrives.
  host.slots.lineups.Sidelined[1][player] = 1;
  SendUpdate();
  EXPECT_EQ(cl.Sidelined[1][player], 1);
  for (int f = 1; f <= kOffenseFormations; ++f) {
    for (int n = 1; n <= kFormationSlots; ++n) {
      EXPECT_NE(cl.OffenseLineup[1][f][n], player) << f << "/" << n;
      // The refill left no slot of a full formation empty.
      if (f == 1) {
        EXPECT_NE(cl.OffenseLineup[1][f][n], 0) << n;
      }
    }
  }
}

// Side 0 means that nobody's statistics were counted. A player number without a side could not be
// looked up and would be refused by the client, so the host sends zeros although its game still
// names players 14, 2, 37 and 24.
TEST_F(PlayResultsTest, AnUpdateWithoutCountedSidesNamesNoPlayers) {
  Game& g = host.game;
  g.UpdateBuffer.OffenseSide = 0;
  g.UpdateBuffer.DefenseSide = 0;
  g.BallCarrier = 14;
  g.Passer = 2;
  g.PlayDefender = 37;
  g.PenalizedPlayer = 24;
  g.PenalizedSide = 0;
  g.TeamFirstDowns = {0, 4, 6};
  const UpdateMessage m = UpdateFor(host);
  EXPECT_EQ(CheckUpdate(m), "");
  EXPECT_EQ(m.LinePlayers, (std::array<uint8_t, 6>{}));
  EXPECT_EQ(m.PenalizedPlayer, 0);
  // The team totals still reach the client.
  SendUpdate();
  EXPECT_TRUE(clientUi.chat.empty());
  EXPECT_EQ(client.game.TeamFirstDowns, g.TeamFirstDowns);
}

TEST_F(PlayResultsTest, OutOfRangePlayersAndSidesAreRefused) {
  const ClientSnapshot before(client);
  std::vector<std::string> hostile;
  UpdateMessage m = UpdateFor(host);
  m.LinePlayers[0] = 99;
  hostile.push_back(EncodeMessage(m));
  // Each message starts again from a good update, so it has one fault only and a refusal can be
  // traced to it.
  m = UpdateFor(host);
  m.StatsDefenseSide = 0;
  m.LinePlayers[2] = 5;
  hostile.push_back(EncodeMessage(m));
  m = UpdateFor(host);
  m.OffenseSide = 3;
  hostile.push_back(EncodeMessage(m));
  m = UpdateFor(host);
  // The layout uses type code 5 for the usage scale, so 4 must be refused even though the value
  // behind it is readable.
  m.UsageScale[1].TypeCode = 4;
  hostile.push_back(EncodeMessage(m));
  for (const SpecialUpdatePlayer bad :
       {SpecialUpdatePlayer{80, 1}, SpecialUpdatePlayer{5, 0}, SpecialUpdatePlayer{5, 3}}) {
    SpecialUpdatePlayers players{};
    players[3] = bad;
    std::string special = SpecialUpdateMessage(host.slots, players);
    // The bytes are changed after encoding. After the 20-byte header each player takes two bytes,
    // number and side, so entry 3 starts at offset 6.
    special[20 + 6] = static_cast<char>(bad.player);  // beyond what a real kick would name
    special[20 + 7] = static_cast<char>(bad.side);
    hostile.push_back(special);
  }
  for (const std::string& message : hostile) {
    const size_t notices = clientUi.chat.size();
    clientNet.ClientReceived(message);
    EXPECT_EQ(clientUi.chat.size(), notices + 1) << MessageType(message);
  }
  EXPECT_TRUE(ClientSnapshot(client) == before);
}

TEST_F(PlayResultsTest, ASpecialUpdateStoresFivePlayersLines) {
  host.slots.SlotStats[kGameStats][2][12].Tackles = 3;
  host.slots.SlotStats[kGameStats][1][40].PuntReturns = 2;
  // Entries left at zero name no player, so a kick that involves only two people leaves the rest
  // empty.
  SpecialUpdatePlayers players{};
  players[2] = {12, 2};
  players[3] = {40, 1};
  SendSpecialUpdate(host.game, host.slots, hostHooks, players);
  Pump();
  EXPECT_TRUE(clientUi.chat.empty());
  EXPECT_EQ(client.slots.SlotStats[kGameStats][2][12].Tackles, 3);
  EXPECT_EQ(client.slots.SlotStats[kGameStats][1][40].PuntReturns, 2);
}

TEST_F(PlayResultsTest, TheScoreboardStopsWithTheGame) {
  host.game.Score = {0, 7, 3};
  hostGame.SendScoreboard();
  Pump();
  EXPECT_EQ(client.game.Score, host.game.Score);
  host.game.GameOver = "Y";
  // Counted on the link itself: after the end of the game nothing may even be sent.
  const size_t sent = hostLink.sent.size();
  hostGame.SendScoreboard();
  EXPECT_EQ(hostLink.sent.size(), sent);
}

TEST(PlayByPlayLayout, TheImageFillsItsPositions) {
  EXPECT_EQ(RecordSize<PlayByPlayMessage>(), 1730u - 20);
  PlayByPlayMessage m;
  m.Lines[19] = "L";
  m.LineBallSpot[25] = 0x0102;
  m.PlayPhase = "PUNT";
  m.InjuryNote = "N";
  const std::string message = EncodeMessage(m);
  ASSERT_EQ(message.size(), 2177u);
  EXPECT_EQ(message[22 + 40 * 19 - 1], 'L');
  EXPECT_EQ(message[1416 + 2 * 25 - 1], 2);
  EXPECT_EQ(message[1646 - 1], 'P');
  EXPECT_EQ(message[1677 - 1], 'N');
  EXPECT_EQ(message.substr(1730), std::string(2177 - 1730, 'X'));
}

TEST_F(PlayResultsTest, APlayOfTwentyThreeLinesArrivesAsTwentyOfForty) {
  Game& g = host.game;
  g.PbpLineCount = 23;
  g.PbpLines.assign(24, "");
  for (int i = 1; i <= 23; ++i)
    g.PbpLines[static_cast<size_t>(i)] = "Line " + std::to_string(i) + std::string(50, '.');
  g.KickoffFielder = 0;
  // The result is put at entry 5, one past the host's count of 4, and the client must find it at
  // the entry its own count names.
  g.PlayHistoryCount = 4;
  g.PlayHistoryResult.assign(6, "");
  g.PlayHistoryResult[5] = "+12";
  hostGame.SendPlayByPlay();
  EXPECT_EQ(g.PbpLineCount, 20);
  EXPECT_EQ(g.KickoffFielder, 1);
  Pump();
  EXPECT_TRUE(clientUi.chat.empty());
  const Game& c = client.game;
  EXPECT_EQ(c.PbpLineCount, 20);
  EXPECT_EQ(c.PbpLines[20], "Line 20" + std::string(33, '.'));
  EXPECT_EQ(c.PlayHistoryResult.at(static_cast<size_t>(client.game.PlayHistoryCount)), "+12");
}

TEST_F(PlayResultsTest, APlayNamingAPlayerBeyondTheRosterIsRefused) {
  PlayByPlayMessage m = PlayByPlayFor(host);
  // One player number out of range is enough to refuse the whole play.
  m.Tackler = 76;
  clientNet.ClientReceived(EncodeMessage(m));
  EXPECT_EQ(clientUi.chat.size(), 1u);
}

}  // namespace
}  // namespace huddle
