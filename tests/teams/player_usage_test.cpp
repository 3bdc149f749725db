/*
 * Tests the usage window's functions on a LineupSession, whose helpers reach the players, ratings
 * and statistics of slot 1. Targets come either from real statistics through SetAllToRealUsage or
 * from typed text through StoreUsageBox, and both write into the player's ratings.
 * DisplayPlayerUsage turns the stored values back into box texts, so some tests store first and
 * then read the window. The active mark and the current injury live in the player record instead.
 */
#include "teams/player_usage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineup_session.h"

namespace huddle {
namespace {

using test::LineupSession;

// Season targets are the real totals, and game targets are the totals divided by games and
// rounded: 30 / 12 = 2.5 gives 3, and 17 / 12 = 1.42 gives 1.
TEST(PlayerUsage, RealUsageForTheTeamsPlacesOnly) {
  LineupSession t;
  t.Add(1, "RB");
  t.Real(1).Games = 12;
  t.Real(1).RushAttempts = 30;  // 2.5 a game
  t.Real(1).Receptions = 17;    // 1.42 a game
  t.Real(1).PassAttempts = 4;
  t.Add(2, "WR");
  // With no games there is nothing to divide by, and the totals themselves become the game
  // targets, 3 and 41.
  t.Real(2).Games = 0;
  t.Real(2).RushAttempts = 3;
  t.Real(2).Receptions = 41;
  // A player of another team in the slot keeps his targets.
  t.Add(3, "QB").Team = LineupSession::kTeam + 1;
  t.Real(3).Games = 16;
  t.Real(3).PassAttempts = 500;
  t.Ratings(3).PassTargetSeason = 7;

  SetAllToRealUsage(t.s.slots, 1, LineupSession::kTeam);
  const PlayerRatings& one = t.Ratings(1);
  EXPECT_EQ(one.RushTargetSeason, 30);
  EXPECT_EQ(one.RushTargetGame, 3);
  EXPECT_EQ(one.ReceiveTargetSeason, 17);
  EXPECT_EQ(one.ReceiveTargetGame, 1);
  EXPECT_EQ(one.PassTargetSeason, 4);
  EXPECT_EQ(one.UsageMarker, 33);
  EXPECT_EQ(t.Ratings(2).RushTargetGame, 3);
  EXPECT_EQ(t.Ratings(2).ReceiveTargetGame, 41);
  EXPECT_EQ(t.Ratings(3).PassTargetSeason, 7);
  // The marker stays at 0 for a place that was passed over.
  EXPECT_EQ(t.Ratings(3).UsageMarker, 0);
}

TEST(PlayerUsage, TypedTextIsStoredWhileItLiesInTheBoxsRange) {
  struct Case {
    UsageBox box;
    std::vector<std::string> typed;  // the box's text after each change
    int stored;
  };
  // Text outside the range leaves the last accepted value. Typing 250 stores 2, then 25, and the
  // refused 250 leaves 25, while 199 is still accepted. Empty text and a lone minus sign are not
  // ignored; they store 0.
  const std::vector<Case> cases = {
      {UsageBox::SeasonReceiving, {"2", "25", "250"}, 25},
      {UsageBox::SeasonReceiving, {"1", "19", "199"}, 199},
      {UsageBox::SeasonRushing, {"9", "99", "999"}, 999},
      {UsageBox::SeasonPassing, {"4", "45", "450"}, 450},
      {UsageBox::GameRushing, {"9", "99"}, 99},
      {UsageBox::GameReceiving, {"5", "5x"}, 5},
      {UsageBox::CurrentInjury, {"3", ""}, 0},
      {UsageBox::GameRushing, {"7", "-"}, 0},
      {UsageBox::GameRushing, {"-3"}, 11},  // below the range: unchanged
      {UsageBox::GameRushing, {"2.5"}, 2},  // halves go to the even neighbour
      {UsageBox::GameRushing, {"3.5"}, 4},
  };
  for (const Case& c : cases) {
    LineupSession t;
    t.Add(5, "RB");
    PlayerRatings& r = t.Ratings(5);
    // A start value other than 0 separates "left unchanged" from "stored as 0" in the -3 case.
    r.RushTargetGame = 11;
    for (const std::string& text : c.typed) StoreUsageBox(t.s.slots, 1, 5, c.box, text);
    // The array is indexed by the box's enum value, so its order must follow UsageBox. Contract is
    // text and has no entry, so it cannot be used in this table.
    const int values[] = {r.RushTargetSeason,  r.RushTargetGame,   r.ReceiveTargetSeason,
                          r.ReceiveTargetGame, r.PassTargetSeason, t.Player(5).Injury};
    EXPECT_EQ(values[static_cast<size_t>(c.box)], c.stored) << c.typed.back();
  }
}

TEST(PlayerUsage, TheContractIsKeptInSixCharacters) {
  LineupSession t;
  t.Add(5, "RB");
  // Outer blanks are dropped before the text is padded to six characters.
  StoreUsageBox(t.s.slots, 1, 5, UsageBox::Contract, " 2y ");
  EXPECT_EQ(t.Ratings(5).Contract, "2y    ");
  StoreUsageBox(t.s.slots, 1, 5, UsageBox::Contract, "Franchise");
  EXPECT_EQ(t.Ratings(5).Contract, "Franch");
  EXPECT_EQ(DisplayPlayerUsage(t.s.slots, 1, 5).boxes[static_cast<size_t>(UsageBox::Contract)], "Franch");
  // Zero bytes were never typed: the box shows nothing, and the box's six characters stay free.
  t.Ratings(5).Contract = std::string(6, '\0');
  EXPECT_EQ(DisplayPlayerUsage(t.s.slots, 1, 5).boxes[static_cast<size_t>(UsageBox::Contract)], "");
  // The explicit length is needed because a string built from the literal alone would end at the
  // first zero byte.
  t.Ratings(5).Contract = std::string("AB\0\0\0\0", 6);
  EXPECT_EQ(DisplayPlayerUsage(t.s.slots, 1, 5).boxes[static_cast<size_t>(UsageBox::Contract)], "AB");
}

TEST(PlayerUsage, ActiveMarks) {
  LineupSession t;
  t.Add(5, "RB");
  SetPlayerActive(t.s.slots, 1, 5, false);
  // 99 marks a player as inactive and 0 as active.
  EXPECT_EQ(t.Player(5).Inactive, 99);
  EXPECT_FALSE(DisplayPlayerUsage(t.s.slots, 1, 5).active);
  SetPlayerActive(t.s.slots, 1, 5, true);
  EXPECT_EQ(t.Player(5).Inactive, 0);
  EXPECT_TRUE(DisplayPlayerUsage(t.s.slots, 1, 5).active);

  // Every one of the 75 places, empty or not, whatever its team.
  for (int p = 1; p <= kRosterPlayers; ++p) t.Player(p).Inactive = 99;
  SetAllActive(t.s.slots, 1);
  for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_EQ(t.Player(p).Inactive, 0) << p;
}

TEST(PlayerUsage, WhatTheWindowShows) {
  LineupSession t;
  t.Add(5, "RB").Injury = 2;
  t.Ratings(5).RushTargetSeason = 210;
  t.Ratings(5).RushTargetGame = 13;
  t.Ratings(5).ReceiveTargetSeason = 30;
  t.Ratings(5).ReceiveTargetGame = 2;
  t.Ratings(5).PassTargetSeason = 1;
  t.Ratings(5).Contract = "FA    ";
  const UsageDisplay shown = DisplayPlayerUsage(t.s.slots, 1, 5);
  // The fixture's full names have the form "Last5, First5"; the frame turns them round.
  EXPECT_EQ(shown.frame, "First5 Last5");
  EXPECT_EQ(shown.boxes, (std::array<std::string, kUsageBoxes>{"210", "13", "30", "2", "1", "2", "FA"}));
  TeamRecord team;
  // City is padded with blanks, which must go before the rest of the caption is appended.
  team.City = "Chicago        ";
  EXPECT_EQ(UsageCaption(team), "Chicago Player Usage");
  // These are the numbers of characters a box takes, and the contract's 6 matches the width it is
  // stored in.
  EXPECT_EQ(UsageBoxLength(UsageBox::SeasonRushing), 3);
  EXPECT_EQ(UsageBoxLength(UsageBox::GameReceiving), 2);
  EXPECT_EQ(UsageBoxLength(UsageBox::CurrentInjury), 2);
  EXPECT_EQ(UsageBoxLength(UsageBox::Contract), 6);
}

}  // namespace
}  // namespace huddle
