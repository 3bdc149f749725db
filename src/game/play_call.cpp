#include "game/play_call.h"

#include <string>

#include "coach/coach_context.h"
#include "coach/defense_coach.h"
#include "coach/offense_coach.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/play_state.h"
#include "engine/try_play.h"
#include "model/game.h"

namespace huddle {
namespace {

// The special-teams box's option n stored into a call variable; an option without an entry
// stores nothing.
void Store(ShortText& call, int32_t option, std::initializer_list<const char*> byOption) {
  if (option >= 1 && static_cast<size_t>(option) <= byOption.size())
    call = *(byOption.begin() + (option - 1));
}

class CallProcessing {
 public:
  CallProcessing(Session& s, const PlayEngine& engine)
      : s_(s), g_(s.game), hooks_(*s.hooks), engine_(engine) {}

  void Run() {
    g_.EstimateMode = 0;
    if (hooks_.CallCovered()) return;
    hooks_.HideCallFrames();
    if (Networked()) hooks_.ShowCallCover(CoverCaption());
    g_.KeyCodeCount = 0;
    if (Act()) PrepareNextPlay(s_, engine_);
  }

 private:
  bool Networked() const { return g_.NetHost == "Y" || g_.NetClient == "Y"; }
  bool Joining() const { return g_.NetClient == "Y"; }
  const RulesRecord& Rules() const { return s_.league.LeagueRules; }
  void Step(const PlayEngine::Step& step) {
    if (step) step(s_);
  }

  std::string CoverCaption() const {
    const bool waiting = Joining() && IsOneOf(g_.PlayPhase, {"DEFENSE", "FIELDGOALRETURN", "PUNTRETURN",
                                                             "KICKRETURN", "EXTRAPOINTDEFENSE"});
    return waiting ? "Your opponent is viewing the play result.." : "Your opponent is calling a play..";
  }

  // Sends the call to the host; the driver is not run.
  bool SendAndStop() {
    hooks_.SendSpecialTeamsCall(g_);
    return false;
  }

  // Step 6; true when the driver runs next.
  bool Act() {
    const std::string phase = g_.PlayPhase;
    const int32_t option = g_.CallOption;
    if (phase == "FIELDGOAL") {
      Store(g_.PlayCall, option, {"FIELDGOAL", "FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER"});
      if (Joining() && option >= 1 && option <= 4) return SendAndStop();
      g_.PlayPhase = option == 5 ? "OFFENSE" : "FIELDGOALRETURN";
      return true;
    }
    if (phase == "FIELDGOALRETURN") {
      Store(g_.FieldGoalDefense, option, {"BLOCK", "WATCHFAKES"});
      if (Joining()) return SendAndStop();
      // A fake runs as a scrimmage play.
      if (IsOneOf(g_.PlayCall, {"FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER"})) {
        Step(engine_.RunScrimmagePlay);
      } else {
        Step(engine_.RunFieldGoalPlay);
      }
      return true;
    }
    if (phase == "PUNT") {
      Store(g_.PlayCall, option, {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "FAKERUN", "FAKEPASS"});
      if (Joining() && option >= 1 && option <= 5) return SendAndStop();
      g_.PlayPhase = option == 6 ? "OFFENSE" : "PUNTRETURN";
      return true;
    }
    if (phase == "PUNTRETURN") {
      Store(g_.PuntReturnCall, option, {"RETURN", "BLOCK", "LETROLL", "FAIRCATCH", "RETURN"});
      if (option == 5) g_.PuntWatchFakes = "Y";
      if (Joining()) return SendAndStop();
      Step(engine_.RunPuntPlay);
      return true;
    }
    if (phase == "EXTRAPOINT") return ExtraPoint();
    if (phase == "KICKOFF") {
      Store(g_.PlayCall, option, {"KICKDEEP", "KICKANGLE", "KICKSQUIB", "KICKONSIDE"});
      if (Joining()) return SendAndStop();
      g_.PlayPhase = "KICKRETURN";
      return true;
    }
    if (phase == "KICKRETURN") {
      g_.WatchOnside = option == 2 ? "Y" : "N";
      if (Joining()) {
        hooks_.SendSpecialTeamsCall(g_);
        g_.TryCall.clear();
        return false;
      }
      Step(engine_.RunKickoffPlay);
      return true;
    }
    if (phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE") {
      g_.PlayPhase = phase == "OFFENSE" ? "DEFENSE" : "EXTRAPOINTDEFENSE";
      return true;
    }
    if (phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") return Defense();
    return false;
  }

  bool ExtraPoint() {
    const RulesRecord& rules = Rules();
    if (TwoPointTryForced(g_, rules)) g_.CallOption = 2;
    if (g_.CallOption == 1) {
      if (Joining()) return SendAndStop();
      g_.TryCall = "TRYONE";
      Step(engine_.RunTryPlay);
      g_.Down = 1;
      g_.YardsToGoal = 100;
      g_.YardsToGo = 10;
      ApplyPhaseAfterTry(g_, rules);
      return true;
    }
    if (g_.CallOption == 2) {
      BeginTwoPointTry(g_);
      if (g_.QuickPlayMode != "Y") hooks_.RedrawScoreboard();
      return true;
    }
    return false;
  }

  bool Defense() {
    if (g_.PlayCall == "PUNTQUICK") {
      Step(engine_.RunPuntPlay);
      return true;
    }
    if (g_.PlayPhase == "EXTRAPOINTDEFENSE") {
      g_.TryCall = "TRYTWO";
      if (Joining()) {
        hooks_.SendDefenseCall(g_);
        g_.TryCall.clear();
        return false;
      }
      Step(engine_.RunTryPlay);
      ApplyPhaseAfterTry(g_, Rules());
      ResetPlayState(g_);
      return true;
    }
    if (Joining()) {
      hooks_.SendDefenseCall(g_);
      return false;
    }
    if (g_.AudibleState == 1) {
      g_.PlayPhase = "OFFENSE";
      g_.AudibleState = 2;
      return true;
    }
    Step(engine_.RunScrimmagePlay);
    ResetPlayState(g_);
    return true;
  }

  Session& s_;
  Game& g_;
  GameHooks& hooks_;
  const PlayEngine& engine_;
};

class ComputerCaller {
 public:
  ComputerCaller(Session& s, const PlayEngine& engine)
      : s_(s), g_(s.game), hooks_(*s.hooks), engine_(engine) {}

  void Run() {
    if (g_.NetHost == "Y" || g_.NetClient == "Y") return;
    if (g_.PlayPhase == "OFFENSE") {
      Offense();
      PrepareNextPlay(s_, engine_);
    } else if (g_.PlayPhase == "DEFENSE" || g_.PlayPhase == "EXTRAPOINTDEFENSE") {
      Defense();
      PrepareNextPlay(s_, engine_);
    }
    if (g_.GameOver != "Y") hooks_.FocusCallList();
  }

 private:
  bool Quick() const { return g_.QuickPlayMode == "Y"; }
  void DrawBoth() {
    if (Quick()) return;
    hooks_.RedrawOffense();
    hooks_.RedrawDefense();
  }

  void Offense() {
    CoachOffenseCall(SessionCoachContext(s_));
    DrawBoth();
    if (!Quick()) hooks_.RedrawScoreboard();
    g_.FieldRedrawNeeded = "N";
    if (g_.PlayCall == "FG" || g_.PlayCall == "FIELDGOAL") {
      DrawBoth();
      g_.PlayPhase = "FIELDGOALRETURN";
    } else if (g_.PlayCall == "PT") {
      // This call's own punt rule: sideline near the goal.
      Dice& dice = *s_.dice;
      g_.PlayCall = "PUNTDEEP";
      const int32_t near = dice.RollDice(15);
      if (g_.YardsToGoal < 40 + near) g_.PlayCall = "PUNTSIDELINE";
      const int32_t once = dice.RollDice(5);
      const int32_t reach = dice.RollDice(15);
      if (once == 1 && g_.YardsToGoal < 40 + reach) g_.PlayCall = "PUNTSIDELINE";
      g_.PlayPhase = "PUNTRETURN";
    } else {
      g_.PlayPhase = "DEFENSE";
    }
  }

  void Defense() {
    g_.ShownDefenseFormation = g_.DefenseFormation;
    CoachDefenseCall(SessionCoachContext(s_));
    if (g_.DefenseFormation != g_.ShownDefenseFormation && !Quick()) {
      DrawBoth();
      hooks_.RedrawScoreboard();
      hooks_.RefreshFieldPicture();
    }
    if (g_.PlayPhase == "DEFENSE") {
      if (engine_.RunScrimmagePlay) engine_.RunScrimmagePlay(s_);
      return;
    }
    if (engine_.RunTryPlay) engine_.RunTryPlay(s_);
    ApplyPhaseAfterTry(g_, s_.league.LeagueRules);
  }

  Session& s_;
  Game& g_;
  GameHooks& hooks_;
  const PlayEngine& engine_;
};

}  // namespace

bool TwoPointTryForced(const Game& g, const RulesRecord& rules) {
  return (rules.LeagueKind == "C" || rules.HighSchoolRules == 1) && g.Quarter > 4 &&
         g.OvertimePossessions[g.OffenseSide == 2 ? 2 : 1] > 2;
}

bool TwoPointTryAllowed(const Game& g, const RulesRecord& rules) {
  return rules.TwoPointConversions == 1 || TwoPointTryForced(g, rules);
}

void BeginTwoPointTry(Game& g) {
  g.TryCall = "TRYTWO";
  g.PlayPhase = "EXTRAPOINTOFFENSE";
  g.YardsToGoal = 2;
  g.YardsToGo = 2;
  g.Down = 1;
}

void ProcessPlayCall(Session& session, const PlayEngine& engine) {
  CallProcessing(session, engine).Run();
}

void ComputerCall(Session& session, const PlayEngine& engine) {
  ComputerCaller(session, engine).Run();
}

}  // namespace huddle
