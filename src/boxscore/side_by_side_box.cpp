/*
 * Prints a game's player statistics with the visitor on the left and the home team on the right,
 * one block for each category. Categories() is a table that gives each block its title, heading,
 * and the rules for who is listed, in what order and with which figures. PrintSideBySideBox walks
 * that table, has CategoryPlayers pick and sort each side's players, and prints the two lists row
 * by row. Both teams must already be in slots 1 and 2 with their game statistics. A new category
 * needs only a new table entry, as long as its figures fit the column widths.
 */
#include <functional>

#include "boxscore/box_score.h"
#include "boxscore/box_score_internal.h"
#include "common/session.h"
#include "league/player_value.h"

namespace huddle {

using box::Cut;
using box::CutText;
using box::kRosterSlots;
using box::Line;
using box::OnTeam;
using box::Ratio;

namespace {

// One category of the side-by-side box.
struct Category {
  const char* title;
  // The names take the room before this column. The widest figures, Passing with 29 characters
  // from column 12, still end before the home half starts at 45.
  int visitorColumn;  // where the visitor's figures start; the home side's are 45 further on
  const char* heading;
  // Decides whether a player is listed in the category at all.
  std::function<bool(const StatLine&)> test;
  // Used for the order only and never printed; the largest comes first.
  std::function<double(const StatLine&)> sortFigure;
  // The widths passed here must add up to the length of the heading, or the numbers no longer
  // stand under their titles. Rushing, for example, uses 3+4+5+3+3+3+3 = 24, the length of its
  // heading.
  std::function<std::string(const StatLine&)> figures;
};

std::string Tenth(double value, size_t width) {
  return CutText(FormatNumber(value, "#0.0"), width);
}

// Joins two numbers with a dash, such as "2-3" for two field goals made in three tries. The
// defense block uses it for interceptions and their yards, so there "2-35" means two interceptions
// for 35 yards.
std::string MadeOf(int made, int attempted, size_t width) {
  return CutText(std::to_string(made) + "-" + std::to_string(attempted), width);
}

// The order of the entries is the order of the blocks in the printed box. Tests and sort figures
// see one player's line at a time and know nothing of the side or the team.
std::vector<Category> Categories() {
  return {
      {"Passing", 12, "Att Cmp Yds Sk 25 In Td  Rate",
       [](const StatLine& l) { return l.PassAttempts + l.TimesSacked > 0; },
       [](const StatLine& l) { return l.PassAttempts; },
       [](const StatLine& l) {
         // A player who was sacked but threw no pass still passes the test, so the rating is
         // computed only when there are attempts and shows 0.0 otherwise.
         return Cut(l.PassAttempts, 3) + Cut(l.Completions, 4) + Cut(l.PassYards, 4) + Cut(l.TimesSacked, 3) +
                Cut(l.Passes25Plus, 3) + Cut(l.PassInterceptions, 3) + Cut(l.PassTouchdowns, 3) +
                Tenth(l.PassAttempts > 0 ? ComputePasserRating(l) : 0.0, 6);
       }},
      {"Rushing", 12, "Att Yds  Ave FD 10 Lg TD",
       [](const StatLine& l) { return l.RushAttempts > 0 || l.RushYards != 0; },
       [](const StatLine& l) { return l.RushYards; },
       [](const StatLine& l) {
         // A player with yards but no attempts is listed too, so the average goes through Ratio
         // instead of a plain division.
         return Cut(l.RushAttempts, 3) + Cut(l.RushYards, 4) + Tenth(Ratio(l.RushYards, l.RushAttempts), 5) +
                Cut(l.RushFirstDowns, 3) + Cut(l.Runs10Plus, 3) + Cut(l.RushLong, 3) +
                Cut(l.RushTouchdowns, 3);
       }},
      {"Receiving", 12, " No Dp Yds  Ave FD 25 Lg TD",
       [](const StatLine& l) { return l.Receptions + l.Drops > 0 || l.ReceivingYards > 0; },
       [](const StatLine& l) { return l.Receptions; },
       [](const StatLine& l) {
         return Cut(l.Receptions, 3) + Cut(l.Drops, 3) + Cut(l.ReceivingYards, 4) +
                Tenth(Ratio(l.ReceivingYards, l.Receptions), 5) + Cut(l.ReceivingFirstDowns, 3) +
                Cut(l.Receptions25Plus, 3) + Cut(l.ReceivingLong, 3) + Cut(l.ReceivingTouchdowns, 3);
       }},
      {"Fumbles", 14, " No Rec TD",
       [](const StatLine& l) { return l.Fumbles != 0 || l.FumblesRecovered != 0 || l.FumbleTouchdowns != 0; },
       [](const StatLine& l) { return l.Fumbles * 10 + l.FumblesRecovered; },
       [](const StatLine& l) {
         // The sort figure weighs a fumble ten times a recovery: two fumbles and one recovery give
         // 21, ahead of one fumble and three recoveries with 13.
         return Cut(l.Fumbles, 3) + Cut(l.FumblesRecovered, 4) + Cut(l.FumbleTouchdowns, 3);
       }},
      {"Kick Returns", 14, " No Yds  Ave  Lg TD",
       [](const StatLine& l) { return l.KickReturns != 0 || l.KickReturnYards != 0; },
       [](const StatLine& l) { return l.KickReturnYards; },
       [](const StatLine& l) {
         return Cut(l.KickReturns, 3) + Cut(l.KickReturnYards, 4) +
                Tenth(Ratio(l.KickReturnYards, l.KickReturns), 5) + Cut(l.KickReturnLong, 4) +
                Cut(l.KickReturnTouchdowns, 3);
       }},
      {"Punt Returns", 14, " No Fc Yds  Ave  Lg TD",
       [](const StatLine& l) { return l.PuntReturns > 0 || l.PuntReturnYards != 0 || l.FairCatches != 0; },
       [](const StatLine& l) { return l.PuntReturnYards; },
       [](const StatLine& l) {
         return Cut(l.PuntReturns, 3) + Cut(l.FairCatches, 3) + Cut(l.PuntReturnYards, 4) +
                Tenth(Ratio(l.PuntReturnYards, l.PuntReturns), 5) + Cut(l.PuntReturnLong, 4) +
                Cut(l.PuntReturnTouchdowns, 3);
       }},
      {"Kicking", 14, "   Fg  Lg   Xp  Pts",
       [](const StatLine& l) { return l.ExtraPointAttempts != 0 || l.FieldGoalAttempts != 0; },
       [](const StatLine& l) { return l.FieldGoalAttempts; },
       [](const StatLine& l) {
         // Points are worked out here from the kicks: two field goals and three extra points print
         // as 3*2+3 = 9.
         return MadeOf(l.FieldGoalsMade, l.FieldGoalAttempts, 5) + Cut(l.FieldGoalLong, 4) +
                MadeOf(l.ExtraPointsMade, l.ExtraPointAttempts, 5) +
                Cut(3 * l.FieldGoalsMade + l.ExtraPointsMade, 5);
       }},
      {"Punting", 14, " No Yds  Ave Tb 20 Bk Lg",
       [](const StatLine& l) { return l.Punts != 0 || l.PuntsBlocked != 0; },
       [](const StatLine& l) { return l.Punts; },
       [](const StatLine& l) {
         return Cut(l.Punts, 3) + Cut(l.PuntYards, 4) + Tenth(Ratio(l.PuntYards, l.Punts), 5) +
                Cut(l.PuntTouchbacks, 3) + Cut(l.PuntsInside20, 3) + Cut(l.PuntsBlocked, 3) +
                Cut(l.PuntLong, 3);
       }},
      {"Defense", 12, "Tkl Sk Def Stf Hur FF   INT",
       [](const StatLine& l) {
         return l.InterceptionYards + l.Interceptions + l.Tackles + l.Sacks + l.Stuffs + l.Hurries +
                    l.PassesDefended + l.ForcedFumbles >
                0;
       },
       [](const StatLine& l) {
         // Tackles dominate the order, then sacks, with the rest added at face value: five
         // tackles, one sack and two hurries give 512. Interception yards count one each, so a
         // long return can outweigh a tackle.
         return l.Tackles * 100 + l.Sacks * 10 + l.Hurries + l.PassesDefended + l.ForcedFumbles +
                l.InterceptionYards + l.Interceptions;
       },
       [](const StatLine& l) {
         return Cut(l.Tackles, 3) + Cut(l.Sacks, 3) + Cut(l.PassesDefended, 4) + Cut(l.Stuffs, 4) +
                Cut(l.Hurries, 4) + Cut(l.ForcedFumbles, 3) + MadeOf(l.Interceptions, l.InterceptionYards, 6);
       }},
  };
}

// The side's players who pass the category's test, largest sort figure first; the exchange sort
// keeps equal figures in roster order.
std::vector<int> CategoryPlayers(const TeamSlots& slots, const Game& game, int side,
                                 const Category& category) {
  // Both lists run in parallel, a roster place and its sort figure at the same index, so every
  // push and swap must be done on both.
  std::vector<int> list;
  std::vector<double> figure;
  for (int p = 1; p <= kRosterSlots; ++p) {
    // Slot indexes are the side numbers, 1 for the visitor and 2 for the home team; a player in
    // the slot who is not on that side's team in this game is left out.
    if (!OnTeam(slots, side, p, game.GameTeams[static_cast<size_t>(side)])) continue;
    const StatLine& l = Line(slots, kGameStats, side, p);
    if (!category.test(l)) continue;
    list.push_back(p);
    figure.push_back(category.sortFigure(l));
  }
  // After each round of the outer loop, place r holds the largest figure of those still left. With
  // 40, 75, 60 the first round gives 75, 40, 60 and the second 75, 60, 40.
  for (size_t r = 0; r < list.size(); ++r) {
    for (size_t i = r; i < list.size(); ++i) {
      if (figure[i] > figure[r]) {
        std::swap(list[i], list[r]);
        std::swap(figure[i], figure[r]);
      }
    }
  }
  return list;
}

// Takes the game's own team totals, not a sum over the listed players. It repeats the widths of
// the Rushing figures, so a change to one must be made in the other to keep the columns aligned.
std::string TeamRushingRow(const Game& g, size_t side) {
  return Cut(g.TeamRushAttempts[side], 3) + Cut(g.TeamRushYards[side], 4) +
         Tenth(Ratio(g.TeamRushYards[side], g.TeamRushAttempts[side]), 5) +
         Cut(g.TeamRushFirstDowns[side], 3) + Cut(g.TeamRuns10Plus[side], 3) + Cut(g.TeamLongRun[side], 3) +
         Cut(g.TeamRushTouchdowns[side], 3);
}

}  // namespace

// Writes into the report text and also changes the session: the game's statistics set stays on the
// game figures afterwards.
void PrintSideBySideBox(Session& session, ReportText& out) {
  Game& g = session.game;
  const TeamSlots& slots = session.slots;
  g.StatSet = kGameStats;
  // Every kind of report but "TEAMREPORT" gets one more line end ahead of the box.
  if (session.reports.ReportKind != "TEAMREPORT") out.EndLine();
  out.EndLine();
  out.Tab(13).Put("< ").Put(Trim(slots.SlotTeams[1].City)).Put(" >");
  out.Tab(58).Put("< ").Put(Trim(slots.SlotTeams[2].City)).Put(" >").EndLine();

  for (const Category& category : Categories()) {
    // Element 0 is an empty filler so that the lists can be indexed by side number, 1 and 2.
    const BySide<std::vector<int>> players{std::vector<int>{}, CategoryPlayers(slots, g, 1, category),
                                           CategoryPlayers(slots, g, 2, category)};
    const bool rushing = std::string_view(category.title) == "Rushing";
    const int homeColumn = category.visitorColumn + 45;
    out.EndLine();
    out.Put(category.title).Tab(category.visitorColumn).Put(category.heading);
    out.Tab(45).Put(category.title).Tab(homeColumn).Put(category.heading).EndLine();
    // The longer list sets the number of rows, and rushing gets one more for the team totals. With
    // no players on either side the heading still prints, and rushing still shows both total rows.
    const size_t rows = std::max(players[1].size(), players[2].size()) + (rushing ? 1 : 0);
    for (size_t k = 1; k <= rows; ++k) {
      for (size_t side = 1; side <= 2; ++side) {
        const int column = side == 1 ? category.visitorColumn : homeColumn;
        if (side == 2) out.Tab(45);
        const auto& list = players[side];
        if (k <= list.size()) {
          const int p = list[k - 1];
          const std::string name = box::LastName(slots, static_cast<int>(side), p);
          // Cut to 11 characters so that a long name ends before the figures begin.
          out.Put(name.substr(0, std::min<size_t>(name.size(), 11)));
          out.Tab(column).Put(category.figures(Line(slots, kGameStats, static_cast<int>(side), p)));
        } else if (rushing && k == list.size() + 1) {
          out.Tab(column).Put(TeamRushingRow(g, side));
        }
      }
      out.EndLine();
    }
  }
}

}  // namespace huddle
