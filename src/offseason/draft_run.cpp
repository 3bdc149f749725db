/*
 * Drives the draft for the session's league in three ways: placing the highlighted agent, offering
 * the computer's choice for approval, and looping through computer-managed picks until something
 * stops the run. In each way SelectedPlayer names the agent, Place asks the roster to take him,
 * and the draft log is marked after the roster has accepted. Both computer paths load the pool if
 * needed before FindFreeAgent searches it, and read the choice from SuggestedAgent.
 */
#include "offseason/draft_run.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "league/agents.h"
#include "league/small_files.h"
#include "offseason/draft_list.h"
#include "offseason/draft_order.h"

namespace huddle {

namespace {

// Values of the draft log's pause byte that ContinueDraft tests; with any other value a run goes
// on past picks and rounds.
constexpr uint8_t kPauseAfterPick = 1;
constexpr uint8_t kPauseAfterRound = 2;

std::string City(const League& league, int team) {
  if (team < 1 || team > kTeamLocations) return {};
  return Cp1252ToUtf8(RTrim(league.CityNames[static_cast<size_t>(team)]));
}

// Picks and rounds count from 1, and callers use both as table indexes straight after this check.
bool ValidPick(const DraftSelection& s) {
  return s.DraftPick >= 1 && s.DraftPick <= kDraftPicks && s.DraftRound >= 1 && s.DraftRound <= kDraftRounds;
}

// Loads the pool and shows the empty pool's message.
void ReloadAgents(Session& session) {
  const AgentsLoadResult loaded = LoadAgents(session.setup, session.league, *session.dice);
  if (loaded.NoAgents) session.messages->Show(loaded.Message, loaded.Title);
}

void ShowAgent(const DraftRunHooks& hooks, int agent) {
  if (hooks.ShowAgent) hooks.ShowAgent(agent);
}

// Places `selection.SelectedPlayer`; a refusal of the roster is shown.
bool Place(Session& session, DraftSelection& selection) {
  const PlacementResult placed = PutPlayerOnTeam(session, selection);
  if (!placed.Placed && !placed.Message.empty()) {
    const std::string text = Cp1252ToUtf8(placed.Message);
    session.messages->Show(text, text);
  }
  return placed.Placed;
}

// Marks the current pick made and, in a round-by-round draft, stores its text.
void MarkPick(League& league, const DraftSelection& selection, int agent) {
  if (!ValidPick(selection)) return;
  league.CurrentDraft.PickMade(selection.DraftPick, selection.DraftRound) = 1;
  if (selection.RoundByRound) StorePickText(league, selection, agent);
}

void ShowBoth(Messages& messages, const std::string& text) {
  messages.Show(text, text);
}

}  // namespace

// The city goes in as stored, without City's trimming and UTF-8 conversion, and a team outside the
// locations gives an empty city. A bad pick or agent number is ignored before any table is
// indexed.
void StorePickText(League& league, const DraftSelection& selection, int agent) {
  if (!ValidPick(selection) || agent < 1 || static_cast<size_t>(agent) >= league.AgentPlayers.size()) return;
  const std::string city = selection.DraftingTeam >= 1 && selection.DraftingTeam <= kTeamLocations
                               ? league.CityNames[static_cast<size_t>(selection.DraftingTeam)]
                               : std::string();
  league.DraftRounds.at(static_cast<size_t>(selection.DraftRound))
      .PickNames.at(static_cast<size_t>(selection.DraftPick)) =
      PickText(city, league.AgentPlayers[static_cast<size_t>(agent)]);
}

bool DraftHumanPick(Session& session, DraftSelection& selection) {
  if (selection.DraftingTeam == 0) {
    ShowBoth(*session.messages, "You must specify a team!");
    return false;
  }
  if (selection.SelectedPlayer == 0) {
    ShowBoth(*session.messages, "You must specify a player!");
    return false;
  }
  // Kept in a local because selection is handed to Place by non-const reference and MarkPick needs
  // the number afterwards.
  const int agent = selection.SelectedPlayer;
  if (!Place(session, selection)) return false;
  if (selection.RoundByRound) MarkPick(session.league, selection, agent);
  // Cleared after a successful placement, so the same agent is not submitted twice; a refusal
  // returns earlier, without this clearing.
  selection.SuggestedAgent = 0;
  selection.SelectedPlayer = 0;
  return true;
}

bool DraftSuggestedPick(Session& session, DraftSelection& selection, const DraftRunHooks& hooks) {
  Messages& messages = *session.messages;
  League& league = session.league;
  const int team = selection.DraftingTeam;
  if (team == 0) {
    messages.Show("You must select a drafting team!", "No team selected!");
    return false;
  }
  const std::string city = City(league, team);
  // The range test comes first because the team number indexes the manager table.
  if (team >= 1 && team <= kTeamLocations &&
      league.CurrentDraft.GeneralManagerKind(team) == kComputerManager) {
    const std::string question =
        city + " has a computer general manager! Would you like to switch it to human?";
    if (!messages.AskYesNo(question, question)) return false;
    // The switch stays in force even if the user declines the suggested agent below.
    league.CurrentDraft.GeneralManagerKind(team) = kHumanManager;
  }
  if (!league.AgentsLoaded) ReloadAgents(session);
  if (FindFreeAgent(session, selection) == 0) {
    ShowBoth(messages, "There are no more available free agents!");
    return false;
  }
  const int agent = selection.SuggestedAgent;
  ShowAgent(hooks, agent);
  // Answering No to the question below therefore leaves no agent selected, while SuggestedAgent
  // still holds the offer.
  selection.SelectedPlayer = 0;
  const PlayerRecord& p = league.AgentPlayers[static_cast<size_t>(agent)];
  const std::string question =
      "Select " + Cp1252ToUtf8(RTrim(p.FullName)) + " " + std::string(RTrim(p.OffensePosition)) + " " +
      std::string(RTrim(p.DefensePosition)) + " " + std::string(RTrim(p.SpecialPosition));
  if (!messages.AskYesNo(question, "Computer choice for " + city)) return false;
  selection.SelectedPlayer = agent;
  if (!Place(session, selection)) return false;
  if (selection.RoundByRound) MarkPick(league, selection, agent);
  return true;
}

DraftRunResult ContinueDraft(Session& session, DraftSelection& selection, const DraftRunHooks& hooks) {
  League& league = session.league;
  DraftLogRecord& draft = league.CurrentDraft;
  const int rounds = std::min<int>(draft.DraftRoundCount, kDraftRounds);
  DraftRunResult result;
  // Set only after a pick made in this run, so going on from a pause gets past the stopping point
  // instead of pausing there again.
  bool pauseNow = false;
  int lastRound = 0;
  for (;;) {
    selection.DraftingTeam = 0;
    selection.SelectedPlayer = 0;
    ShowAgent(hooks, 0);
    int owner = 0;
    int round = 1;
    int pick = 1;
    for (; round <= rounds && owner == 0; ++round) {
      for (pick = 1; pick <= kDraftPicks; ++pick) {
        if (draft.PickOwner(pick, round) == 0 || draft.PickMade(pick, round) != 0) continue;
        owner = draft.PickOwner(pick, round);
        break;
      }
      // Leaving before the loop's increment keeps round at the round of the pick found.
      if (owner != 0) break;
    }
    result.Team = owner;
    if (owner == 0) {
      // Every owned pick is made.
      result.Round = rounds;
      result.Stop = DraftStop::Complete;
      ShowBoth(*session.messages, "Round-By-Round Draft Is Complete!");
      return result;
    }
    selection.DraftingTeam = owner;
    selection.DraftRound = round;
    selection.DraftPick = pick;
    result.Round = round;
    // Tested after the scan, so the result already names the next team, and a finished draft
    // reports Complete rather than a pause.
    if (draft.DraftPause == kPauseAfterPick && pauseNow) {
      result.Stop = DraftStop::AfterPick;
      return result;
    }
    // After the last pick of round 3, lastRound is 3 and the scan finds round 4, so the message
    // says round 3 is complete.
    if (lastRound + 1 == round && draft.DraftPause == kPauseAfterRound && pauseNow) {
      result.Stop = DraftStop::AfterRound;
      ShowBoth(*session.messages, "Round " + std::to_string(round - 1) + " is complete!");
      return result;
    }

    const uint8_t kind = draft.GeneralManagerKind(owner);
    if (kind == kHumanManager) {
      ReloadAgents(session);
      result.Stop = DraftStop::HumanTurn;
      return result;
    }
    if (kind != kComputerManager) {
      result.Stop = DraftStop::OtherKind;
      return result;
    }
    if (hooks.Progress) hooks.Progress(pick, round, owner);
    if (!league.AgentsLoaded) ReloadAgents(session);
    if (FindFreeAgent(session, selection) == 0) {
      ShowBoth(*session.messages, "There are no more available free agents!");
      result.Stop = DraftStop::NoAgent;
      return result;
    }
    const int agent = selection.SuggestedAgent;
    selection.SelectedPlayer = agent;
    // A roster that refuses the agent would leave the pick open for ever: the run stops there.
    if (!Place(session, selection)) {
      result.Stop = DraftStop::NoAgent;
      return result;
    }
    // The next scan depends on this mark: without it the same pick would be found again.
    draft.PickMade(pick, round) = 1;
    if (selection.RoundByRound) StorePickText(league, selection, agent);
    ++result.PicksMade;
    if (draft.DraftPause == kPauseAfterPick) pauseNow = true;
    if (draft.DraftPause == kPauseAfterRound) {
      lastRound = round;
      pauseNow = true;
      // The round pause holds only if no later slot of this round has an owner: with picks 5 and 9
      // owned, pick 5 clears pauseNow and pick 9 leaves it set.
      for (int later = pick + 1; later <= kDraftPicks; ++later)
        if (draft.PickOwner(later, round) != 0) pauseNow = false;
    }
  }
}

}  // namespace huddle
