/*
 * Builds two plain-text team reports, a roster sheet in sections by position and a salary list,
 * and hands each back as a vector of lines. Both start by collecting the roster places in one slot
 * whose team number matches, then choose, order and print those places. The sorted roster sections
 * go through one shared helper, where a single number per player decides both the order and where
 * empty lines fall. Nothing in the slots is changed.
 */
#include "teamreports/roster_sheets.h"

#include <utility>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "teamreports/report_sort.h"

namespace huddle {

// Single digits are centred so that ratings from 0 to 10 and "10+" all take three characters: 7
// gives " 7 ", 10 gives "10 ". The columns printed after a rating rely on that width.
std::string RatingCell(int rating) {
  if (rating > 10) return "10+";
  if (rating == 10) return "10 ";
  return " " + std::to_string(rating) + " ";
}

// Same three-character width as RatingCell, but aligned right: 7 gives "  7" and 10 gives " 10".
std::string ReceivingCell(int rating) {
  if (rating > 10) return "10+";
  if (rating == 10) return " 10";
  return "  " + std::to_string(rating);
}

namespace {

// The record, ratings and statistics are borrowed from the slots, so a Player must not outlive
// them; only the joined name is its own copy.
struct Player {
  const PlayerRecord& record;
  const PlayerRatings& ratings;
  const StatLine& real;  // the real-life season
  std::string name;      // "Last,First"
};

// A view of one team inside one slot. It keeps a reference to the slots, and the roster places it
// gives out are indexes into that slot's arrays.
class Sheet {
 public:
  Sheet(const TeamSlots& slots, int slot, int team) : slots_(slots), slot_(slot), team_(team) {}

  // The team's roster places 1..75 in roster order.
  std::vector<int> Places() const {
    std::vector<int> places;
    for (int p = 1; p <= kRosterPlayers; ++p)
      if (slots_.SlotPlayers[slot_][p].Team == team_) places.push_back(p);
    return places;
  }
  Player At(int p) const {
    return {slots_.SlotPlayers[slot_][p], slots_.SlotRatings[slot_][p],
            slots_.SlotStats[kRealStats][slot_][p],
            std::string(Trim(slots_.SlotLastNames[slot_][p])) + "," +
                std::string(Trim(slots_.SlotFirstNames[slot_][p]))};
  }
  const TeamRecord& Team() const { return slots_.SlotTeams[slot_]; }

 private:
  const TeamSlots& slots_;
  int slot_;
  int team_;
};

std::string Position(const std::string& stored) {
  return std::string(Trim(stored));
}

// The third position as stored, then the long-snapper and holder marks, the whole trimmed.
std::string SpecialText(const PlayerRecord& p) {
  std::string text = RTrim(p.SpecialPosition).empty() ? std::string() : ShownText(p.SpecialPosition, 5);
  // Each mark brings its own leading blank, which the final trim removes when there is no third
  // position: both flags alone give "LS HLD". A flag counts only when it is exactly 1.
  if (p.LongSnapperFlag == 1) text += " LS";
  if (p.HolderFlag == 1) text += " HLD";
  return std::string(Trim(text));
}

// Keeps a column for the sign, so 3 becomes " 3" and lines up with "-2".
std::string SignBlank(int value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

// A zero count is written as an average of zero instead of being divided by; 45 yards on 10
// carries give 4.5.
std::string Tenth(double value, double count) {
  return FormatNumber(count == 0 ? 0 : value / count, "#0.0");
}

std::string Right(long value, size_t width) {
  return RightAlign(std::to_string(value), width);
}

// Sorts the places from the largest key down by the exchange sort and writes each player's line,
// an empty line before a player whose key is more than 4999 below the one before.
template <class Key, class Line>
void SortedSection(ReportText& out, const Sheet& sheet, const std::vector<int>& places, Key key, Line line) {
  std::vector<std::pair<int, double>> entries;
  for (const int p : places) entries.emplace_back(p, key(sheet.At(p)));
  // Equal keys can change places here: A 5, B 5, C 9 comes out as C, B, A. A stable sort would
  // therefore print tied players in a different order.
  ExchangeSortDescending(entries);
  for (size_t i = 0; i < entries.size(); ++i) {
    // The keys carry a large bonus per position group, so a big drop marks a new group. An RB with
    // 150 carries (18150) followed by a WR with 80 catches (12080) drops 6070 and gets an empty
    // line.
    if (i > 0 && entries[i - 1].second - entries[i].second > 4999) out.EndLine();
    line(sheet.At(entries[i].first));
  }
}

void OffensePrint(ReportText& out, const Player& p) {
  const StatLine& s = p.real;
  out.Put(RTrim(p.record.OffensePosition)).Tab(7).Put(p.name).Tab(28);
  out.Put(RatingCell(p.ratings.RunBlock) + " " + RatingCell(p.ratings.PassBlock) + "  " +
          std::to_string(p.record.Durability) + "  ");
  out.Put(Right(s.RushAttempts, 4) + Right(s.RushYards, 5) + Right(s.RushLong, 3) +
          RightAlign(Tenth(s.RushYards, s.RushAttempts), 5) + "  ");
  out.Put(ReceivingCell(p.ratings.Receiving) + Right(s.Receptions, 4) + Right(s.ReceivingYards, 5) +
          Right(s.ReceivingLong, 3) + RightAlign(Tenth(s.ReceivingYards, s.Receptions), 5));
  out.Tab(81).Put(SpecialText(p.record)).EndLine();
}

void LinemanPRINT(ReportText& out, const Player& p) {
  out.Put(RTrim(p.record.OffensePosition)).Tab(7).Put(p.name).Tab(28);
  out.Put(RatingCell(p.ratings.RunBlock) + "  " + RatingCell(p.ratings.PassBlock) + "      " +
          std::to_string(p.record.Durability));
  out.Tab(48).Put(SpecialText(p.record)).EndLine();
}

void DefensePrint(ReportText& out, const Player& p) {
  const PlayerRatings& r = p.ratings;
  out.Put(RTrim(p.record.DefensePosition)).Tab(7).Put(p.name).Put("  ").Tab(29);
  out.Put(RatingCell(r.TotalDefense) + "     " + RatingCell(r.RunDefense) + "  " + RatingCell(r.PassDefense) +
          "  " + RatingCell(r.PassRush) + "     " + " " + std::to_string(p.record.Durability) + " " +
          Right(p.real.Sacks, 5) + Right(p.real.Interceptions, 5));
  out.Tab(70).Put(SpecialText(p.record)).EndLine();
}

// Mixed positions such as C-G get no bonus and so sort after plain C, G and T players with
// ordinary ratings. A C and a G whose two block ratings both sum to 15 get 17750 and 12750, a drop
// of 5000, just enough for the empty line.
double LinemanBonus(const std::string& position) {
  if (position == "C") return 17000;
  if (position == "G") return 12000;
  if (position == "T") return 6000;
  return 0;
}

// The bonuses form three blocks, 17000 to 19000, 9000 to 11000 and 1000 to 3000. Steps of 1000
// inside a block order its positions without being large enough by themselves to cause an empty
// line; the jumps between blocks are 6000.
double DefenderBonus(std::string_view position) {
  if (position == "DT") return 19000;
  if (position == "DE") return 18000;
  if (position == "DL") return 17000;
  if (position == "ILB") return 11000;
  if (position == "OLB") return 10000;
  if (IsOneOf(position, {"LB", "LB-S", "DE-LB"})) return 9000;
  if (position == "CB") return 3000;
  if (position == "S") return 2000;
  if (position == "DB") return 1000;
  return 0;
}

}  // namespace

std::vector<std::string> RosterPrint(const TeamSlots& slots, int slot, int team) {
  const Sheet sheet(slots, slot, team);
  const TeamRecord& t = sheet.Team();
  ReportText out;
  std::string title = std::to_string(t.SeasonYear) + " " + std::string(Trim(t.City));
  // The nickname is left out when it equals the city, so the same word isn't printed twice.
  if (RTrim(t.Nickname) != RTrim(t.City)) title += " " + std::string(RTrim(t.Nickname));
  out.Put(title + "    Coach: " + std::string(RTrim(t.CoachName))).EndLine().EndLine();
  const std::vector<int> places = sheet.Places();
  // Filters keep roster order, and each section filters the full list again, so a player can
  // appear in more than one section.
  const auto where = [&](auto accepts) {
    std::vector<int> chosen;
    for (const int p : places)
      if (accepts(sheet.At(p))) chosen.push_back(p);
    return chosen;
  };

  out.Tab(7).Put("Quarterbacks").Tab(27).Put("Dur   Run Sho Bkwy Special").EndLine();
  // Printed in roster order, unsorted, and labelled QB whatever the stored position. QB-WR, RB-WR
  // and QB-RB players also match the skill list below and are printed there again.
  for (const int p : where([](const Player& x) {
         return IsOneOf(RTrim(x.record.OffensePosition), {"QB", "QB-WR", "RB-WR", "QB-RB"});
       })) {
    const Player x = sheet.At(p);
    out.Put("QB").Tab(7).Put(x.name).Tab(28);
    out.Put(std::to_string(x.record.Durability) + "     " + ShownText(x.record.RushingStyle, 1) + "  " +
            SignBlank(x.record.ShortYardage) + "  " + SignBlank(x.record.Breakaway) + "  " +
            SpecialText(x.record));
    out.EndLine();
  }
  out.EndLine();

  out.Tab(7).Put("Skill Players").Tab(28);
  out.Put("BkR BkP Dur  Att  Yds Lg  Ave  Rec  No  Yds Lg  Ave   Special").EndLine();
  const auto skill = where([](const Player& x) {
    return IsOneOf(Position(x.record.OffensePosition),
                   {"RB", "ALL", "WR", "TE", "TE-WR", "RB-WR", "HB", "QB-WR", "QB-RB"});
  });
  SortedSection(
      out, sheet, skill,
      [](const Player& x) {
        const std::string position = Position(x.record.OffensePosition);
        if (position == "RB") return 18000.0 + x.real.RushAttempts;
        if (position == "WR") return 12000.0 + x.real.Receptions;
        if (position == "TE") return 6000.0 + x.real.Receptions;
        // Mixed positions, HB and ALL get no bonus, so they follow the TE group, ranked by carries
        // plus catches: 40 and 20 give 60.
        return static_cast<double>(x.real.RushAttempts + x.real.Receptions);
      },
      [&out](const Player& x) { OffensePrint(out, x); });
  out.EndLine().EndLine();

  out.Tab(7).Put("Lineman").Tab(28).Put("BkR  BkP    Dur  Special").EndLine();
  const auto linemen = where([](const Player& x) {
    return IsOneOf(Position(x.record.OffensePosition), {"G", "T", "C", "C-G", "C-T", "G-T", "C-G-T", "OL"});
  });
  SortedSection(
      out, sheet, linemen,
      [](const Player& x) {
        return (x.ratings.RunBlock + x.ratings.PassBlock) * 50.0 +
               LinemanBonus(Position(x.record.OffensePosition));
      },
      [&out](const Player& x) { LinemanPRINT(out, x); });
  out.EndLine().EndLine();

  out.Tab(7).Put("Defense").Tab(28).Put("Overall  Run  Pass Rush   Dur  Sacks  Int  Special").EndLine();
  const auto defenders = where([](const Player& x) { return !RTrim(x.record.DefensePosition).empty(); });
  SortedSection(
      out, sheet, defenders,
      [](const Player& x) {
        // One point of overall rating is worth 50 sacks or interceptions, so those mainly separate
        // equal ratings: a CB rated 8 with 2 sacks and 5 interceptions gets 400 + 7 + 3000 = 3407.
        return x.ratings.TotalDefense * 50.0 + x.real.Sacks + x.real.Interceptions +
               DefenderBonus(RTrim(x.record.DefensePosition));
      },
      [&out](const Player& x) { DefensePrint(out, x); });
  out.EndLine();

  out.Tab(4).Put("Special Teams").EndLine();
  // Takes only players with neither an offense nor a defense position; the sections above show a
  // third position at the end of the player's own line.
  for (const int p : where([](const Player& x) {
         return !RTrim(x.record.SpecialPosition).empty() && RTrim(x.record.OffensePosition).empty() &&
                RTrim(x.record.DefensePosition).empty();
       })) {
    const Player x = sheet.At(p);
    out.Put(RTrim(x.record.SpecialPosition)).Tab(6).Put(x.name).EndLine();
  }
  return out.Lines();
}

std::vector<std::string> SALARYREPORT(const TeamSlots& slots, int slot, int team) {
  const Sheet sheet(slots, slot, team);
  std::vector<std::pair<int, double>> bySalary;
  for (const int p : sheet.Places()) bySalary.emplace_back(p, slots.SlotPlayers[slot][p].Salary);
  const std::vector<int> places = SortedPlaces(std::move(bySalary));

  const TeamRecord& t = sheet.Team();
  ReportText out;
  out.Put(std::to_string(t.SeasonYear) + " " + std::string(Trim(t.City)) + " Salary Report")
      .EndLine()
      .EndLine();
  out.Put(" Off   Def   Spe   Player").Tab(47).Put("Salary").Tab(60).Put("Contract").EndLine();
  const auto position = [](const std::string& stored) {
    // An empty position becomes a dash padded to five characters, keeping the three position
    // columns in line.
    return RTrim(stored).empty() ? std::string("-    ") : ShownText(stored, 5);
  };
  long long payroll = 0;
  for (const int p : places) {
    const PlayerRecord& r = slots.SlotPlayers[slot][p];
    // Salaries are summed as stored, in thousands; the ",000" is added only as text when printing,
    // so 1250 reads 1,250,000 and the total needs the same suffix once.
    payroll += r.Salary;
    out.Put(" " + position(r.OffensePosition) + " " + position(r.DefensePosition) + " " +
            position(r.SpecialPosition) + " " + std::string(Trim(slots.SlotLastNames[slot][p])) + ", " +
            std::string(Trim(slots.SlotFirstNames[slot][p])));
    out.Tab(43).Put(RightAlign(FormatNumber(r.Salary, "##,##0"), 6) + ",000");
    out.Tab(62).Put(ShownText(slots.SlotRatings[slot][p].Contract, 6)).EndLine();
  }
  out.EndLine();
  out.Put(" Total Payroll:")
      .Tab(18)
      .Put(RightAlign(FormatNumber(static_cast<double>(payroll), "#,###,##0"), 6) + ",000");
  out.EndLine();
  return out.Lines();
}

}  // namespace huddle
