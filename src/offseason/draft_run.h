#pragma once
// The draft itself, in its two modes: a human pick of the highlighted agent, the computer's
// suggestion for the team on the clock, and the round-by-round run, which scans the draft order
// from the first pick every time, lets the computer general managers pick and stops at a pause, a
// human general manager's turn, an empty pool or the end of the draft.
//
// The routines change the draft log in memory (League::CurrentDraft and DraftRounds); the draft
// window decides when it is written. Messages and questions go through Session::messages.
#include <functional>
#include <string>

#include "common/session.h"
#include "offseason/draft_pick.h"

namespace huddle {

// Why a run ended.
enum class DraftStop {
  AfterPick,   // paused after a computer pick
  AfterRound,  // paused at the first pick of the next round
  HumanTurn,   // a human general manager is on the clock; the pool was reloaded
  OtherKind,   // a general manager of another kind is on the clock
  NoAgent,     // the pool had no agent for a computer pick, or a roster refused him
  Complete     // every owned pick is made
};

// What the window shows while a run goes and when it stops.
struct DraftRunHooks {
  // A computer is about to make pick `pick` of `round` for team location `team`.
  std::function<void(int pick, int round, int team)> Progress;
  // The agent shown in the player frame (0 clears it).
  std::function<void(int agent)> ShowAgent;
};

struct DraftRunResult {
  DraftStop Stop = DraftStop::Complete;
  int Round = 0;  // the round reached ("Round:" and this number)
  int Team = 0;   // the team on the clock when the run stopped, 0 at the end
  int PicksMade = 0;
};

// Stores the pick text of (DraftRound, DraftPick) for the agent just taken.
void StorePickText(League& league, const DraftSelection& selection, int agent);

// "&Draft Player": the highlighted agent joins the drafting team. With no team or no agent the
// message boxes and nothing else; a refusal of the roster is shown. In a round-by-round draft the
// pick is marked made and its text stored. True when the agent was placed.
bool DraftHumanPick(Session& session, DraftSelection& selection);

// "&Computer Suggest": the computer's choice for the drafting team, placed when the user says Yes.
// A computer general manager is turned human first when the user agrees. True when an agent was
// placed (the window then starts a run in a round-by-round draft).
bool DraftSuggestedPick(Session& session, DraftSelection& selection, const DraftRunHooks& hooks);

// "&Continue Draft": one run from the first open pick, by the pause byte of the draft log.
DraftRunResult ContinueDraft(Session& session, DraftSelection& selection, const DraftRunHooks& hooks);

}  // namespace huddle
