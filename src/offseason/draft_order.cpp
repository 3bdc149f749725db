/*
 * Keeps a draft log's pick owners, made marks and cell texts consistent while an order is entered,
 * filled, randomised or cleared. Round 1 is the base: FollowingPick maps a round 1 pick to its
 * place in a later round, and FillEveryRound and SetRandomDraftOrder both write through it. Picks
 * and rounds count from 1, and owner 0 means that nobody holds the pick. The order routines change
 * only the record and round texts passed in, so a caller has to save them with WriteDraftLogRecord
 * or its own writer.
 */
#include "offseason/draft_order.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/fixed_text.h"
#include "common/record_file.h"

namespace huddle {

namespace {

size_t Index(int pick, int round) {
  return DraftLogRecord::PickIndex(pick, round);
}

// The count is a stored value, so it is capped here to keep loops over rounds within the log's
// arrays; a stored 60 gives 50.
int RoundsInUse(const DraftLogRecord& draft) {
  return std::min<int>(draft.DraftRoundCount, kDraftRounds);
}

std::string BlankPickText() {
  return std::string(kPickTextLength, ' ');
}

}  // namespace

std::vector<int> SortedDraftTeams(const CityNameList& cityNames) {
  std::vector<int> teams;
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!Trim(cityNames[static_cast<size_t>(location)]).empty()) teams.push_back(location);
  }
  auto name = [&cityNames](int location) -> const std::string& {
    return cityNames[static_cast<size_t>(location)];
  };
  // Equal names are not swapped with each other, yet an exchange can still reorder them: B1, B2, A
  // becomes A, B2, B1. A library sort could order such ties differently, and SetRandomDraftOrder's
  // draws index this list.
  for (size_t i = 0; i < teams.size(); ++i) {
    for (size_t j = i; j < teams.size(); ++j) {
      if (name(teams[i]) > name(teams[j])) std::swap(teams[i], teams[j]);
    }
  }
  return teams;
}

DraftLogRecord ReadDraftLogRecord(const Setup& setup) {
  return RecordFile(setup.LeagueFolder, kDraftLogFile, kDraftLogSlotLength).Read<DraftLogRecord>(1);
}

void WriteDraftLogRecord(const Setup& setup, const DraftLogRecord& draft) {
  RecordFile(setup.LeagueFolder, kDraftLogFile, kDraftLogSlotLength).Write(1, draft);
}

bool IsPickMade(const DraftLogRecord& draft, int pick, int round) {
  return draft.PicksMade.at(Index(pick, round)) != 0;
}

int PickOwnerOf(const DraftLogRecord& draft, int pick, int round) {
  return draft.PickOwners.at(Index(pick, round));
}

// With 10 teams, pick 3 of a loop draft becomes pick 8 in round 2 and pick 3 again in round 3.
int FollowingPick(uint8_t style, int teamCount, int pick, int round) {
  return style == kLoopDraft && round % 2 == 0 ? teamCount - pick + 1 : pick;
}

// Replaces the owner even when the pick is already made, unlike FillEveryRound. Team locations end
// at 192, so they fit the byte.
void EnterTeamAtPick(DraftLogRecord& draft, int team, int pick, int round) {
  draft.PickOwner(pick, round) = static_cast<uint8_t>(team);
}

void FillEveryRound(DraftLogRecord& draft, int team, int pick, int teamCount) {
  for (int round = 2; round <= RoundsInUse(draft); ++round) {
    const int target = FollowingPick(draft.DraftStyle, teamCount, pick, round);
    // A pick above teamCount mirrors out of range in an even loop round: pick 12 of 10 teams gives
    // -1.
    if (target < 1 || target > kDraftPicks) continue;
    if (!IsPickMade(draft, target, round)) draft.PickOwner(target, round) = static_cast<uint8_t>(team);
  }
}

void CancelPick(DraftLogRecord& draft, std::vector<DraftRoundRecord>& rounds, int pick, int round) {
  draft.PickMade(pick, round) = 0;
  rounds.at(static_cast<size_t>(round)).PickNames.at(static_cast<size_t>(pick)) = BlankPickText();
}

void ClearDraftOrder(DraftLogRecord& draft, std::vector<DraftRoundRecord>& rounds) {
  for (int round = 1; round <= RoundsInUse(draft); ++round) {
    for (int pick = 1; pick <= kDraftPicks; ++pick) {
      draft.PickOwner(pick, round) = 0;
      rounds.at(static_cast<size_t>(round)).PickNames[static_cast<size_t>(pick)] = BlankPickText();
    }
  }
}

bool DraftHasBegun(const DraftLogRecord& draft, int teamCount) {
  const int picks = std::min(teamCount, kDraftPicks);
  for (int round = 1; round <= RoundsInUse(draft); ++round) {
    for (int pick = 1; pick <= picks; ++pick) {
      if (IsPickMade(draft, pick, round)) return true;
    }
  }
  return false;
}

void SetRandomDraftOrder(DraftLogRecord& draft, const std::vector<int>& teams, Dice& dice) {
  draft.PickOwners.fill(0);
  const int teamCount = std::min<int>(static_cast<int>(teams.size()), kDraftPicks);
  std::vector<bool> placed(teams.size(), false);
  for (int pick = 1; pick <= teamCount; ++pick) {
    std::optional<size_t> chosen;
    for (int draw = 0; draw < kMaxOrderDraws && !chosen; ++draw) {
      auto i = static_cast<size_t>(dice.RollDice(teamCount) - 1);
      if (!placed[i]) chosen = i;
    }
    // A generator that keeps missing the last teams must not hang the window.
    if (!chosen)
      chosen = static_cast<size_t>(std::find(placed.begin(), placed.end(), false) - placed.begin());
    placed[*chosen] = true;
    draft.PickOwner(pick, 1) = static_cast<uint8_t>(teams[*chosen]);
  }
  // Round 1 must be complete before it is copied. All rounds are filled, not just those in use, so
  // raising the round count later finds owners already there.
  for (int round = 2; round <= kDraftRounds; ++round) {
    for (int pick = 1; pick <= teamCount; ++pick) {
      draft.PickOwner(FollowingPick(draft.DraftStyle, teamCount, pick, round), round) =
          draft.PickOwner(pick, 1);
    }
  }
}

std::string DraftCellText(const DraftLogRecord& draft, const std::vector<DraftRoundRecord>& rounds,
                          const CityNameList& cityNames, int pick, int round) {
  if (IsPickMade(draft, pick, round))
    return rounds.at(static_cast<size_t>(round)).PickNames.at(static_cast<size_t>(pick));
  const int owner = PickOwnerOf(draft, pick, round);
  // Owner 0 gives an empty cell, and the range test also guards the index into the city names.
  if (owner < 1 || owner > kTeamLocations) return {};
  return std::string(RTrim(cityNames[static_cast<size_t>(owner)]));
}

void SetAllGeneralManagers(DraftLogRecord& draft, const std::vector<int>& teams, uint8_t kind) {
  for (int team : teams) draft.GeneralManagerKind(team) = kind;
}

}  // namespace huddle
