#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace huddle {

struct Game;

// The film holds at most this many plays; once full, every further play overwrites the last entry.
constexpr int32_t kFilmCapacity = 251;
// Record length of the film file; each entry uses the first 839 bytes of its record.
constexpr size_t kFilmRecordLength = 900;

// One play of a game film, as the film file stores it.
struct FilmPlay {
  std::string VisitorName;  // first 15 characters of the slot-1 city
  std::string HomeName;
  uint8_t Quarter = 0;
  int16_t SecondsLeft = 0;  // seconds left in the quarter at the snap
  uint8_t VisitorScore = 0;
  uint8_t HomeScore = 0;
  uint8_t Down = 0;
  uint8_t YardsToGo = 0;
  uint8_t YardsToGoal = 0;
  uint8_t LineCount = 0;  // narration lines of the play; only the first 20 are kept
  std::array<std::string, 20> Lines{};

  bool operator==(const FilmPlay&) const = default;

  template <class Io>
  void Fields(Io& io) {
    io.Text(VisitorName, 15);
    io.Text(HomeName, 15);
    io(Quarter);
    io(SecondsLeft);
    io(VisitorScore);
    io(HomeScore);
    io(Down);
    io(YardsToGo);
    io(YardsToGoal);
    io(LineCount);
    io.TextArray(Lines, 40);
  }
};

// One line of the play log (the game's drive chart), as the box file stores it.
struct PlayLogLine {
  std::string DownDistance;     // "3  5", or "Qtr" on a period marker line
  std::string FieldPosition;    // "opp35", " opp5", "own20", "   50"
  std::string Clock;            // clock text
  std::string Description;      // the play, or a period title
  std::string OffenseCode;      // formation code, "---" on kicks
  std::string OffenseCallText;  // call and result marks
  std::string DefenseCode;      // formation and coverage code, "---" on kicks
  std::string DefenseCallText;
  std::string ScoreText;  // "14-7"

  bool operator==(const PlayLogLine&) const = default;

  template <class Io>
  void Fields(Io& io) {
    io.Text(DownDistance, 5);
    io.Text(FieldPosition, 6);
    io.Text(Clock, 6);
    io.Text(Description, 25);
    io.Text(OffenseCode, 3);
    io.Text(OffenseCallText, 21);
    io.Text(DefenseCode, 7);
    io.Text(DefenseCallText, 21);
    io.Text(ScoreText, 6);
  }
};

// The clock as the game shows it: "12:34", "2:05 " (a four-character text gets one trailing space).
// A clock run below zero reads "0:00 ".
std::string ClockText(int32_t seconds);
// The game window's clock label: the same clock without its trailing blank ("2:05", "0:07").
std::string ClockLabelText(int32_t seconds);

// The play log's down-and-distance field: the down digit and the yards to go right-aligned in 3.
std::string DownDistanceText(int32_t down, int32_t yardsToGo);
// The play log's field position: "own"/"opp" and the yard line right-aligned in 5, "   50" at midfield.
std::string FieldPositionText(int32_t yardsToGoal);
// "Bas", "3W1", ... "Blo" by offensive formation 1..12; empty for any other value.
std::string OffenseFormationCode(int32_t formation);
// The defensive formation, a space, the coverage depth letter (space when normal), the coverage
// letter and, when the spread is not normal, its letter: "3-4 dMo", "3-4  Z".
std::string DefenseCode(int32_t formation, std::string_view coverageDepth, std::string_view coverageType,
                        std::string_view passSpread);

// Line n of the play log, growing the log as needed (n from 1).
PlayLogLine& LogLine(Game& game, int32_t n);
// Adds a line after the current one and returns it.
PlayLogLine& AddPlayLogLine(Game& game);

// Moves the film on to the next play's entry and returns its number: a full film keeps taking
// plays into its last entry, and nothing is ever written past it.
int32_t AdvanceFilm(Game& game);

// Opens the film entry and the play-log line of the play about to be run, from the situation
// before the snap. The joining computer of a network game records nothing.
void RecordFilmPlay(Game& game, std::string_view visitorCity, std::string_view homeCity);
// The same for a film nobody keeps: the entry takes the situation but not the cities' names (it
// keeps the names it holds, which a game's start empties).
void RecordFilmPlay(Game& game);
// The same for a game whose play log nobody reads either: the log line is opened (counted and
// emptied) but takes none of the situation's texts.
void OpenUnloggedFilmPlay(Game& game);

// Writes the score into the current play-log line, or the line before it when a new period has
// just begun (its header line follows the play).
void SetPlayLogScore(Game& game, int32_t quarterMinutes);

// Rewrites the clock of the current play-log line and film entry after the clock was changed.
void RewriteLoggedClock(Game& game);

}  // namespace huddle
