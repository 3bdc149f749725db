/*
 * Turns the free agents of a loaded league, and the state of its draft, into fixed-width text
 * lines. SortAgents drives the list: ListedUnder picks the agents, RatingKey gives each a number
 * to rank by, SortListed orders them, and AgentLine and HeadingLine lay out the text. These
 * functions keep no state between calls; they take the league as const and return new values. Each
 * filter has a branch in both AgentLine and HeadingLine or falls to their defaults, so a column
 * changed in one has to be changed in the other. The report functions at the end stack finished
 * grids or walk the draft log round by round.
 */
#include "offseason/draft_list.h"

#include <cstdio>
#include <utility>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "league/agents.h"
#include "league/small_files.h"
#include "offseason/draft_order.h"

namespace huddle {

namespace {

// The values index kDraftFilters as filter - 1, so the order here has to match that array and the
// last value has to equal kAllPlayersFilter (20). The defensive filters must also stay adjacent,
// because IsDefensiveFilter tests a range.
enum Filter {
  kQuarterbacks = 1,
  kRunningBacks,
  kWideReceivers,
  kTightEnds,
  kCenters,
  kGuards,
  kTackles,
  kDefensiveTackles,
  kDefensiveEnds,
  kInsideLinebackers,
  kOutsideLinebackers,
  kCornerbacks,
  kSafeties,
  kKickReturners,
  kPuntReturners,
  kKickers,
  kPunters,
  kLongSnappers,
  kHolders,
  kAllPlayers
};

bool IsDefensiveFilter(int filter) {
  return filter >= kDefensiveTackles && filter <= kSafeties;
}

// Both arguments become double before the division, so integer counts keep their fraction, and a
// zero count yields 0.0, which prints as an ordinary zero column.
double Ratio(double a, double b) {
  return b == 0 ? 0.0 : a / b;
}

// x by a numeric picture such as "##0" or "#0.0": the decimals the picture writes, at least the
// whole digits it writes as 0, then blanks on the left up to `width`.
std::string N(double x, std::string_view picture, size_t width) {
  // The decimals are the characters after the dot: "##0.0" gives 1 and "##0" gives 0. The # and 0
  // signs before the dot have no effect here.
  const size_t dot = picture.find('.');
  const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(picture.size() - dot - 1);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
  std::string text = buffer;
  // A small negative value rounds to a signed zero, for example -0.3 with "##0" gives "-0"; the
  // sign is dropped. Only pictures with no decimals or one are covered, which are the ones used in
  // this code.
  if (text == "-0" || text == "-0.0") text.erase(0, 1);
  // Text longer than the width is kept whole and not cut, so an oversized number pushes the later
  // columns to the right.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The number with one leading blank (a minus sign takes the blank's place).
std::string Str(int x) {
  return x < 0 ? std::to_string(x) : std::string(" ") + std::to_string(x);
}

// A rating right-aligned in 4 characters, " 10+" above 10.
std::string R4(int rating) {
  return rating > 10 ? " 10+" : N(rating, "0", 4);
}

// The receiving rating in 3 characters.
std::string Rec3(int rating) {
  // The three forms have equal length: 7 gives " 7 ", 10 gives " 10" and 12 gives "10+".
  if (rating == 10) return " 10";
  if (rating > 10) return "10+";
  return Str(rating) + " ";
}

std::string Code(std::string_view code) {
  return FixedText(code, 5);
}

// The trimmed codes joined by single blanks, empty codes dropped.
std::string JoinedCodes(const PlayerRecord& player) {
  std::string joined;
  for (std::string_view code : {player.OffensePosition, player.DefensePosition, player.SpecialPosition}) {
    const std::string_view trimmed = Trim(code);
    if (trimmed.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += trimmed;
  }
  return joined;
}

}  // namespace

// Combined codes match several filters, so one agent can appear in several lists: "LB-S" counts as
// inside linebacker, outside linebacker and safety, and "OL" as center, guard and tackle. The
// codes must match exactly after the trailing blanks are removed, so a new code stays out of every
// position list until it is added here.
bool ListedUnder(int filter, const PlayerRecord& player) {
  const std::string_view off = RTrim(player.OffensePosition);
  const std::string_view def = RTrim(player.DefensePosition);
  const std::string_view spe = RTrim(player.SpecialPosition);
  switch (filter) {
    case kQuarterbacks:
      return IsOneOf(off, {"QB", "QB-RB", "QB-WR"});
    case kRunningBacks:
      return IsOneOf(off, {"RB", "QB-RB", "RB-WR", "HB"});
    case kWideReceivers:
      return IsOneOf(off, {"WR", "TE-WR", "RB-WR"});
    case kTightEnds:
      return IsOneOf(off, {"TE", "TE-WR", "HB"});
    case kCenters:
      return IsOneOf(off, {"C", "C-G", "C-T", "OL"});
    case kGuards:
      return IsOneOf(off, {"G", "C-G", "G-T", "OL"});
    case kTackles:
      return IsOneOf(off, {"T", "G-T", "C-T", "OL"});
    case kDefensiveTackles:
      return IsOneOf(def, {"DT", "DL"});
    case kDefensiveEnds:
      return IsOneOf(def, {"DE", "DL", "DE-LB"});
    case kInsideLinebackers:
      return IsOneOf(def, {"ILB", "LB", "LB-S"});
    case kOutsideLinebackers:
      return IsOneOf(def, {"OLB", "LB", "DE-LB", "LB-S"});
    case kCornerbacks:
      return IsOneOf(def, {"CB", "DB"});
    case kSafeties:
      return IsOneOf(def, {"S", "DB", "LB-S"});
    case kKickReturners:
      return IsOneOf(spe, {"KR", "RET", "ALL"});
    case kPuntReturners:
      return IsOneOf(spe, {"PR", "RET", "ALL"});
    case kKickers:
      return IsOneOf(spe, {"K", "K-P", "ALL"});
    case kPunters:
      return IsOneOf(spe, {"P", "K-P", "ALL"});
    case kLongSnappers:
      return player.LongSnapperFlag == 1;
    case kHolders:
      return player.HolderFlag == 1;
    case kAllPlayers:
      return true;
    default:
      return false;
  }
}

int32_t RatingKey(int filter, const StatLine& s, const PlayerRatings& ratings) {
  switch (filter) {
    // The 200 added above 200 attempts ranks regular passers ahead of occasional ones: a rating of
    // 70 on 201 attempts gives 270, while 95 on 50 attempts stays 95.
    case kQuarterbacks:
      return RoundHalfEven(AgentPasserRating(s)) + (s.PassAttempts > 200 ? 200 : 0);
    case kRunningBacks:
      return s.RushYards;
    case kWideReceivers:
    case kTightEnds:
      return s.Receptions;
    case kCenters:
    case kGuards:
    case kTackles:
      return ratings.RunBlock + ratings.PassBlock;
    case kKickReturners:
      // Dividing by one more than the returns avoids a zero divisor and tempers small samples: one
      // return of 90 yards gives 90 / 2 = 45. Above 16 returns 110 is added, so 510 yards on 20
      // returns give 24 + 110 = 134 and rank higher.
      return RoundHalfEven(Ratio(s.KickReturnYards, s.KickReturns + 1)) + (s.KickReturns > 16 ? 110 : 0);
    case kPuntReturners:
      return RoundHalfEven(Ratio(s.PuntReturnYards, s.PuntReturns + 1)) + (s.PuntReturns > 16 ? 110 : 0);
    case kKickers:
      // The share is scaled to per cent before rounding. 18 of 21 gives 18 / 22 = 81.8, rounded to
      // 82, plus 200 = 282; a perfect 20 of 20 gives 95, because 20 attempts do not pass the
      // threshold.
      return RoundHalfEven(Ratio(s.FieldGoalsMade, s.FieldGoalAttempts + 1) * 100) +
             (s.FieldGoalAttempts > 20 ? 200 : 0);
    case kPunters:
    case kAllPlayers:
      // All Players shares the punting figure, so agents without punts or punt yards tie at 0
      // there.
      return RoundHalfEven(Ratio(s.PuntYards, s.Punts + 1)) + (s.Punts > 30 ? 110 : 0);
    case kLongSnappers:
    case kHolders:
      return s.Games;
    default:
      return IsDefensiveFilter(filter) ? ratings.TotalDefense : 0;
  }
}

// Neither exchange sort is stable, so replacing them with a library sort would change the order of
// equal entries. With the rating keys A = 1, B = 1, C = 2 the last pass swaps A and C, giving C,
// B, A, and the two equal agents have changed places.
void SortListed(std::vector<ListedAgent>& e, int sortKey) {
  const size_t n = e.size();
  if (sortKey == kSortAlphabetical) {
    for (size_t i = 0; i < n; ++i)
      for (size_t j = n; j-- > i;)
        if (e[i].Name > e[j].Name) std::swap(e[i], e[j]);
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    // The inner loop restarts at 0 instead of i + 1, and that is why the comparisons look
    // reversed: swapping when e[j] is smaller leaves the larger keys in front. Keys 1, 3, 2 become
    // 3, 1, 2 in the second pass and 3, 2, 1 in the third. Starting at i + 1 with the same tests
    // would reverse the result.
    for (size_t j = 0; j < n; ++j) {
      bool swap = false;
      if (sortKey == kSortAge)
        swap = e[i].Age < e[j].Age;
      else if (sortKey == kSortSalary)
        swap = e[j].Salary < e[i].Salary;
      else
        swap = e[j].Key < e[i].Key;
      if (swap) std::swap(e[i], e[j]);
    }
  }
}

std::string AgentLine(int filter, const PlayerRecord& p, const StatLine& s, const PlayerRatings& r,
                      bool salaryCap) {
  // The common part takes 31 characters: 26 for name and age, one blank and 4 for the flags, where
  // a player with both shows "HLS". HeadingLine starts with the same 31, so the columns of each
  // filter line up below their captions.
  std::string line = FixedText(FixedText(p.FullName, 20).substr(0, 18) + "  " + std::to_string(p.Age), 26);
  line += ' ';
  line += FixedText(std::string(p.HolderFlag == 1 ? "H" : "") + (p.LongSnapperFlag == 1 ? "LS" : ""), 4);
  const int dur = p.Durability;
  switch (filter) {
    case kQuarterbacks: {
      const double a = s.PassAttempts;
      line += N(a, "##0", 3) + N(Ratio(100.0 * s.Completions, a), "##0.0", 5) +
              N(Ratio(100.0 * s.PassInterceptions, a), "##0.0", 5) +
              N(Ratio(100.0 * s.PassTouchdowns, a), "##0.0", 5) +
              N(Ratio(s.PassYards, s.Completions), "##0.0", 5) +
              N(Ratio(100.0 * s.TimesSacked, a), "##0.0", 5) + N(AgentPasserRating(s), "##0.0", 6) + " " +
              N(s.Fumbles, "#0", 2) + "  " + Str(dur);
      break;
    }
    case kRunningBacks:
      line += N(s.RushAttempts, "##0", 3) + N(s.RushYards, "###0", 5) +
              N(Ratio(s.RushYards, s.RushAttempts), "#0.0", 5) + N(s.RushLong, "#0", 3) +
              N(s.RushTouchdowns, "#0", 3) + "   " + Rec3(r.Receiving) + " " + N(s.Receptions, "##0", 4) +
              N(Ratio(s.ReceivingYards, s.Receptions), "#0.0", 5) + "   " +
              (r.RunBlock > 10 ? std::string("10+") : std::to_string(r.RunBlock)) + "  " +
              N(s.Fumbles, "#0", 2) + "  " + Str(dur);
      break;
    case kWideReceivers:
    case kTightEnds:
      // Wide and tight ends share this line; only tight ends get the run-block rating before the
      // fumbles, under the "Bk" caption of their own heading.
      line += std::string(" ") + Rec3(r.Receiving) + " " + N(s.Receptions, "##0", 3) +
              N(s.ReceivingYards, "###0", 5) + N(Ratio(s.ReceivingYards, s.Receptions), "#0.0", 5) +
              N(s.ReceivingLong, "#0", 3) + N(s.ReceivingTouchdowns, "#0", 3) + " " +
              N(s.RushAttempts, "##0", 4) + N(Ratio(s.RushYards, s.RushAttempts), "#0.0", 5) + "  " +
              (filter == kTightEnds ? Str(r.RunBlock) : std::string()) + N(s.Fumbles, "#0", 2) + "  " +
              Str(dur);
      break;
    case kCenters:
    case kGuards:
    case kTackles:
      line += std::string(" ") + R4(r.RunBlock) + "  " + R4(r.PassBlock) + "  " + N(dur, "#0", 3);
      break;
    case kKickReturners:
      line += Code(p.SpecialPosition) + N(s.KickReturns, "##0", 4) + N(s.KickReturnYards, "###0", 5) +
              N(s.KickReturnLong, "##0", 4) + N(s.KickReturnTouchdowns, "0", 2) +
              N(Ratio(s.KickReturnYards, s.KickReturns), "##0.0", 6) + " " + N(s.Fumbles, "#0", 2);
      break;
    case kPuntReturners:
      line += Code(p.SpecialPosition) + N(s.PuntReturns, "##0", 4) + N(s.FairCatches, "#0", 4) +
              N(s.PuntReturnYards, "###0", 5) + N(s.PuntReturnLong, "##0", 4) +
              N(s.PuntReturnTouchdowns, "0", 2) + N(Ratio(s.PuntReturnYards, s.PuntReturns), "##0.0", 6) +
              " " + N(s.Fumbles, "#0", 2);
      break;
    case kKickers:
      line += Code(p.SpecialPosition) + N(s.FieldGoalAttempts, "##0", 4) +
              N(Ratio(100.0 * s.FieldGoalsMade, s.FieldGoalAttempts), "##0.0", 6) +
              N(s.FieldGoalLong, "##0", 4) + N(s.ExtraPointAttempts, "##0", 4) +
              N(Ratio(100.0 * s.ExtraPointsMade, s.ExtraPointAttempts), "##0.0", 6);
      break;
    case kPunters: {
      // Net average takes the return yards allowed and 20 yards per touchback off the gross. 2000
      // yards on 50 punts with 300 returned and 5 touchbacks give (2000 - 300 - 100) / 50 = 32.0.
      const double net = Ratio(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks, s.Punts);
      line += Code(p.SpecialPosition) + N(s.Punts, "##0", 4) + N(s.PuntsBlocked, "0", 2) + " " +
              N(s.PuntLong, "#0", 3) + N(Ratio(s.PuntYards, s.Punts), "##0.0", 5) + " " + N(net, "##0.0", 6);
      break;
    }
    case kLongSnappers:
      line += Code(p.OffensePosition) + "   " + Code(p.DefensePosition) + "   " + Code(p.SpecialPosition);
      break;
    default:
      // Holders and All Players also arrive here and add no columns, so their lines end after the
      // flags unless the salary follows.
      if (IsDefensiveFilter(filter)) {
        line += Code(p.DefensePosition) + R4(r.TotalDefense) + R4(r.RunDefense) + " " + R4(r.PassDefense) +
                " " + R4(r.PassRush) + "   " + N(s.Interceptions, "#0", 3) + "   " + N(s.Sacks, "#0", 3) +
                "   " + N(dur, "#0", 3) + " ";
      }
      break;
  }
  // Three blanks and 6 characters match the width of "   Salary" in the heading.
  if (salaryCap) line += "   " + N(p.Salary, "#####0", 6);
  return line;
}

std::string HeadingLine(int filter, bool salaryCap) {
  // The range check comes before the subtraction, since filter 0 would otherwise wrap to a huge
  // index; an unknown filter gets a blank name.
  const std::string_view name =
      filter >= 1 && filter <= kAllPlayersFilter ? kDraftFilters[static_cast<size_t>(filter - 1)] : "";
  std::string line = FixedText(name, 18) + " Age     " + "    ";
  switch (filter) {
    case kQuarterbacks:
      line += "Att   C%  Int%  TD% Y/C  SK%  Rate  F Dur";
      break;
    case kRunningBacks:
      line += "Att  Yds  Ave Lg TD    Rec  No  Yds   Bk   F Dur";
      break;
    case kWideReceivers:
      line += " Rec  No  Yds  Ave Lg  TD    Run     F Dur";
      break;
    case kTightEnds:
      line += " Rec  No  Yds  Ave Lg TD     Run    Bk F Dur";
      break;
    case kCenters:
    case kGuards:
    case kTackles:
      line += "  Run  Pass  Dur";
      break;
    case kKickReturners:
      line += "       No Yards Lg TD  Ave  F";
      break;
    case kPuntReturners:
      line += "       No  Fc Yards Lg TD  Ave  F";
      break;
    case kKickers:
      line += "       FGA  FG%  Lg  XPA  XP%";
      break;
    case kPunters:
      line += "       No Bk Lg Gross   Net";
      break;
    case kLongSnappers:
      line += "Off   Def  Spe   ";
      break;
    default:
      if (IsDefensiveFilter(filter)) line += "      Tot  Run Pass Rush   Int Sacks   Dur";
      break;
  }
  if (salaryCap) line += "   Salary";
  return line;
}

std::string AvailableText(size_t count, int filter) {
  const std::string_view name =
      filter >= 1 && filter <= kAllPlayersFilter ? kDraftFilters[static_cast<size_t>(filter - 1)] : "";
  return std::to_string(count) + " " + std::string(name) + " available";
}

DraftGrid SortAgents(const League& league, int filter, int sortKey) {
  const bool cap = league.LeagueRules.SalaryCapOn != 0;
  std::vector<ListedAgent> entries;
  // Agents are numbered from 1 and element 0 is skipped, so the last usable number is the size
  // less one. A negative count becomes 0, an empty pool is caught before the subtraction could
  // wrap, and a count beyond the loaded records is cut back.
  const size_t count = std::min<size_t>(static_cast<size_t>(std::max(league.AgentCount, 0)),
                                        league.AgentPlayers.empty() ? 0 : league.AgentPlayers.size() - 1);
  for (size_t a = 1; a <= count; ++a) {
    const PlayerRecord& p = league.AgentPlayers[a];
    if (p.Team != kFreeAgentTeam || !ListedUnder(filter, p)) continue;
    // The statistics and ratings are read under the same agent number without a bounds check, so
    // both arrays must reach as far as the counted agents.
    entries.push_back({static_cast<int>(a), std::string(RTrim(p.FullName)),
                       RatingKey(filter, league.AgentStatLines[a][1], league.AgentRatings[a]), p.Salary,
                       p.Age});
  }
  SortListed(entries, sortKey);
  DraftGrid grid;
  grid.Heading = HeadingLine(filter, cap);
  for (const ListedAgent& e : entries) {
    const auto a = static_cast<size_t>(e.Agent);
    // Text is made only after sorting, by going back to the pool through the agent number. Line
    // and number are appended together, so index i in Lines and in Agents means the same agent,
    // which lets a chosen row be traced to its player.
    grid.Lines.push_back(
        AgentLine(filter, league.AgentPlayers[a], league.AgentStatLines[a][1], league.AgentRatings[a], cap));
    grid.Agents.push_back(e.Agent);
  }
  return grid;
}

// The codes stand last, so a long city and name lose them first when the text is cut.
std::string PickText(std::string_view city, const PlayerRecord& player) {
  return FixedText(
      std::string(RTrim(city)) + ": " + std::string(Trim(player.ShortName)) + " " + JoinedCodes(player),
      kPickTextLength);
}

std::vector<std::string> DraftChoicesLines(const League& league, int team) {
  std::vector<std::string> lines;
  // An unknown team returns no lines at all, not even the heading. The bound is the number of
  // picks in a round, so it serves here as the number of teams too.
  if (team < 1 || team > kDraftPicks) return lines;
  lines.push_back(std::string(RTrim(league.CityNames[static_cast<size_t>(team)])) + " Draft choices");
  lines.emplace_back();
  DraftLogRecord draft = league.CurrentDraft;
  // The stored round count is capped so that a larger value cannot lead past the rounds the log
  // provides for.
  const int rounds = std::min<int>(draft.DraftRoundCount, kDraftRounds);
  for (int round = 1; round <= rounds; ++round) {
    for (int pick = 1; pick <= kDraftPicks; ++pick) {
      // Ownership is looked up pick by pick, so a team can have several lines for one round or
      // none.
      if (draft.PickOwner(pick, round) != team) continue;
      // Only the round is padded: round 3, pick 12 reads " 3-12  ", and the text after a one-digit
      // pick starts a column earlier.
      std::string line = N(round, "0", 2) + "-" + std::to_string(pick) + "  ";
      line += draft.PickMade(pick, round) != 0
                  ? league.DraftRounds.at(static_cast<size_t>(round)).PickNames.at(static_cast<size_t>(pick))
                  : std::string(" ");
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> GridReportLines(const DraftGrid& grid) {
  std::vector<std::string> lines{grid.Heading};
  lines.insert(lines.end(), grid.Lines.begin(), grid.Lines.end());
  return lines;
}

// The pool is scanned and sorted afresh for every filter. An agent with combined codes is printed
// in several blocks and once more under All Players, and a filter without agents still prints its
// heading and blank line.
std::vector<std::string> AllFiltersReportLines(const League& league, int sortKey) {
  std::vector<std::string> lines{"Free Agents", ""};
  for (int filter = 1; filter <= kAllPlayersFilter; ++filter) {
    const std::vector<std::string> block = GridReportLines(SortAgents(league, filter, sortKey));
    lines.insert(lines.end(), block.begin(), block.end());
    lines.emplace_back();
  }
  return lines;
}

}  // namespace huddle
