#pragma once

// Moving a team between its files and a team slot: LoadTeam reads every per-team file of a team
// location into slot 1 or 2 with the repairs and upgrades made while reading; SaveTeam writes the
// slot back, always in the current roster layout.

#include <array>
#include <string>

#include "common/session.h"
#include "common/write_journal.h"
#include "league/league.h"
#include "league/league_list.h"
#include "league/setup.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// What a load or a save needs to know about the game in progress, if any.
struct TeamGameState {
  bool GameInProgress = false;
  std::string GameType = "L";     // "L" league game, "E" exhibition
  bool PlayoffGame = false;       // a playoff game counts into the files only with the bracket's option
  bool SavingCheckpoint = false;  // the in-game checkpoint: injuries do not count down
};

// Which team goes where.
struct TeamTransfer {
  int CurrentTeam = 0;  // team location 1..192: the record number in every per-team file
  int TeamSlot = 1;     // 1 or 2
  // Files only: the team is read with its repairs but not completed for play (lineup checks,
  // ratings, usage, salaries, computer coach).
  bool RawTeamLoad = false;
  // A game start (LoadGameTeams): the caller fills the side's empty places and roles for the game
  // right after the load, so the roles the load's own fill gave in the game are not kept for it.
  bool GameStart = false;
  // Another team's full load follows at once (the visitor's at a game start): the players' run
  // and catch adjustments, which every full load works out anew for both slots, are left to it.
  bool AnotherLoadFollows = false;
};

// What a team load needs to know of the session's game (GameInProgress, GameType, PlayoffGame,
// SavingCheckpoint).
TeamGameState SessionTeamGameState(const Session& session);

// Reads team `CurrentTeam` from the league folder into slot `TeamSlot` of the session's team
// slots, counting the session's game in progress, if any. Missing files and records read as zeros and the repairs leave a usable team; nothing is
// reported. The rules' season length below 4 becomes 4. A full load then completes the team
// (CompleteTeamLoad): it reads the league's city list, sets the game's team of the slot and may
// rebuild the computer coach's lineups, drawing from the session's dice.
void LoadTeam(Session& session, const TeamTransfer& transfer);

// Writes slot `TeamSlot` back under team `CurrentTeam` (nothing when it is 0), stamping the
// current layout; the session's game in progress decides what counts into the files. The roster file is replaced whole, so a failure leaves the old one intact.
void SaveTeam(Session& session, const TeamTransfer& transfer);
// SaveTeam's writes, in its order, to be made later (by a caller that writes a group of files as
// one unit); the slot is stamped and updated as SaveTeam does.
std::vector<FileWrite> TeamSaveWrites(Session& session, const TeamTransfer& transfer);

// Player p's seven records into, or out of, slot `slot` (statistics sets 1 and 2).
void PutInSlot(TeamSlots& slots, int slot, size_t p, const PlayerRecords& r);
PlayerRecords TakeFromSlot(const TeamSlots& slots, int slot, size_t p);

// The older layout's side files, read by a full load of a team still in that layout: the photo
// names ("PHOTO") into SlotPhotos and each player's PhotoFile, and the season breakdowns
// ("STAT2000") into SlotAnalysisRecords and the players' analysis lines.
void LoadPhotos(const Setup& setup, TeamSlots& slots, int currentTeam, int teamSlot);
void LoadAnalysisRecords(const Setup& setup, TeamSlots& slots, int currentTeam, int teamSlot);

}  // namespace huddle
