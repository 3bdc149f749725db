#pragma once

// The draft order: which team location owns each pick of each round, the number of rounds and the
// style ("Loop" reverses the order in every even round, "Standard" repeats it), and the general
// manager of each team. These routines change the draft log in memory (League::CurrentDraft and
// DraftRounds); the windows decide when it is written.

#include <cstdint>
#include <string>
#include <vector>

#include "common/dice.h"
#include "league/league.h"
#include "league/league_list.h"
#include "league/setup.h"
#include "league/small_files.h"

namespace huddle {

inline constexpr uint8_t kLoopDraft = 1;
inline constexpr uint8_t kStandardDraft = 2;
inline constexpr uint8_t kHumanManager = 0;
inline constexpr uint8_t kComputerManager = 1;
inline constexpr int kPickTextLength = 25;
// Draws of one pick of a random order before the first unplaced team in list order is taken.
inline constexpr int kMaxOrderDraws = 100000;

// The occupied team locations (a city name that is not blank) sorted by city name with the
// exchange sort of the draft (for i, for j = i.., swap when name i > name j, character codes).
std::vector<int> SortedDraftTeams(const CityNameList& cityNames);

// Record 1 of the draft log alone, as the order and general-manager windows read and write it.
// "DraftLog" is found whatever the case of its name; a missing file reads as zeros.
DraftLogRecord ReadDraftLogRecord(const Setup& setup);
void WriteDraftLogRecord(const Setup& setup, const DraftLogRecord& draft);

bool IsPickMade(const DraftLogRecord& draft, int pick, int round);
int PickOwnerOf(const DraftLogRecord& draft, int pick, int round);

// The pick that continues pick `pick` of round 1 in round `round`: reversed (teamCount - pick + 1)
// in the even rounds of a "Loop" draft, the same pick otherwise.
int FollowingPick(uint8_t style, int teamCount, int pick, int round);

// Gives pick `pick` of round `round` to `team`.
void EnterTeamAtPick(DraftLogRecord& draft, int team, int pick, int round);
// Gives the picks that follow pick `pick` of round 1 in rounds 2..DraftRoundCount to `team`, except
// those already made.
void FillEveryRound(DraftLogRecord& draft, int team, int pick, int teamCount);

// Opens a made pick again (owner kept, text blank); the player stays on the roster he joined.
void CancelPick(DraftLogRecord& draft, std::vector<DraftRoundRecord>& rounds, int pick, int round);

// Empties the owners and texts of every pick of the rounds in use; the made marks stay.
void ClearDraftOrder(DraftLogRecord& draft, std::vector<DraftRoundRecord>& rounds);

// True when any of picks 1..teamCount of the rounds in use has been made.
bool DraftHasBegun(const DraftLogRecord& draft, int teamCount);

// A random order of `teams` (the sorted team list) for round 1, continued through all 50 rounds by
// the draft style. Every owner of all rounds is cleared first.
void SetRandomDraftOrder(DraftLogRecord& draft, const std::vector<int>& teams, Dice& dice);

// The text of a grid cell: the pick's stored text once it has been made, else the owner's city.
std::string DraftCellText(const DraftLogRecord& draft, const std::vector<DraftRoundRecord>& rounds,
                          const CityNameList& cityNames, int pick, int round);

// Sets the general manager of every listed team.
void SetAllGeneralManagers(DraftLogRecord& draft, const std::vector<int>& teams, uint8_t kind);

}  // namespace huddle
