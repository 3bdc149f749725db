/*
 * Turns a quoted text file of real-life player statistics into the teams of the league.
 * ReadConversionPlayers cuts the text into one group of values per player, and ConvertStatistics
 * walks through them in file order, collecting the players of one city in slot 1 and saving that
 * team when the city changes. ConvertPlayer fills the player's record and his real-life line,
 * deriving positions and ratings on the way. Slot 1 is used again for each team, so a team must be
 * saved before the next one is begun.
 */
#include "season/stats_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "league/league_list.h"
#include "league/quoted_items.h"
#include "league/team_load.h"

namespace huddle {

namespace {

constexpr int kSlot = 1;
constexpr int32_t kBlack = 0;
constexpr int32_t kWhite = 16777215;
constexpr uint8_t kKickerKickoff = 65;

// Surnames that several players of a league share: the seven best known and sixteen more.
constexpr std::string_view kCommonSurnames[] = {
    "SMITH",    "JONES",    "JOHNSON", "JACKSON",  "BROWN",  "WILLIAMS", "DAVIS",  "MILLER",
    "WILSON",   "MOORE",    "TAYLOR",  "ANDERSON", "THOMAS", "WHITE",    "HARRIS", "MARTIN",
    "THOMPSON", "ROBINSON", "LEWIS",   "WALKER",   "ALLEN",  "YOUNG",    "GREEN",
};
static_assert(std::size(kCommonSurnames) == 23);

// Blanks around the number are ignored. Text that does not begin with a number counts as 0, so an
// empty field needs no special case.
double Number(const std::string& text) {
  return std::strtod(std::string(Trim(text)).c_str(), nullptr);
}

// A statistics value: cut to its whole part and held in its field.
template <class T>
void Cut(T& field, const std::string& text) {
  field = Saturated<T>(static_cast<int64_t>(std::trunc(Number(text))));
}

// For values that are rounded rather than cut: 15.6 gives 16 here and 15 in Cut. Games, games
// started and the uniform number are read this way.
template <class T>
void Rounded(T& field, const std::string& text) {
  field = Saturated<T>(RoundHalfEven(Number(text)));
}

// Clears all three positions first, since the record may still hold an earlier player, and then
// sets exactly one. FB, NT and LB are stored as RB, DT and OLB, and a code not listed here, such
// as K, becomes the special position.
void SetPositions(PlayerRecord& p, std::string_view code) {
  p.OffensePosition.clear();
  p.DefensePosition.clear();
  p.SpecialPosition.clear();
  if (code == "FB") {
    p.OffensePosition = "RB";
  } else if (IsOneOf(code, {"QB", "RB", "TE", "WR", "C", "G", "T"})) {
    p.OffensePosition = code;
  } else if (code == "NT") {
    p.DefensePosition = "DT";
  } else if (IsOneOf(code, {"DT", "DE", "CB", "DB", "S"})) {
    p.DefensePosition = code;
  } else if (code == "LB") {
    p.DefensePosition = "OLB";
  } else {
    p.SpecialPosition = code;
  }
}

// The blocking and defence ratings from the share of games started.
void RatingsFromStarts(PlayerRecord& p, int games, int started) {
  // Six times the share of starts, rounded: 10 starts in 16 games give 4.25 and so 4. A full share
  // from fewer than 8 starts is held at 5, so 7 of 7 does not reach 6. No games give 0, which the
  // minimum of 3 lifts later.
  int v = games > 0 ? VbInt(0.5 + 6.0 * started / games) : 0;
  if (v > 5 && started < 8) v = 5;
  p.BaseRunBlock = 0;
  p.BasePassBlock = 0;
  if (IsOneOf(Trim(p.OffensePosition), {"C", "G", "T"}))
    p.BaseRunBlock = p.BasePassBlock = Saturated<uint8_t>(std::max(v, 3));
  // This must come after the blocking ratings, because only defenders get the raise: with 11
  // starts in 16 games a lineman on offense blocks at 4, while a defender is rated from 6.
  if (started > 10) v = 6;
  v = std::max(v, 3);
  int run = 0;
  int pass = 0;
  int rush = 0;
  const std::string_view defense = Trim(p.DefensePosition);
  if (IsOneOf(defense, {"DT", "DL", "DE"})) {
    // The value is shared out between two ratings, about five sevenths and two sevenths. A value
    // of 6 gives 4.79 and 2.21, so run defense 4 and pass rush 2.
    run = std::max(VbInt(5.0 * v / 7 + 0.5), 3);
    rush = VbInt(2.0 * v / 7 + 0.5);
    if (rush == 0) rush = 1;
  } else if (IsOneOf(defense, {"LB", "OLB", "ILB"})) {
    run = std::max(VbInt(5.0 * v / 7 + 0.5), 2);
    pass = VbInt(2.0 * v / 7 + 0.5);
    if (pass == 0) pass = 1;
  } else if (IsOneOf(defense, {"S", "CB", "DB"})) {
    pass = v;
  }
  p.BaseRunDefense = Saturated<uint8_t>(run);
  p.BasePassDefense = Saturated<uint8_t>(pass);
  p.BasePassRush = Saturated<uint8_t>(rush);
}

void SetStatistics(const ConversionValues& v, StatLine& l) {
  Rounded(l.Games, v[6]);
  Cut(l.Fumbles, v[8]);
  Cut(l.ForcedFumbles, v[9]);
  Cut(l.FumblesRecovered, v[10]);
  Cut(l.FumbleTouchdowns, v[11]);
  Cut(l.RushAttempts, v[12]);
  Cut(l.RushYards, v[13]);
  Cut(l.RushTouchdowns, v[14]);
  Cut(l.RushLong, v[15]);
  Cut(l.Receptions, v[16]);
  Cut(l.Drops, v[17]);
  Cut(l.ReceivingYards, v[18]);
  Cut(l.YardsAfterCatch, v[19]);
  Cut(l.ReceivingLong, v[20]);
  Cut(l.ReceivingTouchdowns, v[21]);
  Cut(l.PassAttempts, v[22]);
  Cut(l.Completions, v[23]);
  Cut(l.PassInterceptions, v[24]);
  Cut(l.PassYards, v[25]);
  Cut(l.PassLong, v[26]);
  Cut(l.PassTouchdowns, v[27]);
  Cut(l.TimesSacked, v[28]);
  Cut(l.Tackles, v[29]);
  Cut(l.Stuffs, v[30]);
  Cut(l.Sacks, v[31]);
  Cut(l.PassesDefended, v[32]);
  Cut(l.Interceptions, v[33]);
  Cut(l.InterceptionYards, v[34]);
  Cut(l.InterceptionLong, v[35]);
  Cut(l.InterceptionTouchdowns, v[36]);
  Cut(l.KickReturns, v[37]);
  Cut(l.KickReturnYards, v[38]);
  Cut(l.KickReturnLong, v[39]);
  Cut(l.KickReturnTouchdowns, v[40]);
  Cut(l.PuntReturns, v[41]);
  Cut(l.PuntReturnYards, v[42]);
  Cut(l.FairCatches, v[43]);
  Cut(l.PuntReturnTouchdowns, v[44]);
  Cut(l.ExtraPointAttempts, v[45]);
  Cut(l.ExtraPointsMade, v[46]);
  Cut(l.FieldGoalAttempts, v[47]);
  Cut(l.FieldGoalsMade, v[48]);
  Cut(l.Punts, v[49]);
  Cut(l.PuntLong, v[50]);
  Cut(l.PuntsBlocked, v[51]);
  Cut(l.PuntTouchbacks, v[52]);
  Cut(l.PuntsInside20, v[53]);
  Cut(l.PuntReturnsAllowed, v[54]);
  Cut(l.PuntReturnYardsAllowed, v[55]);
  Cut(l.PuntYards, v[56]);
  Cut(l.PuntReturnLong, v[57]);
  Cut(l.FieldGoalLong, v[60]);
}

// The team gathered so far in slot 1, stamped and saved under its number.
void SaveGatheredTeam(Session& s, int team) {
  s.slots.SlotTeams[kSlot].SeasonYear = kConversionSeasonYear;
  TeamMiscRecord& misc = s.slots.SlotTeamMisc[kSlot];
  misc.HomeForeColor = kBlack;
  misc.HomeBackColor = kWhite;
  misc.RoadForeColor = kWhite;
  misc.RoadBackColor = kBlack;
  SaveTeam(s, {.CurrentTeam = team, .TeamSlot = kSlot});
}

}  // namespace

std::vector<ConversionValues> ReadConversionPlayers(std::string_view text) {
  const std::vector<std::string> items = ReadQuotedItems(text);
  std::vector<ConversionValues> players;
  // Only complete groups become players; leftover items at the end of the text are dropped. The
  // values are stored from index 1, so v[1] is the first item of a group.
  for (size_t first = 0; first + kConversionValues <= items.size(); first += kConversionValues) {
    ConversionValues v;
    std::copy_n(items.begin() + static_cast<std::ptrdiff_t>(first), kConversionValues, v.begin() + 1);
    players.push_back(std::move(v));
  }
  return players;
}

bool IsConversionCommonSurname(std::string_view surname) {
  // The whole surname has to match, regardless of case and outer blanks.
  const std::string upper = UpperCase(Trim(surname));
  return std::find(std::begin(kCommonSurnames), std::end(kCommonSurnames), upper) !=
         std::end(kCommonSurnames);
}

void ConvertPlayer(const ConversionValues& v, int team, PlayerRecord& p, StatLine& l) {
  SetPositions(p, Trim(v[5]));
  // The two return counts are read ahead of SetStatistics because the special position depends on
  // them. Any return replaces a special position taken from the code, and a player with both kinds
  // becomes RET.
  Cut(l.PuntReturns, v[41]);
  Cut(l.KickReturns, v[37]);
  if (l.PuntReturns > 0) p.SpecialPosition = "PR";
  if (l.KickReturns > 0) p.SpecialPosition = "KR";
  if (l.PuntReturns > 0 && l.KickReturns > 0) p.SpecialPosition = "RET";
  if (Trim(p.SpecialPosition) == "K") p.KickoffRating = kKickerKickoff;

  SetStatistics(v, l);
  Rounded(p.GamesStarted, v[7]);
  // Needs the games and the starts read just above, and the positions set at the beginning, since
  // these decide which ratings are given.
  RatingsFromStarts(p, l.Games, p.GamesStarted);

  p.Inactive = 0;
  p.RunnerUsage = p.ReceiverUsage = p.PasserUsage = 3;
  const std::string& surname = v[3];
  p.FullName = FixedText(surname + "," + v[4], 20);
  // A shared surname keeps the comma and the first initial, so SMITH and JOHN give SMITH,J. Other
  // surnames stand alone.
  p.ShortName = IsConversionCommonSurname(surname) ? FixedText(p.FullName.substr(0, surname.size() + 2), 10)
                                                   : FixedText(surname, 10);
  p.Team = Saturated<uint8_t>(team);
  Cut(p.Age, v[58]);
  Rounded(p.UniformNumber, v[59]);
}

int ConvertStatistics(Session& s) {
  const auto file = FileInFolder(s.setup.LeagueFolder, kConversionFileName);
  if (!file || EntryKindOf(*file) != EntryKind::kRegular)
    throw std::runtime_error(std::string(kConversionFileName) + " was not found in the league folder.");
  const std::vector<ConversionValues> players = ReadConversionPlayers(ReadFileText(*file));

  int team = 1;
  int made = 0;
  std::string previousCity = "NONE";
  int count = 0;
  bool saved = false;
  for (const ConversionValues& v : players) {
    const std::string city(Trim(v[2]));
    // Only a change from the row before starts a new team, so the file must keep the players of a
    // city together. A city that comes back later would be begun as another team.
    if (city != previousCity) {
      // Whatever slot 1 held before the first city is not a team of the file.
      if (made > 0) SaveGatheredTeam(s, team);
      // Past the last location there is no team to fill.
      saved = team == kTeamLocations;
      // The last location has just been saved, and the flag keeps the save after the loop from
      // running a second time.
      if (saved) break;
      // Marks the places of the previous team as unowned. If the new city has fewer players, the
      // leftover records stay in the slot but belong to no team.
      for (size_t p = 1; p <= kRosterPlayers; ++p) s.slots.SlotPlayers[kSlot][p].Team = 0;
      ++team;
      ++made;
      previousCity = city;
      s.league.CityNames[static_cast<size_t>(team)] = city;
      TeamRecord& record = s.slots.SlotTeams[kSlot];
      record.City = FixedText(city, 15);
      record.Abbreviation = FixedText(city.substr(0, 3), 3);
      count = 0;
    }
    // A roster holds 75 players; later players of the same city are left out.
    if (count >= kRosterPlayers) continue;
    ++count;
    const auto index = static_cast<size_t>(count);
    ConvertPlayer(v, team, s.slots.SlotPlayers[kSlot][index], s.slots.SlotStats[kRealStats][kSlot][index]);
  }
  // The loop saves a team only when another city follows, so the last one is saved here. With no
  // players in the file there is nothing to save and the function returns 0.
  if (made > 0 && !saved) SaveGatheredTeam(s, team);
  SaveCityNames(s.setup.LeagueFolder, s.league);
  return made;
}

}  // namespace huddle
