/*
 * Prints the compact two-team box score of a game, section by section, with the first side's
 * entries above the second's. Sections builds a table for each side that tells where a section's
 * players come from, how an entry reads and where its lines break, and PrintTraditionalBox walks
 * the two tables in step. Player lists and rosters are gathered for both sides first, because
 * every section draws on them. All figures are read from the game stat set.
 */
#include <functional>
#include <set>

#include "boxscore/box_score.h"
#include "boxscore/box_score_internal.h"
#include "common/session.h"

namespace huddle {

using box::kRosterSlots;
using box::Line;
using box::N;
using box::OnTeam;

namespace {

// One section: where its players come from, what an entry shows and where its lines break.
struct Section {
  const char* title;
  // Receives both the prepared lists and the side's roster; a section uses whichever it needs.
  std::function<std::vector<int>(const StatSheetLists&, const std::vector<int>&)> players;
  std::function<std::string(const StatLine&)> figures;
  // Entry numbers count from 1 within one side's section. A break tied to the entry that follows
  // it happens only if that entry exists.
  std::set<int> newLineBefore;  // a new line and four blanks before entry k
  std::set<int> blanksBefore;   // four blanks before entry k
  std::set<int> newLineAfter;   // the line ends after entry k
};

// The side's players in roster order whose figure is not 0.
std::function<std::vector<int>(const StatSheetLists&, const std::vector<int>&)> InRosterOrder(
    uint8_t StatLine::*member, const TeamSlots& slots, int side) {
  // `slots` is captured by reference, so the returned function must not outlive it. The lists
  // argument is ignored; the order is that of the roster passed in.
  return [member, &slots, side](const StatSheetLists&, const std::vector<int>& team) {
    std::vector<int> list;
    for (int p : team)
      if (Line(slots, kGameStats, side, p).*member != 0) list.push_back(p);
    return list;
  };
}

std::vector<Section> Sections(const TeamSlots& slots, int side) {
  // Used as breaks before an entry, these numbers put entries 1 to 5 on the first line, 6 to 11 on
  // the second, 12 to 16 on the third and the rest on the fourth.
  const std::set<int> everyFifth{6, 12, 17};
  return {
      {"Rushing",
       [](const StatSheetLists& l, const std::vector<int>&) { return l.RushersList; },
       [](const StatLine& s) { return N(s.RushAttempts) + "-" + N(s.RushYards); },
       everyFifth,
       {},
       {}},
      {"Receiving",
       [](const StatSheetLists& l, const std::vector<int>&) { return l.ReceiversList; },
       [](const StatLine& s) { return N(s.Receptions) + "-" + N(s.ReceivingYards); },
       everyFifth,
       {},
       {}},
      {"Passing",
       [](const StatSheetLists& l, const std::vector<int>&) { return l.PassersList; },
       [](const StatLine& s) {
         // Attempts, completions and yards, then interceptions and touchdowns if there were any:
         // 30 attempts, 18 completions, 240 yards and 2 touchdowns read "30-18-240 2 TD".
         std::string text = N(s.PassAttempts) + "-" + N(s.Completions) + "-" + N(s.PassYards);
         if (s.PassInterceptions != 0) text += " " + N(s.PassInterceptions) + " Int";
         if (s.PassTouchdowns != 0) text += " " + N(s.PassTouchdowns) + " TD";
         return text;
       },
       {4, 7},
       {},
       {}},
      {"Fumbles",
       InRosterOrder(&StatLine::Fumbles, slots, side),
       [](const StatLine& s) { return N(s.Fumbles); },
       {},
       {8, 15},
       {7, 14}},
      {"Recoveries",
       InRosterOrder(&StatLine::FumblesRecovered, slots, side),
       [](const StatLine& s) { return N(s.FumblesRecovered); },
       {},
       {8, 15},
       {7, 14}},
      {"Interceptions",
       [](const StatSheetLists& l, const std::vector<int>&) { return l.InterceptorsList; },
       [](const StatLine& s) { return N(s.Interceptions) + "-" + N(s.InterceptionYards); },
       {},
       everyFifth,
       {5, 11, 16}},
      {"Sacks   ",
       InRosterOrder(&StatLine::Sacks, slots, side),
       [](const StatLine& s) { return N(s.Sacks); },
       {},
       everyFifth,
       {7, 14}},
  };
}

}  // namespace

void PrintTraditionalBox(Session& session, ReportText& out) {
  Game& g = session.game;
  // This changes the session's game and is not restored afterwards.
  g.StatSet = kGameStats;
  const TeamSlots& slots = session.slots;
  BySide<StatSheetLists> lists{};
  BySide<std::vector<int>> team{};
  for (int side = 1; side <= 2; ++side) {
    const int location = g.GameTeams[static_cast<size_t>(side)];
    lists[static_cast<size_t>(side)] = BuildStatSheetLists(session, side, location, kGameStats);
    for (int p = 1; p <= kRosterSlots; ++p)
      if (OnTeam(slots, side, p, location)) team[static_cast<size_t>(side)].push_back(p);
  }
  // Sides count from 1, so element 0 is an empty filler. Each side needs its own table because the
  // roster-order sections capture the side.
  const std::array<std::vector<Section>, 3> sections{std::vector<Section>{}, Sections(slots, 1),
                                                     Sections(slots, 2)};
  // One index serves both sides, which relies on Sections giving the same sections in the same
  // order for either.
  for (size_t i = 0; i < sections[1].size(); ++i) {
    out.Put(sections[1][i].title).EndLine();
    for (int side = 1; side <= 2; ++side) {
      const auto s = static_cast<size_t>(side);
      const Section& section = sections[s][i];
      out.Put(slots.SlotTeams[s].Abbreviation).Put(" ");
      int k = 0;
      // `k` numbers the entries for the break sets. A side without entries still gets a line with
      // its abbreviation.
      for (int p : section.players(lists[s], team[s])) {
        ++k;
        if (section.newLineBefore.count(k) != 0) out.EndLine().Put("    ");
        if (section.blanksBefore.count(k) != 0) out.Put("    ");
        out.Put(RTrim(box::LastName(slots, side, p))).Put(" ");
        out.Put(section.figures(Line(slots, kGameStats, side, p))).Put("  ");
        if (section.newLineAfter.count(k) != 0) out.EndLine();
      }
      out.EndLine();
    }
    out.EndLine();
  }
}

}  // namespace huddle
