/*
 * Turns the current game into display text: lines for the info panel and two lineup grids, one per
 * unit, laid over the field. Each public function takes the session as const and returns its
 * result by value, so nothing is kept between calls. The panel's setup mode picks recent play
 * text, the play log or the team statistics, which come from the same function that callers can
 * use directly. The insets pass through a chain of early returns before any lineup is read,
 * because the side and formation numbers serve as array indexes. Sides, slots and plays count from
 * 1.
 */
#include "display/info_panel.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "common/session.h"

namespace huddle {
namespace {

std::string Right(std::string_view text, size_t width) {
  return RightAlign(text, width);
}
std::string Right(int32_t value, size_t width) {
  return RightAlign(std::to_string(value), width);
}

// `label` with `text` at print column `column`.
std::string At(std::string_view label, int column, const std::string& text) {
  ReportText line;
  line.Put(label).Tab(column).Put(text);
  const std::vector<std::string> lines = line.Lines();
  return lines.empty() ? std::string() : lines.back();
}

// Fractions of a second are dropped and minutes never roll over into hours: 65.9 gives "1:05" and
// 3600 gives "60:00".
std::string Possession(double seconds) {
  const int32_t whole = VbInt(seconds);
  const int32_t s = whole % 60;
  return std::to_string(whole / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// A play-log line's down-and-distance text names a down (a number of 1 or more) or a kickoff.
bool ShownLogLine(std::string_view downDistance) {
  const std::string_view t = Trim(downDistance);
  if (t == "KO") return true;
  size_t i = 0;
  int32_t value = 0;
  // Reads the leading number, skipping blanks between digits and stopping at the first other
  // character. "3-10" gives 3 and is shown; "0-5", an empty text or one starting with a letter
  // other than the KO case gives 0 and is not.
  for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) != 0 || t[i] == ' '); ++i)
    if (t[i] != ' ') value = value * 10 + (t[i] - '0');
  return value >= 1;
}

// The leading blank keeps one-digit and two-digit ratings apart from the cell edge; 10 still
// prints as " 10", and 11 or more becomes "10+".
std::string RatingText(int32_t value) {
  return value > 10 ? "10+" : " " + std::to_string(value);
}

}  // namespace

std::vector<std::string> TeamStatsBoxLines(const Session& session) {
  const Game& g = session.game;
  const TeamSlots& slots = session.slots;
  auto pair = [](int32_t v1, int32_t v2, size_t width, const std::string& between) {
    return Right(v1, width) + between + Right(v2, width);
  };
  // `value` is called with side 1, then side 2, so the visitor is the left figure in each row.
  auto perSide = [&](const std::string& label, int column, auto value, size_t width,
                     const std::string& between) {
    return At(label, column, pair(value(1), value(2), width, between));
  };
  std::vector<std::string> lines;
  lines.push_back(At("", 15,
                     Right(Trim(slots.SlotTeams[1].Abbreviation), 3) + "   " +
                         Right(Trim(slots.SlotTeams[2].Abbreviation), 3)));
  lines.push_back(perSide(
      "First Downs", 15, [&](size_t s) { return g.TeamFirstDowns[s]; }, 3, "   "));
  lines.push_back(perSide(
      "Rushing", 15, [&](size_t s) { return g.TeamRushYards[s]; }, 3, "   "));
  // Sack yards come off passing here and off the total below, so Rushing plus Passing equals
  // Total: 100 rushing, 250 passing and 20 sack yards print 100, 230 and 330.
  lines.push_back(perSide(
      "Passing", 15, [&](size_t s) { return g.TeamPassYards[s] - g.TeamSackYards[s]; }, 3, "   "));
  lines.push_back(perSide(
      "Total", 15, [&](size_t s) { return g.TeamRushYards[s] + g.TeamPassYards[s] - g.TeamSackYards[s]; }, 3,
      "   "));
  auto dashed = [](int32_t a, int32_t b) { return std::to_string(a) + "-" + std::to_string(b); };
  // Wider figures start further left so that right edges still line up: 12 + 6 here ends where 15
  // + 3 does above, and the second figure ends 6 further on. The rows below keep the same two
  // edges, so a width, gap or start column can't change alone.
  lines.push_back(At("Penalties", 12,
                     Right(dashed(g.PenaltyCount[1], g.PenaltyYardsTotal[1]), 6) +
                         Right(dashed(g.PenaltyCount[2], g.PenaltyYardsTotal[2]), 6)));
  lines.push_back(perSide(
      "Turnovers", 15, [&](size_t s) { return g.Turnovers[s]; }, 3, "   "));
  lines.push_back(At("Third Down", 13,
                     Right(dashed(g.TeamThirdDownConversions[1], g.TeamThirdDownAttempts[1]), 5) + " " +
                         Right(dashed(g.TeamThirdDownConversions[2], g.TeamThirdDownAttempts[2]), 5)));
  lines.push_back(At("Fourth Down", 14,
                     Right(dashed(g.TeamFourthDownConversions[1], g.TeamFourthDownAttempts[1]), 4) + "  " +
                         Right(dashed(g.TeamFourthDownConversions[2], g.TeamFourthDownAttempts[2]), 4)));
  lines.push_back(At("Possession", 12,
                     Right(Possession(slots.SlotTeamMisc[1].PossessionSeconds[kGameElement]), 6) + " " +
                         Right(Possession(slots.SlotTeamMisc[2].PossessionSeconds[kGameElement]), 5)));
  return lines;
}

InfoPanelView DisplayInfoPanel(const Session& session) {
  const Game& g = session.game;
  InfoPanelView view;
  view.ShowImage = g.NetClient != "Y" && g.NetHost != "Y";
  // This blank line goes in first, so the panel has a line even when the mode is unknown or there
  // is nothing to show.
  view.Lines.push_back(" ");
  const int mode = session.setup.ProgramSetup.InfoPanelMode;
  if (mode == 0) {
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge index;
    // 0 then means no play to show.
    const auto play = static_cast<size_t>(std::max(0, g.PlayHistoryCount));
    if (play >= 1 && play < g.PlayHistoryText.size())
      for (size_t line = 1; line <= 20; ++line) view.Lines.push_back(" " + g.PlayHistoryText[play][line]);
  } else if (mode == 1) {
    const int32_t last = std::min<int32_t>(g.PlayLogCount, static_cast<int32_t>(g.PlayLog.size()) - 1);
    // Covers the last 15 entries: with last = 40 it runs from 26 to 40, with last = 6 from 1 to 6.
    // Entries skipped below still use up their place, so fewer lines may appear.
    for (int32_t n = std::max(1, last - 14); n <= last; ++n) {
      const PlayLogLine& l = g.PlayLog[static_cast<size_t>(n)];
      if (!ShownLogLine(l.DownDistance)) continue;
      view.Lines.push_back(" " + FixedText(l.DownDistance, 5) + FixedText(l.Clock, 6) +
                           FixedText(l.FieldPosition, 6) + FixedText(l.Description, 25) + " " +
                           FixedText(l.OffenseCallText, 20) + " " + FixedText(l.DefenseCallText, 20));
    }
  } else if (mode == 2) {
    for (const std::string& line : TeamStatsBoxLines(session)) view.Lines.push_back(line);
  }
  return view;
}

InsetLineupsView DisplayInsetLineups(const Session& session, const InsetPlacementInput& in) {
  const Game& g = session.game;
  InsetLineupsView view;
  if (g.QuickPlayMode == "Y") return view;
  const bool sides = (g.OffenseSide == 1 || g.OffenseSide == 2) && (g.DefenseSide == 1 || g.DefenseSide == 2);
  // These ranges guard the lineup and position lookups further down. A failure returns the view in
  // its default state, not Hidden, and is tested before the phase.
  if (!sides || g.OffenseFormation < 1 || g.OffenseFormation > 12 || g.DefenseFormation < 1 ||
      g.DefenseFormation > 15)
    return view;
  const ShortText& phase = g.PlayPhase;
  if (session.setup.ProgramSetup.FieldView == 0 || phase == "KICKOFF" || phase == "KICKRETURN" ||
      phase == "PUNTRETURN" || phase == "FIELDGOAL" || phase == "FIELDGOALDEFENSE") {
    view.State = InsetState::Hidden;
    return view;
  }
  view.State = InsetState::Shown;
  // Grid 1 is the defence and grid 2 the offence, whichever side each is; the side decides just
  // the placement, colours and names.
  InsetGrid& defense = view.Grids[1];
  InsetGrid& offense = view.Grids[2];
  defense.Side = g.DefenseSide;
  offense.Side = g.OffenseSide;

  const double u = in.FieldWidth / 12.0;
  const double w = in.GridWidth;
  const double W = in.WindowWidth;
  const int32_t ytg = g.YardsToGoal;
  double left1 = 0;
  double left2 = 0;
  // Both grids go to the end away from the ball, or one to each end when it is between the 30s,
  // with side 1 on the left. For W = 15000, w = 3000, u = 1000 and side 1 defending: 20 yards to
  // goal gives 9150 and 12350, 50 gives 1200 and 10800, 80 gives 1200 and 4400. The other branch
  // mirrors the yardage tests, since the offence then attacks the right end.
  if (g.DefenseSide == 1) {
    left1 = ytg <= 29 ? W - 2 * u - w - 850 : 200 + u;
    left2 = ytg >= 30 && ytg <= 70 ? W - u - w - 200 : left1 + w + 200;
  } else {
    left2 = ytg >= 71 ? W - 2 * u - w - 850 : 200 + u;
    left1 = ytg >= 30 && ytg <= 70 ? W - u - w - 200 : left2 + w + 200;
  }
  defense.Left = RoundHalfEven(left1);
  offense.Left = RoundHalfEven(left2);

  const TeamSlots& slots = session.slots;
  const Tables& tables = session.tables;
  for (InsetGrid* grid : {&defense, &offense}) {
    const auto side = static_cast<size_t>(grid->Side);
    const TeamMiscRecord& misc = slots.SlotTeamMisc[side];
    grid->Top = 150;
    grid->CellBack = static_cast<uint32_t>(side == 1 ? misc.RoadBackColor : misc.HomeBackColor);
    grid->CellFore = static_cast<uint32_t>(side == 1 ? misc.RoadForeColor : misc.HomeForeColor);
    grid->Cells[0][1] = std::string(Trim(slots.SlotTeams[side].Nickname));
    grid->ColumnWidths = {RoundHalfEven(in.GridWidth * 0.24), RoundHalfEven(in.GridWidth * 0.54),
                          RoundHalfEven(in.GridWidth * 0.25)};
    grid->RowHeight = RoundHalfEven(in.GridHeight * 0.074);
    // The header takes what twelve rounded rows leave over, so rounding never changes the overall
    // height: 3000 gives rows of 222 and a header of 336.
    grid->HeaderHeight = in.GridHeight - 12 * grid->RowHeight;
    const bool onDefense = grid == &defense;
    for (size_t slot = 1; slot <= 11; ++slot) {
      auto& row = grid->Cells[slot];
      const size_t player =
          onDefense ? slots.lineups.DefenseLineup[side][static_cast<size_t>(g.DefenseFormation)][slot]
                    : slots.lineups.OffenseLineup[side][static_cast<size_t>(g.OffenseFormation)][slot];
      // The position tables are indexed by slot and then formation, the reverse of the lineups
      // above.
      row[0] = std::string(
          Trim(onDefense ? tables.DefenseSlotPositions[slot][static_cast<size_t>(g.DefenseFormation)]
                         : tables.OffenseSlotPositions[slot][static_cast<size_t>(g.OffenseFormation)]));
      row[1] = std::string(Trim(slots.SlotLastNames[side][player]));
      const PlayerRatings& r = slots.SlotRatings[side][player];
      // The rating depends on the slot: offence slots 1 to 5 show receiving, 7 to 11 the average
      // of the two blocking ratings rounded down (7 and 8 give 7), and slot 6 leaves the cell as
      // it was.
      if (onDefense) {
        row[2] = RatingText(r.TotalDefense);
      } else if (slot <= 5) {
        row[2] = RatingText(r.Receiving);
      } else if (slot >= 7) {
        row[2] = RatingText(VbInt((r.RunBlock + r.PassBlock) / 2.0));
      }
    }
  }
  return view;
}

}  // namespace huddle
