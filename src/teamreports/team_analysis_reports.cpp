/*
 * Writes a team's text reports on rushing and receiving, formation strength, blocking, penalties
 * and depth. Each one fills a ReportText from the arrays of a single slot and returns its lines.
 * The offensive analysis ranks players by position and kRealStats figures, blocking and penalties
 * print the player lists they are handed, and the formation and depth reports read the lineups
 * held in the slots. Only the formation analysis rebuilds those lineups and so needs slots it can
 * change; the depth reports show them as they stand.
 */
#include "teamreports/team_analysis_reports.h"

#include <cmath>
#include <span>
#include <utility>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "model/lineups.h"
#include "teamreports/report_sort.h"
#include "teamreports/roster_sheets.h"

namespace huddle {
namespace {

std::string TitleStart(const TeamRecord& team) {
  return std::to_string(team.SeasonYear) + " " + std::string(Trim(team.City));
}

std::string Right(long value, size_t width) {
  return RightAlign(std::to_string(value), width);
}

std::string TenthIn(double value, double count, size_t width) {
  return RightAlign(FormatNumber(count == 0 ? 0 : value / count, "#0.0"), width);
}

// Forms the leading part of a sort key, to which yards or receptions are added. Steps of 3000 keep
// positions grouped while the added figure stays within 0 to 2999: an RB with 5 yards, 18005,
// comes before an RB-WR with 1200, 16200. TE and HB share a value and mix by figure.
double PositionValue(std::string_view first) {
  if (first == "RB") return 18000;
  if (first == "RB-WR") return 15000;
  if (first == "WR") return 12000;
  if (first == "TE-WR") return 9000;
  if (first == "TE" || first == "HB") return 6000;
  if (first == "QB") return 3000;
  return 0;
}

std::string StyleText(std::string_view style) {
  if (style == "I") return "  In";
  if (style == "O") return " Out";
  if (style == "B") return "Both";
  return "";
}

// The team's players that `accepts` takes, from the largest key down by the exchange sort.
template <class Accepts, class Key>
std::vector<int> Ranked(const TeamSlots& slots, int slot, int team, Accepts accepts, Key key) {
  std::vector<std::pair<int, double>> entries;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& r = slots.SlotPlayers[slot][static_cast<size_t>(p)];
    // A player without any position is left out even if his statistics qualify, because each
    // report line opens with the position.
    if (r.Team == team && !ShownPosition(r).empty() && accepts(p)) entries.emplace_back(p, key(p));
  }
  return SortedPlaces(std::move(entries));
}

// A formation sum written whole: Int of the sum.
std::string Whole(double sum) {
  // Rounds down once, on the finished sum: two half shares of 7 make 7, whereas rounding each 3.5
  // down first would make 6.
  return std::to_string(static_cast<long long>(std::floor(sum)));
}

}  // namespace

// The offensive position wins over the special-teams one, and that over the defensive one; a field
// of blanks counts as empty. Ranked relies on the empty result to drop a player.
std::string ShownPosition(const PlayerRecord& player) {
  for (const std::string* position :
       {&player.OffensePosition, &player.SpecialPosition, &player.DefensePosition})
    if (!Trim(*position).empty()) return std::string(Trim(*position));
  return "";
}

std::vector<std::string> OffenseAnalysisReport(const TeamSlots& slots, int slot, int team) {
  const auto& players = slots.SlotPlayers[slot];
  const auto& real = slots.SlotStats[kRealStats][slot];
  const auto name = [&](int p) {
    return FixedText(ShownPosition(players[static_cast<size_t>(p)]), 3) + " " +
           std::string(Trim(slots.SlotLastNames[slot][static_cast<size_t>(p)])) + "," +
           std::string(Trim(slots.SlotFirstNames[slot][static_cast<size_t>(p)]));
  };
  // Looks at the offensive position only, so a player shown by his special-teams or defensive
  // position gets 0 and sorts by his figure alone.
  const auto positionValue = [&](int p) {
    return PositionValue(RTrim(players[static_cast<size_t>(p)].OffensePosition));
  };
  ReportText out;
  out.Put(TitleStart(slots.SlotTeams[slot]) + " Offensive Analysis").EndLine().EndLine();

  out.Tab(7).Put("Rushing").Tab(28).Put("Att  Yds Lg  Ave Td   Type Short Break   Key  Att/G").EndLine();
  const auto runners = Ranked(
      slots, slot, team, [&](int p) { return real[static_cast<size_t>(p)].RushAttempts > 0; },
      [&](int p) { return positionValue(p) + real[static_cast<size_t>(p)].RushYards; });
  for (const int p : runners) {
    const PlayerRecord& r = players[static_cast<size_t>(p)];
    const StatLine& s = real[static_cast<size_t>(p)];
    out.Put(name(p)).Tab(27);
    out.Put(Right(s.RushAttempts, 4) + Right(s.RushYards, 5) + Right(s.RushLong, 3) +
            TenthIn(s.RushYards, s.RushAttempts, 5) + Right(s.RushTouchdowns, 3));
    out.Put("   " + StyleText(RTrim(r.RushingStyle)) + "   " + std::to_string(r.ShortYardage) + "     " +
            std::to_string(r.Breakaway) + "   " +
            RightAlign(FormatNumber(slots.SlotRunAdjust[slot][static_cast<size_t>(p)], "#0.0"), 5) + "  " +
            TenthIn(s.RushAttempts, s.Games, 5));
    out.EndLine();
  }
  out.EndLine();

  out.Tab(7).Put("Receiving").Tab(28).Put(" No  Yds Lg  Ave Td   Rate  Doubled   No/G").EndLine();
  const auto receivers = Ranked(
      slots, slot, team, [&](int p) { return real[static_cast<size_t>(p)].Receptions != 0; },
      [&](int p) { return positionValue(p) + real[static_cast<size_t>(p)].Receptions; });
  for (const int p : receivers) {
    const StatLine& s = real[static_cast<size_t>(p)];
    out.Put(name(p)).Tab(27);
    out.Put(Right(s.Receptions, 4) + Right(s.ReceivingYards, 5) + Right(s.ReceivingLong, 3) +
            TenthIn(s.ReceivingYards, s.Receptions, 5) + Right(s.ReceivingTouchdowns, 3));
    out.Put("   " + ReceivingCell(slots.SlotRatings[slot][static_cast<size_t>(p)].Receiving) + " " + "   " +
            RightAlign(FormatNumber(slots.SlotCatchAdjust[slot][static_cast<size_t>(p)], "#0.0"), 5) + " " +
            "  " + TenthIn(s.Receptions, s.Games, 5));
    out.EndLine();
  }
  return out.Lines();
}

std::vector<std::string> FormationAnalysisReport(TeamSlots& slots, const Tables& tables, int slot) {
  // Has to come first, as both loops below read the lineups it leaves in slots.
  BuildFormationLineups(slots, slot);
  const auto& ratings = slots.SlotRatings[slot];
  const auto& players = slots.SlotPlayers[slot];
  ReportText out;
  out.Put(TitleStart(slots.SlotTeams[slot]) + " Formation Analysis").EndLine().EndLine();

  out.Put("Offense").Tab(17).Put("Run Block  Pass Block").EndLine();
  for (int f = 1; f <= kOffenseFormations; ++f) {
    double lineRun = 0, allRun = 0, linePass = 0, allPass = 0;
    for (int s = 1; s <= kFormationSlots; ++s) {
      const auto p = static_cast<size_t>(slots.lineups.OffenseLineup[slot][f][s]);
      // A player whose position does not suit the slot counts at half his ratings: a run block of
      // 7 adds 3.5.
      const double share = CheckOffensePosition(tables, f, s, Trim(players[p].OffensePosition)) ? 1.0 : 0.5;
      allRun += ratings[p].RunBlock * share;
      allPass += ratings[p].PassBlock * share;
      // Slots from 7 up are the line and are part of the overall sum too. The cell reads line,
      // then all: sums of 30.5 and 34 print as 30-34.
      if (s >= 7) lineRun += ratings[p].RunBlock * share, linePass += ratings[p].PassBlock * share;
    }
    out.Put(tables.OffenseFormationNames[static_cast<size_t>(f)]);
    out.Tab(19).Put(Whole(lineRun) + "-" + Whole(allRun)).Tab(31).Put(Whole(linePass) + "-" + Whole(allPass));
    out.EndLine();
  }
  out.EndLine();

  out.Put("Defense").Tab(17).Put("   Run    Sack    Pass").EndLine();
  for (int f = 1; f <= kDefenseFormations; ++f) {
    // Slots run linemen first, then linebackers, then the rest. With 4 and 3, slots 1 to 4 are the
    // line, 5 to 7 the linebackers, and 8 onward lie behind the front.
    const int linemen = tables.FormationLinemen[static_cast<size_t>(f)];
    const int front = linemen + tables.FormationLinebackers[static_cast<size_t>(f)];
    double run = 0, frontRush = 0, allRush = 0, cover = 0, behindLine = 0;
    for (int s = 1; s <= kFormationSlots; ++s) {
      const auto p = static_cast<size_t>(slots.lineups.DefenseLineup[slot][f][s]);
      const double share = CheckDefensePosition(tables, f, s, Trim(players[p].DefensePosition)) ? 1.0 : 0.5;
      const PlayerRatings& r = ratings[p];
      run += r.RunDefense * share;
      allRush += r.PassRush * share;
      if (s <= linemen) frontRush += r.PassRush * share;
      // Cover takes everyone behind the front plus anyone in it whose pass rush is 0, while
      // behindLine takes all past the linemen, rushers included. With 4 linemen and 3 linebackers,
      // a player in slot 6 with a pass rush of 2 counts in behindLine but not in cover.
      if (s > front || r.PassRush == 0) cover += r.PassDefense * share;
      if (s > linemen) behindLine += r.PassDefense * share;
    }
    out.Put(tables.DefenseFormationNames[static_cast<size_t>(f)]);
    out.Tab(21).Put(Whole(run)).Tab(25).Put(RightAlign(Whole(frontRush) + "-" + Whole(allRush), 6));
    out.Tab(34).Put(Whole(cover) + "-" + Whole(behindLine)).EndLine();
  }
  return out.Lines();
}

std::vector<std::string> BlockingReport(const TeamSlots& slots, int slot, int statSet,
                                        const std::vector<int>& blockers) {
  ReportText out;
  out.Put(TitleStart(slots.SlotTeams[slot]) + " Blocking ").EndLine();
  out.Tab(15).Put("Big Holes   Bad Runs   Sacks Allowed").EndLine();
  // This set gets the headings and no rows; the figures below come from the analysis array, not
  // from the chosen set.
  if (statSet == kRealStats) return out.Lines();
  for (const int p : blockers) {
    // Tested before the cast to size_t, which would turn a negative number into a huge index. A
    // number out of range loses its row, and the others keep the caller's order.
    if (p < 0 || p >= kSlotPlayerEntries) continue;
    const PassAnalysisLine& a = slots.SlotPassAnalysis[slot][static_cast<size_t>(p)];
    out.Put(ShownText(slots.SlotPlayers[slot][static_cast<size_t>(p)].ShortName, 10)).Tab(16);
    out.Put(RightAlign(FormatNumber(a.BigHoles, "##0"), 4) + "       " +
            RightAlign(FormatNumber(a.BadRuns, "###0"), 5) + "       " +
            RightAlign(FormatNumber(a.SacksAllowed, "###0"), 5));
    out.EndLine();
  }
  return out.Lines();
}

std::vector<std::string> PenaltyReport(const TeamSlots& slots, int slot, int statSet,
                                       const std::vector<int>& penalized) {
  ReportText out;
  out.Put(TitleStart(slots.SlotTeams[slot]) + " Penalties").EndLine();
  out.Put("Penalties").Tab(17).Put(" No Yards").EndLine();
  if (statSet == kRealStats) return out.Lines();
  for (const int p : penalized) {
    if (p < 0 || p >= kSlotPlayerEntries) continue;
    const PassAnalysisLine& a = slots.SlotPassAnalysis[slot][static_cast<size_t>(p)];
    out.Put(ShownText(slots.SlotPlayers[slot][static_cast<size_t>(p)].ShortName, 10)).Tab(16);
    out.Put(RightAlign(FormatNumber(a.PlayerPenalties, "###"), 4) +
            RightAlign(FormatNumber(a.PlayerPenaltyYards, "###0"), 5));
    out.EndLine();
  }
  return out.Lines();
}

namespace {

// Three formations side by side: names, then per slot the wanted position and the player's name.
template <class Lineup, class Wanted>
std::vector<std::string> DepthReport(const TeamSlots& slots, int slot, const std::string& title,
                                     int formations, std::span<const std::string> names, Lineup lineup,
                                     Wanted wanted) {
  constexpr int kColumns[] = {1, 32, 64};
  ReportText out;
  out.Put(std::string(Trim(slots.SlotTeams[slot].City)) + title).EndLine().EndLine();
  // Each pass reads formations first to first + 2 without a check, so the number of formations
  // must be a multiple of three: 12 gives blocks at 1, 4, 7 and 10, while 13 would reach for 14
  // and 15.
  for (int first = 1; first <= formations; first += 3) {
    for (int k = 0; k < 3; ++k) out.Tab(kColumns[k]).Put(names[static_cast<size_t>(first + k)]);
    out.EndLine();
    for (int s = 1; s <= kFormationSlots; ++s) {
      for (int k = 0; k < 3; ++k) {
        const int f = first + k;
        const auto p = static_cast<size_t>(lineup(f)[s]);
        // The name starts four columns after the position, which leaves room for three characters
        // and a blank.
        out.Tab(kColumns[k]).Put(wanted(f, s)).Tab(kColumns[k] + 4).Put(slots.SlotShortNames[slot][p]);
      }
      out.EndLine();
    }
    out.EndLine().EndLine();
  }
  return out.Lines();
}

}  // namespace

std::vector<std::string> OffenseDepthReport(const TeamSlots& slots, const Tables& tables, int slot) {
  return DepthReport(
      slots, slot, " Offensive Depth", kOffenseFormations, tables.OffenseFormationNames,
      [&](int f) { return slots.lineups.OffenseLineup[slot][f]; },
      [&](int f, int s) {
        // This table is indexed by slot first and formation second, the reverse of the lineup
        // above.
        return tables.OffenseSlotPositions[static_cast<size_t>(s)][static_cast<size_t>(f)];
      });
}

std::vector<std::string> DefenseDepthReport(const TeamSlots& slots, const Tables& tables, int slot) {
  return DepthReport(
      slots, slot, " Defensive Depth", kDefenseFormations, tables.DefenseFormationNames,
      [&](int f) { return slots.lineups.DefenseLineup[slot][f]; },
      [&](int f, int s) {
        // Slot comes before formation here as well; swapped indexes would still compile but pick
        // another entry.
        return tables.DefenseSlotPositions[static_cast<size_t>(s)][static_cast<size_t>(f)];
      });
}

}  // namespace huddle
