#include "model/film.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/fixed_text.h"
#include "model/game.h"

namespace huddle {

namespace {

// Appends `text` right-aligned in a field of `width` (as "{:>width}" writes it; longer text stays
// whole).
void AppendRightAligned(std::string& out, std::string_view text, size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out.append(text);
}

// Appends `value`'s digits right-aligned in `width` (0: as they are).
void AppendNumber(std::string& out, int32_t value, size_t width = 0) {
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AppendRightAligned(out, std::string_view(digits, static_cast<size_t>(end - digits)), width);
}

// The play-log texts are written for every play of a game: each is written into the string the
// log line already holds (short texts, kept in the string's own room), part after part, rather
// than made of new strings or through a format string.
void WriteClockText(std::string& out, int32_t seconds) {
  if (seconds < 0) seconds = 0;
  const int32_t rest = seconds % 60;
  out.clear();
  AppendNumber(out, seconds / 60);
  out += ':';
  out += static_cast<char>('0' + rest / 10);
  out += static_cast<char>('0' + rest % 10);
  if (out.size() == 4) out += ' ';
}

void WriteDownDistanceText(std::string& out, int32_t down, int32_t yardsToGo) {
  out.clear();
  AppendNumber(out, down);
  AppendNumber(out, yardsToGo, 3);
}

void WriteFieldPositionText(std::string& out, int32_t yardsToGoal) {
  if (yardsToGoal == 50) {
    out.assign("   50");
    return;
  }
  const int32_t line = yardsToGoal < 50 ? yardsToGoal : 100 - yardsToGoal;
  char text[16] = {'o', 'p', 'p'};
  if (yardsToGoal >= 50) std::copy_n("own", 3, text);
  const char* end = std::to_chars(text + 3, text + sizeof text, line).ptr;
  out.clear();
  AppendRightAligned(out, std::string_view(text, static_cast<size_t>(end - text)), 5);
}

constexpr std::array<std::string_view, 13> kOffenseFormationCodes{
    "", "Bas", "Bas", "Bas", "3W1", "3W2", "4WR", "5WR", "2T1", "2T2", "3TE", "3RB", "Blo"};

std::string_view OffenseFormationCodeText(int32_t formation) {
  return formation >= 1 && formation <= 12 ? kOffenseFormationCodes[static_cast<size_t>(formation)]
                                           : std::string_view();
}

}  // namespace

std::string ClockText(int32_t seconds) {
  std::string text;
  WriteClockText(text, seconds);
  return text;
}

std::string ClockLabelText(int32_t seconds) {
  return std::string(Trim(ClockText(seconds)));
}

std::string DownDistanceText(int32_t down, int32_t yardsToGo) {
  std::string text;
  WriteDownDistanceText(text, down, yardsToGo);
  return text;
}

std::string FieldPositionText(int32_t yardsToGoal) {
  std::string text;
  WriteFieldPositionText(text, yardsToGoal);
  return text;
}

std::string OffenseFormationCode(int32_t formation) {
  return std::string(OffenseFormationCodeText(formation));
}

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string_view DefenseFormationCode(int32_t formation) {
  static constexpr std::array<std::string_view, 16> kCodes{"",    "4-3", "3-4", "5-2", "3-3", "4-2",
                                                           "5-1", "3-2", "4-1", "3-1", "5-3", "5-4",
                                                           "6-2", "6-3", "Blo", "Blo"};
  return formation >= 1 && formation <= 15 ? kCodes[static_cast<size_t>(formation)] : std::string_view();
}

void WriteDefenseCode(std::string& code, int32_t formation, std::string_view coverageDepth,
                      std::string_view coverageType, std::string_view passSpread) {
  code.assign(DefenseFormationCode(formation));
  code += ' ';
  if (coverageDepth == "NORMAL") {
    code += ' ';
  } else if (!coverageDepth.empty()) {
    code += Lower(coverageDepth.front());
  }
  if (!coverageType.empty()) code += coverageType.front();
  if (passSpread != "NORMAL" && !passSpread.empty()) code += Lower(passSpread.front());
}

}  // namespace

std::string DefenseCode(int32_t formation, std::string_view coverageDepth, std::string_view coverageType,
                        std::string_view passSpread) {
  std::string code;
  WriteDefenseCode(code, formation, coverageDepth, coverageType, passSpread);
  return code;
}

PlayLogLine& LogLine(Game& game, int32_t n) {
  size_t index = static_cast<size_t>(std::max(n, 1));
  if (game.PlayLog.size() <= index) game.PlayLog.resize(index + 1);
  return game.PlayLog[index];
}

namespace {

// A line kept from an earlier game of the session, emptied in place: its texts keep their room
// for this game's (a new line's texts would be made anew). Every field is one text.
void ClearLogLine(PlayLogLine& line) {
  static_assert(sizeof(PlayLogLine) == 9 * sizeof(std::string), "every field of the line is cleared here");
  for (std::string* text : {&line.DownDistance, &line.FieldPosition, &line.Clock, &line.Description,
                            &line.OffenseCode, &line.OffenseCallText, &line.DefenseCode, &line.DefenseCallText,
                            &line.ScoreText}) {
    text->clear();
  }
}

}  // namespace

int32_t AdvanceFilm(Game& game) {
  game.FilmPlayCount = std::clamp(game.FilmPlayCount, 0, kFilmCapacity - 1) + 1;
  game.FilmEntriesUsed = std::max(game.FilmEntriesUsed, game.FilmPlayCount);
  return game.FilmPlayCount;
}

// A game's log is about 170 lines.
constexpr size_t kPlayLogRoom = 256;

PlayLogLine& AddPlayLogLine(Game& game) {
  game.PlayLogCount = std::max(game.PlayLogCount, 0) + 1;
  const auto index = static_cast<size_t>(game.PlayLogCount);
  // A line the log grows by is new and empty; only a line kept from an earlier game is cleared.
  if (game.PlayLog.size() <= index) {
    // Room for a whole game's log at once, so that the lines are not moved as the log grows.
    if (game.PlayLog.capacity() <= index) game.PlayLog.reserve(std::max<size_t>(kPlayLogRoom, 2 * index));
    game.PlayLog.resize(index + 1);
    return game.PlayLog[index];
  }
  PlayLogLine& line = game.PlayLog[index];
  ClearLogLine(line);
  return line;
}

namespace {

// Opens the film entry and the play-log line of the play about to be run (see RecordFilmPlay),
// the cities' names aside, the line's texts only when `logTexts`; null on the joining computer,
// which records nothing.
FilmPlay* OpenFilmPlay(Game& game, bool logTexts) {
  if (game.NetClient == "Y") return nullptr;

  if (game.PlayLogCount <= 0) game.PlayLogCount = 1;
  AdvanceFilm(game);

  if (game.YardsToGo < 0) game.YardsToGo = 0;
  FilmPlay& film = game.GameFilm[static_cast<size_t>(game.FilmPlayCount)];
  film.SecondsLeft = static_cast<int16_t>(game.QuarterClock);
  film.Down = static_cast<uint8_t>(game.Down);
  film.YardsToGo = static_cast<uint8_t>(game.YardsToGo);
  film.YardsToGoal = static_cast<uint8_t>(game.YardsToGoal);
  film.Quarter = static_cast<uint8_t>(game.Quarter);
  film.VisitorScore = static_cast<uint8_t>(game.Score[1]);
  film.HomeScore = static_cast<uint8_t>(game.Score[2]);

  PlayLogLine& line = AddPlayLogLine(game);
  game.YardLineNumber = game.YardsToGoal <= 50 ? game.YardsToGoal : 100 - game.YardsToGoal;
  if (!logTexts) return &film;
  WriteDownDistanceText(line.DownDistance, game.Down, game.YardsToGo);
  WriteClockText(line.Clock, game.QuarterClock);
  WriteFieldPositionText(line.FieldPosition, game.YardsToGoal);
  line.OffenseCode.assign(OffenseFormationCodeText(game.OffenseFormation));
  WriteDefenseCode(line.DefenseCode, game.DefenseFormation, game.CoverageDepth, game.CoverageType,
                   game.PassSpread);
  return &film;
}

}  // namespace

void RecordFilmPlay(Game& game, std::string_view visitorCity, std::string_view homeCity) {
  FilmPlay* film = OpenFilmPlay(game, true);
  if (film == nullptr) return;
  // In place: the entries keep their storage from play to play.
  for (auto [name, city] : {std::pair{&film->VisitorName, visitorCity}, std::pair{&film->HomeName, homeCity}}) {
    name->assign(city.substr(0, 15));
    name->resize(15, ' ');
  }
}

void RecordFilmPlay(Game& game) {
  OpenFilmPlay(game, true);
}

void OpenUnloggedFilmPlay(Game& game) {
  OpenFilmPlay(game, false);
}

void SetPlayLogScore(Game& game, int32_t quarterMinutes) {
  int32_t target = game.PlayLogCount;
  if (game.QuarterClock == quarterMinutes * 60) --target;
  if (target < 1) target = 1;
  LogLine(game, target).ScoreText = fmt::format("{}-{}", game.Score[1], game.Score[2]);
}

void RewriteLoggedClock(Game& game) {
  LogLine(game, game.PlayLogCount).Clock = ClockText(game.QuarterClock);
  if (game.FilmPlayCount >= 1 && game.FilmPlayCount <= kFilmCapacity) {
    game.GameFilm[static_cast<size_t>(game.FilmPlayCount)].SecondsLeft =
        static_cast<int16_t>(game.QuarterClock);
  }
}

}  // namespace huddle
