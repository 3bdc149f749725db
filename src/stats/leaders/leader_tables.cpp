/*
 * Turns the league folder's team and roster files into leader tables tied together by entry index:
 * one index reaches a player's record, stat line and name, and the category lists hold such
 * indexes. A load first turns the group choice into team flags in the session's report scope, then
 * reads the facts of each location with a city, then the rosters of the flagged ones. A plausible
 * line joins the lists whose rule it meets. The lists leave here in load order; sorting them is
 * left to the code that builds the ranked lines.
 */
#include "stats/leaders/leader_tables.h"

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/rounding.h"
#include "common/session.h"
#include "league/divisions.h"
#include "league/player_value.h"
#include "model/roster_file.h"
#include "model/team_misc.h"
#include "model/team_record.h"
#include "stats/leaders/report_scope.h"

namespace huddle {

namespace {

// Exactly `width` characters: cut or padded with blanks.
std::string Fixed(std::string_view text, size_t width) {
  std::string out(text.substr(0, std::min(width, text.size())));
  out.resize(width, ' ');
  return out;
}

// Lines that no real season produces: such an entry is kept but ranked nowhere.
bool ImplausibleLine(const StatLine& line) {
  return line.Safeties > 5 || line.RushAttempts > 999 || line.TwoPointsScored > 15;
}

// Appends `entry` to each category whose membership rule its line meets.
void AddToLists(LeaderTables& tables, int entry) {
  const StatLine& s = tables.LeaderStats[static_cast<size_t>(entry)];
  const bool scored = s.Safeties != 0 || s.TwoPointsScored != 0 || s.FieldGoalsMade != 0 ||
                      s.ExtraPointsMade != 0 || s.FumbleTouchdowns != 0 || s.PuntReturnTouchdowns != 0 ||
                      s.KickReturnTouchdowns != 0 || s.InterceptionTouchdowns != 0 ||
                      s.ReceivingTouchdowns != 0 || s.RushTouchdowns != 0;
  // The positions follow the order of LeaderCategory, because the loop below uses them as list
  // indexes. An entry can join several lists: one rush attempt and one reception put it in both
  // Rushing and Receiving.
  const std::array<bool, kLeaderCategories> member = {
      s.RushAttempts >= 1,
      s.Receptions != 0,
      s.PassAttempts >= 1,
      s.Interceptions != 0,
      s.Sacks + s.Hurries != 0,
      s.Tackles != 0,
      s.KickReturns != 0,
      s.PuntReturns >= 1,
      s.ExtraPointAttempts + s.FieldGoalAttempts > 0,
      s.Punts != 0,
      s.Fumbles + s.FumblesRecovered != 0,
      scored,
  };
  for (size_t c = 0; c < member.size(); ++c)
    if (member[c]) tables.Lists[c].push_back(entry);
}

}  // namespace

LeaderChoices StoredLeaderChoices(const Session& session) {
  const SetupRecord& r = session.setup.ProgramSetup;
  return LeaderChoices{r.LeaderGroup, r.LeaderStatsSource};
}

// Relies on the load having overwritten the team byte with the location; a value outside the
// locations gives 0 games.
int LeaderTables::GamesOfTeam(int entry) const {
  const int location = LeaderPlayers[static_cast<size_t>(entry)].Team;
  return location >= 1 && location <= kTeamLocations ? TeamGames[static_cast<size_t>(location)] : 0;
}

int RealSeasonTeamGames(int seasonYear) {
  if (seasonYear <= 1959) return 12;
  if (seasonYear <= 1975) return 14;
  return 16;
}

void ApplyLeaderGroup(Session& session, int group) {
  ReportScope& scope = session.reportScope;
  // A stored choice past the last division (the settings keep up to 21) would name a division
  // that does not exist and select no team: it reads as all teams.
  if (group < 0 || group > 20) group = 0;
  // Division flags are only set here, never cleared, so choices add up over calls. A caller that
  // wants this group alone must clear them first.
  if (group == 0) {
    for (int d = 1; d <= kDivisions; ++d) scope.Divisions[static_cast<size_t>(d)] = 1;
  } else if (group <= 2) {
    // Only divisions 1 to 8 answer to a conference choice; later ones need group 0 or their own
    // number.
    for (int d = 1; d <= kDivisions; ++d)
      if (d <= 8 && ConferenceOfLocation(DivisionFirstLocation(d)) == group)
        scope.Divisions[static_cast<size_t>(d)] = 1;
  } else {
    // Group 3 gives division 1 and group 20 gives division 18.
    scope.Divisions[static_cast<size_t>(group - 2)] = 1;
  }
  // Unlike the divisions, the team flags start from zero and are derived again from all division
  // flags, those of earlier calls included.
  scope.TeamSelected.fill(0);
  for (int location = 1; location <= kTeamLocations; ++location)
    if (scope.Divisions[static_cast<size_t>(DivisionOfLocation(location))] == 1)
      scope.TeamSelected[static_cast<size_t>(location)] = 1;
}

LeaderTables LoadLeaders(Session& session, const LeaderChoices& choices) {
  ApplyLeaderGroup(session, choices.Group);
  LeaderTables tables;
  tables.StatSet = choices.StatSource + 1;
  tables.LeadersTeamFlags = session.reportScope.TeamSelected;
  const std::filesystem::path& folder = session.setup.LeagueFolder;
  const CityNameList& cities = session.league.CityNames;

  const RecordFile teams(folder, kTeamsFileName, kTeamRecordLength);
  const RecordFile misc(folder, kTeamMiscFileName, kTeamMiscRecordLength);
  // Covers chosen and unchosen teams alike, so the highlight list also offers teams outside the
  // group. The roster pass below needs the abbreviations and game counts filled in here.
  for (int location = 1; location <= kTeamLocations; ++location) {
    const auto at = static_cast<size_t>(location);
    if (RTrim(cities[at]).empty()) continue;
    const auto team = teams.Read<TeamRecord>(location);
    tables.TeamAbbreviations[at] = Fixed(team.Abbreviation, 3);
    tables.HighlightAbbreviations.emplace_back(Trim(team.Abbreviation));
    // A league team at 9-6-1 counts 16 games; a real-life season takes its count from the year
    // alone.
    tables.TeamGames[at] =
        tables.StatSet == 1 ? RealSeasonTeamGames(team.SeasonYear) : team.Won + team.Lost + team.Tied;
    const auto colours = misc.Read<TeamMiscRecord>(location);
    tables.TeamTextColors[at] = colours.HomeForeColor;
    tables.TeamBackColors[at] = colours.HomeBackColor;
  }

  for (int location = 1; location <= kTeamLocations; ++location) {
    const auto at = static_cast<size_t>(location);
    if (RTrim(cities[at]).empty() || tables.LeadersTeamFlags[at] != 1) continue;
    // The roster is read once, whole; a missing file holds no players.
    const RecordFile file(folder, RosterFileName(location), kRosterRecordLength);
    const RecordImage roster = RecordImage::Load(file.Path(), kRosterRecordLength);
    // A player takes 700 bytes, and an incomplete last one counts when more than half is there:
    // 1100 bytes are 1.57, so 2 players.
    const int players = RoundHalfEven(static_cast<double>(roster.Bytes().size()) / 700.0);
    for (int p = 1; p <= players; ++p) {
      auto player = roster.Get<PlayerRecord>(7 * p - 6);
      // Empty places and released players keep their records on the roster but are no entries.
      if (player.Team == 0 || player.Team == 255) continue;
      // Each player spans seven records: the player first, then the real-life line, then the
      // league line. Player 2 has them at 8, 9 and 10.
      auto line = roster.Get<StatLine>(7 * p - (tables.StatSet == 1 ? 5 : 4));
      // Must come after the test for 0 and 255, which needs the byte as stored.
      player.Team = static_cast<uint8_t>(location);
      const int entry = tables.PlayerCount();
      const bool ranked = !ImplausibleLine(line);
      if (ranked && line.Games == 0) line.Games = static_cast<uint8_t>(tables.TeamGames[at]);
      // The name has to be built before the next line moves the player away. The three vectors
      // grow together, which keeps one index valid in all of them.
      tables.LeaderNames.push_back(Fixed(player.ShortName, 10) + " " + tables.TeamAbbreviations[at]);
      tables.LeaderPlayers.push_back(std::move(player));
      tables.LeaderStats.push_back(line);
      if (ranked) AddToLists(tables, entry);
    }
  }
  return tables;
}

double LeaderPassRate(const LeaderTables& tables, int entry) {
  return ComputePasserRating(tables.LeaderStats[static_cast<size_t>(entry)]);
}

}  // namespace huddle
