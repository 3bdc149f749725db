/*
 * Turns rosters and one season of statistics into comma-separated text and writes it to a file in
 * the league folder. ExportPlayerData checks the choice and the file name, loads the wanted teams
 * one after another into slot 1 of the session, and appends one line for each player.
 * PlayerDataLine formats a player from the slot arrays, so a team has to be loaded before its
 * lines are built. The header texts and the values in PlayerDataLine are matched by position
 * alone, so a column added, dropped or moved in one must change in the other.
 */
#include "boxscore/player_data_export.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <sstream>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "league/team_load.h"

namespace huddle {

namespace {

// Each text after the first starts with its own comma because PlayerDataHeader joins them with no
// separator. The names add up to 87, the number of values PlayerDataLine pushes: 18 in the first
// text, 6 in the second, and so on. A blank after a comma is part of the column name written to
// the file.
constexpr std::string_view kHeaderTexts[] = {
    "team,first,last,age,offense,defense,special,run block,pass block,run defense, pass defense,pass "
    "rush,total defense,breakaway,short yardage,audible,pressure,receiving",
    ",durability,salary,contract,uniform,kickoff,kick return against",
    ",rush attempts, rush yards,rush long,rush TD,rush firstdowns, rush 10+",
    ",receptions,drops,receiving yards,receiving long,receiving TD,receiving firstdowns,receiving 25+",
    ",pass attempts,completions,pass yards,pass interceptions,pass TD,pass times sacked,bad passes,pass "
    "long,pass 25+",
    ",interceptions,interception yards,interception TD,interception long",
    ",kick returns,kick return yards,kick return long,kick return TD",
    ",punt returns,fair catches,punt return yards,punt return long,punt return TD",
    ",safeties,tackles,sacks,sack yards,stuffs,stuff yards,deflections,hurries,big holes,sacks allowed,bad "
    "runs,kicks blocked",
    ",extra point attempts,extra points made,field goal attempts,field goals mage,field goals long,two point "
    "conversions",
    ",punts,punt yards,punt long,punt TB,punt Inside 20,punts blocked",
    ",fumbles,fumbles recovered,fumble TD,safeties",
};

}  // namespace

std::string PlayerDataHeader() {
  std::string header;
  for (const auto text : kHeaderTexts) header += text;
  return header;
}

// The blank in front stands where a minus sign would: 7 gives " 7 " and -3 gives "-3 ".
std::string PrintForm(int64_t value) {
  return (value < 0 ? std::string() : std::string(" ")) + std::to_string(value) + " ";
}

// Unlike PrintForm this adds no blanks, and 10 itself still prints as "10"; "10+" starts at 11.
std::string RatingText(int value) {
  return value > 10 ? "10+" : std::to_string(value);
}

// An empty text comes back empty, which leaves an empty column. The apostrophe goes on before the
// quoting test, so it ends up inside the quotes: =A,B becomes "'=A,B".
std::string CsvText(std::string_view text) {
  // A spreadsheet takes a cell starting with one of these as a formula: a name from a shared league
  // must stay text.
  std::string guarded;
  if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) guarded = "'";
  guarded += text;
  if (guarded.find_first_of(",\"\r\n") == std::string::npos) return guarded;
  std::string quoted = "\"";
  for (const char ch : guarded) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

// Nothing here checks the indexes: slot, roster place and statistics set must be valid for the
// arrays, and the slot must already hold the team. The order of the pushes is the column order of
// the file.
std::string PlayerDataLine(const TeamSlots& slots, int slot, size_t p, int statSet, const std::string& city) {
  const auto s = static_cast<size_t>(slot);
  const PlayerRecord& r = slots.SlotPlayers[s][p];
  const PlayerRatings& g = slots.SlotRatings[s][p];
  const StatLine& l = slots.SlotStats[static_cast<size_t>(statSet)][s][p];
  // This breakdown is not indexed by the statistics set, so the big holes, sacks allowed, bad runs
  // and kicks blocked columns are the same whichever set is exported.
  const PassAnalysisLine& a = slots.SlotPassAnalysis[s][p];

  std::vector<std::string> v = {CsvText(city),
                                CsvText(slots.SlotFirstNames[s][p]),
                                CsvText(slots.SlotLastNames[s][p]),
                                PrintForm(r.Age),
                                CsvText(Trim(r.OffensePosition)),
                                CsvText(Trim(r.DefensePosition)),
                                CsvText(Trim(r.SpecialPosition))};
  // These six ratings, and Receiving further down, are capped at "10+" by RatingText; the other
  // ratings go through PrintForm with their full value.
  for (const int rating :
       {g.RunBlock, g.PassBlock, g.RunDefense, g.PassDefense, g.PassRush, g.TotalDefense}) {
    v.push_back(RatingText(rating));
  }
  // Appends to the same list in the order given, so a group of numbers can be read against the
  // header text with the same columns.
  auto numbers = [&v](std::initializer_list<int64_t> values) {
    for (const int64_t value : values) v.push_back(PrintForm(value));
  };
  numbers({r.Breakaway, r.ShortYardage, r.AudibleRating, r.PressureRating});
  v.push_back(RatingText(g.Receiving));
  numbers({r.Durability, r.Salary});
  v.push_back(CsvText(g.Contract));
  numbers({r.UniformNumber, r.KickoffRating, r.KickReturnAgainst});
  numbers({l.RushAttempts, l.RushYards, l.RushLong, l.RushTouchdowns, l.RushFirstDowns, l.Runs10Plus});
  numbers({l.Receptions, l.Drops, l.ReceivingYards, l.ReceivingLong, l.ReceivingTouchdowns,
           l.ReceivingFirstDowns, l.Receptions25Plus});
  numbers({l.PassAttempts, l.Completions, l.PassYards, l.PassInterceptions, l.PassTouchdowns, l.TimesSacked,
           l.BadPasses, l.PassLong, l.Passes25Plus});
  numbers({l.Interceptions, l.InterceptionYards, l.InterceptionTouchdowns, l.InterceptionLong});
  numbers({l.KickReturns, l.KickReturnYards, l.KickReturnLong, l.KickReturnTouchdowns});
  numbers({l.PuntReturns, l.FairCatches, l.PuntReturnYards, l.PuntReturnLong, l.PuntReturnTouchdowns});
  numbers({l.Safeties, l.Tackles, l.Sacks, l.SackYards, l.Stuffs, l.StuffYards, l.PassesDefended, l.Hurries});
  numbers({a.BigHoles, a.SacksAllowed, a.BadRuns, a.KicksBlocked});
  numbers({l.ExtraPointAttempts, l.ExtraPointsMade, l.FieldGoalAttempts, l.FieldGoalsMade, l.FieldGoalLong,
           l.TwoPointsScored});
  numbers({l.Punts, l.PuntYards, l.PuntLong, l.PuntTouchbacks, l.PuntsInside20, l.PuntsBlocked});
  numbers({l.Fumbles, l.FumblesRecovered, l.FumbleTouchdowns, l.Safeties});

  std::string line;
  // The comma goes before every value but the first, so the line has no trailing comma that would
  // count as an extra column.
  for (size_t i = 0; i < v.size(); ++i) line += (i == 0 ? "" : ",") + v[i];
  return line;
}

// Entry t of the list belongs to location t, and the numbers returned are locations, not positions
// in the sorted list. Trailing blanks are ignored in the comparison, and the stable sort leaves
// cities of the same name in ascending location order.
std::vector<int> PlayerDataTeams(const CityNameList& cities) {
  std::vector<int> teams;
  for (int t = 1; t <= kTeamLocations; ++t) {
    if (!cities[static_cast<size_t>(t)].empty()) teams.push_back(t);
  }
  std::stable_sort(teams.begin(), teams.end(), [&cities](int a, int b) {
    return RTrim(cities[static_cast<size_t>(a)]) < RTrim(cities[static_cast<size_t>(b)]);
  });
  return teams;
}

// Each refusal returns before a team is loaded or the file is touched, so false means nothing has
// changed.
bool ExportPlayerData(Session& session, int team, const std::string& typedName, int statSet) {
  if (team == 0) {
    const std::string text = "You must select a team or complete league to export!";
    session.messages->Show(text, text);
    return false;
  }
  const std::string name(Trim(typedName));
  // Built from the trimmed name plus ".txt", but its result is only looked at after the empty name
  // has had its own message.
  const auto file = FileInFolder(session.setup.LeagueFolder, name + ".txt");
  if (name.empty()) {
    session.messages->Show("You must enter a file name!");
    return false;
  }
  if (!IsPlainFileName(name) || !file) {
    session.messages->Show("The file name must be a plain file name!");
    return false;
  }
  std::vector<int> locations;
  for (int t = 1; t <= kTeamLocations; ++t) {
    const bool chosen = team == kCompleteLeague || team == t;
    // A location without a city is skipped even when it was chosen by number; the file then holds
    // just the header line.
    if (chosen && !session.league.CityNames[static_cast<size_t>(t)].empty()) locations.push_back(t);
  }
  std::string text = PlayerDataHeader() + "\r\n";
  for (const int location : locations) {
    // Each load replaces the team in slot 1, so its lines must be added to the text before the
    // next round. After the export slot 1 holds the last team loaded, not the one that was there
    // before.
    LoadTeam(session, {location, 1});
    const std::string& city = session.league.CityNames[static_cast<size_t>(location)];
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      // Roster places whose player is not on this team are passed over, so places left unfilled
      // give no line.
      if (session.slots.SlotPlayers[1][p].Team != location) continue;
      text += PlayerDataLine(session.slots, 1, p, statSet, std::string(RTrim(city))) + "\r\n";
    }
  }
  // The whole text is gathered first and written in one step, so an exception while a team loads
  // leaves an earlier file of that name as it was.
  ReplaceFile(*file, text);
  const std::string done = "Export complete! File is located in " + session.setup.LeagueFolder.string();
  session.messages->Show(done, done);
  return true;
}

}  // namespace huddle
