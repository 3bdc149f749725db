#pragma once

// The free-agent pool "AGENTS" in the league folder: every player who belongs to no team.
//
// Agent n occupies records 7n-6 to 7n (100-byte records), the same seven records in the same
// order as a roster file. A record shorter than 100 bytes is written with its data only, so a
// file whose last record is a depth-chart record ends 5 bytes short of a whole record. The file is
// never compacted: a drafted agent keeps his place with team byte 0, and every reader skips him.

#include <cstdint>
#include <span>
#include <string>

#include "common/dice.h"
#include "common/record_file.h"
#include "league/league.h"
#include "league/setup.h"
#include "model/roster_file.h"

namespace huddle {

inline constexpr const char* kAgentsFileName = "AGENTS";
inline constexpr size_t kAgentRecordLength = 100;
// The team byte of an agent still available to the draft.
inline constexpr uint8_t kFreeAgentTeam = 255;
// The largest valid salary, in thousands.
inline constexpr int32_t kMaxSalary = 32000;

// Agents in a file of `length` bytes: Int(length / 700 + 0.9), so a trailing part of at least 70
// bytes counts as a whole agent whose missing records read as zeros.
int64_t AgentCountOf(uint64_t length);

// Appends one player to a pool held in memory: team byte 255, then his seven records at r + 1 to
// r + 7, where r = Int(length / 100 + 0.9) is the number of records the image holds.
void AppendAgent(RecordImage& agents, PlayerRecords player);
// Appends a player's seven records as they are (team byte included) after the r records the image
// holds, r counted as above: the same rule for the pool and for a roster file being filled.
void AppendPlayerRecords(RecordImage& file, const PlayerRecords& player);

// Appends players to "AGENTS" in the league folder (created when missing) in one replacement of
// the file, and marks the pool in memory stale.
void AppendAgents(const Setup& setup, League& league, std::span<const PlayerRecords> players);

// Marks the pool in memory stale and empties its arrays, so that the next user loads the file.
void ForgetAgents(League& league);

// The agent passer rating of a real-life line (0 without pass attempts), to one decimal.
double AgentPasserRating(const StatLine& realLife);

// The three draft values of an available agent, after the load's repairs. Draws from `dice` in
// this order: primary, secondary, special.
struct AgentValues {
  int32_t Primary = 0;
  int32_t Secondary = 0;
  int32_t Special = 0;
};
AgentValues AgentDraftValues(const PlayerRecord& player, const StatLine& realLife,
                             const PlayerRatings& ratings, Dice& dice);

// An agent lineman's blocking ratings below 3 raised to 3 (a blocker rated lower would never
// play): offensive positions "G", "T", "C", "C-G", "C-T", "C-G-T", "G-T" and "OL".
void RaiseLinemanBlocking(const PlayerRecord& player, PlayerRatings& ratings);

// What the caller shows after a load: a message box when the pool is empty.
struct AgentsLoadResult {
  bool NoAgents = false;
  std::string Message;
  std::string Title;
};

// Reads the whole pool into the League's agent arrays, repairs a few values in memory (an
// offensive code "C-G-T" becomes "OL", linemen's blocking ratings below 3 become 3, salaries
// outside 0..32000 become 0), computes the draft values of every available agent and marks the
// pool loaded. A missing file is created empty. The arrays grow with the file, so no agent is
// ever cut off.
AgentsLoadResult LoadAgents(const Setup& setup, League& league, Dice& dice);

}  // namespace huddle
