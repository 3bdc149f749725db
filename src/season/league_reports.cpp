/*
 * Turns team records and game results held in memory into lines of fixed-width text.
 * ReadLeagueTeams fills a LeagueTeams from the league folder, and the standings, the tie-breaker
 * tables and the power rankings work from that object without touching a file; the record book
 * takes its own list of entries instead. The head-to-head and common-games tables share one layout
 * routine and differ only in the text of a cell. Arrays indexed by location have an unused element
 * 0, so a location serves as the index unchanged.
 */
#include "season/league_reports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "league/divisions.h"

namespace huddle {

namespace {

std::string Num(double value, std::string_view pattern, size_t width) {
  return RightAlign(FormatNumber(value, pattern), width);
}

// A number as the print statement writes it: its sign's place (a blank or "-"), digits, a blank.
std::string Printed(long long value) {
  // The sign takes the leading place, so 5 gives " 5 " and -5 gives "-5 ": both are equally wide.
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

// The table group of a location: the two conferences are groups 1 and 2, every later division a
// group of its own numbered like it.
int TableGroup(int location) {
  const int conference = ConferenceOfLocation(location);
  return conference != 0 ? conference : DivisionOfLocation(location);
}

// Won, lost and tied from one team's side.
struct Tally {
  int w = 0;
  int l = 0;
  int t = 0;
  bool Any() const { return w + l + t > 0; }
};

bool ValidLocation(int location) {
  return location >= 1 && location <= kTeamLocations;
}

// The teams of each present group in location order, groups ascending.
std::vector<std::vector<int>> TableGroups(const LeagueTeams& league) {
  // One more element than there are divisions, so a group number is its own index. Groups without
  // a team are dropped below and produce no table.
  std::vector<std::vector<int>> byGroup(kDivisions + 1);
  for (int location = 1; location <= kTeamLocations; ++location)
    if (league.IsTeam(location)) byGroup[static_cast<size_t>(TableGroup(location))].push_back(location);
  std::vector<std::vector<int>> groups;
  for (auto& group : byGroup)
    if (!group.empty()) groups.push_back(std::move(group));
  return groups;
}

// Whether no team of a higher location stands in the location's division among `teams`.
bool LastOfDivision(const std::vector<int>& teams, size_t i) {
  // Comparing with the next team is enough because TableGroups lists the teams in location order.
  // The last team of the list closes its division too.
  return i + 1 == teams.size() || DivisionOfLocation(teams[i + 1]) != DivisionOfLocation(teams[i]);
}

// One cross table per ordered pair of groups: a heading of the column teams' abbreviations and one
// row per row team, the columns split by two blanks at every change of division.
void WriteCrossTables(const LeagueTeams& league, size_t width, ReportText& out,
                      const std::function<std::string(int row, int column)>& cell) {
  const auto groups = TableGroups(league);
  auto abbreviation = [&](int location) {
    return ShownText(league.Teams[static_cast<size_t>(location)].Abbreviation, 3);
  };
  // Each group meets every group as columns, itself included: two groups give four tables. A pair
  // of different groups appears twice, once from either side.
  for (const auto& rows : groups) {
    for (const auto& columns : groups) {
      out.EndLine();
      // Room for the three-character abbreviation that opens each row below.
      out.Tab(4);
      // The heading and the rows insert the two blanks by the same test on the same column list. A
      // change to one needs the same change in the other, or the figures no longer stand under
      // their abbreviations.
      int previous = 0;
      for (int column : columns) {
        if (DivisionOfLocation(column) != previous) out.Put("  ");
        previous = DivisionOfLocation(column);
        out.Put(RightAlign(Trim(abbreviation(column)), width));
      }
      out.EndLine();
      for (size_t i = 0; i < rows.size(); ++i) {
        out.Put(abbreviation(rows[i]));
        previous = 0;
        for (int column : columns) {
          if (DivisionOfLocation(column) != previous) out.Put("  ");
          previous = DivisionOfLocation(column);
          // A team has no figure against itself, so the callback is never asked for that cell. For
          // the others it has to return text already padded to the table's width, since nothing is
          // aligned here.
          out.Put(column == rows[i] ? RightAlign("-", width) : cell(rows[i], column));
        }
        out.EndLine();
        // A blank line closes each division's rows, as the two blanks separate the divisions among
        // the columns.
        if (LastOfDivision(rows, i)) out.EndLine();
      }
    }
  }
}

// Each team's won, lost and tied against each opponent, from its own game results.
std::vector<std::array<Tally, kTeamLocations + 1>> ResultsByOpponent(const LeagueTeams& league) {
  // Read as results[team][opponent]. Both indexes are locations, and pairs that never met stay at
  // 0-0-0.
  std::vector<std::array<Tally, kTeamLocations + 1>> results(kTeamLocations + 1);
  for (const ScoreRecord& r : league.Scores) {
    // The two locations come from the file and index the table directly, so a record with either
    // outside the range is left out.
    if (!ValidLocation(r.ScoreTeam) || !ValidLocation(r.ScoreOpponent)) continue;
    // A record counts for its ScoreTeam only. The opponent's tally is not touched here: it grows
    // from the records in which that team is the ScoreTeam.
    Tally& tally = results[r.ScoreTeam][r.ScoreOpponent];
    if (r.ScorePoints > r.ScoreOpponentPoints)
      ++tally.w;
    else if (r.ScorePoints == r.ScoreOpponentPoints)
      ++tally.t;
    else
      ++tally.l;
  }
  return results;
}

// Ties appear only when there are some: 3, 1, 0 gives "3-1" and 3, 1, 2 gives "3-1-2".
std::string WonLost(int w, int l, int t) {
  std::string text = std::to_string(w) + "-" + std::to_string(l);
  if (t > 0) text += "-" + std::to_string(t);
  return text;
}

}  // namespace

bool LeagueTeams::IsTeam(int location) const {
  return ValidLocation(location) && !RTrim(Cities[static_cast<size_t>(location)]).empty();
}

LeagueTeams ReadLeagueTeams(const std::filesystem::path& leagueFolder, const League& league) {
  LeagueTeams out;
  const RecordImage teams = RecordImage::Load(
      RecordFile(leagueFolder, kTeamsFileName, kTeamRecordLength).Path(), kTeamRecordLength, kTeamLocations);
  const RecordImage misc =
      RecordImage::Load(RecordFile(leagueFolder, kTeamMiscFileName, kTeamMiscRecordLength).Path(),
                        kTeamMiscRecordLength, kTeamLocations);
  for (int location = 1; location <= kTeamLocations; ++location) {
    const auto l = static_cast<size_t>(location);
    // The city has to be stored before the test below, because IsTeam reads it from the object
    // being filled. A location without a city keeps default team records, whatever the files hold
    // for it.
    out.Cities[l] = league.CityNames[l];
    if (!out.IsTeam(location)) continue;
    UnpackRecord(teams.Slot(location), out.Teams[l]);
    UnpackRecord(misc.Slot(location), out.Misc[l]);
  }
  const RecordFile scoresFile(leagueFolder, kScoresFileName, kScoreRecordLength);
  const RecordImage scores = RecordImage::Load(scoresFile.Path(), kScoreRecordLength);
  const int64_t count = RecordCount(scores.Bytes().size(), kScoreRecordLength, 0.5);
  out.Scores.reserve(static_cast<size_t>(count));
  // Slots are counted from 1, as locations are, while the resulting Scores list starts at 0.
  for (int64_t r = 1; r <= count; ++r) out.Scores.push_back(UnpackRecord<ScoreRecord>(scores.Slot(r)));
  return out;
}

Report BuildStandings(const RulesRecord& rules, const DivisionNameList& divisions,
                      const LeagueTeams& league) {
  const bool tiesCount = rules.RulesYear > 1971;
  // Locations without a team keep -99, below any key computed here, and so sort behind the teams.
  std::vector<double> key(kTeamLocations + 1, -99.0);
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!league.IsTeam(location)) continue;
    const TeamRecord& t = league.Teams[static_cast<size_t>(location)];
    const int games = tiesCount ? t.Won + t.Lost + t.Tied : t.Won + t.Lost;
    // The percentage times 10000 decides the order and the wins settle equal percentages. With
    // ties counted, 10-4-2 gives 10 + 10000 * 11 / 16 = 6885 and 11-5-0 gives 6886, so the team
    // with more wins stands first. Without ties the divisor is one more than the games: 10-4 gives
    // 10 + 10000 * 10 / 15, about 6677.
    double& k = key[static_cast<size_t>(location)];
    // A team without counted games gets a small positive key. It stands above a team that has only
    // lost, whose key is 0, and below every team with a win.
    if (games == 0)
      k = 0.001;
    else if (tiesCount)
      k = t.Won + 10000.0 * (t.Won + t.Tied / 2.0) / games;
    else
      k = t.Won + 10000.0 * t.Won / (t.Won + t.Lost + 1);
  }
  // Highest key first; equal keys keep location order.
  std::vector<int> order(kTeamLocations);
  // Sorting location numbers instead of records leaves the league untouched, and one order serves
  // all divisions: each picks its members from it in turn.
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return key[static_cast<size_t>(a)] > key[static_cast<size_t>(b)]; });

  // Internet figures that cannot be right count as none.
  std::vector<Tally> internet(kTeamLocations + 1);
  // One team with any usable figure opens the column for the whole report, so the headings and
  // rows of every division stay equally wide.
  bool internetShown = false;
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!league.IsTeam(location)) continue;
    const TeamMiscRecord& m = league.Misc[static_cast<size_t>(location)];
    // One figure out of range discards all three, so a team is never shown with part of its
    // internet record.
    if (m.NetTies > 10 || m.NetLosses > 20 || m.NetWins > 20) continue;
    internet[static_cast<size_t>(location)] = {m.NetWins, m.NetLosses, m.NetTies};
    internetShown = internetShown || internet[static_cast<size_t>(location)].Any();
  }

  ReportText out;
  out.Put(std::string(Trim(rules.LeagueName)) + " Standings").EndLine().EndLine();
  for (int division : kStandingsDivisionOrder) {
    std::vector<int> members;
    for (int location : order)
      if (league.IsTeam(location) && DivisionOfLocation(location) == division) members.push_back(location);
    // A division without teams gets neither a heading nor a blank line.
    if (members.empty()) continue;
    out.EndLine();
    out.Put(" " + divisions[static_cast<size_t>(division)]).Tab(18);
    out.Put(" W  L  T   Pct Pts  Ave Opp  Ave  Diff     Home      Div      Conf  ");
    if (internetShown) out.Put("  Internet");
    out.EndLine();
    for (int location : members) {
      const TeamRecord& t = league.Teams[static_cast<size_t>(location)];
      const TeamMiscRecord& m = league.Misc[static_cast<size_t>(location)];
      // The two counts differ only under the older rule. There 7-3-2 has games = 10 and all = 12:
      // the percentage is 7 / 10 = .700, while the points are averaged over all 12. With ties
      // counted the same record gives 8 / 12 = .667. The tests on games also keep both divisions
      // from a zero divisor, since all is never smaller.
      const int all = t.Won + t.Lost + t.Tied;
      const int games = tiesCount ? all : t.Won + t.Lost;
      double pct = 0;
      if (games > 0) pct = tiesCount ? (t.Won + t.Tied / 2.0) / all : static_cast<double>(t.Won) / games;
      auto perGame = [&](int points) { return games > 0 ? static_cast<double>(points) / all : 0.0; };
      auto triple = [&](int w, int l, int ti) {
        out.Put(" ").Put(Num(w, "#0", 3)).Put(Num(l, "#0", 3)).Put(Num(ti, "0", 3));
      };
      // A split figure above the team's own total of its kind is shown as 0.
      auto capped = [](int figure, int total) { return figure > total ? 0 : figure; };
      out.Put(std::string(Trim(league.Cities[static_cast<size_t>(location)]).substr(0, 15))).Tab(17);
      out.Put(Num(t.Won, "#0", 3)).Put(Num(t.Lost, "#0", 3)).Put(Num(t.Tied, "#0", 3));
      out.Put(Num(pct, "#.000", 6)).Put(Num(t.OwnPoints, "##0", 4)).Put(Num(perGame(t.OwnPoints), "#0.0", 5));
      out.Put(Num(t.OppPoints, "##0", 4)).Put(Num(perGame(t.OppPoints), "#0.0", 5));
      out.Put(Num(perGame(t.OwnPoints - t.OppPoints), "##0.0", 6));
      triple(m.HomeWins, m.HomeLosses, m.HomeTies);
      triple(m.DivisionWins, m.DivisionLosses, m.DivisionTies);
      triple(capped(m.ConferenceWins, t.Won), capped(m.ConferenceLosses, t.Lost),
             capped(m.ConferenceTies, t.Tied));
      if (internetShown) {
        const Tally& net = internet[static_cast<size_t>(location)];
        triple(capped(net.w, t.Won), capped(net.l, t.Lost), capped(net.t, t.Tied));
      }
      out.EndLine();
    }
  }
  return {kStandingsReportKind, out.Lines()};
}

Report BuildHeadToHead(const LeagueTeams& league) {
  const auto results = ResultsByOpponent(league);
  ReportText out;
  out.Put("Head-To-Head Victories By Opponent").EndLine();
  WriteCrossTables(league, 4, out, [&](int row, int column) {
    // Only wins are shown. The row team's losses to the column team are found in the mirrored
    // cell, where the two change places.
    return Num(results[static_cast<size_t>(row)][static_cast<size_t>(column)].w, "#0", 4);
  });
  return {"", out.Lines()};
}

Report BuildCommonGames(const LeagueTeams& league) {
  const auto results = ResultsByOpponent(league);
  std::vector<int> teams;
  for (int location = 1; location <= kTeamLocations; ++location)
    if (league.IsTeam(location)) teams.push_back(location);
  // The row team's record against every opponent both teams have played.
  auto common = [&](int row, int column) {
    Tally sum;
    for (int o : teams) {
      // Games between the two teams themselves are not common games.
      if (o == row || o == column) continue;
      const Tally& mine = results[static_cast<size_t>(row)][static_cast<size_t>(o)];
      // Both teams must have met the opponent, but only the row team's games are added. If the row
      // team is 2-0 and the column team 0-1 against the only shared opponent, this cell shows 2-0
      // and the mirrored one 0-1.
      if (!mine.Any() || !results[static_cast<size_t>(column)][static_cast<size_t>(o)].Any()) continue;
      sum.w += mine.w;
      sum.l += mine.l;
      sum.t += mine.t;
    }
    return sum;
  };
  ReportText out;
  out.Put("Record In Common Games").EndLine();
  WriteCrossTables(league, 6, out, [&](int row, int column) {
    const Tally sum = common(row, column);
    // A pair without a common opponent shows "-" rather than 0-0.
    return RightAlign(sum.Any() ? LastChars(WonLost(sum.w, sum.l, sum.t), 6) : "-", 6);
  });
  return {"", out.Lines()};
}

Report BuildStrengthOfVictory(const LeagueTeams& league) {
  std::vector<int> rounded(kTeamLocations + 1, 0);
  std::vector<double> strength(kTeamLocations + 1, 0.0);
  std::vector<Tally> beaten(kTeamLocations + 1);
  for (const ScoreRecord& r : league.Scores) {
    if (!ValidLocation(r.ScoreTeam) || !ValidLocation(r.ScoreOpponent)) continue;
    // Losses and ties add nothing: the figure is the combined record of the beaten opponents.
    if (r.ScorePoints <= r.ScoreOpponentPoints) continue;
    // One term per win: an opponent beaten twice counts twice.
    const TeamRecord& o = league.Teams[r.ScoreOpponent];
    Tally& sum = beaten[r.ScoreTeam];
    sum.w += o.Won;
    sum.l += o.Lost;
    sum.t += o.Tied;
  }
  std::vector<int> order;
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!league.IsTeam(location)) continue;
    const Tally& s = beaten[static_cast<size_t>(location)];
    // Ties count as half a win. Victories over teams of 10-6-0 and 8-7-1 give (18 + 0.5) / 32 =
    // .578. A team that has beaten nobody keeps 0, and the test avoids dividing by zero.
    if (s.Any()) strength[static_cast<size_t>(location)] = (s.w + s.t / 2.0) / (s.w + s.l + s.t);
    rounded[static_cast<size_t>(location)] =
        static_cast<int>(std::floor(1000.0 * strength[static_cast<size_t>(location)] + 0.5));
    order.push_back(location);
  }
  // The order uses whole thousandths, the precision that is printed. Strengths of .6251 and .6254
  // both become 625 and keep location order, so a difference the reader cannot see does not move a
  // team.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return rounded[static_cast<size_t>(a)] > rounded[static_cast<size_t>(b)];
  });
  ReportText out;
  out.Put("Strength Of Victory Percentage").EndLine().EndLine();
  for (int location : order)
    out.Put(league.Cities[static_cast<size_t>(location)])
        .Tab(20)
        .Put(FormatNumber(strength[static_cast<size_t>(location)], "#.##0"))
        .EndLine();
  return {"", out.Lines()};
}

Report BuildPowerRankings(const LeagueTeams& league) {
  struct Entry {
    int location = 0;
    double power = 0;
    double difference = 0;
    std::string record;
  };
  std::vector<Entry> entries;
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!league.IsTeam(location)) continue;
    const TeamRecord& t = league.Teams[static_cast<size_t>(location)];
    Entry e{location, 0, 0, ""};
    const int games = t.Won + t.Lost + t.Tied;
    if (games > 0) {
      // For a team of kind "C" twice the schedule setting less 16 is added: a setting of 8 changes
      // nothing, 10 adds 4 points and 5 takes 6 away. A team without games skips all of this and
      // is listed with power 0 and no record.
      e.power = static_cast<double>(t.RatingPoints) / games;
      // College teams are rated against the strength of their schedule.
      if (t.TeamKind == "C") e.power += 2 * t.ScheduleSetting - 16;
      e.difference = static_cast<double>(t.OwnPoints - t.OppPoints) / games;
      // Both paddings keep records equally wide: " 9-7  " and "10-5-1" take six characters each.
      e.record = (t.Won < 10 ? " " : "") + std::to_string(t.Won) + "-" + std::to_string(t.Lost) +
                 (t.Tied > 0 ? "-" + std::to_string(t.Tied) : "  ");
    }
    entries.push_back(e);
  }
  // The exchange sort of the listing: equal powers stay where the swaps leave them.
  for (size_t p = 0; p < entries.size(); ++p)
    for (size_t q = p + 1; q < entries.size(); ++q)
      if (entries[q].power > entries[p].power) std::swap(entries[p], entries[q]);
  ReportText out;
  out.Put("Power Rankings").EndLine().EndLine();
  out.Tab(24).Put("           Power   Point Diff").EndLine();
  for (size_t rank = 1; rank <= entries.size(); ++rank) {
    const Entry& e = entries[rank - 1];
    out.Put(Num(static_cast<double>(rank), "#0", 3))
        .Put(" ")
        .Put(league.Cities[static_cast<size_t>(e.location)])
        .Put(" ");
    out.Tab(25)
        .Put(e.record)
        .Tab(34)
        .Put(Num(e.power, "##0.0", 6))
        .Put("    ")
        .Put(Num(e.difference, "##0.0", 6));
    out.EndLine();
  }
  return {kPowerReportKind, out.Lines()};
}

Report BuildRecords(const std::vector<LeagueRecordEntry>& records) {
  static constexpr std::array<const char*, 63> kCategories = {
      "Rushing Att",  "Rushing Yds",  "Rushing TDs",   "Rushing Lg",    "Rushing 10+",  "Rushing FDs",
      "Fumbles",      "Fumble Rec",   "Fumble TD",     "Total Off",     "Total Ret",    "Touchdowns",
      "Kicker Pts",   "Receptions",   "Rec Yards",     "Rec Long",      "Rec TDs",      "Rec 25+",
      "Rec FDs",      "Drops",        "Catch Att",     "Receiving RAC", "Off Mistakes", "Pass Att",
      "Pass Comp",    "Pass Yds",     "Pass Int",      "Pass Long",     "Pass TD",      "Pass Sacks",
      "Bad Throws",   "Punt Ret",     "Punt Ret Yds",  "Fair Catches",  "Punt Ret Lg",  "Punt Ret TD",
      "Kick Returns", "Kick Ret Yds", "Kick Ret Lg",   "Kick Ret TD",   "XP Att",       "XP Made",
      "FG Att",       "FG Made",      "FG Long",       "FG 40+",        "FG 50+",       "Ints",
      "Int Ret Yds",  "Int Lg",       "Int TDs",       "Tackles",       "Sacks",        "Sack Yds",
      "Stuffs",       "Stuff Yds",    "Pass Defensed", "Hurries",       "Safeties",     "Punts",
      "Punt Yards",   "Punts Bk",     "Punt Lg"};
  // Category numbers, counted from 1, that are followed by a blank line. A category added or
  // removed above shifts every later number here.
  constexpr std::array<int, 11> kGroupEnds = {6, 9, 13, 22, 31, 36, 40, 47, 51, 59, 63};
  // The value's last digit stands four columns after `column`.
  auto value = [](int mark) {
    // The padding makes up for the missing digits: 7 gives "    7 " and 1234 gives " 1234 ", the
    // last digit being the fifth character in both.
    const char* pad = mark <= 9 ? "   " : mark < 100 ? "  " : mark < 1000 ? " " : "";
    return pad + Printed(mark);
  };
  const LeagueRecordEntry none{};
  // A list that is too short reads as blank entries instead of past its end. The blank entry lives
  // as long as this function, so the returned reference stays valid.
  auto entry = [&](size_t k) -> const LeagueRecordEntry& { return k < records.size() ? records[k] : none; };
  ReportText out;
  out.Tab(20).Put("League Records").EndLine().EndLine();
  out.Tab(13).Put("Game").Tab(61).Put("Season").Put(std::string(15, ' ')).EndLine();
  for (size_t k = 1; k <= kCategories.size(); ++k) {
    const LeagueRecordEntry& game = entry(k);
    // Single-game records use elements 1..63 and season records of the same categories 101..163.
    // Element 0 is not read.
    const LeagueRecordEntry& season = entry(k + 100);
    out.Put(kCategories[k - 1]);
    out.Tab(15).Put(ShownText(game.RecordHolder, 10)).Put(" ").Put(ShownText(game.RecordTeam, 3));
    out.Tab(29)
        .Put(value(game.RecordMark))
        .Tab(35)
        .Put(std::string(RTrim(ShownText(game.RecordDate, 12))) + " ");
    out.Tab(49).Put(ShownText(season.RecordHolder, 10)).Put(" ").Put(ShownText(season.RecordTeam, 3));
    out.Tab(63).Put(value(season.RecordMark)).Tab(70).Put(RTrim(ShownText(season.RecordDate, 12)));
    out.EndLine();
    if (std::find(kGroupEnds.begin(), kGroupEnds.end(), static_cast<int>(k)) != kGroupEnds.end())
      out.EndLine();
  }
  return {"", out.Lines()};
}

}  // namespace huddle
