/*
 * Covers the message that hands a whole game from the host to the client. Some tests build it with
 * BuildGameComing and look at single bytes, which pins the layout both computers must agree on.
 * Others pass it through CheckGameComing, which refuses bad input, and IntGameSetup, which fills
 * the client's session, and then compare the two sessions. Most offsets count from 0, but the
 * layout test uses message positions that count from 1.
 */
#include "netplay/game_transfer.h"

#include <gtest/gtest.h>

#include "common/record_io.h"
#include "netplay/net_game_fixture.h"
#include "netplay/turn_control.h"

namespace huddle {
namespace {

using test::NetGameTest;

template <class R>
std::vector<uint8_t> Bytes(const R& record) {
  return PackRecord(record);
}

// The lengths on the right are those of whole messages, and the 20 taken off is the header, which
// is not part of the record: a playbox message of 768 leaves 748 for its record.
TEST(GameComingLayout, RecordImagesFitTheirBlocks) {
  EXPECT_EQ(RecordSize<GameSetupRecord>(), GameSetupRecord::kLength);
  EXPECT_EQ(RecordSize<PlayboxMessage>(), 768u - 20);
  EXPECT_EQ(RecordSize<OffenseCallMessage>(), 104u - 20);
  EXPECT_EQ(RecordSize<DefenseCallMessage>(), 334u - 20);
  EXPECT_EQ(RecordSize<SpecialTeamsCallMessage>(), 99u - 20);
  EXPECT_EQ(RecordSize<LineupMessage>(), 329u - 20);
  // Each of these records travels in a block of fixed size per player. One that outgrew
  // kPlayerImage would run into whatever follows it, so a new field has to fit within this limit.
  for (size_t size :
       {RecordSize<PlayerRecord>(), RecordSize<StatLine>(), RecordSize<PassAnalysisLine>(),
        RecordSize<RunRecAnalysisLine>(), RecordSize<PlayerRatings>(), RecordSize<DepthChartRecord>()}) {
    EXPECT_LE(size, kPlayerImage);
  }
}

// Puts a distinct value into the last or a telling element of several arrays, so that a field
// added, dropped or resized before it moves the value and fails the test.
TEST(GameComingLayout, SetUpRecordFieldsSitAtTheirPositions) {
  GameSetupRecord r;
  r.ScoringSummary[40] = "LAST";
  r.YardsToGoal = 33;
  r.QuarterScores[7 + 2] = 9;  // side 2, period 3
  r.OffenseLineups[TwoSideGridIndex(12, 11, 2)] = 71;
  r.DefenseLineups[TwoSideGridIndex(15, 11, 2)] = 72;
  r.KickReturners[2 * 2 + 1] = 73;  // returner 3, side 2
  r.PassingOveruse[75 + 74] = 3;    // side 2, player 75
  r.GameTemperature = 0x0102;
  r.Holder[1] = 74;
  r.TeamFonts[1] = "Font";
  const std::vector<uint8_t> image = PackRecord(r);
  // Positions count from 1 and include the 20 header characters, so the record's first byte is
  // position 21 and index 0. YardsToGoal at position 3367 is therefore index 3346.
  auto at = [&](size_t position) { return image.at(position - 21); };  // message positions
  EXPECT_EQ(at(74 + 80 * 40), 'L');
  EXPECT_EQ(at(3367), 33);
  EXPECT_EQ(at(3414 + 7 + 2), 9);
  EXPECT_EQ(at(3693), 71);
  EXPECT_EQ(at(4023), 72);
  EXPECT_EQ(at(4037), 73);
  EXPECT_EQ(at(4557), 3);
  // The temperature 0x0102 is sent with its low byte first, so 2 comes before 1.
  EXPECT_EQ(at(4578), 2);
  EXPECT_EQ(at(4579), 1);
  EXPECT_EQ(at(4657), 74);
  EXPECT_EQ(at(4692), 'F');
}

TEST_F(NetGameTest, GameComingHoldsItsBlocksAtTheirPlaces) {
  HostLoadsGame();
  host.slots.SlotPlayers[2][75].FullName = FixedText("Last, Player", 25);
  SetCoachPassword(host.slots.SlotCoaches[1], "secret");
  // Kept to show that blanking the password in the message does not reach back into the host's own
  // record.
  const CoachRecord before = host.slots.SlotCoaches[1];
  const std::string m = BuildGameComing(host);
  // The last player's block starts at 159860 and takes the remaining 1000 characters, so the total
  // also confirms that nothing follows it.
  ASSERT_EQ(m.size(), 160860u);
  EXPECT_EQ(MessageType(m), "GAME-COMING");
  // The set-up record is shorter than its block of 5000; the rest is filled with the letter A,
  // which keeps the later blocks at fixed places.
  EXPECT_EQ(m.substr(20 + GameSetupRecord::kLength, 5000 - GameSetupRecord::kLength),
            std::string(5000 - GameSetupRecord::kLength, 'A'));
  // Side 2, player 75 starts at 159,861 (counted from 1).
  EXPECT_EQ(GameComingPlayerOffset(2, 75), 159860u);
  const std::vector<uint8_t> last = Bytes(host.slots.SlotPlayers[2][75]);
  EXPECT_EQ(m.substr(159860, last.size()), std::string(last.begin(), last.end()));
  // Coach block of side 1: 1,353 characters, "A" to 1,500, the password bytes blank; the host's own
  // record keeps its password.
  const size_t coach = 20 + 5000 + 2000;
  EXPECT_EQ(m.substr(coach + 1353, 147), std::string(147, 'A'));
  EXPECT_EQ(m.substr(coach + 973, kCoachPasswordLength), std::string(kCoachPasswordLength, ' '));
  EXPECT_EQ(host.slots.SlotCoaches[1].CoachPassword, before.CoachPassword);
  EXPECT_TRUE(CoachPasswordMatches(host.slots.SlotCoaches[1], "secret"));
}

TEST_F(NetGameTest, ScoringLinesBeyondFortyLandOnTheLastEntry) {
  HostLoadsGame();
  Game& g = host.game;
  g.ScoringSummaryCount = 45;
  // Lines count from 1, so 45 lines need 46 entries and entry 0 stays empty.
  g.ScoringSummary.assign(46, "");
  for (int k = 1; k <= 45; ++k) g.ScoringSummary[static_cast<size_t>(k)] = "Line " + std::to_string(k);
  const std::string m = BuildGameComing(host);
  // Entries are 80 characters wide and entry 0 starts at offset 73, so entry 1 starts at 153.
  auto entry = [&](int k) { return std::string(RTrim(m.substr(73 + 80 * static_cast<size_t>(k), 80))); };
  EXPECT_EQ(entry(1), "Line 1");
  EXPECT_EQ(entry(39), "Line 39");
  EXPECT_EQ(entry(40), "Line 45");
  EXPECT_EQ(static_cast<uint8_t>(m[72]), 45);

  IntGameSetup(client, m);
  EXPECT_EQ(client.game.ScoringSummaryCount, 45);
  EXPECT_EQ(client.game.ScoringSummary[39], "Line 39");
  // With only 40 entries in the message but a count of 45, the client has the latest line both at
  // 40 and at 45, so reading the newest entry by the count still works.
  EXPECT_EQ(client.game.ScoringSummary[40], "Line 45");
  EXPECT_EQ(client.game.ScoringSummary[45], "Line 45");
}

TEST_F(NetGameTest, NegativeYardsToGoalIsSentAndKeptAsZero) {
  HostLoadsGame();
  host.game.YardsToGoal = -3;
  const std::string m = BuildGameComing(host);
  EXPECT_EQ(m[3366], 0);
  // Building the message also corrects the host's own value, so both computers go on from 0 and
  // not from -3.
  EXPECT_EQ(host.game.YardsToGoal, 0);
}

// The phase field is wider than any phase: a message that fills it is refused before anything of
// it is taken, and one that fits is taken whole.
TEST_F(NetGameTest, APhaseWiderThanAnyPhaseIsRefused) {
  HostLoadsGame();
  // This test skips the choice of sides that GameReady makes, so they are set by hand before the
  // message is built.
  host.game.NetHostSide = 1;
  host.game.NetClientSide = 2;
  host.game.PlayPhase = "FIELDGOALRETURN";
  const std::string m = BuildGameComing(host);
  const size_t at = m.find("FIELDGOALRETURN");
  // Makes sure the text was found inside the set-up record. A failed search gives the largest
  // size_t and fails here too.
  ASSERT_LT(at, 20 + GameSetupRecord::kLength);
  // The untouched message must pass, so that the refusal below can only come from the phase.
  ASSERT_EQ(CheckGameComing(client, m), "");

  std::string wide = m;
  wide.replace(at, 30, std::string(30, 'X'));
  EXPECT_EQ(CheckGameComing(client, wide), "phase out of range");

  std::string fits = m;
  // The longest phase that can be stored, padded with blanks to the full 30 so that the later
  // fields keep their places.
  fits.replace(at, 30, std::string(ShortText::kCapacity, 'X') + std::string(30 - ShortText::kCapacity, ' '));
  ASSERT_EQ(CheckGameComing(client, fits), "");
  IntGameSetup(client, fits);
  EXPECT_EQ(client.game.PlayPhase, std::string(ShortText::kCapacity, 'X'));
}

TEST_F(NetGameTest, ExpectedGamesFollowDurabilityAndTheSeasonLength) {
  HostLoadsGame();
  struct Case {
    int year, durability, realGames, expected, realGamesAfter;
  };
  // The expected games come from durability and season length, with a floor of 6, and are also
  // written into the real statistics when those hold 0. A count already there wins over the table:
  // durability 3 in 1965 gives 10, but 13 real games give 13.
  const Case cases[] = {
      {1965, 3, 0, 10, 10},   // 14-game season
      {1950, 1, 0, 6, 6},     // 12-game season: 4, raised to 6
      {1990, 2, 0, 10, 10},   // 16-game season
      {1965, 3, 13, 13, 13},  // a real games count replaces the table
      {1965, 9, 0, 12, 12},   // an unknown durability
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year * 100 + c.durability);
    host.slots.SlotTeams[2].SeasonYear = static_cast<int16_t>(c.year);
    PlayerRecord& player = host.slots.SlotPlayers[2][1];
    player.Durability = static_cast<uint8_t>(c.durability);
    host.slots.SlotStats[kRealStats][2][1].Games = static_cast<uint8_t>(c.realGames);
    // A new session for each case, so no value from the case before can make a check pass.
    Session fresh;
    fresh.setup.ProgramFolder = clientDir.Path();
    IntGameSetup(fresh, BuildGameComing(host));
    EXPECT_EQ(fresh.slots.RealSeasonGames[2], RealSeasonGamesOfYear(c.year));
    EXPECT_EQ(fresh.slots.SlotRealGames[2][1], c.expected);
    EXPECT_EQ(fresh.slots.SlotStats[kRealStats][2][1].Games, c.realGamesAfter);
  }
  // Checks both sides of each change of season length: 12 games from 1940 to 1961, 14 from 1962 to
  // 1977, and 16 before and after.
  EXPECT_EQ(RealSeasonGamesOfYear(1939), 16);
  EXPECT_EQ(RealSeasonGamesOfYear(1940), 12);
  EXPECT_EQ(RealSeasonGamesOfYear(1961), 12);
  EXPECT_EQ(RealSeasonGamesOfYear(1962), 14);
  EXPECT_EQ(RealSeasonGamesOfYear(1977), 14);
  EXPECT_EQ(RealSeasonGamesOfYear(1978), 16);
}

TEST(NetFieldPicture, SnowWinsOverRain) {
  // The first number alone decides between grass and mud; once the second is set, the snow picture
  // is chosen even though the first still says 2.
  EXPECT_EQ(NetFieldPictureName(0, 0), "KVNGrassfield.JPG");
  EXPECT_EQ(NetFieldPictureName(2, 0), "KVNmudfield.JPG");
  EXPECT_EQ(NetFieldPictureName(2, 1), "KVNsnowfield.JPG");
}

// The client rebuilds the host's game from the message alone.
TEST_F(NetGameTest, TheClientRebuildsTheHostsGame) {
  GameReady(1);
  ASSERT_EQ(clientGame.NetGameReady(), "Y");
  ASSERT_EQ(hostGame.NetGameReady(), "Y");
  EXPECT_TRUE(hostView.callListEnabled);
  ASSERT_TRUE(clientView.fieldPicture);

  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    const TeamSlots& h = host.slots;
    const TeamSlots& c = client.slots;
    EXPECT_EQ(Bytes(c.SlotTeams[side]), Bytes(h.SlotTeams[side]));
    EXPECT_EQ(Bytes(c.SlotTeamMisc[side]), Bytes(h.SlotTeamMisc[side]));
    CoachRecord coach = h.SlotCoaches[side];
    // The password is blanked in the message, so the host's record is compared without it. This
    // works on a copy and leaves the host's coach alone.
    coach.CoachPassword.clear();
    EXPECT_EQ(Bytes(c.SlotCoaches[side]), Bytes(coach));
    for (int p = 1; p <= kRosterPlayers; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(Bytes(c.SlotPlayers[side][p]), Bytes(h.SlotPlayers[side][p]));
      for (int set = kRealStats; set <= kGameStats; ++set)
        EXPECT_EQ(Bytes(c.SlotStats[set][side][p]), Bytes(h.SlotStats[set][side][p]));
      EXPECT_EQ(Bytes(c.SlotPassAnalysis[side][p]), Bytes(h.SlotPassAnalysis[side][p]));
      EXPECT_EQ(Bytes(c.SlotGamePassAnalysis[side][p]), Bytes(h.SlotGamePassAnalysis[side][p]));
      EXPECT_EQ(Bytes(c.SlotRunRecAnalysis[side][p]), Bytes(h.SlotRunRecAnalysis[side][p]));
      EXPECT_EQ(Bytes(c.SlotGameRunRecAnalysis[side][p]), Bytes(h.SlotGameRunRecAnalysis[side][p]));
      EXPECT_EQ(Bytes(c.SlotRatings[side][p]), Bytes(h.SlotRatings[side][p]));
      EXPECT_EQ(Bytes(c.SlotDepthCharts[side][p]), Bytes(h.SlotDepthCharts[side][p]));
      EXPECT_EQ(c.SlotShortNames[side][p], h.SlotShortNames[side][p]);
    }
    const Lineups& hl = h.lineups;
    const Lineups& cl = c.lineups;
    EXPECT_EQ(cl.OffenseLineup[side], hl.OffenseLineup[side]);
    EXPECT_EQ(cl.DefenseLineup[side], hl.DefenseLineup[side]);
    EXPECT_EQ(cl.KickReturners[side], hl.KickReturners[side]);
    // Pointers to members let one loop compare the six roles that hold a single player for each
    // side.
    for (auto role : {&Lineups::KickoffKicker, &Lineups::FieldGoalKicker, &Lineups::Punter,
                      &Lineups::PuntReturner, &Lineups::Holder, &Lineups::LongSnapper}) {
      EXPECT_EQ((cl.*role)[side], (hl.*role)[side]);
    }
    // Every player in a slot has that slot as his planned one.
    for (int f = 1; f <= kOffenseFormations; ++f)
      for (int n = 1; n <= kFormationSlots; ++n)
        if (const uint8_t p = cl.OffenseLineup[side][f][n]) {
          // This table is the lineup turned round, from player to slot. A player standing in two
          // slots of one formation would fail here, since only one number can be stored for him.
          EXPECT_EQ(cl.OffensePlatoonSlot[side][f][p], n);
        }
  }
  const Game& hg = host.game;
  const Game& cg = client.game;
  EXPECT_EQ(cg.NetClientSide, 1);
  EXPECT_EQ(cg.NetHostSide, 2);
  EXPECT_EQ(cg.NetClient, "Y");
  EXPECT_EQ(cg.NetHost, "N");
  EXPECT_EQ(cg.GameTeams, hg.GameTeams);
  EXPECT_EQ(cg.PlayPhase, hg.PlayPhase);
  EXPECT_EQ(cg.Quarter, hg.Quarter);
  EXPECT_EQ(cg.QuarterClock, hg.QuarterClock);
  EXPECT_EQ(cg.Down, hg.Down);
  EXPECT_EQ(cg.YardsToGo, hg.YardsToGo);
  EXPECT_EQ(cg.YardsToGoal, hg.YardsToGoal);
  EXPECT_EQ(cg.OffenseSide, hg.OffenseSide);
  EXPECT_EQ(cg.DefenseSide, hg.DefenseSide);
  EXPECT_EQ(cg.Score, hg.Score);
  EXPECT_EQ(cg.GamePrecipitation, hg.GamePrecipitation);
  EXPECT_EQ(cg.GameTemperature, hg.GameTemperature);
  EXPECT_EQ(cg.SideController[1], "H");
  EXPECT_EQ(cg.SideController[2], "H");
  EXPECT_EQ(cg.GameInProgress, "Y");
  EXPECT_EQ(cg.ScreenMode, "GAME");
}

TEST_F(NetGameTest, CoachHomeGivesTheClientTheHomeSide) {
  // Side 2 is the home team. Both sessions are checked because each keeps its own record of who
  // has which side, and a disagreement would make the host refuse proper calls.
  GameReady(2);
  for (const Session* side : {&host, &client}) {
    EXPECT_EQ(side->game.NetClientSide, 2);
    EXPECT_EQ(side->game.NetHostSide, 1);
    EXPECT_EQ(side->game.SideController[1], "H");
    EXPECT_EQ(side->game.SideController[2], "H");
  }
}

}  // namespace
}  // namespace huddle
