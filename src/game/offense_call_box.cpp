/*
 * Works out what the offense's play-call boxes show: which play labels and buttons are open, the
 * play lists with their estimates, the punt choices and where the boxes sit. Each of the four
 * builders opens an EstimateScope, sets call variables in the session's game, lets the engine
 * formulas work on that same game where estimates are needed, and copies the results into a view.
 * It ends with Finish, which puts the game back except for the named fields. An estimated list
 * line needs its call variables set first, then EstimateLine, then AddLine.
 */
#include "game/offense_call_box.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/kicking.h"
#include "engine/pass_result.h"
#include "engine/pass_yardage.h"
#include "engine/presnap.h"
#include "engine/run_formulas.h"
#include "engine/turnovers.h"
#include "league/pictures.h"
#include "model/lineups.h"
#include "model/unit_ratings.h"

namespace huddle {

namespace {

// Used by RealFieldGoalRate when a kicker has no more than one real attempt.
constexpr double kUnknownKickerRate = 0.2;
constexpr double kQuickKickDefaultAverage = 30;  // a punter without punts
constexpr double kNoReturnsAverage = 3;          // a returner without punt returns
constexpr uintmax_t kDamagedPhotoBytes = 20;
constexpr uintmax_t kShownPhotoBytes = 50;
constexpr int kEstimateSlot = 3;  // TeamSlot as the call box's rating refresh leaves it

// Indexed by label, 0 to 47, in the same order as kPlays. The number inside a caption is not the
// label: label 8 reads " 21 Sweep-L". IsRunLabel, SetPlayLabelCall and the DisableLabels calls
// depend on these positions, so moving an entry means changing both tables and those label numbers
// together.
const std::array<std::string, kPlayLabels> kCaptions = {
    " 11 Draw",      " 12 Dive",       " 13 Trap-L",    " 14 Trap-R",    " 15 Off Tkle-L", " 16 Off Tkle-R",
    " 17 Fake Rev",  " 18 Over Top",   " 21 Sweep-L",   " 22 Sweep-R",   " 23 Pitch-L",    " 24 Pitch-R",
    " 25 Stretch",   " 26 Quick",      " 27 End Arnd",  " 28 Reverse",   " 31 Sho-Cross",  " 32 Sho-Slant",
    " 33 Sho-Hitch", " 34 Sho-Out",    " 35 Sho-Flat",  " 36 Sho-Quick", " 37 Screen",     " 38 Shovel",
    " 41 Med-Cross", " 42 Med-Slant",  " 43 Med-Hitch", " 44 Med-Out",   " 45 Med-Fly",    " 46 Med-Seam",
    " 47 Med-Iso",   " 48 Med-Fade",   " 51 Lng-Cross", " 52 Lng-Slant", " 53 Lng-Hitch",  " 54 Lng-Out",
    " 55 Lng-Fly",   " 56 L-Slant/Go", " 57 Bmb-Post",  " 58 Bmb-Fly",   " 61 Dble Rev",   " 62 Dir Snap",
    " 63 Statue",    " 64 Hook/Lad",   " 65 Flea Flkr", " 66 Hail Mary", " 67 Rev Flkr",   " 68 Trick Pass",
};

// By label: key word, call, direction, route, long name.
const std::array<OffensePlay, kPlayLabels> kPlays = {{
    {"DRAW", "DRAW", "", "", "Draw"},
    {"DIVE", "DIVE", "", "", "Dive"},
    {"TRAP-L", "TRAP", "L", "", "Trap-Left"},
    {"TRAP-R", "TRAP", "R", "", "Trap-Right"},
    {"OFF TKLE-L", "OFFTACKLE", "L", "", "Off Tackle-Left"},
    {"OFF TKLE-R", "OFFTACKLE", "R", "", "Off Tackle-Right"},
    {"FAKE REV", "FAKEREVERSE", "", "", "Fake Reverse-Strong"},
    {"OVER TOP", "OVERTOP", "", "", "Over The Top Dive"},
    {"SWEEP-L", "SWEEP", "L", "", "Sweep-Left"},
    {"SWEEP-R", "SWEEP", "R", "", "Sweep-Right"},
    {"PITCH-L", "PITCH", "L", "", "Pitch-Left"},
    {"PITCH-R", "PITCH", "R", "", "Pitch-Right"},
    {"STRETCH", "STRETCH", "STRONG", "", "Stretch-Strong"},
    {"QUICK", "QUICK", "WEAK", "", "Quick Pitch-Weak"},
    {"END ARND", "ENDAROUND", "", "", "End Around"},
    {"REVERSE", "REVERSE", "", "", "Reverse"},
    {"SHO-CROSS", "SHORT", "", "CROSS", "Short-Cross"},
    {"SHO-SLANT", "SHORT", "", "SLANT", "Short-Slant"},
    {"SHO-HITCH", "SHORT", "", "HITCH", "Short-Hitch"},
    {"SHO-OUT", "SHORT", "", "OUT", "Short-Out"},
    {"SHO-FLAT", "SHORT", "", "FLAT", "Short-Flat"},
    {"SHO-QUICK", "SHORT", "", "QUICK", "Short-Quick"},
    {"SCREEN", "SCREEN", "", "", "Screen"},
    {"SHOVEL", "SHORT", "", "SHOVEL", "Shovel Pass"},
    {"MED-CROSS", "MEDIUM", "", "CROSS", "Medium-Cross"},
    {"MED-SLANT", "MEDIUM", "", "SLANT", "Medium-Slant"},
    {"MED-HITCH", "MEDIUM", "", "HITCH", "Medium-Hitch"},
    {"MED-OUT", "MEDIUM", "", "OUT", "Medium-Out"},
    {"MED-FLY", "MEDIUM", "", "FLY", "Medium-Fly"},
    {"MED-SEAM", "MEDIUM", "", "SEAM", "Medium-Seam Pass"},
    {"MED-ISO", "MEDIUM", "", "ISOLATE", "Medium-Isolation Pass"},
    {"MED-FADE", "MEDIUM", "", "FADE", "Medium-Fade"},
    {"LNG-CROSS", "LONG", "", "CROSS", "Long-Cross"},
    {"LNG-SLANT", "LONG", "", "SLANT", "Long-Slant"},
    {"LNG-HITCH", "LONG", "", "HITCH", "Long-Hitch"},
    {"LNG-OUT", "LONG", "", "OUT", "Long-Out"},
    {"LNG-FLY", "LONG", "", "FLY", "Long-Fly"},
    {"L-SLANT/GO", "LONG", "", "SLUGO", "Long-Slant And Go"},
    {"BMB-POST", "BOMB", "", "POST", "Bomb-Post"},
    {"BMB-FLY", "BOMB", "", "FLY", "Bomb-Fly"},
    {"DBLE REV", "DOUBLEREV", "", "", "Double Reverse"},
    {"DIR SNAP", "DIRECTSNAP", "", "", "Direct Snap"},
    {"STATUE", "DELAYDRAW", "", "", "Statue Of Liberty - Delayed Draw"},
    {"HOOK/LAD", "HOOK&LAD", "", "", "Hook And Ladder Pass"},
    {"FLEA FLKR", "FLEAFLKR", "", "", "Flea Flicker Pass"},
    {"HAIL MARY", "HAILMARY", "", "", "Hail Mary Pass"},
    {"REV FLKR", "REVERSEFLEAFLKR", "", "", "Reverse Flea Flicker"},
    {"TRICK PASS", "", "", "", "Trick Pass - Choose Passer"},
}};

// A play of a player's list: its 11-character label, call and direction or route.
struct ListPlay {
  const char* Label;
  const char* Call;
  // Goes to RunDirection for a run and to PassRoute for a pass; AddListPlays picks the field by
  // its run flag, so one array must not mix runs and passes.
  const char* Detail;
  int AboveYardsToGoal;  // offered only when YardsToGoal is above this
};

// YardsToGoal of 0 or more is above -1, so the distance test in AddListPlays lets such a play
// through.
constexpr int kAlways = -1;
// The limits are exclusive: with 19, Long is offered from 20 yards out and dropped at 19; with 29,
// Bomb needs at least 30. BuildOffenseCallBox closes the long and bomb labels at the same
// distances, so change both together.
constexpr ListPlay kReceiverBasic[] = {
    {"Screen     ", "SCREEN", "", kAlways}, {"Short      ", "SHORT", "", kAlways},
    {"Medium     ", "MEDIUM", "", kAlways}, {"Long       ", "LONG", "", 19},
    {"Bomb       ", "BOMB", "", 29},
};
constexpr ListPlay kReceiverExpanded[] = {
    {"Sho-Cross  ", "SHORT", "CROSS", kAlways},  {"Sho-Slant  ", "SHORT", "SLANT", kAlways},
    {"Sho-Hitch  ", "SHORT", "HITCH", kAlways},  {"Sho-Out    ", "SHORT", "OUT", kAlways},
    {"Med-Cross  ", "MEDIUM", "CROSS", kAlways}, {"Med-Slant  ", "MEDIUM", "SLANT", kAlways},
    {"Med-Hitch  ", "MEDIUM", "HITCH", kAlways}, {"Med-Out    ", "MEDIUM", "OUT", kAlways},
    {"Long-Slant ", "LONG", "SLANT", 19},        {"Long-Hitch ", "LONG", "HITCH", 19},
    {"Bomb-Post  ", "BOMB", "POST", 29},         {"Bomb-Fly   ", "BOMB", "FLY", 29},
};
// The quarterback's runs; the expanded list adds the sweeps (after the dive) and the option.
constexpr ListPlay kQuarterbackHead[] = {{"Draw       ", "DRAW", "", kAlways},
                                         {"Dive       ", "DIVE", "", kAlways}};
constexpr ListPlay kQuarterbackSweeps[] = {{"Sweep-L    ", "SWEEP", "L", kAlways},
                                           {"Sweep-R    ", "SWEEP", "R", kAlways}};
constexpr ListPlay kQuarterbackTail[] = {{"Bootleg    ", "BOOTLEG", "", kAlways},
                                         {"Sneak      ", "QBSNEAK", "", kAlways},
                                         {"Kneel      ", "QBKNEEL", "", kAlways}};
// The option is estimated as a SWEEP with an empty direction, which is what sets it apart from the
// two sweeps above.
constexpr ListPlay kQuarterbackOption[] = {{"QB Option  ", "SWEEP", "", kAlways}};
constexpr ListPlay kBackBasicRuns[] = {
    {"Draw       ", "DRAW", "", kAlways},  {"Dive       ", "DIVE", "", kAlways},
    {"Trap       ", "TRAP", "", kAlways},  {"Off Tkle   ", "OFFTACKLE", "", kAlways},
    {"Sweep      ", "SWEEP", "", kAlways}, {"Pitch      ", "PITCH", "", kAlways},
};
constexpr ListPlay kBackExpandedRuns[] = {
    {"Draw       ", "DRAW", "", kAlways},       {"Dive       ", "DIVE", "", kAlways},
    {"Trap-L     ", "TRAP", "L", kAlways},      {"Trap-R     ", "TRAP", "R", kAlways},
    {"Off Tkle-L ", "OFFTACKLE", "L", kAlways}, {"Off Tkle-R ", "OFFTACKLE", "R", kAlways},
    {"Sweep-L    ", "SWEEP", "L", kAlways},     {"Sweep-R    ", "SWEEP", "R", kAlways},
    {"Pitch-L    ", "PITCH", "L", kAlways},     {"Pitch-R    ", "PITCH", "R", kAlways},
};
constexpr ListPlay kBackBasicPasses[] = {{"Screen     ", "SCREEN", "", kAlways},
                                         {"Short      ", "SHORT", "", kAlways}};
// Short carries the FLAT route here, while the basic list leaves the route empty, so the same
// label can give different estimates in the two lists.
constexpr ListPlay kBackExpandedPasses[] = {{"Screen     ", "SCREEN", "", kAlways},
                                            {"Short      ", "SHORT", "FLAT", kAlways}};

// Turns a signed game value into an index. A negative value becomes 0, but there is no upper
// limit, so callers must check or clamp large values themselves.
size_t At(int value) {
  return static_cast<size_t>(std::max(value, 0));
}

// The values of one game kept across an estimate; the rest of the game is put back as it was.
template <class T>
void Keep(T Game::*field, Game& restored, Game& worked) {
  restored.*field = std::move(worked.*field);
}

// The game as it was when the build began; Finish puts it back except the named call variables.
class EstimateScope {
 public:
  // Copies the whole game, so the scope has to be made before the builder changes its first field.
  // Nothing is restored by leaving the scope: every return path must call Finish, or the worked
  // values stay in the session.
  explicit EstimateScope(Session& s) : s_(s), before_(s.game) {}

  // Moves the worked game aside, moves the saved one back and then carries over each named field.
  // Both copies are used up by this, so call it once, as the last step. The session's Game object
  // stays in place, so an earlier Game& remains valid but shows the restored values afterwards. A
  // field that later code must see after an estimate has to be named here.
  template <class... T>
  void Finish(T Game::*... kept) {
    Game worked = std::move(s_.game);
    s_.game = std::move(before_);
    (Keep(kept, s_.game, worked), ...);
  }

 private:
  Session& s_;
  Game before_;
};

// The context is built on the live session game, so the formulas see the call variables set just
// before and their results are read back from s.game. showDice is dereferenced and must not be
// null.
FormulaContext Estimates(Session& s) {
  return FormulaContext(s.game, s.slots, s.tables, s.league, *s.showDice);
}

// Gives 0 when the side, formation or slot is out of range. Callers use that 0 as an index into
// the name, rating and stat tables without testing it, so entry 0 of those tables has to be
// readable.
int32_t OffensePlayer(const Session& s, int slot) {
  const Game& g = s.game;
  if (g.OffenseSide < 1 || g.OffenseSide > 2 || g.OffenseFormation < 1 ||
      g.OffenseFormation > kOffenseFormations || slot < 1 || slot > kFormationSlots)
    return 0;
  return s.slots.lineups.OffenseLineup[At(g.OffenseSide)][At(g.OffenseFormation)][At(slot)];
}

// The position belongs to the slot in the current formation, not to the player who fills it. The
// table is indexed by slot first and formation second, the reverse of the lineup's order.
// Out-of-range values give an empty string, which matches no position in the callers.
std::string SlotPosition(const Session& s, int slot) {
  const int f = s.game.OffenseFormation;
  if (slot < 1 || slot > kFormationSlots || f < 1 || f > kOffenseFormations) return "";
  return std::string(Trim(s.tables.OffenseSlotPositions[At(slot)][At(f)]));
}

// Looks on the offense's side only; BuildPuntBox calls RealLine itself for the returner, who
// belongs to the defense.
const StatLine& Real(const Session& s, int32_t player) {
  return RealLine(s.slots, s.game.OffenseSide, player);
}

std::string LastName(const Session& s, int side, int32_t player) {
  return std::string(Trim(s.slots.SlotLastNames[At(side)][At(player)]));
}

std::string FirstName(const Session& s, int side, int32_t player) {
  return std::string(Trim(s.slots.SlotFirstNames[At(side)][At(player)]));
}

// Gives 0 instead of dividing by zero, so a player without carries or catches shows an average of
// 0.0.
double Ratio(double part, double whole) {
  return whole == 0 ? 0 : part / whole;
}

std::string Figure(double value, const char* pattern, size_t width) {
  return RightAlign(FormatNumber(value, pattern), width);
}

std::string Whole(long long value, size_t width) {
  return RightAlign(std::to_string(value), width);
}

// The unit ratings of both sides and the pre-snap sums, as the estimates must see the lineups.
void RefreshCallBoxRatings(Session& s) {
  ComputeUnitRatings(s.slots, s.tables, 1);
  ComputeUnitRatings(s.slots, s.tables, 2);
  PrePlaySetup(s.game, s.slots, s.tables, *s.showDice);
  // Set after PrePlaySetup, which is handed the whole game, so the estimates start from this value
  // whatever the setup leaves there. EstimateScope saves only the Game: anything the rating calls
  // write to s.slots stays in place after Finish.
  s.game.TeamSlot = kEstimateSlot;
}

// Reads PlayerRushAverage and BallCarrier from the game, so the caller must set both for the
// player being estimated; a value left from the previous player would be used without notice.
void EstimateRun(Session& s) {
  FormulaContext c = Estimates(s);
  RunYardageFormula(c, s.game.PlayerRushAverage, Real(s, s.game.BallCarrier).RushLong);
}

void EstimatePass(Session& s) {
  FormulaContext c = Estimates(s);
  PassRates rates;
  PassResultFormula(c, rates, s.game.PlayCall, PassYardageFormula);
}

// Runs the estimator for the line about to be added: its detail goes to the next PlayListDetail.
void EstimateLine(Session& s, PlayListView& view, bool run) {
  Game& g = s.game;
  // The count is set to the number of lines already in the view, not the number after adding.
  // AddLine then reads the detail at that count plus one, so the two calls must follow each other
  // with no line added between them.
  g.PlayListCount = static_cast<int32_t>(view.Lines.size());
  g.EstimateMode = 1;
  if (run)
    EstimateRun(s);
  else
    EstimatePass(s);
}

void AddLine(Session& s, PlayListView& view, std::string line) {
  // PlayListDetail is read from index 1: the first line takes entry 1, though it sits at position
  // 0 in the view. An index past the end gives an empty detail, which keeps Details and Lines the
  // same length.
  const size_t index = view.Lines.size() + 1;
  view.Details.push_back(index < s.game.PlayListDetail.size() ? s.game.PlayListDetail[index] : "");
  view.Lines.push_back(std::move(line));
}

std::string Nickname(const Session& s) {
  return std::string(Trim(s.slots.SlotTeams[At(s.game.OffenseSide)].Nickname));
}

// The real-season figures shown in place of the estimates when the league shows no analysis.
std::string RealFigures(const Session& s, int32_t player, bool run) {
  const StatLine& r = Real(s, player);
  if (run)
    return "Ave " + Figure(Ratio(r.RushYards, r.RushAttempts), "#0.0", 4) + "  Lg" + Whole(r.RushLong, 3) +
           "  Fmb" + Whole(r.Fumbles, 3);
  const int rating = s.slots.SlotRatings[At(s.game.OffenseSide)][At(player)].Receiving;
  // Ratings above 10 are shown as "10+"; lower ones are set to the same three characters so the
  // Ave column stays in line.
  const std::string shown = rating > 10 ? "10+" : FixedText(std::to_string(rating), 3);
  return "Rec " + shown + " Ave " + Figure(Ratio(r.ReceivingYards, r.Receptions), "#0.0", 4) + "  Lg" +
         Whole(r.ReceivingLong, 3);
}

// An empty result means the position has no trick pass of its own, and SetPlayLabelCall then
// leaves PlayCall as it was.
std::string TrickPassCall(const std::string& position) {
  if (position == "RB") return "RBPASS";
  if (position == "WR") return "WRPASS";
  if (position == "TE") return "TEPASS";
  if (position == "QB") return "PASSTOQB";
  return "";
}

// ---- The player list ------------------------------------------------------------------------

void AddListPlays(Session& s, PlayListView& view, std::span<const ListPlay> plays, bool run,
                  bool backPassText = false) {
  Game& g = s.game;
  for (const ListPlay& play : plays) {
    // Skips plays that are too long for the field left, before any call variable is touched. At 25
    // yards to goal, Long (19) is kept and Bomb (29) is dropped.
    if (g.YardsToGoal <= play.AboveYardsToGoal) continue;
    // The call and its detail must be in the game before EstimateLine runs, since the formulas
    // take them from there. The field of the other kind is not cleared: a run leaves PassRoute
    // alone and a pass leaves RunDirection alone.
    g.PlayCall = play.Call;
    if (run)
      g.RunDirection = play.Detail;
    else
      g.PassRoute = play.Detail;
    EstimateLine(s, view, run);
    std::string text = g.ResultColumnText;
    // For a back's passes the result column is replaced by completion chance and yards per catch.
    // Both are read from the game after the estimate, so this has to stay behind EstimateLine.
    if (backPassText)
      text = "  Comp " + FormatNumber(g.CompletionChance, "#0.0") + "  Ave " +
             FormatNumber(g.EstimatedYardsPerCatch, "#0.0");
    AddLine(s, view, std::string(play.Label) + text);
  }
}

void AddQuarterbackExtras(Session& s, PlayListView& view) {
  Game& g = s.game;
  // Taking a safety is offered from 80 yards to goal, that is, when the ball is on or inside the
  // offense's own 20.
  if (g.YardsToGoal > 79) {
    g.PlayCall = "TAKESAFETY";
    g.RunDirection = "";
    EstimateLine(s, view, true);
    AddLine(s, view, std::string("Take Safety") + "       Safety");
  }
  g.PlayCall = "PUNTQUICK";
  const StatLine& real = Real(s, g.BallCarrier);
  // The average comes from the carrier's own real punts, for example 10 punts for 380 yards give
  // 38.0. Without punts it is 30, which also avoids a division by zero. The cast keeps the
  // fraction that integer division would drop.
  double average =
      real.Punts > 0 ? static_cast<double>(real.PuntYards) / real.Punts : kQuickKickDefaultAverage;
  FormulaContext c = Estimates(s);
  g.KickDistance = PuntDistance(c, average);
  AddLine(s, view, "Quick Kick         " + FormatNumber(average, "#0.0"));
  if (g.ClockWasStopped != "Y") AddLine(s, view, "Intentional Delay");
}

// Picks the stat line by the slot's position. For a quarterback, completions, interceptions and
// touchdowns are percentages of attempts, but Ave is yards per completion: 200 of 400 for 2600
// yards gives 50.0% and 13.0. Positions other than these four get the team nickname.
std::string SeasonSummary(const Session& s, const std::string& position, int32_t player) {
  const StatLine& r = Real(s, player);
  if (position == "WR" || position == "TE")
    return "Receiving: " + std::to_string(r.Receptions) + "/" + std::to_string(r.ReceivingYards) + "    " +
           FormatNumber(Ratio(r.ReceivingYards, r.Receptions), "#0.0") + "  Long " +
           std::to_string(r.ReceivingLong) + "    Td " + std::to_string(r.ReceivingTouchdowns);
  if (position == "QB")
    return "Passing: " + FormatNumber(100 * Ratio(r.Completions, r.PassAttempts), "##0.0") + "%" + "  Ave " +
           FormatNumber(Ratio(r.PassYards, r.Completions), "#0.0") + "  Int " +
           FormatNumber(100 * Ratio(r.PassInterceptions, r.PassAttempts), "##0.0") + "  Td " +
           FormatNumber(100 * Ratio(r.PassTouchdowns, r.PassAttempts), "##0.0");
  if (position == "RB")
    return "Rushing: " + std::to_string(r.RushAttempts) + "/" + std::to_string(r.RushYards) + "    " +
           FormatNumber(Ratio(r.RushYards, r.RushAttempts), "#0.0") + "  Long " + std::to_string(r.RushLong) +
           "    Td " + std::to_string(r.RushTouchdowns);
  return Nickname(s);
}

// Rushing and receiving share one table for backs, ends and receivers, while a quarterback gets a
// passing column. Other positions get no lines.
std::vector<std::string> PanelLines(const Session& s, const std::string& position, int32_t player) {
  const StatLine& r = Real(s, player);
  if (position == "QB")
    return {"  Passing", "  Att " + Whole(r.PassAttempts, 4), " Comp " + Whole(r.Completions, 4),
            "  Yds " + Whole(r.PassYards, 4), "  Td  " + Whole(r.PassTouchdowns, 4)};
  if (position != "RB" && position != "WR" && position != "TE") return {};
  // Each row head is five characters and each figure is right-aligned in four, which keeps the two
  // columns under the "Rush" and "Rec" heading.
  auto row = [](const char* head, const std::string& rush, const std::string& catches) {
    return std::string(head) + RightAlign(rush, 4) + "  " + RightAlign(catches, 4);
  };
  return {"     Rush   Rec",
          row(" Att ", std::to_string(r.RushAttempts), std::to_string(r.Receptions)),
          row(" Yds ", std::to_string(r.RushYards), std::to_string(r.ReceivingYards)),
          row(" Ave ", FormatNumber(Ratio(r.RushYards, r.RushAttempts), "#0.0"),
              FormatNumber(Ratio(r.ReceivingYards, r.Receptions), "#0.0")),
          row("  Lg ", std::to_string(r.RushLong), std::to_string(r.ReceivingLong)),
          row("  Td ", std::to_string(r.RushTouchdowns), std::to_string(r.ReceivingTouchdowns))};
}

// ---- The box --------------------------------------------------------------------------------

void EstimateFieldGoal(Session& s, OffenseCallBoxView& view) {
  Game& g = s.game;
  // From 20 yards to goal the kick is 27 yards under rules before 1974 and 37 from 1974 on, when
  // the goalposts stand at the back of the end zone.
  g.FieldGoalDistance = g.YardsToGoal + (s.league.LeagueRules.RulesYear < 1974 ? 7 : 17);
  g.EstimateMode = 1;
  const int32_t kicker = s.slots.lineups.FieldGoalKicker[At(g.OffenseSide)];
  const StatLine& real = Real(s, kicker);
  double rate = RealFieldGoalRate(real.FieldGoalAttempts, real.FieldGoalsMade);
  double longest = real.FieldGoalLong;
  g.FieldGoalDefense = "BLOCK";
  // The kicker replaces the ball carrier for the formula. BuildOffenseCallBox saves the real
  // carrier before calling this and sets it back afterwards.
  g.BallCarrier = kicker;
  FormulaContext c = Estimates(s);
  FieldGoalResult(c, rate, longest);
  // The formula measures the kick by the league's goalposts; the box states the distance by the
  // rules year.
  g.FieldGoalDistance = g.YardsToGoal + (s.league.LeagueRules.RulesYear < 1974 ? 7 : 17);
  g.FieldGoalOutcome = "";
  // Rounds to the nearest whole percent: 0.456 gives 46. Only the shown text uses the rounded
  // figure. The test for no chance below uses the unrounded value, so a chance of 0.004 shows 0%
  // but leaves the button enabled.
  const int chance = static_cast<int>(std::floor(100 * g.FieldGoalChance + 0.5));
  const std::string last = LastName(s, g.OffenseSide, kicker);
  view.FieldGoalCaption = "FG (" + std::to_string(chance) + "%)";
  view.FieldGoalToolTip =
      " " + std::to_string(chance) + "% chance of " + last + " making a field goal from here.";
  g.EstimateMode = 0;
  if (g.FieldGoalChance <= 0) {
    view.FieldGoalToolTip = " No chance of " + last + " making a field goal from here.";
    view.FieldGoalEnabled = false;
  }
}

std::string DepthLine(const std::string& depth) {
  std::string word = "    Normal";
  if (depth == "SHORT" || depth == "TIGHT") word = " Short/tight";
  if (depth == "DEEP" || depth == "LOOSE") word = " Deep/loose";
  return word + " cover depth";
}

// Returns the position of the value in the entries, or 0 when none matches, so an unknown value
// selects the first item. The entries must stand in the same order as the list that is displayed.
int ShownIndex(const std::string& value, std::initializer_list<const char*> entries) {
  int i = 0;
  for (const char* entry : entries) {
    if (value == entry) return i;
    ++i;
  }
  return 0;
}

OpponentLists Opponent(const Session& s) {
  const Game& g = s.game;
  OpponentLists o;
  for (int f = 1; f <= kDefenseFormations; ++f) o.Formations.push_back(s.tables.DefenseFormationNames[At(f)]);
  o.Calls = {"Basic", "Run", "Pass", "Prevent", "Goal Line"};
  o.Coverages = {"Zone", "Short Zone", "Deep Zone", "Man", "Tight Man", "Loose Man"};
  o.LinePlays = {"Normal", "Inside", "Outside", "Left(Run-R)", "Right(Run-L)"};
  o.Blitzers = {"None"};
  const int df = g.DefenseFormation;
  // Without a valid formation and defensive side the loop is skipped, and "None" stays the only
  // blitzer offered.
  if (df >= 1 && df <= kDefenseFormations && g.DefenseSide >= 1 && g.DefenseSide <= 2)
    for (int slot = s.tables.FormationLinemen[At(df)] + 1; slot <= kFormationSlots; ++slot) {
      const int32_t p = s.slots.lineups.DefenseLineup[At(g.DefenseSide)][At(df)][At(slot)];
      o.Blitzers.push_back(std::string(Trim(s.tables.DefenseSlotPositions[At(slot)][At(df)])) + " " +
                           LastName(s, g.DefenseSide, p));
    }
  // Formations count from 1 and the list from 0, so formation 1 selects item 0. A formation of 0
  // gives -1, which is no item of the list.
  o.FormationSelected = df - 1;
  o.CallSelected = ShownIndex(g.ShownDefenseCall, {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"});
  // Only zone or man is shown: the plain "Zone" item at 0 or the plain "Man" item at 3. The short,
  // deep, tight and loose items can be chosen but are not preselected from the held depth.
  o.CoverageSelected = g.ShownCoverage == "ZONE" ? 0 : 3;
  o.LinePlaySelected = ShownIndex(g.ShownLinePlay, {"NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"});
  return o;
}

void DisableLabels(OffenseCallBoxView& view, std::initializer_list<int> labels) {
  for (int label : labels) view.LabelEnabled[At(label)] = false;
}

}  // namespace

// A negative label gives the first caption, and a label of 48 or more throws std::out_of_range,
// because at() checks the index.
const std::string& PlayLabelCaption(int label) {
  return kCaptions.at(At(label));
}

// Labels 40 to 42 are the double reverse, direct snap and statue, which count as runs although
// they stand after the passes. This answer decides both which estimator runs and whether direction
// or route is set.
bool IsRunLabel(int label) {
  return (label >= 0 && label <= 15) || (label >= 40 && label <= 42);
}

const OffensePlay& OffensePlayOfLabel(int label) {
  return kPlays.at(At(label));
}

// Puts a label's play into the game. The trick pass reads BallCarrier as the passer and takes its
// call from the position of the slot, so the carrier must be set before this is called. For the
// other labels, a run sets only RunDirection and a pass only PassRoute.
void SetPlayLabelCall(Session& s, int label, int slot) {
  Game& g = s.game;
  const OffensePlay& play = OffensePlayOfLabel(label);
  if (play.KeyWord == "TRICK PASS") {
    g.Passer = g.BallCarrier;
    const std::string call = TrickPassCall(SlotPosition(s, slot));
    if (!call.empty()) g.PlayCall = call;
    g.PassRoute = "";
    return;
  }
  g.PlayCall = play.PlayCall;
  if (!IsRunLabel(label))
    g.PassRoute = play.Route;
  else if (play.Direction == "STRONG")
    g.RunDirection = g.StrongSide;
  else if (play.Direction == "WEAK")
    g.RunDirection = g.StrongSide == "L" ? "R" : "L";
  else
    g.RunDirection = play.Direction;
}

// One attempt is too few to count: 1 for 1 gives 0.2, not 1.0, while 8 of 10 gives 0.8.
double RealFieldGoalRate(int attempts, int made) {
  return attempts > 1 ? static_cast<double>(made) / attempts : kUnknownKickerRate;
}

// Builds the main box in steps that override each other: field goal first, then the audible state,
// the extra-point limits and the play labels. The later steps switch off what earlier ones left
// enabled, so their order matters.
OffenseCallBoxView BuildOffenseCallBox(Session& s) {
  EstimateScope scope(s);
  Game& g = s.game;
  const RulesRecord& rules = s.league.LeagueRules;
  OffenseCallBoxView view;
  const size_t off = At(g.OffenseSide);
  g.ShownDefenseFormation = g.DefenseFormation;
  g.HeldDefenseCall = g.DefenseCall;
  g.HeldCoverageType = g.CoverageType;
  g.HeldCoverageDepth = g.CoverageDepth;
  g.TeamSlot = g.OffenseSide;
  const int32_t carrier = g.BallCarrier;
  const bool extraPoint = g.PlayPhase == "EXTRAPOINTOFFENSE";
  if (g.PlayPhase == "OFFENSE") EstimateFieldGoal(s, view);
  g.FieldGoalOutcome = "";
  g.BallCarrier = carrier;

  view.PuntEnabled = !extraPoint;
  const int32_t qb = OffensePlayer(s, kQuarterbackSlot);
  int audibles = g.AudiblesLeft[off];
  // A quarterback who has called as many audibles in this game as his rating allows has none left,
  // even if the team still has some. With a rating of 3, the third call brings the count to 0.
  if (s.slots.SlotGamePassAnalysis[off][At(qb)].AudiblesCalled >=
      s.slots.SlotPlayers[off][At(qb)].AudibleRating)
    audibles = 0;
  view.AudibleVisible = rules.Audibles == 1 && !extraPoint;
  view.AudibleCaption = "Audible(" + std::to_string(audibles) + ")";
  // State 2 is the audible in progress: the computer's choice and a further audible are closed,
  // and the panel shows the formation, depth and number of blitzers the defense is showing. In
  // other states the computer may call unless this is a network game.
  if (g.AudibleState != 2) {
    view.AudibleChecked = g.AudibleState == 1;
    view.ComputerEnabled = g.NetClient != "Y" && g.NetHost != "Y";
  } else {
    view.ComputerEnabled = false;
    view.AudibleEnabled = false;
    view.AudiblePanelShown = true;
    const int df = std::clamp(g.DefenseFormation, 0, kDefenseFormations);
    view.AudiblePanelLines = {"", "",
                              "", "    Defense Is Showing..",
                              "", "    " + s.tables.DefenseFormationNames[At(df)],
                              "", DepthLine(g.CoverageDepth),
                              ""};
    if (g.BlitzerCount > 0)
      view.AudiblePanelLines.push_back("    " + std::to_string(g.BlitzerCount) + " blitzer(s)");
  }
  if (audibles <= 0) view.AudibleEnabled = false;
  // Must come after the audible block, which may have set ComputerEnabled to true.
  if (extraPoint) {
    view.FieldGoalEnabled = false;
    view.PuntEnabled = false;
    view.ComputerEnabled = false;
  }
  view.NoScrambleChecked = g.QbMustPass == "Y";
  view.HeadObChecked = g.HeadOutOfBounds == "Y";
  const int of = std::clamp(g.OffenseFormation, 0, kOffenseFormations);
  view.PlayActionEnabled = s.tables.FormationBacks[At(of)] != 0;
  view.Nickname = Nickname(s);

  // All labels are opened first, because DisableLabels can only close them. The limits then add
  // up: at 15 yards to goal the bomb group and the long group are both closed.
  view.LabelEnabled.fill(true);
  // During an audible the fake reverse, end around, reverse and all the special plays from label
  // 40 up are closed.
  if (g.AudibleState == 2) DisableLabels(view, {6, 14, 15, 40, 41, 42, 43, 44, 45, 46, 47});
  if (g.YardsToGoal < 30) DisableLabels(view, {38, 39, 44, 45});
  if (g.YardsToGoal < 20) DisableLabels(view, {32, 33, 34, 35, 36, 37});
  // Medium-Fade works the other way round and is open only from 20 yards in. At exactly 20, both
  // the fade and the long passes are open.
  if (g.YardsToGoal > 20) DisableLabels(view, {31});

  view.Opponent = Opponent(s);
  view.SpecialFormations = {" Standard Formation", " I-Formation", " Trips Left", " Trips Right",
                            " Single Wing"};
  view.SpecialFormationSelected = g.SpecialFormation;

  for (int k = 1; k <= kPlayerLabels; ++k) {
    const int32_t p = OffensePlayer(s, k);
    const std::string last = LastName(s, g.OffenseSide, p);
    OffensePlayerLabel& label = view.Players[At(k)];
    // A name under 10 characters is bold and has room for the position, as in "Johnson QB";
    // "Washington" has 10, so it is shown alone and not bold.
    label.Bold = last.size() < 10;
    label.Caption = label.Bold ? last + " " + SlotPosition(s, k) : last;
    label.ToolTip = "Call plays for " + FirstName(s, g.OffenseSide, p) + " " + last +
                    ". Keyed:" + FormatNumber(s.slots.SlotRunAdjust[off][At(p)], "#0.0") +
                    "  Doubled:" + FormatNumber(s.slots.SlotCatchAdjust[off][At(p)], "##0.0");
  }
  g.BoxForeColor = s.slots.SlotTeamMisc[off].HomeForeColor;
  g.BoxBackColor = s.slots.SlotTeamMisc[off].HomeBackColor;
  view.ForeColor = g.BoxForeColor;
  view.BackColor = g.BoxBackColor;
  g.EstimateMode = 1;
  // These fields outlive the build; other changes to the game, such as the kicker standing in as
  // ball carrier, are rolled back. EstimateMode is kept as 1.
  scope.Finish(&Game::ShownDefenseFormation, &Game::HeldDefenseCall, &Game::HeldCoverageType,
               &Game::HeldCoverageDepth, &Game::TeamSlot, &Game::FieldGoalDistance, &Game::FieldGoalDefense,
               &Game::FieldGoalChance, &Game::FieldGoalOutcome, &Game::BoxForeColor, &Game::BoxBackColor,
               &Game::EstimateMode);
  return view;
}

// Lists one chosen play for each player who can be given the ball. The label is clamped to 0 to
// 47, so an out-of-range one gives the nearest play instead of an exception.
PlayListView FillOffensePlayList(Session& s, int label) {
  EstimateScope scope(s);
  Game& g = s.game;
  PlayListView view;
  label = std::clamp(label, 0, kPlayLabels - 1);
  const OffensePlay& play = OffensePlayOfLabel(label);
  const bool run = IsRunLabel(label);
  view.BottomText = Nickname(s);
  view.Title = play.LongName;
  const bool analysis = s.league.LeagueRules.PrePlayAnalysis != 0;
  if (analysis)
    view.Header = std::string(14, ' ') + (run ? "Gain  1st   Ave  Long" : "Comp   Ave  Int   Td ");
  // Has to run before the loop, so that every player is estimated against the same fresh ratings
  // and the same TeamSlot.
  RefreshCallBoxRatings(s);
  const int32_t passer = OffensePlayer(s, kQuarterbackSlot);
  for (int k = 1; k <= kPlayerLabels; ++k) {
    g.BallCarrier = OffensePlayer(s, k);
    g.BallCarrierSlot = k;
    const StatLine& real = Real(s, g.BallCarrier);
    g.PlayerRushAverage = Ratio(real.RushYards, real.RushAttempts);
    // Reset for each player, and before SetPlayLabelCall, because the trick pass replaces the
    // passer with the ball carrier. Without this, that passer would carry over to the next line.
    g.Passer = passer;
    SetPlayLabelCall(s, label, k);
    EstimateLine(s, view, run);
    std::string text = g.ResultColumnText;
    // Without analysis the estimate gives way to real-season figures, except when the result text
    // begins with a dash, which is left as it is.
    if (!analysis && text.rfind('-', 0) != 0) text = RealFigures(s, g.BallCarrier, run);
    AddLine(s, view,
            std::to_string(k) + " " + FixedText(LastName(s, g.OffenseSide, g.BallCarrier), 10) + " " + text);
  }
  // Entry 4 is the detail of the list's fourth line, as AddLine counts them. The size test covers
  // a shorter detail list.
  view.HelpText = g.PlayListDetail.size() > 4 ? g.PlayListDetail[4] : "";
  scope.Finish(&Game::PlayCall, &Game::PassRoute, &Game::RunDirection, &Game::BallCarrier,
               &Game::BallCarrierSlot, &Game::Passer, &Game::PlayerRushAverage, &Game::ResultColumnText,
               &Game::CompletionChance, &Game::EstimatedYardsPerCatch, &Game::PlayListDetail,
               &Game::PlayListCount, &Game::TeamSlot, &Game::EstimateMode);
  return view;
}

PlayListView FillPlayerPlayList(Session& s) {
  EstimateScope scope(s);
  Game& g = s.game;
  PlayListView view;
  // A slot outside the labels falls back to player 1. The corrected value is written to the game
  // and named in Finish, so it is still there after the list is built.
  if (g.PickedPlayerSlot < 1 || g.PickedPlayerSlot > kPlayerLabels) g.PickedPlayerSlot = 1;
  const int slot = g.PickedPlayerSlot;
  const int32_t player = OffensePlayer(s, slot);
  const std::string position = SlotPosition(s, slot);
  const size_t off = At(g.OffenseSide);
  view.BottomText = SeasonSummary(s, position, player);
  view.Title =
      " " + FirstName(s, g.OffenseSide, player) + " " + LastName(s, g.OffenseSide, player) + " " + position;
  const bool expanded = s.setup.ProgramSetup.ExpandedPlayList == 1;
  view.ExpandedMark = expanded ? "-" : "+";
  const bool analysis = s.league.LeagueRules.PrePlayAnalysis != 0;
  if (!analysis) {
    view.PhotoPanelShown = true;
    view.Photo =
        ChoosePicture(s.setup.ProgramFolder / "PlayerPhotos", s.slots.SlotRatings[off][At(player)].PhotoFile,
                      kDamagedPhotoBytes, kShownPhotoBytes);
    const int number = s.slots.SlotPlayers[off][At(player)].UniformNumber;
    // The uniform number stands in for a missing photo; a number of 0 counts as none.
    if (number != 0 && !view.Photo) view.NumberText = std::to_string(number);
    view.PanelLines = PanelLines(s, position, player);
  }
  const StatLine& real = Real(s, player);
  g.PlayerRushAverage = Ratio(real.RushYards, real.RushAttempts);
  g.BallCarrier = player;
  g.BallCarrierSlot = slot;
  g.Passer = OffensePlayer(s, kQuarterbackSlot);
  g.EstimateMode = 1;
  // A back who is split wide gets the receiver's list and header. Only listPosition changes: the
  // title, the season summary and the stat panel still use his slot position.
  std::string listPosition = position;
  if (position == "RB")
    for (size_t n = 1; n <= 2; ++n)
      if (g.SplitWideBackFlag[n] == 1 && g.SplitWideBackPlayer[n] == player) listPosition = "WR";
  const bool receiver = listPosition == "WR" || listPosition == "TE";
  if (analysis && (receiver || listPosition == "RB" || listPosition == "QB"))
    view.Header = std::string(12, ' ') + (receiver ? "Comp   Ave  Int   Td  " : "Gain  1st   Ave   Long");
  RefreshCallBoxRatings(s);
  g.EstimateMode = 1;
  if (receiver) {
    if (expanded)
      AddListPlays(s, view, kReceiverExpanded, false);
    else
      AddListPlays(s, view, kReceiverBasic, false);
  } else if (listPosition == "QB") {
    AddListPlays(s, view, kQuarterbackHead, true);
    if (expanded) AddListPlays(s, view, kQuarterbackSweeps, true);
    AddListPlays(s, view, kQuarterbackTail, true);
    if (expanded) AddListPlays(s, view, kQuarterbackOption, true);
    AddQuarterbackExtras(s, view);
  } else if (listPosition == "RB") {
    // The run lists have 10 and 6 entries and so are different array types; naming the span on one
    // side gives the conditional a common type.
    AddListPlays(s, view, expanded ? std::span<const ListPlay>(kBackExpandedRuns) : kBackBasicRuns, true);
    AddListPlays(s, view, expanded ? std::span<const ListPlay>(kBackExpandedPasses) : kBackBasicPasses, false,
                 true);
  }
  g.EstimateMode = 1;
  // Real-season counts are copied into local doubles for the fumble formula, so the stat line
  // itself is not handed over. This runs for every position, including those that get no plays
  // listed.
  double fumbles = real.Fumbles, rushes = real.RushAttempts, receptions = real.Receptions;
  double puntReturns = real.PuntReturns, kickReturns = real.KickReturns, sacked = real.TimesSacked;
  g.BallCarrier = player;
  FormulaContext c = Estimates(s);
  FumbleChance(c, fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
  g.FumbleOutcome = "N";
  view.HelpText = "Fumble " + FormatNumber(g.FumbleChancePct, "##0.0") + "%";
  scope.Finish(&Game::PlayCall, &Game::PassRoute, &Game::RunDirection, &Game::BallCarrier,
               &Game::BallCarrierSlot, &Game::Passer, &Game::PlayerRushAverage, &Game::PickedPlayerSlot,
               &Game::ResultColumnText, &Game::CompletionChance, &Game::EstimatedYardsPerCatch,
               &Game::PlayListDetail, &Game::PlayListCount, &Game::KickDistance, &Game::FumbleChancePct,
               &Game::TeamSlot, &Game::EstimateMode);
  return view;
}

// Starts from the returner's own average, or 3 without returns, and adds how far the punter's
// allowed average lies above 8 yards, or 6 under rules up to 1959. With 10.0 and 10.0 under 1980
// rules this gives 12.0. An offense before 1945 adds 7 and a defense before 1945 takes 7 off, so
// two such teams cancel out. The result is not below 0.
double ExpectedPuntReturn(const StatLine& returner, const StatLine& punter, int rulesYear, int offenseYear,
                          int defenseYear) {
  double expected = returner.PuntReturns > 0
                        ? static_cast<double>(returner.PuntReturnYards) / returner.PuntReturns
                        : kNoReturnsAverage;
  if (punter.PuntReturnsAllowed > 0)
    expected += static_cast<double>(punter.PuntReturnYardsAllowed) / punter.PuntReturnsAllowed -
                (rulesYear > 1959 ? 8 : 6);
  if (offenseYear < 1945) expected += 7;
  if (defenseYear < 1945) expected -= 7;
  return std::max(expected, 0.0);
}

// Lists the three punts, the two fakes and, while the clock is running, a delay. Unlike the two
// play lists, it does not refresh the unit ratings or set TeamSlot.
PlayListView BuildPuntBox(Session& s) {
  EstimateScope scope(s);
  Game& g = s.game;
  PlayListView view;
  const size_t off = At(g.OffenseSide);
  const size_t def = At(g.DefenseSide);
  const int32_t punter = s.slots.lineups.Punter[off];
  const int32_t returner = s.slots.lineups.PuntReturner[def];
  const StatLine& kicks = Real(s, punter);
  const StatLine& returns = RealLine(s.slots, g.DefenseSide, returner);
  view.BottomText = Nickname(s);
  view.Title = FirstName(s, g.OffenseSide, punter) + " " + LastName(s, g.OffenseSide, punter) + " P";
  // BaseYear counts from 1850, so 120 stands for 1970. This is the punter's season, and it must be
  // set before the punt formulas run.
  g.EraYear = kicks.BaseYear + 1850;
  g.EraLeague = 1;
  struct Kind {
    const char* Call;
    const char* Text;
  };
  for (const Kind kind : {Kind{"PUNTDEEP", "Punt Deep      "}, Kind{"PUNTSIDELINE", "Punt Sideline  "},
                          Kind{"PUNTPOOCH", "Punt Pooch     "}}) {
    g.PlayCall = kind.Call;
    // The expected return, and the distance further down, are set afresh for each kind of punt, so
    // nothing the formulas do to these locals reaches the next line.
    double expected =
        ExpectedPuntReturn(returns, kicks, s.league.LeagueRules.RulesYear, s.slots.SlotTeams[off].SeasonYear,
                           s.slots.SlotTeams[def].SeasonYear);
    double returnCount = 0, touchdownWeight = 0, longReturn = 0;
    FormulaContext returnContext = Estimates(s);
    // The cast drops the fraction: 7.9 yards become 7.
    g.ReturnYards = static_cast<int32_t>(
        PuntReturnYardage(returnContext, expected, returnCount, touchdownWeight, longReturn));
    double distance =
        kicks.Punts > 0 ? static_cast<double>(kicks.PuntYards) / kicks.Punts : kQuickKickDefaultAverage;
    FormulaContext kickContext = Estimates(s);
    g.KickDistance = PuntDistance(kickContext, distance);
    AddLine(s, view,
            kind.Text + Figure(distance, "#0.0", 4) + "  " + LastName(s, g.DefenseSide, returner) + " " +
                Figure(expected, "#0.0", 4));
  }
  // The fake run is the punter's own.
  g.PlayCall = "FAKERUN";
  g.RunDirection = "";
  g.BallCarrier = punter;
  g.PlayerRushAverage = Ratio(kicks.RushYards, kicks.RushAttempts);
  EstimateLine(s, view, true);
  AddLine(s, view, "Fake Run         Rush Ave " + Figure(g.RunFormulaYards, "#0.0", 4));
  g.PlayCall = "FAKEPASS";
  g.PassRoute = "";
  // The punter passes as well. Until this line the game still holds the passer it had when the box
  // was opened.
  g.Passer = punter;
  EstimateLine(s, view, false);
  AddLine(s, view, "Fake Pass        Comp " + Figure(g.CompletionChance, "#0.0", 4) + "%");
  if (g.ClockWasStopped == "N") AddLine(s, view, "Intentional Delay");
  g.EstimateMode = 1;
  scope.Finish(&Game::PlayCall, &Game::PassRoute, &Game::RunDirection, &Game::BallCarrier, &Game::Passer,
               &Game::PlayerRushAverage, &Game::EraYear, &Game::EraLeague, &Game::ReturnYards,
               &Game::KickDistance, &Game::ResultColumnText, &Game::CompletionChance,
               &Game::EstimatedYardsPerCatch, &Game::PlayListDetail, &Game::PlayListCount,
               &Game::EstimateMode);
  return view;
}

// Centres the box on its label, but keeps it at least 1 from the left. If it would pass the right
// edge, it is placed 100 inside it: centre 5000, width 3000 and frame 6000 give 3500 at first,
// then 2900.
int PlayBoxLeft(int labelCentre, int boxWidth, int frameWidth) {
  int left = std::max(labelCentre - boxWidth / 2, 1);
  if (left + boxWidth > frameWidth) left = frameWidth - boxWidth - 100;
  return left;
}

// The first and last player's lists are fixed near the frame's edges, whatever the label's centre.
// Those between are centred on their label and start no further left than 45.
int PlayerBoxLeft(int slot, int labelCentre, int listWidth, int frameWidth) {
  if (slot <= 1) return 15;
  if (slot >= kPlayerLabels) return frameWidth - listWidth - 45;
  return std::max(labelCentre - listWidth / 2, 45);
}

}  // namespace huddle
