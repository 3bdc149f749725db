/*
 * Brings a team's record and its miscellany record into a consistent state on load and before a
 * save. CheckTeamRecordOnLoad runs RepairTeamRecord among its own steps, while the settings and
 * the old colours have separate functions to call. One-time conversions are guarded by markers in
 * the miscellany record, and the home park itself sits in the team record, so both records need
 * saving together. Out-of-range values are replaced, not reported.
 */
#include "model/team_record.h"

#include <string_view>

#include "common/fixed_text.h"
#include "model/roster_file.h"

namespace huddle {

namespace {

constexpr int32_t kWhite = 16777215;
constexpr int16_t kDefaultSeasonYear = 2006;
constexpr uint8_t kMiscEndMarker = 8;
constexpr const char* kDefaultLogo = "KVNHELM5.WMF";
// Colours of the older codes 0..7 (codes 8..15 repeat them).
constexpr std::array<int32_t, 8> kCodeColors = {0, 16711680, 65280, 16776960, 255, 16711935, 65535, kWhite};

bool IsBlank(std::string_view text) {
  return RTrim(text).empty();
}

// Resets to 0 instead of clamping: 5 network wins against 3 team wins become 0, while 3 against 3
// stay.
void ZeroAbove(uint8_t& value, uint8_t limit) {
  if (value > limit) value = 0;
}

}  // namespace

int32_t OldColorCodeColor(int code, bool firstColor) {
  if (code < 0 || code > 15) return firstColor ? kWhite : 255;
  // Code 12 gives 12 % 8 = 4, so 255, the same as code 4.
  return kCodeColors[static_cast<size_t>(code % 8)];
}

void RepairTeamRecord(TeamRecord& team, TeamMiscRecord& misc, int currentTeam,
                      const std::array<std::string, 193>& cityNames) {
  ZeroAbove(misc.NetWins, team.Won);
  ZeroAbove(misc.NetLosses, team.Lost);
  ZeroAbove(misc.NetTies, team.Tied);

  if (team.ContactMarker != 1) {
    team.CoachAddress = FixedText("", 30);
    team.CoachState = FixedText("", 2);
    team.CoachZip = FixedText("", 5);
    team.CoachEmail = FixedText("", 30);
    team.CoachCity = FixedText("", 20);
    team.CoachPhone = FixedText("", 12);
  }

  // The location's city, not the record's own, names a team that lost its abbreviation. A
  // location outside the city list has no city to take it from.
  if (IsBlank(team.Abbreviation) && currentTeam >= 1 && currentTeam <= 192) {
    team.Abbreviation =
        FixedText(std::string_view(cityNames[static_cast<size_t>(currentTeam)]).substr(0, 3), 3);
  }

  if (team.TeamKind != "D" && team.TeamKind != "P" && team.TeamKind != "C") team.TeamKind = "P";

  misc.MiscEndMarker = kMiscEndMarker;
}

void CheckTeamRecordOnLoad(TeamRecord& team, TeamMiscRecord& misc, int currentTeam,
                           const std::array<std::string, 193>& cityNames) {
  // Copied before the range check below, so the stamp holds the year as read; a save stamps it
  // again.
  misc.MiscSeasonYear = team.SeasonYear;
  RepairTeamRecord(team, misc, currentTeam, cityNames);
  if (team.SeasonYear < 1919 || team.SeasonYear > 2099) team.SeasonYear = kDefaultSeasonYear;
  // The three counts are uint8_t but add up as int, so the sum cannot wrap to 0.
  if (team.RatingPoints < 0 || team.RatingPoints > 1999 || team.Won + team.Lost + team.Tied == 0) {
    team.RatingPoints = 0;
  }
  // The marker limits this to one load; without it each load would overwrite a later HomePark with
  // the old one.
  if (misc.ParkMarker != kParkMarker) {
    misc.ParkMarker = kParkMarker;
    team.HomePark = team.OldHomePark;
  }
}

void RepairTeamSettings(TeamRecord& team) {
  if (team.ScheduleSetting == 0 || team.ScheduleSetting > 10) team.ScheduleSetting = 5;
  if (team.PenaltySetting == 0 || team.PenaltySetting > 5) team.PenaltySetting = 3;
}

bool ApplyOldColorCodes(const TeamRecord& team, TeamMiscRecord& misc) {
  // Returning before any write keeps colours and a logo set since the conversion.
  if (misc.ColorMarker == kColorMarker) return false;
  misc.HomeForeColor = OldColorCodeColor(team.ColorCode1, true);
  misc.RoadForeColor = OldColorCodeColor(team.ColorCode1, true);
  misc.HomeBackColor = OldColorCodeColor(team.ColorCode2, false);
  misc.RoadBackColor = OldColorCodeColor(team.ColorCode2, false);
  misc.LogoPicture = kDefaultLogo;
  misc.ColorMarker = kColorMarker;
  return true;
}

void CheckTeamRecordOnSave(TeamRecord& team, TeamMiscRecord& misc) {
  team.RosterFormat = kCurrentRosterFormat;
  misc.MiscSeasonYear = team.SeasonYear;
  if (team.ColorCode2 == 0 || team.ColorCode2 > 15) team.ColorCode2 = 15;
  if (team.ColorCode1 == 0 || team.ColorCode1 > 15) team.ColorCode1 = 0;
  // Two equal codes, such as 7 and 7, both give way to the pair 0 and 15.
  if (team.ColorCode1 == team.ColorCode2) {
    team.ColorCode2 = 15;
    team.ColorCode1 = 0;
  }
}

TeamRecord::TeamRecord() = default;
TeamRecord::~TeamRecord() = default;
TeamRecord::TeamRecord(const TeamRecord&) = default;
TeamRecord::TeamRecord(TeamRecord&&) noexcept = default;
TeamRecord& TeamRecord::operator=(const TeamRecord&) = default;
TeamRecord& TeamRecord::operator=(TeamRecord&&) noexcept = default;

}  // namespace huddle
