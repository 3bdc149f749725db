#pragma once

// Resuming a game from its checkpoint: the league data and both teams are loaded fresh, the saved
// game state is read back from the checkpoint (a box file) and merged with the reloaded teams, and
// the game is left at the start of the interrupted call for the game window to take up.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/team_misc.h"

namespace huddle {

struct Session;
struct TeamSlots;
struct RulesRecord;

// A checkpoint shorter than this is refused as corrupt.
inline constexpr uint64_t kMinCheckpointBytes = 55000;
// The copy of the checkpoint as it stood one play earlier.
inline constexpr const char* kPreviousPlayCheckpoint = "Resume Previous Play.HAL";
// The play-log line a resume of the previous-play copy adds.
inline constexpr const char* kResumedPreviousPlayLine = "Game Resumed-Prev Play";

// Resumes the checkpoint `fileName` of the league folder. A file shorter than kMinCheckpointBytes
// (or one that is missing or not a regular file), or one whose game fails the checks of
// CheckpointFileFault, is refused with "The game file <name> is corrupt!" and changes nothing but
// NewsNeedsRebuild; the result is then false. A league file that cannot be loaded throws. Otherwise the game is
// restored with ResumingGame "Y" and the result is true: the caller shows the game window, whose
// activation continues the game.
bool ResumeGame(Session& session, const std::string& fileName);

// The phase a resumed game starts in: the start of the call the checkpoint interrupted.
std::string ResumePhase(std::string_view savedPhase);

// True for the previous-play copy, in any letter case.
bool IsPreviousPlayCheckpoint(std::string_view fileName);

// A reloaded team's TEAMMISC record merged with the record the checkpoint saved: the game parts of
// the counters a game keeps come from the saved record, and the season part of those the engine
// counts into both during play becomes the reloaded season part plus the saved game part.
void MergeTeamGameRecord(TeamMiscRecord& reloaded, const TeamMiscRecord& saved);

// The reloaded season breakdown lines of slot `slot` take this game's figures back in: blocking,
// penalty and blocked-kick counters for every player, and every breakdown table for the ball
// carriers and passers.
void MergeGameAnalysis(TeamSlots& slots, int slot);

// The over-use levels of slot `slot`'s players from their real-life, season and game lines, by
// the rules' season and game usage options.
void SetResumedUsageLevels(TeamSlots& slots, const RulesRecord& rules, int slot);

// The game's injury text rebuilt from the game lines: "Name(ABC-n)" entries joined by ", ".
std::string ResumedInjuryText(const TeamSlots& slots);

}  // namespace huddle
