#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace huddle {

// Record length of the league's score ticker file "TICKER"; each entry uses the first 133 bytes.
constexpr size_t kTickerRecordLength = 200;
// The ticker never holds more entries; once full, the last one is overwritten.
constexpr int32_t kTickerCapacity = 30000;

// One score of one league game at one moment of a quarter.
struct TickerEntry {
  uint8_t Week = 0;
  uint8_t Moment = 0;  // 1 about ten minutes left, 2 about five, 3 the last 30 seconds
  uint8_t Quarter = 0;
  std::string Clock;      // clock text
  std::string ScoreLine;  // "Chicago 14 Dallas 7"
  std::string LastScore;  // the game's latest scoring-summary line
  uint8_t HomeTeam = 0;
  uint8_t VisitorTeam = 0;
  uint8_t MomentCopy = 0;
  int16_t GameIndex = 0;  // the game's index in the schedule

  bool operator==(const TickerEntry&) const = default;

  template <class Io>
  void Fields(Io& io) {
    io(Week);
    io(Moment);
    io(Quarter);
    io.Text(Clock, 5);
    io.Text(ScoreLine, 40);
    io.Text(LastScore, 80);
    io(HomeTeam);
    io(VisitorTeam);
    io(MomentCopy);
    io(GameIndex);
  }
};

// What the ticker window shows of one entry.
struct TickerView {
  std::string ScoreLabel;
  std::string LastScoreLabel;
  std::string TimeLabel;
};

}  // namespace huddle
