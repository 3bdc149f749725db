#pragma once

// The lineup autofill: fills every empty slot of a side's 12 offensive and 15 defensive formations
// and every unassigned special-team role from the side's roster, then recomputes the side's unit
// ratings. It never moves a player who already holds a slot or a role: callers who want new
// lineups erase them first (EraseLineups); callers who take a player out empty his slots and let
// the autofill fill the holes.
//
// Each empty slot goes to the candidate with the highest score (roster order breaks ties: the
// lower index keeps the slot). On offence position fit dominates (+10000), then the computer
// depth chart (+1000 per rank) and a usage bonus (+1000), then statistics and ratings; in a game
// over-use marks take the depth and usage bonuses away, a decided game rests the first-choice
// players, and the starters-only moments bring them back. On defence position fit is worth +5000
// and ratings and real-life defensive figures decide the rest. Special-team roles go by the
// special-teams position code and the real-life kicking and returning figures.

#include <array>
#include <cstdint>
#include <string>

#include "coach/coach_situation.h"
#include "coach/position_codes.h"
#include "common/dice.h"
#include "league/rules_record.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

struct Session;

// The fill's classification of a player's position codes.
struct FillCodes {
  coach::OffCode off = coach::OffCode::kOther;
  coach::DefGroup group = coach::DefGroup::kOther;
  coach::DefCode def = coach::DefCode::kOther;
  bool blankDefense = false;  // no defensive code at all
  bool operator==(const FillCodes&) const = default;
};

// The players' classified codes, the fills' figures of them that read only run-fixed lines and
// ratings, and who is of the team, kept for one quiet run of the between-play driver: within it nothing but the game changes
// the players, and the game changes no code, no real-life line, no team and no activity, so the
// fills of the run classify each player once instead of on every fill. Between runs anything may have changed (roster edits, another
// player in a roster index, a new game): a side's entries stand only for the run they were taken
// in. Never shared between sessions (each numbers its runs from 1): the driver holds one for its
// run.
class FillCodesMemo {
 public:
  struct Side {
    uint64_t quietRun = 0;  // the run the entries were taken in
    std::array<bool, kSlotPlayerEntries> known{};
    std::array<FillCodes, kSlotPlayerEntries> codes{};
    // Each player's runner and receiver scores of a fill that does not pace them (from his
    // real-life carries and games and his receiving rating, which no game changes), worked out at
    // the first fill of the run that reads them.
    std::array<bool, kSlotPlayerEntries> figured{};
    // (Only the marks of what is known are set when the memo is made: a driver makes one for each
    // game, and the rest is written before it is read.)
    std::array<int32_t, kSlotPlayerEntries> runner;
    std::array<int32_t, kSlotPlayerEntries> receiver;
    // The side's players of the game's team who are not inactive, in roster order, listed at the
    // run's first fill (no game changes a player's team or activity).
    bool membersKnown = false;
    int memberCount = 0;
    std::array<uint8_t, kRosterPlayers> members;
    // Each player's defensive rating scores of the first three groups of fronts and his tackles
    // and interceptions as every front adds them (from his defensive ratings and real-life line,
    // which no game changes), worked out at the first defensive fill of the run that reads them.
    uint64_t defenseRun = 0;  // the run they were worked out in
    std::array<bool, kSlotPlayerEntries> defenseRated{};
    std::array<std::array<int32_t, 3>, kSlotPlayerEntries> defenseBase;
    std::array<int32_t, kSlotPlayerEntries> defenseExtra;
  };

  // The side's kept codes for `quietRun` (dropped first where they were taken in another run), or
  // nullptr outside a quiet run (0).
  Side* For(int side, uint64_t quietRun);

 private:
  std::array<Side, 3> sides_;
};

// Player p's codes as they stand (coach/position_codes.h).
FillCodes ClassifyFillCodes(const PlayerRecord& player);

// The option of one autofill call. The game flow's facts (GameInProgress, GameUnderway) are the
// Game's, and the call leaves the filled side's margin in Game::ScoreMargin. The players'
// over-use levels and marks and the team's games played and usage scale are the team slots' (set
// by the team load); marks persist between calls until cleared, and outside a game every call
// clears them.
struct AutofillState {
  std::string RatingsOnly = "N";  // "Y": recompute the unit ratings only
};

// The parts of a session the fillers work on.
struct AutofillContext {
  TeamSlots& slots;
  const Tables& tables;
  const RulesRecord& rules;
  Game& game;  // situation, GameTeams, GameType, GameInProgress, GameUnderway, FieldRedrawNeeded
  AutofillState state;
  // GameDecided (set from the game situation in a game, "N" outside one) and StartersOnly
  // (recomputed by each filler, so the defensive filler's value is left behind).
  CoachSituation& situation;
  Dice& dice;
  // The between-play driver's quiet run the fill belongs to (EngineTallies::QuietRunFor; 0 for
  // none), handed to ComputeUnitRatings: within it nothing but the game changes the teams or the
  // tables. Only the engine can tell it; the session's fill leaves it 0.
  uint64_t quietRun = 0;
  // Where the caller keeps the session's classified codes (nullptr: every fill classifies them).
  // Read only within a quiet run.
  FillCodesMemo* codesMemo = nullptr;
};

// Fills the lineups and roles of `side` (offence, defence, special teams, in this order) and
// recomputes its unit ratings. Only players whose team byte is game.GameTeams[side] are
// candidates. In a game the coach situation is recomputed first (it decides GameDecided).
void AutofillLineups(const AutofillContext& c, int side);

// The autofill on the session's slots, tables, rules, game, coach situation and dice.
AutofillContext SessionAutofill(Session& session, AutofillState state = {});

// The three fillers, in the order AutofillLineups runs them.
void AutofillOffense(const AutofillContext& c, int side);
void AutofillDefense(const AutofillContext& c, int side);
void AutofillSpecialTeams(const AutofillContext& c, int side);

}  // namespace huddle
