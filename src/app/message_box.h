#pragma once

#include "common/messages.h"

namespace huddle {

// The program's message boxes: a QMessageBox with the given title and icon over the active window,
// a Yes/No question box (No is the default button of a question with the critical icon, the one
// before erasing, resetting or overwriting; Yes otherwise) and the system beep. main() installs one as the Session's `messages`.
class QtMessages : public Messages {
 protected:
  void DoShow(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool DoAskYesNo(const std::string& text, const std::string& title, bool quietAnswer) override;
  bool DoAskYesNoWithIcon(const std::string& text, const std::string& title, bool quietAnswer,
                          MessageIcon icon) override;
  void DoBeep() override;
};

}  // namespace huddle
