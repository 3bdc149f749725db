// Releasing, erasing, drafting and trading players of the roster, on a copy of the demo league.

#include "teams/transactions.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "demo_league_fixture.h"
#include "league/agents.h"
#include "model/lineups.h"
#include "model/roster_file.h"
#include "support/folder_contents.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// A player's seven records as the files store them: each packed record's own bytes (the pass
// breakdown 99, the depth record 95), so the unused tail of a file slot is never compared.
std::vector<std::vector<uint8_t>> Packed(const PlayerRecords& r) {
  // The order here is the order of a player's seven consecutive records on file, and StoredRecords
  // pairs the two lists by index. Moving an entry would compare a record with the wrong slot.
  return {PackRecord(r.Player),       PackRecord(r.RealStats),      PackRecord(r.SeasonStats),
          PackRecord(r.PassAnalysis), PackRecord(r.RunRecAnalysis), PackRecord(r.Ratings),
          PackRecord(r.DepthChart)};
}

// Records first..first + 6 of a file of 100-byte records, each cut to the length `like` gives.
std::vector<std::vector<uint8_t>> StoredRecords(const fs::path& file, int64_t first,
                                                const std::vector<std::vector<uint8_t>>& like) {
  const RecordFile records(file, 100);
  std::vector<std::vector<uint8_t>> result;
  for (size_t k = 0; k < like.size(); ++k) {
    std::vector<uint8_t> slot = records.ReadSlot(first + static_cast<int64_t>(k));
    // The slot is cut to the packed length of its counterpart: a depth record keeps 95 bytes and a
    // pass breakdown 99. Without this the vectors would differ in size and never be equal.
    slot.resize(like[k].size());
    result.push_back(slot);
  }
  return result;
}

// A league without free agents may have no pool file, and file_size throws when the file is
// missing. A missing file therefore counts as length 0.
uint64_t AgentsLength(const fs::path& league) {
  return fs::exists(league / "AGENTS") ? fs::file_size(league / "AGENTS") : 0;
}

class Transactions : public test::DemoLeagueTest {
 protected:
  // The team is taken from GameTeams[slot], so the result is right only while that entry names the
  // team loaded in the slot. Places marked 0 or 255 do not count.
  int Count(int slot = 1) {
    return TeamPlayerCount(s.slots, slot, s.game.GameTeams[static_cast<size_t>(slot)]);
  }
  // Leaves `keep` players on the team in slot 1 by emptying the places above them.
  void KeepPlayers(int keep) {
    // Counts the places of teams[0] as they are met, so other places are skipped without using up
    // the quota. With keep = 40 the 41st player found and those after him get Team 0. The change
    // is in memory, and a test that needs it on file must call Save.
    int kept = 0;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRecord& player = Player(1, p);
      if (player.Team != teams[0]) continue;
      if (++kept > keep) player.Team = 0;
    }
  }
  // A formation role is recorded in three ways: platoon tables indexed by player, lineup tables
  // that hold the player's number, and slot bytes in his own ratings. All three are searched, so a
  // role cleared in one but left in another still returns true. The kicking and holding roles are
  // not covered and need their own checks.
  bool InAnyFormation(int slot, int p) {
    const Lineups& l = s.slots.lineups;
    const auto side = static_cast<size_t>(slot);
    for (const auto& f : l.OffensePlatoonSlot[side])
      if (f[static_cast<size_t>(p)] != 0) return true;
    for (const auto& f : l.DefensePlatoonSlot[side])
      if (f[static_cast<size_t>(p)] != 0) return true;
    // Here the stored value is the player number and not a mark, so the test compares with p where
    // the platoon loops compare with 0.
    for (const auto& f : l.OffenseLineup[side])
      for (uint8_t place : f)
        if (place == p) return true;
    for (const auto& f : l.DefenseLineup[side])
      for (uint8_t place : f)
        if (place == p) return true;
    const PlayerRatings& r = s.slots.SlotRatings[side][static_cast<size_t>(p)];
    for (uint8_t b : r.OffenseSlots)
      if (b != 0) return true;
    for (uint8_t b : r.DefenseSlots)
      if (b != 0) return true;
    return false;
  }
};

TEST_F(Transactions, ReleaseAppendsThePlayerToThePoolAndEmptiesHisPlaces) {
  // A pool of one agent already: it ends 5 bytes short of whole records.
  const PlayerRecords other = TakeFromSlot(s.slots, 1, 1);
  AppendAgents(s.setup, s.league, {&other, 1});
  const uint64_t before = AgentsLength(League());
  // One agent takes seven records of 100 bytes, and the closing depth record is 5 bytes short: 700
  // - 5 = 695.
  ASSERT_EQ(before, 695u);

  const int p = StarterOnOffense();
  ASSERT_NE(p, 0);
  // A reference into the slot, so the checks after the release read what the release did to this
  // same record.
  PlayerRecord& player = Player(1, p);
  player.PunterFlag = 1;
  player.KickoffKickerFlag = 1;
  player.KickReturnerNumber = 2;
  player.HolderFlag = 1;
  // Set beforehand so that the false expected below must come from the release: once the file has
  // grown, a list loaded earlier is out of date.
  s.league.AgentsLoaded = true;
  Messages().answers = {true};
  ASSERT_TRUE(ReleasePlayerAsked(s, 1, p));

  // Read after the release, which works because the place keeps the player's name when he leaves.
  const std::string name(RTrim(player.ShortName));
  EXPECT_EQ(Messages().shown.back().text, "Are you sure you want to release " + name);
  EXPECT_EQ(Messages().shown.back().title, "Release " + name);
  EXPECT_EQ(Messages().shown.back().icon, MessageIcon::Critical);
  EXPECT_EQ(player.Team, 255);
  EXPECT_FALSE(InAnyFormation(1, p));
  EXPECT_EQ(player.PunterFlag + player.KickoffKickerFlag + player.KickReturnerNumber, 0);
  EXPECT_EQ(player.HolderFlag, 1);  // kept
  EXPECT_FALSE(s.league.AgentsLoaded);

  // The new agent starts at byte 700, so the 5 bytes missing from the old end are filled in, and
  // the new end is short again: 695 + 700 = 1395 = 1400 - 5.
  EXPECT_EQ(AgentsLength(League()), before + 700);
  // Taken from the slot after the release, so the comparison demands that the pool received the
  // record with Team 255 and the cleared marks, not the player as he was before.
  const auto expected = Packed(TakeFromSlot(s.slots, 1, static_cast<size_t>(p)));
  // Agent n begins at record 7n - 6, so the second agent begins at record 8.
  EXPECT_EQ(StoredRecords(League() / "AGENTS", 8, expected), expected);
}

TEST_F(Transactions, ReleaseRefusalsChangeNothing) {
  // Place 0 stands for no selection and is refused before the question is asked.
  EXPECT_FALSE(ReleasePlayerAsked(s, 1, 0));
  EXPECT_EQ(Messages().shown.back().text, "You must highlight a player to release.");
  EXPECT_EQ(Messages().shown.back().title, "Release Player");
  const int p = StarterOnOffense();
  Messages().answers = {false};
  EXPECT_FALSE(ReleasePlayerAsked(s, 1, p));
  EXPECT_EQ(Player(1, p).Team, teams[0]);
  EXPECT_TRUE(InAnyFormation(1, p));
  // Zero shows that refusing the question left the pool unwritten.
  EXPECT_EQ(AgentsLength(League()), 0u);
}

TEST_F(Transactions, ReleaseAllEmptiesTheTeamIntoThePool) {
  KeepPlayers(40);
  // Saving and reloading makes file and slot agree on 40 players. Without it the shortened roster
  // would exist in memory alone.
  Save(1);
  Load(1, teams[0]);
  ASSERT_EQ(Count(), 40);
  // Releasing a whole team asks twice, and both answers must be yes.
  Messages().answers = {true, true};
  ASSERT_TRUE(ReleaseAllAsked(s, 1));
  // 280 records, the last one a depth record 5 bytes short.
  EXPECT_EQ(AgentsLength(League()), 28000u - 5);
  // The count has to allow for the short tail: 27995 / 700 is just under 40, so plain integer
  // division would give 39.
  EXPECT_EQ(AgentCountOf(AgentsLength(League())), 40);
  EXPECT_EQ(Count(), 0);
  // The test does not save after the release, so an empty team after this reload proves that the
  // release wrote the roster file itself.
  Load(1, teams[0]);
  EXPECT_EQ(Count(), 0);
}

TEST_F(Transactions, ReleaseAllRefusals) {
  struct Case {
    std::string mode;
    std::deque<bool> answers;
    size_t questions;
  };
  // A no to the first question stops after one, a no to the second after two, and during a game
  // the refusal comes before any question.
  const Case cases[] = {{"ROSTER", {false}, 1}, {"ROSTER", {true, false}, 2}, {"GAMELINEUP", {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.size());
    Messages().shown.clear();
    s.game.ScreenMode = c.mode;
    Messages().answers = c.answers;
    const int before = Count();
    // The snapshot covers the contents of the league folder, so a pool or roster written before
    // the last question was answered would show up.
    const auto files = test::FolderContents(League());
    EXPECT_FALSE(ReleaseAllAsked(s, 1));
    EXPECT_EQ(Count(), before);
    EXPECT_TRUE(test::FolderContents(League()) == files);
    size_t questions = 0;
    // The message list also holds plain notices such as the refusal during a game, so just the
    // entries marked as questions are counted.
    for (const auto& m : Messages().shown) questions += m.question ? 1 : 0;
    EXPECT_EQ(questions, c.questions);
    if (c.questions == 0) {
      EXPECT_EQ(Messages().shown.back().text, "This option is not available during a game");
    }
  }
}

TEST_F(Transactions, EraseEmptiesThePlaceUnlessHePlayed) {
  EXPECT_FALSE(ErasePlayerAsked(s, 1, 0));
  EXPECT_EQ(Messages().shown.back().text, "You must highlight a player to erase.");
  EXPECT_EQ(Messages().shown.back().title, "Erase Player");

  const int p = StarterOnOffense();
  const std::string name(RTrim(Player(1, p).ShortName));
  // Games in the season line is what blocks the erasure. The later steps show that season yards
  // alone, or 16 games in the real statistics, do not.
  Season(1, p).Games = 3;
  EXPECT_FALSE(ErasePlayerAsked(s, 1, p));
  EXPECT_EQ(Messages().shown.back().text, name + " has already played games and may not be deleted!");
  EXPECT_EQ(Messages().shown.back().title, name + " may not be deleted!");

  Season(1, p).Games = 0;
  Season(1, p).RushYards = 40;
  Messages().answers = {false};
  EXPECT_FALSE(ErasePlayerAsked(s, 1, p));
  EXPECT_EQ(Player(1, p).Team, teams[0]);

  const int before = Count();
  // A copy, not a reference: it must keep the ratings from before the erasure for the last
  // comparison.
  const PlayerRatings ratings = s.slots.SlotRatings[1][static_cast<size_t>(p)];
  s.slots.SlotStats[kRealStats][1][static_cast<size_t>(p)].Games = 16;
  s.slots.SlotDepthCharts[1][static_cast<size_t>(p)].QuarterbackDepth = 4;
  s.slots.SlotPassAnalysis[1][static_cast<size_t>(p)].MvpAwards = 2;
  Messages().answers = {true};
  ASSERT_TRUE(ErasePlayerAsked(s, 1, p));
  EXPECT_EQ(Messages().shown.back().text, "Are you sure you want to erase " + name);
  EXPECT_EQ(Count(), before - 1);
  const PlayerRecord& erased = Player(1, p);
  // An erased place gets Team 0, while a released player leaves 255 behind.
  EXPECT_EQ(erased.Team, 0);
  for (const std::string* text : {&erased.ShortName, &erased.FullName, &erased.OffensePosition,
                                  &erased.DefensePosition, &erased.SpecialPosition})
    EXPECT_TRUE(RTrim(*text).empty());
  // Compares packed bytes with those of a freshly constructed record of the same type.
  // std::decay_t strips the const and the reference so that the type can be constructed.
  const auto zero = [](const auto& record) {
    return PackRecord(record) == PackRecord(std::decay_t<decltype(record)>{});
  };
  EXPECT_TRUE(zero(s.slots.SlotStats[kRealStats][1][static_cast<size_t>(p)]));
  EXPECT_TRUE(zero(Season(1, p)));
  EXPECT_TRUE(zero(s.slots.SlotDepthCharts[1][static_cast<size_t>(p)]));
  EXPECT_TRUE(zero(s.slots.SlotPassAnalysis[1][static_cast<size_t>(p)]));
  EXPECT_TRUE(zero(s.slots.SlotRunRecAnalysis[1][static_cast<size_t>(p)]));
  // The ratings are the one part of the place that erasing is expected to leave as it was.
  EXPECT_EQ(PackRecord(s.slots.SlotRatings[1][static_cast<size_t>(p)]), PackRecord(ratings));
}

TEST_F(Transactions, AFullTeamTakesNoNewPlayer) {
  for (int p = 1; p <= kRosterPlayers; ++p) {
    Player(1, p).Team = static_cast<uint8_t>(teams[0]);
    Player(1, p).ShortName = FixedText("P" + std::to_string(p), 10);
  }
  EXPECT_TRUE(TeamIsFull(s, 1));
  EXPECT_EQ(Messages().shown.back().text, "This team is full!");
  EXPECT_EQ(Messages().shown.back().title, "75 players!");
  Messages().shown.clear();
  // The full roster is checked first, so a single message appears and the draft team question is
  // not reached.
  EXPECT_FALSE(PrepareRosterDraft(s, 1));
  ASSERT_EQ(Messages().shown.size(), 1u);
  EXPECT_EQ(Messages().shown[0].text, "This team is full!");
  // One place marked 255 brings the team to 74 players, which is enough for it to stop being full.
  Player(1, 75).Team = 255;
  EXPECT_FALSE(TeamIsFull(s, 1));
}

TEST_F(Transactions, TheDraftMayMakeADraftTeamButNeverRunsInAGame) {
  struct Case {
    std::string kind;
    std::string mode;
    bool answer;
    bool opens;
    std::string kindAfter;
  };
  // The answer matters just for a team that is not of kind "D". Refusing the change still opens
  // the draft. In the last row the question comes before the game check, so the kind turns to "D"
  // although the draft does not open.
  const Case cases[] = {
      {"P", "ROSTER", false, true, "P"},
      {"P", "ROSTER", true, true, "D"},
      {"D", "ROSTER", true, true, "D"},
      {"P", "GAMELINEUP", true, false, "D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + c.mode);
    Messages().shown.clear();
    s.game.ScreenMode = c.mode;
    s.slots.SlotTeams[1].TeamKind = c.kind;
    // Assigned afresh in each pass, since the "D" row asks nothing and would otherwise leave its
    // answer for the next one.
    Messages().answers = {c.answer};
    EXPECT_EQ(PrepareRosterDraft(s, 1), c.opens);
    EXPECT_EQ(s.slots.SlotTeams[1].TeamKind, c.kindAfter);
    const bool asked = !Messages().shown.empty() && Messages().shown[0].question;
    EXPECT_EQ(asked, c.kind != "D");
    if (asked) {
      EXPECT_EQ(Messages().shown[0].title, "Not a draft team!");
      EXPECT_EQ(Messages().shown[0].icon, MessageIcon::Critical);
    }
    if (!c.opens) {
      EXPECT_EQ(Messages().shown.back().text, "You can't draft during a game!");
      EXPECT_EQ(Messages().shown.back().title, "Invalid Choice!");
    } else {
      // The team is saved before the window opens.
      EXPECT_EQ(RecordFile(ResolveFile(League(), "TEAMS"), 420).Read<TeamRecord>(teams[0]).TeamKind,
                c.kindAfter);
    }
  }
}

class Trade : public Transactions {
 protected:
  fs::path RosterOf(int team) { return ResolveFile(League(), RosterFileName(team)); }
};

TEST_F(Trade, RefusalsNameTheReason) {
  // Searches for the first location with a blank city name. The loop has no upper bound and relies
  // on the demo league leaving a location unused.
  int freeLocation = 1;
  while (!RTrim(s.league.CityNames[static_cast<size_t>(freeLocation)]).empty()) ++freeLocation;
  const int p = StarterOnOffense();
  EXPECT_FALSE(TradePlayer(s, p, freeLocation));
  EXPECT_EQ(Messages().shown.back().text, "There is not a team here!");
  EXPECT_EQ(Messages().shown.back().title, "Trade Player");
  EXPECT_FALSE(TradePlayer(s, p, teams[0]));
  EXPECT_EQ(Messages().shown.back().text, "This player is already on this team!");
  Messages().answers = {false};
  EXPECT_FALSE(TradePlayer(s, p, teams[1]));
  const std::string city(RTrim(s.league.CityNames[static_cast<size_t>(teams[1])]));
  const std::string question = "Trade " + std::string(RTrim(Player(1, p).ShortName)) + " to " + city + "?";
  EXPECT_EQ(Messages().shown.back().text, question);
  EXPECT_EQ(Messages().shown.back().title, question);
  EXPECT_EQ(Player(1, p).Team, teams[0]);
}

TEST_F(Trade, AReceiverWithoutOpeningsNamesBothCounts) {
  // 70 players and 5 departed players with statistics: no opening.
  Load(2, teams[1]);
  // Gives places 1 to `players` to the receiving team and marks the rest 255: fill(70) makes 70
  // players and 5 departed, fill(75) leaves no departed player.
  const auto fill = [this](int players) {
    for (int p = 1; p <= 75; ++p) {
      Player(2, p).Team = p <= players ? static_cast<uint8_t>(teams[1]) : 255;
      Player(2, p).ShortName = FixedText("R" + std::to_string(p), 10);
      Player(2, p).FullName = FixedText("R" + std::to_string(p), 20);
      Player(2, p).OffensePosition = FixedText("WR", 5);
    }
  };
  fill(70);
  const std::string city(RTrim(s.slots.SlotTeams[2].City));
  EXPECT_EQ(NoOpeningsMessage(s.slots, 2, teams[1]),
            city + " has no roster openings! - 70 players + 5 traded free agents with stats.");
  // One place with Team 0 is an opening, and an empty message means that there is room.
  Player(2, 75).Team = 0;
  EXPECT_EQ(NoOpeningsMessage(s.slots, 2, teams[1]), "");

  // A full roster refuses the trade itself: nothing is written, the player stays.
  fill(75);
  // Saved before the snapshot, since otherwise this write would itself count as a change made by
  // the trade.
  Save(2);
  const auto before = test::FolderContents(League());
  const int p = StarterOnOffense();
  Messages().answers = {true};
  EXPECT_FALSE(TradePlayer(s, p, teams[1]));
  const std::string text = city + " has no roster openings! - 75 players + 0 traded free agents with stats.";
  EXPECT_EQ(Messages().shown.back().text, text);
  EXPECT_EQ(Messages().shown.back().title, text);
  EXPECT_TRUE(test::FolderContents(League()) == before);
  EXPECT_EQ(Player(1, p).Team, teams[0]);
  EXPECT_TRUE(InAnyFormation(1, p));
}

TEST_F(Trade, ThePlayerMovesInHisStoredFormAndLeavesEveryRole) {
  struct Case {
    int leagueGames;
    bool reset;
    uint8_t oldEntry;
  };
  // The old entry depends on league games alone: with none it becomes 0 and is free, with three it
  // becomes 255 whether or not the statistics are reset.
  const Case cases[] = {{0, false, 0}, {3, false, 255}, {3, true, 255}};
  for (const Case& c : cases) {
    // Gives the traces 0, 30 and 31, one for each case.
    SCOPED_TRACE(c.leagueGames * 10 + c.reset);
    // Both teams are loaded again in each pass because the pass before moved a player. The trade
    // leaves the giver's file alone, so this reload brings him back.
    Load(1, teams[0]);
    Load(2, teams[1]);
    // The receiving place: the first empty one, else the first a departed player left.
    int entry = 0;
    // The condition `entry == 0` ends the search at the first hit and also keeps the second loop
    // from running when an empty place was found.
    for (int q = 1; q <= kRosterPlayers && entry == 0; ++q)
      if (Player(2, q).Team == 0) entry = q;
    for (int q = 1; q <= kRosterPlayers && entry == 0; ++q)
      if (Player(2, q).Team != teams[1]) entry = q;
    ASSERT_NE(entry, 0);
    const int p = StarterOnOffense();
    ASSERT_NE(p, 0);
    // The kickoff kicker, holder and second kick returner, with depth ranks.
    Lineups& l = s.slots.lineups;
    // Each kicking role is held twice, as a player number in the lineups and as a mark on the
    // player. Both are set so that the trade has to clear both.
    l.KickoffKicker[1] = p;
    l.Holder[1] = p;
    l.KickReturners[1][2] = p;
    Player(1, p).KickoffKickerFlag = 1;
    Player(1, p).HolderFlag = 1;
    Player(1, p).KickReturnerNumber = 2;
    s.slots.SlotDepthCharts[1][static_cast<size_t>(p)].WideReceiverDepth = 7;
    Season(1, p).Games = static_cast<uint8_t>(c.leagueGames);
    Season(1, p).Receptions = 12;
    // Taken before the trade to show later that the giving team changes in memory only, and that
    // saving it is left to the caller.
    const auto giverFile = test::FileBytes(RosterOf(teams[0]));

    // The first answer confirms the trade, the second decides on the reset.
    Messages().answers = {true, c.reset};
    ASSERT_TRUE(TradePlayer(s, p, teams[1]));
    EXPECT_EQ(Messages().shown.back().text,
              "Reset " + std::string(RTrim(Player(1, p).ShortName)) + " stats with his new team?");

    // The giving team: no role, place or depth rank left; the old entry by his league games.
    EXPECT_EQ(l.KickoffKicker[1], 0);
    EXPECT_EQ(l.Holder[1], 0);
    EXPECT_EQ(l.KickReturners[1][2], 0);
    EXPECT_FALSE(InAnyFormation(1, p));
    EXPECT_EQ(s.slots.SlotDepthCharts[1][static_cast<size_t>(p)].WideReceiverDepth, 0);
    EXPECT_EQ(Player(1, p).Team, c.oldEntry);
    // A reset applies to the copy that moves: the old entry keeps its 12 receptions in every case.
    EXPECT_EQ(Season(1, p).Receptions, 12);
    EXPECT_EQ(test::FileBytes(RosterOf(teams[0])), giverFile);

    // The receiving team's file holds his seven records as they left, with no role mark.
    PlayerRecords moved = TakeFromSlot(s.slots, 1, static_cast<size_t>(p));
    // The old entry now holds 0 or 255, so the new team must be put in before comparing.
    moved.Player.Team = static_cast<uint8_t>(teams[1]);
    // A reset clears the season line and both breakdowns. Real statistics, ratings and the depth
    // record still have to match the old entry.
    if (c.reset) {
      moved.SeasonStats = StatLine{};
      moved.PassAnalysis = PassAnalysisLine{};
      moved.RunRecAnalysis = RunRecAnalysisLine{};
    }
    const auto expected = Packed(moved);
    // Seven records per place, counted from 1: place 1 begins at record 1, place 2 at record 8.
    EXPECT_EQ(StoredRecords(RosterOf(teams[1]), 7 * entry - 6, expected), expected);
    const PlayerRecord& arrived = Player(2, entry);
    // The marks are unsigned, so a sum of 0 means that each one is 0.
    EXPECT_EQ(
        arrived.KickoffKickerFlag + arrived.HolderFlag + arrived.KickReturnerNumber + arrived.PunterFlag, 0);
    EXPECT_FALSE(InAnyFormation(2, entry));
  }
}

}  // namespace
}  // namespace huddle
