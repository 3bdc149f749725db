#include "game/call_box.h"

#include <algorithm>
#include <exception>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/kicking.h"
#include "engine/pass_result.h"
#include "engine/pass_yardage.h"
#include "engine/presnap.h"
#include "engine/run_formulas.h"
#include "game/call_turn.h"
#include "game/defense_box.h"
#include "game/play_call.h"
#include "model/game.h"
#include "model/unit_ratings.h"

namespace huddle {
namespace {

constexpr size_t kSpecialButtons = 6;
constexpr size_t kFieldGoalRowWidth = 24;

size_t SideIndex(int32_t side) {
  return side == 2 ? 2 : 1;
}

// The estimates run on the show dice: clicking through a call box never changes the draws of the
// game's plays.
FormulaContext EstimateFormulas(Session& s) {
  return FormulaContext(s.game, s.slots, s.tables, s.league, *s.showDice);
}

}  // namespace

CallFrame CallFrameOfPhase(const std::string& phase) {
  if (phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE") return CallFrame::Offense;
  if (phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") return CallFrame::Defense;
  return CallFrame::SpecialTeams;
}

int32_t SpecialTeamsCallingSide(const Game& g) {
  if (IsOneOf(g.PlayPhase, {"KICKOFF", "PUNTRETURN", "FIELDGOALRETURN"})) return g.DefenseSide;
  return g.OffenseSide;
}

SideColors CallSideColors(const Session& s, int32_t side) {
  const TeamMiscRecord& misc = s.slots.SlotTeamMisc[SideIndex(side)];
  if (side == 2) return {misc.HomeForeColor, misc.HomeBackColor};
  return {misc.RoadForeColor, misc.RoadBackColor};
}

SpecialTeamsView SpecialTeamsBox(const Session& s) {
  const Game& g = s.game;
  SpecialTeamsView view;
  view.CallingSide = SpecialTeamsCallingSide(g);
  const std::string city = FixedText(s.slots.SlotTeams[SideIndex(view.CallingSide)].City, 15);
  view.Title = std::string(Trim(city)) + " Special Teams";
  const SideColors colors = CallSideColors(s, view.CallingSide);
  view.ForeColor = colors.Fore;
  view.BackColor = colors.Back;
  for (size_t i = 0; i < g.CallList.size() && i < kSpecialButtons; ++i) view.Buttons.push_back(g.CallList[i]);
  view.PuntPicture = g.PlayPhase == "PUNT" || g.PlayPhase == "PUNTRETURN";
  return view;
}

bool FbPlayCallingBoxCommand(Session& s, CallTurn& turn, const PlayEngine& engine, bool hourglass) {
  if (hourglass) return false;
  if (!MayCallNow(turn)) return false;
  if (turn.ClientSide() > 0) turn.ShowTurnLight(false);
  if (turn.Networked()) turn.HideFlagLabel();
  try {
    ProcessPlayCall(s, engine);
  } catch (const std::exception&) {
    // A failure inside the commit leaves the game where the engine stopped; the box stays usable.
  }
  return true;
}

bool SpecialCommandClick(Session& s, CallTurn& turn, const PlayEngine& engine, bool hourglass, int index,
                         const std::function<void()>& stopMusic) {
  Game& g = s.game;
  const bool openingKickoff = g.Quarter == 1 && g.QuarterClock == 900;
  if (turn.Joining() && g.CoinTossShown != "Y" && openingKickoff) return false;
  if ((s.setup.ProgramSetup.PregameMusic != 0 && g.GameUnderway != "Y") || openingKickoff) {
    if (stopMusic) stopMusic();
  }
  g.CallOption = index;
  return FbPlayCallingBoxCommand(s, turn, engine, hourglass);
}

bool DefenseComputerCommand(Session& s, DefenseBox& box, const PlayEngine& engine) {
  Game& g = s.game;
  g.KeyedPlayer = 0;
  g.DoubledReceivers.fill(0);
  g.BlitzFlag.fill(0);
  g.BlitzerCount = 0;
  g.BlitzListMarks.fill(0);
  if (g.AudibleState == 2) return false;
  box.Repeat[SideIndex(g.DefenseSide)].RepeatDefense = 0;
  ComputerCall(s, engine);
  return true;
}

bool OffenseComputerCommand(Session& s, const PlayEngine& engine) {
  if (s.game.AudibleState == 2) return false;
  ComputerCall(s, engine);
  return true;
}

std::string FieldGoalRowCall(int row) {
  static constexpr std::array<const char*, 4> kCalls = {"FIELDGOAL", "FAKERUN-HOLDER", "FAKERUN-KICKER",
                                                        "FAKEPASS-HOLDER"};
  return row >= 0 && row < 4 ? kCalls[static_cast<size_t>(row)] : "";
}

int32_t FieldGoalTryDistance(int32_t yardsToGoal, int rulesYear) {
  return yardsToGoal + (rulesYear < 1974 ? 7 : 17);
}

FieldGoalBoxView BuildFieldGoalRows(Session& s, double playerRushAverage) {
  Game& g = s.game;
  TeamSlots& slots = s.slots;
  const size_t side = SideIndex(g.OffenseSide);
  FieldGoalBoxView view;
  const int32_t kicker = slots.lineups.FieldGoalKicker[side];
  const int32_t holder = slots.lineups.Holder[side];
  const auto name = [&](const PerSlot<SlotPlayerArray<std::string>>& names, int32_t p) {
    return std::string(Trim(names[side][static_cast<size_t>(std::clamp(p, 0, kRosterPlayers))]));
  };
  view.KickerCaption = name(slots.SlotFirstNames, kicker) + " " + name(slots.SlotLastNames, kicker) + " K";
  view.Nickname = std::string(Trim(slots.SlotTeams[side].Nickname));
  g.EstimateMode = 1;
  // The formula reckons the distance again by the goalposts' place.
  g.FieldGoalDistance = FieldGoalTryDistance(g.YardsToGoal, s.league.LeagueRules.RulesYear);

  // The kick.
  g.BallCarrier = kicker;
  const StatLine& kick = RealLine(slots, g.OffenseSide, kicker);
  double rate =
      kick.FieldGoalAttempts > 1 ? static_cast<double>(kick.FieldGoalsMade) / kick.FieldGoalAttempts : 0.2;
  double longest = kick.FieldGoalLong;
  {
    FormulaContext c = EstimateFormulas(s);
    FieldGoalResult(c, rate, longest);
  }
  view.Rows.push_back("Field Goal               FG Pct " +
                      RightAlign(FormatNumber(100 * g.FieldGoalChance, "#0.0"), 4));

  // The fake runs: the runner's own long run, the average left as it stands.
  for (const auto& [call, runner, caption] : {std::tuple{"FAKERUN-HOLDER", holder, "Holder Run("},
                                              std::tuple{"FAKERUN-KICKER", kicker, "Kicker Run("}}) {
    g.PlayCall = call;
    g.BallCarrier = runner;
    g.RunDirection.clear();
    FormulaContext c = EstimateFormulas(s);
    RunYardageFormula(c, playerRushAverage, RealLine(slots, g.OffenseSide, runner).RushLong);
    view.Rows.push_back(FixedText(caption + name(slots.SlotLastNames, runner) + ")", kFieldGoalRowWidth) +
                        " Ave " + RightAlign(FormatNumber(g.RunFormulaYards, "#0.0"), 4));
  }

  // The fake pass.
  g.PlayCall = "FAKEPASS-HOLDER";
  g.PassRoute.clear();
  g.Passer = holder;
  {
    FormulaContext c = EstimateFormulas(s);
    PassRates rates;
    PassResultFormula(c, rates, g.PlayCall, PassYardageFormula);
  }
  view.Rows.push_back(
      FixedText("Holder Pass(" + name(slots.SlotLastNames, holder) + ")", kFieldGoalRowWidth) + " Comp " +
      RightAlign(FormatNumber(g.CompletionChance, "#0.0"), 4) + "%");
  return view;
}

void RefreshCallBoxRatings(Session& s) {
  ComputeUnitRatings(s.slots, s.tables, 1);
  ComputeUnitRatings(s.slots, s.tables, 2);
  PrePlaySetup(s);
}

}  // namespace huddle
