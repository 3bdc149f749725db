#pragma once

// Once the call is final, what was called is written into four records before the play is run:
// the analysis lines the game window shows for the play, the two call columns of the play's line
// in the play log, one entry in each side's scouting log of this game, and the tendency tallies of
// both teams (season and this game).

#include <cstdint>
#include <string>

namespace huddle {

struct Session;

// Width of the offence's and the defence's call column of a play-log line.
inline constexpr size_t kCallColumnWidth = 21;

// The whole step: analysis lines, FumbleOutcome "N", the play's film entry and play-log line
// (RecordFilmPlay), the two call columns, the scouting entries and the tallies. `calledKind` is
// PlayKind as the call gave it before any change at the snap (1 run, 2 pass); it chooses between
// the run and pass labels of the offence's column.
void RecordPlayAtSnap(Session& session, int32_t calledKind);

// The parts of that step, in its order.
void WriteAnalysisLines(Session& session);
void WriteCallColumns(Session& session, int32_t calledKind);
void WriteScoutEntries(Session& session);
void CountTendencies(Session& session);

}  // namespace huddle
