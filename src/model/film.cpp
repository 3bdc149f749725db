#include "model/film.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/fixed_text.h"
#include "model/game.h"

namespace huddle {

namespace {

// `text` right-aligned in a field of `width` (as "{:>width}" writes it; longer text stays whole).
std::string RightAligned(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

// The play-log texts are written for every play of a game: built by hand rather than through a
// format string.
std::string ClockText(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  const int32_t rest = seconds % 60;
  std::string text = std::to_string(seconds / 60);
  text += ':';
  text += static_cast<char>('0' + rest / 10);
  text += static_cast<char>('0' + rest % 10);
  if (text.size() == 4) text += ' ';
  return text;
}

std::string ClockLabelText(int32_t seconds) {
  return std::string(Trim(ClockText(seconds)));
}

std::string DownDistanceText(int32_t down, int32_t yardsToGo) {
  return std::to_string(down) + RightAligned(std::to_string(yardsToGo), 3);
}

std::string FieldPositionText(int32_t yardsToGoal) {
  if (yardsToGoal == 50) return "   50";
  int32_t line = yardsToGoal < 50 ? yardsToGoal : 100 - yardsToGoal;
  return RightAligned((yardsToGoal < 50 ? "opp" : "own") + std::to_string(line), 5);
}

std::string OffenseFormationCode(int32_t formation) {
  static constexpr std::array<const char*, 13> kCodes{"",    "Bas", "Bas", "Bas", "3W1", "3W2", "4WR",
                                                      "5WR", "2T1", "2T2", "3TE", "3RB", "Blo"};
  return formation >= 1 && formation <= 12 ? kCodes[formation] : "";
}

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string DefenseFormationCode(int32_t formation) {
  static constexpr std::array<const char*, 16> kCodes{"",    "4-3", "3-4", "5-2", "3-3", "4-2", "5-1", "3-2",
                                                      "4-1", "3-1", "5-3", "5-4", "6-2", "6-3", "Blo", "Blo"};
  return formation >= 1 && formation <= 15 ? kCodes[formation] : "";
}

}  // namespace

std::string DefenseCode(int32_t formation, std::string_view coverageDepth, std::string_view coverageType,
                        std::string_view passSpread) {
  std::string code = DefenseFormationCode(formation) + " ";
  if (coverageDepth == "NORMAL") {
    code += ' ';
  } else if (!coverageDepth.empty()) {
    code += Lower(coverageDepth.front());
  }
  if (!coverageType.empty()) code += coverageType.front();
  if (passSpread != "NORMAL" && !passSpread.empty()) code += Lower(passSpread.front());
  return code;
}

PlayLogLine& LogLine(Game& game, int32_t n) {
  size_t index = static_cast<size_t>(std::max(n, 1));
  if (game.PlayLog.size() <= index) game.PlayLog.resize(index + 1);
  return game.PlayLog[index];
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
  line = PlayLogLine{};
  return line;
}

void RecordFilmPlay(Game& game, std::string_view visitorCity, std::string_view homeCity) {
  if (game.NetClient == "Y") return;

  // A full film keeps taking plays into its last entry; nothing is ever written past it.
  game.FilmPlayCount = std::clamp(game.FilmPlayCount, 0, kFilmCapacity - 1);
  if (game.PlayLogCount <= 0) game.PlayLogCount = 1;
  ++game.FilmPlayCount;

  if (game.YardsToGo < 0) game.YardsToGo = 0;
  FilmPlay& film = game.GameFilm[static_cast<size_t>(game.FilmPlayCount)];
  // In place: the entries keep their storage from play to play.
  for (auto [name, city] : {std::pair{&film.VisitorName, visitorCity}, std::pair{&film.HomeName, homeCity}}) {
    name->assign(city.substr(0, 15));
    name->resize(15, ' ');
  }
  film.SecondsLeft = static_cast<int16_t>(game.QuarterClock);
  film.Down = static_cast<uint8_t>(game.Down);
  film.YardsToGo = static_cast<uint8_t>(game.YardsToGo);
  film.YardsToGoal = static_cast<uint8_t>(game.YardsToGoal);
  film.Quarter = static_cast<uint8_t>(game.Quarter);
  film.VisitorScore = static_cast<uint8_t>(game.Score[1]);
  film.HomeScore = static_cast<uint8_t>(game.Score[2]);

  PlayLogLine& line = AddPlayLogLine(game);
  line.DownDistance = DownDistanceText(game.Down, game.YardsToGo);
  line.Clock = ClockText(game.QuarterClock);
  game.YardLineNumber = game.YardsToGoal <= 50 ? game.YardsToGoal : 100 - game.YardsToGoal;
  line.FieldPosition = FieldPositionText(game.YardsToGoal);
  line.OffenseCode = OffenseFormationCode(game.OffenseFormation);
  line.DefenseCode =
      DefenseCode(game.DefenseFormation, game.CoverageDepth, game.CoverageType, game.PassSpread);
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
