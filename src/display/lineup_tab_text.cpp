/*
 * Turns the current game into the strings and colours of the statistics and lineup tabs.
 * DisplayLineupTab drives the rest: it settles a few fields of the game, then collects the unit
 * sums, grids, stat lines, usage texts and yard lines of sides 1 and 2. The functions it calls
 * read the session without changing it. A lineup holds a player number for side, formation and
 * slot, and that number then indexes his ratings, names and statistics. Formations are clamped to
 * the tables before use, and a side other than 1 or 2 gives an empty or header-only result.
 */
#include "display/lineup_tab_text.h"

#include <algorithm>
#include <cmath>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "display/info_panel.h"
#include "model/lineups.h"

namespace huddle {
namespace {

// Sides index arrays directly, so other values must be turned away before the cast to size_t,
// where -1 would become a huge index.
bool ValidSide(int side) {
  return side == 1 || side == 2;
}

// Halves and whole numbers: "12", "12.5", "-0.5".
std::string HalfText(double value) {
  // In doubled units a half is an odd integer: 12.5 gives 25 and whole 12, and the odd 25 adds
  // ".5". The division truncates toward zero, so -1.5 gives -3, whole -1 and "-1.5".
  const double twice = std::round(value * 2);
  const auto whole = static_cast<long long>(twice / 2);
  if (static_cast<long long>(twice) % 2 == 0) return std::to_string(whole);
  // For -0.5 the doubled value is -1 and whole is 0, which carries no sign, so the minus is added
  // here. From -1 down to_string prints it already.
  const std::string sign = twice < 0 && whole == 0 ? "-" : "";
  return sign + std::to_string(whole) + ".5";
}

// Floor differs from a plain cast below zero: 41.5 gives "41", but -0.5 gives "-1".
std::string Cut(double sum) {
  return std::to_string(static_cast<long long>(std::floor(sum)));
}

// What a player counts in a unit sum: all of his rating in position, half of it out of it.
double Credit(uint8_t rating, bool inPosition) {
  // Dividing by 2.0 keeps the half: a 7 out of position counts 3.5, where integer division would
  // give 3.
  return inPosition ? rating : rating / 2.0;
}

// Sums the blocking credits twice, for the line (slots 7 and up) and for the whole formation, and
// prints them as line-all. The cut comes after the adding: line credits of 30.5 plus 9 from the
// other slots give "Run: 30-39". Side and formation index the tables unchecked, so the caller
// passes a valid side and a clamped formation.
UnitLabelsView OffenseUnits(const Session& session, int side, int formation) {
  const Tables& tables = session.tables;
  const TeamSlots& slots = session.slots;
  const auto s = static_cast<size_t>(side);
  double runLine = 0;
  double runAll = 0;
  double passLine = 0;
  double passAll = 0;
  for (int slot = 1; slot <= kFormationSlots; ++slot) {
    const size_t player =
        slots.lineups.OffenseLineup[s][static_cast<size_t>(formation)][static_cast<size_t>(slot)];
    const bool in =
        CheckOffensePosition(tables, formation, slot, Trim(slots.SlotPlayers[s][player].OffensePosition));
    const PlayerRatings& r = slots.SlotRatings[s][player];
    const double run = Credit(r.RunBlock, in);
    const double pass = Credit(r.PassBlock, in);
    runAll += run;
    passAll += pass;
    if (slot >= 7) {
      runLine += run;
      passLine += pass;
    }
  }
  UnitLabelsView view;
  view.Run = "Run: " + Cut(runLine) + "-" + Cut(runAll);
  view.Pass = "Pass: " + Cut(passLine) + "-" + Cut(passAll);
  return view;
}

// Relies on the slot order of a defensive formation: linemen first, then linebackers, then the
// others. With 4 linemen and 3 linebackers these are slots 1 to 4, 5 to 7 and 8 up. The counts
// come from the tables, so the groups move with the formation. Needs a valid side and a clamped
// formation, as OffenseUnits does.
UnitLabelsView DefenseUnits(const Session& session, int side, int formation) {
  const Tables& tables = session.tables;
  const TeamSlots& slots = session.slots;
  const auto s = static_cast<size_t>(side);
  const int linemen = tables.FormationLinemen[static_cast<size_t>(formation)];
  const int linebackers = tables.FormationLinebackers[static_cast<size_t>(formation)];
  double run = 0;
  double rushFront = 0;
  double rushAll = 0;
  double cover = 0;
  double back = 0;
  double overall = 0;
  for (int slot = 1; slot <= kFormationSlots; ++slot) {
    const size_t player =
        slots.lineups.DefenseLineup[s][static_cast<size_t>(formation)][static_cast<size_t>(slot)];
    const bool in =
        CheckDefensePosition(tables, formation, slot, Trim(slots.SlotPlayers[s][player].DefensePosition));
    const PlayerRatings& r = slots.SlotRatings[s][player];
    run += Credit(r.RunDefense, in);
    rushAll += Credit(r.PassRush, in);
    if (slot <= linemen) rushFront += Credit(r.PassRush, in);
    // The two pass defence sums overlap without one containing the other. With 4 linemen and 3
    // linebackers, a slot 6 player with a pass rush of 3 counts only in back, a slot 2 player with
    // a pass rush of 0 only in cover, and slot 8 in both.
    if (r.PassRush == 0 || slot > linemen + linebackers) cover += Credit(r.PassDefense, in);
    if (slot > linemen) back += Credit(r.PassDefense, in);
    overall += Credit(r.TotalDefense, in);
  }
  UnitLabelsView view;
  view.DefenseShown = true;
  view.Run = "Run: " + Cut(run);
  view.Pass = "Sack: " + Cut(rushFront) + "-" + Cut(rushAll);
  view.Sack = "Pass: " + Cut(cover) + "-" + Cut(back);
  // Credits are multiples of a half, so HalfText shows this sum exactly, where Cut would drop the
  // half.
  view.Overall = "Overall: " + HalfText(overall);
  return view;
}

// The result indexes the lineups and position tables, so a formation of 0 or one past the last is
// pulled to the nearest valid number.
int OffenseFormationOf(const Game& g) {
  return std::clamp(g.OffenseFormation, 1, kOffenseFormations);
}
int DefenseFormationOf(const Game& g) {
  return std::clamp(g.DefenseFormation, 1, kDefenseFormations);
}

// The offensive formation whose slots 1..6 the "Stats" and "Usage" tabs list for a side.
int SkillFormation(const Game& g, int side) {
  return side == g.OffenseSide ? OffenseFormationOf(g) : 1;
}

// A number right-aligned in `width`, keeping only its last characters when longer.
std::string RightCut(int32_t value, size_t width) {
  // The cut keeps the column's width at the cost of the leading digits: 112 in width 2 becomes
  // "12".
  return LastChars(RightAlign(std::to_string(value), width), width);
}
// A number left-aligned in `width`, keeping only its first characters when longer.
std::string LeftCut(int32_t value, size_t width) {
  return FixedText(std::to_string(value), width);
}

// A player number outside the slot entries falls back to entry 0 instead of reading past the
// array; the role text is added either way.
std::string KickRole(const TeamSlots& slots, size_t side, int32_t player, const std::string& role) {
  const size_t p = player >= 0 && player < kSlotPlayerEntries ? static_cast<size_t>(player) : 0;
  return std::string(RTrim(slots.SlotPlayers[side][p].ShortName)) + role;
}

}  // namespace

// The result is indexed by side, with entry 0 left blank. The defence is taken as the side
// opposite OffenseSide, so the labels do not depend on DefenseSide being up to date.
std::array<UnitLabelsView, 3> GradeLineupUnits(const Session& session) {
  const Game& g = session.game;
  std::array<UnitLabelsView, 3> labels{};
  if (!ValidSide(g.OffenseSide)) return labels;
  const int offense = g.OffenseSide;
  const int defense = offense == 1 ? 2 : 1;
  labels[static_cast<size_t>(offense)] = OffenseUnits(session, offense, OffenseFormationOf(g));
  labels[static_cast<size_t>(defense)] = DefenseUnits(session, defense, DefenseFormationOf(g));
  return labels;
}

bool KickRolesPhase(const std::string& playPhase) {
  // "FIELDGOALDEFENSE" is kept in the list although no phase of that name is set.
  return playPhase == "KICKOFF" || playPhase == "KICKRETURN" || playPhase == "PUNTRETURN" ||
         playPhase == "FIELDGOAL" || playPhase == "FIELDGOALDEFENSE";
}

// The limit is exclusive: 10 prints "10", while 10.5 already prints "10+".
std::string LineupRatingText(double rating) {
  return rating > 10 ? "10+" : HalfText(rating);
}

// Colours and nickname are filled before the phase is looked at, so both forms of the grid have
// them. A kick phase returns early with the role holders; otherwise the side with the ball lists
// its offensive lineup and the other its defensive one.
LineupGridView LineupGridRows(const Session& session, int side) {
  LineupGridView view;
  if (!ValidSide(side)) return view;
  const Game& g = session.game;
  const TeamSlots& slots = session.slots;
  const Tables& tables = session.tables;
  const auto s = static_cast<size_t>(side);
  const TeamMiscRecord& misc = slots.SlotTeamMisc[s];
  view.CellBack = static_cast<uint32_t>(side == 1 ? misc.RoadBackColor : misc.HomeBackColor);
  view.CellFore = static_cast<uint32_t>(side == 1 ? misc.RoadForeColor : misc.HomeForeColor);
  view.Cells[0][1] = std::string(Trim(slots.SlotTeams[s].Nickname));
  if (KickRolesPhase(g.PlayPhase)) {
    view.KickRoles = true;
    const Lineups& l = slots.lineups;
    // The blank entry 0 makes an index here equal to its grid row, so the loop below starts at 1
    // and leaves the header row alone.
    const std::array<std::string, 10> roles = {
        "",
        KickRole(slots, s, l.FieldGoalKicker[s], " FG"),
        KickRole(slots, s, l.KickoffKicker[s], " KO"),
        KickRole(slots, s, l.Punter[s], " P"),
        KickRole(slots, s, l.PuntReturner[s], " PR"),
        KickRole(slots, s, l.KickReturners[s][1], " KR 1"),
        KickRole(slots, s, l.KickReturners[s][2], " KR 2"),
        KickRole(slots, s, l.KickReturners[s][3], " KR 3"),
        KickRole(slots, s, l.LongSnapper[s], " LS"),
        KickRole(slots, s, l.Holder[s], " HLD"),
    };
    for (size_t row = 1; row <= 9; ++row) view.Cells[row][0] = roles[row];
    return view;
  }
  const bool withBall = side == g.OffenseSide;
  const auto formation = static_cast<size_t>(withBall ? OffenseFormationOf(g) : DefenseFormationOf(g));
  for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
    const size_t player = withBall ? slots.lineups.OffenseLineup[s][formation][slot]
                                   : slots.lineups.DefenseLineup[s][formation][slot];
    // The rating depends on the slot: total defence without the ball, receiving in slots 1 to 5,
    // the mean of both blocking ratings from slot 7. Blocks of 7 and 8 print "7.5". Slot 6 matches
    // no branch and shows the name with a blank after it. Playing out of position does not lower
    // the figure here.
    const PlayerRatings& r = slots.SlotRatings[s][player];
    std::string rating;
    if (!withBall)
      rating = LineupRatingText(r.TotalDefense);
    else if (slot <= 5)
      rating = LineupRatingText(r.Receiving);
    else if (slot >= 7)
      rating = LineupRatingText((r.RunBlock + r.PassBlock) / 2.0);
    view.Cells[slot][0] = std::string(Trim(withBall ? tables.OffenseSlotPositions[slot][formation]
                                                    : tables.DefenseSlotPositions[slot][formation]));
    view.Cells[slot][1] = slots.SlotLastNames[s][player] + " " + rating;
  }
  return view;
}

std::vector<std::string> SkillPlayerStatLines(const Session& session, int side) {
  std::vector<std::string> lines{"               Rush   Rec"};
  if (!ValidSide(side)) return lines;
  const TeamSlots& slots = session.slots;
  const auto s = static_cast<size_t>(side);
  const auto formation = static_cast<size_t>(SkillFormation(session.game, side));
  for (size_t slot = 1; slot <= 6; ++slot) {
    const size_t player = slots.lineups.OffenseLineup[s][formation][slot];
    const StatLine& line = slots.SlotStats[kGameStats][s][player];
    // One blank, twelve characters of name and one blank put the figures at a fixed column under
    // the header in a fixed-pitch font.
    std::string text = " " + FixedText(slots.SlotLastNames[s][player], 12) + " ";
    // Slots 1 to 5 show attempts/yards for rushing and receiving; slot 6 shows
    // completions/attempts and passing yards instead.
    if (slot <= 5) {
      text += RightCut(line.RushAttempts, 2) + "/" + LeftCut(line.RushYards, 3) + " " +
              RightCut(line.Receptions, 2) + "/" + LeftCut(line.ReceivingYards, 3);
    } else {
      text += RightCut(line.Completions, 2) + "/" + std::to_string(line.PassAttempts) + " " +
              std::to_string(line.PassYards) + " yds";
    }
    lines.push_back(text);
  }
  return lines;
}

// The order of the tests decides the text. Stars return at once, so neither the zero figure nor
// the rule switches can replace them. Without stars, "Ok" with both rules off overrides "Ok-1" for
// a zero real-life figure, which overrides the count.
std::string UsageStatusText(const UsageOutlookInput& input, size_t kind, uint8_t overuseLevel) {
  if (overuseLevel > 0) return std::string(std::min<size_t>(overuseLevel, 3), '*');
  const std::array<double, 3> left = UsageCountsLeft(input, kind, 99);
  // The loop does not stop at the first negative entry, so passed is the number of the highest
  // limit gone by, and left[passed] is the next one, not negative. Counts left of -2, 3.5 and 9
  // give passed 1, next 3.5 and "Ok-3".
  size_t passed = 0;  // the highest limit already passed, 0 none
  for (size_t k = 0; k < 3; ++k)
    if (left[k] < 0) passed = k + 1;
  // Past all three limits without stars the count left is none.
  std::string text = "Ok-0";
  if (passed < 3) {
    const double next = left[passed];
    text = next <= 1 ? "Ok-1" : "Ok-" + std::to_string(static_cast<long long>(next));
  }
  const StatLine& real = input.real;
  const int32_t r = kind == 0 ? real.RushAttempts : kind == 1 ? real.Receptions : real.PassAttempts;
  if (r == 0) text = "Ok-1";
  if (input.rules.SeasonUsagePenalties != 1 && input.rules.GameUsagePenalties != 1) text = "Ok";
  return text;
}

UsageGridView UsageGridRows(const Session& session, int side) {
  UsageGridView view;
  if (!ValidSide(side)) return view;
  const TeamSlots& slots = session.slots;
  const auto s = static_cast<size_t>(side);
  view.Cells[0] = {std::string(Trim(slots.SlotTeams[s].City)), "Run", "Rec", "Pass"};
  const auto formation = static_cast<size_t>(SkillFormation(session.game, side));
  for (size_t slot = 1; slot <= 6; ++slot) {
    const size_t player = slots.lineups.OffenseLineup[s][formation][slot];
    auto& row = view.Cells[slot];
    row[0] = slots.SlotLastNames[s][player] + " " +
             std::string(Trim(session.tables.OffenseSlotPositions[slot][formation]));
    const UsageOutlookInput input{slots.SlotStats[kRealStats][s][player],
                                  slots.SlotStats[kSeasonStats][s][player],
                                  slots.SlotStats[kGameStats][s][player],
                                  slots.RealSeasonGames[s],
                                  slots.UsageScale[s],
                                  session.league.LeagueRules};
    // Same order as the kinds of UsageStatusText (carries, receptions, attempts) and as the header
    // cells; column 0 holds the name, hence kind + 1 below.
    const std::array<uint8_t, 3> levels = {slots.RushingOveruse[s][player], slots.ReceivingOveruse[s][player],
                                           slots.PassingOveruse[s][player]};
    for (size_t kind = 0; kind < 3; ++kind) row[kind + 1] = UsageStatusText(input, kind, levels[kind]);
  }
  return view;
}

// Yards lost to sacks come off the passing figure, not the rushing one: 104 rushing, 210 passing
// and 14 sack yards give 104, 196 and 300.
std::string ScoreBoardStatText(const Game& game, int side) {
  if (!ValidSide(side)) return {};
  const auto s = static_cast<size_t>(side);
  const int32_t rush = game.TeamRushYards[s];
  const int32_t pass = game.TeamPassYards[s] - game.TeamSackYards[s];
  return "Run " + std::to_string(rush) + "   Pass " + std::to_string(pass) + "   Tot " +
         std::to_string(rush + pass);
}

// The quick play test comes before the writes to the game, so there the session stays as it was
// and the view keeps Shown false.
LineupTabView DisplayLineupTab(Session& session) {
  Game& g = session.game;
  LineupTabView view;
  if (g.QuickPlayMode == "Y") return view;
  view.Shown = true;
  // An OffenseSide other than 1 or 2 leaves DefenseSide untouched.
  if (g.OffenseSide == 1) g.DefenseSide = 2;
  if (g.OffenseSide == 2) g.DefenseSide = 1;
  if (g.PlayHistoryIndex < 1) g.PlayHistoryIndex = 1;
  view.Tab = std::min<int>(session.setup.ProgramSetup.LineupTab, 4);
  view.BallSide = g.OffenseSide == 2 ? 2 : 1;
  view.Units = GradeLineupUnits(session);
  view.BoxLines = TeamStatsBoxLines(session);
  view.UsageShown = g.GameUnderway == "Y";
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<size_t>(side);
    view.Grids[s] = LineupGridRows(session, side);
    view.TeamCity[s] = std::string(Trim(session.slots.SlotTeams[s].City));
    view.StatLines[s] = SkillPlayerStatLines(session, side);
    // Before the game is under way the usage cells stay empty, so the window must look at
    // UsageShown first.
    if (view.UsageShown) view.Usage[s] = UsageGridRows(session, side);
    view.ScoreBoardStats[s] = ScoreBoardStatText(g, side);
  }
  return view;
}

}  // namespace huddle
