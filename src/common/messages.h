#pragma once

#include <deque>
#include <string>
#include <vector>

namespace huddle {

enum class MessageIcon { None, Information, Warning, Critical, Question };

// The program's one way to show a message box, ask a Yes/No question or beep. Every window and core
// routine that shows or asks something goes through the Session's `messages`. Texts and titles are
// UTF-8 (record texts are converted by the caller). A title left out is the program's name.
class Messages {
 public:
  virtual ~Messages() = default;

  // A message box with an Ok button; returns when the user has closed it.
  void Show(const std::string& text, const std::string& title = "Huddle",
            MessageIcon icon = MessageIcon::None) {
    DoShow(text, title, icon);
  }
  // A Yes/No question; true for Yes. `quietAnswer` is what an unattended program decides.
  bool AskYesNo(const std::string& text, const std::string& title = "Huddle", bool quietAnswer = false) {
    return DoAskYesNo(text, title, quietAnswer);
  }
  // The same question shown with `icon` (the critical one before a task that rewrites league files).
  bool AskYesNo(const std::string& text, const std::string& title, bool quietAnswer, MessageIcon icon) {
    return DoAskYesNoWithIcon(text, title, quietAnswer, icon);
  }
  void Beep() { DoBeep(); }

 protected:
  virtual void DoShow(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  virtual bool DoAskYesNo(const std::string& text, const std::string& title, bool quietAnswer) = 0;
  virtual void DoBeep() = 0;
  // Shows the icon where the implementation can; by default the plain question.
  virtual bool DoAskYesNoWithIcon(const std::string& text, const std::string& title, bool quietAnswer,
                                  MessageIcon /*icon*/) {
    return DoAskYesNo(text, title, quietAnswer);
  }
};

// One message or question as QuietMessages recorded it.
struct ShownMessage {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  bool question = false;
};

// Shows nothing: records every text, answers questions from `answers` (first first) and, once
// those run out, with the caller's quiet answer. Tests script answers and read what was shown.
class QuietMessages : public Messages {
 public:
  std::vector<ShownMessage> shown;
  std::deque<bool> answers;
  int beeps = 0;

  // The texts shown or asked, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : shown) texts.push_back(m.text);
    return texts;
  }

 protected:
  void DoShow(const std::string& text, const std::string& title, MessageIcon icon) override {
    shown.push_back({text, title, icon, false});
  }
  bool DoAskYesNo(const std::string& text, const std::string& title, bool quietAnswer) override {
    return DoAskYesNoWithIcon(text, title, quietAnswer, MessageIcon::Question);
  }
  bool DoAskYesNoWithIcon(const std::string& text, const std::string& title, bool quietAnswer,
                          MessageIcon icon) override {
    shown.push_back({text, title, icon, true});
    if (answers.empty()) return quietAnswer;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void DoBeep() override { ++beeps; }
};

}  // namespace huddle
