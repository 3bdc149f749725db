/*
 * Lets the computer coach choose for the current PlayPhase and passes the choice on by the route a
 * person's call takes. The shared helper CoachOffenceKicks separates kicks from ordinary offensive
 * calls, since a kick moves the phase on. The host then ends in ProcessPlayCall, or in
 * PrepareNextPlay after a kick; the client ends in one NetGame sender.
 */
#include "netplay/net_coach_calls.h"

#include <initializer_list>
#include <string>

#include "coach/coach_context.h"
#include "coach/defense_coach.h"
#include "coach/offense_coach.h"
#include "common/session.h"
#include "game/kicking_choices.h"
#include "game/play_call.h"
#include "netplay/net_game.h"

namespace huddle {
namespace {

// The position of `call` among a call box's lines, 1-based (1 when it is none of them).
int32_t OptionOf(const std::string& call, std::initializer_list<const char*> lines) {
  int32_t option = 1;
  for (const char* line : lines) {
    if (call == line) return option;
    ++option;
  }
  return 1;
}

bool IsOffenceCall(const std::string& phase) {
  return phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE";
}

bool IsDefenceCall(const std::string& phase) {
  return phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE";
}

// The coach's offensive call. True when it kicks: PlayCall is then the punt's kind or "FIELDGOAL".
bool CoachOffenceKicks(Session& s) {
  Game& g = s.game;
  CoachOffenseCall(SessionCoachContext(s));
  if (g.PlayCall == "PT") {
    ChooseCoachPuntKind(g, s.slots, *s.dice);
    return true;
  }
  // Both spellings become "FIELDGOAL", because the two callers compare PlayCall with that one
  // string and treat everything else as a punt.
  if (g.PlayCall == "FG" || g.PlayCall == "FIELDGOAL") {
    g.PlayCall = "FIELDGOAL";
    return true;
  }
  return false;
}

}  // namespace

void EnterHostCoachCall(Session& s, const PlayEngine& engine) {
  Game& g = s.game;
  const std::string phase = g.PlayPhase;
  if (IsOffenceCall(phase)) {
    // A punt or a field goal from the offence's box goes to the defence's answer.
    if (CoachOffenceKicks(s)) {
      g.PlayPhase = g.PlayCall == "FIELDGOAL" ? "FIELDGOALRETURN" : "PUNTRETURN";
      PrepareNextPlay(s, engine);
      return;
    }
  } else if (IsDefenceCall(phase)) {
    CoachDefenseCall(SessionCoachContext(s));
  } else if (phase == "KICKOFF") {
    ChooseKickoff(g, s.slots, *s.dice);
    // "KICKSQUIB" is third in the list, so CallOption becomes 3.
    g.CallOption = OptionOf(g.PlayCall, {"KICKDEEP", "KICKANGLE", "KICKSQUIB", "KICKONSIDE"});
  } else if (phase == "PUNTRETURN") {
    ChoosePuntReturn(g, *s.dice);
    g.CallOption = OptionOf(g.PuntReturnCall, {"RETURN", "BLOCK", "LETROLL", "FAIRCATCH"});
  } else {
    g.CallOption = 1;
  }
  ProcessPlayCall(s, engine);
}

void SendClientCoachCall(Session& s, NetGame& game) {
  Game& g = s.game;
  const std::string phase = g.PlayPhase;
  if (IsOffenceCall(phase)) {
    if (CoachOffenceKicks(s)) {
      // The client names the kick itself, while the host's path goes straight to the return phase:
      // a field goal is "FIELDGOAL" here. The host moves on to "FIELDGOALRETURN" when it takes the
      // message.
      g.PlayPhase = g.PlayCall == "FIELDGOAL" ? "FIELDGOAL" : "PUNT";
      return game.SendSpecialTeamsCall();
    }
    return game.SendOffenseCall();
  }
  if (IsDefenceCall(phase)) {
    CoachDefenseCall(SessionCoachContext(s));
    return game.SendDefenseCall();
  }
  // The tests use the phase copied on entry, so at most one matches. "EXTRAPOINT" matches none and
  // is sent as it stands.
  if (phase == "KICKOFF") ChooseKickoff(g, s.slots, *s.dice);
  if (phase == "PUNTRETURN") ChoosePuntReturn(g, *s.dice);
  if (phase == "KICKRETURN") g.WatchOnside = "N";
  if (phase == "FIELDGOALRETURN") g.PuntReturnCall = "BLOCK";
  game.SendSpecialTeamsCall();
}

}  // namespace huddle
