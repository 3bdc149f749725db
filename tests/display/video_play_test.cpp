/*
 * Pins down how a play's keyframe tables are filled and read, and how players are matched to
 * marker slots. Keyframe tables grow on writing, give an empty value for unwritten cells and throw
 * VideoPathError for a bad index; RunVideoBuilder turns that exception into a false result.
 * StartVideoPlay copies the Game tables and flips some signs, while IdentifyVideoMarkers searches
 * the current lineups for each player number. Marker value 0 means nobody was found, and since
 * slot 0 is also an illegal table index, using such a marker ends the build.
 */
#include "display/video_play.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/game.h"
#include "model/lineups.h"

namespace huddle {
namespace {

TEST(VideoKeyTableTest, GrowsToWrittenKeyframesWithEmptyTargets) {
  VideoKeyTable t;
  t.Set(44, 3, 27);  // a long run asks for keyframes beyond the field view's 30
  // Rows count from keyframe 0, so writing keyframe 44 gives 45.
  EXPECT_EQ(t.Rows(), 45);
  EXPECT_EQ(t.At(44, 3), 27);
  EXPECT_EQ(t.At(44, 4), kNoTarget);
  // Keyframe 31 lies inside the grown table but was skipped over, so growth itself has to fill
  // rows with kNoTarget rather than zero.
  EXPECT_EQ(t.At(31, 3), kNoTarget);
  EXPECT_EQ(t.At(90, 11), kNoTarget);  // never written: no target
}

TEST(VideoKeyTableTest, RejectsEveryCellOutsideTheTables) {
  VideoKeyTable t;
  struct Case {
    int keyframe, slot, value;
  };
  const Case cases[] = {{0, 0, 1},     {-1, 1, 1},    {2, 12, 1}, {kMaxVideoKeyframes + 1, 1, 1},
                        {2, 1, 40000}, {2, 1, -40000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keyframe << "/" << c.slot << "=" << c.value);
    EXPECT_THROW(t.Set(c.keyframe, c.slot, c.value), VideoPathError);
    // Value 1 marks the cases with a bad index, which must also fail on reading. The two large
    // values sit at a legal cell, so only writing them throws.
    if (c.value == 1) {
      EXPECT_THROW((void)t.At(c.keyframe, c.slot), VideoPathError);
    }
  }
  // A rejected write must not grow the table first.
  EXPECT_EQ(t.Rows(), 0);
}

TEST(VideoKeyValuesTest, UnwrittenKeyframesReadZeroAndBadOnesThrow) {
  VideoKeyValues v;
  v.Set(5, 6);
  EXPECT_EQ(v.At(5), 6);
  EXPECT_EQ(v.At(4), 0);
  EXPECT_EQ(v.At(70), 0);
  EXPECT_THROW(v.Set(-1, 1), VideoPathError);
  EXPECT_THROW((void)v.At(kMaxVideoKeyframes + 1), VideoPathError);
  v.Clear();
  EXPECT_EQ(v.At(5), 0);
}

TEST(VideoPlayTest, BuilderStopsAtABadIndexAndKeepsWhatItBuilt) {
  VideoPlay play;
  // The second Set throws, so the third is never reached, yet keyframe 2 keeps its -4.
  const bool finished = RunVideoBuilder([&] {
    play.KeyframeCount = 3;
    play.OffenseKeyX.Set(2, 6, -4);
    play.OffenseKeyX.Set(3, play.MainDefenderMarker, 1);  // not found: slot 0
    play.OffenseKeyX.Set(4, 6, 9);
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(play.OffenseKeyX.At(2, 6), -4);
  EXPECT_EQ(play.OffenseKeyX.At(4, 6), kNoTarget);
  EXPECT_EQ(play.KeyframeCount, 3);
}

TEST(VideoPlayTest, StartsFromTheGameTablesAndReadsFormationSpotsInTheVideoSense) {
  auto game = std::make_unique<Game>();
  for (auto* t : {&game->OffenseKeyX, &game->OffenseKeyY, &game->DefenseKeyX, &game->DefenseKeyY})
    for (size_t k = 2; k <= Game::kKeyframes; ++k) (*t)[k].fill(Game::kNoKeyframe);
  game->OffenseKeyX[0][6] = -3;
  game->OffenseKeyY[0][2] = 14;   // stored with positive = the offence's left
  game->DefenseKeyX[0][10] = -8;  // stored as a negative depth
  game->DefenseKeyY[0][10] = 5;
  const VideoPlay play = StartVideoPlay(*game);
  EXPECT_EQ(play.OffenseFormationX(6), -3);
  // Offence Y and defence X change sign on the way in (14 to -14, -8 to 8); offence X and defence
  // Y do not.
  EXPECT_EQ(play.OffenseFormationY(2), -14);
  EXPECT_EQ(play.DefenseFormationX(10), 8);
  EXPECT_EQ(play.DefenseFormationY(10), 5);
  EXPECT_EQ(play.OffenseKeyX.At(30, 6), kNoTarget);
  EXPECT_EQ(play.KeyBallHolder.At(3), 0);
  EXPECT_EQ(play.YardsPerKeyframe, 3);
}

class IdentifyVideoMarkersTest : public ::testing::Test {
 protected:
  IdentifyVideoMarkersTest() {
    game->OffenseSide = 2;
    game->DefenseSide = 1;
    game->OffenseFormation = 4;
    game->DefenseFormation = 7;
    // Player numbers carry their slot: offence 20 + slot, defence 40 + slot, so 43 must give
    // marker 3.
    for (int s = 1; s <= 11; ++s) {
      lineups->OffenseLineup[2][4][static_cast<size_t>(s)] = static_cast<uint8_t>(20 + s);
      lineups->DefenseLineup[1][7][static_cast<size_t>(s)] = static_cast<uint8_t>(40 + s);
    }
  }
  void Identify() { IdentifyVideoMarkers(*game, *lineups, play); }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  std::unique_ptr<Lineups> lineups = std::make_unique<Lineups>();
  VideoPlay play;
};

TEST_F(IdentifyVideoMarkersTest, FindsEachPlayersSlotInTheCurrentFormations) {
  game->PlayDefender = 43;
  game->Tackler = 49;
  game->PursuitDefender = 50;
  game->AssistTackler = 51;
  game->Interceptor = 44;
  game->FumbleOutcome = "D";
  game->FumbleRecoverer = 45;
  Identify();
  EXPECT_EQ(play.MainDefenderMarker, 3);
  EXPECT_EQ(play.PursuitMarker, 10);
  EXPECT_EQ(play.AssistMarker, 11);
  EXPECT_EQ(play.InterceptorMarker, 4);
  EXPECT_EQ(play.RecovererMarker, 5);
  EXPECT_EQ(play.TrickPasserMarker, 0);

  game->PassResult = "K";  // on a sack the tackler is the main defender
  game->FumbleOutcome = "O";
  // "O" sends the search to the offence, where 26 is slot 6; under "D" above, 45 was slot 5 of the
  // defence.
  game->FumbleRecoverer = 26;
  Identify();
  EXPECT_EQ(play.MainDefenderMarker, 9);
  EXPECT_EQ(play.RecovererMarker, 6);
}

TEST_F(IdentifyVideoMarkersTest, PlayersNotOnTheFieldLeaveTheMarkersAtZero) {
  lineups->DefenseLineup[1][7][11] = 0;  // an empty slot never matches "nobody"
  game->PursuitDefender = 999;           // the kick plays' value
  game->AssistTackler = 0;
  game->Interceptor = 12;
  // 41 does stand in defensive slot 1, but an outcome other than "O" or "D" searches neither side.
  game->FumbleOutcome = "Y";
  game->FumbleRecoverer = 41;
  Identify();
  EXPECT_EQ(play.PursuitMarker, 0);
  EXPECT_EQ(play.AssistMarker, 0);
  EXPECT_EQ(play.InterceptorMarker, 0);
  EXPECT_EQ(play.RecovererMarker, 0);
}

TEST_F(IdentifyVideoMarkersTest, TrickPasserIsABackOrReceiverSlotElseTheQuarterback) {
  struct Case {
    const char* call;
    int passer;
    int marker;
  };
  // The cases share one play, so the last also shows that a marker of 6 left by the case before
  // goes back to 0.
  const Case cases[] = {
      {"WRPASS", 24, 4}, {"RBPASS", 21, 1}, {"TEPASS", 26, 6}, {"TEPASS", 0, 6}, {"SHORT", 24, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    game->PlayCall = c.call;
    game->Passer = c.passer;
    Identify();
    EXPECT_EQ(play.TrickPasserMarker, c.marker);
  }
}

}  // namespace
}  // namespace huddle
