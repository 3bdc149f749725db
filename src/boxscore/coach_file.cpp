/*
 * Carries a team's coaching out to a file and back in, with roster slot 1 as the work area for
 * both directions. Export loads a team, builds its lineups and packs the game plan and a
 * CoachBlock into one fixed-size image. Import unpacks the two, loads the team named in the plan,
 * lays the coaching over it, rebuilds the lineups and saves. CoachBlockOfSlot and ApplyCoachBlock
 * mirror each other field by field, so a change to one needs the same change in the other.
 * Whatever slot 1 held before is replaced.
 */
#include "boxscore/coach_file.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "boxscore/game_export.h"
#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_io.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "league/team_load.h"
#include "model/lineups.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

// A role byte names a roster index 1..75 or nobody.
int32_t RoleIndex(uint8_t stored) {
  // A stored 76 or more becomes 0, so a file cannot bring in a role index past the end of the
  // roster.
  return stored <= kRosterPlayers ? stored : 0;
}

uint8_t RoleByte(int32_t index) {
  // The range is tested before the cast, because 257 would otherwise narrow to 1 and name a real
  // player.
  return index >= 1 && index <= kRosterPlayers ? static_cast<uint8_t>(index) : 0;
}

}  // namespace

std::string CoachFileName(const std::string& city) {
  // The cut comes before the trim: a city with a blank as its 15th character gives a name of 14
  // characters or fewer, not one ending in a blank.
  const std::string_view name = RTrim(std::string_view(city).substr(0, std::min<size_t>(city.size(), 15)));
  return PlainFileNameFrom(name) + kCoachExtension;
}

CoachBlock CoachBlockOfSlot(const TeamSlots& slots, int slot, int location) {
  CoachBlock block;
  const auto s = static_cast<size_t>(slot);
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& player = slots.SlotPlayers[s][p];
    if (player.Team != location) continue;
    const PlayerRatings& ratings = slots.SlotRatings[s][p];
    const DepthChartRecord& depth = slots.SlotDepthCharts[s][p];
    block.Usage[0][p] = player.RunnerUsage;
    block.Usage[1][p] = player.ReceiverUsage;
    block.Usage[2][p] = player.PasserUsage;
    block.Inactive[p] = player.Inactive;
    // Formations count from 1 in the ratings and from 0 in the block, so formation 12 goes to
    // OffenseSlots[11].
    for (size_t f = 1; f <= kOffenseFormations; ++f) block.OffenseSlots[f - 1][p] = ratings.OffenseSlots[f];
    for (size_t f = 1; f <= kDefenseFormations; ++f) block.DefenseSlots[f - 1][p] = ratings.DefenseSlots[f];
    block.Depth[0][p] = depth.QuarterbackDepth;
    block.Depth[1][p] = depth.RunningBackDepth;
    block.Depth[2][p] = depth.WideReceiverDepth;
    block.Depth[3][p] = depth.TightEndDepth;
    block.Depth[4][p] = depth.BlockingBackDepth;
  }
  const Lineups& l = slots.lineups;
  for (size_t r = 1; r <= kKickReturners; ++r) block.KickReturners[r - 1] = RoleByte(l.KickReturners[s][r]);
  block.PuntReturner = RoleByte(l.PuntReturner[s]);
  block.Punter = RoleByte(l.Punter[s]);
  block.FieldGoalKicker = RoleByte(l.FieldGoalKicker[s]);
  block.KickoffKicker = RoleByte(l.KickoffKicker[s]);
  block.LongSnapper = RoleByte(l.LongSnapper[s]);
  block.Holder = RoleByte(l.Holder[s]);
  return block;
}

void ApplyCoachBlock(TeamSlots& slots, int slot, const CoachBlock& block) {
  const auto s = static_cast<size_t>(slot);
  Lineups& l = slots.lineups;
  // The roles are set before the player loop, which compares them with the roster index to set the
  // players' marks.
  for (size_t r = 1; r <= kKickReturners; ++r) l.KickReturners[s][r] = RoleIndex(block.KickReturners[r - 1]);
  l.PuntReturner[s] = RoleIndex(block.PuntReturner);
  l.Punter[s] = RoleIndex(block.Punter);
  l.FieldGoalKicker[s] = RoleIndex(block.FieldGoalKicker);
  l.KickoffKicker[s] = RoleIndex(block.KickoffKicker);
  l.LongSnapper[s] = RoleIndex(block.LongSnapper);
  l.Holder[s] = RoleIndex(block.Holder);

  // The loop writes all places 1..75 without looking at the player's team. A place that the block
  // holds as zeros therefore has its ranks, usage and formation slots set to 0.
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    const auto index = static_cast<int32_t>(p);
    DepthChartRecord& depth = slots.SlotDepthCharts[s][p];
    depth.QuarterbackDepth = block.Depth[0][p];
    depth.RunningBackDepth = block.Depth[1][p];
    depth.WideReceiverDepth = block.Depth[2][p];
    depth.TightEndDepth = block.Depth[3][p];
    depth.BlockingBackDepth = block.Depth[4][p];

    PlayerRecord& player = slots.SlotPlayers[s][p];
    player.RunnerUsage = block.Usage[0][p];
    player.ReceiverUsage = block.Usage[1][p];
    player.PasserUsage = block.Usage[2][p];
    player.Inactive = block.Inactive[p];

    PlayerRatings& ratings = slots.SlotRatings[s][p];
    for (size_t f = 1; f <= kOffenseFormations; ++f) {
      ratings.OffenseSlots[f] = block.OffenseSlots[f - 1][p];
      // The same slot number goes into the ratings and the lineup table, so the two agree when the
      // lineups are rebuilt.
      l.OffensePlatoonSlot[s][f][p] = block.OffenseSlots[f - 1][p];
    }
    for (size_t f = 1; f <= kDefenseFormations; ++f) {
      ratings.DefenseSlots[f] = block.DefenseSlots[f - 1][p];
      l.DefensePlatoonSlot[s][f][p] = block.DefenseSlots[f - 1][p];
    }

    // The index starts at 1, so a role of 0 matches no player and leaves the mark cleared on the
    // whole roster.
    player.KickoffKickerFlag = l.KickoffKicker[s] == index ? 1 : 0;
    player.PlaceKickerFlag = l.FieldGoalKicker[s] == index ? 1 : 0;
    player.PunterFlag = l.Punter[s] == index ? 1 : 0;
    player.PuntReturnerFlag = l.PuntReturner[s] == index ? 1 : 0;
    player.LongSnapperFlag = l.LongSnapper[s] == index ? 1 : 0;
    player.HolderFlag = l.Holder[s] == index ? 1 : 0;
    // Reset first so that an earlier return role does not linger. If a player is named twice, the
    // higher number stays: returner 1 and 3 ends as 3.
    player.KickReturnerNumber = 0;
    for (size_t r = 1; r <= kKickReturners; ++r) {
      if (l.KickReturners[s][r] == index) player.KickReturnerNumber = static_cast<uint8_t>(r);
    }
  }
}

bool ExportCoaches(Session& session, const std::vector<int>& locations, const fs::path& folder) {
  if (locations.empty()) {
    session.messages->Show("There are no coaches marked for export!", "No boxes selected!");
    return false;
  }
  // No folder is no place to write to (an empty path would name the current folder).
  if (folder.empty()) {
    session.messages->Show("Unable to export coaches!", "Unable to export coaches!");
    return false;
  }
  try {
    for (const int location : locations) {
      const TeamTransfer transfer{location, 1};
      LoadTeam(session, transfer);
      BuildFormationLineups(session.slots, 1);
      // A copy, so that the location byte goes into the file's plan and not into the one in the
      // slot. ImportCoach finds the team by this byte.
      GamePlan plan = session.slots.SlotGamePlans[1];
      plan.PlanTeamLocation = static_cast<uint8_t>(location);
      const auto file = FileInFolder(folder, CoachFileName(session.slots.SlotTeams[1].City));
      if (!file) continue;
      // Filled with zeros first, which leaves the gap between plan and block defined. The block
      // fills the end exactly: 10000 + 2748 = 12748.
      std::vector<uint8_t> image(kCoachFileBytes, 0);
      const auto planBytes = PackRecord(plan);
      std::copy(planBytes.begin(), planBytes.end(), image.begin());
      const auto blockBytes = PackRecord(CoachBlockOfSlot(session.slots, 1, location));
      std::copy(blockBytes.begin(), blockBytes.end(), image.begin() + kCoachBlockOffset);
      ReplaceFile(*file, image);
    }
  } catch (const std::exception&) {
    // Coach files already written for earlier locations stay in the folder.
    session.messages->Show("Unable to export coaches!", "Unable to export coaches!");
    return false;
  }
  session.messages->Show("Finished Exporting Coaches!", "Finished Exporting Coaches");
  return true;
}

bool ImportCoach(Session& session, const fs::path& file) {
  const std::string bytes = ReadFileText(file, kCoachFileBytes);
  // This length check keeps the two subspan calls below inside the data, since the block ends at
  // the last required byte.
  if (bytes.size() < kCoachFileBytes) return false;
  const std::span<const uint8_t> image(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const auto plan = UnpackRecord<GamePlan>(image.subspan(0, RecordSize<GamePlan>()));
  const int location = plan.PlanTeamLocation;
  // The location comes from the file, so it is checked before LoadTeam uses it.
  if (location < 1 || location > kTeamLocations) return false;
  const auto block = UnpackRecord<CoachBlock>(image.subspan(kCoachBlockOffset, RecordSize<CoachBlock>()));

  const TeamTransfer transfer{location, 1};
  // The file holds only the coaching, while SaveTeam writes the team back from the slot. The
  // league's own data must therefore be in the slot before the plan and block are laid over it.
  LoadTeam(session, transfer);
  session.slots.SlotGamePlans[1] = plan;
  ApplyCoachBlock(session.slots, 1, block);
  BuildFormationLineups(session.slots, 1);
  SaveTeam(session, transfer);
  return true;
}

int ImportCoaches(Session& session, const fs::path& folder) {
  const auto files = ExchangeFilesIn(folder, kCoachExtension);
  if (files.empty()) {
    session.messages->Show("No coaching files in this folder!", "No coaching files in this folder!");
    return 0;
  }
  std::vector<fs::path> applied;
  for (const auto& file : files) {
    bool done = false;
    try {
      done = ImportCoach(session, file);
    } catch (const std::exception&) {
      // An exception counts as a refusal of this one file, and the loop goes on with the next.
      done = false;
    }
    if (done) {
      applied.push_back(file);
    } else {
      const std::string text = file.filename().string() + " is not a valid coach file!";
      session.messages->Show(text, text);
    }
  }
  for (const auto& file : applied) {
    // A file that cannot be deleted raises no error here and still counts as applied.
    std::error_code ignored;
    fs::remove(file, ignored);
  }
  session.messages->Show("Finished importing coaches!", "Finished Importing Coaches");
  return static_cast<int>(applied.size());
}

}  // namespace huddle
