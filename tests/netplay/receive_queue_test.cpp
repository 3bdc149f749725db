#include "netplay/receive_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game.h"

namespace huddle {
namespace {

std::vector<std::string> Drain(ReceiveQueue& q) {
  std::vector<std::string> types;
  while (auto m = q.Next()) types.push_back(m->type);
  return types;
}

std::string Sized(std::string_view type, size_t length) {
  std::string m = BareMessage(type);
  m.resize(length, '.');
  return m;
}

TEST(ReceiveQueue, TwoMessagesInOneArrivalAreBothTaken) {
  ReceiveQueue q(NetRole::kHost);
  q.Append(ChatFor("hello") + BareMessage("TIMEOUT"));
  auto first = q.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->type, "CHAT");
  EXPECT_EQ(first->bytes, ChatFor("hello"));
  auto second = q.Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->type, "TIMEOUT");
  EXPECT_FALSE(q.Next());
  EXPECT_EQ(q.Pending(), 0u);
}

// A message whose first part arrives alone waits for the rest: a long one, and one whose type field
// is still incomplete.
TEST(ReceiveQueue, AnIncompleteMessageWaitsForTheRest) {
  struct Case {
    NetRole role;
    std::string message;
    size_t firstPart;
  };
  const Case cases[] = {
      {NetRole::kClient, Sized("UPDATE", 2485), 1000},
      {NetRole::kClient, ChatFor("x"), 19},
      {NetRole::kHost, ChatFor("x"), 19},
  };
  for (const auto& c : cases) {
    ReceiveQueue q(c.role);
    q.Append(c.message.substr(0, c.firstPart));
    EXPECT_FALSE(q.Next());
    EXPECT_EQ(q.Pending(), c.firstPart);
    q.Append(c.message.substr(c.firstPart));
    auto m = q.Next();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->bytes, c.message);
    EXPECT_EQ(q.Pending(), 0u);
  }
}

TEST(ReceiveQueue, TheClientStepsOverLeadingBlanksOneAtATime) {
  ReceiveQueue q(NetRole::kClient);
  Game g;
  g.Quarter = 3;
  g.Down = 2;
  g.QuarterClock = 431;
  g.Score = {0, 7, 10};
  const std::string scoreboard = EncodeMessage(ScoreboardFor(g));
  q.Append("    " + scoreboard);
  // Each blank-led head is unknown and costs one character; then the scoreboard is whole.
  for (size_t blanks = 4; blanks > 0; --blanks) {
    ReceiveQueue probe(NetRole::kClient);
    probe.Append(std::string(blanks, ' ') + scoreboard.substr(0, 30));
    EXPECT_FALSE(probe.Next());
    EXPECT_EQ(probe.Pending(), 30u) << blanks << " blanks";
  }
  auto m = q.Next();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->type, "SCOREBOARD");
  EXPECT_EQ(m->bytes, scoreboard);
  EXPECT_EQ(q.Pending(), 0u);
  const ScoreboardMessage decoded = DecodeMessage<ScoreboardMessage>(m->bytes);
  ASSERT_EQ(CheckScoreboard(decoded), "");
  Game back;
  ApplyScoreboard(decoded, back);
  EXPECT_EQ(back.QuarterClock, 431);
  EXPECT_EQ(back.Score[2], 10);
}

TEST(ReceiveQueue, UnknownTypesDropAllPending) {
  struct Case {
    NetRole role;
    std::string arrival;
    size_t left;
  };
  const Case cases[] = {
      // The host drops everything behind an unknown type, a good message included.
      {NetRole::kHost, BareMessage("NONSENSE") + ChatFor("lost"), 0},
      // So does it when the head begins with a blank.
      {NetRole::kHost, " " + ChatFor("lost"), 0},
      // The client drops all behind an unknown type that does not begin with a blank.
      {NetRole::kClient, BareMessage("NONSENSE") + ChatFor("lost"), 0},
      // A type of the other role is unknown here.
      {NetRole::kClient, Sized("OFFENSE", 451), 0},
  };
  for (const auto& c : cases) {
    ReceiveQueue q(c.role);
    q.Append(c.arrival);
    EXPECT_TRUE(Drain(q).empty());
    EXPECT_EQ(q.Pending(), c.left);
  }
}

TEST(ReceiveQueue, JunkIsDroppedWithinTheBound) {
  for (NetRole role : {NetRole::kHost, NetRole::kClient}) {
    for (char junk : {'A', ' ', '\0'}) {
      ReceiveQueue q(role);
      const std::string chunk(ReceiveQueue::kReadChunk, junk);
      for (int i = 0; i < 160; ++i) {  // 10 MiB
        q.Append(chunk);
        EXPECT_TRUE(Drain(q).empty());
        ASSERT_LE(q.Pending(), q.Bound());
      }
      EXPECT_LT(q.Pending(), 20u);
      // The stream is usable again behind the junk.
      q.Clear();
      q.Append(ChatFor("after"));
      EXPECT_EQ(Drain(q), std::vector<std::string>{"CHAT"});
    }
  }
}

// A peer that announces the longest message and never finishes it holds at most that message.
TEST(ReceiveQueue, AnUnfinishedLongMessageStaysWithinTheBound) {
  ReceiveQueue q(NetRole::kClient);
  const std::string game = Sized("GAME-COMING", 160860);
  for (size_t at = 0; at + ReceiveQueue::kReadChunk < game.size(); at += ReceiveQueue::kReadChunk) {
    q.Append(std::string_view(game).substr(at, ReceiveQueue::kReadChunk));
    EXPECT_FALSE(q.Next());
    EXPECT_LE(q.Pending(), q.Bound());
  }
  EXPECT_THROW(q.Append(std::string(ReceiveQueue::kReadChunk + 1, 'x')), std::length_error);
}

}  // namespace
}  // namespace huddle
