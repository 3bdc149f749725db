#pragma once

// The box file of a game (box_file_records.h has its layout): the writer that game end and the
// checkpoint call, and the readers that the resume, the game import and the views call. Every
// routine works on the game in the Session's two team slots and its Game.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "boxscore/box_file_records.h"
#include "engine/box_file_writer.h"
#include "model/team_misc.h"

namespace huddle {

struct Session;

struct BoxWriteOptions {
  // The date in the box-score heading, "mm-dd-yyyy".
  std::string Today;
  // An imported game keeps the team game records of the file it came from: when set, these
  // (visitor [1], home [2]) are written as they stand instead of the slots' records.
  const std::array<TeamMiscRecord, 3>* ImportedTeamGameRecords = nullptr;
};

// The whole file image of the game, 81,000 bytes. Fills the sidelined and player-status tables of
// both slots' team game records on the way and applies the header's clamps to the game state.
std::vector<uint8_t> BuildBoxFile(Session& session, const BoxWriteOptions& options);

// The 126 lines of the box-score text area: the text, "ENDBOX" after it when it has fewer than
// 126 lines, then blank lines.
std::vector<std::string> BoxScoreAreaLines(const std::vector<std::string>& text);
// The 260 lines of the fine-print area: the plays, "GAME", "ENDFINEPRINT", then blank lines;
// line 220 reads "ENDFINEPRINT" whatever it would hold, so a reader stopping at the first one sees
// at most 219 lines.
std::vector<std::string> FinePrintAreaLines(const std::vector<std::string>& text);

// Writes the image to `file`, replacing any file of that name whole: a checkpoint written after
// every play is never left half-written.
void WriteBoxFile(Session& session, const std::filesystem::path& file, const BoxWriteOptions& options);

// Records 1 to 4 into the first 400 bytes of `image`; nothing while a mass autoplay runs. On the
// way a negative YardsToGoal, RealSeasonGames, ChallengesLeft or TimeoutsLeft becomes 0 and a
// PlayLogCount above 255 becomes 255 in the game state itself. Penalty and sack yards above 255
// are stored as 255; the game keeps its totals. A value that does not fit its byte or Integer
// field is stored at the nearer end of the field's range.
void WriteBoxHeader(Session& session, std::span<uint8_t> image);

// Reads a current-layout box file back into the game state. `resumingGame` asks for the full
// restore of a game in progress (phase, calls, sides, park, weather of record 1). The play log is
// rebuilt from the fine print after its two heading lines, one entry per line up to the marker
// lines; PlayLogCount becomes the number of entries taken. Throws when the file does not exist.
void ReadBoxFile(Session& session, const std::filesystem::path& file, bool resumingGame);

// Restores the game state records 1 to 4 of `image` hold; values both records hold come from
// record 4 last.
void ReadBoxHeader(Session& session, std::span<const uint8_t> image, bool resumingGame);

// Reads an older-layout (60,000-byte) box file: header, scoring summary, play log, team game
// records, game lines and analysis tables; no scouting logs. Throws when the file does not exist.
void ReadOldBoxFile(Session& session, const std::filesystem::path& file, bool resumingGame);

// The writer game end calls for a finished league game: today's date, the settings' box style.
class LeagueBoxFileWriter : public BoxFileWriter {
 public:
  void WriteBoxFile(Session& session, const std::filesystem::path& file) override;
  std::optional<std::vector<uint8_t>> BoxFileImage(Session& session) override;
};

}  // namespace huddle
