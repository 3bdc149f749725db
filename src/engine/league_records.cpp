/*
 * Holds a finished game's statistics against the league's record book and turns its outstanding
 * performances into entries of a list on disk. One table ties a record number to its title, tie
 * rule and figure, so the comparison is a single loop run first on the game lines and then on the
 * season lines. The book is changed in memory and is not written out here, while the big-game
 * entries are built as a whole and then appended to their file one by one. The two jobs share the
 * test of whether a player counts and the narrowing to 16 bits. The season lines must already
 * include the game, and the session overloads at the end supply today's date.
 */
#include "engine/league_records.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <string_view>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/rounding.h"
#include "common/session.h"
#include "model/player_records.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// One row of the record table. Value is a plain function pointer, so a row's lambda cannot capture
// anything and must work from the line alone.
struct RecordDefinition {
  std::string_view Title;
  bool EqualTakes;  // an equal figure takes the record over
  int32_t (*Value)(const StatLine&);
};

using L = const StatLine&;

// A row's position is its record number, and the book's entries are found by that number: a row
// put in the middle would make the stored marks after it belong to other records. Row 0 is a
// filler that lets numbering start at 1. A missing row would still compile and leave a null Value
// at the end.
constexpr std::array<RecordDefinition, kLeagueRecordItems + 1> kRecords = {{
    {"", true, [](L) { return 0; }},
    {"Rushing Att", true, [](L s) -> int32_t { return s.RushAttempts; }},
    {"Rushing Yds", true, [](L s) -> int32_t { return s.RushYards; }},
    {"Rushing TDs", true, [](L s) -> int32_t { return s.RushTouchdowns; }},
    {"Rushing Lg", true, [](L s) -> int32_t { return s.RushLong; }},
    {"Rushing 10+", true, [](L s) -> int32_t { return s.Runs10Plus; }},
    {"Rushing FDs", true, [](L s) -> int32_t { return s.RushFirstDowns; }},
    {"Fumbles", true, [](L s) -> int32_t { return s.Fumbles; }},
    {"Fumble Rec", true, [](L s) -> int32_t { return s.FumblesRecovered; }},
    {"Fumble TD", true, [](L s) -> int32_t { return s.FumbleTouchdowns; }},
    {"Total Off", true, [](L s) -> int32_t { return s.RushYards + s.ReceivingYards; }},
    {"Total Ret", true, [](L s) -> int32_t { return s.KickReturnYards + s.PuntReturnYards; }},
    {"Touchdowns", true,
     [](L s) -> int32_t {
       // Passing touchdowns are left out, so a scoring pass counts here for the receiver and not
       // for the passer.
       return s.RushTouchdowns + s.ReceivingTouchdowns + s.FumbleTouchdowns + s.KickReturnTouchdowns +
              s.InterceptionTouchdowns + s.PuntReturnTouchdowns;
     }},
    {"Kicker Pts", true, [](L s) -> int32_t { return s.ExtraPointsMade + 3 * s.FieldGoalsMade; }},
    {"Receptions", true, [](L s) -> int32_t { return s.Receptions; }},
    {"Rec Yards", true, [](L s) -> int32_t { return s.ReceivingYards; }},
    {"Rec Long", true, [](L s) -> int32_t { return s.ReceivingLong; }},
    {"Rec TDs", true, [](L s) -> int32_t { return s.ReceivingTouchdowns; }},
    {"Rec 25+", true, [](L s) -> int32_t { return s.Receptions25Plus; }},
    {"Rec FDs", true, [](L s) -> int32_t { return s.ReceivingFirstDowns; }},
    {"Drops", true, [](L s) -> int32_t { return s.Drops; }},
    {"Catch Att", true, [](L s) -> int32_t { return s.TimesTargeted; }},
    {"Receiving RAC", true, [](L s) -> int32_t { return s.YardsAfterCatch; }},
    {"Off Mistakes", true, [](L s) -> int32_t { return s.Fumbles + s.PassInterceptions; }},
    {"Pass Att", true, [](L s) -> int32_t { return s.PassAttempts; }},
    {"Pass Comp", true, [](L s) -> int32_t { return s.Completions; }},
    {"Pass Yds", true, [](L s) -> int32_t { return s.PassYards; }},
    {"Pass Int", true, [](L s) -> int32_t { return s.PassInterceptions; }},
    {"Pass Long", true, [](L s) -> int32_t { return s.PassLong; }},
    {"Pass TD", true, [](L s) -> int32_t { return s.PassTouchdowns; }},
    {"Pass Sacks", true, [](L s) -> int32_t { return s.TimesSacked; }},
    {"Bad Throws", true, [](L s) -> int32_t { return s.BadPasses; }},
    {"Punt Ret", false, [](L s) -> int32_t { return s.PuntReturns; }},
    {"Punt Ret Yds", false, [](L s) -> int32_t { return s.PuntReturnYards; }},
    {"Fair Catches", false, [](L s) -> int32_t { return s.FairCatches; }},
    {"Punt Ret Lg", false, [](L s) -> int32_t { return s.PuntReturnLong; }},
    {"Punt Ret TD", false, [](L s) -> int32_t { return s.PuntReturnTouchdowns; }},
    {"Kick Returns", false, [](L s) -> int32_t { return s.KickReturns; }},
    {"Kick Ret Yds", false, [](L s) -> int32_t { return s.KickReturnYards; }},
    {"Kick Ret Lg", false, [](L s) -> int32_t { return s.KickReturnLong; }},
    {"Kick Ret TD", false, [](L s) -> int32_t { return s.KickReturnTouchdowns; }},
    {"XP Att", false, [](L s) -> int32_t { return s.ExtraPointAttempts; }},
    {"XP Made", false, [](L s) -> int32_t { return s.ExtraPointsMade; }},
    {"FG Att", false, [](L s) -> int32_t { return s.FieldGoalAttempts; }},
    {"FG Made", false, [](L s) -> int32_t { return s.FieldGoalsMade; }},
    {"FG Long", false, [](L s) -> int32_t { return s.FieldGoalLong; }},
    {"FG 40+", false, [](L s) -> int32_t { return s.FieldGoalsMade40Plus; }},
    {"FG 50+", false, [](L s) -> int32_t { return s.FieldGoalsMade50Plus; }},
    {"Ints", true, [](L s) -> int32_t { return s.Interceptions; }},
    {"Int Ret Yds", true, [](L s) -> int32_t { return s.InterceptionYards; }},
    {"Int Lg", true, [](L s) -> int32_t { return s.InterceptionLong; }},
    {"Int TDs", true, [](L s) -> int32_t { return s.InterceptionTouchdowns; }},
    {"Tackles", true, [](L s) -> int32_t { return s.Tackles; }},
    {"Sacks", true, [](L s) -> int32_t { return s.Sacks; }},
    {"Sack Yds", true, [](L s) -> int32_t { return s.SackYards; }},
    {"Stuffs", true, [](L s) -> int32_t { return s.Stuffs; }},
    {"Stuff Yds", true, [](L s) -> int32_t { return s.StuffYards; }},
    {"Pass Defensed", true, [](L s) -> int32_t { return s.PassesDefended; }},
    {"Hurries", true, [](L s) -> int32_t { return s.Hurries; }},
    {"Safeties", true, [](L s) -> int32_t { return s.Safeties; }},
    {"Punts", false, [](L s) -> int32_t { return s.Punts; }},
    {"Punt Yards", false, [](L s) -> int32_t { return s.PuntYards; }},
    {"Punts Bk", false, [](L s) -> int32_t { return s.PuntsBlocked; }},
    {"Punt Lg", false, [](L s) -> int32_t { return s.PuntLong; }},
}};

// Takes a record number, not a book entry: a season entry such as 102 lies outside the table and
// at() throws. A negative number turns into a huge index and throws as well.
const RecordDefinition& Definition(int item) {
  return kRecords.at(static_cast<size_t>(item));
}

// A figure stored into a 16-bit field: sums of two 16-bit figures can exceed it, and a record
// mark or big-game value then keeps the largest figure the field holds.
int16_t ToInt16(int32_t value) {
  // The clamp has to come before the cast: 40000 becomes 32767, where the cast alone would wrap it
  // to -25536.
  return static_cast<int16_t>(
      std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Guards the record passes and the individual big games alike; the team entries do not go through
// it.
bool CountsFor(const TeamSlots& slots, const Game& game, int side, int player) {
  return slots.SlotPlayers[side][player].Team == game.GameTeams[side];
}

// A game line that no real game produces is kept out of the single-game records.
bool PlausibleGameLine(const StatLine& s) {
  // One figure at its limit rejects the whole line, not just that figure: with 100 rushing
  // attempts a player's tackles are not compared either. Season lines are not put to this test,
  // since they pass such limits in the normal way.
  return s.RushLong < 100 && s.ReceivingLong < 100 && s.PassLong < 100 && s.RushAttempts < 100 &&
         s.Receptions < 100 && s.PassAttempts < 100 && s.ExtraPointAttempts < 20 &&
         s.FieldGoalAttempts < 20 && s.KickReturns < 20;
}

// Lowers the figure in the line itself, so later readers of the line see the capped value: 620
// becomes 500, and 480 stays.
void CapKickReturnYards(StatLine& line, int16_t cap) {
  line.KickReturnYards = std::min(line.KickReturnYards, cap);
}

// Marks change while the players are gone through, so a later player meets the mark an earlier one
// has just set. If two players both reach a new best of 210 rushing yards, the second ends up as
// holder; in a record that needs a greater figure, the first keeps it.
void CompareWithBook(std::vector<LeagueRecordEntry>& records, const TeamSlots& slots, int side, int player,
                     const StatLine& line, bool season, const CalendarDate& today) {
  const int offset = season ? kSeasonRecordOffset : 0;
  for (int item = 1; item <= kLeagueRecordItems; ++item) {
    const int32_t value = LeagueRecordValue(line, item);
    // Item 2 is entry 2 for a game and entry 102 for a season. The book must reach entry 163
    // before the season pass, because the read below is not bounds-checked.
    const int entry = item + offset;
    if (TakesLeagueRecord(item, value, records[static_cast<size_t>(entry)].RecordMark)) {
      SetLeagueRecord(records, slots, side, player, entry, value, season, today);
    }
  }
}

std::string Spaced(int32_t n) {
  return " " + std::to_string(n);
}

std::string Trimmed(int32_t n) {
  return std::to_string(n);
}

// "150 rushing ... passing" line of a side's yards: rushing, and passing less sacks.
std::string YardsSummary(int32_t rush, int32_t pass, int32_t sack) {
  // Figures below 100 get one more blank, so that two- and three-digit yards line up. 95 rushing,
  // 240 passing and 20 lost to sacks read as 95 rushing and 220 passing, in 26 characters of the
  // 30 the entry's summary has.
  std::string s = rush < 100 ? " " : "";
  s += Spaced(rush) + " rushing " + " ";
  if (pass < 100) s += " ";
  s += Spaced(pass - sack) + " passing";
  return s;
}

}  // namespace

CalendarDate Today() {
  // The clock is read once per call, and the session overloads pass the result down, so the
  // entries of one call carry the same day.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string RecordDateText(const CalendarDate& d) {
  return fmt::format("{:02}-{:02}-{:04}", d.Month, d.Day, d.Year);
}

// Expects a real calendar date, with the month in 1..12. 1 January 1970 gives y 1969, era 4, yoe
// 369, doy 306 and doe 135080, hence day 0 and the serial 25569.
double DateSerial(const CalendarDate& d) {
  // Days from the civil calendar (proleptic Gregorian), then shifted to 30 December 1899.
  const int32_t y = d.Year - (d.Month <= 2 ? 1 : 0);
  // Division truncates toward zero, so a negative year is first moved down by 399 to land in the
  // right 400-year era.
  const int32_t era = (y >= 0 ? y : y - 399) / 400;
  const int32_t yoe = y - era * 400;
  // Months count from March as 0, with January 10 and February 11. The leap day then falls at the
  // end of the year and does not shift the months before it.
  const int32_t mp = (d.Month + 9) % 12;
  // The fraction gives the days before the month: for April, mp 1, it is 155 / 5 = 31, the length
  // of March.
  const int32_t doy = (153 * mp + 2) / 5 + d.Day - 1;
  const int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t daysSince1970 = static_cast<int64_t>(era) * 146097 + doe - 719468;
  // 25569 is the serial of 1 January 1970. The result is a whole number, with no time of day in
  // it.
  return static_cast<double>(daysSince1970 + 25569);
}

std::string_view LeagueRecordTitle(int item) {
  return Definition(item).Title;
}

// The result is wider than a stored mark, so sums do not overflow here. For the kicker's points, 4
// extra points and 3 field goals give 4 + 3 * 3 = 13.
int32_t LeagueRecordValue(const StatLine& line, int item) {
  return Definition(item).Value(line);
}

// Against a mark of 120, 120 rushing yards take the record, while kick-return yards need 121.
bool TakesLeagueRecord(int item, int32_t value, int32_t mark) {
  return Definition(item).EqualTakes ? value >= mark : value > mark;
}

// Overwrites the entry without comparing, so the caller must have checked the figure first.
// `entry` already includes the season offset, and at() throws if the book is too short for it.
void SetLeagueRecord(std::vector<LeagueRecordEntry>& records, const TeamSlots& slots, int side, int player,
                     int entry, int32_t value, bool season, const CalendarDate& today) {
  LeagueRecordEntry& r = records.at(static_cast<size_t>(entry));
  const TeamRecord& team = slots.SlotTeams[side];
  r.RecordMark = ToInt16(value);
  r.RecordHolder = slots.SlotPlayers[side][player].ShortName;
  r.RecordTeam = std::string(RTrim(team.Abbreviation));
  // The season year comes from the team and not from the calendar, so a 2006 season game played in
  // January 2007 is still put down under 2006.
  r.RecordDate = season ? Spaced(team.SeasonYear) : RecordDateText(today);
}

void UpdateLeagueRecords(std::vector<LeagueRecordEntry>& records, TeamSlots& slots, const Game& game,
                         const CalendarDate& today) {
  // This pass must finish before the season pass, because it also caps the season lines that the
  // second one compares. Those caps are why the slots are not const here.
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (!CountsFor(slots, game, side, p)) continue;
      StatLine& line = slots.SlotStats[kGameStats][side][p];
      // Leaves the season line uncapped too, but the player still takes part in the season pass.
      if (!PlausibleGameLine(line)) continue;
      // Capping comes before the comparison, so the kick-return and total-return records see the
      // reduced yards.
      CapKickReturnYards(line, 500);
      CapKickReturnYards(slots.SlotStats[kSeasonStats][side][p], 2500);
      CompareWithBook(records, slots, side, p, line, false, today);
    }
  }
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (!CountsFor(slots, game, side, p)) continue;
      CompareWithBook(records, slots, side, p, slots.SlotStats[kSeasonStats][side][p], true, today);
    }
  }
}

std::vector<BigGameEntry> BigGameEntries(const TeamSlots& slots, const Game& game, const TeamGameYards& yards,
                                         const CalendarDate& today) {
  std::vector<BigGameEntry> entries;
  const double date = DateSerial(today);
  for (int side = 1; side <= 2; ++side) {
    const std::string& team = slots.SlotTeams[side].Abbreviation;
    // 3 - side turns side 1 into 2 and side 2 into 1.
    const std::string& opponent = slots.SlotTeams[3 - side].Abbreviation;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (!CountsFor(slots, game, side, p)) continue;
      const StatLine& s = slots.SlotStats[kGameStats][side][p];
      // Stores the qualifying figure with the details all categories share. The categories are
      // tested independently, so a player with 110 rushing and 105 receiving yards gets two
      // entries.
      auto add = [&](int32_t value, std::string summary, const char* category) {
        entries.push_back({slots.SlotPlayers[side][p].ShortName, ToInt16(value), team, opponent, date,
                           std::move(summary), category, 0});
      };
      // 22 attempts for 130 yards and 2 touchdowns read " 22-130  2 Td".
      if (s.RushYards >= 100) {
        add(s.RushYards,
            Spaced(s.RushAttempts) + "-" + Trimmed(s.RushYards) + " " + Spaced(s.RushTouchdowns) + " Td",
            "RUSH100");
      }
      // Receptions below 10 get an extra blank to keep the dash in the same column.
      if (s.ReceivingYards >= 100) {
        add(s.ReceivingYards,
            (s.Receptions < 10 ? " " : "") + Spaced(s.Receptions) + "-" + Trimmed(s.ReceivingYards) + " " +
                Spaced(s.ReceivingTouchdowns) + " Td",
            "REC100");
      }
      // The summary runs attempts, completions, yards: 22 of 35 for 310 yards starts " 35-22-310".
      if (s.PassYards >= 300) {
        add(s.PassYards,
            Spaced(s.PassAttempts) + "-" + Trimmed(s.Completions) + "-" + Trimmed(s.PassYards) + " " +
                Spaced(s.PassTouchdowns) + " Td",
            "PASS300");
      }
      if (s.Tackles >= 10)
        add(s.Tackles, Spaced(s.Sacks) + " Sacks " + Spaced(s.Stuffs) + " Stuffs", "TACKLE10");
      if (s.Interceptions >= 2) {
        add(s.Interceptions,
            Spaced(s.Interceptions) + "-" + Trimmed(s.InterceptionYards) + " " +
                Spaced(s.InterceptionTouchdowns) + " Td",
            "INT2");
      }
      if (s.Sacks >= 2) add(s.Sacks, Spaced(s.Sacks) + "-" + Trimmed(s.SackYards), "SACK2");
    }
  }
  // Passing yards come in gross, so sack yards are taken off here: 130 + 240 - 20 = 350.
  auto net = [&](int side) {
    return yards.TeamRushYards[side] + yards.TeamPassYards[side] - yards.TeamSackYards[side];
  };
  auto summary = [&](int side) {
    return YardsSummary(yards.TeamRushYards[side], yards.TeamPassYards[side], yards.TeamSackYards[side]);
  };
  for (int side = 1; side <= 2; ++side) {
    const int other = 3 - side;
    // Cut to the width of the entry's name field; a shorter city is kept whole.
    const std::string city = slots.SlotTeams[side].City.substr(0, 10);
    const std::string& opponent = slots.SlotTeams[other].Abbreviation;
    if (net(side) >= 400)
      entries.push_back({city, ToInt16(net(side)), "", opponent, date, summary(side), "OFFENSE400", 0});
    // Credits the side with holding its opponent down, so both the figure and the summary are the
    // opponent's. Exactly 200 yards do not qualify, whereas exactly 400 do for the offense.
    if (net(other) < 200) {
      entries.push_back({city, ToInt16(net(other)), "", opponent, date, summary(other), "DEFENSE200", 0});
    }
  }
  return entries;
}

void AppendBigGame(const std::filesystem::path& leagueFolder, const BigGameEntry& entry) {
  RecordFile file(leagueFolder, kBigGameFile, kBigGameSlotLength);
  // The last entry fills 70 of its 80 bytes, so the length is not a multiple of the slot. With
  // three entries it is 230, and 230 / 80 + 1 = 3.875 rounds to 4; cutting off the fraction would
  // give 3 and overwrite the last entry. An empty file gives 1.
  const int64_t next = RoundHalfEven(static_cast<double>(file.Length()) / kBigGameSlotLength + 1);
  file.Write(next, entry);
}

// Nothing checks for entries already in the file, so a second call for the same game lists its
// performances twice.
void RecordBigGames(const std::filesystem::path& leagueFolder, const TeamSlots& slots, const Game& game,
                    const TeamGameYards& yards, const CalendarDate& today) {
  for (const BigGameEntry& entry : BigGameEntries(slots, game, yards, today))
    AppendBigGame(leagueFolder, entry);
}

void UpdateLeagueRecords(Session& session) {
  UpdateLeagueRecords(session.league.LeagueRecords, session.slots, session.game, Today());
}

// The team totals are handed in by the caller, and must be those of the game whose lines are still
// in the session's slots.
void RecordBigGames(Session& session, const TeamGameYards& yards) {
  RecordBigGames(session.setup.LeagueFolder, session.slots, session.game, yards, Today());
}

}  // namespace huddle
