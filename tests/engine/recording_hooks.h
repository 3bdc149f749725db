/*
 * Stands in for the user interface and the network in tests: the calls overridden here are stored,
 * flagged or counted for the test to read afterwards. The test sets the second-half receiver and
 * the overtime answer before the engine asks for them.
 */
#pragma once

#include <string>
#include <vector>

#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle::test {

// Quiet hooks that remember what the engine showed, sent and asked.
class RecordingHooks : public QuietHooks {
 public:
  void ShowGameMessage(const std::string& text) override { messages.push_back(text); }
  void SendGameAnnouncement(const std::string& text) override { announcements.push_back(text); }
  void SendNetMessage(const std::string& message) override { sent.push_back(message); }
  void ShowCoinToss(Game&) override { coinTossShown = true; }
  void ShowSecondHalfChoice(Game& game) override {
    secondHalfShown = true;
    if (secondHalfReceiver > 0) {
      game.OffenseSide = secondHalfReceiver;
      // The sides are numbered 1 and 2, so 3 minus the receiver is the other side: 3 - 2 = 1.
      game.DefenseSide = 3 - secondHalfReceiver;
    }
  }
  // A negative answer passes the computer's choice back, 1 is yes and anything else no; the
  // question is counted either way.
  bool AskOvertime(bool computerAnswer) override {
    ++overtimeQuestions;
    return overtimeAnswer < 0 ? computerAnswer : overtimeAnswer == 1;
  }
  void ShowTicker(const TickerView& entry) override { tickers.push_back(entry); }
  void SetClockLabel(const std::string& text) override { clockLabel = text; }
  void RedrawScoreboard() override { ++scoreboardRedraws; }

  std::string LastMessage() const { return messages.empty() ? "" : messages.back(); }
  std::string LastSent() const { return sent.empty() ? "" : sent.back(); }

  std::vector<std::string> messages, announcements, sent;
  std::vector<TickerView> tickers;
  bool coinTossShown = false;
  bool secondHalfShown = false;
  int secondHalfReceiver = 0;  // 0 keeps the default
  int overtimeAnswer = -1;     // -1 answers as the computer would
  int overtimeQuestions = 0;
  int scoreboardRedraws = 0;
  std::string clockLabel;
};

}  // namespace huddle::test
