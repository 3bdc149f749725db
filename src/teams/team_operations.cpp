/*
 * Creates, modifies, moves, erases and imports teams, using team slot 1 as the workspace. The
 * Prepare functions refuse bad choices and fill the slot; the caller then opens its window, and a
 * second function writes the result. The city list decides which locations are taken, since a
 * blank name means a free one, so each operation that changes a location also saves that list.
 * Moving and importing load a team under one location number, adjust the players' team bytes and
 * save the slot under another. The editor functions turn the team record into box texts and back.
 */
#include "teams/team_operations.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <system_error>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "league/league_list.h"
#include "league/schedule.h"
#include "league/team_load.h"
#include "model/roster_file.h"
#include "teams/transactions.h"

namespace huddle {

namespace {

constexpr int kWorkSlot = 1;

bool Known(int location) {
  return location >= 1 && location <= kTeamLocations;
}

// Converts the stored Windows-1252 bytes to UTF-8 for use in messages. An unknown location gives
// an empty text instead of an index outside the list.
std::string CityOf(const League& league, int location) {
  return Known(location) ? Cp1252ToUtf8(RTrim(league.CityNames[static_cast<size_t>(location)]))
                         : std::string();
}

// Replaces whatever slot 1 held without saving it. The game's slot and location are set along with
// the transfer, so that all of them name the same team.
void LoadInto(Session& session, int location) {
  session.game.TeamSlot = kWorkSlot;
  session.game.GameTeams[kWorkSlot] = location;
  LoadTeam(session, TeamTransfer{location, kWorkSlot, false});
}

// The location need not be the one the slot was loaded from; RelocateTeam and ImportTeam depend on
// this to write a team to a new place.
void SaveFrom(Session& session, int location) {
  SaveTeam(session, TeamTransfer{location, kWorkSlot, false});
}

// Refuses a team that has played in this league season; `verb` is "moved" or "deleted".
bool HasPlayed(Session& session, const std::string& verb) {
  // Reads the record in slot 1, so the team must have been loaded with LoadInto before this check.
  const TeamRecord& team = session.slots.SlotTeams[kWorkSlot];
  if (team.Won + team.Lost + team.Tied <= 0) return false;
  const std::string city = Cp1252ToUtf8(Trim(team.City));
  session.messages->Show(city + " has already played games and may not be " + verb + "!",
                         city + " may not be " + verb + "!");
  return true;
}

// The team bytes of a team that changes its location: its own players follow it, empty entries
// stay empty and every other entry becomes `other`.
void Rebadge(TeamSlots& slots, int from, int to, uint8_t other) {
  // Moving from 12 to 40 with `other` 255 turns 12 into 40, keeps 0 and turns 7 into 255. With
  // `other` 0, as in an import, the 7 becomes an empty entry.
  for (int p = 1; p <= kRosterPlayers; ++p) {
    uint8_t& team = slots.SlotPlayers[kWorkSlot][static_cast<size_t>(p)].Team;
    if (team == from)
      team = static_cast<uint8_t>(to);
    else if (team != 0)
      team = other;
  }
}

// Keeps the active league's folder and city list while another league folder is read.
class LeagueFolderScope {
 public:
  // Takes copies, not references, because the code inside the scope overwrites both originals.
  explicit LeagueFolderScope(Session& session)
      : session_(session), folder_(session.setup.LeagueFolder), cities_(session.league.CityNames) {}
  // Runs on every way out of the scope, including an exception while the other folder is being
  // read. Only the folder and city list are put back; the team loaded into slot 1 stays, which is
  // what ImportTeam needs.
  ~LeagueFolderScope() {
    session_.setup.LeagueFolder = folder_;
    session_.league.CityNames = cities_;
  }
  // A second copy would restore the session again at a later time and could undo newer changes.
  LeagueFolderScope(const LeagueFolderScope&) = delete;
  LeagueFolderScope& operator=(const LeagueFolderScope&) = delete;

 private:
  Session& session_;
  std::filesystem::path folder_;
  CityNameList cities_;
};

// The leading number of a box, as the year box is read ("2001x" is 2001, "" is 0).
int LeadingNumber(std::string_view text) {
  text = Trim(text);
  int value = 0;
  size_t i = 0;
  // The bound on `value` stops a long row of digits before it overflows: the largest result is
  // 99999 * 10 + 9 = 999999. A sign is not a digit, so "-5" reads as 0.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

bool LocationIsFree(const League& league, int location) {
  // Numbers outside the list fall back to entry 0, so callers that must refuse them test Known
  // first.
  const int entry = Known(location) ? location : 0;
  return RTrim(league.CityNames[static_cast<size_t>(entry)]).empty();
}

bool PrepareCreateTeam(Session& session, int location) {
  if (!Known(location)) {
    session.messages->Show("You must select a blank location for a team.", "Invalid choice!");
    return false;
  }
  if (!LocationIsFree(session.league, location)) {
    session.messages->Show("There is already a team here!", "Create Team");
    return false;
  }
  session.game.ScreenMode = kCreateTeamMode;
  session.game.TeamSlot = kWorkSlot;
  TeamSlots& slots = session.slots;
  // A new team owns nothing of the team last loaded here: no games, password, plans or logs.
  slots.SlotTeams[kWorkSlot] = TeamRecord{};
  slots.SlotTeamMisc[kWorkSlot] = TeamMiscRecord{};
  slots.SlotCoaches[kWorkSlot] = CoachRecord{};
  slots.SlotGamePlans[kWorkSlot] = GamePlan{};
  slots.SlotScoutOffense[kWorkSlot] = ScoutOffenseLog{};
  slots.SlotScoutDefense[kWorkSlot] = ScoutDefenseLog{};
  // Only the team byte is cleared, which is enough to mark an entry as empty; the other fields of
  // the player records keep their old values.
  for (int p = 1; p <= kRosterPlayers; ++p) slots.SlotPlayers[kWorkSlot][static_cast<size_t>(p)].Team = 0;
  // Must follow the blanking above, which would otherwise wipe the defaults. Nothing is stored
  // yet; SaveDisplayedTeam writes the new team when it is called with `creating`.
  NewTeamDefaults(slots, kWorkSlot);
  return true;
}

void NewTeamDefaults(TeamSlots& slots, int slot) {
  const auto s = static_cast<size_t>(slot);
  TeamMiscRecord& misc = slots.SlotTeamMisc[s];
  misc.LogoPicture.clear();
  misc.HomeForeColor = misc.RoadForeColor = 0x000000;
  misc.HomeBackColor = misc.RoadBackColor = 0xFFFFFF;
  // The colours and park chosen here are already in the current form: the first load keeps them.
  misc.ColorMarker = kColorMarker;
  misc.ParkMarker = kParkMarker;
  GamePlan& plan = slots.SlotGamePlans[s];
  // A plan that already carries the marker keeps its font. A plan just blanked by
  // PrepareCreateTeam is tested in the same way.
  if (plan.TeamFontMarker != kPlanMarkerSet) {
    plan.TeamFont = "Arial";
    plan.TeamFontMarker = kPlanMarkerSet;
  }
  TeamRecord& team = slots.SlotTeams[s];
  team.City = "Anycity";
  team.Nickname = "Team";
  team.Abbreviation = "Xx";
  team.CoachName.clear();
  team.SeasonYear = 2000;
  team.TeamKind = "P";
  team.PenaltySetting = 3;
  team.ScheduleSetting = 5;
  team.HomePark = 1;
  for (std::string* text : {&team.CoachAddress, &team.CoachCity, &team.CoachState, &team.CoachZip,
                            &team.CoachPhone, &team.CoachEmail})
    text->clear();
}

bool PrepareModifyTeam(Session& session, int location) {
  if (!Known(location)) {
    session.messages->Show("You must select a team to modify.", "Invalid choice!");
    return false;
  }
  if (LocationIsFree(session.league, location)) {
    session.messages->Show("No Team Exists Here!", "Modify Team");
    return false;
  }
  session.game.ScreenMode = kModifyTeamMode;
  LoadInto(session, location);
  return true;
}

// Expects slot 1 to still hold the team that PrepareModifyTeam loaded, and the same location;
// another number would write this team over a different one.
void FinishModifyTeam(Session& session, int location) {
  SaveFrom(session, location);
  SaveCityNames(session.setup.LeagueFolder, session.league);
}

bool PrepareMoveTeam(Session& session, int location) {
  if (!Known(location)) {
    session.messages->Show("You must select a team.", "Invalid choice!");
    return false;
  }
  if (LocationIsFree(session.league, location)) {
    session.messages->Show("There is not a team here!", "Relocate Team");
    return false;
  }
  // The load has to come before the check for played games, which reads the slot. After a refusal
  // slot 1 therefore holds this team, but the screen mode is unchanged.
  LoadInto(session, location);
  if (HasPlayed(session, "moved")) return false;
  session.game.ScreenMode = kMoveTeamMode;
  return true;
}

void RelocateTeam(Session& session, int source, int target) {
  // Returns without a message, so the caller must have checked the choice. Played games are not
  // tested here either; PrepareMoveTeam does that.
  if (!Known(source) || !Known(target) || !LocationIsFree(session.league, target)) return;
  League& league = session.league;
  const auto& folder = session.setup.LeagueFolder;
  LoadSchedule(folder, league.CityNames, league);
  // A copy is needed because the source entry is cleared below, before the move is complete.
  const std::string name(RTrim(league.CityNames[static_cast<size_t>(source)]));
  LoadInto(session, source);
  // A departed player's entry stays taken (255); an empty one stays open for later trades.
  Rebadge(session.slots, source, target, 255);
  // The team is written at its new location before the city list changes, so the list does not
  // name the target until the save has returned.
  SaveFrom(session, target);
  league.CityNames[static_cast<size_t>(target)] = name;
  league.CityNames[static_cast<size_t>(source)].clear();
  SaveCityNames(folder, league);
  LoadCityNames(folder, league);
  // Games are counted from 1. Home and visitor are tested separately, and games between other
  // teams stay as they are.
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    ScheduledGame& game = league.Schedule[static_cast<size_t>(g)];
    if (game.SkedHome == source) game.SkedHome = static_cast<uint8_t>(target);
    if (game.SkedVisitor == source) game.SkedVisitor = static_cast<uint8_t>(target);
  }
  SaveSchedule(folder, league.CityNames, league);
  LoadSchedule(folder, league.CityNames, league);
  // LoadInto left the source here; slot 1 now stands for the team at its new location.
  session.game.GameTeams[kWorkSlot] = target;
  session.NewsNeedsRebuild = "Y";
}

bool EraseTeam(Session& session, int location) {
  Messages& messages = *session.messages;
  if (!Known(location) || LocationIsFree(session.league, location)) {
    messages.Show("There is not a team here", "Erase Team");
    return false;
  }
  // Loaded only so that HasPlayed can read the won, lost and tied counts; the slot is not saved
  // again.
  LoadInto(session, location);
  if (HasPlayed(session, "deleted")) return false;
  // Taken before the entry is cleared, since both questions need the name.
  const std::string name = CityOf(session.league, location);
  if (!messages.AskYesNo("Erase " + name + "!", "Erase Team", false, MessageIcon::Critical)) return false;
  if (!messages.AskYesNo("Are you sure...erase " + name + "?", "Erase Team", false, MessageIcon::Critical))
    return false;
  const auto& folder = session.setup.LeagueFolder;
  // Blanking the name is what frees the location. It is saved before the roster file is removed,
  // and a failed removal is ignored, so the team still counts as erased.
  session.league.CityNames[static_cast<size_t>(location)].clear();
  SaveCityNames(folder, session.league);
  LoadCityNames(folder, session.league);
  if (const auto roster = FileInFolder(folder, RosterFileName(location))) {
    std::error_code ignored;
    std::filesystem::remove(*roster, ignored);
  }
  session.NewsNeedsRebuild = "Y";
  return true;
}

// ---- The team information editor ---------------------------------------------------------------

void RepairShownTeam(TeamRecord& team) {
  // Run this before ShownTeamInformation, which copies year, penalty and strength without checking
  // them. A year of 0, for example, becomes 2006.
  if (team.SeasonYear < kFirstShownYear || team.SeasonYear > kLastShownYear)
    team.SeasonYear = kShownYearFallback;
  if (team.PenaltySetting == 0 || team.PenaltySetting > 5) team.PenaltySetting = 3;
  if (team.ScheduleSetting == 0 || team.ScheduleSetting > 10) team.ScheduleSetting = 5;
  if (team.HomePark < 1) team.HomePark = 1;
}

std::vector<std::string> ParkEntries(const League& league) {
  std::vector<std::string> entries;
  // Parks are numbered from 1, so the last usable index is size() - 1. The clamp keeps a negative
  // or too large stored count from reading outside the array.
  const int count = std::clamp<int>(league.ParkCount, 0, static_cast<int>(league.Parks.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    const ParkRecord& park = league.Parks[static_cast<size_t>(n)];
    std::string name(RTrim(park.ParkName));
    if (name.empty()) name = "Noname";
    entries.push_back(name + ", " + std::string(RTrim(park.ParkCity)));
  }
  entries.emplace_back();
  return entries;
}

int ShownParkEntry(const League& league, const TeamRecord& team) {
  // With five parks, park 3 gives entry 2, while park 0 and park 9 both give entry 0.
  const int park = std::max<int>(team.HomePark, 1);
  return park <= league.ParkCount ? park - 1 : 0;
}

TeamInformation ShownTeamInformation(const Session& session, int slot, bool creating) {
  const TeamRecord& team = session.slots.SlotTeams[static_cast<size_t>(slot)];
  TeamInformation info;
  const auto text = [](const std::string& field) { return std::string(RTrim(field)); };
  info.Address = text(team.CoachAddress);
  info.AddressCity = text(team.CoachCity);
  info.State = text(team.CoachState);
  // Unlike the other texts, the zip code is copied with any trailing blanks.
  info.Zip = team.CoachZip;
  info.Phone = text(team.CoachPhone);
  info.Email = text(team.CoachEmail);
  info.Penalty = team.PenaltySetting;
  info.Strength = team.ScheduleSetting;
  info.ParkEntry = ShownParkEntry(session.league, team);
  // Only the name, year and kind texts are fixed for a new team. Contact details, penalty,
  // strength and park above still come from the slot, so NewTeamDefaults must have filled it.
  if (creating) {
    info.City = "Anycity";
    info.Nickname = "Team";
    info.Abbreviation = "Xx";
    info.Year = "2000";
    info.Kind = "P";
    return info;
  }
  info.City = text(team.City);
  info.Nickname = text(team.Nickname);
  info.Abbreviation = text(team.Abbreviation);
  info.CoachName = text(team.CoachName);
  info.Year = std::to_string(team.SeasonYear);
  // Any kind other than "D" or "C", including a blank one, is shown as "P"; SaveDisplayedTeam
  // applies the same rule when storing.
  info.Kind = team.TeamKind == "D" || team.TeamKind == "C" ? team.TeamKind : "P";
  return info;
}

void SaveDisplayedTeam(Session& session, int slot, int location, const TeamInformation& info, bool creating) {
  const auto s = static_cast<size_t>(slot);
  TeamSlots& slots = session.slots;
  TeamRecord& team = slots.SlotTeams[s];
  session.NewsNeedsRebuild = "Y";
  team.ContactMarker = 1;
  // Kind "D" always stores level 3, whatever the box says. For the others the value is limited
  // before it is narrowed to a byte: 0 becomes 1 and 9 becomes 5.
  team.PenaltySetting = static_cast<uint8_t>(info.Kind == "D" ? 3 : std::clamp(info.Penalty, 1, 5));
  team.ScheduleSetting = static_cast<uint8_t>(std::clamp(info.Strength, 1, 10));
  // With no entry selected (-1) the stored park stays. With five parks, entry 4 stores park 5 and
  // the blank entry 5 stores 0.
  if (info.ParkEntry >= 0) {
    // The blank last entry stores no stadium: the game start reads 0 as the first one.
    team.HomePark = static_cast<int16_t>(info.ParkEntry < session.league.ParkCount ? info.ParkEntry + 1 : 0);
  }
  team.City = FixedText(info.City, 15);
  team.Nickname = FixedText(info.Nickname, 15);
  team.Abbreviation = FixedText(info.Abbreviation, 3);
  team.CoachName = FixedText(info.CoachName, 20);
  team.CoachCity = FixedText(info.AddressCity, 20);
  team.CoachState = FixedText(info.State, 2);
  team.CoachEmail = FixedText(info.Email, 30);
  team.CoachZip = FixedText(info.Zip, 5);
  team.CoachAddress = FixedText(info.Address, 30);
  team.CoachPhone = FixedText(info.Phone, 12);
  team.TeamKind = info.Kind == "D" || info.Kind == "C" ? info.Kind : "P";

  const int year = LeadingNumber(info.Year);
  if (year >= kFirstTeamYear && year <= kLastTeamYear) {
    // Compared before the record is overwritten, so the question about the players appears only
    // when the year really differs.
    const bool changed = year != team.SeasonYear;
    team.SeasonYear = static_cast<int16_t>(year);
    const std::string question = "You are changing the year for this team. Change all players also?";
    if (changed && session.messages->AskYesNo(question, question)) {
      // The base year is a byte counted from 1850, so 2000 is stored as 150 and the latest
      // accepted year, 2030, as 180. Every roster place is set, whatever its team byte.
      for (int p = 1; p <= kRosterPlayers; ++p)
        slots.SlotStats[kRealStats][s][static_cast<size_t>(p)].BaseYear =
            static_cast<uint8_t>(std::max(0, year - 1850));
    }
  }

  std::string city(Trim(info.City));
  // A blank entry in the city list would make the location count as free, so a team without a city
  // is listed as "Noname". The team record itself keeps the blank city.
  if (city.empty()) city = "Noname";
  const int entry = session.game.GameInProgress == "Y" ? session.game.GameTeams[s] : location;
  if (Known(entry)) session.league.CityNames[static_cast<size_t>(entry)] = city;
  SaveCityNames(session.setup.LeagueFolder, session.league);
  // For an existing team only the city list is written here; its records stay in the slot until
  // FinishModifyTeam saves them.
  if (creating) SaveTeam(session, TeamTransfer{location, slot, false});
}

std::vector<int> TeamsByCity(const League& league) {
  std::vector<int> teams;
  for (int n = 1; n <= kTeamLocations; ++n)
    if (!LocationIsFree(league, n)) teams.push_back(n);
  // Names are compared byte by byte, so capitals sort before small letters. The stable sort keeps
  // teams with the same city in location order.
  std::stable_sort(teams.begin(), teams.end(), [&league](int a, int b) {
    return RTrim(league.CityNames[static_cast<size_t>(a)]) < RTrim(league.CityNames[static_cast<size_t>(b)]);
  });
  return teams;
}

// ---- Import ----------------------------------------------------------------------------------

bool CanImportTeamTo(Session& session, int target) {
  if (!Known(target)) {
    session.messages->Show("You must select a location for an imported team!", "Import Team");
    return false;
  }
  if (!LocationIsFree(session.league, target)) {
    session.messages->Show("There is already a team here!", "Import Team");
    return false;
  }
  return true;
}

std::vector<std::pair<int, std::string>> FolderTeams(const std::filesystem::path& folder) {
  std::vector<std::pair<int, std::string>> teams;
  // Reading into a separate league leaves the session's own city list untouched.
  auto league = std::make_unique<League>();
  try {
    LoadCityNames(folder, *league, false);
  } catch (const std::exception&) {
    return teams;
  }
  for (int n = 1; n <= kTeamLocations; ++n)
    if (!LocationIsFree(*league, n)) teams.emplace_back(n, league->CityNames[static_cast<size_t>(n)]);
  return teams;
}

void ImportTeam(Session& session, const std::filesystem::path& from, int source, int target) {
  if (!Known(source) || !Known(target)) return;
  // Must be a copy, because the session's folder is pointed at `from` below while the home path is
  // still needed at the end.
  const std::filesystem::path home = session.setup.LeagueFolder;
  std::string name;
  {
    // Has to exist before the folder is changed, since it remembers the values to restore. The
    // block ends it before the save, so that SaveFrom runs with the home folder set again.
    LeagueFolderScope scope(session);
    session.setup.LeagueFolder = from;
    LoadCityNames(from, session.league, false);
    // Picked up while the other league's list is loaded; the end of the block replaces that list.
    name = RTrim(session.league.CityNames[static_cast<size_t>(source)]);
    LoadInto(session, source);
  }
  // Players who had left the source team arrive as empty entries.
  Rebadge(session.slots, source, target, 0);
  SaveFrom(session, target);
  // The home list is read again before the new name is entered; loading it afterwards would drop
  // the name.
  LoadCityNames(home, session.league);
  session.league.CityNames[static_cast<size_t>(target)] = name;
  SaveCityNames(home, session.league);
  // LoadInto left the source's number here, which belongs to the other league's numbering.
  session.game.GameTeams[kWorkSlot] = target;
}

}  // namespace huddle
