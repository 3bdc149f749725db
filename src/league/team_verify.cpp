/*
 * Checks that the two teams held in memory still agree with a folder's team and roster files, and
 * sets the base year kept in a real-life statistics line. VerifyTeamData runs CompareSlot on slot
 * 1 and then slot 2, and the first difference ends the check with its message. CompareSlot looks
 * at the team's settings before its players. The tie helpers decide which fields take part, so a
 * field missing from both lists is never compared.
 */
#include "league/team_verify.h"

#include <tuple>

#include "common/fixed_text.h"
#include "common/record_file.h"

namespace huddle {
namespace {

// Ties references, not copies, so the three arguments must outlive the comparison. BaseYear sits
// in the statistics line but is compared here, so changing only a player's base year is reported
// as a ratings difference.
auto RatingValues(const PlayerRecord& player, const PlayerRatings& ratings, const StatLine& real) {
  return std::tie(ratings.RunDefense, ratings.PassRush, ratings.PassDefense, ratings.RunBlock,
                  ratings.PassBlock, player.AudibleRating, player.PressureRating, player.ShortYardage,
                  player.RushingStyle, player.Breakaway, player.Durability, player.KickoffRating,
                  player.KickReturnAgainst, real.BaseYear);
}

auto StatisticValues(const StatLine& l) {
  return std::tie(
      l.Sacks, l.Stuffs, l.Fumbles, l.FumbleTouchdowns, l.FumblesRecovered, l.PassAttempts, l.Completions,
      l.PassInterceptions, l.TimesSacked, l.PassYards, l.PassTouchdowns, l.PassLong, l.RushAttempts,
      l.RushYards, l.RushTouchdowns, l.RushLong, l.Receptions, l.ReceivingYards, l.ReceivingTouchdowns,
      l.ReceivingLong, l.Interceptions, l.InterceptionYards, l.InterceptionTouchdowns, l.InterceptionLong,
      l.KickReturns, l.KickReturnYards, l.KickReturnTouchdowns, l.KickReturnLong, l.PuntReturns,
      l.PuntReturnYards, l.PuntReturnTouchdowns, l.PuntReturnLong, l.FieldGoalAttempts, l.FieldGoalsMade,
      l.FieldGoalLong, l.Punts, l.PuntYards, l.PuntReturnsAllowed, l.PuntLong, l.PuntsBlocked);
}

// The first difference of one slot, or an empty text.
std::string CompareSlot(const TeamSlots& slots, size_t slot, int team, const std::filesystem::path& folder) {
  const TeamRecord& mine = slots.SlotTeams[slot];
  const std::string city(Trim(mine.City));
  // A team number outside the file's numbering reads as an empty record, as a missing file does.
  const auto file =
      team >= 1 ? RecordFile(folder, kTeamsFileName, kTeamRecordLength).Read<TeamRecord>(team) : TeamRecord{};
  if (file.PenaltySetting != mine.PenaltySetting) return city + " penalty rating doesn't match!";
  if (file.ScheduleSetting != mine.ScheduleSetting)
    return city + " strength of schedule rating doesn't match!";
  if (file.SeasonYear != mine.SeasonYear) return city + " team year doesn't match!";

  // Reached only after the settings above were compared with an empty record, so a slot without a
  // team number passes only if those settings are zero too.
  if (team < 1) return "";
  const RecordFile roster(folder, RosterFileName(team), kRosterRecordLength);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const auto pi = static_cast<size_t>(p);
    // Each player owns seven consecutive records, with his own record first, the real-life line
    // second and the ratings sixth. Player 1 reads records 1, 2 and 6, and player 2 reads 8, 9 and
    // 13.
    const auto player = roster.Read<PlayerRecord>(7 * p - 6);
    const auto real = roster.Read<StatLine>(7 * p - 5);
    const auto ratings = roster.Read<PlayerRatings>(7 * p - 1);
    const std::string_view name = Trim(player.FullName);
    // Players are paired by roster index and name. An entry of another team, a blank one or one
    // with a different name is passed over without being reported as a difference.
    if (player.Team != team || player.Team == 0 || name.empty() ||
        name != Trim(slots.SlotPlayers[slot][pi].FullName))
      continue;
    const std::string who = std::string(Trim(slots.SlotPlayers[slot][pi].ShortName)) + " (" + city + ")";
    const StatLine& memoryReal = slots.SlotStats[kRealStats][slot][pi];
    if (RatingValues(player, ratings, real) !=
        RatingValues(slots.SlotPlayers[slot][pi], slots.SlotRatings[slot][pi], memoryReal))
      return who + " RATINGS don't match the current game files!";
    if (StatisticValues(real) != StatisticValues(memoryReal))
      return who + " REAL LIFE STATISTICS don't match the current game files!";
  }
  return "";
}

}  // namespace

// The offset lets the year fit in one byte: 1920 is stored as 70 and 2025 as 175. Only the slot in
// memory changes.
void SetBaseYear(TeamSlots& slots, int slot, int player, int year) {
  slots.SlotStats[kRealStats][static_cast<size_t>(slot)][static_cast<size_t>(player)].BaseYear =
      static_cast<uint8_t>(year - 1850);
}

std::string VerifyInstruction(const TeamSlots& slots) {
  return "Choose a folder to verify ratings and real life statistics for " +
         std::string(Trim(slots.SlotTeams[1].City)) + " and " + std::string(Trim(slots.SlotTeams[2].City)) +
         ".";
}

TeamVerifyResult VerifyTeamData(const TeamSlots& slots, const std::array<int32_t, 3>& gameTeams,
                                const std::filesystem::path& folder) {
  TeamVerifyResult result;
  // Index 0 of gameTeams is unused. A pass without differences returns the result's defaults, a
  // match with TeamSlot 3.
  for (size_t slot = 1; slot <= 2; ++slot) {
    std::string difference = CompareSlot(slots, slot, gameTeams[slot], folder);
    if (!difference.empty()) {
      result.match = false;
      result.message = std::move(difference);
      result.TeamSlot = static_cast<int>(slot);
      return result;
    }
  }
  return result;
}

}  // namespace huddle
