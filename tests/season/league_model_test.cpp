// League modelling from two copies of the generated demo league whose names were edited to share
// some players and not others.

#include "season/league_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "league/agents.h"
#include "league/program_settings.h"
#include "model/game_plan.h"
#include "model/roster_file.h"
#include "model/team_record.h"
#include "support/demo_league_copy.h"
#include "support/folder_contents.h"
#include "support/settings_league.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Changes player p of team `team`'s roster file in `folder` (current layout).
template <class F>
void EditPlayer(const fs::path& folder, int team, int p, F change) {
  // Loads the whole roster image, changes one player and saves it to the same path, so the other
  // players keep their bytes. Players are numbered from 1. The file has to be in the current
  // layout, or the fields would be read from the wrong places.
  const fs::path path = ResolveFile(folder, RosterFileName(team));
  RecordImage roster = RecordImage::Load(path, kRosterRecordLength);
  PlayerRecords player = GetPlayerRecords(roster, RosterLayout::kCurrent, p);
  change(player);
  PutPlayerRecords(roster, p, player);
  roster.Save(path);
}

// Full names are stored padded to a fixed width; without the trim they would not equal the plain
// texts in the tests.
std::string Name(const PlayerRecords& r) {
  return std::string(RTrim(r.Player.FullName));
}

// Every player stored in a file of 100-byte player records (a roster or the pool).
std::vector<PlayerRecords> StoredPlayers(const fs::path& file) {
  const RecordImage image = RecordImage::Load(file, kRosterRecordLength);
  std::vector<PlayerRecords> players;
  // The number of places comes from the file size, and empty places are returned as well. Callers
  // that look at teams must expect team 0 among them.
  for (int64_t p = 1; p <= AgentCountOf(image.Bytes().size()); ++p)
    players.push_back(GetPlayerRecords(image, RosterLayout::kCurrent, static_cast<int>(p)));
  return players;
}

class LeagueModel : public test::DemoLeagueCopy {
 protected:
  // The second league is copied from the made_ league and not from Base(), so the two folders
  // start alike and an edit to one never reaches the other.
  LeagueModel() {
    s.messages = &messages;
    test::StartWithLeagueInSettings(s, Base());
    fs::copy(made_->Path() / "league", Second());
  }

  fs::path Base() const { return dir / "league"; }
  fs::path Second() const { return dir / "second"; }
  fs::path New() const { return dir / "new"; }

  QuietMessages messages;
};

TEST_F(LeagueModel, RefusesMissingFoldersAndKeepsAnExistingNewFolderOnNo) {
  // Each case leaves out one folder, and a text of blanks counts as left out. The names a, b and c
  // belong to no folder made here, so the message must come before they are opened.
  const struct {
    ModelFolders folders;
    std::string message;
  } cases[] = {
      {{" ", "b", "c"}, "You must specify an 'Original' folder for the new league file!"},
      {{"a", "", "c"}, "You must specify a folder to obtain data from!"},
      {{"a", "b", "  "}, "You must specify a folder for the new league file!"},
  };
  for (const auto& c : cases) {
    messages.shown.clear();
    EXPECT_FALSE(ModelLeague(s, c.folders).Done);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_EQ(messages.shown[0].title, "Missing folder");
  }

  messages.shown.clear();
  messages.answers = {false};
  const auto before = test::FolderContents(Second());
  const ModelResult refused = ModelLeague(s, {Base().string(), Base().string(), Second().string()});
  EXPECT_FALSE(refused.Done);
  // The new folder's text gets its final separator even when the answer is No.
  EXPECT_EQ(refused.NewText, Second().string() + "/");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, Second().string() + "/ already exists, overwrite?");
  EXPECT_EQ(test::FolderContents(Second()), before);
}

TEST_F(LeagueModel, PlacesBasePlayersWithTheSecondLeaguesDataAndPoolsTheRest) {
  // The list of teams starts at 0, so index 6 is the seventh team. Four different teams keep the
  // edits below apart.
  const int seventh = teams[6], other = teams[10], renamedBase = teams[2], renamedSecond = teams[1];
  std::string twice;
  // This edit changes nothing and just reads the name. The second league then gets the same name
  // in upper case on another team, so finding both means matching without regard to letter case.
  EditPlayer(Base(), seventh, 1, [&](PlayerRecords& r) { twice = Name(r); });
  // The seventh team's first player is found twice in the second league.
  EditPlayer(Second(), other, 2,
             [&](PlayerRecords& r) { r.Player.FullName = FixedText(UpperCase(twice), 20); });
  // The new name has no partner in the second league, so this player has to drop out.
  EditPlayer(Base(), renamedBase, 1,
             [](PlayerRecords& r) { r.Player.FullName = FixedText("Nobody, Here", 20); });
  EditPlayer(Second(), renamedSecond, 1, [](PlayerRecords& r) {
    r.Player.FullName = FixedText("Unmatched, Sam", 20);
    // A value other than zero, so that clearing the injury for a free agent can be seen.
    r.Player.Injury = 4;
  });
  // Gives the second league's data a count that would show up in the new league if the statistics
  // were not reset.
  EditPlayer(Second(), seventh, 1, [](PlayerRecords& r) { r.SeasonStats.Games = 9; });

  int lastDone = 0, lastTotal = 0;
  const ModelResult result =
      ModelLeague(s, {Base().string(), Second().string(), New().string()}, [&](int done, int total) {
        lastDone = done;
        lastTotal = total;
      });
  ASSERT_TRUE(result.Done);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(lastDone, lastTotal);
  // The session now holds the new folder with its final separator. The expected path needs it too,
  // because a path with the separator is unequal to one without.
  EXPECT_EQ(s.setup.LeagueFolder, fs::path(New().string() + "/"));

  {
    SCOPED_TRACE("the name found twice lands twice on the base team");
    const auto roster = StoredPlayers(ResolveFile(New(), RosterFileName(seventh)));
    // One entry comes from the seventh team's own player in the second league and one from the
    // renamed player of the other team. Both sides are put in upper case because the two spellings
    // differ.
    EXPECT_EQ(std::count_if(roster.begin(), roster.end(),
                            [&](const PlayerRecords& r) { return UpperCase(Name(r)) == UpperCase(twice); }),
              2);
    // The statistics reset saved every team: a roster is 75 places, the empty ones of team 0.
    for (const PlayerRecords& r : roster)
      EXPECT_TRUE(r.Player.Team == seventh || r.Player.Team == 0) << Name(r);
  }
  {
    SCOPED_TRACE("an unmatched base player is not carried over");
    const auto roster = StoredPlayers(ResolveFile(New(), RosterFileName(renamedBase)));
    // Without this check an empty roster would pass the loop below unnoticed.
    EXPECT_FALSE(roster.empty());
    for (const PlayerRecords& r : roster) EXPECT_NE(Name(r), "Nobody, Here");
  }
  {
    SCOPED_TRACE("an unmatched second-league player is a free agent, cleared for a new team");
    const auto agents = StoredPlayers(ResolveFile(New(), kAgentsFileName));
    const auto sam = std::find_if(agents.begin(), agents.end(),
                                  [](const PlayerRecords& r) { return Name(r) == "Unmatched, Sam"; });
    // This has to stop the test, since the lines below read through the iterator.
    ASSERT_NE(sam, agents.end());
    EXPECT_EQ(sam->Player.Team, kFreeAgentTeam);
    EXPECT_EQ(sam->Player.Injury, 0);
    EXPECT_EQ(sam->Player.PasserUsage, 3);
    // The value-initialized type stands for slots that are all zero, whatever their number.
    EXPECT_EQ(sam->Ratings.OffenseSlots, decltype(sam->Ratings.OffenseSlots){});
  }
  {
    SCOPED_TRACE("statistics start at zero and every plan is to be rebuilt");
    // Comparing the packed bytes covers the whole statistics line at once, not a few chosen
    // fields.
    const std::vector<uint8_t> zeroLine = PackRecord(StatLine{});
    for (int team : teams) {
      for (const PlayerRecords& r : StoredPlayers(ResolveFile(New(), RosterFileName(team))))
        EXPECT_EQ(PackRecord(r.SeasonStats), zeroLine) << team << " " << Name(r);
      EXPECT_EQ(RecordFile(New(), kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(team).RosterFormat,
                2004);
    }
    const RecordFile plans(New(), kGamePlanFileName, kGamePlanSlotLength);
    // Runs over all team locations, including those without a team. The OR of the first two bytes
    // is zero only if both are.
    for (int n = 1; n <= kTeamLocations; ++n) {
      const std::vector<uint8_t> plan = plans.ReadSlot(n);
      EXPECT_EQ(plan[0] | plan[1], 0) << n;
    }
  }
  {
    SCOPED_TRACE("the new league keeps the base league's cities and the settings the old league");
    EXPECT_EQ(test::FolderContents(New()).at("CITY"), test::FolderContents(Base()).at("CITY"));
    // The session has moved to the new league, but the settings file still names the base league,
    // so the next start opens that one.
    EXPECT_EQ(test::LeagueInSettings(s.setup.ProgramFolder), Base());
  }
}

}  // namespace
}  // namespace huddle
