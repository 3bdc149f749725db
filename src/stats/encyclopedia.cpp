/*
 * Keeps an archive of player seasons and lets it be searched, shown as a grid, sorted and printed.
 * AddEncyclopediaSeason switches the session to another league folder, loads its teams one by one
 * and appends each roster place as a block of seven records. SearchEncyclopedia filters those
 * blocks into entries, EncyclopediaGridOf turns them into rows of text, and EncyclopediaReport
 * prints the rows with totals read back from the cells. The record order in a block and the column
 * order of each report are agreements between several functions, so a change in one place has to
 * be carried to the others.
 */
#include "stats/encyclopedia.h"

#include <algorithm>
#include <cstdlib>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/report_text.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/player_value.h"
#include "league/team_load.h"

namespace huddle {

namespace fs = std::filesystem;

// ---- The archive file ------------------------------------------------------------------------

fs::path EncyclopediaPath(const fs::path& archiveFolder) {
  return ResolveFile(archiveFolder, kEncyclopediaFileName);
}

int64_t EncyclopediaEntryCount(const fs::path& archiveFolder) {
  const RecordFile file(EncyclopediaPath(archiveFolder), kEncyclopediaRecordLength);
  return file.Count(kEncyclopediaRecordLength * kEncyclopediaRecordsPerEntry, 0.9);
}

namespace {

// A record packed as the roster stores it, its unused tail zeros, added to `out`.
template <Record R>
void AddRecord(std::vector<uint8_t>& out, const R& r) {
  std::vector<uint8_t> bytes = PackRecord(r);
  // The resize would also cut a longer record, so a packed record has to fit into
  // kEncyclopediaRecordLength.
  bytes.resize(kEncyclopediaRecordLength, 0);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// The order of the seven records is the file format: it must match AppendEncyclopediaEntry, and
// SearchEncyclopedia picks records 1, 2, 3 and 6 by the same positions.
PlayerRecords EntryFromSlots(const std::vector<uint8_t> (&records)[kEncyclopediaRecordsPerEntry]) {
  PlayerRecords r;
  UnpackRecord(records[0], r.Player);
  UnpackRecord(records[1], r.RealStats);
  UnpackRecord(records[2], r.SeasonStats);
  UnpackRecord(records[3], r.PassAnalysis);
  UnpackRecord(records[4], r.RunRecAnalysis);
  UnpackRecord(records[5], r.Ratings);
  UnpackRecord(records[6], r.DepthChart);
  return r;
}

}  // namespace

void AppendEncyclopediaEntry(const fs::path& archiveFolder, const PlayerRecords& records) {
  const RecordFile file(EncyclopediaPath(archiveFolder), kEncyclopediaRecordLength);
  // Counts single records, not entries, because WriteSlots takes a record number starting at 1.
  // With two entries stored the base is 14 and the new block fills 15..21, which is where
  // ReadEncyclopediaEntry looks for entry 3. Reading relies on the file being made of whole blocks
  // of seven.
  const int64_t base = file.Count(kEncyclopediaRecordLength, 0.9);
  std::vector<uint8_t> entry;
  entry.reserve(kEncyclopediaRecordLength * kEncyclopediaRecordsPerEntry);
  AddRecord(entry, records.Player);
  AddRecord(entry, records.RealStats);
  AddRecord(entry, records.SeasonStats);
  AddRecord(entry, records.PassAnalysis);
  AddRecord(entry, records.RunRecAnalysis);
  AddRecord(entry, records.Ratings);
  AddRecord(entry, records.DepthChart);
  // The seven records go out in one write, after all of them have been packed.
  file.WriteSlots(base + 1, entry);
}

PlayerRecords ReadEncyclopediaEntry(const fs::path& archiveFolder, int64_t entry) {
  const RecordFile file(EncyclopediaPath(archiveFolder), kEncyclopediaRecordLength);
  std::vector<uint8_t> records[kEncyclopediaRecordsPerEntry];
  for (int k = 0; k < kEncyclopediaRecordsPerEntry; ++k) {
    // Entries and slots both count from 1: entry 2 starts at 7 * 1 + 0 + 1 = 8.
    records[k] = file.ReadSlot(kEncyclopediaRecordsPerEntry * (entry - 1) + k + 1);
  }
  return EntryFromSlots(records);
}

void EraseEncyclopedia(const fs::path& archiveFolder) {
  // Removing a file that does not exist is no error here; other failures throw.
  fs::remove(EncyclopediaPath(archiveFolder));
}

// ---- Working in another league folder ----------------------------------------------------------

ActiveLeagueScope::ActiveLeagueScope(Session& session)
    : session_(session), leagueFolder_(session.setup.LeagueFolder), cityNames_(session.league.CityNames) {}

// Covers the ways out that miss Restore, such as an exception while a team loads. It copies the
// saved folder and city names back and does not call LoadLeague, since an exception leaving a
// destructor would end the program. The scope keeps a reference, so the session must outlive it.
ActiveLeagueScope::~ActiveLeagueScope() {
  if (restored_) return;
  session_.setup.LeagueFolder = leagueFolder_;
  session_.league.CityNames = cityNames_;
}

void ActiveLeagueScope::Restore() {
  session_.setup.LeagueFolder = leagueFolder_;
  LoadLeague(session_);
  // Set last, so that if LoadLeague throws the destructor still puts the saved values back.
  restored_ = true;
}

// The refusals and the question come before the session is touched, so a false return leaves the
// active league as it was. Nothing is compared with the entries already stored: a season added
// twice is stored twice.
bool AddEncyclopediaSeason(Session& session, const fs::path& seasonFolder,
                           const std::function<void(int)>& progress) {
  Messages& messages = *session.messages;
  if (seasonFolder.empty()) {
    messages.Show("You must highlight a season folder.");
    return false;
  }
  const std::string folder = seasonFolder.string();
  // Only a league is read: loading its team list would write one into any other folder.
  if (EntryKindOf(ResolveFile(seasonFolder, kCityFileName)) != EntryKind::kRegular) {
    messages.Show("There is no league in " + folder + ".");
    return false;
  }
  const std::string question = "Add data from " + folder + " to the encyclopdia?";
  if (!messages.AskYesNo(question, question)) return false;

  {
    // Must be created before the folder is changed, because its constructor saves the current
    // folder and city names.
    ActiveLeagueScope scope(session);
    session.setup.LeagueFolder = seasonFolder;
    LoadLeague(session);
    for (int team = 1; team <= kTeamLocations; ++team) {
      if (RTrim(session.league.CityNames[static_cast<size_t>(team)]).empty()) continue;
      if (progress) progress(team);
      // Each load replaces what slot 1 held, so the roster has to be archived before the next
      // team.
      LoadTeam(session, TeamTransfer{team, 1});
      for (size_t p = 1; p <= static_cast<size_t>(kRosterPlayers); ++p) {
        // The archive lies in the program folder and so is shared by the leagues. Roster places
        // without a player are written as well; the search later drops those that have no
        // position.
        AppendEncyclopediaEntry(session.setup.ProgramFolder, TakeFromSlot(session.slots, 1, p));
      }
    }
    // Brings the user's own league back before the closing message is shown.
    scope.Restore();
  }
  messages.Show("Data from " + folder + " has been added to the encyclopdia.");
  return true;
}

bool EraseEncyclopediaAsked(Session& session) {
  const std::string question = std::string("Erase ") + "FBencyclopedia" + " ?";
  if (!session.messages->AskYesNo(question, question, false, MessageIcon::Critical)) return false;
  EraseEncyclopedia(session.setup.ProgramFolder);
  return true;
}

// ---- Search ------------------------------------------------------------------------------------

namespace {

std::string RUpper(std::string_view text) {
  return UpperCase(RTrim(text));
}

double Value(const std::string& box) {
  return ReadTypedNumber(box);
}

bool Blank(const std::string& box) {
  return Trim(box).empty();
}

// A position or team box that names a different whole field.
bool FieldDiffers(const std::string& box, std::string_view field) {
  // An empty box accepts any field. Otherwise the whole text must agree apart from case and
  // trailing blanks, so "C" does not match "CB".
  return !Trim(box).empty() && RUpper(box) != RUpper(field);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Passing touchdowns are left out, so a quarterback gets points only for those he scores himself.
// The points, the points minimum and the scoring report share this sum.
int AllTouchdowns(const StatLine& s) {
  return s.RushTouchdowns + s.ReceivingTouchdowns + s.InterceptionTouchdowns + s.KickReturnTouchdowns +
         s.PuntReturnTouchdowns + s.FumbleTouchdowns;
}

}  // namespace

// Two touchdowns, a field goal, three extra points and a safety make 12 + 3 + 3 + 2 = 20.
int EncyclopediaPoints(const StatLine& s) {
  return 6 * AllTouchdowns(s) + 3 * s.FieldGoalsMade + s.ExtraPointsMade + 2 * s.Safeties +
         2 * s.TwoPointsScored;
}

// Returns true at the first test that fails, so an entry stays only if it passes them all. The
// figures come from the line the caller chose, while the season is read from the real-life line
// whichever line that is.
bool EncyclopediaExcludes(const EncyclopediaFilter& f, const EncyclopediaEntry& e, const StatLine& s) {
  const PlayerRecord& p = e.Player;
  const int seasonByte = e.Real.BaseYear;
  if (seasonByte > kLastEncyclopediaSeasonByte || seasonByte < kFirstEncyclopediaSeasonByte) return true;
  // An entry without an offensive, defensive or special position is treated as an empty roster
  // place.
  if (Trim(p.OffensePosition + p.DefensePosition + p.SpecialPosition).empty()) return true;

  const double rushAttempts = Value(f.RushAttempts);
  if (rushAttempts > 0 && rushAttempts > s.RushAttempts) return true;
  const std::pair<const std::string*, int> minimums[] = {{&f.Receptions, s.Receptions},
                                                         {&f.PassAttempts, s.PassAttempts},
                                                         {&f.Ints, s.Interceptions},
                                                         {&f.PuntReturns, s.PuntReturns},
                                                         {&f.KickReturns, s.KickReturns},
                                                         {&f.Tackles, s.Tackles},
                                                         {&f.Sacks, s.Sacks},
                                                         {&f.Punts, s.Punts},
                                                         {&f.Fumbles, s.Fumbles},
                                                         {&f.Points, EncyclopediaPoints(s)},
                                                         {&f.FieldGoals, s.FieldGoalsMade}};
  for (const auto& [box, figure] : minimums) {
    // A blank box reads as 0 and so excludes nobody whose figure is 0 or more.
    if (Value(*box) > figure) return true;
  }
  // A blank yardage box lets negative yardage through; a typed 0 does not.
  const std::pair<const std::string*, int> yardages[] = {
      {&f.RushYards, s.RushYards}, {&f.RecYards, s.ReceivingYards}, {&f.PassYards, s.PassYards}};
  for (const auto& [box, figure] : yardages) {
    if (!Blank(*box) && Value(*box) > figure) return true;
  }
  if (p.BaseRunDefense + p.BasePassDefense + p.BasePassRush < Value(f.DefRating)) return true;
  // The blocking total is shown as half the sum of the two ratings, so the typed value is doubled
  // to compare: 6.5 asks for a sum of at least 13.
  if (p.BasePassBlock + p.BaseRunBlock < 2 * Value(f.Blocking)) return true;

  const int season = seasonByte + 1850;
  const double first = Value(f.FirstYear);
  const double last = Value(f.LastYear);
  // Both years are inclusive, and a blank or 0 leaves that end of the range open.
  if (first != 0 && first > season) return true;
  if (last != 0 && last < season) return true;

  const std::string name = RUpper(f.Name);
  // The start of either the full or the short name is enough, without regard to case.
  if (!name.empty() && !StartsWith(RUpper(p.FullName), name) && !StartsWith(RUpper(p.ShortName), name))
    return true;
  if (FieldDiffers(f.Offense, p.OffensePosition)) return true;
  if (FieldDiffers(f.Defense, p.DefensePosition)) return true;
  if (FieldDiffers(f.Special, p.SpecialPosition)) return true;
  const std::string team = RUpper(f.Team);
  return !team.empty() && team != RUpper(e.Team);
}

// Reads the file into memory once and walks it block by block. Of the seven records only the
// player, the two stat lines and the ratings are unpacked; the ratings supply the team.
EncyclopediaSearch SearchEncyclopedia(const fs::path& archiveFolder, const EncyclopediaFilter& filter,
                                      int statSet) {
  const fs::path path = EncyclopediaPath(archiveFolder);
  RecordFile(path, kEncyclopediaRecordLength).Touch();
  const RecordImage image = RecordImage::Load(path, kEncyclopediaRecordLength);
  const int64_t entries =
      RecordCount(image.Bytes().size(), kEncyclopediaRecordLength * kEncyclopediaRecordsPerEntry, 0.9);

  EncyclopediaSearch result;
  for (int64_t e = 1; e <= entries; ++e) {
    const int64_t base = kEncyclopediaRecordsPerEntry * (e - 1);
    EncyclopediaEntry entry;
    entry.Player = image.Get<PlayerRecord>(base + 1);
    entry.Real = image.Get<StatLine>(base + 2);
    entry.League = image.Get<StatLine>(base + 3);
    entry.Ratings = image.Get<PlayerRatings>(base + 6);
    entry.Team = entry.Ratings.TeamAbbreviation;
    // 2 chooses the league line and any other value the real-life line, the same rule as in
    // EncyclopediaGridOf. The two calls need the same number, or the grid shows figures other than
    // those filtered.
    const StatLine& chosen = statSet == 2 ? entry.League : entry.Real;
    if (EncyclopediaExcludes(filter, entry, chosen)) continue;
    // Tested before adding, so exactly kMaxEncyclopediaResults matches are still returned. One
    // more empties the result and sets TooMany, and the caller never gets a partial list.
    if (result.Entries.size() >= kMaxEncyclopediaResults) {
      result.TooMany = true;
      result.Entries.clear();
      return result;
    }
    result.Entries.push_back(std::move(entry));
  }
  return result;
}

// ---- Report columns ----------------------------------------------------------------------------

int EncyclopediaReportItem(std::string_view text) {
  // The position in kEncyclopediaReports is the item number that StatColumnsOf and TotalsOf switch
  // on, so reordering that table changes what both select. An unknown text gives -1, which selects
  // no columns and no totals.
  const std::string wanted = UpperCase(text);
  for (size_t i = 0; i < std::size(kEncyclopediaReports); ++i) {
    if (UpperCase(kEncyclopediaReports[i]) == wanted) return static_cast<int>(i);
  }
  return -1;
}

namespace {

using Line = const StatLine&;
using Rec = const PlayerRecord&;
using Entry = const EncyclopediaEntry&;

std::string Whole(int n) {
  return std::to_string(n);
}

// num / den written with `pattern`; 0 when the divisor is 0.
std::string Ratio(double num, double den, std::string_view pattern = "##0.0", double factor = 1) {
  return FormatNumber(den == 0 ? 0.0 : factor * num / den, pattern);
}

// The figure is a plain function pointer returning int, and a lambda converts to it only if its
// own return type is exactly int. That is why the small fields below are written as int{...}.
StatColumn Count(std::string heading, int (*figure)(Line)) {
  return {std::move(heading), [figure](Entry, Line s) { return Whole(figure(s)); }};
}

// The pattern is kept as a string_view inside the cell function, so its text must live as long as
// the column; the callers pass string literals, which do.
StatColumn Average(std::string heading, int (*num)(Line), int (*den)(Line),
                   std::string_view pattern = "##0.0", double factor = 1) {
  return {std::move(heading),
          [num, den, pattern, factor](Entry, Line s) { return Ratio(num(s), den(s), pattern, factor); }};
}

// Takes its figure from the player record, so the choice between real-life and league statistics
// does not affect it.
StatColumn Rating(std::string heading, int (*figure)(Rec)) {
  return {std::move(heading), [figure](Entry e, Line) { return Whole(figure(e.Player)); }};
}

void Add(std::vector<StatColumn>& to, std::vector<StatColumn> more) {
  for (auto& c : more) to.push_back(std::move(c));
}

std::vector<StatColumn> RushingColumns() {
  return {Count(" Att", [](Line s) { return int{s.RushAttempts}; }),
          Count("Yds", [](Line s) { return int{s.RushYards}; }),
          Average(
              " Ave", [](Line s) { return int{s.RushYards}; }, [](Line s) { return int{s.RushAttempts}; }),
          Count("Long", [](Line s) { return int{s.RushLong}; }),
          Count("  TD", [](Line s) { return int{s.RushTouchdowns}; })};
}

std::vector<StatColumn> ReceivingColumns() {
  return {Count(" Rec", [](Line s) { return int{s.Receptions}; }),
          Count("Drop", [](Line s) { return int{s.Drops}; }),
          Count("Yds", [](Line s) { return int{s.ReceivingYards}; }),
          Average(
              " Ave", [](Line s) { return int{s.ReceivingYards}; }, [](Line s) { return int{s.Receptions}; }),
          Count("Long", [](Line s) { return int{s.ReceivingLong}; }),
          Count("  TD", [](Line s) { return int{s.ReceivingTouchdowns}; })};
}

int Attempts(Line s) {
  return s.PassAttempts;
}

// These columns take grid positions 4..15, and the passing totals pick attempts, completions,
// yards, touchdowns and interceptions from 4, 5, 7, 10 and 12. Yards per attempt show 0.0 for a
// passer without a completion, even if he has attempts.
std::vector<StatColumn> PassingColumns() {
  return {
      Count("  Att", Attempts),
      Count("Comp", [](Line s) { return int{s.Completions}; }),
      Average(
          "  C%", [](Line s) { return int{s.Completions}; }, Attempts, "##0.0", 100),
      Count("Yds", [](Line s) { return int{s.PassYards}; }),
      {"Yd/A",
       [](Entry, Line s) { return Ratio(s.PassYards, s.Completions == 0 ? 0 : s.PassAttempts, "#0.0"); }},
      Average(
          "Yd/C", [](Line s) { return int{s.PassYards}; }, [](Line s) { return int{s.Completions}; }, "#0.0"),
      Count("  TD", [](Line s) { return int{s.PassTouchdowns}; }),
      Average(
          " TD%", [](Line s) { return int{s.PassTouchdowns}; }, Attempts, "##0.0", 100),
      Count(" Int", [](Line s) { return int{s.PassInterceptions}; }),
      Average(
          " Int%", [](Line s) { return int{s.PassInterceptions}; }, Attempts, "##0.0", 100),
      Count("Sack", [](Line s) { return int{s.TimesSacked}; }),
      {"Rate", [](Entry, Line s) { return FormatNumber(ComputePasserRating(s), "##0.0"); }}};
}

// Kick returns have the same layout as rushing, and punt returns, with their extra fair-catch
// column, the same as receiving. TotalsOf depends on this, sharing one layout between each pair.
std::vector<StatColumn> ReturnColumns(bool punts) {
  std::vector<StatColumn> c;
  if (punts) {
    c = {
        Count("  No", [](Line s) { return int{s.PuntReturns}; }),
        Count("  FC", [](Line s) { return int{s.FairCatches}; }),
        Count("Yds", [](Line s) { return int{s.PuntReturnYards}; }),
        Average(
            " Ave", [](Line s) { return int{s.PuntReturnYards}; }, [](Line s) { return int{s.PuntReturns}; }),
        Count("Long", [](Line s) { return int{s.PuntReturnLong}; }),
        Count("  TD", [](Line s) { return int{s.PuntReturnTouchdowns}; })};
  } else {
    c = {
        Count("  No", [](Line s) { return int{s.KickReturns}; }),
        Count("Yds", [](Line s) { return int{s.KickReturnYards}; }),
        Average(
            " Ave", [](Line s) { return int{s.KickReturnYards}; }, [](Line s) { return int{s.KickReturns}; }),
        Count("Long", [](Line s) { return int{s.KickReturnLong}; }),
        Count("  TD", [](Line s) { return int{s.KickReturnTouchdowns}; })};
  }
  return c;
}

// The net average takes off return yards and 20 yards for each touchback: 50 punts for 2100 yards
// with 300 returned and 5 touchbacks give 1700 / 50 = 34.0.
std::vector<StatColumn> PuntingColumns() {
  return {Count("Pts", [](Line s) { return int{s.Punts}; }),
          Count("Yds", [](Line s) { return int{s.PuntYards}; }),
          Count("Long", [](Line s) { return int{s.PuntLong}; }),
          Average(
              " Ave", [](Line s) { return int{s.PuntYards}; }, [](Line s) { return int{s.Punts}; }),
          Count("  Tb", [](Line s) { return int{s.PuntTouchbacks}; }),
          Count("  20", [](Line s) { return int{s.PuntsInside20}; }),
          Count(" Blk", [](Line s) { return int{s.PuntsBlocked}; }),
          Count(" Ret", [](Line s) { return int{s.PuntReturnsAllowed}; }),
          Count(" Yds", [](Line s) { return int{s.PuntReturnYardsAllowed}; }),
          Average(
              " Net", [](Line s) { return s.PuntYards - s.PuntReturnYardsAllowed - 20 * s.PuntTouchbacks; },
              [](Line s) { return int{s.Punts}; }, "#0.0")};
}

// The points count kicks alone, unlike the scoring report. The three percentages stand directly
// after their attempts and makes, which the totals rely on.
std::vector<StatColumn> KickingColumns() {
  return {Count(" Pts", [](Line s) { return 3 * s.FieldGoalsMade + s.ExtraPointsMade; }),
          Count(" FGA", [](Line s) { return int{s.FieldGoalAttempts}; }),
          Count(" FGM", [](Line s) { return int{s.FieldGoalsMade}; }),
          Average(
              " FG%", [](Line s) { return int{s.FieldGoalsMade}; },
              [](Line s) { return int{s.FieldGoalAttempts}; }, "##0.0", 100),
          Count(" XPA", [](Line s) { return int{s.ExtraPointAttempts}; }),
          Count(" XPM", [](Line s) { return int{s.ExtraPointsMade}; }),
          Average(
              " XP%", [](Line s) { return int{s.ExtraPointsMade}; },
              [](Line s) { return int{s.ExtraPointAttempts}; }, "##0.0", 100),
          Count(" Long", [](Line s) { return int{s.FieldGoalLong}; }),
          Count(" 40A", [](Line s) { return int{s.FieldGoalAttempts40Plus}; }),
          Count(" 40M", [](Line s) { return int{s.FieldGoalsMade40Plus}; }),
          Average(
              " 40%", [](Line s) { return int{s.FieldGoalsMade40Plus}; },
              [](Line s) { return int{s.FieldGoalAttempts40Plus}; }, "##0.0", 100),
          Count(" 50A", [](Line s) { return int{s.FieldGoalAttempts50Plus}; }),
          Count(" 50M", [](Line s) { return int{s.FieldGoalsMade50Plus}; }),
          Average(
              " 50%", [](Line s) { return int{s.FieldGoalsMade50Plus}; },
              [](Line s) { return int{s.FieldGoalAttempts50Plus}; }, "##0.0", 100)};
}

std::vector<StatColumn> InterceptionColumns() {
  return {Count(" Int", [](Line s) { return int{s.Interceptions}; }),
          Count("Yds", [](Line s) { return int{s.InterceptionYards}; }),
          Average(
              " Ave", [](Line s) { return int{s.InterceptionYards}; },
              [](Line s) { return int{s.Interceptions}; }),
          Count("Long", [](Line s) { return int{s.InterceptionLong}; }),
          Count("  TD", [](Line s) { return int{s.InterceptionTouchdowns}; })};
}

std::vector<StatColumn> ScoringColumns() {
  // The points leave safeties out (the Points minimum counts them).
  return {Count(" Pts",
                [](Line s) {
                  return 6 * AllTouchdowns(s) + 3 * s.FieldGoalsMade + s.ExtraPointsMade +
                         2 * s.TwoPointsScored;
                }),
          Count("  FG", [](Line s) { return int{s.FieldGoalsMade}; }),
          Count("  XP", [](Line s) { return int{s.ExtraPointsMade}; }),
          Count(" Two", [](Line s) { return int{s.TwoPointsScored}; }),
          Count("  TD", AllTouchdowns),
          Count(" Run", [](Line s) { return int{s.RushTouchdowns}; }),
          Count(" Rec", [](Line s) { return int{s.ReceivingTouchdowns}; }),
          Count(" Int", [](Line s) { return int{s.InterceptionTouchdowns}; }),
          Count("PRet", [](Line s) { return int{s.PuntReturnTouchdowns}; }),
          Count("KRet", [](Line s) { return int{s.KickReturnTouchdowns}; }),
          Count("Fmb", [](Line s) { return int{s.FumbleTouchdowns}; }),
          Count("Sfty", [](Line s) { return int{s.Safeties}; })};
}

std::vector<StatColumn> DefensiveColumns() {
  return {Count(" Tkl", [](Line s) { return int{s.Tackles}; }),
          Count("Sack", [](Line s) { return int{s.Sacks}; }),
          Count("Yds", [](Line s) { return int{s.SackYards}; }),
          Count("Stf", [](Line s) { return int{s.Stuffs}; }),
          Count("Yds", [](Line s) { return int{s.StuffYards}; }),
          Count("Defl", [](Line s) { return int{s.PassesDefended}; }),
          Count("Hry", [](Line s) { return int{s.Hurries}; }),
          Count("FF", [](Line s) { return int{s.ForcedFumbles}; }),
          Count("Frec", [](Line s) { return int{s.FumblesRecovered}; })};
}

std::vector<StatColumn> DefensiveRatingColumns() {
  return {Rating(" Tot", [](Rec p) { return p.BaseRunDefense + p.BasePassDefense + p.BasePassRush; }),
          Rating(" Run", [](Rec p) { return int{p.BaseRunDefense}; }),
          Rating("Pass", [](Rec p) { return int{p.BasePassDefense}; }),
          Rating("Rush", [](Rec p) { return int{p.BasePassRush}; })};
}

std::vector<StatColumn> BlockingRatingColumns() {
  return {{" Tot",
           [](Entry e, Line) {
             // The total is the mean of the two ratings: a sum of 13 is shown as 6.5 and one of 12
             // as 6.
             const int sum = e.Player.BasePassBlock + e.Player.BaseRunBlock;
             // Half points show their decimal; whole numbers none.
             return sum % 2 == 0 ? Whole(sum / 2) : Whole(sum / 2) + ".5";
           }},
          Rating(" Run", [](Rec p) { return int{p.BaseRunBlock}; }),
          Rating("Pass", [](Rec p) { return int{p.BasePassBlock}; })};
}

}  // namespace

// The first column returned becomes grid column 4, behind the row number, name, season and team.
// TotalsOf addresses the columns by those grid positions, so adding or moving a column here means
// changing its numbers there.
std::vector<StatColumn> StatColumnsOf(int item) {
  switch (item) {
    case 0:
      return RushingColumns();
    case 1:
      return ReceivingColumns();
    case 2:
      return PassingColumns();
    case 3: {
      // Rushing takes columns 4..8, receiving 9..14 and the combined yards 15.
      std::vector<StatColumn> c = RushingColumns();
      Add(c, ReceivingColumns());
      c.push_back(Count(" Tot", [](Line s) { return s.RushYards + s.ReceivingYards; }));
      return c;
    }
    case 4:
      return ReturnColumns(true);
    case 5:
      return ReturnColumns(false);
    case 6:
      return PuntingColumns();
    case 7:
      return KickingColumns();
    case 8:
      return InterceptionColumns();
    case 9:
      return ScoringColumns();
    case 10:
      return DefensiveColumns();
    case 11:
      return DefensiveRatingColumns();
    case 12:
      return BlockingRatingColumns();
    default:
      return {};
  }
}

// Row 0 is the heading, with the report's name above the players, and the data rows start at 1. An
// unknown report name still gives rows, holding just the four fixed cells.
EncyclopediaGrid EncyclopediaGridOf(const std::vector<EncyclopediaEntry>& entries, int statSet,
                                    const std::string& reportText) {
  const std::vector<StatColumn> columns = StatColumnsOf(EncyclopediaReportItem(reportText));
  EncyclopediaGrid grid;
  std::vector<std::string> heading = {"", reportText, "", ""};
  for (const auto& c : columns) heading.push_back(c.Heading);
  grid.push_back(std::move(heading));
  int r = 0;
  for (const auto& e : entries) {
    const StatLine& s = statSet == 2 ? e.League : e.Real;
    std::vector<std::string> row = {Whole(++r), e.Player.FullName, Whole(e.Real.BaseYear + 1850), e.Team};
    for (const auto& c : columns) row.push_back(c.Cell(e, s));
    grid.push_back(std::move(row));
  }
  return grid;
}

// ---- Sorting -----------------------------------------------------------------------------------

namespace {

// A cell that reads whole as a number.
bool AsNumber(const std::string& cell, double& value) {
  const std::string text(Trim(cell));
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The conversion must use up the whole text: "12.5" is a number, "12 yd" is not.
  return end == text.c_str() + text.size();
}

// The grid's generic order: numbers by value when both cells are numbers, otherwise text without
// regard to case.
bool GenericLess(const std::string& a, const std::string& b) {
  double x = 0;
  double y = 0;
  if (AsNumber(a, x) && AsNumber(b, y)) return x < y;
  return UpperCase(a) < UpperCase(b);
}

}  // namespace

void SortGridRows(EncyclopediaGrid& grid, int column, bool descending) {
  // Besides the heading there must be at least one row; a negative column means none was hit.
  if (column < 0 || grid.size() < 2) return;
  const auto col = static_cast<size_t>(column);
  auto cell = [col](const std::vector<std::string>& r) { return col < r.size() ? r[col] : std::string(); };
  // Starts behind the heading. The sort is stable, so rows with equal cells keep the order an
  // earlier sort gave them.
  std::stable_sort(grid.begin() + 1, grid.end(), [&](const auto& a, const auto& b) {
    // Descending exchanges the arguments rather than negating the result, since a negated
    // comparison would call equal cells less than each other and break the sort's rules.
    return descending ? GenericLess(cell(b), cell(a)) : GenericLess(cell(a), cell(b));
  });
}

// Column 0 shows the present place in the grid, so it is rewritten after sorting; otherwise the
// numbers would travel with their rows.
void RenumberGridRows(EncyclopediaGrid& grid) {
  for (size_t r = 1; r < grid.size(); ++r) {
    if (!grid[r].empty()) grid[r][0] = Whole(static_cast<int>(r));
  }
}

void ClickEncyclopediaGrid(EncyclopediaGrid& grid, int row, int column, int& lastColumn) {
  if (column < 0) return;
  if (row == 0) {
    // The row number and name sort upward by default, the other columns downward. A heading click
    // on the column remembered in lastColumn uses the opposite direction.
    bool descending = column > 1;
    if (column == lastColumn) descending = !descending;
    SortGridRows(grid, column, descending);
  }
  if (row == 0 || row == 1) lastColumn = column;
  RenumberGridRows(grid);
}

// ---- Report ------------------------------------------------------------------------------------

namespace {

// Right-aligned in w: leading blanks, then cut to the last w characters.
std::string RightIn(std::string_view text, size_t w) {
  return LastChars(RightAlign(text, w), w);
}

std::string First(std::string_view text, size_t n) {
  return std::string(text.substr(0, n));
}

// The column counts from 1 and is where the next character will stand: padding to 22 leaves 21
// characters. A line that already reaches it is not cut.
void PadTo(std::string& line, size_t column) {
  if (line.size() + 1 < column) line.append(column - 1 - line.size(), ' ');
}

int LastPrintColumn(int k) {
  // Matches the rows of EncyclopediaReport: 21 characters of number and name, then five per cell
  // from column 2, so column 4 ends at 21 + 15 = 36 and column 5 at 41.
  return 36 + 5 * (k - 4);
}

// These widths exceed the five characters of a cell. They fit because the even columns print on
// the first totals line and the odd ones on the second, leaving ten characters between neighbours.
int DefaultWidth(int k) {
  if (k <= 5) return 9;
  if (k == 6 || k % 2 == 1) return 7;
  return 6;
}

// One total of the totals lines: a column's figure (sum or largest), or a ratio of two columns.
struct Total {
  // A rating or a net average reads fixed columns in TotalText and ignores num, den and factor.
  enum Kind { kFigure, kRatio, kRating, kNet } kind = kFigure;
  int column = 0;     // where it prints
  int num = 0;        // the figure's column, or the ratio's numerator column
  int den = 0;        // the ratio's divisor column
  double factor = 1;  // 100 for percentages
  int width = 0;      // 0: the column's usual width
};

Total Fig(int column, int width = 0) {
  return {Total::kFigure, column, column, 0, 1, width};
}
Total FigOf(int column, int source, int width = 0) {
  return {Total::kFigure, column, source, 0, 1, width};
}
Total Rat(int column, int num, int den, double factor = 1, int width = 0) {
  return {Total::kRatio, column, num, den, factor, width};
}

struct TotalsLayout {
  std::vector<Total> line1, line2;
  // The columns whose total is the largest value instead of the sum.
  std::vector<int> longest;
};

// The numbers are grid columns as laid out by StatColumnsOf. Interceptions and the two rating
// reports have no case, and their empty layout makes the report end without totals.
TotalsLayout TotalsOf(int item) {
  switch (item) {
    case 0:
    case 5:
      return {{Fig(4), Rat(6, 5, 4), Fig(8)}, {Fig(5), Fig(7)}, {7}};
    case 1:
    case 4:
      return {{Fig(4), Fig(6), Fig(8)}, {Fig(5), Rat(7, 6, 4), Fig(9)}, {8}};
    case 2:
      return {
          {FigOf(4, 4), Rat(6, 5, 4, 100), Rat(8, 7, 4, 1, 7), FigOf(10, 10), FigOf(12, 12), FigOf(14, 14)},
          {Fig(5), FigOf(7, 7), Rat(9, 7, 5), Rat(11, 10, 4, 100), Rat(13, 12, 4, 100),
           Total{Total::kRating, 15, 0, 0, 1, 0}},
          {}};
    case 3:
      return {{Fig(4), Rat(6, 5, 4), Fig(8), Fig(10, 9), Rat(12, 11, 9, 1, 9), Fig(14)},
              {Fig(5), Fig(7), Fig(9, 9), Fig(11), Fig(13), Fig(15)},
              {7, 13}};
    case 6:
      return {{Fig(4), Fig(6), Fig(8), Fig(10), Fig(12)},
              {Fig(5), Rat(7, 5, 4), Fig(9), Fig(11), Total{Total::kNet, 13, 0, 0, 1, 0}},
              {6}};
    case 7:
      return {{Fig(4), Fig(6), Fig(8), Rat(10, 9, 8, 100, 7), Fig(12), Rat(14, 13, 12, 100, 7), Fig(16)},
              {Fig(5), Rat(7, 6, 5, 100), Fig(9), Fig(11), Fig(13), Fig(15), Rat(17, 16, 15, 100)},
              {11}};
    case 9:
      return {{Fig(4), Fig(6), Fig(8), Fig(10), Fig(12), Fig(14)},
              {Fig(5), Fig(7), Fig(9), Fig(11), Fig(13), Fig(15)},
              {}};
    case 10:
      return {{Fig(4), Fig(6), Fig(8), Fig(10), Fig(12)}, {Fig(5), Fig(7), Fig(9), Fig(11)}, {}};
    default:
      return {};
  }
}

std::string TotalText(const Total& t, const std::vector<double>& T) {
  // A column beyond the grid counts as 0.
  auto at = [&T](int k) { return static_cast<size_t>(k) < T.size() ? T[static_cast<size_t>(k)] : 0.0; };
  auto ratio = [](double num, double den, double factor) { return den == 0 ? 0.0 : factor * num / den; };
  switch (t.kind) {
    case Total::kFigure:
      return FormatNumber(at(t.num), "#0");
    case Total::kRatio:
      return FormatNumber(ratio(at(t.num), at(t.den), t.factor), "#0.0");
    case Total::kRating:
      // Attempts, completions, yards, touchdowns and interceptions of the passing report, rated as
      // if they belonged to one passer.
      return FormatNumber(PasserRating(at(4), at(5), at(7), at(10), at(12)), "#0.0");
    case Total::kNet: {
      // Summed yards, return yards and touchbacks of the punting report over the summed punts, the
      // same formula as its net column.
      const double net = at(5) > 0 ? ratio(at(5) - at(12) - 20 * at(8), at(4), 1) : 0.0;
      return FormatNumber(net, "#0.0");
    }
  }
  return {};
}

std::string TotalsLine(const std::vector<Total>& totals, const std::vector<double>& T) {
  std::string line;
  for (const Total& t : totals) {
    const int w = t.width != 0 ? t.width : DefaultWidth(t.column);
    // Column 4 with width 9 ends at 36, so it starts at 28; column 6 with width 7 then covers
    // 40..46.
    PadTo(line, static_cast<size_t>(LastPrintColumn(t.column) - w + 1));
    line += RightIn(TotalText(t, T), static_cast<size_t>(w));
  }
  return line;
}

}  // namespace

Report EncyclopediaReport(const EncyclopediaGrid& grid, int item) {
  Report report{kEncyclopediaReportKind, {}};
  // An empty grid gets four blank cells, so the heading line can be built in the usual way.
  const std::vector<std::string> noHeading(4);
  const std::vector<std::string>& heading = grid.empty() ? noHeading : grid[0];
  const size_t columns = heading.size();
  auto cellOf = [](const std::vector<std::string>& row, size_t k) -> std::string_view {
    return k < row.size() ? std::string_view(row[k]) : std::string_view();
  };

  std::string line = "    " + First(cellOf(heading, 1), 17);
  PadTo(line, 29);
  if (item == 3) line += ' ';
  // The empty team heading adds only its three blanks to the 28 characters before it. That makes
  // 31, so the heading of column 4 ends at 36, directly above its figures.
  for (size_t k = 3; k < columns; ++k) line += LastChars("   " + std::string(cellOf(heading, k)), 5);
  report.lines.push_back(line);

  for (size_t r = 1; r < grid.size(); ++r) {
    line = RightIn(std::to_string(r), 3) + " " + First(cellOf(grid[r], 1), 17);
    PadTo(line, 22);
    for (size_t k = 2; k < columns; ++k) line += RightIn(Trim(cellOf(grid[r], k)), 5);
    report.lines.push_back(line);
  }
  report.lines.emplace_back();

  const TotalsLayout layout = TotalsOf(item);
  if (layout.line1.empty()) return report;
  // At least 18 elements, because the highest column named in TotalsOf is 17.
  std::vector<double> T(std::max<size_t>(columns, 18), 0.0);
  for (size_t k = 3; k < columns; ++k) {
    const bool longest =
        std::find(layout.longest.begin(), layout.longest.end(), static_cast<int>(k)) != layout.longest.end();
    for (size_t r = 1; r < grid.size(); ++r) {
      // Totals come from the cell text as shown. Average columns are added up too, but those sums
      // are not printed: the layouts work ratios out again from the summed counts.
      const double v = ReadTypedNumber(cellOf(grid[r], k));
      // The first row sets the longest value instead of comparing it with 0, so a column holding
      // only negative longs keeps its true maximum.
      T[k] = longest ? (r == 1 ? v : std::max(T[k], v)) : T[k] + v;
    }
  }
  report.lines.push_back(TotalsLine(layout.line1, T));
  report.lines.push_back(TotalsLine(layout.line2, T));
  return report;
}

}  // namespace huddle
